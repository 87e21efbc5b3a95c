#pragma once

// The applications installed for this user that have a program to run, read from the XDG
// desktop entries (".desktop" files under each data folder's "applications"): name, icon, comment,
// working folder and the program's path. A Windows port reads the uninstall and App Paths keys of
// the registry into the same rows. Rows come only from update(); used on its owner's thread.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class ApplicationInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ApplicationInfoItem {
        DISPLAY_NAME = Qt::UserRole + 1,
        DISPLAY_ICON,
        DISPLAY_VERSION,
        PUBLISHER,
        INSTALL_LOCATION,
        UNINSTALL_STRING,
        URL_INFO_ABOUT,
        CONTACT,
        COMMENTS,
        HELP_LINK,
        HELP_TELEPHONE,
        APP_PATH,
    };
    Q_ENUM(ApplicationInfoItem)

    explicit ApplicationInfoModel(QObject *parent = nullptr);

    // Rebuilds every row from the desktop entries found now.
    Q_INVOKABLE void update();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The program an Exec line runs: the first word after the quoting and escaping of desktop
    // entries are undone, past a leading "env" and its VAR=value words. "" when there is none.
    static QString execProgram(const QString &exec);
    // The "applications" folders to read, most important first: the user's data folder, then the
    // system's data folders in XDG_DATA_DIRS order.
    static QStringList applicationFolders();

private:
    struct ApplicationInfo
    {
        QString displayName;
        QString displayIcon;
        QString displayVersion;
        QString publisher;
        QString installLocation;
        QString uninstallString;
        QUrl urlInfoAbout;
        QString contact;
        QString comments;
        QUrl helpLink;
        QString helpTelephone;
        QString appPath;
    };
    static constexpr int ColumnCount = 12;

    QVariant field(const ApplicationInfo &info, int role) const;

    QList<ApplicationInfo> m_rows;
};
