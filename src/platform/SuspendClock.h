#pragma once

// Three readings of the machine's clocks taken together, for telling how long the computer slept:
// CLOCK_MONOTONIC stops while the system is suspended, CLOCK_BOOTTIME keeps counting, so the
// growth of their difference between two readings is the time spent asleep. The wall clock only
// places a reading in calendar time; its jumps (NTP, the user) never count as sleep.
// A Windows port reads QueryUnbiasedInterruptTime and QueryInterruptTime instead.

#include <QtGlobal>

namespace platform {

struct ClockReading
{
    qint64 wallMs = 0;  // ms since the epoch
    qint64 awakeMs = 0; // ms of CLOCK_MONOTONIC: does not advance during suspend
    qint64 bootMs = 0;  // ms of CLOCK_BOOTTIME: advances during suspend
};

// Thread-safe; never fails on Linux (a clock that cannot be read gives 0).
ClockReading readClocks();

} // namespace platform
