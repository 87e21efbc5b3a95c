// The engine policy's state table, walked over the real default settings store.
#include "EnginePolicy.h"

#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Filled in during static initialisation, before main() has created the application object and
// before initTestCase() sets any names, so applicationVersion() is called without either. Deaths
// recorded under this string belong to the running version; the cases that need a foreign version
// pass 0.9.0 instead.
const QString kVersion = EnginePolicy::applicationVersion();

// Reads the raw key through a fresh settings object, so a case can tell what is stored apart from
// what EnginePolicy answers. A missing key reads as an empty string, so absence is checked with
// contains() or engineKeys() instead.
QString value(const QString &key)
{
    return QSettings().value(QStringLiteral("engines/") + key).toString();
}

// Sorted, so that the result can be compared with a literal list in alphabetical order. Comparing
// the whole list also catches a key that should have gone, which reading single keys would miss.
// The names come back without the engines/ prefix.
QStringList engineKeys()
{
    QSettings store;
    store.beginGroup(QStringLiteral("engines"));
    QStringList keys = store.childKeys();
    keys.sort();
    return keys;
}

} // namespace

class EnginePolicyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names have to be set before the first default-constructed QSettings, which picks
        // its store by them. The application name is this test's own, so the clear() in init()
        // does not empty another application's store.
        QCoreApplication::setOrganizationName(QStringLiteral("Lortex Labs"));
        QCoreApplication::setApplicationName(QStringLiteral("MorvidEnginePolicyTest"));
    }

    void init()
    {
        // Qt Test calls init() before each test function and again before each data row, so a
        // crash count or probe request cannot carry over from one case into the next.
        QSettings().clear();
    }

    // The backend comes from the end of the stage name: diarize-cpu has two parts and
    // whisper-run-cpu three, yet both give cpu. Case is folded, so llama-run-Vulkan gives vulkan,
    // and a name without a hyphen, such as idle, gives an empty string.
    void stageNames_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("gpuBackend");
        QTest::newRow("whisper on vulkan") << u"whisper-load-vulkan"_s << u"vulkan"_s << u"vulkan"_s;
        QTest::newRow("freeing on opencl") << u"llama-free-opencl"_s << u"opencl"_s << u"opencl"_s;
        QTest::newRow("upper case") << u"llama-run-Vulkan"_s << u"vulkan"_s << u"vulkan"_s;
        // The two lookups differ for the CPU: it is a backend, but not a GPU backend, so the last
        // column is empty.
        QTest::newRow("cpu") << u"whisper-run-cpu"_s << u"cpu"_s << u""_s;
        QTest::newRow("diarize") << u"diarize-cpu"_s << u"cpu"_s << u""_s;
        QTest::newRow("idle") << u"idle"_s << u""_s << u""_s;
        QTest::newRow("startup") << u"startup"_s << u""_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s << u""_s;
    }

    void stageNames()
    {
        QFETCH(QString, stage);
        QTEST(EnginePolicy::backendOfStage(stage), "backend");
        QTEST(EnginePolicy::gpuBackendOfStage(stage), "gpuBackend");
    }

    void firstThenSecondGpuDeath()
    {
        // The last argument says whether the death left a crash record. With true it is counted at
        // once: the count becomes 1, the engine that died is marked for the CPU on its next job,
        // and a probe of the backend is requested.
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, true);
        QCOMPARE(value(QStringLiteral("cpuForNextJob")), QStringLiteral("whisper"));
        QCOMPARE(QSettings().value(QStringLiteral("engines/gpuCrashCount")).toInt(), 1);
        QCOMPARE(value(QStringLiteral("probeBackend")), QStringLiteral("vulkan"));
        // The probe request names both engines although whisper alone died, so llama is pending
        // too, while the CPU mark covers just whisper.
        QCOMPARE(value(QStringLiteral("probeEngines")), QStringLiteral("whisper,llama"));
        QVERIFY(EnginePolicy::isCpuForNextJob(QStringLiteral("whisper")));
        QVERIFY(!EnginePolicy::isCpuForNextJob(QStringLiteral("llama")));
        QVERIFY(!EnginePolicy::isBackendDisabled(QStringLiteral("vulkan")));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        QVERIFY(EnginePolicy::cpuFallbackReason().isEmpty());

        // A llama job starting on the CPU leaves the whisper mark alone.
        EnginePolicy::consumeCpuForNextJob(QStringLiteral("llama"));
        QVERIFY(EnginePolicy::isCpuForNextJob(QStringLiteral("whisper")));

        // The second death on the same backend and version raises the count from 1 to 2 and
        // switches the backend off. The switch-off replaces the softer measures: the CPU mark, the
        // crash count and the probe request all go.
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, true);
        QCOMPARE(EnginePolicy::disabledBackend(), QStringLiteral("vulkan"));
        QVERIFY(EnginePolicy::isBackendDisabled(QStringLiteral("vulkan")));
        QVERIFY(!EnginePolicy::isBackendDisabled(QStringLiteral("opencl")));
        // gpuDisabled() stands for every GPU backend at once. With vulkan alone switched off it
        // stays false, and opencl can still be used.
        QVERIFY(!EnginePolicy::gpuDisabled());
        QVERIFY(!EnginePolicy::isCpuForNextJob(QStringLiteral("whisper")));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        QCOMPARE(engineKeys(), (QStringList{QStringLiteral("disabledBackend"), QStringLiteral("forceCpuReason"),
                                            QStringLiteral("forceCpuStage"), QStringLiteral("forceCpuVersion")}));
        QCOMPARE(EnginePolicy::cpuFallbackReason(),
                 QStringLiteral("The app stopped unexpectedly during 'whisper-run-vulkan'"));
    }

    void switchOffHoldsOnlyForItsVersion()
    {
        EnginePolicy::onUncleanSession(QStringLiteral("llama-run-vulkan"), QStringLiteral("0.9.0"), true);
        EnginePolicy::onUncleanSession(QStringLiteral("llama-run-vulkan"), QStringLiteral("0.9.0"), true);
        // The switch-off is stored, but it carries version 0.9.0, so the policy's answers ignore
        // it. The raw key and disabledBackend() therefore disagree here on purpose; the case
        // relies on the running version not being 0.9.0.
        QCOMPARE(value(QStringLiteral("disabledBackend")), QStringLiteral("vulkan"));
        QVERIFY(EnginePolicy::disabledBackend().isEmpty());
        QVERIFY(!EnginePolicy::isBackendDisabled(QStringLiteral("vulkan")));
        QVERIFY(EnginePolicy::cpuFallbackReason().isEmpty());
    }

    void successfulJobClearsTheCount()
    {
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, true);
        // A success counts for its own backend: opencl leaves the vulkan count at 1, and the
        // vulkan success after it removes the key altogether.
        EnginePolicy::onGpuJobSucceeded(QStringLiteral("opencl"));
        QCOMPARE(QSettings().value(QStringLiteral("engines/gpuCrashCount")).toInt(), 1);
        EnginePolicy::onGpuJobSucceeded(QStringLiteral("vulkan"));
        QVERIFY(!QSettings().contains(QStringLiteral("engines/gpuCrashCount")));
        // With the count gone, this death starts again at 1 instead of reaching 2, so nothing is
        // switched off and llama just gets the CPU mark.
        EnginePolicy::onUncleanSession(QStringLiteral("llama-load-vulkan"), kVersion, true);
        QCOMPARE(QSettings().value(QStringLiteral("engines/gpuCrashCount")).toInt(), 1);
        QVERIFY(EnginePolicy::disabledBackend().isEmpty());
        QCOMPARE(value(QStringLiteral("cpuForNextJob")), QStringLiteral("llama"));
    }

    void deathsWithoutCrashRecord()
    {
        // Without a crash record the first death is a mere suspicion: the suspect keys and a probe
        // request are written, but no crash count and no CPU mark.
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, false);
        QCOMPARE(engineKeys(), (QStringList{QStringLiteral("probeBackend"), QStringLiteral("probeEngines"),
                                            QStringLiteral("probeStage"), QStringLiteral("probeVersion"),
                                            QStringLiteral("suspectBackend"), QStringLiteral("suspectStage"),
                                            QStringLiteral("suspectVersion")}));
        // A clean end drops the suspicion but keeps the probe request, so the next death without a
        // record is a first suspicion again.
        EnginePolicy::onCleanSession();
        QVERIFY(!QSettings().contains(QStringLiteral("engines/suspectBackend")));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));

        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, false);
        QVERIFY(!EnginePolicy::isCpuForNextJob(QStringLiteral("whisper")));
        // The second such death in a row, with no clean session between, turns the suspicion into
        // a counted death. The suspect keys are used up by it, and the backend stays on because
        // the count is only 1.
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-run-vulkan"), kVersion, false);
        QVERIFY(EnginePolicy::isCpuForNextJob(QStringLiteral("whisper"))); // counted as a first GPU death
        QVERIFY(!QSettings().contains(QStringLiteral("engines/suspectBackend")));
        QVERIFY(EnginePolicy::disabledBackend().isEmpty());
    }

    void cpuAndIdleDeathsWriteNothing_data()
    {
        QTest::addColumn<QString>("stage");
        // Each row is named after its stage, so the row for the empty stage has an empty name.
        for (const char *stage : {"diarize-cpu", "idle", "startup", "whisper-run-cpu", ""})
            QTest::newRow(stage) << QString::fromLatin1(stage);
    }

    void cpuAndIdleDeathsWriteNothing()
    {
        QFETCH(QString, stage);
        // Tried with and without a crash record, because the two take different paths for a GPU
        // stage; for these stages neither may leave a key behind.
        EnginePolicy::onUncleanSession(stage, kVersion, true);
        EnginePolicy::onUncleanSession(stage, kVersion, false);
        QVERIFY(engineKeys().isEmpty());
    }

    void storedSwitchOffWithoutBackendMeansEveryGpu()
    {
        // The version key alone is enough for a switch-off. As no backend is stored with it,
        // disabledBackend() answers gpu, which matches vulkan and opencl alike.
        QSettings().setValue(QStringLiteral("engines/forceCpuVersion"), kVersion);
        QCOMPARE(EnginePolicy::disabledBackend(), QStringLiteral("gpu"));
        QVERIFY(EnginePolicy::gpuDisabled());
        QVERIFY(EnginePolicy::isBackendDisabled(QStringLiteral("vulkan")));
        QVERIFY(EnginePolicy::isBackendDisabled(QStringLiteral("opencl")));
        QSettings().setValue(QStringLiteral("engines/forceCpuReason"), QStringLiteral("stored reason"));
        QCOMPARE(EnginePolicy::cpuFallbackReason(), QStringLiteral("stored reason"));
    }

    void probeRequestShrinksEngineByEngine()
    {
        EnginePolicy::onUncleanSession(QStringLiteral("llama-run-vulkan"), kVersion, true);
        // A request answers for its own backend only, and an empty backend name matches no
        // request.
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("opencl"), QStringLiteral("llama")));
        QVERIFY(!EnginePolicy::probePending(QString(), QStringLiteral("llama")));
        EnginePolicy::markProbePassed(QStringLiteral("vulkan"), QStringLiteral("llama"));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        // The stage outlives the first passed engine, since whisper is still to be probed. Passing
        // the last engine removes the backend and engine keys, and the stage then reads as empty.
        QCOMPARE(EnginePolicy::probeStage(), QStringLiteral("llama-run-vulkan"));
        EnginePolicy::markProbePassed(QStringLiteral("vulkan"), QStringLiteral("whisper"));
        QVERIFY(!engineKeys().contains(QStringLiteral("probeBackend")));
        QVERIFY(!engineKeys().contains(QStringLiteral("probeEngines")));
        QVERIFY(EnginePolicy::probeStage().isEmpty());
    }

    void probeRequestOfAnotherVersionIsIgnored()
    {
        EnginePolicy::onUncleanSession(QStringLiteral("llama-run-vulkan"), QStringLiteral("0.9.0"), true);
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
    }

    void dyingProbeChildSwitchesOff()
    {
        EnginePolicy::onUncleanSession(QStringLiteral("whisper-load-vulkan"), kVersion, true);
        // A probe that dies switches the backend off straight away, after a single counted death.
        // The stage kept for the reason is that of the original death, whisper-load-vulkan, and
        // the four switch-off keys are all that remain.
        EnginePolicy::disableAfterProbeCrash(QStringLiteral("vulkan"));
        QVERIFY(EnginePolicy::isBackendDisabled(QStringLiteral("vulkan")));
        QCOMPARE(value(QStringLiteral("forceCpuStage")), QStringLiteral("whisper-load-vulkan"));
        QCOMPARE(engineKeys().size(), 4);
        // An empty backend name changes nothing.
        EnginePolicy::disableAfterProbeCrash(QString());
        QCOMPARE(engineKeys().size(), 4);
    }

    void resetRemovesAllFifteenKeys()
    {
        const char *const all[] = {"disabledBackend", "forceCpuVersion", "forceCpuReason", "forceCpuStage",
                                   "cpuForNextJob",   "gpuCrashBackend", "gpuCrashVersion", "gpuCrashCount",
                                   "probeBackend",    "probeEngines",    "probeVersion",    "probeStage",
                                   "suspectBackend",  "suspectVersion",  "suspectStage"};
        QSettings store;
        for (const char *key : all)
            store.setValue(u"engines/"_s + QLatin1String(key), u"x"_s);
        // Proves that the list above holds fifteen different names before reset() is tried. The
        // keys set through store are visible to the separate settings object in engineKeys(),
        // because QSettings objects on the same store in one process share their data.
        QCOMPARE(engineKeys().size(), 15);
        EnginePolicy::reset();
        QVERIFY(engineKeys().isEmpty());
        QVERIFY(EnginePolicy::cpuFallbackReason().isEmpty());
    }
};

QTEST_GUILESS_MAIN(EnginePolicyTest)
#include "tst_enginepolicy.moc"
