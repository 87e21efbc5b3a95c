#include "InstanceGuard.h"

#include "Logger.h"
#include "PrivateFiles.h"
#include "WindowFront.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

InstanceGuard::InstanceGuard(const QString &guardFolder)
    : m_guardFolder(guardFolder)
{
}

#ifdef Q_OS_UNIX
QString InstanceGuard::defaultGuardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString InstanceGuard::lockFilePath(const QString &guardFolder, const QString &applicationName)
{
    return keyFilePath(guardFolder, applicationName) + ".lock"_L1;
}

QString InstanceGuard::keyFilePath(const QString &guardFolder, const QString &applicationName)
{
    return guardFolder + u'/' + applicationName + "_Instance"_L1;
}

// In a folder that others may write to (the shared /tmp), another user could own the socket and
// receive "raise" and "quit", or make the folder first to keep every start from listening. The
// socket therefore lives in a folder that is this user's alone, and when another user took the
// usual name, in a new one of a random name that nobody can have made in advance.
QString InstanceGuard::socketFolder(const QString &applicationName, QString *problem)
{
    QStringList problems;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty()) {
        const QString folder = QDir::cleanPath(runtimeDir);
        const QString why = privateFolderProblem(folder);
        if (why.isEmpty())
            return folder;
        problems.append(u"the runtime folder %1 %2"_s.arg(folder, why));
    }
    const QString own = QDir::cleanPath(QDir::tempPath()) + u'/' + applicationName + u'-' + QString::number(::geteuid());
    // An existing folder is judged below like any other; mkdir never changes it.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    const QString why = privateFolderProblem(own);
    if (why.isEmpty())
        return own;
    problems.append(u"the folder %1 %2"_s.arg(own, why));
    QByteArray pattern = QFile::encodeName(own + "-XXXXXX"_L1);
    if (::mkdtemp(pattern.data())) { // mode 0700, a name nobody had
        const QString made = QFile::decodeName(pattern);
        const QString madeWhy = privateFolderProblem(made);
        if (madeWhy.isEmpty())
            return made;
        problems.append(u"the new folder %1 %2"_s.arg(made, madeWhy));
    } else {
        problems.append(u"no folder can be made beside it (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (problem)
        *problem = problems.join(u"; "_s);
    return {};
}

QString InstanceGuard::privateFolderProblem(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return u"cannot be used (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(info.st_mode))
        return u"is a symbolic link"_s;
    if (!S_ISDIR(info.st_mode))
        return u"is not a folder"_s;
    if (info.st_uid != ::geteuid())
        return u"belongs to another user (user id %1)"_s.arg(info.st_uid);
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return u"is open to other users (mode %1, not 700)"_s.arg(QString::number(info.st_mode & 0777, 8));
    return {};
}

QString InstanceGuard::socketPath(const QString &folder, const QString &applicationName)
{
    return folder + u'/' + applicationName + "_IPC"_L1;
}

namespace {

const QByteArray kAnsweringLine = QByteArrayLiteral("answers");

// The whole lines of the lock file: the instance may be writing it right now.
QList<QByteArray> lockLines(const QString &lockPath)
{
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = lock.read(4096);
    const qsizetype end = content.lastIndexOf('\n');
    return end > 0 ? content.left(end).split('\n') : QList<QByteArray>();
}

QString socketOf(const QList<QByteArray> &lines)
{
    return lines.isEmpty() ? QString() : QFile::decodeName(lines.first());
}

bool answeringOf(const QList<QByteArray> &lines)
{
    return lines.size() > 1 && lines.at(1) == kAnsweringLine;
}

} // namespace

QString InstanceGuard::publishedSocket(const QString &lockPath)
{
    return socketOf(lockLines(lockPath));
}

bool InstanceGuard::publishedAnswering(const QString &lockPath)
{
    return answeringOf(lockLines(lockPath));
}

void InstanceGuard::publishSocket()
{
    QByteArray content = QFile::encodeName(m_serverName) + '\n';
    if (m_answering)
        content += kAnsweringLine + '\n';
    // Written over what is there, then cut to its length: the socket's line is never missing.
    if (::pwrite(m_lockFd, content.constData(), size_t(content.size()), 0) != content.size()
        || ::ftruncate(m_lockFd, content.size()) != 0)
        MORVID_LOG_WARNING(u"Single instance: cannot write the socket's path into %1 (%2); other starts cannot reach "
                           "this instance"_s.arg(m_lockPath, QString::fromLocal8Bit(std::strerror(errno))));
}

namespace {

// "<name>-<user id>-XXXXXX", made by socketFolder when the usual name was taken.
bool isRandomSocketFolder(const QString &folder, const QString &applicationName)
{
    return QFileInfo(folder).fileName().startsWith(applicationName + u'-' + QString::number(::geteuid()) + u'-');
}

} // namespace

// A folder of a random name that a killed instance made for its socket: nobody else uses it.
void InstanceGuard::removeLeftoverSocketFolder(const QString &previousSocket, const QString &applicationName)
{
    if (previousSocket.isEmpty())
        return;
    const QString folder = QFileInfo(previousSocket).path();
    if (!isRandomSocketFolder(folder, applicationName) || !privateFolderProblem(folder).isEmpty())
        return;
    struct stat info;
    const QByteArray socketName = QFile::encodeName(previousSocket);
    if (::lstat(socketName.constData(), &info) == 0 && S_ISSOCK(info.st_mode))
        ::unlink(socketName.constData());
    ::rmdir(QFile::encodeName(folder).constData()); // only when empty
}
#else
QString InstanceGuard::segmentKey(const QString &applicationName)
{
    return applicationName + "_Instance"_L1;
}

QString InstanceGuard::serverName(const QString &applicationName)
{
    return applicationName + "_IPC"_L1;
}
#endif

void InstanceGuard::setAnswering(bool answering)
{
#ifdef Q_OS_UNIX
    if (m_lockFd < 0 || !m_server || !m_server->isListening() || m_answering == answering)
        return;
    m_answering = answering;
    publishSocket();
#else
    Q_UNUSED(answering);
#endif
}

InstanceGuard::~InstanceGuard()
{
    close();
}

void InstanceGuard::close()
{
#ifdef Q_OS_UNIX
    // The socket goes with the server: nobody is to look for it any more.
    if (m_server && m_server->isListening() && ::ftruncate(m_lockFd, 0) != 0)
        MORVID_LOG_WARNING(u"Single instance: cannot empty %1"_s.arg(m_lockPath));
#endif
    m_server.reset(); // also removes its socket
#ifdef Q_OS_UNIX
    if (!m_madeSocketFolder.isEmpty())
        ::rmdir(QFile::encodeName(m_madeSocketFolder).constData());
    m_madeSocketFolder.clear();
#endif
    release();
}

void InstanceGuard::withdraw() const
{
#ifdef Q_OS_UNIX
    if (m_lockFd < 0 || m_serverName.isEmpty())
        return;
    [[maybe_unused]] const int emptied = ::ftruncate(m_lockFd, 0);
    ::unlink(QFile::encodeName(m_serverName).constData());
    if (!m_madeSocketFolder.isEmpty())
        ::rmdir(QFile::encodeName(m_madeSocketFolder).constData());
#endif
}

void InstanceGuard::release()
{
    m_segment.reset();
#ifdef Q_OS_UNIX
    if (m_lockFd >= 0) {
        ::close(m_lockFd); // also lets go of the lock
        m_lockFd = -1;
    }
#endif
}

std::unique_ptr<QSharedMemory> InstanceGuard::makeSegment() const
{
    auto segment = std::make_unique<QSharedMemory>();
#ifdef Q_OS_UNIX
    segment->setNativeKey(m_segmentKey); // on Unix the native key is the key file's path
#else
    segment->setKey(m_segmentKey);
#endif
    return segment;
}

bool InstanceGuard::tryCreateSegment()
{
    // Attaching and detaching at once removes a segment that a crashed instance left behind with no
    // process attached; a live instance stays attached, so its segment survives. Each step has an
    // object of its own: after a detach, Qt 6.4 fails every later call on a native-key object.
    {
        const std::unique_ptr<QSharedMemory> probe = makeSegment();
        if (probe->attach(QSharedMemory::ReadWrite))
            probe->detach();
    }
#ifdef Q_OS_UNIX
    const bool keyFileExisted = QFileInfo::exists(m_segmentKey);
#endif
    m_segment = makeSegment();
    if (m_segment->create(1, QSharedMemory::ReadWrite))
        return true;
#ifdef Q_OS_UNIX
    // The key comes from the key file's device and the low bits of its inode, so another program's
    // live segment can hold it; Qt then keeps the key file it made for nothing. The guard's lock is
    // held, and a file that was not there before is nobody else's.
    if (!keyFileExisted)
        QFile::remove(m_segmentKey);
#endif
    return false;
}

bool InstanceGuard::tryTake()
{
#ifdef Q_OS_UNIX
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // The guard is ours. A segment that cannot be made has a key that another program's segment
    // shares, or belongs to an instance of an older Morvid, whose server answers later.
    if (!tryCreateSegment())
        m_segment.reset();
    return true;
#else
    return tryCreateSegment();
#endif
}

InstanceGuard::Outcome InstanceGuard::take(const QStringList &arguments)
{
    const QString name = QCoreApplication::applicationName();
    const QStringList options = arguments.mid(1);
    const bool quit = options.contains(u"--quit"_s);
    const bool relaunch = options.contains(u"--relaunch"_s);
    const QByteArray message = quit ? QByteArrayLiteral("quit") : QByteArrayLiteral("raise");

#ifdef Q_OS_UNIX
    if (m_guardFolder.isEmpty())
        m_guardFolder = defaultGuardFolder();
    m_segmentKey = keyFilePath(m_guardFolder, name);
    m_lockPath = lockFilePath(m_guardFolder, name);
    int openError = 0;
    // The data folder, made here at a first start, is the user's alone (see PrivateFiles).
    if (platform::makePrivateFolders(m_guardFolder)) {
        // Not inherited: a program this instance starts (a restart among them) must not keep it.
        m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_lockFd < 0)
            openError = errno;
    }
    if (m_lockFd < 0) {
        const QString why =
            openError != 0 ? QString::fromLocal8Bit(std::strerror(openError)) : u"the folder cannot be made"_s;
        m_problem = u"cannot use the lock %1 (%2)"_s.arg(m_lockPath, why);
        MORVID_LOG_CRITICAL(u"Single instance: %1. Morvid does not start: without the lock two instances could "
                            "work on one library."_s.arg(m_problem));
        return Outcome::GuardUnavailable;
    }
#else
    m_segmentKey = segmentKey(name);
    m_serverName = serverName(name);
#endif

    bool created = tryTake();
    for (int waited = 0, attempt = 0; !created && relaunch && attempt < kRelaunchWaitMs / kRelaunchRetryMs
                                      && waited < kRelaunchWaitMs;
         ++attempt, waited += kRelaunchRetryMs) {
        QThread::msleep(kRelaunchRetryMs);
        created = tryTake();
    }
    if (created)
        return becomeRunningInstance(quit, message);

    bool took = false;
    if (messageRunningInstance(message, &took)) {
        release();
        return Outcome::MessagedOtherInstance;
    }
    if (took)
        return becomeRunningInstance(quit, message);
    release();
    if (m_unanswered)
        m_problem = u"another instance of Morvid holds the guard and took \"%3\" at %1 but did not answer within %2 ms "
                    "(it may hang or be stopped)"_s
                        .arg(m_serverName)
                        .arg(kAnswerWaitMs)
                        .arg(QString::fromLatin1(message));
    else
        m_problem = u"another instance of Morvid holds the guard but did not answer at %1 within %2 ms (it may hang); "
                    "\"%3\" was not delivered"_s
                        .arg(m_serverName.isEmpty() ? u"its socket"_s : m_serverName)
                        .arg(kPublishWaitMs)
                        .arg(QString::fromLatin1(message));
    MORVID_LOG_WARNING(u"Single instance: %1 and this start ends. Try again in a moment, or end the other "
                       "instance."_s.arg(m_problem));
    return Outcome::Unreachable;
}

bool InstanceGuard::messageRunningInstance(const QByteArray &message, bool *took)
{
#ifdef Q_OS_UNIX
    const QDeadlineTimer deadline(kPublishWaitMs);
    for (;;) {
        const QList<QByteArray> lines = lockLines(m_lockPath);
        const QString socket = socketOf(lines);
        if (!socket.isEmpty())
            m_serverName = socket;
        // Only into a folder of this user's alone, as the running instance would choose it.
        const Delivery delivery = !socket.isEmpty() && privateFolderProblem(QFileInfo(socket).path()).isEmpty()
                                      ? sendMessage(socket, message, answeringOf(lines))
                                      : Delivery::NotReached;
        if (delivery == Delivery::Taken)
            return true;
        if (delivery != Delivery::NotReached) {
            // Killed while this start waited: this start takes its place.
            if (tryTake()) {
                *took = true;
                return false;
            }
            // Alive: an instance that closes without answering has read the word.
            m_unanswered = delivery == Delivery::Unanswered;
            return !m_unanswered;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kPublishPollMs);
        // The running instance ended meanwhile: this start takes its place rather than ending too.
        if (tryTake()) {
            *took = true;
            return false;
        }
    }
#else
    Q_UNUSED(took);
    return sendMessage(m_serverName, message, false) == Delivery::Taken;
#endif
}

InstanceGuard::Outcome InstanceGuard::becomeRunningInstance(bool quit, const QByteArray &message)
{
    const QString name = QCoreApplication::applicationName();
#ifdef Q_OS_UNIX
    const QString previousSocket = publishedSocket(m_lockPath);
    // Nobody may find the last instance's socket while this one has none yet.
    if (::ftruncate(m_lockFd, 0) != 0)
        MORVID_LOG_WARNING(u"Single instance: cannot empty %1 (%2)"_s.arg(
            m_lockPath, QString::fromLocal8Bit(std::strerror(errno))));
    QString why;
    const QString folder = socketFolder(name, &why);
    m_serverName = folder.isEmpty() ? QString() : socketPath(folder, name);
    if (isRandomSocketFolder(folder, name))
        m_madeSocketFolder = folder; // removed at the end, whichever way this start goes on
#endif
    // A server that answers under the name is alive although the guard was free (an instance of
    // an older build, which took its guard elsewhere): it gets the message instead of losing its
    // socket.
    if (!m_serverName.isEmpty() && sendMessage(m_serverName, message, false) == Delivery::Taken) {
        release();
        return Outcome::MessagedOtherInstance;
    }
    if (quit)
        return Outcome::NothingToQuit;

    m_server = std::make_unique<QLocalServer>();
#ifdef Q_OS_UNIX
    removeLeftoverSocketFolder(previousSocket, name);
    if (folder.isEmpty()) {
        MORVID_LOG_WARNING(u"Single instance: no private folder for the instance's socket: %1. Morvid runs, but a "
                           "second start cannot reach it; point XDG_RUNTIME_DIR to a folder of your own with mode "
                           "700."_s.arg(why));
        return Outcome::Continue;
    }
#endif
    QLocalServer::removeServer(m_serverName); // left behind by an instance that ended without closing it
    // Only this user may connect: nobody else can raise or quit the instance.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_serverName);
#ifdef Q_OS_UNIX
    publishSocket();
#endif
    return Outcome::Continue;
}

InstanceGuard::Delivery InstanceGuard::sendMessage(const QString &serverName, const QByteArray &message,
                                                   bool awaitAnswer)
{
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return Delivery::NotReached;
    socket.write(message);
    if (!socket.waitForBytesWritten(kWriteTimeoutMs))
        return Delivery::NotReached;
    const QDeadlineTimer deadline(awaitAnswer ? kAnswerWaitMs : 0);
    while (awaitAnswer && socket.bytesAvailable() == 0) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return Delivery::ClosedUnanswered;
        if (deadline.hasExpired())
            return Delivery::Unanswered;
        socket.waitForReadyRead(int(deadline.remainingTime()));
    }
    socket.disconnectFromServer();
    return Delivery::Taken;
}

QString InstanceGuard::takeMessage(QLocalSocket *socket)
{
    socket->waitForReadyRead(kReadTimeoutMs);
    const QString text = QString::fromUtf8(socket->readAll()).trimmed();
    socket->write(kAnswer);
    socket->flush(); // a sender that did not wait (an older build) is gone: nothing comes of it
    return text;
}

void handleInstanceMessage(QLocalServer *server, QQmlApplicationEngine *engine)
{
    QLocalSocket *socket = server->nextPendingConnection();
    if (socket) {
        const QString text = InstanceGuard::takeMessage(socket);
        socket->deleteLater();
        if (text == "quit"_L1) {
            MORVID_LOG_INFO(u"Quit requested from the command line"_s);
            const QList<QObject *> roots = engine->rootObjects();
            if (!roots.isEmpty())
                QMetaObject::invokeMethod(roots.first(), "quitFromCommandLine");
            else
                QCoreApplication::quit();
            return;
        }
        MORVID_LOG_INFO(u"Raise requested by another instance"_s);
    }
    const QList<QObject *> roots = engine->rootObjects();
    if (auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first())) {
        WindowFront::bringForward(window);
    }
}
