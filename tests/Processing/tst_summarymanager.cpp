#include "EventWaits.h"
#include "GeneratedModels.h"
#include "LlamaContext.h"
#include "Logger.h"
#include "SummaryManager.h"
#include "SummaryWorker.h"

#include <llama.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using fixtures::kEventWaitMs;

namespace {

const QString kAnswer = QStringLiteral("**Summary:** The team agreed on the budget.");
const QString kTranscript = QStringLiteral("Me: We reviewed the station budget and the tunnel schedule today.\n\n"
                                           "Others: The contractor asked for the payment plan by Friday.");

// Records the manager's signals in the order they arrive.
class SignalLog : public QObject
{
public:
    explicit SignalLog(SummaryManager *manager)
    {
        connect(manager, &SummaryManager::taskStarted, this, [this](const QString &) { events << QStringLiteral("started"); });
        connect(manager, &SummaryManager::taskProgress, this, [this](const QString &, int) {
            if (events.isEmpty() || events.last() != QLatin1String("progress")) events << QStringLiteral("progress");
        });
        connect(manager, &SummaryManager::taskCompleted, this, [this](const QString &, const QString &) { events << QStringLiteral("completed"); });
        connect(manager, &SummaryManager::taskFailed, this, [this](const QString &, const QString &) { events << QStringLiteral("failed"); });
        connect(manager, &SummaryManager::taskCancelled, this, [this](const QString &) { events << QStringLiteral("cancelled"); });
        connect(manager, &SummaryManager::queueSizeChanged, this, [this](int size) { events << QStringLiteral("queue %1").arg(size); });
        connect(manager, &SummaryManager::processingStateChanged, this, [this](bool on) {
            events << (on ? QStringLiteral("processing") : QStringLiteral("idle"));
        });
        connect(manager, &SummaryManager::allTasksCompleted, this, [this] { events << QStringLiteral("all done"); });
    }
    QStringList events;
};

// Holds the summary thread inside the model load, where no cancel reaches it: llama.cpp's log
// callback runs on the loading thread, and the first line it gets from there waits for release.
struct LoadHold
{
    QSemaphore reached;
    QSemaphore release;
    std::atomic<QThread *> thread{nullptr};
    std::atomic<bool> armed{true};
};
LoadHold *loadHold = nullptr;

void holdingLog(ggml_log_level, const char *, void *)
{
    LoadHold *hold = loadHold;
    if (!hold || QThread::currentThread() == QCoreApplication::instance()->thread() || !hold->armed.exchange(false))
        return;
    hold->thread = QThread::currentThread();
    hold->reached.release();
    hold->release.tryAcquire(1, 120000);
}

} // namespace

class SummaryManagerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    GeneratedModels m_models;
    QString m_meeting;
    QString m_endless;

    QString logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("test.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A manager on the CPU with a small reply limit, idle after its start-up round.
    std::unique_ptr<SummaryManager> makeManager(const QString &model, int maxTokens = 64)
    {
        auto manager = std::make_unique<SummaryManager>();
        QSignalSpy idle(manager.get(), &SummaryManager::allTasksCompleted);
        manager->setComputeDevice(QStringLiteral("cpu"));
        manager->setModelPath(model);
        manager->setMaxThreads(1);
        manager->setMaxTokens(maxTokens);
        manager->setTemperature(0.0f);
        if (idle.isEmpty()) idle.wait(kEventWaitMs);
        return manager;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvid Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_summarymanager"));
        Logger::setFileOverride(m_logDir.filePath(QStringLiteral("test.log")));
        qInstallMessageHandler(Logger::messageHandler); // the manager's warnings reach the log
        installLlamaLogHandlers();
        llamaBackendInit();
        QVERIFY2(m_models.ready(), qPrintable(m_models.error()));
        m_meeting = m_models.answering(QStringLiteral("meeting"), kAnswer);
        m_endless = m_models.answering(QStringLiteral("endless"), QStringLiteral(" alpha beta gamma delta"), true);
        QVERIFY(!m_meeting.isEmpty() && !m_endless.isEmpty());
    }

    void cleanupTestCase() { llamaBackendFree(); }

    void oneJobSignalOrder()
    {
        auto manager = makeManager(m_meeting);
        SignalLog log(manager.get());
        QSignalSpy completed(manager.get(), &SummaryManager::taskCompleted);
        const QString id = manager->summarizeText(kTranscript, QStringLiteral("en"), QString(), QStringLiteral("Meeting"), QString());
        QCOMPARE(id.size(), 38);
        QVERIFY(id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}')));
        QCOMPARE(manager->getTaskStatus(id), QStringLiteral("Pending"));
        QVERIFY(completed.wait(kEventWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(log.events.endsWith(QStringLiteral("idle")), kEventWaitMs);
        QCOMPARE(log.events, (QStringList{QStringLiteral("queue 1"), QStringLiteral("queue 0"), QStringLiteral("started"),
                                          QStringLiteral("processing"), QStringLiteral("progress"), QStringLiteral("completed"),
                                          QStringLiteral("all done"), QStringLiteral("idle")}));
        QCOMPARE(completed.first().at(0).toString(), id);
        QCOMPARE(completed.first().at(1).toString(), kAnswer);
        QCOMPARE(manager->getTaskStatus(id), QStringLiteral("Completed"));
        QCOMPARE(manager->getTaskProgress(id), 100);
        QCOMPARE(manager->getTaskStatus(QStringLiteral("{never}")), QStringLiteral("Unknown"));
        QCOMPARE(manager->getTaskProgress(QStringLiteral("{never}")), 0);

        // Two jobs run in the order they were queued; a title job too.
        QSignalSpy started(manager.get(), &SummaryManager::taskStarted);
        const QString first = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        const QString second = manager->generateTitle(kAnswer, QStringLiteral("en"), QString());
        QVERIFY(first != second);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 3, kEventWaitMs);
        QCOMPARE(started.at(0).at(0).toString(), first);
        QCOMPARE(started.at(1).at(0).toString(), second);
        QCOMPARE(completed.at(1).at(0).toString(), first);
        QCOMPARE(completed.at(2).at(0).toString(), second);
    }

    // A job queued before the worker's thread runs takes the settings posted before it as well:
    // the program resumes a summary at start-up while the worker still holds its first settings.
    void jobQueuedBeforeStartUsesLaterSettings()
    {
        LlamaConfig first;
        first.modelPath = m_logDir.filePath(QStringLiteral("first.gguf"));
        SummaryWorker worker(first);
        LlamaConfig later = first;
        later.modelPath = m_meeting;
        QMetaObject::invokeMethod(&worker, [&worker, later] { worker.setConfig(later); }, Qt::QueuedConnection);
        QSignalSpy completed(&worker, &SummaryWorker::taskCompleted);
        QSignalSpy failed(&worker, &SummaryWorker::taskFailed);
        SummaryTask task;
        task.id = QStringLiteral("{resumed}");
        task.inputText = kTranscript;
        task.preset = QStringLiteral("meeting");
        worker.enqueue(task);
        worker.start(); // as the thread's started signal runs it, before queued events
        QTRY_VERIFY_WITH_TIMEOUT(completed.count() + failed.count() > 0, kEventWaitMs);
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(1).toString()));
        QCOMPARE(completed.first().at(1).toString(), kAnswer);
        worker.requestStop();
    }

    void emptyTranscriptFailsWithoutStarting()
    {
        auto manager = makeManager(m_meeting);
        SignalLog log(manager.get());
        QSignalSpy failed(manager.get(), &SummaryManager::taskFailed);
        const QString id = manager->summarizeText(QStringLiteral("  \n"), QString(), QString(), QString(), QString());
        QVERIFY(failed.wait(kEventWaitMs));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Nothing to summarize: the transcript is empty"));
        QVERIFY(!log.events.contains(QStringLiteral("started")));
        QVERIFY(!log.events.contains(QStringLiteral("processing")));
        QCOMPARE(manager->getTaskStatus(id), QStringLiteral("Failed"));
    }

    void cancelRunningJob()
    {
        auto manager = makeManager(m_endless, 3000);
        QSignalSpy cancelled(manager.get(), &SummaryManager::taskCancelled);
        QSignalSpy failed(manager.get(), &SummaryManager::taskFailed);
        const QString id = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        connect(manager.get(), &SummaryManager::taskProgress, manager.get(), [&manager, id] { manager->cancelTask(id); });
        QVERIFY(cancelled.wait(kEventWaitMs));
        QCOMPARE(cancelled.first().at(0).toString(), id);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(manager->getTaskStatus(id), QStringLiteral("Cancelled"));
    }

    // Cancelling a job that still waits takes it out: it never starts, it is reported cancelled at
    // once, and the job behind it is the next to run.
    void cancelQueuedJob()
    {
        auto manager = makeManager(m_endless, 3000);
        QSignalSpy started(manager.get(), &SummaryManager::taskStarted);
        QSignalSpy cancelled(manager.get(), &SummaryManager::taskCancelled);
        // Queued together: the worker holds the other two while the first runs.
        const QString running = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        const QString waiting = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        const QString behind = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        QVERIFY(started.wait(kEventWaitMs));
        QCOMPARE(started.first().at(0).toString(), running);

        manager->cancelTask(waiting);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, kEventWaitMs);
        QCOMPARE(cancelled.first().at(0).toString(), waiting);
        QCOMPARE(manager->getTaskStatus(waiting), QStringLiteral("Cancelled"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->queueSize(), 1, kEventWaitMs);

        manager->cancelTask(running);
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, kEventWaitMs);
        QCOMPARE(started.at(1).at(0).toString(), behind);
        QCOMPARE(cancelled.count(), 2);
        QCOMPARE(cancelled.at(1).at(0).toString(), running);
        manager->cancelTask(behind);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 3, kEventWaitMs);
        QCOMPARE(cancelled.at(2).at(0).toString(), behind);
    }

    void cancelAllLeavesQueuedJobsPending()
    {
        auto manager = makeManager(m_endless, 3000);
        QSignalSpy failed(manager.get(), &SummaryManager::taskFailed);
        QSignalSpy started(manager.get(), &SummaryManager::taskStarted);
        // Queued together, so the worker holds three while the first runs.
        const QString running = manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        QStringList queued;
        for (int i = 0; i < 3; ++i)
            queued << manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        QVERIFY(started.wait(kEventWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(manager->queueSize(), 3, kEventWaitMs);
        QSignalSpy queueSize(manager.get(), &SummaryManager::queueSizeChanged);
        manager->cancelAll();
        QVERIFY(failed.wait(kEventWaitMs));
        QCOMPARE(failed.first().at(0).toString(), running);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Summary cancelled by user"));
        QTRY_VERIFY_WITH_TIMEOUT(!queueSize.isEmpty(), kEventWaitMs);
        QCOMPARE(queueSize.first().at(0).toInt(), 0);
        QTest::qWait(200);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(started.count(), 1);
        for (const QString &id : queued) QCOMPARE(manager->getTaskStatus(id), QStringLiteral("Pending"));
    }

    void settings()
    {
        auto manager = makeManager(m_meeting);
        QSignalSpy changed(manager.get(), &SummaryManager::configChanged);
        manager->setMaxThreads(manager->maxThreads());
        QCOMPARE(changed.count(), 1);
        manager->setComputeDevice(QStringLiteral("auto"));
        QVERIFY(logText().contains(QStringLiteral("Summary device: auto -> CPU\n"))); // and no card
        const LlamaConfig config = manager->config();
        QCOMPARE(config.gpuLayers, 0);
        QVERIFY(config.backend.isEmpty() && config.device.isEmpty());
        QCOMPARE(manager->configuredModelPath(), m_meeting);
        QCOMPARE(manager->presets().size(), 5);

        // A job's model override wins over a broken configured path.
        manager->setModelPath(m_models.path(QStringLiteral("absent")));
        QSignalSpy completed(manager.get(), &SummaryManager::taskCompleted);
        manager->summarizeText(kTranscript, QString(), m_meeting, QString(), QString());
        QVERIFY(completed.wait(kEventWaitMs));
    }

    // Destroyed while a long job runs: the job is stopped, not waited for. The destructor says so
    // when its bounded wait ran out, which no load makes an orderly stop reach: that line, not a
    // clock, tells a stop from a wait. The job (many chunks, each answered at length) would run
    // far beyond that wait on any machine.
    void shutdownWhileRunning()
    {
        auto manager = makeManager(m_endless, 3000);
        QSignalSpy started(manager.get(), &SummaryManager::taskStarted);
        QString longTranscript;
        for (int i = 0; i < 700; ++i)
            longTranscript += kTranscript + QStringLiteral("\n\n");
        manager->summarizeText(longTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        QVERIFY(started.wait(kEventWaitMs));
        manager.reset();
        QVERIFY(!logText().contains(QStringLiteral("worker thread did not stop in time")));
    }

    // A job that no cancel reaches (here: held inside the model load) does not keep the manager's
    // destructor: after 15 s it gives up the thread, which ends on its own later.
    void shutdownWaitIsBounded()
    {
        auto manager = makeManager(m_meeting);
        LoadHold hold;
        QPointer<QThread> thread; // the manager deletes a thread that has stopped
        loadHold = &hold;
        llama_log_set(holdingLog, nullptr);
        const auto restore = qScopeGuard([&hold, &thread] {
            hold.release.release();
            if (thread) thread->wait(60000);
            installLlamaLogHandlers();
            loadHold = nullptr;
        });
        manager->summarizeText(kTranscript, QString(), QString(), QStringLiteral("lecture"), QString());
        QVERIFY(hold.reached.tryAcquire(1, 60000));
        thread = hold.thread.load();

        manager.reset();
        QVERIFY(thread); // given up, not deleted
        QVERIFY(thread->isRunning()); // still held: the destructor did not wait for the job
        QVERIFY(logText().contains(QStringLiteral("[SummaryManager] worker thread did not stop in time")));

        // Released, the job sees the stop request and the thread ends.
        hold.release.release();
        QVERIFY(thread->wait(60000));
        delete thread.data();
    }
};

QTEST_GUILESS_MAIN(SummaryManagerTest)
#include "tst_summarymanager.moc"
