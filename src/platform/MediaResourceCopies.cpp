#include "MediaResourceCopies.h"

#include "OpenFileIdentity.h"
#include "OwnFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcMediaCopies, "morvid.platform.mediacopies")

namespace platform {

namespace {

const QString kFolderPrefix = QStringLiteral("morvid-media-");

int openFolder(const QByteArray &path)
{
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

MediaResourceCopies::MediaResourceCopies(QObject *parent)
    : QObject(parent)
{
}

MediaResourceCopies::~MediaResourceCopies()
{
    m_folder.reset(); // removed while still held: no other start takes it for a leftover meanwhile
    if (m_folderLock >= 0)
        ::close(m_folderLock);
}

bool MediaResourceCopies::makeFolder()
{
    // Another start removes what it finds unheld: a folder it took in the moment between making
    // and locking is given up for a new one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' + kFolderPrefix + QStringLiteral("XXXXXX"));
        if (!folder->isValid()) {
            qCWarning(lcMediaCopies) << "no folder for media copies:" << folder->errorString();
            return false;
        }
        const QByteArray path = QFile::encodeName(folder->path());
        const int fd = openFolder(path);
        if (fd < 0)
            continue;
        // A file system that takes no lock (EWOULDBLOCK is the only "held elsewhere"): used as it
        // is; another start cannot lock it either and leaves it alone.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!taken || !isOpenOn(fd, path)) {
            ::close(fd);
            continue;
        }
        m_folder = std::move(folder);
        m_folderLock = fd;
        return true;
    }
    qCWarning(lcMediaCopies) << "no folder for media copies: each one made was removed by another start";
    return false;
}

int MediaResourceCopies::removeLeftovers()
{
    // The temporary folder may be one that others write and that is not sticky: each leftover is
    // opened without following links, checked to be the user's, and emptied and removed through
    // what was opened, never by a path that could lead elsewhere by then.
    const int temp = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0)
        return 0;
    int removed = 0;
    const QStringList names = QDir(QDir::tempPath())
                                  .entryList({kFolderPrefix + u'*'}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden
                                                                         | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QByteArray entry = QFile::encodeName(name);
        const int fd = ::openat(temp, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        struct stat named {};
        // Held: a running program plays from it. Still at its name once locked: no other start
        // removed it and made its own there meanwhile.
        if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(temp, entry.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev
            && named.st_ino == info.st_ino) {
            if (removeContent(fd) == 0 && ::unlinkat(temp, entry.constData(), AT_REMOVEDIR) == 0)
                ++removed;
            else
                qCWarning(lcMediaCopies) << "cannot remove the leftover media copies in" << QDir(QDir::tempPath()).filePath(name);
        }
        ::close(fd);
    }
    ::close(temp);
    return removed;
}

QUrl MediaResourceCopies::playableUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return url;
    const QString resource = QLatin1Char(':') + url.path();
    const auto known = m_copies.constFind(resource);
    if (known != m_copies.constEnd())
        return *known;

    if (!m_folder && !makeFolder())
        return url;
    // The resource's own path below the folder: two languages' clips of the same name stay apart.
    const QString copy = m_folder->filePath(url.path().mid(1));
    const qint64 size = QFileInfo(resource).size();
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(resource, copy)
        || QFileInfo(copy).size() != size) {
        qCWarning(lcMediaCopies) << "cannot copy" << url.toString() << "to a local file";
        QFile::remove(copy);
        return url;
    }
    const QUrl local = QUrl::fromLocalFile(copy);
    m_copies.insert(resource, local);
    return local;
}

} // namespace platform
