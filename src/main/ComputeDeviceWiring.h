#pragma once

// The compute device an engine runs on follows the setting and the crash fallback: the engines
// resolve "auto" and a stopped back end when the device is applied, so a "Try again" after a GPU
// crash (the fallback reset) must apply the setting again, or the engines would stay on the CPU
// until the next start.

#include <QString>

#include <functional>

class AppSettings;
class DiagnosticsManager;
class QObject;

// Calls apply with AppSettings::computeDevice now, on every computeDeviceChanged and on every
// DiagnosticsManager::cpuFallbackChanged; the connections end with context.
void followComputeDevice(AppSettings *settings, DiagnosticsManager *diagnostics, QObject *context,
                         const std::function<void(const QString &device)> &apply);
