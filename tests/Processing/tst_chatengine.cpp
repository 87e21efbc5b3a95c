/*
 * Drives a chat engine through whole questions and answers and checks what a user would notice:
 * the order of its signals, the streamed text, the turns stored in the library and the lines in
 * the log. The models are small files generated once for the run, while the recordings live in a
 * library built new for each case. A case typically adds a recording, makes an engine on one of
 * the models, gives it a context, attaches an EngineLog and sends a question. Replies arrive
 * through the event loop, so a case waits for the "complete" entry before it compares results.
 * Checks placed right after a call, with no wait between, pin down what the engine must do before
 * that call returns.
 */
#include "ChatEngine.h"
#include "ComputeDevices.h"
#include "EventWaits.h"
#include "GeneratedModels.h"
#include "Logger.h"
#include "MemoryRelease.h"
#include "Recording.h"
#include "TestLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <sched.h>

using fixtures::kEventWaitMs;

namespace {

// The bracketed id has the form citationsFor() looks for, and it must pass through streaming and
// storage unchanged: the cases compare the streamed text with this string character for character.
const QString kAnswer = QStringLiteral("The launch moved to May [#2].");
// Reasoning block, blank line, then the answer. The blank line is there on purpose: the filtered
// stream must be exactly "Friday.", with no line breaks left in front.
const QString kThinkingAnswer = QStringLiteral("<think>Weighing it.</think>\n\nFriday.");

// Every signal of the engine, in order, with its argument when it has one.
class EngineLog : public QObject
{
public:
    // Every connection has this object as its context, so it ends when the log is destroyed. The
    // slots keep the raw engine pointer, so declare the log after the engine in a case; it is then
    // destroyed first.
    explicit EngineLog(ChatEngine *engine)
    {
        // Builds a slot that appends a fixed word, for signals whose state is not worth recording.
        // The inner lambda holds its own copy of the word, because the outer one is gone by the
        // time a signal arrives.
        auto note = [this](const QString &what) { return [this, what] { events << what; }; };
        connect(engine, &ChatEngine::generatingChanged, this, [this, engine] {
            events << (engine->isGenerating() ? QStringLiteral("generating") : QStringLiteral("idle"));
        });
        connect(engine, &ChatEngine::loadingChanged, this, [this, engine] {
            events << (engine->isLoading() ? QStringLiteral("loading") : QStringLiteral("loaded"));
        });
        connect(engine, &ChatEngine::contextModeChanged, this,
                [this, engine] { events << QStringLiteral("mode ") + engine->contextMode(); });
        connect(engine, &ChatEngine::searchedRecordingsChanged, this,
                [this, engine] { events << QStringLiteral("searched ") + engine->searchedRecordings().join(u'|'); });
        // Consecutive pieces make a single "token" entry, so a comparison of the event list does
        // not depend on how the model cuts its text. "The" followed by " launch" leaves one
        // "token" in events and "The launch" in streamed. The isEmpty() test comes first because
        // last() must not be called on an empty list, which it is at the start and after a case
        // clears it.
        connect(engine, &ChatEngine::tokenReceived, this, [this](const QString &piece) {
            streamed += piece;
            if (events.isEmpty() || events.last() != QLatin1String("token")) events << QStringLiteral("token");
        });
        connect(engine, &ChatEngine::responseReady, this, [this](const QString &text) { events << QStringLiteral("response ") + text; });
        connect(engine, &ChatEngine::errorOccurred, this, [this](const QString &text) { events << QStringLiteral("error ") + text; });
        connect(engine, &ChatEngine::generationComplete, this, note(QStringLiteral("complete")));
        connect(engine, &ChatEngine::hasTranscriptChanged, this, note(QStringLiteral("hasTranscript")));
        connect(engine, &ChatEngine::scopeChanged, this, [this, engine] { events << QStringLiteral("scope ") + engine->scope(); });
        connect(engine, &ChatEngine::folderChanged, this, note(QStringLiteral("folder")));
    }
    QStringList events;
    // The pieces joined in order of arrival. It is separate from events, so a case that asks a
    // second question has to clear both.
    QString streamed;
};

} // namespace

// Models are shared by the whole run and must not be changed by a case; recordings belong to one
// case. The temporary folder is declared first and therefore destroyed last, after the members
// below it.
class ChatEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    // Paths of the generated model files, filled in by initTestCase(). They differ in what the
    // model answers, whether it ever stops, its context length and its architecture.
    QString m_answering, m_thinking, m_endless, m_shortContext, m_hybrid;
    std::unique_ptr<TestLibrary> m_library;
    // Borrowed from m_library and valid only between init() and cleanup(). An engine keeps using
    // it, so an engine must not outlive its case.
    RecordingManager *m = nullptr;

    // Reads the file afresh on each call and gives an empty string if it can't be opened. The log
    // file is set once for the whole run, so a case that counts lines takes the count before and
    // after its question and uses the difference.
    QString logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Returns the id of the new recording. An empty transcript or summary, or folder 0, skips that
    // call, which is how a case gets a recording with nothing to read. The day must be written as
    // 2026-01-05, with two digits for month and day; the time is local noon.
    int addRecording(const QString &title, const QString &day, const QString &transcript, const QString &summary = {},
                     int folder = 0)
    {
        // Static, so the paths stay distinct across cases as well: /r/1.flac, /r/2.flac and so on.
        static int files = 0;
        const int id = m->addRecording(title, QStringLiteral("/r/%1.flac").arg(++files), 60, false,
                                       QDateTime(QDate::fromString(day, Qt::ISODate), QTime(12, 0)));
        if (!transcript.isEmpty()) m->updateTranscription(id, transcript);
        if (!summary.isEmpty()) m->updateSummary(id, summary);
        if (folder > 0) m->setRecordingFolder(id, folder);
        return id;
    }

    // The caller owns the engine. Held in a local variable, it is destroyed at the end of the
    // case, before cleanup() takes the library away.
    std::unique_ptr<ChatEngine> makeEngine(const QString &model)
    {
        auto engine = std::make_unique<ChatEngine>(model);
        engine->setRecordingManager(m);
        return engine;
    }

    // The stored conversation as "role: content" strings in the order the library returns them, so
    // one comparison covers role, text and order.
    QStringList storedTurns(int id)
    {
        QStringList turns;
        for (const QVariant &turn : m->getChatMessages(id)) {
            const QVariantMap map = turn.toMap();
            turns << map.value(QStringLiteral("role")).toString() + QStringLiteral(": ") + map.value(QStringLiteral("content")).toString();
        }
        return turns;
    }

private slots:
    // The order matters: the processor limit and the log file come before the backend starts, and
    // the models are written last. A failed check here makes Qt Test skip all the cases.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvid Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_chatengine"));
        // The engine picks its thread count from the processor count; two processors keep it
        // to one thread, as on the CI machines, and off the other tests' cores.
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 2) {
            cpu_set_t two;
            CPU_ZERO(&two);
            // Takes the first two processors this process may use, which need not be 0 and 1. With
            // 4 to 7 allowed, the loop passes over 0 to 3, picks 4 and 5 and stops.
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &two);
                    ++taken;
                }
            }
            // Process id 0 means the calling thread. Threads started later inherit the limit, ones
            // already running would not, so this has to happen before any engine exists.
            QVERIFY(sched_setaffinity(0, sizeof two, &two) == 0);
        }
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        installLlamaLogHandlers();
        llamaBackendInit();
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        ggufgen::ModelShape wide;
        // Leaves room for the library mode, whose log line in folderAndLibrarySources() must
        // report a context of 16384.
        wide.contextLength = 32768;
        m_answering = m_models.answering(QStringLiteral("answering"), kAnswer, false, wide);
        m_thinking = m_models.answering(QStringLiteral("thinking"), kThinkingAnswer);
        // The last argument makes this the model whose reply does not end by itself. Cases that
        // use it must stop the reply, clear it or open another recording; waiting for "complete"
        // alone would run into the timeout.
        m_endless = m_models.answering(QStringLiteral("endless"), QStringLiteral(" alpha beta gamma delta"), true);
        ggufgen::ModelShape small;
        // Small enough that the question repeated 800 times, 16000 characters, no longer fits; see
        // failuresReachTheUserAsFixedSentences().
        small.contextLength = 4096;
        m_shortContext = m_models.answering(QStringLiteral("short"), kAnswer, false, small);
        ggufgen::ModelShape hybrid;
        hybrid.architecture = "qwen35";
        hybrid.nLayer = 4;
        m_hybrid = m_models.answering(QStringLiteral("hybrid"), kAnswer, false, hybrid);
        QVERIFY(!m_answering.isEmpty() && !m_thinking.isEmpty() && !m_endless.isEmpty() && !m_shortContext.isEmpty()
                && !m_hybrid.isEmpty());
    }

    // Runs before every case and every data row, so no recording, folder or chat turn carries
    // over. If the library doesn't open, the case is not run and m stays null.
    void init()
    {
        m_library = std::make_unique<TestLibrary>();
        QVERIFY(m_library->isOpen());
        m = m_library->manager.get();
    }

    void cleanup()
    {
        // Cleared first, so the pointer never refers to a manager that has been destroyed.
        m = nullptr;
        m_library.reset();
    }

    // Pairs with llamaBackendInit(). The engines are local to their cases, so none is left by now.
    void cleanupTestCase() { llamaBackendFree(); }

    // The text on screen differs from the stored one and has spaces around it, and one timecode is
    // blank. Setting the context must still report a transcript exactly once, start with no
    // history and leave the scope on the single recording.
    void contextOfTheRecordingOnScreen()
    {
        const int id = addRecording(QStringLiteral("Standup"), QStringLiteral("2026-01-05"), QStringLiteral("plain text"),
                                    QStringLiteral("  Short summary.  "));
        m->addTimecode(id, 0.0, 4.0, QStringLiteral("First point"));
        m->addTimecode(id, 4.0, 6.0, QStringLiteral("   "));
        m->addTimecode(id, 6.0, 9.0, QStringLiteral("Second point"));
        auto engine = makeEngine(m_answering);
        EngineLog log(engine.get());
        engine->setTranscriptionContext(QStringLiteral("  Screen transcript  "), id);
        QVERIFY(engine->hasTranscript());
        QCOMPARE(log.events.count(QStringLiteral("hasTranscript")), 1);
        // Again with the same text: no change signal.
        engine->setTranscriptionContext(QStringLiteral("  Screen transcript  "), id);
        QCOMPARE(log.events.count(QStringLiteral("hasTranscript")), 1);
        QVERIFY(engine->loadChatHistory().isEmpty());
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
    }

    // The recording's stored text, read with its rows off the window thread, makes the context
    // the screen's own text made: a transcript without timecodes, and one with timecodes but no
    // speakers (whose context is the plain text). hasTranscript holds at once when there is one.
    void recordingContextIsReadFromTheLibrary_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("timecodes");
        QTest::addColumn<bool>("has");
        // The text is repeated to get well past the 100 tokens the last check asks for: 54
        // characters 40 times is 2160 here, and 38 characters 25 times is 950 in the next row.
        QTest::newRow("untimed") << QStringLiteral("Me: The launch moves to May, after the budget review. ").repeated(40)
                                 << false << true;
        QTest::newRow("timecodes, no speakers") << QStringLiteral("The plain words of the whole meeting. ").repeated(25)
                                                << true << true;
        QTest::newRow("no transcript") << QString() << false << false;
    }

    // Asks the same question of two engines, one given the text and one given only the recording's
    // id, and compares them. The id's text may still be on its way when the question is asked, so
    // equal token counts show that the question waited for it, and a single prompt shows it was
    // not first sent without it.
    void recordingContextIsReadFromTheLibrary()
    {
        QFETCH(QString, stored);
        QFETCH(bool, timecodes);
        QFETCH(bool, has);
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), stored);
        if (timecodes) {
            m->addTimecode(id, 0.0, 4.0, QStringLiteral("First point"));
            m->addTimecode(id, 4.0, 9.0, QStringLiteral("Second point"));
        }
        // Captures the transcript's token count from the line the engine logs for each prompt.
        const QRegularExpression tokens(QStringLiteral("\\[ChatEngine\\] mode=\\w+ transcript=(\\d+) tokens"));
        // One question asked at once: how many prompts it made, the transcript's size in the
        // last one, hasTranscript right after the context was set and once answered.
        struct Asked
        {
            int prompts = 0;
            int tokens = -1;
            bool atOnce = false;
            bool after = false;
        };
        // Results go out through the reference because the lambda has to return void: on a timeout
        // QTRY_VERIFY_WITH_TIMEOUT returns from the lambda only, not from the case. prompts then
        // stays 0 and the comparison with 1 below fails too.
        const auto ask = [&](const std::function<void(ChatEngine &)> &setContext, Asked &asked) {
            auto engine = makeEngine(m_answering);
            setContext(*engine);
            // Read before the event loop runs again, so it shows what is known without waiting for
            // the library.
            asked.atOnce = engine->hasTranscript();
            EngineLog log(engine.get());
            const int before = int(logText().count(tokens));
            engine->sendMessage(QStringLiteral("When is the launch?"));
            QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
            asked.prompts = int(logText().count(tokens)) - before;
            // The log also holds earlier prompts, so the loop walks to the last match, which
            // belongs to the question just answered. Without any match captured(1) is empty and
            // tokens becomes 0.
            QRegularExpressionMatch last;
            for (auto it = tokens.globalMatch(logText()); it.hasNext();)
                last = it.next();
            asked.tokens = last.captured(1).toInt();
            asked.after = engine->hasTranscript();
        };
        Asked screen;
        Asked read;
        ask([&](ChatEngine &e) { e.setTranscriptionContext(stored, id); }, screen);
        ask([&](ChatEngine &e) { e.setRecordingContext(id); }, read);
        QCOMPARE(screen.prompts, 1);
        QCOMPARE(read.prompts, 1);
        QCOMPARE(screen.atOnce, has);
        QCOMPARE(read.atOnce, has);
        QCOMPARE(screen.after, has);
        QCOMPARE(read.after, has);
        // Compares the two ways with each other, not with a fixed number, so a change of tokenizer
        // or test text doesn't break it. The next line then makes sure the count isn't equal
        // merely because both are tiny.
        QCOMPARE(read.tokens, screen.tokens);
        QCOMPARE(read.tokens > 100, has);
    }

    void whitespaceQuestionDoesNothing()
    {
        auto engine = makeEngine(m_answering);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("  \n\t "));
        // Checked with no wait: a question that is blank after trimming must not even announce
        // "generating".
        QVERIFY(log.events.isEmpty());
        QVERIFY(!engine->isGenerating());
    }

    void oneRecordingQuestionStreamsAndIsStored()
    {
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"),
                                    QStringLiteral("Me: The launch moves to May."));
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("  When is the launch?  "));
        // Both states hold as soon as sendMessage() returns, so a screen can lock its input
        // without waiting for the model.
        QVERIFY(engine->isGenerating() && engine->isLoading());
        // A second question while one runs changes nothing.
        engine->sendMessage(QStringLiteral("Another?"));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        // The full order is part of the contract: the mode is known before loading ends, "idle"
        // comes before the response, and "complete" is last. The refused second question would
        // show up here as an extra entry.
        QCOMPARE(log.events, (QStringList{QStringLiteral("generating"), QStringLiteral("loading"), QStringLiteral("mode full"),
                                          QStringLiteral("loaded"), QStringLiteral("token"), QStringLiteral("idle"),
                                          QStringLiteral("response ") + kAnswer, QStringLiteral("complete")}));
        QCOMPARE(log.streamed, kAnswer);
        // The question is stored without the spaces it was typed with, and the ignored one is not
        // stored at all.
        QCOMPARE(storedTurns(id), (QStringList{QStringLiteral("user: When is the launch?"), QStringLiteral("assistant: ") + kAnswer}));
        QCOMPARE(engine->loadChatHistory().size(), 2);
        // Citations: the cited recording exists; a deleted one is left out.
        const int gone = addRecording(QStringLiteral("Gone"), QStringLiteral("2026-01-06"), QStringLiteral("x"));
        QVERIFY(m->deleteRecording(gone));
        // Each arg() replaces every place of the lowest number left, so the first fills both %1.
        // With ids 1 and 2 the text reads "As said [#1, #2] and [#1; 1]." Recording 1 must be
        // listed once although it is cited again, and the deleted 2 not at all.
        const QVariantList cited = engine->citationsFor(QStringLiteral("As said [#%1, #%2] and [#%1; %3].").arg(id).arg(gone).arg(id));
        QCOMPARE(cited.size(), 1);
        QCOMPARE(cited.first().toMap().value(QStringLiteral("id")).toInt(), id);
        QCOMPARE(cited.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Planning"));
        QVERIFY(engine->citationsFor(QStringLiteral("No citation.")).isEmpty());

        // A new engine on the same recording picks the conversation up from the library.
        auto again = makeEngine(m_answering);
        again->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        QCOMPARE(again->loadChatHistory().size(), 2);
    }

    void reasoningIsFilteredAsItStreams()
    {
        auto engine = makeEngine(m_thinking);
        // Id -1 gives the engine a transcript that belongs to no recording in the library; the
        // question must be answered all the same.
        engine->setTranscriptionContext(QStringLiteral("Me: Friday works."), -1);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("Which day?"));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QCOMPARE(log.streamed, QStringLiteral("Friday."));
        QVERIFY(log.events.contains(QStringLiteral("response Friday.")));
    }

    // Folders of six and seven recordings, the headers and the library question end to end.
    void folderAndLibrarySources()
    {
        const int six = m->createFolder(QStringLiteral("Six"));
        const int seven = m->createFolder(QStringLiteral("Seven"));
        // Filled with prepend() while the days go up, so it ends as S6, S5 down to S1, the
        // newest-first order the engine has to return.
        QList<int> inSix;
        for (int i = 1; i <= 6; ++i)
            inSix.prepend(addRecording(QStringLiteral("S%1").arg(i), QStringLiteral("2026-02-0%1").arg(i),
                                       QStringLiteral("Routine notes %1").arg(i), {}, six));
        int tunnel = -1;
        for (int i = 1; i <= 7; ++i) {
            const int id = addRecording(QStringLiteral("T%1").arg(i), QStringLiteral("2026-03-0%1").arg(i),
                                        i == 3 ? QStringLiteral("The tunnel budget grew.") : QStringLiteral("Routine notes %1").arg(i),
                                        {}, seven);
            if (i == 3) tunnel = id;
        }
        // Found by the search through its title, but with nothing to read: dropped.
        const int empty = addRecording(QStringLiteral("Tunnel budget"), QStringLiteral("2026-03-09"), QString(), {}, seven);
        // The "%1" in the title is deliberate: it must come out unchanged, which fails if the
        // title is put into a pattern that later gets another arg(). The recording starts in
        // folder Six and is moved out at once, so that folder is back to six.
        const int kickoff = addRecording(QStringLiteral("Kickoff 100%1"), QStringLiteral("2026-01-02"),
                                         QStringLiteral("We kicked off the launch."), QStringLiteral("Kickoff summary"), six);
        QVERIFY(m->setRecordingFolder(kickoff, 0));
        auto engine = makeEngine(m_answering);

        // Six transcribed: read whole, newest first, whatever the question.
        engine->setTranscriptionContext(QStringLiteral("x"), inSix.first());
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("folder"));
        QList<int> ids;
        // No recording in this folder mentions a tunnel, so getting all six shows that a folder of
        // this size is not searched.
        for (const ChatSource &source : engine->collectLibrarySources(QStringLiteral("tunnel"))) ids << source.recordingId;
        QCOMPARE(ids, inSix);

        // Seven: the search runs inside the folder.
        m->setRecordingFolder(inSix.first(), seven);
        // Sets the context again because S6 has just moved, so the engine takes up the new folder
        // now. Folder Seven then holds eight recordings with text and one without, more than the
        // six that are read whole.
        engine->setTranscriptionContext(QStringLiteral("x"), inSix.first());
        QCOMPARE(engine->folderId(), seven);
        QCOMPARE(engine->folderName(), QStringLiteral("Seven"));
        QList<ChatSource> sources = engine->collectLibrarySources(QStringLiteral("What about the tunnel?"));
        ids.clear();
        for (const ChatSource &source : sources) ids << source.recordingId;
        QVERIFY(ids.contains(tunnel));
        QVERIFY(!ids.contains(empty));
        QVERIFY(ids.size() <= 6);
        // Only stop words: no search words, the newest six of the folder.
        QCOMPARE(engine->collectLibrarySources(QStringLiteral("What did they say about it?")).size(), 6);

        // The header: id, the title as it stands, the day.
        engine->setScope(QStringLiteral("all"));
        // Only Kickoff has the word "launch" in its text, so it must come first here, and the
        // question sent below must log exactly one source.
        sources = engine->collectLibrarySources(QStringLiteral("The launch?"));
        QCOMPARE(sources.first().recordingId, kickoff);
        // Joined with + because arg() would replace the "%1" inside the title. With id 15 the
        // header is [#15] "Kickoff 100%1" (2026-01-02).
        QCOMPARE(sources.first().header,
                 QStringLiteral("[#") + QString::number(kickoff) + QStringLiteral("] \"Kickoff 100%1\" (2026-01-02)"));
        QCOMPARE(sources.first().summary, QStringLiteral("Kickoff summary"));

        // A library question end to end: the titles read, the library mode, the answer.
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("The launch?"));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        // The titles are announced even before "generating", so a screen can show what is being
        // read while the model loads.
        QCOMPARE(log.events.first(), QStringLiteral("searched Kickoff 100%1"));
        QVERIFY(log.events.contains(QStringLiteral("mode library")));
        QVERIFY(log.events.contains(QStringLiteral("response ") + kAnswer));
        QVERIFY(logText().contains(QStringLiteral("[ChatEngine] mode=library sources=1 ctx=16384")));
    }

    void librarySystemPromptText()
    {
        const QString prompt = ChatEngine::librarySystemPrompt(QString());
        // Four line breaks mean five lines. A folder name adds a sixth, and a "%1" in that name
        // has to survive.
        QCOMPARE(prompt.count(u'\n'), 4);
        QVERIFY(prompt.startsWith(QStringLiteral("You are an assistant that answers questions about the user's recorded meetings.\n")));
        QVERIFY(prompt.endsWith(QStringLiteral("Answer in the language of the user's question.")));
        QCOMPARE(ChatEngine::librarySystemPrompt(QStringLiteral("Q%1 Board")),
                 prompt + QStringLiteral("\nAll of these recordings are from the user's folder \"Q%1 Board\"."));
    }

    void folderSearchWithoutHitsUsesTheRecording()
    {
        const int folder = m->createFolder(QStringLiteral("Drafts"));
        const int id = addRecording(QStringLiteral("Draft"), QStringLiteral("2026-01-05"), QString(), {}, folder);
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        engine->setScope(QStringLiteral("folder"));
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("When is the launch?"));
        // Nothing follows the word because the list is empty; the signal is sent all the same. The
        // folder's only recording has no stored text, so the answer falls back to the text on
        // screen, which the "mode full" entry below shows.
        QCOMPARE(log.events.first(), QStringLiteral("searched "));
        QVERIFY(engine->searchedRecordings().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QVERIFY(log.events.contains(QStringLiteral("mode full")));
    }

    void scopeFollowsTheFolder()
    {
        const int folder = m->createFolder(QStringLiteral("Board"));
        const int loose = addRecording(QStringLiteral("Loose"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(QStringLiteral("x"), loose);
        EngineLog log(engine.get());
        // A recording in no folder can't have the folder scope: the call is ignored without a
        // signal.
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
        QVERIFY(log.events.isEmpty());
        QVERIFY(m->setRecordingFolder(loose, folder));
        // The engine learns of the move through the event loop, so the folder scope is set only
        // once the new folder has arrived. Taking the recording out again must put the scope back
        // by itself.
        QTRY_COMPARE_WITH_TIMEOUT(engine->folderId(), folder, kEventWaitMs);
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("folder"));
        QVERIFY(m->setRecordingFolder(loose, 0));
        QTRY_COMPARE_WITH_TIMEOUT(engine->scope(), QStringLiteral("recording"), kEventWaitMs);
        QCOMPARE(engine->folderId(), 0);
        // Scope names are case-sensitive: "all" is valid, "All" changes nothing.
        engine->setScope(QStringLiteral("All"));
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
    }

    void stopBeforeTheFirstPieceLeavesNoTrace()
    {
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        m->addChatMessage(id, QStringLiteral("user"), QStringLiteral("Earlier?"));
        m->addChatMessage(id, QStringLiteral("assistant"), QStringLiteral("Yes."));
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("When is the launch?"));
        // Called before the event loop has run, so no piece can have been delivered. Such a stop
        // is neither an answer nor an error, and the unanswered question must not stay in the
        // stored conversation.
        engine->stopGeneration();
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QVERIFY(!log.events.contains(QStringLiteral("token")));
        QCOMPARE(log.events.filter(QStringLiteral("response")).size(), 0);
        QCOMPARE(log.events.filter(QStringLiteral("error")).size(), 0);
        QCOMPARE(storedTurns(id), (QStringList{QStringLiteral("user: Earlier?"), QStringLiteral("assistant: Yes.")}));
        QVERIFY(!engine->isGenerating());
    }

    // During an endless reply: a model change waits for the reply, a clear ends the engine's side
    // at once and nothing of the old reply reaches the next question.
    void modelChangeAndClearDuringAReply()
    {
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        auto engine = makeEngine(m_endless);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("Go on."));
        QTRY_VERIFY_WITH_TIMEOUT(log.streamed.size() > 20, 60000);
        engine->setModelPath(m_answering);
        const qsizetype before = log.streamed.size();
        // The reply goes on over the model it began with.
        QTRY_VERIFY_WITH_TIMEOUT(log.streamed.size() > before + 20, 60000);

        log.events.clear();
        engine->clearHistory();
        // An exact comparison: clearing announces only "idle", with no response and no "complete"
        // for the abandoned reply, and it does so before the call returns. The stored turns go
        // with it.
        QCOMPARE(log.events, (QStringList{QStringLiteral("idle")}));
        QVERIFY(!engine->isGenerating() && !engine->isLoading());
        QVERIFY(storedTurns(id).isEmpty());

        log.streamed.clear();
        engine->sendMessage(QStringLiteral("When is the launch?"));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        // One "complete" and a stream equal to the answer show that late pieces and the end of the
        // endless reply were dropped. The answer also shows that the model chosen during that
        // reply is now in use.
        QCOMPARE(log.events.count(QStringLiteral("complete")), 1);
        QCOMPARE(log.streamed, kAnswer);
        QCOMPARE(storedTurns(id), (QStringList{QStringLiteral("user: When is the launch?"), QStringLiteral("assistant: ") + kAnswer}));
    }

    // Opening another recording ends the running answer as stopped: what streamed so far is
    // stored under the recording it was asked about, right after its question, and the screen
    // gets the answer and the end of the reply.
    void anotherRecordingEndsTheRunningReplyAsStopped()
    {
        const int first = addRecording(QStringLiteral("First"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        const int second = addRecording(QStringLiteral("Second"), QStringLiteral("2026-01-06"), QStringLiteral("y"));
        auto engine = makeEngine(m_endless);
        engine->setTranscriptionContext(QStringLiteral("Me: first."), first);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("Go on."));
        QTRY_VERIFY_WITH_TIMEOUT(log.streamed.size() > 10, 60000);
        engine->setTranscriptionContext(QStringLiteral("Me: second."), second);
        // No event loop runs between the switch and this line, so the log holds exactly the text
        // the engine had when it ended the reply. The stored form is trimmed.
        const QString stopped = log.streamed.trimmed();
        QVERIFY(log.events.contains(QStringLiteral("response ") + stopped));
        QCOMPARE(log.events.count(QStringLiteral("complete")), 1);
        QVERIFY(!engine->isGenerating() && !engine->isLoading());
        QVERIFY(engine->streamedReply().isEmpty());
        QCOMPARE(storedTurns(first), (QStringList{QStringLiteral("user: Go on."), QStringLiteral("assistant: ") + stopped}));

        engine->setModelPath(m_answering);
        log.events.clear();
        log.streamed.clear();
        engine->sendMessage(QStringLiteral("When is the launch?"));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QCOMPARE(log.events.count(QStringLiteral("complete")), 1);
        QCOMPARE(log.streamed, kAnswer);
        // Compared again after the second recording's answer, to show that nothing of the old
        // reply was added to the first one later.
        QCOMPARE(storedTurns(first), (QStringList{QStringLiteral("user: Go on."), QStringLiteral("assistant: ") + stopped}));
        QCOMPARE(storedTurns(second), (QStringList{QStringLiteral("user: When is the launch?"), QStringLiteral("assistant: ") + kAnswer}));
    }

    // A reload of the recording whose answer streams (a rename, new speakers, a new transcript,
    // opening it again) lets the answer finish; the next question follows it, never a second
    // question in a row.
    void aReloadOfTheSameRecordingLetsTheAnswerFinish()
    {
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("When is the launch?"));
        // The same id with other text counts as a reload, not as another recording, so the reply
        // must go on.
        engine->setTranscriptionContext(QStringLiteral("Anna: The launch moves to May."), id);
        QVERIFY(engine->isGenerating());
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QCOMPARE(log.events.count(QStringLiteral("complete")), 1);
        QVERIFY(log.events.contains(QStringLiteral("response ") + kAnswer));
        QCOMPARE(log.streamed, kAnswer);
        const QStringList answered{QStringLiteral("user: When is the launch?"), QStringLiteral("assistant: ") + kAnswer};
        QCOMPARE(storedTurns(id), answered);

        // Mid-stream, the text so far is what a screen shows again.
        engine->setModelPath(m_endless);
        log.streamed.clear();
        log.events.clear();
        engine->sendMessage(QStringLiteral("Go on."));
        QTRY_VERIFY_WITH_TIMEOUT(log.streamed.size() > 10, 60000);
        engine->setTranscriptionContext(QStringLiteral("Anna: The launch moves to May."), id);
        QVERIFY(engine->isGenerating());
        QCOMPARE(engine->streamedReply(), log.streamed);
        engine->stopGeneration();
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        // A stop after some text has streamed keeps the question and the trimmed text as a normal
        // pair of turns, unlike a stop before the first piece.
        const QStringList stopped{QStringLiteral("user: Go on."), QStringLiteral("assistant: ") + log.streamed.trimmed()};
        QCOMPARE(storedTurns(id), answered + stopped);
    }

    // Between questions the model stays loaded with what it has read; it goes with a new model
    // file, and with a memory request while it holds GPU memory (the request is for a
    // transcription's GPU memory: a model on the CPU keeps it).
    void modelStaysUntilAPathChangeOrAMemoryRequest()
    {
        const QString transcript = QStringLiteral("Me: The launch moves to May.");
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), transcript);
        auto engine = makeEngine(m_answering);
        engine->setTranscriptionContext(transcript, id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("When is the launch?"));
        QTRY_COMPARE_WITH_TIMEOUT(log.events.count(QStringLiteral("complete")), 1, 60000);
        QVERIFY(engine->holdsModel());
        // The result is 0 when the engine keeps its model and 1 when it lets go, as after the GPU
        // request further down.
        QCOMPARE(releaseMemory(10000), 0);
        QVERIFY(engine->holdsModel());
        engine->setModelPath(m_thinking);
        // No reply is running, so the old model goes within the call; during a reply the change
        // would wait.
        QVERIFY(!engine->holdsModel());
        QVERIFY(logText().contains(QStringLiteral("[ChatEngine] chat model released, another model was chosen")));

        if (ComputeDevices::llamaDevicePlan(QStringLiteral("vulkan"), QString(), 0).empty())
            QSKIP("no Vulkan device");
        // The engine asks for the CPU; its worker gets a request for the GPU by the signal that
        // carries every request. No question of the engine's has this serial: it drops the reply.
        ChatRequest onGpu;
        onGpu.systemPrompt = ChatEngine::recordingSystemPrompt();
        onGpu.transcript = transcript;
        onGpu.question = QStringLiteral("When is the launch?");
        onGpu.params.modelPath = m_answering;
        onGpu.params.gpuLayers = -1;
        onGpu.params.backend = QStringLiteral("vulkan");
        onGpu.params.useMlock = false;
        onGpu.params.threads = 1;
        onGpu.params.maxTokens = 4;
        onGpu.serial = 1000;
        const QString done = QStringLiteral("[ChatEngine] generation done");
        // The engine drops this reply, so no event will tell when it ends. The case counts the
        // worker's "generation done" lines instead and waits for one more.
        const int answered = int(logText().count(done));
        emit engine->requestGeneration(onGpu);
        // The software GPU is slow to read even this short prompt.
        QTRY_COMPARE_WITH_TIMEOUT(int(logText().count(done)), answered + 1, 240000);
        QVERIFY(engine->holdsModel());
        // The -1 layers of the request appear in the log as ngl=999. This line proves that the
        // model really went to the GPU, without which the release below would show nothing.
        QVERIFY(logText().contains(QStringLiteral("Loading llama model: %1 (ngl=999, mlock=no, devices=Vulkan").arg(m_answering)));
        QCOMPARE(releaseMemory(10000), 1);
        QVERIFY(!engine->holdsModel());
        QVERIFY(logText().contains(QStringLiteral("[ChatEngine] chat model released, its memory is wanted for a transcription")));
    }

    // The catalogue's model family: the same road, and the second question reuses the prompt.
    void hybridModelAnswersWithHistory()
    {
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        auto engine = makeEngine(m_hybrid);
        // The long transcript stands at the start of both prompts, so the second question has
        // something worth reusing; the log must then say prefixReused=yes.
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May. ").repeated(30), id);
        EngineLog log(engine.get());
        engine->sendMessage(QStringLiteral("When is the launch?"));
        QTRY_COMPARE_WITH_TIMEOUT(log.events.count(QStringLiteral("complete")), 1, 60000);
        engine->sendMessage(QStringLiteral("And the budget?"));
        QTRY_COMPARE_WITH_TIMEOUT(log.events.count(QStringLiteral("complete")), 2, 60000);
        QCOMPARE(log.events.count(QStringLiteral("response ") + kAnswer), 2);
        QCOMPARE(storedTurns(id).size(), 4);
        QVERIFY(logText().contains(QStringLiteral("prefixReused=yes")));
    }

    void failuresReachTheUserAsFixedSentences_data()
    {
        QTest::addColumn<bool>("missingModel");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("model missing, kind 1")
            << true << QStringLiteral("The AI model could not be loaded. Check the AI Models section in Settings.");
        QTest::newRow("too long, kind 4")
            << false << QStringLiteral("This transcript is too long for the AI chat on this computer. Try a more specific question.");
    }

    void failuresReachTheUserAsFixedSentences()
    {
        QFETCH(bool, missingModel);
        QFETCH(QString, sentence);
        const int id = addRecording(QStringLiteral("Planning"), QStringLiteral("2026-01-05"), QStringLiteral("x"));
        // An earlier exchange is stored first, to show that a failed question leaves it untouched
        // and is not stored itself.
        m->addChatMessage(id, QStringLiteral("user"), QStringLiteral("Earlier?"));
        m->addChatMessage(id, QStringLiteral("assistant"), QStringLiteral("Yes."));
        // "absent" is a name no model was generated under, so loading fails. The other row loads
        // its model normally and fails only when the prompt is measured.
        auto engine = makeEngine(missingModel ? m_models.path(QStringLiteral("absent")) : m_shortContext);
        engine->setTranscriptionContext(QStringLiteral("Me: The launch moves to May."), id);
        EngineLog log(engine.get());
        // A question longer than the model's whole context.
        const QString question = missingModel ? QStringLiteral("When?")
                                              : QStringLiteral("When is the launch? ").repeated(800);
        engine->sendMessage(question);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("complete")), 60000);
        QCOMPARE(log.events.filter(QStringLiteral("error")), QStringList{QStringLiteral("error ") + sentence});
        // A failure also ends with "complete", so a screen can wait for that one signal whatever
        // the outcome. The user sees only the fixed sentence; the technical reason goes to the
        // log.
        QCOMPARE(log.events.last(), QStringLiteral("complete"));
        QCOMPARE(storedTurns(id), (QStringList{QStringLiteral("user: Earlier?"), QStringLiteral("assistant: Yes.")}));
        QVERIFY(logText().contains(QStringLiteral("[ChatEngine] generation failed: ")
                                   + (missingModel ? QStringLiteral("Llama model not found") : QStringLiteral("Prompt is"))));
    }
};

// Runs on a QCoreApplication, so the cases need no display, yet have the event loop their waits
// depend on.
QTEST_GUILESS_MAIN(ChatEngineTest)
#include "tst_chatengine.moc"
