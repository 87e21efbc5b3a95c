#pragma once

// Keeps every other Morvid off the library this process works on, whatever environment that
// other program sees: an exclusive lock (flock) on ".morvid.lock" in the library folder, taken
// before anything reads or changes the library and held until the process ends. The kernel lets
// go of it when the process ends in any way, a kill -9 included, so a crash leaves nothing stale.
//
// The single-instance guard in the data folder decides which start of one data folder runs and
// hands a second start over to the running window; this lock is what keeps programs of different
// data folders (another installation, another XDG_DATA_HOME), of another user, or on another
// computer that shares the folder, from opening one library together. On a file system that takes
// no locks (some network shares) nothing can be held: that is logged and the start goes on, as it
// did before there was this lock.
//
// Main thread only, during start-up.

#include <QString>

class LibraryLock
{
public:
    enum class Outcome {
        Held, // this process holds the library
        InUse, // another process holds it (problem() says more); nothing of it may be touched
        NotHeld, // nothing to hold: no folder yet, or no lock can be had there (logged)
    };

    LibraryLock() = default;
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Holds the library at libraryRoot, and lets go of the one held before unless that is the
    // same library or the new one is in use. A missing folder is made first with makeFolder (the
    // database is about to be made there), else nothing is held.
    Outcome hold(const QString &libraryRoot, bool makeFolder);

    // The library root last held; empty while none is.
    QString heldRoot() const { return m_heldRoot; }
    // The library root that the last hold() found in use; empty otherwise.
    QString inUseRoot() const { return m_inUseRoot; }
    // Why the last hold() returned InUse or NotHeld, in English; empty after Held.
    QString problem() const { return m_problem; }

    static QString lockFilePath(const QString &libraryRoot);

private:
    void release();

    int m_fd = -1;
    QString m_heldRoot;
    QString m_inUseRoot;
    QString m_problem;
};
