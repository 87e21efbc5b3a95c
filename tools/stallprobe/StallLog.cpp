/*
 * Collects ping delays in two places: the current phase, which moves to m_done when it ends, and a
 * run-wide list cut to the m_keep longest. Phase lines are printed as phases end, and summary()
 * prints the tables from both.
 */
#include "StallLog.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string fixed(double value, int decimals)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace

// Replaces m_current without storing it, so endPhase() must come first for the old phase to be
// kept.
void StallLog::beginPhase(const std::string &name, double atMs)
{
    m_current = Phase();
    m_current.name = name;
    m_current.startMs = atMs;
    m_inPhase = true;
}

void StallLog::record(double sentMs, double delayMs)
{
    const Stall stall{sentMs, delayMs, m_inPhase ? m_current.name : std::string("(before the first phase)"), false};
    note(stall);
    // Outside a phase a delay reaches only the run's list.
    if (!m_inPhase)
        return;
    ++m_current.answers;
    if (delayMs > m_current.longest.ms)
        m_current.longest = stall;
    // Strictly greater: with a limit of 200, a delay of exactly 200 ms is not counted.
    if (delayMs > m_overMs)
        ++m_current.over;
}

// Does nothing outside a phase, so a repeated call is harmless. An open wait can become the
// phase's longest but adds nothing to answers, over or the run's list. A ping sent at 1000 ms with
// the phase ending at 1700 shows as 700 here; answered at 1800, it is recorded in full as 800
// then.
void StallLog::endPhase(double atMs, double sentMs, double waitingMs)
{
    if (!m_inPhase)
        return;
    if (waitingMs > m_current.longest.ms)
        m_current.longest = Stall{sentMs, waitingMs, m_current.name, true};
    m_current.endMs = atMs;
    report(m_current);
    m_done.push_back(m_current);
    m_inPhase = false;
}

void StallLog::note(const Stall &stall)
{
    m_longest.push_back(stall);
    std::sort(m_longest.begin(), m_longest.end(), [](const Stall &a, const Stall &b) { return a.ms > b.ms; });
    if (m_longest.size() > m_keep)
        m_longest.resize(m_keep);
}

void StallLog::report(const Phase &phase)
{
    m_out << "phase " << phase.name << ": longest " << fixed(phase.longest.ms, 0) << " ms"
          << (phase.longest.open ? " (still unanswered at the phase's end)" : "") << " at "
          << fixed(phase.longest.atMs / 1000, 2) << " s; " << phase.answers << " answers in "
          << fixed((phase.endMs - phase.startMs) / 1000, 1) << " s, " << phase.over << " over "
          << fixed(m_overMs, 0) << " ms" << std::endl;
}

void StallLog::summary()
{
    m_out << "\nthe window thread's longest stall per phase (ms):\n";
    for (const Phase &phase : m_done) {
        std::string name = phase.name;
        // Pads short names to 40 characters and leaves longer ones whole, since resize() would
        // otherwise cut them.
        name.resize(std::max<size_t>(name.size(), 40), ' ');
        m_out << "  " << name << " " << fixed(phase.longest.ms, 0) << (phase.longest.open ? "+" : "")
              << (phase.longest.ms > m_overMs ? "   <- over " + fixed(m_overMs, 0) + " ms" : std::string()) << '\n';
    }
    m_out << "the longest stalls of the run:\n";
    for (const Stall &stall : m_longest)
        m_out << "  " << fixed(stall.ms, 0) << " ms at " << fixed(stall.atMs / 1000, 2) << " s (" << stall.phase
              << ")\n";
    m_out.flush();
}
