// What the real program's processes were doing when a test waited for them in vain: each one's
// command line, state and every thread's stack, so that a hang seen once in dozens of loaded runs
// can be read from the one log it leaves.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace morvidtest {

inline QString procText(qint64 pid, const char *entry)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The processes that run `program` now.
inline QList<qint64> programProcesses(const QString &program)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    QList<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == wanted)
            pids << pid;
    }
    return pids;
}

inline QString stuckProcessReport(qint64 pid)
{
    QString report = QStringLiteral("--- process %1: %2\n").arg(pid).arg(procText(pid, "cmdline").replace(QChar(0), QChar(u' ')));
    for (const QString &line : procText(pid, "status").split(u'\n'))
        if (line.startsWith(u"State:"))
            report += line + u'\n';
    report += QStringLiteral("waits in: %1\n").arg(procText(pid, "wchan"));
    // A stopped process is not attached to: gdb would wait for it.
    if (procText(pid, "status").contains(u"(stopped)") || QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return report;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-q"), QStringLiteral("-nx"), QStringLiteral("-batch"),
                                      QStringLiteral("-p"), QString::number(pid), QStringLiteral("-ex"),
                                      QStringLiteral("thread apply all bt 30")});
    if (!gdb.waitForFinished(60000))
        gdb.kill();
    gdb.waitForFinished(5000);
    return report + QString::fromUtf8(gdb.readAll());
}

inline QString stuckProgramReport(const QString &program)
{
    QString report;
    for (qint64 pid : programProcesses(program))
        report += stuckProcessReport(pid);
    return report.isEmpty() ? QStringLiteral("no process runs %1\n").arg(program) : report;
}

} // namespace morvidtest
