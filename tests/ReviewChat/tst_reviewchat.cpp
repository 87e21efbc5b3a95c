// The summary and chat panel in the real review screen on the real services: a chat engine
// answering from generated GGUF models, a temporary SQLCipher library, the exporter, the summary
// presets, the processing queue and the rest of what the screen reads. Links that the panel opens
// reach URL handlers installed for every scheme, and copies land on the X server's real
// clipboard. The cases are tst_*.qml.
#include "AppSettings.h"
#include "ChatEngine.h"
#include "CrashReporter.h"
#include "DiagnosticsManager.h"
#include "DiarizationManager.h"
#include "GeneratedModels.h"
#include "LibraryPaths.h"
#include "LocalFileUrls.h"
#include "ModelSetupManager.h"
#include "LlamaContext.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "export/TextExporter.h"
#include "TranscriptionManager.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

using namespace Qt::StringLiterals;

// What the tests drive beyond the published services: models, fixtures, the clipboard and the
// record of opened links.
class ChatFixture : public QObject
{
    Q_OBJECT

public:
    explicit ChatFixture(QObject *parent = nullptr) : QObject(parent) {}
    ~ChatFixture() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // A model whose greedy answer is `answer` (again and again with `loops`).
    Q_INVOKABLE QString answeringModel(const QString &name, const QString &answer, bool loops = false)
    {
        ggufgen::ModelShape shape;
        shape.contextLength = 8192;
        return models->answering(name, answer, loops, shape);
    }
    Q_INVOKABLE QString modelError() const { return models->error(); }
    Q_INVOKABLE void useModel(const QString &path) { chat->setModelPath(path); }

    Q_INVOKABLE int addRecording(const QString &title, const QString &transcript, const QString &summary = QString(),
                                 int folderId = 0)
    {
        static int files = 0;
        auto *m = library->manager.get();
        const int id = m->addRecording(title, u"/r/%1.flac"_s.arg(++files), 60, false,
                                       QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
        if (!transcript.isEmpty()) {
            m->updateTranscription(id, transcript);
            m->addTimecode(id, 0.0, 5.0, transcript);
        }
        if (!summary.isEmpty()) m->updateSummary(id, summary);
        if (folderId > 0) m->setRecordingFolder(id, folderId);
        return id;
    }

    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE QStringList clipboardFormats() const
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data ? data->formats() : QStringList();
    }
    Q_INVOKABLE void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // Where pictures of the panel go for a person to look at (never compared).
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(MORVID_BINARY_DIR "/screenshots/reviewchat"));
        return QStringLiteral(MORVID_BINARY_DIR "/screenshots/reviewchat/") + name + u".png"_s;
    }

    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }
    Q_INVOKABLE void clearOpenedUrls() { m_opened.clear(); }

    Q_INVOKABLE void setUp()
    {
        m_schemes = QStringList{u"http"_s, u"https"_s, u"mailto"_s, u"file"_s, u"smb"_s, u"ftp"_s, u"qrc"_s,
                                  u"javascript"_s, u"ms-settings"_s, u"morvid"_s, u"data"_s};
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }

    TestLibrary *library = nullptr;
    GeneratedModels *models = nullptr;
    ChatEngine *chat = nullptr;

public slots:
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private:
    QStringList m_opened;
    QStringList m_schemes;
};

class ReviewChatSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        QCoreApplication::setOrganizationName(u"Morvid Tests"_s);
        QCoreApplication::setApplicationName(u"tst_reviewchat"_s);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepareQuickTestEngine(engine);
        if (!m_library)
            makeServices();
        m_fixture = new ChatFixture(engine);
        m_fixture->library = m_library.get();
        m_fixture->chat = m_chat.get();
        m_fixture->models = &m_models;
        m_fixture->setUp();
        RecordingManager *recordings = m_library->manager.get();
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appSettings"_s, AppSettings::instance());
        context->setContextProperty(u"recordingManager"_s, recordings);
        context->setContextProperty(u"processingQueueManager"_s, m_queue.get());
        context->setContextProperty(u"modelSetupManager"_s, m_setup.get());
        context->setContextProperty(u"transcriptionManager"_s, m_transcription.get());
        context->setContextProperty(u"diarizationManager"_s, m_diarization.get());
        context->setContextProperty(u"diagnosticsManager"_s, m_diagnostics.get());
        context->setContextProperty(u"chatEngine"_s, m_chat.get());
        context->setContextProperty(u"textExporter"_s, m_exporter.get());
        context->setContextProperty(u"summaryManager"_s, m_summaries.get());
        context->setContextProperty(u"localFiles"_s, new LocalFileUrls(engine));
        context->setContextProperty(u"chatTest"_s, m_fixture);
    }

    void cleanupTestCase()
    {
        m_queue.reset();
        m_chat.reset();
        m_diarization.reset();
        m_summaries.reset();
        m_transcription.reset();
        m_setup.reset();
        m_exporter.reset();
        m_diagnostics.reset();
    }

private:
    // The library and the services, once per process: every test file's engine shares them.
    void makeServices()
    {
        installLlamaLogHandlers();
        llamaBackendInit();
        m_library = std::make_unique<TestLibrary>();
        LibraryPaths::setLibraryRoot(m_library->folder(QString()));
        RecordingManager *recordings = m_library->manager.get();
        AppSettings *settings = AppSettings::instance();
        settings->setComputeDevice(u"cpu"_s);
        settings->setAutoSummarize(false);
        m_setup = std::make_unique<ModelSetupManager>();
        m_setup->setOnline(false);
        m_transcription = std::make_unique<TranscriptionManager>();
        m_summaries = std::make_unique<SummaryManager>();
        m_diarization = std::make_unique<DiarizationManager>();
        m_diarization->setRecordingManager(recordings);
        m_diarization->setModelSetupManager(m_setup.get());
        m_queue = std::make_unique<ProcessingQueueManager>(recordings, m_transcription.get(), m_summaries.get());
        m_queue->setDiarizationManager(m_diarization.get());
        m_queue->setModelSetupManager(m_setup.get());
        m_chat = std::make_unique<ChatEngine>(QString());
        m_chat->setRecordingManager(recordings);
        m_diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession(), u"1.1.8"_s, u"direct"_s);
        m_exporter = std::make_unique<TextExporter>();
    }

    ChatFixture *m_fixture = nullptr;
    GeneratedModels m_models;
    std::unique_ptr<TestLibrary> m_library;
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<ChatEngine> m_chat;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
    std::unique_ptr<TextExporter> m_exporter;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_reviewchat, ReviewChatSetup)

#include "tst_reviewchat.moc"
