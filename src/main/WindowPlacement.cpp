/*
 * Computes the main window's geometry in fit and applies it in place, which runs up to twice: at
 * once from keepOnScreen, then from FrameWatch if the window has a frame at its first exposure.
 * Both passes start from the size first asked for, not from the result of the first pass.
 */
#include "WindowPlacement.h"

#include "Logger.h"

#include <QEvent>
#include <QQuickWindow>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace WindowPlacement {

namespace {

// At least 1 by 1, even when the frame alone fills the area.
QSize roomFor(const QRect &available, const QMargins &frame)
{
    return QSize(qMax(1, available.width() - frame.left() - frame.right()),
                 qMax(1, available.height() - frame.top() - frame.bottom()));
}

QString text(const QRect &r)
{
    return u"%1x%2 at (%3, %4)"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

void place(QQuickWindow *window, QSize wanted)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = window->frameMargins();
    const QRect geometry = fit(wanted, available, frame);
    // Lowered before the geometry is set, since a larger minimum could keep the window from
    // shrinking; boundedTo never raises it.
    window->setMinimumSize(window->minimumSize().boundedTo(roomFor(available, frame)));
    window->setGeometry(geometry);
    MORVID_LOG_INFO(u"Main window placed: %1, frame %2 %3 %4 %5, screen's available area %6"_s.arg(text(geometry))
                        .arg(frame.left())
                        .arg(frame.top())
                        .arg(frame.right())
                        .arg(frame.bottom())
                        .arg(text(available)));
}

// Fits the window again at its first exposure, when a window manager has framed it by then.
class FrameWatch : public QObject
{
public:
    // The window is the parent, so a watch whose window is never exposed goes with it.
    FrameWatch(QQuickWindow *window, QSize wanted) : QObject(window), m_window(window), m_wanted(wanted)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            // Removed first, so that exposures caused by the new geometry do not fit the window
            // again.
            m_window->removeEventFilter(this);
            if (!m_window->frameMargins().isNull())
                place(m_window, m_wanted);
            deleteLater();
        }
        return false;
    }

private:
    QQuickWindow *m_window;
    QSize m_wanted;
};

} // namespace

QRect fit(QSize wanted, const QRect &available, const QMargins &frame)
{
    // For 1200x900 wanted, an area of 1366x728 at (0, 0) and a frame of 8, 30, 8, 8 (left, top,
    // right, bottom), the room is 1350x690 and the size 1200x690. The framed 1216x728 starts at
    // (75, 0), so the result lies at (83, 30).
    const QSize size = wanted.boundedTo(roomFor(available, frame)).expandedTo(QSize(1, 1));
    const int frameWidth = size.width() + frame.left() + frame.right();
    const int frameHeight = size.height() + frame.top() + frame.bottom();
    const int left = available.x() + (available.width() - frameWidth) / 2;
    const int top = available.y() + (available.height() - frameHeight) / 2;
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

void keepOnScreen(QQuickWindow *window)
{
    if (!window)
        return;
    const QSize wanted = window->size();
    place(window, wanted);
    new FrameWatch(window, wanted);
}

} // namespace WindowPlacement
