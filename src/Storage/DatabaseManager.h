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

    static constexpr int kSchemaVersion = 12;
    static QString connectionName() { return QStringLiteral("morvid"); }
    static QString decryptConnectionName() { return QStringLiteral("morvid_decrypt_tmp"); }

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
    // Replaces the encrypted file at path by a plain copy, through a temporary connection.
    static bool decryptToPlaintext(const QString &path, const QString &key);
    // Puts "<path>.bak" back when the database file is missing (an interrupted switch).
    static bool restoreBackupIfMissing(const QString &path);
    // Deletes leftover ".bak", ".enc.tmp" and ".plain.tmp" copies; returns how many.
    static int removeLeftoverCopies(const QString &path);
    // Closes an open connection; it stays registered.
    static void close(QSqlDatabase &db);

    // The text of the last failure of init() (empty after a success), for dialogs.
    static QString lastFailure();
    // Logs at CRITICAL and keeps the text for lastFailure().
    static void logCritical(const QString &message);

    // --- Schema and upgrades --------------------------------------------------------------------

    static bool createSchema(QSqlDatabase &db);
    static bool migrate(QSqlDatabase &db);
    static bool applyMigration(QSqlDatabase &db, int step);
    static bool columnExists(QSqlDatabase &db, const QString &table, const QString &column);
    // Copies the main database's user_version into the attached schema ("encrypted" or "plaintext").
    static bool copyUserVersion(QSqlQuery &query, const QString &schema);
    static void ensureSearchIndex(QSqlDatabase &db);
};

// Whether the file at path looks encrypted: it exists, can be read, and does not begin with
// SQLite's header "SQLite format 3". A missing or unreadable file is not; an empty one is.
bool isEncryptedDatabaseFile(const QString &path);
