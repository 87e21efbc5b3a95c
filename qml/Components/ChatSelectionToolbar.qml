import QtQuick
import QtQuick.Layouts
import "../UIKit"

// Selection mode's bar in place of the context note: how many items are picked, "Select all",
// the Copy action and "Cancel".
RowLayout {
    id: toolbar

    property var root: null

    readonly property int count: root ? root.chatSelectionCount : 0

    spacing: 12

    Text {
        objectName: "selectionCountLabel"
        Layout.fillWidth: true
        text: toolbar.count === 0 ? qsTr("Click the questions and answers you need")
                                  : qsTr("%n selected", "", toolbar.count)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Typography.fontFamily
        font.pixelSize: Typography.smallSize
        font.weight: toolbar.count > 0 ? Font.DemiBold : Font.Normal
        color: Colors.textPrimary
    }

    ChatLink {
        objectName: "selectAllLink"
        visible: toolbar.root !== null && toolbar.count < toolbar.root.selectableChatCount
        text: qsTr("Select all")
        onClicked: toolbar.root.selectAllChatMessages()
    }

    Rectangle {
        id: copyPill
        objectName: "selectionCopyPill"
        readonly property bool picked: toolbar.count > 0
        implicitWidth: copyLabel.implicitWidth + 22
        implicitHeight: copyLabel.implicitHeight + 12
        radius: height / 2
        color: copyMouse.containsMouse && picked ? Colors.textPrimary : Colors.blue
        opacity: picked ? 1 : 0.4

        Text {
            id: copyLabel
            anchors.centerIn: parent
            text: qsTr("Copy")
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            font.weight: Font.DemiBold
            color: Colors.white
        }

        MouseArea {
            id: copyMouse
            objectName: "selectionCopyMouse"
            anchors.fill: parent
            hoverEnabled: true
            enabled: copyPill.picked
            cursorShape: Qt.PointingHandCursor
            onClicked: toolbar.root.copySelectedChatMessages()
        }
    }

    ChatLink {
        objectName: "selectionCancelLink"
        text: qsTr("Cancel")
        onClicked: toolbar.root.exitChatSelection()
    }
}
