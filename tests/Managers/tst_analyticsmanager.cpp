// Usage statistics against a real library database and a loopback HTTP server.
#include "AnalyticsManager.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "TestLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

namespace {

const QString kPath = u"/v2/analytics/events"_s;

LoopbackHttpServer::Route accepted(int stored = 0, int skipped = 0)
{
    LoopbackHttpServer::Route route;
    route.status = 202;
    route.contentType = "application/json";
    route.body = QJsonDocument(QJsonObject{{u"stored"_s, stored}, {u"skipped"_s, skipped}}).toJson();
    return route;
}

LoopbackHttpServer::Route withStatus(int status)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    return route;
}

QJsonArray batchOf(const LoopbackHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).array();
}

QStringList names(const QJsonArray &batch)
{
    QStringList list;
    for (const QJsonValue &event : batch)
        list << event.toObject().value(u"name").toString();
    return list;
}

// Fast timings: the send delay is short where a test waits for it and long where it must not fire.
AnalyticsManager::Timings timings(int sendDelayMs, int transferTimeoutMs = 10000)
{
    AnalyticsManager::Timings t;
    t.sendDelayMs = sendDelayMs;
    t.transferTimeoutMs = transferTimeoutMs;
    return t;
}

} // namespace

class TestAnalyticsManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;
    std::unique_ptr<TestLibrary> m_library;

    int rows() { return m_library->value(u"SELECT COUNT(*) FROM pending_analytics"_s).toInt(); }

    void insertRows(int count, const QString &payload = QString())
    {
        for (int i = 0; i < count; ++i) {
            QSqlQuery q(m_library->db());
            q.prepare(u"INSERT INTO pending_analytics (payload) VALUES (?)"_s);
            q.addBindValue(payload.isEmpty() ? u"{\"name\":\"stored_%1\",\"occurred_at\":\"2026-01-01T00:00:00.000Z\"}"_s.arg(i)
                                             : payload);
            QVERIFY(q.exec());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"analytics.log"_s));
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"settings"_s));
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_library = std::make_unique<TestLibrary>();
        QVERIFY(m_library->isOpen());
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        qunsetenv("MORVID_ANALYTICS_ENDPOINT");
        m_server.clearRequests();
        m_server.setRoute(kPath, accepted());
        m_log->takeLines();
    }

    void cleanup() { m_library.reset(); }

    // Four events wait for the timer and go as one batch; a fifth sends at once.
    void fourWaitFifthSends()
    {
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(300));
        for (int i = 0; i < 4; ++i)
            analytics.track(u"e%1"_s.arg(i));
        QVERIFY(!analytics.isSending()); // nothing posted before the timer
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 4, 10000); // written at the end of the turn
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 1, 10000);
        QCOMPARE(names(batchOf(m_server.requests(kPath).at(0))), (QStringList{u"e0"_s, u"e1"_s, u"e2"_s, u"e3"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 0, 10000);

        analytics.setTimings(timings(60000));
        for (int i = 0; i < 5; ++i)
            analytics.track(u"f%1"_s.arg(i));
        QVERIFY(analytics.isSending()); // the fifth flushed without the timer
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 2, 10000);
        QCOMPARE(batchOf(m_server.requests(kPath).at(1)).size(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(analytics.queuedEvents().isEmpty(), 10000);
    }

    // Events of the last turn are written when the manager goes, and read back at the next start.
    void unsentEventsOutliveTheManager()
    {
        {
            AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
            analytics.setTimings(timings(60000));
            analytics.track(u"a"_s);
            analytics.track(u"b"_s);
        }
        QCOMPARE(rows(), 2);
        AnalyticsManager next(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"AnalyticsManager: 2 unsent event(s) loaded from DB"_s));
        QCOMPARE(next.queuedEvents().size(), 2);
    }

    // The wire format: compact JSON with sorted keys, the same text as in the table, the
    // envelope's members and the headers.
    void wireFormat()
    {
        LoopbackHttpServer::Route stall;
        stall.silent = true; // the rows stay, to compare with the body
        m_server.setRoute(kPath, stall);
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(60000, 60000));
        analytics.track(u"with_props"_s, {{u"zeta"_s, 1}, {u"alpha"_s, u"a"_s}, {u"flag"_s, true}});
        analytics.track(u"no_props"_s);
        analytics.track(u"empty_props"_s, QVariantMap());
        analytics.flush();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 1, 10000);
        const LoopbackHttpServer::Request request = m_server.requests(kPath).at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"_s)
                     .match(QString::fromUtf8(request.header("x-morvid-sent-at")))
                     .hasMatch(),
                 request.header("x-morvid-sent-at").constData());

        QStringList payloads;
        QSqlQuery q(m_library->db());
        QVERIFY(q.exec(u"SELECT payload FROM pending_analytics ORDER BY id"_s));
        while (q.next())
            payloads << q.value(0).toString();
        QCOMPARE(QString::fromUtf8(request.body), u"["_s + payloads.join(u',') + u"]"_s);
        QVERIFY(!request.body.contains(' ') && !request.body.contains('\n'));

        // Keys in ascending order at every level.
        const QRegularExpression key(u"\"([a-z_]+)\":"_s);
        QStringList order;
        for (auto it = key.globalMatch(payloads.value(0)); it.hasNext();)
            order << it.next().captured(1);
        QCOMPARE(order, (QStringList{u"app_version"_s, u"device_id"_s, u"language"_s, u"name"_s, u"occurred_at"_s,
                                     u"os"_s, u"properties"_s, u"alpha"_s, u"flag"_s, u"zeta"_s, u"uptime_ms"_s}));

        const QJsonArray batch = batchOf(request);
        QCOMPARE(batch.size(), 3);
        const QJsonObject event = batch.at(0).toObject();
        QCOMPARE(event.value(u"os").toString(), u"linux"_s);
        QCOMPARE(event.value(u"device_id").toString(), u"dev-1"_s);
        QCOMPARE(event.value(u"app_version").toString(), u"1.1.8"_s);
        QCOMPARE(event.value(u"properties").toObject().value(u"flag").toBool(), true);
        QVERIFY(!batch.at(1).toObject().contains(u"properties"));
        QVERIFY(!batch.at(2).toObject().contains(u"properties"));
    }

    // 250 stored events: 200 go at once, the other 50 after the delay; a stored event without a
    // time gets one from its row.
    void reloadedQueueGoesInBatches()
    {
        insertRows(249);
        QVERIFY(m_library->exec(u"INSERT INTO pending_analytics (payload, created_at) VALUES "
                                "('{\"name\":\"old\"}', '2026-02-03 04:05:06')"_s));
        insertRows(1, u"not json"_s);
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(200));
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"AnalyticsManager: 250 unsent event(s) loaded from DB"_s));
        const QJsonObject old = analytics.queuedEvents().last();
        QCOMPARE(old.value(u"occurred_at").toString(), u"2026-02-03T04:05:06.000Z"_s);
        QCOMPARE(old.value(u"occurred_at_estimated").toBool(), true);

        analytics.flush();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 2, 10000);
        QCOMPARE(batchOf(m_server.requests(kPath).at(0)).size(), 200);
        QCOMPARE(batchOf(m_server.requests(kPath).at(1)).size(), 50);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 1, 10000); // only the row that is not an event stays
    }

    void answers_data()
    {
        QTest::addColumn<LoopbackHttpServer::Route>("first");
        QTest::addColumn<bool>("retried");
        QTest::newRow("400 drops") << withStatus(400) << false;
        QTest::newRow("413 drops") << withStatus(413) << false;
        QTest::newRow("401 retries") << withStatus(401) << true;
        QTest::newRow("408 retries") << withStatus(408) << true;
        QTest::newRow("429 retries") << withStatus(429) << true;
        QTest::newRow("503 retries") << withStatus(503) << true;
        LoopbackHttpServer::Route reset;
        reset.reset = true;
        QTest::newRow("reset retries") << reset << true;
        LoopbackHttpServer::Route stall;
        stall.silent = true;
        QTest::newRow("no answer retries") << stall << true;
    }

    void answers()
    {
        QFETCH(LoopbackHttpServer::Route, first);
        QFETCH(bool, retried);
        // A dropped connection is tried again once by the network layer itself, so it comes
        // three times before the good answer.
        m_server.setRouteSequence(kPath, first.reset ? QList{first, first, first, accepted()} : QList{first, accepted()});
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        // Short only where no answer comes: an answer is never cut off by a loaded machine.
        analytics.setTimings(timings(200, first.silent ? 500 : 60000));
        for (int i = 0; i < 5; ++i)
            analytics.track(u"a%1"_s.arg(i));
        QVERIFY(analytics.isSending());
        QTRY_VERIFY_WITH_TIMEOUT(!analytics.isSending(), 10000);
        const QStringList log = m_log->takeLines();
        if (!retried) {
            QVERIFY(LogCapture::containsLine(log, u"server rejected 5 event(s) with HTTP"_s));
            QVERIFY(analytics.queuedEvents().isEmpty());
            QCOMPARE(rows(), 0);
            return;
        }
        QVERIFY(LogCapture::containsLine(log, u"AnalyticsManager: send failed ("_s));
        QCOMPARE(analytics.queuedEvents().size(), 5);
        QCOMPARE(rows(), 5);
        analytics.track(u"later"_s); // the retried batch grows by newer events
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 0, 10000);
        const QStringList last = names(batchOf(m_server.requests(kPath).last()));
        QCOMPARE(last, (QStringList{u"a0"_s, u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"later"_s}));
    }

    void partlyStoredIsLoggedAndRemoved()
    {
        m_server.setRoute(kPath, accepted(7, 3));
        insertRows(10);
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(60000));
        analytics.flush();
        QTRY_VERIFY_WITH_TIMEOUT(!analytics.isSending(), 10000);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                         u"AnalyticsManager: server stored 7 of 10 event(s), skipped 3"_s));
        QVERIFY(analytics.queuedEvents().isEmpty());
        QCOMPARE(rows(), 0);
    }

    // Switching off deletes what waits and records nothing more; a batch in flight whose
    // success arrives after off and on again removes only its own events.
    void disablingAndLateSuccess()
    {
        LoopbackHttpServer::Route late = accepted(5, 0);
        late.delayMs = 600;
        m_server.setRoute(kPath, late);
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(60000));
        for (int i = 0; i < 5; ++i)
            analytics.track(u"old%1"_s.arg(i));
        QVERIFY(analytics.isSending());
        analytics.setEnabled(false);
        QCOMPARE(rows(), 0);
        QVERIFY(analytics.queuedEvents().isEmpty());
        analytics.track(u"ignored"_s);
        QCOMPARE(rows(), 0);
        analytics.setEnabled(true);
        for (int i = 0; i < 3; ++i)
            analytics.track(u"new%1"_s.arg(i));
        QTRY_VERIFY_WITH_TIMEOUT(!analytics.isSending(), 10000);
        QStringList queued;
        for (const QJsonObject &event : analytics.queuedEvents())
            queued << event.value(u"name").toString();
        QCOMPARE(queued, (QStringList{u"new0"_s, u"new1"_s, u"new2"_s}));
        QCOMPARE(rows(), 3);
        const QStringList log = m_log->takeLines();
        QVERIFY(LogCapture::containsLine(log, u"AnalyticsManager: disabled by user"_s));
        QVERIFY(LogCapture::containsLine(log, u"AnalyticsManager: enabled"_s));
    }

    // The table keeps the newest 500 rows; the queue in memory keeps no more.
    void capAt500()
    {
        LoopbackHttpServer::Route stall;
        stall.silent = true;
        m_server.setRoute(kPath, stall);
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        analytics.setTimings(timings(60000, 60000));
        for (int i = 0; i < 500; ++i)
            analytics.track(u"e%1"_s.arg(i));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 500, 10000);
        QVERIFY(!LogCapture::containsLine(m_log->takeLines(), u"row cap"_s));
        analytics.track(u"e500"_s);
        QStringList log;
        QTRY_VERIFY_WITH_TIMEOUT(LogCapture::containsLine(log += m_log->takeLines(),
                                 u"AnalyticsManager: dropped 1 oldest pending event(s) at the 500-row cap"_s), 10000);
        QCOMPARE(rows(), 500);
        QCOMPARE(m_library->value(u"SELECT payload FROM pending_analytics ORDER BY id ASC LIMIT 1"_s)
                     .toString()
                     .contains(u"\"name\":\"e1\""_s),
                 true);
        QCOMPARE(analytics.queuedEvents().size(), 500);
        QCOMPARE(analytics.queuedEvents().first().value(u"name").toString(), u"e1"_s);
    }

    void endpointOverrides()
    {
        // No address anywhere: nothing is sent and one line says so.
        qunsetenv("MORVID_API_BASE_URL");
        {
            AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
            for (int i = 0; i < 6; ++i)
                analytics.track(u"idle"_s);
            analytics.flush();
            QVERIFY(!analytics.isSending());
            QTRY_COMPARE_WITH_TIMEOUT(rows(), 6, 10000); // kept for when an address is set
            const QStringList log = m_log->takeLines();
            QCOMPARE(log.filter(u"AnalyticsManager: no vendor API address is set"_s).size(), 1);
        }
        // A text without a scheme is ignored with a warning; the base address is used.
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        qputenv("MORVID_ANALYTICS_ENDPOINT", "no-scheme-here");
        {
            AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
            QVERIFY(LogCapture::containsLine(m_log->takeLines(),
                                             u"AnalyticsManager: ignoring invalid MORVID_ANALYTICS_ENDPOINT (no-scheme-here)"_s));
            analytics.flush();
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kPath).size(), 1, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(rows(), 0, 10000);
        }
        // A valid override wins over the base address.
        m_server.setRoute(u"/elsewhere"_s, accepted());
        qputenv("MORVID_ANALYTICS_ENDPOINT", m_server.url(u"/elsewhere"_s).toString().toUtf8());
        const qsizetype atBase = m_server.requests(kPath).size();
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"AnalyticsManager: endpoint overridden to"_s));
        for (int i = 0; i < 5; ++i)
            analytics.track(u"o"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(u"/elsewhere"_s).size(), 1, 10000);
        QCOMPARE(m_server.requests(kPath).size(), atBase);
        qunsetenv("MORVID_ANALYTICS_ENDPOINT");
    }

    // An override's user name and password never reach the log, valid or not.
    void endpointOverrideCredentialsStayOutOfTheLog_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("logged");
        QTest::newRow("valid") << m_server.url(u"/elsewhere"_s).toString().replace(u"http://"_s, u"http://zed:s3cret@"_s)
                               << u"AnalyticsManager: endpoint overridden to "_s + m_server.url(u"/elsewhere"_s).toString();
        QTest::newRow("invalid") << u"http://zed:s3cret@bad host/x"_s
                                 << u"AnalyticsManager: ignoring invalid MORVID_ANALYTICS_ENDPOINT (http://bad host/x)"_s;
    }
    void endpointOverrideCredentialsStayOutOfTheLog()
    {
        QFETCH(QString, override);
        QFETCH(QString, logged);
        qputenv("MORVID_ANALYTICS_ENDPOINT", override.toUtf8());
        m_log->takeLines();
        {
            AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        }
        qunsetenv("MORVID_ANALYTICS_ENDPOINT");
        const QStringList lines = m_log->takeLines();
        QVERIFY2(LogCapture::containsLine(lines, logged), qPrintable(lines.join(u'\n')));
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(u"s3cret"_s), qPrintable(line));
            QVERIFY2(!line.contains(u"zed"_s), qPrintable(line));
        }
    }
};


QTEST_GUILESS_MAIN(TestAnalyticsManager)
#include "tst_analyticsmanager.moc"
