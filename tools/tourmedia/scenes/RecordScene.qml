import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"
import "fixtures.js" as Fixtures

// Step 2 of the tour: a microphone recording with its live transcript, saved into the library
// and queued for transcription. 16.7 s: idle, recording from 1.5 s, stop at 12.5 s, saved at 14 s.
Rectangle {
    id: scene
    property real time: 0
    property real stillTime: 9.6
    readonly property var t: Fixtures.forLanguage(tourLanguage)
    readonly property real recordAt: 1.5
    readonly property real stopAt: 12.5
    readonly property real savedAt: 14.0
    color: Colors.surfaceLight

    function typed(line, startsAt) {
        const chars = Math.floor((time - startsAt) * 38)
        return chars <= 0 ? "" : line.substring(0, chars)
    }

    onTimeChanged: {
        const recording = time >= recordAt && time < stopAt
        audioManager.isActive = recording
        audioManager.isFinalizing = time >= stopAt && time < savedAt
        strip.recordingMode = recording ? RecordingToolbar.Mic : RecordingToolbar.None
        strip.recordingSeconds = recording ? Math.floor(time - recordAt) : 0
    }

    TopBar { id: bar; width: parent.width; t: scene.t }
    RecordingToolbar { id: strip; anchors.top: bar.bottom; width: parent.width }
    LibraryGrid {
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        t: scene.t
        fresh: scene.time >= scene.savedAt
        freshStatus: t.transcribing
        freshOpacity: Math.min(1, (scene.time - scene.savedAt) / 0.5)
    }

    // The live transcript over the library while recording.
    Rectangle {
        visible: opacity > 0
        opacity: scene.time < scene.recordAt + 0.8 ? Math.max(0, (scene.time - scene.recordAt) / 0.8)
                 : scene.time < scene.stopAt ? 1 : Math.max(0, 1 - (scene.time - scene.stopAt) / 0.6)
        anchors.top: strip.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 64, 720)
        height: liveColumn.implicitHeight + 48
        radius: 12
        color: Colors.white
        border.width: 1
        border.color: Colors.border

        ColumnLayout {
            id: liveColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 14

            RowLayout {
                spacing: 10
                Rectangle {
                    width: 10; height: 10; radius: 5
                    color: Colors.error
                    opacity: 0.55 + 0.45 * Math.abs(Math.sin(scene.time * 3))
                }
                Text {
                    text: scene.t.live
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
            }
            Repeater {
                model: scene.t.liveLines
                delegate: Text {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    Layout.minimumHeight: 22
                    text: scene.typed(modelData, 2.6 + index * 2.4)
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 15
                    color: index === 3 || scene.typed(scene.t.liveLines[Math.min(3, index + 1)], 2.6 + (index + 1) * 2.4) === ""
                           ? Colors.textPrimary : Colors.textSecondary
                }
            }
        }
    }
}
