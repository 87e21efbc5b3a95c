/*
 * Does the arithmetic and text rules for speech output that arrives in pieces and may be taken up
 * again. WordAssembler collects raw token bytes and decodes them only once a word is complete. For
 * a resume, a checkpoint is judged and cut back to a sentence end, and the end of the last
 * committed segment becomes a sample position. The offset and progress base found there are what
 * shiftSegment and overallProgress work with.
 */
#include "LiveTranscript.h"

#include "TranscriptCleanup.h"

#include <algorithm>

namespace {

// Unlike the transcript checks, the resume rule does not skip corner brackets.
bool isCloser(QChar c)
{
    switch (c.unicode()) {
    case 0x0022: case 0x0027: case 0x0029: case 0x005D: case 0x00BB: case 0x201D: case 0x2019:
        return true;
    default:
        return false;
    }
}

} // namespace

void WordAssembler::add(const QByteArray &tokenText, double start, double end)
{
    if (tokenText.isEmpty())
        return;
    if (tokenText.startsWith(' ') && !m_pending.isEmpty())
        flush();
    if (m_pending.isEmpty())
        m_start = start;
    m_end = end;
    m_pending.append(tokenText);
}

QList<TranscriptionWord> WordAssembler::finish()
{
    flush();
    QList<TranscriptionWord> words;
    words.swap(m_words);
    return words;
}

void WordAssembler::flush()
{
    // Bytes are decoded only here, with the word complete; a word of nothing but space is dropped.
    const QString text = QString::fromUtf8(m_pending).trimmed();
    if (!text.isEmpty())
        m_words.append({m_start, m_end, text});
    m_pending.clear();
}

int keptCountToSentenceEnd(const QStringList &rawTexts)
{
    const int n = int(rawTexts.size());
    // With 10 texts d runs from 10 down to 5; an empty list gives 0.
    for (int d = n; d >= 1 && d > n - 6; --d) {
        const QString &text = rawTexts.at(d - 1);
        qsizetype i = text.size() - 1;
        while (i >= 0 && (text.at(i).isSpace() || isCloser(text.at(i))))
            --i;
        if (i >= 0 && isSentenceEnder(text.at(i)))
            return d;
    }
    return n;
}

bool checkpointUsable(const TranscriptCheckpoint &checkpoint, const QString &runFingerprint, double audioSeconds)
{
    return checkpoint.fingerprint == runFingerprint && checkpoint.rawTexts.size() == checkpoint.segments.size()
        && !checkpoint.segments.isEmpty() && checkpoint.segments.last().end <= audioSeconds + 1.0;
}

ResumePoint resumePointAfter(const QList<TranscriptionSegment> &committed, qint64 totalSamples)
{
    ResumePoint point;
    const double startTime = committed.isEmpty() ? 0.0 : std::max(0.0, committed.last().end);
    const qint64 total = std::max<qint64>(totalSamples, 0);
    // At 16000 samples a second, an end of 12.5 s in 320000 samples gives sample 200000 and base
    // 62.
    point.startSample = std::min(qint64(quint64(startTime * 16000.0)), total);
    point.offsetSeconds = double(point.startSample) / 16000.0;
    point.progressBase = total > 0 ? int(point.startSample * 100 / total) : 0;
    point.decodes = total - point.startSample >= 16000;
    return point;
}

int overallProgress(int base, int p)
{
    // Base 62 and p 50 give 62 + 38 * 50 / 100 = 81.
    return std::clamp(base + (100 - base) * p / 100, 0, 100);
}

void shiftSegment(TranscriptionSegment &segment, double offset)
{
    if (offset == 0.0)
        return;
    segment.start += offset;
    segment.end += offset;
    for (auto &word : segment.words) {
        word.start += offset;
        word.end += offset;
    }
}
