#include "DocxDocument.h"

#include "MarkdownTree.h"
#include "TableFit.h"

#include <QImage>
#include <QStringBuilder>
#include <QStringList>

#include <cmark-gfm.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int kListLevelTwips = 360;
constexpr int kTextWidthTwips = 11906 - 2 * 1134; // A4 less the page margins
constexpr int kCellMarginTwips = 80; // left and right of a cell's text
constexpr int kBodyHalfPoints = 22; // the document's type, 11 points (DocxPackage's styles)

const char *alignmentValue(MarkdownTree::Alignment alignment)
{
    switch (alignment) {
    case MarkdownTree::Alignment::Left: return "left";
    case MarkdownTree::Alignment::Center: return "center";
    case MarkdownTree::Alignment::Right: return "right";
    case MarkdownTree::Alignment::None: break;
    }
    return nullptr;
}

// A table's start, up to its rows: its columns share the full text width as `columnTwips` says
// (the grid gives each cell its width), single borders around and between the cells, and the
// room above and below a cell's text as the table's cell margins: a long table's XML is mostly
// its cells, which so carry next to nothing of their own.
QString tableStart(const std::vector<int> &columnTwips)
{
    QString grid;
    for (const int width : columnTwips)
        grid += u"<w:gridCol w:w=\"" % QString::number(width) % u"\"/>";
    QString borders;
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        borders += u"<w:" % QLatin1String(side) % u" w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
    return u"<w:tbl><w:tblPr><w:tblW w:w=\"" % QString::number(kTextWidthTwips) % u"\" w:type=\"dxa\"/><w:tblBorders>"
           % borders % u"</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/>"
           u"<w:left w:w=\"" % QString::number(kCellMarginTwips) % u"\" w:type=\"dxa\"/><w:bottom w:w=\"40\" w:type=\"dxa\"/>"
           u"<w:right w:w=\"" % QString::number(kCellMarginTwips) % u"\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>"
           % grid % u"</w:tblGrid>";
}

// How a table is set so that every word of it stays whole in the reader, which breaks a word
// that is wider than its cell into pieces: its columns as wide as their widest words at least, in
// smaller type where that is needed (down to 7 points), else one block a row of "heading: value"
// lines (TableFit, as the PDF sets them). Words are measured in the document's font as the
// system has it, or the one the system puts in its place.
struct TableSetting
{
    int halfPoints = kBodyHalfPoints; // the type of its text
    std::vector<int> columnTwips; // empty: one block a row
    std::vector<QString> headings; // the header row's texts, for the blocks
};

// A cell's text as runs in their looks: bold in the header row and in strong emphasis, italic in
// emphasis, code in its font, a "<br>" a line separator.
TableFit::Cell runsOf(cmark_node *cell, bool header)
{
    TableFit::Cell runs;
    int strong = header ? 1 : 0;
    int emphasis = 0;
    MarkdownTree::walk(cell, [&](cmark_node *node, bool entering) {
        QTextCharFormat format;
        if (strong > 0)
            format.setFontWeight(QFont::Bold);
        if (emphasis > 0)
            format.setFontItalic(true);
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_STRONG: strong += entering ? 1 : -1; break;
        case CMARK_NODE_EMPH: emphasis += entering ? 1 : -1; break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK: runs.push_back({QStringLiteral(" "), format}); break;
        case CMARK_NODE_CODE:
            format.setFontFamilies({QStringLiteral("Courier New")});
            format.setFontFixedPitch(true);
            runs.push_back({MarkdownTree::literal(node), format});
            break;
        case CMARK_NODE_HTML_INLINE:
            if (MarkdownTree::isCellLineBreak(node)) {
                runs.push_back({QString(QChar::LineSeparator), format});
                break;
            }
            Q_FALLTHROUGH(); // an inert tree holds no other
        case CMARK_NODE_TEXT: runs.push_back({MarkdownTree::literal(node), format}); break;
        default: break;
        }
    });
    return runs;
}

TableSetting settingOf(cmark_node *table, std::size_t columns)
{
    std::vector<TableFit::Row> rows;
    TableSetting setting;
    for (cmark_node *row = cmark_node_first_child(table); row; row = cmark_node_next(row)) {
        const bool header = MarkdownTree::isHeaderRow(row);
        TableFit::Row cells;
        for (cmark_node *cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell)) {
            cells.push_back(runsOf(cell, header));
            if (header) {
                QString text;
                for (const TableFit::Run &run : cells.back())
                    text += run.text.at(0) == QChar::LineSeparator ? QStringLiteral(" ") : run.text;
                setting.headings.push_back(text.simplified());
            }
        }
        rows.push_back(std::move(cells));
    }
    // Measured in twips: a device of 1,440 dots an inch.
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(kBodyHalfPoints / 2.0);
    TableFit::Measure measure(font, &device);
    const int perColumn = 2 * kCellMarginTwips + 20; // and the rules between the cells
    const qreal fit = measure.scaleToFit(rows, {qreal(kTextWidthTwips), qreal(perColumn)});
    if (fit <= 0)
        return setting;
    // Word sizes type in half points: the size that fits, rounded down.
    setting.halfPoints = int(kBodyHalfPoints * fit + 1e-6);
    const qreal scale = qreal(setting.halfPoints) / kBodyHalfPoints;
    const qreal room = qreal(kTextWidthTwips - perColumn * int(columns));
    std::vector<qreal> widths = measure.columnWidths(rows, scale, room);
    widths.resize(std::max(widths.size(), columns), 0);
    // The table spans the text width, as the document's tables always have: what its text leaves
    // over goes to the columns in proportion to what they hold.
    const qreal used = std::accumulate(widths.begin(), widths.end(), qreal(0));
    int total = 0;
    for (const qreal width : widths) {
        const qreal share = used > 0 ? width / used : 1.0 / qreal(widths.size());
        setting.columnTwips.push_back(int(width + std::max<qreal>(0, room - used) * share) + perColumn);
        total += setting.columnTwips.back();
    }
    if (!setting.columnTwips.empty()) // rounding
        setting.columnTwips.back() += std::max(0, kTextWidthTwips - total);
    return setting;
}

// 360 twips for each list an item stands in: the hanging indent puts its marker 360 twips left
// of its text, and the tab after the marker jumps to the text.
int listIndent(int depth)
{
    return kListLevelTwips * depth;
}

} // namespace

QString xmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\t': out += c; break;
        case 0xFFFE:
        case 0xFFFF: break; // not characters in XML 1.0: a reader stops at them
        default:
            if (c.unicode() >= 0x20)
                out += c;
            break; // other control characters are not allowed in XML 1.0
        }
    }
    return out;
}

QString docxRun(const QString &text, bool bold, bool italic, bool code, bool strike, int halfPoints)
{
    if (text.isEmpty())
        return QString();
    // WordprocessingML fixes the order of run properties (rFonts, b, i, ...); strict readers drop
    // children out of that order.
    QString properties;
    if (code)
        properties += QLatin1String("<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>");
    if (bold)
        properties += QLatin1String("<w:b/>");
    if (italic)
        properties += QLatin1String("<w:i/>");
    if (strike)
        properties += QLatin1String("<w:strike/>");
    if (halfPoints > 0)
        properties += u"<w:sz w:val=\"" % QString::number(halfPoints) % u"\"/>";
    if (!properties.isEmpty())
        properties = u"<w:rPr>" % properties % u"</w:rPr>";
    return u"<w:r>" % properties % u"<w:t xml:space=\"preserve\">" % xmlEscape(text)
           % u"</w:t></w:r>";
}

QString docxParagraph(const QString &runs, const QString &styleId, int indent)
{
    QString properties;
    if (!styleId.isEmpty())
        properties += u"<w:pStyle w:val=\"" % styleId % u"\"/>";
    if (indent > 0) {
        const QString pos = QString::number(indent);
        properties += u"<w:tabs><w:tab w:val=\"left\" w:pos=\"" % pos % u"\"/></w:tabs><w:ind w:left=\""
                      % pos % u"\" w:hanging=\"360\"/>";
    }
    if (!properties.isEmpty())
        properties = u"<w:pPr>" % properties % u"</w:pPr>";
    return u"<w:p>" % properties % runs % u"</w:p>";
}

namespace {

// Writes an inert Markdown tree as paragraphs: every line its own paragraph (a line break,
// hard or soft, starts the next), blank lines none. Headings keep their level up to 3, list
// items show their bullet or number before a tab, and lines in a block quote take the Quote
// style; emphasis, strong emphasis and code become bold, italic and Courier New runs, and a
// link shows its text. The further blocks of a list item stand under its text; the further
// lines of its paragraph stand where the item does (see PlainTextWriter).
class DocxBlockWriter
{
public:
    QString write(cmark_node *document)
    {
        MarkdownTree::walk(document, [this](cmark_node *node, bool entering) { entering ? enter(node) : exit(node); });
        return m_out;
    }

private:
    struct Item
    {
        QString marker; // the bullet or the number, with its delimiter
        QString box; // a numbered task item's box, after the number
        bool started = false; // its first line was written
    };

    // Tables: each cell one paragraph in the column's alignment, the header row's text bold, in
    // the type and the column widths that keep its words whole; or, where none does, each row a
    // block of "heading: value" paragraphs. Returns whether the node was one of a table's.
    bool enterTable(cmark_node *node)
    {
        switch (MarkdownTree::extensionOf(node)) {
        case MarkdownTree::Extension::Table:
            m_alignments = MarkdownTree::columnAlignments(node);
            m_table = settingOf(node, m_alignments.size());
            if (!asBlocks())
                m_out += tableStart(m_table.columnTwips);
            return true;
        case MarkdownTree::Extension::TableRow:
            m_column = 0;
            m_headerRow = MarkdownTree::isHeaderRow(node);
            m_strong += m_headerRow ? 1 : 0;
            if (!asBlocks())
                m_out += m_headerRow ? QLatin1String("<w:tr><w:trPr><w:tblHeader/></w:trPr>") : QLatin1String("<w:tr>");
            return true;
        case MarkdownTree::Extension::TableCell:
            m_inCell = true;
            return true;
        case MarkdownTree::Extension::Strikethrough:
            flush();
            ++m_strike;
            return true;
        case MarkdownTree::Extension::None:
            break;
        }
        return false;
    }

    bool exitTable(cmark_node *node)
    {
        switch (MarkdownTree::extensionOf(node)) {
        case MarkdownTree::Extension::Table:
            if (!asBlocks())
                m_out += QLatin1String("</w:tbl>");
            m_table = {};
            return true;
        case MarkdownTree::Extension::TableRow:
            m_strong -= m_headerRow ? 1 : 0;
            if (!asBlocks())
                m_out += QLatin1String("</w:tr>");
            return true;
        case MarkdownTree::Extension::TableCell: {
            flush();
            const std::size_t column = std::size_t(m_column++);
            if (asBlocks())
                writeCellAsLine(column);
            else
                writeCell(column);
            m_runs.clear();
            m_inCell = false;
            return true;
        }
        case MarkdownTree::Extension::Strikethrough:
            flush();
            --m_strike;
            return true;
        case MarkdownTree::Extension::None:
            break;
        }
        return false;
    }

    bool asBlocks() const { return m_table.columnTwips.empty(); }

    // The size a run states: a table's type where smaller than the body's, else none (outside a
    // table m_table is the body's).
    int runHalfPoints() const { return m_table.halfPoints == kBodyHalfPoints ? 0 : m_table.halfPoints; }

    void writeCell(std::size_t column)
    {
        const char *alignment = column < m_alignments.size() ? alignmentValue(m_alignments[column]) : nullptr;
        // No space after the cell's paragraph, which the document's default would give it.
        m_out += QLatin1String("<w:tc><w:p><w:pPr><w:spacing w:after=\"0\"/>");
        if (alignment)
            m_out += u"<w:jc w:val=\"" % QLatin1String(alignment) % u"\"/>";
        m_out += QLatin1String("</w:pPr>");
        m_out += m_runs;
        m_out += QLatin1String("</w:p></w:tc>");
    }

    // A body cell as its column's heading, bold, and its text; a row's first line stands apart
    // from the row before. The header row is in every row's lines.
    void writeCellAsLine(std::size_t column)
    {
        if (m_headerRow)
            return;
        const QString heading = column < m_table.headings.size() ? m_table.headings[column] : QString();
        m_out += column == 0 ? QLatin1String("<w:p><w:pPr><w:spacing w:before=\"160\" w:after=\"0\"/></w:pPr>")
                             : QLatin1String("<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr>");
        m_out += docxRun(heading.isEmpty() ? QString() : heading + u": ", true);
        m_out += m_runs;
        m_out += QLatin1String("</w:p>");
    }

    void enter(cmark_node *node)
    {
        if (enterTable(node))
            return;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_BLOCK_QUOTE:
            ++m_quoteDepth;
            break;
        case CMARK_NODE_LIST:
            m_listItems.push_back(0);
            break;
        case CMARK_NODE_ITEM: {
            Item item;
            item.marker = MarkdownTree::itemNumber(cmark_node_parent(node), m_listItems.back()++);
            const MarkdownTree::Task task = MarkdownTree::taskOf(node);
            const QString box = task == MarkdownTree::Task::Done ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
            if (item.marker.isEmpty()) // a bullet, or a task's box in its place
                item.marker = task == MarkdownTree::Task::None ? QStringLiteral("\u2022") : box;
            else if (task != MarkdownTree::Task::None)
                item.box = box + u' ';
            m_items.push_back(item);
            break;
        }
        case CMARK_NODE_HEADING:
            m_headingStyle = u"Heading" % QString::number(std::min(cmark_node_get_heading_level(node), 3));
            break;
        case CMARK_NODE_CODE_BLOCK: {
            const QStringList lines = MarkdownTree::literal(node).split(u'\n');
            for (const QString &line : lines) {
                if (!line.trimmed().isEmpty())
                    writeLine(docxRun(line, false, false, true));
            }
            break;
        }
        case CMARK_NODE_HTML_INLINE:
            if (MarkdownTree::isCellLineBreak(node)) {
                // A cell is one paragraph: its "<br>"s break the line in it.
                flush();
                m_runs += QLatin1String("<w:r><w:br/></w:r>");
                break;
            }
            Q_FALLTHROUGH(); // an inert tree holds no other
        case CMARK_NODE_TEXT:
            m_pending += MarkdownTree::literal(node);
            break;
        case CMARK_NODE_CODE:
            flush();
            m_runs += docxRun(MarkdownTree::literal(node), m_strong > 0, m_emphasis > 0, true, m_strike > 0, runHalfPoints());
            break;
        case CMARK_NODE_EMPH:
            flush();
            ++m_emphasis;
            break;
        case CMARK_NODE_STRONG:
            flush();
            ++m_strong;
            break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
            if (!m_headingStyle.isEmpty() || m_inCell) {
                m_pending += u' '; // a heading, or a cell, is one paragraph
                break;
            }
            flush();
            writeLine(m_runs);
            m_runs.clear();
            m_paragraphGoesOn = true;
            break;
        default:
            break;
        }
    }

    void exit(cmark_node *node)
    {
        if (exitTable(node))
            return;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_BLOCK_QUOTE:
            --m_quoteDepth;
            break;
        case CMARK_NODE_LIST:
            m_listItems.pop_back();
            break;
        case CMARK_NODE_ITEM:
            if (!m_items.back().started)
                writeLine(QString()); // an item without text still shows its marker
            m_items.pop_back();
            break;
        case CMARK_NODE_EMPH:
            flush();
            --m_emphasis;
            break;
        case CMARK_NODE_STRONG:
            flush();
            --m_strong;
            break;
        case CMARK_NODE_PARAGRAPH:
            flush();
            writeLine(m_runs);
            m_runs.clear();
            m_paragraphGoesOn = false;
            break;
        case CMARK_NODE_HEADING:
            flush();
            if (!m_runs.isEmpty())
                m_out += docxParagraph(m_runs, m_headingStyle, 0);
            m_runs.clear();
            m_headingStyle.clear();
            break;
        default:
            break;
        }
    }

    void flush()
    {
        m_runs += docxRun(m_pending, m_strong > 0, m_emphasis > 0, false, m_strike > 0, runHalfPoints());
        m_pending.clear();
    }

    // One line of a paragraph or a code block, in the style of the blocks around it. A line
    // without text makes no paragraph, unless it is the first of a list item.
    void writeLine(const QString &runs)
    {
        std::size_t depth = m_items.size(); // of the lists the line stands in
        if (depth > 0 && m_paragraphGoesOn && m_items.back().started)
            --depth;
        if (depth == 0) {
            if (!runs.isEmpty())
                m_out += docxParagraph(runs, m_quoteDepth > 0 ? QStringLiteral("Quote") : QString(), 0);
            return;
        }
        Item &item = m_items[depth - 1];
        if (runs.isEmpty() && item.started)
            return;
        const QString lead = item.started ? QStringLiteral("\t") : item.marker + u'\t' + item.box;
        item.started = true;
        m_out += docxParagraph(docxRun(lead) + runs, QStringLiteral("ListParagraph"), listIndent(int(depth)));
    }

    QString m_out;
    QString m_runs; // of the line being written
    QString m_pending; // text not yet in a run
    QString m_headingStyle; // while inside a heading
    std::vector<Item> m_items;
    std::vector<int> m_listItems; // of each list open, the items entered so far
    bool m_paragraphGoesOn = false; // the next line continues a paragraph after a line break
    int m_quoteDepth = 0;
    int m_emphasis = 0;
    int m_strong = 0;
    int m_strike = 0;
    std::vector<MarkdownTree::Alignment> m_alignments; // of the table's columns
    TableSetting m_table; // of the table being written
    int m_column = 0; // of the cell being written
    bool m_headerRow = false;
    bool m_inCell = false;
};

} // namespace

QString docxMarkdownBlocks(const QString &markdown)
{
    const MarkdownTree::Tree document = MarkdownTree::parseInert(markdown);
    // The document's sections are Heading1: what the text holds stands below them.
    MarkdownTree::keepHeadingsBelow(document.get(), 2);
    return DocxBlockWriter().write(document.get());
}

QByteArray docxDocumentXml(const DocxContent &c)
{
    auto isBlank = [](const QString &s) { return s.trimmed().isEmpty(); };
    auto heading = [](const QString &text) {
        return docxParagraph(docxRun(text), QStringLiteral("Heading1"), 0);
    };

    QString body = docxParagraph(docxRun(c.title), QStringLiteral("Title"), 0);
    if (!c.date.isEmpty())
        body += docxParagraph(docxRun(c.date), QStringLiteral("Subtitle"), 0);
    // Appended piece by piece: a long section is megabytes, and each copy of it counts.
    if (!isBlank(c.summary)) {
        body += heading(c.summaryHeading);
        body += docxMarkdownBlocks(c.summary);
    }
    if (!isBlank(c.chat)) {
        body += heading(c.chatHeading);
        body += docxMarkdownBlocks(c.chat);
    }
    body += heading(c.transcriptionHeading);
    body += isBlank(c.transcription) ? docxParagraph(docxRun(QStringLiteral("\u2014")), QString(), 0)
                                     : docxMarkdownBlocks(c.transcription);
    if (!c.footerText.isEmpty()) {
        const QString run = docxRun(c.footerText);
        const QString content = c.footerLink.isEmpty()
                                    ? run
                                    : u"<w:hyperlink r:id=\"rId2\">" % run % u"</w:hyperlink>";
        body += docxParagraph(content, QStringLiteral("Footer"), 0);
    }

    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        u"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        u"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        u"<w:body>"
        % body
        % u"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
          u"<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
          u"w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    return xml.toUtf8();
}
