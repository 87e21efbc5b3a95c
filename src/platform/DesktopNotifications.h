#pragma once

// The desktop's notification service (org.freedesktop.Notifications on the session bus), where
// the tray's toast messages go on Linux: a balloon of Qt's own tray icon is a small window beside
// an XEmbed tray, not a desktop notice. A click on the newest notice (its "default" action) is
// reported as messageClicked(), as a click on a tray balloon is. Main thread only.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {

class DesktopNotifications : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)

public:
    explicit DesktopNotifications(QObject *parent = nullptr);
    // Another bus (tests use a private connection to the test session).
    explicit DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    // Whether a notification service is running or can be started on the bus.
    bool isAvailable() const;
    // Whether the server has said if it reads markup (until then bodies go escaped).
    bool capabilitiesKnown() const { return m_capabilitiesKnown; }

    // Shows a notice with the application's name and icon; it replaces the notice this object
    // showed last. The title and body are plain text (markup in them is escaped). Returns at once.
    Q_INVOKABLE void showMessage(const QString &title, const QString &body, int timeoutMs);

signals:
    void availableChanged();
    void messageClicked();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Notice
    {
        QString title;
        QString body;
        int timeoutMs = 0;
    };

    void connectSignals();
    void send(const Notice &notice);

    QDBusConnection m_bus;
    uint m_lastId = 0;
    // A notice asked for while the server has not yet answered the last one waits for that answer,
    // so that it can replace it; only the newest waits.
    bool m_sending = false;
    std::optional<Notice> m_waiting;
    bool m_bodyMarkup = true; // until the server says otherwise, the safe form
    bool m_capabilitiesKnown = false;
};

} // namespace platform
