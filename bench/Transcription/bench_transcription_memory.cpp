// Peak memory of one transcription of long speech with voice-activity detection on: the decoded
// audio, the speech-only audio and whisper.cpp's own buffers (mel features, signal energy) of a
// generated model of whisper "tiny"'s dimensions. The speech is generated (espeak-ng sentences with
// pauses, repeated) and written to a 16 kHz WAV file a block at a time, so the bench itself never
// holds it; the peak is the process's (VmHWM), reset just before the run. Also prints a hash of the
// transcript (texts and times), which must not change when the engine's memory use does.
// With a stop percentage the run is cancelled once its decoding reaches it: the engine and
// whisper.cpp have made every buffer by the first window, so the peak is in, and hours of speech
// need not be decoded to the end (the transcript hash then stays empty).
// The pause between sentences sets how much of the recording is speech. The peak comes either
// before whisper.cpp runs (the decoded audio during the voice-activity pass) or while whisper.cpp
// reads the speech-only audio: beside it, a padded copy and then the signal energy, each as long,
// and the mel features, half as long; about 2.5 times the speech-only audio, the larger with
// dense speech. Both peaks are printed.
// Usage: bench_transcription_memory [hours=1] [threads=0] [stop percent=100] [pause seconds=1.5]
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Sentence, pause, next sentence, … over a faint noise floor, until `seconds` are written. The
// sentences are spoken once into `sentences` and kept there: sox dithers, so every new recording of
// them differs a little, and two builds are compared on the same audio.
bool writeSpeech(const QString &sentences, const QString &path, double seconds, double pauseSeconds)
{
    QDir().mkpath(sentences);
    const std::vector<float> block = whisperfixtures::speech(sentences, pauseSeconds, 120.0);
    if (block.empty())
        return false;
    SF_INFO info{};
    info.samplerate = 16000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t total = sf_count_t(seconds * 16000.0);
    bool ok = true;
    for (sf_count_t written = 0; ok && written < total;) {
        const sf_count_t n = std::min<sf_count_t>(sf_count_t(block.size()), total - written);
        ok = sf_writef_float(file, block.data(), n) == n;
        written += n;
    }
    sf_close(file);
    return ok;
}

// The transcript as lines of times and texts, words included.
QByteArray transcriptLines(const TranscriptionResult &result)
{
    QByteArray lines;
    for (const TranscriptionSegment &segment : result.segments) {
        lines += QStringLiteral("%1 %2 %3\n").arg(segment.start, 0, 'f', 2).arg(segment.end, 0, 'f', 2).arg(segment.text).toUtf8();
        for (const TranscriptionWord &word : segment.words)
            lines += QStringLiteral("  %1 %2 %3\n").arg(word.start, 0, 'f', 2).arg(word.end, 0, 'f', 2).arg(word.text).toUtf8();
    }
    return lines + result.text.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double hours = args.size() > 1 ? args.at(1).toDouble() : 1.0;
    const int threads = args.size() > 2 ? args.at(2).toInt() : 0;
    const int stopAt = args.size() > 3 ? args.at(3).toInt() : 100;
    const double pauseSeconds = args.size() > 4 ? args.at(4).toDouble() : 1.5;

    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    registerTranscriptionMetaTypes();
    const QString cache = QStringLiteral(MORVID_TEST_CACHE_DIR);
    QDir().mkpath(cache);
    const QString model = cache + QStringLiteral("/ggml-tiny-random.bin");
    if (!QFileInfo::exists(model) && !WhisperModelGenerator::write(model, WhisperModelShape::tiny()))
        return 1;
    QTemporaryDir dir;
    const QString audio = dir.filePath(QStringLiteral("speech.wav"));
    if (!writeSpeech(cache + QStringLiteral("/bench-sentences"), audio, hours * 3600.0, pauseSeconds))
        return 1;

    WhisperConfig config;
    config.modelPath = model;
    config.gpuEnabled = false;
    config.language = QStringLiteral("en");
    config.maxThreads = threads;
    config.vadModelPath = QStringLiteral(MORVID_SILERO_GGML);
    WhisperEngine engine(config);
    // Greedy without temperature fallback: the random model's windows would otherwise be decoded
    // again and again; the buffers measured here do not depend on it.
    // The peak so far as whisper.cpp is first called: that of everything before it runs.
    double peakBeforeWhisper = -1;
    engine.setDecodingAdjuster([&](whisper_full_params &params) {
        whisperfixtures::fastDecoding(params);
        if (peakBeforeWhisper < 0)
            peakBeforeWhisper = statusMiB("VmHWM:");
    });
    QString error;
    if (!engine.loadModel(error))
        return 1;

    TranscriptionResult result;
    QString failure;
    QObject::connect(&engine, &WhisperEngine::transcriptionCompleted,
                     [&](const QString &, const TranscriptionResult &r) { result = r; });
    QObject::connect(&engine, &WhisperEngine::transcriptionFailed, [&](const QString &, const QString &e) { failure = e; });
    // Resident memory as the decoding goes on (at the first window and every further 25 %).
    QStringList timeline;
    int nextMark = 0;
    QObject::connect(&engine, &WhisperEngine::progressUpdated, [&](const QString &, int percent) {
        if (percent >= nextMark) {
            timeline << QStringLiteral("%1 % %2 MiB").arg(percent).arg(statusMiB("VmRSS:"), 0, 'f', 0);
            nextMark = (percent / 25 + 1) * 25;
        }
        if (percent >= stopAt && stopAt < 100)
            engine.cancel();
    });

    // Resident memory every 20 ms, to tell when the peak came.
    std::atomic<bool> sampling{true};
    std::atomic<double> peakSampled{0.0};
    std::atomic<qint64> peakAtMs{0};
    QElapsedTimer timer;
    const double before = statusMiB("VmRSS:");
    if (!resetPeak())
        std::fprintf(stderr, "cannot reset the peak; it includes what came before the run\n");
    timer.start();
    std::thread sampler([&] {
        while (sampling.load()) {
            const double rss = statusMiB("VmRSS:");
            if (rss > peakSampled.load()) {
                peakSampled = rss;
                peakAtMs = timer.elapsed();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    engine.transcribe(TranscriptionTask(audio, QString(), TranscriptionTask::JSON));
    const double elapsed = double(timer.elapsed()) / 1000.0;
    const double afterRun = statusMiB("VmRSS:");
    sampling = false;
    sampler.join();
    const double peak = statusMiB("VmHWM:");
    engine.freeModel();
    const double afterFree = statusMiB("VmRSS:");

    const double audioSeconds = hours * 3600.0;
    std::printf("%.1f h of speech with %.1f s pauses (%.0f MiB as 16 kHz floats), tiny model, VAD on, %.0f s%s\n",
                hours, pauseSeconds,
                audioSeconds * 16000.0 * 4.0 / 1048576.0, elapsed,
                stopAt < 100 ? qPrintable(QStringLiteral(", stopped at %1 %").arg(stopAt)) : "");
    std::printf("  resident before the run %.0f MiB; peak %.0f MiB (sampled: %.0f MiB at %.0f s of %.0f s)\n", before,
                peak, peakSampled.load(), double(peakAtMs.load()) / 1000.0, elapsed);
    std::printf("  peak before whisper.cpp runs %.0f MiB\n", peakBeforeWhisper);
    std::printf("  during the decoding: %s\n", qPrintable(timeline.join(QStringLiteral(", "))));
    std::printf("  after the run %.0f MiB, model freed %.0f MiB\n", afterRun, afterFree);
    std::printf("  transcript: %lld segments, %.0f s of speech, %lld characters, hash %s%s%s\n",
                static_cast<long long>(result.segments.size()), result.speechSeconds,
                static_cast<long long>(result.text.size()),
                QCryptographicHash::hash(transcriptLines(result), QCryptographicHash::Sha256).toHex().left(16).constData(),
                failure.isEmpty() ? "" : ", failed: ", qPrintable(failure));
    // MORVID_TRANSCRIPT_OUT=file keeps the transcript's lines, to compare two builds line by line.
    const QString out = qEnvironmentVariable("MORVID_TRANSCRIPT_OUT");
    QFile lines(out);
    if (!out.isEmpty() && lines.open(QIODevice::WriteOnly))
        lines.write(transcriptLines(result));
    return failure.isEmpty() || stopAt < 100 ? 0 : 1;
}
