#include "MicBalance.h"

#include <QTest>

#include <cmath>

// Envelopes of `meBlocks` blocks where only the local user speaks at `me`, then `otherBlocks`
// where the other side speaks at `others` (its echo in the microphone kept below it).
static void makeCall(float me, float others, int meBlocks, int otherBlocks, std::vector<float> *mic,
                     std::vector<float> *sys)
{
    mic->clear();
    sys->clear();
    for (int i = 0; i < meBlocks; ++i) {
        mic->push_back(me);
        sys->push_back(0.0f);
    }
    for (int i = 0; i < otherBlocks; ++i) {
        mic->push_back(others * 0.1f);
        sys->push_back(others);
    }
}

class TestMicBalance : public QObject
{
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
    void curveDropsWhereTheOtherSideSpeaks();
    void quietSystemIsJudgedBeforeItsGain();
    void gainAtPosition();
};

void TestMicBalance::scale_data()
{
    QTest::addColumn<float>("me");
    QTest::addColumn<float>("others");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<float>("scale");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("curve");
    QTest::newRow("99 blocks: unmeasured") << 0.01f << 0.04f << 99 << 1.0f << false << false;
    QTest::newRow("raise x4 with curve") << 0.01f << 0.04f << 100 << 4.0f << true << true;
    QTest::newRow("lower clamps to 0.25") << 0.1f << 0.01f << 200 << 0.25f << true << false;
    QTest::newRow("inside dead band") << 0.02f << 0.021f << 200 << 1.0f << true << false;
    QTest::newRow("ratio 20 clamps to 16") << 0.005f << 0.1f << 200 << 16.0f << true << true;
}

void TestMicBalance::scale()
{
    QFETCH(float, me);
    QFETCH(float, others);
    QFETCH(int, blocks);
    QFETCH(float, scale);
    QFETCH(bool, measured);
    QFETCH(bool, curve);
    std::vector<float> mic, sys;
    makeCall(me, others, blocks, blocks, &mic, &sys);
    const MicBalance b = AudioFinalizer::balanceMic(mic, sys, 1.0f, 1.0f);
    QCOMPARE(b.scale, scale);
    QCOMPARE(b.meDb != 0.0, measured);
    if (measured) {
        QVERIFY(std::abs(b.meDb - 20.0 * std::log10(double(me))) < 1e-3);
        QVERIFY(std::abs(b.othersDb - 20.0 * std::log10(double(others))) < 1e-3);
    }
    QCOMPARE(!b.gainCurve.empty(), curve);
    if (curve)
        QCOMPARE(b.gainCurve.size(), mic.size());
}

void TestMicBalance::curveDropsWhereTheOtherSideSpeaks()
{
    // 150 blocks of the user alone, the other side in block 10 only, then 150 blocks of the other
    // side at four times the user's level so that the balance asks for x4.
    std::vector<float> mic(400, 0.01f), sys(400, 0.0f);
    sys[10] = 0.04f;
    mic[10] = 0.001f;
    for (int i = 200; i < 400; ++i) {
        sys[std::size_t(i)] = 0.04f;
        mic[std::size_t(i)] = 0.001f;
    }
    const MicBalance b = AudioFinalizer::balanceMic(mic, sys, 1.0f, 1.0f);
    QCOMPARE(b.scale, 4.0f);
    for (int i = 0; i <= 8; ++i)
        QCOMPARE(b.gainCurve[std::size_t(i)], 4.0f);
    QCOMPARE(b.gainCurve[9], 1.0f);
    QCOMPARE(b.gainCurve[10], 1.0f);
    QVERIFY(std::abs(b.gainCurve[11] - 1.3f) < 1e-5f);
    QVERIFY(std::abs(b.gainCurve[12] - 1.6f) < 1e-5f);
    QVERIFY(b.gainCurve[20] < 4.0f && b.gainCurve[20] > 3.9999f);
    QCOMPARE(b.gainCurve[21], 4.0f);
    QCOMPARE(b.gainCurve[199], 1.0f); // the next block has the other side
    QCOMPARE(b.gainCurve[300], 1.0f);
}

void TestMicBalance::quietSystemIsJudgedBeforeItsGain()
{
    // System raw 0.004 (quiet) but 0.008 after a gain of 2: counts for both lists when the
    // microphone is at 0.006.
    std::vector<float> mic(100, 0.006f), sys(100, 0.004f);
    const MicBalance b = AudioFinalizer::balanceMic(mic, sys, 1.0f, 2.0f);
    QVERIFY(b.meDb != 0.0);
    QVERIFY(std::abs(b.othersDb - 20.0 * std::log10(0.008)) < 1e-3);
    QVERIFY(std::abs(b.scale - 0.008f / 0.006f) < 1e-5f);
}

void TestMicBalance::gainAtPosition()
{
    MicBalance b;
    b.scale = 2.0f;
    QCOMPARE(AudioFinalizer::micBalanceGainAt(b, 12345, 960), 2.0f);
    b.gainCurve = {1.0f, 2.0f, 4.0f};
    QCOMPARE(AudioFinalizer::micBalanceGainAt(b, 0, 960), 1.0f);
    QCOMPARE(AudioFinalizer::micBalanceGainAt(b, 480, 960), 1.5f);
    QCOMPARE(AudioFinalizer::micBalanceGainAt(b, 960 + 240, 960), 2.5f);
    QCOMPARE(AudioFinalizer::micBalanceGainAt(b, 960 * 10, 960), 4.0f);
}

QTEST_GUILESS_MAIN(TestMicBalance)
#include "tst_micbalance.moc"
