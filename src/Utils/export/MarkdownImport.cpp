/*
 * Refuses resources to a text document and turns its images into plain text in two passes, first
 * recording each image fragment, then editing through one cursor.
 */
#include "MarkdownImport.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

namespace MarkdownImport {

QVariant ResourcelessDocument::loadResource(int, const QUrl &)
{
    // The base class is not called: its version can read local files.
    return QVariant();
}

void replaceImagesWithAltText(QTextDocument &document)
{
    struct Image
    {
        int position;
        int length;
        QString altText;
        QTextCharFormat format;
    };
    // Gathered before any edit, since inserting text changes the blocks and fragments being
    // iterated.
    QList<Image> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextCharFormat format = fragment.charFormat();
            // Without ObjectType the format no longer counts as an image; properties not listed,
            // such as a link's address, stay.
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
        // Replaces the selection; an empty alt text just removes the image.
        cursor.insertText(it->altText, it->format);
    }
}

} // namespace MarkdownImport
