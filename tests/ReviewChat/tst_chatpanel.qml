import QtQuick
import QtTest
import QtQuick.Controls
import "qrc:/Qml/UIKit"

// The panel on the real chat engine: questions stream in from generated models, the cited
// recordings open from their chips, copies reach the X server's clipboard and links reach the
// desktop's URL handlers.
TestCase {
    id: testCase
    name: "ChatPanel"
    width: 1200
    height: 800
    visible: true
    when: windowShown && loader.status === Loader.Ready

    property var screen: null
    property int planning: -1
    property int launch: -1
    property int budget: -1
    property int folderId: -1
    property string answer: ""
    property string answering: ""
    property string endless: ""
    property string endlessParagraphs: ""
    property string thinking: ""
    property var streamedLengths: []

    // The real review screen, as the main window loads it.
    Loader {
        id: loader
        width: testCase.width
        height: testCase.height
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    Connections {
        target: screen ? screen.chatArea : null
        function onStreamingContentChanged() {
            if (screen.chatArea.streamingContent !== "")
                testCase.streamedLengths.push(screen.chatArea.streamingContent.length)
        }
    }

    function item(name) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    // A turn as the repeater holds it now (replaced delegates linger until deleted).
    function turn(index) {
        // A Repeater's delegate: waited for, it may be built after the model grows.
        let found = null
        tryVerify(() => (found = item("chatTurns").itemAt(index)) !== null, 10000, "no turn " + index)
        return found
    }

    // Laid out and drawn before the test points at them.
    function showTurns(turns) {
        screen.setChatMessages(turns)
        uiTest.waitForFrame(screen)
    }

    function initTestCase() {
        folderId = recordingManager.createFolder("Clients")
        planning = chatTest.addRecording("Planning", "Me: The launch moves to May.", "The **launch** moves.")
        launch = chatTest.addRecording("Launch review", "Others: May it is.", "", folderId)
        budget = chatTest.addRecording("Budget", "Me: Budget is fine.", "", folderId)
        // A generated model says each of its tokens once, so the answer repeats none.
        answer = "Launch moved to May [#" + launch + ", #" + budget + "]."
        answering = chatTest.answeringModel("answering", answer)
        endless = chatTest.answeringModel("endless", " alpha beta gamma delta", true)
        // Short paragraphs, slowly: the answer outgrows the list in few tokens, each token lays
        // out only the paragraph it ends (one paragraph growing for hundreds of tokens is laid out
        // anew for each of them), and the answer's token limit lies far beyond what a test reads
        // while it streams. A quick model reached that limit within seconds on a busy machine,
        // before the test had dragged the list, and the answer then never grew again.
        endlessParagraphs = chatTest.slowLoopingModel("endlessParagraphs", "Alpha beta gamma delta.\n\n")
        thinking = chatTest.answeringModel("thinking", "<think>Weighing it.</think>\n\nFriday.")
        verify(answering !== "" && endless !== "" && endlessParagraphs !== "" && thinking !== "", chatTest.modelError())
        chatTest.useModel(answering)
        screen = loader.item
        verify(screen !== null)
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
    }

    function init() {
        // A view destroyed with its placing deferred to a later turn skips it: no error logged.
        failOnWarning(/is not a function/)
        // Away from every chip, so that no tooltip of the last test stays up.
        mouseMove(screen, 1, screen.height - 1)
        chatEngine.scope = "recording"
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        chatEngine.clearHistory()
        screen.setChatMessages([])
        streamedLengths = []
        chatTest.clearOpenedUrls()
    }

    // A failed case leaves no short window, running answer or other model behind.
    function cleanup() {
        appSettings.autoSummarize = false
        loader.visible = true
        loader.height = testCase.height
        loader.width = testCase.width
        screen.chatPanelVisible = true
        uiTest.setLanguage("en")
        if (chatEngine.generating) {
            chatEngine.stopGeneration()
            tryVerify(() => !chatEngine.generating, 60000)
        }
        chatTest.useModel(answering)
    }

    function ask(text) {
        const input = item("chatInput")
        input.forceActiveFocus()
        input.text = text
        keyClick(Qt.Key_Return)
    }

    function test_questionStreamsAndCitesRecordings() {
        const row = item("thinkingRow")
        const waiting = []
        const watch = () => { if (row.visible) waiting.push(row.text) }
        row.textChanged.connect(watch)
        const lengths = []
        const count = () => lengths.push(screen.chatMessagesModel.length)
        screen.chatMessagesModelChanged.connect(count)
        ask("  When is the launch?  ")
        watch()
        // The question showed at once, trimmed, and the composer is empty.
        compare(screen.chatMessagesModel[0].content, "When is the launch?")
        compare(item("chatInput").text, "")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        compare(screen.chatMessagesModel[1].content, answer)
        row.textChanged.disconnect(watch)
        screen.chatMessagesModelChanged.disconnect(count)
        compare(lengths, [1, 2])
        compare(waiting[0], "Reading the transcript.")
        // The answer came piece by piece.
        verify(streamedLengths.length > 3, "pieces: " + streamedLengths.length)
        compare(screen.chatArea.streamingContent, "")
        verify(!item("streamingSlot").visible)
        // Chips in order of first citation, each recording once.
        const chipLaunch = item("sourceChip_" + launch)
        const chipBudget = item("sourceChip_" + budget)
        compare(chipLaunch.text, "#" + launch + "  Launch review")
        // The chips' row places them when it is next polished.
        tryVerify(() => chipLaunch.x < chipBudget.x || chipLaunch.y < chipBudget.y, 10000,
                  "chips at " + chipLaunch.x + "," + chipLaunch.y + " and " + chipBudget.x + "," + chipBudget.y)
        compare(findChild(screen, "sourceChip_" + planning), null)
        // A chip opens the cited recording with its own (empty) conversation; back again, the
        // first conversation is there.
        mouseClick(chipBudget)
        compare(screen.currentRecordingId, budget)
        compare(screen.chatMessagesModel.length, 0)
        verify(item("chatEmptyState").visible)
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        compare(screen.chatMessagesModel.length, 2)
    }

    function test_reasoningNeverShows() {
        chatTest.useModel(thinking)
        const seen = []
        const watch = () => seen.push(screen.chatArea.streamingContent)
        screen.chatArea.streamingContentChanged.connect(watch)
        ask("Which day?")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        screen.chatArea.streamingContentChanged.disconnect(watch)
        verify(seen.length > 0)
        for (const text of seen)
            verify(text.indexOf("think") < 0 && text.indexOf("Weighing") < 0, text)
        compare(screen.chatMessagesModel[1].content, "Friday.")
        chatTest.useModel(answering)
    }

    function test_hiddenPanelLearnsTheAnswerOnReload() {
        screen.chatPanelVisible = false
        screen.chatArea.submit("When is the launch?")
        compare(screen.chatMessagesModel.length, 1)
        tryVerify(() => !chatEngine.generating && recordingManager.getChatMessages(planning).length === 2, 60000)
        // The engine finished and stored the answer; the hidden panel did not add it.
        compare(screen.chatMessagesModel.length, 1)
        screen.chatPanelVisible = true
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        compare(screen.chatMessagesModel.length, 2)
        compare(screen.chatMessagesModel[1].content, answer)
    }

    // Leaving the recording (the screen is hidden, never destroyed) and opening it again, as the
    // main window does, keeps the chat's model and the transcript it has read: the next question
    // loads nothing and reads on from the last one. An answer under way goes on while the screen
    // is hidden. A new model file still frees the model.
    function test_leavingKeepsTheChatModel() {
        ask("When is the launch?")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        const loads = chatTest.logCount("Loading llama model: " + answering)
        const reused = chatTest.logCount("prefixReused=yes")
        loader.visible = false
        verify(chatTest.chatHoldsModel())
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        loader.visible = true
        compare(screen.chatMessagesModel.length, 2)
        ask("And the budget?")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 4, 60000)
        compare(screen.chatMessagesModel[3].content, answer)
        compare(chatTest.logCount("Loading llama model: " + answering), loads, "the model was loaded again")
        compare(chatTest.logCount("prefixReused=yes"), reused + 1, "the transcript was read again")

        chatTest.useModel(endless)
        verify(!chatTest.chatHoldsModel())
        ask("Talk")
        tryVerify(() => screen.chatArea.streamingContent.length > 10, 60000)
        loader.visible = false
        verify(chatEngine.generating)
        const before = chatEngine.streamedReply().length
        tryVerify(() => chatEngine.streamedReply().length > before + 10, 60000, "the answer goes on")
        chatEngine.stopGeneration()
        tryVerify(() => !chatEngine.generating, 60000)
        verify(chatTest.chatHoldsModel())
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        loader.visible = true
        compare(screen.chatMessagesModel.length, 6)
    }

    function test_keys() {
        const input = item("chatInput")
        input.forceActiveFocus()
        input.text = "   \n  "
        keyClick(Qt.Key_Return)
        compare(screen.chatMessagesModel.length, 0)
        compare(input.text, "   \n  ")
        input.text = "first"
        input.cursorPosition = 5
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        keyClick(Qt.Key_S)
        compare(input.text, "first\ns")
        // Ctrl+Enter on the keypad sends, with the line break kept inside the question.
        keyClick(Qt.Key_Enter, Qt.ControlModifier | Qt.KeypadModifier)
        compare(screen.chatMessagesModel[0].content, "first\ns")
        tryVerify(() => !chatEngine.generating, 60000)
        // Enter while an answer is being written (one that never ends) sends nothing and keeps the text.
        chatTest.useModel(endless)
        screen.setChatMessages([])
        ask("Talk")
        tryVerify(() => screen.chatArea.streamingContent.length > 10, 60000)
        input.forceActiveFocus()
        input.text = "more"
        keyClick(Qt.Key_Return)
        compare(screen.chatMessagesModel.length, 1)
        compare(input.text, "more")
        chatEngine.stopGeneration()
        tryVerify(() => !chatEngine.generating, 60000)
        compare(input.text, "more")
        chatTest.useModel(answering)
    }

    function test_composerHeightIsClamped() {
        const input = item("chatInput")
        const scroll = item("composerScroll")
        const frame = item("chatComposer")
        input.text = ""
        compare(scroll.height, 36)
        compare(frame.height, 52)
        input.text = "line\n".repeat(30)
        tryCompare(scroll, "height", 140)
        compare(frame.height, 156)
        input.text = ""
    }

    function test_blockedWhileTranscribing_data() {
        return [
            { tag: "pending", status: "pending", scope: "all", ready: false },
            { tag: "transcribing", status: "transcribing", scope: "recording", ready: false },
            { tag: "diarizing", status: "diarizing", scope: "recording", ready: true }
        ]
    }

    function test_blockedWhileTranscribing(data) {
        screen.processingStatus = data.status
        chatEngine.scope = data.scope
        compare(screen.chatArea.transcriptReady, data.ready)
        mouseClick(item("suggestion_1"))
        compare(screen.chatMessagesModel.length, data.ready ? 1 : 0)
        if (!data.ready)
            compare(item("chatInput").placeholderText, "You can ask once the transcript is ready…")
        tryVerify(() => !chatEngine.generating, 60000)
        screen.processingStatus = "completed"
    }

    // The composer's icons on a dark ground, one image pixel per screen pixel.
    Component {
        id: iconProbe
        Rectangle {
            property alias source: probeImage.source
            z: 100
            width: 24
            height: 24
            color: "#102030"
            Image {
                id: probeImage
                anchors.fill: parent
                sourceSize: Qt.size(24, 24)
            }
        }
    }

    // An upward arrow in strokes only, and a small square with rounded corners: what is drawn,
    // and where the ground stays bare (a paper plane or a full-size square would cover it).
    function test_composerIcons_data() {
        const arrow = { painted: [[12, 17], [12, 8], [7, 9], [16, 9]],
                        bare: [[20, 4], [3, 3], [4, 20], [20, 20], [12, 22], [8, 15], [16, 15]] }
        return [
            { tag: "send", name: "Send", colour: "#4a5565", painted: arrow.painted, bare: arrow.bare },
            { tag: "send light", name: "SendLight", colour: "#ffffff", painted: arrow.painted, bare: arrow.bare },
            { tag: "stop", name: "StopLight", colour: "#ffffff", painted: [[12, 12], [6, 6], [17, 17], [5, 12]],
              bare: [[4, 4], [3, 12], [20, 12], [12, 20], [19, 19]] }
        ]
    }

    function test_composerIcons(data) {
        const probe = createTemporaryObject(iconProbe, testCase,
                                            { source: "qrc:/Images/General/" + data.name + ".svg" })
        tryCompare(probe.children[0], "status", Image.Ready)
        uiTest.waitForFrame(probe)
        const image = grabImage(probe)
        for (const at of data.painted)
            compare(String(image.pixel(at[0], at[1])), data.colour, "painted at " + at)
        for (const at of data.bare)
            compare(String(image.pixel(at[0], at[1])), "#102030", "bare at " + at)
    }

    function test_stopKeepsWhatWasWritten() {
        chatTest.useModel(endless)
        ask("Talk")
        tryVerify(() => screen.chatArea.streamingContent.length > 40, 60000)
        compare(item("chatSendIcon").source.toString(), "qrc:/Images/General/StopLight.svg")
        compare(item("chatSendIcon").width, 14)
        compare(item("chatSendIcon").height, 14)
        mouseClick(item("chatSendButton"))
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        verify(screen.chatMessagesModel[1].content.indexOf("alpha beta") >= 0)
        chatTest.useModel(answering)
    }

    function storedTurns(id) {
        return recordingManager.getChatMessages(id).map(t => t.role + ": " + t.content)
    }

    // Reloads of the open recording while an answer streams (a speaker renamed, opening it again
    // from the library) let the answer go on; opening another recording ends it as stopped. What
    // is stored stays a question followed by its answer, and no half-written block is left.
    function test_reloadsDuringAnAnswer() {
        const id = chatTest.addRecording("Streaming", "Me: Talk about the plan.", "")
        verify(recordingManager.setTimecodeSpeaker(id, recordingManager.getTimecodes(id)[0].id, -1, "speaker_1"))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        chatTest.useModel(endless)
        ask("Talk")
        tryVerify(() => screen.chatArea.streamingContent.length > 10, 60000)
        // A rename reloads speakers, transcript and the chat context.
        verify(recordingManager.renameSpeaker(recordingManager.getSpeakers(id)[0].id, "Ana"))
        verify(chatEngine.generating)
        let before = screen.chatArea.streamingContent.length
        tryVerify(() => screen.chatArea.streamingContent.length > before + 10, 60000, "the answer goes on")
        // Opened again from the library: the question and the text so far stay, and it goes on.
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(chatEngine.generating)
        compare(screen.chatMessagesModel.length, 1)
        compare(screen.chatMessagesModel[0].content, "Talk")
        verify(screen.chatArea.streamingContent.length >= before)
        before = screen.chatArea.streamingContent.length
        tryVerify(() => screen.chatArea.streamingContent.length > before + 10, 60000, "the answer goes on")
        chatEngine.stopGeneration()
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        compare(screen.chatArea.streamingContent, "")
        const first = screen.chatMessagesModel[1].content
        verify(first.indexOf("alpha beta") >= 0)
        compare(storedTurns(id), ["user: Talk", "assistant: " + first])

        // Another recording opened while the next answer streams ends that answer as stopped.
        ask("More")
        tryVerify(() => screen.chatArea.streamingContent.length > 10, 60000)
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        verify(!chatEngine.generating)
        compare(screen.chatArea.streamingContent, "")
        const stored = storedTurns(id)
        compare(stored.length, 4)
        compare(stored[2], "user: More")
        verify(stored[3].indexOf("assistant: alpha beta") === 0, stored[3])
        // Back on the first recording, the next question follows an answer.
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        compare(screen.chatMessagesModel.map(t => t.role), ["user", "assistant", "user", "assistant"])
        chatTest.useModel(answering)
        ask("When is the launch?")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 6, 60000)
        const roles = recordingManager.getChatMessages(id).map(t => t.role)
        compare(roles, ["user", "assistant", "user", "assistant", "user", "assistant"])
    }

    // The answer may take back a few pixels (a paragraph's end) while the user holds the list at
    // its end; the list, pulled up to its new end under the user's hand, does not follow the
    // answer again, and stays where the user lets go of it. Where the user leaves it at its end,
    // it follows again.
    function test_answerShrinkingUnderTheUsersHoldDoesNotFollowAgain() {
        loader.height = 420
        const turns = []
        for (let i = 0; i < 6; ++i)
            turns.push({ role: i % 2 ? "assistant" : "user", content: (i % 2 ? "Answer " : "Question ") + i })
        showTurns(turns)
        screen.chatArea.streamingContent = "Alpha beta.\n\nGamma delta.\n\nEpsilon zeta."
        const view = item("chatScrollArea")
        tryVerify(() => view.contentHeight > view.height + 120)
        // Its turns are laid out over a few frames: scrolled until it rests at its end.
        tryVerify(() => {
            screen.scrollChatToEnd()
            uiTest.waitForFrame(view)
            return view.atEnd
        })
        verify(screen.chatArea.followTail)
        const x = view.width / 2
        mousePress(view, x, 40)
        for (let y = 45; !view.dragging && y < 100; y += 5)
            mouseMove(view, x, y)
        verify(view.dragging, "the list is dragged")
        verify(!screen.chatArea.followTail)
        const tall = view.contentHeight
        screen.chatArea.streamingContent = "Alpha beta.\n\nGamma delta."
        uiTest.waitForFrame(view)
        verify(view.contentHeight < tall, "the answer took back its last paragraph")
        mouseMove(view, x, 150)
        mouseMove(view, x, 200)
        mouseRelease(view, x, 200)
        view.cancelFlick()
        tryVerify(() => !view.moving)
        verify(!view.atEnd)
        verify(!screen.chatArea.followTail)
        verify(item("latestPill").visible)
        // Taken back past its end by the user, the list settles there and follows again.
        mouseDrag(view, x, view.height - 10, 0, -3 * view.height)
        tryVerify(() => !view.moving)
        verify(view.atEnd)
        verify(screen.chatArea.followTail)
        verify(!item("latestPill").visible)
        screen.chatArea.streamingContent = ""
        loader.height = testCase.height
    }

    // A scroll to the end asked for while the answer was being followed, that only comes round
    // once the user has taken hold of the list (on a busy machine, after the release), leaves
    // the list where the user put it.
    function test_scrollAskedBeforeTheUserTookHoldStaysAway() {
        loader.height = 420
        chatTest.useModel(endlessParagraphs)
        ask("Talk")
        const view = item("chatScrollArea")
        tryVerify(() => view.contentHeight > view.height + 120, 120000)
        tryVerify(() => view.atEnd)
        verify(screen.chatArea.followTail)
        screen.scrollChatToEnd()
        // The user's hold, before the scroll asked for comes round: the list reports its
        // movement and stands where the drag left it.
        view.movementStarted()
        view.contentY = view.contentY - 60
        view.movementEnded()
        const kept = view.contentY
        wait(0)
        uiTest.waitForFrame(view)
        verify(!screen.chatArea.followTail)
        fuzzyCompare(view.contentY, kept, 1)
        chatEngine.stopGeneration()
        tryVerify(() => !chatEngine.generating, 60000)
        chatTest.useModel(answering)
        loader.height = testCase.height
    }

    // A scroll to the end asked for because the list followed its end (an answer's height settling
    // as its blocks are laid out) stays away once the list was let go of before it comes round: the
    // place the user went to is kept. One asked while the list did not follow (an answer done)
    // still goes to the end.
    function test_scrollAskedWhileFollowingStaysAwayOnceLetGo_data() {
        return [{ tag: "asked while following", following: true, kept: true },
                { tag: "asked while away", following: false, kept: false }]
    }
    function test_scrollAskedWhileFollowingStaysAwayOnceLetGo(data) {
        loader.height = 420
        const turns = []
        for (let i = 0; i < 12; ++i)
            turns.push({ role: i % 2 ? "assistant" : "user", content: (i % 2 ? "Answer " : "Question ") + i })
        showTurns(turns)
        const view = item("chatScrollArea")
        tryVerify(() => view.contentHeight > view.height + 120)
        tryVerify(() => {
            screen.scrollChatToEnd()
            uiTest.waitForFrame(view)
            return view.atEnd
        })
        screen.chatArea.followTail = data.following
        screen.scrollChatToEnd()
        screen.chatArea.followTail = false
        view.contentY = 0
        wait(0)
        uiTest.waitForFrame(view)
        if (data.kept)
            compare(view.contentY, 0)
        else
            verify(view.atEnd, view.contentY)
        loader.height = testCase.height
    }

    function test_scrollingUpStopsFollowing() {
        // A short window, so that a few lines of answer outgrow the list.
        loader.height = 420
        chatTest.useModel(endlessParagraphs)
        ask("Talk")
        const view = item("chatScrollArea")
        tryVerify(() => view.contentHeight > view.height + 120, 120000)
        tryVerify(() => view.atEnd)
        verify(screen.chatArea.followTail)
        verify(!item("latestPill").visible)
        // Where the list went, and when it followed, for a list seen back at the end (once in
        // dozens of loaded runs, never when asked for).
        const moves = []
        const record = what => moves.push(what + ": y " + view.contentY.toFixed(1) + " of " + view.contentHeight.toFixed(1)
                                          + (screen.chatArea.followTail ? ", following" : "")
                                          + (view.dragging ? ", dragged" : "") + (view.flicking ? ", flicked" : "")
                                          + ", streamed " + screen.chatArea.streamingContent.length
                                          + (chatEngine.loading ? ", loading" : ""))
        const watched = [[view.contentYChanged, () => record("moved")],
                         [view.contentHeightChanged, () => record("grew")],
                         [screen.chatArea.followTailChanged, () => record("following changed")],
                         [view.movementStarted, () => record("movement started")],
                         [view.movementEnded, () => record("movement ended")]]
        watched.forEach(w => w[0].connect(w[1]))
        // The user drags the list down to read back: following stops and the pill shows.
        let movements = 0
        const counted = () => { ++movements }
        view.movementStarted.connect(counted)
        record("drag")
        mouseDrag(view, view.width / 2, 40, 0, 160)
        record("released")
        view.movementStarted.disconnect(counted)
        // Tells a drag the list did not take from a list taken back to the end afterwards.
        verify(movements > 0, "the drag moves the list")
        for (const deadline = Date.now() + 5000; screen.chatArea.followTail && Date.now() < deadline;)
            wait(50)
        watched.forEach(w => w[0].disconnect(w[1]))
        if (screen.chatArea.followTail)
            fail("the list follows the answer again:\n" + moves.join("\n"))
        tryVerify(() => item("latestPill").visible)
        // The release may fling the list on, for as many frames as a busy machine takes to draw;
        // the user's touch stops it where the drag left the list.
        view.cancelFlick()
        verify(!view.moving)
        verify(!screen.chatArea.followTail)
        const kept = view.contentY
        const height = view.contentHeight
        tryVerify(() => view.contentHeight > height + 40, 60000)
        // A list stopped between pixels settles on the nearest whole one; a pull towards the end
        // would move it by the text that came.
        fuzzyCompare(view.contentY, kept, 1)
        // The pill jumps to the end and follows again.
        mouseClick(item("latestPill"))
        verify(screen.chatArea.followTail)
        tryVerify(() => view.atEnd)
        verify(!item("latestPill").visible)
        chatEngine.stopGeneration()
        tryVerify(() => !chatEngine.generating, 60000)
        chatTest.useModel(answering)
        loader.height = testCase.height
    }

    // In a long conversation a turn more than a screen away from what the list shows is not drawn,
    // and is again when the list comes back to it; every turn keeps its place. Drawn, the whole
    // conversation's geometry stayed with the window, growing with every answer.
    function test_turnsFarOutOfViewAreNotDrawn() {
        const turns = []
        for (let i = 0; i < 60; ++i)
            turns.push({ role: i % 2 ? "assistant" : "user", content: (i % 2 ? "Answer " : "Question ") + i })
        showTurns(turns)
        const view = item("chatScrollArea")
        const placed = turn(30).y
        view.contentY = Math.max(0, view.contentHeight - view.height)
        uiTest.waitForFrame(screen)
        verify(view.contentHeight > 4 * view.height, "too short to leave turns far behind: " + view.contentHeight)
        compare(turn(59).opacity, 1)
        compare(turn(0).opacity, 0)
        compare(turn(30).y, placed)
        view.contentY = 0
        uiTest.waitForFrame(screen)
        compare(turn(0).opacity, 1)
        compare(turn(59).opacity, 0)
        compare(turn(30).y, placed)
    }

    function test_turnMenuOffersThePairOnceAnswered() {
        showTurns([{ role: "user", content: "q" }, { role: "user", content: "q2" }, { role: "assistant", content: "a2" }])
        const menu = screen.chatMessageMenu
        const view = item("chatScrollArea")
        view.contentY = 0
        uiTest.waitForFrame(screen)
        mouseClick(turn(0), 10, 10, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(menu.turnIndex, 0)
        compare(menu.pair, null)
        menu.close()
        tryCompare(menu, "opened", false)
        mouseClick(turn(1), turn(1).width - 10, 10, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(menu.pair, [1, 2])
        menu.close()
        tryCompare(menu, "opened", false)
        // In selection mode a right click opens nothing.
        screen.enterChatSelection()
        mouseClick(turn(2), 10, 10, Qt.RightButton)
        verify(!menu.opened)
        screen.exitChatSelection()
    }

    function test_errorIsShownNotStored() {
        chatTest.useModel("/nonexistent/model.gguf")
        ask("Anything?")
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        compare(screen.chatMessagesModel[1].content,
                "Error: The AI model could not be loaded. Check the AI Models section in Settings.")
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        compare(screen.chatMessagesModel.length, 0)
        chatTest.useModel(answering)
    }

    function test_linksOpenOnlyForWebAndMail() {
        showTurns([{ role: "user", content: "**x** [y](file:///etc/passwd)" },
                                { role: "assistant", content: "See [a](https://example.com)" }])
        // A question shows its Markdown characters as typed.
        compare(findChild(turn(0), "userText").text, "**x** [y](file:///etc/passwd)")
        compare(findChild(turn(0), "userText").textFormat, Text.PlainText)
        const text = findChild(turn(1), "assistantText")
        for (const link of ["https://example.com", "file:///etc/passwd", "smb://host/share", "mailto:a@example.com",
                            "ms-settings:privacy-microphone", "http://example.org/x", "relative/page.html"])
            text.linkActivated(link)
        compare(chatTest.openedUrls(), ["https://example.com", "mailto:a@example.com", "http://example.org/x"])
        chatTest.clearOpenedUrls()
        item("summaryMessage").linkActivated("file:///home")
        item("summaryMessage").linkActivated("https://example.com/s")
        compare(chatTest.openedUrls(), ["https://example.com/s"])
    }

    // The text a Markdown view shows, as the user reads it, once its text is converted and laid out.
    function shownText(view) {
        tryVerify(() => view.ready, 10000, "text not converted")
        uiTest.waitForFrame(view)
        return uiTest.shownBlocks(view).join("\n")
    }

    // Returns once a request sent now has been answered: the engine's network requests go out in
    // order, so anything the screen asked for before has reached the server by then.
    function serverRoundTrip() {
        let done = false
        const request = new XMLHttpRequest()
        request.onreadystatechange = () => { if (request.readyState === XMLHttpRequest.DONE) done = true }
        request.open("GET", chatTest.serverUrl("/round-trip"))
        request.send()
        tryVerify(() => done, 10000)
    }

    // Markup in an answer, the summary or an answer being written is text: it shows as typed, the
    // text after it stays, images show their alt text, and nothing is fetched from anywhere.
    function test_markupIsShownAsTyped_data() {
        const url = chatTest.serverUrl("/x.png")
        return [
            { tag: "img", md: "A <img src=" + url + "> B", shown: "A <img src=" + url + "> B" },
            { tag: "relative img", md: "<img src=x> B", shown: "<img src=x> B" },
            { tag: "img inside img", md: "<im<img/>g src=" + url + ">rest of the answer",
              shown: "<im<img/>g src=" + url + ">rest of the answer" },
            { tag: "style block", md: "<style>p { background-image: url(" + url + ") }</style>\n\nAfter",
              shown: "<style>p { background-image: url(" + url + ") }</style>\nAfter" },
            { tag: "style attribute", md: "<p style=\"background-image: url(" + url + ")\">t</p>",
              shown: "<p style=\"background-image: url(" + url + ")\">t</p>" },
            { tag: "bold tag", md: "<b>x</b> & y", shown: "<b>x</b> & y" },
            { tag: "markdown image", md: "A ![chart](" + url + ") B", shown: "A chart B" },
            // A reference needs its definition, which a streamed answer may not have yet.
            { tag: "reference image", md: "A ![r][ref] B\n\n[ref]: " + url, shown: "A r B", finishedOnly: true },
            { tag: "local image", md: "Sum ![pic](file:///etc/p.png)", shown: "Sum pic" }
        ]
    }
    function test_markupIsShownAsTyped(data) {
        showTurns([{ role: "user", content: "q" }, { role: "assistant", content: data.md }])
        screen.summaryContent = data.md
        const streaming = createTemporaryObject(Qt.createComponent("qrc:/Qml/Components/ChatStreamingText.qml"),
                                                testCase, { width: 400 })
        verify(streaming !== null)
        streaming.content = data.md
        uiTest.waitForFrame(screen)
        uiTest.waitForFrame(streaming)
        compare(shownText(findChild(turn(1), "assistantText")), data.shown)
        compare(shownText(item("summaryMessage")), data.shown)
        if (!data.finishedOnly)
            compare(shownText(streaming), data.shown)
        serverRoundTrip()
        compare(chatTest.serverRequests("/x.png"), 0)
        screen.summaryContent = "The **launch** moves."
        if (data.summaryModel)
            verify(chatTest.installSummaryModel(""))
    }

    // The model's single line breaks stay in what the panel shows; a copy keeps the Markdown.
    function test_linesStay() {
        screen.summaryContent = "**Sum**\nnext"
        compare(shownText(item("summaryMessage")), "Sum\nnext")
        screen.summaryContent = "The **launch** moves."
    }

    function test_copying() {
        showTurns([{ role: "user", content: "q" }, { role: "assistant", content: "a *md*" },
                                { role: "user", content: "q2" }, { role: "assistant", content: "a2" }])
        // The answer's Copy pill: the stored Markdown, no prefix.
        const pill = findChild(turn(1), "copyPill")
        const row = findChild(turn(1), "copyRow")
        let step = 0
        tryVerify(() => { mouseMove(pill, 6 + (step++ % 4), 6); return row.opacity === 1 })
        mouseClick(pill)
        tryVerify(() => chatTest.clipboardText() === "a *md*", 5000)
        compare(item("chatCopyToastText").text, "1 message copied")
        // The menu's pair copy.
        screen.chatMessageMenu.turnIndex = 0
        compare(screen.chatMessageMenu.pair, [0, 1])
        screen.copyChatIndicesToClipboard(screen.chatMessageMenu.pair)
        tryVerify(() => chatTest.clipboardText() === "Q: q\n\nA: a *md*", 5000)
        compare(item("chatCopyToastText").text, "2 messages copied")
        // The summary and three turns picked: four parts, ascending.
        screen.enterChatSelection()
        for (const index of [3, -1, 0, 1])
            screen.toggleChatSelection(index, false)
        compare(item("selectionCountLabel").text, "4 selected")
        mouseClick(item("selectionCopyPill"))
        tryVerify(() => chatTest.clipboardText() === "Summary\n\nThe **launch** moves.\n\nQ: q\n\nA: a *md*\n\nA: a2", 5000)
        compare(item("chatCopyToastText").text, "4 messages copied")
        verify(!screen.chatSelectionMode)
        // Blank text is not copied and shows no toast.
        tryCompare(item("chatCopyToast"), "opacity", 0, 5000)
        chatTest.setClipboardText("kept")
        verify(!screen.copyTextToClipboard("  \n"))
        compare(chatTest.clipboardText(), "kept")
        compare(item("chatCopyToast").opacity, 0)
    }

    function test_selectionMode() {
        showTurns([{ role: "user", content: "q" }, { role: "assistant", content: "a" },
                                { role: "user", content: "q2" }, { role: "assistant", content: "a2" }])
        verify(item("selectLink").visible)
        mouseClick(item("selectLink"))
        verify(screen.chatSelectionMode)
        compare(item("selectionCountLabel").text, "Click the questions and answers you need")
        compare(item("selectionCopyPill").opacity, 0.4)
        verify(!item("chatContextNote").visible)
        // Clicks on turns: a plain click, then a Shift range; the summary's circle too.
        mouseClick(turn(1))
        mouseClick(turn(3), 5, 5, Qt.LeftButton, Qt.ShiftModifier)
        compare(screen.sortedChatSelection(), [1, 2, 3])
        mouseClick(item("summaryTurn"), 5, 5, Qt.LeftButton, Qt.ShiftModifier)
        compare(screen.sortedChatSelection(), [-1, 0, 1, 2, 3])
        verify(!item("selectAllLink").visible)
        compare(screen.selectedChatTurnCount, 4)
        // Escape is a window shortcut: it needs the window to have the keyboard (other tests'
        // windows share the X server).
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
        keyClick(Qt.Key_Escape)
        verify(!screen.chatSelectionMode)
        compare(screen.chatSelectionCount, 0)
        // Unticking the only picked item leaves the mode; Escape outside the mode does nothing.
        screen.enterChatSelectionAt(2)
        mouseClick(turn(2))
        verify(!screen.chatSelectionMode)
        // The export narrows to the picked turns.
        screen.includeChatInExport = true
        screen.enterChatSelectionAt(3)
        compare(screen.exportChatMarkdown(), "a2")
        screen.setChatMessages([])
        verify(!screen.chatSelectionMode)
        screen.includeChatInExport = false
    }

    function test_scopeFollowsTheFolder() {
        screen.loadRecording(launch)
        verify(uiTest.waitForRows(screen))
        verify(item("scopeChip_folder").visible)
        mouseClick(item("scopeChip_folder"))
        compare(chatEngine.scope, "folder")
        compare(item("emptyHeading").text, "Ask anything about the recordings in \"Clients\"")
        recordingManager.setRecordingFolder(launch, 0)
        tryCompare(chatEngine, "scope", "recording")
        verify(!item("scopeChip_folder").visible)
        recordingManager.setRecordingFolder(launch, folderId)
        tryVerify(() => item("scopeChip_folder").visible)
        compare(chatEngine.scope, "recording")
        mouseClick(item("scopeChip_all"))
        compare(item("emptyHeading").text, "Ask anything about all your recordings")
    }

    function test_libraryQuestionNamesWhatItReads() {
        mouseClick(item("scopeChip_all"))
        const row = item("thinkingRow")
        const seen = []
        const watch = () => { if (row.visible) seen.push(row.text) }
        row.textChanged.connect(watch)
        ask("Where was May decided?")
        watch()
        tryVerify(() => !chatEngine.generating && screen.chatMessagesModel.length === 2, 60000)
        uiTest.waitForFrame(screen)
        row.textChanged.disconnect(watch)
        // The first waiting text names what the engine gathered for the answer.
        const titles = chatEngine.searchedRecordings
        verify(titles.length > 0)
        compare(seen[0], "Reading " + titles.length + (titles.length === 1 ? " recording: " : " recordings: ") + titles.join(", ") + ".")
        // Clear questions empties the list and the store.
        uiTest.waitForFrame(screen)
        mouseClick(item("clearQuestionsLink"))
        compare(screen.chatMessagesModel.length, 0)
        compare(recordingManager.getChatMessages(planning).length, 0)
    }

    function test_summaryStates_data() {
        return [
            { tag: "absent", summary: "", pending: false, rewriting: false, status: "completed", segments: 0,
              visible: false, offer: false, writing: false, rewrite: false, body: false },
            { tag: "offer", summary: "", pending: false, rewriting: false, status: "completed", segments: 3,
              visible: true, offer: true, writing: false, rewrite: false, body: false },
            { tag: "writing", summary: "", pending: true, rewriting: false, status: "summarizing", segments: 3,
              visible: true, offer: false, writing: true, rewrite: false, body: false },
            { tag: "shown", summary: "Text", pending: false, rewriting: false, status: "completed", segments: 3,
              visible: true, offer: false, writing: false, rewrite: false, body: true },
            { tag: "rewriting", summary: "Text", pending: false, rewriting: true, status: "summarizing", segments: 3,
              visible: true, offer: false, writing: false, rewrite: true, body: true },
            // Queued with no summary model installed (this library has none): it says what it waits for.
            { tag: "waiting for a model", summary: "", pending: true, rewriting: false, status: "pending", segments: 3,
              visible: true, offer: false, writing: false, rewrite: false, body: false, waitingModel: true },
            // The transcript is in and the speakers are told apart; the summary model is there.
            { tag: "identifying speakers", summary: "", pending: true, rewriting: false, status: "diarizing", segments: 3,
              visible: true, offer: false, writing: false, rewrite: false, body: false, summaryModel: true,
              stage: "Identifying speakers", note: "The summary is written when this is done." },
            { tag: "identifying speakers, summary shown", summary: "Text", pending: false, rewriting: true, status: "diarizing",
              segments: 3, visible: true, offer: false, writing: false, rewrite: false, body: true, summaryModel: true,
              stage: "Identifying speakers", note: "A new summary is written when this is done." }
        ]
    }

    function test_summaryStates(data) {
        if (data.summaryModel)
            verify(chatTest.installSummaryModel(answering))
        screen.summaryContent = data.summary
        screen.summaryPending = data.pending
        screen.summaryRewriting = data.rewriting
        screen.processingStatus = data.status
        screen.setTranscriptSegments(data.segments > 0 ? [{ startTime: 0, endTime: 5, text: "Hello" }] : [])
        compare(item("summaryTurn").visible, data.visible)
        compare(item("summaryOffer").visible, data.offer)
        compare(item("summaryWritingLine").visible, data.writing)
        compare(item("summaryRewritingLine").visible, data.rewrite)
        compare(item("summaryBody").visible, data.body)
        compare(item("summaryWaitingForModelLine").visible, data.waitingModel === true)
        compare(item("summaryStageBlock").visible, data.stage !== undefined)
        if (data.stage !== undefined) {
            verify(item("summaryStageLine").text.startsWith(data.stage + "."), item("summaryStageLine").text)
            compare(item("summaryStageNote").text, data.note)
        }
        if (data.rewrite) {
            tryCompare(item("summaryMessage"), "opacity", 0.45)
            verify(!item("summaryAgainPill").visible)
        }
        if (data.writing)
            tryVerify(() => item("summaryWritingLine").text === "Writing the summary..", 3000)
        screen.summaryPending = false
        screen.summaryRewriting = false
        screen.processingStatus = "completed"
        screen.setTranscriptSegments([{ startTime: 0, endTime: 5, text: "Hello" }])
        screen.summaryContent = "The **launch** moves."
    }

    // "Generate summary" from the offer to the written summary, and each way it can end without
    // one: no summary model to write it, and a pass whose model writes nothing usable. Each says
    // so in the panel that asked, and the offer comes back.
    function test_missingSummaryIsOfferedAndWritten() {
        const id = chatTest.addRecording("Call without notes", "Me: We should write this down.", "", 0, true)
        verify(id > 0)
        verify(chatTest.installSummaryModel(""))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(item("summaryOffer").visible)
        compare(item("summaryOfferText").text, "No summary yet.")
        verify(!item("summaryWritingLine").visible)
        mouseClick(item("generateSummaryButton"))
        // The queue took the request; with no model to write it the panel says what it waits for.
        compare(recordingManager.peekRerunRequest(id).stage, "summary")
        tryVerify(() => item("summaryWaitingForModelLine").visible, 5000)
        verify(!item("summaryWritingLine").visible)
        verify(!item("summaryOffer").visible)
        compare(item("summaryWaitingForModelLine").text,
                "No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.")

        // The model arrives, the queue runs the request, and the model writes nothing usable.
        const empty = chatTest.answeringModel("reasoning-only", "<think>Nothing here.</think>")
        verify(empty !== "", chatTest.modelError())
        verify(chatTest.installSummaryModel(empty))
        tryVerify(() => !item("summaryWaitingForModelLine").visible, 5000)
        chatTest.startQueue()
        tryVerify(() => item("summaryErrorText").visible, 120000, "the failed pass is reported")
        compare(item("summaryErrorText").text,
                "The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.")
        verify(!item("summaryWritingLine").visible)
        tryVerify(() => item("summaryOffer").visible, 10000)
        // Reopened later, the recording still says why it has no summary.
        screen.loadRecording(planning)
        verify(uiTest.waitForRows(screen))
        verify(!item("summaryErrorText").visible)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(item("summaryErrorText").visible)

        // Trying again clears the notice while the new pass runs; it says so again when that one
        // fails too.
        mouseClick(item("generateSummaryButton"))
        verify(!item("summaryErrorText").visible)
        verify(item("summaryWritingLine").visible)
        chatTest.startQueue()
        tryVerify(() => item("summaryErrorText").visible, 120000, "the second failure is reported")
        verify(!item("summaryWritingLine").visible)
        verify(chatTest.installSummaryModel(""))
    }

    // What the summary panel said while a recording went through the real pipeline, noted each
    // time it changed (a pass of the generated models is over too quickly to poll), with the
    // pipeline's state for the recording on screen at that moment: "other" while the queue works
    // on another recording.
    property var panelSaid: []

    function notePanel() {
        let text = ""
        for (const name of ["summaryWritingLine", "summaryRewritingLine", "summaryStageLine", "summaryWaitingForModelLine"]) {
            const line = findChild(screen, name)
            if (line && line.visible) {
                text = line.text.replace(/\.+$/, "")
                break
            }
        }
        const note = findChild(screen, "summaryStageNote")
        const current = processingQueueManager.currentRecordingId === screen.currentRecordingId
        const said = { text: text, note: note && note.visible ? note.text : "", status: screen.processingStatus,
                       queue: current ? processingQueueManager.currentStage
                                      : processingQueueManager.isProcessing ? "other" : "idle" }
        const last = panelSaid.length > 0 ? panelSaid[panelSaid.length - 1] : null
        if (!last || last.text !== said.text || last.note !== said.note)
            panelSaid.push(said)
    }

    property bool panelWatched: false

    function watchPanel(on) {
        if (on === panelWatched)
            return
        panelWatched = on
        for (const name of ["summaryWritingLine", "summaryRewritingLine", "summaryStageLine", "summaryWaitingForModelLine"]) {
            const line = findChild(screen, name)
            if (!line)
                continue
            for (const change of [line.textChanged, line.visibleChanged]) {
                if (on)
                    change.connect(notePanel)
                else
                    change.disconnect(notePanel)
            }
        }
    }

    // Each text was shown only in the state it names, and `expected` came in this order.
    function checkPanelSaid(expected) {
        const shown = panelSaid.map(s => s.text + " | " + s.queue + " | " + s.status).join("\n")
        for (const said of panelSaid) {
            if (said.text === "Waiting for other recordings to be processed")
                compare(said.queue, "other", shown)
            else if (said.text === "Preparing the audio")
                verify(said.queue === "transcription" || (said.queue === "idle" && said.status === "pending"), shown)
            else if (said.text === "Transcribing the recording")
                compare(said.queue, "transcription", shown)
            else if (said.text === "Writing the summary" || said.text === "Writing a new summary")
                verify(said.status === "summarizing" || said.queue === "summary", shown)
        }
        let at = 0
        for (const said of panelSaid) {
            if (at < expected.length && said.text === expected[at])
                ++at
        }
        compare(at, expected.length, "missing \"" + expected[at] + "\" in:\n" + shown)
    }

    // A long import is prepared and transcribed before its summary is written: until then the
    // panel says what the summary waits for (a model, other recordings, preparing the audio,
    // transcribing), and says "Writing" only once it is. The same for a new transcript of a
    // recording that has a summary.
    function test_summarySaysWhatItWaitsFor() {
        // A model whose greedy answer the summary's clean-up keeps (no citations in it).
        const summarizer = chatTest.answeringModel("summarizer", "**Summary:** Budget agreed; launch moved to March.")
        verify(summarizer !== "", chatTest.modelError())
        appSettings.autoSummarize = true
        verify(chatTest.installSummaryModel(summarizer))
        try {
            walkSummaryStages()
        } finally {
            watchPanel(false)
            chatTest.installSummaryModel("")
        }
    }

    function walkSummaryStages() {
        const first = chatTest.addSpeechQueued("Board meeting", 6)
        const id = chatTest.addSpeechQueued("Three hour import", 6)
        verify(first > 0 && id > 0)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(!item("summaryOffer").visible)
        panelSaid = []
        watchPanel(true)
        notePanel()
        compare(panelSaid[0].text, "No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there")
        verify(chatTest.installSpeechModel())
        tryVerify(() => screen.summaryContent !== "" && !processingQueueManager.isProcessing, 180000, "the summary is written")
        checkPanelSaid(["No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there",
                        "Waiting for other recordings to be processed", "Preparing the audio", "Transcribing the recording",
                        "Writing the summary"])
        verify(panelSaid.some(s => s.note === "The summary is written when this is done."))

        // A new transcript: the old summary stays, faded, under what the new one waits for.
        panelSaid = []
        verify(processingQueueManager.rerunTranscription(id, "", ""))
        tryVerify(() => screen.summaryRewriting, 5000)
        verify(item("summaryBody").visible)
        tryVerify(() => !screen.summaryRewriting && !processingQueueManager.isProcessing, 180000, "the new summary is written")
        checkPanelSaid(["Preparing the audio", "Transcribing the recording", "Writing a new summary"])
        verify(panelSaid.some(s => s.note === "A new summary is written when this is done."))
    }

    function test_summarizeAgainAs() {
        const id = chatTest.addRecording("Lecture notes", "Me: notes.", "Old summary.")
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        // The summary's turn is laid out again for the loaded recording: the pointer goes where
        // it is drawn, not where the last one was.
        uiTest.waitForFrame(screen)
        const pill = item("summaryAgainPill")
        mouseMove(item("summaryMessage"))
        tryCompare(item("summaryCopyRow"), "opacity", 1)
        mouseClick(pill)
        const menu = item("summaryPresetMenu")
        tryCompare(menu, "opened", true)
        // No stored preset ticks Meeting.
        verify(item("presetItem_meeting").checked)
        verify(!item("presetItem_lecture").checked)
        mouseClick(item("presetItem_lecture"))
        tryCompare(menu, "opened", false)
        const request = recordingManager.peekRerunRequest(id)
        compare(request.stage, "summary")
        compare(request.preset, "lecture")
        // An unknown stored preset ticks nothing.
        recordingManager.setSummaryPreset(id, "poetry")
        screen.processingStatus = "completed"
        mouseMove(item("summaryMessage"))
        mouseClick(item("summaryAgainPill"))
        tryCompare(menu, "opened", true)
        for (const preset of ["interview", "lecture", "meeting", "voice_memo", "custom"])
            verify(!item("presetItem_" + preset).checked, preset)
        menu.close()
    }

    // Below the compact width the sidebar starts hidden, whatever the remembered choice; the chip
    // opens it on a sheet over the transcript, wide enough to use; Escape, a click on the dimmed
    // transcript or widening the window closes the sheet, and the remembered choice never changes.
    function test_narrowWindowOpensThePanelOverTheTranscript_data() {
        return [{ tag: "remembered shown", stored: true }, { tag: "remembered hidden", stored: false }]
    }

    function test_narrowWindowOpensThePanelOverTheTranscript(data) {
        screen.chatPanelVisible = data.stored
        loader.width = 640
        loader.height = 480
        const panel = item("chatPanel"), column = item("transcriptColumn"), chip = item("aiChatChip")
        tryCompare(column, "width", 640)
        verify(!panel.visible)
        verify(!screen.chatArea.visible)
        const tip = item("aiChatToolTip")
        compare(tip.text, "Show summary & chat")

        mouseClick(chip)
        verify(panel.visible && item("chatSheet").visible && item("chatScrim").visible)
        // The tip under the pointer says what the next click does (moved again until the hover is seen).
        let step = 0
        tryVerify(() => { mouseMove(chip, 10 + (step++ % 4), 10); return tip.opened }, 5000)
        compare(tip.text, "Hide summary & chat")
        compare(screen.chatPanelVisible, data.stored)
        compare(column.width, 640)
        uiTest.waitForFrame(screen)
        const left = panel.mapToItem(screen, 0, 0)
        verify(panel.width >= 360, "usable width " + panel.width)
        verify(left.x >= 0 && left.x + panel.width <= screen.width, "inside the window: " + left.x)
        verify(left.y + panel.height <= screen.height + 0.5)
        // The scope chips sit on one line, and the scroll bar keeps clear of the turns.
        chatEngine.scope = "recording"
        const chips = ["scopeChip_recording", "scopeChip_all"].map(name => item(name))
        compare(chips[0].y, chips[1].y)
        showTurns([{ role: "user", content: "A question long enough to fill the bubble's whole width, and more." },
                   { role: "assistant", content: "An answer.\n\n".repeat(30) }])
        const bar = item("chatScrollBar"), list = item("chatMessagesColumn")
        tryVerify(() => bar.visible && bar.width > 0)
        verify(list.mapToItem(screen, list.width, 0).x <= bar.mapToItem(screen, 0, 0).x - 4,
               "the turns end before the scroll bar")
        // The conversation's links show whole in German, the longest of the translations.
        uiTest.setLanguage("de")
        tryVerify(() => item("selectLink").text !== "Select")
        for (const name of ["selectLink", "clearQuestionsLink"])
            tryVerify(() => !item(name).truncated, 3000, name + " is cut: " + item(name).text)
        uiTest.setLanguage("en")

        keyClick(Qt.Key_Escape)
        verify(!panel.visible && !item("chatScrim").visible)
        mouseClick(chip)
        verify(panel.visible)
        mouseClick(item("chatScrim"), 20, 200)
        verify(!panel.visible)
        compare(screen.chatPanelVisible, data.stored)
        // Nor does it outlast a visit to the library.
        mouseClick(chip)
        loader.visible = false
        loader.visible = true
        verify(!panel.visible)

        // Wide again, the sidebar follows the remembered choice beside the transcript.
        mouseClick(chip)
        loader.width = 1200
        loader.height = 800
        tryCompare(panel, "visible", data.stored)
        verify(!item("chatSheet").visible)
        compare(column.width, data.stored ? 780 : 1200)
        loader.width = 640
        verify(!panel.visible, "a sheet left open does not come back by itself")
        // In a wide window the chip still flips the remembered choice.
        loader.width = 1200
        mouseClick(chip)
        compare(screen.chatPanelVisible, !data.stored)
    }

    // Headings in a summary are drawn no larger than the panel's own title; a copy keeps them.
    function test_summaryHeadingsFitTheTypeScale() {
        screen.summaryContent = "# Launch plan"
        const message = item("summaryMessage")
        const probe = createTemporaryQmlObject("import QtQuick; Text { lineHeight: 1.5; text: 'Launch plan' }", testCase)
        probe.font.family = Typography.fontFamily
        probe.font.pixelSize = Typography.subheadingSize
        tryVerify(() => message.implicitHeight > 0)
        verify(message.implicitHeight <= probe.implicitHeight,
               "heading " + message.implicitHeight + " against " + probe.implicitHeight)
        screen.copySummaryToClipboard()
        tryVerify(() => chatTest.clipboardText() === "# Launch plan", 5000)
        screen.summaryContent = "The **launch** moves."
    }
}
