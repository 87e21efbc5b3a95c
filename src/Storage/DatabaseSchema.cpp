// The library's tables, their upgrades (one committed transaction per schema version) and the
// full-text index.
#include "DatabaseManager.h"

#include "EmojiFilter.h"
#include "SearchRanking.h"
#include "Logger.h"

#include <QSqlError>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace {

const QString kCreateRecordings = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS recordings (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, "
    "file_path TEXT NOT NULL, audio_duration_seconds INTEGER DEFAULT 0, "
    "created_at DATETIME DEFAULT CURRENT_TIMESTAMP, transcription TEXT, transcription_created_at DATETIME, "
    "summary TEXT, summary_created_at DATETIME, edited_transcription TEXT, needs_processing INTEGER DEFAULT 0, "
    "queued_at DATETIME, processing_status TEXT DEFAULT 'none', language TEXT DEFAULT '', "
    "title_generated INTEGER DEFAULT 0, summary_preset TEXT DEFAULT '', speaker_count INTEGER DEFAULT 0, "
    "folder_id INTEGER DEFAULT NULL, added_at DATETIME DEFAULT NULL, failure_reason TEXT DEFAULT NULL)");

// The speaker_id column is not listed here; upgrade step 3 adds it, for new libraries as well. The
// cascade takes effect only on connections where SQLite's foreign_keys setting is on.
const QString kCreateTimecodes = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS timecodes (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "start_time REAL NOT NULL, end_time REAL NOT NULL, text TEXT NOT NULL, "
    "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)");

const QString kCreateChatMessages = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "role TEXT NOT NULL, content TEXT NOT NULL, created_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
    "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)");

const QString kCreateArchivedResults = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS archived_results (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "kind TEXT NOT NULL, model_id   TEXT NOT NULL DEFAULT '', model_name TEXT NOT NULL DEFAULT '', text TEXT, "
    "edited_text TEXT, created_at DATETIME, archived_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
    "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)");

// Serves reading one recording's archived results from newest to oldest without a separate sort.
const QString kIndexArchivedResults = QStringLiteral(
    "CREATE INDEX IF NOT EXISTS idx_archived_results_recording ON archived_results(recording_id, archived_at DESC)");

// With start_time second, one recording's timecodes can be read in playing order straight from the
// index.
const QString kIndexTimecodes =
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_timecodes_recording ON timecodes(recording_id, start_time)");

const QString kIndexChatMessages =
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_chat_messages_recording ON chat_messages(recording_id)");

const QString kIndexSpeakers = QStringLiteral("CREATE INDEX IF NOT EXISTS idx_speakers_recording ON speakers(recording_id)");

const QString kIndexRecordingsFolder =
    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_recordings_folder ON recordings(folder_id)");

// The composite key allows each seq once per recording. No foreign key ties these rows to
// recordings, so deleting a recording does not remove them by cascade.
const QString kCreateCheckpointSegments = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS transcript_checkpoint_segments (recording_id INTEGER NOT NULL, seq INTEGER NOT NULL, "
    "start_time REAL NOT NULL, end_time REAL NOT NULL, text TEXT NOT NULL, raw_text TEXT NOT NULL, "
    "words TEXT NOT NULL DEFAULT '', PRIMARY KEY (recording_id, seq))");

// Keyed by recording_id, so a recording has at most one checkpoint. The default of updated_at
// applies on insert only; an UPDATE has to set the time itself.
const QString kCreateCheckpoints = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS transcript_checkpoints (recording_id INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL, "
    "language TEXT NOT NULL DEFAULT '', updated_at DATETIME DEFAULT CURRENT_TIMESTAMP)");

// NOCASE makes the uniqueness ignore case for ASCII letters: "Work" and "work" clash, while "É"
// and "é" count as two names. Nothing in the schema links recordings.folder_id to this table, so
// deleting a folder leaves that column as it was.
const QString kCreateFolders = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS folders (id         INTEGER PRIMARY KEY AUTOINCREMENT, "
    "name       TEXT    NOT NULL UNIQUE COLLATE NOCASE, created_at DATETIME DEFAULT CURRENT_TIMESTAMP)");

const QString kCreatePendingAnalytics = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS pending_analytics (id         INTEGER PRIMARY KEY AUTOINCREMENT, "
    "payload    TEXT    NOT NULL, created_at DATETIME DEFAULT CURRENT_TIMESTAMP)");

// Made by upgrade step 3 and not by the table list in createSchema. A label can occur once per
// recording, and the same label may be used again in another recording.
const QString kCreateSpeakers = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS speakers (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "label TEXT NOT NULL, display_name TEXT, source TEXT NOT NULL DEFAULT 'channel', color_index INTEGER DEFAULT 0, "
    "UNIQUE(recording_id, label))");

// The prefix indexes of one to three characters let a word being typed ("b", "bu", "bud") be
// read as one list instead of merged from every indexed word that begins with it.
const QString kCreateSearchIndex = QStringLiteral(
    "CREATE VIRTUAL TABLE IF NOT EXISTS recordings_fts USING fts5(title, transcript, summary, "
    "tokenize = 'unicode61 remove_diacritics 2', prefix = '1 2 3')");

// The rowid is the recording's id, which is how a search hit leads back to its recording. An
// edited transcript wins over the raw one, but an empty edit counts as none: edited '' with
// transcription 'Hello' indexes 'Hello', and when both are missing the column gets ''. It is meant
// for an empty index, and both users run it right after creating the table.
const QString kFillSearchIndex = QStringLiteral(
    "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
    "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') FROM recordings");

// Everything the library list shows, so that its query reads this index alone: the table's rows
// carry whole transcripts and summaries, and reaching the columns stored after them means reading
// every page of those texts. The three flags say whether a text is there without reading it.
const QString kIndexRecordingsList = QStringLiteral(
    "CREATE INDEX IF NOT EXISTS idx_recordings_list ON recordings(created_at, id, title, file_path, "
    "transcription_created_at, summary_created_at, needs_processing, queued_at, processing_status, "
    "audio_duration_seconds, folder_id, failure_reason, (COALESCE(transcription, '') != ''), "
    "(COALESCE(summary, '') != ''), (COALESCE(edited_transcription, '') != ''))");

// The speaker-identification status lies after the texts in every row, like the list's columns;
// start-up and each rename look for the recordings whose identification is running.
const QString kIndexRecordingsDiarization = QStringLiteral(
    "CREATE INDEX IF NOT EXISTS idx_recordings_diarization ON recordings(diarization_status)");

// One upgrade step's statements on one query; the first failure logs the step's message.
class StepRunner
{
public:
    // The message format needs a %1, where the error text goes. The connection is kept by
    // reference and must outlive the runner.
    StepRunner(QSqlDatabase &db, QString messageFormat) : m_db(db), m_query(db), m_format(std::move(messageFormat)) {}

    // Statements share one query object, so each run discards the results of the one before.
    // Callers chain runs with &&, which makes the first failure end the step with a single log
    // entry.
    bool run(const QString &sql)
    {
        if (m_query.exec(sql))
            return true;
        fail(m_query.lastError().text());
        return false;
    }

    // Adds a column unless a column of exactly that name is there.
    bool addColumn(const QString &table, const QString &column, const QString &alter)
    {
        // SQLite's ADD COLUMN has no IF NOT EXISTS and fails on a duplicate. The check matters for
        // new libraries, whose recordings table already has many of the columns that later steps
        // add. If the look-up itself fails, the ALTER is tried and reports the error.
        if (DatabaseManager::columnExists(m_db, table, column))
            return true;
        return run(alter);
    }

    // Also called directly by steps that prepare and bind their own statements, so those errors
    // carry the same prefix.
    void fail(const QString &error) { DatabaseManager::logCritical(m_format.arg(error)); }

    // The same object that run uses: read what you need from it before the next run, or use it
    // after a run to ask for the affected rows.
    QSqlQuery &query() { return m_query; }

private:
    QSqlDatabase &m_db;
    QSqlQuery m_query;
    QString m_format;
};

// Clears out answers and summaries that hold a context-size error message in place of real text.
// The chat turns are deleted and the summaries queued to be made again, then the timecode and chat
// indexes are added.
bool migrateStep2(QSqlDatabase &db)
{
    StepRunner step(db, QStringLiteral("DatabaseManager: migration 2: %1"));
    // The outer percent signs are LIKE wildcards, so the phrase is found anywhere in a text. LIKE
    // ignores the case of ASCII letters.
    const QString overflow = QStringLiteral("%exceeds the available context size%");

    QSqlQuery &q = step.query();
    q.prepare(QStringLiteral("SELECT id, recording_id FROM chat_messages WHERE role = 'assistant' AND content LIKE ?"));
    q.addBindValue(overflow);
    if (!q.exec()) {
        step.fail(q.lastError().text());
        return false;
    }
    // The matches are gathered first because the deletes below reuse the same query object, and
    // preparing a new statement on it ends the result being read.
    std::vector<std::pair<int, int>> failedAnswers;
    while (q.next())
        failedAnswers.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    q.finish();

    for (const auto &[id, recordingId] : failedAnswers) {
        // Removes the failed answer and the nearest earlier question of the same recording. With
        // user message 10 and failed answer 11, the inner SELECT yields 10 and both go. Without an
        // earlier question it yields NULL, which equals no id, so only the answer is deleted.
        q.prepare(QStringLiteral("DELETE FROM chat_messages WHERE id = ? OR id = (SELECT id FROM chat_messages "
                                 "WHERE recording_id = ? AND role = 'user' AND id < ? ORDER BY id DESC LIMIT 1)"));
        // The placeholders are positional: the answer's id, the recording, then the id again as
        // the upper bound for the question.
        q.addBindValue(id);
        q.addBindValue(recordingId);
        q.addBindValue(id);
        if (!q.exec()) {
            step.fail(q.lastError().text());
            return false;
        }
    }
    if (!failedAnswers.empty())
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: migration 2: removed %1 failed chat turn(s)").arg(failedAnswers.size()));

    QSqlQuery requeue(db);
    // Dropping the text and its date together with setting the queue fields puts the recording
    // back among those waiting, so the error text is no longer shown as a summary.
    requeue.prepare(QStringLiteral("UPDATE recordings SET summary = NULL, summary_created_at = NULL, needs_processing = 1, "
                                   "queued_at = CURRENT_TIMESTAMP, processing_status = 'pending' WHERE summary LIKE ?"));
    requeue.addBindValue(overflow);
    if (!requeue.exec()) {
        step.fail(requeue.lastError().text());
        return false;
    }
    if (requeue.numRowsAffected() > 0)
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: migration 2: re-queued %1 summary(ies)").arg(requeue.numRowsAffected()));

    return step.run(kIndexTimecodes) && step.run(kIndexChatMessages);
}

// The search index gains its prefix indexes, which FTS5 cannot add to an existing table: it is
// built anew from the recordings, in the step's transaction, so a failure leaves the old one.
// The library list gets the index its query reads.
bool migrateStep13(QSqlDatabase &db)
{
    StepRunner step(db, QStringLiteral("DatabaseManager: migration 13: %1"));
    // The index covers folder_id and failure_reason, which steps 9 and 11 add to older libraries,
    // so it cannot be made in an earlier step.
    if (!step.run(kIndexRecordingsList))
        return false;
    QSqlQuery &q = step.query();
    const bool indexed = q.exec(QStringLiteral(
                             "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'recordings_fts'"))
                         && q.next();
    // Closes the look-up before the drop: SQLite refuses to drop a table while a SELECT on the
    // same connection is still open.
    q.finish();
    if (!indexed)
        return true; // made with its prefixes when the search index is first created
    if (!q.exec(QStringLiteral("DROP TABLE recordings_fts"))) {
        // Without the full-text engine the old table cannot even be dropped; search then runs
        // without it, as before.
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: migration 13: search index kept as it was: %1")
                               .arg(q.lastError().text()));
        return true;
    }
    // The fill needs the new, empty table. If either statement fails, the caller's rollback also
    // undoes the drop.
    if (!step.run(kCreateSearchIndex) || !step.run(kFillSearchIndex))
        return false;
    // q is the runner's own query, so the count is the number of rows the fill has just inserted.
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: migration 13: search index rebuilt for %1 recording(s)")
                        .arg(q.numRowsAffected()));
    return true;
}

// Rewrites stored texts that contain emoji, one column at a time. Each column is read to the end
// and only the changed texts are kept in memory, then written back by id. An error in any column
// fails the step, and the rollback in migrate restores the columns already done.
bool migrateStep5(QSqlDatabase &db)
{
    StepRunner step(db, QStringLiteral("DatabaseManager: migration 5: %1"));
    const std::pair<const char *, const char *> columns[] = {
        {"chat_messages", "content"},
        {"recordings", "summary"},
        {"recordings", "transcription"},
        {"recordings", "edited_transcription"},
    };
    int cleaned = 0;
    for (const auto &[tableName, columnName] : columns) {
        const QString table = QString::fromLatin1(tableName);
        const QString column = QString::fromLatin1(columnName);
        QSqlQuery read(db);
        // Table and column names cannot be bound as values, so they are put into the SQL text;
        // they come only from the fixed list above. NULL and empty texts are skipped.
        if (!read.exec(QStringLiteral("SELECT id, %1 FROM %2 WHERE %1 IS NOT NULL AND %1 != ''").arg(column, table))) {
            step.fail(read.lastError().text());
            return false;
        }
        std::vector<std::pair<qlonglong, QString>> changes;
        while (read.next()) {
            const QString text = read.value(1).toString();
            if (containsEmoji(text))
                changes.emplace_back(read.value(0).toLongLong(), stripEmoji(text));
        }
        // Ends the read before the same table is updated.
        read.finish();

        QSqlQuery write(db);
        // Here %1 is the table and %2 the column, the reverse of the SELECT above. The statement
        // is prepared once per column and bound again for each row.
        write.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column));
        for (const auto &[id, text] : changes) {
            write.addBindValue(text);
            write.addBindValue(id);
            if (!write.exec()) {
                step.fail(write.lastError().text());
                return false;
            }
            // Counts changed texts: a recording whose summary and transcription both had emoji
            // adds two.
            ++cleaned;
        }
    }
    if (cleaned > 0)
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: migration 5 cleaned emoji from %1 row(s)").arg(cleaned));
    return true;
}

} // namespace

// Returns false if a table cannot be made or an upgrade step fails. Trouble with the later indexes
// or with full-text search is only logged, and the library still opens.
bool DatabaseManager::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Order matters where one statement builds on another: the archived_results index comes after
    // its table. The messages are kept as plain text and receive the error through %1.
    const std::pair<const QString *, const char *> statements[] = {
        {&kCreateRecordings, "DatabaseManager: recordings table: %1"},
        {&kCreateTimecodes, "DatabaseManager: timecodes table: %1"},
        {&kCreateChatMessages, "DatabaseManager: chat_messages table: %1"},
        {&kCreateArchivedResults, "DatabaseManager: archived_results table: %1"},
        {&kIndexArchivedResults, "DatabaseManager: archived_results index: %1"},
        {&kCreateCheckpointSegments, "DatabaseManager: transcript checkpoint tables: %1"},
        {&kCreateCheckpoints, "DatabaseManager: transcript checkpoint tables: %1"},
        {&kCreateFolders, "DatabaseManager: folders table: %1"},
        {&kCreatePendingAnalytics, "DatabaseManager: pending_analytics table: %1"},
    };
    for (const auto &[sql, message] : statements) {
        if (!query.exec(*sql)) {
            const QString text = QString::fromLatin1(message).arg(query.lastError().text());
            DatabaseManager::logCritical(text);
            return false;
        }
    }
    // Must come before the index check, since several indexes name columns that an older library
    // gets only from the upgrade steps.
    if (!migrate(db))
        return false;
    ensureIndexes(db);
    ensureSearchIndex(db);
    MORVID_LOG_INFO(QStringLiteral("DatabaseManager: schema ready"));
    return true;
}

// Runs the steps after the stored version one by one, each in its own transaction together with
// the new version number. If step 12 commits and step 13 fails, the library stays at 12 and the
// next run resumes with 13. A new database reports version 0 and goes through every step.
bool DatabaseManager::migrate(QSqlDatabase &db)
{
    int current = 0;
    {
        // The inner block destroys this query before the first transaction begins, so no read is
        // left open across the steps.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            DatabaseManager::logCritical(QStringLiteral("DatabaseManager: cannot read schema version: %1").arg(query.lastError().text()));
            return false;
        }
        current = query.value(0).toInt();
    }
    // A library from a newer program is opened as it is: no step runs and its version number is
    // not lowered.
    if (current > kSchemaVersion) {
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: schema version %1 is newer than supported %2")
                               .arg(current)
                               .arg(kSchemaVersion));
        return true;
    }

    for (int step = current + 1; step <= kSchemaVersion; ++step) {
        if (!db.transaction()) {
            DatabaseManager::logCritical(QStringLiteral("DatabaseManager: migration %1: cannot begin transaction: %2")
                                    .arg(step)
                                    .arg(db.lastError().text()));
            return false;
        }
        // Declared outside the condition so that its error can be examined after a failure.
        QSqlQuery version(db);
        const bool applied = applyMigration(db, step)
                             && version.exec(QStringLiteral("PRAGMA user_version = %1").arg(step));
        if (!applied) {
            // An error here means the version statement itself failed. When the step failed, that
            // statement never ran and the step has already logged its own message.
            if (version.lastError().isValid())
                DatabaseManager::logCritical(QStringLiteral("DatabaseManager: migration %1: %2").arg(step).arg(version.lastError().text()));
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            DatabaseManager::logCritical(QStringLiteral("DatabaseManager: migration %1: commit failed: %2")
                                    .arg(step)
                                    .arg(db.lastError().text()));
            // A failed commit can leave the transaction open, which would block the next one on
            // this connection.
            db.rollback();
            return false;
        }
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: schema migrated to version %1").arg(step));
    }
    return true;
}

// Runs one numbered step inside the transaction that migrate has opened, so a step must not begin
// or commit its own. Every version up to kSchemaVersion needs a case here, including those that
// change nothing.
bool DatabaseManager::applyMigration(QSqlDatabase &db, int step)
{
    const QString recordings = QStringLiteral("recordings");
    switch (step) {
    case 1: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 1: %1"));
        return s.addColumn(recordings, QStringLiteral("audio_duration_seconds"),
                           QStringLiteral("ALTER TABLE recordings ADD COLUMN audio_duration_seconds INTEGER DEFAULT 0"))
               && s.addColumn(recordings, QStringLiteral("edited_transcription"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN edited_transcription TEXT DEFAULT NULL"));
    }
    case 2:
        return migrateStep2(db);
    // Speaker support: the table comes before its index, then the columns. The last two statements
    // delete timecodes and chat messages whose recording is gone. NOT IN would match nothing if
    // its list held a NULL, but an INTEGER PRIMARY KEY never does.
    case 3: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 3: %1"));
        return s.run(kCreateSpeakers)
               && s.run(kIndexSpeakers)
               && s.addColumn(QStringLiteral("timecodes"), QStringLiteral("speaker_id"),
                              QStringLiteral("ALTER TABLE timecodes ADD COLUMN speaker_id INTEGER"))
               && s.addColumn(recordings, QStringLiteral("channel_layout"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN channel_layout TEXT DEFAULT 'mono'"))
               && s.addColumn(recordings, QStringLiteral("diarization_status"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN diarization_status TEXT DEFAULT 'none'"))
               && s.run(QStringLiteral("DELETE FROM timecodes WHERE recording_id NOT IN (SELECT id FROM recordings)"))
               && s.run(QStringLiteral("DELETE FROM chat_messages WHERE recording_id NOT IN (SELECT id FROM recordings)"));
    }
    // The model columns must exist before the updates fill them. A recording with a transcription
    // but no model gets 'whisper_model', one with a summary gets 'llama_model'. COALESCE treats
    // NULL and '' alike as no model, so a name already stored is kept, and recordings without a
    // text stay unmarked.
    case 4: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 4: %1"));
        return s.run(QStringLiteral(
                   "CREATE TABLE IF NOT EXISTS archived_results (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "recording_id INTEGER NOT NULL, kind TEXT NOT NULL, model_id TEXT NOT NULL DEFAULT '', "
                   "model_name TEXT NOT NULL DEFAULT '', text TEXT, edited_text TEXT, created_at DATETIME, "
                   "archived_at DATETIME DEFAULT CURRENT_TIMESTAMP)"))
               && s.run(kIndexArchivedResults)
               && s.addColumn(recordings, QStringLiteral("transcription_model"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN transcription_model TEXT DEFAULT ''"))
               && s.addColumn(recordings, QStringLiteral("summary_model"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN summary_model TEXT DEFAULT ''"))
               && s.addColumn(recordings, QStringLiteral("rerun_request"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN rerun_request TEXT DEFAULT ''"))
               && s.run(QStringLiteral("UPDATE recordings SET transcription_model = 'whisper_model' WHERE transcription IS NOT NULL "
                                       "AND transcription != '' AND COALESCE(transcription_model, '') = ''"))
               && s.run(QStringLiteral("UPDATE recordings SET summary_model = 'llama_model' WHERE summary IS NOT NULL "
                                       "AND summary != '' AND COALESCE(summary_model, '') = ''"))
               && s.run(QStringLiteral("DELETE FROM archived_results WHERE recording_id NOT IN (SELECT id FROM recordings)"));
    }
    case 5:
        return migrateStep5(db);
    // Nothing to change for these two versions, but they must succeed: falling to the default
    // would stop the upgrade for good at the version before.
    case 6:
    case 12:
        return true;
    case 13:
        return migrateStep13(db);
    // Relies on diarization_status, which only step 3 adds; the CREATE text for recordings does
    // not have it.
    case 14:
        return StepRunner(db, QStringLiteral("DatabaseManager: migration 14: %1")).run(kIndexRecordingsDiarization);
    case 7: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 7: %1"));
        return s.addColumn(recordings, QStringLiteral("language"),
                           QStringLiteral("ALTER TABLE recordings ADD COLUMN language TEXT DEFAULT ''"))
               && s.addColumn(recordings, QStringLiteral("title_generated"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN title_generated INTEGER DEFAULT 0"))
               && s.addColumn(recordings, QStringLiteral("summary_preset"),
                              QStringLiteral("ALTER TABLE recordings ADD COLUMN summary_preset TEXT DEFAULT ''"));
    }
    case 8: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 8: %1"));
        return s.addColumn(recordings, QStringLiteral("speaker_count"),
                           QStringLiteral("ALTER TABLE recordings ADD COLUMN speaker_count INTEGER DEFAULT 0"));
    }
    // Two runners, so the log tells a failed column from a failed index. The index is tried only
    // once the column is there.
    case 9: {
        StepRunner column(db, QStringLiteral("DatabaseManager: migration 9: %1"));
        StepRunner index(db, QStringLiteral("DatabaseManager: migration 9 index: %1"));
        return column.addColumn(recordings, QStringLiteral("folder_id"),
                                QStringLiteral("ALTER TABLE recordings ADD COLUMN folder_id INTEGER DEFAULT NULL"))
               && index.run(kIndexRecordingsFolder);
    }
    // Recordings that exist already read NULL here. SQLite does not accept CURRENT_TIMESTAMP as
    // the default of a column added by ALTER TABLE, so the time has to be supplied by whoever
    // writes the row.
    case 10: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 10 (added_at): %1"));
        return s.addColumn(recordings, QStringLiteral("added_at"),
                           QStringLiteral("ALTER TABLE recordings ADD COLUMN added_at DATETIME DEFAULT NULL"));
    }
    case 11: {
        StepRunner s(db, QStringLiteral("DatabaseManager: migration 11: %1"));
        return s.addColumn(recordings, QStringLiteral("failure_reason"),
                           QStringLiteral("ALTER TABLE recordings ADD COLUMN failure_reason TEXT DEFAULT NULL"));
    }
    // Reached when kSchemaVersion is raised without a matching case. migrate then rolls back, and
    // createSchema reports failure.
    default:
        DatabaseManager::logCritical(QStringLiteral("DatabaseManager: no migration defined for version %1").arg(step));
        return false;
    }
}

// Compares by name only: an index that exists with an older definition is left alone, so changing
// an index's columns takes an upgrade step that drops it first.
void DatabaseManager::ensureIndexes(QSqlDatabase &db)
{
    // Every index of the schema, whichever upgrade made it first: the start-up look-ups name
    // theirs (INDEXED BY) and fail outright without it, and a library rebuilt from a dump or
    // repaired by a tool can lose any of them and keep its version. One that cannot be made (a
    // table a tool lost) leaves the library as it opened before, without it.
    const std::pair<QString, const QString *> indexes[] = {
        {QStringLiteral("idx_archived_results_recording"), &kIndexArchivedResults},
        {QStringLiteral("idx_timecodes_recording"), &kIndexTimecodes},
        {QStringLiteral("idx_chat_messages_recording"), &kIndexChatMessages},
        {QStringLiteral("idx_speakers_recording"), &kIndexSpeakers},
        {QStringLiteral("idx_recordings_folder"), &kIndexRecordingsFolder},
        {QStringLiteral("idx_recordings_list"), &kIndexRecordingsList},
        {QStringLiteral("idx_recordings_diarization"), &kIndexRecordingsDiarization},
    };
    QSqlQuery query(db);
    QStringList present;
    // If this listing fails, every index counts as missing and is tried; IF NOT EXISTS leaves
    // those that are there untouched.
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) {
        while (query.next())
            present.append(query.value(0).toString());
    }
    query.finish();

    QStringList made;
    for (const auto &[name, sql] : indexes) {
        if (present.contains(name))
            continue;
        if (query.exec(*sql))
            made.append(name);
        else
            MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: the missing index %1 cannot be made: %2")
                                   .arg(name, query.lastError().text()));
    }
    // Sorted by name, so the log line does not depend on the order of the table above.
    made.sort();
    if (!made.isEmpty())
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: the library lacked %1 index(es), made again: %2")
                               .arg(made.size())
                               .arg(made.join(QStringLiteral(", "))));
}

// Reads one row per column from table_info, where field 1 is the name. The comparison is
// case-sensitive although SQLite's column names are not. A failed query and an unknown table both
// give false, the same answer as a missing column.
bool DatabaseManager::columnExists(QSqlDatabase &db, const QString &table, const QString &column)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    while (query.next()) {
        if (query.value(1).toString() == column)
            return true;
    }
    return false;
}

// Copies the version of the main database to another one attached under the given schema name.
// Without it a copied library would report 0, and migrate would run every step on it again.
bool DatabaseManager::copyUserVersion(QSqlQuery &query, const QString &schema)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return false;
    const int version = query.value(0).toInt();
    // Closes the read before the same query object writes to the other database.
    query.finish();
    return query.exec(QStringLiteral("PRAGMA %1.user_version = %2").arg(schema).arg(version));
}

// Creates the full-text index if needed and records in ftsAvailable whether search may use it.
// Failure is never passed on, as search has LIKE to fall back on.
void DatabaseManager::ensureSearchIndex(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Has to be asked before the CREATE below, after which the table would be found either way.
    // The answer decides whether the index still needs filling.
    const bool existed = query.exec(QStringLiteral(
                             "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'recordings_fts'"))
                         && query.next();
    query.finish();
    if (!query.exec(kCreateSearchIndex)) {
        ftsAvailable = false;
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: FTS5 unavailable, search falls back to LIKE: %1")
                               .arg(query.lastError().text()));
        return;
    }
    // Depends on the table alone; a missing ranking function does not turn full-text search off.
    ftsAvailable = true;
    // Without it the library ranks with bm25() itself, only slower for short prefixes.
    if (!searchranking::registerOn(db))
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: the library's search ranking is unavailable"));
    // An index that was already there keeps its rows: filling it again would insert the same
    // rowids a second time.
    if (existed) {
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: FTS5 search index ready"));
        return;
    }
    if (query.exec(kFillSearchIndex))
        MORVID_LOG_INFO(QStringLiteral("DatabaseManager: FTS5 search index built for %1 recording(s)").arg(query.numRowsAffected()));
    else
        MORVID_LOG_WARNING(QStringLiteral("DatabaseManager: FTS5 backfill failed: %1").arg(query.lastError().text()));
}
