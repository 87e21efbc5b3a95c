import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One recording as a row of the library list. No cell's width depends on its text, so the rows
// and the header strip above them stay aligned (see the column widths below).
Rectangle {
    id: root

    property string title: ""
    property string subtitle: ""
    // The subtitle is styled text the caller built with every outside character escaped (a
    // search passage with its matches highlighted); otherwise it is plain text.
    property bool subtitleStyled: false
    property string dateText: ""
    property string durationText: ""
    property bool hasTranscription: false
    property bool hasSummary: false
    property string statusText: ""
    property string recordingType: "transcription"
    property var folders: []
    property int folderId: 0
    // The one place that fixes the columns; a header strip repeats them: margins 16, spacing 16,
    // an empty cell of 36, a filling title cell (minimum 160), these three, an empty cell of 28.
    property int dateWidth: 150
    property int durationWidth: 110
    property int statusWidth: 230

    signal clicked()
    signal deleteClicked()
    signal renameClicked()
    signal transcribeClicked()
    signal moveToFolder(int folderId)
    signal newFolderForMove()

    implicitHeight: 64
    color: rowMouse.containsMouse ? Colors.surfaceLight : Colors.white
    border.width: 0

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Colors.borderLight
    }

    MouseArea {
        id: rowMouse
        objectName: "rowMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Rectangle {
            objectName: "iconCell"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Colors.iconBackground

            Image {
                objectName: "rowIcon"
                anchors.centerIn: parent
                width: 18
                height: 18
                fillMode: Image.PreserveAspectFit
                mipmap: true
                source: root.recordingType === "meeting" ? "qrc:/Images/General/AppRecording.png"
                                                         : "qrc:/Images/General/MicrophoneRecording.png"
            }
        }

        // The only flexible column. Qt 6.4 has no stretch factors: the status cell below is kept
        // from filling, so this cell takes all the slack.
        ColumnLayout {
            id: titleCell
            objectName: "titleCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 160
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: root.title
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
                elide: Text.ElideRight
            }

            Text {
                objectName: "rowSubtitle"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: root.subtitle
                textFormat: root.subtitleStyled ? Text.StyledText : Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
                elide: Text.ElideRight
            }
        }

        Text {
            objectName: "dateCell"
            Layout.preferredWidth: root.dateWidth
            // Below the row's natural minimum (826 px) the fixed columns give way, elided, so the
            // overflow button stays reachable in a narrow window (fill up to their width only,
            // so above it they keep exactly their widths and the title takes the slack).
            Layout.minimumWidth: 60
            Layout.fillWidth: true
            Layout.maximumWidth: root.dateWidth
            Layout.alignment: Qt.AlignVCenter
            text: root.dateText
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            elide: Text.ElideRight
        }

        Text {
            objectName: "durationCell"
            Layout.preferredWidth: root.durationWidth
            Layout.minimumWidth: 40
            Layout.fillWidth: true
            Layout.maximumWidth: root.durationWidth
            Layout.alignment: Qt.AlignVCenter
            text: root.durationText
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            elide: Text.ElideRight
        }

        // Placed by hand, not by a row layout: the chips' widths follow the cell's own width,
        // which a nested layout would not pick up while the row is being laid out.
        Item {
            id: statusCell

            // Both chips always show; where they do not fit whole (German at the column's 230 px,
            // any language at the window's smallest size) the cell is shared: a chip that fits in
            // its half stays whole and the other ends with an ellipsis.
            readonly property bool bothFit: rowTranscribedChip.implicitWidth + 6 + rowSummarizedChip.implicitWidth <= width

            objectName: "statusCell"
            Layout.preferredWidth: root.statusWidth
            Layout.minimumWidth: 60
            Layout.fillWidth: true
            Layout.maximumWidth: root.statusWidth
            Layout.fillHeight: true
            // A guard only: nothing above is wider than the cell.
            clip: true

            Text {
                objectName: "rowStatusText"
                visible: root.statusText.length > 0
                width: Math.min(implicitWidth, statusCell.width)
                anchors.verticalCenter: parent.verticalCenter
                text: root.statusText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.info
            }

            StatusChip {
                id: rowTranscribedChip
                objectName: "transcribedChip"
                visible: root.statusText.length === 0 && root.hasTranscription
                x: 0
                width: {
                    if (!rowSummarizedChip.visible || statusCell.bothFit)
                        return Math.min(implicitWidth, statusCell.width)
                    const shared = Math.max(0, statusCell.width - 6)
                    if (implicitWidth <= shared / 2)
                        return implicitWidth
                    return rowSummarizedChip.implicitWidth <= shared / 2 ? shared - rowSummarizedChip.implicitWidth
                                                                         : Math.floor(shared / 2)
                }
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Transcribed")
                tint: Colors.green
                background: Colors.greenBg
            }

            StatusChip {
                id: rowSummarizedChip
                objectName: "summarizedChip"
                visible: root.statusText.length === 0 && root.hasSummary
                x: rowTranscribedChip.visible ? rowTranscribedChip.width + 6 : 0
                width: Math.max(0, Math.min(implicitWidth, statusCell.width - x))
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Summarized")
                tint: Colors.blue
                background: Colors.blueBg
            }
        }

        Rectangle {
            id: overflowButton
            objectName: "overflowButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            radius: 6
            color: overflowMouse.containsMouse ? Colors.borderLight : "transparent"

            Text {
                anchors.centerIn: parent
                text: "..."
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                font.weight: Font.DemiBold
                color: Colors.textSecondary
            }

            MouseArea {
                id: overflowMouse
                objectName: "overflowMouse"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => root._openMenu(mouse.x, mouse.y)
            }
        }
    }

    // The menu last opened; null again once it is destroyed.
    property var _lastMenu: null

    // A fresh menu per click, destroyed when it closes: a closed row carries no menu items.
    // The menu opens where the click landed; the click's own position is used rather than the
    // cursor's, which is not known on every platform when the click did not come from the pointer.
    function _openMenu(x, y) {
        const menu = rowMenuComponent.createObject(overflowButton)
        _lastMenu = menu
        if (x === undefined || y === undefined)
            menu.popup()
        else
            menu.popup(overflowButton, x, y)
        return menu
    }

    Component {
        id: rowMenuComponent

        Menu {
            objectName: "rowMenu"
            // Every closing (an entry, Escape, a press outside) ends this menu and its submenu.
            onClosed: destroy()
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize

            MenuItem {
                objectName: "transcribeEntry"
                text: root.hasTranscription ? qsTr("Transcribe again...") : qsTr("Transcribe...")
                onTriggered: root.transcribeClicked()
            }

            MenuItem {
                objectName: "renameEntry"
                text: qsTr("Rename")
                onTriggered: root.renameClicked()
            }

            FolderMenu {
                objectName: "moveMenu"
                title: qsTr("Move to folder")
                folders: root.folders
                currentFolderId: root.folderId > 0 ? root.folderId : -2
                onChosen: folderId => root.moveToFolder(folderId > 0 ? folderId : 0)
                onNewFolderRequested: root.newFolderForMove()
            }

            MenuItem {
                objectName: "deleteEntry"
                text: qsTr("Delete")
                onTriggered: root.deleteClicked()
            }
        }
    }
}
