// Archived results (earlier transcripts and summaries kept when a re-run replaces them) and the
// chat messages of a recording.
#include "RecordingManager.h"

#include "EmojiFilter.h"
#include "StoreSupport.h"

#include <QSqlQuery>

namespace {

// Holds pieces of SQL rather than values: they are pasted into statements, since a column name
// cannot be bound as a parameter.
struct KindColumns
{
    QString text;
    QString edited; // a column, or the word NULL
    QString madeAt;
    QString model;
};

// Any kind other than "transcription" gets the summary columns, so a misspelt kind reads and
// writes the summary.
KindColumns columnsOf(const QString &kind)
{
    if (RecordingManager::isTranscriptionKind(kind))
        return {QStringLiteral("transcription"), QStringLiteral("edited_transcription"),
                QStringLiteral("transcription_created_at"), QStringLiteral("transcription_model")};
    return {QStringLiteral("summary"), QStringLiteral("NULL"), QStringLiteral("summary_created_at"),
            QStringLiteral("summary_model")};
}

} // namespace

// Exact and case-sensitive; columnsOf relies on it to choose the columns.
bool RecordingManager::isTranscriptionKind(const QString &kind)
{
    return kind == QLatin1String("transcription");
}

// Copies the recording's present result into the archive with a single INSERT ... SELECT, so the
// text never passes through this process. It has to run before the new result is written, because
// it reads the columns as they are. An unknown id, or a text that is NULL or empty, selects no row
// and still counts as success.
bool RecordingManager::archiveCurrent(int recordingId, const QString &kind, QString *error)
{
    const KindColumns c = columnsOf(kind);
    // Column names come from the fixed table above, never from the caller.
    QString sql = QStringLiteral("INSERT INTO archived_results (recording_id, kind, model_id, model_name, text, edited_text, "
                                 "created_at) SELECT id, ?, COALESCE(%1, ''), '', %2, %3, %4 FROM recordings WHERE id = ? "
                                 "AND %2 IS NOT NULL AND %2 != ''");
    // For "transcription" the SELECT becomes: id, the kind, COALESCE(transcription_model, ''), '',
    // transcription, edited_transcription, transcription_created_at. The text column also fills
    // both conditions at the end.
    sql = sql.arg(c.model, c.text, c.edited, c.madeAt);
    QSqlQuery query(m_db);
    // The values follow the order of the question marks: the kind stands in the select list, the
    // id in the WHERE clause.
    if (!store::exec(query, sql, kind, recordingId)) {
        store::log(Logger::Critical,
                   QStringLiteral("archiveCurrent(%1, %2): %3").arg(recordingId).arg(kind, store::codeAndText(query)));
        // The error text is optional and is written on failure alone.
        if (error)
            *error = store::errorText(query);
        return false;
    }
    // Tells an archived result from the case where there was nothing to keep.
    if (query.numRowsAffected() > 0)
        store::log(Logger::Info, QStringLiteral("[Archive] kept previous %1 of recording %2").arg(kind).arg(recordingId));
    return true;
}

// Newest first, with the higher id first among rows archived at the same time. A failed query
// gives the same empty list as a recording without archived results; the log tells them apart.
QVariantList RecordingManager::getArchivedResults(int recordingId, const QString &kind)
{
    QVariantList results;
    QSqlQuery query(m_db);
    // Rows are read once from first to last, so the driver need not cache them.
    query.setForwardOnly(true);
    if (!store::exec(query,
                     QStringLiteral("SELECT id, model_id, model_name, text, edited_text, created_at, archived_at FROM "
                                    "archived_results WHERE recording_id = ? AND kind = ? ORDER BY archived_at DESC, id DESC"),
                     recordingId, kind)) {
        store::log(Logger::Warning, QStringLiteral("getArchivedResults(%1, %2): %3")
                                        .arg(recordingId)
                                        .arg(kind, store::errorText(query)));
        return results;
    }
    while (query.next()) {
        // The numbers are positions in the SELECT list above; a column added or moved there shifts
        // them. An empty model name, which is what archiveCurrent stores, is replaced by the model
        // id.
        const QString modelId = query.value(1).toString();
        const QString modelName = query.value(2).toString();
        results.append(QVariantMap{
            {QStringLiteral("id"), query.value(0).toInt()},
            {QStringLiteral("modelId"), modelId},
            {QStringLiteral("modelName"), modelName.isEmpty() ? modelId : modelName},
            {QStringLiteral("text"), query.value(3).toString()},
            {QStringLiteral("editedText"), query.value(4).toString()},
            {QStringLiteral("createdAt"), localDateTimeFromUtc(query.value(5))},
            {QStringLiteral("archivedAt"), localDateTimeFromUtc(query.value(6))},
        });
    }
    return results;
}

// True means the statement ran: an id that does not exist deletes nothing and is no failure.
bool RecordingManager::deleteArchivedResult(int archivedId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("DELETE FROM archived_results WHERE id = ?"), archivedId)) {
        store::log(Logger::Warning, QStringLiteral("deleteArchivedResult(%1): %2").arg(archivedId).arg(store::errorText(query)));
        return false;
    }
    return true;
}

// An empty string can mean no such recording, no model stored or a failed query; the caller cannot
// tell which.
QString RecordingManager::resultModelId(int recordingId, const QString &kind)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT COALESCE(%1, '') FROM recordings WHERE id = ?").arg(columnsOf(kind).model),
                    recordingId)
        && query.next())
        return query.value(0).toString();
    return QString();
}

// Changes the model column of the given kind and leaves the text and its time alone. An id without
// a recording updates nothing and still gives true.
bool RecordingManager::setResultModel(int recordingId, const QString &kind, const QString &modelId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET %1 = ? WHERE id = ?").arg(columnsOf(kind).model), modelId,
                     recordingId)) {
        store::log(Logger::Warning,
                   QStringLiteral("setResultModel(%1, %2): %3").arg(recordingId).arg(kind, store::errorText(query)));
        return false;
    }
    return true;
}

bool RecordingManager::addChatMessage(int recordingId, const QString &role, const QString &content)
{
    const QString trimmed = content.trimmed();
    // Blank content is turned down before the database is touched, so false does not always mean a
    // database error.
    if (trimmed.isEmpty())
        return false;
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("INSERT INTO chat_messages (recording_id, role, content) VALUES (?, ?, ?)"),
                     recordingId, role, stripEmoji(trimmed))) {
        store::log(Logger::Warning, QStringLiteral("Failed to insert chat message: %1").arg(store::errorText(query)));
        return false;
    }
    return true;
}

// Ordered by id, not by time, so messages written within the same second keep their order. The
// time is handed over as stored, unlike those of the archived results, which are converted to
// local time.
QVariantList RecordingManager::getChatMessages(int recordingId)
{
    QVariantList messages;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!store::exec(query,
                     QStringLiteral("SELECT role, content, created_at FROM chat_messages WHERE recording_id = ? ORDER BY id ASC"),
                     recordingId)) {
        store::log(Logger::Warning, QStringLiteral("Failed to query chat messages: %1").arg(store::errorText(query)));
        return messages;
    }
    while (query.next()) {
        messages.append(QVariantMap{
            {QStringLiteral("role"), query.value(0).toString()},
            {QStringLiteral("content"), query.value(1).toString()},
            {QStringLiteral("created_at"), query.value(2).toString()},
        });
    }
    return messages;
}

// Also true when the recording had no messages.
bool RecordingManager::clearChatMessages(int recordingId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("DELETE FROM chat_messages WHERE recording_id = ?"), recordingId)) {
        store::log(Logger::Warning, QStringLiteral("Failed to clear chat messages: %1").arg(store::errorText(query)));
        return false;
    }
    return true;
}

// Removes the newest message of the given role, which need not be the newest of the chat: with ids
// 7 and 9 under one role and 8 under another, asking for the second role deletes 8 and keeps 9.
// Without a match the inner SELECT yields NULL, no id equals it, and the call succeeds with
// nothing deleted.
bool RecordingManager::removeLastChatMessage(int recordingId, const QString &role)
{
    QSqlQuery query(m_db);
    if (!store::exec(query,
                     QStringLiteral("DELETE FROM chat_messages WHERE id = (SELECT id FROM chat_messages WHERE recording_id = ? "
                                    "AND role = ? ORDER BY id DESC LIMIT 1)"),
                     recordingId, role)) {
        store::log(Logger::Warning, QStringLiteral("Failed to remove last chat message: %1").arg(store::errorText(query)));
        return false;
    }
    return true;
}
