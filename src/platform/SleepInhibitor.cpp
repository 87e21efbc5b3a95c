/*
 * Holds a logind lock as a file descriptor, and that descriptor is the only record of whether a
 * lock is held. A successful hold() stores it, isHeld() tests it, and release(), which the
 * destructor also calls, replaces it with an empty one. Each failure in hold() leaves it empty, so
 * a later call can try again.
 */
#include "SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

SleepInhibitor::SleepInhibitor()
    : m_bus(QDBusConnection::systemBus())
{
}

SleepInhibitor::SleepInhibitor(const QDBusConnection &bus)
    : m_bus(bus)
{
}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

bool SleepInhibitor::hold(const QString &who, const QString &why, QString *error)
{
    // A second call keeps the first lock, with the who and why given then; its own texts go
    // unused.
    if (isHeld())
        return true;
    if (!m_bus.isConnected()) {
        if (error)
            *error = m_bus.lastError().isValid() ? m_bus.lastError().message() : QStringLiteral("no system bus");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << who << why << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid()) {
        if (error)
            *error = reply.error().message();
        return false;
    }
    // A well-formed reply can still carry an unusable descriptor, which isHeld() would report as
    // no lock.
    if (!reply.value().isValid()) {
        if (error)
            *error = QStringLiteral("logind handed back no lock");
        return false;
    }
    m_fd = reply.value();
    return true;
}

bool SleepInhibitor::release()
{
    if (!isHeld())
        return false;
    // The class keeps a duplicate of the descriptor; a fresh object closes it.
    m_fd = QDBusUnixFileDescriptor();
    return true;
}

} // namespace platform
