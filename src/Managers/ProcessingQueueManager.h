#pragma once

// The processing queue ("processingQueueManager" in QML): takes every recording that needs work,
// one at a time and oldest first, through audio preparation, transcription, speaker
// identification, summary and title; writes each step's status to the library before it emits
// the matching signal; resumes what an interrupted run of the program left; puts summaries off
// while transcriptions wait or the summary model is missing; keeps the computer awake while it
// works; and keeps figures about the current run for the usage statistics.
//
// Main thread only, no locks of its own. The engines' managers report from their workers through
// queued signals that arrive here; every result is matched by its task id, so a late result of a
// cancelled task changes nothing.
//
// The stages live in files of their own: ProcessingTranscriptionStage.cpp,
// ProcessingSpeakerStage.cpp, ProcessingSummaryStage.cpp and ProcessingRunFigures.cpp; the step
// that ended the last run of the program is held back in ProcessingEndedStep.cpp.

#include "AudioConverter.h"
#include "ProcessingRunStats.h"
#include "TranscriptionTypes.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

class DiarizationManager;
class ModelSetupManager;
class Recording;
class RecordingManager;
class SummaryManager;
class TranscriptionManager;

// Blocks automatic system sleep while awake is true (a logind idle inhibitor on Linux); logs the
// change, or once that nothing answers.
void setSystemSleepBlocked(bool awake);

class ProcessingQueueManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
    Q_PROPERTY(int currentRecordingId READ currentRecordingId NOTIFY currentRecordingChanged)
    Q_PROPERTY(QString currentStage READ currentStage NOTIFY currentStageChanged)
    Q_PROPERTY(int transcriptionProgress READ transcriptionProgress NOTIFY transcriptionProgressChanged)
    Q_PROPERTY(int summaryProgress READ summaryProgress NOTIFY summaryProgressChanged)
    Q_PROPERTY(int liveRecordingId READ liveRecordingId NOTIFY liveRecordingChanged)

public:
    // Per recording, for the screens: made when the recording is chosen, kept with its last stage
    // for the rest of the program's run (a stopped queue drops the entry of the run it stopped).
    struct RecordingProgress
    {
        QString stage;
        int transcriptionProgress = 0;
        int summaryProgress = 0;
    };

    // A named speaker's span of the previous transcript.
    struct SpeakerSpan
    {
        QString name;
        double start = 0.0;
        double end = 0.0;
    };

    ProcessingQueueManager(RecordingManager *recordingManager, TranscriptionManager *transcriptionManager,
                           SummaryManager *summaryManager, QObject *parent = nullptr);
    // Destroys the members only (a running conversion is stopped by the converter); cancels no task.
    ~ProcessingQueueManager() override;

    void setDiarizationManager(DiarizationManager *manager);
    void setModelSetupManager(ModelSetupManager *manager);
    // The application language setting ("system", "de", "pt_BR" ...).
    void setFallbackLanguage(const QString &appLanguage);
    QString fallbackLanguage() const { return m_fallbackLanguage; }

    const ProcessingRunStats &runStats() const { return m_runStats; }
    // The stage of the last cancelled recording ("queued" when it was not running).
    QString cancelledStage() const { return m_runStats.cancelledStage; }

    bool isProcessing() const { return m_isProcessing; }
    int currentRecordingId() const { return m_currentRecordingId; }
    QString currentStage() const { return m_currentStage; }
    int transcriptionProgress() const { return m_transcriptionProgress; }
    int summaryProgress() const { return m_summaryProgress; }
    int liveRecordingId() const { return m_liveRecordingId; }
    // How many recordings have a progress entry (for tests and the memory benchmark).
    int progressEntryCount() const { return int(m_progressTable.size()); }

    // Before the first startProcessing of the program's run: the engine step whose own thread ended
    // the previous run (its crash stage, CrashReporter::stepThatEndedRun; empty when none did, also
    // when another thread crashed) is not run again by itself. Its recording shows the step as
    // failed instead: a transcription or summary fails with its engine's reason (a transcription
    // keeps its checkpoint, for Try again), speakers are marked "crashed" and the resumed pass
    // goes on without them. A GPU step is resumed: the engine policy sends it to the CPU.
    void holdBackStepThatEndedRun(const QString &stage);

    Q_INVOKABLE void startProcessing();
    Q_INVOKABLE void queueDeferredSummaries();
    Q_INVOKABLE void stopProcessing();
    Q_INVOKABLE void cancelRecording(int recordingId);
    Q_INVOKABLE bool rerunTranscription(int recordingId, const QString &whisperModelId,
                                        const QString &language = QString());
    Q_INVOKABLE bool rerunSummary(int recordingId, const QString &llamaModelId = QString(),
                                  const QString &preset = QString());
    Q_INVOKABLE QVariantList liveSegments(int recordingId) const;
    Q_INVOKABLE void noteLiveViewed(int recordingId);
    Q_INVOKABLE int getRecordingTranscriptionProgress(int recordingId) const;
    Q_INVOKABLE int getRecordingSummaryProgress(int recordingId) const;
    Q_INVOKABLE QString getRecordingStage(int recordingId) const;

    // The class of a summary engine's failure text for the usage figures: the first phrase of a
    // fixed table found in it, else "other".
    static QString summaryErrorClass(const QString &errorMessage);
    // The stored failure reason of a transcription engine's failure text.
    static QString transcriptionFailureReason(const QString &errorMessage);
    // Characters per minute of speech; -1 below one second of speech.
    static int charsPerSpeechMinute(int characters, double speechSeconds);
    // The fallback language for an application language setting and a system locale name.
    static QString fallbackLanguageFor(const QString &appLanguage, const QString &systemLocaleName);

signals:
    void processingStateChanged(bool isProcessing);
    void currentRecordingChanged(int recordingId);
    void currentStageChanged(const QString &stage);
    void transcriptionProgressChanged(int progress);
    void summaryProgressChanged(int progress);
    void liveRecordingChanged();
    void liveSegmentsAdded(int recordingId, const QVariantList &segments);
    void recordingProcessingCompleted(int recordingId);
    void transcriptionReady(int recordingId);
    void summaryReady(int recordingId);
    void recordingProcessingFailed(int recordingId, const QString &error);
    void recordingCancelled(int recordingId);
    void transcriptSaved(int recordingId, bool suspect);
    void modelsUnavailable(const QString &reason);

private slots:
    void onTranscriptionTaskStarted(const QString &taskId);
    void onTranscriptionTaskProgress(const QString &taskId, int progress);
    void onTranscriptionTaskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void onTranscriptionTaskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void onTranscriptionTaskCompleted(const QString &taskId, const TranscriptionResult &result);
    void onTranscriptionTaskFailed(const QString &taskId, const QString &errorMessage);
    void onSummaryTaskStarted(const QString &taskId);
    void onSummaryTaskProgress(const QString &taskId, int progress);
    void onSummaryTaskCompleted(const QString &taskId, const QString &resultText);
    void onSummaryTaskFailed(const QString &taskId, const QString &errorMessage);

private:
    void abandonCurrentWork();
    // Queue and run ends.
    void processNext();
    void completeCurrent(const QString &statusOverride);
    // A failure whose transcript was not stored keeps the resume checkpoint, so the next run
    // starts where this one got to.
    enum CheckpointOnFailure { DropCheckpoint, KeepCheckpoint };
    void failCurrent(const QString &error, const QString &failureReason, const QString &status,
                     CheckpointOnFailure checkpoint = DropCheckpoint);
    void endRun(); // the common tail of a run's end: idle state and its signals
    void resetLiveView();
    void removeTempWav();
    void dropSpeakerWork(int recordingId);
    void setEntryStage(int recordingId, const QString &stage);
    QString modelIdForRole(const QString &role) const;
    QString rerunModelPath(const QString &role) const;
    bool isModelReady(const QString &role, const QVariantMap &request) const;
    bool hasTranscriptionWaiting() const;

    // Transcription stage.
    void startTranscription(Recording *recording);
    void onAudioPrepared(const QString &wavPath);
    void onAudioPrepareFailed();
    void takeDecodedLength(int recordingId, const QString &decodedPath);
    QVariantList appendLiveSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void noteTranscriptionDevice();
    // The speaker labels of the loudness side file's two channels ("me", "others"): one per
    // segment, empty for neither; `speakerLabels` gets both, or nothing without a two-channel file.
    QStringList channelSpeakerLabels(int recordingId, const QList<TranscriptionSegment> &segments,
                                     QStringList *speakerLabels);

    // Speaker stage.
    void startDiarization(int recordingId);
    void onDiarizationEnded(int recordingId);
    // The kept turns applied, then the rest of the pass (once they are written).
    void applyPendingDiarization(int recordingId);
    void snapshotSpeakerNames(int recordingId);
    void restoreSpeakerNames(int recordingId);
    void followUpSpeakers(int recordingId);
    // A stored transcript whose speakers an ended run owed: the speaker stage on the stored
    // segments, then the rest of the pass.
    void resumeSpeakers(int recordingId);
    void waitForSpeakers(int recordingId);

    // Summary and title stages.
    void continueAfterTranscript();
    void startSummary(Recording *recording);
    int takeTitleTask(const QString &taskId);

    // Run figures.
    int secondsSinceQueued() const;
    void measureSleepSinceQueued();
    void sampleAwakeClock();

    QPointer<DiarizationManager> m_diarizationManager;
    int m_diarizationAwaitedId = -1;
    int m_diarizationRunningId = -1;
    int m_diarizationWaitingId = -1;
    int m_speakersWritingId = -1; // its pass goes on when its speaker turns are written
    QSet<int> m_speakersOwed; // resumed from "diarizing" without their speakers
    QSet<int> m_speakersHeldBack; // resumed after their speaker identification ended the program
    QSet<int> m_resumed; // interrupted runs, taken up before the recordings queued after them
    QList<TranscriptionSegment> m_keptSegments;
    int m_keptSegmentsRecordingId = -1;
    QList<SpeakerSpan> m_speakerSnapshot;
    int m_speakerSnapshotRecordingId = -1;
    int m_liveRecordingId = -1;
    QString m_liveTaskId;
    QVariantList m_liveSegmentList;
    int m_convertingRecordingId = -1;
    QString m_convertingSourcePath;
    RecordingManager *m_recordingManager = nullptr;
    TranscriptionManager *m_transcriptionManager = nullptr;
    SummaryManager *m_summaryManager = nullptr;
    AudioConverter m_converter;
    bool m_isProcessing = false;
    int m_currentRecordingId = -1;
    QString m_currentStage;
    QPointer<ModelSetupManager> m_modelSetupManager;
    QVariantMap m_rerunRequest;
    int m_transcriptionProgress = 0;
    int m_summaryProgress = 0;
    QString m_transcriptionTaskId;
    QString m_summaryTaskId;
    QString m_summaryPresetUsed;
    QHash<QString, int> m_titleTasks;
    QString m_tempWavPath;
    QString m_fallbackLanguage;
    QMap<int, RecordingProgress> m_progressTable;
    ProcessingRunStats m_runStats;
    QTimer m_clockTimer;
};
