import QtQuick
import QtMultimedia
import QtTest
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"

// The strip over a real MediaPlayer (GStreamer) playing a generated FLAC.
TestCase {
    id: testCase
    name: "MiniAudioPlayer"
    width: 900
    height: 300
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    MediaPlayer {
        id: mediaPlayer
        audioOutput: AudioOutput {}
    }

    MiniAudioPlayer {
        id: strip
        y: 100
        width: 800
        title: "Weekly planning"
    }

    SignalSpy { id: openSpy; target: strip; signalName: "openRequested" }

    function item(name) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(strip, name)) !== null, 10000, "no item " + name)
        return found
    }

    function loadTone() {
        const url = uiTest.makeTone(90, "flac")
        verify(String(url) !== "", "sox wrote the FLAC")
        mediaPlayer.source = url
        tryVerify(() => mediaPlayer.duration > 0, 20000, "the FLAC loaded")
        strip.player = mediaPlayer
    }

    function init() {
        openSpy.clear()
    }

    function cleanup() {
        mediaPlayer.stop()
        strip.player = null
    }

    function test_formatTime_data() {
        return [
            { tag: "0", ms: 0, text: "0:00" }, { tag: "999", ms: 999, text: "0:00" }, { tag: "9999", ms: 9999, text: "0:09" },
            { tag: "10000", ms: 10000, text: "0:10" }, { tag: "59999", ms: 59999, text: "0:59" }, { tag: "60000", ms: 60000, text: "1:00" },
            { tag: "3599999", ms: 3599999, text: "59:59" }, { tag: "3600000", ms: 3600000, text: "60:00" },
            { tag: "3725000", ms: 3725000, text: "62:05" },
        ]
    }

    function test_formatTime(data) {
        compare(strip.formatTime(data.ms), data.text)
    }

    function test_withoutPlayer() {
        strip.player = null
        verify(!strip.playing)
        compare(strip.progress, 0)
        compare(item("timeText").text, "")
        verify(!item("seekArea").enabled)
        compare(String(item("playPauseImage").source), "qrc:/Images/General/Play.svg")
        mouseClick(item("playPauseButton"))
        mouseClick(item("closeButton"))
        mouseClick(item("playerTitle"))
        compare(openSpy.count, 1)
        // The move is delivered before mouseMove returns: a seek area that took the hover would
        // say so now, and its track would have begun to grow.
        mouseMove(strip, 400, strip.height - 2)
        verify(!strip.seekHovered)
        compare(item("seekTrack").height, 2)
    }

    function test_playPauseStop() {
        loadTone()
        verify(item("seekArea").enabled)
        compare(item("timeText").text, "0:00 / 1:30")
        mouseClick(item("playPauseButton"))
        tryCompare(strip, "playing", true, 10000)
        compare(String(item("playPauseImage").source), "qrc:/Images/General/Pause.svg")
        tryVerify(() => mediaPlayer.position > 0, 10000, "it plays")
        mouseClick(item("playPauseButton"))
        tryCompare(mediaPlayer, "playbackState", MediaPlayer.PausedState)
        verify(!strip.playing)
        compare(String(item("playPauseImage").source), "qrc:/Images/General/Play.svg")
        mouseClick(item("playPauseButton"))
        tryCompare(strip, "playing", true, 10000)
        mouseClick(item("closeButton"))
        tryCompare(mediaPlayer, "playbackState", MediaPlayer.StoppedState)
        mouseClick(item("playerTitle"))
        compare(openSpy.count, 1)
    }

    // Pausing holds the place: the time and the progress line keep showing it, and playing
    // again goes on from there rather than from the start.
    function test_pauseKeepsThePosition() {
        loadTone()
        mouseClick(item("playPauseButton"))
        tryVerify(() => mediaPlayer.position >= 2300, 20000, "it played past two seconds")
        mouseClick(item("playPauseButton"))
        tryCompare(mediaPlayer, "playbackState", MediaPlayer.PausedState)
        const held = mediaPlayer.position
        verify(held >= 2300, "held at " + held)
        // Time for a late position report from the pipeline to arrive, if one would reset it.
        wait(500)
        verify(Math.abs(mediaPlayer.position - held) < 250, "still at " + mediaPlayer.position + ", paused at " + held)
        verify(item("timeText").text.startsWith(strip.formatTime(mediaPlayer.position) + " / "), item("timeText").text)
        verify(!item("timeText").text.startsWith("0:00"), item("timeText").text)
        verify(item("seekFill").width > 0)
        mouseClick(item("playPauseButton"))
        tryCompare(strip, "playing", true, 10000)
        tryVerify(() => mediaPlayer.position > held, 10000)
        verify(mediaPlayer.position >= held - 250, "resumed at " + mediaPlayer.position)
    }

    function test_seekByPressAndDrag() {
        loadTone()
        verify(mediaPlayer.seekable)
        const area = item("seekArea")
        const y = area.height / 2
        mousePress(area, 400, y)
        tryVerify(() => Math.abs(mediaPlayer.position - 45000) < 100, 5000, "a press seeks to the middle")
        fuzzyCompare(strip.progress, 0.5, 0.01)
        fuzzyCompare(item("seekFill").width, 800 * strip.progress, 1)
        mouseMove(area, 900, y)
        tryVerify(() => Math.abs(mediaPlayer.position - mediaPlayer.duration) < 100, 5000, "dragging past the right end")
        tryCompare(item("seekTrack"), "height", 4)
        mouseMove(area, -50, y)
        tryVerify(() => mediaPlayer.position < 100, 5000, "dragging past the left end")
        verify(strip.seekHovered)
        mouseRelease(area, -50, y)
        tryCompare(item("seekTrack"), "height", 2)
    }

    function test_hoverDoesNotSeek() {
        loadTone()
        const area = item("seekArea")
        mouseMove(area, 600, area.height / 2)
        tryCompare(item("seekTrack"), "height", 4)
        verify(Qt.colorEqual(item("seekTrack").color, Colors.border))
        compare(mediaPlayer.position, 0)
        mouseMove(testCase, 5, 5)
        tryCompare(item("seekTrack"), "height", 2)
        verify(Qt.colorEqual(item("seekTrack").color, "transparent"))
    }

    function test_unloadableSourceDisablesSeeking() {
        mediaPlayer.source = Qt.resolvedUrl("file:///nonexistent/recording.flac")
        strip.player = mediaPlayer
        compare(mediaPlayer.duration, 0)
        verify(!item("seekArea").enabled)
        compare(strip.progress, 0)
        verify(item("timeText").text.endsWith("/ 0:00"))
    }

    function test_longTitleElides() {
        strip.title = "A very long recording title that goes on and on and on, much longer than the strip can show in one line of text"
        verify(item("playerTitle").truncated)
        compare(item("playPauseButton").width, 28)
        compare(item("closeButton").width, 24)
        verify(item("timeText").x + item("timeText").width <= item("closeButton").x)
        strip.title = "Weekly planning"
    }
}
