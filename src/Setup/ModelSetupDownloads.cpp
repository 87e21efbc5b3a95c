// Download batches and the fetch, verification and installation of one model file.
#include "ModelSetupManager.h"

#include "ModelCatalogue.h"
#include "ModelFileFormat.h"
#include "ModelFileTransfer.h"
#include "OwnFolders.h"
#include "ServiceEndpoints.h"
#include "Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStorageInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

namespace {

// The folder of a model and the names a download writes and moves into there (the part file, the
// model) in a data folder that others may have been able to
// write (left open by the umask or by hand): the folders the user's alone, made when missing,
// never reached through a link; a link or another user's file or folder at one of the names is set
// aside, never written through. Folders of the program's own from the organisation's folder in
// the data folder down; a model outside the data folder is left as the user keeps it. What was
// found goes in *found; false when the names cannot be made the user's (nothing is written then).
bool keepModelNamesOwn(const QString &filePath, QString *found)
{
    // The folder is compared as path text relative to the data folder. A folder outside it comes
    // back starting with "..", or as an absolute path when no relative one exists, so both forms
    // are tested. In that case the answer is true and *found stays as the caller passed it.
    const QString folder = QFileInfo(filePath).absolutePath();
    const QString relative = QDir(QDir::cleanPath(ModelCatalogue::appDataDir())).relativeFilePath(folder);
    if (relative.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(relative))
        return true;
    // Counts how many folders at the end of the path are treated as the program's own. The 2
    // stands for the data folder and the organisation's folder above it, and each folder below
    // adds one: "." gives 2, "models" gives 2 + 0 + 1 = 3, "models/speaker" gives 2 + 1 + 1 = 4.
    const int ownLevels = 2 + (relative == QStringLiteral(".") ? 0 : int(relative.count(u'/')) + 1);
    const platform::OwnFolder own = platform::openOwnFolderPath(folder, ownLevels, true);
    QStringList what;
    if (!own.found.isEmpty())
        what << own.found;
    // The folder can have been repaired (found is not empty) and still be opened, or fail to open
    // at all. Only the descriptor decides whether the names inside can be looked at.
    bool kept = own.fd >= 0;
    if (kept) {
        // The model kept during an update is removed by name, and only then does the model take
        // it, in a folder now the user's alone: a link there is removed as a link.
        for (const QString &path : {filePath, ModelCatalogue::partPath(filePath)}) {
            // The names are handled relative to the open descriptor, so the folder just checked is
            // the one worked in, even if its path is changed meanwhile.
            QString nameFound;
            // The call stands before "&& kept" on purpose: with the order turned round, a failure
            // on the model's name would skip the part file's name and leave it unhandled and
            // unreported.
            kept = platform::keepOwnFileAt(own.fd, QFile::encodeName(QFileInfo(path).fileName()), &nameFound) && kept;
            if (!nameFound.isEmpty())
                what << nameFound;
        }
        ::close(own.fd);
    }
    *found = what.join(QStringLiteral("; "));
    return kept;
}

} // namespace

// --- Batches ---

void ModelSetupManager::setDownloadBatch(const QString &kind, const QStringList &ids, bool autoStarted)
{
    // The kinds used here are "setup", "group", "model" and "update". dropFromBatch takes a listed
    // entry out of a "setup" batch but leaves it in the others, and processNextPending uses the id
    // list to finish entries that stopped being required after the batch began.
    m_downloadKind = kind;
    m_downloadItemIds = ids;
    m_downloadAutoStarted = autoStarted;
}

// Starts the batch of required models. Failed entries go back to Pending with fresh counters, the
// required ones that are not Done form the batch, and processNextPending then fetches them one
// after the other. A call while another batch runs has no effect.
void ModelSetupManager::startDownloads(const QString &hfToken)
{
    if (m_isDownloading)
        return;
    // downloadUrl reads the token for each transfer, so later batches use it too until the next
    // start replaces it. An automatic start passes an empty one.
    m_savedToken = hfToken;
    // A global retry still waiting would otherwise fire in the middle of the batch that starts
    // now.
    m_globalRetryTimer->stop();
    m_downloadsCanceled = false;
    m_failedWithoutResponse = false;
    // An automatic start keeps the number of global retries reached so far; a start from elsewhere
    // begins counting at zero again.
    if (!m_startingAutomatically)
        m_globalRetryCount = 0;
    // An empty group makes processNextPending choose by need and by the batch list instead of by
    // group.
    m_activeGroup.clear();

    QStringList ids;
    for (ModelItem &item : m_catalogue) {
        // A file of the user's that is not there, damaged or of the wrong kind waits for the
        // user: only a start they make downloads the model instead.
        if (m_startingAutomatically && item.status == Failed && hasLocalChoice(item.id)
            && (item.failureReason == u"file_missing" || item.failureReason == u"damaged"
                || item.failureReason == u"wrong_kind"))
            continue;
        // processNextPending passes over Failed entries, so they have to be Pending again before
        // it runs. Clearing integrityFailures matters as well: rejectDownloadedFile gives up at
        // the second failure, and an old count would use up the new tries.
        if (item.status == Failed) {
            item.status = Pending;
            item.error.clear();
            item.failureReason.clear();
            item.attempts = 0;
            item.integrityFailures = 0;
        }
        // An entry skipped above does not get here and keeps its Failed status, so neither the
        // list nor processNextPending picks it up.
        if (isRequired(item) && item.status != Done)
            ids.append(item.id);
    }

    // With nothing to fetch no batch is opened, so the work processNextPending does at the end of
    // a batch is done here. The list can also be empty because an automatic start passed over an
    // entry, hence the separate allComplete() test before pathsResolved.
    if (ids.isEmpty()) {
        emit itemsChanged();
        emit allCompleteChanged();
        if (allComplete())
            emit pathsResolved();
        upgradeDiarizationModels();
        scheduleQueuedVariant();
        return;
    }

    // Raised before the signals: a receiver that calls one of the start methods in response is
    // then turned away or queued instead of opening a second batch.
    m_isDownloading = true;
    setDownloadBatch(QStringLiteral("setup"), ids, m_startingAutomatically);
    emit isDownloadingChanged();
    emit itemsChanged();
    QDir().mkpath(ModelCatalogue::modelsDir());
    QDir().mkpath(ModelCatalogue::diarizationDir());
    processNextPending();
}

// Starts a batch for one group. Setting m_activeGroup makes processNextPending choose by group,
// whether or not an entry is required. An empty id list needs no branch of its own:
// processNextPending finds nothing to fetch, ends the batch and reports the group if it is ready.
void ModelSetupManager::startOptionalDownloads(const QString &group)
{
    if (m_isDownloading || group.isEmpty())
        return;
    m_activeGroup = group;
    m_downloadsCanceled = false;
    m_isDownloading = true;

    QStringList ids;
    for (ModelItem &item : m_catalogue) {
        if (item.group != group)
            continue;
        if (item.status == Failed) {
            item.status = Pending;
            item.error.clear();
            item.attempts = 0;
        }
        // The status alone decides, so a Failed entry just set back to Pending is part of the
        // list.
        if (item.status != Done)
            ids.append(item.id);
    }
    setDownloadBatch(QStringLiteral("group"), ids, false);
    emit isDownloadingChanged();
    emit itemsChanged();
    QDir().mkpath(ModelCatalogue::diarizationDir());
    processNextPending();
}

// True means the model is installed or its download is the running one; false means the id is
// unknown or the request was queued behind another download. True says nothing about how the
// download ends: that shows in the entry's status and in itemReady.
bool ModelSetupManager::downloadVariant(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0) {
        MORVID_LOG_WARNING(QStringLiteral("[ModelSetup] downloadVariant(%1): no such model").arg(id));
        return false;
    }
    // The file decides, not the status: an entry whose file is in place becomes Done without a
    // transfer, even if it was Failed before.
    if (fileInstalled(m_catalogue.at(index))) {
        markItemDone(index);
        return true;
    }
    if (m_isDownloading) {
        if (index == m_activeIndex)
            return true;
        // Each id is queued once, however often it is asked for.
        if (!m_variantQueue.contains(id))
            m_variantQueue.append(id);
        ModelItem &item = m_catalogue[index];
        // A queued entry must not look failed while it waits. Being Pending again, it can also be
        // taken up by the running batch if it qualifies there.
        if (item.status == Failed) {
            item.status = Pending;
            item.error.clear();
            emit itemsChanged();
        }
        // m_activeIndex can still be -1 although a batch runs, for instance while the server
        // configuration is being fetched before the first file.
        const QString active = m_activeIndex >= 0 && m_activeIndex < m_catalogue.size()
                                   ? translatedName(m_catalogue.at(m_activeIndex))
                                   : QString();
        MORVID_LOG_INFO(QStringLiteral("[ModelSetup] downloadVariant(%1) queued — %2 is downloading").arg(id, active));
        return false;
    }

    // Without this, an id that had also been queued would be started a second time when this batch
    // ends.
    m_variantQueue.removeAll(id);
    ModelItem &item = m_catalogue[index];
    item.status = Pending;
    item.attempts = 0;
    item.integrityFailures = 0;
    // Only the displayed progress goes to zero. A part file on disk stays, and downloadUrl resumes
    // from its size.
    item.bytesReceived = 0;
    item.bytesTotal = 0;
    item.error.clear();
    m_downloadsCanceled = false;
    setDownloadBatch(QStringLiteral("model"), {id}, false);
    m_isDownloading = true;
    // Taken before the signals, because a receiver may build the catalogue afresh, after which the
    // item reference must not be used.
    const QString folder = QFileInfo(item.filePath).absolutePath();
    emit isDownloadingChanged();
    emit itemsChanged();
    QDir().mkpath(folder);
    MORVID_LOG_INFO(QStringLiteral("[ModelSetup] downloading %1 on demand").arg(id));

    // This may run much later, once the configuration has arrived. The entry is therefore looked
    // up again by id, and nothing starts if the batch was cancelled meanwhile or the entry is no
    // longer Pending.
    auto startFile = [this, id] {
        const int i = indexOf(id);
        if (!m_isDownloading || i < 0 || m_catalogue.at(i).status != Pending)
            return;
        m_activeIndex = i;
        downloadUrl(i, QUrl(m_catalogue.at(i).url));
    };
    // Shares m_configRequested with processNextPending, so whichever comes first makes the request
    // and the other does not repeat it. The callback ignores its result: the file is fetched from
    // the catalogue's address even when the configuration could not be had.
    if (m_configRequested) {
        startFile();
    } else {
        m_configRequested = true;
        fetchServerConfig([startFile](bool) { startFile(); });
    }
    return true;
}

// A queued id is simply removed and the running download goes on. For the entry being downloaded,
// cancelDownloads ends the whole batch and empties the queue too.
void ModelSetupManager::cancelVariant(const QString &id)
{
    if (m_variantQueue.contains(id)) {
        m_variantQueue.removeAll(id);
        MORVID_LOG_INFO(QStringLiteral("[ModelSetup] %1 taken out of the download queue").arg(id));
        return;
    }
    const int index = indexOf(id);
    if (m_isDownloading && index >= 0 && index == m_activeIndex)
        cancelDownloads();
}

// Takes an entry that is no longer required out of a running batch and lets the rest go on. Group
// batches are left alone, and so is an entry that is still required.
void ModelSetupManager::dropFromBatch(const QString &id)
{
    const int index = indexOf(id);
    if (!m_isDownloading || index < 0 || !m_activeGroup.isEmpty() || isRequired(m_catalogue.at(index)))
        return;
    // Asked for by name (a re-run's model, an update): that request still stands.
    if (m_downloadKind != u"setup" && m_downloadItemIds.contains(id))
        return;
    // From here on the entry neither is required nor stands in the list, and these are the two
    // conditions processNextPending tests.
    m_downloadItemIds.removeAll(id);
    if (index != m_activeIndex)
        return; // not started yet; processNextPending passes it by now

    // A retry still waiting would start the dropped file again after the batch has moved on.
    if (m_itemRetryIndex == index) {
        m_itemRetryTimer->stop();
        m_itemRetryIndex = -1;
    }
    // Disconnected before the abort, so that onTransferFinished does not run for this transfer and
    // schedule a retry for the dropped entry.
    if (ModelFileTransfer *transfer = m_activeTransfer) {
        m_activeTransfer = nullptr;
        transfer->disconnect(this);
        transfer->abort();
        transfer->deleteLater();
    }
    // A Done or Failed entry keeps its status. For the others the part file's size is shown as
    // progress; QFileInfo reports 0 when there is none.
    ModelItem &item = m_catalogue[index];
    if (item.status == Downloading || item.status == Extracting || item.status == Pending) {
        item.status = Pending;
        item.error.clear();
        item.bytesReceived = QFileInfo(ModelCatalogue::partPath(item.filePath)).size(); // kept for a later resume
        item.bytesTotal = 0;
    }
    item.attempts = 0;
    MORVID_LOG_INFO(QStringLiteral("[ModelSetup] %1 is no longer needed; its download stops").arg(id));
    emit itemsChanged();
    emit totalProgressChanged();
    // The dropped entry was the active one, so nothing else would carry the batch on.
    processNextPending();
}

// Hands the first queued id to downloadVariant once no batch runs. The end of that batch comes
// back here for the next one.
void ModelSetupManager::scheduleQueuedVariant()
{
    if (m_isDownloading || m_downloadsCanceled || m_variantQueue.isEmpty())
        return;
    // Run from the event loop so that the caller, often in the middle of ending a batch, finishes
    // first. Its signals may have started another batch by then, so the state is tested again.
    QTimer::singleShot(0, this, [this] {
        if (m_isDownloading || m_variantQueue.isEmpty())
            return;
        downloadVariant(m_variantQueue.takeFirst());
    });
}

// The step function of a batch: it starts one entry and returns, and is called again when that
// entry is finished, failed or dropped. downloadUrl may call it back directly on an early failure.
// That recursion ends because markItemFailed leaves the entry Failed or Done, and both are passed
// over here.
void ModelSetupManager::processNextPending()
{
    // The configuration is requested once, before the first file, since it can bring the checksums
    // the downloads are checked against. The callback continues with or without success, but not
    // when the batch was cancelled while waiting.
    if (!m_configRequested) {
        m_configRequested = true;
        fetchServerConfig([this](bool) {
            if (m_isDownloading)
                processNextPending();
        });
        return;
    }

    // Everything else first, the language model last.
    for (const bool llamaPass : {false, true}) {
        // The scan begins at the top on each call, so an entry set back to Pending earlier in the
        // list is found again. In the first pass entries with the role "llama" are skipped, in the
        // second all the others.
        for (int i = 0; i < m_catalogue.size(); ++i) {
            const ModelItem &item = m_catalogue.at(i);
            if ((item.role == u"llama") != llamaPass || item.status == Done || item.status == Failed)
                continue;
            // A batch also finishes what it was started for: the call voice model stops being
            // required once the CAM++ model lands, halfway through a first installation.
            const bool qualifies = m_activeGroup.isEmpty()
                                       ? isRequired(item) || m_downloadItemIds.contains(item.id)
                                       : item.group == m_activeGroup;
            if (!qualifies)
                continue;
            m_activeIndex = i;
            downloadUrl(i, QUrl(item.url));
            return;
        }
    }

    // The group is copied and the state set to idle before the signals, so a receiver that starts
    // another batch is not turned away by m_isDownloading.
    const QString group = m_activeGroup;
    m_activeGroup.clear();
    m_isDownloading = false;
    m_activeIndex = -1;
    emit isDownloadingChanged();
    emit allCompleteChanged();

    // Batches of the kinds "model" and "update" leave m_activeGroup empty and end in this branch
    // as well, so a single download can also be the one that completes the setup.
    if (group.isEmpty()) {
        if (allComplete()) {
            MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: all downloads complete, paths resolved"));
            emit pathsResolved();
        } else if (!m_downloadsCanceled) {
            // A cancelled batch is not taken up again by itself.
            scheduleGlobalRetry();
        }
        upgradeDiarizationModels();
    } else {
        if (groupReady(group)) {
            MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: optional group '%1' ready").arg(group));
            upgradeDiarizationModels();
            emit optionalGroupReady(group);
        }
        // The required models may still be missing: a group batch fetches its own group only.
        tryAutoStartAfterGroup();
    }
    scheduleQueuedVariant();
}

// autoStartDownloads does nothing while a group batch runs, so the automatic start is offered
// again once that batch is over. Clearing m_autoStartDone lets it through one more time.
void ModelSetupManager::tryAutoStartAfterGroup()
{
    if (!m_online || !setupRequired())
        return;
    m_autoStartDone = false;
    autoStartDownloads();
}

// Starts the setup at most once until m_autoStartDone is cleared. The flag is set also when the
// start is put off until the configuration arrives, so a second call meanwhile does not start it
// twice.
void ModelSetupManager::autoStartDownloads()
{
    if (!m_online || m_autoStartDone || m_isDownloading)
        return;
    if (!setupRequired())
        return;
    m_autoStartDone = true;
    if (m_configFetchPending)
        m_autoStartAfterConfig = true;
    else
        startAutomaticDownload();
}

// The conditions are tested again because this can run some time after autoStartDownloads put the
// start off, when a batch may be running or the setup may be complete.
void ModelSetupManager::startAutomaticDownload()
{
    if (!m_online || m_isDownloading || !setupRequired())
        return;
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: starting the model download automatically"));
    // Raised just for the duration of the call. startDownloads reads it to keep the global retry
    // count, to leave the user's missing or unusable files alone, and to mark the batch as started
    // automatically.
    m_startingAutomatically = true;
    startDownloads(QString());
    m_startingAutomatically = false;
}

// Expects a valid index; the caller has made sure that the file is in place. It does not carry the
// batch on, which is left to finishItem.
void ModelSetupManager::markItemDone(int index)
{
    ModelItem &item = m_catalogue[index];
    item.status = Done;
    item.error.clear();
    // A Done entry never shows 0 bytes: with a total of 500 it gets 500, and with 0, as for a file
    // found installed without a transfer, it gets 1.
    item.bytesReceived = item.bytesTotal >= 1 ? item.bytesTotal : 1;
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] done → %2").arg(item.id, item.filePath));
    // Recorded once, for the selected variant only: a later download of the same role does not
    // move the time.
    if (item.role == u"whisper" && item.id == selectedIdForRole(QStringLiteral("whisper")) && !m_whisperReadyAt.isValid())
        m_whisperReadyAt = QDateTime::currentDateTimeUtc();
    // A receiver may build the catalogue afresh (checkStatus): nothing of the old entry is used
    // once the first signal has gone out.
    const QString id = item.id;
    const QString role = item.role;
    const QString group = item.group;
    emit itemsChanged();
    emit totalProgressChanged();
    emit itemReady(id, role, group);
}

// Records the failure but does not carry the batch on: the callers call processNextPending
// themselves. The message is stored in both outcomes, so a failed update can be read in the
// entry's error although the entry is Done.
void ModelSetupManager::markItemFailed(int index, const QString &reason, const QString &message)
{
    ModelItem &item = m_catalogue[index];
    item.error = message;
    // A failed update leaves the installed model in place: it stays Done and usable, and the
    // update can be applied again (the stale flag is kept).
    if (fileInstalled(item)) {
        // Being Done also keeps processNextPending from fetching the same failed update again
        // within this batch.
        item.status = Done;
        item.failureReason.clear();
        item.bytesReceived = item.bytesTotal >= 1 ? item.bytesTotal : 1;
        MORVID_LOG_CRITICAL(QStringLiteral("ModelSetupManager: [%1] update failed, keeping the installed model: %2")
                                .arg(item.id, message));
        emit itemsChanged();
        emit totalProgressChanged();
        return;
    }
    item.status = Failed;
    // The words given by the callers here, such as "write", "disk_space", "url" or "integrity",
    // are not among those startDownloads holds back, so an automatic start tries these entries
    // again.
    item.failureReason = reason;
    MORVID_LOG_CRITICAL(QStringLiteral("ModelSetupManager: [%1] failed: %2").arg(item.id, message));
    emit itemsChanged();
    emit totalProgressChanged();
}

// Called once the new file is at its install path. hadPrevious and previousPath come from
// installDownloadedFile; continueQueue is false when the batch was cancelled or moved on during
// the check, and then only the entry is brought up to date.
void ModelSetupManager::finishItem(int index, bool hadPrevious, const QString &previousPath, bool continueQueue)
{
    if (index < 0 || index >= m_catalogue.size())
        return;
    ModelItem &item = m_catalogue[index];
    item.isStale = false;
    item.integrityFailures = 0;
    // The downloaded file is the model now: a damaged one it replaced is forgotten, and so is a
    // chosen file of the user's that was not there or damaged (the user started this download).
    // A file chosen while the download was being checked stays the model.
    const bool replacesChoice =
        item.localPath.isEmpty() ? hasLocalChoice(item.id) : item.damaged || !item.wrongKind.isEmpty();
    // replacesChoice had to be worked out before this, because it reads damaged and wrongKind,
    // which are cleared now.
    item.damaged = false;
    item.wrongKind.clear();
    forgetDamagedFile(item.id);
    if (replacesChoice) {
        item.localPath.clear();
        forgetLocalFile(item.id);
    }
    markItemDone(index);
    if (hadPrevious) {
        // The id is read from the catalogue again, since the signals of markItemDone may have led
        // to a new one. The earlier file stays on disk until confirmDeletePreviousModel is
        // answered or the next update replaces it.
        const QString id = m_catalogue.at(index).id;
        m_previousFiles.insert(id, previousPath);
        emit updateApplied(id, previousPath, QFileInfo(previousPath).size());
    }
    if (continueQueue)
        processNextPending();
}

// Ends the running batch and empties the queue. Part files stay on disk, so a later start resumes
// them. A check already running in the background is not stopped: onHashVerified still installs a
// file that fits, without going on to another entry.
void ModelSetupManager::cancelDownloads()
{
    if (!m_isDownloading && !m_activeTransfer)
        return;
    // Set before the abort, whose signals are still connected here: onTransferFinished returns
    // early on this flag instead of scheduling a retry. It stays set until the next batch starts.
    m_downloadsCanceled = true;
    m_itemRetryTimer->stop();
    m_itemRetryIndex = -1;
    m_variantQueue.clear();
    if (ModelFileTransfer *transfer = m_activeTransfer) {
        m_activeTransfer = nullptr;
        transfer->abort();
        transfer->deleteLater();
    }
    if (m_activeIndex >= 0 && m_activeIndex < m_catalogue.size()) {
        ModelItem &item = m_catalogue[m_activeIndex];
        if (item.status == Downloading || item.status == Extracting) {
            if (fileInstalled(item)) {
                // A cancelled update: the installed model is still the one in use.
                item.status = Done;
                item.bytesReceived = item.bytesTotal >= 1 ? item.bytesTotal : 1;
            } else {
                item.status = Pending;
                // What is on disk is shown as progress, and downloadUrl takes up the transfer at
                // that same size.
                item.bytesReceived = QFileInfo(ModelCatalogue::partPath(item.filePath)).size();
            }
        }
        item.attempts = 0;
    }
    m_isDownloading = false;
    m_activeIndex = -1;
    m_activeGroup.clear();
    emit isDownloadingChanged();
    emit itemsChanged();
    emit totalProgressChanged();
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: downloads canceled by user"));
}

// Brings the speaker models of an existing installation up to date in two steps. While the old
// model file exists, its replacement is fetched and the old file removed; once it is gone, the
// call voice model is added if the two others are installed.
void ModelSetupManager::upgradeDiarizationModels()
{
    const QString legacy = ModelCatalogue::legacyEmbeddingPath();
    const int embedding = indexOf(QStringLiteral("diar_embedding"));
    auto scheduleFetch = [this] {
        // Run from the event loop, because the callers are still ending a batch. If another batch
        // got in first, the flag is cleared so that a later call can try again; otherwise it stays
        // set and the background fetch is not repeated.
        QTimer::singleShot(0, this, [this] {
            if (m_isDownloading) {
                m_diarizationUpgradeStarted = false;
                return;
            }
            startOptionalDownloads(QStringLiteral("diarization"));
        });
    };
    const bool mayFetch = !m_isDownloading && !m_diarizationUpgradeStarted && m_online;

    if (QFileInfo::exists(legacy)) {
        // With a file of the user's in place of the speaker model, neither a download nor a
        // removal takes place.
        if (embedding < 0 || !m_catalogue.at(embedding).localPath.isEmpty())
            return;
        // The old model is removed only after the new one is installed, so a failed download does
        // not leave the user without either.
        if (m_catalogue.at(embedding).status == Done) {
            if (QFile::remove(legacy))
                MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: CAM++ speaker model installed, removed the old ERes2Net model"));
        } else if (mayFetch) {
            m_diarizationUpgradeStarted = true;
            MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: downloading the CAM++ speaker model in the background (replaces ERes2Net)"));
            scheduleFetch();
        }
        return;
    }

    const int segmentation = indexOf(QStringLiteral("diar_segmentation"));
    const int call = indexOf(QStringLiteral("diar_embedding_call"));
    if (segmentation < 0 || embedding < 0 || call < 0)
        return;
    const int callStatus = m_catalogue.at(call).status;
    // A Failed call model is not fetched again in the background. startOptionalDownloads would set
    // it back to Pending, so without this test a failing download would be repeated unasked.
    if (m_catalogue.at(segmentation).status == Done && m_catalogue.at(embedding).status == Done
        && callStatus != Done && callStatus != Failed && mayFetch) {
        m_diarizationUpgradeStarted = true;
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: downloading the call voice model (TitaNet) in the background"));
        scheduleFetch();
    }
}

// --- One file ---

void ModelSetupManager::downloadUrl(int index, const QUrl &url)
{
    // Expects m_activeIndex to be this index. The checks below go from the folder through disk
    // space and address to a check still running; a failed one marks the entry and goes on with
    // the batch, and only then is a transfer created.
    m_catalogue[index].status = Downloading;
    // Copied before the signal: a receiver may build the catalogue afresh.
    const ModelItem item = m_catalogue.at(index);
    const QString partPath = ModelCatalogue::partPath(item.filePath);
    emit itemsChanged();

    QString found;
    // Must come before the part file's size is read: a file found at that name may be set aside
    // here, and the resume offset has to belong to what is left.
    const bool own = keepModelNamesOwn(item.filePath, &found);
    if (!found.isEmpty())
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2").arg(item.id, found));
    if (!own) {
        markItemFailed(index, QStringLiteral("write"), tr("Cannot write temp file: %1").arg(partPath));
        processNextPending();
        return;
    }

    const QFileInfo partInfo(partPath);
    // A missing or empty part file gives 0, which is a download from the beginning.
    const qint64 resumeOffset = partInfo.exists() && partInfo.size() > 0 ? partInfo.size() : 0;

    if (item.sizeMB > 0) {
        const qint64 need = ModelCatalogue::freeSpaceNeeded(item.sizeMB, resumeOffset);
        const QStorageInfo volume(partInfo.absolutePath());
        // When the volume cannot be queried the value is -1 and the space check is passed over, so
        // an unknown amount of free space does not block the download.
        const qint64 available = volume.isValid() ? volume.bytesAvailable() : -1;
        if (available >= 0 && available < need) {
            markItemFailed(index, QStringLiteral("disk_space"),
                           tr("Not enough free disk space: %1 MB needed, %2 MB free.")
                               .arg(need / ModelCatalogue::kBytesPerMB)
                               .arg(available / ModelCatalogue::kBytesPerMB));
            processNextPending();
            return;
        }
    }

    // The catalogue and the server may only send us to https (plain http for loopback only).
    if (!ServiceEndpoints::isAcceptableRemoteUrl(url)) {
        markItemFailed(index, QStringLiteral("url"), tr("Download failed: %1").arg(tr("the address is not a secure https address")));
        processNextPending();
        return;
    }

    // The previous transfer's file is still being hashed: its result decides (install, or discard
    // and retry) instead of a second transfer writing into the same part file meanwhile.
    if (m_partHashes.contains(item.id)) {
        // The batch stays open with this entry as the active one, so onHashVerified sees it as
        // current and carries the batch on. This happens when a download is cancelled during the
        // check and started again.
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] waiting for the check of the file already downloaded").arg(item.id));
        return;
    }

    auto *transfer = new ModelFileTransfer(m_network, this);
    ModelFileTransfer::Options options;
    options.url = url;
    options.partPath = partPath;
    options.resumeOffset = resumeOffset;
    options.bearerToken = m_savedToken.toUtf8();
    // Passed beside the token because the address can lie on another host, for example one
    // announced by the server.
    options.tokenHost = ServiceEndpoints::modelHubUrl().host(QUrl::FullyDecoded);
    options.stallTimeoutMs = m_timings.stallTimeoutMs;
    // A transfer that did not start can be deleted at once: nothing is connected to it yet and
    // m_activeTransfer does not point to it.
    if (!transfer->start(options)) {
        delete transfer;
        markItemFailed(index, QStringLiteral("write"), tr("Cannot write temp file: %1").arg(partPath));
        processNextPending();
        return;
    }
    if (resumeOffset > 0)
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] resuming from %2 bytes").arg(item.id).arg(resumeOffset));
    // From now on this is the transfer that cancelling, dropping or choosing a local file aborts.
    // The progress handler compares with it, so late progress of a replaced transfer does not
    // reach the entry.
    m_activeTransfer = transfer;
    connect(transfer, &ModelFileTransfer::progress, this,
            [this, transfer, index](qint64 received, qint64 total, bool moved) {
                if (transfer == m_activeTransfer)
                    onTransferProgress(index, received, total, moved);
            });
    connect(transfer, &ModelFileTransfer::finished, this,
            [this, transfer, index, partPath] { onTransferFinished(transfer, index, partPath); });
}

void ModelSetupManager::onTransferProgress(int index, qint64 bytesReceived, qint64 bytesTotal, bool bodyMoved)
{
    ModelItem &item = m_catalogue[index];
    // attempts thus counts the failures since bytes last arrived, not those of the whole download.
    if (bodyMoved)
        item.attempts = 0; // a download that moves starts the retry ladder again
    item.bytesReceived = bytesReceived;
    item.bytesTotal = bytesTotal;
    emit itemsChanged();
    emit totalProgressChanged();
}

// Sorts the outcomes: a write error fails the entry at once, HTTP errors, network errors and
// stalls go to retryItemLater, and a complete file goes on to its checks. After a cancel the
// result is ignored and the part file kept.
void ModelSetupManager::onTransferFinished(ModelFileTransfer *transfer, int index, const QString &partPath)
{
    // Cleared only if it is still this one; another transfer may have taken its place already.
    if (transfer == m_activeTransfer)
        m_activeTransfer = nullptr;
    // Not deleted directly: this runs inside a signal of the transfer, and its status, outcome and
    // error text are still read below.
    transfer->deleteLater();
    if (m_downloadsCanceled || index >= m_catalogue.size())
        return;

    const int status = transfer->httpStatus();
    switch (transfer->outcome()) {
    case ModelFileTransfer::Outcome::Running:
        return;
    case ModelFileTransfer::Outcome::WriteFailed:
        markItemFailed(index, QStringLiteral("write"),
                       tr("Could not save the model file. Check that the disk has enough free space."));
        processNextPending();
        return;
    case ModelFileTransfer::Outcome::HttpError:
    case ModelFileTransfer::Outcome::NetworkError:
    case ModelFileTransfer::Outcome::Stalled: {
        // Status 0 means that no HTTP answer arrived at all.
        m_failedWithoutResponse = status == 0;
        // 416 means that the requested range lies outside the file. A part of 500 bytes for a file
        // of 500 bytes asks for bytes from 500 on and gets this answer, and would get it again at
        // each resume.
        if (status == 416)
            QFile::remove(partPath); // the next attempt starts from nothing
        const bool httpError = transfer->outcome() == ModelFileTransfer::Outcome::HttpError;
        const QString text = httpError ? tr("Download failed: HTTP %1").arg(status)
                                       : tr("Download failed: %1").arg(transfer->errorText());
        const QString reason = httpError ? QStringLiteral("http_%1").arg(status)
                               : transfer->outcome() == ModelFileTransfer::Outcome::Stalled ? QStringLiteral("stall")
                                                                                              : QStringLiteral("network");
        // No processNextPending here: the entry remains the active one while its next attempt is
        // arranged.
        retryItemLater(index, reason, text);
        return;
    }
    case ModelFileTransfer::Outcome::Succeeded:
        break;
    }

    if (m_catalogue.at(index).serverSha256.isEmpty()) {
        // No checksum vouches for the file: its first bytes and its size must at least fit.
        const QString problem = unverifiedFileProblem(m_catalogue.at(index), partPath);
        if (!problem.isEmpty()) {
            rejectDownloadedFile(index, partPath, problem, true);
            return;
        }
        bool hadPrevious = false;
        QString previousPath;
        // On false the entry has already been marked failed, so all that is left is to go on with
        // the batch.
        if (installDownloadedFile(index, partPath, hadPrevious, previousPath))
            finishItem(index, hadPrevious, previousPath, true);
        else
            processNextPending();
        return;
    }
    verifyDownloadedFile(index, partPath);
}

// Returns an empty string when the file fits, else an untranslated phrase that continues the log
// sentence in rejectDownloadedFile. The expected format is taken from the install path, because
// path is the part file with a name of its own.
QString ModelSetupManager::unverifiedFileProblem(const ModelItem &item, const QString &path) const
{
    if (!ModelFileFormat::hasExpectedHeader(path, ModelFileFormat::kindForPath(item.filePath)))
        return QStringLiteral("is not a model file of the expected kind");
    if (const QString wrongKind = wrongKindOf(item.id, path); !wrongKind.isEmpty())
        return QStringLiteral("is not a model of the expected kind (%1)").arg(wrongKind);
    const double share = m_timings.minimumUnverifiedShare;
    if (item.sizeMB > 0 && share > 0) {
        // The limits lie on both sides of the announced size. With 100 MB announced and a share of
        // 0.5, for example, 50 MB to 200 MB are accepted. An unknown size or a share of 0 turns
        // the test off.
        const double announced = double(item.sizeMB) * double(ModelCatalogue::kBytesPerMB);
        const double size = double(QFileInfo(path).size());
        if (size < announced * share || size > announced / share)
            return QStringLiteral("has %1 bytes, far from the announced %2 MB").arg(qint64(size)).arg(item.sizeMB);
    }
    return {};
}

void ModelSetupManager::rejectDownloadedFile(int index, const QString &partPath, const QString &problem, bool current)
{
    const QString id = m_catalogue.at(index).id;
    MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] downloaded file %2 — discarding").arg(id, problem));
    // Removed in each case, because the next attempt would otherwise resume from the bad bytes.
    QFile::remove(partPath);
    // The batch has been cancelled or is at another entry: no failure is counted and no retry
    // arranged, which would interfere with what runs now.
    if (!current) {
        emit itemsChanged();
        return;
    }
    ModelItem &item = m_catalogue[index];
    ++item.integrityFailures;
    const QString text = tr("Downloaded file failed integrity check");
    // The first failure makes the count 1 and the file is fetched once more; the second makes it 2
    // and the entry fails.
    if (item.integrityFailures < 2) {
        retryItemLater(index, QStringLiteral("integrity"), text);
    } else {
        markItemFailed(index, QStringLiteral("integrity"), text);
        processNextPending();
    }
}

// Computes the checksum on the thread pool, since reading a large model would block the caller's
// thread. The result comes back through the watcher to onHashVerified.
void ModelSetupManager::verifyDownloadedFile(int index, const QString &partPath)
{
    ModelItem &item = m_catalogue[index];
    item.verifying = true;
    const QString id = item.id;
    // Copied, so the file is judged by the checksum known when the check began, even if the
    // catalogue is rebuilt or announces another meanwhile.
    const QString expected = item.serverSha256;
    emit itemsChanged();
    // While the id is in this set, downloadUrl starts no transfer that would write into the file
    // being read.
    m_partHashes.insert(id);
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, id, expected, partPath] {
        watcher->deleteLater();
        // Taken out before the result is handled: onHashVerified can lead straight back to
        // downloadUrl for this entry, which would then wait for a check that is already over.
        m_partHashes.remove(id);
        onHashVerified(id, expected, partPath, watcher->result());
    });
    // Set after connecting, so that a check that finishes quickly is not missed.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &ModelSetupManager::sha256OfFile, partPath));
}

// Works by id because the catalogue may have been rebuilt during the check; an entry that is gone
// ends it here. An empty actual means that the file could not be read.
void ModelSetupManager::onHashVerified(const QString &id, const QString &expected, const QString &partPath,
                                       const QString &actual)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    m_catalogue[index].verifying = false;
    // False after a cancel or once the batch is at another entry. A fitting file is installed all
    // the same, but the batch is not carried on from here.
    const bool current = m_isDownloading && index == m_activeIndex;

    if (actual.isEmpty() || actual.compare(expected, Qt::CaseInsensitive) != 0) {
        rejectDownloadedFile(index, partPath,
                             actual.isEmpty() ? QStringLiteral("could not be read back")
                                              : QStringLiteral("failed integrity check"),
                             current);
        return;
    }
    emit modelHashComputed(id, actual.toLower());
    // The speaker engine ends the process on a speaker model of the other role: whatever the
    // server vouches for, such a file is not installed.
    if (const QString wrongKind = wrongKindOf(id, partPath); !wrongKind.isEmpty()) {
        rejectDownloadedFile(index, partPath, QStringLiteral("is not a model of the expected kind (%1)").arg(wrongKind),
                             current);
        return;
    }

    bool hadPrevious = false;
    QString previousPath;
    if (installDownloadedFile(index, partPath, hadPrevious, previousPath)) {
        // Stored before finishItem, whose signals may lead a receiver to rebuild the catalogue.
        m_catalogue[index].installedSha256 = actual.toLower();
        storeLocalHash(index, actual.toLower());
        finishItem(index, hadPrevious, previousPath, current);
    } else if (current) {
        processNextPending();
    }
}

// Moves the downloaded file to the install path and keeps the earlier model beside it.
// previousPath is filled in regardless and means something only with hadPrevious true. On false
// the entry is already marked failed.
bool ModelSetupManager::installDownloadedFile(int index, const QString &downloadedPath, bool &hadPrevious,
                                              QString &previousPath)
{
    const QString target = m_catalogue.at(index).filePath;
    const QString failure = tr("Could not save the model file. Check that the disk has enough free space.");
    previousPath = ModelCatalogue::previousPath(target);
    hadPrevious = QFileInfo::exists(target);
    // A damaged model is not kept as the previous one: nothing could go back to it.
    if (hadPrevious && m_catalogue.at(index).damaged && m_catalogue.at(index).localPath.isEmpty()) {
        // If the removal fails, hadPrevious stays true and the damaged file is moved aside like
        // any other.
        if (QFile::remove(target)) {
            MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] removed the damaged model %2")
                                .arg(m_catalogue.at(index).id, target));
            hadPrevious = false;
        }
    }

    if (hadPrevious) {
        // QFile::rename does not overwrite, so an older kept model has to go first. At most one
        // earlier model per entry is kept.
        QFile::remove(previousPath);
        // When the working model cannot be moved aside it stays where it is: the update fails
        // and nothing that was installed before is touched.
        if (!QFile::rename(target, previousPath)) {
            MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] cannot move the installed model aside to %2")
                                  .arg(m_catalogue.at(index).id, previousPath));
            hadPrevious = false;
            markItemFailed(index, QStringLiteral("write"), failure);
            return false;
        }
    }

    // Neither rename nor copy replaces an existing file, which is why the install path had to be
    // emptied. The copy is the second way when the move fails.
    if (QFile::rename(downloadedPath, target))
        return true;
    if (QFile::copy(downloadedPath, target)) {
        QFile::remove(downloadedPath);
        return true;
    }

    // The install path was emptied above, so whatever is there now came from this attempt.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    // Put back before markItemFailed runs: that method looks whether a file is installed, and with
    // the earlier model in place the entry ends as Done instead of Failed.
    if (hadPrevious && !QFile::rename(previousPath, target))
        MORVID_LOG_CRITICAL(QStringLiteral("ModelSetupManager: [%1] could not restore the previous model from %2")
                               .arg(m_catalogue.at(index).id, previousPath));
    hadPrevious = false;
    markItemFailed(index, QStringLiteral("write"), failure);
    return false;
}

// Downloads the server's newer model for a stale entry. Unlike downloadVariant it does not queue:
// during another download the request is dropped. The installed file stays in use until the new
// one has been checked.
void ModelSetupManager::applyAvailableUpdate(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || !m_catalogue.at(index).isStale || m_catalogue.at(index).status == Downloading)
        return;
    if (m_isDownloading) {
        MORVID_LOG_INFO(QStringLiteral("[ModelSetup] applyAvailableUpdate(%1) ignored — a download is already running").arg(id));
        return;
    }
    ModelItem &item = m_catalogue[index];
    // Announced values replace the catalogue's one by one; an empty or zero one leaves the present
    // value.
    if (!item.availableUrl.isEmpty())
        item.url = item.availableUrl;
    if (!item.availableName.isEmpty())
        item.name = item.availableName;
    if (item.availableSizeMB > 0)
        item.sizeMB = item.availableSizeMB;
    item.status = Pending;
    item.attempts = 0;
    item.integrityFailures = 0;
    item.bytesReceived = 0;
    item.bytesTotal = 0;
    m_downloadsCanceled = false;
    setDownloadBatch(QStringLiteral("update"), {id}, false);
    const QUrl url(item.url);
    emit itemsChanged();
    m_isDownloading = true;
    emit isDownloadingChanged();
    m_activeIndex = index;
    // Started directly, because processNextPending could choose another required entry first. It
    // takes over when this one is finished.
    downloadUrl(index, url);
}

void ModelSetupManager::confirmDeletePreviousModel(const QString &id, bool shouldDelete)
{
    if (!m_previousFiles.contains(id))
        return;
    // Taken out of the map either way, so the question is answered once per update. A file that is
    // kept stays until the next update of this entry removes it.
    const QString path = m_previousFiles.take(id);
    if (shouldDelete)
        QFile::remove(path);
}

// Makes a file of the user's the model without copying or moving it; only its path is recorded.
// The checks come before any change, so a refused file leaves the entry and its download as they
// were.
bool ModelSetupManager::useLocalFile(const QString &id, const QString &filePath)
{
    const int index = indexOf(id);
    if (index < 0 || filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return false;
    if (const QString wrongKind = wrongKindOf(id, filePath); !wrongKind.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 refused: not a model of this kind (%3)")
                               .arg(id, filePath, wrongKind));
        return false;
    }

    // A choice made while the entry's download failed and waits for its next attempt (or makes
    // it) ends that download: the retry would otherwise take the entry back from the file.
    const bool wasActive = m_isDownloading && index == m_activeIndex;
    if (m_itemRetryIndex == index) {
        m_itemRetryTimer->stop();
        m_itemRetryIndex = -1;
    }
    // Disconnected first: m_downloadsCanceled is not set here, so onTransferFinished would treat
    // the abort as a failure and arrange a retry.
    if (wasActive && m_activeTransfer) {
        ModelFileTransfer *transfer = m_activeTransfer;
        m_activeTransfer = nullptr;
        transfer->disconnect(this);
        transfer->abort();
        transfer->deleteLater();
    }

    ModelItem &item = m_catalogue[index];
    item.localPath = filePath;
    // Done also makes processNextPending pass over the entry, so a running batch no longer
    // downloads it.
    item.status = Done;
    item.damaged = false;
    item.wrongKind.clear();
    forgetDamagedFile(item.id);
    item.attempts = 0;
    item.error.clear();
    item.failureReason.clear();
    item.isStale = false;
    // Copies: a receiver may build the catalogue afresh (checkStatus), and with it the entry.
    const QString entryId = item.id;
    const QString role = item.role;
    const QString group = item.group;
    rememberLocalFile(entryId, filePath);
    MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] using local file: %2").arg(entryId, filePath));
    emit itemsChanged();
    announceSetupState();
    emit totalProgressChanged();
    emit itemReady(entryId, role, group);
    if (wasActive) {
        // The batch goes on with the next model, or ends (announcing completion itself).
        processNextPending();
        return true;
    }
    // Here no batch was working on this entry, so processNextPending is not called and completion
    // has to be announced directly.
    if (allComplete()) {
        emit allCompleteChanged();
        emit pathsResolved();
    }
    return true;
}
