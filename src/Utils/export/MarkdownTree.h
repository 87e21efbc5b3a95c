#pragma once

#include <QByteArray>
#include <QString>

#include <cmark-gfm.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

// Markdown as GitHub's CommonMark reference library (cmark-gfm) reads it, with its table,
// strikethrough and task-list extensions: the one reading of Markdown that every export uses.
// Summaries, answers and transcripts are outside text (what was said, what an imported file held,
// what the language model wrote), so the tree an export gets is made inert first, and each format
// writes from that tree instead of reading the text again by itself:
// - raw HTML, blocks and inline alike, becomes the text it is (a block keeps its lines), but for
//   "<br>" in a table cell (also "<br/>" or "<br />", any case), which language models write to
//   break a line there: it stays, as exactly "<br>", the cell's line break (isCellLineBreak);
// - a link whose destination is not a web or mail address becomes its text;
// - an image becomes its text, or an ordinary link to it when it is on the web;
// - nothing written back as it stands holds a "|": GitHub's readers split a table row into cells
//   before they read the spans in it, so a "|" in a code span or a link's destination or title
//   would end the span there and let what follows be read as a link. Nor does a code span hold
//   the line and paragraph separators U+2028 and U+2029, where JavaScript's readers end a line:
//   it is cut there as at a "|", the separator text between the pieces.
// - nesting deeper than 32 block quotes and lists, or 64 inline spans, is shown at the deepest
//   level kept;
// - a heading is one line: its line ends, and the line and paragraph separators U+2028 and U+2029
//   at which JavaScript's readers end a line, are spaces;
// - a code block keeps its info string only when that is a language's name, and one of nothing
//   goes;
// Table cells hold inline content, made inert like any other. A cell's line breaks that start it
// or follow one another stay (empty lines of the cell), those that end it go.
// Pure and thread-safe: every call works on its own tree.
namespace MarkdownTree {

struct FreeNode
{
    void operator()(cmark_node *node) const;
};
using Tree = std::unique_ptr<cmark_node, FreeNode>;

enum class Dialect {
    CommonMark, // no extension
    Export, // tables, strikethrough and task lists: how the exports read Markdown
    GitHub, // the same and autolinks (www., web and mail addresses in text): how GitHub shows a file
};

// Memory for readings that are read, walked and freed while it stands, on the thread that made
// it. A large document reads as millions of small nodes, each allocated alone from a heap that
// the readings before it left fragmented; here they are cut from large blocks, freed all at once.
// Use::Pieces is the memory of the pieces of one text that a writer reads, edits and writes a
// piece at a time (readInertPieces): the thread's one such memory while it stands, apart from
// its reading memory (whose readings come and go while the pieces are edited), so that what is
// allocated for a piece's nodes at any time is cut from the pieces' blocks. A tree of it goes
// with it rather than node by node (a Tree lets go of it without a walk), and every node put in
// one is made by newNode().
class ReadingMemory
{
public:
    enum class Use { Readings, Pieces };

    explicit ReadingMemory(Use use = Use::Readings);
    ~ReadingMemory();
    ReadingMemory(const ReadingMemory &) = delete;
    ReadingMemory &operator=(const ReadingMemory &) = delete;

    cmark_mem *mem();

    // Once every reading allocated here is freed or dropped: its blocks are handed out again to
    // the next, which finds their pages in memory rather than asking the system for new ones.
    void reuse();

    // Lets go of `reading`, read in this memory, without freeing it node by node (a walk of every
    // node of a large reading, which frees nothing the blocks do not): its nodes go with the
    // blocks, and its buffers too large for them with this memory's next reuse() or with it.
    void drop(Tree reading);

    // The bytes of the blocks it has taken from the heap.
    std::size_t blockBytes() const;

private:
    friend struct ReadingMemoryAccess;
    void *allocate(std::size_t size);
    bool holds(const void *data) const; // cut from one of the blocks

    ReadingMemory *&m_current; // the thread's memory of this use
    std::vector<char *> m_blocks;
    std::unordered_set<void *> m_large; // allocations too large for a block, not yet freed
    std::size_t m_block = 0; // the block cut from, in m_blocks
    char *m_free = nullptr; // in that block
    std::size_t m_left = 0;
    ReadingMemory *m_before; // the thread's memory of this use before this one
};

// A new node of `type`, holding `literal` when that is not empty, that can go into the tree
// that `like` is in: cmark-gfm puts no node in a tree of another memory, so a node for a tree
// read into the pieces' memory (ReadingMemory::Use::Pieces) is made there. `like` null: a node
// for a tree of the heap. Never null.
cmark_node *newNode(cmark_node_type type, cmark_node *like, const QString &literal = QString());

// `utf8` as cmark-gfm reads it in `dialect`, as it stands (not made inert); with
// `sourcePositions`, each block knows the lines it was read from. Never null. With `memory`, the
// reading is allocated there, and must be freed before it.
Tree read(const QByteArray &utf8, Dialect dialect, bool sourcePositions = false, ReadingMemory *memory = nullptr);

// The document that `markdown` is, made inert as above. Line ends may be "\n", "\r\n" or "\r".
Tree parseInert(const QString &markdown);

// The same document handed to `visit` a piece at a time, in order: the blocks of each piece that
// a long text is read in (MarkdownPieces) in a document of their own, made inert, the rest of the
// piece's reading freed. parseInert() joins them; a writer that needs no more than a piece at
// once holds no more. `visit` returns false to read no further. With `memory` (of
// ReadingMemory::Use::Pieces), the pieces are read there and go with it.
void readInertPieces(const QString &markdown, const std::function<bool(Tree piece)> &visit,
                     ReadingMemory *memory = nullptr);

// The inline content of a one-line heading whose text is `text` (line ends read as spaces), made
// inert: what a reader makes of "# " followed by the text. Never null.
Tree parseInertHeading(const QString &text, int level);

// `url` as a link of an inert tree leads to it: percent-encoded where a reader could take it for
// more than the link; empty when it is no web or mail target (ExportLinks::isLinkTarget) or a
// "mailto:" link to no e-mail address. Every link a tree keeps goes through here.
QString writableDestination(const QString &url);

// The same of a destination in UTF-8, in UTF-8: `url` itself (its data shared, not copied) where
// it is written as it stands. Most are ASCII that needs no encoding, told apart on their bytes
// without a conversion.
QByteArray writableDestination(const QByteArray &url);

// Lowers the headings of `document` as one, as little as needed, so that none stands above
// `highestLevel` (1 is the highest): their order among each other stays. Level 6 is the lowest.
void keepHeadingsBelow(cmark_node *document, int highestLevel);

// The level of the highest heading of `document` (the smallest number), 0 when it holds none.
int highestHeadingLevel(cmark_node *document);

// Lowers every heading of `document` by `levels`, none below level 6.
void lowerHeadings(cmark_node *document, int levels);

// Every soft line break of `document` becomes a hard one: a summary or an answer from the language
// model often ends a line with a single line break where it means a new line, which Markdown
// reads as a space. (A heading's line breaks are spaces already.)
void makeLineBreaksHard(cmark_node *document);

// Adjacent lists of one kind become one list: written apart, CommonMark needs an HTML comment
// between them to keep them apart, and they look like one anyway.
void joinAdjacentLists(cmark_node *document);

// The headings, lists and soft line breaks of a document, each in document order, found in one
// walk: a writer that lowers headings, joins lists and makes line breaks hard hands them to the
// overloads below rather than have each walk the whole tree. makeLineBreaksHard() frees the soft
// breaks, joinAdjacentLists() the lists it joins into others: those found are then no more.
struct Reworkable
{
    std::vector<cmark_node *> headings;
    std::vector<cmark_node *> lists;
    std::vector<cmark_node *> softBreaks;
};
Reworkable reworkableOf(cmark_node *document);
int highestHeadingLevel(const std::vector<cmark_node *> &headings);
void lowerHeadings(const std::vector<cmark_node *> &headings, int levels);
void makeLineBreaksHard(const std::vector<cmark_node *> &softBreaks);
void joinAdjacentLists(const std::vector<cmark_node *> &lists);

// The same for the lists that follow `list` among its siblings: those of its kind join it.
void joinFollowingLists(cmark_node *list);

// How the text of a tree is escaped when it is written.
enum class Escapes {
    // As the renderer escapes it where every reader knows its backslash escape, and by
    // character references where a reader may not, or may take the text for markup whatever its
    // quirks: "<", ">", "|", "\", "`", "~", U+2028, U+2029, the first "/" of "//" and a "=" that
    // starts a line as references, a "&" that would start a reference as "&amp;" (any other as it
    // stands), and the "." of "www." escaped (no reader links an address of the text; the
    // Markdown export makes them links of the tree, MarkdownAddressLinks).
    Needed,
    // The same, and every other ASCII punctuation character escaped (by a reference where a
    // reader may not know its backslash escape).
    AllPunctuation,
};

// The tree written as CommonMark by cmark-gfm's own renderer (tables as pipe tables, task items
// with their box, strikethrough between "~~", every "~" of text escaped): line ends "\n", no
// wrapping. No "<" stands in it outside code but a table cell's line break, written as "<br>":
// no HTML comment between lists, no autolink, references for the text's "<" and ">". A numbered
// list's task items are written as ordinary items whose text starts with the box (the renderer
// would write them as bullets), and a code span in a link whose code holds a backtick as its text
// (a link some readers would not read): the tree is changed for that, and is otherwise as it was.
// How a link of one text of the characters that make an address and no title is written: at once,
// as the renderer would write it, or by cmark-gfm's renderer node by node. The bytes are the same;
// the renderer's own writing is what tests compare the other with.
enum class Links { Own, Renderer };

QString toCommonMark(cmark_node *document, Escapes escapes = Escapes::Needed, Links links = Links::Own);

// `text` on one line: line ends and the line and paragraph separators U+2028 and U+2029 (where
// JavaScript's readers end a line) become spaces. What a heading's text is.
QString oneLine(const QString &text);

// `text` shown as it is, as a document: its lines as the lines of paragraphs, each apart from the
// next by a hard break, blank lines between paragraphs, white space at either end of each line
// dropped. Written with Escapes::AllPunctuation, no reader makes markup of it (but for e-mail,
// web and xmpp addresses, which GitHub's reading links). A text long enough to be read in pieces
// (MarkdownPieces) starts a new paragraph at each cut.
Tree plainText(const QString &text);

// `text` as a document of one code block, its lines as they are.
Tree codeBlock(const QString &text);

// Whether `node` is a line break of a table cell in an inert tree: its "<br>", kept as the HTML
// node it was read as, since cmark-gfm lets no line-break node stand in a table cell.
bool isCellLineBreak(cmark_node *node);

// The node's text (a text, code, code block or HTML node), empty for others.
QString literal(cmark_node *node);

// Calls `visit` for every node of `root` in document order: entering each node, and leaving each
// that holds others. Iterative, so that any depth of nesting is walked.
void walk(cmark_node *root, const std::function<void(cmark_node *node, bool entering)> &visit);

// The number and delimiter of the item at `index` (0 for the first) of a numbered list, as "3."
// or "3)"; "" for a bullet list. Writers count the items along their walk.
QString itemNumber(cmark_node *list, int index);

// The line a block read with its source positions ends on (its last leaf's, for a block that
// holds blocks); 0 for a block made after the reading (it has no source).
int lastLine(cmark_node *block);

// Whether a node is a block (tables, rows and cells included) or an inline.
bool isBlock(cmark_node *node);
bool isInline(cmark_node *node);

// The nodes the GitHub extensions add. Their type numbers are handed out when the library
// registers its extensions, so they are no constants a switch can name: writers ask here.
enum class Extension {
    None,
    Table, // holds rows; the first is the header row
    TableRow, // holds cells, one for each column
    TableCell, // holds inlines
    Strikethrough, // holds inlines
};
Extension extensionOf(cmark_node *node);

bool isHeaderRow(cmark_node *row);

enum class Alignment { None, Left, Center, Right };
// The alignment of each column of a table, in order.
std::vector<Alignment> columnAlignments(cmark_node *table);

enum class Task { None, Open, Done };
// Whether a list item is a task, and whether it is done.
Task taskOf(cmark_node *item);

} // namespace MarkdownTree
