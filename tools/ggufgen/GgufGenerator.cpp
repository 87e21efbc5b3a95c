/*
 * Loads a tokenizer's vocabulary and writes a GGUF model whose weights are computed here.
 * Vocabulary::load builds the token table, the merges and a sorted index, and the lookups read
 * that state, so it has to succeed before they are used. writeModel turns the reply pieces into
 * token ids, plans the tensors, sizes one ggml context for them, fills them in plan order from one
 * seeded generator, adds the metadata and writes the file last. One plan list drives both sizing
 * and filling, so a tensor's name in it also decides which values it gets.
 */
#include "GgufGenerator.h"

#include <ggml.h>
#include <gguf.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace ggufgen {

namespace {

// GPT-2's byte-to-character table: printable Latin-1 bytes stand for themselves, the others are
// moved to U+0100 and up.
const std::vector<std::string> &byteLevelTable()
{
    static const std::vector<std::string> table = [] {
        std::vector<int> codepoints(256, -1);
        for (int b = '!'; b <= '~'; ++b) codepoints[b] = b;
        for (int b = 0xA1; b <= 0xAC; ++b) codepoints[b] = b;
        for (int b = 0xAE; b <= 0xFF; ++b) codepoints[b] = b;
        int next = 0;
        for (int b = 0; b < 256; ++b) {
            // The remaining 68 bytes get code points from 256 up in byte order. A space (0x20) is
            // the 33rd of them, so it becomes 256 + 32 = U+0120.
            if (codepoints[b] < 0) codepoints[b] = 256 + next++;
        }
        std::vector<std::string> out(256);
        for (int b = 0; b < 256; ++b) {
            const int cp = codepoints[b];
            std::string s;
            if (cp < 0x80) {
                s.push_back(char(cp));
            } else {
                // Two UTF-8 bytes are enough, as the highest code point is 256 + 67 = 323. U+0120
                // comes out as 0xC4 0xA0.
                s.push_back(char(0xC0 | (cp >> 6)));
                s.push_back(char(0x80 | (cp & 0x3F)));
            }
            out[b] = s;
        }
        return out;
    }();
    return table;
}

// Returns an empty string when the file cannot be opened, so load treats empty text as failure.
std::string readFile(const std::string &path, std::string *error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = "cannot read " + path;
        return {};
    }
    return file.readAll().toStdString();
}

// A small, fast generator: the weights only need to be repeatable, not good.
class Random
{
public:
    // The multiplication spreads neighbouring seeds far apart, and the + 1 gives seed 0 a nonzero
    // state.
    explicit Random(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next()
    {
        // The state only steps by a fixed odd constant; the shifts and multiplications below mix a
        // copy of it into the result. uniform() keeps the top 24 bits, as many as a float holds
        // exactly.
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-amplitude, amplitude].
    float uniform(float amplitude) { return (float(next() >> 40) / float(1 << 24) * 2.0f - 1.0f) * amplitude; }

private:
    uint64_t m_state;
};

// Matches the exact lower- and upper-case spelling. On an unknown name *type is left unset, so the
// result must be checked before it is used.
bool typeFromName(const std::string &name, ggml_type *type)
{
    static const std::pair<const char *, ggml_type> names[] = {
        {"f32", GGML_TYPE_F32}, {"f16", GGML_TYPE_F16}, {"q8_0", GGML_TYPE_Q8_0},
        {"q4_0", GGML_TYPE_Q4_0}, {"q4_K", GGML_TYPE_Q4_K}};
    for (const auto &entry : names) {
        if (name == entry.first) {
            *type = entry.second;
            return true;
        }
    }
    return false;
}

struct GgmlContextDeleter
{
    void operator()(ggml_context *ctx) const { ggml_free(ctx); }
};
struct GgufContextDeleter
{
    void operator()(gguf_context *ctx) const { gguf_free(ctx); }
};

bool endsWith(const std::string &text, const std::string &tail)
{
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Fills a 2-D tensor row by row from a row function, converting to the tensor's type in slices.
template <typename RowFunction>
void fillMatrix(ggml_tensor *tensor, RowFunction rowOf)
{
    const int64_t perRow = tensor->ne[0];
    const int64_t rows = tensor->ne[1];
    // Only this many rows exist as floats at a time, which bounds the extra memory for a large
    // vocabulary. 2500 rows go through as 1024, 1024 and 452.
    const int64_t slice = 1024;
    std::vector<float> buffer(size_t(perRow * slice));
    char *dst = static_cast<char *>(tensor->data);
    for (int64_t start = 0; start < rows; start += slice) {
        const int64_t count = std::min(slice, rows - start);
        // The row function gets the absolute row number, in ascending order, so random draws do
        // not depend on the slice size. It must write all perRow values, because the buffer still
        // holds the previous slice.
        for (int64_t r = 0; r < count; ++r) rowOf(start + r, buffer.data() + r * perRow);
        const size_t rowBytes = ggml_row_size(tensor->type, perRow);
        char *out = dst + size_t(start) * rowBytes;
        switch (tensor->type) {
        case GGML_TYPE_F32:
            std::memcpy(out, buffer.data(), size_t(count * perRow) * sizeof(float));
            break;
        case GGML_TYPE_F16:
            ggml_fp32_to_fp16_row(buffer.data(), reinterpret_cast<ggml_fp16_t *>(out), count * perRow);
            break;
        default:
            // The start argument stays 0 because the buffer holds just this slice and out has
            // already been advanced to its first row. perRow must be a multiple of the type's
            // block size, which writeModel checks beforehand.
            ggml_quantize_chunk(tensor->type, buffer.data(), out, 0, count, perRow, nullptr);
            break;
        }
    }
}

} // namespace

std::string Vocabulary::bytesToByteLevel(const std::string &bytes)
{
    std::string out;
    const auto &table = byteLevelTable();
    // The unsigned type matters: bytes from 0x80 up would be negative indexes where char is
    // signed.
    for (unsigned char c : bytes) out += table[c];
    return out;
}

// Fills the table from the model's vocabulary, lays the added tokens over it, then builds the
// lookup index from the finished table. The members are replaced along the way, so they are
// meaningful only after a true result.
bool Vocabulary::load(const std::string &folder, std::string *error)
{
    const std::string tokenizerText = readFile(folder + "/tokenizer.json", error);
    if (tokenizerText.empty()) return false;
    const std::string configText = readFile(folder + "/tokenizer_config.json", error);
    if (configText.empty()) return false;

    const QJsonObject tokenizer = QJsonDocument::fromJson(QByteArray::fromStdString(tokenizerText)).object();
    const QJsonObject config = QJsonDocument::fromJson(QByteArray::fromStdString(configText)).object();
    const QJsonObject model = tokenizer.value(QLatin1String("model")).toObject();
    const QJsonObject vocab = model.value(QLatin1String("vocab")).toObject();
    const QJsonArray added = tokenizer.value(QLatin1String("added_tokens")).toArray();
    if (vocab.isEmpty()) {
        if (error) *error = "tokenizer.json has no vocabulary";
        return false;
    }

    // The table is sized by the highest id and not by the entry count, since added tokens carry
    // ids of their own. A highest id of 9 gives 10 slots.
    int maxId = -1;
    for (auto it = vocab.begin(); it != vocab.end(); ++it) maxId = std::max(maxId, it.value().toInt());
    for (const auto &entry : added) maxId = std::max(maxId, entry.toObject().value(QLatin1String("id")).toInt());

    m_tokens.assign(size_t(maxId + 1), std::string());
    m_types.assign(size_t(maxId + 1), 1); // normal
    for (auto it = vocab.begin(); it != vocab.end(); ++it) m_tokens[size_t(it.value().toInt())] = it.key().toStdString();
    // This runs after the plain vocabulary so that an added token listed in both places ends up
    // with its added text and type.
    for (const auto &entry : added) {
        const QJsonObject token = entry.toObject();
        const size_t id = size_t(token.value(QLatin1String("id")).toInt());
        m_tokens[id] = token.value(QLatin1String("content")).toString().toStdString();
        // Special added tokens are control tokens; the others (such as <think>) user-defined.
        m_types[id] = token.value(QLatin1String("special")).toBool() ? 3 : 4;
    }
    // A token's position in the written array is its id, so each slot needs a text. A slot still
    // empty here was named by neither list.
    for (size_t id = 0; id < m_tokens.size(); ++id) {
        if (m_tokens[id].empty()) {
            if (error) *error = "the vocabulary has a gap at id " + std::to_string(id);
            return false;
        }
    }

    m_merges.clear();
    for (const auto &merge : model.value(QLatin1String("merges")).toArray()) {
        // Merges come either as a two-element array or as one string with a space between the
        // halves. Both end up as the "left right" form that writeModel stores.
        if (merge.isArray()) {
            const QJsonArray pair = merge.toArray();
            m_merges.push_back(pair.at(0).toString().toStdString() + " " + pair.at(1).toString().toStdString());
        } else {
            m_merges.push_back(merge.toString().toStdString());
        }
    }
    // A missing or non-string template becomes an empty string, and writeModel then leaves the key
    // out.
    m_chatTemplate = config.value(QLatin1String("chat_template")).toString().toStdString();

    m_sortedText.clear();
    m_longestToken = 0;
    for (size_t id = 0; id < m_tokens.size(); ++id) {
        m_sortedText.emplace_back(m_tokens[id], int32_t(id));
        // This length counts byte-level text, where a raw byte takes one or two characters. It is
        // therefore never too short as a limit on raw bytes in greedyPieces.
        m_longestToken = std::max(m_longestToken, m_tokens[id].size());
    }
    std::sort(m_sortedText.begin(), m_sortedText.end());
    return true;
}

int32_t Vocabulary::idForText(const std::string &text) const
{
    // Pairs sort by text and then id, and -1 sorts before the real ids, so the search lands on the
    // lowest id with this text.
    auto it = std::lower_bound(m_sortedText.begin(), m_sortedText.end(), std::make_pair(text, int32_t(-1)));
    if (it != m_sortedText.end() && it->first == text) return it->second;
    return -1;
}

int32_t Vocabulary::idForBytes(const std::string &bytes) const
{
    const int32_t id = idForText(bytesToByteLevel(bytes));
    // Only normal tokens (type 1) count. Control text such as "<|im_end|>" is its own byte-level
    // form and would otherwise be found, letting plain reply text turn into a control token.
    return (id >= 0 && m_types[size_t(id)] == 1) ? id : -1;
}

std::vector<std::string> Vocabulary::greedyPieces(const std::string &text) const
{
    // Needs a loaded vocabulary: with a longest length of 0 the position would never advance. With
    // the tokens "ab", "c" and "d" and a longest length of 3, "abcd" is tried as "abc", cut at
    // "ab", and then gives "c" and "d".
    std::vector<std::string> pieces;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t length = std::min(text.size() - pos, m_longestToken);
        while (length > 1 && idForBytes(text.substr(pos, length)) < 0) --length;
        // A single byte is accepted without a lookup, so a piece may be no token at all;
        // writeModel rejects such a piece. Cuts are made between bytes and can fall inside a UTF-8
        // character.
        pieces.push_back(text.substr(pos, length));
        pos += length;
    }
    return pieces;
}

bool writeModel(const Vocabulary &vocabulary, const ModelShape &shape, const std::string &path, std::string *error)
{
    // Returns false so that each check can report and leave in one statement; error may be null.
    auto fail = [error](const std::string &text) {
        if (error) *error = text;
        return false;
    };
    ggml_type matrixType;
    if (!typeFromName(shape.matrixType, &matrixType)) return fail("unknown weight type " + shape.matrixType);
    if (shape.nEmbd % shape.nHead != 0 || shape.nHead % shape.nHeadKv != 0) return fail("head counts do not divide");
    const int64_t nVocab = int64_t(vocabulary.tokens().size());
    const int64_t nEmbd = shape.nEmbd;
    // Key and value projections are narrower when heads share them: 64 / 4 * 2 = 32 with the
    // default shape.
    const int64_t nEmbdKv = nEmbd / shape.nHead * shape.nHeadKv;
    // Looked up by text because idForBytes accepts only normal tokens. It ends the scripted chain
    // and is also written as the end-of-sequence id.
    const int32_t eog = vocabulary.idForText("<|im_end|>");
    if (nVocab == 0 || eog < 0) return fail("the vocabulary is not loaded");

    // The scripted chain: one embedding direction per reply token, direction 0 for "any other".
    std::vector<int32_t> chain;
    if (shape.scripted) {
        std::unordered_set<int32_t> seen;
        for (const std::string &piece : shape.reply) {
            const int32_t id = vocabulary.idForBytes(piece);
            if (id < 0) return fail("reply piece is not one token: \"" + piece + "\"");
            // Each token has a single embedding and so a single successor. In "a b a c" the token
            // a would have to lead to both b and c.
            if (!seen.insert(id).second) return fail("reply token repeats: \"" + piece + "\"");
            chain.push_back(id);
        }
        // Directions 0 to chain.size() are taken, so this leaves at least 7 free ones. An
        // embedding size of 64 allows 56 reply tokens.
        if (int64_t(chain.size()) + 8 > nEmbd) return fail("reply too long for the embedding size");
        if (shape.replyLoops && chain.empty()) return fail("an empty reply cannot loop");
    }
    std::unordered_map<int32_t, int> chainDirection;
    // For a reply A B C the directions are A = 1, B = 2 and C = 3. The output rows then listen to
    // the direction before them: A to 0, B to 1, C to 2 and the end token to 3. When looping, A
    // listens to both 0 and 3.
    for (size_t i = 0; i < chain.size(); ++i) chainDirection[chain[i]] = int(i) + 1;
    std::unordered_map<int32_t, std::vector<int>> predecessors; // output row -> directions
    if (shape.scripted) {
        if (chain.empty()) {
            // With no reply, any prompt leads straight to the end token.
            predecessors[eog].push_back(0);
        } else {
            predecessors[chain.front()].push_back(0);
            for (size_t i = 0; i + 1 < chain.size(); ++i) predecessors[chain[i + 1]].push_back(int(i) + 1);
            predecessors[shape.replyLoops ? chain.front() : eog].push_back(int(chain.size()));
        }
    }
    // No output row reads the directions from here on, so they can hold noise without affecting
    // the answer.
    const int firstFreeDirection = int(chain.size()) + 1;

    // Tensors.
    struct Planned { std::string name; ggml_type type; int64_t ne0, ne1; };
    // Everything is listed before anything is allocated, because the context needs its full size
    // up front. ne0 is the row length and ne1 the number of rows; one row makes a 1-D tensor.
    std::vector<Planned> planned;
    planned.push_back({"token_embd.weight", matrixType, nEmbd, nVocab});
    planned.push_back({"output_norm.weight", GGML_TYPE_F32, nEmbd, 1});
    // A scripted model cannot share the matrix: its embedding points a token at its own direction,
    // so reusing it as output would favour repeating that token over moving to the next.
    const bool separateOutput = shape.scripted || !shape.tiedOutput;
    if (separateOutput) planned.push_back({"output.weight", matrixType, nEmbd, nVocab});
    const bool hybrid = shape.architecture == "qwen35";
    const int64_t headDim = nEmbd / shape.nHead;
    const int64_t keyDim = int64_t(shape.ssmStateSize) * shape.ssmGroups;
    const int64_t valueDim = int64_t(shape.ssmStateSize) * shape.ssmValueHeads;
    // The lower bounds are tested before the remainder, which would otherwise divide by zero; the
    // interval is a divisor in the loop below.
    if (hybrid && (shape.fullAttentionInterval < 1 || shape.ssmGroups < 1 || shape.ssmValueHeads % shape.ssmGroups != 0))
        return fail("delta-net head counts do not divide");
    for (int l = 0; hybrid && l < shape.nLayer; ++l) {
        const std::string p = "blk." + std::to_string(l) + ".";
        planned.push_back({p + "attn_norm.weight", GGML_TYPE_F32, nEmbd, 1});
        planned.push_back({p + "post_attention_norm.weight", GGML_TYPE_F32, nEmbd, 1});
        // With an interval of 4, layers 3, 7 and so on get full attention. A model with fewer
        // layers than the interval has none.
        if ((l + 1) % shape.fullAttentionInterval == 0) {
            // Full attention; the query projection carries a gate of the same size.
            planned.push_back({p + "attn_q.weight", matrixType, nEmbd, 2 * nEmbd});
            planned.push_back({p + "attn_k.weight", matrixType, nEmbd, nEmbdKv});
            planned.push_back({p + "attn_v.weight", matrixType, nEmbd, nEmbdKv});
            planned.push_back({p + "attn_output.weight", matrixType, nEmbd, nEmbd});
            planned.push_back({p + "attn_q_norm.weight", GGML_TYPE_F32, headDim, 1});
            planned.push_back({p + "attn_k_norm.weight", GGML_TYPE_F32, headDim, 1});
        } else {
            // Query and key take keyDim rows each and value takes valueDim: 2 * 32 + 64 = 128 with
            // the default sizes. The convolution below has one kernel for each of these rows.
            planned.push_back({p + "attn_qkv.weight", matrixType, nEmbd, 2 * keyDim + valueDim});
            planned.push_back({p + "attn_gate.weight", matrixType, nEmbd, valueDim});
            planned.push_back({p + "ssm_conv1d.weight", GGML_TYPE_F32, shape.ssmConvKernel, 2 * keyDim + valueDim});
            planned.push_back({p + "ssm_dt.bias", GGML_TYPE_F32, shape.ssmValueHeads, 1});
            planned.push_back({p + "ssm_a", GGML_TYPE_F32, shape.ssmValueHeads, 1});
            planned.push_back({p + "ssm_beta.weight", GGML_TYPE_F32, nEmbd, shape.ssmValueHeads});
            planned.push_back({p + "ssm_alpha.weight", GGML_TYPE_F32, nEmbd, shape.ssmValueHeads});
            planned.push_back({p + "ssm_norm.weight", GGML_TYPE_F32, shape.ssmStateSize, 1});
            planned.push_back({p + "ssm_out.weight", matrixType, valueDim, nEmbd});
        }
        planned.push_back({p + "ffn_gate.weight", matrixType, nEmbd, shape.nFf});
        planned.push_back({p + "ffn_up.weight", matrixType, nEmbd, shape.nFf});
        planned.push_back({p + "ffn_down.weight", matrixType, shape.nFf, nEmbd});
    }
    for (int l = 0; !hybrid && l < shape.nLayer; ++l) {
        const std::string p = "blk." + std::to_string(l) + ".";
        planned.push_back({p + "attn_norm.weight", GGML_TYPE_F32, nEmbd, 1});
        planned.push_back({p + "attn_q.weight", matrixType, nEmbd, nEmbd});
        planned.push_back({p + "attn_k.weight", matrixType, nEmbd, nEmbdKv});
        planned.push_back({p + "attn_v.weight", matrixType, nEmbd, nEmbdKv});
        planned.push_back({p + "attn_output.weight", matrixType, nEmbd, nEmbd});
        planned.push_back({p + "ffn_norm.weight", GGML_TYPE_F32, nEmbd, 1});
        planned.push_back({p + "ffn_gate.weight", matrixType, nEmbd, shape.nFf});
        planned.push_back({p + "ffn_up.weight", matrixType, nEmbd, shape.nFf});
        planned.push_back({p + "ffn_down.weight", matrixType, shape.nFf, nEmbd});
    }
    size_t bytes = 0;
    for (const Planned &t : planned) {
        // Quantized types pack whole blocks per row. q8_0 uses blocks of 32 values, so rows of 64
        // fit and rows of 48 do not. This also covers the rows as long as nFf or valueDim.
        if (t.type != GGML_TYPE_F32 && t.ne0 % ggml_blck_size(t.type) != 0)
            return fail(t.name + ": row size does not fit the weight type");
        // The context is a fixed pool that does not grow, so each tensor adds its header and some
        // room for alignment to its data.
        bytes += ggml_row_size(t.type, t.ne0) * size_t(t.ne1) + ggml_tensor_overhead() + 64;
    }
    // The last field keeps allocation on, so tensor data lives inside the context and can be
    // written through t->data.
    ggml_init_params params{bytes + (1u << 20), nullptr, false};
    std::unique_ptr<ggml_context, GgmlContextDeleter> ctx(ggml_init(params));
    if (!ctx) return fail("out of memory for the tensors");
    // Declared after ctx and so destroyed before it. The tensor data stays in ctx, which has to
    // live until the file is written.
    std::unique_ptr<gguf_context, GgufContextDeleter> gguf(gguf_init_empty());

    // All random tensors draw from this one sequence in plan order, so adding or moving a planned
    // tensor changes the weights that follow it for the same seed.
    Random random(shape.seed);
    // A uniform value in [-a, a] has standard deviation a / sqrt(3), so this amplitude of about
    // 0.035 gives 0.02.
    const float layerAmplitude = 0.02f * std::sqrt(3.0f);
    const float projectionAmplitude = shape.scripted ? 0.0005f : layerAmplitude; // keeps the chain clean
    const int64_t freeDims = nEmbd - firstFreeDirection;
    // Chosen so that the noise over the free directions has an expected squared length of 1, equal
    // to the share of direction 0. With 60 free directions it is sqrt(3 / 60), about 0.22. The max
    // avoids dividing by zero when the embedding size is 1.
    const float otherAmplitude = std::sqrt(3.0f / float(std::max<int64_t>(freeDims, 1)));
    // RMS normalization scales a one-hot state of 64 values to about 8, so the next scripted token
    // scores about 8 * 4 = 32 while rows without a predecessor stay near 0.
    const float outputScale = 4.0f;

    for (const Planned &p : planned) {
        ggml_tensor *t = p.ne1 == 1 ? ggml_new_tensor_1d(ctx.get(), p.type, p.ne0)
                                    : ggml_new_tensor_2d(ctx.get(), p.type, p.ne0, p.ne1);
        ggml_set_name(t, p.name.c_str());
        const std::string &name = p.name;
        // Every tensor with "norm" in its name is planned as a one-row F32 tensor, so its data can
        // be written directly as floats. A scale of 1 leaves the normalized values as they are.
        if (name.find("norm") != std::string::npos) {
            float *data = static_cast<float *>(t->data);
            for (int64_t i = 0; i < p.ne0; ++i) data[i] = 1.0f;
        } else if (name == "token_embd.weight") {
            fillMatrix(t, [&](int64_t row, float *out) {
                std::fill(out, out + nEmbd, 0.0f);
                if (!shape.scripted) {
                    for (int64_t i = 0; i < nEmbd; ++i) out[i] = random.uniform(layerAmplitude);
                    return;
                }
                auto direction = chainDirection.find(int32_t(row));
                if (direction != chainDirection.end()) {
                    out[direction->second] = 1.0f;
                    return;
                }
                // Direction 0 makes any token outside the reply lead to the first reply token, or
                // to the end token when the reply is empty. The noise only keeps such tokens
                // distinct.
                out[0] = 1.0f;
                for (int64_t i = firstFreeDirection; i < nEmbd; ++i) out[i] = random.uniform(otherAmplitude);
            });
        } else if (name == "output.weight") {
            fillMatrix(t, [&](int64_t row, float *out) {
                std::fill(out, out + nEmbd, 0.0f);
                if (!shape.scripted) {
                    for (int64_t i = 0; i < nEmbd; ++i) out[i] = random.uniform(layerAmplitude);
                    return;
                }
                auto from = predecessors.find(int32_t(row));
                // A row left at zero scores 0 whatever the hidden state is, so tokens outside the
                // chain stay well below the scripted one.
                if (from == predecessors.end()) return;
                for (int direction : from->second) out[direction] = outputScale;
            });
        } else if (endsWith(name, ".ssm_a") || endsWith(name, ".ssm_dt.bias")) {
            // A negative decay and no time-step bias keep the recurrent state bounded.
            const float value = endsWith(name, ".ssm_a") ? -1.0f : 0.0f;
            float *data = static_cast<float *>(t->data);
            for (int64_t i = 0; i < p.ne0; ++i) data[i] = value;
        } else {
            // These matrices produce what a layer adds to the running hidden state. In a scripted
            // model they are kept tiny so that the token's embedding reaches the output almost
            // unchanged.
            const bool projection = name.find("attn_output") != std::string::npos
                || name.find("ffn_down") != std::string::npos || name.find("ssm_out") != std::string::npos;
            const float amplitude = projection ? projectionAmplitude : layerAmplitude;
            fillMatrix(t, [&](int64_t, float *out) {
                for (int64_t i = 0; i < p.ne0; ++i) out[i] = random.uniform(amplitude);
            });
        }
        // The file entry takes its name, type and shape from the tensor, so the name must be set
        // before this call.
        gguf_add_tensor(gguf.get(), t);
    }

    const std::string arch = shape.architecture;
    auto key = [&arch](const char *suffix) { return arch + "." + suffix; };
    gguf_set_val_str(gguf.get(), "general.architecture", arch.c_str());
    gguf_set_val_str(gguf.get(), "general.name", "Morvid generated test model");
    gguf_set_val_u32(gguf.get(), key("context_length").c_str(), uint32_t(shape.contextLength));
    gguf_set_val_u32(gguf.get(), key("embedding_length").c_str(), uint32_t(nEmbd));
    gguf_set_val_u32(gguf.get(), key("block_count").c_str(), uint32_t(shape.nLayer));
    gguf_set_val_u32(gguf.get(), key("feed_forward_length").c_str(), uint32_t(shape.nFf));
    gguf_set_val_u32(gguf.get(), key("attention.head_count").c_str(), uint32_t(shape.nHead));
    gguf_set_val_u32(gguf.get(), key("attention.head_count_kv").c_str(), uint32_t(shape.nHeadKv));
    gguf_set_val_f32(gguf.get(), key("attention.layer_norm_rms_epsilon").c_str(), 1e-6f);
    gguf_set_val_f32(gguf.get(), key("rope.freq_base").c_str(), 1000000.0f);
    if (hybrid) {
        gguf_set_val_u32(gguf.get(), key("full_attention_interval").c_str(), uint32_t(shape.fullAttentionInterval));
        gguf_set_val_u32(gguf.get(), key("ssm.conv_kernel").c_str(), uint32_t(shape.ssmConvKernel));
        gguf_set_val_u32(gguf.get(), key("ssm.inner_size").c_str(), uint32_t(valueDim));
        gguf_set_val_u32(gguf.get(), key("ssm.state_size").c_str(), uint32_t(shape.ssmStateSize));
        gguf_set_val_u32(gguf.get(), key("ssm.time_step_rank").c_str(), uint32_t(shape.ssmValueHeads));
        gguf_set_val_u32(gguf.get(), key("ssm.group_count").c_str(), uint32_t(shape.ssmGroups));
        // Interleaved multi-section rope over the whole head: a quarter of the pairs per section.
        const int32_t quarter = int32_t(headDim / 8);
        // Sections count rotary pairs and add up to headDim / 2, the first taking what the other
        // two leave. A head of 16 gives 4, 2, 2, 0 and a head of 20 gives 6, 2, 2, 0.
        const int32_t sections[4] = {int32_t(headDim / 2) - 2 * quarter, quarter, quarter, 0};
        gguf_set_val_u32(gguf.get(), key("rope.dimension_count").c_str(), uint32_t(headDim));
        gguf_set_arr_data(gguf.get(), key("rope.dimension_sections").c_str(), GGUF_TYPE_INT32, sections, 4);
    }

    // These pointers borrow the vocabulary's strings, in id order, so the token and type arrays
    // line up by position.
    std::vector<const char *> tokenTexts;
    tokenTexts.reserve(vocabulary.tokens().size());
    for (const std::string &text : vocabulary.tokens()) tokenTexts.push_back(text.c_str());
    std::vector<const char *> mergeTexts;
    mergeTexts.reserve(vocabulary.merges().size());
    for (const std::string &text : vocabulary.merges()) mergeTexts.push_back(text.c_str());
    gguf_set_val_str(gguf.get(), "tokenizer.ggml.model", "gpt2");
    gguf_set_val_str(gguf.get(), "tokenizer.ggml.pre", "qwen2");
    gguf_set_arr_str(gguf.get(), "tokenizer.ggml.tokens", tokenTexts.data(), tokenTexts.size());
    gguf_set_arr_data(gguf.get(), "tokenizer.ggml.token_type", GGUF_TYPE_INT32, vocabulary.tokenTypes().data(),
                      vocabulary.tokenTypes().size());
    gguf_set_arr_str(gguf.get(), "tokenizer.ggml.merges", mergeTexts.data(), mergeTexts.size());
    gguf_set_val_u32(gguf.get(), "tokenizer.ggml.eos_token_id", uint32_t(eog));
    const int32_t endOfText = vocabulary.idForText("<|endoftext|>");
    // Without this token both keys are left out. When it is present it is named as the start
    // token, but add_bos_token below keeps it from being put before prompts.
    if (endOfText >= 0) {
        gguf_set_val_u32(gguf.get(), "tokenizer.ggml.padding_token_id", uint32_t(endOfText));
        gguf_set_val_u32(gguf.get(), "tokenizer.ggml.bos_token_id", uint32_t(endOfText));
    }
    gguf_set_val_bool(gguf.get(), "tokenizer.ggml.add_bos_token", false);
    if (shape.withChatTemplate && !vocabulary.chatTemplate().empty())
        gguf_set_val_str(gguf.get(), "tokenizer.chat_template", vocabulary.chatTemplate().c_str());

    // The false asks for the tensor data as well as the metadata. Nothing touches the path before
    // this point, so a rejected shape leaves an existing file alone.
    if (!gguf_write_to_file(gguf.get(), path.c_str(), false)) return fail("cannot write " + path);
    return true;
}

} // namespace ggufgen
