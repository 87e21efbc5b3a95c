import QtQuick
import QtQuick.Controls
import QtTest

// Loading recordings of the real library into the real screen, the reactions to the library's
// signals, hidden and shown, and the pure functions the columns rely on.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    // The column's views as the transcript column hands them to the screen: real Qt Quick items.
    ListView {
        id: savedList
        width: 400
        height: 200
        visible: false
        model: loader.item ? loader.item.transcriptSegmentsModel : null
        delegate: Text { width: 400; height: 30; text: model.text }
    }
    TextArea { id: documentArea; visible: false; onTextChanged: if (loader.item) loader.item.noteDocumentEdited() }
    TextArea { id: liveDocument; visible: false }

    TestCase {
        id: tc
        name: "ReviewLoading"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property var finishedSegments: [
            { start: 0, end: 4.5, text: "Welcome to the budget call.", speaker: "me" },
            { start: 4.5, end: 9, text: "Thanks, glad to be here", speaker: "me" },
            { start: 9, end: 14, text: "Shall we start?", speaker: "speaker_1" },
            { start: 14, end: 18, text: "Yes <b>now</b> & later.", speaker: "" },
            { start: 18, end: 22, text: "Back to me.", speaker: "me" }
        ]

        function initTestCase() {
            screen.documentTextArea = documentArea
            screen.transcriptListView = savedList
            screen.liveDocumentText = liveDocument
        }

        function init() {
            screen.visible = true
            appSettings.autoSummarize = false
        }

        function test_01_finishedRecordingShowsEverything() {
            const id = reviewFixture.addFinished("Budget call", finishedSegments, "  **Summary** of the call.  ",
                                                 [{ role: "user", content: "What was agreed?" },
                                                  { role: "assistant", content: "   " },
                                                  { role: "assistant", content: "The budget." }])
            verify(id > 0)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.currentRecordingId, id)
            compare(screen.titleText.text, "Budget call")
            verify(/^\d\d\.\d\d\.\d{4} \d\d:\d\d$/.test(screen.dateText.text), screen.dateText.text)
            compare(screen.transcriptSegmentsModel.length, 5)
            compare(screen.summaryContent, "**Summary** of the call.")
            compare(screen.processingStatus, "completed")
            // Blank turns are left out; the order is the stored one.
            compare(screen.chatMessagesModel.length, 2)
            compare(screen.chatMessagesModel[1].content, "The budget.")
            compare(screen.speakersModel.count, 2)
            verify(screen.hasSpeakerLabel("me"))
            verify(!screen.hasSpeakerLabel("others"))
            // A named first segment shows its chip, the same name again does not, an unnamed one
            // resets the comparison.
            const chips = []
            for (let i = 0; i < screen.transcriptSegmentsModel.length; ++i)
                chips.push(screen.transcriptSegmentsModel.get(i).showSpeaker)
            compare(chips, [true, false, true, false, true])
            compare(screen.transcriptSegmentsModel.get(3).speakerId, -1)
            compare(screen.transcriptSegmentsModel.get(3).speakerName, "")
            verify(screen.transcriptSegmentsModel.get(0).timecodeId > 0)
            // The Document tab holds the paragraphs.
            compare(documentArea.text, "Me: Welcome to the budget call.\n\nMe: Thanks, glad to be here\n\n"
                    + "Speaker 1: Shall we start?\n\nYes <b>now</b> & later.\n\nMe: Back to me.")
            verify(!screen.currentRecordingHasEdits)
            verify(!screen.canGenerateSummary)
        }

        function test_02_transcriptWithoutTimecodesIsOneSegment() {
            const id = reviewFixture.addPlain("Plain", "One long text without times.")
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.transcriptSegmentsModel.length, 1)
            const s = screen.transcriptSegmentsModel.get(0)
            compare(s.startTime, 0)
            compare(s.endTime, 0)
            compare(s.text, "One long text without times.")
            compare(s.timecodeId, 0) // none: its speaker cannot be chosen
            verify(s.untimed)
            compare(screen.speakersModel.count, 0)
            verify(screen.canGenerateSummary)
            // No speaker menu for such a segment.
            screen.segmentSpeakerMenu = menuProbe
            screen.openSegmentSpeakerMenu(s)
            compare(menuProbe.opened, 0)
        }

        QtObject {
            id: menuProbe
            property int timecodeId: -1
            property int speakerId: -1
            property string speakerName: ""
            property int opened: 0
            function popup() { opened++ }
        }

        function test_03_missingRecordingKeepsWhatIsShown() {
            const id = reviewFixture.addFinished("Kept", finishedSegments)
            const gone = reviewFixture.addFinished("Gone", finishedSegments)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            verify(reviewFixture.deleteRow(gone))
            screen.loadRecording(gone)
            verify(uiTest.waitForRows(screen))
            // The old recording stays on screen under its own id, and the user is told.
            compare(screen.currentRecordingId, id)
            compare(screen.titleText.text, "Kept")
            const notice = findChild(screen, "noticeDialog")
            tryCompare(notice, "opened", true)
            compare(notice.title, "Recording not found")
            notice.close()
            tryCompare(notice, "visible", false)
        }

        function test_04_hiddenSignalsMarkStaleAndReloadOnce() {
            const id = reviewFixture.addFinished("Stale", finishedSegments, "First summary.")
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.visible = false
            recordingManager.updateSummary(id, "Second summary.")
            recordingManager.updateRecording(id, "Renamed while hidden")
            // Nothing on screen changed.
            compare(screen.summaryContent, "First summary.")
            compare(screen.titleText.text, "Stale")
            verify(screen.staleWhileHidden)
            screen.visible = true
            verify(!screen.staleWhileHidden)
            compare(screen.summaryContent, "Second summary.")
            compare(screen.titleText.text, "Renamed while hidden")
        }

        function test_05_autoSummarizeTogglesPending() {
            const id = reviewFixture.addFinished("Pending", finishedSegments)
            recordingManager.updateProcessingStatus(id, "transcribing")
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.processingStatus, "transcribing")
            verify(!screen.summaryPending)
            appSettings.autoSummarize = true
            verify(screen.summaryPending)
            verify(!screen.summaryRewriting)
            appSettings.autoSummarize = false
            verify(!screen.summaryPending)
            // Hidden: no change and no stale mark.
            screen.visible = false
            appSettings.autoSummarize = true
            verify(!screen.summaryPending)
            verify(!screen.staleWhileHidden)
            screen.visible = true
            appSettings.autoSummarize = false
            recordingManager.updateProcessingStatus(id, "completed")
        }

        function test_06_loadFlushesPendingEditIntoPreviousRecording() {
            const first = reviewFixture.addFinished("First", finishedSegments)
            const second = reviewFixture.addFinished("Second", finishedSegments)
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            documentArea.text = "Typed by hand."
            verify(screen.currentRecordingHasEdits)
            compare(screen.pendingSaveRecordingId, first)
            verify(screen.autoSaveTimer.running)
            screen.loadRecording(second)
            verify(uiTest.waitForRows(screen))
            compare(reviewFixture.column(first, "edited_transcription"), "Typed by hand.")
            compare(reviewFixture.column(second, "edited_transcription"), "")
            verify(!screen.currentRecordingHasEdits)
            verify(documentArea.text.indexOf("Typed by hand.") < 0)
        }

        function test_07_editSavedAfterASecondAndDroppedByNewTranscript() {
            const id = reviewFixture.addFinished("Edits", finishedSegments)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            documentArea.text = "Saved later."
            // The save comes from the screen's one-second QML Timer, which runs on Qt Quick's
            // animation clock: on a starved test machine it once took over 5 s to come.
            tryCompare(screen, "pendingSaveRecordingId", -1, 30000)
            compare(reviewFixture.column(id, "edited_transcription"), "Saved later.")
            // A new transcript of the recording drops a pending edit instead of writing it over.
            documentArea.text = "Never stored."
            verify(screen.autoSaveTimer.running)
            verify(reviewFixture.setTranscript(id, [{ start: 0, end: 3, text: "Fresh text.", speaker: "" }]))
            verify(!screen.autoSaveTimer.running)
            compare(screen.pendingSaveRecordingId, -1)
            compare(reviewFixture.column(id, "edited_transcription"), "Saved later.")
            verify(uiTest.waitForRows(screen))
            compare(screen.transcriptSegmentsModel.get(0).text, "Fresh text.")
            // An emptied document is stored as no edit.
            documentArea.text = ""
            tryCompare(screen, "currentRecordingHasEdits", false, 30000)
        }

        function test_08_formatTime_data() {
            return [
                { tag: "zero", ms: 0, text: "0:00" },
                { tag: "just under a minute", ms: 59999, text: "0:59" },
                { tag: "a minute", ms: 60000, text: "1:00" },
                { tag: "past an hour", ms: 3723000, text: "62:03" }
            ]
        }
        function test_08_formatTime(data) {
            compare(screen.formatTime(data.ms), data.text)
        }

        function test_09_segmentIndexAtTime_data() {
            return [
                { tag: "inside the first", t: 3, index: 0 },
                { tag: "at an end", t: 5, index: 1 },
                { tag: "inside the last", t: 14.9, index: 2 },
                { tag: "past the end", t: 20, index: 2 }
            ]
        }
        function test_09_segmentIndexAtTime(data) {
            screen.setTranscriptSegments([])
            compare(screen.transcriptSegmentsModel.indexAtTime(data.t), -1)
            screen.setTranscriptSegments([{ endTime: 5 }, { endTime: 10 }, { endTime: 15 }])
            compare(screen.transcriptSegmentsModel.indexAtTime(data.t), data.index)
        }

        function test_10_liveBatchesMakeParagraphs() {
            screen.appendLive([{ startTime: 0, endTime: 2, text: " A. " }, { startTime: 2, endTime: 4, text: "B" },
                               { startTime: 4, endTime: 5, text: "   " }])
            screen.appendLive([{ startTime: 4, endTime: 6, text: "C" }])
            compare(liveDocument.text, "A.\n\nB C")
            compare(screen.liveModel.count, 3)
            compare(screen.liveModel.get(2).text, "C")
            // "," and the ellipsis do not end a paragraph, "?" does.
            screen.appendLive([{ startTime: 6, endTime: 7, text: "D," }, { startTime: 7, endTime: 8, text: "E…" },
                               { startTime: 8, endTime: 9, text: "F?" }, { startTime: 9, endTime: 10, text: "G" }])
            compare(liveDocument.text, "A.\n\nB C D, E… F?\n\nG")
            screen.clearLive()
            compare(screen.liveModel.count, 0)
            compare(liveDocument.text, "")
            compare(screen.liveDocumentLast, "")
        }

        function test_11_shortAndDisplayNames() {
            compare(screen.shortModelName("Whisper Large v3 Turbo"), "Whisper Large")
            compare(screen.shortModelName("Whisper Small"), "Whisper Small")
            compare(screen.shortModelName(""), "")
            compare(screen.modelDisplayName(""), "")
            compare(screen.modelDisplayName("retired_model_v1"), "retired_model_v1")
            const variants = modelSetupManager.whisperVariants
            verify(variants.length > 0)
            compare(screen.modelDisplayName(variants[0].id), variants[0].name)
        }

        function test_12_segmentMenuAndRename() {
            const id = reviewFixture.addFinished("Menu", finishedSegments)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.segmentSpeakerMenu = menuProbe
            menuProbe.opened = 0
            const named = screen.transcriptSegmentsModel.get(2)
            screen.openSegmentSpeakerMenu(named)
            compare(menuProbe.opened, 1)
            compare(menuProbe.timecodeId, named.timecodeId)
            compare(menuProbe.speakerId, named.speakerId)
            compare(menuProbe.speakerName, "Speaker 1")
            screen.openSegmentSpeakerMenu(screen.transcriptSegmentsModel.get(3))
            compare(menuProbe.speakerId, -1)
            compare(menuProbe.speakerName, "")
            // While a new transcript is on its way the menu stays shut.
            recordingManager.updateProcessingStatus(id, "transcribing")
            compare(screen.processingStatus, "transcribing")
            screen.openSegmentSpeakerMenu(named)
            compare(menuProbe.opened, 2)
            recordingManager.updateProcessingStatus(id, "completed")
            // Renaming goes to the library; the reload follows its signal.
            const dialog = screen.speakerRenameDialog
            dialog.pendingSpeakerId = named.speakerId
            dialog.inputValue = "Speaker 1"
            dialog.open()
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog, "dialogInput")
            field.text = "  Ann  "
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            compare(dialog.pendingSpeakerId, -1)
            compare(screen.transcriptSegmentsModel.get(2).speakerName, "Ann")
            verify(documentArea.text.indexOf("Ann: Shall we start?") >= 0, documentArea.text)
        }

        function test_13_refusedRenameIsShown_data() {
            return [
                { tag: "identifying", status: "running", gone: false, says: "being identified again" },
                { tag: "speaker gone", status: "completed", gone: true, says: "no longer in the list" }
            ]
        }

        function test_13_refusedRenameIsShown(data) {
            const id = reviewFixture.addFinished("Refused", finishedSegments)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const named = screen.transcriptSegmentsModel.get(2)
            verify(named.speakerId > 0)
            verify(recordingManager.setDiarizationStatus(id, data.status))
            const speakerId = data.gone ? 2147483000 : named.speakerId
            const dialog = screen.speakerRenameDialog
            dialog.pendingSpeakerId = speakerId
            dialog.inputValue = "Speaker 1"
            dialog.open()
            tryCompare(dialog, "opened", true)
            findChild(dialog, "dialogInput").text = "Bea"
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            // The name typed was not kept, and the user is told why in words that say what to do.
            const notice = findChild(screen, "noticeDialog")
            tryCompare(notice, "opened", true)
            compare(notice.title, "Speaker not renamed")
            verify(notice.message.indexOf(data.says) >= 0, notice.message)
            compare(screen.transcriptSegmentsModel.get(2).speakerName, "Speaker 1")
            notice.close()
            tryCompare(notice, "visible", false)
            verify(recordingManager.setDiarizationStatus(id, "completed"))
        }
    }
}
