// Time and peak memory of each export format for a 3-hour recording (about 30,000 words).
//
//   bench_export [--out DIR]          runs every format, each in a fresh child process
//   bench_export --format F [--out DIR] [--words N]
//                                     one format (txt, md, docx, pdf) in this process
#include "export/TextExporter.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// Roughly what a review screen hands over for a 3-hour meeting: speaker turns of 20 to 80
// words, escaped punctuation, bold speaker names.
QString transcript(int totalWords)
{
    static const char *const vocabulary[] = {
        "the", "budget", "review", "we", "should", "plan", "next", "quarter", "and", "hiring",
        "café", "naïve", "roadmap", "customers", "said", "that", "is", "fine", "decision", "会议"};
    QString out;
    out.reserve(totalWords * 8);
    int written = 0;
    int turn = 0;
    while (written < totalWords) {
        if (turn > 0)
            out += QLatin1String("\n\n");
        out += QStringLiteral("**Speaker %1:**").arg(turn % 4 + 1);
        const int words = qMin(20 + (turn * 37) % 61, totalWords - written);
        for (int i = 0; i < words; ++i) {
            out += QLatin1Char(' ');
            out += QString::fromUtf8(vocabulary[(written + i * 7) % 20]);
            if (i % 12 == 11)
                out += QLatin1String("\\.");
        }
        out += QLatin1String("\\.");
        written += words;
        ++turn;
    }
    return out;
}

QString summary()
{
    QString out = QStringLiteral("## Overview\nThe team reviewed the quarter.\nBudget was **approved**.\n\n"
                                 "## Decisions\n");
    for (int i = 1; i <= 20; ++i)
        out += QStringLiteral("- Decision %1: *follow up* with `owner-%1`\n").arg(i);
    out += QStringLiteral("\n## Action items\n");
    for (int i = 1; i <= 15; ++i)
        out += QStringLiteral("%1. Task number %1 for the next meeting\n").arg(i);
    return out;
}

QString chat()
{
    QString out;
    for (int i = 1; i <= 10; ++i)
        out += QStringLiteral("**You:** Question %1?\n**AI:** Answer %1 with a citation [%1].\n\n").arg(i);
    return out;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int runOne(const QString &format, const QString &outDir, int words)
{
    const QString title = QStringLiteral("Quarterly planning – 3 h");
    const QString date = QStringLiteral("Tuesday, 11 June 2024 09:00");
    const QString body = transcript(words);
    const QString sum = summary();
    const QString ch = chat();
    const QString path = outDir + u"/bench." + format;

    using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &,
                            const QString &, const QString &);
    Writer writer = nullptr;
    if (format == QLatin1String("txt"))
        writer = &TextExporter::writeText;
    else if (format == QLatin1String("md"))
        writer = &TextExporter::writeMarkdown;
    else if (format == QLatin1String("docx"))
        writer = &TextExporter::writeDocx;
    else if (format == QLatin1String("pdf"))
        writer = &TextExporter::writePdf;
    if (!writer) {
        qWarning("unknown format %s", qPrintable(format));
        return 2;
    }

    const long baseline = peakRssKb();
    QElapsedTimer timer;
    timer.start();
    const bool ok = writer(path, title, date, sum, body, ch);
    const qint64 ms = timer.elapsed();
    QTextStream(stdout) << format << ' ' << (ok ? "ok" : "FAILED") << ' ' << ms << ' ' << baseline
                        << ' ' << peakRssKb() << ' ' << QFileInfo(path).size() << '\n';
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts for the PDF
    QLoggingCategory::setFilterRules(QStringLiteral("morvid.export.debug=false"));

    QCommandLineParser parser;
    QCommandLineOption formatOption(QStringLiteral("format"), QStringLiteral("txt, md, docx or pdf"),
                                    QStringLiteral("format"));
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("output folder"), QStringLiteral("dir"));
    QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("transcript words"),
                                   QStringLiteral("n"), QStringLiteral("30000"));
    parser.addOptions({formatOption, outOption, wordsOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir temp;
    const QString outDir = parser.isSet(outOption) ? parser.value(outOption) : temp.path();
    const int words = parser.value(wordsOption).toInt();
    if (parser.isSet(formatOption))
        return runOne(parser.value(formatOption), outDir, words);

    QTextStream out(stdout);
    out << "transcript: " << words << " words\n"
        << "format   time (ms)   RSS before (MiB)   peak RSS (MiB)   file (KiB)\n";
    int failures = 0;
    for (const char *format : {"txt", "md", "docx", "pdf"}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--out"),
                     outDir, QStringLiteral("--words"), QString::number(words)});
        child.waitForFinished(-1);
        const QStringList f = QString::fromUtf8(child.readAllStandardOutput()).simplified().split(u' ');
        if (child.exitCode() != 0 || f.size() < 6) {
            out << format << "   failed\n";
            ++failures;
            continue;
        }
        out << qSetFieldWidth(6) << Qt::left << f[0] << qSetFieldWidth(0) << "   " << qSetFieldWidth(9)
            << Qt::right << f[2] << qSetFieldWidth(19) << QString::number(f[3].toDouble() / 1024, 'f', 1)
            << qSetFieldWidth(17) << QString::number(f[4].toDouble() / 1024, 'f', 1) << qSetFieldWidth(13)
            << QString::number(f[5].toDouble() / 1024, 'f', 0) << qSetFieldWidth(0) << '\n';
        out.flush();
    }
    return failures ? 1 : 0;
}
