#pragma once

// Time limits for the GPU probe children that tests start. The program's own limits (15 s to
// start, 120 s to finish) judge a driver; a test judges the child's result. On the software Vulkan
// device a language-model child ran past 120 s on a machine loaded to 37 on 8 cores, and a speech
// child took up to 640 s on two cores beside busy loops before the device's known crash. These
// leave room for far more; a child that still runs after them is stuck, whatever the load.

#include "GpuProbe.h"

namespace fixtures {

inline GpuProbe::Timeouts loadedMachineProbeLimits()
{
    GpuProbe::Timeouts limits;
    limits.startMs = 120000;
    limits.finishMs = 1800000;
    limits.killMs = 60000;
    return limits;
}

} // namespace fixtures
