#include "TranscriptRowReader.h"

#include "LibraryConnection.h"
#include "RecordingManager.h"
#include "UntimedTranscript.h"

#include <QSqlDatabase>

namespace {

// Rows searched between two looks at whether a newer search replaced this one.
constexpr qsizetype kSearchSlice = 256;

} // namespace

struct TranscriptRowReader::Connection : LibraryConnection
{
};

TranscriptRowReader::TranscriptRowReader(QObject *parent)
    : QObject(parent)
    , m_context(new QObject)
    , m_connection(std::make_shared<Connection>())
    , m_latestSearch(std::make_shared<std::atomic<quint64>>(0))
{
    static std::atomic<int> readers{0};
    m_connection->name = QStringLiteral("morvid_rows_%1").arg(++readers);
    m_thread.setObjectName(QStringLiteral("TranscriptRows"));
    m_context->moveToThread(&m_thread);
    // Emitted on the ending thread itself, the one that owns the connection.
    connect(&m_thread, &QThread::finished, m_context, [connection = m_connection] { connection->remove(); },
            Qt::DirectConnection);
    m_thread.start();
}

TranscriptRowReader::~TranscriptRowReader()
{
    m_latestSearch->store(~quint64(0)); // a search still running stops at its next slice
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void TranscriptRowReader::read(quint64 serial, int recordingId)
{
    QMetaObject::invokeMethod(m_context, [this, serial, recordingId, connection = m_connection] {
        bool ok = connection->ensureOpen();
        TranscriptRows rows = ok ? RecordingManager::readTranscriptRows(connection->db, recordingId, &ok)
                                 : TranscriptRows();
        if (ok && rows.isEmpty())
            rows = UntimedTranscript::rows(RecordingManager::readTranscriptText(connection->db, recordingId, &ok));
        QMetaObject::invokeMethod(
            this, [this, serial, recordingId, rows, ok] { emit rowsRead(serial, recordingId, rows, ok); },
            Qt::QueuedConnection);
    });
}

void TranscriptRowReader::readWithText(quint64 serial, int recordingId)
{
    QMetaObject::invokeMethod(m_context, [this, serial, recordingId, connection = m_connection] {
        bool ok = connection->ensureOpen();
        const TranscriptRows rows = ok ? RecordingManager::readTranscriptRows(connection->db, recordingId, &ok)
                                       : TranscriptRows();
        const QString text = ok ? RecordingManager::readTranscriptText(connection->db, recordingId, &ok) : QString();
        QMetaObject::invokeMethod(
            this,
            [this, serial, recordingId, rows, text, ok] { emit rowsAndTextRead(serial, recordingId, rows, text, ok); },
            Qt::QueuedConnection);
    });
}

void TranscriptRowReader::search(quint64 serial, const TranscriptRows &rows, const QString &query)
{
    m_latestSearch->store(serial);
    QMetaObject::invokeMethod(m_context, [this, serial, rows, query, latest = m_latestSearch] {
        const auto replaced = [&] { return latest->load() != serial; };
        if (replaced())
            return;
        const QVariantList matches = findMatches(rows, query, replaced);
        if (replaced())
            return;
        QMetaObject::invokeMethod(
            this, [this, serial, query, matches] { emit matchesFound(serial, query, matches); },
            Qt::QueuedConnection);
    });
}

QVariantList TranscriptRowReader::findMatches(const TranscriptRows &rows, const QString &query,
                                              const std::function<bool()> &stop)
{
    QVariantList found;
    if (query.isEmpty())
        return found;
    // Lower-cased text against the lower-cased query, or a case-insensitive comparison where
    // lower-casing changed a length.
    const QString lowerQuery = query.toLower();
    const bool queryKeepsLength = lowerQuery.size() == query.size();
    qsizetype nextLook = 0;
    for (qsizetype first = 0; first < rows.size();) {
        if (stop && first >= nextLook) {
            if (stop())
                break;
            nextLook = first + kSearchSlice;
        }
        // The rows a long paragraph was cut into are searched as the one text they were cut
        // from, so that a phrase across a cut is found; starts[k] is where row first + k begins.
        qsizetype last = first;
        while (last + 1 < rows.size() && rows.at(last + 1).continuesPrevious)
            ++last;
        QString joined;
        QList<qsizetype> starts{0};
        for (qsizetype i = first; i <= last; ++i) {
            if (i > first)
                starts << joined.size();
            joined += rows.at(i).text;
        }
        const QString lower = joined.toLower();
        const bool byLowerCase = queryKeepsLength && lower.size() == joined.size();
        qsizetype from = 0;
        qsizetype row = 0;
        for (;;) {
            const qsizetype at = byLowerCase ? lower.indexOf(lowerQuery, from)
                                             : joined.indexOf(query, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype end = at + (byLowerCase ? lowerQuery.size() : query.size());
            while (row + 1 < starts.size() && starts.at(row + 1) <= at)
                ++row;
            qsizetype endRow = row;
            while (endRow + 1 < starts.size() && starts.at(endRow + 1) < end)
                ++endRow;
            // `end` is in the row the match ends in: endSegmentIndex, given only when that is
            // another row than the one it starts in.
            QVariantMap match{{QStringLiteral("segmentIndex"), int(first + row)},
                              {QStringLiteral("start"), int(at - starts.at(row))},
                              {QStringLiteral("end"), int(end - starts.at(endRow))}};
            if (endRow != row)
                match.insert(QStringLiteral("endSegmentIndex"), int(first + endRow));
            found.append(match);
            from = end;
        }
        first = last + 1;
    }
    return found;
}
