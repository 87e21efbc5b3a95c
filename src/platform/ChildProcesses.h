#pragma once

// The child processes of this process (FFmpeg runs, a GPU probe, the desktop's sound settings),
// how they are started and the last resort of a shutdown that cannot wait for them: a child left
// running would outlive the program.
//
// This process blocks the quit signals on every thread (QuitSignals), and a blocked mask passes
// through fork and exec: a child would ignore SIGTERM, SIGHUP and SIGINT for good, its own
// children too. Every child is therefore started with the block lifted, through the two calls
// below; QProcess does not lift it by itself, and its detached start runs no child modifier.

#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

namespace ChildProcesses {

// What the files a child creates allow others: as this process's umask says, or nothing (a child
// such as FFmpeg that writes into the program's own folders makes its files 0600, its folders
// 0700; this process's own umask, which its exports follow, is left as it is).
enum class ChildFiles { LikeThisProcess, OwnerOnly };

// Lifts the block in the children that `process` starts from now on, with `files` as their umask
// (its child process modifier; it replaces one set before). Call before start().
void startUnblocked(QProcess &process, ChildFiles files = ChildFiles::LikeThisProcess);

// Starts `program` (looked up on the search path when it holds no '/') with `arguments` in
// `workingDirectory` (empty: this process's), detached as QProcess::startDetached does (the
// system adopts it, nothing waits for it or kills it), with the block lifted. True once the
// program runs; false when it cannot be found or executed.
bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory = QString());

// The ids of the running children of this process.
QList<qint64> list();
// Kills each child (SIGKILL); returns the ids it signalled.
QList<qint64> killAll();

} // namespace ChildProcesses
