// Real-time factor of the speech engine with its own decoding settings on generated speech (one
// hour by default) and a model of whisper "small"'s dimensions, with voice-activity detection on
// and off. The model's weights are random: the cost of each window is real, the text is not.
// Usage: bench_whisper_rtf [minutes=60] [small|tiny] [both|vad|novad] [threads=0]
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double minutes = args.size() > 1 ? args.at(1).toDouble() : 60.0;
    // A missing second argument means small, but any other word than "small" selects tiny.
    const bool small = args.value(2, QStringLiteral("small")) == QLatin1String("small");
    // Compared only with "vad" and "novad" below, so any other word runs both passes.
    const QString which = args.value(3, QStringLiteral("both"));
    const int threads = args.size() > 4 ? args.at(4).toInt() : 0;

    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    registerTranscriptionMetaTypes();
    const QString cache = QStringLiteral(MORVID_TEST_CACHE_DIR);
    QDir().mkpath(cache);
    const QString model = cache + (small ? QStringLiteral("/ggml-small-random.bin") : QStringLiteral("/ggml-tiny-random.bin"));
    // The model is kept in the cache folder between runs and used as found, whatever its content;
    // after a change to the generator or the shapes, the old file must be deleted for the change
    // to take effect.
    if (!QFileInfo::exists(model)
        && !WhisperModelGenerator::write(model, small ? WhisperModelShape::small() : WhisperModelShape::tiny()))
        return 1;
    QTemporaryDir dir;
    const QString audio = dir.filePath(QStringLiteral("speech.wav"));
    const std::vector<float> samples = whisperfixtures::speech(dir.path(), 1.5, minutes * 60.0);
    if (!whisperfixtures::writeWav(audio, samples))
        return 1;
    // Taken from the samples really generated, not from the minutes asked for, so the factor stays
    // right if the two differ.
    const double audioSeconds = double(samples.size()) / 16000.0;

    for (const bool vad : {false, true}) {
        if ((vad && which == QLatin1String("novad")) || (!vad && which == QLatin1String("vad")))
            continue;
        WhisperConfig config;
        config.modelPath = model;
        config.gpuEnabled = false;
        config.maxThreads = threads;
        config.vadModelPath = vad ? QStringLiteral(MORVID_SILERO_GGML) : QString();
        // Each pass has its own engine, and the voice-activity model path is the one setting that
        // differs between them. The model is loaded before the timer starts, so loading is not
        // part of the wall time.
        WhisperEngine engine(config);
        QString error;
        if (!engine.loadModel(error))
            return 1;
        TranscriptionResult result;
        QString failure;
        // Connected without a receiver object, these lambdas run directly inside the emit. No
        // event loop is run here, so a queued delivery would never arrive and the result would
        // print empty.
        QObject::connect(&engine, &WhisperEngine::transcriptionCompleted,
                         [&](const QString &, const TranscriptionResult &r) { result = r; });
        QObject::connect(&engine, &WhisperEngine::transcriptionFailed,
                         [&](const QString &, const QString &e) { failure = e; });
        QElapsedTimer timer;
        timer.start();
        engine.transcribe(TranscriptionTask(audio, QString(), TranscriptionTask::JSON));
        const double elapsed = double(timer.nsecsElapsed()) / 1e9;
        // For example, 3,600 s of audio in 900 s of wall time prints rtf=0.250 and 4.0x real time.
        // A failed pass shows in the text at the end of its line, not in the exit code.
        std::printf("model=%s vad=%s audio=%.0f s wall=%.1f s rtf=%.3f (%.1fx real time) segments=%lld speech=%.0f s%s%s\n",
                    small ? "small" : "tiny", vad ? "on" : "off", audioSeconds, elapsed, elapsed / audioSeconds,
                    audioSeconds / elapsed, static_cast<long long>(result.segments.size()), result.speechSeconds,
                    failure.isEmpty() ? "" : " failed: ", qPrintable(failure));
        // Passes can take long; flushing shows the first one's line while the second runs, even
        // when the output goes to a pipe or file.
        std::fflush(stdout);
    }
    return 0;
}
