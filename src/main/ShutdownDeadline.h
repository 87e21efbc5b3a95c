#pragma once

// Shutdown never waits without a limit: a worker that does not stop (an engine stuck in a driver,
// a read that never returns) must not keep the process alive, or the user could not start the
// program again (the single-instance guard stays held). The session lock is deleted before any of
// this, so an end forced here counts as a clean one. Main thread, after the event loop.

#include "InstanceGuard.h"

// Bounded by the managers' own waits one after another (each engine thread 15 s, the chat 10 s)
// and a margin for the rest; shorter than a relaunched instance waits for this one.
constexpr int kShutdownLimitMs = 3 * InstanceGuard::kManagerThreadWaitMs + InstanceGuard::kChatThreadWaitMs + 10000;
static_assert(kShutdownLimitMs < InstanceGuard::kRelaunchWaitMs);

// From now on, to the very end of the process (the application object and the static objects
// included): when the process still runs after limitMs, its end is forced with exitCode.
// MORVID_TEST_SHUTDOWN_LIMIT_MS replaces the limit (tests that force the end sooner).
void armShutdownDeadline(int exitCode);

// Background work of the global thread pool (a duration probe, a checksum) gets waitMs to end;
// otherwise the end is forced now (the application object would wait for it without a limit).
// Work that writes the user's files is finished before: its owners wait for it when destroyed.
constexpr int kBackgroundWorkWaitMs = 20000; // one duration probe: 3 s to start, 15 s to run
void finishBackgroundWork(int exitCode, int waitMs = kBackgroundWorkWaitMs);

// Logs why, kills the child processes (each logged) and ends the process with exitCode, without
// running any destructor.
[[noreturn]] void forceProcessEnd(int exitCode, const QString &reason);
