#pragma once

// Writes small llama- or qwen35-architecture GGUF models for tests and benchmarks. No language model can be
// downloaded where we build, so every test that runs llama.cpp runs it on a file made here: the real
// Qwen3 vocabulary, merges and chat template (so tokenizing, templating and context budgets behave
// as with the real default model) over weights that are either random or shaped so that greedy and
// low-temperature sampling answer a fixed text.
//
// A "scripted" model answers the same token sequence after any prompt: every layer's output
// projection is near zero, so the last hidden state is the current token's embedding, and the
// output matrix maps each scripted token's embedding to the next one (a bigram chain). The tokens
// of a script must therefore be distinct.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ggufgen {

// The Qwen3 tokenizer files as the generator reads them.
class Vocabulary
{
public:
    // Reads tokenizer.json and tokenizer_config.json from a folder.
    bool load(const std::string &folder, std::string *error);

    const std::vector<std::string> &tokens() const { return m_tokens; }        // byte-level text by id
    const std::vector<int32_t> &tokenTypes() const { return m_types; }
    const std::vector<std::string> &merges() const { return m_merges; }
    const std::string &chatTemplate() const { return m_chatTemplate; }

    // Id of the token whose bytes are exactly `bytes`, or -1.
    int32_t idForBytes(const std::string &bytes) const;
    // Id of a token by its (byte-level) vocabulary text, e.g. "<|im_end|>", or -1.
    int32_t idForText(const std::string &text) const;
    // Cuts UTF-8 text into the longest vocabulary pieces from the left (not the real BPE split, but
    // its pieces detokenize to the same bytes).
    std::vector<std::string> greedyPieces(const std::string &text) const;

    static std::string bytesToByteLevel(const std::string &bytes);

private:
    std::vector<std::string> m_tokens;
    std::vector<int32_t> m_types;
    std::vector<std::string> m_merges;
    std::string m_chatTemplate;
    std::vector<std::pair<std::string, int32_t>> m_sortedText; // for lookups
    size_t m_longestToken = 0;
};

struct ModelShape
{
    // "llama", or "qwen35": the hybrid layout whose layers are gated delta-net (recurrent) layers
    // with a full-attention layer every fullAttentionInterval layers. Other names make a file
    // llama.cpp refuses.
    std::string architecture = "llama";
    int nLayer = 2;
    int nEmbd = 64;
    int nHead = 4;
    int nHeadKv = 2;
    int nFf = 128;
    int contextLength = 4096;           // written as the training context
    std::string matrixType = "q8_0";    // f32, f16, q8_0, q4_0 or q4_K: the large 2-D weights
    bool withChatTemplate = true;
    // qwen35 only: the delta-net layers' sizes (key heads, value heads, head size, conv kernel).
    int fullAttentionInterval = 4;
    int ssmGroups = 2;
    int ssmValueHeads = 4;
    int ssmStateSize = 16;
    int ssmConvKernel = 4;
    bool tiedOutput = false;            // random models only: no separate output matrix

    bool scripted = true;               // false: random weights throughout
    std::vector<std::string> reply;     // scripted answer as byte pieces, each one vocabulary token
    bool replyLoops = false;            // after the last piece start again instead of ending
    uint32_t seed = 1;
};

// Writes the model; false with a reason on failure.
bool writeModel(const Vocabulary &vocabulary, const ModelShape &shape, const std::string &path,
                std::string *error);

} // namespace ggufgen
