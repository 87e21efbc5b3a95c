#pragma once

#include <QString>

#include <functional>
#include <memory>

struct cmark_node;

// Markdown as the CommonMark reference library (cmark) reads it: the one reading of Markdown that
// every export uses. Summaries, answers and transcripts are outside text (what was said, what an
// imported file held, what the language model wrote), so the tree an export gets is made inert
// first, and each format writes from that tree instead of reading the text again by itself:
// - raw HTML, blocks and inline alike, becomes the text it is (a block keeps its lines);
// - a link whose destination is not a web or mail address becomes its text;
// - an image becomes its text, or an ordinary link to it when it is on the web;
// - nothing written back as it stands holds a "|": GitHub's readers split a table row into cells
//   before they read the spans in it, so a "|" in a code span or a link's destination or title
//   would end the span there and let what follows be read as a link.
// Pure and thread-safe: every call works on its own tree.
namespace MarkdownTree {

struct FreeNode
{
    void operator()(cmark_node *node) const;
};
using Tree = std::unique_ptr<cmark_node, FreeNode>;

// The document that `markdown` is, made inert as above. Line ends may be "\n", "\r\n" or "\r".
Tree parseInert(const QString &markdown);

// The inline content of a one-line heading whose text is `text` (line ends read as spaces), made
// inert: what a reader makes of "# " followed by the text. Never null.
Tree parseInertHeading(const QString &text, int level);

// Lowers the headings of `document` as one, as little as needed, so that none stands above
// `highestLevel` (1 is the highest): their order among each other stays. Level 6 is the lowest.
void keepHeadingsBelow(cmark_node *document, int highestLevel);

// Adjacent lists of one kind become one list: written apart, CommonMark needs an HTML comment
// between them to keep them apart, and they look like one anyway.
void joinAdjacentLists(cmark_node *document);

// The tree written as CommonMark by cmark's own renderer: line ends "\n", no wrapping. A "~~~"
// that starts a line of text is written with its first tilde as a character reference (the
// renderer would write it as a fence): the tree is changed for that, and then serves no other
// writer.
QString toCommonMark(cmark_node *document);

// The node's text (a text, code, code block or HTML node), empty for others.
QString literal(cmark_node *node);

// Calls `visit` for every node of `root` in document order: entering each node, and leaving each
// that holds others. Iterative, so that any depth of nesting is walked.
void walk(cmark_node *root, const std::function<void(cmark_node *node, bool entering)> &visit);

// A numbered list item's number and delimiter, as "3." or "3)"; "" for a bullet item.
QString itemNumber(cmark_node *item);

} // namespace MarkdownTree
