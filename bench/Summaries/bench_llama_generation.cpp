// Engine overhead: tokens per second of LlamaContext::generate against a bare llama.cpp decode loop
// on the same GGUF, prompt, threads, context and sampler chain, in one run; and the time to the
// first token (prefill) of both, with the CPU module in use (CpuVariant). Each rate is given in
// wall time and in the process's CPU time: on a busy machine the second is the steadier one for
// comparing two builds of the CPU code (with --threads 1 it is the compute of the one thread).
//
//   bench_llama_generation [--model FILE] [--threads N] [--tokens N] [--words N] [--reps N]

#include "BenchModels.h"
#include "CpuVariant.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "SummaryPresets.h"

#include <llama.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// One timed generation. bareLoop and ours fill the same fields by the same formulas, so main can
// set them side by side.
struct Run
{
    // Runs from the start of the clock to the first token or piece of text, so it holds tokenizing
    // and reading the prompt.
    double firstTokenMs = 0;
    double tokensPerSecond = 0;
    double firstTokenCpuMs = 0; // the same two in CPU time of the process
    double tokensPerCpuSecond = 0;
    int tokens = 0;
};

// The process clock adds up the time of all threads: four busy threads move it by about four
// seconds per second of wall time.
qint64 cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values (index 2
// of 4), and an empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QString transcript(int words)
{
    static const char *pool[] = {"budget", "station", "tunnel", "schedule", "contract", "design", "review",
                                 "safety", "delivery", "concrete", "signal", "engineer", "payment", "planning"};
    QString text;
    for (int i = 0; i < words; ++i) {
        // The i / 3 term shifts the pattern: i * 7 alone would switch between two words. The
        // indices start 0, 7, 0, 8, 1, 8, the same in each run, so the prompt is fixed for a given
        // word count.
        text += QLatin1String(pool[(i * 7 + i / 3) % 14]);
        text += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text;
}

// The bare loop: what generate does at its core, with nothing around it.
Run bareLoop(llama_model *model, const std::string &prompt, const LlamaParams &p, int nCtx, int tokens)
{
    Run run;
    llama_context_params cp = llama_context_default_params();
    // The caller passes the context size LlamaContext reported, so both sides work with the same
    // n_ctx.
    cp.n_ctx = uint32_t(nCtx);
    cp.n_batch = uint32_t(p.batchSize);
    cp.n_threads = p.threads;
    cp.n_threads_batch = p.threads;
    llama_context *ctx = llama_init_from_model(model, cp);
    llama_sampler *chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
    llama_sampler_chain_add(chain, llama_sampler_init_top_k(p.topK));
    llama_sampler_chain_add(chain, llama_sampler_init_top_p(p.topP, 1));
    // Greedy picks the likeliest token, so top-k and top-p before it cost their time without
    // changing the choice.
    llama_sampler_chain_add(chain, llama_sampler_init_greedy());
    const llama_vocab *vocab = llama_model_get_vocab(model);

    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = cpuNs();
    qint64 firstCpu = 0;
    // Sized by bytes, as ordinary text gives no more tokens than bytes; the 16 spare places are
    // for special tokens.
    std::vector<llama_token> t(prompt.size() + 16);
    // The last flag has the template's markers read as special tokens and not as plain text.
    const int n = llama_tokenize(vocab, prompt.data(), int32_t(prompt.size()), t.data(), int32_t(t.size()), true, true);
    t.resize(size_t(std::max(n, 0)));
    // llama_decode takes at most n_batch tokens a call, so a longer prompt goes in slices: 5000
    // tokens at 2048 make 2048, 2048 and 904. The batch only points into t, which must stay
    // unchanged meanwhile.
    for (int pos = 0; pos < n; pos += p.batchSize)
        llama_decode(ctx, llama_batch_get_one(t.data() + pos, std::min(p.batchSize, n - pos)));
    char piece[512];
    qint64 firstNs = 0;
    for (int i = 0; i < tokens; ++i) {
        // Index -1 means the logits of the last decoded position. No end token is looked for, so
        // the loop makes exactly the number of steps asked for.
        llama_token token = llama_sampler_sample(chain, ctx, -1);
        llama_token_to_piece(vocab, token, piece, sizeof piece, 0, false);
        // Read before this token is decoded, so the figure covers the prompt and one sampling
        // step.
        if (i == 0) {
            firstNs = timer.nsecsElapsed();
            firstCpu = cpuNs();
        }
        llama_decode(ctx, llama_batch_get_one(&token, 1));
    }
    const qint64 endNs = timer.nsecsElapsed();
    const qint64 endCpu = cpuNs();
    run.firstTokenMs = firstNs / 1e6;
    run.tokens = tokens;
    // The first token belongs to the prefill and is left out: 128 tokens count as 127, and 127 in
    // 12.7 s give 10 tokens per second.
    run.tokensPerSecond = (tokens - 1) / ((endNs - firstNs) / 1e9);
    run.firstTokenCpuMs = (firstCpu - cpuStart) / 1e6;
    run.tokensPerCpuSecond = (tokens - 1) / ((endCpu - firstCpu) / 1e9);
    // Only the sampler chain and the context are made per run; the model belongs to the caller,
    // which uses it again in the next repetition.
    llama_sampler_free(chain);
    llama_free(ctx);
    return run;
}

// Times generate from outside: the first callback marks the end of the prefill, and the return of
// the call marks the end of generation.
Run ours(LlamaContext &llama, const std::vector<LlamaMessage> &messages, const LlamaParams &p)
{
    Run run;
    QElapsedTimer timer;
    qint64 firstNs = 0, firstCpu = 0;
    int pieces = 0;
    QString output, error;
    timer.start();
    const qint64 cpuStart = cpuNs();
    llama.generate(messages, p, [&](const QString &) {
        if (pieces++ == 0) {
            firstNs = timer.nsecsElapsed();
            firstCpu = cpuNs();
        }
        return true;
    }, output, error);
    const qint64 endNs = timer.nsecsElapsed();
    const qint64 endCpu = cpuNs();
    // The count is the context's own, not the number of callbacks, so the rate rests on the tokens
    // made even if the reply stops below the limit.
    run.tokens = llama.lastGeneratedTokens();
    run.firstTokenMs = firstNs / 1e6;
    run.tokensPerSecond = (run.tokens - 1) / ((endNs - firstNs) / 1e9);
    run.firstTokenCpuMs = (firstCpu - cpuStart) / 1e6;
    run.tokensPerCpuSecond = (run.tokens - 1) / ((endCpu - firstCpu) / 1e9);
    if (!error.isEmpty()) std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    Logger::setFileOverride(logs.filePath(QStringLiteral("bench.log"))); // keep the console quiet
    installLlamaLogHandlers();
    llamaBackendInit();

    QString model;
    int threads = 4, tokens = 128, words = 1500, reps = 3;
    const QStringList args = app.arguments();
    // Options come in pairs of name and value. An unknown name is skipped along with its value,
    // and a last name without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--model")) model = args[i + 1];
        else if (args[i] == QLatin1String("--threads")) threads = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--tokens")) tokens = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--words")) words = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--reps")) reps = args[i + 1].toInt();
    }
    // The looping reply keeps the model from running out of text before the token limit.
    if (model.isEmpty()) model = benchModel(QStringLiteral("qwen3-2b-shape-loop"), " alpha beta gamma delta", true);
    // benchModel has already printed the reason when it returns an empty path.
    if (model.isEmpty()) return 1;

    LlamaParams params;
    params.modelPath = model;
    params.threads = threads;
    params.gpuLayers = 0;
    params.useMlock = false;
    // Temperature 0 goes with the greedy sampler at the end of the bare chain; any other value
    // here would have the two sides choose tokens differently.
    params.temperature = 0.0f;
    params.maxTokens = tokens;
    params.batchSize = 2048;
    const std::vector<LlamaMessage> messages{{QStringLiteral("system"), defaultSummarySystemPrompt()},
                                             {QStringLiteral("user"), transcript(words)}};

    LlamaContext llama;
    // The result is dropped: this run keeps loading out of the repetitions. It must also come
    // before the two reads below, which report on the last generation.
    ours(llama, messages, params); // loads the model and makes the context
    const int nCtx = llama.lastContextSize();
    const int promptTokens = llama.lastPromptTokens();

    // The same prompt text the context builds: the chat template plus the closed reasoning block.
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = 0;
    // The bare loop gets a model loaded through llama.cpp directly, from the same file and also
    // without GPU layers.
    llama_model *bare = llama_model_load_from_file(model.toUtf8().constData(), mp);
    std::vector<QByteArray> texts;
    std::vector<llama_chat_message> chat;
    for (const LlamaMessage &m : messages) {
        texts.push_back(m.role.toUtf8());
        texts.push_back(m.content.toUtf8());
    }
    // chat holds bare pointers into texts, so texts must stay alive and unchanged until the
    // template is applied. Roles sit at even places and contents at odd ones: four entries make
    // two messages.
    for (size_t i = 0; i < texts.size(); i += 2) chat.push_back({texts[i].constData(), texts[i + 1].constData()});
    std::vector<char> buffer(1 << 20);
    // The true asks for the opening of the assistant's turn, so the model goes on with a reply.
    const int length = llama_chat_apply_template(llama_model_chat_template(bare, nullptr), chat.data(), chat.size(),
                                                 true, buffer.data(), int32_t(buffer.size()));
    const std::string prompt = std::string(buffer.data(), size_t(length)) + "<think>\n\n</think>\n\n";

    std::vector<double> oursTps, bareTps, oursFirst, bareFirst, oursCpuTps, bareCpuTps, oursCpuFirst, bareCpuFirst;
    for (int r = 0; r < reps; ++r) {
        // The two sides take turns within each repetition, so a slow drift in the machine's load
        // or clock speed touches both alike.
        const Run b = bareLoop(bare, prompt, params, nCtx, tokens);
        const Run o = ours(llama, messages, params);
        bareTps.push_back(b.tokensPerSecond);
        oursTps.push_back(o.tokensPerSecond);
        bareFirst.push_back(b.firstTokenMs);
        oursFirst.push_back(o.firstTokenMs);
        bareCpuTps.push_back(b.tokensPerCpuSecond);
        oursCpuTps.push_back(o.tokensPerCpuSecond);
        bareCpuFirst.push_back(b.firstTokenCpuMs);
        oursCpuFirst.push_back(o.firstTokenCpuMs);
        std::printf("rep %d: ours %.2f tok/s (%d tokens, first after %.0f ms)  bare %.2f tok/s (first after %.0f ms)\n",
                    r + 1, o.tokensPerSecond, o.tokens, o.firstTokenMs, b.tokensPerSecond, b.firstTokenMs);
    }
    // Each bareLoop call has freed its context by now, so nothing uses this model any more.
    llama_model_free(bare);

    std::printf("\nmodel %s\nprompt %d tokens, n_ctx %d, %d threads, %d generated tokens, %d reps (medians)\n",
                qPrintable(QFileInfo(model).fileName()), promptTokens, nCtx, threads, tokens, reps);
    // The ratio is taken between the two medians, not per repetition; 0.950 means generate reaches
    // 95 % of the bare loop's speed.
    std::printf("generation: ours %.2f tok/s, bare llama.cpp %.2f tok/s, ratio %.3f\n", median(oursTps),
                median(bareTps), median(oursTps) / median(bareTps));
    std::printf("prefill (time to first token): ours %.0f ms, bare %.0f ms\n", median(oursFirst), median(bareFirst));
    // Both sides divide the same prompt token count, taken from the warm-up run: 3000 tokens with
    // the first reply token after 6000 ms give 500 tokens per second.
    std::printf("prompt: ours %.1f tok/s, bare %.1f tok/s\n", promptTokens / (median(oursFirst) / 1e3),
                promptTokens / (median(bareFirst) / 1e3));
    // These are tokens per CPU second: with four threads fully busy they come to about a quarter
    // of the wall-time rates.
    std::printf("CPU time: generation ours %.2f tok/s, bare %.2f tok/s, ratio %.3f; prompt ours %.1f tok/s, bare %.1f "
                "tok/s\n",
                median(oursCpuTps), median(bareCpuTps), median(oursCpuTps) / median(bareCpuTps),
                promptTokens / (median(oursCpuFirst) / 1e3), promptTokens / (median(bareCpuFirst) / 1e3));
    std::printf("CPU variant: %s\n", qPrintable(CpuVariant::description()));
    llamaBackendFree();
    return 0;
}
