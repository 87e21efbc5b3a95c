#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The program's own small updater: fetches an update feed (following redirects), reads this
// platform's entry under "updates", decides with isNewerVersion whether it is newer than the
// version set for the feed, and asks the user through the installed prompt. It never downloads
// or runs anything: an accepted offer opens the feed's release page, and only an https one.
// Settings are kept per feed address. One shared instance; main thread only.
class Updater : public QObject
{
    Q_OBJECT
public:
    struct Offer
    {
        enum class Kind { UpdateAvailable, UpToDate, FeedUnreadable };
        Kind kind = Kind::UpToDate;
        QString latestVersion;
        QString currentVersion;
        QString changelog;   // plain text
        QUrl releasePage;    // https with a host, else empty (then there is nothing to open)
        bool mandatory = false;
    };
    // Shows one offer; returns true when the user chose to open the release page. Called only
    // for UpdateAvailable offers when notify-on-update is set, and for the other two kinds when
    // notify-on-finish is set.
    using Prompt = std::function<bool(const Offer &)>;

    static Updater *instance();

    void setPrompt(Prompt prompt) { m_prompt = std::move(prompt); }
    void setModuleVersion(const QUrl &feed, const QString &version) { m_feeds[feed].moduleVersion = version; }
    void setNotifyOnUpdate(const QUrl &feed, bool notify) { m_feeds[feed].notifyOnUpdate = notify; }
    void setNotifyOnFinish(const QUrl &feed, bool notify) { m_feeds[feed].notifyOnFinish = notify; }
    // Kept for the callers' sake; nothing is ever downloaded.
    void setDownloaderEnabled(const QUrl &feed, bool enabled) { m_feeds[feed].downloaderEnabled = enabled; }
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }
    void checkForUpdates(const QUrl &feed);

signals:
    // After each feed check, once the prompt (if any) has returned.
    void checkDone(const QUrl &feed, int kind); // an Offer::Kind

private:
    explicit Updater(QObject *parent = nullptr);
    void onFeedReply(QNetworkReply *reply, const QUrl &feed);
    void finish(const QUrl &feed, const Offer &offer);

    struct FeedSettings
    {
        QString moduleVersion;
        bool notifyOnUpdate = true;
        bool notifyOnFinish = false;
        bool downloaderEnabled = false;
    };

    QNetworkAccessManager *m_network = nullptr;
    QHash<QUrl, FeedSettings> m_feeds;
    Prompt m_prompt;
    int m_transferTimeoutMs = 15000;
};
