// The setup overlay and the onboarding tour against the real services: model setup downloads
// from a loopback HTTP server, usage events are posted to the same server and read back from
// what it received, and the settings live in the test's private store. The cases are screens/.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "DialogueFixtures.h"
#include "GgufGenerator.h"
#include "LocalFileUrls.h"
#include "LocalModelFiles.h"
#include "LoopbackHttpServer.h"
#include "MediaResourceCopies.h"
#include "ModelSetupManager.h"
#include "QuickTestSupport.h"
#include "ScreenHelpers.h"
#include "WhisperModelGenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQuickTest>

#include <malloc.h>

#include <algorithm>
#include <utility>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

namespace {

const QString kEventsPath = u"/v2/analytics/events"_s;

QByteArray magicFor(const QString &installPath)
{
    if (installPath.endsWith(u".gguf"))
        return "GGUF";
    if (installPath.endsWith(u".bin"))
        return "lmgg";
    if (installPath.endsWith(u".onnx"))
        return QByteArray("\x08\x08", 2);
    return {};
}

} // namespace

// What the QML cases ask of the services' surroundings: a fresh model setup and usage statistics
// for each case, the routes the loopback server answers, model files on disk, the events sent.
class OnboardingFixture : public QObject
{
    Q_OBJECT

public:
    explicit OnboardingFixture(QQmlEngine *engine)
        : QObject(engine)
        , m_engine(engine)
    {
        m_server.listen();
        const QByteArray base = m_server.url(QString()).toString().toUtf8();
        qputenv("MORVID_API_BASE_URL", base);
        qputenv("MORVID_MODEL_HUB_URL", base);
        qputenv("MORVID_ANALYTICS_ENDPOINT", m_server.url(kEventsPath).toString().toUtf8());
        LoopbackHttpServer::Route accepted;
        accepted.status = 202;
        accepted.contentType = "application/json";
        accepted.body = R"({"stored":1,"skipped":0})";
        m_server.setRoute(kEventsPath, accepted);
        LoopbackHttpServer::Route noConfig;
        noConfig.status = 404;
        m_server.setRoute(u"/v2/app/config"_s, noConfig);
        m_settings = new AppSettings(this);
        engine->rootContext()->setContextProperty(u"appSettings"_s, m_settings);
        engine->rootContext()->setContextProperty(u"mediaResourceCopies"_s, new platform::MediaResourceCopies(this));
        engine->rootContext()->setContextProperty(u"localFiles"_s, new LocalFileUrls(this));
        reset(QStringList());
    }

    // A new model setup with no model on disk but the given ids, and a new usage statistics
    // object with nothing sent yet. `recommended` stands in for the hardware profile.
    Q_INVOKABLE void reset(const QStringList &installed, const QString &recommended = u"whisper_model"_s)
    {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(appData + u"/models"_s).removeRecursively();
        QDir().mkpath(appData + u"/models/diarization"_s);
        QSettings store;
        store.remove(u"models"_s);
        store.sync();
        // What the last case recorded reaches the server before it is forgotten, so that no late
        // batch lands among the next case's events; then the old object records nothing more.
        if (m_analytics) {
            QElapsedTimer clock;
            clock.start();
            while ((!m_analytics->queuedEvents().isEmpty() || m_analytics->isSending()) && clock.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_analytics->setEnabled(false);
        }
        m_server.clearRequests();

        // The new objects are published before the old ones go, so that no binding of a screen
        // still alive sees a null service.
        ModelSetupManager *previousSetup = std::exchange(m_setup, new ModelSetupManager(this));
        AnalyticsManager *previousAnalytics = m_analytics;
        ModelSetupManager::Timings timings;
        timings.retryDelayScale = 0.001;
        timings.minimumUnverifiedShare = 0; // small stand-ins for models of hundreds of MB
        m_setup->setTimings(timings);
        m_setup->setWhisperRecommendation([recommended] { return recommended; });
        m_setup->setOnline(false); // nothing starts on its own: the screens start it
        m_setup->checkStatus();    // builds the catalogue
        for (const ModelItem &item : m_setup->catalogue()) {
            if (installed.contains(item.id))
                writeModel(item.filePath, 1024);
            serve(item.id, 64 * 1024, 0);
        }
        m_setup->checkStatus();
        m_analytics = new AnalyticsManager(u"1.0.0"_s, u"test-device"_s, u"morvid"_s, this);
        AnalyticsManager::Timings sending;
        sending.sendDelayMs = 0;
        m_analytics->setTimings(sending);
        QQmlContext *context = m_engine->rootContext();
        context->setContextProperty(u"modelSetupManager"_s, m_setup);
        context->setContextProperty(u"localModelFiles"_s, new LocalModelFiles(m_setup));
        context->setContextProperty(u"analyticsManager"_s, m_analytics);
        if (previousSetup) {
            previousSetup->cancelDownloads();
            previousSetup->deleteLater();
        }
        if (previousAnalytics)
            previousAnalytics->deleteLater();
        m_settings->setOnboardingCompleted(false);
        m_settings->setAppLanguage(u"system"_s);
    }

    // The hub answers the entry's download with `bytes` bytes that start like its kind of model,
    // at most `bytesPerSecond` (0: at once).
    Q_INVOKABLE void serve(const QString &id, qint64 bytes, qint64 bytesPerSecond)
    {
        const int index = m_setup->indexOf(id);
        if (index < 0)
            return;
        LoopbackHttpServer::Route route;
        route.patternSize = bytes;
        route.patternHead = magicFor(m_setup->catalogue().at(index).filePath);
        route.bytesPerSecond = bytesPerSecond;
        m_server.setRoute(QUrl(m_setup->catalogue().at(index).url).path(), route);
    }

    // Waits between download attempts, scaled (1000: they wait until hurryRetries()).
    Q_INVOKABLE void setRetryDelayScale(double scale)
    {
        ModelSetupManager::Timings timings;
        timings.retryDelayScale = scale;
        timings.minimumUnverifiedShare = 0;
        m_setup->setTimings(timings);
    }

    // The waiting attempt starts now, and the ones after it without waits.
    Q_INVOKABLE void hurryRetries()
    {
        setRetryDelayScale(0);
        if (QTimer *timer = m_setup->findChild<QTimer *>(u"itemRetryTimer"_s); timer && timer->isActive())
            timer->start(0);
    }

    // A failed download waits for its next attempt.
    Q_INVOKABLE bool retryWaiting() const
    {
        const QTimer *timer = m_setup->findChild<QTimer *>(u"itemRetryTimer"_s);
        return timer && timer->isActive();
    }

    // The hub answers the entry's download with an HTTP status.
    Q_INVOKABLE void refuse(const QString &id, int status)
    {
        const int index = m_setup->indexOf(id);
        LoopbackHttpServer::Route route;
        route.status = status;
        m_server.setRoute(QUrl(m_setup->catalogue().at(index).url).path(), route);
    }

    // A file the user fetched earlier: in a folder with a space in its name inside the Downloads
    // folder (where the file dialog opens), starting with `head`. Its path.
    Q_INVOKABLE QString modelFile(const QString &name, const QString &head)
    {
        const QString path = modelFolder() + u"/"_s + name;
        QDir().mkpath(modelFolder());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(head.toLatin1() + QByteArray(4096, '\x01'));
        return path;
    }

    // A whole whisper.cpp model (small dimensions) in the same folder. Its path.
    Q_INVOKABLE QString whisperModel(const QString &name)
    {
        QDir().mkpath(modelFolder());
        WhisperModelShape shape = WhisperModelShape::tiny();
        shape.audioState = shape.textState = 64;
        const QString path = modelFolder() + u"/"_s + name;
        QString error;
        if (!WhisperModelGenerator::write(path, shape, &error))
            qWarning("%s", qPrintable(error));
        return path;
    }

    // A whole GGUF language model in the same folder. Its path.
    Q_INVOKABLE QString languageModel(const QString &name)
    {
        QDir().mkpath(modelFolder());
        const QString path = modelFolder() + u"/"_s + name;
        ggufgen::Vocabulary vocabulary;
        std::string error;
        if (!vocabulary.load(MORVID_QWEN3_TOKENIZER_DIR, &error)
            || !ggufgen::writeModel(vocabulary, ggufgen::ModelShape(), path.toStdString(), &error))
            qWarning("%s", error.c_str());
        return path;
    }

    // A whole speaker segmentation model, or a speaker-voices model (the ones the speaker engine
    // tests run), in the same folder. Its path.
    Q_INVOKABLE QString speakerModel(const QString &name) { return copyToModelFolder(dialogue::segmentationModel(), name); }
    Q_INVOKABLE QString voicesModel(const QString &name) { return copyToModelFolder(dialogue::embeddingModel(), name); }
    // Takes a file away again, so that the folder lists for later cases what it did before.
    Q_INVOKABLE bool removeFile(const QString &path) { return QFile::remove(path); }

    // Both speaker models in "Models" of a new folder `name` in the Downloads folder, as the
    // only entry there. The folder's path.
    Q_INVOKABLE QString bothSpeakerModelsIn(const QString &name)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + u"/"_s + name;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + u"/Models"_s);
        QFile::copy(dialogue::segmentationModel(), folder + u"/Models/segmentation.onnx"_s);
        QFile::copy(dialogue::embeddingModel(), folder + u"/Models/embedding.onnx"_s);
        return folder;
    }

    // The speaker-voices model in the segmentation model's place, then model setup looks at its
    // files again, as at a start.
    Q_INVOKABLE void installWrongSpeakerModel()
    {
        const QString path = installPath(u"diar_segmentation"_s);
        QFile::remove(path);
        if (!QFile::copy(dialogue::embeddingModel(), path))
            qWarning("no speaker model at %s", qPrintable(dialogue::embeddingModel()));
        m_setup->checkStatus();
    }

    // The first half of a file, as a copy that stopped halfway leaves it, under another name in
    // the same folder. Its path.
    Q_INVOKABLE QString halfOf(const QString &path, const QString &name)
    {
        QFile whole(path);
        const QString half = modelFolder() + u"/"_s + name;
        QFile out(half);
        if (whole.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(whole.read(whole.size() / 2));
        return half;
    }

    Q_INVOKABLE QString modelFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + u"/My Models"_s;
    }

    // True once every usage event recorded so far has reached the server.
    Q_INVOKABLE bool eventsDelivered() const { return m_analytics->queuedEvents().isEmpty() && !m_analytics->isSending(); }

    // The events the server received, in order: {name, properties}.
    Q_INVOKABLE QVariantList events() const
    {
        QVariantList list;
        for (const LoopbackHttpServer::Request &request : m_server.requests(kEventsPath)) {
            const QJsonArray batch = QJsonDocument::fromJson(request.body).array();
            for (const QJsonValue &value : batch) {
                const QJsonObject event = value.toObject();
                list.append(QVariantMap{{u"name"_s, event.value(u"name").toString()},
                                        {u"properties"_s, event.value(u"properties").toObject().toVariantMap()}});
            }
        }
        return list;
    }

    Q_INVOKABLE void clearEvents() { m_server.clearRequests(); }

    // Requests the hub received for an entry's file.
    Q_INVOKABLE int downloadRequests(const QString &id) const
    {
        const int index = m_setup->indexOf(id);
        return index < 0 ? 0 : int(m_server.requests(QUrl(m_setup->catalogue().at(index).url).path()).size());
    }

    Q_INVOKABLE QString installPath(const QString &id) const
    {
        const int index = m_setup->indexOf(id);
        return index < 0 ? QString() : m_setup->catalogue().at(index).filePath;
    }

    // The path model setup uses for the speech model now (a chosen local file wins).
    Q_INVOKABLE QString whisperModelPath() const { return m_setup->whisperModelPath(); }
    Q_INVOKABLE QString llamaModelPath() const { return m_setup->llamaModelPath(); }

    // Where screenshots go (build/screenshots), created on demand.
    Q_INVOKABLE QString screenshotDir() const
    {
        const QString dir = QStringLiteral(MORVID_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // Objects a case wants to see destroyed, not only taken out of the scene (a Loader's item
    // is deleted later): watched here, and counted while they still exist.
    Q_INVOKABLE void watch(QObject *object) { m_watched.append(object); }
    Q_INVOKABLE int watchedAlive() const
    {
        return int(std::count_if(m_watched.cbegin(), m_watched.cend(), [](const QPointer<QObject> &o) { return !o.isNull(); }));
    }
    Q_INVOKABLE void clearWatched() { m_watched.clear(); }

    // Runs the event loop, and no script of the case's own, until `count` frames with a picture
    // have reached the sink, or `limitMs` has passed; whether they came. (A case's waits run
    // scripts, which may collect the script engine's garbage.)
    Q_INVOKABLE bool awaitFrames(QVideoSink *sink, int count, int limitMs)
    {
        int frames = 0;
        const auto connection = connect(sink, &QVideoSink::videoFrameChanged, this, [&frames](const QVideoFrame &frame) {
            if (frame.size().width() > 0)
                ++frames;
        });
        QElapsedTimer clock;
        clock.start();
        while (frames < count && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        disconnect(connection);
        return frames >= count;
    }

    // The same until every watched object is destroyed; whether they all were.
    Q_INVOKABLE bool awaitWatchedGone(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (watchedAlive() > 0 && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return watchedAlive() == 0;
    }

    // The C library's heap in use, in MB.
    Q_INVOKABLE double heapInUseMb() const
    {
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / 1048576.0;
    }

    // Whether two files (a path or a "qrc:"/file URL each) hold the same bytes.
    Q_INVOKABLE bool sameBytes(const QUrl &a, const QUrl &b) const
    {
        const auto bytes = [](const QUrl &url) {
            QFile file(url.scheme() == u"qrc" ? u":"_s + url.path() : url.toLocalFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray first = bytes(a);
        return !first.isEmpty() && first == bytes(b);
    }

private:
    QString copyToModelFolder(const QString &source, const QString &name)
    {
        QDir().mkpath(modelFolder());
        const QString path = modelFolder() + u"/"_s + name;
        QFile::remove(path);
        if (!QFile::copy(source, path))
            qWarning("no speaker model at %s", qPrintable(source));
        return path;
    }

    static void writeModel(const QString &path, qint64 size)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(magicFor(path) + LoopbackHttpServer::patternBytes(4, size - 4));
    }

    QQmlEngine *m_engine;
    LoopbackHttpServer m_server;
    AppSettings *m_settings = nullptr;
    ModelSetupManager *m_setup = nullptr;
    AnalyticsManager *m_analytics = nullptr;
    QList<QPointer<QObject>> m_watched;
};

class OnboardingSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepareQuickTestEngine(engine);
        registerScreenTypes();
        engine->rootContext()->setContextProperty(u"fixture"_s, new OnboardingFixture(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_onboardingscreens, OnboardingSetup)

#include "tst_onboardingscreens.moc"
