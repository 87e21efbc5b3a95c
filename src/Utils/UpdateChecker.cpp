/*
 * Finds out where the update feed is and hands it to the updater. A status request goes to the
 * API; its reply names the feed, which must pass an address check before the shared Updater is set
 * up for it and started. Whether the user started the check travels with the request and decides
 * if an outcome is reported. The comparison of version texts is here too, for the updater to use
 * once the feed is in.
 */
#include "UpdateChecker.h"

#include "ApiReplies.h"
#include "Logger.h"
#include "ServiceEndpoints.h"
#include "Updater.h"
#include "platform/ServicePlatform.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

struct Version
{
    int part[3] = {0, 0, 0};
    QString tag;
    int tagNumber = 0;
};

bool parseVersion(const QString &text, Version &version)
{
    // Not anchored, so text around the version is skipped: "release v2.5-beta3" gives 2, 5, 0, the
    // tag "beta" and the tag number 3.
    static const QRegularExpression pattern(u"v?(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:-([A-Za-z]+)(\\d+)?)?"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 0; i < 3; ++i) {
        // A missing part is captured as empty text, and a number too large for an int fails toInt
        // as well; both count as 0.
        bool ok = false;
        const int value = match.captured(i + 1).toInt(&ok);
        version.part[i] = ok ? value : 0;
    }
    version.tag = match.captured(4);
    bool ok = false;
    const int number = match.captured(5).toInt(&ok);
    version.tagNumber = ok ? number : 0;
    return true;
}

} // namespace

bool isNewerVersion(const QString &candidate, const QString &current)
{
    Version a;
    Version b;
    if (!parseVersion(candidate, a) || !parseVersion(current, b))
        return false;
    // The first part that differs decides, compared as a number: 1.10.0 is newer than 1.9.5
    // because 10 > 9.
    for (int i = 0; i < 3; ++i) {
        if (a.part[i] != b.part[i])
            return a.part[i] > b.part[i];
    }
    if (a.tag.isEmpty() && !b.tag.isEmpty())
        return true;
    if (!a.tag.isEmpty() && b.tag.isEmpty())
        return false;
    // With the same tag the number decides: beta10 is newer than beta9. Two equal releases without
    // tags compare 0 with 0 here, so neither is newer.
    if (a.tag == b.tag)
        return a.tagNumber > b.tagNumber;
    return QString::compare(a.tag, b.tag, Qt::CaseSensitive) > 0;
}

UpdateChecker::UpdateChecker(const QString &appVersion, QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_appVersion(appVersion)
{
}

void UpdateChecker::startupCheck()
{
    check(false);
}

void UpdateChecker::checkNow()
{
    check(true);
}

void UpdateChecker::check(bool userStarted)
{
    if (m_checking)
        return;
    QUrl url = ServiceEndpoints::apiUrl(u"/v2/app/status"_s);
    if (url.isEmpty()) {
        // Called only for its log line; the empty URL has already given the answer.
        ServiceEndpoints::apiAvailableFor(u"UpdateChecker"_s);
        if (userStarted)
            emit checkFinished(u"unknown"_s);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(u"platform"_s, QLatin1String(platform::kServicePlatform));
    url.setQuery(query);
    QNetworkRequest request = ApiReplies::request(url);
    request.setTransferTimeout(m_timeoutMs);
    m_checking = true;
    emit checkingChanged();
    QNetworkReply *reply = m_network->get(request);
    m_inFlight = reply;
    ApiReplies::limitAnswer(reply, ApiReplies::kStatusAnswerBytes);
    m_inFlightUserStarted = userStarted;
    connect(reply, &QNetworkReply::finished, this, [this, reply, userStarted] {
        reply->deleteLater();
        // Cleared before the deferred delete runs, so cancelStartupCheck cannot abort a reply that
        // is gone.
        if (m_inFlight == reply)
            m_inFlight = nullptr;
        // Reset before onStatusReply, so a handler of checkFinished can start the next check at
        // once.
        if (m_checking) {
            m_checking = false;
            emit checkingChanged();
        }
        onStatusReply(reply, userStarted);
    });
}

void UpdateChecker::cancelStartupCheck()
{
    if (m_inFlight && !m_inFlightUserStarted)
        m_inFlight->abort(); // finishes with an error: a start-up check reports nothing
}

void UpdateChecker::onStatusReply(QNetworkReply *reply, bool userStarted)
{
    if (reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "[updater] /v2/app/status failed:"
                           << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                           << ApiReplies::errorText(reply);
        if (userStarted)
            emit checkFinished(u"failed"_s);
        return;
    }
    const QByteArray body = ApiReplies::readAnswer(reply, ApiReplies::kStatusAnswerBytes);
    qDebug().noquote() << "[updater] /v2/app/status raw response:"
                       << Logger::escapedUtf8(body.trimmed(), ApiReplies::kLoggedChars);
    // A body that is not JSON, or has no such key, ends up as empty text and is handled as no
    // feed.
    const QString feedText = QJsonDocument::fromJson(body).object().value(u"updater_url").toString();
    if (feedText.isEmpty()) {
        if (userStarted)
            emit checkFinished(u"unknown"_s);
        return;
    }
    const QUrl feed(feedText, QUrl::StrictMode);
    if (!ServiceEndpoints::isAcceptableRemoteUrl(feed)) {
        qDebug().noquote() << "[updater] feed address is not https; ignored:"
                           << Logger::escaped(feedText, ApiReplies::kLoggedChars);
        if (userStarted)
            emit checkFinished(u"unknown"_s);
        return;
    }
    Updater *updater = Updater::instance();
    // The updater looks these settings up by feed address when the feed's reply arrives, so they
    // are set before the request goes out.
    updater->setModuleVersion(feed, m_appVersion);
    updater->setNotifyOnUpdate(feed, true);
    updater->setNotifyOnFinish(feed, userStarted);
    updater->setDownloaderEnabled(feed, true);
    updater->checkForUpdates(feed);
    // Says that the feed was handed over, not that it has been answered.
    if (userStarted)
        emit checkFinished(u"updater"_s);
}
