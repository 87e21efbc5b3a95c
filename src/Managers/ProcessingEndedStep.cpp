// The engine step that ended the previous run of the program itself, held back at the next start.

#include "ProcessingQueueManager.h"

#include "CrashReporter.h"
#include "DiarizationManager.h"
#include "Logger.h"
#include "RecordingManager.h"

#include <QDebug>

// Resumed, such a step would end this run the same way, and every run after it, before the user
// could reach Settings to choose other models: a crash record says the step's own thread ended the
// run, which a kill from outside or a power cut never leaves, nor a crash on another thread (the
// window's, the render thread, a sound thread), so those are resumed as before.
void ProcessingQueueManager::holdBackStepThatEndedRun(const QString &stage)
{
    const QByteArray name = stage.toLatin1();
    if (!CrashReporter::isStepStage(name.constData()) || CrashReporter::isGpuStage(name.constData()))
        return;
    if (stage.startsWith(QLatin1String("diarize"))) {
        // The resumed pass reads the mark and goes on without speakers.
        if (m_diarizationManager)
            m_diarizationManager->markEndedRunsCrashed();
        return;
    }
    QString status;
    QString error;
    QString reason;
    if (stage.startsWith(QLatin1String("whisper-"))) {
        status = QStringLiteral("transcribing");
        error = QStringLiteral("Transcription failed: Morvid stopped during transcription");
        reason = QStringLiteral("transcription_engine");
    } else if (stage.startsWith(QLatin1String("llama-"))) {
        // The chat and the titles run the same model, on threads of their own whose stage reads the
        // same: a summary under way is held back all the same, since that model is what most often
        // ends the program.
        status = QStringLiteral("summarizing");
        error = QStringLiteral("Summary failed: Morvid stopped during the summary");
        reason = QStringLiteral("summary_engine");
    } else {
        return;
    }
    // As a failure of the step's engine: the recording leaves the queue with the reason, and its
    // screens offer the step again, with a choice of model. The part of a transcription already
    // kept stays, so that Try again goes on from it (with the same model and settings).
    for (const int id : m_recordingManager->getRecordingIdsByStatus(status)) {
        MORVID_LOG_WARNING(QStringLiteral("[Queue] recording %1: the last run ended in its step (%2); it is not run "
                                          "again by itself")
                               .arg(id)
                               .arg(stage));
        qCritical() << "Failed processing for recording ID:" << id << "Error:" << error;
        m_recordingManager->clearRerunRequest(id);
        m_recordingManager->unmarkForProcessing(id);
        m_recordingManager->setFailureReason(id, reason);
        m_recordingManager->updateProcessingStatus(id, QStringLiteral("failed"));
    }
}
