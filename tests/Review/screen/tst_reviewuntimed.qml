import QtQuick
import QtQuick.Controls
import QtTest

// A transcript stored without timecodes (imported text, older recordings) on the real screen and
// library: 6.5 MB of "**Speaker N:** …" paragraphs a blank line apart shows its first screenful
// as rows of a paragraph each, a search finds a word near the end and shows its row, the list
// keeps its place when the rows are read again, a phrase across the cut of a long paragraph is
// found as one match, and an edit in the Document tab saves the whole
// text with just that change.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TestCase {
        name: "ReviewUntimed"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property int longId: -1
        property string longText: ""
        property int paragraphs: 0

        function paragraph(i) {
            return "**Speaker " + (i % 4 + 1) + ":** The quarterly budget review starts with the marketing numbers, "
                    + "which look better than last year, and the launch moves to the second week of March.\n\n"
        }

        function initTestCase() {
            const parts = []
            let size = 0
            for (let i = 0; size < 6.5 * 1024 * 1024; ++i) {
                parts.push(i === 30000 ? "**Speaker 2:** The zeppelin lands at noon.\n\n" : paragraph(i))
                size += parts[parts.length - 1].length
            }
            paragraphs = parts.length
            longText = parts.join("")
            longId = reviewFixture.addPlain("Imported minutes", longText)
            verify(longId > 0)
        }

        function init() {
            screen.clearSearch()
            screen.activeTab = 0
        }

        // The rows the list has built, by row index.
        function builtRows(list) {
            const rows = {}
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "segmentRow" && items[i].visible)
                    rows[items[i].segmentIndex] = items[i]
            }
            return rows
        }

        function onScreen(list, row) {
            return row.y + row.height > list.contentY && row.y < list.contentY + list.height
        }

        function test_longTextOpensInRowsAndSearches() {
            screen.loadRecording(longId)
            verify(uiTest.waitForRows(screen, 120000))
            const model = screen.transcriptSegmentsModel
            compare(model.length, paragraphs)
            const list = screen.transcriptListView
            list.positionViewAtBeginning()
            tryVerify(() => builtRows(list)[0] !== undefined && builtRows(list)[2] !== undefined, 20000)
            const rows = builtRows(list)
            const built = Object.keys(rows).length
            verify(built >= 3 && built < 100, "rows built: " + built)
            compare(findChild(rows[0], "segmentText").text, screen.escapeHtml(paragraph(0)))
            verify(onScreen(list, rows[1]), "the second paragraph is on the first screen")
            // No speaker chips and one time range, over the first row only.
            compare(findChild(rows[0], "segmentTime").text, "0:00 - 0:00")
            verify(findChild(rows[0], "segmentTime").visible)
            verify(!findChild(rows[1], "segmentTime").visible)
            verify(!findChild(rows[1], "speakerChip").visible)

            screen.searchQuery = "zeppelin"
            screen.performSearch()
            tryCompare(screen, "matchedQuery", "zeppelin", 60000)
            compare(screen.searchMatches.length, 1)
            compare(screen.searchMatches[0].segmentIndex, 30000)
            tryCompare(findChild(screen, "transcriptSearchBar"), "shownHeight", 56, 10000)
            tryVerify(() => builtRows(list)[30000] !== undefined, 20000)
            const found = builtRows(list)[30000]
            verify(onScreen(list, found), "row at " + found.y + ", view at " + list.contentY)
            const html = findChild(found, "segmentText").text
            verify(html.indexOf(">zeppelin</span>") > 0, html)
        }

        // A paragraph too long for one row is cut after "budget ": the phrase across the cut is
        // one match, counted once, both its parts highlighted and shown, and it steps as one.
        function test_phraseAcrossACut() {
            let text = ""
            for (let i = 0; i < 200; ++i)
                text += paragraph(i).replace("budget review", "plan")
            const cutRow = 200
            text += "word ".repeat(398) + "budget review of the plan.\n\nClosing budget review."
            const id = reviewFixture.addPlain("Cut minutes", text)
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen, 60000))
            const model = screen.transcriptSegmentsModel
            verify(model.get(cutRow).text.endsWith("word budget "), model.get(cutRow).text.slice(-20))
            compare(model.get(cutRow + 1).text.substring(0, 10), "review of ")
            const list = screen.transcriptListView
            list.positionViewAtBeginning()

            screen.searchQuery = "budget review"
            screen.performSearch()
            tryCompare(screen, "matchedQuery", "budget review", 20000)
            const counter = findChild(screen, "matchCounter")
            compare(counter.text, "1/2")
            const html = row => findChild(builtRows(list)[row], "segmentText").text
            const current = "#ff9500; padding: 2px 4px; border-radius: 2px;\">"
            const other = "#ffeb3b; padding: 2px 4px; border-radius: 2px;\">"
            tryVerify(() => builtRows(list)[cutRow] !== undefined && builtRows(list)[cutRow + 1] !== undefined, 20000)
            verify(html(cutRow).endsWith(current + "budget </span>"), html(cutRow).slice(-120))
            verify(html(cutRow + 1).startsWith("<span style=\"background-color: " + current + "review</span>"),
                   html(cutRow + 1).substring(0, 120))
            // The joint between the two rows is on screen with room on both sides.
            const joint = () => builtRows(list)[cutRow + 1].y
            tryVerify(() => joint() - list.contentY >= 60 && list.contentY + list.height - joint() >= 60, 10000,
                      "joint at " + joint() + ", view at " + list.contentY)
            // Read as the paragraph it was cut from: a line's gap at the cut, a paragraph's before the next.
            const textAt = row => {
                const built = builtRows(list)[row]
                const shown = findChild(built, "segmentText")
                return { top: built.y + shown.y, bottom: built.y + shown.y + shown.height }
            }
            tryVerify(() => builtRows(list)[cutRow + 2] !== undefined, 10000)
            const atCut = textAt(cutRow + 1).top - textAt(cutRow).bottom
            verify(atCut >= 0 && atCut <= 12, "the gap at the cut: " + atCut)
            const atParagraph = textAt(cutRow + 2).top - textAt(cutRow + 1).bottom
            verify(atParagraph >= 24, "the gap between paragraphs: " + atParagraph)

            screen.navigateToNextMatch()
            compare(counter.text, "2/2")
            verify(html(cutRow).endsWith(other + "budget </span>"), html(cutRow).slice(-120))
            verify(html(cutRow + 1).indexOf(other + "review</span>") > 0, html(cutRow + 1).substring(0, 120))
            verify(html(cutRow + 2).indexOf(current + "budget review</span>") > 0, html(cutRow + 2))
            screen.navigateToNextMatch()
            compare(counter.text, "1/2")
            verify(html(cutRow + 1).indexOf(current + "review</span>") > 0, html(cutRow + 1).substring(0, 120))
        }

        // Rows read again (a speaker change reloads them) keep the list where it was: rows
        // without times cannot be placed by time, where every one of them starts at 0.
        function test_placeKeptWhenRowsAreReadAgain() {
            screen.loadRecording(longId)
            verify(uiTest.waitForRows(screen, 120000))
            const list = screen.transcriptListView
            list.positionViewAtIndex(500, ListView.Beginning)
            tryVerify(() => builtRows(list)[500] !== undefined, 20000)
            const before = list.indexAt(1, list.contentY + 1)
            verify(before >= 499 && before <= 501, "at row " + before)
            screen.reloadSpeakers()
            verify(screen.transcriptSegmentsModel.loading)
            verify(uiTest.waitForRows(screen, 120000))
            tryVerify(() => builtRows(list)[before] !== undefined && onScreen(list, builtRows(list)[before]), 20000,
                      "row " + before + " shown again; the list is at row " + list.indexAt(1, list.contentY + 1))
        }

        // The Document tab holds the stored text as it was (one text, not its rows joined by the
        // paragraph rules); an edit saves all of it, with just that change.
        function test_editSavesTheWholeText() {
            const parts = []
            for (let i = 0; i < 400; ++i)
                parts.push(i % 50 === 7 ? "One line\nand the next.\n\n" : paragraph(i))
            const text = parts.join("") + "The end, without a line break."
            const id = reviewFixture.addPlain("Edited minutes", text)
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen, 60000))
            verify(screen.transcriptSegmentsModel.length > 400)
            screen.activeTab = 1
            const area = screen.documentTextArea
            tryVerify(() => !screen.documentTextFeed.filling, 60000)
            compare(area.text.length, text.length)
            verify(area.text === text, "the Document tab's text is the stored one")
            const at = text.indexOf("second week", text.length / 2)
            area.insert(at, "very ")
            verify(screen.currentRecordingHasEdits)
            screen.flushTranscriptSave()
            const stored = recordingManager.getRecording(id).editedTranscription
            verify(stored === text.substring(0, at) + "very " + text.substring(at), "saved " + stored.length + " characters")
            verify(screen.resetDocumentToOriginal())
        }
    }
}
