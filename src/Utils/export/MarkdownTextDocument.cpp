#include "MarkdownTextDocument.h"

#include "ExportLinks.h"
#include "MarkdownTree.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QTextCursor>
#include <QTextList>

#include <cmark-gfm.h>

#include <vector>

namespace {

constexpr int kQuoteIndent = 40; // pixels a block quote level, as Qt's HTML and Markdown readers

class Writer
{
public:
    Writer(QTextCursor &cursor, MarkdownTextDocument::SoftBreaks softBreaks)
        : m_cursor(cursor)
        , m_softBreaks(softBreaks)
        , m_fixedFont(QFontDatabase::systemFont(QFontDatabase::FixedFont))
        // Qt's reader takes two thirds of the default font's size in points.
        , m_paragraphMargin(QFont().pointSize() * 2 / 3)
    {
    }

    void write(cmark_node *document)
    {
        MarkdownTree::walk(document, [this](cmark_node *node, bool entering) { entering ? enter(node) : exit(node); });
    }

private:
    struct List
    {
        QTextListFormat format;
        QTextList *list = nullptr; // made with its first item's block
        // Qt 6.4's lists count from 1: a numbered list that starts elsewhere writes its numbers
        // as text, each item indented as a list's would be.
        int numberedFrom = 1;
        int items = 0;
    };

    void enter(cmark_node *node)
    {
        // Until tables are drawn as tables: a row a paragraph, its cells apart by " | ".
        switch (MarkdownTree::extensionOf(node)) {
        case MarkdownTree::Extension::TableRow:
            startBlock(QTextBlockFormat(), m_formats.back(), true);
            return;
        case MarkdownTree::Extension::TableCell:
            if (cmark_node_previous(node))
                m_cursor.insertText(QStringLiteral(" | "), m_formats.back());
            return;
        default:
            break;
        }
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_LIST: {
            List list{listFormat(node)};
            if (cmark_node_get_list_type(node) == CMARK_ORDERED_LIST)
                list.numberedFrom = cmark_node_get_list_start(node);
            m_lists.push_back(list);
            break;
        }
        case CMARK_NODE_ITEM:
            m_itemStarts = true;
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            ++m_quoteDepth;
            break;
        case CMARK_NODE_PARAGRAPH:
            startBlock(QTextBlockFormat(), m_formats.back(), true);
            break;
        case CMARK_NODE_HEADING: {
            const int level = cmark_node_get_heading_level(node);
            QTextBlockFormat block;
            block.setHeadingLevel(level);
            QTextCharFormat heading;
            heading.setProperty(QTextFormat::FontSizeAdjustment, 4 - level); // +3 for level 1 to -2 for 6
            heading.setFontWeight(QFont::Bold);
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
        case CMARK_NODE_TEXT:
        case CMARK_NODE_HTML_INLINE:
            m_cursor.insertText(MarkdownTree::literal(node), m_formats.back());
            break;
        case CMARK_NODE_CODE: {
            QTextCharFormat code = m_formats.back();
            code.setFont(m_fixedFont);
            code.setFontFixedPitch(true);
            m_cursor.insertText(MarkdownTree::literal(node), code);
            break;
        }
        case CMARK_NODE_SOFTBREAK:
            if (m_softBreaks == MarkdownTextDocument::SoftBreaks::Spaces) {
                m_cursor.insertText(QStringLiteral(" "), m_formats.back());
                break;
            }
            Q_FALLTHROUGH();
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
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_LIST:
            m_lists.pop_back();
            break;
        case CMARK_NODE_ITEM:
            m_itemStarts = false;
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            --m_quoteDepth;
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

    QTextListFormat listFormat(cmark_node *list) const
    {
        QTextListFormat format;
        format.setIndent(int(m_lists.size()) + 1);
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
        if (m_quoteDepth > 0) {
            format.setProperty(QTextFormat::BlockQuoteLevel, m_quoteDepth);
            format.setLeftMargin(kQuoteIndent * m_quoteDepth);
            format.setRightMargin(kQuoteIndent);
        }
        const bool startsItem = m_itemStarts && !m_lists.empty();
        m_lineAfterBreak = format;
        if (!m_lists.empty()) {
            m_lineAfterBreak.setIndent(int(m_lists.size()) - (startsItem ? 1 : 0));
            if (!startsItem || m_lists.back().numberedFrom != 1)
                format.setIndent(int(m_lists.size()));
        }

        if (m_inFirstBlock) {
            m_cursor.setBlockFormat(format);
            m_cursor.setCharFormat(charFormat);
            m_inFirstBlock = false;
        } else {
            m_cursor.insertBlock(format, charFormat);
        }
        if (startsItem) {
            List &list = m_lists.back();
            if (list.numberedFrom != 1) {
                m_cursor.insertText(QString::number(list.numberedFrom + list.items) + list.format.numberSuffix() + u' ');
            } else if (list.list) {
                list.list->add(m_cursor.block());
            } else {
                list.list = m_cursor.createList(list.format);
            }
            ++list.items;
            m_itemStarts = false;
        }
    }

    QTextCursor &m_cursor;
    const MarkdownTextDocument::SoftBreaks m_softBreaks;
    const QFont m_fixedFont;
    const int m_paragraphMargin;
    std::vector<List> m_lists;
    std::vector<QTextCharFormat> m_formats{QTextCharFormat()};
    QTextBlockFormat m_lineAfterBreak; // of a line that a hard break starts
    int m_quoteDepth = 0;
    bool m_itemStarts = false; // the next block is the first of a list item
    bool m_inFirstBlock = true;
};

} // namespace

namespace MarkdownTextDocument {

void insert(QTextCursor &cursor, cmark_node *document, SoftBreaks softBreaks)
{
    Writer(cursor, softBreaks).write(document);
}

} // namespace MarkdownTextDocument
