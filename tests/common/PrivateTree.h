#pragma once

// What of a folder tree other users may use: the check that the program's own folders and files
// are the user's alone, whatever the umask they were made under. Tests run as root, which reads
// through any mode, so the modes themselves are what is checked.

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Every folder or file at or below root that group or others may read, write or enter, as
// "<path> <octal mode>"; links are neither followed nor listed. Empty when there is none.
inline QStringList openToOthers(const QString &root)
{
    QStringList open;
    auto check = [&open](const QString &path) {
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode)
            && (status.st_mode & 077) != 0)
            open << path + u' ' + QString::number(status.st_mode & 07777, 8);
    };
    check(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        check(it.next());
    return open;
}

// The mode bits of what lies at path (the link itself for a link); -1 when nothing.
inline int modeOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The process's umask for as long as it lives; the one before comes back after.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : m_before(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_before); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_before;
};
