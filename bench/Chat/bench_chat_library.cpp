// A library question through ChatEngine (main thread -> worker -> streamed pieces) against a bare
// llama.cpp decode of the same prompt on the same model, threads and context: time to the first
// token and tokens per second, as a ratio. Then the main-thread stall of sendMessage while the
// sources of a large library are collected.
//
//   bench_chat_library [--model FILE] [--recordings N] [--reps N]

#include "BenchModels.h"
#include "ChatEngine.h"
#include "ChatRetrieval.h"
#include "ChatWorker.h"
#include "DatabaseManager.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "RecordingManager.h"
#include "SystemResources.h"
#include "sqldriver/SqlCipherDriver.h"

#include <llama.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Takes the values by copy, so the caller's order survives the sort. With an even count it returns
// the upper of the two middle values: four values give index 2, the third smallest. An empty list
// gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The count of 14 is repeated as a literal in words(), so both must change together. The question
// asked in main uses tunnel, review, safety and budget from this list, so its terms do occur in
// the generated text.
const char *kPool[] = {"budget", "station", "tunnel", "schedule", "contract", "design", "review",
                       "safety", "delivery", "concrete", "signal", "engineer", "payment", "planning"};

// Builds text that depends only on count and seed, so runs are comparable. The i / 3 term shifts
// the pattern every three words: seed 1 starts with indices 1, 8, 1, 9, that is "station delivery
// station concrete". Every twelfth word ends a sentence. The seed must not be negative, or the
// index could be too.
QString words(int count, int seed)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(kPool[(i * 7 + seed + i / 3) % 14]);
        text += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text.trimmed();
}

// Rows written in one transaction on the library's connection, then the search index rebuilt.
void fillLibrary(QSqlDatabase &db, RecordingManager &manager, int count)
{
    // Outside a transaction SQLite commits each statement by itself. A recording takes 23 calls
    // here (one insert, two updates, 20 timecodes), so the default 10000 recordings make 230000.
    db.transaction();
    for (int i = 0; i < count; ++i) {
        const int id = manager.addRecording(QStringLiteral("Meeting %1").arg(i), QStringLiteral("/r/%1.flac").arg(i), 1800,
                                            false, QDateTime::currentDateTime().addSecs(-60 * i));
        manager.updateTranscription(id, words(1500, i));
        manager.updateSummary(id, words(120, i + 3));
        // Sections start every 90 s and last 80 s, which leaves gaps of 10 s. The last one runs
        // from 1710 to 1790 s, inside the 1800 s recording.
        for (int s = 0; s < 20; ++s) manager.addTimecode(id, s * 90.0, s * 90.0 + 80.0, words(60, i + s));
    }
    db.commit();
}

struct Run
{
    double firstTokenMs = 0;
    double tokensPerSecond = 0;
    int tokens = 0;
};

// Creates and frees its own context, so no repetition can reuse the prompt read by an earlier one.
// The model stays the caller's. The prompt plus the generated tokens must fit in nCtx, and the
// rate needs at least two tokens to mean anything.
Run bareLoop(llama_model *model, const std::string &prompt, int threads, int nCtx, int batch, int tokens)
{
    Run run;
    llama_context_params cp = llama_context_default_params();
    cp.n_ctx = uint32_t(nCtx);
    cp.n_batch = uint32_t(batch);
    cp.n_threads = threads;
    cp.n_threads_batch = threads;
    llama_context *ctx = llama_init_from_model(model, cp);
    // The samplers run in the order added: the 40 likeliest tokens, then the top 0.9 of
    // probability, then temperature, then a draw with the fixed seed 1. The chain owns them, so
    // freeing it frees all four.
    llama_sampler *chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
    llama_sampler_chain_add(chain, llama_sampler_init_top_k(40));
    llama_sampler_chain_add(chain, llama_sampler_init_top_p(0.9f, 1));
    llama_sampler_chain_add(chain, llama_sampler_init_temp(0.7f));
    llama_sampler_chain_add(chain, llama_sampler_init_dist(1));
    const llama_vocab *vocab = llama_model_get_vocab(model);
    QElapsedTimer timer;
    // Started after the context exists, so the time to the first token covers tokenizing and
    // reading the prompt but not allocating the context.
    timer.start();
    std::vector<llama_token> t(prompt.size() + 16);
    // The two flags add the vocabulary's special tokens and read the chat template's markers as
    // control tokens instead of plain text.
    const int n = llama_tokenize(vocab, prompt.data(), int32_t(prompt.size()), t.data(), int32_t(t.size()), true, true);
    t.resize(size_t(std::max(n, 0)));
    // No piece may exceed n_batch, so a prompt of 1300 tokens with a batch of 512 goes in as 512,
    // 512 and 276.
    for (int pos = 0; pos < n; pos += batch) llama_decode(ctx, llama_batch_get_one(t.data() + pos, std::min(batch, n - pos)));
    char piece[512];
    qint64 firstNs = 0;
    for (int i = 0; i < tokens; ++i) {
        llama_token token = llama_sampler_sample(chain, ctx, -1);
        llama_token_to_piece(vocab, token, piece, sizeof piece, 0, false);
        if (i == 0) firstNs = timer.nsecsElapsed();
        // End-of-generation tokens are not looked for, so the loop makes exactly the requested
        // number of tokens whatever is sampled.
        llama_decode(ctx, llama_batch_get_one(&token, 1));
    }
    const qint64 endNs = timer.nsecsElapsed();
    run.firstTokenMs = firstNs / 1e6;
    run.tokens = tokens;
    run.tokensPerSecond = (tokens - 1) / ((endNs - firstNs) / 1e9);
    llama_sampler_free(chain);
    llama_free(ctx);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Logger::setFileOverride(dir.filePath(QStringLiteral("bench.log")));
    installLlamaLogHandlers();
    llamaBackendInit();

    QString model;
    int recordings = 10000, reps = 3;
    const QStringList args = app.arguments();
    // Arguments are read as name and value pairs. Unknown pairs are skipped, and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--model")) model = args[i + 1];
        else if (args[i] == QLatin1String("--recordings")) recordings = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--reps")) reps = args[i + 1].toInt();
    }
    if (model.isEmpty()) model = benchModel(QStringLiteral("qwen3-2b-shape-loop"), " alpha beta gamma delta", true);
    if (model.isEmpty()) return 1;

    SqlCipherDriver::registerDriver();
    QSqlDatabase db;
    if (!DatabaseManager::init(db, dir.filePath(QStringLiteral("Morvid/.morvid.sqlite3")), QString())) return 1;
    // Held by pointer so that it can be destroyed before the database is closed at the end of
    // main.
    auto manager = std::make_unique<RecordingManager>();
    manager->init();
    QElapsedTimer fill;
    fill.start();
    fillLibrary(db, *manager, recordings);
    std::printf("library: %d recordings written in %.1f s\n", recordings, fill.elapsed() / 1000.0);

    ChatEngine engine(model);
    engine.setRecordingManager(manager.get());
    engine.setTranscriptionContext(words(200, 1), 1);
    engine.setScope(QStringLiteral("all"));

    // Overwritten by each question, so after the loop it holds the last one. The direct connection
    // makes the copy before the emit returns.
    ChatRequest captured;
    QObject::connect(&engine, &ChatEngine::requestGeneration, &engine,
                     [&captured](const ChatRequest &request) { captured = request; }, Qt::DirectConnection);

    std::vector<double> stallMs, firstMs, tps;
    int generated = 0;
    // One extra pass: three repetitions send four questions and measure the last three.
    for (int r = 0; r < reps + 1; ++r) {
        QElapsedTimer timer;
        qint64 firstNs = 0, lastNs = 0;
        int pieces = 0;
        QMetaObject::Connection onPiece = QObject::connect(&engine, &ChatEngine::tokenReceived, &engine, [&] {
            if (pieces++ == 0) firstNs = timer.nsecsElapsed();
            lastNs = timer.nsecsElapsed();
        });
        QEventLoop loop;
        QObject::connect(&engine, &ChatEngine::generationComplete, &loop, &QEventLoop::quit);
        timer.start();
        engine.sendMessage(QStringLiteral("What did the tunnel review decide about the safety budget? (%1)").arg(r));
        // Read before the event loop runs, so it is purely the time sendMessage held the main
        // thread.
        const double stall = timer.nsecsElapsed() / 1e6;
        loop.exec();
        // The lambda refers to locals that end with this pass while the engine lives on, so it
        // must be disconnected here. The quit connection goes away with the loop object.
        QObject::disconnect(onPiece);
        engine.clearHistory();
        if (r == 0) continue; // the first question loads the model
        stallMs.push_back(stall);
        firstMs.push_back(firstNs / 1e6);
        // Counts the intervals between pieces: 101 pieces with 20 s from first to last give 5 per
        // second.
        tps.push_back((pieces - 1) / ((lastNs - firstNs) / 1e9));
        // The last repetition's count sets how many tokens the bare loop generates.
        generated = pieces;
        std::printf("rep %d: stall %.1f ms, first piece after %.0f ms, %.2f pieces/s (%d pieces)\n", r, stall,
                    firstNs / 1e6, tps.back(), pieces);
    }

    // Where the stall goes: the library search alone, and the whole collection of sources.
    std::vector<double> searchMs, collectMs;
    const QString question = QStringLiteral("What did the tunnel review decide about the safety budget?");
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer timer;
        timer.start();
        manager->searchRecordingIds(tokenizeForSearch(question), 6, -1);
        searchMs.push_back(timer.nsecsElapsed() / 1e6);
        // Restarting zeroes the timer, so the collection time does not include the separate search
        // above.
        timer.restart();
        engine.collectLibrarySources(question);
        collectMs.push_back(timer.nsecsElapsed() / 1e6);
    }

    // The same prompt through a bare llama.cpp loop: the plan the worker made for the last request.
    LlamaContext counterContext;
    ChatWorker planner;
    LlamaParams params = captured.params;
    const tokenCounter counter = [&](const QString &text) {
        return std::max(counterContext.countTokens(text, params, nullptr), 0);
    };
    const ChatPlan plan = planner.planPrompt(captured, counterContext.contextCeiling(params, nullptr), counter);
    // The plan needs no more counts, so this context is unloaded before the bare model is loaded
    // and timed.
    counterContext.unload();
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = 0;
    llama_model *bare = llama_model_load_from_file(model.toUtf8().constData(), mp);
    // Holds role and content alternately, message k at 2k and 2k + 1. llama_chat_message keeps
    // only raw pointers, so these bytes must outlive the template call.
    std::vector<QByteArray> texts;
    std::vector<llama_chat_message> chat;
    for (const LlamaMessage &m : plan.messages) {
        texts.push_back(m.role.toUtf8());
        texts.push_back(m.content.toUtf8());
    }
    for (size_t i = 0; i < texts.size(); i += 2) chat.push_back({texts[i].constData(), texts[i + 1].constData()});
    // 4 MiB. The returned length is the size the prompt needs, so the prompt has to fit in this
    // buffer for the string below to be valid.
    std::vector<char> buffer(1 << 22);
    const int length = llama_chat_apply_template(llama_model_chat_template(bare, nullptr), chat.data(), chat.size(),
                                                 true, buffer.data(), int32_t(buffer.size()));
    // The template has already opened the assistant's turn, so the reply starts after an empty,
    // closed thinking block.
    const std::string prompt = std::string(buffer.data(), size_t(length)) + "<think>\n\n</think>\n\n";
    std::vector<double> bareFirst, bareTps;
    for (int r = 0; r < reps; ++r) {
        const Run b = bareLoop(bare, prompt, inferenceThreadCount(0), plan.params.contextSize, params.batchSize, generated);
        bareFirst.push_back(b.firstTokenMs);
        bareTps.push_back(b.tokensPerSecond);
        std::printf("bare rep %d: first token after %.0f ms, %.2f tok/s\n", r + 1, b.firstTokenMs, b.tokensPerSecond);
    }
    llama_model_free(bare);

    std::printf("\nmodel %s, %d recordings, mode %s, %d sources, n_ctx %d, %d threads, %d pieces, %d reps (medians)\n",
                qPrintable(QFileInfo(model).fileName()), recordings, qPrintable(plan.mode), int(captured.sources.size()),
                plan.params.contextSize, inferenceThreadCount(0), generated, reps);
    // Times are divided bare by chat and speeds chat by bare, so in both ratios 1 means equal and
    // less means the chat is slower: 900 ms against 1000 ms gives 0.9, as does 18 tok/s against
    // 20.
    std::printf("time to first token: chat %.0f ms, bare %.0f ms, ratio (bare/chat) %.3f\n", median(firstMs),
                median(bareFirst), median(bareFirst) / median(firstMs));
    std::printf("generation: chat %.2f tok/s, bare %.2f tok/s, ratio %.3f\n", median(tps), median(bareTps),
                median(tps) / median(bareTps));
    std::printf("main-thread stall of sendMessage (sources collected): median %.1f ms, max %.1f ms\n", median(stallMs),
                *std::max_element(stallMs.begin(), stallMs.end()));
    std::printf("of which: library search %.1f ms, collecting the six sources in all %.1f ms (medians)\n",
                median(searchMs), median(collectMs));
    manager.reset();
    DatabaseManager::close(db);
    llamaBackendFree();
    return 0;
}
