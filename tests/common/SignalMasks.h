#pragma once

// What the kernel says about a process's or thread's signals (/proc/<pid>/status,
// /proc/<pid>/task/<tid>/status): which of the quit signals SIGTERM, SIGHUP and SIGINT it blocks,
// catches with a handler, and the children of this process, found by their command line.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace signalmasks {

// The value of a "Name:\tvalue" line of a status text; empty when it has none.
inline QByteArray statusField(const QByteArray &status, const QByteArray &name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(QByteArray(name + ':')))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

inline QByteArray readStatus(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quit signals set in a signal mask as /proc shows it (hexadecimal, bit n-1 for signal n):
// "SIGTERM", "SIGHUP", "SIGINT" in that order; a word of its own when the mask cannot be read.
inline QStringList quitSignalsIn(const QByteArray &mask)
{
    bool ok = false;
    const qulonglong bits = mask.toULongLong(&ok, 16);
    if (!ok)
        return {QStringLiteral("unreadable mask '%1'").arg(QString::fromLatin1(mask))};
    QStringList found;
    const QList<QPair<int, QString>> names{
        {SIGTERM, QStringLiteral("SIGTERM")}, {SIGHUP, QStringLiteral("SIGHUP")}, {SIGINT, QStringLiteral("SIGINT")}};
    for (const auto &[signo, name] : names) {
        if (bits & (1ULL << (signo - 1)))
            found << name;
    }
    return found;
}

inline QStringList blockedQuitSignals(const QByteArray &status)
{
    return quitSignalsIn(statusField(status, "SigBlk"));
}

// The ids of the threads of a process.
inline QStringList threadsOf(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The first child of this process whose command line holds `text` (so it has run exec: until then
// a child has this process's command line, and the mask of the thread that started it); 0 when
// none came within the time.
inline qint64 waitForChildRunning(const QByteArray &text, int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    while (!deadline.hasExpired()) {
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            const qint64 pid = entry.toLongLong(&numeric);
            if (!numeric)
                continue;
            if (statusField(readStatus(QStringLiteral("/proc/%1/status").arg(pid)), "PPid") != self)
                continue;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text))
                return pid;
        }
        QThread::msleep(20);
    }
    return 0;
}

} // namespace signalmasks
