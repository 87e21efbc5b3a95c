/*
 * Runs a poll loop that renews itself: a single-shot timer starts one request, and the end of that
 * request, good or bad, sets the timer again while polling is on. An answer is checked notice by
 * notice against the ids kept in the settings, and what is new goes into a JSON array that is both
 * the source for the views and the saved form. The highest id met goes out as "since" with the
 * next request, so it is saved together with the array. Toasts and actions leave as signals,
 * except web pages, which are opened here.
 */
#include "NotificationManager.h"

#include "AnalyticsManager.h"
#include "ApiReplies.h"
#include "Logger.h"
#include "ModelSetupManager.h"
#include "ServiceEndpoints.h"
#include "platform/ServicePlatform.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kInboxKey = u"notifications/inbox"_s;
const QString kLastIdKey = u"notifications/last_id"_s;
const QString kSeenKey = u"notifications/seen"_s;

// A server text as plain text for one line of a view: no control characters, no markup
// interpretation downstream (the views show it as plain text).
QString plainText(const QJsonValue &value)
{
    // A number, object or missing value gives an empty string instead of a converted one.
    if (!value.isString())
        return {};
    QString text = value.toString();
    for (QChar &c : text) {
        // Line breaks stay, while a tab or carriage return becomes a space, so the text keeps its
        // length.
        if (c.category() == QChar::Other_Control && c != u'\n')
            c = u' ';
    }
    return text;
}

// The ids come back in the order they were taken in, oldest first, which the trimming in
// mergeServerNotifications relies on. Stored values that don't convert to int are skipped.
QList<int> readSeen()
{
    QList<int> seen;
    const QVariantList stored = QSettings().value(kSeenKey).toList();
    for (const QVariant &value : stored) {
        bool ok = false;
        const int id = value.toInt(&ok);
        if (ok)
            seen.append(id);
    }
    return seen;
}

} // namespace

NotificationManager::NotificationManager(const QString &appVersion, QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_pollTimer(new QTimer(this))
    , m_appVersion(appVersion)
    , m_permission(u"authorized"_s)
{
    // Single shot, so that the wait for the next poll starts only when the last one has ended and
    // two polls never overlap.
    m_pollTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &NotificationManager::pollNow);
    const QSettings settings;
    const QJsonDocument inbox = QJsonDocument::fromJson(settings.value(kInboxKey).toByteArray());
    // A missing or unreadable value starts an empty inbox.
    m_inbox = inbox.isArray() ? inbox.array() : QJsonArray();
    m_lastId = settings.value(kLastIdKey, 0).toInt();
}

NotificationManager::~NotificationManager() = default;

QVariantList NotificationManager::items() const
{
    QVariantList list;
    list.reserve(m_inbox.size());
    for (const QJsonValue &value : m_inbox) {
        QVariantMap entry = value.toObject().toVariantMap();
        // The inbox stores the server's text as it came; it is cleaned here on the way to the
        // views, and in showServerNotification for the toast.
        for (const QString key : {u"title"_s, u"body"_s}) {
            if (entry.contains(key))
                entry.insert(key, plainText(value.toObject().value(key)));
        }
        list.append(entry);
    }
    return list;
}

int NotificationManager::unreadCount() const
{
    return int(std::count_if(m_inbox.begin(), m_inbox.end(),
                             [](const QJsonValue &entry) { return !entry.toObject().value(u"read").toBool(); }));
}

void NotificationManager::setCategories(bool transactional, bool marketing)
{
    // The first call only sets the starting values, so a start with marketing already on doesn't
    // rewind the id. Later calls rewind only on the change from off to on.
    if (m_categoriesApplied && marketing && !m_marketing) {
        // Ask again for what came while marketing notices were off, but not from 0: the seen
        // list keeps only the newest 200 ids, so older notices would come back as new ones. From
        // its oldest id on, every notice already taken in is still recognised.
        const QList<int> seen = readSeen();
        // Below the cap nothing has been trimmed yet, so asking from 0 is safe: 40 ids give 0,
        // while 200 ids with 57 as the smallest give 57. The smallest is searched for because the
        // list is in order of arrival, not of number.
        m_lastId = seen.size() < kSeenCap ? 0 : *std::min_element(seen.begin(), seen.end());
        saveInbox();
    }
    m_transactional = transactional;
    m_marketing = marketing;
    m_categoriesApplied = true;
}

bool NotificationManager::pollScheduled() const
{
    return m_pollTimer->isActive();
}

void NotificationManager::setPolling(bool on)
{
    // A repeated "on" must not restart the timer, or frequent calls would keep pushing the poll
    // back.
    if (on == m_polling)
        return;
    m_polling = on;
    if (on)
        m_pollTimer->start(m_timings.firstPollMs);
    else
        m_pollTimer->stop();
    MORVID_LOG_INFO(u"NotificationManager: polling %1"_s.arg(on ? u"on"_s : u"off"_s));
}

void NotificationManager::pollNow()
{
    // Views can call this too, not just the timer. Returning while a request runs loses nothing,
    // since onPollFinished schedules the next turn.
    if (m_inFlight || !m_polling)
        return;
    QUrl url = ServiceEndpoints::apiUrl(u"/v2/notifications"_s);
    if (url.isEmpty()) {
        ServiceEndpoints::apiAvailableFor(u"NotificationManager"_s);
        scheduleNextPoll(); // an address set later is used at the next turn
        return;
    }
    QUrlQuery query;
    if (!m_deviceId.isEmpty())
        query.addQueryItem(u"device_id"_s, m_deviceId);
    query.addQueryItem(u"platform"_s, QLatin1String(platform::kServicePlatform));
    query.addQueryItem(u"build"_s, u"direct"_s);
    query.addQueryItem(u"version"_s, m_appVersion);
    query.addQueryItem(u"language"_s, m_language);
    query.addQueryItem(u"marketing"_s, m_marketing ? u"1"_s : u"0"_s);
    query.addQueryItem(u"since"_s, QString::number(m_lastId));
    url.setQuery(query);

    QNetworkRequest request = ApiReplies::request(url);
    request.setTransferTimeout(m_timings.transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("morvid-desktop"));
    QNetworkReply *reply = m_network->get(request);
    m_inFlight = reply;
    ApiReplies::limitAnswer(reply, ApiReplies::kNoticesAnswerBytes);
    // With this object as the context, the connection ends with it, so the lambda can't run on a
    // destroyed manager.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPollFinished(reply); });
}

void NotificationManager::scheduleNextPoll()
{
    // Polling may have been turned off while a request was running; its answer is still merged,
    // but the loop ends here.
    if (!m_polling)
        return;
    // bounded() excludes its limit, so the default timings give 1500000 to 2099999 ms, 25 to just
    // under 35 minutes. This spreads the requests of many clients.
    const int jitter = m_timings.jitterMs > 0 ? int(QRandomGenerator::global()->bounded(m_timings.jitterMs)) : 0;
    m_pollTimer->start(m_timings.intervalMs + jitter);
}

void NotificationManager::onPollFinished(QNetworkReply *reply)
{
    // The reply is still emitting finished, so it may only be deleted once control is back in the
    // event loop.
    reply->deleteLater();
    if (m_inFlight == reply)
        m_inFlight = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        MORVID_LOG_WARNING(u"NotificationManager: poll failed: %1"_s.arg(ApiReplies::errorText(reply)));
    else
        mergeServerNotifications(ApiReplies::readAnswer(reply, ApiReplies::kNoticesAnswerBytes));
    scheduleNextPoll();
}

void NotificationManager::mergeServerNotifications(const QByteArray &body)
{
    // A body that isn't the expected JSON falls through to an empty array and adds nothing.
    const QJsonArray notices = QJsonDocument::fromJson(body).object().value(u"notifications").toArray();
    QList<int> seen = readSeen();
    QList<QJsonObject> fresh;
    for (const QJsonValue &value : notices) {
        const QJsonObject notice = value.toObject();
        const QJsonValue idValue = notice.value(u"id");
        // JSON numbers arrive as doubles. The range is checked before the cast, because converting
        // a double too large for int is undefined; 12.5, 0 and the string "12" are all refused.
        const double number = idValue.toDouble(0);
        // Only a whole positive number is an id.
        if (!idValue.isDouble() || number < 1 || number > std::numeric_limits<int>::max() || number != std::floor(number))
            continue;
        const int id = int(number);
        m_lastId = std::max(m_lastId, id);
        // Ids are appended within this loop, so this also catches an id that occurs twice in one
        // answer.
        if (seen.contains(id))
            continue;
        // Left out of the seen list, so the notice can still be taken in if it is sent again once
        // the category is on. Marketing has no such check here; it is asked for in the request.
        if (notice.value(u"category").toString() == u"transactional" && !m_transactional)
            continue;
        // Recorded before the model check, so a notice dropped there is not judged again at a
        // later poll.
        seen.append(id);
        if (isOutdatedModelNotice(notice))
            continue;
        fresh.append(notice);
    }
    while (seen.size() > kSeenCap)
        seen.removeFirst();
    {
        QVariantList stored;
        stored.reserve(seen.size());
        for (const int id : seen)
            stored.append(id);
        QSettings().setValue(kSeenKey, stored);
    }
    if (fresh.isEmpty()) {
        // m_lastId may have risen even though nothing was added, so it is saved; the views have
        // nothing to update.
        saveInbox();
        return;
    }

    QJsonObject lastEntry;
    for (const QJsonObject &notice : fresh) {
        QJsonObject entry;
        // Pairs of inbox key and reply key. activate() reads the inbox form "actionArg", while
        // isOutdatedModelNotice gets the raw notice and reads "action_arg".
        static const std::pair<const char16_t *, const char16_t *> fields[] = {
            {u"id", u"id"},         {u"category", u"category"},     {u"title", u"title"},
            {u"body", u"body"},     {u"action", u"action"},         {u"actionArg", u"action_arg"},
            {u"createdAt", u"created_at"},
        };
        for (const auto &[entryKey, replyKey] : fields) {
            const QString from = QString::fromUtf16(replyKey);
            if (notice.contains(from))
                entry.insert(QString::fromUtf16(entryKey), notice.value(from));
        }
        entry.insert(u"read"_s, false);
        // Each notice goes to the front, so an answer with ids 5 and 7 leaves 7 first, and 7 is
        // also the one the toast shows.
        m_inbox.prepend(entry);
        if (m_analytics)
            m_analytics->track(u"notification_shown"_s, {{u"notification_id"_s, entry.value(u"id").toInt()}});
        lastEntry = entry;
    }
    while (m_inbox.size() > kInboxCap)
        m_inbox.removeLast();
    saveInbox();
    emit itemsChanged();
    showServerNotification(lastEntry);
    MORVID_LOG_INFO(u"NotificationManager: %1 new notification(s)"_s.arg(fresh.size()));
}

bool NotificationManager::isOutdatedModelNotice(const QJsonObject &notice) const
{
    if (notice.value(u"action").toString() != u"open_models")
        return false;
    const QString arg = notice.value(u"action_arg").toString();
    if (!m_modelSetup || arg.isEmpty())
        return false;
    // The notice is dropped if its model has no local id, or has one that itemStale doesn't
    // report. Without a setup manager or an argument nothing can be judged, and the notice is
    // kept.
    const QString local = ModelSetupManager::localIdForServerId(arg);
    if (local.isEmpty())
        return true;
    return !m_modelSetup->itemStale(local);
}

void NotificationManager::showServerNotification(const QJsonObject &entry)
{
    // The 0 for the recording marks a server notice; showProcessingNotification sends id 0 and a
    // recording instead.
    emit showRequested(entry.value(u"id").toInt(), 0, plainText(entry.value(u"title")),
                       plainText(entry.value(u"body")));
}

void NotificationManager::saveInbox()
{
    QSettings settings;
    settings.setValue(kInboxKey, QJsonDocument(m_inbox).toJson(QJsonDocument::Compact));
    settings.setValue(kLastIdKey, m_lastId);
}

void NotificationManager::activate(int id)
{
    int index = -1;
    for (int i = 0; i < m_inbox.size(); ++i) {
        if (m_inbox.at(i).toObject().value(u"id").toInt() == id) {
            index = i;
            break;
        }
    }
    // A toast can outlive its entry, which the inbox cap may have removed; the click then just
    // opens the program.
    if (index < 0) {
        emit actionRequested(u"open_app"_s, QString());
        return;
    }
    QJsonObject entry = m_inbox.at(index).toObject();
    if (!entry.value(u"read").toBool()) {
        entry.insert(u"read"_s, true);
        // The array hands out copies, so the changed entry has to be put back.
        m_inbox.replace(index, entry);
        saveInbox();
        emit itemsChanged();
    }
    if (m_analytics)
        m_analytics->track(u"notification_clicked"_s, {{u"notification_id"_s, id}});

    const QString action = entry.value(u"action").toString();
    const QString arg = entry.value(u"actionArg").toString();
    if (action == u"url") {
        // Only a web page over https opens; the app-store scheme of other platforms means
        // nothing here.
        const QUrl url(arg, QUrl::TolerantMode);
        if (url.scheme() == u"https" && !url.host().isEmpty())
            QDesktopServices::openUrl(url);
        else
            MORVID_LOG_WARNING(u"NotificationManager: url rejected: %1"_s.arg(Logger::escaped(arg, ApiReplies::kLoggedChars)));
        return;
    }
    emit actionRequested(action.isEmpty() ? u"open_app"_s : action, arg);
}

void NotificationManager::activateRecording(int recordingId)
{
    if (recordingId > 0)
        emit recordingRequested(recordingId);
}

void NotificationManager::markAllRead()
{
    bool changed = false;
    for (int i = 0; i < m_inbox.size(); ++i) {
        QJsonObject entry = m_inbox.at(i).toObject();
        if (!entry.value(u"read").toBool()) {
            entry.insert(u"read"_s, true);
            m_inbox.replace(i, entry);
            changed = true;
        }
    }
    // One save and one signal cover all entries, and none happen if everything was read already.
    if (!changed)
        return;
    saveInbox();
    emit itemsChanged();
}

void NotificationManager::showProcessingNotification(int recordingId, const QString &recordingTitle, bool summary)
{
    // The platform's state is asked only when no replacement function is set.
    const bool active = m_isActive ? m_isActive() : QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!m_processingToasts || recordingId <= 0 || active)
        return;
    const QString title = summary ? tr("Summary is ready") : tr("Transcript is ready");
    const QString body = recordingTitle.isEmpty() ? tr("Click to open the recording.") : recordingTitle;
    emit showRequested(0, recordingId, title, body);
}
