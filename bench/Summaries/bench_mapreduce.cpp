// Map-reduce time and peak memory for the summary of a two-hour transcript on a model of ~2B
// parameters' shape (CPU). The model answers a fixed meeting summary, so the time is the cost of
// chunking, reading every chunk and merging, as with a real model of that size.
//
//   bench_mapreduce [--model FILE] [--threads N] [--minutes N] [--max-tokens N]

#include "BenchModels.h"
#include "LlamaEngine.h"
#include "Logger.h"
#include "SummaryPresets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// About 150 spoken words a minute, in labelled paragraphs.
QString transcript(int minutes)
{
    static const QStringList words = {
        QStringLiteral("budget"), QStringLiteral("station"), QStringLiteral("tunnel"), QStringLiteral("schedule"),
        QStringLiteral("contract"), QStringLiteral("design"), QStringLiteral("review"), QStringLiteral("safety"),
        QStringLiteral("delivery"), QStringLiteral("concrete"), QStringLiteral("signal"), QStringLiteral("engineer"),
        QStringLiteral("payment"), QStringLiteral("planning"), QStringLiteral("we"), QStringLiteral("the"),
        QStringLiteral("should"), QStringLiteral("next"), QStringLiteral("week"), QStringLiteral("agreed")};
    // The fixed seed gives the same transcript in each run, so times can be compared between
    // builds.
    QRandomGenerator random(42);
    QString text;
    // The default 120 minutes make 18,000 words.
    const int total = minutes * 150;
    for (int i = 0; i < total; ++i) {
        // A new paragraph starts every 120 words, about 48 seconds of speech, and the speakers
        // alternate: word 0 opens with Me, 120 with Others, 240 with Me again.
        if (i % 120 == 0) text += (i % 240 == 0 ? QStringLiteral("\n\nMe: ") : QStringLiteral("\n\nOthers: "));
        text += words[int(random.bounded(words.size()))];
        // A sentence has 14 words, which does not divide 120, so sentences also run across
        // paragraph breaks.
        text += (i % 14 == 13) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    // Removes the blank line put before the first label and the space after the last word.
    return text.trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    Logger::setFileOverride(logs.filePath(QStringLiteral("bench.log")));
    installLlamaLogHandlers();
    llamaBackendInit();

    QString model;
    int threads = 4, minutes = 120, maxTokens = 768;
    const QStringList args = app.arguments();
    // Reads names and values in pairs; a name left over at the end without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--model")) model = args[i + 1];
        else if (args[i] == QLatin1String("--threads")) threads = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--minutes")) minutes = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--max-tokens")) maxTokens = args[i + 1].toInt();
    }
    if (model.isEmpty()) {
        model = benchModel(QStringLiteral("qwen3-2b-shape-meeting"),
                           // Every token once: the scripted model maps each token to the next.
                           "Summary: The team agreed on budget and schedule; Anna sends a plan by Friday.",
                           false);
    }
    if (model.isEmpty()) return 1;

    LlamaConfig config;
    config.modelPath = model;
    config.systemPrompt = defaultSummarySystemPrompt();
    config.threads = threads;
    config.maxTokens = maxTokens;
    config.gpuLayers = 0;
    // Locked pages have to stay in memory and would weigh on the peak figure reported at the end.
    config.useMlockWhenCpu = false;
    LlamaEngine engine(config);

    SummaryTask task{QString(), QString()};
    task.inputText = transcript(minutes);
    task.preset = QStringLiteral("meeting");
    task.language = QStringLiteral("en");

    int chunks = 0;
    QString result, failure;
    QElapsedTimer chunkTimer;
    // The handlers must be connected before summarize is called, or its signals would be missed.
    // Chunk times count from this signal, not from the call.
    QObject::connect(&engine, &LlamaEngine::summaryStarted, [&] { chunkTimer.start(); });
    // The index starts at 0, hence the + 1 in the output. The flush shows progress at once even
    // when the output goes to a pipe or file.
    QObject::connect(&engine, &LlamaEngine::chunkProcessed, [&](const QString &, int index, const QString &) {
        ++chunks;
        std::printf("chunk %d done at %.1f s\n", index + 1, chunkTimer.elapsed() / 1000.0);
        std::fflush(stdout);
    });
    QObject::connect(&engine, &LlamaEngine::summaryCompleted, [&](const QString &, const QString &text) { result = text; });
    QObject::connect(&engine, &LlamaEngine::summaryFailed, [&](const QString &, const QString &text) { failure = text; });

    // The kernel's peak value only ever rises, so the baseline has to be read before the job. If
    // the model file was written in this same run, that work is already part of it.
    const double before = peakResidentMiB();
    QElapsedTimer timer;
    timer.start();
    // The lines below read the clock and the failure text straight away, so they count on
    // summarize returning only when the job is over.
    engine.summarize(task);
    const double seconds = timer.elapsed() / 1000.0;
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "summary failed: %s\n", qPrintable(failure));
        return 1;
    }
    // Counted after the clock was read, so this extra tokenizing stays out of the time. It uses
    // the engine's own parameters, and so the same model.
    const int transcriptTokens = LlamaContext().countTokens(task.inputText, engine.paramsFromConfig(), nullptr);
    std::printf("\nmodel %s, %d threads, maxTokens %d\n", qPrintable(QFileInfo(model).fileName()), threads, maxTokens);
    std::printf("transcript: %d minutes, %lld characters, %d tokens; %d chunks and a merge\n", minutes,
                qlonglong(task.inputText.size()), transcriptTokens, chunks);
    // The rate covers the transcript's tokens only, though the time also holds the replies and the
    // merge: 27,000 tokens in 90 s would show as 300.
    std::printf("map-reduce: %.1f s (%.0f transcript tokens/s)\n", seconds, transcriptTokens / seconds);
    std::printf("peak resident memory: %.0f MiB (%.0f MiB before the job)\n", peakResidentMiB(), before);
    llamaBackendFree();
    return 0;
}
