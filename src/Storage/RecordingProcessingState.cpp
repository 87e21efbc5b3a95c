// A recording's place in processing: the queue marks, status words, failure reason, speaker
// identification status and re-run requests.
#include "RecordingManager.h"

#include "StoreSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

// Puts a recording in the queue. Marking it again rewrites queued_at and so moves it behind those
// queued earlier, and a 'cancelled' status is replaced by 'pending', which makes the recording
// eligible again. False stands for a failed statement; the number of rows changed is not looked
// at.
bool RecordingManager::markForProcessing(int recordingId)
{
    QSqlQuery query(m_db);
    // The three columns change in one statement, so a reader does not find the mark set with an
    // old status or time.
    if (!store::exec(query,
                     QStringLiteral("UPDATE recordings SET needs_processing = 1, queued_at = CURRENT_TIMESTAMP, "
                                    "processing_status = 'pending' WHERE id = ?"),
                     recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to mark recording id=%1 for processing: %2")
                                         .arg(recordingId)
                                         .arg(store::codeAndText(query)));
        return false;
    }
    emit processingMarked(recordingId);
    return true;
}

bool RecordingManager::markForProcessingByFilePath(const QString &filePath)
{
    // The inner block ends the SELECT before markForProcessing writes to the same table. A failed
    // query and an unknown path both return false here without a log entry.
    int id = -1;
    {
        QSqlQuery query(m_db);
        if (!store::exec(query, QStringLiteral("SELECT id FROM recordings WHERE file_path = ? LIMIT 1"), filePath)
            || !query.next())
            return false;
        id = query.value(0).toInt();
    }
    return markForProcessing(id);
}

// Takes a recording out of the queue and back to 'none', as if it had not been queued.
// cancelProcessing clears the same two queue columns but leaves the word 'cancelled', so the two
// cases can be told apart later.
bool RecordingManager::unmarkForProcessing(int recordingId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query,
                     QStringLiteral("UPDATE recordings SET needs_processing = 0, queued_at = NULL, processing_status = 'none' "
                                    "WHERE id = ?"),
                     recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to unmark recording id=%1 from processing: %2")
                                         .arg(recordingId)
                                         .arg(store::codeAndText(query)));
        return false;
    }
    emit recordingUpdated(recordingId);
    return true;
}

bool RecordingManager::cancelProcessing(int recordingId)
{
    store::log(Logger::Info, QStringLiteral("Cancelling processing for recording %1").arg(recordingId));
    QSqlQuery query(m_db);
    if (!store::exec(query,
                     QStringLiteral("UPDATE recordings SET needs_processing = 0, processing_status = 'cancelled', "
                                    "queued_at = NULL WHERE id = ?"),
                     recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to cancel processing: %1").arg(store::errorText(query)));
        return false;
    }
    emit recordingUpdated(recordingId);
    return true;
}

// Changes the status word alone. needs_processing and queued_at stay as they are, so a marked
// recording set to 'transcribing' still counts as queued, and it also turns up in
// getRecordingsNeedingResume. The word is stored unchecked; the queries below match exact
// spellings, so a new stage word must be added there to be resumed.
bool RecordingManager::updateProcessingStatus(int recordingId, const QString &status)
{
    store::log(Logger::Info, QStringLiteral("Updating processing status for recording %1 to: %2").arg(recordingId).arg(status));
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET processing_status = ? WHERE id = ?"), status,
                     recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to update processing status: %1").arg(store::errorText(query)));
        return false;
    }
    emit recordingUpdated(recordingId);
    return true;
}

// Two fallback words keep different cases apart: 'unknown' when the query fails or the id has no
// row, 'none' when the row exists but its status is NULL or empty.
QString RecordingManager::getProcessingStatus(int recordingId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("SELECT processing_status FROM recordings WHERE id = ?"), recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to get processing status: %1").arg(store::errorText(query)));
        return QStringLiteral("unknown");
    }
    if (!query.next())
        return QStringLiteral("unknown");
    const QString status = query.value(0).toString();
    return status.isEmpty() ? QStringLiteral("none") : status;
}

// The queue's look-ups below run at every start and on every pass. They name idx_recordings_list,
// which holds both status columns, so that SQLite tests each row in the index and reads only the
// rows that match: a scan of the table would walk every transcript to reach the columns after it.

QList<Recording *> RecordingManager::getRecordingsQueuedForProcessing()
{
    // INDEXED BY is a demand and not a hint: SQLite refuses the statement if the index is gone or
    // cannot be used, so renaming or dropping it breaks these look-ups. A NULL status does not
    // pass the != test either, because comparing NULL gives no true result in SQL.
    return recordingList(QStringLiteral("SELECT %1 FROM recordings INDEXED BY idx_recordings_list "
                                        "WHERE needs_processing = 1 AND processing_status != "
                                        "'cancelled' ORDER BY queued_at ASC")
                             .arg(recordingColumns()),
                         qtCritical("Failed to get queued recordings:"));
}

QList<Recording *> RecordingManager::getRecordingsNeedingResume()
{
    // Picks recordings whose status says a stage was under way, whatever needs_processing holds.
    // 'pending' is left out, as getRecordingsQueuedForProcessing finds marked rows with that
    // status. Rows without a queued_at come first, since SQLite sorts NULL lowest.
    return recordingList(QStringLiteral("SELECT %1 FROM recordings INDEXED BY idx_recordings_list "
                                        "WHERE processing_status IN ('transcribing', "
                                        "'diarizing', 'summarizing') ORDER BY queued_at ASC")
                             .arg(recordingColumns()),
                         [](const QString &error) {
                             store::log(Logger::Critical,
                                        QStringLiteral("Failed to get recordings needing resume: %1").arg(error));
                         });
}

// Gives the ids oldest recording first, by creation and not by queue time. An empty list can mean
// no match or a failed query; the log alone tells them apart.
QList<int> RecordingManager::getRecordingIdsByStatus(const QString &status)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("SELECT id FROM recordings INDEXED BY idx_recordings_list "
                                                   "WHERE processing_status = ? ORDER BY created_at ASC"),
                     status)) {
        store::log(Logger::Critical,
                   QStringLiteral("Failed to list recordings with status %1: %2").arg(status, store::errorText(query)));
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

int RecordingManager::pendingProcessingCount()
{
    // The condition must stay the same as in getRecordingsQueuedForProcessing, or the count and
    // the queue would disagree. Counting here avoids building a Recording for each row. A failed
    // query reads as 0.
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM recordings INDEXED BY idx_recordings_list WHERE "
                                  "needs_processing = 1 AND processing_status != 'cancelled'"))
        && query.next())
        return query.value(0).toInt();
    return 0;
}

QString RecordingManager::failureReason(int recordingId)
{
    return stringColumn(QStringLiteral("failure_reason"), recordingId);
}

// Emits no signal, so RecordingModel shows the new reason once something else announces the
// recording. As the model re-reads rows on the next pass of the event loop, a reason set just
// after updateProcessingStatus in the same pass is still picked up.
void RecordingManager::setFailureReason(int recordingId, const QString &reason)
{
    QSqlQuery query(m_db);
    // An empty reason is bound as an invalid QVariant, which Qt writes as NULL, so clearing the
    // reason leaves no empty text behind.
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET failure_reason = ? WHERE id = ?"),
                     reason.isEmpty() ? QVariant() : QVariant(reason), recordingId))
        store::log(Logger::Warning, QStringLiteral("setFailureReason(%1): %2").arg(recordingId).arg(store::errorText(query)));
}

// An empty result covers a failed query, an unknown id and a status that was not set.
QString RecordingManager::diarizationStatus(int recordingId)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT diarization_status FROM recordings WHERE id = ?"), recordingId)
        && query.next())
        return query.value(0).toString();
    return QString();
}

// Works like getRecordingIdsByStatus but over its own index, which must exist for the statement to
// run, and in order of id.
QList<int> RecordingManager::getRecordingIdsByDiarizationStatus(const QString &status)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("SELECT id FROM recordings INDEXED BY idx_recordings_diarization "
                                                   "WHERE diarization_status = ? ORDER BY id"),
                     status)) {
        store::log(Logger::Critical, QStringLiteral("Failed to list recordings with speaker status %1: %2")
                                         .arg(status, store::errorText(query)));
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// Neither logs nor emits: the caller has to check the result and announce the change if a view
// depends on it.
bool RecordingManager::setDiarizationStatus(int recordingId, const QString &status)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("UPDATE recordings SET diarization_status = ? WHERE id = ?"), status,
                       recordingId);
}

// Stores what to redo as JSON beside the queue mark, for peekRerunRequest to read when the
// recording's turn comes. A second request replaces the first, while markForProcessing leaves a
// stored one in place.
bool RecordingManager::requestRerun(int recordingId, const QString &stage, const QString &whisperModelId,
                                    const QString &llamaModelId, const QString &summaryPreset, const QString &language)
{
    // Checked before anything is written, so an unknown stage leaves the recording and its earlier
    // request untouched.
    if (stage != QLatin1String("transcription") && stage != QLatin1String("summary")) {
        store::log(Logger::Warning, QStringLiteral("requestRerun(%1): unknown stage '%2'").arg(recordingId).arg(stage));
        return false;
    }

    // Empty choices are left out, and a missing key stands for the default. Stage summary with
    // llama model m1 and nothing else gives {"llama":"m1","stage":"summary"}.
    QJsonObject request{{QStringLiteral("stage"), stage}};
    if (!whisperModelId.isEmpty())
        request.insert(QStringLiteral("whisper"), whisperModelId);
    if (!llamaModelId.isEmpty())
        request.insert(QStringLiteral("llama"), llamaModelId);
    if (!summaryPreset.isEmpty())
        request.insert(QStringLiteral("preset"), summaryPreset);
    if (!language.isEmpty())
        request.insert(QStringLiteral("language"), language);
    // QJsonObject keeps its keys sorted, so the compact text has them in ascending order.
    const QString json = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));

    QSqlQuery query(m_db);
    // The request and the queue mark go in together; with two statements, the recording could be
    // taken from the queue before its request was there.
    if (!store::exec(query,
                     QStringLiteral("UPDATE recordings SET rerun_request = ?, needs_processing = 1, queued_at = "
                                    "CURRENT_TIMESTAMP, processing_status = 'pending' WHERE id = ?"),
                     json, recordingId)) {
        store::log(Logger::Critical,
                   QStringLiteral("requestRerun(%1, %2): %3").arg(recordingId).arg(stage, store::codeAndText(query)));
        return false;
    }
    const QString defaultWord = QStringLiteral("default");
    store::log(Logger::Info, QStringLiteral("[Rerun] recording %1 queued to re-run %2 (whisper=%3, llama=%4)")
                                 .arg(recordingId)
                                 .arg(stage, whisperModelId.isEmpty() ? defaultWord : whisperModelId,
                                      llamaModelId.isEmpty() ? defaultWord : llamaModelId));
    // Listeners of either signal hear of the re-run. RecordingModel listens to both and folds them
    // into one re-read, because the same id lands once in its set.
    emit processingMarked(recordingId);
    emit recordingUpdated(recordingId);
    return true;
}

// Reads the request without using it up: it stays in the row until clearRerunRequest, so a
// repeated call gives the same map. An empty map stands for no request, an unknown id, a failed
// query or unreadable text.
QVariantMap RecordingManager::peekRerunRequest(int recordingId)
{
    QString text;
    {
        QSqlQuery query(m_db);
        // COALESCE turns NULL into the empty text that clearRerunRequest writes, so both count as
        // no request.
        if (!store::exec(query, QStringLiteral("SELECT COALESCE(rerun_request, '') FROM recordings WHERE id = ?"),
                         recordingId)
            || !query.next())
            return {};
        text = query.value(0).toString();
    }
    if (text.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Fails for text that does not parse and also for valid JSON that is an array, since the keys
    // are needed.
    if (!document.isObject()) {
        store::log(Logger::Warning,
                   QStringLiteral("peekRerunRequest(%1): ignoring malformed request '%2'").arg(recordingId).arg(text));
        return {};
    }
    return document.object().toVariantMap();
}

// Removes the request alone; the queue mark and status stay, and no signal is sent.
bool RecordingManager::clearRerunRequest(int recordingId)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("UPDATE recordings SET rerun_request = '' WHERE id = ?"), recordingId);
}
