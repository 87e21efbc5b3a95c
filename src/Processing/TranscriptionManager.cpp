/*
 * Stands between the callers and one worker that transcribes on its own thread. A setting is
 * changed in the local configuration and a copy is posted to the worker; a task is entered in the
 * table, then handed over; the worker's signals come back, update the table or the state and are
 * passed on. Configuration, tasks and state each have their own lock, and it is released before a
 * signal goes out, so a listener may call the getters at once. Once a stop is requested the worker
 * pointer is null, and calls that would need the worker skip it.
 */
#include "TranscriptionManager.h"

#include "ComputeDevices.h"
#include "EnginePolicy.h"
#include "Logger.h"
#include "SystemResources.h"
#include "TranscriptionWorker.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QReadLocker>
#include <QRegularExpression>
#include <QThread>
#include <QWriteLocker>

namespace {

// Longest time in milliseconds that the destructor blocks for the worker thread.
constexpr int kStopWaitMs = 15000;
const char *const kVadModelFile = "ggml-silero-v6.2.0.bin";

QString findVadModel()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates{appDir + QStringLiteral("/../Resources/") + QLatin1String(kVadModelFile),
                                 appDir + QLatin1Char('/') + QLatin1String(kVadModelFile)};
    // The first file that exists wins, the Resources folder beside the program's folder before the
    // program's folder itself. The canonical path no longer contains the "..". With neither file
    // present the result is empty and the configuration names no VAD model.
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.exists())
            return file.canonicalFilePath();
    }
    return QString();
}

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::Info, message, QStringLiteral(__FILE__));
}

} // namespace

TranscriptionManager::TranscriptionManager(QObject *parent)
    : QObject(parent)
{
    // Written without the lock: the worker does not exist yet, and it gets copies later, never
    // this object.
    m_config = WhisperConfig();
    m_config.modelPath = QStringLiteral("models/ggml-small.bin");
    // Stays 0 in the configuration; inferenceThreadCount() turns it into a real number, here for
    // the log.
    m_config.maxThreads = 0;
    m_config.gpuEnabled = !EnginePolicy::gpuDisabled();
    m_config.language = QStringLiteral("auto");
    m_config.translate = false;
    m_config.vadModelPath = findVadModel();

    // Written as Qt's debug stream writes them: text items plain, QString items quoted.
    if (m_config.vadModelPath.isEmpty())
        qDebug() << "  VAD model:        " << "none";
    else
        qDebug() << "  VAD model:        " << m_config.vadModelPath;
    qDebug() << "[TRANSCRIPTION MANAGER] Configuration:";
    qDebug() << "  Model path:       " << m_config.modelPath;
    qDebug() << "  Threads:          " << inferenceThreadCount(m_config.maxThreads);
    qDebug() << "  GPU mode:         " << (m_config.gpuEnabled ? "GPU (Metal/Vulkan)" : "CPU only");

    // Last, because the worker is created with a copy of the configuration, which must be complete
    // by then.
    startWorker();
}

TranscriptionManager::~TranscriptionManager()
{
    // Does nothing if a stop was requested earlier; the wait below is needed in either case.
    requestStop();
    if (m_workerThread && !waitForStop(QDeadlineTimer(kStopWaitMs))) {
        qWarning() << "[TranscriptionManager] worker thread did not stop in time";
        // Qt aborts the program when a running QThread is destroyed, so the pointer is dropped and
        // the delete below meets null.
        m_workerThread = nullptr; // left to the process exit
    }
    qDebug() << "TranscriptionManager destroyed";
    delete m_workerThread;
}

void TranscriptionManager::requestStop()
{
    // Makes a second call harmless, as the first one clears m_worker.
    if (!m_workerThread || !m_worker)
        return;
    // Cancel first: a stop request alone would queue behind an hour-long task. The running engine
    // sees the cancel at its next stop point.
    m_worker->cancelAll();
    QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::stop, Qt::QueuedConnection);
    // Ends the thread's event loop once the call it is busy with returns; it interrupts nothing,
    // which is why the cancel has to come first.
    m_workerThread->quit();
    // The worker goes with its thread from now on: nothing here may reach it again.
    m_worker = nullptr;
}

bool TranscriptionManager::waitForStop(QDeadlineTimer deadline)
{
    // A deadline is a point in time, not a span, so a caller can pass the same one to several
    // waits and the total stays bounded. Without a thread there is nothing to wait for and the
    // answer is true.
    return !m_workerThread || m_workerThread->wait(deadline);
}

void TranscriptionManager::startWorker()
{
    // Any earlier thread must have finished by now, since a running QThread must not be destroyed.
    delete m_workerThread;
    m_workerThread = new QThread;
    // Named before it starts, so that the threads whisper computes on, which it starts, bear the
    // name too: a crash on one of them is the transcription's own (CrashReporter::stepThatEndedRun).
    m_workerThread->setObjectName(QStringLiteral("TranscriptionWorker"));
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    m_worker = new TranscriptionWorker(config());
    m_worker->moveToThread(m_workerThread);
    // The worker is deleted as its thread finishes, not by this class, so no delete of m_worker
    // may be added elsewhere.
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);

    // Connected before the thread starts, so no signal is missed. What the worker emits on its own
    // thread arrives here queued, possibly after requestStop(); the handlers therefore do not use
    // m_worker.
    connect(m_worker, &TranscriptionWorker::taskStarted, this, &TranscriptionManager::onWorkerTaskStarted);
    connect(m_worker, &TranscriptionWorker::taskProgress, this, &TranscriptionManager::onWorkerTaskProgress);
    // Segments and checkpoints are passed straight on; the task table takes nothing from them.
    connect(m_worker, &TranscriptionWorker::taskSegments, this, &TranscriptionManager::taskSegments);
    connect(m_worker, &TranscriptionWorker::taskCheckpoint, this, &TranscriptionManager::taskCheckpoint);
    connect(m_worker, &TranscriptionWorker::taskCompleted, this, &TranscriptionManager::onWorkerTaskCompleted);
    connect(m_worker, &TranscriptionWorker::taskFailed, this, &TranscriptionManager::onWorkerTaskFailed);
    connect(m_worker, &TranscriptionWorker::taskCancelled, this, &TranscriptionManager::onWorkerTaskCancelled);
    connect(m_worker, &TranscriptionWorker::queueSizeChanged, this, &TranscriptionManager::onWorkerQueueSizeChanged);
    connect(m_worker, &TranscriptionWorker::allTasksCompleted, this, &TranscriptionManager::onWorkerAllTasksCompleted);

    m_workerThread->start(QThread::InheritPriority);
    // Posted, so it runs on the new thread once its event loop is up, and ahead of settings pushed
    // afterwards.
    QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::start, Qt::QueuedConnection);
    qDebug() << "Worker thread started";
}

// Hands out a copy made under the lock, so the caller sees one consistent state and can use it
// without locking.
WhisperConfig TranscriptionManager::config() const
{
    QReadLocker lock(&m_configLock);
    return m_config;
}

void TranscriptionManager::pushConfig()
{
    const WhisperConfig copy = config();
    // The worker is the context object: the call runs on its thread and is dropped if the worker
    // is destroyed first. The pointer is captured by value because m_worker may be null by the
    // time the call runs.
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, copy] { worker->setConfig(copy); }, Qt::QueuedConnection);
}

// Common path of the simple setters. The change runs under the write lock, so it must not call
// anything that takes the configuration lock again. The old value is not compared: setting the
// same value still pushes and signals.
template<typename Change>
void TranscriptionManager::changeConfig(Change change)
{
    {
        QWriteLocker lock(&m_configLock);
        change(m_config);
    }
    // Outside the block above, since pushConfig() takes the same lock for reading and would
    // otherwise block itself.
    pushConfig();
    emit configChanged();
}

void TranscriptionManager::setModelPath(const QString &path)
{
    changeConfig([&](WhisperConfig &c) { c.modelPath = path; });
}

void TranscriptionManager::setMaxThreads(int threads)
{
    changeConfig([&](WhisperConfig &c) { c.maxThreads = threads; });
}

void TranscriptionManager::setLanguage(const QString &language)
{
    changeConfig([&](WhisperConfig &c) { c.language = language; });
}

void TranscriptionManager::setVocabulary(const QString &vocabulary)
{
    // Done before the lock is taken, so that the change itself is a plain assignment.
    const QString normalized = normalizeVocabulary(vocabulary);
    changeConfig([&](WhisperConfig &c) { c.vocabulary = normalized; });
}

void TranscriptionManager::setTranslateToEnglish(bool translate)
{
    changeConfig([&](WhisperConfig &c) { c.translate = translate; });
}

void TranscriptionManager::setGpuEnabled(bool enabled)
{
    changeConfig([&](WhisperConfig &c) { c.gpuEnabled = enabled; });
}

void TranscriptionManager::setComputeDevice(const QString &setting)
{
    const QString backend = ComputeDevices::resolveBackend(setting);
    QString card;
    {
        // Switch, back end and card change under one lock, so no copy can pair a new back end with
        // the old card. An empty back end means the CPU and turns the GPU off.
        QWriteLocker lock(&m_configLock);
        card = ComputeDevices::settingCard(setting);
        m_config.gpuEnabled = !backend.isEmpty();
        m_config.deviceBackend = backend;
        m_config.deviceCard = card;
    }
    logInfo(QStringLiteral("Transcription device: %1 -> %2%3")
                .arg(setting, ComputeDevices::label(backend),
                     card.isEmpty() ? QString() : QStringLiteral(", %1 first").arg(card)));
    pushConfig();
    emit configChanged();
}

// Turns free text into one line of terms closed by a period. With a limit of 12, "Kyiv, GPU; gpu,
// Open  API" gives the terms "Kyiv", "GPU" and "Open API"; the first two make 9 characters, the
// third would make 19, so the result is "Kyiv, GPU.".
QString TranscriptionManager::normalizeVocabulary(const QString &text, int limit)
{
    static const QRegularExpression separators(QStringLiteral("[\n\r,;]+"));
    QStringList terms;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString term = part.simplified();
        if (term.isEmpty())
            continue;
        // The first spelling of a term stays; later ones that differ just in case are dropped.
        if (terms.contains(term, Qt::CaseInsensitive))
            continue;
        terms.append(term);
    }
    QString joined;
    for (const QString &term : std::as_const(terms)) {
        const QString candidate = joined.isEmpty() ? term : joined + QStringLiteral(", ") + term;
        // Stops at the first term that does not fit instead of trying shorter ones behind it, so
        // the terms listed first have priority. The limit covers terms and separators; the period
        // comes on top. If the first term is already too long, the result is empty.
        if (candidate.size() > limit)
            break;
        joined = candidate;
    }
    return joined.isEmpty() ? QString() : joined + QLatin1Char('.');
}

QString TranscriptionManager::createTask(const QString &inputPath, const QString &outputPath, int format,
                                         const QString &modelPath, const QString &language,
                                         const TranscriptCheckpoint &checkpoint)
{
    TranscriptionTask task(inputPath, outputPath, format);
    task.modelPath = modelPath;
    task.language = language;
    task.checkpoint = checkpoint;
    {
        // Entered before the worker gets the task, so that its first signal already finds the
        // entry.
        QWriteLocker lock(&m_tasksLock);
        m_tasks.insert(task.id, task);
    }
    qDebug() << "Creating transcription task:" << "ID:" << task.id << "Input:" << inputPath << "Output:" << outputPath
             << "Format:" << format;
    if (m_worker)
        m_worker->submit(task); // a cancel finds it even before the transcription thread does
    return task.id;
}

QString TranscriptionManager::transcribe(const QString &inputPath, const QString &outputPath, int format,
                                         const QString &modelPathOverride, const QString &languageOverride)
{
    // Passes an empty checkpoint, whereas createTask() lets the caller supply one.
    return createTask(inputPath, outputPath, format, modelPathOverride, languageOverride, TranscriptCheckpoint());
}

void TranscriptionManager::cancelTask(const QString &taskId)
{
    qDebug() << "Cancelling task:" << taskId;
    // The table is not touched here: the status becomes Cancelled when the worker's own signal
    // arrives, so until then getTaskStatus() reports the earlier state.
    if (m_worker)
        m_worker->cancelTask(taskId);
}

void TranscriptionManager::cancelAll()
{
    qDebug() << "Cancelling all tasks";
    if (m_worker)
        m_worker->cancelAll();
}

void TranscriptionManager::releaseModelIfIdle()
{
    // Posted to the worker's thread, so this call returns before anything is released.
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::releaseModelIfIdle, Qt::QueuedConnection);
}

QString TranscriptionManager::configuredModelPath() const
{
    QReadLocker lock(&m_configLock);
    return m_config.modelPath;
}

QString TranscriptionManager::getTaskStatus(const QString &taskId) const
{
    QReadLocker lock(&m_tasksLock);
    const auto it = m_tasks.constFind(taskId);
    if (it == m_tasks.constEnd())
        return QStringLiteral("Unknown");
    // Fixed English words, not translated, so callers can compare them. A finished task keeps its
    // entry and can still be asked about.
    switch (it->status) {
    case TranscriptionTask::Pending: return QStringLiteral("Pending");
    case TranscriptionTask::Processing: return QStringLiteral("Processing");
    case TranscriptionTask::Completed: return QStringLiteral("Completed");
    case TranscriptionTask::Failed: return QStringLiteral("Failed");
    case TranscriptionTask::Cancelled: return QStringLiteral("Cancelled");
    default: return QStringLiteral("Unknown");
    }
}

int TranscriptionManager::getTaskProgress(const QString &taskId) const
{
    QReadLocker lock(&m_tasksLock);
    const auto it = m_tasks.constFind(taskId);
    // An unknown id gives 0, the same as a task without progress; getTaskStatus() tells the two
    // apart.
    return it == m_tasks.constEnd() ? 0 : it->progress;
}

int TranscriptionManager::queueSize() const
{
    QReadLocker lock(&m_stateLock);
    // Follows the worker's signals, so it can lag briefly behind the worker's real queue.
    return m_queueSize;
}

bool TranscriptionManager::isProcessing() const
{
    QReadLocker lock(&m_stateLock);
    return m_isProcessing;
}

int TranscriptionManager::maxThreads() const
{
    QReadLocker lock(&m_configLock);
    return m_config.maxThreads;
}

QVariantList TranscriptionManager::spokenLanguages() const
{
    // The first column is the code returned to the caller, the second the locale that supplies the
    // name. They differ for Norwegian, where "no" is shown under the name of "nb".
    static const char *const table[][2] = {
        {"en", "en"}, {"de", "de"}, {"fr", "fr"}, {"es", "es"}, {"pt", "pt"}, {"it", "it"}, {"nl", "nl"},
        {"sv", "sv"}, {"da", "da"}, {"no", "nb"}, {"fi", "fi"}, {"pl", "pl"}, {"cs", "cs"}, {"uk", "uk"},
        {"ru", "ru"}, {"tr", "tr"}, {"ar", "ar"}, {"he", "he"}, {"hi", "hi"}, {"ja", "ja"}, {"ko", "ko"},
        {"zh", "zh"}};
    QVariantList list;
    list.append(QVariantMap{{QStringLiteral("code"), QStringLiteral("auto")}, {QStringLiteral("name"), tr("Detect automatically")}});
    for (const auto &row : table) {
        QString name = QLocale(QString::fromLatin1(row[1])).nativeLanguageName();
        // Some languages write their own name in lower case: "français" is listed as "Français".
        // The check protects the access to the first character.
        if (!name.isEmpty())
            name[0] = name.at(0).toUpper();
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(row[0])}, {QStringLiteral("name"), name}});
    }
    return list;
}

// Closes a table entry. A negative progress keeps the last value, so a failed or cancelled task
// shows how far it got. A null message keeps the stored one, whereas an empty but non-null message
// replaces it. An unknown id is ignored.
void TranscriptionManager::finishEntry(const QString &taskId, int status, int progress, const QString &errorMessage)
{
    QWriteLocker lock(&m_tasksLock);
    const auto it = m_tasks.find(taskId);
    if (it == m_tasks.end())
        return;
    it->status = status;
    if (progress >= 0)
        it->progress = progress;
    if (!errorMessage.isNull())
        it->errorMessage = errorMessage;
    // A finished task has no further use for its resume data, while the entry itself stays in the
    // table.
    it->checkpoint = TranscriptCheckpoint();
}

void TranscriptionManager::onWorkerTaskStarted(const QString &taskId)
{
    {
        QWriteLocker lock(&m_tasksLock);
        const auto it = m_tasks.find(taskId);
        if (it != m_tasks.end())
            it->status = TranscriptionTask::Processing;
    }
    {
        // Taken after the task lock is released, never inside it, so the two locks need no fixed
        // order. The flag stays set between tasks and is cleared when the worker reports that all
        // are done.
        QWriteLocker lock(&m_stateLock);
        m_isProcessing = true;
    }
    emit processingStateChanged(true);
    emit taskStarted(taskId);
    qDebug() << "Task started:" << taskId;
}

void TranscriptionManager::onWorkerTaskProgress(const QString &taskId, int progress)
{
    {
        QWriteLocker lock(&m_tasksLock);
        const auto it = m_tasks.find(taskId);
        if (it != m_tasks.end())
            it->progress = progress;
    }
    emit taskProgress(taskId, progress);
}

void TranscriptionManager::onWorkerTaskCompleted(const QString &taskId, const TranscriptionResult &result)
{
    // The table is updated before the signal, so a listener that asks for the status inside its
    // slot already reads "Completed" and 100.
    finishEntry(taskId, TranscriptionTask::Completed, 100, QString());
    emit taskCompleted(taskId, result);
    qDebug() << "Task completed:" << taskId << "chars:" << result.text.size() << "segments:" << result.segments.size();
}

void TranscriptionManager::onWorkerTaskFailed(const QString &taskId, const QString &errorMessage)
{
    finishEntry(taskId, TranscriptionTask::Failed, -1, errorMessage);
    emit taskFailed(taskId, errorMessage);
    qDebug() << "Task failed:" << taskId << "Error:" << errorMessage;
}

void TranscriptionManager::onWorkerTaskCancelled(const QString &taskId)
{
    finishEntry(taskId, TranscriptionTask::Cancelled, -1, QString());
    emit taskCancelled(taskId);
    qDebug() << "Task cancelled:" << taskId;
}

void TranscriptionManager::onWorkerQueueSizeChanged(int size)
{
    {
        QWriteLocker lock(&m_stateLock);
        m_queueSize = size;
    }
    emit queueSizeChanged(size);
}

void TranscriptionManager::onWorkerAllTasksCompleted()
{
    {
        // Cleared before the signals below, so that isProcessing() agrees with them.
        QWriteLocker lock(&m_stateLock);
        m_isProcessing = false;
    }
    emit processingStateChanged(false);
    emit allTasksCompleted();
    qDebug() << "All tasks completed";
}
