// Folders: flat named groups, at most one per recording, and the folder new recordings go into.
#include "RecordingManager.h"

#include "StoreSupport.h"

#include <QSqlQuery>

// Keeps folders as rows of their own and membership as the nullable recordings.folder_id, where
// NULL means no folder and callers see 0. Each change writes the database first and emits its
// signals only once that has succeeded. m_newRecordingFolderId is shared with addRecording, which
// files new rows under it, so deleting that folder also resets it. Creating a folder whose name is
// already taken returns the existing id, and a blank name or a failed insert gives -1.
int RecordingManager::createFolder(const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return -1;
    QSqlQuery query(m_db);
    // NOCASE folds only ASCII letters: "Ärger" and "ärger" stay two folders.
    if (store::exec(query, QStringLiteral("SELECT id FROM folders WHERE name = ? COLLATE NOCASE"), simplified)
        && query.next())
        return query.value(0).toInt();
    if (!store::exec(query, QStringLiteral("INSERT INTO folders (name) VALUES (?)"), simplified)) {
        store::log(Logger::Warning,
                   QStringLiteral("Failed to create folder '%1': %2").arg(simplified, store::errorText(query)));
        return -1;
    }
    const int id = query.lastInsertId().toInt();
    store::log(Logger::Info, QStringLiteral("[Folders] created %1 '%2'").arg(id).arg(simplified));
    emit foldersChanged();
    return id;
}

// The name is simplified as in createFolder, so both store names without outer or doubled white
// space.
bool RecordingManager::renameFolder(int folderId, const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return false;
    QSqlQuery query(m_db);
    // An UPDATE that matches no row still succeeds in SQL, so an unknown id shows only in the row
    // count.
    if (!store::exec(query, QStringLiteral("UPDATE folders SET name = ? WHERE id = ?"), simplified, folderId)
        || query.numRowsAffected() != 1) {
        store::log(Logger::Warning,
                   QStringLiteral("Failed to rename folder %1: %2").arg(folderId).arg(store::errorText(query)));
        return false;
    }
    emit foldersChanged();
    return true;
}

// Removes the folder but keeps its recordings, which end up without one. Both statements share a
// transaction, so either both hold or neither does.
bool RecordingManager::deleteFolder(int folderId)
{
    if (!m_db.transaction())
        return false;
    QSqlQuery query(m_db);
    int cleared = 0;
    // Recordings let go of the folder before its row disappears, so none points at a missing
    // folder in between.
    bool ok = store::exec(query, QStringLiteral("UPDATE recordings SET folder_id = NULL WHERE folder_id = ?"), folderId);
    if (ok) {
        // Read now, because the next statement run on this query replaces the count.
        cleared = query.numRowsAffected();
        ok = store::exec(query, QStringLiteral("DELETE FROM folders WHERE id = ?"), folderId);
    }
    // The statement's error has to be taken before finish() below; a failed commit reports through
    // the connection instead.
    QString error = ok ? QString() : store::errorText(query);
    query.finish();
    if (ok && !m_db.commit()) {
        ok = false;
        error = m_db.lastError().text();
    }
    if (!ok) {
        store::log(Logger::Warning, QStringLiteral("Failed to delete folder %1: %2").arg(folderId).arg(error));
        m_db.rollback();
        return false;
    }

    store::log(Logger::Info,
               QStringLiteral("[Folders] deleted %1, %2 recording(s) now without a folder").arg(folderId).arg(cleared));
    // Left in place, the id of the deleted folder would be bound by addRecording to each new
    // recording.
    if (m_newRecordingFolderId == folderId && folderId != 0) {
        m_newRecordingFolderId = 0;
        emit newRecordingFolderIdChanged();
    }
    emit foldersChanged();
    return true;
}

// The count comes from a subquery per folder, so an empty folder is listed too, with 0.
QVariantList RecordingManager::folders()
{
    QVariantList list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT f.id, f.name, (SELECT COUNT(*) FROM recordings r WHERE r.folder_id = f.id) "
                                   "FROM folders f ORDER BY f.name COLLATE NOCASE"))) {
        store::log(Logger::Warning, QStringLiteral("Failed to list folders: %1").arg(store::errorText(query)));
        return list;
    }
    while (query.next()) {
        list.append(QVariantMap{
            {QStringLiteral("id"), query.value(0).toInt()},
            {QStringLiteral("name"), query.value(1).toString()},
            {QStringLiteral("count"), query.value(2).toInt()},
        });
    }
    return list;
}

// -1 counts all recordings and -2 those without a folder. Any other value is taken as a folder id;
// 0 therefore does not find the folderless ones, since NULL never equals a number.
int RecordingManager::folderCount(int folderId)
{
    QSqlQuery query(m_db);
    bool ok = false;
    if (folderId == -1)
        ok = query.exec(QStringLiteral("SELECT COUNT(*) FROM recordings"));
    else if (folderId == -2)
        ok = query.exec(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id IS NULL"));
    else
        ok = store::exec(query, QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id = ?"), folderId);
    return ok && query.next() ? query.value(0).toInt() : 0;
}

QString RecordingManager::folderName(int folderId)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT name FROM folders WHERE id = ?"), folderId) && query.next())
        return query.value(0).toString();
    return QString();
}

// 0 stands alike for no folder, an unknown recording and a failed query.
int RecordingManager::recordingFolder(int recordingId)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT COALESCE(folder_id, 0) FROM recordings WHERE id = ?"), recordingId)
        && query.next())
        return query.value(0).toInt();
    return 0;
}

bool RecordingManager::setRecordingFolder(int recordingId, int folderId)
{
    QSqlQuery query(m_db);
    // Any id below 1 is stored as NULL, the form that the -2 count and the COALESCE in
    // recordingFolder rely on.
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET folder_id = ? WHERE id = ?"),
                     folderId < 1 ? QVariant() : QVariant(folderId), recordingId)) {
        store::log(Logger::Warning, QStringLiteral("Failed to move recording %1 to folder %2: %3")
                                        .arg(recordingId)
                                        .arg(folderId)
                                        .arg(store::errorText(query)));
        return false;
    }
    emit recordingUpdated(recordingId);
    emit foldersChanged();
    return true;
}

// Negative values become 0, meaning no folder. An unchanged value emits nothing, so a listener
// that sets the same value again causes no loop.
void RecordingManager::setNewRecordingFolderId(int folderId)
{
    const int value = qMax(0, folderId);
    if (value == m_newRecordingFolderId)
        return;
    m_newRecordingFolderId = value;
    emit newRecordingFolderIdChanged();
}
