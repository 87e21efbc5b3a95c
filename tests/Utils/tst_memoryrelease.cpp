// The memory-release registry: releasers run in their owner's thread, the caller waits for
// them only up to its time-out, and entries vanish with their owners.
#include "MemoryRelease.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Far beyond anything a loaded machine makes of a call that returns at once.
constexpr int kLongWaitMs = 60000;

// A QObject living on its own thread with a running event loop.
struct ThreadedOwner
{
    QThread thread;
    QObject *owner = new QObject;

    ThreadedOwner()
    {
        owner->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, owner, &QObject::deleteLater);
        thread.start();
    }
    ~ThreadedOwner()
    {
        thread.quit();
        thread.wait();
    }
};

} // namespace

class MemoryReleaseTest : public QObject
{
    Q_OBJECT

private slots:
    // A wait that returns at once is told from one that ran to its time-out by a time-out far
    // beyond anything a loaded machine adds.
    void emptyRegistryReturnsAtOnce()
    {
        registerMemoryReleaser(nullptr, [] { return true; });
        QObject owner;
        registerMemoryReleaser(&owner, {});
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(releaseMemory(kLongWaitMs), 0);
        QVERIFY(timer.elapsed() < kLongWaitMs / 2);
    }

    void ownerOnCallingThreadRunsDirectly()
    {
        QObject owner;
        int calls = 0;
        registerMemoryReleaser(&owner, [&calls] { ++calls; return true; });
        QCOMPARE(releaseMemory(0), 1);
        QCOMPARE(calls, 1);
    }

    void releasersRunInTheirOwnersThreads()
    {
        ThreadedOwner freeing, keeping;
        std::atomic<QThread *> ranInA{nullptr}, ranInB{nullptr};
        registerMemoryReleaser(freeing.owner, [&ranInA] { ranInA = QThread::currentThread(); return true; });
        registerMemoryReleaser(keeping.owner, [&ranInB] { ranInB = QThread::currentThread(); return false; });

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(releaseMemory(kLongWaitMs), 1);
        QVERIFY(timer.elapsed() < kLongWaitMs / 2); // returned when both had run, not at the deadline
        QCOMPARE(ranInA.load(), &freeing.thread);
        QCOMPARE(ranInB.load(), &keeping.thread);
    }

    // The busy owner is held until the caller has returned (or, should the caller wait for it,
    // until a long hold gives up): the caller must return at its time-out, without the late call.
    void busyOwnerLeavesAPartialCountAtTheTimeout()
    {
        QObject local;
        registerMemoryReleaser(&local, [] { return true; });
        QSemaphore callerBack;
        ThreadedOwner busy;
        const auto letGo = qScopeGuard([&callerBack] { callerBack.release(); }); // also when a check failed
        std::atomic<bool> lateRun{false};
        registerMemoryReleaser(busy.owner, [&lateRun] { lateRun = true; return true; });
        QMetaObject::invokeMethod(busy.owner, [&callerBack] { callerBack.tryAcquire(1, kLongWaitMs); },
                                  Qt::QueuedConnection);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(releaseMemory(200), 1);
        const qint64 waited = timer.elapsed();
        QVERIFY2(waited >= 150, qPrintable(QString::number(waited)));
        QVERIFY(!lateRun);
        callerBack.release();
        // The late call still runs (on its own shared record) once the owner is free again.
        QTRY_VERIFY_WITH_TIMEOUT(lateRun, kLongWaitMs);
    }

    void destroyedOwnersAreForgotten()
    {
        int calls = 0;
        {
            QObject owner;
            registerMemoryReleaser(&owner, [&calls] { ++calls; return true; });
            registerMemoryReleaser(&owner, [&calls] { ++calls; return true; });
        }
        {
            ThreadedOwner gone;
            registerMemoryReleaser(gone.owner, [&calls] { ++calls; return true; });
        }
        QCOMPARE(releaseMemory(100), 0);
        QCOMPARE(calls, 0);
    }

    void memoryTests_data()
    {
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<quint64>("need");
        QTest::addColumn<bool>("enough");
        QTest::addColumn<bool>("lacksHeadroom");
        QTest::newRow("unknown free memory") << quint64(0) << quint64(1000) << true << true;
        QTest::newRow("short") << quint64(999) << quint64(1000) << false << true;
        QTest::newRow("exactly the need") << quint64(1000) << quint64(1000) << true << true;
        QTest::newRow("just under 1.5x") << quint64(1499) << quint64(1000) << true << true;
        QTest::newRow("1.5x") << quint64(1500) << quint64(1000) << true << false;
        QTest::newRow("odd need: half rounded down") << quint64(1501) << quint64(1001) << true << false;
    }

    void memoryTests()
    {
        QFETCH(quint64, freeBytes);
        QFETCH(quint64, need);
        QFETCH(bool, enough);
        QFETCH(bool, lacksHeadroom);
        QCOMPARE(hasEnoughMemory(freeBytes, need), enough);
        QCOMPARE(::lacksHeadroom(freeBytes, need), lacksHeadroom);
    }
};

QTEST_GUILESS_MAIN(MemoryReleaseTest)
#include "tst_memoryrelease.moc"
