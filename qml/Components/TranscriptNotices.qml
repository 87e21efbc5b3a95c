import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The notices above the transcript header: a transcript that does not look like the recording's
// speech, a re-transcription that failed while the previous transcript was kept, and a speaker
// identification that ended the program and was not run again. Each takes no room while it is
// not shown.
ColumnLayout {
    id: notices

    property var root: null
    readonly property bool suspect: root ? root.processingStatus === "suspect" : false
    readonly property bool rerunFailed: root ? (root.rerunError !== "" && !suspect) : false
    readonly property bool speakersStopped: root ? root.speakersStopped : false

    objectName: "transcriptNotices"
    Layout.fillWidth: true
    spacing: 20
    visible: suspect || rerunFailed || speakersStopped

    component Notice: Rectangle {
        id: notice
        property alias message: messageText.text
        property alias buttonText: button.text
        property alias buttonEnabled: button.enabled
        property alias row: contentRow
        signal buttonClicked()

        Layout.fillWidth: true
        Layout.preferredHeight: contentRow.implicitHeight + 24
        radius: 8
        color: Colors.warningBg
        border.width: 1
        border.color: Colors.warningBorder

        RowLayout {
            id: contentRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            Text {
                id: messageText
                objectName: "noticeMessage"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.warningText
            }
            AppButton {
                id: button
                objectName: "noticeButton"
                Layout.alignment: Qt.AlignVCenter
                buttonType: AppButton.ButtonType.Secondary
                onClicked: notice.buttonClicked()
            }
        }
    }

    Notice {
        id: suspectNotice
        objectName: "suspectNotice"
        visible: notices.suspect
        message: qsTr("This transcript doesn't look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.")
        buttonText: qsTr("Transcribe again")
        onButtonClicked: notices.root.openTranscribeDialog()
    }

    Notice {
        id: rerunErrorNotice
        objectName: "rerunErrorNotice"
        visible: notices.rerunFailed
        message: qsTr("Transcribing again failed, so the previous transcript was kept.") + "\n"
                 + (notices.root ? notices.root.rerunError : "")
        buttonText: qsTr("Try again")
        onButtonClicked: {
            notices.root.rerunError = ""
            notices.root.openTranscribeDialog()
        }
    }

    Notice {
        id: speakersStoppedNotice
        objectName: "speakersStoppedNotice"
        visible: notices.speakersStopped
        message: qsTr("Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.")
        buttonText: qsTr("Try again")
        buttonEnabled: notices.root && notices.root.speakersPanel ? notices.root.speakersPanel.canRun : false
        onButtonClicked: {
            notices.root.activeTab = 2 // where its progress shows
            notices.root.speakersPanel.startIdentification()
        }
    }
}
