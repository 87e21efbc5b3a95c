#include "ProcessEnvironment.h"

#include <cstdlib>

void setProcessEnvironment()
{
    // Read by the Material style when the engine loads the window.
    ::setenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF", 1);
    // ggml's CPU back end (built with OpenMP) sets this at its first initialisation unless it is
    // set, which happens while the window's and the media threads run: its own value, given here.
    ::setenv("KMP_BLOCKTIME", "200", 0);
}
