#include "MarkdownTextDocument.h"

#include "ExportLinks.h"
#include "MarkdownTree.h"
#include "TableFit.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBoundaryFinder>
#include <QTextList>

#include <cmark-gfm.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kQuoteIndent = 40; // pixels a block quote level, as Qt's HTML and Markdown readers
constexpr qreal kColumnGap = 8; // pixels between two columns' text, half of it before the first

// The text of a block keeps at least this share of the line, however deep it is nested.
constexpr qreal kLeastLineShare = 0.25;

// Qt lays out a run of text without a line break opportunity (UAX #14) from its start again for
// each line it breaks it into, so 2 MB of "*_" alternating took time that grew with the square of
// its length. In a run of more than kLongRun characters without one, a zero-width space stands
// between each two graphemes, where Qt breaks such a run anyway: its lines are then made of short
// words. What the page shows stays the same. `carried` is the length of the run that the text
// continues (the text before it in its block, from its last opportunity), and becomes the run it
// ends with; text with no such run is returned as it is.
constexpr qsizetype kLongRun = 1000;

QString withBreakableRuns(const QString &text, qsizetype &carried)
{
    const qsizetype before = carried;
    std::vector<std::pair<qsizetype, qsizetype>> runs; // [start, end) of each long run's part here
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary()) {
        const qsizetype length = (start == 0 ? before : 0) + at - start;
        if (length > kLongRun)
            runs.emplace_back(start, at);
        if (at >= text.size()) { // the text's end, an opportunity only after white space
            carried = text.back().isSpace() ? 0 : length;
            break;
        }
        start = at;
    }
    if (runs.empty())
        return text;
    QString out;
    out.reserve(text.size() * 2);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype done = 0;
    for (const auto &[runStart, runEnd] : runs) {
        out += QStringView(text).sliced(done, runStart - done);
        if (runStart == 0 && before > 0)
            out += QChar(0x200B); // apart from the run's text before it
        graphemes.setPosition(runStart);
        qsizetype from = runStart;
        for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next < runEnd; next = graphemes.toNextBoundary()) {
            out += QStringView(text).sliced(from, next - from);
            out += QChar(0x200B);
            from = next;
        }
        out += QStringView(text).sliced(from, runEnd - from);
        done = runEnd;
    }
    out += QStringView(text).sliced(done);
    return out;
}

// The highest level of the headings in `document` (1 is the highest), 6 when it has none.
int highestHeadingLevel(cmark_node *document)
{
    int highest = 6;
    MarkdownTree::walk(document, [&highest](cmark_node *node, bool entering) {
        if (entering && cmark_node_get_type(node) == CMARK_NODE_HEADING)
            highest = std::min(highest, cmark_node_get_heading_level(node));
    });
    return highest;
}

class Writer
{
public:
    Writer(QTextCursor &cursor, const MarkdownTextDocument::Style &style)
        : m_cursor(cursor)
        , m_style(style)
        , m_fixedFont(QFontDatabase::systemFont(QFontDatabase::FixedFont))
        // Qt's reader takes two thirds of the default font's size in points.
        , m_paragraphMargin(QFont().pointSize() * 2 / 3)
        , m_indentWidth(cursor.document()->indentWidth())
        // Each level of a quote or a list moves the text one indent to the right; a quote takes
        // one more on the right.
        , m_indentingLevels(std::max(1, int((style.lineWidth * (1 - kLeastLineShare) - kQuoteIndent)
                                            / std::max<qreal>(m_indentWidth, kQuoteIndent))))
    {
    }

    void write(cmark_node *document)
    {
        m_highestHeading = highestHeadingLevel(document);
        MarkdownTree::walk(document, [this](cmark_node *node, bool entering) { entering ? enter(node) : exit(node); });
    }

private:
    struct List
    {
        QTextListFormat format;
        bool indents = true; // see enterNesting
        QTextList *list = nullptr; // of the items written last; made with its first item's block
        // Qt 6.4's lists count from 1: a numbered list that starts elsewhere, or that is too long
        // for one Qt list (kItemsPerList), writes its numbers as text, each item indented as a
        // list's would be.
        bool numbersAsText = false;
        int start = 1;
        int items = 0;
    };

    // Qt marks every item of a list anew whenever one is added to it, which makes a long list cost
    // the square of its length: a bullet list is written as Qt lists of this many items at most,
    // which look the same, one after the other.
    static constexpr int kItemsPerList = 200;

    static int itemCount(cmark_node *list)
    {
        int count = 0;
        for (cmark_node *item = cmark_node_first_child(list); item; item = cmark_node_next(item))
            ++count;
        return count;
    }

    void enter(cmark_node *node)
    {
        switch (MarkdownTree::extensionOf(node)) {
        case MarkdownTree::Extension::Table:
            m_table = {};
            m_table.open = true;
            m_table.alignments = MarkdownTree::columnAlignments(node);
            m_table.base = m_formats.back();
            return;
        case MarkdownTree::Extension::TableRow:
            m_table.rows.emplace_back();
            m_table.headerRow = MarkdownTree::isHeaderRow(node);
            m_table.headerFirst |= m_table.headerRow && m_table.rows.size() == 1;
            return;
        case MarkdownTree::Extension::TableCell: {
            m_table.rows.back().emplace_back();
            QTextCharFormat text = m_formats.back();
            if (m_table.headerRow)
                text.setFontWeight(QFont::Bold);
            m_formats.push_back(text);
            return;
        }
        case MarkdownTree::Extension::Strikethrough: {
            QTextCharFormat struck = m_formats.back();
            struck.setFontStrikeOut(true);
            m_formats.push_back(struck);
            return;
        }
        case MarkdownTree::Extension::None:
            break;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_LIST: {
            const bool indents = enterNesting();
            m_shownLists += indents;
            List list{listFormat(node), indents};
            if (cmark_node_get_list_type(node) == CMARK_ORDERED_LIST) {
                list.start = cmark_node_get_list_start(node);
                list.numbersAsText = list.start != 1 || itemCount(node) > kItemsPerList;
            }
            m_lists.push_back(list);
            break;
        }
        case CMARK_NODE_ITEM:
            m_itemStarts = true;
            m_itemTask = MarkdownTree::taskOf(node);
            break;
        case CMARK_NODE_BLOCK_QUOTE: {
            const bool indents = enterNesting();
            m_quotes.push_back(indents);
            m_shownQuotes += indents;
            break;
        }
        case CMARK_NODE_PARAGRAPH:
            startBlock(QTextBlockFormat(), m_formats.back(), true);
            break;
        case CMARK_NODE_HEADING: {
            const int level = cmark_node_get_heading_level(node);
            QTextBlockFormat block;
            block.setHeadingLevel(level);
            const qsizetype rank = std::min<qsizetype>(level - m_highestHeading, m_style.headings.size() - 1);
            const QTextCharFormat heading = m_style.headings.at(std::max<qsizetype>(0, rank));
            m_formats.push_back(heading);
            startBlock(block, heading, false);
            break;
        }
        case CMARK_NODE_CODE_BLOCK:
            writeCodeBlock(node);
            break;
        case CMARK_NODE_THEMATIC_BREAK: {
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, 1);
            startBlock(rule, QTextCharFormat(), false);
            break;
        }
        case CMARK_NODE_HTML_INLINE:
            if (MarkdownTree::isCellLineBreak(node)) {
                put(QString(QChar::LineSeparator), m_formats.back());
                break;
            }
            Q_FALLTHROUGH(); // an inert tree holds no other
        case CMARK_NODE_TEXT:
            put(MarkdownTree::literal(node), m_formats.back());
            break;
        case CMARK_NODE_CODE: {
            QTextCharFormat code = m_formats.back();
            code.setFont(m_fixedFont);
            code.setFontFixedPitch(true);
            put(MarkdownTree::literal(node), code);
            break;
        }
        case CMARK_NODE_SOFTBREAK:
            put(QStringLiteral(" "), m_formats.back());
            break;
        case CMARK_NODE_LINEBREAK:
            // The line goes on in a block of its own, as in Qt's reader; in a list item it is no
            // item of its own, and stands where the item does (see PlainTextWriter).
            m_cursor.insertBlock(m_lineAfterBreak, m_formats.back());
            break;
        case CMARK_NODE_EMPH: {
            QTextCharFormat emphasis = m_formats.back();
            emphasis.setFontItalic(true);
            m_formats.push_back(emphasis);
            break;
        }
        case CMARK_NODE_STRONG: {
            QTextCharFormat strong = m_formats.back();
            strong.setFontWeight(QFont::Bold);
            m_formats.push_back(strong);
            break;
        }
        case CMARK_NODE_LINK:
            m_formats.push_back(linkFormat(node));
            break;
        default:
            break;
        }
    }

    void exit(cmark_node *node)
    {
        switch (MarkdownTree::extensionOf(node)) {
        case MarkdownTree::Extension::Table:
            writeTable();
            m_table = {};
            return;
        case MarkdownTree::Extension::TableCell:
            m_formats.pop_back();
            return;
        case MarkdownTree::Extension::Strikethrough:
            m_formats.pop_back();
            return;
        case MarkdownTree::Extension::TableRow:
            return;
        case MarkdownTree::Extension::None:
            break;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_LIST:
            m_shownLists -= m_lists.back().indents;
            m_lists.pop_back();
            --m_nesting;
            break;
        case CMARK_NODE_ITEM:
            m_itemStarts = false;
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            m_shownQuotes -= m_quotes.back();
            m_quotes.pop_back();
            --m_nesting;
            break;
        case CMARK_NODE_HEADING:
        case CMARK_NODE_EMPH:
        case CMARK_NODE_STRONG:
        case CMARK_NODE_LINK:
            m_formats.pop_back();
            break;
        default:
            break;
        }
    }

    // `text` as it goes after what its block holds (withBreakableRuns).
    QString breakable(const QString &text)
    {
        const int block = m_cursor.blockNumber();
        if (block != m_runBlock) {
            m_runBlock = block;
            m_run = 0;
        }
        return withBreakableRuns(text, m_run);
    }

    // Text goes into the cell being read, or at the cursor.
    void put(const QString &text, const QTextCharFormat &format)
    {
        if (m_table.open)
            putInCell(text, format);
        else
            m_cursor.insertText(breakable(text), format);
    }

    // A cell's text keeps to its column: its row is a line of tab stops, so a tab in it is a
    // space, and a line or paragraph separator (U+2028, U+2029) is the cell's line break, as
    // "<br>" is, rather than a line that would start at the row's first column.
    void putInCell(const QString &text, const QTextCharFormat &format)
    {
        TableFit::Cell &cell = m_table.rows.back().back();
        const auto isLineEnd = [](QChar c) { return c == QChar::LineSeparator || c == QChar::ParagraphSeparator; };
        qsizetype from = 0;
        while (from <= text.size()) {
            qsizetype end = from;
            while (end < text.size() && !isLineEnd(text.at(end)))
                ++end;
            if (end > from)
                cell.push_back({text.mid(from, end - from).replace(u'\t', u' '), format});
            if (end < text.size())
                cell.push_back({QString(QChar::LineSeparator), format});
            from = end + 1;
        }
    }

    // A table, once its cells are read: lines of text whose columns stand at tab stops, one block
    // a row, in smaller type where that keeps its words whole (TableFit), else one block a row of
    // "heading: value" lines. It is indented as a paragraph would be.
    void writeTable()
    {
        m_table.open = false;
        const qreal leftMargin = kQuoteIndent * m_shownQuotes + m_indentWidth * m_shownLists;
        const qreal rightMargin = m_shownQuotes > 0 ? kQuoteIndent : 0;
        const qreal width = m_style.lineWidth - leftMargin - rightMargin;
        TableFit::Measure measure(m_cursor.document()->defaultFont(), m_style.device);
        const qreal scale = measure.scaleToFit(m_table.rows, {width, kColumnGap});
        m_itemStarts = false; // a table in a list item stands under its marker
        if (scale <= 0)
            writeRowsAsBlocks();
        else
            writeRowsAsLines(measure, scale, width);
    }

    void writeRowsAsLines(TableFit::Measure &measure, qreal scale, qreal width)
    {
        const std::vector<TableFit::Row> &rows = m_table.rows;
        std::vector<qreal> widths = measure.columnWidths(rows, scale, width - kColumnGap * qreal(m_table.alignments.size()));
        widths.resize(std::max(widths.size(), m_table.alignments.size()), 0);
        QList<QTextOption::Tab> tabs;
        qreal left = kColumnGap / 2;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            switch (c < m_table.alignments.size() ? m_table.alignments[c] : MarkdownTree::Alignment::None) {
            case MarkdownTree::Alignment::Center:
                tabs.append(QTextOption::Tab(left + widths[c] / 2, QTextOption::CenterTab));
                break;
            case MarkdownTree::Alignment::Right:
                tabs.append(QTextOption::Tab(left + widths[c], QTextOption::RightTab));
                break;
            case MarkdownTree::Alignment::Left:
            case MarkdownTree::Alignment::None:
                tabs.append(QTextOption::Tab(left, QTextOption::LeftTab));
                break;
            }
            left += widths[c] + kColumnGap;
        }
        const qreal tableWidth = left - kColumnGap / 2;
        QTextCharFormat base = m_table.base;
        base.setFontPointSize(measure.font(base, scale).pointSizeF());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool header = r == 0 && m_table.headerFirst;
            std::vector<std::vector<TableFit::Cell>> cells;
            std::size_t lineCount = 1;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                cells.push_back(c < rows[r].size() ? measure.lines(rows[r][c], scale, widths[c])
                                                   : std::vector<TableFit::Cell>{});
                lineCount = std::max(lineCount, cells.back().size());
            }
            QTextBlockFormat format;
            format.setTabPositions(tabs);
            using MarkdownTextDocument::TableRow;
            format.setProperty(MarkdownTextDocument::kTableRowProperty, int(header ? TableRow::Header : TableRow::Body));
            format.setRightMargin(std::max<qreal>(0, width - tableWidth));
            if (header)
                format.setBackground(QColor(0xE4, 0xE4, 0xE4));
            else if (r % 2 == 0)
                format.setBackground(QColor(0xF4, 0xF4, 0xF4));
            if (r == 0)
                format.setTopMargin(m_paragraphMargin);
            if (r + 1 == rows.size())
                format.setBottomMargin(m_paragraphMargin);
            QTextCharFormat rowFormat = base;
            if (header)
                rowFormat.setFontWeight(QFont::Bold);
            startBlock(format, rowFormat, false);
            for (std::size_t line = 0; line < lineCount; ++line) {
                if (line > 0)
                    m_cursor.insertText(QString(QChar::LineSeparator), rowFormat);
                for (const std::vector<TableFit::Cell> &cell : cells) {
                    m_cursor.insertText(QStringLiteral("\t"), rowFormat);
                    if (line >= cell.size())
                        continue;
                    for (const TableFit::Run &run : cell[line]) {
                        QTextCharFormat format = run.format;
                        format.setFontPointSize(measure.font(run.format, scale).pointSizeF());
                        m_cursor.insertText(run.text, format);
                    }
                }
            }
        }
    }

    // Each row a block of lines, one for each cell that has text, led by its column's heading in
    // bold (from the header row, as text); a rule stands between two rows, and the first row a
    // paragraph's margin below what is above it. A table of a header row alone shows that row.
    void writeRowsAsBlocks()
    {
        const std::vector<TableFit::Row> &rows = m_table.rows;
        const bool header = m_table.headerFirst && rows.size() > 1;
        std::vector<QString> headings;
        if (header) {
            for (const TableFit::Cell &cell : rows.front()) {
                QString heading;
                for (const TableFit::Run &run : cell)
                    heading += run.text;
                headings.push_back(heading.replace(QChar::LineSeparator, u' ').simplified());
            }
        }
        bool first = true;
        for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r) {
            bool rowStarted = false;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const TableFit::Cell &cell = rows[r][c];
                if (cell.empty())
                    continue;
                QTextBlockFormat line;
                if (!rowStarted && first) {
                    line.setTopMargin(m_paragraphMargin);
                } else if (!rowStarted) {
                    QTextBlockFormat rule;
                    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, 1);
                    startBlock(rule, QTextCharFormat(), false);
                }
                rowStarted = true;
                first = false;
                startBlock(line, cell.front().format, false);
                const QString heading = c < headings.size() ? headings[c] : QString();
                if (!heading.isEmpty()) {
                    QTextCharFormat bold = m_table.base;
                    bold.setFontWeight(QFont::Bold);
                    m_cursor.insertText(heading + QStringLiteral(": "), bold);
                }
                for (const TableFit::Run &run : cell)
                    m_cursor.insertText(run.text, run.format);
            }
        }
    }

    // Enters a quote or a list: whether it moves its text to the right, which only the levels
    // that leave the text enough of the line do.
    bool enterNesting() { return m_nesting++ < m_indentingLevels; }

    // Of a list entered: its items stand one indent right of the text around the list, or where
    // that text stands when the list is nested too deep to move further.
    QTextListFormat listFormat(cmark_node *list) const
    {
        QTextListFormat format;
        format.setIndent(m_shownLists);
        if (cmark_node_get_list_type(list) == CMARK_ORDERED_LIST) {
            format.setStyle(QTextListFormat::ListDecimal);
            format.setNumberSuffix(cmark_node_get_list_delim(list) == CMARK_PAREN_DELIM ? QStringLiteral(")")
                                                                                         : QStringLiteral("."));
        } else {
            format.setStyle(QTextListFormat::ListDisc);
        }
        return format;
    }

    QTextCharFormat linkFormat(cmark_node *link) const
    {
        QTextCharFormat format = m_formats.back();
        const QByteArray target = ExportLinks::pdfLinkTarget(QString::fromUtf8(cmark_node_get_url(link)));
        if (target.isEmpty())
            return format; // the inert reading leaves no such link; shown as its text all the same
        format.setAnchor(true);
        format.setAnchorHref(QString::fromLatin1(target));
        const QString title = QString::fromUtf8(cmark_node_get_title(link));
        if (!title.isEmpty())
            format.setToolTip(title);
        format.setForeground(QPalette().link());
        return format;
    }

    // One block a line, each line of code as written.
    void writeCodeBlock(cmark_node *node)
    {
        QString code = MarkdownTree::literal(node);
        if (code.endsWith(u'\n'))
            code.chop(1);
        QTextBlockFormat block;
        block.setProperty(QTextFormat::BlockCodeLanguage,
                          QString::fromUtf8(cmark_node_get_fence_info(node)).section(u' ', 0, 0));
        QTextCharFormat text;
        text.setFont(m_fixedFont);
        for (const QString &line : code.split(u'\n')) {
            startBlock(block, text, false);
            m_cursor.insertText(breakable(line), text);
        }
    }

    // Starts the block of a paragraph, heading, line of code or rule: the first one in the
    // block the cursor stands in, every other after it. The first block of a list item becomes
    // the item; the blocks after it in the item stand indented under its text.
    void startBlock(QTextBlockFormat format, const QTextCharFormat &charFormat, bool margins)
    {
        if (margins) {
            format.setTopMargin(m_paragraphMargin);
            format.setBottomMargin(m_paragraphMargin);
        }
        if (m_shownQuotes > 0) {
            format.setProperty(QTextFormat::BlockQuoteLevel, m_shownQuotes);
            format.setLeftMargin(kQuoteIndent * m_shownQuotes);
            format.setRightMargin(format.rightMargin() + kQuoteIndent);
        }
        const bool startsItem = m_itemStarts && !m_lists.empty();
        m_lineAfterBreak = format;
        if (!m_lists.empty()) {
            m_lineAfterBreak.setIndent(std::max(0, m_shownLists - (startsItem ? 1 : 0)));
            if (!startsItem || m_lists.back().numbersAsText)
                format.setIndent(m_shownLists);
        }

        if (m_inEmptyBlock) {
            m_cursor.setBlockFormat(format);
            m_cursor.setCharFormat(charFormat);
            m_inEmptyBlock = false;
        } else {
            m_cursor.insertBlock(format, charFormat);
        }
        if (startsItem) {
            List &list = m_lists.back();
            if (list.numbersAsText) {
                m_cursor.insertText(QString::number(list.start + list.items) + list.format.numberSuffix() + u' ');
            } else if (list.list && list.items % kItemsPerList != 0) {
                list.list->add(m_cursor.block());
            } else {
                list.list = m_cursor.createList(list.format);
            }
            ++list.items;
            m_itemStarts = false;
            if (m_itemTask != MarkdownTree::Task::None)
                m_cursor.insertText(m_itemTask == MarkdownTree::Task::Done ? QStringLiteral("\u2611 ")
                                                                            : QStringLiteral("\u2610 "),
                                    charFormat);
        }
    }

    QTextCursor &m_cursor;
    const MarkdownTextDocument::Style &m_style;
    const QFont m_fixedFont;
    const int m_paragraphMargin;
    const qreal m_indentWidth;
    const int m_indentingLevels; // of quotes and lists together, counted from the outermost
    int m_highestHeading = 1;
    std::vector<List> m_lists;
    std::vector<bool> m_quotes; // whether each quote entered indents
    int m_nesting = 0; // quotes and lists around the node
    int m_shownQuotes = 0; // of them, the quotes that indent
    int m_shownLists = 0; // and the lists that indent
    std::vector<QTextCharFormat> m_formats{QTextCharFormat()};
    QTextBlockFormat m_lineAfterBreak; // of a line that a hard break starts
    bool m_itemStarts = false; // the next block is the first of a list item
    MarkdownTree::Task m_itemTask = MarkdownTree::Task::None; // of the item last entered
    int m_runBlock = -1; // the block whose text m_run ends
    qsizetype m_run = 0; // characters without white space at the end of that block's text
    // The cursor stands in an empty block that the next block takes: the one the writer started
    // in, or the one after a table.
    bool m_inEmptyBlock = true;
    struct Table
    {
        bool open = false; // its cells are being read
        std::vector<TableFit::Row> rows; // as read, the header row first
        std::vector<MarkdownTree::Alignment> alignments;
        QTextCharFormat base; // of the text around the table
        bool headerRow = false; // of the row being read
        bool headerFirst = false; // the first row is a header row
    } m_table; // the one being read: a cell holds no table
};

} // namespace

namespace MarkdownTextDocument {

void insert(QTextCursor &cursor, cmark_node *document, const Style &style)
{
    Writer(cursor, style).write(document);
}

} // namespace MarkdownTextDocument
