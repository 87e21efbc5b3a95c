#pragma once

#include <QString>

// The operating system's per-user list of programs started at login, as the settings object sees
// it: a named entry that points at a program. Each platform supplies its own implementation; the
// settings object owns one and guards it with its own lock.
class LaunchAtLoginStore
{
public:
    virtual ~LaunchAtLoginStore() = default;

    // The program registered under appName, or empty text when none is.
    virtual QString registeredProgram(const QString &appName) const = 0;
    // Registers programPath (no arguments) under appName; false when the entry could not be written.
    virtual bool registerProgram(const QString &appName, const QString &programPath) = 0;
    // Removes the entry of appName; false when it could not be removed.
    virtual bool unregisterProgram(const QString &appName) = 0;
};
