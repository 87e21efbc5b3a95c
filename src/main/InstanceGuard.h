#pragma once

// One running instance per application name. The running instance holds a 1-byte shared-memory
// segment "<name>_Instance" and listens on the local server "<name>_IPC"; a second process sends
// it one UTF-8 word per connection ("quit" for --quit, else "raise") and ends with exit code 0.
// With --relaunch a new process first waits up to 30 s for the old instance to let go.
//
// Main thread only; the guard runs before settings, log and crash capture exist.

#include <QLocalServer>
#include <QSharedMemory>
#include <QStringList>

#include <memory>

class QQmlApplicationEngine;

class InstanceGuard
{
public:
    enum class Outcome {
        Continue, // this process is the running instance
        MessagedOtherInstance, // another instance runs; it was sent "quit" or "raise"
        NothingToQuit, // --quit and no other instance runs
    };

    InstanceGuard();
    ~InstanceGuard();

    // arguments: the process arguments, the program name first.
    Outcome take(const QStringList &arguments);

    // The running instance's server; null until take() returned Continue.
    QLocalServer *server() const { return m_server.get(); }

    static constexpr int kRelaunchRetryMs = 200;
    static constexpr int kRelaunchWaitMs = 30000;
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kWriteTimeoutMs = 1000;
    static constexpr int kReadTimeoutMs = 500;

private:
    bool tryCreateSegment();
    void sendMessage(const QByteArray &message) const;

    QString m_serverName;
    std::unique_ptr<QSharedMemory> m_segment;
    std::unique_ptr<QLocalServer> m_server; // destroyed before the segment
};

// Handles one pending connection of the server: "quit" (after trimming) calls
// quitFromCommandLine() on the main window, or quits the event loop when there is none; anything
// else shows, raises and activates the main window.
void handleInstanceMessage(QLocalServer *server, QQmlApplicationEngine *engine);
