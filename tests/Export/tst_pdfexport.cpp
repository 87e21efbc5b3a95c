// The PDF export as poppler reads it: page count, footer text and link on every page, title,
// accented and CJK text, sections, and no local files pulled in by Markdown.
#include "ExportSample.h"
#include "export/TextExporter.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput())};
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

    const QString footer = QStringLiteral("Created with Morvid | Local AI notetaker");
    QTest::newRow("blank chat, blank bodies")
        << QStringLiteral("  ") << QStringLiteral(" \n ") << QString()
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("\u2014"), QStringLiteral("Transcription"), QStringLiteral("\u2014"), footer};
    QTest::newRow("chat and soft breaks")
        << QStringLiteral("line one\nline two") << QStringLiteral("**Q:** why?\n**A:** because")
        << QStringLiteral("**Speaker 1:** joined\nsoftly\n\n**Speaker 2:** apart")
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("line one"), QStringLiteral("line two"), QStringLiteral("AI chat"),
                       QStringLiteral("Q: why?"), QStringLiteral("A: because"), QStringLiteral("Transcription"),
                       QStringLiteral("Speaker 1: joined softly"), QStringLiteral("Speaker 2: apart"), footer};
    // Markup the language model wrote into a summary is printed as typed: no bold, no link.
    QTest::newRow("raw HTML in the summary")
        << QStringLiteral("Raw <b>bold</b> and <a href=\"https://example.com/x\">a link</a>\n\n<style>p {}</style>")
        << QString() << QStringLiteral("x")
        << QStringList{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("Summary"),
                       QStringLiteral("Raw <b>bold</b> and <a href=\"https://example.com/x\">a link</a>"),
                       QStringLiteral("<style>p {}</style>"), QStringLiteral("Transcription"), QStringLiteral("x"),
                       footer};
}

void TestPdfExport::sections()
{
    QFETCH(QString, summary);
    QFETCH(QString, chat);
    QFETCH(QString, transcription);
    QFETCH(QStringList, lines);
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
    // The footer is the one link on the page.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("/URI ("), qsizetype(1));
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

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
