#pragma once

// The child processes of this process (FFmpeg runs, a GPU probe), for the last resort of a
// shutdown that cannot wait for them: a child left running would outlive the program.

#include <QList>

namespace ChildProcesses {

// The ids of the running children of this process.
QList<qint64> list();
// Kills each child (SIGKILL); returns the ids it signalled.
QList<qint64> killAll();

} // namespace ChildProcesses
