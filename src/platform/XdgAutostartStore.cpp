#include "XdgAutostartStore.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kDesktopEntryGroup = u"[Desktop Entry]"_s;

// The general escape rule of desktop-file string values.
QString escapeStringValue(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += "\\\\"_L1; break;
        case '\n': out += "\\n"_L1; break;
        case '\t': out += "\\t"_L1; break;
        case '\r': out += "\\r"_L1; break;
        default: out += c;
        }
    }
    // A leading space would be dropped by readers.
    if (out.startsWith(u' '))
        out.replace(0, 1, "\\s"_L1);
    return out;
}

QString unescapeStringValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: out += c; out += next; // not a string escape: left for the quoting rule
        }
    }
    return out;
}

} // namespace

XdgAutostartStore::XdgAutostartStore(const QString &autostartDir)
    : m_dir(autostartDir.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart"_L1
                : autostartDir)
{
}

QString XdgAutostartStore::entryPath(const QString &appName) const
{
    return m_dir + u'/' + appName + ".desktop"_L1;
}

QString XdgAutostartStore::execValueFor(const QString &programPath)
{
    // Quoting rule of "Exec=": one argument in double quotes, with ", `, $ and \ escaped; a
    // literal % is written %% so that it is not read as a field code.
    QString quoted = u"\""_s;
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    // The string rule applies on top, so a literal backslash ends up as four.
    return escapeStringValue(quoted);
}

QString XdgAutostartStore::programOfExecValue(const QString &value)
{
    const QString exec = unescapeStringValue(value).trimmed();
    QString program;
    qsizetype i = 0;
    if (exec.startsWith(u'"')) {
        bool closed = false;
        for (i = 1; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            if (c == u'\\' && i + 1 < exec.size()) {
                program += exec.at(++i);
            } else if (c == u'"') {
                closed = true;
                break;
            } else {
                program += c;
            }
        }
        if (!closed)
            return QString();
    } else {
        while (i < exec.size() && !exec.at(i).isSpace())
            program += exec.at(i++);
    }
    return program.replace("%%"_L1, "%"_L1);
}

QString XdgAutostartStore::registeredProgram(const QString &appName) const
{
    QFile file(entryPath(appName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    bool inEntry = false;
    QString program;
    bool hidden = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == kDesktopEntryGroup;
            continue;
        }
        if (!inEntry || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == "Exec"_L1)
            program = programOfExecValue(value);
        else if (key == "Hidden"_L1)
            hidden = value == "true"_L1; // the entry counts as deleted
    }
    return hidden ? QString() : program;
}

bool XdgAutostartStore::registerProgram(const QString &appName, const QString &programPath)
{
    // The session runs what the entry names at the next login: no other user may write it. The
    // new file takes the mode of the one it replaces.
    if (programPath.isEmpty() || !platform::makePrivateFolders(m_dir))
        return false;
    platform::preparePrivateFile(entryPath(appName));
    QSaveFile file(entryPath(appName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString content = u"[Desktop Entry]\n"_s
                            u"Type=Application\n"_s
                            u"Version=1.0\n"_s
                            u"Name="_s + escapeStringValue(appName) + u"\n"_s
                            u"Exec="_s + execValueFor(programPath) + u"\n"_s
                            u"Terminal=false\n"_s
                            u"X-GNOME-Autostart-enabled=true\n"_s;
    file.write(content.toUtf8());
    return file.commit();
}

bool XdgAutostartStore::unregisterProgram(const QString &appName)
{
    const QString path = entryPath(appName);
    return !QFile::exists(path) || QFile::remove(path);
}

std::unique_ptr<LaunchAtLoginStore> createPlatformLaunchAtLoginStore()
{
    return std::make_unique<XdgAutostartStore>();
}
