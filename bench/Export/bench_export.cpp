// Time and peak memory of each export format.
//
//   bench_export [--out DIR]          a 3-hour recording (about 30,000 words) in every format,
//                                     each in a fresh child process
//   bench_export --cases [--timeout S] [--only CASE]
//                                     texts whose structure used to cost more than their length
//                                     (a long list, lines broken by hand, deeply nested emphasis,
//                                     a 6-hour meeting with a 1 MB summary, tables of 10,000 and
//                                     20,000 rows and one of 1 MB, 4,000 lines of addresses, one line
//                                     of 2 MB of mail addresses), each against the same
//                                     words as plain paragraphs, in every format; a child that runs
//                                     longer than S seconds (default 300) is stopped
//   bench_export --shapes [--timeout S] [--only SHAPE] [--formats md,pdf,...] [--places summary,...]
//                                     texts of unusual shape (one line with no spaces, runs of
//                                     emphasis markers, backticks, brackets, "<", "&#…;", "\\", "|",
//                                     deep nesting, headings, short lines, CJK, emoji, U+2028/U+2029,
//                                     controls, one long address, addresses that touch, xmpp
//                                     addresses apart) of 1 MB and
//                                     of 2 MB, each as the summary, as the chat answer and as one
//                                     transcript line: each export's time and peak RSS at both sizes
//                                     and how its time grows (2 MB against 1 MB: about 2 when linear)
//   bench_export --format F [--case C] [--paragraphs] [--out DIR] [--words N]
//   bench_export --format F --shape SHAPE --place P --bytes N
//                                     one export (txt, md, docx, pdf) in this process
#include "export/TextExporter.h"
#include "export/TranscriptText.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <functional>

namespace {

const char *const kFormats[] = {"txt", "md", "docx", "pdf"};

QString word(int i)
{
    static const char *const vocabulary[] = {
        "the", "budget", "review", "we", "should", "plan", "next", "quarter", "and", "hiring",
        "café", "naïve", "roadmap", "customers", "said", "that", "is", "fine", "decision", "会议"};
    return QString::fromUtf8(vocabulary[(i * 7) % 20]);
}

// `count` words from the `first`th on, separated by spaces.
QString words(int first, int count)
{
    QString out;
    for (int i = first; i < first + count; ++i) {
        if (i > first)
            out += u' ';
        out += word(i);
    }
    return out;
}

// Roughly what a review screen hands over for a meeting: speaker turns of 20 to 80 words,
// escaped punctuation, bold speaker names.
QString transcript(int totalWords)
{
    QString out;
    out.reserve(totalWords * 8);
    int written = 0;
    int turn = 0;
    while (written < totalWords) {
        if (turn > 0)
            out += QLatin1String("\n\n");
        out += QStringLiteral("**Speaker %1:**").arg(turn % 4 + 1);
        const int count = qMin(20 + (turn * 37) % 61, totalWords - written);
        for (int i = 0; i < count; ++i) {
            out += QLatin1Char(' ');
            out += word(written + i);
            if (i % 12 == 11)
                out += QLatin1String("\\.");
        }
        out += QLatin1String("\\.");
        written += count;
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

// A summary of about `bytes` bytes as a language model writes one, section after section: a
// heading, a paragraph with emphasis, a bullet list with a nested item and a numbered list. As
// paragraphs: the same words, every line a paragraph of its own, without markup.
QString longSummary(int bytes, bool paragraphs)
{
    QString out;
    int w = 0;
    const auto next = [&w](int count) {
        const QString text = words(w, count);
        w += count;
        return text;
    };
    qsizetype written = 0;
    for (int section = 1; written < bytes; ++section) {
        QStringList lines;
        lines << (paragraphs ? QString() : QStringLiteral("## ")) + QStringLiteral("Topic %1 ").arg(section) + next(3);
        const QString first = next(12);
        const QString strong = next(2);
        const QString rest = next(20);
        lines << (paragraphs ? QString(first + u' ' + strong + u' ' + rest)
                             : QString(first + u" **" + strong + u"** " + rest));
        for (int item = 1; item <= 6; ++item)
            lines << (paragraphs ? QString() : QStringLiteral("- ")) + next(14);
        lines << (paragraphs ? QString() : QStringLiteral("  - ")) + next(10);
        for (int item = 1; item <= 4; ++item)
            lines << (paragraphs ? QString() : QString::number(item) + u". ") + next(12);
        // As a model writes it: a blank line after the heading and the paragraph, the lists tight.
        const QString block = lines.mid(0, 2).join(QStringLiteral("\n\n")) + u"\n\n"_qs
                              + lines.mid(2).join(paragraphs ? QStringLiteral("\n\n") : QStringLiteral("\n"))
                              + u"\n\n"_qs;
        written += block.toUtf8().size();
        out += block;
    }
    return out;
}

// A table of `rows` rows under a header row, `columns` columns of `wordsPerCell` words each, as a
// language model writes one. As paragraphs: the same words, each row's a paragraph of its own.
QString table(int rows, int columns, int wordsPerCell, bool paragraphs)
{
    QString out;
    out.reserve(qsizetype(rows + 2) * columns * wordsPerCell * 9);
    int w = 0;
    const auto row = [&](const QStringList &cells) {
        if (paragraphs)
            out += cells.join(u' ') + u"\n\n"_qs;
        else
            out += u"| "_qs + cells.join(u" | "_qs) + u" |\n"_qs;
    };
    QStringList header;
    for (int c = 0; c < columns; ++c)
        header << QStringLiteral("Column %1").arg(c + 1);
    row(header);
    if (!paragraphs)
        out += QStringLiteral("|---").repeated(columns) + u"|\n"_qs;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c, w += wordsPerCell)
            cells << words(w, wordsPerCell);
        row(cells);
    }
    return out;
}

// One bench case: the texts of one export.
struct Texts
{
    QString summary;
    QString transcription;
    QString chat;
};

// The texts of `name`, structured or as the same words in plain paragraphs.
Texts caseTexts(const QString &name, bool paragraphs)
{
    if (name == u"list") { // 4,000 bullet items in the summary
        QStringList items;
        for (int i = 0; i < 4000; ++i)
            items << (paragraphs ? QString() : QStringLiteral("- ")) + words(i * 8, 8);
        return {items.join(paragraphs ? QStringLiteral("\n\n") : QStringLiteral("\n")), QStringLiteral("x"), {}};
    }
    if (name == u"lines") { // 2,000 lines joined by single line breaks, in the summary and the transcript
        QStringList lines;
        for (int i = 0; i < 2000; ++i)
            lines << words(i * 10, 10);
        const QString text = lines.join(paragraphs ? QStringLiteral("\n\n") : QStringLiteral("\n"));
        return {text, text, {}};
    }
    if (name == u"emphasis") { // 100,000 markers of nested emphasis, a word inside each level
        constexpr int levels = 50000;
        QString text;
        if (paragraphs) {
            for (int i = 0; i < levels; ++i)
                text += word(i) + (i % 50 == 49 ? QStringLiteral("\n\n") : QStringLiteral(" "));
            text += word(levels);
        } else {
            for (int i = 0; i < levels; ++i)
                text += (i % 2 ? u'_' : u'*') + word(i) + u' ';
            text += word(levels);
            for (int i = levels - 1; i >= 0; --i)
                text += (i % 2 ? u'_' : u'*');
        }
        return {text, QStringLiteral("x"), {}};
    }
    if (name == u"addresses") { // 4,000 lines of a web, a www. and a mail address each, in the summary and the transcript
        QStringList lines;
        for (int i = 0; i < 4000; ++i) {
            const QString n = QString::number(i);
            lines << words(i * 6, 6) + (paragraphs ? u" https x test p"_qs + n + u" q "_qs + n + u" r 2 www site"_qs + n
                                                         + u" test bob"_qs + n + u" x test"_qs
                                                   : u" https://x.test/p"_qs + n + u"?q="_qs + n + u"&r=2 www.site"_qs + n
                                                         + u".test bob"_qs + n + u"@x.test"_qs);
        }
        const QString text = lines.join(QStringLiteral("\n\n"));
        return {text, text, {}};
    }
    if (name == u"mail-line") { // one transcript line of 2 MB of mail addresses (a summary of one word)
        QString line;
        for (int i = 0; line.size() < (1 << 21); ++i)
            line += (paragraphs ? u"bob x test "_qs : u"bob"_qs + QString::number(i) + u"@x.test "_qs);
        return {QStringLiteral("x"), line, {}};
    }
    if (name == u"table-10k") // a summary that is a table of 10,000 rows, 4 columns of 3 words
        return {table(10000, 4, 3, paragraphs), QStringLiteral("x"), {}};
    if (name == u"table-20k") // the same with 20,000 rows
        return {table(20000, 4, 3, paragraphs), QStringLiteral("x"), {}};
    if (name == u"table-1mb") // a table of 1 MB: 5,000 rows, 6 columns of 5 words
        return {table(5000, 6, 5, paragraphs), QStringLiteral("x"), {}};
    if (name == u"meeting") { // 6 hours of speech and a 1 MB summary
        return {longSummary(1 << 20, paragraphs), transcript(60000), paragraphs ? QString() : chat()};
    }
    return {};
}

// The unusual shapes outside text takes: markup characters alone or in runs, nesting, long lines,
// many lines, characters far from ASCII. Each is made of a piece repeated (the piece's number
// picks its variant) until it holds `bytes` bytes of UTF-8.
struct Shape
{
    const char *name;
    QString (*piece)(int i);
};

QString repeatedUnit(const char *unit, int count)
{
    return QString::fromUtf8(unit).repeated(count);
}

const Shape kShapes[] = {
    {"no-spaces", [](int i) -> QString { return word(i); }},
    {"emphasis-runs", [](int i) -> QString { return repeatedUnit(i % 2 ? "*" : "_", 1 + i % 7) + word(i).left(1); }},
    {"emphasis-alternating", [](int) -> QString { return QStringLiteral("*_"); }},
    {"backticks", [](int i) -> QString { return repeatedUnit("`", 1 + (i * 5) % 17) + (i % 3 ? word(i) : QString()); }},
    {"brackets", [](int i) -> QString { return QString(QStringLiteral("[[a](").at(i % 5)) + (i % 11 ? QString() : word(i)); }},
    {"angles-references", [](int i) -> QString {
         static const char *const pieces[] = {"<", ">", "&#", "123;", "&#x", "41;", "&amp", ";", "<a ", "href=", "&lt;", "</"};
         return QString::fromUtf8(pieces[(i * 7) % 12]);
     }},
    {"backslashes", [](int i) -> QString { return repeatedUnit("\\", 1 + i % 5) + QString(QStringLiteral("*`_[<&#|").at(i % 8)); }},
    {"pipes", [](int i) -> QString { return u"| "_qs + word(i) + u' '; }}, // one table row of cells without a header
    {"wide-table", nullptr}, // a header of as many columns as fit, its delimiter row and one row
    {"quotes-deep", [](int) -> QString { return QStringLiteral("> "); }},
    {"list-deep", [](int i) -> QString { return QString::fromUtf8(i % 3 ? "- " : "1. "); }},
    {"list-indented", [](int i) -> QString { return QString(2 * (i % 1000), u' ') + u"- "_qs + word(i) + u'\n'; }},
    {"headings", [](int i) -> QString { return QString(1 + i % 6, u'#') + u' ' + words(i, 3) + u'\n'; }},
    {"short-lines", [](int i) -> QString { return word(i).left(1) + u'\n'; }},
    {"cjk", [](int i) -> QString { return QString(QChar(0x4E00 + (i * 31) % 20000)) + (i % 40 == 39 ? u"。"_qs : QString()); }},
    {"emoji", [](int i) -> QString {
         static const char *const pieces[] = {"😀", "👩‍💻", "🇫🇷", "👍🏽", "❤️", "🧑‍🤝‍🧑", " "};
         return QString::fromUtf8(pieces[i % 7]);
     }},
    {"separators", [](int i) -> QString { return word(i) + QChar(i % 2 ? 0x2028 : 0x2029); }},
    {"controls", [](int i) -> QString { return word(i) + QChar(1 + i % 31); }},
    {"url", nullptr}, // one address of the whole length
    {"addresses-touching", [](int i) -> QString {
         const QString n = QString::number(i);
         if (i % 3 == 0)
             return u"bob"_qs + n + u"@x.test"_qs;
         return i % 3 == 1 ? QString(u"https://x.test/"_qs + n) : QString(u"www.site"_qs + n + u".test"_qs);
     }},
    // addresses GitHub's reading links and the file may not, apart
    {"xmpp-addresses", [](int i) -> QString { return u"xmpp:bob"_qs + QString::number(i) + u"@x.test "_qs; }},
};

QString shapeText(const QString &name, qsizetype bytes)
{
    QString out;
    qsizetype written = 0;
    const auto fill = [&](const std::function<QString(int)> &piece) {
        for (int i = 0; written < bytes; ++i) {
            const QString p = piece(i);
            written += p.toUtf8().size();
            out += p;
        }
    };
    if (name == u"wide-table") {
        QString header, rule, row;
        for (int c = 0; written < bytes; ++c) {
            const QString h = u"| C"_qs + QString::number(c) + u' ';
            const QString r = u"| "_qs + word(c) + u' ';
            header += h;
            rule += u"|--"_qs;
            row += r;
            written += h.size() + 3 + r.size();
        }
        return header + u"|\n"_qs + rule + u"|\n"_qs + row + u'|';
    }
    if (name == u"url") {
        out = QStringLiteral("https://x.test/");
        fill([](int i) -> QString { return i % 4 ? QString(word(i).left(3) + u'/') : QString(u"p?q="_qs + QString::number(i) + u'&'); });
        return out;
    }
    for (const Shape &shape : kShapes) {
        if (name == QLatin1String(shape.name) && shape.piece)
            fill(shape.piece);
    }
    return out;
}

// The shape's text where `place` puts it: the summary, the chat answer, or the transcript's one
// line, as the review screen writes a segment (TranscriptText::markdown).
Texts shapeTexts(const QString &name, const QString &place, qsizetype bytes)
{
    const QString text = shapeText(name, bytes);
    if (text.isEmpty())
        return {};
    if (place == u"summary")
        return {text, QStringLiteral("x"), {}};
    if (place == u"chat")
        return {QStringLiteral("x"), QStringLiteral("x"), text};
    if (place == u"transcript") {
        TranscriptRow row;
        row.text = text;
        return {QStringLiteral("x"), TranscriptText::markdown({row}), {}};
    }
    return {};
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &, const QString &,
                        const QString &);

Writer writerFor(const QString &format)
{
    if (format == u"txt")
        return &TextExporter::writeText;
    if (format == u"md")
        return &TextExporter::writeMarkdown;
    if (format == u"docx")
        return &TextExporter::writeDocx;
    if (format == u"pdf")
        return &TextExporter::writePdf;
    return nullptr;
}

// Prints "<format> ok|FAILED <ms> <RSS before KiB> <peak RSS KiB> <file bytes>".
int runOne(const QString &format, const QString &outDir, int words, const QString &benchCase, bool paragraphs,
           const QString &summaryFile, const QString &shape = QString(), const QString &place = QString(),
           qsizetype bytes = 0)
{
    const QString title = QStringLiteral("Quarterly planning – 3 h");
    const QString date = QStringLiteral("Tuesday, 11 June 2024 09:00");
    Texts texts = !shape.isEmpty()      ? shapeTexts(shape, place, bytes)
                  : benchCase.isEmpty() ? Texts{summary(), transcript(words), chat()}
                                        : caseTexts(benchCase, paragraphs);
    // A summary of one's own (a table, odd characters) to look at in each format's viewers.
    if (!summaryFile.isEmpty()) {
        QFile file(summaryFile);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("cannot read the summary file");
            return 2;
        }
        texts.summary = QString::fromUtf8(file.readAll());
    }
    const QString path = outDir + u"/bench." + format;
    const Writer writer = writerFor(format);
    if (!writer || ((!benchCase.isEmpty() || !shape.isEmpty()) && texts.summary.isEmpty())) {
        qWarning("unknown format or case");
        return 2;
    }

    const long baseline = peakRssKb();
    QElapsedTimer timer;
    timer.start();
    const bool ok = writer(path, title, date, texts.summary, texts.transcription, texts.chat);
    const qint64 ms = timer.elapsed();
    QTextStream(stdout) << format << ' ' << (ok ? "ok" : "FAILED") << ' ' << ms << ' ' << baseline << ' '
                        << peakRssKb() << ' ' << QFileInfo(path).size() << '\n';
    return ok ? 0 : 1;
}

// Runs one export in a child process: its printed fields, or none when it failed or ran out of time.
QStringList runChild(const QStringList &args, int timeoutSeconds)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(timeoutSeconds > 0 ? timeoutSeconds * 1000 : -1)) {
        child.kill();
        child.waitForFinished(-1);
        return {};
    }
    const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).simplified().split(u' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || fields.size() < 6)
        return {};
    return fields;
}

int runRecording(const QString &outDir, int words)
{
    QTextStream out(stdout);
    out << "transcript: " << words << " words\n"
        << "format   time (ms)   RSS before (MiB)   peak RSS (MiB)   file (KiB)\n";
    int failures = 0;
    for (const char *format : kFormats) {
        const QStringList f = runChild({QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--out"),
                                        outDir, QStringLiteral("--words"), QString::number(words)},
                                       -1);
        if (f.isEmpty()) {
            out << format << "   failed\n";
            ++failures;
            continue;
        }
        out << qSetFieldWidth(6) << Qt::left << f[0] << qSetFieldWidth(0) << "   " << qSetFieldWidth(9) << Qt::right
            << f[2] << qSetFieldWidth(19) << QString::number(f[3].toDouble() / 1024, 'f', 1) << qSetFieldWidth(17)
            << QString::number(f[4].toDouble() / 1024, 'f', 1) << qSetFieldWidth(13)
            << QString::number(f[5].toDouble() / 1024, 'f', 0) << qSetFieldWidth(0) << '\n';
        out.flush();
    }
    return failures ? 1 : 0;
}

int runCases(const QString &outDir, int timeoutSeconds, const QString &only)
{
    QTextStream out(stdout);
    out << "case       format   structured (ms)   paragraphs (ms)   ratio   peak RSS (MiB)\n";
    int failures = 0;
    for (const char *benchCase : {"list", "lines", "emphasis", "meeting", "table-10k", "table-20k", "table-1mb", "addresses", "mail-line"}) {
        if (!only.isEmpty() && only != QLatin1String(benchCase))
            continue;
        for (const char *format : kFormats) {
            QStringList times;
            qint64 ms[2] = {-1, -1};
            double peakMiB = 0;
            for (const bool paragraphs : {false, true}) {
                QStringList args{QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--case"),
                                 QString::fromLatin1(benchCase), QStringLiteral("--out"), outDir};
                if (paragraphs)
                    args << QStringLiteral("--paragraphs");
                const QStringList f = runChild(args, timeoutSeconds);
                if (f.isEmpty()) {
                    times << QStringLiteral("> %1 s or failed").arg(timeoutSeconds);
                    ++failures;
                    continue;
                }
                ms[paragraphs] = f[2].toLongLong();
                times << f[2];
                if (!paragraphs)
                    peakMiB = f[4].toDouble() / 1024;
            }
            const QString ratio = ms[0] >= 0 && ms[1] > 0 ? QString::number(double(ms[0]) / ms[1], 'f', 2)
                                                          : QStringLiteral("-");
            out << qSetFieldWidth(11) << Qt::left << benchCase << qSetFieldWidth(6) << format << qSetFieldWidth(0)
                << qSetFieldWidth(18) << Qt::right << times.value(0) << qSetFieldWidth(18) << times.value(1)
                << qSetFieldWidth(8) << ratio << qSetFieldWidth(17) << QString::number(peakMiB, 'f', 1)
                << qSetFieldWidth(0) << Qt::left << '\n';
            out.flush();
        }
    }
    return failures ? 1 : 0;
}

// Every shape at 1 MB and 2 MB, in each place and format asked for.
int runShapes(const QString &outDir, int timeoutSeconds, const QString &only, const QStringList &formats,
              const QStringList &places)
{
    QTextStream out(stdout);
    out << "shape                  place       format   1 MB (ms)   2 MB (ms)   ratio   peak 1 MB (MiB)   peak 2 MB (MiB)\n";
    int failures = 0;
    for (const Shape &shape : kShapes) {
        const QString name = QString::fromLatin1(shape.name);
        if (!only.isEmpty() && only != name)
            continue;
        for (const QString &place : places) {
            for (const QString &format : formats) {
                QString times[2];
                qint64 ms[2] = {-1, -1};
                QString peaks[2];
                for (int i = 0; i < 2; ++i) {
                    const QStringList f = runChild({QStringLiteral("--format"), format, QStringLiteral("--shape"), name,
                                                    QStringLiteral("--place"), place, QStringLiteral("--bytes"),
                                                    QString::number((i + 1) << 20), QStringLiteral("--out"), outDir},
                                                   timeoutSeconds);
                    if (f.isEmpty()) {
                        times[i] = QStringLiteral("> %1 s/fail").arg(timeoutSeconds);
                        ++failures;
                        continue;
                    }
                    ms[i] = f[2].toLongLong();
                    times[i] = f[2];
                    peaks[i] = QString::number(f[4].toDouble() / 1024, 'f', 1);
                }
                const QString ratio = ms[0] > 0 && ms[1] >= 0 ? QString::number(double(ms[1]) / ms[0], 'f', 2)
                                                              : QStringLiteral("-");
                out << qSetFieldWidth(23) << Qt::left << name << qSetFieldWidth(12) << place << qSetFieldWidth(6)
                    << format << qSetFieldWidth(12) << Qt::right << times[0] << times[1] << qSetFieldWidth(8) << ratio
                    << qSetFieldWidth(18) << peaks[0] << peaks[1] << qSetFieldWidth(0) << Qt::left << '\n';
                out.flush();
            }
        }
    }
    return failures ? 1 : 0;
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
    QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("transcript words"), QStringLiteral("n"),
                                   QStringLiteral("30000"));
    QCommandLineOption casesOption(QStringLiteral("cases"), QStringLiteral("every case against its paragraphs"));
    QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("with --cases: this case alone"),
                                  QStringLiteral("case"));
    QCommandLineOption caseOption(QStringLiteral("case"), QStringLiteral("list, lines, emphasis, meeting, table-10k, table-20k, table-1mb, addresses or mail-line"),
                                  QStringLiteral("case"));
    QCommandLineOption paragraphsOption(QStringLiteral("paragraphs"),
                                        QStringLiteral("the case's words as plain paragraphs"));
    QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("seconds a child may run"),
                                     QStringLiteral("s"), QStringLiteral("300"));
    QCommandLineOption summaryOption(QStringLiteral("summary"), QStringLiteral("with --format: the summary from this UTF-8 file"),
                                     QStringLiteral("file"));
    QCommandLineOption shapesOption(QStringLiteral("shapes"), QStringLiteral("every shape at 1 MB and 2 MB"));
    QCommandLineOption shapeOption(QStringLiteral("shape"), QStringLiteral("with --format: the text of this shape"),
                                   QStringLiteral("shape"));
    QCommandLineOption placeOption(QStringLiteral("place"), QStringLiteral("with --shape: summary, chat or transcript"),
                                   QStringLiteral("place"), QStringLiteral("summary"));
    QCommandLineOption bytesOption(QStringLiteral("bytes"), QStringLiteral("with --shape: its size"),
                                   QStringLiteral("n"), QString::number(2 << 20));
    QCommandLineOption formatsOption(QStringLiteral("formats"), QStringLiteral("with --shapes: these formats"),
                                     QStringLiteral("list"), QStringLiteral("md,txt,docx,pdf"));
    QCommandLineOption placesOption(QStringLiteral("places"), QStringLiteral("with --shapes: these places"),
                                    QStringLiteral("list"), QStringLiteral("summary,chat,transcript"));
    parser.addOptions({formatOption, outOption, wordsOption, casesOption, onlyOption, caseOption, paragraphsOption,
                       timeoutOption, summaryOption, shapesOption, shapeOption, placeOption, bytesOption, formatsOption,
                       placesOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir temp;
    const QString outDir = parser.isSet(outOption) ? parser.value(outOption) : temp.path();
    if (parser.isSet(formatOption))
        return runOne(parser.value(formatOption), outDir, parser.value(wordsOption).toInt(), parser.value(caseOption),
                      parser.isSet(paragraphsOption), parser.value(summaryOption), parser.value(shapeOption),
                      parser.value(placeOption), parser.value(bytesOption).toLongLong());
    if (parser.isSet(shapesOption))
        return runShapes(outDir, parser.value(timeoutOption).toInt(), parser.value(onlyOption),
                         parser.value(formatsOption).split(u','), parser.value(placesOption).split(u','));
    if (parser.isSet(casesOption))
        return runCases(outDir, parser.value(timeoutOption).toInt(), parser.value(onlyOption));
    return runRecording(outDir, parser.value(wordsOption).toInt());
}
