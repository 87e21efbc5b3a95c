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
};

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
        for (std::size_t at = 0; at < input.size(); at += 65536) {
            const std::size_t n = std::min<std::size_t>(65536, input.size() - at);
            total += r.process(input.data() + at, n, false).size();
        }
        const std::size_t withoutTail = total;
        total += r.process(nullptr, 0, true).size();
        QVERIFY2(std::abs(double(total) - 160000.0) <= 2.0, qPrintable(QString::number(total)));
        QVERIFY(withoutTail < total); // the converter's latency comes out only at the end
    }
}

// libsamplerate leaves input unconsumed when its output room runs out; a large chunk followed by
// tiny ones makes that happen. Every frame must still come out, in order.
void TestResampler::unevenChunksMatchOneCall()
{
    const auto input = fixtures::noise(300000, 0.8f, 7);
    for (const auto &rates : {std::pair{48000, 16000}, std::pair{8000, 48000}, std::pair{44100, 48000}}) {
        Resampler whole(rates.first, rates.second, 1);
        const std::vector<float> expected = whole.process(input.data(), input.size(), true);

        Resampler chunked(rates.first, rates.second, 1);
        std::vector<float> got;
        const std::size_t sizes[] = {65536, 1, 3, 65536, 2, 100000, 7};
        std::size_t at = 0;
        for (std::size_t i = 0; at < input.size(); ++i) {
            const std::size_t n = std::min(sizes[i % std::size(sizes)], input.size() - at);
            const bool last = at + n == input.size();
            const auto &part = chunked.process(input.data() + at, n, last);
            got.insert(got.end(), part.begin(), part.end());
            at += n;
        }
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
    QCOMPARE(r.process(nullptr, 0, true).size(), std::size_t(0));
}

void TestResampler::downmix()
{
    std::vector<float> out;
    const float stereo[] = {0.5f, -0.5f, 1.0f, 0.0f};
    downmixToMono(stereo, 2, 2, &out);
    QCOMPARE(out, (std::vector<float>{0.0f, 0.5f}));
    const float three[] = {0.3f, 0.3f, 0.3f};
    downmixToMono(three, 1, 3, &out);
    QVERIFY(std::abs(out[0] - 0.3f) < 1e-6f);
    const float mono[] = {0.1f, 0.2f};
    downmixToMono(mono, 2, 1, &out);
    QCOMPARE(out, (std::vector<float>{0.1f, 0.2f}));
}

QTEST_GUILESS_MAIN(TestResampler)
#include "tst_resampler.moc"
