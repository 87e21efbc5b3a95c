import QtQuick
import QtTest

// Pictures of the panel in its main states, in English, German and Japanese, at the default
// window size and at the smallest, for a person to look at (build/screenshots/reviewchat); taken
// only with MORVID_SHOTS=1, as the other screens' pictures are.
TestCase {
    id: shots
    name: "ChatShots"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    property var screen: null
    property int meeting: -1

    Component {
        id: screenComponent
        Loader { source: "qrc:/Qml/RecordingReviewScreen.qml" }
    }

    function item(name, parentItem) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(parentItem || screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    function snap(name) {
        uiTest.waitForFrame(screen)
        const image = grabImage(screen)
        image.save(chatTest.screenshotPath(name))
    }

    function initTestCase() {
        const other = chatTest.addRecording("Quarterly planning with the design team", "Me: We agreed.", "")
        meeting = chatTest.addRecording("Product sync", "Me: The launch moves to May. Others: Agreed.",
                                        "## Decisions\n- The **launch** moves to May.\n- Budget stays as planned.\n\nNext check-in: Friday.")
        // A generated model says each of its tokens once, so the answer repeats none.
        const answer = "Launch moved to **May** because our vendor needs two extra weeks; Ana owns contracts [#" + other
                     + ", #" + meeting + "]"
        finishing = chatTest.answeringModel("shots", answer)
        streamingModel = chatTest.answeringModel("shotsStream", " Our team agreed to move launch dates, and Ana will", true)
        verify(finishing !== "" && streamingModel !== "", chatTest.modelError())
    }

    property string finishing: ""
    property string streamingModel: ""

    // A Markdown answer of a few lines, numbered.
    function answer(n) {
        return "Answer " + n + ": the **launch** moves to May.\n\n- Ana owns the contracts\n- The budget stays as planned"
    }

    function wideSummary() {
        const headings = ["Participants", "Infrastructure", "Procurement", "Commitments", "Deliverables", "Dependencies",
                          "Stakeholders", "Milestones", "Escalations", "Assumptions", "Constraints", "Forecasts",
                          "Allocations", "Approvals"]
        const rows = [headings.join(" | "), headings.map(() => "---").join(" | ")]
        for (let r = 0; r < 3; ++r)
            rows.push(headings.map((h, c) => (61687 + 13 * r + c).toLocaleString("en-US")).join(" | "))
        return "## Budget by department\n\n" + rows.map(row => "| " + row + " |").join("\n")
               + "\n\n## Actions\n\n| Owner | Task |\n|---|---|\n| Ana | Contract offer<br>deadline Friday |\n| Ben | Budget |"
               + "\n\nQuestions go to xmpp:alice@example.org or https://example.com/plan."
    }

    function ask(text) {
        const input = item("chatInput")
        input.forceActiveFocus()
        input.text = text
        keyClick(Qt.Key_Return)
    }

    // A summary long enough to be read in pieces (over 256K characters), around where the first
    // piece ends: its blocks go on as they would in one reading.
    function test_summaryInPieces() {
        if (uiTest.env("MORVID_SHOTS").length === 0)
            skip("set MORVID_SHOTS=1 to write the screenshots")
        uiTest.setLanguage("en")
        const loader = createTemporaryObject(screenComponent, shots, { width: 1200, height: 800 })
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        chatEngine.scope = "recording"
        screen.loadRecording(meeting)
        verify(uiTest.waitForRows(screen))
        verify(item("chatPanel").visible)
        screen.setChatMessages([])
        const blocks = []
        let length = 0
        for (let n = 1; length < 300000; ++n) {
            const block = "## Section " + n + "\n\n- Item " + n + "a with **bold** text\n- Item " + n
                          + "b and https://example.com/" + n + "\n\nParagraph " + n
                          + " goes on about the plan, the budget and who owns what.\n\n> Quote " + n
                          + "\n\n1. First of " + n + "\n2. Second of " + n
            blocks.push(block)
            length += block.length + 2
        }
        const text = blocks.join("\n\n")
        const stored = screen.summaryContent
        screen.summaryContent = text
        const view = item("chatScrollArea")
        view.contentY = 0
        tryVerify(() => item("summaryMessage").ready, 30000)
        // The first piece ends before the last block at column 0 after a blank line within 256K
        // characters: in the section holding that place. Stepped to it through the list's rows,
        // as its height is an estimate until the rows in view are laid out.
        const cutSection = text.substring(0, 256 * 1024).split("## Section ").length - 1
        const list = item("markdownBlocks", item("summaryMessage"))
        const target = list.count * (cutSection - 1) / blocks.length
        for (let step = 0; step < 40; ++step) {
            uiTest.waitForFrame(screen)
            const top = list.indexAt(1, list.contentY + 1)
            if (top >= 0 && Math.abs(top - target) <= 2)
                break
            const rowHeight = view.contentHeight / list.count
            view.contentY = Math.max(0, view.contentY + ((top < 0 ? 0 : target - top)) * rowHeight)
        }
        for (const name of ["9a_summary_in_pieces", "9b_summary_in_pieces"]) {
            snap("en_1200x800_" + name)
            view.contentY += view.height - 60
        }
        screen.summaryContent = stored
    }

    function test_shots_data() {
        const rows = []
        for (const language of ["en", "de", "ja"])
            for (const size of [[1200, 800], [640, 480]])
                rows.push({ tag: language + "_" + size[0], language: language, w: size[0], h: size[1] })
        return rows
    }

    function test_shots(data) {
        if (uiTest.env("MORVID_SHOTS").length === 0)
            skip("set MORVID_SHOTS=1 to write the screenshots")
        uiTest.setLanguage(data.language)
        const loader = createTemporaryObject(screenComponent, shots, { width: data.w, height: data.h })
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        chatEngine.scope = "recording"
        screen.loadRecording(meeting)
        verify(uiTest.waitForRows(screen))
        // In the smallest window the panel starts hidden: opened as the chip does, without a
        // pointer left over the chip to raise its tip in the pictures.
        if (screen.compactLayout)
            screen.toggleChatPanel()
        verify(item("chatPanel").visible)
        chatEngine.clearHistory()
        screen.setChatMessages([])
        const prefix = data.language + "_" + data.w + "x" + data.h + "_"
        snap(prefix + "1_empty")

        // What a summary still to come waits for: the speech model, then the speakers (a new
        // summary over the old one, too).
        const stored = screen.summaryContent
        screen.summaryContent = ""
        screen.summaryAfterTranscript = true
        screen.summaryPending = true
        screen.processingStatus = "pending"
        snap(prefix + "1a_summaryWaitsForTheSpeechModel")
        verify(chatTest.installSummaryModel(finishing))
        screen.summaryAfterTranscript = false
        screen.processingStatus = "diarizing"
        snap(prefix + "1b_summaryWaitsForTheSpeakers")
        screen.summaryContent = stored
        screen.summaryPending = false
        screen.summaryRewriting = true
        snap(prefix + "1c_newSummaryWaitsForTheSpeakers")
        verify(chatTest.installSummaryModel(""))
        screen.loadRecording(meeting)
        verify(uiTest.waitForRows(screen))

        const question = data.language === "ja" ? "発売日はいつですか？" : data.language === "de" ? "Wann ist der Start?" : "When is the launch?"
        // Mid-answer, from a model that never stops; then stopped and cleared.
        chatTest.useModel(streamingModel)
        ask(question)
        tryVerify(() => screen.chatArea.streamingContent.length > 90, 60000)
        snap(prefix + "2_streaming")
        mouseClick(item("chatSendButton"))
        tryVerify(() => !chatEngine.generating, 60000)
        chatEngine.clearHistory()
        screen.setChatMessages([])
        screen.chatArea.streamingContent = ""

        chatTest.useModel(finishing)
        ask(question)
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        uiTest.waitForFrame(screen)
        mouseMove(screen, 1, 1)
        // The pointer over the answer shows its Copy pill; moved again until the hover is seen, as
        // other tests' windows on the same X server can take it away.
        let answerTurn = null
        tryVerify(() => (answerTurn = item("chatTurns").itemAt(1)) !== null, 10000, "the answer's turn is built")
        const answerText = item("assistantText", answerTurn)
        const copyRow = item("copyRow", answerTurn)
        let step = 0
        tryVerify(() => { mouseMove(answerText, 10 + (step++ % 4), 8); return copyRow.opacity === 1 })
        snap(prefix + "3_finished")

        screen.enterChatSelectionAt(1)
        screen.toggleChatSelection(-1, true)
        snap(prefix + "4_selection")
        screen.exitChatSelection()

        // A long conversation at its end and scrolled back into its middle: every turn in view is
        // drawn, though turns far out of view are not.
        const turns = []
        for (let i = 0; i < 40; ++i)
            turns.push(i % 2 ? { role: "assistant", content: answer(i) } : { role: "user", content: question + " (" + (i / 2 + 1) + ")" })
        screen.setChatMessages(turns)
        const view = item("chatScrollArea")
        uiTest.waitForFrame(screen)
        view.contentY = Math.max(0, view.contentHeight - view.height)
        snap(prefix + "5_long_end")
        view.contentY = Math.max(0, view.contentHeight / 2 - view.height / 2)
        snap(prefix + "6_long_middle")

        // A summary with a table wider than the panel, one with line breaks in its cells and an
        // xmpp: address; then a long answer from its start.
        screen.setChatMessages([])
        const meetingSummary = screen.summaryContent
        screen.summaryContent = wideSummary()
        view.contentY = 0
        tryVerify(() => item("summaryMessage").ready, 10000)
        snap(prefix + "7_wide_summary")
        // Scrolled a little: its lines pass under the scope chips, cut mid-line.
        view.contentY = 61
        snap(prefix + "7a_wide_summary_scrolled")
        // Its end: the cells with line breaks and the xmpp: address.
        view.contentY = Math.max(0, view.contentHeight - view.height)
        snap(prefix + "7b_wide_summary_end")
        // A little above it: the table whose cells hold line breaks.
        view.contentY = Math.max(0, view.contentHeight - view.height - 220)
        snap(prefix + "7c_wide_summary_breaks")
        view.contentY = 0
        screen.summaryContent = meetingSummary
        const paragraphs = []
        for (let p = 0; paragraphs.join("\n\n").length < 10240; ++p)
            paragraphs.push(p % 8 === 3 ? "| Owner | Task |\n|---|---|\n| Ana | Contract offer<br>deadline Friday |\n| Ben | Budget |"
                                  : "Paragraph " + p + ": the team went through the **launch** plan, the budget and who owns what.")
        screen.setChatMessages([{ role: "user", content: question }, { role: "assistant", content: paragraphs.join("\n\n") }])
        tryVerify(() => item("chatTurns").itemAt(1) !== null, 10000)
        tryVerify(() => item("assistantText", item("chatTurns").itemAt(1)).ready, 10000)
        // Placed as a user who scrolled back to its start: the list no longer follows the end.
        screen.chatArea.followTail = false
        ++screen.chatArea.holds
        view.contentY = item("chatTurns").itemAt(1).y
        snap(prefix + "8_long_answer")
        uiTest.setLanguage("en")
    }
}
