// Transcript checks and fragment joining: the comparison form, repeated-line runs, the three
// suspect reasons at their thresholds, sentence ends past closers, and which fragments join.
#include "TranscriptCleanup.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The whole text becomes a single word entry over the whole span, so a joined segment can be
// recognised by its word count. With the default speaker of -1 all segments share one speaker, and
// only rows that pass a speaker can differ in it.
TranscriptionSegment seg(double start, double end, const QString &text, int speaker = -1)
{
    TranscriptionSegment s;
    s.start = start;
    s.end = end;
    s.text = text;
    s.speakerId = speaker;
    s.words = {{start, end, text}};
    return s;
}

// Lays the texts end to end without gaps: with 2 s each, the text at index 2 runs from 4 s to 6 s.
QList<TranscriptionSegment> lines(const QStringList &texts, double each = 2.0)
{
    QList<TranscriptionSegment> out;
    for (int i = 0; i < texts.size(); ++i)
        out.append(seg(i * each, (i + 1) * each, texts.at(i)));
    return out;
}

// Gives texts of an exact length for the character limits; there are no blanks or punctuation in
// them that a clean-up could take away and so shift the count.
QString letters(int n)
{
    return QString(n, QLatin1Char('a'));
}

} // namespace

using Runs = QList<QPair<int, int>>;

// The functions under test are free functions and the class holds no members, so no row depends on
// another. Most slots are table-driven, with the limits tested by neighbouring rows on either side
// of them.
class TranscriptCleanupTest : public QObject
{
    Q_OBJECT

private slots:
    void comparisonForm()
    {
        QCOMPARE(normalizeForComparison(QStringLiteral("Hello, World!")), QStringLiteral("hello world"));
        QCOMPARE(normalizeForComparison(QStringLiteral(" hello world")), QStringLiteral("hello world"));
        // Dropping the note, the brackets and the dots must not leave their surrounding blanks
        // behind.
        QCOMPARE(normalizeForComparison(QString::fromUtf8("♪ [Music] ...")), QStringLiteral("music"));
        // A line made only of symbols has an empty comparison form, a case that the repeated-run
        // and assessment rows below treat differently.
        QCOMPARE(normalizeForComparison(QString::fromUtf8("♪♪ -- ...")), QString());
        QCOMPARE(normalizeForComparison(QString::fromUtf8("Привет, МИР 2")), QString::fromUtf8("привет мир 2"));
    }

    // A run is a pair of first and last index, both inclusive, and needs at least three lines: {0,
    // 2} covers exactly three. Lines are equal when their comparison forms are, so "x" and "X."
    // belong to the same run.
    void repeatedRuns_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Runs>("runs");
        QTest::newRow("two then other") << QStringList{u"x"_s, u"X!"_s, u"y"_s} << Runs{};
        QTest::newRow("three") << QStringList{u"x"_s, u"x"_s, u"X."_s} << Runs{{0, 2}};
        QTest::newRow("five then other") << QStringList{u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"y"_s} << Runs{{0, 4}};
        // The second run starts at the index right after the first one ends, so closing a run must
        // also open the next with the current line.
        QTest::newRow("two runs") << QStringList{u"a"_s, u"b"_s, u"b"_s, u"b"_s, u"c"_s, u"c"_s, u"c"_s, u"d"_s} << Runs{{1, 3}, {4, 6}};
        // The first three lines all compare as empty and would otherwise form the run {0, 2}.
        QTest::newRow("empty lines never run") << QStringList{u"..."_s, u"!!"_s, u"--"_s, u"x"_s} << Runs{};
    }
    void repeatedRuns()
    {
        QFETCH(QStringList, texts);
        QFETCH(Runs, runs);
        QCOMPARE(findRepeatedLines(lines(texts)), runs);
    }

    // The rows with 10.0 s of speech stay under the 60 s from which the amount of text is judged,
    // so their short texts cannot trigger that reason.
    void assessment_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("speech");
        QTest::addColumn<QString>("reason");
        const QString a = QStringLiteral("first line of words");
        const QString b = QStringLiteral("second line of words");
        const QString c = QStringLiteral("third different words");
        const QString d = QStringLiteral("fourth thing said");
        const QString e = QStringLiteral("fifth remark here");
        const QString f = QStringLiteral("sixth and last");
        const QString m = QStringLiteral("[music]");
        // With 100 s of speech and no text the length rule alone would object, so the empty list
        // has to be answered before it.
        QTest::newRow("no segments") << QStringList{} << 100.0 << QString();
        QTest::newRow("5 of 6 bracketed") << QStringList{m, m, QStringLiteral("(laughs)"), m, QStringLiteral("[noise]"), a} << 10.0 << QStringLiteral("non_speech");
        // Four bracketed lines of six are too few for "non_speech", while five of six in the row
        // above are enough. The next row keeps the same share but makes the four equal, which
        // brings up "repetition" instead.
        QTest::newRow("4 distinct of 6 bracketed") << QStringList{QStringLiteral("[a]"), QStringLiteral("[b]"), QStringLiteral("[c]"), QStringLiteral("[d]"), a, b} << 10.0 << QString();
        QTest::newRow("4 equal of 6 bracketed") << QStringList{m, m, m, m, a, b} << 10.0 << QStringLiteral("repetition");
        QTest::newRow("3 of 6 repeat") << QStringList{a, a, a, b, c, d} << 10.0 << QStringLiteral("repetition");
        // Every line is the same, yet five segments are too few to judge; the row above shows that
        // six suffice.
        QTest::newRow("5 alike, too few segments") << QStringList{a, a, a, a, a} << 10.0 << QString();
        // The three note lines all compare as empty and here count as one repeated line, three of
        // six, although findRepeatedLines() reports no run for empty lines.
        QTest::newRow("music notes count as one line") << QStringList{QString::fromUtf8("♪"), QString::fromUtf8("♪ ♪"), QString::fromUtf8("♪♪"), a, b, c} << 10.0 << QStringLiteral("repetition");
        QTest::newRow("distinct lines") << QStringList{a, b, c, d, e, f} << 10.0 << QString();
        QTest::newRow("59.9 s, 119 chars") << QStringList{letters(119)} << 59.9 << QString();
        // The limit works out at two characters per second of speech: 60 s asks for 120, so 119 is
        // too little and 120 passes. Just below 60 s the same 119 characters are not judged.
        QTest::newRow("60 s, 119 chars") << QStringList{letters(119)} << 60.0 << QStringLiteral("too_little_text");
        QTest::newRow("60 s, 120 chars") << QStringList{letters(120)} << 60.0 << QString();
        // The characters are summed over the segments: 100 + 139 = 239, one short of the 240 that
        // 120 s asks for. Counting a separator between the two would reach the limit.
        QTest::newRow("120 s, 239 chars") << QStringList{letters(100), letters(139)} << 120.0 << QStringLiteral("too_little_text");
    }
    void assessment()
    {
        QFETCH(QStringList, texts);
        QFETCH(double, speech);
        QFETCH(QString, reason);
        // The segments from lines() last 2 s each whatever the row says, so the speech length
        // comes from the separate argument and not from their times.
        const TranscriptAssessment result = assessTranscript(lines(texts), speech);
        QCOMPARE(result.reason, reason);
        // The flag and the reason must agree: a suspect transcript has a reason, and any other has
        // an empty one.
        QCOMPARE(result.suspect, !reason.isEmpty());
    }

    // Trailing blanks and closing quotes or brackets are passed over before the last character is
    // judged. In "he said,\"" that exposes the comma, so the sentence is still open.
    void sentenceEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ends");
        QTest::newRow("full stop") << QStringLiteral("Done.") << true;
        QTest::newRow("no mark") << QStringLiteral("and then") << false;
        QTest::newRow("question and quote") << QString::fromUtf8("Really?\u201D") << true;
        QTest::newRow("ideographic stop and corner") << QString::fromUtf8("\u3002\u300D") << true;
        QTest::newRow("ellipsis, bracket, blanks") << QString::fromUtf8("so\u2026)  ") << true;
        QTest::newRow("comma then quote") << QStringLiteral("he said,\"") << false;
        // With no character left to judge the answer is true, so neither an empty text nor one of
        // closers alone counts as an open sentence.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("only closers") << QStringLiteral(" \")") << true;
    }
    void sentenceEnds()
    {
        QFETCH(QString, text);
        QFETCH(bool, ends);
        QCOMPARE(endsWithSentenceEnd(text), ends);
    }

    // The merged column counts joins, not the segments that remain. Rows that stay apart differ
    // from the joining ones in gap, sentence end, speaker or length.
    void fragmentsJoin_data()
    {
        QTest::addColumn<QList<TranscriptionSegment>>("input");
        QTest::addColumn<int>("merged");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("fragment joins")
            << QList<TranscriptionSegment>{seg(0, 2, QStringLiteral("we went to")), seg(2.5, 4, QStringLiteral("the market."))}
            << 1 << QStringList{QStringLiteral("we went to the market.")};
        // The gap is 3.0 - 2 = 1.0 s, exact in binary, so this row tests the limit itself and
        // shows that it is included.
        QTest::newRow("gap 1.0 s joins")
            << QList<TranscriptionSegment>{seg(0, 2, QStringLiteral("we went to")), seg(3.0, 4, QStringLiteral("the market."))}
            << 1 << QStringList{QStringLiteral("we went to the market.")};
        QTest::newRow("gap 1.2 s stays")
            << QList<TranscriptionSegment>{seg(0, 2, QStringLiteral("we went to")), seg(3.2, 4, QStringLiteral("the market."))}
            << 0 << QStringList{QStringLiteral("we went to"), QStringLiteral("the market.")};
        QTest::newRow("sentence end stays")
            << QList<TranscriptionSegment>{seg(0, 2, QStringLiteral("We went.")), seg(2, 4, QStringLiteral("then home"))}
            << 0 << QStringList{QStringLiteral("We went."), QStringLiteral("then home")};
        QTest::newRow("other speaker stays")
            << QList<TranscriptionSegment>{seg(0, 2, QStringLiteral("we went to"), 0), seg(2, 4, QStringLiteral("the market."), 1)}
            << 0 << QStringList{QStringLiteral("we went to"), QStringLiteral("the market.")};
        QTest::newRow("both long stays")
            << QList<TranscriptionSegment>{seg(0, 3, QStringLiteral("one two three four five six")), seg(3, 6, QStringLiteral("seven eight nine ten eleven twelve"))}
            << 0 << QStringList{QStringLiteral("one two three four five six"), QStringLiteral("seven eight nine ten eleven twelve")};
        // The gap is only 0.5 s and neither part exceeds 15 s; it is the joined span from 0 to
        // 15.5 s that is too long.
        QTest::newRow("over 15 s stays")
            << QList<TranscriptionSegment>{seg(0, 10, QStringLiteral("we went to")), seg(10.5, 15.5, QStringLiteral("the market."))}
            << 0 << QStringList{QStringLiteral("we went to"), QStringLiteral("the market.")};
        // A joined segment is tried again with the next one: "so" takes "we", then "went.", and
        // now ends a sentence, so "then" stays separate. Two joins turn four segments into two.
        QTest::newRow("chain stops at a sentence end")
            << QList<TranscriptionSegment>{seg(0, 1, QStringLiteral("so")), seg(1, 2, QStringLiteral("we")), seg(2, 3, QStringLiteral("went.")), seg(3, 4, QStringLiteral("then"))}
            << 2 << QStringList{QStringLiteral("so we went."), QStringLiteral("then")};
        QTest::newRow("240 characters stay")
            << QList<TranscriptionSegment>{seg(0, 2, letters(120)), seg(2, 4, letters(120))}
            << 0 << QStringList{letters(120), letters(120)};
    }
    void fragmentsJoin()
    {
        QFETCH(QList<TranscriptionSegment>, input);
        QFETCH(int, merged);
        QFETCH(QStringList, texts);
        // Joining edits the list in place, so it works on a copy and the fetched input keeps the
        // original times for the check below.
        QList<TranscriptionSegment> segments = input;
        QCOMPARE(joinSentenceFragments(segments), merged);
        QStringList got;
        for (const auto &s : segments)
            got.append(s.text);
        QCOMPARE(got, texts);
        // When two segments have become one, it must end where the second ended and hold the word
        // entries of both, one from each seg().
        if (merged == 1 && segments.size() == 1) {
            QCOMPARE(segments.first().end, input.last().end);
            QCOMPARE(segments.first().words.size(), 2);
        }
    }

    // The optional raw texts run parallel to the segments and are joined at the same places. They
    // carry their own leading blanks, so they are concatenated as they are, while the segment
    // texts get a blank put between them.
    void rawTextsJoinAlongAndKeepTheTranscript()
    {
        QList<TranscriptionSegment> segments{seg(0, 1, QStringLiteral("so")), seg(1, 2, QStringLiteral("we went.")),
                                             seg(2, 3, QStringLiteral("Then"))};
        QStringList raw{QStringLiteral(" so"), QStringLiteral(" we went."), QStringLiteral(" Then")};
        // The raw texts strung together form the full transcript, which must be identical after
        // the join; only the places where it is split may change.
        const QString before = raw.join(QString());
        QCOMPARE(joinSentenceFragments(segments, &raw), 1);
        QCOMPARE(raw, (QStringList{QStringLiteral(" so we went."), QStringLiteral(" Then")}));
        QCOMPARE(segments.first().text, QStringLiteral("so we went."));
        QCOMPARE(raw.join(QString()), before);

        QStringList mismatched{QStringLiteral("only one")};
        QCOMPARE(joinSentenceFragments(segments, &mismatched), 0);
    }
};

QTEST_GUILESS_MAIN(TranscriptCleanupTest)
#include "tst_transcriptcleanup.moc"
