// The queue's figures about the current run that need the library or the suspend-aware clock.

#include "ProcessingQueueManager.h"

#include "AwakeClock.h"
#include "Recording.h"
#include "RecordingManager.h"

#include <memory>

void ProcessingQueueManager::sampleAwakeClock()
{
    AwakeClock::sample();
}

// Counts whole seconds of wall-clock time, so time the machine spent asleep is included. The
// answer is -1 with no current recording, no loadable row or no valid queue time.
int ProcessingQueueManager::secondsSinceQueued() const
{
    if (m_currentRecordingId <= 0)
        return -1;
    const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(m_currentRecordingId));
    if (!recording || !recording->queuedAt().isValid())
        return -1;
    return int(recording->queuedAt().secsTo(QDateTime::currentDateTime()));
}

// Both figures are reset before the early returns, so a run that cannot be measured shows -1 and
// not the previous run's sleep.
void ProcessingQueueManager::measureSleepSinceQueued()
{
    m_runStats.suspendedSeconds = -1;
    m_runStats.clockSuspect = false;
    if (m_currentRecordingId <= 0)
        return;
    const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(m_currentRecordingId));
    if (!recording || !recording->queuedAt().isValid())
        return;
    const QDateTime queuedAt = recording->queuedAt();
    m_runStats.suspendedSeconds = AwakeClock::secondsAsleepSince(queuedAt);
    if (m_runStats.suspendedSeconds > 0) {
        m_runStats.clockSuspect = true;
    } else {
        // Sleep before the clock's first sample is not seen.
        const QDateTime first = AwakeClock::firstSampleTime();
        // Two seconds of slack are allowed: queued at 10:00:00, a first sample at 10:00:02 still
        // passes, one at 10:00:03 makes the clock suspect.
        m_runStats.clockSuspect = !first.isValid() || queuedAt.addSecs(2) < first;
    }
}
