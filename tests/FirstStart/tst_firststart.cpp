// A first start of the program on an empty account: private HOME and XDG folders (the test
// runner's), no settings, no models and a new library, online, with the vendor API and the model
// hub on a loopback server. The services are the program's own (ServiceObjects) and the window
// is "qrc:/Qml/MainScreen.qml" on them, as main makes and publishes them. The server hands out a
// model list with checksums; each model's bytes go out only as far as the test lets them, so
// progress is seen without any timing. The language comes from MORVID_TEST_LANGUAGE (default
// "en"); the cases are in walk/.
#include "ApplicationIdentity.h"
#include "FileDrops.h"
#include "LoopbackHttpServer.h"
#include "QueuedUsageEvents.h"
#include "QuickTestSupport.h"
#include "WhisperFixtures.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "DatabaseManager.h"
#include "DiagnosticsManager.h"
#include "LibraryPaths.h"
#include "ModelCatalogue.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "QmlEngineSetup.h"
#include "ScreenHelpers.h"
#include "ServiceObjects.h"
#include "ServiceWiring.h"
#include "TestLibrary.h"
#include "Translations.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"1.1.8"_s;
const QString kHeldEvents = u"/held/analytics"_s;
const QString kNotices = u"/v2/notifications"_s;

// The catalogue's required entries by the server's names.
const QList<std::pair<QString, QString>> kServedModels = {
    {u"whisper"_s, u"whisper_model"_s},       {u"qwen-35-2b"_s, u"llama_model"_s},
    {u"diar_seg"_s, u"diar_segmentation"_s}, {u"diar_emb"_s, u"diar_embedding"_s},
    {u"diar_emb_call"_s, u"diar_embedding_call"_s},
};

// The row's language: MORVID_TEST_LANGUAGE, "en" without it.
QString rowLanguage()
{
    const QString code = qEnvironmentVariable("MORVID_TEST_LANGUAGE");
    return code.isEmpty() ? u"en"_s : code;
}

// The install path of a built-in catalogue entry (it decides the kind of file).
QString builtInPath(const QString &id)
{
    for (const ModelItem &item : ModelCatalogue::builtIn(ModelCatalogue::appDataDir(), QUrl()))
        if (item.id == id)
            return item.filePath;
    return {};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in model file: the first bytes of its kind, then a pattern.
QString writeStandIn(const QString &dir, const QString &id, const QString &installPath)
{
    QByteArray head;
    if (installPath.endsWith(u".gguf"))
        head = "GGUF";
    else if (installPath.endsWith(u".onnx"))
        head = QByteArray("\x08\x08", 2);
    const QString path = dir + u"/"_s + id + u".model"_s;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(head + LoopbackHttpServer::patternBytes(head.size(), 96 * 1024 - head.size()));
    return path;
}

} // namespace

// What the walk asks of the C++ side: the row's language, the gates of the model downloads, the
// usage events recorded, the server's notices, files to import.
class FirstStartHost : public QObject
{
    Q_OBJECT

public:
    FirstStartHost(LoopbackHttpServer *server, ServiceObjects *services, const QString &scratch,
                   const QHash<QString, qint64> &sizes, QObject *parent)
        : QObject(parent), m_server(server), m_services(services), m_scratch(scratch), m_sizes(sizes)
    {
    }

    Q_INVOKABLE QString language() const { return rowLanguage(); }

    // The ids of the models the server hands out, in catalogue order.
    Q_INVOKABLE QStringList servedModels() const
    {
        QStringList ids;
        for (const auto &[server, id] : kServedModels)
            ids << id;
        return ids;
    }

    // Lets the share (0..1) of a model's bytes go out; 1 lets all of it through.
    Q_INVOKABLE void release(const QString &id, double share)
    {
        const qint64 size = m_sizes.value(id);
        m_server->releaseUpTo(modelPath(id), share >= 1 ? -1 : qint64(double(size) * share));
    }

    Q_INVOKABLE QString installPath(const QString &id) const
    {
        return m_services->modelSetupManager->resolvedPathForVariant(id);
    }

    // The installed file is the one the server handed out.
    Q_INVOKABLE bool installedAsServed(const QString &id) const
    {
        return QFileInfo::exists(installPath(id)) && readAll(installPath(id)) == readAll(m_scratch + u"/served/"_s + id);
    }

    // The recorded usage events called `name`, oldest first, as their property maps (the
    // statistics endpoint holds every batch back, so the queue keeps them).
    Q_INVOKABLE QVariantList events(const QString &name) const
    {
        return queuedEventProperties(*m_services->analyticsManager, name);
    }

    // The server's inbox holds one notice whose action leads to the AI models (of no model in
    // particular, so that no installed model makes it outdated).
    Q_INVOKABLE void offerModelsNotice(int id, const QString &title)
    {
        const QJsonObject notice{{u"id"_s, id},
                                 {u"category"_s, u"transactional"_s},
                                 {u"title"_s, title},
                                 {u"body"_s, u"Open Settings to switch."_s},
                                 {u"action"_s, u"open_models"_s},
                                 {u"action_arg"_s, QString()},
                                 {u"created_at"_s, u"2026-03-04 23:30:00"_s}};
        LoopbackHttpServer::Route route;
        route.contentType = "application/json";
        route.body = QJsonDocument(QJsonObject{{u"notifications"_s, QJsonArray{notice}}}).toJson();
        m_server->setRoute(kNotices, route);
    }

    // Asks the server's inbox now; nothing while an earlier request is still out.
    Q_INVOKABLE void askInbox() { m_services->notificationManager->pollNow(); }

    // Spoken sentences in a WAV file of the scratch folder; its path.
    Q_INVOKABLE QString speechFile(const QString &name, double seconds)
    {
        const QString path = m_scratch + u"/"_s + name;
        if (!QFile::exists(path) && !whisperfixtures::writeWav(path, whisperfixtures::speech(m_scratch, 0.5, seconds)))
            return {};
        return path;
    }

    Q_INVOKABLE bool dropFiles(QQuickItem *item, const QStringList &paths) { return dropFilesOnWindow(item, paths); }

    // Where pictures of the window go (build/screenshots), created on demand.
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString folder = QStringLiteral(MORVID_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return folder + u"/"_s + name;
    }

private:
    QString modelPath(const QString &id) const { return u"/models/"_s + id; }

    LoopbackHttpServer *m_server;
    ServiceObjects *m_services;
    QString m_scratch;
    QHash<QString, qint64> m_sizes;
};

class FirstStartSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        // The names main gives the application: settings and data live under them.
        setApplicationNames();
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecodingOneThread);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        const QString scratch = helper->makeFolder(u"scratch"_s);
        m_server = std::make_unique<LoopbackHttpServer>();
        if (!m_server->listen())
            qFatal("no loopback server");
        const QByteArray base = m_server->url(QString()).toString().toUtf8();
        qputenv("MORVID_API_BASE_URL", base);
        qputenv("MORVID_MODEL_HUB_URL", base);
        qputenv("MORVID_ANALYTICS_ENDPOINT", m_server->url(kHeldEvents).toString().toUtf8());
        LoopbackHttpServer::Route held;
        held.status = 503;
        m_server->setRoute(kHeldEvents, held);
        LoopbackHttpServer::Route noNotices;
        noNotices.contentType = "application/json";
        noNotices.body = R"({"notifications":[]})";
        m_server->setRoute(kNotices, noNotices);

        // The model list: the generated speech model, stand-ins for the others, each with its
        // checksum and an address on this server whose bytes wait for the test.
        QDir().mkpath(scratch + u"/served"_s);
        const QString speech = whisperfixtures::tinyModel(scratch);
        if (speech.isEmpty())
            qFatal("the generated speech model could not be written");
        QJsonObject models;
        QHash<QString, qint64> sizes;
        for (const auto &[serverId, id] : kServedModels) {
            const QString served = scratch + u"/served/"_s + id;
            const QString source =
                id == u"whisper_model"_s ? speech : writeStandIn(scratch, id, builtInPath(id));
            QFile::copy(source, served);
            const QByteArray bytes = readAll(served);
            sizes.insert(id, bytes.size());
            LoopbackHttpServer::Route route;
            route.filePath = served;
            route.gated = true;
            m_server->setRoute(u"/models/"_s + id, route);
            models.insert(serverId,
                          QJsonObject{{u"url"_s, m_server->url(u"/models/"_s + id).toString()},
                                      {u"size_mb"_s, int((bytes.size() + ModelCatalogue::kBytesPerMB - 1) / ModelCatalogue::kBytesPerMB)},
                                      {u"sha256"_s, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
        }
        LoopbackHttpServer::Route config;
        config.contentType = "application/json";
        config.body = QJsonDocument(QJsonObject{{u"models"_s, models}}).toJson(QJsonDocument::Compact);
        m_server->setRoute(u"/v2/app/config"_s, config);

        // The row's language, as the user chose it; the catalogue follows the setting as in main.
        AppSettings *settings = AppSettings::instance();
        settings->setAppLanguage(rowLanguage());
        loadTranslations(qApp, settings->appLanguage());

        m_library = std::make_unique<TestLibrary>(u"5c1e0a7b9d2f4e6a8b0c1d3e5f7a9b1c2d4e6f8a0b1c3d5e7f9a1b2c4d6e8f0a"_s);
        m_library->manager.reset(); // the services bring their own store
        LibraryPaths::setLibraryRoot(m_library->folder(QString()));
        QDir().mkpath(m_library->folder(u"Records"_s));
        m_diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession(), kVersion, u"direct"_s);
        m_updateChecker = std::make_unique<UpdateChecker>(kVersion);
        m_services = std::make_unique<ServiceObjects>(
            ServiceStart{kVersion, settings, m_diagnostics.get(), m_updateChecker.get(), CrashReporter::PreviousSession(),
                         DatabaseManager::connectionName(), m_library->folder(u"Records"_s)});
        // The served models wait until the walk lets them out, after the whole tour: on a loaded
        // machine that takes longer than the stall guard's 30 s, which would take the held
        // transfer for a dead one and retry it under the walk's feet.
        ModelSetupManager::Timings timings;
        timings.stallTimeoutMs = 10 * 60 * 1000;
        m_services->modelSetupManager->setTimings(timings);

        wireLanguageSwitch(settings, qApp, engine);
        publishServices(*engine, *m_services, kVersion, m_diagnostics.get(), m_updateChecker.get());
        registerQmlTypes();
        publishScreenHelpers(*engine);
        engine->rootContext()->setContextProperty(
            u"firstStart"_s, new FirstStartHost(m_server.get(), m_services.get(), scratch, sizes, engine));
    }

    void cleanupTestCase()
    {
        m_services.reset();
        m_library.reset();
    }

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<TestLibrary> m_library;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
    std::unique_ptr<UpdateChecker> m_updateChecker;
    std::unique_ptr<ServiceObjects> m_services;
};

// A QApplication, as in the program.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstStartSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_firststart", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_firststart.moc"
