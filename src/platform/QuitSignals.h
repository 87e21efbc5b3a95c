#pragma once

// SIGTERM, SIGHUP and SIGINT as a request to quit: a logout, a shutdown, a closed terminal or a
// Ctrl+C. main blocks them first thing, before any thread exists, so every thread of the process
// inherits the block and none is ever interrupted by them (no handler runs, no call on a worker
// fails with EINTR); the kernel keeps them pending for the process until the watcher reads them
// from a signalfd. The watcher reads them on a thread of its own, so that a signal is heard while
// the thread the watcher belongs to (the window thread) is busy: it hands each one to that thread
// and, when that thread has not taken it within a set time, ends the process itself through the
// handler main gave it. The fatal signals stay with CrashSignals: these end nothing by themselves.
//
// A blocked mask passes through fork and exec: a child started with it could not be ended by
// these signals, so every child is started with the block lifted (ChildProcesses).

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Blocks the three signals on the calling thread, and so on every thread it starts from then on.
// Threads that exist already keep their own mask: call it before any can have started (Qt,
// GStreamer, PulseAudio and the engines' pools all start threads).
void blockQuitSignals();

// Lifts the block on the calling thread, leaving the rest of its mask as it is. Async-signal-safe:
// for a child between fork and exec.
void unblockQuitSignals();

// Whether the calling thread blocks all three.
bool quitSignalsBlocked();

class QuitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    // What a signal that the owning thread did not take in time does, on the watcher's thread:
    // it is to end the process (a handler that returns leaves the signal to the owning thread).
    using Unanswered = std::function<void(int signo)>;

    // Blocks the signals on this thread (see blockQuitSignals), opens the signalfd and starts the
    // thread that reads it. quitRequested comes on the thread that made the watcher, from its
    // event loop; destroy the watcher on that thread.
    explicit QuitSignalWatcher(QObject *parent = nullptr);
    // The signals stay blocked: one that comes after the watcher is gone is dropped with the
    // process, as one that comes while the shutdown runs.
    ~QuitSignalWatcher() override;

    QuitSignalWatcher(const QuitSignalWatcher &) = delete;
    QuitSignalWatcher &operator=(const QuitSignalWatcher &) = delete;

    // False when the signalfd could not be opened; the signals then stay pending, unanswered.
    bool isWatching() const { return m_fd >= 0; }

    // Takes now what the event loop would take later: a signal read already, or still pending in
    // the signalfd, emits quitRequested on this call's stack. Owning thread.
    void readPending();

    // From now on a signal after which the owning thread has not ended this (with an empty
    // handler, as its shutdown begins) within answerWaitMs is handed to `unanswered` on the
    // watcher's thread, and quitRequested is no longer emitted for it, even when the owning thread
    // gets to it later. An empty handler ends this: the owning thread then takes every signal
    // whenever it can. Any thread; a call made while the handler runs waits for it.
    void setUnansweredHandler(int answerWaitMs, Unanswered unanswered);

    // "SIGTERM", "SIGHUP", "SIGINT".
    static QString signalName(int signo);

signals:
    // Once per signal received, in the order they came (one of a kind that comes again before it
    // was read counts once, as the kernel keeps it).
    void quitRequested(int signo);

private:
    void watch();
    void deliver(int signo);

    int m_fd = -1;
    int m_wakeFd = -1; // an eventfd: the destructor ends the watch
    std::thread m_thread;

    std::mutex m_handlerMutex; // held while the handler runs; taken before m_mutex
    std::mutex m_mutex;
    std::condition_variable m_taken;
    quint64 m_handedOver = 0; // signals the watcher has posted to the owning thread
    quint64 m_delivered = 0; // of those, the ones the owning thread has emitted (or dropped)
    bool m_takenOver = false; // the handler ends the process: the owning thread emits no more
    bool m_stopping = false;
    int m_answerWaitMs = 0;
    Unanswered m_unanswered;
};

} // namespace platform
