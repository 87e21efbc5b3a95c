#pragma once

#include <QString>

class AppSettings;
class LibraryLocationDialogs;
class LibraryLock;

// Where the library is, settled at start-up before the database opens: finishes the clean-up of
// an earlier move, puts back a database an interrupted encryption switch left aside, asks the
// user when a custom storage folder holds no library, and carries out a move the user asked for
// during the previous run. Main thread only; the dialogs are modal and have no parent.
//
// storageDir is in-out: the storage directory read from the settings, replaced (and already
// written to the settings) when the library is now somewhere else.
//
// Nothing of a library that another program holds (LibraryLock) or that cannot be locked is
// touched: not the leftovers of its moves, not its backup, not a move. Nor is such a move's
// target: no clean-up there, no copy, and the setting never switches to it.

// False when the user chose to quit, or when the library is open in another program
// (lock.inUseRoot() then names it; nothing was asked) or cannot be locked (lock.unlockableRoot()
// names it). lock holds the library that a true answer leaves in storageDir whenever it can be
// held there already (a new library's folder may not exist yet).
bool prepareLibraryAtStartup(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs,
                             LibraryLock &lock);
// True when a library location is settled (possibly a new, empty library); false when the user quit.
bool confirmLibraryLocation(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs);
// Carries out a pending move, if any. Every outcome clears the pending request. The target is held
// from before the move touches it; when storageDir becomes the target, lock holds it from then on
// (handed over without a moment unheld), and the old library stays held until it is deleted.
void runPendingLibraryMove(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs,
                           LibraryLock &lock);
