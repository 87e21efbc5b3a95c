#include "ShutdownDeadline.h"

#include "Logger.h"
#include "platform/ChildProcesses.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void logLine(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

struct ShutdownDeadline::Watch
{
    std::mutex mutex;
    std::condition_variable changed;
    bool disarmed = false;
    std::thread thread;
};

ShutdownDeadline::ShutdownDeadline(int exitCode, int limitMs) : m_watch(new Watch)
{
    Watch *watch = m_watch;
    watch->thread = std::thread([watch, exitCode, limitMs] {
        std::unique_lock lock(watch->mutex);
        if (watch->changed.wait_for(lock, std::chrono::milliseconds(limitMs), [watch] { return watch->disarmed; }))
            return;
        forceProcessEnd(exitCode, u"shutdown: not finished after %1 ms"_s.arg(limitMs));
    });
}

ShutdownDeadline::~ShutdownDeadline()
{
    {
        std::lock_guard lock(m_watch->mutex);
        m_watch->disarmed = true;
    }
    m_watch->changed.notify_all();
    m_watch->thread.join();
    delete m_watch;
}

void finishBackgroundWork(int exitCode, int waitMs)
{
    if (QThreadPool::globalInstance()->waitForDone(waitMs))
        return;
    forceProcessEnd(exitCode, u"shutdown: background work still running after %1 ms"_s.arg(waitMs));
}

void forceProcessEnd(int exitCode, const QString &reason)
{
    logLine(Logger::Critical, reason + u"; ending the process"_s);
    for (qint64 pid : ChildProcesses::killAll())
        logLine(Logger::Warning, u"shutdown: killed child process %1"_s.arg(pid));
    ::_exit(exitCode);
}
