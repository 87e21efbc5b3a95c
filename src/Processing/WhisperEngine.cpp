/*
 * Turns one recording at a time into timed segments with whisper.cpp. transcribe resets the state
 * of the run and calls runTask, which loads the model, reads the audio, settles language and
 * prompt, decodes, and then treats repetitions. Segments come in through newSegmentCallback while
 * whisper_full runs; when a GPU fails they move to m_committedSegments and the next attempt goes
 * on after them. The decoded audio is dropped early and read again when a later step needs it.
 * cancel sets an atomic flag, which is polled between steps and inside the decoder and is cleared
 * when the run ends.
 */
#include "WhisperEngine.h"

#include "AudioDecoder.h"
#include "ComputeDevices.h"
#include "CrashReporter.h"
#include "EnginePolicy.h"
#include "GpuProbe.h"
#include "LiveTranscript.h"
#include "MemoryRelease.h"
#include "ModelFileFormat.h"
#include "RepetitionPasses.h"
#include "SpokenLanguage.h"
#include "SystemResources.h"
#include "ThreadIdentity.h"
#include "TranscriptCleanup.h"
#include "WhisperLog.h"
#include "WhisperPrompt.h"

#include <whisper.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr qint64 kSampleRate = 16000;
constexpr qint64 kSmallestModel = 1048576; // a whisper model under 1 MiB is a broken download
constexpr qint64 kGpuOverhead = 268435456; // 256 MiB for buffers beside the weights
// Passed to releaseMemory: the short wait before a load that finds a card too full, the long one
// after a step has failed on a GPU.
constexpr int kReleaseWaitLoadMs = 1500;
constexpr int kReleaseWaitRunMs = 10000;
// A recording of up to 120.0 s, that length included, is decoded with beam search; 120.1 s already
// goes to the greedy decoder.
constexpr double kBeamSearchUpTo = 120.0; // seconds of audio
constexpr int kBeamSize = 5;
// This class's own return codes, used beside those of whisper_full. They are not zero, so the
// retry loop and the later passes treat them as failed calls.
constexpr int kBrokenContext = -100;
// The decoded audio could not be read again for a later pass.
constexpr int kNoAudio = -101;

// The error text of a cancelled run. The worker tells a cancel by the id it noted, not by this
// text.
const QString kCancelled = QStringLiteral("Transcription cancelled by user");

// whisper.cpp's error lines while this thread loads a model (see whisperLogCallback).
thread_local QStringList *t_loadErrors = nullptr;

// What whisper.cpp's loader said against the file's content ("not all tensors loaded from model
// file", "unknown tensor … in model file", "invalid model data (bad magic)"); empty when none of
// its lines blames the file (memory, devices).
QString fileComplaint(const QStringList &errors)
{
    // The first line that blames the file decides. "whisper_model_load: ERROR unknown tensor 'x'
    // in model file" loses the part up to the first colon and space, then the word ERROR. A line
    // without such a colon gives an empty text below and is returned whole.
    for (const QString &line : errors) {
        if (!line.contains(u"model file") && !line.contains(u"invalid model"))
            continue;
        // "whisper_model_load: ERROR not all tensors …": the function name says nothing to a reader.
        QString text = line.section(QStringLiteral(": "), 1).trimmed();
        if (text.startsWith(u"ERROR "))
            text = text.mid(6);
        return text.isEmpty() ? line : text;
    }
    return {};
}

// Why a model file whisper.cpp could not load is damaged, or empty when nothing shows that it is.
QString modelFileDamage(const QString &path, const QStringList &loadErrors)
{
    // The loader's own words come first; the file's structure is examined only when its lines
    // blame nothing on the file.
    const QString complaint = fileComplaint(loadErrors);
    if (!complaint.isEmpty())
        return complaint;
    return ModelFileFormat::structureDamage(path, ModelFileFormat::Kind::Whisper);
}

// One record for the whole process, shared by the engines. Device and reason change under one
// lock, so a reader gets a pair that belongs together.
struct LastRun
{
    QMutex mutex;
    QString device;
    QString reason;
};

LastRun &lastRun()
{
    static LastRun record;
    return record;
}

WhisperEngine::DecodingAdjuster &defaultAdjuster()
{
    static WhisperEngine::DecodingAdjuster adjuster;
    return adjuster;
}

QMutex &defaultAdjusterMutex()
{
    static QMutex mutex;
    return mutex;
}

void setLastRun(const QString &device, const QString &reason)
{
    QMutexLocker lock(&lastRun().mutex);
    lastRun().device = device;
    lastRun().reason = reason;
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString exceptionText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// MORVID_TEST_HOLD_AFTER_CHECKPOINT=1 keeps the transcription thread in its run for good once it
// has handed over its first checkpoint batch, and logs that thread's id: for the tests that end the
// program on a chosen thread while a transcription is under way and part of it is kept. Without
// the variable nothing happens.
void holdAfterCheckpointForTestIfAsked()
{
    // Read once per process; a later change of the variable has no effect.
    static const bool asked = qEnvironmentVariableIntValue("MORVID_TEST_HOLD_AFTER_CHECKPOINT") == 1;
    if (!asked)
        return;
    whisperLog(Logger::Warning, QStringLiteral("whisper: held in its run after the first checkpoint on thread %1 until "
                                               "the process is killed (MORVID_TEST_HOLD_AFTER_CHECKPOINT)")
                                    .arg(platform::currentThreadId()));
    for (;;)
        QThread::sleep(3600);
}

// Puts the thread's crash stage back to "idle" when an exception leaves the scope it guards.
class ActivityGuard
{
public:
    ActivityGuard() = default;
    ActivityGuard(const ActivityGuard &) = delete;
    ActivityGuard &operator=(const ActivityGuard &) = delete;
    ~ActivityGuard()
    {
        if (m_armed)
            CrashReporter::setStage("idle");
    }
    // Armed after the stage has been set and disarmed on the normal way out, where the caller sets
    // "idle" itself. The destructor therefore acts only when the scope is left in between.
    void arm() { m_armed = true; }
    void disarm() { m_armed = false; }

private:
    bool m_armed = false;
};

// Reads one decoded segment: its times, trimmed text and, when asked, its words from the text
// tokens. Times are seconds on the original audio (token times are mapped back through VAD).
bool readWhisperSegment(whisper_context *context, int index, bool withWords, TranscriptionSegment &segment,
                        QString *rawText)
{
    const char *text = whisper_full_get_segment_text(context, index);
    const QString raw = text ? QString::fromUtf8(text) : QString();
    if (rawText)
        *rawText = raw;
    // whisper.cpp counts in hundredths of a second: 1234 becomes 12.34 s. Which time line that is
    // depends on the audio it was given, so the callers still have to place the segment.
    segment.start = double(whisper_full_get_segment_t0(context, index)) / 100.0;
    segment.end = double(whisper_full_get_segment_t1(context, index)) / 100.0;
    segment.text = raw.trimmed();
    segment.speakerId = -1;
    segment.words.clear();
    if (withWords) {
        const whisper_token eot = whisper_token_eot(context);
        WordAssembler words;
        const int tokens = whisper_full_n_tokens(context, index);
        for (int t = 0; t < tokens; ++t) {
            // Ids from end-of-text upwards are whisper's special tokens, such as language marks
            // and time stamps; they carry no spoken text and would end up inside words.
            if (whisper_full_get_token_id(context, index, t) >= eot)
                continue;
            const char *piece = whisper_full_get_token_text(context, index, t);
            if (!piece || !*piece)
                continue;
            const whisper_token_data data = whisper_full_get_token_data(context, index, t);
            // A token may hold just part of a UTF-8 character, so the raw bytes go to the
            // assembler and are not turned into a QString one by one. The token times are filled
            // because runTask sets token_timestamps.
            words.add(QByteArray(piece), double(whisper_full_vad_original_time(context, data.t0)) / 100.0,
                      double(whisper_full_vad_original_time(context, data.t1)) / 100.0);
        }
        segment.words = words.finish();
    }
    // A segment of nothing but white space yields false and the callers skip it, so their lists
    // can be shorter than whisper.cpp's segment count.
    return !segment.text.isEmpty();
}

std::vector<whisper_token> tokenizeForWhisper(whisper_context *context, const QByteArray &utf8)
{
    std::vector<whisper_token> tokens;
    if (utf8.isEmpty() || !context)
        return tokens;
    // When the buffer is too small, whisper_tokenize returns the needed size as a negative number:
    // -700 means that 700 tokens are needed, and the second call gets exactly that room. A count
    // that is still negative ends as an empty list.
    tokens.resize(512);
    int n = whisper_tokenize(context, utf8.constData(), tokens.data(), int(tokens.size()));
    if (n < 0) {
        tokens.resize(size_t(-n));
        n = whisper_tokenize(context, utf8.constData(), tokens.data(), int(tokens.size()));
    }
    tokens.resize(size_t(std::max(n, 0)));
    return tokens;
}

// The second-pass parameters: the prompt given as tokens and the decoder's text context limited
// to them, so no text decoded earlier in the same call conditions what follows.
whisper_full_params secondPassParams(whisper_context *context, const whisper_full_params &params,
                                     std::vector<whisper_token> &storage)
{
    whisper_full_params copy = params;
    // The returned parameters point into storage, which belongs to the caller and must stay alive
    // and unchanged for as long as they are used. With 40 prompt tokens the text context is
    // limited to 41, without a prompt to 0.
    storage = params.initial_prompt ? tokenizeForWhisper(context, QByteArray(params.initial_prompt))
                                    : std::vector<whisper_token>();
    copy.prompt_tokens = storage.empty() ? nullptr : storage.data();
    copy.prompt_n_tokens = int(storage.size());
    copy.initial_prompt = nullptr;
    copy.carry_initial_prompt = true;
    copy.n_max_text_ctx = storage.empty() ? 0 : int(storage.size()) + 1;
    return copy;
}

void whisperLogAdapter(ggml_log_level level, const char *text, void *userData)
{
    whisperLogCallback(int(level), text, userData);
}

} // namespace

void WhisperContextDeleter::operator()(whisper_context *context) const noexcept
{
    // The operator is noexcept, so an exception that left it would end the program.
    try {
        whisper_free(context);
    } catch (...) {
    }
}

WhisperEngine::WhisperEngine(const WhisperConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    // The default adjuster is copied at construction; setting another default later reaches new
    // engines, not this one.
    QMutexLocker lock(&defaultAdjusterMutex());
    m_adjuster = defaultAdjuster();
}

void WhisperEngine::setDefaultDecodingAdjuster(DecodingAdjuster adjuster)
{
    QMutexLocker lock(&defaultAdjusterMutex());
    defaultAdjuster() = std::move(adjuster);
}

WhisperEngine::~WhisperEngine()
{
    freeModel();
}

void WhisperEngine::setConfig(const WhisperConfig &config)
{
    m_config = config;
    // A reload is needed only for what whisper.cpp fixes when it loads: file, GPU use, back end
    // and card. Language, vocabulary or thread count change without one. This can free the model,
    // so it must not be called during a run; the worker calls it before transcribe or when it is
    // not busy.
    if (m_loadedModelPath != config.modelPath || m_loadedGpuEnabled != config.gpuEnabled
        || m_loadedDeviceBackend != config.deviceBackend || m_loadedDeviceCard != config.deviceCard)
        freeModel();
}

QString WhisperEngine::resolveDevice() const
{
    // An empty result stands for the CPU throughout this class. A non-empty m_cpuReason holds the
    // current job there until restoreDevice clears it, whatever the settings say.
    if (!m_config.gpuEnabled || !m_cpuReason.isEmpty())
        return QString();
    const QString backend = m_config.deviceBackend.isEmpty() ? ComputeDevices::resolveBackend(QStringLiteral("auto"))
                                                             : m_config.deviceBackend;
    if (backend.isEmpty() || EnginePolicy::isBackendDisabled(backend))
        return QString();
    return backend;
}

QByteArray WhisperEngine::stageName(const char *phase) const
{
    // Phase "load" without an active back end gives "whisper-load-cpu".
    return QStringLiteral("whisper-%1-%2")
        .arg(QLatin1String(phase), m_activeBackend.isEmpty() ? QStringLiteral("cpu") : m_activeBackend)
        .toLatin1();
}

QString WhisperEngine::gpuDescription() const
{
    return m_activeBackend.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes (%1)").arg(m_activeBackend);
}

bool WhisperEngine::loadModel(QString &error)
{
    // The m_loaded fields hold the settings the model was loaded for, not the device it ended up
    // on, so a context that fell back to the CPU passes this test too. A reuse leaves
    // m_activeBackend and the last-run record as that load set them.
    if (m_context && !m_contextBroken && m_loadedModelPath == m_config.modelPath
        && m_loadedGpuEnabled == m_config.gpuEnabled && m_loadedDeviceBackend == m_config.deviceBackend
        && m_loadedDeviceCard == m_config.deviceCard)
        return true;

    freeModel();
    setLastRun(QString(), QString());
    // Cleared before the file checks: after a failed load runTask takes an empty back end as a
    // sign that there is no GPU to fall back from, so a missing or truncated file fails at once
    // without tries on other devices.
    m_activeBackend.clear();

    const QFileInfo file(m_config.modelPath);
    if (!file.isFile()) {
        error = QStringLiteral("Whisper model not found: %1").arg(m_config.modelPath);
        return false;
    }
    const qint64 size = file.size();
    if (size < kSmallestModel) {
        error = QStringLiteral("Whisper model looks truncated (%1 bytes): %2").arg(size).arg(m_config.modelPath);
        return false;
    }

    m_activeBackend = resolveDevice();
    QString reason;
    const QString disabled = EnginePolicy::disabledBackend();
    // The reason tells why the job is not on a GPU. A reason set for this job, such as
    // "after_crash", is written over the general one below, and a back end that does not start
    // writes over both.
    if (m_activeBackend.isEmpty() && !disabled.isEmpty() && ComputeDevices::gpuBackends().contains(disabled))
        reason = QStringLiteral("crash_policy");
    if (!m_cpuReason.isEmpty())
        reason = m_cpuReason;
    if (!m_activeBackend.isEmpty() && !ComputeDevices::backendStarts(m_activeBackend)) {
        m_activeBackend.clear();
        reason = QStringLiteral("init_failed");
    }

    if (!m_activeBackend.isEmpty()) {
        // The estimate is the file size plus a fifth plus 256 MiB. A file of 1500000000 bytes
        // needs 1500000000 + 300000000 + 268435456 = 2068435456 bytes, logged as 1972 MB.
        const quint64 need = quint64(size) + quint64(size) / 5 + quint64(kGpuOverhead);
        bool asked = false;
        bool placed = false;
        for (const ComputeDevices::GpuDeviceInfo &device :
             ComputeDevices::gpuDevices(m_activeBackend, m_config.deviceCard)) {
            if (m_excludedGpus.contains(device.index))
                continue;
            quint64 freeBytes = device.freeBytes;
            int released = 0;
            // Other models are asked to leave video memory at most once per load, at the first
            // card found too full. The free memory of that card is read again only if at least one
            // did leave.
            if (!asked && lacksHeadroom(freeBytes, need)) {
                asked = true;
                released = releaseMemory(kReleaseWaitLoadMs);
                if (released > 0)
                    freeBytes = ComputeDevices::gpuMemory(device.index);
            }
            const bool fits = hasEnoughMemory(freeBytes, need);
            whisperLog(Logger::Info,
                       QStringLiteral("whisper: %1 has %2 MB free, the model needs about %3 MB%4%5")
                           .arg(device.label)
                           .arg(freeBytes / 1048576)
                           .arg(need / 1048576)
                           .arg(released > 0 ? QStringLiteral(" (after %1 model(s) left video memory)").arg(released)
                                             : QString(),
                                fits ? QString() : QStringLiteral(": not enough")));
            // The first card with room wins, in the order gpuDevices lists them.
            // retryAfterGpuFailure later rules out the card by the index stored here.
            if (fits) {
                m_gpuIndex = device.index;
                m_gpuName = device.label;
                placed = true;
                break;
            }
        }
        if (!placed) {
            whisperLog(Logger::Warning,
                       (m_excludedGpus.isEmpty()
                            ? QStringLiteral("whisper: not enough free memory on %1; this job runs on the CPU")
                            : QStringLiteral("whisper: no other %1 device to run on; this job runs on the CPU"))
                           .arg(m_activeBackend));
            // Setting m_cpuReason holds the rest of this job on the CPU. If cards were ruled out
            // earlier, the reason is the failure that ruled them out, not low memory, which was
            // then not the first cause.
            m_activeBackend.clear();
            m_cpuReason = m_excludedGpus.isEmpty() ? QStringLiteral("low_memory") : m_fallbackReason;
            reason = m_cpuReason;
        }
    }

    if (!m_activeBackend.isEmpty()) {
        GpuProbe::Request probe;
        probe.engine = QStringLiteral("whisper");
        probe.backend = m_activeBackend;
        probe.card = m_config.deviceCard;
        probe.device = m_gpuIndex;
        probe.modelPath = m_config.modelPath;
        probe.mlock = false;
        // A failed probe moves this load to the CPU without setting m_cpuReason. Unless something
        // else in the job calls for it, restoreDevice then keeps the context, and later jobs with
        // the same settings reuse it.
        if (!GpuProbe::check(probe)) {
            m_activeBackend.clear();
            reason = QStringLiteral("probe_failed");
        }
    }

    // Recorded before the load itself, so the record names the chosen device even if whisper.cpp
    // then fails to load the model.
    setLastRun(m_activeBackend.isEmpty() ? QStringLiteral("cpu") : m_activeBackend, reason);

    ComputeDevices::loadBackends(); // the CPU module, which every model needs
    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = !m_activeBackend.isEmpty();
    if (contextParams.use_gpu)
        contextParams.gpu_device = m_gpuIndex;

    whisperLog(Logger::Info, QStringLiteral("Loading whisper model: %1 (gpu=%2)").arg(m_config.modelPath, gpuDescription()));
    if (!disabled.isEmpty())
        whisperLog(Logger::Warning, QStringLiteral("whisper: %1 disabled by crash fallback: %2")
                                        .arg(disabled, EnginePolicy::cpuFallbackReason()));
    CrashReporter::setGpuNote(m_activeBackend.isEmpty() ? "cpu" : ComputeDevices::label(m_activeBackend).toUtf8().constData());

    const QByteArray path = m_config.modelPath.toUtf8();
    ActivityGuard guard;
    CrashReporter::setStage(stageName("load").constData());
    guard.arm();
    whisper_context *context = nullptr;
    QStringList loadErrors;
    // The log callback appends to this local list through the thread's pointer. Both catch blocks
    // fall through to the reset below, so the pointer does not outlive the list.
    t_loadErrors = &loadErrors;
    try {
        context = whisper_init_from_file_with_params(path.constData(), contextParams);
    } catch (const std::exception &e) {
        whisperLog(Logger::Critical, QStringLiteral("whisper: loading the model failed: %1").arg(exceptionText(e)));
        context = nullptr;
    } catch (...) {
        whisperLog(Logger::Critical, QStringLiteral("whisper: loading the model failed"));
        context = nullptr;
    }
    t_loadErrors = nullptr;
    guard.disarm();
    CrashReporter::setStage("idle");

    if (!context) {
        // A damaged file is told apart from a load that failed for want of memory or a device:
        // the model then has to be set up again, and trying another device is of no use.
        const QString damage = modelFileDamage(m_config.modelPath, loadErrors);
        error = damage.isEmpty() ? QStringLiteral("Failed to load whisper model: %1").arg(m_config.modelPath)
                                 : QStringLiteral("Whisper model file is damaged: %1 (%2)").arg(m_config.modelPath, damage);
        return false;
    }
    // From here the context owns the model and the m_loaded fields describe it. A failed load
    // leaves m_loadedModelPath empty and m_activeBackend as it was chosen, which tells the caller
    // whether a GPU was in use.
    m_context.reset(context);
    m_loadedModelPath = m_config.modelPath;
    m_loadedGpuEnabled = m_config.gpuEnabled;
    m_loadedDeviceBackend = m_config.deviceBackend;
    m_loadedDeviceCard = m_config.deviceCard;
    return true;
}

void WhisperEngine::freeModel()
{
    // The pointer is taken out of m_context first, so a whisper_free that throws is not repeated
    // by the deleter. Exceptions are logged here, while the deleter would swallow them silently.
    if (whisper_context *context = m_context.release()) {
        try {
            whisper_free(context);
        } catch (const std::exception &e) {
            whisperLog(Logger::Warning,
                       QStringLiteral("whisper: freeing the model failed (%1); it is left behind").arg(exceptionText(e)));
        } catch (...) {
            whisperLog(Logger::Warning, QStringLiteral("whisper: freeing the model failed; it is left behind"));
        }
    }
    // The flag described the context that has just gone; left set, it would make the next loaded
    // model look broken.
    m_contextBroken = false;
    m_loadedModelPath.clear();
}

void WhisperEngine::unloadModelIfIdle()
{
    if (!m_busy.load() && m_context) {
        whisperLog(Logger::Info, QStringLiteral("whisper: model unloaded until the next transcription"));
        freeModel();
    }
}

void WhisperEngine::cancel()
{
    // This takes effect at the next poll: between the steps of runTask, between VAD pieces, or in
    // whisper.cpp's abort callback. The flag stays set until a run ends, so it may be sent only
    // for a task that is marked running; sent to an idle engine it would stop the next run.
    m_cancelRequested.store(true, std::memory_order_seq_cst);
}

QPair<QString, QString> WhisperEngine::lastRunDevice()
{
    QMutexLocker lock(&lastRun().mutex);
    return {lastRun().device, lastRun().reason};
}

QString WhisperEngine::checkpointFingerprint(qint64 sampleCount, const QString &language, bool vadOn) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QFileInfo model(m_config.modelPath);
    // The model counts by file name and size, so moving it to another folder keeps a checkpoint
    // usable. Thread count and device are left out, so a run begun on the GPU can go on on the
    // CPU. Another order or a further line here makes the checkpoints kept so far unusable.
    const QStringList lines{QString::number(sampleCount),
                            model.fileName(),
                            QString::number(model.exists() ? model.size() : 0),
                            language,
                            m_config.translate ? QStringLiteral("translate") : QString(),
                            vadOn ? QStringLiteral("vad") : QString(),
                            m_config.vocabulary};
    for (const QString &line : lines) {
        hash.addData(line.toUtf8());
        // The line end after each value keeps neighbours apart: "ab" and "c" must not hash like
        // "a" and "bc".
        hash.addData(QByteArrayView("\n", 1));
    }
    // The result is "1:" and 32 hex digits, half of the SHA-256 sum.
    return QStringLiteral("1:") + QString::fromLatin1(hash.result().toHex().left(32));
}

std::vector<int> WhisperEngine::tokenize(const QByteArray &utf8) const
{
    const std::vector<whisper_token> tokens = tokenizeForWhisper(m_context.get(), utf8);
    return std::vector<int>(tokens.begin(), tokens.end());
}

// ---------------------------------------------------------------------------------------------
// Language detection

QString WhisperEngine::detectLanguage(const std::vector<float> &samples, int threads, bool *failed)
{
    // Language ids start at 0, so the highest id plus one is the number of languages.
    const int languageCount = whisper_lang_max_id() + 1;
    ActivityGuard guard;
    auto judge = [&](const SpokenLanguage::Window &window, std::vector<float> &probabilities) {
        SpokenLanguage::Verdict verdict;
        // Once a window has broken the context, the windows after it are answered here without
        // touching it again.
        if (!m_context || m_contextBroken) {
            verdict.rc = -6;
            verdict.broken = true;
            return verdict;
        }
        try {
            // Only the window is turned into mel features, replacing those of the window before,
            // so the detection below starts at offset 0. A window whose features fail is skipped
            // and does not count as a failure of the device.
            if (whisper_pcm_to_mel(m_context.get(), samples.data() + window.start, int(window.length), threads) != 0) {
                verdict.skipped = true;
                return verdict;
            }
            // whisper.cpp writes one probability per language id, so the vector must hold
            // languageCount values.
            verdict.rc = whisper_lang_auto_detect(m_context.get(), 0, threads, probabilities.data());
        } catch (const std::exception &e) {
            whisperLog(Logger::Critical, QStringLiteral("whisper: language detection failed: %1").arg(exceptionText(e)));
            m_contextBroken = true;
            verdict.rc = -6;
        } catch (...) {
            whisperLog(Logger::Critical, QStringLiteral("whisper: language detection failed"));
            m_contextBroken = true;
            verdict.rc = -6;
        }
        verdict.broken = m_contextBroken;
        return verdict;
    };
    auto codeOf = [](int index) {
        const char *code = whisper_lang_str(index);
        return code ? QString::fromLatin1(code) : QString();
    };
    const SpokenLanguage::Detection detection = SpokenLanguage::detect(
        samples.data(), qint64(samples.size()), languageCount, judge, codeOf, m_cancelRequested, failed, [&] {
            CrashReporter::setStage(stageName("run").constData());
            guard.arm();
        });
    // The stage is set by the last callback given to detect, not before the call, so it is put
    // back only if a window was judged.
    if (detection.judgedAny) {
        guard.disarm();
        CrashReporter::setStage("idle");
    }
    return detection.code;
}

// ---------------------------------------------------------------------------------------------
// The run

void WhisperEngine::transcribe(const TranscriptionTask &task)
{
    if (m_busy.load()) {
        emit transcriptionFailed(task.id, QStringLiteral("Engine is already processing another task"));
        return;
    }
    m_currentTask = task;
    // The cancel flag is not cleared here but when a run ends: the worker marks a task running
    // before this call, and a cancel that arrives in between must stop this run.
    m_lastProgress = -1;
    m_busy.store(true);
    m_memoryReleaseTried = false;
    m_excludedGpus.clear();
    m_fallbackReason.clear();
    clearRunState();

    // The mark is only read here and is consumed in restoreDevice after the run, so a run that
    // does not get to its end leaves it in place for the next start.
    const bool cpuMarkSeen = EnginePolicy::isCpuForNextJob(QStringLiteral("whisper"));
    if (cpuMarkSeen && m_config.gpuEnabled) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: the app stopped on the GPU the last time; this job runs on the CPU"));
        // A model already loaded on the GPU would still match the settings and be reused, whatever
        // m_cpuReason says, so it has to go first.
        freeModel();
        m_cpuReason = QStringLiteral("after_crash");
    }

    TranscriptionResult result;
    QString error;
    bool ok = false;
    try {
        ok = runTask(task, result, error);
    } catch (const std::exception &e) {
        // Nothing in the run is meant to throw; a stray exception still ends it as a failure.
        error = QStringLiteral("whisper: transcription failed: %1").arg(exceptionText(e));
        // An exception from an unknown place may have left the context half changed; with the flag
        // set restoreDevice frees it.
        m_contextBroken = true;
    } catch (...) {
        error = QStringLiteral("whisper: transcription failed");
        m_contextBroken = true;
    }

    if (ok) {
        emit progressUpdated(task.id, 100);
        if (!m_activeBackend.isEmpty())
            EnginePolicy::onGpuJobSucceeded(m_activeBackend);
        // The worker's slot runs inside this emit. The task is over for it before the cleanup
        // below, but its next call is posted and so finds this method finished.
        emit transcriptionCompleted(task.id, result);
    } else {
        emit transcriptionFailed(task.id, error);
    }

    restoreDevice(cpuMarkSeen);
    clearRunState();
    // Cleared after the final signal, when the worker no longer counts the task as running and
    // sends no further cancel for it. A cancel that came too late for this run is dropped here and
    // does not stop the next one.
    m_cancelRequested.store(false, std::memory_order_seq_cst);
    m_busy.store(false);
}

void WhisperEngine::clearRunState()
{
    // Called before and after a run: before, so nothing of an earlier recording gets into this
    // one; after, so an idle engine does not hold hours of audio and segments.
    m_committedSegments.clear();
    m_committedTexts.clear();
    m_runSegments.clear();
    m_runTexts.clear();
    m_resumeOffsetSeconds = 0.0;
    m_speechOnly.reset();
    m_speechOnlyStartCs = -1;
    m_progressBase = 0;
    m_decodedThisRun = false;
    m_runFingerprint.clear();
    m_runLanguage.clear();
    m_samples.reset();
    m_sampleCount = 0;
    m_audioError.clear();
}

qint64 WhisperEngine::heldAudioSamples() const
{
    // Counts both copies the engine may hold at once. An hour of audio is 57.6 million samples,
    // about 230 MB as floats.
    return (m_samples ? qint64(m_samples->size()) : 0)
        + (m_speechOnly ? qint64(m_speechOnly->samples().size()) : 0);
}

WhisperEngine::Samples WhisperEngine::originalAudio()
{
    if (m_samples)
        return m_samples;
    QString error;
    Samples samples = loadSharedAudio(m_currentTask.inputPath, &error);
    // Resume points, speech spans and the checkpoint fingerprint were worked out for m_sampleCount
    // samples. A file that now has another length would put them at the wrong places, so it counts
    // as unreadable.
    if (samples && qint64(samples->size()) != m_sampleCount) {
        samples.reset();
        error = QStringLiteral("it changed since the run began");
    }
    if (!samples) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: the audio cannot be read again: %1").arg(error));
        // Kept for runTask, which puts it into the error message when the run ends with kNoAudio.
        m_audioError = error;
        return {};
    }
    m_samples = samples;
    return m_samples;
}

void WhisperEngine::restoreDevice(bool cpuMarkSeen)
{
    if (cpuMarkSeen)
        EnginePolicy::consumeCpuForNextJob(QStringLiteral("whisper"));
    // A job pushed off its device leaves a context that still matches the settings; it is freed so
    // that the next job tries the GPU again. A job that ran as configured keeps its model loaded.
    if (!m_cpuReason.isEmpty() || !m_excludedGpus.isEmpty() || m_contextBroken) {
        freeModel();
        m_cpuReason.clear();
        m_excludedGpus.clear();
        m_fallbackReason.clear();
    }
}

bool WhisperEngine::runTask(const TranscriptionTask &task, TranscriptionResult &result, QString &error)
{
    auto cancelled = [&] {
        if (!cancelRequested())
            return false;
        error = kCancelled;
        return true;
    };

    // Cancelled before the run began: nothing is loaded for it.
    if (cancelled())
        return false;

    if (!QFileInfo(task.inputPath).isFile()) {
        error = QStringLiteral("Input file does not exist: %1").arg(task.inputPath);
        return false;
    }

    if (!loadModel(error)) {
        // After a failed load a non-empty back end means that a GPU was tried. On the CPU there is
        // nothing to fall back to, and the error of loadModel stands.
        if (m_activeBackend.isEmpty() || !retryAfterGpuFailure(QStringLiteral("loading the model"),
                                                               QStringLiteral("load_failed"), error))
            return false;
    }

    // Sent after the model is loaded and before the audio is read, so a task can fail without
    // having been reported as started.
    emit transcriptionStarted(task.id);

    QString audioError;
    m_samples = loadSharedAudio(task.inputPath, &audioError);
    if (!m_samples) {
        error = audioError;
        return false;
    }
    const qint64 sampleCount = qint64(m_samples->size());
    m_sampleCount = sampleCount;
    const double audioSeconds = double(sampleCount) / double(kSampleRate);

    if (cancelled())
        return false;

    const QString languageSetting = task.language.isEmpty() ? m_config.language : task.language;
    const bool vadOn = !m_config.vadModelPath.isEmpty() && QFileInfo::exists(m_config.vadModelPath);
    // The fingerprint takes the language setting, not the detected language. A run on "auto" thus
    // finds its own checkpoint again before any detection.
    m_runFingerprint = checkpointFingerprint(sampleCount, languageSetting, vadOn);

    QString resumeLanguage;
    if (!task.checkpoint.segments.isEmpty())
        takeOverCheckpoint(task.checkpoint, audioSeconds, resumeLanguage);

    const bool beam = audioSeconds <= kBeamSearchUpTo;
    whisper_full_params params = whisper_full_default_params(beam ? WHISPER_SAMPLING_BEAM_SEARCH : WHISPER_SAMPLING_GREEDY);
    if (beam)
        params.beam_search.beam_size = kBeamSize;
    params.n_threads = inferenceThreadCount(m_config.maxThreads);
    params.translate = m_config.translate;

    QString runLanguage = languageSetting.trimmed().toLower();
    if (runLanguage.isEmpty())
        runLanguage = QStringLiteral("auto");
    // The kept part was decoded in this language. Taking it over skips the detection and keeps the
    // rest from being decoded in another one.
    if (!resumeLanguage.isEmpty())
        runLanguage = resumeLanguage;

    // With translation on, "auto" goes to whisper.cpp as it is, which then detects the language
    // itself.
    if (runLanguage == QLatin1String("auto") && !params.translate) {
        bool detectionFailed = false;
        QString detected = detectLanguage(*m_samples, params.n_threads, &detectionFailed);
        if (detectionFailed && !cancelRequested()) {
            // A retry that finds a device repeats the detection there. Without one there are two
            // cases: on the CPU the model was not touched and the run goes on with "auto"; after
            // the GPU attempts ran out no context is left, and error holds the message of the last
            // load.
            if (retryAfterGpuFailure(QStringLiteral("language detection"), QStringLiteral("run_failed"), error))
                detected = detectLanguage(*m_samples, params.n_threads, nullptr);
            else if (!m_context)
                return false;
        }
        if (!detected.isEmpty())
            runLanguage = detected;
    } else {
        whisperLog(Logger::Info, QStringLiteral("whisper: language set to %1").arg(runLanguage));
    }

    if (cancelled())
        return false;

    m_runLanguage = runLanguage;
    // params holds bare pointers to the language, the VAD path and the prompt. These byte arrays
    // must therefore live until the last pass of this method, the second pass included.
    const QByteArray languageUtf8 = runLanguage.toUtf8();
    params.language = languageUtf8.constData();

    const QByteArray vadPath = m_config.vadModelPath.toUtf8();
    if (vadOn) {
        params.vad = true;
        params.vad_model_path = vadPath.constData();
        params.vad_params = whisper_vad_default_params();
    }
    // The word times read in readWhisperSegment come from these token times.
    params.token_timestamps = true;
    params.suppress_nst = true;

    const QString priming = WhisperPrompt::primingSentence(runLanguage);
    // The priming sentence has priority and the vocabulary gets what is left: a priming of 20
    // tokens leaves kTokenBudget - 20. Tokens are counted by the loaded model, so this has to come
    // after loadModel.
    const int budget = WhisperPrompt::kTokenBudget - int(tokenize(priming.toUtf8()).size());
    const QString vocabulary = WhisperPrompt::trimVocabularyToTokens(
        m_config.vocabulary, budget, [this](const QString &text) { return int(tokenize(text.toUtf8()).size()); });
    if (vocabulary.size() < m_config.vocabulary.size())
        whisperLog(Logger::Warning, QStringLiteral("whisper: vocabulary cut from %1 to %2 characters to fit %3 tokens")
                                        .arg(m_config.vocabulary.size())
                                        .arg(vocabulary.size())
                                        .arg(budget));
    const QByteArray promptUtf8 = WhisperPrompt::join(priming, vocabulary).toUtf8();
    if (!promptUtf8.isEmpty()) {
        params.initial_prompt = promptUtf8.constData();
        // Has whisper.cpp put the prompt before every window it decodes, not just the first, so
        // that the vocabulary still counts late in a long recording.
        params.carry_initial_prompt = true;
    }

    params.new_segment_callback = &WhisperEngine::newSegmentCallback;
    params.new_segment_callback_user_data = this;
    params.progress_callback = &WhisperEngine::progressCallback;
    params.progress_callback_user_data = this;
    params.abort_callback = &WhisperEngine::abortCallback;
    params.abort_callback_user_data = this;
    params.print_special = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;

    const QString modelName = QFileInfo(m_config.modelPath).fileName();
    whisperLog(Logger::Info,
               QStringLiteral("whisper: start %1 s audio, model=%2, threads=%3, gpu=%4, vocabulary=%5 chars, "
                              "language=%6, vad=%7, decoding=%8")
                   .arg(oneDecimal(audioSeconds), modelName)
                   .arg(params.n_threads)
                   .arg(gpuDescription())
                   .arg(vocabulary.size())
                   .arg(runLanguage, vadOn ? QStringLiteral("on") : QStringLiteral("off"),
                        beam ? QStringLiteral("beam %1").arg(kBeamSize) : QStringLiteral("greedy")));

    if (m_context)
        whisper_reset_timings(m_context.get());
    m_loggedDecile = 0;
    m_runTimer.restart();
    int rc = runFromResumePoint(params);

    // Only an attempt on a GPU is repeated. The loop ends because each retry uses up the run's one
    // memory release, rules out a card or arrives on the CPU, where m_activeBackend is empty.
    while (rc != 0 && !cancelRequested() && !m_activeBackend.isEmpty()) {
        // What the failed attempt decoded is kept: its segments join the committed ones before
        // runFromResumePoint clears m_runSegments and looks for the new start. Left out, the next
        // attempt would decode the same stretch again.
        m_committedSegments.append(m_runSegments);
        m_committedTexts.append(m_runTexts);
        if (!retryAfterGpuFailure(QStringLiteral("whisper_full (rc=%1)").arg(rc), QStringLiteral("run_failed"), error))
            return false;
        m_loggedDecile = 0;
        m_lastProgress = -1;
        m_runTimer.restart();
        rc = runFromResumePoint(params);
    }
    // The run has read its audio: of the speech-only copy only the map of its times is needed now.
    if (m_speechOnly)
        m_speechOnly->releaseSamples();

    // The timer starts anew with each attempt, so after a retry the time and speed logged here are
    // those of the last attempt alone.
    const double elapsed = double(m_runTimer.elapsed()) / 1000.0;
    whisperLog(Logger::Info,
               QStringLiteral("whisper: %1 s audio in %2 s (%3x real time), threads=%4, gpu=%5, model=%6, rc=%7%8")
                   .arg(oneDecimal(audioSeconds), oneDecimal(elapsed),
                        QString::number(elapsed > 0.0 ? audioSeconds / elapsed : 0.0, 'f', 2))
                   .arg(params.n_threads)
                   .arg(gpuDescription(), modelName)
                   .arg(rc)
                   .arg(cancelRequested() ? QStringLiteral(" (cancelled)") : QString()));
    if (m_context && !m_contextBroken)
        whisper_print_timings(m_context.get());

    if (cancelled())
        return false;
    if (rc == kNoAudio) {
        error = QStringLiteral("The audio cannot be read again: %1").arg(m_audioError);
        return false;
    }
    if (rc != 0) {
        error = QStringLiteral("whisper_full failed with code %1").arg(rc);
        return false;
    }

    QString language;
    // The context is asked only if this run decoded something; otherwise it holds no result for
    // this recording and the language of the kept part counts. This has to come before redecode,
    // because another whisper_full call replaces the result in the context.
    if (m_decodedThisRun && m_context) {
        const int id = whisper_full_lang_id(m_context.get());
        const char *code = id >= 0 ? whisper_lang_str(id) : nullptr;
        if (code)
            language = QString::fromLatin1(code);
    }
    if (language.isEmpty() && !m_committedSegments.isEmpty() && m_runLanguage != QLatin1String("auto"))
        language = m_runLanguage;

    // The result is the committed segments followed by those read once more from the context.
    // m_runSegments is not used for it; that list serves the checkpoint numbers and a retry.
    QList<TranscriptionSegment> segments = m_committedSegments;
    QStringList rawTexts = m_committedTexts;
    if (m_decodedThisRun)
        collectRunSegments(segments, rawTexts);

    double speechSeconds = audioSeconds;
    int vadSegments = 0;
    if (vadOn && m_speechOnly) {
        // The map of the speech-only copy covers the whole recording, kept part included, so
        // nothing has to be added up.
        vadSegments = m_speechOnly->segmentCount();
        speechSeconds = m_speechOnly->speechSeconds();
        whisperLog(Logger::Info, QStringLiteral("whisper: VAD found %1 speech segment(s), %2 s of %3 s")
                                     .arg(vadSegments)
                                     .arg(oneDecimal(speechSeconds), oneDecimal(audioSeconds)));
    } else if (vadOn) {
        // Without that copy whisper.cpp's own VAD knows just the last call, so the speech in the
        // committed part is estimated from its segments: words of 0.4 s and 0.3 s count as 0.7 s,
        // and a segment without words counts with its whole length.
        double sum = 0.0;
        for (const auto &segment : std::as_const(m_committedSegments)) {
            if (segment.words.isEmpty()) {
                sum += std::max(0.0, segment.end - segment.start);
            } else {
                for (const auto &word : segment.words)
                    sum += std::max(0.0, word.end - word.start);
            }
        }
        sum += m_decodedThisRun ? speechSecondsOfLastCall(true, &vadSegments) : 0.0;
        whisperLog(Logger::Info, QStringLiteral("whisper: VAD found %1 speech segment(s), %2 s of %3 s")
                                     .arg(vadSegments)
                                     .arg(oneDecimal(sum), oneDecimal(audioSeconds)));
        speechSeconds = sum;
    }

    redecode(params, segments, rawTexts);

    if (cancelled())
        return false;

    // The raw texts still have the leading space whisper.cpp gives them: " Hello there." and " How
    // are you?" join to "Hello there. How are you?". The trimmed texts of the segments would run
    // together.
    const QString text = rawTexts.join(QString()).trimmed();
    if (text.isEmpty()) {
        // Silence is named as the cause only if VAD was on, found no segment and no part of an
        // earlier attempt was kept; in the other cases speech may have been there.
        error = vadOn && vadSegments == 0 && m_committedSegments.isEmpty()
            ? QStringLiteral("No speech found in this recording")
            : QStringLiteral("Transcription produced no text");
        return false;
    }

    result.text = text;
    result.segments = segments;
    result.language = language;
    result.speechSeconds = speechSeconds;
    TranscriptAssessment assessment = assessTranscript(segments, speechSeconds);
    result.suspect = assessment.suspect;
    result.suspectReason = assessment.reason;

    if (assessment.reason == QLatin1String("repetition")) {
        // False comes back only for a cancel. A second pass that fails or does not help leaves the
        // first result and its suspect mark in place, and the task still completes.
        if (!secondPass(params, vadOn, result, rawTexts, error))
            return false;
    }

    if (!result.suspect) {
        const qsizetype before = result.segments.size();
        // result.text was put together before and is not changed by this. A suspect transcript
        // keeps its segments as they were decoded.
        if (joinSentenceFragments(result.segments, &rawTexts) > 0)
            whisperLog(Logger::Info, QStringLiteral("whisper: %1 segments joined into %2 (sentence fragments)")
                                         .arg(before)
                                         .arg(result.segments.size()));
    }

    if (result.suspect)
        whisperLog(Logger::Warning, QStringLiteral("whisper: transcript looks wrong (%1): %2 chars, %3 segments, language=%4")
                                        .arg(result.suspectReason)
                                        .arg(result.text.size())
                                        .arg(result.segments.size())
                                        .arg(result.language));
    return true;
}

void WhisperEngine::takeOverCheckpoint(const TranscriptCheckpoint &checkpoint, double audioSeconds,
                                       QString &resumeLanguage)
{
    if (!checkpointUsable(checkpoint, m_runFingerprint, audioSeconds)) {
        whisperLog(Logger::Info, QStringLiteral("whisper: the part kept from an earlier run is for other audio or "
                                                "settings; starting from the beginning"));
        return;
    }
    // With 12 segments whose last full sentence ends in the tenth, keep is 10 and the last two are
    // decoded again. Both lists are cut at the same place, since they are read by one index. With
    // keep at 0 the run starts at the beginning, yet still in the language of the earlier run.
    const int keep = keptCountToSentenceEnd(checkpoint.rawTexts);
    m_committedSegments = checkpoint.segments.mid(0, keep);
    m_committedTexts = checkpoint.rawTexts.mid(0, keep);
    resumeLanguage = checkpoint.language;
    const int dropped = int(checkpoint.segments.size()) - keep;
    whisperLog(Logger::Info,
               QStringLiteral("whisper: %1 segment(s) up to %2 s are kept from the run that was cut short%3")
                   .arg(keep)
                   .arg(oneDecimal(m_committedSegments.isEmpty() ? 0.0 : m_committedSegments.last().end))
                   .arg(dropped > 0
                            ? QStringLiteral(" (%1 after the last full sentence are transcribed again)").arg(dropped)
                            : QString()));
    // The kept part is sent out once before decoding, so that listeners to the live segments have
    // the whole transcript. As in newSegmentCallback, live segments carry no words.
    QList<TranscriptionSegment> live = m_committedSegments;
    for (auto &segment : live)
        segment.words.clear();
    emit segmentsDecoded(m_currentTask.id, live);
}

bool WhisperEngine::retryAfterGpuFailure(QString step, const QString &reason, QString &error)
{
    // On the CPU this returns before anything is freed, so the context is still there for the
    // caller. After this line a false result means that no model is loaded.
    if (m_activeBackend.isEmpty())
        return false;
    freeModel();
    // The first try is made once per run and only if another model did leave video memory.
    // loadModel chooses the device anew, so a true result may also mean another card or the CPU.
    if (!m_memoryReleaseTried) {
        m_memoryReleaseTried = true;
        if (releaseMemory(kReleaseWaitRunMs) > 0) {
            whisperLog(Logger::Warning, QStringLiteral("whisper: %1 failed on %2; video memory was freed, trying it again")
                                            .arg(step, m_gpuName));
            if (loadModel(error))
                return true;
            whisperLog(Logger::Warning, QStringLiteral("whisper: %1").arg(error));
            freeModel();
        }
    }
    // Each round rules out the card used last, and loadModel takes the next one with room or, when
    // none is left, the CPU, which counts as success too. A load that fails with m_activeBackend
    // empty ends the loop.
    for (;;) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: %1 failed on %2; trying what is left").arg(step, m_gpuName));
        m_excludedGpus.append(m_gpuIndex);
        m_fallbackReason = reason;
        if (loadModel(error))
            return true;
        whisperLog(Logger::Warning, QStringLiteral("whisper: %1").arg(error));
        freeModel();
        if (m_activeBackend.isEmpty())
            return false;
        // From the second round on it is the load that failed, not the step the caller named.
        step = QStringLiteral("loading the model");
    }
}

int WhisperEngine::runWhisperFull(const whisper_full_params &params, const float *samples, int count)
{
    if (!m_context || m_contextBroken)
        return kBrokenContext;
    // The adjuster changes a copy for this one call; the caller's parameters stay as they are for
    // a retry or a later pass.
    whisper_full_params copy = params;
    if (m_adjuster)
        m_adjuster(copy);
    // The VAD model on one thread: its graphs are too small to share, and whisper.cpp's own
    // default of four makes the pass crawl on a busy machine. On failure whisper.cpp loads it.
    if (copy.vad && copy.vad_model_path)
        whisper_full_prepare_vad(m_context.get(), copy.vad_model_path, 1);
    // The stage is set and then guarded, so it goes back to "idle" even if something outside the
    // try block throws.
    ActivityGuard guard;
    CrashReporter::setStage(stageName("run").constData());
    guard.arm();
    int rc = kBrokenContext;
    try {
        rc = whisper_full(m_context.get(), copy, samples, count);
    } catch (const std::exception &e) {
        whisperLog(Logger::Critical, QStringLiteral("whisper: %1 failed during the run: %2")
                                         .arg(m_activeBackend.isEmpty() ? QStringLiteral("the CPU") : m_activeBackend,
                                              exceptionText(e)));
        // After an exception the state of the context is unknown. With the flag set, later calls
        // return kBrokenContext at once and loadModel does not reuse the context.
        m_contextBroken = true;
        rc = kBrokenContext;
    } catch (...) {
        whisperLog(Logger::Critical, QStringLiteral("whisper: %1 failed during the run")
                                         .arg(m_activeBackend.isEmpty() ? QStringLiteral("the CPU") : m_activeBackend));
        m_contextBroken = true;
        rc = kBrokenContext;
    }
    guard.disarm();
    CrashReporter::setStage("idle");
    return rc;
}

// Makes one attempt from the end of the last committed segment. Zero means decoded, or nothing
// left to decode; m_decodedThisRun tells the two apart.
int WhisperEngine::runFromResumePoint(const whisper_full_params &params)
{
    // With voice-activity detection the run decodes the speech-only audio, made here as whisper.cpp
    // would make it. Handing whisper.cpp the decoded audio instead would have it hold a speech-only
    // copy of its own beside ours: for hours of audio, gigabytes. A run tried again after a GPU
    // failure makes it again from the decoded audio, read again.
    if (params.vad && (!m_speechOnly || m_speechOnly->samplesReleased())) {
        // encoderBeginCallback gives up the samples once decoding is under way, so an attempt
        // after a failure finds them released and has to build the copy anew.
        m_speechOnly.reset();
        buildSpeechOnlyAudio(params);
        if (cancelRequested()) // the file is not decoded whole again only to be cancelled
            return kNoAudio;
    }
    // If the copy could not be made, the run falls through to the whole audio below with
    // params.vad still set, and whisper.cpp then makes its own voice-activity pass.
    if (params.vad && m_speechOnly) {
        // Nothing reads the decoded audio again unless repetitions are decoded anew, which reads
        // it again; the run keeps only the speech-only copy.
        m_samples.reset();
        return runSpeechOnlyFromResumePoint(params);
    }
    const Samples samples = originalAudio();
    if (!samples)
        return kNoAudio;
    // Marks that the times of this attempt are already on the original time line and need no map.
    m_speechOnlyStartCs = -1;
    const qint64 total = qint64(samples->size());
    const ResumePoint point = resumePointAfter(m_committedSegments, total);
    m_runSegments.clear();
    m_runTexts.clear();
    // whisper.cpp is given the whole audio and starts at the resume point, so its times are times
    // of the whole audio already.
    m_resumeOffsetSeconds = 0.0;
    m_progressBase = point.progressBase;
    m_decodedThisRun = point.decodes;
    const double audioSeconds = double(total) / double(kSampleRate);
    // Zero counts as success here. m_decodedThisRun is false by now, so runTask takes the kept
    // segments alone and reads nothing from the context.
    if (!point.decodes) {
        whisperLog(Logger::Info, QStringLiteral("whisper: nothing left to transcribe after %1 s").arg(oneDecimal(point.offsetSeconds)));
        return 0;
    }
    if (point.startSample > 0)
        whisperLog(Logger::Info, QStringLiteral("whisper: going on at %1 s of %2 s, %3 segment(s) kept")
                                     .arg(oneDecimal(point.offsetSeconds), oneDecimal(audioSeconds))
                                     .arg(m_committedSegments.size()));
    // Not a slice: whisper.cpp's features depend on all it is given (their floor follows the
    // loudest moment, and a slice starts without the samples before it), so a slice would decode
    // other features than the uninterrupted run did.
    whisper_full_params resumeParams = params;
    // Rounds to whole hundredths of a second, 160 samples each, and gives milliseconds: sample
    // 200100 is (200100 + 80) / 160 = 1251 and so 12510 ms.
    resumeParams.offset_ms = int((point.startSample + kSampleRate / 200) / (kSampleRate / 100)) * 10;
    return runWhisperFull(resumeParams, samples->data(), int(total));
}

bool WhisperEngine::findSpeech(const std::vector<float> &samples, const whisper_full_params &params,
                               std::vector<SpeechOnlyAudio::Span> *spans)
{
    if (!params.vad_model_path || samples.empty())
        return false;
    // One thread, as the run's own pass uses: the result must not depend on how sums are split.
    whisper_vad_context_params contextParams = whisper_vad_default_context_params();
    contextParams.n_threads = 1;
    whisper_vad_context *vad = whisper_vad_init_from_file_with_params(params.vad_model_path, contextParams);
    if (!vad) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: the VAD model did not load; going on from the original audio"));
        return false;
    }
    // In pieces, asking the cancel flag between them: in one piece the pass over hours of audio
    // would hold a cancel, and a quit, for tens of seconds.
    QElapsedTimer passTimer;
    passTimer.start();
    whisper_vad_segments *found = whisper_vad_segments_from_samples_with_abort(
        vad, params.vad_params, samples.data(), int(samples.size()), &WhisperEngine::abortCallback, this);
    // No result means a cancel or a failure, and only the flag tells which. The segments and the
    // VAD context are separate allocations; on this way out there is just the context to free.
    if (!found) {
        whisper_vad_free(vad);
        if (cancelRequested())
            whisperLog(Logger::Info, QStringLiteral("whisper: VAD pass stopped after %1 s (cancelled)")
                                         .arg(oneDecimal(double(passTimer.elapsed()) / 1000.0)));
        else
            whisperLog(Logger::Warning, QStringLiteral("whisper: the VAD pass failed; going on from the original audio"));
        return false;
    }
    // The times are hundredths of a second. A recording without speech gives true and no spans.
    // That differs from false, where it is not known where the speech is and the original audio
    // has to be used.
    const int count = whisper_vad_segments_n_segments(found);
    for (int i = 0; i < count; ++i)
        spans->push_back({qint64(whisper_vad_segments_get_segment_t0(found, i)),
                          qint64(whisper_vad_segments_get_segment_t1(found, i))});
    whisper_vad_free_segments(found);
    whisper_vad_free(vad);
    return true;
}

bool WhisperEngine::buildSpeechOnlyAudio(const whisper_full_params &params)
{
    std::vector<SpeechOnlyAudio::Span> spans;
    {
        // The inner scope ends this function's own hold on the audio. If it lasted longer, the
        // weak pointer below could still be locked although nobody else uses the audio, and the
        // memory would not be freed.
        const Samples audio = originalAudio();
        if (!audio || !findSpeech(*audio, params, &spans))
            return false;
    }
    const float overlap = params.vad_params.samples_overlap;
    // The voice-activity pass needed the whole decoded audio, the copy does not: the decoded audio
    // goes before the speech-only audio is made, else hours of audio are held twice at once.
    std::weak_ptr<const std::vector<float>> decoded = m_samples;
    m_samples.reset();
    if (m_speechFoundHook)
        m_speechFoundHook();
    // The lock succeeds only if someone outside the engine still holds the audio, since m_samples
    // was the engine's last hold on it.
    if (const Samples shared = decoded.lock()) {
        // Another holder (a speaker pass on the same recording) keeps it anyway: decoding it
        // again would only add a copy.
        m_speechOnly = std::make_unique<SpeechOnlyAudio>(spans, shared->data(), int(shared->size()), overlap);
        return true;
    }
    auto speechOnly = std::make_unique<SpeechOnlyAudio>(spans, int(m_sampleCount), overlap);
    qint64 position = 0;
    QString error;
    const bool read = decodeAudioFileInBlocks(
        m_currentTask.inputPath, kSampleRate,
        [&](const float *samples, std::size_t count) {
            // The copy was laid out for m_sampleCount samples, so a file that has grown must not
            // write past it. The same test lets a cancel stop the reading between two blocks.
            if (position + qint64(count) > m_sampleCount || cancelRequested())
                return false;
            speechOnly->fill(position, samples, qint64(count));
            position += qint64(count);
            return true;
        },
        &error);
    if (cancelRequested())
        return false;
    // A read that failed before the first block keeps the decoder's own message. One that
    // delivered some samples but not m_sampleCount of them, or ended normally with another number,
    // is reported as a changed file.
    if ((read || position > 0) && position != m_sampleCount)
        error = QStringLiteral("it changed since the run began");
    if (!read || position != m_sampleCount) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: the audio cannot be read again: %1").arg(error));
        m_audioError = error;
        return false;
    }
    // Handed over only when filled to the last sample, so a copy with a silent gap at its end is
    // not decoded.
    m_speechOnly = std::move(speechOnly);
    return true;
}

int WhisperEngine::runSpeechOnlyFromResumePoint(const whisper_full_params &params)
{
    // A resumed run goes on at the original time of the last kept segment's end, found again on the
    // speech-only audio of the whole recording, so the rest is decoded as an uninterrupted run
    // decodes it. A segment that ends in the overlap after a speech segment, which all maps to that
    // segment's end, does not tell where the run went on: going on at the overlap's start would
    // decode other audio than the uninterrupted run did, so it is transcribed again from the end
    // of the segment before it.
    int unplaced = 0;
    // Both lists lose their last entry together. The loop may empty them; resumed is then false
    // below and the run starts at the beginning.
    while (!m_committedSegments.isEmpty()
           && !m_speechOnly->placesUniquely(std::llround(std::max(0.0, m_committedSegments.last().end) * 100.0))) {
        m_committedSegments.removeLast();
        m_committedTexts.removeLast();
        ++unplaced;
    }
    if (unplaced > 0)
        whisperLog(Logger::Info, QStringLiteral("whisper: %1 kept segment(s) ending in the pause after speech are "
                                                "transcribed again")
                                     .arg(unplaced));
    const ResumePoint original = resumePointAfter(m_committedSegments, m_sampleCount);
    const std::vector<float> &speech = m_speechOnly->samples();
    const qint64 total = qint64(speech.size());
    const bool resumed = !m_committedSegments.isEmpty();
    m_speechOnlyStartCs = 0;
    if (resumed) {
        const qint64 endCs = std::llround(std::max(0.0, m_committedSegments.last().end) * 100.0);
        // The end of the last kept segment, 12.34 s as 1234 hundredths, is looked up on the
        // shorter speech-only line and capped at its length. A hundredth is 160 samples: a start
        // of 500 there is sample 80000.
        m_speechOnlyStartCs = std::min(m_speechOnly->toProcessedCs(endCs), total / (kSampleRate / 100));
    }
    const qint64 startSample = std::min(m_speechOnlyStartCs * (kSampleRate / 100), total);
    m_runSegments.clear();
    m_runTexts.clear();
    m_resumeOffsetSeconds = original.offsetSeconds;
    m_progressBase = original.progressBase;
    // A whole run is decoded whenever whisper.cpp's own pass would decode it: a second of audio
    // with some speech in it.
    m_decodedThisRun = resumed ? total - startSample >= kSampleRate : original.decodes && total > 0;
    // A resumed run with less than a second left is finished: a start at sample 80000 of 90000
    // leaves 10000, fewer than 16000. A new run on a copy without samples ends here too, and
    // runTask then finds no text.
    if (!m_decodedThisRun) {
        if (resumed || !original.decodes)
            whisperLog(Logger::Info, QStringLiteral("whisper: nothing left to transcribe after %1 s").arg(oneDecimal(original.offsetSeconds)));
        return 0;
    }
    if (resumed)
        whisperLog(Logger::Info, QStringLiteral("whisper: going on at %1 s of %2 s (%3 s of %4 s of speech), %5 segment(s) kept")
                                     .arg(oneDecimal(original.offsetSeconds),
                                          oneDecimal(double(m_sampleCount) / double(kSampleRate)),
                                          oneDecimal(double(startSample) / double(kSampleRate)),
                                          oneDecimal(double(total) / double(kSampleRate)))
                                     .arg(m_committedSegments.size()));
    whisper_full_params sliceParams = params;
    // The pauses are already cut out, so whisper.cpp must not search for speech again. Its times
    // come out on the speech-only line, and placeOnOriginalTimeLine maps them back.
    sliceParams.vad = false;
    sliceParams.encoder_begin_callback = &WhisperEngine::encoderBeginCallback;
    sliceParams.encoder_begin_callback_user_data = this;
    // As with the original audio, whisper.cpp is given all of it and starts at the resume point;
    // here the pauses between speech are digital silence, where the features' floor decides.
    sliceParams.offset_ms = int(m_speechOnlyStartCs * 10);
    return runWhisperFull(sliceParams, speech.data(), int(total));
}

void WhisperEngine::placeOnOriginalTimeLine(TranscriptionSegment &segment) const
{
    // A negative start stands for an attempt on the original audio. Its times need no map, just
    // the offset, which runFromResumePoint sets to 0 there.
    if (m_speechOnlyStartCs < 0 || !m_speechOnly) {
        shiftSegment(segment, m_resumeOffsetSeconds);
        return;
    }
    // Rounded, not cut: 0.29 * 100 is 28.999999999999996 in floating point, and a plain conversion
    // would make it 28.
    const auto toOriginal = [this](double seconds) {
        return m_speechOnly->toOriginalCs(std::llround(seconds * 100.0));
    };
    // whisper.cpp gives every mapped segment at least a tenth of a second.
    const qint64 start = toOriginal(segment.start);
    // A start of 1230 with a mapped end of 1234 gives an end of 1240, or 12.4 s. Words get no such
    // minimum, so one may come out without length.
    const qint64 end = std::max(toOriginal(segment.end), start + 10);
    segment.start = double(start) / 100.0;
    segment.end = double(end) / 100.0;
    for (auto &word : segment.words) {
        word.start = double(toOriginal(word.start)) / 100.0;
        word.end = double(toOriginal(word.end)) / 100.0;
    }
}

void WhisperEngine::collectRunSegments(QList<TranscriptionSegment> &segments, QStringList &rawTexts)
{
    if (!m_context)
        return;
    const int count = whisper_full_n_segments(m_context.get());
    for (int i = 0; i < count; ++i) {
        TranscriptionSegment segment;
        QString raw;
        if (!readWhisperSegment(m_context.get(), i, true, segment, &raw))
            continue;
        // The result of the run itself may be on the speech-only line, so each segment goes
        // through the map; newSegmentCallback does the same, and live and final times agree.
        placeOnOriginalTimeLine(segment);
        segments.append(segment);
        rawTexts.append(raw);
    }
}

void WhisperEngine::collectSegments(QList<TranscriptionSegment> &segments, QStringList &rawTexts, double offset)
{
    if (!m_context)
        return;
    const int count = whisper_full_n_segments(m_context.get());
    for (int i = 0; i < count; ++i) {
        TranscriptionSegment segment;
        QString raw;
        if (!readWhisperSegment(m_context.get(), i, true, segment, &raw))
            continue;
        // The passes that use this method decode original audio, where times count from the start
        // of the slice; adding the slice's offset is enough.
        shiftSegment(segment, offset);
        segments.append(segment);
        rawTexts.append(raw);
    }
}

double WhisperEngine::speechSecondsOfLastCall(bool vadOn, int *vadSegments) const
{
    if (!vadOn || !m_context)
        return 0.0;
    const int n = whisper_full_n_vad_segments(m_context.get());
    double sum = 0.0;
    // Hundredths of a second again: a segment from 250 to 400 adds 1.5 s. The values belong to the
    // latest whisper_full call on this context.
    for (int i = 0; i < n; ++i)
        sum += double(whisper_full_get_vad_segment_t1(m_context.get(), i) - whisper_full_get_vad_segment_t0(m_context.get(), i))
            / 100.0;
    if (vadSegments)
        *vadSegments = n;
    return sum;
}

void WhisperEngine::redecode(const whisper_full_params &params, QList<TranscriptionSegment> &segments,
                             QStringList &rawTexts)
{
    std::vector<whisper_token> storage;
    bool prepared = false;
    whisper_full_params spanParams = params;
    Samples samples;
    auto decode = [&](qint64 from, qint64 to, QList<TranscriptionSegment> &out, QStringList &texts) {
        // The audio is fetched when the first span asks for it, so a transcript with nothing to
        // decode again costs no second read. The shared pointer then holds it until redecode
        // returns.
        if (!samples && !(samples = originalAudio()))
            return false;
        // Done once for all spans of this call. The tokens are in storage outside the lambda
        // because spanParams keeps a bare pointer to them.
        if (!prepared) {
            spanParams = secondPassParams(m_context.get(), params, storage);
            spanParams.new_segment_callback = nullptr;
            spanParams.progress_callback = nullptr;
            prepared = true;
        }
        // The limits are samples, with the end left out: 1920000 to 2080000 are the ten seconds
        // from 120 s on, and those 120.0 s are added to the times below.
        if (runWhisperFull(spanParams, samples->data() + from, int(to - from)) != 0)
            return false;
        collectSegments(out, texts, double(from) / double(kSampleRate));
        return true;
    };
    RepetitionPasses::redecodeRepetitions(segments, rawTexts, m_sampleCount, decode,
                                          [this] { return cancelRequested(); });
}

bool WhisperEngine::secondPass(const whisper_full_params &params, bool vadOn, TranscriptionResult &result,
                               QStringList &rawTexts, QString &error)
{
    whisperLog(Logger::Warning, QStringLiteral("whisper: transcript repeats one line (%1 segments); transcribing again "
                                               "without earlier text")
                                    .arg(result.segments.size()));
    // Tells that a second pass was made, not that its result was taken.
    result.secondPass = true;

    std::vector<whisper_token> storage;
    whisper_full_params passParams = secondPassParams(m_context.get(), params, storage);
    passParams.new_segment_callback = nullptr; // no live segments or checkpoints; progress goes on
    m_progressBase = 0;
    m_loggedDecile = 0;
    m_runTimer.restart();
    // The run may have dropped its audio, in which case it is read again here. Unlike the run,
    // this pass hands whisper.cpp the original audio from the start and leaves voice-activity
    // detection to it.
    const Samples samples = originalAudio();
    const qint64 total = samples ? qint64(samples->size()) : 0;
    const double audioSeconds = double(total) / double(kSampleRate);
    const int rc = samples ? runWhisperFull(passParams, samples->data(), int(total)) : kNoAudio;
    whisperLog(Logger::Info, QStringLiteral("whisper: second pass, %1 s audio in %2 s, rc=%3")
                                 .arg(oneDecimal(audioSeconds), oneDecimal(double(m_runTimer.elapsed()) / 1000.0))
                                 .arg(rc));
    if (cancelRequested()) {
        error = kCancelled;
        return false;
    }
    // A failed second pass does not fail the task; the caller goes on with the first transcript,
    // still marked suspect.
    if (rc != 0)
        return true;

    QList<TranscriptionSegment> segments;
    QStringList texts;
    collectSegments(segments, texts, 0.0);
    // Speech length and language are taken before redecode, whose own whisper_full calls overwrite
    // what the context holds.
    const double speechSeconds = vadOn ? speechSecondsOfLastCall(true, nullptr) : audioSeconds;
    const int languageId = m_context ? whisper_full_lang_id(m_context.get()) : -1;
    redecode(params, segments, texts);
    if (cancelRequested()) {
        error = kCancelled;
        return false;
    }
    const QString text = texts.join(QString()).trimmed();
    const TranscriptAssessment assessment = assessTranscript(segments, speechSeconds);
    // The second transcript replaces the first only if it has text and is not suspect itself, for
    // whatever reason.
    if (text.isEmpty() || assessment.suspect) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: second pass did not help (%1)")
                                        .arg(text.isEmpty() ? QStringLiteral("no text") : assessment.reason));
        return true;
    }
    result.text = text;
    result.segments = segments;
    // Goes back to the caller, which joins sentence fragments over segments and raw texts
    // together; the two must come from the same pass.
    rawTexts = texts;
    result.speechSeconds = speechSeconds;
    const char *code = languageId >= 0 ? whisper_lang_str(languageId) : nullptr;
    if (code)
        result.language = QString::fromLatin1(code);
    result.suspect = false;
    result.suspectReason.clear();
    whisperLog(Logger::Info, QStringLiteral("whisper: second pass is clean, %1 segments").arg(segments.size()));
    return true;
}

// ---------------------------------------------------------------------------------------------
// whisper.cpp's callbacks, on the transcription thread from inside whisper_full (abort: any thread)

bool WhisperEngine::abortCallback(void *userData)
{
    const auto *engine = static_cast<const WhisperEngine *>(userData);
    return engine && engine->m_cancelRequested.load(std::memory_order_acquire);
}

bool WhisperEngine::encoderBeginCallback(whisper_context *, whisper_state *, void *userData)
{
    // whisper.cpp reads its input audio once, for the mel features and the signal energy of
    // token times, before the first window is encoded: the speech-only copy is done with, and for
    // the hours the decoding may take only whisper.cpp's own buffers remain.
    auto *engine = static_cast<WhisperEngine *>(userData);
    if (engine && engine->m_speechOnly)
        engine->m_speechOnly->releaseSamples();
    // True lets whisper.cpp go on, false would end the run. The call comes before each window, so
    // after the first there is nothing left to release.
    return true;
}

void WhisperEngine::progressCallback(whisper_context *, whisper_state *, int progress, void *userData)
{
    auto *engine = static_cast<WhisperEngine *>(userData);
    if (!engine)
        return;
    const int overall = overallProgress(engine->m_progressBase, progress);
    // whisper.cpp may report the same percentage several times. m_lastProgress starts at -1, so a
    // first 0 gets through.
    if (overall == engine->m_lastProgress)
        return;
    engine->m_lastProgress = overall;
    emit engine->progressUpdated(engine->m_currentTask.id, overall);
    // One log line per ten percent reached: 47 after a logged 30 writes 40%, and a jump from 18 to
    // 35 writes just 30%.
    if (overall / 10 > engine->m_loggedDecile) {
        engine->m_loggedDecile = overall / 10;
        whisperLog(Logger::Info, QStringLiteral("whisper: %1% after %2 s")
                                     .arg(engine->m_loggedDecile * 10)
                                     .arg(oneDecimal(double(engine->m_runTimer.elapsed()) / 1000.0)));
    }
}

void WhisperEngine::newSegmentCallback(whisper_context *context, whisper_state *, int count, void *userData)
{
    auto *engine = static_cast<WhisperEngine *>(userData);
    if (!engine || !context || count <= 0)
        return;
    const int total = whisper_full_n_segments(context);
    TranscriptCheckpoint batch;
    // Numbers go on after the segments kept so far: 10 committed and 3 of this attempt make 13. If
    // an earlier run had stored 12 and 10 were taken over, the first new batch is 10 again and
    // covers the same places anew.
    batch.firstSeq = int(engine->m_committedSegments.size() + engine->m_runSegments.size());
    QList<TranscriptionSegment> live;
    // The new segments are the last ones in the context: with a total of 12 and a count of 2 they
    // are 10 and 11.
    for (int i = std::max(0, total - count); i < total; ++i) {
        TranscriptionSegment segment;
        QString raw;
        if (!readWhisperSegment(context, i, true, segment, &raw))
            continue;
        engine->placeOnOriginalTimeLine(segment);
        engine->m_runSegments.append(segment);
        engine->m_runTexts.append(raw);
        batch.segments.append(segment);
        batch.rawTexts.append(raw);
        // Cleared after the batch has its copy: the checkpoint carries the words, the live
        // segments do not.
        segment.words.clear();
        live.append(segment);
    }
    if (live.isEmpty())
        return;
    emit engine->segmentsDecoded(engine->m_currentTask.id, live);
    batch.fingerprint = engine->m_runFingerprint;
    batch.language = engine->m_runLanguage;
    emit engine->checkpointed(engine->m_currentTask.id, batch);
    holdAfterCheckpointForTestIfAsked();
}

// ---------------------------------------------------------------------------------------------

void installWhisperLogHandler()
{
    // whisper.cpp has one log handler per process, so this serves the engines and the device test
    // alike.
    whisper_log_set(&whisperLogAdapter, nullptr);
}

void whisperLogCallback(int level, const char *text, void *)
{
    if (!text)
        return;
    const QString message = QString::fromUtf8(text).trimmed();
    if (message.isEmpty())
        return;
    // Lines are collected only on the thread that is loading a model, because the pointer is
    // thread-local; errors of other threads do not get into that load's list.
    if (level == GGML_LOG_LEVEL_ERROR && t_loadErrors)
        t_loadErrors->append(message);
    // Warnings and errors keep their rank; every other level is written as Debug.
    int ourLevel = Logger::Debug;
    if (level == GGML_LOG_LEVEL_WARN)
        ourLevel = Logger::Warning;
    else if (level == GGML_LOG_LEVEL_ERROR)
        ourLevel = Logger::Critical;
    whisperLog(ourLevel, QStringLiteral("[whisper] ") + message);
}

bool runWhisperDeviceTest(int gpuDevice, const QString &modelPath)
{
    // Works without the engine and its fallbacks, so the answer is about this one device. True
    // means that the model loaded and a short decode returned zero; an exception goes on to the
    // caller, and the context is freed either way.
    ComputeDevices::loadGpuBackends();
    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = true;
    contextParams.gpu_device = gpuDevice;
    std::unique_ptr<whisper_context, WhisperContextDeleter> context(
        whisper_init_from_file_with_params(modelPath.toUtf8().constData(), contextParams));
    if (!context)
        return false;
    const std::vector<float> silence(32000, 0.0f); // two seconds at 16 kHz
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    // A fixed language spares the detection. The decoded text is not looked at, just the return
    // code.
    params.language = "en";
    params.no_context = true;
    params.single_segment = true;
    params.print_special = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    return whisper_full(context.get(), params, silence.data(), int(silence.size())) == 0;
}
