#pragma once

// The speech-only audio that whisper.cpp decodes when voice-activity detection is on: each speech
// segment (all but the last with the overlap after it), 0.1 s of silence between segments, and the
// map of its times back onto the original audio. Built exactly as whisper.cpp builds its own, so
// that a run resumed in the middle of it decodes the same audio, at the same places, as a run that
// was never interrupted; slicing the original audio instead would give the voice-activity pass
// other segments.

#include <QtGlobal>

#include <vector>

class SpeechOnlyAudio
{
public:
    // A speech segment of the original audio in hundredths of a second.
    struct Span
    {
        qint64 startCs = 0;
        qint64 endCs = 0;
    };

    SpeechOnlyAudio() = default;
    SpeechOnlyAudio(const std::vector<Span> &speech, const float *samples, int sampleCount, float overlapSeconds);
    // The layout for original audio of `sampleCount` samples, silent until fill() gives it the
    // original audio: so the decoded audio need not be held whole while the copy is made.
    SpeechOnlyAudio(const std::vector<Span> &speech, int sampleCount, float overlapSeconds);

    // Copies what it needs of the original samples [firstSample, firstSample + count). Blocks come
    // in order and together cover the original audio once.
    void fill(qint64 firstSample, const float *samples, qint64 count);

    const std::vector<float> &samples() const { return m_samples; }
    // Frees the samples once they have been read; the map of times stays.
    void releaseSamples()
    {
        std::vector<float>().swap(m_samples);
        m_released = true;
    }
    bool samplesReleased() const { return m_released; }
    // The original time of a time of the speech-only audio, interpolated between the segment and
    // silence boundaries as whisper.cpp maps segment and token times.
    qint64 toOriginalCs(qint64 processedCs) const;
    // The first time of the speech-only audio that maps at or after an original time.
    qint64 toProcessedCs(qint64 originalCs) const;
    // Whether an original time tells one place of the speech-only audio to go on from: not where
    // several of its times map onto it, as the overlap after a speech segment all maps to the
    // segment's end.
    bool placesUniquely(qint64 originalCs) const;
    int segmentCount() const { return m_segmentCount; }
    double speechSeconds() const { return m_speechSeconds; }

private:
    struct Mapping
    {
        qint64 processed = 0;
        qint64 original = 0;
    };
    // A stretch of the original audio and where it goes.
    struct Piece
    {
        qint64 source = 0;
        qint64 length = 0;
        qint64 offset = 0;
    };

    void lay(const std::vector<Span> &speech, int sampleCount, float overlapSeconds);

    std::vector<float> m_samples;
    std::vector<Piece> m_pieces; // by source, until fill() has copied them
    std::size_t m_firstUnfilled = 0;
    qint64 m_sampleCount = 0; // of m_samples, also after they were released
    bool m_released = false;
    std::vector<Mapping> m_table;
    int m_segmentCount = 0;
    double m_speechSeconds = 0.0;
};
