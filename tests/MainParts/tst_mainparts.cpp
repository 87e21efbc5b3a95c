// The main window's parts against the real services: the library on a temporary SQLCipher file
// (import checks and copies through FFmpeg), the notification inbox fed by a loopback server,
// usage events in the library, the processing queue, model setup, the audio manager on the test
// environment's PulseAudio server, the system tray (a tray host when one runs) and a notification
// service on the session bus that records what it is asked to show.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioConverter.h"
#include "AudioManager.h"
#include "AudioProbe.h"
#include "DesktopNotifications.h"
#include "DiarizationManager.h"
#include "LocalFileUrls.h"
#include "LoopbackHttpServer.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "ProcessingQueueManager.h"
#include "QuickTestSupport.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "SoundServerFixtures.h"
#include "SoundSettingsLauncher.h"
#include "SummaryManager.h"
#include "TestLibrary.h"
#include "TranscriptionManager.h"
#include "WindowFront.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QtQuickTest>

#include <memory>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;

// org.freedesktop.Notifications on a connection of its own: it answers like a notification
// server and keeps what it was asked to show.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QVariantList shown;
    uint lastId = 0;

public slots:
    QStringList GetCapabilities() { return {u"actions"_s, u"body"_s}; }
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(icon)
        Q_UNUSED(hints)
        lastId = replacesId ? replacesId : lastId + 1;
        shown.append(QVariantMap{{u"app"_s, appName}, {u"title"_s, summary}, {u"body"_s, body},
                                 {u"actions"_s, actions}, {u"timeout"_s, timeout}, {u"id"_s, lastId}});
        return lastId;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
    {
        vendor = u"Morvid tests"_s;
        version = u"1"_s;
        protocolVersion = u"1.2"_s;
        return u"recorder"_s;
    }

signals:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

// What the QML cases ask of the test: media made by ffmpeg, real drops, the recorded notices, the
// inbox fed by the loopback server, the usage events.
class PartsTest : public QObject
{
    Q_OBJECT

public:
    PartsTest(QuickTestHelper *helper, LoopbackHttpServer *server, NotificationServer *notices,
              NotificationManager *inbox, AnalyticsManager *analytics, QObject *parent)
        : QObject(parent), m_helper(helper), m_server(server), m_notices(notices), m_inbox(inbox),
          m_analytics(analytics)
    {
        m_media = helper->makeFolder(u"media"_s);
    }

    // A real media file of the kind named by its extension (wav, flac, mp3, m4a, mp4, mkv), or
    // "video_only.mp4" (no sound track), "damaged.wav" (not sound at all), "notes.txt"; with a base name.
    Q_INVOKABLE QUrl media(const QString &name)
    {
        const QString path = QDir(m_media).filePath(name);
        if (QFile::exists(path))
            return QUrl::fromLocalFile(path);
        const QString ext = QFileInfo(name).suffix().toLower();
        const QString base = QFileInfo(name).completeBaseName();
        QStringList args{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s};
        if (base == u"video_only"_s) {
            args << u"-f"_s << u"lavfi"_s << u"-i"_s << u"testsrc=size=160x120:rate=10:duration=2"_s << u"-an"_s;
        } else if (base == u"damaged"_s || ext == u"txt"_s) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            file.write(ext == u"txt"_s ? QByteArray("meeting notes\n") : QByteArray("RIFX this is not a sound file at all\n").repeated(64));
            return QUrl::fromLocalFile(path);
        } else {
            args << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=440:duration=2"_s;
            if (ext == u"mp4"_s || ext == u"mkv"_s)
                args << u"-f"_s << u"lavfi"_s << u"-i"_s << u"testsrc=size=160x120:rate=10:duration=2"_s
                     << u"-shortest"_s;
            if (ext == u"m4a"_s || ext == u"mp4"_s)
                args << u"-c:a"_s << u"aac"_s;
        }
        args << path;
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
        ffmpeg.start(u"ffmpeg"_s, args);
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            return {};
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE QString localPath(const QUrl &url) const { return url.toLocalFile(); }

    // How long the library may take to check this many files before an import: each file's FFmpeg
    // run has a limit to start and one to finish, which a loaded machine can use up, and half a
    // minute more for the rest.
    Q_INVOKABLE int importCheckLimitMs(int files) const
    {
        const AudioProbe::Timeouts limits = AudioProbe::transcribeCheckTimeouts();
        return files * (limits.startMs + limits.finishMs) + 30000;
    }

    // A drag of these URLs onto the window of `item`, at the item's centre, as the platform delivers
    // an outside drag: enter, move, then a drop (or a leave). Returns whether the drop was accepted.
    Q_INVOKABLE bool dropUrls(QQuickItem *item, const QVariantList &urls, bool drop = true)
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        QList<QUrl> list;
        for (const QVariant &url : urls)
            list << url.toUrl();
        auto *mime = new QMimeData;
        mime->setUrls(list);
        m_lastMime.reset(mime);
        const QPointF pos = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        if (!drop)
            return move.isAccepted();
        QDropEvent dropEvent(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &dropEvent);
        return dropEvent.isAccepted();
    }

    Q_INVOKABLE void leaveDrag(QQuickItem *item)
    {
        if (!item || !item->window())
            return;
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(item->window(), &leave);
    }

    // The notices the loopback server answers the next poll with; then polls. Each notice:
    // {id, title, body, action, actionArg, createdAt, category}.
    Q_INVOKABLE void serveNotices(const QVariantList &notices)
    {
        QJsonArray list;
        for (const QVariant &entry : notices) {
            const QVariantMap n = entry.toMap();
            list.append(QJsonObject{{u"id"_s, n.value(u"id"_s).toInt()},
                                    {u"category"_s, n.value(u"category"_s, u"transactional"_s).toString()},
                                    {u"title"_s, n.value(u"title"_s).toString()},
                                    {u"body"_s, n.value(u"body"_s).toString()},
                                    {u"action"_s, n.value(u"action"_s).toString()},
                                    {u"action_arg"_s, n.value(u"actionArg"_s).toString()},
                                    {u"created_at"_s, n.value(u"createdAt"_s).toString()}});
        }
        LoopbackHttpServer::Route route;
        route.contentType = "application/json";
        route.body = QJsonDocument(QJsonObject{{u"notifications"_s, list}}).toJson();
        m_server->setRoute(u"/v2/notifications"_s, route);
        m_inbox->pollNow();
    }

    // Empties the stored inbox (a new manager reads it; this one keeps its own until polled).
    Q_INVOKABLE bool pollInFlight() const { return m_inbox->pollInFlight(); }

    Q_INVOKABLE QVariantList shownNotices() const { return m_notices->shown; }
    Q_INVOKABLE void clearShownNotices() { m_notices->shown.clear(); }
    // The user clicks the newest notice on the desktop.
    Q_INVOKABLE void clickNewestNotice() { emit m_notices->ActionInvoked(m_notices->lastId, u"default"_s); }

    // Usage events recorded since the last call: [{name, properties}]. Events stay queued (the
    // server takes none), so each is told apart by its name, time and uptime.
    Q_INVOKABLE QVariantList takeEvents()
    {
        QVariantList events;
        for (const QJsonObject &event : m_analytics->queuedEvents()) {
            const QString key = event.value(u"name"_s).toString() + u'|' + event.value(u"occurred_at"_s).toString()
                                + u'|' + QString::number(event.value(u"uptime_ms"_s).toDouble(), 'f', 0);
            if (m_seenEvents.contains(key))
                continue;
            m_seenEvents.insert(key);
            events.append(QVariantMap{{u"name"_s, event.value(u"name"_s).toString()},
                                      {u"properties"_s, event.value(u"properties"_s).toObject().toVariantMap()}});
        }
        return events;
    }

    // The requests that went to the model hub (the vendor API's "/v2/..." paths left out).
    Q_INVOKABLE QStringList hubRequests() const
    {
        QStringList paths;
        for (const auto &request : m_server->requests()) {
            if (!request.path.startsWith("/v2/"))
                paths << QString::fromUtf8(request.path);
        }
        return paths;
    }

    Q_INVOKABLE bool trayHostRunning() const { return qEnvironmentVariable("MORVID_TRAY_HOST") == u"1"_s; }

    // Whether the tray host's panel holds a window of this program (the embedded icon).
    Q_INVOKABLE bool iconInTrayPanel() const
    {
        QProcess tree;
        tree.start(u"xwininfo"_s, {u"-root"_s, u"-tree"_s});
        if (!tree.waitForFinished(10000))
            return false;
        const QStringList lines = QString::fromLocal8Bit(tree.readAllStandardOutput()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).contains(u"(\"panel\" \"trayer\")"_s))
                continue;
            const qsizetype indent = lines.at(i).indexOf(u'0');
            for (qsizetype j = i + 1; j < lines.size(); ++j) {
                const qsizetype inner = lines.at(j).indexOf(u"0x"_s);
                if (inner >= 0 && inner <= indent)
                    break;
                if (lines.at(j).contains(u"(\"tst_mainparts\""_s, Qt::CaseInsensitive))
                    return true;
            }
        }
        return false;
    }

    // Where a screenshot of this run goes (build/screenshots), or "" unless MORVID_SHOTS is 1.
    Q_INVOKABLE QString shotPath(const QString &name) const
    {
        if (qEnvironmentVariable("MORVID_SHOTS") != u"1"_s)
            return {};
        QDir().mkpath(QStringLiteral(MORVID_BINARY_DIR "/screenshots"));
        return QStringLiteral(MORVID_BINARY_DIR "/screenshots/") + name;
    }

private:
    QuickTestHelper *m_helper;
    LoopbackHttpServer *m_server;
    NotificationServer *m_notices;
    NotificationManager *m_inbox;
    AnalyticsManager *m_analytics;
    QString m_media;
    std::unique_ptr<QMimeData> m_lastMime;
    QSet<QString> m_seenEvents;
};

class MainPartsSetup : public QObject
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
        if (fixtures::inSoundTestEnvironment() && !m_steady)
            m_steady = std::make_unique<fixtures::SteadySoundServer>(QStringList{u"speakers"_s, u"mic_feed"_s},
                                                                     QStringList{u"virtual_mic"_s});
        QuickTestHelper *helper = prepareQuickTestEngine(engine);
        QSettings().clear();
        // One server for the whole run: the model catalogue keeps the hub address it was made with.
        if (!m_server) {
            m_server = std::make_unique<LoopbackHttpServer>();
            m_server->listen();
            const QByteArray base = m_server->url(QString()).toString().toUtf8();
            qputenv("MORVID_API_BASE_URL", base);
            qputenv("MORVID_MODEL_HUB_URL", base);
            // The server takes no usage event during the run (it never answers): the cases read
            // the events waiting in the library.
            LoopbackHttpServer::Route silent;
            silent.silent = true;
            m_server->setRoute(u"/v2/analytics/events"_s, silent);
        }

        // Each test file gets a fresh engine: the services are made once and shared.
        if (!m_library) {
            m_library = std::make_unique<TestLibrary>();
            // As the program does at start: the store keeps the FFmpeg program for its probes.
            m_library->manager->backfillDurationsAsync(AudioConverter::ffmpegPath());
            m_analytics = std::make_unique<AnalyticsManager>(u"1.0.0"_s, u"dev-1"_s, DatabaseManager::connectionName());
            m_analytics->setEnabled(true);
            m_modelSetup = std::make_unique<ModelSetupManager>();
            m_modelSetup->setOnline(false);
            m_modelSetup->checkStatus();
            m_notifications = std::make_unique<NotificationManager>(u"1.0.0"_s);
            NotificationManager::Timings timings;
            timings.firstPollMs = 600000;
            m_notifications->setTimings(timings);
            m_notifications->setCategories(true, true);
            m_notifications->setPolling(true);
            m_model = std::make_unique<RecordingModel>(m_library->manager.get());
            m_proxy = std::make_unique<RecordingProxyModel>();
            m_proxy->setSourceModel(m_model.get());
            m_proxy->setRecordingManager(m_library->manager.get());
            m_transcription = std::make_unique<TranscriptionManager>();
            m_summaries = std::make_unique<SummaryManager>();
            m_diarization = std::make_unique<DiarizationManager>();
            m_queue = std::make_unique<ProcessingQueueManager>(m_library->manager.get(), m_transcription.get(),
                                                               m_summaries.get());
            m_queue->setDiarizationManager(m_diarization.get());
            m_queue->setModelSetupManager(m_modelSetup.get());
            m_audio = std::make_unique<AudioManager>();
            m_audio->setStorageDirectory(helper->makeFolder(u"Captures"_s));
            m_recordsDir = helper->makeFolder(u"Records"_s);

            // A notification server of our own on the session bus, on a connection of its own.
            m_noticeBus = std::make_unique<QDBusConnection>(
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"morvid-test-notices"_s));
            m_noticeServer = std::make_unique<NotificationServer>();
            m_noticeBus->registerObject(u"/org/freedesktop/Notifications"_s, m_noticeServer.get(),
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
            m_noticeBus->registerService(u"org.freedesktop.Notifications"_s);
            m_desktop = std::make_unique<platform::DesktopNotifications>();
        }

        QQmlContext *context = engine->rootContext();
        context->setContextProperty(u"appSettings"_s, AppSettings::instance());
        context->setContextProperty(u"audioManager"_s, m_audio.get());
        context->setContextProperty(u"recordingManager"_s, m_library->manager.get());
        context->setContextProperty(u"recordingModel"_s, m_model.get());
        context->setContextProperty(u"recordingProxyModel"_s, m_proxy.get());
        context->setContextProperty(u"recordsDir"_s, m_recordsDir);
        context->setContextProperty(u"analyticsManager"_s, m_analytics.get());
        context->setContextProperty(u"modelSetupManager"_s, m_modelSetup.get());
        context->setContextProperty(u"notificationManager"_s, m_notifications.get());
        context->setContextProperty(u"processingQueueManager"_s, m_queue.get());
        context->setContextProperty(u"diarizationManager"_s, m_diarization.get());
        context->setContextProperty(u"desktopNotifications"_s, m_desktop.get());
        context->setContextProperty(u"soundSettings"_s, new SoundSettingsLauncher(engine));
        context->setContextProperty(u"localFiles"_s, new LocalFileUrls(engine));
        context->setContextProperty(u"windowFront"_s, new WindowFront::Calls(engine));
        context->setContextProperty(u"partsTest"_s,
                                    new PartsTest(helper, m_server.get(), m_noticeServer.get(), m_notifications.get(),
                                                  m_analytics.get(), engine));
        qmlRegisterType<AppSettings>("Lortex", 1, 0, "AppSettings");
        qmlRegisterType<RecordingProxyModel>("Lortex", 1, 0, "RecordingProxyModel");
    }

    void cleanupTestCase()
    {
        // The pipeline and the engines end before the library they write to.
        m_queue.reset();
        m_diarization.reset();
        m_summaries.reset();
        m_transcription.reset();
        m_audio.reset();
        m_steady.reset();
    }

private:
    std::unique_ptr<fixtures::SteadySoundServer> m_steady;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<TestLibrary> m_library;
    std::unique_ptr<AnalyticsManager> m_analytics;
    std::unique_ptr<ModelSetupManager> m_modelSetup;
    std::unique_ptr<NotificationManager> m_notifications;
    std::unique_ptr<RecordingModel> m_model;
    std::unique_ptr<RecordingProxyModel> m_proxy;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<AudioManager> m_audio;
    QString m_recordsDir;
    std::unique_ptr<QDBusConnection> m_noticeBus;
    std::unique_ptr<NotificationServer> m_noticeServer;
    std::unique_ptr<platform::DesktopNotifications> m_desktop;
};

int main(int argc, char **argv)
{
    // Notices dated late in the evening UTC fall on the next day here.
    qputenv("TZ", "Asia/Tokyo");
    // The tray icon without a desktop tray service uses Qt's widget tray, which needs QApplication.
    QApplication app(argc, argv);
    MainPartsSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_mainparts", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_mainparts.moc"
