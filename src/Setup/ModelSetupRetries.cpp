// What follows a failed download: the per-entry ladder inside a batch, the whole-batch ladder
// after it, and the shortcut when the network comes back.
#include "ModelSetupManager.h"

#include "Logger.h"

namespace {

// Counts retries in a row, not tries: with `attempts` at 0, the seventh failure is the one that
// gives the entry up.
constexpr int kMaxItemRetries = 6;
constexpr int kFirstItemDelayMs = 2000;
constexpr int kMaxItemDelayMs = 30000;
constexpr int kGlobalDelaysMs[] = {30000, 120000, 300000, 900000};
constexpr int kMaxGlobalRetries = int(std::size(kGlobalDelaysMs));
constexpr int kNetworkBackDelayMs = 500;

// The prefix match takes in every HTTP status, so a 404 counts as temporary just like a 503.
bool isTemporaryFailure(const QString &reason)
{
    return reason == u"network" || reason == u"stall" || reason.startsWith(u"http_");
}

} // namespace

// While retries remain, the batch stays on this entry; once they are used up, the entry is marked
// failed before the queue moves on to the next model.
void ModelSetupManager::retryItemLater(int index, const QString &reason, const QString &text)
{
    ModelItem &item = m_catalogue[index];
    if (item.attempts >= kMaxItemRetries) {
        markItemFailed(index, reason, text);
        processNextPending();
        return;
    }
    ++item.attempts;
    // Doubles from 2 s and is capped: 2, 4, 8, 16, 30, 30 s. `attempts` is already raised here, so
    // the first retry shifts by 0.
    const int delayMs = qMin(kFirstItemDelayMs << (item.attempts - 1), kMaxItemDelayMs);
    MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 — retry %3/%4 in %5 s")
                          .arg(item.id, text)
                          .arg(item.attempts)
                          .arg(kMaxItemRetries)
                          .arg(delayMs / 1000));
    item.status = Pending;
    // Shown while the entry waits, so that the screens tell a failing download from a running one.
    item.error = text;
    emit itemsChanged();
    // A new address or hash for the entry takes effect at the next attempt.
    fetchServerConfig({});
    m_itemRetryIndex = index;
    m_itemRetryTimer->start(scaledDelay(delayMs));
}

void ModelSetupManager::onItemRetryTimeout()
{
    // Taken and cleared first, so that a retry scheduled from within the calls below keeps its own
    // index.
    const int index = m_itemRetryIndex;
    m_itemRetryIndex = -1;
    if (m_downloadsCanceled || !m_isDownloading || index < 0 || index >= m_catalogue.size())
        return;
    if (m_catalogue.at(index).status == Done) {
        // Installed meanwhile (a file of the user's): nothing left to fetch for it.
        processNextPending();
        return;
    }
    m_activeIndex = index;
    downloadUrl(index, QUrl(m_catalogue.at(index).url));
}

// Each call uses up one step: 30 s, 2 min, 5 min, 15 min. The count check also keeps the array
// index in range.
void ModelSetupManager::scheduleGlobalRetry()
{
    if (!m_online || m_globalRetryCount >= kMaxGlobalRetries)
        return;
    bool temporary = false;
    // One required entry with a temporary failure is enough; failed optional models never start
    // this wait.
    for (const ModelItem &item : m_catalogue) {
        if (isRequired(item) && item.status == Failed && isTemporaryFailure(item.failureReason)) {
            temporary = true;
            break;
        }
    }
    if (!temporary)
        return;
    const int delayMs = kGlobalDelaysMs[m_globalRetryCount];
    ++m_globalRetryCount;
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: some downloads failed; trying again in %1 s (%2/%3)")
                       .arg(delayMs / 1000)
                       .arg(m_globalRetryCount)
                       .arg(kMaxGlobalRetries));
    m_globalRetryTimer->start(scaledDelay(delayMs));
}

void ModelSetupManager::onRetryTimeout()
{
    // Checked again because the wait can last minutes, in which a batch may have started or the
    // models arrived.
    if (!m_online || m_isDownloading || !setupRequired())
        return;
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: starting the failed downloads again"));
    m_startingAutomatically = true;
    startDownloads(m_savedToken);
    m_startingAutomatically = false;
}

void ModelSetupManager::onReachabilityChanged(QNetworkInformation::Reachability reachability)
{
    if (reachability != QNetworkInformation::Reachability::Online)
        return;
    if (m_itemRetryTimer->isActive()) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: network is back — retrying now"));
        // Restarting the timer replaces the rest of the wait, up to 30 s, with half a second.
        // `attempts` stays as it is, so no retry is used up.
        m_itemRetryTimer->start(scaledDelay(kNetworkBackDelayMs));
        return;
    }
    if (!m_isDownloading && m_failedWithoutResponse && !m_downloadsCanceled && m_online && setupRequired()) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: network is back — resuming the failed downloads"));
        startDownloads(m_savedToken);
    }
}
