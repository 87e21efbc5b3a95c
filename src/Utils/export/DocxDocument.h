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

// One paragraph per non-blank line of Markdown: headings, bullet and numbered items, quotes and
// plain paragraphs; rules are dropped.
QString docxMarkdownBlocks(const QString &markdown);

// One w:p element. An empty style id means the default style; indent <= 0 means none.
QString docxParagraph(const QString &runs, const QString &styleId, int indent);

// The w:r elements of one line of inline Markdown ("*", "**", "`" toggle, backslash escapes).
QString docxInlineRuns(const QString &text);

// One w:r element, or nothing for an empty text.
QString docxRun(const QString &text, bool bold = false, bool italic = false, bool code = false);

// Makes text safe for XML content and attribute values; drops control characters but tab.
QString xmlEscape(const QString &text);
