import QtQuick
import QtTest

// Quitting: the waiting question with recordings queued while the speech model is missing, the
// usage event, Escape, the Quit shortcut and the quit request of a second start.
TestCase {
    id: testCase
    name: "Quit"
    when: windowShown

    property var win: null
    property int quits: 0

    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        const w = component.createObject(null)
        verify(w !== null)
        w.quitAction = function () { testCase.quits++ }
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

    function queueOne() {
        const id = mainTest.addRecording("Waits for models", 10)
        verify(recordingManager.markForProcessing(id))
        return id
    }

    function init() {
        mainTest.clearLibrary()
        quits = 0
        win = createWindow()
        verify(modelSetupManager.setupRequired, "the speech model is missing in these cases")
    }

    function cleanup() {
        if (win) {
            win.destroy()
            win = null
        }
        wait(0)
    }

    function test_nothingToAskQuitsAtOnce() {
        const before = mainTest.events("quit_with_pending").length
        compare(win.workInProgress(), false)
        compare(win.pendingQuitNeeded(), false)
        win.tryQuit()
        compare(quits, 1)
        compare(mainTest.events("quit_with_pending").length, before)
    }

    function test_waitingQuestion_data() {
        return [
            { tag: "keep open", button: "dialogCancelButton", quits: 0, confirmed: false },
            { tag: "quit", button: "dialogConfirmButton", quits: 1, confirmed: true },
        ]
    }

    function test_waitingQuestion(data) {
        queueOne()
        compare(processingQueueManager.isProcessing, false)
        compare(win.pendingQuitNeeded(), true)
        const before = mainTest.events("quit_with_pending").length
        win.tryQuit()
        const dialog = item("pendingQuitDialog")
        tryCompare(dialog, "opened", true)
        verify(!item("quitConfirmDialog").opened)
        compare(dialog.title, "Transcripts are waiting")
        compare(dialog.message, "Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.")
        compare(findChild(dialog, "dialogCancelButton").text, "Keep Morvid open")
        mouseClick(findChild(dialog, data.button))
        tryCompare(dialog, "opened", false)
        compare(quits, data.quits)
        const events = mainTest.events("quit_with_pending")
        compare(events.length, before + 1)
        compare(events[before], { "processing": false, "stage": "", "pending_count": 1, "downloading": false,
                                  "progress_pct": Math.floor(modelSetupManager.totalProgress * 100 + 0.5),
                                  "confirmed": data.confirmed })
    }

    function test_escapeRecordsNothing() {
        queueOne()
        const before = mainTest.events("quit_with_pending").length
        win.tryQuit()
        const dialog = item("pendingQuitDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        compare(quits, 0)
        compare(mainTest.events("quit_with_pending").length, before)
    }

    // A recording taken out of the queue (status "cancelled") no longer waits.
    function test_cancelledDoesNotWait() {
        const id = queueOne()
        processingQueueManager.cancelRecording(id)
        compare(recordingManager.pendingProcessingCount(), 0)
        win.tryQuit()
        compare(quits, 1)
    }

    function test_quitShortcut() {
        win.requestActivate()
        tryCompare(win, "active", true)
        keyClick(Qt.Key_Q, Qt.ControlModifier)
        compare(quits, 1)
    }

    // The tray's Quit while the window is hidden and recordings wait: the window comes up with the
    // question in it.
    function test_quitFromTrayWhileHidden() {
        const tray = findChild(win, "trayIcon")
        verify(tray !== null, "no tray icon")
        let quitItem = null
        for (let i = 0; i < tray.menu.items.length; ++i) {
            if (tray.menu.items[i].objectName === "trayQuit")
                quitItem = tray.menu.items[i]
        }
        verify(quitItem !== null)
        queueOne()
        win.hide()
        tryCompare(win, "visible", false)
        quitItem.triggered()
        tryCompare(win, "visible", true)
        tryCompare(item("pendingQuitDialog"), "opened", true)
        compare(quits, 0)
    }

    // A quit from a second start shows the hidden window only when a question is due.
    function test_quitFromCommandLine() {
        win.hide()
        win.quitFromCommandLine()
        compare(quits, 1)
        verify(!win.visible)

        queueOne()
        win.quitFromCommandLine()
        tryCompare(win, "visible", true)
        tryCompare(item("pendingQuitDialog"), "opened", true)
        compare(quits, 1)
    }
}
