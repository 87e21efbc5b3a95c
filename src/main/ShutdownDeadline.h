#pragma once

// Shutdown never waits without a limit. A quit ends the process within seconds whatever runs: the
// work it asks to stop gets a short while to do so, and work still running then (an engine pass
// without a stop point, an export being laid out) is left behind with the process, its state
// already on disk, rather than waited for; nothing it may use is destroyed under it. The session
// lock is deleted before any of this, so such an end counts as a clean one. Main thread, after the
// event loop.

#include "InstanceGuard.h"

#include <QElapsedTimer>
#include <QStringList>

#include <memory>

class ServiceObjects;

// How long after the quit the work asked to stop may take: the engines reach their next stop
// point in a fraction of that, on a loaded machine too (they wind down while the window goes),
// and what is left of the shutdown still ends within three seconds of the quit.
constexpr int kWorkStopWaitMs = 1500;

// The last resort, for a step of the orderly part that hangs (a sound device that does not let the
// recorder go, a file system that does not answer); a recording's finalization, which a quit lets
// finish, stays below it. Shorter than a relaunched instance waits for this one.
constexpr int kShutdownLimitMs = 60000;
static_assert(kShutdownLimitMs < InstanceGuard::kRelaunchWaitMs);

// How long the window thread has to take a quit signal before the signal watcher's thread ends
// the process itself (endUnansweredQuit): a window thread in its event loop takes one at once,
// on a loaded machine too; one that loads the window or lays out a long text does not for
// seconds.
constexpr int kQuitAnswerWaitMs = 1000;

// From now on, to the very end of the process (the application object and the static objects
// included): when the process still runs after limitMs, its end is forced with exitCode.
// MORVID_TEST_SHUTDOWN_LIMIT_MS replaces the limit (tests that force the end sooner).
void armShutdownDeadline(int exitCode);

// Ends the service objects at a quit that asked them to stop (ServiceObjects::requestStop),
// `sinceQuit` having started when the quit came: gives their workers, and the work of the global
// thread pool, until kWorkStopWaitMs after the quit, then destroys the objects in the reverse order
// of their creation and empties `services`. An object whose work still runs then is left standing
// (logged); false when one was: the process must then end without running the destructors of the
// application object and of the libraries' statics (leaveRunningWork), which that work may use.
bool endServicesInTime(std::unique_ptr<ServiceObjects> &services, const QElapsedTimer &sinceQuit);

// Ends the process now with exitCode, the work that endServicesInTime left running with it; the
// child processes are killed (each logged) and no destructor runs. The session lock is gone
// already, so this is a clean end.
[[noreturn]] void leaveRunningWork(int exitCode);

// Work the global thread pool took on while the objects went (endServicesInTime found it idle)
// gets waitMs to end; otherwise the end is forced now (the application object would wait for it
// without a limit).
constexpr int kBackgroundWorkWaitMs = 20000; // one duration probe: 3 s to start, 15 s to run
void finishBackgroundWork(int exitCode, int waitMs = kBackgroundWorkWaitMs);

// Logs why, kills the child processes (each logged) and ends the process with exitCode, without
// running any destructor.
[[noreturn]] void forceProcessEnd(int exitCode, const QString &reason);

// A quit signal that the window thread has not taken within kQuitAnswerWaitMs: on the signal
// watcher's thread, whatever the window thread is doing, the shutdown's steps that need none of
// its objects: a running export is abandoned (its temporary goes, the previous file stays), the
// session lock is deleted (a clean end: the next start takes up what the work left, as after any
// quit), the single-instance socket goes (`guard`, null before the guard let the start run), the
// child processes are killed; then the process ends with 0. The workers' state is on disk already
// and what they would report at a stop would reach only the busy window thread, so nothing waits
// for them; usage events tracked since the window thread last stored them stay unstored.
[[noreturn]] void endUnansweredQuit(const QString &signalName, const InstanceGuard *guard);
