// Balances the microphone against the other side of a call, from the 20 ms level envelopes of a
// two-channel recording. The finalizer applies the result while it mixes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct MicBalance
{
    float scale = 1.0f;            // microphone gain factor, 0.25 … 16; 1.0 unchanged
    double meDb = 0.0;             // median level of the local user alone, dBFS; 0.0 when not measured
    double othersDb = 0.0;         // median level of the other side, dBFS; 0.0 when not measured
    std::vector<float> gainCurve;  // one gain per envelope block; empty unless scale > 1
};

namespace AudioFinalizer {

// Envelopes are RMS levels per block of the raw samples ÷ 32768 (system already moved into step);
// the gains are the part file's. Needs 100 blocks of each side, else returns the defaults.
MicBalance balanceMic(const std::vector<float> &micEnvelope, const std::vector<float> &systemEnvelope,
                      float micGain, float systemGain);

// The microphone gain of the balance at frame `position`, with blocks of `blockFrames` frames: the
// scale itself without a curve, else the curve interpolated linearly between block starts. Inline:
// the finalizer asks for every frame it mixes.
inline float micBalanceGainAt(const MicBalance &balance, std::int64_t position, int blockFrames)
{
    const auto &curve = balance.gainCurve;
    if (curve.empty() || blockFrames < 1)
        return balance.scale;
    const double d = double(std::max<std::int64_t>(position, 0)) / double(blockFrames);
    const std::size_t n = curve.size();
    const std::size_t i = std::min(n - 1, std::size_t(std::floor(d)));
    const std::size_t j = std::min(n - 1, i + 1);
    return curve[i] + float(d - std::floor(d)) * (curve[j] - curve[i]);
}

} // namespace AudioFinalizer
