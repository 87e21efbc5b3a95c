import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/UIKit"

TestCase {
    id: testCase
    name: "FolderMenu"
    width: 800
    height: 600
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    Component {
        id: menuComponent
        FolderMenu {}
    }

    SignalSpy {
        id: chosenSpy
        signalName: "chosen"
    }

    readonly property var twoFolders: [{ id: 3, name: "R&D", count: 3 }, { id: 7, name: "Work", count: 0 }]

    function opened(properties) {
        const menu = createTemporaryObject(menuComponent, testCase, properties)
        menu.popup(testCase, 10, 10)
        tryCompare(menu, "opened", true)
        return menu
    }

    // The texts of the shown entries of an open menu, top to bottom.
    function shownTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.visible && item.text !== undefined)
                texts.push(item.text)
        }
        return texts
    }

    function entry(menu, objectName) {
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).objectName === objectName)
                return menu.itemAt(i)
        }
        return null
    }

    // The text an entry draws, and that it draws it as plain text.
    function drawn(item) {
        compare(item.contentItem.textFormat, Text.PlainText)
        return item.contentItem.text
    }

    function test_ampersandShowsLiterally() {
        const menu = opened({ folders: twoFolders, manageable: true, currentFolderId: 3 })
        const rd = menu.itemAt(1)
        compare(rd.text, "R&&D")
        compare(drawn(rd), "R&D")
        compare(drawn(entry(menu, "renameFolderEntry")), "Rename \"R&D\"...")
        compare(drawn(entry(menu, "deleteFolderEntry")), "Delete \"R&D\"...")
        // A name that looks like markup reads as typed.
        menu.folders = [{ id: 3, name: "<b>Q&amp;A</b>", count: 1 }]
        compare(drawn(menu.itemAt(1)), "<b>Q&amp;A</b>")
        menu.close()
    }

    function test_entriesAndCounts() {
        const menu = opened({ folders: twoFolders, showAll: true, showCounts: true, allCount: 12, noFolderCount: 9 })
        compare(shownTexts(menu), ["All recordings  (12)", "R&&D  (3)", "Work  (0)", "No folder  (9)", "New folder..."])
        menu.showCounts = false
        menu.showAll = false
        compare(shownTexts(menu), ["R&&D", "Work", "No folder", "New folder..."])
        // Hidden entries keep their places with no height.
        compare(menu.itemAt(0).height, 0)
        compare(menu.itemAt(1).text, "R&&D")
        compare(entry(menu, "renameFolderEntry").height, 0)
    }

    function test_replacedListLeavesNothingOver() {
        const menu = opened({ folders: twoFolders })
        menu.folders = [{ id: 9, name: "Zeta", count: 1 }, { id: 7, name: "Work", count: 0 }, { id: 4, name: "Alpha", count: 2 }]
        compare(shownTexts(menu), ["Zeta", "Work", "Alpha", "No folder", "New folder..."])
        menu.folders = []
        compare(shownTexts(menu), ["No folder", "New folder..."])
        menu.folders = twoFolders
        compare(shownTexts(menu), ["R&&D", "Work", "No folder", "New folder..."])
    }

    function test_checkedEntry_data() {
        return [
            { tag: "all", id: -1, checked: "allRecordingsEntry" },
            { tag: "no folder", id: -2, checked: "noFolderEntry" },
            { tag: "listed", id: 7, checked: "Work" },
            { tag: "unlisted", id: 42, checked: "" },
        ]
    }

    function test_checkedEntry(data) {
        const menu = createTemporaryObject(menuComponent, testCase, { folders: twoFolders, showAll: true, currentFolderId: data.id })
        const checked = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.checked)
                checked.push(item.objectName === "folderEntry" ? item.text : item.objectName)
        }
        compare(checked, data.checked === "" ? [] : [data.checked])
        compare(menu.currentName, data.id === 7 ? "Work" : "")
    }

    function test_manageEntries() {
        const menu = opened({ folders: twoFolders, manageable: true, currentFolderId: 42 })
        const rename = entry(menu, "renameFolderEntry")
        verify(rename.visible)
        compare(rename.text, "Rename \"\"...")
        menu.currentFolderId = -1
        verify(!rename.visible)
        menu.currentFolderId = 7
        verify(rename.visible)
        compare(rename.text, "Rename \"Work\"...")
    }

    function test_choices() {
        const menu = createTemporaryObject(menuComponent, testCase, { folders: twoFolders, showAll: true, manageable: true, currentFolderId: 7 })
        chosenSpy.target = menu
        chosenSpy.clear()
        const ids = []
        menu.chosen.connect(id => ids.push(id))
        const renamed = []
        menu.renameRequested.connect(id => renamed.push(id))
        let newFolder = 0
        menu.newFolderRequested.connect(() => newFolder += 1)
        menu.itemAt(0).triggered()
        menu.itemAt(2).triggered()
        entry(menu, "noFolderEntry").triggered()
        entry(menu, "newFolderEntry").triggered()
        entry(menu, "renameFolderEntry").triggered()
        compare(ids, [-1, 7, -2])
        compare(newFolder, 1)
        compare(renamed, [7])
    }

    function test_translated() {
        uiTest.setLanguage("de")
        const menu = createTemporaryObject(menuComponent, testCase, { folders: twoFolders, showAll: true, manageable: true, currentFolderId: 3 })
        compare(menu.itemAt(0).text, "Alle Aufnahmen")
        compare(entry(menu, "renameFolderEntry").text, "„R&&D“ umbenennen...")
        uiTest.setLanguage("en")
    }
}
