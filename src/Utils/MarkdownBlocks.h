#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

// Summaries and answers cut into the blocks a list view shows one delegate each: a long text is
// then laid out a block at a time, as it scrolls into view, and never as one document (Qt lays
// a rich text out again for every block it formats, so one document costs the square of its
// blocks). The Markdown is read once by the exports' inert reading (MarkdownTree: raw HTML is
// text, no image, only web and mail links, "<br>" in a table cell a line break), its web and mail
// addresses linked as the Markdown export links them (an xmpp: address stays text), and each block
// written as the small piece of Qt's HTML subset its delegate shows: every character of the text
// escaped, links with their targets. A table is one block a row; a table's columns are measured
// here, in the font given, so that a view can set them with every word whole or, when the words do
// not fit its width, show each row as "heading: value" lines. Pure and thread-safe.
namespace MarkdownBlocks {

enum class Kind {
    Paragraph, // html: inline rich text
    Heading, // html: inline rich text; level: 3 (for levels 1 and 2) or 4 (deeper)
    Code, // text: the code's lines, plain text
    Rule,
    Row, // a table's row: cells (inline rich text each), lines (the row as "heading: value" lines)
};

struct Block
{
    Kind kind = Kind::Paragraph;
    QString html;
    QString text;
    int level = 0;
    int quoteDepth = 0; // block quotes around the block
    int listDepth = 0; // lists around the block: how far it is indented
    QString marker; // "•", "2." or a task's box before a list item's first block
    // Rows only.
    int table = -1; // index into Text::tables
    int row = 0; // 0 for the header row
    QStringList cells;
    QString lines;

    bool operator==(const Block &other) const;
    bool operator!=(const Block &other) const { return !(*this == other); }
};

// The measures of a table's columns in the font given to split(): each column's widest word (the
// piece between two places where a line may break) and its longest line, in pixels.
struct Table
{
    std::vector<qreal> widest;
    std::vector<qreal> longest;

    bool operator==(const Table &other) const { return widest == other.widest && longest == other.longest; }
};

struct Text
{
    std::vector<Block> blocks;
    std::vector<Table> tables;
};

// The room a column adds to its text in a view: padding on either side.
constexpr qreal kCellPadding = 8;

// Long code blocks are cut into pieces of this many lines.
constexpr int kCodeLines = 40;

// `markdown` as blocks; tables measured in `font` (bold for the header row).
Text split(const QString &markdown, const QFont &font);

// The width of each column's text for a table that has `width` in all, padding included: as wide
// as its longest line where they all fit, else at least its widest word and the rest shared in
// proportion to what each would take more; empty when the widest words do not fit (the view
// shows the rows as lines).
std::vector<qreal> columnWidths(const Table &table, qreal width);

} // namespace MarkdownBlocks
