// The children of a process that blocks the quit signals on every thread, as the program does from
// the top of main: each child starts with SIGTERM, SIGHUP and SIGINT unblocked, whether QProcess
// starts it, it is started detached (QProcess passes the block on; its detached start runs no
// child modifier, so the program has its own), or it opens a link (Qt's own services start
// xdg-open with the block). The children tell their mask themselves: cp copies its own
// /proc/self/status (a shell would not do: dash clears its mask when it starts), and this program
// started as xdg-open writes its own (no desktop is here to open anything).

#include "ChildProcesses.h"
#include "ExternalUrlOpener.h"
#include "QuitSignals.h"
#include "SignalMasks.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const char kRecordVariable[] = "MORVID_TEST_XDG_OPEN_RECORD";

// As xdg-open: its status, a line "argument:" and its one argument, written whole.
int recordAsXdgOpen(int argc, char **argv)
{
    const QString record = qEnvironmentVariable(kRecordVariable);
    QFile part(record + u".part"_s);
    if (argc != 2 || !part.open(QIODevice::WriteOnly))
        return 2;
    part.write(signalmasks::readStatus(u"/proc/self/status"_s) + "argument:" + argv[1]);
    part.close();
    return part.rename(record) ? 0 : 2;
}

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
        QTest::addColumn<ChildProcesses::ChildFiles>("files");
        QTest::newRow("started") << false << ChildProcesses::ChildFiles::LikeThisProcess;
        QTest::newRow("started, its files private") << false << ChildProcesses::ChildFiles::OwnerOnly;
        QTest::newRow("detached") << true << ChildProcesses::ChildFiles::LikeThisProcess;
    }
    void childStartsWithTheQuitSignalsUnblocked()
    {
        QFETCH(bool, detached);
        QFETCH(ChildProcesses::ChildFiles, files);
        QTemporaryDir dir;
        // Relative: the detached start runs it in the folder it is given.
        const QString copy = u"status.txt"_s;
        if (detached) {
            QVERIFY(ChildProcesses::startDetached(u"cp"_s, {u"/proc/self/status"_s, copy}, dir.path()));
        } else {
            QProcess process;
            process.setWorkingDirectory(dir.path());
            ChildProcesses::startUnblocked(process, files);
            process.start(u"cp"_s, {u"/proc/self/status"_s, copy});
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
        const QByteArray status = waitForStatusCopy(dir.filePath(copy));
        QVERIFY2(!status.isEmpty(), "the child wrote no status");
        QCOMPARE(signalmasks::blockedQuitSignals(status), QStringList());
        // Both wishes reach the one child: its copy allows nobody else anything.
        if (files == ChildProcesses::ChildFiles::OwnerOnly) {
            struct stat copied {};
            QCOMPARE(::stat(QFile::encodeName(dir.filePath(copy)).constData(), &copied), 0);
            QCOMPARE(int(copied.st_mode & 0077), 0);
        }
        // The block of this process is its own: the start left it in place.
        QVERIFY(platform::quitSignalsBlocked());
        // A detached child belongs to the system, not to this process.
        const qint64 parent = signalmasks::statusField(status, "PPid").toLongLong();
        QCOMPARE(parent == qint64(::getpid()), !detached);
    }

    // Links and folders opened through Qt, as the screens and services open them, reach xdg-open
    // unblocked, as a URL whatever their kind (a URL never reads as an option).
    void linksOpenWithTheQuitSignalsUnblocked_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web page") << QUrl(u"https://example.org/release notes?v=2"_s);
        QTest::newRow("mail") << QUrl(u"mailto:someone@example.org"_s);
        QTest::newRow("folder") << QUrl::fromLocalFile(u"/tmp/-an export folder"_s);
    }
    void linksOpenWithTheQuitSignalsUnblocked()
    {
        QFETCH(QUrl, url);
        QTemporaryDir bin;
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), bin.filePath(u"xdg-open"_s)));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const QString record = bin.filePath(u"record"_s);
        qputenv(kRecordVariable, QFile::encodeName(record));
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

        platform::ExternalUrlOpener opener;
        QVERIFY(QDesktopServices::openUrl(url));
        const QDeadlineTimer deadline(30000);
        while (!QFile::exists(record) && !deadline.hasExpired())
            QThread::msleep(20);
        const QByteArray written = signalmasks::readStatus(record);
        QVERIFY2(!written.isEmpty(), "xdg-open did not run");
        QCOMPARE(written.mid(written.indexOf("argument:") + 9), url.toString(QUrl::FullyEncoded).toUtf8());
        QCOMPARE(signalmasks::blockedQuitSignals(written), QStringList());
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

int main(int argc, char **argv)
{
    if (QFileInfo(QFile::decodeName(argv[0])).fileName() == "xdg-open"_L1)
        return recordAsXdgOpen(argc, argv);
    QGuiApplication app(argc, argv);
    TestChildProcesses test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_childprocesses.moc"
