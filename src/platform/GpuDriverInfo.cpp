/*
 * Builds the driver list from sysfs: it picks the card directories, sorts them by number and
 * follows each card's device directory to its PCI ids, kernel driver and driver version. A file
 * that cannot be read gives empty text, so a missing id or version does not drop the card; a
 * missing driver link does.
 */
#include "GpuDriverInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace platform {

namespace {

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// "0x8086" → "8086"
QString pciId(const QString &text)
{
    return text.startsWith(QLatin1String("0x")) ? text.mid(2) : text;
}

} // namespace

QList<GpuDriver> gpuDrivers(const QString &sysRoot)
{
    QList<GpuDriver> drivers;
    QDir drm(sysRoot + QStringLiteral("/class/drm"));
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$")); // not the connectors
    QStringList cards;
    for (const QString &entry : drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (cardName.match(entry).hasMatch())
            cards.append(entry);
    }
    // Compares the digits after "card" as numbers; as text, card10 would come before card2.
    std::sort(cards.begin(), cards.end(), [](const QString &a, const QString &b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });

    for (const QString &card : std::as_const(cards)) {
        const QString device = drm.filePath(card) + QStringLiteral("/device");
        // The link's target ends in the driver's name: a target ending in "drivers/i915" gives
        // "i915". The same name then finds the module's directory below.
        const QString driverName = QFileInfo(QFileInfo(device + QStringLiteral("/driver")).symLinkTarget()).fileName();
        if (driverName.isEmpty())
            continue;
        GpuDriver driver;
        const QString vendor = pciId(readTrimmed(device + QStringLiteral("/vendor")));
        const QString model = pciId(readTrimmed(device + QStringLiteral("/device")));
        driver.description = vendor.isEmpty() ? driverName
                                              : QStringLiteral("%1 (PCI %2:%3)").arg(driverName, vendor, model);
        const QString module = sysRoot + QStringLiteral("/module/") + driverName;
        driver.version = readTrimmed(module + QStringLiteral("/version"));
        if (driver.version.isEmpty())
            driver.version = QSysInfo::kernelVersion();
        drivers.append(driver);
    }
    return drivers;
}

} // namespace platform
