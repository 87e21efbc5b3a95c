// What the interface benchmarks measure a user's wait with: frames counted from the scene
// synchronisation they were built from, and the interface thread's longest absence from its
// event loop.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>

// Counts the window's scene synchronisations and the one each swapped frame was built from, so
// that "drawn" means a frame synchronised after the GUI thread saw the state, never a frame that
// was already being rendered with the old state.
struct FrameWatch
{
    std::atomic<int> syncs{0};
    std::atomic<int> swappedSync{-1};

    explicit FrameWatch(QQuickWindow *window)
    {
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this] { ++syncs; },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { swappedSync = syncs.load(); },
                         Qt::DirectConnection);
    }
};

// Longest gap between two returns of the GUI thread to its event loop while it runs.
struct StallMeter
{
    QElapsedTimer clock;
    QTimer timer;
    qint64 last = 0;
    qint64 longest = 0;

    StallMeter()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
        timer.start();
    }
    double stopMs()
    {
        timer.stop();
        return longest / 1e6;
    }
};
