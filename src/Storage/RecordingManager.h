#pragma once

#include "Recording.h"
#include "TranscriptionTypes.h"
#include "export/TranscriptText.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class QSqlQuery;

// The one owner of SQL on the library's recordings and everything stored for them: the row
// itself, processing state, timecodes and speakers, transcript checkpoints, archived results,
// chat messages, folders and the search index.
//
// Main thread only, on the connection DatabaseManager::init opened ("morvid"). Nothing throws:
// a failed statement is logged and turned into false, -1, an empty text, map or list, or no
// object. Every change is announced by a signal after the statement (the metadata setters and
// the writers of timecodes, chat, checkpoints and archives excepted); listeners re-read. Every
// Recording handed out is new and has no parent: the receiver owns it.
class RecordingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int newRecordingFolderId READ newRecordingFolderId WRITE setNewRecordingFolderId NOTIFY
                   newRecordingFolderIdChanged)

public:
    explicit RecordingManager(QObject *parent = nullptr);
    // Cancels the background copies, checks and duration probes (a copy in progress stops at its
    // next block and leaves no file) and removes the copies finished but never announced, so that
    // quitting neither waits for a long copy nor leaves a file in Records that no row names.
    ~RecordingManager() override;
    // At a quit, before anything waits: the background copies, checks and duration probes stop
    // at their next block, as the destructor stops them.
    void stopBackgroundWork();

    // --- Set-up and adding (published in meta-object order) -----------------------------------
    Q_INVOKABLE bool init(const QString &connectionName = QStringLiteral("morvid"));
    // Adds a row and returns its id; a path already stored gives that row's id and changes nothing.
    Q_INVOKABLE int addRecording(const QString &title, const QString &filePath, int durationSeconds = 0,
                                 bool titleGenerated = false, const QDateTime &createdAt = QDateTime());
    // Adds an imported copy at filePath with a title and date from originalPath (or the copy):
    // a name a person chose is kept, a machine-made one becomes kindName and the date.
    Q_INVOKABLE int addImportedRecording(const QString &filePath, const QString &kindName,
                                         const QString &originalPath = QString());
    Q_INVOKABLE bool updateRecording(int id, const QString &title);
    Q_INVOKABLE bool updateRecordingTitleByFilePath(const QString &filePath, const QString &title, bool generated = false);
    Q_INVOKABLE bool isTitleGenerated(int id);
    Q_INVOKABLE bool setSummaryPreset(int id, const QString &preset);
    Q_INVOKABLE QString summaryPreset(int id);
    Q_INVOKABLE bool setSpeakerCount(int id, int count);
    Q_INVOKABLE int speakerCount(int id);
    Q_INVOKABLE QVariantList folders();
    Q_INVOKABLE int folderCount(int folderId);
    Q_INVOKABLE QString folderName(int folderId);
    Q_INVOKABLE int createFolder(const QString &name);
    Q_INVOKABLE bool renameFolder(int folderId, const QString &name);
    Q_INVOKABLE bool deleteFolder(int folderId);
    Q_INVOKABLE bool setRecordingFolder(int recordingId, int folderId);
    Q_INVOKABLE int recordingFolder(int recordingId);
    Q_INVOKABLE QVariantList searchRecordings(const QString &query, int limit = 50);
    Q_INVOKABLE bool deleteRecording(int id, bool deleteFile = false);
    // Copies one file into recordsDir under its own name, or "name_N.ext" when that is taken;
    // the copy's path, or empty text on failure. Never overwrites.
    Q_INVOKABLE QString copyFileToRecordsDir(const QString &sourceFilePath, const QString &recordsDir);
    Q_INVOKABLE Recording *getRecording(int id);
    // As getRecording without reading the transcript's text, which a long meeting holds in
    // megabytes: transcription is empty and hasTranscription says whether there is one; the
    // summary and the edited transcript are read.
    Q_INVOKABLE Recording *getRecordingWithoutTranscript(int id);
    Q_INVOKABLE QList<Recording *> getAllRecordings();
    Q_INVOKABLE QList<Recording *> getRecordingsWithoutTranscription();
    Q_INVOKABLE QList<Recording *> getRecordingsWithoutSummary();
    Q_INVOKABLE QList<Recording *> getRecordingsQueuedForProcessing();
    Q_INVOKABLE bool markForProcessing(int recordingId);
    Q_INVOKABLE QString failureReason(int recordingId);
    // Whether the row's file came from an import (it has no loudness side file of the recorder).
    Q_INVOKABLE bool isImported(int recordingId);
    // Whole seconds, rounded down; 0 when the file cannot be measured.
    Q_INVOKABLE int probeDurationSeconds(const QString &filePath);
    // One import check ("name", "seconds", "problem", "refuse", "codec"), on the calling thread.
    Q_INVOKABLE QVariantMap checkImport(const QUrl &file);
    // Checks the files on the thread pool; returns the request id at once, then importChecked.
    Q_INVOKABLE int checkImportsAsync(const QVariantList &files);
    // Copies the files on the thread pool; returns the request id at once, then one
    // importFileCopied per file in order and importCopiesFinished.
    Q_INVOKABLE int copyFilesToRecordsDirAsync(const QVariantList &files, const QString &recordsDir);
    Q_INVOKABLE bool unmarkForProcessing(int recordingId);
    Q_INVOKABLE bool markForProcessingByFilePath(const QString &filePath);
    Q_INVOKABLE bool deleteRecordingByFilePath(const QString &filePath);
    Q_INVOKABLE bool updateProcessingStatus(int recordingId, const QString &status);
    Q_INVOKABLE QString getProcessingStatus(int recordingId);
    Q_INVOKABLE bool cancelProcessing(int recordingId);
    Q_INVOKABLE QList<Recording *> getRecordingsNeedingResume();
    Q_INVOKABLE int pendingProcessingCount();
    Q_INVOKABLE bool updateTranscription(int recordingId, const QString &fullText);
    // Stores the summary without emoji.
    Q_INVOKABLE bool updateSummary(int recordingId, const QString &summary);
    Q_INVOKABLE QVariantList getArchivedResults(int recordingId, const QString &kind);
    Q_INVOKABLE bool deleteArchivedResult(int archivedId);
    Q_INVOKABLE QString resultModelId(int recordingId, const QString &kind);
    Q_INVOKABLE bool requestRerun(int recordingId, const QString &stage, const QString &whisperModelId = QString(),
                                  const QString &llamaModelId = QString(), const QString &summaryPreset = QString(),
                                  const QString &language = QString());
    Q_INVOKABLE QVariantMap peekRerunRequest(int recordingId);
    Q_INVOKABLE bool updateEditedTranscription(int recordingId, const QString &text);
    Q_INVOKABLE bool clearEditedTranscription(int recordingId);
    Q_INVOKABLE bool addTimecode(int recordingId, double startTime, double endTime, const QString &text);
    Q_INVOKABLE bool clearTimecodes(int recordingId);
    Q_INVOKABLE QVariantList getTimecodes(int recordingId);
    // Rows as getTimecodes() lists them ({id, startTime, endTime, text, speakerId, speakerName});
    // any thread.
    static QVariantList timecodeMaps(const TranscriptRows &rows);
    // The same rows as plain structs, in the same order, with showSpeaker set where the name
    // differs from the row before; for the review screen's list, which reads thousands of rows.
    TranscriptRows transcriptRows(int recordingId);
    // The same read on `db`, a connection the calling thread owns (any thread); false in *ok
    // when the query failed (logged).
    static TranscriptRows readTranscriptRows(QSqlDatabase &db, int recordingId, bool *ok = nullptr);
    // This store's connection, for a write on the calling (main) thread that must share it.
    QSqlDatabase database() const { return m_db; }
    // The recording's transcript text (the transcription column) on `db`, as readTranscriptRows
    // reads its rows; empty when it has none.
    static QString readTranscriptText(QSqlDatabase &db, int recordingId, bool *ok = nullptr);
    // A list model of one recording's transcript over this store, owned by `parent` (the review
    // screen that shows it).
    Q_INVOKABLE QObject *createTranscriptModel(QObject *parent);
    Q_INVOKABLE bool clearSpeakers(int recordingId);
    Q_INVOKABLE QVariantList getSpeakers(int recordingId);
    // The same speakers without their figures (segments and talkTime are 0), which getSpeakers
    // counts over every timecode: for a screen that counts them in the rows it reads off the
    // window thread (TranscriptSegmentModel::speakerFigures).
    Q_INVOKABLE QVariantList speakerList(int recordingId);
    Q_INVOKABLE bool hasSpeakers(int recordingId);
    // The user's name for a speaker (blank: back to its default name). False, with a warning, when
    // nothing was renamed: the speaker no longer exists (an identification replaced the speakers),
    // or its recording's speakers are being identified right now (its rows are about to go).
    Q_INVOKABLE bool renameSpeaker(int speakerId, const QString &name);
    // A name carried over to a new speaker while speakers are being replaced: as renameSpeaker, but
    // also while its recording's identification runs.
    bool carrySpeakerName(int speakerId, const QString &name);
    Q_INVOKABLE bool setTimecodeSpeaker(int recordingId, int timecodeId, int speakerId,
                                        const QString &newLabel = QString());
    Q_INVOKABLE QString buildSpeakerLabelledTranscript(int recordingId);
    // The same text from rows of getTimecodes(); any thread, as it reads no library.
    static QString speakerLabelledTranscript(const QVariantList &segments);
    Q_INVOKABLE bool setDiarizationStatus(int recordingId, const QString &status);
    Q_INVOKABLE QString diarizationStatus(int recordingId);
    Q_INVOKABLE bool addChatMessage(int recordingId, const QString &role, const QString &content);
    Q_INVOKABLE QVariantList getChatMessages(int recordingId);
    Q_INVOKABLE bool clearChatMessages(int recordingId);

    // --- Not published to QML -------------------------------------------------------------------
    // Ids of the rows whose speaker-identification status is `status`, in id order. Reads every
    // row (the status is not in the list's index): for the rare start after an identification
    // ended the program, not for every start.
    QList<int> getRecordingIdsByDiarizationStatus(const QString &status);
    // The light list for the library view, newest first (created_at, then id, descending). It
    // reads only the list's index, never a transcript or summary: each long text is "…" (U+2026)
    // when it is there and empty when not, which is enough for hasTranscription, hasSummary and
    // hasEditedTranscription; the preview stays empty (listPreview) and failureReason is filled.
    // getRecording reads a recording whole.
    QList<Recording *> getAllRecordingsForList();
    // Its statement.
    static QString listStatement();
    // One row of that list; no object when the recording does not exist or the statement fails.
    Recording *getRecordingForList(int id);
    // The list preview of one recording: the start of the transcript shown to the user (the edited
    // one when there is one), white space simplified and cut at a word with "…" when long.
    QString listPreview(int id);
    // Replaces a title only while it is still a generated one.
    bool setGeneratedTitle(int recordingId, const QString &title);
    QString language(int recordingId);
    bool setLanguage(int recordingId, const QString &language);
    // Points rows whose audio file now lies in recordsDir at it; returns how many changed.
    int relinkFilePaths(const QString &recordsDir);

    // Keeps ffmpegPath for every later probe, then measures the rows without a length whose file
    // exists, on the thread pool, and writes what it found on the main thread (recordingUpdated
    // for each). Called once per run from the event loop's first turn.
    void backfillDurationsAsync(const QString &ffmpegPath);
    // Stores the recording's length in whole seconds and emits recordingUpdated when it changed;
    // false when it was already stored, or the row is gone or could not be written.
    bool setDurationSeconds(int recordingId, int seconds);
    // The import check and the copy of one file; thread-safe, they touch no database.
    // Only local files are checked: any other URL is reported as "missing".
    static QVariantMap importCheck(const QUrl &file, const QString &ffmpegPath);
    // The copy goes through "<target>.moving" and takes its name only when complete; `stop` (may be
    // null), when it turns true, ends the copy at its next block and removes the partial file.
    static QString copyOneFileToRecordsDir(const QString &sourcePath, const QString &recordsDir,
                                           const std::atomic<bool> *stop = nullptr);

    QList<int> getRecordingIdsByStatus(const QString &status);
    void setFailureReason(int recordingId, const QString &reason);
    bool clearRerunRequest(int recordingId);

    bool addTimecodes(int recordingId, const QList<TranscriptionSegment> &segments);
    QHash<QString, int> setSpeakers(int recordingId, const QStringList &labels, const QString &source);
    // setSpeakers, clearTimecodes and addTimecodes in one transaction: the speakers become
    // `labels`, the timecodes `segments`, segment i spoken by segmentLabels[i] (empty: nobody).
    // True with each segment's speakerId and the label -> id table filled in; on false (logged)
    // nothing changed and the stored speakers and timecodes are the old ones.
    bool rewriteSpeakerTurns(int recordingId, const QStringList &labels, const QString &source,
                             QList<TranscriptionSegment> *segments, const QStringList &segmentLabels,
                             QHash<QString, int> *labelIds);
    // rewriteSpeakerTurns' statements on `db` (any thread's connection), inside a transaction the
    // caller holds: the speakers become `labels`, speaker l named namesByLabel[l] where given, and
    // the timecodes *segments, whose speakerId is filled in. On false (logged) the transaction is
    // rolled back.
    static bool writeSpeakerTurns(QSqlDatabase &db, int recordingId, const QStringList &labels, const QString &source,
                                  QList<TranscriptionSegment> *segments, const QStringList &segmentLabels,
                                  const QHash<QString, QString> &namesByLabel, QHash<QString, int> *labelIds);
    static QString defaultSpeakerName(const QString &label);
    // getSpeakers' maps from `statement` (id, label, display_name, color_index, segments,
    // talk time; bound to recordingId).
    QVariantList speakerMaps(int recordingId, const QString &statement);

    // What one transcription pass stores.
    struct TranscriptWrite
    {
        QString text;
        QString language;
        QString modelId;
        QStringList speakerLabels; // the recording's speakers from now on; empty: none
        QString speakerSource;
        QStringList segmentLabels; // segment i spoken by segmentLabels[i]; empty: its own speakerId
    };
    // A new transcript in one transaction: the current one goes to the archive, the speakers and
    // timecodes are replaced, the text, language and model stored, the edited text and the resume
    // checkpoint dropped. True with each segment's speakerId filled in. On false (logged) nothing
    // changed: the old transcript, its segments, speakers and the checkpoint stay, and `error`
    // (when given) holds the database's reason.
    bool storeTranscript(int recordingId, const TranscriptWrite &write, QList<TranscriptionSegment> *segments,
                         QString *error = nullptr);

    bool saveTranscriptCheckpoint(int recordingId, const TranscriptCheckpoint &batch);
    TranscriptCheckpoint transcriptCheckpoint(int recordingId);
    void clearTranscriptCheckpoint(int recordingId);

    // On false `error` (when given) holds the database's reason.
    bool archiveCurrent(int recordingId, const QString &kind, QString *error = nullptr);
    bool setResultModel(int recordingId, const QString &kind, const QString &modelId);
    static bool isTranscriptionKind(const QString &kind);

    bool removeLastChatMessage(int recordingId, const QString &role);

    // The ids searchRecordings would return, in its order, without building excerpts: a view
    // asks searchHit for the rows it shows.
    QList<int> searchRecordingHitIds(const QString &query, int limit);
    // The hit {"id", "field", "snippet"} that searchRecordings gives for this recording and query,
    // built for this one row; an empty map when there are no search words.
    QVariantMap searchHit(const QString &query, int recordingId);
    // searchHit for several recordings in one statement, keyed by id; every id given has its hit.
    // A view asks for the rows about to be shown together: each statement reads the match anew.
    QHash<int, QVariantMap> searchHits(const QString &query, const QList<int> &recordingIds);
    QList<int> searchRecordingIds(const QStringList &words, int limit, int folderId);
    QList<int> recentTranscribedRecordingIds(int limit, int folderId);
    void refreshSearchIndex(int recordingId);

    int newRecordingFolderId() const { return m_newRecordingFolderId; }
    void setNewRecordingFolderId(int folderId);

    // Stored UTC text ("yyyy-MM-dd HH:mm:ss") to local time; invalid for NULL or unreadable text.
    static QDateTime localDateTimeFromUtc(const QVariant &value);
    // The same instant in UTC, for Recording::setStoredTimes.
    static QDateTime utcDateTimeFromStored(const QVariant &value);

signals:
    void recordingAdded(int id);
    void recordingUpdated(int id);
    void recordingDeleted(int id);
    void aboutToDeleteRecording(int id);
    void transcriptionUpdated(int recordingId);
    void summaryUpdated(int recordingId);
    void processingMarked(int recordingId);
    void speakersUpdated(int recordingId);
    void foldersChanged();
    void newRecordingFolderIdChanged();
    void importChecked(int requestId, const QVariantList &checks);
    void importFileCopied(int requestId, int index, const QString &sourcePath, const QString &copiedPath);
    void importCopiesFinished(int requestId);

protected:
    // The fourteen columns every Recording-building query selects, in this order.
    static QString recordingColumns();
    static Recording *recordingFromQuery(const QSqlQuery &query);
    // A row of the light list query (listColumns) into a new Recording.
    static Recording *listRecordingFromQuery(const QSqlQuery &query);
    static QString listColumns();
    QString stringColumn(const QString &column, int recordingId);
    // Runs a query that selects the recording columns and builds one Recording per row; a failed
    // statement is reported through onFailure with the driver's error text.
    QList<Recording *> recordingList(const QString &sql, const std::function<void(const QString &)> &onFailure);
    // The list queries report through Qt's critical channel: "<text> \"<error>\"".
    static std::function<void(const QString &)> qtCritical(const char *text);
    // One statement that changes a recording's row and its searchable texts: on success the search
    // index is refreshed and changed(recordingId) emitted; on failure failureText (filled with the
    // driver's "[code] text") is logged at CRITICAL.
    bool changeSearchableRow(int recordingId, const QString &sql, const QVariantList &values, const QString &failureText,
                             void (RecordingManager::*changed)(int));

    // The statements of setSpeakers and addTimecodes, inside a transaction the caller holds.
    bool writeSpeakerName(int speakerId, const QString &name, bool duringIdentification);
    // On false `error` (when given) holds the database's reason.
    static bool replaceSpeakerRows(QSqlDatabase &db, int recordingId, const QStringList &labels, const QString &source,
                                   QHash<QString, int> *ids, QString *error = nullptr);
    static bool insertTimecodes(QSqlDatabase &db, int recordingId, const QList<TranscriptionSegment> &segments,
                                QString *error = nullptr);

    QSqlDatabase m_db;
    // searchHits' full-text statement, prepared once: a view asks for a few rows at a time.
    std::unique_ptr<QSqlQuery> m_searchHitQuery;
    // The object name of the QFutureWatcher<QString> of each import copy request.
    static QString importCopiesName() { return QStringLiteral("importCopies"); }
    // Set at destruction; shared with the thread-pool work, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    // FFmpeg for duration probes; empty until the start-up duration backfill hands it over.
    QString m_ffmpegPath;
    int m_lastRequestId = 0;
    int m_newRecordingFolderId = 0;
};
