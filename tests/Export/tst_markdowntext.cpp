// The Markdown normalisation shown in the review screen and used by the Markdown and PDF
// exports, and the Markdown stripping of the plain-text export.
#include "export/MarkdownText.h"
#include "export/TextExporter.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

class TestMarkdownText : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void normalizeIsIdempotentAndOnlyAppends_data();
    void normalizeIsIdempotentAndOnlyAppends();
    void normalizeRandomTexts();
    void plainText_data();
    void plainText();
};

namespace {

// Checks both properties: a second pass changes nothing, and the only edit is "  " appended.
void checkProperties(const QString &input)
{
    const QString once = normalizeMarkdown(input);
    QCOMPARE(normalizeMarkdown(once), once);
    const QStringList in = input.split(QLatin1Char('\n'));
    const QStringList out = once.split(QLatin1Char('\n'));
    QCOMPARE(out.size(), in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (out.at(i) != in.at(i))
            QCOMPARE(out.at(i), in.at(i) + QLatin1String("  "));
    }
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
    row("one trailing space", "a \nb", "a   \nb");
    row("trailing tab", "a\t\nb", "a\t  \nb");
    row("heading then prose", "# Title\ntext", "# Title\ntext");
    row("deep heading then prose", "###### T\ntext", "###### T\ntext");
    row("prose then heading", "text\n## H", "text\n## H");
    row("prose then bullets", "text\n- a\n* b\n+ c", "text\n- a\n* b\n+ c");
    row("prose then ordered", "text\n1. a\n2) b", "text\n1. a\n2) b");
    row("bullet then continuation", "- item\ncontinued", "- item  \ncontinued");
    row("setext equals", "Title\n===", "Title\n===");
    row("setext dashes", "Title\n---", "Title\n---");
    row("thematic break then prose", "* * *\ntext", "* * *\ntext");
    row("table row and delimiter", "| a | b |\n|---|---|\n| 1 | 2 |", "| a | b |\n|---|---|\n| 1 | 2 |");
    row("prose then table", "text\n| a |", "text\n| a |");
    row("two quoted lines", "> a\n> b", "> a  \n> b");
    row("prose then quote", "text\n> a", "text\n> a");
    row("quote then attribution", "> To be.\nHamlet", "> To be.  \nHamlet");
    row("bare quote separator", "> a\n>\n> b", "> a\n>\n> b");
    row("quoted heading", "> # H\n> b", "> # H\n> b");
    row("indented code after prose", "text\n    code\n\ntext\n\tcode", "text\n    code\n\ntext\n\tcode");
    row("fence", "a\n```\nx\ny\n```\nb\nc", "a\n```\nx\ny\n```\nb  \nc");
    row("tilde closes backticks", "```\nx\ny\n~~~\nb\nc", "```\nx\ny\n~~~\nb  \nc");
    row("fence inside quote is no fence", "> ```\n> x\n> ```", "> ```  \n> x\n> ```");
    row("unclosed fence", "a\nb\n```\nc\nd\ne", "a  \nb\n```\nc\nd\ne");
    row("CRLF keeps CR", "a\r\nb\r\nc", "a\r  \nb\r  \nc");
    row("CRLF blank line", "a\r\n\r\nb", "a\r\n\r\nb");
    row("question and answer", "**Q:** Why?\n**A:** Because.", "**Q:** Why?  \n**A:** Because.");
}

void TestMarkdownText::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(normalizeMarkdown(input), expected);
    QCOMPARE(TextExporter::withHardLineBreaks(input), expected);
    checkProperties(input);
}

void TestMarkdownText::normalizeIsIdempotentAndOnlyAppends_data()
{
    normalize_data();
}

void TestMarkdownText::normalizeIsIdempotentAndOnlyAppends()
{
    QFETCH(QString, input);
    // Joined with itself the table's inputs make pairs the rows never meet.
    checkProperties(input + QLatin1Char('\n') + input);
}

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
    };
    QRandomGenerator rng(20240611);
    for (int n = 0; n < 5000; ++n) {
        QStringList lines;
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
    row("escapes", "\\*x\\* \\# \\[y\\] \\\\ \\q", "*x* # [y] \\ \\q");
    row("trim outer, keep inner blank", "\n\npara 1\n\npara 2\n\n", "para 1\n\npara 2");
    row("white space only", "   \n  ", "");
    row("numbered list counts on", "1. a\n1) b\n1) c", "1. a\n1) b\n2) c");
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
    row("table rows as lines", "| a | b |\n|:--|--:|\n| |1 |\n| 3 |\n| `2` |", "a | b\n | 1\n3 |\n2 |");
    row("task items", "- [ ] open\n- [x] done\n- plain", "- [ ] open\n- [x] done\n- plain");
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
