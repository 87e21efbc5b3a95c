#include "GeneratedModels.h"
#include "LlamaEngine.h"
#include "Logger.h"
#include "SummaryPresets.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kMeetingAnswer = QStringLiteral("**Summary:** The team agreed on the budget.");

// A transcript of `sentences` sentences in labelled paragraphs, about 14 tokens a sentence.
QString transcript(int sentences, quint32 seed = 7)
{
    static const QStringList words = {
        QStringLiteral("budget"), QStringLiteral("station"), QStringLiteral("tunnel"), QStringLiteral("schedule"),
        QStringLiteral("contract"), QStringLiteral("design"), QStringLiteral("review"), QStringLiteral("safety"),
        QStringLiteral("delivery"), QStringLiteral("concrete"), QStringLiteral("signal"), QStringLiteral("engineer"),
        QStringLiteral("payment"), QStringLiteral("planning"), QStringLiteral("railway"), QStringLiteral("inspection")};
    QRandomGenerator random(seed);
    QString text;
    for (int s = 0; s < sentences; ++s) {
        if (s % 6 == 0) text += (s % 12 == 0 ? QStringLiteral("\n\nMe: ") : QStringLiteral("\n\nOthers: "));
        QStringList sentence{QStringLiteral("We")};
        for (int w = 0; w < 11; ++w) sentence << words[int(random.bounded(words.size()))];
        text += sentence.join(QLatin1Char(' ')) + QStringLiteral(". ");
    }
    return text.trimmed();
}

SummaryTask task(const QString &text, const QString &preset = QStringLiteral("meeting"))
{
    SummaryTask t{QString(), QString()};
    t.inputText = text;
    t.preset = preset;
    t.language = QStringLiteral("en");
    return t;
}

} // namespace

class LlamaEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    QString m_meeting;   // answers the meeting format and ends
    QString m_endless;   // never ends
    QString m_title;     // answers a title
    QString m_wideMeeting; // the meeting answer with a 32768-token training context

    QString logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    LlamaConfig config(const QString &model, int maxTokens = 64) const
    {
        LlamaConfig c;
        c.modelPath = model;
        c.systemPrompt = defaultSummarySystemPrompt();
        c.threads = 1;
        c.maxTokens = maxTokens;
        c.gpuLayers = 0;
        c.useMlockWhenCpu = false;
        c.temperature = 0.0f;
        return c;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvid Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_llamaengine"));
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        installLlamaLogHandlers();
        llamaBackendInit();
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_meeting = m_models.answering(QStringLiteral("meeting"), kMeetingAnswer);
        m_endless = m_models.answering(QStringLiteral("endless"), QStringLiteral(" alpha beta gamma delta"), true);
        m_title = m_models.answering(QStringLiteral("title"), QStringLiteral("Title: \"Budget Review.\""));
        ggufgen::ModelShape wide;
        wide.contextLength = 32768;
        m_wideMeeting = m_models.answering(QStringLiteral("wide"), kMeetingAnswer, false, wide);
        QVERIFY(!m_meeting.isEmpty() && !m_endless.isEmpty() && !m_title.isEmpty() && !m_wideMeeting.isEmpty());
    }

    void cleanupTestCase() { llamaBackendFree(); }

    // The summary engine on the weight types of the catalogue's models.
    void quantisedSummaries_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("q4_0") << QStringLiteral("q4_0");
        QTest::newRow("q4_K") << QStringLiteral("q4_K");
        QTest::newRow("q8_0") << QStringLiteral("q8_0");
    }
    void quantisedSummaries()
    {
        QFETCH(QString, type);
        ggufgen::ModelShape shape;
        shape.matrixType = type.toStdString();
        shape.nEmbd = 256; // q4_K packs rows of 256 weights
        shape.nFf = 512;
        const QString model = m_models.answering(QStringLiteral("summary-") + type, kMeetingAnswer, false, shape);
        QVERIFY2(!model.isEmpty(), qPrintable(m_models.error()));
        LlamaEngine engine(config(model));
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy failed(&engine, &LlamaEngine::summaryFailed);
        engine.summarize(task(transcript(20)));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().at(1).toString(), kMeetingAnswer);
    }

    void chunkBudget_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("maxTokens");
        QTest::addColumn<QString>("line");
        QTest::newRow("4096/768") << false << 768 << QStringLiteral("1 chunk(s) of <= 2816 tokens (ceiling 4096)");
        QTest::newRow("32768/768") << true << 768 << QStringLiteral("1 chunk(s) of <= 8192 tokens (ceiling 32768)");
        QTest::newRow("4096/3000") << false << 3000 << QStringLiteral("1 chunk(s) of <= 1024 tokens (ceiling 4096)");
    }
    void chunkBudget()
    {
        QFETCH(bool, wide);
        QFETCH(int, maxTokens);
        QFETCH(QString, line);
        LlamaEngine engine(config(wide ? m_wideMeeting : m_meeting, maxTokens));
        QSignalSpy progress(&engine, &LlamaEngine::progressUpdated);
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        engine.summarize(task(transcript(20)));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().at(1).toString(), kMeetingAnswer);
        QVERIFY(logText().contains(line));
        // One chunk: no merge step.
        for (const auto &args : progress) QVERIFY(args.at(1).toInt() != 95);
        QCOMPARE(progress.last().at(1).toInt(), 100);
    }

    void threeChunksProgressAndMerge()
    {
        LlamaEngine engine(config(m_meeting, 768));
        QSignalSpy progress(&engine, &LlamaEngine::progressUpdated);
        QSignalSpy chunks(&engine, &LlamaEngine::chunkProcessed);
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        const QString text = transcript(480);
        const LlamaParams params = engine.paramsFromConfig();
        const QStringList split = engine.splitSentences(text, 2816, params);
        QCOMPARE(split.size(), 3);
        engine.summarize(task(text));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(chunks.count(), 3);

        QList<int> values;
        for (const auto &args : progress) values << args.at(1).toInt();
        const QList<int> milestones{33, 66, 100, 95, 100};
        QCOMPARE(values.mid(values.size() - 2), (QList<int>{95, 100}));
        const int after1 = int(values.indexOf(33));
        const int after2 = int(values.indexOf(66));
        const int after3 = int(values.indexOf(100));
        QVERIFY(after1 > 0 && after2 > after1 && after3 > after2);
        for (int k = 0; k < after1; ++k) QVERIFY(values[k] <= 32);
        for (int k = after1 + 1; k < after2; ++k) QVERIFY(values[k] >= 33 && values[k] <= 65);
        for (int k = after2 + 1; k < after3; ++k) QVERIFY(values[k] >= 66 && values[k] <= 98);
        Q_UNUSED(milestones);
    }

    void sentenceChunking()
    {
        LlamaEngine engine(config(m_meeting));
        const LlamaParams params = engine.paramsFromConfig();
        const QString text = transcript(200);
        const QStringList chunks = engine.splitSentences(text, 600, params);
        QVERIFY(chunks.size() >= 4);
        for (const QString &chunk : chunks) {
            QVERIFY(LlamaContext().countTokens(chunk, params, nullptr) <= 600);
            QVERIFY(chunk.endsWith(QLatin1Char('.')));
        }
        // Nothing lost or repeated: the words in order are the same.
        const QRegularExpression space(QStringLiteral("\\s+"));
        QCOMPARE(chunks.join(QLatin1Char(' ')).split(space), text.split(space));
        // A single sentence longer than the budget is cut at words; a giant word is halved.
        const QString longSentence = QStringLiteral("word ").repeated(300).trimmed();
        const QStringList pieces = engine.splitSentences(longSentence + QStringLiteral(". Short one."), 100, params);
        QVERIFY(pieces.size() >= 3);
        const QString giant = QString(3000, QLatin1Char('q'));
        const QStringList halves = engine.splitSentences(giant, 100, params);
        QCOMPARE(halves.join(QString()), giant);
        QVERIFY(halves.size() > 1);
    }

    void overflowResplits()
    {
        LlamaConfig c = config(m_meeting, 768);
        // A system prompt of about 1500 tokens leaves no room for a full 2816-token chunk.
        c.systemPrompt = defaultSummarySystemPrompt() + QLatin1Char('\n') + QStringLiteral("Keep every figure exact. ").repeated(300);
        LlamaEngine engine(c);
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy chunks(&engine, &LlamaEngine::chunkProcessed);
        engine.summarize(task(transcript(480)));
        QCOMPARE(completed.count(), 1);
        QVERIFY(logText().contains(QStringLiteral("[LlamaEngine] chunk 1 does not fit (Prompt is ")));
        QVERIFY(logText().contains(QStringLiteral("the rest cut to <= 1408 tokens")));
        QVERIFY(chunks.count() > 3);

        // 1024 halves to 512 once; the second overflow ends the job with the overflow text.
        LlamaConfig tight = config(m_meeting, 3000);
        tight.systemPrompt = QStringLiteral("Keep every figure exact. ").repeated(130);
        LlamaEngine failing(tight);
        QSignalSpy failed(&failing, &LlamaEngine::summaryFailed);
        failing.summarize(task(transcript(300)));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().at(1).toString().contains(QStringLiteral("it exceeds the largest context")));
        QVERIFY(logText().contains(QStringLiteral("the rest cut to <= 512 tokens")));
    }

    void failedMergeKeepsChunkSummaries()
    {
        // Notes of about 700 tokens per chunk: five of them do not fit one merge prompt.
        LlamaEngine engine(config(m_endless, 700));
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy chunks(&engine, &LlamaEngine::chunkProcessed);
        engine.summarize(task(transcript(1000), QStringLiteral("lecture")));
        QCOMPARE(completed.count(), 1);
        QVERIFY(chunks.count() >= 5);
        QStringList parts;
        for (const auto &args : chunks) parts << args.at(2).toString();
        QCOMPARE(completed.first().at(1).toString(), parts.join(QStringLiteral("\n\n")));
        QVERIFY(logText().contains(QStringLiteral("[LlamaEngine] reduce pass failed (Prompt is ")));
    }

    void failuresAndCancel()
    {
        LlamaEngine engine(config(m_meeting));
        QSignalSpy started(&engine, &LlamaEngine::summaryStarted);
        QSignalSpy failed(&engine, &LlamaEngine::summaryFailed);

        engine.summarize(task(QStringLiteral("   \n ")));
        QCOMPARE(failed.last().at(1).toString(), QStringLiteral("Nothing to summarize: the transcript is empty"));
        SummaryTask fromFile = task(QString());
        fromFile.inputPath = m_logDir.filePath(QStringLiteral("absent.txt"));
        engine.summarize(fromFile);
        QCOMPARE(failed.last().at(1).toString(), QStringLiteral("Input file does not exist: %1").arg(fromFile.inputPath));
        QCOMPARE(started.count(), 0);

        LlamaConfig missing = config(m_models.path(QStringLiteral("absent")));
        engine.setConfig(missing);
        engine.summarize(task(transcript(5)));
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.last().at(1).toString(), QStringLiteral("Llama model not found: %1").arg(missing.modelPath));

        // Cancel while a chunk is being generated.
        engine.setConfig(config(m_endless, 2000));
        connect(&engine, &LlamaEngine::progressUpdated, &engine, [&engine] { engine.cancel(); });
        engine.summarize(task(transcript(5), QStringLiteral("lecture")));
        QCOMPARE(failed.last().at(1).toString(), QStringLiteral("Summary cancelled by user"));
        QVERIFY(!engine.isBusy());
        QVERIFY(!engine.releaseModelIfIdle()); // a CPU model is never released for a transcription
    }

    void cpuForNextJobIsConsumed()
    {
        QSettings().setValue(QStringLiteral("engines/cpuForNextJob"), QStringLiteral("llama"));
        LlamaConfig c = config(m_meeting);
        c.gpuLayers = -1;
        LlamaEngine engine(c);
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        engine.summarize(task(transcript(10)));
        QCOMPARE(completed.count(), 1);
        QVERIFY(logText().contains(QStringLiteral("this summary runs on the CPU")));
        QVERIFY(!QSettings().contains(QStringLiteral("engines/cpuForNextJob")));
    }

    void titles()
    {
        LlamaEngine engine(config(m_title));
        QSignalSpy started(&engine, &LlamaEngine::summaryStarted);
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy failed(&engine, &LlamaEngine::summaryFailed);
        QSignalSpy progress(&engine, &LlamaEngine::progressUpdated);

        engine.summarize(task(QStringLiteral("   "), kTitlePresetId));
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.last().at(1).toString(), QStringLiteral("Nothing to title"));

        engine.summarize(task(QStringLiteral("Notes on the budget. ").repeated(500), kTitlePresetId));
        QCOMPARE(completed.last().at(1).toString(), QStringLiteral("Budget Review"));
        const int longPrompt = engine.languageModel().lastPromptTokens();
        const QString exact = QStringLiteral("Notes on the budget. ").repeated(500).trimmed().left(6000);
        engine.summarize(task(exact, kTitlePresetId));
        QCOMPARE(engine.languageModel().lastPromptTokens(), longPrompt);
        QCOMPARE(progress.count(), 0);
    }

    void twoHourTranscript()
    {
        // About 18,000 words: two hours of speech.
        LlamaEngine engine(config(m_meeting, 128));
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy chunks(&engine, &LlamaEngine::chunkProcessed);
        engine.summarize(task(transcript(1500)));
        QCOMPARE(completed.count(), 1);
        QVERIFY(chunks.count() >= 6);
        QVERIFY(logText().contains(QStringLiteral(" chunk(s) of <= 3456 tokens (ceiling 4096)")));
    }
};

QTEST_GUILESS_MAIN(LlamaEngineTest)
#include "tst_llamaengine.moc"
