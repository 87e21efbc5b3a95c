// ggml's GPU modules (Vulkan, and with it the Vulkan loader and the drivers) stay out of the process
// while the compute-device setting keeps the engines on the CPU: start-up, a transcription and a
// generation map none of them. A setting that names the back end loads it.
#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "GeneratedModels.h"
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

    // Naming the back end is what loads it (the test environment shows the software Vulkan device).
    void vulkanSettingLoadsTheModule()
    {
        const QString folder = ComputeDevices::loadBackends();
        if (!QFileInfo::exists(folder + u"/libggml-vulkan.so"_s))
            QSKIP("this build has no Vulkan module");
        ComputeDevices::resolveBackend(u"vulkan"_s);
        const QStringList mapped = mappedVulkanFiles();
        QVERIFY2(mapped.contains(QDir(folder).absoluteFilePath(u"libggml-vulkan.so"_s)), qPrintable(mapped.join(u", "_s)));
        if (qEnvironmentVariableIsSet("MORVID_TEST_ENV"))
            QCOMPARE(ComputeDevices::resolveBackend(u"vulkan"_s), u"vulkan"_s);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(GpuModulesTest)
#include "tst_gpumodules.moc"
