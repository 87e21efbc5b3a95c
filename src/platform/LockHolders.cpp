#include "LockHolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

// The uids a process runs under (real, effective, saved, file system), from its status; empty when
// the process cannot be seen: gone, or hidden from other users (hidepid), which this user's own
// processes never are.
QList<uint> uidsOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("Uid:"))
            continue;
        QList<uint> uids;
        for (const QByteArray &field : line.mid(4).simplified().split(' ')) {
            bool ok = false;
            const uint uid = field.toUInt(&ok);
            if (ok)
                uids << uid;
        }
        return uids;
    }
    return {};
}

// The device and inode of a /proc/locks entry, "MAJ:MIN:INO" with the device numbers in hex.
bool namesFile(const QByteArray &field, const struct stat &file)
{
    const QList<QByteArray> parts = field.split(':');
    if (parts.size() != 3)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    bool okInode = false;
    const uint devMajor = parts[0].toUInt(&okMajor, 16);
    const uint devMinor = parts[1].toUInt(&okMinor, 16);
    const qulonglong inode = parts[2].toULongLong(&okInode, 10);
    return okMajor && okMinor && okInode && devMajor == major(file.st_dev) && devMinor == minor(file.st_dev)
           && inode == qulonglong(file.st_ino);
}

// Whether the lock lines of a descriptor's fdinfo ("lock:\t1: FLOCK ADVISORY WRITE 812
// fe:00:247066 0 EOF") name the file: the kernel lists there the locks that this descriptor's open
// file (or, for a byte-range lock of the process, the process) holds now.
bool fdinfoHoldsLockOn(const QString &fdinfo, const struct stat &file)
{
    QFile info(fdinfo);
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : info.readAll().split('\n')) {
        if (!line.startsWith("lock:"))
            continue;
        const QList<QByteArray> fields = line.mid(5).simplified().split(' ');
        if (fields.size() >= 6 && fields[1] != "->" && namesFile(fields[5], file))
            return true;
    }
    return false;
}

// Whether the process holds a lock on the file through one of its descriptors, as its own fdinfo
// shows: proof that the process is a holder now, which a pid in /proc/locks is not (it names the
// process that took the lock, which may have ended while a child it gave the descriptor to holds
// on, and its pid been given to another process since).
// The caller's own descriptor (asking) is not looked at: it may hold a lock of another kind already.
bool processHoldsLockOn(const QString &pid, const struct stat &file, int asking)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList entries = QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const bool self = pid.toLongLong() == qint64(::getpid());
    for (const QString &fd : entries) {
        if (self && fd.toInt() == asking)
            continue;
        struct stat open {};
        if (::stat(QFile::encodeName(fds + u'/' + fd).constData(), &open) != 0 || open.st_dev != file.st_dev
            || open.st_ino != file.st_ino)
            continue;
        if (fdinfoHoldsLockOn(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid, fd), file))
            return true;
    }
    return false;
}

// A process of this user that holds a lock on the file now; empty when none is shown to. Every
// process of the user is looked at, those that /proc/locks names first.
QString ownHolderOf(const struct stat &file, const QList<qint64> &named, int asking)
{
    const uint me = ::geteuid();
    QStringList pids;
    for (qint64 pid : named)
        pids << QString::number(pid);
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : all) {
        bool number = false;
        entry.toLongLong(&number);
        if (number && !pids.contains(entry))
            pids << entry;
    }
    for (const QString &pid : std::as_const(pids)) {
        if (uidsOf(pid.toLongLong()).value(1, uint(-1)) == me && processHoldsLockOn(pid, file, asking))
            return pid;
    }
    return QString();
}

} // namespace

LockHolders lockHoldersOf(int fd, QString *detail)
{
    struct stat file {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::fstat(fd, &file) != 0 || !locks.open(QIODevice::ReadOnly))
        return LockHolders::Unseen;
    // "1: FLOCK  ADVISORY  WRITE 812 fe:00:247066 0 EOF"; a line with "->" is a request that
    // waits for a lock, not a holder.
    QList<qint64> pids;
    QStringList named;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] == "->" || !namesFile(fields[5], file))
            continue;
        bool ok = false;
        const qint64 pid = fields[4].toLongLong(&ok);
        if (!ok || pid <= 0) // a lock of an open file description (OFDLCK) names no process
            continue;
        const QList<uint> uids = uidsOf(pid);
        named << (uids.isEmpty() ? QStringLiteral("pid %1, not visible").arg(pid)
                                 : QStringLiteral("pid %1, uid %2").arg(pid).arg(uids.value(1, uids.first())));
        pids << pid;
    }
    if (pids.isEmpty()) {
        if (detail)
            detail->clear();
        return LockHolders::Unseen;
    }
    const QString own = ownHolderOf(file, pids, fd);
    if (!own.isEmpty())
        named << QStringLiteral("pid %1 of this user holds it").arg(own);
    if (detail)
        *detail = named.join(QStringLiteral("; "));
    return own.isEmpty() ? LockHolders::OthersOnly : LockHolders::Ours;
}

} // namespace platform
