/*
 * Runs recordings and their finalizing from the main thread, and reports the results as signals.
 * startMonitoring() opens the gate m_acceptsActive and launches the recording thread, which moves
 * isActive through markCapturing(), releaseActive() and stopFromThread(); m_activeMutex keeps
 * these in step with the window's own setIsActive(). A finalize thread leaves its outcome in
 * m_outcomes and posts a call to onFinalizeDone(), which announces it and starts the next pending
 * part file. Signals are emitted after the locks are released, so a slot may call straight back
 * into the object.
 */
#include "AudioManager.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(LevelIntervalMs);
    connect(m_levelTimer, &QTimer::timeout, this, &AudioManager::updateLevels);
    // With the default connection type, a change emitted on the recording thread reaches this slot
    // queued on the main thread. That matters because a QTimer may be started and stopped only
    // from its own thread.
    connect(this, &AudioManager::isActiveChanged, this, &AudioManager::onIsActiveChanged);
}

// The order counts: m_isMonitoring is cleared before isActive, so a thread that leaves its loop on
// isActive already finds it false. Both threads are joined because they use this object's members,
// and destroying a joinable std::thread ends the program.
AudioManager::~AudioManager()
{
    // A recording still running at quit ends here: the thread sees the cleared flags, stops its
    // writer and keeps the part file, which the next start finalizes.
    m_isMonitoring.store(false);
    if (m_recordingThread.joinable()) {
        {
            // Also a thread still setting up its devices must not turn isActive on after this.
            std::lock_guard<std::mutex> lock(m_activeMutex);
            m_stoppedWhileStarting = true;
            m_isActive.store(false);
        }
        m_recordingThread.join();
    }
    finishFinalizing();
}

void AudioManager::finishFinalizing()
{
    // A thread that has finished its work stays joinable until it is joined, so a result whose
    // queued report has not run yet is collected here too. The late queued call then finds the
    // list empty and does nothing.
    if (!m_finalizeThread.joinable())
        return;
    m_finalizeThread.join();
    // Queued reports die with this object: report here, while the shell still listens.
    while (onFinalizeDone(false)) {
    }
}

// --- properties ---

QString AudioManager::appName() const
{
    QReadLocker lock(&m_appNameLock);
    return m_appName;
}

void AudioManager::setAppName(const QString &name)
{
    const QString trimmed = name.trimmed();
    {
        QReadLocker lock(&m_appNameLock);
        if (m_appName == trimmed)
            return;
    }
    {
        QWriteLocker lock(&m_appNameLock);
        m_appName = trimmed;
    }
    // Emitted with no lock held: a directly connected slot that reads appName() would otherwise
    // wait forever on the write lock of its own thread.
    emit appNameChanged();
}

void AudioManager::setIsActive(bool value)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_activeMutex);
        if (value && !m_acceptsActive && !m_isActive.load()) {
            // No recording thread waits for it (never started, its start already failed, or it
            // was told to stop and is ending): a true here would show a recording that records
            // nothing, or carry the stopped take on into the next one. A take starts with
            // startMonitoring.
            MORVID_LOG_WARNING(QStringLiteral("[AudioManager] isActive set without a starting recording; ignored"));
            return;
        }
        // Remembered for markCapturing(), which would otherwise turn isActive back on once the
        // devices are ready and undo the stop.
        if (!value && m_phase.load() == Phase::Starting)
            m_stoppedWhileStarting = true;
        if (!value)
            m_acceptsActive = false; // this recording is over, whatever its thread still does
        // The exchange tells a real change from a repeated value. When the window sets true during
        // the start, the later markCapturing() finds it set and emits nothing more.
        changed = m_isActive.exchange(value) != value;
    }
    if (changed)
        emit isActiveChanged();
}

void AudioManager::setIsPause(bool value)
{
    // A repeated value is not a press, so the timeline receives just the changes, each with the
    // time of this call.
    if (m_isPause.exchange(value) != value) {
        m_pauses.press(value, PauseTimeline::nowNs());
        emit isPauseChanged();
    }
}

void AudioManager::setIsCanceled(bool value)
{
    if (m_isCanceled.exchange(value) != value)
        emit isCanceledChanged();
}

namespace {

// Replaces a locked string and reports whether it changed.
bool replaceLocked(QReadWriteLock &lock, QString &field, const QString &value)
{
    {
        // Unchanged values need no more than the shared lock. Callers emit their signal on a true
        // result, by which time both locks are gone.
        QReadLocker read(&lock);
        if (field == value)
            return false;
    }
    QWriteLocker write(&lock);
    field = value;
    return true;
}

// Returns a copy made under the lock, so a setter on another thread cannot change the string while
// the caller uses it.
QString readLocked(QReadWriteLock &lock, const QString &field)
{
    QReadLocker read(&lock);
    return field;
}

} // namespace

QString AudioManager::audioInputDeviceId() const { return readLocked(m_inputLock, m_audioInputDeviceId); }
void AudioManager::setAudioInputDeviceId(const QString &value)
{
    if (replaceLocked(m_inputLock, m_audioInputDeviceId, value))
        emit audioInputDeviceIdChanged();
}

QString AudioManager::audioOutputDeviceId() const { return readLocked(m_outputLock, m_audioOutputDeviceId); }
void AudioManager::setAudioOutputDeviceId(const QString &value)
{
    if (replaceLocked(m_outputLock, m_audioOutputDeviceId, value))
        emit audioOutputDeviceIdChanged();
}

QString AudioManager::storageDirectory() const { return readLocked(m_storageLock, m_storageDirectory); }
void AudioManager::setStorageDirectory(const QString &value)
{
    if (replaceLocked(m_storageLock, m_storageDirectory, value))
        emit storageDirectoryChanged();
}

double AudioManager::micLevel() const
{
    QReadLocker lock(&m_levelLock);
    return m_micLevel;
}

double AudioManager::systemLevel() const
{
    QReadLocker lock(&m_levelLock);
    return m_systemLevel;
}

QString AudioManager::macValidationError() const { return readLocked(m_macLock, m_macValidationError); }

void AudioManager::setCaptureMode(int value)
{
    if (m_captureMode.exchange(value) != value)
        emit captureModeChanged();
}

// --- one recording ---

void AudioManager::startMonitoring()
{
    qDebug() << "[AudioManager] ============ startMonitoring() called ============";
    qDebug() << "[AudioManager] Input device ID:" << audioInputDeviceId();
    qDebug() << "[AudioManager] Output device ID:" << audioOutputDeviceId();
    qDebug() << "[AudioManager] m_isMonitoring:" << m_isMonitoring.load();

    // joinable() is true for a running thread and for one that has ended but was not joined, so
    // m_acceptsActive decides which case this is.
    if (m_recordingThread.joinable()) {
        bool stillRecording = false;
        {
            std::lock_guard<std::mutex> lock(m_activeMutex);
            stillRecording = m_acceptsActive;
        }
        if (stillRecording) {
            qWarning() << "[AudioManager] A recording is still running; start ignored";
            return;
        }
        // Told to stop: its loop ends within a round, then only the writer's last blocks remain.
        m_recordingThread.join();
    }
    {
        // The gate opens before the thread exists, so the caller's isActive = true right after
        // this method returns is accepted, and a stop noted for the previous take does not cancel
        // this one.
        std::lock_guard<std::mutex> lock(m_activeMutex);
        m_acceptsActive = true;
        m_stoppedWhileStarting = false;
        m_phase.store(Phase::Starting);
    }
    // The thread gets its own copy of the hook, so replacing the hook during a recording does not
    // touch what the thread is calling. The old thread is joined and the new one not yet launched,
    // so this write needs no lock.
    m_roundHookInUse = m_captureRoundHook;
    // Passes the present pause state, because setIsPause() records changes only and a pause set
    // before the start would otherwise go unnoticed.
    m_pauses.reset(m_isPause.load());
    m_recordingThread = std::thread([this] { runRecordingThread(*this); });
    qDebug() << "[AudioManager] Monitoring thread launched";
}

void AudioManager::markCapturing()
{
    bool changed = false;
    {
        // The mutex puts this step and a stop from the window in a fixed order. A stop that comes
        // first leaves m_stoppedWhileStarting set; one that comes later finds Phase::Capturing and
        // simply clears isActive.
        std::lock_guard<std::mutex> lock(m_activeMutex);
        m_phase.store(Phase::Capturing);
        // A stop that came while the devices were being set up stands: the loop then ends at once.
        if (!m_stoppedWhileStarting)
            changed = !m_isActive.exchange(true);
    }
    if (changed)
        emit isActiveChanged();
}

void AudioManager::releaseActive()
{
    bool changed = false;
    {
        // Closing the gate and clearing the flag under one lock leaves no gap in which
        // setIsActive(true) could slip in between them.
        std::lock_guard<std::mutex> lock(m_activeMutex);
        m_acceptsActive = false;
        changed = m_isActive.exchange(false);
    }
    if (changed)
        emit isActiveChanged();
}

void AudioManager::stopFromThread()
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_activeMutex);
        m_acceptsActive = false;
        changed = m_isActive.exchange(false);
    }
    if (changed)
        emit isActiveChanged();
}

void AudioManager::failStart(const QString &logText, const QString &userMessage)
{
    MORVID_LOG_CRITICAL(logText);
    // The phase and isActive are settled before the message goes out, so a receiver that reacts to
    // the failure already finds isActive false.
    m_phase.store(Phase::Ending);
    releaseActive();
    emit recordingStartFailed(userMessage);
}

// --- finalizing ---

QString AudioManager::finalPathForPart(const QString &partPath)
{
    // completeBaseName() drops just the last suffix, so dots inside a name survive:
    // "/rec/a.b.part" becomes "/rec/a.b.flac".
    const QFileInfo info(partPath);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".flac");
}

void AudioManager::startFinalize(const QString &partPath, const QString &finalPath, bool recovered)
{
    // Assigning to a std::thread that is still joinable ends the program. If the previous finalize
    // is still working, this blocks the caller until it is done.
    if (m_finalizeThread.joinable())
        m_finalizeThread.join();
    // Emits only when going from idle to busy; while pending part files follow one another the
    // flag stays true.
    if (!m_isFinalizing.exchange(true))
        emit isFinalizingChanged();
    const QString sidecarPath = AudioFinalizer::loudnessSidecarPath(finalPath);
    // std::thread copies its arguments, so the references in finalizeThreadMain() point to the
    // thread's own copies and not to members the main thread may change.
    m_finalizeThread = std::thread(&AudioManager::finalizeThreadMain, this, partPath, finalPath, sidecarPath, recovered,
                                   m_finalizeProgress);
}

void AudioManager::finalizeThreadMain(const QString &partPath, const QString &finalPath, const QString &sidecarPath,
                                      bool recovered, const AudioFinalizer::Progress &progress)
{
    FinalizeOutcome outcome;
    outcome.markerPath = AudioFinalizer::finishedMarkerPath(partPath);
    outcome.ok = AudioFinalizer::finalize(partPath, finalPath, sidecarPath, &outcome.result, &outcome.error, progress,
                                          outcome.markerPath);
    outcome.finalPath = finalPath;
    outcome.recovered = recovered;
    {
        // Stored before the call below is posted, so that call finds the outcome. The call carries
        // no data itself, which lets finishFinalizing() collect the result first.
        std::lock_guard<std::mutex> lock(m_outcomeMutex);
        m_outcomes.append(std::move(outcome));
    }
    QMetaObject::invokeMethod(this, [this] { onFinalizeDone(true); }, Qt::QueuedConnection);
}

bool AudioManager::onFinalizeDone(bool continueQueue)
{
    FinalizeOutcome outcome;
    {
        std::lock_guard<std::mutex> lock(m_outcomeMutex);
        if (m_outcomes.isEmpty())
            return false; // already reported
        outcome = m_outcomes.takeFirst();
    }
    if (outcome.ok) {
        MORVID_LOG_INFO(QStringLiteral("[AudioManager] Recording saved: %1 (%2 s)")
                            .arg(outcome.result.outPath)
                            .arg(outcome.result.durationSeconds));
        announceFinished(outcome.result.outPath, outcome.result.durationSeconds, outcome.recovered,
                         outcome.markerPath);
    } else {
        MORVID_LOG_CRITICAL(
            QStringLiteral("[AudioManager] Finalize failed for %1: %2").arg(outcome.finalPath, outcome.error));
        emit storageAccessError(QStringLiteral("Failed to create recording file"), outcome.finalPath);
    }

    // A failed file does not hold up the queue. With parts a, b and c, the report of a starts b,
    // the report of b starts c, and the report of c clears isFinalizing.
    if (continueQueue && !m_pendingPartFiles.isEmpty()) {
        const QString next = m_pendingPartFiles.takeFirst();
        startFinalize(next, finalPathForPart(next), true);
    } else if (m_isFinalizing.exchange(false)) {
        emit isFinalizingChanged();
    }
    return true;
}

void AudioManager::announceFinished(const QString &filePath, int durationSeconds, bool recovered,
                                    const QString &markerPath)
{
    // Inserted before the signals, so a directly connected listener may call recordingStored()
    // from within recordingFinished and still find the marker.
    m_unstoredMarkers.insert(filePath, markerPath);
    // The name stands in for the recorded program's name only while the two signals below are
    // emitted; a listener that wants it must read appName() during the signal.
    if (recovered)
        setAppName(tr("Recovered recording"));
    emit createNewFile(filePath);
    emit recordingFinished(filePath, durationSeconds);
    if (recovered)
        setAppName(QString());
}

void AudioManager::recordingStored(const QString &filePath)
{
    // take() gives an empty string for a path that was not announced or was already confirmed, so
    // a second call does nothing.
    const QString marker = m_unstoredMarkers.take(filePath);
    if (!marker.isEmpty() && QFileInfo::exists(marker) && !QFile::remove(marker))
        MORVID_LOG_WARNING(QStringLiteral("[AudioManager] Could not remove %1").arg(marker));
}

void AudioManager::recoverOrphanedRecordings()
{
    QString folder = storageDirectory();
    if (folder.isEmpty())
        folder = QDir::currentPath();

    // Finalized by an earlier run that ended before the library stored them.
    const QList<AudioFinalizer::FinishedRecording> finished = AudioFinalizer::findFinishedRecordings(folder);
    if (!finished.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("[AudioManager] Found %1 finished recording(s) the library does not hold yet")
                               .arg(finished.size()));
        QMetaObject::invokeMethod(
            this,
            [this, finished] {
                for (const AudioFinalizer::FinishedRecording &entry : finished) {
                    // Checked again because the call runs later from the event loop, and a marker
                    // may have gone since the folder was searched.
                    if (QFileInfo::exists(entry.markerPath))
                        announceFinished(entry.filePath, entry.durationSeconds, true, entry.markerPath);
                }
            },
            Qt::QueuedConnection);
    }

    // The part file a recording is writing now is no orphan, so it is taken out of the list before
    // anything is finalized.
    QString inProgress;
    {
        std::lock_guard<std::mutex> lock(m_partMutex);
        inProgress = m_currentPartPath;
    }
    QStringList parts = AudioFinalizer::findPartFiles(folder);
    parts.removeAll(inProgress);
    // A part file beside its finished marker: the run died between the two; the recording the
    // marker names is complete on disk, so the part file is not finalized a second time.
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const QString &part) {
                                   if (!QFileInfo::exists(AudioFinalizer::finishedMarkerPath(part)))
                                       return false;
                                   AudioFinalizer::removeFinishedPartFile(part);
                                   return true;
                               }),
                parts.end());
    if (parts.isEmpty())
        return;
    MORVID_LOG_WARNING(
        QStringLiteral("[AudioManager] Found %1 unfinished recording(s) from a previous session").arg(parts.size()));
    // The first part starts at once and sets m_isFinalizing, so the others go to the pending list,
    // from which onFinalizeDone() takes them one by one.
    for (const QString &part : std::as_const(parts)) {
        if (m_isFinalizing.load())
            m_pendingPartFiles.append(part);
        else
            startFinalize(part, finalPathForPart(part), true);
    }
}

// --- level meter and microphone silence ---

void AudioManager::updateLevels()
{
    // Reads and resets the peak in one step, so a peak stored by another thread between the two
    // cannot be lost.
    const float micPeak = m_micPeak.exchange(0.0f);
    const float systemPeak = m_systemPeak.exchange(0.0f);

    auto follow = [this](double &level, float peak) {
        // The level jumps up to a louder peak at once and falls by a fifth per tick otherwise:
        // from 1.0 in silence it goes to 0.8, 0.64, 0.512.
        const double next = std::clamp(std::max(level * 0.8, double(peak)), 0.0, 1.0);
        QWriteLocker lock(&m_levelLock);
        // qFuzzyCompare does not work against zero, so both sides are shifted by 1. Once the fall
        // becomes too small to matter, the signals stop.
        if (qFuzzyCompare(next + 1.0, level + 1.0))
            return false;
        level = next;
        return true;
    };
    if (follow(m_micLevel, micPeak))
        emit micLevelChanged();
    if (follow(m_systemLevel, systemPeak))
        emit systemLevelChanged();

    // Runs until the first sound of a recording; later silence raises no warning. Ticks during a
    // pause are not counted but do not reset the count, so 10 s of silence, a pause and 5 s more
    // reach the limit.
    if (m_silenceArmed && !m_soundHeard && m_isActive.load() && !m_isPause.load()) {
        if (micPeak >= MicSoundThreshold) {
            m_soundHeard = true;
            setMicSilent(false);
        } else {
            m_silentMs += LevelIntervalMs;
            // With 50 ms per tick, 15000 ms are reached at the 300th silent tick.
            if (m_silentMs >= MicSilenceMs)
                setMicSilent(true);
        }
    }
}

void AudioManager::onIsActiveChanged()
{
    m_soundHeard = false;
    m_silentMs = 0;
    setMicSilent(false);
    // Reads the flag as it is now, since a queued signal may arrive after isActive has changed
    // again.
    const bool active = m_isActive.load();
    m_silenceArmed = active;
    if (active)
        m_levelTimer->start();
    else
        m_levelTimer->stop();
}

void AudioManager::setMicSilent(bool value)
{
    // updateLevels() calls this on each tick past the limit; returning here keeps it to one log
    // line and one signal.
    if (m_micSilent == value)
        return;
    m_micSilent = value;
    if (value) {
        MORVID_LOG_WARNING(QStringLiteral("[AudioManager] no sound from the microphone for %1 s since the recording started")
                               .arg(MicSilenceMs / 1000));
    }
    emit micSilentChanged();
}
