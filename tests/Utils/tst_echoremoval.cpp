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

// A talker from a fixed-seed generator: bursts of voiced sound and noise under a smooth envelope,
// with pauses; `busy` is the share of bursts that are speech.
struct Talker
{
    Talker(std::uint32_t seed, double busy)
        : state(seed), busy(busy)
    {
    }
    double uniform()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 4294967296.0;
    }
    float next()
    {
        if (left == 0) {
            speaking = uniform() < busy;
            length = left = int(48000 * (speaking ? 0.15 + 0.3 * uniform() : 0.1 + 0.4 * uniform()));
            level = speaking ? 0.05 + 0.25 * uniform() : 0.0;
            pitch = 90.0 + 160.0 * uniform();
        }
        const double phase = double(length - left) / double(length);
        const double t = double(length - left) / 48000.0;
        --left;
        const double voiced = std::sin(2 * M_PI * pitch * t) + 0.5 * std::sin(2 * M_PI * 3 * pitch * t);
        return float(level * std::sin(M_PI * phase) * (0.7 * voiced + 0.6 * (uniform() * 2 - 1)));
    }
    std::uint32_t state;
    double busy;
    bool speaking = false;
    int left = 0;
    int length = 1;
    double level = 0;
    double pitch = 100;
};

std::vector<std::int16_t> readWork(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    std::vector<std::int16_t> out(static_cast<std::size_t>(data.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(data.constData() + i * 2);
    return out;
}

double energy(const std::vector<std::int16_t> &x, std::size_t from, std::size_t to, std::size_t stride = 1,
              std::size_t channel = 0)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double v = x[i * stride + channel];
        sum += v * v;
    }
    return sum;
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
    void segmentsCancelLikeOneCanceller();
    void segmentLayoutIgnoresTheThreadCount();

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

// The recording is cut into segments that separate cancellers work through at once, each after a
// lead-in over the audio before it. What comes out must be what one canceller over the whole
// recording gives: as much echo removed, the microphone's own speech kept, and every frame in its
// place, with no gap, repeat or step where two segments meet.
void TestEchoRemoval::segmentsCancelLikeOneCanceller()
{
    constexpr int Rate = 48000;
    constexpr int F = 480;
    const std::size_t frames = std::size_t(Rate) * 48 + 123; // the last group is a short one
    Talker other(5, 0.6), me(9, 0.4);
    std::vector<float> system(frames), mine(frames), near(frames);
    const std::size_t segmentFrames = 12 * Rate;
    for (std::size_t i = 0; i < frames; ++i) {
        // The far end pauses from 0.7 s before each seam to 0.3 s after it: there the two
        // cancellers have nothing left to cancel and must agree to the sample.
        const std::size_t toSeam = (i + Rate * 7 / 10) % segmentFrames;
        const bool paused = i > segmentFrames / 2 && toSeam < std::size_t(Rate);
        system[i] = paused ? 0.0f : other.next();
        mine[i] = 0.5f * me.next();
        // A steady hum under the near end's speech: any frame out of place shows against it.
        near[i] = mine[i] + 0.02f * float(std::sin(2 * M_PI * 230.0 * double(i) / Rate));
    }
    const std::vector<float> echo = fixtures::echoOf(system, 1440, 0.5f);
    std::vector<float> mic(frames);
    for (std::size_t i = 0; i < frames; ++i)
        mic[i] = echo[i] + near[i];

    fixtures::PartHeaderBytes header;
    const QString part = m_dir.filePath(QStringLiteral("segments.part"));
    QVERIFY(fixtures::writePartFile(part, header, fixtures::interleave(mic, system)));
    PartFileHeader parsed;
    QVERIFY(PartFileHeader::decode(header.bytes().constData(), 64, &parsed));

    // One canceller over everything, then 12 s segments (lead-ins from the default rule).
    EchoPassLayout whole;
    whole.segmentFrames = qint64(frames);
    EchoPassLayout segmented;
    segmented.segmentFrames = qint64(segmentFrames);
    segmented.threads = 4;
    const QString onePath = part + QStringLiteral(".one");
    const QString segPath = part + QStringLiteral(".seg");
    double oneReduction = 0, segReduction = 0;
    QVERIFY(AudioFinalizer::removeEcho(part, onePath, parsed, qint64(frames), 30, &oneReduction, {}, whole));
    QList<qint64> progress;
    QVERIFY(AudioFinalizer::removeEcho(part, segPath, parsed, qint64(frames), 30, &segReduction,
                                       [&](qint64 done) {
                                           progress << done;
                                           return true;
                                       },
                                       segmented));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), qint64(frames));
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));

    const std::vector<std::int16_t> one = readWork(onePath);
    const std::vector<std::int16_t> seg = readWork(segPath);
    const std::vector<std::int16_t> in = fixtures::partSamples(part);
    QCOMPARE(one.size(), frames);
    QCOMPARE(seg.size(), frames);
    qInfo("reduction: one canceller %.2f dB, segments %.2f dB", oneReduction, segReduction);
    QVERIFY2(oneReduction >= 3.0, qPrintable(QString::number(oneReduction)));
    QVERIFY2(std::abs(segReduction - oneReduction) <= 1.0, qPrintable(QString::number(segReduction)));

    // Residual echo where only the far end speaks (the near end is its hum alone), and the near
    // end's speech where the far end has been silent for longer than the filter: measured on each
    // output over the second half, where the single canceller has long converged.
    std::vector<std::int16_t> hum(frames);
    for (std::size_t i = 0; i < frames; ++i)
        hum[i] = fixtures::toPcm(0.02f * float(std::sin(2 * M_PI * 230.0 * double(i) / Rate)));
    double oneResidual = 0, segResidual = 0, echoIn = 0;
    double oneSpeech = 0, segSpeech = 0, speechIn = 0;
    std::size_t farSilentFor = 0;
    for (std::size_t g = frames / 2 / F * F; g + 2 * F <= frames; g += F) {
        const std::size_t outAt = g + F; // the canceller's output runs one group behind its input
        const double farLevel = fixtures::rms(system.data() + g, F);
        farSilentFor = farLevel < 1e-4 ? farSilentFor + F : 0;
        const double nearSpeech = std::pow(fixtures::rms(mine.data() + g, F) * 32767.0, 2) * F;
        if (farLevel > 0.02 && nearSpeech == 0.0) {
            for (std::size_t i = 0; i < F; ++i) {
                const double o = one[outAt + i] - hum[g + i], s = seg[outAt + i] - hum[g + i];
                oneResidual += o * o;
                segResidual += s * s;
                const double e = in[(g + i) * 2] - hum[g + i];
                echoIn += e * e;
            }
        } else if (farSilentFor > std::size_t(Rate) * 3 / 10 && nearSpeech > 1e6) {
            oneSpeech += energy(one, outAt, outAt + F);
            segSpeech += energy(seg, outAt, outAt + F);
            speechIn += energy(in, g, g + F, 2);
        }
    }
    QVERIFY(echoIn > 0 && speechIn > 0);
    const double oneEchoDb = 10 * std::log10(echoIn / oneResidual);
    const double segEchoDb = 10 * std::log10(echoIn / segResidual);
    qInfo("residual echo: one canceller -%.2f dB, segments -%.2f dB", oneEchoDb, segEchoDb);
    QVERIFY2(oneEchoDb >= 10.0, qPrintable(QString::number(oneEchoDb)));
    QVERIFY2(std::abs(segEchoDb - oneEchoDb) <= 1.0, qPrintable(QString::number(segEchoDb)));
    const double oneSpeechDb = 10 * std::log10(oneSpeech / speechIn);
    const double segSpeechDb = 10 * std::log10(segSpeech / speechIn);
    qInfo("near-end speech: one canceller %.2f dB, segments %.2f dB", oneSpeechDb, segSpeechDb);
    QVERIFY2(std::abs(segSpeechDb) <= 1.0, qPrintable(QString::number(segSpeechDb)));
    QVERIFY2(std::abs(segSpeechDb - oneSpeechDb) <= 0.5, qPrintable(QString::number(segSpeechDb)));

    // Around every seam the segments' output is the single canceller's, frame for frame: a lost or
    // repeated group, or a canceller starting cold at the seam, would show against the hum.
    for (std::size_t seam = segmentFrames; seam < frames; seam += segmentFrames) {
        int worst = 0;
        for (std::size_t i = seam - Rate / 5; i < std::min(seam + Rate / 5, frames); ++i)
            worst = std::max(worst, std::abs(int(seg[i]) - int(one[i])));
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("seam at %1 s: off by %2").arg(double(seam) / Rate).arg(worst)));
    }

    // The same segments give the same bytes on any number of threads.
    EchoPassLayout oneThread = segmented;
    oneThread.threads = 1;
    const QString serialPath = part + QStringLiteral(".serial");
    double serialReduction = 0;
    QVERIFY(AudioFinalizer::removeEcho(part, serialPath, parsed, qint64(frames), 30, &serialReduction, {}, oneThread));
    QVERIFY(readWork(serialPath) == seg);
    QCOMPARE(serialReduction, segReduction);

    // Cancelling stops the workers and fails the pass.
    QVERIFY(!AudioFinalizer::removeEcho(part, segPath, parsed, qint64(frames), 30, &segReduction,
                                        [](qint64) { return false; }, segmented));
}

// A recording long enough for several segments of the default layout: the machine's core count
// decides how many are cancelled at once, never where they begin, so one thread and four write the
// same bytes and measure the same reduction.
void TestEchoRemoval::segmentLayoutIgnoresTheThreadCount()
{
    constexpr int Rate = 16000; // the layout's 60 s minimum holds at any rate; this one is quick
    const std::size_t frames = std::size_t(Rate) * 150 + 77; // at least three segments
    Talker other(21, 0.7), me(23, 0.4);
    std::vector<float> system(frames), near(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        system[i] = other.next();
        near[i] = 0.4f * me.next();
    }
    std::vector<float> mic = fixtures::echoOf(system, Rate / 50, 0.5f);
    for (std::size_t i = 0; i < frames; ++i)
        mic[i] += near[i];

    fixtures::PartHeaderBytes header;
    header.sampleRate = Rate;
    const QString part = m_dir.filePath(QStringLiteral("layout.part"));
    QVERIFY(fixtures::writePartFile(part, header, fixtures::interleave(mic, system)));
    PartFileHeader parsed;
    QVERIFY(PartFileHeader::decode(header.bytes().constData(), 64, &parsed));

    EchoPassLayout oneThread;
    oneThread.threads = 1;
    EchoPassLayout fourThreads;
    fourThreads.threads = 4;
    double oneReduction = 0, fourReduction = 0;
    const QString onePath = part + QStringLiteral(".one");
    const QString fourPath = part + QStringLiteral(".four");
    QVERIFY(AudioFinalizer::removeEcho(part, onePath, parsed, qint64(frames), 20, &oneReduction, {}, oneThread));
    QVERIFY(AudioFinalizer::removeEcho(part, fourPath, parsed, qint64(frames), 20, &fourReduction, {}, fourThreads));
    const std::vector<std::int16_t> one = readWork(onePath);
    QCOMPARE(one.size(), frames);
    QVERIFY2(oneReduction >= 3.0, qPrintable(QString::number(oneReduction))); // the echo was cancelled
    const std::vector<std::int16_t> four = readWork(fourPath);
    QCOMPARE(four.size(), frames);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < frames; ++i)
        differing += one[i] != four[i] ? 1 : 0;
    QCOMPARE(differing, std::size_t(0));
    QCOMPARE(fourReduction, oneReduction);
}

QTEST_GUILESS_MAIN(TestEchoRemoval)
#include "tst_echoremoval.moc"
