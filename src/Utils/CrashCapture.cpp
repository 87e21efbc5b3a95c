// Crash capture: what the process leaves behind when it dies. The fatal-signal handler, the
// terminate handler and the tensor library's abort hook write one block per crash into this run's
// crash record (prepared by install()), using only fixed static buffers and raw file calls:
// no Qt, no allocation, no lock of the loader or the allocator. Code addresses are recorded raw,
// with the code mappings that hold them; the next start's reader (resolveCrashRecord) names them
// "module+0xoffset". One thread writes at a time: a second thread that faults meanwhile waits
// until the first one's signal ends the process. On Linux no minidump is written: a minidump is
// a Windows format, and the crash record is what the program reads and uploads.
#include "CrashReporter.h"

#include "Logger.h"
#include "platform/CrashSignals.h"
#include "platform/PrivateFiles.h"
#include "platform/SignalSafeText.h"
#include "platform/ThreadIdentity.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace CrashReporter {

namespace {

constexpr int kMaxFrames = 32;
constexpr size_t kDetailLimit = 511;

std::atomic<bool> g_inCrash{false}; // set once a crash record was opened; never cleared again
std::atomic<long> g_writerThread{0}; // the thread that writes the crash block; never released
char g_abortMessage[1024] = {};
char g_faultFrames[8192];
char g_faultKind[96];
char g_faultDetail[420];
char g_cleanDetail[kDetailLimit + 1];
char g_terminateDetail[kDetailLimit + 1];
char g_threadText[24];
char g_threadName[platform::kThreadNameSize];

// Lets one thread at a time use the static buffers below and write the record. The same thread
// may come back (the abort that the terminate handler raises); any other thread sleeps here
// until the process ends, which the first thread's signal brings about.
void enterCrashWriter()
{
    const long self = long(::syscall(SYS_gettid));
    for (;;) {
        long expected = 0;
        if (g_writerThread.compare_exchange_strong(expected, self) || expected == self)
            return;
        struct timespec pause{0, 20 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

// Writes until every byte is out; a failed or empty write ends this piece only.
void writeAll(int fd, const char *text)
{
    size_t left = text ? std::strlen(text) : 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// Line breaks become spaces; from the word that holds the first "/" or "\" on, the rest becomes
// "[path removed]", so a detail never carries a path.
const char *cleanDetail(const char *detail)
{
    platform::SignalSafeText out(g_cleanDetail, sizeof g_cleanDetail);
    for (size_t i = 0; detail && detail[i] != '\0' && i < kDetailLimit; ++i) {
        const char c = detail[i];
        if (c == '/' || c == '\\') {
            size_t wordStart = out.length();
            while (wordStart > 0 && g_cleanDetail[wordStart - 1] != ' ' && g_cleanDetail[wordStart - 1] != '\t')
                --wordStart;
            out.resize(wordStart);
            out.append("[path removed]");
            break;
        }
        out.appendChar(c == '\n' || c == '\r' ? ' ' : c);
    }
    return g_cleanDetail;
}

void onTerminate()
{
    enterCrashWriter();
    const char *detail = "unknown";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            std::strncpy(g_terminateDetail, e.what(), sizeof g_terminateDetail - 1);
            g_terminateDetail[sizeof g_terminateDetail - 1] = '\0';
            detail = g_terminateDetail;
        } catch (...) {
            detail = "non-std exception";
        }
    }
    writeCrashText("std::terminate", detail, nullptr);
    std::abort(); // its SIGABRT finds the in-crash flag set: the run keeps a single block
}

void onSignal(const platform::CrashSignalInfo &info)
{
    enterCrashWriter();
    if (info.signo == SIGABRT) {
        if (g_inCrash.load(std::memory_order_acquire))
            return; // a block was written already (the abort that the terminate handler raises)
        platform::SignalSafeText frames(g_faultFrames, sizeof g_faultFrames);
        platform::appendRawFrames(frames, info, kMaxFrames);
        writeCrashText("abort", g_abortMessage[0] != '\0' ? "ggml abort" : "abort()", nullptr, frames.data());
        return;
    }

    // "SIGSEGV (11) fault_addr=0x10": the long crash line that the crash upload reads.
    platform::SignalSafeText kind(g_faultKind, sizeof g_faultKind);
    kind.append(platform::signalName(info.signo)).append(" (").appendDecimal(info.signo).append(") fault_addr=0x");
    kind.appendHex(info.faultAddress);

    // "SEGV_MAPERR at 0x55d0c0de1a2b (write to 0x10)"; the next start names the address.
    platform::SignalSafeText detail(g_faultDetail, sizeof g_faultDetail);
    if (const char *codeName = platform::signalCodeName(info.signo, info.code))
        detail.append(codeName);
    else
        detail.append("si_code=").appendDecimal(info.code);
    detail.append(" at 0x").appendHex(info.programCounter ? info.programCounter : info.faultAddress);
    if ((info.signo == SIGSEGV || info.signo == SIGBUS) && !info.sentByProcess) {
        const char *access = "access to";
        switch (info.access) {
        case platform::FaultAccess::Write: access = "write to"; break;
        case platform::FaultAccess::Execute: access = "execute at"; break;
        case platform::FaultAccess::Read: access = "read of"; break;
        case platform::FaultAccess::Unknown: break;
        }
        detail.append(" (").append(access).append(" 0x").appendHex(info.faultAddress).appendChar(')');
    }

    platform::SignalSafeText frames(g_faultFrames, sizeof g_faultFrames);
    platform::appendRawFrames(frames, info, kMaxFrames);
    writeCrashText(kind.data(), detail.data(), nullptr, frames.data());
}

// An engine can end the process without a signal: sherpa-onnx calls _Exit() on a model it cannot
// use. Without a record the next start would take that end for a kill from outside and run the
// same step again, to end the same way. Only the step's threads are believed (the one in the step
// and those it started for its computation): an end on another thread while an engine works (the
// display server gone, main returning) is no step's doing.
void noteEndInStep(const char *kind, const char *detail)
{
    if (!isLive() || (!isStepStage(ownStageBuffer()) && !isComputeThreadOfBusyStep()))
        return;
    // The record's stage stays in the lock: a stage change of another thread while the process
    // ends must not rewrite it.
    freezeSessionLock();
    enterCrashWriter();
    platform::CrashSignalInfo here;
    here.stackPointer = uintptr_t(__builtin_frame_address(0));
    platform::SignalSafeText frames(g_faultFrames, sizeof g_faultFrames);
    platform::appendRawFrames(frames, here, kMaxFrames);
    writeCrashText(kind, detail, nullptr, frames.data());
    // An exit() goes on ending through the destructors of the statics: a thread that faults there
    // must not wait for a signal that never comes.
    g_writerThread.store(0, std::memory_order_release);
}

} // namespace

void installCrashHandlers()
{
    g_inCrash.store(false, std::memory_order_release);
    std::set_terminate(onTerminate);
    platform::installCrashSignalHandlers(onSignal);
    platform::installProcessEndHooks(noteEndInStep);
}

void prepareThreadForCrashes()
{
    platform::ensureAlternateSignalStack();
}

void writeCrashText(const char *kind, const char *detail, const char *backtrace, const char *rawFrames)
{
    enterCrashWriter();
    const char *recordPath = crashRecordPathBuffer();
    if (recordPath[0] == '\0')
        return; // before install(): nowhere to write
    const int fd = ::open(recordPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // the flag stays clear, so a following abort tries again
    g_inCrash.store(true, std::memory_order_release);

    const char *own = ownStageBuffer();
    const char *published = publishedStageBuffer();
    const char *lockPath = lockPathBuffer();
    if (lockPath[0] != '\0' && own[0] != '\0' && std::strcmp(own, published) != 0) {
        const int lock = ::open(lockPath, O_WRONLY | O_APPEND | O_CLOEXEC); // never created here
        if (lock >= 0) {
            writeAll(lock, "crash_stage=");
            writeAll(lock, own);
            writeAll(lock, "\n");
            ::close(lock);
        }
    }

    writeAll(fd, "crash: ");
    writeAll(fd, kind && kind[0] != '\0' ? kind : "?");
    writeAll(fd, "\ndetail: ");
    writeAll(fd, cleanDetail(detail));
    writeAll(fd, "\nstage: ");
    writeAll(fd, own[0] != '\0' ? own : published);
    // The system's id of this thread, the one the signal arrived on: the next start compares it
    // with the busy threads the lock names, so that a crash elsewhere is not blamed on a step.
    writeAll(fd, "\nthread: ");
    writeAll(fd, platform::SignalSafeText(g_threadText, sizeof g_threadText)
                     .appendDecimal(platform::currentThreadId())
                     .data());
    // And its name: a compute thread that an engine thread started has no stage of its own, but
    // bears that engine thread's name, which the lock gives beside the engine thread's step.
    writeAll(fd, "\nthread_name: ");
    writeAll(fd, platform::currentThreadName(g_threadName));
    writeAll(fd, "\nversion: ");
    writeAll(fd, versionBuffer());
    writeAll(fd, "\n");
    if (gpuNoteBuffer()[0] != '\0') {
        writeAll(fd, "gpu: ");
        writeAll(fd, gpuNoteBuffer());
        writeAll(fd, "\n");
    }
    if (g_abortMessage[0] != '\0') {
        writeAll(fd, "abort: ");
        writeAll(fd, g_abortMessage);
        writeAll(fd, "\n");
    }
    if (backtrace && backtrace[0] != '\0') {
        writeAll(fd, "backtrace:\n");
        writeAll(fd, backtrace); // one frame a line, each ended by a line feed
    }
    if (rawFrames && rawFrames[0] != '\0')
        writeAll(fd, rawFrames); // "frames:" and "modules:", each line ended by a line feed
    writeAll(fd, "\n");
    ::close(fd);
}

void onGgmlAbort(const char *message)
{
    size_t i = 0;
    for (; message && message[i] != '\0' && i < sizeof g_abortMessage - 1; ++i)
        g_abortMessage[i] = message[i] == '\n' ? ' ' : message[i];
    g_abortMessage[i] = '\0';
    std::fprintf(stderr, "%s\n", message ? message : "");
    std::fflush(stderr);
    Logger::instance()->log(Logger::Critical, u"ggml abort: %1"_s.arg(QString::fromUtf8(message)),
                            QStringLiteral(__FILE__));
}

QString writeReport(const QString &kind, const QString &stage, const QStringList &lines)
{
    const QString folder = crashesDir();
    platform::makeOwnFolder(folder);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyy-MM-dd_HH-mm-ss"_s);
    QString path = folder + u"/crash_%1_report.txt"_s.arg(stamp);
    for (int n = 2; QFile::exists(path); ++n)
        path = folder + u"/crash_%1_%2_report.txt"_s.arg(stamp).arg(n);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text, platform::privateFilePermissions()))
        return {};
    QString text = u"crash: %1\nstage: %2\nversion: %3\n"_s.arg(kind, stage, QString::fromLatin1(versionBuffer()));
    for (QString line : lines)
        text += line.replace(u'\n', u' ') + u'\n';
    file.write(text.toUtf8());
    return path;
}

} // namespace CrashReporter
