import QtQuick
import QtTest

// The import, tray, notification and banner parts in their places on the real window: a drop of
// two files becomes two recordings, the tray decides what closing does, the banner leads back to
// the setup, the bell waits for notices.
TestCase {
    id: testCase
    name: "Parts"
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
        return w
    }

    function item(name) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(win, name)) !== null, 10000, "no item " + name)
        return found
    }

    function init() {
        mainTest.clearLibrary()
        appSettings.autoTranscribe = true
        appSettings.autoSummarizeAsked = true
        win = createWindow()
    }

    function cleanup() {
        win.destroy()
        win = null
        appSettings.offlineMode = false
    }

    function test_dropTwoFiles() {
        const before = recordingModel.count
        verify(mainTest.dropFiles(win.contentItem, [mainTest.makeAudioFile("Team call.wav"),
                                                    mainTest.makeAudioFile("Lecture notes.flac.wav")]))
        const kinds = item("importKindDialog")
        tryCompare(kinds, "opened", true, 60000)
        compare(kinds.fileCount, 2)
        mouseClick(findChild(kinds, "dialogConfirmButton"))
        tryCompare(recordingModel, "count", before + 2, 60000)
        tryCompare(item("importController"), "importBusy", false, 30000)
        compare(mainTest.events("recording_started").filter(e => e.source === "import").length, 2)
    }

    // Two files picked at once in the window's own picker, with a click and a Ctrl+click in its
    // list, become two recordings.
    function test_pickTwoFiles() {
        const added = []
        const onAdded = id => added.push(id)
        recordingManager.recordingAdded.connect(onAdded)
        const first = mainTest.makeAudioFile("Standup.wav")
        mainTest.makeAudioFile("Between.wav")
        mainTest.makeAudioFile("Retro.wav")
        win.openImportAudio()
        const dialog = findChild(win, "addFilesDialog")
        tryCompare(dialog, "visible", true)
        dialog.currentFolder = localFiles.fromPath(first.substring(0, first.lastIndexOf("/")))
        // Qt's own dialog that shows the picker, and its file list.
        const qtDialog = localFiles.shownQtDialog(dialog.dialog)
        const list = qtDialog.contentItem
        compare(list.objectName, "fileDialogListView")
        const row = name => {
            list.forceLayout()
            for (let i = 0; i < list.count; ++i) {
                const entry = list.itemAtIndex(i)
                if (entry && entry.fileName === name)
                    return entry
            }
            return null
        }
        tryVerify(() => row("Standup.wav") !== null && row("Retro.wav") !== null, 10000, "the picker lists the files")
        mouseClick(row("Standup.wav"))
        mouseClick(row("Retro.wav"), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        const button = (parent, text) => {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.text === text && child.clicked !== undefined)
                    return child
                const found = button(child, text)
                if (found)
                    return found
            }
            return null
        }
        mouseClick(button(qtDialog.footer, "Open"))
        tryCompare(dialog, "visible", false)
        const kinds = item("importKindDialog")
        tryCompare(kinds, "opened", true, 60000)
        compare(kinds.fileCount, 2)
        mouseClick(findChild(kinds, "dialogConfirmButton"))
        tryCompare(item("importController"), "importBusy", false, 60000)
        recordingManager.recordingAdded.disconnect(onAdded)
        compare(added.map(id => recordingManager.getRecording(id).title.split(" - ")[0]).sort(), ["Retro", "Standup"])
    }

    // With a tray host (MORVID_TRAY_HOST=1) closing hides the window behind the icon; without
    // one it minimises, so the window stays reachable.
    function test_trayDecidesClosing() {
        const host = uiTest.env("MORVID_TRAY_HOST") === "1"
        compare(win.trayAvailable, host)
        win.close()
        if (host) {
            tryCompare(win, "visible", false, 10000)
        } else {
            tryCompare(win, "visibility", Window.Minimized, 10000)
            verify(win.visible)
        }
    }

    function test_partsInPlace() {
        // Offline with no model: the banner offers the way back to the setup.
        appSettings.offlineMode = true
        const banner = item("downloadBanner")
        verify(banner.visible)
        compare(findChild(banner, "bannerSetupLink").text, "Finish setup")
        win.setupDismissed = true
        uiTest.waitForFrame(win.contentItem)
        mouseClick(findChild(banner, "bannerSetupLink"))
        compare(win.setupDismissed, false)
        // No notice yet: no bell; no player yet: no strip.
        compare(item("bellButton").visible, false)
        compare(item("miniAudioPlayer").visible, false)
        // The stubs the window calls reach the parts.
        win.openImportAudio()
        tryCompare(findChild(win, "addFilesDialog"), "visible", true)
        findChild(win, "addFilesDialog").close()
    }

    // A closed picker leaves nothing running. Qt's own file dialog reads folders on a thread of
    // its own ("FileInfoThread") for as long as the dialog object lives; each picker, opened and
    // closed again and again, holds one only while it shows.
    function test_closedPickerLeavesNoThread_data() {
        return [
            { tag: "import", open: () => win.openImportAudio(), dialog: () => findChild(win, "addFilesDialog") },
            { tag: "recordings folder", open: () => {
                win.showScreen("settings")
                item("browseButton").clicked()
            }, dialog: () => findChild(win, "recordingsFolderDialog") },
            { tag: "model file", open: () => {
                appSettings.offlineMode = true
                win.setupDismissed = false
                tryVerify(() => item("setupOverlay").item !== null, 10000)
                item("setupOverlay").item.browseFor("whisper")
            }, dialog: () => item("setupOverlay").item.filePicker }
        ]
    }
    function test_closedPickerLeavesNoThread(data) {
        const before = uiTest.threadsNamed("FileInfoThread")
        for (let round = 1; round <= 3; ++round) {
            data.open()
            const dialog = data.dialog()
            verify(dialog, "no picker")
            tryCompare(dialog, "visible", true)
            tryVerify(() => uiTest.threadsNamed("FileInfoThread") > before, 10000, "the open picker reads no folder")
            dialog.reject()
            tryVerify(() => uiTest.threadsNamed("FileInfoThread") === before, 10000,
                      "round " + round + ": " + uiTest.threadsNamed("FileInfoThread") + " folder threads, "
                      + before + " before the picker opened")
        }
    }
}
