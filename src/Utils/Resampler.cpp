#include "Resampler.h"

#include <samplerate.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>

void Resampler::StateDeleter::operator()(SRC_STATE_tag *state) const
{
    src_delete(state);
}

void Resampler::SoxrDeleter::operator()(soxr *state) const
{
    soxr_delete(state);
}

Resampler::Resampler(int inputRate, int outputRate, int quality)
{
    if (inputRate < 1 || outputRate < 1 || inputRate == outputRate) {
        m_passThrough = true;
        return;
    }
    m_ratio = double(outputRate) / double(inputRate);
    if (quality == 1) {
        // Whole files: about fifty times the speed of libsamplerate's medium sinc converter at a
        // better pass band (0.01 dB ripple to 91 %) and stop band (about 120 dB).
        soxr_error_t error = nullptr;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t filter = soxr_quality_spec(SOXR_HQ, 0);
        const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
        m_soxr.reset(soxr_create(double(inputRate), double(outputRate), 1, &error, &io, &filter, &runtime));
        if (error)
            m_soxr.reset();
        return;
    }
    int error = 0;
    m_state.reset(src_new(SRC_SINC_FASTEST, 1, &error));
}

Resampler::~Resampler() = default;

bool Resampler::isValid() const
{
    return m_passThrough || m_state || m_soxr;
}

const std::vector<float> &Resampler::processSoxr(const float *input, std::uint64_t frames, bool endOfInput)
{
    std::size_t produced = 0;
    std::uint64_t used = 0;
    auto room = [&](std::uint64_t remaining) {
        const auto wanted = std::size_t(std::ceil(double(remaining) * m_ratio)) + 1024;
        if (m_output.size() < produced + wanted)
            m_output.resize(produced + wanted);
        return wanted;
    };
    // soxr takes input only as far as its output room allows; feed it until every frame is in.
    while (input && used < frames && !m_ended) {
        const std::size_t space = room(frames - used);
        std::size_t taken = 0;
        std::size_t made = 0;
        if (soxr_process(m_soxr.get(), input + used, std::size_t(frames - used), &taken,
                         m_output.data() + produced, space, &made)) {
            m_output.clear();
            return m_output;
        }
        used += taken;
        produced += made;
        if (taken == 0 && made == 0)
            break; // no progress; never spin
    }
    // A null input tells soxr that the stream ended: drain its tail.
    while (endOfInput && !m_ended) {
        const std::size_t space = room(0);
        std::size_t made = 0;
        if (soxr_process(m_soxr.get(), nullptr, 0, nullptr, m_output.data() + produced, space, &made)) {
            m_output.clear();
            return m_output;
        }
        produced += made;
        if (made == 0)
            m_ended = true;
    }
    m_output.resize(produced);
    return m_output;
}

const std::vector<float> &Resampler::process(const float *input, std::uint64_t frames, bool endOfInput)
{
    if (m_soxr)
        return processSoxr(input, frames, endOfInput);
    if (m_passThrough || !m_state) {
        if (input && frames > 0)
            m_output.assign(input, input + frames);
        else
            m_output.clear();
        return m_output;
    }
    // libsamplerate produces nothing at all for a null input pointer, not even the tail that the
    // end of input asks for; a call without frames still needs a valid pointer.
    static const float noInput = 0.0f;
    if (!input || frames == 0) {
        input = &noInput;
        frames = 0;
    }

    // libsamplerate stops early when its output room runs out, which happens when it still holds
    // input from an earlier, larger chunk. Keep calling until it has taken every input frame, and
    // after the end of input until the tail is drained, instead of assuming one call suffices.
    std::uint64_t used = 0;
    std::size_t produced = 0;
    for (;;) {
        const std::uint64_t remaining = frames - used;
        const auto room = std::size_t(std::ceil(double(remaining) * m_ratio)) + 64;
        if (m_output.size() < produced + room)
            m_output.resize(produced + room);
        SRC_DATA data{};
        data.data_in = input + used;
        data.input_frames = long(remaining);
        data.data_out = m_output.data() + produced;
        data.output_frames = long(room);
        data.end_of_input = endOfInput ? 1 : 0;
        data.src_ratio = m_ratio;
        if (src_process(m_state.get(), &data) != 0) {
            m_output.clear();
            return m_output;
        }
        used += std::uint64_t(std::max(0L, data.input_frames_used));
        produced += std::size_t(std::max(0L, data.output_frames_gen));
        const bool inputDone = used >= frames;
        if (inputDone && (!endOfInput || data.output_frames_gen == 0))
            break;
        if (data.input_frames_used <= 0 && data.output_frames_gen <= 0)
            break; // no progress; never spin
    }
    m_output.resize(produced);
    return m_output;
}

void downmixToMono(const float *interleaved, std::uint64_t frames, int channels, std::vector<float> *out)
{
    out->resize(frames);
    if (channels <= 1) {
        std::copy(interleaved, interleaved + frames, out->begin());
        return;
    }
    const float share = 1.0f / float(channels);
    for (std::uint64_t i = 0; i < frames; ++i) {
        const float *frame = interleaved + i * std::uint64_t(channels);
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += frame[c];
        (*out)[i] = share * sum;
    }
}
