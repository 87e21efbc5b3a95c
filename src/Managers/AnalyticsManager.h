#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Usage events: each one is kept in the library's `pending_analytics` table until the vendor API
// has taken it, and sent in batches of up to 200 as one compact JSON array. At most one request
// is in flight. Main thread only.
//
// The events recorded in one turn of the event loop are written in one transaction at the end of
// that turn (or before a send, or at destruction), so that a burst of events costs one commit
// rather than two per event.
//
// The endpoint is the API base followed by "/v2/analytics/events", or MORVID_ANALYTICS_ENDPOINT
// when that holds a URL with a scheme. While no API address is set, nothing is sent.
class AnalyticsManager : public QObject
{
    Q_OBJECT
public:
    // Delays a test can shorten. A reply that brings no data for transferTimeoutMs counts as a
    // network error: the batch stays and is sent again.
    struct Timings
    {
        int sendDelayMs = 15000;
        int transferTimeoutMs = 15000;
    };

    static constexpr int kBatchSize = 200;
    static constexpr int kStoredCap = 500;
    static constexpr int kSendAtOnce = 5;

    AnalyticsManager(const QString &appVersion, const QString &deviceId, const QString &connectionName,
                     QObject *parent = nullptr);
    ~AnalyticsManager() override;

    Q_INVOKABLE void track(const QString &name, const QVariantMap &properties);
    Q_INVOKABLE void track(const QString &name);

    void setTimings(const Timings &timings) { m_timings = timings; }
    // Events not yet taken by the server, oldest first (for tests and diagnostics).
    QList<QJsonObject> queuedEvents() const;
    bool isSending() const { return m_inFlight != nullptr; }

    // The compact, key-sorted JSON of one event, as stored and sent.
    static QByteArray compactJson(const QJsonObject &event);

    // Stores the events tracked since the last store now, rather than at the next turn of the
    // event loop: before a step that holds the event loop for long.
    void storePending();

public slots:
    void flush();
    void setEnabled(bool enabled);

private:
    struct Queued
    {
        quint64 serial = 0; // identifies the event in memory, also when it has no row
        qint64 rowId = -1;  // -1: not stored
        QJsonObject event;
    };

    qint64 storeEvent(const QJsonObject &event);
    void loadPendingEvents();
    void onSendFinished(QNetworkReply *reply, const QList<quint64> &serials, const QList<qint64> &rowIds);
    void dropSentEvents(const QList<quint64> &serials, const QList<qint64> &rowIds);
    void deleteStoredEvents(const QList<qint64> &rowIds);
    void enqueue(qint64 rowId, const QJsonObject &event);
    void startSendTimer();
    QUrl endpoint() const;

    QSqlDatabase m_db;
    QList<Queued> m_queue;
    QList<Queued> m_unsaved; // recorded, not yet written to the table
    QTimer *m_storeTimer = nullptr;
    quint64 m_nextSerial = 1;
    QTimer *m_sendTimer = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_inFlight = nullptr;
    QString m_deviceId;
    QString m_appVersion;
    QString m_language;
    QUrl m_endpointOverride;
    QElapsedTimer m_uptime;
    bool m_enabled = true;
    Timings m_timings;
};
