// Sample-rate conversion of one mono float stream and down-mixing to mono. The only rate and
// channel conversion of the program: capture brings devices to 48000 Hz, the decoder brings files
// to 16000 Hz for the engines, the finalizer writes the 16000 Hz system track.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SRC_STATE_tag;
struct soxr;

class Resampler
{
public:
    // Quality 1 is for whole files (decoding, the system track): libsoxr's 20-bit linear-phase
    // filter, flat to 91 % of the lower Nyquist frequency. It hands out its output in blocks, so
    // its latency varies from call to call. Any other value is for live streams (capture):
    // libsamplerate's fastest sinc converter, whose latency is small and steady. Rates below 1 or
    // equal rates give a pass-through.
    Resampler(int inputRate, int outputRate, int quality);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    // A pass-through, or a converter that its library created. Check after construction.
    bool isValid() const;
    bool isPassThrough() const { return m_passThrough; }
    double ratio() const { return m_ratio; }

    // Converts the next `frames` samples of one continuous stream. Every input frame is consumed;
    // pass endOfInput with the last chunk (or with no frames) to receive the converter's tail.
    // The returned buffer is reused: valid until the next call or destruction. On a conversion
    // error the chunk is lost and the buffer is empty.
    const std::vector<float> &process(const float *input, std::uint64_t frames, bool endOfInput);

private:
    struct StateDeleter
    {
        void operator()(SRC_STATE_tag *state) const;
    };
    struct SoxrDeleter
    {
        void operator()(soxr *state) const;
    };
    const std::vector<float> &processSoxr(const float *input, std::uint64_t frames, bool endOfInput);

    std::unique_ptr<SRC_STATE_tag, StateDeleter> m_state;
    std::unique_ptr<soxr, SoxrDeleter> m_soxr;
    double m_ratio = 1.0;
    bool m_passThrough = false;
    bool m_ended = false;
    std::vector<float> m_output;
};

// Averages interleaved frames of `channels` channels into `out` (resized to `frames`).
void downmixToMono(const float *interleaved, std::uint64_t frames, int channels, std::vector<float> *out);
