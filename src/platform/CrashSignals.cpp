/*
 * Catches fatal signals and process exits and passes each to a callback the program installed. A
 * fatal signal enters dispatch on an alternate stack, is turned into a CrashSignalInfo from the
 * siginfo and the saved registers, goes to the handler, and then ends the process through the
 * signal's default action. The same CrashSignalInfo feeds appendRawFrames, which lists likely
 * return addresses and the modules that hold them, using static buffers instead of the heap. exit,
 * quick_exit and _Exit all lead to one end hook. Alternate stacks belong to a thread, so each
 * thread that wants one has to ask for it.
 */
#include "CrashSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// The handler's own frames are small; a stack overflow leaves the thread's own stack unusable.
constexpr size_t kAltStackSize = 128 * 1024;

// Atomic because a signal handler cannot take a lock; the release store and the acquire load make
// what was written before the install visible to the thread that crashes.
std::atomic<CrashSignalHandler> g_handler{nullptr};
std::atomic<ProcessEndHook> g_endHook{nullptr};
// Static, so installing the handlers needs no allocation and this stack is never freed.
alignas(16) char g_mainAltStack[kAltStackSize];

// One per thread that asked for it; disabled and freed when the thread ends.
struct ThreadAltStack
{
    // Set only when this block was really installed as the thread's stack, so the destructor never
    // disables one that somebody else set up.
    void *memory = nullptr;
    ~ThreadAltStack()
    {
        if (!memory)
            return;
        // Disabled before it is freed; otherwise the kernel would still run a late handler on
        // released memory.
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        std::free(memory);
    }
};
thread_local ThreadAltStack t_altStack;

// On false nothing was installed and the caller still owns `memory`.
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
    info.stackPointer = uintptr_t(uc->uc_mcontext.gregs[REG_RSP]);
    // For page faults (trap 14) the error code says what the access was.
    if ((info.signo == SIGSEGV || info.signo == SIGBUS) && uc->uc_mcontext.gregs[REG_TRAPNO] == 14) {
        const auto err = uc->uc_mcontext.gregs[REG_ERR];
        // Bit 0x10 marks an instruction fetch and bit 0x2 a write. 0x14 gives Execute, 0x6 gives
        // Write, and 0x4, with neither bit, gives Read.
        info.access = (err & 0x10) ? FaultAccess::Execute : (err & 0x2) ? FaultAccess::Write : FaultAccess::Read;
    }
#elif defined(__aarch64__)
    info.programCounter = uintptr_t(uc->uc_mcontext.pc);
    info.stackPointer = uintptr_t(uc->uc_mcontext.sp);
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
        // si_addr shares its storage with the sender's pid and uid, so for a signal sent by a
        // process this value is no address; check sentByProcess first.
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
    // A repeated call on the same thread ends here. A thread that has a stack from elsewhere gets
    // past this, but useAltStack refuses and the new block is freed.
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
    // Covers the calling thread only; other threads call ensureAlternateSignalStack themselves.
    useAltStack(g_mainAltStack, sizeof g_mainAltStack);
    // Stored before the first sigaction, so a signal caught right after it already finds the
    // handler.
    g_handler.store(handler, std::memory_order_release);

    struct sigaction action{};
    action.sa_sigaction = dispatch;
    // Without SA_ONSTACK a stack overflow could not be reported, as the handler's frame would go
    // onto the exhausted stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // With all of them blocked during dispatch, a fault inside the handler does not enter it
    // again; the kernel ends the process instead.
    for (int signo : kFatalSignals)
        sigaddset(&action.sa_mask, signo);
    for (int signo : kFatalSignals)
        sigaction(signo, &action, nullptr);
}

namespace {

void runEndHook(const char *kind, const char *detail)
{
    if (ProcessEndHook hook = g_endHook.load(std::memory_order_acquire))
        hook(kind, detail);
}

void onExit()
{
    runEndHook("exit", "exit()");
}

void onQuickExit()
{
    runEndHook("quick_exit", "quick_exit()");
}

} // namespace

void installProcessEndHooks(ProcessEndHook hook)
{
    g_endHook.store(hook, std::memory_order_release);
    // The static registers the two functions once; later calls only swap the hook, so it does not
    // run twice for one exit.
    static const bool registered = std::atexit(onExit) == 0 && std::at_quick_exit(onQuickExit) == 0;
    (void)registered;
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
    // The signal is looked at first because the numbers overlap: code 1 is SEGV_MAPERR for SIGSEGV
    // but BUS_ADRALN for SIGBUS. The SI_ codes below mean the same for every signal. Null when the
    // code has no name here.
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

namespace {

// One line of /proc/self/maps, parsed.
struct Mapping
{
    uintptr_t start = 0;
    uintptr_t end = 0;
    uintptr_t offset = 0;
    bool readable = false;
    bool executable = false;
    char name[64] = {}; // the file name after the last "/" (or "[vdso]" and the like), cut
    bool used = false; // holds a recorded frame
};

constexpr int kMaxMappings = 2048;
// Static because it would not fit on the alternate stack: on a 64-bit system 2048 entries of 96
// bytes take 192 KiB, against 128 KiB. Being shared, these buffers allow one appendRawFrames at a
// time.
Mapping g_mappings[kMaxMappings];
int g_mappingCount = 0;
char g_readBuffer[4096];
char g_line[768];

// Reads lowercase digits, as the kernel prints them, and returns the first character that is not
// one: "7f-" gives 127 and points at '-'.
const char *parseHex(const char *p, uintptr_t &value)
{
    value = 0;
    for (;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9')
            value = value * 16 + uintptr_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + uintptr_t(c - 'a' + 10);
        else
            return p;
    }
}

const char *skipField(const char *p)
{
    while (*p != '\0' && *p != ' ')
        ++p;
    while (*p == ' ')
        ++p;
    return p;
}

// "start-end perms offset dev inode   path"
void parseMapsLine(const char *line)
{
    if (g_mappingCount >= kMaxMappings)
        return;
    Mapping m;
    const char *p = parseHex(line, m.start);
    if (*p != '-')
        return;
    p = parseHex(p + 1, m.end);
    if (*p != ' ' || p[1] == '\0')
        return;
    ++p;
    m.readable = p[0] == 'r';
    // The test of p[1] keeps p[2] from being read past the end of a short line.
    m.executable = p[1] != '\0' && p[2] == 'x';
    p = skipField(p); // perms
    p = parseHex(p, m.offset);
    p = skipField(p); // offset
    p = skipField(p); // device
    p = skipField(p); // inode
    const char *nameStart = p;
    // "/usr/lib/libc.so.6" becomes "libc.so.6"; "[vdso]" has no slash and stays whole; an
    // anonymous mapping leaves the name empty.
    for (const char *q = p; *q != '\0'; ++q) {
        if (*q == '/')
            nameStart = q + 1;
    }
    size_t i = 0;
    for (; nameStart[i] != '\0' && nameStart[i] != '\n' && i < sizeof m.name - 1; ++i)
        m.name[i] = nameStart[i];
    m.name[i] = '\0';
    g_mappings[g_mappingCount++] = m;
}

// Reads /proc/self/maps into g_mappings with open and read only.
void loadMappings()
{
    g_mappingCount = 0;
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Kept across reads, so a line split between two buffers is joined. Characters beyond the
    // buffer are dropped up to the newline.
    size_t lineLength = 0;
    for (;;) {
        const ssize_t n = ::read(fd, g_readBuffer, sizeof g_readBuffer);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = g_readBuffer[i];
            if (c == '\n') {
                g_line[lineLength] = '\0';
                parseMapsLine(g_line);
                lineLength = 0;
            } else if (lineLength < sizeof g_line - 1) {
                g_line[lineLength++] = c;
            }
        }
    }
    ::close(fd);
}

Mapping *mappingAt(uintptr_t address)
{
    for (int i = 0; i < g_mappingCount; ++i) {
        if (address >= g_mappings[i].start && address < g_mappings[i].end)
            return &g_mappings[i];
    }
    return nullptr;
}

Mapping *codeMappingAt(uintptr_t address)
{
    Mapping *m = mappingAt(address);
    // Anonymous code is refused, since without a file name an address cannot be resolved later.
    return m && m->executable && m->name[0] != '\0' ? m : nullptr;
}

// A line that does not fit is taken back whole.
bool appendWhole(SignalSafeText &out, size_t before)
{
    if (!out.truncated())
        return true;
    out.resize(before);
    return false;
}

} // namespace

// Does not unwind: any stack word that points into named code counts as a frame, so stale
// addresses can appear among the real callers. To resolve one, subtract its module's start and add
// the offset: 0x5234 in a mapping at 0x4000 with offset 0x1000 is file position 0x2234.
void appendRawFrames(SignalSafeText &out, const CrashSignalInfo &info, int maxFrames)
{
    loadMappings();
    constexpr int kMaxFramesKept = 64;
    uintptr_t frames[kMaxFramesKept];
    int count = 0;
    // A `maxFrames` of 100 is cut to 64; zero or less keeps no frames.
    const int limit = maxFrames < kMaxFramesKept ? maxFrames : kMaxFramesKept;
    auto keep = [&](uintptr_t address) {
        Mapping *code = codeMappingAt(address);
        // Only neighbouring repeats are merged; an address that returns after another one is kept
        // again.
        if (!code || count >= limit || (count > 0 && frames[count - 1] == address))
            return;
        code->used = true;
        frames[count++] = address;
    };
    if (info.programCounter)
        keep(info.programCounter);

    // Only words of the readable mapping that holds the stack pointer are read, so the scan
    // itself cannot fault. 256 KiB covers the deep engine stacks without reading whole stacks.
    constexpr uintptr_t kScanBytes = 256 * 1024;
    // After a stack overflow the pointer may lie in an unreadable guard area; then the program
    // counter is the only frame.
    const Mapping *stack = info.stackPointer ? mappingAt(info.stackPointer) : nullptr;
    if (stack && stack->readable) {
        // Rounded up to a whole word: with 8-byte words 0x1004 becomes 0x1008.
        const uintptr_t from = (info.stackPointer + sizeof(uintptr_t) - 1) & ~uintptr_t(sizeof(uintptr_t) - 1);
        const uintptr_t to = stack->end - from > kScanBytes ? from + kScanBytes : stack->end;
        for (uintptr_t at = from; at + sizeof(uintptr_t) <= to && count < limit; at += sizeof(uintptr_t))
            keep(*reinterpret_cast<const uintptr_t *>(at));
    }

    size_t before = out.length();
    out.append("frames:\n");
    if (!appendWhole(out, before))
        return;
    for (int i = 0; i < count; ++i) {
        before = out.length();
        out.append("0x").appendHex(frames[i]).appendChar('\n');
        if (!appendWhole(out, before))
            return;
    }
    before = out.length();
    out.append("modules:\n");
    if (!appendWhole(out, before))
        return;
    for (int i = 0; i < g_mappingCount; ++i) {
        const Mapping &m = g_mappings[i];
        if (!m.used)
            continue;
        before = out.length();
        out.appendHex(m.start).appendChar('-').appendHex(m.end).appendChar(' ').appendHex(m.offset).appendChar(' ');
        out.append(m.name).appendChar('\n');
        if (!appendWhole(out, before))
            return;
    }
}

} // namespace platform

// Takes the place of the C library's _Exit (see installProcessEndHooks): the hook, then the end
// the C library's _Exit makes, without any handler.
extern "C" __attribute__((visibility("default"))) void _Exit(int status) noexcept
{
    // Exit functions do not run on this path, so the hook is called directly; with none installed
    // nothing happens.
    platform::runEndHook("_Exit", "_Exit()");
    ::_exit(status);
}
