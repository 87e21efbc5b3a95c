#include "TextPieceFill.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Lines of `width` characters, each ended by `ending`, `count` of them.
QString lines(int count, int width, const QString &ending = u"\n"_s)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"%1 "_s.arg(i, 6, 10, QLatin1Char('0')) + QString(width - 7, QLatin1Char('x')) + ending;
    return text;
}

} // namespace

// A real TextEdit filled in pieces: the text it ends with, what it holds after the first call, and
// that neither the fill nor a dropped fill leaves anything behind.
class TestTextPieceFill : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_area;

private slots:
    void init()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nTextEdit { width: 400; wrapMode: TextEdit.WordWrap; "
                          "textFormat: TextEdit.PlainText }",
                          QUrl());
        m_area.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_area, qPrintable(component.errorString()));
    }

    void fillsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("one line") << u"Speaker 1: Hello."_s << false;
        QTest::newRow("as long as the first piece")
            << QString(TextPieceFill::FirstPieceChars, QLatin1Char('a')) << false;
        QTest::newRow("paragraphs") << lines(3000, 60, u"\n\n"_s) << true;
        QTest::newRow("ends without a line break") << lines(3000, 60) + u"last words"_s << true;
        QTest::newRow("Windows line ends") << lines(3000, 60, u"\r\n"_s) << true;
        // No line break to end a piece at: one line, however long, is one piece.
        QTest::newRow("one long line") << QString(3 * TextPieceFill::PieceChars, QLatin1Char('b')) << false;
        QTest::newRow("letters outside the BMP and tabs")
            << lines(2000, 50).replace(u"xx"_s, u"\U0001F600\t"_s) << true;
    }

    void fillsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, inPieces);
        m_area->setProperty("text", u"earlier text"_s);
        TextPieceFill fill;
        fill.setArea(m_area.get());
        fill.fill(text);
        // The document's plain text turns "\r\n" into "\n", as for any text the area is given.
        const QString expected = QString(text).replace(u"\r\n"_s, u"\n"_s);

        // The first piece is there when fill() returns: the text's beginning, whole lines of it.
        const QString first = m_area->property("text").toString();
        QVERIFY(expected.startsWith(first));
        QCOMPARE(fill.filling(), inPieces);
        if (inPieces) {
            QVERIFY2(first.size() >= TextPieceFill::FirstPieceChars / 2 && first.size() < expected.size(),
                     qPrintable(QString::number(first.size())));
            QVERIFY(first.endsWith(QLatin1Char('\n')));
        }

        QTRY_VERIFY_WITH_TIMEOUT(!fill.filling(), 30000);
        QCOMPARE(m_area->property("text").toString(), expected);
        // Undo takes back nothing of the fill.
        QCOMPARE(m_area->property("canUndo").toBool(), false);
    }

    // A new text, or a new area, drops the pieces of the fill under way: none of them lands after
    // the new text's own, or in the area it was meant for once another one is set.
    void aDroppedFillWritesNoMore_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("newArea");
        QTest::newRow("new short text") << u"Short."_s << false;
        QTest::newRow("new long text") << lines(4000, 40, u"\n\n"_s).replace(u"x"_s, u"y"_s) << false;
        QTest::newRow("new area") << QString() << true;
    }

    void aDroppedFillWritesNoMore()
    {
        QFETCH(QString, next);
        QFETCH(bool, newArea);
        TextPieceFill fill;
        fill.setArea(m_area.get());
        fill.fill(lines(5000, 60));
        QVERIFY(fill.filling());
        const QString partial = m_area->property("text").toString();

        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nTextEdit { textFormat: TextEdit.PlainText }", QUrl());
        std::unique_ptr<QQuickItem> other(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(other);
        if (newArea) {
            fill.setArea(other.get());
            QVERIFY(!fill.filling());
        } else {
            fill.fill(next);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!fill.filling(), 30000);
        // The dropped fill's next piece was posted before this call: once it has run, so has that.
        bool reached = false;
        QMetaObject::invokeMethod(this, [&reached] { reached = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(reached, 10000);
        QCOMPARE(m_area->property("text").toString(), newArea ? partial : next);
        QCOMPARE(other->property("text").toString(), QString());
    }
};

QTEST_MAIN(TestTextPieceFill)
#include "tst_textpiecefill.moc"
