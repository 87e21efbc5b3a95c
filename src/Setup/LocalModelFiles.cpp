#include "LocalModelFiles.h"

#include "ModelFileFormat.h"
#include "ModelCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

using ModelFileFormat::Kind;

namespace {

Kind kindFromName(const QString &kind)
{
    if (kind == u"whisper")
        return Kind::Whisper;
    if (kind == u"gguf")
        return Kind::Gguf;
    if (kind == u"onnx")
        return Kind::Onnx;
    return Kind::Unknown;
}

} // namespace

LocalModelFiles::LocalModelFiles(QObject *parent)
    : QObject(parent)
{
}

QString LocalModelFiles::fileKind(const QString &id) const
{
    QString installPath;
    for (const ModelItem &item : ModelCatalogue::builtIn(QString(), QUrl())) {
        if (item.id == id)
            installPath = item.filePath;
    }
    switch (ModelFileFormat::kindForPath(installPath)) {
    case Kind::Whisper:
        return QStringLiteral("whisper");
    case Kind::Gguf:
        return QStringLiteral("gguf");
    case Kind::Onnx:
        return QStringLiteral("onnx");
    case Kind::Unknown:
        break;
    }
    return {};
}

QString LocalModelFiles::localPath(const QUrl &url) const
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QUrl LocalModelFiles::startFolder() const
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return QUrl::fromLocalFile(!downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : QDir::homePath());
}

bool LocalModelFiles::isFile(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool LocalModelFiles::matchesKind(const QString &path, const QString &kind) const
{
    return !path.isEmpty() && ModelFileFormat::hasExpectedHeader(path, kindFromName(kind));
}

void LocalModelFiles::checkFile(const QString &path, const QString &kind)
{
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path, kind] {
        watcher->deleteLater();
        emit fileChecked(path, kind, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &LocalModelFiles::fileProblem, path, kind));
}

QString LocalModelFiles::fileProblem(const QString &path, const QString &kind)
{
    const Kind expected = kindFromName(kind);
    if (path.isEmpty() || !ModelFileFormat::hasExpectedHeader(path, expected))
        return QStringLiteral("kind");
    switch (ModelFileFormat::checkStructure(path, expected)) {
    case ModelFileFormat::Structure::Whole:
        return {};
    case ModelFileFormat::Structure::Truncated:
        return QStringLiteral("incomplete");
    case ModelFileFormat::Structure::Malformed:
        break;
    }
    return QStringLiteral("kind");
}
