// The speaker stage of the queue: speaker identification beside or after the transcription, the
// wait for its result, and the names of an earlier transcript's speakers carried over.

#include "ProcessingQueueManager.h"

#include "AppSettings.h"
#include "DiarizationManager.h"
#include "Logger.h"
#include "ProcessingTestHold.h"
#include "RecordingManager.h"

#include <QSet>

// The queue learns of the speaker engine's progress only through these signals: an ended run goes
// to onDiarizationEnded, and a finished write of the result leads on to continueAfterTranscript.
void ProcessingQueueManager::setDiarizationManager(DiarizationManager *manager)
{
    // Without this a replaced manager would still drive the queue, and setting the same manager
    // twice would deliver each signal twice.
    if (m_diarizationManager)
        disconnect(m_diarizationManager, nullptr, this, nullptr);
    m_diarizationManager = manager;
    if (!manager)
        return;
    // A success and a failure end the wait alike.
    connect(manager, &DiarizationManager::finished, this, [this](int recordingId, int) { onDiarizationEnded(recordingId); });
    connect(manager, &DiarizationManager::failed, this,
            [this](int recordingId, const QString &) { onDiarizationEnded(recordingId); });
    // Written or not (a failure is reported by the manager), the pass goes on.
    connect(manager, &DiarizationManager::pendingApplied, this, [this](int recordingId, int) {
        // Only the write this pass is waiting for may continue it. The id is cleared first, so a
        // second signal for the same recording does not run the rest of the pass again.
        if (recordingId != m_speakersWritingId || recordingId != m_currentRecordingId)
            return;
        m_speakersWritingId = -1;
        continueAfterTranscript();
    });
}

// Returns nothing whether or not a run began: callers compare m_diarizationRunningId with their
// recording afterwards. A negative currentRecordingId means the engine is idle.
void ProcessingQueueManager::startDiarization(int recordingId)
{
    if (!m_diarizationManager || !AppSettings::instance()->autoDiarize() || !m_diarizationManager->ready()
        || m_diarizationManager->currentRecordingId() >= 0 || m_speakersHeldBack.contains(recordingId))
        return;
    // The temporary WAV belongs to the current recording, so for another one an empty path is
    // passed.
    const QString mixedAudio = recordingId == m_currentRecordingId ? m_tempWavPath : QString();
    if (m_diarizationManager->diarize(recordingId, 0, false, mixedAudio))
        m_diarizationRunningId = recordingId;
}

// Parks the pass until onDiarizationEnded sees the awaited id. Nothing here starts the engine, so
// a run must already be going or be waiting for its turn, otherwise the pass would stay parked.
void ProcessingQueueManager::waitForSpeakers(int recordingId)
{
    m_diarizationAwaitedId = recordingId;
    m_currentStage = QStringLiteral("diarization");
    setEntryStage(recordingId, m_currentStage);
    m_recordingManager->updateProcessingStatus(recordingId, QStringLiteral("diarizing"));
    holdForTestIfAsked(QStringLiteral("diarizing"), recordingId);
    emit currentStageChanged(m_currentStage);
}

// Decides how the pass gets its speakers once the transcript exists: take the result of a run
// already started beside the transcription, wait for that run, start one now, or wait behind
// another recording's run. When none applies, the pass goes straight on to
// continueAfterTranscript.
void ProcessingQueueManager::followUpSpeakers(int id)
{
    if (!m_diarizationManager || m_speakersHeldBack.contains(id)) {
        continueAfterTranscript();
        return;
    }
    if (id == m_diarizationRunningId) {
        const int busyWith = m_diarizationManager->currentRecordingId();
        // The engine is no longer on this recording, so its run ended while the transcription was
        // still going. onDiarizationEnded did nothing then because the recording was not yet
        // awaited, so the result is applied here.
        if (busyWith < 0 || busyWith != id) {
            m_diarizationRunningId = -1;
            applyPendingDiarization(id);
        } else {
            waitForSpeakers(id);
        }
        return;
    }
    if (AppSettings::instance()->autoDiarize() && m_diarizationManager->ready()) {
        if (m_diarizationManager->currentRecordingId() < 0) {
            startDiarization(id);
        } else {
            MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: speaker engine busy, waiting for it").arg(id));
            // onDiarizationEnded starts this recording when the run that is in the way ends.
            m_diarizationWaitingId = id;
        }
        // startDiarization may have declined. Then neither id matches and no end signal would come
        // for this recording, so waiting is allowed only when one of them does.
        if (id == m_diarizationWaitingId || id == m_diarizationRunningId)
            waitForSpeakers(id);
        else
            continueAfterTranscript();
        return;
    }
    continueAfterTranscript();
}

void ProcessingQueueManager::resumeSpeakers(int recordingId)
{
    MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: identifying the speakers the interrupted run owed")
                        .arg(recordingId));
    // No segments kept in memory: the speaker result goes onto the stored timecodes.
    m_keptSegments.clear();
    m_keptSegmentsRecordingId = -1;
    followUpSpeakers(recordingId);
}

// Handles the end of a run, successful or not. Example: recording 7 waits while the engine works
// on 5. The end of 5 clears the waiting id and starts 7; the later end of 7 matches the awaited id
// and applies its result.
void ProcessingQueueManager::onDiarizationEnded(int recordingId)
{
    if (m_diarizationWaitingId >= 0 && recordingId != m_diarizationWaitingId) {
        // Another recording's run ended: the engine is free for the one that waits.
        const int waiting = m_diarizationWaitingId;
        m_diarizationWaitingId = -1;
        // The waiting recording may have stopped being the current one in the meantime; then its
        // claim is dropped and no run is started for it.
        if (waiting == m_currentRecordingId && waiting == m_diarizationAwaitedId) {
            startDiarization(waiting);
            // The start was declined, so no end signal would release the pass. It goes on without
            // new speakers.
            if (m_diarizationRunningId != waiting) {
                m_diarizationAwaitedId = -1;
                continueAfterTranscript();
            }
        }
        return;
    }
    // The run the queue waited behind was this recording's own (one the user started): it is
    // over, so nothing waits any more; a stale waiting id would swallow the next recording's result.
    if (recordingId == m_diarizationWaitingId)
        m_diarizationWaitingId = -1;
    // An end that is not awaited leaves m_diarizationRunningId set, which is how followUpSpeakers
    // later recognises a run that finished early. Both ids are cleared before applying, because
    // that can carry the pass on within the same call.
    if (recordingId == m_diarizationAwaitedId && recordingId == m_currentRecordingId) {
        m_diarizationAwaitedId = -1;
        m_diarizationRunningId = -1;
        applyPendingDiarization(recordingId);
    }
}

void ProcessingQueueManager::applyPendingDiarization(int recordingId)
{
    // Segments kept for a different recording must not be mixed into this one, so an empty list is
    // passed instead. The list is copied because the member is emptied before the call.
    const QList<TranscriptionSegment> segments =
        m_keptSegmentsRecordingId == recordingId ? m_keptSegments : QList<TranscriptionSegment>();
    m_keptSegments.clear();
    m_keptSegmentsRecordingId = -1;
    // A long meeting's rewrite would hold the window for a quarter of a second: it is written on
    // the manager's writer, and the pass goes on when it is.
    if (m_diarizationManager && m_diarizationManager->applyPendingLater(recordingId, segments)) {
        // The pass now rests until pendingApplied arrives with this id. When applyPendingLater
        // returns false there is no such signal to wait for, and the pass continues at once.
        m_speakersWritingId = recordingId;
        return;
    }
    continueAfterTranscript();
}

// Records who spoke when, as name and time span, from the transcript as it is stored now. It
// therefore has to run before a new transcript replaces those rows. Speaker ids are left out of
// the spans, as restoreSpeakerNames matches by time alone.
void ProcessingQueueManager::snapshotSpeakerNames(int recordingId)
{
    m_speakerSnapshot.clear();
    m_speakerSnapshotRecordingId = recordingId;
    QHash<int, QString> names;
    for (const QVariant &value : m_recordingManager->speakerList(recordingId)) {
        const QVariantMap speaker = value.toMap();
        const QString name = speaker.value(QStringLiteral("displayName")).toString();
        if (!name.isEmpty())
            names.insert(speaker.value(QStringLiteral("id")).toInt(), name);
    }
    if (names.isEmpty())
        return;
    for (const TranscriptRow &row : m_recordingManager->transcriptRows(recordingId)) {
        const auto name = names.constFind(row.speakerId);
        if (name == names.constEnd())
            continue;
        m_speakerSnapshot.append(SpeakerSpan{*name, row.startTime, row.endTime});
    }
}

// Gives each old name to the new speaker who talks during most of that name's old time.
// continueAfterTranscript calls this on every pass, so a missing snapshot or one of another
// recording is normal and just ends the matter.
void ProcessingQueueManager::restoreSpeakerNames(int recordingId)
{
    if (recordingId != m_speakerSnapshotRecordingId || m_speakerSnapshot.isEmpty()) {
        m_speakerSnapshotRecordingId = -1;
        return;
    }
    // The snapshot is used up here, so a later pass cannot apply the same names again.
    const QList<SpeakerSpan> spans = m_speakerSnapshot;
    m_speakerSnapshot.clear();
    m_speakerSnapshotRecordingId = -1;

    // Speakers that already carry a name are collected so that the old names do not overwrite it.
    QSet<int> named;
    for (const QVariant &value : m_recordingManager->speakerList(recordingId)) {
        const QVariantMap speaker = value.toMap();
        if (!speaker.value(QStringLiteral("displayName")).toString().isEmpty())
            named.insert(speaker.value(QStringLiteral("id")).toInt());
    }

    // Overlap per (name, speaker), both in the order first met.
    QStringList nameOrder;
    QHash<QString, QList<QPair<int, double>>> totals;
    for (const TranscriptRow &row : m_recordingManager->transcriptRows(recordingId)) {
        const int speakerId = row.speakerId;
        // Rows without a positive speaker id have nobody to receive a name and do not count
        // towards the totals.
        if (speakerId <= 0)
            continue;
        const double start = row.startTime;
        const double end = row.endTime;
        for (const SpeakerSpan &span : spans) {
            // A span of 10 to 20 s and a row of 15 to 30 s give 20 - 15 = 5 s. For a row of 25 to
            // 30 s the result is 20 - 25 = -5, meaning they do not meet.
            const double overlap = qMin(span.end, end) - qMax(start, span.start);
            if (overlap <= 0.0)
                continue;
            // A QHash has no dependable iteration order. The list fixes it, which matters because
            // the first name to claim a speaker keeps it.
            if (!totals.contains(span.name))
                nameOrder.append(span.name);
            QList<QPair<int, double>> &perSpeaker = totals[span.name];
            bool found = false;
            for (auto &entry : perSpeaker) {
                if (entry.first == speakerId) {
                    entry.second += overlap;
                    found = true;
                    break;
                }
            }
            if (!found)
                perSpeaker.append({speakerId, overlap});
        }
    }

    int given = 0;
    for (const QString &name : std::as_const(nameOrder)) {
        int best = -1;
        double bestTotal = 0.0;
        double sum = 0.0;
        for (const auto &entry : totals.value(name)) {
            sum += entry.second;
            // The strict comparison leaves a tie with the speaker met first.
            if (best < 0 || entry.second > bestTotal) {
                best = entry.first;
                bestTotal = entry.second;
            }
        }
        // The name moves only when one speaker holds at least 60 percent of its overlap. With 30 s
        // on speaker 4 and 10 s on speaker 5, 30 >= 24 gives it to 4; with 20 s each, 20 < 24 and
        // the name is dropped. The named set keeps two old names from landing on one speaker.
        if (best > 0 && bestTotal >= 0.6 * sum && !named.contains(best)) {
            m_recordingManager->carrySpeakerName(best, name);
            named.insert(best);
            ++given;
        }
    }
    // Listeners are told once, after all names are in place, and not at all when nothing changed.
    if (given > 0) {
        MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: %2 speaker name(s) kept from the previous transcript")
                            .arg(recordingId)
                            .arg(given));
        emit m_recordingManager->speakersUpdated(recordingId);
    }
}
