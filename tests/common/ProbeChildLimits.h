#pragma once

// Time limits for the GPU probe children that tests start. The program's own limits (15 s to
// start, 120 s to finish) judge a driver; a test judges the child's result, and a child on the
// software Vulkan device ran past 120 s on a machine loaded to 37 on 8 cores. These leave room for
// far more than that; a child that still runs after them is stuck, whatever the load.

#include "GpuProbe.h"

namespace fixtures {

inline GpuProbe::Timeouts loadedMachineProbeLimits()
{
    GpuProbe::Timeouts limits;
    limits.startMs = 120000;
    limits.finishMs = 900000;
    limits.killMs = 60000;
    return limits;
}

} // namespace fixtures
