/*
 * Drives the SQLCipher database driver through Qt's SQL classes and checks the outcome against
 * what SQLite itself stores and reports. initTestCase registers the driver, opens a connection
 * called "main" on a file in a temporary folder and creates table t. Several later tests fetch
 * that connection by name and add rows to t, so they depend on initTestCase and look up their own
 * rows by id or by value. Tests that need other open settings, a key or a failing path make a
 * connection of their own and remove it at the end.
 */
#include "sqldriver/SqlCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const QString kDriver = QString::fromLatin1(SqlCipherDriver::driverName);

// Returns the connection whether or not open() worked, so the caller has to check isOpen() or
// lastError(). openFailureIsReported relies on this to look at a connection that failed to open.
QSqlDatabase openDb(const QString &name, const QString &path, const QString &options = QString())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
    db.setDatabaseName(path);
    // Options are read when the connection opens, so they have to be set before open().
    db.setConnectOptions(options);
    db.open();
    return db;
}

} // namespace

class TestSqlCipherDriver : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set in initTestCase. busyDatabase opens this same file through further connections to
    // compete with "main" for the write lock.
    QString m_path;

private slots:
    void initTestCase()
    {
        SqlCipherDriver::registerDriver();
        // The second registration is deliberate: registering twice must leave the driver
        // available.
        SqlCipherDriver::registerDriver();
        QVERIFY(QSqlDatabase::isDriverAvailable(kDriver));
        m_path = m_dir.filePath(QStringLiteral("test.sqlite3"));
        QSqlDatabase db = openDb(QStringLiteral("main"), m_path);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        // QSqlDatabase::transaction() returns false without asking the driver when this feature is
        // not announced, so the transaction tests depend on it.
        QVERIFY(db.driver()->hasFeature(QSqlDriver::Transactions));
        QVERIFY(SqlCipherDriver::nativeHandle(db) != nullptr);
        QSqlQuery q(db);
        // Column v has no declared type, so SQLite applies no conversion and typeof(v) shows the
        // storage class that was bound. bindEveryType needs that. The NOT NULL on note serves
        // statementErrors.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v, note TEXT NOT NULL DEFAULT '')")));
        // AUTOINCREMENT makes SQLite add its internal sqlite_sequence table, which the list of
        // tables has to leave out.
        QCOMPARE(db.tables(), QStringList{QStringLiteral("t")});
        QCOMPARE(db.record(QStringLiteral("t")).count(), 3);
    }

    void cleanupTestCase()
    {
        // The false argument keeps database() from reopening a closed connection. The temporary
        // handle is gone at the end of the statement, so removeDatabase finds none from this line
        // still in use.
        QSqlDatabase::database(QStringLiteral("main"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("main"));
    }

    // Each row gives the bound value, the storage class SQLite must report for it, and the value
    // expected on reading. Integers are expected back as 64-bit, whatever width went in.
    void bindEveryType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QVariant>("readBack");

        // The length is passed because the data holds zero bytes; without it the array would end
        // before the first one and be empty.
        const QByteArray binary("\x00\x01\xff\x00z", 5);
        const QDateTime when(QDate(2024, 1, 31), QTime(9, 30, 5, 120), Qt::UTC);
        QTest::newRow("int") << QVariant(-42) << "integer" << QVariant(qlonglong(-42));
        QTest::newRow("bool") << QVariant(true) << "integer" << QVariant(qlonglong(1));
        // 4000000000 is above the largest signed 32-bit value, 2147483647, so binding it as a
        // plain int would store a negative number.
        QTest::newRow("uint") << QVariant(4000000000u) << "integer" << QVariant(qlonglong(4000000000LL));
        // The magnitude is 2^53 + 1, which a double cannot hold. A detour through floating point
        // would come back as ...992 instead of ...993.
        QTest::newRow("int64") << QVariant(qlonglong(-9007199254740993LL)) << "integer"
                               << QVariant(qlonglong(-9007199254740993LL));
        // SQLite integers end at 9223372036854775807. This value is larger, so it is kept as its
        // decimal digits in text instead of wrapping to -1.
        QTest::newRow("uint64 beyond int64") << QVariant(qulonglong(18446744073709551615ULL)) << "text"
                                             << QVariant(QStringLiteral("18446744073709551615"));
        // Far below the range of float, so a conversion to single precision on the way would turn
        // it into 0.
        QTest::newRow("double") << QVariant(2.5e-300) << "real" << QVariant(2.5e-300);
        QTest::newRow("float") << QVariant(1.5f) << "real" << QVariant(1.5);
        QTest::newRow("text with emoji and umlaut")
            << QVariant(QStringLiteral("Ärger \U0001F44B\nzwei")) << "text"
            << QVariant(QStringLiteral("Ärger \U0001F44B\nzwei"));
        // An empty string that is not null must stay text of length zero; the "null string" row
        // below is its counterpart and must become NULL.
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "text" << QVariant(QStringLiteral(""));
        QTest::newRow("apostrophe") << QVariant(QStringLiteral("it's '; DROP TABLE t; --")) << "text"
                                    << QVariant(QStringLiteral("it's '; DROP TABLE t; --"));
        QTest::newRow("blob with zero bytes") << QVariant(binary) << "blob" << QVariant(binary);
        // The 120 milliseconds and the UTC mark must both survive in the text, hence ".120Z".
        QTest::newRow("date-time") << QVariant(when) << "text" << QVariant(QStringLiteral("2024-01-31T09:30:05.120Z"));
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "text" << QVariant(QStringLiteral("2024-02-29"));
        QTest::newRow("time") << QVariant(QTime(23, 59, 1, 7)) << "text" << QVariant(QStringLiteral("23:59:01.007"));
        QTest::newRow("invalid variant") << QVariant() << "null" << QVariant();
        QTest::newRow("null string") << QVariant(QString()) << "null" << QVariant();
        QTest::newRow("null byte array") << QVariant(QByteArray()) << "null" << QVariant();
    }
    // Writes through a positional placeholder and reads through a named one, so both binding
    // styles are covered by each row.
    void bindEveryType()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, storedType);
        QFETCH(QVariant, readBack);

        QSqlQuery insert(QSqlDatabase::database(QStringLiteral("main")));
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO t (v) VALUES (?)")));
        insert.addBindValue(value);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        // Taken from the insert query itself; the SELECT uses it to find exactly this row among
        // those left by other rows and tests.
        const qlonglong id = insert.lastInsertId().toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(insert.numRowsAffected(), 1);

        QSqlQuery select(QSqlDatabase::database(QStringLiteral("main")));
        QVERIFY(select.prepare(QStringLiteral("SELECT v, typeof(v) FROM t WHERE id = :id")));
        select.bindValue(QStringLiteral(":id"), id);
        QVERIFY2(select.exec(), qPrintable(select.lastError().text()));
        QVERIFY(select.next());
        QCOMPARE(select.value(1).toString(), storedType);
        // NULL is checked through isNull on both the query and the value, because a null variant
        // may still carry a type and so differ from an invalid one.
        if (storedType == QLatin1String("null")) {
            QVERIFY(select.isNull(0));
            QVERIFY(select.value(0).isNull());
        } else {
            QVERIFY(!select.isNull(0));
            QCOMPARE(select.value(0), readBack);
        }
        QVERIFY(!select.next());
    }

    void largeBlobAndNamedPlaceholdersRepeat()
    {
        QByteArray big(1 << 20, Qt::Uninitialized);
        QRandomGenerator gen(7);
        // fillRange counts 32-bit words, not bytes: 1048576 / 4 = 262144. The fixed seed gives the
        // same bytes on each run.
        gen.fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        // :note occurs twice but is bound once, so one value has to reach both places: "ab" ||
        // "ab" reads back as "abab".
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (v, note) VALUES (:blob, :note || :note)")));
        q.bindValue(QStringLiteral(":blob"), big);
        q.bindValue(QStringLiteral(":note"), QStringLiteral("ab"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // Read before q is used again, since the next exec replaces the insert's result.
        const QVariant id = q.lastInsertId();
        QVERIFY(q.exec(QStringLiteral("SELECT v, note FROM t WHERE id = %1").arg(id.toLongLong())));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toByteArray(), big);
        QCOMPARE(q.value(1).toString(), QStringLiteral("abab"));
    }

    void navigationAndRecord()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("main"));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE nav (n INTEGER, label TEXT)")));
        // sqlite3_changes() keeps the count of the last INSERT, UPDATE or DELETE across a CREATE
        // TABLE, so the driver has to report 0 here and not that older number.
        QVERIFY(q.numRowsAffected() == 0);
        QVERIFY(db.transaction());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO nav VALUES (?, ?)")));
        // The statement is prepared once. Each exec() starts the positional binding over, so every
        // round supplies both values again.
        for (int i = 0; i < 5; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("row %1").arg(i));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());

        QVERIFY(q.exec(QStringLiteral("SELECT n, label FROM nav ORDER BY n")));
        QVERIFY(q.isSelect());
        QCOMPARE(q.record().fieldName(1), QStringLiteral("label"));
        QCOMPARE(q.record().field(0).metaType(), QMetaType::fromType<qlonglong>());
        // Two steps from before the first row reach index 1, where n is 1.
        QVERIFY(q.next() && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.previous());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.last());
        QCOMPARE(q.value(0).toInt(), 4);
        // seek() counts from zero, so index 2 is the third row; valid indexes here are 0 to 4,
        // which is why 9 fails below.
        QVERIFY(q.seek(2));
        QCOMPARE(q.value(QStringLiteral("label")).toString(), QStringLiteral("row 2"));
        QVERIFY(!q.seek(9));

        QSqlQuery forward(db);
        // Must be set before the query runs, as it decides how the result is fetched.
        forward.setForwardOnly(true);
        QVERIFY(forward.exec(QStringLiteral("SELECT n FROM nav ORDER BY n")));
        QVERIFY(forward.next() && forward.next());
        QVERIFY(!forward.previous());
        // Starts at 2 for the rows already passed. The refused previous() must not move the
        // position, so three rows remain and the total is 5.
        int count = 2;
        while (forward.next())
            ++count;
        QCOMPARE(count, 5);

        // An update reports its own row count, not an earlier insert's id.
        QVERIFY(q.exec(QStringLiteral("UPDATE nav SET label = 'x' WHERE n >= 3")));
        // n >= 3 matches the rows 3 and 4.
        QCOMPARE(q.numRowsAffected(), 2);
        QVERIFY(!q.lastInsertId().isValid());
    }

    void transactions()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("main"));
        QSqlQuery q(db);
        QVERIFY(db.transaction());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t (v) VALUES ('rolled back')")));
        QVERIFY(db.rollback());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE v = 'rolled back'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);

        QVERIFY(db.transaction());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t (v) VALUES ('kept')")));
        QVERIFY(db.commit());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE v = 'kept'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);

        // The commit above ended the transaction, so there is nothing to roll back. The failure
        // has to reach the connection's lastError() together with SQLite's own message.
        QVERIFY(!db.rollback());
        QCOMPARE(db.lastError().type(), QSqlError::TransactionError);
        QVERIFY(db.lastError().databaseText().contains(QStringLiteral("no transaction is active")));
    }

    // Covers errors found while preparing and errors found only when running. nativeCode is the
    // expected SQLite result code as decimal text.
    void statementErrors_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("nativeCode");
        QTest::addColumn<QString>("textPart");
        QTest::newRow("syntax") << "SELEC 1" << QVariantList{} << "1" << "syntax error";
        QTest::newRow("missing table") << "SELECT * FROM nowhere" << QVariantList{} << "1" << "no such table: nowhere";
        QTest::newRow("not null") << "INSERT INTO t (v, note) VALUES (1, ?)" << QVariantList{QVariant()} << "19"
                                  << "NOT NULL constraint failed: t.note";
        QTest::newRow("two statements") << "SELECT 1; SELECT 2" << QVariantList{} << "21" << "multiple statements";
        // One value for two placeholders: the missing one must be an error and not be stored
        // silently as NULL.
        QTest::newRow("too few values") << "INSERT INTO t (v, note) VALUES (?, ?)" << QVariantList{1} << "25"
                                        << "Parameter count mismatch";
    }
    void statementErrors()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QString, nativeCode);
        QFETCH(QString, textPart);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        // Some rows fail here and others in exec(). Values are bound only after a successful
        // prepare, and both paths must end in the same kind of error.
        bool ok = q.prepare(sql);
        if (ok) {
            for (const QVariant &v : values)
                q.addBindValue(v);
            ok = q.exec();
        }
        QVERIFY(!ok);
        QVERIFY(!q.isActive());
        QCOMPARE(q.lastError().type(), QSqlError::StatementError);
        QCOMPARE(q.lastError().nativeErrorCode(), nativeCode);
        QVERIFY2(q.lastError().text().contains(textPart), qPrintable(q.lastError().text()));
        // A failed exec of a prepared statement reports its error again.
        if (!values.isEmpty() || sql.startsWith(QLatin1String("SELEC "))) {
            // The syntax row arrives without a usable statement, the other two with one that
            // failed to run; a repeated exec() must fail for both.
            QVERIFY(!q.exec());
            QVERIFY(q.lastError().isValid());
        }
    }

    // A second connection that holds the write lock makes a writer wait up to its busy timeout.
    void busyDatabase()
    {
        // locked tells the main thread that the other connection has begun its transaction;
        // release lets that connection commit.
        std::atomic<bool> locked{false};
        std::atomic<bool> release{false};
        std::thread holder([&] {
            sqlite3 *other = nullptr;
            sqlite3_open_v2(m_path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
            // first write.
            sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t (v) VALUES ('from the other side');",
                         nullptr, nullptr, nullptr);
            locked = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Keeps the lock for another 150 ms after the signal, so that the insert on "main"
            // normally runs into it and has to wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close_v2(other);
        });
        while (!locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        {
            // The holder commits only after release is set, which happens further down, so a 50 ms
            // timeout is bound to run out first. The block ends the handle and the query before
            // removeDatabase.
            QSqlDatabase impatient = openDb(QStringLiteral("impatient"), m_path,
                                            QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
            QSqlQuery q(impatient);
            QVERIFY(!q.exec(QStringLiteral("INSERT INTO t (v) VALUES ('too early')")));
            QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("5"));
            QVERIFY(q.lastError().text().contains(QStringLiteral("database is locked")));
            impatient.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("impatient"));

        // With the default timeout the writer waits for the other connection's commit.
        release = true;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO t (v) VALUES ('after the wait')")), qPrintable(q.lastError().text()));
        holder.join();
        // Two rows prove that the waiting insert succeeded and that the holder's commit was not
        // lost.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE v IN ('from the other side', 'after the wait')")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    void keyedFileNeedsItsKey()
    {
        const QString path = m_dir.filePath(QStringLiteral("keyed.sqlite3"));
        const QString key = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
        {
            QSqlDatabase db = openDb(QStringLiteral("keyed"), path);
            QSqlQuery q(db);
            // The key has to be set before the first statement that touches the file's pages.
            QVERIFY(q.exec(QStringLiteral("PRAGMA key = '%1'").arg(key)));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE secret (x)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO secret VALUES ('hidden words')")));
            // Page size and key derivation rounds take part in how the file is encrypted. If these
            // defaults changed, files written with the old ones would no longer open by key alone.
            QVERIFY(q.exec(QStringLiteral("PRAGMA cipher_page_size")) && q.next());
            QCOMPARE(q.value(0).toInt(), 4096);
            QVERIFY(q.exec(QStringLiteral("PRAGMA kdf_iter")) && q.next());
            QCOMPARE(q.value(0).toInt(), 256000);
            db.close();
            // A query that outlived its connection is inactive and harmless.
            QVERIFY(!q.isActive());
            QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A plain SQLite file starts with that header text and holds inserted strings readable, so
        // neither may appear in the bytes.
        const QByteArray raw = file.readAll();
        QVERIFY(!raw.startsWith("SQLite format 3"));
        QVERIFY(!raw.contains("hidden words"));

        // database() reopens the closed connection by default. Opening works even without the key,
        // because no page has been read yet.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("keyed"));
        QVERIFY(db.isOpen());
        QSqlQuery q(db);
        // Counting sqlite_master forces a read of the first page, which without the key does not
        // look like a database.
        QVERIFY(!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
        QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("26"));
        // Reopening gives a new SQLite handle on which the key can again come before the first
        // read.
        db.close();
        QVERIFY(db.open());
        QSqlQuery keyed(db);
        QVERIFY(keyed.exec(QStringLiteral("PRAGMA key = '%1'").arg(key)));
        QVERIFY(keyed.exec(QStringLiteral("SELECT x FROM secret")) && keyed.next());
        QCOMPARE(keyed.value(0).toString(), QStringLiteral("hidden words"));
        keyed.finish();
        db.close();
        // Drops the local handle, as removeDatabase warns about a connection that is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("keyed"));
    }

    void openFailureIsReported()
    {
        // SQLite creates a missing file but not missing folders, so the open fails. openDb ignores
        // that result, and the error has to be found on the connection afterwards.
        QSqlDatabase db = openDb(QStringLiteral("nowhere"), m_dir.filePath(QStringLiteral("no/such/folder/x.db")));
        QVERIFY(!db.isOpen());
        QVERIFY(db.isOpenError());
        QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
        QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("14"));
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("nowhere"));
    }
};

QTEST_GUILESS_MAIN(TestSqlCipherDriver)
#include "tst_sqlcipherdriver.moc"
