#pragma once

#include <QString>

#include <vector>

// Where a long Markdown text is cut to be read in pieces. cmark-gfm holds a whole text's nodes and
// delimiters while it reads it: some texts no summary or answer writes (a paragraph of megabytes
// of alternating emphasis markers, a line of thousands of nested list markers) took over 400 MB
// to read at once. Read piece by piece, each piece's reading is made inert and freed of all but
// its blocks before the next is read.
namespace MarkdownPieces {

// Texts up to this many UTF-16 units are read whole. A text of ordinary blocks is cut only
// between blocks that read alike alone, so it reads as it would whole at any length; the bound
// keeps the reading of any one piece under about 60 MB.
constexpr qsizetype kBound = 256 * 1024;

// The positions in `markdown` at which its pieces after the first start, none when it is no
// longer than `bound`. Each piece is at most `bound` long unless it starts with a fenced code
// block or a table (a run of lines holding "|") longer than that, which is not cut. A piece is
// cut, in order of preference:
// - before a line at column 0 that follows a blank line and starts no list item, outside a
//   fenced code block: the blocks on either side read alike alone;
// - before a line outside a fenced code block, not between two lines holding "|" (a table's
//   rows): a paragraph cut so shows a paragraph break there;
// - after a space (and the spaces after it) of one long line;
// - at a grapheme boundary, never inside a surrogate pair.
std::vector<qsizetype> cuts(const QString &markdown, qsizetype bound = kBound);

} // namespace MarkdownPieces
