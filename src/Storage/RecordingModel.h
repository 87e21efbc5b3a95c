#pragma once

#include <QAbstractListModel>
#include <QList>

class Recording;
class RecordingManager;

// The whole library as a flat list, newest first, over the store's light list query. Any number
// of the store's change announcements made in one pass of the event loop fold into one reload.
// Every reload is a full reset: the store's signals name a recording but not what changed in the
// list's order, and the light query is cheap.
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
    };
    Q_ENUM(Roles)

    // Connects the store's change signals and loads the rows at once. The store is not owned.
    explicit RecordingModel(RecordingManager *store, QObject *parent = nullptr);
    ~RecordingModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // One reload on the next pass of the event loop, however often it is asked for before.
    void scheduleRefresh();
    // Reloads the rows now.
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

    RecordingManager *m_store;
    QList<Recording *> m_rows; // owned
    bool m_reloadPending = false;
};
