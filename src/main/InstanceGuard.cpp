#include "InstanceGuard.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

InstanceGuard::InstanceGuard() = default;

// On Unix the segment's key file and a plain server name both land in the shared temporary folder:
// another user's instance would hold the guard for everyone and could be told to quit. The user id
// keeps each user's guard apart, and the socket goes to the user's private runtime folder.
QString InstanceGuard::segmentKey(const QString &applicationName)
{
#ifdef Q_OS_UNIX
    return applicationName + "_Instance_"_L1 + QString::number(::getuid());
#else
    return applicationName + "_Instance"_L1;
#endif
}

QString InstanceGuard::serverName(const QString &applicationName)
{
#ifdef Q_OS_UNIX
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir).isDir())
        return runtimeDir + u'/' + applicationName + "_IPC"_L1;
    return applicationName + "_IPC_"_L1 + QString::number(::getuid());
#else
    return applicationName + "_IPC"_L1;
#endif
}

InstanceGuard::~InstanceGuard()
{
    m_server.reset();
    m_segment.reset();
}

bool InstanceGuard::tryCreateSegment()
{
    // Attaching and detaching at once removes a segment that a crashed instance left behind with no
    // process attached; a live instance stays attached, so its segment survives.
    if (m_segment->attach(QSharedMemory::ReadWrite))
        m_segment->detach();
    return m_segment->create(1, QSharedMemory::ReadWrite);
}

InstanceGuard::Outcome InstanceGuard::take(const QStringList &arguments)
{
    const QString name = QCoreApplication::applicationName();
    m_serverName = serverName(name);
    const QStringList options = arguments.mid(1);
    const bool quit = options.contains(u"--quit"_s);
    const bool relaunch = options.contains(u"--relaunch"_s);

    m_segment = std::make_unique<QSharedMemory>(segmentKey(name));
    bool created = tryCreateSegment();
    for (int waited = 0, attempt = 0; !created && relaunch && attempt < kRelaunchWaitMs / kRelaunchRetryMs
                                      && waited < kRelaunchWaitMs;
         ++attempt, waited += kRelaunchRetryMs) {
        QThread::msleep(kRelaunchRetryMs);
        created = tryCreateSegment();
    }

    if (!created) {
        sendMessage(quit ? QByteArrayLiteral("quit") : QByteArrayLiteral("raise"));
        m_segment.reset();
        return Outcome::MessagedOtherInstance;
    }
    if (quit)
        return Outcome::NothingToQuit;

    QLocalServer::removeServer(m_serverName);
    m_server = std::make_unique<QLocalServer>();
    // Only this user may connect: nobody else can raise or quit the instance.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_serverName);
    return Outcome::Continue;
}

void InstanceGuard::sendMessage(const QByteArray &message) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return;
    socket.write(message);
    socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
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
