/*
 * Tells the voices of a recording apart on a worker thread and passes the speaker turns on to be
 * stored. diarize() gathers paths and models and emits requestRun; run() judges the other side,
 * lets choose() settle the input and calls the engine. Its signals come back to slots that ignore
 * a report not meant for the current run. The turns then go to the turn writer, with the run
 * staying current until onTurnsApplied(), or wait in m_pendingTurns. Run numbers counted on both
 * threads tie a cancellation to one run, and a shutdown calls requestStop() before waitForStop().
 */
#include "DiarizationManager.h"

#include "AudioFinalizer.h"
#include "Logger.h"
#include "LoudnessSidecar.h"
#include "ModelSetupManager.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "SideTrackSound.h"
#include "SpeakerTurnWriter.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Also a marker: run() compares the engine's error text with it and onWorkerFailed() clears
// lastError on it, so it must match the engine's wording and stay untranslated.
const QString kCancelled = QStringLiteral("Cancelled");

// Clustering thresholds by the audio analysed.
constexpr float kMixedAudioThreshold = 1.2f;
constexpr float kCallMixThreshold = 1.3f;
constexpr float kSystemTrackThreshold = 1.0f;
// These two go with callModel, the three above with the default embedding model; a legacy model
// gets 1.0 in place of those three.
constexpr float kCallModelSystemTrackThreshold = 0.9f;
constexpr float kCallModelMixedAudioThreshold = 0.9f;

QString countText(int count)
{
    return count < 1 ? QStringLiteral("auto") : QString::number(count);
}

} // namespace

// Reads no files: the result follows from the request and the two flags alone. A system track with
// sound wins, then a two-channel recording whose other side was heard, then everything else as
// mixed audio.
DiarizationRequest::Choice DiarizationRequest::choose(bool twoChannels, bool otherSideHeard) const
{
    Choice choice;
    choice.config = config;
    const bool hasSystemTrack = !systemTrackPath.isEmpty();
    // Silent means that a side exists and holds nothing. An imported file without a track or a
    // second channel is not marked, although its other side was not heard either.
    choice.otherSideSilent = (hasSystemTrack || twoChannels) && !otherSideHeard;
    int n = speakers;
    // The system track holds only the other side: the user's own voice is not in it.
    const bool systemTrack = hasSystemTrack && otherSideHeard;
    const bool callMix = !systemTrack && twoChannels && otherSideHeard;
    if (systemTrack) {
        choice.audioPath = systemTrackPath;
        // 3 speakers become 2 and 2 become 1; 1 becomes 0, which asks for an automatic count.
        if (n >= 2)
            n -= 1;
        else if (n == 1)
            n = 0;
    } else {
        choice.audioPath = mixedAudio.isEmpty() ? filePath : mixedAudio;
    }

    float threshold = 1.0f;
    // A call mix keeps the default embedding model even when a call model is set.
    if (!callModel.isEmpty() && !callMix) {
        choice.config.embeddingModel = callModel;
        threshold = systemTrack ? kCallModelSystemTrackThreshold : kCallModelMixedAudioThreshold;
        choice.input = systemTrack ? QStringLiteral("system track, TitaNet") : QStringLiteral("mixed audio, TitaNet");
    } else if (systemTrack) {
        threshold = legacyModel ? 1.0f : kSystemTrackThreshold;
        choice.input = QStringLiteral("system track");
    } else if (callMix) {
        threshold = legacyModel ? 1.0f : kCallMixThreshold;
        choice.input = QStringLiteral("call mix");
    } else {
        threshold = legacyModel ? 1.0f : kMixedAudioThreshold;
        // Asks run() for a second pass when one voice is found. This branch alone sets it, so a
        // run with the call model or a given count does not get it from here.
        choice.config.forceTwo = n == 0;
        choice.input = QStringLiteral("mixed audio");
    }
    choice.config.numSpeakers = n;
    choice.config.threshold = threshold;
    return choice;
}

// --- Worker ---------------------------------------------------------------------------------------

DiarizationWorker::DiarizationWorker(QObject *parent) : QObject(parent) {}

// With limits of 20 s and 0.1, voices of 100 s and 25 s pass: 25 is at least 20 and at least 12.5,
// a tenth of 125. Voices of 275 s and 25 s do not, since a tenth of 300 is 30.
bool DiarizationWorker::secondVoiceLargeEnough(const QList<DiarizationTurn> &turns, double minSeconds, double minShare)
{
    std::map<int, double> perSpeaker;
    double total = 0.0;
    for (const DiarizationTurn &turn : turns) {
        // Turns without a speaker count neither for a voice nor towards the total.
        if (turn.speaker < 0)
            continue;
        const double seconds = std::max(turn.end - turn.start, 0.0);
        perSpeaker[turn.speaker] += seconds;
        total += seconds;
    }
    // Fewer than two voices would leave sums[1] out of range.
    if (perSpeaker.size() < 2 || !(total > 0.0))
        return false;
    std::vector<double> sums;
    for (const auto &entry : perSpeaker)
        sums.push_back(entry.second);
    // Largest first, so sums[1] is the second voice whatever its speaker number.
    std::sort(sums.begin(), sums.end(), std::greater<double>());
    return sums[1] >= minSeconds && sums[1] >= total * minShare;
}

// Each path through here ends in exactly one done or failed, which is what lets the manager close
// the run.
void DiarizationWorker::run(DiarizationRequest request)
{
    const int recordingId = request.recordingId;
    // Counted before any early return: a skipped request would put this number out of step with
    // requestedRuns, and later cancellations would name the wrong run.
    const quint64 token = ++m_startedRuns;
    if (stopRequested.load()) {
        Q_EMIT failed(recordingId, kCancelled);
        return;
    }
    // Clear what an earlier run left, then take a cancellation meant for this run, even one that
    // came before it started. The order matters against a cancel() racing with it.
    engine.cancelRequested.store(false);
    // cancel() stores the number before the flag, while this side clears the flag before reading
    // the number. If the clear wipes out a fresh cancellation, its number is therefore already
    // there to be seen.
    if (cancelledRun.load() == token)
        engine.cancelRequested.store(true);
    if (engine.cancelRequested.load()) {
        Q_EMIT failed(recordingId, kCancelled);
        return;
    }

    // A recording the program made keeps its computer audio beside it. That side counts only when
    // it holds sound: a microphone-only recording, or a call whose other side was never heard,
    // keeps silence there, and its voices are told apart in its own audio, as an imported file's.
    // A silent track is decoded whole, so this runs here and not on the window's thread.
    LoudnessSidecar sidecar;
    const bool twoChannels = readLoudnessSidecar(request.loudnessPath, sidecar) && sidecar.channels == 2;
    // A two-channel sidecar settles this without decoding audio. Otherwise the track file is
    // examined, and no track counts as not heard; the cancel flag is handed over so that a long
    // decode can be ended.
    const bool otherSideHeard = twoChannels ? systemChannelHoldsSound(sidecar)
                                            : !request.systemTrackPath.isEmpty()
                                                  && audioHoldsSound(request.systemTrackPath, &engine.cancelRequested);
    // Checked again because a cancelled sound check gives no judgement that choose() could rely
    // on.
    if (engine.cancelRequested.load()) {
        Q_EMIT failed(recordingId, kCancelled);
        return;
    }
    const DiarizationRequest::Choice choice = request.choose(twoChannels, otherSideHeard);
    // Sent ahead of the engine's work, so the manager has the run's input and threshold recorded
    // before the result arrives.
    Q_EMIT chosen(recordingId, choice);
    const QString audioPath = choice.audioPath;
    const DiarizationConfig config = choice.config;

    // Connected for this run alone, since the lambda holds its recording id. Without the
    // disconnect below, the next run's progress would also be reported under this id.
    connect(&engine, &DiarizationEngine::progressUpdated, this,
            [this, recordingId](int percent) { Q_EMIT progress(recordingId, percent); });

    QList<DiarizationTurn> turns;
    int speakers = 0;
    QString error;
    bool ok = engine.process(audioPath, config, turns, &speakers, &error);
    bool forcedTwo = false;

    if (ok && speakers == 1 && config.forceTwo && !stopRequested.load()) {
        // The second pass works on its own copies, so if it fails or its second voice is too
        // small, the one-speaker result stands.
        DiarizationConfig two = config;
        two.numSpeakers = 2;
        QList<DiarizationTurn> twoTurns;
        int twoSpeakers = 0;
        QString twoError;
        if (engine.process(audioPath, two, twoTurns, &twoSpeakers, &twoError)) {
            // Up to 200 s of speech the 20 s limit decides, beyond that the tenth: 300 s of speech
            // needs a second voice of 30 s.
            const bool keep = secondVoiceLargeEnough(twoTurns, 20.0, 0.1);
            MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationManager] Recording %1: one speaker found, two forced: %2")
                                         .arg(recordingId)
                                         .arg(keep ? QStringLiteral("kept")
                                                   : QStringLiteral("second voice too small, discarded")));
            if (keep) {
                turns = twoTurns;
                speakers = twoSpeakers;
                forcedTwo = true;
            }
        } else if (twoError == kCancelled) {
            // A cancellation during the second pass ends the whole run as cancelled, although the
            // first pass had succeeded.
            ok = false;
            error = kCancelled;
        }
    }

    disconnect(&engine, nullptr, this, nullptr);
    if (!ok && !engine.damagedModel().isEmpty())
        Q_EMIT modelDamaged(engine.damagedModel(), engine.damage());
    if (ok)
        Q_EMIT done(recordingId, turns, speakers, forcedTwo);
    else
        Q_EMIT failed(recordingId, error);
}

// --- Manager --------------------------------------------------------------------------------------

DiarizationManager::DiarizationManager(QObject *parent) : QObject(parent)
{
    // Signals between the two threads are queued, and Qt can copy their arguments only when the
    // types are registered.
    qRegisterMetaType<DiarizationConfig>("DiarizationConfig");
    qRegisterMetaType<DiarizationRequest>("DiarizationRequest");
    qRegisterMetaType<DiarizationRequest::Choice>("DiarizationRequest::Choice");
    qRegisterMetaType<QList<DiarizationTurn>>("QList<DiarizationTurn>");
    qRegisterMetaType<DiarizationTurn>("DiarizationTurn");

    // Without a parent, so that the destructor can leave a thread that is still running undeleted.
    m_workerThread = new QThread;
    m_workerThread->setObjectName(QStringLiteral("DiarizationWorker"));
    // Also without a parent, because Qt does not move an object that has one to another thread.
    m_worker = new DiarizationWorker;
    m_worker->moveToThread(m_workerThread);
    // The worker is deleted as its thread ends, so no other code may delete it.
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &DiarizationManager::requestRun, m_worker, &DiarizationWorker::run);
    connect(m_worker, &DiarizationWorker::progress, this, &DiarizationManager::onWorkerProgress);
    connect(m_worker, &DiarizationWorker::chosen, this, &DiarizationManager::onWorkerChosen);
    connect(m_worker, &DiarizationWorker::done, this, &DiarizationManager::onWorkerDone);
    connect(m_worker, &DiarizationWorker::failed, this, &DiarizationManager::onWorkerFailed);
    connect(m_worker, &DiarizationWorker::modelDamaged, this, &DiarizationManager::onModelDamaged);
    m_workerThread->start(QThread::InheritPriority);

    m_turnWriter = new SpeakerTurnWriter(this);
    connect(m_turnWriter, &SpeakerTurnWriter::applied, this, &DiarizationManager::onTurnsApplied);
}

DiarizationManager::~DiarizationManager()
{
    // Cancelling comes first, so the engine can wind down while the turn writer finishes.
    requestStop();
    // A speaker rewrite under way runs to its commit (or rollback) here, before the library closes.
    delete m_turnWriter;
    m_turnWriter = nullptr;
    if (!waitForStop(QDeadlineTimer(kShutdownWaitMs))) {
        MORVID_LOG(Logger::Warning, QStringLiteral("[DiarizationManager] worker thread did not stop in time; leaving "
                                                   "it to the process exit"));
        return; // the thread object is abandoned on purpose: deleting a running QThread aborts
    }
    delete m_workerThread; // the worker went with the thread's finished signal
}

// A second call does nothing, because m_worker is null by then; the destructor relies on this
// after an earlier stop.
void DiarizationManager::requestStop()
{
    if (!m_worker)
        return;
    // Both flags are needed: this one turns away runs still waiting in the queue, the engine's
    // interrupts the one at work.
    m_worker->stopRequested.store(true);
    m_worker->engine.cancelRequested.store(true);
    m_workerThread->quit();
    // The worker goes with its thread from now on: nothing here may reach it again.
    m_worker = nullptr;
}

// Needs requestStop() first, or the thread's event loop goes on and the wait lasts until the
// deadline. Both waits share that deadline, so time spent on the writer is not added to the total.
bool DiarizationManager::waitForStop(QDeadlineTimer deadline)
{
    // A result being rewritten is written whole first.
    if (m_turnWriter && !m_turnWriter->stop(deadline))
        return false;
    return m_workerThread->wait(deadline);
}

void DiarizationManager::setRecordingManager(RecordingManager *recordingManager)
{
    m_recordingManager = recordingManager;
}

// Null is accepted and makes ready() false; the signal at the end tells the screens in either
// case.
void DiarizationManager::setModelSetupManager(ModelSetupManager *modelSetup)
{
    m_modelSetup = modelSetup;
    if (modelSetup) {
        connect(modelSetup, &ModelSetupManager::itemsChanged, this, &DiarizationManager::readyChanged);
        connect(modelSetup, &ModelSetupManager::optionalGroupReady, this, &DiarizationManager::readyChanged);
    }
    Q_EMIT readyChanged();
}

bool DiarizationManager::ready() const
{
    // The call model is not checked here, because a run can do without it.
    return m_modelSetup && QFileInfo::exists(m_modelSetup->segmentationModelPath())
           && QFileInfo::exists(m_modelSetup->embeddingModelPath())
           && !m_modelSetup->fileDamaged(QStringLiteral("diar_segmentation"))
           && !m_modelSetup->fileDamaged(QStringLiteral("diar_embedding"));
}

bool DiarizationManager::diarize(int recordingId, int speakerCount, bool applyOnFinish, const QString &mixedAudio)
{
    if (!m_worker || running() || !m_recordingManager || !ready() || recordingId < 0)
        return false;

    // The caller owns the returned recording, which is needed only for its path.
    const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(recordingId));
    const QString filePath = recording ? recording->filePath() : QString();
    if (filePath.isEmpty() || !QFileInfo::exists(filePath)) {
        m_lastError = tr("The audio file of this recording was not found.");
        Q_EMIT lastErrorChanged();
        return false;
    }

    DiarizationRequest request;
    request.recordingId = recordingId;
    request.filePath = filePath;
    request.config.segmentationModel = m_modelSetup->segmentationModelPath();
    request.config.embeddingModel = m_modelSetup->embeddingModelPath();
    // A count below 1 falls back to the one stored with the recording; if that is below 1 too, the
    // engine decides.
    request.speakers = speakerCount >= 1 ? speakerCount : m_recordingManager->speakerCount(recordingId);
    MORVID_LOG(Logger::Info, QStringLiteral("[Diarization] recording %1: speakers=%2")
                                 .arg(recordingId)
                                 .arg(countText(request.speakers)));
    const QString systemPath = AudioFinalizer::systemTrackPath(filePath);
    // Set only for an existing file, since choose() takes a path that is not empty to mean that
    // there is a track.
    if (QFileInfo::exists(systemPath))
        request.systemTrackPath = systemPath;
    request.loudnessPath = AudioFinalizer::loudnessSidecarPath(filePath);
    if (!mixedAudio.isEmpty() && QFileInfo::exists(mixedAudio))
        request.mixedAudio = mixedAudio;
    request.callModel = m_modelSetup->callEmbeddingModelPath();
    request.legacyModel = m_modelSetup->usesLegacyEmbeddingModel();
    // Completed when the worker has chosen the input.
    m_runs.insert(recordingId, RunInfo{});

    m_applyOnFinish = applyOnFinish;
    // Turns kept from an earlier run are dropped, so they cannot be applied as the result of this
    // one.
    m_pendingTurns.remove(recordingId);
    // From here running() is true and a further diarize() is refused, so this precedes the
    // signals, whose receivers may call back.
    m_currentRecordingId = recordingId;
    m_progress = 0;
    m_lastError.clear();
    m_recordingManager->setDiarizationStatus(recordingId, QStringLiteral("running"));
    Q_EMIT runningChanged();
    Q_EMIT progressChanged();
    Q_EMIT lastErrorChanged();

    MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationManager] Starting for recording %1 (%2 speakers)")
                                 .arg(recordingId)
                                 .arg(countText(speakerCount)));
    // Counted before the request is sent, so a cancel() right afterwards already names this run:
    // the third request is number 3 here and in the worker.
    m_worker->requestedRuns.fetch_add(1);
    Q_EMIT requestRun(request);
    return true;
}

// Only asks: the run ends later through onWorkerFailed(). Once its turns are being rewritten, its
// number is used up, so the rewrite goes on and the next run clears the flag.
void DiarizationManager::cancel()
{
    if (!m_worker || !running())
        return;
    // Name the run first, so that a run just starting cannot clear the flag after we set it.
    m_worker->cancelledRun.store(m_worker->requestedRuns.load());
    m_worker->engine.cancelRequested.store(true);
}

void DiarizationManager::onWorkerProgress(int recordingId, int percent)
{
    // Drops reports of a run that is no longer current, and repeated values that would only redraw
    // the same figure.
    if (recordingId != m_currentRecordingId || m_applying || percent == m_progress)
        return;
    m_progress = percent;
    Q_EMIT progressChanged();
}

void DiarizationManager::onWorkerChosen(int recordingId, const DiarizationRequest::Choice &choice)
{
    if (recordingId != m_currentRecordingId || m_applying)
        return;
    if (choice.otherSideSilent) {
        MORVID_LOG(Logger::Info, QStringLiteral("[Diarization] recording %1: its computer audio holds no sound; the "
                                                "voices are told apart in the recording's own audio")
                                     .arg(recordingId));
    }
    // Judged by the count after choose(): with a system track, 2 asked speakers become 1 and no
    // threshold is noted, while 1 becomes automatic and keeps it.
    const float threshold = choice.config.numSpeakers < 1 ? choice.config.threshold : 0.0f;
    // Replaces the empty entry made by diarize(); the raw count and forcedTwo are filled in by
    // onWorkerDone().
    m_runs.insert(recordingId, RunInfo{choice.input, threshold, 0, false, choice.otherSideSilent});
    Q_EMIT inputChosen(recordingId, choice.audioPath, choice.config);
}

void DiarizationManager::onWorkerDone(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo)
{
    if (recordingId != m_currentRecordingId || m_applying)
        return;
    MORVID_LOG(Logger::Info, QStringLiteral("[DiarizationManager] Recording %1: %2 turns, %3 raw speakers")
                                 .arg(recordingId)
                                 .arg(turns.size())
                                 .arg(numSpeakers));
    const auto run = m_runs.find(recordingId);
    if (run != m_runs.end()) {
        run->rawSpeakers = numSpeakers;
        run->forcedTwo = forcedTwo;
    }
    // Without turns the voices are 0, whatever count the engine gave. Stored before finished() so
    // that a receiver can read it there.
    m_lastRunResult = QVariantMap{
        {QStringLiteral("recordingId"), recordingId},
        {QStringLiteral("voices"), turns.isEmpty() ? 0 : numSpeakers}};
    if (m_applyOnFinish) {
        // Rewritten off the window thread; the run stays current (running) until it is, and the
        // worker has nothing more to say about it.
        m_applying = true;
        // Noted only for a job the writer accepted: onTurnsApplied() takes one entry for each
        // answer, and a surplus one would assign later answers to the wrong road.
        if (m_turnWriter->apply({recordingId, turns, {}, m_runs.value(recordingId).otherSideSilent}))
            m_writesForPipeline.append(false);
        return;
    }
    // Kept until the pipeline hands over the fresh transcript; the status stays "running".
    m_pendingTurns.insert(recordingId, turns);
    // The run is cleared before the signals, so a receiver of either can start the next one.
    m_currentRecordingId = -1;
    Q_EMIT runningChanged();
    Q_EMIT finished(recordingId, 0);
}

void DiarizationManager::onTurnsApplied(const SpeakerTurnResult &result)
{
    const int recordingId = result.recordingId;
    // takeFirst() removes the entry whether it is true or false, which keeps the list in step with
    // the answers. A pipeline job leaves the current run alone, so it may end while another
    // recording is being analysed.
    if (!m_writesForPipeline.isEmpty() && m_writesForPipeline.takeFirst()) {
        const int count = finishApply(result);
        Q_EMIT pendingApplied(recordingId, count);
        return;
    }
    if (!m_applying || recordingId != m_currentRecordingId)
        return;
    m_applying = false;
    const int count = finishApply(result);
    // finishApply() has set lastError by now, so the failed signal can carry it.
    if (count < 0) {
        m_currentRecordingId = -1;
        Q_EMIT runningChanged();
        Q_EMIT failed(recordingId, m_lastError);
        return;
    }
    m_currentRecordingId = -1;
    Q_EMIT runningChanged();
    Q_EMIT finished(recordingId, count);
}

// Finds the model by its path, since the engine knows files and not setup ids. The first id that
// resolves to the path is marked.
void DiarizationManager::onModelDamaged(const QString &modelPath, const QString &damage)
{
    if (!m_modelSetup)
        return;
    // Model setup shows the model as needing setting up again; until then no run is started
    // with it (ready() is false), so recordings do not fail on it one by one.
    for (const QString &id : {QStringLiteral("diar_segmentation"), QStringLiteral("diar_embedding"),
                              QStringLiteral("diar_embedding_call")}) {
        if (m_modelSetup->resolvedPathForVariant(id) == modelPath) {
            m_modelSetup->markFileDamaged(id, damage);
            return;
        }
    }
    MORVID_LOG(Logger::Warning,
               QStringLiteral("[DiarizationManager] %1 is damaged (%2); no speaker model of setup uses it")
                   .arg(modelPath, damage));
}

void DiarizationManager::onWorkerFailed(int recordingId, QString error)
{
    if (recordingId != m_currentRecordingId || m_applying)
        return;
    MORVID_LOG(Logger::Warning,
               QStringLiteral("[DiarizationManager] Recording %1 failed: %2").arg(recordingId).arg(error));
    // A cancellation is no error for the screens: lastError stays empty and the status returns to
    // "none". The failed signal below still carries the "Cancelled" text, so its receivers can
    // tell the two apart.
    m_lastError = error == kCancelled ? QString() : error;
    if (m_recordingManager) {
        m_recordingManager->setDiarizationStatus(recordingId, m_lastError.isEmpty() ? QStringLiteral("none")
                                                                                    : QStringLiteral("failed"));
    }
    Q_EMIT lastErrorChanged();
    m_currentRecordingId = -1;
    Q_EMIT runningChanged();
    Q_EMIT failed(recordingId, error);
}
