import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

// A save dialog. This platform offers no native one, so it is Qt 6.4's own, mended where it
// traps the user:
// - its Save button follows the file selected in the list, and a typed name selects a file only
//   once editing ends (Return); in a folder just entered, a typed name left Save grey and a click
//   did nothing. Save is enabled while the name field holds a name, and pressing it ends the
//   editing first, so the typed name is what gets saved.
// - a typed name comes back as a URL without a scheme, which the dialog's own check takes for a
//   file that does not exist: Save chose a typed folder's name as the file to write instead of
//   entering the folder. Pressing Save makes it a file URL first.
// - it opens with the keys in its file list, where a typed name goes nowhere and Return enters
//   the first folder, and Return in the name field saves nothing. It opens with the keys in the
//   name field, its name selected, and Return there does what Save does.
// - it saves over a file of the chosen name without a word. A choice that would replace a file
//   (with the extension the format adds, however it was chosen: Save, Return, a double click in
//   the list) is taken only once the user agrees; "No" opens the dialog again where it was, on
//   the same name.
// `layer` is the overlay of the window the dialog shows in, where Qt lays its items. The dialog
// itself is made at each opening and goes when it closes, as every picker's does.
TransientFileDialog {
    id: control

    required property Item layer

    fileMode: FileDialog.SaveFile

    function _choiceTaken() {
        const replaced = localFiles.replacedFile(selectedFile, defaultSuffix)
        if (replaced.length === 0)
            return true
        replaceQuestion.fileName = localFiles.fileName(replaced)
        replaceQuestion.open()
        return false
    }

    readonly property AppDialog replaceQuestion: AppDialog {
        objectName: "replaceQuestion"

        property string fileName
        property bool _replace: false

        parent: control.layer
        width: Math.min(460, parent ? parent.width - 40 : 460)
        title: qsTr("A file named “%1” already exists. Replace it?").arg(fileName)
        confirmText: qsTr("Replace")
        cancelText: qsTr("No")
        destructive: true
        onConfirmed: _replace = true
        // Also after Escape or a press outside, which keep the file as "No" does.
        onClosed: {
            const replace = _replace
            _replace = false
            if (replace)
                control.accepted()
            else
                control.open()
        }
    }

    component: Component {
        FileDialog {
            id: shown

            property Item _nameField: null
            property Item _saveButton: null
            property Item _pathBar: null
            property var _impl: null

            // Qt builds the dialog's items when it first shows, laid out by the time it reports itself
            // visible, and keeps them; they are found once.
            onVisibleChanged: {
                if (!visible)
                    return
                if (_nameField === null)
                    _adoptControls()
                // After Qt has given the keys to its list.
                if (_nameField !== null)
                    Qt.callLater(_focusName)
            }

            function _focusName() {
                _nameField.forceActiveFocus()
                _nameField.selectAll()
            }

            function _find(item, test) {
                const kids = item ? item.children : []
                for (let i = 0; i < kids.length; ++i) {
                    if (test(kids[i]))
                        return kids[i]
                    const inner = _find(kids[i], test)
                    if (inner)
                        return inner
                }
                return null
            }

            // Found by the names and members that Qt's own file gives them.
            function _adoptControls() {
                const field = _find(control.layer, k => k.objectName === "fileNameTextField" && k.visible)
                if (!field)
                    return
                // The dialog's own box in the layer: other dialogs' items may lie there too.
                let dialogItem = field
                while (dialogItem.parent && dialogItem.parent !== control.layer)
                    dialogItem = dialogItem.parent
                const box = _find(dialogItem, k => k.standardButton !== undefined)
                const bar = _find(dialogItem, k => k.upButton !== undefined && k.dialog !== undefined)
                const save = box ? box.standardButton(Dialog.Open) : null
                if (!save || !bar)
                    return
                _nameField = field
                _saveButton = save
                _pathBar = bar
                _impl = bar.dialog
                field.textEdited.connect(_nameEdited)
                field.accepted.connect(_nameAccepted)
                save.pressedChanged.connect(_savePressed)
            }

            // As the dialog itself decides, Save stays grey while the folder path is being typed.
            function _nameEdited() {
                _saveButton.enabled = _nameField.text.length > 0 && !(_pathBar.textField && _pathBar.textField.visible)
            }

            // The press has already taken the focus from the name field, which set the typed name.
            function _savePressed() {
                if (_saveButton.pressed)
                    _selectTypedFile()
            }

            function _selectTypedFile() {
                const path = localFiles.toPath(_impl.selectedFile)
                if (path.length > 0)
                    _impl.selectedFile = localFiles.fromPath(path)
            }

            // Return in the name field: once the field has handed Qt the typed name (its editing ends
            // right after this signal), as a press on Save.
            function _nameAccepted() {
                Qt.callLater(() => {
                    if (!shown.visible || _nameField.text.length === 0)
                        return
                    _selectTypedFile()
                    _saveButton.clicked()
                })
            }
        }
    }
}
