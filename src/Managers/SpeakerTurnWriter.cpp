#include "SpeakerTurnWriter.h"

#include "LibraryConnection.h"

#include <atomic>

struct SpeakerTurnWriter::Connection : LibraryConnection
{
};

SpeakerTurnWriter::SpeakerTurnWriter(QObject *parent)
    : QObject(parent)
    , m_context(new QObject)
    , m_connection(std::make_shared<Connection>())
{
    qRegisterMetaType<SpeakerTurnResult>();
    static std::atomic<int> writers{0};
    m_connection->name = QStringLiteral("morvid_speaker_turns_%1").arg(++writers);
    m_connection->writes = true;
    m_thread.setObjectName(QStringLiteral("SpeakerTurns"));
    m_context->moveToThread(&m_thread);
    // Emitted on the ending thread itself, the one that owns the connection.
    connect(&m_thread, &QThread::finished, m_context, [connection = m_connection] { connection->remove(); },
            Qt::DirectConnection);
    m_thread.start();
}

SpeakerTurnWriter::~SpeakerTurnWriter()
{
    stop(QDeadlineTimer(QDeadlineTimer::Forever));
    delete m_context;
}

bool SpeakerTurnWriter::apply(const SpeakerTurnJob &job)
{
    if (m_stopping)
        return false; // the recording keeps its old speakers
    QMetaObject::invokeMethod(m_context, [this, job, connection = m_connection] {
        SpeakerTurnResult result;
        if (connection->ensureOpen()) {
            result = applySpeakerTurns(connection->db, job);
        } else {
            result.recordingId = job.recordingId;
            result.speakers = -1; // logged by the opening
        }
        QMetaObject::invokeMethod(this, [this, result] { Q_EMIT applied(result); }, Qt::QueuedConnection);
    });
    return true;
}

bool SpeakerTurnWriter::stop(QDeadlineTimer deadline)
{
    // After the jobs already given: a result handed over is written whole, never half.
    if (!m_stopping) {
        m_stopping = true;
        QMetaObject::invokeMethod(m_context, [thread = &m_thread] { thread->quit(); });
    }
    return m_thread.wait(deadline);
}
