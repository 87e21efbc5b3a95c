/*
 * Drains each stream through a callback into take(), which converts a packet, raises its level
 * peak and cuts it where pauses begin or end; push() then mixes each kept stretch down and
 * resamples it for the writer. Each stream has its own resampler and pause cursor, while one mono
 * buffer serves both, so the two reads must not overlap. Each read ends by setting the writer's
 * pause state from the microphone's cursor.
 */
#include "CapturePipeline.h"

#include "CaptureConversion.h"
#include "RecordingWriter.h"

#include <cmath>

CapturePipeline::CapturePipeline(platform::CaptureStream *microphone, platform::CaptureStream *system,
                                 RecordingWriter *writer, std::atomic<float> *micPeak, std::atomic<float> *systemPeak,
                                 const PauseTimeline *pauses)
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
    , m_pauses(pauses)
{
}

bool CapturePipeline::start()
{
    // A microphone that fails to start keeps the system stream from being started; when the second
    // start fails, the microphone is left started.
    return m_microphone->start() && m_system->start();
}

void CapturePipeline::stop()
{
    m_system->stop();
    m_microphone->stop();
}

bool CapturePipeline::readMicrophone()
{
    const bool ok = m_microphone->drain([this](const void *data, qint64 frames, qint64 capturedNs) {
        take(data, frames, capturedNs, m_microphone, m_micResampler, m_micCursor, m_micPeak, 0, true);
    });
    // Settled after the drain, because a kept stretch in take() may have ended the writer's pause.
    settleWriterPause();
    return ok;
}

bool CapturePipeline::readSystem(bool keep)
{
    const bool ok = m_system->drain([this, keep](const void *data, qint64 frames, qint64 capturedNs) {
        take(data, frames, capturedNs, m_system, m_systemResampler, m_systemCursor, m_systemPeak, 1, keep);
    });
    settleWriterPause();
    return ok;
}

void CapturePipeline::raisePeak(std::atomic<float> *peak, float value)
{
    if (!peak)
        return;
    float seen = peak->load();
    // A failed exchange reloads `seen`, so the loop ends once this value is stored or another
    // thread's is at least as large.
    while (value > seen && !peak->compare_exchange_weak(seen, value)) {
    }
}

void CapturePipeline::take(const void *data, qint64 frames, qint64 capturedNs, platform::CaptureStream *stream,
                           Resampler &resampler, PauseTimeline::Cursor &cursor, std::atomic<float> *peak, int channel,
                           bool keep)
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
    // Without a sample rate a frame's time cannot be worked out, so the packet goes in whole.
    if (!m_pauses || format.sampleRate <= 0) {
        push(samples, 0, frames, format.channels, resampler, channel);
        return;
    }

    // A packet the server could not date yet counts as captured as it is read.
    const qint64 firstNs = capturedNs != 0 ? capturedNs : PauseTimeline::nowNs();
    for (qint64 done = 0; done < frames;) {
        bool paused = false;
        // Frame 240 of a packet at 48000 Hz lies 5,000,000 ns after the first.
        const qint64 atNs = firstNs + done * 1'000'000'000 / format.sampleRate;
        // Each count must be above 0, or the loop would not advance.
        const qint64 count = m_pauses->stretch(cursor, atNs, frames - done, format.sampleRate, &paused);
        if (!paused) {
            m_writer->setPaused(false);
            push(samples, done, count, format.channels, resampler, channel);
        }
        done += count;
    }
}

void CapturePipeline::settleWriterPause()
{
    if (m_pauses)
        m_writer->setPaused(m_pauses->pausedAt(m_micCursor));
}

void CapturePipeline::push(const std::vector<float> &samples, qint64 offset, qint64 frames, int channels,
                           Resampler &resampler, int channel)
{
    // The offset counts frames: 240 in stereo starts at sample 480.
    downmixToMono(samples.data() + std::size_t(offset) * std::size_t(channels), std::uint64_t(frames), channels,
                  &m_mono);
    const std::vector<float> &out = resampler.process(m_mono.data(), m_mono.size(), false);
    if (!out.empty())
        m_writer->push(channel, out.data(), qint64(out.size()));
}
