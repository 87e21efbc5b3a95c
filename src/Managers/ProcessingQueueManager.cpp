// The queue itself: construction and wiring, start, the choice of the next recording, stop, the
// three ways a run ends, model readiness, sleep blocking and the fallback language.

#include "ProcessingQueueManager.h"

#include "AppSettings.h"
#include "AwakeClock.h"
#include "DiarizationManager.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "SleepInhibitor.h"
#include "SummaryManager.h"
#include "TranscriptionManager.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <memory>

namespace {

// Deletes the Recording objects the library handed out when the scope ends.
struct RecordingList
{
    // Owned here: the destructor deletes each pointer, so a copied RecordingList would delete them
    // twice, and a pointer taken out of the list must not be used after the scope ends.
    QList<Recording *> items;
    ~RecordingList() { qDeleteAll(items); }
};

} // namespace

void setSystemSleepBlocked(bool awake)
{
    // Never destroyed: the bus connection must not be torn down after the application; the
    // process's end closes a lock that is still held.
    static platform::SleepInhibitor &inhibitor = *new platform::SleepInhibitor;
    // Kept for the life of the process: the missing lock is logged at the first failure only,
    // though every start of the queue asks for it again.
    static bool unavailableLogged = false;
    if (awake) {
        QString error;
        if (inhibitor.hold(QStringLiteral("Morvid"), QStringLiteral("Processing recordings"), &error)) {
            MORVID_LOG_INFO(QStringLiteral("Processing: system sleep blocked while working"));
        } else if (!unavailableLogged) {
            // Machines without logind (containers, test sessions) simply stay as they are.
            unavailableLogged = true;
            MORVID_LOG_WARNING(QStringLiteral("Processing: cannot block system sleep, logind did not answer (%1); "
                                              "going on without")
                                   .arg(error));
        }
    } else if (inhibitor.release()) {
        MORVID_LOG_INFO(QStringLiteral("Processing: system sleep allowed again"));
    }
}

// The three managers are connected to here, so none may be null. The diarization and model setup
// managers come later through setters; until then their pointers are null, which the methods below
// check for.
ProcessingQueueManager::ProcessingQueueManager(RecordingManager *recordingManager,
                                               TranscriptionManager *transcriptionManager,
                                               SummaryManager *summaryManager, QObject *parent)
    : QObject(parent)
    , m_recordingManager(recordingManager)
    , m_transcriptionManager(transcriptionManager)
    , m_summaryManager(summaryManager)
{
    // Takes a first sample at once, since the timer's first timeout comes only after a whole
    // interval.
    sampleAwakeClock();
    m_clockTimer.setInterval(AwakeClock::kSampleIntervalMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &ProcessingQueueManager::sampleAwakeClock);
    m_clockTimer.start();

    connect(m_transcriptionManager, &TranscriptionManager::taskStarted, this,
            &ProcessingQueueManager::onTranscriptionTaskStarted);
    connect(m_transcriptionManager, &TranscriptionManager::taskProgress, this,
            &ProcessingQueueManager::onTranscriptionTaskProgress);
    connect(m_transcriptionManager, &TranscriptionManager::taskSegments, this,
            &ProcessingQueueManager::onTranscriptionTaskSegments);
    connect(m_transcriptionManager, &TranscriptionManager::taskCheckpoint, this,
            &ProcessingQueueManager::onTranscriptionTaskCheckpoint);
    connect(&m_converter, &AudioConverter::prepared, this, &ProcessingQueueManager::onAudioPrepared);
    connect(&m_converter, &AudioConverter::prepareFailed, this, &ProcessingQueueManager::onAudioPrepareFailed);
    connect(m_transcriptionManager, &TranscriptionManager::taskCompleted, this,
            &ProcessingQueueManager::onTranscriptionTaskCompleted);
    connect(m_transcriptionManager, &TranscriptionManager::taskFailed, this,
            &ProcessingQueueManager::onTranscriptionTaskFailed);
    connect(m_summaryManager, &SummaryManager::taskStarted, this, &ProcessingQueueManager::onSummaryTaskStarted);
    connect(m_summaryManager, &SummaryManager::taskProgress, this, &ProcessingQueueManager::onSummaryTaskProgress);
    connect(m_summaryManager, &SummaryManager::taskCompleted, this, &ProcessingQueueManager::onSummaryTaskCompleted);
    connect(m_summaryManager, &SummaryManager::taskFailed, this, &ProcessingQueueManager::onSummaryTaskFailed);
    // Wakes an idle queue. While the queue runs nothing is needed: processNext reads the library's
    // queue afresh for each choice and finds the new mark then.
    connect(m_recordingManager, &RecordingManager::processingMarked, this, [this](int) {
        if (!m_isProcessing)
            startProcessing();
    });
    // Only the recording being worked on has tasks to cancel; one that merely waited has nothing
    // in flight here.
    connect(m_recordingManager, &RecordingManager::recordingDeleted, this, [this](int id) {
        if (id != m_currentRecordingId)
            return;
        MORVID_LOG_INFO(QStringLiteral("Recording %1 deleted while processing, cancelling").arg(id));
        cancelRecording(id);
    });
}

ProcessingQueueManager::~ProcessingQueueManager()
{
    // A queue destroyed while it works must not keep the machine awake.
    if (m_isProcessing)
        setSystemSleepBlocked(false);
}

void ProcessingQueueManager::setModelSetupManager(ModelSetupManager *manager)
{
    // Held as a QPointer: if the manager is destroyed first, the pointer turns null and
    // isModelReady goes back to checking the configured model files.
    m_modelSetupManager = manager;
}

void ProcessingQueueManager::setFallbackLanguage(const QString &appLanguage)
{
    m_fallbackLanguage = fallbackLanguageFor(appLanguage, QLocale::system().name());
}

QString ProcessingQueueManager::fallbackLanguageFor(const QString &appLanguage, const QString &systemLocaleName)
{
    // Keeps the language without its territory: "pt_BR" gives "pt". "system" has no underscore and
    // comes through whole, so with the system locale "de_DE" the result is "de".
    QString language = appLanguage.section(QLatin1Char('_'), 0, 0).toLower().trimmed();
    if (language == QLatin1String("system") || language.isEmpty())
        language = systemLocaleName.section(QLatin1Char('_'), 0, 0).toLower();
    // The "C" locale names no language, so the result is an empty string rather than "c".
    return language == QLatin1String("c") ? QString() : language;
}

// --- Start, choice, stop ------------------------------------------------------------------------

void ProcessingQueueManager::startProcessing()
{
    // Makes repeated calls harmless: the interrupted recordings are collected once per start, not
    // again in the middle of a run.
    if (m_isProcessing) {
        qDebug() << "Processing already in progress";
        return;
    }
    // Set before the recordings are marked below, so that the processingMarked handler finds the
    // queue running and does not start it a second time.
    m_isProcessing = true;
    setSystemSleepBlocked(true);
    emit processingStateChanged(true);

    {
        // The inner block ends the list's life before processNext runs, so these objects are
        // deleted before the first recording is taken up.
        RecordingList resume{m_recordingManager->getRecordingsNeedingResume()};
        for (Recording *recording : std::as_const(resume.items)) {
            qDebug() << "Resuming interrupted recording ID:" << recording->id()
                     << "status:" << recording->processingStatus();
            // Read before discardPending below, which takes the mark of the ended run away; read
            // afterwards, a "crashed" or "done" could no longer be told apart.
            const QString speakers = m_recordingManager->diarizationStatus(recording->id());
            if (speakers == QLatin1String("crashed")) {
                // Its speaker identification ended the program: the pass goes on without it, or it
                // would end this run the same way.
                m_speakersHeldBack.insert(recording->id());
            } else if (recording->processingStatus() == QLatin1String("diarizing") && speakers != QLatin1String("done")) {
                // Ended while it waited for its speakers: the resumed pass identifies them before
                // the summary, unless they were written just before the end.
                m_speakersOwed.insert(recording->id());
            }
            // A speaker result of the ended process is gone with it; its "running" mark must go too.
            if (m_diarizationManager && recording->id() != m_diarizationRunningId)
                m_diarizationManager->discardPending(recording->id());
            // Remembered apart from the library's mark: processNext looks through these ids first
            // and takes each one out when it chooses it.
            m_resumed.insert(recording->id());
            m_recordingManager->markForProcessing(recording->id());
        }
    }
    if (AppSettings::instance()->autoTranscribe()) {
        RecordingList unprocessed{m_recordingManager->getRecordingsWithoutTranscription()};
        for (Recording *recording : std::as_const(unprocessed.items)) {
            // Only recordings that were never taken up are queued. One whose status is "failed",
            // for instance, is passed over, so a start does not try it again by itself.
            if (recording->processingStatus() != QLatin1String("none"))
                continue;
            qDebug() << "Queuing unprocessed recording ID:" << recording->id();
            m_recordingManager->markForProcessing(recording->id());
        }
    }
    queueDeferredSummaries();
    processNext();
}

// Chooses one recording and starts its first step, then returns; the managers' signals carry the
// run on. completeCurrent, failCurrent and cancelRecording call this again at the end of a run,
// and so the queue moves until nothing is left or no model is ready. It expects the previous run's
// state to be cleared by endRun already.
void ProcessingQueueManager::processNext()
{
    if (!m_isProcessing)
        return;
    RecordingList queue{m_recordingManager->getRecordingsQueuedForProcessing()};
    if (queue.items.isEmpty()) {
        // Summaries put off while transcriptions waited get their turn now, before the queue
        // counts as empty. The list is empty at this point, so assigning to it below loses no
        // objects.
        queueDeferredSummaries();
        queue.items = m_recordingManager->getRecordingsQueuedForProcessing();
    }
    if (queue.items.isEmpty()) {
        qDebug() << "Processing queue is empty, stopping";
        stopProcessing();
        return;
    }

    // Points into `queue`, which deletes its objects when this method returns: the stage started
    // below must not keep the pointer, only the id or copied values.
    Recording *chosen = nullptr;
    QVariantMap chosenRequest;
    bool chosenNeedsTranscription = false;
    // An interrupted run goes on first: marked again at the start, it would otherwise wait behind
    // every recording queued before the restart, showing "In queue…" with its transcript done.
    for (const bool resumedOnly : {true, false}) {
        // Two passes over the same list. With 5, 7 and 9 queued and only 9 resumed, the first pass
        // takes 9 if its model is ready; otherwise the second pass begins at 5 and takes the first
        // one that can run.
        for (Recording *recording : std::as_const(queue.items)) {
            if (resumedOnly && !m_resumed.contains(recording->id()))
                continue;
            // Read without being cleared: the request goes only when the run completes, fails or
            // is cancelled. A queue that is stopped in between finds it again at its next start.
            const QVariantMap request = m_recordingManager->peekRerunRequest(recording->id());
            // A stored transcript is normally enough to go straight to the summary. It is made
            // anew when the request's stage is "transcription", or when there is no text yet.
            // hasTranscriptionWaiting makes the same test, and the two must agree.
            const bool needsTranscription = request.value(QStringLiteral("stage")).toString()
                                                == QLatin1String("transcription")
                                            || recording->transcription().isEmpty();
            // Only the model of the first step counts: a recording without a transcript may start
            // while the summary model is missing. One that is not ready keeps its mark and does
            // not hold up those behind it.
            const bool ready = needsTranscription ? isModelReady(QStringLiteral("whisper"), request)
                                                  : isModelReady(QStringLiteral("llama"), request);
            if (ready) {
                chosen = recording;
                chosenRequest = request;
                chosenNeedsTranscription = needsTranscription;
                break;
            }
        }
        if (chosen)
            break;
    }

    // Recordings wait, but none can take its first step. Their marks stay in the library, so a
    // later start finds them again. The signal goes out before the stop, while isProcessing still
    // reads true.
    if (!chosen) {
        qDebug() << "ProcessingQueueManager: required AI model(s) missing — pausing queue."
                 << "whisper=" << m_transcriptionManager->configuredModelPath()
                 << "llama=" << m_summaryManager->configuredModelPath();
        emit modelsUnavailable(QStringLiteral("models_missing"));
        stopProcessing();
        return;
    }

    const int id = chosen->id();
    m_resumed.remove(id);
    m_rerunRequest = chosenRequest;
    m_currentRecordingId = id;
    // The figures start afresh for each run. -1 stands for "not measured", because 0 is a valid
    // number of seconds; for the start time 0 means that transcription has not begun, which
    // failCurrent tests.
    m_runStats.rerun = !chosenRequest.value(QStringLiteral("stage")).toString().isEmpty();
    m_runStats.pass = chosenNeedsTranscription ? QStringLiteral("full") : QStringLiteral("summary_only");
    m_runStats.transcriptionStartedMs = 0;
    m_runStats.clockSuspect = false;
    m_runStats.modelsWaitSeconds = -1;
    m_runStats.queueWaitSeconds = -1;
    m_runStats.transcribeSeconds = -1;
    m_runStats.suspendedSeconds = -1;
    m_runStats.firstSegmentSeconds = -1;
    m_runStats.backend.clear();
    m_runStats.backendFallbackReason.clear();
    m_runStats.whisperModel.clear();
    m_runStats.summaryBackend.clear();
    m_runStats.summaryError.clear();
    m_runStats.retried = false;
    m_runStats.liveViewed = false;
    // Made before the signal, so that a handler can already read the stage. setEntryStage changes
    // existing entries only, so without this one the run's later stages would be lost.
    m_progressTable.insert(id, RecordingProgress{QStringLiteral("waiting"), 0, 0});
    emit currentRecordingChanged(id);
    qDebug() << "Processing recording ID:" << id;

    const QFileInfo audio(chosen->filePath());
    if (audio.exists() && audio.isFile()) {
        // `m_speakersOwed.remove` answers true only if the id was in the set, so the debt is
        // tested and settled in one step: a recording resumed from "diarizing" gets its speakers
        // first, any other goes to its summary.
        if (chosenNeedsTranscription)
            startTranscription(chosen);
        else if (m_speakersOwed.remove(id))
            resumeSpeakers(id);
        else
            startSummary(chosen);
    } else {
        qCritical() << "Audio file does not exist:" << chosen->filePath();
        // Ends the run within this call, and failCurrent calls processNext itself. Nothing after
        // it may rely on the current recording, which may be another one by then.
        failCurrent(QStringLiteral("Audio file not found: ") + chosen->filePath(), QStringLiteral("audio_missing"),
                    QStringLiteral("failed"));
    }
}

// Drops the live view and whatever the current run has in flight: a conversion, a transcription
// task, a summary task and the converted audio.
void ProcessingQueueManager::abandonCurrentWork()
{
    resetLiveView();
    if (m_convertingRecordingId >= 0) {
        // Reset before the cancel, so that a report of the converter arriving during or after it
        // no longer finds a recording that waits for it.
        m_convertingRecordingId = -1;
        m_converter.cancel();
    }
    if (!m_transcriptionTaskId.isEmpty()) {
        // The id is copied and the member cleared before the cancel: results are matched by task
        // id, so whatever the cancelled task still reports matches nothing. The summary task below
        // is treated the same way.
        const QString taskId = m_transcriptionTaskId;
        m_transcriptionTaskId.clear();
        m_transcriptionManager->cancelTask(taskId);
    }
    if (!m_summaryTaskId.isEmpty()) {
        const QString taskId = m_summaryTaskId;
        m_summaryTaskId.clear();
        m_summaryManager->cancelTask(taskId);
    }
    // Comes last, once the transcription that may be reading the file has been told to stop.
    removeTempWav();
}

void ProcessingQueueManager::stopProcessing()
{
    // Also ends the case where the queue was stopped already, so that the sleep lock is not
    // released and the signals are not sent twice.
    if (!m_isProcessing)
        return;
    abandonCurrentWork();

    // The stopped recording keeps its row status, which makes the next start resume it; its
    // progress entry goes (the next choice makes a new one).
    if (m_currentRecordingId > 0)
        m_progressTable.remove(m_currentRecordingId);
    // A rewrite of speaker turns that ends after the stop must not carry the stopped pass on.
    m_speakersWritingId = -1;
    // All the state is reset before the first signal below, so that a handler reading the
    // properties sees an idle queue.
    m_isProcessing = false;
    setSystemSleepBlocked(false);
    m_currentRecordingId = -1;
    m_currentStage = QStringLiteral("idle");
    m_transcriptionProgress = 0;
    m_summaryProgress = 0;
    emit processingStateChanged(false);
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
}

// --- The ends of a run --------------------------------------------------------------------------

void ProcessingQueueManager::completeCurrent(const QString &statusOverride)
{
    const int id = m_currentRecordingId;
    if (id <= 0)
        return;
    // Measured while m_currentRecordingId still names this run; endRun sets it to -1.
    m_runStats.totalSeconds = secondsSinceQueued();
    measureSleepSinceQueued();
    m_recordingManager->clearRerunRequest(id);
    m_rerunRequest.clear();
    qDebug() << "Completed processing for recording ID:" << id;

    // "completed" is written first in every case, and a given override then replaces it as the
    // row's final status. The progress entry and the signal say "completed" either way.
    m_recordingManager->updateProcessingStatus(id, QStringLiteral("completed"));
    // Without this, processNext below would find the same recording in the queue and choose it
    // again.
    m_recordingManager->unmarkForProcessing(id);
    m_recordingManager->setFailureReason(id, QString());
    if (!statusOverride.isEmpty())
        m_recordingManager->updateProcessingStatus(id, statusOverride);

    setEntryStage(id, QStringLiteral("completed"));
    emit recordingProcessingCompleted(id);
    resetLiveView();
    // Must come before processNext: it clears the current id, the stage and the task ids, which
    // the next run sets anew. The other way round it would wipe the run just started.
    endRun();
    processNext();
}

void ProcessingQueueManager::failCurrent(const QString &error, const QString &failureReason, const QString &status,
                                         CheckpointOnFailure checkpoint)
{
    resetLiveView();
    m_runStats.failureReason = failureReason;
    m_runStats.totalSeconds = secondsSinceQueued();
    measureSleepSinceQueued();
    // A run that failed during its transcription has no duration yet, so the time up to now is
    // taken, cut to whole seconds: 90,500 ms give 90. A duration already measured is kept, so a
    // failure in the summary does not lengthen it.
    if (m_runStats.transcribeSeconds < 0 && m_runStats.transcriptionStartedMs > 0)
        m_runStats.transcribeSeconds =
            int((QDateTime::currentMSecsSinceEpoch() - m_runStats.transcriptionStartedMs) / 1000);
    const int id = m_currentRecordingId;
    m_recordingManager->clearRerunRequest(id);
    m_rerunRequest.clear();
    if (id <= 0)
        return;

    qCritical() << "Failed processing for recording ID:" << id << "Error:" << error;
    // Speaker identification can be running beside or after the transcription; it is ended with
    // the run, so that its result is not applied to a recording that failed.
    dropSpeakerWork(id);
    if (checkpoint == DropCheckpoint)
        m_recordingManager->clearTranscriptCheckpoint(id);
    if (m_convertingRecordingId >= 0) {
        m_convertingRecordingId = -1;
        m_converter.cancel();
    }
    removeTempWav();
    // The mark goes before processNext is called; a recording that fails at once, as with a
    // missing audio file, would otherwise be chosen again without end.
    m_recordingManager->unmarkForProcessing(id);
    m_recordingManager->setFailureReason(id, failureReason);
    m_recordingManager->updateProcessingStatus(id, status);

    // Emitted while the failing run's recording and stage are still current: a screen reads
    // currentStage in its handler.
    setEntryStage(id, QStringLiteral("failed"));
    emit recordingProcessingFailed(id, error);
    endRun();
    qDebug() << "Recording" << id << "unmarked from processing queue due to error";
    processNext();
}

// Unlike stopProcessing, a cancel is final for the recording: its mark, its request and, for the
// current one, its transcript checkpoint go, so a later run begins from the start. The queue
// itself goes on with the next recording.
void ProcessingQueueManager::cancelRecording(int recordingId)
{
    qDebug() << "Cancelling recording ID:" << recordingId;
    // The test for a positive id keeps -1, which stands for "no recording", from matching an idle
    // queue.
    const bool isCurrent = recordingId == m_currentRecordingId && recordingId > 0;
    // Read before endRun sets the stage back to "idle".
    m_runStats.cancelledStage = isCurrent ? m_currentStage : QStringLiteral("queued");

    if (!isCurrent) {
        m_recordingManager->cancelProcessing(recordingId);
        m_recordingManager->clearRerunRequest(recordingId);
        // Kept so the screens can tell it was cancelled; one small entry per cancel by hand.
        m_progressTable[recordingId] = RecordingProgress{QStringLiteral("cancelled"), 0, 0};
        emit recordingCancelled(recordingId);
        return;
    }

    // The speaker state is keyed by recording and not by task, so abandonCurrentWork does not
    // reach it.
    dropSpeakerWork(recordingId);
    abandonCurrentWork();
    m_recordingManager->clearTranscriptCheckpoint(recordingId);
    m_recordingManager->cancelProcessing(recordingId);
    m_recordingManager->clearRerunRequest(recordingId);
    m_rerunRequest.clear();
    setEntryStage(recordingId, QStringLiteral("cancelled"));
    emit recordingCancelled(recordingId);
    endRun();
    processNext();
}

// Leaves m_isProcessing and the sleep lock alone, since the queue goes on: each caller follows
// with processNext, which stops the queue if nothing is left. m_currentRecordingId must still name
// the ended run when this is called.
void ProcessingQueueManager::endRun()
{
    // Held back for the resumed run only: a pass the user asks for later identifies speakers again.
    m_speakersHeldBack.remove(m_currentRecordingId);
    // The entry stays with its final stage ("completed", "failed", "cancelled") and percents: a
    // screen opened on the recording afterwards reads how its run ended. One small entry per
    // recording processed in this run of the program.
    m_currentRecordingId = -1;
    m_currentStage = QStringLiteral("idle");
    m_transcriptionProgress = 0;
    m_summaryProgress = 0;
    m_transcriptionTaskId.clear();
    m_summaryTaskId.clear();
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
}

void ProcessingQueueManager::resetLiveView()
{
    // No live view is open, so screens are not told of a change; the method can be called at every
    // end of a run.
    if (m_liveRecordingId < 0)
        return;
    m_liveRecordingId = -1;
    m_liveTaskId.clear();
    m_liveSegmentList.clear();
    emit liveRecordingChanged();
}

void ProcessingQueueManager::removeTempWav()
{
    if (m_tempWavPath.isEmpty())
        return;
    QFile::remove(m_tempWavPath);
    // An empty path means that there is no file, so a second call in the same ending does nothing.
    m_tempWavPath.clear();
}

// Clears what the speaker stage holds for one recording. Each part compares the id first, because
// the identification may be working for a different recording than the one that ends.
void ProcessingQueueManager::dropSpeakerWork(int recordingId)
{
    // A rewrite under way runs to its end; the pass no longer waits for it.
    if (m_speakersWritingId == recordingId)
        m_speakersWritingId = -1;
    if (m_diarizationWaitingId == recordingId) {
        m_diarizationWaitingId = -1;
        m_diarizationAwaitedId = -1;
    }
    // The manager is cancelled only if it is at work on this very recording. discardPending
    // follows in both cases, since an identification that has already finished may have left a
    // result waiting to be applied.
    if (m_diarizationManager && m_diarizationRunningId == recordingId) {
        if (m_diarizationManager->currentRecordingId() == recordingId)
            m_diarizationManager->cancel();
        m_diarizationManager->discardPending(recordingId);
        m_diarizationAwaitedId = -1;
        m_diarizationRunningId = -1;
    }
}

void ProcessingQueueManager::setEntryStage(int recordingId, const QString &stage)
{
    // Looked up with find, not with the index operator, which would create an entry for a
    // recording that never ran.
    const auto entry = m_progressTable.find(recordingId);
    if (entry != m_progressTable.end())
        entry->stage = stage;
}

// --- Readiness ----------------------------------------------------------------------------------

QString ProcessingQueueManager::modelIdForRole(const QString &role) const
{
    // Reads the request of the current run. A requested model that no longer resolves to a path
    // gives way to the role's selected one; without a setup manager the result is empty.
    const QString requested = m_rerunRequest.value(role).toString();
    if (!requested.isEmpty() && m_modelSetupManager
        && !m_modelSetupManager->resolvedPathForVariant(requested).isEmpty())
        return requested;
    return m_modelSetupManager ? m_modelSetupManager->selectedIdForRole(role) : QString();
}

// An empty result means that no model of its own applies to this run, either because none was
// asked for or because the one asked for is unknown.
QString ProcessingQueueManager::rerunModelPath(const QString &role) const
{
    const QString requested = m_rerunRequest.value(role).toString();
    if (requested.isEmpty() || !m_modelSetupManager)
        return QString();
    const QString path = m_modelSetupManager->resolvedPathForVariant(requested);
    if (path.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("[Queue] re-run asked for %1 model '%2', which is unknown — falling back "
                                          "to the selected one")
                               .arg(role, requested));
    }
    return path;
}

// Takes the request as an argument instead of reading m_rerunRequest, because processNext and
// hasTranscriptionWaiting ask about recordings that are not the current one.
bool ProcessingQueueManager::isModelReady(const QString &role, const QVariantMap &request) const
{
    const QString requested = request.value(role).toString();
    if (m_modelSetupManager) {
        // A known requested model decides alone: if it is not installed the recording waits, even
        // when the selected model is ready. An unknown one is passed over and the role's selected
        // model decides, as in modelIdForRole.
        if (!requested.isEmpty()) {
            // On disk and not known to be damaged.
            if (!m_modelSetupManager->resolvedPathForVariant(requested).isEmpty())
                return m_modelSetupManager->variantInstalled(requested);
        }
        return m_modelSetupManager->isRoleReady(role);
    }
    // Without a setup manager the test is only whether the configured file exists.
    const QString configured = role == QLatin1String("whisper") ? m_transcriptionManager->configuredModelPath()
                                                                : m_summaryManager->configuredModelPath();
    return !configured.isEmpty() && QFileInfo::exists(configured);
}

bool ProcessingQueueManager::hasTranscriptionWaiting() const
{
    RecordingList queue{m_recordingManager->getRecordingsQueuedForProcessing()};
    for (Recording *recording : std::as_const(queue.items)) {
        // The current recording keeps its mark until its run ends, so it would otherwise count as
        // waiting for itself.
        if (recording->id() == m_currentRecordingId)
            continue;
        const QVariantMap request = m_recordingManager->peekRerunRequest(recording->id());
        const bool needsTranscription =
            request.value(QStringLiteral("stage")).toString() == QLatin1String("transcription")
            || recording->transcription().isEmpty();
        // A transcription whose model is missing does not count: it cannot start, and summaries
        // put off for it would wait in vain.
        if (needsTranscription && isModelReady(QStringLiteral("whisper"), request))
            return true;
    }
    return false;
}

// --- The screens' reads -------------------------------------------------------------------------

QVariantList ProcessingQueueManager::liveSegments(int recordingId) const
{
    // The first test matters when a screen passes -1: with no live view m_liveRecordingId is -1
    // too, and the ids would match.
    return m_liveRecordingId >= 0 && m_liveRecordingId == recordingId ? m_liveSegmentList : QVariantList();
}

void ProcessingQueueManager::noteLiveViewed(int recordingId)
{
    if (m_liveRecordingId >= 0 && m_liveRecordingId == recordingId)
        m_runStats.liveViewed = true;
}

int ProcessingQueueManager::getRecordingTranscriptionProgress(int recordingId) const
{
    // Looked up with constFind, so a question about an unknown recording adds no entry; its
    // progress reads 0.
    const auto entry = m_progressTable.constFind(recordingId);
    return entry == m_progressTable.constEnd() ? 0 : entry->transcriptionProgress;
}

int ProcessingQueueManager::getRecordingSummaryProgress(int recordingId) const
{
    const auto entry = m_progressTable.constFind(recordingId);
    return entry == m_progressTable.constEnd() ? 0 : entry->summaryProgress;
}

QString ProcessingQueueManager::getRecordingStage(int recordingId) const
{
    // A recording without an entry has not been chosen in this run of the program, or its run was
    // stopped; both read as "waiting".
    const auto entry = m_progressTable.constFind(recordingId);
    return entry == m_progressTable.constEnd() ? QStringLiteral("waiting") : entry->stage;
}
