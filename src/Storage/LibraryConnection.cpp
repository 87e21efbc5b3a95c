/*
 * Keeps a thread's connection on the current library by reopening it whenever the library
 * generation has changed.
 */
#include "LibraryConnection.h"

#include "DatabaseManager.h"

bool LibraryConnection::ensureOpen()
{
    if (db.isOpen() && generation == DatabaseManager::libraryGeneration())
        return true;
    close();
    return writes ? DatabaseManager::openWriter(db, name, &generation)
                  : DatabaseManager::openReader(db, name, &generation);
}

void LibraryConnection::close()
{
    if (db.isOpen())
        db.close();
}

void LibraryConnection::remove()
{
    close();
    // Lets go of this handle first: Qt expects no QSqlDatabase to use a connection that is being
    // removed.
    db = QSqlDatabase();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}
