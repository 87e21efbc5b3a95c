#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

// Several files chosen in the list of Qt 6.4's own open dialog. That dialog knows one chosen file
// only: a click on a row makes that row's file its selectedFile whatever keys are held, and on Open
// it hands over a list of that one file (its platform side answers selectedFiles() with
// { selectedFile }), also when it is set to open several files. Kept on a dialog that opens several,
// this gives its list the selection a file list has:
// - Ctrl+click adds a file to the choice or takes it out again;
// - Shift+click chooses the files from the row clicked last to this one (Ctrl+Shift adds them);
// - with the keys on the list, Shift+Up and Shift+Down stretch the choice, Ctrl+Up and Ctrl+Down move
//   to another row keeping the choice, Ctrl+Space adds that row or takes it out, Ctrl+A chooses
//   every file;
// - a plain click or a plain arrow key chooses one file again, the dialog's own way.
// Folders are never part of a choice of several. The chosen rows are drawn highlighted, and the
// dialog's own selectedFile is always one of them (Open enabled, Return takes the choice).
// The object lives on the dialog it serves and goes with it. GUI thread only.
class FileListSelection : public QObject
{
    Q_OBJECT

public:
    // Keeps the choice of `list` (the dialog's file list, with its folder model) for `dialog`, whose
    // popup `qtDialog` (the one whose selectedFile Open takes) shows the list. Once per dialog.
    static void keep(QObject *dialog, QQuickItem *list, QObject *qtDialog);
    // The one kept for `dialog`, or null.
    static FileListSelection *of(const QObject *dialog);

    // The files chosen, in the order they were chosen; empty while the dialog's own choice of one
    // file (or of none) stands.
    QList<QUrl> files() const { return m_files; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FileListSelection(QObject *dialog, QQuickItem *list, QObject *qtDialog);

    bool listShows() const;
    QQuickItem *contentItem() const;
    int rowCount() const;
    int rowAt(const QPointF &scenePosition) const;
    int rowOf(const QUrl &file) const;
    QUrl fileAt(int row) const;
    bool isFolder(int row) const;
    int currentRow() const;
    bool keysOnList() const;
    bool keyPressed(QKeyEvent *event);

    // The dialog's own choice (one file) becomes the first of several.
    void takeDialogsChoice();
    void startOver();
    void toggle(int row);
    void chooseRange(int from, int to, bool add);
    void chooseAll();
    // The dialog shows the choice: `row` (or the file chosen last) as its current row and its
    // selectedFile, every chosen row highlighted.
    void show(int row);
    // The current row moves to `row`; the choice and the dialog's selectedFile (one of it) stay.
    void moveCurrent(int row);
    void highlightRows();
    void highlight(QQuickItem *delegate);

private slots:
    void onDialogFileChanged();
    void onFolderChanged();
    void onRowsChanged();

private:

    QPointer<QQuickItem> m_list;
    QPointer<QObject> m_qtDialog;
    QPointer<QQuickWindow> m_window;
    QList<QUrl> m_files;
    int m_anchor = -1;           // the row Shift stretches from
    bool m_swallowRelease = false; // the press of this click was taken here
    bool m_showing = false;      // the dialog changes because this object asked it to
    bool m_touched = false;      // rows were highlighted here: they are kept so from then on
};
