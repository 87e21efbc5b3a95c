// Memory figures from /proc/meminfo and the inference thread count.
#include "SystemResources.h"
#include "platform/SystemMemory.h"

#include <QtTest>

// Checks the hardware figures in two ways: the calculations against data tables, the live readings
// against loose limits. The thread count and the /proc/meminfo parser take their input as
// arguments, so fixed processor counts and fixed text give the same results on any machine. Total
// memory and available commit then come from the running system, where only lower limits can be
// asserted. The last test pins the GPU class names and the model recommended for a strong profile.
class SystemResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected counts fit three quarters of the processors, rounded down but at least 1: 3
    // gives 2.25, so 2, and 1 gives 0.75, raised to 1. A positive request can only lower that, so
    // 16 on 8 processors stays at 6.
    void threadCount_data()
    {
        QTest::addColumn<int>("processors");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("threads");
        QTest::newRow("1 cpu") << 1 << 0 << 1;
        QTest::newRow("2 cpus") << 2 << 0 << 1;
        QTest::newRow("3 cpus") << 3 << 0 << 2;
        QTest::newRow("4 cpus") << 4 << 0 << 3;
        QTest::newRow("8 cpus") << 8 << 0 << 6;
        QTest::newRow("12 cpus") << 12 << 0 << 9;
        QTest::newRow("request lowers") << 8 << 4 << 4;
        QTest::newRow("request never raises") << 8 << 16 << 6;
        QTest::newRow("-1 is no request") << 8 << -1 << 6;
        QTest::newRow("1 cpu, any request") << 1 << 4 << 1;
        QTest::newRow("unknown processors") << -1 << 0 << 1;
    }

    void threadCount()
    {
        QFETCH(int, processors);
        QFETCH(int, requested);
        QTEST(inferenceThreadCountFor(processors, requested), "threads");
    }

    void meminfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("commit");
        const QByteArray typical = "MemTotal:       16301236 kB\nMemFree:         1000000 kB\n"
                                   "MemAvailable:    8000000 kB\nSwapTotal:       2097148 kB\n"
                                   "SwapFree:        2000000 kB\nCommitLimit:    10247764 kB\n"
                                   "Committed_AS:   30000000 kB\n";
        // The commit figure is MemAvailable plus SwapFree, 8000000 + 2000000 kB. CommitLimit minus
        // Committed_AS would be negative here, which an unsigned result can't hold.
        QTest::newRow("overcommitted machine") << typical << quint64(16301236) * 1024
                                               << quint64(10000000) * 1024;
        QTest::newRow("no swap line") << QByteArray("MemTotal: 2048 kB\nMemAvailable: 1024 kB\n")
                                      << quint64(2048 * 1024) << quint64(1024 * 1024);
        QTest::newRow("garbage") << QByteArray("MemTotal: lots\n") << quint64(0) << quint64(0);
        QTest::newRow("empty") << QByteArray() << quint64(0) << quint64(0);
    }

    void meminfo()
    {
        QFETCH(QByteArray, text);
        const platform::MemoryStatus status = platform::parseMeminfo(text);
        QTEST(status.totalPhysicalBytes, "total");
        QTEST(status.commitAvailableBytes, "commit");
    }

    void liveFiguresAreSane()
    {
        const quint64 total = totalPhysicalMemoryBytes();
        QVERIFY(total > quint64(256) << 20);
        QVERIFY(availablePageFileBytes() > 0);
    }

    void names()
    {
        QCOMPARE(gpuClassName(1), QStringLiteral("integrated"));
        QCOMPARE(gpuClassName(2), QStringLiteral("discrete"));
        QCOMPARE(gpuClassName(0), QStringLiteral("none"));
        QCOMPARE(gpuClassName(7), QStringLiteral("none"));
        HardwareProfile strong;
        strong.gpuClass = 2;
        // The cast comes before the shift because 16 << 30 doesn't fit a 32-bit int.
        strong.vramBytes = quint64(16) << 30;
        strong.ramBytes = quint64(64) << 30;
        QCOMPARE(recommendedWhisperModel(strong), QStringLiteral("whisper_model"));
    }
};

QTEST_GUILESS_MAIN(SystemResourcesTest)
#include "tst_systemresources.moc"
