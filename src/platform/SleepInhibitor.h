#pragma once

// Keeps the computer from going to sleep on its own while work runs: a logind "idle" inhibitor
// lock in "block" mode (org.freedesktop.login1.Manager.Inhibit), held as the file descriptor
// logind hands back and released by closing it. A user who suspends by hand still can, as with
// ES_SYSTEM_REQUIRED on Windows. Without a logind on the bus, hold() fails with a reason and the
// caller goes on awake-agnostic.
//
// Main thread only (the D-Bus call blocks for at most a few seconds).

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QString>

namespace platform {

class SleepInhibitor
{
public:
    // The system bus, where logind lives.
    SleepInhibitor();
    // Another bus (tests put a stand-in logind on a private one).
    explicit SleepInhibitor(const QDBusConnection &bus);
    ~SleepInhibitor(); // releases a held lock

    SleepInhibitor(const SleepInhibitor &) = delete;
    SleepInhibitor &operator=(const SleepInhibitor &) = delete;

    // Takes the lock (true at once when it is already held); false with *error set when the bus or
    // logind does not answer or hands back no descriptor.
    bool hold(const QString &who, const QString &why, QString *error = nullptr);
    // Closes the descriptor; true when a lock was held.
    bool release();
    bool isHeld() const { return m_fd.isValid(); }

    static constexpr int kCallTimeoutMs = 3000;

private:
    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_fd;
};

} // namespace platform
