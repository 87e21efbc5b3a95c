#pragma once

#include <QList>
#include <QTextCharFormat>

class QPaintDevice;
class QTextCursor;
struct cmark_node;

// Writes an inert Markdown tree (MarkdownTree) into a Qt text document, formatted as Qt's own
// Markdown reader formats what it reads: paragraphs with a margin of two thirds of the font's
// size above and below, bullet and numbered lists, block quotes indented 40 pixels a level, code
// in the system's fixed-pitch font, rules, emphasis, and links whose targets are written in the
// form ExportLinks::pdfLinkTarget gives. Headings take the formats the caller gives them. A soft
// line break is a space, as Markdown reads it, and a hard one starts a new block. A table is one
// block a row whose columns stand at tab stops, each cell's text wrapped to its column's width
// and its line breaks ("<br>", U+2028, U+2029) kept, a tab in it a space: the header row bold on grey, every other row shaded, each
// column aligned as the table says. A table too wide for the line with its words whole is set in
// smaller type, or shown as one block a row, each cell a line led by its column's heading
// (TableFit). Row blocks carry kTableRowProperty, so that the header row can be repeated where a
// table goes on to another page. Strikethrough is struck out, and a task item's text starts with
// a ballot box, ticked when done. Nothing is loaded: the tree holds no image.
//
// The writer neither reads nor asks for a layout, so a document built without one (and without a
// page size) is laid out once, when it is finished, whatever the length of its lists and lines.
namespace MarkdownTextDocument {

struct Style
{
    // The character formats of headings, from the highest level the text uses down: a heading n
    // levels below the text's highest takes the (n + 1)th, and the last one when there are fewer.
    // Never empty.
    QList<QTextCharFormat> headings;
    // The width of a line of the page, in the document's pixels. Block quotes and lists nested
    // so deep that their text would keep less than a quarter of it stand at the deepest level
    // that leaves that much: deeper nesting is shown flat instead of being pushed off the page.
    qreal lineWidth = 0;
    // The device the document is laid out for, whose font metrics measure a table's words; null
    // for the screen.
    const QPaintDevice *device = nullptr;
};

// What a block of a table row holds in the block format property kTableRowProperty.
enum class TableRow { Header = 1, Body = 2, RepeatedHeader = 3 };
constexpr int kTableRowProperty = QTextFormat::UserProperty + 0x4D10;

// The first block goes into the block the cursor stands in; the cursor ends in the last one.
void insert(QTextCursor &cursor, cmark_node *document, const Style &style);

} // namespace MarkdownTextDocument
