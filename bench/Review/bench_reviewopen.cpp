// The review screen on a 3-hour transcript (3,000 segments, two speakers): the time from
// loadRecording() to the first frame that shows it, for the first open after the screen was built
// and for later opens (switching between two such recordings), and the cost of one search as
// typed (performSearch() and the frame that shows the highlights). Real library (SQLCipher file
// in a temporary folder) and the real services; run under the test environment's X server:
//   scripts/test-env.sh build/bench/Review/bench_reviewopen [opens]

#include "DatabaseManager.h"
#include "LibraryPaths.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "ReviewScreenServices.h"
#include "TranscriptionTypes.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int addLongRecording(RecordingManager &library, const QString &folder, int n, int count)
{
    const QString path = folder + u"/long%1.flac"_s.arg(n);
    QFile file(path);
    file.open(QIODevice::WriteOnly); // the player reports it unreadable; the screen does not wait for it
    const int id = library.addRecording(u"Three hours %1"_s.arg(n), path, 3 * 3600, false);
    QList<TranscriptionSegment> segments;
    QStringList labels{u"speaker_1"_s, u"speaker_2"_s};
    QStringList segmentLabels;
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        TranscriptionSegment s;
        s.start = i * 3.6;
        s.end = s.start + 3.5;
        s.text = u"Segment %1 talks about item %2 of the plan, and what comes after it."_s.arg(i).arg(i % 97);
        segments << s;
        texts << s.text;
        segmentLabels << labels.at((i / 4) % 2);
    }
    QHash<QString, int> ids;
    library.rewriteSpeakerTurns(id, labels, u"bench"_s, &segments, segmentLabels, &ids);
    library.updateTranscription(id, texts.join(u' '));
    library.updateProcessingStatus(id, u"completed"_s);
    return id;
}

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
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setApplicationName(u"Morvid Bench"_s);
    QQuickStyle::setStyle(u"Material"_s);
    registerTranscriptionMetaTypes();
    const int opens = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    QTextStream out(stdout);

    QTemporaryDir dir;
    SqlCipherDriver::registerDriver();
    QSqlDatabase db;
    DatabaseManager::init(db, dir.filePath(u"Morvid/.morvid.sqlite3"_s), u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s);
    LibraryPaths::setLibraryRoot(dir.filePath(u"Morvid"_s));
    {
        RecordingManager library;
        library.init();
        const QString records = dir.filePath(u"Morvid/Records"_s);
        QDir().mkpath(records);
        const int first = addLongRecording(library, records, 1, 3000);
        const int second = addLongRecording(library, records, 2, 3000);

        ReviewScreenServices services(library);
        QQuickView view;
        services.publish(*view.engine());
        view.resize(1200, 800);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QElapsedTimer build;
        build.start();
        view.setSource(QUrl(u"qrc:/Qml/RecordingReviewScreen.qml"_s));
        QQuickItem *screen = view.rootObject();
        if (!screen) {
            for (const auto &e : view.errors())
                out << e.toString() << '\n';
            return 1;
        }
        view.show();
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
    DatabaseManager::close(db);
    return 0;
}
