/*
 * Applies the device once directly, then again from two signals, reading the setting afresh each
 * time.
 */
#include "ComputeDeviceWiring.h"

#include "AppSettings.h"
#include "DiagnosticsManager.h"

void followComputeDevice(AppSettings *settings, DiagnosticsManager *diagnostics, QObject *context,
                         const std::function<void(const QString &device)> &apply)
{
    // Captures apply by value because the connections outlive this call.
    auto applySetting = [settings, apply] { apply(settings->computeDevice()); };
    applySetting();
    QObject::connect(settings, &AppSettings::computeDeviceChanged, context, applySetting);
    QObject::connect(diagnostics, &DiagnosticsManager::cpuFallbackChanged, context, applySetting);
}
