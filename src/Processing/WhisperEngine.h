#pragma once

// The speech engine over whisper.cpp. This file's .cpp is the only place that calls whisper.cpp.
//
// One engine per transcription worker; everything but cancel(), lastRunDevice(), the log callback
// and construction runs on the transcription thread. It loads the model on the CPU or one GPU
// device (compute-device setting, crash policy, a start test, free video memory, the GPU probe),
// keeps it across runs while path, GPU permission, back end and card stay the same, and turns one
// task into one result: shared decoded audio, resume from a checkpoint, its own language detection,
// a priming prompt with the user's vocabulary, voice-activity detection, a retry on the next device
// after a GPU failure, live segments, checkpoints, progress, repetition passes and the transcript
// checks. Every run ends with exactly one of transcriptionCompleted or transcriptionFailed.

#include "SpeechOnlyAudio.h"
#include "TranscriptionTypes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct whisper_context;
struct whisper_state;
struct whisper_full_params;

// Frees a whisper.cpp context; the engine frees explicitly and logs, this is the last resort.
struct WhisperContextDeleter
{
    void operator()(whisper_context *context) const noexcept;
};

class WhisperEngine : public QObject
{
    Q_OBJECT

public:
    explicit WhisperEngine(const WhisperConfig &config = WhisperConfig(), QObject *parent = nullptr);
    ~WhisperEngine() override;

    // Only while no run is in progress. A new model path, GPU permission, back end or card frees
    // the loaded model; anything else keeps it.
    void setConfig(const WhisperConfig &config);
    WhisperConfig config() const { return m_config; }

    // Keeps a matching model, else loads one (freeing the old). False with `error` set when the
    // file is missing, looks truncated (under 1 MiB) or whisper.cpp cannot load it; the text
    // begins "Whisper model file is damaged: " when the file itself is at fault (whisper.cpp
    // blamed its content, or its structure does not fit inside it).
    bool loadModel(QString &error);
    void freeModel();
    // Frees the model when no run is in progress.
    void unloadModelIfIdle();
    bool isModelLoaded() const { return bool(m_context); }
    // Any thread: asks the running task to stop. A cancel that comes before a run begins stops
    // that run; the flag is cleared when a run ends.
    void cancel();

    // The back end this job would use, "" for the CPU.
    QString resolveDevice() const;
    // "whisper-<phase>-<back end or cpu>".
    QByteArray stageName(const char *phase) const;
    // "1:" + 32 hex digits over the audio, model file, language setting, translation, VAD use and
    // vocabulary: a checkpoint of another run never resumes this one.
    QString checkpointFingerprint(qint64 sampleCount, const QString &language, bool vadOn) const;
    // What the last model load used: ("cpu" or a back end, why the CPU was used). Any thread.
    static QPair<QString, QString> lastRunDevice();

    // The whole run of one task; returns when it has ended. Never throws.
    void transcribe(const TranscriptionTask &task);
    // Audio samples the engine holds itself for the run (decoded and speech-only audio), beside
    // what whisper.cpp holds. The transcription thread only (tests watch it from the signals).
    qint64 heldAudioSamples() const;

    // The spoken language of 16 kHz samples ("" when none was found), judged by the loaded model.
    QString detectLanguage(const std::vector<float> &samples, int threads, bool *failed);

    // Tests and benchmarks only: adjusts the decoding parameters of every whisper_full call just
    // before it is made (for example greedy decoding without temperature fallback for speed).
    using DecodingAdjuster = std::function<void(whisper_full_params &)>;
    void setDecodingAdjuster(DecodingAdjuster adjuster) { m_adjuster = std::move(adjuster); }
    // The adjuster every engine made afterwards starts with (tests that reach the engine only
    // through the worker or the manager).
    static void setDefaultDecodingAdjuster(DecodingAdjuster adjuster);
    // Tests only: called once the voice-activity pass has found the speech and the decoded audio
    // was let go, just before the speech-only audio is made.
    void setSpeechFoundHook(std::function<void()> hook) { m_speechFoundHook = std::move(hook); }

signals:
    void progressUpdated(const QString &taskId, int progress);
    void transcriptionStarted(const QString &taskId);
    void transcriptionCompleted(const QString &taskId, const TranscriptionResult &result);
    void transcriptionFailed(const QString &taskId, const QString &errorMessage);
    void segmentsDecoded(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void checkpointed(const QString &taskId, const TranscriptCheckpoint &batch);

private:
    using Samples = std::shared_ptr<const std::vector<float>>;

    bool runTask(const TranscriptionTask &task, TranscriptionResult &result, QString &error);
    void restoreDevice(bool cpuMarkSeen);
    void clearRunState();
    bool retryAfterGpuFailure(QString step, const QString &reason, QString &error);
    int runWhisperFull(const whisper_full_params &params, const float *samples, int count);
    // The decoded audio of the run's task: kept, or decoded again after the run let it go for its
    // speech-only copy. Null (with a warning) when it cannot be read again.
    Samples originalAudio();
    int runFromResumePoint(const whisper_full_params &params);
    int runSpeechOnlyFromResumePoint(const whisper_full_params &params);
    // The speech segments the voice-activity pass finds in the decoded audio; false (with a warning)
    // when the pass cannot run, and when a cancel stopped it.
    bool findSpeech(const std::vector<float> &samples, const whisper_full_params &params,
                    std::vector<SpeechOnlyAudio::Span> *spans);
    // The speech-only audio of the run's task, its copy made from a second decode of the file.
    bool buildSpeechOnlyAudio(const whisper_full_params &params);
    void collectSegments(QList<TranscriptionSegment> &segments, QStringList &rawTexts, double offset);
    void collectRunSegments(QList<TranscriptionSegment> &segments, QStringList &rawTexts);
    void placeOnOriginalTimeLine(TranscriptionSegment &segment) const;
    void takeOverCheckpoint(const TranscriptCheckpoint &checkpoint, double audioSeconds, QString &resumeLanguage);
    double speechSecondsOfLastCall(bool vadOn, int *vadSegments) const;
    bool secondPass(const whisper_full_params &params, bool vadOn, TranscriptionResult &result, QStringList &rawTexts,
                    QString &error);
    void redecode(const whisper_full_params &params, QList<TranscriptionSegment> &segments, QStringList &rawTexts);
    std::vector<int> tokenize(const QByteArray &utf8) const;
    QString gpuDescription() const;
    bool cancelRequested() const { return m_cancelRequested.load(std::memory_order_acquire); }

    static bool abortCallback(void *userData);
    static bool encoderBeginCallback(whisper_context *context, whisper_state *state, void *userData);
    static void progressCallback(whisper_context *context, whisper_state *state, int progress, void *userData);
    static void newSegmentCallback(whisper_context *context, whisper_state *state, int count, void *userData);

    // Configuration and model.
    WhisperConfig m_config;
    std::unique_ptr<whisper_context, WhisperContextDeleter> m_context;
    QString m_loadedModelPath;
    bool m_loadedGpuEnabled = false;
    QString m_loadedDeviceBackend;
    QString m_loadedDeviceCard;
    QString m_activeBackend;
    int m_gpuIndex = 0;
    QString m_gpuName;
    QList<int> m_excludedGpus;
    QString m_fallbackReason;
    bool m_contextBroken = false;
    QString m_cpuReason;

    // The run.
    std::atomic_bool m_busy{false};
    std::atomic_bool m_cancelRequested{false};
    TranscriptionTask m_currentTask;
    bool m_memoryReleaseTried = false;
    QList<TranscriptionSegment> m_committedSegments;
    QStringList m_committedTexts;
    QList<TranscriptionSegment> m_runSegments;
    QStringList m_runTexts;
    double m_resumeOffsetSeconds = 0.0;
    // A run with voice-activity detection decodes the speech-only audio of the whole recording (a
    // resumed run from m_speechOnlyStartCs on; -1: the original audio), and its times are times of
    // that audio.
    std::unique_ptr<SpeechOnlyAudio> m_speechOnly;
    qint64 m_speechOnlyStartCs = -1;
    int m_progressBase = 0;
    bool m_decodedThisRun = false;
    int m_lastProgress = -1;
    int m_loggedDecile = 0;
    QElapsedTimer m_runTimer;
    QString m_runFingerprint;
    QString m_runLanguage;
    // The decoded audio; let go while the run decodes the speech-only audio.
    Samples m_samples;
    qint64 m_sampleCount = 0;
    // Why the audio could not be read again, for the run's error.
    QString m_audioError;

    DecodingAdjuster m_adjuster;
    std::function<void()> m_speechFoundHook;
};

// Routes whisper.cpp's log into the program's log ("[whisper] " + text; warnings as WARNING,
// errors as CRITICAL, the rest as DEBUG). Called once at start, before any model is loaded.
void installWhisperLogHandler();
// The callback itself (level as ggml_log_level), public for its test.
void whisperLogCallback(int level, const char *text, void *userData);

// The GPU probe child's speech test: loads the model on GPU device `gpuDevice` (ComputeDevices
// numbering) and decodes two seconds of silence greedily. True when whisper_full returned 0.
bool runWhisperDeviceTest(int gpuDevice, const QString &modelPath);
