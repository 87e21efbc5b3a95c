/*
 * Creates folders and files with owner-only modes and strips group and other permission bits from
 * existing ones, using POSIX calls on names encoded by QFile. Folder creation feeds into
 * narrowing, and the tree walk applies the same test and narrowing to each entry. No state is kept
 * between calls: every decision comes from a fresh look at the file system.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kOthersBits = 0077;

// stat follows links, so a link to a folder counts as a folder here, unlike in the lstat checks
// below.
bool isFolder(const QByteArray &name)
{
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool makePrivateFolders(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (isFolder(QFile::encodeName(absolute)))
        return true;
    // The missing folders, outermost first: only they are made here, and the umask, which may
    // leave group and others more or the owner less, has no say in their mode.
    QStringList missing;
    // Climbs until a folder exists: with only /a present, /a/b/c gives the list /a/b, /a/b/c. The
    // root is its own parent, which ends the climb.
    for (QString folder = absolute; !isFolder(QFile::encodeName(folder));) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(folder);
        // EEXIST is accepted if a folder is there now, since another program may have made it
        // after the climb; its mode is then left alone.
        if (::mkdir(name.constData(), kPrivateFolderMode) == 0) {
            ::chmod(name.constData(), kPrivateFolderMode);
        } else if (errno != EEXIST || !isFolder(name)) {
            return false;
        }
    }
    return true;
}

bool makeOwnFolder(const QString &path)
{
    return makePrivateFolders(path) && narrowToOwner(path);
}

bool narrowToOwner(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return true;
    if ((status.st_mode & kOthersBits) == 0)
        return true;
    // The mask keeps the owner's and the special bits: 0755 becomes 0700, 0644 becomes 0600.
    return ::chmod(name.constData(), status.st_mode & 07700) == 0;
}

bool isOpenToOthers(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode)
           && (status.st_mode & kOthersBits) != 0;
}

int narrowTreeToOwner(const QString &path)
{
    int narrowed = 0;
    // narrowToOwner also returns true when there was nothing to change, so the first test keeps
    // such entries out of the count.
    auto narrow = [&narrowed](const QString &entry) {
        if (isOpenToOthers(entry) && narrowToOwner(entry))
            ++narrowed;
    };
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            narrow(it.next());
    }
    narrow(path); // last: a walk cut short leaves the folder as it was, to be walked again
    return narrowed;
}

int narrowOpenTreeToOwner(const QString &path)
{
    return isOpenToOthers(path) ? narrowTreeToOwner(path) : 0;
}

bool preparePrivateFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC existing content survives; O_NONBLOCK makes a FIFO without a reader fail
    // instead of hanging.
    constexpr int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // O_EXCL shows whether this call made the file, which decides below between setting the full
    // mode and only narrowing it.
    int fd = ::open(name.constData(), flags | O_EXCL, kPrivateFileMode);
    const bool made = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.constData(), flags, kPrivateFileMode);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (ok && made)
        ok = ::fchmod(fd, kPrivateFileMode) == 0;
    else if (ok && (status.st_mode & kOthersBits) != 0)
        ok = ::fchmod(fd, status.st_mode & 07700) == 0;
    ::close(fd);
    return ok;
}

int permissionBits(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

} // namespace platform
