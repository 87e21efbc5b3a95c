// A transcript's timed segments (timecodes) and the speakers they point at.
#include "RecordingManager.h"

#include "StoreSupport.h"
#include "TranscriptSegmentModel.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Stores a recording's timed segments in `timecodes` and its speakers in `speakers`, linked by
// `timecodes.speaker_id`, and turns them back into rows, maps or labelled text. Rewriting speakers
// deletes their rows and inserts new ones, so speaker ids change and segments must be written
// again with the new ids, which travel in a label-to-id hash. The helpers that take a database
// handle open no transaction; the methods that call them on `m_db` begin and commit one around
// them. Shown names are worked out on reading: the stored display name if there is one, else a
// default built from the label. Signals go out after the data is written.
const QString kSpeakerPrefix = QStringLiteral("speaker_");

} // namespace

// Maps a stored label to a translated name: "me" and "others" have fixed names, "speaker_2"
// becomes "Speaker 2", and a label of another form comes back unchanged. The result depends on the
// current translation, so the read methods compute it instead of storing it.
QString RecordingManager::defaultSpeakerName(const QString &label)
{
    if (label == QLatin1String("me"))
        return tr("Me");
    if (label == QLatin1String("others"))
        return tr("Others");
    if (label.startsWith(kSpeakerPrefix))
        return tr("Speaker %1").arg(label.mid(kSpeakerPrefix.size()));
    return label;
}

// Adds one segment without naming a speaker; segments that carry a speaker id go through
// insertTimecodes.
bool RecordingManager::addTimecode(int recordingId, double startTime, double endTime, const QString &text)
{
    QSqlQuery query(m_db);
    if (!store::exec(query,
                     QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, ?, ?, ?)"),
                     recordingId, startTime, endTime, text)) {
        store::log(Logger::Critical,
                   QStringLiteral("Failed to add timecode for recording id=%1 (start=%2, end=%3): %4")
                       .arg(recordingId)
                       .arg(startTime, 0, 'g', 6)
                       .arg(endTime, 0, 'g', 6)
                       .arg(store::codeAndText(query)));
        return false;
    }
    return true;
}

// Opens no transaction and does not roll back, so on failure the rows inserted before the bad one
// stay pending until the caller rolls back. `error` may be null.
bool RecordingManager::insertTimecodes(QSqlDatabase &db, int recordingId, const QList<TranscriptionSegment> &segments,
                                       QString *error)
{
    QSqlQuery query(db);
    // Prepared once and executed per segment. Each exec() starts the positional binding over, so
    // the five addBindValue calls must stay in the order of the columns.
    query.prepare(QStringLiteral(
        "INSERT INTO timecodes (recording_id, start_time, end_time, text, speaker_id) VALUES (?, ?, ?, ?, ?)"));
    for (const TranscriptionSegment &segment : segments) {
        query.addBindValue(recordingId);
        query.addBindValue(segment.start);
        query.addBindValue(segment.end);
        query.addBindValue(store::bindable(segment.text));
        // A negative id means no speaker and is stored as NULL, which the LEFT JOIN in
        // readTranscriptRows later reads as a segment without a name.
        query.addBindValue(segment.speakerId < 0 ? QVariant() : QVariant(segment.speakerId));
        if (!query.exec()) {
            store::log(Logger::Critical, QStringLiteral("Failed to add timecodes for recording id=%1: %2")
                                             .arg(recordingId)
                                             .arg(store::errorText(query)));
            // The error text is copied out before finish(), which resets the query.
            if (error)
                *error = store::errorText(query);
            query.finish();
            return false;
        }
    }
    return true;
}

// Adds the segments as a unit: one failed insert or a failed commit rolls back the whole list.
// Existing segments of the recording are kept, so replacing them takes a clearTimecodes first.
bool RecordingManager::addTimecodes(int recordingId, const QList<TranscriptionSegment> &segments)
{
    m_db.transaction();
    if (!insertTimecodes(m_db, recordingId, segments)) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        store::log(Logger::Critical, QStringLiteral("Failed to add timecodes for recording id=%1: %2")
                                         .arg(recordingId)
                                         .arg(m_db.lastError().text()));
        m_db.rollback();
        return false;
    }
    return true;
}

// Deletes the segments and leaves the speaker rows alone. A recording that had no segments also
// gives true.
bool RecordingManager::clearTimecodes(int recordingId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("DELETE FROM timecodes WHERE recording_id = ?"), recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to clear timecodes for recording id=%1: %2")
                                         .arg(recordingId)
                                         .arg(store::codeAndText(query)));
        return false;
    }
    return true;
}

QVariantList RecordingManager::getTimecodes(int recordingId)
{
    return timecodeMaps(transcriptRows(recordingId));
}

// The keys are a contract with the users of these maps; speakerLabelledTranscript, for one, looks
// up "text" and "speakerName" by these strings.
QVariantList RecordingManager::timecodeMaps(const TranscriptRows &rows)
{
    QVariantList segments;
    segments.reserve(rows.size());
    for (const TranscriptRow &row : rows) {
        segments.append(QVariantMap{
            {QStringLiteral("id"), row.timecodeId},
            {QStringLiteral("startTime"), row.startTime},
            {QStringLiteral("endTime"), row.endTime},
            {QStringLiteral("text"), row.text},
            {QStringLiteral("speakerId"), row.speakerId},
            {QStringLiteral("speakerName"), row.speakerName},
        });
    }
    return segments;
}

TranscriptRows RecordingManager::transcriptRows(int recordingId)
{
    return readTranscriptRows(m_db, recordingId);
}

// Returns the segments in time order with their speaker names resolved. A failed read and an empty
// transcript both give an empty list, so a caller that must tell them apart passes `ok`.
TranscriptRows RecordingManager::readTranscriptRows(QSqlDatabase &db, int recordingId, bool *ok)
{
    TranscriptRows rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The LEFT JOIN keeps segments that have no speaker. Ordering by id after start_time gives
    // segments with the same start a fixed order. The columns are read by position below, so the
    // select list and the value() indexes must change together.
    const bool read = store::exec(query,
                                  QStringLiteral("SELECT t.start_time, t.end_time, t.text, t.speaker_id, s.label, "
                                                 "s.display_name, t.id "
                                                 "FROM timecodes t LEFT JOIN speakers s ON s.id = t.speaker_id "
                                                 "WHERE t.recording_id = ? ORDER BY t.start_time ASC, t.id ASC"),
                                  recordingId);
    if (ok)
        *ok = read;
    if (!read) {
        qCritical() << "Failed to get timecodes:" << query.lastError().text();
        return rows;
    }
    QString previousName;
    while (query.next()) {
        TranscriptRow row;
        row.startTime = query.value(0).toDouble();
        row.endTime = query.value(1).toDouble();
        row.text = query.value(2).toString();
        // Without a speaker the row keeps the default `speakerId` and `speakerName` of
        // TranscriptRow.
        if (!query.value(3).isNull()) {
            row.speakerId = query.value(3).toInt();
            const QString displayName = query.value(5).toString();
            row.speakerName = displayName.isEmpty() ? defaultSpeakerName(query.value(4).toString()) : displayName;
        }
        row.timecodeId = query.value(6).toInt();
        // Marks where the speaker heading changes. Names Me, Me, Others give true, false, true. A
        // nameless segment is not marked but still resets `previousName`, so in Me, (none), Me the
        // last one is marked again. Names are compared, not ids, so two speakers with the same
        // name share one heading.
        row.showSpeaker = !row.speakerName.isEmpty() && row.speakerName != previousName;
        previousName = row.speakerName;
        rows.append(row);
    }
    return rows;
}

// A missing recording gives an empty string with `ok` true; `ok` is false only when the query
// itself failed.
QString RecordingManager::readTranscriptText(QSqlDatabase &db, int recordingId, bool *ok)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool read = store::exec(query, QStringLiteral("SELECT transcription FROM recordings WHERE id = ?"), recordingId);
    if (ok)
        *ok = read;
    if (!read) {
        qCritical() << "Failed to get the transcript text:" << query.lastError().text();
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

QObject *RecordingManager::createTranscriptModel(QObject *parent)
{
    return new TranscriptSegmentModel(this, parent);
}

// Deletes the recording's speakers and inserts one row per label, adding each new row id to `ids`,
// which must not be null. Must run inside the caller's transaction: a failure halfway leaves the
// old speakers deleted until the caller rolls back.
bool RecordingManager::replaceSpeakerRows(QSqlDatabase &db, int recordingId, const QStringList &labels,
                                          const QString &source, QHash<QString, int> *ids, QString *error)
{
    QSqlQuery clear(db);
    if (!store::exec(clear, QStringLiteral("DELETE FROM speakers WHERE recording_id = ?"), recordingId)) {
        store::log(Logger::Critical, QStringLiteral("Failed to clear speakers for recording %1: %2")
                                         .arg(recordingId)
                                         .arg(store::errorText(clear)));
        if (error)
            *error = store::errorText(clear);
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO speakers (recording_id, label, source, color_index) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < labels.size(); ++i) {
        insert.addBindValue(recordingId);
        insert.addBindValue(store::bindable(labels.at(i)));
        insert.addBindValue(store::bindable(source));
        // The position in `labels` becomes the colour index, so the order of the list matters:
        // {"me", "speaker_1"} stores 0 and 1. The speaker queries sort by it too.
        insert.addBindValue(i);
        if (!insert.exec()) {
            store::log(Logger::Critical, QStringLiteral("Failed to add speaker '%1' for recording %2: %3")
                                             .arg(labels.at(i))
                                             .arg(recordingId)
                                             .arg(store::errorText(insert)));
            if (error)
                *error = store::errorText(insert);
            insert.finish();
            return false;
        }
        ids->insert(labels.at(i), insert.lastInsertId().toInt());
    }
    return true;
}

// Returns the new ids by label. An empty hash means failure, but also comes back when `labels` is
// empty, in which case the old speakers have been removed.
QHash<QString, int> RecordingManager::setSpeakers(int recordingId, const QStringList &labels, const QString &source)
{
    QHash<QString, int> ids;
    m_db.transaction();
    if (!replaceSpeakerRows(m_db, recordingId, labels, source, &ids)) {
        m_db.rollback();
        return {};
    }
    if (!m_db.commit()) {
        m_db.rollback();
        return {};
    }
    return ids;
}

// Replaces the speakers and segments of a recording in its own transaction. `segments` and
// `labelIds` are changed after the commit and not before, so on failure the caller still holds its
// old values.
bool RecordingManager::rewriteSpeakerTurns(int recordingId, const QStringList &labels, const QString &source,
                                           QList<TranscriptionSegment> *segments, const QStringList &segmentLabels,
                                           QHash<QString, int> *labelIds)
{
    if (!m_db.transaction()) {
        store::log(Logger::Critical, QStringLiteral("Failed to rewrite speakers of recording %1: %2")
                                         .arg(recordingId)
                                         .arg(m_db.lastError().text()));
        return false;
    }
    QHash<QString, int> ids;
    // Works on a copy because writeSpeakerTurns sets speaker ids before the inserts that may fail.
    QList<TranscriptionSegment> labelled = *segments;
    // No rollback is needed on this path: writeSpeakerTurns has already rolled back when it
    // returns false.
    if (!writeSpeakerTurns(m_db, recordingId, labels, source, &labelled, segmentLabels, {}, &ids))
        return false;
    if (!m_db.commit()) {
        store::log(Logger::Critical, QStringLiteral("Failed to rewrite speakers of recording %1: %2")
                                         .arg(recordingId)
                                         .arg(m_db.lastError().text()));
        m_db.rollback();
        return false;
    }
    *segments = labelled;
    if (labelIds)
        *labelIds = ids;
    return true;
}

// Does the rewrite inside a transaction the caller has begun. On failure it ends that transaction
// with a rollback, and on success it leaves the commit to the caller. `segments` may already carry
// new speaker ids when it fails, and `labelIds` must not be null.
bool RecordingManager::writeSpeakerTurns(QSqlDatabase &db, int recordingId, const QStringList &labels,
                                         const QString &source, QList<TranscriptionSegment> *segments,
                                         const QStringList &segmentLabels, const QHash<QString, QString> &namesByLabel,
                                         QHash<QString, int> *labelIds)
{
    auto fail = [&](const QString &what) {
        store::log(Logger::Critical,
                   QStringLiteral("Failed to rewrite speakers of recording %1: %2").arg(recordingId).arg(what));
        db.rollback();
        return false;
    };
    if (!replaceSpeakerRows(db, recordingId, labels, source, labelIds))
        return fail(QStringLiteral("speakers"));
    for (qsizetype i = 0; i < segments->size(); ++i) {
        // `segmentLabels` runs parallel to `segments`. An index past its end reads as an empty
        // label, so with three segments and two labels the third gets -1 and is stored with a NULL
        // speaker. A label that is not among the new speakers also gives -1.
        const QString label = segmentLabels.value(i);
        (*segments)[i].speakerId = label.isEmpty() ? -1 : labelIds->value(label, -1);
    }
    QSqlQuery query(db);
    if (!store::exec(query, QStringLiteral("DELETE FROM timecodes WHERE recording_id = ?"), recordingId))
        return fail(store::errorText(query));
    if (!insertTimecodes(db, recordingId, *segments))
        return fail(QStringLiteral("timecodes"));
    // Puts the given names on the freshly inserted rows, which start without one. A label with no
    // new speaker looks up as -1, matches none of those rows and is skipped without an error.
    for (auto it = namesByLabel.cbegin(); it != namesByLabel.cend(); ++it) {
        if (!store::exec(query, QStringLiteral("UPDATE speakers SET display_name = ? WHERE id = ?"), it.value(),
                         labelIds->value(it.key(), -1)))
            return fail(store::errorText(query));
    }
    query.finish();
    return true;
}

// Replaces text, segments and speakers of a recording in one transaction, so readers see either
// the old transcript or the new one. `segments` receives the speaker ids after the commit; on
// failure it stays as it was and `error`, if given, holds the reason.
bool RecordingManager::storeTranscript(int recordingId, const TranscriptWrite &write,
                                       QList<TranscriptionSegment> *segments, QString *error)
{
    // Shared exit for failures: `what` is built by the caller before the rollback runs, so it
    // still holds the original database error and not the outcome of the rollback.
    auto fail = [&](const QString &what) {
        store::log(Logger::Critical,
                   QStringLiteral("Failed to store the transcript of recording %1: %2").arg(recordingId).arg(what));
        m_db.rollback();
        if (error)
            *error = what;
        return false;
    };
    if (!m_db.transaction())
        return fail(m_db.lastError().text());
    QString why;
    // Has to come before the deletes and the update below, which remove what is to be archived.
    if (!archiveCurrent(recordingId, QStringLiteral("transcription"), &why))
        return fail(why);

    QHash<QString, int> ids;
    QSqlQuery query(m_db);
    // The old timecodes go first: they point at the old speakers.
    if (!store::exec(query, QStringLiteral("DELETE FROM timecodes WHERE recording_id = ?"), recordingId))
        return fail(store::errorText(query));
    // A transcript without speaker labels still clears the table, so that no speakers of the
    // previous transcript remain.
    if (!write.speakerLabels.isEmpty()) {
        if (!replaceSpeakerRows(m_db, recordingId, write.speakerLabels, write.speakerSource, &ids, &why))
            return fail(why);
    } else if (!store::exec(query, QStringLiteral("DELETE FROM speakers WHERE recording_id = ?"), recordingId)) {
        return fail(store::errorText(query));
    }
    QList<TranscriptionSegment> labelled = *segments;
    for (qsizetype i = 0; i < labelled.size(); ++i) {
        const QString label = write.segmentLabels.value(i);
        // An empty label keeps the id the segment came with, unlike writeSpeakerTurns, which sets
        // -1. A label that is not among the new speakers gives -1.
        if (!label.isEmpty())
            labelled[i].speakerId = ids.value(label, -1);
    }
    if (!insertTimecodes(m_db, recordingId, labelled, &why))
        return fail(why);

    // The edited text belongs to the old transcript, so it is reset to NULL together with the
    // change of text.
    if (!store::exec(query,
                     QStringLiteral("UPDATE recordings SET transcription = ?, transcription_created_at = CURRENT_TIMESTAMP, "
                                    "edited_transcription = NULL, language = ?, transcription_model = ? WHERE id = ?"),
                     write.text, write.language, write.modelId, recordingId))
        return fail(store::errorText(query));
    // An UPDATE that matches no row is not an SQL error. The count catches a recording deleted in
    // the meantime, and the rollback then takes back the segments inserted above.
    if (query.numRowsAffected() != 1)
        return fail(QStringLiteral("the recording is gone"));
    // The checkpoints go in the same transaction, so a failed store keeps them. A table name
    // cannot be a bound parameter, hence arg() with these fixed names.
    for (const char *table : {"transcript_checkpoint_segments", "transcript_checkpoints"}) {
        if (!store::exec(query, QStringLiteral("DELETE FROM %1 WHERE recording_id = ?").arg(QLatin1String(table)),
                         recordingId))
            return fail(store::errorText(query));
    }
    // Resets the statement so that it is no longer active when the transaction commits.
    query.finish();
    if (!m_db.commit())
        return fail(m_db.lastError().text());

    *segments = labelled;
    // After the commit, so the index refresh and the listeners of the signals work from the stored
    // transcript.
    refreshSearchIndex(recordingId);
    emit transcriptionUpdated(recordingId);
    emit recordingUpdated(recordingId);
    return true;
}

// Speakers with their number of segments and total talk time. The LEFT JOIN keeps a speaker
// without segments at 0 and 0: COUNT(t.id) skips the NULL row, and COALESCE replaces the NULL sum.
// Segments of 0 to 4 s and 10 to 13 s give 2 and 7.
QVariantList RecordingManager::getSpeakers(int recordingId)
{
    return speakerMaps(recordingId,
                       QStringLiteral("SELECT s.id, s.label, s.display_name, s.color_index, COUNT(t.id), "
                                      "COALESCE(SUM(t.end_time - t.start_time), 0) FROM speakers s "
                                      "LEFT JOIN timecodes t ON t.speaker_id = s.id WHERE s.recording_id = ? "
                                      "GROUP BY s.id ORDER BY s.color_index ASC, s.id ASC"));
}

// The same list without the join over the segments. The two constant zeros fill the places of
// count and talk time that speakerMaps reads, so here they say nothing about how much a speaker
// talks.
QVariantList RecordingManager::speakerList(int recordingId)
{
    return speakerMaps(recordingId, QStringLiteral("SELECT s.id, s.label, s.display_name, s.color_index, 0, 0 "
                                                   "FROM speakers s WHERE s.recording_id = ? "
                                                   "ORDER BY s.color_index ASC, s.id ASC"));
}

// `statement` must take the recording id as its one parameter and select id, label, display name,
// colour index, segment count and talk time in that order. A failed query gives an empty list, the
// same as a recording without speakers.
QVariantList RecordingManager::speakerMaps(int recordingId, const QString &statement)
{
    QVariantList speakers;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!store::exec(query, statement, recordingId)) {
        store::log(Logger::Warning, QStringLiteral("Failed to query speakers: %1").arg(store::errorText(query)));
        return speakers;
    }
    while (query.next()) {
        const QString label = query.value(1).toString();
        const QString displayName = query.value(2).toString();
        speakers.append(QVariantMap{
            {QStringLiteral("id"), query.value(0).toInt()},
            {QStringLiteral("label"), label},
            {QStringLiteral("name"), displayName.isEmpty() ? defaultSpeakerName(label) : displayName},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("colorIndex"), query.value(3).toInt()},
            {QStringLiteral("segments"), query.value(4).toInt()},
            {QStringLiteral("talkTime"), query.value(5).toDouble()},
        });
    }
    return speakers;
}

// Keeps the segments and their text. They are detached first, so that none points at a speaker row
// when the rows are deleted; if either statement fails, both are undone.
bool RecordingManager::clearSpeakers(int recordingId)
{
    m_db.transaction();
    QSqlQuery query(m_db);
    const bool ok = store::exec(query, QStringLiteral("UPDATE timecodes SET speaker_id = NULL WHERE recording_id = ?"),
                                recordingId)
                    && store::exec(query, QStringLiteral("DELETE FROM speakers WHERE recording_id = ?"), recordingId);
    query.finish();
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return false;
    }
    return true;
}

// A failed query also reads as false.
bool RecordingManager::hasSpeakers(int recordingId)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("SELECT 1 FROM speakers WHERE recording_id = ? LIMIT 1"), recordingId)
           && query.next();
}

bool RecordingManager::renameSpeaker(int speakerId, const QString &name)
{
    return writeSpeakerName(speakerId, name, false);
}

bool RecordingManager::carrySpeakerName(int speakerId, const QString &name)
{
    return writeSpeakerName(speakerId, name, true);
}

// Shared by renameSpeaker, which is refused while identification runs, and carrySpeakerName, which
// is not. Both emit speakersUpdated on success.
bool RecordingManager::writeSpeakerName(int speakerId, const QString &name, bool duringIdentification)
{
    const QString trimmed = name.trimmed();
    QSqlQuery query(m_db);
    // A speaker of a recording whose speakers are being identified is about to be replaced: a name
    // given now would be written to a row that goes (the name lost without a word), so it is refused.
    // The identification itself carries the names over when it replaces the rows.
    const QString sql = duringIdentification
                            ? QStringLiteral("UPDATE speakers SET display_name = ? WHERE id = ?")
                            : QStringLiteral("UPDATE speakers SET display_name = ? WHERE id = ? AND recording_id NOT IN "
                                             "(SELECT id FROM recordings INDEXED BY idx_recordings_diarization "
                                             "WHERE diarization_status = 'running')");
    // A blank name is stored as NULL, which brings back the default name from the label. INDEXED
    // BY makes SQLite reject the statement when that index is missing or unusable, so the index
    // and this condition have to change together.
    if (!store::exec(query, sql, trimmed.isEmpty() ? QVariant() : QVariant(trimmed), speakerId)) {
        store::log(Logger::Warning,
                   QStringLiteral("Failed to rename speaker %1: %2").arg(speakerId).arg(store::errorText(query)));
        return false;
    }
    // No row changed means the speaker is gone or its recording is being identified. The look-up
    // by id alone tells the two apart for the log; the result is false either way.
    if (query.numRowsAffected() != 1) {
        const bool exists = store::exec(query, QStringLiteral("SELECT 1 FROM speakers WHERE id = ?"), speakerId)
                            && query.next();
        query.finish();
        store::log(Logger::Warning, exists ? QStringLiteral("Speaker %1 not renamed: its recording's speakers are "
                                                            "being identified")
                                                 .arg(speakerId)
                                           : QStringLiteral("Speaker %1 not renamed: it no longer exists (its "
                                                            "recording's speakers were replaced)")
                                                 .arg(speakerId));
        return false;
    }
    if (store::exec(query, QStringLiteral("SELECT recording_id FROM speakers WHERE id = ?"), speakerId) && query.next()) {
        const int recordingId = query.value(0).toInt();
        query.finish();
        emit speakersUpdated(recordingId);
    }
    return true;
}

// Assigns a segment to a speaker. An id of 0 or more must be an existing speaker of this
// recording, and `newLabel` is then ignored. A negative id finds the speaker by `newLabel`, or by
// a new numbered label if that is empty, and creates it when needed. Speakers left without
// segments are removed at the end.
bool RecordingManager::setTimecodeSpeaker(int recordingId, int timecodeId, int speakerId, const QString &newLabel)
{
    m_db.transaction();
    QSqlQuery query(m_db);
    auto fail = [&]() {
        store::log(Logger::Warning,
                   QStringLiteral("Failed to set the speaker of segment %1: %2").arg(timecodeId).arg(store::errorText(query)));
        query.finish();
        m_db.rollback();
        return false;
    };
    // For a speaker or segment that does not belong to the recording: undone like a failure, but
    // without a log entry, as there is no SQL error to report.
    auto refuse = [&]() {
        query.finish();
        m_db.rollback();
        return false;
    };

    if (speakerId < 0) {
        QString label = newLabel;
        if (label.isEmpty()) {
            if (!store::exec(query, QStringLiteral("SELECT label FROM speakers WHERE recording_id = ?"), recordingId))
                return fail();
            // Picks one more than the highest number in use, without filling gaps: "me",
            // "speaker_1" and "speaker_3" give "speaker_4", and no numbered label gives
            // "speaker_1".
            int next = 1;
            while (query.next()) {
                const QString existing = query.value(0).toString();
                if (!existing.startsWith(kSpeakerPrefix))
                    continue;
                const int number = existing.mid(kSpeakerPrefix.size()).toInt(); // 0 when not a number
                next = qMax(next, number + 1);
            }
            label = kSpeakerPrefix + QString::number(next);
        }

        // An existing speaker with this label is reused, so assigning several segments to "me"
        // does not create a row each time.
        if (!store::exec(query, QStringLiteral("SELECT id FROM speakers WHERE recording_id = ? AND label = ?"), recordingId,
                         label))
            return fail();
        if (query.next()) {
            speakerId = query.value(0).toInt();
        } else {
            int colour = 0;
            // "me" takes colour index 0 and the others move up by one, which puts it first in the
            // speaker lists. Other labels go last: indexes 0 and 1 give 2, and COALESCE gives 0
            // for the first speaker.
            if (label == QLatin1String("me")) {
                if (!store::exec(query,
                                 QStringLiteral("UPDATE speakers SET color_index = color_index + 1 WHERE recording_id = ?"),
                                 recordingId))
                    return fail();
            } else {
                if (!store::exec(query,
                                 QStringLiteral("SELECT COALESCE(MAX(color_index) + 1, 0) FROM speakers WHERE recording_id = ?"),
                                 recordingId)
                    || !query.next())
                    return fail();
                colour = query.value(0).toInt();
            }
            if (!store::exec(query,
                             QStringLiteral("INSERT INTO speakers (recording_id, label, source, color_index) "
                                            "VALUES (?, ?, 'manual', ?)"),
                             recordingId, label, colour))
                return fail();
            speakerId = query.lastInsertId().toInt();
        }
    } else {
        if (!store::exec(query, QStringLiteral("SELECT 1 FROM speakers WHERE id = ? AND recording_id = ?"), speakerId,
                         recordingId))
            return fail();
        if (!query.next())
            return refuse();
    }

    // Matching on the recording as well keeps a segment id of another recording from being
    // changed; it then counts as no row and is refused, which also undoes a speaker created above.
    if (!store::exec(query, QStringLiteral("UPDATE timecodes SET speaker_id = ? WHERE id = ? AND recording_id = ?"),
                     speakerId, timecodeId, recordingId))
        return fail();
    if (query.numRowsAffected() != 1)
        return refuse();

    // Runs after the assignment, so the new speaker is already in use and stays. The IS NOT NULL
    // is needed: a single NULL in the subquery would make NOT IN true for no row, and nothing
    // would be deleted.
    if (!store::exec(query,
                     QStringLiteral("DELETE FROM speakers WHERE recording_id = ? AND id NOT IN (SELECT speaker_id FROM "
                                    "timecodes WHERE recording_id = ? AND speaker_id IS NOT NULL)"),
                     recordingId, recordingId))
        return fail();
    query.finish();
    if (!m_db.commit()) {
        m_db.rollback();
        return false;
    }
    emit speakersUpdated(recordingId);
    return true;
}

// Empty when the recording has no speakers, so a caller can fall back to the plain text.
QString RecordingManager::buildSpeakerLabelledTranscript(int recordingId)
{
    if (!hasSpeakers(recordingId))
        return QString();
    return speakerLabelledTranscript(getTimecodes(recordingId));
}

// Joins consecutive segments of the same name into one paragraph. Me "Hi", Me "there", Others
// "Yes" gives "Me: Hi there", a blank line, then "Others: Yes". Segments without a name form a
// paragraph with no prefix. The input must already be in time order.
QString RecordingManager::speakerLabelledTranscript(const QVariantList &segments)
{
    QString output;
    QString currentName;
    QString paragraph;
    // Writes the collected paragraph under `currentName`, so it has to run before that name
    // changes. With nothing collected it adds nothing, as at the first segment.
    auto flush = [&]() {
        if (paragraph.isEmpty())
            return;
        if (!output.isEmpty())
            output += QStringLiteral("\n\n");
        output += currentName.isEmpty() ? paragraph : currentName + QStringLiteral(": ") + paragraph;
        paragraph.clear();
    };

    for (const QVariant &item : segments) {
        const QVariantMap segment = item.toMap();
        const QString text = segment.value(QStringLiteral("text")).toString().trimmed();
        // Skipped before the names are compared, so a blank segment of another speaker does not
        // split a paragraph.
        if (text.isEmpty())
            continue;
        const QString name = segment.value(QStringLiteral("speakerName")).toString();
        if (name != currentName) {
            flush();
            currentName = name;
        }
        if (!paragraph.isEmpty())
            paragraph += QLatin1Char(' ');
        paragraph += text;
    }
    // The last paragraph has no change of name after it to trigger the write.
    flush();
    return output;
}

// Negative counts are stored as 0. True means the statement ran, even if no recording has this id.
bool RecordingManager::setSpeakerCount(int id, int count)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("UPDATE recordings SET speaker_count = ? WHERE id = ?"), qMax(0, count), id);
}

// 0 stands for a count that was not set, a missing recording and a failed query alike.
int RecordingManager::speakerCount(int id)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT COALESCE(speaker_count, 0) FROM recordings WHERE id = ?"), id)
        && query.next())
        return query.value(0).toInt();
    return 0;
}
