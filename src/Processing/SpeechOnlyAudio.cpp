/*
 * Builds a shorter recording that holds only the speech spans, with 0.1 s of silence between them,
 * and translates times between it and the original. The layout comes first: it sizes the buffer,
 * notes which source samples go where and records pairs of matching times. Samples are then copied
 * in, at once or block by block. Time lookups interpolate between the recorded pairs, and the way
 * back searches that same map, so both directions agree.
 */
#include "SpeechOnlyAudio.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSampleRate = 16000;

// whisper.cpp's own rounding between hundredths of a second and samples.
int csToSamples(qint64 cs)
{
    // Adding 0.5 before the cut rounds to the nearest sample; one hundredth is 160 samples.
    return int((double(cs) / 100.0) * kSampleRate + 0.5);
}

qint64 samplesToCs(int samples)
{
    return qint64((double(samples) / double(kSampleRate)) * 100.0 + 0.5);
}

} // namespace

SpeechOnlyAudio::SpeechOnlyAudio(const std::vector<Span> &speech, const float *samples, int sampleCount,
                                 float overlapSeconds)
{
    // Without samples there is no layout either: the time table stays empty and times come back
    // unchanged.
    if (!samples)
        return;
    lay(speech, sampleCount, overlapSeconds);
    fill(0, samples, sampleCount);
}

// Lays out the buffer with silence only; the samples have to follow through fill.
SpeechOnlyAudio::SpeechOnlyAudio(const std::vector<Span> &speech, int sampleCount, float overlapSeconds)
{
    lay(speech, sampleCount, overlapSeconds);
}

// Blocks have to come in the order of the recording, because pieces that end within a block are
// not visited again. A piece may span several blocks: with source 16000, length 8000 and blocks of
// 10000, the second block brings its first 4000 samples and the third the rest.
void SpeechOnlyAudio::fill(qint64 firstSample, const float *samples, qint64 count)
{
    const qint64 blockEnd = firstSample + count;
    // Pieces are sorted by source, so the first one that starts at or after the block's end stops
    // the loop.
    for (std::size_t i = m_firstUnfilled; i < m_pieces.size() && m_pieces[i].source < blockEnd; ++i) {
        const Piece &piece = m_pieces[i];
        const qint64 from = std::max(piece.source, firstSample);
        const qint64 to = std::min(piece.source + piece.length, blockEnd);
        if (from < to)
            std::memcpy(m_samples.data() + piece.offset + (from - piece.source), samples + (from - firstSample),
                        size_t(to - from) * sizeof(float));
    }
    // With the overlap a piece can reach past later ones; only the leading run of done pieces is
    // passed over for good.
    while (m_firstUnfilled < m_pieces.size()
           && m_pieces[m_firstUnfilled].source + m_pieces[m_firstUnfilled].length <= blockEnd)
        ++m_firstUnfilled;
    if (m_firstUnfilled == m_pieces.size()) {
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<Piece>().swap(m_pieces);
        m_firstUnfilled = 0;
    }
}

void SpeechOnlyAudio::lay(const std::vector<Span> &speech, int sampleCount, float overlapSeconds)
{
    if (speech.empty() || sampleCount <= 0)
        return;
    const int count = int(speech.size());
    const int overlapSamples = int(overlapSeconds * kSampleRate);
    const int silenceSamples = int(0.1 * kSampleRate);

    // The buffer's length is counted before the copy clamps the segment starts, as whisper.cpp
    // counts it; whatever the copy leaves over stays silent at the end.
    int speechSamples = 0;
    for (int i = 0; i < count; ++i) {
        const int start = csToSamples(speech[size_t(i)].startCs);
        int end = csToSamples(speech[size_t(i)].endCs);
        if (i < count - 1)
            end += overlapSamples;
        end = std::min(end, sampleCount - 1);
        speechSamples += end - start;
    }
    const int silenceTotal = count > 1 ? (count - 1) * silenceSamples : 0;
    // Spans that start past the recording's end count as negative lengths above, so the sum can
    // come out too small or below zero; the copy loop grows the buffer where needed.
    m_samples.assign(size_t(std::max(0, speechSamples + silenceTotal)), 0.0f);

    int offset = 0;
    for (int i = 0; i < count; ++i) {
        const Span &span = speech[size_t(i)];
        int start = std::min(csToSamples(span.startCs), sampleCount - 1);
        int end = std::min(csToSamples(span.endCs), sampleCount - 1);
        const int originalLength = end - start;
        if (i < count - 1)
            end = std::min(end + overlapSamples, sampleCount - 1);
        const int length = end - start;
        // A span with nothing left after clamping adds no piece, no time pair and no silence.
        if (length <= 0)
            continue;
        if (size_t(offset + length) > m_samples.size())
            m_samples.resize(size_t(offset + length), 0.0f);
        ++m_segmentCount;
        m_speechSeconds += double(span.endCs - span.startCs) / 100.0;
        // Spans 100-300 and 500-600 with 0.1 s overlap give the pairs (0,100), (200,300),
        // (210,300), (220,500) and (320,600). The overlap from 200 to 210 stands still at 300, and
        // the silence from 210 to 220 runs through the gap that was cut out.
        m_table.push_back({samplesToCs(offset), span.startCs});
        m_table.push_back({samplesToCs(offset + originalLength), span.endCs});
        m_pieces.push_back({start, length, offset});
        offset += length;
        if (i < count - 1) {
            m_table.push_back({samplesToCs(offset), span.endCs});
            m_table.push_back({samplesToCs(offset + silenceSamples), speech[size_t(i) + 1].startCs});
            if (size_t(offset + silenceSamples) > m_samples.size())
                m_samples.resize(size_t(offset + silenceSamples), 0.0f);
            offset += silenceSamples;
        }
    }

    m_sampleCount = qint64(m_samples.size());
    // fill relies on this order; the offsets in the buffer stay those of the given spans.
    std::stable_sort(m_pieces.begin(), m_pieces.end(),
                     [](const Piece &a, const Piece &b) { return a.source < b.source; });

    // Sorted and made unique by processed time the same way, so equal times keep the same entry.
    std::sort(m_table.begin(), m_table.end(),
              [](const Mapping &a, const Mapping &b) { return a.processed < b.processed; });
    m_table.erase(std::unique(m_table.begin(), m_table.end(),
                              [](const Mapping &a, const Mapping &b) { return a.processed == b.processed; }),
                  m_table.end());
}

qint64 SpeechOnlyAudio::toOriginalCs(qint64 processedCs) const
{
    if (m_table.empty())
        return processedCs;
    if (processedCs <= m_table.front().processed)
        return m_table.front().original;
    if (processedCs >= m_table.back().processed)
        return m_table.back().original;
    // The two checks above leave only times strictly inside the table, so `upper` is a valid entry
    // and has one before it.
    const auto upper = std::lower_bound(m_table.begin(), m_table.end(), processedCs,
                                        [](const Mapping &entry, qint64 time) { return entry.processed < time; });
    if (upper->processed == processedCs)
        return upper->original;
    const auto lower = upper - 1;
    const qint64 processedDiff = upper->processed - lower->processed;
    if (processedDiff == 0)
        return lower->original;
    // Multiplied before dividing, to keep the fraction. With the pairs (210,300) and (220,500),
    // time 215 gives 300 + 5 × 200 / 10 = 400.
    return lower->original + (processedCs - lower->processed) * (upper->original - lower->original) / processedDiff;
}

qint64 SpeechOnlyAudio::toProcessedCs(qint64 originalCs) const
{
    if (m_table.empty())
        return originalCs;
    // The map never decreases, so the first time that reaches the original one is found by halving.
    qint64 lo = 0;
    // The end of the buffer is the latest possible answer, also for original times the map never
    // reaches.
    qint64 hi = samplesToCs(int(m_sampleCount));
    if (toOriginalCs(hi) < originalCs)
        return hi;
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (toOriginalCs(mid) >= originalCs)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool SpeechOnlyAudio::placesUniquely(qint64 originalCs) const
{
    const qint64 processed = toProcessedCs(originalCs);
    // Past the end nothing is left to go on with, so no place is wrong.
    if (processed + 1 >= samplesToCs(int(m_sampleCount)))
        return true;
    // False where the map stands still, as in an overlap: if 200 to 210 all mean 300, then 300 has
    // no single place. At 250, reached at 150, the next step already gives 251, so the place is
    // unique.
    return toOriginalCs(processed) != originalCs || toOriginalCs(processed + 1) != originalCs;
}
