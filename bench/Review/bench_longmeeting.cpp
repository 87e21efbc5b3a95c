// The review screen on a long meeting: 10,800 segments (6 hours, three speakers) and 40,000.
// For each step (opening to the first frame, scrolling the list, a search and stepping through
// its matches, showing the Document tab, exporting as Markdown) the longest stall of the window
// thread: the widest gap between two turns of its event loop, as a zero-interval timer sees them.
// Also the time from open to the first frame, from Save to the writer's start, and from showing
// the Document tab to its first frame and to the end of its fill. Real library
// (SQLCipher file in a temporary folder) and the real services; run under the test environment's
// X server:
//   scripts/test-env.sh build/bench/Review/bench_longmeeting [--qml DIR] [segments...]
// --qml loads the screen from a folder of QML files (another version's qml/, for a comparison)
// instead of the program's own.

#include "BenchApplication.h"
#include "BenchLibrary.h"
#include "BenchMeetings.h"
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

#include <algorithm>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    QList<int> sizes;
    QUrl screenUrl(u"qrc:/Qml/RecordingReviewScreen.qml"_s);
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--qml" && i + 1 < argc)
            screenUrl = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[++i]) + u"/RecordingReviewScreen.qml"_s);
        else
            sizes << std::max(100, atoi(argv[i]));
    }
    if (sizes.isEmpty())
        sizes = {10800, 40000};
    QTextStream out(stdout);

    BenchLibrary bench;
    {
        RecordingManager &library = *bench.recordings;
        QList<int> ids;
        for (int n : sizes)
            ids << addMeeting(library, u"Meeting of %1 segments"_s.arg(n), bench.unreadableAudio(u"meeting%1.flac"_s.arg(n)),
                              n * 2, n, 2.0, 3);

        ReviewScreenServices services(library);
        QQuickView view;
        QQuickItem *screen = services.show(view, out, QSize(1200, 800), screenUrl);
        if (!screen)
            return 1;
        settle(500);
        QObject *exports = screen->property("exports").value<QObject *>();
        StallMeter watch;
        bool swapped = false;
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = true; });

        out << "review screen, window 1200x800; the longest stall of the window thread per step\n";
        for (int k = 0; k < sizes.size(); ++k) {
            const int id = ids[k];
            screen->setProperty("activeTab", 0);
            settle(200);

            // Open: from the call to the first frame that shows its rows (read off the window
            // thread), and the loop's worst gap until a second later.
            QObject *rows = screen->property("transcriptSegmentsModel").value<QObject *>();
            bool called = false;
            swapped = false;
            QElapsedTimer clock;
            double firstFrameMs = -1;
            watch.start();
            clock.start();
            QTimer::singleShot(0, screen, [&] {
                QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id));
                called = true;
                swapped = false;
                view.update();
            });
            runUntil([&] { return called && !rows->property("loading").toBool(); }, 600000);
            swapped = false;
            view.update();
            runUntil([&] { return swapped; }, 600000);
            firstFrameMs = clock.nsecsElapsed() / 1e6;
            settle(1000);
            const double openStall = watch.stopMs();

            // Scroll: 300 steps of 400 px, one a turn.
            QQuickItem *list = screen->property("transcriptListView").value<QQuickItem *>();
            watch.start();
            scrollDown(list, 300, 400);
            const double scrollStall = watch.stopMs();

            // Search as typed, then ten steps through the matches.
            watch.start();
            typeSearch(screen, u"item 42 of"_s);
            stepThroughMatches(screen, 10);
            settle(300);
            const double searchStall = watch.stopMs();
            QMetaObject::invokeMethod(screen, "clearSearch");

            // The Document tab shown: to the first frame that shows it, to the end of its fill, and
            // the loop's worst gap until a second after that.
            QObject *feed = screen->property("documentTextFeed").value<QObject *>();
            swapped = false;
            watch.start();
            clock.restart();
            QTimer::singleShot(0, screen, [&] {
                screen->setProperty("activeTab", 1);
                view.update();
            });
            runUntil([&] { return swapped; }, 600000);
            const double documentFirstMs = clock.nsecsElapsed() / 1e6;
            runUntil([&] { return !feed->property("filling").toBool(); }, 600000);
            const double documentWholeMs = clock.nsecsElapsed() / 1e6;
            settle(1000);
            const double documentStall = watch.stopMs();
            screen->setProperty("activeTab", 0);
            settle(200);

            // Export as Markdown: Save to the writer's start, and the worst gap until the file is
            // written.
            QObject *exporter = view.engine()->rootContext()->contextProperty(u"textExporter"_s).value<QObject *>();
            const QString path = bench.dir.filePath(u"export%1.md"_s.arg(k));
            double toWriterMs = -1;
            watch.start();
            QTimer::singleShot(0, screen, [&] {
                QElapsedTimer save;
                save.start();
                QMetaObject::invokeMethod(exports, "exportAccepted", Q_ARG(QVariant, u"md"_s),
                                          Q_ARG(QVariant, QUrl::fromLocalFile(path)));
                toWriterMs = save.nsecsElapsed() / 1e6;
            });
            runUntil([&] { return toWriterMs >= 0 && !exporter->property("exporting").toBool(); }, 600000);
            settle(100);
            const double exportStall = watch.stopMs();

            out << sizes[k] << " segments: open to first frame " << QString::number(firstFrameMs, 'f', 0)
                << " ms; longest stall: open " << QString::number(openStall, 'f', 0) << " ms, scroll "
                << QString::number(scrollStall, 'f', 0) << " ms, search " << QString::number(searchStall, 'f', 0)
                << " ms, Document tab " << QString::number(documentStall, 'f', 0) << " ms, export "
                << QString::number(exportStall, 'f', 0) << " ms (Save to writer " << QString::number(toWriterMs, 'f', 0)
                << " ms, file " << QFileInfo(path).size() / 1024 << " KiB); Document tab to first frame "
                << QString::number(documentFirstMs, 'f', 0) << " ms, to the whole text "
                << QString::number(documentWholeMs, 'f', 0) << " ms\n";
            out.flush();
        }
    }
    return 0;
}
