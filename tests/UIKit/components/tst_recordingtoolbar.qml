import QtQuick
import QtTest
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"
import "qrc:/Qml/Dialogs"

// The toolbar against the real audio manager on the test environment's PulseAudio server. The
// test case plays the host: it starts recordings the way the main window does.
TestCase {
    id: testCase
    name: "RecordingToolbar"
    width: 1200
    height: 400
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    property var startErrors: []

    function startAs(mode) {
        audioManager.captureMode = mode
        audioManager.startMonitoring()
        audioManager.isCanceled = false
        audioManager.isPause = false
        audioManager.isActive = true
    }

    RecordingToolbar {
        id: toolbar
        width: 1200
        onStartRecording: testCase.startAs(4)
        onStartMicRecording: testCase.startAs(0)
    }

    AppDialog {
        id: startErrorDialog
        showCancel: false
        confirmText: "OK"
    }

    Connections {
        target: audioManager
        function onRecordingStartFailed(message) {
            testCase.startErrors.push(message)
            startErrorDialog.title = "Cannot Start Recording"
            startErrorDialog.message = message
            startErrorDialog.open()
        }
    }

    // What the strip showed, change by change (saving can be over before a poll sees it).
    property var statusHistory: []
    property var launchOpacityHistory: []
    Connections {
        target: testCase.item("statusLine")
        function onTextChanged() { testCase.statusHistory.push(testCase.item("statusLine").text) }
    }
    Connections {
        target: testCase.item("launchRow")
        function onOpacityChanged() { testCase.launchOpacityHistory.push(testCase.item("launchRow").opacity) }
    }

    SignalSpy { id: startSpy; target: toolbar; signalName: "startRecording" }
    SignalSpy { id: startMicSpy; target: toolbar; signalName: "startMicRecording" }
    SignalSpy { id: pauseSpy; target: toolbar; signalName: "pauseRecording" }
    SignalSpy { id: stopSpy; target: toolbar; signalName: "stopRecording" }
    SignalSpy { id: cancelSpy; target: toolbar; signalName: "cancelRecording" }
    SignalSpy { id: finishedSpy; target: audioManager; signalName: "recordingFinished" }
    SignalSpy { id: discardedSpy; target: audioManager; signalName: "recordingDiscarded" }

    function item(name) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(toolbar, name)) !== null, 10000, "no item " + name)
        return found
    }

    function init() {
        for (const spy of [startSpy, startMicSpy, pauseSpy, stopSpy, cancelSpy, finishedSpy, discardedSpy])
            spy.clear()
        statusHistory = []
        launchOpacityHistory = []
        tryCompare(audioManager, "isActive", false, 10000)
        tryCompare(audioManager, "isFinalizing", false, 30000)
        tryCompare(item("statusLine"), "text", "Ready to Record")
    }

    function cleanup() {
        soundTest.stopPlaying()
    }

    function waitRecording() {
        tryCompare(audioManager, "isActive", true, 10000)
        tryCompare(item("statusLine"), "text", "Recording")
        verify(item("controlsRow").visible)
        verify(!item("launchRow").visible)
        verify(item("timeBox").visible)
        verify(Qt.colorEqual(item("statusDot").color, Colors.error))
    }

    function test_formatTime_data() {
        return [
            { tag: "0", s: 0, text: "00:00" }, { tag: "59", s: 59, text: "00:59" }, { tag: "60", s: 60, text: "01:00" },
            { tag: "75", s: 75, text: "01:15" }, { tag: "3599", s: 3599, text: "59:59" }, { tag: "3600", s: 3600, text: "1:00:00" },
            { tag: "3661", s: 3661, text: "1:01:01" }, { tag: "45296", s: 45296, text: "12:34:56" },
            { tag: "360000", s: 360000, text: "100:00:00" },
        ]
    }

    function test_formatTime(data) {
        compare(toolbar.formatTime(data.s), data.text)
    }

    function test_readyDisplay() {
        verify(item("launchRow").visible)
        verify(item("launchRow").enabled)
        verify(!item("controlsRow").visible)
        verify(!item("timeBox").visible)
        verify(!item("micNotice").visible)
        verify(Qt.colorEqual(item("statusDot").color, Colors.textSecondary))
        // Both launch buttons are as wide as the wider content.
        compare(item("appButton").width, item("micButton").width)
    }

    function test_appRecordingPauseResumeStop() {
        toolbar.recordingSeconds = 42
        mouseClick(item("appButton"))
        compare(startSpy.count, 1)
        compare(toolbar.recordingMode, RecordingToolbar.App)
        compare(toolbar.recordingSeconds, 0)
        waitRecording()
        tryVerify(() => toolbar.recordingSeconds >= 1, 5000)

        mouseClick(item("pauseHalf"))
        compare(pauseSpy.count, 1)
        verify(audioManager.isPause)
        compare(item("statusLine").text, "Recording Paused")
        compare(item("pauseLabel").text, "resume")
        const frozen = toolbar.recordingSeconds
        const shownTime = item("timeText").text
        const dotOpacity = item("statusDot").opacity
        // In the narrowest window, with the longest labels, the controls stay inside the strip
        // and the state is read whole beside them.
        toolbar.width = 640
        for (const language of ["de", "ja"]) {
            uiTest.setLanguage(language)
            uiTest.waitForFrame(toolbar)
            const controls = item("controlsRow")
            verify(controls.mapToItem(toolbar, controls.width, 0).x <= 640 - 24 + 0.5,
                   "controls end at " + controls.mapToItem(toolbar, controls.width, 0).x)
            const status = item("statusLine")
            verify(!status.truncated, language + ": \"" + status.text + "\" is cut at " + status.width + " px")
        }
        toolbar.width = 1200
        uiTest.setLanguage("en")
        // Over two ticks of the clock, the time shown and the dot stand still while paused (the
        // span is what is under test: no state but the clock's own binding says it).
        wait(2200)
        compare(item("timeText").text, shownTime)
        compare(toolbar.recordingSeconds, frozen)
        compare(item("statusDot").opacity, dotOpacity)

        mouseClick(item("pauseHalf"))
        compare(pauseSpy.count, 2)
        verify(!audioManager.isPause)
        compare(item("statusLine").text, "Recording")
        compare(item("pauseLabel").text, "pause")
        // The timer starts afresh: no tick for the part of a second before the pause.
        compare(toolbar.recordingSeconds, frozen)
        tryCompare(toolbar, "recordingSeconds", frozen + 1, 5000)

        // Stop while paused: the pause flag stays, the strip leaves the recording displays.
        mouseClick(item("pauseHalf"))
        verify(audioManager.isPause)
        mouseClick(item("stopHalf"))
        compare(stopSpy.count, 1)
        verify(!audioManager.isActive)
        verify(audioManager.isPause)
        compare(toolbar.recordingSeconds, 0)
        verify(item("statusLine").text !== "Recording Paused")
        verify(item("launchRow").visible)
        tryCompare(finishedSpy, "count", 1, 60000)
        tryCompare(item("statusLine"), "text", "Ready to Record", 30000)
        // Stopped while paused: straight to saving (never "Recording Paused" again), then ready.
        compare(statusHistory.slice(-2), ["Saving recording…", "Ready to Record"])
        compare(launchOpacityHistory, [0.5, 1])
    }

    function test_cancel_data() {
        return [
            { tag: "microphone, recording", paused: false },
            { tag: "microphone, paused", paused: true },
        ]
    }

    function test_cancel(data) {
        mouseClick(item("micButton"))
        compare(startMicSpy.count, 1)
        compare(toolbar.recordingMode, RecordingToolbar.Mic)
        waitRecording()
        tryVerify(() => toolbar.recordingSeconds >= 1, 5000)
        if (data.paused)
            mouseClick(item("pauseHalf"))
        mouseClick(item("cancelButton"))
        compare(cancelSpy.count, 1)
        verify(audioManager.isCanceled)
        verify(!audioManager.isActive)
        compare(toolbar.recordingSeconds, 0)
        tryCompare(discardedSpy, "count", 1, 30000)
        compare(discardedSpy.signalArguments[0][0], "cancelled")
        compare(finishedSpy.count, 0)
        compare(item("timeText").text, "00:00")
    }

    function test_silentMicrophoneNotice() {
        // Nothing plays into the virtual microphone: after 15 s of recording it counts as silent.
        mouseClick(item("micButton"))
        waitRecording()
        verify(!item("micNotice").visible)
        tryCompare(audioManager, "micSilent", true, 40000)
        const notice = item("micNotice")
        verify(notice.visible)
        verify(notice.text.indexOf("No sound from the microphone.") === 0)
        verify(notice.width <= 420)
        // The link sits at the end of the text.
        let x = notice.contentWidth - 10
        compare(notice.linkAt(x, notice.height / 2), "settings")
        mouseClick(notice, x, notice.height / 2)
        tryVerify(() => uiTest.fileExists(soundSettingsRecord), 10000, "the sound settings were opened")
        compare(uiTest.readFile(soundSettingsRecord).trim(), "--tab=4")
        mouseClick(item("stopHalf"))
        verify(!item("micNotice").visible)
        tryCompare(finishedSpy, "count", 1, 60000)
    }

    function test_failedStartReturnsToIdle() {
        const saved = uiTest.env("PULSE_SERVER")
        uiTest.setEnv("PULSE_SERVER", "unix:" + uiTest.makeFolder("no-server") + "/native")
        startErrors = []
        mouseClick(item("appButton"))
        tryVerify(() => testCase.startErrors.length === 1, 15000)
        uiTest.setEnv("PULSE_SERVER", saved)
        tryCompare(startErrorDialog, "opened", true)
        compare(startErrorDialog.title, "Cannot Start Recording")
        verify(startErrorDialog.message.length > 0)
        tryCompare(audioManager, "isActive", false, 10000)
        compare(item("statusLine").text, "Ready to Record")
        verify(item("launchRow").visible && item("launchRow").enabled)
        mouseClick(findChild(startErrorDialog.contentItem, "dialogConfirmButton"))
        tryCompare(startErrorDialog, "visible", false)
    }

    function test_translatedAndAppName() {
        uiTest.setLanguage("de")
        compare(item("statusLine").text, "Bereit zur Aufnahme")
        uiTest.setLanguage("en")
    }

    // The program playing when an app recording starts is named beside the status, its name
    // shown as typed; it stays named after the recording.
    function test_recordedApplicationNamed() {
        const name = "Weekly <b>Call</b> & Co"
        verify(soundTest.playAs(name, 30), "a program plays on the speakers")
        mouseClick(item("appButton"))
        waitRecording()
        const line = item("appNameLine")
        tryCompare(line, "text", name, 10000)
        verify(line.visible)
        compare(line.textFormat, Text.PlainText)
        tryVerify(() => toolbar.recordingSeconds >= 1, 5000)
        mouseClick(item("stopHalf"))
        tryCompare(finishedSpy, "count", 1, 60000)
        soundTest.stopPlaying()
        tryCompare(item("statusLine"), "text", "Ready to Record", 30000)
        verify(line.visible)
        compare(line.text, name)
    }
}
