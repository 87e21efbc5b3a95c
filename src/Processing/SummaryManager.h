#pragma once

#include "SummaryTask.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QVariantList>

class QThread;
class SummaryWorker;

// The front of the summary and title engine, on the main thread (context property
// "summaryManager"). Keeps the engine settings, one entry per job of the run, and hands the jobs
// to a SummaryWorker on a thread of its own; the worker's signals come back queued and are
// passed on.
class SummaryManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int queueSize READ queueSize NOTIFY queueSizeChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
    Q_PROPERTY(int maxThreads READ maxThreads WRITE setMaxThreads NOTIFY configChanged)

public:
    explicit SummaryManager(QObject *parent = nullptr);
    // Stops the worker thread (requestStop) and waits for it at most 15 s; a thread still running
    // then is left to the process exit.
    ~SummaryManager() override;

    // Ends the worker thread without waiting for it: the running job is cancelled (the engine
    // stops at its next stop point) and nothing queued starts; no job is taken after this.
    void requestStop();
    // Waits for the worker thread to end, at most until `deadline`; true once it has.
    bool waitForStop(QDeadlineTimer deadline);

    int queueSize() const;
    bool isProcessing() const;
    int maxThreads() const;

    // The pipeline's entry points.
    QString summarizeText(const QString &inputText, const QString &language, const QString &modelPathOverride,
                          const QString &preset, const QString &customPrompt);
    QString generateTitle(const QString &inputText, const QString &language, const QString &modelPathOverride);
    QString configuredModelPath() const;
    // "auto", "cpu" or "backend:card".
    void setComputeDevice(const QString &setting);
    LlamaConfig config() const;

    Q_INVOKABLE QString summarize(const QString &inputPath, const QString &outputPath,
                                  const QString &language = QString(), const QString &modelPathOverride = QString(),
                                  const QString &preset = QString(), const QString &customPrompt = QString(),
                                  const QString &inputText = QString());
    Q_INVOKABLE QVariantList presets() const;
    Q_INVOKABLE void cancelTask(const QString &taskId);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void setModelPath(const QString &path);
    Q_INVOKABLE void setSystemPrompt(const QString &prompt);
    Q_INVOKABLE void setMaxThreads(int threads);
    Q_INVOKABLE void setContextSize(int contextSize);
    Q_INVOKABLE void setMaxTokens(int maxTokens);
    Q_INVOKABLE void setTemperature(float temperature);
    Q_INVOKABLE void setGpuLayers(int layers);
    Q_INVOKABLE QString getTaskStatus(const QString &taskId) const;
    Q_INVOKABLE int getTaskProgress(const QString &taskId) const;

signals:
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskCompleted(const QString &taskId, const QString &resultText);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void processingStateChanged(bool isProcessing);
    void allTasksCompleted();
    void configChanged();

private slots:
    void onWorkerTaskStarted(const QString &taskId);
    void onWorkerTaskProgress(const QString &taskId, int progress);
    void onWorkerTaskCompleted(const QString &taskId, const QString &resultText);
    void onWorkerTaskFailed(const QString &taskId, const QString &errorMessage);
    void onWorkerTaskCancelled(const QString &taskId);
    void onWorkerQueueSizeChanged(int size);
    void onWorkerAllTasksCompleted();

private:
    QString queueTask(SummaryTask task);
    template <typename Change>
    void updateTask(const QString &taskId, Change change);
    template <typename Change>
    void changeConfig(Change change);
    void pushConfig();

    QThread *m_thread = nullptr;
    SummaryWorker *m_worker = nullptr;
    mutable QReadWriteLock m_configLock;
    LlamaConfig m_config;
    mutable QReadWriteLock m_tasksLock;
    QMap<QString, SummaryTask> m_tasks;
    mutable QReadWriteLock m_stateLock;
    int m_queueSize = 0;
    bool m_isProcessing = false;
};
