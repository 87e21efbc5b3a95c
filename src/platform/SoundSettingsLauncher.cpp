#include "SoundSettingsLauncher.h"

#include "ChildProcesses.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// In order of preference: the PulseAudio mixer works on every desktop; the desktops' own pages
// open on their sound panel.
const QList<QStringList> kCandidates = {
    {u"pavucontrol"_s, u"--tab=4"_s},
    {u"gnome-control-center"_s, u"sound"_s},
    {u"systemsettings"_s, u"kcm_pulseaudio"_s},
    {u"systemsettings5"_s, u"kcm_pulseaudio"_s},
};

} // namespace

SoundSettingsLauncher::SoundSettingsLauncher(QObject *parent)
    : QObject(parent)
{
    for (const QStringList &candidate : kCandidates) {
        const QString program = QStandardPaths::findExecutable(candidate.first());
        if (!program.isEmpty()) {
            m_command = candidate;
            m_command[0] = program;
            break;
        }
    }
}

bool SoundSettingsLauncher::open()
{
    if (m_command.isEmpty())
        return false;
    return ChildProcesses::startDetached(m_command.first(), m_command.mid(1));
}
