#include "LibraryLock.h"

#include "LibraryPaths.h"
#include "Logger.h"
#include "OpenFileIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

} // namespace

LibraryLock::~LibraryLock()
{
    release();
}

void LibraryLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd); // also lets go of the lock; the file stays for the next program
    m_fd = -1;
    m_heldRoot.clear();
}

QString LibraryLock::lockFilePath(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryPaths::lockFileName());
}

LibraryLock::Outcome LibraryLock::hold(const QString &libraryRoot, bool makeFolder)
{
    m_inUseRoot.clear();
    m_problem.clear();
    const QString path = lockFilePath(libraryRoot);
    const QByteArray name = QFile::encodeName(path);
    // Reached again, under this name or another: a second lock of this process would find it in use.
    if (m_fd >= 0 && platform::isOpenOn(m_fd, name)) {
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
    if (!QFileInfo(libraryRoot).isDir()) {
        if (!makeFolder) { // a library not there yet (a drive not connected): nothing to keep others from
            m_problem = u"there is no folder %1"_s.arg(libraryRoot);
            release();
            return Outcome::NotHeld;
        }
        if (!QDir().mkpath(libraryRoot))
            return notHeld(u"cannot make the folder %1"_s.arg(libraryRoot));
    }

    // Readable and writable by whoever may write the library beside it (the umask decides, as for
    // the database), so that the programs of all who share a folder lock the same file.
    // Not inherited: a program this one starts (a restart among them) must not keep it.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    const int openError = errno;
    if (fd < 0 && openError == EACCES) // another user's lock file in a shared folder: reading is enough to lock it
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return notHeld(u"cannot open %1 (%2)"_s.arg(path, errorText(openError)));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            m_inUseRoot = libraryRoot;
            m_problem = u"another program holds the lock %1: the library is open there"_s.arg(path);
            log(Logger::Warning, m_problem + u"; Morvid does not open it"_s);
            return Outcome::InUse;
        }
        return notHeld(u"the file system of %1 takes no lock (%2)"_s.arg(path, errorText(error)));
    }
    release();
    m_fd = fd;
    m_heldRoot = libraryRoot;
    return Outcome::Held;
}
