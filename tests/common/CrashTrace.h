// A Qt Quick test program that crashes writes every thread's stack to its log before it ends.
// Qt Quick Test installs no crash handler of its own, and a crash that comes once in a hundred
// runs must be readable from the one log it leaves. Force-included into each Qt Quick test's
// setup source, so that the handler is there before main() runs.
#pragma once

#include <csignal>
#include <cstdio>

#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvidtest {

inline void writeCrashTrace(int signal)
{
    // Only async-signal-safe calls before the fork: the heap may be what broke.
    dprintf(STDERR_FILENO, "crash-trace: signal %d, the crashing thread:\n", signal);
    void *frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);

    char pid[16];
    snprintf(pid, sizeof pid, "%d", int(getpid()));
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-q", "-nx", "-batch", "-p", pid, "-ex", "thread apply all bt 40",
               static_cast<char *>(nullptr));
        dprintf(STDERR_FILENO, "crash-trace: no gdb for the other threads\n");
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
}

inline void onCrash(int signal)
{
    writeCrashTrace(signal);
    // The handler was reset on entry: raised again, the signal ends the program as before.
    raise(signal);
}

struct CrashTraceInstaller
{
    CrashTraceInstaller()
    {
        // gdb attaches from a child process, which some kernels allow only when asked.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        // The first backtrace() loads the unwinder, which allocates: done here, not in the handler.
        void *frame[1];
        backtrace(frame, 1);
        struct sigaction action = {};
        action.sa_handler = onCrash;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            sigaction(signal, &action, nullptr);
    }
};

inline const CrashTraceInstaller crashTraceInstaller;

} // namespace morvidtest
