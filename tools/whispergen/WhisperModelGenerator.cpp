/*
 * Builds a complete whisper.cpp model file from a shape and a seed, with computed mel filters, an
 * invented vocabulary and mostly random weights. write() checks the shape, then streams header,
 * filters, vocabulary and tensors through a Writer into a QSaveFile, which replaces the target on
 * commit. tensorsOf() only describes the tensors; writeTensor() produces the values chunk by
 * chunk. One Random runs through the whole tensor list, so the order of the list and the fill of
 * each tensor decide which numbers later tensors get.
 */
#include "WhisperModelGenerator.h"

#include <ggml.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

namespace {

constexpr std::uint32_t kGgmlMagic = 0x67676d6c;
constexpr int kFftBins = 201; // n_fft 400 / 2 + 1
constexpr int kSampleRate = 16000;
constexpr int kFileVocabulary = 50257;

// splitmix64: small, fast and the same on every platform, so a seed always gives one file.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // The state advances by a fixed odd step and wraps modulo 2^64; the shifts and multiplications
    // then scramble a copy of it. Changing a constant changes the weights for every seed.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53: the
    // result is at least 0 and below 1.
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }

    // Box-Muller: two uniform draws give two independent normal values, and the second waits in
    // m_spare for the next call. A spare left at the end of one tensor becomes the first value of
    // the next normal one.
    float normal()
    {
        if (m_hasSpare) {
            m_hasSpare = false;
            return m_spare;
        }
        double u1 = uniform();
        const double u2 = uniform();
        // uniform() can return exactly 0, whose logarithm is minus infinity. Its smallest other
        // value is about 1e-16, so the clamp changes nothing else.
        if (u1 < 1e-300)
            u1 = 1e-300;
        const double r = std::sqrt(-2.0 * std::log(u1));
        m_spare = float(r * std::sin(2.0 * M_PI * u2));
        m_hasSpare = true;
        return float(r * std::cos(2.0 * M_PI * u2));
    }

private:
    std::uint64_t m_state;
    float m_spare = 0.0f;
    bool m_hasSpare = false;
};

// Slaney's mel scale as librosa computes it (htk = false).
double hzToMel(double hz)
{
    const double fSp = 200.0 / 3.0;
    const double minLogHz = 1000.0;
    const double minLogMel = minLogHz / fSp;
    const double logStep = std::log(6.4) / 27.0;
    return hz >= minLogHz ? minLogMel + std::log(hz / minLogHz) / logStep : hz / fSp;
}

double melToHz(double mel)
{
    const double fSp = 200.0 / 3.0;
    const double minLogHz = 1000.0;
    const double minLogMel = minLogHz / fSp;
    const double logStep = std::log(6.4) / 27.0;
    return mel >= minLogMel ? minLogHz * std::exp(logStep * (mel - minLogMel)) : fSp * mel;
}

// Remembers the first failed or short write and skips all later ones, so callers can write a long
// run of fields and ask ok() once at the end. Values go out as they lie in memory, in the host's
// byte order.
class Writer
{
public:
    explicit Writer(QSaveFile &file) : m_file(file) {}

    void i32(std::int32_t v) { raw(&v, sizeof v); }
    void u32(std::uint32_t v) { raw(&v, sizeof v); }
    void raw(const void *data, qint64 size)
    {
        if (m_ok && m_file.write(static_cast<const char *>(data), size) != size)
            m_ok = false;
    }
    bool ok() const { return m_ok; }

private:
    QSaveFile &m_file;
    bool m_ok = true;
};

// Normal is the one fill that draws from Random; switching a tensor to or from it shifts the
// random values of the tensors after it.
enum class Fill { Normal, Ones, Zeros, Sinusoids };

struct Tensor
{
    std::string name;
    std::vector<std::int32_t> ne; // ggml order: innermost first
    bool half = false;
    Fill fill = Fill::Normal;
    // Standard deviation for Fill::Normal. Fill::Ones reads it as the constant to write, with 0
    // meaning 1.
    float stddev = 0.0f;
    std::int64_t scaledRowsFrom = -1; // rows (outermost index) from here on are multiplied...
    float rowScale = 1.0f; // ...by this
    ggml_type quantised = GGML_TYPE_COUNT; // a two-dimensional weight of a quantised model
};

// Writes one tensor record: number of dimensions, name length, type, dimensions, name without a
// terminator, then the data. The reader finds the fields by position, so their order is fixed.
void writeTensor(Writer &out, const Tensor &t, Random &random)
{
    std::int64_t count = 1;
    for (const auto n : t.ne)
        count *= n;
    out.i32(std::int32_t(t.ne.size()));
    out.i32(std::int32_t(t.name.size()));
    const bool quantise = t.quantised != GGML_TYPE_COUNT;
    // A quantised type takes precedence over half; otherwise 1 stands for float16 and 0 for
    // float32, ggml's own type numbers.
    out.i32(quantise ? std::int32_t(t.quantised) : t.half ? 1 : 0);
    for (const auto n : t.ne)
        out.i32(n);
    out.raw(t.name.data(), qint64(t.name.size()));

    // Chunks keep the memory small for the large models.
    constexpr std::int64_t kChunk = 1 << 20;
    std::vector<float> values;
    std::vector<ggml_fp16_t> halves;
    std::vector<char> quantised;
    // The default token embedding has 51865 x 256 = 13277440 values: twelve full chunks of 1048576
    // and a last one of 694528. The float buffer thus stays at 4 MiB instead of about 53 MB.
    for (std::int64_t done = 0; done < count && out.ok(); done += kChunk) {
        const std::int64_t n = std::min(kChunk, count - done);
        values.resize(size_t(n));
        for (std::int64_t i = 0; i < n; ++i) {
            // Position in the whole tensor, not in the chunk; the row and channel sums below
            // depend on it to carry on across chunk borders.
            const std::int64_t index = done + i;
            switch (t.fill) {
            case Fill::Normal:
                values[size_t(i)] = random.normal() * t.stddev;
                // The number is drawn before it is scaled, so another rowScale leaves the random
                // sequence as it was. With width 256, row 50364 starts at index 12893184.
                if (t.scaledRowsFrom >= 0 && index / t.ne[0] >= t.scaledRowsFrom)
                    values[size_t(i)] *= t.rowScale;
                break;
            case Fill::Ones: // a constant: 1, or the tensor's gain when it has one
                values[size_t(i)] = t.stddev > 0.0f ? t.stddev : 1.0f;
                break;
            case Fill::Zeros:
                values[size_t(i)] = 0.0f;
                break;
            case Fill::Sinusoids: {
                // whisper's own encoder positions: sin for the first half of the channels, cos
                // for the second, over log-spaced time scales up to 10000.
                const int channels = t.ne[0];
                const int position = int(index / channels);
                const int channel = int(index % channels);
                const int half = channels / 2;
                // With 256 channels, half is 128 and the scale falls from 1 at channel 0 to
                // 1/10000 at channel 127, then again over channels 128 to 255. The max() avoids a
                // division by zero when there are only two channels.
                const double step = std::log(10000.0) / std::max(1, half - 1);
                const double scale = std::exp(-step * (channel % half));
                values[size_t(i)] = float(channel < half ? std::sin(position * scale) : std::cos(position * scale));
                break;
            }
            }
        }
        if (quantise) {
            // Chunks hold whole rows: the row lengths (the model's widths) divide the chunk size.
            quantised.resize(ggml_row_size(t.quantised, n));
            ggml_quantize_chunk(t.quantised, values.data(), quantised.data(), 0, n / t.ne[0], t.ne[0], nullptr);
            out.raw(quantised.data(), qint64(quantised.size()));
        } else if (t.half) {
            halves.resize(values.size());
            ggml_fp32_to_fp16_row(values.data(), halves.data(), std::int64_t(values.size()));
            out.raw(halves.data(), qint64(halves.size() * sizeof(ggml_fp16_t)));
        } else {
            out.raw(values.data(), qint64(values.size() * sizeof(float)));
        }
    }
}

// Lists the tensors in file order, which is also the order of the random draws: inserting or
// moving a normal one changes the weights of those behind it for the same seed.
std::vector<Tensor> tensorsOf(const WhisperModelShape &s)
{
    std::vector<Tensor> list;
    const bool h = s.f16;
    // A deviation of 1/sqrt(in) keeps the variance of the output near that of the input: 256
    // inputs of variance 1, each weighted with deviation 1/16, add up to variance 1.
    auto linear = [&](const std::string &name, int in, int out) {
        list.push_back({name, {in, out}, h, Fill::Normal, float(1.0 / std::sqrt(double(in)))});
    };
    auto vector = [&](const std::string &name, int n, Fill fill, float stddev = 0.0f) {
        list.push_back({name, {n}, false, fill, stddev});
    };
    auto block = [&](const std::string &prefix, int state, bool decoder) {
        auto attention = [&](const std::string &p, bool enabled, float gain, float sharpness) {
            // Queries and keys both carry the sharpness, so attention scores grow with its square:
            // 6 makes them 36 times larger. For 256 channels the deviation is 6 / 16 = 0.375.
            const float qk = float(sharpness / std::sqrt(double(state)));
            list.push_back({p + ".query.weight", {state, state}, h, Fill::Normal, qk});
            vector(p + ".query.bias", state, Fill::Normal, 0.02f);
            list.push_back({p + ".key.weight", {state, state}, h, Fill::Normal, qk});
            linear(p + ".value.weight", state, state);
            vector(p + ".value.bias", state, Fill::Normal, 0.02f);
            if (enabled) {
                list.push_back({p + ".out.weight", {state, state}, h, Fill::Normal,
                                float(gain / std::sqrt(double(state)))});
                vector(p + ".out.bias", state, Fill::Normal, 0.02f);
            } else {
                // The query, key and value tensors are still written, so the model keeps its full
                // set of tensors and its compute cost. Zeros draw no random numbers, so switching
                // self-attention also changes the weights that follow.
                list.push_back({p + ".out.weight", {state, state}, h, Fill::Zeros, 0.0f});
                vector(p + ".out.bias", state, Fill::Zeros);
            }
        };
        vector(prefix + ".attn_ln.weight", state, Fill::Ones);
        vector(prefix + ".attn_ln.bias", state, Fill::Zeros);
        attention(prefix + ".attn", !decoder || s.selfAttention, 1.0f, 1.0f);
        if (decoder) {
            vector(prefix + ".cross_attn_ln.weight", state, Fill::Ones);
            vector(prefix + ".cross_attn_ln.bias", state, Fill::Zeros);
            attention(prefix + ".cross_attn", true, s.crossAttentionGain, s.crossAttentionSharpness);
        }
        // The gain enters both matrices, so the layer's output grows roughly with its square. At
        // the default 20 and 256 channels the deviations are 20/16 = 1.25 and 20/32 = 0.625.
        const float gain = decoder ? s.decoderMlpGain : 1.0f;
        vector(prefix + ".mlp_ln.weight", state, Fill::Ones);
        vector(prefix + ".mlp_ln.bias", state, Fill::Zeros);
        list.push_back({prefix + ".mlp.0.weight", {state, 4 * state}, h, Fill::Normal,
                        float(gain / std::sqrt(double(state)))});
        vector(prefix + ".mlp.0.bias", 4 * state, Fill::Normal, 0.02f);
        list.push_back({prefix + ".mlp.2.weight", {4 * state, state}, h, Fill::Normal,
                        float(gain / std::sqrt(4.0 * state))});
        vector(prefix + ".mlp.2.bias", state, Fill::Normal, 0.02f);
    };

    list.push_back({"encoder.positional_embedding", {s.audioState, s.audioCtx}, false, Fill::Sinusoids, 0.0f});
    list.push_back({"encoder.conv1.weight", {3, s.mels, s.audioState}, h, Fill::Normal,
                    float(1.0 / std::sqrt(3.0 * s.mels))});
    // A bias with two dimensions: half must stay false here, because write() quantises whatever is
    // half and two-dimensional. The same goes for the positional embeddings.
    list.push_back({"encoder.conv1.bias", {1, s.audioState}, false, Fill::Normal, 0.02f});
    list.push_back({"encoder.conv2.weight", {3, s.audioState, s.audioState}, h, Fill::Normal,
                    float(1.0 / std::sqrt(3.0 * s.audioState))});
    list.push_back({"encoder.conv2.bias", {1, s.audioState}, false, Fill::Normal, 0.02f});
    for (int i = 0; i < s.audioLayers; ++i)
        block("encoder.blocks." + std::to_string(i), s.audioState, false);
    vector("encoder.ln_post.weight", s.audioState, Fill::Ones);
    vector("encoder.ln_post.bias", s.audioState, Fill::Zeros);

    list.push_back({"decoder.positional_embedding", {s.textState, s.textCtx}, false,
                    s.selfAttention ? Fill::Normal : Fill::Zeros, 0.01f});
    // whisper.cpp's first timestamp token: the 50257 file entries, end and start of text, the
    // languages, then translate, transcribe, start of LM, previous, no speech, no timestamps.
    const int languages = s.vocab - 51765 - 1;
    const std::int64_t firstTimestamp = 50257 + 2 + languages + 6;
    // whisper uses this matrix both to embed tokens and to score the output, so smaller timestamp
    // rows lower the scores of the timestamps.
    list.push_back({"decoder.token_embedding.weight", {s.textState, s.vocab}, h, Fill::Normal, s.tokenEmbeddingStd,
                    firstTimestamp, s.timestampEmbeddingScale});
    for (int i = 0; i < s.textLayers; ++i)
        block("decoder.blocks." + std::to_string(i), s.textState, true);
    // outputGain travels in the stddev field: with Fill::Ones every weight becomes that value, 0.5
    // by default.
    list.push_back({"decoder.ln.weight", {s.textState}, false, Fill::Ones, s.outputGain});
    vector("decoder.ln.bias", s.textState, Fill::Zeros);
    return list;
}

} // namespace

WhisperModelShape WhisperModelShape::tiny()
{
    return WhisperModelShape();
}

// Changes dimensions only; vocabulary, mel count, seed and decoder gains keep their defaults. 768
// channels over 12 heads make 64 per head.
WhisperModelShape WhisperModelShape::small()
{
    WhisperModelShape s;
    s.textCtx = 448;
    s.audioState = s.textState = 768;
    s.audioHeads = s.textHeads = 12;
    s.audioLayers = s.textLayers = 12;
    return s;
}

namespace WhisperModelGenerator {

std::vector<std::string> vocabulary()
{
    static const char *const words[] = {
        "the", "and", "to", "of", "a", "in", "is", "it", "you", "that", "we", "this", "for", "on",
        "with", "as", "are", "be", "have", "not", "was", "but", "they", "so", "what", "can", "all",
        "there", "about", "if", "will", "one", "do", "just", "like", "now", "time", "know", "think",
        "meeting", "budget", "question", "answer", "weather", "recording", "hello", "today", "next",
        "week", "team", "plan", "project", "report", "good", "yes", "no", "okay", "right", "well",
        "Hello", "The", "This", "We", "It", "So", "And", "Yes", "No", "Okay", "Thank", "thanks"};
    static const char *const onsets[] = {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p",
                                         "r", "s", "t", "v", "w", "z", "th", "sh", "ch", "st"};
    static const char *const vowels[] = {"a", "e", "i", "o", "u"};

    std::vector<std::string> vocab;
    std::set<std::string> seen;
    // Skips pieces already present, so the first occurrence keeps its id, and ignores everything
    // once the vocabulary is full. Ids are positions: reordering the calls renumbers the tokens.
    auto add = [&](const std::string &piece) {
        if (int(vocab.size()) < kFileVocabulary && seen.insert(piece).second)
            vocab.push_back(piece);
    };
    // Each single byte gets its own value as id, so any text can be split into known pieces. Later
    // one-byte pieces such as "a" or "." are dropped as duplicates.
    for (int b = 0; b < 256; ++b)
        add(std::string(1, char(b)));
    for (const char *w : words) {
        add(std::string(" ") + w);
        add(w);
    }
    for (const char *p : {".", ",", "?", "!", "...", " -", "'s", "'t"})
        add(p);
    std::vector<std::string> syllables;
    for (const char *o : onsets)
        for (const char *v : vowels)
            syllables.push_back(std::string(o) + v);
    for (const auto &a : syllables)
        add(" " + a);
    for (const auto &a : syllables)
        for (const auto &b : syllables) {
            add(" " + a + b);
            add(a + b);
        }
    // Counts through three-syllable pieces like an odometer with the first syllable fastest: 0 is
    // " bababa", 1 is " bebaba", 110 is " babeba". The 110 syllables allow 1331000 combinations,
    // far more than needed, so the loop ends.
    for (size_t i = 0; int(vocab.size()) < kFileVocabulary; ++i) {
        const auto &a = syllables[i % syllables.size()];
        const auto &b = syllables[(i / syllables.size()) % syllables.size()];
        const auto &c = syllables[(i / syllables.size() / syllables.size()) % syllables.size()];
        add(" " + a + b + c);
    }
    return vocab;
}

std::vector<float> melFilters(int nMels)
{
    std::vector<double> fftFreqs(kFftBins);
    for (int i = 0; i < kFftBins; ++i)
        fftFreqs[size_t(i)] = double(kSampleRate) / 2.0 * i / (kFftBins - 1);
    const double minMel = hzToMel(0.0);
    const double maxMel = hzToMel(kSampleRate / 2.0);
    // Each triangle needs a left edge, a peak and a right edge and shares them with its
    // neighbours, hence two more points than filters, evenly spaced in mel.
    std::vector<double> melF(size_t(nMels + 2));
    for (int i = 0; i < nMels + 2; ++i)
        melF[size_t(i)] = melToHz(minMel + (maxMel - minMel) * i / (nMels + 1));

    std::vector<float> weights(size_t(nMels) * kFftBins, 0.0f);
    for (int m = 0; m < nMels; ++m) {
        const double lowerDiff = melF[size_t(m + 1)] - melF[size_t(m)];
        const double upperDiff = melF[size_t(m + 2)] - melF[size_t(m + 1)];
        // Divides by the triangle's width so that wide high-frequency filters do not outweigh
        // narrow ones. With 80 filters, the first spans 0 to about 74.5 Hz; bin 1, at 40 Hz, gets
        // 0.926 x 0.0269 = 0.0249.
        const double norm = 2.0 / (melF[size_t(m + 2)] - melF[size_t(m)]);
        for (int k = 0; k < kFftBins; ++k) {
            const double lower = (fftFreqs[size_t(k)] - melF[size_t(m)]) / lowerDiff;
            const double upper = (melF[size_t(m + 2)] - fftFreqs[size_t(k)]) / upperDiff;
            weights[size_t(m) * kFftBins + size_t(k)] = float(std::max(0.0, std::min(lower, upper)) * norm);
        }
    }
    return weights;
}

bool write(const QString &path, const WhisperModelShape &shape, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The two widths must match because tensorsOf() makes the cross-attention matrices square,
    // though they join encoder and decoder. Each width must split evenly among its heads, and the
    // vocabulary must hold at least the strings stored in the file.
    if (shape.audioState != shape.textState || shape.audioState <= 0 || shape.audioHeads <= 0
        || shape.textHeads <= 0 || shape.audioState % shape.audioHeads != 0 || shape.textState % shape.textHeads != 0
        || shape.audioLayers <= 0 || shape.textLayers <= 0 || shape.vocab < kFileVocabulary)
        return fail(QStringLiteral("invalid model dimensions"));

    // ggml's file type for the header and the tensor type of the quantised weights.
    int fileType = shape.f16 ? 1 : 0;
    ggml_type matrixType = GGML_TYPE_COUNT;
    if (!shape.quantisation.isEmpty()) {
        static const struct { const char *name; int fileType; ggml_type type; } kinds[] = {
            {"q4_0", GGML_FTYPE_MOSTLY_Q4_0, GGML_TYPE_Q4_0},
            {"q5_0", GGML_FTYPE_MOSTLY_Q5_0, GGML_TYPE_Q5_0},
            {"q8_0", GGML_FTYPE_MOSTLY_Q8_0, GGML_TYPE_Q8_0},
        };
        for (const auto &kind : kinds) {
            if (shape.quantisation == QLatin1String(kind.name)) {
                fileType = kind.fileType;
                matrixType = kind.type;
            }
        }
        // Only tensors marked half are quantised, so a float32 shape would have none; that
        // combination is refused like an unknown name. Both are caught before the file is opened.
        if (matrixType == GGML_TYPE_COUNT || !shape.f16)
            return fail(QStringLiteral("unsupported quantisation: %1").arg(shape.quantisation));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    Writer out(file);
    out.u32(kGgmlMagic);
    for (const int v : {shape.vocab, shape.audioCtx, shape.audioState, shape.audioHeads, shape.audioLayers,
                        shape.textCtx, shape.textState, shape.textHeads, shape.textLayers, shape.mels,
                        fileType})
        out.i32(v);

    const std::vector<float> filters = melFilters(shape.mels);
    out.i32(shape.mels);
    out.i32(kFftBins);
    out.raw(filters.data(), qint64(filters.size() * sizeof(float)));

    const std::vector<std::string> vocab = vocabulary();
    // Stores 50257 strings even when shape.vocab is larger; the header carries the full count.
    out.i32(std::int32_t(vocab.size()));
    for (const auto &piece : vocab) {
        out.u32(std::uint32_t(piece.size()));
        out.raw(piece.data(), qint64(piece.size()));
    }

    Random random(shape.seed);
    for (Tensor &t : tensorsOf(shape)) {
        // Convolution weights have three dimensions and stay float16. Without quantisation
        // matrixType is GGML_TYPE_COUNT, which writeTensor() takes as none.
        if (t.half && t.ne.size() == 2)
            t.quantised = matrixType;
        writeTensor(out, t, random);
    }

    // After a failed write commit() is not reached, and QSaveFile drops its temporary file,
    // leaving an existing model at the path as it was.
    if (!out.ok() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace WhisperModelGenerator
