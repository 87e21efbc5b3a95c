import QtQuick
import QtQuick.Controls
import "qrc:/Qml/Dialogs"

// Screenshot scene (tools/qmlshot): the common dialog's looks.
Item {
    id: scene

    property var shotStates: ["confirm", "input", "destructive", "single", "longText", "extra"]

    function prepare(state) {
        dialog.title = { confirm: "Delete folder?", input: "New folder", destructive: "Delete recording?",
                         single: "Recording saved", longText: "Delete the folder \"Quarterly reviews <b>&amp; planning</b> for the leadership team\"?",
                         extra: "Delete recording?" }[state]
        dialog.message = state === "input" || state === "single" ? ""
            : state === "longText" ? "The recordings in it stay in your library and move to \"No folder\". This cannot be undone, and the folder's name will be free to use again."
            : "This cannot be undone."
        dialog.inputMode = state === "input"
        dialog.inputValue = state === "input" ? "Project Phoenix" : ""
        dialog.inputPlaceholder = "Folder name"
        dialog.destructive = state === "destructive" || state === "longText" || state === "extra"
        dialog.showCancel = state !== "single"
        extraBox.visible = state === "extra"
        if (state === "extra")
            dialog.extraContent = [extraBox]
        dialog.open()
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#F9FAFB"
        Text { x: 24; y: 24; text: "Library"; font.pixelSize: 24 }
    }

    CheckBox {
        id: extraBox
        visible: false
        text: "Also delete the audio file"
    }

    AppDialog {
        id: dialog
    }
}
