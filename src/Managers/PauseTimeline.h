#pragma once

// The pauses of one recording, each at the moment the user pressed Pause or Resume, and which of
// the captured frames they leave out. What counts is when a frame was captured, not when the
// recording thread gets to read it: a thread or sound server that falls behind reads audio from
// just before a pause after the press, and audio from the end of a pause after the resume.
//
// Times are nanoseconds of the steady clock (std::chrono::steady_clock), the clock the capture
// streams date their packets with.
//
// Threads: reset and press on the main thread, the rest on the recording thread; a mutex between
// them, held only to look at the presses.

#include <QtGlobal>

#include <cstddef>
#include <mutex>
#include <vector>

class PauseTimeline
{
public:
    // One stream's place in the time line: how many presses its frames have passed. Each stream
    // keeps its own; it only moves forward.
    struct Cursor
    {
        std::size_t passed = 0;
    };

    static qint64 nowNs();

    // A new recording, in the state `paused` until the first press.
    void reset(bool paused);
    // The user paused (true) or resumed (false) at `atNs`. Presses come in time order.
    void press(bool paused, qint64 atNs);

    // Of `frames` frames at `rate` frames a second, the first captured at `firstNs`: how many from
    // the first share one state, and in `paused` which. The cursor moves past the presses at or
    // before `firstNs`; since it never goes back, a frame dated a little early (the server's
    // timing is an estimate) never returns into a pause its stream has already left, nor out of
    // one it has entered. At least 1 when frames is positive.
    qint64 stretch(Cursor &cursor, qint64 firstNs, qint64 frames, int rate, bool *paused) const;

    // The state the frames after the cursor's last press are in.
    bool pausedAt(const Cursor &cursor) const;

private:
    struct Press
    {
        qint64 atNs = 0;
        bool paused = false;
    };

    mutable std::mutex m_mutex;
    bool m_startsPaused = false;
    std::vector<Press> m_presses;
};
