// The memory the onboarding tour leaves behind, and what it adds to the first frame: the real
// program started on a first-start home (the tour shows) and on a home where the tour was done
// (both otherwise new installations, offline). With the tour, the bench walks it as a user does
// (a moment on each step, both clips playing) by clicking its buttons with xdotool, and closes it
// with Start; without, it waits as long. Then, 35 seconds on, it waits until the program is idle
// (no CPU time and a steady resident size for two seconds) and reads its memory from
// /proc/<pid>/smaps_rollup.
// Both starts alternate; the figures are the medians of the runs. The difference is then shown
// per mapping of /proc/<pid>/smaps (libraries, malloc arenas, thread stacks, other anonymous
// memory), largest first, and the libraries mapped only after the tour are listed. For the first
// frame: the program's own figure ("startup: first frame at N ms"), and whether the clips' decoder
// (GStreamer's OpenH264 or libav plugin) was already loaded by then, which means their players
// were built before it.
//
//   scripts/test-env.sh build/bench/Shell/bench_tour_memory [runs = 5]
//
// Needs an X server (the clicks): the test environment's Xvfb. MORVID_BENCH_PROGRAM names another
// build of the program to start instead (another branch's, to compare the two in turn).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>
#include <QSet>
#include <QSize>

#include "ProgramInstallation.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

struct Memory
{
    QMap<QString, double> rollup; // smaps_rollup fields in MB: Rss, Pss, Pss_Anon, Pss_File, ...
    QMap<QString, double> rssByMapping; // MB per mapping group
    int threads = 0;
    QMap<QString, int> threadNames;
};

struct Run
{
    double firstFrameMs = -1;
    double qmlLoadedMs = -1;
    bool decoderBeforeFirstFrame = false; // the clips' decoder was loaded when the first frame came
    Memory memory;
    bool ok = false;
};

QString readProc(qint64 pid, const char *file)
{
    QFile f(u"/proc/%1/%2"_s.arg(pid).arg(QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Anonymous memory is told apart by shape: glibc's secondary malloc arenas are 64 MB reservations
// at 64 MB boundaries (read-write part, then the unused rest without access); thread stacks are
// read-write mappings right above a one-page guard without access.
QMap<QString, double> rssByMapping(const QString &smaps)
{
    struct Mapping
    {
        quint64 start = 0, end = 0;
        QString perms, name;
        double rssKb = 0;
    };
    QList<Mapping> maps;
    static const QRegularExpression header(u"^([0-9a-f]+)-([0-9a-f]+) (\\S+) \\S+ \\S+ \\S+\\s*(.*)$"_s);
    for (const QString &line : smaps.split(u'\n')) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            maps.append({m.captured(1).toULongLong(nullptr, 16), m.captured(2).toULongLong(nullptr, 16),
                         m.captured(3), m.captured(4).trimmed(), 0});
        } else if (line.startsWith("Rss:"_L1) && !maps.isEmpty()) {
            maps.last().rssKb = line.mid(4).trimmed().section(u' ', 0, 0).toDouble();
        }
    }
    constexpr quint64 arenaSize = 64ull << 20;
    QMap<QString, double> out;
    for (qsizetype i = 0; i < maps.size(); ++i) {
        const Mapping &m = maps.at(i);
        QString key = m.name;
        if (key.isEmpty()) {
            const bool arena = m.start % arenaSize == 0 && m.perms.startsWith("rw"_L1)
                               && ((i + 1 < maps.size() && maps.at(i + 1).start == m.end
                                    && maps.at(i + 1).perms.startsWith("---"_L1)
                                    && maps.at(i + 1).end - m.start == arenaSize)
                                   || m.end - m.start == arenaSize);
            const bool stack = !arena && m.perms.startsWith("rw"_L1) && i > 0 && maps.at(i - 1).end == m.start
                               && maps.at(i - 1).perms.startsWith("---"_L1)
                               && maps.at(i - 1).end - maps.at(i - 1).start <= 64 * 1024;
            key = arena ? u"[malloc arenas]"_s : stack ? u"[thread stacks]"_s : u"[anonymous]"_s;
        }
        out[key] += m.rssKb / 1024.0;
    }
    return out;
}

Memory readMemory(qint64 pid)
{
    Memory memory;
    static const QRegularExpression field(u"^(\\w+):\\s+(\\d+) kB$"_s, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &m : field.globalMatch(readProc(pid, "smaps_rollup")))
        memory.rollup.insert(m.captured(1), m.captured(2).toDouble() / 1024.0);
    static const QRegularExpression threads(u"^Threads:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption);
    memory.threads = threads.match(readProc(pid, "status")).captured(1).toInt();
    memory.rssByMapping = rssByMapping(readProc(pid, "smaps"));
    for (const QString &tid : QDir(u"/proc/%1/task"_s.arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(u"/proc/%1/task/%2/comm"_s.arg(pid).arg(tid));
        if (comm.open(QIODevice::ReadOnly))
            ++memory.threadNames[QString::fromUtf8(comm.readAll()).trimmed()];
    }
    return memory;
}

// GStreamer's decoder plugins for the clips' H.264, whichever the program chose.
bool clipDecoderLoaded(qint64 pid)
{
    const QString maps = readProc(pid, "maps");
    return maps.contains("libgstopenh264"_L1) || maps.contains("libgstlibav"_L1);
}

qint64 cpuTicks(qint64 pid)
{
    // utime and stime, fields 14 and 15; the name in parentheses may hold spaces.
    const QString stat = readProc(pid, "stat");
    const QStringList fields = stat.mid(stat.lastIndexOf(u')') + 2).split(u' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Idle: for two seconds no CPU time at all beyond a tick or two, and the resident size within
// half a megabyte. False when that never happens within the deadline.
bool waitForIdle(qint64 pid, int deadlineMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    qint64 ticks = cpuTicks(pid);
    double rss = readMemory(pid).rollup.value(u"Rss"_s);
    int quietSamples = 0;
    while (clock.elapsed() < deadlineMs) {
        QThread::msleep(500);
        const qint64 nowTicks = cpuTicks(pid);
        const double nowRss = readMemory(pid).rollup.value(u"Rss"_s);
        const bool quiet = nowTicks - ticks <= 1 && std::abs(nowRss - rss) < 0.5;
        quietSamples = quiet ? quietSamples + 1 : 0;
        ticks = nowTicks;
        rss = nowRss;
        if (quietSamples >= 4)
            return true;
    }
    return false;
}

QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(u"xdotool"_s, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The program's main window: its visible window of the largest area.
QString mainWindowId(qint64 pid, QSize *size)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QString best;
        int bestArea = 0;
        for (const QString &id : xdotool({u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid)})
                                     .split(u'\n', Qt::SkipEmptyParts)) {
            static const QRegularExpression geometry(u"Geometry: (\\d+)x(\\d+)"_s);
            const QRegularExpressionMatch m = geometry.match(xdotool({u"getwindowgeometry"_s, id}));
            const QSize s(m.captured(1).toInt(), m.captured(2).toInt());
            if (s.width() * s.height() > bestArea) {
                bestArea = s.width() * s.height();
                best = id;
                *size = s;
            }
        }
        if (!best.isEmpty())
            return best;
        QThread::msleep(100);
    }
    return {};
}

// The tour's card is centred, at most 760 x 720 with 24 pixels around it, its content inset by
// 32; the primary button ends the footer row at the bottom right, "Skip" the header at the top
// right. Clicked 24 pixels in from the right end of the button, in its middle (40 high).
QPoint primaryButton(QSize window)
{
    const int w = std::min(window.width() - 48, 760), h = std::min(window.height() - 48, 720);
    const int right = (window.width() + w) / 2 - 32, bottom = (window.height() + h) / 2 - 32;
    return {right - 24, bottom - 20};
}

void click(const QString &window, QPoint at)
{
    xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(at.x()), QString::number(at.y()), u"click"_s,
             u"1"_s});
}

bool tourDone(const Installation &inst)
{
    QFile f(inst.configDir() + "/Lortex/Morvid.ini"_L1);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("OnboardingCompleted=true");
}

QString program()
{
    return qEnvironmentVariable("MORVID_BENCH_PROGRAM", QStringLiteral(MORVID_PROGRAM));
}

constexpr int kStepMs[] = {2500, 4000, 4000, 1500}; // time spent on each of the four steps
// After the close (or as long without the tour), before idle is looked for: the program hands the
// tour's memory back at once and its pictures' textures 32 s later.
constexpr int kSettleMs = 35000;

Run runOnce(bool withTour)
{
    Run run;
    Installation inst;
    inst.setEnv(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    if (!withTour)
        inst.preferences().setValue(u"General/OnboardingCompleted"_s, true);
    auto app = inst.startProgram(program());
    static const QRegularExpression firstFrame(u"startup: first frame at (\\d+) ms"_s);
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired() && run.firstFrameMs < 0 && app->state() != QProcess::NotRunning) {
        const QRegularExpressionMatch match = firstFrame.match(inst.runLog(0));
        if (match.hasMatch()) {
            run.firstFrameMs = match.captured(1).toDouble();
            static const QRegularExpression loaded(u"startup: QML loaded at (\\d+) ms"_s);
            run.qmlLoadedMs = loaded.match(inst.runLog(0)).captured(1).toDouble();
            run.decoderBeforeFirstFrame = clipDecoderLoaded(app->processId());
        }
        else
            QThread::msleep(20);
    }
    const qint64 pid = app->processId();
    QSize size;
    const QString window = run.firstFrameMs >= 0 ? mainWindowId(pid, &size) : QString();
    if (window.isEmpty()) {
        std::fprintf(stderr, "no window\n");
    } else if (withTour) {
        bool clipsPlayed = false;
        for (int step = 0; step < 4; ++step) {
            QThread::msleep(kStepMs[step]);
            // The clips were decoded (their decoder is loaded for them alone); checked on the last
            // step, before the close.
            if (step == 3)
                clipsPlayed = clipDecoderLoaded(pid);
            click(window, primaryButton(size)); // Continue three times, then Start
        }
        QDeadlineTimer closed(5000);
        while (!tourDone(inst) && !closed.hasExpired())
            QThread::msleep(50);
        if (!clipsPlayed)
            std::fprintf(stderr, "the tour's clips never played\n");
        else if (!tourDone(inst))
            std::fprintf(stderr, "the tour did not close\n");
        else
            run.ok = true;
    } else {
        QThread::msleep(kStepMs[0] + kStepMs[1] + kStepMs[2] + kStepMs[3]);
        run.ok = true;
    }
    QThread::msleep(kSettleMs);
    if (run.ok && !waitForIdle(pid)) {
        std::fprintf(stderr, "the program did not become idle\n");
        run.ok = false;
    }
    if (run.ok)
        run.memory = readMemory(pid);
    inst.startProgram(program(), {u"--quit"_s})->waitForFinished(30000);
    if (!app->waitForFinished(60000)) {
        app->kill();
        app->waitForFinished();
    }
    return run;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

template<typename F>
double medianOf(const QList<Run> &runs, F value)
{
    QList<double> values;
    for (const Run &r : runs)
        values << value(r);
    return median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server: run it under scripts/test-env.sh\n");
        return 1;
    }

    QList<Run> tour, plain;
    for (int i = 0; i < runs; ++i) {
        for (const bool withTour : {true, false}) {
            const Run r = runOnce(withTour);
            if (!r.ok)
                return 1;
            (withTour ? tour : plain) << r;
            std::printf("run %d %-12s first frame %5.0f ms, RSS %6.1f MB, PSS %6.1f MB, %d threads\n", i + 1,
                        withTour ? "with tour:" : "no tour:", r.firstFrameMs, r.memory.rollup.value(u"Rss"_s),
                        r.memory.rollup.value(u"Pss"_s), r.memory.threads);
            std::fflush(stdout);
        }
    }

    std::printf("\nmedians of %d runs       %12s %12s %10s\n", runs, "with tour", "no tour", "tour adds");
    const auto row = [&](const char *label, auto value, const char *unit) {
        const double a = medianOf(tour, value), b = medianOf(plain, value);
        std::printf("  %-22s %9.1f %-2s %9.1f %-2s %+9.1f %s\n", label, a, unit, b, unit, a - b, unit);
    };
    row("main window created", [](const Run &r) { return r.qmlLoadedMs; }, "ms");
    row("first frame", [](const Run &r) { return r.firstFrameMs; }, "ms");
    for (const char *field : {"Rss", "Pss", "Pss_Anon", "Pss_File", "Anonymous"}) {
        const QString name = QLatin1String(field);
        row(field, [name](const Run &r) { return r.memory.rollup.value(name); }, "MB");
    }
    row("threads", [](const Run &r) { return double(r.memory.threads); }, "");
    const auto early = std::count_if(tour.cbegin(), tour.cend(), [](const Run &r) { return r.decoderBeforeFirstFrame; });
    std::printf("  clips opened before the first frame in %lld of %d runs with the tour\n", qlonglong(early), runs);

    // Where the difference lies, per mapping group, by the medians.
    QSet<QString> names;
    for (const QList<Run> *list : {&tour, &plain}) {
        for (const Run &r : *list) {
            for (auto it = r.memory.rssByMapping.cbegin(); it != r.memory.rssByMapping.cend(); ++it)
                names.insert(it.key());
        }
    }
    QList<std::tuple<double, QString, double, double>> diffs;
    for (const QString &name : names) {
        const double a = medianOf(tour, [&](const Run &r) { return r.memory.rssByMapping.value(name); });
        const double b = medianOf(plain, [&](const Run &r) { return r.memory.rssByMapping.value(name); });
        diffs.append({a - b, name, a, b});
    }
    std::sort(diffs.begin(), diffs.end(), [](const auto &x, const auto &y) {
        return std::abs(std::get<0>(x)) > std::abs(std::get<0>(y));
    });
    std::printf("\nRSS by mapping (MB, median), largest differences:\n");
    for (qsizetype i = 0; i < std::min<qsizetype>(25, diffs.size()); ++i) {
        const auto &[d, name, a, b] = diffs.at(i);
        if (std::abs(d) < 0.2)
            break;
        std::printf("  %+8.1f  %8.1f %8.1f  %s\n", d, a, b, qPrintable(name));
    }
    double onlyTour = 0;
    QStringList libraries;
    for (const auto &[d, name, a, b] : diffs) {
        if (b == 0 && a > 0 && name.startsWith(u'/')) {
            onlyTour += a;
            libraries << QFileInfo(name).fileName();
        }
    }
    libraries.sort();
    QSet<QString> threadNames;
    for (const QList<Run> *list : {&tour, &plain}) {
        for (const Run &r : *list) {
            for (auto it = r.memory.threadNames.cbegin(); it != r.memory.threadNames.cend(); ++it)
                threadNames.insert(it.key());
        }
    }
    QStringList extraThreads;
    for (const QString &name : threadNames) {
        const double a = medianOf(tour, [&](const Run &r) { return double(r.memory.threadNames.value(name)); });
        const double b = medianOf(plain, [&](const Run &r) { return double(r.memory.threadNames.value(name)); });
        if (a != b)
            extraThreads << u"%1 %2%3"_s.arg(name).arg(a > b ? u"+"_s : QString()).arg(a - b);
    }
    extraThreads.sort();
    std::printf("\nthreads (median count) the tour changes: %s\n", qPrintable(extraThreads.join(u", "_s)));
    std::printf("\nmapped only after the tour: %lld files, %.1f MB resident\n  %s\n", qlonglong(libraries.size()),
                onlyTour, qPrintable(libraries.join(u", "_s)));
    return 0;
}
