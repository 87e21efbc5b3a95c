// The export service (one export at a time on the pool, its signals and refusals), the
// plain-text and Markdown files byte for byte and the Markdown as a CommonMark viewer reads it,
// and what all four writers make of direction controls and of the longest names proposed.
#include "ExportSample.h"
#include "LocalFileUrls.h"
#include "MarkdownReaders.h"
#include "Translations.h"
#include "ZipInspect.h"
#include "export/ExportFile.h"
#include "export/MarkdownAddressLinks.h"
#include "export/MarkdownPieces.h"
#include "export/MarkdownTree.h"
#include "export/TextExporter.h"
#include "export/TranscriptText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#include "MorvidTestPaths.h"

namespace {

using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &,
                        const QString &, const QString &);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

const struct
{
    const char *extension;
    Writer writer;
} kFormats[] = {{"txt", &TextExporter::writeText},
                {"md", &TextExporter::writeMarkdown},
                {"docx", &TextExporter::writeDocx},
                {"pdf", &TextExporter::writePdf}};

// A row for each format, named after it, with the columns "extension" and "writer".
void addFormatRows()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<void *>("writer");
    for (const auto &f : kFormats)
        QTest::newRow(f.extension) << QString::fromLatin1(f.extension) << reinterpret_cast<void *>(f.writer);
}

// What a tool prints for `args`, fed `input`; the exit code is -1 when it did not run to its end.
struct Run
{
    int exitCode = -1;
    QString out;
};

Run run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

// The readers a Markdown file is checked with, each showing raw HTML as it is: cmark-gfm with
// the extensions GitHub's viewer uses, cmark-gfm without them, and the plain CommonMark reference.
struct MarkdownReader
{
    QString name;
    QString program;
    QStringList args;
};

QList<MarkdownReader> markdownReaders()
{
    const QString unsafe = QStringLiteral("--unsafe");
    return {{QStringLiteral("GitHub"), QStringLiteral("cmark-gfm"),
             {unsafe, QStringLiteral("-e"), QStringLiteral("table"), QStringLiteral("-e"), QStringLiteral("strikethrough"),
              QStringLiteral("-e"), QStringLiteral("autolink"), QStringLiteral("-e"), QStringLiteral("tasklist")}},
            {QStringLiteral("cmark-gfm"), QStringLiteral("cmark-gfm"), {unsafe}},
            {QStringLiteral("cmark"), QStringLiteral("cmark"), {unsafe}}};
}

// What is wrong with the HTML a reader made of a whole export: a tag that Markdown's own syntax
// does not make (raw HTML), a link but to the web or mail, a table where `tables` is false, the
// title not first or the sections not in order, anything after the footer. Empty when nothing.
QString pageProblems(const QString &html, bool tables)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression allowed(QStringLiteral(
        "^<(?:/?(?:h[1-6]|p|em|strong|code|pre|ul|li|blockquote|del|table|thead|tbody|tr)|/ol|/a|/th|/td"
        "|ol(?: start=\"\\d+\")?|hr /|br /|br|t[hd](?: align=\"(?:left|center|right)\")?"
        "|input type=\"checkbox\"(?: checked=\"\")? disabled=\"\" /"
        "|code class=\"language-[A-Za-z][\\w+#.-]*\"|a href=\"(?:https?:|mailto:|xmpp:)[^\"]*\"(?: title=\"[^\"]*\")?"
        ")>$"));
    QStringList problems;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QString found = it.next().captured();
        if (!allowed.match(found).hasMatch())
            problems << u"tag "_qs + found;
        else if (!tables && found.startsWith(u"<table"_qs))
            problems << QStringLiteral("a table");
    }
    // One title first, the three sections in order, and nothing after the footer.
    static const QRegularExpression heading(QStringLiteral("<h([12])>(.*)</h\\1>"));
    QStringList headings;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        headings << (m.captured(1) == u"1" ? QStringLiteral("# title") : m.captured(2));
    }
    const QStringList sections{QStringLiteral("# title"), QStringLiteral("Summary"), QStringLiteral("AI chat"),
                               QStringLiteral("Transcription")};
    if (headings != sections)
        problems << u"headings "_qs + headings.join(u", "_qs);
    if (!html.startsWith(u"<h1>"_qs))
        problems << QStringLiteral("no title first");
    if (!html.endsWith(u"<hr />\n<p><em>Created with Morvid | Local AI notetaker</em></p>\n"_qs))
        problems << QStringLiteral("not the footer last");
    return problems.join(u'\n');
}

// Whether GitHub's reading of `markdown` finds a table in it.
bool holdsTable(const QString &markdown)
{
    bool found = false;
    const MarkdownTree::Tree tree = MarkdownTree::read(markdown.toUtf8(), MarkdownTree::Dialect::GitHub);
    MarkdownTree::walk(tree.get(), [&found](cmark_node *node, bool) {
        found = found || MarkdownTree::extensionOf(node) == MarkdownTree::Extension::Table;
    });
    return found;
}

// The text an export holds as its readers take it out: the plain-text and Markdown files as they
// are, the DOCX's document and properties parts, the PDF's text in reading order (poppler) and
// its title.
QString exportedText(const QString &extension, const QString &file)
{
    if (extension == u"docx") {
        QString text;
        for (const ZipInspectEntry &entry : inspectZip(readAll(file)).entries)
            text += QString::fromUtf8(entry.data);
        return text;
    }
    if (extension == u"pdf") {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")}).out
               + run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file}).out;
    }
    return QString::fromUtf8(readAll(file));
}

// Records the service's signals in order, with the flag as it was at each.
struct SignalLog
{
    QStringList events;
    explicit SignalLog(TextExporter &exporter)
    {
        QObject::connect(&exporter, &TextExporter::exportingChanged, &exporter, [this, &exporter] {
            events << (exporter.exporting() ? QStringLiteral("changed:on")
                                            : QStringLiteral("changed:off"));
        });
        QObject::connect(&exporter, &TextExporter::exportFinished, &exporter, [this](bool ok) {
            events << (ok ? QStringLiteral("finished:true") : QStringLiteral("finished:false"));
        });
    }
};

// Files larger than `bytes` cannot be written by this process while it lives: a full disk as
// the writers see it (the write fails after the file was opened).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

} // namespace

class TestTextExporter : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void acceptedExportSignalsInOrder();
    void emptyPathFinishesAtOnce_data();
    void emptyPathFinishesAtOnce();
    void secondRequestWhileBusyIsIgnored();
    void failedWriteReportsFalse();
    void failureReasonInTheInterfaceLanguage();
    void fiveArgumentFormHasNoChat();
    void headingsFollowInstalledCatalogue_data();
    void headingsFollowInstalledCatalogue();
    void destroyWhileExportingWaits();

    void fixtures_data();
    void fixtures();
    void thirteenLinesWithoutChat();
    void placeholders();

    void failures_data();
    void failures();

    void hostileTextInTextFiles_data();
    void hostileTextInTextFiles();
    void markdownAsCommonMarkReadsIt_data();
    void markdownAsCommonMarkReadsIt();
    void generatedMarkdownFilesHoldNoTag();
    void tableCellLineBreaks_data();
    void tableCellLineBreaks();
    void lineSeparatorsInHeadings();
    void markdownLineBreaks_data();
    void markdownLineBreaks();
    void longSectionWrittenAsWhole_data();
    void longSectionWrittenAsWhole();
    void tablesStayTables_data();
    void tablesStayTables();
    void sectionReadBackWrongWrittenAsText();
    void leftoversOfKilledExportsGo_data();
    void leftoversOfKilledExportsGo();
    void noDirectionalOverrides_data();
    void noDirectionalOverrides();
    void longestProposedNameWrittenAgain_data();
    void longestProposedNameWrittenAgain();

    void transcriptAsParagraphs_data();
    void transcriptAsParagraphs();
    void exportTranscriptWritesWhatTheScreenDid_data();
    void exportTranscriptWritesWhatTheScreenDid();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestTextExporter::acceptedExportSignalsInOrder()
{
    TextExporter exporter;
    SignalLog log(exporter);
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const ExportSample s;

    exporter.exportToTxt(path(QStringLiteral("a.txt")), s.title, s.date, s.summary,
                         s.transcription, s.chat);
    QCOMPARE(log.events, QStringList{QStringLiteral("changed:on")});
    QVERIFY(exporter.exporting());

    QVERIFY(finished.wait(10000));
    QCOMPARE(log.events, (QStringList{QStringLiteral("changed:on"), QStringLiteral("changed:off"),
                                      QStringLiteral("finished:true")}));
    QVERIFY(!exporter.exporting());
    QVERIFY(QFile::exists(path(QStringLiteral("a.txt"))));
}

void TestTextExporter::emptyPathFinishesAtOnce_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *op : {"exportToPdf", "exportToTxt", "exportToMd", "exportToDocx"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

void TestTextExporter::emptyPathFinishesAtOnce()
{
    QFETCH(QString, operation);
    TextExporter exporter;
    SignalLog log(exporter);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(u"[TextExporter] " + operation + u" called with empty filePath"));
    QVERIFY(QMetaObject::invokeMethod(&exporter, qPrintable(operation), Qt::DirectConnection,
                                      Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("t")),
                                      Q_ARG(QString, QStringLiteral("d")),
                                      Q_ARG(QString, QStringLiteral("s")),
                                      Q_ARG(QString, QStringLiteral("x"))));
    QCOMPARE(log.events, QStringList{QStringLiteral("finished:false")});
    QVERIFY(!exporter.exporting());
    QTest::qWait(50);
    QCOMPARE(log.events.size(), 1);
}

void TestTextExporter::secondRequestWhileBusyIsIgnored()
{
    TextExporter exporter;
    SignalLog log(exporter);
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const ExportSample s;

    exporter.exportToMd(path(QStringLiteral("first.md")), s.title, s.date, s.summary,
                        s.transcription);
    // Same turn of the event loop; even an empty path is refused as busy, not as empty.
    QTest::ignoreMessage(QtWarningMsg, "[TextExporter] Export already in progress, ignoring request");
    exporter.exportToPdf(QString(), s.title, s.date, s.summary, s.transcription);
    QTest::ignoreMessage(QtWarningMsg, "[TextExporter] Export already in progress, ignoring request");
    exporter.exportToDocx(path(QStringLiteral("second.docx")), s.title, s.date, s.summary,
                          s.transcription);
    QCOMPARE(log.events, QStringList{QStringLiteral("changed:on")});

    QVERIFY(finished.wait(10000));
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(!QFile::exists(path(QStringLiteral("second.docx"))));
}

void TestTextExporter::failedWriteReportsFalse()
{
    TextExporter exporter;
    SignalLog log(exporter);
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const QString missing = path(QStringLiteral("no/such/folder/out.txt"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(u"[TextExporter] Failed to open file for writing: \"" + missing + u'"'));
    exporter.exportToTxt(missing, QStringLiteral("t"), QStringLiteral("d"), QStringLiteral("s"),
                         QStringLiteral("x"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(log.events, (QStringList{QStringLiteral("changed:on"), QStringLiteral("changed:off"),
                                      QStringLiteral("finished:false")}));
    QCOMPARE(finished.last().at(1).toString(), qt_error_string(ENOENT)); // the cause, as the system says it
    QVERIFY(!QDir(path(QStringLiteral("no"))).exists());

    // The service is free again afterwards, and an earlier failure is no reason for a success.
    exporter.exportToTxt(path(QStringLiteral("after.txt")), QStringLiteral("t"), QStringLiteral("d"),
                         QStringLiteral("s"), QStringLiteral("x"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.last().at(0).toBool(), true);
    QCOMPARE(finished.last().at(1).toString(), QString());
}

// The cause reaches the review screen in the language of the interface where Qt's own catalogue
// has the system's words: a Markdown file into a folder that does not exist, in German.
void TestTextExporter::failureReasonInTheInterfaceLanguage()
{
    loadTranslations(QCoreApplication::instance(), QStringLiteral("de"));
    TextExporter exporter;
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[TextExporter\\] Failed to open file")));
    const ExportSample s;
    exporter.exportToMd(path(QStringLiteral("gone/out.md")), s.title, s.date, s.summary, s.transcription, s.chat);
    const bool done = finished.wait(10000);
    const QString german = QCoreApplication::translate("QIODevice", "No such file or directory");
    loadTranslations(QCoreApplication::instance(), QStringLiteral("en"));
    QVERIFY(done);
    QVERIFY(german != u"No such file or directory"_qs); // Qt's catalogue has it
    QCOMPARE(finished.last().at(0).toBool(), false);
    QCOMPARE(finished.last().at(1).toString(), german);
}

void TestTextExporter::fiveArgumentFormHasNoChat()
{
    TextExporter exporter;
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const ExportSample s;
    // QML reaches the five-argument form through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(&exporter, "exportToMd", Q_ARG(QString, path(QStringLiteral("five.md"))),
                                      Q_ARG(QString, s.title), Q_ARG(QString, s.date),
                                      Q_ARG(QString, s.summary), Q_ARG(QString, s.transcription)));
    QVERIFY(finished.wait(10000));
    exporter.exportToMd(path(QStringLiteral("six.md")), s.title, s.date, s.summary, s.transcription,
                        QStringLiteral("  \n\t "));
    QVERIFY(finished.wait(10000));

    const QByteArray five = readAll(path(QStringLiteral("five.md")));
    QVERIFY(!five.isEmpty());
    QCOMPARE(readAll(path(QStringLiteral("six.md"))), five);
    QVERIFY(!five.contains("AI chat"));
}

void TestTextExporter::headingsFollowInstalledCatalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Zusammenfassung"), QStringLiteral("KI-Chat"), QStringLiteral("Transkription")};
    QTest::newRow("ja") << QStringLiteral("ja")
                        << QStringList{QStringLiteral("要約"), QStringLiteral("AI チャット"), QStringLiteral("文字起こし")};
}

// The headings come from the program's own compiled catalogues, switched like the settings do.
void TestTextExporter::headingsFollowInstalledCatalogue()
{
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    loadTranslations(QCoreApplication::instance(), language);
    TextExporter exporter;
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const ExportSample s;
    const QString file = path(language + QStringLiteral(".txt"));
    exporter.exportToTxt(file, s.title, s.date, s.summary, s.transcription, s.chat);
    const bool done = finished.wait(10000);
    loadTranslations(QCoreApplication::instance(), QStringLiteral("en"));
    QVERIFY(done);

    const QString text = QString::fromUtf8(readAll(file));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &heading : headings)
        QVERIFY2(lines.contains(heading), qPrintable(heading));
    QVERIFY(!text.contains(QLatin1String("Summary")));
    QVERIFY(!text.contains(QLatin1String("Transcription")));
}

void TestTextExporter::destroyWhileExportingWaits()
{
    const ExportSample s;
    const QString target = path(QStringLiteral("late.pdf"));
    {
        TextExporter exporter;
        exporter.exportToPdf(target, s.title, s.date, s.summary, longTranscript(300));
        QVERIFY(exporter.exporting());
    } // destroyed while the job runs: it must finish first and post nothing to a dead object
    QVERIFY(QFile::exists(target));
    QTest::qWait(50); // a stray completion would run (and crash) here
}

void TestTextExporter::fixtures_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<void *>("writer");
    QTest::newRow("txt") << QStringLiteral("txt") << reinterpret_cast<void *>(&TextExporter::writeText);
    QTest::newRow("md") << QStringLiteral("md") << reinterpret_cast<void *>(&TextExporter::writeMarkdown);
}

void TestTextExporter::fixtures()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    const ExportSample s;
    const QString out = path(u"fixture." + extension);
    // An earlier, longer file is replaced, not appended to.
    QVERIFY(writeFile(out, QByteArray(20000, 'x')));
    QVERIFY(reinterpret_cast<Writer>(writer)(out, s.title, s.date, s.summary, s.transcription, s.chat));
    const QByteArray expected = readAll(QStringLiteral(MORVID_SOURCE_DIR "/tests/Export/fixtures/recording.")
                                        + extension);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readAll(out), expected);
}

void TestTextExporter::thirteenLinesWithoutChat()
{
    const QString txt = path(QStringLiteral("short.txt"));
    const QString md = path(QStringLiteral("short.md"));
    QVERIFY(TextExporter::writeText(txt, QString(), QString(), QStringLiteral("*S*"),
                                    QStringLiteral("**A:** hi\\!"), QStringLiteral(" ")));
    QVERIFY(TextExporter::writeMarkdown(md, QString(), QString(), QStringLiteral("*S*"),
                                        QStringLiteral("**A:** hi\\!"), QStringLiteral(" ")));
    const QByteArray rule(40, '-');
    QCOMPARE(readAll(txt), QByteArray("\n\n\nSummary\n" + rule + "\nS\n\nTranscription\n" + rule
                                      + "\nA: hi!\n\n" + rule
                                      + "\nCreated with Morvid | Local AI notetaker\n"));
    QCOMPARE(readAll(md), QByteArray("# \n**\n\n## Summary\n\n*S*\n\n## Transcription\n\n"
                                     "**A:** hi\\!\n\n---\n*Created with Morvid | Local AI notetaker*\n"));
}

void TestTextExporter::placeholders()
{
    const QString txt = path(QStringLiteral("p.txt"));
    const QString md = path(QStringLiteral("p.md"));
    // Empty bodies get the em dash; a summary of white space alone is converted, not replaced.
    QVERIFY(TextExporter::writeText(txt, QStringLiteral("T"), QStringLiteral("D"), QString(),
                                    QString(), QString()));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("T"), QStringLiteral("D"), QString(),
                                        QString(), QString()));
    const QStringList txtLines = QString::fromUtf8(readAll(txt)).split(QLatin1Char('\n'));
    const QStringList mdLines = QString::fromUtf8(readAll(md)).split(QLatin1Char('\n'));
    QCOMPARE(txtLines.at(5), QStringLiteral("\u2014"));
    QCOMPARE(txtLines.at(9), QStringLiteral("\u2014"));
    QCOMPARE(mdLines.at(5), QStringLiteral("\u2014"));
    QCOMPARE(mdLines.at(9), QStringLiteral("\u2014"));

    QVERIFY(TextExporter::writeText(txt, QStringLiteral("T"), QStringLiteral("D"),
                                    QStringLiteral("  \n "), QStringLiteral("x"), QString()));
    QCOMPARE(QString::fromUtf8(readAll(txt)).split(QLatin1Char('\n')).at(5), QString());
}

void TestTextExporter::failures_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<void *>("writer");
    QTest::addColumn<QString>("kind");
    for (const auto &f : kFormats) {
        for (const char *kind : {"missing folder", "parent is a file", "read-only folder",
                                 "path is a folder", "full disk"}) {
            QTest::addRow("%s %s", f.extension, kind)
                << QString::fromLatin1(f.extension) << reinterpret_cast<void *>(f.writer)
                << QString::fromLatin1(kind);
        }
    }
}

void TestTextExporter::failures()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QString target = dir.filePath(u"out." + extension);
    const QByteArray earlier("an earlier export");
    if (kind == QLatin1String("missing folder")) {
        target = dir.filePath(u"missing/out." + extension);
    } else if (kind == QLatin1String("parent is a file")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("file")), earlier));
        target = dir.filePath(u"file/out." + extension);
    } else if (kind == QLatin1String("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("permissions do not stop root");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        target = dir.filePath(u"ro/out." + extension);
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                              QFile::ReadOwner | QFile::ExeOwner);
    } else if (kind == QLatin1String("path is a folder")) {
        QVERIFY(QDir(dir.path()).mkdir(u"out." + extension));
    } else {
        QVERIFY(writeFile(target, earlier));
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[TextExporter\\] ")));
    const ExportSample s;
    bool ok = true;
    ExportFile::takeLastFailure();
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (kind == QLatin1String("full disk"))
            limit = std::make_unique<FileSizeLimit>(2048);
        ok = reinterpret_cast<Writer>(writer)(target, s.title, s.date, s.summary,
                                              longTranscript(200), s.chat);
    }
    QVERIFY(!ok);
    // The cause, in the system's words, for the service to hand on.
    const int cause = kind == u"missing folder"_qs     ? ENOENT
                      : kind == u"parent is a file"_qs ? ENOTDIR
                      : kind == u"read-only folder"_qs ? EACCES
                      : kind == u"path is a folder"_qs ? EISDIR
                                                       : EFBIG;
    QCOMPARE(ExportFile::takeLastFailure(), qt_error_string(cause));
    if (kind == QLatin1String("full disk"))
        QCOMPARE(readAll(target), earlier); // the earlier file is intact
    // No temporary file is left behind.
    const QStringList left = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(left.size() <= 1, qPrintable(left.join(u", ")));
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTextExporter::hostileTextInTextFiles_data()
{
    fixtures_data();
}

// A hostile recording in every section: no control character but tab and line ends reaches the
// file (the text around them does), and in Markdown no link leads anywhere but to the web or mail.
void TestTextExporter::hostileTextInTextFiles()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    const HostileSample h;
    const QString out = path(u"hostile." + extension);
    QVERIFY(reinterpret_cast<Writer>(writer)(out, h.title, h.date, h.markup,
                                             h.markup + QStringLiteral("\n\none\rtwo\r\nthree"), h.markup));
    const QByteArray bytes = readAll(out);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n');
        QVERIFY2(c == '\t' || lineEnd || (c >= 0x20 && c != 0x7F),
                 qPrintable(QStringLiteral("byte %1 at %2").arg(c).arg(i)));
    }
    const QString text = QString::fromUtf8(bytes);
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{80}-\\x{9f}]"))), "a C1 control");
    // What is shown, escapes aside; a link elsewhere shows its text, and line ends are LF. cmark
    // writes a non-character as the replacement character.
    const bool markdown = extension == u"md";
    const QString shown = markdown ? QString(text).remove(u'\\') : text;
    const QString controls = QStringLiteral("e\u0301\u0301  [31mred[0m ") + QChar(markdown ? 0xFFFD : 0xFFFE)
                             + QStringLiteral(" 👩‍👩‍👧 bell del csi2J");
    for (const QString &kept : {controls,
                                QStringLiteral("one\ntwo\nthree"), QStringLiteral("Q3 RTL 😀"),
                                QStringLiteral("link up file run here")}) {
        QVERIFY2(shown.contains(kept), qPrintable(kept + u"\n\n"_qs + shown));
    }

    if (extension != u"md")
        return;
    const QStringList targets = markdownLinkTargets(text);
    for (const QString &target : targets) {
        QVERIFY2(target.startsWith(u"http://"_qs) || target.startsWith(u"https://"_qs) || target.startsWith(u"mailto:"_qs),
                 qPrintable(target));
    }
    QVERIFY2(targets.contains(u"http://x.test/a%29/S/JavaScript/JS%28app.alert%281%29"_qs), qPrintable(targets.join(u'\n')));
}

void TestTextExporter::markdownAsCommonMarkReadsIt_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown"); // in the HTML every reader makes of the file
    for (const char *place : {"summary", "answer", "transcript", "title"}) {
        for (const HostileMarkdown &text : hostileMarkdown())
            QTest::addRow("%s: %s", place, text.name) << QString::fromLatin1(place) << text.markdown << QStringList();
        for (const ReaderCase &text : readerCases())
            QTest::addRow("%s: %s", place, text.name) << QString::fromLatin1(place) << text.markdown << text.shown;
    }
}

// A hostile text in each place a text goes, as CommonMark viewers that show raw HTML read the
// file (cmark-gfm --unsafe, with the extensions GitHub's viewer uses and without, and cmark), and
// as GitHub's dialect in md4c does (whose tables split rows into cells first): nothing links
// anywhere but to the web, to mail or to xmpp, nothing is an image, no HTML element comes from the
// text, no table appears that the text did not hold, the document's sections are intact, and the
// text shows as typed. Whatever the text, the file is written and holds no "<" outside code.
void TestTextExporter::markdownAsCommonMarkReadsIt()
{
    QFETCH(QString, place);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    const QString md = path(QStringLiteral("commonmark.md"));
    QFile::remove(md);
    const QString summary = place == u"summary" ? text : QStringLiteral("## Key points\n- a");
    const QString transcript = QStringLiteral("**Speaker 1:** ") + (place == u"transcript" ? text : QStringLiteral("after"));
    const QString answer = QStringLiteral("**You:** what?  \n**AI:** ") + (place == u"answer" ? text : QStringLiteral("this"));
    QVERIFY(TextExporter::writeMarkdown(md, place == u"title" ? text : QStringLiteral("Weekly sync"), QStringLiteral("D"),
                                        summary, transcript, answer));
    const QByteArray bytes = readAll(md);
    const QString file = QString::fromUtf8(bytes);
    QCOMPARE(lessThanOutsideCode(bytes), 0);
    QCOMPARE(autolinkStartsOutsideCode(bytes), 0);
    for (const QString &target : markdownLinkTargets(file)) {
        QVERIFY2(target.startsWith(u"http://"_qs) || target.startsWith(u"https://"_qs) || target.startsWith(u"mailto:"_qs),
                 qPrintable(target + u"\n\n"_qs + file));
    }
    // A table only where GitHub's reading of the text given finds one.
    const bool tables = holdsTable(summary) || holdsTable(transcript) || holdsTable(answer);
    for (const MarkdownReader &reader : markdownReaders()) {
        const Run page = run(reader.program, reader.args + QStringList{md});
        QCOMPARE(page.exitCode, 0);
        const QString problems = pageProblems(page.out, tables);
        QVERIFY2(problems.isEmpty(), qPrintable(reader.name + u": "_qs + problems + u"\n\n"_qs + page.out + u"\n---\n"_qs + file));
        if (place != u"transcript")
            QVERIFY2(page.out.contains(u"<h2>Transcription</h2>\n<p><strong>Speaker 1:</strong> after</p>\n<hr />"_qs), qPrintable(page.out));
        for (const QString &piece : shown)
            QVERIFY2(page.out.contains(piece), qPrintable(reader.name + u": "_qs + piece + u"\n\n"_qs + page.out + u"\n---\n"_qs + file));
    }
}

// Documents made of the hostile texts' pieces in every place, at random (the same every run): each
// is written, holds no "<" outside code, and its readings hold no HTML, no image and no link but
// to the web, to mail or to xmpp.
void TestTextExporter::generatedMarkdownFilesHoldNoTag()
{
    QStringList pieces{QStringLiteral("\n"), QStringLiteral("\n\n"), QStringLiteral(" "), QStringLiteral("word "),
                       QStringLiteral("| "), QStringLiteral("|---|"), QStringLiteral("\\|"), QStringLiteral("> "),
                       QStringLiteral("- "), QStringLiteral("```"), QStringLiteral("~~~ "), QStringLiteral("&"),
                       QStringLiteral("&#60;"), QStringLiteral("<br>"), QStringLiteral("\u2028")};
    for (const HostileMarkdown &text : hostileMarkdown())
        pieces += text.markdown.split(u' ');
    for (const ReaderCase &text : readerCases())
        pieces += text.markdown.split(u' ');
    QRandomGenerator random(20261217);
    const auto generated = [&] {
        QString out;
        for (int i = random.bounded(0, 12); i > 0; --i)
            out += pieces.at(random.bounded(int(pieces.size())));
        return out;
    };
    const QString md = path(QStringLiteral("generated.md"));
    for (int n = 0; n < 400; ++n) {
        const QString title = generated();
        const QString summary = generated();
        const QString transcript = generated();
        const QString chat = generated();
        QFile::remove(md);
        QVERIFY(TextExporter::writeMarkdown(md, title, QStringLiteral("D"), summary, transcript, chat));
        const QByteArray bytes = readAll(md);
        const QString context = u"\n--- title:\n"_qs + title + u"\n--- summary:\n"_qs + summary + u"\n--- transcript:\n"_qs
                                + transcript + u"\n--- chat:\n"_qs + chat + u"\n--- written:\n"_qs + QString::fromUtf8(bytes);
        QVERIFY2(lessThanOutsideCode(bytes) == 0, qPrintable(u"a \"<\" outside code"_qs + context));
        QVERIFY2(autolinkStartsOutsideCode(bytes) == 0, qPrintable(u"an address a reader links from the file"_qs + context));
        for (const MarkdownTree::Dialect dialect : {MarkdownTree::Dialect::GitHub, MarkdownTree::Dialect::CommonMark}) {
            const MarkdownTree::Tree tree = MarkdownTree::read(bytes, dialect);
            QString found;
            MarkdownTree::walk(tree.get(), [&found](cmark_node *node, bool entering) {
                const cmark_node_type type = cmark_node_get_type(node);
                const QString url = QString::fromUtf8(cmark_node_get_url(node));
                if (!entering)
                    return;
                if (type == CMARK_NODE_IMAGE || (type == CMARK_NODE_LINK && !isWebMailOrXmpp(url)))
                    found += u" link or image to "_qs + url;
                else if ((type == CMARK_NODE_HTML_INLINE && MarkdownTree::literal(node) != u"<br>") || type == CMARK_NODE_HTML_BLOCK)
                    found += u" raw HTML "_qs + MarkdownTree::literal(node);
            });
            QVERIFY2(found.isEmpty(), qPrintable(found + context));
        }
    }
}

void TestTextExporter::tableCellLineBreaks_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("summary") << QStringLiteral("summary");
    QTest::newRow("answer") << QStringLiteral("answer");
}

// A "<br>" in a table cell, in any spelling, is the cell's line break: written as exactly "<br>",
// the one tag a file holds, and shown as a break in the cell. Anywhere else it is text.
void TestTextExporter::tableCellLineBreaks()
{
    QFETCH(QString, place);
    const QString text = QStringLiteral("| Owner | Due |\n|---|---|\n| Ann<BR/>Bob | *Fri<br />day* |\n\nAfter <br> the table.");
    const QString md = path(QStringLiteral("cells.md"));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("T"), QStringLiteral("D"), place == u"summary" ? text : QString(),
                                        QStringLiteral("x"), place == u"answer" ? text : QString()));
    const QByteArray bytes = readAll(md);
    QVERIFY2(bytes.contains("| Ann<br>Bob | *Fri<br>day* |") && bytes.contains("After &lt;br&gt; the table."), bytes.constData());
    QCOMPARE(bytes.count('<'), 2);
    const Run page = run(markdownReaders().front().program, markdownReaders().front().args + QStringList{md});
    QVERIFY2(page.out.contains(u"<td>Ann<br>Bob</td>\n<td><em>Fri<br>day</em></td>"_qs), qPrintable(page.out));
}

// A line or paragraph separator in a heading is a space: JavaScript readers end a line there, and
// a title cut short is no heading (marked ran the title and the date into one paragraph).
void TestTextExporter::lineSeparatorsInHeadings()
{
    const QString md = path(QStringLiteral("separators.md"));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("Weekly\u2028sync\u2029today"), QStringLiteral("11\u2028June"),
                                        QStringLiteral("## Plan\u2028B `x\u2029y`\ntext"), QStringLiteral("x"), QString()));
    const QString file = QString::fromUtf8(readAll(md));
    const QStringList lines = file.split(u'\n');
    QCOMPARE(lines.at(0), QStringLiteral("# Weekly sync today"));
    QCOMPARE(lines.at(1), QStringLiteral("*11 June*"));
    QVERIFY2(lines.contains(QStringLiteral("### Plan B `x y`")), qPrintable(file));
}

void TestTextExporter::markdownLineBreaks_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html"); // what cmark-gfm makes of the section in the file
    QTest::newRow("single breaks are hard") << "summary" << "Q?\nA." << "<p>Q?<br />\nA.</p>";
    QTest::newRow("before a number that starts no list") << "answer" << "see\n2. below" << "<p>see<br />\n2. below</p>";
    // Python-Markdown knows fences only at the start of a line: such a section is its text.
    QTest::newRow("code in a quote as text") << "summary" << "> ```\n> a\n> b\n> ```"
                                             << "<p>&gt; ```<br />\n&gt; a<br />\n&gt; b<br />\n&gt; ```</p>";
    QTest::newRow("code in a list item's quote as text") << "answer" << "- item\n\n  > ```\n  > x\n  > y\n  > ```"
                                                         << "<p>&gt; ```<br />\n&gt; x<br />\n&gt; y<br />\n&gt; ```</p>";
    // Written apart, their markers would touch and read back as text: the section as plain text.
    QTest::newRow("emphases side by side stay emphasis") << "summary" << "_a_*b*" << "<p><em>ab</em></p>";
    QTest::newRow("a transcript's breaks as written") << "transcript" << "a\nb" << "<p>a\nb</p>";
    // A line of xmpp addresses, which GitHub's reading links and the file may not, goes on in a
    // new line after each 16th: a soft break where a space was. Fewer stay on their line, and so
    // do mail addresses, which the file links itself.
    const auto addresses = [](const char *format, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::fromLatin1(format).arg(i);
        return out.join(u' ');
    };
    const QString xmpp16 = addresses("xmpp:a%1@x.test", 16);
    QTest::newRow("16 xmpp addresses on their line") << "summary" << xmpp16 << u"<p>"_qs + xmpp16 + u"</p>"_qs;
    QTest::newRow("a 17th xmpp address on a line of its own")
        << "summary" << addresses("xmpp:a%1@x.test", 17) << u"<p>"_qs + xmpp16 + u"\nxmpp:a16@x.test</p>"_qs;
    QTest::newRow("xmpp addresses of a transcript, among words")
        << "transcript" << u"Ask "_qs + addresses("xmpp:a%1@x.test", 40) + u" today."_qs
        << u"<p>Ask "_qs + xmpp16 + u"\n"_qs + addresses("xmpp:a%1@x.test", 32).mid(xmpp16.size() + 1)
               + u"\nxmpp:a32@x.test"_qs;
    QTest::newRow("the new line starts no list")
        << "summary" << xmpp16 + u" 1. x xmpp:a16@x.test"_qs << u"<p>"_qs + xmpp16 + u"\n1. x xmpp:a16@x.test</p>"_qs;
    // Any text of a paragraph, wherever it stands among its spans; headings, links' texts and
    // table cells stay on their line.
    const QString xmpp17 = addresses("xmpp:a%1@x.test", 17);
    QTest::newRow("after emphasis and a link")
        << "summary" << u"*Ask* [x](https://x.test/) "_qs + xmpp17
        << u"<a href=\"https://x.test/\">x</a> "_qs + xmpp16 + u"\nxmpp:a16@x.test</p>"_qs;
    QTest::newRow("in emphasis, in a list item")
        << "summary" << u"- *"_qs + xmpp17 + u'*' << u"<li><em>"_qs + xmpp16 + u"\nxmpp:a16@x.test</em></li>"_qs;
    QTest::newRow("a heading on its line") << "summary" << u"# "_qs + xmpp17 << u"<h3>"_qs + xmpp17 + u"</h3>"_qs;
    QTest::newRow("a link's text on its line")
        << "summary" << u"["_qs + xmpp17 + u"](https://x.test/)"_qs
        << u"<a href=\"https://x.test/\">"_qs + xmpp17 + u"</a>"_qs;
    QTest::newRow("a table cell on its line") << "summary" << u"| a |\n|---|\n| "_qs + xmpp17 + u" |"_qs
                                              << u"| "_qs + xmpp17 + u" |"_qs;
    QTest::newRow("mail addresses stay on their line")
        << "answer" << addresses("b%1@x.test", 40)
        << u"b15@x.test</a> <a href=\"mailto:b16@x.test\">b16@x.test</a> <a href=\"mailto:b17@x.test\">"_qs;
}

// A summary's and an answer's single line breaks are new lines, and nothing else changes: code
// keeps its lines as they were. A transcript keeps its breaks as they are.
void TestTextExporter::markdownLineBreaks()
{
    QFETCH(QString, place);
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    const QString md = path(QStringLiteral("breaks.md"));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("T"), QStringLiteral("D"), place == u"summary" ? markdown : QString(),
                                        place == u"transcript" ? markdown : QStringLiteral("x"),
                                        place == u"answer" ? markdown : QString()));
    const Run page = run(QStringLiteral("cmark-gfm"), {md});
    QCOMPARE(page.exitCode, 0);
    QVERIFY2(page.out.contains(html), qPrintable(page.out));
}

// A summary too long to be read whole is written a piece of its reading at a time: the file holds
// what its whole reading, written at once, gives, also where a heading, a list or a nested code
// block of one piece changes how another is written.
void TestTextExporter::longSectionWrittenAsWhole_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<bool>("asText"); // written as plain text, a nested code block being in it
    // Paragraphs of over `bound` units, then `after`.
    const auto long_ = [](const QString &before, const QString &line, const QString &after, double bounds = 1.5) -> QString {
        QString text = before;
        for (int i = 0; text.size() < qsizetype(bounds * MarkdownPieces::kBound); ++i)
            text += line.contains(u"%1") ? line.arg(i) : line;
        return QString(text + after);
    };
    QTest::newRow("a higher heading after a piece with headings")
        << long_(u"#### Low\n\n"_qs, u"Words %1 of it.\n\n"_qs, u"## High\n\nEnd.\n\n#### Low again"_qs) << false;
    QTest::newRow("two higher headings, piece after piece")
        << long_(u"#### Low\n\n"_qs, u"Words %1 of it.\n\n"_qs,
                 long_(u"## Higher\n\n"_qs, u"More %1.\n\n"_qs, u"# Highest"_qs))
        << false;
    QTest::newRow("a tight list across pieces, loose at its end")
        << long_(u"Intro.\n\n"_qs, u"- item %1\n"_qs, u"- last\n\n- loose\n\nAfter."_qs, 2.5) << false;
    QTest::newRow("a bullet list, then a numbered one after a cut")
        << long_(QString(), u"- item %1\n"_qs, u"1. one\n2. two"_qs) << false;
    QTest::newRow("a list, then code after a cut")
        << long_(QString(), u"* item %1\n"_qs, u"\n```\ncode\n```\n\n- again"_qs) << false;
    QTest::newRow("short lines made hard breaks") << long_(QString(), u"x\n"_qs, u"y"_qs, 2.2) << false;
    QTest::newRow("code in a quote in a later piece")
        << long_(u"# Title\n\n"_qs, u"Words %1 of it.\n\n"_qs, u"> ```\n> code\n> ```"_qs) << true;
}

void TestTextExporter::longSectionWrittenAsWhole()
{
    QFETCH(QString, markdown);
    QFETCH(bool, asText);
    QVERIFY(MarkdownPieces::cuts(markdown).size() >= 1);
    MarkdownTree::Tree whole;
    if (asText) {
        whole = MarkdownTree::plainText(markdown);
    } else {
        whole = MarkdownTree::parseInert(markdown);
        MarkdownTree::makeLineBreaksHard(whole.get());
        MarkdownTree::keepHeadingsBelow(whole.get(), 3);
        MarkdownTree::joinAdjacentLists(whole.get());
        MarkdownAddressLinks::link(whole.get());
    }
    QString expected = MarkdownTree::toCommonMark(whole.get(), asText ? MarkdownTree::Escapes::AllPunctuation
                                                                      : MarkdownTree::Escapes::Needed);
    while (expected.endsWith(u'\n'))
        expected.chop(1);

    const QString md = path(QStringLiteral("long.md"));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("T"), QStringLiteral("D"), markdown, QStringLiteral("x"), QString()));
    const QString text = QString::fromUtf8(readAll(md));
    const QString start = QStringLiteral("# T\n*D*\n\n## Summary\n\n");
    const qsizetype end = text.lastIndexOf(QLatin1String("\n\n## "));
    QVERIFY(text.startsWith(start));
    const QString section = text.mid(start.size(), end - start.size());
    if (section != expected) { // where they part, rather than megabytes of both
        qsizetype at = 0;
        while (at < section.size() && at < expected.size() && section.at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(u"written: "_qs + section.mid(at - 40, 120) + u"\nwhole:   "_qs + expected.mid(at - 40, 120)));
    }
}

void TestTextExporter::tablesStayTables_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<void *>("writer");
    QTest::addColumn<QStringList>("expected"); // in the file as its reader takes it out
    QTest::newRow("txt") << QStringLiteral("txt") << reinterpret_cast<void *>(&TextExporter::writeText)
                         << QStringList{u"\nItem | Owner | Due\nBudget | ~~Bob~~ Ann | Friday\n"_qs, u"\n- [x] Hire\n"_qs};
    QTest::newRow("md") << QStringLiteral("md") << reinterpret_cast<void *>(&TextExporter::writeMarkdown)
                        << QStringList{u"<th align=\"left\">Item</th>\n<th>Owner</th>\n<th align=\"right\">Due</th>"_qs,
                                       u"<td align=\"left\">Budget</td>\n<td><del>Bob</del> Ann</td>"_qs,
                                       u"<li><input type=\"checkbox\" checked=\"\" disabled=\"\" /> Hire</li>"_qs};
    QTest::newRow("docx") << QStringLiteral("docx") << reinterpret_cast<void *>(&TextExporter::writeDocx)
                          << QStringList{u"<w:tbl>"_qs, u"<w:t xml:space=\"preserve\">Budget</w:t>"_qs, u"<w:strike/>"_qs,
                                         u"\u2611\t"_qs};
}

// A summary's table, strikethrough and task items, as GitHub's reader makes them of a language
// model's Markdown: rows of cells in plain text, a table in Markdown (cmark-gfm with its table
// extension renders one) and in DOCX.
void TestTextExporter::tablesStayTables()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    QFETCH(QStringList, expected);
    const QString summary = QStringLiteral("Owners:\n\n| Item | Owner | Due |\n|:--|---|--:|\n| Budget | ~~Bob~~ Ann | Friday |\n\n"
                                           "- [x] Hire");
    const QString out = path(u"table."_qs + extension);
    QVERIFY(reinterpret_cast<Writer>(writer)(out, QStringLiteral("T"), QStringLiteral("D"), summary, QStringLiteral("x"), QString()));
    QString text = exportedText(extension, out);
    if (extension == u"md") {
        const Run page = run(QStringLiteral("cmark-gfm"), {QStringLiteral("-e"), QStringLiteral("table"), QStringLiteral("-e"),
                                                           QStringLiteral("strikethrough"), QStringLiteral("-e"), QStringLiteral("tasklist"), out});
        QCOMPARE(page.exitCode, 0);
        text = page.out;
    }
    for (const QString &shown : expected)
        QVERIFY2(text.contains(shown), qPrintable(shown + u"\n---\n"_qs + text));
    QVERIFY2(!text.contains(u"|--"_qs) && !text.contains(u"--|"_qs), qPrintable(text));
}

// A section whose written text reads back wrong is written again as its text, every punctuation
// character escaped, and the log says which and why; the other sections keep their Markdown.
// (A code span is cut at its "|"s, and the spaces after the last one are text, which a reader
// drops at the end of the paragraph.)
void TestTextExporter::sectionReadBackWrongWrittenAsText()
{
    const QString md = path(QStringLiteral("fallback.md"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "^\\[TextExporter\\] Markdown read back wrong in the section \"Summary\": reads the text \"\\|\" where it wrote the "
        "text \"\\| \" \\(GitHub's reading\\) - written again as plain text$")));
    QVERIFY(TextExporter::writeMarkdown(md, QStringLiteral("T"), QStringLiteral("D"),
                                        QStringLiteral("**Seen** <img src=x onerror=alert(1)> `a| `"),
                                        QStringLiteral("**Speaker 1:** hi"), QStringLiteral("**AI:** *fine*")));
    const QString file = QString::fromUtf8(readAll(md));
    QVERIFY2(file.contains(u"## Summary\n\n\\*\\*Seen\\*\\* &lt;img src&#61;x onerror&#61;alert\\(1\\)&gt; &#96;a&#124; &#96;\n\n"_qs),
             qPrintable(file));
    QVERIFY2(file.contains(u"**AI:** *fine*"_qs) && file.contains(u"**Speaker 1:** hi"_qs), qPrintable(file));
    for (const MarkdownReader &reader : markdownReaders()) {
        const Run page = run(reader.program, reader.args + QStringList{md});
        QVERIFY2(page.out.contains(u"<p>**Seen** &lt;img src=x onerror=alert(1)&gt; `a| `</p>"_qs), qPrintable(page.out));
    }
}

void TestTextExporter::leftoversOfKilledExportsGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "held", "link" or "another user's"
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed export's file") << ".morvid-export-0badf00d.tmp" << "file" << true;
    QTest::newRow("held by a running export") << ".morvid-export-1badf00d.tmp" << "held" << false;
    QTest::newRow("a link") << ".morvid-export-2badf00d.tmp" << "link" << false;
    QTest::newRow("another user's") << ".morvid-export-3badf00d.tmp" << "another user's" << false;
    QTest::newRow("a user's own name") << ".morvid-export-notes.tmp" << "file" << false;
    QTest::newRow("digits in capitals") << ".morvid-export-4BADF00D.tmp" << "file" << false;
    QTest::newRow("nine digits") << ".morvid-export-5badf00d0.tmp" << "file" << false;
}

// What an export killed mid-write left beside its target goes at the next export into that
// folder: only a name of the form an export writes (eight hex digits), of the user running the
// program, that no running program holds (it is writing it), and no link.
void TestTextExporter::leftoversOfKilledExportsGo()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    const QString linked = dir.filePath(QStringLiteral("notes.tmp"));
    if (kind == u"link") {
        QVERIFY(writeFile(linked, "notes"));
        QVERIFY(QFile::link(linked, file));
    } else {
        QVERIFY(writeFile(file, "partial"));
    }
    if (kind == u"another user's") {
        if (geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    }
    // Another program writing the file: it holds the file's lock until its input ends.
    QProcess holder;
    if (kind == u"held") {
        holder.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), QStringLiteral("--close"), file,
                                               QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo held; exec cat")});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
    }

    const ExportSample s;
    QVERIFY(TextExporter::writeMarkdown(dir.filePath(QStringLiteral("out.md")), s.title, s.date, s.summary,
                                        s.transcription, s.chat));
    QCOMPARE(QFileInfo::exists(file), !removed);
    if (kind == u"link")
        QVERIFY(QFile::exists(linked));
    if (kind == u"held") { // once its writer is gone, the next export takes it
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(TextExporter::writeDocx(dir.filePath(QStringLiteral("out.docx")), s.title, s.date, s.summary,
                                        s.transcription, s.chat));
        QVERIFY(!QFile::exists(file));
    }
}

void TestTextExporter::noDirectionalOverrides_data()
{
    addFormatRows();
}

// An override or an embedding from a model, a transcript or an edit reorders nothing in any
// format: the PDF's text reads in its order (poppler puts marks of its own around right-to-left
// words), and no other file holds one.
void TestTextExporter::noDirectionalOverrides()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    const QString text = QStringLiteral("FIRST \u202Eline\nLONGLINE \u2067\u05E9\u05DC\u05D5\u05DD\u2069 \u202Bembedded\u202C "
                                        "\u202Doverride\u202A and \u2066isolate\u2068 to the end");
    const QString out = path(u"bidi." + extension);
    QVERIFY(reinterpret_cast<Writer>(writer)(out, QStringLiteral("Title \u202Egnp.exe"), QStringLiteral("\u2066D\u2069"),
                                             text, text, text));
    const QString written = exportedText(extension, out);
    static const QRegularExpression controls(QStringLiteral("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    if (extension != u"pdf")
        QVERIFY2(!written.contains(controls), qPrintable(written));
    QVERIFY2(written.contains(u"Title gnp.exe"_qs), qPrintable(written));
    for (const QString &shown : {QStringLiteral("FIRST"), QStringLiteral("LONGLINE"), QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
                                 QStringLiteral("override and"), QStringLiteral("isolate to the end")}) {
        QVERIFY2(written.count(shown) == 3, qPrintable(shown + u"\n\n"_qs + written));
    }
}

void TestTextExporter::longestProposedNameWrittenAgain_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<void *>("writer");
    QTest::addColumn<QString>("title");
    for (const auto &f : kFormats) {
        QTest::addRow("%s, ASCII", f.extension) << QString::fromLatin1(f.extension) << reinterpret_cast<void *>(f.writer)
                                                << QString(300, u'a');
        QTest::addRow("%s, multi-byte", f.extension)
            << QString::fromLatin1(f.extension) << reinterpret_cast<void *>(f.writer)
            << QStringLiteral("Protokoll café 会议 😀").repeated(20);
    }
}

// The name a save dialog proposes fills a file name's 255 bytes; an export to it can be written,
// and written again over the first.
void TestTextExporter::longestProposedNameWrittenAgain()
{
    QFETCH(QString, extension);
    QFETCH(void *, writer);
    QFETCH(QString, title);
    const QString name = QFileInfo(LocalFileUrls().proposedSaveFile(title, extension).toLocalFile()).fileName();
    QVERIFY2(name.toUtf8().size() > 250 && name.toUtf8().size() <= 255, qPrintable(name));
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    for (const QString &summary : {QStringLiteral("older"), QStringLiteral("newer")}) {
        QVERIFY2(reinterpret_cast<Writer>(writer)(target, title, QStringLiteral("D"), summary, QStringLiteral("x"), QString()),
                 qPrintable(summary));
        QVERIFY(exportedText(extension, target).contains(summary));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

using namespace Qt::StringLiterals;

namespace {

TranscriptRows rowsOf(const QList<QPair<QString, QString>> &speakerAndText)
{
    TranscriptRows rows;
    for (const auto &[speaker, text] : speakerAndText) {
        TranscriptRow row;
        row.speakerName = speaker;
        row.text = text;
        rows.append(row);
    }
    return rows;
}

using Turns = QList<QPair<QString, QString>>;

} // namespace

// The paragraphs as the review screen's script built them before the exports built them here:
// each expected text is what that script gave for the same segments.
void TestTextExporter::transcriptAsParagraphs_data()
{
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("markdown");
    const QString me = QStringLiteral("Me");
    const QString one = QStringLiteral("Speaker 1");
    QTest::newRow("one speaker's run breaks at sentence ends")
        << Turns{{me, u"We start."_s}, {me, u"Then continue"_s}, {me, u"and ask why?"_s},
                 {one, u"Because_of *stars* [1]."_s}}
        << u"Me: We start.\n\nMe: Then continue and ask why?\n\nSpeaker 1: Because_of *stars* [1]."_s
        << u"**Me:** We start\\.\n\n**Me:** Then continue and ask why?\n\n"
           u"**Speaker 1:** Because\\_of \\*stars\\* \\[1\\]\\."_s;
    QTest::newRow("no speakers") << Turns{{{}, u"One."_s}, {{}, u"two"_s}, {{}, u"three?"_s}, {{}, u"four!"_s}}
                                 << u"One.\n\ntwo three?\n\nfour!"_s << u"One\\.\n\ntwo three?\n\nfour\\!"_s;
    QTest::newRow("speakers alternate") << Turns{{u"A"_s, u"x."_s}, {u"B"_s, u"y"_s}, {u"A"_s, u"z"_s}}
                                        << u"A: x.\n\nB: y\n\nA: z"_s << u"**A:** x\\.\n\n**B:** y\n\n**A:** z"_s;
    QTest::newRow("a name after none, escaped")
        << Turns{{{}, u"a"_s}, {u"Ann_B"_s, u"b"_s}} << u"a\n\nAnn_B: b"_s << u"a\n\n**Ann\\_B:** b"_s;
    // Trimmed as the script's trim(): no-break space and byte-order mark go, NEL stays; a blank
    // segment neither starts nor ends a paragraph.
    QTest::newRow("white space")
        << Turns{{{}, u" \u00A0first\t"_s}, {{}, u"   "_s}, {{}, u"\uFEFFsecond\u0085"_s}}
        << u"first second\u0085"_s << u"first second\u0085"_s;
    QTest::newRow("nothing") << Turns{} << QString() << QString();
}

void TestTextExporter::transcriptAsParagraphs()
{
    QFETCH(Turns, turns);
    QFETCH(QString, original);
    QFETCH(QString, markdown);
    const TranscriptRows rows = rowsOf(turns);
    QCOMPARE(TranscriptText::originalText(rows), original);
    QCOMPARE(TranscriptText::markdown(rows), markdown);
}

// The transcript's Markdown built on the export's thread gives the bytes the screen's own
// Markdown gave through the six-text call, for the segments and for a typed text.
void TestTextExporter::exportTranscriptWritesWhatTheScreenDid_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("typed");
    for (const char *format : {"txt", "md"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 segments").arg(QLatin1String(format))))
            << QString::fromLatin1(format) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 typed").arg(QLatin1String(format))))
            << QString::fromLatin1(format) << true;
    }
}

void TestTextExporter::exportTranscriptWritesWhatTheScreenDid()
{
    QFETCH(QString, format);
    QFETCH(bool, typed);
    const ExportSample s;
    const TranscriptRows rows = rowsOf({{u"Me"_s, u"We start."_s}, {u"Me"_s, u"Then continue"_s},
                                        {u"Speaker 1"_s, u"Because_of *stars* [1]."_s}});
    const QString typedText = u"Line *one*\n\n- item # two"_s;
    const QString screenMarkdown = typed ? u"Line \\*one\\*\n\n\\- item \\# two"_s
                                         : u"**Me:** We start\\.\n\n**Me:** Then continue\n\n"
                                           u"**Speaker 1:** Because\\_of \\*stars\\* \\[1\\]\\."_s;
    TextExporter exporter;
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    const QString before = path(u"before."_s + format);
    const QString after = path(u"after."_s + format);
    QVERIFY(QMetaObject::invokeMethod(&exporter, format == u"md" ? "exportToMd" : "exportToTxt",
                                      Q_ARG(QString, before), Q_ARG(QString, s.title), Q_ARG(QString, s.date),
                                      Q_ARG(QString, s.summary), Q_ARG(QString, screenMarkdown),
                                      Q_ARG(QString, s.chat)));
    QVERIFY(finished.wait(10000));
    exporter.exportTranscript(format, after, s.title, s.date, s.summary, QVariant::fromValue(rows), typed,
                              typedText, s.chat);
    QVERIFY(exporter.exporting());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(1).at(0).toBool(), true);
    const QByteArray expected = readAll(before);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readAll(after), expected);
}

QTEST_MAIN(TestTextExporter)
#include "tst_textexporter.moc"
