// The language-model context on the hybrid qwen35 layout (gated delta-net layers with a
// full-attention layer every few layers) and the kept prompt of follow-up questions.
#include "GeneratedModels.h"
#include "LlamaContext.h"
#include "LlamaEngine.h"
#include "Logger.h"
#include "SummaryPresets.h"
#include "SummaryTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The generated models are built to say this reply, and conversation() puts the same text in as
// the earlier assistant turn, so a follow-up prompt repeats what the model has really answered.
const QString kAnswer = QStringLiteral("The budget grows by ten percent.");
const QString kSummary = QStringLiteral("**Summary:** The team agreed on the budget.");
// Must match the log wording of the context letter for letter: the hybrid test requires this line,
// and the attention test requires that no new one appears.
const QString kRefused = QStringLiteral("The model's memory cannot drop part of the last prompt; reading it again");

// Temperature 0 makes the replies repeatable, so the tests can compare whole strings. The system
// prompt cache is on here; the one test that needs it off changes its own copy.
LlamaParams cpuParams(const QString &model)
{
    LlamaParams p;
    p.modelPath = model;
    p.threads = 1; // the machine is shared; ggml threads spin
    p.gpuLayers = 0;
    p.useMlock = false;
    p.temperature = 0.0f;
    p.maxTokens = 64;
    p.cacheSystemPrompt = true;
    return p;
}

// Returns the system message, then the questions with kAnswer between them, and ends with a
// question. conversation(2) gives system, Question 0, kAnswer, Question 1. Each shorter
// conversation is therefore the beginning of the longer ones, which the tests of the kept prompt
// depend on.
std::vector<LlamaMessage> conversation(int turns)
{
    std::vector<LlamaMessage> messages{{QStringLiteral("system"),
                                        QStringLiteral("You answer questions about a meeting.\n\nFull meeting transcript:\n\n")
                                            + QStringLiteral("Me: The budget grows by ten percent next year. ").repeated(20)}};
    for (int i = 0; i < turns; ++i) {
        messages.push_back({QStringLiteral("user"), QStringLiteral("Question %1 about the budget?").arg(i)});
        // The last question gets no answer, since that is the one the model has to give.
        if (i + 1 < turns) messages.push_back({QStringLiteral("assistant"), kAnswer});
    }
    return messages;
}

} // namespace

class LlamaHybridTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    QString m_hybrid, m_plain, m_hybridSummary;

    // Reads the whole log again at each call, so it also sees lines written since the last one. A
    // file that cannot be opened gives an empty text, which lastRestored() turns into -1.
    QString logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The "N restored" of the context's last prompt line.
    int lastRestored() const
    {
        // The log grows over all tests, so the search runs from the end to find the line of the
        // latest generate() call.
        const QString log = logText();
        const qsizetype at = log.lastIndexOf(QStringLiteral("llama prompt: "));
        if (at < 0) return -1;
        const QString line = log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
        // Takes what follows the first bracket, then its first word: "(120 restored" gives "120
        // restored" and then 120. A word that is not a number would give 0.
        return line.section(QLatin1Char('('), 1).section(QLatin1Char(' '), 0, 0).toInt();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvid Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_llamahybrid"));
        // Set before the handlers and the back end start, because logText() reads its evidence
        // from this file.
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        installLlamaLogHandlers();
        llamaBackendInit();
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        ggufgen::ModelShape hybrid;
        hybrid.architecture = "qwen35";
        hybrid.nLayer = 4; // three delta-net layers, then full attention
        // The hybrid and the plain model give the same answer and differ in their layer layout, so
        // different cache behaviour in the two tests comes from the layout.
        m_hybrid = m_models.answering(QStringLiteral("hybrid"), kAnswer, false, hybrid);
        m_plain = m_models.answering(QStringLiteral("plain"), kAnswer);
        m_hybridSummary = m_models.answering(QStringLiteral("hybrid-summary"), kSummary, false, hybrid);
        QVERIFY2(!m_hybrid.isEmpty() && !m_plain.isEmpty(), qPrintable(m_models.error()));
    }

    // Pairs with llamaBackendInit(). The contexts and the engine are local to their tests, so they
    // are gone before the back end is freed.
    void cleanupTestCase() { llamaBackendFree(); }

    // One context serves all four requests, because each one is judged by what the previous one
    // left in memory. Reordering the calls would change what prefixReused() and the log should
    // say.
    void hybridModelAnswersAndReusesItsPrefix()
    {
        LlamaContext context;
        QString output, error;
        QString streamed;
        // Joins the pieces so that the streamed text can be compared with the final output; the
        // later calls pass an empty callback.
        const auto onPiece = [&streamed](const QString &piece) {
            streamed += piece;
            return true;
        };
        QVERIFY2(context.generate(conversation(1), cpuParams(m_hybrid), onPiece, output, error), qPrintable(error));
        QCOMPARE(output, kAnswer);
        QCOMPARE(streamed, kAnswer);
        QVERIFY(!context.prefixReused());
        const int systemTokens = lastRestored(); // the system message read and saved
        // Above zero also rules out the -1 of a missing log line. Below the prompt's length shows
        // that the question is not part of the saved prefix.
        QVERIFY(systemTokens > 0 && systemTokens < context.lastPromptTokens());

        // The follow-up shares more than the system message with the first prompt; the recurrent
        // layers refuse to drop the rest, so the saved system prefix is restored and the rest is
        // read again, with the same answer.
        QVERIFY2(context.generate(conversation(2), cpuParams(m_hybrid), {}, output, error), qPrintable(error));
        QCOMPARE(output, kAnswer);
        QVERIFY(context.prefixReused());
        QVERIFY(logText().contains(kRefused));
        // The same number as after the first request: the context fell back to exactly the system
        // message, neither to nothing nor to the longer shared part.
        QCOMPARE(lastRestored(), systemTokens);

        // A third time, and a request without the cache, still answer alike.
        QVERIFY2(context.generate(conversation(3), cpuParams(m_hybrid), {}, output, error), qPrintable(error));
        QCOMPARE(output, kAnswer);
        LlamaParams plain = cpuParams(m_hybrid);
        plain.cacheSystemPrompt = false;
        QVERIFY2(context.generate(conversation(1), plain, {}, output, error), qPrintable(error));
        QCOMPARE(output, kAnswer);
        // The flag describes the latest request: it was true after the second one and has to be
        // false once the cache is off, although the same context still runs.
        QVERIFY(!context.prefixReused());
    }

    // Counterpart of the hybrid test: with plain attention layers the end of the last prompt can
    // be dropped, so the shared beginning stays without a fallback to the system message.
    void attentionModelKeepsTheSharedPrompt()
    {
        LlamaContext context;
        QString output, error;
        QVERIFY2(context.generate(conversation(1), cpuParams(m_plain), {}, output, error), qPrintable(error));
        const int first = context.lastPromptTokens();
        const int systemTokens = lastRestored();
        // The hybrid test has already written refusals into the same log, so only the count before
        // and after the follow-up can show that none was added.
        const qsizetype refusals = logText().count(kRefused);
        QVERIFY2(context.generate(conversation(2), cpuParams(m_plain), {}, output, error), qPrintable(error));
        QCOMPARE(output, kAnswer);
        QVERIFY(context.prefixReused());
        // Everything up to the earlier answer stays in memory: more than the system message.
        QVERIFY2(lastRestored() > systemTokens && lastRestored() > first - 8, qPrintable(QString::number(lastRestored())));
        QCOMPARE(logText().count(kRefused), refusals);
    }

    // Takes the path through LlamaEngine, whose result arrives as a signal, instead of calling
    // LlamaContext directly.
    void summariesRunOnTheHybridModel()
    {
        LlamaConfig config;
        config.modelPath = m_hybridSummary;
        config.systemPrompt = defaultSummarySystemPrompt();
        config.threads = 1;
        config.maxTokens = 64;
        config.gpuLayers = 0;
        config.useMlockWhenCpu = false;
        config.temperature = 0.0f;
        LlamaEngine engine(config);
        // Both spies are connected before summarize() so that no signal can be missed.
        QSignalSpy completed(&engine, &LlamaEngine::summaryCompleted);
        QSignalSpy failed(&engine, &LlamaEngine::summaryFailed);
        SummaryTask task{QString(), QString()};
        task.inputText = QStringLiteral("Me: The budget grows by ten percent next year. Others: Agreed.");
        task.preset = QStringLiteral("meeting");
        task.language = QStringLiteral("en");
        engine.summarize(task);
        // Waits for either signal while events are processed, so a failure ends the wait at once
        // instead of using up the whole minute.
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty() || !failed.isEmpty(), 60000);
        // value() gives empty defaults when there is no failure signal, where at() would assert on
        // the empty list.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(1).toString()));
        QCOMPARE(completed.first().at(1).toString(), kSummary);
    }
};

QTEST_GUILESS_MAIN(LlamaHybridTest)
#include "tst_llamahybrid.moc"
