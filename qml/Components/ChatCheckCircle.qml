import QtQuick
import "../UIKit"

// The tick of a picked item in selection mode.
Rectangle {
    property bool checked: false

    width: 18
    height: 18
    radius: 9
    border.width: 1
    border.color: checked ? Colors.blue : Colors.border
    color: checked ? Colors.blue : "transparent"

    Text {
        anchors.centerIn: parent
        visible: parent.checked
        text: "\u2713"
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Colors.white
    }
}
