#include "MarkdownBlocks.h"

#include "MarkdownSyntax.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

using MarkdownSyntax::isAsciiPunctuation;
using MarkdownSyntax::isSpaceOrTab;

constexpr int kTabStop = 4;
constexpr int kCodeIndent = 4;
constexpr qsizetype kMaxLabelLength = 999;

// One line as CommonMark walks it: a position, and the column it stands at, a tab reaching to the
// next multiple of four. Walking by columns can take part of a tab (a block quote's ">" followed by
// a tab takes one column of it); the position then stays on the tab.
class LineWalk
{
public:
    explicit LineWalk(QStringView line)
        : m_line(line)
    {
    }

    bool atEnd(qsizetype i) const { return i >= m_line.size(); }
    bool is(qsizetype i, char16_t c) const { return i < m_line.size() && m_line.at(i) == c; }
    bool isSpaceOrTabAt(qsizetype i) const { return i < m_line.size() && isSpaceOrTab(m_line.at(i)); }
    QStringView line() const { return m_line; }
    qsizetype offset() const { return m_offset; }
    int column() const { return m_column; }

    // Looks past the spaces and tabs from here (without moving): where the first other character
    // stands, how many columns in, and whether the line ends first.
    void findFirstNonspace()
    {
        qsizetype i = m_offset;
        int column = m_column;
        for (; i < m_line.size(); ++i) {
            if (m_line.at(i) == u' ')
                ++column;
            else if (m_line.at(i) == u'\t')
                column += kTabStop - column % kTabStop;
            else
                break;
        }
        m_firstNonspace = i;
        m_indent = column - m_column;
    }
    qsizetype firstNonspace() const { return m_firstNonspace; }
    int indent() const { return m_indent; }
    bool blank() const { return atEnd(m_firstNonspace); }

    void advanceColumns(int count)
    {
        while (count > 0 && m_offset < m_line.size()) {
            if (m_line.at(m_offset) == u'\t') {
                const int toTabStop = kTabStop - m_column % kTabStop;
                const int step = std::min(count, toTabStop);
                m_column += step;
                if (step == toTabStop)
                    ++m_offset;
                count -= step;
            } else {
                ++m_offset;
                ++m_column;
                --count;
            }
        }
    }

    void advanceTo(qsizetype position)
    {
        while (m_offset < position && m_offset < m_line.size()) {
            m_column += m_line.at(m_offset) == u'\t' ? kTabStop - m_column % kTabStop : 1;
            ++m_offset;
        }
    }

private:
    QStringView m_line;
    qsizetype m_offset = 0;
    int m_column = 0;
    qsizetype m_firstNonspace = 0;
    int m_indent = 0;
};

qsizetype runLength(QStringView s, qsizetype i, QChar c)
{
    qsizetype n = 0;
    while (i + n < s.size() && s.at(i + n) == c)
        ++n;
    return n;
}

bool onlySpacesFrom(QStringView s, qsizetype i)
{
    for (; i < s.size(); ++i) {
        if (!isSpaceOrTab(s.at(i)))
            return false;
    }
    return true;
}

// "#" to "######" followed by a space, a tab or the line end.
bool isAtxHeadingStart(QStringView s, qsizetype i)
{
    const qsizetype marks = runLength(s, i, u'#');
    return marks >= 1 && marks <= 6 && (i + marks >= s.size() || isSpaceOrTab(s.at(i + marks)));
}

// The length of the opening fence at `i`, or 0: three or more "`" or "~"; after backticks, the
// info string holds none.
qsizetype openingFenceLength(QStringView s, qsizetype i)
{
    if (i >= s.size() || (s.at(i) != u'`' && s.at(i) != u'~'))
        return 0;
    const qsizetype length = runLength(s, i, s.at(i));
    if (length < 3 || (s.at(i) == u'`' && s.mid(i + length).contains(u'`')))
        return 0;
    return length;
}

// A run of "=" or of "-" with nothing but spaces after it.
bool isSetextUnderline(QStringView s, qsizetype i)
{
    if (i >= s.size() || (s.at(i) != u'=' && s.at(i) != u'-'))
        return false;
    return onlySpacesFrom(s, i + runLength(s, i, s.at(i)));
}

// Three or more of one of "*", "-", "_", with spaces and tabs between them and nothing else.
bool isThematicBreak(QStringView s, qsizetype i)
{
    if (i >= s.size() || (s.at(i) != u'*' && s.at(i) != u'-' && s.at(i) != u'_'))
        return false;
    const QChar mark = s.at(i);
    int marks = 0;
    for (; i < s.size(); ++i) {
        if (s.at(i) == mark)
            ++marks;
        else if (!isSpaceOrTab(s.at(i)))
            return false;
    }
    return marks >= 3;
}

// The width of a list marker at `i` ("-", "+", "*", or up to nine digits and "." or ")"), or 0.
// A list item interrupts a paragraph only when it has text on its first line and, numbered,
// starts at 1.
qsizetype listMarkerWidth(QStringView s, qsizetype i, bool interruptsParagraph)
{
    qsizetype end = i;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+' || s.at(i) == u'*')) {
        end = i + 1;
    } else {
        qsizetype digits = 0;
        while (digits < 9 && i + digits < s.size() && s.at(i + digits).isDigit() && s.at(i + digits).unicode() < 0x80)
            ++digits;
        if (digits == 0 || i + digits >= s.size() || (s.at(i + digits) != u'.' && s.at(i + digits) != u')'))
            return 0;
        if (interruptsParagraph && s.mid(i, digits).toInt() != 1)
            return 0;
        end = i + digits + 1;
    }
    if (end < s.size() && !isSpaceOrTab(s.at(end)))
        return 0;
    if (interruptsParagraph && onlySpacesFrom(s, end))
        return 0;
    return end - i;
}

// Where a link title that opens at `i` ("...", '...' or (...)) ends, just after its closing
// mark, or -1.
qsizetype linkTitleEnd(const QString &s, qsizetype i)
{
    if (i >= s.size() || (s.at(i) != u'"' && s.at(i) != u'\'' && s.at(i) != u'('))
        return -1;
    const QChar close = s.at(i) == u'(' ? QChar(u')') : s.at(i);
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s.at(j) == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s.at(j + 1)))
            ++j;
        else if (s.at(j) == close)
            return j + 1;
        else if (close == u')' && s.at(j) == u'(')
            return -1;
    }
    return -1;
}

// Just after the line end of spaces from `i`, or -1 when something else comes first.
qsizetype lineEndAfterSpaces(const QString &s, qsizetype i)
{
    while (i < s.size() && isSpaceOrTab(s.at(i)))
        ++i;
    if (i == s.size())
        return i;
    return s.at(i) == u'\n' ? i + 1 : -1;
}

// Where a link reference definition that starts at `i` ends (after its line end), or -1.
qsizetype referenceDefinitionEnd(const QString &s, qsizetype i)
{
    if (i >= s.size() || s.at(i) != u'[')
        return -1;
    qsizetype j = i + 1;
    bool hasText = false;
    for (; j < s.size() && s.at(j) != u']'; ++j) {
        if (s.at(j) == u'[' || j - i > kMaxLabelLength)
            return -1;
        if (s.at(j) == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s.at(j + 1)))
            ++j;
        if (!s.at(j).isSpace())
            hasText = true;
    }
    if (!hasText || j + 1 >= s.size() || s.at(j + 1) != u':')
        return -1;
    const qsizetype destinationStart = MarkdownSyntax::skipLinkSpace(s, j + 2);
    const MarkdownSyntax::Destination destination = MarkdownSyntax::parseDestination(s, destinationStart);
    if (!destination.valid || destination.end == destinationStart)
        return -1;
    const qsizetype titleStart = MarkdownSyntax::skipLinkSpace(s, destination.end);
    if (titleStart > destination.end) {
        const qsizetype titleEnd = linkTitleEnd(s, titleStart);
        const qsizetype end = titleEnd < 0 ? -1 : lineEndAfterSpaces(s, titleEnd);
        if (end >= 0)
            return end;
    }
    return lineEndAfterSpaces(s, destination.end);
}

// Whether a paragraph holds more than link reference definitions: only then does an underline
// make it a heading (the definitions are read first, and nothing is left to be one).
bool holdsMoreThanDefinitions(const QString &paragraph)
{
    qsizetype i = 0;
    while (i < paragraph.size()) {
        const qsizetype end = referenceDefinitionEnd(paragraph, i);
        if (end < 0)
            break;
        i = end;
    }
    for (; i < paragraph.size(); ++i) {
        if (!isSpaceOrTab(paragraph.at(i)) && paragraph.at(i) != u'\n')
            return true;
    }
    return false;
}

enum class Kind { Document, Quote, Item, Paragraph, Fence, IndentedCode };

struct Block
{
    explicit Block(Kind kind = Kind::Document)
        : kind(kind)
    {
    }

    Kind kind;
    int contentIndent = 0; // a list item: the columns its content stands in
    bool holdsBlocks = false; // a list item: one opened on a blank line ends at the next unless it does
    QChar fenceMark; // a fence
    qsizetype fenceLength = 0;
    qsizetype begin = 0; // a fence: where its opening line starts
    QString text; // a paragraph: its lines, for link reference definitions
};

// Reads the lines one by one into the blocks that are open (the document, then block quotes and
// list items, then at most one leaf); a leaf that holds one line only (a heading, a rule) is never
// kept open.
class BlockReader
{
public:
    MarkdownBlocks::TopLevelFences read(const QString &text)
    {
        for (qsizetype pos = 0; pos < text.size();) {
            qsizetype end = pos;
            while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
                ++end;
            readLine(QStringView(text).mid(pos, end - pos), pos, end);
            pos = end + 1;
            if (end + 1 < text.size() && text.at(end) == u'\r' && text.at(end + 1) == u'\n')
                ++pos;
        }
        if (m_open.size() > 1 && m_open.at(1).kind == Kind::Fence) {
            const Block &fence = m_open.at(1);
            m_result.blocks.append({fence.begin, text.size()});
            m_result.openFence = QString(fence.fenceLength, fence.fenceMark);
        }
        return m_result;
    }

private:
    void readLine(QStringView line, qsizetype begin, qsizetype end)
    {
        LineWalk walk(line);

        // The open blocks the line continues.
        std::size_t matched = 0;
        for (std::size_t i = 1; i < m_open.size(); ++i) {
            walk.findFirstNonspace();
            Block &block = m_open[i];
            bool continues = false;
            switch (block.kind) {
            case Kind::Quote:
                continues = walk.indent() <= 3 && walk.is(walk.firstNonspace(), u'>');
                if (continues) {
                    walk.advanceColumns(walk.indent() + 1);
                    if (walk.isSpaceOrTabAt(walk.offset()))
                        walk.advanceColumns(1);
                }
                break;
            case Kind::Item:
                if (walk.indent() >= block.contentIndent) {
                    walk.advanceColumns(block.contentIndent);
                    continues = true;
                } else if (walk.blank() && block.holdsBlocks) {
                    walk.advanceTo(walk.firstNonspace());
                    continues = true;
                }
                break;
            case Kind::Fence:
                if (closesFence(walk, block)) {
                    if (i == 1)
                        m_result.blocks.append({block.begin, end});
                    m_open.resize(i);
                    return;
                }
                continues = true;
                break;
            case Kind::IndentedCode:
                if (walk.indent() >= kCodeIndent) {
                    walk.advanceColumns(kCodeIndent);
                    continues = true;
                } else if (walk.blank()) {
                    walk.advanceTo(walk.firstNonspace());
                    continues = true;
                }
                break;
            case Kind::Paragraph:
                continues = !walk.blank();
                break;
            case Kind::Document:
                break;
            }
            if (!continues)
                break;
            matched = i;
        }

        // The blocks the line starts, each inside the one before.
        std::size_t container = matched;
        bool opened = false;
        // A new block ends the blocks the line did not continue, and a paragraph, which holds no
        // blocks, when it is the container itself.
        const auto start = [&](Block block) {
            m_open.resize(container + 1);
            if (m_open.back().kind == Kind::Paragraph)
                m_open.pop_back();
            if (m_open.back().kind == Kind::Item)
                m_open.back().holdsBlocks = true;
            m_open.push_back(std::move(block));
            container = m_open.size() - 1;
            opened = true;
        };
        const auto startOneLineBlock = [&] {
            start(Block{Kind::Paragraph});
            m_open.pop_back();
        };
        bool maybeLazy = m_open.back().kind == Kind::Paragraph;
        while (m_open.at(container).kind != Kind::Fence && m_open.at(container).kind != Kind::IndentedCode) {
            walk.findFirstNonspace();
            const bool indented = walk.indent() >= kCodeIndent;
            const qsizetype at = walk.firstNonspace();
            const bool inParagraph = m_open.at(container).kind == Kind::Paragraph;
            if (indented) {
                if (maybeLazy || walk.blank())
                    break;
                walk.advanceColumns(kCodeIndent);
                start(Block{Kind::IndentedCode});
                break;
            }
            if (walk.is(at, u'>')) {
                walk.advanceTo(at + 1);
                if (walk.isSpaceOrTabAt(walk.offset()))
                    walk.advanceColumns(1);
                start(Block{Kind::Quote});
            } else if (isAtxHeadingStart(line, at)) {
                startOneLineBlock();
                return;
            } else if (const qsizetype length = openingFenceLength(line, at)) {
                Block fence{Kind::Fence};
                fence.fenceMark = line.at(at);
                fence.fenceLength = length;
                fence.begin = begin;
                start(std::move(fence));
                return; // the rest of the line is the fence's info string
            } else if (inParagraph && isSetextUnderline(line, at)) {
                if (holdsMoreThanDefinitions(m_open.back().text)) {
                    m_open.pop_back(); // the paragraph is a heading now, and ends here
                    return;
                }
                break; // the line goes on with the paragraph
            } else if (isThematicBreak(line, at)) {
                startOneLineBlock();
                return;
            } else if (const qsizetype width = listMarkerWidth(line, at, inParagraph)) {
                const int markerIndent = walk.indent();
                walk.advanceTo(at + width);
                const LineWalk afterMarker = walk;
                while (walk.column() - afterMarker.column() <= 5 && walk.isSpaceOrTabAt(walk.offset()))
                    walk.advanceColumns(1);
                const int spaces = walk.column() - afterMarker.column();
                int padding = int(width) + spaces;
                // Five columns and more start indented code inside the item; a blank rest starts
                // nothing: the content then stands one column after the marker.
                if (spaces >= 5 || spaces < 1 || walk.atEnd(walk.offset())) {
                    padding = int(width) + 1;
                    walk = afterMarker;
                    if (spaces > 0)
                        walk.advanceColumns(1);
                }
                Block item{Kind::Item};
                item.contentIndent = markerIndent + padding;
                start(std::move(item));
            } else {
                break;
            }
            maybeLazy = false;
        }

        // The rest of the line: a lazy line of a paragraph the line did not continue, a line of
        // code, or text.
        walk.findFirstNonspace();
        const QString rest = line.mid(walk.firstNonspace()).toString();
        if (!opened && m_open.back().kind == Kind::Paragraph && matched + 1 < m_open.size() && !walk.blank()) {
            m_open.back().text += u'\n' + line.mid(walk.offset());
            return;
        }
        m_open.resize(container + 1);
        Block &block = m_open.back();
        if (block.kind == Kind::Fence || block.kind == Kind::IndentedCode || walk.blank())
            return;
        if (block.kind == Kind::Paragraph) {
            block.text += u'\n' + rest;
            return;
        }
        Block paragraph{Kind::Paragraph};
        paragraph.text = rest;
        start(std::move(paragraph));
    }

    // Whether the line is the fence's closing one: at most three columns in, a run of its mark at
    // least as long as its opening run, and nothing but spaces after it.
    static bool closesFence(const LineWalk &walk, const Block &fence)
    {
        const qsizetype at = walk.firstNonspace();
        if (walk.indent() > 3 || !walk.is(at, fence.fenceMark.unicode()))
            return false;
        const qsizetype length = runLength(walk.line(), at, fence.fenceMark);
        return length >= fence.fenceLength && onlySpacesFrom(walk.line(), at + length);
    }

    std::vector<Block> m_open{Block()};
    MarkdownBlocks::TopLevelFences m_result;
};

} // namespace

namespace MarkdownBlocks {

TopLevelFences topLevelFences(const QString &markdown)
{
    return BlockReader().read(markdown);
}

} // namespace MarkdownBlocks
