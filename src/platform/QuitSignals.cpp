#include "QuitSignals.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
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
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // Started with the block in place, as every thread of the process.
    m_thread = std::thread([this] { watch(); });
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_taken.notify_all();
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// The signals waiting in the signalfd, in the order they came; none when it holds none.
std::vector<int> readSignalNumbers(int fd)
{
    std::vector<int> numbers;
    signalfd_siginfo info[4];
    ssize_t count = 0;
    while ((count = ::read(fd, info, sizeof info)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count / ssize_t(sizeof *info); ++i)
            numbers.push_back(int(info[i].ssi_signo));
    }
    return numbers;
}

} // namespace

void QuitSignalWatcher::watch()
{
    for (;;) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        const std::vector<int> numbers = readSignalNumbers(m_fd);
        if (numbers.empty())
            continue;

        std::unique_lock<std::mutex> lock(m_mutex);
        for (int signo : numbers) {
            ++m_handedOver;
            QMetaObject::invokeMethod(this, [this, signo] { deliver(signo); }, Qt::QueuedConnection);
        }
        if (!m_unanswered)
            continue; // the owning thread takes them whenever it gets to them
        // Answered once the owning thread has begun its shutdown (it then drops the handler), not
        // when it has merely taken the signal: a quit taken just before the thread went into a
        // long piece of work (a huge text laid out) would otherwise wait for all of it.
        const bool answered = m_taken.wait_for(lock, std::chrono::milliseconds(m_answerWaitMs),
                                               [&] { return m_stopping || !m_unanswered; });
        if (m_stopping)
            return;
        if (answered)
            continue;
        // The owning thread is busy. Whether the handler still applies is decided under both locks
        // in the order setUnansweredHandler takes them, so that the owning thread never begins a
        // shutdown of its own beside the handler's.
        lock.unlock();
        std::lock_guard<std::mutex> handlerLock(m_handlerMutex);
        lock.lock();
        if (m_stopping)
            return;
        if (!m_unanswered)
            continue;
        m_takenOver = true;
        const Unanswered unanswered = m_unanswered;
        lock.unlock();
        unanswered(numbers.front());
        lock.lock();
        m_takenOver = false;
    }
}

void QuitSignalWatcher::deliver(int signo)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_delivered;
        if (m_takenOver)
            return; // the process is being ended from the watcher's thread
    }
    m_taken.notify_all();
    emit quitRequested(signo);
}

void QuitSignalWatcher::readPending()
{
    if (m_fd < 0)
        return;
    // Those the watcher's thread has posted first, in the order they came.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    for (int signo : readSignalNumbers(m_fd)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_handedOver;
        }
        deliver(signo);
    }
}

void QuitSignalWatcher::setUnansweredHandler(int answerWaitMs, Unanswered unanswered)
{
    std::lock_guard<std::mutex> handlerLock(m_handlerMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answerWaitMs = std::max(0, answerWaitMs);
        m_unanswered = std::move(unanswered);
    }
    m_taken.notify_all();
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
