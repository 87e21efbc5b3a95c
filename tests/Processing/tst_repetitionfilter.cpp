/*
 * Compares removeRepetitions() with texts written out by hand. The rows of collapses_data() reach
 * collapses() one at a time, while sentenceLengthLimit() builds its own input from a long unit. A
 * unit that occurs six times in a row shrinks to its first occurrence and five times leaves the
 * text alone, so several cases sit just on either side of that limit.
 */
#include "RepetitionFilter.h"

#include <QTest>

class RepetitionFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void collapses_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        const QString dash = QString(QChar(0x2014));

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("six the") << QStringLiteral("the the the the the the cat") << QStringLiteral("the cat");
        QTest::newRow("five the") << QStringLiteral("the the the the the cat") << QStringLiteral("the the the the the cat");
        // Case and punctuation do not count when words are compared, and the first spelling is the
        // one that stays.
        QTest::newRow("yes variants") << QStringLiteral("Yes, yes, yes. Yes! YES yes") << QStringLiteral("Yes,");
        QTest::newRow("yes and more") << QStringLiteral("Yes, yes, yes. Yes! YES yes and more")
                                      << QStringLiteral("Yes, and more");
        // The unit is a dash with its space, which occurs six times. The seventh dash has no space
        // after it, so it stays behind the one that is kept.
        QTest::newRow("seven dashes") << QStringList(7, dash).join(QLatin1Char(' ')) << (dash + QLatin1Char(' ') + dash);
        QTest::newRow("seven ha") << QStringLiteral("hahahahahahaha") << QStringLiteral("ha");
        QTest::newRow("six ha") << QStringLiteral("hahahahahaha") << QStringLiteral("ha");
        QTest::newRow("five ha") << QStringLiteral("hahahahaha") << QStringLiteral("hahahahaha");
        // The unit is two zeros, not one: twelve zeros are six pairs, one pair stays, and the
        // result is 100. A single zero as unit would have given 10.
        QTest::newRow("twelve zeros") << (QStringLiteral("1") + QString(12, QLatin1Char('0'))) << QStringLiteral("100");
        QTest::newRow("eleven zeros") << (QStringLiteral("1") + QString(11, QLatin1Char('0')))
                                      << (QStringLiteral("1") + QString(11, QLatin1Char('0')));
        // Six pairs shrink to one and the odd zero remains: 1, 00, 0.
        QTest::newRow("thirteen zeros") << (QStringLiteral("1") + QString(13, QLatin1Char('0'))) << QStringLiteral("1000");
        // The unit spans two lines, so line breaks are part of what is compared and kept.
        QTest::newRow("line breaks in unit") << QStringLiteral("ok\nno\nok\nno\nok\nno\nok\nno\nok\nno\nok\nno\n")
                                             << QStringLiteral("ok\nno\n");
    }

    void collapses()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(removeRepetitions(input), expected);
    }

    void sentenceLengthLimit()
    {
        // A 60-character unit repeated six times collapses; a 61-character one does not.
        const QString unit60 = QStringLiteral("We will review the quarterly budget numbers on Monday then. ");
        // Guards the literal itself: an edit that changed its length would move the test off the
        // limit. The trailing space counts as part of the unit.
        QCOMPARE(unit60.size(), 60);
        QCOMPARE(removeRepetitions(unit60.repeated(6)), unit60);
        const QString unit61 = QStringLiteral("We will review the quarterly budget numbers on Monday, then. ");
        QCOMPARE(unit61.size(), 61);
        QCOMPARE(removeRepetitions(unit61.repeated(6)), unit61.repeated(6));
    }
};

QTEST_GUILESS_MAIN(RepetitionFilterTest)
#include "tst_repetitionfilter.moc"
