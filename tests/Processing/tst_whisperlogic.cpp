// The speech engine's pure logic: language-detection windows and aggregation, words from tokens,
// how much of a checkpoint a resume keeps, progress across a resume, repetition spans and the
// prompt budget.
#include "AudioDecoder.h"
#include "AudioFixtures.h"
#include "LiveTranscript.h"
#include "LogWatcher.h"
#include "RepetitionPasses.h"
#include "SpeechOnlyAudio.h"
#include "SpokenLanguage.h"
#include "WhisperPrompt.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

// Feeds small synthetic inputs to the engine's pure functions and compares the results exactly.
// The language tests build audio of known loudness, hand detection a scripted judge in place of a
// model, and then read back the order of questions, the verdict and the failure flag. The
// repetition tests put lambdas where the decoder would be, so they control what a second decode
// returns. Several tests also match log text, which makes the wording of those messages part of
// what is checked. One test works on real data: it writes a FLAC file to a temporary directory and
// decodes it in two ways.
Q_DECLARE_METATYPE(std::vector<SpeechOnlyAudio::Span>)

namespace {

// Loudness per 30-second window (the window's constant sample value), 16 kHz.
std::vector<float> windowsOf(const std::vector<float> &levels, qint64 lastWindowSamples = 480000)
{
    std::vector<float> samples;
    for (size_t i = 0; i < levels.size(); ++i) {
        // 480000 samples are 30 s at 16 kHz. The last window alone may differ in length, because a
        // short one anywhere else would shift the start times the judge's script is keyed by.
        const qint64 n = i + 1 == levels.size() ? lastWindowSamples : 480000;
        samples.insert(samples.end(), size_t(n), levels[i]);
    }
    return samples;
}

// An index outside the list gives "xx" instead of failing, so a wrong index shows up as a plain
// mismatch in the comparison.
QString code(int index)
{
    static const QStringList codes{u"en"_s, u"de"_s, u"fr"_s, u"ru"_s};
    return codes.value(index, u"xx"_s);
}

// A judge answering per window start (seconds): an rc, and for rc >= 0 that language with p.
struct ScriptedJudge
{
    // The defaults mean language 0 with full certainty, so a test scripts just the windows that
    // should behave differently.
    struct Answer
    {
        int rc = 0;
        float p = 1.0f;
        bool broken = false;
        bool skipped = false;
    };
    // Keyed by the window's start in seconds: 0, 30, 60 and so on. A start without an entry gets
    // the default answer.
    std::map<qint64, Answer> answers;
    QList<qint64> asked; // start seconds, in the order asked

    SpokenLanguage::Judge judge()
    {
        // The lambda holds a pointer to this object, so the ScriptedJudge must outlive the judge
        // it returns. The question is recorded before the answer is looked up, so windows that
        // fail or are skipped count as asked too.
        return [this](const SpokenLanguage::Window &w, std::vector<float> &probs) {
            const qint64 second = w.start / 16000;
            asked.append(second);
            const Answer a = answers.count(second) ? answers[second] : Answer{};
            SpokenLanguage::Verdict v;
            v.skipped = a.skipped;
            v.rc = a.rc;
            v.broken = a.broken;
            // A negative rc leaves the probabilities untouched. Otherwise rc is used directly as
            // an index, so it must stay below the language count given to detect, which is 4 in
            // these tests.
            if (a.rc >= 0)
                probs[size_t(a.rc)] = a.p;
            return v;
        };
    }
};

TranscriptionSegment seg(double start, double end, const QString &text)
{
    TranscriptionSegment s;
    s.start = start;
    s.end = end;
    s.text = text;
    return s;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, and the columns must match its QFETCH names and
// types exactly.
class WhisperLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void windowCutting_data()
    {
        QTest::addColumn<qint64>("samples");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<QList<qint64>>("lengths");
        // A recording shorter than one window still gives a window, with its real length.
        QTest::newRow("4 s") << qint64(64000) << QList<qint64>{0} << QList<qint64>{64000};
        // 992000 samples are two full windows and a rest of 32000, or 2 s, which is dropped. In
        // the next row the rest is 80000 samples, or 5 s, and becomes a window of its own.
        QTest::newRow("62 s") << qint64(992000) << QList<qint64>{0, 480000} << QList<qint64>{480000, 480000};
        QTest::newRow("65 s") << qint64(1040000) << QList<qint64>{0, 480000, 960000} << QList<qint64>{480000, 480000, 80000};
        // With no samples the data pointer may be null, so the cut has to go by the count.
        QTest::newRow("empty") << qint64(0) << QList<qint64>{} << QList<qint64>{};
    }
    void windowCutting()
    {
        QFETCH(qint64, samples);
        QFETCH(QList<qint64>, starts);
        QFETCH(QList<qint64>, lengths);
        const std::vector<float> audio(size_t(samples), 0.1f);
        const auto windows = SpokenLanguage::cutWindows(audio.data(), samples);
        QList<qint64> gotStarts, gotLengths;
        for (const auto &w : windows) {
            gotStarts.append(w.start);
            gotLengths.append(w.length);
            // The tolerance is needed because 0.1f widened to double is not exactly 0.1.
            QVERIFY(qAbs(w.loudness - 0.1) < 1e-6);
        }
        QCOMPARE(gotStarts, starts);
        QCOMPARE(gotLengths, lengths);
    }

    void fiveLoudestAreJudgedLoudestFirst()
    {
        // The five loudest are 0.09, 0.08, 0.07, 0.06 and 0.05, at positions 2, 4, 6, 8 and 7.
        // Times 30 s, that gives the expected order 60, 120, 180, 240, 210. The levels are
        // shuffled so that neither time order nor the first five windows could pass.
        const auto audio = windowsOf({0.01f, 0.02f, 0.09f, 0.03f, 0.08f, 0.04f, 0.07f, 0.05f, 0.06f, 0.015f});
        ScriptedJudge judge;
        LogWatcher log;
        std::atomic_bool cancel{false};
        bool stageSet = false;
        const auto detection = SpokenLanguage::detect(audio.data(), qint64(audio.size()), 4, judge.judge(), code,
                                                      cancel, nullptr, [&] { stageSet = true; });
        QVERIFY(stageSet);
        QCOMPARE(judge.asked, (QList<qint64>{60, 120, 180, 240, 210}));
        QCOMPARE(detection.code, u"en"_s);
        // One line per judged window. The closing summary says "language detected from" and so
        // does not match this text.
        QCOMPARE(log.count(u"whisper: language at "_s), 5);
        QVERIFY(log.text().contains(u"whisper: language at 60 s: en (p = 1.00)"_s));
        QVERIFY(log.text().contains(u"whisper: language detected from 5 speech window(s): en (p = 1.00)"_s));
    }

    void quietAndSilentRecordings()
    {
        // Shared by both blocks. The first block must leave its list of questions empty, or the
        // comparison at the end of the second would see more than window 0.
        ScriptedJudge judge;
        std::atomic_bool cancel{false};
        bool failed = false;
        {
            LogWatcher log;
            // Both levels, 0 and 0.0004, are too low even for the quiet fallback, so the judge is
            // never asked and judgedAny stays false.
            const auto silent = windowsOf({0.0f, 0.0004f});
            const auto d = SpokenLanguage::detect(silent.data(), qint64(silent.size()), 4, judge.judge(), code,
                                                  cancel, &failed);
            QVERIFY(d.code.isEmpty());
            QVERIFY(!d.judgedAny);
            QVERIFY(judge.asked.isEmpty());
            QVERIFY(log.text().contains(u"whisper: no window loud enough for language detection; leaving it to whisper"_s));
        }
        {
            LogWatcher log;
            judge.answers[0] = {1, 0.8f};
            // 0.001 is loud enough for the quiet fallback and 0.0002 is not, so one window is
            // judged and its answer, index 1, decides for "de".
            const auto quiet = windowsOf({0.001f, 0.0002f});
            const auto d = SpokenLanguage::detect(quiet.data(), qint64(quiet.size()), 4, judge.judge(), code,
                                                  cancel, &failed);
            QCOMPARE(d.code, u"de"_s);
            QVERIFY(log.text().contains(u"whisper: quiet recording, judging the language from its loudest windows"_s));
            QCOMPARE(judge.asked, QList<qint64>{0});
        }
    }

    void failuresAndAggregation_data()
    {
        QTest::addColumn<QList<int>>("codes"); // rc per window, loudest first; 100 + n: broken
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("failedAfter"); // -1: untouched
        QTest::addColumn<int>("asked");
        // The first -6 ends detection: one question asked, no language, and the flag set to true.
        QTest::newRow("first -6 stops") << QList<int>{-6, 1, 1} << QString() << 1 << 1;
        // A -7 is passed over. The windows around it still decide, and the caller's flag is not
        // written.
        QTest::newRow("de, -7, de") << QList<int>{1, -7, 1} << u"de"_s << -1 << 3;
        // When no window gives a verdict but none fails with -6 either, the flag is written as
        // false rather than left alone.
        QTest::newRow("other negative code not counted") << QList<int>{-3, -3} << QString() << 0 << 2;
        QTest::newRow("-3 then -6 stops") << QList<int>{-3, -6, 1} << QString() << 1 << 2;
        // A broken judge also discards what was gathered before it: the first window voted "de",
        // yet the result is empty.
        QTest::newRow("broken after a judged window") << QList<int>{1, 106, 1} << QString() << 1 << 2;
    }
    void failuresAndAggregation()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, result);
        QFETCH(int, failedAfter);
        QFETCH(int, asked);
        std::vector<float> levels;
        ScriptedJudge judge;
        for (int i = 0; i < codes.size(); ++i) {
            // Falling levels of 0.5, 0.4, 0.3 make the loudest-first order equal to the order of
            // the row, so the codes are answered as listed.
            levels.push_back(0.5f - 0.1f * float(i));
            const int c = codes.at(i);
            // An entry of 100 or more becomes rc -6 with broken set, which separates it from a
            // plain -6.
            judge.answers[i * 30] = c >= 100 ? ScriptedJudge::Answer{-6, 0, true} : ScriptedJudge::Answer{c, 0.9f};
        }
        const auto audio = windowsOf(levels);
        std::atomic_bool cancel{false};
        // Run with both starting values: an untouched flag keeps each, a written one agrees.
        bool flags[2] = {false, true};
        for (bool &flag : flags) {
            judge.asked.clear();
            const auto d = SpokenLanguage::detect(audio.data(), qint64(audio.size()), 4, judge.judge(), code,
                                                  cancel, &flag);
            QCOMPARE(d.code, result);
            QCOMPARE(judge.asked.size(), asked);
        }
        // Equal flags mean that detect wrote the same value in both runs. If they still differ, as
        // false and true, it wrote nothing, and that is reported as -1.
        const int failed = flags[0] == flags[1] ? int(flags[0]) : -1;
        QCOMPARE(failed, failedAfter);
    }

    void equalSumsPickTheLowestIndex()
    {
        ScriptedJudge judge;
        // The louder window votes for index 2 and the quieter one for index 1, both with 0.5,
        // which a float holds exactly. The sums tie, and "de" wins by its lower index although
        // "fr" was heard first.
        judge.answers[0] = {2, 0.5f};
        judge.answers[30] = {1, 0.5f};
        const auto audio = windowsOf({0.2f, 0.1f});
        std::atomic_bool cancel{false};
        const auto d = SpokenLanguage::detect(audio.data(), qint64(audio.size()), 4, judge.judge(), code, cancel, nullptr);
        QCOMPARE(d.code, u"de"_s);
    }

    void cancellationEndsWithoutResult()
    {
        ScriptedJudge judge;
        const auto audio = windowsOf({0.2f, 0.1f});
        // Set before the call, so not even the first window may be judged. Cancelling is not a
        // failure, and the flag must stay false.
        std::atomic_bool cancel{true};
        bool failed = false;
        const auto d = SpokenLanguage::detect(audio.data(), qint64(audio.size()), 4, judge.judge(), code, cancel, &failed);
        QVERIFY(d.code.isEmpty());
        QVERIFY(judge.asked.isEmpty());
        QVERIFY(!failed);
    }

    void wordsFromTokens()
    {
        // A token with a leading space starts a new word and one without continues the current
        // word. A word takes its start from its first token and its end from its last: " he" and
        // "llo" give 1.0 to 1.5.
        WordAssembler words;
        words.add(" he", 1.0, 1.2);
        words.add("llo", 1.2, 1.5);
        words.add(" world", 1.6, 2.0);
        // A token of nothing but a space must not become an empty word, so the count below stays
        // at 3.
        words.add(" ", 2.0, 2.1);
        // U+00E9 split over two tokens decodes whole
        words.add(" caf", 2.1, 2.3);
        // This byte alone is not valid UTF-8. Decoding token by token would give replacement
        // characters, so the bytes must be joined before they are decoded.
        words.add(QByteArray("\xC3", 1), 2.3, 2.4);
        words.add(QByteArray("\xA9", 1), 2.4, 2.5);
        const auto list = words.finish();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).text, u"hello"_s);
        QCOMPARE(list.at(0).start, 1.0);
        QCOMPARE(list.at(0).end, 1.5);
        QCOMPARE(list.at(1).text, u"world"_s);
        QCOMPARE(list.at(2).text, QString::fromUtf8("caf\u00E9"));
        QCOMPARE(list.at(2).end, 2.5);
        // finish also empties the assembler, so a second call has nothing to return.
        QVERIFY(words.finish().isEmpty());
    }

    void keptCount_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("kept");
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve.append(i == 9 ? u" and so it ends."_s : u" and then"_s);
        QTest::newRow("last end in 9 of 12") << twelve << 9;
        // The only sentence end has six entries after it. That is too far back to give up, so all
        // seven are kept.
        QTest::newRow("six without marks") << QStringList{u" a."_s, u" b"_s, u" c"_s, u" d"_s, u" e"_s, u" f"_s, u" g"_s} << 7;
        // Here five entries follow the sentence end. That is still within reach, so the count
        // falls back to 1.
        QTest::newRow("end beyond six back") << QStringList{u" a."_s, u" b"_s, u" c"_s, u" d"_s, u" e"_s, u" f"_s} << 1;
        // The closing quotation mark and the trailing spaces are looked past to find the full
        // stop, so both entries are kept.
        QTest::newRow("quote closer") << QStringList{u" a"_s, QString::fromUtf8(" he said \u201Cyes.\u201D  ")} << 2;
        // U+300D after the ideographic full stop is not looked past, so the second entry does not
        // count as a sentence end and the first one decides.
        QTest::newRow("corner bracket is no closer") << QStringList{u" a."_s, QString::fromUtf8(" \u3002\u300D")} << 1;
        QTest::newRow("none") << QStringList{} << 0;
    }
    void keptCount()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, kept);
        QCOMPARE(keptCountToSentenceEnd(texts), kept);
    }

    void checkpointAcceptance()
    {
        TranscriptCheckpoint cp;
        cp.fingerprint = u"1:abc"_s;
        // The last segment ends at 10.9 s. Against 10.0 s of audio that is 0.9 s too long and
        // still accepted, while the 1.4 s over in the shorter case below is refused.
        cp.segments = {seg(0, 5, u"a"_s), seg(5, 10.9, u"b"_s)};
        cp.rawTexts = {u" a"_s, u" b"_s};
        QVERIFY(checkpointUsable(cp, u"1:abc"_s, 10.0));
        QVERIFY(!checkpointUsable(cp, u"1:abd"_s, 10.0));
        QVERIFY(!checkpointUsable(cp, u"1:abc"_s, 9.5)); // ends 1.4 s after the audio
        // Segments and raw texts belong together by position, so a checkpoint with two segments
        // and one raw text is refused.
        cp.rawTexts.removeLast();
        QVERIFY(!checkpointUsable(cp, u"1:abc"_s, 10.0));
    }

    void resumePointAndProgress()
    {
        const qint64 total = 100 * 16000;
        ResumePoint p = resumePointAfter({}, total);
        QCOMPARE(p.startSample, 0);
        QCOMPARE(p.progressBase, 0);
        QVERIFY(p.decodes);
        // 40.0 s times 16000 is sample 640000, and 40 of 100 s gives a progress base of 40.
        p = resumePointAfter({seg(0, 40.0, u"a"_s)}, total);
        QCOMPARE(p.startSample, 640000);
        QCOMPARE(p.offsetSeconds, 40.0);
        QCOMPARE(p.progressBase, 40);
        // The decoder's own percentage covers just the remaining part: 40 + 50 % of the other 60 =
        // 70.
        QCOMPARE(overallProgress(p.progressBase, 50), 70);
        QCOMPARE(overallProgress(p.progressBase, 100), 100);
        QCOMPARE(overallProgress(0, 300), 100); // whisper.cpp over-reports on short audio
        // Half a second is left, too little to be worth decoding, so the resume counts as
        // complete.
        p = resumePointAfter({seg(0, 99.5, u"a"_s)}, total);
        QVERIFY(!p.decodes);
        // A segment may end after the audio does. The start is limited to the total so that it
        // cannot point past the last sample.
        p = resumePointAfter({seg(0, 120.0, u"a"_s)}, total);
        QCOMPARE(p.startSample, total);
        // Empty audio must not lead to a division by zero when the base is worked out.
        QCOMPARE(resumePointAfter({}, 0).progressBase, 0);
    }

    void speechOnlyAudio()
    {
        // Four seconds whose samples are their own index, speech at 1.0-2.0 s and 3.0-3.5 s.
        std::vector<float> samples(64000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(i);
        // Spans are in hundredths of a second. The samples count up to 63999, which a float holds
        // exactly, so a value read back tells which original position it came from.
        const SpeechOnlyAudio audio({{100, 200}, {300, 350}}, samples.data(), int(samples.size()), 0.1f);

        // The first segment with 0.1 s of overlap, 0.1 s of silence, the last segment alone.
        const std::vector<float> &speech = audio.samples();
        // 1.0 s of speech plus 0.1 s of overlap is 17600 samples, the silence 1600 and the last
        // segment 8000. The silence therefore begins at 17600 and the second segment at 19200.
        QCOMPARE(speech.size(), size_t(17600 + 1600 + 8000));
        QCOMPARE(speech[0], 16000.0f);
        QCOMPARE(speech[17599], float(16000 + 17599));
        QCOMPARE(speech[17600], 0.0f);
        QCOMPARE(speech[19199], 0.0f);
        QCOMPARE(speech[19200], 48000.0f);
        QCOMPARE(audio.segmentCount(), 2);
        // Speech alone: 1.0 s and 0.5 s, without the overlap or the inserted silence.
        QCOMPARE(audio.speechSeconds(), 1.5);

        // Speech maps one to one; the overlap holds at the segment's end; the silence spans the gap.
        const QList<QPair<qint64, qint64>> map{{0, 100}, {50, 150}, {100, 200}, {105, 200}, {110, 200},
                                               {115, 250}, {120, 300}, {140, 320}, {170, 350}, {400, 350}};
        for (const auto &[processed, original] : map)
            QCOMPARE(audio.toOriginalCs(processed), original);
        // Back: the first place of the speech-only audio that reaches an original time.
        QCOMPARE(audio.toProcessedCs(150), qint64(50));
        // Processed times 100 to 110 all map onto 200, and the earliest is returned.
        QCOMPARE(audio.toProcessedCs(200), qint64(100));
        QCOMPARE(audio.toProcessedCs(250), qint64(115));
        QCOMPARE(audio.toProcessedCs(320), qint64(140));
        QCOMPARE(audio.toProcessedCs(10000), qint64(170));
        // A resume can go on from an original time only where one place maps onto it: not at the
        // first segment's end, which the whole overlap holds.
        QVERIFY(!audio.placesUniquely(200));
        for (const qint64 original : {qint64(150), qint64(199), qint64(250), qint64(320), qint64(350), qint64(10000)})
            QVERIFY2(audio.placesUniquely(original), qPrintable(QString::number(original)));

        // Without any speech spans there is no audio, and times pass through unchanged.
        const SpeechOnlyAudio none({}, samples.data(), int(samples.size()), 0.1f);
        QVERIFY(none.samples().empty());
        QCOMPARE(none.toOriginalCs(42), qint64(42));
    }

    // The speech-only audio made from a decode handed over in blocks is the one made from the
    // whole decoded audio, sample for sample: resampled compressed input, whose blocks come in
    // sizes of the resampler's choosing, with segments across block edges and overlaps that reach
    // over the next segments.
    void speechOnlyAudioFromBlocks_data()
    {
        // A vector of spans can be a test column because it is declared as a metatype at the top.
        QTest::addColumn<std::vector<SpeechOnlyAudio::Span>>("speech");
        QTest::addColumn<float>("overlapSeconds");
        QTest::newRow("several segments") << std::vector<SpeechOnlyAudio::Span>{{50, 180}, {400, 420}, {1000, 1490}}
                                          << 0.1f;
        // The first segment ends at 300, and 0.5 s of overlap reaches to 350, beyond the next two
        // segments and into the fourth.
        QTest::newRow("overlap over later segments")
            << std::vector<SpeechOnlyAudio::Span>{{100, 300}, {305, 310}, {312, 330}, {331, 900}} << 0.5f;
        // The sound lasts 20 s, about 2000 hundredths, so the last span has to be cut at the end
        // of the audio.
        QTest::newRow("past the end") << std::vector<SpeechOnlyAudio::Span>{{1500, 1900}, {1950, 99999}} << 0.1f;
    }

    void speechOnlyAudioFromBlocks()
    {
        QFETCH(std::vector<SpeechOnlyAudio::Span>, speech);
        QFETCH(float, overlapSeconds);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"noise.flac"_s);
        // Writing at 44100 Hz and decoding to 16000 forces resampling. Noise has no repeating
        // pattern, so a block put even one sample off would show.
        QVERIFY(fixtures::writeSound(path, 44100, 1, fixtures::noise(44100 * 20, 0.5f), SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        std::vector<float> decoded;
        QVERIFY(decodeAudioFile(path, 16000, &decoded));
        const SpeechOnlyAudio whole(speech, decoded.data(), int(decoded.size()), overlapSeconds);

        // Built from the total length alone, so the layout is fixed before any sample arrives. The
        // blocks then fill it in.
        SpeechOnlyAudio streamed(speech, int(decoded.size()), overlapSeconds);
        qint64 position = 0;
        int blocks = 0;
        QVERIFY(decodeAudioFileInBlocks(path, 16000, [&](const float *samples, std::size_t count) {
            streamed.fill(position, samples, qint64(count));
            // Blocks come without a position, so it is counted here. It must grow after the fill,
            // since fill takes the position of the block's first sample.
            position += qint64(count);
            ++blocks;
            return true;
        }));
        QCOMPARE(position, qint64(decoded.size()));
        // With few blocks the segments might not cross an edge, and the comparison would prove
        // little.
        QVERIFY2(blocks > 5, qPrintable(QString::number(blocks)));
        QVERIFY(!whole.samples().empty());
        // This must come before std::mismatch, which reads the second range without knowing its
        // end.
        QCOMPARE(streamed.samples().size(), whole.samples().size());
        const auto differs = std::mismatch(whole.samples().begin(), whole.samples().end(), streamed.samples().begin());
        // Comparing the index of the first difference with the size makes a failure show where the
        // two diverge.
        QCOMPARE(qint64(differs.first - whole.samples().begin()), qint64(whole.samples().size()));
        QCOMPARE(streamed.segmentCount(), whole.segmentCount());
        for (qint64 cs = 0; cs < 2100; cs += 7)
            QCOMPARE(streamed.toOriginalCs(cs), whole.toOriginalCs(cs));
    }

    void repetitionSpans()
    {
        const QList<TranscriptionSegment> abbbc{seg(0, 2, u"A"_s), seg(2.5, 4, u"B"_s), seg(4, 6, u"B"_s),
                                                seg(6, 8, u"B"_s), seg(9, 10, u"C"_s)};
        // The span covers the gaps around the run: it starts where A ends, at 2.0 and not at B's
        // 2.5, and ends where C starts, at 9.0.
        auto span = RepetitionPasses::spanOf(abbbc, {1, 3}, 12.0);
        QCOMPARE(span.first, 2.0);
        QCOMPARE(span.second, 9.0);
        // A run at the start has no segment before it and begins at 0. A run at the end, checked
        // next, goes on to the end of the audio, 12.0.
        span = RepetitionPasses::spanOf(abbbc, {0, 1}, 12.0);
        QCOMPARE(span.first, 0.0);
        span = RepetitionPasses::spanOf(abbbc, {3, 4}, 12.0);
        QCOMPARE(span.second, 12.0);

        using Runs = QList<QPair<int, int>>;
        // Runs include both ends, so 4 and 5 are neighbours and merge. In the next case segment 5
        // lies between the runs and keeps them apart.
        QCOMPARE(RepetitionPasses::mergeRuns({{2, 4}, {5, 7}}), (Runs{{2, 7}}));
        QCOMPARE(RepetitionPasses::mergeRuns({{2, 4}, {6, 8}}), (Runs{{2, 4}, {6, 8}}));
    }

    void redecoding()
    {
        // A, B, B, B, C, D, E: one run, decoded again from 2.0 s to 9.0 s.
        QList<TranscriptionSegment> segments{seg(0, 2, u"A"_s), seg(2.5, 4, u"B"_s), seg(4, 6, u"B"_s),
                                             seg(6, 8, u"B"_s), seg(9, 10, u"C"_s), seg(10, 11, u"D"_s),
                                             seg(11, 12, u"E"_s)};
        QStringList raw{u" A"_s, u" B"_s, u" B"_s, u" B"_s, u" C"_s, u" D"_s, u" E"_s};
        QList<QPair<qint64, qint64>> asked;
        LogWatcher log;
        RepetitionPasses::redecodeRepetitions(
            segments, raw, 13 * 16000,
            [&](qint64 from, qint64 to, QList<TranscriptionSegment> &out, QStringList &texts) {
                asked.append({from, to});
                out = {seg(2.5, 5, u"B1"_s), seg(5, 8, u"B2"_s)};
                texts = {u" B1"_s, u" B2"_s};
                return true;
            },
            [] { return false; });
        // 2.0 s and 9.0 s times 16000. The single entry also proves that the run is decoded again
        // once, not once per copy.
        QCOMPARE(asked, (QList<QPair<qint64, qint64>>{{32000, 144000}}));
        QCOMPARE(raw.join(QString()), u" A B1 B2 C D E"_s);
        // Three of seven segments give way to two new ones. The raw texts must change in step, as
        // the line above checks.
        QCOMPARE(segments.size(), 6);
        QVERIFY(log.text().contains(u"[INFO    ]"_s));
        QVERIFY(log.text().contains(u"whisper: 3 segments repeat one line; 2.0-9.0 s decoded again: 2 segment(s)"_s));

        // Still repeating, or failing: one copy stays and the line is a warning.
        for (const bool fails : {false, true}) {
            QList<TranscriptionSegment> again{seg(0, 2, u"A"_s), seg(2, 4, u"B"_s), seg(4, 6, u"B"_s),
                                              seg(6, 8, u"B"_s), seg(8, 9, u"C"_s), seg(9, 10, u"D"_s),
                                              seg(10, 11, u"E"_s)};
            QStringList againRaw{u" A"_s, u" B"_s, u" B"_s, u" B"_s, u" C"_s, u" D"_s, u" E"_s};
            LogWatcher warn;
            RepetitionPasses::redecodeRepetitions(
                again, againRaw, 11 * 16000,
                [&](qint64, qint64, QList<TranscriptionSegment> &out, QStringList &texts) {
                    // "b!" counts as another B, so case and punctuation do not hide a repetition.
                    // Of the three, one is kept, and F stays as new text. The lists are filled
                    // even when the call fails, which shows that a failed result is ignored and
                    // the old run is cut to one copy.
                    out = {seg(2, 3, u"B"_s), seg(3, 4, u"B"_s), seg(4, 5, u"b!"_s), seg(5, 8, u"F"_s)};
                    texts = {u" B"_s, u" B"_s, u" b!"_s, u" F"_s};
                    return !fails;
                },
                [] { return false; });
            QCOMPARE(againRaw.join(QString()), fails ? u" A B C D E"_s : u" A B F C D E"_s);
            QVERIFY(warn.text().contains(u", still repeating, one copy kept"_s));
            QVERIFY(warn.text().contains(u"[WARNING ]"_s));
        }

        // Half the transcript repeats: left to the transcript check.
        QList<TranscriptionSegment> half;
        QStringList halfRaw;
        for (int i = 0; i < 10; ++i) {
            // Segments 0 to 4 share one text and 5 to 9 differ, so exactly 5 of 10 repeat. That is
            // already too many, and neither the decoder is called nor the list changed.
            half.append(seg(i, i + 1, i < 5 ? u"same"_s : u"other %1"_s.arg(i)));
            halfRaw.append(half.last().text);
        }
        LogWatcher skip;
        bool called = false;
        RepetitionPasses::redecodeRepetitions(
            half, halfRaw, 10 * 16000,
            [&](qint64, qint64, QList<TranscriptionSegment> &, QStringList &) { return called = true; },
            [] { return false; });
        QVERIFY(!called);
        QCOMPARE(half.size(), 10);
        QVERIFY(skip.text().contains(u"whisper: 5 of 10 segments repeat, not decoding them again"_s));
    }

    void prompt()
    {
        // The language code is matched without regard to case. "auto" and a language that has no
        // sentence, such as "sv" below, give an empty text instead of a default.
        QCOMPARE(WhisperPrompt::primingSentence(u"EN"_s).left(6), u"Hello."_s);
        QVERIFY(WhisperPrompt::primingSentence(u"fr"_s).endsWith(u"n'est-ce pas ?"_s));
        QVERIFY(WhisperPrompt::primingSentence(u"auto"_s).isEmpty());
        QVERIFY(WhisperPrompt::primingSentence(u"sv"_s).isEmpty());

        // One "token" per character keeps the arithmetic visible.
        auto chars = [](const QString &t) { return int(t.size()); };
        const QString vocabulary = u"Alice, Bob, Carol Smith."_s;
        QCOMPARE(WhisperPrompt::trimVocabularyToTokens(vocabulary, 100, chars), vocabulary);
        // "Alice, Bob." is exactly 11 characters, so the limit is inclusive and the closing full
        // stop counts. Names are dropped whole from the end, and the full stop is put back.
        QCOMPARE(WhisperPrompt::trimVocabularyToTokens(vocabulary, 11, chars), u"Alice, Bob."_s);
        QCOMPARE(WhisperPrompt::trimVocabularyToTokens(vocabulary, 6, chars), u"Alice."_s);
        // "Alice." needs 6, so with 5 not even the first name fits and the result is empty rather
        // than a cut name.
        QCOMPARE(WhisperPrompt::trimVocabularyToTokens(vocabulary, 5, chars), QString());
        QCOMPARE(WhisperPrompt::join(u"Hi."_s, u"Bob."_s), u"Hi. Bob."_s);
        // The separating space belongs between two texts. With one side empty, the other comes
        // back unchanged.
        QCOMPARE(WhisperPrompt::join(QString(), u"Bob."_s), u"Bob."_s);
        QCOMPARE(WhisperPrompt::join(u"Hi."_s, QString()), u"Hi."_s);
    }
};

// Runs without a GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(WhisperLogicTest)
#include "tst_whisperlogic.moc"
