#pragma once

// SIGTERM, SIGHUP and SIGINT as a request to quit: a logout, a shutdown, a closed terminal or a
// Ctrl+C. The handler only writes the signal's number into a pipe (the one thing it may do); a
// socket notifier reads it on the thread that made the watcher, which then emits quitRequested
// in its event loop. The fatal signals stay with CrashSignals: these end nothing by themselves.
//
// One watcher at a time (the handlers are process-wide). Create, use and destroy it on one thread.

#include <QObject>

class QSocketNotifier;

namespace platform {

class QuitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; until the event loop runs, a signal waits in the pipe.
    explicit QuitSignalWatcher(QObject *parent = nullptr);
    // Puts the default actions back.
    ~QuitSignalWatcher() override;

    QuitSignalWatcher(const QuitSignalWatcher &) = delete;
    QuitSignalWatcher &operator=(const QuitSignalWatcher &) = delete;

    // False when the pipe or a handler could not be set up; the signals then keep their default
    // action.
    bool isWatching() const { return m_notifier != nullptr; }

    // "SIGTERM", "SIGHUP", "SIGINT".
    static QString signalName(int signo);

signals:
    // Once per signal received, in the order they came.
    void quitRequested(int signo);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
