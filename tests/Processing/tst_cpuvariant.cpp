// The choice of ggml's CPU module: a table of processors and what their operating systems enable
// (no AMX machine here, so XCR0 and the kernel's answer are given to the chooser), then the real
// modules: the one chosen for this machine, and older ones forced in a child process, each
// running a quantised language model and a quantised speech model.
#include "ComputeDevices.h"
#include "CpuVariant.h"
#include "EnginePolicy.h"
#include "GeneratedModels.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <ggml-backend.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using CpuVariant::Features;
using namespace Qt::StringLiterals;

// Table columns and QFETCH carry a Features through Qt's meta-type system, which needs to know the
// type. The macro specialises a Qt template, so it stands at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(CpuVariant::Features)

namespace {

// Stands for a package that ships everything in the table tests, and is also the list of names
// accepted for the module really loaded. A module added to the build must be added here too, or
// runsModelsOnTheLoadedModule() fails on a machine that picks it.
const QStringList kAllModules{u"x64"_s,        u"sse42"_s,       u"sandybridge"_s, u"ivybridge"_s, u"piledriver"_s,
                              u"haswell"_s,    u"skylakex"_s,    u"cannonlake"_s,  u"cascadelake"_s, u"icelake"_s,
                              u"cooperlake"_s, u"zen4"_s,        u"alderlake"_s,   u"sapphirerapids"_s};

// In bits: 0 to 2 make 0x7 and 5 to 7 make 0xe0, together 0xe7. The tile states are bits 17 and
// 18, 0x60000, which gives 0x600e7 on the next line.
constexpr quint64 kXcr0Avx512 = 0xe7; // x87, SSE, AVX and the three AVX-512 states
constexpr quint64 kXcr0Tiles = 0x600e7; // and the AMX tile configuration and data

// Relies on a default Features having nothing set, so that only the x64 module fits.
Features core2()
{
    return Features{};
}

// The builders stack: haswell() starts from this one, alderLake() and skylakeX() from haswell(),
// zen4() from skylakeX() and sapphireRapids() from zen4(). A flag changed here therefore reaches
// all of them.
Features sandyBridge()
{
    Features f;
    f.sse42 = f.avx = f.osxsave = true;
    // Bits 0 to 2: x87, SSE and AVX state. The AVX flag counts only together with osxsave and this
    // mask, which the "XSAVE off" row takes away again.
    f.xcr0 = 0x7;
    return f;
}

Features haswell()
{
    Features f = sandyBridge();
    f.f16c = f.fma = f.avx2 = f.bmi2 = true;
    return f;
}

// Differs from haswell() in one flag, so its row shows that AVX-VNNI alone moves the choice to
// alderlake.
Features alderLake()
{
    Features f = haswell();
    f.avxVnni = true;
    return f;
}

Features skylakeX()
{
    Features f = haswell();
    f.avx512f = f.avx512cd = f.avx512vl = f.avx512dq = f.avx512bw = true;
    // Replaces the inherited 0x7, which has no AVX-512 state. With the old mask the five flags
    // above would be advertised but unusable, the very case the noZmm row builds.
    f.xcr0 = kXcr0Avx512;
    return f;
}

Features zen4()
{
    Features f = skylakeX();
    f.avx512vbmi = f.avx512vnni = f.avx512bf16 = f.avxVnni = true;
    return f;
}

// A Sapphire Rapids processor; `xcr0` and `permitted` are what its operating system enabled.
Features sapphireRapids(quint64 xcr0, bool permitted)
{
    Features f = zen4();
    f.amxTile = f.amxInt8 = true;
    // Overrides the mask inherited through zen4(), so a row can advertise AMX with or without the
    // tile bits. The permission is separate, because the kernel can refuse tile data even when
    // XCR0 has them.
    f.xcr0 = xcr0;
    f.amxPermitted = permitted;
    return f;
}

// The /proc/cpuinfo flag of each of ggml's CPU feature names (the kernel lists only what it enabled).
const QHash<QString, QStringList> &cpuinfoFlags()
{
    // Serves two callers: loadedFeatures() drops any feature whose name is not a key here, and
    // runsModelsOnTheLoadedModule() demands every flag of the list. One feature may need several
    // flags: AVX512 stands for five, AMX_INT8 for two.
    static const QHash<QString, QStringList> map{
        {u"SSE3"_s, {u"pni"_s}},         {u"SSSE3"_s, {u"ssse3"_s}},
        {u"AVX"_s, {u"avx"_s}},          {u"AVX_VNNI"_s, {u"avx_vnni"_s}},
        {u"AVX2"_s, {u"avx2"_s}},        {u"F16C"_s, {u"f16c"_s}},
        {u"FMA"_s, {u"fma"_s}},          {u"BMI2"_s, {u"bmi2"_s}},
        {u"AVX512"_s, {u"avx512f"_s, u"avx512cd"_s, u"avx512vl"_s, u"avx512dq"_s, u"avx512bw"_s}},
        {u"AVX512_VBMI"_s, {u"avx512vbmi"_s}}, {u"AVX512_VNNI"_s, {u"avx512_vnni"_s}},
        {u"AVX512_BF16"_s, {u"avx512_bf16"_s}}, {u"AMX_INT8"_s, {u"amx_tile"_s, u"amx_int8"_s}},
    };
    return map;
}

// Gives an empty set when the file can't be opened or has no such line; the caller checks for
// that. The first processor's line is taken for the whole machine.
QSet<QString> kernelFlags()
{
    QFile file(u"/proc/cpuinfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("flags")) {
            // Takes what follows the colon: "flags : fpu vme" becomes {fpu, vme}. SkipEmptyParts
            // drops the empty piece that the blank after the colon would leave.
            const QStringList flags = QString::fromLatin1(line.mid(line.indexOf(':') + 1)).split(u' ', Qt::SkipEmptyParts);
            return QSet<QString>(flags.begin(), flags.end());
        }
    }
    return {};
}

// The instruction-set features the loaded CPU module was compiled with, as ggml reports them.
QStringList loadedFeatures()
{
    // Needs the back ends loaded beforehand; without a CPU device the list is simply empty.
    ggml_backend_dev_t cpu = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU);
    if (!cpu)
        return {};
    ggml_backend_reg_t reg = ggml_backend_dev_backend_reg(cpu);
    // The function is looked up by name in the module's registry entry, so the answer comes from
    // the module actually loaded. The lookup can give null, which the loop below treats as no
    // features.
    auto features = reinterpret_cast<ggml_backend_get_features_t>(
        ggml_backend_reg_get_proc_address(reg, "ggml_backend_get_features"));
    QStringList list;
    // ggml ends the array with an entry whose name is null. Values are strings, so a feature
    // counts only if its value is exactly "1".
    for (ggml_backend_feature *f = features ? features(reg) : nullptr; f && f->name; ++f) {
        if (cpuinfoFlags().contains(QString::fromUtf8(f->name)) && qstrcmp(f->value, "1") == 0)
            list << QString::fromUtf8(f->name);
    }
    return list;
}

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data fills the table of its
// namesake. The first two tables give CpuVariant::choose() invented processors;
// runsModelsOnTheLoadedModule() uses the real one, and olderProcessors() starts this program again
// to run that single slot with another module.
class CpuVariantTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Organisation and application name decide where QSettings keeps its values, so they are
        // set before anything stored is touched. This slot also runs in the child processes of
        // olderProcessors().
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"MorvidCpuVariantTest"_s);
        installLlamaLogHandlers();
        installWhisperLogHandler();
        EnginePolicy::reset(); // no crash verdict of another test keeps an engine off
    }

    void choosesWhatProcessorAndSystemEnable_data()
    {
        QTest::addColumn<Features>("features");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("because");

        QTest::newRow("Core 2: baseline") << core2() << kAllModules << u"x64"_s << u"x86-64 baseline"_s;
        // The semicolon is part of the check: it closes the feature list, so "SSE4.2 AVX AVX2;"
        // would not match. The Zen 4 and AMX rows use it the same way.
        QTest::newRow("Sandy Bridge: no AVX2") << sandyBridge() << kAllModules << u"sandybridge"_s << u"SSE4.2 AVX;"_s;
        QTest::newRow("Haswell") << haswell() << kAllModules << u"haswell"_s << u"AVX2"_s;
        QTest::newRow("Alder Lake: AVX-VNNI") << alderLake() << kAllModules << u"alderlake"_s << u"AVX-VNNI"_s;
        QTest::newRow("Zen 4") << zen4() << kAllModules << u"zen4"_s << u"AVX-512 VBMI VNNI BF16;"_s;
        QTest::newRow("Sapphire Rapids, AMX enabled")
            << sapphireRapids(kXcr0Tiles, true) << kAllModules << u"sapphirerapids"_s << u"BF16 AMX;"_s;
        // The two refusals end in the same module but must give different reasons: here 0xe7 lacks
        // the tile bits, while in the next row 0x600e7 has them and only the kernel's permission
        // is missing.
        QTest::newRow("AMX advertised, tile state off in XCR0 (a virtual machine)")
            << sapphireRapids(kXcr0Avx512, false) << kAllModules << u"zen4"_s
            << u"AMX tile state not enabled by the operating system"_s;
        QTest::newRow("AMX advertised, tile state on, permission refused")
            << sapphireRapids(kXcr0Tiles, false) << kAllModules << u"zen4"_s << u"AMX tile data refused by the kernel"_s;
        // The processor flags stay and only the state goes: 0x7 lacks 0xe0, so every AVX-512
        // module drops out and haswell is the best left.
        Features noZmm = skylakeX();
        noZmm.xcr0 = 0x7;
        QTest::newRow("AVX-512 advertised, its state off in XCR0")
            << noZmm << kAllModules << u"haswell"_s << u"AVX-512 not enabled by the operating system"_s;
        // Without XSAVE the wide registers are not preserved, so AVX and all that builds on it is
        // out although the flags are set. sse42 needs none of that state.
        Features noXsave = haswell();
        noXsave.osxsave = false;
        noXsave.xcr0 = 0;
        QTest::newRow("AVX advertised, XSAVE off") << noXsave << kAllModules << u"sse42"_s
                                                   << u"AVX not enabled by the operating system"_s;
        QTest::newRow("best of the modules shipped")
            << zen4() << QStringList{u"x64"_s, u"sse42"_s, u"sandybridge"_s} << u"sandybridge"_s << u"best of 3 modules"_s;
        // When nothing fits, the name is empty; the chooser does not fall back on a module the
        // processor can't run.
        QTest::newRow("no module fits") << core2() << QStringList{u"haswell"_s, u"zen4"_s} << QString()
                                        << u"no module fits this processor"_s;
        QTest::newRow("unknown modules only") << zen4() << QStringList{u"armv8.2_1"_s} << QString()
                                              << u"no module fits"_s;
        QTest::newRow("no modules") << zen4() << QStringList() << QString() << u"no module fits"_s;
    }
    void choosesWhatProcessorAndSystemEnable()
    {
        QFETCH(Features, features);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QFETCH(QString, because);
        const CpuVariant::Choice choice = CpuVariant::choose(features, available);
        QCOMPARE(choice.name, chosen);
        // The reason is matched as a substring, so the rest of its wording may change without
        // breaking the table.
        QVERIFY2(choice.reason.contains(because), qPrintable(choice.reason));
    }

    // A forced module is taken only if it is in the list and the processor supports it. Otherwise
    // the choice is the automatic one and the reason tells why the wish was ignored.
    void forcedModule_data()
    {
        QTest::addColumn<Features>("features");
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("because");
        QTest::newRow("older module on a newer processor")
            << zen4() << u"sandybridge"_s << u"sandybridge"_s << u"forced by MORVID_CPU_VARIANT"_s;
        QTest::newRow("newer module than the processor")
            << haswell() << u"zen4"_s << u"haswell"_s << u"MORVID_CPU_VARIANT=zen4 ignored: not supported here"_s;
        // Forcing does not get round the operating system's answer: the tile bits are off, so zen4
        // is used as in the automatic case.
        QTest::newRow("AMX without the tile state, even when asked")
            << sapphireRapids(kXcr0Avx512, false) << u"sapphirerapids"_s << u"zen4"_s << u"not supported here"_s;
        QTest::newRow("no such module") << haswell() << u"pentium"_s << u"haswell"_s << u"no such module"_s;
    }
    void forcedModule()
    {
        QFETCH(Features, features);
        QFETCH(QString, forced);
        QFETCH(QString, chosen);
        QFETCH(QString, because);
        const CpuVariant::Choice choice = CpuVariant::choose(features, kAllModules, forced);
        QCOMPARE(choice.name, chosen);
        QVERIFY2(choice.reason.contains(because), qPrintable(choice.reason));
    }

    // The tag is what stands between "libggml-cpu-" and a final ".so". An empty tag, no tag,
    // another back end or a version suffix all give an empty string.
    void moduleFileNames()
    {
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-cpu-haswell.so"_s), u"haswell"_s);
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-cpu-sapphirerapids.so"_s), u"sapphirerapids"_s);
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-cpu-.so"_s), QString());
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-cpu.so"_s), QString());
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-vulkan.so"_s), QString());
        QCOMPARE(CpuVariant::tagOfFile(u"libggml-cpu-haswell.so.0"_s), QString());
    }

    // The module in use runs only instructions the kernel reports enabled, and runs the models.
    // With MORVID_CPU_VARIANT set (see olderProcessors) it is that module.
    void runsModelsOnTheLoadedModule()
    {
        QTemporaryDir dir;
        // Must come before loadBackends(): the line about the chosen variant has to land in this
        // file, where it is counted at the end.
        Logger::setFileOverride(dir.filePath(u"test.log"_s));
        const QString forced = qEnvironmentVariable("MORVID_CPU_VARIANT");
        ComputeDevices::loadBackends();
        llamaBackendInit();
        const QString name = CpuVariant::inUse();
        qInfo("CPU variant in use: %s", qPrintable(CpuVariant::description()));
        QVERIFY(kAllModules.contains(name));
        if (!forced.isEmpty())
            QCOMPARE(name, forced);
        QVERIFY(CpuVariant::description().startsWith(name + u" ("_s));

        const QStringList features = loadedFeatures();
        const QSet<QString> flags = kernelFlags();
        // Separates an unreadable /proc/cpuinfo from a real mismatch; with an empty set the loop
        // below would blame the module.
        QVERIFY(!flags.isEmpty());
        for (const QString &feature : features) {
            for (const QString &flag : cpuinfoFlags().value(feature))
                QVERIFY2(flags.contains(flag), qPrintable(name + u" uses "_s + feature));
        }
        // Shows that forcing changed the code that was loaded and not just the reported name.
        if (forced == u"sandybridge"_s || forced == u"x64"_s)
            QVERIFY2(!features.contains(u"AVX2"_s), qPrintable(features.join(u' ')));
        // Also keeps the flag loop honest: an empty feature list would pass it without checking
        // anything, but fails here for every module above sse42.
        if (name != u"x64"_s && name != u"sse42"_s)
            QVERIFY2(features.contains(u"AVX"_s), qPrintable(features.join(u' ')));

        // A quantised language model answers its script.
        GeneratedModels models;
        QVERIFY2(models.ready(), qPrintable(models.error()));
        ggufgen::ModelShape shape;
        shape.matrixType = "q4_0";
        const QString answer = u"**Summary:** The team agreed on the budget."_s;
        const QString model = models.answering(u"q4_0"_s, answer, false, shape);
        QVERIFY2(!model.isEmpty(), qPrintable(models.error()));
        LlamaParams params;
        params.modelPath = model;
        params.threads = 1;
        // Zero temperature picks the likeliest token each time, so the output can be compared
        // exactly with the script.
        params.temperature = 0.0f;
        params.useMlock = false;
        LlamaContext llama;
        QString output, error;
        QVERIFY2(llama.generate({{u"user"_s, u"Summarize this."_s}}, params, {}, output, error), qPrintable(error));
        QCOMPARE(output, answer);

        // A quantised speech model transcribes.
        WhisperModelShape whisperShape = WhisperModelShape::tiny();
        whisperShape.quantisation = u"q8_0"_s;
        const QString whisperModel = dir.filePath(u"ggml-q8_0.bin"_s);
        QVERIFY(WhisperModelGenerator::write(whisperModel, whisperShape));
        const QString speech = dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(speech, whisperfixtures::speech(dir.path(), 0.5, 4.0)));
        WhisperConfig config;
        config.maxThreads = 1;
        config.modelPath = whisperModel;
        config.gpuEnabled = false;
        config.language = u"en"_s;
        // Set on the class, so it has to precede the engine built on the next line.
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        WhisperEngine engine(config);
        whisperfixtures::RunRecorder run(engine);
        engine.transcribe(whisperfixtures::taskFor(speech));
        // The result is read straight after transcribe(), with no event loop in between. Exactly
        // one ending, and that one "completed", rules out both a failure and a second report; the
        // words themselves are not compared.
        QCOMPARE(run.endings(), 1);
        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QVERIFY(!run.result.segments.isEmpty());

        llama.unload();
        llamaBackendFree();
        // The choice is logged once, however often the back ends are asked for.
        ComputeDevices::loadBackends();
        QFile log(dir.filePath(u"test.log"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QCOMPARE(text.count(u"CPU variant: "_s + name + u" ("_s), 1);
        Logger::setFileOverride(QString());
    }

    // The same prefix on processors without AVX2 and without anything past x86-64: the module
    // forced in a child process of this test.
    void olderProcessors_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("without AVX2") << u"sandybridge"_s;
        QTest::newRow("x86-64 baseline") << u"x64"_s;
    }
    void olderProcessors()
    {
        QFETCH(QString, module);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set only in the child's environment. It has to be there before the process starts,
        // because the module is picked when the back ends load.
        env.insert(u"MORVID_CPU_VARIANT"_s, module);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The slot name as argument limits the child to that one test. Without it the child would
        // reach olderProcessors() itself and start children of its own.
        child.start(QCoreApplication::applicationFilePath(), {u"runsModelsOnTheLoadedModule"_s});
        // In milliseconds, so five minutes for loading and running both models.
        QVERIFY(child.waitForFinished(300000));
        const QString out = QString::fromUtf8(child.readAll());
        // An instruction the processor lacks would kill the child, which shows as a crash exit;
        // failed checks show as a non-zero code. The child's whole output becomes the message.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains(u"CPU variant in use: "_s + module + u" ("_s), qPrintable(out));
        QVERIFY2(out.contains(u"forced by MORVID_CPU_VARIANT"_s), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(CpuVariantTest)
#include "tst_cpuvariant.moc"
