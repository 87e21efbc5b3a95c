/*
 * Runs LlamaContext end to end on generated models whose replies are scripted, so output, token
 * counts and error texts can be compared exactly. The setup slot sends logging to a temporary
 * file, starts the llama back end and builds four shared models; the slots after it mostly create
 * their own LlamaContext, call generate and then read its state. Facts the class does not expose,
 * such as a model load or the devices used, are checked in the log text. That log grows over the
 * whole run, so some slots count lines before and after a step. Pure helpers for context sizes and
 * UTF-8 decoding are checked without a model.
 */
#include "ComputeDevices.h"
#include "GeneratedModels.h"
#include "LlamaContext.h"
#include "Logger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Baseline for the slots: CPU, one thread and temperature 0, so that a run is repeatable. Slots
// change single fields from here, and the expected log lines with "mlock=no" depend on useMlock
// being false.
LlamaParams cpuParams(const QString &model)
{
    LlamaParams params;
    params.modelPath = model;
    params.gpuLayers = 0;
    params.threads = 1;
    params.temperature = 0.0f;
    params.useMlock = false;
    return params;
}

// Builds the messages in the order system, then user. An empty system text adds no message at all,
// so the prompt then holds the user turn alone.
std::vector<LlamaMessage> chat(const QString &user, const QString &system = QString())
{
    std::vector<LlamaMessage> messages;
    if (!system.isEmpty()) messages.push_back({QStringLiteral("system"), system});
    messages.push_back({QStringLiteral("user"), user});
    return messages;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The members below are filled once in
// initTestCase and then shared, so slots should treat the model files as read-only and ask for a
// variant when they need a changed one.
class LlamaContextTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    QString m_answer;   // answers "**Summary:** The team agreed on the budget." and ends
    QString m_endless;  // answers " alpha beta gamma delta" over and over
    QString m_split;    // answers "Caf", 0xC3, 0xA9, " ok": an é split over two tokens
    QString m_silent;   // ends at once
    // Number of tokens "Caf" takes in the generated vocabulary. It is measured rather than
    // assumed, because the expected token count of the split answer depends on it.
    int m_splitPrefixTokens = 0;

    // Returns everything logged since the run began, including lines from earlier slots, or an
    // empty string if the file cannot be opened. A match therefore proves that a line was written
    // at some time, not that the current slot wrote it.
    QString logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // For lines that an earlier slot may already have produced: take the count before the step and
    // compare the difference afterwards.
    int logCount(const QString &needle) const { return int(logText().count(needle)); }

private slots:
    void initTestCase()
    {
        // The log file is set before the handlers and the back end start, so that their messages
        // land in the file that logText reads.
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        installLlamaLogHandlers();
        llamaBackendInit();
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_answer = m_models.answering(QStringLiteral("answer"), QStringLiteral("**Summary:** The team agreed on the budget."));
        m_endless = m_models.answering(QStringLiteral("endless"), QStringLiteral(" alpha beta gamma delta"), true);
        // The script is given token by token here, since a plain answer text would not say where
        // "é" is cut. Its two bytes become separate tokens after the pieces of "Caf", followed by
        // " ok".
        std::vector<std::string> split = m_models.vocabulary().greedyPieces("Caf");
        m_splitPrefixTokens = int(split.size());
        split.insert(split.end(), {"\xC3", "\xA9", " ok"});
        m_split = m_models.scripted(QStringLiteral("split"), split);
        m_silent = m_models.scripted(QStringLiteral("silent"), {});
        // An empty path means that a model could not be generated. Failing here stops the run
        // early, with the generator's own message, instead of in each slot that loads a model.
        QVERIFY2(!m_answer.isEmpty() && !m_endless.isEmpty() && !m_split.isEmpty() && !m_silent.isEmpty(),
                 qPrintable(m_models.error()));
    }

    // Runs after the last slot. The contexts are locals of their slots, so their models are gone
    // before the back end is freed.
    void cleanupTestCase() { llamaBackendFree(); }

    void ramTable_data()
    {
        QTest::addColumn<quint64>("ram");
        QTest::addColumn<int>("ceiling");
        const quint64 GiB = 1073741824ull;
        // The casts matter: a value streamed into a row must have exactly the column's type, and a
        // plain 0 would be an int. Zero stands for an unknown amount of memory and gets the lowest
        // ceiling.
        QTest::newRow("unknown") << quint64(0) << 16384;
        // One byte below each step must still give the lower ceiling, which pins the comparison as
        // "at least": 8 GiB - 1 gives 16384 and 8 GiB gives 32768.
        QTest::newRow("8 GiB - 1") << 8 * GiB - 1 << 16384;
        QTest::newRow("8 GiB") << 8 * GiB << 32768;
        QTest::newRow("16 GiB - 1") << 16 * GiB - 1 << 32768;
        QTest::newRow("16 GiB") << 16 * GiB << 65536;
        QTest::newRow("32 GiB") << 32 * GiB << 131072;
    }
    void ramTable()
    {
        QFETCH(quint64, ram);
        QFETCH(int, ceiling);
        QCOMPARE(contextCeilingForRamBytes(ram), ceiling);
    }

    void kvCostAndSizes()
    {
        const KvCacheDims qwen{28, 16, 8, 2048};
        // 28 * 8 * (2048 / 16) = 28672 values, times 4 bytes, makes 114688 bytes per token.
        QCOMPARE(kvBytesPerToken(qwen), uint64_t(114688));
        // 1073741824 / 114688 is about 9362.3, and the result is rounded down so that the cache
        // stays inside the budget.
        QCOMPARE(kvTokensFitting(qwen, 1073741824ull), 9362);
        // The second field is a divisor in the cost, so zero has to be caught. The cost is then 0,
        // and the next check shows that a zero cost yields 0 tokens instead of a division by zero.
        QCOMPARE(kvBytesPerToken(KvCacheDims{28, 0, 8, 2048}), uint64_t(0));
        QCOMPARE(kvTokensFitting(KvCacheDims{}, 1000), 0);
        // The cost here is 4 bytes per token, so the quotient is far beyond an int and must be
        // clamped to INT_MAX, not wrapped.
        QCOMPARE(kvTokensFitting(KvCacheDims{1, 1, 1, 1}, ~0ull), INT_MAX);

        // Sizes go up to the next multiple of 4096, and an exact multiple stays as it is: 4097
        // becomes 8192, 8193 becomes 12288.
        QCOMPARE(roundContextSize(1), 4096);
        QCOMPARE(roundContextSize(4096), 4096);
        QCOMPARE(roundContextSize(4097), 8192);
        QCOMPARE(roundContextSize(8193), 12288);

        // Each step halves the size until it would drop below 4096, which then becomes the last
        // step: 5000 / 2 = 2500 is replaced by 4096. A start below 4096 has a single step, and 100
        // is raised to 256.
        QCOMPARE(contextSizeLadder(20000), (std::vector<int>{20000, 10000, 5000, 4096}));
        QCOMPARE(contextSizeLadder(3000), (std::vector<int>{3000}));
        QCOMPARE(contextSizeLadder(100), (std::vector<int>{256}));
        QCOMPARE(contextSizeLadder(8192), (std::vector<int>{8192, 4096}));
    }

    void utf8Streaming_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("ascii") << QList<QByteArray>{"ab", "c"} << QStringList{QStringLiteral("ab"), QStringLiteral("c")};
        QTest::newRow("split two-byte") << QList<QByteArray>{"Caf\xC3", "\xA9!"} << QStringList{QStringLiteral("Caf"), QStringLiteral("é!")};
        // The four bytes arrive as 2 + 1 + 1. The first two pushes return empty text because the
        // character is incomplete, and the third returns it whole.
        QTest::newRow("split emoji") << QList<QByteArray>{"\xF0\x9F", "\x98", "\x80"}
                                     << QStringList{QString(), QString(), QString::fromUtf8("\xF0\x9F\x98\x80")};
        // 0xFF can never begin a UTF-8 sequence, so waiting for more bytes would be pointless. It
        // becomes U+FFFD at once and does not swallow the "b" of the next chunk.
        QTest::newRow("invalid byte passes")
            << QList<QByteArray>{"a\xFF", "b"} << QStringList{QStringLiteral("a") + QChar(0xFFFD), QStringLiteral("b")};
        QTest::newRow("stray continuation") << QList<QByteArray>{"\xA9x"} << QStringList{QString(QChar(0xFFFD)) + QLatin1Char('x')};
    }
    void utf8Streaming()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, pieces);
        Utf8StreamDecoder decoder;
        QStringList out;
        for (const QByteArray &chunk : chunks) out << decoder.push(chunk);
        QCOMPARE(out, pieces);
        // Each row ends on a complete or invalid sequence, so no bytes may be left waiting in the
        // decoder.
        QVERIFY(!decoder.hasPending());
    }

    void generatesTheScriptedAnswer()
    {
        LlamaContext llama;
        QStringList pieces;
        QString output, error;
        QVERIFY2(llama.generate(chat(QStringLiteral("Summarize this."), QStringLiteral("You are terse.")), cpuParams(m_answer),
                                [&](const QString &piece) { pieces << piece; return true; }, output, error),
                 qPrintable(error));
        QCOMPARE(output, QStringLiteral("**Summary:** The team agreed on the budget."));
        QCOMPARE(pieces.join(QString()), output);
        // Holds because each token of this answer is complete text and reaches the callback as one
        // piece. It would not hold for a character split over two tokens.
        QCOMPARE(llama.lastGeneratedTokens(), int(pieces.size()));
        QVERIFY(!llama.stoppedAtTokenLimit());
        QCOMPARE(llama.lastErrorKind(), int(LlamaContext::None));
        QVERIFY(llama.lastPromptTokens() > 10);
        QCOMPARE(llama.lastContextSize(), 4096);
        QCOMPARE(llama.fallbackLevel(), 0);
        QVERIFY(!llama.isBusy());

        // Sampling with temperature gives the same answer: the script dominates the logits.
        LlamaParams warm = cpuParams(m_answer);
        warm.temperature = 0.7f;
        // The same context is used again with a different prompt and an empty callback. The answer
        // must not depend on what the first call left behind, and the full text still arrives in
        // output.
        QVERIFY(llama.generate(chat(QStringLiteral("Again.")), warm, {}, output, error));
        QCOMPARE(output, QStringLiteral("**Summary:** The team agreed on the budget."));
    }

    // The weight types of the catalogue's models, on the CPU module chosen for this processor
    // (q4_0 and q4_K take ggml's repacked and, where enabled, AMX paths).
    void quantisedModelsAnswer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("q4_0") << QStringLiteral("q4_0");
        QTest::newRow("q4_K") << QStringLiteral("q4_K");
        QTest::newRow("q8_0") << QStringLiteral("q8_0");
    }
    void quantisedModelsAnswer()
    {
        QFETCH(QString, type);
        ggufgen::ModelShape shape;
        shape.matrixType = type.toStdString();
        shape.nEmbd = 256; // q4_K packs rows of 256 weights
        shape.nFf = 512;
        const QString answer = QStringLiteral("**Summary:** The team agreed on the budget.");
        // The type is part of the name, so the rows do not share one model file.
        const QString model = m_models.answering(QStringLiteral("chat-") + type, answer, false, shape);
        QVERIFY2(!model.isEmpty(), qPrintable(m_models.error()));
        LlamaContext llama;
        QString output, error;
        QVERIFY2(llama.generate(chat(QStringLiteral("Summarize this."), QStringLiteral("You are terse.")), cpuParams(model),
                                {}, output, error),
                 qPrintable(error));
        QCOMPARE(output, answer);
        // A second prompt on the loaded model, shorter and without a system message, must lead to
        // the same scripted answer.
        QVERIFY(llama.generate(chat(QStringLiteral("And the follow-up?")), cpuParams(model), {}, output, error));
        QCOMPARE(output, answer);
    }

    void splitCharacterReachesOnTokenOnce()
    {
        LlamaContext llama;
        QStringList pieces;
        QString output, error;
        QVERIFY2(llama.generate(chat(QStringLiteral("Where?")), cpuParams(m_split),
                                [&](const QString &piece) { pieces << piece; return true; }, output, error),
                 qPrintable(error));
        QCOMPARE(output, QStringLiteral("Café ok"));
        QCOMPARE(pieces.join(QString()), QStringLiteral("Café ok"));
        // The token with 0xC3 alone cannot be shown, so its byte is held until 0xA9 arrives and
        // "é" comes as one piece. The pieces of "Caf" vary with the vocabulary, which is why just
        // the last two are compared.
        QCOMPARE(pieces.mid(pieces.size() - 2), (QStringList{QStringLiteral("é"), QStringLiteral(" ok")}));
        // Counts tokens, not pieces: those of "Caf" plus 0xC3, 0xA9 and " ok".
        QCOMPARE(llama.lastGeneratedTokens(), m_splitPrefixTokens + 3);
    }

    void endOfGenerationFirst()
    {
        LlamaContext llama;
        int calls = 0;
        // The old text shows that generate clears output even when the model ends at once. An
        // empty reply is a success, and the callback is not called for it.
        QString output = QStringLiteral("stale"), error;
        QVERIFY(llama.generate(chat(QStringLiteral("Hi")), cpuParams(m_silent), [&](const QString &) { ++calls; return true; },
                               output, error));
        QVERIFY(output.isEmpty());
        QCOMPARE(calls, 0);
        QCOMPARE(llama.lastGeneratedTokens(), 0);
    }

    void tokenLimits()
    {
        LlamaContext llama;
        LlamaParams params = cpuParams(m_endless);
        params.maxTokens = 200;
        QString output, error;
        QVERIFY(llama.generate(chat(QStringLiteral("Go on.")), params, {}, output, error));
        QCOMPARE(llama.lastGeneratedTokens(), 200);
        QVERIFY(llama.stoppedAtTokenLimit());
        // The script repeats four one-token words, so 200 tokens are 50 rounds.
        QCOMPARE(output.count(QStringLiteral(" alpha")), 50);
        QVERIFY(logText().contains(QStringLiteral("llama generation stopped at the token limit (200)")));

        // Up to the end of the context: the context limit and the token limit meet.
        params.maxTokens = 0;
        // 512 is rounded up to 4096, which is also the ceiling, so the context cannot grow
        // further. With maxTokens 0 the reply may fill what the prompt leaves, 4096 - n tokens,
        // and stopping there is reported as reaching the token limit too.
        params.contextSize = 512;
        params.contextCeiling = 4096;
        params.batchSize = 512;
        LlamaContext small;
        QVERIFY(small.generate(chat(QStringLiteral("Go on.")), params, {}, output, error));
        const int n = small.lastPromptTokens();
        QCOMPARE(small.lastContextSize(), 4096);
        QCOMPARE(small.lastGeneratedTokens(), 4096 - n);
        QVERIFY(small.stoppedAtTokenLimit());
        QVERIFY(logText().contains(QStringLiteral("llama generation hit the context limit (4096)")));

        // onToken returning false keeps the first piece and succeeds.
        params.maxTokens = 50;
        QVERIFY(small.generate(chat(QStringLiteral("Go on.")), params, [](const QString &) { return false; }, output, error));
        QCOMPARE(output, QStringLiteral(" alpha"));
        // The previous call on this context set the flag, so this also checks that each generate
        // starts with it cleared.
        QVERIFY(!small.stoppedAtTokenLimit());
    }

    void promptTooLong()
    {
        LlamaContext llama;
        LlamaParams params = cpuParams(m_answer);
        params.maxTokens = 200;
        params.contextCeiling = 4096;
        // Each " budget" is one token, so the prompt is 3960 tokens plus the chat template's
        // share.
        const QString words = QStringLiteral(" budget").repeated(3960);
        QString output, error;
        QVERIFY(!llama.generate(chat(words), params, {}, output, error));
        const int n = llama.lastPromptTokens();
        // The reply reserve is maxTokens plus 16, here 216, and 4096 - 216 = 3880. The prompt has
        // to lie above that but within 4096, so that it is refused because of the reserve and not
        // for its own length.
        QVERIFY(n > 3880 && n <= 4096);
        QCOMPARE(llama.lastErrorKind(), int(LlamaContext::TooLong));
        QCOMPARE(error, QStringLiteral("Prompt is %1 tokens; with 216 tokens of reply it exceeds the largest context "
                                       "this machine allows (4096 tokens)").arg(n));

        // A negative maxTokens counts one reply token in the fit check: a prompt that leaves
        // exactly 17 tokens fits, one more word does not.
        params.maxTokens = -5;
        // n - 3960 is the template's share, so this many words give a prompt of exactly 4079
        // tokens. With the reserve of 1 + 16 that is 4096 and fits; one more word makes 4080 + 17
        // = 4097.
        const QString fitting = QStringLiteral(" budget").repeated(4096 - 17 - (n - 3960));
        QVERIFY2(llama.generate(chat(fitting), params, {}, output, error), qPrintable(error));
        QCOMPARE(llama.lastPromptTokens(), 4096 - 17);
        QVERIFY(!llama.generate(chat(fitting + QStringLiteral(" budget")), params, {}, output, error));
        QCOMPARE(llama.lastErrorKind(), int(LlamaContext::TooLong));
        QCOMPARE(error, QStringLiteral("Prompt is 4080 tokens; with 17 tokens of reply it exceeds the largest context "
                                       "this machine allows (4096 tokens)"));
    }

    void cancelDuringPrefill()
    {
        LlamaContext llama;
        LlamaParams params = cpuParams(m_endless);
        // A small batch splits the long prompt below, at least 1500 tokens, into more than 20
        // steps, which leaves time for the cancel to arrive while the prompt is still being read.
        params.batchSize = 64;
        params.maxTokens = 100;
        QString output, error;
        // Loads the model first, so that the cancelled call further down spends its time on the
        // prompt and not on loading.
        QVERIFY(llama.generate(chat(QStringLiteral("warm up")), params, {}, output, error));

        llama.cancel(); // before generate: no effect
        QVERIFY(llama.generate(chat(QStringLiteral("Go.")), params, {}, output, error));
        QVERIFY(!llama.lastCancelled());
        QCOMPARE(llama.lastGeneratedTokens(), 100);

        // A cancel sent while the context is idle is ignored, as shown above, so the thread waits
        // until generate reports busy. It has to be started before generate, which blocks this
        // thread.
        QThread *canceller = QThread::create([&llama] {
            while (!llama.isBusy()) QThread::yieldCurrentThread();
            llama.cancel();
        });
        canceller->start();
        const QString longPrompt = QStringLiteral(" budget review").repeated(1500);
        const bool ok = llama.generate(chat(longPrompt), params, {}, output, error);
        // The result is kept in ok and checked after the join. A failed QVERIFY returns from the
        // slot at once, and the thread would then go on using a destroyed context.
        canceller->wait();
        delete canceller;
        QVERIFY2(ok, qPrintable(error));
        // A cancelled call still returns true, so a caller has to ask lastCancelled to tell it
        // from an empty answer.
        QVERIFY(llama.lastCancelled());
        QVERIFY(output.isEmpty());
        QVERIFY(!llama.stoppedAtTokenLimit());
    }

    void systemPrefixIsRestored()
    {
        LlamaContext llama;
        LlamaParams params = cpuParams(m_answer);
        params.cacheSystemPrompt = true;
        const QString system = QStringLiteral("You answer questions about this transcript. ") + QStringLiteral("Words of the meeting. ").repeated(40);
        QString output, error;
        QVERIFY(llama.generate(chat(QStringLiteral("First question?"), system), params, {}, output, error));
        QVERIFY(!llama.prefixReused());
        QVERIFY(logText().contains(QStringLiteral("Saved prompt prefix: ")));

        QVERIFY(llama.generate(chat(QStringLiteral("Second question?"), system), params, {}, output, error));
        QVERIFY(llama.prefixReused());
        QCOMPARE(output, QStringLiteral("**Summary:** The team agreed on the budget."));
        const QRegularExpression restored(QStringLiteral("llama prompt: (\\d+) tokens \\((\\d+) restored\\)"));
        // Earlier calls wrote the same kind of line, so the last match is the one for the second
        // question. Without any match the captured text is empty, converts to 0 and fails the
        // check.
        auto it = restored.globalMatch(logText());
        QRegularExpressionMatch last;
        while (it.hasNext()) last = it.next();
        QVERIFY(last.captured(2).toInt() > 40);
        // The new question still has to be read, so the restored part must be smaller than the
        // whole prompt.
        QVERIFY(last.captured(2).toInt() < last.captured(1).toInt());

        // A changed system message is read again.
        QVERIFY(llama.generate(chat(QStringLiteral("Third?"), system + QStringLiteral("More.")), params, {}, output, error));
        QVERIFY(!llama.prefixReused());
    }

    void plainConcatenationWithoutTemplate()
    {
        ggufgen::ModelShape shape;
        shape.withChatTemplate = false;
        const QString model = m_models.answering(QStringLiteral("plain"), QStringLiteral(" fine"), false, shape);
        QVERIFY(!model.isEmpty());
        LlamaContext llama;
        QString output, error;
        QVERIFY(llama.generate(chat(QStringLiteral("Question"), QStringLiteral("System")), cpuParams(model), {}, output, error));
        QCOMPARE(output, QStringLiteral(" fine"));
        QVERIFY(logText().contains(QStringLiteral("Model has no chat template; using plain prompt concatenation")));
        // Without a template, each message is followed by a line break and the prompt ends with an
        // empty think block. Counting the same text with the same model checks this layout through
        // its token count.
        const int expected = llama.countTokens(QStringLiteral("System\nQuestion\n<think>\n\n</think>\n\n"), cpuParams(model), nullptr);
        QCOMPARE(llama.lastPromptTokens(), expected);
    }

    void loadFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("Llama model not found: ");
        // 1048575 is one byte short of 1 MiB, the smallest size accepted. The row at exactly 1 MiB
        // passes that check and must be caught by the next one, which compares the file with its
        // own layout.
        QTest::newRow("truncated") << QStringLiteral("truncated") << QStringLiteral("Llama model looks truncated (1048575 bytes): ");
        // Past the smallest size, a file cut anywhere is found damaged before llama.cpp reads it.
        const QString damaged = QStringLiteral("Llama model file is damaged (the file ends before the model does): ");
        QTest::newRow("exactly 1 MiB") << QStringLiteral("mebibyte") << damaged;
        QTest::newRow("cut in half") << QStringLiteral("half") << damaged;
        QTest::newRow("last byte missing") << QStringLiteral("lastbyte") << damaged;
        QTest::newRow("wrong magic") << QStringLiteral("magic")
                                     << QStringLiteral("Llama model file is damaged (the file is not laid out as a GGUF model): ");
        QTest::newRow("unknown architecture") << QStringLiteral("arch") << QStringLiteral("Failed to load llama model: ");
        QTest::newRow("repeated token") << QStringLiteral("repeated") << QStringLiteral("Failed to load llama model: ");
    }
    void loadFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, errorStart);
        QString model;
        if (kind == QLatin1String("missing")) {
            model = m_models.path(QStringLiteral("nothing-here"));
        } else if (kind == QLatin1String("truncated") || kind == QLatin1String("mebibyte")) {
            const int size = kind == QLatin1String("truncated") ? 1048575 : 1048576;
            // Cutting works on a copy of the answer model, which has to be larger than 1 MiB,
            // since truncate leaves a shorter array unchanged.
            model = m_models.variant(kind, m_answer, [size](QByteArray &bytes) { bytes.truncate(size); });
        } else if (kind == QLatin1String("half") || kind == QLatin1String("lastbyte")) {
            const bool half = kind == QLatin1String("half");
            model = m_models.variant(kind, m_answer, [half](QByteArray &bytes) {
                bytes.truncate(half ? bytes.size() / 2 : bytes.size() - 1);
            });
        } else if (kind == QLatin1String("repeated")) {
            // Two tokens of equal length: one becomes the other.
            model = m_models.variant(kind, m_answer, [](QByteArray &bytes) {
                // Both names are 11 bytes long, so no offset in the file moves and the layout
                // check still passes. The duplicate is then found while llama.cpp loads the
                // vocabulary.
                const qsizetype at = bytes.indexOf("<|fim_pad|>");
                if (at >= 0) bytes.replace(at, 11, "<|box_end|>");
            });
        } else if (kind == QLatin1String("magic")) {
            model = m_models.variant(kind, m_answer, [](QByteArray &bytes) { bytes.replace(0, 4, "XXXX"); });
        } else {
            ggufgen::ModelShape shape;
            shape.architecture = "morvidnet";
            model = m_models.answering(kind, QStringLiteral(" x"), false, shape);
        }
        QVERIFY(!model.isEmpty());
        LlamaContext llama;
        QString output, error;
        QVERIFY(!llama.generate(chat(QStringLiteral("Hi")), cpuParams(model), {}, output, error));
        QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        QVERIFY(error.endsWith(model));
        QCOMPARE(llama.lastErrorKind(), int(LlamaContext::LoadFailed));
        QString ceilingError;
        // The other entry points load the model as well and must report the same failure in their
        // own way: contextCeiling returns 0 with the same error text, countTokens returns -1 and
        // accepts a null error pointer.
        QCOMPARE(llama.contextCeiling(cpuParams(model), &ceilingError), 0);
        QCOMPARE(ceilingError, error);
        QCOMPARE(llama.countTokens(QStringLiteral("x"), cpuParams(model), nullptr), -1);
    }

    void loadReuseAndDevices()
    {
        LlamaContext llama;
        LlamaParams params = cpuParams(m_answer);
        const QString loading = QStringLiteral("Loading llama model: ") + m_answer;
        // Earlier slots have loaded this model already, so the loads are counted from here.
        const int before = logCount(loading);
        QVERIFY(llama.contextCeiling(params, nullptr) >= 4096);
        QVERIFY(llama.countTokens(QStringLiteral("hello world"), params, nullptr) == 2);
        // The two calls above share one load. Changing useMlock below makes the loaded model
        // unsuitable, which gives the second load.
        QCOMPARE(logCount(loading), before + 1);
        params.useMlock = true;
        QVERIFY(llama.contextCeiling(params, nullptr) >= 4096);
        QCOMPARE(logCount(loading), before + 2);

        // Automatic back end with every layer asked for: still the CPU.
        LlamaParams automatic = cpuParams(m_split);
        automatic.gpuLayers = -1;
        QVERIFY(llama.contextCeiling(automatic, nullptr) >= 4096);
        QVERIFY(logText().contains(QStringLiteral("Loading llama model: %1 (ngl=999, mlock=no, devices=CPU)").arg(m_split)));

        // Moves the context to the CPU level, which then outranks the parameters: although Vulkan
        // and all layers are asked for, the next load uses ngl=0.
        llama.unloadForCpu();
        QCOMPARE(llama.fallbackLevel(), LlamaContext::kCpuFallbackLevel);
        automatic.backend = QStringLiteral("vulkan");
        QVERIFY(llama.contextCeiling(automatic, nullptr) >= 4096);
        QVERIFY(logText().contains(QStringLiteral("Loading llama model: %1 (ngl=0, mlock=no, devices=CPU)").arg(m_split)));
        // Drops the model loaded for the fallback and resets the level to 0, so a later load may
        // try the GPU again.
        llama.releaseFallbackModel();
        QCOMPARE(llama.fallbackLevel(), 0);
        QVERIFY(!llama.hasModel());
    }

    // The GPU rungs run on ggml's Vulkan back end (the software device in the test environment).
    void gpuLadder()
    {
        // An empty device plan means there is nothing to offload to, so the slot is skipped before
        // any model is loaded.
        if (ComputeDevices::llamaDevicePlan(QStringLiteral("vulkan"), QString(), 0).empty())
            QSKIP("no Vulkan device");
        LlamaParams params = cpuParams(m_answer);
        params.gpuLayers = -1;
        params.backend = QStringLiteral("vulkan");
        LlamaContext llama;
        QString output, error;
        QVERIFY2(llama.generate(chat(QStringLiteral("On the GPU.")), params, {}, output, error), qPrintable(error));
        QCOMPARE(output, QStringLiteral("**Summary:** The team agreed on the budget."));
        QCOMPARE(llama.fallbackLevel(), 0);
        QVERIFY(logText().contains(QStringLiteral("Loading llama model: %1 (ngl=999, mlock=no, devices=Vulkan").arg(m_answer)));

        // A GPU model gives its memory to a transcription, but not while it generates.
        bool refusedWhileBusy = false;
        QVERIFY(llama.generate(chat(QStringLiteral("Again.")), params,
                               [&](const QString &) { refusedWhileBusy = !llama.releaseForTranscription(); return true; },
                               output, error));
        QVERIFY(refusedWhileBusy);
        QVERIFY(llama.releaseForTranscription());
        QVERIFY(!llama.hasModel());
        QVERIFY(logText().contains(QStringLiteral("llama: model released, the GPU memory is wanted for a transcription")));

        // A model that fails on every device: each GPU step is logged, the CPU has the last word.
        ggufgen::ModelShape shape;
        shape.architecture = "morvidnet";
        const QString broken = m_models.answering(QStringLiteral("broken-gpu"), QStringLiteral(" x"), false, shape);
        params.modelPath = broken;
        QVERIFY(!llama.generate(chat(QStringLiteral("Hi")), params, {}, output, error));
        const QString failed = QStringLiteral("Failed to load llama model: %1").arg(broken);
        // Both attempts fail with the same text here, so one argument fills both places: first the
        // CPU's error, then the GPU's in brackets. The level is back at 0 afterwards, so a model
        // that fails everywhere does not keep the context on the CPU.
        QCOMPARE(error, QStringLiteral("%1 (on the GPU: %1)").arg(failed));
        QCOMPARE(llama.fallbackLevel(), 0);
        QCOMPARE(llama.lastErrorKind(), int(LlamaContext::LoadFailed));
        QVERIFY(logText().contains(QStringLiteral("llama: the GPU failed (%1); continuing on the CPU").arg(failed)));
    }

    void releaseForTranscriptionRefuses()
    {
        // The GPU slot may have logged this line before, so the check is that the count stays the
        // same.
        const int released = logCount(QStringLiteral("the GPU memory is wanted"));
        LlamaContext llama;
        QVERIFY(!llama.releaseForTranscription()); // no model
        QVERIFY(llama.contextCeiling(cpuParams(m_answer), nullptr) > 0);
        // A model on the CPU holds no GPU memory to give back, so it is kept and the call returns
        // false.
        QVERIFY(!llama.releaseForTranscription()); // CPU-only model
        QVERIFY(llama.hasModel());
        QCOMPARE(logCount(QStringLiteral("the GPU memory is wanted")), released);
    }
};

QTEST_GUILESS_MAIN(LlamaContextTest)
#include "tst_llamacontext.moc"
