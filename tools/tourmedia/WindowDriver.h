#pragma once

// Acts on the program's main window as a person at the computer does, and films it: the X
// pointer glides to an item and clicks it, keys are typed one by one, and the driver waits for
// what the window shows next, each wait with a deadline. Items are found by object name (and a
// property where names repeat). Stills come from the window itself, clips from the X server's
// screen (ffmpeg's x11grab), so the pointer and every animation are in the picture.

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class QQuickItem;
class QQuickWindow;

// A step that did not happen in time, or a file that could not be written: the run stops.
class DriveError : public std::runtime_error
{
public:
    explicit DriveError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow *window);

    QQuickWindow *window() const { return m_window; }

    // The first visible item (depth first, popups included) named `name` under `from` (the
    // window when null) whose property `property`, when given, equals `value`.
    QQuickItem *find(const QString &name, QQuickItem *from = nullptr, const char *property = nullptr,
                     const QVariant &value = QVariant()) const;
    // find(), waited for.
    QQuickItem *waitFor(const QString &name, int timeoutMs = 15000, QQuickItem *from = nullptr,
                        const char *property = nullptr, const QVariant &value = QVariant());

    // Runs the event loop until `condition` holds; throws `what` after timeoutMs.
    void waitUntil(const std::function<bool()> &condition, const QString &what, int timeoutMs = 15000);
    // Runs the event loop for ms milliseconds.
    void pause(int ms);

    // The pointer glides to the item's point (relative, 0..1 of its size) and clicks there.
    void click(QQuickItem *item, QPointF relative = QPointF(0.5, 0.5), Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QQuickItem *item, QPointF relative = QPointF(0.5, 0.5));
    // Parks the pointer outside the window, where nothing reacts to it.
    void parkPointer();
    // Turns the mouse wheel over the item, `notches` towards the end (negative: the start).
    void scroll(QQuickItem *item, int notches);
    // The arrow a desktop shows where a window sets no pointer of its own; a bare X server has
    // none, and its cross would show in the clips.
    static void useArrowPointer();
    // Types text at a typist's pace; keyClick for single keys (Return, select-all).
    void type(const QString &text, int msPerKey = 90);
    void keyClick(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The window as it is drawn now, at its device pixel size.
    QImage grab();
    // Writes a baseline JPEG of the expected size.
    static void writeStill(const QImage &image, const QString &path, const QSize &expected);

private:
    QPointF pointInWindow(QQuickItem *item, QPointF relative) const;

    QQuickWindow *m_window;
    QPointF m_pointer;
};

// Films the screen region of the window while the driver acts: a lossless capture at 30 frames
// per second first (x11grab keeps up only when it need not encode much), then the clip encoded
// from it with exactly `frames` frames.
class ClipRecorder
{
public:
    ClipRecorder(const QString &display, const QRect &region, const QString &scratchPath);
    ~ClipRecorder();

    // Starts the capture and returns once its first frame is taken; the clip's time starts there.
    void start(int frames);
    // Seconds since the first frame.
    double elapsed() const { return m_clock.elapsed() / 1000.0; }
    // Keeps the window alive (event loop) until the clip's time reaches `seconds`.
    void until(double seconds);
    // Waits for the capture's last frame, then encodes the clip to `path`.
    void finish(const QString &path);

private:
    QString m_display;
    QRect m_region;
    QString m_scratch;
    int m_frames = 0;
    QProcess m_capture;
    QElapsedTimer m_clock;
};
