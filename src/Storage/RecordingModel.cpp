/*
 * Feeds a Qt item view from row objects the model owns, and re-reads them as the store announces
 * changes. Signals do not touch the rows directly: they note an id or a whole-list flag and start
 * a zero timer, and applyPending later works through what has gathered. A few changed rows are
 * swapped in place; otherwise the list is read again and merged into the old one by id, with a
 * reset when shared rows changed order. Previews sit in a separate cache by recording id, so
 * replacing a row whose text may have changed means dropping its entry too.
 */
#include "RecordingModel.h"

#include "Recording.h"
#include "RecordingManager.h"

#include <QTimer>

#include <utility>

RecordingModel::RecordingModel(RecordingManager *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    // With a null store nothing is connected, and refresh() below leaves an empty list.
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

namespace {

// More changed rows than this in one pass are read with the whole list instead, one statement.
constexpr int kMaxRowRereads = 64;

// Whether a view would show something else: every field the roles give, texts by presence.
bool sameRow(const Recording *a, const Recording *b)
{
    // A new role's field belongs here too: on a whole-list read, a row whose id was not announced
    // is reported only when this comparison fails.
    return a->id() == b->id() && a->title() == b->title() && a->filePath() == b->filePath()
           && a->createdAt() == b->createdAt() && a->transcription() == b->transcription()
           && a->transcriptionCreatedAt() == b->transcriptionCreatedAt() && a->summary() == b->summary()
           && a->summaryCreatedAt() == b->summaryCreatedAt() && a->needsProcessing() == b->needsProcessing()
           && a->queuedAt() == b->queuedAt() && a->processingStatus() == b->processingStatus()
           && a->durationSeconds() == b->durationSeconds() && a->folderId() == b->folderId()
           && a->editedTranscription() == b->editedTranscription() && a->failureReason == b->failureReason;
}

} // namespace

int RecordingModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent gets 0 rows.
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
    case PreviewRole: {
        if (!r->hasTranscription() && !r->hasEditedTranscription())
            return QString();
        auto known = m_previews.constFind(r->id());
        if (known != m_previews.constEnd())
            return *known;
        // The cache is mutable because this method is const. An empty preview is cached as well,
        // which saves asking the store again at the next repaint; the entry stays until the id is
        // announced, its row goes or the rows are cleared.
        return *m_previews.insert(r->id(), m_store ? m_store->listPreview(r->id()) : QString());
    }
    case FailureReasonRole: return r->failureReason;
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
        {FailureReasonRole, "failureReason"},
    };
}

void RecordingModel::scheduleRefresh()
{
    m_reloadPending = true;
    startPendingTimer();
}

void RecordingModel::scheduleRowRefresh(int id)
{
    m_changedIds.insert(id);
    startPendingTimer();
}

void RecordingModel::startPendingTimer()
{
    // One timer serves a burst: if ids 7, 7 and 9 are announced in one pass, the set holds 7 and 9
    // and applyPending runs once. A refresh() in between leaves the timer running, and later
    // changes still ride on it.
    if (m_timerPending)
        return;
    m_timerPending = true;
    // Passing this as the context makes Qt drop the call if the model is destroyed first.
    QTimer::singleShot(0, this, &RecordingModel::applyPending);
}

// Added and deleted rows come with foldersChanged or change the list's length: the whole list.
void RecordingModel::onRecordingAdded(int) { scheduleRefresh(); }
void RecordingModel::onRecordingUpdated(int id) { scheduleRowRefresh(id); }
void RecordingModel::onRecordingDeleted(int) { scheduleRefresh(); }
void RecordingModel::onTranscriptionUpdated(int recordingId) { scheduleRowRefresh(recordingId); }
void RecordingModel::onSummaryUpdated(int recordingId) { scheduleRowRefresh(recordingId); }
void RecordingModel::onProcessingMarked(int recordingId) { scheduleRowRefresh(recordingId); }

void RecordingModel::refresh()
{
    // A full read covers whatever was waiting, so the pending work is dropped; a timer already
    // started then finds nothing to do.
    m_reloadPending = false;
    m_changedIds.clear();
    beginResetModel();
    clearRows();
    if (m_store)
        m_rows = m_store->getAllRecordingsForList();
    endResetModel();
    emit countChanged();
}

void RecordingModel::applyPending()
{
    // Cleared before anything is emitted, so a change announced by a handler of the signals below
    // starts a new timer.
    m_timerPending = false;
    // Moving the set out lets the loop walk a copy that handlers cannot alter; ids they add wait
    // for the next pass.
    const QSet<int> changed = std::exchange(m_changedIds, {});
    // The exchange stands left of the || so that the flag is cleared even when the count alone
    // decides. 64 changed ids are still read one by one, 65 switch to the whole list.
    bool whole = std::exchange(m_reloadPending, false) || changed.size() > kMaxRowRereads;
    if (changed.isEmpty() && !whole)
        return; // refresh() ran meanwhile
    if (!m_store) {
        refresh();
        return;
    }
    for (auto id = changed.begin(); !whole && id != changed.end(); ++id) {
        const int row = rowOf(*id);
        Recording *fresh = m_store->getRecordingForList(*id);
        // A row that is new, gone or moved in the order needs the whole list.
        if (row < 0 || !fresh || fresh->createdAt() != m_rows.at(row)->createdAt()) {
            // The row read here was not handed over to m_rows. It may be null, which delete
            // accepts.
            delete fresh;
            whole = true;
            break;
        }
        m_previews.remove(*id); // its texts may have changed
        replaceRow(row, fresh);
        emit dataChanged(index(row), index(row));
    }
    if (whole) {
        // The loop may have stopped early, so ids it did not reach still have their old previews.
        for (const int id : changed)
            m_previews.remove(id);
        QList<Recording *> fresh = m_store->getAllRecordingsForList();
        // True means the merge took over the new rows. False means it left before touching
        // anything, so both lists are intact and the new one is installed by a reset.
        if (!mergeRows(fresh, changed)) {
            beginResetModel();
            clearRows();
            m_rows = fresh;
            endResetModel();
        }
    }
    emit countChanged();
}

bool RecordingModel::mergeRows(QList<Recording *> fresh, const QSet<int> &changedIds)
{
    QSet<int> oldIds;
    QSet<int> freshIds;
    oldIds.reserve(m_rows.size());
    freshIds.reserve(fresh.size());
    for (const Recording *r : std::as_const(m_rows))
        oldIds.insert(r->id());
    for (const Recording *r : std::as_const(fresh))
        freshIds.insert(r->id());
    // The rows in both lists must keep their order; a change of order is a reset.
    {
        // Walks both lists, skipping ids that the other lacks. Old 5,4,3 and new 6,5,3 share 5,3
        // in the same order and pass; old 5,4 and new 4,5 differ at the first shared row and fail.
        qsizetype i = 0;
        qsizetype j = 0;
        while (true) {
            while (i < m_rows.size() && !freshIds.contains(m_rows.at(i)->id()))
                ++i;
            while (j < fresh.size() && !oldIds.contains(fresh.at(j)->id()))
                ++j;
            if (i == m_rows.size() || j == fresh.size())
                break;
            if (m_rows.at(i)->id() != fresh.at(j)->id())
                return false;
            ++i;
            ++j;
        }
    }

    // Row counts in the list as it changes, next in the new list. Old 5,4,3 and new 6,5,3: 6 is
    // inserted at 0, 5 is replaced at 1, 4 is removed at 2, and 3 is replaced at 2.
    qsizetype row = 0;
    qsizetype next = 0;
    while (row < m_rows.size() || next < fresh.size()) {
        if (row < m_rows.size() && !freshIds.contains(m_rows.at(row)->id())) {
            qsizetype last = row;
            while (last + 1 < m_rows.size() && !freshIds.contains(m_rows.at(last + 1)->id()))
                ++last;
            // Neighbouring rows go out in one announcement. The objects are deleted after it,
            // since handlers of rowsAboutToBeRemoved can still read them.
            beginRemoveRows(QModelIndex(), int(row), int(last));
            for (qsizetype k = row; k <= last; ++k) {
                m_previews.remove(m_rows.at(k)->id());
                delete m_rows.at(k);
            }
            m_rows.remove(row, last - row + 1);
            endRemoveRows();
            continue;
        }
        if (next < fresh.size() && !oldIds.contains(fresh.at(next)->id())) {
            qsizetype last = next;
            while (last + 1 < fresh.size() && !oldIds.contains(fresh.at(last + 1)->id()))
                ++last;
            const qsizetype added = last - next + 1;
            beginInsertRows(QModelIndex(), int(row), int(row + added - 1));
            // Opens the gap in one shift instead of moving the tail once per row; the null entries
            // are filled before endInsertRows lets views read them.
            m_rows.insert(row, added, nullptr);
            for (qsizetype k = 0; k < added; ++k)
                m_rows[row + k] = fresh.at(next + k);
            endInsertRows();
            row += added;
            next = last + 1;
            continue;
        }
        // The same recording in both.
        Recording *old = m_rows.at(row);
        // Decided before replaceRow deletes the old object. Announced ids count as changed even if
        // the rows compare equal, because a rewritten text is still just present.
        const bool changed = changedIds.contains(old->id()) || !sameRow(old, fresh.at(next));
        replaceRow(int(row), fresh.at(next));
        if (changed)
            emit dataChanged(index(int(row)), index(int(row)));
        ++row;
        ++next;
    }
    return true;
}

void RecordingModel::replaceRow(int row, Recording *fresh)
{
    // The new pointer is stored before the old object is deleted, so the list does not hold a dead
    // one. Emitting dataChanged is left to the callers.
    delete std::exchange(m_rows[row], fresh);
}

int RecordingModel::rowOf(int id) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->id() == id)
            return int(row);
    }
    return -1;
}

void RecordingModel::clearRows()
{
    // Deletes the objects behind pointers given out by recordingAt. While views are attached, call
    // it between beginResetModel and endResetModel.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_previews.clear();
}
