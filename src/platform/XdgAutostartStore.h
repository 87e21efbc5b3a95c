#pragma once

#include "LaunchAtLoginStore.h"

#include <QString>

#include <memory>

// Launch at login on Linux desktops: an XDG autostart entry "<appName>.desktop" in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart). The program path
// is written as one quoted argument of "Exec=", so a path with spaces or shell characters names
// exactly that program and nothing else.
//
// Not thread-safe on its own; the settings object guards it with its lock.
class XdgAutostartStore : public LaunchAtLoginStore
{
public:
    // autostartDir empty: the user's autostart folder.
    explicit XdgAutostartStore(const QString &autostartDir = QString());

    QString registeredProgram(const QString &appName) const override;
    bool registerProgram(const QString &appName, const QString &programPath) override;
    bool unregisterProgram(const QString &appName) override;

    QString entryPath(const QString &appName) const;

    // The value of "Exec=" that runs programPath with no arguments, escaped for a desktop file:
    // quoted as one argument, then made a valid string value.
    static QString execValueFor(const QString &programPath);
    // The program (first argument) of an "Exec=" value as read from the file; empty when the
    // value is malformed.
    static QString programOfExecValue(const QString &value);

private:
    QString m_dir;
};

// The launch-at-login store of this platform.
std::unique_ptr<LaunchAtLoginStore> createPlatformLaunchAtLoginStore();
