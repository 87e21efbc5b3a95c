/*
 * Checks how a chat request becomes a prompt plan and then an answer. The planning tests call
 * planPrompt and its helpers with a counter of one token per character, so each expected size can
 * be worked out by hand and no model is loaded. The generating tests run a small model file that
 * initTestCase has made to answer with kAnswer, so that step must succeed before they run.
 * Requests come from requestWith or modelRequest, and their serial comes back in the worker's
 * signals, which is how an answer is matched to its question.
 */
#include "ChatWorker.h"
#include "EnginePolicy.h"
#include "GeneratedModels.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The generated model is built to give exactly this text, and the streaming test compares the
// joined pieces with it.
const QString kAnswer = QStringLiteral("The budget grows by ten percent.");
const QString kSystem = QStringLiteral("You answer questions about a meeting.");

// One token per character: costs a test can work out by hand.
int characters(const QString &text) { return int(text.size()); }

// The sums in the planning tests rest on these values: maxTokens 1024 gives the answer reserve of
// 1088, and contextSize 4096 is the size a small full prompt keeps. Changing either shifts the
// expected numbers.
ChatRequest requestWith(const QString &transcript, const QString &question = QStringLiteral("Budget?"))
{
    ChatRequest request;
    request.systemPrompt = kSystem;
    request.transcript = transcript;
    request.question = question;
    request.params.maxTokens = 1024;
    request.params.contextSize = 4096;
    request.serial = 1;
    return request;
}

// Relies on the system message being the first one in the plan; the message list must not be
// empty.
QString systemOf(const ChatPlan &plan) { return plan.messages.front().content; }

} // namespace

class ChatWorkerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    // Path of the model file, empty until initTestCase has made it; modelRequest copies it into
    // each request.
    QString m_model;

    ChatRequest modelRequest(const QString &transcript, quint64 serial)
    {
        ChatRequest request = requestWith(transcript, QStringLiteral("What about the budget?"));
        request.params.modelPath = m_model;
        request.params.threads = 1; // the machine is shared; ggml threads spin
        request.params.gpuLayers = 0;
        // Temperature 0 takes the likeliest token each time, so the answer can be compared word
        // for word.
        request.params.temperature = 0.0f;
        // kAnswer has 32 characters, so 64 tokens leave room even at one token per character.
        request.params.maxTokens = 64;
        request.params.batchSize = 2048;
        request.serial = serial;
        return request;
    }

private slots:
    void initTestCase()
    {
        // A default QSettings object takes its location from these two names. They come first so
        // that the engine flags written by the tests land in settings of their own.
        QCoreApplication::setOrganizationName(QStringLiteral("Morvid Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_chatworker"));
        // Redirected before the log handlers are installed and the backend starts, so that their
        // lines already go to the temporary directory.
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        installLlamaLogHandlers();
        llamaBackendInit();
        // A failed check in initTestCase makes QTest skip the test functions, so none of them runs
        // with an empty model path.
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_model = m_models.answering(QStringLiteral("chat"), kAnswer);
        QVERIFY(!m_model.isEmpty());
    }

    // Pairs with llamaBackendInit and runs after the last test, when the workers the tests created
    // are gone.
    void cleanupTestCase() { llamaBackendFree(); }

    void answerReserve()
    {
        // The values fit maxTokens + 64 with a floor of 320: 1024 gives 1088, while 100 would give
        // only 164 and 0 only 64.
        QCOMPARE(chatAnswerReserve(1024), 1088);
        QCOMPARE(chatAnswerReserve(100), 320);
        QCOMPARE(chatAnswerReserve(0), 320);
    }

    // The need N = history + full system text + 8 + question + 8 + reserve decides the mode.
    void fullOrExcerptsAtTheCeiling()
    {
        ChatWorker worker;
        ChatRequest request = requestWith(QString(3000, QLatin1Char('t')));
        // The heading is part of the system text and has to be counted with it: 37 + 28 + 3000 =
        // 3065.
        const int full = int(kSystem.size() + QStringLiteral("\n\nFull meeting transcript:\n\n").size() + 3000);
        // 3065 + 8 + 7 + 8 + 1088 = 4176. The two eights are the fixed extra cost of the system
        // message and of the question.
        const int need = full + 8 + int(request.question.size()) + 8 + 1088;
        // The limit is inclusive: a need equal to the ceiling still shows the whole transcript.
        ChatPlan plan = worker.planPrompt(request, need, characters);
        QCOMPARE(plan.mode, QStringLiteral("full"));
        QCOMPARE(plan.promptTokens, need);
        // The full system text stays the same from one question to the next, so its evaluated
        // prefix is worth keeping. Excerpts depend on the question, and the flag is off for them
        // below.
        QVERIFY(plan.params.cacheSystemPrompt);
        QVERIFY(systemOf(plan).endsWith(QStringLiteral("Full meeting transcript:\n\n") + request.transcript));

        // One token less, 4175, is enough to change the mode. The context then takes the entire
        // ceiling, since it is below the 16384 at which excerpts are capped.
        plan = worker.planPrompt(request, need - 1, characters);
        QCOMPARE(plan.mode, QStringLiteral("excerpts"));
        QVERIFY(!plan.params.cacheSystemPrompt);
        QCOMPARE(plan.params.contextSize, need - 1);
        QCOMPARE(plan.params.contextCeiling, need - 1);
        QVERIFY(systemOf(plan).contains(QStringLiteral("The transcript is too long to show in full.")));
        // No segments: the first 2 x E characters of the transcript are the passages.
        QVERIFY(systemOf(plan).contains(QStringLiteral("\n\nTranscript passages:\ntttt")));

        // An empty transcript: the system prompt alone, without the heading.
        QCOMPARE(systemOf(worker.planPrompt(requestWith(QString()), 100000, characters)), kSystem);
    }

    void contextSizes_data()
    {
        QTest::addColumn<int>("need");
        QTest::addColumn<int>("ceiling");
        QTest::addColumn<bool>("withSources");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("contextSize");
        // A need above the requested 4096 enlarges the context; the next row shows that a smaller
        // need does not shrink it.
        QTest::newRow("full 6000 -> 8192") << 6000 << 100000 << false << u"full"_s << 8192;
        QTest::newRow("full 3000 stays 4096") << 3000 << 100000 << false << u"full"_s << 4096;
        // Excerpts and library plans stop at 16384 even when the ceiling allows far more.
        QTest::newRow("excerpts capped") << 200000 << 100000 << false << u"excerpts"_s << 16384;
        QTest::newRow("library capped") << 0 << 100000 << true << u"library"_s << 16384;
        // A ceiling below 16384 is used as it stands, without rounding.
        QTest::newRow("library small ceiling") << 0 << 8000 << true << u"library"_s << 8000;
    }

    void contextSizes()
    {
        QFETCH(int, need);
        QFETCH(int, ceiling);
        QFETCH(bool, withSources);
        QFETCH(QString, mode);
        QFETCH(int, contextSize);
        ChatRequest request = requestWith(QStringLiteral("transcript"), QStringLiteral("q"));
        // The full system text costs what makes the need `need` (question 1 + 8, reserve 1088).
        const int fullCost = need - 8 - 9 - 1088;
        // Any other text costs 1, so the full system text alone decides between full and excerpts.
        const tokenCounter counter = [&](const QString &text) {
            return text.contains(QStringLiteral("Full meeting transcript")) ? fullCost : 1;
        };
        // One source is enough to select the library mode, although the request also carries a
        // transcript.
        if (withSources) {
            ChatSource source;
            source.recordingId = 3;
            source.header = QStringLiteral("[#3] \"Plan\" (2026-01-02)");
            source.transcript = QStringLiteral("We planned.");
            request.sources << source;
        }
        ChatWorker worker;
        const ChatPlan plan = worker.planPrompt(request, ceiling, counter);
        QCOMPARE(plan.mode, mode);
        QCOMPARE(plan.params.contextSize, contextSize);
        QCOMPARE(plan.contextTokens, contextSize);
    }

    void transcriptCountedOncePerText()
    {
        // One worker serves all three plans, because the count is remembered in the worker and a
        // new one would count again.
        ChatWorker worker;
        QStringList counted;
        // Records only the calls that count the full system text; questions and other parts are
        // counted without leaving a trace.
        const tokenCounter counter = [&](const QString &text) {
            if (text.contains(QStringLiteral("Full meeting transcript"))) counted << text;
            return int(text.size());
        };
        worker.planPrompt(requestWith(QStringLiteral("first recording")), 100000, counter);
        worker.planPrompt(requestWith(QStringLiteral("first recording"), QStringLiteral("Other question?")), 100000, counter);
        QCOMPARE(counted.size(), 1);
        // The serial is 1 in all three requests, so the changed text itself must cause the new
        // count.
        worker.planPrompt(requestWith(QStringLiteral("edited recording")), 100000, counter);
        QCOMPARE(counted.size(), 2);
    }

    void historySelection()
    {
        ChatRequest request = requestWith(QString());
        for (int i = 0; i < 20; ++i) {
            request.historyRoles << (i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"));
            // Padding to two digits keeps each turn at six characters, which makes the cost 14
            // throughout.
            request.historyContents << QStringLiteral("turn%1").arg(i, 2, 10, QLatin1Char('0'));
        }
        // Both lists are reused for all the calls below, so each call has to replace their
        // contents and not append to them.
        QStringList roles, contents;
        // Each turn costs 6 + 8.
        QCOMPARE(ChatWorker::selectHistoryTurns(request, 12, 100000, characters, roles, contents), 12 * 14);
        // 20 turns less the newest 12 leaves turn08 as the oldest one kept; the order stays oldest
        // first.
        QCOMPARE(contents.first(), QStringLiteral("turn08"));
        QCOMPARE(contents.last(), QStringLiteral("turn19"));
        QCOMPARE(roles.first(), QStringLiteral("user"));
        QCOMPARE(ChatWorker::selectHistoryTurns(request, 6, 100000, characters, roles, contents), 6 * 14);
        QCOMPARE(contents.first(), QStringLiteral("turn14"));

        // A middle turn that does not fit: only the newer ones; older short turns are not looked at.
        request.historyContents[17] = QString(500, QLatin1Char('x'));
        QCOMPARE(ChatWorker::selectHistoryTurns(request, 12, 100, characters, roles, contents), 2 * 14);
        // The two newest turns use 28 of 100. turn17 costs 508 and ends the walk, although turn16
        // would fit in the remaining 72.
        QCOMPARE(contents, (QStringList{u"turn18"_s, u"turn19"_s}));
        // The newest turn over budget: no history at all.
        request.historyContents[19] = QString(500, QLatin1Char('x'));
        QCOMPARE(ChatWorker::selectHistoryTurns(request, 12, 100, characters, roles, contents), 0);
        // The turns left in the lists by the previous call must be gone too, not just the cost be
        // 0.
        QVERIFY(contents.isEmpty() && roles.isEmpty());

        // In a plan the chosen turns sit between the system message and the question.
        ChatWorker worker;
        request.historyContents[17] = QStringLiteral("turn17");
        request.historyContents[19] = QStringLiteral("turn19");
        const ChatPlan plan = worker.planPrompt(request, 100000, characters);
        // planPrompt takes at most 12 turns in this mode, however much room is left.
        QCOMPARE(int(plan.messages.size()), 1 + 12 + 1);
        QCOMPARE(plan.messages[1].content, QStringLiteral("turn08"));
        QCOMPARE(plan.messages.back().role, QStringLiteral("user"));
        QCOMPARE(plan.messages.back().content, request.question);
    }

    // The summary is shortened by the ratio of limit to cost, less one character. Because short
    // texts are returned whole, the result can cost more than the limit: 40 characters come back
    // for a limit of 1.
    void summaryCut()
    {
        int tokens = 0;
        // Cut in proportion: 300 characters at one token each, a limit of 100 -> 99 characters.
        QCOMPARE(cutSummaryToBudget(QString(300, QLatin1Char('s')), 100, characters, tokens).size(), 99);
        // The output parameter holds the cost of the text returned, not of the text passed in.
        QCOMPARE(tokens, 99);
        // 40 characters or fewer are never cut.
        QCOMPARE(cutSummaryToBudget(QString(40, QLatin1Char('s')), 1, characters, tokens).size(), 40);
        // A limit of 0 would cut to -1 characters, which keeps everything and never ends: emptied.
        QVERIFY(cutSummaryToBudget(QString(300, QLatin1Char('s')), 0, characters, tokens).isEmpty());
        QCOMPARE(tokens, 0);
    }

    void libraryBlocks()
    {
        ChatRequest request = requestWith(QString(), QStringLiteral("Launch date?"));
        request.systemPrompt = QStringLiteral("Library prompt");
        for (int id = 1; id <= 6; ++id) {
            ChatSource source;
            source.recordingId = id;
            // The single argument fills all the markers. Ids stay below 10, so the date keeps two
            // digits for the day and all headers have the same length.
            source.header = QStringLiteral("[#%1] \"Meeting %1\" (2026-01-0%1)").arg(id);
            source.summary = QStringLiteral("Summary %1 ").arg(id) + QString(2000, QLatin1Char('s'));
            // Each source gets its own letter, from b to g, so a passage can be traced to its
            // source and is not mistaken for summary text. 5000 characters are more than a share
            // can hold, so the budget sets the length.
            source.transcript = QString(5000, QLatin1Char('a' + id));
            request.sources << source;
        }
        // The material of the recording on screen takes no part.
        request.transcript = QStringLiteral("ON SCREEN");
        // The remaining plans of this test come from this same worker.
        ChatWorker worker;
        const ChatPlan plan = worker.planPrompt(request, 16384, characters);
        const QString system = systemOf(plan);
        QCOMPARE(plan.mode, QStringLiteral("library"));
        QVERIFY(!system.contains(QStringLiteral("ON SCREEN")));
        QVERIFY(system.startsWith(QStringLiteral("Library prompt\n\n<recordings>\n[#1] \"Meeting 1\" (2026-01-01)\nNotes:\nSummary 1")));
        QVERIFY(system.endsWith(QStringLiteral("\n</recordings>")));
        // Every source gets the same share: S = (16384 - P - Q - R - 64) / 6.
        const int share = (16384 - (14 + 8) - (12 + 8) - 1088 - 64) / 6;
        for (int id = 1; id <= 6; ++id) {
            const QString header = request.sources[id - 1].header;
            const int left = share - int(header.size() + 1);
            // With a header of 29 characters, left is 2501. The notes may use a third, 833, are
            // cut to 832, and cost 4 more, so 1665 tokens remain.
            const int afterNotes = left - (left / 3 - 1 + 4) ; // the summary is cut to L - 1 characters
            // Without segments a passage takes two characters per remaining token: 2 * 1665 =
            // 3330.
            const QString passages = QString(2 * afterNotes, QLatin1Char('a' + id));
            QVERIFY2(system.contains(QStringLiteral("Transcript passages:\n") + passages + QStringLiteral("\n")),
                     qPrintable(QStringLiteral("source %1").arg(id)));
            // One more letter must not be there, which fixes the length exactly and not just as a
            // minimum.
            QVERIFY(!system.contains(passages + QLatin1Char('a' + id)));
        }

        // A header that leaves one token: the summary cut reaches -1, the summary is left out and
        // the plan still ends.
        ChatRequest tight = requestWith(QString(), QStringLiteral("Launch date?"));
        tight.systemPrompt = QStringLiteral("Library prompt");
        ChatSource source = request.sources.first();
        // A single source gets the undivided share: 8000 - 22 - 20 - 1088 - 64 = 6806.
        const int single = 8000 - (14 + 8) - (12 + 8) - 1088 - 64;
        // 6804 characters and the line break after them use 6805 of 6806.
        source.header = QString(single - 2, QLatin1Char('h'));
        tight.sources << source;
        const QString tightSystem = systemOf(worker.planPrompt(tight, 8000, characters));
        QVERIFY(tightSystem.contains(source.header));
        QVERIFY(!tightSystem.contains(QStringLiteral("Notes:")));
        QVERIFY(!tightSystem.contains(QStringLiteral("Transcript passages:")));

        // A share below 64: the recordings block is empty.
        const QString none = systemOf(worker.planPrompt(request, 1300, characters));
        // (1300 - 22 - 20 - 1088 - 64) / 6 = 17, so the six blocks are left out and only the
        // surrounding tags remain.
        QCOMPARE(none, QStringLiteral("Library prompt\n\n<recordings>\n\n</recordings>"));
    }

    void missingModelFailsBeforeAnyMode()
    {
        // Asks for one job on the CPU. The check at the end of the test shows that the request is
        // used up even when loading fails.
        QSettings().setValue(QStringLiteral("engines/cpuForNextJob"), QStringLiteral("llama"));
        ChatWorker worker;
        QSignalSpy mode(&worker, &ChatWorker::modeResolved);
        QSignalSpy failed(&worker, &ChatWorker::failed);
        ChatRequest request = modelRequest(QStringLiteral("text"), 7);
        request.params.modelPath = m_models.path(QStringLiteral("absent"));
        // Called directly on this thread, so the signals have been recorded when it returns and no
        // waiting is needed.
        worker.generate(request);
        QCOMPARE(failed.count(), 1);
        // The first argument is the request's serial and the third the error code.
        QCOMPARE(failed.first().at(0).toULongLong(), 7ull);
        QCOMPARE(failed.first().at(2).toInt(), int(LlamaContext::LoadFailed));
        QCOMPARE(mode.count(), 0);
        QVERIFY(!EnginePolicy::isCpuForNextJob(QStringLiteral("llama")));
    }

    // The worker on its own thread, as the engine runs it: the mode, the pieces and the end, each
    // with the request's serial; the second question about the same transcript reuses its prefix.
    // The recording's context the worker builds from the rows read for it.
    void recordingContext_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<bool>("labelled");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<int>("segments");
        // Builds one row in the form buildRecordingContext reads: a map with start, end, text and
        // speaker name.
        auto row = [](double start, const QString &text, const QString &name) {
            return QVariant(QVariantMap{{QStringLiteral("startTime"), start}, {QStringLiteral("endTime"), start + 1},
                                        {QStringLiteral("text"), text}, {QStringLiteral("speakerName"), name}});
        };
        // The third row holds only spaces. It makes no segment, so four rows become three, and it
        // does not appear in the transcript.
        const QVariantList named{row(0, QStringLiteral("Hello"), QStringLiteral("Anna")),
                                 row(1, QStringLiteral("there."), QStringLiteral("Anna")),
                                 row(2, QStringLiteral("  "), QStringLiteral("Me")),
                                 row(3, QStringLiteral("Fine."), QStringLiteral("Me"))};
        const QString repeated = QStringLiteral("yes yes yes yes yes yes yes done");
        // Consecutive rows of one speaker are joined into one paragraph under a single name.
        QTest::newRow("speakers") << repeated << named << true << QStringLiteral("Anna: Hello there.\n\nMe: Fine.") << 3;
        // The segments come from the rows even when the transcript is taken from the plain text.
        QTest::newRow("no speakers: the screen's text, repetitions removed")
            << repeated << named << false << QStringLiteral("yes done") << 3;
        // Labels were asked for, but no row has words, so the plain text takes over.
        QTest::newRow("speakers without words") << repeated << QVariantList{row(0, QStringLiteral(" "), QStringLiteral("Me"))}
                                                << true << QStringLiteral("yes done") << 0;
        QTest::newRow("nothing") << QString() << QVariantList{} << false << QString() << 0;
    }

    void recordingContext()
    {
        QFETCH(QString, plain);
        QFETCH(QVariantList, rows);
        QFETCH(bool, labelled);
        const ChatRecordingContext context = buildRecordingContext(plain, rows, labelled);
        QTEST(context.transcript, "transcript");
        QTEST(int(context.segments.size()), "segments");
        for (const ChatSegment &segment : context.segments) QVERIFY(!segment.text.trimmed().isEmpty());
    }

    void answersOnItsThreadWithPrefixReuse()
    {
        QThread thread;
        // Created without a parent, since an object with a parent cannot be moved to another
        // thread.
        auto *worker = new ChatWorker;
        worker->moveToThread(&thread);
        // The worker is deleted on its own thread when that thread finishes; the pointer must not
        // be used after quit().
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        // Queued to this thread, like the engine's connections.
        QList<QPair<quint64, QString>> modes, pieces, finished;
        // With this as the receiver, the lambda runs on the test's thread, so the lists need no
        // lock. It runs only while the event loop spins, as in the waiting macros below.
        connect(worker, &ChatWorker::modeResolved, this,
                [&](quint64 serial, const QString &mode, int, int) { modes.append({serial, mode}); });
        connect(worker, &ChatWorker::tokenProduced, this,
                [&](quint64 serial, const QString &piece) { pieces.append({serial, piece}); });
        connect(worker, &ChatWorker::finished, this,
                [&](quint64 serial, const QString &text) { finished.append({serial, text}); });
        QSettings().setValue(QStringLiteral("engines/cpuForNextJob"), QStringLiteral("llama"));

        const QString transcript = QStringLiteral("Me: The budget grows by ten percent next year.");
        // The worker lives on another thread, so the call is queued there; the request is moved
        // into the lambda as its own copy.
        QMetaObject::invokeMethod(worker, [worker, r = modelRequest(transcript, 11)] { worker->generate(r); });
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        // Signals from one thread to one receiver arrive in the order they were sent, so the mode
        // and the pieces are here once the end has arrived.
        QCOMPARE(modes.first(), qMakePair(quint64(11), QStringLiteral("full")));
        QString streamed;
        for (const auto &piece : std::as_const(pieces)) {
            QCOMPARE(piece.first, quint64(11));
            streamed += piece.second;
        }
        // More than one piece shows that the text was streamed and not delivered at the end in one
        // block.
        QVERIFY(pieces.size() > 1);
        QCOMPARE(streamed, kAnswer);
        QCOMPARE(finished.first(), qMakePair(quint64(11), kAnswer));
        QVERIFY(!EnginePolicy::isCpuForNextJob(QStringLiteral("llama")));

        // Same transcript, hence the same system text, but a different history and question after
        // it: only the common start can be reused.
        ChatRequest second = modelRequest(transcript, 12);
        second.question = QStringLiteral("And the schedule?");
        second.historyRoles = QStringList{QStringLiteral("user"), QStringLiteral("assistant")};
        second.historyContents = QStringList{QStringLiteral("What about the budget?"), kAnswer};
        // -1 means the second run is not over; 0 and 1 are its result. The context is queried on
        // the worker's thread, so this thread never touches it.
        std::atomic<int> reused{-1};
        QMetaObject::invokeMethod(worker, [worker, second, &reused] {
            worker->generate(second);
            reused.store(worker->context().prefixReused() ? 1 : 0);
        });
        QTRY_VERIFY_WITH_TIMEOUT(reused.load() >= 0, 60000);
        QCOMPARE(reused.load(), 1);
        // generate() has returned by now, but its last signal may still be queued, which the short
        // wait allows for.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
        QCOMPARE(finished.last(), qMakePair(quint64(12), kAnswer));

        // A stop for a request before its decoding began: it ends with no text and no piece.
        worker->stop(13);
        // Both earlier answers have arrived in full, so any increase from here on could only come
        // from request 13.
        const qsizetype before = pieces.size();
        QMetaObject::invokeMethod(worker, [worker, r = modelRequest(transcript, 13)] { worker->generate(r); });
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 60000);
        // A stopped request still reports its end, and through finished, so whoever waits for
        // serial 13 is released.
        QCOMPARE(finished.last(), qMakePair(quint64(13), QString()));
        QCOMPARE(pieces.size(), before);

        thread.quit();
        QVERIFY(thread.wait(10000));
    }
};

// The queued signals and the waiting macros need an application object with an event loop, but no
// window system.
QTEST_GUILESS_MAIN(ChatWorkerTest)
#include "tst_chatworker.moc"
