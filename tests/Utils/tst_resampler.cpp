/*
 * Feeds tones and noise through Resampler and checks how many samples come out, whether they stay
 * in order and which frequencies survive. A stream is a series of process calls on one object,
 * which keeps state between them and holds back some output. The last call has to say that the
 * input has ended, with the final samples or with none, or the tail is missing. Frequency checks
 * look at the middle of the output, through amplitudeAt for kept tones and overall level for
 * rejected ones. The mono downmix is a separate function with its own case.
 */
#include "Resampler.h"

#include <QTest>

#include <cmath>
#include <numeric>

#include "AudioFixtures.h"

class TestResampler : public QObject
{
    Q_OBJECT

private slots:
    void passThrough_data();
    void passThrough();
    void downsamplesLongStreamWithTail();
    void unevenChunksMatchOneCall();
    void emptyEndOfInputReturnsTail();
    void downmix();
    void fileQuality_data();
    void fileQuality();
};

namespace {

// Amplitude of the `hz` component of `x` (sampled at `rate`), by projection on sine and cosine.
double amplitudeAt(const std::vector<float> &x, std::size_t from, std::size_t count, double hz, int rate)
{
    // Accurate when the window holds whole periods of the tone; the caller's one-second window
    // does so for whole-number frequencies.
    double s = 0, c = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double phase = 2 * M_PI * hz * double(i) / rate;
        s += x[i] * std::sin(phase);
        c += x[i] * std::cos(phase);
    }
    // A tone of amplitude A sums to A * count / 2, hence the factor 2 / count: with 0.5 over 16000
    // samples the sum is 4000 and 2 * 4000 / 16000 = 0.5. Taking both sums together makes the
    // result independent of phase. The count must not be zero.
    return 2 * std::sqrt(s * s + c * c) / double(count);
}

} // namespace

// Besides equal rates, a zero or negative rate also means no conversion: the object stays valid
// and hands samples through.
void TestResampler::passThrough_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("equal") << 48000 << 48000;
    QTest::newRow("zero input") << 0 << 16000;
    QTest::newRow("negative output") << 48000 << -1;
}

void TestResampler::passThrough()
{
    QFETCH(int, in);
    QFETCH(int, out);
    Resampler r(in, out, 1);
    QVERIFY(r.isValid());
    QVERIFY(r.isPassThrough());
    const auto input = fixtures::noise(1000, 0.5f);
    // The end flag makes no difference here: nothing is held back before the end and nothing is
    // added at it.
    for (bool end : {false, true}) {
        const auto &result = r.process(input.data(), input.size(), end);
        QCOMPARE(result, input);
    }
}

void TestResampler::downsamplesLongStreamWithTail()
{
    for (int quality : {0, 1, 2}) {
        Resampler r(48000, 16000, quality);
        QVERIFY(r.isValid());
        const auto input = fixtures::sine(440, 48000, 48000 * 10, 0.5f);
        std::size_t total = 0;
        // Goes through in seven chunks of 65536 and one of 21248, none of them marked as the end.
        for (std::size_t at = 0; at < input.size(); at += 65536) {
            const std::size_t n = std::min<std::size_t>(65536, input.size() - at);
            total += r.process(input.data() + at, n, false).size();
        }
        const std::size_t withoutTail = total;
        // A null pointer with length 0 is the way to end a stream whose last samples have already
        // been passed.
        total += r.process(nullptr, 0, true).size();
        // 480000 / 3 = 160000; two samples either way are allowed for rounding at the ends.
        QVERIFY2(std::abs(double(total) - 160000.0) <= 2.0, qPrintable(QString::number(total)));
        QVERIFY(withoutTail < total); // the converter's latency comes out only at the end
    }
}

// libsamplerate leaves input unconsumed when its output room runs out; a large chunk followed by
// tiny ones makes that happen. Every frame must still come out, in order.
void TestResampler::unevenChunksMatchOneCall()
{
    const auto input = fixtures::noise(300000, 0.8f, 7);
    // Covers a whole-number reduction, a sixfold increase where the output far outgrows the input,
    // and a ratio that is not a whole number.
    for (const auto &rates : {std::pair{48000, 16000}, std::pair{8000, 48000}, std::pair{44100, 48000}}) {
        Resampler whole(rates.first, rates.second, 1);
        const std::vector<float> expected = whole.process(input.data(), input.size(), true);

        Resampler chunked(rates.first, rates.second, 1);
        std::vector<float> got;
        // The sizes repeat until the input is used up. One round takes 231085 samples; the second
        // ends with 65536, 1, 3 and a shortened 3375, which brings the total to 300000.
        const std::size_t sizes[] = {65536, 1, 3, 65536, 2, 100000, 7};
        std::size_t at = 0;
        for (std::size_t i = 0; at < input.size(); ++i) {
            const std::size_t n = std::min(sizes[i % std::size(sizes)], input.size() - at);
            // Here the end is announced together with the last samples, not by an extra empty
            // call.
            const bool last = at + n == input.size();
            const auto &part = chunked.process(input.data() + at, n, last);
            got.insert(got.end(), part.begin(), part.end());
            at += n;
        }
        // The count must match exactly. The values below may differ by rounding, but noise would
        // turn a lost or swapped sample into a large difference.
        QCOMPARE(got.size(), expected.size());
        const double expectedCount = double(input.size()) * rates.second / rates.first;
        QVERIFY(std::abs(double(got.size()) - expectedCount) <= 2.0);
        double maxDiff = 0;
        for (std::size_t i = 0; i < got.size(); ++i)
            maxDiff = std::max(maxDiff, double(std::abs(got[i] - expected[i])));
        QVERIFY2(maxDiff < 1e-4, qPrintable(QString::number(maxDiff)));
    }
}

void TestResampler::emptyEndOfInputReturnsTail()
{
    Resampler r(48000, 16000, 0);
    const auto input = fixtures::sine(300, 48000, 4800, 0.5f);
    const std::size_t first = r.process(input.data(), input.size(), false).size();
    const std::size_t tail = r.process(nullptr, 0, true).size();
    QVERIFY(tail > 0);
    QVERIFY(std::abs(double(first + tail) - 1600.0) <= 2.0);
    // The tail is handed out once; asking again after the end gives nothing.
    QCOMPARE(r.process(nullptr, 0, true).size(), std::size_t(0));
}

void TestResampler::downmix()
{
    std::vector<float> out;
    const float stereo[] = {0.5f, -0.5f, 1.0f, 0.0f};
    // The channels of a frame are averaged: (0.5 - 0.5) / 2 = 0 and (1.0 + 0.0) / 2 = 0.5.
    downmixToMono(stereo, 2, 2, &out);
    QCOMPARE(out, (std::vector<float>{0.0f, 0.5f}));
    const float three[] = {0.3f, 0.3f, 0.3f};
    downmixToMono(three, 1, 3, &out);
    // Adding 0.3 three times and dividing by three need not give exactly the same float.
    QVERIFY(std::abs(out[0] - 0.3f) < 1e-6f);
    const float mono[] = {0.1f, 0.2f};
    // The same vector is used for all three calls, so the function has to replace its contents and
    // not append.
    downmixToMono(mono, 2, 1, &out);
    QCOMPARE(out, (std::vector<float>{0.1f, 0.2f}));
}

void TestResampler::fileQuality_data()
{
    QTest::addColumn<int>("inRate");
    QTest::addColumn<int>("outRate");
    QTest::addColumn<double>("hz");
    QTest::addColumn<bool>("passes");
    // The pass band up to 90 % of the output's Nyquist frequency is kept flat; everything above
    // the output's Nyquist frequency is rejected instead of folding back as a false tone.
    for (double hz : {100.0, 1000.0, 3400.0, 6000.0, 7200.0})
        QTest::addRow("48k to 16k, %g Hz kept", hz) << 48000 << 16000 << hz << true;
    // At 16 kHz the limit is 8000 Hz. Without the filter 9500 Hz would come back as 16000 - 9500 =
    // 6500 Hz, in the middle of the band that is kept.
    for (double hz : {8600.0, 9500.0, 12000.0, 16000.0, 20000.0, 23500.0})
        QTest::addRow("48k to 16k, %g Hz rejected", hz) << 48000 << 16000 << hz << false;
    for (double hz : {440.0, 7000.0})
        QTest::addRow("44.1k to 16k, %g Hz kept", hz) << 44100 << 16000 << hz << true;
    for (double hz : {9000.0, 15000.0})
        QTest::addRow("44.1k to 16k, %g Hz rejected", hz) << 44100 << 16000 << hz << false;
    // Going up in rate must leave the tone alone as well.
    QTest::addRow("8k to 16k, 3000 Hz kept") << 8000 << 16000 << 3000.0 << true;
}

void TestResampler::fileQuality()
{
    QFETCH(int, inRate);
    QFETCH(int, outRate);
    QFETCH(double, hz);
    QFETCH(bool, passes);
    const float amplitude = 0.5f;
    const auto input = fixtures::sine(hz, inRate, inRate * 2, amplitude);
    Resampler r(inRate, outRate, 1);
    QVERIFY(r.isValid());
    std::vector<float> out;
    for (std::size_t at = 0; at < input.size(); at += 65536) {
        const std::size_t n = std::min<std::size_t>(65536, input.size() - at);
        // The flag goes with the chunk that reaches the end of the input, so the output already
        // includes the tail when its length is checked.
        const auto &part = r.process(input.data() + at, n, at + n == input.size());
        out.insert(out.end(), part.begin(), part.end());
    }
    QVERIFY(std::abs(double(out.size()) - 2.0 * outRate) <= 2.0);
    // The middle second, away from the edges where the filter starts and stops.
    const std::size_t from = std::size_t(outRate / 2), count = std::size_t(outRate);
    if (passes) {
        const double gainDb = 20 * std::log10(amplitudeAt(out, from, count, hz, outRate) / amplitude);
        // 0.1 dB is a change in amplitude of about 1.2 %.
        QVERIFY2(std::abs(gainDb) < 0.1, qPrintable(QStringLiteral("%1 dB").arg(gainDb)));
        // and in time: the output's phase matches the input's (no delay left in the stream)
        double worst = 0;
        for (std::size_t i = from; i < from + count; ++i)
            worst = std::max(worst, std::abs(out[i] - amplitude * std::sin(2 * M_PI * hz * double(i) / outRate)));
        // Sample by sample this is far stricter than the gain: at 1000 Hz and 16 kHz, a shift of
        // one sample would already differ by about 0.195.
        QVERIFY2(worst < 0.005, qPrintable(QString::number(worst)));
    } else {
        // What leaks through, wherever it folds to: at least 90 dB below the tone.
        const double leakDb = 20 * std::log10(fixtures::rms(out.data() + from, count) * std::sqrt(2.0) / amplitude + 1e-12);
        // The level times the square root of 2 is the amplitude of a tone with the same power. The
        // tiny term added keeps the logarithm finite for pure silence.
        QVERIFY2(leakDb < -90.0, qPrintable(QStringLiteral("%1 dB").arg(leakDb)));
    }
}

QTEST_GUILESS_MAIN(TestResampler)
#include "tst_resampler.moc"
