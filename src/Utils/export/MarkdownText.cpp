#include "MarkdownText.h"

#include "MarkdownTree.h"

#include <QStringList>

#include <cmark-gfm.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A line of a text as cmark-gfm counts them: each ends at "\n", "\r\n" or "\r".
struct Line
{
    qsizetype end; // where its line end starts (or the text ends)
    qsizetype next; // where the next line starts
};

std::vector<Line> linesOf(const QString &text)
{
    std::vector<Line> lines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            lines.push_back({i, i + 1});
        } else if (text.at(i) == u'\r') {
            const qsizetype next = i + 1 < text.size() && text.at(i + 1) == u'\n' ? i + 2 : i + 1;
            lines.push_back({i, next});
            i = next - 1;
        }
    }
    lines.push_back({text.size(), text.size()});
    return lines;
}

bool endsInTwoSpaces(const QString &text, const Line &line)
{
    return line.end >= 2 && text.at(line.end - 1) == u' ' && text.at(line.end - 2) == u' ';
}

// Where an inline ends: an extension's span (strikethrough) gives the line it starts on as its end,
// its last inline inside knows better.
int endLine(cmark_node *node)
{
    int line = 0;
    for (; node; node = cmark_node_last_child(node))
        line = std::max(line, cmark_node_get_end_line(node));
    return line;
}

// Which lines end in a soft break, by the source positions of the inlines before each break.
// cmark-gfm counts a paragraph's lines for its inlines with faults: a hard break made by a
// backslash does not count as a new line (each one puts the inlines after it one line early; it
// is counted here), nor does a line end inside a link's parentheses (a soft break after such a
// link may stay soft), and a paragraph that a table cuts short keeps no position at all (its soft
// breaks stay soft).
std::vector<bool> softBreakLines(const QString &text, const std::vector<Line> &lines, cmark_node *document)
{
    std::vector<bool> breaks(lines.size(), false);
    int linesMissed = 0;
    bool positionsLost = false;
    cmark_node *lastBreak = nullptr; // the last line break met, and the line it ends
    int lastBreakLine = 0;
    // The line that a line break ends: the one after the break before it, where the inline before
    // it ends, or where its parent starts (a paragraph's or a heading's own lines are counted right).
    const auto lineBefore = [&](cmark_node *lineEnd) -> std::size_t {
        int line = 0;
        if (cmark_node *before = cmark_node_previous(lineEnd)) {
            line = before == lastBreak ? lastBreakLine + 1 : endLine(before) + linesMissed;
        } else if (cmark_node *parent = cmark_node_parent(lineEnd)) {
            line = cmark_node_get_start_line(parent);
            const cmark_node_type type = cmark_node_get_type(parent);
            if (type != CMARK_NODE_PARAGRAPH && type != CMARK_NODE_HEADING)
                line += linesMissed;
        }
        lastBreak = lineEnd;
        lastBreakLine = line;
        return line > 0 && std::size_t(line) <= lines.size() ? std::size_t(line) : 0;
    };
    MarkdownTree::walk(document, [&](cmark_node *node, bool entering) {
        if (!entering)
            return;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH:
        case CMARK_NODE_HEADING:
            linesMissed = 0;
            positionsLost = cmark_node_get_start_line(node) == 0;
            break;
        case CMARK_NODE_LINEBREAK:
            if (positionsLost)
                break;
            if (const std::size_t line = lineBefore(node)) {
                const qsizetype end = lines[line - 1].end;
                if (end > 0 && text.at(end - 1) == u'\\')
                    ++linesMissed;
            }
            break;
        case CMARK_NODE_SOFTBREAK:
            if (positionsLost)
                break;
            // A line that ends in two spaces ends in a hard break: a count gone wrong adds none.
            if (const std::size_t line = lineBefore(node); line && !endsInTwoSpaces(text, lines[line - 1]))
                breaks[line - 1] = true;
            break;
        default:
            break;
        }
    });
    return breaks;
}

// The text as a reader shows it with every soft break made hard, its raw HTML as written. Only
// compared, never shown.
QByteArray shownWithHardBreaks(const QByteArray &utf8)
{
    const MarkdownTree::Tree document = MarkdownTree::read(utf8, MarkdownTree::Dialect::Export);
    char *html = cmark_render_html(document.get(), CMARK_OPT_HARDBREAKS | CMARK_OPT_UNSAFE, nullptr);
    const QByteArray shown(html);
    std::free(html);
    return shown;
}

} // namespace

QString normalizeMarkdown(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;

    const QByteArray utf8 = text.toUtf8();
    const std::vector<Line> lines = linesOf(text);
    const MarkdownTree::Tree document = MarkdownTree::read(utf8, MarkdownTree::Dialect::Export, true);
    const std::vector<bool> breaks = softBreakLines(text, lines, document.get());
    if (std::none_of(breaks.begin(), breaks.end(), [](bool b) { return b; }))
        return text;

    QString result;
    result.reserve(text.size() + text.size() / 8);
    qsizetype from = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += QStringView(text).mid(from, lines[i].end - from);
        if (breaks[i])
            result += QLatin1String("  ");
        result += QStringView(text).mid(lines[i].end, lines[i].next - lines[i].end);
        from = lines[i].next;
    }
    // The spaces only make soft breaks hard: should a position have misled the count, the
    // text stays as it was rather than gain spaces in code or a changed block.
    if (shownWithHardBreaks(result.toUtf8()) != shownWithHardBreaks(utf8))
        return text;
    return result;
}

namespace {

// Whether a blank line stood between `block` and the block before it in the same container.
bool blankLineBefore(cmark_node *block)
{
    cmark_node *previous = cmark_node_previous(block);
    if (!previous)
        return false;
    const int start = cmark_node_get_start_line(block);
    const int end = MarkdownTree::lastLine(previous);
    return start == 0 || end == 0 || start > end + 1;
}

// Writes a tree as plain text: the text of each block, line by line as it was written, block
// quotes led by "> ", list items by their marker and their further blocks indented under it.
// The further lines of an item's paragraph start where the item's marker does: written
// without indentation, they may be the paragraph's own (CommonMark takes a line after an item
// into its paragraph), and they stay where they were written.
class PlainTextWriter
{
public:
    QString write(cmark_node *document)
    {
        MarkdownTree::walk(document, [this](cmark_node *node, bool entering) { entering ? enter(node) : exit(node); });
        return m_lines.join(u'\n').trimmed();
    }

private:
    struct Container
    {
        QString first; // leads the container's first line
        QString rest; // leads its other lines
        bool item = false;
        bool started = false;
    };

    void enter(cmark_node *node)
    {
        const cmark_node_type type = cmark_node_get_type(node);
        const MarkdownTree::Extension extension = MarkdownTree::extensionOf(node);
        if (extension == MarkdownTree::Extension::TableCell) {
            if (cmark_node_previous(node))
                m_line += QLatin1String(" | ");
            m_cellStart = m_line.size();
            return;
        }
        if (extension == MarkdownTree::Extension::Strikethrough) {
            m_line += QLatin1String("~~"); // struck out: plain text keeps the marks that say so
            return;
        }
        if (MarkdownTree::isBlock(node) && type != CMARK_NODE_DOCUMENT && extension != MarkdownTree::Extension::TableRow
            && blankLineBefore(node))
            emitBlankLine();
        switch (type) {
        case CMARK_NODE_BLOCK_QUOTE:
            m_containers.push_back({QStringLiteral("> "), QStringLiteral("> ")});
            break;
        case CMARK_NODE_LIST:
            m_listItems.push_back(0);
            break;
        case CMARK_NODE_ITEM: {
            const QString number = MarkdownTree::itemNumber(cmark_node_parent(node), m_listItems.back()++);
            const QString marker = number.isEmpty() ? QStringLiteral("- ") : number + u' ';
            m_containers.push_back({marker, QString(marker.size(), u' '), true});
            switch (MarkdownTree::taskOf(node)) {
            case MarkdownTree::Task::Open: m_containers.back().first += QLatin1String("[ ] "); break;
            case MarkdownTree::Task::Done: m_containers.back().first += QLatin1String("[x] "); break;
            case MarkdownTree::Task::None: break;
            }
            break;
        }
        case CMARK_NODE_CODE_BLOCK: {
            QString code = MarkdownTree::literal(node);
            if (code.endsWith(u'\n'))
                code.chop(1);
            for (const QString &line : code.split(u'\n'))
                emitLine(line);
            break;
        }
        case CMARK_NODE_THEMATIC_BREAK:
            emitLine(QStringLiteral("---"));
            break;
        case CMARK_NODE_HTML_INLINE:
            if (MarkdownTree::isCellLineBreak(node)) {
                // A row stays one line: the lines of a cell stand apart by " / ", and an empty
                // one shows nothing.
                if (m_line.size() > m_cellStart && !m_line.endsWith(kCellLineBreak))
                    m_line += kCellLineBreak;
                break;
            }
            Q_FALLTHROUGH(); // an inert tree holds no other
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE:
            m_line += MarkdownTree::literal(node);
            break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
            emitLine(m_line);
            m_line.clear();
            m_paragraphGoesOn = true;
            break;
        default:
            break;
        }
    }

    void exit(cmark_node *node)
    {
        if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::Strikethrough) {
            m_line += QLatin1String("~~");
            return;
        }
        if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::TableRow) {
            while (m_line.endsWith(u' ')) // an empty last cell
                m_line.chop(1);
            emitLine(m_line); // a row a line, its cells apart by " | "
            m_line.clear();
            return;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH:
        case CMARK_NODE_HEADING:
            emitLine(m_line);
            m_line.clear();
            m_paragraphGoesOn = false;
            break;
        case CMARK_NODE_ITEM:
            if (!m_containers.back().started)
                emitLine(QString()); // an item without text still shows its marker
            m_containers.pop_back();
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            m_containers.pop_back();
            break;
        case CMARK_NODE_LIST:
            m_listItems.pop_back();
            break;
        default:
            break;
        }
    }

    void emitLine(const QString &text)
    {
        QString line;
        for (std::size_t i = 0; i < m_containers.size(); ++i) {
            Container &container = m_containers[i];
            const bool innermostItem = container.item && i + 1 == m_containers.size();
            if (!(m_paragraphGoesOn && innermostItem && container.started))
                line += container.started ? container.rest : container.first;
            container.started = true;
        }
        line += text;
        if (text.isEmpty()) {
            while (line.endsWith(u' '))
                line.chop(1);
        }
        m_lines.append(line);
    }

    void emitBlankLine()
    {
        QString line;
        for (const Container &container : m_containers)
            line += container.started ? container.rest : container.first;
        while (line.endsWith(u' '))
            line.chop(1);
        m_lines.append(line);
    }

    std::vector<Container> m_containers;
    std::vector<int> m_listItems; // of each list open, the items entered so far
    QStringList m_lines;
    QString m_line;
    bool m_paragraphGoesOn = false; // the next line continues a paragraph after a line break
    qsizetype m_cellStart = 0; // where the text of the table cell last entered starts in m_line
    static constexpr QLatin1String kCellLineBreak{" / "};
};

} // namespace

QString markdownToPlainText(const QString &markdown)
{
    const MarkdownTree::Tree document = MarkdownTree::parseInert(markdown);
    return PlainTextWriter().write(document.get());
}
