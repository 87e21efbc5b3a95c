// The speech engine on whisper.cpp with a generated model: loading and its refusals, the device
// choice (memory walk, crash policy), a run on generated speech with live segments, checkpoints and
// progress, the failure texts, voice-activity detection, language detection on real windows, the
// parameter block that reaches whisper_full, beam search as it really runs, the second pass
// against repetition, a cancel before the run, and the log hook. The software Vulkan device has its own, slow, test (tst_whispervulkan).
#include "AudioDecoder.h"
#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "EnginePolicy.h"
#include "LogWatcher.h"
#include "MemoryRelease.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace whisperfixtures;

namespace {

// Device stand-ins for the memory walk (ggml's registry cannot be asked for a given free size).
class OneGpuRegistry : public ComputeDevices::DeviceRegistry
{
public:
    quint64 freeBytes = 0;
    QList<ComputeDevices::Device> devices() const override
    {
        ComputeDevices::Device cpu;
        cpu.handle = reinterpret_cast<ggml_backend_dev_t>(quintptr(0x1000));
        cpu.type = 0;
        cpu.name = u"CPU"_s;
        cpu.description = u"Host"_s;
        cpu.registry = u"CPU"_s;
        ComputeDevices::Device gpu;
        gpu.handle = reinterpret_cast<ggml_backend_dev_t>(quintptr(0x1001));
        gpu.type = 1;
        gpu.name = u"Vulkan0"_s;
        gpu.description = u"Card A"_s;
        gpu.registry = u"Vulkan"_s;
        return {cpu, gpu};
    }
    void memory(const ComputeDevices::Device &device, quint64 *free, quint64 *total) const override
    {
        *free = device.type == 0 ? 0 : freeBytes;
        *total = quint64(8192) << 20;
    }
    bool starts(const ComputeDevices::Device &) const override { return true; }
};

// What one whisper_full call received, copied at the engine's one call site (the decoding
// adjuster runs on the final parameter block); the strings' buffers end with the run.
struct DecodingCall
{
    int strategy = -1;
    int beamSize = 0;
    int bestOf = 0;
    int threads = 0;
    bool translate = false;
    bool noContext = false;
    bool singleSegment = false;
    float temperature = 0.0f;
    float temperatureInc = 0.0f;
    float noSpeechThreshold = 0.0f;
    QString language;
    QString initialPrompt; // null when none
    bool carryPrompt = false;
    std::vector<whisper_token> promptTokens;
    int maxTextContext = 0;
    bool vad = false;
    QString vadModelPath; // null when none
    whisper_vad_params vadParams{};
    bool tokenTimestamps = false;
    bool suppressNonSpeech = false;
    bool liveSegments = false;
    bool progress = false;
    bool abortable = false;
    bool printsAnything = true;
    int sampleCount = 0;

    static DecodingCall of(const whisper_full_params &p)
    {
        DecodingCall call;
        call.strategy = int(p.strategy);
        call.beamSize = p.beam_search.beam_size;
        call.bestOf = p.greedy.best_of;
        call.threads = p.n_threads;
        call.translate = p.translate;
        call.noContext = p.no_context;
        call.singleSegment = p.single_segment;
        call.temperature = p.temperature;
        call.temperatureInc = p.temperature_inc;
        call.noSpeechThreshold = p.no_speech_thold;
        call.language = p.language ? QString::fromUtf8(p.language) : QString();
        call.initialPrompt = p.initial_prompt ? QString::fromUtf8(p.initial_prompt) : QString();
        call.carryPrompt = p.carry_initial_prompt;
        if (p.prompt_tokens)
            call.promptTokens.assign(p.prompt_tokens, p.prompt_tokens + p.prompt_n_tokens);
        call.maxTextContext = p.n_max_text_ctx;
        call.vad = p.vad;
        call.vadModelPath = p.vad_model_path ? QString::fromUtf8(p.vad_model_path) : QString();
        call.vadParams = p.vad_params;
        call.tokenTimestamps = p.token_timestamps;
        call.suppressNonSpeech = p.suppress_nst;
        call.liveSegments = p.new_segment_callback != nullptr;
        call.progress = p.progress_callback != nullptr;
        call.abortable = p.abort_callback != nullptr;
        call.printsAnything = p.print_special || p.print_progress || p.print_realtime || p.print_timestamps;
        return call;
    }
};

// Records every whisper_full call of one engine; `then` may change the block afterwards.
struct DecodingRecorder
{
    QList<DecodingCall> calls;

    explicit DecodingRecorder(WhisperEngine &engine, std::function<void(whisper_full_params &)> then = fastDecoding)
    {
        engine.setDecodingAdjuster([this, then](whisper_full_params &params) {
            calls << DecodingCall::of(params);
            if (then)
                then(params);
        });
    }
};

const QString kEnglishPriming =
    QStringLiteral("Hello. This is a recording of a conversation. It has questions, answers and pauses, doesn't it?");
const QString kGermanPriming =
    QStringLiteral("Guten Tag. Das ist die Aufnahme eines Gesprächs. Sie enthält Fragen, Antworten und Pausen, oder?");

int beamDefault()
{
    return whisper_full_default_params(WHISPER_SAMPLING_GREEDY).beam_search.beam_size;
}

void disableBackend(const QString &backend)
{
    QSettings store;
    store.setValue(u"engines/forceCpuVersion"_s, EnginePolicy::applicationVersion());
    store.setValue(u"engines/disabledBackend"_s, backend);
    store.setValue(u"engines/forceCpuStage"_s, u"whisper-run-%1"_s.arg(backend));
}

} // namespace

class WhisperEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;
    QString m_speech; // about 45 s of speech with pauses
    QString m_vad = QStringLiteral(MORVID_SILERO_GGML);

    // The generated model on the CPU with one thread (a shared machine: ggml's threads spin).
    WhisperConfig cpuConfig() const
    {
        WhisperConfig config;
        config.maxThreads = 1;
        config.modelPath = m_model;
        config.gpuEnabled = false;
        return config;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
        QCoreApplication::setApplicationName(u"Morvid"_s);
        registerTranscriptionMetaTypes();
        installWhisperLogHandler();
        EnginePolicy::reset(); // other tests of the run may have left a crash verdict behind
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        m_model = whisperfixtures::tinyModel(m_dir.path());
        QVERIFY(!m_model.isEmpty());
        m_speech = m_dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_dir.path(), 1.5, 45.0)));
        QVERIFY(QFileInfo::exists(m_vad));
    }

    void cleanup()
    {
        EnginePolicy::reset();
        ComputeDevices::setDeviceRegistry(nullptr);
    }

    void modelFilesAreCheckedBeforeLoading()
    {
        WhisperConfig config;
        config.maxThreads = 1; // the machine is shared; ggml threads spin
        config.gpuEnabled = false;
        QString error;

        config.modelPath = m_dir.filePath(u"missing.bin"_s);
        WhisperEngine missing(config);
        QVERIFY(!missing.loadModel(error));
        QCOMPARE(error, u"Whisper model not found: %1"_s.arg(config.modelPath));

        QFile source(m_model);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray head = source.read(2 * 1048576);
        for (const qint64 size : {qint64(1048575), qint64(1048576)}) {
            config.modelPath = m_dir.filePath(u"cut-%1.bin"_s.arg(size));
            QFile cut(config.modelPath);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(head.left(size));
            cut.close();
            WhisperEngine engine(config);
            LogWatcher log;
            QVERIFY(!engine.loadModel(error));
            if (size < 1048576) {
                QCOMPARE(error, u"Whisper model looks truncated (1048575 bytes): %1"_s.arg(config.modelPath));
                QCOMPARE(log.count(u"Loading whisper model"_s), 0);
            } else {
                // Past the size check: whisper.cpp itself refuses the cut file, and the error
                // says that the file is at fault.
                QVERIFY2(error.startsWith(u"Whisper model file is damaged: %1 (not all tensors loaded from model file"_s
                                              .arg(config.modelPath)),
                         qPrintable(error));
                QCOMPARE(log.count(u"Loading whisper model"_s), 1);
                QCOMPARE(CrashReporter::currentStage(), u"idle"_s);
            }
            QVERIFY(!engine.isModelLoaded());
        }
    }

    // A model whisper.cpp cannot load because of what is in the file is reported as damaged, with
    // whisper.cpp's own complaint, or with what the file's structure shows when whisper.cpp said
    // nothing about it; the model then has to be set up again.
    void damagedModelFiles_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a tensor renamed") << u"rename"_s << u"unknown tensor 'encoder.conv1.wXight' in model file"_s;
        QTest::newRow("not a whisper model") << u"magic"_s << u"invalid model data (bad magic)"_s;
        QTest::newRow("cut inside its last tensors") << u"cut"_s << u"not all tensors loaded from model file"_s;
        QTest::newRow("cut, without whisper.cpp's words") << u"cut quietly"_s << u"the file ends before the model does"_s;
    }
    void damagedModelFiles()
    {
        QFETCH(QString, damage);
        QFETCH(QString, detail);
        QFile source(m_model);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        if (damage == u"rename") {
            const qsizetype at = bytes.indexOf("encoder.conv1.weight");
            QVERIFY(at > 0);
            bytes[at + 15] = 'X';
        } else if (damage == u"magic") {
            bytes.replace(0, 4, "ggjt");
        } else {
            bytes.chop(bytes.size() / 10);
        }
        WhisperConfig config = cpuConfig();
        config.modelPath = m_dir.filePath(u"damaged-%1.bin"_s.arg(damage.section(u' ', 0, 0)));
        QFile out(config.modelPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
        // Without the log handler whisper.cpp's own words do not reach the engine.
        if (damage == u"cut quietly")
            whisper_log_set(nullptr, nullptr);
        WhisperEngine engine(config);
        QString error;
        const bool loaded = engine.loadModel(error);
        installWhisperLogHandler();
        QVERIFY(!loaded);
        QVERIFY2(error.startsWith(u"Whisper model file is damaged: %1 (%2"_s.arg(config.modelPath, detail)), qPrintable(error));
        QVERIFY(!engine.isModelLoaded());
    }

    void aLoadedModelIsKeptWhileItsSettingsHold()
    {
        WhisperConfig config = cpuConfig();
        WhisperEngine engine(config);
        LogWatcher log;
        QString error;
        QVERIFY2(engine.loadModel(error), qPrintable(error));
        QVERIFY(engine.loadModel(error));
        QCOMPARE(log.count(u"Loading whisper model: "_s), 1);
        QCOMPARE(WhisperEngine::lastRunDevice(), (QPair<QString, QString>(u"cpu"_s, QString())));

        config.language = u"de"_s;
        config.vocabulary = u"Alice."_s;
        config.maxThreads = 2;
        engine.setConfig(config);
        QVERIFY(engine.isModelLoaded());
        config.deviceCard = u"Card A"_s;
        engine.setConfig(config);
        QVERIFY(!engine.isModelLoaded());
    }

    void fingerprintFollowsWhatChangesTheText()
    {
        WhisperConfig config;
        config.maxThreads = 1; // the machine is shared; ggml threads spin
        config.modelPath = m_model;
        WhisperEngine engine(config);
        const QString base = engine.checkpointFingerprint(16000, u"auto"_s, false);
        QVERIFY(base.startsWith(u"1:"_s));
        QCOMPARE(base.size(), 34);
        config.maxThreads = 3;
        engine.setConfig(config);
        QCOMPARE(engine.checkpointFingerprint(16000, u"auto"_s, false), base);
        config.vocabulary = u"Alice."_s;
        engine.setConfig(config);
        QVERIFY(engine.checkpointFingerprint(16000, u"auto"_s, false) != base);
        config.vocabulary.clear();
        engine.setConfig(config);
        QVERIFY(engine.checkpointFingerprint(16001, u"auto"_s, false) != base);
        QVERIFY(engine.checkpointFingerprint(16000, u"en"_s, false) != base);
        QVERIFY(engine.checkpointFingerprint(16000, u"auto"_s, true) != base);
    }

    void memoryWalkAsksOthersOnceThenTakesTheCpu()
    {
        auto registry = std::make_shared<OneGpuRegistry>();
        registry->freeBytes = quint64(700) << 20;
        ComputeDevices::setDeviceRegistry(registry);
        QObject owner;
        int releases = 0;
        registerMemoryReleaser(&owner, [&] {
            ++releases;
            return false;
        });

        // A 500 MB file (sparse): the memory walk only needs its size.
        const QString big = m_dir.filePath(u"big.bin"_s);
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(500) << 20));
        file.close();

        WhisperConfig config;
        config.maxThreads = 1; // the machine is shared; ggml threads spin
        config.modelPath = big;
        config.deviceBackend = u"vulkan"_s;
        WhisperEngine engine(config);
        LogWatcher log;
        QString error;
        QVERIFY(!engine.loadModel(error)); // the file is no model, but the device was chosen first
        QCOMPARE(releases, 1);
        QVERIFY(log.text().contains(u"has 700 MB free, the model needs about 856 MB: not enough"_s));
        QVERIFY(log.text().contains(u"whisper: not enough free memory on vulkan; this job runs on the CPU"_s));
        QCOMPARE(log.count(u"Loading whisper model: %1 (gpu=no)"_s.arg(big)), 1);
        QCOMPARE(WhisperEngine::lastRunDevice(), (QPair<QString, QString>(u"cpu"_s, u"low_memory"_s)));

        // A device that reports no figure counts as having room.
        registry->freeBytes = 0;
        WhisperEngine unknown(config);
        QVERIFY(!unknown.loadModel(error));
        QCOMPARE(WhisperEngine::lastRunDevice().first, u"vulkan"_s);
    }

    void crashPolicyKeepsTheCpu()
    {
        ComputeDevices::setDeviceRegistry(std::make_shared<OneGpuRegistry>());
        disableBackend(u"vulkan"_s);
        WhisperConfig config;
        config.maxThreads = 1; // the machine is shared; ggml threads spin
        config.modelPath = m_model;
        config.gpuEnabled = false; // the setting "cpu"
        WhisperEngine engine(config);
        LogWatcher log;
        QString error;
        QVERIFY2(engine.loadModel(error), qPrintable(error));
        QCOMPARE(WhisperEngine::lastRunDevice(), (QPair<QString, QString>(u"cpu"_s, u"crash_policy"_s)));
        QVERIFY(log.text().contains(u"whisper: vulkan disabled by crash fallback: "_s));
    }

    void runOnSpeech()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        RunRecorder run(engine);
        LogWatcher log;
        engine.transcribe(taskFor(m_speech));

        QCOMPARE(run.endings(), 1);
        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QCOMPARE(run.events.first(), u"started"_s);
        QVERIFY(run.progress.size() > 2);
        QCOMPARE(run.progress.last(), 100);
        QVERIFY(std::is_sorted(run.progress.begin(), run.progress.end()));
        QVERIFY(run.live.size() >= 2); // one batch per decoded window

        const TranscriptionResult &result = run.result;
        QVERIFY(!result.text.isEmpty());
        QCOMPARE(result.language, u"en"_s);
        QVERIFY(result.segments.size() >= 2);
        QCOMPARE(result.speechSeconds, double(fixtures::readSound(m_speech).frames) / 16000.0); // no VAD: the length
        double lastStart = -1.0;
        for (const auto &segment : result.segments) {
            QVERIFY(segment.end > segment.start);
            QVERIFY(segment.start >= lastStart);
            lastStart = segment.start;
            QVERIFY(!segment.text.isEmpty());
            QCOMPARE(segment.speakerId, -1);
            QVERIFY(!segment.words.isEmpty());
            for (const auto &word : segment.words) {
                QVERIFY(!word.text.isEmpty());
                QCOMPARE(word.text, word.text.trimmed());
                QVERIFY(word.end >= word.start);
            }
        }
        // Live segments carry no words; checkpoints do, numbered through the transcript.
        int seq = 0;
        for (const auto &batch : run.checkpoints) {
            QCOMPARE(batch.firstSeq, seq);
            QCOMPARE(batch.rawTexts.size(), batch.segments.size());
            QCOMPARE(batch.language, u"en"_s);
            QCOMPARE(batch.fingerprint, engine.checkpointFingerprint(qint64(fixtures::readSound(m_speech).frames), u"en"_s, false));
            seq += int(batch.segments.size());
        }
        for (const auto &batch : run.live)
            for (const auto &segment : batch)
                QVERIFY(segment.words.isEmpty());

        QVERIFY(log.text().contains(u"whisper: language set to en"_s));
        QVERIFY(log.text().contains(u"language=en, vad=off, decoding=beam 5"_s));
        QVERIFY(!log.lines(u"% after "_s).isEmpty()); // once per tenth reached
        QVERIFY(engine.isModelLoaded());
    }

    // The weight types of the speech models: float16 and quantised ones, on the CPU module
    // chosen for this processor.
    void modelWeightTypes_data()
    {
        QTest::addColumn<QString>("quantisation");
        QTest::newRow("f16") << QString();
        QTest::newRow("q8_0") << u"q8_0"_s;
        QTest::newRow("q5_0") << u"q5_0"_s;
    }
    void modelWeightTypes()
    {
        QFETCH(QString, quantisation);
        WhisperModelShape shape = WhisperModelShape::tiny();
        shape.quantisation = quantisation;
        WhisperConfig config = cpuConfig();
        config.modelPath = m_dir.filePath(u"ggml-tiny-%1.bin"_s.arg(quantisation.isEmpty() ? u"f16"_s : quantisation));
        QVERIFY(WhisperModelGenerator::write(config.modelPath, shape));
        config.language = u"en"_s;
        const QString clip = m_dir.filePath(u"short-speech.wav"_s);
        if (!QFileInfo::exists(clip))
            QVERIFY(whisperfixtures::writeWav(clip, whisperfixtures::speech(m_dir.path(), 0.5, 4.0)));
        WhisperEngine engine(config);
        RunRecorder run(engine);
        engine.transcribe(taskFor(clip));
        QCOMPARE(run.endings(), 1);
        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QVERIFY(!run.result.text.isEmpty());
        QVERIFY(!run.result.segments.isEmpty());
    }

    void failureTexts()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        {
            RunRecorder run(engine);
            engine.transcribe(taskFor(m_dir.filePath(u"nothing.wav"_s)));
            QCOMPARE(run.events, QStringList{u"failed"_s});
            QCOMPARE(run.error, u"Input file does not exist: %1"_s.arg(m_dir.filePath(u"nothing.wav"_s)));
        }
        {
            const QString junk = m_dir.filePath(u"junk.wav"_s);
            QFile file(junk);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
            file.close();
            RunRecorder run(engine);
            engine.transcribe(taskFor(junk));
            QCOMPARE(run.events, (QStringList{u"started"_s, u"failed"_s}));
            QVERIFY(!run.error.isEmpty());
        }
        {
            // Cancelled from inside the run, at the first progress report.
            RunRecorder run(engine);
            QObject::connect(&engine, &WhisperEngine::progressUpdated, &engine, [&] { engine.cancel(); });
            engine.transcribe(taskFor(m_speech));
            QObject::disconnect(&engine, &WhisperEngine::progressUpdated, &engine, nullptr);
            QCOMPARE(run.endings(), 1);
            QCOMPARE(run.error, u"Transcription cancelled by user"_s);
        }
        {
            // A second run while one is going fails at once and leaves the first alone.
            RunRecorder run(engine);
            QStringList nested;
            bool once = false;
            QObject::connect(&engine, &WhisperEngine::transcriptionStarted, &engine, [&](const QString &) {
                if (once)
                    return;
                once = true;
                QSignalSpy spy(&engine, &WhisperEngine::transcriptionFailed);
                engine.transcribe(taskFor(m_speech));
                if (spy.size() == 1)
                    nested << spy.first().at(1).toString();
            });
            engine.transcribe(taskFor(m_speech));
            QObject::disconnect(&engine, &WhisperEngine::transcriptionStarted, &engine, nullptr);
            QCOMPARE(nested, QStringList{u"Engine is already processing another task"_s});
            QCOMPARE(run.events.last(), u"completed"_s);
        }
    }

    void voiceActivityDetection()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        config.vadModelPath = m_vad;
        WhisperEngine engine(config);

        // Speech with long pauses: VAD keeps the speech, drops the silence.
        const QString paused = m_dir.filePath(u"paused.wav"_s);
        QVERIFY(whisperfixtures::writeWav(paused, whisperfixtures::speech(m_dir.path(), 6.0, 20.0)));
        {
            RunRecorder run(engine);
            LogWatcher log;
            engine.transcribe(taskFor(paused));
            QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
            QVERIFY(log.text().contains(u"vad=on"_s));
            QVERIFY(log.text().contains(u"whisper: VAD found "_s));
            const double audio = double(fixtures::readSound(paused).frames) / 16000.0;
            QVERIFY2(run.result.speechSeconds > 0.3 * audio && run.result.speechSeconds < 0.8 * audio,
                     qPrintable(QString::number(run.result.speechSeconds)));
            for (const auto &segment : run.result.segments)
                for (const auto &word : segment.words)
                    QVERIFY(word.start >= segment.start - 1.0 && word.end <= audio + 1.0);
        }
        // Silence alone: no speech.
        const QString silence = m_dir.filePath(u"silence.wav"_s);
        QVERIFY(whisperfixtures::writeWav(silence, std::vector<float>(16000 * 5, 0.0f)));
        {
            RunRecorder run(engine);
            engine.transcribe(taskFor(silence));
            QCOMPARE(run.events.last(), u"failed"_s);
            QCOMPARE(run.error, u"No speech found in this recording"_s);
        }
        // A configured VAD file that does not exist: VAD stays off.
        config.vadModelPath = m_dir.filePath(u"no-vad.bin"_s);
        engine.setConfig(config);
        {
            RunRecorder run(engine);
            LogWatcher log;
            engine.transcribe(taskFor(silence));
            QVERIFY(log.text().contains(u"vad=off"_s));
            QVERIFY(run.error != u"No speech found in this recording"_s);
        }
    }

    // With voice-activity detection whisper.cpp gets the speech-only audio that the engine made
    // itself, and the decoded audio is let go before: hours of audio are never held three times
    // (decoded, and speech-only by the engine and by whisper.cpp). Once whisper.cpp has read it,
    // the speech-only copy goes too. The transcript is the one that whisper.cpp's own pass over the
    // decoded audio gives.
    void speechOnlyAudioStandsInForTheDecodedAudio()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        config.vadModelPath = m_vad;
        WhisperEngine engine(config);
        const QString paused = m_dir.filePath(u"paused-once.wav"_s);
        QVERIFY(whisperfixtures::writeWav(paused, whisperfixtures::speech(m_dir.path(), 3.0, 100.0)));

        whisper_full_params used{};
        std::string language, prompt;
        QList<bool> decodedHeld;
        QList<qint64> heldBefore; // samples the engine holds as whisper.cpp is called
        engine.setDecodingAdjuster([&](whisper_full_params &p) {
            whisperfixtures::fastDecoding(p);
            used = p;
            language = p.language ? p.language : "";
            prompt = p.initial_prompt ? p.initial_prompt : "";
            decodedHeld << sharedAudioHeld(paused);
            heldBefore << engine.heldAudioSamples();
        });
        QList<qint64> heldWhileDecoding;
        connect(&engine, &WhisperEngine::segmentsDecoded, this,
                [&] { heldWhileDecoding << engine.heldAudioSamples(); }, Qt::DirectConnection);
        RunRecorder run(engine);
        engine.transcribe(taskFor(paused));
        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QCOMPARE(decodedHeld, QList<bool>{false});
        QVERIFY(!used.vad);
        QVERIFY(!sharedAudioHeld(paused));
        const qint64 decoded = fixtures::readSound(paused).frames;
        QCOMPARE(heldBefore.size(), 1);
        QVERIFY2(heldBefore.first() > decoded / 3 && heldBefore.first() < decoded, qPrintable(QString::number(heldBefore.first())));
        QVERIFY(!heldWhileDecoding.isEmpty());
        QCOMPARE(heldWhileDecoding, QList<qint64>(heldWhileDecoding.size(), 0));
        QCOMPARE(engine.heldAudioSamples(), qint64(0));

        // whisper.cpp's own pass (on one thread, as the engine's) over the decoded audio.
        used.vad = true;
        used.language = language.c_str();
        used.initial_prompt = prompt.empty() ? nullptr : prompt.c_str();
        used.new_segment_callback = nullptr;
        used.progress_callback = nullptr;
        used.abort_callback = nullptr;
        whisper_context_params contextParams = whisper_context_default_params();
        contextParams.use_gpu = false;
        std::unique_ptr<whisper_context, WhisperContextDeleter> bare(
            whisper_init_from_file_with_params(m_model.toUtf8().constData(), contextParams));
        QVERIFY(bare);
        QCOMPARE(whisper_full_prepare_vad(bare.get(), m_vad.toUtf8().constData(), 1), 0);
        std::vector<float> samples;
        QVERIFY(decodeAudioFile(paused, 16000, &samples));
        QCOMPARE(whisper_full(bare.get(), used, samples.data(), int(samples.size())), 0);
        QString text;
        QList<int> kept; // the segments with text, as the engine keeps them
        for (int i = 0; i < whisper_full_n_segments(bare.get()); ++i) {
            const QString piece = QString::fromUtf8(whisper_full_get_segment_text(bare.get(), i));
            if (piece.trimmed().isEmpty())
                continue;
            text += piece;
            kept << i;
        }
        QVERIFY(kept.size() > 1);
        QVERIFY(!run.result.secondPass);
        QCOMPARE(run.result.text, text.trimmed());
        QVERIFY(!run.result.segments.isEmpty());
        QCOMPARE(run.result.segments.first().start, double(whisper_full_get_segment_t0(bare.get(), kept.first())) / 100.0);
        QCOMPARE(run.result.segments.last().end, double(whisper_full_get_segment_t1(bare.get(), kept.last())) / 100.0);
        double speech = 0.0;
        for (int i = 0; i < whisper_full_n_vad_segments(bare.get()); ++i)
            speech += double(whisper_full_get_vad_segment_t1(bare.get(), i) - whisper_full_get_vad_segment_t0(bare.get(), i)) / 100.0;
        QCOMPARE(run.result.speechSeconds, speech);
    }

    // The speech-only audio is copied from a second decode of the file, made once the decoded
    // audio was let go, so the two are never held at once. A file that changed or went since the
    // first decode fails the run with a clear error; decoded audio that another holder keeps anyway
    // is copied from instead of decoded again.
    void speechOnlyAudioComesFromASecondDecode_data()
    {
        QTest::addColumn<QString>("change"); // what becomes of the file after the voice-activity pass
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("error"); // empty: the run completes
        const QString changed = u"The audio cannot be read again: it changed since the run began"_s;
        QTest::newRow("unchanged") << QString() << false << QString();
        QTest::newRow("longer") << u"longer"_s << false << changed;
        QTest::newRow("shorter") << u"shorter"_s << false << changed;
        QTest::newRow("gone") << u"gone"_s << false
                              << u"The audio cannot be read again: Failed to open audio file for reading: %1"_s;
        QTest::newRow("longer, held elsewhere") << u"longer"_s << true << QString();
    }

    void speechOnlyAudioComesFromASecondDecode()
    {
        QFETCH(QString, change);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, error);
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        config.vadModelPath = m_vad;
        WhisperEngine engine(config);
        QList<bool> whisperVad; // whether whisper.cpp was left to find the speech itself
        engine.setDecodingAdjuster([&](whisper_full_params &p) {
            whisperfixtures::fastDecoding(p);
            whisperVad << p.vad;
        });
        const QString path = m_dir.filePath(u"second-decode-%1.wav"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
        const std::vector<float> speech = whisperfixtures::speech(m_dir.path(), 3.0, 20.0);
        QVERIFY(whisperfixtures::writeWav(path, speech));
        const SharedAudio holder = heldElsewhere ? loadSharedAudio(path) : SharedAudio();

        QList<bool> decodedHeld;
        QList<qint64> engineHeld;
        engine.setSpeechFoundHook([&] {
            decodedHeld << sharedAudioHeld(path);
            engineHeld << engine.heldAudioSamples();
            std::vector<float> changed = speech;
            if (change == u"longer"_s)
                changed.insert(changed.end(), speech.begin(), speech.begin() + 16000);
            else if (change == u"shorter"_s)
                changed.resize(changed.size() / 2);
            if (change == u"gone"_s)
                QFile::remove(path);
            else if (!change.isEmpty())
                whisperfixtures::writeWav(path, changed);
        });
        RunRecorder run(engine);
        engine.transcribe(taskFor(path));

        QCOMPARE(decodedHeld, QList<bool>{heldElsewhere});
        QCOMPARE(engineHeld, QList<qint64>{0});
        if (error.isEmpty()) {
            QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
            QVERIFY(!run.result.text.isEmpty());
            QCOMPARE(whisperVad, QList<bool>{false});
        } else {
            QCOMPARE(run.events.last(), u"failed"_s);
            QCOMPARE(run.error, error.arg(path));
        }
    }

    void languageDetectionOnRealWindows()
    {
        WhisperConfig config = cpuConfig();
        WhisperEngine engine(config);
        QString error;
        QVERIFY(engine.loadModel(error));
        // 65 s: windows at 0, 30 and 60 s, the last exactly 5 s long.
        std::vector<float> samples = whisperfixtures::speech(m_dir.path(), 1.0, 70.0);
        samples.resize(65 * 16000);
        LogWatcher log;
        bool failed = false;
        const QString code = engine.detectLanguage(samples, 1, &failed);
        QVERIFY(!code.isEmpty());
        QVERIFY(!failed);
        QCOMPARE(log.count(u"whisper: language at "_s), 3);
        QVERIFY(log.text().contains(u"whisper: language detected from 3 speech window(s): %1"_s.arg(code)));
        QCOMPARE(CrashReporter::currentStage(), u"idle"_s);
    }

    void autoLanguageAndPrompt()
    {
        WhisperConfig config = cpuConfig();
        config.translate = true;
        WhisperEngine engine(config);
        const QString shortSpeech = m_dir.filePath(u"short.wav"_s);
        QVERIFY(whisperfixtures::writeWav(shortSpeech, whisperfixtures::speech(m_dir.path(), 0.5, 10.0)));
        {
            LogWatcher log;
            RunRecorder run(engine);
            engine.transcribe(taskFor(shortSpeech));
            QCOMPARE(log.count(u"whisper: language at "_s), 0);
            QVERIFY(log.text().contains(u"whisper: language set to auto"_s));
        }
        // Capitals become the code, and a vocabulary beyond the budget loses terms from its end.
        config.translate = false;
        QStringList terms;
        for (int i = 0; i < 120; ++i)
            terms << u"Term%1 Name%1"_s.arg(i);
        config.vocabulary = terms.join(u", "_s) + u"."_s;
        engine.setConfig(config);
        {
            LogWatcher log;
            RunRecorder run(engine);
            engine.transcribe(taskFor(shortSpeech, u"EN"_s));
            QCOMPARE(run.events.last(), u"completed"_s);
            QVERIFY(log.text().contains(u"language=en"_s));
            const QStringList cut = log.lines(u"whisper: vocabulary cut from "_s);
            QCOMPARE(cut.size(), 1);
        }
    }

    // The parameter block of the first decoding, for each prompt source and VAD setting. Each run
    // is stopped at its first decoding: only what reaches whisper.cpp matters here.
    void decodingParameters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translate");
        QTest::addColumn<QString>("vocabulary");
        QTest::addColumn<bool>("vadFile");
        QTest::addColumn<QString>("runLanguage");
        QTest::addColumn<QString>("prompt"); // null: no prompt at all
        QTest::newRow("priming and vocabulary, VAD")
            << u"en"_s << false << u"Alice Smith, Kernora."_s << true << u"en"_s << kEnglishPriming + u" Alice Smith, Kernora."_s;
        QTest::newRow("priming alone, VAD file missing") << u"DE"_s << false << QString() << false << u"de"_s << kGermanPriming;
        QTest::newRow("no priming sentence for the language")
            << u"sv"_s << false << u"Kernora."_s << false << u"sv"_s << u"Kernora."_s;
        QTest::newRow("translation without detection") << u"auto"_s << true << QString() << false << u"auto"_s << QString();
    }
    void decodingParameters()
    {
        QFETCH(QString, language);
        QFETCH(bool, translate);
        QFETCH(QString, vocabulary);
        QFETCH(bool, vadFile);
        QFETCH(QString, runLanguage);
        QFETCH(QString, prompt);
        WhisperConfig config = cpuConfig();
        config.language = language;
        config.translate = translate;
        config.vocabulary = vocabulary;
        config.vadModelPath = vadFile ? m_vad : m_dir.filePath(u"no-vad.bin"_s);
        WhisperEngine engine(config);
        DecodingRecorder decodings(engine, [&engine](whisper_full_params &) { engine.cancel(); });
        const QString clip = m_dir.filePath(u"clip.wav"_s);
        QVERIFY(whisperfixtures::writeWav(clip, whisperfixtures::speech(m_dir.path(), 0.5, 6.0)));
        RunRecorder run(engine);
        engine.transcribe(taskFor(clip));
        QCOMPARE(run.error, u"Transcription cancelled by user"_s);
        QCOMPARE(decodings.calls.size(), 1);

        const DecodingCall &call = decodings.calls.first();
        const whisper_full_params beam = whisper_full_default_params(WHISPER_SAMPLING_BEAM_SEARCH);
        QCOMPARE(call.strategy, int(WHISPER_SAMPLING_BEAM_SEARCH)); // a short recording
        QCOMPARE(call.beamSize, 5);
        QCOMPARE(call.threads, 1);
        QCOMPARE(call.translate, translate);
        QCOMPARE(call.language, runLanguage);
        QCOMPARE(call.initialPrompt, prompt);
        QCOMPARE(call.initialPrompt.isNull(), prompt.isNull());
        QCOMPARE(call.carryPrompt, !prompt.isNull());
        QVERIFY(call.promptTokens.empty());
        QCOMPARE(call.maxTextContext, beam.n_max_text_ctx);
        // The engine runs the voice-activity pass itself and hands whisper.cpp the speech-only audio.
        QVERIFY(!call.vad);
        QCOMPARE(call.vadModelPath, vadFile ? m_vad : QString());
        if (vadFile) {
            const whisper_vad_params defaults = whisper_vad_default_params();
            QCOMPARE(call.vadParams.threshold, defaults.threshold);
            QCOMPARE(call.vadParams.min_speech_duration_ms, defaults.min_speech_duration_ms);
            QCOMPARE(call.vadParams.min_silence_duration_ms, defaults.min_silence_duration_ms);
            QCOMPARE(call.vadParams.max_speech_duration_s, defaults.max_speech_duration_s);
            QCOMPARE(call.vadParams.speech_pad_ms, defaults.speech_pad_ms);
            QCOMPARE(call.vadParams.samples_overlap, defaults.samples_overlap);
        }
        QVERIFY(call.tokenTimestamps);
        QVERIFY(call.suppressNonSpeech);
        QVERIFY(call.liveSegments && call.progress && call.abortable);
        QVERIFY(!call.printsAnything);
        // Everything else is whisper.cpp's own default for beam search.
        QCOMPARE(call.bestOf, beam.greedy.best_of);
        QCOMPARE(call.noContext, beam.no_context);
        QCOMPARE(call.singleSegment, beam.single_segment);
        QCOMPARE(call.temperature, beam.temperature);
        QCOMPARE(call.temperatureInc, beam.temperature_inc);
        QCOMPARE(call.noSpeechThreshold, beam.no_speech_thold);
    }

    // Beam search up to two minutes of audio, greedy decoding beyond.
    void strategyFollowsTheLength_data()
    {
        QTest::addColumn<qint64>("samples");
        QTest::addColumn<int>("strategy");
        QTest::newRow("120 s") << qint64(120 * 16000) << int(WHISPER_SAMPLING_BEAM_SEARCH);
        QTest::newRow("one sample more") << qint64(120 * 16000 + 1) << int(WHISPER_SAMPLING_GREEDY);
    }
    void strategyFollowsTheLength()
    {
        QFETCH(qint64, samples);
        QFETCH(int, strategy);
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        DecodingRecorder decodings(engine, [&engine](whisper_full_params &) { engine.cancel(); });
        const QString path = m_dir.filePath(u"length.wav"_s);
        std::vector<float> audio = whisperfixtures::speech(m_dir.path(), 1.0, double(samples) / 16000.0);
        audio.resize(size_t(samples));
        QVERIFY(whisperfixtures::writeWav(path, audio));
        engine.transcribe(taskFor(path));
        QCOMPARE(decodings.calls.size(), 1);
        QCOMPARE(decodings.calls.first().strategy, strategy);
        QCOMPARE(decodings.calls.first().beamSize, strategy == WHISPER_SAMPLING_BEAM_SEARCH ? 5 : beamDefault());
    }

    // What short recordings really run: beam search of five with whisper.cpp's temperature
    // fallback, nothing forced, on the CPU (the software Vulkan device crashes with several
    // decoders).
    void beamSearchRun()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        DecodingRecorder decodings(engine, nullptr);
        const QString clip = m_dir.filePath(u"beam.wav"_s);
        QVERIFY(whisperfixtures::writeWav(clip, whisperfixtures::speech(m_dir.path(), 0.5, 8.0)));
        const double audio = double(fixtures::readSound(clip).frames) / 16000.0;
        RunRecorder run(engine);
        LogWatcher log;
        engine.transcribe(taskFor(clip));

        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        QVERIFY(!decodings.calls.isEmpty());
        QCOMPARE(decodings.calls.first().strategy, int(WHISPER_SAMPLING_BEAM_SEARCH));
        QCOMPARE(decodings.calls.first().beamSize, 5);
        QVERIFY(log.text().contains(u"decoding=beam 5"_s));
        QCOMPARE(run.progress.last(), 100);
        QVERIFY(std::is_sorted(run.progress.begin(), run.progress.end()));

        const TranscriptionResult &result = run.result;
        QVERIFY(!result.text.isEmpty());
        QVERIFY(!result.segments.isEmpty());
        QCOMPARE(result.language, u"en"_s);
        // Times as whisper.cpp gives them (a window's last segment may end at the window's end).
        double lastEnd = 0.0;
        for (const auto &segment : result.segments) {
            QVERIFY(!segment.text.isEmpty());
            QVERIFY2(segment.start >= lastEnd - 0.01 && segment.end > segment.start && segment.start < audio,
                     qPrintable(u"%1-%2 after %3: %4"_s.arg(segment.start).arg(segment.end).arg(lastEnd).arg(segment.text)));
            lastEnd = segment.end;
            QVERIFY(!segment.words.isEmpty());
            for (const auto &word : segment.words)
                QVERIFY(word.end >= word.start && word.start >= segment.start - 1.0 && word.end <= segment.end + 1.0);
        }
        // The live view and the checkpoints saw every decoded segment, once.
        int live = 0, checkpointed = 0;
        for (const auto &batch : run.live)
            live += int(batch.size());
        for (const auto &batch : run.checkpoints)
            checkpointed += int(batch.segments.size());
        QVERIFY(live >= result.segments.size());
        QCOMPARE(checkpointed, live);
    }

    // A transcript that is mostly one line is decoded once more, whole, with the prompt as
    // tokens and no earlier text. The part taken over from a checkpoint repeats one line; the
    // audio itself does not, so the second decoding comes out clean and replaces the first.
    void secondPassReplacesARepetitiveTranscript()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        config.vocabulary = u"Kernora."_s;
        WhisperEngine engine(config);
        DecodingRecorder decodings(engine);
        const QString path = m_dir.filePath(u"varied.wav"_s);
        std::vector<float> audio = whisperfixtures::speech(m_dir.path(), 1.0, 180.0);
        audio.resize(180 * 16000);
        QVERIFY(whisperfixtures::writeWav(path, audio));

        TranscriptionTask task = taskFor(path);
        task.checkpoint.fingerprint = engine.checkpointFingerprint(qint64(audio.size()), u"en"_s, false);
        task.checkpoint.language = u"en"_s;
        for (int i = 0; i < 5; ++i) {
            TranscriptionSegment segment;
            segment.start = 30.0 * i;
            segment.end = 30.0 * (i + 1);
            segment.text = u"Thank you for watching."_s;
            task.checkpoint.segments << segment;
            task.checkpoint.rawTexts << u" Thank you for watching."_s;
        }
        RunRecorder run(engine);
        LogWatcher log;
        engine.transcribe(task);

        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        const TranscriptionResult &result = run.result;
        QVERIFY(result.secondPass);
        QVERIFY2(!result.suspect, qPrintable(result.suspectReason));
        QVERIFY(!result.text.contains(u"Thank you for watching"_s));
        QVERIFY(result.segments.first().start < 30.0);
        QVERIFY(result.segments.last().end > 150.0);
        QCOMPARE(result.language, u"en"_s);
        QCOMPARE(log.count(u"whisper: transcript repeats one line (6 segments); transcribing again without earlier text"_s), 1);
        QCOMPARE(log.count(u"whisper: second pass is clean, "_s), 1);

        // The first decoding went on after the checkpoint; the second read the whole audio.
        QCOMPARE(decodings.calls.size(), 2);
        const DecodingCall &first = decodings.calls.at(0);
        const DecodingCall &second = decodings.calls.at(1);
        QCOMPARE(first.strategy, int(WHISPER_SAMPLING_GREEDY));
        QCOMPARE(first.initialPrompt, kEnglishPriming + u" Kernora."_s);
        QVERIFY(second.initialPrompt.isNull());
        QVERIFY(second.carryPrompt);
        QVERIFY(!second.promptTokens.empty());
        QCOMPARE(second.maxTextContext, int(second.promptTokens.size()) + 1);
        QVERIFY(!second.liveSegments); // no live segments or checkpoints from the second pass
        QVERIFY(second.progress && second.abortable);
        QCOMPARE(second.language, u"en"_s);
        // Its progress starts again from the beginning of the audio.
        QVERIFY(!std::is_sorted(run.progress.begin(), run.progress.end()));
        QCOMPARE(run.progress.last(), 100);
    }

    // Audio whose windows are all alike decodes to one line again: the first result stays,
    // marked as repeating, and the second pass is recorded.
    void secondPassThatDoesNotHelp()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        DecodingRecorder decodings(engine);
        const QString path = m_dir.filePath(u"still.wav"_s);
        QVERIFY(whisperfixtures::writeWav(path, std::vector<float>(180 * 16000, 0.0f)));
        RunRecorder run(engine);
        LogWatcher log;
        engine.transcribe(taskFor(path));

        QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        const TranscriptionResult &result = run.result;
        QVERIFY(result.secondPass);
        QVERIFY(result.suspect);
        QCOMPARE(result.suspectReason, u"repetition"_s);
        QCOMPARE(decodings.calls.size(), 2);
        QCOMPARE(log.count(u"whisper: second pass did not help (repetition)"_s), 1);
        QCOMPARE(log.count(u"whisper: second pass is clean"_s), 0);
    }

    // A cancel that reaches the engine before its run begins stops that run; the next run is
    // not affected by it.
    void cancelBeforeTheRunBegins()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        WhisperEngine engine(config);
        const QString clip = m_dir.filePath(u"clip.wav"_s);
        QVERIFY(whisperfixtures::writeWav(clip, whisperfixtures::speech(m_dir.path(), 0.5, 6.0)));
        {
            RunRecorder run(engine);
            LogWatcher log;
            engine.cancel();
            engine.transcribe(taskFor(clip));
            QCOMPARE(run.events, QStringList{u"failed"_s});
            QCOMPARE(run.error, u"Transcription cancelled by user"_s);
            QCOMPARE(log.count(u"Loading whisper model"_s), 0);
        }
        {
            RunRecorder run(engine);
            engine.transcribe(taskFor(clip));
            QVERIFY2(run.events.last() == u"completed"_s, qPrintable(run.error));
        }
    }

    // A cancel in the middle of the voice-activity pass stops the pass at its next piece of audio:
    // a quit or a cancel early in a long recording's transcription no longer waits for the whole
    // pass (tens of seconds for hours of audio). whisper.cpp names each piece in its log as the
    // piece begins; the cancel comes with the second one, on the pass's own thread.
    void cancelStopsTheVoiceActivityPass()
    {
        WhisperConfig config = cpuConfig();
        config.language = u"en"_s;
        config.vadModelPath = m_vad;
        WhisperEngine engine(config);
        const QString longSpeech = m_dir.filePath(u"ten-minutes.wav"_s);
        QVERIFY(whisperfixtures::writeWav(longSpeech, whisperfixtures::speech(m_dir.path(), 2.0, 600.0)));

        struct Watch
        {
            WhisperEngine *engine = nullptr;
            int pieces = 0;
            bool decoded = false; // whisper_full was reached
        } watch{&engine};
        whisper_log_set(
            [](ggml_log_level level, const char *text, void *data) {
                whisperLogCallback(int(level), text, nullptr);
                auto *watch = static_cast<Watch *>(data);
                if (text && std::strstr(text, "whisper_vad_detect_speech_no_reset: detecting speech in") && ++watch->pieces == 2)
                    watch->engine->cancel();
            },
            &watch);
        engine.setDecodingAdjuster([&watch](whisper_full_params &) { watch.decoded = true; });
        RunRecorder run(engine);
        LogWatcher log;
        engine.transcribe(taskFor(longSpeech));
        installWhisperLogHandler();

        QCOMPARE(run.events.last(), u"failed"_s);
        QCOMPARE(run.error, u"Transcription cancelled by user"_s);
        // Two of the pass's many pieces, and nothing after it.
        QCOMPARE(watch.pieces, 2);
        QVERIFY(!watch.decoded);
        QCOMPARE(log.count(u"whisper: VAD pass stopped after "_s), 1);
        QCOMPARE(log.count(u"whisper_vad_segments_from_probs"_s), 0);
    }

    void logHook()
    {
        LogWatcher log;
        whisperLogCallback(GGML_LOG_LEVEL_INFO, " \n\t", nullptr);
        whisperLogCallback(GGML_LOG_LEVEL_INFO, nullptr, nullptr);
        QCOMPARE(log.text(), QString());
        whisperLogCallback(GGML_LOG_LEVEL_WARN, "something odd\n", nullptr);
        whisperLogCallback(GGML_LOG_LEVEL_ERROR, "broken", nullptr);
        whisperLogCallback(GGML_LOG_LEVEL_CONT, "more", nullptr);
        QVERIFY(log.text().contains(u"[WARNING ] [WhisperEngine.cpp] [whisper] something odd"_s));
        QVERIFY(log.text().contains(u"[CRITICAL] [WhisperEngine.cpp] [whisper] broken"_s));
        QVERIFY(log.text().contains(u"[DEBUG   ] [WhisperEngine.cpp] [whisper] more"_s));
    }
};

QTEST_GUILESS_MAIN(WhisperEngineTest)
#include "tst_whisperengine.moc"
