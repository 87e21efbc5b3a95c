import QtQuick
import QtTest

// The library: header, list and grid, status lines and durations, search, the view toggle, rename
// and delete, on the real library service and its models.
TestCase {
    id: testCase
    name: "Library"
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

    // The rows on screen, once the view has laid out what changed.
    function rows() {
        const repeater = item("libraryList")
        repeater.forceLayout()
        const list = []
        for (let i = 0; i < repeater.count; ++i)
            list.push(repeater.itemAtIndex(i))
        return list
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

    function test_formatDuration_data() {
        return [
            { tag: "none", seconds: undefined, text: "\u2014" },
            { tag: "zero", seconds: 0, text: "\u2014" },
            { tag: "negative", seconds: -5, text: "\u2014" },
            { tag: "42.4 s", seconds: 42.4, text: "42 s" },
            { tag: "59.6 s", seconds: 59.6, text: "60 s" },
            { tag: "60 s", seconds: 60, text: "1 min" },
            { tag: "89 s", seconds: 89, text: "1 min" },
            { tag: "90 s", seconds: 90, text: "2 min" },
            { tag: "3569 s", seconds: 3569, text: "59 min" },
            { tag: "3570 s", seconds: 3570, text: "1 h 0 min" },
            { tag: "4320 s", seconds: 4320, text: "1 h 12 min" },
        ]
    }

    function test_formatDuration(data) {
        compare(win.formatDuration(data.seconds), data.text)
    }

    // The status line of each processing state, as rows show it, with the stored failure reason
    // deciding which pass failed.
    function test_statusLines_data() {
        return [
            { tag: "transcribing", status: "transcribing", transcript: "", reason: "", text: "Transcribing..." },
            { tag: "summarizing", status: "summarizing", transcript: "t", reason: "", text: "Summarizing..." },
            { tag: "diarizing", status: "diarizing", transcript: "t", reason: "", text: "Identifying speakers..." },
            { tag: "pending without models", status: "pending", transcript: "", reason: "", text: "Waiting for models" },
            { tag: "failed summary", status: "failed", transcript: "t", reason: "summary_engine", text: "Summary failed" },
            { tag: "failed transcription, no transcript", status: "failed", transcript: "", reason: "transcription_engine", text: "Transcription failed" },
            { tag: "failed re-transcription keeps old transcript", status: "failed", transcript: "old words", reason: "no_speech", text: "Transcription failed" },
            { tag: "failed conversion with transcript", status: "failed", transcript: "old words", reason: "audio_convert", text: "Transcription failed" },
            { tag: "failed without reason, transcript", status: "failed", transcript: "t", reason: "", text: "Summary failed" },
            { tag: "suspect", status: "suspect", transcript: "t", reason: "", text: "Check transcript" },
            { tag: "summary_pending, models missing", status: "summary_pending", transcript: "t", reason: "", text: "Summary after download" },
            { tag: "none without transcript", status: "none", transcript: "", reason: "", text: "Not transcribed" },
            { tag: "completed", status: "completed", transcript: "t", reason: "", text: "" },
            { tag: "cancelled without transcript", status: "cancelled", transcript: "", reason: "", text: "Not transcribed" },
        ]
    }

    function test_statusLines(data) {
        appSettings.autoSummarize = true
        const id = mainTest.addRecording("Status case", 30)
        verify(mainTest.setColumns(id, data.status, data.transcript, "", data.reason))
        tryCompare(recordingModel, "count", 1)
        tryVerify(() => rows().length === 1 && rows()[0].statusText === data.text, 5000,
                  "row shows " + (rows().length ? rows()[0].statusText : "nothing"))
        const status = findChild(rows()[0], "rowStatusText")
        compare(status.visible, data.text !== "")
    }

    function test_statusSummaryPendingFollowsSetting() {
        appSettings.autoSummarize = false
        compare(win.recordingStatusText("summary_pending", true, -1), "")
        appSettings.autoSummarize = true
        compare(win.recordingStatusText("summary_pending", true, -1), "Summary after download")
    }

    function test_emptyLibraryThenRows() {
        compare(win.hasNoRecordings, true)
        verify(item("emptyState").visible)
        compare(item("libraryHeader").height, 92)
        verify(!item("libraryControls").visible)
        verify(!item("libraryCount").visible)
        verify(!item("libraryList").visible)

        mainTest.addRecording("First words", 42)
        tryCompare(win, "hasNoRecordings", false)
        verify(!item("emptyState").visible)
        tryCompare(item("libraryHeader"), "height", 140)
        verify(item("libraryControls").visible)
        compare(item("libraryCount").text, "1 items")
        tryCompare(item("libraryList"), "count", 1)
        const row = rows()[0]
        compare(row.title, "First words")
        compare(row.durationText, "42 s")
        compare(row.statusText, "Not transcribed")
        verify(/^\d\d\.\d\d\.\d{4} \d\d:\d\d$/.test(row.subtitle), row.subtitle)
    }

    function test_emptyStateButtonsRecordTheirEvents() {
        const before = mainTest.events("empty_state_import_clicked").length
        mouseClick(item("importAudioButton"))
        compare(mainTest.events("empty_state_import_clicked").length, before + 1)
    }

    function test_filterLabels_data() {
        return [
            { tag: "0", mode: 0, text: "All" }, { tag: "1", mode: 1, text: "Filter" },
            { tag: "2", mode: 2, text: "Filter" }, { tag: "3", mode: 3, text: "No Transcription" },
            { tag: "4", mode: 4, text: "No Summary" }, { tag: "5", mode: 5, text: "Not Processed" },
            { tag: "6", mode: 6, text: "Processed" }, { tag: "7", mode: 7, text: "Filter" },
        ]
    }

    function test_filterLabels(data) {
        compare(win.filterModeLabel(data.mode), data.text)
    }

    function test_filterAndSortMenus() {
        const a = mainTest.addRecording("beta", 10, "2026-01-02T10:00:00")
        const b = mainTest.addRecording("Alpha", 10, "2026-01-01T10:00:00")
        mainTest.setColumns(b, "completed", "words", "sum", "")
        tryCompare(item("libraryList"), "count", 2)
        compare(rows()[0].title, "beta") // newest first

        // The header's buttons are laid out again once the library is no longer empty: until that
        // frame the sort button's place may still be "Add Files"'s.
        const sortButton = item("sortButton")
        const addFiles = item("addFilesButton")
        tryVerify(() => addFiles.mapToItem(sortButton, 0, 0).x >= sortButton.width, 5000,
                  "the header's buttons side by side")
        uiTest.waitForFrame(win.contentItem)
        mouseClick(sortButton)
        const sortMenu = item("sortMenu")
        tryCompare(sortMenu, "opened", true)
        sortMenu.itemAt(2).triggered()
        compare(item("sortButton").text, "By Title")
        tryVerify(() => rows().length === 2 && rows()[0].title === "Alpha")
        sortMenu.itemAt(1).triggered()
        compare(item("sortButton").text, "Oldest First")
        sortMenu.itemAt(0).triggered()
        compare(item("sortButton").text, "Newest First")
        tryVerify(() => rows()[0].title === "beta")

        item("filterMenu").itemAt(4).triggered() // Processed
        compare(item("filterButton").text, "Processed")
        tryCompare(item("libraryList"), "count", 1)
        tryVerify(() => rows()[0] && rows()[0].title === "Alpha")
        compare(item("libraryCount").text, "1 items")
        item("filterMenu").itemAt(0).triggered()
        tryCompare(item("libraryList"), "count", 2)
    }

    // Typing writes the proxy's search once, 200 ms after the last key (the keys below reach the
    // field in one go, with no turn of the event loop between them, so no timer can fire in
    // between); clearing writes at once.
    function test_searchDebounce() {
        mainTest.addRecording("Budget review", 10)
        mainTest.addRecording("Team lunch", 10)
        tryCompare(item("libraryList"), "count", 2)
        const proxy = item("mainProxyModel")
        const debounce = item("searchDebounce")
        compare(debounce.interval, 200)
        const writes = []
        const watcher = function () { writes.push(proxy.searchText) }
        proxy.searchTextChanged.connect(watcher)
        mouseClick(item("searchInput"))
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_U)
        keyClick(Qt.Key_D)
        // Nothing written while the keys come: the timer waits for the last one.
        compare(writes.length, 0)
        verify(debounce.running)
        tryCompare(proxy, "searchText", "bud", 3000)
        compare(writes, ["bud"])
        tryCompare(item("libraryList"), "count", 1)
        tryVerify(() => rows()[0] && rows()[0].title === "Budget review")
        const before = writes.length
        keyClick(Qt.Key_Escape) // clears the field
        compare(proxy.searchText, "")
        compare(writes.length, before + 1)
        verify(!item("searchDebounce").running)
        tryCompare(item("libraryList"), "count", 2)
        proxy.searchTextChanged.disconnect(watcher)
    }

    // A search hit shows its passage as text: the matched words highlighted instead of in
    // brackets, a summary's Markdown as the text it formats, the text's own markup as typed, in
    // the list's rows and the grid's cards.
    function test_searchPassagesShowHighlights() {
        const lisbon = mainTest.addRecording("Trip", 10)
        recordingManager.updateTranscription(lisbon, "We fly to Lisbon on Monday <b>early</b> & back on Friday.")
        const budget = mainTest.addRecording("Numbers", 10)
        recordingManager.updateSummary(budget, "**Summary:** Budget numbers look **better** than last year.")
        tryCompare(item("libraryList"), "count", 2)
        const proxy = item("mainProxyModel")
        // The text of a styled subtitle as the user reads it.
        const shown = function (textItem) {
            const probe = createTemporaryQmlObject("import QtQuick; TextEdit { visible: false; textFormat: TextEdit.RichText }", testCase)
            probe.text = textItem.text
            // Paragraphs and line breaks read as line breaks.
            return probe.getText(0, probe.length).replace(/[\u2028\u2029]/g, "\n")
        }

        proxy.searchText = "lisbon"
        tryCompare(item("libraryList"), "count", 1)
        let subtitle = findChild(rowAt(0), "rowSubtitle")
        tryVerify(() => subtitle.text !== "" && subtitle.textFormat === Text.StyledText)
        compare(shown(subtitle), "We fly to Lisbon on Monday <b>early</b> & back on Friday.")
        verify(subtitle.text.indexOf("[Lisbon]") < 0, subtitle.text)
        verify(subtitle.text.indexOf("<b><font color=\"#0e1111\">Lisbon</font></b>") >= 0, subtitle.text)
        uiTest.waitForFrame(win.contentItem)
        const rowPath = mainTest.screenshotPath("library-search-row") + ".png"
        mainTest.removeFile(rowPath)
        grabImage(win.contentItem).save(rowPath)

        proxy.searchText = "budget"
        tryVerify(() => item("libraryList").count === 1 && rowAt(0) && rowAt(0).title === "Numbers")
        subtitle = findChild(rowAt(0), "rowSubtitle")
        compare(shown(subtitle), "Summary: Budget numbers look better than last year.")

        mouseClick(item("gridViewButton"))
        tryCompare(item("libraryGrid"), "count", 1)
        const description = findChild(cardAt(0), "cardDescription")
        compare(description.textFormat, Text.StyledText)
        compare(shown(description), "Summary: Budget numbers look better than last year.")
        uiTest.waitForFrame(win.contentItem)
        const image = grabImage(win.contentItem)
        mouseClick(item("listViewButton"))
        const path = mainTest.screenshotPath("library-search-card") + ".png"
        mainTest.removeFile(path)
        image.save(path)
        tryCompare(item("libraryList"), "count", 1)
        proxy.searchText = ""
    }

    // The view toggle swaps the delegates and the choice survives a restart of the window.
    function test_viewModeSurvivesRestart() {
        mainTest.addRecording("Card one", 10)
        tryCompare(item("libraryList"), "count", 1)
        compare(item("libraryGrid").count, 0)
        mouseClick(item("gridViewButton"))
        tryCompare(item("libraryGrid"), "count", 1)
        compare(item("libraryList").count, 0)
        const card = cardAt(0)
        compare(card.description, "Not transcribed yet")

        win.destroy()
        win = null
        wait(0)
        win = createWindow()
        tryCompare(item("libraryGrid"), "count", 1)
        compare(item("libraryList").count, 0)
        mouseClick(item("listViewButton"))
        tryCompare(item("libraryList"), "count", 1)
    }

    function test_renameFromRow() {
        const id = mainTest.addRecording("Old name", 10)
        tryCompare(item("libraryList"), "count", 1)
        rows()[0].renameClicked()
        const dialog = item("renameDialog")
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog, "dialogInput")
        compare(field.text, "Old name")
        field.text = "   "
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        verify(dialog.opened, "a blank name is not accepted")
        field.text = "  New name  "
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        tryCompare(dialog, "opened", false)
        tryVerify(() => rows().length === 1 && rows()[0].title === "New name")
        compare(recordingManager.getRecording(id).title, "New name")
    }

    function test_deleteFromRowRemovesFile() {
        const id = mainTest.addRecording("To delete", 10)
        const path = recordingManager.getRecording(id).filePath
        verify(mainTest.fileExists(path))
        tryCompare(item("libraryList"), "count", 1)
        rows()[0].deleteClicked()
        const dialog = item("deleteConfirmDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.pendingId, id)
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        tryCompare(win, "hasNoRecordings", true)
        compare(dialog.pendingId, -1)
        verify(!mainTest.fileExists(path))
        verify(item("emptyState").visible)
    }
}
