import QtQuick
import QtTest

// Folders from the window's side: the shown folder kept in step everywhere, the three dialogs, and
// the fall-backs when a folder disappears; on the real library.
TestCase {
    id: testCase
    name: "Folders"
    when: windowShown

    property var win: null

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

    function confirmInput(dialog, text) {
        tryCompare(dialog, "opened", true)
        findChild(dialog, "dialogInput").text = text
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        tryCompare(dialog, "opened", false)
    }

    function init() {
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        win = createWindow()
    }

    function cleanup() {
        if (win) {
            win.destroy()
            win = null
        }
        wait(0)
    }

    // Every change of the shown folder reaches the flag, the list's filter and the folder of new
    // recordings together.
    function test_setLibraryFolderKeepsEverythingInStep_data() {
        return [
            { tag: "a folder", folder: "work", expectFilter: "folder", expectNew: "folder" },
            { tag: "all", folder: -1, expectFilter: -1, expectNew: 0 },
            { tag: "no folder", folder: -2, expectFilter: -2, expectNew: 0 },
        ]
    }

    function test_setLibraryFolderKeepsEverythingInStep(data) {
        const work = recordingManager.createFolder("Work")
        verify(work > 0)
        // Another folder shown first: every value the change reaches holds something to overwrite.
        const other = recordingManager.createFolder("Other")
        win.setLibraryFolder(other)
        compare(win.libraryFolderId, other)
        compare(item("mainProxyModel").folderFilter, other)
        compare(recordingManager.newRecordingFolderId, other)
        compare(item("folderButton").text, "Other")
        const id = data.folder === "work" ? work : data.folder
        win.setLibraryFolder(id)
        compare(win.libraryFolderId, id)
        compare(item("mainProxyModel").folderFilter, data.expectFilter === "folder" ? work : data.expectFilter)
        compare(recordingManager.newRecordingFolderId, data.expectNew === "folder" ? work : data.expectNew)
        compare(item("folderButton").text, id === work ? "Work" : (id === -2 ? "No folder" : "All recordings"))
    }

    // From the header: a new folder with doubled blanks is made with one and shown; a name that
    // differs only in case shows the existing one and makes nothing.
    function test_createFromHeader() {
        mainTest.addRecording("Something", 10)
        tryCompare(win, "hasNoRecordings", false)
        const dialog = item("folderNameDialog")
        dialog.openForNew(-1)
        compare(dialog.confirmText, "Create")
        confirmInput(dialog, "Job  interviews")
        compare(win.folderList.length, 1)
        compare(win.folderList[0].name, "Job interviews")
        compare(win.libraryFolderId, win.folderList[0].id)
        compare(item("folderButton").text, "Job interviews")
        verify(item("emptyFolderHint").visible)

        win.setLibraryFolder(-1)
        dialog.openForNew(-1)
        confirmInput(dialog, "JOB INTERVIEWS")
        compare(win.folderList.length, 1)
        compare(win.libraryFolderId, win.folderList[0].id)
        // The existing folder holds no recording: it shows empty, with its hint.
        compare(item("mainProxyModel").count, 0)
        verify(item("emptyFolderHint").visible)
    }

    // Asked from a row: the recording moves into the (existing) folder and the view stays.
    function test_newFolderFromRowMovesTheRecording() {
        const existing = recordingManager.createFolder("Clients")
        const id = mainTest.addRecording("Call", 10)
        tryCompare(item("libraryList"), "count", 1)
        rowAt(0).newFolderForMove()
        const dialog = item("folderNameDialog")
        compare(dialog.moveRecordingId, id)
        confirmInput(dialog, "clients")
        compare(recordingManager.recordingFolder(id), existing)
        compare(win.libraryFolderId, -1)
        compare(win.folderList.length, 1)
        compare(win.folderList[0].count, 1)
    }

    function test_renameClashShowsError() {
        const a = recordingManager.createFolder("Alpha")
        recordingManager.createFolder("Beta")
        const dialog = item("folderNameDialog")
        dialog.openForRename(a)
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "dialogInput").text, "Alpha")
        compare(dialog.confirmText, "Rename")
        confirmInput(dialog, "beta")
        const error = item("folderErrorDialog")
        tryCompare(error, "opened", true)
        compare(error.title, "Folder Not Renamed")
        compare(error.message, "There is already a folder called \"beta\".")
        mouseClick(findChild(error, "dialogConfirmButton"))
        tryCompare(error, "opened", false)

        dialog.openForRename(a)
        confirmInput(dialog, "ALPHA")
        verify(!error.opened)
        compare(win.folderNameById(a), "ALPHA")
    }

    function test_deleteMessages_data() {
        return [
            { tag: "three recordings", count: 3, message: "Its 3 recordings stay in your library, without a folder." },
            { tag: "one recording", count: 1, message: "Its 1 recording stays in your library, without a folder." },
            { tag: "empty", count: 0, message: "The folder is empty." },
        ]
    }

    function test_deleteMessages(data) {
        const folder = recordingManager.createFolder("Gone soon")
        const ids = []
        for (let i = 0; i < data.count; ++i) {
            const id = mainTest.addRecording("In folder " + i, 10)
            recordingManager.setRecordingFolder(id, folder)
            ids.push(id)
        }
        win.setLibraryFolder(folder)
        compare(recordingManager.newRecordingFolderId, folder)
        const dialog = item("deleteFolderDialog")
        dialog.openFor(folder)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete \"Gone soon\"?")
        compare(dialog.message, data.message)
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        tryCompare(dialog, "opened", false)
        // The shown folder is gone: back to all recordings, everywhere.
        tryCompare(win, "libraryFolderId", -1)
        compare(item("mainProxyModel").folderFilter, -1)
        compare(recordingManager.newRecordingFolderId, 0)
        compare(win.folderList.length, 0)
        for (let i = 0; i < ids.length; ++i)
            compare(recordingManager.recordingFolder(ids[i]), 0)
        tryCompare(item("libraryList"), "count", data.count)
    }

    // The stored folder was deleted while the window was closed: the start shows all recordings
    // and stores -1.
    function test_storedFolderGoneAtStart() {
        const folder = recordingManager.createFolder("Temporary")
        win.setLibraryFolder(folder)
        win.destroy()
        win = null
        wait(0)
        recordingManager.deleteFolder(folder)
        mainTest.setLibraryFolderSetting(folder)
        win = createWindow()
        compare(win.libraryFolderId, -1)
        tryCompare(mainTest, "libraryFolderSetting", -1)
        compare(item("folderButton").text, "All recordings")
    }

    // The header menu lists the counts and chooses a folder.
    function test_headerMenu() {
        const folder = recordingManager.createFolder("Team & Co")
        const inFolder = mainTest.addRecording("Inside", 10)
        recordingManager.setRecordingFolder(inFolder, folder)
        mainTest.addRecording("Outside", 10)
        tryCompare(item("libraryList"), "count", 2)
        // The header grows to its controls row once the library has recordings.
        tryCompare(item("libraryHeader"), "height", 140)
        uiTest.waitForFrame(win.contentItem)
        mouseClick(item("folderButton"))
        const menu = item("libraryFolderMenu")
        tryCompare(menu, "opened", true)
        compare(menu.allCount, 2)
        compare(menu.noFolderCount, 1)
        const noFolder = findChild(menu, "noFolderEntry")
        mouseClick(noFolder)
        tryCompare(menu, "opened", false)
        compare(win.libraryFolderId, -2)
        tryCompare(item("libraryList"), "count", 1)
        compare(rowAt(0).title, "Outside")
        verify(!item("emptyFolderHint").visible)
    }
}
