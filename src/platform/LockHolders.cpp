#include "LockHolders.h"

#include <QByteArray>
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

} // namespace

LockHolders lockHoldersOf(int fd, QString *detail)
{
    struct stat file {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::fstat(fd, &file) != 0 || !locks.open(QIODevice::ReadOnly))
        return LockHolders::Unseen;
    // "1: FLOCK  ADVISORY  WRITE 812 fe:00:247066 0 EOF"; a line with "->" is a request that
    // waits for a lock, not a holder.
    bool othersSeen = false;
    bool ours = false;
    QStringList named;
    const uint me = ::geteuid();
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
        if (uids.contains(me))
            ours = true;
        else
            othersSeen = true;
    }
    if (detail)
        *detail = named.join(QStringLiteral("; "));
    if (ours)
        return LockHolders::Ours;
    return othersSeen ? LockHolders::OthersOnly : LockHolders::Unseen;
}

} // namespace platform
