#include "MarkdownTree.h"

#include "ExportDocument.h"
#include "ExportLinks.h"
#include "MarkdownPieces.h"
#include "platform/SystemMemory.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

// The extensions' node types: exported by the extensions library, which numbers them when it
// registers its extensions; the headers that declare them are not installed.
extern "C" {
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE_ROW;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE_CELL;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_STRIKETHROUGH;
}

namespace {

using MarkdownTree::Tree;
using MarkdownTree::writableDestination;

struct FreeIterator
{
    void operator()(cmark_iter *iter) const { cmark_iter_free(iter); }
};
using Iterator = std::unique_ptr<cmark_iter, FreeIterator>;

// Every node of `root` in document order (a node before its children).
std::vector<cmark_node *> nodesOf(cmark_node *root)
{
    std::vector<cmark_node *> nodes;
    const Iterator iter(cmark_iter_new(root));
    for (cmark_event_type event; (event = cmark_iter_next(iter.get())) != CMARK_EVENT_DONE;) {
        if (event == CMARK_EVENT_ENTER)
            nodes.push_back(cmark_iter_get_node(iter.get()));
    }
    return nodes;
}

using MarkdownTree::newNode;

// Puts `node`'s children in its place, in order, and frees it.
void unwrap(cmark_node *node)
{
    while (cmark_node *child = cmark_node_first_child(node))
        cmark_node_insert_before(node, child);
    cmark_node_free(node);
}

// Puts `replacements` in `node`'s place, in order, and frees it (a leaf: it has no children).
void replaceLeaf(cmark_node *node, const std::vector<cmark_node *> &replacements)
{
    for (cmark_node *replacement : replacements)
        cmark_node_insert_before(node, replacement);
    cmark_node_free(node);
}

// The text of `literal` as inline nodes: its lines as text nodes with `lineBreak` nodes between
// them. White space at either end of each line is dropped (a line of a paragraph loses it when
// read), blank lines may go with it, and so does the line end that ends the text.
// `like`: a node of the tree they go into.
std::vector<cmark_node *> textLines(cmark_node *like, const QString &literal, cmark_node_type lineBreak, bool skipBlankLines)
{
    QString text = literal;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    while (text.endsWith(u'\n'))
        text.chop(1);
    std::vector<cmark_node *> nodes;
    for (const QString &rawLine : text.split(u'\n')) {
        const auto isSpace = [](QChar c) { return c == u' ' || c == u'\t'; };
        qsizetype start = 0;
        qsizetype end = rawLine.size();
        while (start < end && isSpace(rawLine.at(start)))
            ++start;
        while (end > start && isSpace(rawLine.at(end - 1)))
            --end;
        const QString line = rawLine.mid(start, end - start);
        if (line.isEmpty() && skipBlankLines)
            continue;
        if (!nodes.empty())
            nodes.push_back(newNode(lineBreak, like));
        if (!line.isEmpty())
            nodes.push_back(newNode(CMARK_NODE_TEXT, like, line));
    }
    return nodes;
}

// A block of raw HTML becomes a paragraph showing its lines as typed.
void htmlBlockToText(cmark_node *block)
{
    const QString literal = MarkdownTree::literal(block);
    const std::vector<cmark_node *> lines = textLines(block, literal, CMARK_NODE_LINEBREAK, true);
    if (lines.empty()) {
        cmark_node_free(block);
        return;
    }
    cmark_node *paragraph = newNode(CMARK_NODE_PARAGRAPH, block);
    for (cmark_node *line : lines)
        cmark_node_append_child(paragraph, line);
    cmark_node_insert_before(block, paragraph);
    cmark_node_free(block);
}

// Code spans no reader shows as the window does, kept as their text: one of spaces alone, which
// cmark writes with a space of its own on either side that a reader keeps (spaces alone are never
// trimmed), and one holding "<!", at which Python-Markdown looks for a comment across the whole
// file: it lost the code span and showed the tags after it as HTML.
bool codeShowsAsText(const QString &code)
{
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c == u' '; }) || code.contains(QLatin1String("<!"));
}

// Where a code span is cut in two: at "|", and at the line and paragraph separators U+2028 and
// U+2029, where JavaScript's readers end a line. Written in code, showdown read the line after one
// as a new line of the file: a table's row was cut there, and a link's destination left as text
// was linked on into the next link's tag; a "[...]:" after it was a link definition, which took
// the code span's closing backtick with it.
bool splitsCode(QChar c)
{
    return c == u'|' || c == QChar(0x2028) || c == QChar(0x2029);
}

// A code span holding a character of splitsCode() becomes the spans between them, each such
// character text between them (written as a reference, see writtenAs()). Returns whether it did.
bool splitCode(cmark_node *code)
{
    const QString literal = MarkdownTree::literal(code);
    std::vector<cmark_node *> pieces;
    QStringList parts;
    QString separators;
    qsizetype from = 0;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (splitsCode(literal.at(i))) {
            parts << literal.mid(from, i - from);
            separators += literal.at(i);
            from = i + 1;
        }
    }
    if (separators.isEmpty())
        return false;
    parts << literal.mid(from);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pieces.push_back(newNode(CMARK_NODE_TEXT, code, QString(separators.at(i - 1))));
        if (!parts.at(i).trimmed().isEmpty())
            pieces.push_back(newNode(CMARK_NODE_CODE, code, parts.at(i)));
        else if (!parts.at(i).isEmpty())
            pieces.push_back(newNode(CMARK_NODE_TEXT, code, parts.at(i)));
    }
    replaceLeaf(code, pieces);
    return true;
}

constexpr bool isAsciiLetterOrDigit(std::uint32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What follows "mailto:" in a link that stays one: an e-mail address as CommonMark's grammar for
// an e-mail autolink has it. cmark's renderer writes a link whose text is its address as an
// autolink, the address between "<" and ">" as it stands, so anything else written that way is
// read as something else: "javascript:alert(1)" as a link to it, "script" as an HTML block that
// swallows the rest of the file. The grammar, /[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9]
// (?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?(?:\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*/ whole,
// leaves no choice: the local part runs to the first "@" (it holds none), and the domain is labels
// between dots (they hold none) of 1 to 63 letters, digits and hyphens, neither first nor last a
// hyphen. So it is checked a character at a time; nothing beyond ASCII belongs to it.
template<typename Char>
bool isMailAddress(const Char *address, qsizetype size)
{
    const auto at = [address](qsizetype i) { return static_cast<std::uint32_t>(address[i]); };
    static constexpr std::string_view kLocalPunctuation = ".!#$%&'*+/=?^_`{|}~-";
    qsizetype i = 0;
    for (; i < size && at(i) != '@'; ++i) {
        if (!isAsciiLetterOrDigit(at(i)) && (at(i) >= 0x80 || kLocalPunctuation.find(char(at(i))) == std::string_view::npos))
            return false;
    }
    if (i == 0 || i == size)
        return false;
    for (qsizetype label = i + 1;; label = i + 1) {
        for (i = label; i < size && at(i) != '.'; ++i) {
            if (!isAsciiLetterOrDigit(at(i)) && at(i) != '-')
                return false;
        }
        if (i == label || i - label > 63 || !isAsciiLetterOrDigit(at(label)) || !isAsciiLetterOrDigit(at(i - 1)))
            return false;
        if (i == size)
            return true;
    }
}

// The characters a destination holds percent-encoded wherever they stand, but for spaces beyond
// ASCII (see writableDestination): quotes, the backtick, "\", "<", ">", "|", braces, "^" and
// parentheses.
constexpr bool isQuoteOrBracket(char16_t u)
{
    switch (u) {
    case u'"': case u'\'': case u'`': case u'\\': case u'<': case u'>': case u'|':
    case u'{': case u'}': case u'^': case u'(': case u')':
        return true;
    default:
        return false;
    }
}

// The same of ASCII, with its spaces and controls.
constexpr std::array<bool, 0x80> kAsciiEncoded = [] {
    std::array<bool, 0x80> encoded{};
    for (char16_t u = 0; u < 0x80; ++u)
        encoded[u] = u <= 0x20 || u == 0x7F || isQuoteOrBracket(u);
    return encoded;
}();

void appendPercentEncoded(QString &out, QStringView character)
{
    for (const char byte : character.toUtf8())
        out += QStringLiteral("%%1").arg(int(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0')).toUpper();
}

// Writes `link`'s destination as `writable` (see above); a title holding "|" is dropped.
void keepLink(cmark_node *link, const QString &writable)
{
    if (writable != QString::fromUtf8(cmark_node_get_url(link)))
        cmark_node_set_url(link, writable.toUtf8().constData());
    if (QString::fromUtf8(cmark_node_get_title(link)).contains(u'|'))
        cmark_node_set_title(link, "");
}

// An image that stays: a link to it, showing its description.
void imageToLink(cmark_node *image, const QString &writable)
{
    cmark_node *link = newNode(CMARK_NODE_LINK, image);
    cmark_node_set_title(link, cmark_node_get_title(image));
    while (cmark_node *child = cmark_node_first_child(image))
        cmark_node_append_child(link, child);
    keepLink(link, writable);
    cmark_node_insert_before(image, link);
    cmark_node_free(image);
}

// Puts `node`'s children in its place, in order, and frees it; returns the first of them (null
// when it had none).
cmark_node *unwrapReturningFirst(cmark_node *node)
{
    cmark_node *first = cmark_node_first_child(node);
    unwrap(node);
    return first;
}

// A list too deep to keep: the blocks of its items in its place, in order; returns the first of
// them (null when there were none).
cmark_node *flattenList(cmark_node *list)
{
    cmark_node *first = nullptr;
    for (cmark_node *item = cmark_node_first_child(list); item; item = cmark_node_next(item)) {
        while (cmark_node *block = cmark_node_first_child(item)) {
            cmark_node_insert_before(list, block);
            first = first ? first : block;
        }
    }
    cmark_node_free(list);
    return first;
}

bool isLineBreak(cmark_node *node)
{
    const cmark_node_type type = cmark_node_get_type(node);
    return type == CMARK_NODE_LINEBREAK || type == CMARK_NODE_SOFTBREAK;
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A table cell's line break as the inert tree holds it (see MarkdownTree::isCellLineBreak).
constexpr const char *kCellLineBreak = "<br>";

// "<br>", "<br/>" or "<br />" in any case: how language models break a line inside a table cell,
// where Markdown has no line break of its own.
bool isLineBreakTag(const QString &html)
{
    static const QRegularExpression tag =
        ExportDocument::compiledPattern(QRegularExpression::anchoredPattern(QStringLiteral("(?i)<br[ \\t]*/?>")));
    return tag.match(html).hasMatch();
}

// A code block's info string is kept only when it is a language's name, a word of ASCII letters
// and digits with "+", "#", ".", "_" or "-" after its first letter: written back, cmark leaves the
// info as it stands (a backslash in it is read again as an escape), and readers differ on what
// else it may be (markdown-it read a fence opened as "~~~ |" followed by "|---|" as a table).
void keepLanguageOnly(cmark_node *codeBlock)
{
    const QString info = QString::fromUtf8(cmark_node_get_fence_info(codeBlock));
    const QString language = info.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const bool plain = !language.isEmpty() && isAsciiLetter(language.front())
                       && std::all_of(language.cbegin(), language.cend(), [&isAsciiLetter](QChar c) {
                              return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'+'
                                     || c == u'.' || c == u'#';
                          });
    const QString kept = plain ? language : QString();
    if (kept != info)
        cmark_node_set_fence_info(codeBlock, kept.toUtf8().constData());
}

// Whether a heading's literal holds a line or paragraph separator (U+2028, U+2029), at which
// JavaScript's readers end a line (marked read a title holding U+2028 as no heading, and ran it
// into the date below): it becomes a space, as a line end does.
bool holdsLineSeparator(const QString &text)
{
    return text.contains(QChar(u'\u2028')) || text.contains(QChar(u'\u2029'));
}

// Walks the nodes under `root` in document order, and lets the walk change them as it goes.
// `enter` sees each node before its children and returns what to walk next: the node itself to
// walk into it; null when it put other nodes in the place of a leaf, which are not walked; or,
// when it put other nodes in the node's place that are to be walked (its children, for one it
// took away), the first of them. `leave` sees each node that `enter` kept, after its children,
// and may put them in the node's place. Iterative, so that any depth is walked.
template <typename Enter, typename Leave>
void walkChanging(cmark_node *root, Enter &&enter, Leave &&leave)
{
    cmark_node *node = cmark_node_first_child(root);
    while (node) {
        cmark_node *next = cmark_node_next(node);
        cmark_node *parent = cmark_node_parent(node);
        cmark_node *walked = enter(node);
        if (walked && walked != node) {
            node = walked; // the nodes put in its place end where it ended
            continue;
        }
        if (walked) {
            if (cmark_node *child = cmark_node_first_child(node)) {
                node = child;
                continue;
            }
            leave(node);
        }
        while (!next && parent != root) {
            cmark_node *done = parent;
            next = cmark_node_next(done);
            parent = cmark_node_parent(done);
            leave(done);
        }
        node = next;
    }
}

// Nesting kept in the tree: what is deeper is shown at the deepest level kept. Readers and
// writers walk a tree of any depth, but what text ever needs more shows nothing more, and cmark's
// renderer takes time that grows with the square of the depth (100,000 nested emphasis markers
// took over four minutes).
constexpr int kBlockNesting = 32; // block quotes and lists
constexpr int kInlineNesting = 64; // emphasis, strong emphasis, strikethrough, links and images

// Makes a tree inert (see the header) in one walk, carrying what encloses each node along.
class InertWalk
{
public:
    void run(cmark_node *root)
    {
        walkChanging(root, [this](cmark_node *node) { return enter(node); }, [this](cmark_node *node) { leave(node); });
    }

private:
    enum class Action { Keep, Unwrap, ImageToLink };
    struct Open
    {
        Action action = Action::Keep;
        int blocks = 0; // what the node adds to the nesting counts below
        int inlines = 0;
        int links = 0;
        int keptImages = 0;
        int headings = 0;
        int cells = 0;
        QString destination; // of an image that becomes a link
    };

    // What is too deep goes as the walk reaches it, its children taking its place and walked in
    // turn: from the top down, each node moves only its own children.
    cmark_node *enter(cmark_node *node)
    {
        Open open;
        const bool tooDeep = MarkdownTree::isBlock(node) ? m_blocks >= kBlockNesting : m_inlines >= kInlineNesting;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_HTML_BLOCK:
            htmlBlockToText(node);
            return nullptr;
        case CMARK_NODE_HTML_INLINE: {
            QString literal = MarkdownTree::literal(node);
            if (m_cells > 0 && isLineBreakTag(literal)) {
                cmark_node_set_literal(node, kCellLineBreak);
                return nullptr;
            }
            if (m_headings > 0) // a heading is one line
                literal = MarkdownTree::oneLine(literal);
            replaceLeaf(node, textLines(node, literal, CMARK_NODE_SOFTBREAK, false));
            return nullptr;
        }
        case CMARK_NODE_TEXT:
            if (m_headings > 0 && holdsLineSeparator(MarkdownTree::literal(node)))
                cmark_node_set_literal(node, MarkdownTree::oneLine(MarkdownTree::literal(node)).toUtf8().constData());
            break;
        case CMARK_NODE_CODE:
            if (m_headings > 0 && holdsLineSeparator(MarkdownTree::literal(node)))
                cmark_node_set_literal(node, MarkdownTree::oneLine(MarkdownTree::literal(node)).toUtf8().constData());
            if (codeShowsAsText(MarkdownTree::literal(node))) {
                replaceLeaf(node, {newNode(CMARK_NODE_TEXT, node, MarkdownTree::literal(node))});
                return nullptr;
            }
            if (splitCode(node))
                return nullptr;
            break;
        case CMARK_NODE_CODE_BLOCK:
            // A code block of nothing shows nothing, and showdown reads no fence closed on the
            // line after it: it paired it with the next fence and showed that code as HTML.
            if (MarkdownTree::literal(node).isEmpty()) {
                cmark_node_free(node);
                return nullptr;
            }
            keepLanguageOnly(node);
            break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
            if (m_headings > 0) { // a heading is one line (a setext heading may be written on several)
                replaceLeaf(node, {newNode(CMARK_NODE_TEXT, node, QStringLiteral(" "))});
                return nullptr;
            }
            break;
        case CMARK_NODE_HEADING:
            open.headings = 1;
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            if (tooDeep)
                return unwrapReturningFirst(node);
            open.blocks = 1;
            break;
        case CMARK_NODE_LIST:
            if (tooDeep)
                return flattenList(node);
            open.blocks = 1;
            break;
        case CMARK_NODE_LINK: {
            if (tooDeep)
                return unwrapReturningFirst(node);
            // Inside an image that stays a link it goes: a link holds none.
            const QString writable = writableDestination(QString::fromUtf8(cmark_node_get_url(node)));
            open.links = 1;
            if (m_keptImages > 0 || writable.isEmpty()) {
                open.action = Action::Unwrap;
            } else {
                keepLink(node, writable);
                open.inlines = 1;
            }
            break;
        }
        case CMARK_NODE_IMAGE:
            // An image loads nothing in an export: on the web it becomes a link to it, showing
            // its description, else just its description, as it does inside a link.
            if (tooDeep)
                return unwrapReturningFirst(node);
            open.destination = writableDestination(QString::fromUtf8(cmark_node_get_url(node)));
            if (m_links > 0 || m_keptImages > 0 || open.destination.isEmpty()) {
                open.action = Action::Unwrap;
            } else {
                open.action = Action::ImageToLink;
                open.keptImages = 1;
                open.inlines = 1;
            }
            break;
        case CMARK_NODE_EMPH:
        case CMARK_NODE_STRONG:
            if (tooDeep)
                return unwrapReturningFirst(node);
            open.inlines = 1;
            break;
        default:
            if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::TableCell)
                open.cells = 1;
            if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::Strikethrough) {
                if (tooDeep)
                    return unwrapReturningFirst(node);
                open.inlines = 1;
            }
            break;
        }
        count(open, 1);
        m_open.push_back(std::move(open));
        return node;
    }

    void leave(cmark_node *node)
    {
        const Open open = std::move(m_open.back());
        m_open.pop_back();
        count(open, -1);
        switch (open.action) {
        case Action::Keep: break;
        case Action::Unwrap: unwrap(node); break;
        case Action::ImageToLink: imageToLink(node, open.destination); break;
        }
    }

    void count(const Open &open, int sign)
    {
        m_blocks += sign * open.blocks;
        m_inlines += sign * open.inlines;
        m_links += sign * open.links;
        m_keptImages += sign * open.keptImages;
        m_headings += sign * open.headings;
        m_cells += sign * open.cells;
    }

    std::vector<Open> m_open; // the nodes entered and not yet left
    int m_blocks = 0;
    int m_inlines = 0;
    int m_links = 0; // kept or not
    int m_keptImages = 0;
    int m_headings = 0;
    int m_cells = 0;
};

// Lines as cmark's renderer can write them back. White space at either end of a line shows
// nothing, and written back a reader takes it for something else: before a break, for part of
// the break; at a line's start, four spaces for code. A break that starts a paragraph, or follows
// another, would be written as a line of spaces alone, which ends the paragraph. All of it goes.
// Whether a node starts a line (of its paragraph, heading or cell, however deep in emphasis or a
// link) is carried along the walk. A table cell's line breaks (its "<br>"s) are written back as
// "<br>" and keep their lines, empty ones too, as a web page shows them; those that end the
// cell show nothing there and go.
void tidyLines(cmark_node *root)
{
    bool lineStart = true;
    int cells = 0;
    const auto enter = [&lineStart, &cells](cmark_node *node) -> cmark_node * {
        if (MarkdownTree::isBlock(node)) {
            lineStart = true;
            cells += MarkdownTree::extensionOf(node) == MarkdownTree::Extension::TableCell;
            return node;
        }
        if (isLineBreak(node) || MarkdownTree::isCellLineBreak(node)) {
            if (lineStart && cells == 0) {
                cmark_node_free(node);
                return nullptr;
            }
            lineStart = true;
            cmark_node *before = cmark_node_previous(node);
            if (!before || cmark_node_get_type(before) != CMARK_NODE_TEXT)
                return node;
            QString text = MarkdownTree::literal(before);
            while (!text.isEmpty() && isSpaceOrTab(text.back()))
                text.chop(1);
            if (text.isEmpty())
                cmark_node_free(before);
            else
                cmark_node_set_literal(before, text.toUtf8().constData());
            return node;
        }
        const cmark_node_type type = cmark_node_get_type(node);
        if (type == CMARK_NODE_TEXT && lineStart) {
            const QString text = MarkdownTree::literal(node);
            qsizetype start = 0;
            while (start < text.size() && isSpaceOrTab(text.at(start)))
                ++start;
            if (start == text.size()) {
                cmark_node_free(node);
                return nullptr;
            }
            if (start > 0)
                cmark_node_set_literal(node, text.mid(start).toUtf8().constData());
        }
        if (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE || type == CMARK_NODE_HTML_INLINE)
            lineStart = false;
        return node;
    };
    const auto leave = [&cells](cmark_node *node) {
        if (MarkdownTree::extensionOf(node) != MarkdownTree::Extension::TableCell)
            return;
        --cells;
        cmark_node *last = cmark_node_last_child(node);
        while (last && cmark_node_first_child(last))
            last = cmark_node_last_child(last);
        while (last && MarkdownTree::isCellLineBreak(last)) {
            cmark_node *before = cmark_node_previous(last);
            cmark_node_free(last);
            last = before;
        }
    };
    walkChanging(root, enter, leave);
}

// Two emphases of one kind side by side become one. cmark's renderer writes both with the same
// markers, which then touch ("*a**b*", "**a****b**") and read back as text, while one emphasis
// of both shows the same.
void joinAdjacentEmphasis(cmark_node *root)
{
    std::vector<cmark_node *> parents{root};
    while (!parents.empty()) {
        cmark_node *parent = parents.back();
        parents.pop_back();
        for (cmark_node *child = cmark_node_first_child(parent); child; child = cmark_node_next(child)) {
            const cmark_node_type type = cmark_node_get_type(child);
            if (type == CMARK_NODE_EMPH || type == CMARK_NODE_STRONG) {
                while (cmark_node *next = cmark_node_next(child)) {
                    if (cmark_node_get_type(next) != type)
                        break;
                    while (cmark_node *moved = cmark_node_first_child(next))
                        cmark_node_append_child(child, moved);
                    cmark_node_free(next);
                }
            }
            if (cmark_node_first_child(child))
                parents.push_back(child);
        }
    }
}

void makeInert(cmark_node *root)
{
    InertWalk().run(root);
    joinAdjacentEmphasis(root);
    cmark_consolidate_text_nodes(root);
    tidyLines(root);
}

bool sameKindOfList(cmark_node *a, cmark_node *b)
{
    return cmark_node_get_type(b) == CMARK_NODE_LIST && cmark_node_get_list_type(a) == cmark_node_get_list_type(b)
           && cmark_node_get_list_delim(a) == cmark_node_get_list_delim(b);
}

// The items of `next` go on in `list`, which is tight only when both were; `next` is freed.
void joinLists(cmark_node *list, cmark_node *next)
{
    while (cmark_node *item = cmark_node_first_child(next))
        cmark_node_append_child(list, item);
    cmark_node_set_list_tight(list, cmark_node_get_list_tight(list) && cmark_node_get_list_tight(next));
    cmark_node_free(next);
}

// A character of `text` as a UTF-16 code unit, or a byte of UTF-8 text as one: a byte beyond ASCII
// is no ASCII character either, which is all the checks below ask of it.
char16_t unitAt(const QString &text, qsizetype at)
{
    return text.at(at).unicode();
}

char16_t unitAt(QByteArrayView utf8, qsizetype at)
{
    return static_cast<unsigned char>(utf8.at(at));
}

// Whether the "&" at `at` in `text` (a QString, or UTF-8 as a QByteArrayView) would start a
// character reference ("&name;", "&#9;", "&#x9;") as a reader reads it.
template <typename Text>
bool startsReference(const Text &text, qsizetype at)
{
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const auto isHex = [&isDigit](char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); };
    const auto isAlnum = [&isDigit](char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    qsizetype i = at + 1;
    const auto run = [&](auto &&accepts) {
        const qsizetype start = i;
        while (i < text.size() && accepts(unitAt(text, i)))
            ++i;
        return i - start;
    };
    if (i < text.size() && unitAt(text, i) == u'#') {
        ++i;
        const bool hex = i < text.size() && (unitAt(text, i) == u'x' || unitAt(text, i) == u'X');
        if (hex)
            ++i;
        const qsizetype digits = hex ? run(isHex) : run(isDigit);
        return digits > 0 && i < text.size() && unitAt(text, i) == u';';
    }
    return run(isAlnum) > 0 && i < text.size() && unitAt(text, i) == u';';
}

// `text` with "<", ">" and '"' as the references "&lt;", "&gt;" and "&quot;", and each "&" that
// would start a reference as "&amp;" (a link's title is read with references decoded). showdown
// reads no link whose title holds a '"', even escaped, and then read a link written in the title
// as one.
QString withReferences(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'"')
            out += QLatin1String("&quot;");
        else if (c == u'&' && startsReference(text, i))
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out;
}

// A character as a numeric character reference, which every reader shows as that character and
// none takes for markup: an ASCII character, or the line or paragraph separator (U+2028, U+2029),
// the only others written so.
QLatin1String reference(char16_t c)
{
    // Made once, and handed out without a copy: a file of many addresses writes one or more for each.
    static const std::array<QByteArray, 0x80> ascii = [] {
        std::array<QByteArray, 0x80> made;
        for (int i = 0; i < 0x80; ++i)
            made[std::size_t(i)] = "&#" + QByteArray::number(i) + ';';
        return made;
    }();
    if (c == 0x2028)
        return QLatin1String("&#8232;");
    if (c == 0x2029)
        return QLatin1String("&#8233;");
    Q_ASSERT(c < 0x80);
    const QByteArray &made = ascii[c & 0x7F];
    return QLatin1String(made.constData(), made.size());
}

// The backslash escapes that every reader knows: Python-Markdown and showdown know only some of
// CommonMark's and show the backslash of the others ("AT\&T", "\~", "https\://").
bool escapeKnownToAll(char16_t c)
{
    return c != 0 && c < 0x80 && std::strchr("*_{}[]()#+-.!", char(c));
}

// `c`, one of escapeKnownToAll(), behind its backslash.
QLatin1String backslashed(char16_t c)
{
    static const std::array<std::array<char, 2>, 0x80> escaped = [] {
        std::array<std::array<char, 2>, 0x80> made{};
        for (int i = 0; i < 0x80; ++i)
            made[std::size_t(i)] = {'\\', char(i)};
        return made;
    }();
    return QLatin1String(escaped[c & 0x7F].data(), 2);
}

// How one character of text is written in place of what the renderer would write, or null when
// the renderer's own way stands (a backslash escape every reader knows, or the character itself).
// Where a character must be kept from making structure, it is written as a reference, which
// every reader shows as the character:
// - "<" and ">": a "<" escaped by a backslash is still a "<" in the file, and readers differ in
//   what they make of what stands around it (GitHub's autolinks took the backslash into a web
//   address and left the "<" to start a tag);
// - a "&" that would start a reference (the renderer leaves "&#" as it is); any other "&" as it
//   stands, where the renderer would write "\&";
// - "|", or the line may be a table's row;
// - "\", "`" and "~": showdown reads no code span after a backslash, even one escaped itself,
//   and then read the code's "<" as a tag;
// - the first "/" of "//": markdown-it's linkify made a "//host" link of text, and "://" written
//   as it stands lets readers link an address of the text on up to the next space (marked ran
//   one on into a code span's opening backtick, and the "<" of the code became a tag);
// - a "=" that starts a line, which could underline the line before as a heading;
// - "[" and "]" in a link's text: marked read an escaped "\[h\](javascript:x)" there as a link;
// - the line and paragraph separators U+2028 and U+2029: JavaScript's readers end a line there,
//   and showdown then cut a table's row in two, or read a link definition or an HTML block from
//   the middle of a paragraph.
// The "." of "www." is escaped, so that no reader links a "www." address of the text. A link's
// text is written so too: marked reads no link whose text holds a code span of a backtick, and
// then links what the text holds. With `AllPunctuation`, every other ASCII punctuation character
// is escaped as well, by a backslash where every reader knows it, else by a reference.
// `text` is a QString, or UTF-8 as a QByteArrayView, where what is written otherwise is ASCII but
// for the two separators, which only a QString's reading finds.
template <typename Text>
QLatin1String writtenAs(const Text &text, qsizetype at, MarkdownTree::Escapes escapes, bool lineStart, bool inLink)
{
    const char16_t c = unitAt(text, at);
    const bool all = escapes == MarkdownTree::Escapes::AllPunctuation;
    switch (c) {
    case u'<': return QLatin1String("&lt;");
    case u'>': return QLatin1String("&gt;");
    case u'&': return all || startsReference(text, at) ? QLatin1String("&amp;") : QLatin1String("&");
    case u'|':
    case u'\\':
    case u'`':
    case u'~':
        return reference(c);
    case u'/':
        if (at + 1 < text.size() && unitAt(text, at + 1) == u'/')
            return reference(c);
        break;
    case u'=':
        if (at == 0 && lineStart)
            return reference(c);
        break;
    case u'[':
    case u']':
        if (inLink)
            return reference(c);
        break;
    case 0x2028:
    case 0x2029:
        return reference(c);
    case u'.':
        if (at >= 3 && (unitAt(text, at - 3) | 0x20) == u'w' && (unitAt(text, at - 2) | 0x20) == u'w'
            && (unitAt(text, at - 1) | 0x20) == u'w')
            return QLatin1String("\\.");
        break;
    default: break;
    }
    // ASCII's punctuation and symbols: every printable character but letters, digits and space.
    if (all && c > 0x20 && c < 0x7F && !((c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z')))
        return escapeKnownToAll(c) ? backslashed(c) : reference(c);
    return QLatin1String();
}

// Whether writtenAs() may write any character of the UTF-8 text `utf8` otherwise, read on its
// bytes: most text holds none of those characters, and is then left as it is without being
// decoded. It may say yes where writtenAs() finds nothing (any byte that starts U+2028 or U+2029),
// never the other way round.
bool mayBeWrittenOtherwise(const char *utf8, MarkdownTree::Escapes escapes, bool lineStart, bool inLink)
{
    const bool all = escapes == MarkdownTree::Escapes::AllPunctuation;
    const std::size_t length = std::strlen(utf8);
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
        case '<': case '>': case '&': case '|': case '\\': case '`': case '~':
        case 0xE2: // the first byte of U+2028 and U+2029
            return true;
        case '/':
            if (i + 1 < length && utf8[i + 1] == '/')
                return true;
            break;
        case '=':
            if (i == 0 && lineStart)
                return true;
            break;
        case '[': case ']':
            if (inLink)
                return true;
            break;
        case '.':
            if (i >= 3 && (utf8[i - 3] | 0x20) == 'w' && (utf8[i - 2] | 0x20) == 'w' && (utf8[i - 1] | 0x20) == 'w')
                return true;
            break;
        default:
            break;
        }
        if (all && c > 0x20 && c < 0x7F && !((c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')))
            return true;
    }
    return false;
}

// The changes that make cmark-gfm's renderer write a tree in a form that no reader can take for
// more than the tree holds, made for one rendering and undone after it (the tree is as it was):
// - text: each character of writtenAs() is cut out of its text node and written as it says, by a
//   node the renderer writes as it stands (raw HTML, which a tree made inert holds nowhere else);
// - a link: an empty such node first in it, so that the renderer never writes it as an autolink
//   (the address between "<" and ">"), and a "&" in its destination or a "<", ">", '"' or "&" in
//   its title as references (see withReferences());
// - a code block without a language: fenced (its info string a space, which reads as none), so
//   that it is never read as part of a list before it;
// - a list followed by a list or a code block: an empty block between them, where the renderer
//   would write an HTML comment ("<!-- end list -->") to keep them apart (a blank line and the
//   fence, or the other list's own marker, keep them apart as well).
// A table cell's line break, the one HTML an inert tree holds, is written as it stands: "<br>".
class WritingForm
{
public:
    // `nodes`: every node of the document, in document order (nodesOf()).
    WritingForm(const std::vector<cmark_node *> &nodes, MarkdownTree::Escapes escapes, MarkdownTree::Links links)
    {
        cmark_node *written = nullptr; // the last link written whole: its text is walked no more
        for (cmark_node *node : nodes) {
            if (written && cmark_node_parent(node) == written)
                continue;
            switch (cmark_node_get_type(node)) {
            case CMARK_NODE_TEXT:
                cutOut(node, escapes, startsLine(node), inLink(node));
                break;
            case CMARK_NODE_LINK:
                if (links == MarkdownTree::Links::Own && writeLinkWhole(node, escapes))
                    written = node;
                else
                    keepOutOfAutolinks(node);
                break;
            case CMARK_NODE_CODE_BLOCK:
                if (!*cmark_node_get_fence_info(node)) {
                    m_infos.push_back(node);
                    cmark_node_set_fence_info(node, " ");
                }
                break;
            case CMARK_NODE_LIST:
                if (cmark_node *next = cmark_node_next(node)) {
                    const cmark_node_type type = cmark_node_get_type(next);
                    if (type == CMARK_NODE_LIST || type == CMARK_NODE_CODE_BLOCK)
                        insertAfter(node, newNode(CMARK_NODE_CUSTOM_BLOCK, node));
                }
                break;
            default:
                break;
            }
        }
    }

    ~WritingForm()
    {
        for (const auto &[link, written] : m_links) {
            cmark_node_insert_before(written, link);
            cmark_node_free(written);
        }
        for (cmark_node *node : m_added)
            cmark_node_free(node);
        for (const auto &[node, literal] : m_literals)
            cmark_node_set_literal(node, literal.constData());
        for (const auto &[node, url] : m_urls)
            cmark_node_set_url(node, url.constData());
        for (const auto &[node, title] : m_titles)
            cmark_node_set_title(node, title.constData());
        for (cmark_node *node : m_infos)
            cmark_node_set_fence_info(node, "");
    }

    WritingForm(const WritingForm &) = delete;
    WritingForm &operator=(const WritingForm &) = delete;

private:
    void insertAfter(cmark_node *node, cmark_node *added)
    {
        if (cmark_node_insert_after(node, added))
            m_added.push_back(added);
        else
            cmark_node_free(added);
    }

    // The text node keeps the text before the first character written otherwise; the rest
    // follows it in nodes of their own.
    // Whether a text node starts a line of its block: first in it, or after a line break.
    static bool startsLine(cmark_node *text)
    {
        cmark_node *before = cmark_node_previous(text);
        return before ? isLineBreak(before) : MarkdownTree::isBlock(cmark_node_parent(text));
    }

    static bool inLink(cmark_node *text)
    {
        for (cmark_node *parent = cmark_node_parent(text); parent && MarkdownTree::isInline(parent);
             parent = cmark_node_parent(parent)) {
            if (cmark_node_get_type(parent) == CMARK_NODE_LINK)
                return true;
        }
        return false;
    }

    void cutOut(cmark_node *text, MarkdownTree::Escapes escapes, bool lineStart, bool inLink)
    {
        const char *utf8 = cmark_node_get_literal(text);
        if (!utf8 || !mayBeWrittenOtherwise(utf8, escapes, lineStart, inLink))
            return;
        if (writtenWhole(text, utf8, escapes))
            return;
        const QString literal = QString::fromUtf8(utf8);
        std::vector<std::pair<QString, bool>> pieces; // text, or written as it stands
        qsizetype plainStart = 0; // of the run of characters written by the renderer up to i
        QString raw;
        for (qsizetype i = 0; i < literal.size(); ++i) {
            const QLatin1String written = writtenAs(literal, i, escapes, lineStart, inLink);
            if (written.isNull())
                continue;
            if (i > plainStart && !raw.isEmpty() && standsAsWritten(QStringView(literal).sliced(plainStart, i - plainStart))) {
                // Text between two characters written otherwise goes with them when the renderer
                // would write it as it stands: the file is the same, and a run of escapes apart by
                // words or spaces ("> > > ...", "| a | b |") is one node rather than two a character.
                raw += QStringView(literal).sliced(plainStart, i - plainStart);
            } else if (i > plainStart) {
                if (!raw.isEmpty()) {
                    pieces.emplace_back(raw, true);
                    raw.clear();
                }
                pieces.emplace_back(literal.mid(plainStart, i - plainStart), false);
            }
            raw += written;
            plainStart = i + 1;
        }
        if (pieces.empty() && raw.isEmpty())
            return; // nothing to write otherwise
        if (!raw.isEmpty() && plainStart < literal.size()) {
            pieces.emplace_back(raw, true);
            raw.clear();
        }
        if (plainStart < literal.size())
            pieces.emplace_back(literal.mid(plainStart), false);
        if (!raw.isEmpty())
            pieces.emplace_back(raw, true);
        m_literals.push_back({text, cmark_node_get_literal(text)});
        std::size_t first = 0;
        if (!pieces.front().second) {
            cmark_node_set_literal(text, pieces.front().first.toUtf8().constData());
            first = 1;
        } else {
            cmark_node_set_literal(text, "");
        }
        cmark_node *last = text;
        for (std::size_t i = first; i < pieces.size(); ++i) {
            cmark_node *piece = newNode(pieces[i].second ? CMARK_NODE_HTML_INLINE : CMARK_NODE_TEXT, text, pieces[i].first);
            if (!cmark_node_insert_after(last, piece)) {
                cmark_node_free(piece);
                continue;
            }
            m_added.push_back(piece);
            last = piece;
        }
    }

    // A link's text that follows the empty node keepOutOfAutolinks() put first in it (an
    // address the file links, most often) is written whole by that node, as the renderer would
    // write it with its cut-out characters in their own nodes, when it holds nothing but
    // characters the renderer writes as they stand there and those that writtenAs() writes
    // otherwise: a text after "[" starts no line, where alone the renderer escapes some of
    // them. A link of the file then costs no node of its text's own. False, and nothing
    // changed, for any other text.
    bool writtenWhole(cmark_node *text, QByteArrayView utf8, MarkdownTree::Escapes escapes)
    {
        cmark_node *empty = cmark_node_previous(text);
        if (!empty || m_added.empty() || m_added.back() != empty || cmark_node_get_type(empty) != CMARK_NODE_HTML_INLINE
            || cmark_node_previous(empty))
            return false;
        QByteArray written(utf8.size() * kMostWrittenPerByte, Qt::Uninitialized);
        const char *end = linkTextWritten(utf8, escapes, written.data());
        if (!end)
            return false;
        written.truncate(end - written.constData());
        // The renderer writes a link as an autolink when its first node's text is its destination
        // (behind "mailto:"): text written as it stands ("&") could be.
        const char *url = cmark_node_get_url(cmark_node_parent(text));
        if (url && QByteArrayView(url).endsWith(written))
            return false;
        m_literals.push_back({text, cmark_node_get_literal(text)});
        cmark_node_set_literal(text, "");
        cmark_node_set_literal(empty, written.constData());
        return true;
    }

    // The most bytes linkTextWritten() writes for one byte of the text: a reference ("&#126;").
    static constexpr qsizetype kMostWrittenPerByte = 6;

    // A link's text as writtenWhole() writes it, read from its UTF-8 and written as UTF-8 (ASCII, as
    // it comes out) from `out` on, which has room for kMostWrittenPerByte bytes for each of its
    // bytes: where the written text ends, or null when it holds a character that neither writtenAs()
    // nor the renderer as it stands writes.
    static char *linkTextWritten(QByteArrayView utf8, MarkdownTree::Escapes escapes, char *out)
    {
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            const char16_t c = unitAt(utf8, i);
            // Letters and digits, most of an address, are written as they stand.
            if ((c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z')) {
                *out++ = char(c);
                continue;
            }
            QLatin1String written;
            if (c >= 0x80) {
                // Beyond ASCII, writtenAs() writes the line and paragraph separators alone.
                const QByteArrayView rest = utf8.sliced(i);
                if (!rest.startsWith("\xE2\x80\xA8") && !rest.startsWith("\xE2\x80\xA9"))
                    return nullptr;
                written = reference(rest.at(2) == '\xA8' ? u'\u2028' : u'\u2029');
                i += 2;
            } else {
                written = writtenAs(utf8, i, escapes, false, true);
            }
            if (!written.isNull())
                out = std::copy_n(written.data(), written.size(), out);
            else if (writtenAsItStandsInLink(c))
                *out++ = char(c);
            else
                return nullptr;
        }
        return out;
    }

    // The characters that cmark-gfm's renderer writes as they stand in a link's text, wherever
    // they stand in it: letters, digits and the punctuation of addresses that it escapes at a
    // line's start alone, if at all.
    static bool writtenAsItStandsInLink(char16_t u)
    {
        switch (u) {
        case u'.': case u',': case u':': case u';': case u'/': case u'?': case u'@':
        case u'%': case u'=': case u'+': case u'-': case u'\'': case u'$':
            return true;
        default:
            return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        }
    }

    // Whether the renderer writes `text` as it stands after a character written otherwise, on the
    // same line: letters, digits and spaces, and characters beyond ASCII, which it never escapes.
    static bool standsAsWritten(QStringView text)
    {
        return std::all_of(text.begin(), text.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return u == u' ' || (u >= u'0' && u <= u'9') || ((u | 0x20) >= u'a' && (u | 0x20) <= u'z')
                   || (u >= 0x80 && !c.isSpace() && u != 0x2028 && u != 0x2029);
        });
    }

    // A link of one text, no title, written as the renderer writes it once keepOutOfAutolinks()
    // and writtenWhole() have made it ready, "[", the text, "](", the destination, ")", by one
    // node in its place that holds those bytes: a file of many addresses is mostly such links, and
    // the renderer spends more on their nodes (three each) than on all else. False, and nothing
    // changed, for a link that needs more: its text is no text of writtenWhole(), or its
    // destination holds what the renderer escapes there (spaces and controls, "`", "<", ">", "\\",
    // "(" and ")"; writableDestination() leaves none).
    bool writeLinkWhole(cmark_node *link, MarkdownTree::Escapes escapes)
    {
        cmark_node *text = cmark_node_first_child(link);
        const char *title = cmark_node_get_title(link);
        const char *url = cmark_node_get_url(link);
        if (!text || cmark_node_next(text) || cmark_node_get_type(text) != CMARK_NODE_TEXT || (title && *title) || !url)
            return false;
        // The renderer writes a link as an autolink when its first node's text is its destination
        // (behind "mailto:"): keepOutOfAutolinks()'s empty node is, for a destination of nothing.
        if (!*url || std::strcmp(url, "mailto:") == 0)
            return false;
        const QByteArray referenced = withUrlReferences(url);
        const QByteArrayView destination = referenced.isNull() ? QByteArrayView(url) : QByteArrayView(referenced);
        const auto escaped = [](char c) { // by the renderer, in a destination
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F || u == '`' || u == '<' || u == '>' || u == '\\' || u == '(' || u == ')';
        };
        if (std::any_of(destination.cbegin(), destination.cend(), escaped))
            return false;
        // Written straight after the links written before, each ended by a NUL that
        // cmark_node_set_literal() reads it up to; room is made for the most it can take.
        const char *utf8 = cmark_node_get_literal(text);
        const QByteArrayView shown(utf8 ? utf8 : "");
        const qsizetype start = m_linkBytes.size();
        m_linkBytes.resize(start + shown.size() * kMostWrittenPerByte + destination.size() + 5);
        char *const first = m_linkBytes.data() + start;
        char *out = first;
        *out++ = '[';
        out = linkTextWritten(shown, escapes, out);
        if (!out) {
            m_linkBytes.truncate(start);
            return false;
        }
        *out++ = ']';
        *out++ = '(';
        out = std::copy(destination.cbegin(), destination.cend(), out);
        *out++ = ')';
        const qsizetype size = out - first;
        *out++ = '\0';
        m_linkBytes.truncate(out - m_linkBytes.constData());
        // Outside the extensions' nodes, whose escapes the renderer adds to what it writes there,
        // the node holds a mark that the bytes take the place of once the renderer is done.
        const bool marked = !inExtension(link);
        cmark_node *written = newNode(CMARK_NODE_HTML_INLINE, link);
        cmark_node_set_literal(written, marked ? kLinkMark : m_linkBytes.constData() + start);
        if (!cmark_node_insert_before(link, written)) {
            cmark_node_free(written);
            m_linkBytes.truncate(start);
            return false;
        }
        cmark_node_unlink(link);
        m_links.push_back({link, written});
        if (marked)
            m_marked.push_back({written, start, size});
        else
            m_linkBytes.truncate(start); // the node holds them
        return true;
    }

    static bool inExtension(cmark_node *node)
    {
        for (cmark_node *parent = cmark_node_parent(node); parent; parent = cmark_node_parent(parent)) {
            if (cmark_node_get_syntax_extension(parent))
                return true;
        }
        return false;
    }

public:
    // What the renderer wrote of the tree, as text, the marks of the links written whole
    // replaced by their bytes. A mark that the tree's own text holds (code keeps a control
    // character as it stands) would be taken for one: when the marks are more than the links,
    // each link's node holds its bytes instead, and the tree is written again.
    QString text(cmark_node *document)
    {
        char *rendered = cmark_render_commonmark_with_mem(document, CMARK_OPT_DEFAULT, 0, cmark_get_default_mem_allocator());
        std::vector<const char *> marks = marksIn(rendered);
        if (marks.size() != m_marked.size()) {
            std::free(rendered);
            for (const Marked &marked : m_marked)
                cmark_node_set_literal(marked.node, m_linkBytes.constData() + marked.at);
            m_marked.clear();
            rendered = cmark_render_commonmark_with_mem(document, CMARK_OPT_DEFAULT, 0, cmark_get_default_mem_allocator());
            marks.clear();
        }
        const QByteArrayView out(rendered);
        QString text;
        if (m_marked.empty()) {
            text = QString::fromUtf8(out);
        } else {
            qsizetype size = out.size();
            for (const Marked &marked : m_marked)
                size += marked.size - 1;
            QByteArray spliced;
            spliced.reserve(size);
            const char *from = out.data();
            for (std::size_t i = 0; i < marks.size(); ++i) {
                spliced.append(from, marks[i] - from);
                spliced.append(m_linkBytes.constData() + m_marked[i].at, m_marked[i].size);
                from = marks[i] + 1;
            }
            spliced.append(from, out.data() + out.size() - from);
            text = QString::fromUtf8(spliced);
        }
        std::free(rendered);
        return text;
    }

private:
    // What stands for a link written whole while the renderer writes the tree: a control
    // character, which no text of an inert tree holds as it stands (the renderer writes it as a
    // reference) and which it writes as it stands in raw HTML.
    static constexpr const char *kLinkMark = "\x01";

    // Where the marks stand in `rendered`, in order: none when no link was written whole.
    std::vector<const char *> marksIn(const char *rendered) const
    {
        std::vector<const char *> marks;
        if (m_marked.empty())
            return marks;
        marks.reserve(m_marked.size());
        const char *end = rendered + std::strlen(rendered);
        for (const char *at = rendered; (at = static_cast<const char *>(std::memchr(at, kLinkMark[0], end - at))); ++at)
            marks.push_back(at);
        return marks;
    }

    void keepOutOfAutolinks(cmark_node *link)
    {
        cmark_node *empty = newNode(CMARK_NODE_HTML_INLINE, link);
        if (cmark_node_prepend_child(link, empty))
            m_added.push_back(empty);
        else
            cmark_node_free(empty);
        // Most destinations hold no "&" and most links have no title: those stay as they are.
        const char *url = cmark_node_get_url(link);
        if (url && std::strchr(url, '&'))
            writeUrlReferences(link);
        const char *title = cmark_node_get_title(link);
        if (title && *title)
            writeTitleReferences(link);
    }

    // `url` (UTF-8) with each "&" that would start a reference written as "&amp;"; null when it
    // holds none.
    static QByteArray withUrlReferences(QByteArrayView url)
    {
        QByteArray written;
        qsizetype from = 0;
        for (qsizetype i = url.indexOf('&'); i >= 0; i = url.indexOf('&', i + 1)) {
            if (!startsReference(url, i))
                continue;
            written.append(url.sliced(from, i + 1 - from)).append("amp;");
            from = i + 1;
        }
        if (!written.isNull())
            written.append(url.sliced(from));
        return written;
    }

    void writeUrlReferences(cmark_node *link)
    {
        const QByteArray writtenUrl = withUrlReferences(cmark_node_get_url(link));
        if (!writtenUrl.isNull()) {
            m_urls.push_back({link, cmark_node_get_url(link)});
            cmark_node_set_url(link, writtenUrl.constData());
        }
    }

    void writeTitleReferences(cmark_node *link)
    {
        const QString title = QString::fromUtf8(cmark_node_get_title(link));
        const QString writtenTitle = withReferences(title);
        if (writtenTitle != title) {
            m_titles.push_back({link, cmark_node_get_title(link)});
            cmark_node_set_title(link, writtenTitle.toUtf8().constData());
        }
    }

    std::vector<std::pair<cmark_node *, cmark_node *>> m_links; // written whole: the link, what stands in its place
    struct Marked
    {
        cmark_node *node; // that holds the mark
        qsizetype at; // where its link's bytes start in m_linkBytes
        qsizetype size;
    };
    std::vector<Marked> m_marked; // of those, in order
    QByteArray m_linkBytes; // of the links marked, one after the other, each ended by a NUL
    std::vector<cmark_node *> m_added; // freed afterwards
    std::vector<std::pair<cmark_node *, QByteArray>> m_literals; // as they were
    std::vector<std::pair<cmark_node *, QByteArray>> m_urls;
    std::vector<std::pair<cmark_node *, QByteArray>> m_titles;
    std::vector<cmark_node *> m_infos; // had none
};

} // namespace

namespace MarkdownTree {

// A kept link's destination in a form no reader can take for more than the link, or empty when
// the link is to go: cmark writes a link whose text is its destination as an autolink ("<" and
// ">" around the destination as it stands), so a destination holding "<" or ">" (a reference
// decoded, such as "&gt;") would end it early and put raw HTML after it, and one holding "|"
// would be cut by a table's cells (see the header). Readers that are no CommonMark copy a
// destination into the page as it stands: showdown ended the page's href at a '"' and read what
// followed as attributes of the link, and Python-Markdown and showdown keep the backslash the
// renderer writes before "(" and ")". So every character outside those an address holds as it
// stands is percent-encoded (as UTF-8): quotes, the backtick, "\", "<", ">", "|", braces, "^",
// parentheses, square brackets but around the host (showdown read "![" in a destination as an
// image), spaces and controls; that names the same address. A mail address is percent-encoded
// wherever it is not ASCII, and so is its first character unless it is a letter or a digit: the
// autolink starts a line as HTML when it starts "<!--", "<?" or "<!". What is left must be an
// e-mail address.
QString writableDestination(const QString &url)
{
    if (!ExportLinks::isLinkTarget(url))
        return QString();
    // The scheme's case told apart as ASCII, and by Qt's folding only where a character is not.
    const auto startsMailto = [&url] {
        static constexpr char kMailto[] = "mailto:";
        for (qsizetype i = 0; kMailto[i]; ++i) {
            const char16_t u = i < url.size() ? url.at(i).unicode() : 0;
            if (u >= 0x80)
                return url.startsWith(QLatin1String(kMailto), Qt::CaseInsensitive);
            if ((u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u) != char16_t(kMailto[i]))
                return false;
        }
        return true;
    };
    const qsizetype address = startsMailto() ? 7 : -1;
    // Square brackets stand as they are only around a host's IPv6 address: "[" first in the
    // host, and the first "]" after it (looked for only where a "[" stands).
    qsizetype ipv6Open = -1;
    qsizetype ipv6Close = -1;
    if (url.contains(u'[')) {
        const qsizetype hostStart = url.indexOf(QLatin1String("://")) + 3;
        ipv6Open = hostStart > 2 && url.mid(hostStart, 1) == u"[" ? hostStart : -1;
        ipv6Close = ipv6Open >= 0 ? url.indexOf(u']', ipv6Open) : -1;
    }
    // Most destinations are plain ASCII that needs no encoding: their ASCII is told apart by a
    // table, and such a destination is handed back as it stands, without a copy.
    QString writable;
    qsizetype kept = 0; // the characters from here up to i are written as they stand
    for (qsizetype i = 0; i < url.size();) {
        const char16_t c = url.at(i).unicode();
        if (c < 0x80) {
            if (kAsciiEncoded[c] || ((c == u'[' || c == u']') && i != ipv6Open && i != ipv6Close)
                || (i == address && !isAsciiLetterOrDigit(c))) {
                writable.reserve(url.size() + 2);
                writable += QStringView(url).mid(kept, i - kept);
                appendPercentEncoded(writable, QStringView(url).mid(i, 1));
                kept = i + 1;
            }
            ++i;
            continue;
        }
        const qsizetype length = url.at(i).isHighSurrogate() && i + 1 < url.size() && url.at(i + 1).isLowSurrogate() ? 2 : 1;
        const char16_t u = url.at(i).unicode();
        const bool ascii = u < 0x80;
        // Any space, U+2028 among them: JavaScript's readers end a line there, and showdown then
        // read no link and linked the addresses of its destination as text of their own. U+FEFF
        // too, a space to JavaScript though to no one else: showdown ended the destination there,
        // and linked the address after it on into the next link's tag. (Every ASCII space is at
        // most U+0020.)
        const bool encode = u <= 0x20 || u == 0x7F || u == 0xFEFF || (!ascii && QChar(u).isSpace()) || isQuoteOrBracket(u)
                            || ((u == u'[' || u == u']') && i != ipv6Open && i != ipv6Close)
                            || (address >= 0 && !ascii) || (i == address && !(ascii && QChar(u).isLetterOrNumber()));
        if (encode) {
            writable += QStringView(url).mid(kept, i - kept);
            appendPercentEncoded(writable, QStringView(url).mid(i, length));
            kept = i + length;
        }
        i += length;
    }
    if (kept == 0)
        writable = url;
    else
        writable += QStringView(url).mid(kept);
    if (address >= 0 && !isMailAddress(writable.utf16() + address, writable.size() - address))
        return QString();
    return writable;
}

QByteArray writableDestination(const QByteArray &url)
{
    // Most destinations are ASCII that needs no encoding: a web one is written as it stands, and a
    // mail one when it is an e-mail address, told on its bytes. Any other goes the general way.
    static constexpr auto kPlain = [] {
        std::array<bool, 0x100> plain{};
        for (char16_t u = 0; u < 0x80; ++u)
            plain[u] = !kAsciiEncoded[u] && u != u'[' && u != u']';
        return plain;
    }();
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) { return kPlain[static_cast<unsigned char>(c)]; });
    const auto startsWith = [&url](std::string_view scheme) {
        if (url.size() < qsizetype(scheme.size()))
            return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = url[qsizetype(i)];
            if ((c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) != scheme[i])
                return false;
        }
        return true;
    };
    if (plain && (startsWith("http:") || startsWith("https:")))
        return url;
    constexpr qsizetype kAddress = 7; // after "mailto:"
    if (plain && startsWith("mailto:") && url.size() > kAddress && isAsciiLetterOrDigit(std::uint32_t(url[kAddress])))
        return isMailAddress(url.data() + kAddress, url.size() - kAddress) ? url : QByteArray();
    if (plain && !startsWith("mailto:"))
        return QByteArray(); // no web or mail target
    return writableDestination(QString::fromUtf8(url)).toUtf8();
}

namespace {
thread_local ReadingMemory *t_readingMemory = nullptr;
thread_local ReadingMemory *t_pieceMemory = nullptr;

// Each allocation has a header of its size; a small one is cut from the memory's blocks and lives
// until the memory goes (or is reused), a large one (a buffer that grows) is the heap's and freed
// as usual, or with the memory that was the thread's when it was made (its header names it) when
// its reading was dropped. So is a small one made while the thread has no memory (a tree edited
// after its reading's memory went): its size carries kOnHeap, which no block's part does. Both
// come zeroed, as cmark's calloc wants them: a block's part is zeroed as it is cut, which a block
// handed out again after reuse() needs, and which touches no page the reading does not use. A
// small one is aligned to 8 bytes, all that cmark's nodes, buffers and delimiters hold needs: a
// node (168 bytes) then takes 176 of a block rather than the 192 of a 16-byte header and
// alignment, which is 30 MB of a reading of two million nodes.
constexpr std::size_t kSmallHeader = sizeof(std::size_t); // the size
constexpr std::size_t kLargeHeader = 16; // the owner, then the size; keeps what follows aligned as malloc's
constexpr std::size_t kSmall = 512;
constexpr std::size_t kBlock = std::size_t(1) << 20;
constexpr std::size_t kOnHeap = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);

// The size as stored, kOnHeap included.
std::size_t &sizeOf(void *data)
{
    return *reinterpret_cast<std::size_t *>(static_cast<char *>(data) - sizeof(std::size_t));
}

std::size_t sizeWithout(void *data)
{
    return sizeOf(data) & ~kOnHeap;
}

bool onHeap(void *data)
{
    return sizeOf(data) & kOnHeap;
}

// The memory that keeps track of a large allocation, null for none.
ReadingMemory *&ownerOf(void *data)
{
    return *reinterpret_cast<ReadingMemory **>(static_cast<char *>(data) - kLargeHeader);
}
static_assert(sizeof(std::size_t) + sizeof(ReadingMemory *) <= kLargeHeader, "the header holds a size and an owner");
static_assert(kSmallHeader % alignof(void *) == 0 && kSmallHeader >= sizeof(std::size_t), "a small header keeps pointers aligned");
} // namespace

// cmark's allocation functions know no more than the sizes: `current` is the memory of the
// thread that they allocate in, the reading memory or the pieces'.
struct ReadingMemoryAccess
{
    static void *allocateLarge(ReadingMemory *current, std::size_t size)
    {
        char *block = static_cast<char *>(std::calloc(1, kLargeHeader + size));
        if (!block)
            std::abort(); // as cmark's own allocator does
        void *data = block + kLargeHeader;
        sizeOf(data) = size | kOnHeap;
        ownerOf(data) = current;
        if (current)
            current->m_large.insert(data);
        return data;
    }

    static void *allocate(ReadingMemory *current, std::size_t size)
    {
        if (size > kSmall || !current)
            return allocateLarge(current, size);
        return current->allocate(size);
    }

    static void *calloc(ReadingMemory *current, std::size_t count, std::size_t size)
    {
        if (size && count > std::size_t(-1) / 2 / size)
            std::abort();
        return allocate(current, count * size); // zeroed: the heap's calloc, or a block's part as it is cut
    }

    static void *realloc(ReadingMemory *current, void *data, std::size_t size)
    {
        if (!data)
            return allocate(current, size);
        const std::size_t old = sizeWithout(data);
        if (onHeap(data) && size > kSmall) {
            ReadingMemory *owner = ownerOf(data);
            if (owner)
                owner->m_large.erase(data);
            char *block = static_cast<char *>(std::realloc(static_cast<char *>(data) - kLargeHeader, kLargeHeader + size));
            if (!block)
                std::abort();
            void *moved = block + kLargeHeader;
            sizeOf(moved) = size | kOnHeap;
            if (owner)
                owner->m_large.insert(moved);
            return moved;
        }
        void *moved = allocate(current, size);
        std::memcpy(moved, data, std::min(old, size));
        free(data);
        return moved;
    }

    static void free(void *data)
    {
        if (!data || !onHeap(data))
            return;
        if (ReadingMemory *owner = ownerOf(data))
            owner->m_large.erase(data);
        std::free(static_cast<char *>(data) - kLargeHeader);
    }

    static bool holds(const ReadingMemory *memory, const void *data) { return memory && memory->holds(data); }
};

void FreeNode::operator()(cmark_node *node) const
{
    // A tree of the pieces' memory holds none but its nodes (cmark-gfm joins no others): they go
    // with it.
    if (!ReadingMemoryAccess::holds(t_pieceMemory, node))
        cmark_node_free(node);
}

cmark_node *newNode(cmark_node_type type, cmark_node *like, const QString &literal)
{
    cmark_node *node = ReadingMemoryAccess::holds(t_pieceMemory, like) ? cmark_node_new_with_mem(type, t_pieceMemory->mem())
                                                                        : cmark_node_new(type);
    if (!literal.isEmpty())
        cmark_node_set_literal(node, literal.toUtf8().constData());
    return node;
}

ReadingMemory::ReadingMemory(Use use)
    : m_current(use == Use::Pieces ? t_pieceMemory : t_readingMemory)
    , m_before(m_current)
{
    m_current = this;
}

ReadingMemory::~ReadingMemory()
{
    m_current = m_before;
    for (void *data : m_large)
        std::free(static_cast<char *>(data) - kLargeHeader);
    for (char *block : m_blocks)
        std::free(block);
}

void ReadingMemory::drop(Tree reading)
{
    reading.release();
}

cmark_mem *ReadingMemory::mem()
{
    static cmark_mem readings{
        [](std::size_t count, std::size_t size) { return ReadingMemoryAccess::calloc(t_readingMemory, count, size); },
        [](void *data, std::size_t size) { return ReadingMemoryAccess::realloc(t_readingMemory, data, size); },
        ReadingMemoryAccess::free};
    static cmark_mem pieces{
        [](std::size_t count, std::size_t size) { return ReadingMemoryAccess::calloc(t_pieceMemory, count, size); },
        [](void *data, std::size_t size) { return ReadingMemoryAccess::realloc(t_pieceMemory, data, size); },
        ReadingMemoryAccess::free};
    return &m_current == &t_pieceMemory ? &pieces : &readings;
}

std::size_t ReadingMemory::blockBytes() const
{
    return m_blocks.size() * kBlock;
}

bool ReadingMemory::holds(const void *data) const
{
    const char *at = static_cast<const char *>(data);
    for (auto block = m_blocks.crbegin(); block != m_blocks.crend(); ++block) { // most often the last cut from
        const auto start = reinterpret_cast<std::uintptr_t>(*block);
        if (reinterpret_cast<std::uintptr_t>(at) - start < kBlock)
            return true;
    }
    return false;
}

void ReadingMemory::reuse()
{
    for (void *data : m_large) // of the readings dropped
        std::free(static_cast<char *>(data) - kLargeHeader);
    m_large.clear();
    m_block = 0;
    m_free = nullptr;
    m_left = 0;
}

void *ReadingMemory::allocate(std::size_t size)
{
    const std::size_t needed = kSmallHeader + ((size + kSmallHeader - 1) / kSmallHeader) * kSmallHeader;
    if (needed > m_left) {
        if (m_free)
            ++m_block;
        if (m_block == m_blocks.size()) {
            // A reading that needs more than one block is a large one: it writes every further
            // block whole, whose pages are taken at once (a fault a page cost a large reading as
            // much as the reading itself).
            char *block = static_cast<char *>(std::malloc(kBlock));
            if (!block)
                std::abort();
            if (!m_blocks.empty())
                platform::populate(block, kBlock);
            m_blocks.push_back(block);
        }
        m_free = m_blocks[m_block];
        m_left = kBlock;
    }
    std::memset(m_free, 0, needed);
    char *data = m_free + kSmallHeader;
    sizeOf(data) = size;
    m_free += needed;
    m_left -= needed;
    return data;
}

Tree read(const QByteArray &utf8, Dialect dialect, bool sourcePositions, ReadingMemory *memory)
{
    static std::once_flag registered;
    std::call_once(registered, cmark_gfm_core_extensions_ensure_registered);
    // cmark-gfm keeps the characters its extensions react to in one table for the process: a
    // parse adds its extensions' characters when it reads the inlines and takes them away when it
    // is done, so a parse that ends beside another one would take them from it.
    static std::mutex oneParseAtATime;
    const std::lock_guard<std::mutex> lock(oneParseAtATime);

    struct FreeParser
    {
        void operator()(cmark_parser *parser) const { cmark_parser_free(parser); }
    };
    const std::unique_ptr<cmark_parser, FreeParser> parser(
        memory ? cmark_parser_new_with_mem(sourcePositions ? CMARK_OPT_SOURCEPOS : CMARK_OPT_DEFAULT, memory->mem())
               : cmark_parser_new(sourcePositions ? CMARK_OPT_SOURCEPOS : CMARK_OPT_DEFAULT));
    std::vector<const char *> extensions;
    if (dialect != Dialect::CommonMark)
        extensions = {"table", "strikethrough", "tasklist"};
    if (dialect == Dialect::GitHub)
        extensions.push_back("autolink");
    for (const char *name : extensions)
        cmark_parser_attach_syntax_extension(parser.get(), cmark_find_syntax_extension(name));
    cmark_parser_feed(parser.get(), utf8.constData(), std::size_t(utf8.size()));
    cmark_node *document = cmark_parser_finish(parser.get());
    if (!document)
        document = memory ? cmark_node_new_with_mem(CMARK_NODE_DOCUMENT, memory->mem()) : cmark_node_new(CMARK_NODE_DOCUMENT);
    return Tree(document);
}

void readInertPieces(const QString &markdown, const std::function<bool(Tree piece)> &visit, ReadingMemory *memory)
{
    // Each piece's reading is made inert and freed of all but its blocks before the next is read.
    const std::vector<qsizetype> cuts = MarkdownPieces::cuts(markdown);
    qsizetype start = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const qsizetype end = i < cuts.size() ? cuts[i] : markdown.size();
        Tree piece = read((cuts.empty() ? markdown : markdown.mid(start, end - start)).toUtf8(), Dialect::Export, false, memory);
        makeInert(piece.get());
        if (!visit(std::move(piece)))
            return;
        start = end;
    }
}

Tree parseInert(const QString &markdown)
{
    // A text read whole is its reading; a long one's pieces go on in one document.
    Tree whole;
    Tree joined;
    readInertPieces(markdown, [&whole, &joined](Tree piece) {
        if (!whole && !joined) {
            whole = std::move(piece);
            return true;
        }
        if (!joined) {
            joined.reset(cmark_node_new(CMARK_NODE_DOCUMENT));
            while (cmark_node *block = cmark_node_first_child(whole.get()))
                cmark_node_append_child(joined.get(), block);
            whole.reset();
        }
        while (cmark_node *block = cmark_node_first_child(piece.get()))
            cmark_node_append_child(joined.get(), block);
        return true;
    });
    return joined ? std::move(joined) : std::move(whole);
}

Tree parseInertHeading(const QString &text, int level)
{
    Tree document = parseInert(QLatin1String("# ") + oneLine(text));
    cmark_node *heading = cmark_node_first_child(document.get());
    if (!heading || cmark_node_get_type(heading) != CMARK_NODE_HEADING) {
        heading = cmark_node_new(CMARK_NODE_HEADING);
        cmark_node_append_child(document.get(), heading);
    }
    cmark_node_set_heading_level(heading, level);
    return document;
}

void keepHeadingsBelow(cmark_node *document, int highestLevel)
{
    const int topLevel = highestHeadingLevel(document);
    if (topLevel > 0)
        lowerHeadings(document, std::max(0, highestLevel - topLevel));
}

Reworkable reworkableOf(cmark_node *document)
{
    Reworkable found;
    for (cmark_node *node : nodesOf(document)) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_HEADING: found.headings.push_back(node); break;
        case CMARK_NODE_LIST: found.lists.push_back(node); break;
        case CMARK_NODE_SOFTBREAK: found.softBreaks.push_back(node); break;
        default: break;
        }
    }
    return found;
}

int highestHeadingLevel(cmark_node *document)
{
    return highestHeadingLevel(reworkableOf(document).headings);
}

int highestHeadingLevel(const std::vector<cmark_node *> &headings)
{
    int topLevel = 0;
    for (cmark_node *heading : headings) {
        const int level = cmark_node_get_heading_level(heading);
        topLevel = topLevel == 0 ? level : std::min(topLevel, level);
    }
    return topLevel;
}

void lowerHeadings(cmark_node *document, int levels)
{
    if (levels > 0)
        lowerHeadings(reworkableOf(document).headings, levels);
}

void lowerHeadings(const std::vector<cmark_node *> &headings, int levels)
{
    if (levels <= 0)
        return;
    for (cmark_node *heading : headings)
        cmark_node_set_heading_level(heading, std::min(6, cmark_node_get_heading_level(heading) + levels));
}

void makeLineBreaksHard(cmark_node *document)
{
    makeLineBreaksHard(reworkableOf(document).softBreaks);
}

void makeLineBreaksHard(const std::vector<cmark_node *> &softBreaks)
{
    for (cmark_node *softBreak : softBreaks)
        replaceLeaf(softBreak, {newNode(CMARK_NODE_LINEBREAK, softBreak)});
}

void joinAdjacentLists(cmark_node *document)
{
    joinAdjacentLists(reworkableOf(document).lists);
}

void joinAdjacentLists(const std::vector<cmark_node *> &lists)
{
    // From the last: a list joins those after it, which were walked before it and are touched
    // no more once freed, and is freed itself only by one before it.
    for (auto list = lists.rbegin(); list != lists.rend(); ++list)
        joinFollowingLists(*list);
}

void joinFollowingLists(cmark_node *list)
{
    for (cmark_node *next = cmark_node_next(list); next && sameKindOfList(list, next); next = cmark_node_next(list))
        joinLists(list, next);
}

QString oneLine(const QString &text)
{
    QString line = text;
    for (const char16_t end : {u'\r', u'\n', u'\u2028', u'\u2029'})
        line.replace(QChar(end), u' ');
    return line;
}

// cmark-gfm's renderer writes every task item with a "- " of its own, so a numbered list of tasks
// would come back as bullets; such an item is written as an ordinary one whose text starts with
// its box, which keeps the numbers and shows the box as it was typed.
// `nodes` are those of the document (nodesOf()); returns whether it changed any. It adds nodes
// and frees none.
static bool numberedTasksAsText(const std::vector<cmark_node *> &nodes)
{
    bool changed = false;
    for (cmark_node *node : nodes) {
        const Task task = taskOf(node);
        if (task == Task::None || cmark_node_get_list_type(cmark_node_parent(node)) != CMARK_ORDERED_LIST)
            continue;
        changed = true;
        cmark_node_set_syntax_extension(node, nullptr);
        cmark_node *paragraph = cmark_node_first_child(node);
        if (!paragraph || cmark_node_get_type(paragraph) != CMARK_NODE_PARAGRAPH) {
            paragraph = newNode(CMARK_NODE_PARAGRAPH, node);
            cmark_node_prepend_child(node, paragraph);
        }
        cmark_node_prepend_child(paragraph, newNode(CMARK_NODE_TEXT, node, task == Task::Done ? QStringLiteral("[x] ")
                                                                                        : QStringLiteral("[ ] ")));
    }
    return changed;
}

// marked reads no link whose text holds a code span with a backtick in it (the renderer writes it
// between longer runs of backticks, which marked's reading of a link's text does not pair), and
// then links an address of that text, or the link's own destination, on into the next code span:
// its "<" became a tag. Such a code span in a link is written as its text.
// Returns whether it changed any.
static bool backtickCodeInLinksAsText(const std::vector<cmark_node *> &nodes)
{
    const auto inLink = [](cmark_node *node) {
        for (cmark_node *parent = cmark_node_parent(node); parent && isInline(parent); parent = cmark_node_parent(parent)) {
            if (cmark_node_get_type(parent) == CMARK_NODE_LINK)
                return true;
        }
        return false;
    };
    std::vector<cmark_node *> codes; // found first: replacing one frees it
    for (cmark_node *node : nodes) {
        const char *code = cmark_node_get_type(node) == CMARK_NODE_CODE ? cmark_node_get_literal(node) : nullptr;
        if (code && std::strchr(code, '`') && inLink(node))
            codes.push_back(node);
    }
    for (cmark_node *code : codes)
        replaceLeaf(code, {newNode(CMARK_NODE_TEXT, code, MarkdownTree::literal(code))});
    return !codes.empty();
}

QString toCommonMark(cmark_node *document, Escapes escapes, Links links)
{
    // One walk for all that the writing changes: most trees hold no numbered task and no such code,
    // and their nodes, scattered as they were read, are walked no more before the renderer's walk.
    std::vector<cmark_node *> nodes = nodesOf(document);
    const bool tasksChanged = numberedTasksAsText(nodes);
    if (backtickCodeInLinksAsText(nodes) || tasksChanged)
        nodes = nodesOf(document);
    WritingForm form(nodes, escapes, links);
    return form.text(document);
}

Tree plainText(const QString &text)
{
    Tree document(cmark_node_new(CMARK_NODE_DOCUMENT));
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    // A paragraph goes on in a new one where a long text is cut to be read in pieces
    // (MarkdownPieces), so that its reading back, in chunks of whole paragraphs, is cut too.
    std::vector<qsizetype> ends = MarkdownPieces::cuts(lines);
    ends.push_back(lines.size());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        cmark_node *paragraph = nullptr;
        for (const QStringView line : QStringView(lines).mid(start, end - start).split(u'\n')) {
            const QString shown = line.trimmed().toString();
            if (shown.isEmpty()) {
                paragraph = nullptr;
                continue;
            }
            if (paragraph) {
                cmark_node_append_child(paragraph, newNode(CMARK_NODE_LINEBREAK, nullptr));
            } else {
                paragraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
                cmark_node_append_child(document.get(), paragraph);
            }
            cmark_node_append_child(paragraph, newNode(CMARK_NODE_TEXT, nullptr, shown));
        }
        start = end;
    }
    return document;
}

Tree codeBlock(const QString &text)
{
    QString code = text;
    code.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (!code.endsWith(u'\n'))
        code += u'\n';
    Tree document(cmark_node_new(CMARK_NODE_DOCUMENT));
    cmark_node_append_child(document.get(), newNode(CMARK_NODE_CODE_BLOCK, nullptr, code));
    return document;
}

bool isCellLineBreak(cmark_node *node)
{
    if (cmark_node_get_type(node) != CMARK_NODE_HTML_INLINE)
        return false;
    const char *text = cmark_node_get_literal(node);
    if (!text || std::strcmp(text, kCellLineBreak) != 0)
        return false;
    cmark_node *block = cmark_node_parent(node);
    while (block && isInline(block))
        block = cmark_node_parent(block);
    return block && extensionOf(block) == Extension::TableCell;
}

QString literal(cmark_node *node)
{
    const char *text = cmark_node_get_literal(node);
    return text ? QString::fromUtf8(text) : QString();
}

void walk(cmark_node *root, const std::function<void(cmark_node *node, bool entering)> &visit)
{
    const Iterator iter(cmark_iter_new(root));
    for (cmark_event_type event; (event = cmark_iter_next(iter.get())) != CMARK_EVENT_DONE;)
        visit(cmark_iter_get_node(iter.get()), event == CMARK_EVENT_ENTER);
}

QString itemNumber(cmark_node *list, int index)
{
    if (cmark_node_get_list_type(list) != CMARK_ORDERED_LIST)
        return QString();
    return QString::number(qint64(cmark_node_get_list_start(list)) + index)
           + (cmark_node_get_list_delim(list) == CMARK_PAREN_DELIM ? u')' : u'.');
}

int lastLine(cmark_node *block)
{
    for (;;) {
        const cmark_node_type type = cmark_node_get_type(block);
        const bool holdsBlocks = type == CMARK_NODE_BLOCK_QUOTE || type == CMARK_NODE_LIST || type == CMARK_NODE_ITEM;
        cmark_node *last = holdsBlocks ? cmark_node_last_child(block) : nullptr;
        if (!last) // an end at column 0 is the end of the line before (cmark counts its line end)
            return cmark_node_get_end_line(block) - (cmark_node_get_end_column(block) == 0 ? 1 : 0);
        block = last;
    }
}

bool isBlock(cmark_node *node)
{
    return (cmark_node_get_type(node) & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_BLOCK;
}

bool isInline(cmark_node *node)
{
    return (cmark_node_get_type(node) & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_INLINE;
}

Extension extensionOf(cmark_node *node)
{
    const cmark_node_type type = cmark_node_get_type(node);
    if (type == CMARK_NODE_TABLE)
        return Extension::Table;
    if (type == CMARK_NODE_TABLE_ROW)
        return Extension::TableRow;
    if (type == CMARK_NODE_TABLE_CELL)
        return Extension::TableCell;
    if (type == CMARK_NODE_STRIKETHROUGH)
        return Extension::Strikethrough;
    return Extension::None;
}

bool isHeaderRow(cmark_node *row)
{
    return extensionOf(row) == Extension::TableRow && cmark_gfm_extensions_get_table_row_is_header(row);
}

std::vector<Alignment> columnAlignments(cmark_node *table)
{
    std::vector<Alignment> alignments;
    if (extensionOf(table) != Extension::Table)
        return alignments;
    const uint16_t columns = cmark_gfm_extensions_get_table_columns(table);
    const uint8_t *marks = cmark_gfm_extensions_get_table_alignments(table);
    for (uint16_t i = 0; i < columns; ++i) {
        switch (marks ? marks[i] : 0) {
        case 'l': alignments.push_back(Alignment::Left); break;
        case 'c': alignments.push_back(Alignment::Center); break;
        case 'r': alignments.push_back(Alignment::Right); break;
        default: alignments.push_back(Alignment::None); break;
        }
    }
    return alignments;
}

Task taskOf(cmark_node *item)
{
    if (cmark_node_get_type(item) != CMARK_NODE_ITEM)
        return Task::None;
    const char *type = cmark_node_get_type_string(item);
    if (!type || std::strcmp(type, "tasklist") != 0)
        return Task::None;
    return cmark_gfm_extensions_get_tasklist_item_checked(item) ? Task::Done : Task::Open;
}

} // namespace MarkdownTree
