import QtQuick
import QtTest

// The user's road through the review screen inside the real main window: a row of the library
// opens the recording, its title, date and transcript show, the title is renamed in the header,
// the summary panel is hidden and shown, and the back button returns to the library, whose row
// carries the new title.
TestCase {
    id: testCase
    name: "ReviewWalk"
    when: windowShown

    property var win: null

    function item(name) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(win, name)) !== null, 10000, "no item " + name)
        return found
    }

    function initTestCase() {
        mainTest.clearLibrary()
        verify(mainTest.installSpeechModel(), "the generated speech model is in place")
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        win.quitAction = function () {}
        tryVerify(() => win.visible && win.contentItem.width > 0, 10000)
        uiTest.waitForFrame(win.contentItem)
        win.requestActivate()
        tryCompare(win, "active", true, 10000)
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function test_openRenameAndGoBack() {
        const id = mainTest.addRecording("Weekly sync", 90)
        verify(mainTest.setColumns(id, "completed", "We agreed on the launch date.", "Launch agreed.", ""))
        const list = item("libraryList")
        tryCompare(list, "count", 1)
        // This library has no language or speaker models: the user sets that up later.
        win.setupDismissed = true
        tryCompare(item("setupOverlay"), "visible", false)
        list.forceLayout()
        const row = list.itemAtIndex(0)
        verify(row !== null)
        mouseClick(row, row.width * 0.3, row.height / 2)

        const loader = item("reviewScreenLoader")
        tryCompare(loader, "status", Loader.Ready, 20000)
        tryCompare(loader, "visible", true, 20000)
        const screen = loader.item
        tryCompare(screen, "currentRecordingId", id, 10000)
        compare(screen.titleText.text, "Weekly sync")
        verify(screen.dateText.text.length > 0)
        verify(uiTest.waitForRows(screen))
        compare(screen.transcriptSegmentsModel.length, 1)
        compare(screen.summaryContent, "Launch agreed.")

        // Rename in place.
        const title = findChild(screen, "titleText")
        mouseClick(title, 10, title.height / 2)
        const field = findChild(screen, "titleField")
        tryCompare(field, "activeFocus", true)
        field.selectAll()
        for (const key of [Qt.Key_P, Qt.Key_L, Qt.Key_A, Qt.Key_N])
            keyClick(key)
        keyClick(Qt.Key_Return)
        compare(screen.titleText.text, "plan")
        compare(recordingManager.getRecording(id).title, "plan")

        // The summary panel goes and comes back.
        const chip = findChild(screen, "aiChatChip")
        const wasShown = screen.chatPanelVisible
        mouseClick(chip)
        compare(findChild(screen, "chatPanel").visible, !wasShown)
        mouseClick(chip)
        compare(findChild(screen, "chatPanel").visible, wasShown)

        // Back to the library, where the row has the new title.
        mouseClick(findChild(screen, "backButton"))
        tryCompare(loader, "visible", false, 5000)
        list.forceLayout()
        tryVerify(() => list.itemAtIndex(0) && list.itemAtIndex(0).title === "plan", 5000)
    }

    // A control of the review screen that had the focus on one visit (here the chat composer)
    // does not get it back when a recording is opened again: the keys go to the screen itself,
    // so a Space meant for the new recording types nothing and presses nothing left over.
    function test_reopenedRecordingDoesNotGiveKeysToTheLastControl() {
        const list = item("libraryList")
        const id = mainTest.addRecording("Keys again", 40)
        verify(mainTest.setColumns(id, "completed", "The budget is agreed.", "", ""))
        win.setupDismissed = true
        tryCompare(item("setupOverlay"), "visible", false)
        const loader = item("reviewScreenLoader")

        function openRow() {
            list.forceLayout()
            let row = null
            tryVerify(() => {
                for (let i = 0; i < list.count; ++i) {
                    const candidate = list.itemAtIndex(i)
                    if (candidate && candidate.title === "Keys again")
                        row = candidate
                }
                return row !== null
            }, 5000, "the row of the recording")
            mouseClick(row, row.width * 0.3, row.height / 2)
            tryCompare(loader, "visible", true, 20000)
            tryCompare(loader.item, "currentRecordingId", id, 10000)
        }

        openRow()
        const input = item("chatInput")
        tryVerify(() => input.visible && input.enabled, 10000, "the composer can be typed into")
        mouseClick(input)
        tryCompare(input, "activeFocus", true, 5000)
        mouseClick(findChild(loader.item, "backButton"))
        tryCompare(loader, "visible", false, 5000)

        openRow()
        tryCompare(loader.item, "activeFocus", true, 5000)
        verify(!input.activeFocus, "the composer took the keys of the newly opened recording")
        keyClick(Qt.Key_Space)
        compare(input.text, "")

        mouseClick(findChild(loader.item, "backButton"))
        tryCompare(loader, "visible", false, 5000)
        verify(recordingManager.deleteRecording(id, false))
    }

    // Opening a recording with the mouse after using the library's sort button: keys go to the
    // review screen, never to the button underneath; back in the library they reach it again.
    function test_keysReachOnlyTheScreenInFront() {
        const list = item("libraryList")
        const before = list.count
        const id = mainTest.addRecording("Focus check", 30)
        verify(mainTest.setColumns(id, "completed", "A short note.", "", ""))
        win.setupDismissed = true
        tryCompare(item("setupOverlay"), "visible", false)
        tryCompare(list, "count", before + 1)
        const sortButton = item("sortButton")
        const sortMenu = item("sortMenu")
        verify(sortButton.visible)
        // The header's buttons are laid out again once the library is no longer empty: until that
        // frame the sort button's place may still be "Add Files"'s.
        const addFiles = item("addFilesButton")
        tryVerify(() => addFiles.mapToItem(sortButton, 0, 0).x >= sortButton.width, 5000,
                  "the header's buttons side by side")
        uiTest.waitForFrame(win.contentItem)
        mouseClick(sortButton)
        tryCompare(sortMenu, "opened", true, 5000)
        keyClick(Qt.Key_Escape)
        tryCompare(sortMenu, "visible", false, 5000)
        // The button keeps the focus, so Space would open its menu again.
        sortButton.forceActiveFocus()
        verify(sortButton.activeFocus)

        list.forceLayout()
        let row = null
        for (let i = 0; i < list.count; ++i) {
            const candidate = list.itemAtIndex(i)
            if (candidate && candidate.title === "Focus check")
                row = candidate
        }
        verify(row !== null)
        mouseClick(row, row.width * 0.3, row.height / 2)
        const loader = item("reviewScreenLoader")
        tryCompare(loader, "visible", true, 20000)
        tryCompare(loader.item, "currentRecordingId", id, 10000)
        tryCompare(loader.item, "activeFocus", true, 5000)
        verify(!sortButton.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        verify(!sortMenu.visible, "the library's sort menu opened over the review screen")
        verify(!sortButton.activeFocus)

        mouseClick(findChild(loader.item, "backButton"))
        tryCompare(loader, "visible", false, 5000)
        verify(!loader.item.activeFocus)
        mouseClick(sortButton)
        tryCompare(sortMenu, "opened", true, 5000)
        keyClick(Qt.Key_Escape)
        tryCompare(sortMenu, "visible", false, 5000)
        // The other case counts the library's rows.
        verify(recordingManager.deleteRecording(id, false))
        tryCompare(list, "count", before, 5000)
    }
}
