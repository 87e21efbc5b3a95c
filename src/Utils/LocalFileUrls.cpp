#include "LocalFileUrls.h"

#include "Logger.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <QWindow>

namespace {

// Whether every file a dialog's folder model lists passes its name filters (folders always do).
bool listsOnlyFilteredFiles(const QAbstractItemModel &model)
{
    const QStringList filters = model.property("nameFilters").toStringList();
    const QHash<int, QByteArray> roles = model.roleNames();
    const int nameRole = roles.key("fileName", -1);
    const int folderRole = roles.key("fileIsDir", -1);
    if (filters.isEmpty() || nameRole < 0 || folderRole < 0)
        return true;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (!index.data(folderRole).toBool() && !QDir::match(filters, index.data(nameRole).toString()))
            return false;
    }
    return true;
}

// Qt 6.4's dialog sets its list's name filters just after the list has started reading the
// folder on its own thread, and now and then the folder model loses that change: the dialog then
// lists every file of the folder and stays so. Whenever the list shows a file its filters leave
// out, the filters are set again, and again a moment later while it still does; a setting that
// comes while the model's thread waits is read at once. The model ignores a list equal to the one
// it has, so each setting alternates between the filters and the same filters with the first one
// twice, which lists the same files.
class NameFilterKeeper : public QObject
{
public:
    static void keep(QAbstractItemModel *model)
    {
        // A dialog kept for later openings keeps its list and model: one keeper each.
        auto *keeper = static_cast<NameFilterKeeper *>(
            model->findChild<QObject *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
        if (!keeper)
            keeper = new NameFilterKeeper(model);
        keeper->check();
    }

private:
    static constexpr const char *name = "nameFilterKeeper";
    static constexpr int maxTries = 50;

    explicit NameFilterKeeper(QAbstractItemModel *model)
        : QObject(model)
        , m_model(model)
    {
        setObjectName(QString::fromLatin1(name));
        m_retry.setSingleShot(true);
        m_retry.setInterval(200);
        connect(&m_retry, &QTimer::timeout, this, &NameFilterKeeper::check);
        connect(model, &QAbstractItemModel::rowsInserted, this, &NameFilterKeeper::check);
        connect(model, &QAbstractItemModel::dataChanged, this, &NameFilterKeeper::check);
        connect(model, &QAbstractItemModel::modelReset, this, &NameFilterKeeper::check);
    }

    void check()
    {
        if (listsOnlyFilteredFiles(*m_model)) {
            if (m_tries > 1)
                MORVID_LOG_INFO(QStringLiteral("File dialog: its list keeps to its filters after %1 tries").arg(m_tries));
            m_tries = 0;
            m_retry.stop();
            return;
        }
        if (m_tries == maxTries)
            return;
        if (m_tries == 0)
            MORVID_LOG_INFO(QStringLiteral("File dialog: its list shows files its filters leave out; setting the filters again"));
        ++m_tries;
        QStringList filters = m_model->property("nameFilters").toStringList();
        if (filters.size() > 1 && filters.last() == filters.first())
            filters.removeLast();
        else
            filters << filters.first();
        m_model->setProperty("nameFilters", filters);
        m_retry.start();
    }

    QAbstractItemModel *m_model;
    QTimer m_retry;
    int m_tries = 0;
};

void keepNameFiltersApplied(QObject *dialog)
{
    auto *window = qvariant_cast<QWindow *>(dialog->property("parentWindow"));
    if (!window)
        return;
    const QList<QObject *> lists = window->findChildren<QObject *>(QStringLiteral("fileDialogListView"));
    for (QObject *list : lists) {
        auto *model = qobject_cast<QAbstractItemModel *>(qvariant_cast<QObject *>(list->property("model")));
        if (list->property("visible").toBool() && model)
            NameFilterKeeper::keep(model);
    }
}

} // namespace

LocalFileUrls::LocalFileUrls(QObject *parent)
    : QObject(parent)
{
}

QUrl LocalFileUrls::fromPath(const QString &path) const
{
    if (path.isEmpty())
        return {};
    return QUrl::fromLocalFile(path);
}

QString LocalFileUrls::toPath(const QUrl &url) const
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // Qt's own save dialog (the one used where the platform offers none) reports a name the user
    // typed as a URL without a scheme whose text is the absolute path; a "#" or "?" in the name
    // then reads as a fragment or a query, which belong to the name.
    if (!url.scheme().isEmpty() || !url.host().isEmpty())
        return {};
    QString path = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        path += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    if (url.hasFragment())
        path += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
    if (!QDir::isAbsolutePath(path))
        return {};
    return QDir::cleanPath(path);
}

namespace {

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// Linux and Windows take at most 255 bytes (UTF-16 units on Windows) for one name.
constexpr qsizetype kMaxNameBytes = 255;

} // namespace

QString LocalFileUrls::savePath(const QUrl &url, const QString &suffix) const
{
    const QString path = toPath(url);
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(u'/')
        || QFileInfo(path).fileName().endsWith(u'.' + suffix, Qt::CaseInsensitive)) {
        return path;
    }
    return path.endsWith(u'.') ? QString(path + suffix) : QString(path + u'.' + suffix);
}

QUrl LocalFileUrls::proposedSaveFile(const QString &title, const QString &suffix) const
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    const QString extension = u'.' + suffix;
    const qsizetype room = kMaxNameBytes - extension.toUtf8().size();
    QString name;
    qsizetype bytes = 0;
    for (const char32_t c : QStringView(title).toUcs4()) {
        if (isBidiControl(c) || QChar::isNonCharacter(c))
            continue;
        QString piece;
        if (QChar::category(c) == QChar::Other_Control)
            piece = QChar::isSpace(c) ? QStringLiteral(" ") : QString();
        else if (c < 0x80 && refused.contains(QChar(c)))
            piece = QStringLiteral("_");
        else
            piece = QString::fromUcs4(&c, 1);
        bytes += piece.toUtf8().size();
        if (bytes > room)
            break;
        name += piece;
    }
    return QUrl::fromLocalFile(QDir(QDir::homePath()).filePath(name + extension));
}

QUrl LocalFileUrls::folderOrHome(const QUrl &folder) const
{
    if (folder.isLocalFile() && QFileInfo(folder.toLocalFile()).isDir())
        return folder;
    return QUrl::fromLocalFile(QDir::homePath());
}

void LocalFileUrls::openDialogIn(QObject *dialog, const QUrl &folder) const
{
    if (!dialog)
        return;
    const QString previous = QDir::currentPath();
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : QString();
    const bool moved = !path.isEmpty() && QFileInfo(path).isDir() && QDir::setCurrent(path);
    QMetaObject::invokeMethod(dialog, "open");
    if (moved)
        QDir::setCurrent(previous);
    keepNameFiltersApplied(dialog);
}
