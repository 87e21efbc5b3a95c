#include "EchoRemoval.h"

#include "EchoCanceller.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "part files are read by copying little-endian samples");

namespace {

constexpr float SystemActiveLevel = 0.005f;
constexpr int WindowMs = 60000;
constexpr int LagRangeMs = 1000;
constexpr int MinPairs = 10;
constexpr double MinCorrelation = 0.3;
constexpr double MinCoupling = 0.03;

constexpr int EchoFrameMs = 10;
constexpr int FilterMs = 250;
constexpr int ReferenceLeadMs = 40;
constexpr double ActiveReferenceLevel = 0.005;
constexpr qint64 ReadChunkFrames = 16384;

template<typename T>
T upperMedian(std::vector<T> values)
{
    auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Reads `frames` two-channel frames at frame `first`; false unless all of them were there (callers
// ask only for frames of the recording, so a short read means the file shrank or failed).
bool readFrames(QFile &file, qint64 first, qint64 frames, std::int16_t *out)
{
    if (!file.seek(PartFileHeader::Size + first * 4))
        return false;
    return file.read(reinterpret_cast<char *>(out), frames * 4) == frames * 4;
}

} // namespace

EchoDelayEstimate estimateEchoDelay(const std::vector<float> &micEnvelope,
                                    const std::vector<float> &systemEnvelope, int blockMs)
{
    EchoDelayEstimate estimate;
    const qint64 n = qint64(std::min(micEnvelope.size(), systemEnvelope.size()));
    if (n == 0 || blockMs < 1)
        return estimate;
    const qint64 window = WindowMs / blockMs;
    const int lagRange = LagRangeMs / blockMs;
    if (window < 1)
        return estimate;

    std::vector<int> lags;
    std::vector<double> couplings;
    std::vector<double> correlations;
    std::vector<qint64> active;
    std::vector<double> ratios;
    for (qint64 u = 0; u < n; u += window) {
        const qint64 end = std::min(u + window, n);
        active.clear();
        for (qint64 j = u; j < end; ++j) {
            if (systemEnvelope[std::size_t(j)] >= SystemActiveLevel)
                active.push_back(j);
        }
        if (qint64(active.size()) < window / 10)
            continue;

        double best = -1.0;
        int bestLag = 0;
        for (int lag = -lagRange; lag <= lagRange; ++lag) {
            double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
            qint64 pairs = 0;
            for (qint64 j : active) {
                const qint64 k = j + lag;
                if (k < 0 || k >= n)
                    continue;
                const double x = systemEnvelope[std::size_t(j)];
                const double y = micEnvelope[std::size_t(k)];
                sx += x;
                sy += y;
                sxx += x * x;
                syy += y * y;
                sxy += x * y;
                ++pairs;
            }
            if (pairs < MinPairs)
                continue;
            const double count = double(pairs);
            const double mx = sx / count;
            const double my = sy / count;
            const double vx = sxx / count - mx * mx;
            const double vy = syy / count - my * my;
            if (vx <= 0.0 || vy <= 0.0)
                continue;
            const double r = (sxy / count - mx * my) / std::sqrt(vx * vy);
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }

        ratios.clear();
        for (qint64 j : active) {
            const qint64 k = j + bestLag;
            if (k >= 0 && k < n)
                ratios.push_back(double(micEnvelope[std::size_t(k)]) / double(systemEnvelope[std::size_t(j)]));
        }
        const double coupling = ratios.empty() ? 0.0 : upperMedian(ratios);
        if (best >= MinCorrelation && coupling >= MinCoupling) {
            lags.push_back(bestLag * blockMs);
            couplings.push_back(coupling);
            correlations.push_back(best);
        }
    }
    if (lags.empty())
        return estimate;
    estimate.found = true;
    estimate.delayMs = upperMedian(lags);
    estimate.coupling = upperMedian(couplings);
    estimate.correlation = upperMedian(correlations);
    estimate.segments = int(lags.size());
    return estimate;
}

qint64 referenceOffsetFrames(int delayMs, int sampleRate, int leadMs)
{
    return (qint64(leadMs) - qint64(delayMs)) * qint64(sampleRate) / 1000;
}

bool AudioFinalizer::removeEcho(const QString &partPath, const QString &workPath,
                                const PartFileHeader &header, qint64 frames, int delayMs,
                                double *reductionDb, const std::function<bool(qint64)> &progress)
{
    if (header.channels != 2)
        return false;
    QFile source(partPath);
    QFile reference(partPath);
    QFile work(workPath);
    if (!source.open(QIODevice::ReadOnly) || !reference.open(QIODevice::ReadOnly)
        || !work.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    const int rate = header.sampleRate;
    const qint64 offset = referenceOffsetFrames(delayMs, rate, ReferenceLeadMs);
    const int frameSize = std::max(1, rate * EchoFrameMs / 1000);
    const qint64 chunk = std::max<qint64>(frameSize, frameSize * (ReadChunkFrames / frameSize));
    if (frames < 1) {
        if (reductionDb)
            *reductionDb = 0.0;
        return true;
    }
    EchoCanceller canceller(rate, frameSize, FilterMs);

    std::vector<std::int16_t> input(std::size_t(chunk) * 2);
    std::vector<std::int16_t> ref(std::size_t(chunk) * 2);
    std::vector<std::int16_t> output(static_cast<std::size_t>(chunk)); // the cancelled microphone alone
    std::vector<std::int16_t> micGroup(static_cast<std::size_t>(frameSize));
    std::vector<std::int16_t> refGroup(static_cast<std::size_t>(frameSize));
    std::vector<std::int16_t> cleaned(static_cast<std::size_t>(frameSize));
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;

    for (qint64 g = 0; g < frames; g += chunk) {
        const qint64 h = std::min(chunk, frames - g);
        if (!readFrames(source, g, h, input.data()))
            return false;
        // Reference frame k is part frame g + k + offset; silence outside the recording.
        std::fill(ref.begin(), ref.end(), 0);
        const qint64 refFirst = std::max<qint64>(g + offset, 0);
        const qint64 refEnd = std::min(g + h + offset, frames);
        if (refEnd > refFirst
            && !readFrames(reference, refFirst, refEnd - refFirst, ref.data() + (refFirst - g - offset) * 2))
            return false;

        for (qint64 s = 0; s < h; s += frameSize) {
            const qint64 real = std::min<qint64>(frameSize, h - s);
            std::fill(micGroup.begin(), micGroup.end(), 0);
            std::fill(refGroup.begin(), refGroup.end(), 0);
            double refSquares = 0.0;
            for (qint64 i = 0; i < real; ++i) {
                micGroup[std::size_t(i)] = input[std::size_t((s + i) * 2)];
                refGroup[std::size_t(i)] = ref[std::size_t((s + i) * 2 + 1)];
                refSquares += double(refGroup[std::size_t(i)]) * refGroup[std::size_t(i)];
            }
            canceller.process(micGroup.data(), refGroup.data(), cleaned.data());
            const bool referenceActive = std::sqrt(refSquares / frameSize) / 32768.0 >= ActiveReferenceLevel;
            for (qint64 i = 0; i < real; ++i) {
                output[std::size_t(s + i)] = cleaned[std::size_t(i)];
                if (referenceActive) {
                    inputEnergy += double(micGroup[std::size_t(i)]) * micGroup[std::size_t(i)];
                    outputEnergy += double(cleaned[std::size_t(i)]) * cleaned[std::size_t(i)];
                }
            }
        }
        if (work.write(reinterpret_cast<const char *>(output.data()), h * 2) != h * 2)
            return false;
        if (progress && !progress(g + h))
            return false;
    }
    if (!work.flush())
        return false;

    double reduction = 0.0;
    if (outputEnergy > 0.0)
        reduction = inputEnergy > 0.0 ? 10.0 * std::log10(inputEnergy / outputEnergy) : -99.0;
    else if (inputEnergy > 0.0)
        reduction = 99.0;
    if (reductionDb)
        *reductionDb = reduction;
    return true;
}
