import QtQuick
import "../UIKit"

// The dark pill that confirms a copy with its count; shown and hidden only through its opacity.
Rectangle {
    id: toast

    property int messageCount: 1

    width: toastRow.implicitWidth + 24
    height: toastRow.implicitHeight + 16
    radius: 10
    color: Colors.backgroundDark
    opacity: 0
    visible: opacity > 0
    z: 3

    Behavior on opacity { NumberAnimation { duration: 160 } }

    Row {
        id: toastRow
        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: Colors.success
        }

        Text {
            objectName: "chatCopyToastText"
            text: qsTr("%n message(s) copied", "", toast.messageCount)
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            color: Colors.white
        }
    }
}
