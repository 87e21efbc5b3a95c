#include "Recording.h"

namespace {

// Assigns and notifies only on a real change.
template<typename T, typename Signal>
void assign(Recording *object, T &field, const T &value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(object->*signal)();
}

} // namespace

Recording::Recording(QObject *parent) : QObject(parent) {}

void Recording::setId(int id) { assign(this, m_id, id, &Recording::idChanged); }
void Recording::setTitle(const QString &title) { assign(this, m_title, title, &Recording::titleChanged); }
void Recording::setFilePath(const QString &filePath) { assign(this, m_filePath, filePath, &Recording::filePathChanged); }
void Recording::setCreatedAt(const QDateTime &at) { assign(this, m_createdAt, at, &Recording::createdAtChanged); }
void Recording::setTranscription(const QString &text)
{
    assign(this, m_transcription, text, &Recording::transcriptionChanged);
}
void Recording::setTranscriptionCreatedAt(const QDateTime &at)
{
    assign(this, m_transcriptionCreatedAt, at, &Recording::transcriptionCreatedAtChanged);
}
void Recording::setSummary(const QString &summary) { assign(this, m_summary, summary, &Recording::summaryChanged); }
void Recording::setSummaryCreatedAt(const QDateTime &at)
{
    assign(this, m_summaryCreatedAt, at, &Recording::summaryCreatedAtChanged);
}
void Recording::setNeedsProcessing(bool needs)
{
    assign(this, m_needsProcessing, needs, &Recording::needsProcessingChanged);
}
void Recording::setQueuedAt(const QDateTime &at) { assign(this, m_queuedAt, at, &Recording::queuedAtChanged); }
void Recording::setProcessingStatus(const QString &status)
{
    assign(this, m_processingStatus, status, &Recording::processingStatusChanged);
}
void Recording::setFolderId(int folderId) { assign(this, m_folderId, folderId, &Recording::folderIdChanged); }
void Recording::setDurationSeconds(int seconds)
{
    assign(this, m_durationSeconds, seconds, &Recording::durationSecondsChanged);
}
void Recording::setEditedTranscription(const QString &text)
{
    assign(this, m_editedTranscription, text, &Recording::editedTranscriptionChanged);
}
