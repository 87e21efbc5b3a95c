// The speech engine's overhead over a bare whisper_full call with the same parameters, model and
// audio, in one process: decoded-audio cache, callbacks, live segments, checkpoints, transcript
// checks. Runs alternate (bare, engine) to share the machine's state.
// Usage: bench_whisper_overhead [tiny|small] [seconds=60] [repetitions=5] [threads=0]
#include "AudioDecoder.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Takes its own copy to sort, so the caller's list keeps its order. With an even count it gives
// the upper of the two middle values: four times give index 2, the third smallest. An empty list
// gives 0, which the printed ratio checks for before dividing.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value(1) gives an empty string when the argument is missing, so any word but "small" means
    // the tiny model.
    const bool small = args.value(1) == QLatin1String("small");
    const double seconds = args.size() > 2 ? args.at(2).toDouble() : 60.0;
    const int reps = args.size() > 3 ? args.at(3).toInt() : 5;
    const int threads = args.size() > 4 ? args.at(4).toInt() : 0;

    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    registerTranscriptionMetaTypes();
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("model.bin"));
    if (!WhisperModelGenerator::write(model, small ? WhisperModelShape::small() : WhisperModelShape::tiny()))
        return 1;
    const QString audio = dir.filePath(QStringLiteral("speech.wav"));
    if (!whisperfixtures::writeWav(audio, whisperfixtures::speech(dir.path(), 1.5, seconds)))
        return 1;

    WhisperConfig config;
    config.modelPath = model;
    config.gpuEnabled = false;
    config.language = QStringLiteral("en");
    config.maxThreads = threads;
    WhisperEngine engine(config);

    // The engine's own parameters, kept with copies of the texts they point to.
    whisper_full_params captured{};
    std::string language, prompt;
    // Copying the struct copies only its text pointers, so the texts themselves are copied here,
    // while the engine's call still holds them; a null pointer becomes an empty string.
    engine.setDecodingAdjuster([&](whisper_full_params &p) {
        captured = p;
        language = p.language ? p.language : "";
        prompt = p.initial_prompt ? p.initial_prompt : "";
    });
    TranscriptionTask task(audio, QString(), TranscriptionTask::JSON);
    // This run has to come before captured is used: until the adjuster has been called, the struct
    // is all zeros.
    engine.transcribe(task); // warm-up; captures the parameters
    // From here the pointers refer to the local strings, which must stay unchanged and alive until
    // the last bare run.
    captured.language = language.c_str();
    captured.initial_prompt = prompt.empty() ? nullptr : prompt.c_str();
    // Without callbacks the bare run does none of their work, so their cost counts on the engine's
    // side alone.
    captured.new_segment_callback = nullptr;
    captured.progress_callback = nullptr;
    captured.abort_callback = nullptr;
    // Left in place, the adjuster would overwrite captured in each timed engine run, bringing back
    // the callbacks and the engine's own text pointers for the next bare run.
    engine.setDecodingAdjuster({});

    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = false;
    whisper_context *bare = whisper_init_from_file_with_params(model.toUtf8().constData(), contextParams);
    std::vector<float> samples;
    // The bare side gets samples decoded once, off the clock; the engine is handed the file's path
    // inside its timed span.
    if (!bare || !decodeAudioFile(audio, 16000, &samples))
        return 1;

    std::vector<double> bareTimes, engineTimes;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer timer;
        timer.start();
        whisper_full(bare, captured, samples.data(), int(samples.size()));
        bareTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
        // Restarting here keeps the bare run just measured out of the engine's time.
        timer.restart();
        engine.transcribe(TranscriptionTask(audio, QString(), TranscriptionTask::JSON));
        engineTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    whisper_free(bare);
    const double b = median(bareTimes), e = median(engineTimes);
    // The thread count is the one the engine put into its parameters, not the command line's,
    // where 0 may have been given. The length comes from the decoded samples: 960,000 of them are
    // 60.0 s.
    std::printf("model=%s audio=%.1f s threads=%d decoding=%s reps=%d\n", small ? "small" : "tiny",
                double(samples.size()) / 16000.0, captured.n_threads,
                captured.strategy == WHISPER_SAMPLING_BEAM_SEARCH ? "beam 5" : "greedy", reps);
    // The ratio is engine over bare: medians of 2.0 s and 2.1 s print 1.050, an overhead of 5 %.
    std::printf("bare whisper_full: median %.3f s\nengine transcribe: median %.3f s\nratio: %.3f\n", b, e,
                b > 0 ? e / b : 0.0);
    return 0;
}
