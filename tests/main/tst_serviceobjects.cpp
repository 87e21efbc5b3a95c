// The service objects as start-up makes them, on a real library, with the online services pointed
// at a loopback server: their creation and shutdown order, the start-up usage events, what QML
// sees of them, the main window's loading (a root that cannot be created, the first frame), and a
// quit during a long export.
#include "../Setup/ModelSetupTestEnv.h"

#include "AudioFixtures.h"

#include "AnalyticsManager.h"
#include "AppSettings.h"
#include "AudioManager.h"
#include "ProcessingQueueManager.h"
#include "DatabaseManager.h"
#include "DiagnosticsManager.h"
#include "InstallIdentity.h"
#include "ModelItem.h"
#include "NotificationManager.h"
#include "ModelSetupManager.h"
#include "LogCapture.h"
#include "QmlEngineSetup.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "ServiceObjects.h"
#include "ComputeDevices.h"
#include "SystemResources.h"
#include "TestLibrary.h"
#include "ShutdownDeadline.h"
#include "UpdateChecker.h"
#include "export/TextExporter.h"
#include "platform/QuitSignals.h"

#include <QApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace ModelSetupTestEnv;
using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"1.1.8"_s;

// The names in the log lines "<prefix><name>", in the order written.
QStringList namesAfter(const QStringList &lines, const QString &prefix)
{
    QStringList names;
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(prefix);
        if (at >= 0)
            names << line.mid(at + prefix.size()).trimmed();
    }
    return names;
}

QList<QJsonObject> eventsNamed(const AnalyticsManager &analytics, const QString &name)
{
    QList<QJsonObject> events;
    for (const QJsonObject &event : analytics.queuedEvents()) {
        if (event.value(u"name"_s).toString() == name)
            events << event;
    }
    return events;
}

// Pages of transcript: a PDF export lays them out long after its file was opened (3000
// paragraphs, some hundred pages: a second or more).
QString longTranscript(int paragraphCount)
{
    QStringList paragraphs;
    for (int i = 0; i < paragraphCount; ++i)
        paragraphs << u"**Speaker %1:** The quarterly budget review starts with the marketing numbers, which look "
                      u"better than last year, and the launch moves to the second week of March."_s.arg(i % 4 + 1);
    return paragraphs.join(u"\n\n"_s);
}

// The folder's files, hidden ones (an export's file being written) included.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child of quitDuringALongExportEndsAtOnce: the services on a library of their own, a PDF
// export to `target` started as the review screen starts one, then the program's quit taken as
// main takes it (a quit signal ends the event loop; the session lock goes; the services are asked
// to stop and ended within the quit's limit). Its log and crash records lie in its own data folder.
int quitDuringExportChild(const QString &target)
{
    platform::blockQuitSignals(); // before any thread, as main does
    int argc = 1;
    char name[] = "tst_serviceobjects";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
    qInstallMessageHandler(Logger::messageHandler);
    const CrashReporter::PreviousSession previous = CrashReporter::install(kVersion);
    AppSettings::instance()->setOfflineMode(true);
    TestLibrary library;
    library.manager.reset(); // the services bring their own store
    DiagnosticsManager diagnostics(previous, kVersion, u"direct"_s);
    UpdateChecker updateChecker(kVersion);
    auto services = std::make_unique<ServiceObjects>(
        ServiceStart{kVersion, AppSettings::instance(), &diagnostics, &updateChecker, previous,
                     DatabaseManager::connectionName(), library.folder(u"Records"_s)});
    platform::QuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &platform::QuitSignalWatcher::quitRequested, &app, [] { QCoreApplication::quit(); });
    // Thousands of pages: laid out for far longer than a quit waits.
    services->textExporter->exportToPdf(target, u"Meeting"_s, u"1 June 2024"_s, QString(), longTranscript(30000));

    const int exitCode = app.exec();
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    CrashReporter::markCleanExit();
    armShutdownDeadline(exitCode);
    services->requestStop();
    if (!endServicesInTime(services, sinceQuit))
        leaveRunningWork(exitCode);
    return exitCode;
}

QString writeQml(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return path;
}

} // namespace

class TestServiceObjects : public QObject
{
    Q_OBJECT

    LoopbackHttpServer m_server;
    QTemporaryDir m_qml;

    // The objects start-up makes before the services, and the services on a fresh library.
    struct Run
    {
        explicit Run(const CrashReporter::PreviousSession &previous = {},
                     const std::function<void(RecordingManager &)> &prepare = {},
                     const std::function<void(const QString &records)> &prepareRecords = {})
            : diagnostics(previous, kVersion, u"direct"_s), updateChecker(kVersion)
        {
            library.manager.reset(); // the services bring their own store
            if (prepare) {
                RecordingManager store;
                store.init(DatabaseManager::connectionName());
                prepare(store);
            }
            if (prepareRecords) {
                QDir().mkpath(library.folder(u"Records"_s));
                prepareRecords(library.folder(u"Records"_s));
            }
            services = std::make_unique<ServiceObjects>(
                ServiceStart{kVersion, AppSettings::instance(), &diagnostics, &updateChecker, previous,
                             DatabaseManager::connectionName(), library.folder(u"Records"_s)});
        }
        TestLibrary library;
        DiagnosticsManager diagnostics;
        UpdateChecker updateChecker;
        std::unique_ptr<ServiceObjects> services;
    };

private slots:
    void initTestCase()
    {
        initProcess();
        QVERIFY(m_server.listen());
        QVERIFY(m_qml.isValid());
        // The statistics endpoint holds every batch back, so the queue keeps what was recorded.
        LoopbackHttpServer::Route refuse;
        refuse.status = 503;
        m_server.setRoute(u"/held"_s, refuse);
        qputenv("MORVID_ANALYTICS_ENDPOINT", m_server.url(u"/held"_s).toString().toUtf8());
    }

    void init()
    {
        resetState(m_server); // no models, empty settings: a new installation
        m_server.setRoute(kConfigPath, statusRoute(404));
        AppSettings::instance()->setOfflineMode(false);
        AppSettings::instance()->setSendUsageStatistics(true);
    }

    void servicesComeAndGoInOrder()
    {
        LogTail log;
        auto run = std::make_unique<Run>();
        const QStringList started = log.lines();
        QCOMPARE(namesAfter(started, u"services: created "_s), ServiceObjects::creationOrder());
        // The database is ready with the library store, before anything else is made.
        const int ready = LogCapture::indexOf(started, u"startup: database ready at"_s);
        QVERIFY(ready > LogCapture::indexOf(started, u"services: created RecordingManager"_s));
        QVERIFY(ready < LogCapture::indexOf(started, u"services: created AudioManager"_s));

        // First start: the install identifier exists, launch 1, a clean previous exit, the machine.
        const QList<QJsonObject> opens = eventsNamed(*run->services->analyticsManager, u"app_open"_s);
        QCOMPARE(opens.size(), 1);
        const QVariantMap properties = opens.first().value(u"properties"_s).toObject().toVariantMap();
        const HardwareProfile profile = hardwareProfile(false);
        const QVariantMap expected{
            {u"install_day"_s, InstallIdentity::installDay()},
            {u"day_index"_s, 0},
            {u"launch_number"_s, 1},
            {u"install_estimated"_s, false},
            {u"prev_exit"_s, u"clean"_s},
            {u"ram_gb"_s, StartupEvents::roundedGiB(totalPhysicalMemoryBytes())},
            {u"cpu_threads"_s, profile.cpuThreads},
            {u"gpu_class"_s, gpuClassName(profile.gpuClass)},
            {u"gpu_memory_gb"_s, StartupEvents::roundedGiB(profile.vramBytes)},
            {u"recommended_whisper"_s, recommendedWhisperModel(profile)},
        };
        QCOMPARE(properties.keys(), expected.keys());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(properties.value(it.key()).toString(), it.value().toString());
        QVERIFY(!InstallIdentity::deviceId().isEmpty());
        QVERIFY(!InstallIdentity::installDay().isEmpty());

        run->services.reset();
        QStringList reversed = ServiceObjects::creationOrder();
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(namesAfter(log.lines(), u"shutdown: "_s).replaceInStrings(u" destroyed"_s, QString()), reversed);
    }

    void startupEventTables()
    {
        using Session = CrashReporter::PreviousSession;
        auto session = [](bool unclean, bool stopped, const QString &report) {
            Session s;
            s.unclean = unclean;
            s.stoppedByUser = stopped;
            s.reportPath = report;
            return s;
        };
        QCOMPARE(StartupEvents::previousExit(session(false, false, QString())), u"clean"_s);
        QCOMPARE(StartupEvents::previousExit(session(true, true, u"/c/crash.txt"_s)), u"stopped"_s);
        QCOMPARE(StartupEvents::previousExit(session(true, false, QString())), u"unclean_exit"_s);
        QCOMPARE(StartupEvents::previousExit(session(true, false, u"/c/crash.txt"_s)), u"crash"_s);

        constexpr quint64 GiB = quint64(1) << 30;
        QCOMPARE(StartupEvents::roundedGiB(0), 0);
        QCOMPARE(StartupEvents::roundedGiB(GiB / 2 - 1), 0);
        QCOMPARE(StartupEvents::roundedGiB(GiB / 2), 1); // halves round up
        QCOMPARE(StartupEvents::roundedGiB(GiB + GiB / 2 - 1), 1);
        QCOMPARE(StartupEvents::roundedGiB(GiB + GiB / 2), 2);
        QCOMPARE(StartupEvents::roundedGiB(16 * GiB - 4096), 16);
        QCOMPARE(StartupEvents::roundedGiB(quint64(1) << 42), 4096);
    }

    // A run that ended in the middle of processing: one "processing_finished" per unfinished
    // recording, and "prev_exit" saying how it ended.
    void unfinishedRunsOfThePreviousSession_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("prevExit");
        QTest::newRow("died") << false << QString() << u"crashed"_s << u"unclean_exit"_s << u"unclean_exit"_s;
        QTest::newRow("crashed") << false << u"/c/crash.txt"_s << u"crashed"_s << u"crash"_s << u"crash"_s;
        QTest::newRow("stopped") << true << QString() << u"interrupted"_s << u"stopped"_s << u"stopped"_s;
    }
    void unfinishedRunsOfThePreviousSession()
    {
        QFETCH(bool, stopped);
        QFETCH(QString, report);
        QFETCH(QString, outcome);
        QFETCH(QString, reason);
        QFETCH(QString, prevExit);
        CrashReporter::PreviousSession previous;
        previous.unclean = true;
        previous.stoppedByUser = stopped;
        previous.reportPath = report;
        previous.stage = u"whisper_cpu"_s;
        previous.version = u"1.1.7"_s;
        QList<int> ids;
        Run run(previous, [&ids](RecordingManager &store) {
            const int a = store.addRecording(u"a"_s, u"/gone/a.wav"_s, 30);
            const int b = store.addRecording(u"b"_s, u"/gone/b.wav"_s, 0);
            store.addRecording(u"done"_s, u"/gone/c.wav"_s, 5);
            QVERIFY(store.updateTranscription(a, u"Hello."_s));
            QVERIFY(store.updateProcessingStatus(a, u"diarizing"_s));
            QVERIFY(store.updateProcessingStatus(b, u"transcribing"_s));
            ids = {a, b};
        });
        const AnalyticsManager &analytics = *run.services->analyticsManager;
        QCOMPARE(eventsNamed(analytics, u"app_open"_s).value(0).value(u"properties"_s).toObject().value(u"prev_exit"_s).toString(),
                 prevExit);
        QList<QVariantMap> finished;
        for (const QJsonObject &event : eventsNamed(analytics, u"processing_finished"_s))
            finished << event.value(u"properties"_s).toObject().toVariantMap();
        QCOMPARE(finished.size(), 2);
        QMap<QString, QVariantMap> byStage;
        for (const QVariantMap &properties : finished) {
            QCOMPARE(properties.size(), 9);
            QCOMPARE(properties.value(u"outcome"_s).toString(), outcome);
            QCOMPARE(properties.value(u"reason"_s).toString(), reason);
            QCOMPARE(properties.value(u"stage"_s).toString(), u"whisper_cpu"_s);
            QCOMPARE(properties.value(u"crashed_version"_s).toString(), u"1.1.7"_s);
            QCOMPARE(properties.value(u"source"_s).toString(), u"import"_s);
            QVERIFY(properties.contains(u"backend"_s));
            byStage.insert(properties.value(u"processing_stage"_s).toString(), properties);
        }
        QCOMPARE(byStage.value(u"diarizing"_s).value(u"transcript_saved"_s).toBool(), true);
        QCOMPARE(byStage.value(u"diarizing"_s).value(u"audio_duration_s"_s).toInt(), 30);
        QCOMPARE(byStage.value(u"transcribing"_s).value(u"transcript_saved"_s).toBool(), false);
    }

    void contextPropertiesAsQmlSeesThem()
    {
        Run run;
        QQmlApplicationEngine engine;
        publishServices(engine, *run.services, kVersion, &run.diagnostics, &run.updateChecker);
        registerQmlTypes();
        QQmlContext *context = engine.rootContext();
        auto evaluate = [context](const QString &js) {
            QQmlExpression expression(context, nullptr, js);
            const QVariant value = expression.evaluate();
            return expression.hasError() ? QVariant(expression.error().toString()) : value;
        };
        const QStringList objects{u"appSettings"_s,         u"audioManager"_s,          u"diagnosticsManager"_s,
                                  u"diarizationManager"_s,  u"recordingManager"_s,      u"recordingModel"_s,
                                  u"recordingProxyModel"_s, u"transcriptionManager"_s,  u"summaryManager"_s,
                                  u"processingQueueManager"_s, u"analyticsManager"_s,   u"notificationManager"_s,
                                  u"updateChecker"_s,       u"modelSetupManager"_s,     u"textExporter"_s,
                                  u"chatEngine"_s};
        for (const QString &name : objects)
            QVERIFY2(evaluate(name + u" !== null && typeof "_s + name + u" === \"object\""_s).toBool(), qPrintable(name));
        QCOMPARE(evaluate(u"appVersion"_s).toString(), kVersion);
        QCOMPARE(evaluate(u"isDevBuild === false"_s).toBool(), true);
        QCOMPARE(evaluate(u"crashUploadAvailable === true"_s).toBool(), true);
        QCOMPARE(evaluate(u"macAudioSetupManager === null"_s).toBool(), true);
        QCOMPARE(evaluate(u"recordsDir"_s).toString(), run.library.folder(u"Records"_s));
        QCOMPARE(evaluate(u"recordingProxyModel.sourceModel === recordingModel"_s).toBool(), true);

        // The four types: created by a screen, owned by it, the published filter model untouched.
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Lortex 1.0\nQtObject {\n"
                          "  property var proxy: RecordingProxyModel { sourceModel: recordingModel }\n"
                          "  property var devices: AudioDeviceModel {}\n"
                          "  property var apps: AppInfoModel {}\n"
                          "  property int meeting: AppSettings.ScreenCaptureOnly\n"
                          "  property bool published: recordingProxyModel !== proxy\n}\n",
                          QUrl(u"qrc:/types.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("meeting").toInt(), int(AppSettings::ScreenCaptureOnly));
        QCOMPARE(object->property("published").toBool(), true);
        QVERIFY(object->property("devices").value<QObject *>());
        QVERIFY(object->property("apps").value<QObject *>());
    }

    // Offline mode switched on while everything talks to the loopback server: the model download
    // in flight is cancelled, statistics stop, minidumps stop and stored ones go, notice polling
    // stops and the crash upload due 5000 ms after start never starts; the server hears nothing
    // more. Switched off again, statistics and polling come back.
    void offlineModeReachesEveryService()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setSendCrashReports(true);
        settings->setNotifyTransactional(true);
        QDir().mkpath(CrashReporter::crashesDir());
        writeFile(CrashReporter::crashesDir() + u"/crash_2026-01-01_10-00-00.txt"_s, "crash: abort\n");
        writeFile(CrashReporter::crashesDir() + u"/crash_2026-01-01_10-00-00.txt.dmp"_s, "dump");
        LoopbackHttpServer::Route slow;
        slow.patternSize = 64 << 20;
        slow.bytesPerSecond = 64 << 10;
        m_server.setRoute(u"/v2/notifications"_s, statusRoute(404));
        m_server.setRoute(u"/v2/crashes"_s, statusRoute(202));

        Run run;
        ServiceObjects &services = *run.services;
        for (const ModelItem &item : services.modelSetupManager->catalogue())
            m_server.setRoute(QUrl(item.url).path(), slow);
        services.modelSetupManager->autoStartDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(services.modelSetupManager->isDownloading(), 10000);
        services.notificationManager->pollNow();
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests(u"/v2/notifications"_s).isEmpty(), 10000);
        QVERIFY(services.notificationManager->isPolling());
        QVERIFY(CrashReporter::minidumpsEnabled());

        settings->setOfflineMode(true);
        QVERIFY(!services.modelSetupManager->isDownloading());
        QVERIFY(!services.notificationManager->isPolling());
        QVERIFY(!CrashReporter::minidumpsEnabled());
        QVERIFY(!QFile::exists(CrashReporter::crashesDir() + u"/crash_2026-01-01_10-00-00.txt.dmp"_s));
        const qsizetype heard = m_server.requests().size();
        const qsizetype queued = services.analyticsManager->queuedEvents().size();
        services.analyticsManager->track(u"while_offline"_s);
        services.analyticsManager->flush();
        services.notificationManager->pollNow();
        QTest::qWait(6000); // past the crash upload's start at 5000 ms
        QCOMPARE(m_server.requests().size(), heard);
        QCOMPARE(services.analyticsManager->queuedEvents().size(), queued);
        QVERIFY(m_server.requests(u"/v2/crashes"_s).isEmpty());

        settings->setOfflineMode(false);
        QVERIFY(services.notificationManager->isPolling());
        QVERIFY(CrashReporter::minidumpsEnabled());
        services.analyticsManager->track(u"back_online"_s);
        QCOMPARE(eventsNamed(*services.analyticsManager, u"back_online"_s).size(), 1);
        QVERIFY(eventsNamed(*services.analyticsManager, u"while_offline"_s).isEmpty());
        settings->setSendCrashReports(false);
        settings->setNotifyTransactional(false);
    }

    // The queue's "ready" signals become local notices titled from the library (empty for a
    // recording that is gone); a finished recording is added, titled after the recorded
    // application or the kind of recording, with "recording_completed" recorded first.
    void readyNoticesAndFinishedRecordings()
    {
        AppSettings::instance()->setNotifyProcessing(true);
        Run run;
        ServiceObjects &services = *run.services;
        services.notificationManager->setApplicationActive([] { return false; });
        QSignalSpy notices(services.notificationManager.get(), &NotificationManager::showRequested);
        const int id = services.recordingManager->addRecording(u"Weekly sync"_s, u"/gone/w.wav"_s, 10);
        QVERIFY(id > 0);
        emit services.processingQueueManager->transcriptionReady(id);
        emit services.processingQueueManager->summaryReady(id);
        emit services.processingQueueManager->summaryReady(id + 100);
        QCOMPARE(notices.size(), 3);
        QCOMPARE(notices.at(0).at(1).toInt(), id);
        QCOMPARE(notices.at(0).at(2).toString(), u"Transcript is ready"_s);
        QCOMPARE(notices.at(0).at(3).toString(), u"Weekly sync"_s);
        QCOMPARE(notices.at(1).at(2).toString(), u"Summary is ready"_s);
        QCOMPARE(notices.at(2).at(3).toString(), u"Click to open the recording."_s);

        AudioManager &audio = *services.audioManager;
        RecordingManager &library = *services.recordingManager;
        auto idOf = [&run](const QString &path) {
            QSqlQuery query(run.library.db());
            query.prepare(u"SELECT id FROM recordings WHERE file_path = ?"_s);
            query.addBindValue(path);
            return query.exec() && query.next() ? query.value(0).toInt() : 0;
        };
        bool completedFirst = false;
        QObject::connect(&audio, &AudioManager::recordingFinished, &audio, [&](const QString &path, int) {
            // Runs after start-up's own handlers: the event is recorded and the row is there.
            const QList<QJsonObject> completed = eventsNamed(*services.analyticsManager, u"recording_completed"_s);
            completedFirst = !completed.isEmpty() && idOf(path) > 0;
        });
        const QString records = run.library.folder(u"Records"_s);
        struct Case { int mode; QString appName; QString file; QString title; };
        const QList<Case> cases{{AppSettings::MicOnly, QString(), u"a_record.wav"_s, u"Recording - "_s},
                                {AppSettings::ScreenCaptureOnly, QString(), u"b_record.wav"_s, u"Meeting - "_s},
                                {AppSettings::ScreenCaptureAndMic, QString(), u"c_record.wav"_s, u"Meeting - "_s},
                                {AppSettings::MicOnly, u"Zoom"_s, u"d_record.wav"_s, u"Zoom - "_s}};
        for (const Case &c : cases) {
            audio.setCaptureMode(c.mode);
            audio.setAppName(c.appName);
            completedFirst = false;
            emit audio.recordingFinished(records + u'/' + c.file, 42);
            QVERIFY2(completedFirst, qPrintable(c.file));
            const std::unique_ptr<Recording> row(library.getRecording(idOf(records + u'/' + c.file)));
            QVERIFY(row);
            QVERIFY2(QRegularExpression(u"^"_s + QRegularExpression::escape(c.title) + u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s)
                         .match(row->title())
                         .hasMatch(),
                     qPrintable(row->title()));
            QCOMPARE(row->durationSeconds(), 42);
        }
        QCOMPARE(eventsNamed(*services.analyticsManager, u"recording_completed"_s).size(), cases.size());
    }

    // Quitting while a recording is still being finalized: its report comes during shutdown, while
    // the library and the usage events still listen, and the recording reaches the library.
    void quitWhileFinalizingKeepsTheRecording()
    {
        const QString part = u"2024-06-01_10-00-00_record.part"_s;
        bool written = false;
        Run run({}, {}, [&](const QString &records) {
            written = fixtures::writePartFile(QDir(records).filePath(part), {},
                                              fixtures::interleave(fixtures::sine(440, 48000, 48000 * 3, 0.3f),
                                                                   fixtures::sine(1000, 48000, 48000 * 3, 0.3f)));
        });
        QVERIFY(written);
        ServiceObjects &services = *run.services;
        QVERIFY(services.audioManager->isFinalizing()); // start-up began finalizing the part file

        QStringList reported;
        bool listenersAlive = false;
        int completedEvents = -1;
        connect(services.audioManager.get(), &AudioManager::recordingFinished, this, [&](const QString &path, int) {
            reported << path;
            listenersAlive = services.recordingManager && services.usageEvents && services.analyticsManager;
            if (services.analyticsManager)
                completedEvents = int(eventsNamed(*services.analyticsManager, u"recording_completed"_s).size());
        });
        // No event loop ran: the finalize's queued report has not arrived.
        run.services.reset();

        QCOMPARE(reported.size(), 1);
        QVERIFY(listenersAlive);
        QCOMPARE(completedEvents, 1);
        const QString flac = QDir(run.library.folder(u"Records"_s)).filePath(u"2024-06-01_10-00-00_record.flac"_s);
        QCOMPARE(reported.first(), flac);
        QSqlQuery query(run.library.db());
        query.prepare(u"SELECT audio_duration_seconds FROM recordings WHERE file_path = ?"_s);
        query.addBindValue(flac);
        QVERIFY(query.exec());
        QVERIFY2(query.next(), "the finished recording is not in the library");
        QCOMPARE(query.value(0).toInt(), 3);
    }

    // A main file that cannot give a root object ends the event loop with -1 once it runs.
    void mainWindowThatCannotBeCreated_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("syntax error") << QByteArray("import QtQuick\nWindow { visible: true\n");
        QTest::newRow("unknown type") << QByteArray("import QtQuick\nNoSuchWindow { }\n");
        QTest::newRow("missing file") << QByteArray();
    }
    void mainWindowThatCannotBeCreated()
    {
        QFETCH(QByteArray, text);
        const QString path = text.isEmpty() ? m_qml.filePath(u"absent.qml"_s)
                                             : writeQml(m_qml, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".qml"_s, text);
        QQmlApplicationEngine engine;
        LogTail log;
        loadMainWindow(engine, qApp, QUrl::fromLocalFile(path));
        QVERIFY(engine.rootObjects().isEmpty());
        QVERIFY(!log.matching(u"startup: QML loaded at"_s).isEmpty());
        // Nothing has ended yet: the check runs in the event loop.
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1000); });
        QCOMPARE(QCoreApplication::exec(), -1);
        QCOMPARE(log.matching(u"The main window could not be created"_s).size(), 1);
    }

    // "startup: first frame" once per process, however many frames and windows follow; a root
    // that is not a window gives none.
    void firstFrameLoggedOnce()
    {
        LogTail log;
        {
            QQmlApplicationEngine engine;
            loadMainWindow(engine, qApp, QUrl::fromLocalFile(writeQml(m_qml, u"item.qml"_s, "import QtQuick\nItem {}\n")));
            QCOMPARE(engine.rootObjects().size(), 1);
        }
        QVERIFY(log.matching(u"startup: first frame"_s).isEmpty());

        const QByteArray spinning = "import QtQuick\nWindow { visible: true; width: 100; height: 100\n"
                                    "  Rectangle { width: 50; height: 50; color: \"red\"\n"
                                    "    RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite } } }\n";
        const QUrl url = QUrl::fromLocalFile(writeQml(m_qml, u"window.qml"_s, spinning));
        for (int window = 0; window < 2; ++window) {
            QQmlApplicationEngine engine;
            loadMainWindow(engine, qApp, url);
            auto *root = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
            QVERIFY(root);
            // Counted on this thread: a spy called directly from the render thread could be freed
            // while that thread is still inside it.
            int frames = 0;
            QObject counter;
            QObject::connect(root, &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; }, Qt::QueuedConnection);
            QTRY_VERIFY_WITH_TIMEOUT(frames >= 5, 30000);
            // The first frame's queued handler has run by now (the wait above handled events).
            QTRY_VERIFY_WITH_TIMEOUT(!log.matching(u"startup: first frame at "_s).isEmpty(), 30000);
            const QStringList lines = log.matching(u"startup: first frame at "_s);
            QCOMPARE(lines.size(), 1);
            QVERIFY(lines.first().contains(u"[main.cpp]"_s));
        }
    }

    // A quit signal during a long export ends the process at once, as it ends: the export, which
    // cannot stop inside its layout, is given up with the file it writes (neither a partial file
    // nor that file stays), the file at the chosen name keeps what it held, the process does not
    // wait for the layout, and no crash record is written. The program's quit runs in a child
    // process (main's steps on the real services); its log says how the work ended.
    void quitDuringALongExportEndsAtOnce()
    {
        QTemporaryDir folder;
        QTemporaryDir data;
        QVERIFY(folder.isValid() && data.isValid());
        const QString target = folder.filePath(u"Meeting.pdf"_s);
        const QByteArray previous = "%PDF- the export made before";
        writeFile(target, previous);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"MORVID_TEST_QUIT_DURING_EXPORT"_s, target);
        env.insert(u"XDG_DATA_HOME"_s, data.path());
        env.insert(u"XDG_CONFIG_HOME"_s, data.filePath(u"config"_s));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(30000));
        const auto writing = [&] { return filesIn(folder.path()).size() == 2; }; // the target and the export's file
        QDeadlineTimer startDeadline(120000);
        while (!writing() && child.state() == QProcess::Running && !startDeadline.hasExpired())
            child.waitForFinished(20);
        QVERIFY2(writing(), "the export did not start");

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        QVERIFY2(child.waitForFinished(60000), "the process did not end");
        qInfo("the program ended %lld ms after the signal", sinceSignal.elapsed());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        QCOMPARE(filesIn(folder.path()), QStringList{u"Meeting.pdf"_s});
        QCOMPARE(bytesOf(target), previous);
        const QString appData = data.filePath(u"Lortex Labs/Morvid"_s);
        QCOMPARE(QDir(appData + u"/crashes"_s).entryList(QDir::Files), QStringList());
        QVERIFY(!QFile::exists(appData + u"/session.lock"_s));
        QString log;
        for (const QString &file : QDir(appData + u"/logs"_s).entryList({u"*.log"_s}, QDir::Files))
            log += QString::fromUtf8(bytesOf(appData + u"/logs/"_s + file));
        QVERIFY2(log.contains(u"shutdown: work on the global thread pool still running "_s), qPrintable(log.right(2000)));
        QVERIFY2(log.contains(u"shutdown: TextExporter left standing"_s), qPrintable(log.right(2000)));
    }

    // The same in this process, to the export's end: asking the services to stop gives the export
    // up at once with its file (gone now), the target keeps what it held, and when the export
    // ends it puts nothing in the target's place. Last of the file: a quit's abandonment holds for
    // the rest of the process.
    void quitDuringALongExportKeepsThePreviousFile()
    {
        Run run;
        ServiceObjects &services = *run.services;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(u"Meeting.pdf"_s);
        const QByteArray previous = "%PDF- the export made before";
        writeFile(target, previous);
        QSignalSpy finished(services.textExporter.get(), &TextExporter::exportFinished);
        services.textExporter->exportToPdf(target, u"Meeting"_s, u"1 June 2024"_s, QString(), longTranscript(3000));
        QVERIFY(services.textExporter->exporting());
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(folder.path()).size() == 2, 60000); // the target and the export's file
        QVERIFY2(finished.isEmpty(), "the export ended before the quit: make its document longer");

        services.requestStop();
        QCOMPARE(filesIn(folder.path()), QStringList{u"Meeting.pdf"_s});
        QCOMPARE(bytesOf(target), previous);

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 600000);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(filesIn(folder.path()), QStringList{u"Meeting.pdf"_s});
        QCOMPARE(bytesOf(target), previous);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("MORVID_TEST_QUIT_DURING_EXPORT"))
        return quitDuringExportChild(qEnvironmentVariable("MORVID_TEST_QUIT_DURING_EXPORT"));
    QApplication app(argc, argv);
    TestServiceObjects test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serviceobjects.moc"
