import QtQuick
import QtQuick.Controls
import QtTest

// A 6-hour meeting (10,800 segments, three speakers) on the real screen and library: the first
// screenful as rows built for what is shown, a search that finds a segment far down and shows it,
// and an export whose file holds every segment while the window thread goes on turning.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    // Turns of the window thread's event loop while an export runs.
    Timer {
        id: ticker
        property int ticks: 0
        interval: 1
        repeat: true
        onTriggered: ++ticks
    }

    SignalSpy { id: finishedSpy; target: textExporter; signalName: "exportFinished" }

    TestCase {
        name: "ReviewLongMeeting"
        when: windowShown && loader.status === Loader.Ready

        readonly property int count: 10800
        property var screen: loader.item
        property int meetingId: -1

        function initTestCase() {
            meetingId = reviewFixture.addLong("Six hours", count, 3)
            verify(meetingId > 0)
        }

        function init() {
            screen.clearSearch()
            screen.activeTab = 0
            screen.loadRecording(meetingId)
            verify(uiTest.waitForRows(screen))
            compare(screen.transcriptSegmentsModel.length, count)
        }

        // The rows the list has built, by segment index.
        function builtRows(list) {
            const rows = {}
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "segmentRow" && items[i].visible)
                    rows[items[i].segmentIndex] = items[i]
            }
            return rows
        }

        function test_firstScreenfulIsBuiltAlone() {
            const list = screen.transcriptListView
            list.positionViewAtBeginning()
            tryVerify(() => builtRows(list)[0] !== undefined, 10000)
            const rows = builtRows(list)
            // A screenful and the list's cache, not one row per segment.
            const built = Object.keys(rows).length
            verify(built >= 1 && built < 100, "rows built: " + built)
            // Turns of four segments: 0-3 the first speaker, 4-7 the second, 8-11 the third.
            const cases = [[0, "Segment 0 talks about item 0 of the plan.", "Speaker 1", true],
                           [1, "Segment 1 talks about item 1 of the plan.", "Speaker 1", false]]
            for (const [index, text, speaker, chip] of cases) {
                verify(rows[index] !== undefined, "row " + index + " is shown")
                compare(findChild(rows[index], "segmentText").text, text)
                compare(findChild(rows[index], "speakerChip").visible, chip, "chip of row " + index)
                if (chip)
                    compare(findChild(rows[index], "speakerChipText").text, speaker)
            }
            compare(findChild(rows[0], "segmentTime").text, "0:00 - 0:03")
            // Further down, the third speaker's turn starts with a chip.
            list.positionViewAtIndex(8, ListView.Beginning)
            tryVerify(() => builtRows(list)[8] !== undefined, 10000)
            const third = builtRows(list)[8]
            compare(findChild(third, "segmentText").text, "Segment 8 talks about item 8 of the plan.")
            compare(findChild(third, "speakerChipText").text, "Speaker 3")
            verify(findChild(third, "speakerChip").visible)
        }

        function test_documentTabFilledWhenShown() {
            const area = screen.documentTextArea
            const feed = screen.documentTextFeed
            const expected = screen.exports.collectOriginalTranscriptText()
            const lastWords = "Speaker 3: Segment 10799 talks about item 32 of the plan."
            verify(expected.endsWith(lastWords), expected.substring(expected.length - 200))
            // Not laid out while another tab is shown.
            verify(area.text !== expected)
            screen.activeTab = 1
            // The first screenful at once: the text's beginning, more than fills the view, and
            // not the rest yet, which comes on the turns after; no typing until it is all there.
            const first = area.text
            verify(first.startsWith("Speaker 1: Segment 0 talks about item 0 of the plan."), first.substring(0, 200))
            verify(first.length < expected.length / 4, "first piece of " + first.length + " characters")
            compare(expected.substring(0, first.length), first)
            verify(area.contentHeight > screen.documentFlickable.height,
                   area.contentHeight + " px of text in a view of " + screen.documentFlickable.height)
            verify(feed.filling)
            verify(area.readOnly)
            // All of it once the fill is over, the last segment once, and none of it taken for
            // an edit or left for Undo to take back.
            tryVerify(() => !feed.filling, 60000)
            compare(area.text, expected)
            compare(area.text.split("Segment 10799 talks").length, 2)
            verify(!area.readOnly)
            verify(!area.canUndo)
            verify(!screen.currentRecordingHasEdits)
            verify(!screen.autoSaveTimer.running)
            // Typing then edits the whole text, and the save stores all of it.
            area.insert(area.length, " Noted.")
            verify(screen.currentRecordingHasEdits)
            screen.flushTranscriptSave()
            const stored = recordingManager.getRecording(meetingId).editedTranscription
            compare(stored.length, expected.length + 7)
            verify(stored === expected + " Noted.", stored.substring(stored.length - 100))
            verify(screen.resetDocumentToOriginal())
        }

        // Another recording opened while the long text still fills: none of the long text's
        // remaining pieces reach the new one's document.
        function test_documentFillStopsForTheNextRecording() {
            const shortId = reviewFixture.addLong("Short call", 3, 1)
            verify(shortId > 0)
            screen.activeTab = 1
            verify(screen.documentTextFeed.filling)
            screen.loadRecording(shortId)
            // The long text's pieces still to come are dropped at once, before the short one's
            // rows arrive.
            verify(!screen.documentTextFeed.filling)
            verify(uiTest.waitForRows(screen))
            const expected = screen.exports.collectOriginalTranscriptText()
            verify(expected.indexOf("Segment 2 talks") > 0, expected)
            tryCompare(screen.documentTextArea, "text", expected, 10000)
            verify(!screen.documentTextFeed.filling)
            // The long text's next piece was due on the next turn; this one comes after it.
            let reached = false
            Qt.callLater(() => { reached = true })
            tryVerify(() => reached, 10000)
            compare(screen.documentTextArea.text, expected)
            verify(!screen.documentTextArea.readOnly)
        }

        function test_searchFindsASegmentFarDown() {
            screen.searchQuery = "segment 10777 talks"
            screen.performSearch()
            // Searched off the window thread: the matches come in one step.
            tryCompare(screen, "matchedQuery", "segment 10777 talks", 10000)
            compare(screen.searchMatches.length, 1)
            compare(screen.searchMatches[0].segmentIndex, 10777)
            const list = screen.transcriptListView
            // The first search opens the search bar above the list: once it is open, the match is
            // still in the list's window, highlighted as the current one.
            tryCompare(findChild(screen, "transcriptSearchBar"), "shownHeight", 56, 10000)
            tryVerify(() => builtRows(list)[10777] !== undefined, 10000)
            const row = builtRows(list)[10777]
            verify(row.y + row.height > list.contentY && row.y < list.contentY + list.height,
                   "row at " + row.y + ", view at " + list.contentY + " to " + (list.contentY + list.height))
            const html = findChild(row, "segmentText").text
            verify(html.indexOf(">Segment 10777 talks</span>") > 0, html)
            verify(html.indexOf("#ff9500") > 0, html)
        }

        // A word of every segment: the counter of five-digit figures stays clear of the buttons
        // beside it, and keeps its width while the user steps.
        function test_aCounterOfEveryMatchFits() {
            screen.searchQuery = "talks"
            screen.performSearch()
            tryCompare(screen, "matchedQuery", "talks", 10000)
            compare(screen.searchMatches.length, count)
            const counter = findChild(screen, "matchCounter")
            const previous = findChild(screen, "prevMatchButton")
            tryVerify(() => counter.visible && counter.width > 0, 10000)
            // The row lays its items out before a frame: wait for its width rather than the text's own.
            const laidOut = () => counter.width === counter.wantedWidth
            screen.currentMatchIndex = count - 1
            compare(counter.text, count + "/" + count)
            tryVerify(laidOut, 10000, "the counter laid out")
            const width = counter.width
            verify(counter.contentWidth <= counter.width, counter.contentWidth + " in " + counter.width)
            const end = counter.mapToItem(screen, counter.width, 0).x
            verify(end <= previous.mapToItem(screen, 0, 0).x, "the counter ends at " + end)
            screen.currentMatchIndex = 0
            tryVerify(laidOut, 10000, "the counter laid out again")
            compare(counter.width, width)
        }

        function test_exportWritesEverySegmentWhileTheWindowTurns() {
            finishedSpy.clear()
            const path = reviewFixture.scratch("long") + "/Six hours.md"
            ticker.ticks = 0
            ticker.start()
            screen.exports.exportAccepted("md", localFiles.fromPath(path))
            verify(textExporter.exporting)
            const ticksAtSave = ticker.ticks
            tryCompare(finishedSpy, "count", 1, 120000)
            ticker.stop()
            compare(finishedSpy.signalArguments[0][0], true)
            verify(ticker.ticks > ticksAtSave, "the window thread turned while the file was written")
            const md = uiTest.readFile(path)
            compare(md.split("talks about item").length - 1, count)
            verify(md.indexOf("**Speaker 3:** Segment 10799 talks about item 32 of the plan.") > 0, md.substring(md.length - 300))
            verify(md.indexOf("**Speaker 1:** Segment 0 talks about item 0 of the plan.") > 0, md.substring(0, 600))
        }
    }
}
