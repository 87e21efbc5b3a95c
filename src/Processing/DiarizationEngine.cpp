/*
 * Turns one recording into a list of speaker turns through sherpa-onnx, with the cheap checks
 * first: both model files are examined before any audio is converted or decoded. The samples then
 * go through a memory plan that picks the window step, and on to the library, whose segments are
 * copied into `turns`. `cancelRequested` is polled between the long steps and inside the progress
 * callback, which gets the engine as a plain pointer and shares `lastProgress` with process().
 * Library objects live in unique_ptr handles, so an early return releases them too.
 */
#include "DiarizationEngine.h"

#include "AudioConverter.h"
#include "AudioDecoder.h"
#include "CrashReporter.h"
#include "DiarizationMemory.h"
#include "Logger.h"
#include "ModelFileFormat.h"
#include "SpeakerModelFile.h"
#include "SystemResources.h"
#include "platform/SherpaOnnxApi.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Converts sample counts to seconds: 960000 samples are 60 s. It has to agree with the rate the
// decoder delivers, or the memory plan works with the wrong length.
constexpr int kSampleRate = 16000;
constexpr float kMinSpeechSeconds = 0.3f;  // shorter speech segments are dropped
constexpr float kMinSilenceSeconds = 0.5f; // shorter gaps within one speaker are closed
const QString kCancelled = QStringLiteral("Cancelled");

// Library objects must go back through the library's own destroy functions, not `delete`.
// unique_ptr skips the deleter for a null pointer, so a failed create needs no test here.
struct DiarizationDeleter
{
    void operator()(const SherpaOnnxOfflineSpeakerDiarization *p) const
    {
        SherpaOnnxDestroyOfflineSpeakerDiarization(p);
    }
};
struct DiarizationResultDeleter
{
    void operator()(const SherpaOnnxOfflineSpeakerDiarizationResult *p) const
    {
        SherpaOnnxOfflineSpeakerDiarizationDestroyResult(p);
    }
};
// The sorted segments are an array allocated apart from the result. One destroy call frees the
// whole array, so the handle stands for all elements and not just the first.
struct DiarizationSegmentsDeleter
{
    void operator()(const SherpaOnnxOfflineSpeakerDiarizationSegment *p) const
    {
        SherpaOnnxOfflineSpeakerDiarizationDestroySegment(p);
    }
};
using DiarizationHandle = std::unique_ptr<const SherpaOnnxOfflineSpeakerDiarization, DiarizationDeleter>;
using DiarizationResult = std::unique_ptr<const SherpaOnnxOfflineSpeakerDiarizationResult, DiarizationResultDeleter>;
using DiarizationSegments =
    std::unique_ptr<const SherpaOnnxOfflineSpeakerDiarizationSegment, DiarizationSegmentsDeleter>;

// Sets the crash stage for the life of the library object and goes back to "idle" on every path.
class DiarizeStage
{
public:
    DiarizeStage() { CrashReporter::setStage("diarize-cpu"); }
    ~DiarizeStage() { CrashReporter::setStage("idle"); }
    // A copy would set the stage to "idle" in its destructor while the library is still at work.
    DiarizeStage(const DiarizeStage &) = delete;
    DiarizeStage &operator=(const DiarizeStage &) = delete;
};

// A positive setting is used as given, without the cap. Otherwise three quarters of the cores,
// rounded down, between 1 and 4: 4 cores give 3, 8 give 6 and are cut to 4, a single core gives 0
// and is raised to 1.
int threadsFor(const DiarizationConfig &config)
{
    if (config.threads > 0)
        return config.threads;
    int cores = QThread::idealThreadCount();
    if (cores < 2)
        cores = 1;
    // Leave cores to a transcription that may run beside us.
    return std::clamp(cores * 3 / 4, 1, 4);
}

// sherpa-onnx is C++ inside; a model file it cannot parse throws through the C API.
DiarizationHandle createDiarization(const SherpaOnnxOfflineSpeakerDiarizationConfig &config)
{
    // Exceptions end here and become a null handle, the same answer as a create call that returns
    // null, so process() has a single failure to test for.
    try {
        return DiarizationHandle(SherpaOnnxCreateOfflineSpeakerDiarization(&config));
    } catch (const std::exception &e) {
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] SherpaOnnxCreateOfflineSpeakerDiarization: %1")
                       .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] SherpaOnnxCreateOfflineSpeakerDiarization failed"));
    }
    return nullptr;
}

// Blocks until the library is done or the callback has asked it to stop. Null stands for a thrown
// exception as well as for a missing result. The count fits int32_t because process() has already
// refused what exceeds 1.5 GiB at step 0.5: that limit lies near 9.3 hours, about 535 million
// samples.
DiarizationResult runDiarization(const SherpaOnnxOfflineSpeakerDiarization *handle, const std::vector<float> &samples,
                                 DiarizationEngine *engine)
{
    try {
        return DiarizationResult(SherpaOnnxOfflineSpeakerDiarizationProcessWithCallback(
            handle, samples.data(), int32_t(samples.size()), diarizationProgressCallback, engine));
    } catch (const std::exception &e) {
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] SherpaOnnxOfflineSpeakerDiarizationProcessWithCallback: %1")
                       .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] SherpaOnnxOfflineSpeakerDiarizationProcessWithCallback failed"));
    }
    return nullptr;
}

} // namespace

DiarizationEngine::DiarizationEngine(QObject *parent) : QObject(parent) {}

DiarizationEngine::~DiarizationEngine() = default;

// Every failure leaves through `fail` before the first turn is appended, so a false return comes
// with an empty list and a count of 0. The cancel flag is not reset here: the owner must store
// false before a new run, or a leftover true ends it after the decode.
bool DiarizationEngine::process(const QString &audioPath, const DiarizationConfig &config,
                                QList<DiarizationTurn> &turns, int *numSpeakers, QString *error)
{
    turns.clear();
    if (numSpeakers)
        *numSpeakers = 0;
    // No percentage equals -1, so the callback's first report is emitted even when it is 0.
    lastProgress = -1;
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    // Cleared before the first check, so damagedModel() and damage() speak of this run alone. A
    // model that does not exist leaves both empty, which sets it apart from a damaged one.
    m_damagedModel.clear();
    m_damage.clear();
    for (const QString &model : {config.segmentationModel, config.embeddingModel}) {
        if (!QFileInfo::exists(model))
            return fail(tr("Speaker model not found: %1").arg(model));
    }
    // A file cut short is named before its audio is decoded: the model has to be set up again.
    // The protobuf framing is walked without reading the weights.
    for (const QString &model : {config.segmentationModel, config.embeddingModel}) {
        // An empty text means that no damage was found; anything else says what is wrong.
        const QString damage = ModelFileFormat::structureDamage(model, ModelFileFormat::Kind::Onnx);
        if (damage.isEmpty())
            continue;
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] speaker model file is damaged: %1 (%2)").arg(model, damage));
        // The error text is the same as when the library cannot be created, so these two fields
        // are what tells the caller which file is at fault and why.
        m_damagedModel = model;
        m_damage = damage;
        return fail(tr("Could not initialize the speaker models"));
    }
    // sherpa-onnx ends the whole process when a model lacks a setting its role reads (a
    // speaker-voices model given as the segmentation model stops at "window_size"): a file of
    // the wrong kind never reaches it.
    for (const auto &[model, role] : {std::pair{config.segmentationModel, SpeakerModelFile::Role::Segmentation},
                                      std::pair{config.embeddingModel, SpeakerModelFile::Role::Voices}}) {
        const SpeakerModelFile::Verdict verdict = SpeakerModelFile::check(model, role);
        if (verdict == SpeakerModelFile::Verdict::Fits)
            continue;
        // The framing was found whole above: a file that changed since is not handed over either.
        const QString what = verdict == SpeakerModelFile::Verdict::Unreadable
                                 ? QStringLiteral("the model's settings cannot be read")
                                 : SpeakerModelFile::mismatchText(verdict);
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationEngine] speaker model file is of the wrong kind: %1 (%2)").arg(model, what));
        m_damagedModel = model;
        m_damage = what;
        return fail(tr("Could not initialize the speaker models"));
    }

    // Files libsndfile reads are decoded directly; anything else is converted to a temporary WAV.
    QString decodePath = audioPath;
    // Stays empty unless the converter made a new file; the removal after decoding depends on
    // that.
    QString temporaryFile;
    if (!AudioConverter::isWavOrFlac(audioPath)) {
        {
            AudioConverter converter;
            if (!config.ffmpegPath.isEmpty())
                converter.setFfmpegPath(config.ffmpegPath);
            decodePath = converter.prepareBlocking(audioPath);
        }
        if (decodePath.isEmpty())
            return fail(tr("Could not convert %1 for speaker identification").arg(QFileInfo(audioPath).fileName()));
        // The converter may hand back the path it was given. Only a different path counts as
        // temporary, otherwise the user's own recording would be deleted below.
        if (decodePath != audioPath)
            temporaryFile = decodePath;
    }

    QString decodeError;
    const SharedAudio audio = loadSharedAudio(decodePath, &decodeError);
    // Removed before the decode result is looked at, so a failed decode leaves no temporary file
    // behind either.
    if (!temporaryFile.isEmpty())
        QFile::remove(temporaryFile);
    // Past this point there is at least one sample, so the length is above zero and the buffer can
    // be handed over. A decoder that gives no reason gets the "no samples" text.
    if (!audio || audio->empty())
        return fail(decodeError.isEmpty() ? tr("No audio samples in %1").arg(QFileInfo(audioPath).fileName())
                                          : decodeError);

    // Neither the conversion nor the decoding is given the cancel flag, so a stop requested during
    // them takes effect here.
    if (cancelRequested.load())
        return fail(kCancelled);
    Q_EMIT progressUpdated(0);

    const double seconds = double(audio->size()) / double(kSampleRate);
    // Free memory is asked for after the decode, when the samples already take their share of it.
    const DiarizationMemoryPlan plan = planDiarizationMemory(availablePageFileBytes(), seconds);
    if (!plan.fits) {
        MORVID_LOG(Logger::Warning, QStringLiteral("[DiarizationEngine] %1 s of audio: the comparison of voice samples "
                                                   "would need %2 MB even at the coarsest step; speakers are not "
                                                   "identified")
                                        .arg(seconds, 0, 'f', 0)
                                        .arg(plan.bytes / 1048576ULL));
        return fail(tr("This recording is too long to identify speakers with the memory available."));
    }
    const int threads = threadsFor(config);
    // The library config holds bare `char` pointers into these two arrays. They must be named
    // locals that outlive the create call; a temporary from toUtf8() would leave the pointers
    // dangling.
    const QByteArray segmentationModel = config.segmentationModel.toUtf8();
    const QByteArray embeddingModel = config.embeddingModel.toUtf8();
    // The braces set every field to zero or null, so a field not assigned below does not hold a
    // random value.
    SherpaOnnxOfflineSpeakerDiarizationConfig libraryConfig{};
    libraryConfig.segmentation.pyannote.model = segmentationModel.constData();
    // 0 keeps the segmentation model's own step (0.1).
    libraryConfig.segmentation.pyannote.windowShiftRatio = plan.windowStep > 0.1f ? plan.windowStep : 0.0f;
    libraryConfig.segmentation.numThreads = threads;
    libraryConfig.segmentation.debug = 0;
    libraryConfig.segmentation.provider = "cpu";
    libraryConfig.embedding.model = embeddingModel.constData();
    libraryConfig.embedding.numThreads = threads;
    libraryConfig.embedding.debug = 0;
    libraryConfig.embedding.provider = "cpu";
    // With -1 the library finds the number of speakers by the threshold; with a count of 1 or more
    // it forms that many clusters and the threshold has no effect.
    libraryConfig.clustering.numClusters = config.numSpeakers >= 1 ? config.numSpeakers : -1;
    libraryConfig.clustering.threshold = config.threshold;
    libraryConfig.minDurationOn = kMinSpeechSeconds;
    libraryConfig.minDurationOff = kMinSilenceSeconds;
    if (plan.windowStep > 0.1f) {
        MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationEngine] %1 s of audio: window step %2 instead of 0.1, so "
                                                "the comparison of voice samples stays near %3 MB")
                                     .arg(seconds, 0, 'f', 0)
                                     .arg(double(plan.windowStep), 0, 'f', 1)
                                     .arg(plan.bytes / 1048576ULL));
    }

    int segmentCount = 0;
    int speakers = 0;
    {
        // Declared before the library handles, since locals are destroyed in reverse order: the
        // result goes first, then the library object, then the stage. A crash while releasing them
        // is thus still recorded as "diarize-cpu".
        DiarizeStage stage;
        const DiarizationHandle handle = createDiarization(libraryConfig);
        if (!handle)
            return fail(tr("Could not initialize the speaker models"));
        // Loading the models takes time; a stop requested meanwhile is honoured before the long
        // run begins.
        if (cancelRequested.load())
            return fail(kCancelled);

        const int modelRate = SherpaOnnxOfflineSpeakerDiarizationGetSampleRate(handle.get());
        if (modelRate != kSampleRate) {
            MORVID_LOG(Logger::Warning, QStringLiteral("[DiarizationEngine] model expects %1 Hz, audio prepared at %2 Hz")
                                            .arg(modelRate)
                                            .arg(kSampleRate));
        }
        MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationEngine] %1: %2 s of audio, %3 threads, speakers=%4")
                                     .arg(Logger::fileLabel(audioPath))
                                     .arg(qulonglong(audio->size() / kSampleRate))
                                     .arg(threads)
                                     .arg(config.numSpeakers < 1 ? QStringLiteral("auto")
                                                                 : QString::number(config.numSpeakers)));

        // The shared decoded buffer goes to the library as it is; it only reads it.
        const DiarizationResult result = runDiarization(handle.get(), *audio, this);
        // Tested before the result, because a stopped run may come back with or without one. Both
        // cases have to read "Cancelled" and not as a failed diarization.
        if (cancelRequested.load())
            return fail(kCancelled);
        if (!result)
            return fail(tr("Speaker diarization failed"));

        segmentCount = SherpaOnnxOfflineSpeakerDiarizationResultGetNumSegments(result.get());
        speakers = SherpaOnnxOfflineSpeakerDiarizationResultGetNumSpeakers(result.get());
        if (numSpeakers)
            *numSpeakers = speakers;
        // The array carries no length of its own; `segmentCount`, taken from the same result, is
        // its bound.
        const DiarizationSegments sorted(SherpaOnnxOfflineSpeakerDiarizationResultSortByStartTime(result.get()));
        if (sorted) {
            // reserve() must not be given a negative size, hence the lower limit of 0.
            turns.reserve(std::max(segmentCount, 0));
            for (int i = 0; i < segmentCount; ++i) {
                const SherpaOnnxOfflineSpeakerDiarizationSegment &segment = sorted.get()[i];
                // Copied by value, so the turns stay valid after the library's array is freed at
                // the end of the block.
                turns.append({double(segment.start), double(segment.end), segment.speaker});
            }
        }
    } // the result and the library object are released, and the stage is "idle" again
    MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationEngine] %1 turns, %2 speakers").arg(segmentCount).arg(speakers));
    // Sent past `lastProgress`, so listeners may get 100 twice when the callback had already
    // reached it.
    Q_EMIT progressUpdated(100);
    return true;
}

// Runs inside the library's processing call. A stop request is answered before any progress is
// sent, so no percentage follows it. Chunk 37 of 120 gives 3700 / 120, rounded down to 30.
int32_t diarizationProgressCallback(int32_t processedChunks, int32_t totalChunks, void *engine)
{
    auto *self = static_cast<DiarizationEngine *>(engine);
    // Without an engine there is nobody to report to or to ask about a stop, so the library simply
    // goes on.
    if (!self)
        return 0;
    if (self->cancelRequested.load())
        return 1;
    int percent = 0;
    // A total of 0 stays at 0 percent instead of dividing by it. The product is formed in 64 bits,
    // as 100 times a chunk count above about 21 million would overflow an int.
    if (totalChunks >= 1)
        percent = std::clamp(int(qint64(processedChunks) * 100 / totalChunks), 0, 100);
    // Equal percentages are dropped: 1000 chunks in rising order cause at most 101 signals, not
    // 1000.
    if (percent != self->lastProgress) {
        self->lastProgress = percent;
        Q_EMIT self->progressUpdated(percent);
    }
    return 0;
}
