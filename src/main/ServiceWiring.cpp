// The start-up wiring, row by row. Every handler is bound to a context object (named in the row's
// comment): it runs on that object's thread (the main thread for every object here) and ends with
// it. "Auto" is Qt's automatic connection: direct, since every sender here emits on the main
// thread (a sender on another thread is delivered queued). Queued and direct rows say so.

#include "ServiceWiring.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioConverter.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "CrashUploader.h"
#include "DiagnosticsManager.h"
#include "GpuProbe.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "ShellUsageEvents.h"
#include "SummaryManager.h"
#include "SystemMemory.h"
#include "TranscriptionManager.h"
#include "Translations.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCrashUploadDelayMs = 5000;
// From the tour's close until its players and pictures are destroyed (deferred) and their
// pipelines stopped, with a wide margin; then the frames that free their textures.
constexpr int kTourPlayersGoneMs = 1000;
constexpr int kTourReleaseFrames = 3;
// Qt's picture cache lets unused pictures go every 30 s.
constexpr int kTourPicturesGoneMs = 32000;
// The wiring's lines carry main's name: they are part of the program's start-up.
const QString kLogSource = u"main.cpp"_s;

void logLine(int level, const QString &message)
{
    Logger::instance()->log(level, message, kLogSource);
}

bool crashUploadAllowed(const AppSettings *settings)
{
    return settings->sendCrashReports() && !settings->offlineMode();
}

QString yesNo(bool value)
{
    return value ? u"yes"_s : u"no"_s;
}

// Has the window draw `frames` frames, one after the other, then returns the free heap to the
// system off this thread.
void drawFramesThenReleaseHeap(QQuickWindow *window, int frames)
{
    auto framesLeft = std::make_shared<int>(frames);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, framesLeft, connection] {
            if (--*framesLeft > 0) {
                window->update();
                return;
            }
            QObject::disconnect(*connection);
            QThreadPool::globalInstance()->start([] { platform::releaseFreeHeap(); });
        },
        Qt::QueuedConnection);
    window->update();
}

} // namespace

// --- Operations ---------------------------------------------------------------------------------

void applyUsageStatistics(AppSettings *settings, AnalyticsManager *analytics)
{
    const bool offline = settings->offlineMode();
    CrashReporter::setMinidumpsEnabled(!offline);
    if (offline)
        CrashReporter::removeMemoryDumps();
    analytics->setEnabled(settings->sendUsageStatistics() && !offline);
}

void applyNotificationSettings(AppSettings *settings, NotificationManager *notifications)
{
    const QString language = settings->appLanguage();
    notifications->setLanguage(language == u"system" ? QLocale::system().name() : language);
    notifications->setCategories(settings->notifyTransactional(), settings->notifyMarketing());
    notifications->setNotifyProcessing(settings->notifyProcessing());
    notifications->setPolling(!settings->offlineMode()
                              && (settings->notifyTransactional() || settings->notifyMarketing()));
}

void notifyRecordingReady(RecordingManager *library, NotificationManager *notifications, int recordingId,
                          bool summary)
{
    QString title;
    if (const std::unique_ptr<Recording> recording(library->getRecordingWithoutTranscript(recordingId)); recording)
        title = recording->title();
    notifications->showProcessingNotification(recordingId, title, summary);
}

void applyComputeDevice(AppSettings *settings, TranscriptionManager *transcription, SummaryManager *summaries,
                        ChatEngine *chat)
{
    const QString device = settings->computeDevice();
    transcription->setComputeDevice(device);
    summaries->setComputeDevice(device);
    chat->setComputeDevice(device);
}

void applyEngineModelPaths(ModelSetupManager *modelSetup, TranscriptionManager *transcription,
                           SummaryManager *summaries, ChatEngine *chat, QString *pendingChatModelPath)
{
    const QString whisperPath = modelSetup->whisperModelPath();
    const QString llamaPath = modelSetup->llamaModelPath();
    transcription->setModelPath(whisperPath);
    summaries->setModelPath(llamaPath);
    if (chat->isGenerating())
        *pendingChatModelPath = llamaPath;
    else
        chat->setModelPath(llamaPath);
    logLine(Logger::Info, u"Engine model paths applied — whisper-model: %1 (exists=%2), llama-model: %3 (exists=%4)"_s
                              .arg(whisperPath, yesNo(QFileInfo::exists(whisperPath)), llamaPath,
                                   yesNo(QFileInfo::exists(llamaPath))));
}

void addFinishedRecording(RecordingManager *library, AudioManager *audio, const QString &filePath,
                          int durationSeconds)
{
    logLine(Logger::Info, u"New recording file created: %1 (%2s)"_s.arg(filePath).arg(durationSeconds));
    QString title = audio->appName();
    if (title.isEmpty()) {
        const int mode = audio->captureMode();
        title = mode == AppSettings::ScreenCaptureOnly || mode == AppSettings::ScreenCaptureAndMic
                    ? QObject::tr("Meeting")
                    : QObject::tr("Recording");
    }
    title += u" - "_s + QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    const int id = library->addRecording(title, filePath, durationSeconds, true);
    if (id <= 0) {
        // The finished marker stays, so the next start announces the recording again.
        logLine(Logger::Critical,
                u"Failed to add recording to database: %1; the next start adds it again"_s.arg(filePath));
        return;
    }
    logLine(Logger::Info, u"Recording added to database with ID: %1"_s.arg(id));
    audio->recordingStored(filePath);
}

// --- Connections --------------------------------------------------------------------------------

void wireAudioDevices(AppSettings *settings, AudioManager *audio)
{
    audio->setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    audio->setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    // 1. audioInDeviceIdChanged -> AudioManager, Auto
    QObject::connect(settings, &AppSettings::audioInDeviceIdChanged, audio,
                     [settings, audio] { audio->setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId())); });
    // 2. audioOutDeviceIdChanged -> AudioManager, Auto
    QObject::connect(settings, &AppSettings::audioOutDeviceIdChanged, audio, [settings, audio] {
        audio->setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    });
}

void wireUsageStatistics(AppSettings *settings, AnalyticsManager *analytics)
{
    applyUsageStatistics(settings, analytics);
    const auto apply = [settings, analytics] { applyUsageStatistics(settings, analytics); };
    // 3. sendUsageStatisticsChanged -> AnalyticsManager, Auto
    QObject::connect(settings, &AppSettings::sendUsageStatisticsChanged, analytics, apply);
    // 4. offlineModeChanged -> AnalyticsManager, Auto
    QObject::connect(settings, &AppSettings::offlineModeChanged, analytics, apply);
}

void wireCrashUpload(AppSettings *settings, CrashUploader *uploader)
{
    // The uploader's own gate stops an upload in flight when offline mode or the setting turns it off.
    const auto applyGate = [settings, uploader] { uploader->setAllowed(crashUploadAllowed(settings)); };
    applyGate();
    QObject::connect(settings, &AppSettings::sendCrashReportsChanged, uploader, applyGate);
    QObject::connect(settings, &AppSettings::offlineModeChanged, uploader, applyGate);
    // 5. single-shot 5000 ms -> CrashUploader
    QTimer::singleShot(kCrashUploadDelayMs, uploader, [settings, uploader] {
        if (crashUploadAllowed(settings))
            uploader->start();
    });
}

void wireGpuProbeEvents(ShellUsageEvents *events)
{
    // 6. GpuProbe::Notifier::finished -> usage events, Queued (an engine thread reports)
    QObject::connect(GpuProbe::notifier(), &GpuProbe::Notifier::finished, events, &ShellUsageEvents::trackGpuProbe,
                     Qt::QueuedConnection);
}

void wireRecordingEventsAndQuit(AudioManager *audio, AnalyticsManager *analytics, ShellUsageEvents *events)
{
    // 7. AudioManager::recordingFinished -> "recording_completed", Direct (before row 32 adds the row).
    // Bound to the usage events, which go before the recorder at shutdown.
    QObject::connect(
        audio, &AudioManager::recordingFinished, events,
        [events](const QString &, int durationSeconds) { events->trackRecordingCompleted(durationSeconds); },
        Qt::DirectConnection);
    // 8. aboutToQuit -> AnalyticsManager::flush, Auto
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, analytics,
                     &AnalyticsManager::flush);
}

void wireModelDownloadsOffline(AppSettings *settings, ModelSetupManager *modelSetup)
{
    modelSetup->setOnline(!settings->offlineMode());
    // 9. offlineModeChanged -> ModelSetupManager, Auto
    QObject::connect(settings, &AppSettings::offlineModeChanged, modelSetup, [settings, modelSetup] {
        const bool offline = settings->offlineMode();
        modelSetup->setOnline(!offline);
        if (offline)
            modelSetup->cancelDownloads();
        else
            modelSetup->autoStartDownloads();
    });
}

void wireUpdateCheckOffline(AppSettings *settings, UpdateChecker *updateChecker)
{
    // offlineModeChanged -> UpdateChecker, Auto (a check the user starts still runs)
    QObject::connect(settings, &AppSettings::offlineModeChanged, updateChecker, [settings, updateChecker] {
        if (settings->offlineMode())
            updateChecker->cancelStartupCheck();
    });
}

void wireNotificationSettings(AppSettings *settings, NotificationManager *notifications)
{
    applyNotificationSettings(settings, notifications);
    const auto apply = [settings, notifications] { applyNotificationSettings(settings, notifications); };
    // 10. the five settings -> NotificationManager, Auto
    for (auto changed : {&AppSettings::notifyTransactionalChanged, &AppSettings::notifyMarketingChanged,
                         &AppSettings::notifyProcessingChanged, &AppSettings::offlineModeChanged,
                         &AppSettings::appLanguageChanged})
        QObject::connect(settings, changed, notifications, apply);
}

void wireProcessingSettings(AppSettings *settings, ProcessingQueueManager *queue, RecordingManager *library,
                            NotificationManager *notifications, TranscriptionManager *transcription,
                            ModelSetupManager *modelSetup)
{
    // 11. transcriptionReady -> NotificationManager, Auto
    QObject::connect(queue, &ProcessingQueueManager::transcriptionReady, notifications,
                     [library, notifications](int id) { notifyRecordingReady(library, notifications, id, false); });
    // 12. summaryReady -> NotificationManager, Auto
    QObject::connect(queue, &ProcessingQueueManager::summaryReady, notifications,
                     [library, notifications](int id) { notifyRecordingReady(library, notifications, id, true); });

    queue->setFallbackLanguage(settings->appLanguage());
    // 13. appLanguageChanged -> ProcessingQueueManager, Auto
    QObject::connect(settings, &AppSettings::appLanguageChanged, queue,
                     [settings, queue] { queue->setFallbackLanguage(settings->appLanguage()); });

    transcription->setLanguage(settings->transcriptionLanguage());
    transcription->setVocabulary(settings->transcriptionVocabulary());
    // 14. transcriptionLanguageChanged -> TranscriptionManager, Auto
    QObject::connect(settings, &AppSettings::transcriptionLanguageChanged, transcription,
                     [settings, transcription] { transcription->setLanguage(settings->transcriptionLanguage()); });
    // 15. transcriptionVocabularyChanged -> TranscriptionManager, Auto
    QObject::connect(settings, &AppSettings::transcriptionVocabularyChanged, transcription,
                     [settings, transcription] { transcription->setVocabulary(settings->transcriptionVocabulary()); });

    // 16. appLanguageChanged -> ModelSetupManager::itemsChanged, Queued: the model names are read
    // again once the new catalogue (row 33) is installed.
    QObject::connect(settings, &AppSettings::appLanguageChanged, modelSetup, &ModelSetupManager::itemsChanged,
                     Qt::QueuedConnection);
}

void wireComputeDevice(AppSettings *settings, DiagnosticsManager *diagnostics, TranscriptionManager *transcription,
                       SummaryManager *summaries, ChatEngine *chat)
{
    // The engines resolve "auto" and a stopped back end when the device is applied, so a "Try
    // again" after a GPU crash (the fallback reset) applies the setting again.
    applyComputeDevice(settings, transcription, summaries, chat);
    const auto applyDevice = [settings, transcription, summaries, chat] {
        applyComputeDevice(settings, transcription, summaries, chat);
    };
    // 17. computeDeviceChanged -> ChatEngine, Auto
    QObject::connect(settings, &AppSettings::computeDeviceChanged, chat, applyDevice);
    // 18. DiagnosticsManager::cpuFallbackChanged -> ChatEngine, Auto
    QObject::connect(diagnostics, &DiagnosticsManager::cpuFallbackChanged, chat, applyDevice);
}

void wireModelPaths(ModelSetupManager *modelSetup, TranscriptionManager *transcription, SummaryManager *summaries,
                    ChatEngine *chat, ProcessingQueueManager *queue, QString *pendingChatModelPath)
{
    // 19. ChatEngine::generatingChanged -> ChatEngine, Auto: a path that came during an answer
    // is applied once, when the answer ends.
    QObject::connect(chat, &ChatEngine::generatingChanged, chat, [chat, pendingChatModelPath] {
        if (chat->isGenerating() || pendingChatModelPath->isEmpty())
            return;
        chat->setModelPath(*pendingChatModelPath);
        pendingChatModelPath->clear();
    });

    applyEngineModelPaths(modelSetup, transcription, summaries, chat, pendingChatModelPath);
    const auto applyPaths = [modelSetup, transcription, summaries, chat, pendingChatModelPath] {
        applyEngineModelPaths(modelSetup, transcription, summaries, chat, pendingChatModelPath);
    };
    // 20. pathsResolved -> ModelSetupManager, Direct: the engines take the paths, then the queue
    // starts again.
    QObject::connect(
        modelSetup, &ModelSetupManager::pathsResolved, modelSetup,
        [applyPaths, queue] {
            applyPaths();
            queue->startProcessing();
        },
        Qt::DirectConnection);
    // 21. itemReady -> ModelSetupManager, Direct: a ready language model first re-queues the
    // summaries that were put off.
    QObject::connect(
        modelSetup, &ModelSetupManager::itemReady, modelSetup,
        [applyPaths, queue](const QString &, const QString &role, const QString &) {
            applyPaths();
            if (role == u"llama")
                queue->queueDeferredSummaries();
            queue->startProcessing();
        },
        Qt::DirectConnection);
}

void wireProcessingUsageEvents(ProcessingQueueManager *queue, ShellUsageEvents *events)
{
    events->setProcessingFigures([queue] { return ProcessingFigures::from(queue->runStats()); });
    events->setCancelledStage([queue] { return queue->cancelledStage(); });
    // 22. modelsUnavailable -> usage events, Auto
    QObject::connect(queue, &ProcessingQueueManager::modelsUnavailable, events,
                     &ShellUsageEvents::trackProcessingPaused);
    // 24. transcriptSaved -> usage events, Auto
    QObject::connect(queue, &ProcessingQueueManager::transcriptSaved, events,
                     &ShellUsageEvents::trackTranscriptReady);
    // 25. recordingCancelled -> usage events, Auto
    QObject::connect(queue, &ProcessingQueueManager::recordingCancelled, events,
                     &ShellUsageEvents::trackRecordingCancelled);
    // 28. recordingProcessingCompleted -> usage events, Auto
    QObject::connect(queue, &ProcessingQueueManager::recordingProcessingCompleted, events,
                     &ShellUsageEvents::trackProcessingCompleted);
    // 29. recordingProcessingFailed -> usage events, Auto: the reason is the queue's machine word,
    // not the signal's readable message
    QObject::connect(queue, &ProcessingQueueManager::recordingProcessingFailed, events,
                     [events](int recordingId, const QString &) { events->trackProcessingFailed(recordingId); });
}

void wireRecordingUsageEvents(ModelSetupManager *modelSetup, RecordingManager *library, AudioManager *audio,
                              ShellUsageEvents *events)
{
    // 23. itemReady -> usage events, Auto: a ready model ends the reported pause
    QObject::connect(modelSetup, &ModelSetupManager::itemReady, events, &ShellUsageEvents::clearProcessingPaused);
    // 26. RecordingManager::aboutToDeleteRecording -> usage events, Auto
    QObject::connect(library, &RecordingManager::aboutToDeleteRecording, events,
                     &ShellUsageEvents::trackDeletedBeforeTranscript);
    // 27. AudioManager::recordingDiscarded -> usage events, Auto
    QObject::connect(audio, &AudioManager::recordingDiscarded, events, &ShellUsageEvents::trackRecordingDiscarded);
}

void wireModelDownloadEvents(ModelSetupManager *modelSetup, ShellUsageEvents *events)
{
    // 30. isDownloadingChanged -> usage events, Auto
    QObject::connect(modelSetup, &ModelSetupManager::isDownloadingChanged, events,
                     &ShellUsageEvents::trackModelDownloads);
}

void scheduleDurationBackfill(RecordingManager *library)
{
    // 31. single-shot 0 ms -> RecordingManager: rows without a length are measured off the main
    // thread once the event loop runs; the store keeps the FFmpeg program for later probes.
    QTimer::singleShot(0, library, [library] { library->backfillDurationsAsync(AudioConverter::ffmpegPath()); });
}

void wireFinishedRecordings(AudioManager *audio, RecordingManager *library)
{
    // 32. AudioManager::recordingFinished -> addFinishedRecording, Direct: the main window,
    // connected later, finds the new row by its file path.
    QObject::connect(
        audio, &AudioManager::recordingFinished, audio,
        [library, audio](const QString &filePath, int durationSeconds) {
            addFinishedRecording(library, audio, filePath, durationSeconds);
        },
        Qt::DirectConnection);
}

void wireLanguageSwitch(AppSettings *settings, QCoreApplication *app, QQmlEngine *engine)
{
    // 33. appLanguageChanged -> the QML engine, Auto: new catalogues, then the engine's texts again.
    QObject::connect(settings, &AppSettings::appLanguageChanged, engine,
                     [settings, app, engine] { switchLanguage(app, engine, settings->appLanguage()); });
}

void wireTourMemoryRelease(AppSettings *settings, QQuickWindow *window)
{
    // 34. onboardingCompletedChanged (to true) -> single-shot 1000 ms and 32000 ms -> three frames
    // of the window (frameSwapped, Queued: it comes from the render thread) -> the global thread
    // pool. The tour's players and pictures are deleted later; the frame after that drops their
    // nodes, and their textures are freed at the end of a later frame, which a still window never
    // draws by itself. The pictures' own textures go only once Qt's picture cache lets the unused
    // pictures go (after 30 s), at a frame after that. Each time, what the clips' decoding threads
    // freed is then returned: each had its own malloc arena, and the C library keeps what is free
    // there (a few hundred MB) unless asked.
    QObject::connect(settings, &AppSettings::onboardingCompletedChanged, window, [settings, window] {
        if (!settings->onboardingCompleted())
            return;
        for (const int delayMs : {kTourPlayersGoneMs, kTourPicturesGoneMs})
            QTimer::singleShot(delayMs, window, [window] { drawFramesThenReleaseHeap(window, kTourReleaseFrames); });
    });
}
