// The review screen on a 3-hour transcript (3,000 segments, two speakers): the time from
// loadRecording() to the first frame that shows it, for the first open after the screen was built
// and for later opens (switching between two such recordings), and the cost of one search as
// typed (performSearch() and the frame that shows the highlights). Real library (SQLCipher file
// in a temporary folder) and the real services; run under the test environment's X server:
//   scripts/test-env.sh build/bench/Review/bench_reviewopen [opens]

#include "BenchApplication.h"
#include "BenchLibrary.h"
#include "BenchMeetings.h"
#include "Recording.h"
#include "ReviewScreenServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds from `action` to the next swapped frame.
double timeToFrame(QQuickView &view, const std::function<void()> &action)
{
    bool swapped = false;
    auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = true; });
    QElapsedTimer clock;
    clock.start();
    action();
    view.update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(conn);
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    const int opens = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    QTextStream out(stdout);

    BenchLibrary bench;
    {
        RecordingManager &library = *bench.recordings;
        auto addLongRecording = [&](int n) {
            return addMeeting(library, u"Three hours %1"_s.arg(n), bench.unreadableAudio(u"long%1.flac"_s.arg(n)),
                              3 * 3600, 3000, 3.6, 2);
        };
        const int first = addLongRecording(1);
        const int second = addLongRecording(2);

        ReviewScreenServices services(library);
        QQuickView view;
        QElapsedTimer build;
        build.start();
        QQuickItem *screen = services.show(view, out);
        if (!screen)
            return 1;
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const double buildMs = build.nsecsElapsed() / 1e6 - 500;

        auto load = [&](int id) { QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id)); };
        const double firstOpen = timeToFrame(view, [&] { load(first); });
        std::vector<double> later;
        for (int i = 0; i < opens; ++i)
            later.push_back(timeToFrame(view, [&] { load(i % 2 == 0 ? second : first); }));
        std::vector<double> reopen;
        for (int i = 0; i < opens; ++i)
            reopen.push_back(timeToFrame(view, [&] { load(first); }));

        // One search per keystroke of "item 42 of": the debounced search and the highlighted rows.
        std::vector<double> keystrokes;
        const QString typed = u"item 42 of"_s;
        for (int round = 0; round < 3; ++round) {
            for (int i = 1; i <= typed.size(); ++i) {
                keystrokes.push_back(timeToFrame(view, [&] {
                    screen->setProperty("searchQuery", typed.left(i));
                    QMetaObject::invokeMethod(screen, "performSearch");
                }));
            }
            QMetaObject::invokeMethod(screen, "clearSearch");
        }

        // Where a later open spends its time, step by step (no frame).
        auto stepMs = [&](const std::function<void()> &step) {
            QElapsedTimer t;
            t.start();
            step();
            return t.nsecsElapsed() / 1e6;
        };
        const double readMs = stepMs([&] { library.getTimecodes(second); });
        Recording *recording = library.getRecording(second);
        const QVariant rec = QVariant::fromValue<QObject *>(recording);
        const double transcriptMs = stepMs([&] {
            QMetaObject::invokeMethod(screen, "applyTranscriptState", Q_ARG(QVariant, second), Q_ARG(QVariant, rec));
        });
        const double documentMs = stepMs([&] { QMetaObject::invokeMethod(screen, "applyDocumentState", Q_ARG(QVariant, rec)); });
        QObject *exports = screen->property("exports").value<QObject *>();
        const double textMs = stepMs([&] { QMetaObject::invokeMethod(exports, "collectOriginalTranscriptText"); });
        delete recording;

        out << "review screen, 3,000-segment transcripts, window 1200x800\n"
            << "  screen built and shown (empty): " << QString::number(buildMs, 'f', 1) << " ms\n"
            << "  first open to frame:            " << QString::number(firstOpen, 'f', 1) << " ms\n"
            << "  later opens (other recording):  median " << QString::number(median(later), 'f', 1) << " ms, worst "
            << QString::number(*std::max_element(later.begin(), later.end()), 'f', 1) << " ms (" << opens << ")\n"
            << "  reopen of the same recording:   median " << QString::number(median(reopen), 'f', 1) << " ms\n"
            << "  search per keystroke:           median " << QString::number(median(keystrokes), 'f', 1)
            << " ms, worst " << QString::number(*std::max_element(keystrokes.begin(), keystrokes.end()), 'f', 1)
            << " ms\n"
            << "  steps of an open: timecodes read " << QString::number(readMs, 'f', 1) << " ms, segments and speakers "
            << QString::number(transcriptMs, 'f', 1) << " ms, document " << QString::number(documentMs, 'f', 1)
            << " ms (of which the paragraphs " << QString::number(textMs, 'f', 1) << " ms)\n";
        out.flush();
    }
    return 0;
}
