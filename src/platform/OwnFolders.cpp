/*
 * Works from an open parent descriptor and judges each entry by what was actually opened, so a
 * name that changes between two calls is looked at again instead of being trusted.
 * openOwnFolderPath walks down the program's own levels and hands each descriptor to
 * openOwnFolderAt as the next parent; that one opens, narrows or makes the folder, and clears the
 * name through setAside and setAsideAt. keepOwnFileAt does the like for a plain file, but makes
 * none. removeContent stands apart and empties a folder that is already open. Descriptors passed
 * in stay open and remain the caller's.
 */
#include "OwnFolders.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// With these flags a link at the name fails the open (ELOOP or ENOTDIR) instead of leading
// elsewhere; openOwnFolderAt counts both errors as something in the way.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// How often the name may change under an open (another program putting something there) before
// the open gives up.
constexpr int kAttempts = 4;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Wording for the log. A file of root's, met by an ordinary user, reads "a file of uid 0"; an
// entry of the user's own gets no uid, and neither does a link.
QString describe(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a link");
    const QString kind = S_ISDIR(status.st_mode) ? QStringLiteral("a folder")
                         : S_ISREG(status.st_mode) ? QStringLiteral("a file")
                                                   : QStringLiteral("something that is neither a file nor a folder");
    if (status.st_uid != ::geteuid())
        return kind + QStringLiteral(" of uid %1").arg(status.st_uid);
    return kind;
}

bool isOwnFolder(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

QString pathOf(int parentFd, const QByteArray &name)
{
    // For the log only: what the descriptor is open on, as the kernel names it now.
    const QString parent = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(parentFd)).symLinkTarget();
    return QDir(parent).filePath(QFile::decodeName(name));
}

// Sets aside what is at name, as `what`; says so in *found. False when it stays (left alone).
bool setAside(int parentFd, const QByteArray &name, const QString &what, QString *found)
{
    const QByteArray aside = setAsideAt(parentFd, name);
    const QString path = pathOf(parentFd, name);
    if (aside.isEmpty()) {
        *found = QStringLiteral("%1 is %2, not the user's own; it cannot be set aside and is left alone").arg(path, what);
        return false;
    }
    *found = QStringLiteral("%1 was %2, not the user's own; it was set aside as %3")
                 .arg(path, what, QFile::decodeName(aside));
    return true;
}

} // namespace

QByteArray setAsideAt(int parentFd, const QByteArray &name)
{
    // An ordinary user's entry in /tmp, which root owns, is refused here before a rename is tried,
    // and setAside then reports it as left alone.
    if (!isOwnFolder(parentFd))
        return {};
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray aside = name + ".set-aside-";
        for (int i = 0; i < 6; ++i)
            aside += "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
        // RENAME_NOREPLACE makes a taken name fail with EEXIST, so nothing already set aside is
        // overwritten and another suffix is drawn. Other errors would not change with a new suffix
        // and end the attempts. A link at the name is itself renamed, not its target.
        if (::renameat2(parentFd, name.constData(), parentFd, aside.constData(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

OwnFolder openOwnFolderAt(int parentFd, const QByteArray &name, bool mayMake)
{
    OwnFolder folder;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::openat(parentFd, name.constData(), kFolderFlags);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid()) {
            // Taken from the mode before it is narrowed: 0775 & 022 is 020, so the folder was open
            // to others' writing; 0755 gives 0 and is narrowed to 0700 without counting as open.
            // The mask 07700 keeps setuid, setgid and sticky bits.
            folder.wasOpen = folder.wasOpen || (status.st_mode & 022) != 0;
            if ((status.st_mode & 077) != 0 && ::fchmod(fd, status.st_mode & 07700) != 0) {
                folder.found = QStringLiteral("%1 cannot be narrowed to its owner (%2)")
                                   .arg(pathOf(parentFd, name), errorText(errno));
                ::close(fd);
                return folder;
            }
            folder.fd = fd;
            return folder;
        }
        // Saved before close() can change errno. 0 stands for a folder that did open but is not
        // the user's.
        const int error = fd >= 0 ? 0 : errno;
        if (fd >= 0)
            ::close(fd);
        if (error == ENOENT) {
            if (!mayMake)
                return folder;
            if (::mkdirat(parentFd, name.constData(), 0700) == 0) {
                // mkdirat gives no descriptor, so the new folder is opened by name and checked
                // again: another program may have replaced it in between.
                const int made = ::openat(parentFd, name.constData(), kFolderFlags);
                if (made >= 0 && isOwnFolder(made)) {
                    ::fchmod(made, 0700); // the umask may have left the owner less
                    folder.fd = made;
                    return folder;
                }
                if (made >= 0)
                    ::close(made);
            } else if (errno != EEXIST) {
                folder.found = QStringLiteral("cannot make %1 (%2)").arg(pathOf(parentFd, name), errorText(errno));
                return folder;
            }
            continue; // something took the name meanwhile: looked at again
        }
        // The errors let through mean that something stands at the name; it can still be examined
        // without being opened. Others, such as too many open descriptors, say nothing about the
        // entry, so it is not moved.
        if (error != 0 && error != ELOOP && error != ENOTDIR && error != EACCES) {
            folder.found = QStringLiteral("cannot open %1 (%2)").arg(pathOf(parentFd, name), errorText(error));
            return folder;
        }
        // A link, something that is not a folder, or another user's folder.
        struct stat inTheWay {};
        if (::fstatat(parentFd, name.constData(), &inTheWay, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        QString found;
        const bool setAsideDone = setAside(parentFd, name, describe(inTheWay), &found);
        folder.found = folder.found.isEmpty() ? found : folder.found + QStringLiteral("; ") + found;
        // Once the name is cleared, the next round finds it missing and makes the folder, or
        // returns without one when mayMake is false. Clearing uses up one of the kAttempts.
        if (!setAsideDone)
            return folder;
    }
    folder.found += QStringLiteral("%1%2 kept changing while it was being opened")
                        .arg(folder.found.isEmpty() ? QString() : QStringLiteral("; "), pathOf(parentFd, name));
    return folder;
}

OwnFolder openOwnFolderPath(const QString &path, int ownLevels, bool mayMake)
{
    QStringList own;
    QString base = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Splits the path from its end: "/home/u/.cache/app/clips" with two own levels gives base
    // "/home/u/.cache" and own "app", "clips". With none, the base itself is opened and returned
    // without an ownership check.
    for (int level = 0; level < ownLevels && base != QStringLiteral("/"); ++level) {
        own.prepend(QFileInfo(base).fileName());
        base = QFileInfo(base).path();
    }
    OwnFolder folder;
    if (mayMake && !makePrivateFolders(base)) { // missing ones 0700, whatever the umask
        folder.found = QStringLiteral("cannot make %1").arg(base);
        return folder;
    }
    int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A missing base is no finding: fd stays -1 and found stays empty.
        if (errno != ENOENT)
            folder.found = QStringLiteral("cannot open %1 (%2)").arg(base, errorText(errno));
        return folder;
    }
    QStringList found;
    bool wasOpen = false;
    for (const QString &name : std::as_const(own)) {
        const OwnFolder next = openOwnFolderAt(fd, QFile::encodeName(name), mayMake);
        ::close(fd);
        // The child stays open after its parent is closed, so one descriptor is carried down. A
        // failed level leaves -1 here, which ends the walk and is what the caller gets.
        fd = next.fd;
        wasOpen = wasOpen || next.wasOpen;
        if (!next.found.isEmpty())
            found << next.found;
        if (fd < 0)
            break;
    }
    folder.fd = fd;
    folder.wasOpen = wasOpen;
    folder.found = found.join(QStringLiteral("; "));
    return folder;
}

// *found is written only when there is something to tell, so the caller passes it in empty. It may
// be filled although the result is true, after something was set aside.
bool keepOwnFileAt(int parentFd, const QByteArray &name, QString *found, bool *missing)
{
    if (missing)
        *missing = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Not opened for reading or writing: a FIFO never waits, and nothing is read through it.
        const int fd = ::openat(parentFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            if (missing)
                *missing = true;
            return true;
        }
        if (fd < 0) {
            *found = QStringLiteral("cannot open %1 (%2)").arg(pathOf(parentFd, name), errorText(errno));
            return false;
        }
        struct stat status {};
        const bool looked = ::fstat(fd, &status) == 0;
        if (looked && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            bool ok = true;
            if ((status.st_mode & 077) != 0) {
                // fchmod needs a descriptor of the file itself, not an O_PATH one.
                const int file = ::openat(parentFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                struct stat opened {};
                // The file is opened a second time by name, so device and inode must match those
                // seen first before its mode is changed. The first descriptor, still open, keeps
                // that inode number from being given to a new file.
                ok = file >= 0 && ::fstat(file, &opened) == 0 && opened.st_dev == status.st_dev
                     && opened.st_ino == status.st_ino && ::fchmod(file, status.st_mode & 07700) == 0;
                if (file >= 0)
                    ::close(file);
            }
            ::close(fd);
            if (!ok)
                *found = QStringLiteral("%1 cannot be narrowed to its owner").arg(pathOf(parentFd, name));
            return ok;
        }
        ::close(fd);
        if (!looked)
            continue;
        if (!setAside(parentFd, name, describe(status), found))
            return false;
        // The name is free now and no file is made in its place; creating one is left to the
        // caller.
        if (missing)
            *missing = true;
        return true;
    }
    *found = QStringLiteral("%1 kept changing while it was being opened").arg(pathOf(parentFd, name));
    return false;
}

int removeContent(int fd)
{
    // fdopendir takes over the descriptor it is given and closedir closes it; the duplicate leaves
    // fd usable for unlinkat and for the caller.
    const int listed = ::dup(fd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return 1;
    }
    int left = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(fd, name.constData(), 0) == 0)
            continue;
        // unlinkat without AT_REMOVEDIR refuses a folder with EISDIR on Linux (EPERM in POSIX). A
        // plain file refused with EPERM also gets past here, but then fails the O_DIRECTORY open
        // and is counted once.
        if (errno != EISDIR && errno != EPERM) {
            ++left;
            continue;
        }
        const int sub = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            ++left;
            continue;
        }
        // Folders that cannot be emptied count as well: a subfolder with one file that will not go
        // adds 1 for the file and 1 for itself, so 2.
        left += removeContent(sub);
        ::close(sub);
        if (::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0)
            ++left;
    }
    ::closedir(dir);
    return left;
}

} // namespace platform
