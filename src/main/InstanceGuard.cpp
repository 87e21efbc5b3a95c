#include "InstanceGuard.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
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

InstanceGuard::InstanceGuard() = default;

#ifdef Q_OS_UNIX
// In a folder that others may write to (the shared /tmp), another user could create the key file
// first and so hold the guard for everyone, or own the socket and receive "raise" and "quit". Qt
// would put the key file in $TMPDIR, apart from the socket, and a start with another TMPDIR would
// then not see the running instance and remove its socket. Both therefore live together in one
// folder that is this user's alone.
QString InstanceGuard::privateFolder(const QString &applicationName, QString *problem)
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

QString InstanceGuard::keyFilePath(const QString &folder, const QString &applicationName)
{
    return folder + u'/' + applicationName + "_Instance"_L1;
}

QString InstanceGuard::lockFilePath(const QString &folder, const QString &applicationName)
{
    return keyFilePath(folder, applicationName) + ".lock"_L1;
}

QString InstanceGuard::socketPath(const QString &folder, const QString &applicationName)
{
    return folder + u'/' + applicationName + "_IPC"_L1;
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

InstanceGuard::~InstanceGuard()
{
    m_server.reset();
    release();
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
    m_segment = makeSegment();
    return m_segment->create(1, QSharedMemory::ReadWrite);
}

bool InstanceGuard::tryTake()
{
#ifdef Q_OS_UNIX
    if (m_lockFd < 0) {
        // Not inherited: a program this instance starts (a restart among them) must not keep it.
        m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lockFd < 0) {
            MORVID_LOG_WARNING(u"Single instance: cannot open the lock %1 (%2); the shared-memory segment alone "
                               "guards this start"_s.arg(m_lockPath, QString::fromLocal8Bit(std::strerror(errno))));
            return tryCreateSegment();
        }
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // The guard is ours. A segment that cannot be made has a key that another program's segment
    // shares, or belongs to an instance of an older Morvid, whose server answers below.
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
    QString problem;
    const QString folder = privateFolder(name, &problem);
    if (folder.isEmpty()) {
        MORVID_LOG_CRITICAL(u"Single instance: no private folder for the instance guard: %1. Morvid does not start; "
                            "point XDG_RUNTIME_DIR to a folder of your own with mode 700."_s.arg(problem));
        return Outcome::NoPrivateFolder;
    }
    m_serverName = socketPath(folder, name);
    m_segmentKey = keyFilePath(folder, name);
    m_lockPath = lockFilePath(folder, name);
#else
    m_serverName = serverName(name);
    m_segmentKey = segmentKey(name);
#endif

    bool created = tryTake();
    for (int waited = 0, attempt = 0; !created && relaunch && attempt < kRelaunchWaitMs / kRelaunchRetryMs
                                      && waited < kRelaunchWaitMs;
         ++attempt, waited += kRelaunchRetryMs) {
        QThread::msleep(kRelaunchRetryMs);
        created = tryTake();
    }

    if (!created) {
        const bool delivered = sendMessage(message);
        release();
        if (delivered)
            return Outcome::MessagedOtherInstance;
        MORVID_LOG_WARNING(u"Single instance: another instance of Morvid holds the guard but did not answer at %1 "
                           "within %2 ms (it may still be starting, or it hangs); \"%3\" was not delivered and this "
                           "start ends. Try again in a moment, or end the other instance."_s
                               .arg(m_serverName)
                               .arg(kConnectTimeoutMs)
                               .arg(QString::fromLatin1(message)));
        return Outcome::Unreachable;
    }

    // A server that answers under the name is alive although the guard was free (an instance
    // that took its guard elsewhere): it gets the message instead of losing its socket.
    if (sendMessage(message)) {
        release();
        return Outcome::MessagedOtherInstance;
    }
    if (quit)
        return Outcome::NothingToQuit;

    QLocalServer::removeServer(m_serverName); // left behind by an instance that ended without closing it
    m_server = std::make_unique<QLocalServer>();
    // Only this user may connect: nobody else can raise or quit the instance.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_serverName);
    return Outcome::Continue;
}

bool InstanceGuard::sendMessage(const QByteArray &message) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(message);
    const bool written = socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    return written;
}

void handleInstanceMessage(QLocalServer *server, QQmlApplicationEngine *engine)
{
    QLocalSocket *socket = server->nextPendingConnection();
    if (socket) {
        socket->waitForReadyRead(InstanceGuard::kReadTimeoutMs);
        const QString text = QString::fromUtf8(socket->readAll()).trimmed();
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
        window->show();
        window->raise();
        window->requestActivate();
    }
}
