/*
 * Gives a test the object graph that the main window's QML expects. start() puts the process-wide
 * settings in a known state, builds the library and then the services on it, and connects them;
 * publish() hands the same objects to a QML context. Call start() first, because publish() reads
 * the library. Both the services and the context hold plain pointers to objects owned here, so
 * this object has to outlive the windows that use them.
 */
#pragma once

// The program's service objects for a main window under test or measurement, on a temporary
// SQLCipher library: created and wired in main's order, published under main's context property
// names, destroyed in reverse. Model setup runs offline; no model is installed.

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "ApplicationInfoModel.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "LibraryPaths.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "ScreenHelpers.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "export/TextExporter.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

// The services of one engine, created in main's order and destroyed in reverse.
struct MainServices
{
    // Shared by analytics, notifications, diagnostics and the appVersion property, so that they
    // agree on one version.
    static inline const QString kVersion = QStringLiteral("1.1.8");

    // Owns the RecordingManager that the model, diarization, queue, chat and the recording handler
    // point to, so it is created before them and released last.
    std::unique_ptr<TestLibrary> library;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<AnalyticsManager> analytics;
    std::unique_ptr<RecordingModel> model;
    std::unique_ptr<RecordingProxyModel> proxy;
    std::unique_ptr<TextExporter> exporter;
    std::unique_ptr<ModelSetupManager> modelSetup;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<TranscriptionManager> transcription;
    std::unique_ptr<SummaryManager> summaries;
    std::unique_ptr<DiarizationManager> diarization;
    std::unique_ptr<ProcessingQueueManager> queue;
    std::unique_ptr<ChatEngine> chat;
    std::unique_ptr<DiagnosticsManager> diagnostics;

    // The services on a fresh library (SQLCipher, `key`), with the settings a window test expects:
    // onboarding done, offline, CPU.
    void start(const QString &key)
    {
        using namespace Qt::StringLiterals;
        // The settings are one shared instance, so values set here stay after this object is gone
        // and are seen by later tests in the same process.
        AppSettings *settings = AppSettings::instance();
        settings->setOnboardingCompleted(true);
        // The one-time notification question (it follows the summary question) stays out of the
        // window's cases; the cases about it ask for it themselves.
        settings->setNotificationsConsentAsked(true);
        settings->setOfflineMode(false); // the setting only: model setup itself stays offline below
        settings->setComputeDevice(u"cpu"_s);
        // Unlike the notification question, the summary question is left as not yet asked.
        settings->setAutoSummarizeAsked(false);

        library = std::make_unique<TestLibrary>(key);
        // Set through a static call, so the root holds for the process and not just for this
        // object; two sets of services alive at once would share the root set last.
        LibraryPaths::setLibraryRoot(library->folder(QString()));
        const QString records = library->folder(u"Records"_s);
        // The folder is created before the audio manager is pointed at it; mkpath also succeeds
        // when it already exists.
        QDir().mkpath(records);
        audio = std::make_unique<AudioManager>();
        audio->setStorageDirectory(records);
        audio->setCaptureMode(settings->captureMode());
        analytics = std::make_unique<AnalyticsManager>(kVersion, u"test-device"_s, DatabaseManager::connectionName());
        analytics->setEnabled(true);
        model = std::make_unique<RecordingModel>(library->manager.get());
        proxy = std::make_unique<RecordingProxyModel>();
        // The proxy does not own its source, which is why the destructor releases the proxy before
        // the model.
        proxy->setSourceModel(model.get());
        exporter = std::make_unique<TextExporter>();
        modelSetup = std::make_unique<ModelSetupManager>();
        // Has to come before checkStatus, so that the check already runs offline.
        modelSetup->setOnline(false);
        modelSetup->checkStatus();
        notifications = std::make_unique<NotificationManager>(kVersion);
        transcription = std::make_unique<TranscriptionManager>();
        transcription->setComputeDevice(u"cpu"_s);
        transcription->setLanguage(u"en"_s);
        transcription->setMaxThreads(2);
        // The paths come from modelSetup, here and for the chat engine below, so it is created
        // ahead of both.
        transcription->setModelPath(modelSetup->whisperModelPath());
        summaries = std::make_unique<SummaryManager>();
        summaries->setComputeDevice(u"cpu"_s);
        diarization = std::make_unique<DiarizationManager>();
        diarization->setRecordingManager(library->manager.get());
        diarization->setModelSetupManager(modelSetup.get());
        // The queue keeps working with the managers it is given here and in the setters below; it
        // owns none of them, so they have to outlive it.
        queue = std::make_unique<ProcessingQueueManager>(library->manager.get(), transcription.get(),
                                                           summaries.get());
        queue->setDiarizationManager(diarization.get());
        queue->setModelSetupManager(modelSetup.get());
        ProcessingQueueManager *pipeline = queue.get();
        // Starts the queue whenever model setup reports its paths. The queue is the connection's
        // context object, so the connection ends with it, although modelSetup is destroyed later.
        // A signal sent during checkStatus above is not seen here.
        QObject::connect(modelSetup.get(), &ModelSetupManager::pathsResolved, pipeline,
                         [pipeline] { pipeline->startProcessing(); });
        queue->setFallbackLanguage(u"en"_s);
        chat = std::make_unique<ChatEngine>(modelSetup->llamaModelPath());
        chat->setRecordingManager(library->manager.get());
        // A default PreviousSession stands in for a report on an earlier run.
        diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession(), kVersion, u"direct"_s);
        // A finished recording enters the library before the window hears of it, as in main.
        RecordingManager *store = library->manager.get();
        AudioManager *recorder = audio.get();
        // Qt calls slots in the order they were connected, and a direct one runs inside the emit.
        // Connected here, before a window exists, this handler has stored the recording by the
        // time the window's own handlers run in that thread. The captured pointers hold because
        // audio is released before library.
        QObject::connect(
            recorder, &AudioManager::recordingFinished, recorder,
            [store, recorder](const QString &filePath, int durationSeconds) {
                // A result above 0 counts as stored. The recorder is told so only then; after a
                // failed insert recordingStored is not called.
                if (store->addRecording(u"Recording - provisional"_s, filePath, durationSeconds, true) > 0)
                    recorder->recordingStored(filePath);
            },
            Qt::DirectConnection);

    }

    // main's context properties and registered types, for windows created in `context` later.
    void publish(QQmlContext *context)
    {
        using namespace Qt::StringLiterals;
        // Context properties do not take ownership of the objects. The context must belong to an
        // engine, which is dereferenced below for the screen helpers.
        context->setContextProperty(u"appVersion"_s, kVersion);
        context->setContextProperty(u"isDevBuild"_s, false);
        context->setContextProperty(u"appSettings"_s, AppSettings::instance());
        context->setContextProperty(u"audioManager"_s, audio.get());
        context->setContextProperty(u"diagnosticsManager"_s, diagnostics.get());
        context->setContextProperty(u"crashUploadAvailable"_s, true);
        context->setContextProperty(u"diarizationManager"_s, diarization.get());
        context->setContextProperty(u"recordingManager"_s, library->manager.get());
        context->setContextProperty(u"recordingModel"_s, model.get());
        context->setContextProperty(u"recordingProxyModel"_s, proxy.get());
        context->setContextProperty(u"transcriptionManager"_s, transcription.get());
        context->setContextProperty(u"summaryManager"_s, summaries.get());
        context->setContextProperty(u"processingQueueManager"_s, queue.get());
        context->setContextProperty(u"recordsDir"_s, library->folder(QStringLiteral("Records")));
        context->setContextProperty(u"analyticsManager"_s, analytics.get());
        context->setContextProperty(u"notificationManager"_s, notifications.get());
        // Set to null rather than left out: QML can test a null property, but reading a name that
        // does not exist is a ReferenceError.
        context->setContextProperty(u"updateChecker"_s, nullptr);
        context->setContextProperty(u"modelSetupManager"_s, modelSetup.get());
        context->setContextProperty(u"textExporter"_s, exporter.get());
        context->setContextProperty(u"chatEngine"_s, chat.get());
        context->setContextProperty(u"macAudioSetupManager"_s, nullptr);
        publishScreenHelpers(*context->engine());
        // Type registration holds for the whole process and not per engine, so a second publish()
        // for another window skips it.
        static bool registered = false;
        if (!registered) {
            registered = true;
            qmlRegisterType<AppSettings>("Lortex", 1, 0, "AppSettings");
            qmlRegisterType<ApplicationInfoModel>("Lortex", 1, 0, "AppInfoModel");
            qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");
            qmlRegisterType<RecordingProxyModel>("Lortex", 1, 0, "RecordingProxyModel");
        }
    }

    // Spelled out because the order differs from that of the members: diagnostics is declared last
    // and would otherwise go first, but is released here after audio. Users go before what they
    // use: chat and queue first, then the managers the queue works with, then modelSetup, and the
    // library at the end. If start() was never called the pointers are null and the resets do
    // nothing.
    ~MainServices()
    {
        chat.reset();
        queue.reset();
        diarization.reset();
        summaries.reset();
        transcription.reset();
        notifications.reset();
        modelSetup.reset();
        exporter.reset();
        proxy.reset();
        model.reset();
        analytics.reset();
        audio.reset();
        diagnostics.reset();
        library.reset();
    }
};

