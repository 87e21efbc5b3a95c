// The GPU probe with real child processes: this test program is its own probe child. Started
// with "--probe-gpu", it runs childMain with test engines that really initialise the GPU back end
// in the GPU crash stage and then do what MORVID_TEST_PROBE_ACTION says: pass, fail to load,
// segfault, abort, throw out of the test, hang, or exit with an odd code.
#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "EnginePolicy.h"
#include "GeneratedModels.h"
#include "GpuProbe.h"
#include "Logger.h"
#include "ProbeChildLimits.h"
#include "SignalMasks.h"
#include "platform/QuitSignals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include "MorvidTestPaths.h"

using namespace Qt::StringLiterals;
using GpuProbe::Outcome;

namespace {

const char kActionVariable[] = "MORVID_TEST_PROBE_ACTION";
const char kReleaseVariable[] = "MORVID_TEST_PROBE_RELEASE"; // the file whose arrival ends "wait"

// Limits of the test's own: a child that passes is never cut short by a loaded machine. Cases of
// children that do not end set shorter ones.
const GpuProbe::Timeouts kTimeouts = fixtures::loadedMachineProbeLimits();
// How long a test waits for an engine thread whose child ends of its own accord: as long as the
// probe can take at most.
const unsigned long kChildEndsMs = kTimeouts.startMs + kTimeouts.finishMs + kTimeouts.killMs;

// Runs inside the child: real GPU work in the GPU stage, then the scripted end.
int scriptedEngineTest(const GpuProbe::Request &request)
{
    CrashReporter::setStage(qPrintable(request.engine + u"-load-"_s + request.backend));
    if (ComputeDevices::backendStarts(request.backend))
        MORVID_LOG_INFO(u"probe test: %1 started"_s.arg(request.backend));

    const QByteArray action = qgetenv(kActionVariable);
    if (action == "fail")
        return 64;
    if (action == "segv") {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    if (action == "abort")
        std::abort();
    if (action == "throw")
        throw std::runtime_error("boom");
    if (action == "hang") {
        for (;;)
            QThread::sleep(1);
    }
    if (action == "wait") {
        const QString release = qEnvironmentVariable(kReleaseVariable);
        for (int i = 0; i < 30000 && !QFile::exists(release); ++i)
            QThread::msleep(20);
    }
    if (action == "exit3")
        std::_Exit(3);
    return 0;
}

GpuProbe::ChildEngines testEngines()
{
    GpuProbe::ChildEngines engines;
    engines.whisperTest = scriptedEngineTest;
    engines.llamaTest = scriptedEngineTest;
    return engines;
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Engines probe from their own threads; the GUI thread never runs a child.
bool checkOnEngineThread(const GpuProbe::Request &request)
{
    bool answer = false;
    QThread *engine = QThread::create([&] { answer = GpuProbe::check(request); });
    engine->start();
    engine->wait();
    delete engine;
    return answer;
}

QString probeLog()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/logs/gpu_probe.log"_s;
}

} // namespace

class GpuProbeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;

    GpuProbe::Request request(const QString &engine = u"whisper"_s) const
    {
        GpuProbe::Request r;
        r.engine = engine;
        r.backend = u"vulkan"_s;
        r.modelPath = m_model;
        return r;
    }

    void dueProbe() { EnginePolicy::onUncleanSession(u"whisper-run-vulkan"_s, EnginePolicy::applicationVersion(), true); }

    // A due probe whose child runs until the file this returns is written.
    QString dueProbeWaitingFor(const QString &releaseName)
    {
        qputenv(kActionVariable, "wait");
        const QString release = m_dir.filePath(releaseName);
        QFile::remove(release);
        qputenv(kReleaseVariable, QFile::encodeName(release));
        dueProbe();
        return release;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"MorvidGpuProbeTest"_s);
        m_model = m_dir.filePath(u"model.bin"_s);
        QFile model(m_model);
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write(QByteArray(3 * 1048576 + 5, 'x'));
        GpuProbe::setTimeouts(kTimeouts);
    }

    void init()
    {
        QSettings().clear();
        qunsetenv(kActionVariable);
        qunsetenv(kReleaseVariable);
        QDir(CrashReporter::crashesDir()).removeRecursively();
    }

    void parseArguments_data()
    {
        QTest::addColumn<QStringList>("tail"); // after "--probe-gpu"
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("mlock");
        QTest::addColumn<QString>("card");
        const QStringList base{u"whisper"_s, u"--backend"_s, u"vulkan"_s, u"--model"_s, u"/m.bin"_s};
        QTest::newRow("minimal") << base << true << 0 << false << QString();
        QTest::newRow("lone --card") << base + QStringList{u"--card"_s} << true << 0 << false << QString();
        QTest::newRow("card and device") << base + QStringList{u"--card"_s, u"GPU A"_s, u"--device"_s, u"2"_s}
                                         << true << 2 << false << u"GPU A"_s;
        QTest::newRow("unknown option") << base + QStringList{u"--colour"_s, u"red"_s} << false << 0 << false << QString();
        QTest::newRow("negative device") << base + QStringList{u"--device"_s, u"-1"_s} << false << 0 << false << QString();
        QTest::newRow("device no number") << base + QStringList{u"--device"_s, u"abc"_s} << true << 0 << false << QString();
        QTest::newRow("mlock 1") << base + QStringList{u"--mlock"_s, u"1"_s} << true << 0 << true << QString();
        QTest::newRow("mlock true") << base + QStringList{u"--mlock"_s, u"true"_s} << true << 0 << false << QString();
        QTest::newRow("last value wins") << base + QStringList{u"--device"_s, u"1"_s, u"--device"_s, u"3"_s}
                                         << true << 3 << false << QString();
        QTest::newRow("no engine") << QStringList() << false << 0 << false << QString();
        QTest::newRow("engine only") << QStringList{u"llama"_s} << false << 0 << false << QString();
        QTest::newRow("other engine") << QStringList{u"diarize"_s, u"--backend"_s, u"vulkan"_s, u"--model"_s, u"/m"_s}
                                      << false << 0 << false << QString();
        QTest::newRow("no model") << QStringList{u"llama"_s, u"--backend"_s, u"vulkan"_s} << false << 0 << false
                                  << QString();
    }

    void parseArguments()
    {
        QFETCH(QStringList, tail);
        QFETCH(bool, valid);
        GpuProbe::Request parsed;
        parsed.engine = u"untouched"_s;
        const QStringList arguments = QStringList{u"morvid"_s, u"--ignored"_s, u"--probe-gpu"_s} + tail;
        QCOMPARE(GpuProbe::parseArguments(arguments, &parsed, nullptr, nullptr), valid);
        if (!valid) {
            QCOMPARE(parsed.engine, u"untouched"_s);
            return;
        }
        QTEST(parsed.device, "device");
        QTEST(parsed.mlock, "mlock");
        QTEST(parsed.card, "card");
        QCOMPARE(parsed.modelPath, u"/m.bin"_s);
    }

    void childArgumentsOrder()
    {
        GpuProbe::Request r = request();
        r.device = 1;
        r.mlock = true;
        const QStringList expected{u"--probe-gpu"_s, u"whisper"_s,  u"--backend"_s, u"vulkan"_s,
                                   u"--device"_s,    u"1"_s,        u"--model"_s,   m_model,
                                   u"--mlock"_s,     u"1"_s,        u"--profile"_s, u"MorvidGpuProbeTest"_s,
                                   u"--log"_s,       u"/tmp/p.log"_s};
        QCOMPARE(GpuProbe::childArguments(r, u"/tmp/p.log"_s), expected);
        r.card = u"GPU A"_s;
        const QStringList withCard = expected + QStringList{u"--card"_s, u"GPU A"_s};
        QCOMPARE(GpuProbe::childArguments(r, u"/tmp/p.log"_s), withCard);
        QCOMPARE(GpuProbe::exitCodeText(64), u"0x00000040"_s);
        QCOMPARE(GpuProbe::exitCodeText(-1073741819), u"0xc0000005"_s);
        char program[] = "morvid", flag[] = "--probe-gpu", other[] = "x";
        char *withFlag[] = {program, other, flag};
        char *flagAsProgram[] = {flag, other};
        QVERIFY(isProbeInvocation(3, withFlag));
        QVERIFY(!isProbeInvocation(2, flagAsProgram));
    }

    void logTail()
    {
        const QString log = m_dir.filePath(u"probe.log"_s);
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString folder = QFileInfo(m_model).absolutePath();
        for (int i = 1; i <= 50; ++i)
            file.write(u"line %1 loading %2/model.bin from %3/x\n"_s.arg(i).arg(folder.toUpper(), QDir::homePath()).toUtf8());
        file.write(QByteArray(600, 'y') + "\n\n");
        file.close();
        const QStringList tail = GpuProbe::logTail(log, m_model);
        QCOMPARE(tail.size(), 30);
        QCOMPARE(tail.first(), u"  line 22 loading <models>/model.bin from ~/x"_s);
        QCOMPARE(tail.last().size(), 402);
        QVERIFY(GpuProbe::logTail(m_dir.filePath(u"missing.log"_s), m_model).isEmpty());

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < 400; ++i)
            file.write(QByteArray(99, 'a' + i % 26) + "\n");
        file.close();
        const QStringList big = GpuProbe::logTail(log, m_model);
        QCOMPARE(big.size(), 30);
        QCOMPARE(big.last(), u"  "_s + QString(99, QLatin1Char('a' + 399 % 26)));
    }

    void noProbeDue()
    {
        std::atomic<int> finished{0};
        auto c = connect(GpuProbe::notifier(), &GpuProbe::Notifier::finished, this, [&] { ++finished; }, Qt::DirectConnection);
        QFile::remove(probeLog());
        GpuProbe::Request cpu = request();
        cpu.backend.clear();
        dueProbe();
        QVERIFY(GpuProbe::check(cpu)); // a CPU load is never probed
        QSettings().clear();
        QVERIFY(GpuProbe::check(request()));
        QVERIFY(!QFile::exists(probeLog()));
        QCOMPARE(finished.load(), 0);
        disconnect(c);
    }

    // Each outcome from a real child run of this program.
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<bool>("modelExists");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("exitCode");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("reportKind");
        QTest::newRow("passed") << QByteArray("pass") << true << u"passed"_s << u"0x00000000"_s << true << QString();
        QTest::newRow("load failed") << QByteArray("fail") << true << u"load_failed"_s << u"0x00000040"_s << true
                                     << QString();
        QTest::newRow("exception in the test") << QByteArray("throw") << true << u"load_failed"_s << u"0x00000040"_s
                                               << true << QString();
        QTest::newRow("missing model") << QByteArray("pass") << false << u"not_started"_s << u"0x00000041"_s << true
                                       << QString();
        QTest::newRow("odd exit code") << QByteArray("exit3") << true << u"crashed"_s << u"0x00000003"_s << false
                                       << u"gpu-probe 0x00000003"_s;
        QTest::newRow("segfault") << QByteArray("segv") << true << u"crashed"_s << QString() << false << QString();
        QTest::newRow("abort") << QByteArray("abort") << true << u"crashed"_s << QString() << false << QString();
    }

    void outcomes()
    {
        QFETCH(QByteArray, action);
        QFETCH(bool, modelExists);
        QFETCH(QString, outcome);
        QFETCH(QString, exitCode);
        QFETCH(bool, answer);
        QFETCH(QString, reportKind);
        qputenv(kActionVariable, action);
        dueProbe();

        QList<QStringList> seen;
        auto c = connect(GpuProbe::notifier(), &GpuProbe::Notifier::finished, this,
                         [&seen](const QString &engine, const QString &backend, const QString &out, const QString &code,
                                 int) { seen.append({engine, backend, out, code}); },
                         Qt::DirectConnection);
        GpuProbe::Request r = request();
        if (!modelExists)
            r.modelPath = m_dir.filePath(u"no-such-model.bin"_s);
        QCOMPARE(checkOnEngineThread(r), answer);
        disconnect(c);

        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0][0], u"whisper"_s);
        QCOMPARE(seen[0][2], outcome);
        if (!exitCode.isEmpty())
            QCOMPARE(seen[0][3], exitCode);
        QCOMPARE(EnginePolicy::isBackendDisabled(u"vulkan"_s), !answer);
        QVERIFY(!EnginePolicy::probePending(u"vulkan"_s, u"whisper"_s));
        if (answer)
            QVERIFY(EnginePolicy::probePending(u"vulkan"_s, u"llama"_s)); // only this engine was tested

        const QStringList reports = QDir(CrashReporter::crashesDir()).entryList({u"*_report.txt"_s}, QDir::Files);
        QCOMPARE(reports.size(), answer ? 0 : 1);
        if (answer) {
            if (modelExists)
                QVERIFY(readFile(probeLog()).contains(u"probe: done, exit "_s));
            else
                QVERIFY(!QFile::exists(probeLog())); // bad arguments: the child logs nothing
            return;
        }
        const QString report = readFile(CrashReporter::crashesDir() + u'/' + reports.first());
        if (!reportKind.isEmpty())
            QVERIFY2(report.startsWith(u"crash: "_s + reportKind + u'\n'), qPrintable(report));
        QVERIFY2(report.contains(u"\nstage: whisper-run-vulkan\n"_s), qPrintable(report));
        QVERIFY(report.contains(u"\nprobe: engine=whisper backend=vulkan outcome=crashed exit="_s));
        QVERIFY(report.contains(u"\ngpu: "_s + ComputeDevices::label(u"vulkan"_s) + u'\n'));
        QVERIFY(report.contains(u"\ncard: (automatic)\n"_s));
        QVERIFY(report.contains(u"\nmodel: model.bin (3 MB)\n"_s));
        QVERIFY(report.contains(u"\nsystem: "_s));
        QVERIFY2(report.contains(u"\nlog:\n  "_s), qPrintable(report));
        QVERIFY(report.contains(u"probe: whisper on vulkan (automatic), device 0, model model.bin"_s));
    }

    void hangingChildIsKilled()
    {
        qputenv(kActionVariable, "hang");
        dueProbe();
        GpuProbe::setTimeouts({kTimeouts.startMs, 1500, kTimeouts.killMs});
        QElapsedTimer timer;
        timer.start();
        const GpuProbe::Result result = GpuProbe::runChild(request(), probeLog());
        QCOMPARE(result.outcome, Outcome::Timeout);
        QVERIFY(timer.elapsed() >= 1500);
        QVERIFY(!checkOnEngineThread(request()));
        GpuProbe::setTimeouts(kTimeouts);
        const QStringList reports = QDir(CrashReporter::crashesDir()).entryList({u"*_report.txt"_s}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY(readFile(CrashReporter::crashesDir() + u'/' + reports.first()).startsWith(u"crash: gpu-probe timeout\n"_s));
    }

    // The program itself branches into the child at the top of main: bad arguments give 65 and
    // no log, a model that does not load gives 64.
    void programAnswersTheProbeSwitch()
    {
        const QString program = QStringLiteral(MORVID_BINARY_DIR) + u"/src/main/morvid"_s;
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        const QString log = m_dir.filePath(u"program-probe.log"_s);
        const QStringList common{u"--probe-gpu"_s, u"whisper"_s, u"--backend"_s, u"vulkan"_s, u"--log"_s, log};
        QCOMPARE(QProcess::execute(program, common + QStringList{u"--model"_s, m_dir.filePath(u"missing.bin"_s)}), 65);
        QVERIFY(!QFile::exists(log));
        QCOMPARE(QProcess::execute(program, QStringList{u"--relaunch"_s} + common + QStringList{u"--model"_s, m_model}), 64);
        QVERIFY(readFile(log).trimmed().endsWith(u"probe: done, exit 64"_s));
    }

    // The program's own child loads a real (generated) language model on the Vulkan device.
    void programRunsALanguageModelOnTheGpu()
    {
        const QString program = QStringLiteral(MORVID_BINARY_DIR) + u"/src/main/morvid"_s;
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        if (!ComputeDevices::backendStarts(u"vulkan"_s))
            QSKIP("no Vulkan device");
        GeneratedModels models;
        QVERIFY2(models.ready(), qPrintable(models.error()));
        const QString model = models.answering(u"probe"_s, u" Hello"_s);
        QVERIFY(!model.isEmpty());
        const QString log = m_dir.filePath(u"program-llama.log"_s);
        QCOMPARE(QProcess::execute(program, {u"--probe-gpu"_s, u"llama"_s, u"--backend"_s, u"vulkan"_s, u"--model"_s,
                                             model, u"--log"_s, log}),
                 0);
        const QString text = readFile(log);
        QVERIFY2(text.contains(u"devices=Vulkan"_s), qPrintable(text));
        QVERIFY(text.trimmed().endsWith(u"probe: done, exit 0"_s));
    }

    // Two engines at once: the second waits for the first child and, when that one died, is
    // refused without a child of its own.
    void secondCallerWaitsAndReadsThePolicyAfresh()
    {
        qputenv(kActionVariable, "segv");
        dueProbe();
        std::atomic<int> children{0};
        auto c = connect(GpuProbe::notifier(), &GpuProbe::Notifier::finished, this, [&] { ++children; },
                         Qt::DirectConnection);
        std::atomic<int> answers[2] = {-1, -1};
        QThread *first = QThread::create([&] { answers[0] = GpuProbe::check(request(u"whisper"_s)); });
        QThread *second = QThread::create([&] { answers[1] = GpuProbe::check(request(u"llama"_s)); });
        first->start();
        second->start();
        QVERIFY(first->wait(kChildEndsMs));
        QVERIFY(second->wait(kChildEndsMs));
        delete first;
        delete second;
        disconnect(c);
        QCOMPARE(answers[0].load(), 0);
        QCOMPARE(answers[1].load(), 0);
        QCOMPARE(children.load(), 1);
    }

    // The GUI thread never waits for a running probe and never runs one itself. The engine's
    // child runs until the test lets it go: a GUI thread that waited for it would answer only
    // after the probe had ended, at the child's time-out (five minutes, far more than the child
    // needs to start and be let go on a loaded machine).
    void guiThreadNeverWaits()
    {
        const QString release = dueProbeWaitingFor(u"release-probe"_s);
        GpuProbe::setTimeouts({kTimeouts.startMs, 300000, kTimeouts.killMs});
        QVERIFY(!GpuProbe::check(request())); // due: left to the engine thread
        QVERIFY(EnginePolicy::probePending(u"vulkan"_s, u"whisper"_s));

        std::atomic<int> finished{0};
        auto c = connect(GpuProbe::notifier(), &GpuProbe::Notifier::finished, this, [&] { ++finished; },
                         Qt::DirectConnection);
        QFile::remove(probeLog()); // an earlier case's
        QThread *engine = QThread::create([&] { GpuProbe::check(request()); });
        engine->start();
        const auto letGo = [&release] { QFile(release).open(QIODevice::WriteOnly); };
        const auto end = qScopeGuard([&] { // also when a check failed
            letGo();
            engine->wait(kChildEndsMs);
            delete engine;
            disconnect(c);
            GpuProbe::setTimeouts(kTimeouts);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(probeLog()), kTimeouts.startMs); // the child is running
        QVERIFY(!GpuProbe::check(request(u"llama"_s)));
        QCOMPARE(finished.load(), 0); // answered while the probe ran
        letGo();
        QVERIFY(engine->wait(kChildEndsMs));
        QCOMPARE(finished.load(), 1);
    }

    // An engine thread blocks the quit signals, as every thread of the program does; its probe
    // child runs with them unblocked, and SIGTERM ends it as a crash would. A child that inherited
    // the block ignored SIGTERM and waited on for its release.
    void sigtermEndsTheChild()
    {
        const QString release = dueProbeWaitingFor(u"release-sigterm"_s);
        GpuProbe::Result result;
        QThread *engine = QThread::create([&] {
            platform::blockQuitSignals();
            result = GpuProbe::runChild(request(), probeLog());
        });
        engine->start();
        const auto end = qScopeGuard([&] { // also when a check failed
            QFile(release).open(QIODevice::WriteOnly);
            engine->wait(120000);
            delete engine;
        });
        const qint64 child = signalmasks::waitForChildRunning("--probe-gpu");
        QVERIFY2(child > 0, "the probe child did not start");
        const QByteArray status = signalmasks::readStatus(u"/proc/%1/status"_s.arg(child));
        QCOMPARE(signalmasks::blockedQuitSignals(status), QStringList());
        QCOMPARE(::kill(pid_t(child), SIGTERM), 0);
        QVERIFY2(engine->wait(60000), "the probe child did not end on SIGTERM");
        QCOMPARE(result.outcome, Outcome::Crashed);
    }
};

int main(int argc, char **argv)
{
    if (isProbeInvocation(argc, argv))
        return GpuProbe::childMain(argc, argv, testEngines());
    QCoreApplication app(argc, argv);
    GpuProbeTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gpuprobe.moc"
