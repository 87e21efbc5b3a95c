#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Copies a whole library folder to another place, verifies every file, and deletes library
// folders. A move never touches the source: on any failure or cancellation every file it wrote at
// the target is removed again, so the library stays whole where it was. The caller deletes the old
// folder (deleteLibrary) only after it has recorded the new location.
//
// The database file is copied last and gets its final name only after its copy is verified, so
// the target counts as a library only once everything else is in place.
//
// Another program may hold the target (see LibraryLock): the caller's holdTarget is asked to hold
// it before anything there is read, removed or written, as soon as the folder exists (made by the
// move when missing), and a target it cannot hold is left as it is (Failed). A target inside the
// library being moved is never touched at all.
//
// Crash safety: before a file is copied its path is appended to a journal at the target root
// (journalFileName). The journal stays after a successful copy until the caller has recorded the
// new location and calls finishMove: a move that was killed at any point before that, the copy
// complete or not, leaves the journal behind, and the next move to the same target first removes
// exactly the files it lists (the database among them), so a killed move can simply be run again
// and never leaves a second library behind.
//
// Static functions without state, synchronous on the caller's thread.
class LibraryMove
{
public:
    LibraryMove() = delete;

    enum Status {
        Ok = 0,                  // every file copied and verified; the source is untouched
        NotALibrary = 1,         // the source holds no database file
        SameFolder = 2,          // source and target are the same folder
        TargetHasLibrary = 3,    // the target already holds a database file
        TargetInsideLibrary = 4, // the target lies in the source's "Records", "sidecars" or "tmp"
        NotEnoughSpace = 5,      // free space at the target < library size + 64 MiB
        Cancelled = 6,           // the progress callback asked to stop; copies removed again
        Failed = 7,              // see error; copies removed again
    };

    struct Result
    {
        Status status = Failed;
        QString error;        // empty unless Failed
        int filesCopied = 0;  // files in place under their final names
        qint64 totalBytes = 0; // sum of the sizes to copy, once known
    };

    // (bytes done, total bytes) -> true to go on, false to cancel. May be empty.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    // Bytes available to the user on the volume holding path; negative when unknown.
    using AvailableBytes = std::function<qint64(const QString &path)>;
    // Holds the existing target folder root for the move; false when another program holds it.
    // Empty: the target is taken as it is.
    using HoldTarget = std::function<bool(const QString &root)>;

    // Both roots are library roots (libraryRootFor already applied). Ok leaves the journal at `to`
    // for finishMove.
    static Result moveLibrary(const QString &from, const QString &to, const Progress &progress,
                              const HoldTarget &holdTarget = {});
    // The files of a move to root that was killed before it was recorded, as its journal lists
    // them, and the journal: removed by the one who holds root and is about to make a library
    // there, so that no later move takes that library's files for the killed copy's. Returns how
    // many copied files went; 0 without a journal.
    static int discardInterruptedMove(const QString &root);
    // The library at root is in use (the caller recorded it as the library's place): the journal
    // of the move that copied it there goes, so that no later move takes its files for the
    // leftovers of an interrupted copy. True when there was a journal.
    static bool finishMove(const QString &root);
    // Deletes what belongs to the library at root (its files, database set, scratch files, its
    // lock file, the folders they leave empty, the root when empty). Returns the number of files
    // left behind.
    static int deleteLibrary(const QString &root);
    // Whether folder holds a regular file named ".morvid.sqlite3".
    static bool containsLibrary(const QString &folder);
    // Paths relative to root in copy order: the files of "Records" and "sidecars" (sorted, partial
    // ".moving" files left out), then the database journal when present, then the database.
    static QStringList libraryFiles(const QString &root);
    static QStringList libraryFolders();
    static QString databaseFileName();
    static QString journalFileName();

    enum CopyOutcome { Copied = 0, CopyCancelled = 1, CopyFailed = 2 };
    // Copies source to destination in 4 MiB chunks, adding each chunk to done and asking progress
    // after it; durably written (synced) and given the source's modification time.
    static int copyFileChunked(const QString &source, const QString &destination, qint64 &done, qint64 total,
                               const Progress &progress, QString *error);

    static constexpr qint64 kChunkBytes = 4 * 1024 * 1024;
    static constexpr qint64 kSpaceMarginBytes = 64 * 1024 * 1024;

    // Replaces the volume query of the free-space check (an empty function restores it).
    static void setAvailableBytesProbe(AvailableBytes probe);
};
