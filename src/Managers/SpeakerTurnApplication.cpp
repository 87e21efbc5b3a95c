// Applying the speaker turns of a diarization run to a recording's stored transcript: segments are
// split where the speaker changes (when word times are known), labelled, and the recording's
// speakers and timecodes rewritten, with the names the user gave carried over to the speakers
// that took their place.

#include "DiarizationManager.h"

#include "Logger.h"
#include "RecordingManager.h"
#include "SpeakerAttribution.h"
#include "SpeakerTurnWriter.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString kMe = QStringLiteral("me");
const QString kOthers = QStringLiteral("others");
constexpr double kSameStartSeconds = 0.05;
constexpr double kMinRunSeconds = 1.0;
constexpr double kNameShare = 0.6;

SpeakerLabelParams labelParams()
{
    return {0.03, 5.0, 20.0, 8, 1.0};
}

// "me" first, then the numbered speakers, then every other label in order of first appearance.
QStringList speakerList(const QStringList &labels, int numbered)
{
    QStringList list;
    if (labels.contains(kMe))
        list << kMe;
    for (int k = 1; k <= numbered; ++k)
        list << QStringLiteral("speaker_%1").arg(k);
    for (const QString &label : labels) {
        if (!label.isEmpty() && !list.contains(label))
            list << label;
    }
    return list;
}

// The stored segments split where the speaker changes inside them (when they carry word times)
// and labelled with the turns, each with the old speaker id of the segment it came from.
struct Labelling
{
    QList<TranscriptionSegment> segments;
    std::vector<int> oldIds;
    QStringList labels;
    int numbered = 0;
    int folded = 0;
    int split = 0;
};

Labelling labelSegments(QList<TranscriptionSegment> segments, std::vector<int> oldIds, QStringList previousLabels,
                        const QList<DiarizationTurn> &turns, bool splitAtWords)
{
    Labelling out;
    if (splitAtWords) {
        std::vector<int> indexMap;
        out.split = splitSegmentsAtTurns(segments, previousLabels, turns, &indexMap, kMinRunSeconds);
        if (out.split >= 1) {
            std::vector<int> splitIds;
            splitIds.reserve(indexMap.size());
            for (const int position : indexMap)
                splitIds.push_back(oldIds[std::size_t(position)]);
            oldIds = std::move(splitIds);
        }
    }
    out.labels = assignSpeakerLabels(segments, previousLabels, turns, labelParams(), &out.numbered, &out.folded);
    out.segments = std::move(segments);
    out.oldIds = std::move(oldIds);
    return out;
}

// What the apply reads of a recording: its speakers' labels and names, and its timecodes.
struct StoredTurns
{
    QHash<int, QString> labelById;
    QHash<int, QString> nameById;
    QList<TranscriptionSegment> segments;
    std::vector<int> oldIds;

    bool operator==(const StoredTurns &other) const
    {
        if (labelById != other.labelById || nameById != other.nameById || oldIds != other.oldIds
            || segments.size() != other.segments.size())
            return false;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            const TranscriptionSegment &a = segments[i];
            const TranscriptionSegment &b = other.segments[i];
            if (a.start != b.start || a.end != b.end || a.text != b.text)
                return false;
        }
        return true;
    }
};

bool readStoredTurns(QSqlDatabase &db, int recordingId, StoredTurns *stored, QString *error)
{
    *stored = {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Their names only: the figures would read every timecode once more.
    query.prepare(QStringLiteral("SELECT id, label, display_name FROM speakers WHERE recording_id = ?"));
    query.addBindValue(recordingId);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        stored->labelById.insert(query.value(0).toInt(), query.value(1).toString());
        stored->nameById.insert(query.value(0).toInt(), query.value(2).toString());
    }
    query.finish();
    bool read = false;
    // Plain rows, not a map each: a long meeting has tens of thousands.
    for (const TranscriptRow &row : RecordingManager::readTranscriptRows(db, recordingId, &read)) {
        TranscriptionSegment segment;
        segment.start = row.startTime;
        segment.end = row.endTime;
        segment.text = row.text;
        stored->segments << segment;
        stored->oldIds.push_back(row.speakerId);
    }
    if (!read)
        *error = QStringLiteral("its timecodes could not be read");
    return read;
}

// The rewrite the job's turns make of the stored speakers and timecodes.
struct TurnPlan
{
    QList<TranscriptionSegment> segments;
    QStringList labels; // of each segment
    QStringList speakers;
    QHash<QString, QString> namesByLabel;
    int namesCarried = 0;
    int folded = 0;
    int split = 0;
};

TurnPlan planTurns(const StoredTurns &stored, const SpeakerTurnJob &job)
{
    TurnPlan plan;
    QList<TranscriptionSegment> segments = stored.segments;
    std::vector<int> oldIds = stored.oldIds;
    QStringList oldLabels;
    for (const int oldId : oldIds)
        oldLabels << stored.labelById.value(oldId);

    const QList<TranscriptionSegment> &transcriptSegments = job.transcriptSegments;
    const bool splitAtWords = transcriptSegments.size() == segments.size();
    if (splitAtWords) {
        for (qsizetype i = 0; i < segments.size(); ++i) {
            // Only a segment that is plainly the same one lends its word times.
            if (std::abs(transcriptSegments[i].start - segments[i].start) < kSameStartSeconds)
                segments[i].words = transcriptSegments[i].words;
        }
    }
    const QList<DiarizationTurn> &turns = job.turns;
    Labelling labelling = labelSegments(segments, oldIds, oldLabels, turns, splitAtWords);
    if (job.otherSideSilent) {
        // Its computer audio heard nothing, so the channels gave every segment to the microphone's
        // "me". Where the turns tell voices apart on the microphone, they are the speakers; one
        // voice alone stays "me".
        QStringList withoutChannels = oldLabels;
        for (QString &label : withoutChannels) {
            if (label == kMe || label == kOthers)
                label.clear();
        }
        Labelling voices = labelSegments(segments, oldIds, withoutChannels, turns, splitAtWords);
        if (voices.numbered >= 2)
            labelling = std::move(voices);
    }
    plan.segments = std::move(labelling.segments);
    oldIds = std::move(labelling.oldIds);
    plan.labels = std::move(labelling.labels);
    plan.speakers = speakerList(plan.labels, labelling.numbered);
    plan.folded = labelling.folded;
    plan.split = labelling.split;

    // A name the user gave moves to the new speaker that now holds most of its old speech.
    for (auto it = stored.nameById.cbegin(); it != stored.nameById.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        std::map<QString, double> perLabel; // ordered: ties go to the label first in string order
        double total = 0.0;
        for (qsizetype i = 0; i < plan.segments.size(); ++i) {
            if (oldIds[std::size_t(i)] != it.key())
                continue;
            const double seconds = std::max(plan.segments[i].end - plan.segments[i].start, 0.0);
            perLabel[plan.labels[i]] += seconds;
            total += seconds;
        }
        QString best;
        double bestSeconds = 0.0;
        bool first = true;
        for (const auto &entry : perLabel) {
            if (first || entry.second > bestSeconds) {
                best = entry.first;
                bestSeconds = entry.second;
                first = false;
            }
        }
        if (!best.isEmpty() && total > 0.0 && bestSeconds >= kNameShare * total && plan.speakers.contains(best)) {
            plan.namesByLabel.insert(best, it.value());
            ++plan.namesCarried;
        }
    }
    return plan;
}

} // namespace

SpeakerTurnResult applySpeakerTurns(QSqlDatabase &db, const SpeakerTurnJob &job)
{
    const int recordingId = job.recordingId;
    SpeakerTurnResult result;
    result.recordingId = recordingId;
    const auto fail = [&](const QString &what) {
        MORVID_LOG(Logger::Critical, QStringLiteral("[DiarizationManager] Recording %1: the speakers could not be "
                                                    "rewritten: %2")
                                         .arg(recordingId)
                                         .arg(what));
        db.rollback();
        result.speakers = -1;
        return result;
    };
    // Read and labelled without a lock (the labelling of a long meeting takes seconds, and the
    // window thread's connection must write meanwhile), then read again under the write lock:
    // what is rewritten is what was labelled, or labelled again.
    QString error;
    StoredTurns stored;
    if (!readStoredTurns(db, recordingId, &stored, &error))
        return fail(error);
    TurnPlan plan = planTurns(stored, job);

    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(begin.lastError().text());
    begin.finish();
    StoredTurns now;
    if (!readStoredTurns(db, recordingId, &now, &error))
        return fail(error);
    if (!(now == stored))
        plan = planTurns(now, job);
    if (plan.segments.isEmpty()) {
        db.rollback(); // nothing to label, nothing written
        return result;
    }

    // Speakers, timecodes and names change together or not at all: a rewrite that fails half way
    // must not leave the transcript without its segments.
    QHash<QString, int> labelIds;
    if (!RecordingManager::writeSpeakerTurns(db, recordingId, plan.speakers, QStringLiteral("diarization"),
                                             &plan.segments, plan.labels, plan.namesByLabel, &labelIds)) {
        result.speakers = -1; // logged and rolled back
        return result;
    }
    if (!db.commit())
        return fail(db.lastError().text());
    result.speakers = int(plan.speakers.size());
    result.namesCarried = plan.namesCarried;
    result.folded = plan.folded;
    result.split = plan.split;
    return result;
}

int DiarizationManager::applyTurns(int recordingId, const QList<DiarizationTurn> &turns,
                                   const QList<TranscriptionSegment> &transcriptSegments)
{
    if (!m_recordingManager)
        return 0;
    QSqlDatabase db = m_recordingManager->database();
    return finishApply(applySpeakerTurns(db, {recordingId, turns, transcriptSegments,
                                              m_runs.value(recordingId).otherSideSilent}));
}

int DiarizationManager::finishApply(const SpeakerTurnResult &result)
{
    const int recordingId = result.recordingId;
    if (result.speakers < 0) {
        m_runs.remove(recordingId);
        reportApplyFailure(recordingId);
        return -1;
    }
    // Written before the change is announced: the screen reloads on it, reading the long transcript
    // on a thread of its own, and a write of this thread's connection would wait for that read.
    if (m_recordingManager)
        m_recordingManager->setDiarizationStatus(recordingId, QStringLiteral("done"));
    if (result.speakers == 0)
        return 0;
    const RunInfo run = m_runs.take(recordingId);
    MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationManager] Recording %1: %2 speaker(s) after merging (input %3, "
                                            "threshold %4, %5 raw%6, %7 folded, %8 segment(s) split)")
                                 .arg(recordingId)
                                 .arg(result.speakers)
                                 .arg(run.input.isEmpty() ? QStringLiteral("?") : run.input)
                                 .arg(run.threshold > 0.0f ? QString::number(double(run.threshold), 'f', 2)
                                                           : QStringLiteral("count given"))
                                 .arg(run.rawSpeakers)
                                 .arg(run.forcedTwo ? QStringLiteral(", two forced") : QString())
                                 .arg(result.folded)
                                 .arg(result.split));
    if (m_recordingManager) {
        // As when each carried name was written on its own, then the whole.
        for (int i = 0; i < result.namesCarried; ++i)
            Q_EMIT m_recordingManager->speakersUpdated(recordingId);
        Q_EMIT m_recordingManager->speakersUpdated(recordingId);
    }
    return result.speakers;
}

int DiarizationManager::applyPendingWith(int recordingId, const QList<TranscriptionSegment> &transcriptSegments)
{
    const auto pending = m_pendingTurns.find(recordingId);
    if (pending == m_pendingTurns.end())
        return 0;
    const QList<DiarizationTurn> turns = *pending;
    m_pendingTurns.erase(pending);
    return applyTurns(recordingId, turns, transcriptSegments);
}

bool DiarizationManager::applyPendingLater(int recordingId, const QList<TranscriptionSegment> &transcriptSegments)
{
    const auto pending = m_pendingTurns.find(recordingId);
    if (pending == m_pendingTurns.end())
        return false;
    const QList<DiarizationTurn> turns = *pending;
    m_pendingTurns.erase(pending);
    if (!m_recordingManager)
        return false; // no library: nothing to write
    // A writer already stopped means the program is quitting: the run ends with it, as one whose
    // rewrite was under way does.
    if (m_turnWriter
        && m_turnWriter->apply({recordingId, turns, transcriptSegments, m_runs.value(recordingId).otherSideSilent}))
        m_writesForPipeline.append(true);
    return true;
}

void DiarizationManager::reportApplyFailure(int recordingId)
{
    MORVID_LOG(Logger::Warning, QStringLiteral("[DiarizationManager] Recording %1: the speakers could not be written; "
                                               "the transcript keeps its old speakers")
                                    .arg(recordingId));
    if (m_recordingManager)
        m_recordingManager->setDiarizationStatus(recordingId, QStringLiteral("failed"));
    m_lastError = tr("The speakers could not be saved in the library.");
    Q_EMIT lastErrorChanged();
}

int DiarizationManager::applyPending(int recordingId)
{
    return applyPendingWith(recordingId, {});
}

void DiarizationManager::markEndedRunsCrashed()
{
    if (!m_recordingManager)
        return;
    for (const int id : m_recordingManager->getRecordingIdsByDiarizationStatus(QStringLiteral("running"))) {
        MORVID_LOG(Logger::Warning,
                   QStringLiteral("[DiarizationManager] Recording %1: Morvid stopped during its speaker identification; "
                                  "it is not run again by itself")
                       .arg(id));
        m_recordingManager->setDiarizationStatus(id, QStringLiteral("crashed"));
    }
}

void DiarizationManager::clearRunsOfEndedProcess()
{
    if (!m_recordingManager)
        return;
    for (const int id : m_recordingManager->getRecordingIdsByDiarizationStatus(QStringLiteral("running"))) {
        MORVID_LOG(Logger::Info,
                   QStringLiteral("[DiarizationManager] Recording %1: its speaker identification ended with the "
                                  "previous run")
                       .arg(id));
        m_recordingManager->setDiarizationStatus(id, QStringLiteral("none"));
    }
}

void DiarizationManager::discardPending(int recordingId)
{
    m_pendingTurns.remove(recordingId);
    if (!m_recordingManager || recordingId == m_currentRecordingId)
        return;
    if (m_recordingManager->diarizationStatus(recordingId) == QLatin1String("running"))
        m_recordingManager->setDiarizationStatus(recordingId, QStringLiteral("none"));
}
