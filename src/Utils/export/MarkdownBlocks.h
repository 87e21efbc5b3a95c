#pragma once

#include <QList>
#include <QString>

// Where a Markdown text has fenced code blocks at the top level (no block quote or list item holds
// them), found by reading its block structure line by line as CommonMark does: block quotes, list
// items, fenced and indented code, paragraphs with their lazy lines and link reference
// definitions, headings and thematic breaks. A viewer shows such a block's lines as written and
// reads every other line for links and markup; a block left open takes whatever follows the text.
//
// HTML blocks are not read: the pass over links escapes every "<" that could start one, and reads
// what it wrote again with this.
namespace MarkdownBlocks {

struct Range
{
    qsizetype begin = 0; // the first character of the opening fence's line
    qsizetype end = 0;   // the end of the closing fence's line (its line end left out), or of the text

    bool operator==(const Range &other) const { return begin == other.begin && end == other.end; }
};

struct TopLevelFences
{
    QList<Range> blocks;
    // The fence ("```", "~~~~", ...) of a block still open at the end of the text; empty when
    // the last block was closed. A line holding it alone closes the block.
    QString openFence;
};

// Line ends are "\n", "\r\n" and "\r". Pure and thread-safe.
TopLevelFences topLevelFences(const QString &markdown);

} // namespace MarkdownBlocks
