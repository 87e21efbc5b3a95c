#include "MarkdownDisplay.h"

#include "export/MarkdownText.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Nothing is ever loaded while the text is converted: every resource comes back empty.
class ResourcelessDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// An image becomes its alt text in the format around it (a linked image stays a link), so the
// text that shows it never names a picture to fetch.
void replaceImagesWithAltText(QTextDocument &document)
{
    struct Image
    {
        int position;
        int length;
        QString altText;
        QTextCharFormat format;
    };
    QList<Image> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextCharFormat format = fragment.charFormat();
            for (int property : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName),
                                 int(QTextFormat::ImageAltText), int(QTextFormat::ImageTitle),
                                 int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
                                 int(QTextFormat::ImageQuality)}) {
                format.clearProperty(property);
            }
            images.append({fragment.position(), fragment.length(),
                           fragment.charFormat().stringProperty(QTextFormat::ImageAltText), format});
        }
    }
    QTextCursor cursor(&document);
    for (auto it = images.crbegin(); it != images.crend(); ++it) { // from the end: positions hold
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        cursor.insertText(it->altText, it->format);
    }
}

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
    ResourcelessDocument document;
    document.setMarkdown(normalizeMarkdown(markdown),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                         | QTextDocument::MarkdownNoHTML));
    replaceImagesWithAltText(document);
    capHeadings(document);
    return withoutBodyFont(document.toHtml());
}
