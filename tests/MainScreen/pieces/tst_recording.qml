import QtQuick
import QtTest

// Starting a recording from the window and what follows its end, on the real audio manager (the
// test environment's PulseAudio server) and the real library.
TestCase {
    id: testCase
    name: "Recording"
    when: windowShown

    property var win: null
    property var order: []

    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        const w = component.createObject(null)
        verify(w !== null)
        w.quitAction = function () {}
        tryVerify(() => w.visible && w.contentItem.width > 0, 10000)
        uiTest.waitForFrame(w.contentItem)
        // Keys go to the focused window.
        w.requestActivate()
        tryCompare(w, "active", true, 10000)
        return w
    }

    function item(name) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(win, name)) !== null, 10000, "no item " + name)
        return found
    }

    // Rows and cards once the view has laid out what changed.
    function rowAt(i) {
        const view = item("libraryList")
        view.forceLayout()
        return view.itemAtIndex(i)
    }

    function cardAt(i) {
        const view = item("libraryGrid")
        view.forceLayout()
        const cell = view.itemAtIndex(i)
        return cell ? findChild(cell, "recordingCard") : null
    }

    function waitIdle() {
        tryCompare(audioManager, "isActive", false, 20000)
        tryCompare(audioManager, "isFinalizing", false, 30000)
    }

    function chooseFromNewRecordingMenu(entryName) {
        mouseClick(item("newRecordingCaret"))
        const menu = item("newRecordingMenu")
        tryCompare(menu, "opened", true)
        mouseClick(item(entryName))
        tryCompare(menu, "opened", false)
    }

    function closeDialog(name) {
        const dialog = item(name)
        if (dialog.opened) {
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            tryCompare(dialog, "opened", false)
        }
    }

    // A recording that a case started ends with one of these before the next case begins, so no
    // late announcement reaches the next case's window.
    property bool started: false
    SignalSpy { id: finishedSpy; target: audioManager; signalName: "recordingFinished" }
    SignalSpy { id: discardedSpy; target: audioManager; signalName: "recordingDiscarded" }
    SignalSpy { id: startFailedSpy; target: audioManager; signalName: "recordingStartFailed" }

    Connections {
        target: audioManager
        function onIsCanceledChanged() { testCase.order.push("isCanceled=" + audioManager.isCanceled) }
        function onIsPauseChanged() { testCase.order.push("isPause=" + audioManager.isPause) }
        function onIsActiveChanged() { testCase.order.push("isActive=" + audioManager.isActive) }
    }

    function init() {
        waitIdle()
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        appSettings.autoTranscribe = true
        appSettings.autoSummarizeAsked = true
        win = createWindow()
        order = []
        finishedSpy.clear()
        discardedSpy.clear()
        startFailedSpy.clear()
        started = false
    }

    function cleanup() {
        mainTest.releaseFinalizing()
        audioManager.isActive = false
        if (started)
            tryVerify(() => finishedSpy.count + discardedSpy.count + startFailedSpy.count > 0, 30000)
        waitIdle()
        if (win) {
            win.destroy()
            win = null
        }
        wait(0)
    }

    // The menu's "Record Microphone": counter reset, the event with the model state, then the
    // flags in order; the window shows the running recording; stopping brings the row with the
    // window's title, marked for processing.
    function test_recordMicrophoneEndToEnd() {
        const startedBefore = mainTest.events("recording_started").length
        item("recordingToolbar").recordingSeconds = 17
        audioManager.isCanceled = true
        audioManager.isPause = true
        order = []
        const toolbar = item("recordingToolbar")
        const watchSeconds = function () { testCase.order.push("seconds=" + toolbar.recordingSeconds) }
        toolbar.recordingSecondsChanged.connect(watchSeconds)
        started = true
        chooseFromNewRecordingMenu("recordMicrophoneItem")
        toolbar.recordingSecondsChanged.disconnect(watchSeconds)
        compare(order.slice(0, 4), ["seconds=0", "isCanceled=false", "isPause=false", "isActive=true"])
        compare(audioManager.captureMode, 0)
        const startEvents = mainTest.events("recording_started")
        compare(startEvents.length, startedBefore + 1)
        compare(startEvents[startEvents.length - 1], { "source": "button", "models_ready": !modelSetupManager.setupRequired,
                                               "transcription_model_ready": modelSetupManager.transcriptionModelReady })

        verify(!item("recordingStateRow").visible)
        verify(!item("newRecordingButton").enabled)
        compare(item("newRecordingButton").opacity, 0.5)
        verify(item("recordingToolbar").visible)
        // Settings page: no strip; back home it returns.
        win.showScreen("settings")
        verify(!item("recordingToolbar").visible)
        win.showScreen("home")
        verify(item("recordingToolbar").visible)

        tryVerify(() => toolbar.recordingSeconds >= 2, 15000)
        const queuedBefore = mainTest.events("recording_processing_queued").length
        audioManager.isActive = false
        tryCompare(win, "hasNoRecordings", false, 30000)
        tryCompare(audioManager, "isFinalizing", false, 30000)
        tryVerify(() => mainTest.events("recording_processing_queued").length === queuedBefore + 1, 10000)
        const event = mainTest.events("recording_processing_queued")[queuedBefore]
        compare(event.queued, true)
        compare(event.title_updated, true)
        verify(event.duration_seconds >= 1)
        compare(win.lastRecordedFilePath, "")
        const row = rowAt(0)
        verify(/^.+ - \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(row.title), row.title)
        verify(row.title.indexOf("provisional") < 0, row.title)
        verify(item("recordingStateRow").visible)
        verify(item("newRecordingButton").enabled)
        compare(recordingManager.pendingProcessingCount(), 1)
    }

    // A recording just stopped is still being finalized: a quit then asks first and says what
    // would stop (a quit cut it off, and the recording reached the library only at the next start).
    function test_quitWhileFinalizingAsks_data() {
        return [
            { tag: "cancel", button: "dialogCancelButton", quits: 0, confirmed: false },
            { tag: "quit anyway", button: "dialogConfirmButton", quits: 1, confirmed: true },
        ]
    }
    function test_quitWhileFinalizingAsks(data) {
        let quits = 0
        win.quitAction = function () { quits++ }
        mainTest.holdFinalizing()
        started = true
        win.handleStartMicRecording()
        tryCompare(audioManager, "isActive", true, 10000)
        tryVerify(() => item("recordingToolbar").recordingSeconds >= 2, 15000)
        audioManager.isActive = false
        tryVerify(() => mainTest.finalizingHeld(), 30000, "the finalize reached its gate")
        verify(audioManager.isFinalizing)
        compare(processingQueueManager.isProcessing, false)
        compare(diarizationManager.running, false)
        verify(win.workInProgress())

        const before = mainTest.events("quit_with_pending").length
        win.tryQuit()
        const dialog = item("quitConfirmDialog")
        tryCompare(dialog, "opened", true)
        verify(!item("pendingQuitDialog").opened)
        compare(dialog.title, "Saving a recording")
        compare(dialog.message, "Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.")
        compare(quits, 0)
        mouseClick(findChild(dialog, data.button))
        tryCompare(dialog, "opened", false)
        compare(quits, data.quits)
        const events = mainTest.events("quit_with_pending")
        compare(events.length, before + 1)
        compare(events[before].processing, true)
        compare(events[before].stage, "finalizing")
        compare(events[before].confirmed, data.confirmed)

        // Once saved, the recording is no work in progress any more.
        mainTest.releaseFinalizing()
        tryCompare(audioManager, "isFinalizing", false, 30000)
        tryVerify(() => finishedSpy.count === 1, 10000)
        verify(!win.workInProgress())
    }

    // A start while a recording runs is refused with a warning and no event, but the mode written;
    // the empty library's "Start Voice Note" is disabled meanwhile.
    function test_startRefusedWhileActive() {
        const voiceNote = item("startVoiceNoteButton")
        verify(voiceNote.visible && voiceNote.enabled)
        started = true
        win.handleStartRecording()
        tryCompare(audioManager, "isActive", true, 10000)
        verify(!voiceNote.enabled)
        compare(audioManager.captureMode, 4)
        const startedBefore = mainTest.events("recording_started").length
        ignoreWarning("[RecordStart] startRecordingNow ignored: a recording is active or still finalizing")
        win.handleStartMicRecording()
        compare(audioManager.captureMode, 0)
        compare(mainTest.events("recording_started").length, startedBefore)
    }

    // "Record from App" writes mode 4 whatever the stored setting says, and leaves it alone.
    function test_recordFromAppKeepsStoredMode() {
        appSettings.captureMode = 3
        started = true
        chooseFromNewRecordingMenu("recordFromAppItem")
        compare(audioManager.captureMode, 4)
        compare(appSettings.captureMode, 3)
        appSettings.captureMode = 4
    }

    // A start that fails in the audio service (no sound server) says so and leaves the window idle.
    function test_startFailureShowsDialog() {
        mainTest.setSoundServerReachable(false)
        started = true
        chooseFromNewRecordingMenu("recordMicrophoneItem")
        const dialog = item("startErrorDialog")
        tryCompare(dialog, "opened", true, 20000)
        compare(dialog.title, "Cannot Start Recording")
        verify(dialog.message.length > 0)
        mainTest.setSoundServerReachable(true)
        tryCompare(audioManager, "isActive", false)
        verify(!item("recordingToolbar").visible)
        verify(item("recordingStateRow").visible)
        compare(findChild(win, "recordingStateText").text, "Ready to record")
        verify(item("newRecordingButton").enabled)
        closeDialog("startErrorDialog")
    }

    // A storage failure after a start is told once, inside the start dialog; alone it has its own.
    function test_storageErrors() {
        audioManager.storageAccessError("Failed to create recording file", "/no/such/place/take.wav")
        audioManager.recordingStartFailed("The recording file could not be created.")
        const start = item("startErrorDialog")
        tryCompare(start, "opened", true)
        verify(start.message.indexOf("/no/such/place/take.wav") >= 0, start.message)
        wait(50)
        verify(!item("storageErrorDialog").opened)
        closeDialog("startErrorDialog")

        // A full disk while recording: the recording stopped, and what was recorded is kept.
        audioManager.storageAccessError("No space left on device", "/full/disk/take.part")
        const storage = item("storageErrorDialog")
        tryCompare(storage, "opened", true)
        compare(storage.title, "Recording Stopped")
        verify(storage.message.indexOf("What was recorded until then is kept") >= 0, storage.message)
        verify(storage.message.indexOf("/full/disk/take.part") >= 0)
        verify(storage.message.indexOf("No space left on device") >= 0)
        closeDialog("storageErrorDialog")

        // A recording that could not be finished: its audio waits for the next start.
        audioManager.storageAccessError("Failed to create recording file", "/full/disk/take.flac")
        tryCompare(storage, "opened", true)
        compare(storage.title, "Recording Not Finished")
        verify(storage.message.indexOf("is saved the next time you open Morvid") >= 0, storage.message)
        verify(storage.message.indexOf("/full/disk/take.flac") >= 0)
        verify(storage.message.indexOf("Not Saved") < 0)
        closeDialog("storageErrorDialog")
    }

    function test_discardedRecording_data() {
        return [ { tag: "empty", reason: "empty", told: true }, { tag: "cancelled", reason: "cancelled", told: false } ]
    }

    function test_discardedRecording(data) {
        verify(!item("discardedDialog").opened)
        audioManager.recordingDiscarded(data.reason)
        compare(item("discardedDialog").visible, data.told)
        closeDialog("discardedDialog")
    }

    // Two recordings announced in one turn each get their own title and event.
    function test_twoFinishedInOneTurn() {
        const first = mainTest.makeAudioFile("first.wav")
        const second = mainTest.makeAudioFile("second.wav")
        const before = mainTest.events("recording_processing_queued").length
        audioManager.recordingFinished(first, 5)
        audioManager.recordingFinished(second, 7)
        compare(win.finishedRecordings.length, 2)
        tryVerify(() => mainTest.events("recording_processing_queued").length === before + 2)
        const events = mainTest.events("recording_processing_queued").slice(before)
        compare(events[0].duration_seconds, 5)
        compare(events[1].duration_seconds, 7)
        for (const e of events) {
            compare(e.title_updated, true)
            compare(e.queued, true)
        }
        compare(recordingManager.pendingProcessingCount(), 2)
        tryCompare(item("libraryList"), "count", 2)
        for (let i = 0; i < 2; ++i)
            verify(rowAt(i).title.indexOf("provisional") < 0)
    }

    // The shell's add left no row: the deferred step adds it itself, titled, and queues it.
    property string dropRowFor: ""
    Connections {
        target: audioManager
        function onRecordingFinished(filePath, durationSeconds) {
            if (filePath === testCase.dropRowFor)
                mainTest.deleteRowByPath(filePath)
        }
    }

    function test_missingRowIsAddedAgain() {
        const path = mainTest.makeAudioFile("lost.wav")
        dropRowFor = path
        const before = mainTest.events("recording_processing_queued").length
        audioManager.recordingFinished(path, 3)
        dropRowFor = ""
        tryVerify(() => mainTest.events("recording_processing_queued").length === before + 1)
        const event = mainTest.events("recording_processing_queued")[before]
        compare(event.title_updated, true)
        compare(event.queued, true)
        tryCompare(item("libraryList"), "count", 1)
        verify(/^Recording - \d{4}-/.test(rowAt(0).title))
        verify(!item("notAddedDialog").opened)
    }

    function test_autoTranscribeOff() {
        appSettings.autoTranscribe = false
        appSettings.autoSummarizeAsked = false
        const path = mainTest.makeAudioFile("manual.wav")
        const before = mainTest.events("recording_processing_queued").length
        audioManager.recordingFinished(path, 4)
        tryVerify(() => mainTest.events("recording_processing_queued").length === before + 1)
        const event = mainTest.events("recording_processing_queued")[before]
        compare(event.queued, false)
        compare(event.title_updated, true)
        compare(recordingManager.pendingProcessingCount(), 0)
        verify(!item("summaryQuestionDialog").opened)
    }

    // The first queued recording asks about summaries; Escape leaves the question open; each
    // answer is stored and the question is not asked again.
    function test_summaryQuestion_data() {
        return [ { tag: "yes", button: "dialogConfirmButton", summarize: true },
                 { tag: "no", button: "dialogCancelButton", summarize: false } ]
    }

    function test_summaryQuestion(data) {
        appSettings.autoSummarizeAsked = false
        appSettings.autoSummarize = !data.summarize
        audioManager.recordingFinished(mainTest.makeAudioFile("ask_" + data.tag + ".wav"), 4)
        const dialog = item("summaryQuestionDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.z, 200)
        win.maybeAskAboutSummary() // a second call opens nothing more
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(dialog.opened)
        mouseClick(findChild(dialog, data.button))
        tryCompare(dialog, "opened", false)
        compare(appSettings.autoSummarize, data.summarize)
        compare(appSettings.autoSummarizeAsked, true)
        const before = mainTest.events("recording_processing_queued").length
        audioManager.recordingFinished(mainTest.makeAudioFile("again_" + data.tag + ".wav"), 4)
        tryVerify(() => mainTest.events("recording_processing_queued").length === before + 1)
        verify(!dialog.opened)
    }

    function test_defaultTitle() {
        const title = win.defaultRecordedTitle()
        verify(/^Recording - \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(title), title)
        compare(win.normalizeText("  Zoom  "), "Zoom")
        compare(win.normalizeText(null), "")
        compare(win.normalizeText(undefined), "")
    }
}
