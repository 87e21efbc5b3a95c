#pragma once

#include <QString>

class AppSettings;
class LibraryLocationDialogs;

// Where the library is, settled at start-up before the database opens: finishes the clean-up of
// an earlier move, puts back a database an interrupted encryption switch left aside, asks the
// user when a custom storage folder holds no library, and carries out a move the user asked for
// during the previous run. Main thread only; the dialogs are modal and have no parent.
//
// storageDir is in-out: the storage directory read from the settings, replaced (and already
// written to the settings) when the library is now somewhere else.

// False when the user chose to quit.
bool prepareLibraryAtStartup(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs);
// True when a library location is settled (possibly a new, empty library); false when the user quit.
bool confirmLibraryLocation(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs);
// Carries out a pending move, if any. Every outcome clears the pending request.
void runPendingLibraryMove(AppSettings *settings, QString &storageDir, LibraryLocationDialogs &dialogs);
