// The application of a speaker identification's turns to a recording's stored transcript, off the
// window thread: a long meeting has tens of thousands of timecodes to read and rewrite.
#pragma once

#include "DiarizationTypes.h"
#include "TranscriptionTypes.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QThread>

#include <memory>

class QSqlDatabase;

struct SpeakerTurnJob
{
    int recordingId = -1;
    QList<DiarizationTurn> turns;
    // The fresh transcript's segments, whose word times allow splitting; may be empty.
    QList<TranscriptionSegment> transcriptSegments;
    // The recording's computer audio heard nothing: voices told apart on the microphone replace "me".
    bool otherSideSilent = false;
};

struct SpeakerTurnResult
{
    int recordingId = -1;
    // The speakers written, 0 when there was nothing to label, -1 when the library could not store
    // them (nothing changed).
    int speakers = 0;
    // Names the user gave that moved to the new speakers.
    int namesCarried = 0;
    int folded = 0;
    int split = 0;
};
Q_DECLARE_METATYPE(SpeakerTurnResult)

// Reads the recording's speakers and timecodes on `db`, labels them with the job's turns and
// rewrites them, the user's names carried over, in one transaction that nothing else writes in
// (any thread that owns `db`).
SpeakerTurnResult applySpeakerTurns(QSqlDatabase &db, const SpeakerTurnJob &job);

// Runs applySpeakerTurns on a thread of its own, with a connection of its own. Jobs run in the
// order they were given; each ends with applied(), queued to the thread that made the writer.
// Made and called on one thread. Stopping (and the destructor) lets the jobs already given run to
// their commit or rollback; a job given after is dropped (its recording keeps its old speakers).
class SpeakerTurnWriter : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerTurnWriter(QObject *parent = nullptr);
    ~SpeakerTurnWriter() override;

    // False when the job is dropped (the writer is stopping): no applied() follows for it.
    bool apply(const SpeakerTurnJob &job);
    // No job is taken after this; true once the jobs given (if any) have ended, at most until
    // `deadline`.
    bool stop(QDeadlineTimer deadline);

Q_SIGNALS:
    void applied(SpeakerTurnResult result);

private:
    struct Connection;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread: jobs run as its queued calls
    std::shared_ptr<Connection> m_connection; // used on m_thread only
    bool m_stopping = false;
};
