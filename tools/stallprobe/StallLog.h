#pragma once

// The answers' delays grouped by phase: each phase's longest with when it began, and the longest
// of the whole run. Times are milliseconds since the log began.

#include <ostream>
#include <string>
#include <vector>

class StallLog
{
public:
    StallLog(std::ostream &out, double overMs, size_t keep) : m_out(out), m_overMs(overMs), m_keep(keep) {}

    // Ends the phase under way (reporting it) and starts `name`.
    void beginPhase(const std::string &name, double atMs);
    // A ping sent at `sentMs` answered after `delayMs`.
    void record(double sentMs, double delayMs);
    // Ends the phase under way; a ping still unanswered has waited `waitingMs` since `sentMs`
    // (counted as a stall that had not ended yet).
    void endPhase(double atMs, double sentMs, double waitingMs);
    // The phases' table and the longest stalls of the run.
    void summary();

private:
    struct Stall
    {
        double atMs;
        double ms;
        std::string phase;
        bool open; // not answered when its phase ended
    };
    struct Phase
    {
        std::string name;
        double startMs = 0;
        double endMs = 0;
        int answers = 0;
        Stall longest{0, 0, {}, false};
        int over = 0;
    };

    void note(const Stall &stall);
    void report(const Phase &phase);

    std::ostream &m_out;
    double m_overMs;
    size_t m_keep;
    std::vector<Phase> m_done;
    Phase m_current;
    bool m_inPhase = false;
    std::vector<Stall> m_longest; // of the run, longest first
};
