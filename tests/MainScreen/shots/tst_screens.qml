import QtQuick
import QtTest

// Pictures of the window, for looking at: the empty library, twenty recordings as list and grid,
// a recording running, paused and being saved (with the question a quit then asks), and the
// folder menu; in English, German and
// Japanese, at the default size and at the minimum size. Each picture must come out.
TestCase {
    id: testCase
    name: "Screens"
    when: windowShown

    property var win: null
    readonly property var sizes: [[1200, 800], [640, 480]]

    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        const w = component.createObject(null)
        w.quitAction = function () {}
        tryVerify(() => w.visible && w.contentItem.width > 0, 10000)
        w.requestActivate()
        tryCompare(w, "active", true, 10000)
        return w
    }

    function shoot(name) {
        for (const size of sizes) {
            win.width = size[0]
            win.height = size[1]
            tryVerify(() => win.contentItem.width === size[0] && win.contentItem.height > 0)
            uiTest.waitForFrame(win.contentItem)
            wait(50)
            const image = grabImage(win.contentItem.parent)
            const path = mainTest.screenshotPath("MainScreen_" + name + "_" + testCase.lang + "_" + size[0] + "x" + size[1] + ".png")
            image.save(path)
            verify(mainTest.fileExists(path))
        }
        win.width = 1200
        win.height = 800
    }

    property string lang: "en"

    function fill() {
        const titles = [
            "Weekly team sync", "Interview with Dana Whitfield, product lead", "Lecture 4: Signals and systems",
            "Voice memo", "<b>Budget</b> &amp; planning", "Customer call – onboarding questions and next steps for the pilot",
            "Standup", "Board meeting Q3", "Call with the supplier in Poland", "Notes for the conference talk",
            "A very long title that goes on and on to see how the row and the card cut it, " +
            "with more words than any sane person would type into a title field, repeated once more to reach two hundred characters",
            "Retro", "Design review: settings page", "Doctor appointment", "Podcast draft", "1:1 with Sam",
            "Kickoff", "Training session, group two", "Lisbon office planning", "Untitled"]
        const statuses = ["completed", "transcribing", "pending", "failed", "none", "summarizing", "completed",
                          "suspect", "completed", "diarizing", "none", "completed", "summary_pending", "completed",
                          "cancelled", "completed", "failed", "completed", "none", "completed"]
        const text = "The quarterly budget review starts with the marketing numbers, which look better than last year. "
                   + "Can we move the product launch to the second week of March, or is that too late for the partners?"
        for (let i = 0; i < 20; ++i) {
            const day = 10 + (i % 18)
            const id = mainTest.addRecording(titles[i], 30 + i * 397, "2026-11-" + day + "T" + String(10 + i % 10) + ":15:00")
            const hasText = statuses[i] !== "none" && statuses[i] !== "pending" && statuses[i] !== "transcribing"
            mainTest.setColumns(id, statuses[i], hasText ? text : "", statuses[i] === "completed" ? "Summary." : "",
                                statuses[i] === "failed" && i === 3 ? "summary_engine" : "")
        }
        tryCompare(recordingModel, "count", 20)
    }

    function shootLanguage(code) {
        lang = code
        uiTest.setLanguage(code)
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        win = createWindow()
        shoot("empty")

        fill()
        recordingManager.createFolder("Clients")
        recordingManager.createFolder("Lectures & talks")
        findChild(win, "listViewButton").chosen()
        tryVerify(() => findChild(win, "libraryList").count === 20)
        shoot("list20")
        findChild(win, "gridViewButton").chosen()
        tryVerify(() => findChild(win, "libraryGrid").count === 20)
        shoot("grid20")
        findChild(win, "listViewButton").chosen()

        const menu = findChild(win, "libraryFolderMenu")
        mouseClick(findChild(win, "folderButton"))
        tryCompare(menu, "opened", true)
        shoot("foldermenu")
        menu.close()
        tryCompare(menu, "visible", false)

        mouseClick(findChild(win, "newRecordingCaret"))
        const newMenu = findChild(win, "newRecordingMenu")
        tryCompare(newMenu, "opened", true)
        shoot("newrecordingmenu")
        newMenu.close()
        tryCompare(newMenu, "visible", false)

        win.handleStartMicRecording()
        tryCompare(audioManager, "isActive", true, 10000)
        tryVerify(() => findChild(win, "recordingToolbar").recordingSeconds >= 2, 15000)
        shoot("recording")
        audioManager.isPause = true
        shoot("paused")
        audioManager.isPause = false
        // Saving waits at its gate for as long as the pictures take: the window saving the
        // recording, and the question a quit then asks.
        mainTest.holdFinalizing()
        audioManager.isActive = false
        tryVerify(() => mainTest.finalizingHeld(), 30000)
        shoot("finalizing")
        win.tryQuit()
        const quitDialog = findChild(win, "quitConfirmDialog")
        tryCompare(quitDialog, "opened", true)
        shoot("quitwhilefinalizing")
        mouseClick(findChild(quitDialog, "dialogCancelButton"))
        tryCompare(quitDialog, "visible", false)
        mainTest.releaseFinalizing()
        tryCompare(audioManager, "isFinalizing", false, 30000)
        const summary = findChild(win, "summaryQuestionDialog")
        tryCompare(summary, "opened", true)
        {
            shoot("summaryquestion")
            mouseClick(findChild(summary, "dialogConfirmButton"))
            tryCompare(summary, "visible", false)
        }
        const folderDialog = findChild(win, "deleteFolderDialog")
        folderDialog.openFor(win.folderList[0].id)
        tryCompare(folderDialog, "opened", true)
        shoot("deletefolder")
        folderDialog.close()
        tryCompare(folderDialog, "visible", false)
        win.destroy()
        win = null
        wait(0)
    }

    // A case that failed half-way leaves its window: it goes, so that the next case has the screen
    // to itself.
    function cleanup() {
        mainTest.releaseFinalizing()
        if (win) {
            win.destroy()
            win = null
            wait(0)
        }
    }

    function test_en() { appSettings.autoSummarizeAsked = false; shootLanguage("en") }
    function test_de() { appSettings.autoSummarizeAsked = false; shootLanguage("de") }
    function test_ja() { appSettings.autoSummarizeAsked = false; shootLanguage("ja") }
}
