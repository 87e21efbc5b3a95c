/*
 * Fetches an update feed, picks out this platform's entry and offers the user a newer version.
 * checkForUpdates sends the request, onFeedReply turns the answer into an Offer, and finish shows
 * it if the feed's settings ask for that, then emits checkDone. The settings are kept per feed
 * address and read when the reply arrives, so they must be stored under the same QUrl.
 */
#include "Updater.h"

#include "ApiReplies.h"
#include "Logger.h"
#include "UpdateChecker.h"
#include "platform/ServicePlatform.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

Updater *Updater::instance()
{
    static Updater *shared = new Updater; // lives as long as the process, as the kit's did
    return shared;
}

Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

void Updater::checkForUpdates(const QUrl &feed)
{
    QNetworkRequest request(feed);
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    ApiReplies::limitAnswer(reply, ApiReplies::kFeedAnswerBytes);
    // The feed travels along as the key to its settings; it stays the address first asked for,
    // also after a redirect.
    connect(reply, &QNetworkReply::finished, this, [this, reply, feed] { onFeedReply(reply, feed); });
}

void Updater::onFeedReply(QNetworkReply *reply, const QUrl &feed)
{
    reply->deleteLater();
    const FeedSettings settings = m_feeds.value(feed);
    Offer offer;
    offer.currentVersion = settings.moduleVersion;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "[updater] feed failed:" << ApiReplies::errorText(reply);
        offer.kind = Offer::Kind::FeedUnreadable;
        finish(feed, offer);
        return;
    }
    // Text that is not JSON, or a level that is missing, gives an empty object from there on, so
    // the single test of latest-version below catches all these cases.
    const QJsonObject entry = QJsonDocument::fromJson(ApiReplies::readAnswer(reply, ApiReplies::kFeedAnswerBytes))
                                  .object()
                                  .value(u"updates")
                                  .toObject()
                                  .value(QLatin1String(platform::kServicePlatform))
                                  .toObject();
    const QJsonValue latest = entry.value(u"latest-version");
    if (!latest.isString()) {
        qDebug().noquote() << "[updater] feed has no entry for" << platform::kServicePlatform;
        offer.kind = Offer::Kind::FeedUnreadable;
        finish(feed, offer);
        return;
    }
    offer.latestVersion = latest.toString();
    offer.changelog = entry.value(u"changelog").toString();
    offer.mandatory = entry.value(u"mandatory-update").toBool(false);
    // Without an https page the update is still offered, but accepting it opens nothing.
    const QUrl page(entry.value(u"open-url").toString(), QUrl::TolerantMode);
    if (page.scheme() == u"https" && !page.host().isEmpty())
        offer.releasePage = page;
    else if (!page.isEmpty())
        qDebug().noquote() << "[updater] release page is not https; not offered:"
                           << Logger::escaped(page.toString(), ApiReplies::kLoggedChars);
    // If either text holds no version number, isNewerVersion returns false and the result is
    // UpToDate.
    offer.kind = isNewerVersion(offer.latestVersion, settings.moduleVersion) ? Offer::Kind::UpdateAvailable
                                                                              : Offer::Kind::UpToDate;
    finish(feed, offer);
}

void Updater::finish(const QUrl &feed, const Offer &offer)
{
    const FeedSettings settings = m_feeds.value(feed);
    // UpToDate and FeedUnreadable both go by notifyOnFinish, which UpdateChecker sets only for a
    // check the user started.
    const bool show = offer.kind == Offer::Kind::UpdateAvailable ? settings.notifyOnUpdate : settings.notifyOnFinish;
    if (show && m_prompt) {
        const bool accepted = m_prompt(offer);
        if (accepted && offer.kind == Offer::Kind::UpdateAvailable && !offer.releasePage.isEmpty())
            QDesktopServices::openUrl(offer.releasePage);
    }
    // Emitted whether or not the prompt was shown, and only after it has returned.
    emit checkDone(feed, int(offer.kind));
}
