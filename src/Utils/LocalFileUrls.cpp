#include "LocalFileUrls.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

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

namespace {

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// Linux and Windows take at most 255 bytes (UTF-16 units on Windows) for one name.
constexpr qsizetype kMaxNameBytes = 255;

} // namespace

QString LocalFileUrls::savePath(const QUrl &url, const QString &suffix) const
{
    const QString path = toPath(url);
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(u'/')
        || QFileInfo(path).fileName().endsWith(u'.' + suffix, Qt::CaseInsensitive)) {
        return path;
    }
    return path.endsWith(u'.') ? QString(path + suffix) : QString(path + u'.' + suffix);
}

QUrl LocalFileUrls::proposedSaveFile(const QString &title, const QString &suffix) const
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    const QString extension = u'.' + suffix;
    const qsizetype room = kMaxNameBytes - extension.toUtf8().size();
    QString name;
    qsizetype bytes = 0;
    for (const char32_t c : QStringView(title).toUcs4()) {
        if (isBidiControl(c) || QChar::isNonCharacter(c))
            continue;
        QString piece;
        if (QChar::category(c) == QChar::Other_Control)
            piece = QChar::isSpace(c) ? QStringLiteral(" ") : QString();
        else if (c < 0x80 && refused.contains(QChar(c)))
            piece = QStringLiteral("_");
        else
            piece = QString::fromUcs4(&c, 1);
        bytes += piece.toUtf8().size();
        if (bytes > room)
            break;
        name += piece;
    }
    return QUrl::fromLocalFile(QDir(QDir::homePath()).filePath(name + extension));
}

QUrl LocalFileUrls::folderOrHome(const QUrl &folder) const
{
    if (folder.isLocalFile() && QFileInfo(folder.toLocalFile()).isDir())
        return folder;
    return QUrl::fromLocalFile(QDir::homePath());
}

void LocalFileUrls::openDialogIn(QObject *dialog, const QUrl &folder) const
{
    if (!dialog)
        return;
    const QString previous = QDir::currentPath();
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : QString();
    const bool moved = !path.isEmpty() && QFileInfo(path).isDir() && QDir::setCurrent(path);
    QMetaObject::invokeMethod(dialog, "open");
    if (moved)
        QDir::setCurrent(previous);
}
