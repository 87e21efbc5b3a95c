import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/Components"

// Importing through the real library: real files made by ffmpeg, dropped on the window or picked
// in the file dialog, checked (FFmpeg probe), copied into Records and added as recordings.
TestCase {
    id: testCase
    name: "Import"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: importerComponent
        Item {
            property alias importer: importer
            property alias strip: strip
            anchors.fill: parent
            ImportStrip {
                id: strip
                width: parent.width
                importer: importer
            }
            ImportController {
                id: importer
                anchors.fill: parent
            }
        }
    }

    SignalSpy { id: addedSpy; target: recordingManager; signalName: "recordingAdded" }
    SignalSpy { id: queuedSpy; signalName: "importQueued" }

    property var importer: null
    property var strip: null

    function init() {
        appSettings.onboardingCompleted = true
        appSettings.autoTranscribe = true
        const holder = createTemporaryObject(importerComponent, testCase)
        importer = holder.importer
        strip = holder.strip
        queuedSpy.target = importer
        queuedSpy.clear()
        addedSpy.clear()
        partsTest.takeEvents()
    }

    function cleanup() {
        for (const popup of [importer.importKindDialog, importer.importRefusedDialog, importer.filesCopiedNotification])
            popup.close()
        // A picker left open by a failed case would take the next case's clicks.
        if (importer.addFilesDialog.visible) {
            importer.addFilesDialog.reject()
            tryCompare(importer.addFilesDialog, "visible", false)
        }
    }

    function findText(item, text) {
        if (item.text !== undefined && String(item.text).indexOf(text) >= 0 && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item && item.children.indexOf(item.contentItem) < 0) {
            const found = findText(item.contentItem, text)
            if (found)
                return found
        }
        return null
    }

    // The checks answer within their own limits, however long a loaded machine makes them: the
    // test waits for the answer as long as the library may take, then for what it opens.
    function waitForChecks(count) {
        tryCompare(importer, "importBusy", false, partsTest.importCheckLimitMs(count))
    }

    function waitForKindDialog(count) {
        waitForChecks(count)
        tryCompare(importer.importKindDialog, "opened", true, 60000)
        compare(importer.importKindDialog.fileCount, count)
        compare(importer.importBusy, false)
    }

    function acceptKindDialog() {
        const button = findChild(importer.importKindDialog.contentItem, "dialogConfirmButton")
        mouseClick(button)
    }

    function test_importableExtensions_data() {
        return [
            { tag: "upper case", path: "file:///m/Call.MP3", ok: true },
            { tag: "video", path: "file:///m/a.b/clip.mkv", ok: true },
            { tag: "text", path: "file:///m/notes.txt", ok: false },
            { tag: "no dot", path: "file:///m/recording", ok: false },
            { tag: "dot only in a folder", path: "file:///m/a.mp3/recording", ok: false },
            { tag: "aif", path: "x.AIF", ok: true },
        ]
    }

    function test_importableExtensions(data) {
        compare(importer.isImportable(data.path), data.ok)
        compare(importer.importExtensions.length, 17)
    }

    // Six real formats dropped at once: one check, the kind dialog once, six recordings with the
    // kind's preset and speakers, each queued and counted as an import.
    function test_dropRealFiles() {
        const files = ["talk.wav", "talk.flac", "talk.mp3", "talk.m4a", "talk.mp4", "talk.mkv"].map(n => partsTest.media(n))
        for (const f of files)
            verify(String(f).length > 0, "ffmpeg made " + f)
        verify(partsTest.dropUrls(importer, files))
        compare(importer.importBusy, true)
        compare(importer.importTotal, 6)
        verify(strip.visible)
        compare(findChild(strip, "importStripCounter").text, "1 / 6")
        waitForKindDialog(6)
        compare(importer.importKindDialog.title, "What are these 6 recordings?")
        mouseClick(findChild(importer.importKindDialog.contentItem, "kindCard_interview"))
        compare(importer.importKindDialog.speakerCount, 2)
        acceptKindDialog()
        tryCompare(importer, "importBusy", false, 60000)
        compare(addedSpy.count, 6)
        compare(queuedSpy.count, 1)
        for (let i = 0; i < addedSpy.count; ++i) {
            const id = addedSpy.signalArguments[i][0]
            compare(recordingManager.summaryPreset(id), "interview")
            compare(recordingManager.speakerCount(id), 2)
            compare(recordingManager.getProcessingStatus(id), "pending")
            verify(recordingManager.getRecording(id).filePath.indexOf(recordsDir) === 0)
        }
        const events = partsTest.takeEvents().filter(e => e.name === "recording_started")
        compare(events.length, 6)
        compare(events[0].properties.source, "import")
        compare(events[0].properties.models_ready, !modelSetupManager.setupRequired)
        compare(events[0].properties.transcription_model_ready, modelSetupManager.transcriptionModelReady)
    }

    function buttonLabelled(item, text) {
        if (item.text === text && item.clicked !== undefined && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = buttonLabelled(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The dialog shows its folder with no file chosen: Open is disabled, no row is highlighted,
    // and Return takes nothing (Qt 6.4's dialog highlighted the first row, or the file it handed
    // over the last time, and took it on Open or Return).
    function verifyNothingChosen(dialog, list) {
        tryVerify(() => list.count > 0, 10000, "the dialog lists its folder")
        const open = buttonLabelled(testCase.Overlay.overlay, "Open")
        verify(open, "the dialog's Open button")
        tryCompare(list, "currentIndex", -1)
        verify(!open.enabled, "Open is enabled with nothing chosen")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        wait(100)
        compare(dialog.visible, true)
        compare(importer.importBusy, false)
        mouseClick(open)
        wait(50)
        compare(dialog.visible, true)
        compare(importer.importBusy, false)
    }

    // The file dialog's result goes to the same road; while an import runs it does not open. It
    // opens with no file chosen, also after a file was imported with it.
    function test_fileDialog() {
        const dialog = importer.addFilesDialog
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        compare(dialog.title, "Select audio files to add")
        compare(dialog.nameFilters[1], "All files (*)")
        verify(dialog.nameFilters[0].indexOf("*.mp3 *.m4a *.wav") > 0)
        const file = partsTest.media("dictation.flac")
        dialog.currentFolder = String(file).substring(0, String(file).lastIndexOf("/"))
        const list = findChild(testCase.Overlay.overlay, "fileDialogListView")
        verify(list)
        verifyNothingChosen(dialog, list)
        // The user double-clicks the file in the dialog's list.
        let row = null
        tryVerify(() => {
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                if (item && item.fileName === "dictation.flac") {
                    row = item
                    return true
                }
            }
            return false
        }, 10000)
        list.positionViewAtIndex(row.index, ListView.Contain)
        mouseDoubleClickSequence(row)
        tryCompare(dialog, "visible", false)
        compare(importer.importBusy, true)
        importer.openImportAudio()
        wait(50)
        compare(dialog.visible, false)
        waitForKindDialog(1)
        compare(importer.importKindDialog.title, "What is this recording?")
        appSettings.autoTranscribe = false
        acceptKindDialog()
        tryCompare(importer, "importBusy", false, 60000)
        compare(addedSpy.count, 1)
        compare(queuedSpy.count, 0)
        compare(recordingManager.getProcessingStatus(addedSpy.signalArguments[0][0]) === "pending", false)

        // Opened again in the same folder: the file imported last is not chosen again. Each
        // opening makes the dialog anew, with a list of its own.
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        verifyNothingChosen(dialog, findChild(testCase.Overlay.overlay, "fileDialogListView"))
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(addedSpy.count, 1)
    }

    // Three files and a folder in a folder of their own: the picker's rows, folder first.
    function severalFilesFolder() {
        uiTest.makeFolder("media/several/inner")
        const files = ["pick a.wav", "pick b.flac", "pick c.mp3"].map(n => partsTest.media("several/" + n))
        for (const f of files)
            verify(String(f).length > 0, "ffmpeg made " + f)
        return String(files[0]).substring(0, String(files[0]).lastIndexOf("/"))
    }

    // Opens the picker in `folder` and waits until its list shows `names`. Returns the list.
    function openPickerIn(folder, names) {
        const dialog = importer.addFilesDialog
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        dialog.currentFolder = folder
        const list = findChild(testCase.Overlay.overlay, "fileDialogListView")
        verify(list, "the dialog's file list")
        tryVerify(() => names.every(name => pickerRow(list, name) !== null), 10000, "the dialog lists " + names)
        return list
    }

    function pickerRow(list, name) {
        list.forceLayout()
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.fileName === name)
                return item
        }
        return null
    }

    function chosenNames(files) {
        return Array.from(files, f => decodeURIComponent(String(f)).split("/").pop()).sort()
    }

    // The picker chooses several files with the mouse and the keys, as a file list does; Open
    // hands all of them to the import (Qt 6.4's own list replaced its one file on Ctrl+click).
    // A plain click chooses one file again, folders are never chosen with the files.
    function test_pickerChoosesSeveral_data() {
        const a = "pick a.wav", b = "pick b.flac", c = "pick c.mp3"
        const ctrl = Qt.ControlModifier, shift = Qt.ShiftModifier
        return [
            { tag: "ctrl+click adds", steps: [{ click: a }, { click: b, mods: ctrl }], chosen: [a, b] },
            { tag: "ctrl+click takes out", steps: [{ click: a }, { click: b, mods: ctrl }, { click: c, mods: ctrl },
                                                   { click: a, mods: ctrl }], chosen: [b, c] },
            { tag: "ctrl+click first", steps: [{ click: b, mods: ctrl }, { click: c, mods: ctrl }], chosen: [b, c] },
            { tag: "shift+click range", steps: [{ click: a }, { click: c, mods: shift }], chosen: [a, b, c] },
            { tag: "shift+click over a folder", steps: [{ click: "inner" }, { click: b, mods: shift }], chosen: [a, b] },
            { tag: "ctrl+click on a folder", steps: [{ click: a }, { click: "inner", mods: ctrl }, { click: c, mods: ctrl }],
              chosen: [a, c] },
            { tag: "plain click starts over", steps: [{ click: a }, { click: b, mods: ctrl }, { click: c }], chosen: [c] },
            { tag: "shift+down, return", steps: [{ click: a }, { key: Qt.Key_Down, mods: shift }, { key: Qt.Key_Down, mods: shift }],
              chosen: [a, b, c], openWithReturn: true },
            { tag: "plain down starts over", steps: [{ click: a }, { click: b, mods: ctrl }, { key: Qt.Key_Down }],
              chosen: [c] },
            { tag: "ctrl+a", steps: [{ click: b }, { key: Qt.Key_A, mods: ctrl }], chosen: [a, b, c] },
            { tag: "ctrl+down, ctrl+space", steps: [{ click: a }, { key: Qt.Key_Down, mods: ctrl }, { key: Qt.Key_Down, mods: ctrl },
                                                    { key: Qt.Key_Space, mods: ctrl }], chosen: [a, c] },
            { tag: "ctrl+space takes out", steps: [{ click: a }, { key: Qt.Key_Down, mods: shift },
                                                  { key: Qt.Key_Space, mods: ctrl }], chosen: [a] },
        ]
    }

    function test_pickerChoosesSeveral(data) {
        const folder = severalFilesFolder()
        const list = openPickerIn(folder, ["inner", "pick a.wav", "pick b.flac", "pick c.mp3"])
        for (const step of data.steps) {
            if (step.click !== undefined) {
                const row = pickerRow(list, step.click)
                mouseClick(row, row.width / 2, row.height / 2, Qt.LeftButton, step.mods || Qt.NoModifier)
            } else {
                keyClick(step.key, step.mods || Qt.NoModifier)
            }
        }
        // Every chosen row, and only those, is drawn highlighted.
        for (const name of ["pick a.wav", "pick b.flac", "pick c.mp3"])
            compare(pickerRow(list, name).highlighted, data.chosen.indexOf(name) >= 0, name)
        const open = buttonLabelled(testCase.Overlay.overlay, "Open")
        verify(open.enabled, "Open is enabled")
        if (data.openWithReturn)
            keyClick(Qt.Key_Return)
        else
            mouseClick(open)
        tryCompare(importer.addFilesDialog, "visible", false)
        compare(chosenNames(importer.addFilesDialog.selectedFiles), data.chosen)
        // The import checked them all and asks what they are.
        waitForKindDialog(data.chosen.length)
        compare(chosenNames(importer.pendingImportFiles), data.chosen)
    }

    // Two files Ctrl+clicked in the picker are both imported.
    function test_twoPickedFilesImported() {
        const folder = severalFilesFolder()
        const list = openPickerIn(folder, ["pick a.wav", "pick c.mp3"])
        mouseClick(pickerRow(list, "pick a.wav"))
        const second = pickerRow(list, "pick c.mp3")
        mouseClick(second, second.width / 2, second.height / 2, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(buttonLabelled(testCase.Overlay.overlay, "Open"))
        waitForKindDialog(2)
        compare(importer.importKindDialog.title, "What are these 2 recordings?")
        acceptKindDialog()
        tryCompare(importer, "importBusy", false, 60000)
        compare(addedSpy.count, 2)
        const copies = []
        for (let i = 0; i < addedSpy.count; ++i)
            copies.push(recordingManager.getRecording(addedSpy.signalArguments[i][0]).filePath.indexOf(recordsDir) === 0)
        compare(copies, [true, true])
        compare(queuedSpy.count, 1)
    }

    // The picker with two files chosen, opened in English, German and Japanese at the default
    // and the smallest window size (build/screenshots, looked at by hand; only with
    // MORVID_SHOTS=1).
    function test_pickerShots() {
        if (partsTest.shotPath("x") === "")
            skip("screenshots only with MORVID_SHOTS=1")
        const folder = severalFilesFolder()
        const window = testCase.Window.window
        for (const size of [[1200, 800], [640, 480]]) {
            window.width = testCase.width = size[0]
            window.height = testCase.height = size[1]
            for (const lang of ["en", "de", "ja"]) {
                uiTest.setLanguage(lang)
                const list = openPickerIn(folder, ["pick a.wav", "pick c.mp3"])
                mouseClick(pickerRow(list, "pick a.wav"))
                const second = pickerRow(list, "pick c.mp3")
                mouseClick(second, second.width / 2, second.height / 2, Qt.LeftButton, Qt.ControlModifier)
                uiTest.waitForFrame(list)
                grabImage(window.contentItem).save(partsTest.shotPath("ImportPicker-two-" + lang + "-" + size[0] + "x" + size[1] + ".png"))
                importer.addFilesDialog.reject()
                tryCompare(importer.addFilesDialog, "visible", false)
            }
        }
        uiTest.setLanguage("en")
        window.width = testCase.width = 1200
        window.height = testCase.height = 800
    }

    // The picker never opens in the program's working folder: the first time in the home
    // folder, then in the folder it was last left in, also in a window made anew (a new start);
    // a remembered folder that is gone gives the home folder again.
    function test_pickerStartFolder() {
        const home = "file://" + uiTest.env("HOME")
        const picked = "file://" + uiTest.makeFolder("picked here")
        let dialog = importer.addFilesDialog
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        dialog.currentFolder = picked
        dialog.reject()
        tryCompare(dialog, "visible", false)

        importer.parent.destroy()
        tryVerify(() => !importer || !importer.addFilesDialog, 5000, "the first window's importer is gone")
        const holder = createTemporaryObject(importerComponent, testCase)
        importer = holder.importer
        dialog = importer.addFilesDialog
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        compare(String(dialog.currentFolder), picked)
        dialog.currentFolder = "file:///no/such/folder"
        dialog.reject()
        tryCompare(dialog, "visible", false)
        importer.openImportAudio()
        tryCompare(dialog, "visible", true)
        compare(String(dialog.currentFolder), home)
        dialog.reject()
        tryCompare(dialog, "visible", false)
    }

    function test_refusedFiles() {
        const files = [partsTest.media("damaged.wav"), partsTest.media("video_only.mp4"), partsTest.media("good.wav")]
        verify(partsTest.dropUrls(importer, files))
        waitForChecks(files.length)
        const dialog = importer.importRefusedDialog
        tryCompare(dialog, "opened", true, 60000)
        compare(dialog.title, "Can't Import These Files")
        compare(dialog.message, "• damaged.wav: it isn't an audio or video file Morvid can read, or it is damaged\n"
                                + "• video_only.mp4: it has no sound track")
        compare(dialog.confirmText, "Import the others")
        mouseClick(findChild(dialog.contentItem, "dialogConfirmButton"))
        waitForKindDialog(1)
        compare(importer.pendingImportFiles.length, 1)
        compare(partsTest.localPath(importer.pendingImportFiles[0]), partsTest.localPath(files[2]))
    }

    function test_allRefused() {
        verify(partsTest.dropUrls(importer, [partsTest.media("damaged.wav")]))
        waitForChecks(1)
        const dialog = importer.importRefusedDialog
        tryCompare(dialog, "opened", true, 60000)
        compare(dialog.title, "Can't Import This File")
        compare(dialog.confirmText, "OK")
        compare(findChild(dialog.contentItem, "dialogCancelButton").visible, false)
        mouseClick(findChild(dialog.contentItem, "dialogConfirmButton"))
        tryCompare(dialog, "opened", false)
        wait(50)
        compare(importer.importKindDialog.opened, false)
        compare(importer.importBusy, false)
    }

    function test_manyRefusedAndReasons() {
        const checks = []
        const files = []
        for (let i = 0; i < 11; ++i) {
            checks.push({ name: "f" + i + ".mp3", seconds: 0, problem: i === 0 ? "no_decoder" : "missing",
                          refuse: true, codec: i === 0 ? "atrac3" : "" })
            files.push("file:///gone/f" + i + ".mp3")
        }
        // Warnings import anyway: "timeout" is not a refusal.
        checks.push({ name: "slow.mp3", seconds: 0, problem: "timeout", refuse: false, codec: "" })
        files.push("file:///slow.mp3")
        importer.importCheckFiles = files
        importer.finishImportChecks(checks)
        const dialog = importer.importRefusedDialog
        tryCompare(dialog, "opened", true)
        const lines = dialog.message.split("\n")
        compare(lines.length, 9)
        compare(lines[0], "• f0.mp3: its sound is in a format Morvid can't decode (atrac3)")
        compare(lines[1], "• f1.mp3: the file is no longer there")
        compare(lines[8], "…and 3 more")
        compare(dialog.readable, ["file:///slow.mp3"])
    }

    function test_dropNothingImportable() {
        verify(!partsTest.dropUrls(importer, [partsTest.media("notes.txt")]))
        const notice = importer.filesCopiedNotification
        tryCompare(notice, "opened", true)
        compare(notice.title, "Can't Import These Files")
        compare(notice.message, "These files can't be imported. Supported: mp3, m4a, wav, flac, aac, ogg, opus, wma, "
                                + "aiff, aif, mp4, mov, m4v, 3gp, amr, webm, mkv")
        compare(importer.importBusy, false)
    }

    function test_dropMixedCase() {
        const upper = partsTest.media("LOUD.MP3")
        verify(String(upper).length > 0)
        verify(partsTest.dropUrls(importer, [upper, partsTest.media("notes.txt")]))
        compare(importer.importTotal, 1)
        compare(importer.filesCopiedNotification.opened, false)
        waitForKindDialog(1)
    }

    // Without a finished onboarding (or while recording, or importing) a drag shows nothing and
    // drops nothing.
    function test_dropDisabled() {
        appSettings.onboardingCompleted = false
        const file = partsTest.media("talk.wav")
        partsTest.dropUrls(importer, [file], false)
        compare(findChild(importer, "dropHighlight").visible, false)
        partsTest.leaveDrag(importer)
        verify(!partsTest.dropUrls(importer, [file]))
        compare(importer.importBusy, false)
        appSettings.onboardingCompleted = true
        partsTest.dropUrls(importer, [file], false)
        compare(findChild(importer, "dropHighlight").visible, true)
        partsTest.leaveDrag(importer)
        compare(findChild(importer, "dropHighlight").visible, false)
    }

    // Every copy fails: the usage event counts them and the notice says so.
    function test_copiesFail() {
        importer.importFiles(["file:///nowhere/a.wav", "file:///nowhere/b.wav"], "", 0, "Recording", 0)
        compare(findChild(strip, "importStripCounter").text, "1 / 2")
        tryCompare(importer, "importBusy", false, 30000)
        const notice = importer.filesCopiedNotification
        tryCompare(notice, "opened", true)
        compare(notice.title, "Files Copied")
        compare(notice.message, "Failed to copy 2 files")
        const failed = partsTest.takeEvents().filter(e => e.name === "import_failed")
        compare(failed.length, 1)
        compare(failed[0].properties.count, 2)
        compare(addedSpy.count, 0)
    }

    // One copy of three fails: two recordings, the event with 1, no notice.
    function test_oneCopyFails() {
        importer.importFiles([partsTest.media("one.wav"), "file:///nowhere/x.wav", partsTest.media("two.flac")],
                             "lecture", 0, "Lecture", 0)
        tryCompare(importer, "importBusy", false, 30000)
        compare(addedSpy.count, 2)
        compare(importer.filesCopiedNotification.opened, false)
        const failed = partsTest.takeEvents().filter(e => e.name === "import_failed")
        compare(failed.length, 1)
        compare(failed[0].properties.count, 1)
    }

    // Reports of another request change nothing.
    function test_staleReports() {
        importer.importCheckRequest = 1000
        importer.importCopyRequest = 1001
        importer.importBusy = true
        importer.importCheckFiles = ["file:///a.wav"]
        recordingManager.importChecked(999, [{ name: "a.wav", problem: "", refuse: false, codec: "", seconds: 1 }])
        recordingManager.importFileCopied(998, 0, "/a.wav", "/b.wav")
        recordingManager.importCopiesFinished(997)
        compare(importer.importBusy, true)
        compare(importer.importDone, 0)
        compare(importer.importCheckFiles.length, 1)
        compare(importer.importKindDialog.opened, false)
        importer.importBusy = false
    }

    // With more than one file the strip counts, with one it only says "Importing…"; off the
    // library it is hidden.
    function test_strip() {
        importer.importBusy = true
        importer.importTotal = 5
        importer.importDone = 4
        compare(findChild(strip, "importStripCounter").text, "5 / 5")
        importer.importDone = 5
        compare(findChild(strip, "importStripCounter").text, "5 / 5")
        importer.importTotal = 1
        importer.importDone = 0
        compare(findChild(strip, "importStripCounter").visible, false)
        verify(strip.height > 0)
        strip.onHome = false
        compare(strip.visible, false)
        compare(strip.height, 0)
        importer.importBusy = false
    }
}
