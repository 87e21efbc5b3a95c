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
    // As the rows highlight them (TranscriptSearch.js): lower-cased text against the lower-cased
    // query, or a case-insensitive comparison where lower-casing changed a length.
    const QString lowerQuery = query.toLower();
    const bool queryKeepsLength = lowerQuery.size() == query.size();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (stop && i % kSearchSlice == 0 && stop())
            break;
        const QString &text = rows.at(i).text;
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
