// Compute devices over a stand-in registry (shapes this machine does not have) and over ggml's
// real registry with the software Vulkan device.
#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "Logger.h"

#include <whisper.h>

#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace ComputeDevices;

namespace {

struct FakeDevice
{
    Device device;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    bool starts = true;
};

// Answers from a plain list. The order of the add() calls is the registry order, which fixes the
// numbers in device names and the GPU indexes the tests expect.
class FakeRegistry : public DeviceRegistry
{
public:
    QList<FakeDevice> entries;
    // Counts start attempts, so a test can tell a cached answer from a repeated one; mutable
    // because starts() is const.
    mutable int startCalls = 0;

    // type 1 discrete, 2 integrated; sizes in MiB.
    FakeRegistry &add(const QString &registry, int type, const QString &description, quint64 totalMiB,
                      bool starts = true)
    {
        FakeDevice fake;
        // A made-up value, unique for each entry and not null. It is only compared and must never
        // be dereferenced or passed to ggml.
        fake.device.handle = reinterpret_cast<ggml_backend_dev_t>(quintptr(0x1000 + entries.size()));
        fake.device.type = type;
        // The number counts all entries, the CPU included: a card added after the CPU is called
        // Vulkan1.
        fake.device.name = registry + QString::number(entries.size());
        fake.device.description = description;
        fake.device.registry = registry;
        // A shift by 20 turns MiB into bytes.
        fake.totalBytes = totalMiB << 20;
        // Free memory differs from the total, so a test can see which of the two was reported.
        fake.freeBytes = fake.totalBytes / 2;
        fake.starts = starts;
        entries.append(fake);
        return *this;
    }
    // Takes the position in the add() order, counted from 0 and including a CPU entry.
    ggml_backend_dev_t handle(int i) const { return entries.at(i).device.handle; }

    QList<Device> devices() const override
    {
        QList<Device> list;
        for (const FakeDevice &e : entries)
            list.append(e.device);
        return list;
    }
    // Leaves both outputs untouched when no entry has this handle.
    void memory(const Device &device, quint64 *freeBytes, quint64 *totalBytes) const override
    {
        for (const FakeDevice &e : entries) {
            if (e.device.handle == device.handle) {
                *freeBytes = e.freeBytes;
                *totalBytes = e.totalBytes;
            }
        }
    }
    bool starts(const Device &device) const override
    {
        // Counted before the lookup, so an attempt with an unknown handle is counted too.
        ++startCalls;
        for (const FakeDevice &e : entries) {
            if (e.device.handle == device.handle)
                return e.starts;
        }
        return false;
    }
};

// Reads what the logger appended to its file since construction.
class LogWatcher
{
public:
    // Remembers the current end of the log. It has to be created before the call whose messages
    // are to be checked.
    LogWatcher() : m_start(QFile(Logger::instance()->filePath()).size()) {}
    // Reads the file again on each call, so lines written since the last call are included;
    // returns an empty text if the file cannot be opened.
    QString text() const
    {
        QFile file(Logger::instance()->filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Skips what earlier tests have logged, which could contain the same warnings.
        file.seek(m_start);
        return QString::fromUtf8(file.readAll());
    }

private:
    qint64 m_start;
};

// Returns the pointer it was given, so that a test can go on reading the call counter and the
// handles of the registry now in use.
std::shared_ptr<FakeRegistry> install(std::shared_ptr<FakeRegistry> registry)
{
    setDeviceRegistry(registry);
    return registry;
}

// The most common setup: the CPU as entry 0 and one discrete card, which is therefore entry 1 but
// GPU 0.
std::shared_ptr<FakeRegistry> oneVulkanGpu()
{
    auto reg = std::make_shared<FakeRegistry>();
    reg->add(u"CPU"_s, 0, u"Host"_s, 16384).add(u"Vulkan"_s, 1, u"Card A"_s, 8192);
    return install(reg);
}

// Writes the settings that mark a back end as stopped after a crash, under the running
// application's version. An empty name stands for all GPU back ends.
void disable(const QString &backend)
{
    QSettings store;
    store.setValue(u"engines/forceCpuVersion"_s, EnginePolicy::applicationVersion());
    store.setValue(u"engines/disabledBackend"_s, backend);
    store.setValue(u"engines/forceCpuStage"_s, u"whisper-run-vulkan"_s);
}

// Keeps the order of the list, since the tests compare the order of the entries as well.
QStringList ids(const QVariantList &list)
{
    QStringList out;
    for (const QVariant &v : list)
        out << v.toMap().value(u"id"_s).toString();
    return out;
}

} // namespace

class ComputeDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must precede the first use of QSettings: init() clears the whole store these names
        // select, which has to be the tests' own.
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"MorvidComputeDevicesTest"_s);
        QVERIFY(!Logger::instance()->filePath().isEmpty());
    }

    void init()
    {
        // Runs before each test function and each data row, so what disable() has written does not
        // reach the next one.
        QSettings().clear();
    }

    void cleanupTestCase()
    {
        setDeviceRegistry(nullptr);
    }

    void resolveBackend_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("warning");
        // An empty result means that no GPU back end is chosen. "auto", an empty setting and "cpu"
        // all give it without a warning.
        QTest::newRow("auto") << u"auto"_s << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("cpu") << u"cpu"_s << QString() << QString();
        QTest::newRow("vulkan") << u"vulkan"_s << u"vulkan"_s << QString();
        // The card is cut off: the back end resolves the same way with or without one.
        QTest::newRow("vulkan and card") << u"vulkan:Card A"_s << u"vulkan"_s << QString();
        // Back end names are matched in lower case only, although the registry itself reports
        // "Vulkan".
        QTest::newRow("capital V") << u"Vulkan"_s << QString()
                                   << u"Compute device 'Vulkan' not usable (not on this machine); using automatic"_s;
        QTest::newRow("missing back end") << u"opencl:Adreno"_s << QString()
                                          << u"Compute device 'opencl:Adreno' not usable (not on this machine)"_s;
    }

    void resolveBackend()
    {
        QFETCH(QString, setting);
        QFETCH(QString, warning);
        oneVulkanGpu();
        LogWatcher log;
        // Qualified because the test function of the same name would otherwise hide the one under
        // test; settingCard below needs the same.
        QTEST(ComputeDevices::resolveBackend(setting), "backend");
        if (warning.isEmpty())
            QVERIFY2(!log.text().contains(u"Compute device"_s), qPrintable(log.text()));
        else
            QVERIFY2(log.text().contains(warning), qPrintable(log.text()));
    }

    void disabledBackendFallsBackToTheCpu_data()
    {
        QTest::addColumn<QString>("disabled");
        QTest::newRow("vulkan") << u"vulkan"_s;
        // An empty name disables all GPU back ends, so Vulkan has to fall back here too.
        QTest::newRow("every GPU") << QString();
    }

    void disabledBackendFallsBackToTheCpu()
    {
        QFETCH(QString, disabled);
        oneVulkanGpu();
        disable(disabled);
        LogWatcher log;
        QCOMPARE(ComputeDevices::resolveBackend(u"vulkan:Card A"_s), QString());
        QVERIFY(log.text().contains(
            u"Compute device 'vulkan:Card A' not usable (stopped after a crash); using automatic"_s));
        // Entry 0 is "auto". The disabled back end stays in the list and is only marked as
        // unavailable.
        const QVariantMap vulkan = deviceList().at(1).toMap();
        QCOMPARE(vulkan.value(u"id"_s).toString(), u"vulkan"_s);
        QCOMPARE(vulkan.value(u"unavailable"_s).toBool(), true);
    }

    void settingCard()
    {
        oneVulkanGpu();
        // Spaces around the card name are ignored. A card that is not present, as in the third
        // check, gives an empty name.
        QCOMPARE(ComputeDevices::settingCard(u"vulkan:  Card A "_s), u"Card A"_s);
        QCOMPARE(ComputeDevices::settingCard(u"vulkan"_s), QString());
        QCOMPARE(ComputeDevices::settingCard(u"vulkan:Card B"_s), QString());
        // Only the first colon separates back end and card, so a card name may contain colons
        // itself.
        QCOMPARE(settingBackend(u"vulkan:Card A:rev 2"_s), u"vulkan"_s);
        QCOMPARE(settingBackend(u"auto"_s), QString());
    }

    void deviceListShapes_data()
    {
        QTest::addColumn<QStringList>("gpus"); // "registry/type/card"
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("no GPU") << QStringList() << QStringList{u"auto"_s, u"cpu"_s};
        // Cards with the same description cannot be told apart by a setting, so they share the
        // entry of their back end.
        QTest::newRow("two identical cards") << QStringList{u"Vulkan/1/Card A"_s, u"Vulkan/1/Card A"_s}
                                             << QStringList{u"auto"_s, u"vulkan"_s, u"cpu"_s};
        // With one back end and different cards, the cards replace the plain "vulkan" entry.
        QTest::newRow("two different cards")
            << QStringList{u"Vulkan/1/Card A"_s, u"Vulkan/2/Card B"_s}
            << QStringList{u"auto"_s, u"vulkan:Card A"_s, u"vulkan:Card B"_s, u"cpu"_s};
        // With two back ends each has its plain entry, and the cards follow only where a back end
        // has more than one.
        QTest::newRow("two back ends")
            << QStringList{u"OpenCL/2/Adreno"_s, u"Vulkan/1/Card A"_s, u"Vulkan/1/Card B"_s}
            << QStringList{u"auto"_s, u"opencl"_s, u"vulkan"_s, u"vulkan:Card A"_s, u"vulkan:Card B"_s, u"cpu"_s};
    }

    void deviceListShapes()
    {
        QFETCH(QStringList, gpus);
        auto reg = std::make_shared<FakeRegistry>();
        reg->add(u"CPU"_s, 0, u"Host"_s, 1024);
        for (const QString &gpu : gpus) {
            // The card name must not contain a slash, as only the first three parts are used.
            const QStringList parts = gpu.split(QLatin1Char('/'));
            reg->add(parts[0], parts[1].toInt(), parts[2], 4096);
        }
        install(reg);
        const QVariantList list = deviceList();
        QTEST(ids(list), "ids");
        const QVariantMap autoEntry = list.first().toMap();
        // The name tells what "auto" stands for, which is the CPU even in the rows with GPUs.
        QCOMPARE(autoEntry.value(u"name"_s).toString(), u"CPU"_s);
        QCOMPARE(autoEntry.keys().size(), 5);
        const QVariantMap cpuEntry = list.last().toMap();
        QCOMPARE(cpuEntry.value(u"name"_s).toString(), QString());
        for (const QVariant &v : list) {
            const QVariantMap entry = v.toMap();
            const QString backend = entry.value(u"backend"_s).toString();
            // "auto" and "cpu" carry no back end, so their display name is empty as well.
            QCOMPARE(entry.value(u"backendName"_s).toString(), backend.isEmpty() ? QString() : backendDisplayName(backend));
        }
    }

    void failedStartIsCachedWithOneWarning()
    {
        auto reg = std::make_shared<FakeRegistry>();
        reg->add(u"Vulkan"_s, 1, u"Card A"_s, 4096, false);
        install(reg);
        LogWatcher log;
        QVERIFY(!backendStarts(u"vulkan"_s));
        // The second call repeats the answer without another attempt: one start call and one
        // warning in total.
        QVERIFY(!backendStarts(u"vulkan"_s));
        QCOMPARE(reg->startCalls, 1);
        QCOMPARE(log.text().count(u"does not start on this machine; using the CPU"_s), 1);
        // A back end that does not start offers no devices, not even at level 0.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), 0).empty());
        QVERIFY(!backendStarts(u"opencl"_s)); // no device: false, not attempted
        QCOMPARE(reg->startCalls, 1);
    }

    void gpuOrder()
    {
        auto reg = std::make_shared<FakeRegistry>();
        reg->add(u"CPU"_s, 0, u"Host"_s, 1024)
            .add(u"OpenCL"_s, 2, u"Adreno"_s, 2048) // GPU #0, another back end
            .add(u"Vulkan"_s, 2, u"Big iGPU"_s, 16384) // GPU #1
            .add(u"Vulkan"_s, 1, u"Small dGPU"_s, 4096) // GPU #2
            .add(u"Vulkan"_s, 1, u"Large dGPU"_s, 8192); // GPU #3
        install(reg);
        // OpenCL's device is filtered out of the result but still counts in the numbering.
        QList<GpuDeviceInfo> list = gpuDevices(u"vulkan"_s, QString());
        QCOMPARE(list.size(), 3);
        // Discrete cards come first, the larger before the smaller. The integrated one is last
        // despite having the most memory.
        QCOMPARE(list[0].description, u"Large dGPU"_s);
        // Position in the sorted list and index are different things: the index counts the GPUs of
        // all back ends in registry order, starting at 0.
        QCOMPARE(list[0].index, 3);
        QCOMPARE(list[1].description, u"Small dGPU"_s);
        QCOMPARE(list[2].description, u"Big iGPU"_s);
        QCOMPARE(list[2].index, 1);
        QCOMPARE(list[2].totalBytes, quint64(16384) << 20);
        // The device name counts the CPU entry as well, so Vulkan4 is GPU index 3.
        QCOMPARE(list[0].label, u"Vulkan4 (Large dGPU)"_s);

        // The named card moves to the front, and the others keep their usual order behind it.
        list = gpuDevices(u"vulkan"_s, u"Big iGPU"_s);
        QCOMPARE(list[0].description, u"Big iGPU"_s);
        QCOMPARE(list[1].description, u"Large dGPU"_s);
        QCOMPARE(list[2].description, u"Small dGPU"_s);
        list = gpuDevices(u"vulkan"_s, u"Large dGPU"_s);
        QCOMPARE(list[1].description, u"Small dGPU"_s);

        QCOMPARE(gpuMemory(1), (quint64(16384) << 20) / 2);
        // Indexes run from 0 to 3 here; one past the end gives 0.
        QCOMPARE(gpuMemory(4), quint64(0));
        // The label follows registry order, unlike the sorted list above.
        QCOMPARE(label(u"vulkan"_s), u"Vulkan2 (Big iGPU), Vulkan3 (Small dGPU), Vulkan4 (Large dGPU)"_s);
        QCOMPARE(label(QString()), u"CPU"_s);
        QCOMPARE(gpuBackends(), (QStringList{u"opencl"_s, u"vulkan"_s}));
    }

    void llamaPlanLevels()
    {
        auto reg = std::make_shared<FakeRegistry>();
        // Without a CPU entry the handles 0, 1 and 2 are D1, I1 and D2.
        reg->add(u"Vulkan"_s, 1, u"D1"_s, 4096).add(u"Vulkan"_s, 2, u"I1"_s, 16384).add(u"Vulkan"_s, 1, u"D2"_s, 8192);
        install(reg);
        using Plan = std::vector<ggml_backend_dev_t>;
        // No card: every discrete GPU together, then the integrated ones.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), 0) == (Plan{reg->handle(0), reg->handle(2)}));
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), 1) == (Plan{reg->handle(1)}));
        // An empty plan says that there are no further levels to try.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), 2).empty());
        // A card: that card alone, then each other one, best first.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, u"I1"_s, 0) == (Plan{reg->handle(1)}));
        // D2 comes before D1 because it has more memory, 8192 against 4096 MiB.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, u"I1"_s, 1) == (Plan{reg->handle(2)}));
        QVERIFY(llamaDevicePlan(u"vulkan"_s, u"I1"_s, 2) == (Plan{reg->handle(0)}));
        QVERIFY(llamaDevicePlan(u"vulkan"_s, u"I1"_s, 3).empty());
        // A card that is not there plans as if none was given.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, u"gone"_s, 0) == (Plan{reg->handle(0), reg->handle(2)}));
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), -1).empty());
        QVERIFY(llamaDevicePlan(QString(), QString(), 0).empty());

        auto integratedOnly = std::make_shared<FakeRegistry>();
        integratedOnly->add(u"Vulkan"_s, 2, u"I1"_s, 2048);
        install(integratedOnly);
        // Without discrete cards the integrated one moves up to level 0; an empty level there
        // would read as the end of the plan.
        QVERIFY(llamaDevicePlan(u"vulkan"_s, QString(), 0) == (Plan{integratedOnly->handle(0)}));
    }

    void languageModelAndProfileStayOnTheCpu()
    {
        auto reg = std::make_shared<FakeRegistry>();
        reg->add(u"Vulkan"_s, 1, u"Card A"_s, 8192);
        install(reg);
        // Even a setting that names an installed card gives no GPU back end for the language
        // model.
        for (const QString &setting : {u"vulkan"_s, u"vulkan:Card A"_s, u"auto"_s})
            QCOMPARE(llamaBackendForDevice(setting), QString());
        const HardwareProfile profile = hardwareProfile(true);
        QCOMPARE(profile.gpuClass, 0);
        QCOMPARE(profile.vramBytes, quint64(0));
        QVERIFY(profile.ramBytes > 0);
        QCOMPARE(recommendedWhisperModel(profile), u"whisper_model"_s);
    }

    void logDevicesNamesEveryDevice()
    {
        oneVulkanGpu();
        LogWatcher log;
        logDevices();
        // The number is the registry position with the CPU as 0, and the size is the total, not
        // the free half.
        QVERIFY(log.text().contains(u"compute device 0: CPU0 (Host), backend=cpu, type=0, memory=16384 MB"_s));
        QVERIFY(log.text().contains(u"compute device 1: Vulkan1 (Card A), backend=vulkan, type=1, memory=8192 MB"_s));
    }

    // ggml's registry with the software Vulkan device of the test environment.
    void realVulkanDevice()
    {
        setDeviceRegistry(nullptr);
        // The back ends have to be loaded before the registry can be asked for its GPUs.
        QVERIFY(!loadBackends().isEmpty());
        if (!gpuBackends().contains(u"vulkan"_s)) {
            // In the prepared environment a missing device is a failure. Elsewhere it only skips
            // the test, as the machine may have no such device.
            if (qEnvironmentVariableIsSet("MORVID_TEST_ENV"))
                QFAIL("the test environment should show the software Vulkan device");
            QSKIP("no Vulkan device here");
        }
        // value(0) gives an empty name for an empty list, which the next check then reports.
        const QString card = cardNames(u"vulkan"_s).value(0);
        QVERIFY(!card.isEmpty());
        const QString setting = u"vulkan:"_s + card;
        QCOMPARE(ComputeDevices::resolveBackend(setting), u"vulkan"_s);
        QCOMPARE(ComputeDevices::settingCard(setting), card);
        QVERIFY(backendStarts(u"vulkan"_s));
        const QList<GpuDeviceInfo> gpus = gpuDevices(u"vulkan"_s, card);
        QVERIFY(!gpus.isEmpty());
        QVERIFY(gpus.first().totalBytes > 0);
        // Assumes that the chosen card is the first GPU across all back ends in ggml's registry.
        QCOMPARE(gpus.first().index, 0);
        QVERIFY(llamaDevicePlan(u"vulkan"_s, card, 0).size() == 1);
        QVERIFY(ids(deviceList()).contains(u"vulkan"_s));
        // whisper.cpp 1.9.1 numbers its gpu_device over GPU and integrated-GPU devices of all back
        // ends, exactly as GpuDeviceInfo::index does, and loads on the CPU when the index is out of
        // range. Another release may count differently: check again before changing the pin.
        QCOMPARE(QByteArray(whisper_version()), QByteArray("1.9.1"));
    }
};

// QSettings takes its location from the application names, and no window is opened, so the core
// application is enough.
QTEST_GUILESS_MAIN(ComputeDevicesTest)
#include "tst_computedevices.moc"
