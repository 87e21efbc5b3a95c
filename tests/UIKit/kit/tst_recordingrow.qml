import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/UIKit"

TestCase {
    id: testCase
    name: "RecordingRow"
    width: 1000
    height: 700
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    Component {
        id: rowComponent
        RecordingRow {
            width: 900
            title: "Weekly planning"
            subtitle: "12.11.2026 14:30"
            dateText: "Nov 12, 2026"
            durationText: "45 min"
            folders: [{ id: 3, name: "R&D", count: 3 }, { id: 7, name: "Work", count: 1 }]
        }
    }

    // A case that changes the language leaves English behind, even when it fails.
    function cleanup() {
        uiTest.setLanguage("en")
    }

    function row(properties) {
        return createTemporaryObject(rowComponent, testCase, properties)
    }

    function startOf(r, name) {
        return findChild(r, name).mapToItem(r, 0, 0).x
    }

    function test_columns_data() {
        return [
            { tag: "short title", title: "A", status: "", t: true, s: true },
            { tag: "long title", title: "A title far longer than any cell could ever show in one line of the list, repeated: A title far longer than any cell could ever show", status: "Transcribing...", t: false, s: false },
        ]
    }

    function test_columns(data) {
        const r = row({ title: data.title, statusText: data.status, hasTranscription: data.t, hasSummary: data.s })
        compare(r.height, 64)
        compare(findChild(r, "titleCell").width, 234)
        compare(startOf(r, "dateCell"), 318)
        compare(startOf(r, "durationCell"), 484)
        compare(startOf(r, "statusCell"), 610)
        compare(startOf(r, "overflowButton"), 856)
    }

    function test_narrowRowKeepsItsMenu() {
        const r = row({ width: 600, hasTranscription: true, hasSummary: true })
        uiTest.waitForFrame(r)
        compare(findChild(r, "titleCell").width, 160)
        const button = findChild(r, "overflowButton")
        compare(startOf(r, "overflowButton") + button.width, 600 - 16)
        verify(openMenu(r).opened)
        r._lastMenu.close()
    }

    function test_statusCell() {
        const r = row({ hasTranscription: true, hasSummary: true })
        const t = findChild(r, "transcribedChip"), s = findChild(r, "summarizedChip")
        verify(t.visible && s.visible)
        compare(t.x, 0)
        compare(s.x, t.width + 6)
        r.hasTranscription = false
        tryCompare(s, "x", 0)
        r.statusText = " "
        verify(findChild(r, "rowStatusText").visible)
        verify(!s.visible && !t.visible)
    }

    // Long translations in a narrow row: no chip is cut at the status column's edge, and both
    // chips show side by side, each whole or ending with an ellipsis where it does not fit. A long
    // status text ends with an ellipsis too.
    function test_chipsInANarrowRow_data() {
        const rows = []
        for (const language of ["en", "de", "ja"])
            for (const width of [560, 900])
                rows.push({ tag: language + " " + width, language: language, width: width })
        return rows
    }

    function test_chipsInANarrowRow(data) {
        uiTest.setLanguage(data.language)
        const r = row({ width: data.width, hasTranscription: true, hasSummary: true })
        uiTest.waitForFrame(r)
        const cell = findChild(r, "statusCell")
        const first = findChild(r, "transcribedChip"), second = findChild(r, "summarizedChip")
        verify(second.visible, "the summary's chip always shows")
        verify(first.visible, "the transcript's chip shows beside it")
        compare(second.x, first.width + 6)
        for (const chip of [first, second].filter(chip => chip.visible)) {
            verify(chip.x >= 0 && chip.x + chip.width <= cell.width + 0.5, chip.label + " lies inside the status column")
            compare(chip.truncated, chip.width < chip.implicitWidth - 0.5)
        }
        // English at the normal width shows both whole, as the column's width was chosen for;
        // elsewhere a chip that needs no more than half the column stays whole.
        if (data.language === "en" && data.width === 900)
            verify(!first.truncated && !second.truncated, "both chips whole")
        for (const chip of [first, second])
            if (chip.implicitWidth <= (cell.width - 6) / 2)
                verify(!chip.truncated, chip.label + " fits in half the column and stays whole")
        // Without a summary the transcript's chip shows, whole or with an ellipsis.
        r.hasSummary = false
        tryVerify(() => first.visible)
        verify(first.x + first.width <= cell.width + 0.5)
        compare(first.truncated, first.implicitWidth > cell.width)
        r.statusText = "Wird transkribiert … 45 % – noch etwa zwölf Minuten"
        const text = findChild(r, "rowStatusText")
        tryVerify(() => text.x + text.width <= cell.width + 0.5)
        compare(text.truncated, text.implicitWidth > cell.width)
    }

    function test_icon_data() {
        return [
            { tag: "meeting", type: "meeting", icon: "AppRecording" },
            { tag: "Meeting", type: "Meeting", icon: "MicrophoneRecording" },
            { tag: "empty", type: "", icon: "MicrophoneRecording" },
        ]
    }

    function test_icon(data) {
        const r = row({ recordingType: data.type })
        compare(String(findChild(r, "rowIcon").source), "qrc:/Images/General/" + data.icon + ".png")
    }

    // Opens the row menu with a click on the overflow button and returns it.
    function openMenu(r) {
        // The menu opens under the pointer: a menu still closing would take the next click.
        tryVerify(() => r._lastMenu === null || !r._lastMenu.visible, 5000, "the last menu has closed")
        const before = r._lastMenu
        mouseClick(findChild(r, "overflowButton"))
        tryVerify(() => r._lastMenu !== null && r._lastMenu !== before && r._lastMenu.opened)
        return r._lastMenu
    }

    function entry(menu, objectName) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.objectName === objectName || (item.subMenu && item.subMenu.objectName === objectName))
                return item
        }
        return null
    }

    function test_menuAndFolders_data() {
        return [
            { tag: "no folder to none", folderId: 0, current: -2, pick: "noFolderEntry", moved: 0 },
            { tag: "folder -1 shows none", folderId: -1, current: -2, pick: "folder 7", moved: 7 },
            { tag: "same folder again", folderId: 7, current: 7, pick: "folder 7", moved: 7 },
        ]
    }

    function test_menuAndFolders(data) {
        const r = row({ folderId: data.folderId })
        const moved = []
        r.moveToFolder.connect(id => moved.push(id))
        let clicked = 0
        r.clicked.connect(() => clicked += 1)
        const menu = openMenu(r)
        compare(clicked, 0)
        const move = entry(menu, "moveMenu").subMenu
        compare(move.title, "Move to folder")
        compare(move.currentFolderId, data.current)
        verify(!move.showAll && !move.showCounts && !move.manageable)
        if (data.pick === "noFolderEntry") {
            entry(move, "noFolderEntry").triggered()
        } else {
            for (let i = 0; i < move.count; ++i)
                if (move.itemAt(i).objectName === "folderEntry" && move.itemAt(i).text === "Work")
                    move.itemAt(i).triggered()
        }
        compare(moved, [data.moved])
        menu.close()
        tryVerify(() => r._lastMenu === null, 5000, "the menu is destroyed when it closes")
    }

    // The menu opens where the overflow button was clicked, not at a fixed place beside it.
    function test_menuOpensAtThePointer() {
        // Narrow enough for the menu to open beside the button without being pushed back inside
        // the window.
        const r = row({ width: 500 })
        uiTest.waitForFrame(r)
        const button = findChild(r, "overflowButton")
        const places = []
        for (const at of [[4, 5], [22, 21]]) {
            const before = r._lastMenu
            mouseClick(button, at[0], at[1])
            tryVerify(() => r._lastMenu !== null && r._lastMenu !== before && r._lastMenu.opened)
            const menu = r._lastMenu
            places.push(menu.parent.mapToItem(r, menu.x, menu.y))
            compare(places[places.length - 1].x, button.mapToItem(r, at[0], at[1]).x)
            compare(places[places.length - 1].y, button.mapToItem(r, at[0], at[1]).y)
            menu.close()
            tryVerify(() => r._lastMenu === null, 5000)
        }
        compare(places[1].x - places[0].x, 18)
        compare(places[1].y - places[0].y, 16)
    }

    function test_menuEntries() {
        const r = row({ hasTranscription: false })
        const fired = []
        r.transcribeClicked.connect(() => fired.push("transcribe"))
        r.renameClicked.connect(() => fired.push("rename"))
        r.deleteClicked.connect(() => fired.push("delete"))
        r.newFolderForMove.connect(() => fired.push("new folder"))
        let menu = openMenu(r)
        compare(entry(menu, "transcribeEntry").text, "Transcribe...")
        entry(menu, "transcribeEntry").triggered()
        r.hasTranscription = true
        menu = openMenu(r)
        compare(entry(menu, "transcribeEntry").text, "Transcribe again...")
        entry(menu, "renameEntry").triggered()
        menu = openMenu(r)
        entry(menu, "deleteEntry").triggered()
        r.folders = []
        menu = openMenu(r)
        const move = entry(menu, "moveMenu").subMenu
        // No folder entries; "All recordings", rename and delete stay hidden in a move menu.
        const names = []
        for (let i = 0; i < move.count; ++i)
            names.push(move.itemAt(i).objectName)
        compare(names.indexOf("folderEntry"), -1)
        verify(names.indexOf("noFolderEntry") >= 0)
        verify(!move.showAll && !move.manageable)
        entry(move, "newFolderEntry").triggered()
        compare(fired, ["transcribe", "rename", "delete", "new folder"])
        menu.close()
        tryVerify(() => r._lastMenu === null, 5000, "no menu is left once the last one closed")
    }

    function test_clicksAndHover() {
        const r = row({})
        let clicked = 0
        r.clicked.connect(() => clicked += 1)
        mouseClick(findChild(r, "dateCell"))
        compare(clicked, 1)
        mouseMove(r, 100, 30)
        tryVerify(() => Qt.colorEqual(r.color, Colors.surfaceLight))
        mouseMove(testCase, 5, testCase.height - 5)
        tryVerify(() => Qt.colorEqual(r.color, Colors.white))
    }
}
