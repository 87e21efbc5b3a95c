#pragma once

// SIGTERM, SIGHUP and SIGINT as a request to quit: a logout, a shutdown, a closed terminal or a
// Ctrl+C. main blocks them first thing, before any thread exists, so every thread of the process
// inherits the block and none is ever interrupted by them (no handler runs, no call on a worker
// fails with EINTR); the kernel keeps them pending for the process until the watcher reads them
// from a signalfd on the main thread, in its event loop. The fatal signals stay with CrashSignals:
// these end nothing by themselves.
//
// A blocked mask passes through fork and exec: a child started with it could not be ended by
// these signals, so every child is started with the block lifted (ChildProcesses).

#include <QObject>

class QSocketNotifier;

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
    // Blocks the signals on this thread (see blockQuitSignals) and opens the signalfd; until the
    // event loop runs, a signal waits in it. Create, use and destroy it on one thread.
    explicit QuitSignalWatcher(QObject *parent = nullptr);
    // The signals stay blocked: one that comes after the watcher is gone is dropped with the
    // process, as one that comes while the shutdown runs.
    ~QuitSignalWatcher() override;

    QuitSignalWatcher(const QuitSignalWatcher &) = delete;
    QuitSignalWatcher &operator=(const QuitSignalWatcher &) = delete;

    // False when the signalfd could not be opened; the signals then stay pending, unanswered.
    bool isWatching() const { return m_notifier != nullptr; }

    // Reads now what the event loop would read later: a step that keeps the event loop from
    // running for long (loading the window) asks first, so that a quit that came meanwhile is not
    // kept waiting for it. quitRequested is emitted on this call's stack.
    void readPending() { readSignals(); }

    // "SIGTERM", "SIGHUP", "SIGINT".
    static QString signalName(int signo);

signals:
    // Once per signal received, in the order they came (one of a kind that comes again before it
    // was read counts once, as the kernel keeps it).
    void quitRequested(int signo);

private:
    void readSignals();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
