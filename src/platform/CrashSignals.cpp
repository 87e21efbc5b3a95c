#include "CrashSignals.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <ucontext.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// The unwinder and dladdr need a few pages; a stack overflow leaves the thread's own stack unusable.
constexpr size_t kAltStackSize = 128 * 1024;

std::atomic<CrashSignalHandler> g_handler{nullptr};
alignas(16) char g_mainAltStack[kAltStackSize];

// One per thread that asked for it; disabled and freed when the thread ends.
struct ThreadAltStack
{
    void *memory = nullptr;
    ~ThreadAltStack()
    {
        if (!memory)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        std::free(memory);
    }
};
thread_local ThreadAltStack t_altStack;

bool useAltStack(void *memory, size_t size)
{
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return false; // the thread has one already
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = size;
    return sigaltstack(&stack, nullptr) == 0;
}

void fillFromContext(CrashSignalInfo &info, const void *ucontextPtr)
{
    if (!ucontextPtr)
        return;
    const auto *uc = static_cast<const ucontext_t *>(ucontextPtr);
#if defined(__x86_64__)
    info.programCounter = uintptr_t(uc->uc_mcontext.gregs[REG_RIP]);
    // For page faults (trap 14) the error code says what the access was.
    if ((info.signo == SIGSEGV || info.signo == SIGBUS) && uc->uc_mcontext.gregs[REG_TRAPNO] == 14) {
        const auto err = uc->uc_mcontext.gregs[REG_ERR];
        info.access = (err & 0x10) ? FaultAccess::Execute : (err & 0x2) ? FaultAccess::Write : FaultAccess::Read;
    }
#elif defined(__aarch64__)
    info.programCounter = uintptr_t(uc->uc_mcontext.pc);
#else
    (void)uc;
#endif
}

void dispatch(int signo, siginfo_t *si, void *ucontextPtr)
{
    CrashSignalInfo info;
    info.signo = signo;
    if (si) {
        info.code = si->si_code;
        info.faultAddress = uintptr_t(si->si_addr);
        info.sentByProcess = si->si_code <= 0; // SI_USER, SI_TKILL, SI_QUEUE…
    }
    fillFromContext(info, ucontextPtr);
    if (CrashSignalHandler handler = g_handler.load(std::memory_order_acquire))
        handler(info);

    // Hand the signal to its default action. It stays blocked until this handler returns, so
    // the raise takes effect then; a fault that returns re-faults into the default action too.
    struct sigaction dfl{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(signo, &dfl, nullptr);
    raise(signo);
}

} // namespace

void ensureAlternateSignalStack()
{
    if (t_altStack.memory)
        return;
    void *memory = std::malloc(kAltStackSize);
    if (!memory)
        return;
    if (useAltStack(memory, kAltStackSize))
        t_altStack.memory = memory;
    else
        std::free(memory);
}

void installCrashSignalHandlers(CrashSignalHandler handler)
{
    // Both load what they need on first use (libgcc's unwinder, the dynamic linker's tables).
    void *frames[4];
    backtrace(frames, 4);
    Dl_info dlInfo;
    dladdr(reinterpret_cast<void *>(&installCrashSignalHandlers), &dlInfo);

    useAltStack(g_mainAltStack, sizeof g_mainAltStack);
    g_handler.store(handler, std::memory_order_release);

    struct sigaction action{};
    action.sa_sigaction = dispatch;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signo : kFatalSignals)
        sigaddset(&action.sa_mask, signo);
    for (int signo : kFatalSignals)
        sigaction(signo, &action, nullptr);
}

const char *signalName(int signo)
{
    switch (signo) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

const char *signalCodeName(int signo, int code)
{
    switch (signo) {
    case SIGSEGV:
        switch (code) {
        case SEGV_MAPERR: return "SEGV_MAPERR";
        case SEGV_ACCERR: return "SEGV_ACCERR";
        }
        break;
    case SIGBUS:
        switch (code) {
        case BUS_ADRALN: return "BUS_ADRALN";
        case BUS_ADRERR: return "BUS_ADRERR";
        case BUS_OBJERR: return "BUS_OBJERR";
        }
        break;
    case SIGILL:
        switch (code) {
        case ILL_ILLOPC: return "ILL_ILLOPC";
        case ILL_ILLOPN: return "ILL_ILLOPN";
        case ILL_ILLADR: return "ILL_ILLADR";
        case ILL_ILLTRP: return "ILL_ILLTRP";
        case ILL_PRVOPC: return "ILL_PRVOPC";
        case ILL_PRVREG: return "ILL_PRVREG";
        case ILL_COPROC: return "ILL_COPROC";
        case ILL_BADSTK: return "ILL_BADSTK";
        }
        break;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV: return "FPE_INTDIV";
        case FPE_INTOVF: return "FPE_INTOVF";
        case FPE_FLTDIV: return "FPE_FLTDIV";
        case FPE_FLTOVF: return "FPE_FLTOVF";
        case FPE_FLTUND: return "FPE_FLTUND";
        case FPE_FLTRES: return "FPE_FLTRES";
        case FPE_FLTINV: return "FPE_FLTINV";
        case FPE_FLTSUB: return "FPE_FLTSUB";
        }
        break;
    }
    switch (code) {
    case SI_USER: return "SI_USER";
    case SI_TKILL: return "SI_TKILL";
    case SI_QUEUE: return "SI_QUEUE";
    }
    return nullptr;
}

void appendCodeAddress(SignalSafeText &out, uintptr_t address)
{
    Dl_info info{};
    if (address != 0 && dladdr(reinterpret_cast<void *>(address), &info) != 0 && info.dli_fname
        && info.dli_fname[0] != '\0' && info.dli_fbase) {
        // The file name after the last "/" of at most 260 characters of path.
        const char *path = info.dli_fname;
        size_t length = 0;
        while (length < 260 && path[length] != '\0')
            ++length;
        size_t nameStart = 0;
        for (size_t i = 0; i < length; ++i) {
            if (path[i] == '/')
                nameStart = i + 1;
        }
        out.append(path + nameStart, length - nameStart);
        out.append("+0x").appendHex(address - uintptr_t(info.dli_fbase));
        return;
    }
    out.append("0x").appendHex(address);
}

void appendBacktrace(SignalSafeText &out, uintptr_t startPc, int maxFrames)
{
    constexpr int kMaxWalk = 64;
    void *frames[kMaxWalk];
    const int count = backtrace(frames, kMaxWalk);
    int first = 1; // frame 0 is this function
    bool prependPc = false;
    if (startPc != 0) {
        int found = -1;
        for (int i = 0; i < count; ++i) {
            if (uintptr_t(frames[i]) == startPc) {
                found = i;
                break;
            }
        }
        if (found >= 0)
            first = found;
        else
            prependPc = true; // the unwinder did not pass the signal frame: name the fault at least
    }

    int written = 0;
    auto appendLine = [&out, &written](uintptr_t address) {
        const size_t before = out.length();
        appendCodeAddress(out, address);
        out.appendChar('\n');
        if (out.truncated()) {
            out.resize(before);
            return false;
        }
        ++written;
        return true;
    };
    if (prependPc && !appendLine(startPc))
        return;
    for (int i = first; i < count && written < maxFrames; ++i) {
        if (!frames[i] || !appendLine(uintptr_t(frames[i])))
            return;
    }
}

} // namespace platform
