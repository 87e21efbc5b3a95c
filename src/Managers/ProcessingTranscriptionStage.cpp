// The transcription stage of the queue: audio preparation, the task, live segments, checkpoints,
// channel attribution and the stored transcript.

#include "ProcessingQueueManager.h"

#include "AppSettings.h"
#include "AudioFinalizer.h"
#include "AudioProbe.h"
#include "ComputeDevices.h"
#include "DiarizationMemory.h"
#include "Logger.h"
#include "LoudnessSidecar.h"
#include "ModelSetupManager.h"
#include "ProcessingTestHold.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "SpeakerAttribution.h"
#include "SystemResources.h"
#include "TranscriptionManager.h"
#include "WhisperEngine.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <memory>

// Turns the engine's message into the short reason code that failCurrent() receives. The match is
// on the message text itself, so rewording one of these messages at its source drops it to the
// general "transcription_engine", and a damaged model would no longer be marked for setup.
QString ProcessingQueueManager::transcriptionFailureReason(const QString &errorMessage)
{
    if (errorMessage == QLatin1String("No speech found in this recording"))
        return QStringLiteral("no_speech");
    if (errorMessage == QLatin1String("Transcription produced no text"))
        return QStringLiteral("no_text");
    // The model file itself is at fault (WhisperEngine::loadModel): it has to be set up again.
    if (errorMessage.startsWith(QLatin1String("Whisper model file is damaged: "))
        || errorMessage.startsWith(QLatin1String("Whisper model looks truncated ")))
        return QStringLiteral("model_damaged");
    return QStringLiteral("transcription_engine");
}

// Scales the character count to one minute of speech and cuts off the fraction: 900 characters in
// 90 s give 900 / 1.5 = 600. Under one second of speech the figure would be meaningless or a
// division by zero, so -1 stands for "not measured".
int ProcessingQueueManager::charsPerSpeechMinute(int characters, double speechSeconds)
{
    if (speechSeconds < 1.0)
        return -1;
    return int(double(characters) / (speechSeconds / 60.0));
}

// Puts the recording into the transcribing state and hands its file to the converter;
// onAudioPrepared() or onAudioPrepareFailed() carries on from there. All fields those two read
// have to be set before prepare(), because the answer can arrive before that call returns.
void ProcessingQueueManager::startTranscription(Recording *recording)
{
    const int id = recording->id();
    const QDateTime queuedAt = recording->queuedAt();
    if (queuedAt.isValid()) {
        m_runStats.queueWaitSeconds = int(queuedAt.secsTo(QDateTime::currentDateTime()));
        const QDateTime readyAt = m_modelSetupManager ? m_modelSetupManager->whisperReadyAt() : QDateTime();
        // Only a model that became ready after the recording was queued made it wait: queued at
        // 10:00:00 and ready at 10:00:40 gives 40, ready at 09:59 gives 0.
        m_runStats.modelsWaitSeconds = readyAt.isValid() && readyAt > queuedAt ? int(queuedAt.secsTo(readyAt)) : 0;
    }
    m_runStats.transcriptionStartedMs = QDateTime::currentMSecsSinceEpoch();
    const QString whisperId = modelIdForRole(QStringLiteral("whisper"));
    const QString serverId = ModelSetupManager::serverIdForLocalId(whisperId);
    m_runStats.whisperModel = serverId.isEmpty() ? whisperId : serverId;

    m_currentStage = QStringLiteral("transcription");
    m_transcriptionProgress = 0;
    setEntryStage(id, m_currentStage);
    m_recordingManager->updateProcessingStatus(id, QStringLiteral("transcribing"));
    emit currentStageChanged(m_currentStage);
    emit transcriptionProgressChanged(0);

    m_tempWavPath.clear();
    m_runStats.convertError.clear();
    // Marks which recording the converter is working for. The answer is accepted only while this
    // id still equals m_currentRecordingId, which is how a late answer for a cancelled run is
    // recognised.
    m_convertingRecordingId = id;
    m_convertingSourcePath = recording->filePath();

    m_liveRecordingId = id;
    // The task does not exist yet, so the live view belongs to a recording but to no task;
    // onAudioPrepared() fills in the id once the task is created.
    m_liveTaskId.clear();
    m_liveSegmentList.clear();
    emit liveRecordingChanged();

    // A file the decoder reads directly is answered inside this call.
    m_converter.prepare(m_convertingSourcePath);
}

void ProcessingQueueManager::onAudioPrepareFailed()
{
    const int id = m_convertingRecordingId;
    // Cleared before the check, so a second answer for the same conversion finds -1 and is
    // ignored.
    m_convertingRecordingId = -1;
    if (id < 0 || id != m_currentRecordingId)
        return;
    m_runStats.convertError = m_converter.failureReason();
    failCurrent(QStringLiteral("Failed to convert audio file to WAV: ") + m_convertingSourcePath,
                QStringLiteral("audio_convert"), QStringLiteral("failed"));
}

// Creates the transcription task for the prepared audio and decides whether speaker identification
// runs beside it. The path equals the source path when no conversion was needed; any other path is
// a temporary file that this run has to clean up.
void ProcessingQueueManager::onAudioPrepared(const QString &wavPath)
{
    const int id = m_convertingRecordingId;
    m_convertingRecordingId = -1;
    if (id < 0 || id != m_currentRecordingId) {
        // The run was cancelled or stopped meanwhile; never delete the user's own audio.
        if (wavPath != m_convertingSourcePath)
            QFile::remove(wavPath);
        return;
    }
    if (wavPath != m_convertingSourcePath) {
        // Set only for a converted file. When the source is read directly it stays empty, so the
        // user's own recording is never noted as temporary.
        m_tempWavPath = wavPath;
        takeDecodedLength(id, wavPath);
    }

    const QFileInfo wav(wavPath);
    // Only the last suffix is dropped, so "talk.v2.wav" becomes "talk.v2_transcription.json" in
    // the same folder.
    const QString outputPath = wav.absolutePath() + QLatin1Char('/') + wav.completeBaseName()
                               + QStringLiteral("_transcription.json");
    qDebug() << "Starting transcription for recording ID:" << id;
    qDebug() << "Input:" << wavPath;
    qDebug() << "Output JSON:" << outputPath;

    // Model and language come from the rerun request, and the language is an empty string when
    // none was asked for. The checkpoint is the one onTranscriptionTaskCheckpoint() saved for this
    // recording. The returned id is what every task slot below compares against.
    m_transcriptionTaskId = m_transcriptionManager->createTask(
        wavPath, outputPath, TranscriptionTask::JSON, rerunModelPath(QStringLiteral("whisper")),
        m_rerunRequest.value(QStringLiteral("language")).toString(), m_recordingManager->transcriptCheckpoint(id));
    if (m_liveRecordingId >= 0)
        m_liveTaskId = m_transcriptionTaskId;

    // Speakers beside the transcription only when whisper has a GPU and memory holds both.
    const bool whisperOnCpu = ComputeDevices::resolveBackend(AppSettings::instance()->computeDevice()).isEmpty();
    bool memoryShort = false;
    if (!whisperOnCpu) {
        // The caller owns the object getRecording() returns, hence the unique_ptr. If the
        // recording cannot be read, memoryShort stays false and diarization starts at once.
        const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(id));
        memoryShort = recording
                      && lacksMemoryForParallelDiarization(availablePageFileBytes(), recording->durationSeconds());
    }
    if (whisperOnCpu || memoryShort) {
        MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: speakers after the transcript (%2)")
                            .arg(id)
                            .arg(whisperOnCpu ? QStringLiteral("whisper on the CPU")
                                              : QStringLiteral("too little memory for both at once")));
    } else {
        startDiarization(id);
    }
}

// A header can announce more than the file holds (a cut-off MP3 keeps its whole length there, and
// both libsndfile and FFmpeg's probe read it): the converted file holds what was decoded, and the
// recording takes its length.
void ProcessingQueueManager::takeDecodedLength(int recordingId, const QString &decodedPath)
{
    const int seconds = AudioProbe::sndfileDurationSeconds(decodedPath, false);
    // A length of zero or less leaves the stored one alone, and the line is logged only when
    // setDurationSeconds() reports success.
    if (seconds <= 0 || !m_recordingManager->setDurationSeconds(recordingId, seconds))
        return;
    MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: %2 s of audio decoded, which is its length now")
                        .arg(recordingId)
                        .arg(seconds));
}

// --- Task slots -----------------------------------------------------------------------------------

void ProcessingQueueManager::onTranscriptionTaskStarted(const QString &taskId)
{
    // The empty check matters because m_transcriptionTaskId is itself empty between tasks: without
    // it, a signal carrying an empty id would match. The other task slots use the same guard to
    // drop signals of earlier tasks.
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    qDebug() << "Transcription task started:" << taskId;
}

void ProcessingQueueManager::onTranscriptionTaskProgress(const QString &taskId, int progress)
{
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    m_transcriptionProgress = progress;
    // Looked up with find() because operator[] would insert an entry for a recording that has
    // none.
    const auto entry = m_progressTable.find(m_currentRecordingId);
    if (entry != m_progressTable.end())
        entry->transcriptionProgress = progress;
    emit transcriptionProgressChanged(progress);
}

void ProcessingQueueManager::onTranscriptionTaskSegments(const QString &taskId,
                                                         const QList<TranscriptionSegment> &segments)
{
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    const QVariantList added = appendLiveSegments(taskId, segments);
    if (added.isEmpty())
        return;
    // Taken once per run, at the first batch that holds any text; a negative value means no
    // segment has come yet. Whole seconds, so 4900 ms counts as 4.
    if (m_runStats.firstSegmentSeconds < 0 && m_runStats.transcriptionStartedMs > 0)
        m_runStats.firstSegmentSeconds =
            int((QDateTime::currentMSecsSinceEpoch() - m_runStats.transcriptionStartedMs) / 1000);
    emit liveSegmentsAdded(m_liveRecordingId, added);
}

void ProcessingQueueManager::onTranscriptionTaskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch)
{
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    // The hold comes only after a successful save, so a test that kills the process here finds the
    // checkpoint in the library.
    if (m_currentRecordingId > 0 && m_recordingManager->saveTranscriptCheckpoint(m_currentRecordingId, batch))
        holdForTestIfAsked(QStringLiteral("transcribing"), m_currentRecordingId);
}

// Adds a batch to the live list and returns just the new entries, which the caller sends on as an
// increment. Returns nothing when no recording is shown live, when the batch belongs to another
// task, or when all its segments are without text.
QVariantList ProcessingQueueManager::appendLiveSegments(const QString &taskId,
                                                        const QList<TranscriptionSegment> &segments)
{
    QVariantList added;
    if (m_liveRecordingId < 0 || taskId != m_liveTaskId)
        return added;
    for (const TranscriptionSegment &segment : segments) {
        if (segment.text.isEmpty())
            continue;
        added.append(QVariantMap{{QStringLiteral("startTime"), segment.start},
                                 {QStringLiteral("endTime"), segment.end},
                                 {QStringLiteral("text"), segment.text}});
    }
    m_liveSegmentList.append(added);
    return added;
}

void ProcessingQueueManager::onTranscriptionTaskFailed(const QString &taskId, const QString &errorMessage)
{
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    removeTempWav();
    qCritical() << "Transcription failed:" << errorMessage;
    noteTranscriptionDevice();
    const QString reason = transcriptionFailureReason(errorMessage);
    // Model setup shows the model as needing setting up again before the next recording is
    // taken, so the recordings after this one wait for it instead of failing one by one.
    if (reason == u"model_damaged" && m_modelSetupManager)
        m_modelSetupManager->markFileDamaged(modelIdForRole(QStringLiteral("whisper")), errorMessage);
    failCurrent(QStringLiteral("Transcription failed: ") + errorMessage, reason, QStringLiteral("failed"));
}

// Reads what the engine reports about its latest run, so it has to be called as the task ends,
// before another run can replace it. Failure, save error and success all pass through here.
void ProcessingQueueManager::noteTranscriptionDevice()
{
    const QPair<QString, QString> device = WhisperEngine::lastRunDevice();
    m_runStats.backend = device.first.isEmpty() ? QStringLiteral("unknown") : device.first;
    m_runStats.backendFallbackReason = device.second;
}

// Labels each segment by the channel it was heard on, using the loudness file beside the
// recording. Without a readable file of exactly two channels both lists stay empty, meaning no
// speakers. Otherwise there is one label per segment in the same order, and an empty label where
// neither side could be chosen.
QStringList ProcessingQueueManager::channelSpeakerLabels(int id, const QList<TranscriptionSegment> &segments,
                                                        QStringList *speakerLabels)
{
    speakerLabels->clear();
    const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(id));
    LoudnessSidecar sidecar;
    if (!recording || !readLoudnessSidecar(AudioFinalizer::loudnessSidecarPath(recording->filePath()), sidecar)
        || sidecar.channels != 2)
        return {}; // no speakers
    ChannelStats stats;
    const std::vector<int> attribution = attributeSegmentsByChannel(sidecar, segments, &stats);
    *speakerLabels = {QStringLiteral("me"), QStringLiteral("others")};
    QStringList labels;
    int attributed = 0;
    for (int i = 0; i < segments.size(); ++i) {
        // The attribution may be shorter than the segment list; segments past its end count as
        // undecided.
        const int side = i < int(attribution.size()) ? attribution[size_t(i)] : -1;
        labels.append(side == 0 ? QStringLiteral("me") : side == 1 ? QStringLiteral("others") : QString());
        // Segments that already carry a speaker id count as attributed in the log line, even when
        // their channel label is empty.
        if (side == 0 || side == 1 || segments[i].speakerId >= 0)
            ++attributed;
    }
    MORVID_LOG_INFO(QStringLiteral("[ProcessingQueueManager] Speakers: %1/%2 segments attributed (mic floor %3, "
                                   "system floor %4, echo coupling %5)")
                        .arg(attributed)
                        .arg(segments.size())
                        .arg(double(stats.micFloor), 0, 'f', 4)
                        .arg(double(stats.systemFloor), 0, 'f', 4)
                        .arg(double(stats.echoCoupling), 0, 'f', 2));
    return labels;
}

// Stores the finished transcript, then records the run's figures, and only then judges the result.
// A suspect transcript is therefore already saved and announced when the run is failed; a good one
// goes on to the speakers.
void ProcessingQueueManager::onTranscriptionTaskCompleted(const QString &taskId, const TranscriptionResult &result)
{
    if (taskId != m_transcriptionTaskId || taskId.isEmpty())
        return;
    const int id = m_currentRecordingId;
    qDebug() << "Transcription completed:" << result.segments.size() << "segments";
    if (result.language.isEmpty() && !m_fallbackLanguage.isEmpty())
        qDebug() << "[ProcessingQueueManager] Whisper language empty, using fallback:" << m_fallbackLanguage;
    else
        qDebug() << "[ProcessingQueueManager] Whisper detected language:" << result.language;

    QList<TranscriptionSegment> segments = result.segments;
    // Has to come before storeTranscript(), which replaces the transcript these names belong to.
    // The suspect branch below puts them back.
    snapshotSpeakerNames(id);
    RecordingManager::TranscriptWrite write;
    write.text = result.text;
    write.language = result.language;
    write.modelId = modelIdForRole(QStringLiteral("whisper"));
    write.speakerSource = QStringLiteral("channel");
    write.segmentLabels = channelSpeakerLabels(id, segments, &write.speakerLabels);
    // One write: the old transcript stays whole when it fails, and so does the checkpoint, which
    // goes in the same transaction; a kill finds either the transcript or the checkpoint.
    QString saveError;
    if (!m_recordingManager->storeTranscript(id, write, &segments, &saveError)) {
        // The old transcript and its speakers are still in place, so there is nothing to restore
        // and the snapshot is dropped.
        m_speakerSnapshot.clear();
        m_speakerSnapshotRecordingId = -1;
        m_transcriptionTaskId.clear();
        noteTranscriptionDevice();
        // KeepCheckpoint leaves the saved parts in place, so the work done so far is not lost with
        // the failed write.
        failCurrent(QStringLiteral("Transcript could not be saved: ") + saveError, QStringLiteral("transcript_save"),
                    QStringLiteral("failed"), KeepCheckpoint);
        return;
    }
    // Taken after storeTranscript(), which received a pointer to this list, so the kept copy
    // matches the list as that call left it.
    m_keptSegments = segments;
    m_keptSegmentsRecordingId = id;
    resetLiveView();

    if (m_runStats.transcriptionStartedMs > 0)
        m_runStats.transcribeSeconds =
            int((QDateTime::currentMSecsSinceEpoch() - m_runStats.transcriptionStartedMs) / 1000);
    noteTranscriptionDevice();
    measureSleepSinceQueued();
    m_runStats.suspectReason = result.suspect ? result.suspectReason : QString();
    m_runStats.retried = result.secondPass;
    m_runStats.charsPerSpeechMinute = charsPerSpeechMinute(int(result.text.size()), result.speechSeconds);

    // Removes the reason of an earlier failed attempt. A suspect result gets its own through
    // failCurrent() further down.
    m_recordingManager->setFailureReason(id, QString());
    emit transcriptSaved(id, result.suspect);
    m_recordingManager->clearRerunRequest(id);
    // From here on, late signals of this task fail the guard at the top of the slots.
    m_transcriptionTaskId.clear();
    const auto entry = m_progressTable.find(id);
    if (entry != m_progressTable.end())
        entry->transcriptionProgress = 100;

    // With another recording waiting, the model stays loaded and need not be read again; otherwise
    // its memory is given up before the speakers are worked on.
    if (!hasTranscriptionWaiting())
        m_transcriptionManager->releaseModelIfIdle();

    if (result.suspect) {
        restoreSpeakerNames(id);
        failCurrent(QStringLiteral("Transcript looks wrong (%1)").arg(result.suspectReason),
                    QStringLiteral("transcript_suspect"), QStringLiteral("suspect"));
        // Returning here keeps a suspect transcript from going on to followUpSpeakers().
        return;
    }
    followUpSpeakers(id);
}
