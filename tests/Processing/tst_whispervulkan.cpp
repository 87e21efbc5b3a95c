// The speech engine on Mesa's software Vulkan device: a load and a run there, and a run whose
// decoding fails on the device and moves on to the CPU. Slow: the device compiles its shaders.
#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "LogWatcher.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace whisperfixtures;

class WhisperVulkanTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        registerTranscriptionMetaTypes();
        installWhisperLogHandler();
        EnginePolicy::reset(); // other tests of the run may have left a crash verdict behind
        m_model = tinyModel(m_dir.path());
        QVERIFY(!m_model.isEmpty());
    }

    void softwareVulkanDeviceAndFallbackToTheCpu()
    {
        ComputeDevices::loadBackends();
        if (!ComputeDevices::gpuBackends().contains(u"vulkan"_s))
            QSKIP("no Vulkan device in this environment");
        WhisperConfig config;
        config.maxThreads = 1;
        config.modelPath = m_model;
        config.deviceBackend = u"vulkan"_s;
        config.language = u"en"_s;
        // Mesa's software device is slow: a short clip and an encoder window to match it.
        const QString clip = m_dir.filePath(u"clip.wav"_s);
        std::vector<float> samples = whisperfixtures::speech(m_dir.path(), 0.5, 5.0);
        samples.resize(5 * 16000);
        QVERIFY(whisperfixtures::writeWav(clip, samples));
        auto shortWindow = [](whisper_full_params &params) {
            whisperfixtures::fastDecoding(params);
            params.audio_ctx = 300;
        };
        {
            WhisperEngine engine(config);
            engine.setDecodingAdjuster(shortWindow);
            QString error;
            QVERIFY2(engine.loadModel(error), qPrintable(error));
            QCOMPARE(WhisperEngine::lastRunDevice().first, u"vulkan"_s);
            RunRecorder run(engine);
            engine.transcribe(taskFor(clip));
            QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        }
        {
            // The first decoding on the device fails: the run moves to what is left, the CPU.
            WhisperEngine engine(config);
            int calls = 0;
            engine.setDecodingAdjuster([&](whisper_full_params &params) {
                shortWindow(params);
                if (calls++ == 0)
                    params.audio_ctx = 1 << 20; // larger than the model allows: whisper_full fails
            });
            LogWatcher log;
            RunRecorder run(engine);
            engine.transcribe(taskFor(clip));
            QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
            QVERIFY(log.text().contains(u"failed on "_s));
            QVERIFY(log.text().contains(u"whisper: no other vulkan device to run on; this job runs on the CPU"_s));
            QCOMPARE(WhisperEngine::lastRunDevice(), (QPair<QString, QString>(u"cpu"_s, u"run_failed"_s)));
            QVERIFY(!engine.isModelLoaded()); // freed at the end so the next job starts on the GPU again
        }
    }
};

QTEST_GUILESS_MAIN(WhisperVulkanTest)
#include "tst_whispervulkan.moc"
