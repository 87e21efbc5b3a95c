// The desktop's notification service as the tray's toasts use it: a notification server on the
// test session bus (a connection of its own) records what it is asked and answers a click.
#include "DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class RecordingServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QList<QVariantMap> shown;
    uint nextId = 40;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int timeout)
    {
        const uint id = replacesId ? replacesId : ++nextId;
        shown.append({{u"app"_s, appName}, {u"replaces"_s, replacesId}, {u"title"_s, summary}, {u"body"_s, body},
                      {u"actions"_s, actions}, {u"timeout"_s, timeout}, {u"id"_s, id}});
        return id;
    }

signals:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

class TestDesktopNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingServer> m_server;

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (run inside scripts/test-env.sh)");
        QCoreApplication::setApplicationName(u"Morvid"_s);
        // The server under the well-known name, on a connection of its own.
        m_server = std::make_unique<RecordingServer>();
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"notices"_s);
        QVERIFY(bus.registerObject(u"/org/freedesktop/Notifications"_s, m_server.get(),
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(bus.registerService(u"org.freedesktop.Notifications"_s));
    }

    void init() { m_server->shown.clear(); }

    // Text from outside stays text: a server that reads markup gets the body escaped, one that
    // does not gets it as it is. The title is never markup.
    void bodyMarkup_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("markup") << QStringList{u"body"_s, u"body-markup"_s, u"actions"_s}
                                << u"Call &lt;b&gt;Q3&lt;/b&gt; &amp; more"_s;
        QTest::newRow("plain") << QStringList{u"body"_s, u"actions"_s} << u"Call <b>Q3</b> & more"_s;
    }

    void bodyMarkup()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        m_server->capabilities = capabilities;
        RecordingServer *server = m_server.get();
        platform::DesktopNotifications notices;
        QVERIFY(notices.isAvailable());
        QTRY_VERIFY_WITH_TIMEOUT(notices.capabilitiesKnown(), 5000);
        notices.showMessage(u"<i>Transcript</i> is ready"_s, u"Call <b>Q3</b> & more"_s, 8000);
        QTRY_COMPARE_WITH_TIMEOUT(server->shown.size(), 1, 5000);
        const QVariantMap shown = server->shown.first();
        QCOMPARE(shown.value(u"app"_s).toString(), u"Morvid"_s);
        QCOMPARE(shown.value(u"title"_s).toString(), u"<i>Transcript</i> is ready"_s);
        QCOMPARE(shown.value(u"timeout"_s).toInt(), 8000);
        QVERIFY(shown.value(u"actions"_s).toStringList().contains(u"default"_s));
        QCOMPARE(shown.value(u"body"_s).toString(), body);
    }

    // A click on the newest notice is a click on the toast; a click on an older (replaced or
    // closed) one, or another action, is not. A new notice replaces the one shown before, also
    // when it comes before the server has answered for that one: then the newest waits for the
    // answer, and one it overtook while waiting is not shown.
    void clicks()
    {
        RecordingServer *server = m_server.get();
        platform::DesktopNotifications notices;
        QSignalSpy clicked(&notices, &platform::DesktopNotifications::messageClicked);
        notices.showMessage(u"One"_s, QString(), 8000);
        notices.showMessage(u"Two"_s, QString(), 8000);
        notices.showMessage(u"Three"_s, QString(), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(server->shown.size(), 2, 5000);
        const uint first = server->shown.at(0).value(u"id"_s).toUInt();
        QCOMPARE(server->shown.at(0).value(u"title"_s).toString(), u"One"_s);
        QCOMPARE(server->shown.at(1).value(u"title"_s).toString(), u"Three"_s);
        QCOMPARE(server->shown.at(1).value(u"replaces"_s).toUInt(), first);
        const uint id = server->shown.at(1).value(u"id"_s).toUInt();

        emit server->ActionInvoked(id, u"other"_s);
        emit server->ActionInvoked(id + 1, u"default"_s);
        emit server->ActionInvoked(id, u"default"_s);
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 5000);
        emit server->NotificationClosed(id, 2);
        emit server->ActionInvoked(id, u"default"_s);
        QTest::qWait(200);
        QCOMPARE(clicked.count(), 1);
    }

    void noServer()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"nobus"_s);
        platform::DesktopNotifications notices(bus);
        QVERIFY(!notices.isAvailable());
        notices.showMessage(u"Nobody"_s, u"listens"_s, 8000); // no crash, a warning only
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifications)

#include "tst_desktopnotifications.moc"
