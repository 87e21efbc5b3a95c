/*
 * Derives the library's paths from one process-wide root and clears out what still lies in the
 * application data folder. tmpDir and sidecarsDir look the root up on each call, so their answer
 * changes once setLibraryRoot has run. migrateSideFiles and removeStaleTmp compare the old folder
 * with that answer before touching a file, so the root has to be set first: without it both paths
 * are the same folder and they do nothing. migrateSideFiles moves each file through moveFile,
 * which can be repeated after an interrupted run.
 */
#include "LibraryPaths.h"

#include "Logger.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

// The mutex and the root are function-local statics, made on first use, so a call during another
// file's static initialisation finds them ready. rootValue() hands out a bare reference and must
// be used only with this mutex held.
QMutex &rootMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &rootValue()
{
    static QString root;
    return root;
}

QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The library's folder of the given name, or the application data folder's while no root is set.
QString libraryFolder(const QString &name)
{
    QString base = LibraryPaths::libraryRoot();
    if (base.isEmpty())
        base = appDataDir();
    return base + QLatin1Char('/') + name;
}

} // namespace

QString libraryRootFor(const QString &storageDirectory)
{
    // Cleaning drops a trailing slash, which would leave fileName() empty: "/data/morvid/" becomes
    // "/data/morvid" and is returned as the library, while "/data" gives "/data/Morvid".
    const QString cleaned = QDir::cleanPath(storageDirectory);
    const QString appName = QStringLiteral("Morvid");
    // A folder named like the application is taken as the library itself, whatever its case:
    // this is a naming rule for the user's choice, not a comparison of two paths.
    if (QFileInfo(cleaned).fileName().compare(appName, Qt::CaseInsensitive) == 0)
        return cleaned;
    return QDir(cleaned).filePath(appName);
}

QString recordsDirFor(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryPaths::recordsDirName());
}

QString databasePathFor(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryPaths::databaseFileName());
}

void LibraryPaths::setLibraryRoot(const QString &root)
{
    // An empty root stays empty when cleaned, so it still means that no root is set.
    const QString cleaned = QDir::cleanPath(root);
    QMutexLocker lock(&rootMutex());
    rootValue() = cleaned;
}

QString LibraryPaths::libraryRoot()
{
    QMutexLocker lock(&rootMutex());
    return rootValue();
}

QString LibraryPaths::tmpDir()
{
    return libraryFolder(tmpDirName());
}

QString LibraryPaths::sidecarsDir()
{
    return libraryFolder(sidecarsDirName());
}

Qt::CaseSensitivity LibraryPaths::pathCaseSensitivity()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool LibraryPaths::samePath(const QString &a, const QString &b)
{
    // canonicalFilePath() is empty for a path that does not exist, which is what sends the
    // comparison to the cleaned paths below.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA.compare(canonicalB, pathCaseSensitivity()) == 0;
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), pathCaseSensitivity()) == 0;
}

namespace {

// Whether two files hold the same bytes; false when either cannot be read.
bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    // Reading 1 MiB at a time keeps memory use flat for large files. An empty read before the end
    // means a read error and counts as different, which also keeps the loop from spinning.
    constexpr qint64 Chunk = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray x = first.read(Chunk);
        const QByteArray y = second.read(Chunk);
        if (x.isEmpty() || x != y)
            return false;
    }
    return second.atEnd();
}

} // namespace

bool LibraryPaths::moveFile(const QString &source, const QString &destination)
{
    const qint64 sourceSize = QFileInfo(source).size();
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too: the
    // name is taken either way.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        // An earlier run may have died after the copy but before deleting the source: then the
        // destination holds the same bytes. Anything else is another file of the same name, and
        // both stay where they are.
        if (sameContent(source, destination))
            return QFile::remove(source);
        MORVID_LOG_WARNING(QStringLiteral("[LibraryPaths] %1 already holds another file; %2 stays where it is")
                               .arg(destination, source));
        return false;
    }

    if (QFile::rename(source, destination))
        return true;

    const QString partial = destination + partialSuffix();
    // QFile::copy refuses an existing target, so a partial file from an interrupted run would
    // block every later attempt.
    QFile::remove(partial);
    const bool copied = QFile::copy(source, partial) && QFileInfo(partial).size() == sourceSize;
    // When the source cannot be deleted the result is false although the destination is complete;
    // the next call finds equal content and only retries the deletion.
    if (copied && QFile::rename(partial, destination))
        return QFile::remove(source);

    QFile::remove(partial);
    return false;
}

int LibraryPaths::migrateSideFiles(int *leftBehind)
{
    if (leftBehind)
        *leftBehind = 0;

    const QString oldPath = appDataDir() + QLatin1Char('/') + sidecarsDirName();
    const QString newPath = sidecarsDir();
    if (samePath(oldPath, newPath) || !QFileInfo::exists(oldPath))
        return 0;

    QDir oldDir(oldPath);
    const QStringList files =
        oldDir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Sub-folders are not listed, so a folder holding nothing else also ends here; rmdir deletes
    // only an empty directory and leaves that one alone.
    if (files.isEmpty()) {
        QDir().rmdir(oldPath);
        return 0;
    }

    if (!platform::makePrivateFolders(newPath)) {
        MORVID_LOG_WARNING(
            QStringLiteral("[LibraryPaths] cannot create %1; %2 side file(s) stay in the app's data folder")
                .arg(newPath)
                .arg(files.size()));
        if (leftBehind)
            *leftBehind = int(files.size());
        return 0;
    }

    int moved = 0;
    int failed = 0;
    for (const QString &name : files) {
        const QString destination = newPath + QLatin1Char('/') + name;
        // Permissions are narrowed only after a successful move, since after a clash the
        // destination is another file that must stay untouched.
        if (moveFile(oldDir.filePath(name), destination)) {
            platform::narrowToOwner(destination); // an earlier version's, made under the umask
            ++moved;
        } else {
            ++failed;
        }
    }
    // This fails while files are left behind, which keeps them in place for the next call to try
    // again.
    QDir().rmdir(oldPath);

    MORVID_LOG_INFO(
        QStringLiteral("[LibraryPaths] %1 side file(s) moved from the app's data folder to the library, %2 left behind")
            .arg(moved)
            .arg(failed));
    if (leftBehind)
        *leftBehind = failed;
    return moved;
}

int LibraryPaths::removeStaleTmp()
{
    const QString oldPath = appDataDir() + QLatin1Char('/') + tmpDirName();
    // With no root set, tmpDir() is this very folder, so the check also protects scratch files
    // that may be in use.
    if (samePath(oldPath, tmpDir()) || !QFileInfo::exists(oldPath))
        return 0;

    QDir oldDir(oldPath);
    int removed = 0;
    const QStringList files =
        oldDir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : files) {
        // A file that cannot be removed is left out of the count and keeps the folder in place, as
        // rmdir then fails.
        if (QFile::remove(oldDir.filePath(name)))
            ++removed;
    }
    QDir().rmdir(oldPath);
    return removed;
}
