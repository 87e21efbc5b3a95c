#include "CapturePipeline.h"

#include "CaptureConversion.h"
#include "RecordingWriter.h"

#include <cmath>

CapturePipeline::CapturePipeline(platform::CaptureStream *microphone, platform::CaptureStream *system,
                                 RecordingWriter *writer, std::atomic<float> *micPeak, std::atomic<float> *systemPeak)
    : m_microphone(microphone)
    , m_system(system)
    , m_writer(writer)
    , m_micPeak(micPeak)
    , m_systemPeak(systemPeak)
    , m_micFormat(microphone->format())
    , m_systemFormat(system->format())
    // The fastest sinc converter: capture runs for hours and must stay cheap; a device already at
    // 48000 Hz passes through unchanged.
    , m_micResampler(m_micFormat.sampleRate, OutputRate, 0)
    , m_systemResampler(m_systemFormat.sampleRate, OutputRate, 0)
{
}

bool CapturePipeline::start()
{
    return m_microphone->start() && m_system->start();
}

void CapturePipeline::stop()
{
    m_system->stop();
    m_microphone->stop();
}

bool CapturePipeline::readMicrophone()
{
    return m_microphone->drain([this](const void *data, qint64 frames) {
        take(data, frames, m_microphone, m_micResampler, m_micPeak, 0, true);
    });
}

bool CapturePipeline::readSystem(bool keep)
{
    return m_system->drain([this, keep](const void *data, qint64 frames) {
        take(data, frames, m_system, m_systemResampler, m_systemPeak, 1, keep);
    });
}

void CapturePipeline::raisePeak(std::atomic<float> *peak, float value)
{
    if (!peak)
        return;
    float seen = peak->load();
    while (value > seen && !peak->compare_exchange_weak(seen, value)) {
    }
}

void CapturePipeline::take(const void *data, qint64 frames, platform::CaptureStream *stream, Resampler &resampler,
                           std::atomic<float> *peak, int channel, bool keep)
{
    if (!keep)
        return;
    const platform::CaptureFormat &format = stream == m_microphone ? m_micFormat : m_systemFormat;
    const std::vector<float> samples = convertCapturePacket(data, frames, &format);
    if (samples.empty())
        return;
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    raisePeak(peak, loudest);
    downmixToMono(samples.data(), std::uint64_t(frames), format.channels, &m_mono);
    const std::vector<float> &out = resampler.process(m_mono.data(), m_mono.size(), false);
    if (!out.empty())
        m_writer->push(channel, out.data(), qint64(out.size()));
}
