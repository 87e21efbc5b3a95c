import QtQuick
import QtQuick.Controls
import QtMultimedia
import QtTest

// The user seeks a paused recording (a click on the slider, the arrow keys) and then clicks
// Play/Pause in quick succession on a busy machine: each burst ends in the state last asked for,
// playing with sound at the speakers' monitor and the time running, or paused in silence with
// the time standing. (On a busy machine the sound stream's clock now and then read centuries
// ahead after a quick Pause and Play; the sink placed its samples by it, so the button showed
// Pause, nothing sounded and the time stood still until another recording was opened.)
// MORVID_PLAYER_SOAK_ROUNDS repeats the whole table (scripts/player-soak.sh).
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TestCase {
        name: "ReviewToggles"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property var player: loader.item ? loader.item.audioPlayer : null
        property var control: loader.item ? loader.item.playbackControl : null
        property int recordingId: -1
        property int otherId: -1
        // A burst that failed leaves its pipeline as it was; the next one opens the recording afresh.
        property bool freshPlayerNeeded: true

        function initTestCase() {
            // Its 1000 Hz tone sounds from 0:04 to 1:00; the bursts stay before 0:50.
            recordingId = reviewFixture.addMicrophoneRecording("Toggles", "microphone-toggles-65s.flac", 65)
            otherId = reviewFixture.addTone("Other", "toggles-other-2s.flac", 2)
            verify(recordingId > 0 && otherId > 0)
        }

        function init() {
            reviewFixture.loadMachine(true)
            if (!freshPlayerNeeded)
                return
            if (screen.audioRecordingId === recordingId) {
                screen.loadRecording(otherId)
                verify(uiTest.waitForRows(screen))
                waitUntilLoaded()
            }
            screen.loadRecording(recordingId)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            const slider = findChild(bar(), "audioSlider")
            screen.audioSlider = slider
            tryVerify(() => slider.to === player.duration && player.duration > 60000, 20000, "slider range " + slider.to)
            freshPlayerNeeded = false
        }

        function cleanup() {
            reviewFixture.holdAudioSinks(false)
            reviewFixture.loadMachine(false)
            reviewFixture.stopListening()
        }

        function waitUntilLoaded() {
            tryVerify(() => player.mediaStatus === MediaPlayer.LoadedMedia, 20000, "status " + player.mediaStatus)
        }

        function bar() { return findChild(screen, "audioPlayerBar") }

        function describe() {
            return "state " + player.playbackState + ", position " + player.position + ", control pending "
                    + control.pending + ", heard " + JSON.stringify(reviewFixture.heard())
        }

        // seeks: "click" on the slider, "keys" (arrow keys on the focused slider) or "both";
        // halfway: one more seek of that kind in the middle of the burst.
        function test_rapidTogglesEndInTheLastWish_data() {
            const table = [
                { tag: "21 clicks 100 ms apart", clicks: 21, interval: 100, seeks: "both", halfway: false },
                { tag: "20 clicks 100 ms apart", clicks: 20, interval: 100, seeks: "both", halfway: false },
                { tag: "2 clicks 40 ms apart", clicks: 2, interval: 40, seeks: "keys", halfway: false },
                { tag: "3 clicks 250 ms apart", clicks: 3, interval: 250, seeks: "click", halfway: false },
                { tag: "7 clicks 70 ms apart", clicks: 7, interval: 70, seeks: "both", halfway: false },
                { tag: "12 clicks 150 ms apart", clicks: 12, interval: 150, seeks: "keys", halfway: false },
                { tag: "9 clicks 40 ms apart, a slider click halfway", clicks: 9, interval: 40, seeks: "click", halfway: true },
                { tag: "16 clicks 70 ms apart, arrow keys halfway", clicks: 16, interval: 70, seeks: "keys", halfway: true },
                { tag: "one click", clicks: 1, interval: 0, seeks: "both", halfway: false },
                { tag: "5 clicks 100 ms apart", clicks: 5, interval: 100, seeks: "click", halfway: false }
            ]
            const rounds = Math.max(1, reviewFixture.soakRounds())
            const rows = []
            for (let round = 0; round < rounds; ++round) {
                for (let i = 0; i < table.length; ++i) {
                    const row = Object.assign({}, table[i])
                    row.index = round * table.length + i
                    if (rounds > 1)
                        row.tag += ", round " + (round + 1)
                    rows.push(row)
                }
            }
            return rows
        }
        function test_rapidTogglesEndInTheLastWish(data) {
            const b = bar()
            const slider = findChild(b, "audioSlider")
            const button = findChild(b, "playButtonMouse")
            verify(slider !== null && button !== null)
            // From a paused player, as the user found it.
            if (b.playing)
                mouseClick(button)
            tryVerify(() => player.playbackState !== MediaPlayer.PlayingState && !control.pending, 30000,
                      "paused first: " + describe())

            seek(data, slider)
            for (let c = 0; c < data.clicks; ++c) {
                mouseClick(button)
                if (data.halfway && c === Math.floor(data.clicks / 2))
                    seek(data, slider)
                wait(data.interval)
            }
            const wantsPlaying = data.clicks % 2 === 1
            compare(b.playing, wantsPlaying, "the button shows the last click's wish")
            const settled = wantsPlaying ? MediaPlayer.PlayingState : MediaPlayer.PausedState
            tryVerify(() => player.playbackState === settled && !control.pending, 30000, "the last wish: " + describe())
            compare(b.playing, wantsPlaying)

            verify(reviewFixture.listenToSpeakers(), "the speakers' monitor")
            const from = player.position
            if (wantsPlaying) {
                tryVerify(() => reviewFixture.heard().sound >= 1.0 && player.position >= from + 1000, 30000,
                          "sound and a running time: " + describe())
            } else {
                // What was already on its way to the speakers when the pause came may still sound.
                wait(1500)
                verify(reviewFixture.heard().sound < 0.3, "silence: " + describe())
                compare(player.position, from, "the time stands")
            }
            compare(player.playbackState, settled)
            freshPlayerNeeded = false
        }

        // The user plays a short recording to its end and presses Play, Pause and Play while the
        // pipeline never finishes the seek back to the start that Qt makes inside Play (no buffer
        // reaches its audio sink). The control waits for the pipeline only so long: it says so in
        // the log and carries out the last wish; once buffers flow again, it plays with sound.
        // (A seek started inside Play was waited for without end, the Play after it with it.)
        function test_seekThePipelineNeverFinishesHoldsNoPlay() {
            const id = reviewFixture.addMicrophoneRecording("Short", "microphone-toggles-6s.flac", 6)
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            waitUntilLoaded()
            freshPlayerNeeded = true
            const button = findChild(bar(), "playButtonMouse")
            screen.seekToTime(5.0)
            tryVerify(() => player.playbackState === MediaPlayer.StoppedState && player.mediaStatus === MediaPlayer.EndOfMedia,
                      30000, "played to the end: " + describe())
            verify(!control.pending)

            reviewFixture.captureLog()
            reviewFixture.holdAudioSinks(true)
            mouseClick(button)
            verify(control.pending, "Play at the end seeks back to the start: " + describe())
            mouseClick(button)
            mouseClick(button)
            compare(bar().playing, true)
            tryVerify(() => !control.pending, 30000, "the control still waits: " + describe())
            verify(reviewFixture.loggedSince("did not say it was done").length > 0)
            reviewFixture.endCapture()

            verify(reviewFixture.listenToSpeakers(), "the speakers' monitor")
            reviewFixture.holdAudioSinks(false)
            tryVerify(() => player.playbackState === MediaPlayer.PlayingState && reviewFixture.heard().sound >= 1.0,
                      30000, "plays with sound: " + describe())
            compare(reviewFixture.heard().first, "opening", "from the start")
        }

        // To 0:03 to 0:26 by a click on the slider, then 5 s to 15 s by arrow keys, back from past
        // 0:25 and on before it: the bursts stay inside the recording's tones.
        function seek(data, slider) {
            freshPlayerNeeded = true
            if (data.seeks !== "keys")
                mouseClick(slider, slider.width * (0.05 + 0.05 * (data.index % 8)), slider.height / 2)
            if (data.seeks !== "click") {
                slider.forceActiveFocus()
                const back = slider.value > 25000
                for (let k = 0; k <= data.index % 3; ++k)
                    keyClick(back ? Qt.Key_Left : Qt.Key_Right)
            }
        }
    }
}
