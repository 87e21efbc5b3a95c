#pragma once

// Session lock and crash stages.
//
// While the program runs, "session.lock" in the application-data folder names the version, the
// process id, the time of the last stage change and the crash stage: what the engines are doing
// right now ("whisper-run-vulkan", "llama-load-cpu", "diarize-cpu", "idle", "startup"). A clean
// exit deletes it; when the next start finds it, the previous run died, and its stage tells the
// engine policy which engine to keep off the GPU.
//
// Every busy thread holds one of 8 stage slots; the process publishes one stage, preferring GPU
// stages (text after the last "-" is not "cpu") over CPU ones and, among equals, the most recent.
// The lock also names each busy thread with its stage and its name ("thread=<id> <stage> <name>",
// the id and the name the system gives the thread), so that the next start can tell which step ran
// on the thread that crashed, or started it: a thread carries the name of the thread that created
// it, and the engine threads have names of their own.
//
// Free functions with process-wide state. setStage, currentStage and markCleanExit may be called
// from any thread; install once from the main thread before any engine starts.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace CrashReporter {

struct PreviousSession
{
    bool unclean = false; // a session lock was left behind (also when the run was stopped)
    bool stoppedByUser = false; // the lock records a stop and no crash record is newer than its start
    QString stoppedBy; // the value of the lock's "stopped" key
    QString stage; // the last "crash_stage" of the lock, else its "stage"
    QString version;
    qint64 startedMs = 0; // the lock's "started" value; 0 when absent or not a number
    QString reportPath; // newest crash record or dump at or after startedMs; empty when none
    // The thread that ended the run, as the first block of the crash record at reportPath names
    // it (the thread the fatal signal arrived on, or that ended the process); 0 when unknown.
    quint32 endingThread = 0;
    QString endingThreadName; // that thread's name as the record gives it; empty when unknown
    // The lock's busy threads: the system's thread id -> that thread's stage, and its name.
    QMap<quint32, QString> threadStages;
    QMap<quint32, QString> threadNames;
};

constexpr int kStageSlots = 8;
constexpr int kMaxStageLength = 63;
constexpr int kKeptCrashFiles = 20;

// Judges the previous run's lock, prunes the crashes folder to the newest 20 files, prepares this
// run's crash-record paths and writes a fresh lock with the current stage ("startup"). Never fails
// from the caller's point of view.
PreviousSession install(const QString &version);

// Clears the live flag and deletes the lock, under the stage lock so that a stage change racing
// with it cannot write the lock again afterwards.
void markCleanExit();

// Records the calling thread's stage (cut to 63 characters); null, "" and "idle" clear it. Rewrites
// the lock while the session is live.
void setStage(const char *name);

// The published stage.
QString currentStage();

// A note about the GPU in use for crash records (up to 159 characters, line feeds as spaces).
void setGpuNote(const char *note);

// Whether a crash writes a minidump. Linux writes none (a minidump is a Windows format); the flag
// is kept for the settings that drive it.
void setMinidumpsEnabled(bool enabled);

// Deletes every "*.dmp" in the crashes folder; returns how many were deleted.
int removeMemoryDumps();

QString crashesDir();
QString sessionLockPath();
// Plain files of the crashes folder, newest first, as absolute paths.
QStringList crashFiles();

// An engine step's stage: not null, empty, "idle" or "startup".
bool isStepStage(const char *stage);
// The stage of the engine step that ended the previous run itself: a crash record of that run
// names the thread that ended it (a fatal signal arrived on it, it aborted, or it ended the process
// in its step), and that thread was in the step (its stage slot in the lock) or is one that the
// step's engine thread started for its computation (it has no slot, but bears the name of that
// busy engine thread; a name that busy threads of different steps share counts for none). Empty
// when that run ended cleanly, was stopped, left no record (a kill from outside, a power cut), or
// ended on a thread in no step (the window's, the render thread, a sound or pool thread): whatever
// another thread was doing then did not end it.
QString stepThatEndedRun(const PreviousSession &previous);

// The judging step of install(), on explicit paths; logs its verdict.
PreviousSession readPreviousSession(const QString &lockPath, const QString &crashesFolder);
// Deletes every file of the folder after the newest `keep`; returns how many were deleted.
int pruneCrashFiles(const QString &crashesFolder, int keep = kKeptCrashFiles);
bool isGpuStage(const char *stage);

// Crash capture (CrashCapture.cpp). A fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) or
// std::terminate appends one block to this run's crash record:
//   crash: <kind>            "SIGSEGV (11) fault_addr=0x10", "abort" or "std::terminate"
//   detail: <one line>       "SEGV_MAPERR at module+0x1a2b (write to 0x10)", "ggml abort", "abort()",
//                            the exception's text…; line breaks become spaces, paths "[path removed]"
//   stage: <the crashing thread's own stage, else the published one>
//   thread: <the system's id of the crashing thread, the one the signal arrived on>
//   thread_name: <that thread's name, as the system keeps it>
//   version: <version>
//   gpu: <note>              when one is set
//   abort: <message>         when the tensor library reported one
//   frames:                  up to 32 raw "0x<address>" lines, the fault first (not for std::terminate)
//   modules:                 "<start>-<end> <file offset> <file name>" of the code mappings used
//   <empty line>
// The handler writes addresses raw ("detail: SEGV_MAPERR at 0x55d0…"): naming them needs the
// dynamic loader, which a dying process must not call. The next start's reader
// (readPreviousSession, through resolveCrashRecord) rewrites each such block into its lasting
// form, with "module+0xoffset" in the detail and, in place of the two raw sections:
//   backtrace:               one "module+0xoffset" line per frame (a bare "0x…" when no module)
// When the crashing thread's own stage differs from the published one, "crash_stage=<own>" is
// appended to the session lock so that the next start blames the right engine.
//
// An engine can also end the process without a signal: sherpa-onnx calls _Exit() on a model it
// cannot use. A thread that ends the process with exit(), quick_exit() or _Exit() while it is in
// an engine step (its own stage is set), or while the engine thread that started it is
// (isComputeThreadOfBusyStep), leaves a block "crash: exit" ("quick_exit", "_Exit"),
// "detail: exit()", its stage and frames, and no later stage change rewrites the lock. An end on
// any other thread (the display server going away, the end of main) and every end after
// markCleanExit leave nothing. A kill from outside runs no code of ours and leaves no record.

// Installs the handlers and the process-end hooks; install() calls it. Clears the in-crash flag.
void installCrashHandlers();
// Stops every later stage change from rewriting the session lock, so that what an ending process
// appended to it stays (the process-end hooks call it). Takes the stage lock.
void freezeSessionLock();
// Whether the calling thread, in no step itself, bears the name of another thread that is in an
// engine step: one that thread started for its computation. Takes the stage lock; not for signal
// handlers.
bool isComputeThreadOfBusyStep();
// Gives the calling thread an alternate signal stack so that a stack overflow there is recorded;
// setStage() calls it for every busy thread.
void prepareThreadForCrashes();
// Writes one block; used by the handlers only (no allocation, no lock; one thread at a time).
// backtrace: resolved lines, written under "backtrace:"; rawFrames: the handler's "frames:" and
// "modules:" sections, written as they are. Does nothing before install().
void writeCrashText(const char *kind, const char *detail, const char *backtrace, const char *rawFrames = nullptr);
// Names the raw addresses of every block of a crash record: "at 0x…" in the detail and the
// "frames:" list become "module+0xoffset" (the file offset within the named module) under
// "backtrace:", and the "modules:" section goes. Text without raw sections comes back unchanged.
QString resolveCrashRecord(const QString &text);
// The tensor library's abort hook (ggml_set_abort_callback): keeps the message for the block of
// the abort that follows, prints it to standard error and logs it.
void onGgmlAbort(const char *message);
// A report of a failed GPU probe in the crashes folder, "crash_<time>_report.txt" (or
// "crash_<time>_<n>_report.txt" when taken): "crash: <kind>", "stage: ", "version: ", then the
// lines. Returns its path, or "" when it cannot be written.
QString writeReport(const QString &kind, const QString &stage, const QStringList &lines);

// State for the crash handlers. Fixed static buffers, zero-terminated, filled before any crash:
// reading them takes no lock and allocates nothing.
const char *versionBuffer(); // first 31 Latin-1 bytes of the version
const char *crashRecordPathBuffer(); // this run's crash record; empty before install()
const char *dumpPathBuffer(); // the crash record path followed by ".dmp"
const char *lockPathBuffer();
const char *gpuNoteBuffer();
const char *publishedStageBuffer();
const char *ownStageBuffer(); // the calling thread's own stage; empty when idle
bool minidumpsEnabled();
bool isLive();

} // namespace CrashReporter
