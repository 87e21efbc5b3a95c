// The stand-alone text normaliser: its regex stages in order and the file variant's signals.
#include "TextNormalizer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in order and calls normalize() once for each row of
// normalize_data(). The expected strings are whole outputs, so a row about one stage also shows
// what the others do to the same text.
class TextNormalizerTest : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("blank only") << QStringLiteral(" \t\n\n ") << QString();
        // Three blanks shrink to one, the blank before the line feed goes, and four line feeds
        // become two. A single line feed before a lower-case word survives, and "three" and "four"
        // stay lower case because no end mark precedes them.
        QTest::newRow("blanks and line ends") << QStringLiteral("one   two \nthree\n\n\n\nfour")
                                              << QStringLiteral("One two\nthree\n\nfour");
        // Unlike the other rows that start in lower case, the first word left after the filler is
        // cut gets no capital.
        QTest::newRow("leading filler keeps lower case") << QString::fromUtf8("ну давай начнем") << QString::fromUtf8("давай начнем");
        QTest::newRow("filler between commas") << QString::fromUtf8("мы, вот, пошли") << QString::fromUtf8("Мы,, пошли");
        // The word begins with the filler of the row above, so a match without a boundary at its
        // end would leave only "ка есть".
        QTest::newRow("filler needs a whole word") << QString::fromUtf8("вотка есть") << QString::fromUtf8("Вотка есть");
        QTest::newRow("run-on sentence") << QStringLiteral("we met today Then we left") << QStringLiteral("We met today. Then we left");
        // Before a capital the line feed itself gives way to a full stop and a blank; compare the
        // line feed before "three" above, which stays.
        QTest::newRow("run-on across a line feed") << QString::fromUtf8("мы пришли\nПотом ушли") << QString::fromUtf8("Мы пришли. Потом ушли");
        // A lower-case word before the capital takes a full stop first; the question mark comes
        // where that stage does not fire.
        QTest::newRow("question after a number") << QString::fromUtf8("где ты был в 5 Мы ждали.")
                                                 << QString::fromUtf8("Где ты был в 5? Мы ждали.");
        QTest::newRow("full stop wins over question") << QString::fromUtf8("где ты был вечером Мы ждали.")
                                                      << QString::fromUtf8("Где ты был вечером. Мы ждали.");
        // The letter ё lies outside the contiguous а to я range in Unicode, so a character class
        // must name it separately.
        QTest::newRow("capital after end mark") << QString::fromUtf8("yes. no! ok? ёж") << QString::fromUtf8("Yes. No! Ok? Ёж");
        QTest::newRow("other letters keep case") << QString::fromUtf8("done. élan") << QString::fromUtf8("Done. élan");
        QTest::newRow("double stop") << QStringLiteral("end. . next") << QStringLiteral("End. Next");
        QTest::newRow("three stops become two") << QStringLiteral("wait... what") << QStringLiteral("Wait.. What");
        QTest::newRow("blank before punctuation") << QStringLiteral("a , b ; c : d !") << QStringLiteral("A, b; c: d!");
    }
    void normalize()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        TextNormalizer normalizer;
        QCOMPARE(normalizer.normalize(input), output);
    }

    void normalizeFile()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.txt"));
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        TextNormalizer normalizer;
        QSignalSpy done(&normalizer, &TextNormalizer::normalizationCompleted);
        QSignalSpy failed(&normalizer, &TextNormalizer::normalizationFailed);

        // The input has not been written yet, so this call must fail on opening it, and must do so
        // before it creates the output.
        QVERIFY(!normalizer.normalizeFile(in, out));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Cannot open input file: ") + in);
        QVERIFY(!QFile::exists(out));

        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8("  \n\t ").toUtf8());
        // Closing flushes the buffered text, so the normaliser reads the complete input from disk.
        file.close();
        // Input that normalises to nothing is still a success: the completion signal carries the
        // output path and the result is an empty file.
        QVERIFY(normalizer.normalizeFile(in, out));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toString(), out);
        QCOMPARE(QFileInfo(out).size(), 0);

        // The input now opens, but the folder "missing" was never created, so only the writing
        // fails. The check reads the last failure because the first entry still belongs to the
        // absent input.
        QVERIFY(!normalizer.normalizeFile(in, dir.filePath(QStringLiteral("missing/out.txt"))));
        QVERIFY(failed.last().first().toString().startsWith(QStringLiteral("Cannot write output file: ")));
    }
};

QTEST_GUILESS_MAIN(TextNormalizerTest)
#include "tst_textnormalizer.moc"
