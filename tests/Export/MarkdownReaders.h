#pragma once

// Markdown that other readers than cmark-gfm turned live, and the check on a written file's bytes
// that no reader, whatever its quirks, can find a tag in it.
#include "export/MarkdownTree.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmark-gfm.h>

// A text as a summary, an answer, a transcript line or a title brings it, and pieces of what the
// readers must show of it as text (in the HTML they make of the file).
struct ReaderCase
{
    const char *name;
    QString markdown;
    QStringList shown;
};

inline const QList<ReaderCase> &readerCases()
{
    static const QList<ReaderCase> cases = {
        // GitHub's autolinks took the backslash before "<" into the address, and the writer
        // dropped the backslashes of "\|", so a table appeared that cut the paragraph short.
        {"a web address before a tag, then escaped pipes",
         QStringLiteral("See http://x.test/<img src=x onerror=alert(1)>\n\\| a \\| b \\|\n\\|---\\|---\\|"),
         {QStringLiteral("src=x onerror=alert(1)&gt;"), QStringLiteral("| a | b |"), QStringLiteral("|---|---|")}},
        {"a www address before a tag", QStringLiteral("www.x.test/<svg onload=alert(1)>"),
         {QStringLiteral("onload=alert(1)&gt;")}},
        // marked links "www." after a backslash and keeps the backslash.
        {"a backslash before a www address", QStringLiteral("\\www.z.test<svg onload=alert(1)>"),
         {QStringLiteral("onload=alert(1)&gt;")}},
        // markdown-it read a fence opened as "~~~ |" with "|---|" after it as a table.
        {"a fence whose info is a pipe", QStringLiteral("~~~ |\n|---|\n<b>code</b>\n~~~"),
         {QStringLiteral("&lt;b&gt;code&lt;/b&gt;")}},
        // marked linked "www." after a backslash on into a code span's opening backtick.
        {"a www address before code", QStringLiteral("\\www.z.test`<img src=x onerror=alert(1)>` and http://x.test/`<b>`"),
         {QStringLiteral("<code>&lt;img src=x onerror=alert(1)&gt;</code>"), QStringLiteral("<code>&lt;b&gt;</code>")}},
        // cmark-gfm links xmpp: even through backslash escapes.
        {"an xmpp address", QStringLiteral("Ask alice on xmpp:alice@example.org."),
         {QStringLiteral("Ask alice on ")}},
        // A reference shows the character it names; text that reads like one shows as typed.
        {"references and a quote marker", QStringLiteral("&lt;b&gt; &#60;i&#62; R&D &amp;#60;s&amp;#62;\n> quoted <u>"),
         {QStringLiteral("&lt;b&gt; &lt;i&gt; R&amp;D &amp;#60;s&amp;#62;"), QStringLiteral("&lt;u&gt;")}},
        // marked read no link whose text held a code span of a backtick, and linked its
        // destination on into the code after it.
        {"a code span of a backtick in a link", QStringLiteral("[a `` ` `` b](http://y.test)`<b>`"),
         {QStringLiteral("<a href=\"http://y.test\">a ` b</a><code>&lt;b&gt;</code>")}},
        // Addresses in text are links of the file, which every reader shows with the same target,
        // plain CommonMark too; their "www." and "://" stay escaped, so no reader links on past them.
        {"web, www. and mail addresses", QStringLiteral("See https://example.com/docs and www.example.org, or bob@example.com."),
         {QStringLiteral("<a href=\"https://example.com/docs\">https://example.com/docs</a>"),
          QStringLiteral("<a href=\"http://www.example.org\">www.example.org</a>"),
          QStringLiteral("<a href=\"mailto:bob@example.com\">bob@example.com</a>.")}},
        {"an address with a query", QStringLiteral("Form: https://x.test/s?q=a&b=2&amp;c=3."),
         {QStringLiteral("<a href=\"https://x.test/s?q=a&amp;b=2&amp;c=3\">https://x.test/s?q=a&amp;b=2&amp;c=3</a>.")}},
        {"addresses before code", QStringLiteral("http://x.test/`<b>` www.x.test`<i>`"),
         {QStringLiteral("<a href=\"http://x.test/\">http://x.test/</a><code>&lt;b&gt;</code>"),
          QStringLiteral("<a href=\"http://www.x.test\">www.x.test</a><code>&lt;i&gt;</code>")}},
        {"addresses in a table", QStringLiteral("| http://a.test | b |\n|---|---|\n| www.c.test | d@x.test |"),
         {QStringLiteral("<a href=\"http://a.test\">http://a.test</a>"), QStringLiteral("<a href=\"http://www.c.test\">www.c.test</a>"),
          QStringLiteral("<a href=\"mailto:d@x.test\">d@x.test</a>")}},
        {"addresses in a link and in code", QStringLiteral("[see www.x.test or http://y.test](https://z.test/) `www.q.test http://r.test`"),
         {QStringLiteral("<a href=\"https://z.test/\">see www.x.test or http://y.test</a> <code>www.q.test http://r.test</code>")}},
        // showdown copied a destination's '"' into the page's href, and what followed became an
        // attribute of the link.
        {"an address holding quotes", QStringLiteral("See http://x.test/a\"onmouseover=\"alert(1)"), {}},
        {"an autolink holding quotes", QStringLiteral("<http://x.test/a\"onmouseover=\"alert(1)>"), {}},
        {"a link holding quotes", QStringLiteral("[t](http://x.test/\"onmouseover=\"alert(1))"), {}},
        {"a link holding a single quote", QStringLiteral("[t](http://x.test/'onmouseover='alert(1)'x)"), {}},
        // showdown reads no code span after a backslash, even an escaped one, and the code's tag
        // was live.
        {"code after an escaped backslash", QStringLiteral("<\\\\```x<svg onload=alert(1)>(```js"), {}},
        {"code after an escaped backslash, an image", QStringLiteral("\\\\`<img src=x onerror=alert(1)>`"), {}},
        {"code after an escaped backslash, a script", QStringLiteral("a\\\\`<script>alert(1)</script>` b"), {}},
        // markdown-it's linkify made a protocol-relative link of text.
        {"a protocol-relative address", QStringLiteral("Files at //fileserver.corp/share and //x.test/`<b>`"), {}},
        // Python-Markdown knows fences only at the start of a line: one in a list read as a
        // paragraph, whose tag after a blank line of the code was live.
        {"code in a list item", QStringLiteral("- item\n\n  ```\n  a\n\n  <svg onload=alert(1)>\n  ```"), {}},
        {"code in a quote", QStringLiteral("> ```\n> a\n>\n> <img src=x onerror=alert(1)>\n> ```"), {}},
        // showdown reads no fence closed on the line after it: it paired a code block of nothing
        // with the next fence, and showed the code between as HTML.
        {"a code block of nothing before code", QStringLiteral("```\n```\n\ntext\n\n```\n<script>alert(1)</script>\n```"), {}},
        // showdown read "![" in a link's destination as an image.
        {"brackets in a destination", QStringLiteral("[a](http://y.test/]![e-) [b](http://x.test/) [c](http://x![e) [d](mailto:a@x.test)"), {}},
        // JavaScript's readers end a line at U+2028: showdown read no link there, linked the
        // addresses of its destination as text and put a link inside the href of another.
        {"a line separator in an address",
         QStringLiteral("www.example.org,https://example.com/docs\u2028http://x.test/)<img-[http://y.test](https://z.test/)javascript:alert(1)b"),
         {}},
        // showdown ends a line at U+2028 and U+2029 wherever they stand: it cut a table's row
        // there and linked the destination left as text on into the next link's tag, read an
        // HTML block from inside a code span, and read a link definition after one, which took
        // the code span's closing backtick and left the code's link live.
        {"a line separator in a table's link", QStringLiteral("| [a\u2028b](https://z.test/a)[c](https://y.test/) |\n|---|"),
         {QStringLiteral("<a href=\"https://y.test/\">c</a>")}},
        {"a line separator in code before a tag", QStringLiteral("a `x\u2028<style>p{}</style>` b"),
         {QStringLiteral("&lt;style&gt;p{}&lt;/style&gt;")}},
        // showdown reads no link whose title holds a '"', even escaped, and read the link in it.
        {"a link's title holding a quote and a link", QStringLiteral("[t](http://x.test 'a\"[d](javascript:z)') and [u](http://y.test (\"[e](javascript:w)))"), {}},
        // showdown ends a destination at U+FEFF, a space to JavaScript, and linked the address
        // after it, left as text, on into the next link's tag.
        {"a byte order mark in addresses",
         QStringLiteral("http://x.test/\uFEFFhttp://y.test/[c](https://z.test/) [t](<http://x.test/\uFEFFhttp://y.test/>)[d](https://z.test/)"),
         {}},
        {"a paragraph separator in code before a definition",
         QStringLiteral("`[a`b]\n\n> `[d](javascript:z)\u2029[a`b]:x"), {}},
        // Python-Markdown looks for a comment from a code span's "<!" on: it lost the code span,
        // and the tag and link after it were live.
        {"code opening a comment", QStringLiteral("`<!--javascript:alert(1)href=javascript:x>y  [z](javascript:w) <style>p{}</style>[a`b"),
         {QStringLiteral("&lt;style&gt;p{}&lt;/style&gt;")}},
        // The read-back took a table cell's link holding a line break for a difference.
        {"a link holding a cell's line break", QStringLiteral("| a | b |\n|---|---|\n| [l<br>k](http://x.test) | c |"),
         {QStringLiteral("k</a>")}},
    };
    return cases;
}

// A link target that a reader may make of an address in text: the web, mail or xmpp.
inline bool isWebMailOrXmpp(const QString &url)
{
    for (const char *scheme : {"http:", "https:", "mailto:", "xmpp:"}) {
        if (url.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// How many places of `markdown` outside code and link destinations a reader could start a link of
// its own at from the file's characters as they stand, running on up to the next space: "www."
// and "://" without a backslash before it. (GitHub's and marked's autolinks read the raw
// characters.)
inline int autolinkStartsOutsideCode(const QByteArray &markdown)
{
    const auto starts = [](const QByteArray &text) {
        static const QRegularExpression start(QStringLiteral("(?i)www\\.|(?<!\\\\)://"));
        int count = 0;
        for (auto it = start.globalMatch(QString::fromUtf8(text)); it.hasNext(); it.next())
            ++count;
        return count;
    };
    int outside = starts(markdown);
    const MarkdownTree::Tree tree = MarkdownTree::read(markdown, MarkdownTree::Dialect::Export);
    MarkdownTree::walk(tree.get(), [&](cmark_node *node, bool entering) {
        const cmark_node_type type = cmark_node_get_type(node);
        if (entering && (type == CMARK_NODE_CODE || type == CMARK_NODE_CODE_BLOCK))
            outside -= starts(MarkdownTree::literal(node).toUtf8());
        if (entering && type == CMARK_NODE_CODE_BLOCK) // its language, on the fence's line
            outside -= starts(QByteArray(cmark_node_get_fence_info(node)));
        else if (entering && type == CMARK_NODE_LINK)
            outside -= starts(QByteArray(cmark_node_get_url(node)));
    });
    return outside;
}

// How many "<" of `markdown` stand outside code as cmark-gfm reads it with GitHub's tables: every
// "<" of the bytes, less those of code spans and code blocks and those of a table cell's "<br>".
// A "<" anywhere else is one some reader may take for the start of a tag.
inline int lessThanOutsideCode(const QByteArray &markdown)
{
    int outside = int(markdown.count('<'));
    const MarkdownTree::Tree tree = MarkdownTree::read(markdown, MarkdownTree::Dialect::Export);
    MarkdownTree::walk(tree.get(), [&outside](cmark_node *node, bool entering) {
        if (!entering)
            return;
        const cmark_node_type type = cmark_node_get_type(node);
        if (type == CMARK_NODE_CODE || type == CMARK_NODE_CODE_BLOCK) {
            outside -= int(MarkdownTree::literal(node).count(u'<'));
        } else if (MarkdownTree::isCellLineBreak(node)) {
            --outside;
        }
    });
    return outside;
}
