// The single-instance guard in process: where its key file and socket lie, which folders it
// trusts, and that a second guard hands over to the first without touching its socket.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "HeldInstanceLock.h"
#include "InstanceGuard.h"

#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"GuardTest"_s;
constexpr uid_t kOtherUser = 4242;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const QString &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

bool makeFolder(const QString &path, mode_t mode, uid_t owner = ::geteuid())
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0
        && ::chown(QFile::encodeName(path).constData(), owner, ::getegid()) == 0;
}

// The word the running instance's server receives on its next connection.
QByteArray nextMessage(QLocalServer *server)
{
    if (!server->hasPendingConnections() && !server->waitForNewConnection(5000))
        return "<no connection>";
    QLocalSocket *socket = server->nextPendingConnection();
    // The sender writes its word and disconnects.
    QByteArray bytes;
    const QDeadlineTimer deadline(5000);
    while (socket->state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        socket->waitForReadyRead(100);
        bytes += socket->readAll();
    }
    bytes += socket->readAll();
    delete socket;
    return bytes;
}

} // namespace

class TestInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(kName); }

    // Only a real folder of this user's, closed to everyone else, is trusted.
    void privateFolderProblem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("problem"); // empty: trusted

        QTest::newRow("own, 700") << u"dir"_s << 0700 << false << QString();
        QTest::newRow("own, 750") << u"dir"_s << 0750 << false << u"is open to other users (mode 750"_s;
        QTest::newRow("own, 711") << u"dir"_s << 0711 << false << u"is open to other users (mode 711"_s;
        QTest::newRow("own, 1777 like /tmp") << u"dir"_s << 01777 << false << u"is open to other users (mode 777"_s;
        QTest::newRow("another user's, 700") << u"dir"_s << 0700 << true << u"belongs to another user (user id 4242)"_s;
        QTest::newRow("link to a private folder") << u"link"_s << 0700 << false << u"is a symbolic link"_s;
        QTest::newRow("a file") << u"file"_s << 0600 << false << u"is not a folder"_s;
        QTest::newRow("missing") << u"missing"_s << 0 << false << u"cannot be used ("_s;
    }
    void privateFolderProblem()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QString, problem);
        QTemporaryDir root;
        const QString path = root.filePath(u"place"_s);
        if (kind == "dir"_L1) {
            if (!makeFolder(path, mode_t(mode), otherOwner ? kOtherUser : ::geteuid()))
                QSKIP("cannot give a folder to another user here (not root)");
        } else if (kind == "link"_L1) {
            QVERIFY(makeFolder(root.filePath(u"real"_s), 0700));
            QVERIFY(QFile::link(root.filePath(u"real"_s), path));
        } else if (kind == "file"_L1) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString found = InstanceGuard::privateFolderProblem(path);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.startsWith(problem), qPrintable(found));
    }

    // The runtime folder when it can be trusted; else a 0700 folder of the user's own in the
    // temporary folder; never a folder someone else owns or may write to.
    void folderChoice_data()
    {
        QTest::addColumn<QString>("runtime"); // "private", "open", "other", "unset"
        QTest::addColumn<QString>("fallback"); // "missing", "private", "open", "other", "file"
        QTest::addColumn<QString>("chosen"); // "runtime", "fallback", "" (refused)

        QTest::newRow("private runtime folder") << u"private"_s << u"missing"_s << u"runtime"_s;
        QTest::newRow("no runtime folder: one is made") << u"unset"_s << u"missing"_s << u"fallback"_s;
        QTest::newRow("no runtime folder: own one reused") << u"unset"_s << u"private"_s << u"fallback"_s;
        QTest::newRow("runtime folder open to others") << u"open"_s << u"missing"_s << u"fallback"_s;
        QTest::newRow("runtime folder of another user") << u"other"_s << u"private"_s << u"fallback"_s;
        QTest::newRow("fallback taken by another user") << u"unset"_s << u"other"_s << QString();
        QTest::newRow("fallback open to others") << u"open"_s << u"open"_s << QString();
        QTest::newRow("fallback is a file") << u"other"_s << u"file"_s << QString();
    }
    void folderChoice()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, fallback);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        const QString runtimeDir = root.filePath(u"runtime"_s);
        const QString tmpDir = root.filePath(u"tmp"_s);
        QVERIFY(makeFolder(tmpDir, 01777));
        const QString ownFolder = tmpDir + u'/' + kName + u'-' + QString::number(::geteuid());

        auto prepare = [](const QString &path, const QString &state) {
            if (state == "private"_L1)
                return makeFolder(path, 0700);
            if (state == "open"_L1)
                return makeFolder(path, 0777);
            if (state == "other"_L1)
                return makeFolder(path, 0700, kOtherUser);
            if (state == "file"_L1) {
                QFile f(path);
                return f.open(QIODevice::WriteOnly);
            }
            return true;
        };
        if (!prepare(runtimeDir, runtime) || !prepare(ownFolder, fallback))
            QSKIP("cannot give a folder to another user here (not root)");

        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime == "unset"_L1 ? QString() : runtimeDir);
        ScopedEnv tmp("TMPDIR", tmpDir);
        QString problem;
        const QString folder = InstanceGuard::privateFolder(kName, &problem);
        if (chosen == "runtime"_L1) {
            QCOMPARE(folder, runtimeDir);
        } else if (chosen == "fallback"_L1) {
            QCOMPARE(folder, ownFolder);
            QCOMPARE(QFileInfo(ownFolder).permissions() & 0x0077, QFileDevice::Permissions());
        } else {
            QCOMPARE(folder, QString());
            QVERIFY2(problem.contains(ownFolder), qPrintable(problem));
        }

        // A refused folder keeps the guard from starting at all; nothing is created in it.
        InstanceGuard guard;
        const InstanceGuard::Outcome outcome = guard.take({u"prog"_s});
        if (chosen.isEmpty()) {
            QCOMPARE(outcome, InstanceGuard::Outcome::NoPrivateFolder);
            QVERIFY(!guard.server());
            for (const QString &dir : {runtimeDir, ownFolder}) {
                if (QFileInfo(dir).isDir())
                    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                             QStringList());
            }
        } else {
            QCOMPARE(outcome, InstanceGuard::Outcome::Continue);
            QVERIFY(QFileInfo::exists(InstanceGuard::socketPath(folder, kName)));
            QVERIFY(QFileInfo::exists(InstanceGuard::keyFilePath(folder, kName)));
        }
    }

    // A second guard in the same folder finds the first and hands it its message; with a
    // different temporary folder it still finds it, and the first one's socket stays.
    void secondGuardHandsOver_data()
    {
        QTest::addColumn<bool>("otherTmpDir");
        QTest::addColumn<bool>("quit");
        QTest::newRow("same temporary folder") << false << false;
        QTest::newRow("another temporary folder") << true << false;
        QTest::newRow("another temporary folder, --quit") << true << true;
    }
    void secondGuardHandsOver()
    {
        QFETCH(bool, otherTmpDir);
        QFETCH(bool, quit);
        QTemporaryDir runtime;
        QTemporaryDir tmpA;
        QTemporaryDir tmpB;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        auto tmp = std::make_unique<ScopedEnv>("TMPDIR", tmpA.path());

        InstanceGuard first;
        QCOMPARE(first.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        QVERIFY(first.server() && first.server()->isListening());
        const QString socket = InstanceGuard::socketPath(runtime.path(), kName);
        QCOMPARE(first.server()->fullServerName(), socket);
        // Nothing of the guard lies in the temporary folder.
        QCOMPARE(QDir(tmpA.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());

        if (otherTmpDir) {
            tmp.reset(); // the old value back first, so that the next one restores it
            tmp = std::make_unique<ScopedEnv>("TMPDIR", tmpB.path());
        }
        InstanceGuard second;
        const QStringList arguments = quit ? QStringList{u"prog"_s, u"--quit"_s} : QStringList{u"prog"_s};
        QCOMPARE(second.take(arguments), InstanceGuard::Outcome::MessagedOtherInstance);
        QVERIFY(!second.server());
        QCOMPARE(nextMessage(first.server()), quit ? QByteArray("quit") : QByteArray("raise"));

        // The first instance still listens where it did, and a third start reaches it too.
        QVERIFY(QFileInfo::exists(socket));
        QVERIFY(first.server()->isListening());
        InstanceGuard third;
        QCOMPARE(third.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        QCOMPARE(nextMessage(first.server()), QByteArray("raise"));
    }

    // The guard is held but nobody listens: the start ends and says so instead of ending silently.
    void unreachableInstanceIsReported()
    {
        QTemporaryDir runtime;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        HeldInstanceLock holder(InstanceGuard::lockFilePath(runtime.path(), kName));
        QVERIFY(holder.isHeld());

        InstanceGuard guard;
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::Unreachable);
        QVERIFY(!guard.server());
        QVERIFY(!QFileInfo::exists(InstanceGuard::socketPath(runtime.path(), kName)));
    }

    // Another program's live segment can share the segment's key (on Unix it comes from the
    // key file's device and the low bits of its inode): that is no instance, and the start goes
    // on. A segment of the same key stands in for it here. Once the start holds the guard, a
    // second start hands over to it as usual, and the stranger's segment is left alone.
    void segmentOfAnotherProgramIsNoInstance()
    {
        QTemporaryDir runtime;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        QSharedMemory stranger;
        stranger.setNativeKey(InstanceGuard::keyFilePath(runtime.path(), kName));
        QVERIFY2(stranger.create(1), qPrintable(stranger.errorString()));

        InstanceGuard guard;
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        QVERIFY(guard.server() && guard.server()->isListening());

        InstanceGuard second;
        QCOMPARE(second.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        QCOMPARE(nextMessage(guard.server()), QByteArray("raise"));
        QSharedMemory strangerAgain;
        strangerAgain.setNativeKey(stranger.nativeKey());
        QVERIFY2(strangerAgain.attach(), qPrintable(strangerAgain.errorString()));
    }

    // With --relaunch a start waits for the old instance to let go of the guard, then takes it.
    void relaunchTakesOverWhenTheGuardIsFree()
    {
        QTemporaryDir runtime;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        HeldInstanceLock oldInstance(InstanceGuard::lockFilePath(runtime.path(), kName));
        QVERIFY(oldInstance.isHeld());
        // The old instance ends while the new one is already waiting (it polls every 200 ms).
        std::thread ending([&oldInstance] {
            QThread::msleep(3 * InstanceGuard::kRelaunchRetryMs);
            oldInstance.release();
        });
        InstanceGuard guard;
        const InstanceGuard::Outcome outcome = guard.take({u"prog"_s, u"--relaunch"_s});
        ending.join();
        QCOMPARE(outcome, InstanceGuard::Outcome::Continue);
        QVERIFY(guard.server() && guard.server()->isListening());
    }

    // A live server under the socket's name is never removed, even when the guard is free (an
    // instance whose guard this start cannot see): the start hands over to it.
    void liveSocketIsNotRemoved()
    {
        QTemporaryDir runtime;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        QLocalServer live;
        live.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY(live.listen(InstanceGuard::socketPath(runtime.path(), kName)));

        InstanceGuard guard;
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        QCOMPARE(nextMessage(&live), QByteArray("raise"));
        QVERIFY(live.isListening());
        QVERIFY(QFileInfo::exists(live.fullServerName()));

        // The guard it created on the way was let go: once the server is gone, a start takes over.
        live.close();
        InstanceGuard next;
        QCOMPARE(next.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
    }
};

QTEST_GUILESS_MAIN(TestInstanceGuard)

#include "tst_instanceguard.moc"
