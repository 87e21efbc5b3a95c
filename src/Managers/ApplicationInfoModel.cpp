/*
 * Lists the installed programs described by XDG desktop entries as a Qt table model. The model is
 * empty until update() is called; it walks the application folders from most to least important,
 * parses each entry, resolves its command to an executable file, merges entries of the same name
 * and puts the result into m_rows. The view methods read only m_rows and never touch the disk.
 * Columns and roles are two ways to the same fields, so the role order, field(), headerData() and
 * roleNames() have to be changed together.
 */
#include "ApplicationInfoModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

namespace {

// The key/value pairs of a desktop entry's "[Desktop Entry]" group, values unescaped.
using Entry = QHash<QString, QString>;

// Works in a single pass, so an escaped backslash cannot begin a second escape: two backslashes
// followed by "n" give one backslash and "n", not a line break. An unknown sequence such as "\;"
// keeps its backslash, and so does a lone one at the end.
QString unescapeValue(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out.append(c);
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's': out.append(QLatin1Char(' ')); break;
        case 'n': out.append(QLatin1Char('\n')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        case '\\': out.append(QLatin1Char('\\')); break;
        default: out.append(QLatin1Char('\\')); out.append(next); break;
        }
    }
    return out;
}

// A file that is too large or cannot be opened gives an empty entry, which update() passes over
// because it has no Type.
Entry readDesktopEntry(const QString &path)
{
    Entry entry;
    QFile file(path);
    // Desktop entries are small; anything large is not one.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // The next group ends the reading. Groups for additional actions have a Name and Exec
            // of their own, which must not mix with those of the program.
            if (inMainGroup)
                break;
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        // Only the first "=" separates: "Exec=env A=1 tool" has the key "Exec" and the value "env
        // A=1 tool". A line without "=" or without a key is ignored.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // If a key is repeated, its first value stays.
        if (!entry.contains(key))
            entry.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
    }
    return entry;
}

// A localised value: Key[ll_CC], then Key[ll], then Key.
QString localized(const Entry &entry, const QString &key)
{
    // QLocale() is the application's default locale, which can differ from the system's. For
    // "de_AT" and the key "Name" the order is Name[de_AT], Name[de], Name.
    const QString locale = QLocale().name(); // "de_DE"
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    const QStringList variants{key + QLatin1Char('[') + locale + QLatin1Char(']'),
                               key + QLatin1Char('[') + language + QLatin1Char(']'), key};
    for (const QString &variant : variants) {
        const auto it = entry.constFind(variant);
        // An empty translation counts as missing, so the search goes on to the more general key.
        if (it != entry.constEnd() && !it->isEmpty())
            return *it;
    }
    return QString();
}

// A program named by a desktop entry, as an absolute path of an executable file; "" when none.
QString resolveProgram(const QString &program)
{
    if (program.isEmpty())
        return QString();
    // A name with a slash is taken as a path and must be absolute: "bin/tool" gives "", as there
    // is no folder it could sensibly be relative to.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isAbsolute() && info.isFile() && info.isExecutable() ? QDir::toNativeSeparators(info.absoluteFilePath())
                                                                         : QString();
    }
    // A bare name is looked up in the PATH of this process, so the result depends on the
    // environment the program was started with.
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(found).absoluteFilePath());
}

// An absent key reads as an empty string and so as false.
bool isTrue(const Entry &entry, const QString &key)
{
    return entry.value(key).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

ApplicationInfoModel::ApplicationInfoModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The order is that of importance, on which update() relies when two folders hold the same entry.
// With neither variable set the result is ~/.local/share/applications,
// /usr/local/share/applications, /usr/share/applications.
QStringList ApplicationInfoModel::applicationFolders()
{
    QStringList roots;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    roots.append(home);
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!roots.contains(dir))
            roots.append(dir);
    }
    QStringList folders;
    for (const QString &root : std::as_const(roots))
        folders.append(QDir::cleanPath(root + QStringLiteral("/applications")));
    return folders;
}

// Gives the program of an Exec line without its arguments, not yet checked for existence;
// resolveProgram() does that. `env LANG=C "/opt/my app/run" %U` splits into four words, "env" and
// the assignment are skipped, and "/opt/my app/run" is returned. The value has already been
// through unescapeValue(), so the quoting here is a second, separate layer.
QString ApplicationInfoModel::execProgram(const QString &exec)
{
    // Split into words: double quotes group, and inside them a backslash escapes the next character.
    QStringList words;
    QString word;
    bool inQuotes = false;
    // Set by an opening quote, so that "" counts as a word although it has no characters.
    bool haveWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word.append(exec.at(++i));
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                word.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
            haveWord = true;
        } else if (c.isSpace()) {
            // Several spaces in a row add no empty words.
            if (haveWord || !word.isEmpty())
                words.append(word);
            word.clear();
            haveWord = false;
        } else {
            word.append(c);
        }
    }
    // The last word has no space after it. An unclosed quote also ends here, with the rest of the
    // line as its word.
    if (haveWord || !word.isEmpty())
        words.append(word);

    qsizetype first = 0;
    // Comparing the file name alone also catches "/usr/bin/env". The options and assignments after
    // it belong to env; the first word that is neither is the program.
    if (first < words.size() && QFileInfo(words.at(first)).fileName() == QLatin1String("env")) {
        ++first;
        while (first < words.size()
               && (words.at(first).startsWith(QLatin1Char('-')) || words.at(first).contains(QLatin1Char('='))))
            ++first;
    }
    if (first >= words.size())
        return QString();
    const QString program = words.at(first);
    // A field code alone ("%U") is never a program.
    return program.startsWith(QLatin1Char('%')) ? QString() : program;
}

// Reads the folders synchronously and replaces all rows. The old ones are removed first, so views
// see an empty model if nothing is found.
void ApplicationInfoModel::update()
{
    // beginRemoveRows needs a last row not before the first, which an empty model cannot give.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }

    QList<ApplicationInfo> rows;
    // Holds positions in `rows`, so no row may be removed while the loops run.
    QHash<QString, qsizetype> rowByName;
    QSet<QString> seenIds; // a desktop file id found in a more important folder hides the others
    for (const QString &folder : applicationFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        files.sort(); // the file system's order is arbitrary; rows should not be
        for (const QString &file : std::as_const(files)) {
            // The id is the path below the folder with dashes for slashes: "office/writer.desktop"
            // becomes "office-writer.desktop".
            const QString id = QDir(folder).relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seenIds.contains(id))
                continue;
            // Noted before the entry is judged, so that an entry with Hidden=true in the user's
            // folder also suppresses the system's entry of the same id.
            seenIds.insert(id);

            const Entry entry = readDesktopEntry(file);
            if (entry.value(QStringLiteral("Type")).trimmed() != QLatin1String("Application")
                || isTrue(entry, QStringLiteral("Hidden")))
                continue;

            ApplicationInfo info;
            info.displayName = localized(entry, QStringLiteral("Name"));
            info.displayIcon = entry.value(QStringLiteral("Icon"));
            info.comments = localized(entry, QStringLiteral("Comment"));
            const QString tryExec = entry.value(QStringLiteral("TryExec")).trimmed();
            if (!tryExec.isEmpty() && resolveProgram(tryExec).isEmpty())
                continue; // the entry says its program is missing: not installed
            // May stay empty; such rows are filtered out after the loops.
            info.appPath = resolveProgram(execProgram(entry.value(QStringLiteral("Exec"))));
            info.installLocation = entry.value(QStringLiteral("Path")).trimmed();
            // Without a Path key the program's own folder stands in: "/usr/bin/tool" gives
            // "/usr/bin".
            if (info.installLocation.isEmpty() && !info.appPath.isEmpty())
                info.installLocation = QDir::toNativeSeparators(QFileInfo(info.appPath).absolutePath());

            // Entries with different ids but the same name share one row. The first one stays,
            // unless it has no install location; then the later one takes its place at the same
            // position, which keeps rowByName correct.
            const QString key = info.displayName.trimmed();
            const auto existing = rowByName.constFind(key);
            if (existing == rowByName.constEnd()) {
                rowByName.insert(key, rows.size());
                rows.append(info);
            } else if (rows.at(*existing).installLocation.trimmed().isEmpty()) {
                rows[*existing] = info;
            }
        }
    }
    // Only now may rows go, since rowByName is no longer needed.
    rows.removeIf([](const ApplicationInfo &info) { return info.appPath.isEmpty(); });
    if (rows.isEmpty())
        return;
    // m_rows has to change between the two calls, so that views learn of the rows exactly when
    // they appear.
    beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
    m_rows = rows;
    endInsertRows();
}

// Rows have no children, so a valid parent gets 0, as in columnCount(); otherwise a view could
// take the table for a tree.
int ApplicationInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ApplicationInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// A role not listed here, such as Qt::DecorationRole, gives an invalid QVariant, which views take
// as "nothing to show".
QVariant ApplicationInfoModel::field(const ApplicationInfo &info, int role) const
{
    switch (role) {
    case DISPLAY_NAME: return info.displayName;
    case DISPLAY_ICON: return info.displayIcon;
    case DISPLAY_VERSION: return info.displayVersion;
    case PUBLISHER: return info.publisher;
    case INSTALL_LOCATION: return info.installLocation;
    case UNINSTALL_STRING: return info.uninstallString;
    case URL_INFO_ABOUT: return info.urlInfoAbout;
    case CONTACT: return info.contact;
    case COMMENTS: return info.comments;
    case HELP_LINK: return info.helpLink;
    case HELP_TELEPHONE: return info.helpTelephone;
    case APP_PATH: return info.appPath;
    default: return QVariant();
    }
}

QVariant ApplicationInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return QVariant();
    // Column n shows the role DISPLAY_NAME + n, so the roles must be consecutive and in column
    // order. Table views thus go by column, while QML delegates ask for a role by name.
    if (role == Qt::DisplayRole)
        role = DISPLAY_NAME + index.column();
    return field(m_rows.at(index.row()), role);
}

// The caption is chosen by `role`, not by `section`. Vertical headers are numbered from 1, so
// section 0 gives 1.
QVariant ApplicationInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role < DISPLAY_NAME || section < 0)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (role) {
    case DISPLAY_NAME: return tr("Display name");
    case DISPLAY_ICON: return tr("Display icon path");
    case DISPLAY_VERSION: return tr("Display version");
    case PUBLISHER: return tr("Publisher");
    case INSTALL_LOCATION: return tr("Install location");
    case UNINSTALL_STRING: return tr("Uninstall string");
    case URL_INFO_ABOUT: return tr("URL info about");
    case CONTACT: return tr("Contact");
    case COMMENTS: return tr("Comments");
    case HELP_LINK: return tr("Help link");
    case HELP_TELEPHONE: return tr("Help telephone");
    case APP_PATH: return tr("Application path");
    default: return QVariant();
    }
}

Qt::ItemFlags ApplicationInfoModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return f;
}

// Replaces the base class's names rather than adding to them, so QML has no "display" role here.
// Delegates refer to these strings, so renaming one breaks them without a compile error.
QHash<int, QByteArray> ApplicationInfoModel::roleNames() const
{
    return {
        {DISPLAY_NAME, "displayName"},
        {DISPLAY_ICON, "displayIcon"},
        {DISPLAY_VERSION, "displayVersion"},
        {PUBLISHER, "publisher"},
        {INSTALL_LOCATION, "installLocation"},
        {UNINSTALL_STRING, "uninstallString"},
        {URL_INFO_ABOUT, "urlInfoAbout"},
        {CONTACT, "contact"},
        {COMMENTS, "comments"},
        {HELP_LINK, "helpLink"},
        {HELP_TELEPHONE, "helpTelephone"},
        {APP_PATH, "appPath"},
    };
}
