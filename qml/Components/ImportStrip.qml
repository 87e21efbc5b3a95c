import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The band that shows an import under way on the library: "Importing…" and, for more than one
// file, which file of how many is being checked or copied.
Rectangle {
    id: root

    // The window's import (ImportController) and whether the library is the screen shown.
    property var importer: null
    property bool onHome: true

    readonly property bool shown: onHome && importer !== null && importer.importBusy

    visible: shown
    implicitHeight: shown ? row.implicitHeight + 16 : 0
    color: Colors.blueBg

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        Text {
            objectName: "importStripLabel"
            text: qsTr("Importing…")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }
        Text {
            objectName: "importStripCounter"
            Layout.fillWidth: true
            visible: root.importer !== null && root.importer.importTotal > 1
            text: root.importer === null ? ""
                  : Math.min(root.importer.importDone + 1, root.importer.importTotal) + " / " + root.importer.importTotal
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.blue
        }
    }
}
