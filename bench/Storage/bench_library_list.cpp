// The library list with many recordings: loading and reloading RecordingModel, and filtering,
// searching and sorting through RecordingProxyModel; time per operation and resident memory.
//
//   bench_library_list [recordings = 10000] [runs = 10]
//
// Each recording gets a title, a transcript of about 2,000 characters, a summary, a folder for one
// in four and a queue mark for one in ten, in a plain library in a temporary folder.

#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "TestLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Resident and peak resident memory of this process in KiB.
QPair<qint64, qint64> memoryKiB()
{
    // /proc/self/status lists one value per line, as in "VmRSS:   51200 kB". Both stay 0 if it
    // can't be opened.
    QFile status(u"/proc/self/status"_s);
    qint64 rss = 0;
    qint64 peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // Both prefixes are six characters long, so mid(6) drops either; trimming the padding
            // leaves "51200 kB", and the first part is the number.
            if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed().split(' ').first().toLongLong();
            else if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return {rss, peak};
}

// Median milliseconds of runs calls.
double medianMs(int runs, const std::function<void()> &work)
{
    // runs has to be at least 1, since the median is read from the list. With an even count it is
    // the upper of the two middle times: index 5, the sixth smallest, for 10 runs.
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

const char *const kWords[] = {"budget", "review", "hiring", "quarterly", "roadmap", "customer", "release", "design",
                              "meeting", "summary", "decision", "follow", "action", "planning", "metrics", "launch"};

QString sentence(int seed, int words)
{
    QStringList out;
    // 13 shares no factor with 16, so any 16 words in a row are all different, and a text of 16
    // words or more holds the whole list. Seed 1 starts at 7, 20 % 16 = 4 and 33 % 16 = 1: "design
    // roadmap review".
    for (int i = 0; i < words; ++i)
        out << QLatin1String(kWords[(seed * 7 + i * 13) % 16]);
    return out.join(u' ');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 10;

    TestLibrary lib;
    if (!lib.isOpen())
        return 1;
    // Borrowed from lib, which is declared before the model and the proxy and so is destroyed
    // after them.
    RecordingManager *store = lib.manager.get();
    const int folders[] = {store->createFolder(u"Clients"_s), store->createFolder(u"Team"_s)};

    QElapsedTimer fillTimer;
    fillTimer.start();
    QSqlQuery insert(lib.db());
    // One transaction for the whole fixture, index rows included; otherwise each insert would be
    // committed on its own and filling would take far longer.
    lib.db().transaction();
    insert.prepare(u"INSERT INTO recordings (title, file_path, created_at, transcription, transcription_created_at, "
                   "summary, summary_created_at, needs_processing, audio_duration_seconds, folder_id) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // Recordings lie an hour and seven seconds apart, so no two share a creation time and the
    // order by date is the order of insertion. 10,000 of them reach into February 2025. The
    // product is taken in 64 bits because an int would overflow near 595,000 recordings.
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        const QString created = start.addSecs(qint64(i) * 3607).toString(u"yyyy-MM-dd HH:mm:ss"_s);
        // Values are bound by position: these calls must keep the order of the column list above,
        // and exec() starts the positions anew for the next row.
        insert.addBindValue(u"Recording %1 %2"_s.arg(i).arg(QLatin1String(kWords[i % 16])));
        insert.addBindValue(u"/library/Records/take_%1.flac"_s.arg(i));
        insert.addBindValue(created);
        insert.addBindValue(sentence(i, 300));
        insert.addBindValue(created);
        insert.addBindValue(sentence(i + 1, 60));
        insert.addBindValue(created);
        insert.addBindValue(i % 10 == 0 ? 1 : 0);
        insert.addBindValue(60 + i % 3600);
        // Multiples of 8 go to the first folder and the other multiples of 4 to the second: 0 and
        // 8 to "Clients", 4 and 12 to "Team". Each gets 1,250 of 10,000 recordings.
        insert.addBindValue(i % 4 == 0 ? folders[i % 8 == 0 ? 0 : 1] : 0);
        if (!insert.exec()) {
            std::fprintf(stderr, "insert failed\n");
            return 1;
        }
    }
    // The store keeps its search index itself; rows written here go in with one statement.
    insert.exec(u"INSERT INTO recordings_fts(rowid, title, transcript, summary) "
                "SELECT id, title, transcription, summary FROM recordings"_s);
    lib.db().commit();
    std::printf("fixture: %d recordings in %.1f s\n", count, fillTimer.nsecsElapsed() / 1e9);

    // Taken after the fixture is written, so the growth printed below is the model's load alone.
    // The peak covers the process from its start, fixture included.
    const auto before = memoryKiB();
    QElapsedTimer timer;
    timer.start();
    RecordingModel model(store);
    const double firstLoad = timer.nsecsElapsed() / 1e6;
    const auto loaded = memoryKiB();
    std::printf("RecordingModel first load: %.1f ms, %d rows, +%lld KiB resident (peak %lld KiB)\n", firstLoad,
                model.count(), loaded.first - before.first, loaded.second);
    std::printf("RecordingModel reload (refresh): median %.1f ms\n", medianMs(runs, [&] { model.refresh(); }));
    // A burst of 100 change signals folds into one reload on the next pass of the event loop.
    std::printf("100 change signals + event loop pass: median %.1f ms\n", medianMs(runs, [&] {
                    for (int i = 0; i < 100; ++i)
                        emit store->recordingUpdated(1);
                    // main never enters the event loop, so work put off by the signals runs only
                    // here; left out, the figure would be that of emitting alone.
                    QCoreApplication::processEvents();
                }));

    // Created only now, so that the model's figures above don't include a proxy reacting to its
    // reloads.
    RecordingProxyModel proxy;
    proxy.setSourceModel(&model);
    // The proxy maps rows lazily: a view asks for them at once, so every step here does too.
    auto view = [&proxy] { return proxy.data(proxy.index(0, 0), RecordingModel::IdRole).toInt() + proxy.count(); };
    // Each timed call makes a change and takes it back, so that the next run has the same work to
    // do; half of it is the mean of the two steps. The proxy measurements below do the same.
    std::printf("proxy filter mode 5 (without both): %.2f ms\n", medianMs(runs, [&] {
                    proxy.setFilterMode(RecordingProxyModel::ShowWithoutBoth);
                    view();
                    proxy.setFilterMode(RecordingProxyModel::ShowAll);
                    view();
                }) / 2);
    std::printf("proxy folder filter: %.2f ms\n", medianMs(runs, [&] {
                    proxy.setFolderFilter(folders[1]);
                    view();
                    proxy.setFolderFilter(RecordingProxyModel::AllFolders);
                    view();
                }) / 2);
    std::printf("proxy sort newest first: %.1f ms\n",
                medianMs(runs, [&] {
                    // Creation times rise with the ids, so this sort exactly reverses the order by
                    // id that follows.
                    proxy.setSortByField(u"createdAt"_s, false);
                    view();
                    proxy.setSortByField(u"id"_s, true);
                    view();
                }) / 2);
    std::printf("proxy sort by title: %.1f ms\n", medianMs(runs, [&] {
                    proxy.setSortByField(u"title"_s, true);
                    view();
                    proxy.setSortByField(u"id"_s, true);
                    view();
                }) / 2);
    // The row count comes from a search of its own, outside the timing. C++ doesn't fix which
    // printf argument is evaluated first, so both lambdas leave the search cleared for the other.
    // March 2024 holds 742 of the default recordings, i = 1430 to 2171.
    std::printf("proxy title/date search without store (\"2024-03\"): %.1f ms, %d rows\n", medianMs(runs, [&] {
                    proxy.setSearchText(u"2024-03"_s);
                    view();
                    proxy.clearSearch();
                    view();
                }) / 2,
                [&] {
                    proxy.setSearchText(u"2024-03"_s);
                    const int rows = proxy.count();
                    proxy.clearSearch();
                    return rows;
                }());
    // Has to stay below the search above, which is measured without the store.
    proxy.setRecordingManager(store);
    // Each transcript has 300 words and so contains "roadmap": the index matches the whole
    // library, which makes this the search with the largest result.
    std::printf("proxy full-text search through the store (\"roadmap\"): %.1f ms, %d rows\n", medianMs(runs, [&] {
                    proxy.setSearchText(u"roadmap"_s);
                    view();
                    proxy.clearSearch();
                    view();
                }) / 2,
                [&] {
                    proxy.setSearchText(u"roadmap"_s);
                    const int rows = proxy.count();
                    proxy.clearSearch();
                    return rows;
                }());
    // This order stays set, so each reload below also pays for sorting again once view() asks for
    // rows.
    proxy.setSortByField(u"createdAt"_s, false);
    std::printf("reload with a sorted proxy on top: median %.1f ms\n", medianMs(runs, [&] {
                    model.refresh();
                    view();
                }));
    const auto after = memoryKiB();
    std::printf("memory: %lld KiB resident, peak %lld KiB\n", after.first, after.second);
    return 0;
}
