// The notification inbox against a loopback HTTP server: merging, the cursor and the seen list,
// the toasts, the actions (through QDesktopServices with a test URL handler) and the failures.
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "NotificationManager.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// Drives real NotificationManager objects from JSON replies to the resulting signals, stored
// settings, log lines and opened URLs. A test sets a route on the shared server, usually builds a
// manager through makeManager, and calls poll, which returns once the request has been answered or
// has failed. The server, the log, the URL sink and the settings directory are shared by all
// tests, so init() resets that state before each one. Settings that a manager should start with
// must be written before it is built, and signal spies must exist before the step whose signals
// they count.
Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

namespace {

const QString kPath = u"/v2/notifications"_s;

// The defaults give a valid marketing notice with a web link, so a test spells out just the field
// it varies. The title and body carry the id, which lets a toast be matched to its notice.
QJsonObject notice(int id, const QString &category = u"marketing"_s, const QString &action = u"url"_s,
                   const QString &arg = u"https://example.org/n"_s)
{
    return QJsonObject{{u"id"_s, id},
                       {u"category"_s, category},
                       {u"title"_s, u"Title %1"_s.arg(id)},
                       {u"body"_s, u"Body %1"_s.arg(id)},
                       {u"action"_s, action},
                       {u"action_arg"_s, arg},
                       {u"created_at"_s, u"2026-01-02 03:04:05"_s}};
}

// Wraps the notices in the object the manager expects, under the key "notifications". An empty
// array is a valid reply with nothing new.
LoopbackHttpServer::Route reply(const QJsonArray &notices)
{
    LoopbackHttpServer::Route route;
    route.contentType = "application/json";
    route.body = QJsonDocument(QJsonObject{{u"notifications"_s, notices}}).toJson();
    return route;
}

// Returns ids in inbox order, front entry first, so comparisons check the ordering as well as the
// content.
QList<int> inboxIds(const NotificationManager &manager)
{
    QList<int> ids;
    for (const QVariant &item : manager.items())
        ids << item.toMap().value(u"id"_s).toInt();
    return ids;
}

} // namespace

// Stands in for the browser. QDesktopServices calls the slot by its name, so the class needs
// Q_OBJECT and the slot must keep the name given at registration.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestNotificationManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase, because its file lies in m_dir and that directory must first be
    // known to be valid. Being declared after m_dir, it is destroyed before the directory is
    // removed.
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;
    UrlSink m_urls;

    // A manager ready to poll by hand: polling on, the timer far away. The transfer time-out is
    // short only for a server that never answers; an answer is never cut off by a loaded machine.
    std::unique_ptr<NotificationManager> makeManager(int transferTimeoutMs = 60000)
    {
        auto manager = std::make_unique<NotificationManager>(u"1.1.8"_s);
        NotificationManager::Timings timings;
        // Ten minutes is longer than a test should last, so requests come from pollNow() alone and
        // the request counts stay exact.
        timings.firstPollMs = 600000;
        timings.transferTimeoutMs = transferTimeoutMs;
        manager->setTimings(timings);
        manager->setDeviceId(u"dev-1"_s);
        manager->setLanguage(u"de_DE"_s);
        // The first flag admits transactional notices, the second is the marketing switch.
        // Marketing is off here, yet marketing notices in a reply still enter the inbox: the
        // switch goes out in the query, and the manager does not filter them on arrival.
        manager->setCategories(true, false);
        // Switched on last, so that the timer is started with the timings set above.
        manager->setPolling(true);
        return manager;
    }

    // Performs one complete poll. The first wait proves that exactly one more request reached the
    // server, the second that the manager has finished with it, whether it succeeded or failed.
    // Inbox, cursor and signals can be checked as soon as this returns.
    void poll(NotificationManager &manager)
    {
        // Counted before the poll, since requests from earlier polls in the same test stay in the
        // server's list.
        const qsizetype before = m_server.requests(kPath).size();
        manager.pollNow();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), before + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!manager.pollInFlight(), 10000);
    }

    QUrlQuery lastQuery()
    {
        const QByteArray path = m_server.requests(kPath).last().path;
        // The recorded path still includes the query string. Without a "?" indexOf gives -1, so
        // mid(0) would parse the whole path as the query.
        return QUrlQuery(QString::fromUtf8(path.mid(path.indexOf('?') + 1)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"notifications.log"_s));
        // A default-constructed QSettings finds its storage through these two names, so they must
        // be set before the first one is created, as must the path below.
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"settings"_s));
        QVERIFY(m_server.listen());
        // Registered for https alone. A rejected link with another scheme is therefore proved by
        // the log line as well as by the empty sink.
        QDesktopServices::setUrlHandler(u"https"_s, &m_urls, "open");
    }

    // The handler refers to m_urls, which dies with the test object, so it is removed while that
    // object still exists.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"https"_s); }

    // Runs before each test function and each data row. The address is set anew every time because
    // pollingSwitch() removes it, and draining the log keeps lines of one test from satisfying
    // another.
    void init()
    {
        QSettings().clear();
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        m_server.clearRequests();
        m_urls.opened.clear();
        m_log->takeLines();
    }

    // Ids 5, 3, 9: the inbox shows 9, 3, 5, one toast for 9, and the next poll asks from 9.
    void newNotices()
    {
        m_server.setRoute(kPath, reply({notice(5), notice(3), notice(9)}));
        auto manager = makeManager();
        QSignalSpy toasts(manager.get(), &NotificationManager::showRequested);
        QSignalSpy changed(manager.get(), &NotificationManager::itemsChanged);
        poll(*manager);
        // Each new notice goes to the front in the order of the reply: 5, then 3 before it, then 9
        // before both. The list is not sorted by id.
        QCOMPARE(inboxIds(*manager), (QList<int>{9, 3, 5}));
        QCOMPARE(manager->unreadCount(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(toasts.count(), 1);
        // The arguments are notice id, recording id, title and body. A server notice has recording
        // id 0; a local toast has notice id 0 instead.
        QCOMPARE(toasts.at(0), (QList<QVariant>{9, 0, u"Title 9"_s, u"Body 9"_s}));
        QCOMPARE(manager->lastId(), 9);
        // takeLines() also empties the capture, so the check after the second poll sees just the
        // lines written since this one.
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"NotificationManager: 3 new notification(s)"_s));
        QVERIFY(manager->pollScheduled()); // the next turn waits
        const QVariantMap first = manager->items().first().toMap();
        QCOMPARE(first.value(u"actionArg"_s).toString(), u"https://example.org/n"_s);
        QCOMPARE(first.value(u"createdAt"_s).toString(), u"2026-01-02 03:04:05"_s);
        QCOMPARE(first.value(u"read"_s).toBool(), false);

        // Stored, and read back by a new instance.
        QCOMPARE(QSettings().value(u"notifications/last_id"_s).toInt(), 9);
        QCOMPARE(inboxIds(NotificationManager(u"1.1.8"_s)), (QList<int>{9, 3, 5}));

        // The same ids again: nothing new, no toast, no log, no change signal.
        poll(*manager);
        const QUrlQuery query = lastQuery();
        // Compared as one string, so the parameter order is fixed too. marketing=0 comes from
        // makeManager, and since=9 is the highest id of the first reply.
        QCOMPARE(query.toString(),
                 u"device_id=dev-1&platform=linux&build=direct&version=1.1.8&language=de_DE&marketing=0&since=9"_s);
        QCOMPARE(m_server.requests(kPath).last().header("user-agent"), QByteArray("morvid-desktop"));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!LogCapture::containsLine(m_log->takeLines(), u"new notification(s)"_s));
    }

    void cursorAndSeenList()
    {
        // Seen already: only the cursor moves. Transactional while that category is off: the
        // cursor moves, the id is not remembered. Not a positive integer: ignored.
        QSettings().setValue(u"notifications/seen"_s, QVariantList{u"20"_s}); // text matches by value
        m_server.setRoute(kPath, reply({notice(20), notice(21, u"transactional"_s),
                                        QJsonObject{{u"id"_s, u"x"_s}}, notice(-4), notice(2)}));
        auto manager = makeManager();
        manager->setCategories(false, false);
        poll(*manager);
        // Id 2 is taken although 21 came before it in the same reply: the seen list decides what
        // is new, not the cursor. The cursor keeps the highest id, so it stays at 21.
        QCOMPARE(inboxIds(*manager), (QList<int>{2}));
        QCOMPARE(manager->lastId(), 21);
        // The two entries are the stored 20 and the new 2. Id 21 moved the cursor but was not
        // added.
        QCOMPARE(QSettings().value(u"notifications/seen"_s).toList().size(), 2);

        // 205 ids seen: the oldest 5 go. 31 entries: the oldest goes.
        QJsonArray many;
        // Ids 100 to 303 are 204 notices. With 20 and 2 the seen list would hold 206, so keeping
        // the newest 200 drops 20, 2 and 100 to 103, and 104 becomes the first.
        for (int id = 100; id < 304; ++id)
            many.append(notice(id));
        m_server.setRoute(kPath, reply(many));
        poll(*manager);
        const QVariantList seen = QSettings().value(u"notifications/seen"_s).toList();
        QCOMPARE(seen.size(), 200);
        QCOMPARE(seen.first().toInt(), 104);
        // The inbox has its own, smaller limit. The newest 30 of this reply are 303 down to 274,
        // so id 2 has gone as well.
        QCOMPARE(manager->items().size(), 30);
        QCOMPARE(inboxIds(*manager).first(), 303);
        QCOMPARE(inboxIds(*manager).last(), 274);
    }

    // Marketing switched on after start: the cursor goes back so that passed-over notices come,
    // but not below the oldest remembered id, so nothing already taken returns as new.
    void marketingSwitchedOn()
    {
        QSettings().setValue(u"notifications/last_id"_s, 50);
        auto manager = makeManager(); // the first application at start changes nothing
        QCOMPARE(manager->lastId(), 50);
        manager->setCategories(true, true);
        // The seen list is empty here, so there is no remembered id to stop at and the cursor goes
        // to 0.
        QCOMPARE(manager->lastId(), 0);
        QCOMPARE(QSettings().value(u"notifications/last_id"_s).toInt(), 0);
        m_server.setRoute(kPath, reply({}));
        poll(*manager);
        QCOMPARE(lastQuery().queryItemValue(u"since"_s), u"0"_s);
        QCOMPARE(lastQuery().queryItemValue(u"marketing"_s), u"1"_s);

        // A full seen list (200 ids, 301 to 500): the cursor goes back to its oldest id only.
        QVariantList seen;
        for (int id = 301; id <= 500; ++id)
            seen << id;
        // Written while the manager already exists, and still honoured by the switch below: the
        // seen list is read from the settings when needed, not just at construction.
        QSettings().setValue(u"notifications/seen"_s, seen);
        // Marketing is already on from the step above. It must go off first, because the cursor is
        // moved by the change from off to on.
        manager->setCategories(true, false);
        manager->setCategories(true, true);
        QCOMPARE(manager->lastId(), 301);
        QSignalSpy toasts(manager.get(), &NotificationManager::showRequested);
        m_server.setRoute(kPath, reply({notice(302), notice(450), notice(501)}));
        poll(*manager);
        // 302 and 450 lie above the cursor of 301 but are in the seen list, so 501 alone is new
        // and raises the single toast.
        QCOMPARE(inboxIds(*manager), (QList<int>{501}));
        QCOMPARE(toasts.count(), 1);
    }

    // A link opens when its scheme is https and it has a host. QUrl lower-cases the scheme while
    // parsing, which is why the capital form passes.
    void urlActions_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https with host") << u"https://example.org/page?a=1"_s << true;
        QTest::newRow("capital scheme") << u"HTTPS://example.org/x"_s << true;
        QTest::newRow("http") << u"http://example.org/x"_s << false;
        QTest::newRow("https without host") << u"https:///x"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("app store scheme") << u"macappstores://apps.apple.com/app/id1"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    }

    void urlActions()
    {
        QFETCH(QString, arg);
        QFETCH(bool, opens);
        m_server.setRoute(kPath, reply({notice(7, u"marketing"_s, u"url"_s, arg)}));
        auto manager = makeManager();
        poll(*manager);
        QSignalSpy actions(manager.get(), &NotificationManager::actionRequested);
        manager->activate(7);
        QCOMPARE(m_urls.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_urls.opened.first().host(), u"example.org"_s);
        else
            QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"NotificationManager: url rejected: %1"_s.arg(arg)));
        // The manager deals with "url" itself, so it is not passed on through actionRequested,
        // even when the link is rejected. The notice counts as read in both cases.
        QCOMPARE(actions.count(), 0);
        QCOMPARE(manager->unreadCount(), 0);
    }

    void otherActions()
    {
        m_server.setRoute(kPath, reply({notice(1, u"marketing"_s, u"open_models"_s, u"whisper"_s),
                                        notice(2, u"marketing"_s, QString(), u"arg2"_s)}));
        auto manager = makeManager();
        poll(*manager);
        QSignalSpy actions(manager.get(), &NotificationManager::actionRequested);
        // Created after the poll, so the change signal of the merge is not counted. The two
        // expected below come from the first activation of 1 and of 2.
        QSignalSpy changed(manager.get(), &NotificationManager::itemsChanged);
        manager->activate(1);
        manager->activate(2);
        manager->activate(2); // already read: nothing saved, the action still runs
        manager->activate(99); // pushed out of the inbox
        QCOMPARE(actions.count(), 4);
        QCOMPARE(actions.at(0), (QList<QVariant>{u"open_models"_s, u"whisper"_s}));
        // An empty action falls back to open_app and keeps its argument. An id that is not in the
        // inbox has no argument to pass, so that call sends an empty one.
        QCOMPARE(actions.at(1), (QList<QVariant>{u"open_app"_s, u"arg2"_s}));
        QCOMPARE(actions.at(3), (QList<QVariant>{u"open_app"_s, QString()}));
        QCOMPARE(changed.count(), 2);

        QSignalSpy recordings(manager.get(), &NotificationManager::recordingRequested);
        manager->activateRecording(0);
        // Recording ids start above 0: the call with 0 emits nothing, so the one recorded signal
        // carries 12.
        manager->activateRecording(12);
        QCOMPARE(recordings.count(), 1);
        QCOMPARE(recordings.at(0).at(0).toInt(), 12);
    }

    void markAllRead()
    {
        // The inbox is stored as JSON bytes and read at construction, so it has to be in the
        // settings before the manager is built.
        QSettings().setValue(u"notifications/inbox"_s,
                             QByteArray(R"([{"id":1,"title":"a"},{"id":2,"read":true},{"id":3,"read":false}])"));
        NotificationManager manager(u"1.1.8"_s);
        QCOMPARE(manager.unreadCount(), 2); // no "read" counts as unread
        QSignalSpy changed(&manager, &NotificationManager::itemsChanged);
        manager.markAllRead();
        manager.markAllRead();
        // The second call finds nothing unread and emits no signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager.unreadCount(), 0);

        // Valid JSON of the wrong shape gives an empty inbox instead of an error.
        QSettings().setValue(u"notifications/inbox"_s, QByteArray("{\"not\":\"an array\"}"));
        QVERIFY(NotificationManager(u"1.1.8"_s).items().isEmpty());
    }

    // Failures leave inbox and cursor alone and wait for the next turn.
    void failedPolls_data()
    {
        // A column of this type works because Route is declared as a metatype at the top; QFETCH
        // takes it back out of a QVariant.
        QTest::addColumn<LoopbackHttpServer::Route>("route");
        QTest::addColumn<bool>("logged");
        LoopbackHttpServer::Route unavailable;
        unavailable.status = 503;
        QTest::newRow("503") << unavailable << true;
        LoopbackHttpServer::Route stall;
        stall.silent = true;
        QTest::newRow("no answer") << stall << true;
        LoopbackHttpServer::Route malformed;
        malformed.body = "{\"notifications\": [";
        // The transfer itself succeeds here, so no "poll failed" line is expected, but inbox and
        // cursor must stay untouched all the same.
        QTest::newRow("malformed JSON") << malformed << false;
    }

    void failedPolls()
    {
        QFETCH(LoopbackHttpServer::Route, route);
        QFETCH(bool, logged);
        // A cursor other than 0 makes an accidental reset visible.
        QSettings().setValue(u"notifications/last_id"_s, 4);
        m_server.setRoute(kPath, route);
        // poll() waits at most 10 seconds for the request to end, so a silent server needs a
        // transfer time-out well below that: 500 ms instead of 60 seconds.
        auto manager = makeManager(route.silent ? 500 : 60000);
        QSignalSpy changed(manager.get(), &NotificationManager::itemsChanged);
        poll(*manager);
        QCOMPARE(manager->lastId(), 4);
        QCOMPARE(changed.count(), 0);
        QVERIFY(manager->items().isEmpty());
        QVERIFY(manager->pollScheduled());
        QCOMPARE(LogCapture::containsLine(m_log->takeLines(), u"NotificationManager: poll failed:"_s), logged);
    }

    // Nothing in this test runs the event loop, so timers cannot fire and each check sees the
    // direct effect of the call before it.
    void pollingSwitch()
    {
        NotificationManager manager(u"1.1.8"_s);
        // A request asked for is under way at once (its reply exists): none while polling is off.
        manager.pollNow();
        QVERIFY(!manager.pollInFlight());
        manager.setPolling(true);
        manager.setPolling(true);
        // Switching on twice logs once: a call that does not change the state is ignored.
        QCOMPARE(m_log->takeLines().filter(u"NotificationManager: polling on"_s).size(), 1);
        QVERIFY(manager.pollScheduled());
        manager.setPolling(false);
        QVERIFY(!manager.pollScheduled());
        manager.pollNow();
        QVERIFY(!manager.pollInFlight());
        QVERIFY(m_server.requests(kPath).isEmpty());

        // No API address: idle, one line.
        qunsetenv("MORVID_API_BASE_URL");
        manager.setPolling(true);
        manager.pollNow();
        manager.pollNow();
        QVERIFY(!manager.pollInFlight());
        QCOMPARE(m_log->takeLines().filter(u"NotificationManager: no vendor API address is set"_s).size(), 1);
    }

    void localToasts()
    {
        NotificationManager manager(u"1.1.8"_s);
        bool active = true;
        // The lambda captures the variable by reference and is asked at the time of each toast, so
        // changing it below acts on the same manager.
        manager.setApplicationActive([&active] { return active; });
        QSignalSpy toasts(&manager, &NotificationManager::showRequested);
        manager.showProcessingNotification(3, u"Meeting"_s, false); // active: none
        active = false;
        manager.showProcessingNotification(0, u"Meeting"_s, false); // no recording: none
        manager.showProcessingNotification(3, u"Meeting"_s, false);
        manager.showProcessingNotification(4, QString(), true);
        manager.setNotifyProcessing(false);
        manager.showProcessingNotification(5, u"x"_s, true);
        QCOMPARE(toasts.count(), 2);
        QCOMPARE(toasts.at(0), (QList<QVariant>{0, 3, u"Transcript is ready"_s, u"Meeting"_s}));
        // The last argument chooses between summary and transcript. Without a recording title the
        // body falls back to a general hint.
        QCOMPARE(toasts.at(1), (QList<QVariant>{0, 4, u"Summary is ready"_s, u"Click to open the recording."_s}));
    }

    // Server texts arrive as plain text: control characters do not reach the views.
    void plainTexts()
    {
        QJsonObject hostile = notice(8);
        hostile.insert(u"title"_s, u"<b>Bold</b>\u0007\u001b[31m"_s);
        hostile.insert(u"body"_s, 42);
        m_server.setRoute(kPath, reply({hostile}));
        auto manager = makeManager();
        QSignalSpy toasts(manager.get(), &NotificationManager::showRequested);
        poll(*manager);
        QCOMPARE(toasts.count(), 1);
        // Each of the two control characters becomes one space, which leaves two spaces before
        // "[31m". The tags stay as literal text and are not stripped.
        QCOMPARE(toasts.at(0).at(2).toString(), u"<b>Bold</b>  [31m"_s);
        // A body that is not a JSON string, here the number 42, becomes empty rather than "42",
        // and the notice is still shown.
        QCOMPARE(toasts.at(0).at(3).toString(), QString());
        QCOMPARE(manager->items().first().toMap().value(u"title"_s).toString(), u"<b>Bold</b>  [31m"_s);
    }
};


int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor loads the platform plugin. With
    // "offscreen" the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestNotificationManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notificationmanager.moc"
