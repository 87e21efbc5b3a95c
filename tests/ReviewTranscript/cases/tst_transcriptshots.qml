import QtQuick
import QtTest

// Pictures of the transcript column's states in English, German and Japanese at the default and
// the smallest window size, saved to build/screenshots/ for looking at. Each picture is also a
// check that the state renders: the grab must succeed.
TestCase {
    id: testCase
    name: "TranscriptShots"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    property var screen: null
    property int callId: -1
    property int emptyId: -1

    function item(name) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    // The screen alone, or the whole window with its pop-ups (`withPopups`).
    function shot(name, withPopups) {
        let saved = false
        uiTest.waitForFrame(screen)
        const path = uiTest.env("MORVID_SHOTS_DIR") + "/" + name + ".png"
        const target = withPopups ? screen.Window.window.contentItem : screen
        verify(target.grabToImage(result => { saved = result.saveToFile(path) }))
        tryVerify(() => saved, 5000, "saved " + path)
    }

    function initTestCase() {
        const dir = reviewTest.shotsDir()
        verify(dir !== "")
        uiTest.setEnv("MORVID_SHOTS_DIR", dir)
        const path = reviewTest.dialogueFlac("Planning.flac")
        const turns = reviewTest.dialogueTurns()
        callId = recordingManager.addRecording("Planning", path, 36)
        const lines = [
            "Welcome everyone, let's go through the plan for the next release.",
            "Thanks. The budget review is done and the numbers look fine to me.",
            "Good. We still need a date for the meeting with the design team.",
            "I can meet on Monday afternoon, or on Wednesday morning if that works better.",
            "Wednesday is fine. I'll send the agenda tonight.",
            "Perfect, then we meet on Wednesday."
        ]
        for (let i = 0; i < lines.length; ++i)
            verify(recordingManager.addTimecode(callId, turns[i].start, turns[i].end, lines[i]))
        verify(recordingManager.updateTranscription(callId, lines.join(" ")))
        const codes = recordingManager.getTimecodes(callId)
        for (let i = 0; i < codes.length; ++i)
            verify(recordingManager.setTimecodeSpeaker(callId, codes[i].id, -1, turns[i].low ? "me" : "speaker_1"))
        verify(recordingManager.updateProcessingStatus(callId, "completed"))
        verify(reviewTest.setResultModel(callId, "transcription", "whisper_large_v3_turbo"))

        emptyId = recordingManager.addRecording("Silence", reviewTest.dialogueFlac("Silence.flac"), 36)
        verify(recordingManager.updateProcessingStatus(emptyId, "failed"))
        reviewTest.setFailureReason(emptyId, "no_speech")

        const component = Qt.createComponent("qrc:/Qml/RecordingReviewScreen.qml")
        if (component.status === Component.Error && component.errorString().indexOf("No such file") >= 0)
            skip("the review screen is not in this tree yet")
        verify(component.status === Component.Ready, component.errorString())
        screen = component.createObject(testCase, { width: 1200, height: 800 })
        verify(screen !== null)
        screen.chatPanelVisible = false
    }

    function init() {
        if (!screen)
            skip("the review screen is not in this tree yet")
    }

    function cleanupTestCase() {
        uiTest.setLanguage("en")
        if (screen) {
            screen.audioPlayer.stop()
            screen.destroy()
        }
    }

    function test_shots_data() {
        const rows = []
        for (const lang of ["en", "de", "ja"])
            for (const size of [[1200, 800], [640, 480]])
                rows.push({ tag: lang + "_" + size[0] + "x" + size[1], lang: lang, w: size[0], h: size[1] })
        return rows
    }

    function test_shots(data) {
        uiTest.setLanguage(data.lang)
        screen.width = data.w
        screen.height = data.h
        const tag = data.lang + "_" + data.w + "x" + data.h
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        screen.rerunError = ""
        screen.activeTab = 0
        tryVerify(() => screen.audioPlayer.duration > 0, 20000)
        shot("transcript_timestamps_" + tag)

        const caption = item("modelCaption")
        mouseClick(caption)
        const menu = findChild(caption, "rerunMenu")
        tryVerify(() => menu.opened, 3000)
        shot("transcript_rerunmenu_" + tag, true)
        menu.close()
        tryVerify(() => !menu.visible, 3000)

        mouseClick(item("searchToggleMouseArea"))
        const input = item("searchInput")
        input.forceActiveFocus()
        for (const c of "meet")
            keyClick(c)
        tryVerify(() => screen.searchMatches.length > 0, 2000)
        screen.navigateToNextMatch()
        wait(250)
        shot("transcript_search_" + tag)
        screen.clearSearch()

        screen.activeTab = 1
        shot("transcript_document_" + tag)
        screen.activeTab = 2
        shot("transcript_speakers_" + tag)
        screen.activeTab = 0
        const list = screen.transcriptListView
        list.positionViewAtBeginning()
        // The tab shown again is laid out at the next polish, which a frame the busy render
        // thread was still finishing does not wait for: until then the list stands lower and
        // shorter, and the row's point lay below it. Clicked once the list shows that point.
        let row = null
        tryVerify(() => {
            row = list.itemAtIndex(1)
            if (row === null)
                return false
            const point = row.mapToItem(list, 40, 10)
            return point.y >= 0 && point.y < list.height
        }, 5000, "the second row shows in the list")
        mouseClick(row, 40, 10, Qt.RightButton)
        tryVerify(() => screen.segmentSpeakerMenu.opened, 3000)
        shot("transcript_speakermenu_" + tag, true)
        screen.segmentSpeakerMenu.close()
        tryVerify(() => !screen.segmentSpeakerMenu.visible, 3000)

        verify(recordingManager.updateProcessingStatus(callId, "suspect"))
        tryVerify(() => screen.processingStatus === "suspect", 3000)
        screen.activeTab = 0
        shot("transcript_notice_suspect_" + tag)
        verify(recordingManager.updateProcessingStatus(callId, "completed"))
        tryVerify(() => screen.processingStatus === "completed", 3000)
        screen.rerunError = "Transcription failed: the speech model could not be loaded."
        shot("transcript_notice_rerun_" + tag)
        screen.rerunError = ""

        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        screen.importedRecording = false
        shot("transcript_nospeech_" + tag)
    }

    // A recording whose speaker identification ended the program: the notice above the tabs and
    // the reason on the Speakers tab, with the transcript it keeps.
    property int stoppedId: -1
    function test_shotsOfStoppedSpeakers_data() { return test_shots_data() }

    function test_shotsOfStoppedSpeakers(data) {
        if (stoppedId < 0) {
            stoppedId = recordingManager.addRecording("Weekly sync", reviewTest.dialogueFlac("Weekly sync.flac"), 36)
            const turns = reviewTest.dialogueTurns()
            const lines = ["Let's start with the release date.", "It moves to March, the tests need two more weeks."]
            for (let i = 0; i < lines.length; ++i)
                verify(recordingManager.addTimecode(stoppedId, turns[i].start, turns[i].end, lines[i]))
            verify(recordingManager.updateTranscription(stoppedId, lines.join(" ")))
            verify(recordingManager.updateProcessingStatus(stoppedId, "completed"))
            verify(recordingManager.setDiarizationStatus(stoppedId, "crashed"))
        }
        uiTest.setLanguage(data.lang)
        screen.width = data.w
        screen.height = data.h
        const tag = data.lang + "_" + data.w + "x" + data.h
        screen.loadRecording(stoppedId)
        verify(uiTest.waitForRows(screen))
        screen.activeTab = 0
        verify(item("speakersStoppedNotice").visible)
        shot("transcript_notice_speakersstopped_" + tag)
        screen.activeTab = 2
        shot("transcript_speakers_stopped_" + tag)
        screen.activeTab = 0
    }

    // An edit waiting for its save: the caption says so. A case of its own, after the others,
    // since the reset that ends it makes the screen read the recording again.
    function test_shotsOfAPendingSave_data() { return test_shots_data() }

    function test_shotsOfAPendingSave(data) {
        uiTest.setLanguage(data.lang)
        screen.width = data.w
        screen.height = data.h
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        screen.activeTab = 1
        uiTest.waitForFrame(screen)
        const area = screen.documentTextArea
        screen.autoSaveTimer.interval = 600000
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Period)
        verify(screen.transcriptSavePending)
        shot("transcript_document_savepending_" + data.lang + "_" + data.w + "x" + data.h)
        screen.autoSaveTimer.interval = 1000
        verify(screen.resetDocumentToOriginal())
        verify(!screen.transcriptSavePending)
    }
}
