// A connection of its own to the open library, for a thread that works beside the main one.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct LibraryConnection
{
    QString name; // unique per connection
    bool writes = false; // DatabaseManager::openWriter rather than openReader
    QSqlDatabase db;
    int generation = -1;

    // Open on the library that is open now; opened again after the library was. The thread that
    // calls it owns the connection.
    bool ensureOpen();
    void close();
    // Closes it and drops its name (on the owning thread, when it ends).
    void remove();
};
