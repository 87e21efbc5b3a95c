#include "MediaResourceCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcMediaCopies, "morvid.platform.mediacopies")

namespace platform {

MediaResourceCopies::MediaResourceCopies(QObject *parent)
    : QObject(parent)
{
}

MediaResourceCopies::~MediaResourceCopies() = default;

QUrl MediaResourceCopies::playableUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return url;
    const QString resource = QLatin1Char(':') + url.path();
    const auto known = m_copies.constFind(resource);
    if (known != m_copies.constEnd())
        return *known;

    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/morvid-media-XXXXXX"));
        if (!m_folder->isValid()) {
            qCWarning(lcMediaCopies) << "no folder for media copies:" << m_folder->errorString();
            m_folder.reset();
            return url;
        }
    }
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
