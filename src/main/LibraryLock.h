#pragma once

// Keeps every other Morvid off the library this process works on, whatever environment that
// other program sees: an exclusive lock (flock) on the library folder itself, taken before
// anything reads or changes the library and held until the process ends. Nothing that lies in the
// folder can switch it off (a folder or a link named like a lock file used to). The kernel lets go
// of it when the process ends in any way, a kill -9 included, so a crash leaves nothing stale.
//
// Earlier versions lock the file ".morvid.lock" in the library folder instead. It is locked too
// wherever it can be (a plain file, made when missing): so an earlier version that has the library
// open keeps this one out, and one that starts later is kept out. A lock file made here goes again
// when it is let go of in a folder that holds no library (a move cancelled there, a library not
// found).
//
// The single-instance guard in the data folder decides which start of one data folder runs and
// hands a second start over to the running window; this lock is what keeps programs of different
// data folders (another installation, another XDG_DATA_HOME), of another user, or on another
// computer that shares the folder, from opening one library together. A library move holds its
// target with a lock of its own from before its first file until it hands the target over to the
// lock of the process (swap), so that no other program takes the target in between.
//
// Some file systems take no lock on a folder: on NFS a lock is a byte-range lock on the server,
// and an exclusive one needs a file open for writing, which a folder never is. There the lock file
// alone holds the library, and only when it is a plain file (never a link, never followed) opened
// for writing and locked. When neither the folder nor such a file can be locked, the library is
// not to be opened at all (Unlockable): a folder or a link of the lock file's name would otherwise
// let two programs in.
//
// Main thread only, during start-up.

#include <QString>

class LibraryLock
{
public:
    enum class Outcome {
        Held, // this process holds the library
        InUse, // another process holds it (problem() says more); nothing of it may be touched
        NotHeld, // nothing to hold: no folder, and none to be made (or it could not be made)
        Unlockable, // the folder is there, but neither it nor its lock file can be locked (problem()
                    // says why); nothing of it may be touched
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

    // The lock file of earlier versions in a library root.
    static QString lockFilePath(const QString &libraryRoot);

private:
    void release();

    int m_folderFd = -1;
    int m_fileFd = -1;
    bool m_madeLockFile = false; // the lock file was made by this hold
    QString m_heldRoot;
    QString m_inUseRoot;
    QString m_unlockableRoot;
    QString m_problem;
};
