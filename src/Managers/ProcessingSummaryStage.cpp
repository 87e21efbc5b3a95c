// The summary and title stages of the queue, the summaries put off for later, and the screens'
// re-runs of a transcript or a summary.

#include "ProcessingQueueManager.h"

#include "AppSettings.h"
#include "ComputeDevices.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "ProcessingTestHold.h"
#include "Recording.h"
#include "RecordingManager.h"
#include "SummaryManager.h"
#include "SummaryPresets.h"

#include <QDebug>

#include <memory>

// Turns an engine's free text into a short fixed key for the run figures. The search is
// case-sensitive and the first matching row wins, so a text holding both "does not fit the" and
// "Failed to create llama context" becomes context_alloc. Rewording an engine message without
// changing its row here turns its class into "other".
QString ProcessingQueueManager::summaryErrorClass(const QString &errorMessage)
{
    // Phrases of the summary engine's failure texts, searched in this order.
    static const char *const table[][2] = {
        {"does not fit the", "context_alloc"},
        {"it exceeds the", "context_limit"},
        {"Failed to create llama context", "context_create"},
        {"llama_decode failed", "decode"},
        {"Llama model not found", "model_missing"},
        {"looks truncated", "model_truncated"},
        {"Llama model file is damaged", "model_damaged"},
        {"Failed to load llama model", "model_load"},
        {"empty after cleanup", "empty_output"},
        {"Input file", "input_file"},
        {"Cannot open input file", "input_file"},
        {"Nothing to summarize", "input_empty"},
        {"okeniz", "tokenize"}, // "Tokenization failed" and "Prompt tokenization produced no tokens"
        {"chat template", "template"},
        {"cancelled", "cancelled"},
    };
    for (const auto &row : table) {
        if (errorMessage.contains(QLatin1String(row[0]), Qt::CaseSensitive))
            return QLatin1String(row[1]);
    }
    return QStringLiteral("other");
}

// All ways out of the speaker stage meet here, with or without a speaker result. It finishes the
// transcript part of the pass and then either starts the summary, puts it off or completes the
// recording.
void ProcessingQueueManager::continueAfterTranscript()
{
    removeTempWav();
    const int id = m_currentRecordingId;
    // Names are carried over before transcriptionReady is emitted and before startSummary builds
    // the speaker-labelled text, so both come after the names are settled.
    restoreSpeakerNames(id);
    m_keptSegments.clear();
    m_keptSegmentsRecordingId = -1;

    const std::unique_ptr<Recording> recording(m_recordingManager->getRecording(id));
    if (!recording) {
        failCurrent(QStringLiteral("Recording not found after transcription"), QStringLiteral("row_missing"),
                    QStringLiteral("failed"));
        return;
    }
    emit transcriptionReady(id);

    // A request with a stage marks a re-run. A re-run makes a new summary even if one exists,
    // while an ordinary pass leaves an existing summary alone.
    const bool isRerun = !m_rerunRequest.value(QStringLiteral("stage")).toString().isEmpty();
    const bool wantSummary = AppSettings::instance()->autoSummarize() && (isRerun || recording->summary().isEmpty());
    if (!wantSummary) {
        completeCurrent(QString());
    } else if (!isRerun && hasTranscriptionWaiting()) {
        // Waiting transcriptions go ahead of an ordinary pass's summary. The summary_pending
        // status is what queueDeferredSummaries searches for later. A re-run does not take this
        // branch, so its summary is not held back by the others.
        MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1: summary put off, a transcription is waiting").arg(id));
        completeCurrent(QStringLiteral("summary_pending"));
    } else if (isModelReady(QStringLiteral("llama"), m_rerunRequest)) {
        // The pointer is only lent: startSummary reads from it before returning and does not keep
        // it, and the row object is freed at the end of this method.
        startSummary(recording.get());
    } else {
        MORVID_LOG_INFO(
            QStringLiteral("[Queue] recording %1: summary model not installed yet, summary deferred").arg(id));
        completeCurrent(QStringLiteral("summary_pending"));
    }
}

// Picks the text, language and preset, then hands the work to the summary manager and returns. The
// outcome arrives through the onSummaryTask methods, which recognise it by m_summaryTaskId.
void ProcessingQueueManager::startSummary(Recording *recording)
{
    const int id = recording->id();
    m_currentStage = QStringLiteral("summary");
    m_summaryProgress = 0;
    setEntryStage(id, m_currentStage);
    const QString backend = llamaBackendForDevice(AppSettings::instance()->computeDevice());
    // An empty backend name is recorded as cpu, so the run figures do not show a blank.
    m_runStats.summaryBackend = backend.isEmpty() ? QStringLiteral("cpu") : backend;
    m_recordingManager->updateProcessingStatus(id, QStringLiteral("summarizing"));
    holdForTestIfAsked(QStringLiteral("summarizing"), id);
    emit currentStageChanged(m_currentStage);
    emit summaryProgressChanged(0);

    // The user's edited text comes first, then the transcript with speaker labels, then the plain
    // transcript. Trimming makes an edit of nothing but spaces count as no edit.
    QString text = recording->editedTranscription().trimmed();
    if (text.isEmpty())
        text = m_recordingManager->buildSpeakerLabelledTranscript(id);
    if (text.isEmpty())
        text = recording->transcription();
    if (text.isEmpty()) {
        failCurrent(QStringLiteral("Transcription text is empty, cannot generate summary"),
                    QStringLiteral("empty_transcript"), QStringLiteral("failed"));
        return;
    }
    qDebug() << "Starting summary for recording ID:" << id;

    // The recording's own language is preferred; the fallback is used only when none is stored.
    QString language = m_recordingManager->language(id);
    if (language.isEmpty())
        language = m_fallbackLanguage;
    // The preset comes from the re-run request, else from the recording, else from the settings.
    QString preset = m_rerunRequest.value(QStringLiteral("preset")).toString();
    if (preset.isEmpty())
        preset = m_recordingManager->summaryPreset(id);
    if (preset.isEmpty())
        preset = AppSettings::instance()->summaryPreset();
    // The preset is remembered because onSummaryTaskCompleted stores it with the result, and by
    // then the settings may have changed.
    m_summaryPresetUsed = normalizeSummaryPreset(preset);
    m_summaryTaskId = m_summaryManager->summarizeText(text, language, rerunModelPath(QStringLiteral("llama")),
                                                      m_summaryPresetUsed,
                                                      AppSettings::instance()->customSummaryPrompt());
}

// Looks up the recording of a title task and forgets the task in one step. An unknown task gives
// 0, so callers check contains first.
int ProcessingQueueManager::takeTitleTask(const QString &taskId)
{
    return m_titleTasks.take(taskId);
}

void ProcessingQueueManager::onSummaryTaskStarted(const QString &taskId)
{
    // The empty check is needed because m_summaryTaskId is itself empty between summaries, and an
    // empty task id would otherwise match it.
    if (taskId != m_summaryTaskId || taskId.isEmpty())
        return;
    qDebug() << "Summary task started:" << taskId;
}

void ProcessingQueueManager::onSummaryTaskProgress(const QString &taskId, int progress)
{
    if (taskId != m_summaryTaskId || taskId.isEmpty())
        return;
    m_summaryProgress = progress;
    // The table is searched with find, as indexing would create an entry for a recording that no
    // longer has one.
    const auto entry = m_progressTable.find(m_currentRecordingId);
    if (entry != m_progressTable.end())
        entry->summaryProgress = progress;
    emit summaryProgressChanged(progress);
}

// Title tasks and summary tasks report through the same signals, so titles are sorted out first. A
// title can arrive when another recording is already current, which is why its id comes from
// m_titleTasks and not from m_currentRecordingId.
void ProcessingQueueManager::onSummaryTaskCompleted(const QString &taskId, const QString &resultText)
{
    if (m_titleTasks.contains(taskId)) {
        const int id = takeTitleTask(taskId);
        // The log line is written only when the recording manager accepted the title.
        if (m_recordingManager->setGeneratedTitle(id, resultText))
            MORVID_LOG_INFO(QStringLiteral("[Queue] recording %1 titled from its summary").arg(id));
        return;
    }
    if (taskId != m_summaryTaskId || taskId.isEmpty())
        return;
    const int id = m_currentRecordingId;
    qDebug() << "Summary completed, text length:" << resultText.size() << "chars";
    // An empty result fails the run before anything is stored, so the existing summary is not
    // replaced by nothing.
    if (resultText.isEmpty()) {
        failCurrent(QStringLiteral("Summary result is empty"), QStringLiteral("empty_summary"),
                    QStringLiteral("failed"));
        return;
    }
    // Archiving has to come before updateSummary, which writes over the summary held until now.
    m_recordingManager->archiveCurrent(id, QStringLiteral("summary"));
    m_recordingManager->setResultModel(id, QStringLiteral("summary"), modelIdForRole(QStringLiteral("llama")));
    m_recordingManager->updateSummary(id, resultText);
    m_recordingManager->setSummaryPreset(id, m_summaryPresetUsed);

    // Only a title marked as generated is replaced, so one the user chose stays. The pass does not
    // wait for the title task; its result is handled at the top of this method when it comes.
    if (AppSettings::instance()->autoTitles() && m_recordingManager->isTitleGenerated(id)) {
        const QString titleTask = m_summaryManager->generateTitle(resultText, m_recordingManager->language(id),
                                                                  rerunModelPath(QStringLiteral("llama")));
        m_titleTasks.insert(titleTask, id);
    }
    emit summaryReady(id);
    // Once the id is cleared, a late signal of this task no longer matches and cannot touch the
    // next recording.
    m_summaryTaskId.clear();
    const auto entry = m_progressTable.find(id);
    if (entry != m_progressTable.end())
        entry->summaryProgress = 100;
    completeCurrent(QString());
}

// A failed title is only logged, because the summary it was made from is already stored. A failed
// summary fails the whole run, with its error class kept in the run figures.
void ProcessingQueueManager::onSummaryTaskFailed(const QString &taskId, const QString &errorMessage)
{
    if (m_titleTasks.contains(taskId)) {
        const int id = takeTitleTask(taskId);
        MORVID_LOG_WARNING(QStringLiteral("[Queue] title for recording %1 failed: %2").arg(id).arg(errorMessage));
        return;
    }
    if (taskId != m_summaryTaskId || taskId.isEmpty())
        return;
    qCritical() << "Summary failed:" << errorMessage;
    m_runStats.summaryError = summaryErrorClass(errorMessage);
    // Model setup shows the model as needing setting up again, so the summaries after this one
    // wait for it (put off) instead of failing one by one.
    if (m_runStats.summaryError == u"model_damaged" && m_modelSetupManager)
        m_modelSetupManager->markFileDamaged(modelIdForRole(QStringLiteral("llama")), errorMessage);
    failCurrent(QStringLiteral("Summary failed: ") + errorMessage, QStringLiteral("summary_engine"),
                QStringLiteral("failed"));
}

// Brings back the recordings that continueAfterTranscript completed as summary_pending. It does
// nothing while automatic summaries are off or the model is not ready, so the rows keep their
// status for a later call. The empty map asks about the model without any re-run choice.
void ProcessingQueueManager::queueDeferredSummaries()
{
    if (!AppSettings::instance()->autoSummarize() || !isModelReady(QStringLiteral("llama"), QVariantMap()))
        return;
    int marked = 0;
    for (const int id : m_recordingManager->getRecordingIdsByStatus(QStringLiteral("summary_pending"))) {
        // A mark can start the queue, which may already have taken this row up.
        if (id == m_currentRecordingId)
            continue;
        // Only rows the manager accepted are counted, so the log gives the number really queued.
        if (m_recordingManager->markForProcessing(id))
            ++marked;
    }
    if (marked > 0)
        MORVID_LOG_INFO(QStringLiteral("[Queue] %1 deferred summar(ies) queued").arg(marked));
}

// Files a request for a new transcription and returns whether it was accepted. For a recording
// whose status is not failed, the checkpoint is dropped first, so the work starts from the
// beginning.
bool ProcessingQueueManager::rerunTranscription(int recordingId, const QString &whisperModelId,
                                                const QString &language)
{
    // A failed run keeps its checkpoint only on purpose (every other failure drops it): a transcript
    // that was made but could not be stored, or a transcription held back because it ended the
    // program. This run goes on from it; the engine takes it over only when it was made from the
    // same audio, model and settings.
    if (m_recordingManager->getProcessingStatus(recordingId) != QLatin1String("failed"))
        m_recordingManager->clearTranscriptCheckpoint(recordingId);
    return m_recordingManager->requestRerun(recordingId, QStringLiteral("transcription"), whisperModelId, QString(),
                                            QString(), language);
}

// A summary is refused while the transcript it would be based on is about to change. For the
// current recording the running stage decides: refused during "transcription" or "diarization",
// passed on to requestRerun during "summary". For any other recording a transcription request
// still waiting decides, since the new request must not displace it.
bool ProcessingQueueManager::rerunSummary(int recordingId, const QString &llamaModelId, const QString &preset)
{
    bool refused;
    // The check for a positive id keeps an id of 0 or less from matching when no recording is
    // current.
    if (recordingId == m_currentRecordingId && recordingId > 0)
        refused = m_currentStage == QLatin1String("transcription") || m_currentStage == QLatin1String("diarization");
    else
        refused = m_recordingManager->peekRerunRequest(recordingId).value(QStringLiteral("stage")).toString()
                  == QLatin1String("transcription");
    if (refused) {
        MORVID_LOG_INFO(
            QStringLiteral("[Queue] recording %1: summary request ignored — it is being transcribed").arg(recordingId));
        return false;
    }
    return m_recordingManager->requestRerun(recordingId, QStringLiteral("summary"), QString(), llamaModelId, preset,
                                            QString());
}
