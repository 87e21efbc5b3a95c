#pragma once

// The operating system's id of the calling thread (what a debugger or crash dump names it by).
// Linux answers with gettid(); a Windows port answers with GetCurrentThreadId(). Safe inside a
// signal handler: the crash handler names the thread the signal arrived on by it, and the session
// lock names each busy thread by it, so that the next start can tell whose step ended the run.

#include <QtGlobal>

namespace platform {

quint32 currentThreadId();

} // namespace platform
