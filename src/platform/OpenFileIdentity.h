#pragma once

// Whether a descriptor is still open on what a path names: locks held on a file or folder by
// descriptor (flock) mean nothing once another process has removed it and something new was made
// under its name.

#include <QByteArray>

#include <sys/stat.h>

namespace platform {

// True when fd and path name the same file or folder (device and inode); a link at path is not
// followed, so it never counts as what it points to.
inline bool isOpenOn(int fd, const QByteArray &path)
{
    struct stat open;
    struct stat named;
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

} // namespace platform
