// Markdown exports of generated hostile texts, for a by-hand run through every common reader:
//
//   hostile_markdown [--count N] [--seed S] --out DIR
//       writes N exports (default 20,000) to DIR and their paths to DIR/files.txt; then
//   /usr/bin/python3 build/tests/Export/readers/readers.py --summary
//       --node-dir build/tests/Export/readers --list DIR/files.txt   (one command)
//       reads them with each reader (after the test set-up installed node's readers:
//       ctest -R markdown_readers_setup) and counts, per reader, the files that show an element
//       or attribute from the text, a link but to the web or mail, an image, or no title first.
//
// Each text is made of the pieces of the export tests' hostile texts (space-separated), put
// together at random (the same for a seed), in the title, the summary, the answer and the
// transcript.
#include "ExportSample.h"
#include "MarkdownReaders.h"
#include "export/TextExporter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("morvid.export.debug=false"));
    QCommandLineParser parser;
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("exports to write"), QStringLiteral("n"),
                                         QStringLiteral("20000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("of the random pieces"), QStringLiteral("s"),
                                        QStringLiteral("20261217"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("output folder"), QStringLiteral("dir"));
    parser.addOptions({countOption, seedOption, outOption});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(outOption))
        parser.showHelp(2);
    const QDir out(parser.value(outOption));
    if (!out.mkpath(QStringLiteral(".")))
        return 2;

    QStringList pieces{QStringLiteral("\n"), QStringLiteral("\n\n"), QStringLiteral(" "), QStringLiteral("word "),
                       QStringLiteral("| "), QStringLiteral("|---|"), QStringLiteral("\\|"), QStringLiteral("> "),
                       QStringLiteral("- "), QStringLiteral("  "), QStringLiteral("```"), QStringLiteral("~~~ "),
                       QStringLiteral("&"), QStringLiteral("&#60;"), QStringLiteral("<br>"), QStringLiteral("\\"),
                       QStringLiteral("\\\\"), QStringLiteral("`"), QStringLiteral("//"), QStringLiteral("\""),
                       QStringLiteral("'"), QStringLiteral("\u2028")};
    for (const HostileMarkdown &text : hostileMarkdown())
        pieces += text.markdown.split(u' ');
    for (const ReaderCase &text : readerCases())
        pieces += text.markdown.split(u' ');
    QRandomGenerator random(parser.value(seedOption).toUInt());
    const auto generated = [&] {
        QString text;
        for (int i = random.bounded(0, 14); i > 0; --i)
            text += pieces.at(random.bounded(int(pieces.size())));
        return text;
    };

    QFile list(out.filePath(QStringLiteral("files.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 2;
    QTextStream paths(&list);
    const int count = parser.value(countOption).toInt();
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        const QString path = out.absoluteFilePath(QStringLiteral("hostile-%1.md").arg(n, 5, 10, QLatin1Char('0')));
        const QString title = generated();
        const QString summary = generated();
        const QString transcript = generated();
        const QString chat = u"**You:** q\n**AI:** "_qs + generated();
        if (!TextExporter::writeMarkdown(path, title, QStringLiteral("D"), summary, transcript, chat)) {
            ++failed;
            continue;
        }
        paths << path << '\n';
    }
    QTextStream(stdout) << count - failed << " exports written, " << failed << " failed\n";
    return failed ? 1 : 0;
}
