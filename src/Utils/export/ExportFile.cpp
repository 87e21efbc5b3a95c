#include "ExportFile.h"

#include "ExportDocument.h"
#include "platform/FileReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <utility>

namespace {

// A new export is readable as any new file of the user is (the mask of the process applies).
constexpr QFileDevice::Permissions kNewFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther;
constexpr int kLinkDepth = 128;
constexpr int kNameTries = 16;

thread_local QString lastFailure;

// The files being written, for abandonAll(): registered once open, until commit() or the end.
struct Registry
{
    QMutex mutex;
    QSet<ExportFile *> writing;
    bool abandoned = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

QString ExportFile::takeLastFailure()
{
    return std::exchange(lastFailure, QString());
}

bool ExportFile::failed(const QString &reason)
{
    m_failure = reason;
    if (!reason.isEmpty())
        lastFailure = reason;
    return false;
}

ExportFile::ExportFile(const QString &target)
    : m_target(target)
{
}

ExportFile::~ExportFile()
{
    {
        QMutexLocker lock(&registry().mutex);
        registry().writing.remove(this);
    }
    if (!m_finished && m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

void ExportFile::abandonAll()
{
    QMutexLocker lock(&registry().mutex);
    registry().abandoned = true;
    for (ExportFile *file : std::as_const(registry().writing)) {
        file->m_abandoned = true;
        // The writer goes on into a file without a name, which goes when it is closed.
        QFile::remove(file->m_writtenPath);
    }
    registry().writing.clear();
}

bool ExportFile::open(QIODevice::OpenMode mode)
{
    QFileInfo target(m_target);
    for (int depth = 0; depth < kLinkDepth && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    m_target = target.filePath();
    if (target.isDir())
        return failed(qt_error_string(EISDIR));
    if (target.exists() && !target.isWritable())
        return failed(qt_error_string(EACCES));

    const QDir folder = target.absoluteDir();
    removeLeftovers(folder);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QString name = QStringLiteral(".morvid-export-%1.tmp") // see removeLeftovers()
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_file.setFileName(folder.filePath(name));
        // A replaced file's permissions are given once the file is there; until then only the
        // user reads it.
        const QFileDevice::Permissions permissions =
            target.exists() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : kNewFilePermissions;
        if (m_file.open(mode | QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
            if (platform::holdFileBeingWritten(m_file.handle(), m_file.fileName()) == platform::WriteHold::Lost) {
                m_file.close(); // another program's clean-up took it
                continue;
            }
            if (target.exists())
                m_file.setPermissions(target.permissions());
            QMutexLocker lock(&registry().mutex);
            if (registry().abandoned) {
                m_file.close();
                m_file.remove();
                return false;
            }
            m_writtenPath = m_file.fileName();
            registry().writing.insert(this);
            return true;
        }
        if (!QFileInfo::exists(m_file.fileName())) // not a name that was taken: nothing can be made in that folder
            return failed(m_file.errorString());
    }
    return failed(m_file.errorString());
}

bool ExportFile::commit()
{
    if (!m_file.isOpen() || m_finished)
        return false;
    m_finished = true;
    // The file takes the target's place while it is still open, and so held: another program's
    // clean-up could otherwise take it for a leftover in between.
    bool written = !m_cancelled && m_file.error() == QFileDevice::NoError && m_file.flush();
    if (written)
        platform::flushToDisk(m_file.handle());
    QString reason;
    bool abandoned = false;
    if (!written) {
        // Why the file could not be written, from the system: a write that came short (a full
        // disk, a file size limit) leaves no reason behind, as Qt keeps the system's only when
        // nothing at all was written, so the file is written to once more, which then fails at
        // once. What it holds is discarded anyway. A cancel without a failed write has none.
        const QString known = m_file.error() != QFileDevice::NoError ? m_file.errorString() : QString();
        m_file.unsetError();
        m_file.write("\n", 1);
        const bool failedAgain = !m_file.flush() || m_file.error() != QFileDevice::NoError;
        reason = failedAgain ? m_file.errorString() : known;
    }
    {
        QMutexLocker lock(&registry().mutex);
        registry().writing.remove(this);
        abandoned = m_abandoned;
        written = written && !abandoned && platform::replaceFile(m_file.fileName(), m_target, &reason);
    }
    m_file.close();
    if (written)
        return true;
    if (abandoned) {
        qCDebug(lcExport) << "[TextExporter] Export abandoned at quit:" << m_target;
        return false; // its file is gone already
    }
    if (!m_cancelled)
        qCWarning(lcExport) << "[TextExporter] Failed to write file:" << m_target << reason;
    m_file.remove();
    return failed(reason);
}

void ExportFile::removeLeftovers(const QDir &folder)
{
    // Only names of the form open() gives: a user's own ".morvid-export-notes.tmp" is not ours.
    static const QRegularExpression ownName =
        ExportDocument::compiledPattern(QRegularExpression::anchoredPattern(QStringLiteral("\\.morvid-export-[0-9a-f]{8}\\.tmp")));
    const QStringList leftovers = folder.entryList({QStringLiteral(".morvid-export-*.tmp")},
                                                   QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : leftovers) {
        if (ownName.match(name).hasMatch() && platform::removeUnlessHeld(folder.filePath(name)))
            qCDebug(lcExport) << "[TextExporter] Removed a file an earlier export left:" << name;
    }
}
