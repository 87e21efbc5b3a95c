#pragma once

#include <QString>
#include <Qt>

// Where the library lives and how its folders are named.
//
// The library root holds the database file, "Records" (audio), "sidecars" (files that belong to
// an audio file and share its base name) and "tmp" (conversion scratch). The root is derived from
// the storage directory the user chose; it is set once per run by the start-up code right after
// the database opened, and read from any thread afterwards.

// The library root for a storage directory: the directory itself when its last component is
// "Morvid" in any case, else its sub-folder "Morvid". Touches no disk.
QString libraryRootFor(const QString &storageDirectory);
// The root followed by "/Records".
QString recordsDirFor(const QString &libraryRoot);
// The root followed by "/.morvid.sqlite3".
QString databasePathFor(const QString &libraryRoot);

class LibraryPaths
{
public:
    LibraryPaths() = delete;

    static QString databaseFileName() { return QStringLiteral(".morvid.sqlite3"); }
    // Locked, beside the library folder itself, by the program that has the library open, for as
    // long as it runs: the lock of earlier versions (see LibraryLock).
    static QString lockFileName() { return QStringLiteral(".morvid.lock"); }
    static QString recordsDirName() { return QStringLiteral("Records"); }
    static QString tmpDirName() { return QStringLiteral("tmp"); }
    static QString sidecarsDirName() { return QStringLiteral("sidecars"); }
    // A file that is still being copied carries this suffix until it is complete.
    static QString partialSuffix() { return QStringLiteral(".moving"); }

    // Stores QDir::cleanPath(root). Thread-safe.
    static void setLibraryRoot(const QString &root);
    // The current root, empty until setLibraryRoot ran. Thread-safe.
    static QString libraryRoot();

    // "<root>/tmp" and "<root>/sidecars", or the same folders of the application data folder
    // while no root is set. Neither is created here; writers create them. Thread-safe.
    static QString tmpDir();
    static QString sidecarsDir();

    // How file names compare on this platform: exactly on Linux, where "Morvid" and "morvid"
    // are two folders; without regard to case on Windows and macOS.
    static Qt::CaseSensitivity pathCaseSensitivity();

    // Whether a and b name the same place: canonical paths (symbolic links resolved) when both
    // exist, else the cleaned paths, compared by pathCaseSensitivity().
    static bool samePath(const QString &a, const QString &b);

    // Moves one file by rename, or by a copy through "<destination>.moving" that is accepted only
    // at the source's size. A destination with the source's content counts as the file already
    // moved (the source is then deleted); a destination with other content is a clash: false, and
    // both files stay untouched. The source is deleted only once the destination holds a complete
    // copy; a partial file never outlives a failure.
    static bool moveFile(const QString &source, const QString &destination);

    // Moves the side files of the application data folder into the library's "sidecars".
    // Returns how many moved; leftBehind (optional) receives how many could not be moved.
    static int migrateSideFiles(int *leftBehind = nullptr);

    // Deletes the scratch files of the application data folder's "tmp" when the library lives
    // elsewhere; the library's own scratch folder is never touched here. Returns the count.
    static int removeStaleTmp();
};
