// The library search's passages as the list shows them: styled text read back by Qt's own
// parser for a Text's styled format, so the test sees what the row shows and which words stand
// out.
#include "SearchSnippetText.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The shown text with each highlighted run in square brackets. Qt Quick's styled text is a subset
// of the HTML that QTextDocument reads; for the tags the helper writes (b, font) and the escapes
// it uses both read the same.
QString shownWithMarks(const QString &styled, const QColor &mark)
{
    QTextDocument document;
    document.setHtml(styled);
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool marked = format.fontWeight() == QFont::Bold && format.foreground().color() == mark;
            out += marked ? u"{"_s + fragment.text() + u"}"_s : fragment.text();
        }
    }
    return out;
}

} // namespace

class TestSearchSnippetText : public QObject
{
    Q_OBJECT

private slots:
    void passages_data()
    {
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("shown");
        // Full-text passages: the matched words between brackets, "…" where cut.
        QTest::newRow("mark") << u"…flight to [Lisbon] on Monday…"_s << u"lisbon"_s << u"…flight to {Lisbon} on Monday…"_s;
        QTest::newRow("two words") << u"[Budget] numbers for [Lisbon]"_s << u"lisbon budget"_s
                                   << u"{Budget} numbers for {Lisbon}"_s;
        QTest::newRow("prefix") << u"the [budgeting] round"_s << u"budg"_s << u"the {budgeting} round"_s;
        QTest::newRow("accents folded") << u"em [Lisbõa] hoje"_s << u"lisboa"_s << u"em {Lisbõa} hoje"_s;
        QTest::newRow("case folded") << u"[МОСКВА] и дальше"_s << u"москва"_s << u"{МОСКВА} и дальше"_s;
        // The text's own brackets stay.
        QTest::newRow("own brackets") << u"see [1] and [Lisbon]"_s << u"lisbon"_s << u"see [1] and {Lisbon}"_s;
        QTest::newRow("bracketed match") << u"the [[Lisbon]] note"_s << u"lisbon"_s << u"the [{Lisbon}] note"_s;
        QTest::newRow("escaped brackets") << u"a \\[note\\] on [Lisbon]"_s << u"note lisbon"_s << u"a [note] on {Lisbon}"_s;
        // Summary Markdown reads as the text it formats.
        QTest::newRow("bold") << u"**Summary:** [Budget] numbers look **better**"_s << u"budget"_s
                              << u"Summary: {Budget} numbers look better"_s;
        QTest::newRow("bold around a mark") << u"**[Budget]** first"_s << u"budget"_s << u"{Budget} first"_s;
        QTest::newRow("cut bold") << u"…numbers look better** than [last] year"_s << u"last"_s
                                  << u"…numbers look better than {last} year"_s;
        QTest::newRow("heading and bullets") << u"## Decisions * [Launch] moves - to March"_s << u"launch"_s
                                             << u"Decisions {Launch} moves - to March"_s;
        QTest::newRow("emphasis and code") << u"an *important* `[budget]` _call_"_s << u"budget"_s
                                           << u"an important {budget} call"_s;
        QTest::newRow("link") << u"read [the [Lisbon] plan](https://example.com/p) today"_s << u"lisbon"_s
                              << u"read the {Lisbon} plan today"_s;
        QTest::newRow("snake case stays") << u"the snake_case [name]"_s << u"name"_s << u"the snake_case {name}"_s;
        // Markup in a transcript is text.
        QTest::newRow("markup") << u"<img src=http://127.0.0.1:9/x> & <b>[x]</b>"_s << u"x"_s
                                << u"<img src=http://127.0.0.1:9/x> & <b>{x}</b>"_s;
        QTest::newRow("substring search") << u"…in [Lis]bon…"_s << u"lis"_s << u"…in {Lis}bon…"_s;
        QTest::newRow("no query") << u"a [b] c"_s << QString() << u"a [b] c"_s;
    }

    void passages()
    {
        QFETCH(QString, snippet);
        QFETCH(QString, query);
        QFETCH(QString, shown);
        const QColor mark(u"#0e1111"_s);
        const QString styled = SearchSnippetText::styledText(snippet, query, mark);
        QCOMPARE(shownWithMarks(styled, mark), shown);
    }

    // The passage's characters never become tags: only the helper's own highlight tags are there.
    void onlyItsOwnTags()
    {
        const QString styled = SearchSnippetText::styledText(u"<img src=x> \"q\" <a href=y>[z]</a>"_s, u"z"_s,
                                                             QColor(u"#166ccf"_s));
        QCOMPARE(styled, u"&lt;img src=x&gt; &quot;q&quot; &lt;a href=y&gt;<b><font color=\"#166ccf\">z</font></b>&lt;/a&gt;"_s);
        SearchSnippetText helper;
        QCOMPARE(helper.styled(u"\uE000[a]\uE001"_s, u"a"_s, QColor(Qt::black)),
                 u"<b><font color=\"#000000\">a</font></b>"_s);
    }
};

QTEST_MAIN(TestSearchSnippetText)

#include "tst_searchsnippettext.moc"
