#include "LocalFileUrls.h"

#include "FileListSelection.h"
#include "Logger.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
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

// The visible file lists of the dialogs in the dialog's window.
QList<QObject *> openDialogLists(QObject *dialog, QWindow **window)
{
    *window = qvariant_cast<QWindow *>(dialog->property("parentWindow"));
    QList<QObject *> lists;
    if (!*window)
        return lists;
    for (QObject *list : (*window)->findChildren<QObject *>(QStringLiteral("fileDialogListView"))) {
        if (list->property("visible").toBool())
            lists.append(list);
    }
    return lists;
}

void keepNameFiltersApplied(const QList<QObject *> &lists)
{
    for (QObject *list : lists) {
        if (auto *model = qobject_cast<QAbstractItemModel *>(qvariant_cast<QObject *>(list->property("model"))))
            NameFilterKeeper::keep(model);
    }
}

// Qt 6.4's rows draw a highlighted file in the palette's highlighted-text colour (white) over a
// pale tint of the highlight colour, where its name can hardly be read; the rows of a list take
// their palette from it, so a chosen row keeps the list's text colour over the tint.
void keepChosenRowsReadable(const QList<QObject *> &lists)
{
    for (QObject *list : lists) {
        if (auto *palette = qvariant_cast<QObject *>(list->property("palette")))
            palette->setProperty("highlightedText", palette->property("text"));
    }
}

QObject *parentItem(QObject *item)
{
    return qvariant_cast<QObject *>(item->property("parent"));
}

bool isQtDialog(const QObject *object)
{
    return object && (object->inherits("QQuickFileDialogImpl") || object->inherits("QQuickFolderDialogImpl"));
}

// Qt 6.4's own dialog (the one behind a file list) of one of its items.
QObject *fileDialogOf(QObject *item)
{
    for (; item; item = parentItem(item)) {
        if (QObject *owner = item->parent(); owner && owner->inherits("QQuickFileDialogImpl"))
            return owner;
    }
    return nullptr;
}

} // namespace

// Qt 6.4's own dialog opens with a file as good as chosen: the list highlights its first row (or
// the file the dialog handed over the last time, which also stays its selection, Open enabled)
// and gives that row the keys, so Open, or Return, takes a file the user never picked: the setup
// screen took the wrong speaker model so, and the import a file imported before. A dialog kept
// here opens with nothing chosen: no selection (Open disabled), no highlighted row, the keys on
// the list itself, where the arrow keys pick a row. A row the list highlights on its own while
// nothing is chosen (as it fills, or after the user changes folder: the list keeps its row and
// gives it the keys, so Return took the new folder's first file) is let go again; a row the user
// picks is chosen, and stays so.
class NothingChosenKeeper : public QObject
{
    Q_OBJECT

public:
    static void keep(QObject *list, QObject *dialog, QWindow *window)
    {
        auto *keeper = static_cast<NothingChosenKeeper *>(
            list->findChild<QObject *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
        if (!keeper)
            keeper = new NothingChosenKeeper(list, dialog, window);
        keeper->clear();
    }

private:
    static constexpr const char *name = "nothingChosenKeeper";

    NothingChosenKeeper(QObject *list, QObject *dialog, QWindow *window)
        : QObject(list)
        , m_list(list)
        , m_dialog(dialog)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(name));
        connect(list, SIGNAL(currentIndexChanged()), this, SLOT(onListChanged()));
        connect(list, SIGNAL(countChanged()), this, SLOT(onListChanged()));
        connect(dialog, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(onListChanged()));
    }

private slots:
    // Looked at once the dialog's own answer to the change (the selection of a row the user
    // picked, the rows of another folder) has been given.
    void onListChanged() { QMetaObject::invokeMethod(this, &NothingChosenKeeper::letGoOfRow, Qt::QueuedConnection); }

private:
    bool nothingChosen() const { return m_dialog && m_dialog->property("selectedFile").toUrl().isEmpty(); }

    void clear()
    {
        if (!m_dialog)
            return;
        m_dialog->setProperty("selectedFile", QUrl());
        letGoOfRow();
    }

    void letGoOfRow()
    {
        if (!m_list || !nothingChosen())
            return;
        if (m_list->property("currentIndex").toInt() >= 0)
            m_list->setProperty("currentIndex", -1);
        // The row that had the keys takes Return as its choice: the keys go to the list itself.
        // The list is a focus scope that gives them back to the row it last gave them to, so the
        // row lets go of them first.
        QObject *focused = m_window ? qvariant_cast<QObject *>(m_window->property("activeFocusItem")) : nullptr;
        for (QObject *item = focused; item; item = parentItem(item)) {
            if (item != m_list)
                continue;
            if (focused != m_list)
                focused->setProperty("focus", false);
            QMetaObject::invokeMethod(m_list, "forceActiveFocus");
            break;
        }
    }

    QPointer<QObject> m_list;
    QPointer<QObject> m_dialog;
    QPointer<QWindow> m_window;
};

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

QString LocalFileUrls::replacedFile(const QUrl &url, const QString &suffix) const
{
    const QString chosen = toPath(url);
    if (chosen.isEmpty() || QFileInfo(chosen).isDir())
        return {};
    const QString path = savePath(url, suffix);
    const QFileInfo target(path); // a link as the file it leads to, which the export writes
    return target.exists() && !target.isDir() ? path : QString();
}

QString LocalFileUrls::fileName(const QString &path) const
{
    return QFileInfo(path).fileName();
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
    // A picker that makes its dialog as it opens names the one it made.
    if (QObject *shown = qvariant_cast<QObject *>(dialog->property("dialog")))
        dialog = shown;
    QWindow *window = nullptr;
    const QList<QObject *> lists = openDialogLists(dialog, &window);
    keepNameFiltersApplied(lists);
    keepChosenRowsReadable(lists);
    // A save dialog keeps the name it suggests; a folder dialog has no file list.
    const QVariant mode = dialog->property("fileMode");
    if (!mode.isValid() || mode.toInt() == 2) // FileDialog.SaveFile
        return;
    for (QObject *list : lists) {
        if (QObject *fileDialog = fileDialogOf(list)) {
            NothingChosenKeeper::keep(list, fileDialog, window);
            if (mode.toInt() == 1) // FileDialog.OpenFiles: Qt's own list chooses one file only
                FileListSelection::keep(dialog, qobject_cast<QQuickItem *>(list), fileDialog);
        }
    }
}

QList<QUrl> LocalFileUrls::chosenFiles(QObject *dialog) const
{
    if (!dialog)
        return {};
    if (const FileListSelection *selection = FileListSelection::of(dialog); selection && !selection->files().isEmpty())
        return selection->files();
    return qvariant_cast<QList<QUrl>>(dialog->property("selectedFiles"));
}

QObject *LocalFileUrls::shownQtDialog(QObject *dialog) const
{
    auto *window = dialog ? qvariant_cast<QWindow *>(dialog->property("parentWindow")) : nullptr;
    if (!window)
        return nullptr;
    // One picker shows at a time; a popup of one closed earlier and not yet deleted is hidden.
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (isQtDialog(*it) && (*it)->property("visible").toBool())
            return *it;
    }
    return nullptr;
}

void LocalFileUrls::releaseQtDialog(QObject *qtDialog) const
{
    if (isQtDialog(qtDialog) && !qtDialog->property("visible").toBool())
        qtDialog->deleteLater();
}

#include "LocalFileUrls.moc"
