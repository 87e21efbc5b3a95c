#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// A snapshot of one row of the library's `recordings` table, for QML bindings and program code.
// Setting a property changes this object only, never the database; every setter emits its change
// signal once, and only when the value really changes (date-times compare as instants).
// RecordingManager hands each one out new and without a parent; the receiver owns it. Reading
// may fill a cache (see LocalTime), so one thread at a time uses an object.
class Recording : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QString transcription READ transcription WRITE setTranscription NOTIFY transcriptionChanged)
    Q_PROPERTY(QDateTime transcriptionCreatedAt READ transcriptionCreatedAt WRITE setTranscriptionCreatedAt NOTIFY transcriptionCreatedAtChanged)
    Q_PROPERTY(QString summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(QDateTime summaryCreatedAt READ summaryCreatedAt WRITE setSummaryCreatedAt NOTIFY summaryCreatedAtChanged)
    Q_PROPERTY(bool needsProcessing READ needsProcessing WRITE setNeedsProcessing NOTIFY needsProcessingChanged)
    Q_PROPERTY(QDateTime queuedAt READ queuedAt WRITE setQueuedAt NOTIFY queuedAtChanged)
    Q_PROPERTY(QString processingStatus READ processingStatus WRITE setProcessingStatus NOTIFY processingStatusChanged)
    Q_PROPERTY(bool hasTranscription READ hasTranscription NOTIFY transcriptionChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY durationSecondsChanged)
    Q_PROPERTY(QString editedTranscription READ editedTranscription NOTIFY editedTranscriptionChanged)
    Q_PROPERTY(bool hasEditedTranscription READ hasEditedTranscription NOTIFY editedTranscriptionChanged)
    Q_PROPERTY(int folderId READ folderId WRITE setFolderId NOTIFY folderIdChanged)

public:
    explicit Recording(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString title() const { return m_title; }
    QString filePath() const { return m_filePath; }
    QDateTime createdAt() const { return m_createdAt.local(); }
    QString transcription() const { return m_transcription; }
    QDateTime transcriptionCreatedAt() const { return m_transcriptionCreatedAt.local(); }
    QString summary() const { return m_summary; }
    QDateTime summaryCreatedAt() const { return m_summaryCreatedAt.local(); }
    bool needsProcessing() const { return m_needsProcessing; }
    QDateTime queuedAt() const { return m_queuedAt.local(); }
    QString processingStatus() const { return m_processingStatus; }
    // True also for a recording read without its transcript's text, whose transcription is empty
    // (RecordingManager::getRecordingWithoutTranscript).
    bool hasTranscription() const { return m_hasTranscription; }
    bool hasSummary() const { return !m_summary.isEmpty(); }
    int durationSeconds() const { return m_durationSeconds; }
    QString editedTranscription() const { return m_editedTranscription; }
    bool hasEditedTranscription() const { return !m_editedTranscription.isEmpty(); }
    int folderId() const { return m_folderId; }

    void setId(int id);
    void setTitle(const QString &title);
    void setFilePath(const QString &filePath);
    void setCreatedAt(const QDateTime &createdAt);
    void setTranscription(const QString &transcription);
    void setTranscriptionCreatedAt(const QDateTime &at);
    void setSummary(const QString &summary);
    void setSummaryCreatedAt(const QDateTime &at);
    void setNeedsProcessing(bool needsProcessing);
    void setQueuedAt(const QDateTime &queuedAt);
    void setProcessingStatus(const QString &status);
    void setFolderId(int folderId);
    // Not published to QML: only the store fills these.
    void setDurationSeconds(int seconds);
    void setEditedTranscription(const QString &text);
    // A transcript left unread in the store: transcription empty, hasTranscription as given.
    void setTranscriptionUnread(bool hasTranscription);
    // For the store: the four stored times as read (UTC). Their getters return them in local time,
    // as the setters above would have them, converted on first read; notifies as those setters do.
    void setStoredTimes(const QDateTime &createdAt, const QDateTime &transcriptionCreatedAt,
                        const QDateTime &summaryCreatedAt, const QDateTime &queuedAt);

    // The list preview (first words of the transcript). The light list query leaves it empty: the
    // library list model asks the store for it when a view first shows the row
    // (RecordingManager::listPreview).
    QString preview;
    // The stored failure reason; filled only by the store's light list query, so that the
    // library's status line needs no query of its own.
    QString failureReason;

signals:
    void idChanged();
    void titleChanged();
    void filePathChanged();
    void createdAtChanged();
    void transcriptionChanged();
    void transcriptionCreatedAtChanged();
    void summaryChanged();
    void summaryCreatedAtChanged();
    void needsProcessingChanged();
    void queuedAtChanged();
    void processingStatusChanged();
    void durationSecondsChanged();
    void editedTranscriptionChanged();
    void folderIdChanged();

private:
    // A time kept as given and, when it came from the store in UTC, turned into local time on first
    // read: each conversion has Qt make the C library re-read the zone file, which at four per row
    // was most of loading a large library, whose list reads few of them. Not for concurrent reads.
    class LocalTime
    {
    public:
        QDateTime local() const
        {
            if (m_fromUtc) {
                m_at = m_at.toLocalTime();
                m_fromUtc = false;
            }
            return m_at;
        }
        // Compares as an instant, which either form gives without converting.
        const QDateTime &instant() const { return m_at; }
        void set(const QDateTime &at, bool fromUtc)
        {
            m_at = at;
            m_fromUtc = fromUtc && at.isValid();
        }

    private:
        mutable QDateTime m_at;
        mutable bool m_fromUtc = false;
    };

    void assignTime(LocalTime &field, const QDateTime &at, bool fromUtc, void (Recording::*changed)());

    int m_id = -1;
    QString m_title;
    QString m_filePath;
    LocalTime m_createdAt;
    QString m_transcription;
    bool m_hasTranscription = false;
    LocalTime m_transcriptionCreatedAt;
    QString m_summary;
    LocalTime m_summaryCreatedAt;
    bool m_needsProcessing = false;
    LocalTime m_queuedAt;
    QString m_processingStatus = QStringLiteral("none");
    int m_durationSeconds = 0;
    int m_folderId = 0;
    QString m_editedTranscription;
};

Q_DECLARE_METATYPE(Recording *)
