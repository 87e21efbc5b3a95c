#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextCharFormat>

#include <vector>

class QPaintDevice;

// How a Markdown table is set on a page of fixed width with every word whole, and where the lines
// of its cells break. A table is set as lines of text whose columns stand at tab stops: Qt's own
// tables lay every cell out twice and cost ten times the same words as paragraphs. A column is at
// least as wide as its widest word, the piece between two places where a line may break
// (QTextBoundaryFinder), measured with the font metrics of the device the document is laid out
// for. A table whose widest words fit the line is set in the body's type; one whose widest words
// fit in smaller type (down to 7 points for 11) in that type; any other is shown one block a row.
namespace TableFit {

// A piece of a cell's text in its format. A cell's line break is a run of one line separator.
struct Run
{
    QString text;
    QTextCharFormat format;
};
using Cell = std::vector<Run>;
using Row = std::vector<Cell>;

struct Room
{
    qreal width = 0; // what the table may take
    qreal perColumn = 0; // what each column adds to its text: the room between columns
};

// Type is made no smaller than this share of its size: 11 points become 7.
constexpr qreal kSmallestScale = 7.0 / 11.0;

// Measures the runs of one table: each run in its format's font, resolved against the document's,
// at a scale of its size.
class Measure
{
public:
    Measure(const QFont &documentFont, const QPaintDevice *device);

    // The table's scale where its widest words fit in `room` (1, or the largest down to
    // kSmallestScale at which they do), or 0 when they do not.
    qreal scaleToFit(const std::vector<Row> &rows, const Room &room);

    // The width of each column's text at `scale`, within `textWidth` together: each as wide as
    // its longest line where they all fit, else at least its widest word and the rest shared in
    // proportion to what each would take more.
    std::vector<qreal> columnWidths(const std::vector<Row> &rows, qreal scale, qreal textWidth);

    // The lines of `cell` at `scale` in `width`, each line's runs without the white space that
    // ends it.
    std::vector<Cell> lines(const Cell &cell, qreal scale, qreal width);

    // The font of `format` at `scale`.
    QFont font(const QTextCharFormat &format, qreal scale) const;

private:
    struct Piece
    {
        qsizetype from;
        qsizetype to; // past its white space
        qreal width; // without the white space that ends it
        qreal advance; // with it
        bool breakAfter; // a line break must follow
    };
    std::vector<Piece> pieces(const Cell &cell, qreal scale, QString &text, std::vector<qsizetype> &runStarts);
    qreal width(QStringView text, const QTextCharFormat &format, qreal scale);
    std::vector<qreal> widestWords(const std::vector<Row> &rows, qreal scale);

    // The metrics of a format at a scale: a table's runs share a few formats.
    struct Look
    {
        QTextCharFormat format;
        qreal scale;
        QFontMetricsF metrics;
        QHash<QString, qreal> widths; // by text
    };
    Look &look(const QTextCharFormat &format, qreal scale);

    QFont m_documentFont;
    const QPaintDevice *m_device;
    std::vector<Look> m_looks;
    std::size_t m_lastLook = 0;
};

} // namespace TableFit
