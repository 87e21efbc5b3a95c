import QtQuick
import QtQuick.Layouts

// One recording as a card of the library grid. Every card has the same height whatever its texts,
// so the grid's rows line up; the hover buttons take the top right corner from the status area.
Rectangle {
    id: root

    property string title: ""
    property string description: ""
    // The description is styled text the caller built with every outside character escaped (a
    // search passage with its matches highlighted); otherwise it is plain text.
    property bool descriptionStyled: false
    property string date: ""
    property string duration: ""
    property string recordingType: "transcription"
    property bool hasTranscription: false
    property bool hasSummary: false
    property string statusText: ""
    property color accentColor: recordingType === "transcription" ? Colors.blue : Colors.teal
    readonly property int descriptionLines: 3
    property bool _buttonsVisible: cardHover.containsMouse || renameBtnHover.containsMouse
                                   || deleteBtnHover.containsMouse

    signal clicked()
    signal deleteClicked()
    signal renameClicked()

    color: Colors.white
    radius: 12
    border.width: 1
    border.color: Colors.borderLight
    implicitHeight: cardContent.implicitHeight + 40

    layer.enabled: true
    layer.effect: LayerShadow {
        horizontalOffset: 0
        verticalOffset: 2
        radius: 6
        samples: 13
        color: Colors.shadowBlack
        // Blurred once per change of the card, not on every frame of a scrolling grid.
        cached: true
    }

    // Measures three lines of the description's font as the text item lays them out; the
    // description keeps exactly this height, so every card is equally tall.
    Text {
        id: threeLines
        visible: false
        text: "X\nX\nX"
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
    }

    MouseArea {
        id: cardHover
        objectName: "cardHover"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        // Assignments, not a binding: the border keeps the accent it got on entering.
        onEntered: root.border.color = root.accentColor
        onExited: root.border.color = Colors.borderLight
        onClicked: root.clicked()
    }

    Rectangle {
        id: renameBtn
        objectName: "renameBtn"
        z: 10
        width: 28
        height: 28
        radius: 14
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: deleteBtn.left
        anchors.rightMargin: 4
        visible: root._buttonsVisible
        color: renameBtnHover.containsMouse ? Colors.borderLight : "transparent"

        Text {
            anchors.centerIn: parent
            text: "\u270E"
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        MouseArea {
            id: renameBtnHover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: mouse => {
                mouse.accepted = true
                root.renameClicked()
            }
        }
    }

    Rectangle {
        id: deleteBtn
        objectName: "deleteBtn"
        z: 10
        width: 28
        height: 28
        radius: 14
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: root._buttonsVisible
        color: deleteBtnHover.containsMouse ? Colors.errorLighter : "transparent"

        Image {
            anchors.centerIn: parent
            width: 14
            height: 14
            source: "qrc:/Images/General/Close.png"
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        MouseArea {
            id: deleteBtnHover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: mouse => {
                mouse.accepted = true
                root.deleteClicked()
            }
        }
    }

    ColumnLayout {
        id: cardContent
        objectName: "cardContent"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        // Icon, title and status, 12 apart, placed by hand rather than by a row layout: nested in
        // the card's column, a row layout (Qt 6.4) misses the status area's new width when it
        // comes with a new width of the card or a new language, and cut the chips or the title.
        Item {
            id: cardHeader
            objectName: "cardHeader"
            Layout.fillWidth: true
            implicitHeight: Math.max(32, titleColumn.implicitHeight, statusArea.implicitHeight)

            Rectangle {
                width: 32
                height: 32
                y: Math.round((cardHeader.height - height) / 2)
                radius: 8
                color: Colors.iconBackground

                Image {
                    objectName: "cardIcon"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    source: root.recordingType === "meeting" ? "qrc:/Images/General/AppRecording.png"
                                                             : "qrc:/Images/General/MicrophoneRecording.png"
                }
            }

            Column {
                id: titleColumn
                objectName: "titleColumn"
                // The title never widens its column; the column takes what the others leave.
                x: 44
                y: Math.round((cardHeader.height - implicitHeight) / 2)
                width: Math.max(0, statusArea.x - 12 - x)
                spacing: 2

                Text {
                    objectName: "cardTitle"
                    width: titleColumn.width
                    text: root.title
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "cardDate"
                    width: titleColumn.width
                    text: root.duration !== "" ? root.date + " - " + root.duration : root.date
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                    elide: Text.ElideRight
                }
            }

            Item {
                id: statusArea

                // A narrow card (long translations at the window's minimum size) leaves the title
                // at least 35 % of the room beside the icon (never less than the 48 px it always
                // had). Both chips always show; where they do not fit whole, the room is shared:
                // a chip that fits in its half stays whole and the other ends with an ellipsis.
                readonly property real room: Math.max(0, Math.min(root.width - 40 - 32 - 12 - 48 - 12 + 6,
                                                                  Math.round((root.width - 40 - 32 - 24) * 0.65) + 6))
                readonly property bool bothFit: cardTranscribedChip.implicitWidth + 6 + cardSummarizedChip.implicitWidth <= room
                readonly property real transcribedWidth: {
                    const whole = cardTranscribedChip.implicitWidth
                    if (!cardSummarizedChip.visible || bothFit)
                        return Math.min(whole, room)
                    const shared = Math.max(0, room - 6)
                    if (whole <= shared / 2)
                        return whole
                    return cardSummarizedChip.implicitWidth <= shared / 2 ? shared - cardSummarizedChip.implicitWidth
                                                                          : Math.floor(shared / 2)
                }
                readonly property real summarizedWidth: Math.max(0, Math.min(cardSummarizedChip.implicitWidth,
                                                                             room - (cardTranscribedChip.visible ? transcribedWidth + 6 : 0)))

                objectName: "statusArea"
                implicitHeight: cardStatusText.visible ? cardStatusText.implicitHeight
                                                       : (cardTranscribedChip.visible || cardSummarizedChip.visible ? 24 : 0)
                height: implicitHeight
                // At the top, reaching 6 px into the card's right margin: its right edge lies 14 px
                // inside the card's, the corner where the hover buttons show.
                width: Math.min(room, cardStatusText.visible ? Math.ceil(cardStatusText.width)
                                      : (cardSummarizedChip.visible ? cardSummarizedChip.x + summarizedWidth
                                                                    : (cardTranscribedChip.visible ? transcribedWidth : 0)))
                x: cardHeader.width + 6 - width
                // A guard only: nothing above is wider than the room.
                clip: true
                // Faded, not hidden: the title keeps its width while the buttons take the corner.
                opacity: root._buttonsVisible ? 0 : 1

                Text {
                    id: cardStatusText
                    objectName: "cardStatusText"
                    visible: root.statusText.length > 0
                    width: Math.min(implicitWidth, statusArea.room)
                    elide: Text.ElideRight
                    text: root.statusText
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.info
                }

                StatusChip {
                    id: cardTranscribedChip
                    objectName: "transcribedChip"
                    visible: root.statusText.length === 0 && root.hasTranscription
                    width: statusArea.transcribedWidth
                    label: qsTr("Transcribed")
                    tint: Colors.green
                    background: Colors.greenBg
                }

                StatusChip {
                    id: cardSummarizedChip
                    objectName: "summarizedChip"
                    visible: root.statusText.length === 0 && root.hasSummary
                    x: cardTranscribedChip.visible ? statusArea.transcribedWidth + 6 : 0
                    width: statusArea.summarizedWidth
                    label: qsTr("Summarized")
                    tint: Colors.blue
                    background: Colors.blueBg
                }
            }
        }

        Text {
            objectName: "cardDescription"
            Layout.fillWidth: true
            // Its width comes from the card, never from the text's unwrapped length.
            Layout.maximumWidth: cardContent.width
            Layout.preferredHeight: threeLines.implicitHeight
            verticalAlignment: Text.AlignTop
            text: root.description
            textFormat: root.descriptionStyled ? Text.StyledText : Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: root.descriptionLines
        }
    }
}
