#pragma once

// One running instance per application name and user. A second process sends the running
// instance one UTF-8 word per connection ("quit" for --quit, else "raise") and ends with exit
// code 0. With --relaunch a new process first waits for the old instance to let go, as long as
// the old instance's shutdown can take (kRelaunchWaitMs).
//
// The running instance answers each word on its connection once it has read it (takeMessage). A
// stopped or hung instance still has its connections accepted and its word written (the kernel
// does both), so only the answer tells that it took the word: once the instance has said in its
// lock that it answers (setAnswering, when its event loop takes the messages), a second start
// that gets no answer within kAnswerWaitMs says so instead of ending as if the window came up.
// While an instance starts or shuts down, and with an instance of an older build, which never
// answers, a written word counts as delivered as before; a connection closed without an answer
// counts as taken too (an older build reads the word and closes).
//
// On Unix what decides is an exclusive lock (flock) on "<name>_Instance.lock" in the guard
// folder, the application data folder: a folder of the user's own that every start of that user
// finds, whatever TMPDIR and XDG_RUNTIME_DIR it sees, so two starts never both run on the library
// beside it. The kernel lets go of the lock when an instance is killed. The running instance
// listens on a local socket in a folder only its user may enter (socketFolder) and writes the
// socket's path into the lock file; a second start finds the socket there, not by a name of its
// own environment. Another user's files in the shared temporary folder can neither keep a start
// from running nor receive its messages: a folder that is not this user's alone is never used.
// A 1-byte shared-memory segment keyed on a file in the guard folder is kept beside the lock; on
// Unix its key comes from ftok (the key file's device and the low 16 bits of its inode), so
// another program's live segment can share it, and a segment alone never keeps Morvid from
// starting.
//
// Main thread only; the guard runs before settings, log and crash capture exist.

#include <QLocalServer>
#include <QLocalSocket>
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
        Unreachable, // another instance holds the guard but took no message (problem() says why)
        GuardUnavailable, // the guard's lock cannot be used (problem() says why)
    };

    // guardFolder: where the deciding lock lies; empty for defaultGuardFolder().
    explicit InstanceGuard(const QString &guardFolder = {});
    ~InstanceGuard(); // close()

    // Lets go of the guard now, as the end of the process would: the socket and the folder made
    // for it go, the lock file no longer names them, and lock and segment are released. For an
    // end that runs no destructor; once only.
    void close();
    // For an end of the process from another thread while the main thread is busy (a quit signal
    // it did not take in time): as close(), the socket and the folder made for it go and the lock
    // file no longer names them, through system calls alone; lock and segment go with the
    // process. Any thread, once take() has returned; the server object is not touched.
    void withdraw() const;

    // arguments: the process arguments, the program name first.
    Outcome take(const QStringList &arguments);

    // Why take() returned Unreachable or GuardUnavailable (logged already); empty otherwise.
    QString problem() const { return m_problem; }
    // The folder of the deciding lock.
    QString guardFolder() const { return m_guardFolder; }

    // The running instance's server; null until take() returned Continue. It listens unless no
    // folder for its socket could be found (then logged).
    QLocalServer *server() const { return m_server.get(); }

    // The running instance tells later starts whether its event loop takes their messages and
    // answers each at once (true from when the main window's handler is connected until the
    // event loop ends): only then does a start wait for the answer.
    void setAnswering(bool answering);

    // The one word of a connection to the running instance's server, trimmed, read within
    // kReadTimeoutMs (empty when none came); the connection is answered kAnswer.
    static QString takeMessage(QLocalSocket *socket);

#ifdef Q_OS_UNIX
    // The application data folder.
    static QString defaultGuardFolder();
    // "<guard folder>/<name>_Instance.lock": the lock, the running instance's socket path on its
    // first line, and "answers" on the second while it answers every message at once.
    static QString lockFilePath(const QString &guardFolder, const QString &applicationName);
    // "<guard folder>/<name>_Instance": the shared-memory segment's key file.
    static QString keyFilePath(const QString &guardFolder, const QString &applicationName);
    // The folder for the socket: $XDG_RUNTIME_DIR when it is this user's private folder, else
    // "<name>-<user id>" in the temporary folder, made with mode 0700 when missing, else (another
    // user or program took that name) a new private folder "<name>-<user id>-XXXXXX" beside it.
    // Empty when none can be had; *problem then says why.
    static QString socketFolder(const QString &applicationName, QString *problem = nullptr);
    // Empty when path is a real folder (not a link) owned by this user that no other user may
    // read, write or enter; else what is wrong with it.
    static QString privateFolderProblem(const QString &path);
    // "<folder>/<name>_IPC".
    static QString socketPath(const QString &folder, const QString &applicationName);
    // The socket path the running instance wrote into the lock file; empty while none is written.
    static QString publishedSocket(const QString &lockPath);
    // Whether the running instance wrote into the lock file that it answers every message.
    static bool publishedAnswering(const QString &lockPath);
#else
    // "<name>_Instance" and "<name>_IPC".
    static QString segmentKey(const QString &applicationName);
    static QString serverName(const QString &applicationName);
#endif

    static constexpr int kRelaunchRetryMs = 200;
    // How long the old instance's shutdown can take after restartApp quit it: it ends within
    // seconds, and its last resort forces the end after a minute (kShutdownLimitMs, for a step
    // that hangs); 10 s more for a loaded machine. Giving up earlier would leave no program
    // running: the new instance would hand over to the old one just before it ends.
    static constexpr int kRelaunchWaitMs = 70000;
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kWriteTimeoutMs = 1000;
    static constexpr int kReadTimeoutMs = 500;
    // What the running instance writes back once it has read the word.
    static constexpr char kAnswer[] = "ok";
    // How long a start waits for the answer of an instance that said it answers. The desktop
    // takes a window that has handled no event for 5 s for one that does not respond; twice that
    // leaves room for a loaded machine, where a healthy instance answers within a fraction.
    static constexpr int kAnswerWaitMs = 10000;
    // How long a second start looks for the running instance's socket in the lock file. The
    // instance writes it right after taking the lock; on a busy machine that can still take a
    // moment.
    static constexpr int kPublishWaitMs = 5000;
    static constexpr int kPublishPollMs = 50;

private:
    std::unique_ptr<QSharedMemory> makeSegment() const;
    bool tryCreateSegment();
    // True when this process now holds the guard.
    bool tryTake();
    // This process holds the guard: hands over to an instance of an older build that still
    // listens where this one would, or becomes the running instance.
    Outcome becomeRunningInstance(bool quit, const QByteArray &message);
    enum class Delivery {
        Taken, // written, and answered or (awaitAnswer false) written in full
        NotReached, // no connection, or the word could not be written
        Unanswered, // written, but no answer came within kAnswerWaitMs and the connection stays open
        ClosedUnanswered, // written, and the connection was closed without an answer
    };
    // The running instance of another process: true once it took the message. Takes the guard
    // instead (*took) when that instance ends meanwhile.
    bool messageRunningInstance(const QByteArray &message, bool *took);
    void release();
    static Delivery sendMessage(const QString &serverName, const QByteArray &message, bool awaitAnswer);

    QString m_guardFolder;
    QString m_serverName;
    QString m_segmentKey; // on Unix the key file's path
    QString m_problem;
    bool m_unanswered = false; // the running instance took the connection but gave no answer
#ifdef Q_OS_UNIX
    QString m_lockPath;
    int m_lockFd = -1;
    QString m_madeSocketFolder; // a folder of a random name this instance made; removed at the end
    bool m_answering = false;
    void publishSocket();
    static void removeLeftoverSocketFolder(const QString &previousSocket, const QString &applicationName);
#endif
    std::unique_ptr<QSharedMemory> m_segment;
    std::unique_ptr<QLocalServer> m_server; // destroyed before the segment
};

// Handles one pending connection of the server (answered, see takeMessage): "quit" (after
// trimming) calls quitFromCommandLine() on the main window, or quits the event loop when there is
// none; anything else is logged and shows, raises and activates the main window.
void handleInstanceMessage(QLocalServer *server, QQmlApplicationEngine *engine);
