// Importing audio and video files into the library: the background checks and copies, and adding
// a copy as a recording with a title and date worked out from the file (ImportTitleRules).

#include "RecordingManager.h"

#include "AudioFinalizer.h"
#include "AudioProbe.h"
#include "ImportTitleRules.h"
#include "LibraryPaths.h"
#include "Logger.h"
#include "PrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QSet>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace {

// The reasons that make importCheck set "refuse"; any other reason is still reported as the
// problem, but with "refuse" false. The set is a function-local static because C++ guarantees one
// thread-safe construction, and importCheck runs on worker threads as well as on the caller's.
const QSet<QString> &refusedProblems()
{
    static const QSet<QString> refused = {u"unreadable"_s, u"no_audio"_s, u"no_decoder"_s, u"missing"_s};
    return refused;
}

// Only files of this computer are imported. Anything else (http:, or names FFmpeg would read as
// a protocol such as concat: or subfile:) has no local path and is reported as missing.
QString localPathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // A plain path put into a QUrl, such as /home/me/talk.wav, has no scheme and is accepted here;
    // a URL with a foreign scheme gives an empty string.
    return url.scheme().isEmpty() ? url.toString(QUrl::PreferLocalFile) : QString();
}

QUrl urlOf(const QVariant &element)
{
    return element.toUrl();
}

} // namespace

// Uses no member state, so that checkImportsAsync can call it on a worker thread; the FFmpeg path
// is passed in for that reason.
QVariantMap RecordingManager::importCheck(const QUrl &file, const QString &ffmpegPath)
{
    const QString path = localPathOf(file);
    AudioProbe::TranscribeCheck probe;
    if (path.isEmpty())
        probe.reason = u"missing"_s;
    else
        probe = AudioProbe::canTranscribe(path, ffmpegPath);
    // Without a local path the name is taken from the URL's own path, so the answer can still say
    // which item it concerns.
    return {
        {u"name"_s, QFileInfo(path.isEmpty() ? file.path() : path).fileName()},
        {u"seconds"_s, probe.seconds},
        {u"problem"_s, probe.reason},
        {u"refuse"_s, refusedProblems().contains(probe.reason)},
        {u"codec"_s, probe.codec},
    };
}

// Returns at once with a request id; the answers follow together in importChecked under the same
// id, in the order of the files. The counter is shared with copyFilesToRecordsDirAsync, so ids do
// not collide between checks and copies. A run stopped at quit answers with fewer entries than
// files.
int RecordingManager::checkImportsAsync(const QVariantList &files)
{
    const int requestId = ++m_lastRequestId;
    QList<QUrl> urls;
    urls.reserve(files.size());
    for (const QVariant &element : files)
        urls.append(urlOf(element));
    auto *watcher = new QFutureWatcher<QVariantList>(this);
    connect(watcher, &QFutureWatcher<QVariantList>::finished, this, [this, watcher, requestId] {
        emit importChecked(requestId, watcher->result());
        watcher->deleteLater();
    });
    // The worker gets copies of the URLs, the FFmpeg path and the m_stopping pointer rather than
    // this, so it does not reach into the manager from another thread.
    watcher->setFuture(QtConcurrent::run([urls, ffmpeg = m_ffmpegPath, stopping = m_stopping] {
        QVariantList checks;
        for (const QUrl &url : urls) {
            if (stopping->load())
                break; // quitting: nobody waits for the answer
            checks.append(importCheck(url, ffmpeg));
        }
        return checks;
    }));
    return requestId;
}

// The same check done on the calling thread, which waits until the probe has finished.
QVariantMap RecordingManager::checkImport(const QUrl &file)
{
    return importCheck(file, m_ffmpegPath);
}

// Returns the path of the finished copy, or an empty string after any failure. A null stop means
// that the copy cannot be cancelled; otherwise the flag is looked at before each block.
QString RecordingManager::copyOneFileToRecordsDir(const QString &sourcePath, const QString &recordsDir,
                                                  const std::atomic<bool> *stop)
{
    const QFileInfo source(sourcePath);
    if (sourcePath.isEmpty() || !source.isFile()) {
        qCritical() << "Source file does not exist:" << sourcePath;
        return QString();
    }
    if (!platform::makePrivateFolders(recordsDir)) {
        qCritical() << "Failed to create Records directory:" << recordsDir;
        return QString();
    }
    const QDir folder(recordsDir);
    QString target = folder.filePath(source.fileName());
    // If talk.mp3 is taken the next tries are talk_1.mp3 and talk_2.mp3; completeBaseName keeps
    // inner dots, so a.b.wav becomes a.b_1.wav. The link test is separate because exists() is
    // false for a link whose target is gone.
    for (int counter = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++counter)
        target = folder.filePath(u"%1_%2.%3"_s.arg(source.completeBaseName()).arg(counter).arg(source.suffix()));

    // Block by block into "<target>.moving", so that a copy can stop at quit, and a copy cut short
    // never looks like a recording; the name is taken only when the copy is whole.
    const QString partial = target + LibraryPaths::partialSuffix();
    QFile in(sourcePath);
    QFile out(partial);
    // The copy is the user's alone, like every recording, whatever the imported file allowed.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::NewOnly, platform::privateFilePermissions())) {
        qCritical() << "Failed to copy file from" << sourcePath << "to" << target << ":"
                    << (in.isOpen() ? out.errorString() : in.errorString());
        return QString();
    }
    // Ends a started copy: the partial file is removed and the empty result is handed on to the
    // caller.
    auto abandon = [&](const char *why) {
        qCritical() << "Failed to copy file from" << sourcePath << "to" << target << ":" << why;
        out.close();
        out.remove();
        return QString();
    };
    // Blocks of 1 MiB (1 << 20 = 1048576 bytes). The buffer need not be cleared, as only the n
    // bytes just read are written out.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        if (stop && stop->load())
            return abandon("cancelled at quit");
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0)
            return abandon("read error");
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n)
            return abandon("write error");
    }
    // The flush brings out late write errors, such as a full disk, and makes size() complete. A
    // source that grew or shrank during the copy fails here too.
    if (!out.flush() || out.size() != in.size())
        return abandon("incomplete copy");
    // The original's own bits (a read-only file stays so); others get nothing of a recording.
    out.setPermissions(in.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
    // Closed before the rename, because Windows does not rename a file that is still held open.
    out.close();
    // QFile::rename never replaces a file, so a name taken meanwhile fails the copy.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        qCritical() << "Failed to copy file from" << sourcePath << "to" << target;
        return QString();
    }
    qDebug() << "File copied successfully:" << sourcePath << "->" << target;
    return target;
}

QString RecordingManager::copyFileToRecordsDir(const QString &sourceFilePath, const QString &recordsDir)
{
    return copyOneFileToRecordsDir(sourceFilePath, recordsDir);
}

// Gives one result per source in input order, announced by importFileCopied as each copy ends,
// then importCopiesFinished. A failed copy counts as an empty string, so the indexes keep matching
// the sources.
int RecordingManager::copyFilesToRecordsDirAsync(const QVariantList &files, const QString &recordsDir)
{
    const int requestId = ++m_lastRequestId;
    QStringList sources;
    sources.reserve(files.size());
    for (const QVariant &element : files) {
        const QUrl url = urlOf(element);
        sources.append(url.isLocalFile() ? url.toLocalFile() : element.toString());
    }
    auto *watcher = new QFutureWatcher<QString>(this);
    // The destructor finds its unfinished copy requests among the children by this name.
    watcher->setObjectName(importCopiesName());
    connect(watcher, &QFutureWatcher<QString>::resultReadyAt, this, [this, watcher, sources, requestId](int index) {
        // Copies up to here are the listeners' (see the destructor).
        watcher->setProperty("announced", std::max(watcher->property("announced").toInt(), index + 1));
        emit importFileCopied(requestId, index, index < sources.size() ? sources.at(index) : QString(),
                              watcher->resultAt(index));
    });
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, requestId] {
        emit importCopiesFinished(requestId);
        watcher->deleteLater();
    });
    // A QPromise delivers each result as it is added, so the first copies can be announced while
    // later ones still run.
    watcher->setFuture(QtConcurrent::run([sources, recordsDir, stopping = m_stopping](QPromise<QString> &promise) {
        for (const QString &source : sources) {
            if (stopping->load())
                break;
            promise.addResult(copyOneFileToRecordsDir(source, recordsDir, stopping.get()));
        }
    }));
    return requestId;
}

int RecordingManager::addImportedRecording(const QString &filePath, const QString &kindName,
                                           const QString &originalPath)
{
    // The name comes from the original, since the copy may have gained a counter such as _1.
    const QString source = originalPath.isEmpty() ? filePath : originalPath;
    const QString name = QFileInfo(source).completeBaseName().trimmed();
    const ImportDate date = importRecordingDate(source, QDateTime::currentDateTime());
    // The fallback to the present time serves only the title and the log; date.dateTime itself is
    // passed on below, even when invalid.
    const QDateTime shown = date.dateTime.isValid() ? date.dateTime.toLocalTime() : QDateTime::currentDateTime();
    // A name like Interview is kept and gives "Interview - yyyy-MM-dd HH:mm:ss" with the values
    // filled in; a machine-made one is replaced by kindName and a time without seconds.
    const bool machineMade = isMachineMadeFileName(name);
    const QString title = machineMade ? kindName + u" - "_s + shown.toString(u"yyyy-MM-dd HH:mm"_s)
                                      : name + u" - "_s + shown.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    Logger::instance()->log(Logger::Info,
                            u"[Import] %1: %2, dated %3 from %4"_s.arg(
                                Logger::fileLabel(source),
                                machineMade ? u"machine-made name, title will be generated"_s : u"name kept as title"_s,
                                shown.toString(u"yyyy-MM-dd HH:mm"_s), importDateSourceName(date.source)),
                            QStringLiteral(__FILE__));
    // The length 0 makes addRecording measure the file. machineMade is stored as title_generated,
    // which later allows setGeneratedTitle to replace the title.
    return addRecording(title, filePath, 0, machineMade, date.dateTime);
}

// Decided by the absence of a loudness sidecar next to the file, not by a stored mark. A recording
// without a path, or an unknown id, is not imported.
bool RecordingManager::isImported(int recordingId)
{
    const QString path = stringColumn(u"file_path"_s, recordingId);
    return !path.isEmpty() && !AudioFinalizer::hasLoudnessSidecar(path);
}

int RecordingManager::probeDurationSeconds(const QString &filePath)
{
    return AudioProbe::durationSeconds(filePath, m_ffmpegPath, false);
}
