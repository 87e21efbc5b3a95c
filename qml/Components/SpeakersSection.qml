import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The Speakers tab: the open recording's speakers with their segments and talk time (a click
// renames one), the number of speakers and a run of speaker identification from here, its
// progress and failure, and, after a run started here, an offer to write the summary again with
// the names.
ColumnLayout {
    id: speakersSection

    property var root: null
    readonly property int recordingId: root ? root.currentRecordingId : -1
    readonly property int speakerRows: root ? root.speakersModel.count : 0
    readonly property bool hasSegments: root ? root.transcriptSegmentsModel.length > 0 : false

    property bool busy: diarizationManager.running && diarizationManager.currentRecordingId === recordingId
    readonly property bool beingProcessed: root ? ["pending", "transcribing", "diarizing", "summarizing"]
                                                  .indexOf(root.processingStatus) >= 0 : false
    readonly property bool canRun: !busy && hasSegments && !beingProcessed && diarizationManager.ready
    readonly property bool canIdentify: canRun && speakerRows === 0

    function startIdentification() {
        root.diarizationError = ""
        root.diarizationNotice = ""
        if (diarizationManager.diarize(recordingId, speakerCountCombo.currentIndex)) {
            root.manualDiarizationId = recordingId
            root.speakersStopped = false
            return
        }
        // Refused: the button is offered only while the manager is free and ready, so what is
        // left is a reason of this recording, which the manager names.
        root.diarizationError = diarizationManager.lastError !== ""
                                ? diarizationManager.lastError
                                : qsTr("It could not start on this recording. Try again in a moment.")
    }

    // Why a run started here changed nothing: it heard nobody.
    function noticeForEmptyRun(recordingId) {
        const result = diarizationManager.lastRunResult()
        if (!result || result.recordingId !== recordingId || result.voices > 0)
            return ""
        return qsTr("No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment's menu (right click).")
    }

    function readSpeakerCount() {
        speakerCountCombo.currentIndex = recordingId > 0 ? Math.min(recordingManager.speakerCount(recordingId), 8) : 0
    }

    objectName: "speakersSection"
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: 12

    onRecordingIdChanged: readSpeakerCount()
    Component.onCompleted: readSpeakerCount()

    Connections {
        target: diarizationManager
        function onFinished(recordingId, speakerCount) {
            const r = speakersSection.root
            if (!r || recordingId !== r.currentRecordingId)
                return
            r.reloadSpeakers()
            r.speakersStopped = false
            if (recordingId === r.manualDiarizationId) {
                r.manualDiarizationId = -1
                r.diarizationNotice = speakersSection.noticeForEmptyRun(recordingId)
                r.summaryPredatesSpeakers = speakerCount > 0 && r.diarizationNotice === "" && r.summaryContent !== ""
            }
        }
        function onFailed(recordingId, error) {
            const r = speakersSection.root
            if (!r || recordingId !== r.currentRecordingId)
                return
            r.diarizationError = error
            r.speakersStopped = false
            r.manualDiarizationId = -1
        }
    }

    Text {
        objectName: "speakersStatusLine"
        Layout.fillWidth: true
        visible: speakersSection.busy || speakersSection.speakerRows === 0
        wrapMode: Text.WordWrap
        text: speakersSection.busy
              ? qsTr("Identifying speakers %1%").arg(diarizationManager.progress)
              : speakersSection.canIdentify
                ? qsTr("This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.")
                : qsTr("Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.")
        font.family: Typography.fontFamily
        font.pixelSize: speakersSection.busy ? Typography.bodySize : Typography.captionSize
        color: Colors.textSecondary
    }

    // Wraps onto a second line where the column is too narrow for the whole row.
    Flow {
        objectName: "speakersRunRow"
        Layout.fillWidth: true
        visible: speakersSection.canRun
        spacing: 12

        Text {
            height: 40
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Number of speakers")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }
        Item {
            width: speakerCountCombo.width
            height: 40

            AppComboBox {
                id: speakerCountCombo
                objectName: "speakerCountCombo"
                anchors.verticalCenter: parent.verticalCenter
                // 130, or wider where "Automatic" is a longer word.
                width: Math.max(130, automaticMetrics.advanceWidth + leftPadding + rightPadding
                                     + (indicator ? indicator.width : 0) + 8)
                model: [qsTr("Automatic"), "1", "2", "3", "4", "5", "6", "7", "8"]
                onActivated: recordingManager.setSpeakerCount(speakersSection.recordingId, currentIndex)

                TextMetrics {
                    id: automaticMetrics
                    font: speakerCountCombo.font
                    text: speakerCountCombo.model[0]
                }
            }
        }
        AppButton {
            objectName: "identifySpeakersButton"
            buttonType: AppButton.ButtonType.Secondary
            text: speakersSection.speakerRows === 0 ? qsTr("Identify speakers") : qsTr("Identify again")
            enabled: !diarizationManager.running
            onClicked: speakersSection.startIdentification()
        }
        Text {
            objectName: "diarizationBusyText"
            height: 40
            verticalAlignment: Text.AlignVCenter
            visible: diarizationManager.running
            text: qsTr("Busy with another recording")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }
    }

    Text {
        objectName: "diarizationNoticeText"
        Layout.fillWidth: true
        visible: speakersSection.root ? speakersSection.root.diarizationNotice !== "" : false
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: speakersSection.root ? speakersSection.root.diarizationNotice : ""
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.textPrimary
    }

    Text {
        objectName: "diarizationErrorText"
        Layout.fillWidth: true
        visible: speakersSection.root ? speakersSection.root.diarizationError !== "" : false
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("Speaker identification failed: %1").arg(speakersSection.root ? speakersSection.root.diarizationError : "")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.errorLight
    }

    RowLayout {
        objectName: "summaryPredatesNotice"
        Layout.fillWidth: true
        visible: speakersSection.root ? speakersSection.root.summaryPredatesSpeakers && speakersSection.speakerRows > 0 : false
        spacing: 12

        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The summary was written without speaker names.")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }
        AppButton {
            objectName: "regenerateSummaryButton"
            buttonType: AppButton.ButtonType.Tertiary
            text: qsTr("Regenerate summary")
            onClicked: {
                speakersSection.root.summaryPredatesSpeakers = false
                speakersSection.root.generateSummary()
            }
        }
    }

    ColumnLayout {
        objectName: "speakerList"
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: speakersSection.root ? speakersSection.root.speakersModel : null

            delegate: Rectangle {
                id: speakerRow
                required property int speakerId
                required property string name
                required property int segments
                required property real talkTime
                required property int colorIndex

                objectName: "speakerRow_" + speakerId
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                radius: 8
                border.width: 1
                border.color: Colors.borderLight
                color: speakerRowMouse.containsMouse ? Colors.blueBg : Colors.white

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    Rectangle {
                        objectName: "speakerAvatar"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        radius: 14
                        color: speakerRow.colorIndex === 0 ? Colors.blueBg : Colors.tealBg

                        Text {
                            anchors.centerIn: parent
                            text: speakerRow.name.length > 0 ? String.fromCodePoint(speakerRow.name.codePointAt(0)) : ""
                            textFormat: Text.PlainText
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            font.weight: Font.DemiBold
                            color: speakerRow.colorIndex === 0 ? Colors.blue : Colors.teal
                        }
                    }
                    Text {
                        objectName: "speakerName"
                        Layout.fillWidth: true
                        text: speakerRow.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "speakerFigures"
                        text: qsTr("%1 segments · %2").arg(speakerRow.segments)
                                  .arg(speakersSection.root ? speakersSection.root.formatTime(speakerRow.talkTime * 1000) : "")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.smallSize
                        color: Colors.textSecondary
                    }
                }

                MouseArea {
                    id: speakerRowMouse
                    objectName: "speakerRowMouse"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const dialog = speakersSection.root.speakerRenameDialog
                        dialog.pendingSpeakerId = speakerRow.speakerId
                        dialog.inputValue = speakerRow.name
                        dialog.open()
                    }
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
