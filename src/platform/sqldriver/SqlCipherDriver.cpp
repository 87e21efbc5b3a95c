/*
 * Implements a Qt SQL driver and its query results on SQLite's C API. The driver opens one
 * connection and hands the same Private block to its results, which prepare a statement, bind
 * values, and step rows into QVariants. Running a statement takes its first step at once, so
 * errors and change counts are known before a row is asked for; that first row waits until a fetch
 * collects it. Closing the connection finalizes the statements of the live results before the
 * handle goes, and a result checks that the driver still exists before it touches the shared
 * block. Schema queries bypass the result class and run through a small row visitor.
 */
#include "SqlCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <QTime>

#include <limits>
#include <mutex>
#include <vector>

// sqlite3 is an incomplete type here, and Qt's metatype system accepts a pointer to such a type
// only when it is declared opaque. handle() needs this to put the pointer into a QVariant.
Q_DECLARE_OPAQUE_POINTER(sqlite3 *)
Q_DECLARE_METATYPE(sqlite3 *)

namespace {

constexpr int defaultBusyTimeoutMs = 5000;

// Takes SQLite's byte count rather than looking for a terminator, so text with embedded NULs keeps
// its full length: 10 bytes become 5 QChars. The characters are copied, because the buffer belongs
// to the statement.
QString fromUtf16(const void *text, int bytes)
{
    return QString(static_cast<const QChar *>(text), bytes / int(sizeof(QChar)));
}

// SQLite's message for the connection's last error, with its result code as native code.
QSqlError errorFor(sqlite3 *db, const QString &what, QSqlError::ErrorType type, int code)
{
    // The connection holds only its latest error, so callers build the QSqlError before they
    // reset, finalize or close anything. Without a handle, as when opening fails for lack of
    // memory, the text comes from the code alone.
    const QString text = db ? QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(db)))
                            : QString::fromUtf8(sqlite3_errstr(code));
    return QSqlError(what, text, type, QString::number(code));
}

// Qt's convention: a null value of one of its value types binds as SQL NULL.
bool isNullValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // In Qt 6 a QVariant that holds a null QString is not itself null, so the held value must be
    // asked. QString() therefore binds as NULL, while QString("") binds as empty text.
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return static_cast<const QDateTime *>(value.constData())->isNull();
    case QMetaType::QDate:
        return static_cast<const QDate *>(value.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime *>(value.constData())->isNull();
    default:
        return false;
    }
}

// Declared column type to the Qt type SQLite's affinity rules suggest.
QMetaType metaTypeForDeclaration(const char *declared)
{
    // SQLite reports no declared type for expressions such as count(*); these count as text.
    if (!declared)
        return QMetaType::fromType<QString>();
    const QByteArray decl = QByteArray(declared).toLower();
    // The order of these tests matters, as the first match wins: "BIGINT" gives qlonglong, and so
    // does "FLOATING POINT", because "point" contains "int". A declaration that matches nothing,
    // such as "VARCHAR(20)", falls through to QString.
    if (decl.contains("int"))
        return QMetaType::fromType<qlonglong>();
    if (decl.contains("real") || decl.contains("floa") || decl.contains("doub") || decl.contains("numeric"))
        return QMetaType::fromType<double>();
    if (decl.contains("blob"))
        return QMetaType::fromType<QByteArray>();
    if (decl.contains("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

// Tells exec() whether the connection's last row id can belong to this statement. Eight characters
// are enough for either keyword: "  insert into t" is cut to "INSERT I".
bool isInsertStatement(const char *sql)
{
    if (!sql)
        return false;
    const QByteArray head = QByteArray(sql).trimmed().left(8).toUpper();
    return head.startsWith("INSERT") || head.startsWith("REPLACE");
}

} // namespace

// Declared ahead because Private keeps pointers to results, while the result class itself needs
// Private complete.
class SqlCipherResult;

// State shared by the driver, which owns it, and its results, which hold a plain pointer to it.
struct SqlCipherDriver::Private
{
    // Null whenever the connection is closed; results read it through connection() before each
    // use.
    sqlite3 *db = nullptr;
    QList<SqlCipherResult *> results; // live results; their statements are finalized on close
};

// One statement of the driver. Rows are read into QVariants as they are stepped; unless the
// query is forward-only, every row read is kept so that QSqlQuery can move backwards.
class SqlCipherResult : public QSqlResult
{
public:
    // Adds itself to the shared list so that close() can reach its statement.
    explicit SqlCipherResult(const SqlCipherDriver *driver, SqlCipherDriver::Private *shared)
        : QSqlResult(driver), m_driver(driver), m_shared(shared)
    {
        m_shared->results.append(this);
    }

    ~SqlCipherResult() override
    {
        // Once the driver is destroyed the QPointer is null and m_shared dangles, so the list is
        // touched only while the driver lives.
        finalize();
        if (m_driver)
            m_shared->results.removeOne(this);
    }

    // May be called repeatedly. Setting m_done keeps stepRow() from using the statement that is
    // gone.
    void finalize()
    {
        if (m_stmt) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
        m_pending.reset();
        m_done = true;
    }

    // The connection is closing: the statement must not outlive it.
    void connectionClosing()
    {
        finalize();
        // Rows already cached are still held, but an inactive result makes fetch() refuse them and
        // record() return an empty record.
        setActive(false);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int field) override
    {
        return field >= 0 && field < m_row.size() ? m_row.at(field) : QVariant();
    }

    // SQL NULL is stored by readRow() as a null QVariant, so the variant's own null flag answers
    // for the column. A field out of range also counts as null.
    bool isNull(int field) override
    {
        return field < 0 || field >= m_row.size() || m_row.at(field).isNull();
    }

    // A query run directly takes the same path as a prepared one, including the check of its
    // parameter count against the bound values.
    bool reset(const QString &query) override
    {
        if (!prepare(query))
            return false;
        return exec();
    }

    // Compiles the text into m_stmt without running it. A failure is kept in m_prepareError as
    // well as in lastError, so that a later exec() can report the real cause.
    bool prepare(const QString &query) override
    {
        // The old statement must go first: the prepare call below overwrites m_stmt, and the old
        // one would leak.
        finalize();
        clearRows();
        m_prepareError = QSqlError();
        sqlite3 *db = connection();
        if (!db) {
            m_prepareError = QSqlError(QStringLiteral("Unable to prepare statement"),
                                       QStringLiteral("the connection is not open"),
                                       QSqlError::ConnectionError);
            setLastError(m_prepareError);
            return false;
        }

        const void *tail = nullptr;
        // The length is in bytes and includes the terminator, so "SELECT 1" passes (8 + 1) * 2 =
        // 18. The tail points into the query's own buffer and is read below up to that terminator.
        const int rc = sqlite3_prepare16_v2(db, query.constData(), int((query.size() + 1) * sizeof(QChar)),
                                            &m_stmt, &tail);
        if (rc != SQLITE_OK) {
            m_prepareError = errorFor(db, QStringLiteral("Unable to prepare statement"),
                                      QSqlError::StatementError, rc);
            setLastError(m_prepareError);
            finalize();
            return false;
        }
        // SQLite compiles only the first statement and returns the rest as the tail. "SELECT 1; ;"
        // leaves just a separator and is accepted; "SELECT 1; SELECT 2" leaves a second statement
        // and is refused rather than silently dropped.
        if (tail) {
            const QString rest = QString::fromUtf16(static_cast<const char16_t *>(tail)).trimmed();
            bool onlySeparators = true;
            for (QChar c : rest)
                onlySeparators = onlySeparators && (c == QLatin1Char(';') || c.isSpace());
            if (!onlySeparators) {
                m_prepareError = QSqlError(QStringLiteral("Unable to execute multiple statements at a time"),
                                           QString(), QSqlError::StatementError,
                                           QString::number(SQLITE_MISUSE));
                setLastError(m_prepareError);
                finalize();
                return false;
            }
        }
        // Blank text compiles with SQLITE_OK but yields no statement, so this case needs its own
        // error.
        if (!m_stmt) {
            m_prepareError = QSqlError(QStringLiteral("Unable to prepare statement"),
                                       QStringLiteral("the query holds no statement"),
                                       QSqlError::StatementError, QString::number(SQLITE_MISUSE));
            setLastError(m_prepareError);
            return false;
        }
        m_done = false;
        return true;
    }

    // Binds the values, then takes the first step right away. A first row is parked in m_pending
    // for the fetch methods; a statement that returns no rows is finished when this returns.
    bool exec() override
    {
        clearRows();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        sqlite3 *db = connection();
        if (!m_stmt || !db) {
            setLastError(m_prepareError.isValid()
                             ? m_prepareError
                             : QSqlError(QStringLiteral("Unable to execute statement"),
                                         QStringLiteral("no statement is prepared"),
                                         QSqlError::StatementError));
            return false;
        }

        // SQLite refuses to bind to a statement that is still mid-run, so the reset comes first.
        // Clearing the bindings keeps values of an earlier run out of this one.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        const QList<QVariant> &values = boundValues();
        const int parameters = sqlite3_bind_parameter_count(m_stmt);
        // SQLite would read an unbound parameter as NULL without complaint. With this check, two
        // placeholders and one bound value give an error instead.
        if (parameters != values.size()) {
            setLastError(QSqlError(QStringLiteral("Parameter count mismatch"),
                                   QStringLiteral("the statement takes %1 value(s), %2 bound")
                                       .arg(parameters)
                                       .arg(values.size()),
                                   QSqlError::StatementError, QString::number(SQLITE_RANGE)));
            return false;
        }
        for (int i = 0; i < parameters; ++i) {
            // SQLite numbers parameters from 1, the value list from 0.
            const int rc = bind(i + 1, values.at(i));
            if (rc != SQLITE_OK) {
                setLastError(errorFor(db, QStringLiteral("Unable to bind parameters"),
                                      QSqlError::StatementError, rc));
                sqlite3_clear_bindings(m_stmt);
                return false;
            }
        }

        // Must precede the first readRow(), which takes the type of a NULL column from the list
        // built here.
        buildRecord();
        const int changesBefore = sqlite3_total_changes(db);
        m_done = false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            // The step has already consumed this row, so it is kept for the first stepRow() call;
            // otherwise the query would lose its first row.
            m_pending = std::make_unique<QList<QVariant>>(readRow());
        } else if (rc == SQLITE_DONE) {
            m_done = true;
        } else {
            setLastError(errorFor(db, QStringLiteral("Unable to execute statement"),
                                  QSqlError::StatementError, rc));
            sqlite3_reset(m_stmt);
            m_done = true;
            return false;
        }

        // sqlite3_changes() keeps the last data statement's count across DDL, and the running
        // total also counts rows written by nested statements (virtual tables, triggers).
        m_rowsAffected = sqlite3_total_changes(db) == changesBefore ? 0 : sqlite3_changes(db);
        // SQLite keeps the last row id from earlier inserts, so it is reported only if this
        // statement is an insert that changed something. An INSERT OR IGNORE that skips its row
        // gives an invalid QVariant, not an old id.
        m_lastInsertId = (m_rowsAffected > 0 && isInsertStatement(sqlite3_sql(m_stmt)))
                             ? QVariant(qlonglong(sqlite3_last_insert_rowid(db)))
                             : QVariant();
        if (m_done)
            sqlite3_reset(m_stmt); // releases the statement's locks at once
        setSelect(sqlite3_column_count(m_stmt) > 0);
        setActive(true);
        return true;
    }

    // Moves to a row by stepping as far as needed. With the cache, earlier rows stay reachable; in
    // forward-only mode the rows passed over are lost and a lower index fails.
    bool fetch(int index) override
    {
        if (index < 0 || !isActive() || !isSelect())
            return false;
        if (!isForwardOnly()) {
            // Index 5 with 3 rows cached needs 3 more steps. If the rows end first, those already
            // read stay cached and the position does not move.
            while (int(m_cache.size()) <= index) {
                QList<QVariant> row;
                if (!stepRow(&row))
                    return false;
                m_cache.push_back(std::move(row));
            }
            m_row = m_cache[size_t(index)];
            setAt(index);
            return true;
        }
        // The positions before the first and after the last row are negative. Both map to -1, so
        // that fetch(0) on a fresh result steps exactly once.
        int current = at() < 0 ? -1 : at();
        if (index < current)
            return false;
        while (current < index) {
            if (!stepRow(&m_row))
                return false;
            ++current;
        }
        setAt(index);
        return true;
    }

    bool fetchFirst() override { return fetch(0); }

    // SQLite cannot jump to the end, so all remaining rows are stepped through. Unless the query
    // is forward-only, they are all held in memory.
    bool fetchLast() override
    {
        if (!isActive() || !isSelect())
            return false;
        if (!isForwardOnly()) {
            QList<QVariant> row;
            // Reusing the moved-from row is fine, as stepRow() assigns it anew before returning
            // true. With 2 rows cached and 3 left, the cache ends at 5 and the position at 4.
            while (stepRow(&row))
                m_cache.push_back(std::move(row));
            if (m_cache.empty())
                return false;
            m_row = m_cache.back();
            setAt(int(m_cache.size()) - 1);
            return true;
        }
        int current = at() < 0 ? -1 : at();
        QList<QVariant> row;
        bool any = false;
        // Only the newest row is kept while counting: from the start, 5 rows take current from -1
        // to 4.
        while (stepRow(&row)) {
            m_row = std::move(row);
            ++current;
            any = true;
        }
        if (!any)
            return false;
        setAt(current);
        return true;
    }

    // SQLite does not know the row count before stepping to the end; -1 is Qt's value for an
    // unknown size.
    int size() override { return -1; }
    // Stays -1 until a statement has run successfully.
    int numRowsAffected() override { return m_rowsAffected; }
    QVariant lastInsertId() const override { return isActive() ? m_lastInsertId : QVariant(); }
    QSqlRecord record() const override { return isActive() ? m_record : QSqlRecord(); }

    // Ends the current run and its locks but keeps the statement compiled, so exec() can run it
    // again. m_done is needed because stepping a reset statement would start it over.
    void detachFromResultSet() override
    {
        if (m_stmt)
            sqlite3_reset(m_stmt);
        m_pending.reset();
        m_done = true;
    }

    QVariant handle() const override { return QVariant(); }

private:
    // Null when the driver is destroyed or closed. The driver is tested first, since the shared
    // block dies with it.
    sqlite3 *connection() const { return m_driver ? m_shared->db : nullptr; }

    // Forgets everything the last run produced but leaves the statement alone, so exec() can call
    // it before running the same statement again.
    void clearRows()
    {
        m_row.clear();
        m_cache.clear();
        m_pending.reset();
        m_record.clear();
        m_rowsAffected = -1;
        m_lastInsertId = QVariant();
    }

    // Picks the SQLite storage type from the variant's type and returns SQLite's result code.
    // SQLITE_TRANSIENT makes SQLite copy text and blobs at once, which is required because the
    // buffers here are locals that end with the call.
    int bind(int index, const QVariant &value)
    {
        if (isNullValue(value))
            return sqlite3_bind_null(m_stmt, index);
        switch (value.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // An empty but non-null array still has a non-null data pointer, so it is stored as a
            // zero-length blob and not as NULL.
            return sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
            return sqlite3_bind_int(m_stmt, index, value.toInt());
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(m_stmt, index, value.toLongLong());
        case QMetaType::ULongLong: {
            const qulonglong v = value.toULongLong();
            // SQLite integers are signed 64-bit. 9223372036854775807 still binds as an integer;
            // 9223372036854775808 would turn negative and is bound as decimal text.
            if (v > qulonglong(std::numeric_limits<sqlite3_int64>::max())) {
                const QString text = QString::number(v);
                return sqlite3_bind_text16(m_stmt, index, text.constData(), int(text.size() * sizeof(QChar)),
                                           SQLITE_TRANSIENT);
            }
            return sqlite3_bind_int64(m_stmt, index, sqlite3_int64(v));
        }
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(m_stmt, index, value.toDouble());
        // SQLite has no date or time type, so these are stored as ISO-style text with
        // milliseconds; five past nine in the morning binds as "09:05:00.000".
        case QMetaType::QDateTime:
            return bindText(index, value.toDateTime().toString(Qt::ISODateWithMs));
        case QMetaType::QDate:
            return bindText(index, value.toDate().toString(Qt::ISODate));
        case QMetaType::QTime:
            return bindText(index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
        case QMetaType::QString:
            return bindText(index, *static_cast<const QString *>(value.constData()));
        default:
            // Other types are stored by their string form if they have one, a QUuid for example.
            // The rest fail here, and exec() reports the bind error.
            if (value.canConvert<QString>())
                return bindText(index, value.toString());
            return SQLITE_MISMATCH;
        }
    }

    // The length is in bytes without the terminator: "abc" passes 6.
    int bindText(int index, const QString &text)
    {
        return sqlite3_bind_text16(m_stmt, index, text.constData(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }

    // Fills m_record and m_columnTypes side by side, one entry per result column. The types come
    // from the declarations, so count(*) is listed as QString although its values arrive as
    // qlonglong.
    void buildRecord()
    {
        m_record.clear();
        m_columnTypes.clear();
        const int columns = sqlite3_column_count(m_stmt);
        for (int i = 0; i < columns; ++i) {
            const QString name = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
            const QMetaType type = metaTypeForDeclaration(sqlite3_column_decltype(m_stmt, i));
            m_record.append(QSqlField(name, type));
            m_columnTypes.append(type);
        }
    }

    // Copies the current row out of the statement, since SQLite's column buffers last only until
    // the next step. The type follows each stored value rather than the column's declaration, as
    // SQLite lets the two differ.
    QList<QVariant> readRow() const
    {
        const int columns = sqlite3_column_count(m_stmt);
        QList<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(m_stmt, i)) {
            case SQLITE_INTEGER: {
                const qlonglong v = sqlite3_column_int64(m_stmt, i);
                if (numericalPrecisionPolicy() == QSql::LowPrecisionInt32)
                    row.append(int(v));
                else
                    row.append(v);
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(m_stmt, i);
                // The low-precision integer policies cut off the fraction, so 2.7 becomes 2; the
                // other policies keep the double.
                switch (numericalPrecisionPolicy()) {
                case QSql::LowPrecisionInt32:
                    row.append(int(v));
                    break;
                case QSql::LowPrecisionInt64:
                    row.append(qlonglong(v));
                    break;
                default:
                    row.append(v);
                    break;
                }
                break;
            }
            case SQLITE_BLOB: {
                const void *blob = sqlite3_column_blob(m_stmt, i);
                const int bytes = sqlite3_column_bytes(m_stmt, i);
                QByteArray value(bytes, Qt::Uninitialized);
                // For a zero-length blob SQLite returns a null pointer, which must not reach
                // memcpy.
                if (bytes > 0)
                    memcpy(value.data(), blob, size_t(bytes));
                row.append(value);
                break;
            }
            case SQLITE_NULL:
                // A null variant that still carries the declared type, so callers can tell what
                // kind of value is absent.
                row.append(QVariant(i < m_columnTypes.size() ? m_columnTypes.at(i) : QMetaType()));
                break;
            default: { // text
                // The text call comes first because it may convert the value to UTF-16; the byte
                // count after it then matches that buffer.
                const void *text = sqlite3_column_text16(m_stmt, i);
                const int bytes = sqlite3_column_bytes16(m_stmt, i);
                row.append(text ? fromUtf16(text, bytes) : QString(QLatin1String("")));
                break;
            }
            }
        }
        return row;
    }

    // The next row of the statement, or false at its end or on an error (then lastError is set).
    bool stepRow(QList<QVariant> *row)
    {
        // The row that exec() stepped to is handed out before the statement moves on.
        if (m_pending) {
            *row = std::move(*m_pending);
            m_pending.reset();
            return true;
        }
        // SQLite would silently run a finished statement again if it were stepped, and the rows
        // would repeat. This check stops that.
        if (m_done || !m_stmt)
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            *row = readRow();
            return true;
        }
        if (rc != SQLITE_DONE)
            setLastError(errorFor(connection(), QStringLiteral("Unable to fetch row"),
                                  QSqlError::StatementError, rc));
        // Resetting at the end releases the statement's locks without waiting for the query object
        // to go. It follows errorFor(), which needs the connection's error still in place.
        sqlite3_reset(m_stmt);
        m_done = true;
        return false;
    }

    // Becomes null by itself when the driver is destroyed, which is how a surviving result learns
    // of it.
    QPointer<const SqlCipherDriver> m_driver;
    // Owned by the driver and valid only while m_driver is non-null.
    SqlCipherDriver::Private *m_shared;
    sqlite3_stmt *m_stmt = nullptr;
    QSqlError m_prepareError;
    QSqlRecord m_record;
    QList<QMetaType> m_columnTypes;
    QList<QVariant> m_row;
    // Indexed by row number from 0 without gaps; filled only when the query is not forward-only.
    std::vector<QList<QVariant>> m_cache;
    // The row read by exec() and not yet fetched; empty otherwise.
    std::unique_ptr<QList<QVariant>> m_pending;
    // True when the statement must not be stepped: none prepared, finished, failed or detached.
    bool m_done = true;
    int m_rowsAffected = -1;
    QVariant m_lastInsertId;
};

void SqlCipherDriver::registerDriver()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QSqlDatabase::registerSqlDriver(QLatin1String(driverName), new QSqlDriverCreator<SqlCipherDriver>);
    });
}

// The cast gives null for a connection of another driver. The driver keeps ownership of the
// handle, so callers must not close it or use it after close().
sqlite3 *SqlCipherDriver::nativeHandle(const QSqlDatabase &db)
{
    auto *driver = qobject_cast<SqlCipherDriver *>(db.driver());
    return driver && driver->isOpen() ? driver->d->db : nullptr;
}

SqlCipherDriver::SqlCipherDriver(QObject *parent) : QSqlDriver(parent), d(std::make_unique<Private>()) {}

SqlCipherDriver::~SqlCipherDriver()
{
    // Runs while d still exists, so live results can be finalized through it.
    close();
    // Results that outlive the driver see a null driver pointer and never touch d again.
    for (SqlCipherResult *result : std::as_const(d->results))
        result->finalize();
}

bool SqlCipherDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders: // named placeholders are turned into positional ones by Qt
    case LastInsertId:
    case LowPrecisionNumbers:
    case FinishQuery:
        return true;
    // Among the features denied is QuerySize, in line with size() returning -1.
    default:
        return false;
    }
}

// User, password, host and port are ignored. Opening does not yet read the file, so a file that is
// no database, or needs a key, shows up only when a later statement reads it.
bool SqlCipherDriver::open(const QString &db, const QString &, const QString &, const QString &, int,
                           const QString &connectOptions)
{
    if (isOpen())
        close();

    int busyTimeoutMs = defaultBusyTimeoutMs;
    bool readOnly = false;
    const QStringList options = connectOptions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &raw : options) {
        const QString option = raw.trimmed();
        if (option.startsWith(QLatin1String("QSQLITE_BUSY_TIMEOUT"))) {
            bool ok = false;
            // "QSQLITE_BUSY_TIMEOUT=2000" gives 2000. Text that is no number, or a negative one,
            // leaves the default; 0 makes a locked database fail at once.
            const int value = option.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
            if (ok && value >= 0)
                busyTimeoutMs = value;
        } else if (option == QLatin1String("QSQLITE_OPEN_READONLY")) {
            readOnly = true;
        }
    }

    // Only the writable mode creates a missing file; read-only mode fails on it.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(db.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        setLastError(errorFor(handle, QStringLiteral("Error opening database"), QSqlError::ConnectionError, rc));
        // SQLite usually hands back a handle even when opening fails, and it must be closed. Its
        // error message is read first; a null handle is accepted here.
        sqlite3_close_v2(handle);
        setOpenError(true);
        return false;
    }
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    d->db = handle;
    setOpen(true);
    setOpenError(false);
    return true;
}

void SqlCipherDriver::close()
{
    if (!isOpen() && !d->db)
        return;
    // Statements go before the handle: with any left, sqlite3_close_v2() would keep the connection
    // alive in the background until the last one is finalized.
    for (SqlCipherResult *result : std::as_const(d->results))
        result->connectionClosing();
    if (d->db) {
        sqlite3_close_v2(d->db);
        d->db = nullptr;
    }
    setOpen(false);
    setOpenError(false);
}

QSqlResult *SqlCipherDriver::createResult() const
{
    return new SqlCipherResult(this, d.get());
}

// Runs a fixed statement that returns no rows. Failures are filed as transaction errors, which
// suits its three callers.
bool SqlCipherDriver::runSimple(const char *sql, const QString &what)
{
    if (!d->db)
        return false;
    const int rc = sqlite3_exec(d->db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setLastError(errorFor(d->db, what, QSqlError::TransactionError, rc));
        return false;
    }
    return true;
}

bool SqlCipherDriver::beginTransaction()
{
    // A plain BEGIN takes no lock yet, so a conflict with another connection may surface only at
    // the first read or write.
    return runSimple("BEGIN", QStringLiteral("Unable to begin transaction"));
}

bool SqlCipherDriver::commitTransaction()
{
    // If another connection's lock makes COMMIT fail, the transaction stays open and can be
    // committed again.
    return runSimple("COMMIT", QStringLiteral("Unable to commit transaction"));
}

bool SqlCipherDriver::rollbackTransaction()
{
    return runSimple("ROLLBACK", QStringLiteral("Unable to roll back transaction"));
}

namespace {

// Runs a read-only statement on the handle and hands each row to the visitor.
template<typename Visitor>
void forEachRow(sqlite3 *db, const QString &sql, Visitor visit)
{
    if (!db)
        return;
    sqlite3_stmt *stmt = nullptr;
    // A statement that does not compile yields no rows and sets no error, so the schema methods
    // then return empty results.
    if (sqlite3_prepare16_v2(db, sql.constData(), int((sql.size() + 1) * sizeof(QChar)), &stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    // The visitor must copy what it needs before it returns, as the next step invalidates the
    // column data.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        visit(stmt);
    sqlite3_finalize(stmt);
}

// SQL NULL gives a null QString, unlike readRow(), which keeps such columns as typed null
// variants.
QString columnText(sqlite3_stmt *stmt, int column)
{
    const void *text = sqlite3_column_text16(stmt, column);
    return text ? QString::fromUtf16(static_cast<const char16_t *>(text)) : QString();
}

} // namespace

// The type is a set of flags, so tables and views together give the list 'table','view'. In the
// pattern the underscore is escaped because LIKE treats it as a wildcard: sqlite_sequence is
// hidden, while a table named sqlitex is listed.
QStringList SqlCipherDriver::tables(QSql::TableType type) const
{
    QStringList types;
    if (type & QSql::Tables)
        types << QStringLiteral("'table'");
    if (type & QSql::Views)
        types << QStringLiteral("'view'");
    QStringList names;
    if (!types.isEmpty()) {
        forEachRow(d->db,
                   QStringLiteral("SELECT name FROM sqlite_master WHERE type IN (%1) AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
                       .arg(types.join(QLatin1Char(','))),
                   [&](sqlite3_stmt *stmt) { names << columnText(stmt, 0); });
    }
    // The schema table has no row for itself, so it is added by hand.
    if (type & QSql::SystemTables)
        names << QStringLiteral("sqlite_master");
    return names;
}

QSqlRecord SqlCipherDriver::record(const QString &tableName) const
{
    QSqlRecord result;
    forEachRow(d->db, QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(tableName, TableName)),
               [&](sqlite3_stmt *stmt) {
                   const QString type = columnText(stmt, 2);
                   QSqlField field(columnText(stmt, 1), metaTypeForDeclaration(type.toUtf8().constData()),
                                   tableName);
                   field.setRequiredStatus(sqlite3_column_int(stmt, 3) ? QSqlField::Required
                                                                       : QSqlField::Optional);
                   result.append(field);
               });
    return result;
}

QSqlIndex SqlCipherDriver::primaryIndex(const QString &tableName) const
{
    QSqlIndex index(tableName);
    forEachRow(d->db, QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(tableName, TableName)),
               [&](sqlite3_stmt *stmt) {
                   // Column 5 is 0 outside the primary key and the 1-based place within the key
                   // otherwise. A table without a declared key gives an empty index.
                   if (sqlite3_column_int(stmt, 5) > 0) {
                       const QString type = columnText(stmt, 2);
                       index.append(QSqlField(columnText(stmt, 1),
                                              metaTypeForDeclaration(type.toUtf8().constData()), tableName));
                   }
               });
    return index;
}

QString SqlCipherDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    // A name already in quotes is returned unchanged, so escaping twice does no harm. Otherwise
    // inner quotes are doubled: a"b becomes "a""b".
    if (identifier.size() > 2 && identifier.startsWith(QLatin1Char('"')) && identifier.endsWith(QLatin1Char('"')))
        return identifier;
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QVariant SqlCipherDriver::handle() const
{
    // Wraps the raw pointer without giving up ownership; it is null while the connection is
    // closed.
    return QVariant::fromValue(d->db);
}
