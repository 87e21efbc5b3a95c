#include "TranscriptSegmentModel.h"

#include "RecordingManager.h"

#include <algorithm>

TranscriptSegmentModel::TranscriptSegmentModel(RecordingManager *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
}

int TranscriptSegmentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TranscriptSegmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const TranscriptRow &row = m_rows.at(index.row());
    switch (role) {
    case TimecodeIdRole:
        return row.timecodeId;
    case StartTimeRole:
        return row.startTime;
    case EndTimeRole:
        return row.endTime;
    case TextRole:
        return row.text;
    case SpeakerIdRole:
        return row.speakerId;
    case SpeakerNameRole:
        return row.speakerName;
    case ShowSpeakerRole:
        return row.showSpeaker;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TranscriptSegmentModel::roleNames() const
{
    return {
        {TimecodeIdRole, "timecodeId"},
        {StartTimeRole, "startTime"},
        {EndTimeRole, "endTime"},
        {TextRole, "text"},
        {SpeakerIdRole, "speakerId"},
        {SpeakerNameRole, "speakerName"},
        {ShowSpeakerRole, "showSpeaker"},
    };
}

void TranscriptSegmentModel::setRows(const TranscriptRows &rows)
{
    // A reset: another recording, or the same one read again after its speakers or text changed,
    // shares no rows worth matching up; the screen keeps the reader's place by time itself.
    const bool lengthChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (lengthChanges)
        emit lengthChanged();
}

void TranscriptSegmentModel::load(int recordingId, bool hasTranscription, const QString &transcription)
{
    TranscriptRows rows;
    if (hasTranscription && m_store) {
        rows = m_store->transcriptRows(recordingId);
        if (rows.isEmpty()) {
            TranscriptRow whole;
            whole.text = transcription;
            rows.append(whole);
        }
    }
    setRows(rows);
}

void TranscriptSegmentModel::clear()
{
    setRows({});
}

void TranscriptSegmentModel::setSegments(const QVariantList &segments)
{
    TranscriptRows rows;
    rows.reserve(segments.size());
    for (const QVariant &value : segments) {
        const QVariantMap m = value.toMap();
        TranscriptRow row;
        row.timecodeId = m.value(QStringLiteral("timecodeId"), 0).toInt();
        row.startTime = m.value(QStringLiteral("startTime"), 0).toDouble();
        row.endTime = m.value(QStringLiteral("endTime"), 0).toDouble();
        row.text = m.value(QStringLiteral("text")).toString();
        row.speakerId = m.value(QStringLiteral("speakerId"), -1).toInt();
        row.speakerName = m.value(QStringLiteral("speakerName")).toString();
        row.showSpeaker = m.value(QStringLiteral("showSpeaker"), false).toBool();
        rows.append(row);
    }
    setRows(rows);
}

QVariantMap TranscriptSegmentModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const TranscriptRow &r = m_rows.at(row);
    return {
        {QStringLiteral("timecodeId"), r.timecodeId},
        {QStringLiteral("startTime"), r.startTime},
        {QStringLiteral("endTime"), r.endTime},
        {QStringLiteral("text"), r.text},
        {QStringLiteral("speakerId"), r.speakerId},
        {QStringLiteral("speakerName"), r.speakerName},
        {QStringLiteral("showSpeaker"), r.showSpeaker},
    };
}

int TranscriptSegmentModel::indexAtTime(double seconds) const
{
    if (m_rows.isEmpty())
        return -1;
    const auto it = std::upper_bound(m_rows.cbegin(), m_rows.cend(), seconds,
                                     [](double t, const TranscriptRow &r) { return r.endTime > t; });
    return int(std::min<qsizetype>(it - m_rows.cbegin(), m_rows.size() - 1));
}

QVariantList TranscriptSegmentModel::matches(const QString &query) const
{
    QVariantList found;
    if (query.isEmpty())
        return found;
    // As the rows highlight them (TranscriptSearch.js): lower-cased text against the lower-cased
    // query, or a case-insensitive comparison where lower-casing changed a length.
    const QString lowerQuery = query.toLower();
    const bool queryKeepsLength = lowerQuery.size() == query.size();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QString &text = m_rows.at(i).text;
        const QString lower = text.toLower();
        const bool byLowerCase = queryKeepsLength && lower.size() == text.size();
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = byLowerCase ? lower.indexOf(lowerQuery, from)
                                             : text.indexOf(query, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype end = at + (byLowerCase ? lowerQuery.size() : query.size());
            found.append(QVariantMap{{QStringLiteral("segmentIndex"), int(i)},
                                     {QStringLiteral("start"), int(at)},
                                     {QStringLiteral("end"), int(end)}});
            from = end;
        }
    }
    return found;
}
