// The PDF export as poppler reads it: page count, footer text and link on every page, title,
// accented and CJK text, sections, every line on exactly one page, no local files pulled in by
// Markdown, headings below the section headings, deep nesting kept on the page, and tables.
#include "ExportSample.h"
#include "export/ExportDocument.h"
#include "export/TextExporter.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// What strict readers make of a PDF: qpdf's check, and poppler's syntax errors (on stderr).
QString readerComplaints(const QString &pdf)
{
    QString complaints;
    const Run check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (check.exitCode != 0 || !check.out.contains(QLatin1String("No syntax or stream encoding errors found")))
        complaints += u"qpdf --check: "_qs + check.out + check.err;
    for (const QString &tool : {QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}) {
        const Run poppler = run(tool, {pdf, tool == u"pdftotext" ? QStringLiteral("-") : QStringLiteral("-meta")});
        if (poppler.exitCode != 0 || !poppler.err.isEmpty())
            complaints += tool + u": "_qs + poppler.err;
    }
    return complaints;
}

// Every action in the file as qpdf parses it: its type ("/URI", "/JavaScript", ...) and, for a
// URI action, its target.
struct Action
{
    QString type;
    QString uri;
};

void collectActions(const QJsonValue &value, QList<Action> &actions)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectActions(item, actions);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (object.contains(u"/S"_qs) || object.contains(u"/JS"_qs)) {
        // qpdf writes a text string as "u:..." and a name as "/...".
        actions.append({object.value(u"/S"_qs).toString(), object.value(u"/URI"_qs).toString().mid(2)});
    }
    for (const QJsonValue &member : object)
        collectActions(member, actions);
}

QList<Action> pdfActions(const QString &pdf)
{
    const Run json = run(QStringLiteral("qpdf"), {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), pdf});
    QList<Action> actions;
    collectActions(QJsonDocument::fromJson(json.out.toUtf8()).object(), actions);
    return actions;
}

QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")).out;
}

QString pdfInfo(const QString &pdf, const char *field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf}).out;
    const auto m = QRegularExpression(u"^" + QString::fromLatin1(field) + u":[ ]*(.*)$",
                                      QRegularExpression::MultilineOption)
                       .match(info);
    return m.captured(1);
}

// A word of the PDF as pdftotext places it: its page (from 1) and its box in points from the
// page's top-left corner.
struct PdfWord
{
    int page;
    QString text;
    QRectF box;
};

QList<PdfWord> pdfWords(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                             .out;
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == u"<page ") {
            ++page;
            continue;
        }
        words.append({page, m.captured(5),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// A run of text as poppler's converter to XML reports it: its text, font size in points, weight,
// slant and left edge in points.
struct PdfRun
{
    QString text;
    int size;
    bool bold;
    bool italic;
    qreal left;
};

QList<PdfRun> pdfRuns(const QString &pdf)
{
    const QString xml = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                          QStringLiteral("-stdout"), QStringLiteral("-zoom"),
                                                          QStringLiteral("1"), pdf})
                            .out;
    static const QRegularExpression font(QStringLiteral("<fontspec id=\"(\\d+)\" size=\"(\\d+)\""));
    static const QRegularExpression text(
        QStringLiteral("<text top=\"[-\\d]+\" left=\"([-\\d]+)\"[^>]* font=\"(\\d+)\">(.*)</text>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QHash<QString, int> sizes;
    for (auto it = font.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        sizes.insert(m.captured(1), m.captured(2).toInt());
    }
    QList<PdfRun> runs;
    for (auto it = text.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        QString content = m.captured(3);
        const bool bold = content.contains(QLatin1String("<b>"));
        const bool italic = content.contains(QLatin1String("<i>"));
        content.remove(tags).replace(QLatin1String("&amp;"), QLatin1String("&"));
        runs.append({content, sizes.value(m.captured(2)), bold, italic, m.captured(1).toDouble()});
    }
    return runs;
}

// A link of the PDF as poppler's converter to XML finds it on the page: the text it covers and
// its target.
struct PdfLink
{
    QString text;
    QString target;
};

QList<PdfLink> pdfLinks(const QString &pdf)
{
    const QString xml = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                          QStringLiteral("-stdout"), pdf})
                            .out;
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">(.*?)</a>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const auto unescaped = [](QString text) {
        return text.replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs).replace(u"&quot;"_qs, u"\""_qs)
            .replace(u"&#34;"_qs, u"\""_qs)
            .replace(u"&amp;"_qs, u"&"_qs);
    };
    static const QRegularExpression word(QStringLiteral("\\w"));
    QList<PdfLink> links;
    for (auto it = link.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const QString text = unescaped(m.captured(2).remove(tags));
        // poppler also puts the space or punctuation mark that touches a link's box in the link.
        if (text.contains(word))
            links.append({text, unescaped(m.captured(1))});
    }
    return links;
}

// The links of the text, but the footer's, each as "shown text -> target", in reading order.
QStringList textLinks(const QString &pdf)
{
    QStringList links;
    for (const PdfLink &link : pdfLinks(pdf)) {
        if (link.target != ExportDocument::footerLink())
            links << link.text + u" -> "_qs + link.target;
    }
    return links;
}

// The run whose whole text is `text`, its `nth` such run from 0.
PdfRun runOf(const QList<PdfRun> &runs, const QString &text, int nth = 0)
{
    for (const PdfRun &run : runs) {
        if (run.text == text && nth-- == 0)
            return run;
    }
    return {text, -1, false, false, -1};
}

// Markdown in which every word is a numbered token (letter and four digits), in blocks longer
// than a page, so that pages break inside a paragraph, a list item, a table cell, a code block
// and a run of lines broken by hand. `words` receives the tokens in reading order, with the
// numbers of the numbered list; `tableHeader` the token of the table's header row.
QString pagedMarkdown(QChar letter, QStringList &words, QString &tableHeader)
{
    int next = 0;
    const auto tokens = [&](int count) {
        QStringList run;
        for (int i = 0; i < count; ++i)
            run << letter + QString::number(++next).rightJustified(4, u'0');
        words += run;
        return run.join(u' ');
    };
    QString markdown = tokens(900) + u"\n\n"_qs;
    for (int item = 1; item <= 2; ++item) {
        words << QString::number(item) + u'.';
        markdown += QString::number(item) + u". "_qs + tokens(700) + u"\n\n"_qs;
    }
    // One token run per statement: the operands of a sum are taken in no fixed order.
    markdown += u"- "_qs + tokens(700);
    markdown += u"\n- "_qs + tokens(40);
    markdown += u"\n\n| "_qs + (tableHeader = tokens(1));
    markdown += u" |\n|---|\n| "_qs + tokens(900);
    markdown += u" |\n\n```\n"_qs;
    for (int line = 0; line < 70; ++line)
        markdown += tokens(8) + u'\n';
    markdown += u"```\n\n"_qs;
    for (int line = 0; line < 70; ++line) // each line ends in a hard break
        markdown += tokens(6) + u"\\\n"_qs;
    markdown += tokens(30);
    return markdown;
}

// Writes `pdf` with `markdown` in `section` ("summary", "chat" or "transcript"), "x" in the
// summary and the transcript otherwise, and no chat.
bool writeInSection(const QString &pdf, const QString &section, const QString &markdown,
                    const QString &title = QStringLiteral("T"))
{
    return TextExporter::writePdf(pdf, title, QStringLiteral("D"), section == u"summary" ? markdown : QStringLiteral("x"),
                                  section == u"transcript" ? markdown : QStringLiteral("x"),
                                  section == u"chat" ? markdown : QString());
}

// One row for each section that takes Markdown from the recording.
void addSectionRows()
{
    QTest::addColumn<QString>("section");
    QTest::newRow("summary") << QStringLiteral("summary");
    QTest::newRow("chat answer") << QStringLiteral("chat");
    QTest::newRow("transcript") << QStringLiteral("transcript");
}

// Captures the export's log lines while a writer runs.
QStringList *g_log = nullptr;
QtMessageHandler g_previous = nullptr;
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_log)
        g_log->append(message);
    g_previous(type, context, message);
}

} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void pagesEachCarryFooterAndLink();
    void sections_data();
    void sections();
    void noLocalResourcesAreRead();
    void hostileTextStaysText_data();
    void hostileTextStaysText();
    void longUnbrokenLinesWrap();
    void everyLineOnOnePage_data();
    void everyLineOnOnePage();
    void headingsStayBelowTheSections_data();
    void headingsStayBelowTheSections();
    void deepNestingStaysOnThePage_data();
    void deepNestingStaysOnThePage();
    void tablesAreTables_data();
    void tablesAreTables();
    void wideTablesKeepEveryWord_data();
    void wideTablesKeepEveryWord();
    void continuedTableRepeatsItsHeader();
    void lineBreaksInCells_data();
    void lineBreaksInCells();
    void cellsKeepTheirColumns_data();
    void cellsKeepTheirColumns();
    void bareAddressesAreLinks_data();
    void bareAddressesAreLinks();

private:
    QTemporaryDir m_dir;
};

void TestPdfExport::pagesEachCarryFooterAndLink()
{
    const QString pdf = m_dir.filePath(QStringLiteral("long.pdf"));
    const ExportSample s;
    QStringList log;
    g_log = &log;
    g_previous = qInstallMessageHandler(captureMessage);
    const bool ok = TextExporter::writePdf(pdf, s.title, s.date, s.summary, longTranscript(150), s.chat);
    qInstallMessageHandler(g_previous);
    g_log = nullptr;
    QVERIFY(ok);

    const QRegularExpression done(QStringLiteral("^\\[TextExporter\\] Done\\. Pages: (\\d+)$"));
    const QStringList doneLines = log.filter(done);
    QCOMPARE(doneLines.size(), 1);
    const int pages = done.match(doneLines.first()).captured(1).toInt();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(pdfInfo(pdf, "Pages").toInt(), pages);
    QCOMPARE(pdfInfo(pdf, "Title"), s.title);
    QCOMPARE(pdfInfo(pdf, "Page size"), QStringLiteral("595 x 842 pts (A4)"));

    for (int page = 1; page <= pages; ++page)
        QVERIFY2(pdfText(pdf, page).contains(QLatin1String("Created with Morvid | Local AI notetaker")),
                 qPrintable(QString::number(page)));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QCOMPARE(raw.count("/URI (https://morvid.app/?utm_source=app&utm_medium=organic&utm_campaign=pdf)"),
             qsizetype(pages));

    // Accented and CJK text survives, in the body and in the last words of the transcript.
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Weekly sync: café 会议")));
    QVERIFY(text.contains(QStringLiteral("naïve")));
    QVERIFY(text.contains(QStringLiteral("会议")));
}

void TestPdfExport::sections_data()
{
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("transcription");
    QTest::addColumn<QStringList>("lines"); // expected non-empty lines, in order
    QTest::addColumn<QStringList>("addressLinks"); // "shown text -> target" of the links in the text

    const QString footer = QStringLiteral("Created with Morvid | Local AI notetaker");
    QTest::newRow("blank chat, blank bodies")
        << QStringLiteral("  ") << QStringLiteral(" \n ") << QString()
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("\u2014"), QStringLiteral("Transcription"), QStringLiteral("\u2014"), footer}
        << QStringList{};
    QTest::newRow("chat and soft breaks")
        << QStringLiteral("line one\nline two") << QStringLiteral("**Q:** why?\n**A:** because")
        << QStringLiteral("**Speaker 1:** joined\nsoftly\n\n**Speaker 2:** apart")
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("line one"), QStringLiteral("line two"), QStringLiteral("AI chat"),
                       QStringLiteral("Q: why?"), QStringLiteral("A: because"), QStringLiteral("Transcription"),
                       QStringLiteral("Speaker 1: joined softly"), QStringLiteral("Speaker 2: apart"), footer}
        << QStringList{};
    // Markup the language model wrote into a summary is printed as typed: no bold, no link but the
    // address in its text, which ends at a space or "<" as in the Markdown file.
    QTest::newRow("raw HTML in the summary")
        << QStringLiteral("Raw <b>bold</b> and <a href=\"https://example.com/x\">a link</a>\n\n<style>p {}</style>")
        << QString() << QStringLiteral("x")
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("Raw <b>bold</b> and <a href=\"https://example.com/x\">a link</a>"),
                       QStringLiteral("<style>p {}</style>"), QStringLiteral("Transcription"), QStringLiteral("x"),
                       footer}
        << QStringList{u"https://example.com/x\">a -> https://example.com/x%22%3Ea"_qs};
}

void TestPdfExport::sections()
{
    QFETCH(QString, summary);
    QFETCH(QString, chat);
    QFETCH(QString, transcription);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, addressLinks);
    const QString pdf = m_dir.filePath(QStringLiteral("sections.pdf"));
    QVERIFY(TextExporter::writePdf(pdf, QStringLiteral("T"), QStringLiteral("D"), summary, transcription, chat));
    QCOMPARE(pdfInfo(pdf, "Pages"), QStringLiteral("1"));
    QStringList found;
    for (const QString &line : pdfText(pdf).split(QLatin1Char('\n'))) {
        const QString l = line.simplified().remove(QLatin1Char('\f'));
        if (!l.isEmpty())
            found << l;
    }
    QCOMPARE(found, lines);
    // The footer is the one link on the page but for the addresses in the text.
    QCOMPARE(textLinks(pdf).join(u" | "_qs), addressLinks.join(u" | "_qs));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("/URI ("), qsizetype(1 + addressLinks.size()));
}

void TestPdfExport::noLocalResourcesAreRead()
{
    // A distinctive local image that Markdown or HTML in a summary names.
    const QString secret = m_dir.filePath(QStringLiteral("secret.png"));
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(secret));

    const QString pdf = m_dir.filePath(QStringLiteral("images.pdf"));
    const QString summary = u"Before ![x](" + secret + u") after\n\n<img src=\"" + secret + u"\">\n\n![y](file://"
                            + secret + u")";
    QVERIFY(TextExporter::writePdf(pdf, QStringLiteral("T"), QStringLiteral("D"), summary, QStringLiteral("x"),
                                   QString()));
    const Run images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QCOMPARE(images.exitCode, 0);
    QVERIFY2(!images.out.contains(QRegularExpression(QStringLiteral("\\b37\\s+23\\b"))), qPrintable(images.out));
    QVERIFY(pdfText(pdf).contains(QLatin1String("after")));
}

void TestPdfExport::hostileTextStaysText_data()
{
    addSectionRows();
}

// Links and markup from the recording stay inside their strings: the file parses without a
// syntax error, and its only actions are links to web and mail targets.
void TestPdfExport::hostileTextStaysText()
{
    QFETCH(QString, section);
    const HostileSample h;
    const QString pdf = m_dir.filePath(section + u".pdf");
    QVERIFY(TextExporter::writePdf(pdf, h.title, h.date, section == u"summary" ? h.markup : QString(),
                                   section == u"transcript" ? h.markup : QStringLiteral("x"),
                                   section == u"chat" ? h.markup : QString()));

    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    const QList<Action> actions = pdfActions(pdf);
    QStringList uris;
    for (const Action &action : actions) {
        QCOMPARE(action.type, QStringLiteral("/URI"));
        QVERIFY2(action.uri.startsWith(u"http://"_qs) || action.uri.startsWith(u"https://"_qs)
                     || action.uri.startsWith(u"mailto:"_qs),
                 qPrintable(action.uri));
        uris << action.uri;
    }
    // The target that tried to end its string is one link with the characters encoded; the
    // one ending in a backslash keeps it, encoded too.
    QVERIFY2(uris.contains(u"http://x.test/a%29/S/JavaScript/JS%28app.alert%281%29"_qs), qPrintable(uris.join(u'\n')));
    QVERIFY2(uris.contains(u"http://x.test/a%5C"_qs), qPrintable(uris.join(u'\n')));
    QVERIFY(uris.contains(u"mailto:a@x.test"_qs));
    QVERIFY(uris.contains(u"https://x.test/ok"_qs));

    // A link elsewhere is printed as its text; markup is printed as written. (Compared without
    // white space: the lines wrap where they may.)
    const QRegularExpression space(QStringLiteral("\\s"));
    const QString text = pdfText(pdf).remove(space);
    for (const char *shown : {"click me", "link up", "run here", "open end and javascript:alert(3) and",
                              "<a href=\"javascript:alert(4)\">raw</a>", "<w:p></w:t>", "by reference"}) {
        QVERIFY2(text.contains(QString::fromLatin1(shown).remove(space)), shown);
    }
}

void TestPdfExport::longUnbrokenLinesWrap()
{
    // Two lines of 100,000 characters without a space, one in the transcript and one in a code
    // block of the summary, and in the chat a run that Qt reads as one endless character (a chain
    // of conjoining jamo, as a chain of emoji joined by zero-width joiners would be), after a run
    // without a space cut into 10,000 pieces by emphasis: every character reaches the file. The code block follows a paragraph, so that it keeps the block
    // format that Qt's Markdown reader gives code (lines that never break); the first block of a
    // section takes the format of the block it is inserted into.
    QString line;
    for (int i = 0; line.size() < 100000; ++i)
        line += QString::number(i) + u'x'; // no hyphen: pdftotext joins a word broken after one
    line.truncate(100000);
    const QString cluster(20000, QChar(0x1100));
    const QString pdf = m_dir.filePath(QStringLiteral("long-lines.pdf"));
    const QString summary = u"Output:\n\n```\n"_qs + line + u"\n```"_qs;
    const QString emphasised = u"*qv*wk"_qs.repeated(5000);
    const QString shown = u"qvwk"_qs.repeated(5000);
    QVERIFY(TextExporter::writePdf(pdf, QStringLiteral("T"), QStringLiteral("D"), summary, line,
                                   emphasised + u"\n\n"_qs + cluster));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    // The text as one string, without the line breaks and footers that pages put into it; a line
    // that reached the file twice would count here too.
    QStringList lines;
    for (const QString &page : pdfText(pdf).split(QLatin1Char('\f'))) {
        QStringList pageLines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        pageLines.removeAll(QStringLiteral("Created with Morvid | Local AI notetaker"));
        lines += pageLines;
    }
    const QString text = lines.join(QString()).remove(QChar(0x200B)); // where the cluster may break
    QCOMPARE(text.count(line), qsizetype(2));
    QCOMPARE(text.count(cluster), qsizetype(1));
    QCOMPARE(text.count(shown), qsizetype(1));
    QCOMPARE(text.count(u'q'), qsizetype(5000)); // and no piece of it twice
    QCOMPARE(text.count(cluster.at(0)), cluster.size()); // and no part of it twice
}

void TestPdfExport::everyLineOnOnePage_data()
{
    addSectionRows();
}

// Where a page breaks inside a block, the last line above the break stays on its page: every
// line reaches the file once, in order, and whole, inside the body band of its page (a line
// hidden above the band, or cut by its edge, would still be text that a reader finds). The one
// thing a page repeats is a table's header row, at its top where the table goes on.
void TestPdfExport::everyLineOnOnePage()
{
    QFETCH(QString, section);
    QStringList expected;
    QString tableHeader;
    const QString markdown = pagedMarkdown(section.at(0), expected, tableHeader);
    const QString pdf = m_dir.filePath(section + u"-pages.pdf");
    QVERIFY(TextExporter::writePdf(pdf, QStringLiteral("T"), QStringLiteral("D"),
                                   section == u"summary" ? markdown : QString(),
                                   section == u"transcript" ? markdown : QStringLiteral("x"),
                                   section == u"chat" ? markdown : QString()));
    QVERIFY(pdfInfo(pdf, "Pages").toInt() >= 5);

    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                           QPageLayout::Millimeter);
    const qreal pointsPerPixel = 72.0 / 96;
    const qreal bandTop = page.paintRect(QPageLayout::Point).top();
    const qreal bandBottom = bandTop + (page.paintRectPixels(96).height() - 28) * pointsPerPixel;
    const qreal slack = 2; // pdftotext measures a word by its font's box, not Qt's line

    static const QRegularExpression token(QStringLiteral("^([a-z]\\d{4}|\\d+\\.)$"));
    QStringList found;
    QStringList outside;
    int repeatedHeaders = 0;
    int lastPage = 0;
    for (const PdfWord &word : pdfWords(pdf)) {
        if (!token.match(word.text).hasMatch())
            continue;
        const bool pageStarts = word.page != lastPage;
        lastPage = word.page;
        if (word.text == tableHeader && found.contains(tableHeader)) {
            QVERIFY2(pageStarts, qPrintable(QStringLiteral("%1 again on page %2").arg(word.text).arg(word.page)));
            ++repeatedHeaders;
            continue;
        }
        found << word.text;
        if (word.box.top() < bandTop - slack || word.box.bottom() > bandBottom + slack)
            outside << QStringLiteral("%1 on page %2 at %3-%4").arg(word.text).arg(word.page)
                           .arg(word.box.top()).arg(word.box.bottom());
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(u'\n')));
    QVERIFY2(repeatedHeaders > 0, "the table's cell runs over a page");
    if (found != expected) {
        // The first place where the file's words leave the text, to say what went wrong.
        qsizetype at = 0;
        while (at < found.size() && at < expected.size() && found.at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("from word %1: found \"%2\", expected \"%3\"")
                             .arg(at)
                             .arg(found.mid(at, 12).join(u' '), expected.mid(at, 12).join(u' '))));
    }
}

void TestPdfExport::headingsStayBelowTheSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QStringList>("headings"); // from the highest level down

    const QString allLevels = QStringLiteral("# Alpha\ntext\n## Transcription\ntext\n### Charlie\n#### Delta\n"
                                             "text\n##### Echo\n###### Foxtrot\ntext");
    const QStringList allHeadings{QStringLiteral("Alpha"), QStringLiteral("Transcription"), QStringLiteral("Charlie"),
                                  QStringLiteral("Delta"), QStringLiteral("Echo"), QStringLiteral("Foxtrot")};
    QTest::newRow("summary, every level") << QStringLiteral("summary") << allLevels << allHeadings;
    QTest::newRow("chat answer, every level") << QStringLiteral("chat") << allLevels << allHeadings;
    QTest::newRow("transcript, every level") << QStringLiteral("transcript") << allLevels << allHeadings;
    QTest::newRow("summary, setext and the lower levels")
        << QStringLiteral("summary") << QStringLiteral("Alpha\n=====\n\nBravo\n---\n\n#### Delta\n\ntext")
        << QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Delta")};
}

// A heading inside a section is never larger than the section headings ("Summary", "AI chat",
// "Transcription"), which the title exceeds; the levels below keep their order, each told apart
// from the one above it by size, weight or slant.
void TestPdfExport::headingsStayBelowTheSections()
{
    QFETCH(QString, section);
    QFETCH(QString, markdown);
    QFETCH(QStringList, headings);
    const QString pdf = m_dir.filePath(QStringLiteral("headings.pdf"));
    QVERIFY(writeInSection(pdf, section, markdown, QStringLiteral("Title")));
    const QList<PdfRun> runs = pdfRuns(pdf);
    const PdfRun title = runOf(runs, QStringLiteral("Title"));
    const PdfRun sectionHeading = runOf(runs, QStringLiteral("Summary"));
    QCOMPARE(sectionHeading.size, 12);
    QVERIFY(sectionHeading.bold);
    // The real Transcription heading comes after a summary's or an answer's, before a transcript's.
    const bool echoed = headings.contains(u"Transcription"_qs);
    QCOMPARE(runOf(runs, QStringLiteral("Transcription"), section != u"transcript" && echoed ? 1 : 0).size, 12);
    QVERIFY2(title.size > sectionHeading.size, qPrintable(QString::number(title.size)));

    PdfRun above = sectionHeading;
    for (const QString &text : headings) {
        const PdfRun heading = runOf(runs, text, text == u"Transcription" && section == u"transcript" ? 1 : 0);
        const QString look = QStringLiteral("%1: %2 pt%3%4 after %5 pt%6%7")
                                 .arg(text)
                                 .arg(heading.size)
                                 .arg(heading.bold ? QStringLiteral(" bold") : QString(),
                                      heading.italic ? QStringLiteral(" italic") : QString())
                                 .arg(above.size)
                                 .arg(above.bold ? QStringLiteral(" bold") : QString(),
                                      above.italic ? QStringLiteral(" italic") : QString());
        QVERIFY2(heading.size > 0, qPrintable(look));
        QVERIFY2(heading.size <= above.size, qPrintable(look));
        QVERIFY2(heading.size != above.size || heading.bold != above.bold || heading.italic != above.italic,
                 qPrintable(look));
        above = heading;
    }
}

void TestPdfExport::deepNestingStaysOnThePage_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("levels");

    // Each level holds a paragraph of tokens "l<level>w<word>", long enough to wrap even where
    // the text is narrowest.
    const auto paragraph = [](int level) {
        QStringList words;
        for (int w = 1; w <= 16; ++w)
            words << QStringLiteral("l%1w%2").arg(level, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0'));
        return words.join(u' ');
    };
    QString quotes;
    QString list;
    QString mixed;
    QString mixedPrefix;
    for (int level = 1; level <= 20; ++level) {
        quotes += QStringLiteral("> ").repeated(level) + paragraph(level) + u"\n"_qs;
        list += QStringLiteral("  ").repeated(level - 1) + u"- "_qs + paragraph(level) + u"\n"_qs;
    }
    for (int level = 1; level <= 30; ++level) { // a quote in a list item in a quote, and so on
        mixedPrefix += level % 2 ? QStringLiteral("> ") : QStringLiteral("- ");
        mixed += mixedPrefix + paragraph(level) + u"\n"_qs;
        // The lines after a list item's first stand under its text: "- " becomes two spaces.
        mixedPrefix.replace(QStringLiteral("- "), QStringLiteral("  "));
    }
    QTest::newRow("summary, quotes 20 deep") << QStringLiteral("summary") << quotes << 20;
    QTest::newRow("summary, list 20 deep") << QStringLiteral("summary") << list << 20;
    QTest::newRow("summary, quotes and lists 30 deep") << QStringLiteral("summary") << mixed << 30;
    QTest::newRow("transcript, quotes 20 deep") << QStringLiteral("transcript") << quotes << 20;
}

// Text nested deeper than the page can indent is shown at the deepest level that fits: every word
// reaches the file, inside the page's margins, while the levels that fit still step to the right.
void TestPdfExport::deepNestingStaysOnThePage()
{
    QFETCH(QString, section);
    QFETCH(QString, markdown);
    QFETCH(int, levels);
    const QString pdf = m_dir.filePath(QStringLiteral("deep.pdf"));
    QVERIFY(writeInSection(pdf, section, markdown));

    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                           QPageLayout::Millimeter);
    const QRectF paint = page.paintRect(QPageLayout::Point);
    const qreal slack = 2; // pdftotext measures a word by its font's box
    static const QRegularExpression token(QStringLiteral("^l(\\d\\d)w(\\d\\d)$"));
    QStringList found;
    QStringList outside;
    QMap<int, qreal> levelLeft; // the left edge of each level's first word
    for (const PdfWord &word : pdfWords(pdf)) {
        const auto m = token.match(word.text);
        if (!m.hasMatch())
            continue;
        found << word.text;
        if (m.captured(2) == u"01")
            levelLeft.insert(m.captured(1).toInt(), word.box.left());
        if (word.box.left() < paint.left() - slack || word.box.right() > paint.right() + slack)
            outside << QStringLiteral("%1 at %2-%3").arg(word.text).arg(word.box.left()).arg(word.box.right());
    }
    QStringList expected;
    for (int level = 1; level <= levels; ++level) {
        for (int w = 1; w <= 16; ++w)
            expected << QStringLiteral("l%1w%2").arg(level, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0'));
    }
    QCOMPARE(found, expected);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(u'\n')));
    for (int level = 2; level <= 6; ++level) {
        QVERIFY2(levelLeft.value(level) > levelLeft.value(level - 1),
                 qPrintable(QStringLiteral("level %1 at %2, level %3 at %4")
                                .arg(level)
                                .arg(levelLeft.value(level))
                                .arg(level - 1)
                                .arg(levelLeft.value(level - 1))));
    }
}

void TestPdfExport::tablesAreTables_data()
{
    addSectionRows();
}

// A pipe table is a table: a bold header row, the cells of a row side by side, each column aligned
// as its delimiter row says, cells holding inline content under the same rules as any text, and
// no row left as a line of "|"s. Strikethrough is struck text and task items have their box.
void TestPdfExport::tablesAreTables()
{
    QFETCH(QString, section);
    const QString markdown = QStringLiteral(
        "Before the table.\n\n"
        "| Item | Owner | Cost |\n"
        "|:-----|:-----:|-----:|\n"
        "| Budget | Anna | 1,200 |\n"
        "| **Hiring** [plan](https://x.test/plan) | Bo | 35 |\n"
        "| ~~Roadmap~~ [run](javascript:alert(1)) | Christina | 7 |\n"
        "\n"
        "- [ ] Send the minutes\n"
        "- [x] Book the room\n");
    const QString pdf = m_dir.filePath(section + u"-table.pdf");
    QVERIFY(writeInSection(pdf, section, markdown));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    const QString footer = QStringLiteral("Created with Morvid | Local AI notetaker");
    const QString text = pdfText(pdf);
    QVERIFY2(!QString(text).remove(footer).contains(u'|'), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("~~")) && !text.contains(QLatin1String("[ ]"))
                 && !text.contains(QLatin1String("[x]")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\u2610 Send the minutes")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\u2611 Book the room")), qPrintable(text));

    const QList<PdfRun> runs = pdfRuns(pdf);
    for (const char *header : {"Item", "Owner", "Cost"})
        QVERIFY2(runOf(runs, QString::fromLatin1(header)).bold, header);
    for (const char *cell : {"Budget", "Anna", "1,200"})
        QVERIFY2(runOf(runs, QString::fromLatin1(cell)).size > 0 && !runOf(runs, QString::fromLatin1(cell)).bold, cell);

    // Words by their text; the rows in order, each one line.
    QHash<QString, QRectF> boxes;
    for (const PdfWord &word : pdfWords(pdf))
        boxes.insert(word.text, word.box);
    const QStringList columns[] = {{QStringLiteral("Item"), QStringLiteral("Budget"), QStringLiteral("Hiring"),
                                    QStringLiteral("Roadmap")},
                                   {QStringLiteral("Owner"), QStringLiteral("Anna"), QStringLiteral("Bo"),
                                    QStringLiteral("Christina")},
                                   {QStringLiteral("Cost"), QStringLiteral("1,200"), QStringLiteral("35"),
                                    QStringLiteral("7")}};
    for (const QStringList &column : columns) {
        for (const QString &word : column)
            QVERIFY2(boxes.contains(word), qPrintable(word));
    }
    for (int row = 0; row < 4; ++row) {
        const qreal top = boxes.value(columns[0].at(row)).top();
        for (int c = 1; c < int(std::size(columns)); ++c) {
            const QString &cell = columns[c].at(row);
            QVERIFY2(qAbs(boxes.value(cell).top() - top) < 1, qPrintable(cell));
            QVERIFY2(boxes.value(cell).left() > boxes.value(columns[0].at(row)).right(), qPrintable(cell));
        }
        if (row > 0)
            QVERIFY(top > boxes.value(columns[0].at(row - 1)).bottom() - 1);
    }
    // Left, centred and right, each within a point.
    const auto aligned = [&](const QStringList &column, auto edge) {
        for (const QString &word : column) {
            if (qAbs(edge(boxes.value(word)) - edge(boxes.value(column.first()))) > 1)
                return word;
        }
        return QString();
    };
    QCOMPARE(aligned(columns[0], [](const QRectF &box) { return box.left(); }), QString());
    QCOMPARE(aligned(columns[1], [](const QRectF &box) { return box.center().x(); }), QString());
    QCOMPARE(aligned(columns[2], [](const QRectF &box) { return box.right(); }), QString());

    // A link in a cell is a link when it leads to the web, and its text otherwise.
    QStringList uris;
    for (const Action &action : pdfActions(pdf))
        uris << action.uri;
    QVERIFY2(uris.contains(u"https://x.test/plan"_qs), qPrintable(uris.join(u' ')));
    QCOMPARE(uris.size(), 2); // and the footer's
}

// A table of `columns` columns whose header words are `header` followed by the column's number,
// and `rows` rows whose cell words are "r", the row's number, "c" and the column's. `headers`
// receives the header words, `cells` the cells' words row by row.
QString numberedTable(int columns, int rows, const QString &header, QStringList &headers, QStringList &cells)
{
    const auto number = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    QString markdown = u"|"_qs;
    for (int c = 1; c <= columns; ++c) {
        headers << header + number(c);
        markdown += u' ' + headers.last() + u" |"_qs;
    }
    markdown += u'\n' + QStringLiteral("|---").repeated(columns) + u"|\n"_qs;
    for (int r = 1; r <= rows; ++r) {
        markdown += u'|';
        for (int c = 1; c <= columns; ++c) {
            cells << u'r' + number(r) + u'c' + number(c);
            markdown += u' ' + cells.last() + u" |"_qs;
        }
        markdown += u'\n';
    }
    return markdown;
}

void TestPdfExport::wideTablesKeepEveryWord_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("header"); // the header words' stem
    QTest::addColumn<QString>("before"); // what stands before the table, whose lines it then indents
    QTest::addColumn<QString>("form"); // how it is shown: "table", "smaller", "rows" or any ("")
    // With their padding, 5 such columns take about 530 of the line's 634 pixels, 7 about 750
    // (and fit in smaller type), 12 about 1,280, 40 short ones about 1,100 (neither fits in 7
    // points).
    QTest::newRow("5 columns fit") << 5 << QStringLiteral("Quarterly") << QString() << QStringLiteral("table");
    QTest::newRow("7 columns, smaller type") << 7 << QStringLiteral("Quarterly") << QString() << QStringLiteral("smaller");
    QTest::newRow("12 columns") << 12 << QStringLiteral("Quarterly") << QString() << QStringLiteral("rows");
    QTest::newRow("40 short columns") << 40 << QStringLiteral("h") << QString() << QStringLiteral("rows");
    // Around the widths where a table stops fitting, in either size: whatever the form, no word
    // may break (Qt breaks words anywhere once the widest ones do not fit).
    for (const int letters : {7, 8, 9, 10}) {
        const QString stem = QStringLiteral("Quarterly").leftJustified(letters, u'x', true);
        QTest::addRow("6 columns of %d letters", letters + 2) << 6 << stem << QString() << QString();
    }
    for (const int letters : {3, 4, 5, 6}) {
        const QString stem = QStringLiteral("Quarterly").left(letters);
        QTest::addRow("12 columns of %d letters", letters + 2) << 12 << stem << QString() << QString();
    }
    // The same columns have less room in a list item in a quote.
    QTest::newRow("5 columns in a quoted list") << 5 << QStringLiteral("Quarterly") << QStringLiteral("> - x\n>\n")
                                                << QStringLiteral("smaller");
}

// A table too wide for the page still shows every word of every cell, whole and on the page, each
// with its column: in smaller type, or as lines "heading: value", one block a row.
void TestPdfExport::wideTablesKeepEveryWord()
{
    QFETCH(int, columns);
    QFETCH(QString, header);
    QFETCH(QString, before);
    QFETCH(QString, form);
    QStringList headers;
    QStringList cells;
    QString markdown = numberedTable(columns, 3, header, headers, cells);
    if (!before.isEmpty()) // the table's lines in the list item in the quote
        markdown = before + u">   "_qs + markdown.trimmed().replace(u"\n"_qs, u"\n>   "_qs);
    const QString pdf = m_dir.filePath(QStringLiteral("wide-%1-%2.pdf").arg(columns).arg(form));
    QVERIFY(writeInSection(pdf, QStringLiteral("summary"), markdown));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    // Every word is one the document holds: none broken into pieces, none lost.
    const QStringList others = QStringLiteral("T D Summary Transcription x Created with Morvid | Local AI notetaker")
                                   .split(u' ');
    const QList<PdfWord> words = pdfWords(pdf);
    QHash<QString, PdfWord> found;
    const qreal margin = 20 / 25.4 * 72; // points
    const qreal pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    for (const PdfWord &word : words) {
        QString text = word.text;
        if (text.endsWith(u':'))
            text.chop(1);
        QVERIFY2(headers.contains(text) || cells.contains(text) || others.contains(text), qPrintable(word.text));
        QVERIFY2(word.box.left() >= margin - 1 && word.box.right() <= pageWidth - margin + 1,
                 qPrintable(QStringLiteral("%1 from %2 to %3").arg(word.text).arg(word.box.left()).arg(word.box.right())));
        if (!found.contains(text))
            found.insert(text, word);
    }
    for (const QString &word : headers + cells)
        QVERIFY2(found.contains(word), qPrintable(word));

    // Each cell with its column: under its heading in a table (left-aligned), or led by it.
    const QString text = pdfText(pdf);
    const QList<PdfRun> runs = pdfRuns(pdf);
    for (int i = 0; i < cells.size(); ++i) {
        const QString &heading = headers.at(i % columns);
        const bool inRows = text.contains(heading + u": "_qs + cells.at(i) + u'\n');
        if (form == u"rows" || (form.isEmpty() && inRows)) {
            QVERIFY2(inRows, qPrintable(cells.at(i) + u'\n' + text));
        } else {
            QVERIFY2(qAbs(found.value(cells.at(i)).box.left() - found.value(heading).box.left()) < 1, qPrintable(cells.at(i)));
            QVERIFY2(found.value(cells.at(i)).box.top() > found.value(heading).box.bottom() - 1, qPrintable(cells.at(i)));
        }
    }
    // The type is the body's where the table fits, smaller where it would not.
    const int bodySize = runOf(runs, QStringLiteral("x")).size;
    int cellSize = -1; // of the first cell's line, which shows as a run of its own or with its heading
    for (const PdfRun &run : runs) {
        if (run.text.contains(cells.first())) {
            cellSize = run.size;
            break;
        }
    }
    QVERIFY2(bodySize > 0 && cellSize > 0, qPrintable(QStringLiteral("%1 %2").arg(bodySize).arg(cellSize)));
    if (form == u"smaller")
        QVERIFY2(cellSize < bodySize, qPrintable(QStringLiteral("%1 %2").arg(bodySize).arg(cellSize)));
    else if (!form.isEmpty())
        QCOMPARE(cellSize, bodySize);
}

// A table that goes on to the next page shows its header row at the top of it again, above the
// rows it goes on with; each row stands once.
void TestPdfExport::continuedTableRepeatsItsHeader()
{
    QStringList headers;
    QStringList cells;
    const QString markdown = numberedTable(3, 99, QStringLiteral("Head"), headers, cells);
    const QString pdf = m_dir.filePath(QStringLiteral("continued-table.pdf"));
    QVERIFY(writeInSection(pdf, QStringLiteral("summary"), markdown));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    QMap<int, QList<PdfWord>> headersOnPage;
    QMap<int, QList<PdfWord>> cellsOnPage;
    QStringList cellsSeen;
    for (const PdfWord &word : pdfWords(pdf)) {
        if (headers.contains(word.text))
            headersOnPage[word.page] << word;
        if (cells.contains(word.text)) {
            cellsOnPage[word.page] << word;
            cellsSeen << word.text;
        }
    }
    QCOMPARE(cellsSeen, cells);
    QVERIFY2(cellsOnPage.size() >= 2, qPrintable(QString::number(cellsOnPage.size())));
    for (auto it = cellsOnPage.cbegin(); it != cellsOnPage.cend(); ++it) {
        const QList<PdfWord> &onPage = headersOnPage.value(it.key());
        QStringList names;
        for (const PdfWord &word : onPage)
            names << word.text;
        QCOMPARE(names, headers); // once, in order, on every page the table stands on
        for (const PdfWord &cell : it.value())
            QVERIFY2(cell.box.top() > onPage.first().box.bottom() - 1, qPrintable(cell.text));
        // A page's rows follow right below its header row.
        const qreal firstRow = it.value().first().box.top();
        QVERIFY2(firstRow - onPage.first().box.bottom() < 20,
                 qPrintable(QStringLiteral("page %1: header at %2, rows from %3")
                                .arg(it.key()).arg(onPage.first().box.bottom()).arg(firstRow)));
    }
}

void TestPdfExport::lineBreaksInCells_data()
{
    addSectionRows();
}

// A "<br>" in a table cell, as language models write it, starts a new line in the cell, in the
// cell's column; anywhere else it is text.
void TestPdfExport::lineBreaksInCells()
{
    QFETCH(QString, section);
    const QString markdown = QStringLiteral("| Step | Details |\n|:--|--:|\n| one | alpha<br>beta<BR/>gamma |\n\n"
                                            "after<br>text");
    const QString pdf = m_dir.filePath(section + u"-br.pdf");
    QVERIFY(writeInSection(pdf, section, markdown));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    const QString text = pdfText(pdf);
    QCOMPARE(text.count(u"<br>"_qs, Qt::CaseInsensitive), 1);
    QVERIFY2(text.contains(u"after<br>text"_qs), qPrintable(text));

    QHash<QString, QRectF> boxes;
    for (const PdfWord &word : pdfWords(pdf))
        boxes.insert(word.text, word.box);
    const QStringList lines{u"alpha"_qs, u"beta"_qs, u"gamma"_qs};
    for (const QString &line : lines)
        QVERIFY2(boxes.contains(line), qPrintable(line + u'\n' + text));
    for (int i = 1; i < lines.size(); ++i) {
        const QRectF above = boxes.value(lines.at(i - 1));
        const QRectF box = boxes.value(lines.at(i));
        QVERIFY2(box.top() > above.bottom() - 1, qPrintable(lines.at(i)));
        QVERIFY2(qAbs(box.right() - above.right()) < 1, qPrintable(lines.at(i))); // the column's alignment
        QVERIFY2(box.left() > boxes.value(u"one"_qs).right(), qPrintable(lines.at(i)));
    }
    QVERIFY2(qAbs(boxes.value(u"alpha"_qs).top() - boxes.value(u"one"_qs).top()) < 1, "the row's first line");
}

void TestPdfExport::cellsKeepTheirColumns_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("breaks"); // the separator starts a new line in the cell
    QTest::newRow("tab") << QStringLiteral("\t") << false;
    QTest::newRow("line separator") << QStringLiteral("\u2028") << true;
    QTest::newRow("paragraph separator") << QStringLiteral("\u2029") << true;
}

// A table's rows are lines at tab stops: a tab in a cell is a space there, and a line or paragraph
// separator the cell's line break, so that every word stands in its own column, under its heading
// and left of the next one.
void TestPdfExport::cellsKeepTheirColumns()
{
    QFETCH(QString, separator);
    QFETCH(bool, breaks);
    const QList<QStringList> cells{{u"Alice"_qs, u"Smith"_qs}, {u"Lead"_qs, u"Engineer"_qs},
                                   {u"one"_qs, u"two"_qs, u"three"_qs}};
    const QStringList headings{u"Name"_qs, u"Role"_qs, u"Note"_qs};
    QString markdown = u"| Name | Role | Note |\n|---|---|---|\n|"_qs;
    for (const QStringList &cell : cells)
        markdown += u' ' + cell.join(separator) + u" |"_qs;
    const QString pdf = m_dir.filePath(u"cell-separators.pdf"_qs);
    QVERIFY(writeInSection(pdf, QStringLiteral("summary"), markdown + u"\n\nafter"_qs));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    QHash<QString, QRectF> boxes;
    for (const PdfWord &word : pdfWords(pdf))
        boxes.insert(word.text, word.box);
    for (const QStringList &words : QList<QStringList>{headings} + cells) {
        for (const QString &word : words)
            QVERIFY2(boxes.contains(word), qPrintable(word + u'\n' + pdfText(pdf)));
    }
    const qreal rowTop = boxes.value(u"Alice"_qs).top();
    QVERIFY(rowTop > boxes.value(u"Name"_qs).bottom() - 1);
    for (int c = 0; c < cells.size(); ++c) {
        const qreal left = boxes.value(headings.at(c)).left();
        const qreal nextColumn = c + 1 < headings.size() ? boxes.value(headings.at(c + 1)).left() : 1e9;
        for (int i = 0; i < cells.at(c).size(); ++i) {
            const QString &word = cells.at(c).at(i);
            const QRectF box = boxes.value(word);
            const QString where = QStringLiteral("%1 at %2..%3, its column from %4 to %5")
                                      .arg(word).arg(box.left()).arg(box.right()).arg(left).arg(nextColumn);
            QVERIFY2(box.left() > left - 1 && box.right() < nextColumn, qPrintable(where));
            if (i == 0) {
                QVERIFY2(qAbs(box.left() - left) < 1 && qAbs(box.top() - rowTop) < 1, qPrintable(where));
                continue;
            }
            const QRectF before = boxes.value(cells.at(c).at(i - 1));
            if (breaks) { // on a line of its own, below the one before, at the column's edge
                QVERIFY2(box.top() > before.bottom() - 1 && qAbs(box.left() - left) < 1, qPrintable(where));
            } else { // on the same line, a space after the word before
                QVERIFY2(qAbs(box.top() - before.top()) < 1, qPrintable(where));
                QVERIFY2(box.left() > before.right() && box.left() - before.right() < 6, qPrintable(where));
            }
        }
    }
    // The row ends below its last line: the text after the table starts below it.
    QVERIFY(boxes.value(u"after"_qs).top() > boxes.value(breaks ? u"three"_qs : u"Alice"_qs).bottom() - 1);
}

void TestPdfExport::bareAddressesAreLinks_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QStringList>("links"); // each "shown text -> target", in reading order

    QTest::newRow("web")
        << u"summary"_qs << u"Plan at www.x.test/plan, see https://x.test/a?b=1 and http://x.test."_qs
        << QStringList{u"www.x.test/plan -> http://www.x.test/plan"_qs, u"https://x.test/a?b=1 -> https://x.test/a?b=1"_qs,
                       u"http://x.test -> http://x.test"_qs};
    QTest::newRow("mail") << u"chat"_qs << u"Write to bob@x.test today."_qs
                          << QStringList{u"bob@x.test -> mailto:bob@x.test"_qs};
    QTest::newRow("in the transcript, in a table, in emphasis")
        << u"transcript"_qs << u"**Ann:** mail *ann@x.test*\n\n| Site |\n|---|\n| www.x.test |"_qs
        << QStringList{u"ann@x.test -> mailto:ann@x.test"_qs, u"www.x.test -> http://www.x.test"_qs};
    // No mail link for a chat address, no link to other schemes or without one, none in code.
    QTest::newRow("xmpp, ftp, no scheme, code")
        << u"summary"_qs << u"Chat xmpp:carol@x.test or ftp://x.test/f, not //x.test/n nor `www.x.test/c`."_qs
        << QStringList{};
}

// Bare web and mail addresses are links, as on the screen and in the Markdown file, to the same
// targets: poppler finds each link on the address it shows, and no other.
void TestPdfExport::bareAddressesAreLinks()
{
    QFETCH(QString, section);
    QFETCH(QString, markdown);
    QFETCH(QStringList, links);
    const QString pdf = m_dir.filePath(section + u"-addresses.pdf"_qs);
    QVERIFY(writeInSection(pdf, section, markdown));
    const QString complaints = readerComplaints(pdf);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    QCOMPARE(textLinks(pdf).join(u" | "_qs), links.join(u" | "_qs));
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
