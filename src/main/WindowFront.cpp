/*
 * Changes only the minimized flag and keeps the other window states; a null window is ignored.
 */
#include "WindowFront.h"

#include <QWindow>

namespace WindowFront {

void bringForward(QWindow *window)
{
    if (!window)
        return;
    const Qt::WindowStates states = window->windowStates();
    if (states.testFlag(Qt::WindowMinimized))
        window->setWindowStates(states & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

void minimize(QWindow *window)
{
    if (!window)
        return;
    // Maximized becomes maximized plus minimized, and bringForward later clears only the second.
    window->setWindowStates(window->windowStates() | Qt::WindowMinimized);
    window->setVisible(true);
}

} // namespace WindowFront
