#include "MicBalance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SystemActiveLevel = 0.005f;
constexpr float SpeechLevel = 0.003f;
constexpr std::size_t MinBlocksPerSide = 100;
constexpr float MinScale = 0.25f;
constexpr float MaxScale = 16.0f;
constexpr double DeadBandDb = 1.0;

// The element at size ÷ 2 after a partial sort: the upper middle for an even count.
float upperMedian(std::vector<float> values)
{
    auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

MicBalance AudioFinalizer::balanceMic(const std::vector<float> &micEnvelope,
                                      const std::vector<float> &systemEnvelope, float micGain,
                                      float systemGain)
{
    MicBalance balance;
    const std::size_t blocks = std::min(micEnvelope.size(), systemEnvelope.size());
    std::vector<float> me;
    std::vector<float> others;
    for (std::size_t i = 0; i < blocks; ++i) {
        const float m = micEnvelope[i] * micGain;
        const float s = systemEnvelope[i] * systemGain;
        // A quiet system side is judged before its gain: the gain must not hide the other side.
        if (systemEnvelope[i] < SystemActiveLevel && m >= SpeechLevel)
            me.push_back(m);
        if (s >= SpeechLevel && m < s)
            others.push_back(s);
    }
    if (me.size() < MinBlocksPerSide || others.size() < MinBlocksPerSide)
        return balance;

    const float meMedian = upperMedian(std::move(me));
    const float othersMedian = upperMedian(std::move(others));
    balance.meDb = 20.0 * std::log10(double(meMedian));
    balance.othersDb = 20.0 * std::log10(double(othersMedian));
    const float ratio = std::clamp(othersMedian / meMedian, MinScale, MaxScale);
    if (std::abs(20.0 * std::log10(double(ratio))) < DeadBandDb)
        return balance;

    balance.scale = ratio;
    if (ratio <= 1.0f)
        return balance;

    // Raise the microphone only where the other side is silent, so that its echo in the
    // microphone is not raised too: drop to 1.0 at once, climb back over ten blocks.
    const float step = (ratio - 1.0f) / 10.0f;
    balance.gainCurve.resize(micEnvelope.size());
    float previous = ratio;
    for (std::size_t i = 0; i < micEnvelope.size(); ++i) {
        const bool systemHere = i < systemEnvelope.size() && systemEnvelope[i] >= SystemActiveLevel;
        const bool systemNext = i + 1 < systemEnvelope.size() && systemEnvelope[i + 1] >= SystemActiveLevel;
        const float target = (systemHere || systemNext) ? 1.0f : ratio;
        const float value = target < previous ? target : std::min(previous + step, target);
        balance.gainCurve[i] = value;
        previous = value;
    }
    return balance;
}
