// The one reading of Markdown the exports share: cmark-gfm's tree, made inert, and written back
// by cmark-gfm. What is written back is read again by cmark-gfm and by Qt's reader (md4c,
// GitHub's dialect, which splits table rows into cells first): neither finds a link but to the
// web or mail, an image or raw HTML, and cmark-gfm finds the text, links and code that were
// written.
#include "ExportSample.h"
#include "MarkdownReaders.h"
#include "export/ExportLinks.h"
#include "export/MarkdownAddressLinks.h"
#include "export/MarkdownPieces.h"
#include "export/MarkdownTree.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmark-gfm.h>

#include <malloc.h>

#include <utility>
#include <vector>

namespace {

enum class Addresses { AsText, Links };

// `markdown` made inert and written back; with `Links`, the addresses in its text links, as the
// Markdown export writes it.
QString written(const QString &markdown, Addresses addresses = Addresses::AsText)
{
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    if (addresses == Addresses::Links)
        MarkdownAddressLinks::link(tree.get());
    return MarkdownTree::toCommonMark(tree.get());
}

// What a tree shows, as one line: its text (white space and line breaks as single spaces), each
// link with its destination, each code span and code block with its code, and raw HTML marked.
// Where the text stands in blocks is left out, and so are emphasis and the "*" and "_" of the
// text: cmark's renderer does not keep every tree as it was (an empty list item can come back
// as a rule, a "*" of emphasis between two characters as text), which changes no link, no code
// and no raw HTML. So is cmark's own comment between two lists.
QString shape(cmark_node *root)
{
    QString out;
    cmark_iter *iter = cmark_iter_new(root);
    for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
        cmark_node *node = cmark_iter_get_node(iter);
        const bool enter = event == CMARK_EVENT_ENTER;
        const QString literal = MarkdownTree::literal(node);
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
            out += QString(literal).remove(u'*').remove(u'_');
            break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
        case CMARK_NODE_PARAGRAPH:
        case CMARK_NODE_HEADING:
            out += u' ';
            break;
        case CMARK_NODE_LINK:
            out += enter ? u" [link "_qs + QString::fromUtf8(cmark_node_get_url(node)) + u": "_qs : u"] "_qs;
            break;
        case CMARK_NODE_IMAGE:
            out += enter ? u" [image "_qs + QString::fromUtf8(cmark_node_get_url(node)) + u": "_qs : u"] "_qs;
            break;
        case CMARK_NODE_CODE:
            out += u" [code "_qs + literal + u"] "_qs;
            break;
        case CMARK_NODE_CODE_BLOCK:
            out += u" [code block "_qs + literal + u"] "_qs;
            break;
        case CMARK_NODE_HTML_INLINE:
            // cmark's comment between two lists, read into a paragraph where its renderer
            // misplaces a nested list.
            if (literal != u"<!-- end list -->")
                out += u" [html "_qs + literal + u"] "_qs;
            break;
        case CMARK_NODE_HTML_BLOCK:
            if (literal.trimmed() != u"<!-- end list -->")
                out += u" [html "_qs + literal + u"] "_qs;
            break;
        default:
            if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::TableCell && enter)
                out += u" | "_qs;
            break;
        }
    }
    cmark_iter_free(iter);
    return out.simplified();
}

// What is wrong with `text` as cmark and md4c read it, followed by a heading of its own as an
// export's next section is: a link but to the web or mail, an image, raw HTML, or a heading that
// the text took into itself. Empty when nothing is.
QString problemsOfWritten(const QString &text)
{
    const MarkdownTree::Tree reread = MarkdownTree::read((text + u"\n## After\n"_qs).toUtf8(), MarkdownTree::Dialect::Export);
    QStringList problems;
    cmark_node *last = cmark_node_last_child(reread.get());
    if (cmark_node_get_type(last) != CMARK_NODE_HEADING || MarkdownTree::literal(cmark_node_first_child(last)) != u"After")
        problems << QStringLiteral("the heading after it is gone");
    const QString shown = shape(reread.get());
    static const QRegularExpression unsafe(QStringLiteral("\\[(?:link (?!https?:|mailto:)|image |html )"));
    if (shown.contains(unsafe))
        problems << shown;
    for (const QString &target : markdownLinkTargets(text)) {
        if (!ExportLinks::isLinkTarget(target))
            problems << QStringLiteral("md4c link to ") + target;
    }
    return problems.join(u'\n');
}

} // namespace

class TestMarkdownTree : public QObject
{
    Q_OBJECT

private slots:
    void inert_data();
    void inert();
    void textAmongEscapesAsTheRendererWritesIt();
    void addressLinks_data();
    void addressLinks();
    void longRunLinksAsWhole_data();
    void longRunLinksAsWhole();
    void addressesLinkedAmongOthersAsAlone_data();
    void addressesLinkedAmongOthersAsAlone();
    void hostileTextsWrittenBack_data();
    void hostileTextsWrittenBack();
    void generatedTextsWrittenBack();
    void headingsBelowASection_data();
    void headingsBelowASection();
    void adjacentListsJoined();
    void extensionNodes();
    void nestingFlattened_data();
    void nestingFlattened();
    void lineBreakTagsInCells_data();
    void lineBreakTagsInCells();
    void linkTextWrittenWhole_data();
    void linkTextWrittenWhole();
    void linksWrittenAsTheRendererWritesThem_data();
    void linksWrittenAsTheRendererWritesThem();
    void destinationsReadBackAsTheyWere_data();
    void destinationsReadBackAsTheyWere();
    void writableDestinations_data();
    void writableDestinations();
    void mailDestinationsAsTheGrammarHasThem_data();
    void mailDestinationsAsTheGrammarHasThem();
    void utf8DestinationsAsTheirText_data();
    void utf8DestinationsAsTheirText();
    void readingMemoryReused();
    void readingMemoryGoneFreesEdits();
    void piecesInTheirMemory_data();
    void piecesInTheirMemory();
    void pieceCuts_data();
    void pieceCuts();
    void longTextReadInPiecesAsWhole();
};

void TestMarkdownTree::inert_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected"); // as cmark writes it back

    QTest::newRow("web and mail links stay")
        << "[a](https://x.test/p?q=(1) \"t\") [b](<http://x.test/a b>) <mailto:m@x.test>"
        << "[a](https://x.test/p?q=%281%29 \"t\") [b](http://x.test/a%20b) [mailto:m@x.test](mailto:m@x.test)\n";
    QTest::newRow("other links show their text")
        << "[a](javascript:alert(1)) [*b*](notes.md) <file:///etc/passwd>" << "a *b* file:&#47;&#47;/etc/passwd\n";
    QTest::newRow("reference definition with a backtick in its label")
        << "[x][a`b]\n\n[a`b]: javascript:alert(1) \"`\"" << "x\n";
    QTest::newRow("images") << "![a](http://x.test/a.png \"t\") ![b](javascript:x) [![c](http://x.test/c.png)](https://x.test/)"
                            << "[a](http://x.test/a.png \"t\") b [c](https://x.test/)\n";
    QTest::newRow("escapes apart by spaces") << "a \\> \\>  \\>b \\> c \\>" << "a &gt; &gt;  &gt;b &gt; c &gt;\n";
    QTest::newRow("inline HTML is text") << "a <b>bold</b> <a href=\"javascript:x\">y</a>"
                                         << "a &lt;b&gt;bold&lt;/b&gt; &lt;a href=\"javascript:x\"&gt;y&lt;/a&gt;\n";
    QTest::newRow("HTML block keeps its lines") << "<div>\n  <img src=x onerror=y>\n\n</div>"
                                                << "&lt;div&gt;  \n&lt;img src=x onerror=y&gt;\n\n&lt;/div&gt;\n";
    QTest::newRow("pipes in code spans") << "`a|b` and `|`" << "`a`&#124;`b` and &#124;\n";
    QTest::newRow("pipes in destinations and titles")
        << "[a](http://x.test/a|b \"t|u\")" << "[a](http://x.test/a%7Cb)\n";
    // Written as an autolink as it stood, the destination would end at its ">" and put a tag after;
    // a mail address that starts a line as "<!--" would open an HTML comment running to the end.
    QTest::newRow("mail autolink like an HTML comment") << "a\n    <!--x@x.test>\n\nb\n    <?y@x.test>"
                                                        << "a\n[\\!--x@x.test](mailto:%21--x@x.test)\n\nb\n[?y@x.test](mailto:%3Fy@x.test)\n";
    // A mail link stays one only to an e-mail address; its address is percent-encoded as UTF-8.
    QTest::newRow("mail links") << "[script](mailto:script) [javascript:x](mailto:javascript:x) <a@x.test> "
                                   "[b](mailto:b@x.test?subject=x) [étienne@x.test](mailto:étienne@x.test)"
                                << "script javascript:x [a@x.test](mailto:a@x.test) b [étienne@x.test](mailto:%C3%A9tienne@x.test)\n";
    QTest::newRow("autolink with a decoded tag")
        << "<http://x.test/&gt;&lt;script&gt;/*>*/alert(1)"
        << "[http:&#47;/x.test/&gt;&lt;script&gt;/\\*](http://x.test/%3E%3Cscript%3E/*)\\*/alert(1)\n";
    // cmark-gfm would write a numbered task item with a bullet of its own.
    QTest::newRow("tasks") << "- [ ] a\n- [x] b\n\n3) [x] c\n4) [ ] d" << "- [ ] a\n- [x] b\n\n3)  \\[x\\] c\n4)  \\[ \\] d\n";
    // marked reads no link whose text holds a code span of a backtick, and linked its destination
    // on into the code after it.
    QTest::newRow("code of a backtick in a link") << "[a `` ` `` b](http://y.test)`<b>`" << "[a &#96; b](http://y.test)`<b>`\n";
    QTest::newRow("open fence closed") << "```js\n<b>" << "``` js\n<b>\n```\n";
    // No "<" stands outside code: the text's own as references, none between two lists or a list
    // and code (cmark would write an HTML comment there), no autolink.
    QTest::newRow("references") << "&lt;b&gt; &#60;i&#62; R&D &amp;#60;s&amp;#62; a > b"
                                << "&lt;b&gt; &lt;i&gt; R&D &amp;\\#60;s&amp;\\#62; a &gt; b\n";
    QTest::newRow("a list, code and a list") << "- a\n\n```\ncode\n```\n- b\n\n1. c"
                                             << "  - a\n\n```  \ncode\n```\n\n  - b\n\n1.  c\n";
    QTest::newRow("info strings that are no language") << "~~~ |\n|---|\n~~~\n\n``` c++ x\ny\n```\n\n```&lt;b&gt;\nz\n```"
                                                       << "```  \n|---|\n```\n\n``` c++\ny\n```\n\n```  \nz\n```\n";
    // Elsewhere, where showdown ended a line at one (and cut a table's row, or a code span's
    // "<style>" made an HTML block), each is a reference, which ends no line, and cuts code.
    QTest::newRow("line separators") << "# a\u2028b `c\u2029d`\n\ne\u2028f `g\u2029h`\n\n| `i\u2028` |\n|---|"
                                     << "# a b `c d`\n\ne&#8232;f `g`&#8233;`h`\n\n| `i`&#8232; |\n| --- |\n";
    // cmark writes code of spaces alone with a space of its own on either side, which a reader
    // keeps; Python-Markdown lost a code span holding "<!" and showed the tags after it as HTML.
    QTest::newRow("code of spaces, code holding \"<!\"") << "a ` ` b `  ` c `<!--x` `<!DOCTYPE>` `<b>`"
                                                           << "a   b    c &lt;\\!--x &lt;\\!DOCTYPE&gt; `<b>`\n";
    // JavaScript's readers end a line at U+2028: showdown read no link, and linked the addresses
    // of its destination.
    QTest::newRow("spaces in a destination") << "[a](<http://x.test/a\u2028http://y.test/\u00a0b>)"
                                             << "[a](http://x.test/a%E2%80%A8http://y.test/%C2%A0b)\n";
    // cmark writes both of two emphases side by side with the same markers, which then touch
    // ("*a**b*") and read back as text: they are written as one. The last is what a long line's
    // piece leaves: an emphasis closed just before the markers that pair with nothing.
    QTest::newRow("emphases side by side") << "_a_*b* __c__**d** _e_*_*" << "*ab* **cd** *e\\_*\n";
    QTest::newRow("tildes that start a line") << "\\~~~ x\na  \n\\~~~~\n\n- \\~~~"
                                              << "&#126;&#126;&#126; x\na  \n&#126;&#126;&#126;&#126;\n\n  - &#126;&#126;&#126;\n";
}

void TestMarkdownTree::inert()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    QCOMPARE(written(markdown), expected);
}

// Text between characters written otherwise is written in one node with them where the renderer
// writes it as it stands: the file holds, byte for byte, what the renderer writes of a paragraph
// whose escapes are raw HTML and whose every other run is a text node of its own, for random
// texts of escapes among letters, digits, spaces, punctuation and characters beyond ASCII.
void TestMarkdownTree::textAmongEscapesAsTheRendererWritesIt()
{
    const QStringList pieces{u"a"_qs, u"Z"_qs, u"0"_qs, u"9"_qs, u" "_qs, u"  "_qs, u"-"_qs, u"+"_qs, u"="_qs,
                             u"."_qs, u")"_qs, u"("_qs, u"!"_qs, u"*"_qs, u"_"_qs, u"#"_qs, u"é"_qs, u"会"_qs,
                             u"😀"_qs, u"\u00a0"_qs, u"|"_qs, u"<"_qs, u">"_qs, u"\\"_qs, u"`"_qs, u"~"_qs};
    const QHash<QString, QString> escapes{{u"|"_qs, u"&#124;"_qs}, {u"<"_qs, u"&lt;"_qs}, {u">"_qs, u"&gt;"_qs},
                                          {u"\\"_qs, u"&#92;"_qs}, {u"`"_qs, u"&#96;"_qs}, {u"~"_qs, u"&#126;"_qs}};
    QRandomGenerator random(20261218);
    for (int n = 0; n < 3000; ++n) {
        MarkdownTree::Tree written(cmark_node_new(CMARK_NODE_DOCUMENT));
        MarkdownTree::Tree byHand(cmark_node_new(CMARK_NODE_DOCUMENT));
        cmark_node *paragraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
        cmark_node *handParagraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
        cmark_node_append_child(written.get(), paragraph);
        cmark_node_append_child(byHand.get(), handParagraph);
        const auto append = [](cmark_node *parent, cmark_node_type type, const QString &literal) {
            cmark_node *node = cmark_node_new(type);
            cmark_node_set_literal(node, literal.toUtf8().constData());
            cmark_node_append_child(parent, node);
        };
        QString text = QStringLiteral("x"); // starts no line, where more is escaped
        QString run = text;
        for (int i = 1 + random.bounded(24); i > 0; --i) {
            const QString piece = pieces.at(random.bounded(pieces.size()));
            text += piece;
            if (!escapes.contains(piece)) {
                run += piece;
                continue;
            }
            if (!run.isEmpty())
                append(handParagraph, CMARK_NODE_TEXT, run);
            run.clear();
            append(handParagraph, CMARK_NODE_HTML_INLINE, escapes.value(piece));
        }
        text += u'y';
        append(handParagraph, CMARK_NODE_TEXT, run + u'y');
        append(paragraph, CMARK_NODE_TEXT, text);
        char *rendered = cmark_render_commonmark(byHand.get(), CMARK_OPT_DEFAULT, 0);
        const QString expected = QString::fromUtf8(rendered);
        std::free(rendered);
        QCOMPARE(MarkdownTree::toCommonMark(written.get()), expected);
    }
}

void TestMarkdownTree::addressLinks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected"); // as cmark writes it back, the addresses links

    QTest::newRow("web, www. and mail addresses")
        << "See https://example.com/docs and www.example.org, or bob@example.com."
        << "See [https:&#47;/example.com/docs](https://example.com/docs) and [www\\.example.org](http://www.example.org), or "
           "[bob@example.com](mailto:bob@example.com).\n";
    QTest::newRow("a query with references") << "https://x.test/s?q=a&b=2&amp;c=3&lt;"
                                             << "[https:&#47;/x.test/s?q=a&b=2&c=3](https://x.test/s?q=a&b=2&c=3)&lt;\n";
    // The address ends where its text does: the code stays code.
    QTest::newRow("followed by code or emphasis") << "http://x.test/`<b>` www.x.test/a*b*"
                                                  << "[http:&#47;/x.test/](http://x.test/)`<b>` [www\\.x.test/a](http://www.x.test/a)*b*\n";
    QTest::newRow("trailing punctuation and parentheses")
        << "(see http://x.test/p(1)), www.x.test/a_b_. http://x.test/c)"
        << "(see [http:&#47;/x.test/p(1)](http://x.test/p%281%29)), [www\\.x.test/a\\_b](http://www.x.test/a_b)\\_. "
           "[http:&#47;/x.test/c](http://x.test/c))\n";
    // GitHub's reading of the file took the backslash before "<" into the address, and a "<"
    // written as "&lt;" with its word; an address of the text ends before its "<".
    QTest::newRow("a tag after it") << "http://x.test/\\<img src=x> and www.x.test<b> and http://x.test/&lt;i"
                                    << "[http:&#47;/x.test/](http://x.test/)&lt;img src=x&gt; and [www\\.x.test](http://www.x.test)&lt;b&gt; and "
                                       "[http:&#47;/x.test/](http://x.test/)&lt;i\n";
    QTest::newRow("where www. starts no address") << "`a`www.x.test \\www.y.test x<www.z.test xwww.q.test"
                                                  << "`a`www\\.x.test &#92;www\\.y.test x&lt;www\\.z.test xwww\\.q.test\n";
    QTest::newRow("in emphasis and strikethrough") << "*www.x.test* ~~http://y.test~~ _a@x.test_ **b@x.test**"
                                                   << "*[www\\.x.test](http://www.x.test)* ~~[http:&#47;/y.test](http://y.test)~~ "
                                                      "*[a@x.test](mailto:a@x.test)* **[b@x.test](mailto:b@x.test)**\n";
    QTest::newRow("in a heading and a table")
        << "# www.x.test\n\n| http://a.test | b@x.test |\n|---|---|\n| c<br>www.d.test | `e` |"
        << "# [www\\.x.test](http://www.x.test)\n\n| [http:&#47;/a.test](http://a.test) | [b@x.test](mailto:b@x.test) |\n"
           "| --- | --- |\n| c<br>www\\.d.test | `e` |\n";
    // Escaped in a link's text too: marked reads no link whose text holds a code span of a
    // backtick, and linked the address on into the next code span's "<".
    QTest::newRow("in a link and in code stay addresses of text")
        << "[see www.x.test and http://y.test](https://z.test/) `www.q.test http://r.test`\n\n    http://s.test"
        << "[see www\\.x.test and http:&#47;/y.test](https://z.test/) `www.q.test http://r.test`\n\n```  \nhttp://s.test\n```\n";
    QTest::newRow("in a link's text after a code span of a backtick")
        << "[a `` ` `` www.q.test`<b>`](http://y.test)" << "[a &#96; www\\.q.test`<b>`](http://y.test)\n";
    // The text's own node becomes the last link's text when nothing follows it.
    QTest::newRow("an address alone") << "www.x.test" << "[www\\.x.test](http://www.x.test)\n";
    QTest::newRow("addresses only") << "a@x.test b@x.test" << "[a@x.test](mailto:a@x.test) [b@x.test](mailto:b@x.test)\n";
    // Offsets in UTF-16 and UTF-8 apart: before, inside and after the addresses, and long enough
    // runs of ASCII between them to be taken several characters at a time.
    QTest::newRow("beyond ASCII")
        << u"Caf\u00E9 \U0001F600 long enough ascii https://x.test/\u00E9?q=\u00FC b@x.test, \u00FCn\u00EF ascii www.x.test \u00E9"_qs
        << u"Caf\u00E9 \U0001F600 long enough ascii [https:&#47;/x.test/\u00E9?q=\u00FC](https://x.test/\u00E9?q=\u00FC) "
           "[b@x.test](mailto:b@x.test), \u00FCn\u00EF ascii [www\\.x.test](http://www.x.test) \u00E9\n"_qs;
    // A run of addresses without white space longer than a stretch read at once, each linked whole
    // (of differing lengths, so that the windows it is read in end inside addresses), so that the
    // reader's own autolinks meet short texts between the links.
    {
        QString run, links;
        for (int i = 0; run.size() <= 3 * 4096; ++i) {
            const QString address = u"bob"_qs + QString::number(i * 37) + u"@x.test"_qs;
            run += address + u',';
            links += u'[' + address + u"](mailto:"_qs + address + u"),"_qs;
        }
        QTest::newRow("a long run of mail addresses without white space") << run << links + u'\n';
    }
    // A web address runs on to the run's end, the mail address in it too: too long a link to make.
    QTest::newRow("a long run's web address stays text")
        << u"https://x.test/"_qs + u"ab/"_qs.repeated(1500) + u",bob@x.test"_qs
        << u"https:&#47;/x.test/"_qs + u"ab/"_qs.repeated(1500) + u",bob@x.test\n"_qs;
    // GitHub's reading links these too, which no link of an export may lead to; a mail link only to
    // an e-mail address.
    QTest::newRow("other schemes stay text")
        << "xmpp:alice@example.org ftp://x.test ---xmpp:a@x.test mailto:b@x.test?subject=x"
        << "xmpp:alice@example.org ftp:&#47;/x.test ---xmpp:a@x.test [mailto:b@x.test](mailto:b@x.test)?subject=x\n";
}

// The addresses GitHub's reading links in a text become links of the tree, to the address the
// text shows; text that is no address keeps "www." and "://" escaped.
void TestMarkdownTree::addressLinks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    const QString text = written(markdown, Addresses::Links);
    QCOMPARE(text, expected);
    QCOMPARE(lessThanOutsideCode(text.toUtf8()), 0);
    QCOMPARE(autolinkStartsOutsideCode(text.toUtf8()), 0);
}

void TestMarkdownTree::longRunLinksAsWhole_data()
{
    QTest::addColumn<QString>("run");
    const auto run = [](const std::function<QString(int)> &piece) {
        QString text;
        for (int i = 0; text.size() <= 3 * 4096; ++i)
            text += piece(i);
        return text;
    };
    QTest::newRow("mail, web and www. addresses") << touchingAddresses();
    // Long names keep the run below the 500 links after which GitHub's reading links no more.
    // Each address's name runs on from the one before: only the last is one GitHub links.
    QTest::newRow("touching without a separator")
        << run([](int i) -> QString { return u"someone.of.some.team"_qs + QString::number(i) + u"@x.test"_qs; });
    // A "+" ends an address but not the name of the next: which ends the link before it decides.
    QTest::newRow("separated by + and .") << run([](int i) -> QString {
        return u"someone.of.some.team"_qs + QString::number(i) + (i % 2 ? u"@x.test+"_qs : u"@y.test."_qs);
    });
    QTest::newRow("a few, far apart") << run([](int i) -> QString {
        return i % 40 ? QString(u"wordish-"_qs) : u",c"_qs + QString::number(i) + u"@x.test,"_qs;
    });
}

// A long run without white space is read in windows; the mail addresses they link are those
// GitHub's reading of the whole run links.
void TestMarkdownTree::longRunLinksAsWhole()
{
    QFETCH(QString, run);
    const auto mailLinks = [](cmark_node *root) {
        QStringList links;
        MarkdownTree::walk(root, [&](cmark_node *node, bool entering) {
            const QString url = QString::fromUtf8(cmark_node_get_url(node));
            if (entering && cmark_node_get_type(node) == CMARK_NODE_LINK && url.startsWith(u"mailto:"))
                links << url;
        });
        return links;
    };
    const MarkdownTree::Tree whole = MarkdownTree::read(run.toUtf8(), MarkdownTree::Dialect::GitHub);
    const QStringList expected = mailLinks(whole.get());
    QVERIFY(!expected.isEmpty());
    const MarkdownTree::Tree linked = MarkdownTree::parseInert(run);
    MarkdownAddressLinks::link(linked.get());
    QCOMPARE(mailLinks(linked.get()), expected);
}

// The texts of `texts` as the paragraphs of an inert tree, a text node each (every third, counted
// from `first`, behind a code span, where a "www." address starts no link).
MarkdownTree::Tree paragraphsOf(const QStringList &texts, qsizetype first = 0)
{
    MarkdownTree::Tree document(cmark_node_new(CMARK_NODE_DOCUMENT));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        cmark_node *paragraph = cmark_node_new(CMARK_NODE_PARAGRAPH);
        if ((first + i) % 3 == 2) {
            cmark_node *code = cmark_node_new(CMARK_NODE_CODE);
            cmark_node_set_literal(code, "c");
            cmark_node_append_child(paragraph, code);
        }
        cmark_node *text = cmark_node_new(CMARK_NODE_TEXT);
        cmark_node_set_literal(text, texts.at(i).toUtf8().constData());
        cmark_node_append_child(paragraph, text);
        cmark_node_append_child(document.get(), paragraph);
    }
    return document;
}

// Each paragraph of `document` as one line: its texts, and its links with their destinations.
QStringList linksOf(cmark_node *document)
{
    QStringList paragraphs;
    for (cmark_node *paragraph = cmark_node_first_child(document); paragraph; paragraph = cmark_node_next(paragraph)) {
        QString line;
        MarkdownTree::walk(paragraph, [&](cmark_node *node, bool entering) {
            if (cmark_node_get_type(node) == CMARK_NODE_LINK)
                line += entering ? QStringLiteral("[") : u"](" + QString::fromUtf8(cmark_node_get_url(node)) + u')';
            else if (entering && node != paragraph)
                line += MarkdownTree::literal(node) + u'|';
        });
        paragraphs << line;
    }
    return paragraphs;
}

void TestMarkdownTree::addressesLinkedAmongOthersAsAlone_data()
{
    QTest::addColumn<QStringList>("texts"); // each a paragraph's text, neighbours in the document
    const auto texts = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *text : list)
            out << QString::fromUtf8(text);
        return out;
    };
    // What a paragraph could make of the next, or of the one before, were they read as one text.
    QTest::newRow("setext underlines") << texts({"bob@x.test", "===", "www.a.test", "---", "http://b.test", "= ="});
    QTest::newRow("a table") << texts({"| www.a.test | b |", "|---|---|", "| c@x.test | http://d.test |", ":-:|"});
    QTest::newRow("HTML blocks") << texts({"<div> www.a.test", "b@x.test </div>", "<!-- http://c.test", "--> d@x.test",
                                                "<pre>", "www.e.test", "</pre>"});
    QTest::newRow("reference definitions")
        << texts({"[x]: http://a.test", "[x] www.b.test", "[www.c.test]: d@x.test", "[^1]: e@x.test", "[^1] www.f.test"});
    QTest::newRow("indented code and fences")
        << texts({"    www.a.test", "    http://b.test", "```", "c@x.test", "```", "~~~", "www.d.test"});
    QTest::newRow("emphasis across paragraphs")
        << texts({"*www.a.test", "b@x.test*", "**http://c.test", "x**", "_d@x.test", "e_", "~~www.f.test", "g@x.test~~",
                       "__www.h.test__ i@x.test_", "*"});
    QTest::newRow("line ends at the end") << texts({"www.a.test\\", "b@x.test", "http://c.test  ", "www.d.test", "e@x.test\t"});
    QTest::newRow("containers") << texts({"- www.a.test", "> b@x.test", "1. http://c.test", "c@x.test", "+ [ ] www.d.test",
                                               "e@x.test"});
    QTest::newRow("line ends in a text") << texts({"www.a.test\n===", "b@x.test\nwww.c.test", "d@x.test\r\n", "www.e.test\n",
                                                        "\rhttp://f.test", "g@x.test\n\n- www.h.test", "i@x.test"});
    QTest::newRow("references and escapes") << texts({"http://a.test/?q=1&amp;r=2", "&#42;www.b.test&#42;", "\\*c@x.test\\*",
                                                           "`d@x.test`", "www.e.test`"});
    // Texts made of these at random, a few hundred paragraphs each: none of them may read
    // otherwise beside the others.
    const QStringList parts = texts({"www.", "a", "x", ".test", "bob", "@", "http://", "https:", "mailto:", "/", "?q=", "&", ";", "*",
                            "_",    "~", "~~", "`",    "[",   "]", "(",       ")",      ":",       "\\", "<", ">",   "|",
                            "-",    "=", "#",  "    ", " ",   " ", "  ",      "\t",     "!",       "ü",  "😀", "\n", "> "});
    QRandomGenerator random(20261218);
    for (int row = 0; row < 4; ++row) {
        QStringList texts;
        for (int i = 0; i < 300; ++i) {
            QString text;
            for (int n = random.bounded(1, 14); n > 0; --n)
                text += parts.at(random.bounded(parts.size()));
            texts << text;
        }
        QTest::newRow(qPrintable(u"random "_qs + QString::number(row))) << texts;
    }
}

// The pieces of many texts are read at once: each text's addresses are linked as they are when
// its text is linked alone.
void TestMarkdownTree::addressesLinkedAmongOthersAsAlone()
{
    QFETCH(QStringList, texts);
    QStringList alone;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const MarkdownTree::Tree document = paragraphsOf({texts.at(i)}, i);
        MarkdownAddressLinks::link(document.get());
        alone << linksOf(document.get());
    }
    QVERIFY(alone.join(u'\n').contains(u"]("_qs)); // the texts hold addresses to lose
    const MarkdownTree::Tree together = paragraphsOf(texts);
    MarkdownAddressLinks::link(together.get());
    const QStringList linked = linksOf(together.get());
    QCOMPARE(linked.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i)
        QCOMPARE(linked.at(i), alone.at(i));
}

void TestMarkdownTree::hostileTextsWrittenBack_data()
{
    QTest::addColumn<QString>("markdown");
    for (const HostileMarkdown &text : hostileMarkdown())
        QTest::newRow(text.name) << text.markdown;
}

void TestMarkdownTree::hostileTextsWrittenBack()
{
    QFETCH(QString, markdown);
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    const QString text = MarkdownTree::toCommonMark(tree.get());
    const QString problems = problemsOfWritten(text);
    QVERIFY2(problems.isEmpty(), qPrintable(problems + u"\n--- written:\n"_qs + text));
    // cmark-gfm finds the text, links and code that were written.
    const MarkdownTree::Tree reread = MarkdownTree::read(text.toUtf8(), MarkdownTree::Dialect::Export);
    QCOMPARE(shape(reread.get()), shape(tree.get()));
}

// Texts made of the hostile ones' pieces, put together at random (the same every run), written as
// the Markdown export writes them (their addresses links). cmark's renderer does not write every
// such tree back as it was (text it writes after a nested list can come back as code), so only
// what matters is checked here. The mail-link piece is a link to
// "mailto:" and another piece, with that piece as its text.
void TestMarkdownTree::generatedTextsWrittenBack()
{
    static const QString kMailLink = QStringLiteral("[mail link]");
    static const QStringList pieces = {
        QStringLiteral("["), QStringLiteral("]"), QStringLiteral("]("), QStringLiteral(")"), QStringLiteral("`"),
        QStringLiteral("``"), QStringLiteral("|"), QStringLiteral("\n"), QStringLiteral("\n\n"), QStringLiteral("> "),
        QStringLiteral("- "), QStringLiteral("1. "), QStringLiteral("    "), QStringLiteral("```"), QStringLiteral("~~~"),
        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("javascript:alert(1)"), QStringLiteral("http://x.test/"),
        QStringLiteral("<b>"), QStringLiteral("<img src=x>"), QStringLiteral("<!--"), QStringLiteral("-->"),
        QStringLiteral("!["), QStringLiteral("[r]: "), QStringLiteral("[r]"), QStringLiteral("\""), QStringLiteral("'"),
        QStringLiteral("\\"), QStringLiteral("*"), QStringLiteral("_"), QStringLiteral("#"), QStringLiteral("==="),
        QStringLiteral("---"), QStringLiteral("&#106;"), QStringLiteral("&lt;"), QStringLiteral("word "),
        QStringLiteral("\t"), QStringLiteral("|---|"), QStringLiteral("<div>"), QStringLiteral("x@x.test"),
        QStringLiteral("!--"), QStringLiteral("?"), QStringLiteral("&gt;"), QStringLiteral("  \n"), QStringLiteral("<x@x.test>"),
        QStringLiteral("<http://x.test/>"), QStringLiteral("+ "), QStringLiteral("1) "), QStringLiteral("script"),
        // What other readers than cmark-gfm turned live: see MarkdownReaders.h.
        QStringLiteral("\\|"), QStringLiteral("www."), QStringLiteral("\\www.z.test"), QStringLiteral("xmpp:a@x.test"),
        QStringLiteral("<svg onload=alert(1)>"), QStringLiteral("~~~ |"), QStringLiteral("&#60;"), QStringLiteral("&amp;"),
        QStringLiteral("<br>"), QStringLiteral("\u2028"), QStringLiteral(" | "), QStringLiteral("~~"),
        // Addresses, which the Markdown export makes links.
        QStringLiteral("www.x.test"), QStringLiteral("https://x.test/p(1)?a=1&b"), QStringLiteral("a_b@x.test"),
        QStringLiteral("("), QStringLiteral("~"), QStringLiteral("."),
        kMailLink}; // last: the address of a mail link is any other piece
    QRandomGenerator random(20261216);
    for (int n = 0; n < 3000; ++n) {
        QString markdown;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i) {
            const QString &piece = pieces.at(random.bounded(int(pieces.size())));
            if (piece == kMailLink) {
                const QString &address = pieces.at(random.bounded(int(pieces.size()) - 1));
                markdown += u'[' + address + u"](mailto:"_qs + address + u')';
            } else {
                markdown += piece;
            }
        }
        const QString text = written(markdown, Addresses::Links);
        const QString problems = problemsOfWritten(text);
        QVERIFY2(problems.isEmpty(), qPrintable(problems + u"\n--- markdown:\n"_qs + markdown + u"\n--- written:\n"_qs + text));
        QVERIFY2(lessThanOutsideCode(text.toUtf8()) == 0,
                 qPrintable(u"a \"<\" outside code\n--- markdown:\n"_qs + markdown + u"\n--- written:\n"_qs + text));
        QVERIFY2(autolinkStartsOutsideCode(text.toUtf8()) == 0,
                 qPrintable(u"an address a reader links\n--- markdown:\n"_qs + markdown + u"\n--- written:\n"_qs + text));
    }
}

void TestMarkdownTree::headingsBelowASection_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lowered as one") << "# A\n## B\n#### C" << "### A\n\n#### B\n\n###### C\n";
    QTest::newRow("low enough already") << "### A\n#### B" << "### A\n\n#### B\n";
    QTest::newRow("none lower than 6") << "## A\n###### B" << "### A\n\n###### B\n";
    QTest::newRow("setext and nested") << "A\n=\n> ## B" << "### A\n\n> #### B\n";
}

void TestMarkdownTree::headingsBelowASection()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    MarkdownTree::keepHeadingsBelow(tree.get(), 3);
    QCOMPARE(MarkdownTree::toCommonMark(tree.get()), expected);
}

void TestMarkdownTree::adjacentListsJoined()
{
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(QStringLiteral("- a\n* b\n+ c\n1. d\n1) e\n2) f"));
    MarkdownTree::joinAdjacentLists(tree.get());
    const QString text = MarkdownTree::toCommonMark(tree.get());
    // One bullet list; the numbered lists differ in their delimiter and stay apart.
    QCOMPARE(text.count(u"  - "_qs), 3);
    QVERIFY2(text.contains(u"1.  d\n"_qs) && text.contains(u"1)  e\n2)  f"_qs), qPrintable(text));
    QVERIFY2(problemsOfWritten(text).isEmpty(), qPrintable(problemsOfWritten(text)));
}

// What the writers learn of the GitHub extensions' nodes: tables with their header row and column
// alignments, task items with their state, strikethrough.
void TestMarkdownTree::extensionNodes()
{
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(
        QStringLiteral("| a | b | c | d |\n|:--|:-:|--:|---|\n| 1 | 2 |\n\n- [ ] open\n- [x] done\n- plain\n\n~~gone~~"));
    QStringList seen;
    MarkdownTree::walk(tree.get(), [&seen](cmark_node *node, bool entering) {
        if (!entering)
            return;
        using MarkdownTree::Extension;
        switch (MarkdownTree::extensionOf(node)) {
        case Extension::Table: {
            QString columns;
            for (const MarkdownTree::Alignment a : MarkdownTree::columnAlignments(node))
                columns += QStringLiteral("NLCR").at(int(a));
            seen << u"table "_qs + columns;
            break;
        }
        case Extension::TableRow:
            seen << (MarkdownTree::isHeaderRow(node) ? u"header"_qs : u"row"_qs);
            break;
        case Extension::TableCell:
            seen << u"cell "_qs + MarkdownTree::literal(cmark_node_first_child(node));
            break;
        case Extension::Strikethrough:
            seen << u"strike "_qs + MarkdownTree::literal(cmark_node_first_child(node));
            break;
        case Extension::None:
            if (cmark_node_get_type(node) == CMARK_NODE_ITEM)
                seen << u"item "_qs + QString::number(int(MarkdownTree::taskOf(node)));
            break;
        }
    });
    QCOMPARE(seen, (QStringList{u"table LCRN"_qs, u"header"_qs, u"cell a"_qs, u"cell b"_qs, u"cell c"_qs, u"cell d"_qs,
                                u"row"_qs, u"cell 1"_qs, u"cell 2"_qs, u"cell "_qs, u"cell "_qs, u"item 1"_qs,
                                u"item 2"_qs, u"item 0"_qs, u"strike gone"_qs}));
}

void TestMarkdownTree::nestingFlattened_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QStringList>("words"); // in order
    QString quotes;
    QString list;
    QString emphasis;
    QString closing;
    QStringList quoteWords;
    QStringList listWords;
    QStringList emphasisWords;
    for (int i = 0; i < 100; ++i) {
        const QString word = u"w"_qs + QString::number(i);
        quotes += QString(i + 1, u'>') + u' ' + word + u"\n\n"_qs;
        quoteWords << word;
        list += QString(2 * i, u' ') + u"- "_qs + word + u'\n';
        listWords << word;
        emphasis += (i % 2 ? u"_"_qs : u"*"_qs) + word + u' ';
        closing.prepend(i % 2 ? u'_' : u'*');
        emphasisWords << word;
    }
    QTest::newRow("100 quote levels") << quotes << quoteWords;
    QTest::newRow("100 list levels") << list << listWords;
    QTest::newRow("100 emphasis levels") << emphasis + u"end"_qs + closing << emphasisWords + QStringList{u"end"_qs};
    QTest::newRow("a link 75 levels deep")
        << QString(150, u'*') + u"[a](http://x.test/) b"_qs + QString(150, u'*') << QStringList{u"a"_qs, u"b"_qs};
}

// Nesting beyond 32 block quotes and lists, or 64 inline spans, is shown at the deepest level
// kept: every word stays, in its order, and what is written back nests no deeper.
void TestMarkdownTree::nestingFlattened()
{
    QFETCH(QString, markdown);
    QFETCH(QStringList, words);
    const QString text = written(markdown);
    const MarkdownTree::Tree reread = MarkdownTree::read(text.toUtf8(), MarkdownTree::Dialect::Export);
    int blocks = 0;
    int inlines = 0;
    int deepestBlock = 0;
    int deepestInline = 0;
    QStringList found;
    MarkdownTree::walk(reread.get(), [&](cmark_node *node, bool entering) {
        const cmark_node_type type = cmark_node_get_type(node);
        const int step = entering ? 1 : -1;
        if (type == CMARK_NODE_BLOCK_QUOTE || type == CMARK_NODE_LIST)
            deepestBlock = std::max(deepestBlock, blocks += step);
        else if (MarkdownTree::isInline(node) && cmark_node_first_child(node))
            deepestInline = std::max(deepestInline, inlines += step);
        else if (type == CMARK_NODE_TEXT)
            found += MarkdownTree::literal(node).split(u' ', Qt::SkipEmptyParts);
    });
    QCOMPARE(found, words);
    QVERIFY2(deepestBlock <= 32, qPrintable(QString::number(deepestBlock)));
    QVERIFY2(deepestInline <= 64, qPrintable(QString::number(deepestInline)));
    QVERIFY2(problemsOfWritten(text).isEmpty(), qPrintable(problemsOfWritten(text)));
}

void TestMarkdownTree::lineBreakTagsInCells_data()
{
    QTest::addColumn<QString>("markdown");
    // Of each cell and paragraph: "/" a cell's line break (raw HTML "<br>"), [html] other raw HTML.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("the usual forms, any case")
        << "| h<br>1 | h<BR>2 |\n|---|---|\n| a<br/>b | c<Br />d |"
        << QStringList{u"cell h/1"_qs, u"cell h/2"_qs, u"cell a/b"_qs, u"cell c/d"_qs};
    QTest::newRow("white space around it goes")
        << "| a <br> b |\n|---|" << QStringList{u"cell a/b"_qs};
    QTest::newRow("in emphasis and a link")
        << "| **a<br>b** [c<br>d](https://x.test/) |\n|---|" << QStringList{u"cell a/b c/d"_qs};
    // As a web page shows them: one that starts the cell, or follows another, is an empty line;
    // those that end the cell show nothing.
    QTest::newRow("leading, repeated and trailing")
        << "| <br>a<br><br>b<br><br> | <br> |\n|---|---|" << QStringList{u"cell /a//b"_qs, u"cell "_qs};
    QTest::newRow("in a quoted table") << "> | a<br>b |\n> |---|" << QStringList{u"cell a/b"_qs};
    QTest::newRow("other tags in a cell stay text")
        << "| <b>a</b> <br x> <brb> </br> |\n|---|" << QStringList{u"cell <b>a</b> <br x> <brb> </br>"_qs};
    QTest::newRow("outside a table it stays text")
        << "a<br>b\n\n- c<br/>\n\n# d<br>" << QStringList{u"paragraph a<br>b"_qs, u"paragraph c<br/>"_qs, u"heading d<br>"_qs};
}

// A "<br>" in a table cell, which language models write to break a line there, is a line break of
// that cell in the tree, written "<br>"; anywhere else HTML is the text it is.
void TestMarkdownTree::lineBreakTagsInCells()
{
    QFETCH(QString, markdown);
    QFETCH(QStringList, lines);
    const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
    QStringList found;
    MarkdownTree::walk(tree.get(), [&found](cmark_node *node, bool entering) {
        if (!entering)
            return;
        const cmark_node_type type = cmark_node_get_type(node);
        if (MarkdownTree::extensionOf(node) == MarkdownTree::Extension::TableCell)
            found << u"cell "_qs;
        else if (type == CMARK_NODE_PARAGRAPH)
            found << u"paragraph "_qs;
        else if (type == CMARK_NODE_HEADING)
            found << u"heading "_qs;
        else if (type == CMARK_NODE_TEXT)
            found.last() += MarkdownTree::literal(node);
        else if (type == CMARK_NODE_LINEBREAK || type == CMARK_NODE_SOFTBREAK)
            found.last() += u' ';
        else if (type == CMARK_NODE_HTML_INLINE) // cmark-gfm lets no line-break node stand in a cell
            found.last() += MarkdownTree::literal(node) == u"<br>" ? u"/"_qs : u"[html]"_qs;
    });
    QCOMPARE(found, lines);
}

void TestMarkdownTree::linkTextWrittenWhole_data()
{
    QTest::addColumn<QString>("markdown"); // "L" stands for the link
    QTest::addColumn<bool>("allPunctuation");
    QTest::newRow("paragraph start") << u"L after"_qs << false;
    QTest::newRow("after text") << u"see L"_qs << false;
    QTest::newRow("heading") << u"# L"_qs << false;
    QTest::newRow("list item") << u"- L"_qs << false;
    QTest::newRow("table cell") << u"| a |\n|---|\n| L |"_qs << false;
    QTest::newRow("emphasis") << u"*L*"_qs << false;
    QTest::newRow("plain text form") << u"see L"_qs << true;
}

// A link's text is written by the node that keeps the link from being an autolink, where it can
// be: the file must be byte for byte what the text written in pieces gives (the same text behind
// an empty text node, which that node cannot take), whatever character the text holds.
void TestMarkdownTree::linkTextWrittenWhole()
{
    QFETCH(QString, markdown);
    QFETCH(bool, allPunctuation);
    const MarkdownTree::Escapes escapes = allPunctuation ? MarkdownTree::Escapes::AllPunctuation
                                                         : MarkdownTree::Escapes::Needed;
    QString characters;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        characters += QChar(c);
    characters += u"\u00e9\u00a0\u2028\u4f1a"_qs;
    for (const QChar c : characters) {
        // "www." and "//" are written otherwise wherever they stand, so the text is never left
        // to the renderer alone.
        // The text against the link's destination: "www." and "//" are written otherwise wherever
        // they stand, so the text is never left to the renderer alone; a "&" is written as it
        // stands, and a text so written that is its destination must not make an autolink.
        const std::vector<std::pair<QString, QByteArray>> links{
            {u"www.a"_qs + c + u"b//c"_qs, "https://x.test/"},
            {QString(c) + u"https://x.test/"_qs, "https://x.test/"},
            {u"a//"_qs + c, "https://x.test/"},
            {u"a&b"_qs + c + u"@x.test"_qs, "mailto:a&b" + QString(c).toUtf8() + "@x.test"},
            {u"http:a&b"_qs + c, "http:a&b" + QString(c).toUtf8()}};
        for (const auto &[text, url] : links) {
            const auto writtenWith = [&](bool emptyTextFirst) {
                const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
                cmark_node *placeholder = nullptr;
                MarkdownTree::walk(tree.get(), [&](cmark_node *node, bool entering) {
                    if (entering && !placeholder && cmark_node_get_type(node) == CMARK_NODE_TEXT
                        && MarkdownTree::literal(node).contains(u'L'))
                        placeholder = node;
                });
                const QString literal = MarkdownTree::literal(placeholder);
                const qsizetype at = literal.indexOf(u'L');
                cmark_node *link = cmark_node_new(CMARK_NODE_LINK);
                cmark_node_set_url(link, url.constData());
                if (emptyTextFirst)
                    cmark_node_append_child(link, cmark_node_new(CMARK_NODE_TEXT));
                cmark_node *shown = cmark_node_new(CMARK_NODE_TEXT);
                cmark_node_set_literal(shown, text.toUtf8().constData());
                cmark_node_append_child(link, shown);
                cmark_node *after = cmark_node_new(CMARK_NODE_TEXT);
                cmark_node_set_literal(after, literal.mid(at + 1).toUtf8().constData());
                cmark_node_set_literal(placeholder, literal.left(at).toUtf8().constData());
                cmark_node_insert_after(placeholder, link);
                cmark_node_insert_after(link, after);
                return MarkdownTree::toCommonMark(tree.get(), escapes);
            };
            const QString whole = writtenWith(false);
            QVERIFY2(whole.contains(u"]("_qs), qPrintable(whole));
            QCOMPARE(whole, writtenWith(true));
        }
    }
}

void TestMarkdownTree::linksWrittenAsTheRendererWritesThem_data()
{
    QTest::addColumn<QString>("markdown"); // each "L" stands for a link
    QTest::addColumn<bool>("allPunctuation");
    QTest::newRow("paragraph") << u"L after L\nL"_qs << false;
    QTest::newRow("heading") << u"# L and L"_qs << false;
    QTest::newRow("list items") << u"- L\n- a L\n\n1. L"_qs << false;
    QTest::newRow("quote") << u"> L\n> > L"_qs << false;
    QTest::newRow("table cells") << u"| L | b |\n|---|:-:|\n| a L | L |"_qs << false;
    QTest::newRow("spans") << u"*L* **a L** ~~L~~ ~~*L*~~"_qs << false;
    QTest::newRow("plain text form") << u"L L"_qs << true;
    QTest::newRow("code holding control characters") << u"`\x01` L `a\x01\x02` L\n\n    \x01\n"_qs << false;
}

// A link of one text and no title is written at once rather than by the renderer: over many
// random links, in every place a link stands, the file must be byte for byte what cmark-gfm's
// renderer writes of the same tree, and the tree must be as it was afterwards (written again
// either way, it gives the same). Destinations hold what the renderer escapes too, and some links
// have a title or a text of several nodes: those are left to it.
void TestMarkdownTree::linksWrittenAsTheRendererWritesThem()
{
    QFETCH(QString, markdown);
    QFETCH(bool, allPunctuation);
    const MarkdownTree::Escapes escapes = allPunctuation ? MarkdownTree::Escapes::AllPunctuation
                                                         : MarkdownTree::Escapes::Needed;
    const QStringList textPieces{u"a"_qs, u"Z"_qs, u"7"_qs, u"."_qs, u"www."_qs, u"//"_qs, u"@"_qs, u":"_qs, u"/"_qs,
                                 u"?"_qs, u"="_qs, u"&"_qs, u"&amp;"_qs, u"%"_qs, u"-"_qs, u"+"_qs, u"'"_qs, u"$"_qs,
                                 u","_qs, u";"_qs, u"["_qs, u"]"_qs, u"|"_qs, u"~"_qs, u"`"_qs, u"\\"_qs, u"<"_qs,
                                 u"*"_qs, u"_"_qs, u"#"_qs, u" "_qs, u"!"_qs, u"\u00e9"_qs, u"\u2028"_qs, u"\U0001F600"_qs};
    const QStringList urlPieces{u"a"_qs, u"7"_qs, u"."_qs, u"/"_qs, u"?"_qs, u"="_qs, u"&"_qs, u"&amp;"_qs, u"&#"_qs,
                                u"%20"_qs, u"~"_qs, u"-"_qs, u"_"_qs, u"#"_qs, u"!"_qs, u"*"_qs, u"["_qs, u"]"_qs,
                                u"("_qs, u")"_qs, u"<"_qs, u">"_qs, u"`"_qs, u"\\"_qs, u" "_qs, u"\t"_qs, u"\u00e9"_qs};
    const QStringList schemes{u"https://x.test/"_qs, u"http://"_qs, u"mailto:"_qs, u"xmpp:"_qs, u"MAILTO:"_qs, u""_qs};
    QRandomGenerator random(20261218);
    const auto randomText = [&random](const QStringList &pieces, int most) {
        QString text;
        for (int i = random.bounded(most + 1); i > 0; --i)
            text += pieces.at(random.bounded(pieces.size()));
        return text;
    };
    for (int n = 0; n < 300; ++n) {
        const MarkdownTree::Tree tree = MarkdownTree::parseInert(markdown);
        std::vector<cmark_node *> placeholders;
        MarkdownTree::walk(tree.get(), [&](cmark_node *node, bool entering) {
            if (entering && cmark_node_get_type(node) == CMARK_NODE_TEXT && MarkdownTree::literal(node).contains(u'L'))
                placeholders.push_back(node);
        });
        QVERIFY(!placeholders.empty());
        for (cmark_node *placeholder : placeholders) {
            const QStringList around = MarkdownTree::literal(placeholder).split(u'L');
            cmark_node_set_literal(placeholder, around.front().toUtf8().constData());
            cmark_node *last = placeholder;
            for (qsizetype i = 1; i < around.size(); ++i) {
                const QString text = randomText(textPieces, 12);
                const QString scheme = schemes.at(random.bounded(schemes.size()));
                const bool urlIsText = random.bounded(3) == 0; // as an address's link is
                const QString url = scheme + (urlIsText ? text : randomText(urlPieces, 10));
                cmark_node *link = cmark_node_new(CMARK_NODE_LINK);
                cmark_node_set_url(link, url.toUtf8().constData());
                if (random.bounded(8) == 0)
                    cmark_node_set_title(link, "a \"title\"");
                cmark_node *shown = cmark_node_new(CMARK_NODE_TEXT);
                cmark_node_set_literal(shown, text.toUtf8().constData());
                cmark_node_append_child(link, shown);
                if (random.bounded(8) == 0) // a text of two nodes
                    cmark_node_append_child(link, cmark_node_new(CMARK_NODE_EMPH));
                cmark_node *after = cmark_node_new(CMARK_NODE_TEXT);
                cmark_node_set_literal(after, around.at(i).toUtf8().constData());
                cmark_node_insert_after(last, link);
                cmark_node_insert_after(link, after);
                last = after;
            }
        }
        const QString own = MarkdownTree::toCommonMark(tree.get(), escapes, MarkdownTree::Links::Own);
        QCOMPARE(own, MarkdownTree::toCommonMark(tree.get(), escapes, MarkdownTree::Links::Renderer));
        QCOMPARE(MarkdownTree::toCommonMark(tree.get(), escapes, MarkdownTree::Links::Own), own);
    }
}

void TestMarkdownTree::destinationsReadBackAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("named reference") << QByteArray("https://x.test/?a=1&amp;b=2");
    QTest::newRow("decimal and hex references") << QByteArray("https://x.test/?a&#60;b&#x3C;c&#X3c;");
    QTest::newRow("one after another, first and last") << QByteArray("https://x.test/&a;&b;&&amp;");
    QTest::newRow("beyond ASCII before it") << QByteArray("https://x.test/\xC3\xA9&amp;\xE2\x80\xA8&lt;");
    QTest::newRow("no reference") << QByteArray("https://x.test/?&#;&#x;&;&a-b;&#1a;&amp");
    QTest::newRow("in a mail address") << QByteArray("mailto:a&b;@x.test");
}

// A "&" of a link's destination that would start a character reference is written as "&amp;",
// so that the file's reader finds the destination as it was, whether the link is written at once
// (a text and no title) or by the renderer (a title).
void TestMarkdownTree::destinationsReadBackAsTheyWere()
{
    QFETCH(QByteArray, url);
    for (const bool titled : {false, true}) {
        for (const MarkdownTree::Escapes escapes : {MarkdownTree::Escapes::Needed, MarkdownTree::Escapes::AllPunctuation}) {
            const MarkdownTree::Tree tree = MarkdownTree::parseInert(u"see L here"_qs);
            cmark_node *text = cmark_node_first_child(cmark_node_first_child(tree.get()));
            cmark_node *link = cmark_node_new(CMARK_NODE_LINK);
            cmark_node_set_url(link, url.constData());
            if (titled)
                cmark_node_set_title(link, "t");
            cmark_node *shown = cmark_node_new(CMARK_NODE_TEXT);
            cmark_node_set_literal(shown, "link");
            cmark_node_append_child(link, shown);
            cmark_node_insert_after(text, link);
            const QString written = MarkdownTree::toCommonMark(tree.get(), escapes);
            const MarkdownTree::Tree read = MarkdownTree::read(written.toUtf8(), MarkdownTree::Dialect::Export);
            QByteArray found;
            MarkdownTree::walk(read.get(), [&found](cmark_node *node, bool entering) {
                if (entering && cmark_node_get_type(node) == CMARK_NODE_LINK)
                    found = cmark_node_get_url(node);
            });
            QVERIFY2(found == url, qPrintable(written));
            QCOMPARE(QByteArray(cmark_node_get_url(link)), url); // the tree as it was
        }
    }
}

void TestMarkdownTree::writableDestinations_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("writable");
    // Plain ASCII comes back as it stands, whatever the scheme's case.
    QTest::newRow("web") << u"https://example.com/a?b=c&d=e#f"_qs << u"https://example.com/a?b=c&d=e#f"_qs;
    QTest::newRow("mail") << u"mailto:someone@example.com"_qs << u"mailto:someone@example.com"_qs;
    QTest::newRow("mail, upper-case scheme") << u"MAILTO:a@b.test"_qs << u"MAILTO:a@b.test"_qs;
    QTest::newRow("mail, digit first") << u"mailto:1@b.test"_qs << u"mailto:1@b.test"_qs;
    // Each ASCII character a reader could take for more than the link, first, inside and last.
    QTest::newRow("ascii encoded")
        << u"https://x.test/\"'`\\<>|{}^()"_qs << u"https://x.test/%22%27%60%5C%3C%3E%7C%7B%7D%5E%28%29"_qs;
    QTest::newRow("space, tab, delete") << u"http://x.test/a b\t\u007F"_qs << u"http://x.test/a%20b%09%7F"_qs;
    QTest::newRow("last character") << u"http://x.test/a)"_qs << u"http://x.test/a%29"_qs;
    QTest::newRow("brackets around the host only")
        << u"https://[::1]:8080/[a]"_qs << u"https://[::1]:8080/%5Ba%5D"_qs;
    QTest::newRow("brackets, no host") << u"https://x.test/[a]"_qs << u"https://x.test/%5Ba%5D"_qs;
    // Beyond ASCII: kept in a web address but for spaces, encoded in a mail address.
    QTest::newRow("web, accented") << u"https://x.test/\u00E9\U0001F600"_qs << u"https://x.test/\u00E9\U0001F600"_qs;
    QTest::newRow("web, line separator and BOM")
        << u"https://x.test/a\u2028b\uFEFF"_qs << u"https://x.test/a%E2%80%A8b%EF%BB%BF"_qs;
    QTest::newRow("mail, accented") << u"mailto:\u00E9@x.test"_qs << u"mailto:%C3%A9@x.test"_qs;
    QTest::newRow("mail, punctuation first") << u"mailto:-a@x.test"_qs << u"mailto:%2Da@x.test"_qs;
    // Empty: no web or mail target, or no mail address once encoded.
    QTest::newRow("other scheme") << u"ftp://x.test"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("mail, no address") << u"mailto:a b"_qs << QString();
    QTest::newRow("mail, bracketed") << u"mailto:<a@b.test>"_qs << QString();
}

// What a kept link's destination is written as.
void TestMarkdownTree::writableDestinations()
{
    QFETCH(QString, url);
    QFETCH(QString, writable);
    QCOMPARE(MarkdownTree::writableDestination(url), writable);
}

// A "mailto:" destination stays only where what follows is an e-mail address as CommonMark's
// grammar for an e-mail autolink has it, written here as the regular expression that grammar is.
// The addresses hold no character the destination encodes, so each is written as it stands or
// not at all: hard cases of each part of the grammar, and random strings of the characters it
// tells apart.
void TestMarkdownTree::mailDestinationsAsTheGrammarHasThem_data()
{
    QTest::addColumn<QString>("address");
    const QString label63 = QString(63, u'a');
    const QList<QString> hard = {
        u"a@b"_qs, u"a.b-c+d@x.test"_qs, u"a!#$%&*+/=?_~-@x"_qs, u"1@2"_qs,
        u"a@"_qs, u"@b"_qs, u"a"_qs, u"a@b@c"_qs, u"a@b."_qs, u"a@.b"_qs, u"a@b..c"_qs,
        u"a@-b"_qs, u"a@b-"_qs, u"a@b-.c"_qs, u"a@b.-c"_qs, u"a@b--c"_qs, u"a@b_c"_qs, u"a@b%c"_qs,
        u"a@"_qs + label63, u"a@"_qs + label63 + u'a', u"a@x."_qs + label63 + u".y"_qs,
        u"a@x."_qs + label63 + u"a.y"_qs, u"a@"_qs + QString(61, u'-').prepend(u'a').append(u'a'),
        u"a..b@c"_qs, u"a.@c"_qs,
    };
    for (const QString &address : hard)
        QTest::newRow(qPrintable(address.left(40))) << address;
    QRandomGenerator random(20261218);
    const QString alphabet = u"aZ09.-@_+%!=~*"_qs;
    for (int i = 0; i < 400; ++i) {
        QString address(1, QChar(u"aZ0"_qs.at(int(random.bounded(3)))));
        for (int n = int(random.bounded(12)); n > 0; --n)
            address += alphabet.at(int(random.bounded(int(alphabet.size()))));
        QTest::addRow("random %d %s", i, qPrintable(address)) << address;
    }
}

void TestMarkdownTree::mailDestinationsAsTheGrammarHasThem()
{
    QFETCH(QString, address);
    static const QRegularExpression grammar(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
                       "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*")));
    const QString url = u"mailto:"_qs + address;
    const QString expected = grammar.match(address).hasMatch() ? url : QString();
    QCOMPARE(MarkdownTree::writableDestination(url), expected);
    QCOMPARE(MarkdownTree::writableDestination(url.toUtf8()), expected.toUtf8());
}

// A destination given as UTF-8 is written as the same destination given as text: most are ASCII
// that needs no encoding, told apart on their bytes, and every other goes the general way. The
// schemes in each letter case and beside others, each character that is encoded, brackets about
// a host and elsewhere, characters beyond ASCII (one a scheme's letter folds to), and random
// destinations of them.
void TestMarkdownTree::utf8DestinationsAsTheirText_data()
{
    QTest::addColumn<QString>("url");
    const QList<QString> hard = {
        u"https://x.test/a?b=c&d=e#f"_qs, u"HTTP://X.TEST"_qs, u"hTtPs:"_qs, u"http:"_qs, u"http"_qs,
        u"httpx://x.test"_qs, u"ftp://x.test"_qs, u"xmpp:a@b.test"_qs, u" http://x.test"_qs, QString(),
        u"mailto:a@b.test"_qs, u"MAILTO:a@b.test"_qs, u"mailto:"_qs, u"mailto:a"_qs, u"mailto:-a@b.test"_qs,
        u"mailto:a@b.test?subject=x"_qs, u"mailto:a b@c.test"_qs, u"mailto:\u00E9@x.test"_qs,
        u"https://[::1]:8080/[a]"_qs, u"https://x.test/[a]"_qs, u"mailto:[a]@b.test"_qs,
        u"http://x.test/\"'`\\<>|{}^()"_qs, u"http://x.test/a\tb\u007F"_qs,
        u"https://x.test/\u00E9\U0001F600"_qs, u"https://x.test/a\u2028b\uFEFF"_qs,
        u"http\u017F://x.test"_qs, u"ma\u0130lto:a@b.test"_qs, u"\u212Aailto:a@b.test"_qs,
    };
    for (const QString &url : hard)
        QTest::newRow(qPrintable(url.left(40))) << url;
    QRandomGenerator random(20261218);
    const QList<QString> schemes = {u"http://"_qs, u"HTTPS://"_qs, u"mailto:"_qs, u"Mailto:"_qs, u"ftp://"_qs, QString()};
    const QString alphabet = u"aZ9.-@/?=%[]()<>\" |{}^`'\t\u00E9\u2028\uFEFF\U0001F600"_qs;
    for (int i = 0; i < 400; ++i) {
        QString url = schemes.at(int(random.bounded(int(schemes.size()))));
        for (int n = int(random.bounded(10)); n > 0; --n) {
            const int at = int(random.bounded(int(alphabet.size())));
            url += alphabet.at(at).isSurrogate() ? QString(u"\U0001F600"_qs) : QString(alphabet.at(at));
        }
        QTest::addRow("random %d %s", i, qPrintable(url)) << url;
    }
}

void TestMarkdownTree::utf8DestinationsAsTheirText()
{
    QFETCH(QString, url);
    const QByteArray utf8 = url.toUtf8();
    QCOMPARE(MarkdownTree::writableDestination(utf8), MarkdownTree::writableDestination(url).toUtf8());
}

// A reused memory hands its blocks out again: each reading in it must be what a reading of its
// own gives, though its nodes are cut where the last one's were (cmark wants them zeroed). The
// readings span many blocks, the last one more than the first left. Every other reading is dropped
// rather than freed: its code, too long for a block, is freed by the next reuse (or by the memory),
// once and while no other reading holds it.
void TestMarkdownTree::readingMemoryReused()
{
    const auto document = [](int items) {
        QString text = QStringLiteral("# Items\n\n| a | b |\n|---|---|\n| www.x.test | a@x.test |\n\n```\n")
                       + QString(2000, u'x') + QStringLiteral("\n```\n\n");
        for (int i = 0; i < items; ++i)
            text += QStringLiteral("- [ ] *item %1* [link](https://x.test/%1 \"t\") `code` ~~gone~~ b%1@x.test\n").arg(i);
        return text.toUtf8();
    };
    const auto html = [](cmark_node *root) { // rendered into the heap, whatever memory the tree is in
        char *rendered = cmark_render_html_with_mem(root, CMARK_OPT_DEFAULT, nullptr, cmark_get_default_mem_allocator());
        const QByteArray shown(rendered);
        std::free(rendered);
        return shown;
    };
    MarkdownTree::ReadingMemory memory;
    bool drop = false;
    for (const int items : {20000, 10, 30000}) {
        const QByteArray markdown = document(items);
        const QByteArray alone = html(MarkdownTree::read(markdown, MarkdownTree::Dialect::GitHub).get());
        memory.reuse();
        MarkdownTree::Tree reading = MarkdownTree::read(markdown, MarkdownTree::Dialect::GitHub, false, &memory);
        QCOMPARE(html(reading.get()), alone);
        if ((drop = !drop))
            memory.drop(std::move(reading));
    }
}

// A tree edited after its reading's memory went allocates in the heap through that memory's
// allocator: what it frees there must go back to the heap, the small allocations (nodes, short
// literals) as well as the large ones, and one grown or shrunk across the two sizes.
void TestMarkdownTree::readingMemoryGoneFreesEdits()
{
    cmark_mem *mem = nullptr;
    {
        MarkdownTree::ReadingMemory memory;
        mem = memory.mem();
    }
    const auto inUse = [] { return qint64(mallinfo2().uordblks); };
    const qint64 before = inUse();
    for (int i = 0; i < 20000; ++i) {
        cmark_node *paragraph = cmark_node_new_with_mem(CMARK_NODE_PARAGRAPH, mem);
        for (int j = 0; j < 5; ++j) {
            cmark_node *text = cmark_node_new_with_mem(CMARK_NODE_TEXT, mem);
            cmark_node_set_literal(text, "www.x.test");
            cmark_node_set_literal(text, "b@x.test, a literal longer than the one before");
            cmark_node_append_child(paragraph, text);
        }
        cmark_node_free(paragraph);
        void *grown = mem->calloc(1, 16);
        grown = mem->realloc(grown, 64); // small to small
        grown = mem->realloc(grown, 4096); // to large
        grown = mem->realloc(grown, 100); // and back
        mem->free(grown);
    }
    // 20,000 rounds of six nodes leak more than 20 MB if the small ones stay.
    const qint64 grew = inUse() - before;
    QVERIFY2(grew < (qint64(1) << 20), QByteArray::number(grew));
}

namespace {
// `markdown` read a piece at a time, as the Markdown export edits a section (line breaks hard,
// lists joined, addresses linked) and writes it, in `memory` when given: each piece written and
// freed, and the memory handed out again, before the next.
QString writtenInPieces(const QString &markdown, MarkdownTree::ReadingMemory *memory)
{
    QStringList texts;
    MarkdownTree::readInertPieces(
        markdown,
        [&texts, memory](MarkdownTree::Tree piece) {
            const MarkdownTree::Reworkable reworkable = MarkdownTree::reworkableOf(piece.get());
            MarkdownTree::makeLineBreaksHard(reworkable.softBreaks);
            MarkdownTree::joinAdjacentLists(reworkable.lists);
            MarkdownAddressLinks::link(piece.get());
            texts << MarkdownTree::toCommonMark(piece.get())
                  << MarkdownTree::toCommonMark(piece.get(), MarkdownTree::Escapes::AllPunctuation, MarkdownTree::Links::Renderer);
            piece.reset();
            if (memory)
                memory->reuse();
            return true;
        },
        memory);
    return texts.join(u'\n');
}
} // namespace

void TestMarkdownTree::piecesInTheirMemory_data()
{
    QTest::addColumn<QString>("markdown");
    // Each row makes nodes for the tree somewhere along the way: a node of the heap would not go
    // into a tree of the pieces' memory, and the text would lose it.
    QTest::newRow("raw HTML block") << u"<div>\n  a  \n\nb\n</div>\n\ntext"_qs;
    QTest::newRow("raw HTML inline") << u"a <span>b\nc</span> d"_qs;
    QTest::newRow("image on the web") << u"![an *image*](https://x.test/i.png \"t\") and ![not](i.png)"_qs;
    QTest::newRow("code split at |") << u"`a|b|` and `\u2028x`"_qs;
    QTest::newRow("code with backtick in link") << u"[``a`b`` c](https://x.test/)"_qs;
    QTest::newRow("heading on lines") << u"a\nb <i>c\nd</i>\n===\n\n## `x\u2028y`"_qs;
    QTest::newRow("numbered tasks") << u"1. [ ] a\n2. [x] b\n3. [ ]\n   c"_qs;
    QTest::newRow("soft breaks") << u"a\nb\n> c\n> d"_qs;
    QTest::newRow("lists apart") << u"- a\n\n1. b\n\n- c\n- d\n\n* e\n\n```\ncode\n```\n\n- f\n\n    indented"_qs;
    QTest::newRow("links") << u"[https://x.test/](https://x.test/) [a & b](https://x.test/?a&b \"<t> & 'u'\")"_qs;
    QTest::newRow("addresses") << u"see www.x.test, a@x.test and https://x.test/p(1)?a=1&b. | < > ~ \\ ` # ="_qs;
    QTest::newRow("table") << u"| a | b |\n|---|---|\n| www.x.test<br>x | `c|d` <b>e</b> |\n| ![i](https://x.test/i) | ~~f~~ |"_qs;
    QTest::newRow("long literals") << (QString(3000, u'x') + u" <y> www.x.test "_qs + QString(2000, u'|') + u"\n\n```\n"_qs
                                       + QString(5000, u'c') + u"\n```\n\n<p>\n"_qs + QString(1000, u'h') + u"\n</p>"_qs);

    // Long texts of such parts, cut into pieces: each piece's memory handed out again to the next.
    static const QStringList parts = {
        u"<div>\nblock\n</div>\n\n"_qs, u"<b>inline</b>\n"_qs, u"![i](https://x.test/i.png)"_qs, u"`a|b`"_qs,
        u"[``a`b``](https://x.test/)"_qs, u"\n===\n\n"_qs, u"1. [x] done\n"_qs, u"- item\n"_qs, u"\n\n"_qs, u"\n"_qs,
        u"> "_qs, u"www.x.test "_qs, u"a@x.test "_qs, u"https://x.test/?a&b "_qs, u"[l](https://x.test/ \"t\")"_qs,
        u"| a | b |\n|---|---|\n| x<br>y | z |\n\n"_qs, u"```\ncode\n```\n"_qs, u"word "_qs, u"< > | ~ "_qs, u"# "_qs,
        QString(600, u'w') + u' '};
    QRandomGenerator random(20261218);
    for (int row = 0; row < 3; ++row) {
        QString markdown;
        while (markdown.size() < 2 * MarkdownPieces::kBound + row * 100000)
            markdown += parts.at(random.bounded(int(parts.size())));
        QTest::addRow("generated %d", row) << markdown;
    }
}

// The pieces of a text read into memory of their own are written as those read into the heap.
void TestMarkdownTree::piecesInTheirMemory()
{
    QFETCH(QString, markdown);
    const QString onHeap = writtenInPieces(markdown, nullptr);
    MarkdownTree::ReadingMemory memory(MarkdownTree::ReadingMemory::Use::Pieces);
    QCOMPARE(writtenInPieces(markdown, &memory), onHeap);
}

void TestMarkdownTree::pieceCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("short") << u"aaaa\n\nbbbb"_qs << 10 << QStringList{u"aaaa\n\nbbbb"_qs};
    QTest::newRow("blank line") << u"aaaa\n\nbbbb\n\ncccc"_qs << 8 << QStringList{u"aaaa\n\n"_qs, u"bbbb\n\n"_qs, u"cccc"_qs};
    // Before a list item or an indented line, the blank line keeps a list or an item together.
    QTest::newRow("not before an item") << u"a\n\nb\n\n- c\n\n  d"_qs << 13 << QStringList{u"a\n\n"_qs, u"b\n\n- c\n\n  d"_qs};
    QTest::newRow("not before a numbered item")
        << u"a\n\nb\n\n1. c\n\n2) d"_qs << 15 << QStringList{u"a\n\n"_qs, u"b\n\n1. c\n\n2) d"_qs};
    QTest::newRow("fence not cut")
        << u"a\n\n```\nx\n\ny\n```\n\nb"_qs << 10 << QStringList{u"a\n\n"_qs, u"```\nx\n\ny\n```\n"_qs, u"\nb"_qs};
    QTest::newRow("tilde fence, longer close")
        << u"~~~~\nx\n~~~\n\ny\n~~~~~\nb"_qs << 8 << QStringList{u"~~~~\nx\n~~~\n\ny\n~~~~~\n"_qs, u"b"_qs};
    QTest::newRow("unclosed fence") << u"```\nx\n\ny\n\nz"_qs << 4 << QStringList{u"```\nx\n\ny\n\nz"_qs};
    QTest::newRow("table kept whole")
        << u"| a | b |\n|---|---|\n| 1 | 2 |\nx"_qs << 12 << QStringList{u"| a | b |\n|---|---|\n| 1 | 2 |\n"_qs, u"x"_qs};
    QTest::newRow("before a table") << u"p\n| a |\n| - |\n| 1 |"_qs << 8 << QStringList{u"p\n"_qs, u"| a |\n| - |\n| 1 |"_qs};
    QTest::newRow("line break") << u"aaaa\nbbbb\ncccc"_qs << 8 << QStringList{u"aaaa\n"_qs, u"bbbb\n"_qs, u"cccc"_qs};
    QTest::newRow("crlf") << u"aaaa\r\nbbbb"_qs << 6 << QStringList{u"aaaa\r\n"_qs, u"bbbb"_qs};
    // A run of spaces stays with the piece before: four would start the next as code.
    QTest::newRow("space") << u"aaa bbb    c"_qs << 8 << QStringList{u"aaa "_qs, u"bbb    c"_qs};
    QTest::newRow("surrogate pair")
        << (QString(7, u'a') + u"\U0001F600bb"_qs) << 8 << QStringList{QString(7, u'a'), u"\U0001F600bb"_qs};
    QTest::newRow("grapheme") << u"aaaaaae\u0301bb"_qs << 7 << QStringList{u"aaaaaa"_qs, u"e\u0301bb"_qs};
}

// Where a long text is cut to be read in pieces: between blocks that read alike apart, never in
// a fenced code block, else at a line break, a space, or a grapheme boundary.
void TestMarkdownTree::pieceCuts()
{
    QFETCH(QString, text);
    QFETCH(int, bound);
    QFETCH(QStringList, pieces);
    QStringList cut;
    qsizetype start = 0;
    for (const qsizetype at : MarkdownPieces::cuts(text, bound)) {
        cut << text.mid(start, at - start);
        start = at;
    }
    cut << text.mid(start);
    QCOMPARE(cut, pieces);
}

// A text of ordinary blocks, long enough to be read in pieces, reads as it does whole: loose
// lists, fenced code with blank lines, tables, quotes and headings alike.
void TestMarkdownTree::longTextReadInPiecesAsWhole()
{
    QString text;
    for (int i = 0; text.size() < 3 * MarkdownPieces::kBound; ++i) {
        text += QStringLiteral("# Part %1\n\nA paragraph with *emphasis* and `code`,\nand a second line.\n\n"
                               "- item\n- item\n\n%1. one\n\n%2. two\n\n   more of two\n\n"
                               "```\ncode\n\nmore code\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n> quote\n>\n> more\n\n")
                    .arg(i)
                    .arg(i + 1);
    }
    QVERIFY(!MarkdownPieces::cuts(text).empty());
    const auto html = [](cmark_node *root) {
        char *rendered = cmark_render_html(root, CMARK_OPT_DEFAULT, nullptr);
        const QByteArray shown(rendered);
        std::free(rendered);
        return shown;
    };
    const QByteArray whole = html(MarkdownTree::read(text.toUtf8(), MarkdownTree::Dialect::Export).get());
    QCOMPARE(html(MarkdownTree::parseInert(text).get()), whole);
}

QTEST_MAIN(TestMarkdownTree)
#include "tst_markdowntree.moc"
