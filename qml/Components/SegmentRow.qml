import QtQuick
import "../UIKit"

// One row of the transcript lists: the time range, the speaker chip where the speaker changes,
// and the text. A click plays from the segment's start; a right-click on a saved row asks the
// screen for the segment speaker menu. Saved rows draw the search highlight; text is always shown
// literally (the screen escapes it before it reaches the rich-text display).
Rectangle {
    id: segmentRow

    property var root: null
    property var segment: null
    property int segmentIndex: -1
    property bool live: false

    readonly property bool showChip: !live && segment !== null && segment !== undefined
                                     && segment.showSpeaker === true
    readonly property string speakerName: segment && segment.speakerName ? segment.speakerName : ""
    readonly property bool isMe: speakerName === qsTr("Me")
    // Rows cut from one long paragraph of a transcript without timecodes read as that paragraph:
    // no gap where it was cut.
    readonly property bool continuesPrevious: !live && segment !== null && segment !== undefined
                                              && segment.continuesPrevious === true
    readonly property bool continuedByNext: !live && segment !== null && segment !== undefined
                                            && segment.continuedByNext === true

    function rangeText() {
        if (!root || !segment)
            return ""
        return root.formatTime(segment.startTime * 1000) + " - " + root.formatTime(segment.endTime * 1000)
    }

    objectName: "segmentRow"
    width: ListView.view ? ListView.view.width : implicitWidth
    // From the text's own height, which follows its width at once: a height that came from a
    // layout's later pass moved the rows above a row the list had just been positioned at.
    height: segmentText.y + segmentText.height + (continuedByNext ? 0 : 12)
    radius: 8
    color: segmentMouseArea.containsMouse ? Colors.blueBg : "transparent"

    MouseArea {
        id: segmentMouseArea
        objectName: "segmentMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: segmentRow.live ? Qt.LeftButton : (Qt.LeftButton | Qt.RightButton)
        onClicked: function(mouse) {
            if (!segmentRow.root || !segmentRow.segment)
                return
            if (mouse.button === Qt.RightButton)
                segmentRow.root.openSegmentSpeakerMenu(segmentRow.segment)
            else
                segmentRow.root.seekToTime(segmentRow.segment.startTime)
        }
    }

    Item {
        id: headLine
        x: 12
        y: 12
        width: parent.width - 24
        height: Math.max(segmentTime.implicitHeight, 18)
        // A transcript without timecodes is cut into rows: its times (none) head the first.
        visible: !(segmentRow.segment && segmentRow.segment.untimed === true && segmentRow.segmentIndex > 0)

        Text {
            id: segmentTime
            objectName: "segmentTime"
            anchors.verticalCenter: parent.verticalCenter
            text: segmentRow.rangeText()
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }
        Rectangle {
            objectName: "speakerChip"
            visible: segmentRow.showChip
            x: segmentTime.implicitWidth + 8
            anchors.verticalCenter: parent.verticalCenter
            height: 18
            width: speakerChipText.implicitWidth + 12
            radius: 9
            color: segmentRow.isMe ? Colors.blueBg : Colors.tealBg

            Text {
                id: speakerChipText
                objectName: "speakerChipText"
                anchors.centerIn: parent
                text: segmentRow.speakerName
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.smallSize
                font.weight: Font.DemiBold
                color: segmentRow.isMe ? Colors.blue : Colors.teal
            }
        }
    }

    Text {
        id: segmentText
        objectName: "segmentText"
        x: 12
        // A row continuing a paragraph takes the list's 8 px spacing back and keeps a line's gap.
        y: headLine.visible ? headLine.y + headLine.height + 6
                            : segmentRow.continuesPrevious ? Math.round(font.pixelSize * 0.5) - 8 : 12
        width: parent.width - 24
        wrapMode: Text.Wrap
        textFormat: segmentRow.live ? Text.PlainText : Text.RichText
        text: {
            if (!segmentRow.segment)
                return ""
            if (segmentRow.live || !segmentRow.root)
                return segmentRow.segment.text
            return segmentRow.root.highlightText(segmentRow.segment.text, segmentRow.segmentIndex)
        }
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        color: Colors.textPrimary
        lineHeight: 1.5
    }
}
