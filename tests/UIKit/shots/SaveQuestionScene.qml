import QtQuick
import QtQuick.Controls
import "qrc:/Qml/Dialogs"

// Screenshot scene (tools/qmlshot): a save dialog's question before it replaces a file, for a
// usual name and for a long one with markup in it.
Item {
    id: scene

    property var shotStates: ["usual", "long"]

    function prepare(state) {
        const question = saveDialog.replaceQuestion
        question.fileName = state === "usual" ? "Protokoll 14.12.2026.pdf"
            : "Quarterly review <b>&amp;</b> planning with the leadership team, customer success, sales and "
              + "engineering — second session after the offsite in the mountains, notes and decisions v1.2 final.docx"
        question.open()
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#F9FAFB"
        Text { x: 24; y: 24; text: "Weekly sync"; font.pixelSize: 24 }
    }

    SaveFileDialog {
        id: saveDialog
        layer: scene.Overlay.overlay
        title: "Save as PDF"
        defaultSuffix: "pdf"
    }
}
