#pragma once

#include <QFont>

#include <vector>

class QPaintDevice;
struct cmark_node;

// How a Markdown table is shown on a page of fixed width with every word whole. Qt gives each
// column of a table at least the width of its widest word, and breaks words anywhere only when
// those widths together are wider than the page: so a table whose widest words fit is a table,
// one whose widest words fit in smaller type is a table in smaller type, and any other shows one
// block of "column: value" lines for each row. The words are the pieces between the places where
// Qt may break a line (QTextBoundaryFinder), measured with the font metrics of the device the
// document is laid out for.
namespace TableFit {

struct Fonts
{
    QFont text; // of a cell's text, resolved against the document's font
    QFont code; // of a code span
};

// The widest piece that no line break may split in each column of `table`, in pixels of
// `device` (the screen for null): header cells in bold, emphasis in italics, code spans in
// the code font.
std::vector<qreal> widestPieces(cmark_node *table, const Fonts &fonts, const QPaintDevice *device);

struct Room
{
    qreal width = 0; // what the table's columns may take together
    qreal perColumn = 0; // what each column adds to its text: padding and rules
};

struct Plan
{
    bool asTable = true; // or as one block a row
    qreal scale = 1; // of the table's type, when it is a table
};

// Type is made no smaller than this share of its size: 11 points become 7.
constexpr qreal kSmallestScale = 7.0 / 11.0;

// The fonts at `scale` times their size.
Fonts scaled(const Fonts &fonts, qreal scale);

// A table where its widest pieces fit in `room`, at the largest scale down to kSmallestScale at
// which they do; else one block a row.
Plan plan(cmark_node *table, const Fonts &fonts, const QPaintDevice *device, const Room &room);

} // namespace TableFit
