import QtQuick
import QtQuick.Controls
import QtMultimedia
import QtTest

// The transcript column on the real review screen: recordings of a real library, playback of a
// real FLAC, the library's own speaker and edit calls, and speaker identification through the
// real manager on the generated models.
TestCase {
    id: testCase
    name: "TranscriptColumn"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    property var screen: null
    property int callId: -1        // the dialogue, two speakers, a summary: "Call #2.flac"
    property int emptyId: -1       // no transcript
    property var turns: []

    // Texts of the dialogue's segments: markup and an ampersand stay literal; "meet" occurs in
    // three segments, three times in the second one.
    readonly property var lines: [
        "Welcome to the meeting about the <b>budget</b> & plans.",
        "Meet, meet and MEET again before Friday.",
        "The numbers look fine to me.",
        "Let us meet on Monday then.",
        "I will send the agenda (draft) tonight.",
        "Thanks, that is a.b for now."
    ]

    function item(name, parent) {
        // Waits for it: a delegate, a popup's content or a Loader's item may be built later.
        let found = null
        tryVerify(() => (found = findChild(parent || screen, name)) !== null, 10000, "no item " + name)
        return found
    }

    function visibleRows(list) {
        const rows = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const child = list.contentItem.children[i]
            if (child.objectName === "segmentRow" && child.visible)
                rows.push(child)
        }
        rows.sort((a, b) => a.y - b.y)
        return rows
    }

    // Replaces the field's text by typing, as the user does.
    function typeQuery(input, text) {
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        compare(input.text, text)
    }

    function rowOf(list, index) {
        list.positionViewAtIndex(index, ListView.Beginning)
        wait(0)
        const rows = visibleRows(list)
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].segmentIndex === index)
                return rows[i]
        }
        return null
    }

    // A recording of the dialogue whose segments alternate between speaker_1 and speaker_2 as
    // the two voices do.
    property int callCount: 0
    function addCall() {
        // Each recording its own file: "Call #2.flac" first, a name that a URL made by string
        // edits would cut at the "#".
        const path = reviewTest.dialogueFlac("Call #" + (2 + callCount++) + ".flac")
        verify(path !== "", "the FLAC was written")
        turns = reviewTest.dialogueTurns()
        verify(turns.length >= lines.length)
        const id = recordingManager.addRecording("Weekly call", path, 36)
        verify(id > 0)
        for (let i = 0; i < lines.length; ++i)
            verify(recordingManager.addTimecode(id, turns[i].start, turns[i].end, lines[i]))
        verify(recordingManager.updateTranscription(id, lines.join(" ")))
        const codes = recordingManager.getTimecodes(id)
        compare(codes.length, lines.length, "timecodes of the new recording")
        for (let i = 0; i < codes.length; ++i)
            verify(recordingManager.setTimecodeSpeaker(id, codes[i].id, -1, turns[i].low ? "speaker_1" : "speaker_2"))
        verify(recordingManager.updateSummary(id, "A short call about the budget."))
        verify(recordingManager.updateProcessingStatus(id, "completed"))
        return id
    }

    function initTestCase() {
        callId = addCall()
        emptyId = recordingManager.addRecording("Voice note", reviewTest.dialogueFlac("note.flac"), 36)
        verify(emptyId > 0)
        const component = Qt.createComponent("qrc:/Qml/RecordingReviewScreen.qml")
        if (component.status === Component.Error && component.errorString().indexOf("No such file") >= 0)
            skip("the review screen is not in this tree yet")
        verify(component.status === Component.Ready, component.errorString())
        screen = component.createObject(testCase, { width: testCase.width, height: testCase.height })
        verify(screen !== null)
        // The column alone in the row: the chat sidebar's own content is another suite's.
        screen.chatPanelVisible = false
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        tryVerify(() => screen.transcriptSegmentsModel.length === lines.length, 5000)
    }

    function cleanupTestCase() {
        if (screen) {
            screen.audioPlayer.stop()
            screen.destroy()
        }
    }

    function init() {
        if (!screen)
            skip("the review screen is not in this tree yet")
        // A case that failed half-way leaves the library writable and the save's delay as it was.
        reviewTest.exec("DROP TRIGGER IF EXISTS refuse_edits")
        screen.autoSaveTimer.interval = 1000
        // No hover or pop-up of the previous case may take this one's clicks.
        mouseMove(testCase, 1, 1)
        // A dialog of the previous case that is still closing would take the clicks.
        tryVerify(() => !screen.speakerRenameDialog.visible && !screen.transcribeDialog.visible
                        && !screen.rerunDialog.visible && !screen.segmentSpeakerMenu.visible
                        && !findChild(screen, "rerunMenu").visible, 5000)
        if (screen.currentRecordingId !== callId)
            screen.loadRecording(callId)
            verify(uiTest.waitForRows(screen))
        screen.activeTab = 0
        if (screen.searchActive)
            screen.clearSearch()
        screen.audioPlayer.pause()
    }

    // ---- Player bar (playback itself: tst_playerbar.qml) -------------------------------------

    function test_clickOnARowPlaysFromItsStart() {
        const list = screen.transcriptListView
        const row = rowOf(list, 3)
        verify(row !== null)
        compare(item("segmentTime", row).text,
                screen.formatTime(turns[3].start * 1000) + " - " + screen.formatTime(turns[3].end * 1000))
        mouseClick(row, 40, 10)
        tryCompare(screen.audioPlayer, "playbackState", MediaPlayer.PlayingState, 10000)
        tryVerify(() => screen.audioPlayer.position >= turns[3].start * 1000 - 100
                        && screen.audioPlayer.position < turns[3].start * 1000 + 3000, 5000)
        screen.audioPlayer.pause()
    }

    // ---- Search bar --------------------------------------------------------------------------

    function test_searchCountsStepsHighlightsAndCloses() {
        const bar = item("transcriptSearchBar")
        verify(!bar.visible)
        mouseClick(item("searchToggleMouseArea"))
        verify(screen.searchActive)
        tryCompare(bar, "height", 56, 2000)
        const input = item("searchInput")
        tryVerify(() => input.activeFocus, 2000, "the toggle focuses the field")

        keyClick(Qt.Key_M); keyClick(Qt.Key_E); keyClick(Qt.Key_E); keyClick(Qt.Key_T)
        compare(screen.searchQuery, "meet")
        const counter = item("matchCounter")
        // Segments 0 ("meeting"), 1 (three times) and 3: the counter counts the occurrences it
        // highlights.
        tryCompare(counter, "text", "1/5", 2000)
        verify(counter.visible)

        keyClick(Qt.Key_Return)
        compare(counter.text, "2/5")
        const second = rowOf(screen.transcriptListView, 1)
        let html = item("segmentText", second).text
        compare(html.split("<span").length - 1, 3, "three occurrences highlighted: " + html)
        compare(html.split("#ff9500").length - 1, 1, "the first of them current: " + html)
        verify(html.indexOf("#ff9500; padding: 2px 4px; border-radius: 2px;\">Meet</span>") >= 0, html)
        verify(html.indexOf(">MEET</span>") >= 0, "letters kept: " + html)

        keyClick(Qt.Key_Return)
        compare(counter.text, "3/5")
        html = item("segmentText", second).text
        verify(html.indexOf("#ff9500; padding: 2px 4px; border-radius: 2px;\">meet</span>") >= 0,
               "the current match moved inside the segment: " + html)
        mouseClick(item("nextMouseArea"))
        mouseClick(item("nextMouseArea"))
        compare(counter.text, "5/5")
        mouseClick(item("nextMouseArea"))
        compare(counter.text, "1/5", "Next wraps to the first")
        mouseClick(item("prevMouseArea"))
        compare(counter.text, "5/5", "Previous wraps to the last")

        // Markup and ampersands of the transcript show literally.
        const first = item("segmentText", rowOf(screen.transcriptListView, 0))
        verify(first.text.indexOf("&lt;b&gt;budget&lt;/b&gt; &amp; plans") >= 0, first.text)

        // Pattern characters are literal.
        typeQuery(input, "a.b")
        tryCompare(counter, "text", "1/1", 2000)
        typeQuery(input, "(draft)")
        tryCompare(counter, "text", "1/1", 2000)
        typeQuery(input, "zebra")
        tryVerify(() => !counter.visible, 2000)
        verify(!item("prevMatchButton").enabled && !item("nextMatchButton").enabled)

        keyClick(Qt.Key_Escape)
        verify(!screen.searchActive)
        verify(!bar.visible)
        compare(input.text, "")
    }

    function test_blankQueryClosesTheBarAndKeepsTheBlanks() {
        mouseClick(item("searchToggleMouseArea"))
        tryVerify(() => item("searchInput").activeFocus, 2000)
        keyClick(Qt.Key_Space); keyClick(Qt.Key_Space)
        tryVerify(() => !screen.searchActive, 2000, "a blank query closes the bar")
        compare(screen.searchQuery, "  ")
        mouseClick(item("searchToggleMouseArea"))
        compare(item("searchInput").text, "  ")
        screen.clearSearch()

        // Ended while a search waited for the pause in typing, and opened again at once: the
        // bar stays open.
        mouseClick(item("searchToggleMouseArea"))
        tryVerify(() => item("searchInput").activeFocus, 2000)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Escape)
        verify(!screen.searchActive)
        mouseClick(item("searchToggleMouseArea"))
        verify(screen.searchActive)
        // Until no search is left waiting for the pause in typing: none of them closes the bar.
        tryVerify(() => !screen.searchDebounceTimer.running, 5000, "no search waits")
        verify(screen.searchActive, "the bar opened again stays open")
        screen.clearSearch()
    }

    function test_searchToggleOnlyOnTimestamps() {
        const toggle = item("searchToggle")
        verify(toggle.visible)
        mouseClick(item("tab1"))
        compare(screen.activeTab, 1)
        verify(!toggle.visible)
        mouseClick(item("tab2"))
        compare(screen.activeTab, 2)
        verify(!toggle.visible)
        mouseClick(item("tab0"))
        verify(toggle.visible)
    }

    // ---- Header ------------------------------------------------------------------------------

    function menuEntries(menu) {
        const out = []
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e.visible)
                out.push(e instanceof MenuSeparator ? "---" : e.text + (e.font.weight === Font.DemiBold ? "*" : ""))
        }
        return out
    }

    function test_headerModelCaptionRerunMenuAndCancel() {
        const id = addCall()
        verify(reviewTest.setResultModel(id, "transcription", "whisper_large_v3_turbo"))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const caption = item("modelCaption")
        verify(caption.visible && caption.enabled)
        compare(item("modelCaptionText").text, "Transcribed with Whisper Large")
        compare(item("modelCaptionToolTip").text,
                "Transcribed with Whisper Large v3 Turbo. Click to re-run with another model.")
        uiTest.waitForFrame(caption)
        tryVerify(() => caption.width > 0, 2000)
        const label = item("modelCaptionText")
        verify(caption.width === Math.max(150, caption.naturalWidth) && label.implicitWidth <= label.width,
               "the chip is as wide as its content: " + caption.width + " / " + caption.naturalWidth)

        mouseClick(caption)
        const menu = findChild(caption, "rerunMenu")
        tryVerify(() => menu.opened, 3000)
        const names = modelSetupManager.whisperVariants.map(v => v.name + (v.id === "whisper_large_v3_turbo" ? "*" : ""))
        compare(menuEntries(menu), ["Transcribe again...", "---"].concat(names))
        verify(menu.width >= caption.width)
        // A model entry asks to re-run with that model (and its download size when missing).
        const small = modelSetupManager.whisperVariants[0]
        mouseClick(item("variantEntry_" + small.id, menu))
        tryVerify(() => screen.rerunDialog.opened, 3000)
        compare(screen.pendingRerunModelId, small.id)
        compare(screen.pendingRerunDownloadMB, small.installed ? 0 : small.sizeMB)
        screen.rerunDialog.close()
        tryVerify(() => !screen.rerunDialog.visible, 3000)

        // A model the catalogue does not know shows its id; no entry is bold.
        verify(reviewTest.setResultModel(id, "transcription", "my-own-model"))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        compare(item("modelCaptionText").text, "Transcribed with my-own-model")
        mouseClick(caption)
        tryVerify(() => menu.opened, 3000)
        verify(menuEntries(menu).every(e => !e.endsWith("*")))
        menu.close()
        tryVerify(() => !menu.visible, 3000)

        // Queued: the "Cancel" link shows, the chip is dimmed; cancelling goes through the queue.
        const link = item("cancelPassLink")
        verify(!link.visible)
        verify(recordingManager.updateProcessingStatus(id, "pending"))
        tryVerify(() => link.visible, 3000)
        verify(!caption.enabled)
        compare(caption.opacity, 0.5)
        mouseClick(link)
        tryCompare(screen, "processingStatus", "cancelled", 5000)
        verify(!link.visible)
        verify(caption.enabled)
    }

    // The server's model list renames the model behind the open transcript: the chip and its
    // tooltip follow at once, without another recording being opened in between.
    function test_headerFollowsARenamedModel() {
        const id = addCall()
        verify(reviewTest.setResultModel(id, "transcription", "whisper_large_v3_turbo"))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const tip = item("modelCaptionToolTip")
        const original = modelSetupManager.variantName("whisper_large_v3_turbo")
        compare(tip.text, "Transcribed with " + original + ". Click to re-run with another model.")
        try {
            reviewTest.serveModelName("whisper_large_v3_turbo", "Whisper Turbo <b>Preview</b> 2")
            modelSetupManager.refreshModelList()
            tryCompare(modelSetupManager, "refreshingModelList", false, 10000)
            compare(modelSetupManager.variantName("whisper_large_v3_turbo"), "Whisper Turbo <b>Preview</b> 2")
            compare(tip.text, "Transcribed with Whisper Turbo <b>Preview</b> 2. Click to re-run with another model.")
            compare(item("modelCaptionText").text, "Transcribed with Whisper Turbo")
        } finally {
            // The other cases know the model by its built-in name.
            reviewTest.serveModelName("whisper_large_v3_turbo", original)
            modelSetupManager.refreshModelList()
            tryCompare(modelSetupManager, "refreshingModelList", false, 10000)
            reviewTest.serveModelName("", "")
        }
        compare(modelSetupManager.variantName("whisper_large_v3_turbo"), original)
        compare(tip.text, "Transcribed with " + original + ". Click to re-run with another model.")
    }

    // ---- Not transcribed ---------------------------------------------------------------------

    function test_notTranscribedMessages_data() {
        return [
            { tag: "never transcribed", status: "none", reason: "", imported: false,
              text: "This recording has not been transcribed yet.", mic: false },
            { tag: "no speech, recorded here", status: "failed", reason: "no_speech", imported: false,
              text: "No speech was found in this recording.", mic: true },
            { tag: "no text, imported", status: "failed", reason: "no_text", imported: true,
              text: "No speech was found in this file.", mic: false },
            { tag: "unreadable audio", status: "failed", reason: "audio_convert", imported: false,
              text: "Morvid couldn't read the audio in this file.", mic: false },
            { tag: "other failure", status: "failed", reason: "transcription", imported: false,
              text: "Transcription failed. You can try again", mic: false },
        ]
    }

    function test_notTranscribedMessages(data) {
        verify(recordingManager.updateProcessingStatus(emptyId, data.status))
        reviewTest.setFailureReason(emptyId, data.reason)
        // A recording made here has a loudness side file; an imported one has none.
        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        screen.importedRecording = data.imported
        const block = item("notTranscribedBlock")
        verify(block.visible)
        verify(item("notTranscribedMessage").text.startsWith(data.text), item("notTranscribedMessage").text)
        verify(item("transcribeButton").visible)
        compare(item("microphoneSettingsButton").visible, data.mic && soundSettings.available)
        verify(!item("transcriptStatusLine").visible)
    }

    // ---- Speakers ----------------------------------------------------------------------------

    function speakerRows() {
        const rows = []
        const list = item("speakerList")
        for (let i = 0; i < list.children.length; ++i) {
            if (String(list.children[i].objectName).startsWith("speakerRow_"))
                rows.push(list.children[i])
        }
        return rows
    }

    function test_speakersRenameCountAndIdentifyAgain() {
        const id = addCall()
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        mouseClick(item("tab2"))
        const section = item("speakersSection")
        verify(section.visible)
        let rows = speakerRows()
        compare(rows.length, 2)
        const speakers = recordingManager.getSpeakers(id)
        compare(item("speakerName", rows[0]).text, speakers[0].name)
        compare(item("speakerFigures", rows[0]).text,
                speakers[0].segments + " segments · " + screen.formatTime(speakers[0].talkTime * 1000))
        verify(item("speakersRunRow").visible)
        compare(item("identifySpeakersButton").text, "Identify again")

        // Renaming through the screen's dialog and the library.
        tryVerify(() => rows[0].height === 44 && rows[0].width > 0, 3000, "the rows are laid out")
        uiTest.waitForFrame(section)
        mouseClick(rows[0])
        const dialog = screen.speakerRenameDialog
        tryVerify(() => dialog.opened, 3000)
        const field = findChild(dialog.contentItem, "dialogInput") || findChild(dialog, "dialogInput")
        verify(field !== null)
        field.text = "  Alice  "
        mouseClick(findChild(dialog.contentItem, "dialogConfirmButton") || findChild(dialog, "dialogConfirmButton"))
        tryVerify(() => item("speakerName", speakerRows()[0]).text === "Alice", 5000)
        compare(recordingManager.getSpeakers(id)[0].displayName, "Alice")
        tryVerify(() => !dialog.visible, 3000, "the dialog has closed")

        // Picking a count stores it at once.
        const combo = item("speakerCountCombo")
        combo.currentIndex = 2
        combo.activated(2)
        compare(recordingManager.speakerCount(id), 2)

        // Identifying again through the real manager: the name carries over to the voice that
        // covers Alice's talk time, and the summary notice shows for a run started here.
        mouseClick(item("identifySpeakersButton"))
        compare(screen.manualDiarizationId, id)
        verify(section.busy)
        verify(item("speakersStatusLine").text.startsWith("Identifying speakers"))
        verify(!item("speakersRunRow").visible)
        tryVerify(() => !diarizationManager.running, 120000, "the identification ended")
        compare(screen.diarizationError, "")
        compare(screen.manualDiarizationId, -1)
        tryVerify(() => speakerRows().length === 2, 5000)
        const names = speakerRows().map(r => item("speakerName", r).text)
        verify(names.indexOf("Alice") >= 0, "the name carried over: " + names)
        verify(screen.summaryPredatesSpeakers)
        verify(item("summaryPredatesNotice").visible)
    }

    function test_identificationRefusedOrFailedShowsTheErrorLine() {
        screen.activeTab = 2
        screen.diarizationError = ""
        // The real manager refuses a recording whose audio file is gone: nothing changes here.
        const missingId = recordingManager.addRecording("Gone", "/nonexistent/gone.flac", 10)
        verify(recordingManager.addTimecode(missingId, 0, 2, "Hello there."))
        verify(recordingManager.updateTranscription(missingId, "Hello there."))
        screen.loadRecording(missingId)
        verify(uiTest.waitForRows(screen))
        tryVerify(() => item("speakersRunRow").visible, 2000)
        compare(item("identifySpeakersButton").text, "Identify speakers")
        mouseClick(item("identifySpeakersButton"))
        compare(screen.manualDiarizationId, -1)
        // The refusal says why.
        verify(item("diarizationErrorText").visible)
        compare(item("diarizationErrorText").text,
                "Speaker identification failed: The audio file of this recording was not found.")

        // A run of the open recording that fails shows the service's text.
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        verify(diarizationManager.diarize(callId, 0))
        diarizationManager.cancel()
        tryVerify(() => item("diarizationErrorText").visible, 30000)
        compare(item("diarizationErrorText").text, "Speaker identification failed: Cancelled")
    }

    // "Identify again" with two speakers on a microphone recording of two people: its computer-audio
    // track is silent and the channels gave every segment to "Me". The voices are told apart in the
    // recording's own audio and take Me's place.
    function test_identifyAgainTellsMicrophoneVoicesApart() {
        const id = addCall()
        verify(reviewTest.silentSystemTrack(recordingManager.getRecording(id).filePath, 36))
        const codes = recordingManager.getTimecodes(id)
        for (let i = 0; i < codes.length; ++i)
            verify(recordingManager.setTimecodeSpeaker(id, codes[i].id, -1, "me"))
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        mouseClick(item("tab2"))
        tryVerify(() => speakerRows().length === 1, 5000)
        compare(item("speakerName", speakerRows()[0]).text, "Me")
        const combo = item("speakerCountCombo")
        combo.currentIndex = 2
        combo.activated(2)
        tryVerify(() => item("identifySpeakersButton").visible && item("identifySpeakersButton").enabled, 5000)
        mouseClick(item("identifySpeakersButton"))
        compare(screen.manualDiarizationId, id)
        tryVerify(() => !diarizationManager.running, 120000, "the identification ended")
        compare(screen.manualDiarizationId, -1)
        compare(screen.diarizationError, "")
        tryVerify(() => speakerRows().length === 2, 5000)
        compare(speakerRows().map(r => item("speakerName", r).text), ["Speaker 1", "Speaker 2"])
        const labels = recordingManager.getSpeakers(id).map(s => s.label)
        compare(labels, ["speaker_1", "speaker_2"])
        const idOf = {}
        recordingManager.getSpeakers(id).forEach(s => idOf[s.id] = s.label)
        compare(recordingManager.getTimecodes(id).map(c => idOf[c.speakerId]),
                turns.slice(0, lines.length).map(t => t.low ? "speaker_1" : "speaker_2"), "each voice its own speaker")
        verify(!item("diarizationNoticeText").visible)
        verify(screen.summaryPredatesSpeakers)
    }

    // A speaker identification that ended the program was not run again by itself: the notice
    // says so above every tab, and its "Try again" runs it, on the Speakers tab.
    function test_speakersThatEndedTheProgram() {
        const id = addCall()
        verify(recordingManager.setDiarizationStatus(id, "crashed"))
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        const notice = item("speakersStoppedNotice")
        verify(!notice.visible)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(notice.visible)
        compare(item("noticeMessage", notice).text,
                "Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.")
        mouseClick(item("tab2"))
        verify(notice.visible, "shown on every tab")
        verify(item("identifySpeakersButton").visible)

        mouseClick(item("tab0"))
        const button = item("noticeButton", notice)
        compare(button.text, "Try again")
        tryVerify(() => button.enabled, 5000)
        mouseClick(button)
        compare(screen.activeTab, 2) // where its progress shows
        compare(screen.manualDiarizationId, id)
        verify(!notice.visible)
        verify(!item("diarizationErrorText").visible)
        tryVerify(() => !diarizationManager.running, 120000, "the identification ended")
        compare(recordingManager.diarizationStatus(id), "done")
        compare(screen.diarizationError, "")
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        verify(!notice.visible)
    }

    // ---- Segment speaker menu ----------------------------------------------------------------

    function test_segmentSpeakerMenu() {
        const id = addCall()
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        const menu = screen.segmentSpeakerMenu
        const list = screen.transcriptListView
        let row = rowOf(list, 1)
        const segment = row.segment
        mouseClick(row, 40, 10, Qt.RightButton)
        tryVerify(() => menu.opened, 3000)
        const entries = []
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e.visible)
                entries.push(e instanceof MenuSeparator ? "---" : e.text + (e.font.weight === Font.DemiBold ? "*" : ""))
        }
        const speakers = recordingManager.getSpeakers(id)
        const expected = speakers.map(s => s.name + (s.id === segment.speakerId ? "*" : ""))
                         .concat(["Me", "New speaker", "---", "Rename “" + segment.speakerName + "”…"])
        compare(entries, expected)

        // "Me" creates the microphone's speaker, first in the list, and takes the segment.
        mouseClick(item("meEntry", menu))
        tryVerify(() => screen.speakersModel.count > 0 && screen.speakersModel.get(0).label === "me", 5000)
        row = rowOf(list, 1)
        compare(row.segment.speakerName, "Me")
        const chip = item("speakerChip", row)
        verify(chip.visible)
        compare(String(chip.color), String(Qt.color("#1a166ccf")), "the chip of Me is blue")

        // Then "Me" is no longer offered; "New speaker" takes the next number.
        mouseClick(row, 40, 10, Qt.RightButton)
        tryVerify(() => menu.opened, 3000)
        verify(!findChild(menu, "meEntry").visible)
        mouseClick(findChild(menu, "newSpeakerEntry"))
        tryVerify(() => rowOf(list, 1).segment.speakerName === "Speaker 3", 5000)
        verify(screen.hasSpeakerLabel("speaker_3"))
        verify(!screen.hasSpeakerLabel("me"), "the speaker without segments is gone")
    }

    // ---- Document view -----------------------------------------------------------------------

    function test_documentEditAutoSaveAndReset() {
        mouseClick(item("tab1"))
        const area = screen.documentTextArea
        verify(area.visible)
        compare(area.text, screen.exports.collectOriginalTranscriptText())
        verify(!item("resetButton").visible)
        compare(item("documentSaveCaption").text, "All changes are saved automatically")

        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_X)
        verify(area.text.endsWith("x"), area.text.slice(-20))
        verify(item("resetButton").visible)
        compare(screen.pendingSaveRecordingId, callId)
        tryVerify(() => reviewTest.storedEdit(callId).endsWith("x"), 5000, "saved a second after typing")

        mouseClick(item("resetButton"))
        compare(reviewTest.storedEdit(callId), "<null>")
        compare(area.text, screen.exports.collectOriginalTranscriptText())
        verify(!item("resetButton").visible)

        // Typing and opening another recording at once saves the text to the first one.
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Z)
        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        verify(reviewTest.storedEdit(callId).endsWith("z"))
        compare(reviewTest.storedEdit(emptyId), "<null>")
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        verify(area.text.endsWith("z") && item("resetButton").visible)
        mouseClick(item("resetButton"))
        compare(reviewTest.storedEdit(callId), "<null>")
    }

    // While an edit waits for its save the caption says so, not that everything is saved; a
    // quit in that moment saves it first.
    function test_pendingSaveIsShownAndMadeAtQuit() {
        mouseClick(item("tab1"))
        const area = screen.documentTextArea
        const caption = item("documentSaveCaption")
        const timer = screen.autoSaveTimer
        const before = reviewTest.storedEdit(callId)
        // The save waits for as long as the case looks at it.
        timer.interval = 600000
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_K)
        verify(timer.running)
        compare(caption.text, "Saving changes…")
        compare(reviewTest.storedEdit(callId), before, "nothing is stored before the save")

        reviewTest.announceQuit()
        timer.interval = 1000
        verify(reviewTest.storedEdit(callId).endsWith("k"), reviewTest.storedEdit(callId).slice(-20))
        verify(!timer.running)
        compare(caption.text, "All changes are saved automatically")
        mouseClick(item("resetButton"))
        compare(reviewTest.storedEdit(callId), "<null>")
    }

    function test_failedSaveIsKeptRetriedAndShown() {
        mouseClick(item("tab1"))
        const area = screen.documentTextArea
        // The library refuses every write of an edit until the trigger is dropped.
        verify(reviewTest.exec("CREATE TRIGGER refuse_edits BEFORE UPDATE OF edited_transcription ON recordings "
                               + "BEGIN SELECT RAISE(ABORT, 'disk full'); END"))
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Y)
        const caption = item("documentSaveCaption")
        tryVerify(() => screen.transcriptSaveFailing, 5000)
        compare(caption.text, "Your changes could not be saved. Morvid keeps trying.")
        compare(reviewTest.storedEdit(callId), "<null>")
        verify(screen.currentRecordingHasEdits)

        // Opening another recording does not drop the edit that failed.
        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        verify(reviewTest.exec("DROP TRIGGER refuse_edits"))
        tryVerify(() => reviewTest.storedEdit(callId).endsWith("y"), 15000, "the retry stored the edit")
        tryVerify(() => !screen.transcriptSaveFailing, 5000)
        compare(caption.text, "All changes are saved automatically")

        // A reset the library cannot carry out leaves the edit on screen and says so.
        verify(reviewTest.exec("CREATE TRIGGER refuse_edits BEFORE UPDATE OF edited_transcription ON recordings "
                               + "BEGIN SELECT RAISE(ABORT, 'disk full'); END"))
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        verify(area.text.endsWith("y"))
        mouseClick(item("resetButton"))
        verify(area.text.endsWith("y"), "the view was not reset")
        verify(item("resetButton").visible)
        compare(caption.text, "The original transcript could not be restored. Try again.")
        verify(reviewTest.exec("DROP TRIGGER refuse_edits"))
        mouseClick(item("resetButton"))
        compare(reviewTest.storedEdit(callId), "<null>")
        compare(caption.text, "All changes are saved automatically")
    }

    // An edit waiting for its retry belongs to its recording: it is what that recording shows
    // again, typing goes on from it, the caption speaks of it only there, a new transcript of the
    // recording drops it, and a screen that goes away tries it once more.
    function test_waitingEditBelongsToItsRecording() {
        mouseClick(item("tab1"))
        const area = screen.documentTextArea
        const caption = item("documentSaveCaption")
        const refuse = "CREATE TRIGGER refuse_edits BEFORE UPDATE OF edited_transcription ON recordings "
                       + "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
        verify(reviewTest.exec(refuse))
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Q)
        tryVerify(() => screen.transcriptSaveFailing, 5000)

        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        verify(!screen.transcriptSaveFailing)
        compare(caption.text, "All changes are saved automatically")

        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        verify(area.text.endsWith("q"), "the waiting edit is shown: " + area.text.slice(-20))
        verify(screen.currentRecordingHasEdits && item("resetButton").visible)
        compare(caption.text, "Your changes could not be saved. Morvid keeps trying.")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_W)
        tryVerify(() => String(screen.failedTranscriptSaves[callId]).endsWith("qw"), 5000)

        // A new transcript of the recording, stored while another one is on screen, is never
        // overwritten by the edit typed over the old one.
        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        verify(recordingManager.updateTranscription(callId, lines.join(" ") + " Again."))
        compare(screen.failedTranscriptSaves[callId], undefined)
        verify(reviewTest.exec("DROP TRIGGER refuse_edits"))
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        compare(area.text, screen.exports.collectOriginalTranscriptText())
        verify(!screen.currentRecordingHasEdits)
        compare(reviewTest.storedEdit(callId), "<null>")
        verify(recordingManager.updateTranscription(callId, lines.join(" ")))

        // A second screen with a waiting edit tries it once more when it goes away.
        const other = Qt.createComponent("qrc:/Qml/RecordingReviewScreen.qml")
                        .createObject(testCase, { width: testCase.width, height: testCase.height })
        verify(other !== null)
        other.chatPanelVisible = false
        other.loadRecording(callId)
        verify(uiTest.waitForRows(other))
        other.activeTab = 1
        tryVerify(() => other.documentTextArea !== null && other.documentTextArea.visible, 5000)
        verify(reviewTest.exec(refuse))
        other.documentTextArea.text = other.documentTextArea.text + " kept"
        tryVerify(() => other.transcriptSaveFailing, 5000)
        verify(reviewTest.exec("DROP TRIGGER refuse_edits"))
        other.destroy()
        tryVerify(() => reviewTest.storedEdit(callId).endsWith(" kept"), 5000, "stored as the screen went away")
        screen.loadRecording(emptyId)
        verify(uiTest.waitForRows(screen))
        screen.loadRecording(callId)
        verify(uiTest.waitForRows(screen))
        mouseClick(item("resetButton"))
        compare(reviewTest.storedEdit(callId), "<null>")
    }

    // ---- Live transcript -----------------------------------------------------------------------

    property var liveSnapshot: null
    Connections {
        target: processingQueueManager
        // Looks once the screen's own handler of the same signal has run.
        function onLiveSegmentsAdded(recordingId, segments) {
            if (testCase.liveSnapshot === null && testCase.screen)
                Qt.callLater(testCase.takeLiveSnapshot)
        }
    }

    function takeLiveSnapshot() {
        if (liveSnapshot !== null)
            return
        liveSnapshot = {
                rows: screen.liveModel.count,
                liveVisible: screen.liveListView.visible,
                savedVisible: screen.transcriptListView.visible,
                progressVisible: findChild(screen, "liveProgressRow").visible,
                status: findChild(screen, "liveStatusText").text,
                searchToggle: findChild(screen, "searchToggle").visible,
                liveDocument: screen.liveDocumentText.text,
                liveDocumentShown: screen.liveDocumentShown,
                documentReadOnly: screen.liveDocumentText.readOnly
        }
    }

    function test_liveTranscriptShowsAsItIsWrittenThenTheSavedOne() {
        const path = reviewTest.speechWav("Standup.wav", 80)
        verify(path !== "", "the speech was written")
        const id = recordingManager.addRecording("Standup", path, 80)
        screen.loadRecording(id)
        verify(uiTest.waitForRows(screen))
        compare(item("notTranscribedMessage").text, "This recording has not been transcribed yet.")
        liveSnapshot = null
        verify(recordingManager.markForProcessing(id))
        processingQueueManager.startProcessing()
        tryVerify(() => screen.liveActive, 60000, "the pass started writing this transcript")
        verify(item("liveProgressRow").visible)
        verify(/^(Preparing the audio…|Transcribing… \d+%)$/.test(item("liveStatusText").text), item("liveStatusText").text)

        tryVerify(() => liveSnapshot !== null, 180000, "live text arrived")
        verify(liveSnapshot.rows > 0, JSON.stringify(liveSnapshot) + " live " + screen.liveActive + " " + screen.visible + " " + screen.liveModel.count)
        verify(liveSnapshot.liveVisible && !liveSnapshot.savedVisible, "the live rows cover the saved list")
        verify(liveSnapshot.progressVisible)
        verify(!liveSnapshot.searchToggle, "no search while the text is written")
        verify(/^Transcribing… \d+%$/.test(liveSnapshot.status) || liveSnapshot.status === "Preparing the audio…")

        // The Document tab's live text grows from the same segments, read-only.
        verify(liveSnapshot.liveDocumentShown && liveSnapshot.documentReadOnly)
        compare(liveSnapshot.liveDocument.length > 0, true)

        tryVerify(() => !screen.liveActive, 300000, "the pass ended")
        tryVerify(() => screen.transcriptSegmentsModel.length > 0, 10000, "the saved transcript replaced the live text")
        verify(screen.transcriptListView.visible && !screen.liveListView.visible)
        verify(!item("liveProgressRow").visible)
        tryVerify(() => !processingQueueManager.isProcessing, 300000)
    }

    // ---- Notices -----------------------------------------------------------------------------

    function test_notices() {
        const suspect = item("suspectNotice")
        const rerun = item("rerunErrorNotice")
        verify(!suspect.visible && !rerun.visible)
        screen.rerunError = "Transcription failed: out of memory"
        verify(rerun.visible)
        verify(item("noticeMessage", rerun).text.endsWith("\nTranscription failed: out of memory"))

        verify(recordingManager.updateProcessingStatus(callId, "suspect"))
        tryVerify(() => screen.processingStatus === "suspect", 3000)
        verify(suspect.visible)
        verify(!rerun.visible, "the suspect notice speaks alone")
        mouseClick(item("tab2"))
        verify(suspect.visible, "shown on every tab")

        verify(recordingManager.updateProcessingStatus(callId, "completed"))
        tryVerify(() => !suspect.visible, 3000)
        verify(rerun.visible)
        // "Try again" hides the notice before the transcribe dialog opens.
        mouseClick(item("noticeButton", rerun))
        compare(screen.rerunError, "")
        verify(!rerun.visible)
        tryVerify(() => screen.transcribeDialog.opened, 3000)
        screen.transcribeDialog.close()
    }
}
