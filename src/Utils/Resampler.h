// Sample-rate conversion of one mono float stream (libsamplerate) and down-mixing to mono. The only
// rate and channel conversion of the program: capture brings devices to 48000 Hz, the decoder brings
// files to 16000 Hz for the engines, the finalizer writes the 16000 Hz system track.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SRC_STATE_tag;

class Resampler
{
public:
    // quality 1 selects libsamplerate's medium sinc converter, any other value its fastest sinc
    // converter. Rates below 1 or equal rates give a pass-through.
    Resampler(int inputRate, int outputRate, int quality);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    // A pass-through, or a converter that libsamplerate created. Check after construction.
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
    std::unique_ptr<SRC_STATE_tag, StateDeleter> m_state;
    double m_ratio = 1.0;
    bool m_passThrough = false;
    std::vector<float> m_output;
};

// Averages interleaved frames of `channels` channels into `out` (resized to `frames`).
void downmixToMono(const float *interleaved, std::uint64_t frames, int channels, std::vector<float> *out);
