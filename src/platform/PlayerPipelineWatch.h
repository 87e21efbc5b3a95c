#pragma once

// What Qt Multimedia's player does not tell: when the GStreamer pipeline behind it has finished a
// seek. Qt 6.4 plays through a GStreamer pipeline of its own and seeks it with a flushing seek;
// the seek is done when the pipeline posts ASYNC_DONE (its sinks hold the new position's first
// samples), which Qt keeps to itself. This layer reads it through GStreamer's tracing hooks, which
// see every element's messages and events in the process:
// - follow() runs a call that drives the player on this thread and notes whether it pushed a
//   flushing seek into a pipeline, and which one (the top-level bin of the sink it went through);
// - the pipeline's ASYNC_DONE that comes after the last such seek is reported as seekDone();
// - the pipeline's word that a state change is done (its last STATE_CHANGED, or ASYNC_DONE) is
//   reported as stateSettled(); stateChanging() asks it whether one is under way.
// The sound server paces the followed pipeline's audio sinks, rather than the sound stream's clock
// (letSoundServerPace in the source). A Windows port reads Media Foundation's session events
// (MESessionScrubSampleComplete, MESessionStarted, MESessionPaused) instead.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

namespace platform {

class PlayerPipelineWatch : public QObject
{
    Q_OBJECT

public:
    explicit PlayerPipelineWatch(QObject *parent = nullptr);
    ~PlayerPipelineWatch() override;

    // Installs the hooks, once. GStreamer adds hooks without a lock while its threads read them:
    // call on the main thread before the first pipeline runs (the program does so as it ranks the
    // playback components); GStreamer is started here if need be. False when it cannot start; the
    // watch then never reports.
    static bool install();

    // Runs `drive`, which acts on a player on this thread (a seek, a new output). True when it
    // pushed a flushing seek into a pipeline: from then on that pipeline is the one followed, and
    // seekDone() comes once it has finished that seek (or a later one followed here).
    bool follow(const std::function<void()> &drive);
    // A flushing seek was followed and its ASYNC_DONE has not come yet.
    bool seekPending() const { return m_pending; }
    // Stops waiting for the seek in flight (the player took another file, or failed).
    void forget() { m_pending = false; }
    // The followed pipeline says that a state change (or the preroll after a seek) is under way.
    bool stateChanging() const;
    // The followed pipeline's state and each of its elements' (current/pending, last result), for
    // the log.
    QString describe() const;

signals:
    // The last followed seek is done: the pipeline prerolled at the new position. Queued to this
    // object's thread.
    void seekDone();
    // The followed pipeline finished a state change (also the one after a seek). Queued to this
    // object's thread.
    void stateSettled();

private:
    friend struct WatchHooks;
    void asyncDonePosted(unsigned serial);
    // Follows `pipeline` (a GstElement *) from now on; on the thread that drives the player.
    void adopt(void *pipeline);

    void *m_pipeline = nullptr; // GstElement *, a reference held while followed
    std::atomic<unsigned> m_serial{0}; // counts followed seeks; an ASYNC_DONE names the last one it saw
    bool m_pending = false;
};

} // namespace platform
