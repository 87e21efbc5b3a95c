/*
 * Drives a Qt Quick window with synthetic input and films it in two ffmpeg passes. Waits run the
 * event loop in short slices, so the window goes on animating while a step is held up. The stored
 * pointer position ties the input methods together: gliding and parking set it, and clicks and
 * wheel turns are sent to it. A recording is started, paced by its own clock and then finished,
 * which turns the lossless scratch file into the clip.
 */
#include "WindowDriver.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QGuiApplication>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Walks two trees at once, the visual children of items and the owned children of objects. Many
// items hang in both, so seen makes sure that each node is visited once.
QQuickItem *search(QObject *node, const QString &name, const char *property, const QVariant &value,
                   QSet<QObject *> &seen)
{
    if (!node || seen.contains(node))
        return nullptr;
    seen.insert(node);
    auto *item = qobject_cast<QQuickItem *>(node);
    // Ends the walk for the whole branch: nothing below an invisible item is found, nor a popup
    // that it owns.
    if (item && !item->isVisible())
        return nullptr;
    if (item && node->objectName() == name && (!property || node->property(property) == value))
        return item;
    if (item) {
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = search(child, name, property, value, seen))
                return found;
        }
    }
    // Objects that are not items, such as popups, are reached only through ownership.
    for (QObject *child : node->children()) {
        if (QQuickItem *found = search(child, name, property, value, seen))
            return found;
    }
    return nullptr;
}

} // namespace

// The real pointer is not moved here; the value only gives the first glide a starting point. A
// window of 1152 x 720 gives (1192, 360).
WindowDriver::WindowDriver(QQuickWindow *window)
    : m_window(window), m_pointer(window->width() + 40, window->height() / 2.0) // where parkPointer() leaves it
{
}

QQuickItem *WindowDriver::find(const QString &name, QQuickItem *from, const char *property, const QVariant &value) const
{
    QSet<QObject *> seen;
    return search(from ? from : m_window->contentItem(), name, property, value, seen);
}

QQuickItem *WindowDriver::waitFor(const QString &name, int timeoutMs, QQuickItem *from, const char *property,
                                  const QVariant &value)
{
    QQuickItem *found = nullptr;
    // The condition keeps its hit in found, so the item returned is the very one that ended the
    // wait. It is never null, since a timeout throws.
    waitUntil([&] { return (found = find(name, from, property, value)) != nullptr; }, u"the item "_s + name,
              timeoutMs);
    return found;
}

void WindowDriver::waitUntil(const std::function<bool()> &condition, const QString &what, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns at once without
    // running any events.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            throw DriveError(u"timed out waiting for "_s + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(5);
    }
}

void WindowDriver::pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(5);
    }
}

// Values above 1 lie beyond the item: (0.3, 1.9) on an item of 200 x 40 is (60, 76), 36 below its
// lower edge.
QPointF WindowDriver::pointInWindow(QQuickItem *item, QPointF relative) const
{
    return item->mapToScene(QPointF(item->width() * relative.x(), item->height() * relative.y()));
}

void WindowDriver::moveTo(QQuickItem *item, QPointF relative)
{
    if (!item)
        throw DriveError(u"no item to point at"_s);
    // Taken once, before the glide: an item that moves meanwhile is not followed.
    const QPointF target = pointInWindow(item, relative);
    // An eased glide of about 0.4 s; the X server moves its pointer and reports the motion to the
    // window, which shows hover states as it does for a hand on the mouse.
    const QPointF start = m_pointer;
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Slow at both ends, fastest in the middle: step 6 of 24 has covered 0.125 of the way,
        // step 12 half, step 18 0.875 and step 24 all of it.
        const double eased = t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        m_pointer = start + (target - start) * eased;
        QCursor::setPos(m_window->screen(), m_window->mapToGlobal(m_pointer.toPoint()));
        pause(16);
    }
    // Tells the window the final position directly, without relying on the X server's report
    // having arrived.
    QTest::mouseMove(m_window, m_pointer.toPoint());
    pause(120);
}

void WindowDriver::click(QQuickItem *item, QPointF relative, Qt::MouseButton button)
{
    moveTo(item, relative);
    // Press and release share one rounded point, so the pair cannot be taken for a drag.
    const QPoint at = m_pointer.toPoint();
    QTest::mousePress(m_window, button, Qt::NoModifier, at);
    pause(90);
    QTest::mouseRelease(m_window, button, Qt::NoModifier, at);
    pause(150);
}

// Jumps without a glide. The stored position changes too, so the next moveTo() sets out from
// beyond the edge, and the size is read anew in case the window was resized.
void WindowDriver::parkPointer()
{
    // Past the window's right edge: nothing hovers, and the pointer is out of the picture.
    m_pointer = QPointF(m_window->width() + 40, m_window->height() / 2.0);
    QCursor::setPos(m_window->screen(), m_window->mapToGlobal(m_pointer.toPoint()));
    pause(100);
}

void WindowDriver::scroll(QQuickItem *item, int notches)
{
    // Repeated scrolls over the same item do not glide again.
    if (m_pointer != pointInWindow(item, QPointF(0.5, 0.5)))
        moveTo(item);
    const QPointF at = m_pointer;
    for (int i = 0; i < std::abs(notches); ++i) {
        // One notch of a common wheel is 120 units, and a negative y moves towards the end. So
        // notches = 2 sends two events of -120, and 0 sends none.
        QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
        pause(40);
    }
    pause(150);
}

void WindowDriver::useArrowPointer()
{
    // Null when the application does not run on X11; the pointer is then left as it is.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Glyph 68 of the standard cursor font is the left pointer, 69 its mask.
    const xcb_font_t font = xcb_generate_id(connection);
    // XCB takes the name with its length, here 6, instead of a terminating zero.
    xcb_open_font(connection, font, 6, "cursor");
    const xcb_cursor_t arrow = xcb_generate_id(connection);
    // Black foreground, white background.
    xcb_create_glyph_cursor(connection, arrow, font, font, 68, 69, 0, 0, 0, 0xffff, 0xffff, 0xffff);
    const uint32_t values[] = {arrow};
    // A window without a cursor of its own inherits its parent's, up to the root, so setting it
    // there is enough.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_CURSOR, values);
    xcb_close_font(connection, font);
    // XCB buffers requests; without the flush the change could stay unsent.
    xcb_flush(connection);
}

void WindowDriver::type(const QString &text, int msPerKey)
{
    for (const QChar c : text) {
        // "A" (0x41) goes through QTest, which derives a key code from it; "é" (0xE9) takes the
        // other branch, with key code 0 and only its text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(m_window, char(c.unicode()), Qt::NoModifier);
        } else {
            // Letters outside ASCII arrive as the text of a key event, as a keyboard layout sends them.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_window, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_window, &release);
        }
        pause(msPerKey);
    }
}

void WindowDriver::keyClick(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, Qt::Key(key), modifiers);
    pause(60);
}

QImage WindowDriver::grab()
{
    // Two frames so that what changed last is drawn.
    m_window->update();
    // update() merely schedules a frame; the event loop has to run for it to be drawn before the
    // grab.
    pause(80);
    return m_window->grabWindow();
}

void WindowDriver::writeStill(const QImage &image, const QString &path, const QSize &expected)
{
    // Counted in device pixels: 1152 x 720 at a scale of 1.25 gives 1440 x 900. A mismatch throws
    // before any file is touched.
    if (image.size() != expected)
        throw DriveError(u"the picture for %1 is %2x%3, not %4x%5"_s.arg(path)
                             .arg(image.width())
                             .arg(image.height())
                             .arg(expected.width())
                             .arg(expected.height()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "jpg");
    writer.setQuality(82);
    writer.setProgressiveScanWrite(false); // baseline
    writer.setOptimizedWrite(true);
    // JPEG has no alpha channel, so it is dropped here.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw DriveError(u"cannot write %1: %2"_s.arg(path, writer.errorString()));
}

// --- ClipRecorder -------------------------------------------------------------------------------

ClipRecorder::ClipRecorder(const QString &display, const QRect &region, const QString &scratchPath)
    : m_display(display), m_region(region), m_scratch(scratchPath)
{
}

// Reached with a running capture when a step throws between start() and the end of finish().
// Killing ffmpeg keeps it from outliving the recorder; the scratch file stays.
ClipRecorder::~ClipRecorder()
{
    if (m_capture.state() != QProcess::NotRunning) {
        m_capture.kill();
        m_capture.waitForFinished(5000);
    }
}

void ClipRecorder::start(int frames)
{
    // Kept for finish(), which cuts the clip to this length and derives its deadline from it.
    m_frames = frames;
    QFile::remove(m_scratch);
    // Lossless and fast: the capture must never fall behind the screen.
    m_capture.setProcessChannelMode(QProcess::SeparateChannels);
    // The 15 extra frames are half a second at 30 per second, matching the possible delay of the
    // first progress report. For 502 frames, 517 are captured and 502 encoded. Progress goes to
    // stdout, apart from the errors on stderr.
    m_capture.start(u"ffmpeg"_s,
                    {u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-f"_s, u"x11grab"_s, u"-framerate"_s,
                     u"30"_s, u"-video_size"_s, u"%1x%2"_s.arg(m_region.width()).arg(m_region.height()),
                     u"-draw_mouse"_s, u"1"_s, u"-i"_s,
                     u"%1+%2,%3"_s.arg(m_display).arg(m_region.x()).arg(m_region.y()),
                     u"-frames:v"_s, QString::number(frames + 15), u"-c:v"_s, u"libx264rgb"_s, u"-preset"_s,
                     u"ultrafast"_s, u"-qp"_s, u"0"_s, u"-progress"_s, u"pipe:1"_s, m_scratch});
    if (!m_capture.waitForStarted(10000))
        throw DriveError(u"cannot start ffmpeg"_s);
    // The clip's time starts with the first frame ffmpeg reports.
    static const QRegularExpression frameLine(u"^frame=(\\d+)"_s, QRegularExpression::MultilineOption);
    QElapsedTimer waited;
    waited.start();
    QByteArray progress;
    for (;;) {
        m_capture.waitForReadyRead(50);
        progress += m_capture.readAllStandardOutput();
        const QRegularExpressionMatch match = frameLine.match(QString::fromLatin1(progress));
        if (match.hasMatch() && match.captured(1).toInt() >= 1)
            break;
        // Tested after the match, so a capture short enough to have ended already still counts as
        // started.
        if (m_capture.state() == QProcess::NotRunning)
            throw DriveError(u"ffmpeg stopped: "_s + QString::fromLocal8Bit(m_capture.readAllStandardError()));
        if (waited.elapsed() > 20000)
            throw DriveError(u"ffmpeg took no frame in 20 s"_s);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // -progress reports about twice a second: the first report may come up to 0.5 s late.
    m_clock.start();
}

void ClipRecorder::until(double seconds)
{
    // A time already past returns at once, so a late step shortens the next wait. Reading the
    // progress output keeps it from piling up in the process buffer.
    while (elapsed() < seconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_capture.readAllStandardOutput();
        QTest::qSleep(5);
    }
}

void ClipRecorder::finish(const QString &path)
{
    // No stop signal is sent: ffmpeg ends by itself at its frame limit.
    while (m_capture.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_capture.waitForFinished(20);
        m_capture.readAllStandardOutput();
        // Counted from the clip's start: 502 frames allow about 16.7 + 60 seconds.
        if (elapsed() > m_frames / 30.0 + 60)
            throw DriveError(u"the capture did not end"_s);
    }
    if (m_capture.exitCode() != 0)
        throw DriveError(u"the capture failed: "_s + QString::fromLocal8Bit(m_capture.readAllStandardError()));

    // Still-image tuning suits a window that mostly stands still; a keyframe every ten seconds
    // keeps the file small while the tour's player can still loop it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess encode;
    encode.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The frame limit drops the spare frames at the end. yuv420p is the pixel format players
    // commonly support, and faststart puts the index at the front, so playback can begin before
    // the whole file has loaded.
    encode.start(u"ffmpeg"_s, {u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s, m_scratch, u"-an"_s,
                               u"-frames:v"_s, QString::number(m_frames), u"-r"_s, u"30"_s, u"-c:v"_s, u"libx264"_s,
                               u"-preset"_s, u"veryslow"_s, u"-tune"_s, u"stillimage"_s, u"-crf"_s, u"30"_s,
                               u"-g"_s, u"300"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-movflags"_s, u"+faststart"_s, path});
    if (!encode.waitForStarted(10000) || !encode.waitForFinished(900000) || encode.exitCode() != 0)
        throw DriveError(u"cannot encode "_s + path);
    // Reached only on success; a failed encoding leaves the capture on disk.
    QFile::remove(m_scratch);
}
