/*
 * Initialises GStreamer on a thread of its own and puts off ranking its components until the
 * window has swapped its first frame. begin() stores the shared future that the frame handler
 * waits on, so it has to run first. The handler captures this, so the object must still exist when
 * that frame arrives.
 */
#include "MediaPlaybackStart.h"

#include "Logger.h"
#include "MediaPlaybackComponents.h"
#include "PlayerPipelineWatch.h"
#include "StartupTimer.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

void logRanks(const platform::PlaybackComponents &chosen)
{
    if (!chosen.started) {
        Logger::instance()->log(Logger::Warning, u"Media playback: GStreamer did not start"_s, QStringLiteral(__FILE__));
        return;
    }
    Logger::instance()->log(
        Logger::Info,
        u"startup: media playback ranked at %1 ms: H.264 decoder %2; device providers set aside: %3"_s.arg(
            QString::number(startupTimer().elapsed()), chosen.h264Decoder.isEmpty() ? u"none"_s : chosen.h264Decoder,
            chosen.providersSkipped.isEmpty() ? u"none"_s : chosen.providersSkipped.join(u", ")),
        QStringLiteral(__FILE__));
}

} // namespace

void MediaPlaybackStart::begin()
{
    // The async policy forces a real thread; the default one could defer the work until wait(),
    // which would then run it on the main thread.
    m_started = std::async(std::launch::async, platform::startGStreamer).share();
}

void MediaPlaybackStart::rankAfterFirstFrame(QQuickWindow *window)
{
    // frameSwapped may come from the render thread: queued to the window's (main) thread, once.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [this] {
            m_started.wait();
            logRanks(platform::rankMediaPlaybackComponents());
            // Before the first pipeline runs: GStreamer adds hooks without a lock.
            platform::PlayerPipelineWatch::install();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}
