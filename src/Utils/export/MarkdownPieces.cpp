#include "MarkdownPieces.h"

#include <QTextBoundaryFinder>

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The fence a line opens or closes: its character and length, after any indentation and block
// quote markers (a simple scan: a fence in a list item or a quote is a fence too, which at worst
// keeps a piece longer).
struct Fence
{
    QChar mark;
    qsizetype length = 0;
    bool onlyFence = false; // nothing but spaces follow it (a closing fence)
};

Fence fenceOf(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (isSpace(line.at(i)) || line.at(i) == u'>'))
        ++i;
    Fence fence;
    if (i == line.size() || (line.at(i) != u'`' && line.at(i) != u'~'))
        return fence;
    const QChar mark = line.at(i);
    qsizetype length = 0;
    while (i < line.size() && line.at(i) == mark) {
        ++i;
        ++length;
    }
    if (length < 3)
        return fence;
    const QStringView rest = line.mid(i);
    if (mark == u'`' && rest.contains(u'`')) // a code span, no fence
        return fence;
    fence.mark = mark;
    fence.length = length;
    fence.onlyFence = rest.trimmed().isEmpty();
    return fence;
}

bool isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

// Whether a line after a blank line starts a block that reads alike with what stands before it
// read apart: at column 0 (no continuation of a list item) and no list item (which would join the
// list before it).
bool startsBlockAlone(QStringView line)
{
    if (line.isEmpty() || isSpace(line.at(0)))
        return false;
    qsizetype i = 0;
    if (line.at(0) == u'-' || line.at(0) == u'+' || line.at(0) == u'*') {
        i = 1;
    } else {
        while (i < line.size() && i < 10 && line.at(i) >= u'0' && line.at(i) <= u'9')
            ++i;
        if (i == 0 || i == line.size() || (line.at(i) != u'.' && line.at(i) != u')'))
            return true;
        ++i;
    }
    return !(i == line.size() || isSpace(line.at(i)));
}

// The piece that starts at `start` (outside a fenced code block) ends where. A fenced code block
// or a table (lines holding "|") that starts it is kept whole: both read as little more than
// their text, and cut, a table's rows after the cut would read as text.
qsizetype cutAfter(const QString &text, qsizetype start, qsizetype bound)
{
    const qsizetype limit = start + bound;
    qsizetype blockCut = -1;
    qsizetype lineCut = -1;
    bool afterBlank = false;
    bool afterPipe = false; // the line before holds a "|": a table's rows may go on
    bool startsTable = false; // the piece starts with a line holding "|" that ends before the bound
    Fence open;
    qsizetype pos = start;
    while (pos < text.size() && (pos <= limit || ((open.length > 0 || (afterPipe && startsTable)) && lineCut < 0))) {
        qsizetype end = pos;
        while (end < text.size() && !isLineEnd(text.at(end)))
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text.at(next) == u'\r' && next + 1 < text.size() && text.at(next + 1) == u'\n' ? 2 : 1;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        if (open.length > 0) {
            const Fence fence = fenceOf(line);
            if (fence.mark == open.mark && fence.length >= open.length && fence.onlyFence) {
                open = Fence();
                if (lineCut < 0 && next > limit) // a fence that starts the piece and runs past the bound
                    return next;
            }
        } else {
            const bool pipe = line.contains(u'|');
            if (pos > start && !(pipe && afterPipe)) { // a table is cut between its rows only if it must
                if (pos > limit) // a table that starts the piece and runs past the bound
                    return pos;
                lineCut = pos;
                if (afterBlank && startsBlockAlone(line))
                    blockCut = pos;
            }
            open = fenceOf(line);
            afterBlank = isBlank(line);
            afterPipe = pipe;
            if (pos == start)
                startsTable = pipe && end <= limit;
        }
        pos = next;
    }
    if (blockCut > start)
        return blockCut;
    if (lineCut > start)
        return lineCut;
    if (open.length > 0 || startsTable) // a fence or a table that runs to the end
        return text.size();
    // One line longer than the bound: after its last run of spaces before the bound.
    for (qsizetype i = limit; i > start; --i) {
        if (text.at(i - 1) == u' ' && !isSpace(text.at(i)) && !isLineEnd(text.at(i)))
            return i;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(limit);
    qsizetype cut = graphemes.isAtBoundary() ? limit : graphemes.toPreviousBoundary();
    if (cut <= start)
        cut = graphemes.toNextBoundary();
    if (cut <= start || cut < 0)
        cut = limit;
    if (cut < text.size() && text.at(cut).isLowSurrogate())
        ++cut;
    return cut;
}

} // namespace

namespace MarkdownPieces {

std::vector<qsizetype> cuts(const QString &markdown, qsizetype bound)
{
    std::vector<qsizetype> result;
    qsizetype start = 0;
    while (markdown.size() - start > bound) {
        const qsizetype cut = cutAfter(markdown, start, bound);
        if (cut >= markdown.size())
            break;
        result.push_back(cut);
        start = cut;
    }
    return result;
}

} // namespace MarkdownPieces
