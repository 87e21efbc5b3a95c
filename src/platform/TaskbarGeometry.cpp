/*
 * Derives the panel's rectangle by comparing the primary screen's full geometry with its available
 * geometry. The arithmetic takes both as parameters and so runs without a screen, while the other
 * two functions look the screen up and return an empty result when there is none.
 */
#include "TaskbarGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

QScreen *primaryScreen()
{
    // QGuiApplication::primaryScreen needs a GUI application; a console process has no screen.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

std::optional<TaskbarRect> taskbarRectFromScreen(const QRect &geometry, const QRect &availableGeometry)
{
    // Containment keeps all four strips at zero or more.
    if (geometry.isEmpty() || availableGeometry.isEmpty() || !geometry.contains(availableGeometry))
        return std::nullopt;
    const int width = geometry.width();
    const int height = geometry.height();
    // Strips lost at each edge, in pixels.
    const int top = availableGeometry.top() - geometry.top();
    // QRect's bottom() and right() are inclusive, one less than top plus height, but the ones
    // cancel in the difference: 1079 - 1039 gives a 40 pixel strip, and the panel's top is 1080 -
    // 40 = 1040.
    const int bottom = geometry.bottom() - availableGeometry.bottom();
    const int left = availableGeometry.left() - geometry.left();
    const int right = geometry.right() - availableGeometry.right();
    const int widest = std::max({top, bottom, left, right});
    if (widest <= 0)
        return std::nullopt;
    // On a tie the horizontal panels win, bottom first: the most common desktop layout.
    if (bottom == widest)
        return TaskbarRect{0, height - bottom, width, height};
    if (top == widest)
        return TaskbarRect{0, 0, width, top};
    if (left == widest)
        return TaskbarRect{0, 0, left, height};
    return TaskbarRect{width - right, 0, width, height};
}

std::optional<TaskbarRect> primaryTaskbarRect()
{
    QScreen *screen = primaryScreen();
    if (!screen)
        return std::nullopt;
    return taskbarRectFromScreen(screen->geometry(), screen->availableGeometry());
}

QSize primaryScreenSize()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
