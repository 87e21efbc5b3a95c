#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The library database: opening and keying, the switch between a plain and an encrypted file,
// and the schema with its upgrades. Free functions with no state of their own besides the
// process-wide full-text flag; everything runs on the calling (main) thread and reports through
// its result and one log line.
//
// Side files of a switch, each named by appending a suffix to the database path:
//   ".bak"        the file as it stood before the switch;
//   ".enc.tmp"    the encrypted copy being built;
//   ".plain.tmp"  the plain copy being built.
// At every moment at least one complete copy of the library exists: the database file itself,
// or (between the two renames of a switch) its ".bak", which restoreBackupIfMissing puts back.
class DatabaseManager
{
public:
    DatabaseManager() = delete;

    static constexpr int kSchemaVersion = 14;
    static QString connectionName() { return QStringLiteral("morvid"); }
    static QString decryptConnectionName() { return QStringLiteral("morvid_decrypt_tmp"); }
    static QString inspectConnectionName() { return QStringLiteral("morvid_inspect_tmp"); }

    // Whether the full-text index could be created; set once when the database opens. False
    // makes search use plain LIKE matching.
    static inline bool ftsAvailable = false;

    // --- Opening, keying and the encryption switch --------------------------------------------

    // Opens the library as connection "morvid" into db, keys it when key is not empty (converting
    // a plain file to an encrypted one), then builds or upgrades the schema and makes sure the
    // library can be written. True when the database is ready.
    static bool init(QSqlDatabase &db, const QString &path, const QString &key);
    // Given an open, unkeyed connection: keys an encrypted file, or converts a plain one in place.
    static bool applyKey(QSqlDatabase &db, const QString &key);
    // Whether key opens the encrypted file at path, tried through a read-only connection of its
    // own that writes nothing. False only on SQLite's verdict that the keyed file is no database
    // (another key, or bytes that were never a library), with that verdict in *detail; a file that
    // cannot be opened at all counts as true here and is left to init() to report.
    static bool keyOpensFile(const QString &path, const QString &key, QString *detail = nullptr);
    static QString keyCheckConnectionName() { return QStringLiteral("morvid_keycheck_tmp"); }
    // Replaces the encrypted file at path by a plain copy, through a temporary connection.
    static bool decryptToPlaintext(const QString &path, const QString &key);
    // Puts "<path>.bak" back when the database file is missing (an interrupted switch).
    static bool restoreBackupIfMissing(const QString &path);
    // Deletes leftover ".bak", ".enc.tmp" and ".plain.tmp" copies; returns how many.
    static int removeLeftoverCopies(const QString &path);
    // Closes an open connection; it stays registered.
    static void close(QSqlDatabase &db);

    // Opens a read-only connection `name` to the library the last successful init() opened,
    // keyed as that one is, for a thread that reads beside the main one; the calling thread
    // owns it. False when no library is open or the connection cannot read it (logged, without
    // the key). `generation` receives the opening it belongs to (see libraryGeneration()).
    // Thread-safe.
    static bool openReader(QSqlDatabase &db, const QString &name, int *generation = nullptr);
    // The same for a thread that writes beside the main one: read-write, and waiting up to
    // kWriterBusyTimeoutMs for another connection's lock instead of failing at once. Its
    // transactions keep their changes in memory until they commit, so that they lock the other
    // connections' reads out only while the commit writes, however large they are.
    static bool openWriter(QSqlDatabase &db, const QString &name, int *generation = nullptr);
    static constexpr int kWriterBusyTimeoutMs = 30000;
    // Changes with each init(): a reader whose generation differs reads a library that is no
    // longer the open one and opens again. Thread-safe.
    static int libraryGeneration();

    // The text of the last failure of init() (empty after a success), for dialogs.
    static QString lastFailure();
    // Whether the last init() failed on SQLite's verdict that the keyed file is no database (another
    // key, or bytes that were never a library) or on a key not of the program's form, as keyOpensFile()
    // judges; nothing was written then.
    static bool lastFailureRefusedKey();
    // Logs at CRITICAL and keeps the text for lastFailure().
    static void logCritical(const QString &message);

    // --- Schema and upgrades --------------------------------------------------------------------

    static bool createSchema(QSqlDatabase &db);
    static bool migrate(QSqlDatabase &db);
    static bool applyMigration(QSqlDatabase &db, int step);
    // Makes every index of the schema that the library lacks (after the upgrades, at every
    // opening); one that cannot be made is logged.
    static void ensureIndexes(QSqlDatabase &db);
    static bool columnExists(QSqlDatabase &db, const QString &table, const QString &column);
    // Copies the main database's user_version into the attached schema ("encrypted" or "plaintext").
    static bool copyUserVersion(QSqlQuery &query, const QString &schema);
    static void ensureSearchIndex(QSqlDatabase &db);

private:
    // Opens connection `name` beside the main one with the driver's `options`, keyed as it is.
    static bool openBeside(QSqlDatabase &db, const QString &name, const QString &options, int *generation);
};

// Whether the file at path looks encrypted: it exists, can be read, is not empty and does not
// begin with SQLite's header "SQLite format 3". A missing, unreadable or empty file is not (an
// empty file is what a start killed before its first write leaves: a new library).
bool isEncryptedDatabaseFile(const QString &path);

// What lies at the library's database path, judged without writing to it.
enum class LibraryFileKind {
    Missing, // no file: a new library
    Empty, // 0 bytes, or a SQLite file without tables: a new library
    Library, // a plain SQLite file with the library's "recordings" table
    Encrypted, // no SQLite header, whole 4096-byte pages: what SQLCipher writes
    Foreign, // a plain SQLite file with tables of another application
    Damaged, // neither a SQLite file nor whole encrypted pages, or a SQLite file that cannot be read
    Unreadable, // exists but cannot be opened for reading
};
// Judges the file at path; a plain file is read through a read-only connection of its own. For
// Foreign and Damaged, detail names what was found (a table name, an error text).
LibraryFileKind inspectLibraryFile(const QString &path, QString *detail = nullptr);
// Whether a file of this kind may be opened as the library (and be written to).
bool mayOpenAsLibrary(LibraryFileKind kind);
