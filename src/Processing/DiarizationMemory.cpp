/*
 * Estimates the size of the comparison for each window step from fine to coarse and takes the
 * first that fits the budget. Five hours with ample memory need about 11.7 GB at 0.1 and 2.9 GB at
 * 0.2, so 0.3 with 1.3 GB is chosen.
 */
#include "DiarizationMemory.h"

#include <algorithm>

namespace {

constexpr quint64 kBudgetCeiling = 1610612736ULL; // 1.5 GiB
constexpr float kWindowSteps[] = {0.1f, 0.2f, 0.3f, 0.5f};
constexpr double kWindowSeconds = 10.0;

quint64 comparisonBytes(double audioSeconds, float step)
{
    const double s = double(step); // the single-precision step, widened
    if (audioSeconds <= 0.0 || s <= 0.0)
        return 0;
    const double samples = audioSeconds / (s * kWindowSeconds) * 3.0;
    // n samples make n(n-1)/2 pairs: one hour at step 0.1 gives about 10800 samples and 467
    // million bytes.
    const double bytes = (samples - 1.0) * samples * 0.5 * 8.0;
    // Below one sample the product turns negative, which must not reach the unsigned cast.
    return bytes < 0.0 ? 0 : quint64(bytes);
}

DiarizationMemoryPlan searchSteps(quint64 budget, double audioSeconds)
{
    for (const float step : kWindowSteps) {
        const quint64 bytes = comparisonBytes(audioSeconds, step);
        if (bytes <= budget)
            return {true, step, bytes};
    }
    return {false, 0.5f, comparisonBytes(audioSeconds, 0.5f)};
}

quint64 budgetFor(quint64 freeBytes)
{
    // The ceiling takes over from 3.75 GiB free.
    return std::min(kBudgetCeiling, quint64(double(freeBytes) * 0.4));
}

} // namespace

DiarizationMemoryPlan planDiarizationMemory(quint64 freeBytes, double audioSeconds)
{
    return searchSteps(freeBytes == 0 ? kBudgetCeiling : budgetFor(freeBytes), audioSeconds);
}

bool lacksMemoryForParallelDiarization(quint64 freeBytes, double audioSeconds)
{
    if (freeBytes == 0 || audioSeconds <= 0.0)
        return false;
    const quint64 comparison = searchSteps(budgetFor(freeBytes), audioSeconds).bytes;
    const double hours = audioSeconds / 3600.0;
    const double needed = hours * 246960619.52 + hours * 697932185.6 + double(comparison) + 1073741824.0;
    return double(freeBytes) < needed;
}
