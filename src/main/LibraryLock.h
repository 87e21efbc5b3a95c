#pragma once

// Keeps every other Morvid of this user off the library this process works on, whatever
// environment that other program sees (another installation, another data folder, another computer
// that shares the folder), and lets no other user's program keep this user off their library.
// Taken before anything reads or changes the library and held until the process ends; the kernel
// lets go of it when the process ends in any way, a kill -9 included, so a crash leaves nothing
// stale.
//
// The lock is the library's lock file ".morvid.lock", held as a PrivateLockFile: a file of this
// user's alone, 0600, opened for writing and write-locked, which no other user can open, so no
// other user can hold it, whatever the mode of the library folder (a storage folder the user chose
// keeps its own, often 0755). Whatever else lies in its place is replaced by such a file, or, where
// that cannot be done, the library is not opened at all (Unlockable): two programs could otherwise
// open it together. On a network share the lock is the server's, so another computer's Morvid is
// kept out too.
//
// Earlier versions lock the same file with flock, and the latest ones the library folder itself
// too. Both are taken here as well wherever they can be, so that an earlier version that has the
// library open keeps this one out and one that starts later is kept out. Any process may take
// those two (a folder or a file that can be read is enough), so one that only other users'
// programs hold is not taken as the library being open: the kernel names their holders
// (/proc/locks). A lock file made here goes again when it is let go of in a folder that holds no
// library (a move cancelled there, a library not found).
//
// Every program of this user on this computer also holds a lock file of the user's own named after
// the library folder (its device and inode), kept in a folder of the user's own under the user's
// state folder (XDG_STATE_HOME, else ~/.local/state), so every program of the user that sees the same
// home shares it: another user can leave anything in or around the library, and in a sticky folder of another
// user's, where what stands in the lock file's place cannot be replaced, that lock alone holds the
// library (programs on another computer that shares such a folder are not kept out then).
//
// The single-instance guard in the data folder decides which start of one data folder runs and
// hands a second start over to the running window; this lock is what keeps programs of different
// data folders, or on another computer that shares the folder, from opening one library together.
// A library move holds its target with a lock of its own from before its first file until it hands
// the target over to the lock of the process (swap), so that no other program takes the target in
// between.
//
// Main thread only, during start-up.

#include "PrivateLockFile.h"

#include <QString>

class LibraryLock
{
public:
    enum class Outcome {
        Held, // this process holds the library
        InUse, // another process holds it (problem() says more); nothing of it may be touched
        NotHeld, // nothing to hold: no folder, and none to be made (or it could not be made), or
                 // no lock file can be made in it (the folder cannot be written here, so no
                 // program of this user's can change the library there either)
        Unlockable, // the folder is there, but its lock file cannot be held (problem() says why);
                    // nothing of it may be touched
    };

    // Whether the outcome keeps the library closed to this process: in use, or not lockable.
    static bool refuses(Outcome outcome) { return outcome == Outcome::InUse || outcome == Outcome::Unlockable; }

    LibraryLock() = default;
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Holds the library at libraryRoot, and lets go of the one held before unless that is the
    // same library or the new one is in use. A missing folder is made first with makeFolder (the
    // database is about to be made there), else nothing is held. A folder that this object holds
    // already, under any name, is Held at once; one that another LibraryLock of this process
    // holds is InUse, as it is for another process. Whatever refuses the library leaves the one
    // held before held.
    Outcome hold(const QString &libraryRoot, bool makeFolder);

    // Exchanges what the two hold; neither lets go of anything on the way.
    void swap(LibraryLock &other) noexcept;

    // The library root last held; empty while none is.
    QString heldRoot() const { return m_heldRoot; }
    // The library root that the last hold() found in use; empty otherwise.
    QString inUseRoot() const { return m_inUseRoot; }
    // The library root that the last hold() could not lock (Unlockable); empty otherwise.
    QString unlockableRoot() const { return m_unlockableRoot; }
    // Why the last hold() returned InUse, NotHeld or Unlockable, in English; empty after Held.
    QString problem() const { return m_problem; }

    // The lock file in a library root.
    static QString lockFilePath(const QString &libraryRoot);

private:
    void release();

    platform::PrivateLockFile m_file;
    platform::PrivateLockFile m_folder; // this computer's lock on the library folder, where it could be had
    int m_folderFd = -1; // earlier versions' lock on the folder itself, where it could be taken
    QString m_heldRoot;
    QString m_inUseRoot;
    QString m_unlockableRoot;
    QString m_problem;
};
