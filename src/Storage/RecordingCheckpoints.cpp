// Transcript checkpoints: the finished segments of a transcription that may be interrupted, kept
// so that it resumes instead of starting again.
#include "RecordingManager.h"

#include "StoreSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// [[start, end, "text"], ...] without white space; numbers in their shortest exact form.
QString wordsToJson(const QList<TranscriptionWord> &words)
{
    if (words.isEmpty())
        return QString(QLatin1String(""));
    QJsonArray array;
    for (const TranscriptionWord &word : words)
        array.append(QJsonArray{word.start, word.end, word.text});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<TranscriptionWord> wordsFromJson(const QString &text)
{
    QList<TranscriptionWord> words;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return words;
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        if (!element.isArray() || element.toArray().size() != 3)
            continue;
        const QJsonArray triple = element.toArray();
        words.append(TranscriptionWord{triple.at(0).toDouble(), triple.at(1).toDouble(), triple.at(2).toString()});
    }
    return words;
}

} // namespace

// Replaces the stored tail from batch.firstSeq onwards with this batch, all in one transaction, so
// a failure leaves the earlier checkpoint as it was. With firstSeq 4 and two segments, rows 4 and
// up are deleted and rows 4 and 5 inserted, while 0 to 3 stay.
bool RecordingManager::saveTranscriptCheckpoint(int recordingId, const TranscriptCheckpoint &batch)
{
    // The equal sizes are what lets the loop below read rawTexts with the index of segments.
    if (recordingId <= 0 || batch.segments.isEmpty() || batch.rawTexts.size() != batch.segments.size())
        return false;

    m_db.transaction();
    QSqlQuery query(m_db);
    // The error text is read before finish(), and the statement is finished before the rollback so
    // that it is not still active then.
    auto fail = [&]() {
        store::log(Logger::Critical, QStringLiteral("Failed to save the transcript checkpoint of recording id=%1: %2")
                                         .arg(recordingId)
                                         .arg(store::errorText(query)));
        query.finish();
        m_db.rollback();
        return false;
    };

    if (!store::exec(query, QStringLiteral("SELECT fingerprint FROM transcript_checkpoints WHERE recording_id = ?"),
                     recordingId))
        return fail();
    // Without a stored row next() is false, which counts as unchanged: there is nothing old to
    // throw away.
    const bool fingerprintChanged = query.next() && query.value(0).toString() != batch.fingerprint;
    // Segments made under another fingerprint must not be mixed with new ones, so 0 makes the
    // delete below take every number from 0 up.
    const int keepBelow = (fingerprintChanged || batch.firstSeq < 1) ? 0 : batch.firstSeq;

    if (!store::exec(query, QStringLiteral("DELETE FROM transcript_checkpoint_segments WHERE recording_id = ? AND seq >= ?"),
                     recordingId, keepBelow))
        return fail();
    // Written with every batch, so the fingerprint compared at the next save is the one that
    // belongs to the segments now stored.
    if (!store::exec(query,
                     QStringLiteral("INSERT OR REPLACE INTO transcript_checkpoints (recording_id, fingerprint, language, "
                                    "updated_at) VALUES (?, ?, ?, CURRENT_TIMESTAMP)"),
                     recordingId, batch.fingerprint, batch.language))
        return fail();

    // Prepared once and run for each segment. The seven values bind by position, so their order in
    // the loop must match the column list.
    query.prepare(QStringLiteral("INSERT INTO transcript_checkpoint_segments (recording_id, seq, start_time, end_time, "
                                 "text, raw_text, words) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < batch.segments.size(); ++i) {
        const TranscriptionSegment &segment = batch.segments.at(i);
        query.addBindValue(recordingId);
        query.addBindValue(batch.firstSeq + i);
        query.addBindValue(segment.start);
        query.addBindValue(segment.end);
        query.addBindValue(store::bindable(segment.text));
        query.addBindValue(store::bindable(batch.rawTexts.at(i)));
        query.addBindValue(wordsToJson(segment.words));
        if (!query.exec())
            return fail();
    }
    // The statement is released before the commit, so that it does not hold the transaction open.
    query.finish();
    if (!m_db.commit()) {
        // A transaction left open would swallow every later write of the store.
        store::log(Logger::Critical, QStringLiteral("Failed to save the transcript checkpoint of recording id=%1: %2")
                                         .arg(recordingId)
                                         .arg(m_db.lastError().text()));
        m_db.rollback();
        return false;
    }
    return true;
}

// Gives back the longest unbroken run of segments from number 0: stored numbers 0, 1, 3 yield two
// segments. Without a header row the result is a default checkpoint; if only the segment query
// fails, it carries fingerprint and language but no segments. The fingerprint is returned
// uncompared.
TranscriptCheckpoint RecordingManager::transcriptCheckpoint(int recordingId)
{
    TranscriptCheckpoint checkpoint;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!store::exec(query, QStringLiteral("SELECT fingerprint, language FROM transcript_checkpoints WHERE recording_id = ?"),
                     recordingId)
        || !query.next())
        return checkpoint;
    checkpoint.fingerprint = query.value(0).toString();
    checkpoint.language = query.value(1).toString();

    if (!store::exec(query,
                     QStringLiteral("SELECT seq, start_time, end_time, text, raw_text, words FROM "
                                    "transcript_checkpoint_segments WHERE recording_id = ? ORDER BY seq"),
                     recordingId))
        return checkpoint;
    while (query.next()) {
        // Usable only as far as the numbers run 0, 1, 2, ... without a gap.
        if (query.value(0).toInt() != checkpoint.segments.size())
            break;
        TranscriptionSegment segment;
        segment.start = query.value(1).toDouble();
        segment.end = query.value(2).toDouble();
        segment.text = query.value(3).toString();
        // The speaker is not among the saved columns, so a loaded segment gets -1 whatever it had
        // before.
        segment.speakerId = -1;
        segment.words = wordsFromJson(query.value(5).toString());
        checkpoint.segments.append(segment);
        // Appended in step with segments, keeping the equal sizes that saveTranscriptCheckpoint
        // demands.
        checkpoint.rawTexts.append(query.value(4).toString());
    }
    return checkpoint;
}

// The two deletes are independent: a failure is logged and the loop goes on. Segments go first, so
// if only the second delete fails, the header left behind loads as a checkpoint without segments.
void RecordingManager::clearTranscriptCheckpoint(int recordingId)
{
    for (const char *table : {"transcript_checkpoint_segments", "transcript_checkpoints"}) {
        QSqlQuery query(m_db);
        if (!store::exec(query, QStringLiteral("DELETE FROM %1 WHERE recording_id = ?").arg(QLatin1String(table)), recordingId))
            store::log(Logger::Warning, QStringLiteral("Failed to clear the transcript checkpoint of recording id=%1: %2")
                                            .arg(recordingId)
                                            .arg(store::errorText(query)));
    }
}
