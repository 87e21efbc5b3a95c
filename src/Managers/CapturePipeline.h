#pragma once

// One recording's path from the two capture streams into the writer: every waiting packet is
// converted to float, mixed down to mono, resampled to the writer's rate and pushed, the
// microphone to channel 0 and the computer's audio to channel 1. What was captured during a pause
// is left out by when it was captured, not by when it is read. Used on the recording thread only;
// the peaks are shared as lock-free maxima for the level meter, the pauses through their time line.

#include "PauseTimeline.h"
#include "Resampler.h"
#include "platform/AudioCapture.h"

#include <atomic>
#include <vector>

class RecordingWriter;

class CapturePipeline
{
public:
    static constexpr int OutputRate = 48000;

    // `micPeak` and `systemPeak` (either may be null) are raised to the largest absolute sample of
    // each packet, before mixing down, paused or not. `pauses` (null: never paused) says which
    // frames stay out of the recording. After each read the writer is told whether the
    // microphone's audio is inside a pause (its log counts the paused time); a kept stretch of
    // either stream ends the writer's pause before it is pushed, so the writer never drops what
    // the time line keeps.
    CapturePipeline(platform::CaptureStream *microphone, platform::CaptureStream *system, RecordingWriter *writer,
                    std::atomic<float> *micPeak, std::atomic<float> *systemPeak,
                    const PauseTimeline *pauses = nullptr);

    // Both streams started, microphone first.
    bool start();
    // System first, then the microphone (the order of a stop of two clients).
    void stop();

    // Takes every waiting microphone packet. False when the microphone stream failed: the
    // recording then ends like a stop.
    bool readMicrophone();
    // Takes every waiting packet of the computer's audio; with `keep` false they are read and
    // dropped, so nothing stale waits for a later round. A failed system stream only leaves this
    // source silent: false, and the recording goes on.
    bool readSystem(bool keep);

    static void raisePeak(std::atomic<float> *peak, float value);

private:
    void take(const void *data, qint64 frames, qint64 capturedNs, platform::CaptureStream *stream,
              Resampler &resampler, PauseTimeline::Cursor &cursor, std::atomic<float> *peak, int channel, bool keep);
    void push(const std::vector<float> &samples, qint64 offset, qint64 frames, int channels, Resampler &resampler,
              int channel);
    void settleWriterPause();

    platform::CaptureStream *m_microphone;
    platform::CaptureStream *m_system;
    RecordingWriter *m_writer;
    std::atomic<float> *m_micPeak;
    std::atomic<float> *m_systemPeak;
    platform::CaptureFormat m_micFormat;
    platform::CaptureFormat m_systemFormat;
    Resampler m_micResampler;
    Resampler m_systemResampler;
    const PauseTimeline *m_pauses;
    PauseTimeline::Cursor m_micCursor;
    PauseTimeline::Cursor m_systemCursor;
    std::vector<float> m_mono;
};
