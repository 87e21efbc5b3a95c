// The diarization engine on sherpa-onnx with the small generated speaker models, and the memory plan
// that decides the window step before a run.

#include "CrashReporter.h"
#include "DiarizationEngine.h"
#include "DiarizationMemory.h"
#include "DialogueFixtures.h"
#include "LibraryPaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr quint64 GiB = 1073741824ULL;
}

// Runs a DiarizationEngine against a synthetic two-voice dialogue and checks its turns, speaker
// count, error texts, progress and cancellation, next to table tests of the memory functions that
// need no audio. initTestCase writes the dialogue and its script once, and the engine tests read
// both without changing them. Each engine test builds its own engine, so a cancel flag or damage
// report cannot leak into the next. The crash stage is shared by the whole process instead, which
// is why several tests end by checking that it is back at "idle".
class TestDiarizationEngine : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests create and removes them with the test object, so no test cleans
    // up after itself.
    QTemporaryDir m_dir;
    QString m_dialogue;
    // The ground truth written together with the WAV file: when each line is spoken and whether
    // the low voice speaks it.
    QList<dialogue::Turn> m_script;

    // Returned by value, so a test can change one setting, as givenCountIsUsed and failures do,
    // without affecting the others. The speaker count stays at its default here.
    DiarizationConfig modelsConfig() const
    {
        DiarizationConfig config;
        config.segmentationModel = dialogue::segmentationModel();
        config.embeddingModel = dialogue::embeddingModel();
        config.threshold = 1.2f;
        return config;
    }

    // The script's line that overlaps [start, end] most; -1 when none.
    int scriptLineAt(double start, double end) const
    {
        int best = -1;
        double bestOverlap = 0.0;
        for (int i = 0; i < m_script.size(); ++i) {
            const double overlap = std::min(end, m_script[i].end) - std::max(start, m_script[i].start);
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                best = i;
            }
        }
        return best;
    }

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them all if it fails, so they can rely on
    // the models and the dialogue being there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(dialogue::segmentationModel()), "generated speaker models missing");
        m_dialogue = m_dir.filePath(QStringLiteral("dialogue.wav"));
        QVERIFY(dialogue::writeDialogue(m_dialogue, dialogue::twoVoices(), &m_script));
    }

    // The expected bytes follow 4 × n × (n − 1), where n is 3 per second of audio at step 0.1 and
    // shrinks as the step grows. One hour at 0.2 gives n = 5400 and about 116.6 million bytes; ten
    // hours at 0.5 gives n = 21600 and 1866153600.
    void memoryPlan_data()
    {
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<float>("step");
        QTest::addColumn<quint64>("bytes");
        // Steps are the single-precision values widened, so 1 h at 0.1 is a little under the
        // 4 × 10800 × 10799 of exact decimals.
        QTest::newRow("1 h, ample memory: model's own step") << 16 * GiB << 3600.0 << true << 0.1f << quint64(466516786);
        // Step 0.1 would need about 1.87 billion bytes here. 40 % of 16 GiB would hold that, so
        // the row shows that ample memory does not lift the upper limit on the budget; doubling
        // the step brings the need back to that of one hour.
        QTest::newRow("2 h: step 0.2") << 16 * GiB << 7200.0 << true << 0.2f << quint64(466516786);
        // A refused plan still reports the coarsest step and what it would have needed, so both
        // columns are checked for refusals too.
        QTest::newRow("10 h: refused even at 0.5") << 64 * GiB << 36000.0 << false << 0.5f << quint64(1866153600);
        QTest::newRow("memory unknown: 1.5 GiB budget") << quint64(0) << 7200.0 << true << 0.2f << quint64(466516786);
        // 40 % of 1100000000 is 440000000, just under the 466516786 bytes of step 0.1, so the plan
        // moves on to 0.2.
        QTest::newRow("40 % of free memory") << quint64(1100000000) << 3600.0 << true << 0.2f << quint64(116618396);
        // The budget is 16000000 bytes, less than the 18653760 that even step 0.5 needs.
        QTest::newRow("little memory: nothing fits") << quint64(40000000) << 3600.0 << false << 0.5f << quint64(18653760);
        QTest::newRow("40 % of 2 GiB") << 2 * GiB << 3600.0 << true << 0.1f << quint64(466516786);
        QTest::newRow("no audio") << 16 * GiB << 0.0 << true << 0.1f << quint64(0);
        QTest::newRow("one second") << GiB << 1.0 << true << 0.1f << quint64(23);
    }

    void memoryPlan()
    {
        QFETCH(quint64, freeBytes);
        QFETCH(double, seconds);
        const DiarizationMemoryPlan plan = planDiarizationMemory(freeBytes, seconds);
        QTEST(plan.fits, "fits");
        QTEST(plan.windowStep, "step");
        QTEST(plan.bytes, "bytes");
    }

    // Zero stands for "unknown" in either column and must answer false, so missing information
    // never counts as a lack of memory. The first two rows place the limit for 2 GiB between half
    // an hour and one hour of audio; the last shows that 1 GiB is too little even for a minute.
    void parallelRule_data()
    {
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("lacks");
        QTest::newRow("2 GiB, 30 min") << 2 * GiB << 1800.0 << false;
        QTest::newRow("2 GiB, 1 h") << 2 * GiB << 3600.0 << true;
        QTest::newRow("4 GiB, 2 h") << 4 * GiB << 7200.0 << false;
        QTest::newRow("memory unknown") << quint64(0) << 7200.0 << false;
        QTest::newRow("length unknown") << GiB << 0.0 << false;
        QTest::newRow("below the reserve") << GiB << 60.0 << true;
    }

    void parallelRule()
    {
        QFETCH(quint64, freeBytes);
        QFETCH(double, seconds);
        QTEST(lacksMemoryForParallelDiarization(freeBytes, seconds), "lacks");
    }

    void twoVoicesGiveTwoSpeakers()
    {
        DiarizationEngine engine;
        // Attached before process() so that the very first signal, the 0, is recorded as well.
        QSignalSpy progress(&engine, &DiarizationEngine::progressUpdated);
        QList<DiarizationTurn> turns;
        int speakers = -1;
        QString error;
        QVERIFY2(engine.process(m_dialogue, modelsConfig(), turns, &speakers, &error), qPrintable(error));
        QCOMPARE(speakers, 2);
        // More turns than script lines are fine, since the engine may split a line at a pause;
        // fewer would mean that lines were merged or lost.
        QVERIFY(turns.size() >= m_script.size());

        // Progress: 0 first, 100 last, never backwards.
        QVERIFY(progress.size() >= 3);
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());

        // Sorted, and each voice keeps one speaker index: the low voice's lines share one, the
        // high voice's the other.
        int lowSpeaker = -1;
        int highSpeaker = -1;
        double speechOfScript = 0.0;
        double agreeing = 0.0;
        for (int i = 0; i < turns.size(); ++i) {
            if (i > 0)
                QVERIFY(turns[i].start >= turns[i - 1].start);
            QVERIFY(turns[i].speaker == 0 || turns[i].speaker == 1);
            const int line = scriptLineAt(turns[i].start, turns[i].end);
            QVERIFY2(line >= 0, "a turn where nobody speaks");
            // A reference, so the assignment below stores the index for whichever voice speaks
            // this line. The first turn matched to a voice fixes its index, and later turns are
            // measured against it, because the engine is free to number the voices either way
            // round.
            int &voiceSpeaker = m_script[line].low ? lowSpeaker : highSpeaker;
            if (voiceSpeaker < 0)
                voiceSpeaker = turns[i].speaker;
            const double length = turns[i].end - turns[i].start;
            speechOfScript += length;
            if (voiceSpeaker == turns[i].speaker)
                agreeing += length;
        }
        QVERIFY(lowSpeaker >= 0 && highSpeaker >= 0);
        QVERIFY(lowSpeaker != highSpeaker);
        // Weighted by duration rather than by number of turns, so a short stray turn does not fail
        // the test: with 40 s of turns, up to 2 s may carry the other index.
        QVERIFY2(agreeing >= 0.95 * speechOfScript, qPrintable(QString::number(agreeing / speechOfScript)));
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));
    }

    void givenCountIsUsed()
    {
        DiarizationEngine engine;
        DiarizationConfig config = modelsConfig();
        // The same recording gives two speakers in twoVoicesGiveTwoSpeakers, so a result of one
        // can only come from this setting.
        config.numSpeakers = 1;
        QList<DiarizationTurn> turns;
        int speakers = -1;
        QString error;
        QVERIFY2(engine.process(m_dialogue, config, turns, &speakers, &error), qPrintable(error));
        QCOMPARE(speakers, 1);
        for (const DiarizationTurn &turn : turns)
            QCOMPARE(turn.speaker, 0);
    }

    void compressedAudioIsConverted()
    {
        const QString mp3 = m_dir.filePath(QStringLiteral("dialogue.mp3"));
        QVERIFY(dialogue::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-y"), QStringLiteral("-loglevel"),
                                                             QStringLiteral("error"), QStringLiteral("-i"), m_dialogue,
                                                             mp3}));
        // Compared by name before and after the run instead of expecting an empty folder, so files
        // that were already there do not matter.
        const QStringList tmpBefore = QDir(LibraryPaths::tmpDir()).entryList(QDir::Files);
        DiarizationEngine engine;
        QList<DiarizationTurn> turns;
        int speakers = 0;
        QString error;
        QVERIFY2(engine.process(mp3, modelsConfig(), turns, &speakers, &error), qPrintable(error));
        QCOMPARE(speakers, 2);
        // The converted WAV file is deleted right after decoding.
        QCOMPARE(QDir(LibraryPaths::tmpDir()).entryList(QDir::Files), tmpBefore);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("segmentation");
        QTest::addColumn<QString>("embedding");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("damaged"); // the model file the engine names as damaged
        QTest::addColumn<QString>("what");    // and what it says is wrong with it
        const QString missing = m_dir.filePath(QStringLiteral("missing.onnx"));
        const QString truncated = m_dir.filePath(QStringLiteral("truncated.onnx"));
        {
            // The enclosing block closes both files at its end, which flushes the 1000 bytes to
            // disk before any row uses the path.
            QFile in(dialogue::segmentationModel());
            QVERIFY(in.open(QIODevice::ReadOnly));
            QFile out(truncated);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(in.read(1000));
        }
        // Cut in half, as an interrupted copy leaves it: the first fields are whole.
        const QString halfSegmentation = m_dir.filePath(QStringLiteral("half-segmentation.onnx"));
        const QString halfEmbedding = m_dir.filePath(QStringLiteral("half-embedding.onnx"));
        // Each half goes to its own file, so the damaged column can show which of the two models
        // the engine blames.
        for (const auto &[source, target] : {std::pair{dialogue::segmentationModel(), halfSegmentation},
                                             std::pair{dialogue::embeddingModel(), halfEmbedding}}) {
            QFile in(source);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(in.read(in.size() / 2));
        }
        const QString notAudio = m_dir.filePath(QStringLiteral("notes.wav"));
        {
            QFile f(notAudio);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("these are words, not sound");
        }
        const QString seg = dialogue::segmentationModel();
        const QString emb = dialogue::embeddingModel();
        const QString cut = QStringLiteral("the file ends before the model does");
        // The second path gets a "2" appended so that the message reveals which model was looked
        // for first. A missing file is not a damaged one, so the last two columns stay empty.
        QTest::newRow("both models missing: segmentation named")
            << missing << missing + QStringLiteral("2") << m_dialogue << QStringLiteral("Speaker model not found: ") + missing
            << QString() << QString();
        QTest::newRow("embedding model missing") << seg << missing << m_dialogue
                                                 << QStringLiteral("Speaker model not found: ") + missing << QString()
                                                 << QString();
        QTest::newRow("truncated model") << truncated << emb << m_dialogue
                                         << QStringLiteral("Could not initialize the speaker models") << truncated << cut;
        QTest::newRow("segmentation model cut in half") << halfSegmentation << emb << m_dialogue
                                                        << QStringLiteral("Could not initialize the speaker models")
                                                        << halfSegmentation << cut;
        QTest::newRow("embedding model cut in half") << seg << halfEmbedding << m_dialogue
                                                     << QStringLiteral("Could not initialize the speaker models")
                                                     << halfEmbedding << cut;
        // An empty error column means that any message will do, as long as there is one.
        QTest::newRow("not audio") << seg << emb << notAudio << QString() << QString() << QString();
        // A model of the other role never reaches sherpa-onnx, which ends the whole process on a
        // setting the role reads that the model lacks ("'window_size' does not exist in the
        // metadata", exit code 255), or crashes later on a voices model it could not make.
        const QString failed = QStringLiteral("Could not initialize the speaker models");
        const QString voices = QStringLiteral("a speaker-voices model, not a segmentation model");
        QTest::newRow("voices model as segmentation") << emb << emb << m_dialogue << failed << emb << voices;
        QTest::newRow("segmentation model as voices") << seg << seg << m_dialogue << failed << seg
                                                      << QStringLiteral("a segmentation model, not a speaker-voices model");
        // Both roles are wrong here, and the segmentation model is the one reported.
        QTest::newRow("models swapped") << emb << seg << m_dialogue << failed << emb << voices;
    }

    void failures()
    {
        QFETCH(QString, segmentation);
        QFETCH(QString, embedding);
        QFETCH(QString, audio);
        QFETCH(QString, error);
        QFETCH(QString, damaged);
        QFETCH(QString, what);
        DiarizationEngine engine;
        DiarizationConfig config = modelsConfig();
        config.segmentationModel = segmentation;
        config.embeddingModel = embedding;
        // Filled with a stale turn, and the count below with 5, to prove that a failed run clears
        // its outputs rather than leaving them as they were.
        QList<DiarizationTurn> turns{{1.0, 2.0, 0}};
        int speakers = 5;
        QString message;
        QVERIFY(!engine.process(audio, config, turns, &speakers, &message));
        QVERIFY(turns.isEmpty());
        QCOMPARE(speakers, 0);
        if (error.isEmpty())
            QVERIFY(!message.isEmpty());
        else
            QCOMPARE(message, error);
        QCOMPARE(engine.damagedModel(), damaged);
        QCOMPARE(engine.damage(), what);
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));
    }

    void cancelledBeforeTheRun()
    {
        DiarizationEngine engine;
        // Set before process(), which therefore must not reset the flag when it starts. Not even
        // the initial 0 % may be announced.
        engine.cancelRequested = true;
        QSignalSpy progress(&engine, &DiarizationEngine::progressUpdated);
        QList<DiarizationTurn> turns;
        int speakers = 0;
        QString error;
        QVERIFY(!engine.process(m_dialogue, modelsConfig(), turns, &speakers, &error));
        QCOMPARE(error, QStringLiteral("Cancelled"));
        QCOMPARE(progress.size(), 0);
    }

    void cancelledDuringTheRun()
    {
        DiarizationEngine engine;
        QList<int> seen;
        // The progress signal comes from inside the library's run, on this thread.
        connect(&engine, &DiarizationEngine::progressUpdated, &engine, [&](int percent) {
            seen << percent;
            // The opening 0 passes and the first real progress asks for the stop, so the
            // cancellation lands while the run is under way. At least two values must then be
            // seen, and 100 never.
            if (percent > 0)
                engine.cancelRequested = true;
        });
        QList<DiarizationTurn> turns;
        int speakers = 0;
        QString error;
        QVERIFY(!engine.process(m_dialogue, modelsConfig(), turns, &speakers, &error));
        QCOMPARE(error, QStringLiteral("Cancelled"));
        QVERIFY(turns.isEmpty());
        QVERIFY(seen.size() >= 2);
        QVERIFY(!seen.contains(100));
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));
    }

    // Calls the library's callback directly, without models or audio. It returns 0 to go on and 1
    // to stop.
    void progressCallback()
    {
        DiarizationEngine engine;
        QSignalSpy progress(&engine, &DiarizationEngine::progressUpdated);
        // Without an engine there is nobody to notify or to ask about cancelling, so the run
        // simply goes on.
        QCOMPARE(diarizationProgressCallback(1, 2, nullptr), 0);
        QCOMPARE(diarizationProgressCallback(3, 0, &engine), 0); // no total: 0 %
        QCOMPARE(diarizationProgressCallback(1, 4, &engine), 0);
        QCOMPARE(diarizationProgressCallback(1, 4, &engine), 0); // same percent: not again
        // 9 of 4 would be 225 %, which is reported as 100.
        QCOMPARE(diarizationProgressCallback(9, 4, &engine), 0); // clamped
        // Five calls give three signals, 0, 25 and 100: the null engine and the repeated 25 add
        // none.
        QCOMPARE(progress.size(), 3);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QCOMPARE(progress.at(1).at(0).toInt(), 25);
        QCOMPARE(progress.at(2).at(0).toInt(), 100);
        engine.cancelRequested = true;
        QCOMPARE(diarizationProgressCallback(2, 4, &engine), 1);
    }
};

// Supplies a main() with a QCoreApplication only, so the test runs without a display. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDiarizationEngine)
#include "tst_diarizationengine.moc"
