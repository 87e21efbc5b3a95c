#include "MarkdownTextDocument.h"

#include "ExportLinks.h"
#include "MarkdownTree.h"
#include "TableFit.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmark-gfm.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kQuoteIndent = 40; // pixels a block quote level, as Qt's HTML and Markdown readers
// Pixels of the rule around each cell: two cells side by side make a rule of 1 pixel. Qt's
// collapsed borders would draw one rule between them, but work out each cell's borders from its
// neighbours', which made a long table's layout four times as slow and its painting six.
constexpr qreal kTableBorder = 0.5;
constexpr int kCellPadding = 4; // pixels between a cell's rules and its text

// The text of a block keeps at least this share of the line, however deep it is nested.
constexpr qreal kLeastLineShare = 0.25;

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
        MarkdownTree::walk(document, [this](cmark_node *node, bool entering) {
            if (m_skipped) { // a header row that a table shown as blocks leaves out
                if (node == m_skipped && !entering)
                    m_skipped = nullptr;
                return;
            }
            entering ? enter(node) : exit(node);
        });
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
            startTable(node);
            return;
        case MarkdownTree::Extension::TableRow:
            ++m_table.row;
            m_table.column = -1;
            m_table.headerRow = MarkdownTree::isHeaderRow(node);
            m_table.rowStarted = false;
            // Shown as blocks, the header row leads each line instead, unless it is all there is.
            if (!m_table.table && m_table.headerRow && cmark_node_next(node))
                m_skipped = node;
            return;
        case MarkdownTree::Extension::TableCell:
            if (m_table.table)
                startCell();
            else
                startRowLine(node);
            return;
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
                // A cell's line goes on in the cell's block, which keeps its alignment.
                m_cursor.insertText(QString(QChar::LineSeparator), m_formats.back());
                break;
            }
            Q_FALLTHROUGH(); // an inert tree holds no other
        case CMARK_NODE_TEXT:
            m_cursor.insertText(MarkdownTree::literal(node), m_formats.back());
            break;
        case CMARK_NODE_CODE: {
            QTextCharFormat code = m_formats.back();
            code.setFont(m_table.inCell && m_table.smallerType ? m_table.smallerType->code : m_fixedFont);
            code.setFontFixedPitch(true);
            m_cursor.insertText(MarkdownTree::literal(node), code);
            break;
        }
        case CMARK_NODE_SOFTBREAK:
            m_cursor.insertText(QStringLiteral(" "), m_formats.back());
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
            if (m_table.table) {
                // On in the block after the table, which the next block takes.
                m_cursor.setPosition(m_table.table->lastPosition() + 1);
                m_inEmptyBlock = true;
            }
            m_table = {};
            return;
        case MarkdownTree::Extension::TableCell:
            m_table.inCell = false;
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

    // A table of the tree's rows and columns, indented as a paragraph would be, where the next
    // block would start; the cursor then goes from cell to cell, and on after the table. Set in
    // smaller type, or shown as blocks, when its words do not fit the line whole (TableFit).
    void startTable(cmark_node *node)
    {
        const qreal leftMargin = kQuoteIndent * m_shownQuotes + m_indentWidth * m_shownLists;
        const qreal rightMargin = m_shownQuotes > 0 ? kQuoteIndent : 0;
        const QFont documentFont = m_cursor.document()->defaultFont();
        const TableFit::Fonts fonts{m_formats.back().font().resolve(documentFont), m_fixedFont};
        // Each column adds its padding on both sides and a rule; the table a rule on either side.
        const TableFit::Room room{m_style.lineWidth - leftMargin - rightMargin - 2 * kTableBorder,
                                  2 * kCellPadding + 2 * kTableBorder};
        const TableFit::Plan plan = TableFit::plan(node, fonts, m_style.device, room);
        if (!plan.asTable) {
            startRows(node);
            return;
        }
        if (plan.scale < 1)
            m_table.smallerType = TableFit::scaled(fonts, plan.scale);

        m_table.alignments = MarkdownTree::columnAlignments(node);
        int rows = 0;
        int columns = int(m_table.alignments.size());
        for (cmark_node *row = cmark_node_first_child(node); row; row = cmark_node_next(row)) {
            ++rows;
            int cells = 0;
            for (cmark_node *cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell))
                ++cells;
            columns = std::max(columns, cells);
        }
        QTextTableFormat format;
        format.setBorder(kTableBorder);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0xAA, 0xAA, 0xAA));
        format.setCellSpacing(0);
        format.setCellPadding(kCellPadding);
        format.setTopMargin(m_paragraphMargin);
        format.setBottomMargin(m_paragraphMargin);
        format.setLeftMargin(leftMargin);
        format.setRightMargin(rightMargin);
        // The header row stands again at the top of each page the table goes on to.
        if (rows > 1 && MarkdownTree::isHeaderRow(cmark_node_first_child(node)))
            format.setHeaderRowCount(1);
        // A table put where the cursor stands splits its block around it: in an empty block, the
        // part before the table stays empty, and Qt lays such a block out as nothing. After any
        // other, the table follows it.
        m_inEmptyBlock = false;
        m_itemStarts = false; // a table in a list item stands under its marker
        m_table.table = m_cursor.insertTable(std::max(rows, 1), std::max(columns, 1), format);
    }

    void startCell()
    {
        ++m_table.column;
        const int column = std::min(m_table.column, m_table.table->columns() - 1);
        m_cursor.setPosition(m_table.table->cellAt(m_table.row, column).lastCursorPosition().position());
        QTextBlockFormat alignment;
        switch (column < int(m_table.alignments.size()) ? m_table.alignments.at(column)
                                                        : MarkdownTree::Alignment::None) {
        case MarkdownTree::Alignment::Center:
            alignment.setAlignment(Qt::AlignHCenter);
            break;
        case MarkdownTree::Alignment::Right:
            alignment.setAlignment(Qt::AlignRight);
            break;
        case MarkdownTree::Alignment::Left:
        case MarkdownTree::Alignment::None:
            alignment.setAlignment(Qt::AlignLeft);
            break;
        }
        m_cursor.mergeBlockFormat(alignment);
        QTextCharFormat text = m_formats.back();
        if (m_table.smallerType)
            text.setFontPointSize(m_table.smallerType->text.pointSizeF());
        if (m_table.headerRow)
            text.setFontWeight(QFont::Bold);
        m_formats.push_back(text);
        m_table.inCell = true;
    }

    // A table shown as blocks: each row a block of lines, one for each cell that has text, led
    // by its column's heading in bold. The headings are taken from the header row as text.
    void startRows(cmark_node *table)
    {
        m_table.rowsAsBlocks = true;
        cmark_node *header = cmark_node_first_child(table);
        if (!header || !MarkdownTree::isHeaderRow(header))
            return;
        for (cmark_node *cell = cmark_node_first_child(header); cell; cell = cmark_node_next(cell)) {
            QString heading;
            MarkdownTree::walk(cell, [&heading](cmark_node *node, bool entering) {
                const cmark_node_type type = cmark_node_get_type(node);
                if (entering && (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE))
                    heading += MarkdownTree::literal(node);
                else if (type == CMARK_NODE_LINEBREAK || type == CMARK_NODE_SOFTBREAK)
                    heading += u' ';
            });
            m_table.headings.push_back(heading.simplified());
        }
    }

    // The line of one cell of a table shown as blocks; an empty cell has none. A rule stands
    // between two rows, and the first row a paragraph's margin below what is above it.
    void startRowLine(cmark_node *cell)
    {
        ++m_table.column;
        QTextCharFormat text = m_formats.back();
        if (m_table.headerRow)
            text.setFontWeight(QFont::Bold);
        m_formats.push_back(text);
        m_table.inCell = true;
        if (!cmark_node_first_child(cell)) {
            m_skipped = cell; // nothing to show; its exit is skipped too
            m_formats.pop_back();
            m_table.inCell = false;
            return;
        }
        QTextBlockFormat line;
        if (!m_table.rowStarted && m_table.rowsShown++ == 0) {
            line.setTopMargin(m_paragraphMargin);
        } else if (!m_table.rowStarted) {
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, 1);
            startBlock(rule, QTextCharFormat(), false);
        }
        m_table.rowStarted = true;
        startBlock(line, text, false);
        const QString heading = m_table.column < int(m_table.headings.size()) ? m_table.headings.at(m_table.column)
                                                                             : QString();
        if (!heading.isEmpty() && !m_table.headerRow) {
            QTextCharFormat bold = text;
            bold.setFontWeight(QFont::Bold);
            m_cursor.insertText(heading + QStringLiteral(": "), bold);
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
            m_cursor.insertText(line, text);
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
            format.setRightMargin(kQuoteIndent);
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
    // The cursor stands in an empty block that the next block takes: the one the writer started
    // in, or the one after a table.
    bool m_inEmptyBlock = true;
    struct Table
    {
        QTextTable *table = nullptr; // null when there is none or it is shown as blocks
        bool rowsAsBlocks = false;
        std::vector<QString> headings; // of the columns, when shown as blocks
        std::optional<TableFit::Fonts> smallerType;
        std::vector<MarkdownTree::Alignment> alignments;
        int row = -1;
        int column = -1;
        bool headerRow = false;
        bool rowStarted = false; // a line of the row was written, when shown as blocks
        int rowsShown = 0; // rows with a line written, when shown as blocks
        bool inCell = false;
    } m_table; // the one being written: a cell holds no table
    cmark_node *m_skipped = nullptr; // the node whose contents the walk leaves out, until its exit
};

} // namespace

namespace MarkdownTextDocument {

void insert(QTextCursor &cursor, cmark_node *document, const Style &style)
{
    Writer(cursor, style).write(document);
}

} // namespace MarkdownTextDocument
