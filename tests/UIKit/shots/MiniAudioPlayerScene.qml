import QtQuick
import QtMultimedia
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"

// Screenshot scene (tools/qmlshot): the mini player strip under a top bar. With a sound file (qmlshot's
// shotAudio) the strip shows a loaded player halfway through it.
Item {
    id: scene

    property var shotStates: ["noPlayer", "loaded", "seekHover", "longTitle"]

    function prepare(state) {
        strip.title = state === "longTitle"
            ? "Weekly planning with the whole product and design team, second half of the quarter <b>&amp;</b> more"
            : "Weekly planning"
        if (state !== "noPlayer") {
            strip.player = player
            if (typeof shotAudio !== "undefined" && shotAudio !== "")
                player.source = shotAudio
        }
        if (state === "seekHover")
            return { hover: Qt.point(scene.width / 3, strip.y + strip.height - 3), wait: 2500 }
        return { wait: 2500 }
    }

    MediaPlayer {
        id: player
        audioOutput: AudioOutput { volume: 0 }
        onDurationChanged: if (duration > 0) position = duration / 2
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.white
    }

    Rectangle {
        width: parent.width
        height: 56
        color: Colors.surfaceLight
        Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: "Morvid"; font.pixelSize: 18; font.weight: Font.DemiBold }
    }

    MiniAudioPlayer {
        id: strip
        y: 56
        width: scene.width
    }
}
