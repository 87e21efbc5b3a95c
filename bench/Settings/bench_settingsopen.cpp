// The settings page's first open as the user has it: the real main window on the real services
// (temporary SQLCipher library, settings store, sound server, model setup, diagnostics, update
// checker), left to settle, then a mouse click on its settings button. Each run is a process of
// its own, so the page is built for the first time in it, as on the first visit after a start.
// Two series: "cold" runs with an empty QML disk cache (the first start after an install), "warm"
// runs share a cache that an earlier run filled (later starts).
// For each run it reports, from the click:
//   - first frame: the first frame drawn after the page is shown with every section that lies in
//     the visible part of the page built (header, titles, rows and controls);
//   - complete: the first frame drawn after every section of the page is built;
//   - longest stall: the longest time the interface thread did not come back to its event loop
//     between the click and completion (what the user feels as a frozen window).
// A run alone (--child) prints the measured span's monotonic times to stderr, for a profiler.
// Run under the test environment's X server:
//   scripts/test-env.sh build/bench/Settings/bench_settingsopen [runs per series]
#include "ApplicationIdentity.h"
#include "FrameTiming.h"
#include "MainScreenServices.h"
#include "MainWindowLoad.h"
#include "QmlEngineSetup.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Spins the event loop until `done` holds and a frame synchronised after that was swapped; the
// milliseconds on `clock` at that swap, or -1 after `limitMs`.
double untilDrawn(QQuickWindow *window, FrameWatch &watch, const QElapsedTimer &clock,
                  const std::function<bool()> &done, qint64 limitMs = 60000)
{
    QElapsedTimer limit;
    limit.start();
    int readyAt = -1;
    while (limit.elapsed() < limitMs) {
        if (readyAt < 0 && done()) {
            readyAt = watch.syncs.load();
            window->update();
        }
        if (readyAt >= 0 && watch.swappedSync.load() > readyAt)
            return clock.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return -1;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QList<QQuickItem *> sectionsOf(QQuickItem *page)
{
    QList<QQuickItem *> out;
    for (QQuickItem *item : page->findChildren<QQuickItem *>()) {
        if (item->objectName().endsWith(u"Section"_s) && item->property("sectionTitle").isValid())
            out << item;
    }
    return out;
}

// A section is built when its card holds its rows: a section still waiting for its content has
// no row in it.
bool sectionBuilt(QQuickItem *section)
{
    const QVariant built = section->property("built");
    return !built.isValid() || built.toBool();
}

int child(QTextStream &out)
{
    MainServices services;
    services.start(u"5f0c2d8e9a1b4c7d6e3f2a1b0c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d"_s);
    UpdateChecker updateChecker(MainServices::kVersion);
    QQmlApplicationEngine engine;
    services.publish(engine.rootContext());
    engine.rootContext()->setContextProperty(u"updateChecker"_s, &updateChecker);
    auto *window = loadMainWindow(engine, out);
    if (!window)
        return 1;
    window->resize(1200, 800);
    FrameWatch watch(window);
    QElapsedTimer clock;
    clock.start();
    // The window settles: its first frames, and the review screen it builds in the background
    // 3000 ms after the start.
    QObject *review = window->findChild<QObject *>(u"reviewScreenLoader"_s);
    if (untilDrawn(window, watch, clock, [&] {
            return review->property("active").toBool() && review->property("status").toInt() == 1;
        }) < 0) {
        out << "the window did not settle\n";
        return 1;
    }
    QTest::qWait(500);

    QObject *loader = window->findChild<QObject *>(u"settingsScreenLoader"_s);
    auto *toggle = window->findChild<QQuickItem *>(u"settingsToggle"_s);
    const QPoint at = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint();
    QQuickItem *page = nullptr;
    QQuickItem *scroll = nullptr;

    const auto firstScreenful = [&] {
        page = qvariant_cast<QQuickItem *>(loader->property("item"));
        if (!page || !page->isVisible())
            return false;
        scroll = page->findChild<QQuickItem *>(u"settingsScroll"_s);
        const QList<QQuickItem *> sections = sectionsOf(page);
        if (!scroll || sections.size() != 9)
            return false;
        for (QQuickItem *section : sections) {
            const qreal top = section->mapToItem(scroll, QPointF(0, 0)).y();
            if (top < scroll->height() && !sectionBuilt(section))
                return false;
        }
        return true;
    };
    const auto complete = [&] {
        if (!firstScreenful())
            return false;
        for (QQuickItem *section : sectionsOf(page)) {
            if (!sectionBuilt(section))
                return false;
        }
        return true;
    };

    StallMeter stalls;
    const double clickAt = monotonicSeconds();
    stalls.start();
    clock.restart();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    const double first = untilDrawn(window, watch, clock, firstScreenful);
    const double done = untilDrawn(window, watch, clock, complete);
    const double stall = stalls.stopMs();
    // For a profiler's time filter (perf record -k CLOCK_MONOTONIC, perf report --time a,b).
    QTextStream(stderr) << "measured span (monotonic s): " << QString::number(clickAt, 'f', 6) << ','
                        << QString::number(monotonicSeconds(), 'f', 6) << '\n';
    out << "result " << first << ' ' << done << ' ' << stall << '\n';
    return first < 0 || done < 0 ? 1 : 0;
}

struct Figures
{
    std::vector<double> first, complete, stall;
};

void summary(QTextStream &out, const char *series, Figures f)
{
    const auto line = [&out](const char *what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const auto at = [&v](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
        out << "  " << what << ": median " << QString::number(at(0.5), 'f', 1) << " ms, p95 "
            << QString::number(at(0.95), 'f', 1) << " ms, worst " << QString::number(v.back(), 'f', 1) << " ms\n";
    };
    out << series << " (" << f.first.size() << " runs):\n";
    line("first frame", f.first);
    line("complete", f.complete);
    line("longest stall", f.stall);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        setApplicationNames();
        setUpQuickControlsStyle();
        QTextStream out(stdout);
        return child(out);
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    QTemporaryDir warmCache;
    for (const bool warm : {false, true}) {
        Figures figures;
        // The warm series starts from a cache that one unmeasured run filled.
        for (int run = warm ? -1 : 0; run < runs; ++run) {
            QTemporaryDir coldCache;
            QTemporaryDir home;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"XDG_CACHE_HOME"_s, warm ? warmCache.path() : coldCache.path());
            env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
            env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
            QProcess process;
            process.setProcessEnvironment(env);
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(), {u"--child"_s});
            if (!process.waitForFinished(180000) || process.exitCode() != 0) {
                out << "run failed: " << process.readAllStandardOutput() << '\n';
                return 1;
            }
            const QString output = QString::fromUtf8(process.readAllStandardOutput());
            const qsizetype at = output.lastIndexOf(u"result "_s);
            const QStringList parts = output.mid(at + 7).trimmed().split(u' ');
            if (at < 0 || parts.size() != 3) {
                out << "no result: " << output << '\n';
                return 1;
            }
            if (run < 0)
                continue;
            figures.first.push_back(parts[0].toDouble());
            figures.complete.push_back(parts[1].toDouble());
            figures.stall.push_back(parts[2].toDouble());
            out << (warm ? "warm" : "cold") << " run " << run + 1 << ": first frame " << parts[0] << " ms, complete "
                << parts[1] << " ms, longest stall " << parts[2] << " ms\n";
            out.flush();
        }
        summary(out, warm ? "warm QML cache" : "cold QML cache", figures);
    }
    return 0;
}
