#pragma once

// Writes whisper.cpp model files ("ggml" format, read by whisper_model_load) with random weights,
// so that tests and benchmarks run the real recogniser without a downloaded model. The text such
// a model produces is meaningless; loading, decoding cost, segments, timestamps, callbacks and
// language detection behave as with a real model of the same dimensions.
//
// Layout: magic 0x67676d6c; eleven int32 hyper-parameters; the 80 x 201 Slaney mel filter bank;
// the vocabulary (50257 entries, so whisper.cpp counts it as multilingual and adds the special,
// language and timestamp tokens up to n_vocab); then every tensor by its PyTorch name with its
// dimensions in ggml order. Two-dimensional and convolution weights are float16 when f16 is set
// (the two-dimensional ones may be quantised instead); vectors, convolution biases and both
// positional embeddings stay float32.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct WhisperModelShape
{
    int vocab = 51865; // multilingual: 99 languages
    int audioCtx = 1500;
    int audioState = 256;
    int audioHeads = 4;
    int audioLayers = 1;
    // 64 limits a window to 28 decoded tokens (whisper.cpp decodes at most half the text context
    // minus 4) and the carried prompt to 31 tokens: quick windows for the tests.
    int textCtx = 64;
    int textState = 256;
    int textHeads = 4;
    // Keep it away from 2: whisper.cpp takes a two-layer decoder for a distilled model and
    // switches its timestamps off.
    int textLayers = 1;
    int mels = 80;
    bool f16 = true;
    // "q8_0", "q5_0" or "q4_0": the two-dimensional weights in that quantisation, as whisper.cpp's
    // quantised models have them (the convolutions stay float16). Empty: f16 decides.
    QString quantisation;
    std::uint64_t seed = 1;

    // Shape of the decoder. Plain random weights make a decoder that repeats its input token;
    // these make the next token a pseudo-random function of the current token and the audio
    // instead: a strong feed-forward layer whose output outweighs the token embedding, and a
    // gain on the output norm that keeps text tokens ahead of the timestamps. With selfAttention
    // off (zero output projection) and no decoder positions, earlier text and the prompt cannot
    // change what a window decodes, so a run resumed at a window boundary equals an
    // uninterrupted one. The compute cost is the same whatever the values.
    float tokenEmbeddingStd = 1.0f;
    float decoderMlpGain = 20.0f;
    float outputGain = 0.5f;
    float crossAttentionGain = 3.0f;
    // Scales the cross-attention queries and keys: sharper attention picks out moments of the
    // audio instead of averaging the whole window, so different audio decodes differently.
    float crossAttentionSharpness = 6.0f;
    // Timestamp tokens' share of the output embedding: below 1 they rarely beat text, so a window
    // decodes as one segment that ends at the window's end.
    float timestampEmbeddingScale = 0.3f;
    bool selfAttention = false;

    // The test model: about 33 MB, a few hundred milliseconds per 30-second window.
    static WhisperModelShape tiny();
    // The dimensions of whisper's "small" model (about 460 MB): its compute cost, not its skill.
    static WhisperModelShape small();
};

namespace WhisperModelGenerator {

// Writes the model to `path` (through a temporary file renamed at the end). False with `error`
// set when the file cannot be written or the dimensions make no sense.
bool write(const QString &path, const WhisperModelShape &shape, QString *error = nullptr);

// The 50257 byte strings of the vocabulary, in id order: the 256 single bytes, then word pieces
// with and without a leading space, then filler pieces. Exposed for tests of tokenising.
std::vector<std::string> vocabulary();

// Slaney-normalised mel filter bank for 16 kHz and n_fft 400, row-major n_mels x 201.
std::vector<float> melFilters(int nMels);

} // namespace WhisperModelGenerator
