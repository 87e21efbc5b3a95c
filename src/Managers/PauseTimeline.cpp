/*
 * Answers, for a block of captured frames, how many from its start share one pause state. Presses
 * are appended in time order, and each stream walks through them with its own cursor. The state is
 * that of the last press passed, or the starting state before the first.
 */
#include "PauseTimeline.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr qint64 kNsPerSecond = 1'000'000'000;

} // namespace

qint64 PauseTimeline::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PauseTimeline::reset(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startsPaused = paused;
    m_presses.clear();
}

void PauseTimeline::press(bool paused, qint64 atNs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presses.push_back({atNs, paused});
}

qint64 PauseTimeline::stretch(Cursor &cursor, qint64 firstNs, qint64 frames, int rate, bool *paused) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // reset() may have emptied the list since this cursor was last used; without the clamp the
    // index below could run past its end.
    cursor.passed = std::min(cursor.passed, m_presses.size());
    while (cursor.passed < m_presses.size() && m_presses[cursor.passed].atNs <= firstNs)
        ++cursor.passed;
    *paused = cursor.passed == 0 ? m_startsPaused : m_presses[cursor.passed - 1].paused;
    if (frames <= 0 || rate <= 0 || cursor.passed == m_presses.size())
        return std::max<qint64>(frames, 0);
    // Frame i is captured at firstNs + i / rate; those before the next press share this state.
    const qint64 untilNs = m_presses[cursor.passed].atNs - firstNs; // > 0
    if (untilNs >= frames * kNsPerSecond / rate)
        return frames;
    // Rounded up, as a frame captured exactly at the press belongs to the new state: at 48000
    // frames a second, a press after 1000000 ns gives 48, and after 1000001 ns 49.
    return std::clamp<qint64>((untilNs * rate + kNsPerSecond - 1) / kNsPerSecond, 1, frames);
}

bool PauseTimeline::pausedAt(const Cursor &cursor) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t passed = std::min(cursor.passed, m_presses.size());
    return passed == 0 ? m_startsPaused : m_presses[passed - 1].paused;
}
