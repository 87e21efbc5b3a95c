#pragma once

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

// The conventions the four export formats share: section headings, placeholder, footer.
namespace ExportDocument {

// Translated when called, in the context "QObject", so the catalogue installed at the time the
// writer runs (on its own thread) decides the language.
QString summaryHeading();
QString chatHeading();
QString transcriptionHeading();

// Stands in for a section body without text.
inline constexpr QChar placeholder = QChar(u'\u2014');

QString footerText();
// The product's home page; campaign "pdf". The DOCX writer swaps in its own campaign value.
QString footerLink();

// The chat section is written only when the chat holds more than white space.
bool hasChat(const QString &chat);

// The text without control characters, for files that a terminal or an editor may show: a NUL,
// or an escape sequence from a transcript, would act there instead of being read. Tabs and line
// ends stay (a carriage return alone becomes a line feed); C0 controls, DEL and C1 controls go,
// and the text around them stays as it was.
QString withoutControlCharacters(const QString &text);

// The text without the controls that embed, override or isolate a writing direction (U+202A to
// U+202E, U+2066 to U+2069), for every text an export takes from the recording: one of them in
// what a model, a transcript or an edit holds would reverse or reorder the text after it (the
// PDF lays a Markdown paragraph out as one, so a line's override reached the lines below). They
// are dropped rather than closed at the end of their paragraph: each format draws its paragraphs
// elsewhere (Markdown joins a paragraph's lines, the plain-text file shows them apart), and a
// closing control added at a line's end would change lines whose Markdown lies in how they end
// (a closing fence, an underline). Names lose them the same way. The marks U+200E, U+200F and
// U+061C stay: each counts as one letter of its direction and overrides nothing.
QString withoutDirectionalControls(const QString &text);

// A pattern compiled up front, so that threads sharing it afterwards only read it. The export's
// patterns live in function-local statics (safe against concurrent first use).
QRegularExpression compiledPattern(const QString &pattern);

} // namespace ExportDocument
