/*
 * Checks the text filters applied to a chat model's reply: hiding reasoning blocks while text
 * streams in, cleaning a finished reply, cutting off echoed prompt text and collecting cited
 * numbers. Most checks are table driven: Qt Test runs a slot once per row that the slot of the
 * same name ending in _data adds. The streaming checks carry held text and the inside flag from
 * one piece to the next, so pieces must be fed in order through one Filter.
 */
#include "ChatReplyText.h"

#include <QTest>

class ChatReplyTextTest : public QObject
{
    Q_OBJECT

    struct Filter
    {
        QString pending;
        bool inside = false;
        // Both members are passed on each call and updated by it, so a new Filter is needed for
        // every independent stream.
        QString feed(const QString &piece, bool flush = false) { return filterThinking(piece, flush, pending, inside); }
    };

private slots:
    void tagSplitAcrossThreePieces()
    {
        Filter filter;
        // The tail "<thi" could still become a tag, so it is held back rather than shown; the next
        // piece starts with "nk>" and completes it.
        QCOMPARE(filter.feed(QStringLiteral("Hello <thi")), QStringLiteral("Hello "));
        QCOMPARE(filter.pending, QStringLiteral("<thi"));
        QCOMPARE(filter.feed(QStringLiteral("nk>weighing options</th")), QString());
        QVERIFY(filter.inside);
        QCOMPARE(filter.pending, QStringLiteral("</th"));
        QCOMPARE(filter.feed(QStringLiteral("ink>The budget is 40k.")), QStringLiteral("The budget is 40k."));
        QVERIFY(!filter.inside);
        QVERIFY(filter.pending.isEmpty());
    }

    void filterCases_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("shown");     // everything returned, the flush included
        QTest::addColumn<QString>("beforeFlush");

        QTest::newRow("upper-case tags") << QStringList{QStringLiteral("<THINK>secret</THINK>Answer")}
                                         << QStringLiteral("Answer") << QStringLiteral("Answer");
        QTest::newRow("mixed-case bracket tags")
            << QStringList{QStringLiteral("[start Thinking]x[END thinking]Yes")} << QStringLiteral("Yes")
            << QStringLiteral("Yes");
        QTest::newRow("bracket held, then a citation")
            << QStringList{QStringLiteral("Agreed ["), QStringLiteral("#3] today")} << QStringLiteral("Agreed [#3] today")
            << QStringLiteral("Agreed [#3] today");
        // Before the flush "<th" is withheld; the flush proves no more text is coming, so it is
        // released as ordinary text.
        QTest::newRow("flush outside releases held text")
            << QStringList{QStringLiteral("Ends with <th")} << QStringLiteral("Ends with <th") << QStringLiteral("Ends with ");
        // Here the held "</thi" belongs to an unclosed block, so the flush discards it and also
        // leaves the block.
        QTest::newRow("flush inside drops held text")
            << QStringList{QStringLiteral("Before<think>never closed </thi")} << QStringLiteral("Before")
            << QStringLiteral("Before");
        // The spaced form passes through the streaming filter unchanged, while
        // stripThinkingMarkers below does remove it.
        QTest::newRow("spaced marker is text while streaming")
            << QStringList{QStringLiteral("[ Start thinking ] shown")} << QStringLiteral("[ Start thinking ] shown")
            << QStringLiteral("[ Start thinking ] shown");
        QTest::newRow("two blocks in one piece")
            << QStringList{QStringLiteral("a<think>1</think>b<think>2</think>c")} << QStringLiteral("abc")
            << QStringLiteral("abc");
    }

    void filterCases()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, shown);
        QFETCH(QString, beforeFlush);
        Filter filter;
        QString out;
        for (const QString &piece : pieces) out += filter.feed(piece);
        // Compared before the flush so that a row can tell text released at once from text held
        // until the end.
        QCOMPARE(out, beforeFlush);
        out += filter.feed(QString(), true);
        QCOMPARE(out, shown);
        QVERIFY(filter.pending.isEmpty());
        QVERIFY(!filter.inside);
    }

    void partialTagSuffix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // The result is the length of the longest tail that may begin a tag: "[sta" gives 4,
        // ignoring case.
        QTest::newRow("start of bracket tag, any case") << QStringLiteral("see [sta") << 4;
        QTest::newRow("upper case") << QStringLiteral("x[STA") << 4;
        QTest::newRow("angle tag") << QStringLiteral("so <thin") << 5;
        QTest::newRow("no tag begins") << QStringLiteral("word") << 0;
        QTest::newRow("never longer than the text") << QStringLiteral("<") << 1;
        // A complete tag has nothing left to wait for, so it counts as 0.
        QTest::newRow("whole tag is not partial") << QStringLiteral("<think>") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void partialTagSuffix()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(partialTagSuffixLength(text, reasoningStartTags()), expected);
    }

    void finishedReplyCleanup()
    {
        // The markers and the "Thinking Process:" heading go, but the reasoning between them
        // stays, unlike with stripThinking.
        QCOMPARE(stripThinkingMarkers(QStringLiteral("<think>\nThinking Process:\nThe user wants totals.\n</think>\n")),
                 QStringLiteral("The user wants totals."));
        QCOMPARE(stripThinkingMarkers(QStringLiteral("[ Start thinking ] plan [ End thinking ]")), QStringLiteral("plan"));
        // Cutting only the block would leave three spaces between "One" and "two"; one is
        // expected. The unclosed block is dropped to the end of the text, and the space before it
        // remains.
        QCOMPARE(stripThinking(QStringLiteral("One <think>a</think>  two <THINK>never closed")),
                 QStringLiteral("One two "));
    }

    void echoedPrompt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        // The cut needs the header at the start of a line, so the inline [#7] in the first
        // sentence survives while the later "[#7] \"Kickoff\"" line and all after it go.
        QTest::newRow("recording header on a later line")
            << QStringLiteral("The launch moved to May [#7].\n\n[#7] \"Kickoff\" (2026-01-02)\nNotes:\n...")
            << QStringLiteral("The launch moved to May [#7].");
        QTest::newRow("passages heading") << QStringLiteral("Yes.\n  Transcript passages:\n[00:01] x")
                                          << QStringLiteral("Yes.");
        QTest::newRow("recordings tag") << QStringLiteral("Done.\n<recordings>") << QStringLiteral("Done.");
        // A heading on the very first line is kept, since cutting there would leave no answer.
        QTest::newRow("notes first line kept") << QStringLiteral("Notes:\nthe answer") << QStringLiteral("Notes:\nthe answer");
        QTest::newRow("notes with text is no heading") << QStringLiteral("A.\nNotes: we agreed")
                                                       << QStringLiteral("A.\nNotes: we agreed");
        QTest::newRow("citation inside a line stays") << QStringLiteral("See [#3] \"Plan\".") << QStringLiteral("See [#3] \"Plan\".");
    }

    void echoedPrompt()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QCOMPARE(trimEchoedPrompt(answer), expected);
    }

    void citations_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("expected");
        // Numbers come back in order of first appearance: 3 and 5, then only 7 from the second
        // group because 3 is a repeat. Zero is dropped, and [3] has no # to mark it as a citation.
        // Inside a group, 7 needs no # of its own.
        QTest::newRow("groups, repeats, zero, bare number")
            << QStringLiteral("[#3, #5] [#3; 7] [#0] [3]") << QList<int>{3, 5, 7};
        QTest::newRow("spaces inside") << QStringLiteral("as said [ #12 #4 ]") << QList<int>{12, 4};
        QTest::newRow("none") << QStringLiteral("No recording says so.") << QList<int>{};
        QTest::newRow("group must start with #") << QStringLiteral("[3, #4]") << QList<int>{};
    }

    void citations()
    {
        // The fetched type must match the column's type exactly, or Qt Test aborts.
        QFETCH(QString, answer);
        QFETCH(QList<int>, expected);
        QCOMPARE(parseCitations(answer), expected);
    }
};

// Runs without creating an application object, which these plain string functions don't need. The
// .moc include has to follow because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(ChatReplyTextTest)
#include "tst_chatreplytext.moc"
