// Program entry: brings the application up in a fixed order, runs the event loop and shuts down.
// Every step runs on the main thread; later steps rely on earlier ones (the log exists before
// anything logs, the crash reporter before any engine runs, the database before any service).

#include "AppSettings.h"
#include "ApplicationInfoModel.h"
#include "AudioConverter.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "ChatWiring.h"
#include "ComputeDeviceWiring.h"
#include "ComputeDevices.h"
#include "CpuVariant.h"
#include "CrashReporter.h"
#include "DatabaseManager.h"
#include "DbKeyProvider.h"
#include "DecodingOverride.h"
#include "DependencyVersions.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "EnginePolicy.h"
#include "EnginePreparation.h"
#include "GpuProbe.h"
#include "InstallIdentity.h"
#include "InstanceGuard.h"
#include "LibraryLocationCheck.h"
#include "LibraryLocationDialogs.h"
#include "LibraryStartup.h"
#include "Logger.h"
#include "LlamaContext.h"
#include "LocalModelFiles.h"
#include "ModelSetupManager.h"
#include "AnalyticsManager.h"
#include "CrashUploader.h"
#include "NotificationManager.h"
#include "OnlineServices.h"
#include "UpdateChecker.h"
#include "ProcessingQueueManager.h"
#include "ProcessingWiring.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "ShellUsageEvents.h"
#include "SoundSettingsLauncher.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"
#include "WhisperEngine.h"
#include "StartupMessageWatch.h"
#include "StartupTimer.h"
#include "Translations.h"
#include "export/TextExporter.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAppVersion = u"1.1.8"_s;
const QString kMainQmlUrl = u"qrc:/Qml/MainScreen.qml"_s;

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::Info, message, QStringLiteral(__FILE__));
}

QString elapsedMs()
{
    return QString::number(startupTimer().elapsed());
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setOrganizationDomain(u"lortexlabs.com"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
}

void startLogging()
{
    Logger::instance();
    qInstallMessageHandler(Logger::messageHandler);
    logInfo(u"startup: logger ready at %1 ms"_s.arg(elapsedMs()));
}

CrashReporter::PreviousSession startCrashCapture(const AppSettings &settings)
{
    const CrashReporter::PreviousSession previous = CrashReporter::install(kAppVersion);
    CrashReporter::setMinidumpsEnabled(!settings.offlineMode());
    return previous;
}

// Memory dumps written by versions before 1.1.7 may hold user content: delete them once per
// installation. The marker lives in the internal-state store, not with the user's preferences.
void removeOldMemoryDumpsOnce()
{
    QSettings state;
    const QString key = u"crash/dumpsBefore117Removed"_s;
    if (state.value(key, false).toBool())
        return;
    CrashReporter::removeMemoryDumps();
    state.setValue(key, true);
}

void applyEnginePolicyVerdict(const CrashReporter::PreviousSession &previous)
{
    if (!previous.unclean)
        EnginePolicy::onCleanSession();
    else if (!previous.stoppedByUser)
        EnginePolicy::onUncleanSession(previous.stage, previous.version, !previous.reportPath.isEmpty());
}

void logStartBanner()
{
    const QString rule(40, u'=');
    logInfo(rule);
    logInfo(u"Morvid Desktop Application Starting"_s);
    logInfo(u"Version: %1"_s.arg(kAppVersion));
    logInfo(u"Dependencies: %1"_s.arg(linkedDependencyVersions()));
    logInfo(u"CPU variant: %1"_s.arg(CpuVariant::description()));
    logInfo(rule);
}

void setUpQuickControlsStyle()
{
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QQuickStyle::setStyle(u"Material"_s);
}

// The recorder starts with the chosen devices, the library's records folder and the capture mode,
// and follows later changes of the two device settings.
void setUpAudioManager(AudioManager &audioManager, AppSettings *settings, const QString &recordsDir)
{
    audioManager.setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    audioManager.setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    audioManager.setStorageDirectory(recordsDir);
    audioManager.setCaptureMode(settings->captureMode());
    QObject::connect(settings, &AppSettings::audioInDeviceIdChanged, &audioManager, [&audioManager, settings] {
        audioManager.setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    });
    QObject::connect(settings, &AppSettings::audioOutDeviceIdChanged, &audioManager, [&audioManager, settings] {
        audioManager.setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    });
    qDebug() << "[main] AudioManager initialized with input:" << settings->audioInDeviceId()
             << "output:" << settings->audioOutDeviceId() << "storage:" << settings->storageDirectory();
}

// A finished recording enters the library, titled after the application it recorded (or the kind
// of recording) and the time. Only a stored row releases the recording's finished marker: without
// one the next start announces the recording again.
void addFinishedRecording(RecordingManager &library, AudioManager &audioManager, const QString &filePath,
                          int durationSeconds)
{
    logInfo(u"New recording file created: %1 (%2s)"_s.arg(filePath).arg(durationSeconds));
    QString title = audioManager.appName();
    if (title.isEmpty()) {
        const int mode = audioManager.captureMode();
        title = mode == AppSettings::ScreenCaptureOnly || mode == AppSettings::ScreenCaptureAndMic
                    ? QObject::tr("Meeting")
                    : QObject::tr("Recording");
    }
    title += u" - "_s + QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    const int id = library.addRecording(title, filePath, durationSeconds, true);
    if (id <= 0) {
        Logger::instance()->log(Logger::Critical,
                                u"Failed to add recording to database: %1; the next start adds it again"_s.arg(filePath),
                                QStringLiteral(__FILE__));
    } else {
        logInfo(u"Recording added to database with ID: %1"_s.arg(id));
        audioManager.recordingStored(filePath);
    }
}

// Model setup at start: the offline switch, the first speech-model choice, the catalogue and the
// automatic download start; a language change makes the screens read the model names again.
void startModelSetup(ModelSetupManager &modelSetup, AppSettings *settings)
{
    modelSetup.setOnline(!settings->offlineMode());
    QObject::connect(settings, &AppSettings::offlineModeChanged, &modelSetup, [&modelSetup, settings] {
        const bool offline = settings->offlineMode();
        modelSetup.setOnline(!offline);
        if (offline)
            modelSetup.cancelDownloads();
        else
            modelSetup.autoStartDownloads();
    });
    if (!ModelSetupManager::hasStoredWhisperChoice()) {
        const bool existingInstall = settings->onboardingCompleted() || InstallIdentity::launchNumber() >= 2;
        ModelSetupManager::ensureWhisperChoice(
            existingInstall, existingInstall ? QString() : recommendedWhisperModel(hardwareProfile(true)));
    }
    modelSetup.checkStatus();
    modelSetup.autoStartDownloads();
    QObject::connect(settings, &AppSettings::appLanguageChanged, &modelSetup, &ModelSetupManager::itemsChanged,
                     Qt::QueuedConnection);
}

// The speech engine follows the transcription language and vocabulary, the compute-device setting
// (and the crash fallback) and the speech model that model setup resolves.
void wireTranscription(TranscriptionManager &transcription, ModelSetupManager &modelSetup, AppSettings *settings,
                       DiagnosticsManager &diagnostics)
{
    transcription.setLanguage(settings->transcriptionLanguage());
    transcription.setVocabulary(settings->transcriptionVocabulary());
    QObject::connect(settings, &AppSettings::transcriptionLanguageChanged, &transcription,
                     [&transcription, settings] { transcription.setLanguage(settings->transcriptionLanguage()); });
    QObject::connect(settings, &AppSettings::transcriptionVocabularyChanged, &transcription,
                     [&transcription, settings] { transcription.setVocabulary(settings->transcriptionVocabulary()); });
    followComputeDevice(settings, &diagnostics, &transcription,
                        [&transcription](const QString &device) { transcription.setComputeDevice(device); });
    auto applyModelPath = [&transcription, &modelSetup] { transcription.setModelPath(modelSetup.whisperModelPath()); };
    applyModelPath();
    QObject::connect(&modelSetup, &ModelSetupManager::pathsResolved, &transcription, applyModelPath);
    QObject::connect(&modelSetup, &ModelSetupManager::itemReady, &transcription, applyModelPath);
}

// The summary engine follows the compute-device setting (and the crash fallback) and the language
// model that model setup resolves.
void wireSummaries(SummaryManager &summaries, ModelSetupManager &modelSetup, AppSettings *settings,
                   DiagnosticsManager &diagnostics)
{
    followComputeDevice(settings, &diagnostics, &summaries,
                        [&summaries](const QString &device) { summaries.setComputeDevice(device); });
    auto applyModelPath = [&summaries, &modelSetup] { summaries.setModelPath(modelSetup.llamaModelPath()); };
    applyModelPath();
    QObject::connect(&modelSetup, &ModelSetupManager::pathsResolved, &summaries, applyModelPath);
    QObject::connect(&modelSetup, &ModelSetupManager::itemReady, &summaries, applyModelPath);
}

void publishToQml(QQmlApplicationEngine &engine, AppSettings *settings, AudioManager *audioManager,
                  RecordingManager *recordingManager, RecordingModel *recordingModel,
                  RecordingProxyModel *recordingProxyModel, const QString &recordsDir, DiagnosticsManager *diagnostics,
                  DiarizationManager *diarization, TextExporter *textExporter, ModelSetupManager *modelSetup,
                  TranscriptionManager *transcriptionManager, SummaryManager *summaryManager)
{
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(u"appVersion"_s, kAppVersion);
    context->setContextProperty(u"isDevBuild"_s, false);
    context->setContextProperty(u"appSettings"_s, settings);
    context->setContextProperty(u"audioManager"_s, audioManager);
    context->setContextProperty(u"soundSettings"_s, new SoundSettingsLauncher(&engine));
    // Then, in this order, as their objects come:
    context->setContextProperty(u"diagnosticsManager"_s, diagnostics);
    // crashUploadAvailable,
    context->setContextProperty(u"diarizationManager"_s, diarization);
    context->setContextProperty(u"recordingManager"_s, recordingManager);
    context->setContextProperty(u"recordingModel"_s, recordingModel);
    context->setContextProperty(u"recordingProxyModel"_s, recordingProxyModel);
    context->setContextProperty(u"transcriptionManager"_s, transcriptionManager);
    context->setContextProperty(u"summaryManager"_s, summaryManager);
    // processingQueueManager (published by main beside the queue),
    context->setContextProperty(u"recordsDir"_s, recordsDir);
    // analyticsManager, notificationManager, updateChecker,
    context->setContextProperty(u"modelSetupManager"_s, modelSetup);
    context->setContextProperty(u"localModelFiles"_s, new LocalModelFiles(modelSetup, &engine));
    context->setContextProperty(u"textExporter"_s, textExporter);
    // chatEngine, macAudioSetupManager.

    qmlRegisterType<AppSettings>("Lortex", 1, 0, "AppSettings");
    qmlRegisterType<ApplicationInfoModel>("Lortex", 1, 0, "AppInfoModel");
    qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");
    qmlRegisterType<RecordingProxyModel>("Lortex", 1, 0, "RecordingProxyModel");
}

// Logs "startup: first frame" once per process, on the main thread.
void watchFirstFrame(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return;
    auto holder = std::make_shared<QMetaObject::Connection>();
    *holder = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [holder] {
            static bool logged = false;
            if (logged)
                return;
            logged = true;
            logInfo(u"startup: first frame at %1 ms"_s.arg(elapsedMs()));
            QObject::disconnect(*holder);
        },
        Qt::QueuedConnection);
}

void loadMainWindow(QQmlApplicationEngine &engine, QApplication &app, AppSettings *settings, QLocalServer *server,
                    AudioManager *audioManager, RecordingManager *recordingManager, RecordingModel *recordingModel,
                    RecordingProxyModel *recordingProxyModel, const QString &recordsDir,
                    DiagnosticsManager *diagnostics, DiarizationManager *diarization, TextExporter *textExporter,
                    ModelSetupManager *modelSetup, TranscriptionManager *transcriptionManager,
                    SummaryManager *summaryManager)
{
    QObject::connect(settings, &AppSettings::appLanguageChanged, &engine,
                     [&engine, &app, settings] { switchLanguage(&app, &engine, settings->appLanguage()); });
    publishToQml(engine, settings, audioManager, recordingManager, recordingModel, recordingProxyModel, recordsDir,
                 diagnostics, diarization, textExporter, modelSetup, transcriptionManager, summaryManager);

    const QUrl mainUrl(kMainQmlUrl);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [mainUrl](QObject *object, const QUrl &url) {
            if (!object && url == mainUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(mainUrl);
    logInfo(u"startup: QML loaded at %1 ms"_s.arg(elapsedMs()));

    watchFirstFrame(engine);
    QObject::connect(server, &QLocalServer::newConnection, &app,
                     [server, &engine] { handleInstanceMessage(server, &engine); });
}

// Closes the library's connection when main's objects are destroyed.
class DatabaseCloser
{
public:
    explicit DatabaseCloser(QSqlDatabase &db) : m_db(db) {}
    ~DatabaseCloser() { DatabaseManager::close(m_db); }

private:
    QSqlDatabase &m_db;
};

// From here on a crash is no longer an unclean end; the settings store is never destroyed, so what
// it still holds unwritten is written now.
void shutDown(AppSettings *settings)
{
    llamaBackendFree();
    CrashReporter::markCleanExit();
    settings->sync();
}

} // namespace

int main(int argc, char *argv[])
{
    // A GPU-probe child ("--probe-gpu" anywhere in the arguments) branches off here, before any
    // application object exists, and returns the probe's exit code.
    if (isProbeInvocation(argc, argv))
        return GpuProbe::childMain(argc, argv);

    startupTimer().start();
    QApplication app(argc, argv);
    setApplicationNames();

    InstanceGuard guard;
    if (guard.take(QCoreApplication::arguments()) != InstanceGuard::Outcome::Continue)
        return 0;

    // A "quit" from a second process while a start-up box waits for an answer ends the start.
    auto startupMessages = std::make_unique<StartupMessageWatch>(guard.server());

    AppSettings *settings = AppSettings::instance();
    loadTranslations(&app, settings->appLanguage());
    startLogging();

    const CrashReporter::PreviousSession previous = startCrashCapture(*settings);
    removeOldMemoryDumpsOnce();
    applyEnginePolicyVerdict(previous);
    DiagnosticsManager diagnostics(previous, kAppVersion, u"direct"_s);
    applyDecodingOverride();
    prepareEngines(QStringLiteral(__FILE__));
    UpdateChecker updateChecker(kAppVersion);
    startUpdateChecks(updateChecker, settings);

    logStartBanner();
    logInfo(u"Storage directory: %1"_s.arg(settings->storageDirectory()));
    // Library location: finishes an earlier move's clean-up, asks where a missing library went and
    // carries out a move asked for in the last run; the folder may change on the way.
    QString storageDirectory = settings->storageDirectory();
    {
        WidgetLibraryLocationDialogs locationDialogs;
        if (!prepareLibraryAtStartup(settings, storageDirectory, locationDialogs) || startupMessages->quitRequested()) {
            CrashReporter::markCleanExit();
            return 0;
        }
    }

    QSqlDatabase database;
    WidgetStartupDialogs startupDialogs;
    const LibraryOpening library = openLibraryAtStartup(database, settings, storageDirectory, startupDialogs,
                                                        {DbKeyProvider::readKey, DbKeyProvider::getOrCreateKey});
    if (!library.opened && !startupMessages->quitRequested())
        return library.exitCode; // the session lock stays: the next start sees this run as unclean
    // Closed after every user of the connection is gone, that is after the library store.
    const DatabaseCloser closeDatabase(database);
    if (startupMessages->quitRequested()) {
        CrashReporter::markCleanExit(); // asked to quit, not failed
        return 0;
    }
    tidyLibraryAtStartup(library.location);

    // The service objects and the start-up work. Each lives until the end of main and goes in the
    // reverse order of creation.
    RecordingManager recordingManager;
    recordingManager.init(DatabaseManager::connectionName());
    recordingManager.relinkFilePaths(library.location.recordsDir);
    logInfo(u"startup: database ready at %1 ms"_s.arg(elapsedMs()));
    logInfo(u"Initializing AudioManager"_s);
    AudioManager audioManager;
    setUpAudioManager(audioManager, settings, library.location.recordsDir);
    // The install identity counts this start; AnalyticsManager and CrashUploader follow it and
    // take the identifier. Then the library's item models. The published filter model gets no
    // store: it filters by title and date only.
    const QString deviceId = InstallIdentity::deviceId();
    InstallIdentity::recordLaunch(settings->onboardingCompleted());
    AnalyticsManager analyticsManager(kAppVersion, deviceId, DatabaseManager::connectionName());
    startUsageStatistics(analyticsManager, settings);
    CrashUploader crashUploader;
    startCrashUpload(crashUploader, settings, deviceId, kAppVersion);
    RecordingModel recordingModel(&recordingManager);
    RecordingProxyModel recordingProxyModel;
    recordingProxyModel.setSourceModel(&recordingModel);

    TextExporter textExporter; // after the library's item models, before model setup
    ModelSetupManager modelSetup;
    startModelSetup(modelSetup, settings);
    NotificationManager notificationManager(kAppVersion);
    startNotifications(notificationManager, settings, deviceId, &modelSetup, &analyticsManager);
    TranscriptionManager transcriptionManager;
    wireTranscription(transcriptionManager, modelSetup, settings, diagnostics);
    SummaryManager summaryManager;
    wireSummaries(summaryManager, modelSetup, settings, diagnostics);
    // The usage events' run-long state, and the connections of what raises them so far.
    ShellUsageEvents usageEvents(&analyticsManager, settings);
    usageEvents.setRecordingManager(&recordingManager);
    usageEvents.setModelSetupManager(&modelSetup);
    usageEvents.setCrashUploader(&crashUploader);
    connectShellUsageEvents(usageEvents, audioManager, modelSetup, recordingManager);
    DiarizationManager diarizationManager;
    diarizationManager.setRecordingManager(&recordingManager);
    diarizationManager.setModelSetupManager(&modelSetup);
    ProcessingQueueManager processingQueue(&recordingManager, &transcriptionManager, &summaryManager);
    wireProcessingQueue(processingQueue, diarizationManager, modelSetup, settings);
    connectProcessingUsageEvents(usageEvents, processingQueue);
    // The chat is the last service object (thread "ChatWorker").
    ChatEngine chatEngine(modelSetup.llamaModelPath());
    wireChat(chatEngine, recordingManager, modelSetup);

    // Part files of a recording the previous run could not finish; each one is reported through
    // recordingFinished once the event loop runs, after the connection below exists.
    audioManager.recoverOrphanedRecordings();
    // Start-up work once the event loop runs: rows without a length are measured off the main
    // thread, and the store keeps the FFmpeg program for every later probe.
    QTimer::singleShot(0, &recordingManager,
                       [&recordingManager] { recordingManager.backfillDurationsAsync(AudioConverter::ffmpegPath()); });
    // Resumes what an interrupted run left and queues what waits.
    processingQueue.startProcessing();
    QObject::connect(
        &audioManager, &AudioManager::recordingFinished, &audioManager,
        [&recordingManager, &audioManager](const QString &filePath, int durationSeconds) {
            addFinishedRecording(recordingManager, audioManager, filePath, durationSeconds);
        },
        Qt::DirectConnection);

    // From here on the main window's handler takes the instance messages.
    if (startupMessages->quitRequested()) {
        shutDown(settings);
        return 0;
    }
    startupMessages.reset();

    setUpQuickControlsStyle();
    logInfo(u"startup: services ready at %1 ms"_s.arg(elapsedMs()));
    QQmlApplicationEngine engine; // destroyed first, before every object it shows
    publishOnlineServices(engine.rootContext(), &analyticsManager, &notificationManager, &updateChecker);
    publishChat(engine, &chatEngine);
    publishProcessingQueue(engine.rootContext(), &processingQueue);
    loadMainWindow(engine, app, settings, guard.server(), &audioManager, &recordingManager, &recordingModel,
                   &recordingProxyModel, library.location.recordsDir, &diagnostics, &diarizationManager, &textExporter,
                   &modelSetup, &transcriptionManager, &summaryManager);

    CrashReporter::setStage("idle");
    const int exitCode = app.exec();
    shutDown(settings);
    return exitCode;
}
