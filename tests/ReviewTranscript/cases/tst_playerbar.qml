import QtQuick
import QtMultimedia
import QtTest

// The player bar on the real review screen, in a window of its own so that no earlier case's
// playback is in the player: a real FLAC whose name holds "#", played, paused, seeked by a click
// on the track and by dragging the handle, then a recording whose audio file is gone.
TestCase {
    id: testCase
    name: "PlayerBar"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    property var screen: null
    property int callId: -1

    function item(name, parent) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(parent || screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    function initTestCase() {
        const path = reviewTest.dialogueFlac("Call #1.flac")
        verify(path !== "", "the FLAC was written")
        callId = recordingManager.addRecording("Weekly call", path, 36)
        verify(callId > 0)
        const component = Qt.createComponent("qrc:/Qml/RecordingReviewScreen.qml")
        if (component.status === Component.Error && component.errorString().indexOf("No such file") >= 0)
            skip("the review screen is not in this tree yet")
        verify(component.status === Component.Ready, component.errorString())
        screen = component.createObject(testCase, { width: testCase.width, height: testCase.height })
        verify(screen !== null)
        screen.chatPanelVisible = false
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
    }

    function init() {
        if (!screen)
            skip("the review screen is not in this tree yet")
    }

    function cleanupTestCase() {
        if (screen) {
            screen.audioPlayer.stop()
            screen.destroy()
        }
    }

    function test_playerPlaysPausesAndSeeksTheRealFile() {
        const player = screen.audioPlayer
        // The file's name holds "#": the player must still get the file itself.
        // Loaded, not just measured: GStreamer may report the duration while its pipeline is
        // still loading the file.
        tryVerify(() => player.mediaStatus === MediaPlayer.LoadedMedia, 20000,
                  "the FLAC with a # in its name loaded: status " + player.mediaStatus)
        verify(player.duration > 0)
        const slider = item("audioSlider")
        tryCompare(slider, "to", player.duration, 5000)
        compare(item("durationText").text, screen.formatTime(player.duration))
        verify(item("playIcon").visible && !item("pauseIcon").visible)

        mouseClick(item("playButton"))
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
        verify(item("pauseIcon").visible && !item("playIcon").visible)
        tryVerify(() => player.position > 0, 30000, "playback advanced: status " + player.mediaStatus + " error " + player.errorString + " source " + player.source)
        tryVerify(() => slider.value > 0, 5000, "the player drives the slider")
        mouseClick(item("playButton"))
        tryCompare(player, "playbackState", MediaPlayer.PausedState, 10000)
        verify(item("playIcon").visible)

        // The program's own assignments never seek.
        const before = player.position
        slider.value = player.duration / 2
        wait(50)
        verify(Math.abs(player.position - before) < 200, "assigning the slider's value did not seek")

        // A click on the track at three quarters seeks there (the slider's `moved`).
        mouseClick(slider, slider.width * 0.75, slider.height / 2)
        tryVerify(() => Math.abs(player.position - player.duration * 0.75) < 1500, 5000,
                  "seeked to about three quarters: " + player.position)
        compare(item("elapsedText").text, screen.formatTime(player.position))

        // Dragging the handle during playback moves playback along and leaves it playing.
        mouseClick(item("playButton"))
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
        const handleX = slider.visualPosition * (slider.width - 12) + 6
        mouseDrag(slider, handleX, slider.height / 2, slider.width * 0.25 - handleX, 0)
        tryVerify(() => Math.abs(player.position - player.duration * 0.25) < 2500, 5000,
                  "the drag seeked back to about a quarter: " + player.position)
        compare(player.playbackState, MediaPlayer.PlayingState)
        player.pause()

        // A recording whose audio is gone says nothing on the bar, which keeps its values.
        const duration = item("durationText").text
        const to = slider.to
        const goneId = recordingManager.addRecording("Gone too", "/nonexistent/gone-too.flac", 10)
        screen.loadRecording(goneId)
        verify(uiTest.waitForRows(screen))
        tryVerify(() => player.error !== MediaPlayer.NoError || player.mediaStatus === MediaPlayer.InvalidMedia, 10000)
        compare(item("durationText").text, duration)
        compare(slider.to, to)
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
    }

}
