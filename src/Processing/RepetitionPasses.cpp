/*
 * Replaces stretches of repeated segments by a fresh decoding of their audio. Runs of repeated
 * lines are joined where they touch, widened to a time span, converted to samples at 16 kHz and
 * handed to the injected decoder; what comes back is searched for repeats again and trimmed.
 * Segments and raw texts are rebuilt side by side in new lists, so the run indices keep pointing
 * into the old ones until the final assignment.
 */
#include "RepetitionPasses.h"

#include "TranscriptCleanup.h"
#include "WhisperLog.h"

#include <algorithm>

namespace RepetitionPasses {

// Run bounds are inclusive and have to come in ascending order: (2,5) and (6,9) become (2,9),
// while (2,5) and (7,9) stay apart. Left separate, touching runs would both have the gap between
// them decoded.
QList<QPair<int, int>> mergeRuns(const QList<QPair<int, int>> &runs)
{
    QList<QPair<int, int>> merged;
    for (const auto &run : runs) {
        if (!merged.isEmpty() && run.first == merged.last().second + 1)
            merged.last().second = run.second;
        else
            merged.append(run);
    }
    return merged;
}

QPair<double, double> spanOf(const QList<TranscriptionSegment> &segments, const QPair<int, int> &run,
                             double audioSeconds)
{
    const int first = run.first;
    const int last = run.second;
    const double start = first == 0 ? 0.0 : std::min(segments.at(first - 1).end, segments.at(first).start);
    const double end = last + 1 < segments.size() ? std::max(segments.at(last).end, segments.at(last + 1).start)
                                                  : audioSeconds;
    return {start, end};
}

void redecodeRepetitions(QList<TranscriptionSegment> &segments, QStringList &rawTexts, qint64 totalSamples,
                         const SpanDecoder &decode, const std::function<bool()> &cancelled)
{
    const QList<QPair<int, int>> runs = mergeRuns(findRepeatedLines(segments));
    if (runs.isEmpty() || rawTexts.size() != segments.size())
        return;

    int repeated = 0;
    for (const auto &run : runs)
        repeated += run.second - run.first + 1;
    // 5 of 10 segments already ends the work here, 4 of 10 does not.
    if (2 * repeated >= segments.size()) {
        whisperLog(Logger::Warning, QStringLiteral("whisper: %1 of %2 segments repeat, not decoding them again")
                                        .arg(repeated)
                                        .arg(segments.size()));
        return;
    }

    const double audioSeconds = double(totalSamples) / 16000.0;
    QList<TranscriptionSegment> newSegments;
    QStringList newTexts;
    int i = 0;
    for (const auto &run : runs) {
        for (; i < run.first; ++i) {
            newSegments.append(segments.at(i));
            newTexts.append(rawTexts.at(i));
        }
        const auto [c, b] = spanOf(segments, run, audioSeconds);
        // 12.5 s becomes sample 200000. Both ends are kept within the recording, and a span left
        // empty by that is not decoded.
        const qint64 startSample = std::min(qint64(std::max(c, 0.0) * 16000.0), totalSamples);
        const qint64 endSample = std::min(qint64(std::max(b, 0.0) * 16000.0), totalSamples);

        QList<TranscriptionSegment> spanSegments;
        QStringList spanTexts;
        if (startSample < endSample && !(cancelled && cancelled())) {
            if (!decode(startSample, endSample, spanSegments, spanTexts)) {
                // A failed decoding may have appended something before it gave up; that must not
                // pass for a result.
                spanSegments.clear();
                spanTexts.clear();
            }
        }
        // Taken before the trimming below, so the log tells how many segments the decoder gave.
        const int n = int(spanSegments.size());
        bool stillRepeating = false;
        if (n == 0 || spanTexts.size() != spanSegments.size()) {
            // Nothing usable came back, or texts and segments differ in number. The run's first
            // segment then stands for the whole run, which keeps both lists the same length.
            spanSegments = {segments.at(run.first)};
            spanTexts = {rawTexts.at(run.first)};
            stillRepeating = true;
        } else {
            const QList<QPair<int, int>> inner = findRepeatedLines(spanSegments);
            // From the back, so that a removal leaves the indices of earlier runs valid. For a run
            // (1,4) the entries 2 to 4 go and entry 1 stays.
            for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
                spanSegments.remove(it->first + 1, it->second - it->first);
                spanTexts.remove(it->first + 1, it->second - it->first);
            }
            stillRepeating = !inner.isEmpty();
        }
        const QString suffix = stillRepeating ? QStringLiteral(", still repeating, one copy kept") : QString();
        whisperLog(stillRepeating ? Logger::Warning : Logger::Info,
                   QStringLiteral("whisper: %1 segments repeat one line; %2-%3 s decoded again: %4 segment(s)%5")
                       .arg(run.second - run.first + 1)
                       .arg(QString::number(c, 'f', 1), QString::number(b, 'f', 1))
                       .arg(n)
                       .arg(suffix));
        newSegments.append(spanSegments);
        newTexts.append(spanTexts);
        i = run.second + 1;
    }
    for (; i < segments.size(); ++i) {
        newSegments.append(segments.at(i));
        newTexts.append(rawTexts.at(i));
    }
    segments = newSegments;
    rawTexts = newTexts;
}

} // namespace RepetitionPasses
