#pragma once

// The names the program gives itself at start: the organisation and application names under
// which its settings, data folders and keyring entry live, and its version. Every program that
// starts Morvid's services (the program itself, the tour's capture driver) uses these.

#include <QString>

QString applicationVersion();

// Before anything reads a setting or a standard path.
void setApplicationNames();
