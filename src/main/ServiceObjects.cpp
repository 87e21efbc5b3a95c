#include "ServiceObjects.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "ComputeDevices.h"
#include "CrashUploader.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "EnginePolicy.h"
#include "InstallIdentity.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "ServiceWiring.h"
#include "ShellUsageEvents.h"
#include "StartupTimer.h"
#include "SummaryManager.h"
#include "SystemResources.h"
#include "TranscriptionManager.h"
#include "export/ExportFile.h"
#include "export/TextExporter.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Start-up's lines carry main's name: they are part of the program's start-up.
const QString kLogSource = u"main.cpp"_s;

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::Info, message, kLogSource);
}

void logDebug(const QString &message)
{
    Logger::instance()->log(Logger::Debug, message, kLogSource);
}

template<typename T>
void created(const std::unique_ptr<T> &, const char *name)
{
    logDebug(u"services: created %1"_s.arg(QLatin1String(name)));
}

const char *const kCreationOrder[] = {"RecordingManager",    "AudioManager",         "AnalyticsManager",
                                      "CrashUploader",       "ShellUsageEvents",     "RecordingModel",
                                      "RecordingProxyModel", "TextExporter",         "ModelSetupManager",
                                      "NotificationManager", "TranscriptionManager", "SummaryManager",
                                      "DiarizationManager",  "ProcessingQueueManager", "ChatEngine"};

// One "processing_finished" for each recording the previous run left in the middle of
// processing; the queue resumes them afterwards.
void trackResumedRuns(AnalyticsManager &analytics, RecordingManager &library,
                      const CrashReporter::PreviousSession &previous)
{
    const QList<Recording *> unfinished = library.getRecordingsNeedingResume();
    for (Recording *recording : unfinished) {
        analytics.track(u"processing_finished"_s, StartupEvents::resumedRunProperties(previous, *recording));
        delete recording;
    }
}

} // namespace

QStringList ServiceObjects::creationOrder()
{
    QStringList names;
    for (const char *name : kCreationOrder)
        names << QLatin1String(name);
    return names;
}

ServiceObjects::ServiceObjects(const ServiceStart &start) : recordsDir(start.recordsDir)
{
    AppSettings *settings = start.settings;

    // 1. The library store, on the connection the library step opened.
    recordingManager = std::make_unique<RecordingManager>();
    created(recordingManager, "RecordingManager");
    recordingManager->init(start.connectionName);
    recordingManager->relinkFilePaths(recordsDir);
    logInfo(u"startup: database ready at %1 ms"_s.arg(startupTimer().elapsed()));

    // 2. The recorder, with its devices, folder and capture mode.
    logInfo(u"Initializing AudioManager"_s);
    audioManager = std::make_unique<AudioManager>();
    created(audioManager, "AudioManager");
    wireAudioDevices(settings, audioManager.get());
    audioManager->setStorageDirectory(recordsDir);
    audioManager->setCaptureMode(settings->captureMode());

    // 3-4. This launch counted; the install identifier goes to every online service.
    InstallIdentity::recordLaunch(settings->onboardingCompleted());
    const QString installId = InstallIdentity::deviceId();
    analyticsManager = std::make_unique<AnalyticsManager>(start.appVersion, installId, start.connectionName);
    created(analyticsManager, "AnalyticsManager");
    wireUsageStatistics(settings, analyticsManager.get());

    // 5. Crash-report upload, and the usage events' state (the GPU probe's event starts an upload too).
    crashUploader = std::make_unique<CrashUploader>();
    created(crashUploader, "CrashUploader");
    crashUploader->setDeviceId(installId);
    crashUploader->setAppVersion(start.appVersion);
    wireCrashUpload(settings, crashUploader.get());
    usageEvents = std::make_unique<ShellUsageEvents>(analyticsManager.get(), settings);
    created(usageEvents, "ShellUsageEvents");
    usageEvents->setRecordingManager(recordingManager.get());
    usageEvents->setCrashUploader(crashUploader.get());
    wireGpuProbeEvents(usageEvents.get());

    // 6-7. "app_open", sent at once; the recorder's usage event and the last send at quit.
    analyticsManager->track(u"app_open"_s,
                            StartupEvents::appOpenProperties(start.previousSession, hardwareProfile(false)));
    analyticsManager->flush();
    wireRecordingEventsAndQuit(audioManager.get(), analyticsManager.get(), usageEvents.get());

    // 8.
    qDebug() << "[main] AudioManager initialized with input:" << settings->audioInDeviceId()
             << "output:" << settings->audioOutDeviceId() << "storage:" << settings->storageDirectory();

    // 9-10. The library's item models (the published filter model filters by title and date
    // only: it gets no store), then the exporter.
    recordingModel = std::make_unique<RecordingModel>(recordingManager.get());
    created(recordingModel, "RecordingModel");
    recordingProxyModel = std::make_unique<RecordingProxyModel>();
    created(recordingProxyModel, "RecordingProxyModel");
    recordingProxyModel->setSourceModel(recordingModel.get());
    textExporter = std::make_unique<TextExporter>();
    created(textExporter, "TextExporter");

    // 11-13. Model setup: online or not, the first speech-model choice, the catalogue and the
    // automatic download start.
    modelSetupManager = std::make_unique<ModelSetupManager>();
    created(modelSetupManager, "ModelSetupManager");
    usageEvents->setModelSetupManager(modelSetupManager.get());
    wireModelDownloadsOffline(settings, modelSetupManager.get());
    if (!ModelSetupManager::hasStoredWhisperChoice()) {
        const bool existingInstall = settings->onboardingCompleted() || InstallIdentity::launchNumber() >= 2;
        ModelSetupManager::ensureWhisperChoice(
            existingInstall, existingInstall ? QString() : recommendedWhisperModel(hardwareProfile(true)));
    }
    modelSetupManager->checkStatus();
    modelSetupManager->autoStartDownloads();
    wireUpdateCheckOffline(settings, start.updateChecker);

    // 14. The notification inbox.
    notificationManager = std::make_unique<NotificationManager>(start.appVersion);
    created(notificationManager, "NotificationManager");
    notificationManager->setModelSetupManager(modelSetupManager.get());
    notificationManager->setAnalyticsManager(analyticsManager.get());
    notificationManager->setDeviceId(installId);
    wireNotificationSettings(settings, notificationManager.get());

    // 15. The engines and the processing queue.
    transcriptionManager = std::make_unique<TranscriptionManager>();
    created(transcriptionManager, "TranscriptionManager");
    summaryManager = std::make_unique<SummaryManager>();
    created(summaryManager, "SummaryManager");
    diarizationManager = std::make_unique<DiarizationManager>();
    created(diarizationManager, "DiarizationManager");
    diarizationManager->setRecordingManager(recordingManager.get());
    diarizationManager->setModelSetupManager(modelSetupManager.get());
    processingQueueManager = std::make_unique<ProcessingQueueManager>(
        recordingManager.get(), transcriptionManager.get(), summaryManager.get());
    created(processingQueueManager, "ProcessingQueueManager");
    processingQueueManager->setDiarizationManager(diarizationManager.get());
    processingQueueManager->setModelSetupManager(modelSetupManager.get());

    // 16.
    wireProcessingSettings(settings, processingQueueManager.get(), recordingManager.get(), notificationManager.get(),
                           transcriptionManager.get(), modelSetupManager.get());

    // 17. The chat, the last service object (thread "ChatWorker").
    chatEngine = std::make_unique<ChatEngine>(modelSetupManager->llamaModelPath());
    created(chatEngine, "ChatEngine");
    chatEngine->setRecordingManager(recordingManager.get());

    // 18.
    wireComputeDevice(settings, start.diagnostics, transcriptionManager.get(), summaryManager.get(), chatEngine.get());
    wireModelPaths(modelSetupManager.get(), transcriptionManager.get(), summaryManager.get(), chatEngine.get(),
                   processingQueueManager.get(), &pendingChatModelPath);
    wireProcessingUsageEvents(processingQueueManager.get(), usageEvents.get());
    wireRecordingUsageEvents(modelSetupManager.get(), recordingManager.get(), audioManager.get(), usageEvents.get());

    // 19. Before the queue resumes them: what the previous run left unfinished.
    if (start.previousSession.unclean)
        trackResumedRuns(*analyticsManager, *recordingManager, start.previousSession);
    // A step that ended that run itself is not resumed: it would end this one too.
    processingQueueManager->holdBackStepThatEndedRun(CrashReporter::stepThatEndedRun(start.previousSession));
    diarizationManager->clearRunsOfEndedProcess();

    // 20.
    wireModelDownloadEvents(modelSetupManager.get(), usageEvents.get());

    // 21. Part files of a recording the previous run could not finish; each one is reported
    // through recordingFinished once the event loop runs, after row 32 exists.
    audioManager->recoverOrphanedRecordings();
    // 22-24.
    scheduleDurationBackfill(recordingManager.get());
    processingQueueManager->startProcessing();
    wireFinishedRecordings(audioManager.get(), recordingManager.get());
}

ServiceObjects::~ServiceObjects()
{
    destroyInReverseOrder();
}

void ServiceObjects::requestStop()
{
    chatEngine->requestStop();
    diarizationManager->requestStop();
    summaryManager->requestStop();
    transcriptionManager->requestStop();
    ExportFile::abandonAll();
    recordingManager->stopBackgroundWork();
}

QStringList ServiceObjects::waitForWorkers(QDeadlineTimer deadline)
{
    QStringList running;
    if (!chatEngine->waitForStop(deadline))
        running << u"ChatEngine"_s;
    if (!diarizationManager->waitForStop(deadline))
        running << u"DiarizationManager"_s;
    if (!summaryManager->waitForStop(deadline))
        running << u"SummaryManager"_s;
    if (!transcriptionManager->waitForStop(deadline))
        running << u"TranscriptionManager"_s;
    return running;
}

void ServiceObjects::leaveStanding(const QStringList &names)
{
    m_standing = names;
}

template<typename T>
void ServiceObjects::destroy(std::unique_ptr<T> &object, const char *name)
{
    if (m_standing.contains(QLatin1String(name))) {
        // Its work runs on and may still reach it; the process ends with it standing.
        (void)object.release();
        logDebug(u"shutdown: %1 left standing"_s.arg(QLatin1String(name)));
        return;
    }
    object.reset();
    logDebug(u"shutdown: %1 destroyed"_s.arg(QLatin1String(name)));
}

void ServiceObjects::destroyInReverseOrder()
{
    // A recording still being finalized is reported before anything goes: its report reaches the
    // library and the usage events, which would otherwise be gone when the recorder's destructor
    // reports it.
    if (audioManager)
        audioManager->finishFinalizing();
    // Each manager with a worker thread stops it and waits a bounded time; a thread that does not
    // stop is left to the process exit (main bounds that too).
    destroy(chatEngine, "ChatEngine");
    pendingChatModelPath.clear();
    destroy(processingQueueManager, "ProcessingQueueManager");
    destroy(diarizationManager, "DiarizationManager");
    destroy(summaryManager, "SummaryManager");
    destroy(transcriptionManager, "TranscriptionManager");
    destroy(notificationManager, "NotificationManager");
    destroy(modelSetupManager, "ModelSetupManager");
    destroy(textExporter, "TextExporter");
    destroy(recordingProxyModel, "RecordingProxyModel");
    destroy(recordingModel, "RecordingModel");
    destroy(usageEvents, "ShellUsageEvents");
    destroy(crashUploader, "CrashUploader");
    destroy(analyticsManager, "AnalyticsManager");
    destroy(audioManager, "AudioManager"); // a recording still running keeps its part file
    destroy(recordingManager, "RecordingManager");
}

namespace StartupEvents {

QString previousExit(const CrashReporter::PreviousSession &previous)
{
    if (!previous.unclean)
        return u"clean"_s;
    if (previous.stoppedByUser)
        return u"stopped"_s;
    return previous.reportPath.isEmpty() ? u"unclean_exit"_s : u"crash"_s;
}

int roundedGiB(quint64 bytes)
{
    return int((bytes + (quint64(1) << 29)) >> 30);
}

QVariantMap appOpenProperties(const CrashReporter::PreviousSession &previous, const HardwareProfile &profile)
{
    return {
        {u"install_day"_s, InstallIdentity::installDay()},
        {u"day_index"_s, InstallIdentity::dayIndex()},
        {u"launch_number"_s, InstallIdentity::launchNumber()},
        {u"install_estimated"_s, InstallIdentity::installEstimated()},
        {u"prev_exit"_s, previousExit(previous)},
        {u"ram_gb"_s, roundedGiB(profile.ramBytes)},
        {u"cpu_threads"_s, profile.cpuThreads},
        {u"gpu_class"_s, gpuClassName(profile.gpuClass)},
        {u"gpu_memory_gb"_s, roundedGiB(profile.vramBytes)},
        {u"recommended_whisper"_s, recommendedWhisperModel(profile)},
    };
}

QVariantMap resumedRunProperties(const CrashReporter::PreviousSession &previous, const Recording &recording)
{
    QString reason = u"crash"_s;
    if (previous.stoppedByUser)
        reason = u"stopped"_s;
    else if (previous.reportPath.isEmpty())
        reason = u"unclean_exit"_s;
    return {
        {u"outcome"_s, previous.stoppedByUser ? u"interrupted"_s : u"crashed"_s},
        {u"reason"_s, reason},
        {u"stage"_s, previous.stage},
        {u"backend"_s, EnginePolicy::backendOfStage(previous.stage)},
        {u"crashed_version"_s, previous.version},
        {u"processing_stage"_s, recording.processingStatus()},
        {u"transcript_saved"_s, !recording.transcription().isEmpty()},
        {u"audio_duration_s"_s, recording.durationSeconds()},
        {u"source"_s, ShellUsageEvents::recordingSourceLabel(&recording)},
    };
}

} // namespace StartupEvents
