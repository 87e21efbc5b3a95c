#include "ChildProcesses.h"

#include "QuitSignals.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ChildProcesses {

void startUnblocked(QProcess &process, ChildFiles files)
{
    // Runs in the child between fork and exec; sigprocmask(2) and umask(2) are safe there.
    if (files == ChildFiles::OwnerOnly) {
        process.setChildProcessModifier([] {
            platform::unblockQuitSignals();
            ::umask(0077);
        });
    } else {
        process.setChildProcessModifier([] { platform::unblockQuitSignals(); });
    }
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    // Everything the children use is made here: between fork and exec a child of a process with
    // threads may only make async-signal-safe calls.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    QList<QByteArray> encoded{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The program's exec error comes back through this pipe; a successful exec closes it empty.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    // _Fork, not fork: it runs no fork handlers, which are not async-signal-safe.
    const pid_t intermediate = ::_Fork();
    if (intermediate == 0) {
        ::close(report[0]);
        platform::unblockQuitSignals();
        // The intermediate ends at once, so the system adopts the program: nothing of this
        // process waits for it, and the end of a shutdown that kills the children spares it.
        const pid_t launched = ::_Fork();
        if (launched != 0)
            ::_exit(launched < 0 ? 1 : 0);
        int error = 0;
        if (!directory.isEmpty() && ::chdir(directory.constData()) != 0) {
            error = errno;
        } else {
            ::execv(file.constData(), argv.data());
            error = errno;
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    if (intermediate < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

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
