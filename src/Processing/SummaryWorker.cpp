#include "SummaryWorker.h"

#include "LlamaEngine.h"
#include "MemoryRelease.h"

#include <QMutexLocker>

SummaryWorker::SummaryWorker(const LlamaConfig &config, QObject *parent) : QObject(parent), m_config(config)
{
    // The registry runs this on the worker's thread, where the engine lives.
    registerMemoryReleaser(this, [this] { return m_engine && m_engine->releaseModelIfIdle(); });
}

SummaryWorker::~SummaryWorker()
{
    m_stopped.store(true);
    QMutexLocker lock(&m_mutex);
    if (m_engine && m_engine->isBusy()) m_engine->cancel();
    std::unique_ptr<LlamaEngine> engine = std::move(m_engine);
    lock.unlock();
    engine.reset();
}

void SummaryWorker::start()
{
    m_stopped.store(false);
    if (!m_engine) {
        LlamaConfig config;
        {
            QMutexLocker lock(&m_mutex);
            config = m_config;
        }
        auto engine = std::make_unique<LlamaEngine>(config);
        connect(engine.get(), &LlamaEngine::summaryStarted, this, &SummaryWorker::onSummaryStarted);
        connect(engine.get(), &LlamaEngine::summaryCompleted, this, &SummaryWorker::onSummaryCompleted);
        connect(engine.get(), &LlamaEngine::summaryFailed, this, &SummaryWorker::onSummaryFailed);
        connect(engine.get(), &LlamaEngine::progressUpdated, this, &SummaryWorker::onProgressUpdated);
        QMutexLocker lock(&m_mutex);
        m_engine = std::move(engine);
    }
    // Queued, behind the settings posted before this thread ran: a job queued meanwhile (a run
    // resumed at start-up) must not take the model path the worker was created with.
    scheduleNext();
}

void SummaryWorker::stop()
{
    requestStop();
}

void SummaryWorker::requestStop()
{
    m_stopped.store(true);
    QMutexLocker lock(&m_mutex);
    // A job taken but not yet begun by the engine counts: the engine keeps the cancel for it.
    if (m_engine && m_processing) m_engine->cancel();
}

void SummaryWorker::enqueue(const SummaryTask &task)
{
    QMutexLocker lock(&m_mutex);
    m_queue.append(task);
    emit taskQueued(task.id);
    emit queueSizeChanged(int(m_queue.size()));
    if (!m_processing) scheduleNext();
}

void SummaryWorker::scheduleNext()
{
    QMetaObject::invokeMethod(this, &SummaryWorker::processNextTask, Qt::QueuedConnection);
}

void SummaryWorker::processNextTask()
{
    SummaryTask task;
    {
        QMutexLocker lock(&m_mutex);
        // Under the mutex, so that a stop request either comes first or sees the job running.
        if (m_stopped.load()) return;
        if (!m_queue.isEmpty()) {
            task = m_queue.takeFirst();
            emit queueSizeChanged(int(m_queue.size()));
        }
        if (!task.id.isEmpty() && task.id == m_cancelRequestId) {
            // Cancelled before it reached the queue.
            m_cancelRequestId.clear();
            emit taskCancelled(task.id);
            m_processing = true; // the next round is scheduled: enqueue must not schedule another
            scheduleNext();
            return;
        }
        if (task.id.isEmpty()) {
            m_processing = false;
        } else {
            m_processing = true;
            m_current = task;
        }
    }
    if (task.id.isEmpty()) {
        emit allTasksCompleted();
        return;
    }
    if (!m_engine) {
        emit taskFailed(task.id, QStringLiteral("Engine not initialized"));
        QMutexLocker lock(&m_mutex);
        m_processing = false;
        return;
    }
    LlamaConfig config;
    {
        QMutexLocker lock(&m_mutex);
        config = m_config;
    }
    if (!task.modelPathOverride.isEmpty()) config.modelPath = task.modelPathOverride;
    m_engine->setConfig(config);
    m_engine->summarize(task);
}

void SummaryWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    // A job still waiting leaves the queue at once: it would otherwise run to its end and hold up
    // the jobs behind it.
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).id != taskId)
            continue;
        m_queue.removeAt(i);
        emit queueSizeChanged(int(m_queue.size()));
        emit taskCancelled(taskId);
        return;
    }
    // Running, or not queued yet (enqueue is a queued call): the request waits for it.
    m_cancelRequestId = taskId;
    if (m_processing && m_current.id == taskId && m_engine) m_engine->cancel();
}

void SummaryWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    emit queueSizeChanged(0);
    if (m_engine && m_processing) m_engine->cancel();
}

void SummaryWorker::setConfig(const LlamaConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    if (m_engine && !m_processing) m_engine->setConfig(config);
}

void SummaryWorker::onSummaryStarted(const QString &taskId)
{
    emit taskStarted(taskId);
}

void SummaryWorker::onProgressUpdated(const QString &taskId, int progress)
{
    emit taskProgress(taskId, progress);
}

void SummaryWorker::onSummaryCompleted(const QString &taskId, const QString &resultText)
{
    emit taskCompleted(taskId, resultText);
    {
        QMutexLocker lock(&m_mutex);
        m_processing = false;
    }
    scheduleNext();
}

void SummaryWorker::onSummaryFailed(const QString &taskId, const QString &errorMessage)
{
    bool cancelled = false;
    {
        QMutexLocker lock(&m_mutex);
        cancelled = !m_cancelRequestId.isEmpty() && m_cancelRequestId == taskId;
        if (cancelled) m_cancelRequestId.clear();
    }
    if (cancelled) emit taskCancelled(taskId);
    else emit taskFailed(taskId, errorMessage);
    {
        QMutexLocker lock(&m_mutex);
        m_processing = false;
    }
    scheduleNext();
}
