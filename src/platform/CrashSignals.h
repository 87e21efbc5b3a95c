#pragma once

// Fatal-signal capture on Linux: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT reach one handler
// (SA_SIGINFO, on an alternate signal stack) with what the kernel says about the fault. The
// handler records raw addresses only: dladdr and the unwinder behind backtrace() take the dynamic
// loader's lock and may allocate, so a crash inside the loader (or malloc) would hang there.
// Instead the handler reads /proc/self/maps with plain system calls and scans the crashed
// thread's stack for addresses inside code; the next start turns them into "module+0xoffset".
// This is the Linux counterpart of an unhandled-exception filter; a Windows port replaces this
// file.
//
// Everything named "signal-safe" below uses only async-signal-safe system calls and fixed static
// buffers; it allocates nothing and takes no lock. The static buffers are shared: callers
// serialise (one crashing thread at a time).

#include "SignalSafeText.h"

#include <cstdint>

namespace platform {

enum class FaultAccess { Unknown, Read, Write, Execute };

struct CrashSignalInfo
{
    int signo = 0;
    int code = 0; // si_code
    uintptr_t faultAddress = 0; // si_addr: the address that could not be accessed, or the instruction
    uintptr_t programCounter = 0; // where the thread stood; 0 when unknown
    uintptr_t stackPointer = 0; // the interrupted thread's stack pointer; 0 when unknown
    FaultAccess access = FaultAccess::Unknown; // for SIGSEGV and SIGBUS, when the CPU says
    bool sentByProcess = false; // raised by kill/raise/abort rather than by a fault
};

using CrashSignalHandler = void (*)(const CrashSignalInfo &info);

// Installs `handler` for the five fatal signals and gives the calling thread an alternate
// stack. After the handler returns, the signal's default action ends the process, so the parent
// sees a death by that signal. A signal arriving while the handler runs kills the process.
void installCrashSignalHandlers(CrashSignalHandler handler);

// Gives the calling thread its own alternate signal stack (once per thread), so that a stack
// overflow on it can still be reported. Threads do not inherit one; engine threads call this
// when they first report a crash stage.
void ensureAlternateSignalStack();

// The ends of the process that raise no signal: exit(), quick_exit() and _Exit(). sherpa-onnx
// ends the process with _Exit() on a model it cannot use, which runs no handler of the C library;
// this file defines _Exit itself, and the executable's definition takes the place of the C
// library's for every library that calls it. `hook` runs on the thread that ends the process,
// with a kind ("exit", "quick_exit", "_Exit") and a detail ("exit()"...), before the process
// goes on ending as the C library's own function would. Installing again replaces the hook.
using ProcessEndHook = void (*)(const char *kind, const char *detail);
void installProcessEndHooks(ProcessEndHook hook);

// Signal-safe names: "SIGSEGV" ("signal" for others); "SEGV_MAPERR" and the like, or null.
const char *signalName(int signo);
const char *signalCodeName(int signo, int code);

// Signal-safe: the raw code addresses of the crashed thread, newest first, at most maxFrames:
// the program counter, then every word on the thread's stack (from the stack pointer up) that
// points into executable code of a loaded file. A stack scan rather than an unwind: it needs no
// unwind tables and no lock, at the price of a few stale return addresses among the real ones.
// Then the code mappings that hold them. Appends, each line ended by a line feed:
//   frames:
//   0x<address>                         one per frame
//   modules:
//   <start>-<end> <file offset> <file name without folder>    one per mapping used above
// A piece that does not fit ends the list at the last whole line.
void appendRawFrames(SignalSafeText &out, const CrashSignalInfo &info, int maxFrames);

} // namespace platform
