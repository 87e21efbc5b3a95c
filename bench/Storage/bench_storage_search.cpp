// Search latency per keystroke in a library of 10,000 recordings (default), through the full-text
// index and through the LIKE fallback: every prefix of a few typed queries is searched the way the
// library view does (limit 500), and the latencies are summarised per path. Then the screen's own
// path: the library view's filter model over the list model, where a keystroke is the search text
// set and the excerpts of the rows a window shows (12) asked for.
// Usage: bench_storage_search [recordings] [words per transcript] [folder]
// MORVID_BENCH_KEEP=1 keeps the generated library; MORVID_BENCH_LIBRARY=<database> measures one
// kept before instead of building one (for profiling); MORVID_BENCH_SCREEN_ONLY=1 measures the
// screen's path alone; MORVID_BENCH_KEY=<64 hex digits> builds or opens an encrypted library, as
// the program keeps it; MORVID_BENCH_SQL=<statement> runs first on the connection (a PRAGMA to try).
#include "DatabaseManager.h"
#include "Logger.h"
#include "RecordingManager.h"
#include "RecordingModel.h"
#include "RecordingProxyModel.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// CPU time of this thread in ms: on a shared machine wall time also counts the waits for a core.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A vocabulary of made-up words with a Zipf-like use, plus the words the queries look for.
class TextMaker
{
public:
    TextMaker() : m_random(42)
    {
        const char *syllables[] = {"ka", "lo", "ri", "men", "sa", "to", "vel", "quo", "dra", "ne", "pi", "zu", "ter", "an", "mo"};
        std::uniform_int_distribution<int> pick(0, 14);
        std::uniform_int_distribution<int> length(1, 4);
        for (int i = 0; i < 6000; ++i) {
            QString word;
            const int n = length(m_random);
            for (int k = 0; k < n; ++k)
                word += QLatin1String(syllables[pick(m_random)]);
            m_words.append(word);
        }
        for (const char *w : {"budget", "quarterly", "revenue", "forecast", "hiring", "roadmap", "customer", "release",
                              "marketing", "deadline"})
            m_words.insert(37 + m_words.size() % 50, QLatin1String(w));
    }

    QString text(int words)
    {
        std::uniform_real_distribution<double> u(0.0, 1.0);
        QString out;
        out.reserve(words * 7);
        for (int i = 0; i < words; ++i) {
            // Zipf with exponent ~1 over the vocabulary.
            const int index = std::min<int>(int(std::pow(m_words.size(), u(m_random))) - 1, int(m_words.size()) - 1);
            if (i)
                out += (i % 14 == 0) ? QStringLiteral(". ") : QStringLiteral(" ");
            out += m_words.at(std::max(0, index));
        }
        return out;
    }

private:
    std::mt19937 m_random;
    QStringList m_words;
};

struct Summary
{
    double median = 0, p95 = 0, max = 0, mean = 0;
};

Summary summarise(std::vector<double> ms)
{
    Summary s;
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    s.median = ms[ms.size() / 2];
    s.p95 = ms[std::min(ms.size() - 1, size_t(std::ceil(ms.size() * 0.95)) - 1)];
    s.max = ms.back();
    for (double v : ms)
        s.mean += v;
    s.mean /= double(ms.size());
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int recordings = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int words = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1500;
    QTemporaryDir temp(argc > 3 ? QString::fromLocal8Bit(argv[3]) + QStringLiteral("/bench-XXXXXX") : QString());
    Logger::setFileOverride(temp.filePath(QStringLiteral("bench.log")));
    // MORVID_BENCH_KEEP=1 keeps the generated library for a closer look.
    temp.setAutoRemove(qEnvironmentVariableIsEmpty("MORVID_BENCH_KEEP"));

    SqlCipherDriver::registerDriver();
    const QString kept = qEnvironmentVariable("MORVID_BENCH_LIBRARY");
    const QString path = kept.isEmpty() ? temp.filePath(QStringLiteral("Morvid/.morvid.sqlite3")) : kept;
    QSqlDatabase db;
    if (!DatabaseManager::init(db, path, qEnvironmentVariable("MORVID_BENCH_KEY"))) {
        std::fprintf(stderr, "cannot open the library\n");
        return 1;
    }

    if (!qEnvironmentVariableIsEmpty("MORVID_BENCH_SQL"))
        QSqlQuery(db).exec(qEnvironmentVariable("MORVID_BENCH_SQL"));
    if (kept.isEmpty()) {
        std::printf("building %d recordings of %d words...\n", recordings, words);
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        TextMaker maker;
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO recordings (title, file_path, transcription, summary, created_at) "
                                      "VALUES (?, ?, ?, ?, datetime('now', ?))"));
        for (int i = 0; i < recordings; ++i) {
            insert.addBindValue(maker.text(4));
            insert.addBindValue(QStringLiteral("/library/Records/%1.flac").arg(i));
            insert.addBindValue(maker.text(words));
            insert.addBindValue(maker.text(120));
            insert.addBindValue(QStringLiteral("-%1 minutes").arg(i));
            insert.exec();
        }
        QSqlQuery(db).exec(QStringLiteral(
            "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
            "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') FROM recordings"));
        db.commit();
        std::printf("built in %.1f s, database %.1f MB\n", timer.elapsed() / 1000.0,
                    QFileInfo(path).size() / 1048576.0);
    }

    RecordingManager store;
    store.init();
    const QStringList typed{QStringLiteral("quarterly revenue forecast"), QStringLiteral("budget hiring"),
                            QStringLiteral("customer release deadline"), QStringLiteral("marketing roadmap"),
                            QStringLiteral("vel")};

    // The library view asks for 500 hits, QML's own calls for 50. Keystrokes are grouped by the
    // length of the word being typed: a one- or two-letter prefix matches much of the library.
    const bool screenOnly = !qEnvironmentVariableIsEmpty("MORVID_BENCH_SCREEN_ONLY");
    for (const int limit : {500, 50}) {
        if (screenOnly)
            break;
        for (const bool fts : {true, false}) {
            DatabaseManager::ftsAvailable = fts;
            std::vector<double> byPrefix[3];
            for (const QString &query : typed) {
                for (int n = 1; n <= query.size(); ++n) {
                    const QString text = query.left(n);
                    if (text.endsWith(QLatin1Char(' ')))
                        continue; // the same words as the keystroke before
                    const int partial = int(text.size() - text.lastIndexOf(QLatin1Char(' ')) - 1);
                    QElapsedTimer t;
                    t.start();
                    store.searchRecordings(text, limit);
                    byPrefix[std::min(partial, 3) - 1].push_back(t.nsecsElapsed() / 1e6);
                }
            }
            for (int bucket = 0; bucket < 3; ++bucket) {
                const Summary s = summarise(byPrefix[bucket]);
                std::printf("%-4s limit %3d, last word %s: %3zu keystrokes, median %7.2f ms, p95 %7.2f ms, max %7.2f ms\n",
                            fts ? "FTS" : "LIKE", limit, bucket == 0 ? "1 letter " : bucket == 1 ? "2 letters" : "3+ letters",
                            byPrefix[bucket].size(), s.median, s.p95, s.max);
            }
        }
    }
    DatabaseManager::ftsAvailable = true;

    {
        RecordingModel model(&store);
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(&store);
        proxy.setSortByField(QStringLiteral("createdAt"), false);
        static constexpr int shownRows = 12;
        auto showRows = [&proxy] {
            for (int row = 0; row < std::min(shownRows, proxy.rowCount()); ++row)
                proxy.index(row, 0).data(RecordingProxyModel::SearchSnippetRole);
        };
        showRows();
        {
            // Nobody types before the window's event loop has run once after the load: the texts
            // the filter compares are made meanwhile, on a pool thread (its time is reported). The
            // first keystroke makes those it still lacks.
            QElapsedTimer t;
            t.start();
            QCoreApplication::processEvents();
            const double loopPass = t.nsecsElapsed() / 1e6;
            QThreadPool::globalInstance()->waitForDone();
            const double pool = t.nsecsElapsed() / 1e6 - loopPass;
            t.restart();
            proxy.setSearchText(QStringLiteral("x"));
            showRows();
            const double first = t.nsecsElapsed() / 1e6;
            t.restart();
            proxy.setSearchText(QStringLiteral("z"));
            showRows();
            std::printf("screen, first keystroke after the list loaded: %.2f ms (the next: %.2f ms; before it the event "
                        "loop's pass took %.2f ms and the pool %.2f ms more)\n",
                        first, t.nsecsElapsed() / 1e6, loopPass, pool);
            proxy.setSearchText(QString());
        }
        std::vector<double> byPrefix[3];
        std::vector<double> all;
        std::vector<double> allCpu;
        std::vector<double> cleared;
        // Where a keystroke's CPU time goes: the store's ranking alone (run once more beside the
        // keystroke, with the same words), the filter model's pass and the excerpts shown.
        std::vector<double> rankingCpu, filterCpu, excerptsCpu;
        std::vector<double> rankingCpuByPrefix[3];
        // The queries typed three times over: the machine's other work shows less in the figures.
        for (int round = 0; round < 3; ++round) {
            for (const QString &query : typed) {
                for (int n = 1; n <= query.size(); ++n) {
                    const QString text = query.left(n);
                    if (text.endsWith(QLatin1Char(' ')))
                        continue;
                    const int partial = int(text.size() - text.lastIndexOf(QLatin1Char(' ')) - 1);
                    QElapsedTimer t;
                    t.start();
                    const double cpu = threadCpuMs();
                    proxy.setSearchText(text);
                    const double filtered = threadCpuMs();
                    showRows();
                    const double ms = t.nsecsElapsed() / 1e6;
                    const double shown = threadCpuMs();
                    byPrefix[std::min(partial, 3) - 1].push_back(ms);
                    all.push_back(ms);
                    allCpu.push_back(shown - cpu);
                    store.searchRecordingHitIds(text, 500);
                    rankingCpu.push_back(threadCpuMs() - shown);
                    rankingCpuByPrefix[std::min(partial, 3) - 1].push_back(rankingCpu.back());
                    filterCpu.push_back(filtered - cpu - rankingCpu.back());
                    excerptsCpu.push_back(shown - filtered);
                }
                QElapsedTimer t;
                t.start();
                proxy.setSearchText(QString());
                showRows();
                cleared.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        for (int bucket = 0; bucket < 3; ++bucket) {
            const Summary s = summarise(byPrefix[bucket]);
            std::printf("screen (filter model, 12 excerpts), last word %s: %3zu keystrokes, median %7.2f ms, p95 %7.2f "
                        "ms, max %7.2f ms\n",
                        bucket == 0 ? "1 letter " : bucket == 1 ? "2 letters" : "3+ letters", byPrefix[bucket].size(),
                        s.median, s.p95, s.max);
        }
        const Summary s = summarise(all);
        std::printf("screen, every keystroke: %zu, median %7.2f ms, p95 %7.2f ms, max %7.2f ms\n", all.size(), s.median,
                    s.p95, s.max);
        const Summary cpu = summarise(allCpu);
        std::printf("screen, every keystroke, CPU time of the thread: median %7.2f ms, p95 %7.2f ms, max %7.2f ms\n",
                    cpu.median, cpu.p95, cpu.max);
        const char *phaseNames[] = {"ranked ids", "filter model without them", "12 excerpts"};
        const std::vector<double> *phases[] = {&rankingCpu, &filterCpu, &excerptsCpu};
        for (int phase = 0; phase < 3; ++phase) {
            const Summary p = summarise(*phases[phase]);
            std::printf("screen, CPU time of %s: median %7.2f ms, p95 %7.2f ms, max %7.2f ms\n", phaseNames[phase],
                        p.median, p.p95, p.max);
        }
        for (int bucket = 0; bucket < 3; ++bucket) {
            const Summary r = summarise(rankingCpuByPrefix[bucket]);
            std::printf("screen, CPU time of ranked ids, last word %s: median %7.2f ms, p95 %7.2f ms\n",
                        bucket == 0 ? "1 letter " : bucket == 1 ? "2 letters" : "3+ letters", r.median, r.p95);
        }
        const Summary c = summarise(cleared);
        std::printf("screen, search cleared: median %7.2f ms, max %7.2f ms\n", c.median, c.max);
    }
    std::printf("peak RSS %.1f MB\n", peakRssKb() / 1024.0);
    if (!temp.autoRemove())
        std::printf("library kept at %s\n", qPrintable(path));
    DatabaseManager::close(db);
    return 0;
}
