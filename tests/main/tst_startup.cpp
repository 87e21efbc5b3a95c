// The real program, started offscreen with private folders: exit codes, the daily log, the single
// instance and its messages, and how a run's end is seen by the next start.

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "HeldInstanceLock.h"
#include "OtherUserLock.h"
#include "PrivateTree.h"
#include "ProgramInstallation.h"
#include "ProgramWindows.h"
#include "StuckProgramReport.h"

#include <memory>
#include <vector>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kFirstFrame = u"startup: first frame at"_s;
const QString kRaiseLogged = u"[INFO    ] [InstanceGuard.cpp] Raise requested by another instance"_s;
const QString kQuitLogged = u"[INFO    ] [InstanceGuard.cpp] Quit requested from the command line"_s;

// The real program started with the environment given, what it prints to standard output dropped.
std::unique_ptr<QProcess> startWith(const QProcessEnvironment &env, const QStringList &arguments = {})
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QStringLiteral(MORVID_PROGRAM), arguments);
    return process;
}

// What the process has open, as the paths its file descriptors name.
QStringList openFilesOf(qint64 pid)
{
    QStringList files;
    const QDir fds(u"/proc/%1/fd"_s.arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        files << fd.symLinkTarget();
    return files;
}

// The daily log of a start whose data folder (XDG_DATA_HOME) is dataHome.
QString logIn(const QString &dataHome)
{
    QFile f(dataHome + "/Lortex Labs/Morvid/logs/morvid_"_L1 + QDate::currentDate().toString(u"yyyy-MM-dd"_s)
            + ".log"_L1);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The folders of the tour's clip copies in a temporary folder, each with the files it holds.
QMap<QString, int> clipFoldersIn(const QString &tmpDir)
{
    QMap<QString, int> folders;
    const QDir tmp(tmpDir);
    for (const QString &name : tmp.entryList({u"morvid-media-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        int files = 0;
        QDirIterator it(tmp.filePath(name), QDir::Files, QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++files;
        folders.insert(name, files);
    }
    return folders;
}

// A new library in the installation's folder Notes/Morvid, chosen as its storage folder, with a
// "folder" or a "link" to nowhere in place of its lock file as a row names it (else nothing).
// Returns the library root; empty when the library could not be made.
QString plantNewLibrary(const Installation &inst, const QString &inPlaceOfTheLockFile)
{
    const QString storage = inst.path(u"Notes"_s);
    const QString root = storage + "/Morvid"_L1;
    QFile empty(root + "/.morvid.sqlite3"_L1); // a new library: no question about a missing one
    if (!QDir().mkpath(root) || !empty.open(QIODevice::WriteOnly))
        return {};
    const QString lockFile = root + "/.morvid.lock"_L1;
    if ((inPlaceOfTheLockFile == "folder"_L1 && !QDir().mkpath(lockFile))
        || (inPlaceOfTheLockFile == "link"_L1 && !QFile::link(inst.path(u"elsewhere.lock"_s), lockFile)))
        return {};
    inst.preferences().setValue(u"General/StorageDirectory"_s, storage);
    return root;
}

// Writes raw bytes to the running instance as a second process would, then lets go.
bool sendRaw(const QString &server, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(bytes);
    const bool written = bytes.isEmpty() || socket.waitForBytesWritten(5000);
    socket.disconnectFromServer();
    return written;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // One instance for the cases that only look at a running program or talk to it; it is
    // started once here (each start costs seconds on a busy machine) and the last of them,
    // relaunchWaitsForTheOldInstance, quits it.
    void initTestCase()
    {
        m_app = m_shared.start();
        QVERIFY(m_app->waitForStarted());
        QVERIFY2(waitForRunLog(m_shared, 0, kFirstFrame), qPrintable(m_shared.log()));
    }

    void cleanupTestCase()
    {
        if (m_app && m_app->state() != QProcess::NotRunning) {
            m_app->kill();
            m_app->waitForFinished(kStartTimeoutMs);
        }
    }

    void quitWithoutRunningInstanceLeavesNothing()
    {
        Installation inst;
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        // Only the preferences the test wrote, and the guard's lock, empty: no instance runs.
        QCOMPARE(inst.filesUnder(inst.configDir()), QStringList{inst.configDir() + "/Lortex/Morvid.ini"_L1});
        QCOMPARE(inst.filesUnder(inst.appDataDir()), QStringList{inst.guardLockPath()});
        QCOMPARE(QFileInfo(inst.guardLockPath()).size(), qint64(0));
    }

    void runningInstanceLogsItsStartAndHoldsTheLock()
    {
        QVERIFY(sharedRunning());
        const QString log = m_shared.runLog(0);
        const QStringList inOrder{u"[INFO    ] [main.cpp] startup: logger ready at"_s,
                                  u"[main.cpp] "_s + QString(40, u'='),
                                  u"Morvid Desktop Application Starting"_s,
                                  u"Version: 1.1.8"_s,
                                  u"Dependencies: whisper.cpp "_s,
                                  u"CPU variant: "_s,
                                  u"Storage directory: "_s,
                                  u"startup: services ready at"_s,
                                  u"startup: QML loaded at"_s,
                                  kFirstFrame};
        qsizetype at = 0;
        for (const QString &line : inOrder) {
            const qsizetype found = log.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(u"missing or out of order: "_s + line + u"\n"_s + log));
            at = found + line.size();
        }
        QVERIFY(!log.contains(u"uncleanly"_s));
        QCOMPARE(log.count(kFirstFrame), 1);
        // The banner names the CPU code that was loaded, with the instruction sets it uses.
        QVERIFY2(QRegularExpression(u"CPU variant: [a-z0-9]+ \\(\\S"_s).match(log).hasMatch(), qPrintable(log));

        // The libraries this program really runs with, as they name themselves.
        const QString dependencies = log.section(u"Dependencies: "_s, 1).section(u'\n', 0, 0);
        for (const QString &part : {u"whisper.cpp 1.9.1"_s, u"llama.cpp "_s, u"ggml "_s, u"sherpa-onnx 1.13.8 ("_s,
                                    u"SQLCipher 4."_s, u"(SQLite 3."_s, QString(u"Qt "_s + QLatin1String(qVersion())),
                                    u"libsndfile 1."_s, u"FFmpeg "_s})
            QVERIFY2(dependencies.contains(part), qPrintable(part + u" in: "_s + dependencies));
        for (const QString &notLinked : {u"QSimpleUpdater"_s, u"OpenCL"_s, u"qtkeychain 8bd4f4c"_s})
            QVERIFY2(!dependencies.contains(notLinked), qPrintable(dependencies));

        QFile lock(m_shared.lockPath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(QRegularExpression(u"^version=1\\.1\\.8\npid=\\d+\nstarted=\\d+\nstage=idle\n$"_s)
                    .match(QString::fromUtf8(lock.readAll()))
                    .hasMatch());
    }

    // A second start hands over to the running instance (which raises its window) and ends at once.
    void secondStartHandsOverToTheRunningInstance()
    {
        QVERIFY(sharedRunning());
        const int raises = m_shared.runLog(0).count(kRaiseLogged);
        QCOMPARE(m_shared.run({}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_shared.runLog(0).count(kRaiseLogged), raises + 1, kStartTimeoutMs);
        QVERIFY(sharedRunning());
        QCOMPARE(m_shared.runCount(), 1);
    }

    // The guard's lock lies in the data folder and names the socket: a start with another
    // temporary folder, or without the runtime folder, finds the running instance, raises it
    // and leaves its socket alone (it used to take a guard of its own there, remove the socket and
    // run as a second instance).
    void startWithOtherFoldersReachesTheRunningInstance_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::newRow("another temporary folder") << true;
        QTest::newRow("another temporary folder, no runtime folder") << false;
    }
    void startWithOtherFoldersReachesTheRunningInstance()
    {
        QFETCH(bool, runtimeDir);
        QVERIFY(sharedRunning());
        const int raises = m_shared.runLog(0).count(kRaiseLogged);

        QTemporaryDir otherTmp;
        QProcess second;
        QProcessEnvironment env = m_shared.environment();
        env.insert(u"TMPDIR"_s, otherTmp.path());
        if (!runtimeDir)
            env.remove(u"XDG_RUNTIME_DIR"_s);
        second.setProcessEnvironment(env);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.start(QStringLiteral(MORVID_PROGRAM), {});
        const bool ended = second.waitForFinished(kStartTimeoutMs);
        if (!ended)
            second.kill();
        QVERIFY2(ended, "the second start ran as an instance of its own");
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_shared.runLog(0).count(kRaiseLogged), raises + 1, kStartTimeoutMs);
        QCOMPARE(m_shared.runCount(), 1);
        QCOMPARE(m_shared.socketPath(), m_shared.runtimeDir() + "/Morvid_IPC"_L1);
        QVERIFY(QFileInfo::exists(m_shared.socketPath()));
        QCOMPARE(QDir(otherTmp.path()).entryList({u"Morvid*"_s}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        QVERIFY(sharedRunning());
    }

    // The running instance's socket is its user's alone (no other user may connect, even in the
    // shared temporary folder); what it reads is trimmed and compared with "quit" exactly, anything
    // else raises the window.
    void messagesToTheRunningInstance_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::newRow("socket in the runtime folder") << true;
        QTest::newRow("no runtime folder") << false;
    }
    void messagesToTheRunningInstance()
    {
        QFETCH(bool, runtimeDir);
        // With the runtime folder the shared instance answers (the relaunch case ends it later);
        // without one, an instance of its own, which the test ends with a quit over the socket.
        Installation own;
        std::unique_ptr<QProcess> ownApp;
        Installation *installation = &m_shared;
        QProcess *app = m_app.get();
        if (runtimeDir) {
            QVERIFY(sharedRunning());
        } else {
            own.dropRuntimeDir();
            ownApp = own.start();
            QVERIFY(ownApp->waitForStarted());
            QVERIFY2(waitForRunLog(own, 0, kFirstFrame), qPrintable(own.log()));
            installation = &own;
            app = ownApp.get();
        }
        const Installation &inst = *installation;

        const QFileInfo socket(inst.socketPath());
        QVERIFY2(socket.exists(), qPrintable(socket.filePath()));
        QCOMPARE(socket.ownerId(), ::getuid());
        QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        // A second start of the program raises the first, which logs it.
        int raises = inst.runLog(0).count(kRaiseLogged);
        QCOMPARE(inst.run({}), 0);
        ++raises;
        QTRY_COMPARE_WITH_TIMEOUT(inst.runLog(0).count(kRaiseLogged), raises, kStartTimeoutMs);

        for (const QByteArray &notQuit : {QByteArray("QUIT"), QByteArray("raise"), QByteArray(), QByteArray("quit now"),
                                          QByteArray("qu it")}) {
            QVERIFY(sendRaw(inst.socketPath(), notQuit));
            ++raises;
            QTRY_COMPARE_WITH_TIMEOUT(inst.runLog(0).count(kRaiseLogged), raises, kStartTimeoutMs);
            QVERIFY2(app->state() == QProcess::Running, notQuit.constData());
        }
        QVERIFY(!inst.runLog(0).contains(kQuitLogged));
        QCOMPARE(inst.runCount(), 1);
        if (runtimeDir)
            return;

        QVERIFY(sendRaw(inst.socketPath(), " quit\n"));
        QVERIFY(app->waitForFinished(kStartTimeoutMs));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        QCOMPARE(inst.runLog(0).count(kQuitLogged), 1);
        QVERIFY(!QFile::exists(inst.lockPath()));
    }

    // The shared instance is the old one: a relaunch waits for it, "--quit" from the command
    // line reaches it while the relaunch waits, and the relaunched program takes over, sees a
    // clean end and is counted as the second launch.
    void relaunchWaitsForTheOldInstance()
    {
        QVERIFY(sharedRunning());
        auto relaunched = m_shared.start({u"--relaunch"_s});
        QVERIFY(relaunched->waitForStarted());
        QVERIFY(!relaunched->waitForFinished(500));
        QCOMPARE(m_shared.runCount(), 1); // still waiting for the guard

        QCOMPARE(m_shared.run({u"--quit"_s}), 0); // reaches the old instance, which still holds the guard
        QVERIFY(m_app->waitForFinished(kStartTimeoutMs));
        QCOMPARE(m_app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app->exitCode(), 0);
        QVERIFY(m_shared.runLog(0).contains(kQuitLogged));
        QVERIFY2(waitForRunLog(m_shared, 1, kFirstFrame), qPrintable(m_shared.log()));
        QVERIFY(!m_shared.runLog(1).contains(u"uncleanly"_s));
        QCOMPARE(m_shared.run({u"--quit"_s}), 0);
        QVERIFY(relaunched->waitForFinished(kStartTimeoutMs));
        QCOMPARE(relaunched->exitStatus(), QProcess::NormalExit);
        QCOMPARE(relaunched->exitCode(), 0);
        QVERIFY(!QFile::exists(m_shared.lockPath()));

        // Only the two runs that got as far as the services were counted as launches.
        const QString day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
        QVERIFY2(m_shared.runLog(0).contains(u"InstallIdentity: launch #1, first seen "_s + day + u'\n'),
                 qPrintable(m_shared.log()));
        QVERIFY(m_shared.runLog(1).contains(u"InstallIdentity: launch #2, first seen "_s + day + u'\n'));
        QCOMPARE(m_shared.log().count(u"InstallIdentity: launch #"_s), 2);
    }

    void killedRunIsUncleanAtNextStart()
    {
        Installation inst;
        auto first = inst.start();
        QVERIFY(waitForRunLog(inst, 0, kFirstFrame));
        first->kill();
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QVERIFY(QFile::exists(inst.lockPath()));

        // The killed instance left its single-instance segment behind; the next start still takes over.
        auto next = inst.start();
        QVERIFY2(waitForRunLog(inst, 1, kFirstFrame), qPrintable(inst.log()));
        QVERIFY2(inst.runLog(1).contains(u"[WARNING ] [CrashReporter.cpp] [CrashReporter] Previous session ended "
                                         "uncleanly (stage=idle, version=1.1.8, report=none)"_s),
                 qPrintable(inst.runLog(1)));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitCode(), 0);
        QVERIFY(!QFile::exists(inst.lockPath()));
    }

    void memoryDumpsRemovedOncePerInstallation()
    {
        Installation inst;
        const QString crashes = inst.appDataDir() + "/crashes"_L1;
        QVERIFY(QDir().mkpath(crashes));
        auto writeDump = [&](const QString &name) {
            QFile f(crashes + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        writeDump(u"crash_old.txt.dmp"_s);
        // Online: offline mode deletes stored dumps at every start. Model downloads then start
        // (and a quit would ask about them), so each run is ended by a kill.
        inst.setOffline(false);
        for (int run = 0; run < 2; ++run) {
            auto app = inst.start();
            QVERIFY(waitForRunLog(inst, run, kFirstFrame));
            app->kill();
            QVERIFY(app->waitForFinished(kStartTimeoutMs));
            if (run == 0) {
                QVERIFY(!QFile::exists(crashes + "/crash_old.txt.dmp"_L1));
                QVERIFY(inst.runLog(0).contains(u"[CrashReporter] Removed 1 memory dump(s)"_s));
                const QSettings state(inst.configDir() + "/Lortex Labs/Morvid.conf"_L1, QSettings::IniFormat);
                QCOMPARE(state.value(u"crash/dumpsBefore117Removed"_s).toBool(), true);
                writeDump(u"crash_new.txt.dmp"_s);
            }
        }
        QVERIFY(QFile::exists(crashes + "/crash_new.txt.dmp"_L1));
    }

    // "--quit" or the signal of a logout (SIGTERM) reaches an instance that waits in a start-up
    // box: the box is answered as "Quit" and the program ends (cleanly: the user asked for it).
    void quitWhileAStartupBoxWaits_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("boxShownAfter");
        QTest::addColumn<QString>("by");
        for (const QString &by : {u"--quit"_s, u"SIGTERM"_s}) {
            QTest::addRow("damaged library file, %s", qPrintable(by)) << u"damaged"_s << u"is damaged or not a library"_s << by;
            QTest::addRow("library folder missing, %s", qPrintable(by)) << u"missing"_s << u"startup: no library in"_s << by;
        }
    }
    void quitWhileAStartupBoxWaits()
    {
        QFETCH(QString, situation);
        QFETCH(QString, boxShownAfter);
        QFETCH(QString, by);
        Installation inst;
        const QString database = inst.appDataDir() + "/.morvid.sqlite3"_L1;
        if (situation == "damaged"_L1) {
            QVERIFY(QDir().mkpath(inst.appDataDir()));
            QFile f(database);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        } else {
            QSettings ini(inst.configDir() + "/Lortex/Morvid.ini"_L1, QSettings::IniFormat);
            ini.setValue(u"General/StorageDirectory"_s, QString(inst.configDir() + "/gone"_L1));
        }
        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, boxShownAfter), qPrintable(inst.log()));
        if (by == "SIGTERM"_L1)
            QCOMPARE(::kill(pid_t(app->processId()), SIGTERM), 0);
        else
            QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY2(app->waitForFinished(kStartTimeoutMs), qPrintable(inst.log()));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        const QString asked = by == "SIGTERM"_L1 ? u"by SIGTERM"_s : u"from the command line"_s;
        QVERIFY2(inst.runLog(0).contains(u"Quit requested "_s + asked + u" while start-up waits for an answer"_s),
                 qPrintable(inst.runLog(0).right(1500)));
        QVERIFY(!inst.runLog(0).contains(kFirstFrame));
        QVERIFY(!QFile::exists(inst.lockPath()));
        if (situation == "damaged"_L1) {
            QFile f(database);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray(5000, 'x'));
        }
    }

    // Ten starts of one user at the same moment, without a runtime folder and each with a
    // temporary folder of its own: one program opens the library, the nine others hand over to
    // it and end (each used to take a guard of its own in its temporary folder and run).
    void simultaneousStartsRunOneProgram()
    {
        constexpr int kStarts = 10;
        Installation inst;
        inst.dropRuntimeDir();
        std::vector<std::unique_ptr<QTemporaryDir>> tmps;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kStarts; ++i) {
            tmps.push_back(std::make_unique<QTemporaryDir>());
            QProcessEnvironment env = inst.environment();
            env.insert(u"TMPDIR"_s, tmps.back()->path());
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            process->setStandardOutputFile(QProcess::nullDevice());
            process->setStandardErrorFile(QProcess::nullDevice());
            starts.push_back(std::move(process));
        }
        for (auto &process : starts)
            process->start(QStringLiteral(MORVID_PROGRAM), {});

        auto running = [&] {
            int count = 0;
            for (auto &process : starts)
                count += process->state() != QProcess::NotRunning && !process->waitForFinished(0);
            return count;
        };
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        // (The processes still running when a check fails end with their QProcess.)
        QDeadlineTimer deadline(2 * kStartTimeoutMs);
        while (running() > 1 && !deadline.hasExpired())
            QThread::msleep(50);
        const int stillRunning = running();
        for (auto &process : starts) {
            if (process->state() == QProcess::NotRunning) {
                QCOMPARE(process->exitStatus(), QProcess::NormalExit);
                QCOMPARE(process->exitCode(), 0);
            }
        }
        QCOMPARE(stillRunning, 1);
        QCOMPARE(inst.runCount(), 1);
        QCOMPARE(inst.log().count(u"Database opened successfully"_s), 1);

        // A start with yet another temporary folder reaches it too.
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(running(), 0, kStartTimeoutMs);
        for (auto &process : starts)
            QCOMPARE(process->exitCode(), 0);
        QCOMPARE(QFileInfo(inst.guardLockPath()).size(), qint64(0));
    }

    // Another local user's files where the socket would usually go (the runtime folder, and
    // "Morvid-<user id>" in the temporary folder, made first as a folder of theirs or as a link)
    // neither stop a start nor receive its messages: the program runs with its socket in a
    // new folder of its own, a second start reaches it there, and that folder goes at the end.
    void anotherUsersFoldersDoNotStopAStart_data()
    {
        QTest::addColumn<QString>("taken"); // how the usual name in the temporary folder is taken
        QTest::newRow("a folder of another user") << u"folder"_s;
        QTest::newRow("a link") << u"link"_s;
    }
    void anotherUsersFoldersDoNotStopAStart()
    {
        QFETCH(QString, taken);
        Installation inst;
        const QString usual = inst.tmpDir() + "/Morvid-"_L1 + QString::number(::geteuid());
        const QString foreignRuntime = inst.path(u"foreign-runtime"_s);
        const QString target = inst.path(u"elsewhere"_s);
        QVERIFY(QDir().mkpath(foreignRuntime));
        QVERIFY(QDir().mkpath(target));
        if (taken == "folder"_L1) {
            QVERIFY(QDir().mkpath(usual));
            for (const QString &dir : {usual, foreignRuntime}) {
                if (::chown(QFile::encodeName(dir).constData(), 4242, 4242) != 0)
                    QSKIP("cannot give a folder to another user here (not root)");
            }
        } else {
            QVERIFY(QFile::link(target, usual));
            QVERIFY(QFile::setPermissions(foreignRuntime, QFile::Permissions(0x7777)));
        }
        inst.setEnv(u"XDG_RUNTIME_DIR"_s, foreignRuntime);

        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        const QString socket = inst.socketPath();
        const QString folder = QFileInfo(socket).path();
        QVERIFY2(folder.startsWith(usual + u'-'), qPrintable(socket));
        QVERIFY(QFileInfo::exists(socket));
        QCOMPARE(QFileInfo(folder).ownerId(), ::geteuid());
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());

        // A second start with another temporary folder finds it through the lock.
        const int raises = inst.runLog(0).count(kRaiseLogged);
        QTemporaryDir otherTmp;
        QProcessEnvironment env = inst.environment();
        env.insert(u"TMPDIR"_s, otherTmp.path());
        env.remove(u"XDG_RUNTIME_DIR"_s);
        QProcess second;
        second.setProcessEnvironment(env);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.start(QStringLiteral(MORVID_PROGRAM), {});
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(inst.runLog(0).count(kRaiseLogged), raises + 1, kStartTimeoutMs);

        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(app->waitForFinished(kStartTimeoutMs));
        QCOMPARE(app->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(folder));
        // Nothing went into what others own or reach.
        for (const QString &dir : {foreignRuntime, target})
            QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
    }

    // A start that the guard does not let run says why in a window (it used to end with the reason
    // in the log alone): another instance holds the guard but does not answer, or the data folder
    // cannot hold the guard's lock. It ends once the window is closed; a "--quit" from the command
    // line says it on standard error alone.
    void refusedStartSaysWhyInAWindow_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<QString>("title"); // empty: no window
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("guard held, nobody answers")
            << u"unreachable"_s << false << u"Morvid Is Already Running"_s << 0
            << u"holds the guard but did not answer"_s;
        QTest::newRow("guard held, --quit") << u"unreachable"_s << true << QString() << 0
                                            << u"holds the guard but did not answer"_s;
        QTest::newRow("data folder unusable") << u"unusable"_s << false << u"Morvid Cannot Start"_s << 1
                                              << u"Single instance: cannot use the lock "_s;
    }
    void refusedStartSaysWhyInAWindow()
    {
        QFETCH(QString, situation);
        QFETCH(bool, quit);
        QFETCH(QString, title);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        Installation inst;
        std::unique_ptr<HeldInstanceLock> holder;
        if (situation == "unreachable"_L1) {
            holder = std::make_unique<HeldInstanceLock>(inst.guardLockPath());
            QVERIFY(holder->isHeld());
        } else {
            const QString file = inst.path(u"not a folder"_s);
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            inst.setEnv(u"XDG_DATA_HOME"_s, file);
        }
        inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

        QProcess program;
        program.setProcessEnvironment(inst.environment());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QStringLiteral(MORVID_PROGRAM), quit ? QStringList{u"--quit"_s} : QStringList());
        QVERIFY(program.waitForStarted());
        if (!title.isEmpty()) {
            const QString window = waitForWindow(title, kStartTimeoutMs);
            QVERIFY2(!window.isEmpty(), qPrintable(u"no window \""_s + title + u"\"; "_s + programState(program)));
            QVERIFY2(!program.waitForFinished(500), "the start ended without waiting for the window");
            QVERIFY(pressKey(window, u"Return"_s));
        }
        QVERIFY(program.waitForFinished(kStartTimeoutMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString stderrText = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
        QVERIFY(!inst.log().contains(u"startup: logger ready"_s));
        QVERIFY(!QFile::exists(inst.lockPath()));
    }

    // Two starts of one user on one library in a folder of their choice, whose data and temporary
    // folders differ and without a runtime folder: the single-instance guards lie in the two data
    // folders and do not see each other, and the second start used to open the library beside the
    // first. The library's own lock keeps it off: it says so in a window, never opens the database
    // and ends with 0 once the window is closed. A folder or a link named like the lock file
    // switches nothing off (each used to make both programs go on without a lock). A program
    // killed with -9 holds nothing: the next start of the other data folder opens the library, and
    // its previous run counts as ended cleanly.
    void twoProgramsNeverOpenOneLibrary_data()
    {
        QTest::addColumn<QString>("inPlaceOfTheLockFile");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a link") << u"link"_s;
    }
    void twoProgramsNeverOpenOneLibrary()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        QFETCH(QString, inPlaceOfTheLockFile);
        Installation inst;
        inst.dropRuntimeDir();
        const QString root = plantNewLibrary(inst, inPlaceOfTheLockFile);
        QVERIFY(!root.isEmpty());
        const QString database = root + "/.morvid.sqlite3"_L1;
        auto first = inst.start();
        QVERIFY(first->waitForStarted());
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QVERIFY2(openFilesOf(first->processId()).contains(database), qPrintable(openFilesOf(first->processId()).join(u'\n')));

        // (With the temporary folder of the first, the second would find the first's socket where
        // it would put its own, and hand over to it.)
        QTemporaryDir otherData;
        QTemporaryDir otherTmp;
        QProcessEnvironment env = inst.environment();
        env.insert(u"XDG_DATA_HOME"_s, otherData.path());
        env.insert(u"TMPDIR"_s, otherTmp.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        auto second = startWith(env);
        QVERIFY(second->waitForStarted());
        const QString window = waitForWindow(u"Library Already Open"_s, kStartTimeoutMs);
        QVERIFY2(!window.isEmpty(), qPrintable(logIn(otherData.path())));
        QVERIFY2(!openFilesOf(second->processId()).contains(database), "the second program has the library open");
        const QString secondLog = logIn(otherData.path());
        QVERIFY2(secondLog.contains(u"another program holds the library folder "_s + root), qPrintable(secondLog));
        QVERIFY(!secondLog.contains(u"Attempting to open database"_s));
        QVERIFY2(!second->waitForFinished(500), "the start ended without waiting for the window");
        QVERIFY(pressKey(window, u"Return"_s));
        QVERIFY(second->waitForFinished(kStartTimeoutMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!logIn(otherData.path()).contains(u"Attempting to open database"_s));
        QVERIFY(stillRunning(*first));
        QCOMPARE(inst.runCount(), 1);
        QVERIFY2(!inst.log().contains(u"without the lock"_s), qPrintable(inst.log()));
        if (!inPlaceOfTheLockFile.isEmpty()) { // what a kill leaves is the same whatever lies there
            QCOMPARE(inst.run({u"--quit"_s}), 0);
            QVERIFY(first->waitForFinished(kStartTimeoutMs));
            return;
        }

        first->kill();
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        auto third = startWith(env);
        QDeadlineTimer deadline(kStartTimeoutMs);
        while (!logIn(otherData.path()).contains(kFirstFrame) && !deadline.hasExpired())
            QThread::msleep(50);
        const QString thirdLog = logIn(otherData.path());
        QVERIFY2(thirdLog.contains(kFirstFrame), qPrintable(thirdLog));
        QVERIFY(thirdLog.contains(u"Attempting to open database at: "_s + database));
        QVERIFY(!thirdLog.contains(u"uncleanly"_s));
        QVERIFY(startWith(env, {u"--quit"_s})->waitForFinished(kStartTimeoutMs));
        QVERIFY(third->waitForFinished(kStartTimeoutMs));
        QCOMPARE(third->exitCode(), 0);
    }

    // Under the umask 000 the settings files were 0666 in 0777 folders, and the caches Qt keeps of
    // the window the same: another user could write the library's folder or a pending move into the
    // preferences and send the library elsewhere at the next start, or put compiled shaders in
    // Qt's way. The program makes them the user's alone (0600 files, 0700 folders), and narrows
    // those an earlier version made so.
    void settingsAndCachesAreTheUsersAlone()
    {
        const ScopedUmask openUmask{0}; // the program inherits it
        Installation inst; // writes the preferences now, under that umask, as an earlier version would
        const QString config = inst.configDir();
        const QString cache = inst.path(u"cache"_s);
        QCOMPARE(modeOf(config + "/Lortex/Morvid.ini"_L1), 0666);
        QCOMPARE(modeOf(config + "/Lortex"_L1), 0777);
        auto program = inst.start();
        QVERIFY(program->waitForStarted());
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        QCOMPARE(program->exitCode(), 0);

        const QStringList files{config + "/Lortex/Morvid.ini"_L1, config + "/Lortex Labs/Morvid.conf"_L1};
        for (const QString &file : files) {
            QCOMPARE(modeOf(file), 0600);
            QCOMPARE(modeOf(QFileInfo(file).path()), 0700);
        }
        QCOMPARE(inst.preferences().value(u"General/OfflineMode"_s).toBool(), true); // kept as it was
        QVERIFY(!inst.defaultStore().value(u"device/id"_s).toString().isEmpty()); // written by the run
        for (const QString &folder : QStringList{cache + "/Lortex Labs"_L1, cache + "/Lortex Labs/Morvid"_L1})
            QCOMPARE(modeOf(folder), 0700);
    }

    // Another user who can read the library folder the user chose (a storage folder named like the
    // program is the library's root and keeps its own mode, 0755 here) takes a lock on it, and on
    // the lock file an earlier version made readable under the umask: the program said "Library
    // Already Open" and ended. It opens the library, and the other user cannot open its lock.
    void otherUsersLockKeepsNobodyOut()
    {
        if (!OtherUserLock::available())
            QSKIP(qPrintable(OtherUserLock::skipReason()));
        Installation inst;
        // Where the other user can reach it: a shared parent such as /tmp.
        QTemporaryDir shared(u"/tmp/morvid-shared-XXXXXX"_s);
        QVERIFY(shared.isValid());
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QString root = shared.filePath(u"Morvid"_s);
        const QString database = root + "/.morvid.sqlite3"_L1;
        const QString lockFile = root + "/.morvid.lock"_L1;
        QVERIFY(QDir().mkpath(root));
        for (const QString &file : {database, lockFile}) { // a new library; the lock an earlier version made
            QFile made(file);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0644), 0);
        inst.preferences().setValue(u"General/StorageDirectory"_s, root);
        const OtherUserLock onFolder(root, OtherUserLock::Kind::Flock);
        const OtherUserLock onLockFile(lockFile, OtherUserLock::Kind::Flock);
        QVERIFY2(onFolder.isHeld(), qPrintable(onFolder.errorText()));
        QVERIFY2(onLockFile.isHeld(), qPrintable(onLockFile.errorText()));

        auto program = inst.start();
        QVERIFY(program->waitForStarted());
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QVERIFY2(openFilesOf(program->processId()).contains(database), qPrintable(inst.log()));
        const QString log = inst.log();
        QVERIFY2(log.contains(u"another user's program holds a lock on the library folder "_s + root), qPrintable(log));
        QVERIFY(!log.contains(u"Library Already Open"_s));
        QCOMPARE(OtherUserLock(lockFile, OtherUserLock::Kind::Flock).error(), EACCES);
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        QCOMPARE(program->exitCode(), 0);
    }

    // A library on a share whose folders take no lock (NFS: the locks of network_share_locks.c,
    // preloaded). Where something other than a plain file lies in place of the lock file (which
    // the share cannot replace in one step), nothing can hold the library, and the program used to
    // open it all the same; now it says so in a
    // window, never opens the database, and ends with 1 once the window is closed. A quit signal
    // (a logout) while the window waits closes it and ends the start with 0, as a quit does (it
    // used to end with 1). A plain lock file does hold it there: a second program of another data
    // folder is told it is open.
    void libraryOnAShareWithoutFolderLocks_data()
    {
        QTest::addColumn<QString>("inPlaceOfTheLockFile");
        QTest::addColumn<int>("quitSignal"); // sent to the window instead of pressing its OK; 0 none
        QTest::newRow("a folder") << u"folder"_s << 0;
        QTest::newRow("a link") << u"link"_s << 0;
        QTest::newRow("a folder, then SIGTERM") << u"folder"_s << int(SIGTERM);
        QTest::newRow("a lock file") << u"file"_s << 0;
    }
    void libraryOnAShareWithoutFolderLocks()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        QFETCH(QString, inPlaceOfTheLockFile);
        QFETCH(int, quitSignal);
        Installation inst;
        inst.dropRuntimeDir(); // each data folder its own guard, as in twoProgramsNeverOpenOneLibrary
        const QString root = plantNewLibrary(inst, inPlaceOfTheLockFile);
        QVERIFY(!root.isEmpty());
        const QString database = root + "/.morvid.sqlite3"_L1;
        const QString lockFile = root + "/.morvid.lock"_L1;
        QProcessEnvironment env = inst.environment();
        env.insert(u"LD_PRELOAD"_s, QStringLiteral(MORVID_NETWORK_SHARE_LOCKS));
        env.insert(u"MORVID_TEST_NFS_LOCKS"_s, u"1"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

        if (inPlaceOfTheLockFile == "file"_L1) {
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
            auto first = startWith(env);
            QVERIFY(first->waitForStarted());
            QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
            QVERIFY2(inst.log().contains(u"takes no lock (Bad file descriptor); the lock file "_s + lockFile),
                     qPrintable(inst.log()));
            QTemporaryDir otherData;
            QTemporaryDir otherTmp;
            QProcessEnvironment otherEnv = env;
            otherEnv.insert(u"XDG_DATA_HOME"_s, otherData.path());
            otherEnv.insert(u"TMPDIR"_s, otherTmp.path());
            otherEnv.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            auto second = startWith(otherEnv);
            const QString window = waitForWindow(u"Library Already Open"_s, kStartTimeoutMs);
            QVERIFY2(!window.isEmpty(), qPrintable(logIn(otherData.path())));
            QVERIFY2(logIn(otherData.path()).contains(u"another program holds the lock "_s + lockFile),
                     qPrintable(logIn(otherData.path())));
            QVERIFY(pressKey(window, u"Return"_s));
            QVERIFY(second->waitForFinished(kStartTimeoutMs));
            QCOMPARE(second->exitCode(), 0);
            QVERIFY(stillRunning(*first));
            QCOMPARE(inst.run({u"--quit"_s}), 0);
            QVERIFY(first->waitForFinished(kStartTimeoutMs));
            return;
        }

        auto program = startWith(env);
        QVERIFY(program->waitForStarted());
        const QString window = waitForWindow(u"Library Cannot Be Locked"_s, kStartTimeoutMs);
        QVERIFY2(!window.isEmpty(), qPrintable(inst.log()));
        QVERIFY2(!openFilesOf(program->processId()).contains(database), "the program has the library open");
        const QString log = inst.log();
        QVERIFY2(log.contains(u"the lock file "_s + lockFile + u" of the library in "_s + root + u" cannot be held"_s),
                 qPrintable(log));
        QVERIFY(!log.contains(u"Attempting to open database"_s));
        QVERIFY2(!program->waitForFinished(500), "the start ended without waiting for the window");
        if (quitSignal != 0)
            QCOMPARE(::kill(pid_t(program->processId()), quitSignal), 0);
        else
            QVERIFY(pressKey(window, u"Return"_s));
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), quitSignal != 0 ? 0 : 1);
        QCOMPARE(QFileInfo(database).size(), qint64(0));
        QVERIFY(!QFile::exists(inst.lockPath())); // a clean end: the session lock is gone
    }

    // A running program that is stopped (SIGSTOP) still has a second start's connection and word
    // taken by the kernel; the second start used to end at once with nothing shown. It gets no
    // answer and says so in a window. Running again, the program raises its window for the word it
    // found, and a start then is answered and ends with 0, with nothing shown.
    void stoppedInstanceMakesTheSecondStartSaySo()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test environment's X server");
        Installation inst;
        auto first = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        const pid_t pid = pid_t(first->processId());
        struct Resume
        {
            pid_t pid;
            ~Resume() { ::kill(pid, SIGCONT); }
        } resume{pid};
        QCOMPARE(::kill(pid, SIGSTOP), 0);

        QProcessEnvironment env = inst.environment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        auto second = startWith(env);
        QVERIFY(second->waitForStarted());
        const QString window = waitForWindow(u"Morvid Is Already Running"_s, 3 * kStartTimeoutMs);
        if (window.isEmpty()) {
            const QString report = morvidtest::stuckProcessReport(second->processId());
            second->kill();
            second->waitForFinished(kStartTimeoutMs);
            QFAIL(qPrintable(u"no window \"Morvid Is Already Running\"; the second start:\n%1%2\nthe log:\n%3"_s.arg(
                report, QString::fromUtf8(second->readAllStandardError()), inst.log().right(8000))));
        }
        QVERIFY(pressKey(window, u"Return"_s));
        QVERIFY(second->waitForFinished(kStartTimeoutMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QString said = QString::fromUtf8(second->readAllStandardError());
        QVERIFY2(said.contains(u"took \"raise\" at "_s + inst.socketPath() + u" but did not answer"_s), qPrintable(said));

        // (The second start's log lines follow a banner of their own: the whole log is counted.)
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QTRY_COMPARE_WITH_TIMEOUT(inst.log().count(kRaiseLogged), 1, kStartTimeoutMs);
        QCOMPARE(inst.run({}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(inst.log().count(kRaiseLogged), 2, kStartTimeoutMs);
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
    }

    // The tour's clip copies (some 480 kB a start) of a run killed with -9 go at the next start;
    // those of a program still running stay, since it plays from them (two installations of one
    // user that share the temporary folder).
    void killedRunsClipCopiesGoAtTheNextStart()
    {
        QTemporaryDir sharedTmp;
        Installation running;
        Installation killed;
        running.setEnv(u"TMPDIR"_s, sharedTmp.path());
        killed.setEnv(u"TMPDIR"_s, sharedTmp.path());
        auto copiesMade = [&](int folders) {
            const QMap<QString, int> found = clipFoldersIn(sharedTmp.path());
            return found.size() == folders && !found.values().contains(0);
        };

        auto other = running.start();
        QVERIFY2(waitForRunLog(running, 0, kFirstFrame), qPrintable(running.log()));
        QTRY_VERIFY_WITH_TIMEOUT(copiesMade(1), kStartTimeoutMs);
        const QString kept = clipFoldersIn(sharedTmp.path()).firstKey();

        auto first = killed.start();
        QVERIFY2(waitForRunLog(killed, 0, kFirstFrame), qPrintable(killed.log()));
        QTRY_VERIFY_WITH_TIMEOUT(copiesMade(2), kStartTimeoutMs);
        QStringList leftovers = clipFoldersIn(sharedTmp.path()).keys();
        QVERIFY(leftovers.removeOne(kept));
        first->kill();
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QVERIFY(clipFoldersIn(sharedTmp.path()).contains(leftovers.value(0)));

        auto next = killed.start();
        QVERIFY2(waitForRunLog(killed, 1, kFirstFrame), qPrintable(killed.log()));
        QVERIFY2(killed.runLog(1).contains(u"startup: removed 1 folder(s) of clip copies that earlier runs left behind"_s),
                 qPrintable(killed.runLog(1)));
        QTRY_VERIFY_WITH_TIMEOUT(copiesMade(2), kStartTimeoutMs);
        const QMap<QString, int> now = clipFoldersIn(sharedTmp.path());
        QVERIFY(now.contains(kept));
        QVERIFY(!now.contains(leftovers.value(0)));

        for (Installation *inst : {&running, &killed})
            QCOMPARE(inst->run({u"--quit"_s}), 0);
        QVERIFY(other->waitForFinished(kStartTimeoutMs));
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(clipFoldersIn(sharedTmp.path()), (QMap<QString, int>()));
    }

    // The old instance may take longer than 30 s to stop its threads (each manager waits up to
    // 15 s for its own): the relaunched program keeps waiting and takes over when it is gone.
    void relaunchOutlastsALongShutdown()
    {
        Installation inst;
        // The test holds the guard as an old instance would; its lock lives in the
        // installation's runtime folder.
        HeldInstanceLock holder(inst.guardLockPath());
        QVERIFY(holder.isHeld());

        auto relaunched = inst.start({u"--relaunch"_s});
        QVERIFY(relaunched->waitForStarted());
        QVERIFY2(!relaunched->waitForFinished(40000), "gave up while the old instance was still shutting down");
        QCOMPARE(inst.runCount(), 0);
        holder.release();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(relaunched->waitForFinished(kStartTimeoutMs));
        QCOMPARE(relaunched->exitCode(), 0);
    }

private:
    // Without an event loop a QProcess learns of its end only when asked to wait for it.
    static bool stillRunning(QProcess &app) { return app.state() == QProcess::Running && !app.waitForFinished(0); }
    bool sharedRunning() const { return m_app && stillRunning(*m_app); }

    Installation m_shared;
    std::unique_ptr<QProcess> m_app;
};

QTEST_GUILESS_MAIN(TestStartup)

#include "tst_startup.moc"
