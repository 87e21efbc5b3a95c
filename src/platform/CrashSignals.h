#pragma once

// Fatal-signal capture on Linux: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT reach one handler
// (SA_SIGINFO, on an alternate signal stack) with what the kernel says about the fault; module
// names and offsets of code addresses come from dladdr and backtraces from backtrace(). This is
// the Linux counterpart of an unhandled-exception filter with RtlVirtualUnwind; a Windows port
// replaces this file.
//
// Everything named "signal-safe" below allocates nothing and takes no lock of ours; dladdr and
// the unwinder behind backtrace() are primed at install so their first-call allocations happen
// then, not in a dying process.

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

// Signal-safe names: "SIGSEGV" ("signal" for others); "SEGV_MAPERR" and the like, or null.
const char *signalName(int signo);
const char *signalCodeName(int signo, int code);

// Signal-safe: the module's file name (no folder) and the offset from its base, "libx.so+0x1a2b",
// or the bare address "0x7f00…" when no module holds it (also for 0).
void appendCodeAddress(SignalSafeText &out, uintptr_t address);

// Signal-safe: the calling thread's stack, one "module+0xoffset" line per frame, newest first,
// at most `maxFrames`. With `startPc` the walk starts at that frame (the fault), leaving out
// the handler's own frames. A frame that does not fit ends the list at the last whole line.
void appendBacktrace(SignalSafeText &out, uintptr_t startPc, int maxFrames);

} // namespace platform
