import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import "../UIKit"

// The review screen's player bar: a view of the screen's one media player. The icons and the
// elapsed label follow the player by binding; the slider's range and value and the duration label
// are assigned by the screen's player handlers, so a value the program assigns never seeks: only
// the slider's `moved` (a drag or a click on the track) writes the player's position.
Rectangle {
    id: bar

    property var root: null
    readonly property var player: root ? root.audioPlayer : null
    // The Play or Pause asked last shows at once, also while it waits for the pipeline.
    readonly property bool playing: root !== null && root.playbackControl !== undefined
                                    ? root.playbackControl.playing
                                    : player !== null && player !== undefined && player.playbackState === MediaPlayer.PlayingState

    readonly property alias slider: audioSlider
    readonly property alias durationLabel: durationText

    function formatTime(milliseconds) {
        return root ? root.formatTime(milliseconds) : ""
    }

    objectName: "audioPlayerBar"
    Layout.fillWidth: true
    Layout.preferredHeight: 80
    implicitHeight: 80
    radius: 12
    color: Colors.surfaceLight
    border.width: 1
    border.color: Colors.borderLight

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Rectangle {
            id: playButton
            objectName: "playButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
            radius: 24
            color: Colors.blue

            Image {
                id: playIcon
                objectName: "playIcon"
                anchors.centerIn: parent
                sourceSize: Qt.size(16, 16)
                source: "qrc:/Images/General/Play.svg"
                visible: !bar.playing
            }
            Image {
                id: pauseIcon
                objectName: "pauseIcon"
                anchors.centerIn: parent
                sourceSize: Qt.size(16, 16)
                source: "qrc:/Images/General/Pause.svg"
                visible: bar.playing
            }
            MouseArea {
                objectName: "playButtonMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (bar.root) bar.root.togglePlayPause()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Slider {
                id: audioSlider
                objectName: "audioSlider"
                Layout.fillWidth: true
                from: 0
                to: 100
                value: 0
                padding: 0
                implicitHeight: 16

                background: Rectangle {
                    x: audioSlider.leftPadding
                    y: audioSlider.topPadding + audioSlider.availableHeight / 2 - height / 2
                    width: audioSlider.availableWidth
                    height: 4
                    radius: 2
                    color: Colors.borderLight

                    Rectangle {
                        objectName: "audioSliderFill"
                        width: audioSlider.to > audioSlider.from
                               ? parent.width * Math.max(0, Math.min(1, (audioSlider.value - audioSlider.from)
                                                                      / (audioSlider.to - audioSlider.from)))
                               : 0
                        height: parent.height
                        radius: 2
                        color: Colors.blue
                    }
                }

                handle: Rectangle {
                    x: audioSlider.leftPadding + audioSlider.visualPosition * (audioSlider.availableWidth - width)
                    y: audioSlider.topPadding + audioSlider.availableHeight / 2 - height / 2
                    width: 12
                    height: 12
                    radius: 6
                    color: Colors.white
                    border.width: 2
                    border.color: Colors.blue
                }

                // The arrow keys seek 5 s once the slider has the focus (a click on it gives it);
                // the slider's own steps (a tenth of the track without a step size) stay unused.
                Keys.onLeftPressed: event => {
                    if (bar.root)
                        bar.root.seekPlayer(Math.max(from, value - 5000))
                    event.accepted = true
                }
                Keys.onRightPressed: event => {
                    if (bar.root)
                        bar.root.seekPlayer(Math.min(to, value + 5000))
                    event.accepted = true
                }
                // Only the user's moves seek (a click, a drag, a key); the player's own reports
                // assign `value` and never come back here. The screen seeks through its playback
                // control, so that a Play right after waits for the seek to finish.
                onMoved: if (bar.root) bar.root.seekPlayer(value)

                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "elapsedText"
                    // A file that is still loading begins at 0, whatever the player last reported.
                    text: bar.formatTime(bar.player && !(bar.root && bar.root.playerStartPending) ? bar.player.position : 0)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
                Item { Layout.fillWidth: true }
                Text {
                    id: durationText
                    objectName: "durationText"
                    // The screen's duration handler takes over this text once a duration is known.
                    text: bar.formatTime(bar.player ? bar.player.duration : 0)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }
        }
    }
}
