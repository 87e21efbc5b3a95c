import QtQuick
import QtMultimedia

// Stands in for the review screen, which this test does not build: the members the window calls,
// a real media player, and a record of the calls in order.
Item {
    id: screen

    property var calls: []
    property int audioRecordingId: -1
    property alias audioPlayer: player

    signal closed()
    signal transcriptionQueued()
    signal newFolderRequested(int recordingId)

    function loadRecording(recordingId) {
        calls = calls.concat(["load " + recordingId])
    }

    function openTranscribeDialog() {
        calls = calls.concat(["transcribe"])
    }

    MediaPlayer {
        id: player
        audioOutput: AudioOutput { volume: 0.05 }
    }
}
