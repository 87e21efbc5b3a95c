/*
 * Records usage events, keeps them in memory and in a database table, and posts them to a server
 * in batches. An event goes from track() through enqueue() into m_queue and m_unsaved;
 * storePending() writes it to the table, flush() posts the oldest entries, and onSendFinished()
 * decides whether they are dropped or stay for another try. Two single-shot timers drive this, one
 * for storing and one for sending. The serial number ties together the copies of one event in
 * m_queue, m_unsaved and a batch under way, because positions in the queue shift while a request
 * is out.
 */
#include "AnalyticsManager.h"

#include "ApiReplies.h"
#include "Logger.h"
#include "ServiceEndpoints.h"
#include "platform/ServicePlatform.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const char *const kEndpointEnv = "MORVID_ANALYTICS_ENDPOINT";

// Both the time of an event and the time of sending come from here, so they share one clock and
// one format: UTC with milliseconds and a closing "Z".
QString isoUtcNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

// The connection `connectionName` must have been added to QSqlDatabase before; it is opened here
// if it is not open yet. Without it events are still queued and sent, they just do not outlive the
// process. loadPendingEvents() comes last because it may start m_sendTimer, which has to be
// single-shot and connected by then.
AnalyticsManager::AnalyticsManager(const QString &appVersion, const QString &deviceId, const QString &connectionName,
                                   QObject *parent)
    : QObject(parent)
    , m_sendTimer(new QTimer(this))
    , m_storeTimer(new QTimer(this))
    , m_network(new QNetworkAccessManager(this))
    , m_deviceId(deviceId)
    , m_appVersion(appVersion)
    , m_language(QLocale::system().bcp47Name())
{
    m_db = QSqlDatabase::database(connectionName, true);
    if (!m_db.isOpen())
        MORVID_LOG_WARNING(u"AnalyticsManager: DB connection not open — events will not be persisted"_s);

    const QString override = qEnvironmentVariable(kEndpointEnv);
    if (!override.isEmpty()) {
        const QUrl url(override, QUrl::TolerantMode);
        // A bare word such as "events" parses as a valid relative URL, so validity alone is not
        // enough and a scheme is required too.
        if (url.isValid() && !url.scheme().isEmpty()) {
            m_endpointOverride = url;
            // The address may carry a user name and password; they stay out of the log.
            MORVID_LOG_INFO(u"AnalyticsManager: endpoint overridden to %1"_s.arg(url.toString(QUrl::RemoveUserInfo)));
        } else {
            MORVID_LOG_WARNING(
                u"AnalyticsManager: ignoring invalid %1 (%2)"_s.arg(QLatin1String(kEndpointEnv), override));
        }
    }

    m_uptime.start();
    m_sendTimer->setSingleShot(true);
    connect(m_sendTimer, &QTimer::timeout, this, &AnalyticsManager::flush);
    m_storeTimer->setSingleShot(true);
    m_storeTimer->setInterval(0);
    connect(m_storeTimer, &QTimer::timeout, this, &AnalyticsManager::storePending);

    // instance() is null until a backend has been loaded, so the connection is made only after a
    // successful load. Without a backend, sending relies on the timer and on track().
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability reachability) {
                    if (reachability == QNetworkInformation::Reachability::Online)
                        flush();
                });
    }

    loadPendingEvents();
}

AnalyticsManager::~AnalyticsManager()
{
    storePending(); // what was recorded in the last turn is kept for the next start
}

QByteArray AnalyticsManager::compactJson(const QJsonObject &event)
{
    // QJsonObject keeps its keys sorted, so the compact form is also the key-sorted form.
    return QJsonDocument(event).toJson(QJsonDocument::Compact);
}

// A batch under way is still included: flush() copies events out of m_queue and they leave it only
// once the answer has been judged.
QList<QJsonObject> AnalyticsManager::queuedEvents() const
{
    QList<QJsonObject> events;
    events.reserve(m_queue.size());
    for (const Queued &queued : m_queue)
        events.append(queued.event);
    return events;
}

QUrl AnalyticsManager::endpoint() const
{
    if (!m_endpointOverride.isEmpty())
        return m_endpointOverride;
    return ServiceEndpoints::apiUrl(u"/v2/analytics/events"_s);
}

// A running timer is left alone, so a steady stream of events cannot push the send back: with the
// default delay, events at 0 s and 10 s both go out at 15 s.
void AnalyticsManager::startSendTimer()
{
    if (!m_sendTimer->isActive())
        m_sendTimer->start(m_timings.sendDelayMs);
}

// `rowId` is -1 for a new event and the table's id for a loaded one. The serial is assigned here
// and not reused during the run. Trimming may remove events whose batch is under way, which is
// harmless because that batch carries its own lists of serials and row ids.
void AnalyticsManager::enqueue(qint64 rowId, const QJsonObject &event)
{
    m_queue.append(Queued{m_nextSerial++, rowId, event});
    // The queue holds no more than the table: the oldest events go first, as they do there.
    if (m_queue.size() > kStoredCap)
        m_queue.remove(0, m_queue.size() - kStoredCap);
}

void AnalyticsManager::loadPendingEvents()
{
    if (!m_db.isOpen())
        return;
    QSqlQuery query(m_db);
    if (!query.exec(u"SELECT id, payload, created_at FROM pending_analytics ORDER BY id ASC LIMIT %1"_s.arg(kStoredCap))) {
        MORVID_LOG_WARNING(u"AnalyticsManager: cannot read pending events: %1"_s.arg(query.lastError().text()));
        return;
    }
    while (query.next()) {
        QJsonObject event = QJsonDocument::fromJson(query.value(1).toString().toUtf8()).object();
        if (event.isEmpty())
            continue; // stays in the table until the cap removes it
        // An event stored without its own time gets that of its row, marked as an estimate. Only
        // the copy in memory changes; the stored payload stays as it was.
        if (!event.contains(u"occurred_at")) {
            QDateTime created = QDateTime::fromString(query.value(2).toString(), u"yyyy-MM-dd HH:mm:ss"_s);
            if (created.isValid()) {
                // The parsed value counts as local time. setTimeSpec relabels the same clock
                // reading as UTC without shifting it, so 10:00:00 becomes 10:00:00.000Z; a
                // conversion would move it by the local offset.
                created.setTimeSpec(Qt::UTC);
                event.insert(u"occurred_at"_s, created.toString(Qt::ISODateWithMs));
                event.insert(u"occurred_at_estimated"_s, true);
            }
        }
        // The event already has its row, so it goes to m_queue only; adding it to m_unsaved would
        // store it twice.
        enqueue(query.value(0).toLongLong(), event);
    }
    if (!m_queue.isEmpty()) {
        MORVID_LOG_INFO(u"AnalyticsManager: %1 unsent event(s) loaded from DB"_s.arg(m_queue.size()));
        startSendTimer();
    }
}

void AnalyticsManager::track(const QString &name)
{
    track(name, QVariantMap());
}

// While disabled, the event is discarded outright and not kept for later. "uptime_ms" counts from
// the start of m_uptime in the constructor, not from the wall clock.
void AnalyticsManager::track(const QString &name, const QVariantMap &properties)
{
    if (!m_enabled)
        return;
    QJsonObject event{
        {u"name"_s, name},
        {u"device_id"_s, m_deviceId},
        {u"app_version"_s, m_appVersion},
        {u"os"_s, QLatin1String(platform::kServicePlatform)},
        {u"language"_s, m_language},
        {u"occurred_at"_s, isoUtcNow()},
        {u"uptime_ms"_s, double(m_uptime.elapsed())},
    };
    if (!properties.isEmpty())
        event.insert(u"properties"_s, QJsonObject::fromVariantMap(properties));

    enqueue(-1, event);
    if (m_db.isOpen()) {
        // enqueue() trims from the front, so last() is the event just added. The copy carries the
        // same serial, by which storePending() later finds the queue entry that gets the row id.
        m_unsaved.append(m_queue.last());
        m_storeTimer->start();
    }

    // With five or more events waiting, each further one tries to send at once. If a request is
    // already out, flush() returns without starting a timer; onSendFinished() starts it when
    // events remain.
    if (m_queue.size() >= kSendAtOnce)
        flush();
    else
        startSendTimer();
}

void AnalyticsManager::storePending()
{
    m_storeTimer->stop();
    if (m_unsaved.isEmpty() || !m_db.isOpen())
        return;
    // The list is emptied before writing, so a failed write is not repeated.
    const QList<Queued> unsaved = std::exchange(m_unsaved, {});
    // Without a transaction of its own (one is open elsewhere on the connection) each statement
    // commits by itself, which is slower but just as correct.
    const bool inTransaction = m_db.transaction();
    QHash<quint64, qint64> rowIds;
    for (const Queued &queued : unsaved)
        rowIds.insert(queued.serial, storeEvent(queued.event));
    QSqlQuery cap(m_db);
    // Keeps the rows with the 500 highest ids, the newest: of 502 rows the two oldest go.
    const bool capped = cap.exec(u"DELETE FROM pending_analytics WHERE id NOT IN "
                                 "(SELECT id FROM pending_analytics ORDER BY id DESC LIMIT %1)"_s.arg(kStoredCap));
    const int dropped = capped ? cap.numRowsAffected() : 0;
    if (inTransaction && !m_db.commit()) {
        MORVID_LOG_WARNING(u"AnalyticsManager: cannot store events: %1"_s.arg(m_db.lastError().text()));
        m_db.rollback();
        return; // the events stay queued in memory, without rows
    }
    if (dropped > 0) {
        MORVID_LOG_WARNING(u"AnalyticsManager: dropped %1 oldest pending event(s) at the %2-row cap"_s.arg(dropped)
                               .arg(kStoredCap));
    }
    // Row ids are handed out only after the commit. Ids from a rolled-back transaction may be
    // given to later rows, and deleting by them would then remove other events.
    for (Queued &queued : m_queue) {
        const auto it = rowIds.constFind(queued.serial);
        if (it != rowIds.constEnd())
            queued.rowId = it.value();
    }
}

qint64 AnalyticsManager::storeEvent(const QJsonObject &event)
{
    if (!m_db.isOpen())
        return -1;
    QSqlQuery insert(m_db);
    insert.prepare(u"INSERT INTO pending_analytics (payload) VALUES (?)"_s);
    insert.addBindValue(QString::fromUtf8(compactJson(event)));
    if (!insert.exec()) {
        MORVID_LOG_WARNING(u"AnalyticsManager: cannot store an event: %1"_s.arg(insert.lastError().text()));
        return -1;
    }
    return insert.lastInsertId().toLongLong();
}

void AnalyticsManager::flush()
{
    if (m_queue.isEmpty() || m_inFlight)
        return;
    const QUrl url = endpoint();
    // No retry is scheduled here; a later track(), a return online or another call of flush()
    // tries again.
    if (url.isEmpty()) {
        ServiceEndpoints::apiAvailableFor(u"AnalyticsManager"_s);
        return; // idle: the events wait for an address
    }
    storePending(); // the batch's rows must exist so that they can be deleted once taken
    m_sendTimer->stop();

    // With 230 events queued, 200 go now and the other 30 wait for the next send.
    const int n = int(qMin<qsizetype>(m_queue.size(), kBatchSize));
    QJsonArray batch;
    QList<quint64> serials;
    QList<qint64> rowIds;
    for (int i = 0; i < n; ++i) {
        batch.append(m_queue.at(i).event);
        serials.append(m_queue.at(i).serial);
        rowIds.append(m_queue.at(i).rowId);
    }

    QNetworkRequest request = ApiReplies::request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Set anew for each attempt, while "occurred_at" stays as recorded, so a repeated batch shows
    // how late it is.
    request.setRawHeader(QByteArrayLiteral("X-Morvid-Sent-At"), isoUtcNow().toUtf8());
    // A server that never answers would otherwise hold the only slot for the whole run.
    request.setTransferTimeout(m_timings.transferTimeoutMs);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(batch).toJson(QJsonDocument::Compact));
    m_inFlight = reply;
    ApiReplies::limitAnswer(reply, ApiReplies::kReceiptAnswerBytes);
    // The lists are captured by value because m_queue can change before the answer comes, through
    // the cap or setEnabled(false).
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, serials, rowIds] { onSendFinished(reply, serials, rowIds); });
}

void AnalyticsManager::onSendFinished(QNetworkReply *reply, const QList<quint64> &serials, const QList<qint64> &rowIds)
{
    reply->deleteLater();
    // Cleared before any timer is started again, since flush() does nothing while m_inFlight is
    // set.
    if (m_inFlight == reply)
        m_inFlight = nullptr;
    // Without an HTTP answer, as on a timeout, the attribute is empty and the status is 0, which
    // leads to the retry below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const int size = int(serials.size());
    // The server took the batch; only its receipt was too long to read.
    const bool takenWithLongReceipt = ApiReplies::answerTooLarge(reply) && status >= 200 && status <= 299;

    if (reply->error() != QNetworkReply::NoError && !takenWithLongReceipt) {
        // A request refused with, say, 400 would be refused again, so its events are given up.
        // 401, 408 and 429 can pass later, and so can 5xx or no answer at all: those events stay
        // in m_queue.
        if (status >= 400 && status <= 499 && status != 401 && status != 408 && status != 429) {
            MORVID_LOG_WARNING(
                u"AnalyticsManager: server rejected %1 event(s) with HTTP %2 — discarding"_s.arg(size).arg(status));
            dropSentEvents(serials, rowIds);
            return;
        }
        MORVID_LOG_WARNING(u"AnalyticsManager: send failed (%1), will retry in %2 s"_s.arg(ApiReplies::errorText(reply))
                               .arg(m_timings.sendDelayMs / 1000));
        if (!m_queue.isEmpty())
            startSendTimer();
        return;
    }

    if (takenWithLongReceipt)
        MORVID_LOG_WARNING(u"AnalyticsManager: receipt not read (%1)"_s.arg(ApiReplies::errorText(reply)));
    const QJsonObject answer = takenWithLongReceipt
                                   ? QJsonObject()
                                   : QJsonDocument::fromJson(ApiReplies::readAnswer(reply, ApiReplies::kReceiptAnswerBytes)).object();
    // A missing field reads as 0, so an empty or unreadable receipt counts as everything stored.
    // Skipped events are dropped with the rest and not sent again.
    const int skipped = answer.value(u"skipped").toInt();
    if (skipped < 1) {
        MORVID_LOG_INFO(u"AnalyticsManager: sent %1 event(s)"_s.arg(size));
    } else {
        MORVID_LOG_WARNING(u"AnalyticsManager: server stored %1 of %2 event(s), skipped %3"_s
                               .arg(answer.value(u"stored").toInt())
                               .arg(size)
                               .arg(skipped));
    }
    dropSentEvents(serials, rowIds);
}

void AnalyticsManager::dropSentEvents(const QList<quint64> &serials, const QList<qint64> &rowIds)
{
    // By identity, not by position: after a disable and enable the queue's head is other events.
    const QSet<quint64> sent(serials.cbegin(), serials.cend());
    m_queue.removeIf([&sent](const Queued &queued) { return sent.contains(queued.serial); });
    deleteStoredEvents(rowIds);
    // What is left waits a full delay again, unless track() flushes earlier.
    if (!m_queue.isEmpty())
        startSendTimer();
}

// If the deletion fails, the rows are loaded and sent again at the next start. The ids are plain
// numbers and need no quoting: 3 and 4 give "IN (3,4)".
void AnalyticsManager::deleteStoredEvents(const QList<qint64> &rowIds)
{
    if (!m_db.isOpen() || rowIds.isEmpty())
        return;
    QStringList ids;
    ids.reserve(rowIds.size());
    for (const qint64 id : rowIds)
        ids.append(QString::number(id));
    QSqlQuery query(m_db);
    if (!query.exec(u"DELETE FROM pending_analytics WHERE id IN (%1)"_s.arg(ids.join(u','))))
        MORVID_LOG_WARNING(u"AnalyticsManager: cannot delete sent events: %1"_s.arg(query.lastError().text()));
}

// Disabling also forgets what was recorded before, in memory and in the table. A request already
// out is not aborted; when it finishes, its serials match nothing in the queue.
void AnalyticsManager::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    MORVID_LOG_INFO(u"AnalyticsManager: %1"_s.arg(enabled ? u"enabled"_s : u"disabled by user"_s));
    if (enabled)
        return;
    m_sendTimer->stop();
    m_storeTimer->stop();
    m_unsaved.clear(); // never written
    // The ids have to be collected before m_queue is cleared, as nothing else in memory knows the
    // rows.
    QList<qint64> rowIds;
    rowIds.reserve(m_queue.size());
    for (const Queued &queued : m_queue)
        rowIds.append(queued.rowId);
    deleteStoredEvents(rowIds);
    m_queue.clear();
}
