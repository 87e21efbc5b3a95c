// The review screen's transcript column, on the real screen over real services: a library in a
// temporary folder, the processing queue, model setup (offline) with the generated speaker models
// installed, the real speaker identification, chat engine and exporter; recordings play real FLAC
// files through Qt Multimedia on the test environment's sound server. The cases are cases/tst_*.qml.
#include "AppSettings.h"
#include "AudioFinalizer.h"
#include "ChatEngine.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "DialogueFixtures.h"
#include "LibraryPaths.h"
#include "LoopbackHttpServer.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "MarkdownDisplay.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "ScreenHelpers.h"
#include "SoundServerFixtures.h"
#include "SoundSettingsLauncher.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "TranscriptionTypes.h"
#include "WhisperFixtures.h"
#include "export/TextExporter.h"

// The screen's file-URL helper comes with the review screen itself; until both are in the tree
// the cases skip (see init() of the QML cases). CMake defines MORVID_HAS_LOCAL_FILE_URLS.
#ifdef MORVID_HAS_LOCAL_FILE_URLS
#include "LocalFileUrls.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

// What the cases need beyond the services: audio files, direct statements on the library, and
// pictures of the screen for looking at.
class ReviewTestHelper : public QObject
{
    Q_OBJECT

public:
    ReviewTestHelper(TestLibrary *library, const QString &dir, QObject *parent)
        : QObject(parent)
        , m_library(library)
        , m_dir(dir)
    {
    }

    // A FLAC copy of the two-voice dialogue (about 36 s) under `fileName` in the library's
    // records folder; its path, or empty when it could not be made.
    Q_INVOKABLE QString dialogueFlac(const QString &fileName)
    {
        const QString wav = m_dir + u"/dialogue.wav"_s;
        if (!QFile::exists(wav) && !dialogue::writeDialogue(wav, dialogue::twoVoices(), &m_turns))
            return {};
        const QString folder = m_library->folder(u"Records"_s);
        QDir().mkpath(folder);
        const QString path = folder + u'/' + fileName;
        if (!QFile::exists(path) && !dialogue::runTool(u"sox"_s, {wav, path}))
            return {};
        return path;
    }

    // The dialogue's turns as {start, end, low} in seconds, in order (after dialogueFlac).
    Q_INVOKABLE QVariantList dialogueTurns() const
    {
        QVariantList out;
        for (const dialogue::Turn &t : m_turns)
            out << QVariantMap{{u"start"_s, t.start}, {u"end"_s, t.end}, {u"low"_s, t.low}};
        return out;
    }

    // Spoken English sentences (espeak-ng) of at least `seconds` as a WAV file in the records
    // folder; its path, or empty on failure.
    Q_INVOKABLE QString speechWav(const QString &fileName, double seconds)
    {
        const QString folder = m_library->folder(u"Records"_s);
        QDir().mkpath(folder);
        const QString path = folder + u'/' + fileName;
        if (QFile::exists(path))
            return path;
        const std::vector<float> samples = whisperfixtures::speech(m_dir, 0.6, seconds);
        return !samples.empty() && whisperfixtures::writeWav(path, samples) ? path : QString();
    }

    // A silent computer-audio track beside `audioPath`, as a microphone-only recording leaves it.
    Q_INVOKABLE bool silentSystemTrack(const QString &audioPath, double seconds)
    {
        const QString path = AudioFinalizer::systemTrackPath(audioPath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return dialogue::runTool(u"sox"_s, {u"-n"_s, u"-r"_s, u"48000"_s, u"-c"_s, u"1"_s, path, u"trim"_s, u"0"_s,
                                            QString::number(seconds)});
    }

    Q_INVOKABLE bool exec(const QString &sql) { return m_library->exec(sql); }
    Q_INVOKABLE QVariant value(const QString &sql) { return m_library->value(sql); }

    Q_INVOKABLE void setFailureReason(int recordingId, const QString &reason)
    {
        m_library->manager->setFailureReason(recordingId, reason);
    }

    // The model stored as having made a recording's result ("transcription", "summary").
    Q_INVOKABLE bool setResultModel(int recordingId, const QString &kind, const QString &modelId)
    {
        return m_library->manager->setResultModel(recordingId, kind, modelId);
    }

    // The stored edit of a recording's transcript; "<null>" when none is stored.
    // What the application announces when its event loop ends (a quit from the tray, the Quit
    // key or a second start), without ending this test's loop.
    Q_INVOKABLE void announceQuit()
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    }

    Q_INVOKABLE QString storedEdit(int recordingId)
    {
        const QVariant v = m_library->value(u"SELECT edited_transcription FROM recordings WHERE id = %1"_s.arg(recordingId));
        return v.isNull() ? u"<null>"_s : v.toString();
    }

    // The vendor API's model list, answered by a loopback server, names the model `localId`
    // `name`; model setup reads it at its next refresh. An empty id unsets the API's address
    // again, so that nothing else in the run reaches the server.
    Q_INVOKABLE void serveModelName(const QString &localId, const QString &name)
    {
        if (localId.isEmpty()) {
            qunsetenv("MORVID_API_BASE_URL");
            return;
        }
        if (!m_api) {
            m_api = std::make_unique<LoopbackHttpServer>();
            m_api->listen();
        }
        LoopbackHttpServer::Route route;
        route.contentType = "application/json";
        const QJsonObject models{{ModelSetupManager::serverIdForLocalId(localId), QJsonObject{{u"name"_s, name}}}};
        route.body = QJsonDocument(QJsonObject{{u"models"_s, models}}).toJson(QJsonDocument::Compact);
        m_api->setRoute(u"/v2/app/config"_s, route);
        qputenv("MORVID_API_BASE_URL", m_api->url(QString()).toString().toUtf8());
    }

    // The folder for pictures of the screen: build/screenshots/.
    Q_INVOKABLE QString shotsDir() const
    {
        const QString folder = QStringLiteral(MORVID_BINARY_DIR "/screenshots");
        return QDir().mkpath(folder) ? folder : QString();
    }

private:
    TestLibrary *m_library;
    QString m_dir;
    QList<dialogue::Turn> m_turns;
    std::unique_ptr<LoopbackHttpServer> m_api;
};

class ReviewTranscriptSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s}, QStringList{});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        registerScreenTypes();
        m_library = std::make_unique<TestLibrary>();
        LibraryPaths::setLibraryRoot(m_library->folder(QString()));
        RecordingManager *library = m_library->manager.get();

        // Model setup offline, with the generated speech and speaker models where it installs
        // them.
        registerTranscriptionMetaTypes();
        // One decoding thread: the screens' tests are not about the engine's threads, and on a
        // busy machine ggml's threads spend the generated model's tiny steps waiting for each other.
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecodingOneThread);
        m_setup = std::make_unique<ModelSetupManager>();
        m_setup->setOnline(false);
        m_setup->checkStatus();
        const QString whisper = whisperfixtures::tinyModel(helper->makeFolder(u"models"_s));
        const QString whisperTarget = m_setup->resolvedPathForVariant(u"whisper_model"_s);
        QDir().mkpath(QFileInfo(whisperTarget).absolutePath());
        QFile::copy(whisper, whisperTarget);
        for (const auto &[from, to] : {std::pair{dialogue::segmentationModel(), ModelCatalogue::segmentationPath()},
                                       std::pair{dialogue::embeddingModel(), ModelCatalogue::camPlusPlusPath()}}) {
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::remove(to);
            QFile::copy(from, to);
        }
        m_setup->checkStatus();

        AppSettings *settings = AppSettings::instance();
        settings->setAutoTranscribe(false);
        settings->setAutoSummarize(false);
        settings->setComputeDevice(u"cpu"_s);
        m_transcription = std::make_unique<TranscriptionManager>();
        m_transcription->setComputeDevice(u"cpu"_s);
        m_transcription->setLanguage(u"en"_s);
        m_transcription->setMaxThreads(1);
        m_transcription->setModelPath(m_setup->whisperModelPath());
        m_summaries = std::make_unique<SummaryManager>();
        m_diarization = std::make_unique<DiarizationManager>();
        m_diarization->setRecordingManager(library);
        m_diarization->setModelSetupManager(m_setup.get());
        m_queue = std::make_unique<ProcessingQueueManager>(library, m_transcription.get(), m_summaries.get());
        m_queue->setDiarizationManager(m_diarization.get());
        m_queue->setModelSetupManager(m_setup.get());
        m_queue->setFallbackLanguage(u"en"_s);
        m_chat = std::make_unique<ChatEngine>(m_setup->llamaModelPath());
        m_chat->setRecordingManager(library);
        m_exporter = std::make_unique<TextExporter>();
        m_diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession{}, u"1.0.0"_s, u"direct"_s);

        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appSettings"_s, settings);
        context->setContextProperty(u"recordingManager"_s, library);
        context->setContextProperty(u"modelSetupManager"_s, m_setup.get());
        context->setContextProperty(u"transcriptionManager"_s, m_transcription.get());
        context->setContextProperty(u"summaryManager"_s, m_summaries.get());
        context->setContextProperty(u"diarizationManager"_s, m_diarization.get());
        context->setContextProperty(u"processingQueueManager"_s, m_queue.get());
        context->setContextProperty(u"chatEngine"_s, m_chat.get());
        context->setContextProperty(u"textExporter"_s, m_exporter.get());
        context->setContextProperty(u"diagnosticsManager"_s, m_diagnostics.get());
#ifdef MORVID_HAS_LOCAL_FILE_URLS
        context->setContextProperty(u"localFiles"_s, new LocalFileUrls(engine));
#endif
        context->setContextProperty(u"markdownDisplay"_s, new MarkdownDisplay(engine));
        context->setContextProperty(u"soundSettings"_s, new SoundSettingsLauncher(engine));
        context->setContextProperty(u"reviewTest"_s,
                                    new ReviewTestHelper(m_library.get(), helper->makeFolder(u"fixtures"_s), engine));
    }

    void cleanupTestCase()
    {
        m_chat.reset();
        m_queue.reset();
        m_diarization.reset();
        m_summaries.reset();
        m_transcription.reset();
        m_diagnostics.reset();
        m_exporter.reset();
        m_setup.reset();
        m_library.reset();
        m_steady.reset();
    }

private:
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
    std::unique_ptr<TestLibrary> m_library;
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<ChatEngine> m_chat;
    std::unique_ptr<TextExporter> m_exporter;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_reviewtranscript, ReviewTranscriptSetup)

#include "tst_reviewtranscript.moc"
