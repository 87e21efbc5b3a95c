// The server's model list: addresses, sizes and hashes merged into the catalogue, update
// detection by SHA-256, and the cache of installed files' hashes.
#include "ModelSetupManager.h"

#include "ModelCatalogue.h"
#include "ApiReplies.h"
#include "ServiceEndpoints.h"
#include "Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Builds a per-model settings path: for id "x" and name "local_sha256" it gives
// "models/x/local_sha256". Changing this shape orphans the hashes already stored.
QString key(const QString &id, const char *name)
{
    return QStringLiteral("models/%1/").arg(id) + QLatin1String(name);
}

// Addresses the server hands out are used only when they are safe to fetch from.
QString acceptableUrl(const QString &id, const QString &text)
{
    // An empty result means "no address given": applyServerConfig() then leaves the address it
    // has, so a refused address never erases a working one.
    if (text.isEmpty())
        return {};
    if (!ServiceEndpoints::isAcceptableRemoteUrl(QUrl(text, QUrl::StrictMode))) {
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] ignoring a model address that is not https: %2")
                               .arg(id, Logger::escaped(text, ApiReplies::kLoggedChars)));
        return {};
    }
    return text;
}

} // namespace

QString ModelSetupManager::localIdForServerId(const QString &serverKey)
{
    return ModelCatalogue::localIdForServerId(serverKey);
}

QString ModelSetupManager::serverIdForLocalId(const QString &localId)
{
    return ModelCatalogue::serverIdForLocalId(localId);
}

void ModelSetupManager::fetchServerConfig(std::function<void(bool)> completion)
{
    if (!ServiceEndpoints::apiAvailableFor(QStringLiteral("ModelSetupManager"))) {
        // The built-in catalogue stands; the answer comes later, as a reply would.
        QTimer::singleShot(0, this, [completion = std::move(completion)] {
            if (completion)
                completion(false);
        });
        return;
    }
    // The manager follows the model hub's redirects; this request, to the vendor API, only same-origin ones.
    QNetworkRequest request = ApiReplies::request(ServiceEndpoints::apiUrl(QStringLiteral("/v2/app/config")));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("morvid-desktop"));
    // A stalled transfer is aborted after this time and still ends in finished(), so the
    // completion runs and refreshModelList() can drop its busy flag.
    request.setTransferTimeout(m_timings.configTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    ApiReplies::limitAnswer(reply, ApiReplies::kConfigAnswerBytes);
    // With this as the context object, the handler is dropped if the manager is destroyed before
    // the reply ends.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, completion = std::move(completion)] { onConfigReply(reply, completion); });
}

void ModelSetupManager::onConfigReply(QNetworkReply *reply, const std::function<void(bool)> &completion)
{
    // Deferred, because this runs inside the reply's own finished() signal and the body is still
    // to be read below.
    reply->deleteLater();
    auto complete = [&completion](bool ok) {
        if (completion)
            completion(ok);
    };
    if (reply->error() != QNetworkReply::NoError) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: config fetch failed (%1) — using built-in defaults")
                           .arg(ApiReplies::errorText(reply)));
        complete(false);
        return;
    }
    // Each step yields an empty value on a mismatch, so invalid JSON, a non-object root and a
    // missing "models" all end in the isEmpty() branch.
    const QJsonObject models = QJsonDocument::fromJson(ApiReplies::readAnswer(reply, ApiReplies::kConfigAnswerBytes))
                                   .object()
                                   .value(u"models")
                                   .toObject();
    if (models.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: /v2/app/config had no models — using built-in defaults"));
        complete(false);
        return;
    }
    applyServerConfig(models);
    // True means that a model list arrived, even if it changed nothing in the catalogue.
    complete(true);
}

// Works in two layers. With a hash, the entry's available* fields record what the server offers,
// whatever the model's status. The url, name and sizeMB fields change only while the model is
// Pending or Failed, so an installed model keeps its own.
void ModelSetupManager::applyServerConfig(const QJsonObject &models)
{
    // Taken before the loop because QJsonObject iterates in key order: "qwen" comes up before
    // "qwen-35-2b" and has to be skipped by then.
    const bool hasQwen35 = models.contains(u"qwen-35-2b");
    bool changed = false;
    QSettings settings;
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (hasQwen35 && it.key() == u"qwen")
            continue;
        const QString id = localIdForServerId(it.key());
        const int index = id.isEmpty() ? -1 : indexOf(id);
        // A server entry without a catalogue counterpart is ignored; the server can change models
        // but not add them.
        if (index < 0)
            continue;
        const QJsonObject entry = it.value().toObject();
        const QString url = acceptableUrl(id, entry.value(u"url").toString());
        const QString name = entry.value(u"name").toString();
        // A missing, fractional or non-numeric size becomes 0, which the checks below take as "not
        // given": "size_mb": "1500", a string, leaves the old size.
        const int sizeMB = entry.value(u"size_mb").toInt(0);
        const QString sha256 = entry.value(u"sha256").toString().trimmed().toLower();

        ModelItem &item = m_catalogue[index];
        if (!sha256.isEmpty()) {
            if (item.serverSha256 != sha256) {
                item.serverSha256 = sha256;
                changed = true;
            }
            if (!url.isEmpty() && url != item.availableUrl) {
                item.availableUrl = url;
                changed = true;
            }
            if (!name.isEmpty() && name != item.availableName) {
                item.availableName = name;
                changed = true;
            }
            if (sizeMB > 0 && sizeMB != item.availableSizeMB) {
                item.availableSizeMB = sizeMB;
                changed = true;
            }
            settings.setValue(key(id, "server_sha256"), sha256);
            // Has to follow the assignment of serverSha256, which it compares with the installed
            // file's hash.
            updateStaleness(index);
        }

        // Looked up again because updateStaleness() can emit itemsChanged, whose directly
        // connected slots run before it returns.
        ModelItem &target = m_catalogue[index];
        if (target.status == Pending || target.status == Failed) {
            if (!url.isEmpty() && url != target.url) {
                target.url = url;
                QFile::remove(ModelCatalogue::partPath(target.filePath)); // bytes of another file
                changed = true;
            }
            if (!name.isEmpty() && name != target.name) {
                target.name = name;
                changed = true;
            }
            if (sizeMB > 0 && sizeMB != target.sizeMB) {
                target.sizeMB = sizeMB;
                changed = true;
            }
        }
    }
    // One pair of signals covers the whole pass, however many entries changed.
    if (changed) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: applied model config from /v2/app/config"));
        emit itemsChanged();
        emit totalProgressChanged();
    }
}

// Compares the installed file with the server's hash. A cached hash settles it at once; otherwise
// the file is hashed on a pool thread and onHashBackfilled() finishes the work.
void ModelSetupManager::updateStaleness(int index)
{
    if (index < 0 || index >= m_catalogue.size())
        return;
    ModelItem &item = m_catalogue[index];
    // An entry with a localPath is not measured against the server's hash, so a stale mark left
    // from before is cleared.
    if (!item.localPath.isEmpty()) {
        if (item.isStale) {
            item.isStale = false;
            emit itemsChanged();
        }
        return;
    }
    if (item.status != Done || item.serverSha256.isEmpty())
        return;

    const QString cached = cachedLocalHash(index);
    if (!cached.isEmpty()) {
        item.installedSha256 = cached;
        const bool stale = cached.compare(item.serverSha256, Qt::CaseInsensitive) != 0;
        if (stale != item.isStale) {
            item.isStale = stale;
            emit itemsChanged();
        }
        return;
    }
    // One hash run per entry at a time: a second refresh during a long run starts no other.
    if (item.verifying)
        return;
    item.verifying = true;
    // The id is captured rather than the index, and onHashBackfilled() looks the entry up again
    // when the run ends.
    const QString id = item.id;
    const QString serverHash = item.serverSha256;
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture(), so that a run which ends quickly cannot finish unheard.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, id, serverHash] {
        watcher->deleteLater();
        onHashBackfilled(id, serverHash, watcher->result());
    });
    // The path is copied into the task, so the worker thread does not touch the catalogue.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &ModelSetupManager::sha256OfFile, item.filePath));
}

void ModelSetupManager::onHashBackfilled(const QString &id, const QString &serverHashAtStart, const QString &hash)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    ModelItem &item = m_catalogue[index];
    // Cleared on failure too, so that a later updateStaleness() can try again.
    item.verifying = false;
    if (hash.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] backfill hash failed (unreadable file)").arg(id));
    } else {
        item.installedSha256 = hash;
        // With the hash stored, the next updateStaleness() need not read the file again while its
        // size and time stay the same.
        storeLocalHash(index, hash);
        item.isStale = hash.compare(serverHashAtStart, Qt::CaseInsensitive) != 0;
        emit modelHashComputed(id, hash);
    }
    // Emitted even when hashing failed, since verifying has changed.
    emit itemsChanged();
}

// Size and modification time are stored beside the hash as the file's fingerprint;
// cachedLocalHash() needs all three.
void ModelSetupManager::storeLocalHash(int index, const QString &hash)
{
    if (index < 0 || index >= m_catalogue.size())
        return;
    const ModelItem &item = m_catalogue.at(index);
    const QFileInfo info(item.filePath);
    QSettings settings;
    settings.setValue(key(item.id, "local_sha256"), hash);
    settings.setValue(key(item.id, "local_sha256_size"), qint64(info.size()));
    settings.setValue(key(item.id, "local_sha256_mtime"), qint64(info.lastModified().toSecsSinceEpoch()));
}

QString ModelSetupManager::cachedLocalHash(int index) const
{
    if (index < 0 || index >= m_catalogue.size())
        return {};
    const ModelItem &item = m_catalogue.at(index);
    const QSettings settings;
    const QString hash = settings.value(key(item.id, "local_sha256")).toString();
    if (hash.isEmpty())
        return {};
    const QFileInfo info(item.filePath);
    // A hash stored for 1000 bytes is not returned once the file has 1200: the empty result makes
    // updateStaleness() hash it anew. Times are compared in whole seconds, as they were stored.
    if (!info.exists() || info.size() != settings.value(key(item.id, "local_sha256_size")).toLongLong()
        || info.lastModified().toSecsSinceEpoch() != settings.value(key(item.id, "local_sha256_mtime")).toLongLong())
        return {};
    return hash;
}

void ModelSetupManager::refreshModelList()
{
    // A call during a running refresh starts nothing; its caller is served by that run's
    // modelListRefreshed.
    if (m_refreshingModelList)
        return;
    m_refreshingModelList = true;
    emit refreshingModelListChanged();
    m_configRequested = true;
    fetchServerConfig([this](bool ok) {
        // Lowered before the signals, so a slot on modelListRefreshed can start another refresh at
        // once. Every outcome of fetchServerConfig() calls this back, including the one without an
        // API.
        m_refreshingModelList = false;
        emit refreshingModelListChanged();
        emit modelListRefreshed(ok);
    });
}

bool ModelSetupManager::itemStale(const QString &id) const
{
    const int index = indexOf(id);
    // An unknown id counts as not stale.
    return index >= 0 && m_catalogue.at(index).isStale;
}
