#include "LibraryMove.h"

#include "LibraryPaths.h"
#include "Logger.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStorageInfo>

#include <algorithm>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void log(int level, const QString &message)
{
    Logger::instance()->log(level, u"[LibraryMove] "_s + message, QStringLiteral(__FILE__));
}

QString normalized(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// Side names of the database that belong to it but are never copied.
const QStringList &databaseCopySuffixes()
{
    static const QStringList suffixes = {u".bak"_s, u".enc.tmp"_s, u".plain.tmp"_s};
    return suffixes;
}

QString journalSuffix() { return u"-journal"_s; }

QMutex &probeMutex()
{
    static QMutex mutex;
    return mutex;
}

LibraryMove::AvailableBytes &probeOverride()
{
    static LibraryMove::AvailableBytes probe;
    return probe;
}

qint64 availableBytesAt(const QString &path)
{
    {
        QMutexLocker lock(&probeMutex());
        if (probeOverride())
            return probeOverride()(path);
    }
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

// Every file below folder, hidden ones included, as paths relative to root.
QStringList filesBelow(const QString &root, const QString &folder, bool includePartial)
{
    QStringList files;
    const QDir rootDir(root);
    QDirIterator it(rootDir.filePath(folder), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!includePartial && path.endsWith(LibraryPaths::partialSuffix()))
            continue;
        files.append(rootDir.relativeFilePath(path));
    }
    return files;
}

// A journal entry names a file of a library below the target root: nothing absolute, nothing
// that climbs out of the root.
bool isLibraryRelativePath(const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return false;
    const QStringList parts = relative.split(u'/');
    if (parts.contains(u".."_s) || parts.contains(u"."_s) || parts.contains(QString()))
        return false;
    if (parts.size() == 1)
        return relative == LibraryMove::databaseFileName()
               || relative == LibraryMove::databaseFileName() + journalSuffix();
    return parts.first() == LibraryPaths::recordsDirName() || parts.first() == LibraryPaths::sidecarsDirName();
}

// Removes what an earlier, interrupted move to root wrote there, as its journal lists it.
int rollBackInterruptedMove(const QString &root)
{
    const QString journalPath = QDir(root).filePath(LibraryMove::journalFileName());
    QFile journal(journalPath);
    if (!journal.exists())
        return 0;
    int removed = 0;
    if (journal.open(QIODevice::ReadOnly)) {
        while (!journal.atEnd()) {
            QByteArray line = journal.readLine();
            if (!line.endsWith('\n'))
                continue; // cut short by the kill: its file was not begun
            line.chop(1);
            const QString relative = QString::fromUtf8(line);
            if (!isLibraryRelativePath(relative))
                continue;
            const QString destination = QDir(root).filePath(relative);
            QFile::remove(destination + LibraryPaths::partialSuffix());
            if (QFile::remove(destination))
                ++removed;
        }
        journal.close();
    }
    QFile::remove(journalPath);
    log(Logger::Warning, u"removed %1 file(s) of an interrupted move to %2"_s.arg(removed).arg(root));
    return removed;
}

// True when "Records" or "sidecars" below root hold any file, or a stray database journal lies
// in root (it would be played back into the database copied next to it).
bool targetHoldsLibraryFiles(const QString &root)
{
    if (QFileInfo(QDir(root).filePath(LibraryMove::databaseFileName() + journalSuffix())).exists())
        return true;
    for (const QString &folder : {LibraryPaths::recordsDirName(), LibraryPaths::sidecarsDirName()}) {
        QDirIterator it(QDir(root).filePath(folder), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        if (it.hasNext())
            return true;
    }
    return false;
}

// Where a move's own files are listed before they are written (see the class comment).
class MoveJournal
{
public:
    explicit MoveJournal(const QString &root)
        : m_file(QDir(root).filePath(LibraryMove::journalFileName()))
    {
    }
    bool open()
    {
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
                           platform::privateFilePermissions());
    }
    bool add(const QString &relative)
    {
        const QByteArray line = relative.toUtf8() + '\n';
        return m_file.write(line) == line.size();
    }
    void remove()
    {
        m_file.close();
        m_file.remove();
    }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
};

} // namespace

QString LibraryMove::databaseFileName() { return LibraryPaths::databaseFileName(); }

QString LibraryMove::journalFileName() { return u".morvid-move.journal"_s; }

QStringList LibraryMove::libraryFolders()
{
    return {LibraryPaths::recordsDirName(), LibraryPaths::sidecarsDirName(), LibraryPaths::tmpDirName()};
}

bool LibraryMove::containsLibrary(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(databaseFileName())).isFile();
}

QStringList LibraryMove::libraryFiles(const QString &root)
{
    QStringList files = filesBelow(root, LibraryPaths::recordsDirName(), false)
                        + filesBelow(root, LibraryPaths::sidecarsDirName(), false);
    files.sort(Qt::CaseSensitive);
    const QString journal = databaseFileName() + journalSuffix();
    if (QFileInfo(QDir(root).filePath(journal)).isFile())
        files.append(journal);
    if (containsLibrary(root))
        files.append(databaseFileName());
    return files;
}

void LibraryMove::setAvailableBytesProbe(AvailableBytes probe)
{
    QMutexLocker lock(&probeMutex());
    probeOverride() = std::move(probe);
}

int LibraryMove::copyFileChunked(const QString &source, const QString &destination, qint64 &done, qint64 total,
                                 const Progress &progress, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return int(CopyFailed);
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(u"cannot read %1: %2"_s.arg(source, in.errorString()));
    // Unbuffered, so that a full disk shows at the write that hits it. The copy is the user's
    // alone, whatever the source allowed others (an earlier version's library).
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, platform::privateFilePermissions()))
        return fail(u"cannot write %1: %2"_s.arg(destination, out.errorString()));

    if (in.size() > 0) {
        std::unique_ptr<char[]> buffer(new char[kChunkBytes]);
        while (true) {
            const qint64 got = in.read(buffer.get(), kChunkBytes);
            if (got < 0 || (got == 0 && !in.atEnd()))
                return fail(u"cannot read %1: %2"_s.arg(source, in.errorString()));
            if (got > 0) {
                // A short write is retried so that a full disk reports its own error.
                for (qint64 written = 0; written < got;) {
                    const qint64 n = out.write(buffer.get() + written, got - written);
                    if (n <= 0)
                        return fail(u"cannot write %1: %2"_s.arg(destination, out.errorString()));
                    written += n;
                }
                done += got;
                if (progress && !progress(done, total))
                    return CopyCancelled;
            }
            if (in.atEnd() || got == 0)
                break;
        }
    }
    // The old folder is deleted once the move is committed: the copy must be on the disk by then,
    // not only in the page cache.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return fail(u"cannot write %1: %2"_s.arg(destination, out.errorString()));
    out.close();

    const QDateTime modified = QFileInfo(source).lastModified();
    if (modified.isValid()) {
        QFile stamp(destination);
        if (stamp.open(QIODevice::ReadWrite)) {
            stamp.setFileTime(modified, QFileDevice::FileModificationTime);
            stamp.close();
        }
    }
    return Copied;
}

int LibraryMove::discardInterruptedMove(const QString &root)
{
    return rollBackInterruptedMove(root);
}

LibraryMove::Result LibraryMove::moveLibrary(const QString &from, const QString &to, const Progress &progress,
                                             const HoldTarget &holdTarget)
{
    Result result;
    const Qt::CaseSensitivity cs = LibraryPaths::pathCaseSensitivity();

    const QString canonicalFrom = QFileInfo(from).canonicalFilePath();
    const QString canonicalTo = QFileInfo(to).canonicalFilePath();
    const bool same = !canonicalFrom.isEmpty() && !canonicalTo.isEmpty()
                          ? canonicalFrom.compare(canonicalTo, cs) == 0
                          : normalized(from).compare(normalized(to), cs) == 0;
    if (same) {
        result.status = SameFolder;
        return result;
    }
    if (!containsLibrary(from)) {
        result.status = NotALibrary;
        return result;
    }
    const QString target = normalized(to) + u'/';
    bool inside = false;
    for (const QString &folder : libraryFolders())
        inside = inside || target.startsWith(normalized(QDir(from).filePath(folder)) + u'/', cs);
    // Nothing at the target is read, removed or written before it is held: another program may
    // have its library there, or wait to make one, and a killed copy's files may be its own now.
    bool held = false;
    auto hold = [&] {
        held = !holdTarget || holdTarget(to);
        if (!held)
            result.error = u"%1 is open in another program"_s.arg(to);
        return held;
    };
    if (!inside && QFileInfo(to).isDir() && !hold())
        return result;
    if (!inside)
        rollBackInterruptedMove(to);
    if (containsLibrary(to)) {
        result.status = TargetHasLibrary;
        return result;
    }
    if (inside) {
        result.status = TargetInsideLibrary;
        return result;
    }
    // Files already at the target would be overwritten, and deleted again by a roll back.
    if (targetHoldsLibraryFiles(to)) {
        result.error = u"%1 already holds library files; choose an empty folder"_s.arg(to);
        return result;
    }

    const QStringList files = libraryFiles(from);
    const QDir source(from);
    for (const QString &relative : files)
        result.totalBytes += QFileInfo(source.filePath(relative)).size();

    QString probePath = normalized(to);
    while (!probePath.isEmpty() && !QFileInfo::exists(probePath)) {
        const QString parent = QFileInfo(probePath).path();
        if (parent == probePath)
            break;
        probePath = parent;
    }
    const qint64 available = availableBytesAt(probePath);
    if (available >= 0 && available < result.totalBytes + kSpaceMarginBytes) {
        result.status = NotEnoughSpace;
        return result;
    }

    if (!platform::makePrivateFolders(to)) {
        result.error = u"cannot create %1"_s.arg(to);
        return result;
    }
    if (!held && !hold())
        return result; // the folder just made stays, as the folders of a rolled-back copy do

    const QDir destinationRoot(to);
    MoveJournal journal(to);
    if (!journal.open()) {
        result.error = u"cannot write %1"_s.arg(journal.path());
        return result;
    }
    QStringList copied;
    auto rollBack = [&] {
        for (const QString &path : std::as_const(copied))
            QFile::remove(path);
        journal.remove();
    };

    qint64 done = 0;
    for (const QString &relative : files) {
        const QString sourceFile = source.filePath(relative);
        const QString destination = destinationRoot.filePath(relative);
        const QString partial = destination + LibraryPaths::partialSuffix();
        const QString folder = QFileInfo(destination).path();
        if (!platform::makePrivateFolders(folder)) {
            result.error = u"cannot create %1"_s.arg(folder);
            rollBack();
            return result;
        }
        if (!journal.add(relative)) {
            result.error = u"cannot write %1"_s.arg(journal.path());
            rollBack();
            return result;
        }
        QFile::remove(partial);
        QString copyError;
        const int outcome = copyFileChunked(sourceFile, partial, done, result.totalBytes, progress, &copyError);
        if (outcome != Copied) {
            QFile::remove(partial);
            rollBack();
            if (outcome == CopyCancelled)
                result.status = Cancelled;
            else
                result.error = copyError;
            return result;
        }
        if (QFileInfo(partial).size() != QFileInfo(sourceFile).size()) {
            QFile::remove(partial);
            rollBack();
            result.error = u"the copy of %1 has the wrong size"_s.arg(sourceFile);
            return result;
        }
        // Nothing of the user's can be here (checked above); only a file this move wrote.
        QFile::remove(destination);
        if (!QFile::rename(partial, destination)) {
            QFile::remove(partial);
            rollBack();
            result.error = u"cannot rename %1"_s.arg(partial);
            return result;
        }
        copied.append(destination);
        ++result.filesCopied;
    }

    if (progress)
        progress(result.totalBytes, result.totalBytes);
    // The journal stays until the caller has recorded the new place (finishMove): killed before
    // that, the next start finds the copy as the leftovers of this move, not as a library.
    result.status = Ok;
    log(Logger::Info, u"copied %1 file(s), %2 bytes, to %3"_s.arg(result.filesCopied).arg(result.totalBytes).arg(to));
    return result;
}

bool LibraryMove::finishMove(const QString &root)
{
    const QString journal = QDir(root).filePath(journalFileName());
    if (!QFileInfo::exists(journal))
        return false;
    if (!QFile::remove(journal))
        log(Logger::Warning, u"could not delete %1"_s.arg(journal));
    return true;
}

int LibraryMove::deleteLibrary(const QString &root)
{
    const QDir dir(root);
    QStringList targets = libraryFiles(root);
    for (const QString &suffix : databaseCopySuffixes())
        targets.append(databaseFileName() + suffix);
    targets.append(journalFileName());
    // Never copied: the program that opens a library locks a file of its own there.
    targets.append(LibraryPaths::lockFileName());
    for (const QString &folder : {LibraryPaths::recordsDirName(), LibraryPaths::sidecarsDirName()}) {
        for (const QString &relative : filesBelow(root, folder, true)) {
            if (relative.endsWith(LibraryPaths::partialSuffix()))
                targets.append(relative);
        }
    }
    const QDir tmp(dir.filePath(LibraryPaths::tmpDirName()));
    for (const QString &name : tmp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        targets.append(LibraryPaths::tmpDirName() + u'/' + name);

    int left = 0;
    for (const QString &relative : std::as_const(targets)) {
        const QString path = dir.filePath(relative);
        QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!QFile::remove(path)) {
            log(Logger::Warning, u"could not delete %1"_s.arg(path));
            ++left;
        }
    }

    QStringList folders;
    for (const QString &folder : {LibraryPaths::recordsDirName(), LibraryPaths::sidecarsDirName()}) {
        QDirIterator it(dir.filePath(folder), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            folders.append(it.next());
    }
    std::stable_sort(folders.begin(), folders.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : std::as_const(folders))
        QDir().rmdir(folder);
    for (const QString &folder : libraryFolders())
        dir.rmdir(folder);
    QDir().rmdir(root);

    log(Logger::Info, u"deleted the library in %1 (%2 file(s) left)"_s.arg(root).arg(left));
    return left;
}
