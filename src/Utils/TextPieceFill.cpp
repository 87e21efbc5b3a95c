#include "TextPieceFill.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

// Where the piece of `text` that starts at `from` ends: just after the first line break at or past
// `from + size`, or at the end of `text`. A line is never cut: a paragraph is laid out whole.
qsizetype pieceEnd(const QString &text, qsizetype from, qsizetype size)
{
    if (text.size() - from <= size)
        return text.size();
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), from + size);
    return lineBreak < 0 ? text.size() : lineBreak + 1;
}

} // namespace

TextPieceFill::TextPieceFill(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *TextPieceFill::area() const
{
    return m_area;
}

void TextPieceFill::setArea(QQuickItem *area)
{
    if (m_area == area)
        return;
    cancel();
    m_area = area;
    emit areaChanged();
}

bool TextPieceFill::filling() const
{
    return m_filling;
}

void TextPieceFill::fill(const QString &text)
{
    cancel();
    if (!m_area)
        return;
    m_text = text;
    setFilling(true);
    // The first piece as the area's text, as any other replacement: no undo step, the cursor at
    // the start.
    m_written = pieceEnd(m_text, 0, FirstPieceChars);
    m_area->setProperty("text", m_text.left(m_written));
    if (m_written < m_text.size())
        scheduleNextPiece();
    else
        cancel(); // all of it is in: the fill is over
}

void TextPieceFill::cancel()
{
    ++m_generation;
    m_text.clear();
    m_written = 0;
    setFilling(false);
}

// The next piece on a later turn, so that the window draws and takes input in between.
void TextPieceFill::scheduleNextPiece()
{
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation)
            return;
        auto *handle = m_area ? m_area->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        if (!handle) {
            cancel();
            return;
        }
        QTextDocument *document = handle->textDocument();
        const qsizetype end = pieceEnd(m_text, m_written, PieceChars);
        // With undo off the piece leaves no undo step. Turning it off drops the stack, which holds
        // nothing here: the area is read-only while it fills.
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(m_text.mid(m_written, end - m_written));
        document->setUndoRedoEnabled(undo);
        m_written = end;
        if (m_written < m_text.size())
            scheduleNextPiece();
        else
            cancel(); // the last piece is in: the fill is over
    });
}

void TextPieceFill::setFilling(bool filling)
{
    if (m_filling == filling)
        return;
    m_filling = filling;
    emit fillingChanged();
}
