#pragma once

// The window that tells the user why this start ends when the single-instance guard does not let
// it run (another instance holds the guard but does not answer, or the guard's lock cannot be
// used), when another program has the library open, or when the library cannot be locked. The
// log and standard error carry the technical reason as well; the window gives it as details. Main
// thread, before the main window exists; the program's catalogue is installed first.

#include "InstanceGuard.h"

#include <QString>

struct GuardNotice
{
    QString title;
    QString text;
    QString informativeText;
    QString details; // the guard's own words, in English
    bool critical = false; // this start cannot run until the user mends something; else a warning
};

// For the outcomes Unreachable and GuardUnavailable; texts translated in the context QObject.
GuardNotice guardNotice(InstanceGuard::Outcome outcome, const QString &guardFolder, const QString &problem);

// For a library that another program holds (LibraryLock).
GuardNotice libraryInUseNotice(const QString &libraryRoot, const QString &problem);

// For a library on which no lock can be held (LibraryLock::Outcome::Unlockable).
GuardNotice libraryUnlockableNotice(const QString &libraryRoot, const QString &problem);

// A modal message box without a parent, with a single OK button.
void showGuardNotice(const GuardNotice &notice);
