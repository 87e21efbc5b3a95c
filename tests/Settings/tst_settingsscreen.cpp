// The settings page on the real services: the settings store of this test's private folders, the
// audio manager on the test environment's PulseAudio server, model setup, update checks, usage
// statistics and notifications against one loopback HTTP server, the crash fallback of the real
// engine policy, and the real program for the restarts. The cases are screen/tst_*.qml.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioDeviceModel.h"
#include "AudioManager.h"
#include "ComputeDevices.h"
#include "DiagnosticsManager.h"
#include "EnginePolicy.h"
#include "GpuDeviceListing.h"
#include "LibraryPaths.h"
#include "LoopbackHttpServer.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "RecordingManager.h"
#include "ScreenHelpers.h"
#include "ServiceWiring.h"
#include "SoundServerFixtures.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "UpdateChecker.h"
#include "Updater.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTcpServer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtQuickTest>

#include <memory>
#include "MorvidTestPaths.h"
#include "StuckProgramReport.h"

using namespace Qt::StringLiterals;

// What the cases need beyond the page: the loopback server's routes and requests, the program's
// own files, and the folders the desktop was asked to open.
class SettingsTestHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

public:
    SettingsTestHelper(LoopbackHttpServer *server, DiagnosticsManager *diagnostics, ModelSetupManager *modelSetup,
                       QObject *parent)
        : QObject(parent)
        , m_server(server)
        , m_diagnostics(diagnostics)
        , m_modelSetup(modelSetup)
    {
        QDesktopServices::setUrlHandler(u"file"_s, this, "openUrl");
    }
    ~SettingsTestHelper() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    QStringList openedUrls() const { return m_openedUrls; }

    // A JSON (or any) answer for a path of the loopback server.
    Q_INVOKABLE void setRoute(const QString &path, int status, const QString &body, int delayMs = 0)
    {
        LoopbackHttpServer::Route route;
        route.status = status;
        route.body = body.toUtf8();
        route.contentType = "application/json";
        route.delayMs = delayMs;
        m_server->setRoute(path, route);
    }
    Q_INVOKABLE void setFileRoute(const QString &path, qint64 size, int bytesPerSecond)
    {
        LoopbackHttpServer::Route route;
        route.patternSize = size;
        route.bytesPerSecond = bytesPerSecond;
        m_server->setRoute(path, route);
    }
    // A model file served at path: a GGUF head over a byte pattern; its SHA-256.
    Q_INVOKABLE QString setModelRoute(const QString &path, qint64 size, int bytesPerSecond)
    {
        LoopbackHttpServer::Route route;
        route.patternSize = size;
        route.patternHead = QByteArray("GGUF\x03\0\0\0", 8);
        route.bytesPerSecond = bytesPerSecond;
        m_server->setRoute(path, route);
        QByteArray bytes = LoopbackHttpServer::patternBytes(0, size);
        bytes.replace(0, route.patternHead.size(), route.patternHead);
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    // Puts a model file of `size` bytes where the catalogue installs the item, as a finished
    // download would, and lets model setup look again.
    Q_INVOKABLE void installModelFile(const QString &id, qint64 size)
    {
        const int index = m_modelSetup->indexOf(id);
        if (index < 0)
            return;
        const QString path = m_modelSetup->catalogue().at(index).filePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            QByteArray bytes(size, 'm');
            bytes.replace(0, 8, QByteArray("GGUF\x03\0\0\0", 8));
            file.write(bytes);
        }
        file.close();
        m_modelSetup->checkStatus();
    }
    Q_INVOKABLE bool modelFileExists(const QString &path) const { return QFile::exists(path); }
    // Takes the item's installed file away again, and lets model setup look.
    Q_INVOKABLE void removeModelFile(const QString &id)
    {
        const int index = m_modelSetup->indexOf(id);
        if (index < 0)
            return;
        QFile::remove(m_modelSetup->catalogue().at(index).filePath);
        QFile::remove(m_modelSetup->catalogue().at(index).filePath + u".part"_s);
        m_modelSetup->checkStatus();
    }
    // The server's path of the item's download.
    Q_INVOKABLE QString hubPath(const QString &id) const
    {
        const int index = m_modelSetup->indexOf(id);
        return index < 0 ? QString() : QUrl(m_modelSetup->catalogue().at(index).url).path();
    }
    // Reads the request and closes the connection without an answer, as when nothing answers.
    Q_INVOKABLE void dropConnections(const QString &path)
    {
        LoopbackHttpServer::Route route;
        route.reset = true;
        m_server->setRoute(path, route);
    }
    // Waits between download attempts, scaled (1000: a failed attempt waits for the test).
    Q_INVOKABLE void setRetryDelayScale(double scale)
    {
        ModelSetupManager::Timings timings;
        timings.retryDelayScale = scale;
        timings.minimumUnverifiedShare = 0;
        m_modelSetup->setTimings(timings);
    }
    // A failed download waits for its next attempt.
    Q_INVOKABLE bool retryWaiting() const
    {
        const QTimer *timer = m_modelSetup->findChild<QTimer *>(u"itemRetryTimer"_s);
        return timer && timer->isActive();
    }
    Q_INVOKABLE QString serverUrl(const QString &path) const { return m_server->url(path).toString(); }
    // An address on this machine where nothing listens: a connection to it is refused.
    Q_INVOKABLE QString deadUrl(const QString &path) const
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return u"http://127.0.0.1:%1%2"_s.arg(probe.serverPort()).arg(path); // closed again when probe goes
    }
    Q_INVOKABLE int requestCount(const QString &path) const
    {
        return int(path.isEmpty() ? m_server->requests().size() : m_server->requests(path).size());
    }

    // The requests a service has started and not yet finished: its network replies (a
    // QNetworkAccessManager makes the reply at once, when the request is asked for).
    Q_INVOKABLE int requestsUnderway(QObject *service) const
    {
        return service ? int(service->findChildren<QNetworkReply *>().size()) : -1;
    }

    Q_INVOKABLE QStringList requestPaths() const
    {
        QStringList out;
        for (const LoopbackHttpServer::Request &request : m_server->requests())
            out << QString::fromUtf8(request.method + ' ' + request.path);
        return out;
    }

    // The user-preference store and the default store as a fresh reader sees them on disk.
    Q_INVOKABLE QVariant iniValue(const QString &key) const
    {
        QSettings ini(AppSettings::instance()->iniStore().fileName(), QSettings::IniFormat);
        return ini.value(key);
    }
    Q_INVOKABLE QVariant defaultStoreValue(const QString &key) const { return QSettings().value(key); }
    Q_INVOKABLE void removeIniKey(const QString &key)
    {
        QSettings ini(AppSettings::instance()->iniStore().fileName(), QSettings::IniFormat);
        ini.remove(key);
    }

    // The crash fallback as a GPU death in a probe leaves it; the page hears of it as the
    // diagnostics report it.
    Q_INVOKABLE void crashBackend(const QString &backend)
    {
        EnginePolicy::disableAfterProbeCrash(backend);
        emit m_diagnostics->cpuFallbackChanged();
    }

    // The files of this process's mappings whose names mention Vulkan (the ggml module, the Vulkan
    // loader, the drivers).
    Q_INVOKABLE QStringList mappedVulkanFiles() const
    {
        QFile maps(u"/proc/self/maps"_s);
        if (!maps.open(QIODevice::ReadOnly))
            return {u"(cannot read /proc/self/maps)"_s};
        QStringList files;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int slash = line.indexOf('/');
            const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
            if (path.section(u'/', -1).contains(u"vulkan"_s, Qt::CaseInsensitive) && !files.contains(path))
                files.append(path);
        }
        return files;
    }
    // Whether the device list should show a Vulkan GPU: the test environment's software device
    // with a build that has the module.
    Q_INVOKABLE bool vulkanDeviceExpected() const
    {
        return qEnvironmentVariableIsSet("MORVID_TEST_ENV")
               && QFileInfo::exists(ComputeDevices::loadBackends() + u"/libggml-vulkan.so"_s);
    }

    Q_INVOKABLE void setRestartProgram(const QString &program) { AppSettings::instance()->setRestartProgram(program); }
    // Where screenshots go: the build folder's "screenshots/settings".
    Q_INVOKABLE QString screenshotDir() const
    {
        const QString dir = QStringLiteral(MORVID_BINARY_DIR) + u"/screenshots/settings"_s;
        QDir().mkpath(dir);
        return dir;
    }
    // The test's image saving does not overwrite: an older picture goes first.
    Q_INVOKABLE void removeFile(const QString &path) const { QFile::remove(path); }
    Q_INVOKABLE QString program() const { return QStringLiteral(MORVID_PROGRAM); }
    Q_INVOKABLE QString appDataDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    Q_INVOKABLE QString libraryRoot(const QString &storageDirectory) const { return libraryRootFor(storageDirectory); }
    Q_INVOKABLE QString libraryDatabase(const QString &storageDirectory) const
    {
        return databasePathFor(libraryRootFor(storageDirectory));
    }
    // True for a file that is not a plain SQLite database (an SQLCipher file has no plain header).
    Q_INVOKABLE bool isEncryptedDatabase(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return !file.read(16).startsWith("SQLite format 3");
    }
    Q_INVOKABLE bool isPlainDatabase(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(16).startsWith("SQLite format 3");
    }
    Q_INVOKABLE void writeFile(const QString &path, const QString &text) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    Q_INVOKABLE QString programLog() const
    {
        QFile file(appDataDir() + u"/logs/morvid_"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u".log"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // How often the real program's log says its window was drawn.
    Q_INVOKABLE int programStarts() const { return int(programLog().count(u"startup: first frame at"_s)); }
    // What the real program's processes are doing, and the end of its log: for a window that
    // never came.
    Q_INVOKABLE QString programReport() const
    {
        return morvidtest::stuckProgramReport(program()) + u"the log:\n"_s + programLog().right(8000);
    }
    // Starts the real program as a user would; its window shows once programStarts() grows. What
    // the test has set is written first: the program reads the settings file at once, and this
    // process writes it only when its event loop next runs.
    Q_INVOKABLE bool startProgram() const
    {
        AppSettings::instance()->sync();
        return QProcess::startDetached(program(), {});
    }
    // Asks the running program to quit, as a second instance does; true once it answered.
    Q_INVOKABLE bool quitProgram() const
    {
        QProcess quit;
        quit.start(program(), {u"--quit"_s});
        return quit.waitForFinished(60000) && quit.exitCode() == 0;
    }
    // The sources that record right now, by name (pactl, the sound server's own view).
    Q_INVOKABLE QStringList recordingSources() const
    {
        QProcess sources;
        sources.start(u"pactl"_s, {u"list"_s, u"short"_s, u"sources"_s});
        sources.waitForFinished(10000);
        QHash<QString, QString> names;
        for (const QByteArray &line : sources.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1)
                names.insert(QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(1)));
        }
        QProcess outputs;
        outputs.start(u"pactl"_s, {u"list"_s, u"short"_s, u"source-outputs"_s});
        outputs.waitForFinished(10000);
        QStringList out;
        for (const QByteArray &line : outputs.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1)
                out << names.value(QString::fromUtf8(fields.at(1)));
        }
        return out;
    }
    // pactl with arguments; its standard output.
    Q_INVOKABLE QString pactl(const QStringList &arguments) const
    {
        QProcess p;
        p.start(u"pactl"_s, arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

public slots:
    void openUrl(const QUrl &url)
    {
        m_openedUrls << url.toString();
        emit openedUrlsChanged();
    }

signals:
    void openedUrlsChanged();

private:
    LoopbackHttpServer *m_server;
    DiagnosticsManager *m_diagnostics;
    ModelSetupManager *m_modelSetup;
    QStringList m_openedUrls;
};

class SettingsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        prepareQuickTestApplication();
        // The program started by a restart finds this run's folders, its own single-instance
        // socket, no GPU worth probing and nothing to download.
        m_runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
        m_server.listen();
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        qputenv("MORVID_MODEL_HUB_URL", m_server.url(u"/hub"_s).toString().toUtf8());
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                     QStringList{u"virtual_mic"_s});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        qmlRegisterType<AudioDeviceModel>("Lortex", 1, 0, "AudioDeviceModel");

        AppSettings *settings = AppSettings::instance();
        // No test relaunches unless it means to.
        settings->setRestartProgram(u"/bin/true"_s);
        if (!m_library)
            m_library = std::make_unique<TestLibrary>();

        auto *audio = new AudioManager(engine);
        audio->setStorageDirectory(helper->makeFolder(u"Records"_s));
        wireAudioDevices(settings, audio);

        CrashReporter::PreviousSession previous;
        auto *diagnostics = new DiagnosticsManager(previous, u"1.1.8"_s, u"direct"_s, engine);
        // As main does: the real program lists the GPUs. Its limit is for a stuck driver; the
        // test gives the child a loaded machine's time instead (the page waits as long for it).
        diagnostics->setDeviceListProgram(QStringLiteral(MORVID_PROGRAM));
        diagnostics->findChild<GpuDeviceListing *>()->setTimeoutMs(300000);
        auto *modelSetup = new ModelSetupManager(engine);
        // Offline mode reaches model setup as main wires it, less the automatic downloads when it
        // goes off (there is nothing to download here).
        modelSetup->setOnline(!settings->offlineMode());
        QObject::connect(settings, &AppSettings::offlineModeChanged, modelSetup, [modelSetup, settings] {
            const bool offline = settings->offlineMode();
            modelSetup->setOnline(!offline);
            if (offline)
                modelSetup->cancelDownloads();
        });
        modelSetup->checkStatus();
        auto *updateChecker = new UpdateChecker(u"1.1.8"_s, engine);
        Updater::instance()->setPrompt([](const Updater::Offer &) { return false; });
        auto *analytics = new AnalyticsManager(u"1.1.8"_s, u"dev-1"_s, m_library->db().connectionName(), engine);
        wireUsageStatistics(settings, analytics);
        auto *notifications = new NotificationManager(u"1.1.8"_s, engine);
        notifications->setModelSetupManager(modelSetup);
        notifications->setAnalyticsManager(analytics);
        notifications->setDeviceId(u"dev-1"_s);
        wireNotificationSettings(settings, notifications);
        auto *transcription = new TranscriptionManager(engine);
        auto *summaries = new SummaryManager(engine);
        auto *queue = new ProcessingQueueManager(m_library->manager.get(), transcription, summaries, engine);

        // The language setting re-translates the window at once, as main wires it.
        wireLanguageSwitch(settings, qApp, engine);

        publishScreenHelpers(*engine);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appVersion"_s, u"1.1.8"_s);
        context->setContextProperty(u"appSettings"_s, settings);
        context->setContextProperty(u"audioManager"_s, audio);
        context->setContextProperty(u"diagnosticsManager"_s, diagnostics);
        context->setContextProperty(u"modelSetupManager"_s, modelSetup);
        context->setContextProperty(u"updateChecker"_s, updateChecker);
        context->setContextProperty(u"analyticsManager"_s, analytics);
        context->setContextProperty(u"notificationManager"_s, notifications);
        context->setContextProperty(u"transcriptionManager"_s, transcription);
        context->setContextProperty(u"summaryManager"_s, summaries);
        context->setContextProperty(u"processingQueueManager"_s, queue);
        context->setContextProperty(u"settingsTest"_s, new SettingsTestHelper(&m_server, diagnostics, modelSetup, engine));
    }

    void cleanupTestCase() { m_steady.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    LoopbackHttpServer m_server;
    std::unique_ptr<TestLibrary> m_library;
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_settingsscreen, SettingsSetup)

#include "tst_settingsscreen.moc"
