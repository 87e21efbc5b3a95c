#pragma once

// Checks and tidying the speech engine applies to a finished decoding: a comparison form of a
// line, runs of one repeated line, whether a transcript looks wrong, and joining sentence
// fragments the recogniser cut into separate segments. Stateless; any thread. Nothing here
// drops a segment for being noise: a transcript of noise is reported, not filtered.

#include "TranscriptionTypes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TranscriptAssessment
{
    bool suspect = false;
    QString reason; // "", "non_speech", "repetition" or "too_little_text"
};

// Lower case, every run of characters that are neither letters nor digits one space, trimmed.
QString normalizeForComparison(const QString &text);

// Runs (first, last) of at least three consecutive segments whose normalised text is equal and
// not empty.
QList<QPair<int, int>> findRepeatedLines(const QList<TranscriptionSegment> &segments);

// With six or more segments: 70 % bracketed sounds or music is "non_speech", one line making half
// or more is "repetition". From 60 s of speech on, fewer than 120 characters a minute is
// "too_little_text".
TranscriptAssessment assessTranscript(const QList<TranscriptionSegment> &segments, double speechSeconds);

// One of . ! ? … 。 ！ ？
bool isSentenceEnder(QChar c);

// Whether the text ends a sentence, looking past white space and closing quotes and brackets.
// An empty text (or only closers) counts as ended.
bool endsWithSentenceEnd(const QString &text);

// Joins short fragments into the segment before them when that one does not end a sentence, they
// are close (gap at most 1 s), the result stays short (15 s, 45 words, under 240 characters) and
// both have the same speaker. With raw texts (one per segment) they are joined alongside and the
// joined text is their concatenation trimmed. Returns how many segments were merged away; the
// raw texts' concatenation does not change.
int joinSentenceFragments(QList<TranscriptionSegment> &segments, QStringList *rawTexts = nullptr);
