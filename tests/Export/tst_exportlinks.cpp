// Which link targets an export keeps, how a kept one reaches the PDF writer, and Markdown whose
// links to anything else are made text, checked against Qt's own Markdown reader (md4c).
#include "ExportSample.h"
#include "export/ExportLinks.h"

#include <QTest>

class TestExportLinks : public QObject
{
    Q_OBJECT

private slots:
    void linkTargets_data();
    void linkTargets();
    void markdown_data();
    void markdown();
};

void TestExportLinks::linkTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("pdf"); // empty: no link

    QTest::newRow("web") << "https://x.test/a?b=1#c" << QByteArray("https://x.test/a?b=1#c");
    QTest::newRow("any letter case") << "HTTP://x.test/" << QByteArray("http://x.test/");
    QTest::newRow("mail") << "mailto:a@x.test?subject=(hi)" << QByteArray("mailto:a@x.test?subject=%28hi%29");
    QTest::newRow("string end and escape")
        << "http://x.test/a)/S/JavaScript/JS(app.alert(1))\\"
        << QByteArray("http://x.test/a%29/S/JavaScript/JS%28app.alert%281%29%29%5C");
    QTest::newRow("controls and non-ASCII") << QStringLiteral("http://x.test/\u0000\r\n\u00e9 \u202e")
                                             << QByteArray("http://x.test/%00%0D%0A%C3%A9%20%E2%80%AE");
    QTest::newRow("script") << "javascript:alert(1)" << QByteArray();
    QTest::newRow("script in capitals") << "JavaScript:alert(1)" << QByteArray();
    QTest::newRow("led by a space") << " http://x.test/" << QByteArray();
    QTest::newRow("local file") << "file:///etc/passwd" << QByteArray();
    QTest::newRow("relative") << "notes.md" << QByteArray();
    QTest::newRow("drive path") << "C:\\Windows\\calc.exe" << QByteArray();
    QTest::newRow("data") << "data:text/html,<script>x</script>" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestExportLinks::linkTargets()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, pdf);
    QCOMPARE(ExportLinks::isLinkTarget(target), !pdf.isEmpty());
    QCOMPARE(ExportLinks::pdfLinkTarget(target), pdf);
}

void TestExportLinks::markdown_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");

    const auto same = [](const char *tag, const QString &markdown) { QTest::newRow(tag) << markdown << markdown; };
    same("web link", QStringLiteral("[a](https://x.test/p?q=(1) \"t\") and [b](<http://x.test/a b>)"));
    same("mail and web autolinks", QStringLiteral("<https://x.test> <a@x.test> <MAILTO:a@x.test> www.x.test"));
    same("code span", QStringLiteral("`[a](javascript:x)` and ``<b>` ``"));
    same("fenced code", QStringLiteral("```js\n[a](javascript:x) <b>\n```"));
    same("reference to the web", QStringLiteral("[r]\n\n[r]: https://x.test \"t\""));
    same("prose", QStringLiteral("1 < 2, a ] b, [c] (d) and \\<e>"));

    QTest::newRow("script link") << "[a](javascript:alert(1))" << "[a\\](javascript:alert(1))";
    QTest::newRow("capitals") << "[a](JavaScript:x)" << "[a\\](JavaScript:x)";
    QTest::newRow("angle destination") << "[a](<javascript:x>)" << "[a\\](\\<javascript:x>)";
    QTest::newRow("destination on the next line") << "[a](\njavascript:x)" << "[a\\](\njavascript:x)";
    QTest::newRow("relative and empty") << "[a](notes.md) [b]()" << "[a\\](notes.md) [b\\]()";
    QTest::newRow("image") << "![i](file:///etc/passwd)" << "![i\\](file:///etc/passwd)";
    QTest::newRow("nested") << "[a [b](javascript:x)](javascript:y)" << "[a [b\\](javascript:x)\\](javascript:y)";
    QTest::newRow("escaped opener") << "\\[a](javascript:x)" << "\\[a\\](javascript:x)";
    QTest::newRow("autolink") << "<javascript:alert(1)> <file:///etc/passwd>"
                              << "\\<javascript:alert(1)> \\<file:///etc/passwd>";
    QTest::newRow("raw HTML") << "<a href=\"javascript:x\">y</a><!DOCTYPE z><?pi?>"
                              << "\\<a href=\"javascript:x\">y\\</a>\\<!DOCTYPE z>\\<?pi?>";
    QTest::newRow("reference definition") << "[r]\n\n[r]: javascript:x" << "[r]\n\n[r\\]: javascript:x";
    // A backtick inside a kept link's target or title opens no code span that could hide the
    // link after it.
    QTest::newRow("backtick in a target") << "[a](http://x`) [b](javascript:y) `"
                                          << "[a](http://x`) [b\\](javascript:y) `";
    QTest::newRow("backtick in a title") << "[a](http://x \"`\") [b](javascript:y) `"
                                         << "[a](http://x \"`\") [b\\](javascript:y) `";
    // A table splits its cells before it reads code spans.
    QTest::newRow("code span across cells") << "| `x | [a](javascript:y) `|\n|---|---|"
                                            << "| `x | [a\\](javascript:y) `|\n|---|---|";
    // A fence inside a list item ends with the item; only one at the start of a line is sure.
    QTest::newRow("fence in a list item") << "- a\n  ```\n[b](javascript:x)"
                                          << "- a\n  ```\n[b\\](javascript:x)";
    // After backticks, an info string holding one makes no fence; the fence below then opens a
    // block that the end of the text closes.
    QTest::newRow("not a fence") << "```a`\n[b](javascript:x)\n```" << "```a`\n[b\\](javascript:x)\n```\n```";
    QTest::newRow("unclosed fence") << "[a](javascript:x)\n~~~\n[b](javascript:y)"
                                    << "[a\\](javascript:x)\n~~~\n[b](javascript:y)\n~~~";
    QTest::newRow("unclosed fence ending its line") << "````\n[b](javascript:y)\n```\n" << "````\n[b](javascript:y)\n```\n````";

    // Fences as CommonMark reads them: up to three spaces in, of backticks or tildes, closed by a
    // run of the same mark at least as long, and never by a line that the fence's container or an
    // indented code block holds.
    QTest::newRow("fence one space in")
        << " ```\nx\n```\n[a](javascript:alert(1)) <img src=x onerror=alert(2)>\n```"
        << " ```\nx\n```\n[a\\](javascript:alert(1)) \\<img src=x onerror=alert(2)>\n```\n```";
    QTest::newRow("tildes three spaces in") << "   ~~~\n<b>\n   ~~~~\n<b>" << "   ~~~\n<b>\n   ~~~~\n\\<b>";
    QTest::newRow("closing run too short") << "````\n```\n<b>\n````\n<b>" << "````\n```\n<b>\n````\n\\<b>";
    QTest::newRow("closing run of the other mark") << "~~~\n```\n<b>\n~~~\n<b>" << "~~~\n```\n<b>\n~~~\n\\<b>";
    QTest::newRow("closing fence with text after it") << "```\n``` x\n<b>\n```\n<b>" << "```\n``` x\n<b>\n```\n\\<b>";
    QTest::newRow("a tab in is indented code") << "\t```\n[a](javascript:x)\n```"
                                               << "\t```\n[a\\](javascript:x)\n```\n```";
    QTest::newRow("four spaces in is indented code") << "    ~~~\n<b>" << "    ~~~\n\\<b>";
    QTest::newRow("after a list that ended") << "- a\n\nb\n   ```\n<b>\n   ```\n<b>"
                                             << "- a\n\nb\n   ```\n<b>\n   ```\n\\<b>";
    QTest::newRow("three spaces in inside a list item") << "1. a\n   ```\n   <b>\n   ```\n<b>"
                                                        << "1. a\n   ```\n   \\<b>\n   ```\n\\<b>";
    QTest::newRow("in a quote, closed by its end") << "> ```\n> <b>\n<b>\n```\n<b>"
                                                   << "> ```\n> \\<b>\n\\<b>\n```\n<b>\n```";
    // A fence interrupts a paragraph, a reference definition's title included.
    same("fence inside a title", QStringLiteral("[r]: https://x.test \"t\n```\n\"\n[a](javascript:x) <b>\n```"));
    // Escaped, the definition is none, the underline makes the paragraph a heading, and the list
    // item after it holds the fence that the code block would begin with: nothing is copied.
    QTest::newRow("escapes that move a fence") << "[r]: javascript:x\n===\n2. ```\n   ```\n<b>"
                                               << "[r\\]: javascript:x\n===\n2. ```\n   ```\n\\<b>";

    // A code span may close on a later line of its paragraph, and pairs the backticks after it
    // otherwise than line by line.
    QTest::newRow("code span over two lines") << "a `x\ny` <b> `c`" << "a `x\ny` \\<b> `c`";
    same("code span after a paragraph", QStringLiteral("a `x\n\n`<b>`"));
}

void TestExportLinks::markdown()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    const QString inert = ExportLinks::markdownWithInertLinks(markdown);
    QCOMPARE(inert, expected);
    for (const QString &target : markdownLinkTargets(inert))
        QVERIFY2(ExportLinks::isLinkTarget(target), qPrintable(target));
}

QTEST_MAIN(TestExportLinks)
#include "tst_exportlinks.moc"
