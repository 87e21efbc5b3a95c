// The real program's start and shutdown as its log tells them: the start-up lines, the service
// objects made in order and destroyed in the reverse order after the session lock is gone, and a
// shutdown that ends even when background work never returns.

#include "DatabaseManager.h"
#include "RecordingManager.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QtTest>

#include "ProgramInstallation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFirstFrame = u"startup: first frame at"_s;

const QStringList kServices{u"RecordingManager"_s,  u"AudioManager"_s,         u"AnalyticsManager"_s,
                            u"CrashUploader"_s,     u"ShellUsageEvents"_s,     u"RecordingModel"_s,
                            u"RecordingProxyModel"_s, u"TextExporter"_s,       u"ModelSetupManager"_s,
                            u"NotificationManager"_s, u"TranscriptionManager"_s, u"SummaryManager"_s,
                            u"DiarizationManager"_s, u"ProcessingQueueManager"_s, u"ChatEngine"_s};

// The lines of a run's log that hold one of the parts, in the order written; each part in turn.
QStringList inOrder(const QString &log, const QStringList &parts)
{
    QStringList missing;
    qsizetype at = 0;
    for (const QString &part : parts) {
        const qsizetype found = log.indexOf(part, at);
        if (found < 0) {
            missing << part;
            continue;
        }
        at = found + part.size();
    }
    return missing;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// "pid (command) state ppid ...", read after the command's last ')'.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>() : line.mid(close + 2).split(' ');
}

bool isZombie(qint64 pid)
{
    return statFields(pid).value(0) == "Z";
}

// A running child process of parent with the given program name; 0 when it has none. (GStreamer's
// plugin scanner may run beside the one a test means.)
qint64 childOf(qint64 parent, const QByteArray &name)
{
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 pid = entry.toLongLong();
        QFile comm(u"/proc/%1/comm"_s.arg(pid));
        if (pid > 0 && statFields(pid).value(1).toLongLong() == parent && !isZombie(pid)
            && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return pid;
    }
    return 0;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void startAndShutdownInOrder()
    {
        Installation inst;
        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(app->waitForFinished(kStartTimeoutMs));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        const QString log = inst.runLog(0);

        // The six start-up times, each once; the first frame after the window was loaded.
        const QStringList startup{u"startup: logger ready at"_s,   u"startup: engines initialised at"_s,
                                  u"startup: database ready at"_s, u"startup: services ready at"_s,
                                  u"startup: QML loaded at"_s,     kFirstFrame};
        QCOMPARE(inOrder(log, startup), QStringList());
        for (const QString &line : startup)
            QCOMPARE(log.count(line), 1);
        // No warning of the interface's QML.
        static const QRegularExpression qmlWarning(u"\\[WARNING \\][^\\n]*(qrc:/|\\.qml)"_s);
        QVERIFY2(!qmlWarning.match(log).hasMatch(), qPrintable(qmlWarning.match(log).captured()));

        QStringList created;
        for (const QString &name : kServices)
            created << u"services: created "_s + name + u'\n';
        QCOMPARE(inOrder(log, created), QStringList());
        // The lock goes first (a crash from here on is no unclean end), then the window and
        // everything QML made, then the services in the reverse order.
        QStringList shutdown{u"shutdown: session lock deleted"_s, u"shutdown: QML engine destroyed"_s};
        for (auto it = kServices.crbegin(); it != kServices.crend(); ++it)
            shutdown << u"shutdown: "_s + *it + u" destroyed"_s;
        QCOMPARE(inOrder(log.mid(log.indexOf(u"services: created ChatEngine"_s)), shutdown), QStringList());
        QVERIFY(!QFile::exists(inst.lockPath()));
    }

    // A duration probe that does not return holds a thread of the global pool: the quit ends the
    // process anyway, soon, with the session ended cleanly, and the next start is not told
    // otherwise. The recording is a pipe nobody writes to. "pipe": reading it never returns; the
    // quit gives the pool's work its short while, then the orderly part of the shutdown runs (the
    // exporter, which pool work may report to, left standing) and the process leaves without
    // waiting for the pool. "child": before the quit, the test opens the pipe and closes it again;
    // the probe's reader then sees an empty file and starts FFmpeg, which hangs on the pipe. The
    // row sets the overall limit, the last resort for a shutdown that hangs, far below anything
    // else: it ends the process while the shutdown runs, and the child is killed with it. The
    // log, not a clock, tells the two ends apart.
    void stuckBackgroundWorkDoesNotKeepTheProcessAlive_data()
    {
        QTest::addColumn<QString>("stuck");
        QTest::addColumn<QString>("limitMs");
        QTest::addColumn<QString>("ended");
        QTest::newRow("pipe") << u"pipe"_s << QString()
                              << u"[INFO    ] [ShutdownDeadline.cpp] shutdown: work on the global thread pool still running "_s;
        QTest::newRow("child") << u"child"_s << u"1"_s
                               << u"[CRITICAL] [ShutdownDeadline.cpp] shutdown: not finished after 1 ms; ending the process"_s;
    }
    void stuckBackgroundWorkDoesNotKeepTheProcessAlive()
    {
        QFETCH(QString, stuck);
        QFETCH(QString, limitMs);
        QFETCH(QString, ended);
        Installation inst;
        const QString records = inst.appDataDir() + "/Records"_L1;
        QVERIFY(QDir().mkpath(records));
        const QString pipe = records + "/stuck_pipe.wav"_L1;
        writeFile(pipe, QByteArray()); // measured (0 s) when added; replaced afterwards
        // The row is done with (a row never processed would make the window ask before quitting).
        {
            SqlCipherDriver::registerDriver();
            QSqlDatabase db;
            QVERIFY(DatabaseManager::init(db, inst.appDataDir() + "/.morvid.sqlite3"_L1, QString()));
            {
                RecordingManager library;
                QVERIFY(library.init(DatabaseManager::connectionName()));
                const int id = library.addRecording(u"stuck"_s, pipe, 0, true);
                QVERIFY(id > 0);
                QVERIFY(library.updateTranscription(id, u"Done."_s));
                QVERIFY(library.updateProcessingStatus(id, u"completed"_s));
            }
            DatabaseManager::close(db);
        }
        QVERIFY(QFile::remove(pipe));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        inst.setEnv(u"MORVID_TEST_SHUTDOWN_LIMIT_MS"_s, limitMs);

        auto app = inst.start();
        QVERIFY2(waitForRunLog(inst, 0, kFirstFrame), qPrintable(inst.log()));
        QVERIFY2(waitForRunLog(inst, 0, u"[Duration] backfilling 1 recording(s)"_s), qPrintable(inst.log()));
        const qint64 pid = app->processId();
        qint64 child = 0;
        if (stuck == "child"_L1) {
            // Waits while the process runs; QProcess learns of its end only inside a wait.
            auto waitWhileRunning = [&app](const std::function<bool()> &done) {
                QDeadlineTimer deadline(120000);
                while (!done()) {
                    if (app->state() == QProcess::NotRunning || deadline.hasExpired())
                        return false;
                    app->waitForFinished(20);
                }
                return true;
            };
            // The probe's reader waits in the pipe's open: let it through to an empty file.
            int writer = -1;
            QVERIFY2(waitWhileRunning([&] {
                         return (writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) >= 0;
                     }),
                     "nobody was reading the pipe");
            ::close(writer);
            QVERIFY2(waitWhileRunning([&] { return (child = childOf(pid, "ffmpeg")) > 0; }),
                     "the process ended before the probe started FFmpeg");
        }
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY2(app->waitForFinished(120000), "the process stayed alive");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        const QString log = inst.runLog(0);
        QVERIFY2(log.contains(ended), qPrintable(log.right(3000)));
        if (stuck == "pipe"_L1) {
            QVERIFY2(log.contains(u"shutdown: TextExporter left standing"_s), qPrintable(log.right(3000)));
            QVERIFY2(log.contains(u"shutdown: RecordingManager destroyed"_s), qPrintable(log.right(3000)));
        }
        QVERIFY(!QFile::exists(inst.lockPath()));
        if (child > 0) {
            QVERIFY2(log.contains(u"[WARNING ] [ShutdownDeadline.cpp] shutdown: killed child process %1"_s.arg(child)),
                     qPrintable(log.right(3000)));
            // Killed: gone, or a zombie that init has not reaped yet; a child left running is neither.
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(u"/proc/%1/cmdline"_s.arg(child)) || isZombie(child), 60000);
        }

        // The guard was let go: the next start runs, and sees a clean end.
        QVERIFY(QFile::remove(pipe));
        inst.setEnv(u"MORVID_TEST_SHUTDOWN_LIMIT_MS"_s, QString());
        auto next = inst.start();
        QVERIFY2(waitForRunLog(inst, 1, kFirstFrame), qPrintable(inst.log()));
        QVERIFY(!inst.runLog(1).contains(u"uncleanly"_s));
        QCOMPARE(inst.run({u"--quit"_s}), 0);
        QVERIFY(next->waitForFinished(kStartTimeoutMs));
        QCOMPARE(next->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestShell)

#include "tst_shell.moc"
