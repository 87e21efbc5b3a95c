#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// Where the desktop's panel (taskbar) lies on the primary screen. Windows asks the shell for the
// taskbar's rectangle; here the panel is what the primary screen's geometry loses in its available
// geometry (the work area), which every desktop with a panel reports.

// A panel rectangle in screen coordinates relative to the primary screen's top-left corner, with
// exclusive right and bottom edges (a bottom panel 48 pixels high on 1920 x 1080 is
// left 0, top 1032, right 1920, bottom 1080).
struct TaskbarRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TaskbarRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The panel along the edge where the available geometry leaves the widest strip of the screen
// geometry; nothing when the two are equal (no panel) or the geometry is empty.
std::optional<TaskbarRect> taskbarRectFromScreen(const QRect &geometry, const QRect &availableGeometry);

// The primary screen's panel, or nothing when there is no screen (no GUI application) or no panel.
std::optional<TaskbarRect> primaryTaskbarRect();
// The primary screen's size in pixels; empty when there is no screen.
QSize primaryScreenSize();
