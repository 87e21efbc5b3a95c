// The transcription worker on its own thread with the real engine and the generated model: queue
// order and sizes, cancelling queued and running tasks and tasks still on their way to the
// worker's thread, configuration changes between tasks and the idle unload.
#include "LogWatcher.h"
#include "TranscriptionWorker.h"
#include "WhisperEngine.h"
#include "WhisperFixtures.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Calls `onProcessing` on the transcription thread when the worker logs that it hands a task to
// the engine: after the task is marked running, before the engine's run begins.
std::function<void(const QString &message)> onProcessing;
QtMessageHandler previousHandler = nullptr;

void watchProcessing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith(u"Processing task:"_s) && onProcessing)
        onProcessing(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class TranscriptionWorkerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_model;
    QString m_speech;
    QThread *m_thread = nullptr;
    TranscriptionWorker *m_worker = nullptr;

    WhisperConfig config() const
    {
        WhisperConfig c;
        c.modelPath = m_model;
        c.gpuEnabled = false;
        c.language = u"en"_s;
        c.maxThreads = 1;
        return c;
    }

    TranscriptionTask task(const QString &path) const
    {
        return TranscriptionTask(path, path + u".json"_s, TranscriptionTask::JSON);
    }

    void enqueue(const TranscriptionTask &t)
    {
        QMetaObject::invokeMethod(m_worker, [w = m_worker, t] { w->enqueue(t); }, Qt::QueuedConnection);
    }

private slots:
    void initTestCase()
    {
        registerTranscriptionMetaTypes();
        WhisperEngine::setDefaultDecodingAdjuster(whisperfixtures::fastDecoding);
        m_model = whisperfixtures::tinyModel(m_dir.path());
        m_speech = m_dir.filePath(u"speech.wav"_s);
        QVERIFY(whisperfixtures::writeWav(m_speech, whisperfixtures::speech(m_dir.path(), 0.5, 8.0)));
    }

    void init()
    {
        m_thread = new QThread;
        m_worker = new TranscriptionWorker(config());
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread->start();
        QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::start, Qt::QueuedConnection);
    }

    void cleanup()
    {
        m_worker->cancelAll();
        m_thread->quit();
        QVERIFY(m_thread->wait(30000));
        delete m_thread;
    }

    void tasksRunInArrivalOrder()
    {
        QSignalSpy sizes(m_worker, &TranscriptionWorker::queueSizeChanged);
        QSignalSpy started(m_worker, &TranscriptionWorker::taskStarted);
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        QSignalSpy queued(m_worker, &TranscriptionWorker::taskQueued);
        const TranscriptionTask a = task(m_speech), b = task(m_speech), c = task(m_speech);
        // All three arrive in one turn of the worker's loop, before it can take the first: posted
        // one by one, the worker could take the first before the test thread posted the second.
        QMetaObject::invokeMethod(m_worker, [w = m_worker, a, b, c] {
            w->enqueue(a);
            w->enqueue(b);
            w->enqueue(c);
        }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 3, 120000);
        QList<int> got;
        for (const auto &args : sizes)
            got << args.first().toInt();
        QCOMPARE(got, (QList<int>{1, 2, 3, 2, 1, 0}));
        QCOMPARE(queued.size(), 3);
        QStringList order;
        for (const auto &args : started)
            order << args.first().toString();
        QCOMPARE(order, (QStringList{a.id, b.id, c.id}));
        QCOMPARE(completed.at(2).first().toString(), c.id);
    }

    void cancellingQueuedAndRunningTasks()
    {
        QSignalSpy started(m_worker, &TranscriptionWorker::taskStarted);
        QSignalSpy cancelled(m_worker, &TranscriptionWorker::taskCancelled);
        QSignalSpy failed(m_worker, &TranscriptionWorker::taskFailed);
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        QSignalSpy sizes(m_worker, &TranscriptionWorker::queueSizeChanged);
        const TranscriptionTask running = task(m_speech), waiting = task(m_speech), last = task(m_speech);
        // The running task is cancelled at its first progress report (directly on the transcription
        // thread, so the run cannot finish first).
        connect(m_worker, &TranscriptionWorker::taskProgress, m_worker, [&](const QString &id) {
            if (id == running.id)
                m_worker->cancelTask(id);
        }, Qt::DirectConnection);
        enqueue(running);
        enqueue(waiting);
        enqueue(last);
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 60000);
        // A queued task leaves at once: its signals come on the calling thread, now.
        const int sizesBefore = int(sizes.size());
        m_worker->cancelTask(waiting.id);
        QVERIFY(!cancelled.isEmpty());
        QVERIFY(sizes.size() > sizesBefore);
        m_worker->cancelTask(u"no-such-task"_s);

        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 120000);
        QCOMPARE(completed.first().first().toString(), last.id);
        QStringList cancelledIds;
        for (const auto &args : cancelled)
            cancelledIds << args.first().toString();
        QCOMPARE(cancelledIds.count(running.id), 1);
        QCOMPARE(cancelledIds.count(waiting.id), 1);
        QVERIFY(failed.isEmpty());
        QStringList startedIds;
        for (const auto &args : started)
            startedIds << args.first().toString();
        QVERIFY(!startedIds.contains(waiting.id));
    }

    // A task handed over but not yet arrived on the transcription thread (held busy here) is
    // cancelled at once and dropped when it arrives; one cancelled by cancelAll likewise.
    void cancelOnTheWay()
    {
        QSignalSpy queued(m_worker, &TranscriptionWorker::taskQueued);
        QSignalSpy started(m_worker, &TranscriptionWorker::taskStarted);
        QSignalSpy cancelled(m_worker, &TranscriptionWorker::taskCancelled);
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        QSemaphore holding, release;
        QMetaObject::invokeMethod(m_worker, [&] {
            holding.release();
            release.tryAcquire(1, 60000);
        }, Qt::QueuedConnection);
        QVERIFY(holding.tryAcquire(1, 60000));
        const TranscriptionTask first = task(m_speech), second = task(m_speech), kept = task(m_speech);
        m_worker->submit(first);
        m_worker->submit(second);
        m_worker->cancelTask(first.id);
        m_worker->cancelTask(first.id); // once is enough
        QCOMPARE(cancelled.size(), 1);
        m_worker->cancelAll();
        QCOMPARE(cancelled.size(), 2);
        QCOMPARE(cancelled.at(0).first().toString(), first.id);
        QCOMPARE(cancelled.at(1).first().toString(), second.id);
        m_worker->submit(kept);
        release.release();

        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 60000);
        QCOMPARE(completed.first().first().toString(), kept.id);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().first().toString(), kept.id);
        QCOMPARE(started.size(), 1);
        QCOMPARE(cancelled.size(), 2);
    }

    // A cancel that comes after the worker has marked the task running but before the engine's
    // run begins stops that run.
    void cancelBeforeTheEngineBegins()
    {
        QSignalSpy started(m_worker, &TranscriptionWorker::taskStarted);
        QSignalSpy cancelled(m_worker, &TranscriptionWorker::taskCancelled);
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        QSignalSpy failed(m_worker, &TranscriptionWorker::taskFailed);
        const TranscriptionTask t = task(m_speech), next = task(m_speech);
        TranscriptionWorker *worker = m_worker;
        std::atomic<int> calls{0};
        onProcessing = [&](const QString &message) {
            if (message.contains(t.id) && calls.fetch_add(1) == 0)
                worker->cancelTask(t.id);
        };
        previousHandler = qInstallMessageHandler(watchProcessing);
        const auto restore = qScopeGuard([] {
            qInstallMessageHandler(previousHandler);
            onProcessing = nullptr;
        });
        enqueue(t);
        enqueue(next);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size() + completed.size() + failed.size(), 2, 120000);
        QCOMPARE(calls.load(), 1);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().first().toString(), t.id);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toString(), next.id); // the next task is not touched
        QVERIFY(failed.isEmpty());
        QCOMPARE(started.size(), 1);
    }

    void cancelAllWhenIdle()
    {
        QSignalSpy sizes(m_worker, &TranscriptionWorker::queueSizeChanged);
        QSignalSpy cancelled(m_worker, &TranscriptionWorker::taskCancelled);
        m_worker->cancelAll();
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.first().first().toInt(), 0);
        QVERIFY(cancelled.isEmpty());
    }

    void configurationReachesTheNextTask()
    {
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        const TranscriptionTask first = task(m_speech), second = task(m_speech);
        WhisperConfig german = config();
        german.language = u"de"_s;
        connect(m_worker, &TranscriptionWorker::taskStarted, this, [&](const QString &id) {
            if (id == first.id)
                QMetaObject::invokeMethod(m_worker, [w = m_worker, german] { w->setConfig(german); }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        LogWatcher log;
        // Listening before the first one goes in: it may start before the next line runs.
        QSignalSpy started(m_worker, &TranscriptionWorker::taskStarted);
        enqueue(first);
        // Let the first one start (and the change be queued) before the second arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 60000);
        enqueue(second);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 120000);
        QCOMPARE(completed.at(0).at(1).value<TranscriptionResult>().language, u"en"_s);
        QCOMPARE(completed.at(1).at(1).value<TranscriptionResult>().language, u"de"_s);
        QCOMPARE(log.count(u"Loading whisper model"_s), 1); // a language change keeps the model
    }

    void idleUnloadOnlyWithNothingWaiting()
    {
        QSignalSpy completed(m_worker, &TranscriptionWorker::taskCompleted);
        enqueue(task(m_speech));
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 60000);

        // Stopped, a task waits in the queue: the model stays.
        QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::stop, Qt::BlockingQueuedConnection);
        enqueue(task(m_speech));
        LogWatcher log;
        QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::releaseModelIfIdle, Qt::BlockingQueuedConnection);
        QCOMPARE(log.count(u"whisper: model unloaded until the next transcription"_s), 0);

        m_worker->cancelAll();
        QMetaObject::invokeMethod(m_worker, &TranscriptionWorker::releaseModelIfIdle, Qt::BlockingQueuedConnection);
        QCOMPARE(log.count(u"whisper: model unloaded until the next transcription"_s), 1);
    }
};

QTEST_GUILESS_MAIN(TranscriptionWorkerTest)
#include "tst_transcriptionworker.moc"
