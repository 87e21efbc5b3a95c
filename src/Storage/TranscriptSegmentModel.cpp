/*
 * Holds a transcript's rows for a list view and swaps them as a whole whenever new ones arrive. A
 * load or search goes out to the reader's thread with a serial, and the answer comes back as a
 * queued signal that counts only if its serial is still the current one. Rows handed over directly
 * and rows read from the library both end in replaceRows(), which also outdates a running search,
 * since its matches are row indexes. Speaker names are the exception: they are patched in place,
 * leaving texts and indexes as they were.
 */
#include "TranscriptSegmentModel.h"

#include "RecordingManager.h"
#include "TranscriptRowReader.h"

#include <QHash>

#include <algorithm>

TranscriptSegmentModel::TranscriptSegmentModel(RecordingManager *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
}

// Defined here because destroying the unique_ptr needs the complete TranscriptRowReader, which the
// header only forward-declares. Destroying the reader waits for the request it is running.
TranscriptSegmentModel::~TranscriptSegmentModel() = default;

// Creates the reader, and with it its thread, on the first call, so a model that is only given
// rows and never searched starts none.
TranscriptRowReader *TranscriptSegmentModel::reader()
{
    if (!m_reader) {
        m_reader = std::make_unique<TranscriptRowReader>();
        connect(m_reader.get(), &TranscriptRowReader::rowsRead, this, &TranscriptSegmentModel::takeReadRows);
        connect(m_reader.get(), &TranscriptRowReader::matchesFound, this,
                [this](quint64 serial, const QString &query, const QVariantList &matches) {
                    // The reader drops searches replaced by newer ones, but it isn't told when the
                    // rows change. replaceRows() only raises m_searchSerial, so that case is
                    // caught here.
                    if (serial == m_searchSerial)
                        emit matchesFound(query, matches);
                });
    }
    return m_reader.get();
}

int TranscriptSegmentModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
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
    case UntimedRole:
        return row.untimed;
    case ContinuesPreviousRole:
        return row.continuesPrevious;
    case ContinuedByNextRole:
        // Derived from the next row instead of being stored; false for the last row.
        return index.row() + 1 < m_rows.size() && m_rows.at(index.row() + 1).continuesPrevious;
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
        {UntimedRole, "untimed"},
        {ContinuesPreviousRole, "continuesPrevious"},
        {ContinuedByNextRole, "continuedByNext"},
    };
}

void TranscriptSegmentModel::replaceRows(const TranscriptRows &rows)
{
    // A reset: another recording, or the same one read again after its speakers or text changed,
    // shares no rows worth matching up; the screen keeps the reader's place by time itself.
    const bool lengthChanges = rows.size() != m_rows.size();
    ++m_searchSerial; // a search on its way walks rows that are gone
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // Emitted after the reset has ended, so that listeners reading length or rows find the new
    // ones.
    if (lengthChanges)
        emit lengthChanged();
}

void TranscriptSegmentModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void TranscriptSegmentModel::setRows(const TranscriptRows &rows)
{
    ++m_rowsSerial; // rows given now are newer than any read on its way
    replaceRows(rows);
    setLoading(false);
}

void TranscriptSegmentModel::load(int recordingId, bool hasTranscription)
{
    // m_store is a QPointer and turns null when the store is destroyed; the model then empties
    // itself instead of starting a read.
    if (!hasTranscription || !m_store) {
        m_recordingId = recordingId;
        setRows({});
        return;
    }
    // Outdates earlier reads before the new one is queued: if load(7) went out as serial 1 and
    // load(8) as serial 2, the rows of 7 arrive with serial 1 and are dropped.
    ++m_rowsSerial;
    // Another recording's rows never stand under this one's title while its rows are on their way.
    if (recordingId != m_recordingId && !m_rows.isEmpty())
        replaceRows({});
    m_recordingId = recordingId;
    setLoading(true);
    reader()->read(m_rowsSerial, recordingId);
}

void TranscriptSegmentModel::takeReadRows(quint64 serial, int recordingId, const TranscriptRows &rows)
{
    if (serial != m_rowsSerial || recordingId != m_recordingId)
        return; // a later load() or rows given directly replaced this read
    TranscriptRows read = rows;
    if (read.isEmpty()) {
        // An empty text without timecodes still is a transcript: one empty row, as the screen
        // shows a transcript and not "not transcribed".
        TranscriptRow empty;
        empty.untimed = true;
        read.append(empty);
    }
    // Rows first, then the loading flag, then rowsLoaded(), so that whoever reacts to either
    // signal already sees the new rows.
    replaceRows(read);
    setLoading(false);
    emit rowsLoaded();
}

void TranscriptSegmentModel::clear()
{
    m_recordingId = -1;
    setRows({});
}

// Rows without a speaker (negative id), or whose speaker is not in the list, keep the name they
// have. A running search stays valid, as no text or index changes.
void TranscriptSegmentModel::applySpeakerNames(int recordingId, const QVariantList &speakers)
{
    if (recordingId != m_recordingId || m_rows.isEmpty())
        return;
    QHash<int, QString> names;
    for (const QVariant &value : speakers) {
        const QVariantMap speaker = value.toMap();
        names.insert(speaker.value(QStringLiteral("id")).toInt(), speaker.value(QStringLiteral("name")).toString());
    }
    qsizetype first = -1;
    qsizetype last = -1;
    QString previousName;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const TranscriptRow &row = std::as_const(m_rows).at(i);
        QString name = row.speakerName;
        if (row.speakerId >= 0) {
            const auto it = names.constFind(row.speakerId);
            if (it != names.cend())
                name = *it;
        }
        // The name is shown where it differs from the row before, so one rename can change the
        // next row's flag too. Rows named A, A, B show it on the first and third; once B is
        // renamed to A, only on the first. An unnamed row in between makes the name show again.
        const bool showSpeaker = !name.isEmpty() && name != previousName;
        previousName = name;
        if (name == row.speakerName && showSpeaker == row.showSpeaker)
            continue;
        // Non-const access detaches the list if a snapshot or a search still shares it, so `row`
        // must not be used from here on.
        TranscriptRow &changed = m_rows[i];
        changed.speakerName = name;
        changed.showSpeaker = showSpeaker;
        if (first < 0)
            first = i;
        last = i;
    }
    // One signal spans the first to the last changed row, and may include unchanged rows between
    // them.
    if (first >= 0)
        emit dataChanged(index(int(first)), index(int(last)), {SpeakerNameRole, ShowSpeakerRole});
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
        // A missing speakerId becomes -1, no speaker, because 0 counts as a real id.
        row.speakerId = m.value(QStringLiteral("speakerId"), -1).toInt();
        row.speakerName = m.value(QStringLiteral("speakerName")).toString();
        row.showSpeaker = m.value(QStringLiteral("showSpeaker"), false).toBool();
        row.untimed = m.value(QStringLiteral("untimed"), false).toBool();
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
        {QStringLiteral("untimed"), r.untimed},
    };
}

int TranscriptSegmentModel::indexAtTime(double seconds) const
{
    if (m_rows.isEmpty())
        return -1;
    // Binary search, which relies on end times never decreasing from row to row. With ends 2, 5
    // and 9, second 5 gives row 2, as a row's end no longer belongs to it; second 12 finds none
    // and is held to the last row, 2.
    const auto it = std::upper_bound(m_rows.cbegin(), m_rows.cend(), seconds,
                                     [](double t, const TranscriptRow &r) { return r.endTime > t; });
    return int(std::min<qsizetype>(it - m_rows.cbegin(), m_rows.size() - 1));
}

QVariantMap TranscriptSegmentModel::speakerFigures() const
{
    QHash<int, std::pair<int, double>> figures;
    for (const TranscriptRow &row : m_rows) {
        if (row.speakerId < 0)
            continue;
        // A speaker's first row creates the entry at zero. Rows of 0–4 s and 10–13 s give 2
        // segments and 7 s of talk time.
        auto &figure = figures[row.speakerId];
        ++figure.first;
        figure.second += row.endTime - row.startTime;
    }
    QVariantMap out;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        out.insert(QString::number(it.key()), QVariantMap{{QStringLiteral("segments"), it->first},
                                                           {QStringLiteral("talkTime"), it->second}});
    return out;
}

QVariantList TranscriptSegmentModel::matches(const QString &query) const
{
    return TranscriptRowReader::findMatches(m_rows, query);
}

void TranscriptSegmentModel::search(const QString &query)
{
    // Raised for an empty query too, so that a search still running cannot report after the empty
    // answer, which is emitted before this call returns.
    const quint64 serial = ++m_searchSerial;
    if (query.isEmpty()) {
        emit matchesFound(query, {});
        return;
    }
    reader()->search(serial, m_rows, query);
}
