#include "LibraryLock.h"

#include "LibraryPaths.h"
#include "Logger.h"
#include "OpenFileIdentity.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

void log(int level, const QString &message)
{
    Logger::instance()->log(level, u"Library lock: "_s + message, QStringLiteral(__FILE__));
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether fd is open on the folder that path names now; a link is followed, since a library folder
// may be reached through one and its folder is what is locked.
bool isOpenOnFolder(int fd, const QByteArray &path)
{
    struct stat open;
    struct stat named;
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

// The lock file, made when missing (made tells), for the user alone like the library beside it, so
// that no other user can take it and keep the library's owner out. Never through a link, never
// waiting on whatever else may lie under that name; not inherited, so that a program this one
// starts (a restart among them) does not keep it. With readOnlyWillDo, a
// file that may only be read is opened for reading (enough for a lock on a local disk, where the
// folder's lock holds anyway); without it only a file open for writing will do, as an exclusive
// lock on a network share needs one. Anything but a plain file is refused (EISDIR, ELOOP, EINVAL).
int openLockFile(const QByteArray &name, bool readOnlyWillDo, bool *made, int *error)
{
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0600);
    *made = fd >= 0;
    if (*made)
        ::fchmod(fd, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.constData(), O_RDWR | flags);
    if (fd < 0 && errno == EACCES && readOnlyWillDo)
        fd = ::open(name.constData(), O_RDONLY | flags);
    *error = errno;
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    if ((status.st_mode & 077) != 0) // an earlier version's, made under the umask
        ::fchmod(fd, status.st_mode & 07700);
    return fd;
}

enum class FileLock { Held, InUse, Failed };

// Locks the lock file open as fd. A file that another program removed between the open and the
// lock (one letting go of a lock file it made) holds nothing: the caller opens the name again.
FileLock lockOpenFile(int fd, const QByteArray &name, int *error)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *error = errno;
        return *error == EWOULDBLOCK ? FileLock::InUse : FileLock::Failed;
    }
    if (!platform::isOpenOn(fd, name)) {
        *error = ESTALE;
        return FileLock::Failed;
    }
    return FileLock::Held;
}

} // namespace

LibraryLock::~LibraryLock()
{
    release();
}

void LibraryLock::release()
{
    // A lock file made here, in a folder that has not become a library (a move cancelled there, a
    // library not found), goes: still held, so no program can be using it. Any other stays for the
    // next program; closing lets go of the locks.
    if (m_fileFd >= 0 && m_madeLockFile && !QFileInfo(databasePathFor(m_heldRoot)).isFile()) {
        const QByteArray name = QFile::encodeName(lockFilePath(m_heldRoot));
        if (platform::isOpenOn(m_fileFd, name))
            ::unlink(name.constData());
    }
    if (m_fileFd >= 0)
        ::close(m_fileFd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_fileFd = -1;
    m_folderFd = -1;
    m_madeLockFile = false;
    m_heldRoot.clear();
}

void LibraryLock::swap(LibraryLock &other) noexcept
{
    std::swap(m_folderFd, other.m_folderFd);
    std::swap(m_fileFd, other.m_fileFd);
    std::swap(m_madeLockFile, other.m_madeLockFile);
    m_heldRoot.swap(other.m_heldRoot);
    m_inUseRoot.swap(other.m_inUseRoot);
    m_unlockableRoot.swap(other.m_unlockableRoot);
    m_problem.swap(other.m_problem);
}

QString LibraryLock::lockFilePath(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryPaths::lockFileName());
}

LibraryLock::Outcome LibraryLock::hold(const QString &libraryRoot, bool makeFolder)
{
    m_inUseRoot.clear();
    m_unlockableRoot.clear();
    m_problem.clear();
    const QByteArray folderName = QFile::encodeName(libraryRoot);
    const QString lockFile = lockFilePath(libraryRoot);
    const QByteArray fileName = QFile::encodeName(lockFile);
    // Reached again, under this name or another: a second lock of this process would find it in use.
    if ((m_folderFd >= 0 && isOpenOnFolder(m_folderFd, folderName))
        || (m_folderFd < 0 && m_fileFd >= 0 && platform::isOpenOn(m_fileFd, fileName))) {
        m_heldRoot = libraryRoot;
        return Outcome::Held;
    }

    auto notHeld = [this](const QString &problem) {
        m_problem = problem;
        log(Logger::Warning, problem + u"; Morvid goes on without the lock, so another Morvid could open this library "
                                       "at the same time"_s);
        release();
        return Outcome::NotHeld;
    };
    auto inUse = [this, &libraryRoot](const QString &problem) {
        m_inUseRoot = libraryRoot;
        m_problem = problem;
        log(Logger::Warning, m_problem + u"; Morvid does not open it"_s);
        return Outcome::InUse;
    };
    if (!QFileInfo(libraryRoot).isDir()) {
        if (!makeFolder) { // a library not there yet (a drive not connected): nothing to keep others from
            m_problem = u"there is no folder %1"_s.arg(libraryRoot);
            release();
            return Outcome::NotHeld;
        }
        if (!platform::makePrivateFolders(libraryRoot))
            return notHeld(u"cannot make the folder %1"_s.arg(libraryRoot));
    }

    // The folder itself first: nothing that lies in it can switch that lock off.
    int folderFd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int folderError = folderFd < 0 ? errno : 0;
    if (folderFd >= 0 && ::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        folderError = errno;
        ::close(folderFd);
        folderFd = -1;
        if (folderError == EWOULDBLOCK)
            return inUse(u"another program holds the library folder %1: the library is open there"_s.arg(libraryRoot));
    }

    // The lock file: for earlier versions beside the folder lock, and the library's only lock
    // where the folder takes none. A file removed under the lock is opened again, a few times.
    bool madeFile = false;
    int fileError = 0;
    int fileFd = -1;
    for (int attempt = 0; attempt < 3 && fileFd < 0; ++attempt) {
        fileFd = openLockFile(fileName, folderFd >= 0, &madeFile, &fileError);
        if (fileFd < 0)
            break;
        const FileLock locked = lockOpenFile(fileFd, fileName, &fileError);
        if (locked == FileLock::Held)
            break;
        // One made here that takes no lock would only stand in the way of the next start.
        if (locked == FileLock::Failed && madeFile && platform::isOpenOn(fileFd, fileName))
            ::unlink(fileName.constData());
        ::close(fileFd);
        fileFd = -1;
        if (locked == FileLock::InUse) {
            if (folderFd >= 0)
                ::close(folderFd);
            return inUse(u"another program holds the lock %1: the library is open there"_s.arg(lockFile));
        }
        if (fileError != ESTALE)
            break;
    }
    if (folderFd < 0 && fileFd < 0) {
        m_unlockableRoot = libraryRoot;
        m_problem = u"neither the library folder %1 (%2) nor the lock file %3 (%4) can be locked"_s.arg(
            libraryRoot, errorText(folderError), lockFile, errorText(fileError));
        log(Logger::Critical, m_problem + u"; Morvid does not open this library, since another Morvid could then "
                                          "open it at the same time"_s);
        return Outcome::Unlockable;
    }
    if (folderFd < 0)
        log(Logger::Info, u"the library folder %1 takes no lock (%2); the lock file %3 holds it"_s.arg(
                              libraryRoot, errorText(folderError), lockFile));
    else if (fileFd < 0)
        log(Logger::Info, u"%1 cannot be locked (%2); the lock on the library folder holds"_s.arg(
                              lockFile, errorText(fileError)));
    release();
    m_folderFd = folderFd;
    m_fileFd = fileFd;
    m_madeLockFile = madeFile;
    m_heldRoot = libraryRoot;
    return Outcome::Held;
}
