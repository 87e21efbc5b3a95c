/*
 * Sends notices to the notification service through asynchronous calls, so showMessage never waits
 * for the server. One Notify call is in flight at a time; its reply handler stores the id the
 * server gave and then sends whatever notice was parked meanwhile. That id goes into the next
 * Notify as the notice to replace, and it also filters the click and close signals, which may
 * concern other programs' notices.
 */
#include "DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QLoggingCategory>
#include <QVariantMap>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDesktopNotifications, "morvid.platform.notifications")

namespace platform {

namespace {
const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;
} // namespace

DesktopNotifications::DesktopNotifications(QObject *parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), parent)
{
}

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    connectSignals();
}

void DesktopNotifications::connectSignals()
{
    if (!m_bus.isConnected())
        return;
    // The slots are matched by signature at run time, so their parameter types must stay those of
    // the bus signals.
    m_bus.connect(kService, kPath, kInterface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, u"NotificationClosed"_s, this,
                  SLOT(onNotificationClosed(uint, uint)));
    // Whether the server reads bodies as markup; asked once, without waiting for the answer.
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"GetCapabilities"_s);
    // The watcher is a child of this object: if the object dies first, the watcher goes too and
    // the lambda never runs.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (!reply.isError()) {
            m_bodyMarkup = reply.value().contains(u"body-markup"_s);
            m_capabilitiesKnown = true;
        }
        w->deleteLater();
    });
}

bool DesktopNotifications::isAvailable() const
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    // A service that is not running still counts when the bus can start it on the first call. Both
    // queries wait for the bus to answer.
    if (m_bus.interface()->isServiceRegistered(kService))
        return true;
    const QDBusReply<QStringList> activatable = m_bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kService);
}

void DesktopNotifications::showMessage(const QString &title, const QString &body, int timeoutMs)
{
    const Notice notice{title, body, timeoutMs};
    // With A, B and C asked for in quick succession, A is sent, B is parked and C overwrites B, so
    // B is never shown.
    if (m_sending)
        m_waiting = notice;
    else
        send(notice);
}

void DesktopNotifications::send(const Notice &notice)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    // A server that reads the body as markup gets it escaped: what came from outside stays text.
    const QVariantMap hints{{u"desktop-entry"_s, QCoreApplication::applicationName().toLower()}};
    // The order and types of these arguments form the signature of Notify, so m_lastId must stay
    // unsigned and the timeout signed. An id of 0 asks for a new notice. The action list
    // alternates key and label.
    call << QCoreApplication::applicationName() << m_lastId << QString() << notice.title
         << (m_bodyMarkup ? notice.body.toHtmlEscaped() : notice.body) << QStringList{u"default"_s, QString()} << hints
         << notice.timeoutMs;
    m_sending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            qCWarning(lcDesktopNotifications) << "notice not shown:" << reply.error().message();
        else
            m_lastId = reply.value();
        w->deleteLater();
        m_sending = false;
        if (m_waiting) {
            // Copied out before the reset, because send() takes a reference and the reset destroys
            // the stored notice.
            const Notice next = *m_waiting;
            m_waiting.reset();
            send(next);
        }
    });
}

void DesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    // 0 means that no notice is showing, so it must not match an id of 0.
    if (id != 0 && id == m_lastId && action == u"default"_s)
        emit messageClicked();
}

void DesktopNotifications::onNotificationClosed(uint id, uint)
{
    if (id == m_lastId)
        m_lastId = 0;
}

} // namespace platform
