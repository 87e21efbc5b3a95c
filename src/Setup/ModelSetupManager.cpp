// Catalogue, roles and selection, paths and readiness, and the getters the screens read.
#include "ModelSetupManager.h"

#include "ComputeDevices.h"
#include "FileSha256.h"
#include "ModelCatalogue.h"
#include "ModelFileTransfer.h"
#include "ServiceEndpoints.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QNetworkAccessManager>
#include <QSettings>

namespace {

// The key pattern is shared by every reader and writer of a variant choice: role "whisper" gives
// "models/selected/whisper". Changing it would drop choices already stored, and
// selectedIdForRole() would fall back to the default.
QString selectionKey(const QString &role)
{
    return QStringLiteral("models/selected/%1").arg(role);
}

// A model file the user picked instead of downloading, kept with the model's other settings so
// that it is used again at the next start.
QString localPathKey(const QString &id)
{
    return QStringLiteral("models/%1/local_path").arg(id);
}

// A model file that could not be loaded because it is damaged, with its size and time: it stays
// unused, across starts too, until it changes (copied again, replaced by a download).
QString damagedKey(const QString &id, const char *field)
{
    // For the id "diar_embedding" and the field "size" this gives
    // "models/diar_embedding/damaged_size". The fields in use are path, size and mtime; they are
    // written, compared and removed together.
    return QStringLiteral("models/%1/damaged_%2").arg(id, QLatin1String(field));
}

// An empty path counts as absent, so a localPath can be tested without first asking whether the
// user picked a file.
bool exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// An unknown total (0 or less) gives 0.0 instead of a division by zero; 50 of 200 bytes give 0.25.
double fraction(qint64 received, qint64 total)
{
    return total >= 1 ? double(received) / double(total) : 0.0;
}

} // namespace

// The helpers are children of the manager and go with it. The catalogue is not filled here:
// checkStatus() builds it, and until then lookups by id have nothing to find.
ModelSetupManager::ModelSetupManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_itemRetryTimer(new QTimer(this))
    , m_globalRetryTimer(new QTimer(this))
    , m_fileWatch(new QFileSystemWatcher(this))
    , m_fileRecheckTimer(new QTimer(this))
{
    // Kept as a callable, so the hardware is only looked at when recommendedWhisperId() asks, not
    // while the manager is being built.
    m_recommendWhisper = [] { return recommendedWhisperModel(hardwareProfile(false)); };
    // Redirects are followed, but not from https down to http.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_itemRetryTimer->setObjectName(QStringLiteral("itemRetryTimer"));
    m_itemRetryTimer->setSingleShot(true);
    connect(m_itemRetryTimer, &QTimer::timeout, this, &ModelSetupManager::onItemRetryTimeout);
    m_globalRetryTimer->setObjectName(QStringLiteral("globalRetryTimer"));
    m_globalRetryTimer->setSingleShot(true);
    connect(m_globalRetryTimer, &QTimer::timeout, this, &ModelSetupManager::onRetryTimeout);
    m_fileRecheckTimer->setObjectName(QStringLiteral("fileRecheckTimer"));
    m_fileRecheckTimer->setSingleShot(true);
    // The change signals below call start() without an argument, which uses the interval set here.
    m_fileRecheckTimer->setInterval(m_timings.fileRecheckDelayMs);
    connect(m_fileRecheckTimer, &QTimer::timeout, this, &ModelSetupManager::recheckMarkedFiles);
    // Every change restarts the wait: a copy is looked at once it has stopped writing.
    connect(m_fileWatch, &QFileSystemWatcher::fileChanged, m_fileRecheckTimer, qOverload<>(&QTimer::start));
    // Folders are watched besides files because a file that is missing now can only show up as a
    // change of its folder.
    connect(m_fileWatch, &QFileSystemWatcher::directoryChanged, m_fileRecheckTimer, qOverload<>(&QTimer::start));

    // setupRequired also changes when a download completes (or an update fails on) the last
    // required model; every such change passes through itemsChanged.
    connect(this, &ModelSetupManager::itemsChanged, this, &ModelSetupManager::announceSetupStateIfChanged);
    // awaitedModelDownloading() is worked out from the entries, the download flag and the
    // selection, so a change of any of the three is passed on. The signal may therefore come
    // without the answer having changed.
    for (auto changed : {&ModelSetupManager::itemsChanged, &ModelSetupManager::isDownloadingChanged,
                         &ModelSetupManager::selectionChanged})
        connect(this, changed, this, &ModelSetupManager::awaitedModelDownloadingChanged);

    // Without a loaded backend, instance() is null, so the connection is made only when loading
    // succeeded.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &ModelSetupManager::onReachabilityChanged);
    }
}

ModelSetupManager::~ModelSetupManager()
{
    // This runs before the members and the child objects are destroyed, so the transfer is stopped
    // while they still exist.
    if (m_activeTransfer)
        m_activeTransfer->abort();
}

// The value is stored before the signal goes out: a receiver that triggers itemsChanged in turn is
// then compared with the current state and causes no second announcement. The signal itself is
// sent whether or not the value changed.
void ModelSetupManager::announceSetupState()
{
    m_announcedSetupRequired = setupRequired();
    emit setupStateChanged();
}

// Runs on each itemsChanged. Where announceSetupState() was called just before, as in
// checkStatus(), both values are equal and nothing is sent twice; after a last required download,
// true has become false and the change is announced.
void ModelSetupManager::announceSetupStateIfChanged()
{
    if (setupRequired() != m_announcedSetupRequired)
        announceSetupState();
}

// A nominal 1500 ms with a scale of 0.1 becomes 150 ms. A negative result is raised to 0, which a
// timer takes as "at the next pass of the event loop".
int ModelSetupManager::scaledDelay(int nominalMs) const
{
    return qMax(0, qRound(nominalMs * m_timings.retryDelayScale));
}

// Only the step from offline to online allows another automatic start. A repeated report of being
// online leaves m_autoStartDone as it is.
void ModelSetupManager::setOnline(bool online)
{
    if (online && !m_online)
        m_autoStartDone = false;
    m_online = online;
}

// --- Catalogue ---

bool ModelSetupManager::fileInstalled(const ModelItem &item) const
{
    // Either the user's file or the downloaded one is enough, but a mark for damage or a wrong
    // kind overrules both. The status is not asked, so this can be used to decide the status.
    return (exists(item.localPath) || exists(item.filePath)) && !item.damaged && item.wrongKind.isEmpty();
}

QString ModelSetupManager::translatedName(const ModelItem &item) const
{
    // The catalogue's text is itself the lookup key in the context "ModelSetupManager". Without a
    // translation translate() gives that text back, so a name changed in the catalogue shows
    // untranslated until the translations follow.
    return QCoreApplication::translate("ModelSetupManager", item.name.toUtf8().constData());
}

QString ModelSetupManager::translatedDescription(const ModelItem &item) const
{
    return QCoreApplication::translate("ModelSetupManager", item.description.toUtf8().constData());
}

// Builds the catalogue afresh, carries over what the old entries knew, then settles each status
// from the files on disk. It must not run during a download: the active entry is referred to by
// its index, and the byte counts are not carried over.
void ModelSetupManager::checkStatus()
{
    if (m_isDownloading) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: checkStatus() skipped — download in progress"));
        return;
    }

    const QList<ModelItem> old = m_catalogue;
    m_catalogue = ModelCatalogue::builtIn(ModelCatalogue::appDataDir(), ServiceEndpoints::modelHubUrl());
    QSettings settings;
    for (ModelItem &item : m_catalogue) {
        for (const ModelItem &previous : old) {
            if (previous.id != item.id)
                continue;
            item.url = previous.url;
            item.name = previous.name;
            item.sizeMB = previous.sizeMB;
            item.serverSha256 = previous.serverSha256;
            item.availableUrl = previous.availableUrl;
            item.availableName = previous.availableName;
            item.availableSizeMB = previous.availableSizeMB;
            // A file that has vanished is not carried over; the stored choice is then looked up
            // again below and can end as a missing one.
            if (exists(previous.localPath))
                item.localPath = previous.localPath;
            // Only a failure survives the rebuild. Done is not copied but set again below when the
            // file is installed, so a model deleted since the last look does not stay Done.
            if (previous.status == Failed) {
                item.status = Failed;
                item.error = previous.error;
            }
            break;
        }
        // A chosen file that is not there (a drive not connected, a folder moved) stays the
        // choice: the model waits for it, or for another file, and is not downloaded on its own.
        QString missingChoice;
        // With no stored choice the setting is empty, isFile() is false and missingChoice stays
        // empty, which the branches below take as "nothing is missing".
        if (item.localPath.isEmpty()) {
            const QString chosen = settings.value(localPathKey(item.id)).toString();
            if (QFileInfo(chosen).isFile())
                item.localPath = chosen;
            else
                missingChoice = chosen;
        }
        // Both marks depend on localPath being settled, and fileInstalled() below reads both
        // marks, so these steps have to stay in this order.
        item.damaged = isRememberedDamaged(item);
        item.wrongKind = wrongKindOf(item.id, item.localPath.isEmpty() ? item.filePath : item.localPath);
        // The first matching case wins. With a choice on an unplugged drive and a downloaded file
        // in place, the entry is Done and only a warning is logged; a missing choice fails the
        // entry only when there is no usable download. A wrong kind goes before damage, since its
        // message says what to do instead.
        if (fileInstalled(item)) {
            item.status = Done;
            item.error.clear();
            if (!missingChoice.isEmpty())
                MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] the chosen file %2 is missing; the downloaded "
                                                  "model is used until it is back")
                                       .arg(item.id, missingChoice));
        } else if (!item.wrongKind.isEmpty()) {
            MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 is not a model of this kind (%3); the model "
                                              "needs setting up again")
                                   .arg(item.id, item.localPath.isEmpty() ? item.filePath : item.localPath,
                                        item.wrongKind));
            setWrongKind(item, item.wrongKind);
        } else if (item.damaged) {
            item.status = Failed;
            item.failureReason = QStringLiteral("damaged");
            item.error = damagedText();
        } else if (!missingChoice.isEmpty()) {
            MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] the chosen file %2 is missing; it stays the "
                                              "choice until it is back or another file is chosen")
                                   .arg(item.id, missingChoice));
            item.status = Failed;
            item.failureReason = QStringLiteral("file_missing");
            item.error = tr("The chosen file is not there. Connect the drive it is on, or choose another file: %1")
                             .arg(QDir::toNativeSeparators(missingChoice));
        }
    }
    // Only downloaded files are compared with the server; a file the user picked has no server
    // counterpart and cannot be out of date. The pass needs the statuses and local paths settled
    // by the loop above.
    for (int i = 0; i < m_catalogue.size(); ++i) {
        ModelItem &item = m_catalogue[i];
        if (item.status != Done || !item.localPath.isEmpty())
            continue;
        item.installedSha256 = cachedLocalHash(i);
        item.serverSha256 = settings.value(QStringLiteral("models/%1/server_sha256").arg(item.id)).toString();
        // With either hash unknown the entry is not called stale. The comparison ignores case, as
        // "AB12" and "ab12" are the same hex digest.
        if (!item.installedSha256.isEmpty() && !item.serverSha256.isEmpty())
            item.isStale = item.installedSha256.compare(item.serverSha256, Qt::CaseInsensitive) != 0;
    }

    announceSetupState();
    emit itemsChanged();
    if (allComplete())
        emit pathsResolved();
    watchMarkedFiles();

    upgradeDiarizationModels();

    // The flag is set before the request, so later calls do not ask again; while offline it stays
    // unset and a later call can still ask. The callback ignores whether the fetch succeeded: an
    // automatic start that waited for it goes ahead either way, once.
    if (!m_configRequested && m_online) {
        m_configRequested = true;
        m_configFetchPending = true;
        fetchServerConfig([this](bool) {
            m_configFetchPending = false;
            if (m_autoStartAfterConfig) {
                m_autoStartAfterConfig = false;
                startAutomaticDownload();
            }
        });
    }
}

// sync() writes the choice out at once, so it is not lost if the program ends abruptly.
void ModelSetupManager::rememberLocalFile(const QString &id, const QString &path)
{
    QSettings settings;
    settings.setValue(localPathKey(id), path);
    settings.sync();
}

void ModelSetupManager::forgetLocalFile(const QString &id)
{
    QSettings settings;
    settings.remove(localPathKey(id));
    settings.sync();
}

// True as soon as a choice is stored, even when the file is not there; localPath is the field that
// tells of a file found.
bool ModelSetupManager::hasLocalChoice(const QString &id)
{
    return !localChoice(id).isEmpty();
}

QString ModelSetupManager::localChoice(const QString &id)
{
    return QSettings().value(localPathKey(id)).toString();
}

// The path the model is waiting for, which may not exist. With a stored choice on an absent drive
// localPath is empty and this still returns the chosen path, while resolvedPathForVariant() falls
// back to the download's path. The folder watch relies on that difference.
QString ModelSetupManager::ownFilePath(const ModelItem &item) const
{
    if (!item.localPath.isEmpty())
        return item.localPath;
    const QString chosen = localChoice(item.id);
    return chosen.isEmpty() ? item.filePath : chosen;
}

bool ModelSetupManager::usesLocalFile(const QString &id) const
{
    const int index = indexOf(id);
    return index >= 0 && (!m_catalogue.at(index).localPath.isEmpty() || hasLocalChoice(id));
}

// An empty answer means no objection: also for models without a speaker role and for a path with
// no file, so a missing file is not reported as one of the wrong kind.
QString ModelSetupManager::wrongKindOf(const QString &id, const QString &path)
{
    const std::optional<SpeakerModelFile::Role> role = ModelCatalogue::speakerRole(id);
    if (!role || !QFileInfo(path).isFile())
        return {};
    return SpeakerModelFile::mismatchWord(SpeakerModelFile::check(path, *role));
}

// The word names what the file is, not what was expected. Any word other than "voices" and
// "segmentation" gets the general text.
QString ModelSetupManager::wrongKindText(const QString &wrongKind)
{
    if (wrongKind == u"voices")
        return tr("The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.");
    if (wrongKind == u"segmentation")
        return tr("The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.");
    return tr("The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.");
}

// The byte counts are reset so that the progress sums stop counting the rejected file.
// checkStatus() passes item.wrongKind itself as the argument, so that field must not be cleared
// here before it is read. Telling the screens is left to the caller.
void ModelSetupManager::setWrongKind(ModelItem &item, const QString &wrongKind)
{
    item.wrongKind = wrongKind;
    item.status = Failed;
    item.failureReason = QStringLiteral("wrong_kind");
    item.error = wrongKindText(wrongKind);
    item.bytesReceived = 0;
    item.bytesTotal = 0;
}

QString ModelSetupManager::damagedText()
{
    return tr("The model file is damaged and cannot be loaded. Download it again, or choose another file.");
}

// The file is still the damaged one only if path, size and time in whole seconds all match the
// record. If 1000 bytes were remembered and the file now has 1200, the record is dropped and the
// file gets another chance. Pointing the model to another file drops it too, so this const method
// can write to the settings.
bool ModelSetupManager::isRememberedDamaged(const ModelItem &item) const
{
    QSettings settings;
    const QString path = settings.value(damagedKey(item.id, "path")).toString();
    if (path.isEmpty())
        return false;
    const QFileInfo file(item.localPath.isEmpty() ? item.filePath : item.localPath);
    if (file.filePath() == path && file.isFile() && file.size() == settings.value(damagedKey(item.id, "size")).toLongLong()
        && file.lastModified().toSecsSinceEpoch() == settings.value(damagedKey(item.id, "mtime")).toLongLong())
        return true;
    forgetDamagedFile(item.id); // replaced, or gone
    return false;
}

void ModelSetupManager::forgetDamagedFile(const QString &id) const
{
    // "path" stands for the whole record: without it the other fields are not read, and there is
    // nothing to remove or write out.
    QSettings settings;
    if (!settings.contains(damagedKey(id, "path")))
        return;
    for (const char *field : {"path", "size", "mtime"})
        settings.remove(damagedKey(id, field));
    settings.sync();
}

// The time must be stored in the same unit and the path in the same spelling that
// isRememberedDamaged() compares; otherwise the record would never match and would be forgotten at
// the next check.
void ModelSetupManager::rememberDamagedFile(const QString &id, const QFileInfo &file)
{
    QSettings settings;
    settings.setValue(damagedKey(id, "path"), file.filePath());
    settings.setValue(damagedKey(id, "size"), file.size());
    settings.setValue(damagedKey(id, "mtime"), file.lastModified().toSecsSinceEpoch());
    settings.sync();
}

// Takes a model out of use after its file failed to load. The kind is checked before damage is
// assumed, because a whole file of another kind fails too but needs a different message and no
// stored record. If the file is gone nothing is marked, as there is no size or time to remember.
// The detail only goes to the log.
void ModelSetupManager::markFileDamaged(const QString &id, const QString &detail)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    ModelItem &item = m_catalogue[index];
    const QFileInfo file(item.localPath.isEmpty() ? item.filePath : item.localPath);
    if (!file.isFile())
        return;
    // Read from the file each time, not remembered: it changes only with the file.
    if (const QString wrongKind = wrongKindOf(id, file.filePath()); !wrongKind.isEmpty()) {
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 is not a model of this kind (%3: %4); the model "
                                          "needs setting up again")
                               .arg(id, file.filePath(), wrongKind, detail));
        // A download of the entry under way replaces the file; it is left to finish.
        if (item.status == Done)
            setWrongKind(item, wrongKind);
        else
            item.wrongKind = wrongKind;
        emit itemsChanged();
        emit totalProgressChanged();
        emit allCompleteChanged();
        watchMarkedFiles();
        return;
    }
    rememberDamagedFile(id, file);
    MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 is damaged (%3); the model needs setting up again")
                           .arg(id, file.filePath(), detail));
    // The flag alone makes fileInstalled() refuse the file, even where the status is left to a
    // running download.
    item.damaged = true;
    // A download of the entry under way replaces the file; it is left to finish.
    if (item.status == Done) {
        item.status = Failed;
        item.failureReason = QStringLiteral("damaged");
        item.error = damagedText();
        item.bytesReceived = 0;
        item.bytesTotal = 0;
    }
    emit itemsChanged();
    emit totalProgressChanged();
    emit allCompleteChanged();
    watchMarkedFiles();
}

// Gives -1 for an unknown id; callers have to test for it before at(), which needs a valid index.
int ModelSetupManager::indexOf(const QString &id) const
{
    for (int i = 0; i < m_catalogue.size(); ++i) {
        if (m_catalogue.at(i).id == id)
            return i;
    }
    return -1;
}

QString ModelSetupManager::defaultIdForRole(const QString &role)
{
    return ModelCatalogue::defaultIdForRole(role);
}

// Asks for the user's own voices file on disk, not for the entry's status: a downloaded file does
// not count here, as isRequired() checks that one by its path.
bool ModelSetupManager::chosenVoicesModelPresent() const
{
    const int index = indexOf(QStringLiteral("diar_embedding"));
    return index >= 0 && exists(m_catalogue.at(index).localPath);
}

// Decides which entries setup waits for, from the general to the particular: optional ones never
// count, the two voices entries can be excused by files already present, entries without a role
// always count, and of a role's variants only the selected one does.
bool ModelSetupManager::isRequired(const ModelItem &item) const
{
    if (item.optional)
        return false;
    // An older voices file is enough, because embeddingModelPath() falls back to it. Without this,
    // setup would be demanded although speaker identification has a model to run on.
    if (item.id == u"diar_embedding" && item.status != Done
        && QFileInfo::exists(ModelCatalogue::legacyEmbeddingPath()))
        return false;
    // The call model only refines the other side of a call; speaker identification runs on the
    // voices model alone, whichever file that is: the downloaded one, the older one, or a file
    // the user chose for it (which wins over the download everywhere else too).
    if (item.id == u"diar_embedding_call" && item.status != Done
        && (QFileInfo::exists(ModelCatalogue::camPlusPlusPath())
            || QFileInfo::exists(ModelCatalogue::legacyEmbeddingPath()) || chosenVoicesModelPresent()))
        return false;
    if (item.role.isEmpty())
        return true;
    return selectedIdForRole(item.role) == item.id;
}

// A stored id is used only if it is in the catalogue and belongs to this role; one that has left
// the catalogue gives the role's default. The setting itself is left untouched.
QString ModelSetupManager::selectedIdForRole(const QString &role) const
{
    const QString stored = QSettings().value(selectionKey(role)).toString();
    if (!stored.isEmpty()) {
        const int index = indexOf(stored);
        if (index >= 0 && m_catalogue.at(index).role == role)
            return stored;
    }
    return defaultIdForRole(role);
}

// itemsChanged belongs here although no file changed: items() reports "required" for each entry,
// and that follows the selection.
void ModelSetupManager::emitSelectionSignals()
{
    emit selectionChanged();
    emit itemsChanged();
    announceSetupState();
    emit totalProgressChanged();
    emit allCompleteChanged();
}

// The choice is stored before the signals go out, so receivers that ask selectedIdForRole()
// already get the new variant. Picking the variant in effect does nothing, even if it is only the
// default and was never stored.
void ModelSetupManager::selectVariant(const QString &role, const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_catalogue.at(index).role != role) {
        MORVID_LOG_WARNING(QStringLiteral("[ModelSetup] selectVariant(%1, %2) ignored — no such variant").arg(role, id));
        return;
    }
    const QString previous = selectedIdForRole(role);
    if (previous == id)
        return;
    QSettings().setValue(selectionKey(role), id);
    MORVID_LOG_INFO(QStringLiteral("[ModelSetup] %1 model switched to %2").arg(role, id));
    emitSelectionSignals();
    // The variant left behind may be the one being fetched (or failing and waiting to try again):
    // it is not needed any more.
    dropFromBatch(previous);
    // An installed variant only needs its path passed on; one that is not installed is fetched,
    // unless a download is running.
    if (fileInstalled(m_catalogue.at(index)))
        emit pathsResolved();
    else if (!m_isDownloading)
        startDownloads(QString());
}

// Makes the first choice once and returns it; an empty result means that a choice was already
// stored. An existing install, or one with no recommendation, gets the default. A new install
// recommended "whisper_medium" stores that id, provided the small model's file is not on disk.
QString ModelSetupManager::ensureWhisperChoice(bool existingInstall, const QString &recommendedId)
{
    QSettings settings;
    const QString key = selectionKey(QStringLiteral("whisper"));
    if (!settings.value(key).toString().isEmpty())
        return {};
    const bool existing = existingInstall || QFileInfo::exists(ModelCatalogue::smallWhisperPath());
    const QString choice = (existing || recommendedId.isEmpty()) ? defaultIdForRole(QStringLiteral("whisper"))
                                                                 : recommendedId;
    settings.setValue(key, choice);
    MORVID_LOG_INFO(QStringLiteral("[ModelSetup] first whisper choice: %1 (%2)")
                       .arg(choice, existing ? QStringLiteral("existing install") : QStringLiteral("new install")));
    return choice;
}

// Tells a stored choice from the default, which selectedIdForRole() does not.
bool ModelSetupManager::hasStoredWhisperChoice()
{
    return !QSettings().value(selectionKey(QStringLiteral("whisper"))).toString().isEmpty();
}

// With no download running this is a plain selectVariant(). Otherwise the batch is cancelled, the
// new choice stored and announced, and the downloads started again for what is now required.
void ModelSetupManager::chooseWhisperDuringSetup(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_catalogue.at(index).role != u"whisper" || selectedIdForRole(QStringLiteral("whisper")) == id)
        return;
    if (!m_isDownloading) {
        selectVariant(QStringLiteral("whisper"), id);
        return;
    }
    cancelDownloads();
    QSettings().setValue(selectionKey(QStringLiteral("whisper")), id);
    MORVID_LOG_INFO(QStringLiteral("[ModelSetup] whisper model chosen during setup: %1").arg(id));
    QString hash = m_catalogue.at(index).installedSha256;
    if (hash.isEmpty())
        hash = cachedLocalHash(index);
    if (!hash.isEmpty())
        emit modelHashComputed(id, hash);
    emitSelectionSignals();
    if (fileInstalled(m_catalogue.at(index)))
        emit pathsResolved();
    // The restart waits for the next pass of the event loop, after this call and its signal
    // receivers have returned. Both conditions are asked only then, since a receiver may have
    // started a download or the new choice may already be installed.
    QTimer::singleShot(0, this, [this] {
        if (!m_isDownloading && setupRequired())
            startDownloads(m_savedToken);
    });
}

// A recommendation that is not in the catalogue is turned into an empty one, which
// ensureWhisperChoice() answers with the default. The catalogue therefore has to be filled first,
// or every recommendation is dropped.
QString ModelSetupManager::recommendedWhisperId() const
{
    const QString recommended = m_recommendWhisper ? m_recommendWhisper() : QString();
    return !recommended.isEmpty() && indexOf(recommended) >= 0 ? recommended : QString();
}

int ModelSetupManager::whisperRank(const QString &id) const
{
    return ModelCatalogue::whisperRank(id);
}

bool ModelSetupManager::fileDamaged(const QString &id) const
{
    const int index = indexOf(id);
    return index >= 0 && (m_catalogue.at(index).damaged || !m_catalogue.at(index).wrongKind.isEmpty());
}

bool ModelSetupManager::variantInstalled(const QString &id) const
{
    const int index = indexOf(id);
    return index >= 0 && fileInstalled(m_catalogue.at(index));
}

// --- Paths ---

QString ModelSetupManager::resolvedPathForVariant(const QString &id) const
{
    // Returns the path to use without checking that a file is there; only an unknown id gives an
    // empty one.
    const int index = indexOf(id);
    if (index < 0)
        return {};
    const ModelItem &item = m_catalogue.at(index);
    return item.localPath.isEmpty() ? item.filePath : item.localPath;
}

QString ModelSetupManager::whisperModelPath() const
{
    return resolvedPathForVariant(selectedIdForRole(QStringLiteral("whisper")));
}

QString ModelSetupManager::llamaModelPath() const
{
    return resolvedPathForVariant(selectedIdForRole(QStringLiteral("llama")));
}

QString ModelSetupManager::segmentationModelPath() const
{
    const int index = indexOf(QStringLiteral("diar_segmentation"));
    if (index >= 0 && !m_catalogue.at(index).localPath.isEmpty())
        return m_catalogue.at(index).localPath;
    return ModelCatalogue::segmentationPath();
}

// The user's file wins, then the newer model, then the older one. With neither on disk the newer
// model's path is returned, so a non-empty result is no proof of a file.
QString ModelSetupManager::embeddingModelPath() const
{
    const int index = indexOf(QStringLiteral("diar_embedding"));
    if (index >= 0 && !m_catalogue.at(index).localPath.isEmpty())
        return m_catalogue.at(index).localPath;
    const QString camPlusPlus = ModelCatalogue::camPlusPlusPath();
    if (QFileInfo::exists(camPlusPlus))
        return camPlusPlus;
    const QString legacy = ModelCatalogue::legacyEmbeddingPath();
    if (QFileInfo::exists(legacy))
        return legacy;
    return camPlusPlus;
}

// Unlike the other path getters this gives an empty path unless the entry is Done and its file
// exists. The model is a refinement that isRequired() can excuse, so callers must be ready to go
// without it.
QString ModelSetupManager::callEmbeddingModelPath() const
{
    const int index = indexOf(QStringLiteral("diar_embedding_call"));
    if (index < 0 || m_catalogue.at(index).status != Done)
        return {};
    const QString path = resolvedPathForVariant(QStringLiteral("diar_embedding_call"));
    return exists(path) ? path : QString();
}

bool ModelSetupManager::usesLegacyEmbeddingModel() const
{
    return embeddingModelPath() == ModelCatalogue::legacyEmbeddingPath();
}

// --- Readiness and progress ---

bool ModelSetupManager::isRoleReady(const QString &role) const
{
    const int index = indexOf(selectedIdForRole(role));
    return index >= 0 && m_catalogue.at(index).status == Done;
}

// Looks only at the selected speech and language models that are not Done. One counts if it is
// being fetched now, is part of the batch or waits in the variant queue; a download of some other
// entry alone gives false.
bool ModelSetupManager::awaitedModelDownloading() const
{
    if (!m_isDownloading)
        return false;
    for (const QString &role : {QStringLiteral("whisper"), QStringLiteral("llama")}) {
        const QString id = selectedIdForRole(role);
        const int index = indexOf(id);
        if (index < 0 || m_catalogue.at(index).status == Done)
            continue;
        if (index == m_activeIndex || m_downloadItemIds.contains(id) || m_variantQueue.contains(id))
            return true;
    }
    return false;
}

bool ModelSetupManager::setupRequired() const
{
    for (const ModelItem &item : m_catalogue) {
        if (isRequired(item) && item.status != Done)
            return true;
    }
    return false;
}

// An empty catalogue has nothing that is required and would pass as complete, so it is excluded
// explicitly.
bool ModelSetupManager::allComplete() const
{
    return !m_catalogue.isEmpty() && !setupRequired();
}

// A group without entries is not ready, rather than ready for want of anything unfinished. Every
// entry of the group counts here, optional ones too.
bool ModelSetupManager::groupReady(const QString &group) const
{
    bool any = false;
    for (const ModelItem &item : m_catalogue) {
        if (item.group != group)
            continue;
        if (item.status != Done)
            return false;
        any = true;
    }
    return any;
}

// Entries weigh by their bytes: one of 100 bytes that is Done and one of 300 with 150 received
// give 250 / 400 = 0.625. Until the exact total is known the catalogue's size stands in.
double ModelSetupManager::groupProgress(const QString &group) const
{
    double done = 0;
    double weight = 0;
    for (const ModelItem &item : m_catalogue) {
        if (item.group != group)
            continue;
        const qint64 w = item.bytesTotal >= 1 ? item.bytesTotal : qint64(item.sizeMB) * ModelCatalogue::kBytesPerMB;
        weight += double(w);
        done += item.status == Done ? double(w) : double(qMin(w, item.bytesReceived));
    }
    return weight < 1 ? 0.0 : done / weight;
}

double ModelSetupManager::totalProgress() const
{
    double done = 0;
    double weight = 0;
    for (const ModelItem &item : m_catalogue) {
        // While a group is active only its entries count; otherwise those that setup requires.
        const bool counted = m_activeGroup.isEmpty() ? isRequired(item) : item.group == m_activeGroup;
        if (!counted)
            continue;
        // Here the catalogue's size comes before the exact total, the reverse of groupProgress(),
        // so an entry's weight does not shift when its total becomes known. qMin() caps a file
        // that turns out larger than its listed size.
        const qint64 w = item.sizeMB > 0 ? qint64(item.sizeMB) * ModelCatalogue::kBytesPerMB : item.bytesTotal;
        if (w <= 0)
            continue;
        weight += double(w);
        done += item.status == Done ? double(w) : double(qMin(w, item.bytesReceived));
    }
    return weight <= 0 ? 0.0 : done / weight;
}

bool ModelSetupManager::anyModelStale() const
{
    for (const ModelItem &item : m_catalogue) {
        if (item.isStale)
            return true;
    }
    return false;
}

QString ModelSetupManager::sha256OfFile(const QString &path)
{
    return fileSha256(path);
}

// --- The screens' getters ---

QVariantList ModelSetupManager::items() const
{
    QVariantList list;
    list.reserve(m_catalogue.size());
    for (int i = 0; i < m_catalogue.size(); ++i) {
        const ModelItem &item = m_catalogue.at(i);
        // A file found on disk has no byte counts, so its status decides: 1.0 when Done, otherwise
        // 0.0. Known byte counts take over.
        double progress = item.status == Done ? 1.0 : 0.0;
        if (item.bytesTotal >= 1)
            progress = fraction(item.bytesReceived, item.bytesTotal);
        list.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("name"), translatedName(item)},
            {QStringLiteral("description"), translatedDescription(item)},
            {QStringLiteral("sizeMB"), item.sizeMB},
            {QStringLiteral("status"), item.status},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("error"), item.error},
            {QStringLiteral("failureReason"), item.status == Failed ? item.failureReason : QString()},
            {QStringLiteral("isStale"), item.isStale},
            {QStringLiteral("availableName"), item.availableName},
            {QStringLiteral("availableSizeMB"), item.availableSizeMB},
            {QStringLiteral("optional"), item.optional},
            {QStringLiteral("role"), item.role},
            {QStringLiteral("required"), isRequired(item)},
            {QStringLiteral("group"), item.group},
            {QStringLiteral("retrying"), isRetrying(i)},
        });
    }
    return list;
}

// True for the active entry after at least one failed attempt, both while it waits and while it
// downloads again. The range checks come before at(), and retryingName() and retryingError() rely
// on them when they use m_activeIndex.
bool ModelSetupManager::isRetrying(int index) const
{
    if (!m_isDownloading || index != m_activeIndex || index < 0 || index >= m_catalogue.size())
        return false;
    const ModelItem &item = m_catalogue.at(index);
    return item.attempts > 0 && (item.status == Pending || item.status == Downloading);
}

bool ModelSetupManager::retryingDownload() const
{
    return isRetrying(m_activeIndex);
}

QString ModelSetupManager::retryingName() const
{
    return retryingDownload() ? translatedName(m_catalogue.at(m_activeIndex)) : QString();
}

QString ModelSetupManager::retryingError() const
{
    return retryingDownload() ? m_catalogue.at(m_activeIndex).error : QString();
}

// Gives the text only once the selected speech model has Failed; an error while it is still being
// tried again is reported by retryingError().
QString ModelSetupManager::speechModelError() const
{
    const int index = indexOf(selectedIdForRole(QStringLiteral("whisper")));
    return index >= 0 && m_catalogue.at(index).status == Failed ? m_catalogue.at(index).error : QString();
}

QVariantList ModelSetupManager::variantsForRole(const QString &role) const
{
    const QString selected = selectedIdForRole(role);
    QVariantList list;
    for (int i = 0; i < m_catalogue.size(); ++i) {
        const ModelItem &item = m_catalogue.at(i);
        if (item.role != role)
            continue;
        // "installed" asks for the file and its marks, not the status, so a variant fetched anew
        // over a usable file still shows as installed.
        list.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("name"), translatedName(item)},
            {QStringLiteral("description"), translatedDescription(item)},
            {QStringLiteral("sizeMB"), item.sizeMB},
            {QStringLiteral("status"), item.status},
            {QStringLiteral("installed"), fileInstalled(item)},
            {QStringLiteral("selected"), item.id == selected},
            {QStringLiteral("legacy"), item.id == u"whisper_medium"},
            {QStringLiteral("progress"), fraction(item.bytesReceived, item.bytesTotal)},
            {QStringLiteral("error"), item.error},
            {QStringLiteral("failureReason"), item.status == Failed ? item.failureReason : QString()},
            {QStringLiteral("retrying"), isRetrying(i)},
            // A file of the user's is the choice, usable or not: nothing is downloaded in its place.
            {QStringLiteral("localFile"), !item.localPath.isEmpty() || hasLocalChoice(item.id)},
        });
    }
    return list;
}

QString ModelSetupManager::activeDownloadName() const
{
    if (!m_isDownloading || m_activeIndex < 0 || m_activeIndex >= m_catalogue.size())
        return {};
    return translatedName(m_catalogue.at(m_activeIndex));
}

QString ModelSetupManager::variantName(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? QString() : translatedName(m_catalogue.at(index));
}

// Done is 1.0 whatever the byte counts say, whereas items() lets known counts decide.
double ModelSetupManager::itemProgress(const QString &id) const
{
    const int index = indexOf(id);
    if (index < 0)
        return 0.0;
    const ModelItem &item = m_catalogue.at(index);
    if (item.status == Done)
        return 1.0;
    return item.bytesTotal > 0 ? fraction(item.bytesReceived, item.bytesTotal) : 0.0;
}

// -1 stands for an unknown id and is not a status.
int ModelSetupManager::itemStatus(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? -1 : m_catalogue.at(index).status;
}

// Returned whatever the status is, so the text alone does not mean that the model has failed.
QString ModelSetupManager::itemError(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? QString() : m_catalogue.at(index).error;
}

// Can be empty for a known model too: checkStatus() does not hash a file the user picked.
QString ModelSetupManager::itemInstalledSha256(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? QString() : m_catalogue.at(index).installedSha256;
}

QString ModelSetupManager::itemAvailableName(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? QString() : m_catalogue.at(index).availableName;
}

int ModelSetupManager::itemAvailableSizeMB(const QString &id) const
{
    const int index = indexOf(id);
    return index < 0 ? 0 : m_catalogue.at(index).availableSizeMB;
}
