#pragma once

#include <QSqlDriver>
#include <QString>

#include <memory>

struct sqlite3;
class QSqlDatabase;

// A Qt SQL driver over SQLCipher's C API, registered as "QSQLCIPHER".
//
// Behaves like Qt's SQLite driver: prepared statements with positional and named placeholders,
// every QVariant value type bound (null values of Qt's value types bind as SQL NULL, as in Qt's
// own drivers), blobs as QByteArray, transactions, last insert id, rows affected, error texts
// with SQLite's result code as the native error code.
//
// Connect options (QSqlDatabase::setConnectOptions, separated by ";"):
//   QSQLITE_BUSY_TIMEOUT=<ms>   how long a statement waits for another connection's lock
//                               (default 5000 ms) before it fails with "database is locked";
//   QSQLITE_OPEN_READONLY       open without write access.
//
// Keying is left to SQL ("PRAGMA key", "ATTACH ... KEY") so the driver knows nothing of keys.
// Like every Qt SQL connection, one driver is used by the thread that opened it only.
class SqlCipherDriver : public QSqlDriver
{
    Q_OBJECT

public:
    static constexpr const char *driverName = "QSQLCIPHER";
    // Registers the driver with Qt under "QSQLCIPHER"; further calls do nothing.
    static void registerDriver();
    // The SQLite handle of an open connection of this driver; null otherwise.
    static sqlite3 *nativeHandle(const QSqlDatabase &db);

    explicit SqlCipherDriver(QObject *parent = nullptr);
    ~SqlCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &connectOptions) override;
    void close() override;
    QSqlResult *createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QVariant handle() const override;

    struct Private;

private:
    bool runSimple(const char *sql, const QString &what);

    std::unique_ptr<Private> d;
};
