// The summary and chat panel in the real review screen on the real services: a chat engine
// answering from generated GGUF models, a temporary SQLCipher library, the exporter, the summary
// presets, the processing queue and the rest of what the screen reads. Links that the panel opens
// reach URL handlers installed for every scheme, and copies land on the X server's real
// clipboard. The cases are tst_*.qml.
#include "GeneratedModels.h"
#include "LlamaContext.h"
#include "LogWatcher.h"
#include "LoopbackHttpServer.h"
#include "MainScreenServices.h"
#include "QuickTestSupport.h"
#include "ScreenHelpers.h"
#include "WhisperFixtures.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include "MorvidTestPaths.h"

#include <sched.h>

using namespace Qt::StringLiterals;

namespace {

// The QML engine's warnings from watchWarnings() on, over the test framework's own handler
// (installed when a test file starts), which still sees every message.
QStringList &watchedWarnings()
{
    static QStringList warnings;
    return warnings;
}
QtMessageHandler frameworkHandler = nullptr;
void watchWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        watchedWarnings() << message;
    if (frameworkHandler)
        frameworkHandler(type, context, message);
}

} // namespace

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
    // The same answer over and over from a model with many wide layers: each token costs about
    // 20 ms on one thread (four times the small model), so that the answer's token limit lies well
    // beyond the slow steps of a test that reads the answer while it streams, even when the engine
    // has a processor to itself and the screen has to share one.
    Q_INVOKABLE QString slowLoopingModel(const QString &name, const QString &answer)
    {
        ggufgen::ModelShape shape;
        shape.contextLength = 8192;
        shape.nLayer = 16;
        shape.nFf = 16384;
        return models->answering(name, answer, true, shape);
    }
    Q_INVOKABLE QString modelError() const { return models->error(); }
    Q_INVOKABLE void useModel(const QString &path) { chat->setModelPath(path); }
    Q_INVOKABLE bool chatHoldsModel() const { return chat->holdsModel(); }
    // Lines of the program's log holding `needle`, written since this test file began.
    Q_INVOKABLE int logCount(const QString &needle) const { return m_log.count(needle); }

    // `path` becomes the installed summary model (model setup's chosen language model), as a
    // finished download leaves it; an empty path removes it.
    Q_INVOKABLE bool installSummaryModel(const QString &path)
    {
        ModelSetupManager *setup = services->modelSetup.get();
        const QString target = setup->resolvedPathForVariant(setup->selectedLlamaId());
        if (target.isEmpty())
            return false;
        QFile::remove(target);
        const bool ok = path.isEmpty() || (QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(path, target));
        setup->checkStatus();
        services->summaries->setModelPath(path.isEmpty() ? QString() : target);
        return ok;
    }
    Q_INVOKABLE void startQueue() { services->queue->startProcessing(); }

    // The generated speech model where model setup installs it; the queue starts, as main starts
    // it when a model arrives.
    Q_INVOKABLE bool installSpeechModel()
    {
        ModelSetupManager *setup = services->modelSetup.get();
        const QString model = whisperfixtures::tinyModel(scratch());
        const QString target = setup->resolvedPathForVariant(u"whisper_model"_s);
        if (model.isEmpty() || target.isEmpty())
            return false;
        QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(model, target))
            return false;
        setup->checkStatus();
        services->transcription->setModelPath(setup->whisperModelPath());
        services->queue->startProcessing();
        return setup->transcriptionModelReady();
    }

    // A recording of generated speech (`seconds` long) queued for the real pipeline.
    Q_INVOKABLE int addSpeechQueued(const QString &title, double seconds)
    {
        static int files = 0;
        const QString path = library->folder(u"Records/speech%1.wav"_s.arg(++files));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!whisperfixtures::writeWav(path, whisperfixtures::speech(scratch(), 0.5, seconds)))
            return -1;
        auto *m = library->manager.get();
        const int id = m->addRecording(title, path, int(seconds), false);
        return id > 0 && m->markForProcessing(id) ? id : -1;
    }

    // `withAudio`: the recording's file exists (a queue pass needs it; its content is not read
    // for a summary).
    Q_INVOKABLE int addRecording(const QString &title, const QString &transcript, const QString &summary = QString(),
                                 int folderId = 0, bool withAudio = false)
    {
        static int files = 0;
        auto *m = library->manager.get();
        QString path = u"/r/%1.flac"_s.arg(++files);
        if (withAudio) {
            path = library->folder(u"Records/chat%1.flac"_s.arg(files));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(64, '\0')) != 64)
                return -1;
        }
        const int id = m->addRecording(title, path, 60, false, QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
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

    // A loopback server that answers nothing useful and counts what it is asked: text that
    // names it must never make the screen fetch anything.
    Q_INVOKABLE QString serverUrl(const QString &path)
    {
        if (!m_server) {
            m_server = std::make_unique<LoopbackHttpServer>();
            m_server->listen();
        }
        return m_server->url(path).toString();
    }
    Q_INVOKABLE int serverRequests(const QString &path) const
    {
        return m_server ? int(m_server->requests(path).size()) : 0;
    }

    // Warnings are kept from here to endWarningWatch(), which returns those that contain `needle`.
    Q_INVOKABLE void watchWarnings()
    {
        watchedWarnings().clear();
        frameworkHandler = qInstallMessageHandler(watchWarning);
    }
    Q_INVOKABLE QStringList endWarningWatch(const QString &needle)
    {
        qInstallMessageHandler(frameworkHandler);
        return watchedWarnings().filter(needle);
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

    QString scratch() const
    {
        const QString path = library->folder(u"scratch"_s);
        QDir().mkpath(path);
        return path;
    }

    TestLibrary *library = nullptr;
    MainServices *services = nullptr;
    GeneratedModels *models = nullptr;
    ChatEngine *chat = nullptr;

public slots:
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private:
    LogWatcher m_log;
    QStringList m_opened;
    QStringList m_schemes;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

class ReviewChatSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The chat engine takes three quarters of the processors for its threads. Beside other
        // tests those threads spend the generated model's tiny steps spinning for each other, a
        // token then takes seconds and the streaming cases run out of time; two processors keep
        // the engine to one thread, as on the machines that run the suite. Which two depends on
        // the process id, so that tests doing the same do not all crowd onto the first two.
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 2) {
            // The first of the two, counted among the allowed processors.
            const int first = int(QCoreApplication::applicationPid() % (CPU_COUNT(&allowed) - 1));
            cpu_set_t two;
            CPU_ZERO(&two);
            for (int cpu = 0, index = 0; cpu < CPU_SETSIZE && index <= first + 1; ++cpu) {
                if (!CPU_ISSET(cpu, &allowed))
                    continue;
                if (index >= first)
                    CPU_SET(cpu, &two);
                ++index;
            }
            if (sched_setaffinity(0, sizeof two, &two) != 0)
                qWarning("could not keep the test to two processors");
        }
        prepareQuickTestApplication();
        QCoreApplication::setOrganizationName(u"Morvid Tests"_s);
        QCoreApplication::setApplicationName(u"tst_reviewchat"_s);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepareQuickTestEngine(engine);
        registerScreenTypes();
        // One library and one set of services for the process: every test file's engine shares them.
        if (!m_services) {
            installLlamaLogHandlers();
            llamaBackendInit();
            m_services = std::make_unique<MainServices>();
            m_services->start(QString());
            AppSettings::instance()->setAutoSummarize(false);
            // The chat reads and keeps its conversations in the library, as main wires it.
            m_services->chat->setRecordingManager(m_services->library->manager.get());
        }
        m_fixture = new ChatFixture(engine);
        m_fixture->library = m_services->library.get();
        m_fixture->services = m_services.get();
        m_fixture->chat = m_services->chat.get();
        m_fixture->models = &m_models;
        m_fixture->setUp();
        m_services->publish(engine->rootContext());
        engine->rootContext()->setContextProperty(u"chatTest"_s, m_fixture);
    }

    void cleanupTestCase() { m_services.reset(); }

private:
    ChatFixture *m_fixture = nullptr;
    GeneratedModels m_models;
    std::unique_ptr<MainServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_reviewchat, ReviewChatSetup)

#include "tst_reviewchat.moc"
