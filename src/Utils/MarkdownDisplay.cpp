#include "MarkdownDisplay.h"

#include "export/MarkdownImport.h"
#include "export/MarkdownText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Levels 1 and 2 become level 3, deeper levels level 4, with the font size Qt's Markdown reader
// gives those levels (a size step of 4 minus the level).
void capHeadings(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        const int level = blockFormat.headingLevel();
        if (level <= 0)
            continue;
        const int shown = level <= 2 ? 3 : 4;
        blockFormat.setHeadingLevel(shown);
        QTextCursor cursor(block);
        cursor.setBlockFormat(blockFormat);
        QTextCharFormat size;
        size.setProperty(QTextFormat::FontSizeAdjustment, 4 - shown);
        cursor.mergeBlockCharFormat(size);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(size);
    }
}

// The exported body names the conversion document's default font; without it the showing item's
// font applies, as it does to Markdown it lays out itself.
QString withoutBodyFont(QString html)
{
    const qsizetype body = html.indexOf(QLatin1String("<body style=\""));
    if (body < 0)
        return html;
    const qsizetype end = html.indexOf(QLatin1String("\">"), body);
    if (end < 0)
        return html;
    html.replace(body, end + 2 - body, QStringLiteral("<body>"));
    return html;
}

} // namespace

MarkdownDisplay::MarkdownDisplay(QObject *parent)
    : QObject(parent)
{
}

QString MarkdownDisplay::toRichText(const QString &markdown) const
{
    return richText(markdown);
}

QString MarkdownDisplay::richText(const QString &markdown)
{
    if (markdown.isEmpty())
        return QString();
    MarkdownImport::ResourcelessDocument document;
    document.setMarkdown(normalizeMarkdown(markdown), MarkdownImport::features);
    MarkdownImport::replaceImagesWithAltText(document);
    capHeadings(document);
    return withoutBodyFont(document.toHtml());
}
