#pragma once

// Brings a window forward as the user left it. QWindow::show() is showNormal() on desktop
// platforms: a maximized or full-screen window came back at its normal size each time the program
// raised it (a recording stopped, a question at quit, the tray, a second start). Here a visible
// window keeps its state and is only raised and activated; a hidden or minimized one comes back in
// the state it had before. Minimizing through minimize() keeps that state beside the minimized
// flag, as a window manager does when the user minimizes. Main thread only.

#include <QObject>

class QWindow;

namespace WindowFront {

// Shows `window` in its state without the minimized flag, raises it and asks for activation.
void bringForward(QWindow *window);
// Minimizes `window`, keeping maximized or full screen for its return.
void minimize(QWindow *window);

// The two above for QML ("windowFront").
class Calls : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void bringForward(QWindow *window) const { WindowFront::bringForward(window); }
    Q_INVOKABLE void minimize(QWindow *window) const { WindowFront::minimize(window); }
};

} // namespace WindowFront
