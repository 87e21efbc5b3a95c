// GPU driver lines from a sysfs tree laid out like the kernel's.
#include "GpuDriverInfo.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test builds a small sysfs tree in a temporary folder and hands its root to
// platform::gpuDrivers, so the cards found are the ones laid out here; only the kernel release
// comes from the running machine.
class GpuDriverInfoTest : public QObject
{
    Q_OBJECT

    static void write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The driver's name appears only as the last part of the link target: class/drm/card1/device
    // leads to the PCI folder, whose driver link ends in i915.
    static void addCard(const QString &root, const QString &card, const QString &pciDevice, const QString &driver)
    {
        const QString device = root + u"/devices/pci0000:00/"_s + pciDevice;
        QDir().mkpath(device);
        QDir().mkpath(root + u"/bus/pci/drivers/"_s + driver);
        QDir().mkpath(root + u"/class/drm"_s);
        QVERIFY(QFile::link(root + u"/bus/pci/drivers/"_s + driver, device + u"/driver"_s));
        // QFile::link makes no parent folders, so the card's folder must exist first.
        QDir().mkpath(root + u"/class/drm/"_s + card);
        QVERIFY(QFile::link(device, root + u"/class/drm/"_s + card + u"/device"_s));
    }

private slots:
    void cardsInOrderWithTheirDrivers()
    {
        QTemporaryDir root;
        const QString sys = root.path();
        // Added before card1 yet expected second, so creation order must not decide the result.
        addCard(sys, u"card10"_s, u"0000:03:00.0"_s, u"amdgpu"_s);
        addCard(sys, u"card1"_s, u"0000:00:02.0"_s, u"i915"_s);
        // Only card1 gets ids: 0x8086 and 0x9a49 lose prefix and newline to give 8086:9a49, while
        // card10 shows its bare driver name.
        write(sys + u"/devices/pci0000:00/0000:00:02.0/vendor"_s, "0x8086\n");
        write(sys + u"/devices/pci0000:00/0000:00:02.0/device"_s, "0x9a49\n");
        write(sys + u"/module/amdgpu/version"_s, "3.57.0\n");
        QDir().mkpath(sys + u"/class/drm/card1-HDMI-A-1"_s); // a connector, not a card

        const QList<platform::GpuDriver> drivers = platform::gpuDrivers(sys);
        QCOMPARE(drivers.size(), 2);
        QCOMPARE(drivers[0].description, u"i915 (PCI 8086:9a49)"_s);
        QCOMPARE(drivers[0].version, QSysInfo::kernelVersion()); // built in: the kernel's release
        QCOMPARE(drivers[1].description, u"amdgpu"_s);
        QCOMPARE(drivers[1].version, u"3.57.0"_s);
        QVERIFY(drivers[1].date.isEmpty());
    }

    void noDrmFolder()
    {
        QTemporaryDir root;
        QVERIFY(platform::gpuDrivers(root.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(GpuDriverInfoTest)
#include "tst_gpudriverinfo.moc"
