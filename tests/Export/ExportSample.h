#pragma once

// The recording the export tests and fixtures share: title, date, summary, chat, transcript as
// the review screen hands them over.
#include <QString>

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
