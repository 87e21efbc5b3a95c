// Echo removal for two-channel recordings: where the microphone picked up the loudspeakers, find
// the delay between the system channel and its copy in the microphone from the 20 ms envelopes,
// then run the microphone through EchoCanceller with the system channel as reference.
#pragma once

#include "PartFile.h"

#include <QString>

#include <functional>
#include <vector>

struct EchoDelayEstimate
{
    bool found = false;      // at least one window gave a trustworthy lag
    int delayMs = 0;         // > 0: the microphone's copy lags the system channel (the usual case)
    double coupling = 0.0;   // median microphone ÷ system level at the lag
    double correlation = 0.0;
    int segments = 0;        // accepted 60 s windows
};

// Compares per-block RMS envelopes (raw samples ÷ 32768) in 60 s windows over lags of ±1 s.
EchoDelayEstimate estimateEchoDelay(const std::vector<float> &micEnvelope,
                                    const std::vector<float> &systemEnvelope, int blockMs);

// (lead − delay) × sampleRate ÷ 1000 frames, truncated toward zero: where the reference is read
// relative to the microphone so that it reaches the canceller `leadMs` before its echo.
qint64 referenceOffsetFrames(int delayMs, int sampleRate, int leadMs);

// How the echo pass splits a recording into segments that worker threads cancel at the same time.
// Each segment after the first is preceded by a lead-in: the canceller of that segment runs over the
// audio before it, and drops that output, so that it has adapted to the room when the segment
// starts. The defaults suit recordings; tests set small values to make seams in short fixtures.
struct EchoPassLayout
{
    qint64 segmentFrames = 0; // 0: a 24th of the recording, at least 60 s (never the thread count)
    qint64 leadInFrames = 0;  // 0: 8 s, extended until it holds 8 s of active reference (at most 30 s);
                              // a value set here is used as it stands
    int threads = 0;          // 0: QThread::idealThreadCount(); changes the speed, never the bytes
};

namespace AudioFinalizer {

// Writes `workPath`: the echo-cancelled microphone channel alone, one 16-bit little-endian sample per
// frame and nothing else (the system channel stays where it is, in the part file; copying it would
// double the file that is written and read back). `reductionDb` receives how far the microphone's energy fell while
// the reference was active (99.0 when it fell to nothing). `progress` gets frames done and returns
// false to cancel. False on an open, read-back or write failure or on cancellation; `workPath` may
// then be left half written.
// Segments are cancelled on worker threads; `progress` is called on the calling thread only.
bool removeEcho(const QString &partPath, const QString &workPath, const PartFileHeader &header,
                qint64 frames, int delayMs, double *reductionDb,
                const std::function<bool(qint64)> &progress, const EchoPassLayout &layout = {});

} // namespace AudioFinalizer
