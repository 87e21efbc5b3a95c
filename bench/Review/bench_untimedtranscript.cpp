// The review screen on a transcript without timecodes: "**Speaker N:** …" paragraphs a blank line
// apart, 6.5 MB by default, with one word found only near its end. The time from open to the
// first frame that shows its rows, and the longest stall of the window thread (the widest gap
// between two turns of its event loop) while opening, scrolling to the end, and searching for
// that word and showing its row. Real library (SQLCipher file in a temporary folder) and the real
// services; run under the test environment's X server:
//   scripts/test-env.sh build/bench/Review/bench_untimedtranscript [--one-row] [megabytes]
// --one-row shows the transcript as one row of its whole text once it is open, as the screen did
// before it was cut into rows, for a comparison (a few megabytes take minutes).

#include "BenchApplication.h"
#include "BenchLibrary.h"
#include "FrameTiming.h"
#include "ReviewScreenServices.h"
#include "ReviewScreenSteps.h"
#include "RunLoop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString paragraphs(double megabytes)
{
    QString text;
    const qint64 size = qint64(megabytes * 1024 * 1024);
    text.reserve(size + 200);
    for (int i = 0; text.size() < size; ++i) {
        if (text.size() > size * 9 / 10 && !text.contains(u"zeppelin"_s))
            text += u"**Speaker 2:** The zeppelin lands at noon.\n\n"_s;
        text += u"**Speaker %1:** The quarterly budget review starts with the marketing numbers, which look "
                u"better than last year, and the launch moves to the second week of March.\n\n"_s.arg(i % 4 + 1);
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    bool oneRow = false;
    double megabytes = 6.5;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--one-row")
            oneRow = true;
        else
            megabytes = std::max(0.01, atof(argv[i]));
    }
    QTextStream out(stdout);

    BenchLibrary bench;
    {
        RecordingManager &library = *bench.recordings;
        const QString text = paragraphs(megabytes);
        const int id = library.addRecording(u"Imported text"_s, bench.unreadableAudio(u"plain.flac"_s), 3600, false);
        library.updateTranscription(id, text);
        library.updateProcessingStatus(id, u"completed"_s);

        ReviewScreenServices services(library);
        QQuickView view;
        QQuickItem *screen = services.show(view, out);
        if (!screen)
            return 1;
        settle(500);
        StallMeter watch;
        bool swapped = false;
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = true; });
        QObject *rows = screen->property("transcriptSegmentsModel").value<QObject *>();
        QQuickItem *list = screen->property("transcriptListView").value<QQuickItem *>();

        // Open: from the call to the first frame that shows the rows, and the worst gap until a
        // second later.
        // Also apart: the call itself (the recording read and set out on the window thread), and
        // from the rows' arrival to the frame that shows them.
        bool called = false;
        double callMs = -1;
        QElapsedTimer clock;
        watch.start();
        clock.start();
        QTimer::singleShot(0, screen, [&] {
            QElapsedTimer call;
            call.start();
            QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id));
            callMs = call.nsecsElapsed() / 1e6;
            called = true;
        });
        runUntil([&] { return called && !rows->property("loading").toBool(); }, 600000);
        const double rowsInMs = clock.nsecsElapsed() / 1e6;
        if (oneRow) {
            const QVariantList whole{QVariantMap{{u"text"_s, text}}};
            QMetaObject::invokeMethod(rows, "setSegments", Q_ARG(QVariantList, whole));
        }
        swapped = false;
        view.update();
        runUntil([&] { return swapped; }, 600000);
        const double firstFrameMs = clock.nsecsElapsed() / 1e6;
        settle(1000);
        const double openStall = watch.stopMs();

        // Scroll to the end: 100 steps of 400 px, then the end itself.
        watch.start();
        scrollDown(list, 100, 400);
        QTimer::singleShot(0, list, [&] { QMetaObject::invokeMethod(list, "positionViewAtEnd"); });
        settle(1000);
        const double scrollStall = watch.stopMs();

        // Back to the top, then a search as typed for the word near the end, until its row shows.
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        settle(500);
        watch.start();
        clock.restart();
        const QString typed = u"zeppelin"_s;
        typeSearch(screen, typed);
        runUntil([&] { return screen->property("matchedQuery").toString() == typed; }, 600000);
        const double matchedMs = clock.nsecsElapsed() / 1e6;
        settle(1000);
        const double searchStall = watch.stopMs();
        const int found = screen->property("searchMatches").toList().size();

        out << "review screen, window 1200x800, " << QString::number(text.toUtf8().size() / 1048576.0, 'f', 1)
            << " MB of text without timecodes (" << QString::number(text.size()) << " characters) in "
            << rows->property("length").toInt() << " rows" << (oneRow ? " (one row, as before)" : "") << ":\n"
            << "  open to first frame " << QString::number(firstFrameMs, 'f', 0) << " ms (the call "
            << QString::number(callMs, 'f', 0) << " ms, rows in at " << QString::number(rowsInMs, 'f', 0)
            << " ms); longest stall: open "
            << QString::number(openStall, 'f', 0) << " ms, scroll to the end " << QString::number(scrollStall, 'f', 0)
            << " ms, search " << QString::number(searchStall, 'f', 0) << " ms (" << found << " match in "
            << QString::number(matchedMs, 'f', 0) << " ms)\n";
        out.flush();
    }
    return 0;
}
