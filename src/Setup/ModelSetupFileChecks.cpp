// The second look at a marked model file (damaged, missing, of the wrong kind) when it changes
// while the program runs: a file put back whole is taken again without a restart.
#include "ModelSetupManager.h"

#include "LocalModelFiles.h"
#include "ModelCatalogue.h"
#include "Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The folder that holds the path, or the nearest one above it that exists (a folder of a drive
// not connected): a file created there shows as a change of that folder.
QString nearestFolder(const QString &path)
{
    QDir dir = QFileInfo(path).absoluteDir();
    while (!dir.exists() && !dir.isRoot()) {
        if (!dir.cdUp())
            break;
    }
    return dir.exists() ? dir.absolutePath() : QString();
}

struct FileState
{
    QDateTime modified;
    qint64 size = -1;
};

FileState stateOf(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() ? FileState{file.lastModified(), file.size()} : FileState{};
}

} // namespace

bool ModelSetupManager::isFileMarked(const ModelItem &item) const
{
    return item.status == Failed
           && (item.failureReason == u"damaged" || item.failureReason == u"file_missing"
               || item.failureReason == u"wrong_kind");
}

void ModelSetupManager::watchMarkedFiles()
{
    QSet<QString> wanted;
    for (const ModelItem &item : std::as_const(m_catalogue)) {
        if (!isFileMarked(item))
            continue;
        const QString path = ownFilePath(item);
        if (QFileInfo(path).isFile())
            wanted.insert(path);
        if (const QString folder = nearestFolder(path); !folder.isEmpty())
            wanted.insert(folder);
    }
    // A file replaced by another (a rename onto it) leaves the watch: it is added again.
    const QStringList watched = m_fileWatch->files() + m_fileWatch->directories();
    QStringList gone;
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_fileWatch->removePaths(gone);
    QStringList added;
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        m_fileWatch->addPaths(added);
}

void ModelSetupManager::recheckMarkedFiles()
{
    for (const ModelItem &item : std::as_const(m_catalogue)) {
        if (!isFileMarked(item) || m_fileRechecks.contains(item.id))
            continue;
        const QString id = item.id;
        const QString path = ownFilePath(item);
        const ModelFileFormat::Kind kind = ModelFileFormat::kindForPath(item.filePath);
        const std::optional<SpeakerModelFile::Role> role = ModelCatalogue::speakerRole(id);
        const FileState before = stateOf(path);
        m_fileRechecks.insert(id);
        auto *watcher = new QFutureWatcher<QString>(this);
        connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, id, path, before] {
            watcher->deleteLater();
            m_fileRechecks.remove(id);
            onFileRechecked(id, path, watcher->result(), before.modified, before.size);
        });
        watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path, kind, role] {
            return QFileInfo(path).isFile() ? LocalModelFiles::fileProblem(path, kind, role) : QStringLiteral("missing");
        }));
    }
    watchMarkedFiles();
}

void ModelSetupManager::onFileRechecked(const QString &id, const QString &path, const QString &problem,
                                        const QDateTime &modified, qint64 size)
{
    const int index = indexOf(id);
    if (index < 0 || !isFileMarked(m_catalogue.at(index)) || ownFilePath(m_catalogue.at(index)) != path)
        return;
    // Changed while it was read: the change has restarted the wait, and the next look decides.
    const FileState now = stateOf(path);
    if (now.size != size || now.modified != modified) {
        m_fileRecheckTimer->start();
        return;
    }

    ModelItem &item = m_catalogue[index];
    const QString previousReason = item.failureReason;
    const bool chosen = hasLocalChoice(id);
    if (problem == u"missing") {
        if (chosen || previousReason == u"file_missing")
            return; // still waits for the file
        // The damaged or wrong file of a download is gone: the model is downloaded again.
        forgetDamagedFile(id);
        item.damaged = false;
        item.wrongKind.clear();
        item.status = Pending;
        item.failureReason.clear();
        item.error.clear();
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] %2 is gone; the model is downloaded again").arg(id, path));
    } else if (problem.isEmpty()) {
        MORVID_LOG_INFO(QStringLiteral("ModelSetupManager: [%1] %2 changed and is a whole model again; it is used")
                            .arg(id, path));
        forgetDamagedFile(id);
        item.damaged = false;
        item.wrongKind.clear();
        if (chosen)
            item.localPath = path;
        announceItemUsable(index);
        watchMarkedFiles();
        return;
    } else if (problem == u"voices" || problem == u"segmentation" || problem == u"other") {
        forgetDamagedFile(id);
        item.damaged = false;
        if (chosen)
            item.localPath = path;
        setWrongKind(item, problem);
        MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 changed and is not a model of this kind (%3)")
                               .arg(id, path, item.wrongKind));
    } else {
        // Cut short or not laid out as a model (a copy still under way when it settled): damaged,
        // also at the next start while it stays so.
        if (chosen)
            item.localPath = path;
        item.wrongKind.clear();
        item.damaged = true;
        rememberDamagedFile(id, QFileInfo(path));
        item.status = Failed;
        item.failureReason = QStringLiteral("damaged");
        item.error = damagedText();
        if (previousReason != u"damaged")
            MORVID_LOG_WARNING(QStringLiteral("ModelSetupManager: [%1] %2 changed and is damaged (%3)").arg(id, path, problem));
    }
    emit itemsChanged();
    emit totalProgressChanged();
    watchMarkedFiles();
}

void ModelSetupManager::announceItemUsable(int index)
{
    ModelItem &item = m_catalogue[index];
    item.status = Done;
    item.error.clear();
    item.failureReason.clear();
    item.bytesReceived = item.bytesTotal >= 1 ? item.bytesTotal : 1;
    // Copies: a receiver may build the catalogue afresh (checkStatus), and with it the entry.
    const QString id = item.id;
    const QString role = item.role;
    const QString group = item.group;
    emit itemsChanged();
    announceSetupState();
    emit totalProgressChanged();
    emit allCompleteChanged();
    // The engines take the path again and the recordings that waited for the model go on.
    emit itemReady(id, role, group);
    if (allComplete())
        emit pathsResolved();
}
