import QtQuick
import QtMultimedia
import Lortex 1.0

// The review screen's media player, the program's only one, and the control that its seeks and
// plays go through (PlaybackControl: a Play waits for the pipeline to finish a seek). The screen
// publishes the player as `audioPlayer` and the control as `playbackControl`; the player's
// handlers keep the screen's slider and duration text up to date.
Item {
    id: reviewPlayer

    // The review screen: `audioSlider`, `durationText`, `playerStartPending`, `audioRecordingId`
    // and `formatTime`.
    property var screen: null
    readonly property alias player: player
    readonly property alias control: control

    // A transcript line's click: the player goes there and plays.
    function seekToTime(timeInSeconds) {
        const milliseconds = Math.round(timeInSeconds * 1000)
        if (player.playbackState === MediaPlayer.PlayingState)
            control.seek(milliseconds)
        else
            player.startFrom(milliseconds)
    }

    // A Play that waits for a seek counts as playing: the button shows Pause at once.
    function togglePlayPause() {
        if (player.playbackState === MediaPlayer.PlayingState || control.playPending)
            control.pause()
        else
            player.start()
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
        // Whether the sound stream of the output has played since the output was connected (see
        // start()).
        property bool outputStarted: false

        function open(url) {
            reloaded = false
            load(url)
        }

        function load(url) {
            // A file still loading is let go first, so that the next one's load is announced.
            if (mediaStatus === MediaPlayer.LoadingMedia)
                source = ""
            reviewPlayer.screen.playerStartPending = true
            outputStarted = false
            opening = true
            source = url
            opening = false
        }

        // Plays from where the player stands. The sound output opens its sound server stream once
        // a file has loaded and holds it paused until playback starts; libpulse lets the time of a
        // stream held so before it ever played run on, and GStreamer's output places the samples
        // at that time: the first Play stood at 0:00 in silence for as long as the file had been
        // open, then played on past its opening. An output whose stream has not played yet is
        // therefore connected afresh here, and the new stream starts as it opens. A stream that
        // played and was paused keeps its time; while the file still loads, its stream is not open
        // yet and starts with playback.
        function start() {
            renewUnplayedOutput()
            control.play()
        }

        // Plays from `milliseconds`, the output connected afresh (see start()) before the seek:
        // connecting it unlinks the old output for a moment, and samples the seek sends meanwhile
        // from GStreamer's decoding thread end the stream with "Internal data stream error".
        function startFrom(milliseconds) {
            renewUnplayedOutput()
            control.seek(milliseconds)
            control.play()
        }

        function renewUnplayedOutput() {
            if (outputStarted || mediaStatus === MediaPlayer.LoadingMedia)
                return
            control.reconnectOutput()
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

        onPlaybackStateChanged: {
            if (playbackState === MediaPlayer.PlayingState)
                outputStarted = true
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
            // A stream that reached the end (also a moment after it started, after a seek to the
            // last second) runs on there as one that never played: the next start makes a new one.
            if (mediaStatus === MediaPlayer.EndOfMedia)
                outputStarted = false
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
