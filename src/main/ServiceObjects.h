#pragma once

// The service objects of the program and the work done once per start: made in a fixed order on
// the main thread once the library is open, wired together as they come (ServiceWiring), and
// destroyed after the event loop in the reverse order. Each object is owned here, has no parent
// and is handed to the others as a plain pointer; none is made lazily or replaced.
//
// Each creation and each destruction is logged ("services: created X", "shutdown: X destroyed"),
// so the order can be read from the log of a real run.

#include "CrashReporter.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class AnalyticsManager;
class AppSettings;
class AudioManager;
class ChatEngine;
class CrashUploader;
class DiagnosticsManager;
class DiarizationManager;
class ModelSetupManager;
class NotificationManager;
class ProcessingQueueManager;
class Recording;
class RecordingManager;
class RecordingModel;
class RecordingProxyModel;
class ShellUsageEvents;
class SummaryManager;
class TextExporter;
class TranscriptionManager;
class UpdateChecker;
struct HardwareProfile;

// What the start-up steps before the services hand over.
struct ServiceStart
{
    QString appVersion;
    AppSettings *settings = nullptr;
    DiagnosticsManager *diagnostics = nullptr;
    UpdateChecker *updateChecker = nullptr;
    CrashReporter::PreviousSession previousSession;
    QString connectionName; // the library's open database connection
    QString recordsDir;
};

class ServiceObjects
{
public:
    explicit ServiceObjects(const ServiceStart &start);
    ~ServiceObjects(); // the reverse order of creation

    // At a quit: every worker is asked to stop at once, none waited for (the engines are
    // cancelled and stop at their next stop point, a running export is abandoned with its file,
    // the library's background copies and probes stop). The objects stay usable.
    void requestStop();
    // Waits, until `deadline` at most, for the worker threads asked to stop; returns the names of
    // the objects whose thread still runs then (empty once all have ended).
    QStringList waitForWorkers(QDeadlineTimer deadline);
    // For a quit that does not wait for work still running: the named objects (a manager whose
    // thread runs, the exporter whose export may still report to it) are left standing by the
    // destructor, neither destroyed nor waited for, for the end of the process; the others go as
    // usual (a recording under way is kept, the usage events are stored).
    void leaveStanding(const QStringList &names);
    ServiceObjects(const ServiceObjects &) = delete;
    ServiceObjects &operator=(const ServiceObjects &) = delete;

    // The names of the objects, in the order of their creation.
    static QStringList creationOrder();

    // In the order of creation.
    std::unique_ptr<RecordingManager> recordingManager;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<AnalyticsManager> analyticsManager;
    std::unique_ptr<CrashUploader> crashUploader;
    std::unique_ptr<ShellUsageEvents> usageEvents; // the usage events' run-long state
    std::unique_ptr<RecordingModel> recordingModel;
    std::unique_ptr<RecordingProxyModel> recordingProxyModel;
    std::unique_ptr<TextExporter> textExporter;
    std::unique_ptr<ModelSetupManager> modelSetupManager;
    std::unique_ptr<NotificationManager> notificationManager;
    std::unique_ptr<TranscriptionManager> transcriptionManager;
    std::unique_ptr<SummaryManager> summaryManager;
    std::unique_ptr<DiarizationManager> diarizationManager;
    std::unique_ptr<ProcessingQueueManager> processingQueueManager;
    QString pendingChatModelPath; // a language-model path waiting for the chat's answer to end
    std::unique_ptr<ChatEngine> chatEngine;

    const QString recordsDir;

private:
    void destroyInReverseOrder();
    template<typename T>
    void destroy(std::unique_ptr<T> &object, const char *name);

    QStringList m_standing; // leaveStanding()
};

// The start-up usage events.
namespace StartupEvents {
// "clean", "stopped", "unclean_exit" or "crash".
QString previousExit(const CrashReporter::PreviousSession &previous);
// Bytes as whole GiB, halves rounded up.
int roundedGiB(quint64 bytes);
// The ten properties of "app_open".
QVariantMap appOpenProperties(const CrashReporter::PreviousSession &previous, const HardwareProfile &profile);
// The nine properties of the "processing_finished" event for a recording that the previous run
// left unfinished.
QVariantMap resumedRunProperties(const CrashReporter::PreviousSession &previous, const Recording &recording);
} // namespace StartupEvents
