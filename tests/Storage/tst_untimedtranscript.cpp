// A transcript without timecodes cut into rows for the transcript list: where the cuts fall, that
// the rows rejoin to the stored text byte for byte, and that the Document tab's text and the
// exports' Markdown made from the rows are those of the uncut text.

#include "UntimedTranscript.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QStringList texts(const TranscriptRows &rows)
{
    QStringList out;
    for (const TranscriptRow &row : rows)
        out << row.text;
    return out;
}

// The transcript as one row, as it was shown before it was cut.
TranscriptRows whole(const QString &text)
{
    TranscriptRow row;
    row.text = text;
    return {row};
}

} // namespace

class TestUntimedTranscript : public QObject
{
    Q_OBJECT

private slots:
    void cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QStringList>("rows");
        const QString smile = u"\U0001F600"_s; // two UTF-16 units
        QTest::newRow("paragraphs a blank line apart") << u"One.\n\nTwo.\n \nThree."_s << 20
                                                       << QStringList{u"One.\n\n"_s, u"Two.\n \n"_s, u"Three."_s};
        QTest::newRow("CRLF") << u"One.\r\n\r\nTwo.\r\nstill two\r\n"_s << 20
                              << QStringList{u"One.\r\n\r\n"_s, u"Two.\r\nstill two\r\n"_s};
        QTest::newRow("several blank lines, then an indent") << u"A\n\n\n  B"_s << 20 << QStringList{u"A\n\n\n"_s, u"  B"_s};
        QTest::newRow("leading blank lines") << u"\n\nA"_s << 20 << QStringList{u"\n\n"_s, u"A"_s};
        QTest::newRow("long paragraph: at its line break") << u"aaaa bbbb. cc\ncccc dddd eeee"_s << 20
                                                           << QStringList{u"aaaa bbbb. cc\n"_s, u"cccc dddd eeee"_s};
        QTest::newRow("long paragraph: at a sentence end") << u"One two. Three four five six"_s << 20
                                                           << QStringList{u"One two. "_s, u"Three four five six"_s};
        QTest::newRow("long paragraph: at a space") << u"one two three four five six"_s << 20
                                                    << QStringList{u"one two three four "_s, u"five six"_s};
        QTest::newRow("no break at all") << QString(45, u'x') << 20
                                         << QStringList{QString(20, u'x'), QString(20, u'x'), QString(5, u'x')};
        QTest::newRow("emoji at the cut") << QString(19, u'x') + smile + u"yy"_s << 20
                                          << QStringList{QString(19, u'x'), smile + u"yy"_s};
        QTest::newRow("ends with a line break") << u"One.\n\nTwo.\n"_s << 20 << QStringList{u"One.\n\n"_s, u"Two.\n"_s};
        QTest::newRow("empty") << QString() << 20 << QStringList{};
    }

    void cuts()
    {
        QFETCH(QString, text);
        QFETCH(int, longest);
        QFETCH(QStringList, rows);
        const TranscriptRows cut = UntimedTranscript::rows(text, longest);
        QCOMPARE(texts(cut), rows);
        for (const TranscriptRow &row : cut) {
            QVERIFY(row.untimed);
            QCOMPARE(row.timecodeId, 0);
            QVERIFY(row.speakerName.isEmpty());
            QVERIFY(!row.showSpeaker);
        }
        // Already in the table, and asserted again here where the texts are long.
        QCOMPARE(texts(cut).join(QString()), text);
    }

    // A row after a cut continues its paragraph (the search reads the two as one text); a row
    // that starts a paragraph does not, nor does the first.
    void cutRowsContinueTheirParagraph()
    {
        const TranscriptRows cut = UntimedTranscript::rows(u"One.\n\naaaa bbbb. cc\ncccc dddd eeee\n\nTwo."_s, 20);
        QCOMPARE(texts(cut), (QStringList{u"One.\n\n"_s, u"aaaa bbbb. cc\n"_s, u"cccc dddd eeee\n\n"_s, u"Two."_s}));
        QList<bool> continuing;
        for (const TranscriptRow &row : cut)
            continuing << row.continuesPrevious;
        QCOMPARE(continuing, (QList<bool>{false, false, true, false}));
    }

    // Long texts at the bound the screen uses: every row under it, the rows rejoin to the text,
    // and the Document tab and the exports read the text as they did when it was one row.
    void longTextsReadAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimumRows");
        QString paragraphs;
        for (int i = 0; paragraphs.size() < 300000; ++i)
            paragraphs += u"**Speaker %1:** The quarterly budget review starts with the marketing numbers, which look "
                          u"better than last year.\r\n\r\n"_s.arg(i % 4 + 1);
        QString oneParagraph;
        for (int i = 0; oneParagraph.size() < 300000; ++i)
            oneParagraph += i % 11 == 10 ? u"plan! "_s : u"wo\U0001F600rd "_s;
        QString unbroken;
        for (int i = 0; unbroken.size() < 100001; ++i)
            unbroken += u"\U0001F600"_s;
        QTest::newRow("blank-line paragraphs, CRLF") << paragraphs << int(paragraphs.count(u"\r\n\r\n"_s));
        QTest::newRow("one paragraph of 300,000 characters")
            << u"  "_s + oneParagraph + u"\n"_s << int(oneParagraph.size() / UntimedTranscript::kLongestRow);
        QTest::newRow("emoji without a space") << unbroken << int(unbroken.size() / UntimedTranscript::kLongestRow);
    }

    void longTextsReadAsBefore()
    {
        QFETCH(QString, text);
        QFETCH(int, minimumRows);
        const TranscriptRows cut = UntimedTranscript::rows(text);
        QVERIFY2(cut.size() >= minimumRows, qPrintable(QString::number(cut.size())));
        for (const TranscriptRow &row : cut) {
            QVERIFY(row.text.size() <= UntimedTranscript::kLongestRow);
            QVERIFY(!row.text.front().isLowSurrogate());
            QVERIFY(!row.text.back().isHighSurrogate());
        }
        QVERIFY(texts(cut).join(QString()) == text);
        QVERIFY(TranscriptText::originalText(cut) == TranscriptText::originalText(whole(text)));
        QVERIFY(TranscriptText::markdown(cut) == TranscriptText::markdown(whole(text)));
    }
};

QTEST_GUILESS_MAIN(TestUntimedTranscript)
#include "tst_untimedtranscript.moc"
