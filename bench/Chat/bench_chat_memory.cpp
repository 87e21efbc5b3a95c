// Memory over a long conversation about one recording: 50 questions (by default) asked through the
// review screen's chat panel (or to ChatEngine alone with --engine), each answered in full by a
// generated model, the resident memory read after each answer has settled. Prints the growth per
// question (least-squares slope over the questions after the first five), and the memory before the
// recording is opened, after the last answer and after the recording is left as the program leaves
// it (the back button's "closed", the screen hidden, frames of the window drawn; with --engine, what
// the screen asks of the engine when hidden). Real library (SQLCipher file in a temporary folder),
// real services and llama.cpp; run the screen under the test environment's X server:
//   scripts/test-env.sh build/bench/Chat/bench_chat_memory [--engine] [--questions N] [--no-teardown]
//       [--leave-every N] [--scope recording|folder|all] [--large]
// Each question's time to its first piece is printed with whether the model was loaded for it and
// whether the transcript read for an earlier question was reused. --leave-every N leaves the
// recording before every Nth question, as a visit to the library does, and opens one again: the
// same recording for questions about it, the folder's other recording for folder and library
// questions (--scope). --large answers with a model of the shape of a ~2B-parameter one (4-bit),
// written once into the build folder, whose reading of the transcript costs what a real one's does.
// --no-teardown ends the process right after the figures, so that a heap profiler (heaptrack) lists
// everything the conversation left allocated as leaked, by where it was allocated.

#include "BenchModels.h"
#include "ChatEngine.h"
#include "GgufGenerator.h"
#include "LlamaContext.h"
#include "MainScreenServices.h"
#include "Logger.h"
#include "Recording.h"
#include "SystemMemory.h"
#include "TranscriptionTypes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A field of a /proc file given in kB ("VmRSS:" of status, "Anonymous:" of smaps_rollup), in MiB.
double procFieldMiB(const QString &path, const QByteArray &field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double residentMiB()
{
    return procFieldMiB(u"/proc/self/status"_s, "VmRSS:");
}

// What malloc holds for the program (in use) and keeps free in its arenas, in MiB: resident
// memory beyond both is the QML engine's own heap, the model's mapping and the like.
void heapMiB(double *inUse, double *kept)
{
    const struct mallinfo2 info = mallinfo2();
    *inUse = double(info.uordblks + info.hblkhd) / 1048576.0;
    *kept = double(info.fordblks) / 1048576.0;
}

struct Sample
{
    double resident = 0;
    double anonymous = 0;
    double mallocInUse = 0;
    double mallocFree = 0;
};

Sample sample()
{
    Sample s;
    s.resident = residentMiB();
    // Heap and other private memory among the resident pages.
    s.anonymous = procFieldMiB(u"/proc/self/smaps_rollup"_s, "Anonymous:");
    heapMiB(&s.mallocInUse, &s.mallocFree);
    return s;
}

void printSample(const char *when, const Sample &s)
{
    std::printf("  %-34s %6.1f MiB resident (%6.1f anonymous), malloc %6.1f MiB in use, %5.1f MiB free in its arenas\n",
                when, s.resident, s.anonymous, s.mallocInUse, s.mallocFree);
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

const char kReply[] = "**Decisions:** tunnel budget approved Friday.\n- Alice reviews safety;\n* Bob orders concrete before "
                      "March!\nOpen question: delivery dates [#1]";

// A small model with the real vocabulary and chat template whose answer is a few Markdown lines.
QString writeModel(const QString &folder)
{
    ggufgen::Vocabulary vocabulary;
    std::string error;
    if (!vocabulary.load(MORVID_QWEN3_TOKENIZER_DIR, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return QString();
    }
    ggufgen::ModelShape shape;
    shape.contextLength = 40960; // a whole transcript fits: the conversation runs in "full" mode
    // A script's tokens must be distinct, so the answer names each thing once.
    shape.reply = vocabulary.greedyPieces(kReply);
    const QString path = folder + u"/chat-answers.gguf"_s;
    if (!ggufgen::writeModel(vocabulary, shape, path.toStdString(), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return QString();
    }
    return path;
}

const char *kPool[] = {"budget", "station", "tunnel", "schedule", "contract", "design", "review",
                       "safety", "delivery", "concrete", "signal", "engineer", "payment", "planning"};

QString words(int count, int seed)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(kPool[(i * 7 + seed + i / 3) % 14]);
        text += (i % 12 == 11) ? u". "_s : u" "_s;
    }
    return text.trimmed();
}

// About 30 minutes of talk: 200 paragraphs of two speakers.
int addRecording(RecordingManager &library, const QString &folder, int n)
{
    const QString path = folder + u"/meeting%1.flac"_s.arg(n);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const int id = library.addRecording(u"Meeting %1"_s.arg(n), path, 1800, false);
    QList<TranscriptionSegment> segments;
    const QStringList labels{u"speaker_1"_s, u"speaker_2"_s};
    QStringList segmentLabels;
    QStringList texts;
    for (int i = 0; i < 200; ++i) {
        TranscriptionSegment s;
        s.start = i * 9.0;
        s.end = s.start + 8.5;
        s.text = words(24, i + n);
        segments << s;
        texts << s.text;
        segmentLabels << labels.at((i / 3) % 2);
    }
    QHash<QString, int> ids;
    library.rewriteSpeakerTurns(id, labels, u"bench"_s, &segments, segmentLabels, &ids);
    library.updateTranscription(id, texts.join(u' '));
    library.updateSummary(id, words(80, n));
    library.updateProcessingStatus(id, u"completed"_s);
    return id;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What the log says of one question: whether a model was loaded for it and whether the prompt read
// for an earlier question was reused.
struct QuestionLog
{
    bool loaded = false;
    bool reused = false;
    QString mode;
};

QuestionLog readQuestionLog(const QString &text)
{
    QuestionLog log;
    log.loaded = text.contains(u"Loading llama model: "_s);
    log.reused = text.contains(u"prefixReused=yes"_s);
    const qsizetype at = text.indexOf(u"[ChatEngine] mode="_s);
    if (at >= 0)
        log.mode = text.mid(at + 18).section(u' ', 0, 0);
    return log;
}

// Least-squares slope of y over x.
double slope(const std::vector<double> &x, const std::vector<double> &y)
{
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(x.size());
    my /= double(y.size());
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // As main does, before any thread has an arena.
    platform::keepFreedHeapSmall();
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid Bench"_s);
    QQuickStyle::setStyle(u"Material"_s);
    registerTranscriptionMetaTypes();
    const QStringList args = app.arguments();
    const bool engineOnly = args.contains(u"--engine"_s);
    const int at = int(args.indexOf(u"--questions"_s));
    const int questions = at > 0 ? std::max(2, args.value(at + 1).toInt()) : 50;
    const int leaveAt = int(args.indexOf(u"--leave-every"_s));
    const int leaveEvery = leaveAt > 0 ? std::max(0, args.value(leaveAt + 1).toInt()) : 0;
    const int scopeAt = int(args.indexOf(u"--scope"_s));
    const QString scope = scopeAt > 0 ? args.value(scopeAt + 1) : u"recording"_s;
    if (scope != QLatin1String("recording") && scope != QLatin1String("folder") && scope != QLatin1String("all")) {
        std::fprintf(stderr, "--scope: recording, folder or all\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"bench.log"_s);
    Logger::setFileOverride(logPath);
    installLlamaLogHandlers();
    llamaBackendInit();
    const bool large = args.contains(u"--large"_s);
    const QString model = large ? benchModel(u"qwen3-2b-shape-chat"_s, kReply, false) : writeModel(dir.path());
    if (model.isEmpty())
        return 1;
    // What the log gained since the last look.
    qint64 logSeen = 0;
    const auto takeLog = [&] {
        QFile file(logPath);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        file.seek(logSeen);
        const QByteArray bytes = file.readAll();
        logSeen += bytes.size();
        return QString::fromUtf8(bytes);
    };

    std::vector<double> resident;
    Sample beforeOpen, afterLast, left, leftAgain, away;
    {
        // The program's services, wired and published as main does.
        MainServices services;
        services.start(u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s);
        RecordingManager &library = *services.library->manager;
        const QString records = services.library->folder(u"Records"_s);
        const int first = addRecording(library, records, 1);
        // Its folder's other recording, opened on the way back for folder and library questions.
        const int second = addRecording(library, records, 2);
        const int folder = library.createFolder(u"Tunnel"_s);
        library.setRecordingFolder(first, folder);
        library.setRecordingFolder(second, folder);
        ChatEngine &chat = *services.chat;
        chat.setModelPath(model);
        chat.setRecordingManager(&library);

        std::unique_ptr<QQuickView> view;
        QQuickItem *screen = nullptr;
        QObject *chatArea = nullptr;
        if (!engineOnly) {
            view = std::make_unique<QQuickView>();
            services.publish(view->engine()->rootContext());
            view->resize(1200, 800);
            view->setResizeMode(QQuickView::SizeRootObjectToView);
            view->setSource(QUrl(u"qrc:/Qml/RecordingReviewScreen.qml"_s));
            screen = view->rootObject();
            if (!screen) {
                for (const auto &e : view->errors())
                    std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
                return 1;
            }
            view->show();
            settle(500);
        }
        // Draws `frames` frames one after the other: nodes of deleted or hidden items go at a
        // frame, their textures at the end of a later one.
        const auto drawFrames = [&](int frames) {
            for (int i = 0; i < frames && view; ++i) {
                QEventLoop loop;
                QTimer deadline;
                deadline.setSingleShot(true);
                QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
                QObject::connect(view.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
                deadline.start(5000);
                view->update();
                loop.exec();
            }
        };
        // Leaving as the program does: the back button emits "closed" and the main window hides the
        // screen (it is never destroyed).
        double leavePauseMs = 0; // the longest the window's thread did not turn round while leaving
        const auto leave = [&] {
            QElapsedTimer sinceTick;
            QTimer ticks;
            QObject::connect(&ticks, &QTimer::timeout, [&] {
                leavePauseMs = std::max(leavePauseMs, double(sinceTick.nsecsElapsed()) / 1e6);
                sinceTick.restart();
            });
            ticks.start(1);
            sinceTick.start();
            if (screen) {
                QMetaObject::invokeMethod(screen, "closed");
                screen->setVisible(false);
                settle(300);
                drawFrames(3);
            }
            settle(1000);
            ticks.stop();
        };
        settle(500);
        drawFrames(3);
        beforeOpen = sample();
        const auto open = [&](int id) {
            if (screen) {
                QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id));
                screen->setVisible(true);
            } else {
                std::unique_ptr<Recording> recording(library.getRecording(id));
                chat.setTranscriptionContext(recording ? recording->transcription() : QString(), id);
            }
            settle(300);
        };
        open(first);
        if (screen) {
            QElapsedTimer wait;
            wait.start();
            while (!(chatArea = screen->findChild<QObject *>(u"chatArea"_s)) && wait.elapsed() < 10000)
                settle(50);
            if (!chatArea) {
                std::fprintf(stderr, "the chat panel did not appear\n");
                return 1;
            }
        }

        chat.setScope(scope);

        // Time to the first piece of each question, by what came before it.
        std::vector<double> firstPieceMs(size_t(questions), 0);
        std::vector<double> followUps, returns;
        int returnsLoaded = 0, returnsReused = 0, followUpsReused = 0;
        int current = first;
        takeLog();
        int answered = 0;
        for (int q = 0; q < questions; ++q) {
            const bool returned = leaveEvery > 0 && q > 0 && q % leaveEvery == 0;
            if (returned) {
                leave();
                away = sample();
                if (scope != QLatin1String("recording"))
                    current = current == first ? second : first;
                open(current);
                chat.setScope(scope);
                takeLog();
            }
            QElapsedTimer sinceAsked;
            qint64 firstPieceNs = -1;
            const QMetaObject::Connection onPiece = QObject::connect(&chat, &ChatEngine::tokenReceived, &chat, [&] {
                if (firstPieceNs < 0)
                    firstPieceNs = sinceAsked.nsecsElapsed();
            });
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&chat, &ChatEngine::generationComplete, &loop, &QEventLoop::quit);
            QObject::connect(&chat, &ChatEngine::responseReady, &loop, [&answered] { ++answered; });
            const QString question = u"What did %1 say about the %2 (question %3)?"_s.arg(
                q % 2 ? u"Alice"_s : u"Bob"_s, QLatin1String(kPool[q % 14])).arg(q + 1);
            deadline.start(large ? 900000 : 120000);
            sinceAsked.start();
            if (chatArea)
                QMetaObject::invokeMethod(chatArea, "submit", Q_ARG(QVariant, question));
            else
                chat.sendMessage(question);
            loop.exec();
            QObject::disconnect(&chat, nullptr, &loop, nullptr);
            QObject::disconnect(onPiece);
            if (!deadline.isActive()) {
                std::fprintf(stderr, "question %d got no answer in time\n", q + 1);
                return 1;
            }
            settle(150);
            const QuestionLog log = readQuestionLog(takeLog());
            const double firstMs = double(firstPieceNs) / 1e6;
            firstPieceMs[size_t(q)] = firstMs;
            if (returned) {
                returns.push_back(firstMs);
                returnsLoaded += log.loaded ? 1 : 0;
                returnsReused += log.reused ? 1 : 0;
            } else if (q > 0) {
                followUps.push_back(firstMs);
                followUpsReused += log.reused ? 1 : 0;
            }
            resident.push_back(residentMiB());
            double inUse = 0, kept = 0;
            heapMiB(&inUse, &kept);
            std::printf("question %2d%s: first piece after %8.1f ms (%s, model %s, earlier prompt %s); %.1f MiB resident, "
                        "malloc %.1f MiB in use, %.1f MiB free in its arenas\n",
                        q + 1, returned ? " after a return" : "", firstMs, qPrintable(log.mode),
                        log.loaded ? "loaded" : "kept", log.reused ? "reused" : "read again", resident.back(), inUse,
                        kept);
            std::fflush(stdout);
        }
        if (answered != questions) {
            std::fprintf(stderr, "%d of %d questions were answered\n", answered, questions);
            return 1;
        }
        afterLast = sample();
        leave();
        left = sample();
        open(first);
        leave();
        leftAgain = sample();
        // Of what stays, what the allocator only keeps free: returned now, and how long that takes
        // (what a call after a leave would hold the allocator for).
        QElapsedTimer trimTimer;
        trimTimer.start();
        platform::releaseFreeHeap();
        const double trimMs = double(trimTimer.nsecsElapsed()) / 1e6;
        settle(300);
        const Sample trimmed = sample();

        std::vector<double> x, y;
        for (size_t i = 5; i < resident.size(); ++i) {
            x.push_back(double(i + 1));
            y.push_back(resident[i]);
        }
        std::printf("\n%s, %d questions (scope \"%s\") about 30-minute transcripts, %s model%s\n",
                    engineOnly ? "ChatEngine alone" : "review screen", questions, qPrintable(scope),
                    large ? "a ~2B-shaped 4-bit" : "a small", leaveEvery > 0 ? qPrintable(u", the recording left before every %1th question"_s.arg(leaveEvery)) : "");
        if (x.size() >= 3)
            std::printf("  growth per question (slope over questions 6..%d): %.3f MiB\n", questions, slope(x, y));
        std::printf("  first piece: %.1f ms for the first question, median %.1f ms for %zu follow-ups (%d read the "
                    "earlier prompt again)\n",
                    firstPieceMs.front(), median(followUps), followUps.size(), int(followUps.size()) - followUpsReused);
        if (!returns.empty())
            std::printf("  first piece after a return: median %.1f ms, longest %.1f ms over %zu returns (%d loaded the "
                        "model, %d read the earlier prompt again), %.2f times a follow-up's\n",
                        median(returns), *std::max_element(returns.begin(), returns.end()), returns.size(), returnsLoaded,
                        int(returns.size()) - returnsReused, median(followUps) > 0 ? median(returns) / median(followUps) : 0.0);
        if (leaveEvery > 0)
            printSample("while away (the last time):", away);
        printSample("before the recording was opened:", beforeOpen);
        printSample("after the last answer:", afterLast);
        printSample("after the recording was left:", left);
        printSample("opened again and left:", leftAgain);
        printSample("then the free heap returned:", trimmed);
        std::printf("  (returning the free heap took %.1f ms)\n", trimMs);
        std::printf("  longest pause of the window's thread while leaving: %.1f ms\n", leavePauseMs);
        std::printf("  given back on leaving: %.1f of the %.1f MiB the conversation added\n",
                    afterLast.resident - left.resident, afterLast.resident - beforeOpen.resident);
        std::fflush(stdout);
        if (args.contains(u"--no-teardown"_s))
            std::_Exit(0);
    }
    llamaBackendFree();
    return 0;
}
