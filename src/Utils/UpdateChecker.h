#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Whether `candidate` names a newer version than `current`. The first "v?major[.minor[.patch]]
// [-tag[number]]" in each text counts; missing parts are 0; a release is newer than a
// pre-release of the same number; different tags compare case-sensitively.
bool isNewerVersion(const QString &candidate, const QString &current);

// Asks the vendor API for this platform's status and hands the update feed it names to the
// program's updater (Updater), which decides with isNewerVersion and asks the user. At most one
// status request in flight. Main thread only.
class UpdateChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
public:
    explicit UpdateChecker(const QString &appVersion, QObject *parent = nullptr);

    bool available() const { return true; }
    bool checking() const { return m_checking; }

    // The check at start-up: reports nothing, and tells the user only of a newer version.
    void startupCheck();
    // Ends a start-up check still waiting for its status reply, so that nothing more goes out
    // (offline mode switched on). A check the user started goes on.
    void cancelStartupCheck();
    // For tests: the status request's transfer time-out (8000 ms).
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    Q_INVOKABLE void checkNow();

signals:
    void checkingChanged();
    // For checks started by checkNow: "failed", "unknown" or "updater".
    void checkFinished(const QString &outcome);

private:
    void check(bool userStarted);
    void onStatusReply(QNetworkReply *reply, bool userStarted);

    QNetworkAccessManager *m_network = nullptr;
    QString m_appVersion;
    int m_timeoutMs = 8000;
    bool m_checking = false;
    QNetworkReply *m_inFlight = nullptr;
    bool m_inFlightUserStarted = false;
};
