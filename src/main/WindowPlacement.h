#pragma once

// The main window's first place: the size the window asks for, centred on its screen, but never
// larger than the screen's available area (without the panels) and never with its frame, title
// bar included, beyond it. A small screen (640 by 480, a 1366 by 768 laptop) gets a window that
// fits, shrunk below its own minimum if need be. The frame is known only once a window manager
// has framed the window: the window is placed at once without it and fitted again at its first
// exposure. Main thread only.

#include <QMargins>
#include <QRect>
#include <QSize>

class QQuickWindow;

namespace WindowPlacement {

// The window's own geometry (without the frame) for a window that wants `wanted`, framed by
// `frame`, on a screen whose available area is `available`: `wanted` bounded by the area less the
// frame, the frame centred in the area.
QRect fit(QSize wanted, const QRect &available, const QMargins &frame);

// Places `window` by fit() on its screen now, and again at its first exposure when a frame has
// appeared by then; the window's minimum size is bounded the same way.
void keepOnScreen(QQuickWindow *window);

} // namespace WindowPlacement
