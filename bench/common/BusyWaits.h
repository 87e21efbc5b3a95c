// How long a connection's statements sat waiting for another connection's lock: a busy handler in
// place of the connection's busy timeout (waiting as that did, up to its limit) that records each
// wait with the statement it held up.
#pragma once

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QThread>

struct BusyWaits
{
    struct Wait
    {
        QByteArray statement;
        double ms = 0;
    };
    QList<Wait> waits;
    QByteArray statement; // the last one the connection started
    QElapsedTimer clock;
    int timeoutMs = 5000;

    // On the connection's own thread; the handler stays until the connection closes.
    void install(sqlite3 *connection, int limitMs)
    {
        timeoutMs = limitMs;
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &trace, this);
        sqlite3_busy_handler(connection, &busy, this);
    }
    double longestMs() const
    {
        double longest = 0;
        for (const Wait &wait : waits)
            longest = std::max(longest, wait.ms);
        return longest;
    }

private:
    static int trace(unsigned, void *context, void *statement, void *)
    {
        auto *self = static_cast<BusyWaits *>(context);
        self->statement = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))).left(120);
        return 0;
    }
    static int busy(void *context, int count)
    {
        auto *self = static_cast<BusyWaits *>(context);
        if (count == 0) {
            self->clock.start();
            self->waits << Wait{self->statement, 0};
        }
        self->waits.last().ms = self->clock.nsecsElapsed() / 1e6;
        if (self->clock.elapsed() >= self->timeoutMs)
            return 0;
        QThread::usleep(500);
        self->waits.last().ms = self->clock.nsecsElapsed() / 1e6;
        return 1;
    }
};
