#include "TableFit.h"

#include "MarkdownTree.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>

#include <cmark-gfm.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace {

// The looks a piece of a cell is measured in.
enum Look { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3, Code = 4, LookCount = 5 };

struct Piece
{
    qsizetype start; // in the cell's text
    Look look;
};

// Measures text in each look, once for each distinct text: the words of a long table repeat.
class Ruler
{
public:
    Ruler(const TableFit::Fonts &fonts, const QPaintDevice *device)
        : m_fonts(fonts)
        , m_device(device)
    {
    }

    qreal width(QStringView text, Look look)
    {
        QHash<QString, qreal> &known = m_widths[look];
        const QString key = text.toString();
        const auto it = known.constFind(key);
        if (it != known.cend())
            return *it;
        const qreal measured = metrics(look).horizontalAdvance(key);
        known.insert(key, measured);
        return measured;
    }

private:
    const QFontMetricsF &metrics(Look look)
    {
        std::optional<QFontMetricsF> &slot = m_metrics[look];
        if (!slot) {
            QFont font = look == Code ? m_fonts.code : m_fonts.text;
            if (look != Code) {
                font.setWeight(look & Bold ? QFont::Bold : QFont::Normal);
                font.setItalic(look & Italic);
            }
            // A null device measures for the screen.
            slot.emplace(font, const_cast<QPaintDevice *>(m_device));
        }
        return *slot;
    }

    const TableFit::Fonts &m_fonts;
    const QPaintDevice *m_device;
    std::array<std::optional<QFontMetricsF>, LookCount> m_metrics;
    std::array<QHash<QString, qreal>, LookCount> m_widths;
};

// A cell's text as one string, with the look of each of its pieces: a line break is a line
// separator, where a line must break.
void readCell(cmark_node *cell, bool header, QString &text, std::vector<Piece> &pieces)
{
    text.clear();
    pieces.clear();
    int bold = header ? 1 : 0;
    int italic = 0;
    const auto append = [&](const QString &part, Look look) {
        if (part.isEmpty())
            return;
        pieces.push_back({text.size(), look});
        text += part;
    };
    const auto textLook = [&] { return Look((bold > 0 ? Bold : Plain) | (italic > 0 ? Italic : Plain)); };
    MarkdownTree::walk(cell, [&](cmark_node *node, bool entering) {
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_STRONG:
            bold += entering ? 1 : -1;
            break;
        case CMARK_NODE_EMPH:
            italic += entering ? 1 : -1;
            break;
        case CMARK_NODE_HTML_INLINE:
            append(MarkdownTree::isCellLineBreak(node) ? QString(QChar::LineSeparator) : MarkdownTree::literal(node),
                   textLook());
            break;
        case CMARK_NODE_TEXT:
            append(MarkdownTree::literal(node), textLook());
            break;
        case CMARK_NODE_CODE:
            append(MarkdownTree::literal(node), Code);
            break;
        default:
            break;
        }
    });
}

// The widest piece of `text` between two places where a line may break, white space at its end
// left out as Qt leaves it out of a line's width.
qreal widestPiece(const QString &text, const std::vector<Piece> &pieces, Ruler &ruler)
{
    qreal widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    std::size_t piece = 0; // the piece in which `from` stands
    for (qsizetype to = breaks.toNextBoundary(); to > 0; to = breaks.toNextBoundary()) {
        qsizetype end = to;
        while (end > from && text.at(end - 1).isSpace())
            --end;
        qreal width = 0;
        while (piece + 1 < pieces.size() && pieces[piece + 1].start <= from)
            ++piece;
        for (std::size_t p = piece; p < pieces.size() && pieces[p].start < end; ++p) {
            const qsizetype pieceEnd = p + 1 < pieces.size() ? pieces[p + 1].start : text.size();
            const qsizetype a = std::max(from, pieces[p].start);
            const qsizetype b = std::min(end, pieceEnd);
            if (b > a)
                width += ruler.width(QStringView(text).mid(a, b - a), pieces[p].look);
        }
        widest = std::max(widest, width);
        from = to;
    }
    return widest;
}

// A little room for what the measure of separate pieces leaves out (kerning across them) and
// for Qt's rounding of each column to 1/64 pixel.
constexpr qreal kSlack = 1.01;
constexpr qreal kSlackPixels = 1;

bool fits(const std::vector<qreal> &widest, const TableFit::Room &room)
{
    const qreal text = std::accumulate(widest.begin(), widest.end(), qreal(0));
    return text * kSlack + room.perColumn * qreal(widest.size()) + kSlackPixels <= room.width;
}

} // namespace

namespace TableFit {

std::vector<qreal> widestPieces(cmark_node *table, const Fonts &fonts, const QPaintDevice *device)
{
    std::vector<qreal> widest;
    Ruler ruler(fonts, device);
    QString text;
    std::vector<Piece> pieces;
    for (cmark_node *row = cmark_node_first_child(table); row; row = cmark_node_next(row)) {
        const bool header = MarkdownTree::isHeaderRow(row);
        std::size_t column = 0;
        for (cmark_node *cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell), ++column) {
            readCell(cell, header, text, pieces);
            if (widest.size() <= column)
                widest.resize(column + 1, 0);
            widest[column] = std::max(widest[column], widestPiece(text, pieces, ruler));
        }
    }
    return widest;
}

Fonts scaled(const Fonts &fonts, qreal scale)
{
    Fonts result = fonts;
    for (QFont *font : {&result.text, &result.code}) {
        if (font->pointSizeF() > 0)
            font->setPointSizeF(font->pointSizeF() * scale);
        else if (font->pixelSize() > 0)
            font->setPixelSize(std::max(1, qRound(font->pixelSize() * scale)));
    }
    return result;
}

Plan plan(cmark_node *table, const Fonts &fonts, const QPaintDevice *device, const Room &room)
{
    const std::vector<qreal> widest = widestPieces(table, fonts, device);
    if (fits(widest, room))
        return {};
    const qreal text = std::accumulate(widest.begin(), widest.end(), qreal(0));
    const qreal textRoom = room.width - kSlackPixels - room.perColumn * qreal(widest.size());
    if (text <= 0 || textRoom <= 0)
        return {false, 1};
    // Type does not shrink quite in proportion (its metrics are rounded at each size): the
    // scale is measured again, and taken a little smaller until the table fits.
    for (qreal scale = textRoom / (text * kSlack); scale >= kSmallestScale; scale *= 0.97) {
        if (fits(widestPieces(table, scaled(fonts, scale), device), room))
            return {true, scale};
    }
    return {false, 1};
}

} // namespace TableFit
