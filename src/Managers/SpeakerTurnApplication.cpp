// Applying the speaker turns of a diarization run to a recording's stored transcript: segments are
// split where the speaker changes (when word times are known), labelled, and the recording's
// speakers and timecodes rewritten, with the names the user gave carried over to the speakers
// that took their place.

#include "DiarizationManager.h"

#include "Logger.h"
#include "RecordingManager.h"
#include "SpeakerAttribution.h"

#include <QHash>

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

} // namespace

int DiarizationManager::applyTurns(int recordingId, const QList<DiarizationTurn> &turns,
                                   const QList<TranscriptionSegment> &transcriptSegments)
{
    if (!m_recordingManager)
        return 0;

    QHash<int, QString> oldLabelById;
    QHash<int, QString> oldNameById;
    // Their names only: the figures getSpeakers counts would read every timecode once more.
    for (const QVariant &item : m_recordingManager->speakerList(recordingId)) {
        const QVariantMap speaker = item.toMap();
        const int id = speaker.value(QStringLiteral("id")).toInt();
        oldLabelById.insert(id, speaker.value(QStringLiteral("label")).toString());
        oldNameById.insert(id, speaker.value(QStringLiteral("displayName")).toString());
    }

    QList<TranscriptionSegment> segments;
    std::vector<int> oldIds;
    QStringList oldLabels;
    // Plain rows, not a map each: a long meeting has tens of thousands.
    for (const TranscriptRow &row : m_recordingManager->transcriptRows(recordingId)) {
        TranscriptionSegment segment;
        segment.start = row.startTime;
        segment.end = row.endTime;
        segment.text = row.text;
        segments << segment;
        const int oldId = row.speakerId;
        oldIds.push_back(oldId);
        oldLabels << oldLabelById.value(oldId);
    }
    if (segments.isEmpty())
        return 0;

    const bool splitAtWords = transcriptSegments.size() == segments.size();
    if (splitAtWords) {
        for (qsizetype i = 0; i < segments.size(); ++i) {
            // Only a segment that is plainly the same one lends its word times.
            if (std::abs(transcriptSegments[i].start - segments[i].start) < kSameStartSeconds)
                segments[i].words = transcriptSegments[i].words;
        }
    }
    Labelling labelling = labelSegments(segments, oldIds, oldLabels, turns, splitAtWords);
    if (m_runs.value(recordingId).otherSideSilent) {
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
    segments = std::move(labelling.segments);
    oldIds = std::move(labelling.oldIds);
    const QStringList labels = std::move(labelling.labels);
    const QStringList speakers = speakerList(labels, labelling.numbered);
    // Speakers and timecodes change together or not at all: a rewrite that fails half way must not
    // leave the transcript without its segments.
    QHash<QString, int> labelIds;
    if (!m_recordingManager->rewriteSpeakerTurns(recordingId, speakers, QStringLiteral("diarization"), &segments,
                                                 labels, &labelIds)) {
        m_runs.remove(recordingId);
        return -1;
    }

    // A name the user gave moves to the new speaker that now holds most of its old speech.
    for (auto it = oldNameById.cbegin(); it != oldNameById.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        std::map<QString, double> perLabel; // ordered: ties go to the label first in string order
        double total = 0.0;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (oldIds[std::size_t(i)] != it.key())
                continue;
            const double seconds = std::max(segments[i].end - segments[i].start, 0.0);
            perLabel[labels[i]] += seconds;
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
        if (!best.isEmpty() && total > 0.0 && bestSeconds >= kNameShare * total && labelIds.contains(best))
            m_recordingManager->carrySpeakerName(labelIds.value(best), it.value());
    }

    const RunInfo run = m_runs.take(recordingId);
    MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationManager] Recording %1: %2 speaker(s) after merging (input %3, "
                                            "threshold %4, %5 raw%6, %7 folded, %8 segment(s) split)")
                                 .arg(recordingId)
                                 .arg(speakers.size())
                                 .arg(run.input.isEmpty() ? QStringLiteral("?") : run.input)
                                 .arg(run.threshold > 0.0f ? QString::number(double(run.threshold), 'f', 2)
                                                           : QStringLiteral("count given"))
                                 .arg(run.rawSpeakers)
                                 .arg(run.forcedTwo ? QStringLiteral(", two forced") : QString())
                                 .arg(labelling.folded)
                                 .arg(labelling.split));
    Q_EMIT m_recordingManager->speakersUpdated(recordingId);
    return int(speakers.size());
}

int DiarizationManager::applyPendingWith(int recordingId, const QList<TranscriptionSegment> &transcriptSegments)
{
    const auto pending = m_pendingTurns.find(recordingId);
    if (pending == m_pendingTurns.end())
        return 0;
    const QList<DiarizationTurn> turns = *pending;
    m_pendingTurns.erase(pending);
    const int count = applyTurns(recordingId, turns, transcriptSegments);
    if (count < 0) {
        reportApplyFailure(recordingId);
        return -1;
    }
    if (m_recordingManager)
        m_recordingManager->setDiarizationStatus(recordingId, QStringLiteral("done"));
    return count;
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
