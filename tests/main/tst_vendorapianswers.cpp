// What every service that talks to the vendor API does with the server's answers, against loopback
// HTTP servers: a redirect to another host is never followed (the install identifier stays with
// the vendor's host), an answer longer than its bound is broken off, and server text reaches the
// log escaped and short.
#include "AnalyticsManager.h"
#include "ApiReplies.h"
#include "CrashUploader.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "ModelSetupManager.h"
#include "NotificationManager.h"
#include "TestLibrary.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

namespace {

const QString kDeviceId = u"dev-secret-1"_s;

// The services, each with the path it asks for.
enum class Service { UsageEvents, CrashReport, Notices, Status, Config };

QString pathOf(Service service)
{
    switch (service) {
    case Service::UsageEvents: return u"/v2/analytics/events"_s;
    case Service::CrashReport: return u"/v2/crashes"_s;
    case Service::Notices: return u"/v2/notifications"_s;
    case Service::Status: return u"/v2/app/status"_s;
    case Service::Config: return u"/v2/app/config"_s;
    }
    return {};
}

qint64 boundOf(Service service)
{
    switch (service) {
    case Service::UsageEvents:
    case Service::CrashReport: return ApiReplies::kReceiptAnswerBytes;
    case Service::Notices: return ApiReplies::kNoticesAnswerBytes;
    case Service::Status: return ApiReplies::kStatusAnswerBytes;
    case Service::Config: return ApiReplies::kConfigAnswerBytes;
    }
    return 0;
}

// A JSON answer of exactly `size` bytes: the object padded with spaces.
LoopbackHttpServer::Route jsonOfSize(int status, const QByteArray &json, qint64 size)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    route.contentType = "application/json";
    route.body = json + QByteArray(size - json.size(), ' ');
    return route;
}

QByteArray goodAnswer(Service service, const LoopbackHttpServer &server)
{
    switch (service) {
    case Service::UsageEvents: return R"({"stored":1,"skipped":0})";
    case Service::CrashReport: return R"({"id":"r-1","dropped":false})";
    case Service::Notices: return R"({"notifications":[{"id":7,"title":"Hello","body":"World"}]})";
    case Service::Status:
        return QJsonDocument(QJsonObject{{u"updater_url"_s, server.url(u"/feed.json"_s).toString()}}).toJson(
            QJsonDocument::Compact);
    case Service::Config: return R"({"models":{"whisper":{"size_mb":466}}})";
    }
    return {};
}

int goodStatus(Service service)
{
    return service == Service::UsageEvents || service == Service::CrashReport ? 202 : 200;
}

} // namespace

class TestVendorApiAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_vendor;
    LoopbackHttpServer m_elsewhere;
    QStringList m_lines; // the log lines of the last runOnce

    // Runs one request of the service against the vendor server to its end; true when the
    // service took the answer as a success. The log lines it wrote are in m_lines afterwards.
    bool runOnce(Service service)
    {
        m_log->takeLines();
        const bool taken = requestOnce(service);
        m_lines = m_log->takeLines();
        if (service == Service::Notices)
            return taken && !LogCapture::containsLine(m_lines, u"NotificationManager: poll failed"_s);
        return taken;
    }

    bool requestOnce(Service service)
    {
        switch (service) {
        case Service::UsageEvents: {
            TestLibrary library;
            AnalyticsManager analytics(u"1.1.8"_s, kDeviceId, u"morvid"_s);
            AnalyticsManager::Timings timings;
            timings.sendDelayMs = 600000; // no retry while the test looks
            analytics.setTimings(timings);
            analytics.track(u"app_open"_s);
            analytics.flush();
            if (!QTest::qWaitFor([&] { return analytics.isSending(); }, 10000))
                return false;
            if (!QTest::qWaitFor([&] { return !analytics.isSending(); }, 20000))
                return false;
            return analytics.queuedEvents().isEmpty();
        }
        case Service::CrashReport: {
            const QString folder = m_dir.filePath(u"crashes"_s);
            QDir().mkpath(folder);
            QFile record(folder + u"/crash_2026-01-01_10-00-00.txt"_s);
            if (!record.open(QIODevice::WriteOnly))
                return false;
            record.write("crash: abort\n");
            record.close();
            CrashUploader uploader;
            uploader.setCrashesFolder(folder);
            uploader.setDeviceId(kDeviceId);
            uploader.setAppVersion(u"1.1.8"_s);
            uploader.setAllowed(true);
            QSignalSpy finished(&uploader, &CrashUploader::finished);
            uploader.start();
            if (!finished.wait(20000))
                return false;
            const bool sent = finished.first().at(0).toInt() == 1;
            QFile::remove(record.fileName());
            return sent;
        }
        case Service::Notices: {
            NotificationManager notices(u"1.1.8"_s);
            notices.setDeviceId(kDeviceId);
            notices.setCategories(true, false);
            notices.setPolling(true);
            notices.pollNow();
            if (!notices.pollInFlight())
                return false;
            return QTest::qWaitFor([&] { return !notices.pollInFlight(); }, 20000);
        }
        case Service::Status: {
            UpdateChecker checker(u"1.1.8"_s);
            QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
            checker.checkNow();
            if (!finished.wait(20000))
                return false;
            return finished.first().at(0).toString() == u"updater"_s;
        }
        case Service::Config: {
            ModelSetupManager models;
            QSignalSpy refreshed(&models, &ModelSetupManager::modelListRefreshed);
            models.setOnline(false);
            models.checkStatus();
            models.refreshModelList();
            if (!refreshed.wait(20000))
                return false;
            return refreshed.first().at(0).toBool();
        }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"api.log"_s));
        qInstallMessageHandler(Logger::messageHandler); // the update check writes to Qt's debug channel
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"settings"_s));
        QVERIFY(m_vendor.listen());
        QVERIFY(m_elsewhere.listen());
        qputenv("MORVID_API_BASE_URL", m_vendor.url(QString()).toString().toUtf8());
        qunsetenv("MORVID_ANALYTICS_ENDPOINT");
        m_vendor.setRoute(u"/feed.json"_s, jsonOfSize(200, R"({"updates":{}})", 14));
    }

    void init()
    {
        m_vendor.clearRequests();
        m_elsewhere.clearRequests();
    }

    // Each service's request, answered with a redirect to another host (or another port of
    // this one), goes no further: the other server never hears of it, and the request fails.
    void redirectsElsewhereAreNotFollowed_data()
    {
        QTest::addColumn<Service>("service");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("otherHost");
        for (const int status : {302, 307}) {
            for (const bool otherHost : {true, false}) {
                const QString suffix = u"%1 to another %2"_s.arg(status).arg(otherHost ? u"host"_s : u"port"_s);
                QTest::newRow(qPrintable(u"usage events, "_s + suffix)) << Service::UsageEvents << status << otherHost;
                QTest::newRow(qPrintable(u"crash report, "_s + suffix)) << Service::CrashReport << status << otherHost;
                QTest::newRow(qPrintable(u"notices, "_s + suffix)) << Service::Notices << status << otherHost;
                QTest::newRow(qPrintable(u"status, "_s + suffix)) << Service::Status << status << otherHost;
                QTest::newRow(qPrintable(u"model config, "_s + suffix)) << Service::Config << status << otherHost;
            }
        }
    }
    void redirectsElsewhereAreNotFollowed()
    {
        QFETCH(Service, service);
        QFETCH(int, status);
        QFETCH(bool, otherHost);
        if (otherHost && !m_elsewhere.hasSecondHost())
            QSKIP("127.0.0.2 is not available here");
        const QString path = pathOf(service);
        m_elsewhere.setRoute(path, jsonOfSize(goodStatus(service), goodAnswer(service, m_vendor), 100));
        LoopbackHttpServer::Route redirect;
        redirect.status = status;
        redirect.location = m_elsewhere.url(path, otherHost ? u"127.0.0.2"_s : u"127.0.0.1"_s).toEncoded();
        m_vendor.setRoute(path, redirect);

        QVERIFY(!runOnce(service));
        QCOMPARE(m_vendor.requests(path).size(), 1);
        QCOMPARE(m_elsewhere.requests().size(), 0);
    }

    // The same answers straight from the vendor's host are taken; so is an answer of exactly the
    // bound. One byte more and the answer is broken off, the request counts as failed and the log
    // says so in one short line.
    void answerBounds_data()
    {
        QTest::addColumn<Service>("service");
        QTest::newRow("usage events") << Service::UsageEvents;
        QTest::newRow("crash report") << Service::CrashReport;
        QTest::newRow("notices") << Service::Notices;
        QTest::newRow("status") << Service::Status;
        QTest::newRow("model config") << Service::Config;
    }
    void answerBounds()
    {
        QFETCH(Service, service);
        const QString path = pathOf(service);
        const qint64 bound = boundOf(service);
        const QByteArray good = goodAnswer(service, m_vendor);

        m_vendor.setRoute(path, jsonOfSize(goodStatus(service), good, good.size()));
        QVERIFY(runOnce(service));
        m_vendor.setRoute(path, jsonOfSize(goodStatus(service), good, bound));
        QVERIFY(runOnce(service));

        m_vendor.setRoute(path, jsonOfSize(goodStatus(service), good, bound + 1));
        const bool taken = runOnce(service);
        const QStringList &lines = m_lines;
        // Usage events and a crash report count as taken all the same (the server answered 202:
        // sending them again would count them twice); only the receipt stays unread.
        QCOMPARE(taken, service == Service::UsageEvents || service == Service::CrashReport);
        QVERIFY2(LogCapture::containsLine(lines, u"answer longer than %1 bytes, broken off"_s.arg(bound)),
                 qPrintable(lines.join(u'\n')));
        for (const QString &line : lines)
            QVERIFY2(line.size() < 2 * ApiReplies::kLoggedChars, qPrintable(line.left(200)));
    }

    // A 50 MB status answer of random bytes: broken off at the bound, and nothing of it reaches
    // the log unescaped. A short answer of the same bytes is logged escaped and cut.
    void statusAnswerOfRandomBytes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("50 MB") << qint64(50) * 1024 * 1024;
        QTest::newRow("20 KB") << qint64(20) * 1024;
    }
    void statusAnswerOfRandomBytes()
    {
        QFETCH(qint64, size);
        LoopbackHttpServer::Route route;
        route.status = 200;
        route.contentType = "application/json";
        route.patternSize = size;
        m_vendor.setRoute(pathOf(Service::Status), route);

        QVERIFY(!runOnce(Service::Status));
        const QStringList &lines = m_lines;
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QVERIFY2(line.size() < 2 * ApiReplies::kLoggedChars, qPrintable(line.left(200)));
            for (const QChar c : line)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(line.left(200)));
        }
        if (size > ApiReplies::kStatusAnswerBytes) {
            QVERIFY(LogCapture::containsLine(lines, u"answer longer than %1 bytes"_s.arg(ApiReplies::kStatusAnswerBytes)));
        } else {
            const int raw = LogCapture::indexOf(lines, u"[updater] /v2/app/status raw response:"_s);
            QVERIFY2(raw >= 0, qPrintable(lines.join(u'\n')));
            QVERIFY2(lines.at(raw).contains(u"... (cut, %1 bytes in all)"_s.arg(size)), qPrintable(lines.at(raw)));
        }
    }
};

QTEST_MAIN(TestVendorApiAnswers)

#include "tst_vendorapianswers.moc"
