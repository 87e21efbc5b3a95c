// Summaries and answers as the review screen shows them: the blocks made from the model's
// Markdown, each block's rich text read back by Qt's HTML importer exactly as a Qt Quick Text with
// rich text reads it, laid out and painted by a document that records every resource it is asked
// for; and the model that converts them off the window thread.
#include "MarkdownBlockModel.h"
#include "MarkdownBlocks.h"

#include <QAbstractItemModelTester>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace Qt::StringLiterals;
using MarkdownBlocks::Kind;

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

// Every picture a format of the document names.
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

// What the user reads and may click in the blocks of a text.
struct Shown
{
    QStringList lines; // one a block; a row's cells joined by " | "
    QStringList links; // every link's target, in order
    QStringList pictures;
    QList<QUrl> requested;
};

void readRichText(const QString &html, QString &text, Shown &shown)
{
    RecordingDocument document;
    document.setHtml(html);
    document.setTextWidth(400);
    QImage image(400, int(document.size().height()) + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    text = document.toPlainText().replace(QChar::LineSeparator, u'\n');
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                shown.links << format.anchorHref();
        }
    }
    shown.pictures << namedPictures(document);
    shown.requested << document.requested;
}

Shown show(const MarkdownBlocks::Text &text)
{
    Shown shown;
    for (const MarkdownBlocks::Block &block : text.blocks) {
        QString line;
        if (block.kind == Kind::Code) {
            line = block.text;
        } else if (block.kind == Kind::Row) {
            QStringList cells;
            for (const QString &cell : block.cells) {
                readRichText(cell, line, shown);
                cells << line;
            }
            line = cells.join(u" | "_s);
        } else {
            readRichText(block.html, line, shown);
        }
        shown.lines << block.marker + (block.marker.isEmpty() ? u""_s : u" "_s) + line;
    }
    return shown;
}

QFont bodyFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

Shown show(const QString &markdown)
{
    return show(MarkdownBlocks::split(markdown, bodyFont()));
}

} // namespace

class TestMarkdownBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Markup in an answer is text: it shows as typed, the text after it stays, images show their
    // alt text, and nothing names or loads a picture.
    void markupShowsAsTyped_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QStringList>("shown");
        const QString url = u"http://127.0.0.1:9/x.png"_s;
        QTest::newRow("img") << u"a <img src=%1> b"_s.arg(url) << QStringList{u"a <img src=%1> b"_s.arg(url)};
        QTest::newRow("img inside img") << u"<im<img/>g src=%1>rest of the answer"_s.arg(url)
                                        << QStringList{u"<im<img/>g src=%1>rest of the answer"_s.arg(url)};
        QTest::newRow("style block") << u"<style>p { background-image: url(%1) }</style>\n\nAfter"_s.arg(url)
                                     << QStringList{u"<style>p { background-image: url(%1) }</style>"_s.arg(url), u"After"_s};
        QTest::newRow("style attribute") << u"<p style=\"background: url(%1)\">t</p>"_s.arg(url)
                                         << QStringList{u"<p style=\"background: url(%1)\">t</p>"_s.arg(url)};
        QTest::newRow("table background") << u"<table background=\"%1\"><tr><td>1</td></tr></table>"_s.arg(url)
                                          << QStringList{u"<table background=\"%1\"><tr><td>1</td></tr></table>"_s.arg(url)};
        QTest::newRow("bold tag and entity") << u"<b>x</b> & y &lt;i&gt;"_s << QStringList{u"<b>x</b> & y <i>"_s};
        QTest::newRow("inline image") << u"See ![the chart](%1) here"_s.arg(url) << QStringList{u"See the chart here"_s};
        QTest::newRow("local image") << u"![secret](file:///etc/passwd)"_s << QStringList{u"secret"_s};
        QTest::newRow("reference image") << u"![logo][l]\n\n[l]: %1"_s.arg(url) << QStringList{u"logo"_s};
        // The model's single line breaks stay; code is shown as typed.
        QTest::newRow("lines and code") << u"**Plan**\nnext line\n\n```\n<b>x</b>\n```"_s
                                        << QStringList{u"Plan\nnext line"_s, u"<b>x</b>"_s};
        QTest::newRow("lists and quotes") << u"- one\n- two\n  1. deep\n\n> quoted"_s
                                          << QStringList{u"\u2022 one"_s, u"\u2022 two"_s, u"1. deep"_s, u"quoted"_s};
    }

    void markupShowsAsTyped()
    {
        QFETCH(QString, markdown);
        QFETCH(QStringList, shown);
        const Shown read = show(markdown);
        QCOMPARE(read.lines, shown);
        QCOMPARE(read.pictures, QStringList());
        QCOMPARE(read.requested, QList<QUrl>());
    }

    // Only web and mail links are links, the addresses of the text included; an xmpp: address
    // is no link at all (not even its mail-like part), and a target cannot add attributes.
    void onlyWebAndMailLink_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("web") << u"[site](https://example.com/a?b=1&c=2)"_s << u"site"_s
                             << QStringList{u"https://example.com/a?b=1&c=2"_s};
        QTest::newRow("address in text") << u"see https://example.com/x now"_s << u"see https://example.com/x now"_s
                                         << QStringList{u"https://example.com/x"_s};
        QTest::newRow("mail in text") << u"write to bob@example.com"_s << u"write to bob@example.com"_s
                                      << QStringList{u"mailto:bob@example.com"_s};
        QTest::newRow("xmpp") << u"chat at xmpp:alice@example.org"_s << u"chat at xmpp:alice@example.org"_s << QStringList();
        QTest::newRow("xmpp link") << u"[alice](xmpp:alice@example.org)"_s << u"alice"_s << QStringList();
        QTest::newRow("file") << u"[f](file:///etc/passwd)"_s << u"f"_s << QStringList();
        // The exports' reading writes a target's parentheses percent-encoded, as every reader keeps them.
        QTest::newRow("quotes") << u"[q](<https://x\" style=\"background:url(http://127.0.0.1:9/q.png)>)"_s << u"q"_s
                                << QStringList{u"https://x%22%20style=%22background:url%28http://127.0.0.1:9/q.png%29"_s};
    }

    void onlyWebAndMailLink()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        const Shown read = show(markdown);
        QCOMPARE(read.lines, QStringList{text});
        // As URLs: Qt's importer decodes a link's percent-encoded quotes, which stay inside it.
        QList<QUrl> shownLinks, expected;
        for (const QString &link : read.links)
            shownLinks << QUrl(link);
        for (const QString &link : links)
            expected << QUrl(link);
        QCOMPARE(shownLinks, expected);
        QCOMPARE(read.pictures, QStringList());
    }

    // Levels 1 and 2 show at level 3 (the panel's type scale), deeper ones at level 4.
    void headingsAreCapped()
    {
        const MarkdownBlocks::Text text = MarkdownBlocks::split(u"# A\n## B\n### C\n###### F\n\nPlan\n===\n\n    # code"_s, bodyFont());
        QList<int> levels;
        for (const MarkdownBlocks::Block &block : text.blocks)
            levels << (block.kind == Kind::Heading ? block.level : 0);
        QCOMPARE(levels, (QList<int>{3, 3, 4, 4, 3, 0}));
    }

    // A "<br>" in a cell is a line break there; the header's headings lead each row's lines.
    void tableCells()
    {
        const MarkdownBlocks::Text text = MarkdownBlocks::split(
            u"| Item | Notes |\n|---|---|\n| Contract | offer<br>deadline |\n| Visit | <BR/>Monday |"_s, bodyFont());
        const Shown read = show(text);
        QCOMPARE(read.lines, (QStringList{u"Item | Notes"_s, u"Contract | offer\ndeadline"_s, u"Visit | \nMonday"_s}));
        QCOMPARE(text.blocks.at(1).lines, u"<b>Item:</b> Contract<br><b>Notes:</b> offer<br>deadline"_s);
        QCOMPARE(text.tables.size(), std::size_t(1));
    }

    // A table's columns at a width: each at least its widest word where those fit, else no
    // widths at all (the rows are shown as lines).
    void columnWidthsKeepWordsWhole_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("fits");
        QTest::newRow("3 columns, panel") << 3 << 480.0 << true;
        QTest::newRow("14 columns, panel") << 14 << 400.0 << false;
        QTest::newRow("14 columns, wide") << 14 << 4000.0 << true;
    }

    void columnWidthsKeepWordsWhole()
    {
        QFETCH(int, columns);
        QFETCH(qreal, width);
        QFETCH(bool, fits);
        QStringList header, rule, row;
        for (int c = 0; c < columns; ++c) {
            header << u"Infrastructure%1"_s.arg(c);
            rule << u"---"_s;
            row << u"61,687 total"_s;
        }
        const QString markdown = u"|%1|\n|%2|\n|%3|\n"_s.arg(header.join(u'|'), rule.join(u'|'), row.join(u'|'));
        const MarkdownBlocks::Text text = MarkdownBlocks::split(markdown, bodyFont());
        QCOMPARE(text.tables.size(), std::size_t(1));
        const std::vector<qreal> widths = MarkdownBlocks::columnWidths(text.tables.front(), width);
        QCOMPARE(!widths.empty(), fits);
        if (!fits)
            return;
        QFont bold = bodyFont();
        bold.setBold(true);
        qreal total = 0;
        for (int c = 0; c < columns; ++c) {
            const qreal word = std::max(QFontMetricsF(bold).horizontalAdvance(u"Infrastructure%1"_s.arg(c)),
                                        QFontMetricsF(bodyFont()).horizontalAdvance(u"61,687"_s));
            QVERIFY2(widths.at(c) >= word, qPrintable(u"column %1: %2 < %3"_s.arg(c).arg(widths.at(c)).arg(word)));
            total += widths.at(c) + 2 * MarkdownBlocks::kCellPadding;
        }
        QVERIFY(total <= width);
    }

    // The model's rows follow its text after the worker is done; a text that grows changes only
    // its last blocks (the others keep their delegates), and of many texts set while one is
    // converted, the last one is what the rows show.
    void modelFollowsGrowingText()
    {
        MarkdownBlockModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setMarkdown(u"First.\n\nSecond"_s);
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(model.rowCount(), 2);

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setMarkdown(u"First.\n\nSecond line.\n\nThird"_s);
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);

        // Another text altogether starts the rows again.
        model.setMarkdown(u"Other.\n\nText.\n\nHere"_s);
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.data(model.index(0), MarkdownBlockModel::HtmlRole).toString(), u"Other."_s);

        QString streamed;
        for (int i = 0; i < 200; ++i)
            model.setMarkdown(streamed += u"word%1 "_s.arg(i));
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.data(model.index(0), MarkdownBlockModel::HtmlRole).toString().endsWith(u"word199"_s));

        model.setMarkdown(QString());
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(model.rowCount(), 0);
    }

    // A table row gives its columns' widths at the model's width, and none where the words do
    // not fit; a change of width reaches the rows of tables only.
    void modelRowsFollowTheWidth()
    {
        MarkdownBlockModel model;
        model.setFont(bodyFont());
        model.setWidth(600);
        model.setMarkdown(u"Intro\n\n| Participant | Commitment |\n|---|---|\n| Anna | Budget by Friday |\n\nEnd"_s);
        QTRY_VERIFY_WITH_TIMEOUT(model.isReady(), 10000);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(1), MarkdownBlockModel::ColumnWidthsRole).toList().size(), 2);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setWidth(60);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 2);
        QCOMPARE(model.data(model.index(2), MarkdownBlockModel::ColumnWidthsRole).toList(), QVariantList());
    }

    // A long summary: every row of a big table is a block of its own, and no block is long.
    void longTextsAreCutIntoBlocks()
    {
        QString markdown = u"# Minutes\n\n| # | Speaker | Said |\n|---|---|---|\n"_s;
        for (int r = 0; r < 3000; ++r)
            markdown += u"| %1 | Speaker %2 | A point about item %1 |\n"_s.arg(r).arg(r % 7);
        markdown += u"\n```\n"_s + u"line\n"_s.repeated(100) + u"```\n"_s;
        const MarkdownBlocks::Text text = MarkdownBlocks::split(markdown, bodyFont());
        // The heading, the header row, 3000 rows and the code in pieces of kCodeLines lines.
        QCOMPARE(text.blocks.size(), std::size_t(1 + 1 + 3000 + 3));
        QCOMPARE(text.blocks.back().text.count(u'\n'), 100 - 2 * MarkdownBlocks::kCodeLines - 1);
    }
};

QTEST_MAIN(TestMarkdownBlocks)

#include "tst_markdownblocks.moc"
