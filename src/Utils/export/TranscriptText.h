#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One saved transcript segment as the review screen lists it and the exports read it.
struct TranscriptRow
{
    int timecodeId = 0;
    double startTime = 0;
    double endTime = 0;
    QString text;
    int speakerId = -1;
    QString speakerName;
    // The name differs from the row before (a chip is shown).
    bool showSpeaker = false;
    // A part of a transcript without timecodes, cut so that no row holds a long text: the texts
    // of a run of such rows, joined as they stand, are the transcript's text.
    bool untimed = false;
    // An untimed row cut from the same paragraph as the row before it (not a paragraph of its
    // own): the search reads the two as one text.
    bool continuesPrevious = false;
};

// Implicitly shared: handing a 6-hour transcript to an export thread copies no row.
using TranscriptRows = QList<TranscriptRow>;
Q_DECLARE_METATYPE(TranscriptRows)

// The transcript as text, for the Document tab and the exports. Pure functions, callable from
// any thread.
namespace TranscriptText {

struct Paragraph
{
    QString speaker;
    QString text;
};

// A new speaker starts a paragraph, and within one speaker's run a sentence end ('.', '!', '?')
// that meets a following segment does. Blank segments are left out; each text is trimmed. A run
// of untimed rows counts as the one text they were cut from.
QList<Paragraph> paragraphs(const TranscriptRows &rows);
// "Speaker: text" paragraphs (a paragraph without a speaker is its text), a blank line apart.
QString originalText(const TranscriptRows &rows);
// The same as Markdown: "**Speaker:** text", every Markdown punctuation escaped.
QString markdown(const TranscriptRows &rows);
// A text the user typed, as Markdown that shows it literally, line by line.
QString typedMarkdown(const QString &typed);
// A backslash before each of \ ` * _ { } [ ] ( ) # + - . ! > ~ |
QString escapeMarkdown(const QString &text);

} // namespace TranscriptText
