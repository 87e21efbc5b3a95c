#include "ShutdownDeadline.h"

#include "CrashReporter.h"
#include "Logger.h"
#include "ServiceObjects.h"
#include "export/ExportFile.h"
#include "platform/ChildProcesses.h"

#include <QDeadlineTimer>
#include <QThreadPool>

#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void logLine(int level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

[[noreturn]] void endProcess(int exitCode)
{
    for (qint64 pid : ChildProcesses::killAll())
        logLine(Logger::Warning, u"shutdown: killed child process %1"_s.arg(pid));
    ::_exit(exitCode);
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

bool endServicesInTime(std::unique_ptr<ServiceObjects> &services, const QElapsedTimer &sinceQuit)
{
    const QDeadlineTimer deadline(std::max<qint64>(0, kWorkStopWaitMs - sinceQuit.elapsed()));
    QStringList standing = services->waitForWorkers(deadline);
    QStringList running = standing;
    // An export lays its document out with the application's fonts and reports to the exporter
    // when it ends, and the application object waits for the pool when it goes.
    if (!QThreadPool::globalInstance()->waitForDone(int(std::max<qint64>(0, deadline.remainingTime())))) {
        standing << u"TextExporter"_s;
        running << u"work on the global thread pool"_s;
    }
    if (running.isEmpty()) {
        logLine(Logger::Debug, u"shutdown: work stopped %1 ms after the quit"_s.arg(sinceQuit.elapsed()));
    } else {
        // Its state is on disk already, and the next start takes it up again. A worker may still
        // run inside an engine's compute back end, which goes with the libraries' statics at a
        // normal end of the process: nothing it may use is torn down under it.
        logLine(Logger::Info, u"shutdown: %1 still running %2 ms after the quit; leaving without waiting for it"_s
                                  .arg(running.join(u", "_s))
                                  .arg(sinceQuit.elapsed()));
        services->leaveStanding(standing);
    }
    services.reset();
    return running.isEmpty();
}

void leaveRunningWork(int exitCode)
{
    logLine(Logger::Debug, u"shutdown: the process ends with its work left running"_s);
    endProcess(exitCode);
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
    endProcess(exitCode);
}

void endUnansweredQuit(const QString &signalName, const InstanceGuard *guard)
{
    logLine(Logger::Info, u"Quit requested by %1; the window thread did not take it within %2 ms, so the process "
                          "ends from the signal watcher"_s.arg(signalName)
                              .arg(kQuitAnswerWaitMs));
    ExportFile::abandonAll();
    CrashReporter::markCleanExit();
    logLine(Logger::Debug, u"shutdown: session lock deleted"_s);
    if (guard)
        guard->withdraw();
    endProcess(0);
}
