import QtQuick

// The small pill that shows a recording's state. Given less than its implicit width (a long
// translation in a narrow row or card), it keeps its padding and ends its label with an ellipsis.
Rectangle {
    id: root

    property string label: ""
    property color tint: Colors.textSecondary
    property color background: Colors.surfaceLight
    readonly property bool truncated: chipText.truncated

    // Whole pixels, so that chips side by side in a layout keep exact gaps.
    implicitWidth: Math.ceil(chipText.implicitWidth) + 18
    implicitHeight: 24
    radius: 12
    color: background

    Text {
        id: chipText
        objectName: "chipText"
        x: 9
        width: Math.max(0, root.width - 18)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: root.tint
    }
}
