/*
 * Turns Markdown into a flat list of display blocks plus the measures of its tables. split()
 * parses the text into a cmark tree, adjusts line breaks and links in that tree, then has a
 * Splitter walk it in document order; quotes and lists leave no block of their own but raise the
 * depths stored in the blocks inside them. Inline content becomes escaped rich text through
 * inlineHtml(), while table cells also go through cellRuns() to be measured. columnWidths() later
 * turns those measures into widths for a given room, without the tree or the font.
 */
#include "MarkdownBlocks.h"

#include "export/MarkdownAddressLinks.h"
#include "export/MarkdownTree.h"
#include "export/TableFit.h"

#include <cmark-gfm.h>

#include <limits>
#include <numeric>

namespace {

using MarkdownBlocks::Block;
using MarkdownBlocks::Kind;
using MarkdownTree::Extension;

// Handed down by value, so a depth raised inside a quote or list is back to its old value for the
// blocks that follow it.
struct Nesting
{
    int quotes = 0;
    int lists = 0;
};

// The inline content of `container` as rich text: every character of its text escaped, only the
// links the inert tree kept (web and mail) as links. A heading's line breaks are spaces.
QString inlineHtml(cmark_node *container, bool breaksAsSpaces = false)
{
    QString html;
    MarkdownTree::walk(container, [&](cmark_node *node, bool entering) {
        // The walk also visits the container itself, which must add no tags: its block kind or
        // cell already stands for it.
        if (node == container)
            return;
        // Extension nodes are settled before the switch below, which knows only cmark's core
        // types.
        switch (MarkdownTree::extensionOf(node)) {
        case Extension::Strikethrough:
            html += entering ? QLatin1String("<s>") : QLatin1String("</s>");
            return;
        case Extension::None:
            break;
        default:
            return;
        }
        // Text, code and breaks ignore `entering`: they are leaves, which cmark visits once.
        // Emphasis, strong and links are visited twice and need it to open and close their tags.
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
            html += MarkdownTree::literal(node).toHtmlEscaped();
            break;
        case CMARK_NODE_CODE:
            html += QLatin1String("<code>") + MarkdownTree::literal(node).toHtmlEscaped() + QLatin1String("</code>");
            break;
        case CMARK_NODE_SOFTBREAK:
            html += u' ';
            break;
        case CMARK_NODE_LINEBREAK:
            html += breaksAsSpaces ? QStringLiteral(" ") : QStringLiteral("<br>");
            break;
        case CMARK_NODE_HTML_INLINE:
            // The inert tree keeps no markup but a table cell's line break.
            html += MarkdownTree::isCellLineBreak(node) ? QStringLiteral("<br>")
                                                        : MarkdownTree::literal(node).toHtmlEscaped();
            break;
        case CMARK_NODE_EMPH:
            html += entering ? QLatin1String("<i>") : QLatin1String("</i>");
            break;
        case CMARK_NODE_STRONG:
            html += entering ? QLatin1String("<b>") : QLatin1String("</b>");
            break;
        case CMARK_NODE_LINK:
            if (entering) {
                // The address is escaped as well, since a quote mark in it would otherwise end the
                // attribute early.
                const QString url = QString::fromUtf8(cmark_node_get_url(node));
                html += QLatin1String("<a href=\"") + url.toHtmlEscaped() + QLatin1String("\">");
            } else {
                html += QLatin1String("</a>");
            }
            break;
        default:
            break;
        }
    });
    return html;
}

// A cell's text in runs of one format each, as the table's measure reads it.
TableFit::Cell cellRuns(cmark_node *cell, bool header)
{
    TableFit::Cell runs;
    // Counters instead of flags, so that nested emphasis ends correctly: strong text in a header
    // cell goes from 1 to 2 and back to 1, and the rest of the cell stays bold.
    int strong = header ? 1 : 0;
    int emph = 0;
    // Takes the format from the counters as they stand when the text is met, so each run keeps its
    // own.
    const auto add = [&](const QString &text, bool code) {
        QTextCharFormat format;
        if (strong > 0)
            format.setFontWeight(QFont::Bold);
        if (emph > 0)
            format.setFontItalic(true);
        if (code)
            format.setFontFixedPitch(true);
        runs.push_back({text, format});
    };
    MarkdownTree::walk(cell, [&](cmark_node *node, bool entering) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
            add(MarkdownTree::literal(node), false);
            break;
        case CMARK_NODE_CODE:
            add(MarkdownTree::literal(node), true);
            break;
        case CMARK_NODE_SOFTBREAK:
            add(QStringLiteral(" "), false);
            break;
        case CMARK_NODE_LINEBREAK:
        case CMARK_NODE_HTML_INLINE:
            // A line separator breaks the line inside the run, so the longest line is measured per
            // line and not across the whole cell.
            if (cmark_node_get_type(node) == CMARK_NODE_LINEBREAK || MarkdownTree::isCellLineBreak(node))
                add(QString(QChar::LineSeparator), false);
            break;
        case CMARK_NODE_STRONG:
            strong += entering ? 1 : -1;
            break;
        case CMARK_NODE_EMPH:
            emph += entering ? 1 : -1;
            break;
        default:
            break;
        }
    });
    return runs;
}

// Collects the blocks and tables of one document. blocks() and block() call each other down the
// tree, and each block is appended as it is met, so the order of the list is the order of the
// text.
class Splitter
{
public:
    explicit Splitter(const QFont &font)
        : m_font(font)
    {
    }

    MarkdownBlocks::Text text;

    void blocks(cmark_node *parent, Nesting nesting)
    {
        for (cmark_node *node = cmark_node_first_child(parent); node; node = cmark_node_next(node))
            block(node, nesting, QString());
    }

private:
    Block make(Kind kind, Nesting nesting, const QString &marker)
    {
        Block b;
        b.kind = kind;
        b.quoteDepth = nesting.quotes;
        b.listDepth = nesting.lists;
        b.marker = marker;
        return b;
    }

    void block(cmark_node *node, Nesting nesting, const QString &marker)
    {
        // A table's node type comes from the extension and matches no case below. Its rows take no
        // marker, which is why list() writes the marker of an item that begins with a table
        // separately.
        if (MarkdownTree::extensionOf(node) == Extension::Table) {
            table(node, nesting);
            return;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH: {
            Block b = make(Kind::Paragraph, nesting, marker);
            b.html = inlineHtml(node);
            text.blocks.push_back(std::move(b));
            break;
        }
        case CMARK_NODE_HEADING: {
            // Qt would draw a first-level heading at twice the body size, larger than the
            // panel's own title: levels 1 and 2 show at level 3, deeper ones at level 4.
            Block b = make(Kind::Heading, nesting, marker);
            b.level = cmark_node_get_heading_level(node) <= 2 ? 3 : 4;
            // A heading's line breaks become spaces, unlike a paragraph's.
            b.html = inlineHtml(node, true);
            text.blocks.push_back(std::move(b));
            break;
        }
        // An HTML block is kept as plain source in `text`, not as rich text in `html`.
        case CMARK_NODE_CODE_BLOCK:
        case CMARK_NODE_HTML_BLOCK:
            code(MarkdownTree::literal(node), nesting, marker);
            break;
        case CMARK_NODE_THEMATIC_BREAK:
            text.blocks.push_back(make(Kind::Rule, nesting, marker));
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            ++nesting.quotes;
            // The marker is not passed on; list() has already written it for an item that begins
            // with a quote.
            blocks(node, nesting);
            break;
        case CMARK_NODE_LIST:
            list(node, nesting);
            break;
        default:
            break;
        }
    }

    void code(const QString &literal, Nesting nesting, const QString &marker)
    {
        QStringList lines = literal.split(u'\n');
        // A literal that ends in a newline splits into one empty line too many: "a", "b" and ""
        // for two lines. A wholly empty literal gives a single empty line, which stays, so that an
        // empty code block still makes a block and can carry its marker.
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();
        // With 40 lines a piece, 95 lines make pieces of 40, 40 and 15, and only the first carries
        // the marker.
        for (qsizetype from = 0; from < lines.size(); from += MarkdownBlocks::kCodeLines) {
            Block b = make(Kind::Code, nesting, from == 0 ? marker : QString());
            b.text = lines.mid(from, MarkdownBlocks::kCodeLines).join(u'\n');
            text.blocks.push_back(std::move(b));
        }
    }

    // Each item's first block carries its marker; its blocks stand one level right of the list.
    void list(cmark_node *list, Nesting nesting)
    {
        ++nesting.lists;
        int index = 0;
        for (cmark_node *item = cmark_node_first_child(list); item; item = cmark_node_next(item), ++index) {
            QString marker = MarkdownTree::itemNumber(list, index);
            // Items without a number get a bullet by depth: filled at odd depths, hollow at even
            // ones. Numbered lists around the item count towards the depth too.
            if (marker.isEmpty())
                marker = nesting.lists % 2 == 1 ? QStringLiteral("\u2022") : QStringLiteral("\u25E6");
            switch (MarkdownTree::taskOf(item)) {
            case MarkdownTree::Task::Open:
                marker += QStringLiteral(" \u2610");
                break;
            case MarkdownTree::Task::Done:
                marker += QStringLiteral(" \u2611");
                break;
            case MarkdownTree::Task::None:
                break;
            }
            cmark_node *first = cmark_node_first_child(item);
            // An item that is empty or begins with, say, a quote, a nested list or a table has no
            // first block to carry the marker, so an empty paragraph takes it. Without that its
            // bullet, number or task box would be lost.
            if (!first || (cmark_node_get_type(first) != CMARK_NODE_PARAGRAPH
                           && cmark_node_get_type(first) != CMARK_NODE_HEADING
                           && cmark_node_get_type(first) != CMARK_NODE_CODE_BLOCK)) {
                text.blocks.push_back(make(Kind::Paragraph, nesting, marker));
                marker.clear();
            }
            for (cmark_node *child = first; child; child = cmark_node_next(child)) {
                block(child, nesting, marker);
                // Cleared after the first child, so the item's later blocks are indented like it
                // but show no second marker.
                marker.clear();
            }
        }
    }

    void table(cmark_node *table, Nesting nesting)
    {
        // The table is appended only after its rows, at the end of this method. The index still
        // holds because cells contain inline content only, so no other table can be added in
        // between.
        const int index = int(text.tables.size());
        std::vector<TableFit::Row> measured;
        QStringList headings;
        int rowIndex = 0;
        for (cmark_node *row = cmark_node_first_child(table); row; row = cmark_node_next(row), ++rowIndex) {
            const bool header = MarkdownTree::isHeaderRow(row);
            Block b = make(Kind::Row, nesting, QString());
            b.table = index;
            b.row = rowIndex;
            TableFit::Row runs;
            QStringList lines;
            int column = 0;
            for (cmark_node *cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell), ++column) {
                const QString html = inlineHtml(cell);
                b.cells << html;
                runs.push_back(cellRuns(cell, header));
                // Relies on the header row coming first, as it does in a GFM table: the headings
                // must be complete before a body row uses them. The header row's own `lines` stay
                // empty.
                if (header) {
                    headings << inlineHtml(cell, true);
                } else if (!html.isEmpty()) {
                    // Under the heading "Price", a cell "5" becomes a bold "Price:" followed by 5.
                    // A cell without a heading stands alone, and an empty cell leaves no line.
                    const QString heading = column < headings.size() ? headings.at(column) : QString();
                    lines << (heading.isEmpty() ? html : QLatin1String("<b>") + heading + QLatin1String(":</b> ") + html);
                }
            }
            // Shown as lines, the header row's headings lead each of the other rows' lines.
            b.lines = lines.join(QLatin1String("<br>"));
            // The header row is measured with the others, in bold, so a column is also wide enough
            // for its heading.
            measured.push_back(std::move(runs));
            text.blocks.push_back(std::move(b));
        }
        TableFit::Measure measure(m_font, nullptr);
        MarkdownBlocks::Table columns;
        // With no room to share the widths are the widest words; with all the room they are the
        // longest lines.
        columns.widest = measure.columnWidths(measured, 1, 0);
        columns.longest = measure.columnWidths(measured, 1, std::numeric_limits<qreal>::max());
        text.tables.push_back(std::move(columns));
    }

    QFont m_font;
};

} // namespace

namespace MarkdownBlocks {

// Decides which rows the model keeps on an update. A field left out here would let a changed row
// pass as equal and stay stale on screen. As `table` is compared, a table added earlier in the
// text makes the rows of later tables differ.
bool Block::operator==(const Block &other) const
{
    return kind == other.kind && html == other.html && text == other.text && level == other.level
           && quoteDepth == other.quoteDepth && listDepth == other.listDepth && marker == other.marker
           && table == other.table && row == other.row && cells == other.cells && lines == other.lines;
}

Text split(const QString &markdown, const QFont &font)
{
    // Blank text gives no blocks and no tables, and skips the parser.
    if (markdown.trimmed().isEmpty())
        return {};
    // Owns the nodes, so it must outlive the walk below, which works on raw pointers into it. Both
    // changes to the tree have to come before that walk.
    const MarkdownTree::Tree document = MarkdownTree::parseInert(markdown);
    // The model often ends a line with a single line break where it means a new line.
    MarkdownTree::makeLineBreaksHard(document.get());
    MarkdownAddressLinks::link(document.get());
    Splitter splitter(font);
    splitter.blocks(document.get(), Nesting());
    // A member is not moved on return by itself; without the move the whole result would be
    // copied.
    return std::move(splitter.text);
}

// Needs `widest` and `longest` of equal length, as it reads both by the same index.
std::vector<qreal> columnWidths(const Table &table, qreal width)
{
    // Padding comes off first: two columns in a width of 200 leave 200 - 2 × 8 × 2 = 168 for text.
    const qreal room = width - 2 * kCellPadding * qreal(table.widest.size());
    const qreal least = std::accumulate(table.widest.begin(), table.widest.end(), qreal(0));
    const qreal most = std::accumulate(table.longest.begin(), table.longest.end(), qreal(0));
    // With widest words of 40 and 60 (100 in all), a width of 120 leaves room for 88 and the
    // result is empty. A width of 0 makes the room negative and ends here too.
    if (table.widest.empty() || least > room)
        return {};
    // Columns that fit keep their longest lines and are not stretched to fill the width.
    if (most <= room || most <= least)
        return table.longest;
    std::vector<qreal> widths(table.widest.size());
    // Here `most` is above the room and `least` is not, so the divisor is positive and the share
    // lies from 0 to below 1. With room 168, widest 40 and 60, and longest 80 and 190, it is 68 /
    // 170 = 0.4; the columns get 56 and 112, which add up to 168.
    const qreal share = (room - least) / (most - least);
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = table.widest[c] + (table.longest[c] - table.widest[c]) * share;
    return widths;
}

} // namespace MarkdownBlocks
