#include "StartupTimer.h"

QElapsedTimer &startupTimer()
{
    // Running from the first use: a process that builds the services without main (a tool, a
    // test) logs times from there rather than from an unstarted timer.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}
