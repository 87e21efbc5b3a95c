#pragma once

#include <QByteArray>
#include <QString>

// The texts of one DOCX export. summary, chat and transcription are Markdown; language is a
// BCP 47 tag used only by the styles part.
struct DocxContent
{
    QString title;
    QString date;
    QString summaryHeading;
    QString summary;
    QString chatHeading;
    QString chat;
    QString transcriptionHeading;
    QString transcription;
    QString footerText;
    QString footerLink;
    QString language;
};

// The main document part, "word/document.xml", as one line of UTF-8.
QByteArray docxDocumentXml(const DocxContent &content);

// The paragraphs of a Markdown text as its inert reading has it (MarkdownTree): one per line,
// none for a blank line; headings (at most level 3, below the document's sections), bullet and
// numbered items (task items with a ☐ or ☑), quotes, code in Courier New, tables (w:tbl across the
// text width, with a bold header row that repeats on each page, single borders, the columns'
// alignment, columns as wide as their words, in smaller type where needed; a table whose words
// cannot stay whole as one block a row of "heading: value" lines), strikethrough and plain
// paragraphs; rules are dropped.
QString docxMarkdownBlocks(const QString &markdown);

// One w:p element. An empty style id means the default style; indent <= 0 means none.
QString docxParagraph(const QString &runs, const QString &styleId, int indent);

// One w:r element, or nothing for an empty text; halfPoints > 0 sets the size of its type.
QString docxRun(const QString &text, bool bold = false, bool italic = false, bool code = false, bool strike = false,
                int halfPoints = 0);

// Makes text safe for XML content and attribute values; drops control characters but tab.
QString xmlEscape(const QString &text);
