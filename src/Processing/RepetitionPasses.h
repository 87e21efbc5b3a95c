#pragma once

// The pure half of the speech engine's answer to recognition loops: stretches made of one
// repeated line are decoded once more on their own, and whatever still repeats is cut to one
// copy. The decoding itself is injected (whisper.cpp in the engine). Logs under the engine.

#include "TranscriptionTypes.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace RepetitionPasses {

// Joins a run that starts right after the previous one ends.
QList<QPair<int, int>> mergeRuns(const QList<QPair<int, int>> &runs);

// The audio stretch to decode again for a run, in seconds: from the earlier of the previous
// segment's end and the run's start (0 at the very start) to the later of the run's end and the
// next segment's start (the audio's end at the very end).
QPair<double, double> spanOf(const QList<TranscriptionSegment> &segments, const QPair<int, int> &run,
                             double audioSeconds);

// Decodes samples [startSample, endSample) and appends what it found (times from the start of
// the recording) to the two lists; false when the decoding failed.
using SpanDecoder = std::function<bool(qint64 startSample, qint64 endSample, QList<TranscriptionSegment> &segments,
                                       QStringList &rawTexts)>;

// Rewrites both lists (one raw text per segment) in place. Without runs, or when half or more of
// the segments repeat (the transcript checks judge those), nothing changes. `cancelled` is
// asked before each span; a cancelled span is not decoded and keeps one copy.
void redecodeRepetitions(QList<TranscriptionSegment> &segments, QStringList &rawTexts, qint64 totalSamples,
                         const SpanDecoder &decode, const std::function<bool()> &cancelled);

} // namespace RepetitionPasses
