#pragma once

// Who holds the locks on a file or folder, as the kernel lists them (/proc/locks: flock and
// byte-range locks alike, each with the process that took it). A lock that this user's own
// programs hold keeps them out of what it guards; one that only other users' programs hold guards
// nothing of this user's: anyone who could open the file or folder could take it. A pid there
// proves nothing: it names the process that took the lock, which may have ended while a child
// holds on, its pid given since to a process of this user. A lock is this user's only when a live
// process of the user shows it among the locks of its own descriptors (/proc/<pid>/fdinfo).
//
// A holder on another computer (a lock on a network share) is not listed here, nor one in another
// process namespace: those are Unseen, and a caller that must not open a thing twice counts them
// as its own. Any thread.

#include <QString>

namespace platform {

enum class LockHolders {
    Ours, // a live process of this user holds a lock on it (this process among them)
    OthersOnly, // holders are listed, and no process of this user is shown to be one
    Unseen, // no holder is listed here (on another computer, in another namespace, or gone)
};

// The holders of the locks on what fd is open on. detail, when given, names them ("pid 812, uid
// 65534"), for the log.
LockHolders lockHoldersOf(int fd, QString *detail = nullptr);

} // namespace platform
