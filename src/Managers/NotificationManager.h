#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

class AnalyticsManager;
class ModelSetupManager;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The notification inbox: polls the vendor API's "/v2/notifications" while polling is allowed,
// keeps the 30 notices added last in the default settings store ("notifications/"), raises one
// toast per poll that brings new notices, carries out a notice's action when it is clicked, and
// raises local toasts when a transcript or summary is ready while the program is in the
// background. Main thread only.
//
// Titles and bodies are plain text, whatever the server sent: every view (the inbox, the tray
// toast) shows them as plain text, never as markup.
class NotificationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY itemsChanged)
    Q_PROPERTY(QString permission READ permission NOTIFY permissionChanged)
    Q_PROPERTY(bool usesTrayToasts READ usesTrayToasts CONSTANT)
public:
    struct Timings
    {
        int firstPollMs = 15000;
        int intervalMs = 1500000;   // plus a random part below jitterMs
        int jitterMs = 600000;
        int transferTimeoutMs = 10000;
    };

    static constexpr int kInboxCap = 30;
    static constexpr int kSeenCap = 200;

    explicit NotificationManager(const QString &appVersion, QObject *parent = nullptr);
    ~NotificationManager() override;

    void setDeviceId(const QString &deviceId) { m_deviceId = deviceId; }
    void setModelSetupManager(ModelSetupManager *modelSetup) { m_modelSetup = modelSetup; }
    void setAnalyticsManager(AnalyticsManager *analytics) { m_analytics = analytics; }
    void setLanguage(const QString &language) { m_language = language; }
    void setCategories(bool transactional, bool marketing);
    void setNotifyProcessing(bool on) { m_processingToasts = on; }
    void setPolling(bool on);
    void showProcessingNotification(int recordingId, const QString &recordingTitle, bool summary);

    // Seams for tests: the poll delays and whether the program is the active application.
    void setTimings(const Timings &timings) { m_timings = timings; }
    void setApplicationActive(std::function<bool()> isActive) { m_isActive = std::move(isActive); }

    QVariantList items() const;
    int unreadCount() const;
    QString permission() const { return m_permission; }
    bool usesTrayToasts() const { return true; }
    int lastId() const { return m_lastId; }
    bool isPolling() const { return m_polling; }
    bool pollInFlight() const { return m_inFlight != nullptr; }
    bool pollScheduled() const;

    Q_INVOKABLE void pollNow();
    Q_INVOKABLE void activate(int id);
    Q_INVOKABLE void activateRecording(int recordingId);
    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void requestPermission() {}
    Q_INVOKABLE void openSystemSettings() {}

signals:
    void itemsChanged();
    void permissionChanged();
    void showRequested(int id, int recordingId, const QString &title, const QString &body);
    void recordingRequested(int recordingId);
    void actionRequested(const QString &action, const QString &arg);

private:
    void onPollFinished(QNetworkReply *reply);
    void mergeServerNotifications(const QByteArray &body);
    bool isOutdatedModelNotice(const QJsonObject &notice) const;
    void showServerNotification(const QJsonObject &entry);
    void saveInbox();
    void scheduleNextPoll();

    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_pollTimer = nullptr;
    ModelSetupManager *m_modelSetup = nullptr;
    AnalyticsManager *m_analytics = nullptr;
    QString m_deviceId;
    QString m_appVersion;
    QString m_language;
    QString m_permission;
    QJsonArray m_inbox;
    int m_lastId = 0;
    bool m_transactional = true;
    bool m_marketing = false;
    bool m_categoriesApplied = false;
    bool m_processingToasts = true;
    bool m_polling = false;
    QNetworkReply *m_inFlight = nullptr;
    Timings m_timings;
    std::function<bool()> m_isActive;
};
