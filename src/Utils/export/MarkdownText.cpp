#include "MarkdownText.h"

#include "ExportDocument.h"
#include "MarkdownTree.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmark-gfm.h>

#include <vector>

namespace {

using ExportDocument::compiledPattern;

struct NormalizePatterns
{
    const QRegularExpression blockStart =
        compiledPattern(QStringLiteral(R"re(^\s{0,3}(?:#{1,6}(?:\s|$)|[-*+]\s|\d+[.)]\s|```|~~~|\|))re"));
    const QRegularExpression rule = compiledPattern(QStringLiteral(R"re(^\s{0,3}([-*_=])(?:\s*\1){2,}\s*$)re"));
    const QRegularExpression heading = compiledPattern(QStringLiteral(R"re(^\s{0,3}#{1,6}(?:\s|$))re"));
    const QRegularExpression tableRow = compiledPattern(QStringLiteral(R"re(^\s{0,3}\|)re"));
    const QRegularExpression fence = compiledPattern(QStringLiteral(R"re(^\s{0,3}(?:```|~~~))re"));
    const QRegularExpression quote = compiledPattern(QStringLiteral(R"re(^\s{0,3}>\s?(.*)$)re"));
    const QRegularExpression indentedCode = compiledPattern(QStringLiteral(R"re(^(?: {4}|\t))re"));
};

const NormalizePatterns &normalizePatterns()
{
    static const NormalizePatterns patterns;
    return patterns;
}

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

bool matches(const QRegularExpression &re, const QString &s)
{
    return re.match(s).hasMatch();
}

} // namespace

bool needsHardBreak(const QString &line, const QString &next)
{
    if (isBlank(line) || isBlank(next))
        return false;
    if (line.endsWith(QLatin1String("  ")) || line.endsWith(QLatin1Char('\\')))
        return false;

    const NormalizePatterns &p = normalizePatterns();
    const QRegularExpressionMatch lineQuote = p.quote.match(line);
    const QRegularExpressionMatch nextQuote = p.quote.match(next);
    if (nextQuote.hasMatch() && !lineQuote.hasMatch())
        return false; // a quote that begins starts a new block
    const QString content = lineQuote.hasMatch() ? lineQuote.captured(1) : line;
    const QString nextContent = nextQuote.hasMatch() ? nextQuote.captured(1) : next;

    if (isBlank(content) || isBlank(nextContent))
        return false; // a bare ">" separates paragraphs inside a quote
    if (matches(p.heading, content) || matches(p.tableRow, content) || matches(p.rule, content))
        return false;
    if (matches(p.blockStart, nextContent) || matches(p.rule, nextContent)
        || matches(p.indentedCode, nextContent))
        return false;
    return true;
}

QString normalizeMarkdown(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;

    const NormalizePatterns &p = normalizePatterns();
    QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    bool insideFence = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (matches(p.fence, line)) {
            insideFence = !insideFence;
            continue;
        }
        if (insideFence || matches(p.fence, lines.at(i + 1)))
            continue;
        if (needsHardBreak(line, lines.at(i + 1)))
            lines[i].append(QLatin1String("  "));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The line a block's source ends on (its last leaf's, for a block that holds blocks); 0 for a
// block that the inert reading made (it has no source).
int lastSourceLine(cmark_node *block)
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

// Whether a blank line stood between `block` and the block before it in the same container.
bool blankLineBefore(cmark_node *block)
{
    cmark_node *previous = cmark_node_previous(block);
    if (!previous)
        return false;
    const int start = cmark_node_get_start_line(block);
    const int end = lastSourceLine(previous);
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
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE:
        case CMARK_NODE_HTML_INLINE:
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
};

} // namespace

QString markdownToPlainText(const QString &markdown)
{
    const MarkdownTree::Tree document = MarkdownTree::parseInert(markdown);
    return PlainTextWriter().write(document.get());
}
