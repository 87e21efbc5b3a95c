#pragma once

// The operating system's id of the calling thread (what a debugger or crash dump names it by).
// Linux answers with gettid(); a Windows port answers with GetCurrentThreadId(). Safe inside a
// signal handler: the crash handler names the thread the signal arrived on by it, and the session
// lock names each busy thread by it, so that the next start can tell whose step ended the run.

#include <QtGlobal>

#include <cstddef>

namespace platform {

quint32 currentThreadId();

// The calling thread's name as the system keeps it, at most kThreadNameSize - 1 characters, into
// `buffer` (at least kThreadNameSize bytes); returns `buffer`. Linux gives every new thread its
// creator's name (a QThread's object name, cut to 15 characters, from the moment it starts), and
// neither ggml's OpenMP team nor onnxruntime's pool renames its workers: a compute thread that an
// engine thread started carries that engine thread's name. Characters outside printable ASCII
// read "?", so the name fits on one line of the session lock and the crash record alike. Safe
// inside a signal handler (prctl(PR_GET_NAME)); a Windows port answers with
// GetThreadDescription.
constexpr std::size_t kThreadNameSize = 16;
const char *currentThreadName(char *buffer);

} // namespace platform
