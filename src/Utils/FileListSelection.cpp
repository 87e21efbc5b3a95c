/*
 * Lets the user choose several files with Ctrl, Shift and the keyboard in a file dialog whose own
 * list picks one. An event filter on the window sees clicks and keys first: those it handles
 * change m_files and are swallowed, the others pass on to the list. After a change, show() or
 * moveCurrent() writes the current row and selected file back to the dialog, with m_showing set so
 * that the resulting signal is not taken for the user's own choice. While m_files is empty the
 * dialog's single choice stands; m_anchor is the row where Shift ranges start.
 */
#include "FileListSelection.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

constexpr const char *kObjectName = "fileListSelection";
// ListView.Contain: scroll only as far as the row needs to show whole.
constexpr int kPositionContain = 4;

// Null when there is no list or its model is not a QAbstractItemModel; the callers then treat the
// list as having no rows.
QAbstractItemModel *modelOf(const QQuickItem *list)
{
    return list ? qobject_cast<QAbstractItemModel *>(qvariant_cast<QObject *>(list->property("model"))) : nullptr;
}

// Role numbers are the model's own affair, so they are looked up by name; -1 when the model has no
// such role.
int roleOf(const QAbstractItemModel &model, const QByteArray &name)
{
    return model.roleNames().key(name, -1);
}

} // namespace

// A second call for the same dialog does nothing, since of() finds the first object. The new
// object needs no holder: the dialog is its QObject parent and deletes it.
void FileListSelection::keep(QObject *dialog, QQuickItem *list, QObject *qtDialog)
{
    if (!dialog || !list || !qtDialog || of(dialog))
        return;
    new FileListSelection(dialog, list, qtDialog);
}

FileListSelection *FileListSelection::of(const QObject *dialog)
{
    return dialog ? dialog->findChild<FileListSelection *>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

FileListSelection::FileListSelection(QObject *dialog, QQuickItem *list, QObject *qtDialog)
    : QObject(dialog)
    , m_list(list)
    , m_qtDialog(qtDialog)
    , m_window(list->window())
{
    setObjectName(QString::fromLatin1(kObjectName));
    // Clicks and keys are looked at before the list and its rows see them: a row takes a click
    // for its own one-file choice.
    if (m_window)
        m_window->installEventFilter(this);
    // String-based connections, because the static types QObject and QQuickItem do not declare
    // these signals.
    connect(qtDialog, SIGNAL(selectedFileChanged(QUrl)), this, SLOT(onDialogFileChanged()));
    // Another folder: its rows are other files.
    connect(qtDialog, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(onFolderChanged()));
    connect(list, SIGNAL(currentIndexChanged()), this, SLOT(onRowsChanged()));
    // The list creates delegates as it scrolls, and a new row must get its highlight from m_files
    // as well.
    if (QQuickItem *content = contentItem())
        connect(content, &QQuickItem::childrenChanged, this, &FileListSelection::onRowsChanged);
}

// The filter sees events of the whole window, so clicks and keys are acted on only while both the
// dialog and this list are visible.
bool FileListSelection::listShows() const
{
    return m_list && m_qtDialog && m_list->isVisible() && m_qtDialog->property("visible").toBool();
}

QQuickItem *FileListSelection::contentItem() const
{
    return m_list ? qvariant_cast<QQuickItem *>(m_list->property("contentItem")) : nullptr;
}

int FileListSelection::rowCount() const
{
    const QAbstractItemModel *model = modelOf(m_list);
    return model ? model->rowCount() : 0;
}

// The row drawn at a point of the window; -1 off the rows (between them, beyond the last one, on
// the list's scroll bar).
int FileListSelection::rowAt(const QPointF &scenePosition) const
{
    QQuickItem *content = contentItem();
    if (!content)
        return -1;
    const QPointF point = m_list->mapFromScene(scenePosition);
    if (!m_list->contains(point))
        return -1;
    // Whatever lies over the rows is a child of the list beside the content item. A hit there must
    // not choose the row beneath it.
    const QList<QQuickItem *> overList = m_list->childItems();
    for (const QQuickItem *child : overList) {
        if (child != content && child->isVisible() && child->contains(child->mapFromItem(m_list, point)))
            return -1;
    }
    const QList<QQuickItem *> rows = content->childItems();
    // The content item can hold more than rows, so only children with a fileUrl count. The row
    // number is read from the delegate, as the order of the children need not be that of the rows.
    for (const QQuickItem *row : rows) {
        if (row->isVisible() && row->property("fileUrl").isValid()
            && row->contains(row->mapFromItem(m_list, point)))
            return row->property("index").toInt();
    }
    return -1;
}

QUrl FileListSelection::fileAt(int row) const
{
    const QAbstractItemModel *model = modelOf(m_list);
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    return model->index(row, 0).data(roleOf(*model, "fileUrl")).toUrl();
}

// A row out of range counts as a folder, so callers that skip folders add nothing for it.
bool FileListSelection::isFolder(int row) const
{
    const QAbstractItemModel *model = modelOf(m_list);
    if (!model || row < 0 || row >= model->rowCount())
        return true;
    return model->index(row, 0).data(roleOf(*model, "fileIsDir")).toBool();
}

int FileListSelection::rowOf(const QUrl &file) const
{
    for (int row = 0, count = rowCount(); row < count; ++row) {
        if (fileAt(row) == file)
            return row;
    }
    return -1;
}

int FileListSelection::currentRow() const
{
    return m_list ? m_list->property("currentIndex").toInt() : -1;
}

// The focus may sit on an item inside the list instead of the list itself. Keys meant for another
// field of the window are left alone.
bool FileListSelection::keysOnList() const
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    return focused && (focused == m_list || m_list->isAncestorOf(focused));
}

bool FileListSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !listShows())
            return false;
        const int row = rowAt(mouse->scenePosition());
        if (row < 0)
            return false;
        const Qt::KeyboardModifiers keys = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        if (keys == Qt::NoModifier) {
            // The row's own click chooses its file alone.
            if (event->type() == QEvent::MouseButtonPress) {
                startOver();
                // Set although the click passes on, so that a later Shift+click extends from this
                // row.
                m_anchor = row;
            }
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            if (keys.testFlag(Qt::ShiftModifier)) {
                // Without an anchor the range starts at the current row, or else at the clicked
                // row alone. With anchor 3, a Shift+click on row 6 takes rows 3 to 6; the anchor
                // stays, so a next one on row 4 leaves rows 3 and 4. Ctrl held as well adds the
                // range to the choice.
                chooseRange(m_anchor >= 0 ? m_anchor : (currentRow() >= 0 ? currentRow() : row), row,
                            keys.testFlag(Qt::ControlModifier));
            } else {
                toggle(row);
                m_anchor = row;
            }
        }
        // A double click follows a press that has already toggled the row, so it is swallowed
        // without acting, or the row would toggle back. Moves and the release are withheld too, so
        // that the rows do not see half a click.
        m_swallowRelease = true;
        return true;
    }
    case QEvent::MouseMove:
        return m_swallowRelease;
    case QEvent::MouseButtonRelease:
        if (!m_swallowRelease)
            return false;
        m_swallowRelease = false;
        return true;
    case QEvent::KeyPress:
        return listShows() && keysOnList() && keyPressed(static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool FileListSelection::keyPressed(QKeyEvent *event)
{
    // Alt stays in the mask so that Ctrl+Alt+A does not pass for Ctrl+A.
    const Qt::KeyboardModifiers keys = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event->key();
    if (keys == Qt::ControlModifier && key == Qt::Key_A) {
        chooseAll();
        return true;
    }
    if (keys == Qt::ControlModifier && key == Qt::Key_Space) {
        if (currentRow() >= 0) {
            toggle(currentRow());
            m_anchor = currentRow();
        }
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (keys.testFlag(Qt::ShiftModifier) || keys == Qt::ControlModifier)) {
        const int count = rowCount();
        // An empty list has no row to move to, and the bounds below would be 0 and -1.
        if (count == 0)
            return true;
        const int current = currentRow();
        // Clamped at both ends: Up from row 0 stays at 0, and in a list of 5 Down from row 4 stays
        // at 4. With no current row, either key begins at row 0.
        const int next = current < 0 ? 0 : qBound(0, current + (key == Qt::Key_Down ? 1 : -1), count - 1);
        if (keys == Qt::ControlModifier) {
            // The current row moves and the choice stays, for Ctrl+Space.
            takeDialogsChoice();
            moveCurrent(next);
        } else {
            // The range pivots on the anchor: among files, Shift+Down twice from row 2 gives 2 to
            // 3, then 2 to 4, and Shift+Up goes back to 2 to 3. An anchor past the end of the list
            // is replaced.
            if (m_anchor < 0 || m_anchor >= count)
                m_anchor = current >= 0 ? current : next;
            chooseRange(m_anchor, next, false);
        }
        QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, next), Q_ARG(int, kPositionContain));
        return true;
    }
    // A plain move or press of a row: the dialog's own choice of one file again.
    if (keys == Qt::NoModifier
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
            || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Space)) {
        // The key still goes on to the list. Without an anchor, the next Shift+arrow starts from
        // the row where this key led.
        startOver();
        m_anchor = -1;
    }
    return false;
}

// Brings the file the dialog chose by itself into m_files before others join it. After a plain
// click on one file and a Ctrl+click on another, m_files would otherwise hold the second alone.
// Folders and files outside this list are not taken.
void FileListSelection::takeDialogsChoice()
{
    if (!m_files.isEmpty())
        return;
    const QUrl chosen = m_qtDialog->property("selectedFile").toUrl();
    const int row = rowOf(chosen);
    if (!chosen.isEmpty() && row >= 0 && !isFolder(row))
        m_files.append(chosen);
}

// Hands the choice back to the dialog. The anchor is left as it is; callers that need it changed
// do so themselves.
void FileListSelection::startOver()
{
    if (m_files.isEmpty())
        return;
    m_files.clear();
    highlightRows();
}

void FileListSelection::toggle(int row)
{
    if (isFolder(row))
        return;
    takeDialogsChoice();
    const QUrl file = fileAt(row);
    // removeOne() tells whether the file was there, so a file is either taken out or added.
    if (!m_files.removeOne(file))
        m_files.append(file);
    show(row);
}

// Walks in either direction and includes both ends: 5 to 2 adds rows 5, 4, 3, 2 in that order. The
// order matters because show() falls back to the last file added.
void FileListSelection::chooseRange(int from, int to, bool add)
{
    if (add)
        takeDialogsChoice();
    else
        m_files.clear();
    // A set beside the list: a folder may hold thousands of files.
    QSet<QUrl> chosen(m_files.cbegin(), m_files.cend());
    const int step = from <= to ? 1 : -1;
    for (int row = from;; row += step) {
        const QUrl file = fileAt(row);
        if (!isFolder(row) && !file.isEmpty() && !chosen.contains(file)) {
            chosen.insert(file);
            m_files.append(file);
        }
        // Tested after the row is handled, so that the target is included and a range of one row
        // still gets its single round.
        if (row == to)
            break;
    }
    show(to);
}

// Files chosen before keep their places at the front; the others follow in row order.
void FileListSelection::chooseAll()
{
    takeDialogsChoice();
    QSet<QUrl> chosen(m_files.cbegin(), m_files.cend());
    for (int row = 0, count = rowCount(); row < count; ++row) {
        const QUrl file = fileAt(row);
        if (!isFolder(row) && !chosen.contains(file)) {
            chosen.insert(file);
            m_files.append(file);
        }
    }
    show(currentRow());
}

// Points the dialog at the row's file if it is chosen, otherwise at the last one chosen. Toggling
// the second of two files off thus makes the first current; with none left, the current row is -1
// and the selected file empty.
void FileListSelection::show(int row)
{
    QUrl file = fileAt(row);
    if (!m_files.contains(file))
        file = m_files.isEmpty() ? QUrl() : m_files.last();
    // Setting either property may report a new selected file. Without the flag,
    // onDialogFileChanged() could take a file on the way for the user's choice and clear m_files.
    m_showing = true;
    // The row first: the dialog takes a new current row's file as its choice, and the file set
    // after it is the one that stands.
    m_list->setProperty("currentIndex", file.isEmpty() ? -1 : rowOf(file));
    m_qtDialog->setProperty("selectedFile", file);
    m_showing = false;
    m_touched = true;
    highlightRows();
}

// Unlike in show(), the current row may land on a file that is not chosen. The selected file then
// still names a chosen one, or none.
void FileListSelection::moveCurrent(int row)
{
    const QUrl file = fileAt(row);
    m_showing = true;
    m_list->setProperty("currentIndex", row);
    m_qtDialog->setProperty("selectedFile", m_files.contains(file) ? file : m_files.isEmpty() ? QUrl() : m_files.last());
    m_showing = false;
    m_touched = true;
    highlightRows();
}

void FileListSelection::highlightRows()
{
    if (QQuickItem *content = contentItem()) {
        const QList<QQuickItem *> rows = content->childItems();
        for (QQuickItem *row : rows)
            highlight(row);
    }
}

void FileListSelection::highlight(QQuickItem *delegate)
{
    if (!delegate->property("fileUrl").isValid())
        return;
    // Qt's row highlights itself while it is the list's current row; once several files were
    // chosen here, every row is told, also after the list changes it.
    connect(delegate, SIGNAL(highlightedChanged()), this, SLOT(onRowsChanged()), Qt::UniqueConnection);
    const bool wanted = m_files.isEmpty() ? delegate == qvariant_cast<QQuickItem *>(m_list->property("currentItem"))
                                          : m_files.contains(delegate->property("fileUrl").toUrl());
    // A write fires highlightedChanged, which leads back here through onRowsChanged(). Writing
    // only on a difference ends that loop.
    if (delegate->property("highlighted").toBool() != wanted)
        delegate->setProperty("highlighted", wanted);
}

void FileListSelection::onDialogFileChanged()
{
    if (m_showing || m_files.isEmpty())
        return;
    // The dialog chose a file of its own (its keys, a click this object let through): that file
    // alone, unless it is one of the files chosen here.
    if (!m_files.contains(m_qtDialog->property("selectedFile").toUrl()))
        startOver();
}

// The anchor is a row number and would stand for a different file in the new folder.
void FileListSelection::onFolderChanged()
{
    m_anchor = -1;
    startOver();
}

void FileListSelection::onRowsChanged()
{
    // Until several files are first chosen here, the highlights are left to the list. The flag
    // stays set after startOver(), because rows highlighted from here must also be put back from
    // here.
    if (!m_touched)
        return;
    highlightRows();
}
