#pragma once

// The program's own folders and files in places that others may have written (a cache or a
// settings folder left open by the umask or by hand): opened by name inside a folder already open,
// never through a link (O_NOFOLLOW, O_DIRECTORY), checked with fstat to be the user's, and changed,
// walked and removed only through what was opened (fchmod, openat, unlinkat). Whatever else stands
// at the name (a link, another user's file or folder, something that is not a folder) is renamed
// aside in a folder of the user's, never followed, changed or deleted, and a new private one made;
// where it cannot be set aside it is left alone and nothing is made.
//
// Every function says what it found in `found`, in English, for the log; empty when all was as it
// should be. Any thread; descriptors returned are the caller's to close.

#include <QByteArray>
#include <QString>

namespace platform {

struct OwnFolder
{
    int fd = -1; // open on the folder (O_DIRECTORY, O_CLOEXEC); -1 when none could be had
    bool wasOpen = false; // it was the user's already, and group or others could write it
    QString found; // what stood at the name and was set aside or left alone
};

// The folder `name` in the folder parentFd, the user's alone (0700, narrowed when it is the user's
// and wider), made when missing and mayMake. Relative names only, one component.
OwnFolder openOwnFolderAt(int parentFd, const QByteArray &name, bool mayMake);

// The folder at path, whose last `ownLevels` components are the program's own (opened as
// openOwnFolderAt does, each in the one before); the folders above them are opened as they are,
// links followed: they are the user's home and the like. A folder is wasOpen when any of the own
// levels was.
OwnFolder openOwnFolderPath(const QString &path, int ownLevels, bool mayMake);

// The plain file `name` in the folder parentFd when it is the user's, narrowed to the owner's bits;
// anything else at the name is set aside. True when a file of the user's is there at the end (or
// nothing is, with *missing set).
bool keepOwnFileAt(int parentFd, const QByteArray &name, QString *found, bool *missing = nullptr);

// Renames what lies at name in parentFd to a new "<name>.set-aside-XXXXXX" beside it, only in a
// folder of the user's. The new name; empty when it could not be set aside.
QByteArray setAsideAt(int parentFd, const QByteArray &name);

// Removes everything in the folder fd: links as links, folders walked through descriptors opened
// without following links. How many entries could not be removed.
int removeContent(int fd);

} // namespace platform
