// Measures how long a running program's window thread keeps its window waiting, from outside the
// process: pings the program's top-level window with _NET_WM_PING every few milliseconds (one
// ping at a time) and records how long each answer took. A window thread that is busy for 800 ms
// answers a ping after up to 800 ms; one that is idle answers within a millisecond or two.
//
//   stallprobe (--pid <pid> | --class <WM_CLASS part>) [--interval 10] [--wait 120]
//              [--phases <file or FIFO>] [--over 200] [--top 15]
//
// Phases: each line read from --phases (standard input without it) ends the phase under way,
// prints its longest stall, and begins a phase of that name; "end" or the end of the input ends
// the run. The run ends too when the window goes (the program quit). At the end it prints each
// phase's longest stall and the run's longest stalls with their times (seconds since the probe
// found the window). Exit code 0; 2 for bad arguments; 3 when no window came within --wait
// seconds or the X server could not be reached.
#include "PingProbe.h"
#include "StallLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

struct Options
{
    uint32_t pid = 0;
    std::string wmClass;
    int intervalMs = 10;
    int waitS = 120;
    std::string phases;
    double overMs = 200;
    size_t top = 15;
};

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const char *value = argv[++i];
        if (arg == "--pid")
            options.pid = uint32_t(std::strtoul(value, nullptr, 10));
        else if (arg == "--class")
            options.wmClass = value;
        else if (arg == "--interval")
            options.intervalMs = std::max(1, std::atoi(value));
        else if (arg == "--wait")
            options.waitS = std::max(0, std::atoi(value));
        else if (arg == "--phases")
            options.phases = value;
        else if (arg == "--over")
            options.overMs = std::atof(value);
        else if (arg == "--top")
            options.top = size_t(std::max(1, std::atoi(value)));
        else
            return false;
    }
    return options.pid != 0 || !options.wmClass.empty();
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Splits what the control input sent into lines; keeps a partial line for the next read.
class LineReader
{
public:
    explicit LineReader(int fd) : m_fd(fd) {}
    int fd() const { return m_fd; }
    bool ended() const { return m_ended; }
    // Reads what is there; returns the whole lines.
    std::vector<std::string> read()
    {
        char buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            m_ended = true;
        if (n > 0)
            m_pending.append(buffer, size_t(n));
        std::vector<std::string> lines;
        for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
        return lines;
    }

private:
    int m_fd;
    bool m_ended = false;
    std::string m_pending;
};

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: stallprobe (--pid <pid> | --class <WM_CLASS part>) [--interval ms] [--wait s]\n"
                     "                  [--phases <file or FIFO>] [--over ms] [--top n]\n";
        return 2;
    }
    PingProbe probe;
    if (!probe.connected()) {
        std::cerr << "stallprobe: cannot reach the X server (DISPLAY)\n";
        return 3;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.waitS);
    xcb_window_t window = 0;
    while (!(window = probe.findWindow(options.pid, options.wmClass)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!window) {
        std::cerr << "stallprobe: no window that takes _NET_WM_PING came within " << options.waitS << " s\n";
        return 3;
    }
    probe.setTarget(window);
    // A FIFO opened read-write never reports its end while the writers come and go.
    const int controlFd = options.phases.empty() ? STDIN_FILENO : ::open(options.phases.c_str(), O_RDWR | O_CLOEXEC);
    if (controlFd < 0) {
        std::cerr << "stallprobe: cannot open " << options.phases << ": " << std::strerror(errno) << '\n';
        return 2;
    }
    LineReader control(controlFd);
    const Clock::time_point start = Clock::now();
    std::cout << "stallprobe: window 0x" << std::hex << window << std::dec << ", a ping every " << options.intervalMs
              << " ms" << std::endl;

    StallLog log(std::cout, options.overMs, options.top);
    const auto interval = std::chrono::milliseconds(options.intervalMs);
    Clock::time_point nextPing = start;
    bool running = true;
    const auto closePhase = [&] {
        const Clock::time_point now = Clock::now();
        const bool waiting = probe.waiting();
        log.endPhase(msBetween(start, now), waiting ? msBetween(start, probe.sentAt()) : 0,
                     waiting ? msBetween(probe.sentAt(), now) : 0);
    };
    while (running) {
        const Clock::time_point now = Clock::now();
        if (!probe.waiting() && now >= nextPing) {
            probe.ping();
            nextPing = now + interval;
        }
        const auto untilPing = std::chrono::ceil<std::chrono::milliseconds>(nextPing - now).count();
        const int timeoutMs = probe.waiting() ? 50 : int(std::max<decltype(untilPing)>(0, untilPing));
        pollfd fds[2] = {{probe.fd(), POLLIN, 0}, {control.fd(), POLLIN, 0}};
        ::poll(fds, control.ended() ? 1 : 2, timeoutMs);
        // The phase lines first: an answer that came with them belongs to the phase they begin.
        if (!control.ended() && fds[1].revents) {
            for (const std::string &line : control.read()) {
                closePhase();
                if (line == "end") {
                    running = false;
                    break;
                }
                log.beginPhase(line, msBetween(start, Clock::now()));
            }
            if (control.ended()) {
                closePhase();
                running = false;
            }
        }
        // Every turn, not only when the socket is readable: xcb may hold events it read earlier.
        if (running) {
            const Clock::time_point sent = probe.sentAt();
            const PingProbe::Events events = probe.readEvents();
            if (events.answered)
                log.record(msBetween(start, sent), std::chrono::duration<double, std::milli>(*events.answered).count());
            if (events.targetGone) {
                std::printf("stallprobe: the window went at %.2f s\n", msBetween(start, Clock::now()) / 1000);
                std::fflush(stdout);
                closePhase();
                running = false;
            }
        }
    }
    log.summary();
    return 0;
}
