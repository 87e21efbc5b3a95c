import QtQuick

// The small pill that shows a recording's state.
Rectangle {
    id: root

    property string label: ""
    property color tint: Colors.textSecondary
    property color background: Colors.surfaceLight

    implicitWidth: chipText.implicitWidth + 18
    implicitHeight: 24
    radius: 12
    color: background

    Text {
        id: chipText
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: root.tint
    }
}
