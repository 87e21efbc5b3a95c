#pragma once

// Pings one top-level window of another process with _NET_WM_PING and reports each answer's
// delay. Qt's xcb plugin answers the ping from the window's thread (it handles the client message
// where it handles every other event of the window), so the delay is how long that thread was
// away from its event loop. The answer goes to the root window with the StructureNotify mask,
// which any client may select; no window manager is needed.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using Clock = std::chrono::steady_clock;

class PingProbe
{
public:
    // Connects to $DISPLAY; connected() tells whether that worked.
    PingProbe();
    ~PingProbe();
    PingProbe(const PingProbe &) = delete;
    PingProbe &operator=(const PingProbe &) = delete;

    bool connected() const { return m_connection != nullptr; }
    int fd() const;

    // The largest viewable top-level window that takes _NET_WM_PING and belongs to `pid` (its
    // _NET_WM_PID) or, with pid 0, whose WM_CLASS holds `wmClass`; 0 when there is none yet.
    xcb_window_t findWindow(uint32_t pid, const std::string &wmClass);
    void setTarget(xcb_window_t window) { m_target = window; }
    xcb_window_t target() const { return m_target; }

    // Sends the next ping when none is waiting for its answer.
    void ping();
    bool waiting() const { return m_sentAt.has_value(); }
    // How long the ping that waits has waited; 0 when none waits.
    Clock::duration waitingFor(Clock::time_point now) const { return m_sentAt ? now - *m_sentAt : Clock::duration(); }
    Clock::time_point sentAt() const { return m_sentAt.value_or(Clock::time_point()); }

    struct Events
    {
        std::optional<Clock::duration> answered; // the delay of the ping answered
        bool targetGone = false;
    };
    // Reads what the server has sent so far without blocking.
    Events readEvents();

private:
    bool takesPing(xcb_window_t window);
    uint32_t cardinal(xcb_window_t window, xcb_atom_t property);
    std::string text(xcb_window_t window, xcb_atom_t property);
    xcb_atom_t atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_target = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    xcb_atom_t m_pid = 0;
    uint32_t m_serial = 0;
    std::optional<Clock::time_point> m_sentAt;
};
