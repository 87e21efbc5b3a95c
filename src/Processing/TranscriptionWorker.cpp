/*
 * A submitted task moves through three places under one mutex: m_arriving until enqueue runs, then
 * m_queue, then m_currentTask with m_busy set. A cancel looks through all three, so it finds the
 * task wherever it is. The engine's transcribe blocks the transcription thread for the whole run,
 * and its final signal runs a slot here that posts the next processNextTask; the chain ends when a
 * posted call finds nothing queued or m_stopped set. Queue sizes and cancels of waiting tasks are
 * signalled with the mutex held, so a slot connected directly must not call back into this class.
 */
#include "TranscriptionWorker.h"

#include "WhisperEngine.h"

#include <QDebug>
#include <QMutexLocker>

TranscriptionWorker::TranscriptionWorker(const WhisperConfig &config, QObject *parent)
    : QObject(parent)
    , m_engine(new WhisperEngine(config))
    , m_config(config)
{
    // The engine has no parent and so does not move with this object to the transcription thread.
    // A default connection compares the receiver's thread with the emitting one, so signals sent
    // from transcribe run these slots directly, before transcribe returns.
    connect(m_engine, &WhisperEngine::transcriptionStarted, this, &TranscriptionWorker::onTranscriptionStarted);
    connect(m_engine, &WhisperEngine::transcriptionCompleted, this, &TranscriptionWorker::onTranscriptionCompleted);
    connect(m_engine, &WhisperEngine::transcriptionFailed, this, &TranscriptionWorker::onTranscriptionFailed);
    connect(m_engine, &WhisperEngine::progressUpdated, this, &TranscriptionWorker::onProgressUpdated);
    connect(m_engine, &WhisperEngine::segmentsDecoded, this, &TranscriptionWorker::taskSegments);
    connect(m_engine, &WhisperEngine::checkpointed, this, &TranscriptionWorker::taskCheckpoint);
}

TranscriptionWorker::~TranscriptionWorker()
{
    qDebug() << "TranscriptionWorker stopping...";
    {
        QMutexLocker lock(&m_mutex);
        m_stopped = true;
    }
    cancelAll();
    delete m_engine; // frees its model
}

void TranscriptionWorker::submit(const TranscriptionTask &task)
{
    {
        QMutexLocker lock(&m_mutex);
        m_arriving.append(task.id);
    }
    QMetaObject::invokeMethod(this, [this, task] { enqueue(task); }, Qt::QueuedConnection);
}

void TranscriptionWorker::enqueue(const TranscriptionTask &task)
{
    QMutexLocker lock(&m_mutex);
    // A task handed straight to enqueue is not in m_arriving and is simply queued. One cancelled
    // on its way leaves both lists here, so neither keeps a stale id.
    if (m_arriving.removeOne(task.id) && m_cancelledOnTheWay.removeOne(task.id))
        return; // its taskCancelled went out when the cancel came
    m_queue.append(task);
    emit taskQueued(task.id);
    emit queueSizeChanged(int(m_queue.size()));
    qDebug() << "Task enqueued:" << task.id << "Queue size:" << m_queue.size();
    if (!m_busy)
        QMetaObject::invokeMethod(this, &TranscriptionWorker::processNextTask, Qt::QueuedConnection);
}

void TranscriptionWorker::processNextTask()
{
    TranscriptionTask task;
    WhisperConfig config;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return;
        if (!m_queue.isEmpty()) {
            task = m_queue.takeFirst();
            emit queueSizeChanged(int(m_queue.size()));
            // Taken and marked running in one step, so a cancel never finds it in neither place.
            m_busy = true;
            m_currentTask = task;
            m_cancellingTaskId.clear();
            config = m_config;
        } else {
            m_busy = false;
        }
    }
    // An empty id means that nothing was taken, so a task needs an id. Several calls may be posted
    // for one queue, so allTasksCompleted can come more than once in a row.
    if (task.id.isEmpty()) {
        emit allTasksCompleted();
        qDebug() << "All tasks completed";
        return;
    }
    run(task, config);
}

void TranscriptionWorker::run(const TranscriptionTask &task, WhisperConfig config)
{
    // The task's own model replaces the configured one in this copy alone. The engine frees its
    // model when the path differs, so tasks that alternate between two models load one each time.
    if (!task.modelPath.isEmpty())
        config.modelPath = task.modelPath;
    m_engine->setConfig(config);
    qDebug() << "Processing task:" << task.id << "Input:" << task.inputPath << "Output:" << task.outputPath
             << "Model:" << config.modelPath;
    m_engine->transcribe(task);
}

void TranscriptionWorker::onTranscriptionStarted(const QString &taskId)
{
    emit taskStarted(taskId);
    qDebug() << "Transcription started:" << taskId;
}

void TranscriptionWorker::onProgressUpdated(const QString &taskId, int progress)
{
    emit taskProgress(taskId, progress);
}

void TranscriptionWorker::onTranscriptionCompleted(const QString &taskId, const TranscriptionResult &result)
{
    qDebug() << "Transcription completed:" << taskId << "segments:" << result.segments.size()
             << "language:" << result.language;
    emit taskCompleted(taskId, result);
    finishTask();
}

void TranscriptionWorker::onTranscriptionFailed(const QString &taskId, const QString &errorMessage)
{
    qDebug() << "Transcription failed:" << taskId << "Error:" << errorMessage;
    bool cancelling = false;
    {
        QMutexLocker lock(&m_mutex);
        // The engine reports a cancelled run as a failure; the id noted by the cancel, not the
        // error text, turns it into taskCancelled. A run that completes before it sees the flag is
        // still reported as completed.
        if (!m_cancellingTaskId.isEmpty() && taskId == m_cancellingTaskId) {
            cancelling = true;
            m_cancellingTaskId.clear();
        }
    }
    if (cancelling)
        emit taskCancelled(taskId);
    else
        emit taskFailed(taskId, errorMessage);
    finishTask();
}

void TranscriptionWorker::finishTask()
{
    {
        QMutexLocker lock(&m_mutex);
        m_busy = false;
    }
    // Posted, not called: the engine emits its final signal from inside transcribe and clears its
    // busy and cancel flags afterwards, so a direct call would offer the next task to an engine
    // that refuses it.
    QMetaObject::invokeMethod(this, &TranscriptionWorker::processNextTask, Qt::QueuedConnection);
}

void TranscriptionWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    if (m_busy && taskId == m_currentTask.id) {
        m_cancellingTaskId = taskId;
        m_engine->cancel();
        return;
    }
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).id == taskId) {
            m_queue.removeAt(i);
            emit taskCancelled(taskId);
            emit queueSizeChanged(int(m_queue.size()));
            qDebug() << "Task removed from queue:" << taskId;
            return;
        }
    }
    // A run occupies the transcription thread, so posted enqueue calls wait until it ends, and a
    // task submitted meanwhile is found here, not in m_queue.
    if (m_arriving.contains(taskId) && !m_cancelledOnTheWay.contains(taskId)) {
        m_cancelledOnTheWay.append(taskId);
        emit taskCancelled(taskId);
        qDebug() << "Task removed from queue:" << taskId;
    }
}

void TranscriptionWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    if (m_busy) {
        m_cancellingTaskId = m_currentTask.id;
        m_engine->cancel();
    }
    while (!m_queue.isEmpty())
        emit taskCancelled(m_queue.takeFirst().id);
    for (const QString &id : std::as_const(m_arriving)) {
        if (m_cancelledOnTheWay.contains(id))
            continue;
        m_cancelledOnTheWay.append(id);
        emit taskCancelled(id);
    }
    emit queueSizeChanged(0);
    qDebug() << "All tasks cancelled";
}

void TranscriptionWorker::start()
{
    qDebug() << "TranscriptionWorker started";
    QMutexLocker lock(&m_mutex);
    m_stopped = false;
}

void TranscriptionWorker::stop()
{
    qDebug() << "TranscriptionWorker stopping...";
    {
        QMutexLocker lock(&m_mutex);
        m_stopped = true;
    }
    cancelAll();
}

void TranscriptionWorker::releaseModelIfIdle()
{
    QMutexLocker lock(&m_mutex);
    if (!m_busy && m_queue.isEmpty())
        m_engine->unloadModelIfIdle();
}

void TranscriptionWorker::setConfig(const WhisperConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    if (!m_busy)
        m_engine->setConfig(config);
}
