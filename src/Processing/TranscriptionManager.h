#pragma once

// The front of transcription on the main thread ("transcriptionManager" in QML): owns the
// transcription thread and its worker, keeps the master WhisperConfig and pushes every change of
// it to the worker, creates tasks and keeps their status, relays the worker's task signals and
// lists the spoken languages for the screens.
//
// Main thread, except the property getters (any thread). Three reader-writer locks guard the
// configuration, the task table and the queue state; none is held while a signal is emitted.

#include "TranscriptionTypes.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QVariantList>

class QThread;
class TranscriptionWorker;

class TranscriptionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int queueSize READ queueSize NOTIFY queueSizeChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
    Q_PROPERTY(int maxThreads READ maxThreads WRITE setMaxThreads NOTIFY configChanged)

public:
    explicit TranscriptionManager(QObject *parent = nullptr);
    // Stops the transcription thread (requestStop) and waits for it at most 15 s; a thread still
    // running then is left to the process exit.
    ~TranscriptionManager() override;

    // Ends the transcription thread without waiting for it: the running task is cancelled (the
    // engine stops at its next stop point) and nothing queued starts; no task is taken after this.
    // At a quit the event loop has ended, so the cancel reaches no one and the recording resumes at
    // the next start.
    void requestStop();
    // Waits for the transcription thread to end, at most until `deadline`; true once it has.
    bool waitForStop(QDeadlineTimer deadline);

    // A new task (Pending in the table before the worker sees it); returns its id.
    QString createTask(const QString &inputPath, const QString &outputPath, int format, const QString &modelPath,
                       const QString &language, const TranscriptCheckpoint &checkpoint);
    // The compute-device setting ("auto", "cpu", a back end, or back end and card).
    void setComputeDevice(const QString &setting);
    // Frees the speech model when the worker is idle with nothing queued.
    void releaseModelIfIdle();
    // The speech model file that tasks without a model of their own use; any thread.
    QString configuredModelPath() const;

    int queueSize() const;
    bool isProcessing() const;
    int maxThreads() const;
    WhisperConfig config() const;

    Q_INVOKABLE QString transcribe(const QString &inputPath, const QString &outputPath, int format = 0,
                                   const QString &modelPathOverride = QString(),
                                   const QString &languageOverride = QString());
    // {code, name}: "auto" first, then 22 languages by their own names.
    Q_INVOKABLE QVariantList spokenLanguages() const;
    Q_INVOKABLE void cancelTask(const QString &taskId);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void setModelPath(const QString &path);
    Q_INVOKABLE void setMaxThreads(int threads);
    Q_INVOKABLE void setLanguage(const QString &language);
    Q_INVOKABLE void setVocabulary(const QString &vocabulary);
    Q_INVOKABLE void setTranslateToEnglish(bool translate);
    Q_INVOKABLE void setGpuEnabled(bool enabled);
    Q_INVOKABLE QString getTaskStatus(const QString &taskId) const;
    Q_INVOKABLE int getTaskProgress(const QString &taskId) const;

    // The user's vocabulary as a prompt: terms split at line ends, commas and semicolons, white
    // space simplified, repeats (ignoring case) dropped, joined by ", " up to `limit` characters
    // and closed by "."; empty when no term fits.
    static QString normalizeVocabulary(const QString &text, int limit = 450);

signals:
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void taskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void taskCompleted(const QString &taskId, const TranscriptionResult &result);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void processingStateChanged(bool isProcessing);
    void allTasksCompleted();
    void configChanged();

private slots:
    void onWorkerTaskStarted(const QString &taskId);
    void onWorkerTaskProgress(const QString &taskId, int progress);
    void onWorkerTaskCompleted(const QString &taskId, const TranscriptionResult &result);
    void onWorkerTaskFailed(const QString &taskId, const QString &errorMessage);
    void onWorkerTaskCancelled(const QString &taskId);
    void onWorkerQueueSizeChanged(int size);
    void onWorkerAllTasksCompleted();

private:
    void startWorker();
    void pushConfig();
    template<typename Change>
    void changeConfig(Change change);
    // A finished task keeps its status, progress and error; its checkpoint copy is dropped.
    void finishEntry(const QString &taskId, int status, int progress, const QString &errorMessage);

    QThread *m_workerThread = nullptr;
    TranscriptionWorker *m_worker = nullptr;
    mutable QReadWriteLock m_configLock;
    WhisperConfig m_config;
    mutable QReadWriteLock m_tasksLock;
    QMap<QString, TranscriptionTask> m_tasks;
    mutable QReadWriteLock m_stateLock;
    int m_queueSize = 0;
    bool m_isProcessing = false;
};
