#pragma once

// The operating system's id of the calling thread (what a debugger or crash dump names it by).
// Linux answers with gettid(); a Windows port answers with GetCurrentThreadId().

#include <QtGlobal>

namespace platform {

quint32 currentThreadId();

} // namespace platform
