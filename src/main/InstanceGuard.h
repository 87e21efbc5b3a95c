#pragma once

// One running instance per application name and user. The running instance holds a lock on
// "<name>_Instance.lock" and a 1-byte shared-memory segment, and listens on a local server only
// its user may reach; a second process
// sends it one UTF-8 word per connection ("quit" for --quit, else "raise") and ends with exit
// code 0. On Unix the segment's key file and the server's socket lie together in one folder that
// only this user may enter (privateFolder), so neither another user nor a start with another
// temporary folder can take the guard, receive the messages or remove the running instance's
// socket.
// The lock is what decides: on Unix a segment's key comes from ftok (the key file's device and
// the low 16 bits of its inode), so another program's live segment can share the key, and a
// segment alone would then keep Morvid from starting at all. The kernel also lets go of the lock
// when an instance is killed.
// With --relaunch a new process first waits for the old instance to let go, as long as the old
// instance's shutdown can take (kRelaunchWaitMs).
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
        Unreachable, // another instance holds the guard but did not answer (logged)
        NoPrivateFolder, // no folder of this user's own for the guard (logged); exit code 1
    };

    InstanceGuard();
    ~InstanceGuard();

    // arguments: the process arguments, the program name first.
    Outcome take(const QStringList &arguments);

#ifdef Q_OS_UNIX
    // The folder for the guard's key file and socket: $XDG_RUNTIME_DIR when it is this user's
    // private folder, else "<name>-<user id>" in the temporary folder, made with mode 0700 when
    // missing. Empty when neither is this user's own and closed to everyone else; *problem then
    // says why.
    static QString privateFolder(const QString &applicationName, QString *problem = nullptr);
    // Empty when path is a real folder (not a link) owned by this user that no other user may
    // read, write or enter; else what is wrong with it.
    static QString privateFolderProblem(const QString &path);
    // The segment's key file "<folder>/<name>_Instance", the lock "<folder>/<name>_Instance.lock"
    // and the socket "<folder>/<name>_IPC".
    static QString keyFilePath(const QString &folder, const QString &applicationName);
    static QString lockFilePath(const QString &folder, const QString &applicationName);
    static QString socketPath(const QString &folder, const QString &applicationName);
#else
    // "<name>_Instance" and "<name>_IPC".
    static QString segmentKey(const QString &applicationName);
    static QString serverName(const QString &applicationName);
#endif

    // The running instance's server; null until take() returned Continue.
    QLocalServer *server() const { return m_server.get(); }

    static constexpr int kRelaunchRetryMs = 200;
    // How long the old instance's shutdown can take after restartApp quit it: the managers with
    // an engine thread (transcription, speaker identification, summaries) each wait up to 15 s for
    // it, one after another, and the chat engine up to 10 s, so 55 s; 15 s more for the rest of the
    // teardown (the QML engine, the recorder's last finalization, the database and the settings).
    // Giving up earlier would leave no program running: the new instance would hand over to the
    // old one just before it ends.
    static constexpr int kManagerThreadWaitMs = 15000;
    static constexpr int kChatThreadWaitMs = 10000;
    static constexpr int kTeardownMarginMs = 15000;
    static constexpr int kRelaunchWaitMs = 3 * kManagerThreadWaitMs + kChatThreadWaitMs + kTeardownMarginMs;
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kWriteTimeoutMs = 1000;
    static constexpr int kReadTimeoutMs = 500;

private:
    std::unique_ptr<QSharedMemory> makeSegment() const;
    bool tryCreateSegment();
    // True when this process now holds the guard.
    bool tryTake();
    void release();
    // True when the running instance took the message.
    bool sendMessage(const QByteArray &message) const;

    QString m_serverName;
    QString m_segmentKey; // on Unix the key file's path
#ifdef Q_OS_UNIX
    QString m_lockPath;
    int m_lockFd = -1;
#endif
    std::unique_ptr<QSharedMemory> m_segment;
    std::unique_ptr<QLocalServer> m_server; // destroyed before the segment
};

// Handles one pending connection of the server: "quit" (after trimming) calls
// quitFromCommandLine() on the main window, or quits the event loop when there is none; anything
// else is logged and shows, raises and activates the main window.
void handleInstanceMessage(QLocalServer *server, QQmlApplicationEngine *engine);
