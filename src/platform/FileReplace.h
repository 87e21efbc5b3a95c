#pragma once

// Putting a finished file in the place of another. On Linux, fsync(2) and rename(2); a Windows
// port calls FlushFileBuffers and MoveFileExW with MOVEFILE_REPLACE_EXISTING.

#include <QString>

namespace platform {

// Asks the system to put what was written through the open file `handle` on the disk before the
// file takes another's place. Best effort: a file system that cannot say is left as it is.
void flushToDisk(int handle);

// Gives the file at `from` the name `to` in one step, replacing a file of that name: a reader
// finds the old file or the new one, never none. Both lie in one folder. On failure `from` stays
// where it was and `error` (when given) says why.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace platform
