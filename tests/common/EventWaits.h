#pragma once

// How long a test waits for an event that comes from work elsewhere: another thread, the loopback
// server, a check on the thread pool, a D-Bus service. Qt Test's own default (5 s) is within
// reach of a machine loaded to five times its cores; this is far beyond what the work takes
// there, so only a fault lets a wait run out.

namespace fixtures {

inline constexpr int kEventWaitMs = 60000;

} // namespace fixtures
