// The diagnostics export: a real folder under the test environment's application-data location,
// zipped by the program and checked with unzip.
#include "AppSettings.h"
#include "ComputeDevices.h"
#include "CpuVariant.h"
#include "DiagnosticsManager.h"
#include "EnginePolicy.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Worked out at each call, because the location follows the application name that initTestCase()
// sets.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A failed QVERIFY leaves only this helper, not the calling test, which carries on with the
// failure recorded.
void writeFile(const QString &path, const QByteArray &content, int ageDays = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.flush(); // a later flush would set the time again
    // An aged file is made one hour younger than its full days: 91 gives 90 days and 23 hours, 89
    // gives 88 days and 23 hours. Age 0 leaves the time at now.
    file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays).addSecs(ageDays ? 3600 : 0),
                     QFileDevice::FileModificationTime);
}

QStringList zipEntries(const QString &zip)
{
    QProcess unzip;
    // -Z1 prints bare entry names, one to a line. If unzip can't run, the list is empty and the
    // callers' contains() checks fail.
    unzip.start(u"unzip"_s, {u"-Z1"_s, zip});
    unzip.waitForFinished();
    QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (QString &entry : entries)
        entry = entry.section(u'/', 1); // below the export folder's own name
    entries.sort();
    return entries;
}

} // namespace

// Stands in for the desktop's file manager and records the addresses. QDesktopServices calls the
// handler by method name, so open() has to be a slot taking a QUrl.
class Opener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class DiagnosticsManagerTest : public QObject
{
    Q_OBJECT

    CrashReporter::PreviousSession stoppedSession() const
    {
        // Both flags are set on purpose: the session did not end cleanly, but something known
        // stopped it, so the summary must read "stopped (updater)".
        CrashReporter::PreviousSession previous;
        previous.unclean = true;
        previous.stoppedByUser = true;
        previous.stoppedBy = u"updater"_s;
        previous.stage = u"llama-run-vulkan"_s;
        previous.version = u"1.1.7"_s;
        return previous;
    }

    // A member, so that the folder outlives every test; it is deleted together with the test
    // object.
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        // The user-preference store of its own: other tests read the shared one meanwhile.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // The variable above comes first because Qt works out the settings paths once, when they
        // are first needed.
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"MorvidDiagnosticsTest"_s);
        ComputeDevices::loadBackends(); // the CPU variant the summary names
    }

    // Runs before each test. Exports, logs and a stored GPU fallback would otherwise carry over
    // and change the next summary.
    void init()
    {
        QDir(appData()).removeRecursively();
        QSettings().clear();
    }

    void exportHoldsRecentFilesAndTheSystemSummary()
    {
        // The pairs straddle the age limits: today's log and the 89-day crash report are expected
        // in the archive, the 15-day log and the 91-day report are not.
        writeFile(appData() + u"/logs/morvid_today.log"_s, "today\n");
        writeFile(appData() + u"/logs/morvid_old.log"_s, "old\n", 15);
        writeFile(CrashReporter::crashesDir() + u"/crash_89.txt"_s, "crash: abort\n", 89);
        writeFile(CrashReporter::crashesDir() + u"/crash_91.txt"_s, "crash: abort\n", 91);
        // Ten bytes over 2 MiB, which the summary must show as "2 MB". The model is named there
        // but must not be packed. The empty folder made next must not show up as a model.
        writeFile(appData() + u"/models/ggml-small.bin"_s, QByteArray(2 * 1048576 + 10, 'm'));
        QDir().mkpath(appData() + u"/models/diarization"_s);
        QSettings store;
        // The fallback counts for the version that stored it, so the current version is written
        // here to make it active.
        store.setValue(u"engines/forceCpuVersion"_s, EnginePolicy::applicationVersion());
        store.setValue(u"engines/disabledBackend"_s, u"vulkan"_s);
        store.setValue(u"engines/forceCpuStage"_s, u"whisper-run-vulkan"_s);

        DiagnosticsManager manager(stoppedSession(), u"1.1.8"_s, u"direct"_s);
        QSignalSpy exported(&manager, &DiagnosticsManager::lastExportChanged);
        const QString result = manager.exportDiagnostics();
        QVERIFY2(result.endsWith(u".zip"_s), qPrintable(result));
        QCOMPARE(manager.lastExportPath(), result);
        QCOMPARE(exported.size(), 1);
        static const QRegularExpression name(u"/diagnostics/morvid-diagnostics-\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.zip$"_s);
        QVERIFY(name.match(result).hasMatch());

        // unzip -t reads every entry and compares its checksum, so a damaged archive gives a
        // non-zero exit code.
        QProcess unzip;
        unzip.start(u"unzip"_s, {u"-t"_s, result});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(unzip.exitCode(), 0);
        const QStringList entries = zipEntries(result);
        QVERIFY2(entries.contains(u"crashes/crash_89.txt"_s), qPrintable(entries.join(u' ')));
        QVERIFY(entries.contains(u"logs/morvid_today.log"_s));
        QVERIFY(entries.contains(u"system.txt"_s));
        QVERIFY(!entries.contains(u"crashes/crash_91.txt"_s));
        QVERIFY(!entries.contains(u"logs/morvid_old.log"_s));
        QVERIFY(!entries.contains(u"models/ggml-small.bin"_s));

        // Dropping the four characters of ".zip" gives the export folder, which stays beside the
        // archive.
        QFile system(result.chopped(4) + u"/system.txt"_s);
        QVERIFY(system.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(system.readAll()).split(u'\n');
        QCOMPARE(lines.value(0), u"Morvid diagnostics"_s);
        const QStringList keys{u"generated"_s,   u"app_version"_s,  u"build"_s,          u"os"_s,
                               u"cpu_threads"_s, u"cpu_variant"_s, u"ram_gib"_s,      u"gpu_fallback"_s,   u"previous_session_unclean"_s,
                               u"previous_stage"_s, u"previous_version"_s, u"current_stage"_s, u"model"_s};
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(lines.value(i + 1).startsWith(keys[i] + u": "_s), qPrintable(lines.value(i + 1)));
        // 13 keys, the title and the empty piece after the last line feed make 15. An extra line
        // fails here, and the fixed indexes below can't run past the end.
        QCOMPARE(lines.size(), keys.size() + 2); // and the final line feed
        QVERIFY(QRegularExpression(u"^generated: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_s).match(lines[1]).hasMatch());
        QCOMPARE(lines[2], u"app_version: 1.1.8"_s);
        QCOMPARE(lines[3], u"build: direct"_s);
        QVERIFY(!CpuVariant::inUse().isEmpty());
        QCOMPARE(lines[6], u"cpu_variant: "_s + CpuVariant::description());
        QVERIFY(QRegularExpression(u"^ram_gib: \\d+\\.\\d$"_s).match(lines[7]).hasMatch());
        QCOMPARE(lines[8], u"gpu_fallback: vulkan (The app stopped unexpectedly during 'whisper-run-vulkan')"_s);
        QCOMPARE(lines[9], u"previous_session_unclean: stopped (updater)"_s);
        QCOMPARE(lines[10], u"previous_stage: llama-run-vulkan"_s);
        QCOMPARE(lines[11], u"previous_version: 1.1.7"_s);
        QCOMPARE(lines[13], u"model: ggml-small.bin (2 MB)"_s);
    }

    void settingsCopyCarriesNoSecrets()
    {
        const QString iniPath = AppSettings::instance()->iniStore().fileName();
        // Guards the user's own settings: the test writes to this file and deletes it at the end,
        // so it must lie in the temporary folder.
        QVERIFY(iniPath.startsWith(m_config.path()));
        {
            // The inner block destroys this object before the export, which writes the values to
            // disk.
            QSettings ini(iniPath, QSettings::IniFormat);
            ini.setValue(u"computeDevice"_s, u"vulkan"_s);
            ini.setValue(u"password"_s, u"hunter2"_s);
            ini.setValue(u"AudioDevices/MicGain"_s, 1.5);
            ini.setValue(u"Sync/apiToken"_s, u"abc"_s);
            ini.setValue(u"Sync/dbKey"_s, u"00ff"_s);
        }
        DiagnosticsManager manager({}, u"1.1.8"_s, u"direct"_s);
        const QString result = manager.exportDiagnostics();
        QVERIFY(zipEntries(result).contains(u"settings.ini"_s));
        QFile copy(result.chopped(4) + u"/settings.ini"_s);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray text = copy.readAll();
        // The raw bytes are searched, so a secret would be found under whatever key it was
        // written. The three keys cover a plain name and names inside a group, in mixed case.
        QVERIFY(!text.contains("hunter2"));
        QVERIFY(!text.contains("abc"));
        QVERIFY(!text.contains("00ff"));
        const QSettings exported(copy.fileName(), QSettings::IniFormat);
        QCOMPARE(exported.value(u"computeDevice"_s).toString(), u"vulkan"_s);
        QCOMPARE(exported.value(u"AudioDevices/MicGain"_s).toDouble(), 1.5);
        QFile::remove(iniPath);
    }

    void databaseCountsOnlyWhileOpen()
    {
        {
            // The report finds the database by this connection name. The block lets go of the
            // handle and the query before removeDatabase(), which warns about connections still in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"morvid"_s);
            db.setDatabaseName(u":memory:"_s);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"CREATE TABLE recordings (id INTEGER PRIMARY KEY, processing_status TEXT)"_s));
            QVERIFY(q.exec(u"CREATE TABLE timecodes (id INTEGER PRIMARY KEY)"_s));
            QVERIFY(q.exec(u"INSERT INTO recordings (processing_status) VALUES ('none'), ('failed'), ('none')"_s));
        }
        DiagnosticsManager manager({}, u"1.1.8"_s, u"direct"_s);
        const QString text = manager.systemReport(appData());
        // One unbroken string, so the order counts too: three rows, of which one failed and two
        // none. An empty table still gets its line with 0.
        QVERIFY(text.contains(u"\nrows_recordings: 3\nrows_timecodes: 0\nrecordings_failed: 1\nrecordings_none: 2\n"_s));
        QVERIFY(!text.contains(u"rows_chat_messages"_s)); // no such table: no line
        QVERIFY(text.contains(u"\nprevious_session_unclean: no\n"_s));
        QVERIFY(text.contains(u"\ngpu_fallback: no\n"_s));

        // The false asks for the connection without opening it. Once closed it is still
        // registered, and the report must leave out the row counts.
        QSqlDatabase::database(u"morvid"_s, false).close();
        QVERIFY(!manager.systemReport(appData()).contains(u"rows_"_s));
        QSqlDatabase::removeDatabase(u"morvid"_s);
    }

    void failedFolderAndReveal()
    {
        Opener opener;
        QDesktopServices::setUrlHandler(u"file"_s, &opener, "open");
        DiagnosticsManager manager({}, u"1.1.8"_s, u"direct"_s);
        manager.revealLastExport(); // nothing exported yet
        QCOMPARE(opener.opened.size(), 0);

        // A plain file in the folder's place makes creating the folder fail whatever rights the
        // test runs with. The export must then return an empty string and announce nothing.
        writeFile(appData() + u"/diagnostics"_s, "a file where the folder belongs");
        QSignalSpy exported(&manager, &DiagnosticsManager::lastExportChanged);
        QCOMPARE(manager.exportDiagnostics(), QString());
        QCOMPARE(exported.size(), 0);
        QFile::remove(appData() + u"/diagnostics"_s);

        // The same manager must succeed once the obstacle is gone; revealing then opens the
        // containing folder, not the archive.
        const QString result = manager.exportDiagnostics();
        QVERIFY(!result.isEmpty());
        manager.revealLastExport();
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(appData() + u"/diagnostics"_s)});
        // The handler is a local object, so it is taken off before it goes out of scope.
        QDesktopServices::unsetUrlHandler(u"file"_s);
    }

    void resetAndProperties()
    {
        // Unclean without stoppedByUser, unlike stoppedSession(): this one counts as a crash.
        CrashReporter::PreviousSession crashed;
        crashed.unclean = true;
        crashed.stage = u"whisper-run-vulkan"_s;
        DiagnosticsManager manager(crashed, u"1.1.8"_s, u"direct"_s);
        QVERIFY(manager.previousSessionCrashed());
        QCOMPARE(manager.previousStage(), u"whisper-run-vulkan"_s);
        QCOMPARE(manager.computeDevices().first().toMap().value(u"id"_s).toString(), u"auto"_s);
        QVERIFY(!manager.summariesFollowDevice());
        QVERIFY(!manager.x64OnArm64());

        QSignalSpy changed(&manager, &DiagnosticsManager::cpuFallbackChanged);
        manager.resetCpuFallback(); // nothing to reset: still announced
        QCOMPARE(changed.size(), 1);

        // Only the version is stored and no back end, so disabledBackend() answers with the
        // general "gpu".
        QSettings().setValue(u"engines/forceCpuVersion"_s, EnginePolicy::applicationVersion());
        QVERIFY(manager.cpuFallbackActive());
        QCOMPARE(manager.disabledBackend(), u"gpu"_s);
        manager.resetCpuFallback();
        QVERIFY(!manager.cpuFallbackActive());
        QVERIFY(manager.cpuFallbackReason().isEmpty());
        QCOMPARE(changed.size(), 2);
    }
};

// QDesktopServices belongs to Qt Gui, so this test needs a GUI application object, not just the
// core one.
QTEST_MAIN(DiagnosticsManagerTest)
#include "tst_diagnosticsmanager.moc"
