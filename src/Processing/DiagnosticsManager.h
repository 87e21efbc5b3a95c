#pragma once

// The screens' view of crash safety: whether the previous run ended uncleanly and where, whether a
// GPU back end is off after a crash and why, the processing devices, putting a back end back into
// use, and the diagnostics export for support: recent logs, crash records, the user's settings
// (secrets left out) and a system summary, zipped by the program itself. Recordings, transcripts
// and summaries are never part of it.
//
// Main thread only. An export blocks its caller while files are copied and zipped.
//
// The device list: with a listing program set (main sets the program itself), the GPUs come from
// a child process (GpuDeviceListing) until something in this process has loaded the GPU modules
// anyway, so that opening the device choice does not bring the GPU drivers into the program. The
// first read starts the child and lists the CPU choices; computeDevicesChanged announces the rest.
// Without a listing program the GPU modules are loaded here to list their devices.

#include "CrashReporter.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class GpuDeviceListing;

class DiagnosticsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool previousSessionCrashed READ previousSessionCrashed CONSTANT)
    Q_PROPERTY(QString previousStage READ previousStage CONSTANT)
    Q_PROPERTY(bool cpuFallbackActive READ cpuFallbackActive NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString disabledBackend READ disabledBackend NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString cpuFallbackReason READ cpuFallbackReason NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString lastExportPath READ lastExportPath NOTIFY lastExportChanged)
    Q_PROPERTY(QVariantList computeDevices READ computeDevices NOTIFY computeDevicesChanged)
    Q_PROPERTY(bool summariesFollowDevice READ summariesFollowDevice CONSTANT)
    Q_PROPERTY(bool x64OnArm64 READ x64OnArm64 CONSTANT)

public:
    DiagnosticsManager(const CrashReporter::PreviousSession &previous, const QString &version,
                       const QString &channel, QObject *parent = nullptr);
    ~DiagnosticsManager() override;

    bool previousSessionCrashed() const { return m_previous.unclean; }
    QString previousStage() const { return m_previous.stage; }
    // Worked out afresh from the engine policy and the device registry on every read.
    bool cpuFallbackActive() const;
    QString disabledBackend() const;
    QString cpuFallbackReason() const;
    QVariantList computeDevices() const;
    // The executable that answers "--probe-gpu devices" (the program itself); "" lists in-process.
    void setDeviceListProgram(const QString &program);
    QString lastExportPath() const { return m_lastExportPath; }
    bool summariesFollowDevice() const { return false; } // summaries and chat always run on the CPU
    bool x64OnArm64() const { return false; } // a native build is never emulated

    // Builds the export; returns the zip's path, the folder's when zipping failed, or "" when the
    // folder could not be created.
    Q_INVOKABLE QString exportDiagnostics();
    // Opens the folder holding the last export in the desktop's file manager.
    Q_INVOKABLE void revealLastExport();
    // Puts every back end back into use (forgets the engine policy's state).
    Q_INVOKABLE void resetCpuFallback();

    // Copies the plain files of `source` modified within `days` into `destination` (existing files
    // are kept). True when at least one was copied; false without creating anything when `source`
    // does not exist.
    static bool copyRecentFiles(const QString &source, const QString &destination, int days);
    // Writes "system.txt" into `folder` and returns its text.
    QString systemReport(const QString &folder) const;
    // Zips `folder` into `folder` + ".zip" (replacing an older one); the zip's path, or "".
    static QString zipFolder(const QString &folder);
    // Copies the user-preference INI file without keys that hold secrets. False when nothing was
    // written.
    static bool copySettingsWithoutSecrets(const QString &source, const QString &destination);
    static bool isSecretKey(const QString &key);

signals:
    void cpuFallbackChanged();
    void lastExportChanged();
    // With every cpuFallbackChanged, and when the child's device listing arrives.
    void computeDevicesChanged();

private:
    CrashReporter::PreviousSession m_previous;
    QString m_version;
    QString m_channel;
    QString m_lastExportPath;
    GpuDeviceListing *m_deviceListing = nullptr;
};
