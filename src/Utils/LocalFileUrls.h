#pragma once

// File URLs for the screens. QML never builds or takes apart a file URL by editing its text: a
// name with "%", "#" or "?" ("Call #2.m4a") would become another file or none. This object does
// the conversions with QUrl's local-file functions. Published to QML as `localFiles`.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class LocalFileUrls : public QObject
{
    Q_OBJECT

public:
    explicit LocalFileUrls(QObject *parent = nullptr);

    // The file URL of a local path; an empty URL for an empty path.
    Q_INVOKABLE QUrl fromPath(const QString &path) const;
    // The local path of the file a dialog chose: a file URL, or the scheme-less absolute path
    // that Qt's own save dialog gives for a typed name; empty for anything else.
    Q_INVOKABLE QString toPath(const QUrl &url) const;
    // toPath() of a save dialog's choice, with ".suffix" added unless the chosen name already
    // ends with it (in any letter case): Qt's own dialog leaves a typed name as typed, and a name
    // may hold dots of its own ("Protokoll 14.12.2026").
    Q_INVOKABLE QString savePath(const QUrl &url, const QString &suffix) const;
    // The file that saving a save dialog's choice would replace: savePath(url, suffix) when a file
    // is there already. Empty when nothing is, when a folder is (the write then fails and says so),
    // and when the choice itself is a folder, which the dialog enters instead of saving.
    Q_INVOKABLE QString replacedFile(const QUrl &url, const QString &suffix) const;
    // The name of the file at `path`, as the user knows it: without its folder.
    Q_INVOKABLE QString fileName(const QString &path) const;
    // The file a save dialog proposes for a document titled `title`: in the user's home folder,
    // named after the title with ".suffix". The name holds no character that a file name cannot
    // (path separators and the ones Windows refuses become "_"), no control character and no
    // bidirectional control, which would make the name show another extension than it has; it
    // is cut to fit a file name's 255 bytes.
    Q_INVOKABLE QUrl proposedSaveFile(const QString &title, const QString &suffix) const;
    // `folder` when it is a local folder that exists, else the user's home folder: where a file
    // dialog opens, rather than the program's working folder.
    Q_INVOKABLE QUrl folderOrHome(const QUrl &folder) const;
    // Opens one of Qt's own file dialogs (any object with an open() method; one whose `dialog`
    // property names the dialog it opened stands for that dialog) in `folder`, an
    // existing local folder. Qt 6.4 builds such a dialog's file list as the dialog first opens,
    // before it hands the list its folder, so the list starts in the program's working folder and
    // moves a moment later: for that moment the dialog shows, highlights and takes a double click
    // in another folder. The working folder is `folder` while the dialog opens, so its first
    // listing is the right one, and is put back before this returns. The caller still sets the
    // dialog's currentFolder. The dialog's list is also kept to its name filters, which Qt 6.4
    // now and then drops as the dialog opens. An open dialog (not a save dialog, which keeps the
    // name it suggests) opens with no file chosen: Open stays disabled, and Return takes nothing,
    // until the user picks a file.
    // A dialog that opens several files (FileDialog.OpenFiles) gets the choice of several files
    // in its list, which Qt 6.4's own dialog lacks (FileListSelection.h); read it with chosenFiles().
    Q_INVOKABLE void openDialogIn(QObject *dialog, const QUrl &folder) const;
    // What `dialog` (one of Qt Quick Dialogs' file dialogs, just accepted) chose: the several
    // files chosen in its list when there are, else its own selectedFiles.
    Q_INVOKABLE QList<QUrl> chosenFiles(QObject *dialog) const;
    // Qt's own dialog (the popup with the folder list) that shows `dialog`, one of the dialogs of
    // Qt Quick Dialogs, while it is open; null when none shows. Qt 6.4 hands that popup to the
    // window as it opens and never takes it back: it stays, with the thread that reads folders
    // for its list, until the window goes, also after `dialog` is destroyed.
    Q_INVOKABLE QObject *shownQtDialog(QObject *dialog) const;
    // Deletes such a popup, closed and left behind by a dialog that is gone (or goes in this turn
    // of the event loop), and with it its folder thread. Anything else is left alone.
    Q_INVOKABLE void releaseQtDialog(QObject *qtDialog) const;
};
