/*
 * Pins the passage search behind chat answers: how text becomes search terms, how paragraphs are
 * ranked for a question, and how the chosen ones are printed as a context within a budget. Most
 * tests build ChatSegment paragraphs, largely fillers that cannot match, plant a few words, build
 * a ChatRetrievalIndex and pass it to rankPassages or buildPassageContext. Fillers start ten
 * seconds apart, so a printed time leads back to a list index. An index is built only after the
 * last edit of the segments it has to cover.
 */
#include "ChatRetrieval.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ChatSegment paragraph(double start, const QString &text, const QString &speaker = QString())
{
    ChatSegment segment;
    segment.startTime = start;
    segment.endTime = start + 5.0;
    segment.text = text;
    segment.speakerName = speaker;
    return segment;
}

// n paragraphs that share no word with the questions below.
QList<ChatSegment> fillerParagraphs(int n)
{
    QList<ChatSegment> segments;
    // All fillers yield the same terms, since filler0 and filler12 are both cut to six letters; a
    // question containing "filler" or "words" would match every one of them.
    for (int i = 0; i < n; ++i) segments.append(paragraph(i * 10.0, QStringLiteral("filler%1 words").arg(i)));
    return segments;
}

// The start times printed in a context, in order ("…" for a gap).
QStringList printedTimes(const QString &context)
{
    QStringList out;
    for (const QString &line : context.split(QLatin1Char('\n'))) {
        // A passage line looks like "[01:15] text": section() keeps what stands before the first
        // closing bracket and mid(1) drops the opening one. Passage text must hold no line break,
        // or its second line would count as another time.
        if (line == QStringLiteral("\u2026")) out << line;
        else out << line.section(QLatin1Char(']'), 0, 0).mid(1);
    }
    return out;
}

} // namespace

class ChatRetrievalTest : public QObject
{
    Q_OBJECT

private slots:
    void searchTerms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("punctuation splits") << QStringLiteral("Q3-Budget_2025") << QStringList{u"q3"_s, u"budget"_s, u"2025"_s};
        QTest::newRow("short and stop words") << QStringLiteral("I a The Budgetplanung")
                                              << QStringList{u"budget"_s};
        // Stop words are compared before the cut: "mentioned" is dropped as a whole word, while
        // "discussion" becomes "discus".
        QTest::newRow("cut to six, stop word whole") << QStringLiteral("discussion mentioned")
                                                     << QStringList{u"discus"_s};
        QTest::newRow("other scripts and case") << QStringLiteral("Что обсуждали про БЮДЖЕТ? Die Kosten")
                                                << QStringList{QStringLiteral("бюджет"), QStringLiteral("kosten")};
        // Repeats have to survive here because the ranking weighs how often a word is asked.
        QTest::newRow("repeats kept") << QStringLiteral("tunnel, tunnel") << QStringList{u"tunnel"_s, u"tunnel"_s};
        QTest::newRow("only stop words") << QStringLiteral("what did they say about it") << QStringList{};
    }

    void searchTerms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QCOMPARE(tokenizeForSearch(text), terms);
    }

    void rankingPrefersTheMatchingParagraphAndWeighsRepeats()
    {
        QList<ChatSegment> segments = fillerParagraphs(6);
        segments[2].text = QStringLiteral("The tunnel budget grew by ten percent");
        segments[4].text = QStringLiteral("Budget review next week with the tunnel crew and tunnel engineers");
        const ChatRetrievalIndex index(segments);
        // Passage 2 stands for segment 2, so hits can be read as segment indexes. "The" and "by"
        // leave no term, and "percent" loses its last letter.
        QCOMPARE(index.passages[2].terms, (QStringList{u"tunnel"_s, u"budget"_s, u"grew"_s, u"ten"_s, u"percen"_s}));

        // 40 is only an upper limit: the four remaining fillers match nothing and are left out, so
        // two hits come back.
        const QList<int> hits = rankPassages(index, QStringLiteral("tunnel budget"), 40);
        QCOMPARE(hits.size(), 2);
        QCOMPARE(rankPassages(index, QStringLiteral("tunnel budget"), 1).size(), 1);
        QVERIFY(rankPassages(index, QStringLiteral("what about it"), 40).isEmpty());

        // Two paragraphs alike but for their topic word: asking a word twice puts its paragraph first.
        QList<ChatSegment> twins = fillerParagraphs(4);
        twins[1].text = QStringLiteral("alpha station");
        twins[3].text = QStringLiteral("gamma station");
        const ChatRetrievalIndex pair(twins);
        QCOMPARE(rankPassages(pair, QStringLiteral("alpha alpha gamma"), 40), (QList<int>{1, 3}));
        // The mirrored question rules out that list order alone put paragraph 1 first.
        QCOMPARE(rankPassages(pair, QStringLiteral("gamma alpha gamma"), 40), (QList<int>{3, 1}));
    }

    void evenSpreadWithoutHits_data()
    {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QList<int>>("picked");
        // The picks fit i * 100 / 12 rounded down: 1 gives 8, 2 gives 16, 3 gives 25. Shorter
        // lists get fewer picks.
        QTest::newRow("100") << 100 << QList<int>{0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91};
        QTest::newRow("10") << 10 << QList<int>{0, 5};
        QTest::newRow("3") << 3 << QList<int>{0};
    }

    void evenSpreadWithoutHits()
    {
        QFETCH(int, paragraphs);
        QFETCH(QList<int>, picked);
        const ChatRetrievalIndex index(fillerParagraphs(paragraphs));
        // The question holds only stop words, so nothing is ranked and the even spread takes over;
        // the budget is far too large to cut anything.
        const QString context = buildPassageContext(index, QStringLiteral("what did they say"), 1000000, {}, 2);
        // Window 2 around each pick, in time order.
        QList<int> expected;
        // For 10 paragraphs the picks 0 and 5 give 0 to 2 and 3 to 7, so 8 and 9 stay out.
        for (int hit : picked)
            for (int i = std::max(hit - 2, 0); i <= std::min(hit + 2, paragraphs - 1); ++i)
                if (!expected.contains(i)) expected << i;
        QStringList times;
        for (int i : expected) times << formatPassageTime(i * 10.0);
        QStringList printed = printedTimes(context);
        printed.removeAll(QStringLiteral("\u2026"));
        QCOMPARE(printed, times);
    }

    void windowsGapsAndPrinting()
    {
        // Hits at 4 and 10 with window 1 choose 3, 4, 5 and 9, 10: three lines, the gap marker,
        // two lines; the speaker and the trimmed text follow the time.
        QList<ChatSegment> segments = fillerParagraphs(11);
        // This start lies after that of paragraph 5, which shows that the output follows list
        // order and not the clock, and that the fraction of a second is dropped.
        segments[4] = paragraph(75.4, QStringLiteral("  Hello there, budget  "), QStringLiteral("Me"));
        segments[10].text = QStringLiteral("budget again");
        const ChatRetrievalIndex index(segments);
        const QString context = buildPassageContext(index, QStringLiteral("budget"), 100000, {}, 1);
        const QStringList lines = context.split(QLatin1Char('\n'));
        QCOMPARE(printedTimes(context), (QStringList{u"00:30"_s, u"01:15"_s, u"00:50"_s, QStringLiteral("\u2026"), u"01:30"_s,
                                                    u"01:40"_s}));
        QCOMPARE(lines[1], QStringLiteral("[01:15] Me: Hello there, budget"));
        QCOMPARE(lines[0], QStringLiteral("[00:30] filler3 words"));
        // Overlapping windows print shared paragraphs once.
        segments[5].text = QStringLiteral("budget");
        // Hits 4, 5 and 10 now choose 3 to 6 and 9 to 10: six paragraphs and one gap marker make
        // seven entries.
        const ChatRetrievalIndex overlapping(segments);
        QCOMPARE(printedTimes(buildPassageContext(overlapping, QStringLiteral("budget"), 100000, {}, 1)).size(), 7);
    }

    void budgetSelection()
    {
        QList<ChatSegment> segments = fillerParagraphs(20);
        // At 321 characters this text alone exceeds the budget of 70, however well its repeated
        // word matches the question.
        segments[2].text = QStringLiteral("budget budget budget ") + QString(300, QLatin1Char('x'));
        segments[15].text = QStringLiteral("budget");
        segments[18].text = QStringLiteral("budget plan");
        const ChatRetrievalIndex index(segments);
        // Counting characters: the long block alone is over budget and is passed over; the short
        // ones are taken while they fit, and the first that does not fit ends the selection.
        const tokenCounter characters = [](const QString &text) { return int(text.size()); };
        // Window 0 makes each hit a block of its own; "[02:30] budget" is 14 characters long.
        const QString context = buildPassageContext(index, QStringLiteral("budget"), 70, characters, 0);
        QVERIFY2(!context.contains(QStringLiteral("xxx")), qPrintable(context));
        QVERIFY(context.contains(QStringLiteral("[02:30] budget")));
        QVERIFY(buildPassageContext(index, QStringLiteral("budget"), 0, characters, 0).isEmpty());
        QVERIFY(buildPassageContext(ChatRetrievalIndex({}), QStringLiteral("budget"), 100, characters, 0).isEmpty());
    }

    void passageTimes_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("below one") << 0.9 << QStringLiteral("00:00");
        QTest::newRow("negative") << -3.0 << QStringLiteral("00:00");
        QTest::newRow("61") << 61.0 << QStringLiteral("01:01");
        // Fractions are cut off, not rounded, or this value would already print as an hour.
        QTest::newRow("3599.5") << 3599.5 << QStringLiteral("59:59");
        QTest::newRow("hour") << 3600.0 << QStringLiteral("1:00:00");
        // 43509 = 12 * 3600 + 5 * 60 + 9. The hour field appears from 3600 seconds on.
        QTest::newRow("12h") << 43509.0 << QStringLiteral("12:05:09");
    }

    void passageTimes()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatPassageTime(seconds), text);
    }
};

// No application object is created. That is enough while the tests only pass values to functions;
// a test with an event loop or queued signals needs another main macro.
QTEST_APPLESS_MAIN(ChatRetrievalTest)
#include "tst_chatretrieval.moc"
