import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The recorder's strip: state, elapsed time, a notice when the microphone is silent, the two
// launch buttons and the stop/pause pill with Cancel. Stop, pause and Cancel write audioManager
// themselves; starting is the host's, asked through startRecording/startMicRecording.
Rectangle {
    id: root

    enum RecordingMode {
        None,
        App,
        Mic
    }

    property int recordingSeconds: 0
    property int recordingMode: RecordingToolbar.None

    signal startRecording()
    signal startMicRecording()
    signal pauseRecording()
    signal stopRecording()
    signal cancelRecording()

    function formatTime(seconds) {
        const hours = Math.floor(seconds / 3600)
        const minutes = Math.floor((seconds % 3600) / 60)
        const secs = seconds % 60
        const two = n => (n < 10 ? "0" : "") + n
        return hours > 0 ? hours + ":" + two(minutes) + ":" + two(secs) : two(minutes) + ":" + two(secs)
    }

    // On Linux the desktop's sound settings stand in for the microphone privacy page; without
    // one installed the notice offers no link.
    readonly property bool _canOpenSettings: Qt.platform.os === "windows"
                                             || (typeof soundSettings !== "undefined" && soundSettings !== null
                                                 && soundSettings.available)

    function _openMicrophoneSettings() {
        if (Qt.platform.os === "windows")
            Qt.openUrlExternally("ms-settings:privacy-microphone")
        else if (_canOpenSettings)
            soundSettings.open()
    }

    // What the status texts may take while recording: the row less its margins, spacings, the time
    // box, the notice's spacing and the controls, so a narrow window elides them, not the controls.
    readonly property real _statusRoom: Math.max(60, width - 48 - 72 - 100 - controlsRow.width
                                                     - (micNotice.visible ? 24 : 0) - 22)

    height: 80
    color: Colors.surfaceLight
    border.width: 1
    border.color: Colors.borderLight

    Timer {
        id: recordingTimer
        objectName: "recordingTimer"
        interval: 1000
        repeat: true
        running: audioManager.isActive && !audioManager.isPause
        onTriggered: root.recordingSeconds += 1
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 24

        Row {
            id: statusGroup
            spacing: 12
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                id: statusDot
                objectName: "statusDot"
                width: 10
                height: 10
                radius: 5
                anchors.verticalCenter: parent.verticalCenter
                color: audioManager.isActive ? Colors.error : Colors.textSecondary

                // Stopping leaves the opacity where the blink was.
                SequentialAnimation on opacity {
                    running: audioManager.isActive && !audioManager.isPause
                    loops: Animation.Infinite
                    NumberAnimation { from: 1.0; to: 0.3; duration: 500 }
                    NumberAnimation { from: 0.3; to: 1.0; duration: 500 }
                }
            }

            Column {
                spacing: 2
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    objectName: "statusLine"
                    width: audioManager.isActive ? Math.min(implicitWidth, root._statusRoom) : implicitWidth
                    elide: Text.ElideRight
                    text: audioManager.isActive ? (audioManager.isPause ? qsTr("Recording Paused") : qsTr("Recording"))
                                                : (audioManager.isFinalizing ? qsTr("Saving recording…")
                                                                             : qsTr("Ready to Record"))
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.Medium
                    color: audioManager.isActive ? Colors.textPrimary : Colors.textSecondary
                }

                Text {
                    objectName: "appNameLine"
                    visible: audioManager.appName !== ""
                    text: audioManager.appName
                    textFormat: Text.PlainText
                    // Long session names ("Microsoft Teams (work or school) - ...") must not push
                    // the stop and pause controls out of a narrow window.
                    width: Math.min(implicitWidth, 130, root._statusRoom)
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }
        }

        Rectangle {
            objectName: "timeBox"
            visible: audioManager.isActive
            Layout.preferredWidth: 100
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: "#21D92D2D"
            border.width: 1
            border.color: Colors.red

            Text {
                objectName: "timeText"
                anchors.centerIn: parent
                text: root.formatTime(root.recordingSeconds)
                font.family: Qt.platform.os === "windows" ? "Consolas" : "monospace"
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Colors.textPrimary
            }
        }

        Text {
            id: micNotice
            objectName: "micNotice"
            visible: audioManager.micSilent && audioManager.isActive
            Layout.maximumWidth: 420
            // Shrinks (elided) before the controls on the right leave a narrow window.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: implicitWidth
            Layout.alignment: Qt.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.StyledText
            linkColor: Colors.blue
            color: Colors.warningText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            text: qsTr("No sound from the microphone.")
                  + (root._canOpenSettings ? " <a href=\"settings\">" + qsTr("Check microphone settings") + "</a>" : "")
            onLinkActivated: root._openMicrophoneSettings()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: micNotice.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Row {
            id: launchRow
            objectName: "launchRow"
            spacing: 10
            visible: !audioManager.isActive
            enabled: !audioManager.isFinalizing
            opacity: enabled ? 1.0 : 0.5
            Layout.alignment: Qt.AlignVCenter

            // Equal widths from the wider content; in a window too narrow for both (long
            // translations at the minimum size) they share what is left and the labels elide.
            // The rows' natural widths: icon 20, spacing 8 and the label's full text.
            readonly property real naturalWidth: Math.max(appLabel.implicitWidth, micLabel.implicitWidth) + 28 + 32
            readonly property real roomWidth: (root.width - 48 - statusGroup.width - 48 - spacing) / 2
            readonly property real buttonWidth: Math.max(120, Math.min(naturalWidth, roomWidth))

            Rectangle {
                objectName: "appButton"
                width: launchRow.buttonWidth
                height: 44
                radius: 10
                color: Colors.blue

                Row {
                    id: appRow
                    anchors.centerIn: parent
                    spacing: 8

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/Images/General/Speaker.png"
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                    }

                    Text {
                        id: appLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Record from App")
                        width: Math.min(implicitWidth, launchRow.buttonWidth - 32 - 28)
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Normal
                        color: Colors.white
                    }
                }

                MouseArea {
                    objectName: "appButtonMouse"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.recordingSeconds = 0
                        root.recordingMode = RecordingToolbar.App
                        root.startRecording()
                    }
                }
            }

            Rectangle {
                objectName: "micButton"
                width: launchRow.buttonWidth
                height: 44
                radius: 10
                color: Colors.green

                Row {
                    id: micRow
                    anchors.centerIn: parent
                    spacing: 8

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/Images/General/VoiceNote.png"
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                    }

                    Text {
                        id: micLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Microphone Recording")
                        width: Math.min(implicitWidth, launchRow.buttonWidth - 32 - 28)
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Normal
                        color: Colors.white
                    }
                }

                MouseArea {
                    objectName: "micButtonMouse"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.recordingSeconds = 0
                        root.recordingMode = RecordingToolbar.Mic
                        root.startMicRecording()
                    }
                }
            }
        }

        Row {
            id: controlsRow
            objectName: "controlsRow"
            spacing: 8
            visible: audioManager.isActive
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                id: stopPauseSegment
                objectName: "stopPauseSegment"
                height: 36
                width: stopHalf.width + pauseHalf.width
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: Colors.red

                Rectangle {
                    id: stopHalf
                    objectName: "stopHalf"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: stopLabel.implicitWidth + 32
                    radius: 8
                    color: Colors.red

                    // Squares the right corners: only the pill's left end is round.
                    Rectangle {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 8
                        color: Colors.red
                    }

                    Text {
                        id: stopLabel
                        objectName: "stopLabel"
                        anchors.centerIn: parent
                        text: qsTr("stop")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Medium
                        color: Colors.white
                    }

                    MouseArea {
                        objectName: "stopMouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            audioManager.isActive = false
                            root.recordingSeconds = 0
                            root.stopRecording()
                        }
                    }
                }

                Item {
                    id: pauseHalf
                    objectName: "pauseHalf"
                    anchors.left: stopHalf.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: pauseLabel.implicitWidth + 32

                    Text {
                        id: pauseLabel
                        objectName: "pauseLabel"
                        anchors.centerIn: parent
                        text: audioManager.isPause ? qsTr("resume") : qsTr("pause")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Medium
                        color: Colors.textPrimary
                    }

                    MouseArea {
                        objectName: "pauseMouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            audioManager.isPause = !audioManager.isPause
                            root.pauseRecording()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "cancelButton"
                height: 36
                width: cancelLabel.implicitWidth + 32
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: Colors.borderLight

                Text {
                    id: cancelLabel
                    objectName: "cancelLabel"
                    anchors.centerIn: parent
                    text: qsTr("Cancel")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.Medium
                    color: Colors.textPrimary
                }

                MouseArea {
                    objectName: "cancelMouse"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        // The flag must be set when the recording ends, or it is kept.
                        audioManager.isCanceled = true
                        audioManager.isActive = false
                        root.recordingSeconds = 0
                        root.cancelRecording()
                    }
                }
            }
        }
    }
}
