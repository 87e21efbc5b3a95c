#include "StartupTimer.h"

QElapsedTimer &startupTimer()
{
    static QElapsedTimer timer;
    return timer;
}
