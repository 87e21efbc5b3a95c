/*
 * Measures sleep as the gap between two clocks, one that stops during sleep and one that does not.
 * Readings taken by sample() go into a process-wide list behind a mutex; secondsAsleepSince()
 * takes a fresh one, finds the latest reading not after the asked time and subtracts their sleep
 * totals, both counted from the first reading.
 */
#include "AwakeClock.h"

#include "SuspendClock.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <deque>

namespace {

struct ClockState
{
    QMutex mutex;
    std::deque<AwakeSample> samples;
    AwakeSample first;
    bool hasFirst = false;
    std::function<AwakeSample()> source;
};

ClockState &state()
{
    static ClockState s;
    return s;
}

AwakeSample machineSample()
{
    const platform::ClockReading r = platform::readClocks();
    return AwakeSample{r.wallMs, r.awakeMs, r.bootMs};
}

AwakeSample takeReading()
{
    // Copied under the lock but called after its release: the mutex is not recursive, so a source
    // that asked for sampleCount() would otherwise deadlock.
    std::function<AwakeSample()> source;
    {
        QMutexLocker lock(&state().mutex);
        source = state().source;
    }
    return source ? source() : machineSample();
}

void append(const AwakeSample &sample)
{
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.hasFirst) {
        s.first = sample;
        s.hasFirst = true;
    }
    s.samples.push_back(sample);
    while (int(s.samples.size()) > AwakeClock::kMaxSamples)
        s.samples.pop_front();
}

// Sleep from the reference to `sample`; never negative.
qint64 sleptSinceFirst(const AwakeSample &first, const AwakeSample &sample)
{
    // With boot time up 100000 ms and awake time up 70000 ms, 30000 ms were slept.
    const qint64 slept = (sample.bootMs - first.bootMs) - (sample.awakeMs - first.awakeMs);
    return qMax<qint64>(0, slept);
}

} // namespace

namespace AwakeClock {

void sample()
{
    append(takeReading());
}

int secondsAsleepSince(const QDateTime &since)
{
    sample();
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.samples.empty())
        return 0;
    const qint64 t = since.toMSecsSinceEpoch();
    const AwakeSample &last = s.samples.back();
    // Stays the oldest kept sample when `since` lies before them all, so earlier sleep goes
    // uncounted.
    const AwakeSample *e = &s.samples.front();
    for (auto it = s.samples.rbegin(); it != s.samples.rend(); ++it) {
        if (it->wallMs <= t) {
            e = &*it;
            break;
        }
    }
    const qint64 d = sleptSinceFirst(s.first, last) - sleptSinceFirst(s.first, *e);
    // 4999 ms gives 0 and 7999 ms gives 7: the rest is cut.
    return d < kMinSleepMs ? 0 : int(d / 1000);
}

QDateTime firstSampleTime()
{
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    return s.hasFirst ? QDateTime::fromMSecsSinceEpoch(s.first.wallMs) : QDateTime();
}

void setSampleSource(std::function<AwakeSample()> source)
{
    QMutexLocker lock(&state().mutex);
    state().source = std::move(source);
}

void reset()
{
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    s.samples.clear();
    s.first = AwakeSample();
    s.hasFirst = false;
}

int sampleCount()
{
    QMutexLocker lock(&state().mutex);
    return int(state().samples.size());
}

} // namespace AwakeClock
