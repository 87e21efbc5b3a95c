// The suspend-aware clock on a sample source the test drives, and the machine's own clocks.

#include "AwakeClock.h"
#include "SuspendClock.h"

#include <QtTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

qint64 awakeNowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A machine whose clocks the test moves: wall and boot time always advance, awake time only
// while the machine is not asleep.
struct FakeMachine
{
    qint64 wallMs = 1'700'000'000'000;
    qint64 awakeMs = 1'000;
    qint64 bootMs = 1'000;

    void run(qint64 ms)
    {
        wallMs += ms;
        awakeMs += ms;
        bootMs += ms;
    }
    void sleep(qint64 ms)
    {
        wallMs += ms;
        bootMs += ms;
    }
    AwakeSample sample() const { return AwakeSample{wallMs, awakeMs, bootMs}; }
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(wallMs); }
};

FakeMachine machine;

} // namespace

class TestAwakeClock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        machine = FakeMachine();
        AwakeClock::reset();
        AwakeClock::setSampleSource([] { return machine.sample(); });
    }

    void cleanupTestCase() { AwakeClock::setSampleSource(nullptr); }

    // Each step: "run N" or "sleep N" (seconds; a sample is taken after each), "mark" sets `since`.
    void sleepSince_data()
    {
        QTest::addColumn<QStringList>("steps"); // "run N", "sleep N", "jump N" (seconds) or "mark"
        QTest::addColumn<int>("asleep");
        QTest::newRow("ten minutes asleep") << QString(u"run 60,mark,run 30,sleep 600,run 30"_s).split(u',') << 600;
        QTest::newRow("no sleep") << QString(u"run 60,mark,run 300"_s).split(u',') << 0;
        QTest::newRow("four seconds count as none") << QString(u"mark,run 60,sleep 4,run 60"_s).split(u',') << 0;
        QTest::newRow("short sleeps add up") << QString(u"mark,sleep 3,run 60,sleep 3,run 1"_s).split(u',') << 6;
        QTest::newRow("sleep before the mark is not counted")
            << QString(u"run 10,sleep 900,run 10,mark,run 60,sleep 120"_s).split(u',') << 120;
        // Wall-clock jumps are no sleep: only boot time against awake time counts.
        QTest::newRow("wall clock forward") << QString(u"mark,run 10,jump 3600,run 10"_s).split(u',') << 0;
    }
    void sleepSince()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, asleep);
        AwakeClock::sample();
        QDateTime since;
        for (const QString &step : steps) {
            const QStringList parts = step.split(u' ');
            const qint64 ms = parts.value(1).toLongLong() * 1000;
            if (parts.first() == u"mark")
                since = machine.now();
            else if (parts.first() == u"run")
                machine.run(ms);
            else if (parts.first() == u"sleep")
                machine.sleep(ms);
            else if (parts.first() == u"jump")
                machine.wallMs += ms;
            if (parts.first() != u"mark")
                AwakeClock::sample();
        }
        QCOMPARE(AwakeClock::secondsAsleepSince(since), asleep);
    }

    void firstSampleStaysTheReference()
    {
        QVERIFY(!AwakeClock::firstSampleTime().isValid());
        AwakeClock::sample();
        const QDateTime first = machine.now();
        machine.sleep(600'000); // before everything the list will still hold
        for (int i = 0; i < AwakeClock::kMaxSamples; ++i) {
            machine.run(60'000);
            AwakeClock::sample();
        }
        // The 2001st sample pushed the first one out of the list, but not out of its role.
        QCOMPARE(AwakeClock::sampleCount(), AwakeClock::kMaxSamples);
        QCOMPARE(AwakeClock::firstSampleTime(), first);
        const QDateTime since = machine.now();
        machine.sleep(60'000);
        QCOMPARE(AwakeClock::secondsAsleepSince(since), 60);
        QCOMPARE(AwakeClock::sampleCount(), AwakeClock::kMaxSamples);
    }

    // The machine's clocks: boot time never falls behind awake time, and both advance. A reading
    // takes its clocks one after another, and the machine may stop the test anywhere between:
    // the checks hold whatever time passes there.
    void machineClocks()
    {
        const platform::ClockReading a = platform::readClocks();
        const qint64 aTakenMs = awakeNowMs(); // after every clock of a
        QTest::qWait(20);
        const qint64 wallBeforeMs = QDateTime::currentMSecsSinceEpoch();
        const platform::ClockReading b = platform::readClocks();
        const qint64 wallAfterMs = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(a.awakeMs > 0 && a.bootMs > 0);
        QVERIFY(a.bootMs >= a.awakeMs);
        QVERIFY(b.awakeMs >= a.awakeMs + 15);
        // Boot time went on at least as far as awake time did after a was taken (each value is
        // cut to whole milliseconds).
        QVERIFY2(b.bootMs - a.bootMs >= b.awakeMs - aTakenMs - 2,
                 qPrintable(u"boot +%1 ms, awake +%2 ms"_s.arg(b.bootMs - a.bootMs).arg(b.awakeMs - aTakenMs)));
        QVERIFY(b.wallMs >= wallBeforeMs && b.wallMs <= wallAfterMs);
    }
};

QTEST_GUILESS_MAIN(TestAwakeClock)
#include "tst_awakeclock.moc"
