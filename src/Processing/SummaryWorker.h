#pragma once

#include "SummaryTask.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>

class LlamaEngine;

// Runs summary and title jobs one after the other on the thread it lives on (owned by
// SummaryManager). setConfig() arrives as a queued call; enqueue(), cancelTask(), cancelAll() and
// requestStop() are called directly from other threads and work under the worker's mutex. The
// signals may come from either thread: connect them queued.
class SummaryWorker : public QObject
{
    Q_OBJECT

public:
    explicit SummaryWorker(const LlamaConfig &config, QObject *parent = nullptr);
    ~SummaryWorker() override;

    void enqueue(const SummaryTask &task);
    // A job still waiting is removed and reported cancelled at once (it never starts); the running
    // job is cancelled and ends with taskCancelled.
    void cancelTask(const QString &taskId);
    void cancelAll();
    void setConfig(const LlamaConfig &config);
    // Any thread: no further job starts and a running one is cancelled.
    void requestStop();

signals:
    void taskQueued(const QString &taskId);
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskCompleted(const QString &taskId, const QString &resultText);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void allTasksCompleted();

public slots:
    void start();
    void stop();

private slots:
    void processNextTask();
    void onSummaryStarted(const QString &taskId);
    void onSummaryCompleted(const QString &taskId, const QString &resultText);
    void onSummaryFailed(const QString &taskId, const QString &errorMessage);
    void onProgressUpdated(const QString &taskId, int progress);

private:
    void scheduleNext();

    QMutex m_mutex;
    QList<SummaryTask> m_queue;          // guarded by m_mutex
    std::unique_ptr<LlamaEngine> m_engine; // created and used on the worker thread; cancelled under m_mutex
    LlamaConfig m_config;                // guarded by m_mutex
    SummaryTask m_current;               // guarded by m_mutex
    bool m_processing = false;           // guarded by m_mutex
    std::atomic<bool> m_stopped{false};
    QString m_cancelRequestId;           // guarded by m_mutex
};
