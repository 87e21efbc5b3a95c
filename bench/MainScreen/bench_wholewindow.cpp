// The whole program's window over a library that holds a 6-hour meeting (10,800 segments, three
// speakers, a summary), a meeting of 40,000 segments and 50 short recordings: "qrc:/Qml/MainScreen.qml"
// on the real services and a temporary SQLCipher library, as main loads it. For each step the
// longest stall of the window thread (the widest gap between two turns of its event loop, as a
// 1 ms timer sees them), from the step's start until a second after it settled:
//   - the library list appearing (load to the list's first drawn frame);
//   - opening each meeting from the list, switching to the other one and back;
//   - scrolling the transcript, a search as typed and ten steps through its matches;
//   - the Document tab, a Markdown export, a speaker rename;
//   - three seconds of playing (the meetings' audio is silence of their length);
//   - the speakers' turns of a speaker identification applied to the meeting on screen: rewritten
//     on the writer's thread as the program does it, then the announcement the screen reloads on;
//   - the same turns as the processing queue applies them with a fresh transcript: once as it was
//     done on the window thread, once through the speaker manager's writer as it is done now;
//   - before that, what the store's reads on the window thread cost at each size.
// With --rounds=N the queue's road through the writer is measured N times over (median and worst),
// with each wait of the window thread's connection for another connection's lock and the statement
// it held up. Run under the test environment's X server:
//   scripts/test-env.sh build/bench/MainScreen/bench_wholewindow [segments...] [--rounds=N]
#include "BenchApplication.h"
#include "BenchMeetings.h"
#include "BusyWaits.h"
#include "DialogueFixtures.h"
#include "FrameTiming.h"
#include "LongMeeting.h"
#include "MainScreenServices.h"
#include "MainWindowLoad.h"
#include "ModelCatalogue.h"
#include "ReviewScreenSteps.h"
#include "RunLoop.h"
#include "SpeakerTurnWriter.h"
#include "TranscriptionTypes.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kSummary = u"## Decisions\n\n"_s + u"- The plan's next item was agreed, with its owner and its date.\n"_s.repeated(60)
                         + u"\n## Open questions\n\n"_s + u"1. Who reviews the figures before the board meets?\n"_s.repeated(40);

int addMeeting(RecordingManager &library, const QString &folder, int count)
{
    const QString path = silentAudio(folder + u"/meeting%1.flac"_s.arg(count), count * 2);
    return ::addMeeting(library, u"Meeting of %1 segments"_s.arg(count), path, count * 2, count, 2.0, 3, kSummary);
}

// A speaker identification's turns for a meeting (whose engine run the bench has no models for):
// the speakers moved by one segment, segment i spoken by speaker (i / 5) % 3.
QList<DiarizationTurn> shiftedTurns(RecordingManager &library, int id)
{
    QList<DiarizationTurn> turns;
    const TranscriptRows rows = library.transcriptRows(id);
    for (qsizetype i = 0; i < rows.size(); ++i)
        turns << DiarizationTurn{rows[i].startTime, rows[i].endTime, int((i / 5) % 3)};
    return turns;
}

// The whole apply (the store's reads, the labelling, the rewrite) as the writer's thread runs it,
// here on the window thread's connection, without the announcement.
void applyTurnsQuietly(RecordingManager &library, int id, const QList<DiarizationTurn> &turns)
{
    QSqlDatabase db = library.database();
    applySpeakerTurns(db, {id, turns, {}, false});
}

struct Table
{
    QTextStream &out;
    void row(const QString &step, double stallMs, const QString &note = QString())
    {
        out << "  " << step.leftJustified(38) << QString::number(stallMs, 'f', 0).rightJustified(6) << " ms"
            << (note.isEmpty() ? QString() : u"   "_s + note) << '\n';
        out.flush();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpBenchApplication();
    QList<int> sizes;
    int rounds = 1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(u"--rounds="_s))
            rounds = std::max(1, arg.mid(9).toInt());
        else
            sizes << std::max(100, atoi(argv[i]));
    }
    if (sizes.isEmpty())
        sizes = {10800, 40000};
    QTextStream out(stdout);
    Table table{out};

    MainServices services;
    services.start(u"5f0c2d8e9a1b4c7d6e3f2a1b0c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d"_s);
    RecordingManager &library = *services.library->manager;
    const QString records = services.library->folder(u"Records"_s);
    for (int i = 0; i < 50; ++i)
        library.addRecording(u"Short note %1"_s.arg(i), records + u"/note%1.flac"_s.arg(i), 60, false);
    QList<int> ids;
    for (const int n : sizes)
        ids << addMeeting(library, records, n);
    services.model->refresh();
    // The speaker models, for the queue's road of applying turns (no engine run is made).
    for (const auto &[from, to] : {std::pair{dialogue::segmentationModel(), ModelCatalogue::segmentationPath()},
                                   std::pair{dialogue::embeddingModel(), ModelCatalogue::camPlusPlusPath()}}) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
    }
    services.modelSetup->checkStatus();

    // What the window thread's store calls cost at each size, read twice (the second from the cache).
    for (int k = 0; k < sizes.size(); ++k) {
        const auto time = [](const std::function<void()> &call) {
            call();
            QElapsedTimer t;
            t.start();
            call();
            return QString::number(t.nsecsElapsed() / 1e6, 'f', 1);
        };
        out << sizes[k] << " segments, store calls: getRecording "
            << time([&] { delete library.getRecording(ids[k]); }) << " ms, getSpeakers "
            << time([&] { library.getSpeakers(ids[k]); }) << " ms, getTimecodes "
            << time([&] { library.getTimecodes(ids[k]); }) << " ms, speakerList "
            << time([&] { library.speakerList(ids[k]); }) << " ms, transcriptRows "
            << time([&] { library.transcriptRows(ids[k]); }) << " ms, turns applied (reads and rewrite) "
            << time([&] { applyTurnsQuietly(library, ids[k], shiftedTurns(library, ids[k])); }) << " ms\n";
    }

    // Every wait of the window thread's connection for another's lock, with its statement.
    BusyWaits busyWaits;
    busyWaits.install(SqlCipherDriver::nativeHandle(library.database()), 5000);

    QQmlApplicationEngine engine;
    services.publish(engine.rootContext());
    StallMeter watch;
    out << "the program's window, 1200x800; the longest stall of the window thread per step\n";

    watch.start();
    auto *window = loadMainWindow(engine, out);
    if (!window)
        return 1;
    window->resize(1200, 800);
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    QObject *list = window->findChild<QObject *>(u"libraryList"_s);
    const int total = 50 + sizes.size();
    runUntil([&] { return list && list->property("count").toInt() == total; }, 600000);
    swapped = false;
    window->requestUpdate();
    runUntil([&] { return swapped; }, 600000);
    settle(1000);
    table.row(u"library list appearing"_s, watch.stopMs());

    // The review screen builds in the background a few seconds after start.
    QObject *loader = window->findChild<QObject *>(u"reviewScreenLoader"_s);
    runUntil([&] { return loader->property("status").toInt() == 1; }, 600000);
    auto *screen = loader->property("item").value<QQuickItem *>();
    QObject *rows = screen->property("transcriptSegmentsModel").value<QObject *>();
    settle(500);

    // Opens `id` from the list as a click does; the worst gap until a second after its rows drew.
    const auto open = [&](int id) {
        watch.start();
        bool called = false;
        QTimer::singleShot(0, window, [&] {
            QMetaObject::invokeMethod(window, "openRecording", Q_ARG(QVariant, id));
            called = true;
        });
        runUntil([&] { return called && !rows->property("loading").toBool(); }, 600000);
        swapped = false;
        window->requestUpdate();
        runUntil([&] { return swapped; }, 600000);
        settle(1000);
        return watch.stopMs();
    };

    for (int k = 0; k < sizes.size(); ++k) {
        const int id = ids[k];
        const int other = ids[(k + 1) % ids.size()];
        out << sizes[k] << " segments\n";
        screen->setProperty("activeTab", 0);
        table.row(u"open from the list"_s, open(id));
        if (other != id) {
            table.row(u"switch to the other meeting"_s, open(other));
            table.row(u"switch back"_s, open(id));
        }

        QQuickItem *view = screen->property("transcriptListView").value<QQuickItem *>();
        watch.start();
        scrollDown(view, 300, 400);
        table.row(u"scroll (300 steps of 400 px)"_s, watch.stopMs());

        watch.start();
        typeSearch(screen, u"item 42 of"_s);
        stepThroughMatches(screen, 10);
        settle(500);
        const int matches = screen->property("searchMatches").toList().size();
        table.row(u"search as typed, ten matches stepped"_s, watch.stopMs(), u"%1 matches"_s.arg(matches));
        QMetaObject::invokeMethod(screen, "clearSearch");
        settle(300);

        QObject *feed = screen->property("documentTextFeed").value<QObject *>();
        watch.start();
        QTimer::singleShot(0, screen, [&] { screen->setProperty("activeTab", 1); });
        settle(50);
        runUntil([&] { return !feed->property("filling").toBool(); }, 600000);
        settle(1000);
        table.row(u"Document tab"_s, watch.stopMs());
        screen->setProperty("activeTab", 0);
        settle(300);

        QObject *exports = screen->property("exports").value<QObject *>();
        const QString path = services.library->folder(u"export%1.md"_s.arg(k));
        bool saved = false;
        watch.start();
        QTimer::singleShot(0, screen, [&] {
            QMetaObject::invokeMethod(exports, "exportAccepted", Q_ARG(QVariant, u"md"_s),
                                      Q_ARG(QVariant, QUrl::fromLocalFile(path)));
            saved = true;
        });
        runUntil([&] { return saved && !services.exporter->property("exporting").toBool(); }, 600000);
        settle(500);
        table.row(u"export as Markdown"_s, watch.stopMs(), u"%1 KiB"_s.arg(QFileInfo(path).size() / 1024));

        const QVariantList speakers = library.getSpeakers(id);
        QObject *dialog = screen->property("speakerRenameDialog").value<QObject *>();
        watch.start();
        QTimer::singleShot(0, screen, [&] {
            dialog->setProperty("pendingSpeakerId", speakers.value(0).toMap().value(u"id"_s));
            QMetaObject::invokeMethod(dialog, "confirmed", Q_ARG(QString, u"Anna Weber"_s));
        });
        settle(1500);
        table.row(u"speaker rename"_s, watch.stopMs());

        QObject *player = screen->property("audioPlayer").value<QObject *>();
        runUntil([&] { return player->property("duration").toLongLong() > 0; }, 20000);
        watch.start();
        QTimer::singleShot(0, screen, [&] { QMetaObject::invokeMethod(screen, "togglePlayPause"); });
        settle(3000);
        const qint64 position = player->property("position").toLongLong();
        QMetaObject::invokeMethod(screen, "togglePlayPause");
        settle(500);
        table.row(u"playing 3 s"_s, watch.stopMs(), u"reached %1 ms"_s.arg(position));

        // As DiarizationManager applies a run's result: rewritten on the writer's thread, announced
        // on arrival.
        const QList<DiarizationTurn> turns = shiftedTurns(library, id);
        SpeakerTurnWriter writer;
        bool applied = false;
        QObject::connect(&writer, &SpeakerTurnWriter::applied, screen, [&](const SpeakerTurnResult &result) {
            for (int i = 0; i < result.namesCarried; ++i)
                Q_EMIT library.speakersUpdated(id);
            Q_EMIT library.speakersUpdated(id);
            applied = true;
        });
        watch.start();
        QTimer::singleShot(0, screen, [&] { writer.apply({id, turns, {}, false}); });
        runUntil([&] { return applied; }, 600000);
        settle(100);
        runUntil([&] { return !rows->property("loading").toBool(); }, 600000);
        settle(1000);
        table.row(u"speakers' turns applied"_s, watch.stopMs());

        // The processing queue's road: turns kept until the fresh transcript is stored, then
        // applied with its segments. As it was, at once on the window thread (the store's apply,
        // the announcement, the status), and as the queue now asks the manager for it.
        const QList<DiarizationTurn> queueTurns = shiftedTurns(library, id);
        QList<TranscriptionSegment> fresh;
        for (const TranscriptRow &row : library.transcriptRows(id)) {
            TranscriptionSegment segment;
            segment.start = row.startTime;
            segment.end = row.endTime;
            segment.text = row.text;
            fresh << segment;
        }
        watch.start();
        QTimer::singleShot(0, screen, [&] {
            QSqlDatabase db = library.database();
            applySpeakerTurns(db, {id, queueTurns, fresh, false});
            Q_EMIT library.speakersUpdated(id);
            library.setDiarizationStatus(id, u"done"_s);
        });
        settle(100);
        runUntil([&] { return !rows->property("loading").toBool(); }, 600000);
        settle(1000);
        table.row(u"queue's turns, on the window thread"_s, watch.stopMs());

        DiarizationManager &speakerRuns = *services.diarization;
        // The engine's run is cancelled before it starts; the turns are handed in as its result.
        const bool kept = speakerRuns.diarize(id, 0, false);
        speakerRuns.cancel();
        if (!kept
            || !QMetaObject::invokeMethod(&speakerRuns, "onWorkerDone", Qt::DirectConnection, Q_ARG(int, id),
                                          Q_ARG(QList<DiarizationTurn>, queueTurns), Q_ARG(int, 3), Q_ARG(bool, false))) {
            out << "the speaker models are missing: " << speakerRuns.lastError() << '\n';
            continue;
        }
        // The whole road, `rounds` times over: the worst stall of each, until the announcement and
        // in the reload after it, and how long the window thread's statements waited meanwhile for
        // another connection's lock (the writer's, or a reader's of the screen).
        QList<double> announced;
        QList<double> reloads;
        QList<double> waits;
        for (int round = 0; round < rounds; ++round) {
            if (round > 0) {
                speakerRuns.diarize(id, 0, false);
                speakerRuns.cancel();
                QMetaObject::invokeMethod(&speakerRuns, "onWorkerDone", Qt::DirectConnection, Q_ARG(int, id),
                                          Q_ARG(QList<DiarizationTurn>, queueTurns), Q_ARG(int, 3), Q_ARG(bool, false));
            }
            bool written = false;
            const QMetaObject::Connection ended =
                QObject::connect(&speakerRuns, &DiarizationManager::pendingApplied, screen, [&] { written = true; });
            settle(100);
            busyWaits.waits.clear();
            watch.start();
            QTimer::singleShot(0, screen, [&] { speakerRuns.applyPendingLater(id, fresh); });
            runUntil([&] { return written; }, 600000);
            QObject::disconnect(ended);
            announced << watch.stopMs();
            watch.start();
            settle(100);
            runUntil([&] { return !rows->property("loading").toBool(); }, 600000);
            settle(1000);
            reloads << watch.stopMs();
            waits << busyWaits.longestMs();
            for (const BusyWaits::Wait &wait : std::as_const(busyWaits.waits)) {
                if (wait.ms >= 5)
                    out << "    round " << round + 1 << ": the window thread waited " << QString::number(wait.ms, 'f', 0)
                        << " ms for a lock in: " << wait.statement << '\n';
            }
        }
        const auto figures = [](QList<double> values) {
            std::sort(values.begin(), values.end());
            return u"%1 ms, worst %2 ms"_s.arg(values[values.size() / 2], 0, 'f', 0).arg(values.last(), 0, 'f', 0);
        };
        if (rounds == 1) {
            table.row(u"queue's turns, on the writer's thread"_s, announced.first(), u"until announced"_s);
            table.row(u"  the screen's reload after it"_s, reloads.first());
        } else {
            out << "  queue's turns, on the writer's thread, median of " << rounds << " rounds: until announced "
                << figures(announced) << "; the screen's reload after it " << figures(reloads)
                << "; the window thread's longest wait for a lock " << figures(waits) << '\n';
        }
    }
    delete window;
    return 0;
}
