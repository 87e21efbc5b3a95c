// ggml's GPU modules (Vulkan, and with it the Vulkan loader and the drivers) stay out of the process
// while the compute-device setting keeps the engines on the CPU: start-up, a transcription, a
// generation and the device choice's list map none of them. A setting that names the back end
// loads it. This program is its own device-listing child ("--probe-gpu devices").
#include "ComputeDevices.h"
#include "DiagnosticsManager.h"
#include "EnginePolicy.h"
#include "GeneratedModels.h"
#include "GpuDeviceListing.h"
#include "GpuProbe.h"
#include "LlamaContext.h"
#include "WhisperFixtures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A listing child's time on a loaded machine, far beyond the program's own limit for a stuck
// driver (30 s).
constexpr int kListingMs = 300000;

// The files of this process's mappings whose names mention Vulkan ("libggml-vulkan.so",
// "libvulkan.so.1", "libvulkan_lvp.so").
QStringList mappedVulkanFiles()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {u"(cannot read /proc/self/maps)"_s};
    QSet<QString> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.section(u'/', -1).contains(u"vulkan"_s, Qt::CaseInsensitive))
            files.insert(path);
    }
    QStringList list = files.values();
    list.sort();
    return list;
}

QStringList ids(const QVariantList &devices)
{
    QStringList list;
    for (const QVariant &device : devices)
        list.append(device.toMap().value(u"id"_s).toString());
    return list;
}

// The entries of one back end (the back end as a whole or its cards).
QVariantList entriesOf(const QVariantList &devices, const QString &backend)
{
    QVariantList list;
    for (const QVariant &device : devices) {
        if (device.toMap().value(u"backend"_s).toString() == backend)
            list.append(device);
    }
    return list;
}

bool haveVulkanModule()
{
    return QFileInfo::exists(ComputeDevices::loadBackends() + u"/libggml-vulkan.so"_s);
}

} // namespace

class GpuModulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"MorvidGpuModulesTest"_s);
        registerTranscriptionMetaTypes();
        EnginePolicy::reset();
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        QVERIFY2(mappedVulkanFiles().isEmpty(), qPrintable(mappedVulkanFiles().join(u", "_s)));
    }

    void cleanupTestCase()
    {
        EnginePolicy::reset();
    }

    // What the program does with the setting "auto" or "cpu": prepare the libraries, log the
    // devices, answer the hardware profile, apply the setting, transcribe, summarise.
    void cpuSettingsMapNoGpuModule()
    {
        QVERIFY(!ComputeDevices::loadBackends().isEmpty());
        ComputeDevices::logDevices();
        QCOMPARE(hardwareProfile(true).gpuClass, 0);
        for (const QString &setting : {u"auto"_s, u"cpu"_s, QString()}) {
            QCOMPARE(ComputeDevices::resolveBackend(setting), QString());
            QCOMPARE(ComputeDevices::settingCard(setting), QString());
            QCOMPARE(llamaBackendForDevice(setting), QString());
        }
        QCOMPARE(ComputeDevices::label(QString()), u"CPU"_s);

        // The speech engine with the GPU allowed but no back end named: it resolves "auto" itself.
        const QString model = whisperfixtures::tinyModel(m_dir.path());
        QVERIFY(!model.isEmpty());
        const QString audio = m_dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(audio, whisperfixtures::speech(m_dir.path(), 1.0, 8.0)));
        WhisperConfig config;
        config.modelPath = model;
        config.maxThreads = 1;
        config.gpuEnabled = true;
        config.language = u"en"_s;
        WhisperEngine whisper(config);
        QSignalSpy completed(&whisper, &WhisperEngine::transcriptionCompleted);
        QSignalSpy failed(&whisper, &WhisperEngine::transcriptionFailed);
        whisper.transcribe(TranscriptionTask(audio, QString(), TranscriptionTask::JSON));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(WhisperEngine::lastRunDevice().first, u"cpu"_s);

        GeneratedModels models;
        QVERIFY2(models.ready(), qPrintable(models.error()));
        const QString gguf = models.answering(u"answer"_s, u"The budget was agreed."_s);
        QVERIFY2(!gguf.isEmpty(), qPrintable(models.error()));
        LlamaParams params;
        params.modelPath = gguf;
        params.threads = 1;
        params.temperature = 0.0f;
        params.useMlock = false;
        params.backend = llamaBackendForDevice(u"auto"_s);
        LlamaContext llama;
        QString output, error;
        QVERIFY2(llama.generate({{u"user"_s, u"Summarize."_s}}, params, {}, output, error), qPrintable(error));
        QCOMPARE(output, u"The budget was agreed."_s);

        QVERIFY2(mappedVulkanFiles().isEmpty(), qPrintable(mappedVulkanFiles().join(u", "_s)));
    }

    // The settings page and the transcribe dialog read the diagnostics' device list: its GPUs come
    // from a child process, and this one maps no GPU module for them.
    void deviceChoiceListsGpusFromAChild()
    {
        DiagnosticsManager diagnostics({}, u"1.1.8"_s, u"direct"_s);
        diagnostics.setDeviceListProgram(QCoreApplication::applicationFilePath());
        // The listing's own limit is for a stuck driver: the child gets a loaded machine's time.
        diagnostics.findChild<GpuDeviceListing *>()->setTimeoutMs(kListingMs);
        QSignalSpy changed(&diagnostics, &DiagnosticsManager::computeDevicesChanged);
        // At first the CPU choices, while the child lists the rest.
        QCOMPARE(ids(diagnostics.computeDevices()), (QStringList{u"auto"_s, u"cpu"_s}));
        QVERIFY(changed.wait(kListingMs));
        const QVariantList devices = diagnostics.computeDevices();
        QCOMPARE(ids(devices).first(), u"auto"_s);
        QCOMPARE(ids(devices).last(), u"cpu"_s);
        if (haveVulkanModule() && qEnvironmentVariableIsSet("MORVID_TEST_ENV"))
            QVERIFY2(!entriesOf(devices, u"vulkan"_s).isEmpty(), qPrintable(ids(devices).join(u", "_s)));
        QVERIFY2(mappedVulkanFiles().isEmpty(), qPrintable(mappedVulkanFiles().join(u", "_s)));
        QVERIFY(QFileInfo::exists(GpuDeviceListing::logPath()));

        // Listed once per run: later reads start nothing.
        diagnostics.computeDevices();
        QCOMPARE(changed.count(), 1);
        // A crash fallback marks the listed back end, as with the in-process list.
        if (!entriesOf(devices, u"vulkan"_s).isEmpty()) {
            QVERIFY(!entriesOf(devices, u"vulkan"_s).first().toMap().value(u"unavailable"_s).toBool());
            EnginePolicy::disableAfterProbeCrash(u"vulkan"_s);
            emit diagnostics.cpuFallbackChanged();
            QCOMPARE(changed.count(), 2);
            const QVariantList stopped = entriesOf(diagnostics.computeDevices(), u"vulkan"_s);
            QVERIFY(!stopped.isEmpty());
            QVERIFY(stopped.first().toMap().value(u"unavailable"_s).toBool());
            EnginePolicy::reset();
        }
        m_childList = devices;
    }

    // A listing that fails leaves the CPU choices, announced once, and nothing running.
    void failedListingOffersTheCpu_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("exit code") << QByteArray("exit 1") << kListingMs;
        QTest::newRow("no listing line") << QByteArray("echo devices; exit 0") << kListingMs;
        QTest::newRow("broken line") << QByteArray("echo 'gpu-devices: [{\"type\":'; exit 0") << kListingMs;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << kListingMs;
        QTest::newRow("hang") << QByteArray("exec sleep 60") << 300;
    }

    void failedListingOffersTheCpu()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, timeoutMs);
        const QString program = m_dir.filePath(u"listing.sh"_s);
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script + '\n');
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        GpuDeviceListing listing(program);
        listing.setTimeoutMs(timeoutMs);
        QSignalSpy finished(&listing, &GpuDeviceListing::finished);
        listing.start();
        QVERIFY(finished.wait(kListingMs));
        QVERIFY(listing.isFinished());
        QVERIFY(listing.devices().isEmpty());
        QCOMPARE(ids(ComputeDevices::deviceList(listing.devices())), (QStringList{u"auto"_s, u"cpu"_s}));
        listing.start(); // no second child
        QCOMPARE(finished.count(), 1);
    }

    // Naming the back end is what loads it (the test environment shows the software Vulkan device).
    void vulkanSettingLoadsTheModule()
    {
        const QString folder = ComputeDevices::loadBackends();
        if (!haveVulkanModule())
            QSKIP("this build has no Vulkan module");
        ComputeDevices::resolveBackend(u"vulkan"_s);
        const QStringList mapped = mappedVulkanFiles();
        QVERIFY2(mapped.contains(QDir(folder).absoluteFilePath(u"libggml-vulkan.so"_s)), qPrintable(mapped.join(u", "_s)));
        if (qEnvironmentVariableIsSet("MORVID_TEST_ENV"))
            QCOMPARE(ComputeDevices::resolveBackend(u"vulkan"_s), u"vulkan"_s);

        // The child saw what this process now sees; with the modules here the list is read here.
        QCOMPARE(ComputeDevices::deviceList(), m_childList);
        DiagnosticsManager diagnostics({}, u"1.1.8"_s, u"direct"_s);
        diagnostics.setDeviceListProgram(u"/nonexistent/morvid"_s);
        QCOMPARE(diagnostics.computeDevices(), m_childList);
    }

private:
    QTemporaryDir m_dir;
    QVariantList m_childList;
};

int main(int argc, char **argv)
{
    if (isProbeInvocation(argc, argv))
        return GpuProbe::childMain(argc, argv);
    QCoreApplication app(argc, argv);
    GpuModulesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gpumodules.moc"
