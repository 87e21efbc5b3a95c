#include "ChildProcesses.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <unistd.h>

namespace ChildProcesses {

QList<qint64> list()
{
    QList<qint64> children;
    const qint64 self = ::getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (command) state ppid ...": the command may hold spaces and parentheses, so the
        // fields are read after its last ')'.
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == self)
            children << pid;
    }
    return children;
}

QList<qint64> killAll()
{
    QList<qint64> killed;
    for (qint64 pid : list()) {
        if (::kill(pid_t(pid), SIGKILL) == 0)
            killed << pid;
    }
    return killed;
}

} // namespace ChildProcesses
