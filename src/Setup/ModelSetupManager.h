#pragma once

#include "ModelItem.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QNetworkInformation>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <functional>

class QFileInfo;
class QFileSystemWatcher;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class ModelFileTransfer;

// Knows which local models the system needs, where each lives on disk, which variant of a role
// the user chose and whether everything needed is installed; downloads missing models one at a
// time with resume, stall detection, retries and SHA-256 checks. One instance on the GUI thread,
// published to QML as "modelSetupManager". Everything runs on the GUI thread except hashing,
// which runs on Qt's global thread pool and reports back through future watchers.
class ModelSetupManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool setupRequired READ setupRequired NOTIFY setupStateChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    Q_PROPERTY(bool allComplete READ allComplete NOTIFY allCompleteChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(double totalProgress READ totalProgress NOTIFY totalProgressChanged)
    Q_PROPERTY(bool anyModelStale READ anyModelStale NOTIFY itemsChanged)
    Q_PROPERTY(bool diarizationReady READ diarizationReady NOTIFY itemsChanged)
    Q_PROPERTY(bool transcriptionModelReady READ transcriptionModelReady NOTIFY itemsChanged)
    Q_PROPERTY(QString selectedWhisperId READ selectedWhisperId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLlamaId READ selectedLlamaId NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList whisperVariants READ whisperVariants NOTIFY itemsChanged)
    Q_PROPERTY(bool refreshingModelList READ refreshingModelList NOTIFY refreshingModelListChanged)
    Q_PROPERTY(QString activeDownloadName READ activeDownloadName NOTIFY itemsChanged)
    // The entry being fetched failed and waits for (or runs) its next attempt; its translated
    // name and the text of its last failure.
    Q_PROPERTY(bool retryingDownload READ retryingDownload NOTIFY itemsChanged)
    Q_PROPERTY(QString retryingName READ retryingName NOTIFY itemsChanged)
    Q_PROPERTY(QString retryingError READ retryingError NOTIFY itemsChanged)
    // The failure text of the selected speech model once it failed for good; empty otherwise.
    Q_PROPERTY(QString speechModelError READ speechModelError NOTIFY itemsChanged)
    // A download runs and still has to bring the selected speech or language model, which the
    // recordings waiting for processing need; the optional models' downloads alone do not count.
    Q_PROPERTY(bool awaitedModelDownloading READ awaitedModelDownloading NOTIFY awaitedModelDownloadingChanged)

public:
    enum ItemStatus { Pending = 0, Downloading = 1, Extracting = 2, Done = 3, Failed = 4 };
    Q_ENUM(ItemStatus)

    // Delays of the stall guard and the retry ladders. Tests shorten them; log lines and the
    // ladder logic always use the nominal figures.
    struct Timings
    {
        int stallTimeoutMs = 30000;
        int configTimeoutMs = 5000;
        double retryDelayScale = 1.0; // applied to the per-entry, whole-batch and network-back waits
        // A download no checksum vouches for must be within this share of the catalogue's size
        // (and at most its inverse): a truncated file is not installed. Tests serving small
        // stand-in files lower it to 0.
        double minimumUnverifiedShare = 0.5;
        // A marked file (damaged, missing, of the wrong kind) that changes is looked at again
        // once it has stayed unchanged this long (a copy writes for a while).
        int fileRecheckDelayMs = 1000;
    };

    explicit ModelSetupManager(QObject *parent = nullptr);
    ~ModelSetupManager() override;

    void setTimings(const Timings &timings)
    {
        m_timings = timings;
        m_fileRecheckTimer->setInterval(timings.fileRecheckDelayMs);
    }
    // Replaces the hardware recommendation for the speech model (the machine's profile by
    // default); the answer is offered only when the catalogue holds it.
    void setWhisperRecommendation(std::function<QString()> recommend) { m_recommendWhisper = std::move(recommend); }

    // --- Catalogue, roles and selection ---
    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void checkStatus();

    int indexOf(const QString &id) const;
    static QString defaultIdForRole(const QString &role);
    bool isRequired(const ModelItem &item) const;
    Q_INVOKABLE QString selectedIdForRole(const QString &role) const;
    Q_INVOKABLE void selectVariant(const QString &role, const QString &id);
    static QString ensureWhisperChoice(bool existingInstall, const QString &recommendedId);
    static bool hasStoredWhisperChoice();
    Q_INVOKABLE void chooseWhisperDuringSetup(const QString &id);
    Q_INVOKABLE QString recommendedWhisperId() const;
    Q_INVOKABLE int whisperRank(const QString &id) const;
    Q_INVOKABLE bool variantInstalled(const QString &id) const;
    // The entry's file cannot be used: it is the one markFileDamaged found damaged, unchanged
    // since, or it is a model of another kind (a speaker-voices model as the segmentation model).
    bool fileDamaged(const QString &id) const;
    // A file the user chose is the entry's model (it may be missing or damaged just now).
    Q_INVOKABLE bool usesLocalFile(const QString &id) const;

    Q_INVOKABLE QString resolvedPathForVariant(const QString &id) const;
    QString whisperModelPath() const;
    QString llamaModelPath() const;
    QString segmentationModelPath() const;
    QString embeddingModelPath() const;
    QString callEmbeddingModelPath() const;
    bool usesLegacyEmbeddingModel() const;

    bool isRoleReady(const QString &role) const;
    bool setupRequired() const;
    bool allComplete() const;
    Q_INVOKABLE bool groupReady(const QString &group) const;
    Q_INVOKABLE double groupProgress(const QString &group) const;
    double totalProgress() const;
    bool anyModelStale() const;
    static QString sha256OfFile(const QString &path);

    const QList<ModelItem> &catalogue() const { return m_catalogue; }

    // --- Download queue and batches ---
    Q_INVOKABLE void startDownloads(const QString &hfToken);
    Q_INVOKABLE void startDownloads() { startDownloads(QString()); }
    Q_INVOKABLE void startOptionalDownloads(const QString &group);
    Q_INVOKABLE bool downloadVariant(const QString &id);
    Q_INVOKABLE void cancelVariant(const QString &id);
    Q_INVOKABLE void cancelDownloads();
    Q_INVOKABLE void autoStartDownloads();

    QString downloadKind() const { return m_downloadKind; }
    QStringList downloadItemIds() const { return m_downloadItemIds; }
    bool downloadAutoStarted() const { return m_downloadAutoStarted; }
    bool downloadsCanceled() const { return m_downloadsCanceled; }
    QDateTime whisperReadyAt() const { return m_whisperReadyAt; }
    QStringList variantQueue() const { return m_variantQueue; }
    int activeIndex() const { return m_activeIndex; }

    // --- Single files: updates, local files ---
    Q_INVOKABLE void applyAvailableUpdate(const QString &id);
    Q_INVOKABLE void confirmDeletePreviousModel(const QString &id, bool shouldDelete);
    // Takes an existing file the user already has as the entry's model, without copying or
    // hashing it. The choice is stored with the model's settings and used again by checkStatus
    // at the next start. While the file is not there (a drive not connected) the choice stays and
    // the entry is Failed ("file_missing"): it waits for the file or another choice and is not
    // downloaded by an automatic start; a download the user starts replaces the choice. A download
    // of the entry that is under way or waits for a retry ends; the batch goes on with the next model.
    // A speaker model of the other role, or an ONNX file that is no speaker model, is refused
    // (false) and changes nothing: the speaker engine would end the process on it.
    Q_INVOKABLE bool useLocalFile(const QString &id, const QString &filePath);
    // The engine could not load the entry's file because the file is damaged (`detail` says how,
    // for the log). The entry needs setting up again: Failed ("damaged"), also at later starts
    // while the file stays as it is, until a download or another file replaces it. A file that
    // turns out to be a model of another kind is marked as such instead ("wrong_kind").
    // A damaged, missing or wrong file is looked at again whenever it changes while the program
    // runs (checked off the GUI thread once the change has settled): a whole model of the right
    // kind is taken again without a restart.
    void markFileDamaged(const QString &id, const QString &detail);

    // --- Server model list ---
    static QString localIdForServerId(const QString &serverKey);
    static QString serverIdForLocalId(const QString &localId);
    Q_INVOKABLE void refreshModelList();
    Q_INVOKABLE bool itemStale(const QString &id) const;

    // --- The screens' getters ---
    bool isDownloading() const { return m_isDownloading; }
    bool awaitedModelDownloading() const;
    QVariantList items() const;
    bool diarizationReady() const { return groupReady(QStringLiteral("diarization")); }
    bool transcriptionModelReady() const { return isRoleReady(QStringLiteral("whisper")); }
    QString selectedWhisperId() const { return selectedIdForRole(QStringLiteral("whisper")); }
    QString selectedLlamaId() const { return selectedIdForRole(QStringLiteral("llama")); }
    QVariantList whisperVariants() const { return variantsForRole(QStringLiteral("whisper")); }
    bool refreshingModelList() const { return m_refreshingModelList; }
    QString activeDownloadName() const;
    bool retryingDownload() const;
    QString retryingName() const;
    QString retryingError() const;
    QString speechModelError() const;

    Q_INVOKABLE QVariantList variantsForRole(const QString &role) const;
    Q_INVOKABLE QString variantName(const QString &id) const;
    Q_INVOKABLE double itemProgress(const QString &id) const;
    Q_INVOKABLE int itemStatus(const QString &id) const;
    Q_INVOKABLE QString itemError(const QString &id) const;
    Q_INVOKABLE QString itemInstalledSha256(const QString &id) const;
    Q_INVOKABLE QString itemAvailableName(const QString &id) const;
    Q_INVOKABLE int itemAvailableSizeMB(const QString &id) const;

public slots:
    // The platform reports a change of reachability; only Online counts.
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);

signals:
    void setupStateChanged();
    void selectionChanged();
    void isDownloadingChanged();
    void awaitedModelDownloadingChanged();
    void allCompleteChanged();
    void optionalGroupReady(const QString &group);
    void itemReady(const QString &id, const QString &role, const QString &group);
    void itemsChanged();
    void totalProgressChanged();
    void pathsResolved();
    void refreshingModelListChanged();
    void modelListRefreshed(bool ok);
    void updateApplied(const QString &id, const QString &previousFilePath, qlonglong previousFileSizeBytes);
    // The SHA-256 of an entry's file became known (checked after a download, or computed for an
    // installed file), lower-case hex.
    void modelHashComputed(const QString &id, const QString &hash);

private:
    bool fileInstalled(const ModelItem &item) const;
    // The voices model's entry has a file the user chose, and that file is there.
    bool chosenVoicesModelPresent() const;
    // The entry at the index is the one being fetched and has failed at least once since it last
    // received data: a retry waits or runs.
    bool isRetrying(int index) const;
    void rememberLocalFile(const QString &id, const QString &path);
    void forgetLocalFile(const QString &id);
    static bool hasLocalChoice(const QString &id);
    static QString damagedText();
    // The entry's own file: the chosen one (also while it is missing), else the install path.
    QString ownFilePath(const ModelItem &item) const;
    static QString localChoice(const QString &id);
    // What the file is when it is a speaker model of the other role or no speaker model at all
    // ("segmentation", "voices", "other"); empty when it fits, is not a speaker entry's, is not
    // there, or cannot be read far enough to tell (its damage shows at load). Reads a few pages.
    static QString wrongKindOf(const QString &id, const QString &path);
    static QString wrongKindText(const QString &wrongKind);
    void setWrongKind(ModelItem &item, const QString &wrongKind);
    void rememberDamagedFile(const QString &id, const QFileInfo &file);
    // The entry's file is the one markFileDamaged recorded, unchanged; a record that no longer
    // matches is dropped.
    bool isRememberedDamaged(const ModelItem &item) const;
    void forgetDamagedFile(const QString &id) const;
    // Stops fetching a variant that stopped being needed (the selection moved away from it) in a
    // batch that fetches it only because it was needed; the batch goes on with the next model.
    void dropFromBatch(const QString &id);
    QString translatedName(const ModelItem &item) const;
    QString translatedDescription(const ModelItem &item) const;
    void emitSelectionSignals();
    int scaledDelay(int nominalMs) const;

    // Queue and batches.
    void processNextPending();
    void setDownloadBatch(const QString &kind, const QStringList &ids, bool autoStarted);
    void startAutomaticDownload();
    void scheduleQueuedVariant();
    void markItemDone(int index);
    void markItemFailed(int index, const QString &reason, const QString &message);
    void finishItem(int index, bool hadPrevious, const QString &previousPath, bool continueQueue);
    void upgradeDiarizationModels();
    void tryAutoStartAfterGroup();

    // One file.
    void downloadUrl(int index, const QUrl &url);
    void onTransferProgress(int index, qint64 bytesReceived, qint64 bytesTotal, bool bodyMoved);
    void onTransferFinished(ModelFileTransfer *transfer, int index, const QString &partPath);
    void verifyDownloadedFile(int index, const QString &partPath);
    void onHashVerified(const QString &id, const QString &expected, const QString &partPath, const QString &actual);
    QString unverifiedFileProblem(const ModelItem &item, const QString &path) const;
    void rejectDownloadedFile(int index, const QString &partPath, const QString &problem, bool current);
    // Emits setupStateChanged when setupRequired() differs from what was last announced.
    void announceSetupState();
    void announceSetupStateIfChanged();
    bool installDownloadedFile(int index, const QString &downloadedPath, bool &hadPrevious, QString &previousPath);

    // Marked files looked at again when they change (ModelSetupFileChecks.cpp).
    void watchMarkedFiles();
    void recheckMarkedFiles();
    void onFileRechecked(const QString &id, const QString &path, const QString &problem, const QDateTime &modified,
                         qint64 size);
    bool isFileMarked(const ModelItem &item) const;
    void announceItemUsable(int index);

    // Retries and reachability.
    void retryItemLater(int index, const QString &reason, const QString &text);
    void onItemRetryTimeout();
    void scheduleGlobalRetry();
    void onRetryTimeout();

    // Server model list.
    void fetchServerConfig(std::function<void(bool)> completion);
    void onConfigReply(QNetworkReply *reply, const std::function<void(bool)> &completion);
    void applyServerConfig(const QJsonObject &models);
    void updateStaleness(int index);
    void onHashBackfilled(const QString &id, const QString &serverHashAtStart, const QString &hash);
    void storeLocalHash(int index, const QString &hash);
    QString cachedLocalHash(int index) const;

    QList<ModelItem> m_catalogue;
    Timings m_timings;
    std::function<QString()> m_recommendWhisper;
    QNetworkAccessManager *m_network = nullptr;

    // Batch state.
    QString m_activeGroup;
    bool m_isDownloading = false;
    bool m_online = true;
    bool m_autoStartDone = false;
    int m_activeIndex = -1;
    QString m_savedToken;
    QString m_downloadKind;
    QStringList m_downloadItemIds;
    bool m_downloadAutoStarted = false;
    bool m_downloadsCanceled = false;
    QStringList m_variantQueue;
    bool m_startingAutomatically = false;
    bool m_autoStartAfterConfig = false;
    bool m_configFetchPending = false;
    bool m_configRequested = false;
    bool m_diarizationUpgradeStarted = false;
    QDateTime m_whisperReadyAt;

    // The file in flight.
    QPointer<ModelFileTransfer> m_activeTransfer;
    QHash<QString, QString> m_previousFiles;
    QSet<QString> m_partHashes; // ids whose downloaded part file is being hashed
    bool m_announcedSetupRequired = true;

    // Retries.
    QTimer *m_itemRetryTimer = nullptr;
    int m_itemRetryIndex = -1;
    QTimer *m_globalRetryTimer = nullptr;
    int m_globalRetryCount = 0;
    bool m_failedWithoutResponse = false;

    bool m_refreshingModelList = false;

    // Marked files and their folders, and the settling time before they are looked at again.
    QFileSystemWatcher *m_fileWatch = nullptr;
    QTimer *m_fileRecheckTimer = nullptr;
    QSet<QString> m_fileRechecks; // ids whose file is being checked
};
