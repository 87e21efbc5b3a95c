#include "LibraryLock.h"

#include "LibraryPaths.h"
#include "LockHolders.h"
#include "OwnFolders.h"
#include "Logger.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

void log(int level, const QString &message)
{
    Logger::instance()->log(level, u"Library lock: "_s + message, QStringLiteral(__FILE__));
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The lock of this user's programs on this computer for the library folder itself, whatever stands
// in it: a lock file named after the folder (computer, device and inode) in a folder of the user's
// own under the user's state folder (XDG_STATE_HOME, else ~/.local/state), where the program keeps
// what lasts from one start to the next; its two folders of the program's own are opened without
// following links and must be the user's, as the cache and settings folders are. Empty when the
// library folder or that folder cannot be had.
QString folderLockPath(const QString &libraryRoot)
{
    struct stat folder {};
    if (::stat(QFile::encodeName(libraryRoot).constData(), &folder) != 0)
        return QString();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + u"/.local/state"_s;
    const QString locks = QDir::cleanPath(state) + u"/Morvid/library-locks"_s;
    const platform::OwnFolder own = platform::openOwnFolderPath(locks, 2, true);
    if (!own.found.isEmpty())
        log(own.fd >= 0 ? Logger::Warning : Logger::Critical, u"the folder of this computer's library locks: "_s + own.found);
    if (own.fd < 0)
        return QString();
    ::close(own.fd);
    const QString host = QSysInfo::machineHostName().replace(u'/', u'_');
    return u"%1/%2-%3-%4.lock"_s.arg(locks, host, QString::number(qulonglong(folder.st_dev), 16),
                                     QString::number(qulonglong(folder.st_ino)));
}

// A folder that others may put things in and that this user cannot clear: sticky, and another's.
bool isStickyFolderOfAnother(const QString &folder)
{
    struct stat status {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 && (status.st_mode & S_ISVTX) != 0
           && status.st_uid != ::geteuid();
}

} // namespace

LibraryLock::~LibraryLock()
{
    release();
}

void LibraryLock::release()
{
    // A lock file made here, in a folder that has not become a library (a move cancelled there, a
    // library not found), goes: still held, so no program can be using it. Any other stays for the
    // next program; closing lets go of the locks.
    if (m_file.madeFile() && !QFileInfo(databasePathFor(m_heldRoot)).isFile())
        m_file.releaseAndRemove();
    else
        m_file.release();
    m_folder.releaseAndRemove(); // named after the folder alone: only the next holder needs it
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
    m_heldRoot.clear();
}

void LibraryLock::swap(LibraryLock &other) noexcept
{
    m_file.swap(other.m_file);
    m_folder.swap(other.m_folder);
    std::swap(m_folderFd, other.m_folderFd);
    m_heldRoot.swap(other.m_heldRoot);
    m_inUseRoot.swap(other.m_inUseRoot);
    m_unlockableRoot.swap(other.m_unlockableRoot);
    m_problem.swap(other.m_problem);
}

QString LibraryLock::lockFilePath(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryPaths::lockFileName());
}

LibraryLock::Outcome LibraryLock::hold(const QString &libraryRoot, bool makeFolder)
{
    m_inUseRoot.clear();
    m_unlockableRoot.clear();
    m_problem.clear();
    const QString lockFile = lockFilePath(libraryRoot);
    // Reached again, under this name or another: a second lock of this process would find it in use.
    if (m_file.holds(lockFile) || (m_folder.isHeld() && m_folder.holds(folderLockPath(libraryRoot)))) {
        m_heldRoot = libraryRoot;
        return Outcome::Held;
    }

    auto notHeld = [this](const QString &problem) {
        m_problem = problem;
        log(Logger::Warning, problem + u"; Morvid goes on without the lock, so another Morvid could open this library "
                                       "at the same time"_s);
        release();
        return Outcome::NotHeld;
    };
    auto inUse = [this, &libraryRoot](const QString &problem) {
        m_inUseRoot = libraryRoot;
        m_problem = problem;
        log(Logger::Warning, m_problem + u"; Morvid does not open it"_s);
        return Outcome::InUse;
    };
    if (!QFileInfo(libraryRoot).isDir()) {
        if (!makeFolder) { // a library not there yet (a drive not connected): nothing to keep others from
            m_problem = u"there is no folder %1"_s.arg(libraryRoot);
            release();
            return Outcome::NotHeld;
        }
        if (!platform::makePrivateFolders(libraryRoot))
            return notHeld(u"cannot make the folder %1"_s.arg(libraryRoot));
    }

    // The lock of the latest earlier versions on the folder itself, first, as they take it. Anyone
    // who can read the folder can take it: only one of this user's programs keeps the library closed.
    int folderFd = ::open(QFile::encodeName(libraryRoot).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0 && ::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const bool held = error == EWOULDBLOCK;
        QString holders;
        const platform::LockHolders who = held ? platform::lockHoldersOf(folderFd, &holders) : platform::LockHolders::Unseen;
        ::close(folderFd);
        folderFd = -1;
        if (held && who != platform::LockHolders::OthersOnly)
            return inUse(u"another program holds the library folder %1: the library is open there"_s.arg(libraryRoot));
        if (held)
            log(Logger::Warning, u"another user's program holds a lock on the library folder %1 (%2); it keeps no "
                                 "Morvid of this user out"_s.arg(libraryRoot, holders));
        else // a network share: a lock there needs a descriptor open for writing, which a folder never is
            log(Logger::Info, u"the library folder %1 takes no lock (%2); the lock file %3 holds it"_s.arg(
                                  libraryRoot, errorText(error), lockFile));
    }

    platform::PrivateLockFile file;
    platform::PrivateLockFile::Outcome outcome = file.hold(lockFile);
    // In a sticky folder of another user's, what another user put in the lock file's place cannot be
    // replaced, and used to keep the library shut at every start: this computer's lock alone holds
    // it then, and programs on other computers that share the folder are not kept out.
    const bool keptInPlace = outcome == platform::PrivateLockFile::Outcome::Failed
                             && (file.error() == EPERM || file.error() == EACCES) && isStickyFolderOfAnother(libraryRoot);
    platform::PrivateLockFile folder;
    const QString folderLock = folderLockPath(libraryRoot);
    if (outcome == platform::PrivateLockFile::Outcome::Held || keptInPlace) {
        const auto folderOutcome =
            folderLock.isEmpty() ? platform::PrivateLockFile::Outcome::Failed : folder.hold(folderLock);
        if (folderOutcome == platform::PrivateLockFile::Outcome::InUse) {
            file.release();
            if (folderFd >= 0)
                ::close(folderFd);
            return inUse(u"another Morvid of this user holds the library folder %1 (%2): the library is open there"_s.arg(
                libraryRoot, folderLock));
        }
        if (folderOutcome == platform::PrivateLockFile::Outcome::Held && keptInPlace) {
            log(Logger::Warning, file.problem() + u", in a folder of another user's that keeps it there; this "
                                                  "computer's lock %1 holds the library, but Morvid on another "
                                                  "computer that shares the folder is not kept out"_s.arg(folderLock));
            outcome = platform::PrivateLockFile::Outcome::Held;
        } else if (folderOutcome != platform::PrivateLockFile::Outcome::Held && !keptInPlace) {
            log(Logger::Info, u"the library folder %1 has no lock of this computer's (%2); the lock file %3 holds it"_s.arg(
                                  libraryRoot, folderLock.isEmpty() ? u"no folder for it"_s : folder.problem(), lockFile));
        }
    }
    if (outcome != platform::PrivateLockFile::Outcome::Held) {
        folder.releaseAndRemove();
        if (folderFd >= 0)
            ::close(folderFd);
    }
    switch (outcome) {
    case platform::PrivateLockFile::Outcome::Held:
        break;
    case platform::PrivateLockFile::Outcome::InUse:
        return inUse(file.problem() + u": the library is open there"_s);
    case platform::PrivateLockFile::Outcome::Unwritable:
        return notHeld(file.problem());
    case platform::PrivateLockFile::Outcome::Failed:
        m_unlockableRoot = libraryRoot;
        m_problem = u"the lock file %1 of the library in %2 cannot be held: %3"_s.arg(lockFile, libraryRoot, file.problem());
        log(Logger::Critical, m_problem + u"; Morvid does not open this library, since another Morvid could then "
                                          "open it at the same time"_s);
        return Outcome::Unlockable;
    }
    if (!file.replaced().isEmpty())
        log(Logger::Warning, file.replaced());
    release();
    m_file.swap(file);
    m_folder.swap(folder);
    m_folderFd = folderFd;
    m_heldRoot = libraryRoot;
    return Outcome::Held;
}
