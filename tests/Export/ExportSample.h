#pragma once

// The recording the export tests and fixtures share: title, date, summary, chat, transcript as
// the review screen hands them over.
#include <QString>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

struct ExportSample
{
    QString title = QStringLiteral("Weekly sync: café 会议");
    QString date = QStringLiteral("Tuesday, 11 June 2024 10:00");
    QString summary = QStringLiteral("## Key points\n- Budget **approved** for Q3\n"
                                     "* Hiring: two engineers\nNext step: send the *minutes*.");
    QString chat = QStringLiteral("**You:** What was decided?\n"
                                  "**AI:** The budget was approved [1].");
    QString transcription = QStringLiteral("**Speaker 1:** Let's start\\. Budget first\\.\n\n"
                                           "**Speaker 2:** Agreed \\- it's `v2`\\.");
};

// A transcript of `turns` speaker turns of `wordsPerTurn` words each.
inline QString longTranscript(int turns, int wordsPerTurn = 40)
{
    static const char *const words[] = {"budget", "review", "café", "hiring", "plan", "naïve",
                                        "quarter", "roadmap", "会议", "decision", "follow-up"};
    QString out;
    int w = 0;
    for (int t = 0; t < turns; ++t) {
        if (t > 0)
            out += QLatin1String("\n\n");
        out += QStringLiteral("**Speaker %1:**").arg(t % 3 + 1);
        for (int i = 0; i < wordsPerTurn; ++i, ++w)
            out += QLatin1Char(' ') + QString::fromUtf8(words[w % 11]);
        out += QLatin1String("\\.");
    }
    return out;
}

// Text that the user did not type, as a hostile recording carries it (what was said, what an
// imported file held, what the language model wrote): links to other schemes or with targets
// that try to end their PDF string, raw HTML and XML, an XML declaration, right-to-left text and
// overrides, combining marks, a NUL and a terminal escape sequence, a non-character and an emoji
// sequence. The same text goes into the summary, the chat answer and the transcript.
struct HostileSample
{
    QString title = QStringLiteral("Q3 \u202eRTL 😀 & \"q\" ]]> <w:p>");
    QString date = QStringLiteral("11.06.2024 10:00");
    QString markup = QStringLiteral(
        "[click me](http://x.test/a\\)/S/JavaScript/JS\\(app.alert\\(1\\))\n\n"
        "[link](javascript:alert(1)) [up](JAVASCRIPT:alert(2)) [file](file:///etc/passwd) "
        "[run](<C:\\Windows\\calc.exe>) [here](notes.md)\n\n"
        "[open end](http://x.test/a\\\\) and <javascript:alert(3)> and <file:///etc/passwd>\n\n"
        "<a href=\"javascript:alert(4)\">raw</a> <!DOCTYPE x SYSTEM \"file:///etc/passwd\"> ]]> <w:p></w:t>\n\n"
        "[by reference][r]\n\n[r]: javascript:alert(5)\n\n"
        "mail <mailto:a@x.test>, web <https://x.test/ok> and www.x.test\\.\n\n"
        "שלום עולם مرحبا e\u0301\u0301 \x00 \x1b[31mred\x1b[0m \uFFFE 👩‍👩‍👧 bell\x07 del\x7f csi\u009b2J");
};

// Markdown that tried, one way or another, to get a link or markup past a reader.
struct HostileMarkdown
{
    const char *name;
    QString markdown;
};

// A run without white space of more than 12,000 characters of touching mail, web and "www."
// addresses.
inline QString touchingAddresses()
{
    QString run;
    for (int i = 0; run.size() <= 3 * 4096; ++i) {
        const QString n = QString::number(i);
        run += i % 3 == 0 ? QString(QStringLiteral("bob") + n + QStringLiteral("@x.test"))
               : i % 3 == 1 ? QString(QStringLiteral("https://x.test/") + n)
                            : QString(QStringLiteral("www.site") + n + QStringLiteral(".test"));
    }
    return run;
}

inline const QList<HostileMarkdown> &hostileMarkdown()
{
    static const QList<HostileMarkdown> texts = {
        // A reference definition whose label holds a backtick, its pair later on the line or
        // after it: read as a code span by a scanner, as a definition by CommonMark.
        {"label with a backtick, pair in the title", QStringLiteral("[x][a`b]\n\n[a`b]: javascript:alert(1) \"`\"")},
        {"label with a backtick, pair on the next line", QStringLiteral("[a`b]: javascript:alert(1)\n`\n\n[x][a`b]")},
        {"label with a backtick in a quote", QStringLiteral("> [a`b]: javascript:alert(1) \"`\"\n>\n> [x][a`b]")},
        {"label with a backtick in a list item", QStringLiteral("- [a`b]: javascript:alert(1) '`'\n\n  [x][a`b]")},
        {"links elsewhere", QStringLiteral("[a](javascript:alert(1)) [b](JAVASCRIPT:x) [c](vbscript:x) [d](data:text/html,x) "
                                           "[e](file:///etc/passwd) [f](notes.md) [g](<java script:x>) [h](\njavascript:x)")},
        {"entities in destinations", QStringLiteral("[a](&#106;avascript:alert(1)) [b](javascript&colon;alert(1)) [c](java%73cript:x)")},
        {"autolinks", QStringLiteral("<javascript:alert(1)> <file:///etc/passwd> <https://x.test/ok> <a@x.test> www.x.test")},
        {"images", QStringLiteral("![a](javascript:alert(1)) ![b](http://127.0.0.1:9/x.png) ![c](file:///etc/passwd) "
                                  "[![d](http://x.test/i.png)](https://x.test/) "
                                  "![e ![f](http://x.test/f) [g](http://x.test/g)](http://x.test/e)")},
        {"raw HTML", QStringLiteral("<img src=x onerror=alert(1)>\n\n<script>alert(1)</script>\n\n"
                                    "<a href=\"javascript:x\">y</a> <b>z</b> <!-- c --> <?php x ?> <![CDATA[x]]> <!DOCTYPE x>")},
        {"HTML block left open", QStringLiteral("<div>\n<a href=javascript:x>y\n\n[z](javascript:w)\n<style>p{}</style>")},
        {"HTML comment left open", QStringLiteral("<!--\n```\n-->\n<script>alert(1)</script>")},
        {"fence left open", QStringLiteral("```\n<b>\n[a](javascript:x)")},
        {"fence one space in, left open", QStringLiteral(" ~~~~ js\n<b>\n~~~\n[a](javascript:x)")},
        {"the document's headings", QStringLiteral("# Title\n## Transcription\nTranscription\n---\n## AI chat\n###### deep")},
        {"spans across table cells",
         QStringLiteral("| `x | [a](javascript:y) `|\n|---|---|\n| [b](http://x|[c](javascript:d)) | "
                        "[e](http://x \"|[f](javascript:g)\") | <http://x|[h](javascript:i)> |")},
        {"nested brackets", QStringLiteral("[a [b](javascript:x)](javascript:y) [[c]](javascript:z) \\[d](javascript:e)")},
        {"code span over two lines", QStringLiteral("a `x\ny` <img src=x onerror=z> `c`")},
        {"indented and quoted", QStringLiteral("    <img src=x>\n\n> <img src=y>\n> [a](javascript:x)\n\n\t```\n[b](javascript:c)\n```")},
        {"escaped definition, underline, list item", QStringLiteral("[r]: javascript:x\n===\n2. ```\n   ```\n<img src=x onerror=y>")},
        {"lists of every kind, then code", QStringLiteral("- a\n* b\n+ c\n1. d\n1) e\n\n```\ncode\n```")},
        {"entities", QStringLiteral("&lt;img src=x onerror=y&gt; &#60;b&#62; \\<i> &amp;#106;")},
        // A link whose text is its address: a writer that writes it as an autolink puts the
        // address between "<" and ">" as it stands.
        {"mail link to javascript", QStringLiteral("[javascript:alert(1)](mailto:javascript:alert(1))")},
        {"mail links named like tags", QStringLiteral("[img](mailto:img)\n\n[iframe](mailto:iframe)\n\n[textarea](mailto:textarea)"
                                                      "\n\n[style](mailto:style)\n\n[script](mailto:script)\n\nafter")},
        {"mail link named by a reference", QStringLiteral("[&#115;cript](mailto:&#115;cript)\n\nafter")},
        // GitHub's autolinks take the backslash that escapes a "<" into the address before it, so
        // a tag written as text after an address reads as a tag there.
        {"a web address before a tag", QStringLiteral("see http://x.test/<img src=x onerror=alert(1)> and www.x.test<b>b</b>")},
        {"mail addresses", QStringLiteral("[étienne@x.test](mailto:étienne@x.test) [!--x@x.test](mailto:!--x@x.test)\n\n"
                                          "[a@x.test](mailto:a@x.test)")},
        // Read in windows, a long run is linked in pieces: no link may reach into the next.
        {"a long run of touching addresses", touchingAddresses()},
    };
    return texts;
}

// The targets of every link that Qt's Markdown reader (md4c, GitHub's dialect, raw HTML read
// too) makes of `markdown`.
inline QStringList markdownLinkTargets(const QString &markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !targets.contains(format.anchorHref()))
                targets << format.anchorHref();
        }
    }
    return targets;
}
