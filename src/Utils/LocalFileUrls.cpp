#include "LocalFileUrls.h"

#include <QDir>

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
    if (!url.isLocalFile())
        return {};
    return url.toLocalFile();
}

QUrl LocalFileUrls::inHome(const QString &fileName) const
{
    return QUrl::fromLocalFile(QDir(QDir::homePath()).filePath(fileName));
}
