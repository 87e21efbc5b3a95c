// Crash capture, tested by dying for real: this program re-runs itself with MORVID_TEST_CRASH
// set, and that child installs the crash reporter, enters a GPU stage and then crashes in the
// named way. The parent reads the crash record and judges the left-over session lock the way the
// next start does.
#include "CrashReporter.h"

#include <ggml.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const char kCrashVariable[] = "MORVID_TEST_CRASH";
const char kVersion[] = "1.1.8";
const char kGpuNote[] = "Vulkan0 (llvmpipe)";

volatile int g_zero = 0;
volatile int g_seven = 7;
volatile bool g_stop = false;

// An address no program maps: the first page stays unmapped.
volatile int *badAddress()
{
    static volatile uintptr_t address = 0x10;
    return reinterpret_cast<volatile int *>(address);
}

int overflow(int depth)
{
    volatile char pad[512];
    pad[depth % 512] = char(depth);
    if (g_stop)
        return pad[0];
    return overflow(depth + 1) + pad[depth % 512];
}

// Runs in the child. Crashes, or exits 0 for the actions that only write.
int crashChild(const QByteArray &action)
{
    CrashReporter::install(QString::fromLatin1(kVersion));
    CrashReporter::setGpuNote(kGpuNote);
    CrashReporter::setStage("whisper-run-vulkan");

    if (action == "segv-write") {
        *badAddress() = 1;
    } else if (action == "segv-read") {
        return *badAddress();
    } else if (action == "fpe") {
        return g_seven / g_zero;
    } else if (action == "abort") {
        std::abort();
    } else if (action == "ggml-abort") {
        ggml_set_abort_callback(CrashReporter::onGgmlAbort);
        GGML_ABORT("assertion failed");
    } else if (action == "uncaught") {
        throw std::runtime_error("boom");
    } else if (action == "uncaught-path") {
        throw std::runtime_error("failed to open /home/x/model.bin now");
    } else if (action == "uncaught-int") {
        throw 42;
    } else if (action == "terminate") {
        std::terminate();
    } else if (action == "stack-overflow") {
        // A worker thread that reported a stage has its own alternate stack.
        QThread *worker = QThread::create([] {
            CrashReporter::setStage("llama-run-vulkan");
            overflow(0);
        });
        worker->start();
        worker->wait();
    } else if (action == "cpu-thread-crash") {
        // The GPU stage of the main thread is published; the crash happens on a CPU thread.
        CrashReporter::setStage("llama-run-vulkan");
        QThread *worker = QThread::create([] {
            CrashReporter::setStage("whisper-run-cpu");
            *badAddress() = 1;
        });
        worker->start();
        worker->wait();
    } else if (action == "two-threads") {
        // Two threads fault at the same moment: one block, written by one of them.
        static std::atomic<int> ready{0};
        auto fault = [] {
            CrashReporter::prepareThreadForCrashes();
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            *badAddress() = 1;
        };
        std::thread first(fault);
        std::thread second(fault);
        first.join();
        second.join();
    } else if (action.startsWith("end-")) {
        // An engine thread in its step ends the process itself, as sherpa-onnx does with
        // _Exit(-1); or ("end-outside-step") the main thread, out of its own step, ends it while
        // the engine thread is in its step. The main thread's GPU stage stays published otherwise.
        static std::atomic<bool> entered{false};
        static std::atomic<bool> go{false};
        QThread *worker = QThread::create([action] {
            CrashReporter::setStage("diarize-cpu");
            entered.store(true);
            while (!go.load() || action == "end-outside-step")
                QThread::msleep(1);
            if (action == "end-_Exit-on-compute-thread") // a thread it started, bearing its name
                std::thread([] { _Exit(255); }).join();
            if (action == "end-quick-exit-in-step")
                std::quick_exit(255);
            if (action == "end-_Exit-in-step")
                _Exit(255);
            std::exit(255);
        });
        worker->setObjectName(u"DiarizationWorker"_s);
        worker->start();
        while (!entered.load())
            QThread::msleep(1);
        if (action == "end-_Exit-on-compute-thread")
            CrashReporter::setStage("idle"); // the step's stage is the one published
        if (action == "end-after-clean-exit")
            CrashReporter::markCleanExit();
        go.store(true);
        if (action == "end-outside-step") {
            CrashReporter::setStage("idle");
            std::exit(255);
        }
        worker->wait();
    } else if (action.startsWith("engine-busy-")) {
        // An engine thread, named as the program names them, is in its step while the run ends
        // on the thread the action names: "window" (the main thread, in no step), "engine",
        // "compute" (a thread the engine thread started for its computation, as ggml's OpenMP
        // team: it bears the engine thread's name) or "pool" (a thread in no step, started by the
        // window's thread), by a fault there, an abort (a failed GGML_ASSERT) or a SIGSEGV aimed at
        // it. The rest of the action is the engine's stage ("idle": the engine is in no step).
        const QList<QByteArray> parts = action.mid(12).split(':');
        const QByteArray where = parts.value(0);
        const QByteArray how = parts.value(1);
        static QByteArray engineStage;
        engineStage = parts.value(2);
        static std::atomic<long> engineThread{0};
        static std::atomic<long> computeThread{0};
        const auto endHere = [how] {
            if (how == "fault")
                *badAddress() = 1;
            else if (how == "abort")
                std::abort();
        };
        CrashReporter::setStage("idle");
        QThread *engine = QThread::create([where, endHere] {
            CrashReporter::setStage(engineStage.constData());
            std::thread compute;
            if (where == "compute") {
                compute = std::thread([endHere] {
                    computeThread.store(long(::syscall(SYS_gettid)));
                    endHere();
                    for (;;)
                        QThread::msleep(5);
                });
            }
            engineThread.store(long(::syscall(SYS_gettid)));
            if (where == "engine")
                endHere();
            for (;;)
                QThread::msleep(5);
        });
        engine->setObjectName(u"TranscriptionWorker"_s);
        engine->start();
        while (engineThread.load() == 0 || (where == "compute" && computeThread.load() == 0))
            QThread::msleep(1);
        if (where == "window")
            endHere();
        if (how == "signal") {
            // Sent from another thread, so that it arrives only where it is aimed.
            const long target = where == "window" ? long(::getpid())
                                : where == "compute" ? computeThread.load()
                                                     : engineThread.load();
            std::thread([target] { ::syscall(SYS_tgkill, ::getpid(), target, SIGSEGV); }).join();
        }
        if (where == "pool")
            std::thread(endHere).join();
        engine->wait();
    } else if (action == "texts") {
        CrashReporter::writeCrashText("first", "line one\nline two\r\nend", nullptr);
        CrashReporter::writeCrashText(nullptr, "see C:\\Users\\x\\model.bin now", "a+0x1\nb+0x2\n");
        CrashReporter::writeCrashText("long", std::string(600, 'x').c_str(), "");
        CrashReporter::setStage("idle"); // out of the step, the end of main is no step's end
        return 0;
    }
    return 3; // not reached for the crashing actions
}

QString crashesDir()
{
    return CrashReporter::crashesDir();
}

QString onlyCrashRecord()
{
    const QStringList records = QDir(crashesDir()).entryList({u"crash_*.txt"_s}, QDir::Files);
    return records.size() == 1 ? crashesDir() + u'/' + records.first() : QString();
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct ChildEnd
{
    QProcess::ExitStatus status;
    int exitCode;
    QByteArray stderrText;
    qint64 pid; // also the id of its main thread
};

ChildEnd runChild(const QByteArray &action)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCrashVariable), QString::fromLatin1(action));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    const qint64 pid = child.waitForStarted(60000) ? child.processId() : 0;
    child.waitForFinished(60000);
    return {child.exitStatus(), child.exitCode(), child.readAllStandardError(), pid};
}

} // namespace

class CrashCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(crashesDir()).removeRecursively();
        QFile::remove(CrashReporter::sessionLockPath());
    }

    void deaths_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("crashLine");
        QTest::addColumn<QString>("detailStart");
        QTest::addColumn<QString>("detailEnd");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("backtrace");
        QTest::addColumn<QString>("abortLine");

        QTest::newRow("segfault writing") << QByteArray("segv-write") << SIGSEGV
                                          << u"crash: SIGSEGV (11) fault_addr=0x10"_s
                                          << u"detail: SEGV_MAPERR at tst_crashcapture+0x"_s << u" (write to 0x10)"_s
                                          << u"whisper-run-vulkan"_s << true << QString();
        QTest::newRow("segfault reading") << QByteArray("segv-read") << SIGSEGV
                                          << u"crash: SIGSEGV (11) fault_addr=0x10"_s
                                          << u"detail: SEGV_MAPERR at tst_crashcapture+0x"_s << u" (read of 0x10)"_s
                                          << u"whisper-run-vulkan"_s << true << QString();
        QTest::newRow("division by zero") << QByteArray("fpe") << SIGFPE << u"crash: SIGFPE (8) fault_addr=0x"_s
                                          << u"detail: FPE_INTDIV at tst_crashcapture+0x"_s << QString()
                                          << u"whisper-run-vulkan"_s << true << QString();
        QTest::newRow("abort") << QByteArray("abort") << SIGABRT << u"crash: abort"_s << u"detail: abort()"_s
                               << QString() << u"whisper-run-vulkan"_s << true << QString();
        QTest::newRow("ggml abort") << QByteArray("ggml-abort") << SIGABRT << u"crash: abort"_s
                                    << u"detail: ggml abort"_s << QString() << u"whisper-run-vulkan"_s << true
                                    << u"assertion failed"_s;
        QTest::newRow("uncaught exception") << QByteArray("uncaught") << SIGABRT << u"crash: std::terminate"_s
                                            << u"detail: boom"_s << QString() << u"whisper-run-vulkan"_s << false
                                            << QString();
        QTest::newRow("path in the message") << QByteArray("uncaught-path") << SIGABRT << u"crash: std::terminate"_s
                                             << u"detail: failed to open [path removed]"_s << QString()
                                             << u"whisper-run-vulkan"_s << false << QString();
        QTest::newRow("non-std exception") << QByteArray("uncaught-int") << SIGABRT << u"crash: std::terminate"_s
                                           << u"detail: non-std exception"_s << QString() << u"whisper-run-vulkan"_s
                                           << false << QString();
        QTest::newRow("terminate") << QByteArray("terminate") << SIGABRT << u"crash: std::terminate"_s
                                   << u"detail: unknown"_s << QString() << u"whisper-run-vulkan"_s << false << QString();
        QTest::newRow("stack overflow on a worker") << QByteArray("stack-overflow") << SIGSEGV << u"crash: SIGSEGV (11)"_s
                                                    << u"detail: SEGV_"_s << QString() << u"llama-run-vulkan"_s << true
                                                    << QString();
        QTest::newRow("crash on a CPU thread") << QByteArray("cpu-thread-crash") << SIGSEGV
                                               << u"crash: SIGSEGV (11) fault_addr=0x10"_s << u"detail: SEGV_MAPERR"_s
                                               << u" (write to 0x10)"_s << u"whisper-run-cpu"_s << true << QString();
    }

    void deaths()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, crashLine);
        QFETCH(QString, detailStart);
        QFETCH(QString, detailEnd);
        QFETCH(QString, stage);
        QFETCH(bool, backtrace);
        QFETCH(QString, abortLine);

        const ChildEnd end = runChild(action);
        QCOMPARE(end.status, QProcess::CrashExit);
        QTEST(end.exitCode, "signal");
        const QString record = onlyCrashRecord();
        QVERIFY(!record.isEmpty());

        // The handler wrote addresses raw, with the code mappings that hold them: naming them
        // needs the dynamic loader, which a dying process must not call.
        const QString raw = readFile(record);
        QVERIFY2(!raw.contains(u"+0x"_s), qPrintable(raw));
        QCOMPARE(raw.contains(u"\nframes:\n0x"_s), backtrace);
        QCOMPARE(raw.contains(u"\nmodules:\n"_s), backtrace);
        // A fault in our own code lists the test program among the mappings; an abort's stack
        // may hold only the C library's code.
        const bool abortAction = action == "abort" || action == "ggml-abort";
        if (backtrace && !abortAction)
            QVERIFY2(raw.contains(u" tst_crashcapture\n"_s), qPrintable(raw));
        const QDateTime written = QFileInfo(record).lastModified();

        // The next start finds the lock, blames the crashing thread's stage and the record, and
        // names the record's addresses (keeping the file's time, which says which run wrote it).
        const CrashReporter::PreviousSession previous =
            CrashReporter::readPreviousSession(CrashReporter::sessionLockPath(), crashesDir());
        QVERIFY(previous.unclean);
        QVERIFY(!previous.stoppedByUser);
        QCOMPARE(previous.stage, stage);
        QCOMPARE(previous.version, u"1.1.8"_s);
        QCOMPARE(previous.reportPath, record);
        QCOMPARE(QFileInfo(record).lastModified(), written);
        const bool ownStageDiffered = action == "cpu-thread-crash";
        QCOMPARE(readFile(CrashReporter::sessionLockPath()).contains(u"crash_stage="_s), ownStageDiffered);

        const QString text = readFile(record);
        const QStringList lines = text.split(u'\n');
        QVERIFY2(lines.value(0).startsWith(crashLine), qPrintable(text));
        QCOMPARE(text.count(u"crash: "_s), 1); // one block, whatever followed
        QVERIFY2(lines.value(1).startsWith(detailStart) && lines.value(1).endsWith(detailEnd), qPrintable(text));
        QCOMPARE(lines.value(2), u"stage: "_s + stage);
        QVERIFY2(QRegularExpression(u"^thread: [1-9]\\d*$"_s).match(lines.value(3)).hasMatch(), qPrintable(text));
        QVERIFY2(QRegularExpression(u"^thread_name: [ -~]+$"_s).match(lines.value(4)).hasMatch(), qPrintable(text));
        QCOMPARE(lines.value(5), u"version: 1.1.8"_s);
        QCOMPARE(lines.value(6), u"gpu: "_s + QLatin1String(kGpuNote));
        QVERIFY(text.endsWith(u"\n\n"_s));
        QVERIFY(!text.contains(u"frames:"_s) && !text.contains(u"modules:"_s));
        if (!abortLine.isEmpty()) {
            QVERIFY2(lines.value(7).startsWith(u"abort: "_s) && lines.value(7).endsWith(abortLine), qPrintable(text));
            QVERIFY(end.stderrText.contains(abortLine.toUtf8())); // printed as well as kept
        }
        const qsizetype frames = lines.indexOf(u"backtrace:"_s);
        QCOMPARE(frames >= 0, backtrace);
        if (backtrace) {
            const QStringList frameLines = lines.mid(frames + 1, lines.size() - frames - 3);
            QVERIFY2(!frameLines.isEmpty() && frameLines.size() <= 32, qPrintable(text));
            static const QRegularExpression frame(u"^(\\S+\\+0x[0-9a-f]+|0x[0-9a-f]+)$"_s);
            for (const QString &line : frameLines)
                QVERIFY2(frame.match(line).hasMatch(), qPrintable(line));
            if (action.startsWith("segv")) // the list starts at the fault, not in the handler
                QVERIFY2(frameLines.first() == lines.value(1).section(u" at "_s, 1).section(u' ', 0, 0), qPrintable(text));
            // The crashing function's caller is found on the stack too.
            if (action.startsWith("segv") || action == "fpe")
                QVERIFY2(frameLines.filter(u"tst_crashcapture+0x"_s).size() >= 2, qPrintable(text));
        }
    }

    // An engine that ends the process with exit(), quick_exit() or _Exit() raises no signal: the
    // thread in the step leaves a record all the same, so that the next start can tell that end
    // from a kill from outside (which leaves none). An end on another thread, or after the
    // orderly shutdown began, is no step's end.
    void endsWithoutSignal_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("crashLine"); // empty: no record
        QTest::addColumn<QString>("detail");

        QTest::newRow("exit() in a step") << QByteArray("end-exit-in-step") << u"crash: exit"_s << u"detail: exit()"_s;
        QTest::newRow("quick_exit() in a step")
            << QByteArray("end-quick-exit-in-step") << u"crash: quick_exit"_s << u"detail: quick_exit()"_s;
        QTest::newRow("_Exit() in a step, as sherpa-onnx")
            << QByteArray("end-_Exit-in-step") << u"crash: _Exit"_s << u"detail: _Exit()"_s;
        QTest::newRow("_Exit() on a compute thread of a step")
            << QByteArray("end-_Exit-on-compute-thread") << u"crash: _Exit"_s << u"detail: _Exit()"_s;
        QTest::newRow("exit() on a thread in no step") << QByteArray("end-outside-step") << QString() << QString();
        QTest::newRow("after the clean exit was marked")
            << QByteArray("end-after-clean-exit") << QString() << QString();
    }

    void endsWithoutSignal()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, crashLine);
        QFETCH(QString, detail);

        const ChildEnd end = runChild(action);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.exitCode, 255); // the engine's own code still ends the process
        const QString record = onlyCrashRecord();
        const CrashReporter::PreviousSession previous =
            CrashReporter::readPreviousSession(CrashReporter::sessionLockPath(), crashesDir());
        if (crashLine.isEmpty()) {
            QVERIFY2(record.isEmpty(), qPrintable(record));
            QCOMPARE(CrashReporter::stepThatEndedRun(previous), QString());
            return;
        }
        QVERIFY(!record.isEmpty());
        const QString text = readFile(record);
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.value(0), crashLine);
        QCOMPARE(lines.value(1), detail);
        QCOMPARE(lines.value(2), u"stage: diarize-cpu"_s);
        QCOMPARE(text.count(u"crash: "_s), 1);
        // Where the engine ended the process: this program's code is on the ending thread's stack.
        QVERIFY2(text.contains(u"\nbacktrace:\n"_s) && text.contains(u"tst_crashcapture+0x"_s), qPrintable(text));
        // The published stage was the main thread's GPU stage: the lock names the step that ended it.
        QCOMPARE(previous.stage, u"diarize-cpu"_s);
        QCOMPARE(previous.reportPath, record);
        QCOMPARE(CrashReporter::stepThatEndedRun(previous), u"diarize-cpu"_s);
    }

    // A crash while an engine thread is in its step: the record names the thread the signal
    // arrived on, by id and name, and the next start blames the step only when that thread is the
    // step's own or one its engine thread started (it bears that thread's name). The stage the
    // engine policy reads stays the published one whatever the thread.
    void threadThatEndedTheRun_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("onWindowThread");
        QTest::addColumn<bool>("bearsEngineName");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("step"); // the step held back at the next start

        QTest::newRow("fault on the window's thread") << QByteArray("engine-busy-window:fault:whisper-run-cpu")
                                                      << SIGSEGV << true << false << u"whisper-run-cpu"_s << QString();
        QTest::newRow("SIGSEGV aimed at the window's thread")
            << QByteArray("engine-busy-window:signal:whisper-run-cpu") << SIGSEGV << true << false
            << u"whisper-run-cpu"_s << QString();
        QTest::newRow("fault on a thread in no step") << QByteArray("engine-busy-pool:fault:whisper-run-cpu")
                                                      << SIGSEGV << false << false << u"whisper-run-cpu"_s << QString();
        QTest::newRow("window's thread while the engine is on a GPU")
            << QByteArray("engine-busy-window:fault:whisper-run-vulkan") << SIGSEGV << true << false
            << u"whisper-run-vulkan"_s << QString();
        QTest::newRow("fault on the engine's thread")
            << QByteArray("engine-busy-engine:fault:whisper-run-cpu") << SIGSEGV << false << true
            << u"whisper-run-cpu"_s << u"whisper-run-cpu"_s;
        QTest::newRow("SIGSEGV aimed at the engine's thread")
            << QByteArray("engine-busy-engine:signal:diarize-cpu") << SIGSEGV << false << true << u"diarize-cpu"_s
            << u"diarize-cpu"_s;
        QTest::newRow("fault on a compute thread of the engine")
            << QByteArray("engine-busy-compute:fault:whisper-run-cpu") << SIGSEGV << false << true
            << u"whisper-run-cpu"_s << u"whisper-run-cpu"_s;
        QTest::newRow("SIGSEGV aimed at a compute thread of the engine")
            << QByteArray("engine-busy-compute:signal:diarize-cpu") << SIGSEGV << false << true << u"diarize-cpu"_s
            << u"diarize-cpu"_s;
        QTest::newRow("abort on a compute thread of the engine, as a failed assertion")
            << QByteArray("engine-busy-compute:abort:llama-run-cpu") << SIGABRT << false << true
            << u"llama-run-cpu"_s << u"llama-run-cpu"_s;
        QTest::newRow("fault on a compute thread of an engine in no step")
            << QByteArray("engine-busy-compute:fault:idle") << SIGSEGV << false << true << u"idle"_s << QString();
    }

    void threadThatEndedTheRun()
    {
        QFETCH(QByteArray, action);
        QFETCH(bool, onWindowThread);
        QFETCH(bool, bearsEngineName);

        const ChildEnd end = runChild(action);
        QCOMPARE(end.status, QProcess::CrashExit);
        QTEST(end.exitCode, "signal");
        const QString record = onlyCrashRecord();
        QVERIFY(!record.isEmpty());
        const CrashReporter::PreviousSession previous =
            CrashReporter::readPreviousSession(CrashReporter::sessionLockPath(), crashesDir());
        QTEST(previous.stage, "stage");
        QTEST(CrashReporter::stepThatEndedRun(previous), "step");

        const QString text = readFile(record);
        QCOMPARE(text.count(u"crash: "_s), 1);
        static const QRegularExpression threadLines(u"\nthread: (\\d+)\nthread_name: ([^\n]*)\n"_s);
        const QRegularExpressionMatch thread = threadLines.match(text);
        QVERIFY2(thread.hasMatch(), qPrintable(text));
        QVERIFY(end.pid > 0);
        QCOMPARE(thread.captured(1).toLongLong() == end.pid, onWindowThread);
        // The system's name, as Qt gave it to the engine thread (cut to 15 characters).
        QCOMPARE(thread.captured(2) == u"TranscriptionWo"_s, bearsEngineName);
        QVERIFY(!thread.captured(2).isEmpty());
    }

    // Two threads that fault at once share the handler's buffers: they take turns, and the
    // first one's block is the record.
    void simultaneousFaults()
    {
        const ChildEnd end = runChild("two-threads");
        QCOMPARE(end.status, QProcess::CrashExit);
        QCOMPARE(end.exitCode, SIGSEGV);
        const QString record = onlyCrashRecord();
        QVERIFY(!record.isEmpty());
        CrashReporter::readPreviousSession(CrashReporter::sessionLockPath(), crashesDir());
        const QString text = readFile(record);
        QCOMPARE(text.count(u"crash: "_s), 1);
        QVERIFY2(text.startsWith(u"crash: SIGSEGV (11) fault_addr=0x10\ndetail: SEGV_MAPERR at tst_crashcapture+0x"_s),
                 qPrintable(text));
        QCOMPARE(text.count(u"backtrace:"_s), 1);
        QVERIFY(text.endsWith(u"\n\n"_s));
    }

    // The reader's naming of raw addresses, on a record of two blocks.
    void rawAddressesAreNamedAtTheNextStart()
    {
        const QString raw = u"crash: SIGSEGV (11) fault_addr=0x10\n"
                            "detail: SEGV_MAPERR at 0x7f0000001234 (write to 0x10)\n"
                            "stage: idle\nversion: 1.1.8\n"
                            "frames:\n0x7f0000001234\n0x5500000020a0\n0x1000\n"
                            "modules:\n7f0000000000-7f0000010000 2000 libwhisper.so.1\n"
                            "550000001000-550000003000 1000 morvid with space\n\n"
                            "crash: std::terminate\ndetail: boom\nstage: idle\nversion: 1.1.8\n\n"_s;
        const QString expected = u"crash: SIGSEGV (11) fault_addr=0x10\n"
                                 "detail: SEGV_MAPERR at libwhisper.so.1+0x3234 (write to 0x10)\n"
                                 "stage: idle\nversion: 1.1.8\n"
                                 "backtrace:\nlibwhisper.so.1+0x3234\nmorvid with space+0x20a0\n0x1000\n\n"
                                 "crash: std::terminate\ndetail: boom\nstage: idle\nversion: 1.1.8\n\n"_s;
        QCOMPARE(CrashReporter::resolveCrashRecord(raw), expected);
        QCOMPARE(CrashReporter::resolveCrashRecord(expected), expected); // a second start changes nothing
    }

    void textsOfTheRecord()
    {
        const ChildEnd end = runChild("texts");
        QCOMPARE(end.status, QProcess::NormalExit);
        const QString text = readFile(onlyCrashRecord());
        const QStringList blocks = text.split(u"\n\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(blocks.size(), 3);
        QVERIFY2(blocks[0].startsWith(u"crash: first\ndetail: line one line two  end\nstage: whisper-run-vulkan\n"_s),
                 qPrintable(blocks[0]));
        QVERIFY(!blocks[0].contains(u"backtrace:"_s));
        QVERIFY2(blocks[1].startsWith(u"crash: ?\ndetail: see [path removed]\n"_s), qPrintable(blocks[1]));
        QVERIFY(blocks[1].endsWith(u"backtrace:\na+0x1\nb+0x2"_s));
        QCOMPARE(blocks[2].section(u'\n', 1, 1), u"detail: "_s + QString(511, u'x'));
    }

    void probeReportsGetDistinctNames()
    {
        const QString first = CrashReporter::writeReport(u"gpu-probe 0x00000003"_s, u"llama-run-vulkan"_s,
                                                         {u"probe: engine=llama"_s, u"two\nlines"_s});
        const QString second = CrashReporter::writeReport(u"gpu-probe timeout"_s, QString(), {});
        QVERIFY(first.endsWith(u"_report.txt"_s));
        QVERIFY(QFile::exists(second));
        QVERIFY(first != second);
        if (first.section(u'/', -1).left(25) == second.section(u'/', -1).left(25)) // the same second
            QVERIFY2(second.endsWith(u"_2_report.txt"_s), qPrintable(second));
        QCOMPARE(readFile(first),
                 u"crash: gpu-probe 0x00000003\nstage: llama-run-vulkan\nversion: \nprobe: engine=llama\ntwo lines\n"_s);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"MorvidCrashCaptureTest"_s);
    const QByteArray action = qgetenv(kCrashVariable);
    if (!action.isEmpty())
        return crashChild(action);
    CrashCaptureTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashcapture.moc"
