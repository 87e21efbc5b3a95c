/*
 * Each call opens its own SQLCipher connection under a random UUID name and removes it afterwards,
 * so calls share nothing but the file at the path. The byte helpers read that file directly,
 * without the database driver.
 */
#pragma once

// Small helpers for tests that build library databases by hand.

#include "sqldriver/SqlCipherDriver.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QtTest>

namespace testdb {

// Runs statements on a fresh, unkeyed connection to path (created when missing), then closes it.
inline bool runOn(const QString &path, const QStringList &statements, const QString &key = QString())
{
    SqlCipherDriver::registerDriver();
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        // The handle and the query live in this inner block because Qt wants them gone before
        // removeDatabase is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlCipherDriver::driverName), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        // SQLCipher needs the key before anything reads the database. A wrong key shows only at a
        // later statement.
        if (ok && !key.isEmpty())
            q.exec(QStringLiteral("PRAGMA key = '%1'").arg(key));
        for (const QString &sql : statements) {
            if (!ok)
                break;
            ok = q.exec(sql);
            if (!ok)
                qWarning() << "statement failed:" << sql << q.lastError().text();
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The first column of every row of one statement, as text.
inline QStringList column(const QString &path, const QString &sql, const QString &key = QString())
{
    SqlCipherDriver::registerDriver();
    const QString name = QUuid::createUuid().toString();
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(SqlCipherDriver::driverName), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (!key.isEmpty())
                q.exec(QStringLiteral("PRAGMA key = '%1'").arg(key));
            if (q.exec(sql)) {
                while (q.next())
                    values << q.value(0).toString();
            } else {
                // A failed statement yields this one marked row; a database that does not open
                // yields an empty list, just as no rows do.
                values << QStringLiteral("<error: %1>").arg(q.lastError().text());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool isPlainSqlite(const QString &path)
{
    // An encrypted SQLCipher file begins with its salt by default, not this text. A missing file
    // also gives false.
    return fileBytes(path).startsWith("SQLite format 3");
}

} // namespace testdb
