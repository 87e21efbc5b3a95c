/*
 * Changes the fields of a recording held in memory and tells listeners about it. Plain fields go
 * through assign and the four times through assignTime; both compare first, store, then emit, so a
 * slot called directly reads the new value. The transcript has two setters of its own, because its
 * text and its has-transcript flag share one signal and must change together before it is sent.
 */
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
// With false the time is kept in the form given, so a UTC value stored here reads back as UTC.
void Recording::setCreatedAt(const QDateTime &at) { assignTime(m_createdAt, at, false, &Recording::createdAtChanged); }
void Recording::setTranscription(const QString &text)
{
    // Equal text alone is not enough: after setTranscriptionUnread(true) the text is empty but the
    // flag is true, so setting an empty text must still clear the flag and notify.
    if (text == m_transcription && m_hasTranscription == !text.isEmpty())
        return;
    m_transcription = text;
    m_hasTranscription = !text.isEmpty();
    emit transcriptionChanged();
}
void Recording::setTranscriptionUnread(bool hasTranscription)
{
    // With "abc" loaded, a call with true leaves the flag as it was but still drops the text, so
    // it notifies.
    if (m_transcription.isEmpty() && m_hasTranscription == hasTranscription)
        return;
    m_transcription.clear();
    m_hasTranscription = hasTranscription;
    emit transcriptionChanged();
}
void Recording::setTranscriptionCreatedAt(const QDateTime &at)
{
    assignTime(m_transcriptionCreatedAt, at, false, &Recording::transcriptionCreatedAtChanged);
}
void Recording::setSummary(const QString &summary) { assign(this, m_summary, summary, &Recording::summaryChanged); }
void Recording::setSummaryCreatedAt(const QDateTime &at)
{
    assignTime(m_summaryCreatedAt, at, false, &Recording::summaryCreatedAtChanged);
}
void Recording::setNeedsProcessing(bool needs)
{
    assign(this, m_needsProcessing, needs, &Recording::needsProcessingChanged);
}
void Recording::setQueuedAt(const QDateTime &at) { assignTime(m_queuedAt, at, false, &Recording::queuedAtChanged); }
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

void Recording::setStoredTimes(const QDateTime &createdAt, const QDateTime &transcriptionCreatedAt,
                               const QDateTime &summaryCreatedAt, const QDateTime &queuedAt)
{
    // Each signal goes out before the next time is stored, so a slot called directly on
    // createdAtChanged still sees the other three old times.
    assignTime(m_createdAt, createdAt, true, &Recording::createdAtChanged);
    assignTime(m_transcriptionCreatedAt, transcriptionCreatedAt, true, &Recording::transcriptionCreatedAtChanged);
    assignTime(m_summaryCreatedAt, summaryCreatedAt, true, &Recording::summaryCreatedAtChanged);
    assignTime(m_queuedAt, queuedAt, true, &Recording::queuedAtChanged);
}

void Recording::assignTime(LocalTime &field, const QDateTime &at, bool fromUtc, void (Recording::*changed)())
{
    // 10:00 UTC equals 12:00 at +02:00, so the field then keeps its present form and flag.
    if (field.instant() == at)
        return;
    field.set(at, fromUtc);
    emit(this->*changed)();
}
