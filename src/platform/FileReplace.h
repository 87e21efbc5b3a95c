#pragma once

// Putting a finished file in the place of another. On Linux, fsync(2), rename(2) and flock(2); a
// Windows port calls FlushFileBuffers and MoveFileExW with MOVEFILE_REPLACE_EXISTING, and opens
// the file being written without FILE_SHARE_DELETE.

#include <QString>

namespace platform {

// Asks the system to put what was written through the open file `handle` on the disk before the
// file takes another's place. Best effort: a file system that cannot say is left as it is.
void flushToDisk(int handle);

// Gives the file at `from` the name `to` in one step, replacing a file of that name: a reader
// finds the old file or the new one, never none. Both lie in one folder. On failure `from` stays
// where it was and `error` (when given) says why.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

enum class WriteHold {
    Held, // the lock is this process's
    Lost, // another program took the file as a leftover first: write elsewhere
    Unsupported, // the file system takes no locks: nothing is held, and nobody removes the file
};

// Holds the file open as `handle`, which lies at `path`, as one being written: a lock that the
// system lets go of when the file's last handle closes, however the process ends.
WriteHold holdFileBeingWritten(int handle, const QString &path);

// Removes the file at `path` when it is a regular file of the user running the program that no
// process holds as above; a file held, another user's file (in a folder they share), a link, or
// one whose lock cannot be learnt (a file system that takes no locks) stays. True when it was
// removed.
bool removeUnlessHeld(const QString &path);

} // namespace platform
