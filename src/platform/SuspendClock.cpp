/*
 * Reads three clocks one after another, in milliseconds, so the readings lie a moment apart.
 */
#include "SuspendClock.h"

#include <QDateTime>

#include <time.h>

namespace platform {

namespace {

qint64 clockMs(clockid_t clock)
{
    timespec ts{};
    if (clock_gettime(clock, &ts) != 0)
        return 0;
    // Whole milliseconds, the rest cut off: 2 s and 1,999,999 ns give 2001.
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

ClockReading readClocks()
{
    ClockReading reading;
    reading.awakeMs = clockMs(CLOCK_MONOTONIC);
    reading.bootMs = clockMs(CLOCK_BOOTTIME);
    reading.wallMs = QDateTime::currentMSecsSinceEpoch();
    return reading;
}

} // namespace platform
