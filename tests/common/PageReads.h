#pragma once

// What SQLite reads from a library file: a file system layer over the default one, made the
// default for connections opened after install(), records every read of a file whose path ends in
// a given suffix while recording is on, and counts the connections that open such a file. A test finds what was read by looking for markers that
// only certain rows hold in their large columns (readable in a plain, unencrypted library).
//
// Reads go through the layer on whichever thread runs the statement; memory mapping is refused so
// that every page comes through xRead.

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <utility>

class PageReads
{
public:
    struct Read
    {
        qint64 offset = 0;
        QByteArray bytes;
        QByteArray statement; // the last statement started on the reading thread, when traced
    };

    // Makes the layer the default file system; once per process.
    static bool install()
    {
        if (state().real)
            return true;
        sqlite3_vfs *real = sqlite3_vfs_find(nullptr);
        if (!real)
            return false;
        static sqlite3_vfs layer;
        layer = *real;
        layer.zName = "morvid_page_reads";
        layer.pNext = nullptr;
        layer.szOsFile = int(sizeof(File)) + real->szOsFile;
        layer.xOpen = &open;
        state().real = real;
        return sqlite3_vfs_register(&layer, 1) == SQLITE_OK;
    }

    // Records from now on the reads of files whose path ends in suffix, forgetting earlier ones.
    static void start(const QString &suffix)
    {
        QMutexLocker lock(&state().mutex);
        state().suffix = suffix.toUtf8();
        state().reads.clear();
        state().opens = 0;
        state().recording = true;
    }

    // Notes each statement a connection starts, so that the reads it makes name it.
    static void traceStatements(sqlite3 *connection)
    {
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &traced, nullptr);
    }

    // How many connections opened a watched file since start().
    static int opens()
    {
        QMutexLocker lock(&state().mutex);
        return state().opens;
    }

    static QList<Read> stop()
    {
        QMutexLocker lock(&state().mutex);
        state().recording = false;
        return std::exchange(state().reads, {});
    }

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file *real;
        bool watched;
    };

    struct State
    {
        sqlite3_vfs *real = nullptr;
        QMutex mutex;
        QByteArray suffix;
        bool recording = false;
        QList<Read> reads;
        int opens = 0;
    };

    static State &state()
    {
        static State s;
        return s;
    }

    static QByteArray &currentStatement()
    {
        static thread_local QByteArray statement;
        return statement;
    }

    static int traced(unsigned, void *, void *statement, void *)
    {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        currentStatement() = sql ? QByteArray(sql) : QByteArray();
        return 0;
    }

    static sqlite3_file *real(sqlite3_file *file) { return reinterpret_cast<File *>(file)->real; }

    static int read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
    {
        const int rc = real(file)->pMethods->xRead(real(file), buffer, amount, offset);
        if (rc == SQLITE_OK && reinterpret_cast<File *>(file)->watched) {
            QMutexLocker lock(&state().mutex);
            if (state().recording)
                state().reads.append({offset, QByteArray(static_cast<const char *>(buffer), amount), currentStatement()});
        }
        return rc;
    }

    static int fetch(sqlite3_file *, sqlite3_int64, int, void **pointer)
    {
        *pointer = nullptr; // no mapping: the page is read through xRead
        return SQLITE_OK;
    }

    static int unfetch(sqlite3_file *file, sqlite3_int64 offset, void *pointer)
    {
        return pointer ? real(file)->pMethods->xUnfetch(real(file), offset, pointer) : SQLITE_OK;
    }

    static int close(sqlite3_file *file)
    {
        const int rc = real(file)->pMethods->xClose(real(file));
        file->pMethods = nullptr;
        return rc;
    }

    static const sqlite3_io_methods *methods(int version)
    {
        static sqlite3_io_methods m{};
        m.iVersion = version;
        m.xClose = &close;
        m.xRead = &read;
        m.xWrite = [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
        m.xSync = [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        m.xFileSize = [](sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); };
        m.xLock = [](sqlite3_file *f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
        m.xUnlock = [](sqlite3_file *f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
        m.xCheckReservedLock = [](sqlite3_file *f, int *out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        m.xFileControl = [](sqlite3_file *f, int op, void *arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file *f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        m.xShmMap = [](sqlite3_file *f, int region, int size, int extend, void volatile **p) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
        };
        m.xShmLock = [](sqlite3_file *f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); };
        m.xShmUnmap = [](sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
        m.xFetch = &fetch;
        m.xUnfetch = &unfetch;
        return &m;
    }

    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        auto *own = reinterpret_cast<File *>(file);
        own->real = reinterpret_cast<sqlite3_file *>(own + 1);
        own->real->pMethods = nullptr;
        const int rc = state().real->xOpen(state().real, name, own->real, flags, outFlags);
        if (rc != SQLITE_OK || !own->real->pMethods) {
            file->pMethods = nullptr;
            return rc;
        }
        {
            QMutexLocker lock(&state().mutex);
            own->watched = name && (flags & SQLITE_OPEN_MAIN_DB) && !state().suffix.isEmpty()
                           && QByteArray(name).endsWith(state().suffix);
            if (own->watched && state().recording)
                ++state().opens;
        }
        file->pMethods = methods(own->real->pMethods->iVersion);
        return rc;
    }
};
