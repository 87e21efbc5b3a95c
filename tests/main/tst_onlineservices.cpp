// The online services as main wires them, against one loopback HTTP server: each talks to it
// while allowed, and from the moment offline mode is switched on none sends another request.
#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "CrashReporter.h"
#include "CrashUploader.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "ModalScript.h"
#include "NotificationManager.h"
#include "OnlineServices.h"
#include "ServicePlatform.h"
#include "ServiceWiring.h"
#include "TestLibrary.h"
#include "Translations.h"
#include "UpdateChecker.h"
#include "Updater.h"
#include "MorvidTestPaths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

LoopbackHttpServer::Route slowJson(const QByteArray &body, int status = 200, int delayMs = 0)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    route.contentType = "application/json";
    route.body = body;
    route.delayMs = delayMs;
    return route;
}

// Every URL that the desktop was asked to open, whatever its scheme.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    const QStringList schemes{u"http"_s, u"https"_s, u"file"_s, u"mailto"_s, u"morvid"_s, u"data"_s};
    QList<QUrl> opened;

    OpenedUrls()
    {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~OpenedUrls() override
    {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

public slots:
    void record(const QUrl &url) { opened << url; }
};

} // namespace

class TestOnlineServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    LoopbackHttpServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = std::make_unique<LogCapture>(m_dir.filePath(u"online.log"_s));
        QVERIFY(m_server.listen());
        qputenv("MORVID_API_BASE_URL", m_server.url(QString()).toString().toUtf8());
    }

    void offlineModeStopsEveryRequest()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setOfflineMode(false);
        settings->setSendUsageStatistics(true);
        settings->setSendCrashReports(true);
        settings->setNotifyTransactional(true);

        // Every answer comes late, so that each service has a request in flight or waiting.
        m_server.setRoute(u"/v2/app/status"_s,
                          slowJson(QJsonDocument(QJsonObject{{u"updater_url"_s, m_server.url(u"/feed.json"_s).toString()}}).toJson(),
                                   200, 1500));
        m_server.setRoute(u"/feed.json"_s, slowJson(R"({"updates":{"linux":{"latest-version":"9.0"}}})"));
        m_server.setRoute(u"/v2/analytics/events"_s, slowJson(R"({"stored":1})", 202, 300));
        m_server.setRoute(u"/v2/notifications"_s, slowJson(R"({"notifications":[]})"));
        m_server.setRoute(u"/v2/crashes"_s, slowJson("{}", 202));
        QDir().mkpath(CrashReporter::crashesDir());
        QFile record(CrashReporter::crashesDir() + u"/crash_2026-01-01_10-00-00.txt"_s);
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write("crash: abort\n");
        record.close();

        TestLibrary library;
        QVERIFY(library.isOpen());
        UpdateChecker updateChecker(u"1.1.8"_s);
        startUpdateChecks(updateChecker, settings);
        wireUpdateCheckOffline(settings, &updateChecker);
        QList<Updater::Offer> offers;
        Updater::instance()->setPrompt([&offers](const Updater::Offer &offer) {
            offers << offer;
            return false;
        });
        AnalyticsManager analytics(u"1.1.8"_s, u"dev-1"_s, u"morvid"_s);
        wireUsageStatistics(settings, &analytics);
        analytics.track(u"app_open"_s);
        analytics.flush();
        CrashUploader uploader;
        uploader.setDeviceId(u"dev-1"_s);
        uploader.setAppVersion(u"1.1.8"_s);
        wireCrashUpload(settings, &uploader);
        NotificationManager notifications(u"1.1.8"_s);
        NotificationManager::Timings timings;
        timings.firstPollMs = 100;
        notifications.setTimings(timings);
        notifications.setDeviceId(u"dev-1"_s);
        notifications.setAnalyticsManager(&analytics);
        wireNotificationSettings(settings, &notifications);

        // Each service has spoken: the start-up check, the "app_open" event, the first poll.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(u"/v2/app/status"_s).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(u"/v2/analytics/events"_s).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(u"/v2/notifications"_s).size(), 1, 10000);
        QVERIFY(QJsonDocument::fromJson(m_server.requests(u"/v2/analytics/events"_s).at(0).body)
                    .toJson()
                    .contains("app_open"));
        QVERIFY(updateChecker.checking());

        settings->setOfflineMode(true);
        const qsizetype seen = m_server.requests().size();

        for (int i = 0; i < 10; ++i)
            analytics.track(u"while_offline"_s);
        analytics.flush();
        notifications.pollNow();
        uploader.start();
        // Past the start-up check's late answer, a retry of statistics and the crash upload's
        // 5000 ms start.
        QTest::qWait(6000);
        QCOMPARE(m_server.requests().size(), seen);
        QVERIFY(!updateChecker.checking());
        QVERIFY(offers.isEmpty());
        QVERIFY(!notifications.isPolling());
        QVERIFY(analytics.queuedEvents().isEmpty());
        QVERIFY(QFile::exists(record.fileName()));

        // A check the user starts still runs in offline mode.
        QSignalSpy finished(&updateChecker, &UpdateChecker::checkFinished);
        updateChecker.checkNow();
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_server.requests(u"/v2/app/status"_s).size(), 2);
        settings->setOfflineMode(false);
    }

    // The release notes of the update dialog are the feed's text: the real dialog shows them as
    // typed, and a click where a link of the notes would be opens nothing, whatever its scheme.
    void releaseNotesArePlainText()
    {
        const QString picture = m_server.url(u"/notes.png"_s).toString();
        const QString notes = u"<a href=\"file:///etc/passwd\">local</a> <a href=\"morvid://run\">app</a> "
                              u"<img src=\"%1\"> <b>x</b> https://example.com/plain"_s.arg(picture);
        const QJsonObject entry{{u"latest-version"_s, u"9.0"_s}, {u"changelog"_s, notes}};
        const QJsonObject feedBody{{u"updates"_s, QJsonObject{{QLatin1String(platform::kServicePlatform), entry}}}};
        m_server.setRoute(u"/notes-feed.json"_s, slowJson(QJsonDocument(feedBody).toJson()));

        // Offline, the start installs the program's dialog and checks nothing itself.
        AppSettings *settings = AppSettings::instance();
        settings->setOfflineMode(true);
        UpdateChecker checker(u"1.1.8"_s);
        startUpdateChecks(checker, settings);
        settings->setOfflineMode(false);

        OpenedUrls urls;
        QString shown;
        bool sawNotes = false;
        Qt::TextFormat format = Qt::AutoText;
        // A feed check of the test before may still end in its own box: any box without the
        // notes is simply closed.
        const ModalScript::Step answer = [&](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            QVERIFY(box);
            QLabel *label = nullptr;
            const QList<QLabel *> labels = box->findChildren<QLabel *>();
            for (QLabel *candidate : labels) {
                if (candidate->text().contains(u"local"_s))
                    label = candidate;
            }
            if (label) {
                // Laid out and painted as on screen, and kept for a person to look at.
                QDir().mkpath(QStringLiteral(MORVID_BINARY_DIR "/screenshots"));
                box->grab().save(QStringLiteral(MORVID_BINARY_DIR "/screenshots/update-dialog-notes.png"));
                shown = label->text();
                format = label->textFormat();
                // The notes start with a link: a click at the start of the label would open it.
                const QRect area = label->contentsRect();
                QTest::mouseClick(label, Qt::LeftButton, {},
                                  QPoint(area.left() + 4, area.top() + label->fontMetrics().height() / 2));
                sawNotes = true;
            }
            box->reject();
        };
        ModalScript script({answer, answer, answer});
        const QUrl feed = m_server.url(u"/notes-feed.json"_s);
        Updater::instance()->setModuleVersion(feed, u"1.1.8"_s);
        Updater::instance()->setNotifyOnUpdate(feed, true);
        QSignalSpy done(Updater::instance(), &Updater::checkDone);
        Updater::instance()->checkForUpdates(feed);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(done.cbegin(), done.cend(),
                                             [&feed](const QList<QVariant> &args) { return args.at(0).toUrl() == feed; }),
                                 20000);
        QVERIFY(sawNotes);
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
        QCOMPARE(shown, notes);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(urls.opened, QList<QUrl>());
        QCOMPARE(m_server.requests(u"/notes.png"_s).size(), 0);
    }

    // The local toasts and the update dialog speak the user's language, from the real catalogues.
    void textsAreTranslated()
    {
        ::loadTranslations(QCoreApplication::instance(), u"de"_s);
        NotificationManager notifications(u"1.1.8"_s);
        notifications.setApplicationActive([] { return false; });
        QSignalSpy toasts(&notifications, &NotificationManager::showRequested);
        notifications.showProcessingNotification(1, QString(), true);
        QCOMPARE(toasts.value(0).value(2).toString(), u"Die Zusammenfassung ist fertig"_s);
        QCOMPARE(toasts.value(0).value(3).toString(), u"Klicken, um die Aufnahme zu öffnen."_s);
        QCOMPARE(QCoreApplication::translate("UpdateDialog", "Morvid %1 is available. You have version %2."),
                 u"Morvid %1 ist verfügbar. Du hast Version %2."_s);
        ::loadTranslations(QCoreApplication::instance(), u"ja"_s);
        QCOMPARE(QCoreApplication::translate("UpdateDialog", "Open Release Page"), u"リリースページを開く"_s);
        ::loadTranslations(QCoreApplication::instance(), u"en"_s);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    TestOnlineServices test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onlineservices.moc"
