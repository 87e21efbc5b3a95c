// PDF export: one paginated body document painted page by page, with a grey rule and a linked
// footer strip at the foot of every page.
#include "ExportDocument.h"
#include "ExportFile.h"
#include "MarkdownAddressLinks.h"
#include "MarkdownImport.h"
#include "MarkdownTextDocument.h"
#include "MarkdownTree.h"
#include "TextExporter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextOption>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kFooterHeight = 22;
constexpr int kRuleGap = 3; // between the body band, the rule and the footer strip
constexpr int kResolution = 96;

QTextCharFormat pdfCharFormat(bool bold, int pointSize)
{
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setForeground(QBrush(Qt::black));
    if (bold)
        format.setFontWeight(700);
    return format;
}

void newBlock(QTextCursor &cursor)
{
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

// The formats of the headings inside a section, from the highest level its text uses down. None
// is larger than the section's own heading (12 pt bold), so that a heading in a summary never
// stands above the section it is in; where the sizes run out, weight and slant tell the levels
// apart.
QList<QTextCharFormat> headingFormatsInSections()
{
    struct Look
    {
        int pointSize;
        bool bold;
        bool italic;
    };
    static constexpr Look looks[] = {{11, true, false}, {11, true, true},  {11, false, true},
                                     {10, true, false}, {10, true, true}, {10, false, true}};
    QList<QTextCharFormat> formats;
    for (const Look &look : looks) {
        QTextCharFormat format;
        format.setFontPointSize(look.pointSize);
        format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(look.italic);
        formats.append(format);
    }
    return formats;
}

enum class LineBreaks {
    AsRead, // a single line break is a space, as Markdown reads it
    // Every line break starts a new line: a summary or an answer from the language model often
    // ends a line with a single line break where it means a new line.
    AllHard,
};

void insertSectionBody(QTextCursor &cursor, const QString &text, const MarkdownTextDocument::Style &style,
                       LineBreaks lineBreaks)
{
    if (text.trimmed().isEmpty()) {
        cursor.insertText(QString(ExportDocument::placeholder), pdfCharFormat(false, 11));
        return;
    }
    // The text's inert reading: raw HTML and links to anything but the web or mail are text, and
    // the links kept have their targets in a form Qt's PDF writer cannot end early. The web and
    // mail addresses in its text are links, as on the screen and in the Markdown file.
    const MarkdownTree::Tree document = MarkdownTree::parseInert(text);
    if (lineBreaks == LineBreaks::AllHard)
        MarkdownTree::makeLineBreaksHard(document.get());
    MarkdownAddressLinks::link(document.get());
    MarkdownTextDocument::insert(cursor, document.get(), style);
    newBlock(cursor); // the next insertion starts in a plain paragraph
}

// Lays the whole document out from the start, after an edit. Qt's layout of a paginated document
// follows edits block by block, and does not hear of every block that an edit inserts (a block cut
// in two): left alone, it keeps such blocks without lines, and they are never drawn.
void layOutAnew(QTextDocument &document)
{
    document.markContentsDirty(0, document.characterCount());
    document.documentLayout()->documentSize();
}

// A word longer than the line breaks anywhere instead of running off the page: what runs off a
// page of fixed width is lost. Lines of code wrap like any other text and keep their font.
void wrapLongLines(QTextDocument &document)
{
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
}

// Qt breaks a word only between characters that stand apart: a run that forms one endless cluster
// (emoji joined by zero-width joiners without end, conjoining jamo, a chain of viramas) keeps on
// one line and runs off the page. Such a line gets a zero-width space after each of its
// characters, where Qt may break it; what it reads stays the same. Lines that fit are not touched.
void breakOverlongLines(QTextDocument &document)
{
    // A line is measured against the page as well: a table widens to hold its longest cell line.
    const qreal pageWidth = document.pageSize().width() - 2 * document.documentMargin();
    document.documentLayout()->documentSize(); // the first layout, of the whole document
    QList<int> breaks; // in ascending order
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() <= std::min(line.width(), pageWidth) + 1)
                continue;
            const int end = std::min<int>(line.textStart() + line.textLength(), text.size());
            for (int at = line.textStart() + 1; at < end; ++at) {
                if (!text.at(at).isLowSurrogate())
                    breaks.append(block.position() + at);
            }
        }
    }
    if (breaks.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock(); // one layout pass for all of them
    for (auto it = breaks.crbegin(); it != breaks.crend(); ++it) { // from the end: positions hold
        cursor.setPosition(*it);
        cursor.insertText(QString(QChar(0x200B)));
    }
    cursor.endEditBlock();
    layOutAnew(document);
}

MarkdownTextDocument::TableRow tableRowOf(const QTextBlock &block)
{
    return MarkdownTextDocument::TableRow(block.blockFormat().intProperty(MarkdownTextDocument::kTableRowProperty));
}

// The pages of a laid-out document, and the changes that make each of them whole:
// - Qt draws a block's lines from the last one that ends above the clip, so where a paragraph
//   runs on to the next page, its last line of the page before is drawn there again: hidden by
//   the clip, but text that search, copy and screen readers find twice. Each block is therefore
//   cut where a page breaks it, so that no block runs across a page: the part on the next page
//   continues the text without a margin above, an indent of its own or a list marker.
// - Where a table goes on to another page, a copy of its header row stands at the top of that
//   page; a copy that a change of the layout moved off a page's top goes.
class Pagination
{
public:
    explicit Pagination(QTextDocument &document)
        : m_document(document)
        , m_layout(document.documentLayout())
        , m_pageHeight(document.pageSize().height())
        , m_topMargin(document.rootFrame()->frameFormat().topMargin())
        , m_footMargin(document.rootFrame()->frameFormat().bottomMargin())
    {
    }

    // Makes the changes until none is left (each moves what follows it, which may cross a page
    // anew), laying the document out after each round.
    void run()
    {
        for (int round = 0; round < 6; ++round) {
            if (round > 0)
                layOutAnew(m_document);
            findChanges();
            if (m_changes.empty())
                return;
            apply();
        }
    }

private:
    struct Change
    {
        int position; // a cut: where the next page's part starts; a copy: where the row starts
        bool cut = false;
        QTextBlock header; // a copy of it goes before the position
        QTextBlock copy; // a copy to take away
    };

    // The page of a line, by Qt's rule: a line that reaches into the document's margin at a
    // page's foot goes to the next page. A layout that follows edits may leave such a line where
    // it was until the document is laid out anew.
    int pageOf(qreal top, qreal height) const
    {
        const int page = int(top / m_pageHeight);
        return top + height > (page + 1) * m_pageHeight - m_footMargin ? page + 1 : page;
    }

    void findChanges()
    {
        using MarkdownTextDocument::TableRow;
        m_changes.clear();
        for (QTextBlock block = m_document.begin(); block.isValid();) {
            if (tableRowOf(block) == TableRow::Header) {
                block = findTableChanges(block);
                continue;
            }
            const QTextLayout *lines = block.layout();
            if (lines && lines->lineCount() > 1) {
                const qreal top = blockTop(block);
                int page = pageOf(top + lines->lineAt(0).y(), lines->lineAt(0).height());
                for (int i = 1; i < lines->lineCount(); ++i) {
                    const QTextLine line = lines->lineAt(i);
                    const int next = pageOf(top + line.y(), line.height());
                    if (next != page)
                        m_changes.push_back({block.position() + line.textStart(), true, QTextBlock(), QTextBlock()});
                    page = next;
                }
            }
            block = block.next();
        }
    }

    // The rows of the table whose header row is `header`, paginated as Qt does (a line that
    // reaches into the foot margin starts the next page, below its top margin), with a copy of
    // the header row at the top of each page the table goes on to: each copy moves what follows
    // it, which the current layout does not know yet. Returns the block after the table.
    QTextBlock findTableChanges(const QTextBlock &header)
    {
        using MarkdownTextDocument::TableRow;
        const QTextLayout *headerLines = header.layout();
        if (!headerLines || headerLines->lineCount() == 0)
            return header.next();
        const QTextLine headerLast = headerLines->lineAt(headerLines->lineCount() - 1);
        qreal y = blockTop(header) + headerLast.y() + headerLast.height();
        int page = pageOf(y - headerLast.height(), headerLast.height());
        const qreal copyHeight = headerLast.y() + headerLast.height() - headerLines->lineAt(0).y();
        QTextBlock block = header.next();
        QTextBlock copyBefore; // a copy that stands right before the block
        // The table ends where a block of no table, or another table's header row, stands.
        for (; block.isValid() && int(tableRowOf(block)) != 0 && tableRowOf(block) != TableRow::Header;
             block = block.next()) {
            if (tableRowOf(block) == TableRow::RepeatedHeader) { // kept only where one is due
                if (copyBefore.isValid())
                    m_changes.push_back({copyBefore.position(), false, QTextBlock(), copyBefore});
                copyBefore = block;
                continue;
            }
            const QTextLayout *lines = block.layout();
            const int count = lines ? lines->lineCount() : 0;
            for (int i = 0; i < count; ++i) {
                const qreal height = lines->lineAt(i).height();
                if (y + height > (page + 1) * m_pageHeight - m_footMargin) {
                    ++page;
                    y = page * m_pageHeight + m_topMargin + copyHeight;
                    if (i > 0)
                        m_changes.push_back({block.position() + lines->lineAt(i).textStart(), true, header, QTextBlock()});
                    else if (copyBefore.isValid())
                        copyBefore = QTextBlock(); // stands where it is due
                    else
                        m_changes.push_back({block.position(), false, header, QTextBlock()});
                }
                y += height;
            }
            if (copyBefore.isValid())
                m_changes.push_back({copyBefore.position(), false, QTextBlock(), copyBefore});
            copyBefore = QTextBlock();
        }
        if (copyBefore.isValid())
            m_changes.push_back({copyBefore.position(), false, QTextBlock(), copyBefore});
        return block;
    }

    // The top of a block's layout, in the frame it sits in or not.
    qreal blockTop(const QTextBlock &block) const
    {
        const QTextLayout *lines = block.layout();
        const qreal first = lines && lines->lineCount() > 0 ? lines->lineAt(0).y() : 0;
        return m_layout->blockBoundingRect(block).top() - first;
    }

    void apply()
    {
        QTextCursor cursor(&m_document);
        cursor.beginEditBlock();
        for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) { // from the end: positions hold
            int at = it->position;
            if (it->copy.isValid()) { // the copy goes with the line end before it
                cursor.setPosition(at - 1);
                cursor.setPosition(at + it->copy.length() - 1, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                continue;
            }
            if (it->cut) {
                cut(cursor, at);
                at = cursor.block().position();
            }
            if (it->header.isValid())
                insertCopy(cursor, it->header, at);
        }
        cursor.endEditBlock();
    }

    // Cuts the block at `at` in two; the cursor ends at the start of the second.
    void cut(QTextCursor &cursor, int at)
    {
        cursor.setPosition(at);
        QTextBlockFormat before = cursor.blockFormat();
        QTextBlockFormat after = before;
        before.setBottomMargin(0);
        cursor.setBlockFormat(before);
        after.setTopMargin(0);
        after.setTextIndent(0);
        // A line broken by a line separator loses it to the cut, or it would end the first
        // part with an empty line.
        if (m_document.characterAt(at - 1) == QChar::LineSeparator)
            cursor.setPosition(at - 1, QTextCursor::KeepAnchor);
        const QTextCharFormat charFormat = cursor.charFormat();
        cursor.insertBlock(after, charFormat);
        if (QTextList *list = cursor.currentList())
            list->remove(cursor.block()); // keeps the item's indent
    }

    // Puts a copy of the header row `header` before the block that starts at `at`.
    void insertCopy(QTextCursor &cursor, const QTextBlock &header, int at)
    {
        cursor.setPosition(header.position());
        cursor.setPosition(header.position() + header.length() - 1, QTextCursor::KeepAnchor);
        const QTextDocumentFragment row = cursor.selection();
        QTextBlockFormat format = header.blockFormat();
        format.setProperty(MarkdownTextDocument::kTableRowProperty, int(MarkdownTextDocument::TableRow::RepeatedHeader));
        format.setTopMargin(0);
        format.setBottomMargin(0);
        cursor.setPosition(at - 1); // at the end of the block before
        cursor.insertBlock(format, header.charFormat());
        cursor.insertFragment(row);
    }

    QTextDocument &m_document;
    QAbstractTextDocumentLayout *m_layout;
    const qreal m_pageHeight;
    const qreal m_topMargin;
    const qreal m_footMargin;
    std::vector<Change> m_changes; // in document order
};

void insertHeading(QTextCursor &cursor, const QString &heading)
{
    cursor.insertText(heading, pdfCharFormat(true, 12));
    newBlock(cursor);
}

} // namespace

bool TextExporter::writePdf(const QString &filePath, const QString &rawTitle, const QString &rawDate,
                            const QString &rawSummary, const QString &rawTranscription,
                            const QString &rawChat)
{
    qCDebug(lcExport) << "[TextExporter] Exporting PDF to:" << filePath;
    using ExportDocument::withoutDirectionalControls;
    const QString title = withoutDirectionalControls(rawTitle);
    const QString date = withoutDirectionalControls(rawDate);
    const QString summary = withoutDirectionalControls(rawSummary);
    const QString transcription = withoutDirectionalControls(rawTranscription);
    const QString chat = withoutDirectionalControls(rawChat);

    // Written to a temporary file first, so a failed export leaves an earlier file intact.
    ExportFile file(filePath);
    if (!file.open()) {
        qCWarning(lcExport) << "[TextExporter] Failed to open file for writing:" << filePath;
        return false;
    }

    int pageCount = 0;
    bool painted = false;
    {
        QPdfWriter writer(file.device());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setResolution(kResolution);

        const QRect paintRect = writer.pageLayout().paintRectPixels(kResolution);
        const qreal width = paintRect.width();
        const qreal height = paintRect.height();
        const qreal bodyHeight = height - kFooterHeight - 2 * kRuleGap;
        const qreal ruleY = height - kFooterHeight - kRuleGap;

        // Markdown from the recording may name images or other resources ("![x](/some/file)"): an
        // export never reads local files into the document.
        MarkdownImport::ResourcelessDocument body;
        // Built without a layout, page size or undo history, in one edit: with a layout, Qt lays
        // a paginated document out again at every insertion (all of a list for each item added to
        // it), and a cursor outside an edit reads the text of its block anew after each (all of
        // a paragraph for each piece of its text), which made the time grow with the square of
        // the text. It is laid out once, when it is whole.
        body.setUndoRedoEnabled(false);
        QFont bodyFont = body.defaultFont();
        bodyFont.setPointSize(11);
        body.setDefaultFont(bodyFont);
        wrapLongLines(body);
        const qreal lineWidth = width - 2 * body.documentMargin();

        QTextCursor cursor(&body);
        cursor.beginEditBlock();
        cursor.insertText(date, pdfCharFormat(false, 10));
        newBlock(cursor);
        newBlock(cursor);
        cursor.insertText(title, pdfCharFormat(true, 14));
        newBlock(cursor);
        newBlock(cursor);
        const MarkdownTextDocument::Style style{headingFormatsInSections(), lineWidth, &writer};
        insertHeading(cursor, ExportDocument::summaryHeading());
        insertSectionBody(cursor, summary, style, LineBreaks::AllHard);
        newBlock(cursor);
        if (ExportDocument::hasChat(chat)) {
            insertHeading(cursor, ExportDocument::chatHeading());
            insertSectionBody(cursor, chat, style, LineBreaks::AllHard);
            newBlock(cursor);
        }
        insertHeading(cursor, ExportDocument::transcriptionHeading());
        insertSectionBody(cursor, transcription, style, LineBreaks::AsRead);
        cursor.endEditBlock();

        body.documentLayout()->setPaintDevice(&writer); // lay out at the writer's resolution
        body.setPageSize(QSizeF(width, bodyHeight));
        breakOverlongLines(body);
        Pagination(body).run();

        MarkdownImport::ResourcelessDocument footer;
        footer.documentLayout()->setPaintDevice(&writer);
        footer.setPageSize(QSizeF(width, kFooterHeight));
        QTextCharFormat linkFormat;
        linkFormat.setFontPointSize(10);
        linkFormat.setAnchor(true);
        linkFormat.setAnchorHref(ExportDocument::footerLink());
        linkFormat.setForeground(QColor(0x88, 0x88, 0x88));
        QTextCursor(&footer).insertText(ExportDocument::footerText(), linkFormat);

        QPainter painter(&writer);
        if (!painter.isActive()) {
            qCWarning(lcExport) << "[TextExporter] Failed to open file for writing:" << filePath;
            file.cancelWriting();
        } else {
            pageCount = body.pageCount();
            QPen rulePen(QColor(0xCC, 0xCC, 0xCC));
            rulePen.setWidthF(0.5);
            rulePen.setStyle(Qt::SolidLine);
            rulePen.setCapStyle(Qt::SquareCap);
            rulePen.setJoinStyle(Qt::BevelJoin);

            painted = true;
            for (int i = 0; i < pageCount && painted; ++i) {
                if (i > 0 && !writer.newPage()) {
                    qCWarning(lcExport) << "[TextExporter] Failed to start PDF page" << i + 1;
                    painted = false;
                    break;
                }
                painter.fillRect(QRectF(0, 0, width, height), Qt::white);

                painter.save();
                const QRectF slice(0, i * bodyHeight, width, bodyHeight);
                painter.translate(0, -slice.top());
                painter.setClipRect(slice);
                QAbstractTextDocumentLayout::PaintContext bodyContext;
                bodyContext.cursorPosition = -1;
                bodyContext.palette = QPalette();
                bodyContext.clip = slice;
                body.documentLayout()->draw(&painter, bodyContext);
                painter.restore();

                painter.save();
                painter.setPen(rulePen);
                painter.drawLine(QPointF(0, ruleY), QPointF(width, ruleY));
                painter.restore();

                painter.save();
                painter.translate(0, height - kFooterHeight);
                QAbstractTextDocumentLayout::PaintContext footerContext;
                footerContext.cursorPosition = -1;
                footer.documentLayout()->draw(&painter, footerContext);
                painter.restore();
            }
            if (!painter.end()) {
                qCWarning(lcExport) << "[TextExporter] Failed to finish PDF:" << filePath;
                painted = false;
            }
        }
        // The writer is destroyed here, after the painter has ended.
    }

    if (!painted) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (!file.commit())
        return false;
    qCDebug(lcExport) << "[TextExporter] Done. Pages:" << pageCount;
    return true;
}
