/*
 * Answers what a file picker must know about a model file: the kind and speaker role an entry
 * wants, where to start looking, and whether a chosen file fits. Quick questions are answered
 * directly, while checkFile sends the full check to a worker and reports by signal. Kinds and
 * roles come in as words and are turned into enums before fileProblem runs its tests, from the
 * header to the structure to the speaker settings.
 */
#include "LocalModelFiles.h"

#include "ModelCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

using ModelFileFormat::Kind;

namespace {

// The comparison is case-sensitive, so "GGUF" gives Unknown just as an empty word does.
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
    // Only the extension of the install path counts here, so base folder and hub can stay empty:
    // "llama_model" gives "/models/Qwen3.5-2B-Q4_K_M.gguf" and thus "gguf". An id without an entry
    // leaves the path empty, which ends as Unknown.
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

QString LocalModelFiles::fileRole(const QString &id) const
{
    const std::optional<SpeakerModelFile::Role> role = ModelCatalogue::speakerRole(id);
    if (!role)
        return {};
    return *role == SpeakerModelFile::Role::Segmentation ? QStringLiteral("segmentation") : QStringLiteral("voices");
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

void LocalModelFiles::checkFile(const QString &path, const QString &kind, const QString &role)
{
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so that even a check that ends at once is reported. The watcher
    // is a child of this object and goes with it, after which no signal is sent.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path, kind, role] {
        // The deletion waits for the event loop, so the result can still be read on the next line.
        watcher->deleteLater();
        emit fileChecked(path, kind, role, watcher->result());
    });
    // The worker gets copies of the strings and calls a static method, so it never touches this
    // object.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [path, kind, role] { return fileProblem(path, kind, role); }));
}

QString LocalModelFiles::fileProblem(const QString &path, const QString &kind, const QString &role)
{
    std::optional<SpeakerModelFile::Role> speakerRole;
    if (role == u"segmentation")
        speakerRole = SpeakerModelFile::Role::Segmentation;
    else if (role == u"voices")
        speakerRole = SpeakerModelFile::Role::Voices;
    return fileProblem(path, kindFromName(kind), speakerRole);
}

QString LocalModelFiles::fileProblem(const QString &path, Kind expected, std::optional<SpeakerModelFile::Role> role)
{
    // The cheap test comes first. A file that can't be opened fails it too and is reported as
    // "kind".
    if (path.isEmpty() || !ModelFileFormat::hasExpectedHeader(path, expected))
        return QStringLiteral("kind");
    switch (ModelFileFormat::checkStructure(path, expected)) {
    case ModelFileFormat::Structure::Whole:
        break;
    case ModelFileFormat::Structure::Truncated:
        return QStringLiteral("incomplete");
    case ModelFileFormat::Structure::Malformed:
        return QStringLiteral("kind");
    }
    if (!role)
        return {};
    const SpeakerModelFile::Verdict verdict = SpeakerModelFile::check(path, *role);
    // Settings that cannot be read after the framing was found whole: the file changed meanwhile.
    return verdict == SpeakerModelFile::Verdict::Unreadable ? QStringLiteral("kind")
                                                            : SpeakerModelFile::mismatchWord(verdict);
}
