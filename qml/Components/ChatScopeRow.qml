import QtQuick
import QtQuick.Controls
import "../UIKit"

// What questions are asked about: this recording, its folder (only while it is in one) or the
// whole library. The scope itself lives in the chat engine; a chip takes no click while an
// answer is being written, so the scope of a question stays fixed until its answer ends. The
// chips wrap when the panel is narrow.
Flow {
    id: scopeRow

    readonly property var entries: [
        { scope: "recording", label: qsTr("This recording") },
        { scope: "folder", label: qsTr("This folder") },
        { scope: "all", label: qsTr("All recordings") }
    ]

    spacing: 6

    Repeater {
        model: scopeRow.entries

        delegate: Rectangle {
            id: chip

            readonly property bool selected: chatEngine.scope === modelData.scope
            readonly property bool isFolder: modelData.scope === "folder"

            objectName: "scopeChip_" + modelData.scope
            visible: !isFolder || chatEngine.folderId > 0
            width: chipLabel.implicitWidth + 20
            height: chipLabel.implicitHeight + 10
            radius: height / 2
            border.width: 1
            border.color: selected ? Colors.textPrimary : Colors.border
            color: selected ? Colors.textPrimary : chipMouse.containsMouse ? Colors.iconBackground : Colors.surfaceLight

            // The folder's name is the user's text: shown plain, never as markup.
            ToolTip {
                id: folderTip
                objectName: "folderTip"
                visible: chip.isFolder && chipMouse.containsMouse
                delay: 500
                text: qsTr("Answer from the recordings in \"%1\"").arg(chatEngine.folderName)
                contentItem: Text {
                    text: folderTip.text
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.white
                    wrapMode: Text.Wrap
                }
            }

            Text {
                id: chipLabel
                anchors.centerIn: parent
                text: modelData.label
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.smallSize
                color: chip.selected ? Colors.white : Colors.textPrimary
            }

            MouseArea {
                id: chipMouse
                objectName: "scopeChipMouse_" + modelData.scope
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!chatEngine.generating)
                        chatEngine.scope = modelData.scope
                }
            }
        }
    }
}
