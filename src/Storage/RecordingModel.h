#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

class Recording;
class RecordingManager;

// The whole library as a flat list, newest first, over the store's light list query. Any number
// of the store's change announcements made in one pass of the event loop fold into one update on
// the next pass. A change of recordings already listed (status, texts, title) re-reads just those
// rows and reports them with dataChanged; an added or deleted recording or a folder change re-reads
// the list and reports the rows inserted, removed and changed. Views therefore keep their position
// and rebuild only the rows they show. Only refresh() resets the model.
//
// The preview of a row is read from the store when a view first asks for it.
//
// Main thread only, like the store.
class RecordingModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        FilePathRole,
        CreatedAtRole,
        TranscriptionRole,
        TranscriptionCreatedAtRole,
        SummaryRole,
        SummaryCreatedAtRole,
        NeedsProcessingRole,
        QueuedAtRole,
        ProcessingStatusRole,
        HasTranscriptionRole,
        HasSummaryRole,
        DurationSecondsRole,
        FolderIdRole,
        PreviewRole,
        // The stored failure reason, for the status line of a failed recording.
        FailureReasonRole,
    };
    Q_ENUM(Roles)

    // Connects the store's change signals and loads the rows at once. The store is not owned.
    explicit RecordingModel(RecordingManager *store, QObject *parent = nullptr);
    ~RecordingModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // The row's values without going through roles (the filter model reads them for every row on
    // every keystroke); null past the end. Valid until the next update.
    const Recording *recordingAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr; }
    // One reload of the whole list on the next pass of the event loop, however often it is asked
    // for before; rows are inserted, removed and changed, not reset.
    void scheduleRefresh();
    // Reloads the rows now, as a model reset.
    Q_INVOKABLE void refresh();

signals:
    void countChanged();

private slots:
    void onRecordingAdded(int id);
    void onRecordingUpdated(int id);
    void onRecordingDeleted(int id);
    void onTranscriptionUpdated(int recordingId);
    void onSummaryUpdated(int recordingId);
    void onProcessingMarked(int recordingId);

private:
    void clearRows();
    // Re-reads the row of one recording on the next pass of the event loop.
    void scheduleRowRefresh(int id);
    void startPendingTimer();
    void applyPending();
    // The whole list again, reported row by row (the rows of changedIds as changed in any case);
    // false when the order of the rows kept changed: then nothing was touched and the caller resets.
    bool mergeRows(QList<Recording *> fresh, const QSet<int> &changedIds);
    // Takes over `fresh` for `row` and reports the row when a value it shows changed.
    void replaceRow(int row, Recording *fresh);
    int rowOf(int id) const;

    RecordingManager *m_store;
    QList<Recording *> m_rows; // owned
    mutable QHash<int, QString> m_previews; // recording id -> preview, once a view asked
    QSet<int> m_changedIds; // rows to re-read on the next pass
    bool m_reloadPending = false; // the whole list, on the next pass
    bool m_timerPending = false;
};
