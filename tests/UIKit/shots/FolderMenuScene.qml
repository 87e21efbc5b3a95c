import QtQuick
import QtQuick.Controls
import "qrc:/Qml/UIKit"

// Screenshot scene (tools/qmlshot): the folder menu of the library and as a move submenu.
Item {
    id: scene

    property var shotStates: ["library", "libraryNoFolder", "empty"]

    function prepare(state) {
        menu.folders = state === "empty" ? [] : [
            { id: 3, name: "R&D", count: 3 },
            { id: 5, name: "Customer calls <b>2026</b>", count: 128 },
            { id: 7, name: "Weekly planning with the whole product and design team", count: 0 },
        ]
        menu.currentFolderId = state === "library" ? 3 : -2
        menu.popup(scene, 40, 40)
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#F9FAFB"
    }

    FolderMenu {
        id: menu
        showAll: true
        showCounts: true
        manageable: true
        allCount: 131
        noFolderCount: 0
    }
}
