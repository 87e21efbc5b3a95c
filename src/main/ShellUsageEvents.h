#pragma once

// The usage events the shell raises about recordings, their way through processing, model
// downloads and GPU probes. Each one is a name and a property map handed to
// AnalyticsManager::track, which drops it while usage statistics are off; a value that is not
// known is left out of the map. Main thread only. The run-long state (the pause flag, the two id
// sets, the download state) lives here and is never saved.

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

class AnalyticsManager;
class ProcessingQueueManager;
class AppSettings;
class AudioManager;
class CrashUploader;
class ModelSetupManager;
class Recording;
class RecordingManager;

// The figures the processing queue keeps about the recording in progress, read right after its
// signals. An integer below 0 is unknown.
struct ProcessingFigures
{
    QString failureReason;
    QString convertError;
    QString suspectReason;
    QString pass;
    QString backend;
    QString backendFallbackReason;
    QString whisperModel;
    QString summaryBackend;
    QString summaryError;
    int charsPerSpeechMin = -1;
    int totalSeconds = -1;
    int modelsWaitSeconds = -1;
    int queueWaitSeconds = -1;
    int transcribeSeconds = -1;
    int suspendedSeconds = -1;
    int firstSegmentSeconds = -1;
    bool rerun = false;
    bool clockSuspect = false;
    bool retried = false;
    bool liveViewed = false;

    // The same figures from the queue's own record, field by field.
    template<typename Stats>
    static ProcessingFigures from(const Stats &s)
    {
        ProcessingFigures f;
        f.failureReason = s.failureReason;
        f.convertError = s.convertError;
        f.suspectReason = s.suspectReason;
        f.pass = s.pass;
        f.backend = s.backend;
        f.backendFallbackReason = s.backendFallbackReason;
        f.whisperModel = s.whisperModel;
        f.summaryBackend = s.summaryBackend;
        f.summaryError = s.summaryError;
        f.charsPerSpeechMin = s.charsPerSpeechMinute;
        f.totalSeconds = s.totalSeconds;
        f.modelsWaitSeconds = s.modelsWaitSeconds;
        f.queueWaitSeconds = s.queueWaitSeconds;
        f.transcribeSeconds = s.transcribeSeconds;
        f.suspendedSeconds = s.suspendedSeconds;
        f.firstSegmentSeconds = s.firstSegmentSeconds;
        f.rerun = s.rerun;
        f.clockSuspect = s.clockSuspect;
        f.retried = s.retried;
        f.liveViewed = s.liveViewed;
        return f;
    }
};

// A QObject only so that the connections that call it end with it.
class ShellUsageEvents : public QObject
{
    Q_OBJECT
public:
    ShellUsageEvents(AnalyticsManager *analytics, AppSettings *settings, QObject *parent = nullptr);

    void setRecordingManager(RecordingManager *recordings) { m_recordings = recordings; }
    void setModelSetupManager(ModelSetupManager *modelSetup) { m_modelSetup = modelSetup; }
    void setCrashUploader(CrashUploader *uploader) { m_crashUploader = uploader; }
    // Where the queue's figures and its cancelled stage are read; unset, every figure is unknown
    // and the stage is "queued".
    void setProcessingFigures(std::function<ProcessingFigures()> figures) { m_figures = std::move(figures); }
    void setCancelledStage(std::function<QString()> stage) { m_cancelledStage = std::move(stage); }

    // "record" for the program's own recordings (they have a loudness side file), else "import".
    static QString recordingSourceLabel(const Recording *recording);
    // The lower-case suffix when it is a known audio or video kind, "none" without one, else "other".
    static QString recordingFileExtLabel(const Recording *recording);
    static void addProcessingTimings(QVariantMap &properties, const ProcessingFigures &figures);

    void trackRecordingCompleted(int durationSeconds);
    void trackRecordingDiscarded(const QString &reason);
    // One "processing_paused" per stretch of waiting for models; a model becoming ready ends it.
    void trackProcessingPaused(const QString &reason);
    void clearProcessingPaused() { m_processingPausedReported = false; }
    void trackTranscriptReady(int recordingId, bool suspect);
    void trackProcessingFinished(int recordingId, const QString &outcome, const QString &reason);
    void trackProcessingCompleted(int recordingId);
    // A failed run: its reason is the queue's machine word, not the signal's readable message.
    void trackProcessingFailed(int recordingId);
    void trackRecordingCancelled(int recordingId);
    void trackDeletedBeforeTranscript(int recordingId);
    void trackModelDownloads();
    void trackGpuProbe(const QString &engine, const QString &backend, const QString &outcome,
                       const QString &exitCode, int seconds);

private:
    ProcessingFigures figures() const;
    Recording *recording(int recordingId) const;

    AnalyticsManager *m_analytics;
    AppSettings *m_settings;
    RecordingManager *m_recordings = nullptr;
    ModelSetupManager *m_modelSetup = nullptr;
    CrashUploader *m_crashUploader = nullptr;
    std::function<ProcessingFigures()> m_figures;
    std::function<QString()> m_cancelledStage;

    bool m_processingPausedReported = false;
    QSet<int> m_transcriptTrackedIds;
    QSet<int> m_firstTranscriptIds;
    bool m_downloadWasActive = false;
    QElapsedTimer m_downloadTimer;
};
