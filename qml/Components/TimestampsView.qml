import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The Timestamps tab: the saved transcript as timed rows, or the live rows while this
// recording's transcript is being written, with a pill back to the newest text; a status line
// while a transcript is on its way, and the reason and a "Transcribe" button when there is none.
Rectangle {
    id: view

    property var root: null
    readonly property alias savedList: transcriptListView
    readonly property alias liveList: liveListView
    readonly property alias speakerMenu: segmentSpeakerMenu

    // While the rows are on their way the list is empty, but there is a transcript.
    readonly property bool rowsLoading: root ? root.transcriptSegmentsModel.loading : false
    readonly property bool noSegments: root ? root.transcriptSegmentsModel.length === 0 && !rowsLoading : true
    readonly property string status: root ? root.processingStatus : ""
    readonly property bool liveShown: root ? root.liveShown : false

    // The sentence under an empty transcript, by why there is none.
    function notTranscribedMessage() {
        if (!root || status !== "failed")
            return qsTr("This recording has not been transcribed yet.")
        if (root.failedForNoSpeech) {
            if (root.importedRecording)
                return qsTr("No speech was found in this file. It may contain only music, noise or silence: play it to check.")
            return qsTr("No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn't muted and that the right microphone is chosen in the sound settings.")
        }
        if (root.failureReason === "audio_convert")
            return qsTr("Morvid couldn't read the audio in this file. It may be damaged, or in a format Morvid can't decode.")
        if (root.failureReason === "model_damaged")
            return qsTr("The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.")
        return qsTr("Transcription failed. You can try again, for example with another model or on the CPU.")
    }

    objectName: "timestampsView"
    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: 12
    color: Colors.surfaceLight
    border.width: 1
    border.color: Colors.borderLight
    clip: true

    ListView {
        id: transcriptListView
        objectName: "transcriptListView"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        clip: true
        visible: !view.liveShown
        // The view marks no row, so nothing moves a highlight. ListView makes its current row
        // (the first, whenever the model is replaced) one of its own, invisible, and follows the
        // row's height with it at 400 px a second, drawing a frame each step: a transcript stored
        // as one block is a single row thousands of pixels high, and the screen redrew at rest.
        highlightFollowsCurrentItem: false
        model: view.root ? view.root.transcriptSegmentsModel : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        // The first search opens the search bar above the list as it moves to the match; the list
        // shrinks over the bar's animation and would leave the match out of view.
        onHeightChanged: if (view.root && view.root.searchActive) view.root.navigateToCurrentMatch()

        delegate: SegmentRow {
            required property var model
            required property int index
            root: view.root
            segment: model
            segmentIndex: index
        }
    }

    ListView {
        id: liveListView
        objectName: "liveListView"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        clip: true
        visible: view.liveShown
        highlightFollowsCurrentItem: false // as the saved list's
        model: view.root ? view.root.liveModel : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        // The first search opens the search bar above the list as it moves to the match; the list
        // shrinks over the bar's animation and would leave the match out of view.
        onHeightChanged: if (view.root && view.root.searchActive) view.root.navigateToCurrentMatch()

        delegate: SegmentRow {
            required property var model
            required property int index
            root: view.root
            segment: model
            segmentIndex: index
            live: true
        }
    }

    Rectangle {
        objectName: "liveJumpPill"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        height: 26
        width: liveJumpLabel.implicitWidth + 24
        radius: 13
        color: Colors.white
        border.width: 1
        border.color: Colors.border
        visible: view.liveShown && !liveListView.atYEnd && liveListView.contentHeight > liveListView.height

        Text {
            id: liveJumpLabel
            objectName: "liveJumpLabel"
            anchors.centerIn: parent
            text: qsTr("↓ Latest")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            color: Colors.textPrimary
        }
        MouseArea {
            objectName: "liveJumpMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: liveListView.positionViewAtEnd()
        }
    }

    // Stands in for the rows while they are read. Shown only once the read has taken a moment:
    // most recordings' rows come within a frame or two, and a spinner that flashes up for them
    // looks like a fault.
    BusyIndicator {
        id: rowsSpinner
        objectName: "transcriptRowsLoading"

        readonly property bool wanted: view.rowsLoading && transcriptListView.count === 0 && !view.liveShown
        property bool due: false

        anchors.centerIn: parent
        running: visible
        visible: wanted && due
        onWantedChanged: if (!wanted) due = false

        Timer {
            objectName: "transcriptRowsLoadingDelay"
            interval: 400
            running: rowsSpinner.wanted && !rowsSpinner.due
            onTriggered: rowsSpinner.due = true
        }
    }

    Text {
        objectName: "transcriptStatusLine"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        elide: Text.ElideRight
        visible: view.noSegments && !view.liveShown && (view.status === "transcribing" || view.status === "pending")
        text: view.root && view.root.liveActive ? view.root.liveStatusText : qsTr("Transcribing is in progress...")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.italic: true
        color: Colors.textSecondary
    }

    ColumnLayout {
        objectName: "notTranscribedBlock"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        visible: view.noSegments && ["transcribing", "pending", "diarizing", "summarizing"].indexOf(view.status) < 0

        Text {
            objectName: "notTranscribedMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.notTranscribedMessage()
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            AppButton {
                objectName: "microphoneSettingsButton"
                text: qsTr("Microphone settings")
                buttonType: AppButton.ButtonType.Secondary
                // Linux has no microphone privacy page: the desktop's sound settings stand in.
                visible: view.root ? (view.status === "failed" && view.root.failedForNoSpeech
                                      && !view.root.importedRecording
                                      && typeof soundSettings !== "undefined" && soundSettings.available)
                                   : false
                onClicked: soundSettings.open()
            }
            AppButton {
                objectName: "transcribeButton"
                text: qsTr("Transcribe")
                buttonType: AppButton.ButtonType.Primary
                onClicked: view.root.openTranscribeDialog()
            }
        }
    }

    SegmentSpeakerMenu {
        id: segmentSpeakerMenu
        root: view.root
    }
}
