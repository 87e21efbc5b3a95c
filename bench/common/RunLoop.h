// The event loop as the interface benchmarks turn it while they wait: never asleep for more than
// 5 ms, so that a step's end is seen when it comes.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <functional>

// Runs the event loop until `done` or `ms` have passed; whether `done` held.
inline bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

inline void settle(int ms)
{
    runUntil([] { return false; }, ms);
}
