// Update checks: the version comparison, the status request against a loopback HTTP server and
// the program's own updater reading a feed (with redirects) and offering only an https page.
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "UpdateChecker.h"
#include "Updater.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Drives the update check from end to end without leaving the machine. A loopback server answers
// the status request, whose reply names the feed; the updater reads that feed and passes an offer
// to a prompt which records it and returns a preset answer. Pages that would open in a browser
// land in a URL sink instead. The updater is a single shared instance and the server, offers and
// opened URLs are shared by the tests, so init() resets them, while each test sets the routes it
// needs before it starts a check.
Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

namespace {

const QString kStatus = u"/v2/app/status"_s;

LoopbackHttpServer::Route json(const QJsonObject &object, int status = 200)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    route.contentType = "application/json";
    route.body = QJsonDocument(object).toJson();
    return route;
}

// Entries are keyed by platform, so passing a key other than the default "linux" builds a feed
// with nothing for the platform these tests expect.
QJsonObject feed(const QString &latest, const QString &openUrl, const QString &platform = u"linux"_s)
{
    return QJsonObject{{u"updates"_s,
                        QJsonObject{{platform, QJsonObject{{u"latest-version"_s, latest},
                                                           {u"download-url"_s, u"https://example.org/setup.exe"_s},
                                                           {u"open-url"_s, openUrl},
                                                           {u"changelog"_s, u"<b>Fixes</b>"_s}}}}}};
}

} // namespace

// Receives what QDesktopServices would have opened.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot: QDesktopServices calls the handler by the name "open" through the
    // meta-object system.
    void open(const QUrl &url) { opened << url; }
};

class TestUpdateChecker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory and so destroyed before it, while the folder of the
    // log file still exists.
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;
    UrlSink m_urls;
    QList<Updater::Offer> m_offers;
    // The answer the prompt gives to an offer: true accepts it. init() sets it back to true, so a
    // declining row doesn't affect the next.
    bool m_accept = true;

    // Runs a user-started check and waits for the updater to finish with the feed.
    void checkAndWaitForFeed(UpdateChecker &checker)
    {
        // Both spies exist before the check starts, so no signal can slip past them.
        QSignalSpy done(Updater::instance(), &Updater::checkDone);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkNow();
        QVERIFY(finished.wait(10000));
        // The outcome "updater" means that the status reply held a usable feed address and the
        // updater took over. The check finishes there, before the feed's result is known.
        QCOMPARE(finished.at(0).at(0).toString(), u"updater"_s);
        // Polls the count instead of calling wait(), which would miss a checkDone that had already
        // arrived.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"updates.log"_s));
        qInstallMessageHandler(Logger::messageHandler); // the debug lines, as the program records them
        QVERIFY(m_server.listen());
        QDesktopServices::setUrlHandler(u"https"_s, &m_urls, "open");
        QDesktopServices::setUrlHandler(u"http"_s, &m_urls, "open");
        // Stands in for the dialog: each offer is recorded for the test to inspect, and the return
        // value plays the user's choice.
        Updater::instance()->setPrompt([this](const Updater::Offer &offer) {
            m_offers << offer;
            return m_accept;
        });
    }

    // The handlers point at a member of this object, so they are removed before it is destroyed.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }

    void init()
    {
        // Set again for each test and row, because noAddressStaysIdle() removes the variable. The
        // server is already listening by then, so its address is known.
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
        m_server.clearRequests();
        m_offers.clear();
        m_urls.opened.clear();
        m_accept = true;
    }

    void newerVersion_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("minor") << u"1.2.0"_s << u"1.1.8"_s << true;
        QTest::newRow("equal") << u"1.1.8"_s << u"1.1.8"_s << false;
        // A leading v is skipped and a missing part counts as 0, so v1.2 compares as 1.2.0 against
        // 1.1.9.
        QTest::newRow("v and missing patch") << u"v1.2"_s << u"1.1.9"_s << true;
        QTest::newRow("major only") << u"2"_s << u"1.9.9"_s << true;
        QTest::newRow("release after pre-release") << u"1.2.0"_s << u"1.2.0-beta3"_s << true;
        QTest::newRow("pre-release before release") << u"1.2.0-beta3"_s << u"1.2.0"_s << false;
        QTest::newRow("tag number") << u"1.2.0-beta3"_s << u"1.2.0-beta2"_s << true;
        QTest::newRow("rc after beta") << u"1.2.0-rc1"_s << u"1.2.0-beta5"_s << true;
        // Tags compare by character code, where "B" (66) comes before "a" (97), so Beta1 ranks
        // below alpha1.
        QTest::newRow("upper case sorts first") << u"1.2.0-Beta1"_s << u"1.2.0-alpha1"_s << false;
        QTest::newRow("no digits") << u"latest"_s << u"1.0.0"_s << false;
        // The first version-like text is 1.3, read as 1.3.0; the 7 further on plays no part.
        QTest::newRow("first match counts") << u"version 1.3 (build 7)"_s << u"1.2.9"_s << true;
        QTest::newRow("older") << u"1.1.7"_s << u"1.1.8"_s << false;
        // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647. Read as 0 it
        // makes the candidate 0.0, which is older than 0.1.
        QTest::newRow("number too large reads as 0") << u"99999999999.0"_s << u"0.1"_s << false;
    }

    void newerVersion()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(isNewerVersion(candidate, current), newer);
    }

    // "unknown" stands for a reply that arrived but gave no usable feed address, "failed" for a
    // request that brought no successful reply. Neither reaches the updater.
    void statusOutcomes_data()
    {
        QTest::addColumn<LoopbackHttpServer::Route>("route");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no updater_url") << json({{u"status"_s, u"ok"_s}}) << u"unknown"_s;
        QTest::newRow("updater_url not text") << json({{u"updater_url"_s, 5}}) << u"unknown"_s;
        LoopbackHttpServer::Route malformed;
        malformed.body = "{not json";
        QTest::newRow("malformed JSON") << malformed << u"unknown"_s;
        QTest::newRow("feed over plain http elsewhere")
            << json({{u"updater_url"_s, u"http://updates.example.org/feed.json"_s}}) << u"unknown"_s;
        QTest::newRow("503") << json({}, 503) << u"failed"_s;
        LoopbackHttpServer::Route late;
        late.silent = true;
        QTest::newRow("no reply within the time-out") << late << u"failed"_s;
    }

    void statusOutcomes()
    {
        QFETCH(LoopbackHttpServer::Route, route);
        QFETCH(QString, outcome);
        m_server.setRoute(kStatus, route);
        UpdateChecker checker(u"1.1.8"_s);
        // Short only where no answer comes: an answer is never cut off by a loaded machine.
        checker.setTimeoutMs(route.silent ? 500 : 60000);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        // Counts both edges of the checking state: one change when the check starts and one when
        // it ends.
        QSignalSpy checking(&checker, &UpdateChecker::checkingChanged);
        checker.checkNow();
        QVERIFY(checker.checking());
        checker.checkNow(); // silent while one runs
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), outcome);
        QVERIFY(!checker.checking());
        // A third change would mean that the second checkNow() had started a check of its own.
        QCOMPARE(checking.count(), 2);
        QCOMPARE(m_server.requests(kStatus).size(), 1);
        QCOMPARE(m_server.requests(kStatus).at(0).path, QByteArray("/v2/app/status?platform=linux"));
        // Leaves time for a stray second result, so that the count below proves there is just one.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    // A newer version on the feed (reached through a redirect): the offer names the https
    // release page, which opens when accepted; nothing is downloaded.
    void newerVersionOffersTheReleasePage()
    {
        LoopbackHttpServer::Route redirect;
        redirect.status = 302;
        // A full address rather than a path, since it goes into the redirect reply as it stands.
        redirect.location = m_server.url(u"/feed.json"_s).toString().toUtf8();
        m_server.setRoute(u"/appcast"_s, redirect);
        m_server.setRoute(u"/feed.json"_s,
                          json(feed(u"1.2.0"_s, u"https://example.org/releases/1.2.0"_s)));
        // The status reply names /appcast, which redirects to /feed.json, so the offer can appear
        // only if the updater follows the redirect.
        m_server.setRoute(kStatus, json({{u"updater_url"_s, m_server.url(u"/appcast"_s).toString()}}));
        UpdateChecker checker(u"1.1.8"_s);
        checkAndWaitForFeed(checker);
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(int(m_offers.at(0).kind), int(Updater::Offer::Kind::UpdateAvailable));
        QCOMPARE(m_offers.at(0).latestVersion, u"1.2.0"_s);
        QCOMPARE(m_offers.at(0).currentVersion, u"1.1.8"_s);
        QCOMPARE(m_offers.at(0).changelog, u"<b>Fixes</b>"_s); // shown as plain text by the dialog
        QCOMPARE(m_urls.opened, (QList<QUrl>{QUrl(u"https://example.org/releases/1.2.0"_s)}));
        QCOMPARE(m_server.requests(u"/feed.json"_s).size(), 1);
        for (const auto &request : m_server.requests())
            QVERIFY2(!request.path.contains("setup"), request.path.constData());
    }

    void releasePageMustBeHttps_data()
    {
        QTest::addColumn<QString>("openUrl");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https, accepted") << u"https://example.org/r"_s << true << true;
        QTest::newRow("https, declined") << u"https://example.org/r"_s << false << false;
        QTest::newRow("http") << u"http://example.org/r"_s << true << false;
        QTest::newRow("file") << u"file:///usr/bin/sh"_s << true << false;
        // Has the right scheme but an empty host, so checking the scheme alone would let it
        // through.
        QTest::newRow("https without host") << u"https:///r"_s << true << false;
        QTest::newRow("none") << QString() << true << false;
    }

    void releasePageMustBeHttps()
    {
        QFETCH(QString, openUrl);
        QFETCH(bool, accept);
        QFETCH(bool, opens);
        m_accept = accept;
        m_server.setRoute(u"/feed.json"_s, json(feed(u"2.0.0"_s, openUrl)));
        m_server.setRoute(kStatus, json({{u"updater_url"_s, m_server.url(u"/feed.json"_s).toString()}}));
        UpdateChecker checker(u"1.1.8"_s);
        checkAndWaitForFeed(checker);
        // An unusable page doesn't suppress the offer: the user still hears of version 2.0.0, only
        // without a page to open.
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(m_offers.at(0).releasePage.isEmpty(), !(openUrl.startsWith(u"https://e"_s)));
        QCOMPARE(m_urls.opened.size(), opens ? 1 : 0);
    }

    void feedOutcomes_data()
    {
        QTest::addColumn<QJsonObject>("feedObject");
        QTest::addColumn<int>("kind");
        QTest::newRow("same version") << feed(u"1.1.8"_s, u"https://example.org/r"_s)
                                      << int(Updater::Offer::Kind::UpToDate);
        // Version 9.0.0 would be newer, but it is listed for windows only. With no linux entry the
        // result is FeedUnreadable rather than UpToDate.
        QTest::newRow("another platform only") << feed(u"9.0.0"_s, u"https://example.org/r"_s, u"windows"_s)
                                               << int(Updater::Offer::Kind::FeedUnreadable);
    }

    // A user-started check tells the user when there is nothing new; the start-up check does not.
    void feedOutcomes()
    {
        QFETCH(QJsonObject, feedObject);
        QFETCH(int, kind);
        m_server.setRoute(u"/feed.json"_s, json(feedObject));
        m_server.setRoute(kStatus, json({{u"updater_url"_s, m_server.url(u"/feed.json"_s).toString()}}));
        UpdateChecker checker(u"1.1.8"_s);
        checkAndWaitForFeed(checker);
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(int(m_offers.at(0).kind), kind);

        // Drops the offer of the user-started check, so that any entry found later must come from
        // the start-up check.
        m_offers.clear();
        QSignalSpy done(Updater::instance(), &Updater::checkDone);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.startupCheck();
        QVERIFY(done.wait(10000));
        // The updater reaches the same result as before and reports it through checkDone; only the
        // prompt and checkFinished stay quiet.
        QCOMPARE(done.at(0).at(1).toInt(), kind);
        QVERIFY(m_offers.isEmpty());
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_urls.opened.isEmpty());
    }

    void startupCheckReportsNothing()
    {
        m_server.setRoute(kStatus, json({}, 503));
        UpdateChecker checker(u"1.1.8"_s);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        QSignalSpy checking(&checker, &UpdateChecker::checkingChanged);
        checker.startupCheck();
        // A start-up check emits no checkFinished, so the two changes of the checking state are
        // what shows that it has run and ended.
        QTRY_COMPARE_WITH_TIMEOUT(checking.count(), 2, 10000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(LogCapture::containsLine(m_log->takeLines(), u"[updater] /v2/app/status failed:"_s));

        // Cancelled while waiting (offline mode switched on): no feed is fetched.
        LoopbackHttpServer::Route slow = json({{u"updater_url"_s, m_server.url(u"/feed.json"_s).toString()}});
        // Holds the reply back long enough for the cancel to fall between request and answer.
        slow.delayMs = 1000;
        m_server.setRoute(kStatus, slow);
        // Forgets the request answered with 503, so that the count of 1 below belongs to the
        // delayed check.
        m_server.clearRequests();
        checker.startupCheck();
        // Cancels only after the server has seen the request, so the test covers a check under way
        // and not one that never left.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(kStatus).size(), 1, 10000);
        checker.cancelStartupCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!checker.checking(), 10000);
        // Outlasts the 1000 ms delay, so a reply that was still being handled would have led to a
        // feed request by now.
        QTest::qWait(1500);
        QCOMPARE(m_server.requests(u"/feed.json"_s).size(), 0);
        QCOMPARE(finished.count(), 0);
    }

    void noAddressStaysIdle()
    {
        qunsetenv("MORVID_API_BASE_URL");
        UpdateChecker checker(u"1.1.8"_s);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.startupCheck();
        checker.checkNow();
        // Looked at without waiting: with no address, checkNow() reports its result before it
        // returns. The single entry is its own, as the start-up check adds none.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), u"unknown"_s);
        QVERIFY(!checker.checking());
        QVERIFY(m_server.requests().isEmpty());
        // Two checks ran without an address, yet the message appears once.
        QCOMPARE(m_log->takeLines().filter(u"UpdateChecker: no vendor API address is set"_s).size(), 1);
    }
};


int main(int argc, char **argv)
{
    // Must come before the application object, which loads the platform plugin as it is
    // constructed. With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestUpdateChecker test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updatechecker.moc"
