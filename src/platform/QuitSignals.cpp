#include "QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace platform {

namespace {

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

void blockQuitSignals()
{
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void unblockQuitSignals()
{
    // sigemptyset, sigaddset and pthread_sigmask are all async-signal-safe.
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool quitSignalsBlocked()
{
    sigset_t current;
    if (pthread_sigmask(SIG_BLOCK, nullptr, &current) != 0)
        return false;
    return sigismember(&current, SIGTERM) == 1 && sigismember(&current, SIGHUP) == 1
        && sigismember(&current, SIGINT) == 1;
}

QuitSignalWatcher::QuitSignalWatcher(QObject *parent) : QObject(parent)
{
    blockQuitSignals();
    const sigset_t set = quitSignalSet();
    m_fd = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalWatcher::readSignals);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void QuitSignalWatcher::readSignals()
{
    signalfd_siginfo info[4];
    ssize_t count = 0;
    while ((count = ::read(m_fd, info, sizeof info)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count / ssize_t(sizeof *info); ++i)
            emit quitRequested(int(info[i].ssi_signo));
    }
}

QString QuitSignalWatcher::signalName(int signo)
{
    switch (signo) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QStringLiteral("signal %1").arg(signo);
    }
}

} // namespace platform
