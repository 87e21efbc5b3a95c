#include "LocalFileUrls.h"

#include <QDir>
#include <QFileInfo>

LocalFileUrls::LocalFileUrls(QObject *parent)
    : QObject(parent)
{
}

QUrl LocalFileUrls::fromPath(const QString &path) const
{
    if (path.isEmpty())
        return {};
    return QUrl::fromLocalFile(path);
}

QString LocalFileUrls::toPath(const QUrl &url) const
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // Qt's own save dialog (the one used where the platform offers none) reports a name the user
    // typed as a URL without a scheme whose text is the absolute path; a "#" or "?" in the name
    // then reads as a fragment or a query, which belong to the name.
    if (!url.scheme().isEmpty() || !url.host().isEmpty())
        return {};
    QString path = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        path += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    if (url.hasFragment())
        path += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
    if (!QDir::isAbsolutePath(path))
        return {};
    return QDir::cleanPath(path);
}

QString LocalFileUrls::savePath(const QUrl &url, const QString &suffix) const
{
    const QString path = toPath(url);
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(u'/') || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

QUrl LocalFileUrls::inHome(const QString &fileName) const
{
    return QUrl::fromLocalFile(QDir(QDir::homePath()).filePath(fileName));
}
