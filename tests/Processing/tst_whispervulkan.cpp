// The speech engine on Mesa's software Vulkan device: a load and a run there, and runs whose
// decoding fails on the device, at once or after the first window, and move on to the CPU.
// Slow: the device compiles its shaders.
#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "LogWatcher.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace whisperfixtures;

class WhisperVulkanTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;

    static bool hasVulkan()
    {
        ComputeDevices::loadBackends();
        return ComputeDevices::gpuBackends().contains(u"vulkan"_s);
    }

    WhisperConfig vulkanConfig() const
    {
        WhisperConfig config;
        config.maxThreads = 1;
        config.modelPath = m_model;
        config.deviceBackend = u"vulkan"_s;
        config.language = u"en"_s;
        return config;
    }

    // Generated speech cut to exactly `seconds`; empty on failure.
    QString speechClip(const QString &name, int seconds) const
    {
        const QString path = m_dir.filePath(name);
        std::vector<float> samples = whisperfixtures::speech(m_dir.path(), 0.5, seconds);
        samples.resize(size_t(seconds) * 16000);
        return whisperfixtures::writeWav(path, samples) ? path : QString();
    }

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
        if (!hasVulkan())
            QSKIP("no Vulkan device in this environment");
        const WhisperConfig config = vulkanConfig();
        // Mesa's software device is slow: a short clip and an encoder window to match it.
        const QString clip = speechClip(u"clip.wav"_s, 5);
        QVERIFY(!clip.isEmpty());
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

    // The device fails in the second window, after the first one was delivered: what it decoded
    // stays in the transcript and the CPU goes on from the end of its last segment. With voice
    // detection the speech-only audio was let go once the device had read it; the CPU's run makes
    // it again from the recording.
    void aFailureMidRunGoesOnAfterTheKeptSegments_data()
    {
        QTest::addColumn<bool>("vad");
        QTest::addColumn<QString>("resumeNote");
        QTest::newRow("whole audio") << false << u" segment(s) kept"_s;
        QTest::newRow("speech only") << true << u" s of speech), "_s;
    }

    void aFailureMidRunGoesOnAfterTheKeptSegments()
    {
        if (!hasVulkan())
            QSKIP("no Vulkan device in this environment");
        QFETCH(bool, vad);
        QFETCH(QString, resumeNote);
        WhisperConfig config = vulkanConfig();
        if (vad)
            config.vadModelPath = QStringLiteral(MORVID_SILERO_GGML);
        const QString clip = speechClip(u"two-windows.wav"_s, 40); // a window covers at most 30 s
        QVERIFY(!clip.isEmpty());

        static std::atomic<bool> failNextCheck{false};
        bool armed = false;
        WhisperEngine engine(config);
        engine.setDecodingAdjuster([](whisper_full_params &params) {
            whisperfixtures::fastDecoding(params);
            params.audio_ctx = 300;
            params.abort_callback = [](void *) { return failNextCheck.exchange(false); };
        });
        // Progress above 0 is reported as the second window starts; its encoding then fails.
        QObject::connect(&engine, &WhisperEngine::progressUpdated, &engine, [&](const QString &, int p) {
            if (p > 0 && !armed) {
                armed = true;
                failNextCheck = true;
            }
        });
        LogWatcher log;
        RunRecorder run(engine);
        engine.transcribe(taskFor(clip));
        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QVERIFY(armed);
        QVERIFY(log.text().contains(u"whisper: whisper_full (rc="_s));
        QVERIFY(log.text().contains(u"whisper: no other vulkan device to run on; this job runs on the CPU"_s));
        QCOMPARE(WhisperEngine::lastRunDevice(), (QPair<QString, QString>(u"cpu"_s, u"run_failed"_s)));

        // The first batch came from the device; the CPU's first batch follows it in the
        // transcript's numbering and starts where it ended.
        QVERIFY(run.checkpoints.size() >= 2);
        const TranscriptCheckpoint &kept = run.checkpoints.at(0);
        const TranscriptCheckpoint &next = run.checkpoints.at(1);
        QVERIFY(!kept.segments.isEmpty());
        QVERIFY(log.text().contains(u"whisper: going on at "_s));
        QVERIFY2(log.text().contains(resumeNote), qPrintable(log.text().right(2000)));
        QCOMPARE(next.firstSeq, kept.segments.size());
        QVERIFY(next.segments.first().start >= kept.segments.last().end - 0.01);
        if (!log.text().contains(u"repeat"_s)) // repetition passes may rewrite it; otherwise it stays
            QVERIFY(run.result.text.startsWith(kept.rawTexts.join(QString()).trimmed()));
    }
};

QTEST_GUILESS_MAIN(WhisperVulkanTest)
#include "tst_whispervulkan.moc"
