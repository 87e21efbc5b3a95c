// The children of a process that blocks the quit signals on every thread, as the program does from
// the top of main: each child starts with SIGTERM, SIGHUP and SIGINT unblocked, whether QProcess
// starts it or it is started detached (QProcess passes the block on; its detached start runs no
// child modifier, so the program has its own). The children tell their mask themselves: cp copies
// its own /proc/self/status (a shell would not do: dash clears its mask when it starts).

#include "ChildProcesses.h"
#include "QuitSignals.h"
#include "SignalMasks.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The whole status text once cp has written its last line; empty when it never came.
QByteArray waitForStatusCopy(const QString &path)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.contains("nonvoluntary_ctxt_switches:") && text.endsWith('\n'))
                return text;
        }
        QThread::msleep(20);
    }
    return {};
}

} // namespace

class TestChildProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::blockQuitSignals();
        QVERIFY(platform::quitSignalsBlocked());
    }

    void childStartsWithTheQuitSignalsUnblocked_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::newRow("started") << false;
        QTest::newRow("detached") << true;
    }
    void childStartsWithTheQuitSignalsUnblocked()
    {
        QFETCH(bool, detached);
        QTemporaryDir dir;
        // Relative: the detached start runs it in the folder it is given.
        const QString copy = u"status.txt"_s;
        if (detached) {
            QVERIFY(ChildProcesses::startDetached(u"cp"_s, {u"/proc/self/status"_s, copy}, dir.path()));
        } else {
            QProcess process;
            process.setWorkingDirectory(dir.path());
            ChildProcesses::startUnblocked(process);
            process.start(u"cp"_s, {u"/proc/self/status"_s, copy});
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
        const QByteArray status = waitForStatusCopy(dir.filePath(copy));
        QVERIFY2(!status.isEmpty(), "the child wrote no status");
        QCOMPARE(signalmasks::blockedQuitSignals(status), QStringList());
        // The block of this process is its own: the start left it in place.
        QVERIFY(platform::quitSignalsBlocked());
        // A detached child belongs to the system, not to this process.
        const qint64 parent = signalmasks::statusField(status, "PPid").toLongLong();
        QCOMPARE(parent == qint64(::getpid()), !detached);
    }

    // A detached start that cannot run says so, and leaves nothing running.
    void detachedStartThatCannotRun_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("workingDirectory");
        QTest::newRow("not on the search path") << u"morvid-no-such-program"_s << QString();
        QTest::newRow("missing file") << u"/nonexistent/morvid"_s << QString();
        QTest::newRow("not executable") << u"plain file"_s << QString();
        QTest::newRow("missing working folder") << u"true"_s << u"/nonexistent/folder"_s;
    }
    void detachedStartThatCannotRun()
    {
        QFETCH(QString, program);
        QFETCH(QString, workingDirectory);
        QTemporaryDir dir;
        if (program == "plain file"_L1) {
            program = dir.filePath(program);
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        QVERIFY(!ChildProcesses::startDetached(program, {}, workingDirectory));
        QCOMPARE(ChildProcesses::list(), QList<qint64>());
    }
};

QTEST_GUILESS_MAIN(TestChildProcesses)
#include "tst_childprocesses.moc"
