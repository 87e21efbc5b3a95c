#pragma once

// Puts a long plain text into a text area a piece at a time, so that the window thread
// never lays out the whole text in one go: the first piece (more than a screenful) at once, each
// further one on a later turn of the event loop, appended at the end. A piece ends at a line break,
// so the document holds exactly the text it was given once the fill is over. The fill is not
// undoable: Undo in the area takes back typing, never a piece. Window thread only.
// Registered for QML as TextPieceFill.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class TextPieceFill : public QObject
{
    Q_OBJECT
    // The text area (a TextEdit or TextArea) to fill; a fill under way stops when it changes.
    Q_PROPERTY(QQuickItem *area READ area WRITE setArea NOTIFY areaChanged)
    // True from the start of fill() until its last piece is in the document, and so during every
    // change the fill makes: a change of the text then is the fill's, not the user's.
    Q_PROPERTY(bool filling READ filling NOTIFY fillingChanged)

public:
    // Pieces end at the first line break past these many characters. The first is more than a
    // screenful of a maximised window; each is what the window thread lays out in a few tens of
    // milliseconds on a loaded machine.
    static constexpr int FirstPieceChars = 20000;
    static constexpr int PieceChars = 40000;

    explicit TextPieceFill(QObject *parent = nullptr);

    QQuickItem *area() const;
    void setArea(QQuickItem *area);
    bool filling() const;

    // Replaces the area's text with `text`: its first piece before returning, the rest on
    // later turns. A fill under way is dropped.
    Q_INVOKABLE void fill(const QString &text);
    // Stops a fill under way; what it has written stays.
    Q_INVOKABLE void cancel();

signals:
    void areaChanged();
    void fillingChanged();

private:
    void scheduleNextPiece();
    void setFilling(bool filling);

    QPointer<QQuickItem> m_area;
    QString m_text;
    qsizetype m_written = 0;
    // Counts fills, so that a turn scheduled for a dropped fill does nothing and a new fill never
    // runs beside the pieces of an old one.
    quint64 m_generation = 0;
    bool m_filling = false;
};
