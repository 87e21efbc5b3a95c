// The review screen's summary and chat panel on long texts: the longest stall of the window
// thread (the largest gap between two turns of its event loop) and the time to the first frame
// that shows the text, for opening a summary with a 300-row table and a 1 MB summary (a
// 20,000-row table) after an ordinary one, scrolling each through and back, and a 10 KB answer
// streamed in, token by token (for at most 3 minutes); then the frames drawn and the process's CPU
// time with the screen at rest: an ordinary summary once shown, and the answer once it becomes a
// turn (in the 3 s after, and in the 3 s after those). Real library (SQLCipher file in a temporary
// folder) and the real services; run under the test environment's X server:
//   scripts/test-env.sh build/bench/Review/bench_summarystall [width height]

#include "BenchApplication.h"
#include "BenchLibrary.h"
#include "FrameTiming.h"
#include "LongMeeting.h"
#include "ReviewScreenServices.h"
#include "RunLoop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

#include <ctime>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

int addRecording(BenchLibrary &bench, const QString &title, const QString &summary)
{
    static int n = 0;
    RecordingManager &library = *bench.recordings;
    const int id = library.addRecording(title, bench.unreadableAudio(u"summary%1.flac"_s.arg(++n)), 600, false);
    QList<TranscriptionSegment> segments;
    TranscriptionSegment segment;
    segment.start = 0;
    segment.end = 5;
    segment.text = u"We went through the plan."_s;
    segments << segment;
    QHash<QString, int> ids;
    library.rewriteSpeakerTurns(id, {u"speaker_1"_s}, u"bench"_s, &segments, {u"speaker_1"_s}, &ids);
    library.updateTranscription(id, segment.text);
    library.updateSummary(id, summary);
    library.updateProcessingStatus(id, u"completed"_s);
    return id;
}

QString ordinarySummary()
{
    QStringList parts{u"## Decisions"_s};
    for (int i = 0; i < 12; ++i)
        parts << u"- The **launch** moves to May, item %1, and the budget stays as planned for now."_s.arg(i);
    parts << QString() << u"## Next steps"_s << QString();
    for (int i = 0; i < 8; ++i)
        parts << u"%1. Ana sends the contract draft to the vendor before Friday's check-in."_s.arg(i + 1);
    return parts.join(u'\n');
}

QString longAnswer()
{
    QStringList paragraphs;
    for (int p = 0; paragraphs.join(u"\n\n"_s).size() < 10240; ++p) {
        if (p % 10 == 5)
            paragraphs << u"| Owner | Task |\n|---|---|\n| Ana | Contracts |\n| Ben | Budget |"_s;
        else
            paragraphs << u"Paragraph %1: the team went through the **launch** plan, the budget and who owns what."_s.arg(p);
    }
    return paragraphs.join(u"\n\n"_s);
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for `ms` milliseconds.
// Waits `ms` milliseconds in the event loop, asleep while there is nothing to do: what the process
// spends meanwhile is the screen's own work.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Rest
{
    int frames = 0;
    double cpu = 0; // share of a core
};

// The frames the window synchronises and the CPU the process takes in the next `ms` milliseconds
// asleep in the event loop.
Rest atRest(const FrameWatch &frames, int ms)
{
    const int from = frames.syncs.load();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    idle(ms);
    return {frames.syncs.load() - from, (cpuSeconds() - cpuBefore) / (clock.nsecsElapsed() / 1e9)};
}

// The item of that name in the visual tree under `root`: a repeater's items are not the QObject
// children of the items they are shown in.
QQuickItem *child(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : root->childItems()) {
        if (item->objectName() == name)
            return item;
        if (QQuickItem *found = child(item, name))
            return found;
    }
    return nullptr;
}

// Runs the event loop until `done` holds and a frame was drawn after that (at most 10 minutes, so a
// freeze shows as a figure); the milliseconds it took.
double untilShown(QQuickView &view, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bool swapped = false;
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = true; });
    view.update();
    while (!swapped && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(conn);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    const int width = argc > 2 ? atoi(argv[1]) : 1200;
    const int height = argc > 2 ? atoi(argv[2]) : 800;
    QTextStream out(stdout);

    BenchLibrary bench;
    {
        const int ordinary = addRecording(bench, u"Ordinary"_s, ordinarySummary());
        const QString table300 = tableSummary(300);
        const QString megabyte = tableSummary(20000);
        const int withTable = addRecording(bench, u"Table of 300 rows"_s, table300);
        const int large = addRecording(bench, u"One megabyte"_s, megabyte);

        ReviewScreenServices services(*bench.recordings);
        QQuickView view;
        QQuickItem *screen = services.show(view, out, QSize(width, height));
        if (!screen)
            return 1;
        screen->setProperty("chatPanelVisible", true);
        if (screen->property("compactLayout").toBool())
            QMetaObject::invokeMethod(screen, "toggleChatPanel");
        settle(500);

        auto load = [&](int id) { QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id)); };
        // The summary shown: converted (where the view converts off the thread) and drawn.
        auto summaryShown = [&] {
            QQuickItem *summary = child(screen, u"summaryMessage"_s);
            const QVariant ready = summary ? summary->property("ready") : QVariant();
            return summary && (!ready.isValid() || ready.toBool());
        };
        StallMeter stall;
        out << "review screen's summary and chat, window " << width << 'x' << height << '\n';
        const QList<int> ids{withTable, large};
        const QStringList names{u"300-row table"_s, u"1 MB summary"_s};
        const QList<qsizetype> sizes{table300.size(), megabyte.size()};
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const int id = ids.at(i);
            const QString name = names.at(i);
            const qsizetype size = sizes.at(i);
            load(ordinary);
            untilShown(view, summaryShown);
            settle(300);
            stall.start();
            load(id);
            const double shownMs = untilShown(view, summaryShown);
            settle(300);
            const double openStall = stall.stopMs();

            // Scrolled through a screen at a time (at most 60 screens), then to the end and back.
            auto *area = child(screen, u"chatScrollArea"_s);
            stall.start();
            QElapsedTimer scrolling;
            scrolling.start();
            const qreal page = area->height();
            for (int step = 1; step <= 60; ++step) {
                area->setProperty("contentY", step * page);
                view.update();
                settle(16);
            }
            area->setProperty("contentY", std::max<qreal>(0, area->property("contentHeight").toReal() - page));
            settle(200);
            area->setProperty("contentY", 0);
            settle(200);
            const double scrollStall = stall.stopMs();
            out << "  " << name << " (" << size / 1024 << " KB) after an ordinary one: first frame "
                << QString::number(shownMs, 'f', 0) << " ms, longest stall opening " << QString::number(openStall, 'f', 0)
                << " ms, scrolling " << QString::number(scrollStall, 'f', 0) << " ms\n";
            out.flush();
        }

        // The ordinary summary opened again, then left at rest. (One watch for the window's life:
        // its connections outlive no scope.)
        FrameWatch frames(&view);
        {
            load(ordinary);
            untilShown(view, summaryShown);
            const Rest shown = atRest(frames, 3000);
            const Rest settled = atRest(frames, 3000);
            out << "  ordinary summary at rest: " << shown.frames << " frames and "
                << QString::number(shown.cpu * 100, 'f', 1) << " % of a core in the 3 s after it is shown, then "
                << settled.frames << " frames and " << QString::number(settled.cpu * 100, 'f', 1) << " %\n";
            out.flush();
        }

        // A 10 KB answer, 5 characters a token, a token every 5 ms.
        auto *chatArea = child(screen, u"chatArea"_s);
        const QString answer = longAnswer();
        stall.start();
        QElapsedTimer streaming;
        streaming.start();
        // At most 3 minutes: a stream that falls behind shows as the share of tokens sent in time.
        qsizetype sent = 0;
        for (; sent < answer.size() && streaming.elapsed() < 180000; sent += 5) {
            chatArea->setProperty("streamingContent", answer.left(sent + 5));
            QMetaObject::invokeMethod(screen, "scrollChatToEnd");
            settle(5);
        }
        sent = std::min(sent, answer.size());
        if (sent < answer.size())
            chatArea->setProperty("streamingContent", answer);
        const double streamMs = streaming.nsecsElapsed() / 1e6;
        QQuickItem *streamingText = child(screen, u"streamingText"_s);
        untilShown(view, [&] {
            const QVariant ready = streamingText->property("ready");
            return !ready.isValid() || ready.toBool();
        });
        const double streamStall = stall.stopMs();
        // The answer as a turn, as the engine's end of generation leaves it: counted from there, the
        // frames while the turn takes the streamed text's place, and once it has.
        QMetaObject::invokeMethod(screen, "appendChatMessage", Q_ARG(QVariant, u"assistant"_s), Q_ARG(QVariant, answer));
        chatArea->setProperty("streamingContent", QString());
        const Rest turning = atRest(frames, 3000);
        const Rest settled = atRest(frames, 3000);
        out << "  10 KB answer streamed (" << sent / 5 << " of " << answer.size() / 5 << " tokens in "
            << QString::number(streamMs / 1000, 'f', 1) << " s): longest stall " << QString::number(streamStall, 'f', 0)
            << " ms\n"
            << "  after the answer became a turn: " << turning.frames << " frames and "
            << QString::number(turning.cpu * 100, 'f', 1) << " % of a core in 3 s, then " << settled.frames
            << " frames and " << QString::number(settled.cpu * 100, 'f', 1) << " % in the next 3 s\n";
        out.flush();
    }
    return 0;
}
