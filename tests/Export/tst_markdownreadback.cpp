// The check that reads a Markdown export back before it is kept, fed texts directly, and the
// escaped text it falls back to.
#include "ExportSample.h"
#include "export/MarkdownReadBack.h"
#include "export/MarkdownTree.h"

#include <QTest>

#include <cmark-gfm.h>

using MarkdownReadBack::Document;
using MarkdownReadBack::Part;

namespace {

Document document(const QString &title, const QString &date, const QString &summary, const QString &chat,
                  const QString &transcription)
{
    Document d{title, date, {{QStringLiteral("Summary"), summary}}, QStringLiteral("---\n*Created with Morvid*")};
    if (!chat.isEmpty())
        d.sections.push_back({QStringLiteral("AI chat"), chat});
    d.sections.push_back({QStringLiteral("Transcription"), transcription});
    return d;
}

// The parts at fault as "title", "date", a section's heading or "footer", in the order found and
// each once; with each the reasons, for the failure message.
QStringList faults(const Document &d, QString *reasons)
{
    QStringList parts;
    for (const MarkdownReadBack::Problem &problem : MarkdownReadBack::problemsOf(d)) {
        QString part;
        switch (problem.part) {
        case Part::Title: part = QStringLiteral("title"); break;
        case Part::Date: part = QStringLiteral("date"); break;
        case Part::Section: part = d.sections[std::size_t(problem.section)].heading; break;
        case Part::Footer: part = QStringLiteral("footer"); break;
        }
        if (!parts.contains(part))
            parts << part;
        *reasons += problem.where + u": "_qs + problem.reason + u'\n';
    }
    return parts;
}

} // namespace

class TestMarkdownReadBack : public QObject
{
    Q_OBJECT

private slots:
    void problems_data();
    void problems();
    void escapedTextIsText_data();
    void escapedTextIsText();
    void escapedLines();
};

void TestMarkdownReadBack::problems_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("transcription");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("reason"); // part of the first reason

    const QString t = QStringLiteral("# Weekly sync");
    const QString d = QStringLiteral("*11 June*");
    const QString s = QStringLiteral("### Key points\n\n  - a\n  - b  \n    c");
    const QString x = QStringLiteral("**Speaker 1:** hello");
    QTest::newRow("as the writer writes it") << t << d << s << QStringLiteral("**You:** what?") << x << QStringList() << QString();
    QTest::newRow("a table, tasks, strikethrough and cmark's comment between two lists")
        << t << d << QStringLiteral("| a | b |\n| --- | --- |\n| 1 | ~~2~~ |\n\n- [x] done\n\n<!-- end list -->\n\n1.  one")
        << QString() << x << QStringList() << QString();
    QTest::newRow("web and mail addresses, as GitHub links them too")
        << t << d << QStringLiteral("<https://x.test/> www.x.test a@x.test [m](mailto:a@x.test)") << QString() << x
        << QStringList() << QString();
    QTest::newRow("a script block that swallows the rest")
        << t << d << QStringLiteral("<script>") << QStringLiteral("**AI:** fine") << x << QStringList{u"Summary"_qs}
        << QStringLiteral("raw HTML <script>");
    QTest::newRow("inline HTML in an answer") << t << d << s << QStringLiteral("a <b onclick=x>b</b>") << x
                                              << QStringList{u"AI chat"_qs} << QStringLiteral("raw HTML <b onclick=x>");
    QTest::newRow("a link to javascript") << t << d << s << QString() << QStringLiteral("[a](javascript:alert(1))")
                                          << QStringList{u"Transcription"_qs} << QStringLiteral("a link to javascript:alert(1)");
    QTest::newRow("an autolink to javascript in the title") << QStringLiteral("# <javascript:alert(1)>") << d << s << QString() << x
                                                            << QStringList{u"title"_qs} << QStringLiteral("a link to javascript:");
    QTest::newRow("an image") << t << d << QStringLiteral("![a](http://x.test/a.png)") << QString() << x
                              << QStringList{u"Summary"_qs} << QStringLiteral("an image of http://x.test/a.png");
    QTest::newRow("a fence left open swallows the sections after it")
        << t << d << s << QStringLiteral("```\ncode") << x << QStringList{u"AI chat"_qs}
        << QStringLiteral("runs on into the heading \"Transcription\"");
    QTest::newRow("a quote's lazy line takes the next heading as no heading")
        << t << d << s << QString() << QStringLiteral("> q\n## x") << QStringList{u"Transcription"_qs}
        << QStringLiteral("holds a heading of the document's own levels");
    QTest::newRow("a date that is an HTML block") << t << QStringLiteral("<div>") << s << QString() << x
                                                 << QStringList{u"date"_qs} << QStringLiteral("raw HTML <div>");
    QTest::newRow("a title that is no heading") << QStringLiteral("Weekly sync") << d << s << QString() << x
                                                << QStringList{u"title"_qs} << QStringLiteral("is no heading of the first level");
    QTest::newRow("a setext underline makes the date a heading")
        << t << QStringLiteral("*11 June*\n===") << s << QString() << x << QStringList{u"date"_qs}
        << QStringLiteral("is no paragraph");
}

void TestMarkdownReadBack::problems()
{
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(QString, summary);
    QFETCH(QString, chat);
    QFETCH(QString, transcription);
    QFETCH(QStringList, faults);
    QFETCH(QString, reason);
    const Document d = document(title, date, summary, chat, transcription);
    QString reasons;
    QCOMPARE(::faults(d, &reasons), faults);
    QVERIFY2(reasons.contains(reason), qPrintable(reasons + u"---\n"_qs + d.text()));
}

void TestMarkdownReadBack::escapedTextIsText_data()
{
    QTest::addColumn<QString>("text");
    for (const HostileMarkdown &text : hostileMarkdown())
        QTest::newRow(text.name) << text.markdown;
    QTest::newRow("block starts") << QStringLiteral("# a\n    code\n1. b\n2) c\n- d\n+ e\n> f\n===\n---\n| g |\n|---|\n~~~\n[x]: y");
    QTest::newRow("autolinks GitHub makes") << QStringLiteral("www.x.test http://x.test/ a@x.test ftp://x.test/ mailto:a@x.test");
}

// Whatever the text, its escaped form reads back, in both readings, as paragraphs of its text and
// nothing else (GitHub's reading links e-mail addresses to mail): the words of each line in order,
// each line's white space at its ends gone.
void TestMarkdownReadBack::escapedTextIsText()
{
    QFETCH(QString, text);
    QString expected;
    for (const QString &line : QString(text).replace(u'\r', u'\n').split(u'\n'))
        expected += line.trimmed();
    for (const MarkdownTree::Dialect dialect : {MarkdownTree::Dialect::GitHub, MarkdownTree::Dialect::CommonMark}) {
        const MarkdownTree::Tree tree = MarkdownTree::read(MarkdownReadBack::escapedText(text).toUtf8(), dialect);
        QString shown;
        MarkdownTree::walk(tree.get(), [&shown, dialect](cmark_node *node, bool entering) {
            switch (cmark_node_get_type(node)) {
            case CMARK_NODE_DOCUMENT:
            case CMARK_NODE_PARAGRAPH:
            case CMARK_NODE_LINEBREAK:
                break;
            case CMARK_NODE_TEXT:
                shown += MarkdownTree::literal(node);
                break;
            case CMARK_NODE_LINK:
                if (dialect == MarkdownTree::Dialect::GitHub && QByteArray(cmark_node_get_url(node)).startsWith("mailto:"))
                    break;
                Q_FALLTHROUGH();
            default:
                if (entering)
                    shown += u"[not text: "_qs + QString::fromUtf8(cmark_node_get_type_string(node)) + u']';
                break;
            }
        });
        QCOMPARE(shown, expected);
    }
}

void TestMarkdownReadBack::escapedLines()
{
    QCOMPARE(MarkdownReadBack::escapedText(QStringLiteral("  a.b  \n\tc*d\n\n  \n<e>")),
             QStringLiteral("a\\.b  \nc\\*d\n\n\n\\<e\\>"));
    QCOMPARE(MarkdownReadBack::escapedText(QStringLiteral("one\ntwo\r\nthree"), true), QStringLiteral("one two three"));
}

QTEST_MAIN(TestMarkdownReadBack)
#include "tst_markdownreadback.moc"
