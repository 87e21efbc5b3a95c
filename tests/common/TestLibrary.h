#pragma once

// A fresh library (plain SQLCipher file, current schema) in a temporary folder, with a
// RecordingManager on it, for the store's tests.

#include "DatabaseManager.h"
#include "RecordingManager.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestLibrary
{
public:
    explicit TestLibrary(const QString &key = QString())
    {
        SqlCipherDriver::registerDriver();
        m_path = m_dir.filePath(QStringLiteral("Morvid/.morvid.sqlite3"));
        m_opened = DatabaseManager::init(m_db, m_path, key);
        manager = std::make_unique<RecordingManager>();
        m_opened = manager->init() && m_opened;
    }

    ~TestLibrary()
    {
        manager.reset();
        DatabaseManager::close(m_db);
    }

    bool isOpen() const { return m_opened; }
    QString path() const { return m_path; }
    QString folder(const QString &name) const { return m_dir.filePath(QStringLiteral("Morvid/") + name); }
    QSqlDatabase &db() { return m_db; }

    // One value of one statement on the library's connection; an invalid QVariant on failure.
    QVariant value(const QString &sql)
    {
        QSqlQuery q(m_db);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

    bool exec(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql);
    }

    std::unique_ptr<RecordingManager> manager;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QSqlDatabase m_db;
    bool m_opened = false;
};
