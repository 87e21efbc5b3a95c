// The summary and chat panel on the real services: a chat engine answering from generated GGUF
// models, a temporary SQLCipher library, the exporter, the summary presets and the processing
// queue. Links that the panel opens reach URL handlers installed for every scheme, and copies land
// on the X server's real clipboard. The cases are tst_*.qml.
#include "ChatEngine.h"
#include "GeneratedModels.h"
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
        return models.answering(name, answer, loops, shape);
    }
    Q_INVOKABLE QString modelError() const { return models.error(); }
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

    std::unique_ptr<TestLibrary> library;
    GeneratedModels models;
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
    void applicationAvailable() { prepareQuickTestApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepareQuickTestEngine(engine);
        installLlamaLogHandlers();
        llamaBackendInit();
        m_fixture = new ChatFixture(engine);
        m_fixture->library = std::make_unique<TestLibrary>();
        RecordingManager *recordings = m_fixture->library->manager.get();
        auto *chat = new ChatEngine(QString(), engine);
        chat->setRecordingManager(recordings);
        m_fixture->chat = chat;
        m_fixture->setUp();
        m_summaries = std::make_unique<SummaryManager>();
        m_transcription = std::make_unique<TranscriptionManager>();
        m_queue = std::make_unique<ProcessingQueueManager>(recordings, m_transcription.get(), m_summaries.get());
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"recordingManager"_s, recordings);
        context->setContextProperty(u"chatEngine"_s, chat);
        context->setContextProperty(u"textExporter"_s, new TextExporter(engine));
        context->setContextProperty(u"summaryManager"_s, m_summaries.get());
        context->setContextProperty(u"processingQueueManager"_s, m_queue.get());
        context->setContextProperty(u"chatTest"_s, m_fixture);
    }

    void cleanupTestCase()
    {
        m_queue.reset();
        m_transcription.reset();
        m_summaries.reset();
    }

private:
    ChatFixture *m_fixture = nullptr;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<ProcessingQueueManager> m_queue;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_reviewchat, ReviewChatSetup)

#include "tst_reviewchat.moc"
