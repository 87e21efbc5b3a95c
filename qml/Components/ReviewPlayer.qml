import QtQuick
import QtMultimedia
import Lortex 1.0

// The review screen's media player, the program's only one, and the control that its seeks,
// plays and pauses go through (PlaybackControl: they wait for the pipeline to finish a seek or a
// state change). The screen publishes the player as `audioPlayer` and the control as
// `playbackControl`; the player's handlers keep the screen's slider and duration text up to date.
Item {
    id: reviewPlayer

    // The review screen: `audioSlider`, `durationText`, `playerStartPending`, `audioRecordingId`
    // and `formatTime`.
    property var screen: null
    readonly property alias player: player
    readonly property alias control: control

    // A transcript line's click: the player goes there and plays.
    function seekToTime(timeInSeconds) {
        control.seek(Math.round(timeInSeconds * 1000))
        if (!control.playing)
            control.play()
    }

    // The buttons show the Play or Pause asked last, also while it waits for the pipeline.
    function togglePlayPause() {
        if (control.playing)
            control.pause()
        else
            control.play()
    }

    PlaybackControl {
        id: control
        player: player
    }

    MediaPlayer {
        id: player
        objectName: "audioPlayer"
        audioOutput: AudioOutput { id: playerOutput }

        // Qt 6.4's GStreamer player connects its audio output from GStreamer's decoding thread
        // while a new file loads, just as this thread seeks the file to its start: now and then
        // each waits for a lock the other holds and the program freezes. The player announces
        // the load while its new pipeline is still stopped; the output is connected again right
        // there, on this thread, and the decoding thread then finds it connected.
        property bool opening: false
        // Qt 6.4's player now and then takes a state message that the file before left behind
        // for the end of the new file's load: it reports the file loaded before it is, without
        // a duration and not seekable, and playing it stands still. A local file has both once
        // it is loaded; one that comes without them is loaded again, once.
        property bool reloaded: false

        function open(url) {
            reloaded = false
            load(url)
        }

        function load(url) {
            // A file still loading is let go first, so that the next one's load is announced.
            if (mediaStatus === MediaPlayer.LoadingMedia)
                source = ""
            reviewPlayer.screen.playerStartPending = true
            opening = true
            source = url
            opening = false
        }

        // Qt reads whether the file is seekable right after it reports the load.
        function checkLoaded() {
            if (mediaStatus !== MediaPlayer.LoadedMedia || seekable || duration > 0 || reloaded)
                return
            reloaded = true
            console.warn("audioPlayer loaded without a duration; loading it again, recording:", reviewPlayer.screen.audioRecordingId)
            const url = source
            source = ""
            load(url)
        }

        onPositionChanged: {
            if (player.duration > 0 && reviewPlayer.screen.audioSlider && !reviewPlayer.screen.playerStartPending)
                reviewPlayer.screen.audioSlider.value = player.position
        }
        onMediaStatusChanged: {
            if (opening && mediaStatus === MediaPlayer.LoadingMedia) {
                opening = false
                audioOutput = null
                audioOutput = playerOutput
            }
            if (mediaStatus === MediaPlayer.LoadedMedia)
                Qt.callLater(checkLoaded)
            if (!reviewPlayer.screen.playerStartPending)
                return
            if (player.mediaStatus === MediaPlayer.LoadedMedia || player.mediaStatus === MediaPlayer.BufferedMedia) {
                if (player.position !== 0)
                    control.seek(0)
                reviewPlayer.screen.playerStartPending = false
            } else if (player.mediaStatus === MediaPlayer.InvalidMedia || player.mediaStatus === MediaPlayer.NoMedia) {
                reviewPlayer.screen.playerStartPending = false
            }
        }
        onDurationChanged: {
            if (player.duration <= 0)
                return
            if (reviewPlayer.screen.audioSlider)
                reviewPlayer.screen.audioSlider.to = player.duration
            if (reviewPlayer.screen.durationText)
                reviewPlayer.screen.durationText.text = reviewPlayer.screen.formatTime(player.duration)
        }
        // The log names the recording by its id, never by its file.
        onErrorOccurred: (error, errorString) => {
            console.error("audioPlayer failed to load:", errorString, "recording:", reviewPlayer.screen.audioRecordingId)
        }
    }
}
