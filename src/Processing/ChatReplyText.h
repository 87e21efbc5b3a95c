#pragma once

// The text work on a chat reply: hiding reasoning blocks while it streams, cleaning the finished
// reply, and reading the recordings it cites as [#N].

#include <QList>
#include <QString>
#include <QStringList>

const QStringList &reasoningStartTags(); // "[Start thinking]", "<think>"
const QStringList &reasoningEndTags();   // "[End thinking]", "</think>"

// Feeds one piece of a streamed reply through the filter state (text held back, inside a block)
// and returns what may be shown now. Reasoning text is dropped as it arrives; only an ending that
// may still grow into a tag is held back. With `flush` everything held is released (outside a
// block) or dropped (inside one). Tags are matched literally, ignoring case.
QString filterThinking(const QString &piece, bool flush, QString &pendingText, bool &insideReasoning);
// Length of the longest ending of `text` that begins one of `tags` (ignoring case) without being
// a whole tag.
int partialTagSuffixLength(const QString &text, const QStringList &tags);

// The reply without its leading start marker and its end markers (the reasoning stays), trimmed.
QString stripThinkingMarkers(const QString &text);
// The reply without its reasoning blocks, closed or not; not trimmed.
QString stripThinking(const QString &text);
// A library answer cut before the first line that repeats the prompt's material (a recording
// header, "Transcript passages:", "Notes:", "<recordings>"); unchanged when that line is first.
QString trimEchoedPrompt(const QString &answer);
// Distinct recording numbers (1 or more) cited as [#3], [#3, #5] or [#3; 7], in order of first
// appearance.
QList<int> parseCitations(const QString &answer);
