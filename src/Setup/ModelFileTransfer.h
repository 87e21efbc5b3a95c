#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one model file into its part file: resumes from the part file's size with a Range
// request, restarts from byte 0 when the server ignores the range, never writes an error body,
// aborts after a stall, and follows redirects itself so that the access token never travels to
// another host. Lives on the GUI thread; one instance per attempt.
class ModelFileTransfer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QUrl url;
        QString partPath;
        qint64 resumeOffset = 0;   // bytes already in the part file; 0 starts from nothing
        QByteArray bearerToken;    // sent only to tokenHost (or a dot-bounded subdomain of it)
        QString tokenHost;
        int stallTimeoutMs = 30000;
        int maxRedirects = 10;
    };

    enum class Outcome {
        Running,
        Succeeded,     // the whole body is in the part file (closed)
        WriteFailed,   // a write to the part file came up short
        HttpError,     // the final answer was not 200 or 206 (httpStatus() tells which)
        NetworkError,  // no usable answer; httpStatus() is 0 when none arrived at all
        Stalled,       // no data for stallTimeoutMs; the reply was aborted
    };
    Q_ENUM(Outcome)

    explicit ModelFileTransfer(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~ModelFileTransfer() override;

    // Opens the part file and sends the request. False when the part file cannot be opened;
    // nothing is sent then and finished() never comes.
    bool start(const Options &options);

    // Stops without a finished() signal; what was written stays in the part file.
    void abort();

    Outcome outcome() const { return m_outcome; }
    int httpStatus() const { return m_httpStatus; }
    QString errorText() const { return m_errorText; }
    qint64 resumeOffset() const { return m_resumeOffset; }
    QUrl finalUrl() const { return m_currentUrl; }

    // The token rule: https (or http to a loopback host) and the hub's exact host or a
    // dot-bounded subdomain of it.
    static bool tokenAllowedFor(const QUrl &url, const QString &tokenHost);

signals:
    // Bytes of the model so far (a resumed part included) and the expected total (0 unknown);
    // bodyMoved is true once this answer delivered body bytes.
    void progress(qint64 bytesReceived, qint64 bytesTotal, bool bodyMoved);
    void finished();

private:
    void sendRequest(const QUrl &url);
    void onReadyRead();
    void onDownloadProgress(qint64 received, qint64 total);
    void onFinished();
    void onStallTimeout();
    bool followRedirect(QNetworkReply *reply);
    void finish(Outcome outcome, int status, const QString &text);
    void detachReply();

    QNetworkAccessManager *m_network;
    Options m_options;
    QFile m_partFile;
    QByteArray m_buffer;
    QPointer<QNetworkReply> m_reply;
    QTimer m_stallTimer;
    QUrl m_currentUrl;
    qint64 m_resumeOffset = 0;
    int m_redirects = 0;
    bool m_sendToken = false;
    bool m_statusChecked = false;
    bool m_discardBody = false;
    bool m_writeFailed = false;
    bool m_stalled = false;
    Outcome m_outcome = Outcome::Running;
    int m_httpStatus = 0;
    QString m_errorText;
};
