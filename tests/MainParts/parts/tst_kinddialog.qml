import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/Dialogs"

// The import kind dialog: the remembered kind, the speaker count a kind brings, the folder box.
TestCase {
    id: testCase
    name: "ImportKindDialog"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: dialogComponent
        ImportKindDialog {}
    }

    SignalSpy { id: acceptedSpy; signalName: "importAccepted" }

    property var dialog: null

    // lastKind: what the settings hold from an earlier import (undefined: leave it).
    function openDialog(properties, count, lastKind) {
        dialog = createTemporaryObject(dialogComponent, testCase, properties)
        if (lastKind !== undefined)
            dialog.importSettings.lastKind = lastKind
        acceptedSpy.target = dialog
        acceptedSpy.clear()
        dialog.pendingFiles = ["file:///a.wav", "file:///b.wav", "file:///c.wav"].slice(0, count)
        dialog.openFor(count)
        tryCompare(dialog, "opened", true)
    }

    function button(name) {
        return findChild(dialog.contentItem, name)
    }

    function choose(box, index) {
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        const row = box.popup.contentItem.itemAtIndex(index)
        verify(row)
        mouseClick(row)
        tryCompare(box.popup, "visible", false)
    }

    function cleanup() {
        if (dialog)
            dialog.close()
    }

    function test_firstOpening() {
        openDialog({}, 1, "meeting")
        compare(dialog.kind, "meeting")
        compare(dialog.speakerCount, 0)
        compare(dialog.title, "What is this recording?")
        compare(button("speakerCountBox").displayText, "Automatic")
        compare(button("folderBox").parent.visible, false)
        // A stored kind that names nothing falls back to Meeting.
        openDialog({}, 1, "dictaphone")
        compare(dialog.kind, "meeting")
        compare(dialog.kindById("dictaphone").id, "meeting")
        compare(dialog.importKinds.map(k => k.id), ["interview", "lecture", "voice_memo", "meeting", "other"])
    }

    // A kind brings its speaker count; a count chosen after the kind stays, with the kind's preset.
    function test_kindThenSpeakers() {
        openDialog({}, 3, "meeting")
        compare(dialog.title, "What are these 3 recordings?")
        choose(button("speakerCountBox"), 4)
        compare(dialog.speakerCount, 4)
        mouseClick(button("kindCard_voice_memo"))
        compare(dialog.speakerCount, 1)
        compare(button("speakerCountBox").displayText, "1")
        mouseClick(button("kindCard_interview"))
        compare(dialog.speakerCount, 2)
        choose(button("speakerCountBox"), 3)
        mouseClick(button("dialogConfirmButton"))
        compare(acceptedSpy.count, 1)
        compare(acceptedSpy.signalArguments[0][0].length, 3)
        compare(acceptedSpy.signalArguments[0][1], "interview")
        compare(acceptedSpy.signalArguments[0][2], 3)
        compare(acceptedSpy.signalArguments[0][3], "Interview")
        compare(dialog.pendingFiles.length, 0)
        // The next import opens with the accepted kind and its own count.
        tryCompare(dialog, "visible", false)
        dialog.openFor(1)
        tryCompare(dialog, "opened", true)
        compare(dialog.kind, "interview")
        compare(dialog.speakerCount, 2)
    }

    function test_somethingElse() {
        openDialog({}, 1)
        mouseClick(button("kindCard_other"))
        mouseClick(button("dialogConfirmButton"))
        compare(acceptedSpy.signalArguments[0][1], "")
        compare(acceptedSpy.signalArguments[0][3], "Recording")
    }

    function test_cancelKeepsKind() {
        openDialog({}, 1, "meeting")
        mouseClick(button("kindCard_lecture"))
        mouseClick(button("dialogConfirmButton"))
        compare(acceptedSpy.count, 1)
        tryCompare(dialog, "visible", false)
        dialog.pendingFiles = ["file:///a.wav"]
        dialog.openFor(1)
        tryCompare(dialog, "opened", true)
        compare(dialog.kind, "lecture")
        mouseClick(button("kindCard_voice_memo"))
        mouseClick(button("dialogCancelButton"))
        compare(acceptedSpy.count, 1)
        compare(dialog.pendingFiles.length, 0)
        tryCompare(dialog, "visible", false)
        dialog.openFor(1)
        tryCompare(dialog, "opened", true)
        compare(dialog.kind, "lecture")
    }

    function test_folders_data() {
        const folders = [{ id: 7, name: "Clients", count: 2 }, { id: 9, name: "Team & <b>Ops</b>", count: 0 }]
        return [
            { tag: "a folder shown", folders: folders, shown: 9, folderId: 9, entry: "Team & <b>Ops</b>" },
            { tag: "all recordings", folders: folders, shown: -1, folderId: 0, entry: "No folder" },
            { tag: "no folder shown", folders: folders, shown: -2, folderId: 0, entry: "No folder" },
        ]
    }

    function test_folders(data) {
        openDialog({ folderList: data.folders, libraryFolderId: data.shown }, 1)
        compare(dialog.folderId, data.folderId)
        const box = button("folderBox")
        verify(box.visible)
        compare(box.displayText, data.entry)
        choose(box, 1)
        compare(dialog.folderId, 7)
        choose(box, 0)
        compare(dialog.folderId, 0)
        mouseClick(button("dialogConfirmButton"))
        compare(acceptedSpy.signalArguments[0][4], 0)
    }
}
