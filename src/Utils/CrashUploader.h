#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Sends the crash records earlier runs left in the crashes folder ("crash_*.txt") to the vendor
// API as JSON reports, at most five a run, one request at a time, oldest first. A record the
// server accepted or refused for good is deleted; the others stay for a later run. Minidumps are
// never sent or deleted. Main thread only.
//
// The gate (crash reports allowed, not offline) is set by the owner through setAllowed(); a run
// checks it before every request and stops at once when it closes.
class CrashUploader : public QObject
{
    Q_OBJECT
public:
    explicit CrashUploader(QObject *parent = nullptr);
    ~CrashUploader() override;

    void setDeviceId(const QString &deviceId) { m_deviceId = deviceId; }
    void setAppVersion(const QString &version) { m_appVersion = version; }
    // Closing the gate during a run stops it; the records stay in the folder.
    void setAllowed(bool allowed);
    bool isAllowed() const { return m_allowed; }
    // For tests: the folder to read (default CrashReporter::crashesDir()) and the transfer
    // time-out (15000 ms).
    void setCrashesFolder(const QString &folder) { m_folder = folder; }
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }
    bool isRunning() const { return m_running; }

    static constexpr int kLimit = 5;

    // The report for one record's text. Pure apart from looking for the minidump and, for
    // occurred_at, at the file's modification time.
    static QJsonObject buildPayload(const QString &text, const QString &path, const QString &deviceId,
                                    const QString &appVersion);
    // Detail lines that do not have the exception-code form become "detail: [removed]".
    static QString redactDetails(const QString &text);
    static QString occurredAt(const QString &path);
    static QStringList pendingRecords(const QString &folder);

public slots:
    void start();

signals:
    void finished(int sent, int kept);

private:
    void sendNext();
    void send(const QString &path, QJsonObject report, bool retry);
    void onUploadFinished(QNetworkReply *reply, const QString &path, bool retry);
    void discard(const QString &path, const QString &reason);
    void stop(const QString &reason);

    QNetworkAccessManager *m_network = nullptr;
    QString m_deviceId;
    QString m_appVersion;
    QString m_folder;
    QNetworkReply *m_inFlight = nullptr;
    int m_transferTimeoutMs = 15000;
    bool m_allowed = true;
    bool m_running = false;
    QStringList m_queue;
    int m_sent = 0;
    int m_kept = 0;
};
