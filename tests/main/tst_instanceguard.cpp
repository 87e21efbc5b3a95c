// The single-instance guard in process: the lock in the guard folder decides whatever TMPDIR and
// XDG_RUNTIME_DIR a start sees, the socket lies in a folder of the user's alone and is found
// through the lock, and another user's folders can neither stop a start nor receive its messages;
// and the window that tells the user why a start ends.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "GuardNotice.h"
#include "HeldInstanceLock.h"
#include "InstanceGuard.h"
#include "ModalScript.h"
#include "Translations.h"
#include "WindowFront.h"
#include "MorvidTestPaths.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QMessageBox>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"GuardTest"_s;
constexpr uid_t kOtherUser = 4242;

// Sets an environment variable for one test and puts the old value back afterwards; a null value
// removes it.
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

// The environment one start sees: its own temporary folder, and a runtime folder or none.
class StartEnv
{
public:
    StartEnv(const QString &tmpDir, const QString &runtimeDir) : m_tmp("TMPDIR", tmpDir), m_xdg("XDG_RUNTIME_DIR", runtimeDir)
    {
    }

private:
    ScopedEnv m_tmp;
    ScopedEnv m_xdg;
};

bool makeFolder(const QString &path, mode_t mode, uid_t owner = ::geteuid())
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0
        && ::chown(QFile::encodeName(path).constData(), owner, ::getegid()) == 0;
}

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

void writeLock(const QString &lockPath, const QByteArray &content)
{
    QFile f(lockPath);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A socket file that nobody listens on, as a killed instance leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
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

    QString lockOf(const QTemporaryDir &guardFolder) const
    {
        return InstanceGuard::lockFilePath(guardFolder.path(), kName);
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(kName); }

    // Only a real folder of this user's, closed to everyone else, is trusted. Ownership decides,
    // not access, so the check means the same for root.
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

    // The socket's folder: the runtime folder when it can be trusted; else a 0700 folder of the
    // user's own in the temporary folder; when something of another owner has that name, a new
    // folder of a random name beside it. Whatever the folder, the start runs, writes the socket
    // into the lock, and a second start with another environment finds it there.
    void socketFolderChoice_data()
    {
        QTest::addColumn<QString>("runtime"); // "private", "open", "other", "unset"
        QTest::addColumn<QString>("usual"); // "<name>-<uid>" in TMPDIR: "missing", "private", "open", "other", "file", "link"
        QTest::addColumn<QString>("chosen"); // "runtime", "usual", "random"

        QTest::newRow("private runtime folder") << u"private"_s << u"missing"_s << u"runtime"_s;
        QTest::newRow("no runtime folder: one is made") << u"unset"_s << u"missing"_s << u"usual"_s;
        QTest::newRow("no runtime folder: own one reused") << u"unset"_s << u"private"_s << u"usual"_s;
        QTest::newRow("runtime folder open to others") << u"open"_s << u"missing"_s << u"usual"_s;
        QTest::newRow("runtime folder of another user") << u"other"_s << u"private"_s << u"usual"_s;
        QTest::newRow("usual folder made first by another user") << u"unset"_s << u"other"_s << u"random"_s;
        QTest::newRow("usual name is a link") << u"unset"_s << u"link"_s << u"random"_s;
        QTest::newRow("usual folder open to others") << u"open"_s << u"open"_s << u"random"_s;
        QTest::newRow("usual name is a file") << u"other"_s << u"file"_s << u"random"_s;
    }
    void socketFolderChoice()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, usual);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        QTemporaryDir guardFolder;
        const QString runtimeDir = root.filePath(u"runtime"_s);
        const QString tmpDir = root.filePath(u"tmp"_s);
        QVERIFY(makeFolder(tmpDir, 01777));
        const QString usualFolder = tmpDir + u'/' + kName + u'-' + QString::number(::geteuid());
        const QString elsewhere = root.filePath(u"elsewhere"_s);
        QVERIFY(makeFolder(elsewhere, 0700));

        auto prepare = [&](const QString &path, const QString &state) {
            if (state == "private"_L1)
                return makeFolder(path, 0700);
            if (state == "open"_L1)
                return makeFolder(path, 0777);
            if (state == "other"_L1)
                return makeFolder(path, 0700, kOtherUser);
            if (state == "link"_L1) // to a folder of this user's: still nobody's to trust by name
                return QFile::link(elsewhere, path);
            if (state == "file"_L1) {
                QFile f(path);
                return f.open(QIODevice::WriteOnly);
            }
            return true;
        };
        if (!prepare(runtimeDir, runtime) || !prepare(usualFolder, usual))
            QSKIP("cannot give a folder to another user here (not root)");

        const StartEnv env(tmpDir, runtime == "unset"_L1 ? QString() : runtimeDir);
        QString problem;
        const QString folder = InstanceGuard::socketFolder(kName, &problem);
        if (chosen == "runtime"_L1) {
            QCOMPARE(folder, runtimeDir);
        } else if (chosen == "usual"_L1) {
            QCOMPARE(folder, usualFolder);
        } else {
            QVERIFY2(folder.startsWith(usualFolder + u'-'), qPrintable(folder + u" / "_s + problem));
            QCOMPARE(QFileInfo(folder).path(), tmpDir);
        }
        QCOMPARE(InstanceGuard::privateFolderProblem(folder), QString());
        if (chosen == "random"_L1) // the guard makes one of its own
            QVERIFY(QDir().rmdir(folder));

        InstanceGuard first(guardFolder.path());
        QCOMPARE(first.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        QVERIFY(first.server() && first.server()->isListening());
        const QString socket = first.server()->fullServerName();
        QCOMPARE(InstanceGuard::publishedSocket(lockOf(guardFolder)), socket);
        QCOMPARE(InstanceGuard::privateFolderProblem(QFileInfo(socket).path()), QString());
        // Nothing of the guard went into a folder it does not trust.
        if (usual == "other"_L1 || usual == "open"_L1)
            QCOMPARE(entriesOf(usualFolder), QStringList());
        QCOMPARE(entriesOf(elsewhere), QStringList());

        // Another start of the user, with a temporary folder of its own and no runtime folder.
        QTemporaryDir otherTmp;
        {
            const StartEnv otherEnv(otherTmp.path(), QString());
            InstanceGuard second(guardFolder.path());
            QCOMPARE(second.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
            QVERIFY(!second.server());
        }
        QCOMPARE(nextMessage(first.server()), QByteArray("raise"));
        QCOMPARE(entriesOf(otherTmp.path()), QStringList());
    }

    // Starts of one user that see different temporary and runtime folders all find the one
    // running instance; its socket stays where it is.
    void secondStartHandsOver_data()
    {
        QTest::addColumn<QString>("secondRuntime"); // "same", "other", "unset"
        QTest::addColumn<bool>("quit");
        QTest::newRow("same folders") << u"same"_s << false;
        QTest::newRow("another runtime folder") << u"other"_s << false;
        QTest::newRow("no runtime folder, another temporary folder") << u"unset"_s << false;
        QTest::newRow("no runtime folder, --quit") << u"unset"_s << true;
    }
    void secondStartHandsOver()
    {
        QFETCH(QString, secondRuntime);
        QFETCH(bool, quit);
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        QTemporaryDir otherRuntime;
        QTemporaryDir tmpA;
        QTemporaryDir tmpB;

        auto first = std::make_unique<InstanceGuard>(guardFolder.path());
        {
            const StartEnv env(tmpA.path(), runtime.path());
            QCOMPARE(first->take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        }
        const QString socket = InstanceGuard::socketPath(runtime.path(), kName);
        QCOMPARE(first->server()->fullServerName(), socket);
        QCOMPARE(entriesOf(tmpA.path()), QStringList());

        {
            const StartEnv env(secondRuntime == "same"_L1 ? tmpA.path() : tmpB.path(),
                               secondRuntime == "same"_L1    ? runtime.path()
                               : secondRuntime == "other"_L1 ? otherRuntime.path()
                                                             : QString());
            InstanceGuard second(guardFolder.path());
            const QStringList arguments = quit ? QStringList{u"prog"_s, u"--quit"_s} : QStringList{u"prog"_s};
            QCOMPARE(second.take(arguments), InstanceGuard::Outcome::MessagedOtherInstance);
            QVERIFY(!second.server());
        }
        QCOMPARE(nextMessage(first->server()), quit ? QByteArray("quit") : QByteArray("raise"));
        QVERIFY(QFileInfo::exists(socket));
        QVERIFY(first->server()->isListening());
        QCOMPARE(entriesOf(otherRuntime.path()), QStringList());

        // Once the instance has ended, its socket is named nowhere, and the next start takes the guard.
        first.reset();
        QVERIFY(!QFileInfo::exists(socket));
        QCOMPARE(InstanceGuard::publishedSocket(lockOf(guardFolder)), QString());
        const StartEnv env(tmpB.path(), QString());
        InstanceGuard next(guardFolder.path());
        QCOMPARE(next.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
    }

    // The guard is held but no instance answers: nothing is written into the lock, or a socket in
    // a folder that is not the user's alone (a message there could reach someone else). The start
    // ends and says why.
    void unreachableInstanceIsReported_data()
    {
        QTest::addColumn<QString>("published"); // "nothing", "open folder"
        QTest::newRow("no socket written yet") << u"nothing"_s;
        QTest::newRow("socket in a folder open to others") << u"open folder"_s;
    }
    void unreachableInstanceIsReported()
    {
        QFETCH(QString, published);
        QTemporaryDir guardFolder;
        QTemporaryDir root;
        HeldInstanceLock holder(lockOf(guardFolder));
        QVERIFY(holder.isHeld());
        QLocalServer stranger;
        if (published == "open folder"_L1) {
            const QString open = root.filePath(u"open"_s);
            QVERIFY(makeFolder(open, 0777));
            QVERIFY(stranger.listen(InstanceGuard::socketPath(open, kName)));
            writeLock(lockOf(guardFolder), QFile::encodeName(stranger.fullServerName()) + '\n');
        }

        InstanceGuard guard(guardFolder.path());
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::Unreachable);
        QVERIFY(!guard.server());
        QVERIFY2(guard.problem().contains(u"holds the guard but did not answer"_s), qPrintable(guard.problem()));
        QVERIFY(!stranger.hasPendingConnections());
    }

    // Whether a second start waits for the running instance's answer, and what comes of it. Once
    // the instance has said in its lock that it answers (its event loop takes the messages), a start
    // waits: a stopped instance, whose connection and word the kernel still accepts, gives no
    // answer, and the start ends as Unreachable with the reason (it used to end as if the window had
    // come up). An instance that closes the connection after reading the word has taken it. One that
    // has not said it answers (still starting, or of an older build that never answers) has the word
    // delivered once it is written, as before.
    void answerOfTheRunningInstance_data()
    {
        QTest::addColumn<QString>("instance"); // "answers", "closes", "stopped"
        QTest::addColumn<bool>("announced"); // the lock's second line says it answers
        QTest::addColumn<bool>("delivered");
        QTest::newRow("answers") << u"answers"_s << true << true;
        QTest::newRow("stopped") << u"stopped"_s << true << false;
        QTest::newRow("reads and closes without an answer") << u"closes"_s << true << true;
        QTest::newRow("stopped, not said to answer (starting, or an older build)") << u"stopped"_s << false << true;
        QTest::newRow("answers, not said to answer") << u"answers"_s << false << true;
    }
    void answerOfTheRunningInstance()
    {
        QFETCH(QString, instance);
        QFETCH(bool, announced);
        QFETCH(bool, delivered);
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        HeldInstanceLock holder(lockOf(guardFolder));
        QVERIFY(holder.isHeld());
        const QString socketPath = InstanceGuard::socketPath(runtime.path(), u"Other"_s);

        // A stopped instance: listening, taking nothing (this thread is busy in take()). A live one
        // takes its connections on a thread of its own, as the program's event loop would.
        QLocalServer stopped;
        std::promise<bool> listening;
        std::future<bool> listens = listening.get_future();
        QByteArray word;
        std::unique_ptr<QThread> live;
        if (instance == "stopped"_L1) {
            stopped.setSocketOptions(QLocalServer::UserAccessOption);
            QVERIFY(stopped.listen(socketPath));
        } else {
            live.reset(QThread::create([&] {
                QLocalServer server;
                server.setSocketOptions(QLocalServer::UserAccessOption);
                listening.set_value(server.listen(socketPath));
                if (!server.isListening() || !server.waitForNewConnection(10000))
                    return;
                std::unique_ptr<QLocalSocket> socket(server.nextPendingConnection());
                if (instance == "answers"_L1) {
                    word = InstanceGuard::takeMessage(socket.get()).toUtf8();
                    if (socket->state() == QLocalSocket::ConnectedState)
                        socket->waitForDisconnected(10000); // the sender lets go once it has the answer
                } else {
                    socket->waitForReadyRead(5000);
                    word = socket->readAll();
                }
            }));
            live->start();
            QVERIFY(listens.get());
        }
        writeLock(lockOf(guardFolder), QFile::encodeName(socketPath) + (announced ? "\nanswers\n" : "\n"));
        QCOMPARE(InstanceGuard::publishedAnswering(lockOf(guardFolder)), announced);

        InstanceGuard guard(guardFolder.path());
        const InstanceGuard::Outcome outcome = guard.take({u"prog"_s});
        if (live)
            live->wait();
        QVERIFY(!guard.server());
        if (delivered) {
            QCOMPARE(outcome, InstanceGuard::Outcome::MessagedOtherInstance);
            QCOMPARE(guard.problem(), QString());
        } else {
            QCOMPARE(outcome, InstanceGuard::Outcome::Unreachable);
            QVERIFY2(guard.problem().contains(u"took \"raise\" at %1 but did not answer within %2 ms"_s.arg(
                         socketPath, QString::number(InstanceGuard::kAnswerWaitMs))),
                     qPrintable(guard.problem()));
        }
        if (instance == "stopped"_L1) {
            // Running again, the instance finds the word, and its answer into the closed connection
            // harms nothing.
            QVERIFY(stopped.waitForNewConnection(5000));
            std::unique_ptr<QLocalSocket> socket(stopped.nextPendingConnection());
            QCOMPARE(InstanceGuard::takeMessage(socket.get()), u"raise"_s);
        } else {
            QCOMPARE(word, QByteArray("raise"));
        }
    }

    // The running instance says in its lock whether it answers, under the socket's line, which
    // stays whole; a second start of the same guard folder then has its word answered.
    void runningInstanceSaysWhenItAnswers()
    {
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        InstanceGuard first(guardFolder.path());
        QCOMPARE(first.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        const QString socket = first.server()->fullServerName();
        QVERIFY(!InstanceGuard::publishedAnswering(lockOf(guardFolder)));
        first.setAnswering(true);
        QVERIFY(InstanceGuard::publishedAnswering(lockOf(guardFolder)));
        QCOMPARE(InstanceGuard::publishedSocket(lockOf(guardFolder)), socket);

        InstanceGuard::Outcome outcome = InstanceGuard::Outcome::Continue;
        std::unique_ptr<QThread> second(QThread::create([&] {
            InstanceGuard guard(guardFolder.path());
            outcome = guard.take({u"prog"_s, u"--quit"_s});
        }));
        second->start();
        const bool connected = first.server()->waitForNewConnection(10000);
        std::unique_ptr<QLocalSocket> connection(connected ? first.server()->nextPendingConnection() : nullptr);
        const QString word = connection ? InstanceGuard::takeMessage(connection.get()) : QString();
        second->wait();
        QVERIFY(connected);
        QCOMPARE(word, u"quit"_s);
        QCOMPARE(outcome, InstanceGuard::Outcome::MessagedOtherInstance);

        first.setAnswering(false); // its event loop has ended
        QVERIFY(!InstanceGuard::publishedAnswering(lockOf(guardFolder)));
        QCOMPARE(InstanceGuard::publishedSocket(lockOf(guardFolder)), socket);
    }

    // The running instance ends while a second start looks for its socket: that start takes its
    // place instead of ending too.
    void instanceEndingMeanwhileLeavesTheStartRunning()
    {
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        HeldInstanceLock ending(lockOf(guardFolder));
        QVERIFY(ending.isHeld());
        std::thread end([&ending] {
            QThread::msleep(4 * InstanceGuard::kPublishPollMs);
            ending.release();
        });
        InstanceGuard guard(guardFolder.path());
        const InstanceGuard::Outcome outcome = guard.take({u"prog"_s});
        end.join();
        QCOMPARE(outcome, InstanceGuard::Outcome::Continue);
        QVERIFY(guard.server() && guard.server()->isListening());
        QCOMPARE(InstanceGuard::publishedSocket(lockOf(guardFolder)), guard.server()->fullServerName());
    }

    // A guard folder that cannot hold the lock keeps the program from starting, and says why.
    void guardFolderUnusable()
    {
        QTemporaryDir root;
        const QString file = root.filePath(u"a file"_s);
        writeLock(file, "x");
        const QString folder = file + u"/data"_s;
        InstanceGuard guard(folder);
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::GuardUnavailable);
        QVERIFY(!guard.server());
        QCOMPARE(guard.guardFolder(), folder);
        QVERIFY2(guard.problem().contains(InstanceGuard::lockFilePath(folder, kName)), qPrintable(guard.problem()));
    }

    // A folder of a random name is the instance's own: it goes when the instance ends, and when a
    // killed instance left it, the next instance removes it.
    void randomSocketFolderIsRemoved()
    {
        QTemporaryDir guardFolder;
        QTemporaryDir root;
        const QString tmpDir = root.filePath(u"tmp"_s);
        QVERIFY(makeFolder(tmpDir, 01777));
        QVERIFY(QFile::link(root.path(), tmpDir + u'/' + kName + u'-' + QString::number(::geteuid())));
        const StartEnv env(tmpDir, QString());

        // What a killed instance left: its folder, its socket file, and the lock naming it.
        const QString leftover = tmpDir + u'/' + kName + u'-' + QString::number(::geteuid()) + u"-Ab12Cd"_s;
        QVERIFY(makeFolder(leftover, 0700));
        const QString staleSocket = InstanceGuard::socketPath(leftover, kName);
        QVERIFY(makeStaleSocket(staleSocket));
        writeLock(lockOf(guardFolder), QFile::encodeName(staleSocket) + '\n');

        QString made;
        {
            InstanceGuard guard(guardFolder.path());
            QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
            made = QFileInfo(guard.server()->fullServerName()).path();
            QVERIFY(made != leftover);
            QVERIFY(!QFileInfo::exists(leftover));
            QVERIFY(QFileInfo(made).isDir());
        }
        QVERIFY(!QFileInfo::exists(made));
    }

    // The window of a start that cannot run, in the program's catalogues: what it says, and that
    // it waits for the user (a picture of it goes to build/screenshots).
    void noticeSaysWhy_data()
    {
        QTest::addColumn<QString>("kind"); // "unreachable", "unavailable", "library in use"
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString unreachable = u"unreachable"_s;
        const QString unavailable = u"unavailable"_s;
        const QString inUse = u"library in use"_s;
        QTest::newRow("unreachable, en") << unreachable << u"en"_s << u"Morvid Is Already Running"_s
                                         << u"Morvid is already running, but it does not respond."_s;
        QTest::newRow("unavailable, en") << unavailable << u"en"_s << u"Morvid Cannot Start"_s
                                         << u"Morvid cannot use its data folder /home/ana/.local/share/Morvid."_s;
        QTest::newRow("library in use, en") << inUse << u"en"_s << u"Library Already Open"_s
                                            << u"Your library in /media/ana/Notes/Morvid is already open in another "
                                               "Morvid."_s;
        QTest::newRow("unreachable, de") << unreachable << u"de"_s << u"Morvid läuft bereits"_s
                                         << u"Morvid läuft bereits, reagiert aber nicht."_s;
        QTest::newRow("unavailable, de")
            << unavailable << u"de"_s << u"Morvid kann nicht starten"_s
            << u"Morvid kann seinen Datenordner /home/ana/.local/share/Morvid nicht verwenden."_s;
        QTest::newRow("library in use, de")
            << inUse << u"de"_s << u"Bibliothek bereits geöffnet"_s
            << u"Deine Bibliothek in /media/ana/Notes/Morvid ist bereits in einem anderen Morvid geöffnet."_s;
        QTest::newRow("unreachable, ja") << unreachable << u"ja"_s << u"Morvid はすでに実行中です"_s
                                         << u"Morvid はすでに実行中ですが、応答がありません。"_s;
        QTest::newRow("unavailable, ja") << unavailable << u"ja"_s << u"Morvid を起動できません"_s
                                         << u"Morvid はデータフォルダー /home/ana/.local/share/Morvid を使用できません。"_s;
        QTest::newRow("library in use, ja")
            << inUse << u"ja"_s << u"ライブラリはすでに開かれています"_s
            << u"/media/ana/Notes/Morvid のライブラリは、別の Morvid ですでに開かれています。"_s;
    }
    void noticeSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        loadTranslations(QCoreApplication::instance(), language);
        const QString problem = u"the reason in the guard's words"_s;
        const GuardNotice notice =
            kind == "library in use"_L1
                ? libraryInUseNotice(u"/media/ana/Notes/Morvid"_s, problem)
                : guardNotice(kind == "unreachable"_L1 ? InstanceGuard::Outcome::Unreachable
                                                       : InstanceGuard::Outcome::GuardUnavailable,
                              u"/home/ana/.local/share/Morvid"_s, problem);
        QCOMPARE(notice.title, title);
        QCOMPARE(notice.text, text);
        QCOMPARE(notice.details, problem);
        QCOMPARE(notice.critical, kind == "unavailable"_L1);

        const QString shot = QStringLiteral(MORVID_BINARY_DIR "/screenshots/guard-notice-%1-%2.png")
                                 .arg(QString(kind).replace(u' ', u'-'), language);
        QDir().mkpath(QFileInfo(shot).path());
        ModalScript script({[&](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), title);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->informativeText(), notice.informativeText);
            QCOMPARE(box->detailedText(), problem);
            QCOMPARE(box->icon(), notice.critical ? QMessageBox::Critical : QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            window->grab().save(shot);
            box->button(QMessageBox::Ok)->click();
        }});
        showGuardNotice(notice);
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u'\n')));
        QVERIFY(script.finished());
        QVERIFY(!notice.informativeText.isEmpty());
        loadTranslations(QCoreApplication::instance(), u"en"_s);
    }

    // Another program's live segment can share the segment's key (on Unix it comes from the
    // key file's device and the low bits of its inode): that is no instance, and the start goes
    // on. A segment of the same key stands in for it here. Once the start holds the guard, a
    // second start hands over to it as usual, and the stranger's segment is left alone.
    void segmentOfAnotherProgramIsNoInstance()
    {
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        // The stranger needs a key that no segment on the machine holds yet: programs killed
        // earlier leave theirs, and the file system gives a key file of theirs that is gone, and
        // with it their key, to the next new file. A folder whose key is taken is kept, so that
        // the next key file gets another inode.
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        std::unique_ptr<QSharedMemory> stranger;
        for (int attempt = 0; attempt < 10 && !(stranger && stranger->isAttached()); ++attempt) {
            folders.push_back(std::make_unique<QTemporaryDir>());
            stranger = std::make_unique<QSharedMemory>();
            stranger->setNativeKey(InstanceGuard::keyFilePath(folders.back()->path(), kName));
            stranger->create(1);
        }
        QVERIFY2(stranger->isAttached(), qPrintable(stranger->errorString()));
        const QString guardFolder = folders.back()->path();

        InstanceGuard guard(guardFolder);
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        QVERIFY(guard.server() && guard.server()->isListening());

        InstanceGuard second(guardFolder);
        QCOMPARE(second.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        QCOMPARE(nextMessage(guard.server()), QByteArray("raise"));
        QSharedMemory strangerAgain;
        strangerAgain.setNativeKey(stranger->nativeKey());
        QVERIFY2(strangerAgain.attach(), qPrintable(strangerAgain.errorString()));
    }

    // The same when the key file is new: the start made it, its inode gave another program's live
    // segment's key, and it is removed again, so that nothing of a start that found no instance
    // stays in the data folder. The strangers hold the keys of the inode the key file is about to
    // get (the file system gives a freed inode to the next new file in its folder) and of the next
    // few; a start that holds its segment while it runs shows the arrangement missed, and is tried
    // again.
    void keyFileOfASegmentThatCannotBeMadeIsRemoved()
    {
        bool collided = false;
        for (int attempt = 0; attempt < 3 && !collided; ++attempt) {
            QTemporaryDir guardFolder;
            const QString keyFile = InstanceGuard::keyFilePath(guardFolder.path(), kName);
            QVERIFY(QFile(lockOf(guardFolder)).open(QIODevice::WriteOnly)); // takes no inode later
            QFile probe(keyFile);
            QVERIFY(probe.open(QIODevice::WriteOnly));
            const key_t key = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
            QVERIFY(key != -1);
            probe.remove();
            std::vector<std::pair<int, void *>> strangers;
            const auto cleanup = qScopeGuard([&] {
                for (const auto &[id, address] : strangers) {
                    ::shmdt(address);
                    ::shmctl(id, IPC_RMID, nullptr);
                }
            });
            for (key_t next = key; next < key + 16; ++next) {
                const int id = ::shmget(next, 1, IPC_CREAT | IPC_EXCL | 0600);
                if (id < 0)
                    continue; // held already
                void *address = ::shmat(id, nullptr, 0); // attached: a live program's segment
                if (address == reinterpret_cast<void *>(-1))
                    ::shmctl(id, IPC_RMID, nullptr);
                QVERIFY(address != reinterpret_cast<void *>(-1));
                strangers.emplace_back(id, address);
            }

            auto guard = std::make_unique<InstanceGuard>(guardFolder.path());
            QCOMPARE(guard->take({u"prog"_s, u"--quit"_s}), InstanceGuard::Outcome::NothingToQuit);
            collided = !QFileInfo::exists(keyFile);
            guard.reset();
            QCOMPARE(QDir(guardFolder.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QFileInfo(lockOf(guardFolder)).fileName()});
        }
        QVERIFY2(collided, "no start met a stranger's segment");
    }

    // With --relaunch a start waits for the old instance to let go of the guard, then takes it.
    void relaunchTakesOverWhenTheGuardIsFree()
    {
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        HeldInstanceLock oldInstance(lockOf(guardFolder));
        QVERIFY(oldInstance.isHeld());
        // The old instance ends while the new one is already waiting (it polls every 200 ms).
        std::thread ending([&oldInstance] {
            QThread::msleep(3 * InstanceGuard::kRelaunchRetryMs);
            oldInstance.release();
        });
        InstanceGuard guard(guardFolder.path());
        const InstanceGuard::Outcome outcome = guard.take({u"prog"_s, u"--relaunch"_s});
        ending.join();
        QCOMPARE(outcome, InstanceGuard::Outcome::Continue);
        QVERIFY(guard.server() && guard.server()->isListening());
    }

    // A live server under the socket's name is never removed, even when the guard is free (an
    // instance of an older build, whose guard this start cannot see): the start hands over to it.
    void liveSocketIsNotRemoved()
    {
        QTemporaryDir guardFolder;
        QTemporaryDir runtime;
        const StartEnv env(runtime.path(), runtime.path());
        QLocalServer live;
        live.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY(live.listen(InstanceGuard::socketPath(runtime.path(), kName)));

        InstanceGuard guard(guardFolder.path());
        QCOMPARE(guard.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        QCOMPARE(nextMessage(&live), QByteArray("raise"));
        QVERIFY(live.isListening());
        QVERIFY(QFileInfo::exists(live.fullServerName()));

        // The guard it took on the way was let go: once the server is gone, a start takes over.
        live.close();
        InstanceGuard next(guardFolder.path());
        QCOMPARE(next.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
    }

    // A second start's "raise" brings the window forward as the user left it: maximized or full
    // screen stays so, and a hidden or minimized window comes back in that state, where it was
    // (show() made it a normal window).
    void raiseKeepsTheWindowAsLeft_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("left"); // "shown", "hidden", "minimized"
        QTest::newRow("maximized") << int(Qt::WindowMaximized) << u"shown"_s;
        QTest::newRow("hidden full screen") << int(Qt::WindowFullScreen) << u"hidden"_s;
        QTest::newRow("minimized from maximized") << int(Qt::WindowMaximized) << u"minimized"_s;
        QTest::newRow("hidden at its own size") << int(Qt::WindowNoState) << u"hidden"_s;
    }
    void raiseKeepsTheWindowAsLeft()
    {
        QFETCH(int, state);
        QFETCH(QString, left);
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick\nWindow { x: 30; y: 40; width: 400; height: 300; visible: true }");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setWindowStates(Qt::WindowStates(state));
        const QRect geometry = window->geometry();
        if (left == "hidden"_L1)
            window->hide();
        else if (left == "minimized"_L1)
            WindowFront::minimize(window);

        QTemporaryDir guardFolder;
        InstanceGuard first(guardFolder.path());
        QCOMPARE(first.take({u"prog"_s}), InstanceGuard::Outcome::Continue);
        {
            InstanceGuard second(guardFolder.path());
            QCOMPARE(second.take({u"prog"_s}), InstanceGuard::Outcome::MessagedOtherInstance);
        }
        QTRY_VERIFY_WITH_TIMEOUT(first.server()->hasPendingConnections(), 60000);
        handleInstanceMessage(first.server(), &engine);
        QVERIFY(window->isVisible());
        QCOMPARE(int(window->windowStates()), state);
        QCOMPARE(window->geometry(), geometry);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instanceguard.moc"
