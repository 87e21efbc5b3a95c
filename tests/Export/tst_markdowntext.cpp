// The hard line breaks of the review screen's Markdown and of its copies and exported chat, and
// the Markdown stripping of the plain-text export.
#include "export/MarkdownText.h"
#include "export/MarkdownTree.h"
#include "export/TextExporter.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmark-gfm.h>

#include <cstdlib>

// Tests two conversions of Markdown text: one that turns soft line breaks into hard ones, and one
// that strips the markup for plain text. Tables of input and expected output pin the exact results
// of both. The hard breaks are also put through checkProperties, which needs no expected output,
// because it compares the HTML that cmark-gfm renders from the text before and after. The table's
// inputs, the same inputs joined with themselves and random texts all go that way, so a row added
// to normalize_data is tested doubled as well.
class TestMarkdownText : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data fills the table for the slot named without that ending, which then
    // runs once per row. normalizeRandomTexts has no table and runs once.
    void normalize_data();
    void normalize();
    void normalizeIsIdempotentAndOnlyAppends_data();
    void normalizeIsIdempotentAndOnlyAppends();
    void normalizeRandomTexts();
    void plainText_data();
    void plainText();
};

namespace {

// CMARK_OPT_UNSAFE keeps raw HTML and every link address in the output. Without it cmark leaves
// some of them out, and a change inside them would not show when two renderings are compared.
QByteArray html(const QString &markdown, int options)
{
    const MarkdownTree::Tree document = MarkdownTree::read(markdown.toUtf8(), MarkdownTree::Dialect::Export);
    char *rendered = cmark_render_html(document.get(), options | CMARK_OPT_UNSAFE, nullptr);
    // The copy has to come before the free, since the rendered string is a C buffer that the
    // caller owns.
    const QByteArray result(rendered);
    std::free(rendered);
    return result;
}

// Checks the properties: a second pass changes nothing, and the only edit is "  " appended to
// lines, before their line ends (which may be "\n", "\r\n" or "\r", as a reader counts them).
void checkProperties(const QString &input)
{
    const QString once = normalizeMarkdown(input);
    QCOMPARE(normalizeMarkdown(once), once);
    // "\r\n" stands first so that it counts as one line end. With "\r" first, "a\r\nb" would split
    // into three lines, the middle one empty.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList in = input.split(lineEnd);
    const QStringList out = once.split(lineEnd);
    // Equal counts also keep the loop's index valid in both lists.
    QCOMPARE(out.size(), in.size());
    qsizetype appended = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (out.at(i) != in.at(i)) {
            QCOMPARE(out.at(i), in.at(i) + QLatin1String("  "));
            appended += 2;
        }
    }
    // The split drops the line ends, so only the total length shows one that grew or shrank:
    // "a\r\nb" has 4 characters and must become 6, but would have 5 if its "\r" were lost.
    QCOMPARE(once.size(), input.size() + appended);
    // A reader shows it as the input with every soft break made hard, and it holds no soft break
    // left where cmark-gfm keeps the lines' positions (a paragraph that a table cuts short does not).
    QCOMPARE(html(once, CMARK_OPT_HARDBREAKS), html(input, CMARK_OPT_HARDBREAKS));
    // By default a soft break renders as a bare newline and a hard one as a <br />, so the two
    // sides match only if each soft break of the input has become hard.
    if (!html(input, CMARK_OPT_DEFAULT).contains("<table>"))
        QCOMPARE(html(once, CMARK_OPT_DEFAULT), html(input, CMARK_OPT_HARDBREAKS));
}

} // namespace

void TestMarkdownText::normalize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *in, const char *out) {
        QTest::newRow(name) << QString::fromUtf8(in) << QString::fromUtf8(out);
    };
    row("empty", "", "");
    row("one line", "just one line", "just one line");
    row("one line and LF", "line\n", "line\n");
    row("three prose lines", "a\nb\nc", "a  \nb  \nc");
    row("paragraphs apart", "a\n\nb\n   \nc", "a\n\nb\n   \nc");
    row("already hard", "a  \nb\\\nc", "a  \nb\\\nc");
    // The two spaces are added whole, not topped up: one space before the line end becomes three.
    row("one trailing space", "a \nb", "a   \nb");
    row("trailing tab", "a\t\nb", "a\t  \nb");
    row("heading then prose", "# Title\ntext", "# Title\ntext");
    row("deep heading then prose", "###### T\ntext", "###### T\ntext");
    row("prose then heading", "text\n## H", "text\n## H");
    row("prose then bullets", "text\n- a\n* b\n+ c", "text\n- a\n* b\n+ c");
    // A numbered list can interrupt prose only if it starts at 1. The change from "." to ")" then
    // starts a second list, so neither line end is a soft break.
    row("prose then ordered", "text\n1. a\n2) b", "text\n1. a\n2) b");
    // The unindented line still belongs to the item's paragraph, so the line end between them is a
    // soft break.
    row("bullet then continuation", "- item\ncontinued", "- item  \ncontinued");
    row("setext equals", "Title\n===", "Title\n===");
    row("setext dashes", "Title\n---", "Title\n---");
    row("thematic break then prose", "* * *\ntext", "* * *\ntext");
    row("table row and delimiter", "| a | b |\n|---|---|\n| 1 | 2 |", "| a | b |\n|---|---|\n| 1 | 2 |");
    row("table row and delimiter after prose", "text\n| a |\n|---|", "text\n| a |\n|---|");
    // The lines a and b stay as they are because a table follows directly in their paragraph; c
    // and d, in a paragraph of their own, get their break.
    row("lines of prose that a table ends", "a\nb\n| x |\n|---|\n\nc\nd", "a\nb\n| x |\n|---|\n\nc  \nd");
    row("pipe line without delimiter is prose", "text\n| a |", "text  \n| a |");
    row("two quoted lines", "> a\n> b", "> a  \n> b");
    row("prose then quote", "text\n> a", "text\n> a");
    row("quote then attribution", "> To be.\nHamlet", "> To be.  \nHamlet");
    row("bare quote separator", "> a\n>\n> b", "> a\n>\n> b");
    row("quoted heading", "> # H\n> b", "> # H\n> b");
    // Indented code needs the blank line before it. In the next row the same indent directly after
    // prose only continues the paragraph, which therefore gets a break.
    row("indented code after a blank line", "text\n\n    code\n    more", "text\n\n    code\n    more");
    row("indented line continues prose", "text\n    more", "text  \n    more");
    row("fence", "a\n```\nx\ny\n```\nb\nc", "a\n```\nx\ny\n```\nb  \nc");
    // Only backticks close a fence of backticks, so the block runs to the end of the text and b
    // and c are code, which must not change.
    row("tilde does not close backticks", "```\nx\ny\n~~~\nb\nc", "```\nx\ny\n~~~\nb\nc");
    row("after backslash breaks", "a\\\nb\\\nc\nd", "a\\\nb\\\nc  \nd");
    row("after a first line of a backslash", "> \\\n> a\n> b", "> \\\n> a  \n> b");
    row("backslash line after a soft break", "a\n\\\nb\nc", "a  \n\\\nb  \nc");
    row("block after backslash breaks", "a\\\nb\n\nc\nd", "a\\\nb\n\nc  \nd");
    row("fence inside quote", "> ```\n> x\n> y\n> ```\n> a\n> b", "> ```\n> x\n> y\n> ```\n> a  \n> b");
    row("fence inside list item", "- a\n  b\n\n  ```\n  x\n  y\n  ```", "- a  \n  b\n\n  ```\n  x\n  y\n  ```");
    row("fence opening a list item", "- ```\n  x\n  y\n  ```\n- a\n  b", "- ```\n  x\n  y\n  ```\n- a  \n  b");
    // Spaces added after b would become part of the code span, so only the line end after d gets
    // them.
    row("code span across lines", "a `b\nc` d\ne", "a `b\nc` d  \ne");
    row("break inside emphasis", "*a\nb*", "*a  \nb*");
    row("unclosed fence", "a\nb\n```\nc\nd\ne", "a  \nb\n```\nc\nd\ne");
    row("CRLF", "a\r\nb\r\nc", "a  \r\nb  \r\nc");
    row("CR alone", "a\rb", "a  \rb");
    row("CRLF blank line", "a\r\n\r\nb", "a\r\n\r\nb");
    row("question and answer", "**Q:** Why?\n**A:** Because.", "**Q:** Why?  \n**A:** Because.");
}

void TestMarkdownText::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(normalizeMarkdown(input), expected);
    // The exporter's function must give the same result as normalizeMarkdown for every row.
    QCOMPARE(TextExporter::withHardLineBreaks(input), expected);
    checkProperties(input);
}

void TestMarkdownText::normalizeIsIdempotentAndOnlyAppends_data()
{
    // The expected column comes along but is not fetched by the test, which checks properties
    // only.
    normalize_data();
}

// Doubling changes what lines mean: in the row "unclosed fence" the second copy's fence closes the
// first, so the last c, d and e turn from code into prose.
void TestMarkdownText::normalizeIsIdempotentAndOnlyAppends()
{
    QFETCH(QString, input);
    // Joined with itself the table's inputs make pairs the rows never meet.
    checkProperties(input + QLatin1Char('\n') + input);
}

// Some pieces are there for the line rules: "\r" can end a line inside a piece sequence or form
// "\r\n" with the joining "\n", and U+3000 is a Unicode space that Markdown does not count as
// blank.
void TestMarkdownText::normalizeRandomTexts()
{
    // Lines built from the pieces the patterns react to, so that random texts hit them often.
    const QStringList pieces = {
        QStringLiteral("#"),   QStringLiteral("## "), QStringLiteral("-"),   QStringLiteral("* "),
        QStringLiteral("+ "),  QStringLiteral("1. "), QStringLiteral("2)"),  QStringLiteral("```"),
        QStringLiteral("~~~"), QStringLiteral("|"),   QStringLiteral(">"),   QStringLiteral("> "),
        QStringLiteral("==="), QStringLiteral("---"), QStringLiteral("    "), QStringLiteral("\t"),
        QStringLiteral(" "),   QStringLiteral("  "),  QStringLiteral("\\"),  QStringLiteral("\r"),
        QStringLiteral("word"), QStringLiteral("é"),  QStringLiteral("_"),   QStringLiteral("\u3000"),
        QStringLiteral("`"),   QStringLiteral("*"),   QStringLiteral("[a](x)"), QStringLiteral("<b"),
    };
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    // An unset NORMALIZE_ROUNDS reads as 0, which leaves 5000 rounds; a value of 20000 makes it
    // 25000.
    for (int n = 0; n < qEnvironmentVariableIntValue("NORMALIZE_ROUNDS") + 5000; ++n) {
        QStringList lines;
        // The upper bound is exclusive: 1 to 7 lines, each of 0 to 4 pieces. A line of no pieces
        // is blank and separates paragraphs.
        const int lineCount = rng.bounded(1, 8);
        for (int l = 0; l < lineCount; ++l) {
            QString line;
            const int pieceCount = rng.bounded(0, 5);
            for (int p = 0; p < pieceCount; ++p)
                line += pieces.at(rng.bounded(int(pieces.size())));
            lines << line;
        }
        const QString text = lines.join(QLatin1Char('\n'));
        checkProperties(text);
        // A failed QCOMPARE returns only from checkProperties, so the loop has to stop itself, and
        // it prints the text that failed.
        if (QTest::currentTestFailed()) {
            qWarning() << "input was" << text;
            return;
        }
    }
}

void TestMarkdownText::plainText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *in, const char *out) {
        QTest::newRow(name) << QString::fromUtf8(in) << QString::fromUtf8(out);
    };
    row("heading", "## word", "word");
    row("heading indented 3", "   # word", "word");
    row("no space after #", "#x", "#x");
    row("seven #", "####### x", "####### x");
    row("indented 4", "    # x", "# x"); // indentation is inside the text, then trimmed at the end
    row("indented 4 inner line", "a\n    # x", "a\n# x"); // a paragraph's line, read without its indent
    row("star bullet", "* a", "- a");
    row("plus bullet", "a\n  + a", "a\n- a");
    row("dash bullet", "- a", "- a");
    row("emphasis not bullet", "*word* here", "word here");
    row("strong", "**bold** and __strong__", "bold and strong");
    row("snake_case", "call snake_case_name now", "call snake_case_name now");
    row("underscore emphasis", "_it_ is", "it is");
    row("code", "run `make all` now", "run make all now");
    row("link", "see [the notes](notes.md)", "see the notes");
    row("image shows its description", "![chart](c.png)", "chart");
    row("speaker turn", "**Speaker 1:** a\\.", "Speaker 1: a.");
    row("escaped markers are literal", "see \\*all\\* items, \\_x\\_", "see *all* items, _x_");
    // A backslash escapes punctuation only, so the one before q stays.
    row("escapes", "\\*x\\* \\# \\[y\\] \\\\ \\q", "*x* # [y] \\ \\q");
    row("trim outer, keep inner blank", "\n\npara 1\n\npara 2\n\n", "para 1\n\npara 2");
    row("white space only", "   \n  ", "");
    // The ")" starts a new list at 1, whose second item is then numbered 2 although the input
    // repeats 1.
    row("numbered list counts on", "1. a\n1) b\n1) c", "1. a\n1) b\n2) c");
    // A line that continues an item's paragraph goes to the column of the item's marker: b's dash
    // stands at column 2, and so does c.
    row("nested list", "- a\n  - b\n    c", "- a\n  - b\n  c");
    row("further blocks of an item", "1. a\n\n   b\n\n   - c", "1. a\n\n   b\n\n   - c");
    row("line after a list item", "- Hiring: two\nNext step: send", "- Hiring: two\nNext step: send");
    row("loose list", "- a\n\n- b", "- a\n\n- b");
    row("heading over a list", "## Key points\n- a", "Key points\n- a");
    row("setext heading", "Title\n===\ntext", "Title\ntext");
    row("quote", "> q\n> r\n>\n> s", "> q\n> r\n>\n> s");
    row("fenced code as written", "```js\nx = *1*\n\n  y\n```", "x = *1*\n\n  y");
    row("rule", "a\n\n---\n\nb", "a\n\n---\n\nb");
    row("raw HTML as written", "<b>x</b> and\n\n<div>\n  <i>y</i>\n</div>", "<b>x</b> and\n\n<div>\n<i>y</i>\n</div>");
    row("entities", "&amp; &lt;b&gt; &#42;", "& <b> *");
    row("link elsewhere shows its text", "[a](javascript:x) <javascript:y>", "a javascript:y");
    row("reference link", "[a][r] [b][]\n\n[r]: https://x.test\n[b]: javascript:x", "a b");
    // The delimiter row goes and the cells are joined by " | ". A row with too few cells is filled
    // up with empty ones, so "3" keeps a bar after it.
    row("table rows as lines", "| a | b |\n|:--|--:|\n| |1 |\n| 3 |\n| `2` |", "a | b\n | 1\n3 |\n2 |");
    // A row stays one line; a cell's "<br>"s, which stand for line breaks there, keep its lines apart.
    row("line breaks in cells", "| a<br>b | c |\n|---|---|\n| <br>d<BR/><br />e<br> | <b>f</b><br x> |",
        "a / b | c\nd / e | <b>f</b><br x>");
    row("line break tag outside a table", "a<br>b", "a<br>b");
    row("task items", "- [ ] open\n- [x] done\n- plain", "- [ ] open\n- [x] done\n- plain");
    // One tilde or two make a strikethrough, and both are written back with two.
    row("strikethrough keeps its marks", "~~old~~ ~new~", "~~old~~ ~~new~~");
}

void TestMarkdownText::plainText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(markdownToPlainText(input), expected);
}

QTEST_APPLESS_MAIN(TestMarkdownText)
#include "tst_markdowntext.moc"
