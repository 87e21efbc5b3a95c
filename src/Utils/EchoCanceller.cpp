/*
 * Runs 16-bit microphone frames through two speexdsp stages: the adaptive filter subtracts the
 * echo of the reference into m_work, then the preprocessor cleans m_work in place, consulting the
 * linked echo state.
 */
#include "EchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <algorithm>

void EchoCanceller::EchoDeleter::operator()(SpeexEchoState_ *state) const
{
    speex_echo_state_destroy(state);
}

void EchoCanceller::PreprocessDeleter::operator()(SpeexPreprocessState_ *state) const
{
    speex_preprocess_state_destroy(state);
}

EchoCanceller::EchoCanceller(int sampleRate, int frameSize, int filterLengthMs)
    : m_frameSize(frameSize)
    , m_work(std::size_t(std::max(frameSize, 0)), 0)
{
    // The tail is given in samples: 250 ms at 48000 Hz is 12000.
    m_echo.reset(speex_echo_state_init(frameSize, sampleRate * filterLengthMs / 1000));
    int rate = sampleRate;
    speex_echo_ctl(m_echo.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);

    m_preprocess.reset(speex_preprocess_state_init(frameSize, sampleRate));
    int off = 0;
    speex_preprocess_ctl(m_preprocess.get(), SPEEX_PREPROCESS_SET_DENOISE, &off);
    speex_preprocess_ctl(m_preprocess.get(), SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(m_preprocess.get(), SPEEX_PREPROCESS_SET_DEREVERB, &off);
    // Without this link the preprocessor would not know the residual echo to suppress.
    speex_preprocess_ctl(m_preprocess.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, m_echo.get());
}

EchoCanceller::~EchoCanceller()
{
    m_preprocess.reset();
    m_echo.reset();
}

void EchoCanceller::process(const std::int16_t *mic, const std::int16_t *reference, std::int16_t *out)
{
    speex_echo_cancellation(m_echo.get(), mic, reference, m_work.data());
    speex_preprocess_run(m_preprocess.get(), m_work.data());
    // Written only after both inputs were read, so out may be the mic buffer itself.
    std::copy(m_work.begin(), m_work.end(), out);
}
