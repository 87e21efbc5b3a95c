#pragma once

// The file calls a process makes on the files below some folders: the C library's stat, lstat,
// fstatat, statx, open, openat, access and chmod calls, interposed by FileCalls.cpp, which a test
// links in (the test's own definitions come before the C library's for the program's code and
// Qt's alike). While counting is on, every call that names a path below one of the folders is
// recorded as "<call> <path>"; the calls go on to the C library unchanged. Any thread.

#include <QStringList>

namespace FileCalls {

// Records from now on the calls naming a path that starts with one of the prefixes, forgetting
// earlier ones.
void start(const QStringList &prefixes);

// Ends the recording and returns what was recorded.
QStringList stop();

} // namespace FileCalls
