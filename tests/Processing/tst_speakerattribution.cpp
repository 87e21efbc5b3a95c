// Speaker attribution: the local user against the other side from the loudness side file, diarized
// turns to numbered speakers with folding, and segments split where the speaker changes.

#include "AudioFinalizer.h"
#include "AudioFixtures.h"
#include "DialogueFixtures.h"
#include "LibraryPaths.h"
#include "SpeakerAttribution.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A run of `count` equal 20 ms blocks with one loudness for the microphone and one for the system
// audio; 50 of them make a second.
struct Blocks
{
    int count;
    float mic;
    float sys;
};

// Lays the runs out in time order, with the microphone level before the system level in each
// block: two blocks of 0.1 and 0.2 become 0.1, 0.2, 0.1, 0.2. With one channel the system level is
// left out.
LoudnessSidecar sidecarOf(const QList<Blocks> &runs, int channels = 2)
{
    LoudnessSidecar s;
    s.channels = channels;
    s.layout = 2;
    for (const Blocks &run : runs) {
        for (int i = 0; i < run.count; ++i) {
            s.levels.push_back(run.mic);
            if (channels == 2)
                s.levels.push_back(run.sys);
        }
    }
    return s;
}

// Builds the text from the words, joined by single spaces, so the expected pieces of a split get
// their text in the same way as the input.
TranscriptionSegment segment(double start, double end, QList<TranscriptionWord> words = {})
{
    TranscriptionSegment s;
    s.start = start;
    s.end = end;
    s.words = words;
    QStringList texts;
    for (const TranscriptionWord &w : words)
        texts << w.text;
    // A segment without words still gets a text, so the tests that look only at times do not work
    // with empty segments.
    s.text = texts.isEmpty() ? QStringLiteral("text") : texts.join(QLatin1Char(' '));
    return s;
}

TranscriptionWord word(double start, double end, const QString &text)
{
    return {start, end, text};
}

QList<TranscriptionSegment> segmentsOf(const QList<QPair<double, double>> &spans)
{
    QList<TranscriptionSegment> out;
    for (const auto &span : spans)
        out << segment(span.first, span.second);
    return out;
}

} // namespace

// Lets these types travel through the test data table, where addColumn() and QFETCH handle values
// as meta types.
Q_DECLARE_METATYPE(LoudnessSidecar)
Q_DECLARE_METATYPE(std::vector<int>)

class TestSpeakerAttribution : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentileAndFloor()
    {
        const std::vector<float> v{4, 1, 3, 2};
        // Sorted, the values are 1, 2, 3, 4: the middle gives the existing value 2, not an average
        // of 2.5.
        QCOMPARE(percentile(v, 0.5), 2.0f);
        // Fractions outside 0 to 1 are held at the ends, so 1.7 gives the largest value and -1.0
        // the smallest.
        QCOMPARE(percentile(v, 1.7), 4.0f);
        QCOMPARE(percentile(v, -1.0), 1.0f);
        QCOMPARE(percentile({}, 0.5), 0.0f);
        // Complete silence still gives a small positive floor, so the floor can never be zero.
        QCOMPARE(loudnessFloor(std::vector<float>(100, 0.0f)), 0.00001f);
        // Mostly speech: 0.2 × the 95th percentile is below the 5th percentile.
        std::vector<float> speech(100, 0.5f);
        speech[0] = 0.09f;
        speech[1] = 0.09f;
        // The floor is the smaller of the two figures: the 5th percentile is 0.5, and 0.2 × 0.5 =
        // 0.1. The two blocks of 0.09 are only two in a hundred and do not reach the percentile.
        QCOMPARE(loudnessFloor(speech), 0.1f);
        // A tenth of the blocks quiet: the 5th percentile.
        std::vector<float> pauses(100, 0.5f);
        std::fill(pauses.begin(), pauses.begin() + 10, 0.002f);
        // Here ten blocks in a hundred are quiet, so the 5th percentile falls to 0.002, below the
        // 0.1 from the loud blocks.
        QCOMPARE(loudnessFloor(pauses), 0.002f);
    }

    void channels_data()
    {
        QTest::addColumn<LoudnessSidecar>("sidecar");
        QTest::addColumn<QList<TranscriptionSegment>>("segments");
        // One answer per segment: 0 for the local user, 1 for the other side, -1 for undecided.
        QTest::addColumn<std::vector<int>>("expected");
        // The microphone's level divided by the system's while the other side speaks: 0.0001 / 0.1
        // = 0.001 with a headset, 0.03 / 0.1 = 0.3 with loudspeakers. A negative value says that
        // no statistics are expected.
        QTest::addColumn<float>("coupling");

        // 20 ms blocks: 50 per second.
        QTest::newRow("headset: each side alone")
            << sidecarOf({{50, 0.1f, 0.0001f}, {50, 0.0001f, 0.1f}})
            << segmentsOf({{0.0, 1.0}, {1.0, 2.0}}) << std::vector<int>{0, 1} << 0.001f;
        // The loudspeakers leak a third of the other side into the microphone: that is not the user.
        QTest::newRow("loudspeaker echo is the other side")
            << sidecarOf({{50, 0.1f, 0.0001f}, {50, 0.03f, 0.1f}, {50, 0.3f, 0.1f}})
            << segmentsOf({{0.0, 1.0}, {1.0, 2.0}, {2.0, 3.0}}) << std::vector<int>{0, 1, 0} << 0.3f;
        // A segment past the end of the side file and a silent one take their neighbours' answers.
        QTest::newRow("undecided segments take neighbours")
            << sidecarOf({{50, 0.0001f, 0.0001f}, {50, 0.1f, 0.0001f}, {50, 0.0001f, 0.1f}})
            << segmentsOf({{0.0, 1.0}, {1.0, 2.0}, {2.0, 3.0}, {4.0, 5.0}}) << std::vector<int>{0, 0, 1, 1}
            << 0.001f;
        // The microphone is active more often than the system audio alone, but it is quiet for this
        // recording and the other side is more than ten times louder: the other side.
        QTest::newRow("quiet microphone under a loud other side")
            << sidecarOf({{150, 0.2f, 0.00005f}, {100, 0.00002f, 0.2f}, {20, 0.01f, 0.2f}})
            << segmentsOf({{0.0, 3.0}, {3.0, 5.0}, {5.0, 5.4}}) << std::vector<int>{0, 1, 1} << 0.0001f;
        // Without a second channel there is nothing to compare the microphone with, so even a loud
        // segment stays undecided.
        QTest::newRow("one channel: nothing decided")
            << sidecarOf({{50, 0.1f, 0.0f}}, 1) << segmentsOf({{0.0, 1.0}}) << std::vector<int>{-1} << -1.0f;
        QTest::newRow("no blocks") << sidecarOf({}) << segmentsOf({{0.0, 1.0}}) << std::vector<int>{-1} << -1.0f;
    }

    void channels()
    {
        QFETCH(LoudnessSidecar, sidecar);
        QFETCH(QList<TranscriptionSegment>, segments);
        QFETCH(float, coupling);
        // Starts from values that no measurement gives, so the check below can tell untouched
        // statistics from written ones.
        ChannelStats stats{-1.0f, -1.0f, -1.0f};
        QTEST(attributeSegmentsByChannel(sidecar, segments, &stats), "expected");
        if (coupling < 0.0f) {
            QCOMPARE(stats.echoCoupling, -1.0f); // not written
        } else {
            // Allows one percent of the expected ratio, 0.003 for 0.3, plus a tiny amount for
            // float rounding at ratios such as 0.0001.
            QVERIFY2(qAbs(stats.echoCoupling - coupling) < coupling * 0.01f + 1e-7f,
                     qPrintable(QString::number(stats.echoCoupling)));
            QVERIFY(stats.micFloor >= 0.00001f && stats.systemFloor >= 0.00001f);
        }
    }

    void folding_data()
    {
        QTest::addColumn<QList<double>>("seconds"); // one segment and one turn per speaker, in order
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("numbered");
        QTest::addColumn<int>("folded");
        // The speech adds up to 200 s, so 3 % is exactly 6 s and the third speaker just passes.
        // The fourth is folded into the kept speaker before it.
        QTest::newRow("6 s reaches 5 s and 3 %, 4 s is folded")
            << QList<double>{120, 70, 6, 4}
            << QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2"), QStringLiteral("speaker_3"),
                           QStringLiteral("speaker_3")}
            << 3 << 1;
        // With 199.5 s in all, 3 % is 5.985 s, which 5.5 s misses although it is above 5 s. Both
        // folded speakers take the label of the last kept one before them.
        QTest::newRow("5.5 s is below 3 % and 20 s")
            << QList<double>{120, 70, 5.5, 4}
            << QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_2"), QStringLiteral("speaker_2"),
                           QStringLiteral("speaker_2")}
            << 2 << 2;
        // No kept speaker comes before the 3 s one, so it takes the label of the next. Numbers go
        // to kept speakers only, which makes the 100 s speaker number 1.
        QTest::newRow("a folded first segment goes to the next kept one")
            << QList<double>{3, 100, 50}
            << QStringList{QStringLiteral("speaker_1"), QStringLiteral("speaker_1"), QStringLiteral("speaker_2")}
            << 2 << 1;
        QList<double> nine(9, 30.0);
        QStringList eight;
        for (int i = 1; i <= 8; ++i)
            eight << QStringLiteral("speaker_%1").arg(i);
        // With 30 s each, all nine are long enough; only the limit of eight numbers folds the
        // last. The row appends to `eight` in place, which brings it to nine labels.
        QTest::newRow("a ninth speaker is folded whatever its speech") << nine << (eight << QStringLiteral("speaker_8"))
                                                                       << 8 << 1;
    }

    void folding()
    {
        QFETCH(QList<double>, seconds);
        QList<TranscriptionSegment> segments;
        QList<DiarizationTurn> turns;
        double at = 0.0;
        // Segments and turns are laid end to end over the same spans, so speaker i has exactly
        // seconds[i] of speech: 120, 70, 6, 4 become 0-120, 120-190, 190-196 and 196-200.
        for (int i = 0; i < seconds.size(); ++i) {
            segments << segment(at, at + seconds[i]);
            turns << DiarizationTurn{at, at + seconds[i], i};
            at += seconds[i];
        }
        // -1 is no possible count, so an output that is never written fails the comparison.
        int numbered = -1;
        int folded = -1;
        QTEST(assignSpeakerLabels(segments, {}, turns, SpeakerLabelParams{}, &numbered, &folded), "expected");
        QTEST(numbered, "numbered");
        QTEST(folded, "folded");
    }

    void labelsFromTurns()
    {
        // Speaker 1 speaks first, so it is numbered 1; "me" is never replaced; segment 3 lies 0.8 s
        // before a turn and takes it, segment 4 lies 1.0 s before one, segment 5 touches one.
        const QList<TranscriptionSegment> segments = segmentsOf(
            {{0.0, 30.0}, {30.0, 60.0}, {60.0, 90.0}, {100.0, 101.0}, {110.0, 111.0}, {111.0, 112.0}});
        QList<DiarizationTurn> turns{
            {0.0, 30.0, 1}, {30.0, 60.0, 0}, {60.0, 90.0, 0}, {101.8, 105.0, 1}, {112.0, 113.0, 1}};
        // One entry fewer than there are segments: a missing label counts as an empty one.
        const QStringList previous{QString(), QStringLiteral("me"), QString(), QString(), QStringLiteral("others")};
        const QString one = QStringLiteral("speaker_1");
        const QString two = QStringLiteral("speaker_2");
        int numbered = 0;
        // Numbers follow the order of first speech, not the turns' own indices, so index 1 becomes
        // speaker_1. A gap of exactly 1.0 s is still close enough to replace "others".
        QCOMPARE(assignSpeakerLabels(segments, previous, turns, SpeakerLabelParams{}, &numbered),
                 (QStringList{one, QStringLiteral("me"), two, one, one, one}));
        QCOMPARE(numbered, 2);

        // 1.2 s away: segment 4 keeps its old label.
        turns[4] = {112.2, 113.0, 1};
        // The last segment ends at 112.0, only 0.2 s before the moved turn, so it still gets
        // speaker_1 while the one before it does not.
        QCOMPARE(assignSpeakerLabels(segments, previous, turns, SpeakerLabelParams{}),
                 (QStringList{one, QStringLiteral("me"), two, one, QStringLiteral("others"), one}));

        // No turns: the previous labels, one per segment.
        QCOMPARE(assignSpeakerLabels(segments, previous, {}, SpeakerLabelParams{}), previous + QStringList{QString()});
    }

    // A call recorded for real: the user's low voice on the microphone (with a little of the
    // loudspeakers in it), the other side's high voice on the system channel, finalized into a
    // recording and its loudness side file.
    void finalizedCallRecording()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString micPath = dir.filePath(QStringLiteral("mic.wav"));
        const QString sysPath = dir.filePath(QStringLiteral("sys.wav"));
        QList<dialogue::Turn> script;
        // Both files come from the same dialogue, each with one of the voices left out, so they
        // share one time line and the script taken from the first call holds for both.
        QVERIFY(dialogue::writeDialogue(micPath, dialogue::twoVoices(), &script, 0.8, 48000, dialogue::Voices::LowOnly));
        QVERIFY(dialogue::writeDialogue(sysPath, dialogue::twoVoices(), nullptr, 0.8, 48000, dialogue::Voices::HighOnly));
        const fixtures::Sound mic = fixtures::readSound(micPath);
        const fixtures::Sound sys = fixtures::readSound(sysPath);
        QVERIFY(mic.ok && sys.ok);
        std::vector<float> micChannel = mic.samples;
        // 40 ms at 48000 samples per second, which is 1920 samples.
        const std::size_t echoDelay = 48000 * 40 / 1000;
        // Adds the system sound at a fifth of its strength, delayed as if it came from
        // loudspeakers. Starting at the delay keeps the index from going below zero, and the
        // second condition stops at the end of the shorter sound.
        for (std::size_t i = echoDelay; i < micChannel.size() && i - echoDelay < sys.samples.size(); ++i)
            micChannel[i] += 0.2f * sys.samples[i - echoDelay];

        const QString part = dir.filePath(QStringLiteral("2026-01-05_10-00-00_record.part"));
        // The microphone goes first, the channel order that attributeSegmentsByChannel() needs to
        // tell the user (0) from the other side (1).
        QVERIFY(fixtures::writePartFile(part, fixtures::PartHeaderBytes{}, fixtures::interleave(micChannel, sys.samples)));
        // The folder for side files has to exist before finalize() is asked to write one.
        QVERIFY(QDir().mkpath(LibraryPaths::sidecarsDir()));
        const QString out = dir.filePath(QStringLiteral("2026-01-05_10-00-00_record.flac"));
        AudioFinalizer::Result result;
        QString error;
        QVERIFY2(AudioFinalizer::finalize(part, out, AudioFinalizer::loudnessSidecarPath(out), &result, &error),
                 qPrintable(error));

        LoudnessSidecar sidecar;
        QVERIFY2(readLoudnessSidecar(result.sidecarPath, sidecar, &error), qPrintable(error));
        QCOMPARE(sidecar.channels, 2);
        QList<TranscriptionSegment> segments;
        std::vector<int> expected;
        for (const dialogue::Turn &line : script) {
            segments << segment(line.start, line.end);
            // The low voice was written to the microphone file, so its lines belong to the local
            // user.
            expected.push_back(line.low ? 0 : 1);
        }
        ChannelStats stats;
        QCOMPARE(attributeSegmentsByChannel(sidecar, segments, &stats), expected);
        // A loose bound on purpose: the echo is mixed in at 0.2, but the measured ratio also
        // depends on how loud the voices are in each block.
        QVERIFY(stats.echoCoupling < 0.5f);
    }

    void splitting_data()
    {
        QTest::addColumn<TranscriptionSegment>("input");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<DiarizationTurn>>("turns");
        QTest::addColumn<QList<TranscriptionSegment>>("pieces");

        // Each word lasts 1.2 s, longer than the 1.0 s that splitting() passes as the shortest
        // run, so both can stand alone.
        const TranscriptionSegment twoWords =
            segment(0.0, 2.5, {word(0.05, 1.25, QStringLiteral("Hello")), word(1.25, 2.45, QStringLiteral("there"))});
        const QList<DiarizationTurn> change{{0.0, 1.25, 0}, {1.25, 3.0, 1}};
        // The cut falls between the words at 1.25, while the outer ends stay those of the segment,
        // 0.0 and 2.5, not the words' 0.05 and 2.45.
        QTest::newRow("two long words, two speakers")
            << twoWords << QString() << change
            << QList<TranscriptionSegment>{segment(0.0, 1.25, {twoWords.words[0]}),
                                           segment(1.25, 2.5, {twoWords.words[1]})};
        QTest::newRow("me is never split") << twoWords << QStringLiteral("me") << change
                                           << QList<TranscriptionSegment>{twoWords};
        const TranscriptionSegment oneWord = segment(0.0, 2.5, {word(0.1, 2.4, QStringLiteral("Hello"))});
        // The speaker changes in the middle of the word, but cuts are made only between words, so
        // the segment stays whole.
        QTest::newRow("one word") << oneWord << QString() << change << QList<TranscriptionSegment>{oneWord};
        QTest::newRow("one turn") << twoWords << QString() << QList<DiarizationTurn>{{0.0, 3.0, 0}, {3.0, 4.0, 1}}
                                  << QList<TranscriptionSegment>{twoWords};

        // 0.6 s of the other speaker between two runs of more than 1 s: merged back, no split.
        QList<TranscriptionWord> five;
        // Words of 0.6 s without gaps: w0 from 0.0 to 0.6, up to w4 from 2.4 to 3.0. One word
        // alone is too short for a piece, two together are long enough.
        for (int i = 0; i < 5; ++i)
            five << word(i * 0.6, (i + 1) * 0.6, QStringLiteral("w%1").arg(i));
        const TranscriptionSegment interrupted = segment(0.0, 3.0, five);
        QTest::newRow("short run in the middle")
            << interrupted << QString() << QList<DiarizationTurn>{{0.0, 1.2, 0}, {1.2, 1.8, 1}, {1.8, 3.0, 0}}
            << QList<TranscriptionSegment>{interrupted};
        // A short first run goes into the run after it; a word under no turn follows the word
        // before it.
        QTest::newRow("short first run, word without a turn")
            << interrupted << QStringLiteral("others")
            << QList<DiarizationTurn>{{0.0, 0.6, 1}, {0.6, 1.5, 0}, {2.4, 3.0, 1}, {5.0, 6.0, 1}}
            << QList<TranscriptionSegment>{segment(0.0, 3.0, five)};
        // The first speaker has w0 and w1 (1.2 s), the second w2 to w4 (1.8 s). Both runs pass the
        // limit, so the cut falls at 1.2.
        QTest::newRow("three words, second speaker long enough")
            << interrupted << QString() << QList<DiarizationTurn>{{0.0, 1.2, 0}, {1.2, 3.0, 1}}
            << QList<TranscriptionSegment>{segment(0.0, 1.2, five.mid(0, 2)), segment(1.2, 3.0, five.mid(2))};
    }

    void splitting()
    {
        QFETCH(TranscriptionSegment, input);
        QFETCH(QString, label);
        QFETCH(QList<DiarizationTurn>, turns);
        QFETCH(QList<TranscriptionSegment>, pieces);

        // A value that is not the default, so the check below proves that each piece inherits it
        // from the segment it was cut from.
        input.speakerId = 7;
        // The segment in front must pass through unchanged. It also shifts the positions by one,
        // so a mix-up of old and new indices would show.
        QList<TranscriptionSegment> segments{segment(10.0, 11.0), input};
        QStringList labels{QStringLiteral("first"), label};
        std::vector<int> map;
        // Returns how many segments were split, not how many pieces came out. `map` gives the old
        // index for each new segment: two pieces make it 0, 1, 1.
        const int split = splitSegmentsAtTurns(segments, labels, turns, &map, 1.0);
        QCOMPARE(split, pieces.size() > 1 ? 1 : 0);
        QCOMPARE(segments.size(), 1 + pieces.size());
        // Labels are repeated along with the pieces, so the two lists keep matching by index.
        QCOMPARE(labels.size(), segments.size());
        QCOMPARE(map.front(), 0);
        for (int i = 0; i < pieces.size(); ++i) {
            const TranscriptionSegment &got = segments[i + 1];
            QCOMPARE(got.start, pieces[i].start);
            QCOMPARE(got.end, pieces[i].end);
            QCOMPARE(got.text, pieces[i].text);
            QCOMPARE(got.words.size(), pieces[i].words.size());
            QCOMPARE(got.speakerId, 7);
            QCOMPARE(labels[i + 1], label);
            QCOMPARE(map[std::size_t(i + 1)], 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSpeakerAttribution)
#include "tst_speakerattribution.moc"
