// The recording store: construction, the row builder, adding, titles, texts, listing, deleting
// and the start-up relink of moved audio files.
#include "RecordingManager.h"

#include "AudioFinalizer.h"
#include "AudioProbe.h"
#include "DatabaseManager.h"
#include "EmojiFilter.h"
#include "LibraryPaths.h"
#include "StoreSupport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSqlQuery>
#include <QTimeZone>

#include <utility>
#include <vector>

namespace {

// Belongs with the 400 characters that listPreview fetches: a text that still has 390 or more
// after simplified() is taken as cut off, a shorter one as complete.
constexpr int kPreviewCut = 390;
const QChar kEllipsis(0x2026);

// Turns the start of a text into one line for the list. A fetched text that simplifies to 398
// characters with its last space at 391 is cut to 391 and gets the ellipsis.
QString preview(const QString &source)
{
    QString text = source.simplified();
    if (text.size() < kPreviewCut)
        return text;
    // The last word may have been cut in half by the fetch, so it is dropped. A text without any
    // space has no such place and stays whole before the ellipsis.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space >= 1)
        text.truncate(space);
    return text + kEllipsis;
}

// Brings separators, doubled slashes and "." or ".." parts to one form, because relinkFilePaths
// compares paths as text.
QString normalisedPath(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

RecordingManager::RecordingManager(QObject *parent) : QObject(parent)
{
    store::log(Logger::Debug, QStringLiteral("RecordingManager instance created"));
}

// Sets the stop flag first, so that the waits below last no longer than the block being copied
// rather than the whole list of files.
RecordingManager::~RecordingManager()
{
    stopBackgroundWork();
    // Copies of an import request whose results the event loop has not announced yet: nothing will
    // add their rows now, so they go. A copy still running ends at its next block.
    const QList<QObject *> copyRequests = findChildren<QObject *>(importCopiesName(), Qt::FindDirectChildrenOnly);
    for (QObject *child : copyRequests) {
        auto *watcher = static_cast<QFutureWatcher<QString> *>(child);
        // From here on no result handler can run, so the "announced" count read below no longer
        // changes.
        watcher->disconnect(this);
        QFuture<QString> copies = watcher->future();
        // Only after the worker has ended is the number of results final; a copy finishing later
        // would otherwise stay behind unnoticed.
        copies.waitForFinished();
        const int announced = watcher->property("announced").toInt();
        // With five results of which three were announced, copies 3 and 4 are removed. Empty
        // entries are copies that failed and left no file.
        for (int i = announced; i < copies.resultCount(); ++i) {
            const QString copy = copies.resultAt(i);
            if (!copy.isEmpty() && QFile::remove(copy))
                qWarning() << "Import copy removed at shutdown before it was added:" << copy;
        }
    }
}

// Only raises the flag that the checks, copies and length measurements look at between steps; it
// does not wait for them.
void RecordingManager::stopBackgroundWork()
{
    m_stopping->store(true);
}

// Takes over a connection registered elsewhere under this name, which must have been set up
// before. The other methods here run on m_db, so they need this to have returned true.
bool RecordingManager::init(const QString &connectionName)
{
    // A statement kept from an earlier connection must be gone before m_db is replaced.
    m_searchHitQuery.reset();
    m_db = QSqlDatabase::database(connectionName);
    if (m_db.isOpen()) {
        store::log(Logger::Info, QStringLiteral("RecordingManager initialized"));
        return true;
    }
    store::log(Logger::Critical,
               QStringLiteral("RecordingManager: connection '%1' is not open — call DatabaseManager::init() first")
                   .arg(connectionName));
    return false;
}

// The order is a contract: recordingFromQuery reads these columns by position, and listColumns
// keeps the same positions. A new column goes at the end, with both readers in mind.
QString RecordingManager::recordingColumns()
{
    return QStringLiteral("id, title, file_path, created_at, transcription, transcription_created_at, summary, "
                          "summary_created_at, edited_transcription, needs_processing, queued_at, processing_status, "
                          "audio_duration_seconds, folder_id");
}

namespace {

// "yyyy-MM-dd HH:mm:ss" exactly, as a UTC date-time; invalid for anything else.
QDateTime utcFromStoredText(QStringView text)
{
    // The length is tested first, so that the fixed positions used here and below exist.
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':')
        return QDateTime();
    // Reads digits by hand, "07" becoming 0 * 10 + 7 = 7. A wrong character only clears *ok and
    // the loop runs on; the value is then meaningless, and the caller must test the flag.
    auto number = [text](qsizetype from, qsizetype length, bool *ok) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                *ok = false;
            value = value * 10 + int(c - u'0');
        }
        return value;
    };
    bool ok = true;
    // All six calls share one flag that is only ever cleared, so it does not matter in which order
    // the compiler evaluates the arguments.
    const QDate date(number(0, 4, &ok), number(5, 2, &ok), number(8, 2, &ok));
    const QTime time(number(11, 2, &ok), number(14, 2, &ok), number(17, 2, &ok));
    // Digits alone are not enough: month 13 or hour 25 passes number() and is caught by isValid().
    if (!ok || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QDateTime RecordingManager::localDateTimeFromUtc(const QVariant &value)
{
    return utcDateTimeFromStored(value).toLocalTime();
}

// Tries three readings in turn and gives an invalid date-time for NULL or for text that none of
// them understands. Callers have to expect that, since a recording without a summary, for example,
// has no time for it.
QDateTime RecordingManager::utcDateTimeFromStored(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    const QString text = value.toString().trimmed();
    // The stored form ("yyyy-MM-dd HH:mm:ss", UTC) is read by hand: QDateTime::fromString with a
    // format reads the text as a local time first, which costs tens of microseconds a call (paid
    // four times per row of the library list) and finds no date at all for a UTC text that falls
    // into the hour the local clock skips in spring.
    QDateTime when = utcFromStoredText(text);
    if (!when.isValid())
        when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The last attempt takes ISO text, with a T between date and time and optional milliseconds.
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid())
        return QDateTime();
    // The fallbacks read the text as local time. setTimeSpec keeps the clock reading and only
    // relabels it, so 10:00 becomes 10:00 UTC, where toUTC() would shift it.
    when.setTimeSpec(Qt::UTC);
    return when;
}

// Builds a Recording from the row the query stands on, which must have been selected with
// recordingColumns() or columns in the same positions. The object is newly allocated without a
// parent, so it belongs to the caller.
Recording *RecordingManager::recordingFromQuery(const QSqlQuery &query)
{
    auto *recording = new Recording;
    recording->setId(query.value(0).toInt());
    recording->setTitle(query.value(1).toString());
    recording->setFilePath(query.value(2).toString());
    recording->setTranscription(query.value(4).toString());
    recording->setSummary(query.value(6).toString());
    recording->setEditedTranscription(query.value(8).toString());
    recording->setNeedsProcessing(query.value(9).toInt() != 0);
    // Local times are made when first read: the list reads few of them.
    recording->setStoredTimes(utcDateTimeFromStored(query.value(3)), utcDateTimeFromStored(query.value(5)),
                              utcDateTimeFromStored(query.value(7)), utcDateTimeFromStored(query.value(10)));
    recording->setProcessingStatus(query.value(11).toString());
    recording->setDurationSeconds(query.value(12).toInt());
    // NULL becomes 0, the value that stands for no folder throughout the folder methods.
    recording->setFolderId(query.value(13).isNull() ? 0 : query.value(13).toInt());
    return recording;
}

// A column name cannot be bound as a value, so it is put into the SQL text; pass only fixed names
// from code. NULL, an unknown id and a failed query all give an empty string.
QString RecordingManager::stringColumn(const QString &column, int recordingId)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(column), recordingId)
        || !query.next())
        return QString();
    return query.value(0).toString();
}

// Runs a statement that selects recordingColumns() and returns objects the caller must delete. A
// failure goes to onFailure and gives an empty list, so the caller cannot tell it from a library
// without matches.
QList<Recording *> RecordingManager::recordingList(const QString &sql,
                                                   const std::function<void(const QString &)> &onFailure)
{
    QList<Recording *> list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        onFailure(query.lastError().text());
        return list;
    }
    while (query.next())
        list.append(recordingFromQuery(query));
    return list;
}

// The returned function keeps the bare pointer, so text must live at least as long as it does;
// string literals do.
std::function<void(const QString &)> RecordingManager::qtCritical(const char *text)
{
    return [text](const QString &error) { qCritical() << text << error; };
}

// The common path for changes to a text the search covers: write the row, refresh its index entry,
// then emit the given signal. The index comes first so that a listener that searches at once finds
// the new text. The values bind in the order of the question marks, and an UPDATE that matches no
// row still counts as success.
bool RecordingManager::changeSearchableRow(int recordingId, const QString &sql, const QVariantList &values,
                                           const QString &failureText, void (RecordingManager::*changed)(int))
{
    QSqlQuery query(m_db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        // failureText arrives with one %1 still open, which takes the database error here.
        store::log(Logger::Critical, failureText.arg(store::codeAndText(query)));
        return false;
    }
    refreshSearchIndex(recordingId);
    emit(this->*changed)(recordingId);
    return true;
}

// Keeps one row per file path: a path already stored returns its id, with the row unchanged and no
// signal sent. Otherwise the row is inserted, indexed and announced, in that order, and -1 reports
// a failed insert.
int RecordingManager::addRecording(const QString &title, const QString &filePath, int durationSeconds,
                                   bool titleGenerated, const QDateTime &createdAt)
{
    {
        QSqlQuery existing(m_db);
        if (store::exec(existing, QStringLiteral("SELECT id FROM recordings WHERE file_path = ?"), filePath)
            && existing.next()) {
            const int id = existing.value(0).toInt();
            store::log(Logger::Warning,
                       QStringLiteral("Recording with file_path already exists, returning existing ID: %1").arg(id));
            return id;
        }
    }

    // Measured on the calling thread. A file that gives 0 is still added, and
    // backfillDurationsAsync looks for such rows later.
    if (durationSeconds <= 0)
        durationSeconds = AudioProbe::durationSeconds(filePath, m_ffmpegPath, false);

    const bool withCreatedAt = createdAt.isValid();
    // The created_at column and its question mark are added together or not at all. Left out, the
    // column gets the table's own default, which binding NULL would override.
    const QString sql = QStringLiteral("INSERT INTO recordings (title, file_path, audio_duration_seconds, title_generated, "
                                       "folder_id, added_at%1) VALUES (?, ?, ?, ?, ?, CURRENT_TIMESTAMP%2)")
                            .arg(withCreatedAt ? QStringLiteral(", created_at") : QString(),
                                 withCreatedAt ? QStringLiteral(", ?") : QString());
    QSqlQuery insert(m_db);
    insert.prepare(sql);
    insert.addBindValue(store::bindable(title));
    insert.addBindValue(store::bindable(filePath));
    insert.addBindValue(durationSeconds);
    insert.addBindValue(titleGenerated ? 1 : 0);
    insert.addBindValue(m_newRecordingFolderId > 0 ? QVariant(m_newRecordingFolderId) : QVariant());
    // Must stay the last value bound, as its question mark is the last. The text is UTC in exactly
    // the form that utcFromStoredText reads.
    if (withCreatedAt)
        insert.addBindValue(createdAt.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!insert.exec()) {
        store::log(Logger::Critical, QStringLiteral("Failed to add recording (path='%1'): %2")
                                         .arg(filePath, store::codeAndText(insert)));
        return -1;
    }

    const int id = insert.lastInsertId().toInt();
    refreshSearchIndex(id);
    emit recordingAdded(id);
    // The new row went into a folder, so that folder's count has changed.
    if (m_newRecordingFolderId > 0)
        emit foldersChanged();
    return id;
}

// A title set this way clears title_generated, and setGeneratedTitle leaves it alone from then on.
bool RecordingManager::updateRecording(int id, const QString &title)
{
    // The last arg() puts a %1 back into the text for changeSearchableRow to fill: for id 7,
    // "id=%1: %2" becomes "id=7: %2" and then "id=7: %1". The other callers build their texts the
    // same way.
    return changeSearchableRow(id, QStringLiteral("UPDATE recordings SET title = ?, title_generated = 0 WHERE id = ?"),
                               {store::bindable(title), id},
                               QStringLiteral("Failed to update the title of recording id=%1: %2").arg(id).arg(QStringLiteral("%1")),
                               &RecordingManager::recordingUpdated);
}

// Finds the recording by its file, and generated decides whether setGeneratedTitle may replace the
// title later. Unlike the changes made through changeSearchableRow, a path that matches no row
// returns false.
bool RecordingManager::updateRecordingTitleByFilePath(const QString &filePath, const QString &title, bool generated)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET title = ?, title_generated = ? WHERE file_path = ?"),
                     title, generated, filePath)) {
        store::log(Logger::Critical, QStringLiteral("Failed to update recording title for file_path='%1': %2")
                                         .arg(filePath, store::codeAndText(query)));
        return false;
    }
    if (query.numRowsAffected() <= 0) {
        store::log(Logger::Warning, QStringLiteral("No recording found for file_path when updating title: %1").arg(filePath));
        return false;
    }
    // The UPDATE does not tell the id, which the search index and the signal need. If this lookup
    // fails the title is changed all the same, and the result stays true.
    QSqlQuery lookup(m_db);
    if (store::exec(lookup, QStringLiteral("SELECT id FROM recordings WHERE file_path = ? LIMIT 1"), filePath)
        && lookup.next()) {
        const int id = lookup.value(0).toInt();
        // Ends the read before refreshSearchIndex does its work on the same connection.
        lookup.finish();
        refreshSearchIndex(id);
        emit recordingUpdated(id);
    }
    return true;
}

// The condition on title_generated sits in the UPDATE itself, so a title set by updateRecording
// while a generated one was being prepared is not overwritten: there is no gap between test and
// write.
bool RecordingManager::setGeneratedTitle(int recordingId, const QString &title)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("UPDATE recordings SET title = ? WHERE id = ? AND title_generated = 1"), title,
                     recordingId)) {
        store::log(Logger::Warning,
                   QStringLiteral("setGeneratedTitle(%1): %2").arg(recordingId).arg(store::errorText(query)));
        return false;
    }
    // No row matched, so either the title is no longer a generated one or the recording is gone.
    // Neither index nor listeners need to hear of it.
    if (query.numRowsAffected() <= 0)
        return false;
    refreshSearchIndex(recordingId);
    emit recordingUpdated(recordingId);
    return true;
}

// A NULL flag, an unknown id and a failed query all count as not generated.
bool RecordingManager::isTitleGenerated(int id)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("SELECT COALESCE(title_generated, 0) FROM recordings WHERE id = ?"), id)
           && query.next() && query.value(0).toInt() == 1;
}

// CURRENT_TIMESTAMP is SQLite's UTC time as "yyyy-MM-dd HH:mm:ss", the form that
// utcDateTimeFromStored reads without its fallbacks.
bool RecordingManager::updateTranscription(int recordingId, const QString &fullText)
{
    return changeSearchableRow(
        recordingId,
        QStringLiteral("UPDATE recordings SET transcription = ?, transcription_created_at = CURRENT_TIMESTAMP WHERE id = ?"),
        {store::bindable(fullText), recordingId},
        QStringLiteral("Failed to update transcription for recording id=%1 (%2 chars): %3")
            .arg(recordingId)
            .arg(fullText.size())
            .arg(QStringLiteral("%1")),
        &RecordingManager::transcriptionUpdated);
}

// Emoji are removed before the text is stored, so readers of the row get it without them. The
// length in the failure text is that of the summary as it was passed in.
bool RecordingManager::updateSummary(int recordingId, const QString &summary)
{
    return changeSearchableRow(
        recordingId,
        QStringLiteral("UPDATE recordings SET summary = ?, summary_created_at = CURRENT_TIMESTAMP WHERE id = ?"),
        {store::bindable(stripEmoji(summary)), recordingId},
        QStringLiteral("Failed to update summary for recording id=%1 (%2 chars): %3")
            .arg(recordingId)
            .arg(summary.size())
            .arg(QStringLiteral("%1")),
        &RecordingManager::summaryUpdated);
}

// The edited text has a column of its own and leaves the transcription untouched, which is why
// clearEditedTranscription can go back to it.
bool RecordingManager::updateEditedTranscription(int recordingId, const QString &text)
{
    return changeSearchableRow(recordingId, QStringLiteral("UPDATE recordings SET edited_transcription = ? WHERE id = ?"),
                               {store::bindable(text), recordingId},
                               QStringLiteral("Failed to update edited_transcription for recording id=%1: %2")
                                   .arg(recordingId)
                                   .arg(QStringLiteral("%1")),
                               &RecordingManager::recordingUpdated);
}

// NULL means that there is no edited text, and listPreview then falls back to the transcription.
bool RecordingManager::clearEditedTranscription(int recordingId)
{
    return changeSearchableRow(recordingId, QStringLiteral("UPDATE recordings SET edited_transcription = NULL WHERE id = ?"),
                               {recordingId},
                               QStringLiteral("Failed to clear edited_transcription for recording id=%1: %2")
                                   .arg(recordingId)
                                   .arg(QStringLiteral("%1")),
                               &RecordingManager::recordingUpdated);
}

QString RecordingManager::language(int recordingId)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT COALESCE(language, '') FROM recordings WHERE id = ?"), recordingId)
        && query.next())
        return query.value(0).toString();
    return QString();
}

// Sends no signal and does not touch the search index. True means that the statement ran, not that
// a recording with this id exists.
bool RecordingManager::setLanguage(int recordingId, const QString &language)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("UPDATE recordings SET language = ? WHERE id = ?"), language, recordingId);
}

QString RecordingManager::summaryPreset(int id)
{
    QSqlQuery query(m_db);
    if (store::exec(query, QStringLiteral("SELECT COALESCE(summary_preset, '') FROM recordings WHERE id = ?"), id)
        && query.next())
        return query.value(0).toString();
    return QString();
}

bool RecordingManager::setSummaryPreset(int id, const QString &preset)
{
    QSqlQuery query(m_db);
    return store::exec(query, QStringLiteral("UPDATE recordings SET summary_preset = ? WHERE id = ?"), preset, id);
}

// Reads the full texts and returns an object the caller must delete. nullptr means either a failed
// query, logged as critical, or an unknown id, logged as a warning.
Recording *RecordingManager::getRecording(int id)
{
    QSqlQuery query(m_db);
    if (!store::exec(query, QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(recordingColumns()), id)) {
        store::log(Logger::Critical,
                   QStringLiteral("getRecording(%1): exec failed: %2").arg(id).arg(store::codeAndText(query)));
        return nullptr;
    }
    if (!query.next()) {
        store::log(Logger::Warning, QStringLiteral("getRecording(%1): no row found in DB").arg(id));
        return nullptr;
    }
    return recordingFromQuery(query);
}

Recording *RecordingManager::getRecordingWithoutTranscript(int id)
{
    // The transcript column stands as a flag, as in the list's statement. (The columns stored after
    // it in the row still walk its pages: a flag read from the list's index saved nothing measurable.)
    QString columns = recordingColumns();
    // The space before and the comma after pick out this one column: transcription_created_at and
    // edited_transcription do not match. The position stays 4, so recordingFromQuery still fits.
    // Changing the spacing in recordingColumns() would make this replace nothing.
    columns.replace(QStringLiteral(" transcription,"), QStringLiteral(" (COALESCE(transcription, '') != ''),"));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!store::exec(query, QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(columns), id)) {
        store::log(Logger::Critical, QStringLiteral("getRecordingWithoutTranscript(%1): exec failed: %2")
                                         .arg(id)
                                         .arg(store::codeAndText(query)));
        return nullptr;
    }
    if (!query.next()) {
        store::log(Logger::Warning, QStringLiteral("getRecordingWithoutTranscript(%1): no row found in DB").arg(id));
        return nullptr;
    }
    Recording *recording = recordingFromQuery(query);
    // Column 4 holds 0 or 1 here instead of a text. recordingFromQuery has already handed it over
    // as the transcription, so the unread mark is set after it.
    recording->setTranscriptionUnread(query.value(4).toInt() != 0);
    return recording;
}

// Loads the texts of the whole library; getAllRecordingsForList gives the same recordings with
// mere flags for the long texts. The caller owns the objects.
QList<Recording *> RecordingManager::getAllRecordings()
{
    return recordingList(QStringLiteral("SELECT %1 FROM recordings ORDER BY created_at DESC").arg(recordingColumns()),
                         qtCritical("Failed to get recordings:"));
}

// INDEXED BY makes SQLite refuse the statement when it cannot use that index, instead of quietly
// scanning the table. Then the error is logged and the list is empty.
QList<Recording *> RecordingManager::getRecordingsWithoutTranscription()
{
    // The test is written as idx_recordings_list holds it, so that SQLite decides each row from
    // the index and reads only the untranscribed rows themselves; testing the column would read
    // every transcript in the library (this runs at every start).
    return recordingList(QStringLiteral("SELECT %1 FROM recordings INDEXED BY idx_recordings_list "
                                        "WHERE (COALESCE(transcription, '') != '') = 0 ORDER BY created_at DESC")
                             .arg(recordingColumns()),
                         qtCritical("Failed to get recordings without transcription:"));
}

// Recordings without a transcript are left out, as there is nothing yet to summarise.
QList<Recording *> RecordingManager::getRecordingsWithoutSummary()
{
    return recordingList(QStringLiteral("SELECT %1 FROM recordings WHERE (transcription IS NOT NULL AND transcription != '') "
                                        "AND (summary IS NULL OR summary = '') ORDER BY created_at DESC")
                             .arg(recordingColumns()),
                         qtCritical("Failed to get recordings without summary:"));
}

// The positions match recordingColumns(), with 0 or 1 at 4, 6 and 8 in place of the long texts and
// failure_reason added at 14. listRecordingFromQuery reads them by these numbers.
QString RecordingManager::listColumns()
{
    // Each expression stands as written in idx_recordings_list, so that the query reads the index
    // alone (SQLite matches indexed expressions by their text).
    return QStringLiteral("id, title, file_path, created_at, (COALESCE(transcription, '') != ''), "
                          "transcription_created_at, (COALESCE(summary, '') != ''), summary_created_at, "
                          "(COALESCE(edited_transcription, '') != ''), needs_processing, queued_at, processing_status, "
                          "audio_duration_seconds, folder_id, failure_reason");
}

// Needs a row selected with listColumns(). The texts in the result are placeholders, so such an
// object must not be used to show or save a transcript or summary. It belongs to the caller.
Recording *RecordingManager::listRecordingFromQuery(const QSqlQuery &query)
{
    // A long text the list does not read stands as one character, so that the "has" properties
    // hold without it.
    const QString present(kEllipsis);
    auto *recording = new Recording;
    recording->setId(query.value(0).toInt());
    recording->setTitle(query.value(1).toString());
    recording->setFilePath(query.value(2).toString());
    if (query.value(4).toInt() != 0)
        recording->setTranscription(present);
    if (query.value(6).toInt() != 0)
        recording->setSummary(present);
    if (query.value(8).toInt() != 0)
        recording->setEditedTranscription(present);
    recording->setNeedsProcessing(query.value(9).toInt() != 0);
    // Local times are made when first read: the list reads few of them.
    recording->setStoredTimes(utcDateTimeFromStored(query.value(3)), utcDateTimeFromStored(query.value(5)),
                              utcDateTimeFromStored(query.value(7)), utcDateTimeFromStored(query.value(10)));
    recording->setProcessingStatus(query.value(11).toString());
    recording->setDurationSeconds(query.value(12).toInt());
    recording->setFolderId(query.value(13).isNull() ? 0 : query.value(13).toInt());
    // Only the list's columns reach position 14, so objects from recordingFromQuery do not get
    // this field from the database.
    recording->failureReason = query.value(14).toString();
    return recording;
}

QString RecordingManager::listStatement()
{
    // Newest first; recordings made in the same second in the order they were added, newest first.
    return QStringLiteral("SELECT %1 FROM recordings ORDER BY created_at DESC, id DESC").arg(listColumns());
}

// Returns new objects that the caller must delete; a failed query gives an empty list.
QList<Recording *> RecordingManager::getAllRecordingsForList()
{
    QList<Recording *> list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(listStatement())) {
        qCritical() << "Failed to get recordings for list:" << query.lastError().text();
        return list;
    }
    while (query.next())
        list.append(listRecordingFromQuery(query));
    return list;
}

// Uses the columns and the reader of the full list, so one refreshed row looks the same as it
// would after loading everything. An unknown id gives nullptr without a log line.
Recording *RecordingManager::getRecordingForList(int id)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!store::exec(query, QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(listColumns()), id)) {
        qCritical() << "Failed to get recordings for list:" << query.lastError().text();
        return nullptr;
    }
    return query.next() ? listRecordingFromQuery(query) : nullptr;
}

// An edited text wins over the transcription. The cut to 400 characters happens in SQL, so a long
// transcript is not handed to the program for one line of preview.
QString RecordingManager::listPreview(int id)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (store::exec(query,
                    QStringLiteral("SELECT substr(COALESCE(NULLIF(edited_transcription, ''), transcription), 1, 400) "
                                   "FROM recordings WHERE id = ?"),
                    id)
        && query.next())
        return preview(query.value(0).toString());
    return QString();
}

// Runs in a fixed order: announce, remember the path, delete all rows in one transaction, then
// clear the index and the files. Files go only after the commit, so a failed deletion leaves the
// recording complete. aboutToDeleteRecording is sent even if the deletion then fails;
// recordingDeleted follows only a success.
bool RecordingManager::deleteRecording(int id, bool deleteFile)
{
    // Sent while the row still exists, so that listeners can still read the recording.
    emit aboutToDeleteRecording(id);

    // Read now, because the row that holds the path is gone by the time the files are removed.
    QString filePath;
    {
        QSqlQuery query(m_db);
        if (store::exec(query, QStringLiteral("SELECT file_path FROM recordings WHERE id = ?"), id) && query.next())
            filePath = query.value(0).toString();
    }

    m_db.transaction();
    // Rows that refer to the recording go before the recording itself, which foreign keys would
    // require. A new table with a recording_id belongs in this list, ahead of recordings, or its
    // rows stay behind.
    const std::pair<const char *, const char *> tables[] = {
        {"timecodes", "recording_id"},
        {"chat_messages", "recording_id"},
        {"speakers", "recording_id"},
        {"archived_results", "recording_id"},
        {"transcript_checkpoint_segments", "recording_id"},
        {"transcript_checkpoints", "recording_id"},
        {"recordings", "id"},
    };
    for (const auto &[table, column] : tables) {
        // A new query for each table, destroyed at the end of its pass, so no statement is active
        // when the commit comes.
        QSqlQuery query(m_db);
        if (!store::exec(query,
                         QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                         id)) {
            store::log(Logger::Critical, QStringLiteral("Failed to delete recording id=%1 from %2: %3")
                                             .arg(id)
                                             .arg(QLatin1String(table), store::codeAndText(query)));
            m_db.rollback();
            return false;
        }
    }
    if (!m_db.commit()) {
        store::log(Logger::Critical, QStringLiteral("Failed to commit deletion of recording id=%1: %2")
                                         .arg(id)
                                         .arg(m_db.lastError().text()));
        m_db.rollback();
        return false;
    }

    // The index uses the recording's id as its rowid. This runs outside the transaction, so a
    // failure here does not bring the recording back.
    if (DatabaseManager::ftsAvailable) {
        QSqlQuery query(m_db);
        store::exec(query, QStringLiteral("DELETE FROM recordings_fts WHERE rowid = ?"), id);
    }

    // A file that cannot be removed is logged, and the deletion still counts as done, since the
    // rows are already gone.
    if (deleteFile && !filePath.isEmpty()) {
        if (!QFile::remove(filePath))
            store::log(Logger::Warning, QStringLiteral("RecordingManager: could not delete audio file: %1").arg(filePath));
        // The results are ignored, because a recording need not have these companion files; an
        // imported one has no loudness sidecar.
        QFile::remove(AudioFinalizer::loudnessSidecarPath(filePath));
        QFile::remove(AudioFinalizer::systemTrackPath(filePath));
    }

    emit recordingDeleted(id);
    // The folder that held the recording now has one fewer.
    emit foldersChanged();
    return true;
}

// Deletes the audio file as well as the rows. An unknown path returns false without any signal.
bool RecordingManager::deleteRecordingByFilePath(const QString &filePath)
{
    // The block ends the lookup before deleteRecording opens its transaction on the same
    // connection.
    int id = -1;
    {
        QSqlQuery query(m_db);
        if (!store::exec(query, QStringLiteral("SELECT id FROM recordings WHERE file_path = ? LIMIT 1"), filePath)
            || !query.next())
            return false;
        id = query.value(0).toInt();
    }
    return deleteRecording(id, true);
}

// Points rows at the file of the same name in recordsDir: a stored /old/Records/a.wav becomes
// /new/Records/a.wav if that file exists. The moves are collected first and written afterwards, so
// the table is not changed while it is being read. Returns the number of rows changed, or 0 when
// nothing was kept.
int RecordingManager::relinkFilePaths(const QString &recordsDir)
{
    const QString folder = normalisedPath(recordsDir);
    std::vector<std::pair<int, QString>> moves;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, file_path FROM recordings"))) {
            store::log(Logger::Warning, QStringLiteral("RecordingManager: relink: %1").arg(store::errorText(query)));
            return 0;
        }
        while (query.next()) {
            const QString stored = normalisedPath(query.value(1).toString());
            if (stored.isEmpty())
                continue;
            // Only the file name is carried over; any subfolder in the stored path is dropped.
            const QString candidate = folder + QLatin1Char('/') + QFileInfo(stored).fileName();
            // Paths compare as the file system does: exactly on Linux, where a folder "records"
            // and "Records" are two folders.
            if (stored.compare(candidate, LibraryPaths::pathCaseSensitivity()) == 0)
                continue;
            const QFileInfo candidateInfo(candidate);
            if (!candidateInfo.exists() || !candidateInfo.isFile())
                continue;
            // If the old file still exists, a different size means that the two merely share a
            // name, and the row stays with its own. With equal sizes the file in recordsDir is
            // preferred; with the old file gone its presence is enough.
            const QFileInfo storedInfo(stored);
            if (storedInfo.exists() && storedInfo.size() != candidateInfo.size())
                continue;
            moves.emplace_back(query.value(0).toInt(), candidate);
        }
    }
    if (moves.empty())
        return 0;

    m_db.transaction();
    int changed = 0;
    // A row that cannot be updated is logged and passed over, and the others are still committed.
    for (const auto &[id, candidate] : moves) {
        QSqlQuery update(m_db);
        if (store::exec(update, QStringLiteral("UPDATE recordings SET file_path = ? WHERE id = ?"), candidate, id))
            ++changed;
        else
            store::log(Logger::Warning,
                       QStringLiteral("RecordingManager: relink id=%1: %2").arg(id).arg(store::errorText(update)));
    }
    if (!m_db.commit()) {
        store::log(Logger::Critical, QStringLiteral("RecordingManager: relink commit failed: %1").arg(m_db.lastError().text()));
        // The rollback undoes the updates already counted in changed, hence the 0 returned.
        m_db.rollback();
        return 0;
    }
    store::log(Logger::Info, QStringLiteral("RecordingManager: %1 recording(s) now point at %2").arg(changed).arg(folder));
    return changed;
}
