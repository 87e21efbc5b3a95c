#pragma once

// A lock file that only the user who runs the program can hold: a plain file of this user's, 0600,
// never reached through a link, opened for writing and locked with a write lock of the open file
// (F_OFD_SETLK), which needs a descriptor open for writing, so that no other user's program can
// take it, whatever the folder lets them read. On a network share the lock is the server's (NFS
// byte-range locks), so programs on other computers are kept out as well.
//
// The same file is also locked with flock, the lock that earlier versions take on it, so that they
// and this version keep each other out. A flock that only other users' programs hold (taken through
// a descriptor they opened while an earlier version left the file readable) guards nothing of this
// user's; neither does a read lock, which no program of this user takes.
//
// Whatever lies in the file's place and is not such a file (another user's file, a folder, a link,
// a file that another user holds a lock on; on a FAT, exFAT or NTFS drive, which keeps no owners, a
// plain file counts as the user's) is replaced, in one step (renameat2 RENAME_EXCHANGE),
// by a new private file that is locked before it takes the name, and then removed. Where that
// cannot be done (a share without that rename, a sticky folder of another user's) the lock cannot
// be held: a caller that must not open a thing twice stays out.
//
// The lock goes with the descriptor: when this object is destroyed or the process ends in any
// way. Not inherited by child programs. Any one thread at a time.

#include <QString>

#include <sys/stat.h>

namespace platform {

class PrivateLockFile
{
public:
    enum class Outcome {
        Held, // this object holds the lock file
        InUse, // another program of this user holds it (problem() says which lock)
        Unwritable, // the file is missing and cannot be made: the folder is not writable here
        Failed, // the lock cannot be held here (problem() says why)
    };

    PrivateLockFile() = default;
    ~PrivateLockFile();
    PrivateLockFile(const PrivateLockFile &) = delete;
    PrivateLockFile &operator=(const PrivateLockFile &) = delete;

    // Holds the lock file at path, making it when missing; lets go of what was held before.
    Outcome hold(const QString &path);
    // Lets go of the lock; the file stays.
    void release();
    // Lets go of the lock, and removes the file first if it is still the one held (nothing else
    // was put in its place meanwhile).
    void releaseAndRemove();
    void swap(PrivateLockFile &other) noexcept;

    bool isHeld() const { return m_fd >= 0; }
    // Whether the file held is the one at path now.
    bool holds(const QString &path) const;
    // Whether this object made the file it holds (rather than finding one of this user's there).
    bool madeFile() const { return m_made; }
    // The errno of the last failure; 0 after Held.
    int error() const { return m_error; }
    // Why the last hold() did not return Held, in English.
    QString problem() const { return m_problem; }
    // What the last hold() found in the way and replaced, in English, for the log; empty when
    // nothing was.
    QString replaced() const { return m_replaced; }

private:
    enum class Step { Held, Retry, Stop };

    Step lockOpenFile(int fd, const QByteArray &name, bool made, Outcome *outcome);
    Step replace(const QByteArray &name, const struct stat &inTheWay, Outcome *outcome);
    Outcome fail(Outcome outcome, int error, const QString &problem);

    int m_fd = -1;
    bool m_made = false;
    QString m_path;
    int m_error = 0;
    QString m_problem;
    QString m_replaced;
};

} // namespace platform
