#pragma once

#include <QObject>
#include <QStringList>

// Opens the desktop's sound settings, where the user picks and unmutes the microphone: the
// recording toolbar's "Check microphone settings" link. Linux has no microphone privacy page, so
// the first installed of pavucontrol, GNOME's and KDE's sound settings stands in for it; with none
// installed `available` is false and the link is not offered.
class SoundSettingsLauncher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit SoundSettingsLauncher(QObject *parent = nullptr);

    bool isAvailable() const { return !m_command.isEmpty(); }
    // The program and arguments that open() starts; empty when none is installed.
    QStringList command() const { return m_command; }

    // Starts the settings program detached; false when none is installed or it cannot start.
    Q_INVOKABLE bool open();

private:
    QStringList m_command;
};
