import QtQuick
import QtMultimedia

// The mini player under the top bar: it drives the review screen's player (the program's only
// one) while that screen is closed, and its title brings the screen back as it was left.
MiniAudioPlayer {
    id: miniAudioPlayer

    // The window's loader of the review screen; its item has `audioPlayer` and `recordingData`.
    property var reviewLoader: null

    readonly property var screen: reviewLoader !== null && reviewLoader.status === Loader.Ready ? reviewLoader.item : null

    player: screen !== null && screen.audioPlayer !== undefined ? screen.audioPlayer : null
    control: screen !== null && screen.playbackControl !== undefined ? screen.playbackControl : null
    title: screen !== null && screen.recordingData ? (screen.recordingData.title || "") : ""
    visible: player !== null && reviewLoader !== null && !reviewLoader.visible
             && player.playbackState !== MediaPlayer.StoppedState
    height: visible ? implicitHeight : 0

    onOpenRequested: {
        if (reviewLoader !== null)
            reviewLoader.visible = true
    }
}
