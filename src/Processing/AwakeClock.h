#pragma once

// The suspend-aware clock: how much of a span the computer spent asleep. Samples of the clocks
// (platform::readClocks) are kept process-wide, at most kMaxSamples, oldest first; the very first
// sample of the process stays the reference even after it left the list. Sleep between two samples
// is the growth of (boot time - awake time); what happened before the first sample is not seen.
//
// Thread-safe: one mutex, never held while calling out (except to the sample source).

#include <QDateTime>

#include <functional>

struct AwakeSample
{
    qint64 wallMs = 0;  // ms since the epoch
    qint64 awakeMs = 0; // ms that do not advance while the computer sleeps
    qint64 bootMs = 0;  // ms that do
};

namespace AwakeClock {

constexpr int kMaxSamples = 2000;
constexpr qint64 kMinSleepMs = 5000; // shorter gaps, timer jitter and clock corrections are no sleep
constexpr int kSampleIntervalMs = 60000;

// Takes one sample.
void sample();
// Seconds the computer slept between `since` and now (a fresh sample is taken first).
int secondsAsleepSince(const QDateTime &since);
// Wall time of the first sample of the process; invalid before it.
QDateTime firstSampleTime();

// Where samples come from (the machine's clocks by default). A null source restores the default.
void setSampleSource(std::function<AwakeSample()> source);
// Forgets every sample and the reference.
void reset();
int sampleCount();

} // namespace AwakeClock
