#pragma once

#include <QElapsedTimer>

// The process-wide start timer: started first thing in main, read by every "startup: ... at %1 ms"
// log line. Main thread only.
QElapsedTimer &startupTimer();
