#include "EchoRemoval.h"

#include "EchoCanceller.h"
#include "PrivateFiles.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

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
// Segments of the parallel echo pass, and the lead-in each canceller adapts over before its
// segment: a fresh speexdsp canceller needs a few seconds of far-end speech to converge.
// The layout depends on the recording alone, never on the machine: one recording gives the same
// bytes on any number of cores. 24 segments keep 2, 3, 4, 6, 8 and 12 threads evenly busy.
constexpr int SegmentCount = 24;
constexpr int MinSegmentSeconds = 60;
constexpr int LeadInSeconds = 8;
constexpr int MaxLeadInSeconds = 30;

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

namespace {

// One stretch of the recording [first, end) that one canceller works through on its own.
struct Segment
{
    qint64 first = 0;
    qint64 end = 0;
};

// What cancelling one segment gives besides the frames it wrote. The first group of a segment
// after the first is later faded in from the previous segment's canceller (`tail`), so its output
// energy is kept apart.
struct SegmentResult
{
    bool ok = false;
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;     // without the first group's
    double headOutputEnergy = 0.0; // the first group's, when its reference was active
    bool headActive = false;
    std::vector<std::int16_t> head; // the first group's output (real frames)
    std::vector<std::int16_t> tail; // the output for the group after the segment (none for the last)
};

struct EchoPass
{
    QString partPath;
    QString workPath;
    int rate = 0;
    qint64 frames = 0;
    qint64 offset = 0;     // reference frame k is part frame k + offset
    int frameSize = 0;     // F: samples per canceller call
    qint64 chunk = 0;      // frames read at a time, a multiple of F
    qint64 leadIn = 0;     // minimum lead-in
    qint64 maxLeadIn = 0;
    qint64 activeLeadIn = 0; // active reference wanted in a lead-in
    std::atomic<bool> stop{false};
    std::atomic<qint64> done{0};
};

bool groupActive(double squares, int frameSize)
{
    return std::sqrt(squares / frameSize) / 32768.0 >= ActiveReferenceLevel;
}

// Reads the reference for the frames [g, g + h) into `ref` (two channels, channel 1 used): part
// frames g + offset onwards, silence outside the recording.
bool readReference(QFile &file, const EchoPass &pass, qint64 g, qint64 h, std::vector<std::int16_t> &ref)
{
    std::fill(ref.begin(), ref.begin() + std::ptrdiff_t(h * 2), 0);
    const qint64 refFirst = std::max<qint64>(g + pass.offset, 0);
    const qint64 refEnd = std::min(g + h + pass.offset, pass.frames);
    return refEnd <= refFirst || readFrames(file, refFirst, refEnd - refFirst, ref.data() + (refFirst - g - pass.offset) * 2);
}

// Where the canceller of a segment starting at `first` begins: at least the minimum lead-in
// before it, further back until the lead-in holds enough active reference to adapt on (a far end
// that was silent just before the seam teaches the filter nothing), never beyond the maximum.
qint64 leadInStart(QFile &file, const EchoPass &pass, qint64 first, std::vector<std::int16_t> &ref)
{
    if (first <= 0)
        return 0;
    const qint64 F = pass.frameSize;
    const qint64 earliest = std::max<qint64>(0, first - pass.maxLeadIn);
    qint64 start = first;
    qint64 active = 0;
    while (start > earliest) {
        const qint64 h = std::min(pass.chunk, start - earliest);
        const qint64 g = start - h; // a multiple of F: first, maxLeadIn and chunk are
        if (!readReference(file, pass, g, h, ref))
            return std::max<qint64>(0, first - pass.leadIn);
        for (qint64 s = h - F; s >= 0; s -= F) {
            double squares = 0.0;
            for (qint64 i = 0; i < F; ++i) {
                const double v = ref[std::size_t((s + i) * 2 + 1)];
                squares += v * v;
            }
            if (groupActive(squares, int(F)))
                active += F;
            if (first - (g + s) >= pass.leadIn && active >= pass.activeLeadIn)
                return g + s;
        }
        start = g;
    }
    return earliest;
}

// Cancels one segment with a canceller of its own and writes its frames to the working file at
// their place. The handles belong to the calling worker.
void cancelSegment(EchoPass &pass, const Segment &segment, QFile &source, QFile &reference, QFile &work,
                   SegmentResult *result)
{
    const int F = pass.frameSize;
    std::vector<std::int16_t> input(std::size_t(pass.chunk) * 2);
    std::vector<std::int16_t> ref(std::size_t(pass.chunk) * 2);
    std::vector<std::int16_t> output(static_cast<std::size_t>(pass.chunk));
    std::vector<std::int16_t> micGroup(static_cast<std::size_t>(F));
    std::vector<std::int16_t> refGroup(static_cast<std::size_t>(F));
    std::vector<std::int16_t> cleaned(static_cast<std::size_t>(F));

    const qint64 start = leadInStart(reference, pass, segment.first, ref);
    // One group past the segment's end, to fade the next segment in from this canceller.
    const qint64 stop = segment.end < pass.frames ? std::min(segment.end + F, pass.frames) : segment.end;
    EchoCanceller canceller(pass.rate, F, FilterMs);

    for (qint64 g = start; g < stop; g += pass.chunk) {
        if (pass.stop.load())
            return;
        const qint64 h = std::min(pass.chunk, stop - g);
        if (!readFrames(source, g, h, input.data()) || !readReference(reference, pass, g, h, ref))
            return;
        qint64 written = 0;
        for (qint64 s = 0; s < h; s += F) {
            const qint64 at = g + s;
            const qint64 real = std::min<qint64>(F, h - s);
            std::fill(micGroup.begin(), micGroup.end(), 0);
            std::fill(refGroup.begin(), refGroup.end(), 0);
            double refSquares = 0.0;
            for (qint64 i = 0; i < real; ++i) {
                micGroup[std::size_t(i)] = input[std::size_t((s + i) * 2)];
                refGroup[std::size_t(i)] = ref[std::size_t((s + i) * 2 + 1)];
                refSquares += double(refGroup[std::size_t(i)]) * refGroup[std::size_t(i)];
            }
            canceller.process(micGroup.data(), refGroup.data(), cleaned.data());
            if (at < segment.first)
                continue; // lead-in
            if (at >= segment.end) {
                result->tail.assign(cleaned.begin(), cleaned.begin() + std::ptrdiff_t(real));
                continue;
            }
            const bool active = groupActive(refSquares, F);
            double in = 0.0, out = 0.0;
            for (qint64 i = 0; i < real; ++i) {
                output[std::size_t(written + i)] = cleaned[std::size_t(i)];
                in += double(micGroup[std::size_t(i)]) * micGroup[std::size_t(i)];
                out += double(cleaned[std::size_t(i)]) * cleaned[std::size_t(i)];
            }
            if (at == segment.first) {
                result->head.assign(cleaned.begin(), cleaned.begin() + std::ptrdiff_t(real));
                result->headActive = active;
            }
            if (active) {
                result->inputEnergy += in;
                if (at == segment.first)
                    result->headOutputEnergy = out;
                else
                    result->outputEnergy += out;
            }
            written += real;
        }
        if (written > 0) {
            const qint64 first = std::max(g, segment.first);
            if (!work.seek(first * 2)
                || work.write(reinterpret_cast<const char *>(output.data()), written * 2) != written * 2)
                return;
            pass.done += written;
        }
    }
    result->ok = true;
}

} // namespace

bool AudioFinalizer::removeEcho(const QString &partPath, const QString &workPath,
                                const PartFileHeader &header, qint64 frames, int delayMs,
                                double *reductionDb, const std::function<bool(qint64)> &progress,
                                const EchoPassLayout &layout)
{
    if (header.channels != 2)
        return false;
    {
        QFile source(partPath);
        QFile work(workPath);
        if (!source.open(QIODevice::ReadOnly)
            || !work.open(QIODevice::WriteOnly | QIODevice::Truncate, platform::privateFilePermissions()))
            return false;
    }
    if (frames < 1) {
        if (reductionDb)
            *reductionDb = 0.0;
        return true;
    }

    EchoPass pass;
    pass.partPath = partPath;
    pass.workPath = workPath;
    pass.rate = header.sampleRate;
    pass.frames = frames;
    pass.offset = referenceOffsetFrames(delayMs, pass.rate, ReferenceLeadMs);
    pass.frameSize = std::max(1, pass.rate * EchoFrameMs / 1000);
    const qint64 F = pass.frameSize;
    pass.chunk = std::max<qint64>(F, F * (ReadChunkFrames / F));
    auto toGroups = [F](qint64 n) { return std::max<qint64>(F, (n + F - 1) / F * F); };
    pass.leadIn = toGroups(layout.leadInFrames > 0 ? layout.leadInFrames : qint64(pass.rate) * LeadInSeconds);
    pass.maxLeadIn = std::max(pass.leadIn, toGroups(qint64(pass.rate) * MaxLeadInSeconds));
    pass.activeLeadIn = layout.leadInFrames > 0 ? 0 : pass.leadIn;

    // Segments: a fixed share of the recording, none so short that its lead-in costs more than a
    // small share. The thread count only decides how many are cancelled at once.
    const int threads = std::max(1, layout.threads > 0 ? layout.threads : QThread::idealThreadCount());
    qint64 length = layout.segmentFrames;
    if (length <= 0)
        length = std::max((frames + SegmentCount - 1) / SegmentCount, qint64(pass.rate) * MinSegmentSeconds);
    length = toGroups(length);
    std::vector<Segment> segments;
    for (qint64 first = 0; first < frames; first += length)
        segments.push_back({first, std::min(first + length, frames)});
    std::vector<SegmentResult> results(segments.size());

    std::atomic<std::size_t> next{0};
    std::mutex wait;
    std::condition_variable woken;
    int exited = 0;
    auto worker = [&] {
        QFile source(partPath);
        QFile reference(partPath);
        QFile work(workPath);
        // ReadWrite: a write-only QFile would truncate what the other workers wrote.
        const bool opened = source.open(QIODevice::ReadOnly) && reference.open(QIODevice::ReadOnly)
                            && work.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        if (!opened)
            pass.stop = true;
        for (std::size_t i = next++; i < segments.size() && !pass.stop.load(); i = next++) {
            cancelSegment(pass, segments[i], source, reference, work, &results[i]);
            if (!results[i].ok)
                pass.stop = true;
        }
        {
            const std::lock_guard<std::mutex> lock(wait);
            ++exited;
        }
        woken.notify_all();
    };
    std::vector<std::thread> pool;
    const int workers = int(std::min<std::size_t>(std::size_t(threads), segments.size()));
    for (int t = 0; t < workers; ++t)
        pool.emplace_back(worker);
    // Progress is reported from this thread only; the workers just count.
    bool cancelled = false;
    qint64 reported = -1;
    for (bool finished = false; !finished;) {
        {
            std::unique_lock<std::mutex> lock(wait);
            finished = woken.wait_for(lock, std::chrono::milliseconds(50), [&] { return exited == workers; });
        }
        const qint64 done = pass.done.load();
        if (!finished && !cancelled && progress && done != reported && done < frames) {
            reported = done;
            if (!progress(done)) {
                cancelled = true;
                pass.stop = true;
            }
        }
    }
    for (std::thread &t : pool)
        t.join();
    if (cancelled || pass.stop.load())
        return false;
    for (const SegmentResult &r : results) {
        if (!r.ok)
            return false;
    }

    // Each seam fades over one group from the previous segment's canceller to the next one's, so
    // that their small difference never makes a step.
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    QFile work(workPath);
    if (!work.open(QIODevice::ReadWrite))
        return false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const SegmentResult &r = results[i];
        inputEnergy += r.inputEnergy;
        outputEnergy += r.outputEnergy;
        if (i == 0 || results[i - 1].tail.size() != r.head.size()) {
            outputEnergy += r.headOutputEnergy;
            continue;
        }
        const std::vector<std::int16_t> &from = results[i - 1].tail;
        std::vector<std::int16_t> faded(r.head.size());
        double out = 0.0;
        const double n = double(faded.size());
        for (std::size_t k = 0; k < faded.size(); ++k) {
            const double w = (double(k) + 0.5) / n;
            const double v = std::round((1.0 - w) * from[k] + w * r.head[k]);
            faded[k] = std::int16_t(std::clamp(v, -32768.0, 32767.0));
            out += double(faded[k]) * faded[k];
        }
        if (r.headActive)
            outputEnergy += out;
        const qint64 bytes = qint64(faded.size()) * 2;
        if (!work.seek(segments[i].first * 2) || work.write(reinterpret_cast<const char *>(faded.data()), bytes) != bytes)
            return false;
    }
    if (!work.flush() || work.size() != frames * 2)
        return false;
    if (progress && !progress(frames))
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
