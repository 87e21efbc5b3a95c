#pragma once

#include "export/TranscriptText.h"

// A transcript without timecodes (imported text, older recordings) as rows the transcript list
// can lay out one at a time: one row per paragraph (paragraphs are a blank line apart), and a
// paragraph longer than `longest` characters cut at its last line break, else sentence end,
// else space before that length (else at it, never between the two halves of a surrogate pair).
// Each row keeps the separators that follow it, so the rows' texts joined are `text` exactly.
// Rows are marked untimed and have no times, timecode or speaker; a row after a cut is marked as
// continuing the one before. No rows for an empty text.
//
// Walks the text once: call it off the window thread for a long one. Any thread.
namespace UntimedTranscript {

inline constexpr qsizetype kLongestRow = 2000;

TranscriptRows rows(const QString &text, qsizetype longest = kLongestRow);

} // namespace UntimedTranscript
