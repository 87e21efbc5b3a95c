#pragma once

// Holds a lock at a path the way a running program does, until destroyed or released: what a test
// plants to stand for another program that holds the single-instance guard or has the library
// open. A lock file with flock (the guard; the library lock file as earlier versions hold it), a
// folder itself (the library folder, as the latest earlier versions hold it too), or the library
// lock file as this version holds it (opened for writing, write-locked with F_OFD_SETLK and
// flocked).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class HeldInstanceLock
{
public:
    enum class Kind { File, Folder, Library };

    explicit HeldInstanceLock(const QString &path, Kind kind = Kind::File)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == Kind::Folder) {
            m_fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } else {
            QDir().mkpath(QFileInfo(path).path());
            m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        }
        if (m_fd >= 0 && kind == Kind::Library) {
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0)
                release();
        }
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            release();
    }
    ~HeldInstanceLock() { release(); }
    HeldInstanceLock(const HeldInstanceLock &) = delete;
    HeldInstanceLock &operator=(const HeldInstanceLock &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};
