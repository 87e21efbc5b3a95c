#include "PrivateLockFile.h"

#include "LockHolders.h"
#include "OpenFileIdentity.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <utility>

namespace platform {

namespace {

// Never through a link, never waiting on whatever else may lie under the name (a FIFO), never
// taking a terminal, not inherited by a program this one starts (a restart among them).
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
// How often the name may change under a hold (another program letting go of a file it made, or
// putting its own in place) before the hold gives up.
constexpr int kAttempts = 5;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isOwnPlainFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// Whether the file system of fd keeps each file's owner. FAT, exFAT and NTFS drives give every file
// the owner and mode of the mount, whoever made it: there a plain file counts as the user's.
bool keepsOwners(int fd)
{
    constexpr unsigned long kNtfs3Magic = 0x7366746e; // "ntfs", the kernel's NTFS driver
    struct statfs fileSystem {};
    if (::fstatfs(fd, &fileSystem) != 0)
        return true;
    const auto type = static_cast<unsigned long>(fileSystem.f_type);
    return type != MSDOS_SUPER_MAGIC && type != EXFAT_SUPER_MAGIC && type != kNtfs3Magic;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString describe(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a link");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("something that is not a plain file");
    if (status.st_uid != ::geteuid())
        return QStringLiteral("a file of uid %1").arg(status.st_uid);
    return QStringLiteral("a lock file on which another user holds a lock");
}

// This version's lock: a write lock on the whole file, held by the open file itself.
int takeWriteLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// The kind of the lock that keeps the write lock off (F_RDLCK or F_WRLCK); F_UNLCK when there is
// none any more, -1 when the kernel does not say.
int conflictingLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 ? lock.l_type : -1;
}

struct Opened
{
    int fd = -1;
    bool made = false;
    bool existed = false; // something lay at the name (opened or not)
    int error = 0;
};

// Opens the lock file for writing, made 0600 when missing. A file of this user's that may only be
// read (as the user or an earlier tool left it) gets its owner's write bit back first.
Opened openForWriting(const QByteArray &name)
{
    Opened opened;
    opened.fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600);
    if (opened.fd >= 0) {
        opened.made = true;
        ::fchmod(opened.fd, 0600); // the umask may have left the owner less
        return opened;
    }
    opened.error = errno;
    if (opened.error != EEXIST)
        return opened;
    opened.existed = true;
    opened.fd = ::open(name.constData(), O_RDWR | kOpenFlags);
    opened.error = opened.fd < 0 ? errno : 0;
    if (opened.fd < 0 && opened.error == EACCES) {
        const int reader = ::open(name.constData(), O_RDONLY | kOpenFlags);
        struct stat status {};
        if (reader >= 0 && ::fstat(reader, &status) == 0 && isOwnPlainFile(status) && ::fchmod(reader, 0600) == 0) {
            opened.fd = ::open(name.constData(), O_RDWR | kOpenFlags);
            opened.error = opened.fd < 0 ? errno : 0;
        }
        if (reader >= 0)
            ::close(reader);
    }
    return opened;
}

} // namespace

PrivateLockFile::~PrivateLockFile()
{
    release();
}

void PrivateLockFile::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_made = false;
    m_path.clear();
}

void PrivateLockFile::releaseAndRemove()
{
    if (m_fd >= 0) {
        const QByteArray name = QFile::encodeName(m_path);
        if (isOpenOn(m_fd, name)) // still held: no other program can be using it
            ::unlink(name.constData());
    }
    release();
}

void PrivateLockFile::swap(PrivateLockFile &other) noexcept
{
    std::swap(m_fd, other.m_fd);
    std::swap(m_made, other.m_made);
    m_path.swap(other.m_path);
    std::swap(m_error, other.m_error);
    m_problem.swap(other.m_problem);
    m_replaced.swap(other.m_replaced);
}

bool PrivateLockFile::holds(const QString &path) const
{
    return m_fd >= 0 && isOpenOn(m_fd, QFile::encodeName(path));
}

PrivateLockFile::Outcome PrivateLockFile::fail(Outcome outcome, int error, const QString &problem)
{
    m_error = error;
    m_problem = problem;
    return outcome;
}

PrivateLockFile::Outcome PrivateLockFile::hold(const QString &path)
{
    release();
    m_error = 0;
    m_problem.clear();
    m_replaced.clear();
    m_path = path;
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Opened opened = openForWriting(name);
        Outcome outcome = Outcome::Failed;
        Step step = Step::Retry;
        if (opened.fd >= 0) {
            step = lockOpenFile(opened.fd, name, opened.made, &outcome);
        } else if (!opened.existed) {
            m_path.clear();
            return fail(Outcome::Unwritable, opened.error,
                        QStringLiteral("cannot make the lock file %1 (%2)").arg(path, errorText(opened.error)));
        } else {
            // A link, a folder, another user's file: whatever it is, it goes, in one step.
            struct stat inTheWay {};
            if (::lstat(name.constData(), &inTheWay) != 0)
                continue; // gone meanwhile: made anew
            step = replace(name, inTheWay, &outcome);
        }
        if (step == Step::Held) {
            m_error = 0;
            m_problem.clear();
            return Outcome::Held;
        }
        if (step == Step::Stop) {
            m_path.clear();
            return outcome;
        }
    }
    m_path.clear();
    return fail(Outcome::Failed, EAGAIN,
                QStringLiteral("the lock file %1 kept changing while it was being locked").arg(path));
}

PrivateLockFile::Step PrivateLockFile::lockOpenFile(int fd, const QByteArray &name, bool made, Outcome *outcome)
{
    const QString path = QFile::decodeName(name);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        *outcome = fail(Outcome::Failed, error, QStringLiteral("cannot look at %1 (%2)").arg(path, errorText(error)));
        return Step::Stop;
    }
    if (!isOwnPlainFile(status) && !(S_ISREG(status.st_mode) && !keepsOwners(fd))) {
        ::close(fd);
        return replace(name, status, outcome);
    }
    if ((status.st_mode & 077) != 0) // an earlier version's, made under the umask
        ::fchmod(fd, status.st_mode & 07700);

    const int error = takeWriteLock(fd);
    if (error == EAGAIN || error == EACCES) {
        const int kind = conflictingLock(fd);
        ::close(fd);
        if (kind == F_UNLCK)
            return Step::Retry; // let go meanwhile
        // No program of this user's takes a read lock: it comes from a descriptor that another
        // user opened while the file could be read.
        if (kind == F_RDLCK)
            return replace(name, status, outcome);
        *outcome = fail(Outcome::InUse, error, QStringLiteral("another program holds the lock %1").arg(path));
        return Step::Stop;
    }
    if (error != 0) {
        if (made && isOpenOn(fd, name)) // one that takes no lock would only stand in the next start's way
            ::unlink(name.constData());
        ::close(fd);
        *outcome = fail(Outcome::Failed, error, QStringLiteral("%1 takes no lock (%2)").arg(path, errorText(error)));
        return Step::Stop;
    }

    // The lock of earlier versions. Where the file takes no flock, no earlier version holds one.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        QString holders;
        const LockHolders who = lockHoldersOf(fd, &holders);
        ::close(fd);
        if (who == LockHolders::OthersOnly) {
            m_replaced = QStringLiteral("only other users' programs hold a lock on %1 (%2)").arg(path, holders);
            return replace(name, status, outcome);
        }
        *outcome = fail(Outcome::InUse, EWOULDBLOCK,
                        QStringLiteral("another program holds the lock %1 (as earlier versions lock it%2)")
                            .arg(path, holders.isEmpty() ? QString() : QStringLiteral(": ") + holders));
        return Step::Stop;
    }
    if (!isOpenOn(fd, name)) { // removed or replaced by another program before it was locked
        ::close(fd);
        return Step::Retry;
    }
    m_fd = fd;
    m_made = made;
    return Step::Held;
}

PrivateLockFile::Step PrivateLockFile::replace(const QByteArray &name, const struct stat &inTheWay, Outcome *outcome)
{
    const QString path = QFile::decodeName(name);
    const QString what = describe(inTheWay);
    auto cannot = [&](int error) {
        *outcome = fail(Outcome::Failed, error,
                        QStringLiteral("%1 is %2, not a lock file of this user's, and cannot be replaced (%3)")
                            .arg(path, what, errorText(error)));
        return Step::Stop;
    };

    // The new file, locked before it takes the name: no program can find it there unheld.
    QByteArray temporary = name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return cannot(errno);
    ::fchmod(fd, 0600);
    auto discard = [&] {
        if (isOpenOn(fd, temporary))
            ::unlink(temporary.constData());
        ::close(fd);
    };
    const int lockError = takeWriteLock(fd);
    if (lockError != 0) {
        discard();
        return cannot(lockError);
    }
    ::flock(fd, LOCK_EX | LOCK_NB); // for earlier versions, where the file takes one
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        discard();
        if (error == ENOENT)
            return Step::Retry; // nothing in the way any more
        return cannot(error);
    }

    struct stat displaced {};
    if (::lstat(temporary.constData(), &displaced) == 0 && sameFile(displaced, inTheWay)) {
        const bool removed = (S_ISDIR(displaced.st_mode) ? ::rmdir(temporary.constData())
                                                          : ::unlink(temporary.constData()))
                             == 0;
        const QString done = QStringLiteral("%1 was %2; it was replaced by a lock file of this user's").arg(path, what);
        m_replaced = m_replaced.isEmpty() ? done : m_replaced + QStringLiteral("; ") + done;
        if (!removed)
            m_replaced += QStringLiteral(", and what was there stays as %1").arg(QFile::decodeName(temporary));
        if (!isOpenOn(fd, name)) {
            ::close(fd);
            return Step::Retry;
        }
        m_fd = fd;
        m_made = true;
        return Step::Held;
    }
    // Another program put a lock file of its own there first (and holds it): it goes back.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE) == 0)
        discard();
    else
        ::close(fd);
    return Step::Retry;
}

} // namespace platform
