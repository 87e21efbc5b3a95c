#include "FileReplace.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void flushToDisk(int handle)
{
    if (handle >= 0)
        ::fsync(handle);
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = qt_error_string(errno);
    return false;
}

namespace {

// Whether `path` names the file open as `handle`.
bool namesOpenFile(const QString &path, int handle)
{
    struct stat named {};
    struct stat open {};
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(handle, &open) == 0
           && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace

WriteHold holdFileBeingWritten(int handle, const QString &path)
{
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? WriteHold::Lost : WriteHold::Unsupported;
    return namesOpenFile(path, handle) ? WriteHold::Held : WriteHold::Lost;
}

bool removeUnlessHeld(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    // Removed while the lock is held, so that no writer can take the file in between; one that
    // made it and waits for the lock finds it gone and writes elsewhere.
    const bool removed = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                         && ::flock(handle, LOCK_EX | LOCK_NB) == 0 && namesOpenFile(path, handle)
                         && ::unlink(QFile::encodeName(path).constData()) == 0;
    ::close(handle);
    return removed;
}

} // namespace platform
