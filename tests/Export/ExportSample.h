#pragma once

// The recording the export tests and fixtures share: title, date, summary, chat, transcript as
// the review screen hands them over.
#include <QString>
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
