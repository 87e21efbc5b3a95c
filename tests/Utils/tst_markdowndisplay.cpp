// Summaries and answers as the review screen shows them: the rich text made from the model's
// Markdown, read back by Qt's HTML importer exactly as a Qt Quick Text with rich text reads it, and
// laid out and painted by a document that records every resource it is asked for.
#include "MarkdownDisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The document a rich Text builds from its text, with a record of every resource it would load.
class RecordingDocument : public QTextDocument
{
public:
    QList<QUrl> requested;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        requested << name;
        return QTextDocument::loadResource(type, name);
    }
};

// Reads the rich text back, lays it out at a panel's width and paints it.
void render(RecordingDocument &document, const QString &richText)
{
    document.setHtml(richText);
    document.setTextWidth(400);
    QImage image(400, int(document.size().height()) + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
}

// Every picture a format of the document names: images and background images of blocks,
// characters, frames and tables.
QStringList namedPictures(const QTextDocument &document)
{
    QStringList pictures;
    const QList<QTextFormat> formats = document.allFormats();
    for (const QTextFormat &format : formats) {
        if (format.isImageFormat())
            pictures << format.toImageFormat().name();
        if (format.hasProperty(QTextFormat::BackgroundImageUrl))
            pictures << format.stringProperty(QTextFormat::BackgroundImageUrl);
    }
    return pictures;
}

} // namespace

class TestMarkdownDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Markup in an answer is text: it shows as typed, the text after it stays, and nothing names
    // or loads a picture.
    void markupShowsAsTyped_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown");
        const QString url = u"http://127.0.0.1:9/x.png"_s;
        QTest::newRow("img") << u"a <img src=%1> b"_s.arg(url) << u"a <img src=%1> b"_s.arg(url);
        QTest::newRow("relative img") << u"<img src=x>"_s << u"<img src=x>"_s;
        QTest::newRow("img inside img") << u"<im<img/>g src=%1>rest of the answer"_s.arg(url)
                                        << u"<im<img/>g src=%1>rest of the answer"_s.arg(url);
        QTest::newRow("style block") << u"<style>p { background-image: url(%1) }</style>\n\nAfter"_s.arg(url)
                                     << u"<style>p { background-image: url(%1) }</style>\nAfter"_s.arg(url);
        QTest::newRow("style attribute") << u"<p style=\"background: url(%1)\">t</p>"_s.arg(url)
                                         << u"<p style=\"background: url(%1)\">t</p>"_s.arg(url);
        QTest::newRow("table background") << u"<table background=\"%1\"><tr><td>1</td></tr></table>"_s.arg(url)
                                          << u"<table background=\"%1\"><tr><td>1</td></tr></table>"_s.arg(url);
        QTest::newRow("bold tag") << u"<b>x</b> & y"_s << u"<b>x</b> & y"_s;
        QTest::newRow("unclosed tag") << u"before <div\n\nafter"_s << u"before <div\nafter"_s;
        QTest::newRow("comment") << u"a <!-- hidden --> b"_s << u"a <!-- hidden --> b"_s;
        QTest::newRow("entity") << u"&lt;b&gt;"_s << u"<b>"_s;
    }

    void markupShowsAsTyped()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, shown);
        RecordingDocument document;
        render(document, MarkdownDisplay::richText(markdown));
        QCOMPARE(document.toPlainText(), shown);
        QCOMPARE(namedPictures(document), QStringList());
        QCOMPARE(document.requested, QList<QUrl>());
    }

    // Markdown images become their alt text; a linked image stays a link.
    void imagesBecomeAltText_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("link");
        QTest::newRow("inline") << u"See ![the chart](http://127.0.0.1:9/c.png) here"_s << u"See the chart here"_s << QString();
        QTest::newRow("local file") << u"![secret](file:///etc/passwd)"_s << u"secret"_s << QString();
        QTest::newRow("reference") << u"![logo][l]\n\n[l]: http://127.0.0.1:9/l.png"_s << u"logo"_s << QString();
        QTest::newRow("brackets in alt") << u"![a [b] c](http://127.0.0.1:9/i.png)"_s << u"a [b] c"_s << QString();
        // Qt's Markdown reader does not carry a link onto an image inside it.
        QTest::newRow("linked image") << u"[![badge](http://127.0.0.1:9/b.png)](https://example.com/)"_s
                                      << u"badge"_s << QString();
    }

    void imagesBecomeAltText()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, shown);
        QFETCH(QString, link);
        RecordingDocument document;
        render(document, MarkdownDisplay::richText(markdown));
        QCOMPARE(document.toPlainText(), shown);
        QCOMPARE(namedPictures(document), QStringList());
        QCOMPARE(document.requested, QList<QUrl>());
        const QTextFragment first = document.begin().begin().fragment();
        QCOMPARE(first.charFormat().anchorHref(), link);
    }

    // Links keep their targets, whatever they hold: the screen decides which ones open. A target
    // with quotes cannot add attributes to the link.
    void linksKeepTheirTargets_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("href");
        QTest::newRow("web") << u"[site](https://example.com/a?b=1&c=2)"_s << u"https://example.com/a?b=1&c=2"_s;
        QTest::newRow("autolink") << u"<https://example.com/x>"_s << u"https://example.com/x"_s;
        QTest::newRow("file") << u"[f](file:///etc/passwd)"_s << u"file:///etc/passwd"_s;
        QTest::newRow("quotes") << u"[q](<x\" style=\"background:url(http://127.0.0.1:9/q.png)>)"_s
                                << u"x%22%20style=%22background:url(http://127.0.0.1:9/q.png)"_s;
    }

    void linksKeepTheirTargets()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, href);
        RecordingDocument document;
        render(document, MarkdownDisplay::richText(markdown));
        const QTextFragment first = document.begin().begin().fragment();
        QVERIFY(first.charFormat().isAnchor());
        QCOMPARE(QUrl(first.charFormat().anchorHref()), QUrl(href));
        QCOMPARE(namedPictures(document), QStringList());
        QCOMPARE(document.requested, QList<QUrl>());
    }

    // Headings of levels 1 and 2 show at level 3, deeper ones at level 4, with the size that level
    // gets; code, quotes and setext underlines follow Markdown's own rules.
    void headingsAreCapped_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("atx") << u"# A\n## B\n### C\n#### D\n##### E\n###### F"_s << QList<int>{3, 3, 4, 4, 4, 4};
        QTest::newRow("setext") << u"Plan\n===\n\nNext\n---\n\nText"_s << QList<int>{3, 3, 0};
        QTest::newRow("no space is no heading") << u"#hashtag"_s << QList<int>{0};
        QTest::newRow("fenced code") << u"```\n# comment\n```\n\n# After"_s << QList<int>{0, 3};
        QTest::newRow("indented code") << u"    # not a heading"_s << QList<int>{0};
    }

    void headingsAreCapped()
    {
        QFETCH(QString, markdown);
        QFETCH(QList<int>, levels);
        RecordingDocument document;
        render(document, MarkdownDisplay::richText(markdown));
        QList<int> shown;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const int level = block.blockFormat().headingLevel();
            shown << level;
            if (level > 0) {
                // The size step Qt's Markdown reader gives the shown level, on every character.
                const QTextCharFormat format = block.begin().fragment().charFormat();
                QCOMPARE(format.property(QTextFormat::FontSizeAdjustment).toInt(), 4 - level);
                QCOMPARE(format.fontWeight(), int(QFont::Bold));
            }
        }
        QCOMPARE(shown, levels);
    }

    // The text names no font of its own, so the showing item's font and size apply; the model's
    // single line breaks stay.
    void followsTheItemsFontAndLines()
    {
        const QString rich = MarkdownDisplay::richText(u"**Plan**\nnext line\n\n- one\n- two"_s);
        QVERIFY2(rich.contains(u"<body>"_s), qPrintable(rich));
        QVERIFY(!rich.contains(u"font-family:'Sans"_s));
        RecordingDocument document;
        QFont font(u"Noto Sans"_s);
        font.setPixelSize(31);
        document.setDefaultFont(font);
        render(document, rich);
        // Qt's Markdown reader starts a paragraph at a hard break.
        QCOMPARE(document.begin().next().text(), u"next line"_s);
        QCOMPARE(document.toPlainText(), u"Plan\nnext line\none\ntwo"_s);
        QCOMPARE(QFontInfo(document.begin().charFormat().font()).pixelSize(), 31);
        QCOMPARE(document.begin().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(document.begin().next().next().textList() != nullptr);
    }

    void emptyStaysEmpty()
    {
        QCOMPARE(MarkdownDisplay::richText(QString()), QString());
        MarkdownDisplay display;
        QCOMPARE(display.toRichText(QString()), QString());
    }
};

QTEST_MAIN(TestMarkdownDisplay)

#include "tst_markdowndisplay.moc"
