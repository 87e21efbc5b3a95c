#include "EchoRemoval.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>

#include "AudioFixtures.h"

namespace {

// An envelope pair of `n` blocks whose microphone follows the system at `lagBlocks` with exactly
// the Pearson correlation `r` (over lag 0) and a coupling near `coupling`.
void correlatedPair(int n, double r, double coupling, std::vector<float> *mic, std::vector<float> *sys,
                    unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    std::vector<double> x(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[std::size_t(i)] = dist(gen);
        z[std::size_t(i)] = dist(gen);
    }
    auto standardise = [n](std::vector<double> &v) {
        double mean = 0, var = 0;
        for (double a : v)
            mean += a;
        mean /= n;
        for (double &a : v) {
            a -= mean;
            var += a * a;
        }
        const double sd = std::sqrt(var / n);
        for (double &a : v)
            a /= sd;
    };
    standardise(x);
    standardise(z);
    double dot = 0;
    for (int i = 0; i < n; ++i)
        dot += x[std::size_t(i)] * z[std::size_t(i)];
    for (int i = 0; i < n; ++i)
        z[std::size_t(i)] -= dot / n * x[std::size_t(i)];
    standardise(z);
    sys->resize(std::size_t(n));
    mic->resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const double s = 0.05 + 0.01 * x[std::size_t(i)];
        const double y = r * x[std::size_t(i)] + std::sqrt(1 - r * r) * z[std::size_t(i)];
        (*sys)[std::size_t(i)] = float(s);
        (*mic)[std::size_t(i)] = float(coupling * (0.05 + 0.01 * y));
    }
}

// Three-minute envelopes split into 60 s windows, the microphone following at one lag per window.
void laggedWindows(const std::vector<int> &lagBlocks, std::vector<float> *mic, std::vector<float> *sys)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> dist(0.01f, 0.2f);
    const int window = 3000;
    sys->assign(std::size_t(window) * lagBlocks.size(), 0.0f);
    mic->assign(sys->size(), 0.0f);
    for (auto &v : *sys)
        v = dist(gen);
    for (std::size_t w = 0; w < lagBlocks.size(); ++w) {
        for (int j = 0; j < window; ++j) {
            const std::int64_t at = std::int64_t(w) * window + j;
            const std::int64_t from = at - lagBlocks[w];
            (*mic)[std::size_t(at)] = from >= 0 ? 0.3f * (*sys)[std::size_t(from)] : 0.0f;
        }
    }
}

} // namespace

class TestEchoRemoval : public QObject
{
    Q_OBJECT

private slots:
    void referenceOffset_data();
    void referenceOffset();
    void delayIsTheUpperMedianOfWindows_data();
    void delayIsTheUpperMedianOfWindows();
    void acceptanceThresholds_data();
    void acceptanceThresholds();
    void tooLittleSystemAudioFindsNothing();
    void removesLoudspeakerEcho();
    void silentReferenceMeasuresNothing();

private:
    QTemporaryDir m_dir;
};

void TestEchoRemoval::referenceOffset_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("0 ms") << 0 << qint64(1920);
    QTest::newRow("+100 ms") << 100 << qint64(-2880);
    QTest::newRow("-200 ms") << -200 << qint64(11520);
}

void TestEchoRemoval::referenceOffset()
{
    QFETCH(int, delay);
    QFETCH(qint64, frames);
    QCOMPARE(referenceOffsetFrames(delay, 48000, 40), frames);
}

void TestEchoRemoval::delayIsTheUpperMedianOfWindows_data()
{
    QTest::addColumn<std::vector<int>>("lagBlocks");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("segments");
    QTest::newRow("40, 60, 80") << std::vector<int>{2, 3, 4} << 60 << 3;
    QTest::newRow("40, 60") << std::vector<int>{2, 3} << 60 << 2;
    QTest::newRow("system late") << std::vector<int>{-10} << -200 << 1;
}

void TestEchoRemoval::delayIsTheUpperMedianOfWindows()
{
    QFETCH(std::vector<int>, lagBlocks);
    QFETCH(int, delayMs);
    QFETCH(int, segments);
    std::vector<float> mic, sys;
    laggedWindows(lagBlocks, &mic, &sys);
    const EchoDelayEstimate e = estimateEchoDelay(mic, sys, 20);
    QVERIFY(e.found);
    QCOMPARE(e.delayMs, delayMs);
    QCOMPARE(e.segments, segments);
    QVERIFY(e.correlation > 0.9);
    QVERIFY(std::abs(e.coupling - 0.3) < 0.01);
}

void TestEchoRemoval::acceptanceThresholds_data()
{
    QTest::addColumn<double>("correlation");
    QTest::addColumn<double>("coupling");
    QTest::addColumn<bool>("found");
    QTest::newRow("correlation 0.29") << 0.29 << 0.5 << false;
    QTest::newRow("correlation 0.31") << 0.31 << 0.5 << true;
    QTest::newRow("coupling 0.02") << 1.0 << 0.02 << false;
    QTest::newRow("coupling 0.04") << 1.0 << 0.04 << true;
}

void TestEchoRemoval::acceptanceThresholds()
{
    QFETCH(double, correlation);
    QFETCH(double, coupling);
    QFETCH(bool, found);
    std::vector<float> mic, sys;
    correlatedPair(3000, correlation, coupling, &mic, &sys, 11);
    const EchoDelayEstimate e = estimateEchoDelay(mic, sys, 20);
    QCOMPARE(e.found, found);
    if (found) {
        QCOMPARE(e.delayMs, 0);
        QVERIFY(std::abs(e.correlation - correlation) < 1e-3);
    } else {
        QCOMPARE(e.segments, 0);
        QCOMPARE(e.delayMs, 0);
    }
}

void TestEchoRemoval::tooLittleSystemAudioFindsNothing()
{
    std::vector<float> mic, sys;
    laggedWindows({3}, &mic, &sys);
    // 299 active blocks of 3000.
    for (std::size_t i = 299; i < sys.size(); ++i)
        sys[i] = 0.004f;
    QVERIFY(!estimateEchoDelay(mic, sys, 20).found);
    QVERIFY(!estimateEchoDelay({}, {}, 20).found);
    QVERIFY(!estimateEchoDelay(mic, sys, 0).found);
}

void TestEchoRemoval::removesLoudspeakerEcho()
{
    // The other side speaks (espeak-ng); the microphone hears it 30 ms later through the room.
    const QString speechPath = m_dir.filePath(QStringLiteral("speech.wav"));
    QVERIFY(fixtures::speech(speechPath,
                             QStringLiteral("The quarterly numbers look good. We will ship the new "
                                            "release next week and review the budget on Friday."),
                             48000));
    const fixtures::Sound speech = fixtures::readSound(speechPath);
    QVERIFY(speech.ok && speech.rate == 48000);
    std::vector<float> system = speech.samples;
    system.resize(system.size() + 12345, 0.0f); // not a multiple of the 480-frame canceller frame
    const std::vector<float> mic = fixtures::echoOf(system, 1440, 0.5f);

    fixtures::PartHeaderBytes header;
    const QString part = m_dir.filePath(QStringLiteral("echo.part"));
    QVERIFY(fixtures::writePartFile(part, header, fixtures::interleave(mic, system)));
    PartFileHeader parsed;
    const QByteArray headerBytes = header.bytes();
    QVERIFY(PartFileHeader::decode(headerBytes.constData(), 64, &parsed));

    const QString work = part + QStringLiteral(".aec");
    double reduction = -1;
    qint64 lastProgress = 0;
    const qint64 frames = qint64(system.size());
    QVERIFY(AudioFinalizer::removeEcho(part, work, parsed, frames, 30, &reduction, [&](qint64 done) {
        lastProgress = done;
        return true;
    }));
    QCOMPARE(lastProgress, frames);
    qInfo("echo reduction %.1f dB", reduction);
    QVERIFY2(reduction >= 6.0, qPrintable(QString::number(reduction)));

    // Read the working file back: the cancelled microphone alone, one 16-bit sample per frame, its
    // energy down by about the reported amount over the second half (after the filter converged).
    QFile w(work);
    QVERIFY(w.open(QIODevice::ReadOnly));
    QCOMPARE(w.size(), frames * 2);
    const QByteArray cancelled = w.readAll();
    const auto in = fixtures::partSamples(part);
    double inEnergy = 0, outEnergy = 0;
    for (std::size_t f = std::size_t(frames / 2); f < std::size_t(frames); ++f) {
        const double o = qFromLittleEndian<qint16>(cancelled.constData() + f * 2);
        inEnergy += double(in[f * 2]) * in[f * 2];
        outEnergy += o * o;
    }
    QVERIFY2(10 * std::log10(inEnergy / outEnergy) >= 10.0,
             qPrintable(QString::number(10 * std::log10(inEnergy / outEnergy))));

    // Cancelling through the progress function fails the pass.
    QVERIFY(!AudioFinalizer::removeEcho(part, work, parsed, frames, 30, &reduction, [](qint64) { return false; }));
}

void TestEchoRemoval::silentReferenceMeasuresNothing()
{
    fixtures::PartHeaderBytes header;
    const auto mic = fixtures::noise(48000, 0.3f);
    const std::vector<float> system(48000, 0.004f); // never reaches 0.005 RMS
    const QString part = m_dir.filePath(QStringLiteral("quiet.part"));
    QVERIFY(fixtures::writePartFile(part, header, fixtures::interleave(mic, system)));
    PartFileHeader parsed;
    QVERIFY(PartFileHeader::decode(header.bytes().constData(), 64, &parsed));
    double reduction = -1;
    QVERIFY(AudioFinalizer::removeEcho(part, part + QStringLiteral(".aec"), parsed, 48000, 0, &reduction, {}));
    QCOMPARE(reduction, 0.0);
}

QTEST_GUILESS_MAIN(TestEchoRemoval)
#include "tst_echoremoval.moc"
