import QtQuick
import QtQuick.Controls
import QtTest

// Transcript search over the saved segments, its escaped highlighting, and the header: renaming
// in place and the folder chip.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    ListView {
        id: savedList
        width: 400
        height: 200
        model: loader.item ? loader.item.transcriptSegmentsModel : null
        delegate: Text { width: 400; height: 30; text: model.text }
        visible: false
    }

    SignalSpy { id: updatedSpy; target: recordingManager; signalName: "recordingUpdated" }
    SignalSpy { id: newFolderSpy; target: loader.item; signalName: "newFolderRequested" }

    TestCase {
        name: "ReviewSearch"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item

        function segments(texts) {
            return texts.map((text, i) => ({ start: i * 2, end: i * 2 + 2, text: text, speaker: "" }))
        }

        function initTestCase() {
            screen.transcriptListView = savedList
        }

        function init() {
            screen.clearSearch()
        }

        // Searches as the debounce does and waits for the matches, found off the window thread.
        function search(query) {
            screen.searchQuery = query
            screen.performSearch()
            if (query.trim().length > 0)
                tryCompare(screen, "matchedQuery", query, 10000)
        }

        function test_stepsThroughMatchesAndWraps() {
            const texts = ["zero", "one", "Budget two", "three", "four", "the BUDGET five", "six", "seven",
                           "eight", "budget nine budget"]
            screen.loadRecording(reviewFixture.addFinished("Search", segments(texts)))
            verify(uiTest.waitForRows(screen))
            search("budget")
            verify(screen.searchActive)
            // One match per occurrence: segment 9 holds two.
            compare(screen.searchMatches.map(m => m.segmentIndex), [2, 5, 9, 9])
            compare(screen.currentMatchIndex, 0)
            screen.navigateToNextMatch()
            compare(screen.searchMatches[screen.currentMatchIndex].segmentIndex, 5)
            screen.navigateToNextMatch()
            compare(screen.searchMatches[screen.currentMatchIndex].segmentIndex, 9)
            screen.navigateToNextMatch()
            compare(screen.searchMatches[screen.currentMatchIndex].segmentIndex, 9)
            screen.navigateToNextMatch()
            compare(screen.searchMatches[screen.currentMatchIndex].segmentIndex, 2)
            screen.navigateToPreviousMatch()
            compare(screen.currentMatchIndex, 3)
            // Both occurrences in segment 9 are marked in their own case; the current one (the
            // second) in the current-match colour, the other in the other-match colour.
            const html = screen.highlightText(texts[9], 9)
            compare(html.split("<span").length - 1, 2)
            verify(html.indexOf("#ffeb3b;") < html.indexOf("#ff9500;"), html)
            verify(screen.highlightText(texts[5], 5).indexOf(">BUDGET</span>") >= 0)
            verify(screen.highlightText(texts[5], 5).indexOf("#ffeb3b") >= 0)
        }

        // The counter counts what the rows highlight, and stepping walks through the occurrences
        // of one segment before it moves on.
        function test_counterCountsTheHighlights() {
            const texts = ["Budget, budget, BUDGET and the budget line", "no match here", "one budget more"]
            screen.loadRecording(reviewFixture.addFinished("Counter", segments(texts)))
            verify(uiTest.waitForRows(screen))
            search("budget")
            const counter = findChild(screen, "matchCounter")
            compare(counter.text, "1/5")
            const spans = html => html.split("<span").length - 1
            compare(spans(screen.highlightText(texts[0], 0)) + spans(screen.highlightText(texts[2], 2)), 5)
            const currentAt = html => html.split("<span").slice(1).findIndex(part => part.indexOf("#ff9500") >= 0)
            compare(currentAt(screen.highlightText(texts[0], 0)), 0)
            screen.navigateToNextMatch()
            screen.navigateToNextMatch()
            compare(counter.text, "3/5")
            compare(currentAt(screen.highlightText(texts[0], 0)), 2)
            compare(currentAt(screen.highlightText(texts[2], 2)), -1)
            screen.navigateToNextMatch()
            screen.navigateToNextMatch()
            compare(counter.text, "5/5")
            compare(currentAt(screen.highlightText(texts[0], 0)), -1)
            compare(currentAt(screen.highlightText(texts[2], 2)), 0)
        }

        function test_blankQueryClosesTheBar() {
            screen.loadRecording(reviewFixture.addFinished("Blank", segments(["a b c"])))
            verify(uiTest.waitForRows(screen))
            search("b")
            verify(screen.searchActive)
            search("   ")
            verify(!screen.searchActive)
            compare(screen.searchMatches.length, 0)
            compare(screen.currentMatchIndex, -1)
            // The debounce runs the search 300 ms after the last change.
            screen.searchQuery = "c"
            screen.searchDebounceTimer.restart()
            verify(!screen.searchActive)
            tryCompare(screen, "searchActive", true, 3000)
            tryCompare(screen, "matchedQuery", "c", 10000)
            compare(screen.searchMatches.length, 1)
        }

        // A query typed while an older one is still searched: only the newest one's matches
        // ever show, over a transcript long enough to be searched in slices.
        function test_newestQueryWins() {
            screen.loadRecording(reviewFixture.addLong("Typing on", 3000))
            verify(uiTest.waitForRows(screen))
            const shown = []
            const note = () => shown.push(screen.matchedQuery)
            screen.matchedQueryChanged.connect(note)
            screen.searchQuery = "item"
            screen.performSearch()
            screen.searchQuery = "item 42 "
            screen.performSearch()
            tryCompare(screen, "matchedQuery", "item 42 ", 10000)
            screen.matchedQueryChanged.disconnect(note)
            compare(shown, ["item 42 "])
            compare(screen.searchMatches.length, 31)
            compare(screen.currentMatchIndex, 0)
        }

        function test_queriesAreLiteral_data() {
            return [
                { tag: "full stop", query: ".", matches: [1] },
                { tag: "parenthesis", query: "(", matches: [2] },
                { tag: "star", query: "*", matches: [] },
                { tag: "amp is not inside an escaped &", query: "amp", matches: [] },
                { tag: "lt is not inside an escaped <", query: "lt", matches: [] },
                { tag: "& is found", query: "&", matches: [0] },
                { tag: "< is found", query: "<b", matches: [0] }
            ]
        }
        function test_queriesAreLiteral(data) {
            const texts = ["Tom & Jerry <b>bold</b>", "An end.", "A (note)"]
            screen.loadRecording(reviewFixture.addFinished("Literal", segments(texts)))
            verify(uiTest.waitForRows(screen))
            search(data.query)
            compare(screen.searchMatches.map(m => m.segmentIndex), data.matches)
        }

        // Every row comes back escaped, with or without search: nothing in a transcript becomes
        // markup or a fetched image.
        function test_highlightAlwaysEscapes() {
            const texts = ["<img src=\"http://example.invalid/x.png\"> & <b>x</b>", "plain & simple"]
            screen.loadRecording(reviewFixture.addFinished("Escape", segments(texts)))
            verify(uiTest.waitForRows(screen))
            compare(screen.highlightText(texts[0], 0),
                    "&lt;img src=\"http://example.invalid/x.png\"&gt; &amp; &lt;b&gt;x&lt;/b&gt;")
            compare(screen.highlightText(undefined, 0), "")
            search("simple")
            // A row without a match is escaped as well.
            compare(screen.highlightText(texts[0], 0).indexOf("<img"), -1)
            compare(screen.highlightText(texts[1], 1),
                    "plain &amp; <span style=\"background-color: #ff9500; padding: 2px 4px; border-radius: 2px;\">simple</span>")
            search("&")
            verify(screen.highlightText(texts[1], 1).indexOf(">&amp;</span>") >= 0)
        }

        function test_searchOverThreeThousandSegments() {
            const id = reviewFixture.addLong("Three hours", 3000)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.transcriptSegmentsModel.length, 3000)
            search("item 42 ")
            // Segments 42, 139, 236, ... (every 97th).
            compare(screen.searchMatches.length, 31)
            compare(screen.searchMatches[1].segmentIndex, 139)
            screen.navigateToPreviousMatch()
            compare(screen.searchMatches[screen.currentMatchIndex].segmentIndex, 2952)
        }

        function test_speakerChangeRerunsOpenSearch() {
            const id = reviewFixture.addFinished("Speakers", [
                { start: 0, end: 2, text: "alpha", speaker: "speaker_1" },
                { start: 2, end: 4, text: "beta alpha", speaker: "speaker_2" }])
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            search("alpha")
            screen.navigateToNextMatch()
            compare(screen.currentMatchIndex, 1)
            verify(recordingManager.renameSpeaker(screen.speakersModel.get(0).speakerId, "Ann"))
            compare(screen.transcriptSegmentsModel.get(0).speakerName, "Ann")
            tryCompare(screen, "currentMatchIndex", 0, 10000)
            compare(screen.searchMatches.length, 2)
        }

        // ---- Header ----

        function titleField() { return findChild(screen, "titleField") }

        function startEditing() {
            const title = findChild(screen, "titleText")
            mouseClick(title, 10, title.height / 2)
            verify(findChild(screen, "titleContainer").editing)
            tryCompare(titleField(), "activeFocus", true)
        }

        function test_renameStoresTrimmedTitle() {
            const id = reviewFixture.addFinished("Old title", segments(["x"]))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            startEditing()
            titleField().text = "  New title  "
            keyClick(Qt.Key_Return)
            verify(!findChild(screen, "titleContainer").editing)
            compare(reviewFixture.column(id, "title"), "New title")
            compare(screen.titleText.text, "New title")
        }

        function test_emptyOrUnchangedWritesNothing_data() {
            return [{ tag: "empty", text: "   " }, { tag: "unchanged", text: "Keep me" }]
        }
        function test_emptyOrUnchangedWritesNothing(data) {
            const id = reviewFixture.addFinished("Keep me", segments(["x"]))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            startEditing()
            updatedSpy.clear()
            titleField().text = data.text
            keyClick(Qt.Key_Return)
            compare(updatedSpy.count, 0)
            compare(screen.titleText.text, "Keep me")
        }

        function test_escapeThenBlurCommitsNothing() {
            const id = reviewFixture.addFinished("Stays", segments(["x"]))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            startEditing()
            titleField().text = "Thrown away"
            keyClick(Qt.Key_Escape)
            screen.forceActiveFocus()
            verify(!titleField().activeFocus)
            compare(reviewFixture.column(id, "title"), "Stays")
            compare(screen.titleText.text, "Stays")
        }

        function test_folderChip() {
            const id = reviewFixture.addFinished("Foldered", segments(["x"]))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const label = findChild(screen, "folderLabel")
            compare(label.text, "Add to folder")
            compare(String(label.color), "#4a5565")   // secondary text
            const folder = recordingManager.createFolder("A folder whose name is long enough to need eliding inside the chip")
            verify(folder > 0)
            recordingManager.setRecordingFolder(id, folder)
            compare(screen.recordingFolderId, folder)
            compare(label.text, "A folder whose name is long enough to need eliding inside the chip")
            compare(String(label.color), "#0e1111")
            verify(findChild(screen, "folderChip").width <= 260)
            // The menu: the folders read anew, the recording's checked; "No folder" takes it out.
            mouseClick(findChild(screen, "folderChip"))
            const menu = findChild(screen, "recordingFolderMenu")
            tryCompare(menu, "opened", true)
            compare(menu.currentFolderId, folder)
            menu.chosen(-2)
            compare(screen.recordingFolderId, 0)
            compare(label.text, "Add to folder")
            menu.close()
            newFolderSpy.clear()
            menu.newFolderRequested()
            compare(newFolderSpy.count, 1)
            compare(newFolderSpy.signalArguments[0][0], id)
        }

        // A title the library cannot store is not shown as if it were: the old one comes back
        // and the user is told.
        function test_refusedRenameRevertsTheTitle() {
            const id = reviewFixture.addFinished("Stored title", segments(["x"]))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            verify(reviewFixture.refuseTitleChanges(true))
            startEditing()
            titleField().text = "Never stored"
            keyClick(Qt.Key_Return)
            verify(reviewFixture.refuseTitleChanges(false))
            compare(screen.titleText.text, "Stored title")
            compare(reviewFixture.column(id, "title"), "Stored title")
            const notice = findChild(screen, "noticeDialog")
            tryCompare(notice, "opened", true)
            compare(notice.title, "Could not rename")
            notice.close()
            tryCompare(notice, "visible", false)
        }
    }
}
