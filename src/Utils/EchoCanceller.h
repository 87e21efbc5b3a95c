// A thin owner of speexdsp's acoustic echo canceller and its linked preprocessor, which only
// suppresses the residual echo the adaptive filter leaves (no denoise, no AGC, no dereverb).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SpeexEchoState_;
struct SpeexPreprocessState_;

class EchoCanceller
{
public:
    // frameSize samples per process() call; filterLengthMs of echo tail the filter covers.
    EchoCanceller(int sampleRate, int frameSize, int filterLengthMs);
    ~EchoCanceller();
    EchoCanceller(const EchoCanceller &) = delete;
    EchoCanceller &operator=(const EchoCanceller &) = delete;

    int frameSize() const { return m_frameSize; }

    // Each pointer holds frameSize samples; the adaptive filter carries over between calls.
    void process(const std::int16_t *mic, const std::int16_t *reference, std::int16_t *out);

private:
    struct EchoDeleter
    {
        void operator()(SpeexEchoState_ *state) const;
    };
    struct PreprocessDeleter
    {
        void operator()(SpeexPreprocessState_ *state) const;
    };
    int m_frameSize = 0;
    // Declared first so it is destroyed last: the preprocessor points at it.
    std::unique_ptr<SpeexEchoState_, EchoDeleter> m_echo;
    std::unique_ptr<SpeexPreprocessState_, PreprocessDeleter> m_preprocess;
    std::vector<std::int16_t> m_work;
};
