import QtQuick
import QtTest

// The user's main road through the window, end to end on the real services: an empty library,
// a microphone recording of spoken sentences on the private PulseAudio server, the row titled and
// transcribed by the generated speech model, a quit question while it works, then folders, the
// folder filter, search, the view mode across a restart, and deleting.
TestCase {
    id: testCase
    name: "Walk"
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

    function clickButton(dialog, name) {
        const button = findChild(dialog, name)
        verify(button !== null)
        tryCompare(dialog, "opened", true)
        mouseClick(button)
        tryCompare(dialog, "visible", false)
    }

    function rowTitles() {
        const repeater = item("libraryList")
        const titles = []
        for (let i = 0; i < repeater.count; ++i)
            titles.push(rowAt(i).title)
        return titles
    }

    function initTestCase() {
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        appSettings.autoTranscribe = true
        appSettings.autoSummarize = true
        appSettings.autoSummarizeAsked = false
        appSettings.autoDiarize = false
        appSettings.transcriptionLanguage = "en"
        verify(mainTest.installSpeechModel(), "the generated speech model is in place")
        mainTest.holdTranscription()
    }

    function cleanupTestCase() {
        mainTest.releaseTranscription()
        if (win)
            win.destroy()
    }

    function test_walk() {
        win = createWindow()

        // An empty library invites a first recording.
        verify(item("emptyState").visible)
        compare(item("libraryHeader").height, 92)

        // New Recording > Record Microphone, with sentences spoken into the virtual microphone.
        mouseClick(item("newRecordingLabel"))
        tryCompare(item("newRecordingMenu"), "opened", true)
        mouseClick(item("recordMicrophoneItem"))
        tryCompare(audioManager, "isActive", true, 15000)
        verify(item("recordingToolbar").visible)
        verify(mainTest.playSpeech(20), "speech plays into the virtual microphone")
        verify(mainTest.waitForSpeechEnd(60000))
        tryVerify(() => item("recordingToolbar").recordingSeconds >= 3, 20000)
        mouseClick(findChild(item("recordingToolbar"), "stopMouse"))
        tryCompare(audioManager, "isActive", false, 15000)

        // The row appears with the window's title and is queued; the summary question comes once.
        tryCompare(win, "hasNoRecordings", false, 60000)
        tryCompare(item("libraryList"), "count", 1)
        const row = () => rowAt(0)
        tryVerify(() => /^Recording - \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(row().title), 10000, row().title)
        const summaryQuestion = item("summaryQuestionDialog")
        tryCompare(summaryQuestion, "opened", true, 10000)

        // "No, I'll do it myself": the transcript is the end of the road. The question lies above
        // every other dialog, so it is answered first.
        clickButton(summaryQuestion, "dialogCancelButton")
        compare(appSettings.autoSummarize, false)

        // Quitting while the queue transcribes asks first; the answer is recorded. The speech
        // model's work is held at its start (see initTestCase) until the question is answered.
        tryVerify(() => mainTest.transcriptionHeld(), 120000, "the transcription is under way")
        verify(processingQueueManager.isProcessing)
        compare(processingQueueManager.currentStage, "transcription")
        win.tryQuit()
        const quitDialog = item("quitConfirmDialog")
        tryCompare(quitDialog, "opened", true)
        compare(quitDialog.title, "Processing in progress")
        compare(quitDialog.message, "Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.")
        const before = mainTest.events("quit_with_pending").length
        clickButton(quitDialog, "dialogCancelButton")
        const events = mainTest.events("quit_with_pending")
        compare(events.length, before + 1)
        compare(events[before].processing, true)
        compare(events[before].confirmed, false)
        compare(quits, 0)
        mainTest.releaseTranscription()

        tryVerify(() => row().hasTranscription && row().statusText === "", 300000,
                  "status: " + row().statusText)
        verify(findChild(row(), "transcribedChip").visible)
        const recording = recordingManager.getRecording(Number(recordingModel.data(recordingModel.index(0, 0), 257)))
        verify(["pending", "transcribing", "diarizing", "summarizing", "failed", "suspect"].indexOf(
                   recording.processingStatus) < 0, recording.processingStatus)
        verify(recording.transcription.length > 0)
        compare(recordingManager.pendingProcessingCount(), 0)

        // Two more recordings (the import's own walk belongs to the import's tests).
        mainTest.addRecording("Quarterly budget review", 600)
        mainTest.addRecording("Lisbon office planning", 1200)
        tryCompare(item("libraryList"), "count", 3)

        // A folder from the header menu; the new, empty folder is shown with its hint.
        uiTest.waitForFrame(win.contentItem)
        mouseClick(item("folderButton"))
        const folderMenu = item("libraryFolderMenu")
        tryCompare(folderMenu, "opened", true)
        mouseClick(findChild(folderMenu, "newFolderEntry"))
        const nameDialog = item("folderNameDialog")
        tryCompare(nameDialog, "opened", true)
        keyClick(Qt.Key_P)
        keyClick(Qt.Key_L)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_Return)
        tryCompare(nameDialog, "visible", false)
        compare(item("folderButton").text, "plans")
        const folderId = win.libraryFolderId
        verify(folderId > 0)
        tryCompare(item("libraryList"), "count", 0)
        verify(item("emptyFolderHint").visible)

        // Back to all recordings; one recording moves into the folder from its row.
        win.setLibraryFolder(-1)
        tryCompare(item("libraryList"), "count", 3)
        const lisbon = rowTitles().indexOf("Lisbon office planning")
        verify(lisbon >= 0)
        rowAt(lisbon).moveToFolder(folderId)
        tryVerify(() => win.folderList.length === 1 && win.folderList[0].count === 1)

        // Filter by the folder from the header menu.
        mouseClick(item("folderButton"))
        tryCompare(folderMenu, "opened", true)
        const entries = []
        for (let i = 0; i < folderMenu.count; ++i) {
            const entry = folderMenu.itemAt(i)
            if (entry && entry.objectName === "folderEntry")
                entries.push(entry)
        }
        compare(entries.length, 1)
        mouseClick(entries[0])
        tryCompare(win, "libraryFolderId", folderId)
        tryCompare(item("libraryList"), "count", 1)
        compare(rowTitles(), ["Lisbon office planning"])
        win.setLibraryFolder(-1)
        tryCompare(item("libraryList"), "count", 3)

        // Search by a word of a title.
        mouseClick(item("searchInput"))
        for (const key of [Qt.Key_B, Qt.Key_U, Qt.Key_D, Qt.Key_G, Qt.Key_E, Qt.Key_T])
            keyClick(key)
        tryCompare(item("mainProxyModel"), "searchText", "budget", 5000)
        tryCompare(item("libraryList"), "count", 1)
        compare(rowTitles(), ["Quarterly budget review"])
        keyClick(Qt.Key_Escape)
        tryCompare(item("libraryList"), "count", 3)

        // The grid, kept across a restart of the window.
        mouseClick(item("gridViewButton"))
        tryCompare(item("libraryGrid"), "count", 3)
        win.destroy()
        win = null
        wait(0)
        win = createWindow()
        tryCompare(item("libraryGrid"), "count", 3)
        compare(item("libraryList").count, 0)

        // Delete a recording from its card; its audio file goes with it.
        const card = cardAt(0)
        const doomedTitle = card.title
        card.deleteClicked()
        const deleteDialog = item("deleteConfirmDialog")
        tryCompare(deleteDialog, "opened", true)
        clickButton(deleteDialog, "dialogConfirmButton")
        tryCompare(item("libraryGrid"), "count", 2)
        for (let i = 0; i < 2; ++i)
            verify(cardAt(i).title !== doomedTitle)
        mouseClick(item("listViewButton"))
        tryCompare(item("libraryList"), "count", 2)
    }
}
