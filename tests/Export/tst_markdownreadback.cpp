// The check that reads a Markdown export back before it is kept, fed files that differ from the
// trees they were written from, and the plainer forms a part is written in when it reads wrong.
#include "ExportSample.h"
#include "MarkdownReaders.h"
#include "export/ExportLinks.h"
#include "export/MarkdownAddressLinks.h"
#include "export/MarkdownReadBack.h"
#include "export/MarkdownTree.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

#include <cmark-gfm.h>

using MarkdownReadBack::Document;
using MarkdownReadBack::Part;
using MarkdownReadBack::Written;

namespace {

QString withoutFinalLineEnds(QString text)
{
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The tree written by the writer's renderer, or as `text` when that is given.
Written written(MarkdownTree::Tree tree, const QString &text = QString(),
                MarkdownTree::Escapes escapes = MarkdownTree::Escapes::Needed)
{
    const QString rendered = withoutFinalLineEnds(MarkdownTree::toCommonMark(tree.get(), escapes));
    return MarkdownReadBack::writtenFrom(tree.get(), text.isNull() ? rendered : text);
}

// A body as the writer reads a summary, an answer or a transcript, the addresses in its text links.
Written body(const QString &markdown, const QString &text = QString())
{
    MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    MarkdownTree::keepHeadingsBelow(tree.get(), 3);
    MarkdownAddressLinks::link(tree.get());
    return written(std::move(tree), text);
}

Written title(const QString &title, const QString &text = QString())
{
    MarkdownTree::Tree tree = MarkdownTree::parseInertHeading(title, 1);
    MarkdownAddressLinks::link(tree.get());
    return written(std::move(tree), text);
}

// A document of one paragraph holding `span` (an emphasis, a link), which holds `text`.
MarkdownTree::Tree paragraphOf(cmark_node *span, const QString &text)
{
    MarkdownTree::Tree tree(cmark_node_new(CMARK_NODE_DOCUMENT));
    cmark_node *paragraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
    cmark_node *literal = cmark_node_new(CMARK_NODE_TEXT);
    cmark_node_set_literal(literal, text.toUtf8().constData());
    cmark_node_append_child(span, literal);
    cmark_node_append_child(paragraph, span);
    cmark_node_append_child(tree.get(), paragraph);
    return tree;
}

Written date(const QString &date, const QString &text = QString())
{
    return written(paragraphOf(cmark_node_new(CMARK_NODE_EMPH), date), text);
}

// A paragraph of one link to `url` that shows `text`.
MarkdownTree::Tree link(const QString &url, const QString &text)
{
    cmark_node *link = cmark_node_new(CMARK_NODE_LINK);
    cmark_node_set_url(link, url.toUtf8().constData());
    return paragraphOf(link, text);
}

Document document(Written title, Written date, Written summary, Written chat, Written transcription)
{
    Document d;
    d.title = std::move(title);
    d.date = std::move(date);
    d.sections.push_back({MarkdownReadBack::fixedLines(QStringLiteral("## Summary")), std::move(summary)});
    if (!chat.text.isEmpty())
        d.sections.push_back({MarkdownReadBack::fixedLines(QStringLiteral("## AI chat")), std::move(chat)});
    d.sections.push_back({MarkdownReadBack::fixedLines(QStringLiteral("## Transcription")), std::move(transcription)});
    d.footer = MarkdownReadBack::fixedLines(QStringLiteral("---\n*Created with Morvid | Local AI notetaker*"));
    return d;
}

// The parts at fault as "title", "date", a section's heading or "whole", in the order found and
// each once; with each the reasons, for the failure message.
// Read in chunks of about `chunk` bytes.
QStringList faults(const Document &d, QString *reasons, qsizetype chunk = MarkdownReadBack::kChunk)
{
    QStringList parts;
    for (const MarkdownReadBack::Problem &problem : MarkdownReadBack::problemsOf(d, chunk)) {
        QString part;
        switch (problem.part) {
        case Part::Title: part = QStringLiteral("title"); break;
        case Part::Date: part = QStringLiteral("date"); break;
        case Part::Section: part = d.sections[std::size_t(problem.section)].heading.text.mid(3); break;
        case Part::Whole: part = QStringLiteral("whole"); break;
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
    void plainerFormsReadBack_data();
    void plainerFormsReadBack();
    void tableCellLineBreak();
    void utf8AsText();
    void readInChunks_data();
    void readInChunks();
    void linkSchemes_data();
    void linkSchemes();
};

void TestMarkdownReadBack::problems_data()
{
    QTest::addColumn<QString>("place"); // of the part that is written otherwise
    QTest::addColumn<QString>("markdown"); // its tree, read as the writer reads it
    QTest::addColumn<QString>("text"); // what is written for it: null for what the writer writes
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("reason"); // part of the reasons

    const auto row = [](const char *name, const char *place, const QString &markdown, const QString &text,
                        const QStringList &faults, const QString &reason) {
        QTest::newRow(name) << QString::fromLatin1(place) << markdown << text << faults << reason;
    };
    const QString asWritten;
    // As the writer writes them, whatever the reader's extensions make of them otherwise.
    row("a summary with a table, tasks, strikethrough, code after a list", "summary",
        QStringLiteral("### Key points\n\n| a | b |\n| :-- | --: |\n| 1 | ~~2~~ |\n\n- [x] done\n- [ ] open\n\n1. one\n\n```\ncode\n```"),
        asWritten, {}, QString());
    row("GitHub links a web, a mail and an xmpp address", "answer",
        QStringLiteral("see www.x.test, http://x.test/a_b*, a_b@x.test and xmpp:alice@example.org."), asWritten, {}, QString());
    row("GitHub takes a reference into a web address", "transcript",
        QStringLiteral("See http://x.test/<img src=x onerror=alert(1)> and http://x.test/&amp;lt;b"), asWritten, {}, QString());
    row("a title that GitHub links", "title", QStringLiteral("Ask alice on xmpp:alice@example.org."), asWritten, {}, QString());
    // Plain CommonMark reads a table as a paragraph, of which only where a link leads counts.
    row("a table cell's link holding a line break", "summary",
        QStringLiteral("## Plan\n\n| a | b |\n|---|---|\n| [l<br>k](http://x.test) | *c<br>d* |\n\n- item"), asWritten, {},
        QString());

    // Written otherwise than the tree: placed in the part that was.
    row("a table the tree does not hold", "summary", QStringLiteral("\\| a \\| b \\|\n\\|---\\|---\\|"),
        QStringLiteral("| a | b |\n|---|---|"), {u"Summary"_qs}, QStringLiteral("reads a table where it wrote a paragraph"));
    row("a table that cuts a paragraph short", "summary", QStringLiteral("See x\n\\| a \\| b \\|\n\\|---\\|---\\|"),
        QStringLiteral("See x\n| a | b |\n|---|---|"), {u"Summary"_qs},
        QStringLiteral("where it wrote a line end"));
    row("a heading the tree does not hold", "transcript", QStringLiteral("\\### x"), QStringLiteral("### x"),
        {u"Transcription"_qs}, QStringLiteral("reads a heading of level 3 where it wrote a paragraph"));
    row("a link the tree does not hold", "answer", QStringLiteral("\\[a\\](https://x.test/)"),
        QStringLiteral("[a](https://x.test/)"), {u"AI chat"_qs},
        QStringLiteral("reads a link to https://x.test/ where it wrote the text \"[a](https://x.test/)\""));
    // GitHub links the address of such text by itself; plain CommonMark does not.
    row("an address's link written as text", "answer", QStringLiteral("see www.x.test"), QStringLiteral("see www\\.x.test"),
        {u"AI chat"_qs}, QStringLiteral("reads the text \"see www.x.test\" where it wrote the text \"see \" (CommonMark's reading)"));
    row("an address's link to another target", "title", QStringLiteral("see www.x.test"),
        QStringLiteral("# see [www.x.test](http://www.y.test)"), {u"title"_qs},
        QStringLiteral("reads a link to http://www.y.test where it wrote a link to http://www.x.test"));
    row("a link to another target", "answer", QStringLiteral("[a](https://x.test/)"), QStringLiteral("[a](https://y.test/)"),
        {u"AI chat"_qs}, QStringLiteral("reads a link to https://y.test/ where it wrote a link to https://x.test/"));
    row("raw HTML", "summary", QStringLiteral("<script>"), QStringLiteral("<script>"), {u"Summary"_qs},
        QStringLiteral("reads raw HTML <script>"));
    row("an image", "summary", QStringLiteral("![a](http://x.test/a.png)"), QStringLiteral("![a](http://x.test/a.png)"),
        {u"Summary"_qs}, QStringLiteral("reads an image of http://x.test/a.png"));
    row("a fence left open swallows the sections after it", "answer", QStringLiteral("```\ncode"),
        QStringLiteral("```\ncode"), {u"AI chat"_qs}, QStringLiteral("reads a code block"));
    row("a title that is no heading", "title", QStringLiteral("Weekly sync"), QStringLiteral("Weekly sync"), {u"title"_qs},
        QStringLiteral("reads a paragraph where it wrote a heading of level 1"));
    row("a date that an underline makes a heading", "date", QStringLiteral("11 June"), QStringLiteral("*11 June*\n==="),
        {u"date"_qs}, QStringLiteral("reads a heading of level 1 where it wrote a paragraph"));
    row("a heading of the writer's own that reads otherwise", "heading", QString(), QStringLiteral("Summary"),
        {u"whole"_qs}, QStringLiteral("reads a paragraph where it wrote a heading of level 2"));
    // A difference at either end of a part or of the file, or in the last byte of a link's target.
    row("a part that differs from its first token", "summary", QStringLiteral("a"), QStringLiteral("> a"),
        {u"Summary"_qs}, QStringLiteral("reads a block quote where it wrote a paragraph"));
    row("a part that differs after its last span", "transcript", QStringLiteral("a *b*"), QStringLiteral("a *b* c"),
        {u"Transcription"_qs}, QStringLiteral("reads the text \" c\" where it wrote the end of a block or span"));
    row("a block more at the file's end", "transcript", QStringLiteral("a"),
        QStringLiteral("a\n\n---\n*Created with Morvid | Local AI notetaker*"), {u"whole"_qs},
        QStringLiteral("reads a rule after it (CommonMark's reading)"));
    row("a file that ends early", "footer", QString(), QStringLiteral("---"), {u"whole"_qs},
        QStringLiteral("the footer: reads nothing more where it wrote a paragraph (GitHub's reading)"));
    row("a link's target that differs in its last byte", "answer", QStringLiteral("[a](https://x.test/a)"),
        QStringLiteral("[a](https://x.test/b)"), {u"AI chat"_qs},
        QStringLiteral("reads a link to https://x.test/b where it wrote a link to https://x.test/a (CommonMark's reading)"));
    row("a table's link target that differs", "summary", QStringLiteral("| a |\n|---|\n| [l](https://x.test/a) |\n\nb"),
        QStringLiteral("| a |\n|---|\n| [l](https://x.test/b) |\n\nb"), {u"Summary"_qs},
        QStringLiteral("reads a table's links, code, line breaks or HTML otherwise (CommonMark's reading)"));
}

// Each reading compares the file with the trees it was written from, node for node: a file that
// differs only by a table, a heading or a link is caught and placed in its part; what the writer
// writes reads back as written, GitHub's own links of addresses in text aside.
void TestMarkdownReadBack::problems()
{
    QFETCH(QString, place);
    QFETCH(QString, markdown);
    QFETCH(QString, text);
    QFETCH(QStringList, faults);
    QFETCH(QString, reason);
    const bool title = place == u"title";
    Document d = document(title ? ::title(markdown, text) : ::title(QStringLiteral("Weekly sync")),
                          place == u"date" ? date(markdown, text) : date(QStringLiteral("11 June")),
                          place == u"summary" ? body(markdown, text) : body(QStringLiteral("## Key points\n- a\n- b  \n  c")),
                          place == u"answer" ? body(markdown, text) : body(QStringLiteral("**You:** what?  \n**AI:** fine")),
                          place == u"transcript" ? body(markdown, text) : body(QStringLiteral("**Speaker 1:** hello")));
    if (place == u"heading")
        d.sections.front().heading.text = text;
    if (place == u"footer")
        d.footer.text = text;
    QString reasons;
    QCOMPARE(::faults(d, &reasons), faults);
    QVERIFY2(reasons.contains(reason), qPrintable(reasons + u"---\n"_qs + d.text()));
    // Read in chunks as small as they come (cut after every block where one may be), the file
    // shows the same faults.
    QString chunkReasons;
    QCOMPARE(::faults(d, &chunkReasons, 1), faults);
}

void TestMarkdownReadBack::readInChunks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("text"); // written for it; empty for what the writer writes
    QTest::addColumn<bool>("fault");
    QTest::newRow("ordinary blocks")
        << u"# A\n\nSome *text*,\nmore.\n\n- a\n\n- b\n\n  c\n\n1. d\n\n```\nx\n\ny\n```\n\n> q\n>\n> r\n\n"
           u"| a | b |\n|---|---|\n| 1 | 2 |\n\n---\n\n    code\n\nend"_qs
        << QString() << false;
    // Each of these reads otherwise in the whole file than its pieces cut at each blank line.
    QTest::newRow("two lists read as one") << u"- a\n\nbetween\n\n- b"_qs << u"- a\n\n- b"_qs << true;
    QTest::newRow("a paragraph read into an item") << u"- a\n\nb"_qs << u"- a\n\n  b"_qs << true;
    QTest::newRow("an unclosed fence") << u"```\nx\n\ny\n```\n\nb"_qs << u"```\nx\n\ny\n\nb"_qs << true;
    QTest::newRow("indented code read on") << u"    x\n\nb"_qs << u"    x\n\n    b"_qs << true;
}

// The file read in chunks proves what one reading of it proves: cut only where a chunk read alone
// reads as it does in the whole file, it finds a file that reads otherwise, at the same part.
void TestMarkdownReadBack::readInChunks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, text);
    QFETCH(bool, fault);
    MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    if (markdown.contains(u"\nbetween\n"_qs)) // two lists side by side, as a renderer could write them
        cmark_node_free(cmark_node_next(cmark_node_first_child(tree.get())));
    const Document d = document(title(QStringLiteral("Weekly sync")), date(QStringLiteral("11 June")),
                                written(std::move(tree), text), Written(), body(QStringLiteral("**Speaker 1:** hello")));
    QString reasons;
    const QStringList whole = ::faults(d, &reasons, std::numeric_limits<qsizetype>::max() / 4);
    QCOMPARE(whole, fault ? QStringList{u"Summary"_qs} : QStringList());
    for (const qsizetype chunk : {qsizetype(1), qsizetype(8), qsizetype(40)}) {
        QString chunkReasons;
        QCOMPARE(::faults(d, &chunkReasons, chunk), whole);
    }
}

void TestMarkdownReadBack::plainerFormsReadBack_data()
{
    QTest::addColumn<QString>("text");
    for (const HostileMarkdown &text : hostileMarkdown())
        QTest::newRow(text.name) << text.markdown;
    for (const ReaderCase &text : readerCases())
        QTest::newRow(text.name) << text.markdown;
    QTest::newRow("block starts") << QStringLiteral("# a\n    code\n1. b\n2) c\n- d\n+ e\n> f\n===\n---\n| g |\n|---|\n~~~\n[x]: y");
    QTest::newRow("autolinks GitHub makes") << QStringLiteral("www.x.test http://x.test/ a@x.test ftp://x.test/ mailto:a@x.test");
    QTest::newRow("backticks and tildes") << QStringLiteral("```` ``` `` `\n~~~~\n  ~~~\ttab");
}

// Whatever the text, its plainer forms read back as written in both readings, in every place:
// as text (paragraphs of its lines, every ASCII punctuation character escaped), and as code (a
// code block, a title's or a date's code span). Neither holds a "<" outside code.
void TestMarkdownReadBack::plainerFormsReadBack()
{
    QFETCH(QString, text);
    const QString line = MarkdownTree::oneLine(text).trimmed();
    for (const bool code : {false, true}) {
        const auto heading = [&]() {
            MarkdownTree::Tree tree(cmark_node_new(CMARK_NODE_DOCUMENT));
            cmark_node *heading = cmark_node_new(CMARK_NODE_HEADING);
            cmark_node_set_heading_level(heading, 1);
            cmark_node *content = cmark_node_new(code ? CMARK_NODE_CODE : CMARK_NODE_TEXT);
            cmark_node_set_literal(content, line.toUtf8().constData());
            cmark_node_append_child(heading, content);
            cmark_node_append_child(tree.get(), heading);
            return tree;
        };
        const auto section = [&]() { return code ? MarkdownTree::codeBlock(text) : MarkdownTree::plainText(text); };
        const MarkdownTree::Escapes escapes = code ? MarkdownTree::Escapes::Needed : MarkdownTree::Escapes::AllPunctuation;
        const Document d = document(written(heading(), QString(), escapes), date(QStringLiteral("11 June")),
                                    written(section(), QString(), escapes), written(section(), QString(), escapes),
                                    written(section(), QString(), escapes));
        QString reasons;
        QVERIFY2(::faults(d, &reasons).isEmpty(), qPrintable(reasons + u"---\n"_qs + d.text()));
        QCOMPARE(lessThanOutsideCode(d.text().toUtf8()), 0);
    }
}

// A table cell's line break is written as "<br>", the one tag a file holds, and read back as the
// cell's line break; the same tag anywhere else is raw HTML.
// The file's bytes, encoded part by part, are its text's: characters of two and three UTF-8 bytes,
// a surrogate pair, and a lone surrogate ending a part (shown as the replacement character, as
// the text alone gives it).
void TestMarkdownReadBack::utf8AsText()
{
    const auto part = [](const QString &text) { return Written{text, {}}; };
    Document d;
    d.title = part(u"# caf\u00e9 \u4f1a\u8bae"_qs);
    d.date = part(u"*\U0001F600*"_qs);
    d.sections.push_back({part(u"## A"_qs), part(u"x\xd83d"_qs)});
    d.sections.push_back({part(u"## \xde00" "B"_qs), part(QString(5000, QChar(0x00e9)) + u"\U0001F600"_qs)});
    // A long part, encoded in slices, with surrogate pairs all along it: one stands astride
    // wherever a slice may end.
    d.sections.push_back({part(u"## Long"_qs), part(u"a\U0001F600"_qs.repeated(100000))});
    d.footer = part(u"---"_qs);
    QCOMPARE(d.utf8(), d.text().toUtf8());
}

void TestMarkdownReadBack::tableCellLineBreak()
{
    const Written table = body(QStringLiteral("| a<BR/>b | *c<br />d* |\n|---|---|\n| <br>e | f |"));
    QVERIFY2(table.text.contains(u"| a<br>b | *c<br>d* |"_qs) && table.text.contains(u"| <br>e | f |"_qs), qPrintable(table.text));
    Document d = document(title(QStringLiteral("T")), date(QStringLiteral("D")), table, Written(), body(QStringLiteral("x")));
    QString reasons;
    QVERIFY2(::faults(d, &reasons).isEmpty(), qPrintable(reasons + u"---\n"_qs + d.text()));
    QCOMPARE(lessThanOutsideCode(d.text().toUtf8()), 0);

    d.sections.back().body = body(QStringLiteral("x"), QStringLiteral("x<br>y"));
    QCOMPARE(::faults(d, &reasons), QStringList{u"Transcription"_qs});
    QVERIFY2(reasons.contains(u"reads raw HTML <br>"_qs), qPrintable(reasons));
}

void TestMarkdownReadBack::linkSchemes_data()
{
    QTest::addColumn<QString>("url"); // no "mailto:" alone, which the writer writes as no link
    for (const char *url : {"http://x.test", "HTTPS://X.TEST", "hTtP:", "Mailto:a@x.test", "mailto:a", "MAILTO:\u00e9",
                            "mailto:\u00e9", "xmpp:a@x.test", "XMPP:", "ftp://x.test", "http", "https", "mailt:", "", ":",
                            "h", "http:/\u00e9", "https\u00e9:", "\u00e9http:", "http\u017f:", "Http\u017f://x.test",
                            "\u017f", "\u212a:", "javascript:alert(1)", "htt p:"})
        QTest::newRow(url) << QString::fromUtf8(url);
    // A link's target longer than any token's first buffer.
    QTest::newRow("a long target") << u"https://x.test/"_qs + QString(600, u'a');
    QTest::newRow("a long target of no scheme") << u"x.test/"_qs + QString(600, u'a');
    // Random starts of the schemes' letters in either case, a colon, and letters that fold to
    // them or do not (U+017F folds to "s", U+212A to "k").
    const QString letters = u"hHtTpPsSmMaAiIlLoOxX:::/\u017f\u212a\u00e9"_qs;
    QRandomGenerator random(20261218);
    for (int i = 0; i < 300; ++i) {
        QString url;
        for (int length = random.bounded(10); length > 0; --length)
            url += letters.at(random.bounded(letters.size()));
        QTest::addRow("random %d: %s", i, qPrintable(url)) << url;
    }
}

// A link is read as written only to the web or mail, in any letter case as the exporters take it
// (ExportLinks::isLinkTarget), whatever its bytes; one that shows its own web, mail or xmpp
// address is text to GitHub's reading.
void TestMarkdownReadBack::linkSchemes()
{
    QFETCH(QString, url);
    const bool linkTarget = ExportLinks::isLinkTarget(url);
    const bool address = linkTarget || url.startsWith(u"xmpp:"_qs, Qt::CaseInsensitive);
    for (const bool showsTarget : {false, true}) {
        const Document d = document(title(QStringLiteral("T")), date(QStringLiteral("D")),
                                    written(link(url, showsTarget ? url : u"a"_qs)), Written(), body(QStringLiteral("x")));
        const std::vector<MarkdownReadBack::Problem> problems = MarkdownReadBack::problemsOf(d);
        QString reasons;
        for (const MarkdownReadBack::Problem &problem : problems) {
            QCOMPARE(problem.part, Part::Section);
            QCOMPARE(problem.section, 0);
            QVERIFY2(problem.reason.startsWith(u"reads a link to "_qs), qPrintable(problem.reason));
            reasons += problem.reason + u'\n';
        }
        const bool github = !linkTarget && !(showsTarget && address);
        QVERIFY2(reasons.contains(u"(GitHub's reading)"_qs) == github, qPrintable(reasons + u"---\n"_qs + d.text()));
        QVERIFY2(reasons.contains(u"(CommonMark's reading)"_qs) == !linkTarget, qPrintable(reasons + u"---\n"_qs + d.text()));
    }
}

QTEST_MAIN(TestMarkdownReadBack)
#include "tst_markdownreadback.moc"
