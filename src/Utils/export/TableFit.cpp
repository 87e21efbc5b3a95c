/*
 * Sets a table's type scale, column widths and cell lines from one measurement: pieces() joins a
 * cell's runs into one string, cuts it where a line may break and measures each part through
 * width(), which caches by format, scale and text. scaleToFit() tries scales on the widest pieces;
 * columnWidths() and lines() then work at a given scale, which must be the same for both. They
 * also apply the same slack to the same sums, so a column as wide as its longest line does not
 * wrap it. The caches grow with use, so no method here that measures is const.
 */
#include "TableFit.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace {

// A little room for what measuring pieces apart leaves out (kerning across them) and for Qt's
// rounding of positions to 1/64 pixel.
constexpr qreal kSlack = 1.01;
// Added once for the whole table, and only in scaleToFit().
constexpr qreal kSlackPixels = 1;

bool isLineBreakRun(const TableFit::Run &run)
{
    return run.text.size() == 1 && run.text.at(0) == QChar::LineSeparator;
}

} // namespace

namespace TableFit {

Measure::Measure(const QFont &documentFont, const QPaintDevice *device)
    : m_documentFont(documentFont)
    , m_device(device)
{
}

QFont Measure::font(const QTextCharFormat &format, qreal scale) const
{
    // What the format sets itself wins; the document font fills in the rest.
    QFont font = format.font().resolve(m_documentFont);
    if (scale != 1) {
        // A font sized in pixels has a point size of -1. Pixel sizes are whole numbers, so they
        // are rounded and kept at 1 or more.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    }
    return font;
}

// The reference holds only until the next call, since adding a look may move the vector's
// elements.
Measure::Look &Measure::look(const QTextCharFormat &format, qreal scale)
{
    if (m_lastLook < m_looks.size() && m_looks[m_lastLook].scale == scale && m_looks[m_lastLook].format == format)
        return m_looks[m_lastLook];
    // Without a match the loop leaves m_lastLook at the old size, which is the index of the look
    // added below.
    for (m_lastLook = 0; m_lastLook < m_looks.size(); ++m_lastLook) {
        if (m_looks[m_lastLook].scale == scale && m_looks[m_lastLook].format == format)
            return m_looks[m_lastLook];
    }
    // A null device measures for the screen.
    m_looks.push_back({format, scale, QFontMetricsF(font(format, scale), const_cast<QPaintDevice *>(m_device)), {}});
    return m_looks.back();
}

qreal Measure::width(QStringView text, const QTextCharFormat &format, qreal scale)
{
    Look &measured = look(format, scale);
    const QString key = text.toString();
    const auto known = measured.widths.constFind(key);
    if (known != measured.widths.cend())
        return *known;
    const qreal width = measured.metrics.horizontalAdvance(key);
    measured.widths.insert(key, width);
    return width;
}

// The pieces of a cell's text between the places where a line may break, with the cell's text as
// one string and where each run starts in it.
std::vector<Measure::Piece> Measure::pieces(const Cell &cell, qreal scale, QString &text,
                                            std::vector<qsizetype> &runStarts)
{
    text.clear();
    runStarts.clear();
    for (const Run &run : cell) {
        runStarts.push_back(text.size());
        text += run.text;
    }
    std::vector<Piece> result;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    std::size_t run = 0; // the run in which `from` stands
    // The finder returns -1 past the end, so an empty cell yields no pieces.
    for (qsizetype to = breaks.toNextBoundary(); to > 0; to = breaks.toNextBoundary()) {
        qsizetype end = to;
        while (end > from && text.at(end - 1).isSpace())
            --end;
        Piece piece{from, to, 0, 0, false};
        // `from` only grows, so the run index never has to go back; empty runs are stepped over.
        while (run + 1 < cell.size() && runStarts[run + 1] <= from)
            ++run;
        // A word may span runs. With "ab" in bold and "cd " in plain, the piece is 0 to 5 and its
        // shown end 4: advance adds "ab" and "cd ", width adds "ab" and "cd".
        for (std::size_t r = run; r < cell.size() && runStarts[r] < to; ++r) {
            if (isLineBreakRun(cell[r])) {
                piece.breakAfter = true;
                continue;
            }
            const qsizetype runEnd = r + 1 < cell.size() ? runStarts[r + 1] : text.size();
            const qsizetype a = std::max(from, runStarts[r]);
            const qsizetype b = std::min(to, runEnd);
            if (b <= a)
                continue;
            const qreal w = width(QStringView(text).mid(a, b - a), cell[r].format, scale);
            piece.advance += w;
            const qsizetype shownEnd = std::min(end, runEnd);
            if (shownEnd > a)
                piece.width += shownEnd == b ? w : width(QStringView(text).mid(a, shownEnd - a), cell[r].format, scale);
        }
        result.push_back(piece);
        from = to;
    }
    return result;
}

std::vector<qreal> Measure::widestWords(const std::vector<Row> &rows, qreal scale)
{
    std::vector<qreal> widest;
    QString text;
    std::vector<qsizetype> runStarts;
    for (const Row &row : rows) {
        // Rows may differ in length; a column first met in a later row starts at 0.
        if (widest.size() < row.size())
            widest.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            for (const Piece &piece : pieces(row[c], scale, text, runStarts))
                widest[c] = std::max(widest[c], piece.width);
        }
    }
    return widest;
}

qreal Measure::scaleToFit(const std::vector<Row> &rows, const Room &room)
{
    const auto fits = [&room](const std::vector<qreal> &widest) {
        const qreal text = std::accumulate(widest.begin(), widest.end(), qreal(0));
        return text * kSlack + room.perColumn * qreal(widest.size()) + kSlackPixels <= room.width;
    };
    const std::vector<qreal> widest = widestWords(rows, 1);
    if (fits(widest))
        return 1;
    const qreal text = std::accumulate(widest.begin(), widest.end(), qreal(0));
    const qreal textRoom = room.width - kSlackPixels - room.perColumn * qreal(widest.size());
    // Guards the division below, and gives up when the room between columns alone fills the line.
    if (text <= 0 || textRoom <= 0)
        return 0;
    // Type does not shrink quite in proportion (its metrics are rounded at each size): the
    // scale is measured again, and taken a little smaller until the table fits.
    for (qreal scale = textRoom / (text * kSlack); scale >= kSmallestScale; scale *= 0.97) {
        if (fits(widestWords(rows, scale)))
            return scale;
    }
    return 0;
}

std::vector<qreal> Measure::columnWidths(const std::vector<Row> &rows, qreal scale, qreal textWidth)
{
    std::vector<qreal> widest;
    std::vector<qreal> longest;
    QString text;
    std::vector<qsizetype> runStarts;
    for (const Row &row : rows) {
        if (widest.size() < row.size()) {
            widest.resize(row.size(), 0);
            longest.resize(row.size(), 0);
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            qreal line = 0;
            for (const Piece &piece : pieces(row[c], scale, text, runStarts)) {
                widest[c] = std::max(widest[c], piece.width * kSlack);
                // Earlier pieces count with their white space, the last one without, as it would
                // end the line.
                longest[c] = std::max(longest[c], (line + piece.width) * kSlack);
                line = piece.breakAfter ? 0 : line + piece.advance;
            }
        }
    }
    const qreal least = std::accumulate(widest.begin(), widest.end(), qreal(0));
    const qreal most = std::accumulate(longest.begin(), longest.end(), qreal(0));
    // The second test also keeps the division below from being by zero: no column then has more to
    // take than its widest word.
    if (most <= textWidth || most <= least)
        return longest;
    std::vector<qreal> widths(widest.size());
    const qreal share = std::max<qreal>(0, textWidth - least) / (most - least);
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = widest[c] + (longest[c] - widest[c]) * share;
    return widths;
}

std::vector<Cell> Measure::lines(const Cell &cell, qreal scale, qreal width)
{
    QString text;
    std::vector<qsizetype> runStarts;
    const std::vector<Piece> all = pieces(cell, scale, text, runStarts);
    // Where each line starts and ends in the text, its white space at the end left out.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    qsizetype lineFrom = 0;
    qsizetype shownEnd = 0;
    qreal used = 0;
    bool empty = true;
    for (const Piece &piece : all) {
        // A piece too wide for the column still gets a line of its own, as an empty line is never
        // broken. White space ending a line may hang over the width.
        if (!empty && (used + piece.width) * kSlack > width) {
            spans.emplace_back(lineFrom, shownEnd);
            lineFrom = piece.from;
            used = 0;
        }
        used += piece.advance;
        empty = false;
        shownEnd = piece.to;
        while (shownEnd > piece.from && text.at(shownEnd - 1).isSpace())
            --shownEnd;
        // Two breaks in a row give a span of no length, kept as a blank line.
        if (piece.breakAfter) {
            spans.emplace_back(lineFrom, shownEnd);
            lineFrom = piece.to;
            used = 0;
            empty = true;
        }
    }
    // An empty cell still gives one line, while a break at the very end adds none after it.
    if (!empty || spans.empty())
        spans.emplace_back(lineFrom, shownEnd);

    std::vector<Cell> result;
    for (const auto &[from, to] : spans) {
        Cell line;
        for (std::size_t r = 0; r < cell.size(); ++r) {
            if (isLineBreakRun(cell[r]))
                continue;
            const qsizetype runEnd = r + 1 < cell.size() ? runStarts[r + 1] : text.size();
            const qsizetype a = std::max(from, runStarts[r]);
            const qsizetype b = std::min(to, runEnd);
            // The format is passed on unscaled; font() gives the size to set it in.
            if (b > a)
                line.push_back({text.mid(a, b - a), cell[r].format});
        }
        result.push_back(std::move(line));
    }
    return result;
}

} // namespace TableFit
