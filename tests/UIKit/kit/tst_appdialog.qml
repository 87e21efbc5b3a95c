import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Dialogs"

TestCase {
    id: testCase
    name: "AppDialog"
    width: 800
    height: 600
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    Component {
        id: dialogComponent
        AppDialog {
            title: "Rename folder"
        }
    }

    SignalSpy {
        id: confirmedSpy
        signalName: "confirmed"
    }

    SignalSpy {
        id: cancelledSpy
        signalName: "cancelled"
    }

    function openDialog(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties)
        confirmedSpy.target = dialog
        cancelledSpy.target = dialog
        confirmedSpy.clear()
        cancelledSpy.clear()
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i) {
            const c = text[i]
            if (c === "\t")
                keyClick(Qt.Key_Tab)
            else
                keyClick(c)
        }
    }

    function test_inputCommit_data() {
        return [
            { tag: "empty", entry: "", allowEmpty: false, emitted: false },
            { tag: "blank", entry: "   ", allowEmpty: false, emitted: false },
            { tag: "padded", entry: " \t a b \t", allowEmpty: false, emitted: true, text: "a b" },
            { tag: "empty allowed", entry: "", allowEmpty: true, emitted: true, text: "" },
        ]
    }

    function test_inputCommit(data) {
        const dialog = openDialog({ inputMode: true, inputAllowEmpty: data.allowEmpty })
        const field = findChild(dialog.contentItem, "dialogInput")
        verify(field.activeFocus)
        // Set directly: a Tab typed into the field would move the focus instead.
        field.text = data.entry
        mouseClick(findChild(dialog.contentItem, "dialogConfirmButton"))
        compare(confirmedSpy.count, data.emitted ? 1 : 0)
        compare(cancelledSpy.count, 0)
        if (data.emitted) {
            compare(confirmedSpy.signalArguments[0][0], data.text)
            tryCompare(dialog, "visible", false)
        } else {
            verify(dialog.opened)
        }
    }

    function test_returnConfirmsEnterDoesNot() {
        const dialog = openDialog({ inputMode: true })
        typeText("Notes")
        keyClick(Qt.Key_Enter)
        compare(confirmedSpy.count, 0)
        verify(dialog.opened)
        keyClick(Qt.Key_Return)
        compare(confirmedSpy.count, 1)
        compare(confirmedSpy.signalArguments[0][0], "Notes")
        tryCompare(dialog, "visible", false)
    }

    function test_reopenSelectsInputValue() {
        const dialog = openDialog({ inputMode: true, inputValue: "Projects" })
        const field = findChild(dialog.contentItem, "dialogInput")
        compare(field.text, "Projects")
        compare(field.selectedText, "Projects")
        typeText("Else")
        compare(field.text, "Else")
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(field.text, "Projects")
        compare(field.selectedText, "Projects")
        verify(field.activeFocus)
        compare(confirmedSpy.count + cancelledSpy.count, 0)
    }

    function test_notDismissable() {
        const dialog = openDialog({ inputMode: true, dismissable: false })
        compare(dialog.closePolicy, Popup.NoAutoClose)
        mouseClick(testCase, 5, 5)
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        compare(cancelledSpy.count, 1)
        compare(confirmedSpy.count, 0)
        tryCompare(dialog, "visible", false)
    }

    function test_dismissableClosesSilently() {
        let dialog = openDialog({ message: "Delete this recording?" })
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        mouseClick(testCase, 5, 5)
        tryCompare(dialog, "visible", false)
        compare(confirmedSpy.count, 0)
        compare(cancelledSpy.count, 0)
    }

    function test_buttons() {
        const dialog = openDialog({ message: "Delete this recording?", destructive: true })
        const confirm = findChild(dialog.contentItem, "dialogConfirmButton")
        const cancel = findChild(dialog.contentItem, "dialogCancelButton")
        verify(Qt.colorEqual(confirm.background.color, Colors.destructive))
        mouseMove(confirm, confirm.width / 2, confirm.height / 2)
        tryCompare(confirm, "hovered", true)
        verify(Qt.colorEqual(confirm.background.color, Colors.destructiveHover))
        compare(confirm.width, cancel.width)
        compare(confirm.contentItem.text, "Confirm")
        compare(cancel.contentItem.text, "Cancel")
        mouseClick(cancel)
        compare(cancelledSpy.count, 1)
        compare(confirmedSpy.count, 0)
        tryCompare(dialog, "visible", false)

        // Without input mode the confirm button confirms with "".
        dialog.destructive = false
        dialog.open()
        tryCompare(dialog, "opened", true)
        verify(Qt.colorEqual(confirm.background.color, Colors.green))
        mouseClick(confirm)
        compare(confirmedSpy.count, 1)
        compare(confirmedSpy.signalArguments[0][0], "")
    }

    function test_singleButtonAndWrapping() {
        const longText = "A title long enough that it cannot fit on one line of a dialog four hundred pixels wide"
        const dialog = openDialog({ showCancel: false, title: longText })
        const confirm = findChild(dialog.contentItem, "dialogConfirmButton")
        compare(dialog.width, 400)
        compare(confirm.width, 400 - 48)
        verify(!findChild(dialog.contentItem, "dialogMessage").visible)
        verify(dialog.header.lineCount > 1)
        const oneLineHeight = dialog.height
        dialog.message = longText + ". " + longText
        tryVerify(() => dialog.height > oneLineHeight)
    }

    // The longest button pair of the program, the summary question's, is read whole in the
    // 520 px dialog the main window gives it, in every language.
    function test_longButtonTextsWhole_data() {
        return ["da", "de", "en", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt", "ru", "sv"]
            .map(language => ({ tag: language, language: language }))
    }

    function test_longButtonTextsWhole(data) {
        uiTest.setLanguage(data.language)
        const dialog = openDialog({ width: 520, title: "",
                                    confirmText: qsTranslate("MainScreen", "Yes, automatically"),
                                    cancelText: qsTranslate("MainScreen", "No, I'll do it myself") })
        for (const name of ["dialogConfirmButton", "dialogCancelButton"]) {
            const button = findChild(dialog.contentItem, name)
            verify(waitForItemPolished(button, 5000))
            const label = button.contentItem
            verify(label.text.length > 0)
            verify(!label.truncated, data.language + ": \"" + label.text + "\" is cut at " + label.width + " px")
        }
        uiTest.setLanguage("en")
    }

    // The confirm button draws its own background; Tab still shows which button has the keys.
    function test_tabShowsFocusedButton() {
        const dialog = openDialog({ message: "Delete this folder?" })
        const cancel = findChild(dialog.contentItem, "dialogCancelButton")
        const confirm = findChild(dialog.contentItem, "dialogConfirmButton")
        const ring = button => findChild(button, "appButtonFocusRing")
        verify(!ring(cancel).visible)
        verify(!ring(confirm).visible)
        keyClick(Qt.Key_Tab)
        tryVerify(() => cancel.activeFocus || confirm.activeFocus, 5000, "Tab reached no button")
        const focused = cancel.activeFocus ? cancel : confirm
        const other = focused === cancel ? confirm : cancel
        verify(ring(focused).visible)
        verify(!ring(other).visible)
        compare(ring(focused).width, focused.background.width + 6)
        keyClick(Qt.Key_Tab)
        tryVerify(() => other.activeFocus, 5000, "Tab stayed on one button")
        verify(ring(other).visible)
        verify(!ring(focused).visible)
    }

    function test_translatedButtons() {
        uiTest.setLanguage("de")
        const dialog = openDialog({})
        compare(findChild(dialog.contentItem, "dialogConfirmButton").text, "Bestätigen")
        compare(findChild(dialog.contentItem, "dialogCancelButton").text, "Abbrechen")
        uiTest.setLanguage("en")
    }
}
