#include "RecordingModel.h"

#include "Recording.h"
#include "RecordingManager.h"

#include <QTimer>

RecordingModel::RecordingModel(RecordingManager *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    if (m_store) {
        connect(m_store, &RecordingManager::recordingAdded, this, &RecordingModel::onRecordingAdded);
        connect(m_store, &RecordingManager::recordingUpdated, this, &RecordingModel::onRecordingUpdated);
        connect(m_store, &RecordingManager::recordingDeleted, this, &RecordingModel::onRecordingDeleted);
        connect(m_store, &RecordingManager::transcriptionUpdated, this, &RecordingModel::onTranscriptionUpdated);
        connect(m_store, &RecordingManager::summaryUpdated, this, &RecordingModel::onSummaryUpdated);
        connect(m_store, &RecordingManager::processingMarked, this, &RecordingModel::onProcessingMarked);
        connect(m_store, &RecordingManager::foldersChanged, this, &RecordingModel::scheduleRefresh);
    }
    refresh();
}

RecordingModel::~RecordingModel()
{
    clearRows();
}

int RecordingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const Recording *r = m_rows.at(index.row());
    switch (role) {
    case IdRole: return r->id();
    case TitleRole: return r->title();
    case FilePathRole: return r->filePath();
    case CreatedAtRole: return r->createdAt();
    case TranscriptionRole: return r->transcription();
    case TranscriptionCreatedAtRole: return r->transcriptionCreatedAt();
    case SummaryRole: return r->summary();
    case SummaryCreatedAtRole: return r->summaryCreatedAt();
    case NeedsProcessingRole: return r->needsProcessing();
    case QueuedAtRole: return r->queuedAt();
    case ProcessingStatusRole: return r->processingStatus();
    case HasTranscriptionRole: return r->hasTranscription();
    case HasSummaryRole: return r->hasSummary();
    case DurationSecondsRole: return r->durationSeconds();
    case FolderIdRole: return r->folderId();
    case PreviewRole: return r->preview;
    default: return QVariant();
    }
}

QHash<int, QByteArray> RecordingModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {TitleRole, "title"},
        {FilePathRole, "filePath"},
        {CreatedAtRole, "createdAt"},
        {TranscriptionRole, "transcription"},
        {TranscriptionCreatedAtRole, "transcriptionCreatedAt"},
        {SummaryRole, "summary"},
        {SummaryCreatedAtRole, "summaryCreatedAt"},
        {NeedsProcessingRole, "needsProcessing"},
        {QueuedAtRole, "queuedAt"},
        {ProcessingStatusRole, "processingStatus"},
        {HasTranscriptionRole, "hasTranscription"},
        {HasSummaryRole, "hasSummary"},
        {DurationSecondsRole, "durationSeconds"},
        {FolderIdRole, "folderId"},
        {PreviewRole, "preview"},
    };
}

void RecordingModel::scheduleRefresh()
{
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reloadPending = false;
        refresh();
    });
}

void RecordingModel::onRecordingAdded(int) { scheduleRefresh(); }
void RecordingModel::onRecordingUpdated(int) { scheduleRefresh(); }
void RecordingModel::onRecordingDeleted(int) { scheduleRefresh(); }
void RecordingModel::onTranscriptionUpdated(int) { scheduleRefresh(); }
void RecordingModel::onSummaryUpdated(int) { scheduleRefresh(); }
void RecordingModel::onProcessingMarked(int) { scheduleRefresh(); }

void RecordingModel::refresh()
{
    m_reloadPending = false;
    beginResetModel();
    clearRows();
    if (m_store)
        m_rows = m_store->getAllRecordingsForList();
    endResetModel();
    emit countChanged();
}

void RecordingModel::clearRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}
