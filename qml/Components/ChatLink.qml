import QtQuick
import QtQuick.Layouts
import "../UIKit"

// A plain text link of the chat panel: secondary text that turns primary under the pointer.
Text {
    id: link

    signal clicked()

    textFormat: Text.PlainText
    elide: Text.ElideRight
    // In a row it gives way, elided, rather than push the row wider than the panel. Whole
    // pixels: a layout rounds a fractional width down, which would elide a link that fits.
    Layout.fillWidth: true
    Layout.preferredWidth: Math.ceil(implicitWidth)
    Layout.maximumWidth: Math.ceil(implicitWidth)
    font.family: Typography.fontFamily
    font.pixelSize: Typography.smallSize
    color: linkMouse.containsMouse ? Colors.textPrimary : Colors.textSecondary

    MouseArea {
        id: linkMouse
        objectName: link.objectName + "Mouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
