#pragma once

// A lock held by a program of another local user: a child process that drops to the account
// "nobody" (no account is made), opens a folder or a file as that user may, locks it and holds
// the lock until this object is destroyed. It stands for a user who shares the machine and can read
// the owner's folder. Only a process running as root may drop to another user; elsewhere
// available() is false and a test skips with skipReason().

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class OtherUserLock
{
public:
    enum class Kind {
        Flock, // flock(LOCK_EX) on the folder or file, opened for reading
        ReadLock, // a byte-range read lock (F_OFD_SETLK, F_RDLCK) on the file, opened for reading
        // flock(LOCK_EX) taken by a process that gives the descriptor to a child of its own and
        // ends at once (reaped here: its pid is free); the kernel's lock list keeps naming it
        // while the child holds on. pid() is the ended one's.
        FlockLeftToChild,
    };

    static bool available() { return ::geteuid() == 0 && ::getpwnam("nobody"); }
    static QString skipReason()
    {
        return QStringLiteral("needs root to run a child as the user nobody (a lock of another user); running as "
                              "uid %1")
            .arg(::geteuid());
    }
    static uid_t uid()
    {
        const passwd *entry = ::getpwnam("nobody");
        return entry ? entry->pw_uid : uid_t(-1);
    }

    // Starts the child and waits for its answer (up to a minute, for a loaded machine): error() is
    // 0 when it holds the lock, else the errno of the open or of the lock, -1 without an answer.
    OtherUserLock(const QString &path, Kind kind)
    {
        const passwd *entry = ::getpwnam("nobody");
        if (!entry || ::pipe(m_answer) != 0 || ::pipe(m_hold) != 0)
            return;
        const uid_t uid = entry->pw_uid;
        const gid_t gid = entry->pw_gid;
        const QByteArray name = QFile::encodeName(path);
        m_pid = ::fork();
        if (m_pid == 0) { // only calls that are safe after a fork of a threaded process
            // Nothing of the test's own: a descriptor of its locks kept open here would hold them on.
            const int answer = m_answer[1];
            const int hold = m_hold[0];
            const unsigned low = unsigned(answer < hold ? answer : hold);
            const unsigned high = unsigned(answer < hold ? hold : answer);
            ::close_range(3, low - 1, 0);
            if (high > low + 1)
                ::close_range(low + 1, high - 1, 0);
            ::close_range(high + 1, ~0U, 0);
            int error = 0;
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                error = errno;
            const int fd = error ? -1 : ::open(name.constData(), O_RDONLY | O_NOFOLLOW);
            if (!error && fd < 0)
                error = errno;
            if (!error && kind != Kind::ReadLock && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                error = errno;
            if (!error && kind == Kind::FlockLeftToChild) {
                const pid_t holder = ::fork();
                if (holder < 0)
                    error = errno;
                if (holder == 0) {
                    ::close(answer);
                    char byte;
                    while (::read(hold, &byte, 1) > 0) {
                    }
                    ::_exit(0);
                }
                (void)!::write(answer, &error, sizeof error);
                ::_exit(0);
            }
            if (!error && kind == Kind::ReadLock) {
                struct flock lock {};
                lock.l_type = F_RDLCK;
                lock.l_whence = SEEK_SET;
                if (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
                    error = errno;
            }
            (void)!::write(answer, &error, sizeof error);
            char byte;
            while (::read(hold, &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(m_answer[1]);
        ::close(m_hold[0]);
        m_answer[1] = m_hold[0] = -1;
        pollfd answer{m_answer[0], POLLIN, 0};
        if (m_pid < 0 || ::poll(&answer, 1, 60000) != 1 || ::read(m_answer[0], &m_error, sizeof m_error) != sizeof m_error)
            m_error = -1;
        if (kind == Kind::FlockLeftToChild && m_pid > 0 && m_error == 0)
            ::waitpid(m_pid, nullptr, 0); // it ends at once after answering
    }
    ~OtherUserLock()
    {
        if (m_hold[1] >= 0)
            ::close(m_hold[1]); // the child reads its end and ends, letting go of the lock
        if (m_answer[0] >= 0)
            ::close(m_answer[0]);
        if (m_pid <= 0)
            return;
        // It ends as soon as it reads the end of the pipe; one that does not within a minute is ended.
        for (int waited = 0; waited < 600; ++waited) {
            if (::waitpid(m_pid, nullptr, WNOHANG) != 0)
                return; // reaped (or not ours to wait for)
            ::usleep(100000);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    OtherUserLock(const OtherUserLock &) = delete;
    OtherUserLock &operator=(const OtherUserLock &) = delete;

    bool isHeld() const { return m_error == 0; }
    int error() const { return m_error; }
    QString errorText() const
    {
        return m_error > 0 ? QString::fromLocal8Bit(std::strerror(m_error)) : QStringLiteral("no answer from the child");
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_error = -1;
    int m_answer[2] = {-1, -1};
    int m_hold[2] = {-1, -1};
};
