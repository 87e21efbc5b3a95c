import QtQuick
import QtQuick.Layouts
import QtMultimedia
import "../UIKit"

// The strip under the top bar while the review screen's player goes on playing after the screen
// was closed. It drives that player (never one of its own): play/pause, the title that reopens the
// screen, elapsed and total time, stop, and a progress line that works as a seek bar.
Rectangle {
    id: root

    property MediaPlayer player: null
    // The player's playback control (PlaybackControl), when it has one: play, pause, stop and seeks
    // then go through it, as the review screen's own controls do, and the button shows the Play or
    // Pause asked last.
    property var control: null
    property string title: ""

    signal openRequested()

    readonly property bool playing: player !== null && (control !== null ? control.playing
                                                                          : player.playbackState === MediaPlayer.PlayingState)
    readonly property real progress: player !== null && player.duration > 0 ? player.position / player.duration : 0
    readonly property bool seekHovered: seekArea.containsMouse || seekArea.pressed

    // m:ss, truncated to whole seconds; minutes go on past 59.
    function formatTime(milliseconds) {
        const total = Math.floor(milliseconds / 1000)
        const minutes = Math.floor(total / 60)
        const seconds = total % 60
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    implicitHeight: 40
    color: Colors.blueBg

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 20
        spacing: 12

        Rectangle {
            objectName: "playPauseButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            radius: 14
            color: Colors.blue

            Image {
                objectName: "playPauseImage"
                anchors.centerIn: parent
                sourceSize: Qt.size(14, 14)
                source: root.playing ? "qrc:/Images/General/Pause.svg" : "qrc:/Images/General/Play.svg"
            }

            MouseArea {
                objectName: "playPauseMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!root.player)
                        return
                    if (root.playing)
                        root.control ? root.control.pause() : root.player.pause()
                    else
                        root.control ? root.control.play() : root.player.play()
                }
            }
        }

        Text {
            objectName: "playerTitle"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary

            MouseArea {
                objectName: "titleMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.openRequested()
            }
        }

        Text {
            objectName: "timeText"
            Layout.alignment: Qt.AlignVCenter
            text: root.player ? root.formatTime(root.player.position) + " / " + root.formatTime(root.player.duration) : ""
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        Item {
            objectName: "closeButton"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter

            Image {
                anchors.centerIn: parent
                width: 14
                height: 14
                source: "qrc:/Images/General/Close.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }

            MouseArea {
                objectName: "closeMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (root.player)
                        root.control ? root.control.stop() : root.player.stop()
                }
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Colors.borderLight
    }

    Rectangle {
        id: seekTrack
        objectName: "seekTrack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.seekHovered ? 4 : 2
        color: root.seekHovered ? Colors.border : "transparent"

        Behavior on height {
            NumberAnimation { duration: 120 }
        }

        Rectangle {
            objectName: "seekFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * root.progress
            color: Colors.blue
        }
    }

    MouseArea {
        id: seekArea
        objectName: "seekArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 8
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: root.player !== null && root.player.seekable && root.player.duration > 0

        function seekTo(x) {
            const ratio = Math.max(0, Math.min(1, x / width))
            if (root.control)
                root.control.seek(Math.round(ratio * root.player.duration))
            else
                root.player.position = ratio * root.player.duration
        }

        onPressed: mouse => seekTo(mouse.x)
        onPositionChanged: mouse => {
            if (pressed)
                seekTo(mouse.x)
        }
    }
}
