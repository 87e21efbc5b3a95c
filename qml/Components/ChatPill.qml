import QtQuick
import "../UIKit"

// The panels' small button: a rounded outline around a label, filled a shade darker under the
// pointer. Suggested questions, the Copy pills and the source chips are all this pill.
Rectangle {
    id: pill

    property alias text: label.text
    property alias label: label
    property alias mouse: mouse
    property int labelSize: Typography.smallSize
    property int horizontalMargin: 24
    property int verticalMargin: 14
    // Longest allowed width; the label elides beyond it, or wraps with wrapLabel.
    property real maximumWidth: -1
    property bool wrapLabel: false
    property bool active: true

    signal clicked(var mouse)

    readonly property bool hovered: mouse.containsMouse

    width: maximumWidth >= 0 ? Math.min(label.implicitWidth + horizontalMargin, maximumWidth)
                             : label.implicitWidth + horizontalMargin
    height: label.implicitHeight + verticalMargin
    // A wrapped label keeps the one-line pill's rounding instead of turning into an oval.
    radius: Math.min(height, oneLine.implicitHeight + verticalMargin) / 2
    border.width: 1
    border.color: Colors.border
    color: mouse.containsMouse && active ? Colors.iconBackground : Colors.surfaceLight

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - pill.horizontalMargin)
        textFormat: Text.PlainText
        elide: pill.wrapLabel ? Text.ElideNone : Text.ElideRight
        wrapMode: pill.wrapLabel ? Text.Wrap : Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Typography.fontFamily
        font.pixelSize: pill.labelSize
        color: Colors.textPrimary
    }

    // The height of one line of the label, for the rounding.
    Text {
        id: oneLine
        visible: false
        text: "X"
        font: label.font
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: pill.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: event => pill.clicked(event)
    }
}
