/*
 * Accepts summary and title jobs, runs them on a worker thread and keeps a table of their states.
 * A job is entered in the table and then put straight into the worker's queue; the worker's
 * signals return through the event loop to the onWorker slots, which update the table or the
 * cached state and pass the signal on. Settings live here in a locked copy, and each change sends
 * the worker a complete new copy. Settings, jobs and state have a lock each, and signals are
 * emitted only after the lock is released. Shutdown runs in the order requestStop(),
 * waitForStop(), delete.
 */
#include "SummaryManager.h"

#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "Logger.h"
#include "SummaryPresets.h"
#include "SummaryWorker.h"

#include <QDebug>
#include <QFileInfo>
#include <QThread>

namespace {
constexpr int kStopTimeoutMs = 15000;
}

// The settings are filled in before the worker is built, because it receives them in its
// constructor. The thread starts last, when all connections exist, so that neither its started
// signal nor an early worker signal is missed.
SummaryManager::SummaryManager(QObject *parent) : QObject(parent)
{
    m_config.threads = 8;
    m_config.contextSize = 8192;
    m_config.maxTokens = 768;
    m_config.temperature = 0.7f;
    m_config.topK = 40;
    m_config.topP = 0.9f;
    m_config.batchSize = 2048;
    // 0 means CPU only; a negative number means GPU and appears in the log below as 9999 layers.
    m_config.gpuLayers = EnginePolicy::gpuDisabled() ? 0 : -1;
    m_config.systemPrompt = defaultSummarySystemPrompt();

    qDebug() << "[SUMMARY MANAGER] Configuration:";
    qDebug() << "  Model path:     " << m_config.modelPath << "(exists:" << QFileInfo::exists(m_config.modelPath) << ")";
    qDebug() << "  Threads:        " << m_config.threads;
    qDebug() << "  Context size:   " << m_config.contextSize;
    qDebug() << "  Max tokens:     " << m_config.maxTokens;
    if (m_config.gpuLayers != 0)
        qDebug().noquote() << QStringLiteral("  GPU mode:         GPU (%1 layers)").arg(m_config.gpuLayers < 0 ? 9999 : m_config.gpuLayers);
    else
        qDebug().noquote() << QStringLiteral("  GPU mode:         CPU only (no -ngl)");

    // The thread gets no parent: QObject deletes its children, which would also destroy a thread
    // that the destructor has to leave running.
    m_thread = new QThread;
    // Named before it starts, so that the threads the language model computes on, which it starts,
    // bear the name too: a crash on one of them is the summary's own
    // (CrashReporter::stepThatEndedRun).
    m_thread->setObjectName(QStringLiteral("SummaryWorker"));
    m_worker = new SummaryWorker(m_config);
    m_worker->moveToThread(m_thread);
    // The worker lives in the other thread, so it is not deleted from here; Qt carries out this
    // deferred deletion as the thread finishes.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // The connections are explicitly queued, so the slots run later on the manager's thread,
    // whichever thread emits. A signal sent during a direct call such as enqueue() therefore
    // cannot re-enter the manager in the middle of that call.
    connect(m_worker, &SummaryWorker::taskStarted, this, &SummaryManager::onWorkerTaskStarted, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::taskProgress, this, &SummaryManager::onWorkerTaskProgress, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::taskCompleted, this, &SummaryManager::onWorkerTaskCompleted, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::taskFailed, this, &SummaryManager::onWorkerTaskFailed, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::taskCancelled, this, &SummaryManager::onWorkerTaskCancelled, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::queueSizeChanged, this, &SummaryManager::onWorkerQueueSizeChanged, Qt::QueuedConnection);
    connect(m_worker, &SummaryWorker::allTasksCompleted, this, &SummaryManager::onWorkerAllTasksCompleted, Qt::QueuedConnection);
    connect(m_thread, &QThread::started, m_worker, &SummaryWorker::start);
    m_thread->start();
}

SummaryManager::~SummaryManager()
{
    requestStop();
    if (m_thread && !waitForStop(QDeadlineTimer(kStopTimeoutMs))) {
        qWarning() << "[SummaryManager] worker thread did not stop in time";
        return; // a running thread must not be deleted
    }
    delete m_thread;
}

// May be called more than once: the worker pointer is cleared below, so a later call, such as the
// destructor's, returns at once.
void SummaryManager::requestStop()
{
    if (!m_thread || !m_worker)
        return;
    // Stop and cancel directly: a blocking call to the worker would wait, without a limit, for
    // a job that does not stop (a model load or a prompt being read).
    m_worker->requestStop();
    m_thread->quit();
    // The worker goes with its thread from now on: nothing here may reach it again.
    m_worker = nullptr;
}

bool SummaryManager::waitForStop(QDeadlineTimer deadline)
{
    return !m_thread || m_thread->wait(deadline);
}

// The size last reported by the worker. It arrives through the event loop, so it can lag behind
// the real queue just after a job was added.
int SummaryManager::queueSize() const
{
    QReadLocker lock(&m_stateLock);
    return m_queueSize;
}

// Becomes true when a job starts and false only when the worker reports that all jobs are done, so
// it stays true between two queued jobs.
bool SummaryManager::isProcessing() const
{
    QReadLocker lock(&m_stateLock);
    return m_isProcessing;
}

int SummaryManager::maxThreads() const
{
    QReadLocker lock(&m_configLock);
    return m_config.threads;
}

LlamaConfig SummaryManager::config() const
{
    QReadLocker lock(&m_configLock);
    return m_config;
}

QString SummaryManager::configuredModelPath() const
{
    QReadLocker lock(&m_configLock);
    return m_config.modelPath;
}

// Builds the job from paths, a text or both, and returns its id at once; the outcome comes later
// through the signals. The preset is normalised here, so the table and the worker both see the
// normalised id.
QString SummaryManager::summarize(const QString &inputPath, const QString &outputPath, const QString &language,
                                  const QString &modelPathOverride, const QString &preset, const QString &customPrompt,
                                  const QString &inputText)
{
    SummaryTask task(inputPath, outputPath);
    task.inputText = inputText;
    task.modelPathOverride = modelPathOverride;
    task.customPrompt = customPrompt;
    task.preset = normalizeSummaryPreset(preset);
    if (language.isEmpty()) {
        qDebug() << "[SummaryManager] summarize() — no language provided, model will infer";
    } else {
        task.language = language;
        qDebug() << "[SummaryManager] summarize() — language set to:" << language;
    }
    return queueTask(task);
}

QString SummaryManager::summarizeText(const QString &inputText, const QString &language,
                                      const QString &modelPathOverride, const QString &preset,
                                      const QString &customPrompt)
{
    return summarize(QString(), QString(), language, modelPathOverride, preset, customPrompt, inputText);
}

// Titles use the same queue as summaries. The title preset is set directly, without the
// normalising that summarize() applies to a caller's preset.
QString SummaryManager::generateTitle(const QString &inputText, const QString &language,
                                      const QString &modelPathOverride)
{
    SummaryTask task{QString(), QString()};
    task.preset = kTitlePresetId;
    task.language = language;
    task.modelPathOverride = modelPathOverride;
    task.inputText = inputText;
    return queueTask(task);
}

QString SummaryManager::queueTask(SummaryTask task)
{
    const QString id = task.id;
    {
        // The table entry must exist before the worker gets the job, since updateTask() ignores
        // ids it does not know. After requestStop() only this entry is made and the id is still
        // returned.
        QWriteLocker lock(&m_tasksLock);
        m_tasks.insert(id, task);
    }
    // Straight into the worker's queue (under its lock), so that cancelAll() also reaches jobs
    // queued while another one runs.
    if (m_worker)
        m_worker->enqueue(task);
    return id;
}

QVariantList SummaryManager::presets() const
{
    return summaryPresetList();
}

// Calls the worker directly, because a posted call would wait until its event loop is free. The
// status in the table changes only when the worker's taskCancelled signal arrives.
void SummaryManager::cancelTask(const QString &taskId)
{
    if (m_worker)
        m_worker->cancelTask(taskId);
}

void SummaryManager::cancelAll()
{
    if (m_worker)
        m_worker->cancelAll();
}

// Runs the change under the write lock, so the change must not call a getter that takes the same
// lock. The inner block releases the lock before pushConfig(), which locks it again for reading
// and would otherwise wait forever.
template <typename Change>
void SummaryManager::changeConfig(Change change)
{
    {
        QWriteLocker lock(&m_configLock);
        change(m_config);
    }
    pushConfig();
    emit configChanged();
}

// The copy is captured by value and applied on the worker's own thread when its event loop gets to
// it, so the worker never reads m_config while it changes here. If the worker is destroyed first,
// Qt drops the call.
void SummaryManager::pushConfig()
{
    LlamaConfig copy;
    {
        QReadLocker lock(&m_configLock);
        copy = m_config;
    }
    SummaryWorker *worker = m_worker;
    if (worker)
        QMetaObject::invokeMethod(worker, [worker, copy] { worker->setConfig(copy); }, Qt::QueuedConnection);
}

void SummaryManager::setModelPath(const QString &path)
{
    changeConfig([&](LlamaConfig &c) { c.modelPath = path; });
}

void SummaryManager::setSystemPrompt(const QString &prompt)
{
    changeConfig([&](LlamaConfig &c) { c.systemPrompt = prompt; });
}

void SummaryManager::setMaxThreads(int threads)
{
    changeConfig([&](LlamaConfig &c) { c.threads = threads; });
}

void SummaryManager::setContextSize(int contextSize)
{
    changeConfig([&](LlamaConfig &c) { c.contextSize = contextSize; });
}

void SummaryManager::setMaxTokens(int maxTokens)
{
    changeConfig([&](LlamaConfig &c) { c.maxTokens = maxTokens; });
}

void SummaryManager::setTemperature(float temperature)
{
    changeConfig([&](LlamaConfig &c) { c.temperature = temperature; });
}

// Changes the layer count alone; backend and card stay as they are. A later setComputeDevice()
// overwrites the count with 0 or -1.
void SummaryManager::setGpuLayers(int layers)
{
    changeConfig([&](LlamaConfig &c) { c.gpuLayers = layers; });
}

void SummaryManager::setComputeDevice(const QString &setting)
{
    // An empty backend selects the CPU: no card is looked up and the layer count becomes 0. Any
    // other backend gets -1.
    const QString backend = llamaBackendForDevice(setting);
    const QString card = backend.isEmpty() ? QString() : ComputeDevices::settingCard(setting);
    {
        // The three fields belong together and change under one lock, so that config() cannot
        // return the new backend with the old card.
        QWriteLocker lock(&m_configLock);
        m_config.gpuLayers = backend.isEmpty() ? 0 : -1;
        m_config.backend = backend;
        m_config.device = card;
    }
    MORVID_LOG_INFO(QStringLiteral("Summary device: %1 -> %2%3")
                        .arg(setting, ComputeDevices::label(backend),
                             card.isEmpty() ? QString() : QStringLiteral(", %1 first").arg(card)));
    pushConfig();
    emit configChanged();
}

QString SummaryManager::getTaskStatus(const QString &taskId) const
{
    QReadLocker lock(&m_tasksLock);
    const auto it = m_tasks.constFind(taskId);
    if (it == m_tasks.constEnd()) return QStringLiteral("Unknown");
    switch (it->status) {
    case SummaryTask::Pending: return QStringLiteral("Pending");
    case SummaryTask::Processing: return QStringLiteral("Processing");
    case SummaryTask::Completed: return QStringLiteral("Completed");
    case SummaryTask::Failed: return QStringLiteral("Failed");
    case SummaryTask::Cancelled: return QStringLiteral("Cancelled");
    default: return QStringLiteral("Unknown");
    }
}

// An unknown id gives 0, the same as a job without progress; getTaskStatus() tells the two apart.
int SummaryManager::getTaskProgress(const QString &taskId) const
{
    QReadLocker lock(&m_tasksLock);
    const auto it = m_tasks.constFind(taskId);
    return it == m_tasks.constEnd() ? 0 : it->progress;
}

// Applies the change to the entry under the write lock and ignores an unknown id. The change must
// not use the table's lock itself.
template <typename Change>
void SummaryManager::updateTask(const QString &taskId, Change change)
{
    QWriteLocker lock(&m_tasksLock);
    auto it = m_tasks.find(taskId);
    if (it != m_tasks.end()) change(*it);
}

namespace {
// A finished job keeps its state but not its texts: the table lives for the whole run.
void dropTexts(SummaryTask &task)
{
    task.inputText.clear();
    task.customPrompt.clear();
}
} // namespace

// The processing signal is sent for each job that starts, even when the state was already true.
void SummaryManager::onWorkerTaskStarted(const QString &taskId)
{
    updateTask(taskId, [](SummaryTask &t) { t.status = SummaryTask::Processing; });
    {
        QWriteLocker lock(&m_stateLock);
        m_isProcessing = true;
    }
    emit taskStarted(taskId);
    emit processingStateChanged(true);
}

void SummaryManager::onWorkerTaskProgress(const QString &taskId, int progress)
{
    updateTask(taskId, [progress](SummaryTask &t) { t.progress = progress; });
    emit taskProgress(taskId, progress);
}

// The result text is not stored in the table; it travels only in the signal, so a receiver has to
// take it there.
void SummaryManager::onWorkerTaskCompleted(const QString &taskId, const QString &resultText)
{
    updateTask(taskId, [](SummaryTask &t) {
        t.status = SummaryTask::Completed;
        t.progress = 100;
        dropTexts(t);
    });
    emit taskCompleted(taskId, resultText);
}

// The message stays in the table with the last reported progress, which is not set to 100 as it is
// for a completed job.
void SummaryManager::onWorkerTaskFailed(const QString &taskId, const QString &errorMessage)
{
    updateTask(taskId, [&errorMessage](SummaryTask &t) {
        t.status = SummaryTask::Failed;
        t.errorMessage = errorMessage;
        dropTexts(t);
    });
    emit taskFailed(taskId, errorMessage);
}

void SummaryManager::onWorkerTaskCancelled(const QString &taskId)
{
    updateTask(taskId, [](SummaryTask &t) {
        t.status = SummaryTask::Cancelled;
        dropTexts(t);
    });
    emit taskCancelled(taskId);
}

// The value is stored before the signal, because a property binding reads queueSize again as soon
// as it is notified.
void SummaryManager::onWorkerQueueSizeChanged(int size)
{
    {
        QWriteLocker lock(&m_stateLock);
        m_queueSize = size;
    }
    emit queueSizeChanged(size);
}

// The flag is cleared before both signals, so a handler of allTasksCompleted already reads
// isProcessing() as false.
void SummaryManager::onWorkerAllTasksCompleted()
{
    {
        QWriteLocker lock(&m_stateLock);
        m_isProcessing = false;
    }
    emit allTasksCompleted();
    emit processingStateChanged(false);
}
