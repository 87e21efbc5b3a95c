// A library of the program's own kind for a benchmark to fill: a keyed SQLCipher file in a
// temporary folder that is also the library root, with its Records folder. The recording store
// goes before the connection closes, and both before the folder.
#pragma once

#include "DatabaseManager.h"
#include "LibraryPaths.h"
#include "RecordingManager.h"
#include "sqldriver/SqlCipherDriver.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

struct BenchLibrary
{
    QTemporaryDir dir;
    QSqlDatabase db;
    std::unique_ptr<RecordingManager> recordings;
    QString records;

    BenchLibrary()
    {
        SqlCipherDriver::registerDriver();
        DatabaseManager::init(db, dir.filePath(QStringLiteral("Morvid/.morvid.sqlite3")),
                              QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"));
        LibraryPaths::setLibraryRoot(dir.filePath(QStringLiteral("Morvid")));
        recordings = std::make_unique<RecordingManager>();
        recordings->init();
        records = dir.filePath(QStringLiteral("Morvid/Records"));
        QDir().mkpath(records);
    }
    ~BenchLibrary()
    {
        recordings.reset();
        DatabaseManager::close(db);
    }
    BenchLibrary(const BenchLibrary &) = delete;
    BenchLibrary &operator=(const BenchLibrary &) = delete;

    // An empty file in Records, its path: the player reports it unreadable, and the screen does
    // not wait for it.
    QString unreadableAudio(const QString &name) const
    {
        const QString path = records + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
};
