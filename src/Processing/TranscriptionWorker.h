#pragma once

// Feeds the speech engine one task at a time on the transcription thread: a first-in, first-out
// queue, the engine's signals turned into task signals, cancellation of queued and running tasks,
// configuration changes passed on when the engine is free, and unloading the model on request
// when nothing waits. Created by TranscriptionManager, moved to its thread and deleted there.
//
// enqueue, setConfig and the slots run on the transcription thread (queued calls); submit,
// cancelTask and cancelAll are called directly from the manager's thread and the cancels emit
// there. The mutex is never held while the engine runs, so a cancel always gets through.

#include "TranscriptionTypes.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class WhisperEngine;

class TranscriptionWorker : public QObject
{
    Q_OBJECT

public:
    explicit TranscriptionWorker(const WhisperConfig &config = WhisperConfig(), QObject *parent = nullptr);
    ~TranscriptionWorker() override;

    // On the transcription thread.
    void enqueue(const TranscriptionTask &task);
    // Any thread: hands the task to enqueue on the transcription thread. While it is on its way
    // cancelTask and cancelAll already see it; a task cancelled on the way is dropped on arrival.
    void submit(const TranscriptionTask &task);
    // A running task keeps the configuration it started with; the next one takes this.
    void setConfig(const WhisperConfig &config);
    // Any thread. A queued task is removed at once (taskCancelled); the running one is asked to
    // stop and reports taskCancelled when it has.
    void cancelTask(const QString &taskId);
    void cancelAll();

signals:
    void taskQueued(const QString &taskId);
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void taskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void taskCompleted(const QString &taskId, const TranscriptionResult &result);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void allTasksCompleted();

public slots:
    void start();
    void stop();
    void releaseModelIfIdle();

private slots:
    void processNextTask();
    void onTranscriptionStarted(const QString &taskId);
    void onTranscriptionCompleted(const QString &taskId, const TranscriptionResult &result);
    void onTranscriptionFailed(const QString &taskId, const QString &errorMessage);
    void onProgressUpdated(const QString &taskId, int progress);

private:
    void run(const TranscriptionTask &task, WhisperConfig config);
    void finishTask();

    QMutex m_mutex;
    QList<TranscriptionTask> m_queue;
    WhisperEngine *m_engine = nullptr;
    WhisperConfig m_config;
    TranscriptionTask m_currentTask;
    bool m_busy = false;
    bool m_stopped = false;
    QString m_cancellingTaskId;
    QStringList m_arriving; // submitted, enqueue not run yet
    QStringList m_cancelledOnTheWay; // of those, the ones already reported cancelled
};
