import QtQuick
import QtQuick.Dialogs

// One of Qt's own file dialogs, made as it opens and destroyed once it has closed, together with
// the popup Qt shows for it. Qt 6.4 gives that popup, with its folder list and the thread that
// reads folders for it (a "FileInfoThread"), to the window for good: every picker opened once kept
// a thread running to the end of the program. This object stands in for the dialog: it keeps
// what its users set and read (the texts, the folder, the file chosen) across openings, and
// forwards open, close, accept and reject to the dialog while it shows.
//
// `component` makes the dialog: a plain FileDialog unless a picker brings its own (a FolderDialog,
// a dialog with mends of its own). The dialog is given the properties below that it has.
QtObject {
    id: control

    property string title
    property var nameFilters: []
    property int fileMode: FileDialog.OpenFile
    property string defaultSuffix
    property string acceptLabel
    property url currentFolder
    property url selectedFile
    property url selectedFolder
    property var selectedFiles: []
    property Component component: plainFileDialog

    // The dialog while it shows, else null.
    readonly property QtObject dialog: _shown
    readonly property bool visible: _shown !== null && _shown.visible

    signal accepted()
    signal rejected()

    property QtObject _shown: null
    // Qt's popup for the dialog shown.
    property QtObject _popup: null
    readonly property var _forwarded: ["title", "nameFilters", "fileMode", "defaultSuffix", "acceptLabel"]
    readonly property var _shared: ["currentFolder", "selectedFile", "selectedFolder"]

    function open() {
        if (_shown === null) {
            if (fileMode !== FileDialog.SaveFile) {
                selectedFile = ""
                selectedFiles = []
                selectedFolder = ""
            }
            _shown = _make()
        }
        if (_shown === null)
            return
        _shown.open()
        if (_popup === null && typeof localFiles !== "undefined")
            _popup = localFiles.shownQtDialog(_shown)
    }
    function close() {
        if (_shown !== null)
            _shown.close()
    }
    function accept() {
        if (_shown !== null)
            _shown.accept()
    }
    function reject() {
        if (_shown !== null)
            _shown.reject()
    }

    // Set here while the dialog shows (a test, or the user's last folder): the dialog follows.
    onCurrentFolderChanged: _pass("currentFolder")
    onSelectedFileChanged: _pass("selectedFile")
    onSelectedFolderChanged: _pass("selectedFolder")

    function _pass(name) {
        if (_shown !== null && String(_shown[name]) !== String(control[name]))
            _shown[name] = control[name]
    }

    function _make() {
        const shown = component.createObject(control)
        if (!shown)
            return null
        for (const name of _forwarded) {
            if (name in shown)
                shown[name] = Qt.binding(() => control[name])
        }
        // The dialog opens in the folder given; a save dialog on the file given, while an open
        // dialog opens with nothing chosen, as a new one.
        if ("currentFolder" in shown && String(currentFolder) !== "")
            shown.currentFolder = currentFolder
        if (fileMode === FileDialog.SaveFile && "selectedFile" in shown && String(selectedFile) !== "")
            shown.selectedFile = selectedFile
        for (const name of _shared) {
            if (!(name in shown))
                continue
            shown[name + "Changed"].connect(() => {
                if (String(control[name]) !== String(shown[name]))
                    control[name] = shown[name]
            })
        }
        shown.accepted.connect(() => _finish(shown, true))
        shown.rejected.connect(() => _finish(shown, false))
        return shown
    }

    // The dialog has closed: what it chose stays here, and the dialog goes once its own signal
    // has been delivered (destroy() waits for the event loop).
    function _finish(shown, accepted) {
        // Several files chosen in Qt's own list come from the helper that lets it choose them.
        if ("selectedFiles" in shown)
            control.selectedFiles = typeof localFiles !== "undefined" ? localFiles.chosenFiles(shown) : shown.selectedFiles
        if (_shown === shown) {
            _shown = null
            _release(_popup)
            _popup = null
        }
        shown.destroy()
        if (!accepted)
            control.rejected()
        else if (_choiceTaken())
            control.accepted()
    }

    // Whether an accepted choice is passed on at once. A dialog that asks first (a save dialog,
    // before it replaces a file) returns false and emits accepted() itself once the user agrees.
    function _choiceTaken() {
        return true
    }

    // The popup goes once its closing transition has ended.
    function _release(popup) {
        if (popup === null)
            return
        if (!popup.visible) {
            localFiles.releaseQtDialog(popup)
            return
        }
        popup.visibleChanged.connect(() => {
            if (!popup.visible)
                localFiles.releaseQtDialog(popup)
        })
    }

    property Component plainFileDialog: Component {
        FileDialog {}
    }
}
