/*
 * Decides whether a model may be loaded on the GPU and, when a test is due, tries the load in a
 * child process of the same program first. check() is the entry: it consults EnginePolicy, runs
 * the child, turns its exit into an outcome and records that in the policy. One mutex serialises
 * the probes, which share a log file. childArguments() and parseArguments() are the two ends of
 * one command line, so a switch added to one must be added to the other.
 */
#include "GpuProbe.h"

#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "EnginePolicy.h"
#include "Logger.h"
#include "SystemResources.h"
#include "platform/ChildProcesses.h"
#include "platform/GpuDriverInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <cstring>
#include <mutex>

namespace GpuProbe {

namespace {

// True in the child process. check() then agrees at once; without that the child could start a
// probe of its own.
std::atomic<bool> g_probeChild{false};

QMutex &probeMutex()
{
    static QMutex mutex;
    return mutex;
}

// The timeouts are read and written under their own mutex, so setTimeouts() need not wait for a
// running probe.
struct TimeoutState
{
    QMutex mutex;
    Timeouts values;
};

TimeoutState &timeoutState()
{
    static TimeoutState state;
    return state;
}

// Returns a copy: a probe keeps the limits it began with even if they are changed meanwhile.
Timeouts currentTimeouts()
{
    TimeoutState &state = timeoutState();
    QMutexLocker lock(&state.mutex);
    return state.values;
}

// Without an application object the answer is false, and check() treats the caller like a worker
// thread.
bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString probeLogPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs/gpu_probe.log");
}

} // namespace

void markProbeChild()
{
    g_probeChild.store(true);
}

bool isProbeChild()
{
    return g_probeChild.load();
}

void setTimeouts(const Timeouts &timeouts)
{
    TimeoutState &state = timeoutState();
    QMutexLocker lock(&state.mutex);
    state.values = timeouts;
}

// The first call may come from a worker thread, so the object is moved to the application's
// thread. Without an application it stays on the thread that created it.
Notifier *notifier()
{
    static Notifier *instance = [] {
        auto *n = new Notifier; // lives until the process ends
        if (QCoreApplication *app = QCoreApplication::instance())
            n->moveToThread(app->thread());
        return n;
    }();
    return instance;
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed:
        return QStringLiteral("passed");
    case Outcome::LoadFailed:
        return QStringLiteral("load_failed");
    case Outcome::Crashed:
        return QStringLiteral("crashed");
    case Outcome::Timeout:
        return QStringLiteral("timeout");
    case Outcome::NotStarted:
        // Shares the return below the switch, which also covers a value outside the enumeration.
        break;
    }
    return QStringLiteral("not_started");
}

QString exitCodeText(int exitCode)
{
    // The cast keeps negative codes readable: -1073741819 becomes 0xc0000005, and 64 becomes
    // 0x00000040.
    return QStringLiteral("0x%1").arg(quint32(exitCode), 8, 16, QLatin1Char('0'));
}

// After the engine, everything is a name followed by its value, because parseArguments() walks the
// list in steps of two.
QStringList childArguments(const Request &request, const QString &logPath)
{
    QStringList arguments{QStringLiteral("--probe-gpu"),
                          request.engine,
                          QStringLiteral("--backend"),
                          request.backend,
                          QStringLiteral("--device"),
                          QString::number(request.device),
                          QStringLiteral("--model"),
                          request.modelPath,
                          QStringLiteral("--mlock"),
                          request.mlock ? QStringLiteral("1") : QStringLiteral("0"),
                          QStringLiteral("--profile"),
                          QCoreApplication::applicationName(),
                          QStringLiteral("--log"),
                          logPath};
    // Left out when empty; the child then keeps the empty card of a fresh Request.
    if (!request.card.isEmpty())
        arguments << QStringLiteral("--card") << request.card;
    return arguments;
}

// Blocks for up to the sum of the three timeouts. The result starts as NotStarted and is changed
// only once the child is known to have run.
Result runChild(const Request &request, const QString &logPath)
{
    const Timeouts timeouts = currentTimeouts();
    Result result;
    QDir().mkpath(QFileInfo(logPath).absolutePath());
    // An old log would otherwise be quoted in the report on this run if the child wrote none.
    QFile::remove(logPath);

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(childArguments(request, logPath));
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    ChildProcesses::startUnblocked(child);

    QElapsedTimer elapsed;
    elapsed.start();
    child.start(QIODevice::ReadWrite);
    const bool started = child.waitForStarted(timeouts.startMs);
    bool killed = false;
    // waitForFinished() also returns false for a process that has already ended. The state is
    // therefore checked before and after the wait, so that a child that ends quickly is not taken
    // for one that hangs.
    if (started && child.state() != QProcess::NotRunning && !child.waitForFinished(timeouts.finishMs)
        && child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(timeouts.killMs);
        killed = true;
    }
    result.seconds = int(elapsed.elapsed() / 1000);
    if (!started)
        return result; // NotStarted, exit code 0

    result.exitCode = child.exitCode();
    // The order matters: a killed child can also look like a CrashExit, so the time-out is tested
    // first. Codes 64 and 65 are the child's orderly failures; any other non-zero code, 1 for
    // instance, counts as a crash.
    if (killed)
        result.outcome = Outcome::Timeout;
    else if (child.exitStatus() == QProcess::CrashExit)
        result.outcome = Outcome::Crashed;
    else if (result.exitCode == 0)
        result.outcome = Outcome::Passed;
    else if (result.exitCode == 64)
        result.outcome = Outcome::LoadFailed;
    else if (result.exitCode == 65)
        result.outcome = Outcome::NotStarted;
    else
        result.outcome = Outcome::Crashed;
    return result;
}

// Gives the end of the log in a form fit for a report: at most 30 lines of up to 400 characters,
// indented, with the folders replaced. A log that cannot be opened gives an empty list.
QStringList logTail(const QString &logPath, const QString &modelPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    constexpr qint64 kTailBytes = 16384;
    // A file of 20000 bytes is read from byte 3616, so the first line may be a fragment.
    if (file.size() > kTailBytes)
        file.seek(file.size() - kTailBytes);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > 30)
        lines = lines.mid(lines.size() - 30);

    const QString modelFolder = QFileInfo(modelPath).absolutePath();
    const QString home = QDir::homePath();
    // The model folder comes before the home folder. It often lies inside it, and once the home
    // part had become "~" the longer path would no longer match. Both separator styles are listed
    // because a log may contain either.
    const std::pair<QString, QString> replacements[] = {
        {modelFolder, QStringLiteral("<models>")},
        {QDir::toNativeSeparators(modelFolder), QStringLiteral("<models>")},
        {home, QStringLiteral("~")},
        {QDir::toNativeSeparators(home), QStringLiteral("~")},
    };
    for (QString &line : lines) {
        for (const auto &[text, replacement] : replacements) {
            // Replacing an empty text would insert the replacement between all characters.
            if (!text.isEmpty())
                line.replace(text, replacement, Qt::CaseInsensitive);
        }
        // Shortened after the replacements; a path cut in half first would not be recognised and
        // would stay in the report.
        line = QStringLiteral("  ") + line.left(400);
    }
    return lines;
}

QStringList driverInfo()
{
    QStringList lines;
    for (const platform::GpuDriver &driver : platform::gpuDrivers()) {
        if (driver.description.isEmpty())
            continue;
        lines << QStringLiteral("driver: %1, version %2, date %3")
                     .arg(driver.description, driver.version,
                          driver.date.isEmpty() ? QStringLiteral("unknown") : driver.date);
    }
    return lines;
}

// Returns the report's path, which check() takes as "not written" when empty. A time-out is named
// as such in the title, since the exit code then comes from the kill and says nothing about the
// fault.
QString writeFailureReport(const Request &request, const Result &result, const QString &logPath)
{
    const QString code = exitCodeText(result.exitCode);
    const QString kind = result.outcome == Outcome::Timeout ? QStringLiteral("gpu-probe timeout")
                                                            : QStringLiteral("gpu-probe %1").arg(code);
    const QFileInfo model(request.modelPath);
    QStringList lines;
    lines << QStringLiteral("probe: engine=%1 backend=%2 outcome=%3 exit=%4 seconds=%5")
                 .arg(request.engine, request.backend, outcomeName(result.outcome), code)
                 .arg(result.seconds);
    lines << QStringLiteral("gpu: %1").arg(ComputeDevices::label(request.backend));
    lines << QStringLiteral("card: %1").arg(request.card.isEmpty() ? QStringLiteral("(automatic)") : request.card);
    lines << driverInfo();
    lines << QStringLiteral("model: %1 (%2 MB)").arg(model.fileName()).arg(model.size() / 1048576);
    // Half a GiB is added before the shift so that the memory is rounded, not cut: 15.8 GiB shows
    // as 16.
    lines << QStringLiteral("system: %1 (%2), %3, %4 GB RAM, %5 threads")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture())
                 .arg((totalPhysicalMemoryBytes() + 536870912) >> 30)
                 .arg(QThread::idealThreadCount());
    const QStringList tail = logTail(logPath, request.modelPath);
    if (!tail.isEmpty())
        lines << QStringLiteral("log:") << tail;
    return CrashReporter::writeReport(kind, EnginePolicy::probeStage(), lines);
}

// True lets the caller load on the GPU, false sends it to the CPU. A worker thread may be held
// here for the whole probe; the GUI thread gets its answer without waiting for one.
bool check(const Request &request)
{
    if (isProbeChild() || request.backend.isEmpty())
        return true;

    // The lock may be held for a whole probe (~140 s at worst); the GUI thread must not freeze
    // for that, nor run a child itself. It loads on the CPU this once and leaves the probe due.
    const bool gui = onGuiThread();
    std::unique_lock<QMutex> lock(probeMutex(), std::defer_lock);
    if (!gui) {
        // A worker waits for a running probe and reads the policy afterwards, so it picks up that
        // probe's verdict instead of testing the same thing again.
        lock.lock();
    } else if (!lock.try_lock()) {
        MORVID_LOG_WARNING(QStringLiteral("probe: a test of the GPU is running; loading the %1 model on the CPU")
                               .arg(request.engine));
        return false;
    }

    // Read under the lock, because a probe that has just ended may have switched this backend off.
    if (EnginePolicy::isBackendDisabled(request.backend))
        return false;
    if (!EnginePolicy::probePending(request.backend, request.engine))
        return true;
    // Returns without touching the policy, so the test stays pending for the next caller on a
    // worker thread.
    if (gui) {
        MORVID_LOG_WARNING(QStringLiteral("probe: %1 on %2 needs a test in a separate process first; "
                                          "loading on the CPU this time")
                               .arg(request.engine, request.backend));
        return false;
    }

    const QString logPath = probeLogPath();
    MORVID_LOG_WARNING(QStringLiteral("probe: the app stopped in %1 the last time; loading the %2 model on %3 in a "
                                      "separate process first")
                           .arg(EnginePolicy::probeStage(), request.engine, request.backend));
    Result result = runChild(request, logPath);
    const QString code = exitCodeText(result.exitCode);

    bool answer = true;
    if (result.outcome == Outcome::Crashed || result.outcome == Outcome::Timeout) {
        // Written before the policy is changed, as the report takes its stage from
        // EnginePolicy::probeStage().
        result.reportPath = writeFailureReport(request, result, logPath);
        EnginePolicy::disableAfterProbeCrash(request.backend);
        MORVID_LOG_WARNING(
            QStringLiteral("probe: %1 on %2 %3 after %4 s (exit %5); %2 is off for this version, report %6")
                .arg(request.engine, request.backend,
                     result.outcome == Outcome::Timeout ? QStringLiteral("did not finish") : QStringLiteral("died"))
                .arg(result.seconds)
                .arg(code, result.reportPath.isEmpty() ? QStringLiteral("not written")
                                                       : QFileInfo(result.reportPath).fileName()));
        answer = false;
    } else {
        // LoadFailed and NotStarted arrive here as well as Passed. The child neither died nor
        // hung, so the test counts as done and the caller goes on with the GPU.
        EnginePolicy::markProbePassed(request.backend, request.engine);
        MORVID_LOG_INFO(QStringLiteral("probe: %1 on %2: %3 after %4 s (exit %5); the GPU stays on")
                            .arg(request.engine, request.backend, outcomeName(result.outcome))
                            .arg(result.seconds)
                            .arg(code));
    }
    // The probe mutex is still held and is not recursive: a slot that runs directly on this thread
    // must not call check(), or it would wait for itself.
    emit notifier()->finished(request.engine, request.backend, outcomeName(result.outcome), code, result.seconds);
    return answer;
}

// The outputs are written only when the whole line is accepted, so a false return leaves the
// caller's values as they were; each output pointer may be null. The pairs may come in any order,
// and a repeated switch takes its last value.
bool parseArguments(const QStringList &arguments, Request *request, QString *logPath, QString *profile)
{
    const int switchAt = arguments.indexOf(QStringLiteral("--probe-gpu"));
    if (switchAt < 0 || switchAt + 1 >= arguments.size())
        return false;
    Request parsed;
    parsed.engine = arguments.at(switchAt + 1);
    QString parsedLog, parsedProfile;
    // Stops when no value is left for a name, so a lone last switch is ignored, while an unknown
    // name with a value rejects the line.
    for (int i = switchAt + 2; i + 1 < arguments.size(); i += 2) {
        const QString &name = arguments.at(i);
        const QString &value = arguments.at(i + 1);
        if (name == QLatin1String("--backend"))
            parsed.backend = value;
        else if (name == QLatin1String("--card"))
            parsed.card = value;
        else if (name == QLatin1String("--device"))
            parsed.device = value.toInt(); // no number reads as 0
        else if (name == QLatin1String("--model"))
            parsed.modelPath = value;
        else if (name == QLatin1String("--mlock"))
            parsed.mlock = value == QLatin1String("1");
        else if (name == QLatin1String("--profile"))
            parsedProfile = value;
        else if (name == QLatin1String("--log"))
            parsedLog = value;
        else
            return false;
    }
    const bool knownEngine = parsed.engine == QLatin1String("whisper") || parsed.engine == QLatin1String("llama");
    // A missing "--device" passes as the default of Request; a negative number does not.
    if (!knownEngine || parsed.backend.isEmpty() || parsed.modelPath.isEmpty() || parsed.device < 0)
        return false;
    if (request)
        *request = parsed;
    if (logPath)
        *logPath = parsedLog;
    if (profile)
        *profile = parsedProfile;
    return true;
}

} // namespace GpuProbe

// Works on the raw arguments and so needs no application object. It looks for the switch alone:
// "--probe-gpu devices" is recognised here although parseArguments() refuses "devices" as an
// engine.
bool isProbeInvocation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "--probe-gpu") == 0)
            return true;
    }
    return false;
}
