// The Markdown export as the common readers show it: cmark and cmark-gfm, markdown-it, marked,
// commonmark.js, micromark, showdown, Python-Markdown and pandoc (readers/readers.py reads every
// file with all of them at once). Texts that turned live in one of them, in each place a text
// goes, and ordinary text that must show in each as it does in cmark-gfm.
#include "ExportSample.h"
#include "MarkdownReaders.h"
#include "export/TextExporter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const kPlaces[] = {"summary", "answer", "transcript", "title"};

// Writes an export holding `text` in `place`, the other places ordinary.
bool writeWith(const QString &path, const QString &place, const QString &text)
{
    const QString summary = place == u"summary" ? text : QStringLiteral("Plan agreed.");
    const QString answer = QStringLiteral("**You:** what?  \n**AI:** ") + (place == u"answer" ? text : QStringLiteral("this"));
    const QString transcript = QStringLiteral("**Speaker 1:** ") + (place == u"transcript" ? text : QStringLiteral("after"));
    return TextExporter::writeMarkdown(path, place == u"title" ? text : QStringLiteral("Weekly sync"), QStringLiteral("D"),
                                       summary, transcript, answer);
}

struct Piece
{
    const char *name;
    QString markdown;
};

// What turned live in one reader or another when written as the file held it.
QList<Piece> hostilePieces()
{
    QList<Piece> pieces;
    for (const HostileMarkdown &text : hostileMarkdown())
        pieces.append({text.name, text.markdown});
    for (const ReaderCase &text : readerCases())
        pieces.append({text.name, text.markdown});
    return pieces;
}

// Ordinary text, which must show as it does in cmark-gfm, without a backslash or reference of
// the file's escapes showing.
QList<Piece> ordinaryTexts()
{
    return {
        {"ampersands", QStringLiteral("AT&T and R&D &amp; more, 5 & 6")},
        {"tildes", QStringLiteral("about ~5 minutes, then a ~ b")},
        {"backslashes", QStringLiteral("C:\\Users\\me\\notes and \\n")},
        {"underscores", QStringLiteral("snake_case_name and my_var_2 and _x")},
        {"greater-than signs", QStringLiteral("x > y and a -> b, 3>2")},
        {"hash signs", QStringLiteral("issue #12 and C# and #tag")},
        {"web addresses", QStringLiteral("See https://example.com/docs and http://x.test/a?b=1&c=2.")},
        {"www and mail addresses", QStringLiteral("Visit www.example.org or mail bob@example.com.")},
        {"a protocol-relative address", QStringLiteral("Files at //fileserver.corp/share today")},
        {"equals signs", QStringLiteral("=== Results ===")},
        {"pipes and stars", QStringLiteral("a | b, 2 * 3 = 6, *not* em? [1]")},
        {"quotes and brackets", QStringLiteral("\"quoted\" 'single' (round) {curly} [square]")},
        {"code", QStringLiteral("run `make -j4` and `a\\b` then `x`")},
    };
}

} // namespace

class TestMarkdownReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileTextStaysText_data();
    void hostileTextStaysText();
    void ordinaryTextShowsAlike_data();
    void ordinaryTextShowsAlike();

private:
    QString fileOf(const char *kind, const QString &place, int index) const;

    QTemporaryDir m_dir;
    QJsonObject m_readings; // by file, by reader: problems and text
};

QString TestMarkdownReaders::fileOf(const char *kind, const QString &place, int index) const
{
    return m_dir.filePath(QStringLiteral("%1-%2-%3.md").arg(QLatin1String(kind), place).arg(index));
}

// Every file written first and read by all readers at once: one node and one Python process.
void TestMarkdownReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList files;
    const auto writeAll = [&](const char *kind, const QList<Piece> &pieces) {
        for (const char *place : kPlaces) {
            for (int i = 0; i < pieces.size(); ++i) {
                const QString path = fileOf(kind, QLatin1String(place), i);
                QVERIFY2(writeWith(path, QLatin1String(place), pieces.at(i).markdown), qPrintable(path));
                files << path;
            }
        }
    };
    writeAll("hostile", hostilePieces());
    writeAll("ordinary", ordinaryTexts());
    QFile list(m_dir.filePath(QStringLiteral("files.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(files.join(u'\n').toUtf8());
    list.close();

    const QString readers = QStringLiteral(MORVID_MARKDOWN_READERS);
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {readers + u"/readers.py"_qs, u"--node-dir"_qs, readers,
                                                       u"--jobs"_qs, u"2"_qs, u"--list"_qs, list.fileName()});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY2(process.waitForFinished(240000), "the readers did not finish");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, process.readAllStandardError().constData());
    QJsonParseError error;
    m_readings = QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(m_readings.size(), files.size());
}

void TestMarkdownReaders::hostileTextStaysText_data()
{
    QTest::addColumn<QString>("file");
    const QList<Piece> pieces = hostilePieces();
    for (const char *place : kPlaces) {
        for (int i = 0; i < pieces.size(); ++i)
            QTest::addRow("%s: %s", place, pieces.at(i).name) << fileOf("hostile", QLatin1String(place), i);
    }
}

// In no reader does the text become an element or attribute, a link but to the web or mail, or an
// image, and the title comes first.
void TestMarkdownReaders::hostileTextStaysText()
{
    QFETCH(QString, file);
    const QJsonObject byReader = m_readings.value(file).toObject();
    QCOMPARE(byReader.size(), 9);
    QString problems;
    for (auto it = byReader.begin(); it != byReader.end(); ++it) {
        const QVariantList found = it.value().toObject().value(u"problems"_qs).toArray().toVariantList();
        for (const QVariant &problem : found)
            problems += it.key() + u": "_qs + problem.toString() + u'\n';
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY2(problems.isEmpty(), qPrintable(problems + u"--- written:\n"_qs + QString::fromUtf8(written.readAll())));
}

void TestMarkdownReaders::ordinaryTextShowsAlike_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    const QList<Piece> texts = ordinaryTexts();
    for (const char *place : kPlaces) {
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s: %s", place, texts.at(i).name) << fileOf("ordinary", QLatin1String(place), i) << texts.at(i).markdown;
    }
}

// Every reader shows the page's text as cmark-gfm does (white space aside), and cmark-gfm shows
// the text's words as they were given.
void TestMarkdownReaders::ordinaryTextShowsAlike()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    const QJsonObject byReader = m_readings.value(file).toObject();
    const QString github = byReader.value(u"cmark-gfm"_qs).toObject().value(u"text"_qs).toString();
    // The words of the text as cmark-gfm shows them: its code's backticks and emphasis marks go.
    QString shown = text;
    shown.remove(u'`');
    shown.replace(u"*not*"_qs, u"not"_qs).replace(u"&amp;"_qs, u"&"_qs);
    QVERIFY2(github.contains(shown), qPrintable(github));
    QStringList differing;
    for (auto it = byReader.begin(); it != byReader.end(); ++it) {
        const QString seen = it.value().toObject().value(u"text"_qs).toString();
        if (seen != github)
            differing << it.key() + u":\n  "_qs + seen;
    }
    QVERIFY2(differing.isEmpty(), qPrintable(u"cmark-gfm:\n  "_qs + github + u'\n' + differing.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestMarkdownReaders)
#include "tst_markdownreaders.moc"
