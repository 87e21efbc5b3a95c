#include "ShutdownDeadline.h"

#include "Logger.h"
#include "platform/ChildProcesses.h"

#include <QThreadPool>

#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void logLine(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

void armShutdownDeadline(int exitCode)
{
    bool set = false;
    int limitMs = qEnvironmentVariableIntValue("MORVID_TEST_SHUTDOWN_LIMIT_MS", &set);
    if (!set || limitMs <= 0)
        limitMs = kShutdownLimitMs;
    // Never disarmed: a process that ends in time takes the sleeping thread with it.
    std::thread([exitCode, limitMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(limitMs));
        forceProcessEnd(exitCode, u"shutdown: not finished after %1 ms"_s.arg(limitMs));
    }).detach();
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
