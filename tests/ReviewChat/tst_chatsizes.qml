import QtQuick
import QtTest
import "qrc:/Qml/UIKit"

// Long summaries and answers on the real review screen, stored in and loaded from the real
// library: the first screenful shows from the few blocks in view (a summary from its start, a
// conversation at its end), scrolling builds the blocks it reaches, a table keeps every word whole
// and shows "<br>" as a line break, and an xmpp: address is no link.
TestCase {
    id: testCase
    name: "ChatLongTexts"
    width: 1200
    height: 800
    visible: true
    when: windowShown && loader.status === Loader.Ready

    property var screen: null

    Loader {
        id: loader
        width: testCase.width
        height: testCase.height
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    // The headings of a table of 14 columns, wider than the panel.
    readonly property var wideHeadings: ["Participants", "Infrastructure", "Procurement", "Commitments", "Deliverables",
                                         "Dependencies", "Stakeholders", "Milestones", "Escalations", "Assumptions",
                                         "Constraints", "Forecasts", "Allocations", "Approvals"]

    TextMetrics { id: metrics }
    Component { id: signalSpy; SignalSpy {} }
    TextEdit { id: probe; visible: false; textFormat: TextEdit.RichText }

    function item(name, parentItem) {
        let found = null
        tryVerify(() => (found = findChild(parentItem || screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    function initTestCase() {
        screen = loader.item
        screen.chatPanelVisible = true
        chatEngine.scope = "recording"
    }

    function init() {
        chatEngine.clearHistory()
        // A view destroyed with its placing deferred to a later turn skips it: no error logged.
        failOnWarning(/is not a function/)
        screen.setChatMessages([])
        item("chatScrollArea").contentY = 0
        chatTest.clearOpenedUrls()
    }

    // A summary of a heading and a table of `rows` rows, about 55 bytes each.
    function tableSummary(rows, heading) {
        const lines = ["# " + (heading || "Minutes"), "", "| # | Speaker | Said |", "|---|---|---|"]
        for (let r = 0; r < rows; ++r)
            lines.push("| " + r + " | Speaker " + (r % 7) + " | A point about item " + r + " of the plan |")
        return lines.join("\n")
    }

    // Asks for a frame and waits until it is drawn.
    function frameDrawn() {
        const window = testCase.Window.window
        let drawn = false
        const swapped = () => drawn = true
        window.frameSwapped.connect(swapped)
        window.requestUpdate()
        tryVerify(() => drawn, 10000, "a frame")
        window.frameSwapped.disconnect(swapped)
    }

    function delegateCount(view) {
        const list = findChild(view, "markdownBlocks")
        let count = 0
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            if (list.contentItem.children[i].objectName.startsWith("markdownBlock_"))
                ++count
        }
        return count
    }

    // The rows of the table that the view shows now, by their number.
    function shownRows(view) {
        return uiTest.shownBlocks(view).filter(line => /^\d+ \| Speaker/.test(line)).map(line => parseInt(line))
    }

    // A long summary shows its heading and first rows from a few delegates; scrolled halfway, it
    // shows the rows there, still from a few.
    function test_longSummaryShowsItsFirstScreenful_data() {
        return [{ tag: "300-row table", rows: 300 }, { tag: "1 MB summary", rows: 20000 }]
    }
    function test_longSummaryShowsItsFirstScreenful(data) {
        const markdown = tableSummary(data.rows)
        verify(data.rows < 1000 || markdown.length > 1000000, markdown.length)
        const id = chatTest.addRecording("Long " + data.tag, "Me: a long meeting.", markdown)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && summary.model.count === data.rows + 2, 30000, "summary converted")
        let shown = []
        tryVerify(() => (shown = uiTest.shownBlocks(summary)).length > 3, 10000, "first screenful")
        compare(shown[0], "Minutes")
        compare(shown[1], "# | Speaker | Said")
        compare(shown[2], "0 | Speaker 0 | A point about item 0 of the plan")
        verify(delegateCount(summary) < 80, delegateCount(summary))

        const area = item("chatScrollArea")
        // The scroll area takes in the summary's height as it lays out its column, when it draws.
        frameDrawn()
        area.contentY = area.contentHeight / 2
        let rows = []
        tryVerify(() => (rows = shownRows(summary)).length > 3 && rows[0] > data.rows / 4, 10000, "rows halfway: " + rows)
        for (let i = 1; i < rows.length; ++i)
            compare(rows[i], rows[i - 1] + 1)
        verify(delegateCount(summary) < 80, delegateCount(summary))
    }

    // A long summary opened right after another recording's, read halfway down, shows its own
    // start in every frame drawn once its rows are there: its heading, the table's header and first
    // row. The list builds the delegates of its cache asynchronously; one still being built is
    // its child, at y 0 and not drawn, and was once taken for a row shown under the heading.
    // Opened three times: how far the building has come when a frame is drawn varies.
    function test_longSummaryOpensAtItsStartInEveryFrame_data() {
        return [{ tag: "300-row table", rows: 300 }, { tag: "1 MB summary", rows: 20000 }]
    }
    function test_longSummaryOpensAtItsStartInEveryFrame(data) {
        const before = chatTest.addRecording("Read before " + data.tag, "Me: a meeting.", tableSummary(300, "Notes"))
        const opened = chatTest.addRecording("Long " + data.tag, "Me: a long meeting.", tableSummary(data.rows))
        const summary = item("summaryMessage")
        const area = item("chatScrollArea")
        const window = testCase.Window.window
        const start = "Minutes / # | Speaker | Said / 0 | Speaker 0 | A point about item 0 of the plan"
        for (let round = 0; round < 3; ++round) {
            screen.loadRecording(before)
            tryVerify(() => summary.ready && summary.model.count === 302, 30000, "the first summary converted")
            tryVerify(() => uiTest.shownBlocks(summary)[0] === "Notes", 10000, "the first summary shown")
            // The scroll area takes in the summary's height as it lays out its column, when it
            // draws: halfway down is asked of that height, not of the panel without the summary.
            tryVerify(() => area.contentHeight > summary.height, 10000, "the summary's height taken in")
            area.contentY = area.contentHeight / 2
            tryVerify(() => shownRows(summary).length > 3 && shownRows(summary)[0] > 50, 10000, "read halfway")

            const frames = []
            // A frame is counted once the list has placed the new rows (it has a height): the
            // signal comes after the frame, and a reset since its drawing is not in it yet.
            const record = () => {
                if (summary.model.count === data.rows + 2 && summary.height > 0)
                    frames.push(uiTest.shownBlocks(summary).slice(0, 3).join(" / "))
            }
            window.frameSwapped.connect(record)
            screen.loadRecording(opened)
            tryVerify(() => summary.ready && summary.model.count === data.rows + 2, 30000, "summary converted")
            for (let i = 0; i < 5; ++i)
                frameDrawn()
            window.frameSwapped.disconnect(record)
            verify(frames.length >= 5, frames.length)
            // Every frame drawn once the rows are there shows the start whole: never the heading
            // alone, with blank room under it until the next turn placed the rest.
            const partial = frames.filter(shown => shown !== start)
            verify(partial.length === 0, "round " + round + ": " + JSON.stringify(partial))
            compare(uiTest.shownBlocks(summary).slice(0, 3).join(" / "), start)
        }
    }

    // A long answer shows its first paragraphs from a few delegates, and so does an answer as it
    // streams in, ending with its last words at the end of the list.
    function test_longAnswerShowsItsFirstScreenful() {
        const paragraphs = []
        for (let p = 0; paragraphs.join("\n\n").length < 10240; ++p)
            paragraphs.push("Paragraph " + p + ": the team went through the launch plan, the budget and who owns what.")
        const answer = paragraphs.join("\n\n")
        screen.setChatMessages([{ role: "user", content: "What happened?" }, { role: "assistant", content: answer }])
        let turn = null
        tryVerify(() => (turn = item("chatTurns").itemAt(1)) !== null, 10000)
        const text = item("assistantText", turn)
        tryVerify(() => text.ready && text.model.count === paragraphs.length, 10000)
        // The conversation is held at its end, which shows the answer's last paragraphs; scrolled
        // back to the answer's start, its first ones.
        let shown = []
        tryVerify(() => (shown = uiTest.shownBlocks(text))[shown.length - 1] === paragraphs[paragraphs.length - 1],
                  10000, "the answer's end")
        verify(delegateCount(text) < paragraphs.length / 2, delegateCount(text))
        const area = item("chatScrollArea")
        // Let go of the end, as the user's own scrolling does.
        screen.chatArea.followTail = false
        area.contentY = turn.y + item("chatMessagesColumn").y
        tryVerify(() => (shown = uiTest.shownBlocks(text)).length > 3 && shown[0] === paragraphs[0], 10000, "its start")
        compare(shown[1], paragraphs[1])
        verify(delegateCount(text) < paragraphs.length / 2, delegateCount(text))
        // A small step keeps the blocks still in view: an answer followed as it grows moves so
        // with each token.
        const list = findChild(text, "markdownBlocks")
        const lowest = list.indexAt(0, list.contentY + list.height - 30)
        const below = list.itemAtIndex(lowest)
        verify(lowest > 1 && below !== null, lowest)
        area.contentY += 20
        frameDrawn()
        verify(list.itemAtIndex(lowest) === below, "paragraph " + lowest + " built again")

        screen.setChatMessages([{ role: "user", content: "What happened?" }])
        for (let at = 0; at < answer.length; at += 40) {
            screen.chatArea.streamingContent = answer.substring(0, at + 40)
            screen.scrollChatToEnd()
        }
        const streaming = item("streamingText")
        tryVerify(() => streaming.ready && streaming.model.count === paragraphs.length, 10000)
        // The panel follows a growing answer while the engine writes it; here the test does.
        tryVerify(() => {
            screen.scrollChatToEnd()
            shown = uiTest.shownBlocks(streaming)
            return shown[shown.length - 1] === paragraphs[paragraphs.length - 1]
        },
                  10000, "the answer's end in view: " + shown[shown.length - 1])
        verify(delegateCount(streaming) < paragraphs.length / 2, delegateCount(streaming))
        screen.chatArea.streamingContent = ""
    }

    // After a long answer, held at its end, the panel comes to rest: drawn again and again, nothing
    // in it moves, grows or builds blocks.
    function test_longAnswerComesToRest() {
        const paragraphs = []
        for (let p = 0; paragraphs.join("\n\n").length < 10240; ++p)
            paragraphs.push(p % 10 === 5 ? "| Owner | Task |\n|---|---|\n| Ana | Contracts |\n| Ben | Budget |"
                                         : "Paragraph " + p + ": the team went through the **launch** plan.")
        screen.setChatMessages([{ role: "user", content: "What happened?" }, { role: "assistant", content: paragraphs.join("\n\n") }])
        screen.scrollChatToEnd()
        let turn = null
        tryVerify(() => (turn = item("chatTurns").itemAt(1)) !== null, 10000)
        const text = item("assistantText", turn)
        tryVerify(() => text.ready && text.model.count > 0, 10000)
        const area = item("chatScrollArea")
        // The list's highlight (an empty item) stays where it is: gliding after the first block as
        // the blocks above the view are placed, it would draw frames for seconds.
        const list = findChild(text, "markdownBlocks")
        const highlightAt = list.highlightItem ? list.highlightItem.y : 0
        const glides = []
        // Settled: five frames drawn on request in a row with the list where it was.
        let still = 0
        let last = ""
        for (let round = 0; round < 200 && still < 5; ++round) {
            frameDrawn()
            const now = area.contentY + " " + area.contentHeight + " " + delegateCount(text)
            still = now === last ? still + 1 : 0
            last = now
            if (list.highlightItem && list.highlightItem.y !== highlightAt)
                glides.push(list.highlightItem.y)
        }
        verify(still >= 5, "still moving: " + last)
        verify(area.atEnd, area.contentY + " of " + area.contentHeight)
        compare(glides, [])
    }

    // The answer being written becomes its turn where it stands: the same text item and blocks,
    // not converted again, and the conversation stays at its end, never shorter meanwhile.
    function test_writtenAnswerStaysAsItIs() {
        const paragraphs = []
        for (let p = 0; paragraphs.join("\n\n").length < 6000; ++p)
            paragraphs.push("Paragraph " + p + ": the team went through the launch plan, the budget and who owns what.")
        const answer = paragraphs.join("\n\n")
        screen.setChatMessages([{ role: "user", content: "Earlier?" }, { role: "assistant", content: "Earlier answer." },
                                { role: "user", content: "What happened?" }])
        let earlier = null
        tryVerify(() => (earlier = item("chatTurns").itemAt(1)) !== null, 10000)
        for (let at = 0; at < answer.length; at += 400)
            screen.chatArea.streamingContent = answer.substring(0, at + 400)
        const streaming = item("streamingText")
        tryVerify(() => streaming.ready && streaming.model.count === paragraphs.length, 10000)
        const area = item("chatScrollArea")
        tryVerify(() => {
            screen.scrollChatToEnd()
            return area.atEnd && uiTest.shownBlocks(streaming).pop() === paragraphs[paragraphs.length - 1]
        }, 10000, "the answer's end in view")
        frameDrawn()
        const list = findChild(streaming, "markdownBlocks")
        const lastBlock = list.itemAtIndex(paragraphs.length - 1)
        verify(lastBlock !== null)
        const resets = createTemporaryObject(signalSpy, testCase, { target: streaming.model, signalName: "modelReset" })
        const height = area.contentHeight
        let lowest = height
        let leftTheEnd = ""
        const watch = () => {
            lowest = Math.min(lowest, area.contentHeight)
            if (!area.restsAtEnd())
                leftTheEnd = area.contentY + " of " + area.contentHeight
        }
        area.contentHeightChanged.connect(watch)
        area.contentYChanged.connect(watch)
        // As the panel does when the engine hands over the answer.
        screen.appendChatMessage("assistant", answer)
        screen.chatArea.streamingContent = ""
        let turn = null
        tryVerify(() => (turn = item("chatTurns").itemAt(3)) !== null && findChild(turn, "assistantText") !== null,
                  10000, "the answer's turn")
        frameDrawn()
        frameDrawn()
        area.contentHeightChanged.disconnect(watch)
        area.contentYChanged.disconnect(watch)
        verify(findChild(turn, "assistantText") === streaming, "the answer shown by another item")
        verify(list.itemAtIndex(paragraphs.length - 1) === lastBlock, "its last block built again")
        compare(resets.count, 0)
        verify(lowest >= height - 1, "the conversation shrank to " + lowest + " of " + height)
        compare(leftTheEnd, "")
        verify(item("chatTurns").itemAt(1) === earlier, "an earlier turn built again")
        compare(item("chatTurns").count, 4)
    }

    // What a text item shows, read as plain text.
    function plainText(text) {
        if (text.textFormat === Text.PlainText)
            return text.text
        probe.text = text.text
        return probe.getText(0, probe.length)
    }

    // The words that a text of the view breaks across lines: wider than the room it gives them.
    function brokenWords(view) {
        const list = findChild(view, "markdownBlocks")
        const broken = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const block = list.contentItem.children[i]
            if (!block.objectName.startsWith("markdownBlock_"))
                continue
            const texts = [findChild(block, "blockText")]
            for (let c = 0; findChild(block, "blockCell_" + c) !== null; ++c)
                texts.push(findChild(block, "blockCell_" + c))
            for (const text of texts) {
                if (!text.visible)
                    continue
                metrics.font = text.font
                const room = text.width - text.leftPadding - text.rightPadding
                for (const word of plainText(text).split(/\s+/)) {
                    metrics.text = word
                    if (metrics.advanceWidth > room)
                        broken.push(word + " (" + Math.round(metrics.advanceWidth) + " > " + Math.round(room) + ")")
                }
            }
        }
        return broken
    }

    // Tables as the exports show them: "<br>" is a line break of its cell, and a table wider than
    // the panel keeps every word whole, as lines led by the column's heading in a narrow panel.
    function test_tablesAsTheExportsShowThem_data() {
        const wide = wideHeadings
        const values = wide.map((heading, c) => (61687 + c).toLocaleString("en-US"))
        const wideTable = "| " + wide.join(" | ") + " |\n|" + wide.map(() => "---").join("|") + "|\n| "
                          + values.join(" | ") + " |"
        return [
            { tag: "line breaks in cells", md: "| Item | Notes |\n|---|---|\n| Offer | offer<br>deadline |\n| Visit | <BR/>Monday |",
              shown: ["Item | Notes", "Offer | offer\ndeadline", "Visit | \nMonday"] },
            { tag: "14 columns", md: wideTable,
              shown: [wide.map((heading, c) => heading + ": " + values[c]).join("\n")] }
        ]
    }
    function test_tablesAsTheExportsShowThem(data) {
        const id = chatTest.addRecording("Table " + data.tag, "Me: tables.", data.md)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && summary.model.count > 0, 10000)
        let shown = []
        for (let waited = 0; waited < 10000 && (shown = uiTest.shownBlocks(summary)).length !== data.shown.length; waited += 50)
            wait(50)
        compare(shown, data.shown)
        compare(brokenWords(summary), [])
    }

    // Scrolled to its end and back a little, a summary's last block still ends above the Copy pill:
    // a list window reaching past the text's end was pulled back into its bounds, and its blocks
    // stood a line lower, the last line under the pill.
    function test_summaryEndsAboveItsPills() {
        const wide = wideHeadings
        const rows = [wide.join(" | "), wide.map(() => "---").join(" | ")]
        for (let r = 0; r < 3; ++r)
            rows.push(wide.map((h, c) => String(61687 + 13 * r + c)).join(" | "))
        const markdown = "## Budget by department\n\n" + rows.map(row => "| " + row + " |").join("\n")
                + "\n\n## Actions\n\n| Owner | Task |\n|---|---|\n| Ana | Contract offer<br>deadline Friday |\n| Ben | Budget |"
                + "\n\n" + "Questions go to xmpp:alice@example.org or https://example.com/plan. ".repeat(3)
        const id = chatTest.addRecording("Pills", "Me: a meeting.", markdown)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && uiTest.shownBlocks(summary)[0] === "Budget by department", 10000,
                  "summary shown")
        const area = item("chatScrollArea")
        const pills = item("summaryCopyRow")
        const lastBottom = () => {
            const block = findChild(summary, "markdownBlock_" + (summary.model.count - 1))
            const text = block ? findChild(block, "blockText") : null
            return text ? text.mapToItem(pills.parent, 0, text.height - text.bottomPadding).y : NaN
        }
        // The text ends above the pills in the same turn as anything that moves either: the
        // summary's height (blocks above the window measured) or the list's content (the list
        // pulling itself into its bounds as it lays out the last block, in the window's own
        // layout before a frame is drawn). Placed again only on the next turn, a frame drawn
        // between showed the text under the pills.
        const late = []
        const checkEnd = () => {
            const bottom = lastBottom()
            if (!summary.placing && bottom > pills.y + 0.5)
                late.push("the text ends at " + bottom + ", the pills begin at " + pills.y)
        }
        const list = findChild(summary, "markdownBlocks")
        const signals = [summary.heightChanged, list.contentYChanged, list.yChanged, pills.yChanged]
        for (const changed of signals)
            changed.connect(checkEnd)
        for (const back of [0, 220, 120]) {
            // The summary's height is an estimate until its blocks are laid out: asked again for
            // the place until the last block is there, as a user scrolling on would.
            tryVerify(() => {
                area.contentY = Math.max(0, area.contentHeight - area.height - back)
                return lastBottom() > 0
            }, 10000, "the last block placed, " + back + " px from the end")
            area.contentY = Math.max(0, area.contentHeight - area.height - back)
            frameDrawn()
            verify(lastBottom() <= pills.y, back + " px from the end: the text ends at " + lastBottom()
                   + ", the pills begin at " + pills.y)
        }
        for (const changed of signals)
            changed.disconnect(checkEnd)
        compare(late, [])
    }

    // A summary of numbered sections (a heading, a list, a paragraph, a quote and a numbered list
    // each) of about `length` characters.
    function sectionSummary(length) {
        const sections = []
        let written = 0
        for (let n = 1; written < length; ++n) {
            const section = "## Section " + n + "\n\n- Item " + n + "a with **bold** text\n- Item " + n
                            + "b and https://example.com/" + n + "\n\nParagraph " + n
                            + " goes on about the plan, the budget and who owns what.\n\n> Quote " + n
                            + "\n\n1. First of " + n + "\n2. Second of " + n
            sections.push(section)
            written += section.length + 2
        }
        return sections.join("\n\n")
    }

    // The block at `y` of the scroll area's view, and where it stands in the view.
    function blockAt(summary, y) {
        const area = item("chatScrollArea")
        const list = findChild(summary, "markdownBlocks")
        const inList = area.mapToItem(list.contentItem, 40, y)
        const index = list.indexAt(inList.x, inList.y)
        const block = index >= 0 ? list.itemAtIndex(index) : null
        return block ? { index: index, y: block.mapToItem(area, 0, 0).y } : null
    }

    // A long summary scrolls by what the scroll area moves: a step by a wheel's notch or a
    // screenful moves the blocks that stay in view by the step, down and up, however many blocks
    // were laid out meanwhile and however that changed the estimate of the text's height. A jump
    // lands where it was asked, and the text's start and end are shown whole.
    function test_summaryScrollsByTheStep_data() {
        return [{ tag: "30K characters", length: 30000 }, { tag: "300K characters", length: 300000 }]
    }
    function test_summaryScrollsByTheStep(data) {
        const id = chatTest.addRecording("Sections " + data.tag, "Me: a long meeting.", sectionSummary(data.length))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && summary.model.count > 1000, 30000, "summary converted")
        tryVerify(() => uiTest.shownBlocks(summary)[0] === "Section 1", 10000, "the first block at the top")
        const area = item("chatScrollArea")
        const count = summary.model.count

        // A jump lands in proportion to where it was asked, within the estimate.
        for (const fraction of [0.5, 0.8]) {
            frameDrawn()
            area.contentY = area.contentHeight * fraction
            frameDrawn()
            let landed = null
            tryVerify(() => (landed = blockAt(summary, area.height / 2)) !== null, 10000, "blocks at " + fraction)
            verify(Math.abs(landed.index / count - fraction) < 0.05,
                   "asked for " + fraction + " of the text, landed at block " + landed.index + " of " + count)
        }

        area.contentY = area.contentHeight * 0.4
        frameDrawn()
        const screenful = area.height - 60
        for (const step of [200, 200, 200, 200, 200, -200, -200, -200, -200, -200, screenful, screenful, -screenful, -screenful]) {
            // A block that stays in view after the step: near the bottom of the view for a step
            // down, near the top for one up.
            let before = null
            tryVerify(() => (before = blockAt(summary, step > 0 ? area.height - 30 : 30)) !== null, 10000, "a block in view")
            const contentY = area.contentY
            area.contentY += step
            frameDrawn()
            const expected = before.y - step
            for (let frame = 0; frame < 3; ++frame) {
                const shown = summary.model.count > before.index ? findChild(summary, "markdownBlocks").itemAtIndex(before.index) : null
                verify(shown !== null, "block " + before.index + " left the view on a step of " + step + " from " + contentY)
                const y = shown.mapToItem(area, 0, 0).y
                verify(Math.abs(y - expected) < 1, "block " + before.index + " stood at " + before.y + ", stands at " + y
                       + " after a step of " + step + " from " + contentY + " (expected " + expected + ")")
                frameDrawn()
            }
        }

        // The end: the last block is placed whole, above the pills.
        const pills = item("summaryCopyRow")
        const lastBottom = () => {
            const block = findChild(summary, "markdownBlock_" + (count - 1))
            const text = block ? findChild(block, "blockText") : null
            return text && text.visible ? text.mapToItem(pills.parent, 0, text.height - text.bottomPadding).y : NaN
        }
        tryVerify(() => {
            area.contentY = Math.max(0, area.contentHeight - area.height)
            return lastBottom() > 0
        }, 10000, "the last block placed")
        frameDrawn()
        area.contentY = Math.max(0, area.contentHeight - area.height)
        frameDrawn()
        verify(lastBottom() <= pills.y, "the text ends at " + lastBottom() + ", the pills begin at " + pills.y)

        // Back at the start the first block is at the top again.
        area.contentY = 0
        frameDrawn()
        tryVerify(() => uiTest.shownBlocks(summary)[0] === "Section 1", 10000, "the first block at the top")
    }

    // What a drawn frame shows of a summary: whether the list stands where the scroll area shows
    // the summary and holds blocks there. Read as the frame is handed to the renderer, after the
    // items were laid out for it.
    function frameShows(summary) {
        const area = item("chatScrollArea")
        const list = findChild(summary, "markdownBlocks")
        const viewTop = summary.mapToItem(area, 0, 0).y
        const top = Math.max(0, viewTop)
        const bottom = Math.min(area.height, viewTop + summary.height)
        if (bottom <= top)
            return ""
        const listTop = list.mapToItem(area, 0, 0).y
        if (listTop > top + 1 || listTop + list.height < bottom - 1)
            return "the list at " + Math.round(listTop) + " to " + Math.round(listTop + list.height)
                   + ", the summary shown from " + Math.round(top) + " to " + Math.round(bottom)
        return uiTest.shownBlocks(summary).length === 0 ? "no block in view" : ""
    }

    // A jump far into a long summary, or a screenful on from there, shows its blocks in every frame
    // drawn after it: never a blank panel while the list is placed anew.
    function test_summaryJumpNeverBlank_data() {
        return [{ tag: "30K characters", length: 30000 }, { tag: "300K characters", length: 300000 }]
    }
    function test_summaryJumpNeverBlank(data) {
        const id = chatTest.addRecording("Jumps " + data.tag, "Me: a long meeting.", sectionSummary(data.length))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && summary.model.count > 1000, 30000, "summary converted")
        tryVerify(() => uiTest.shownBlocks(summary)[0] === "Section 1", 10000, "the first block at the top")
        const area = item("chatScrollArea")
        const window = testCase.Window.window
        const blank = []
        let jump = ""
        const check = () => {
            const fault = frameShows(summary)
            if (fault !== "")
                blank.push(jump + ": " + fault)
        }
        window.afterAnimating.connect(check)
        const moves = [["to 0.6", () => area.contentHeight * 0.6], ["a screenful on", () => area.contentY + area.height - 60],
                       ["back to 0.1", () => area.contentHeight * 0.1], ["to 0.85", () => area.contentHeight * 0.85],
                       ["a screenful on", () => area.contentY + area.height - 60], ["to the start", () => 0]]
        for (const move of moves) {
            jump = move[0]
            area.contentY = move[1]()
            for (let frame = 0; frame < 4; ++frame)
                frameDrawn()
        }
        window.afterAnimating.disconnect(check)
        verify(blank.length === 0, JSON.stringify(blank.slice(0, 6)))
    }

    // The links of a summary open for the web and mail only: an xmpp: address is text, and no
    // part of it writes an e-mail.
    function test_xmppIsNoLink() {
        const id = chatTest.addRecording("Addresses", "Me: addresses.",
                                         "Chat at xmpp:alice@example.org or see https://example.com/plan")
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const summary = item("summaryMessage")
        tryVerify(() => summary.ready && uiTest.shownBlocks(summary).length === 1, 10000)
        compare(uiTest.shownBlocks(summary), ["Chat at xmpp:alice@example.org or see https://example.com/plan"])
        const text = item("blockText", summary)
        const links = []
        for (let y = 2; y < text.height; y += 4) {
            for (let x = 1; x < text.width; x += 2) {
                const link = text.linkAt(x, y)
                if (link !== "" && links.indexOf(link) < 0)
                    links.push(link)
            }
        }
        compare(links, ["https://example.com/plan"])
    }

    // Narrowed to the smallest window, the screen hides the panel, and the chip opens it over the
    // transcript: its summary (paragraphs, a list, tables in both forms) is laid out again at the
    // panel's new width without a binding loop, which the engine breaks at a point of its own
    // choosing, warning.
    function test_narrowedPanelOpensWithoutBindingLoop() {
        const wide = wideHeadings
        const summary = "## Decisions\n\n- The **launch** moves to May.\n- Budget stays as planned.\n\n"
                        + "| Owner | Task |\n|---|---|\n| Ana | Contract offer<br>deadline Friday |\n| Ben | Budget |\n\n"
                        + "| " + wide.join(" | ") + " |\n|" + wide.map(() => "---").join("|") + "|\n| "
                        + wide.map((heading, c) => String(61687 + c)).join(" | ") + " |\n\n"
                        + "Questions go to xmpp:alice@example.org."
        const id = chatTest.addRecording("Narrow window", "Me: a short meeting.", summary)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const view = item("summaryMessage")
        tryVerify(() => view.ready && uiTest.shownBlocks(view).length >= 5, 10000, "the summary shown")
        screen.setChatMessages([{ role: "user", content: "What was decided?" },
                                { role: "assistant", content: "The launch moves.\n\n".repeat(20) }])

        chatTest.watchWarnings()
        loader.width = 640
        loader.height = 480
        tryVerify(() => screen.compactLayout && !item("chatPanel").visible, 10000, "the panel hidden")
        screen.toggleChatPanel()
        verify(item("chatPanel").visible)
        tryVerify(() => uiTest.shownBlocks(view).length >= 5, 10000, "the summary shown in the sheet")
        frameDrawn()
        // Closed and opened again, and after a visit to the library.
        screen.toggleChatPanel()
        frameDrawn()
        screen.toggleChatPanel()
        frameDrawn()
        loader.visible = false
        frameDrawn()
        loader.visible = true
        screen.toggleChatPanel()
        tryVerify(() => uiTest.shownBlocks(view).length > 0, 10000, "the summary shown again")
        frameDrawn()
        const loops = chatTest.endWarningWatch("Binding loop")
        screen.toggleChatPanel()
        loader.width = Qt.binding(() => testCase.width)
        loader.height = Qt.binding(() => testCase.height)
        compare(loops, [])
    }
}
