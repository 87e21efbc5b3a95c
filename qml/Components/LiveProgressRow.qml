import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The line under the transcript header while this recording's transcript is being written: how
// far it has got, and why the text cannot be edited yet. Shown over the Timestamps and Document
// views only.
RowLayout {
    id: row

    property var root: null

    objectName: "liveProgressRow"
    Layout.fillWidth: true
    spacing: 8
    visible: root ? root.liveActive && (root.activeTab === 0 || root.activeTab === 1) : false

    Text {
        objectName: "liveStatusText"
        Layout.alignment: Qt.AlignTop
        text: row.root ? row.root.liveStatusText : ""
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
    }
    Text {
        objectName: "liveHintText"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        wrapMode: Text.WordWrap
        text: qsTr("The text appears as it's recognized. You can edit it when the transcript is ready.")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.textSecondary
    }
}
