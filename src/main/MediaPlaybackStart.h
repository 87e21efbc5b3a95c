#pragma once

#include <future>

class QQuickWindow;

// GStreamer starts on a thread of its own while the program starts: on a first start it surveys
// the machine's plugins, most of a second, which the first frame need not wait for. Its
// components are ranked on the main thread right after the window's first frame: nothing plays
// before it (the screens build their players after it), and Qt Multimedia starts its device
// watching with its first object.
class MediaPlaybackStart
{
public:
    // Starts GStreamer on its own thread. Called before rankAfterFirstFrame.
    void begin();

    // Once the window has drawn its first frame: waits for GStreamer if it is still starting, then
    // ranks its components and logs what was chosen.
    void rankAfterFirstFrame(QQuickWindow *window);

private:
    std::shared_future<bool> m_started;
};
