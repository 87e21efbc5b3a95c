#include "DatabaseManager.h"

#include "DbKeyProvider.h"
#include "Logger.h"
#include "PrivateFiles.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString &lastFailureText()
{
    static QString text;
    return text;
}

bool &keyRefusedFlag()
{
    static bool refused = false;
    return refused;
}

// The library init() opened last, so that reading threads can open it keyed as the main
// connection is. The key stays in memory, as the main connection's does; it is never logged.
struct OpenLibrary
{
    QMutex mutex;
    QString path;
    QString key;
    int generation = 0;
};

OpenLibrary &openLibrary()
{
    static OpenLibrary library;
    return library;
}

void rememberOpenLibrary(const QString &path, const QString &key)
{
    OpenLibrary &library = openLibrary();
    QMutexLocker lock(&library.mutex);
    library.path = path;
    library.key = key;
    ++library.generation;
}

void critical(const QString &message)
{
    DatabaseManager::logCritical(message);
}

// A database file goes together with its journal: a journal left by a killed run would be played
// back into the next file of that name.
void removeDatabaseFile(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

QString driverName()
{
    return QString::fromLatin1(SqlCipherDriver::driverName);
}

// PRAGMA key takes no bound value, so the key is spliced into the statement; only a key of the
// form the program makes (64 lower-case hexadecimal characters) is ever spliced.
bool runKeyPragma(QSqlDatabase &db, const QString &key)
{
    if (!DbKeyProvider::isWellFormedKey(key))
        return false;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA key = '%1'").arg(key));
    return true;
}

bool canReadSchema(QSqlDatabase &db, QSqlError *error = nullptr)
{
    QSqlQuery query(db);
    const bool ok = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!ok && error)
        *error = query.lastError();
    return ok;
}

// SQLite's result code for a damaged file (as opposed to 26, a file it cannot read as a database,
// which is what an encrypted file looks like before it is keyed).
const QString kCorruptCode = QStringLiteral("11");

// A first write in a transaction that is rolled back: an existing library in a folder or file
// that cannot be written opens without complaint, and would only fail at the first recording.
bool canWrite(QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (ok) {
        ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
        const int version = ok ? query.value(0).toInt() : 0;
        query.finish();
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    if (!ok)
        *error = query.lastError().text();
    QSqlQuery rollback(db);
    rollback.exec(QStringLiteral("ROLLBACK"));
    return ok;
}

// Every version of the library has the table "recordings" with "title" and "file_path"; a file
// with tables but without it belongs to another application. (Only this table is asked for, so
// that tables a later version adds never make a library look foreign.)
// False when the schema cannot be read (error set); foreign names the other file's first table.
bool findForeignTable(QSqlDatabase &db, QString *foreign, QString *error, int *errorCode = nullptr)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY name"))) {
        *error = query.lastError().text();
        if (errorCode)
            *errorCode = query.lastError().nativeErrorCode().toInt();
        return false;
    }
    QString first;
    bool hasRecordings = false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (first.isEmpty())
            first = name;
        hasRecordings = hasRecordings || name == QLatin1String("recordings");
    }
    if (first.isEmpty())
        return true; // no tables: a new library
    if (hasRecordings) {
        QSqlQuery columns(db);
        int found = 0;
        if (columns.exec(QStringLiteral("SELECT name FROM pragma_table_info('recordings')"))) {
            while (columns.next()) {
                const QString column = columns.value(0).toString();
                found += column == QLatin1String("title") || column == QLatin1String("file_path");
            }
        }
        if (found == 2)
            return true;
    }
    *foreign = hasRecordings ? QStringLiteral("recordings") : first;
    return true;
}

// Another application's database at the library's path is never written to: no tables are added
// to it and it is not encrypted.
bool refuseForeignDatabase(QSqlDatabase &db)
{
    QString foreign;
    QString error;
    if (!findForeignTable(db, &foreign, &error) || foreign.isEmpty())
        return false;
    critical(QStringLiteral("DatabaseManager: the file is not a Morvid library (it holds the table \"%1\"); left unchanged")
                 .arg(foreign));
    db.close();
    return true;
}

// SQLCipher writes whole pages of its default size; a file without SQLite's header whose size is
// not a whole number of them was never written by it.
constexpr qint64 kCipherPageSize = 4096;

} // namespace

bool isEncryptedDatabaseFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const QByteArray header = file.read(16);
    return !header.startsWith("SQLite format 3");
}

LibraryFileKind inspectLibraryFile(const QString &path, QString *detail)
{
    QFile file(path);
    if (!file.exists())
        return LibraryFileKind::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return LibraryFileKind::Unreadable;
    const qint64 size = file.size();
    if (size == 0)
        return LibraryFileKind::Empty;
    const QByteArray header = file.read(16);
    file.close();
    if (header != QByteArray("SQLite format 3\0", 16)) {
        if (size % kCipherPageSize == 0)
            return LibraryFileKind::Encrypted;
        if (detail)
            *detail = QStringLiteral("%1 bytes, neither a SQLite file nor whole encrypted pages").arg(size);
        return LibraryFileKind::Damaged;
    }

    LibraryFileKind kind = LibraryFileKind::Library;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(), DatabaseManager::inspectConnectionName());
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QString foreign;
        QString error;
        int errorCode = 0;
        if (!db.open()) {
            // Not judged here (a file it may not read, say); opening it for real says why.
        } else if (!findForeignTable(db, &foreign, &error, &errorCode)) {
            // Only SQLite's own verdict makes a file damaged: SQLITE_CORRUPT or SQLITE_NOTADB. A
            // busy file, or a hot journal that a read-only connection may not play back (a run
            // killed while writing), is a library for the read-write open to recover.
            const int primary = errorCode & 0xff;
            if (primary == 11 || primary == 26)
                kind = LibraryFileKind::Damaged;
            else
                error.clear();
        } else if (!foreign.isEmpty()) {
            kind = LibraryFileKind::Foreign;
            error = foreign;
        } else {
            QSqlQuery tables(db);
            if (tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && tables.next()
                && tables.value(0).toInt() == 0)
                kind = LibraryFileKind::Empty;
        }
        db.close();
        if (detail)
            *detail = error;
    }
    QSqlDatabase::removeDatabase(DatabaseManager::inspectConnectionName());
    return kind;
}

bool mayOpenAsLibrary(LibraryFileKind kind)
{
    return kind != LibraryFileKind::Foreign && kind != LibraryFileKind::Damaged;
}

QString DatabaseManager::lastFailure()
{
    return lastFailureText();
}

bool DatabaseManager::lastFailureRefusedKey()
{
    return keyRefusedFlag();
}

void DatabaseManager::logCritical(const QString &message)
{
    lastFailureText() = message;
    MORVID_LOG_CRITICAL(message);
}

bool DatabaseManager::init(QSqlDatabase &db, const QString &path, const QString &key)
{
    lastFailureText().clear();
    keyRefusedFlag() = false;
    rememberOpenLibrary(QString(), QString());
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: opening %1").arg(path));
    platform::makePrivateFolders(QFileInfo(path).absolutePath());
    // The library is the user's alone, whatever the umask. SQLite makes its journal with the
    // database file's mode, but the file itself with the umask's: so it is made here, 0600, or
    // narrowed when an earlier version left it wider, with a journal a killed run left.
    platform::preparePrivateFile(path);
    platform::narrowToOwner(path + QStringLiteral("-journal"));

    if (QSqlDatabase::contains(connectionName())) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName());
    }
    db = QSqlDatabase::addDatabase(driverName(), connectionName());
    db.setDatabaseName(path);
    if (!db.open()) {
        critical(QStringLiteral("DatabaseManager: cannot open DB: %1").arg(db.lastError().text()));
        return false;
    }

    // A plain file is judged before a key would convert it; an encrypted one once it is keyed.
    if (canReadSchema(db) && refuseForeignDatabase(db))
        return false;
    if (!key.isEmpty() && (!applyKey(db, key) || refuseForeignDatabase(db)))
        return false;
    if (!createSchema(db))
        return false;

    QString writeError;
    if (!canWrite(db, &writeError)) {
        critical(QStringLiteral("DatabaseManager: the library cannot be written: %1").arg(writeError));
        return false;
    }
    rememberOpenLibrary(path, key);
    return true;
}

bool DatabaseManager::openReader(QSqlDatabase &db, const QString &name, int *generation)
{
    return openBeside(db, name, QStringLiteral("QSQLITE_OPEN_READONLY"), generation);
}

bool DatabaseManager::openWriter(QSqlDatabase &db, const QString &name, int *generation)
{
    // The window thread's connection may be reading when this one commits: wait for it rather
    // than fail.
    if (!openBeside(db, name, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWriterBusyTimeoutMs), generation))
        return false;
    // The library keeps a rollback journal: a transaction whose changes outgrow the page cache
    // would write them into the file before its commit, and hold the exclusive lock from then on,
    // so that every read of the window thread waits until the commit ends. Kept in memory, they
    // lock readers out for the commit alone.
    QSqlQuery spill(db);
    if (!spill.exec(QStringLiteral("PRAGMA cache_spill = OFF")))
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: connection %1 may write before its commits: %2")
                               .arg(name, spill.lastError().text()));
    return true;
}

bool DatabaseManager::openBeside(QSqlDatabase &db, const QString &name, const QString &options, int *generation)
{
    QString path;
    QString key;
    {
        OpenLibrary &library = openLibrary();
        QMutexLocker lock(&library.mutex);
        path = library.path;
        key = library.key;
        if (generation)
            *generation = library.generation;
    }
    if (path.isEmpty())
        return false;
    if (!QSqlDatabase::contains(name))
        db = QSqlDatabase::addDatabase(driverName(), name);
    else
        db = QSqlDatabase::database(name, false);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    QSqlError error;
    if (!db.open()) {
        error = db.lastError();
    } else if (!key.isEmpty() && !runKeyPragma(db, key)) {
        error = QSqlError(QString(), QStringLiteral("the key is not of the program's form"));
    } else if (canReadSchema(db, &error)) {
        return true;
    }
    MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: connection %1 cannot read the library: %2")
                           .arg(name, error.text()));
    db.close();
    return false;
}

int DatabaseManager::libraryGeneration()
{
    OpenLibrary &library = openLibrary();
    QMutexLocker lock(&library.mutex);
    return library.generation;
}

bool DatabaseManager::applyKey(QSqlDatabase &db, const QString &key)
{
    if (!DbKeyProvider::isWellFormedKey(key)) {
        keyRefusedFlag() = true; // no key of another form ever opens a library
        critical(QStringLiteral("DatabaseManager: the database key is not in the expected form"));
        return false;
    }

    QSqlError unkeyedError;
    if (!canReadSchema(db, &unkeyedError)) {
        if (unkeyedError.nativeErrorCode() == kCorruptCode) {
            critical(QStringLiteral("DatabaseManager: the database file is damaged: %1").arg(unkeyedError.text()));
            return false;
        }
        // Encrypted (or not a database at all): key it and read again.
        runKeyPragma(db, key);
        QSqlError keyedError;
        if (canReadSchema(db, &keyedError))
            return true;
        // SQLITE_NOTADB (26) or SQLITE_CORRUPT (11) is the file's verdict on the key; a busy or
        // locked file is none.
        const int primary = keyedError.nativeErrorCode().toInt() & 0xff;
        keyRefusedFlag() = primary == 26 || primary == 11;
        critical(QStringLiteral("DatabaseManager: encrypted DB could not be opened with the provided key: %1")
                     .arg(keyedError.text()));
        return false;
    }

    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: plaintext DB detected — migrating to AES-256 encrypted"));
    const QString plainPath = db.databaseName();
    const QString encryptedPath = plainPath + QStringLiteral(".enc.tmp");
    removeDatabaseFile(encryptedPath);
    platform::preparePrivateFile(encryptedPath); // becomes the library: made 0600 (see init())

    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("ATTACH DATABASE ? AS encrypted KEY ?"));
        query.addBindValue(encryptedPath);
        query.addBindValue(key);
        if (!query.exec()) {
            critical(QStringLiteral("DatabaseManager: migration ATTACH failed: %1").arg(query.lastError().text()));
            removeDatabaseFile(encryptedPath);
            return false;
        }
        const bool exported = query.exec(QStringLiteral("SELECT sqlcipher_export('encrypted')"))
                              && copyUserVersion(query, QStringLiteral("encrypted"));
        if (!exported) {
            critical(QStringLiteral("DatabaseManager: sqlcipher_export() failed: %1").arg(query.lastError().text()));
            query.finish();
            QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE encrypted"));
            removeDatabaseFile(encryptedPath);
            return false;
        }
        query.finish();
        QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE encrypted"));
    }
    db.close();

    const QString backupPath = plainPath + QStringLiteral(".bak");
    QFile::remove(backupPath);
    if (!QFile::rename(plainPath, backupPath)) {
        critical(QStringLiteral("DatabaseManager: migration could not back up original DB"));
        removeDatabaseFile(encryptedPath);
        db.open();
        return false;
    }
    if (!QFile::rename(encryptedPath, plainPath)) {
        critical(QStringLiteral("DatabaseManager: migration could not move encrypted DB into place"));
        QFile::rename(backupPath, plainPath);
        db.open();
        return false;
    }
    if (!db.open()) {
        critical(QStringLiteral("DatabaseManager: cannot reopen encrypted DB: %1").arg(db.lastError().text()));
        return false;
    }
    runKeyPragma(db, key);
    if (!canReadSchema(db)) {
        critical(QStringLiteral("DatabaseManager: encrypted DB verification failed after migration"));
        return false;
    }
    QFile::remove(backupPath);
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: migration to encrypted DB complete"));
    return true;
}

bool DatabaseManager::keyOpensFile(const QString &path, const QString &key, QString *detail)
{
    bool opens = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(), keyCheckConnectionName());
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlError error;
            if (!runKeyPragma(db, key)) {
                opens = false;
                error = QSqlError(QString(), QStringLiteral("the stored key is not of the program's form"));
            } else if (!canReadSchema(db, &error)) {
                // SQLITE_NOTADB (26) or SQLITE_CORRUPT (11); a busy or locked file is no verdict.
                const int primary = error.nativeErrorCode().toInt() & 0xff;
                opens = primary != 26 && primary != 11;
            }
            if (!opens && detail)
                *detail = error.text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(keyCheckConnectionName());
    return opens;
}

bool DatabaseManager::decryptToPlaintext(const QString &path, const QString &key)
{
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: decrypting DB to plaintext"));
    const QString plainPath = path + QStringLiteral(".plain.tmp");
    const QString backupPath = path + QStringLiteral(".bak");
    removeDatabaseFile(plainPath);
    platform::preparePrivateFile(plainPath); // becomes the library: made 0600 (see init())

    bool exported = false;
    {
        QSqlDatabase temp = QSqlDatabase::addDatabase(driverName(), decryptConnectionName());
        temp.setDatabaseName(path);
        if (!temp.open()) {
            critical(QStringLiteral("DatabaseManager: decryptToPlaintext cannot open DB: %1").arg(temp.lastError().text()));
        } else if (!runKeyPragma(temp, key) || !canReadSchema(temp)) {
            critical(QStringLiteral("DatabaseManager: decryptToPlaintext: wrong key"));
        } else {
            QSqlQuery query(temp);
            query.prepare(QStringLiteral("ATTACH DATABASE ? AS plaintext KEY ''"));
            query.addBindValue(plainPath);
            if (!query.exec()) {
                critical(QStringLiteral("DatabaseManager: decryptToPlaintext ATTACH failed: %1")
                             .arg(query.lastError().text()));
            } else {
                exported = query.exec(QStringLiteral("SELECT sqlcipher_export('plaintext')"))
                           && copyUserVersion(query, QStringLiteral("plaintext"));
                if (!exported)
                    critical(QStringLiteral("DatabaseManager: decryptToPlaintext export failed: %1")
                                 .arg(query.lastError().text()));
                query.finish();
                QSqlQuery(temp).exec(QStringLiteral("DETACH DATABASE plaintext"));
                if (!exported)
                    removeDatabaseFile(plainPath);
            }
        }
        temp.close();
    }
    QSqlDatabase::removeDatabase(decryptConnectionName());
    if (!exported) {
        removeDatabaseFile(plainPath);
        return false;
    }

    QFile::remove(backupPath);
    if (!QFile::rename(path, backupPath)) {
        critical(QStringLiteral("DatabaseManager: decryptToPlaintext could not back up encrypted DB"));
        removeDatabaseFile(plainPath);
        return false;
    }
    if (!QFile::rename(plainPath, path)) {
        critical(QStringLiteral("DatabaseManager: decryptToPlaintext could not move plaintext DB into place"));
        QFile::rename(backupPath, path);
        return false;
    }
    QFile::remove(backupPath);
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: decryption to plaintext complete"));
    return true;
}

bool DatabaseManager::restoreBackupIfMissing(const QString &path)
{
    const QString backupPath = path + QStringLiteral(".bak");
    if (QFileInfo::exists(path) || !QFileInfo::exists(backupPath))
        return false;
    if (QFile::rename(backupPath, path)) {
        MORVID_LOG_WARNING(QStringLiteral(
            "DatabaseManager: database missing but its .bak was there — put it back (interrupted encryption change)"));
        return true;
    }
    critical(QStringLiteral("DatabaseManager: database missing and its .bak could not be put back: %1").arg(backupPath));
    return false;
}

int DatabaseManager::removeLeftoverCopies(const QString &path)
{
    int removed = 0;
    for (const QString &suffix : {QStringLiteral(".bak"), QStringLiteral(".enc.tmp"), QStringLiteral(".plain.tmp")}) {
        const QString copy = path + suffix;
        QFile::remove(copy + QStringLiteral("-journal"));
        if (QFileInfo::exists(copy) && QFile::remove(copy)) {
            MORVID_LOG_INFO(QStringLiteral("DatabaseManager: removed a leftover database copy (%1)").arg(suffix));
            ++removed;
        }
    }
    return removed;
}

void DatabaseManager::close(QSqlDatabase &db)
{
    if (db.connectionName() == connectionName())
        rememberOpenLibrary(QString(), QString()); // readers open nothing more once it is closed
    if (db.isOpen()) {
        db.close();
        MORVID_LOG_DEBUG(QStringLiteral("DatabaseManager: connection closed"));
    }
}
