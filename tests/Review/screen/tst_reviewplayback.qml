import QtQuick
import QtQuick.Controls
import QtMultimedia
import QtTest
import "qrc:/Qml/Components"

// The screen's one media player on real FLAC files through Qt Multimedia and the test
// environment's sound server: file names that a URL would misread, reopening, seeking.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    Slider { id: slider; visible: false; from: 0; to: 1 }
    // The mini player strip, as the main window shows it under its top bar.
    MiniAudioPlayer { id: miniPlayer; width: parent.width; anchors.bottom: parent.bottom; z: 1; visible: player !== null }
    Text { id: durationLabel; visible: false }

    TestCase {
        name: "ReviewPlayback"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property var player: loader.item ? loader.item.audioPlayer : null
        readonly property var oneSegment: [{ start: 0, end: 12, text: "A tone.", speaker: "" }]

        function initTestCase() {
            screen.audioSlider = slider
            screen.durationText = durationLabel
            miniPlayer.player = null
            miniPlayer.control = null
        }

        function cleanup() {
            reviewFixture.loadMachine(false)
            reviewFixture.stopListening()
            reviewFixture.endPipelineDiary()
            player.stop()
            screen.audioSlider = slider
            screen.durationText = durationLabel
        }

        function waitUntilLoaded() {
            tryVerify(() => player.mediaStatus === MediaPlayer.LoadedMedia, 20000, "status " + player.mediaStatus)
        }

        function test_awkwardFileNamesPlay_data() {
            return [
                { tag: "number sign", file: "Call #2.flac" },
                { tag: "percent and question mark", file: "100% sure?.flac" },
                { tag: "spaces and letters outside ASCII", file: "Réunion d’équipe 東京.flac" }
            ]
        }
        function test_awkwardFileNamesPlay(data) {
            const id = reviewFixture.addBare("Awkward", data.file)
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.audioRecordingId, id)
            compare(localFiles.toPath(player.source), reviewFixture.makeAudio(data.file))
            // Loading does not start playback.
            compare(player.playbackState, MediaPlayer.StoppedState)
            // Loaded, not just measured: GStreamer may report the duration while its pipeline is
            // still loading the file; on a loaded machine it may also report it after the load.
            waitUntilLoaded()
            tryVerify(() => player.duration > 11000, 10000, "duration " + player.duration)
            compare(slider.to, player.duration)
            compare(durationLabel.text, "0:12")
            screen.togglePlayPause()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => player.position > 0, 60000, "the position moves")
            tryVerify(() => slider.value > 0, 5000)
            screen.togglePlayPause()
            compare(player.playbackState, MediaPlayer.PausedState)
        }

        function test_reopenKeepsPlayingAndAnotherStops() {
            const first = reviewFixture.addFinished("First", oneSegment)
            const second = reviewFixture.addFinished("Second", oneSegment)
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            // A click on a segment while paused seeks and plays.
            screen.seekToTime(4.0)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => player.position >= 4000, 10000)
            const source = String(player.source)
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            compare(String(player.source), source)
            compare(player.playbackState, MediaPlayer.PlayingState)
            verify(player.position >= 4000)
            // Another recording replaces the source and does not play it.
            screen.loadRecording(second)
            verify(uiTest.waitForRows(screen))
            compare(screen.audioRecordingId, second)
            verify(String(player.source) !== source)
            compare(player.playbackState, MediaPlayer.StoppedState)
            waitUntilLoaded()
            verify(player.duration > 0)
            compare(player.playbackState, MediaPlayer.StoppedState)
        }

        // The user plays into a long recording, pauses and opens another one: it opens at its
        // start, and a one-second file never reads past its own end.
        function test_anotherRecordingOpensAtItsStart_data() {
            return [
                { tag: "a fresh recording", file: "fresh-30s.flac", seconds: 30, duration: "0:30", playing: false },
                { tag: "a one-second file", file: "short-1s.flac", seconds: 1, duration: "0:01", playing: false },
                { tag: "while the first plays", file: "fresh-20s.flac", seconds: 20, duration: "0:20", playing: true },
                { tag: "a one-second file while the first plays", file: "short-1b.flac", seconds: 1, duration: "0:01", playing: true }
            ]
        }
        function test_anotherRecordingOpensAtItsStart(data) {
            const first = reviewFixture.addFinished("Long one", oneSegment)
            const next = reviewFixture.addTone("Next", data.file, data.seconds)
            verify(next > 0)
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            screen.seekToTime(8.0)
            // Playback starts once the pipeline has finished the seek.
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => player.position >= 8000, 20000)
            if (!data.playing) {
                screen.togglePlayPause()
                compare(player.playbackState, MediaPlayer.PausedState)
            }

            screen.loadRecording(next)
            verify(uiTest.waitForRows(screen))
            const elapsed = findChild(screen, "elapsedText")
            verify(elapsed !== null)
            compare(elapsed.text, "0:00", "as soon as it is opened")
            waitUntilLoaded()
            tryVerify(() => player.duration > 0 && durationLabel.text === data.duration, 20000, durationLabel.text)
            compare(elapsed.text, "0:00")
            compare(screen.formatTime(player.position), "0:00")
            compare(slider.value, 0)
            verify(player.position <= player.duration)
            // Playing it starts from the beginning.
            screen.togglePlayPause()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            verify(player.position < 1000, "playback began at " + player.position)
            player.stop()
        }

        // Errors the player reports from here to endErrorWatch(), which returns their texts.
        property var playerErrors: []
        function noteError(error, text) { playerErrors.push(text) }
        function watchErrors() {
            playerErrors = []
            player.errorOccurred.connect(noteError)
        }
        function endErrorWatch() {
            player.errorOccurred.disconnect(noteError)
            return playerErrors
        }

        // The user goes to the end of a three-hour recording and plays its last moment, stays at
        // the end a while, then goes back to 120:00 and plays: it plays on from there. (Qt 6.4's
        // player stood still for as long as it had sat at the end, saying it was playing.)
        function test_playsOnAfterLingeringAtTheEnd() {
            const id = reviewFixture.addLongSilence("Three hours", "three-hours.flac", 3 * 3600, 16000)
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            compare(durationLabel.text, "180:00")
            watchErrors()
            // Its last half second: a Play at the very end would start it from the beginning.
            screen.seekToTime((player.duration - 500) / 1000)
            tryCompare(player, "mediaStatus", MediaPlayer.EndOfMedia, 20000)
            compare(player.playbackState, MediaPlayer.StoppedState)
            // Longer than playing on below may take: a player that waits out the time it sat at the
            // end cannot pass.
            wait(15000)
            screen.seekToTime(120 * 60)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => player.position >= 120 * 60000 + 1000, 12000, "plays on from 120:00")
            compare(endErrorWatch(), [])
        }

        // On a busy machine the user opens recordings and clicks a line far into each before playing
        // anything: each plays on from there. (The output, connected afresh for a recording's first
        // playback, was connected after the seek, and the seek's first samples, decoded meanwhile,
        // now and then met no output and ended the stream with "Internal data stream error".)
        function test_lineClickedBeforeAnyPlaybackPlaysOn() {
            const ids = [reviewFixture.addLongSilence("Hour one", "hour-one.flac", 3600, 16000),
                         reviewFixture.addLongSilence("Hour two", "hour-two.flac", 3600, 16000)]
            verify(ids[0] > 0 && ids[1] > 0)
            reviewFixture.loadMachine(true)
            watchErrors()
            for (let round = 0; round < 6; ++round) {
                screen.loadRecording(ids[round % 2])
                verify(uiTest.waitForRows(screen))
                waitUntilLoaded()
                screen.seekToTime(40 * 60)
                tryVerify(() => player.position >= 40 * 60000 + 1000, 20000, "round " + round + " plays on from 40:00")
                compare(playerErrors, [], "round " + round)
            }
            compare(endErrorWatch(), [])
        }

        // Qt 6.4's player connects its audio output from GStreamer's decoding thread while a new
        // file loads, as the GUI thread seeks the file to its start, and now and then both wait
        // for each other for good. The screen connects the output on the GUI thread before the
        // load starts: after one recording, after another, and over one still loading.
        function test_audioOutputConnectedBeforeLoading() {
            const first = reviewFixture.addTone("Output one", "output-one.flac", 3)
            const second = reviewFixture.addTone("Output two", "output-two.flac", 2)
            const third = reviewFixture.addTone("Output three", "output-three.flac", 1)
            // A file that comes without a duration is loaded again, and connects the output once more.
            let reloads = 0
            const countReload = () => { if (player.reloaded) ++reloads }
            player.reloadedChanged.connect(countReload)
            reviewFixture.watchOutputs()
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            screen.loadRecording(second)
            verify(uiTest.waitForRows(screen))
            screen.loadRecording(third)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            compare(screen.audioRecordingId, third)
            screen.togglePlayPause()
            tryVerify(() => player.position > 0, 60000, "the position moves")
            // One for each load; none as playback starts or as the one-second file ends.
            tryCompare(player, "mediaStatus", MediaPlayer.EndOfMedia, 10000)
            const outputs = reviewFixture.endOutputWatch()
            compare(outputs.other, 0, "connected on a GStreamer thread")
            player.reloadedChanged.disconnect(countReload)
            compare(outputs.gui, 3 + reloads)
        }

        // The user opens a microphone recording on a busy machine, reads for a moment and presses
        // Play: it sounds from its start at once, short or long. (The player stood at 0:00 in
        // silence for as long as the file had been open, then went on past its opening.) The
        // speakers' monitor hears which of the recording's tones come out, and the first one.
        function test_firstPlaySoundsFromTheStart_data() {
            return [
                { tag: "a 41-second recording", file: "microphone-41s.flac", seconds: 41 },
                { tag: "a three-hour recording", file: "microphone-3h.flac", seconds: 3 * 3600 }
            ]
        }
        function test_firstPlaySoundsFromTheStart(data) {
            const id = reviewFixture.addMicrophoneRecording("Microphone", data.file, data.seconds)
            verify(id > 0)
            verify(reviewFixture.listenToSpeakers(), "the speakers' monitor")
            reviewFixture.loadMachine(true)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            // Longer than the opening: a player that waits out the time the file stood open plays
            // past it unheard.
            wait(reviewFixture.openingSeconds() * 1000 + 3000)
            const button = findChild(screen, "playButtonMouse")
            verify(button !== null)
            mouseClick(button)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => reviewFixture.heard().first !== "", 60000,
                      "nothing of the recording reached the speakers: " + JSON.stringify(reviewFixture.heard()))
            compare(reviewFixture.heard().first, "opening", "the first sound heard")
            tryVerify(() => reviewFixture.heard().opening >= 2.0, 30000, JSON.stringify(reviewFixture.heard()))
            tryVerify(() => player.position >= 2000, 30000, "the position moves: " + player.position)
        }

        // On a busy machine the user plays a 65-second microphone recording, clicks a line far
        // down while it plays, pauses, goes back near the start (a click on the slider, a drag of
        // it, the arrow keys, the mini player's seek line) and plays: it sounds from there at
        // once, round after round. (The button showed playing while the speakers stayed silent
        // for seconds and the time stood still, also after the line's seek while playing.) The
        // speakers' monitor hears the recording's opening tone first, and most of it.
        function test_playAfterSeekSounds_data() {
            return [
                { tag: "a click on the slider", way: "click" },
                { tag: "a drag of the slider", way: "drag" },
                { tag: "the arrow keys", way: "keys" },
                { tag: "the mini player", way: "mini" }
            ]
        }
        function test_playAfterSeekSounds(data) {
            const id = reviewFixture.addMicrophoneRecording("Microphone seeks", "microphone-65s.flac", 65)
            verify(id > 0)
            const bar = findChild(screen, "audioPlayerBar")
            const barSlider = findChild(bar, "audioSlider")
            const button = findChild(bar, "playButtonMouse")
            verify(barSlider !== null && button !== null)
            screen.audioSlider = barSlider
            miniPlayer.player = player
            miniPlayer.control = screen.playbackControl
            reviewFixture.loadMachine(true)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            tryVerify(() => barSlider.to === player.duration && player.duration > 60000, 20000, "slider range " + barSlider.to)
            mouseClick(button)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            // Each round starts as the one before ended: playing.
            for (let round = 0; round < 3; ++round) {
                const tag = "round " + round + ": "
                screen.seekToTime(50)
                tryVerify(() => player.position >= 50500, 20000, tag + "plays on from the line: " + player.position)
                mouseClick(data.way === "mini" ? findChild(miniPlayer, "playPauseMouse") : button)
                tryCompare(player, "playbackState", MediaPlayer.PausedState, 10000)
                verify(reviewFixture.listenToSpeakers(), "the speakers' monitor")
                goNearTheStart(data.way, barSlider)
                tryVerify(() => player.position < 2000, 10000, tag + "the player moved: " + player.position)
                mouseClick(data.way === "mini" ? findChild(miniPlayer, "playPauseMouse") : button)
                tryVerify(() => reviewFixture.heard().first !== "", 30000,
                          tag + "nothing reached the speakers: " + JSON.stringify(reviewFixture.heard()))
                compare(reviewFixture.heard().first, "opening", tag + "the first sound heard")
                tryVerify(() => reviewFixture.heard().opening >= 2.0, 30000, tag + JSON.stringify(reviewFixture.heard()))
                tryVerify(() => player.position >= 3000, 30000, tag + "the position moves: " + player.position)
                reviewFixture.stopListening()
            }
        }
        // To 0.0 to 0.7 s, inside the opening's 4 s.
        function goNearTheStart(way, barSlider) {
            const nearStart = barSlider.width * 0.01
            if (way === "click") {
                mouseClick(barSlider, nearStart, barSlider.height / 2)
            } else if (way === "drag") {
                mouseDrag(barSlider, barSlider.width * 0.5, barSlider.height / 2, nearStart - barSlider.width * 0.5, 0)
            } else if (way === "keys") {
                barSlider.forceActiveFocus()
                // 5 s a key: eleven from past 50 s.
                for (let i = 0; i < 11; ++i)
                    keyClick(Qt.Key_Left)
            } else {
                const seekArea = findChild(miniPlayer, "seekArea")
                mouseClick(seekArea, seekArea.width * 0.01, seekArea.height / 2)
            }
        }

        // The user goes to the very end of a recording, by playing it through, by a click at the
        // end of the slider (at once, or after a while there) or with the arrow keys past it, and
        // presses Play once: it sounds from its start, its time running with the sound. (After
        // the seek or the keys, the first Play did nothing: no sound, the time stood at its end
        // and the Play icon stayed; only a second Play started it from 0:00.)
        // MORVID_PLAYER_SOAK_ROUNDS repeats the table (scripts/player-soak.sh ... play-at-end).
        function test_playAtTheEndStartsFromTheBeginning_data() {
            const table = [
                { tag: "played to its end", way: "play" },
                { tag: "a click at the end of the slider", way: "click" },
                { tag: "a click at the end and a while there", way: "click", linger: 8000 },
                { tag: "the arrow keys past the end", way: "keys" },
                // Busy loops on every core, as on a machine that is also transcribing.
                { tag: "a click at the end of the slider, loaded", way: "click", loaded: true },
                { tag: "the arrow keys past the end, loaded", way: "keys", loaded: true },
                { tag: "played to its end, loaded", way: "play", loaded: true }
            ]
            const rounds = Math.max(1, reviewFixture.soakRounds())
            const rows = []
            for (let round = 0; round < rounds; ++round)
                for (const row of table)
                    rows.push(rounds > 1 ? Object.assign({}, row, { tag: row.tag + ", round " + (round + 1) }) : row)
            return rows
        }
        function test_playAtTheEndStartsFromTheBeginning(data) {
            const id = reviewFixture.addMicrophoneRecording("To the end", "to-the-end-" + data.way + (data.linger ? "-linger" : "") + ".flac", 9)
            verify(id > 0)
            const bar = findChild(screen, "audioPlayerBar")
            const barSlider = findChild(bar, "audioSlider")
            const button = findChild(bar, "playButtonMouse")
            const elapsed = findChild(bar, "elapsedText")
            const pauseIcon = findChild(bar, "pauseIcon")
            verify(barSlider !== null && button !== null && elapsed !== null && pauseIcon !== null)
            screen.audioSlider = barSlider
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            tryVerify(() => barSlider.to === player.duration && player.duration > 8000, 20000, "slider range " + barSlider.to)
            // Played a moment and paused, as the user had.
            mouseClick(button)
            tryVerify(() => player.position >= 1000, 20000, "the position moves: " + player.position)
            mouseClick(button)
            tryCompare(player, "playbackState", MediaPlayer.PausedState, 10000)

            if (data.way === "play") {
                mouseClick(button)
                tryCompare(player, "mediaStatus", MediaPlayer.EndOfMedia, 30000)
            } else if (data.way === "click") {
                mouseClick(barSlider, barSlider.width - 1, barSlider.height / 2)
            } else {
                barSlider.forceActiveFocus()
                // 5 s a key: two reach the end of nine seconds, the third presses past it.
                for (let i = 0; i < 3; ++i)
                    keyClick(Qt.Key_Right)
            }
            // Where the user stands: the elapsed time reads the whole length (0:09).
            tryVerify(() => elapsed.text === "0:09", 20000, "elapsed " + elapsed.text)
            verify(!pauseIcon.visible)
            if (data.linger)
                wait(data.linger)

            verify(reviewFixture.listenToSpeakers(), "the speakers' monitor")
            reviewFixture.loadMachine(!!data.loaded)
            // At each step of the time shown, what the speakers had played: how much of the
            // opening when the time left 0:00, and how far the time ran while they were silent.
            // (When, for the log that scripts/player-soak.sh reads.)
            let moved = 0
            let movedWithHeard = -1
            let aheadOfTheSound = 0
            const onMove = () => {
                if (player.position <= 0 || player.position >= player.duration)
                    return
                const heard = reviewFixture.heard()
                if (!moved) {
                    moved = Date.now()
                    movedWithHeard = heard.opening
                }
                if (heard.first === "")
                    aheadOfTheSound = Math.max(aheadOfTheSound, player.position)
            }
            player.positionChanged.connect(onMove)
            reviewFixture.startPipelineDiary()
            const pressed = Date.now()
            mouseClick(button)
            tryVerify(() => reviewFixture.heard().first !== "", 30000,
                      "nothing reached the speakers: " + JSON.stringify(reviewFixture.heard()))
            compare(reviewFixture.heard().first, "opening", "the first sound heard")
            // The time shown starts with the sound: with a second of it heard, the slider and the
            // elapsed time have left 0:00. (They stood there for about three seconds of sound.)
            tryVerify(() => reviewFixture.heard().opening >= 1.0, 30000, JSON.stringify(reviewFixture.heard()))
            verify(barSlider.value >= 500, "the slider with " + reviewFixture.heard().opening + " s heard: " + barSlider.value)
            tryVerify(() => reviewFixture.heard().opening >= 2.0, 30000, JSON.stringify(reviewFixture.heard()))
            verify(barSlider.value >= 1000, "the slider with 2 s of the opening heard: " + barSlider.value)
            verify(elapsed.text !== "0:00", "the elapsed time with 2 s of the opening heard")
            // The time runs with the sound, inside the opening's 4 s. (After a while at the end it
            // stood as far ahead as the player had stood there.)
            verify(player.position >= 1000 && player.position < 4000, "the time with 2 s of the opening heard: " + player.position)
            compare(player.playbackState, MediaPlayer.PlayingState)
            verify(pauseIcon.visible)
            player.positionChanged.disconnect(onMove)
            const diary = reviewFixture.endPipelineDiary()
            console.log("play at the end, " + data.tag + ": sound after " + (reviewFixture.heard().firstAt - pressed)
                        + " ms, the time shown after " + (moved - pressed) + " ms (with " + movedWithHeard
                        + " s heard); pipeline: " + diary.join(", "))
            // Sound and time start together: the time left 0:00 with at most half a second of the
            // opening heard, and ran no further than that while the speakers were silent.
            verify(movedWithHeard >= 0 && movedWithHeard <= 0.5, "the opening heard as the time left 0:00: " + movedWithHeard + " s")
            verify(aheadOfTheSound <= 500, "the time ran to " + aheadOfTheSound + " ms before anything was heard")
            // The pipeline stood prerolled at the start before an audio sink joined it. A sink
            // joined while the player stands at its end has nothing to preroll there, and the seek
            // to the start then waited a second for it on the window thread: sound and time stood
            // still for that second after the press.
            const toTheStart = diary.indexOf("seek 0")
            const atTheStart = diary.indexOf("prerolled", toTheStart)
            verify(toTheStart >= 0 && atTheStart > toTheStart, "the seek to the start and its preroll: " + diary.join(", "))
            compare(diary.slice(0, atTheStart).indexOf("sink"), -1,
                    "an audio sink joined before the pipeline stood at the start: " + diary.join(", "))
        }

        function test_missingFileLogsTheRecordingNotTheFile() {
            const id = reviewFixture.addBare("Secret title", "to-be-removed.flac")
            const path = reviewFixture.makeAudio("to-be-removed.flac")
            verify(reviewFixture.removeFile(path))
            reviewFixture.captureLog()
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            // The player reports the error; the log names the recording id only.
            tryVerify(() => reviewFixture.loggedSince("audioPlayer failed to load:").length > 0, 20000)
            const line = reviewFixture.loggedSince("audioPlayer failed to load:")
            verify(line.indexOf("recording: " + id) >= 0, line)
            compare(line.indexOf("to-be-removed"), -1)
            compare(line.indexOf("Secret title"), -1)
            compare(player.duration, 0)
            reviewFixture.endCapture()
        }
    }
}
