// Memory over a long conversation about one recording: 50 questions (by default) asked through the
// review screen's chat panel (or to ChatEngine alone with --engine), each answered in full by a
// generated model, the resident memory read after each answer has settled. Prints the growth per
// question (least-squares slope over the questions after the first five) and what leaving the
// recording gives back. Real library (SQLCipher file in a temporary folder), real services and
// llama.cpp; run the screen under the test environment's X server:
//   scripts/test-env.sh build/bench/Chat/bench_chat_memory [--engine] [--questions N] [--no-teardown]
// --no-teardown ends the process right after the figures, so that a heap profiler (heaptrack) lists
// everything the conversation left allocated as leaked, by where it was allocated.

#include "ChatEngine.h"
#include "GgufGenerator.h"
#include "LlamaContext.h"
#include "MainScreenServices.h"
#include "Logger.h"
#include "Recording.h"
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

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double residentMiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// What malloc holds for the program (in use) and keeps free in its arenas, in MiB: resident
// memory beyond both is the QML engine's own heap, the model's mapping and the like.
void heapMiB(double *inUse, double *kept)
{
    const struct mallinfo2 info = mallinfo2();
    *inUse = double(info.uordblks + info.hblkhd) / 1048576.0;
    *kept = double(info.fordblks) / 1048576.0;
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
    shape.reply = vocabulary.greedyPieces(
        "**Decisions:** tunnel budget approved Friday.\n- Alice reviews safety;\n* Bob orders concrete before "
        "March!\nOpen question: delivery dates [#1]");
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
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid Bench"_s);
    QQuickStyle::setStyle(u"Material"_s);
    registerTranscriptionMetaTypes();
    const QStringList args = app.arguments();
    const bool engineOnly = args.contains(u"--engine"_s);
    const int at = int(args.indexOf(u"--questions"_s));
    const int questions = at > 0 ? std::max(10, args.value(at + 1).toInt()) : 50;

    QTemporaryDir dir;
    Logger::setFileOverride(dir.filePath(u"bench.log"_s));
    installLlamaLogHandlers();
    llamaBackendInit();
    const QString model = writeModel(dir.path());
    if (model.isEmpty())
        return 1;

    std::vector<double> resident;
    double left = 0, leftAgain = 0;
    {
        // The program's services, wired and published as main does.
        MainServices services;
        services.start(u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s);
        RecordingManager &library = *services.library->manager;
        const QString records = services.library->folder(u"Records"_s);
        const int first = addRecording(library, records, 1);
        const int second = addRecording(library, records, 2);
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
        const auto open = [&](int id) {
            if (screen) {
                QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id));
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

        const double start = residentMiB();
        int answered = 0;
        for (int q = 0; q < questions; ++q) {
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&chat, &ChatEngine::generationComplete, &loop, &QEventLoop::quit);
            QObject::connect(&chat, &ChatEngine::responseReady, &loop, [&answered] { ++answered; });
            const QString question = u"What did %1 say about the %2 (question %3)?"_s.arg(
                q % 2 ? u"Alice"_s : u"Bob"_s, QLatin1String(kPool[q % 14])).arg(q + 1);
            deadline.start(120000);
            if (chatArea)
                QMetaObject::invokeMethod(chatArea, "submit", Q_ARG(QVariant, question));
            else
                chat.sendMessage(question);
            loop.exec();
            QObject::disconnect(&chat, nullptr, &loop, nullptr);
            if (!deadline.isActive()) {
                std::fprintf(stderr, "question %d got no answer in time\n", q + 1);
                return 1;
            }
            settle(150);
            resident.push_back(residentMiB());
            double inUse = 0, kept = 0;
            heapMiB(&inUse, &kept);
            std::printf("question %2d: %.1f MiB resident, malloc %.1f MiB in use, %.1f MiB free in its arenas\n", q + 1,
                        resident.back(), inUse, kept);
            std::fflush(stdout);
        }
        if (answered != questions) {
            std::fprintf(stderr, "%d of %d questions were answered\n", answered, questions);
            return 1;
        }
        open(second);
        settle(1000);
        left = residentMiB();
        double inUse = 0, kept = 0;
        heapMiB(&inUse, &kept);
        open(first);
        open(second);
        settle(1000);
        leftAgain = residentMiB();

        std::vector<double> x, y;
        for (size_t i = 5; i < resident.size(); ++i) {
            x.push_back(double(i + 1));
            y.push_back(resident[i]);
        }
        std::printf("\n%s, %d questions in one recording (30-minute transcript, \"full\" mode)\n",
                    engineOnly ? "ChatEngine alone" : "review screen", questions);
        std::printf("  resident: %.1f MiB before the first question, %.1f MiB after the last\n", start, resident.back());
        std::printf("  growth per question (slope over questions 6..%d): %.3f MiB\n", questions, slope(x, y));
        std::printf("  after leaving the recording: %.1f MiB (%.1f MiB given back; malloc %.1f MiB in use, %.1f MiB "
                    "free in its arenas); opened and left again: %.1f MiB\n",
                    left, resident.back() - left, inUse, kept, leftAgain);
        std::fflush(stdout);
        if (args.contains(u"--no-teardown"_s))
            std::_Exit(0);
    }
    llamaBackendFree();
    return 0;
}
