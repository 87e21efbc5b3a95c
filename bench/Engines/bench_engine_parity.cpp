// Morvid's side of the comparison with whisper.cpp's and llama.cpp's own programs (see
// engine-parity.sh): one process does one job the way the program does it, so that its wall time
// and peak memory can be set against whisper-cli's and llama-bench's.
//
//   bench_engine_parity wav FILE SECONDS           writes generated speech (16 kHz mono)
//   bench_engine_parity prompt LANGUAGE            prints the priming prompt the engine gives whisper
//   bench_engine_parity variant                    prints the CPU module the engines load here
//   bench_engine_parity whisper MODEL WAV THREADS [greedy]
//                                                  transcribes; prints the decoding settings used.
//                                                  "greedy": one candidate, no temperature fallback
//                                                  (random weights make beam search and fallbacks
//                                                  run to the token limit in every window)
//   bench_engine_parity llama MODEL THREADS WORDS TOKENS REPS
//                                                  summarises a transcript of WORDS words REPS times,
//                                                  TOKENS tokens each; prints prompt and generation
//                                                  rates (medians) and the prompt's size in tokens.
//                                                  Generation twice: the whole reply (tg_tps: decode,
//                                                  sampling, text, callback) and its llama_decode
//                                                  calls alone (decode_tps, what llama-bench's tg
//                                                  measures), and the rest per token (other_us)
//   bench_engine_parity sampling VOCAB ROUNDS      the sampler chain of a summary (top-k 40, top-p
//                                                  0.9, temperature 0.7) on VOCAB random logits:
//                                                  llama_sampler_sample's whole-vocabulary array
//                                                  against the engine's top-k first, in turn;
//                                                  microseconds per token (medians)
//
// With MORVID_BENCH_MEMORY set, the whisper and llama jobs end by listing where the resident memory
// is (summed per mapped file, anonymous memory as one entry), largest first, on stderr.
#include "ComputeDevices.h"
#include "CpuVariant.h"
#include "LlamaContext.h"
#include "LlamaSampling.h"
#include "Logger.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"
#include "WhisperPrompt.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <llama.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A transcript-like text; `shift` changes its first words so that no two runs share a prompt.
QString transcript(int words, int shift)
{
    static const char *pool[] = {"budget", "station", "tunnel", "schedule", "contract", "design", "review",
                                 "safety", "delivery", "concrete", "signal", "engineer", "payment", "planning"};
    QString text;
    for (int i = 0; i < words; ++i) {
        text += QLatin1String(pool[(i * 7 + i / 3 + shift) % 14]);
        text += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text;
}

// The resident memory of each mapped file and of anonymous memory, from /proc/self/smaps.
void printResidentMemory()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QHash<QString, qint64> kib;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 5 && parts[0].contains('-') && !line.startsWith("Rss")) {
            current = parts.size() >= 6 ? QString::fromLocal8Bit(parts.mid(5).join(' ')) : QStringLiteral("[anon]");
        } else if (line.startsWith("Rss:") && parts.size() >= 2) {
            kib[current] += parts[1].toLongLong();
        }
    }
    QList<QPair<qint64, QString>> sorted;
    qint64 total = 0;
    for (auto it = kib.cbegin(); it != kib.cend(); ++it) {
        sorted.append({it.value(), it.key()});
        total += it.value();
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "resident now: %lld KiB\n", static_cast<long long>(total));
    for (int i = 0; i < std::min<int>(25, int(sorted.size())); ++i)
        std::fprintf(stderr, "%8lld KiB  %s\n", static_cast<long long>(sorted[i].first), qPrintable(sorted[i].second));
}

int whisperJob(const QString &model, const QString &audio, int threads, bool greedy)
{
    WhisperConfig config;
    config.modelPath = model;
    config.gpuEnabled = false;
    config.language = QStringLiteral("en");
    config.maxThreads = threads;
    WhisperEngine engine(config);
    whisper_full_params used{};
    engine.setDecodingAdjuster([&](whisper_full_params &p) {
        if (greedy)
            whisperfixtures::fastDecoding(p);
        used = p;
    });
    int segments = -1;
    QString failure;
    QObject::connect(&engine, &WhisperEngine::transcriptionCompleted,
                     [&](const QString &, const TranscriptionResult &r) { segments = int(r.segments.size()); });
    QObject::connect(&engine, &WhisperEngine::transcriptionFailed,
                     [&](const QString &, const QString &e) { failure = e; });
    QElapsedTimer timer;
    timer.start();
    engine.transcribe(TranscriptionTask(audio, QString(), TranscriptionTask::JSON));
    std::printf("result: transcribe_s=%.3f segments=%d threads=%d decoding=%s beam=%d best_of=%d temperature_inc=%.1f "
                "token_timestamps=%d suppress_nst=%d carry_prompt=%d%s%s\n",
                double(timer.nsecsElapsed()) / 1e9, segments, used.n_threads,
                used.strategy == WHISPER_SAMPLING_BEAM_SEARCH ? "beam" : "greedy", used.beam_search.beam_size,
                used.greedy.best_of, double(used.temperature_inc), int(used.token_timestamps),
                int(used.suppress_nst), int(used.carry_initial_prompt), failure.isEmpty() ? "" : " failed: ",
                qPrintable(failure));
    if (qEnvironmentVariableIsSet("MORVID_BENCH_MEMORY"))
        printResidentMemory();
    return failure.isEmpty() ? 0 : 1;
}

int llamaJob(const QString &model, int threads, int words, int tokens, int reps)
{
    LlamaParams params;
    params.modelPath = model;
    params.threads = threads;
    params.gpuLayers = 0;
    params.useMlock = false;
    params.temperature = 0.0f;
    params.maxTokens = tokens;

    LlamaContext llama;
    QString output, error;
    // Warm-up (model load, context, first touches of the weights) on a text no later run shares.
    if (!llama.generate({{QStringLiteral("user"), QStringLiteral("Warm up.")}}, params, {}, output, error)) {
        std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> prompt, generation, decode, other;
    int promptTokens = 0, generated = 0;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer timer;
        qint64 firstNs = 0;
        int pieces = 0;
        timer.start();
        const bool ok = llama.generate({{QStringLiteral("user"), transcript(words, r + 1)}}, params,
                                       [&](const QString &) {
                                           if (pieces++ == 0)
                                               firstNs = timer.nsecsElapsed();
                                           return true;
                                       },
                                       output, error);
        const qint64 endNs = timer.nsecsElapsed();
        if (!ok) {
            std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
            return 1;
        }
        promptTokens = llama.lastPromptTokens();
        generated = llama.lastGeneratedTokens();
        prompt.push_back(promptTokens / (double(firstNs) / 1e9));
        // From the first piece on: every token's decode (each is decoded after it is shown) and the
        // sampling, text and callback of all tokens but the first.
        const double replyNs = double(endNs - firstNs);
        const double decodeNs = double(llama.lastReplyDecodeNs());
        generation.push_back(generated / (replyNs / 1e9));
        decode.push_back(generated / (decodeNs / 1e9));
        other.push_back((replyNs - decodeNs) / (generated - 1) / 1e3);
    }
    std::printf("result: prompt_tokens=%d generated=%d threads=%d n_ctx=%d pp_tps=%.2f tg_tps=%.2f decode_tps=%.2f "
                "other_us=%.1f\n",
                promptTokens, generated, inferenceThreadCount(threads), llama.lastContextSize(), median(prompt),
                median(generation), median(decode), median(other));
    if (qEnvironmentVariableIsSet("MORVID_BENCH_MEMORY"))
        printResidentMemory();
    return 0;
}

// The chain LlamaContext builds for a summary, with a fixed seed.
llama_sampler *summaryChain()
{
    llama_sampler *chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
    llama_sampler_chain_add(chain, llama_sampler_init_top_k(40));
    llama_sampler_chain_add(chain, llama_sampler_init_top_p(0.9f, 1));
    llama_sampler_chain_add(chain, llama_sampler_init_temp(0.7f));
    llama_sampler_chain_add(chain, llama_sampler_init_dist(1234));
    return chain;
}

int samplingJob(int vocab, int rounds)
{
    if (vocab < 1 || rounds < 1)
        return 2;
    std::mt19937 random(7);
    std::normal_distribution<float> normal(0.0f, 3.0f);
    std::vector<std::vector<float>> logits(16, std::vector<float>(size_t(vocab)));
    for (auto &set : logits)
        for (float &logit : set)
            logit = normal(random);
    llama_sampler *whole = summaryChain();
    llama_sampler *top = summaryChain();
    std::vector<llama_token_data> array, scratch;
    long long checksum = 0;
    // A: what llama_sampler_sample does with a context's logits. B: the engine's way.
    const auto timeWhole = [&](const std::vector<float> &set) {
        QElapsedTimer timer;
        timer.start();
        array.resize(set.size());
        for (size_t i = 0; i < set.size(); ++i)
            array[i] = {llama_token(i), set[i], 0.0f};
        llama_token_data_array candidates{array.data(), array.size(), -1, false};
        llama_sampler_apply(whole, &candidates);
        const llama_token token = candidates.data[candidates.selected].id;
        llama_sampler_accept(whole, token);
        checksum += token;
        return double(timer.nsecsElapsed()) / 1e3;
    };
    const auto timeTop = [&](const std::vector<float> &set) {
        QElapsedTimer timer;
        timer.start();
        checksum += LlamaSampling::sampleTop(top, set.data(), int(set.size()), 40, scratch);
        return double(timer.nsecsElapsed()) / 1e3;
    };
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        const std::vector<float> &set = logits[size_t(r) % logits.size()];
        a.push_back(timeWhole(set));
        b.push_back(timeTop(set));
    }
    llama_sampler_free(whole);
    llama_sampler_free(top);
    std::printf("result: vocab=%d rounds=%d whole_us=%.1f top_k_first_us=%.1f ratio=%.1f (checksum %lld)\n", vocab, rounds,
                median(a), median(b), median(a) / median(b), checksum);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    QTemporaryDir logs;
    Logger::setFileOverride(logs.filePath(QStringLiteral("bench.log"))); // keep the console to the figures
    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    registerTranscriptionMetaTypes();

    if (mode == QLatin1String("wav") && args.size() == 4) {
        QTemporaryDir scratch;
        return whisperfixtures::writeWav(args[2], whisperfixtures::speech(scratch.path(), 1.5, args[3].toDouble())) ? 0 : 1;
    }
    if (mode == QLatin1String("prompt") && args.size() == 3) {
        std::printf("%s\n", qPrintable(WhisperPrompt::join(WhisperPrompt::primingSentence(args[2]), QString())));
        return 0;
    }
    if (mode == QLatin1String("variant")) {
        ComputeDevices::loadBackends();
        std::printf("%s\n", qPrintable(CpuVariant::inUse()));
        return 0;
    }
    if (mode == QLatin1String("whisper") && (args.size() == 5 || args.size() == 6))
        return whisperJob(args[2], args[3], args[4].toInt(), args.value(5) == QLatin1String("greedy"));
    if (mode == QLatin1String("sampling") && args.size() == 4)
        return samplingJob(args[2].toInt(), args[3].toInt());
    if (mode == QLatin1String("llama") && args.size() == 7) {
        installLlamaLogHandlers();
        llamaBackendInit();
        const int rc = llamaJob(args[2], args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt());
        llamaBackendFree();
        return rc;
    }
    std::fprintf(stderr, "usage: see the head of bench_engine_parity.cpp\n");
    return 2;
}
