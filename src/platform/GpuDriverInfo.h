#pragma once

// The display adapters' drivers, for GPU crash reports. On Linux each DRM card
// (/sys/class/drm/cardN/device) gives its PCI ids and kernel driver; the driver's version is
// /sys/module/<driver>/version, or the kernel release for drivers that carry none; Linux keeps
// no driver date. A Windows port reads the display-adapter class key of the registry instead.

#include <QString>
#include <QList>

namespace platform {

struct GpuDriver
{
    QString description; // "i915 (PCI 8086:9a49)"
    QString version;
    QString date; // "" when the system keeps none
};

// Every adapter, in card order. `sysRoot` is "/sys" except in tests.
QList<GpuDriver> gpuDrivers(const QString &sysRoot = QStringLiteral("/sys"));

} // namespace platform
