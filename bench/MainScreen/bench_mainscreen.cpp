// The library view of the main window over 1,000 and 10,000 recordings, on the real services and
// a temporary SQLCipher library. For each size it reports:
//   - show: from loading "qrc:/Qml/MainScreen.qml" to the first frame of the filled list;
//   - memory: the process's resident memory after that frame, and its growth over the load;
//   - one status change: a recording's processing status written and announced as the pipeline
//     does (recordingUpdated), until its row shows the new status line in a drawn frame (the
//     median and the slowest of nine), then the same while a search shows its hits (at most 500);
//   - reload: the library model reloaded as a whole, until the rows are back in a drawn frame;
//   - the window thread's longest time away from its event loop in each of these steps.
// A step that has not ended after 120 s is written out as what did not come, and the size ends
// there.
// A status change reaches the list model as one changed row; the list view rebuilds only the rows
// on screen.
// With --tour or --no-tour it measures one start of the window with an empty library instead,
// with the onboarding tour shown or not: the first frame, resident memory while the tour shows
// (on its first step, then playing the clip of its second), and 3 s and 35 s after the tour was
// closed, with what that memory is made of (mapped files, anonymous pages, the heap in use and
// free), and the memory left once a trim has handed back all the free heap (the least the
// allocator could keep). It sets the allocator and the tour's heap release as the program does.
// Memory is compared between two runs, one per process:
//   scripts/test-env.sh build/bench/MainScreen/bench_mainscreen [sizes...]
//   scripts/test-env.sh build/bench/MainScreen/bench_mainscreen --tour
//   scripts/test-env.sh build/bench/MainScreen/bench_mainscreen --no-tour
#include "BenchApplication.h"
#include "FrameTiming.h"
#include "MainScreenServices.h"
#include "MainWindowLoad.h"
#include "ServiceWiring.h"
#include "SystemMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double residentMb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// What the resident memory is made of: pages of mapped files (libraries, the clips' decoders),
// anonymous pages, and of the heap's what is in use and what is free in the allocator's arenas
// (resident or not: a trim hands the pages back but leaves them counted).
QString memoryParts()
{
    double fileMb = -1;
    double anonMb = -1;
    QFile rollup(u"/proc/self/smaps_rollup"_s);
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            const double mb = line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024.0;
            if (line.startsWith("Anonymous:"))
                anonMb = mb;
            else if (line.startsWith("Rss:"))
                fileMb = mb;
        }
    }
    if (fileMb >= 0 && anonMb >= 0)
        fileMb -= anonMb;
    const struct mallinfo2 heap = mallinfo2();
    return u"files %1, anonymous %2, heap in use %3, heap free in its arenas %4"_s.arg(qRound(fileMb))
        .arg(qRound(anonMb))
        .arg(qRound((heap.uordblks + heap.hblkhd) / 1048576.0))
        .arg(qRound(heap.fordblks / 1048576.0));
}

// A wait longer than this is a fault, not a figure: the step's end never came.
constexpr qint64 kWaitLimitMs = 120000;

// Runs the event loop until `done` holds and a frame was drawn after that; the milliseconds taken.
// After `limitMs` it writes to `out` which of the two did not come, what `awaited` names, and
// returns -1.
qint64 untilDrawn(QQuickWindow *window, QTextStream &out, const QString &awaited, const std::function<bool()> &done,
                  qint64 limitMs = kWaitLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    bool ready = false;
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (ready)
            drawn = true;
    });
    while (!drawn && clock.elapsed() < limitMs) {
        if (!ready && done()) {
            ready = true;
            window->requestUpdate();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(connection);
    if (drawn)
        return clock.elapsed();
    out << "  " << (ready ? u"no frame was drawn after "_s : QString()) << awaited
        << (ready ? QString() : u" did not come"_s) << " within " << limitMs / 1000 << " s\n";
    out.flush();
    return -1;
}

// The recordings fill() gives a transcript and summary: every third, from the first.
int transcribedAmong(int count)
{
    return (count + 2) / 3;
}

// `count` recordings in one transaction: a third transcribed and summarised, dates a day apart.
void fill(TestLibrary &library, int count)
{
    QSqlDatabase &db = library.db();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(u"INSERT INTO recordings (title, file_path, audio_duration_seconds, created_at, transcription, "
              "summary, processing_status) VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-count);
    for (int i = 0; i < count; ++i) {
        const bool done = i % 3 == 0; // as transcribedAmong() counts them
        q.addBindValue(u"Recording %1 about the quarterly plan"_s.arg(i));
        q.addBindValue(library.folder(u"Records/rec_%1.flac"_s.arg(i)));
        q.addBindValue(60 + i % 3600);
        q.addBindValue(start.addSecs(qint64(i) * 86400 / 2).toString(u"yyyy-MM-dd HH:mm:ss"_s));
        q.addBindValue(done ? u"We went through the launch plan and agreed on the order of the remaining tasks."_s
                            : QString());
        q.addBindValue(done ? u"Launch plan agreed."_s : QString());
        q.addBindValue(done ? u"completed"_s : u"none"_s);
        q.exec();
    }
    // The search index as the store keeps it, for a search while the list shows.
    q.exec(u"INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
           "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') FROM recordings"_s);
    db.commit();
}

QQuickItem *rowAt(QObject *repeater, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

void measure(int size, QTextStream &out)
{
    MainServices services;
    services.start(u"5f0c2d8e9a1b4c7d6e3f2a1b0c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d"_s);
    fill(*services.library, size);
    services.model->refresh();
    QQmlApplicationEngine engine;
    services.publish(engine.rootContext());
    const double before = residentMb();

    // The window thread's longest time away from its event loop in each step: what the library's
    // size costs a user in frames that are not drawn.
    StallMeter stalls;
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    auto *window = loadMainWindow(engine, out);
    if (!window)
        return;
    QObject *repeater = window->findChild<QObject *>(u"libraryList"_s);
    QObject *proxy = window->findChild<QObject *>(u"mainProxyModel"_s);
    const qint64 loadMs = clock.elapsed();
    const qint64 drawnMs = untilDrawn(window, out, u"the list of %1 recordings"_s.arg(size),
                                      [&] { return repeater->property("count").toInt() == size; });
    const double showStallMs = stalls.stopMs();
    if (drawnMs < 0)
        return;
    const qint64 showMs = loadMs + drawnMs;
    const double after = residentMb();

    // The review screen builds in the background 3000 ms after start; measured after it.
    QObject *review = window->findChild<QObject *>(u"reviewScreenLoader"_s);
    if (untilDrawn(window, out, u"the review screen built in the background"_s, [&] {
            return review->property("active").toBool() && review->property("status").toInt() != 2;
        }) < 0)
        return;

    // The recording at the top of the list, as the proxy orders it: its row is on screen. Its
    // status changes nine times (transcribing, summarizing, ...); the median and the slowest, or
    // nothing once one did not show.
    auto *model = qobject_cast<QAbstractItemModel *>(proxy);
    QSqlQuery q(services.library->db());
    double changeStallMs = 0;
    const auto statusChanges = [&]() -> QString {
        std::vector<qint64> times;
        stalls.start();
        for (int round = 0; round < 9; ++round) {
            const int id = model->index(0, 0).data(RecordingModel::IdRole).toInt();
            const bool transcribing = round % 2 == 0;
            q.exec(u"UPDATE recordings SET processing_status = '%1' WHERE id = %2"_s
                       .arg(transcribing ? u"transcribing"_s : u"summarizing"_s)
                       .arg(id));
            const QString shown = transcribing ? u"Transcribing..."_s : u"Summarizing..."_s;
            clock.restart();
            emit services.library->manager->recordingUpdated(id);
            if (untilDrawn(window, out, u"the status \"%1\" on the top row"_s.arg(shown), [&] {
                    QQuickItem *row = rowAt(repeater, 0);
                    return row && row->property("statusText").toString() == shown;
                }) < 0) {
                stalls.stopMs();
                return QString();
            }
            times.push_back(clock.elapsed());
        }
        changeStallMs = stalls.stopMs();
        std::sort(times.begin(), times.end());
        return QString::number(times[times.size() / 2]) + u" ms (slowest "_s + QString::number(times.back()) + u" ms)"_s;
    };
    const QString changeMs = statusChanges();
    if (changeMs.isEmpty())
        return;
    const double quietChangeStallMs = changeStallMs;

    // A reset lets go of every row (a row made again may be a reused item), so a first row after
    // the synchronous reload is one of the new rows.
    stalls.start();
    clock.restart();
    services.model->refresh();
    const qint64 reloadedMs = untilDrawn(window, out, u"the list of %1 recordings after the reload"_s.arg(size), [&] {
        return repeater->property("count").toInt() == size && rowAt(repeater, 0);
    });
    const double reloadStallMs = stalls.stopMs();
    if (reloadedMs < 0)
        return;
    const qint64 reloadMs = clock.elapsed();

    // The status changes again while a search shows its hits (at most 500: the transcribed
    // recordings): every change of a recording runs the search again.
    proxy->setProperty("searchText", u"launch"_s);
    const int hits = std::min(transcribedAmong(size), 500);
    if (untilDrawn(window, out, u"the search's %1 hits"_s.arg(hits), [&] { return model->rowCount() == hits; }) < 0) {
        out << "  (the search shows " << model->rowCount() << ")\n";
        return;
    }
    const QString searchingChangeMs = statusChanges();
    if (searchingChangeMs.isEmpty())
        return;

    out << size << " recordings: show " << showMs << " ms (load " << loadMs << " ms), memory " << qRound(after)
        << " MB (+" << qRound(after - before) << " MB), one status change " << changeMs
        << ", while searching " << searchingChangeMs << ", reload "
        << reloadMs << " ms\n"
        << "  the window thread held at most: show " << qRound(showStallMs) << " ms, status changes "
        << qRound(quietChangeStallMs) << " ms, while searching " << qRound(changeStallMs) << " ms, reload "
        << qRound(reloadStallMs) << " ms\n";
    out.flush();
    delete window;
}

// Runs the event loop for `ms`.
void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Objects let go with deleteLater, as a running event loop would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int mediaPlayers(QObject *root)
{
    int players = 0;
    for (QObject *object : root->findChildren<QObject *>()) {
        if (object->inherits("QMediaPlayer"))
            ++players;
    }
    return players;
}

void measureTour(bool tour, QTextStream &out)
{
    MainServices services;
    services.start(u"5f0c2d8e9a1b4c7d6e3f2a1b0c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d"_s);
    AppSettings::instance()->setOnboardingCompleted(!tour);
    QQmlApplicationEngine engine;
    services.publish(engine.rootContext());
    const double before = residentMb();
    QElapsedTimer clock;
    clock.start();
    auto *window = loadMainWindow(engine, out);
    if (!window)
        return;
    // As the program does once its window has loaded: the heap freed by the tour goes back.
    wireTourMemoryRelease(AppSettings::instance(), window);
    const qint64 loadMs = clock.elapsed();
    const qint64 drawnMs = untilDrawn(window, out, u"the first frame"_s, [] { return true; });
    const qint64 firstFrameMs = drawnMs < 0 ? -1 : loadMs + drawnMs;
    const double atFirstFrame = residentMb();
    idle(2000);
    const double idleFirstStep = residentMb();
    // The tour's root (its loader in the window carries the same name), found through the items.
    // Held weakly: the window may unload the closed tour.
    QPointer<QQuickItem> screen;
    std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        if (item->objectName() == "onboardingScreen"_L1 && item->property("currentStep").isValid())
            screen = item;
        for (QQuickItem *child : item->childItems())
            look(child);
    };
    look(window->contentItem());
    // The tour's players (the review screen, built in the background, has one of its own).
    auto tourPlayers = [&screen] { return screen ? mediaPlayers(screen.data()) : 0; };
    const int playersFirstStep = tourPlayers();
    double playing = idleFirstStep;
    if (tour && screen) {
        screen->setProperty("currentStep", 1);
        idle(2000);
        playing = residentMb();
    }
    const int playersShown = tourPlayers();
    AppSettings::instance()->setOnboardingCompleted(true);
    idle(3000);
    const double closed = residentMb();
    const QString closedParts = memoryParts();
    out << (tour ? "with the tour" : "without the tour") << ": first frame " << firstFrameMs << " ms, memory at first frame "
        << qRound(atFirstFrame) << " MB (before load " << qRound(before) << " MB), 2 s later " << qRound(idleFirstStep)
        << " MB (" << playersFirstStep << " players)";
    if (tour)
        out << ", clip of step 2 playing 2 s " << qRound(playing) << " MB (" << playersShown << " players)";
    out << ", 3 s after " << (tour ? "closing the tour " : "that ") << qRound(closed) << " MB (" << tourPlayers()
        << " players)\n  made of " << closedParts << " MB\n";
    // What of it the allocator still keeps freed (a diagnostic: the program trims only at set times).
    malloc_trim(0);
    out << "  with the freed heap given back (malloc_trim, here only) " << qRound(residentMb()) << " MB\n";
    // Qt's picture cache lets the tour's unused pictures go after 30 s; the program then gives the
    // heap back once more.
    idle(32000);
    out << "  35 s after " << (tour ? "closing the tour " : "that ") << qRound(residentMb()) << " MB, made of "
        << memoryParts() << " MB\n";
    out.flush();
    delete window;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool tourRun = argc > 1 && (qstrcmp(argv[1], "--tour") == 0 || qstrcmp(argv[1], "--no-tour") == 0);
    // The program's allocator settings, for the memory it keeps (set before any thread starts).
    if (tourRun)
        platform::keepFreedHeapSmall();
    QApplication app(argc, argv);
    setUpBenchApplication(u"Morvid"_s);
    QTextStream out(stdout);
    if (tourRun) {
        measureTour(qstrcmp(argv[1], "--tour") == 0, out);
        return 0;
    }
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000};
    for (const int size : sizes)
        measure(size, out);
    return 0;
}
