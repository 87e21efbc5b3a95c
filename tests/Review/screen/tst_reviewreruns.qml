import QtQuick
import QtQuick.Controls
import QtTest

// Re-runs of a transcription through the real queue and whisper.cpp on the generated model: the
// confirmations, the transcribe dialog, a model downloaded first from the loopback server, the
// archived transcript afterwards and the previous-transcripts dialog.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TextArea { id: documentArea; visible: false; onTextChanged: if (loader.item) loader.item.noteDocumentEdited() }
    SignalSpy { id: queuedSpy; target: loader.item; signalName: "transcriptionQueued" }

    TestCase {
        name: "ReviewReruns"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        readonly property var oldTranscript: [
            { start: 0, end: 5, text: "The old words.", speaker: "speaker_1" },
            { start: 5, end: 10, text: "More old words.", speaker: "speaker_2" }]

        function initTestCase() {
            screen.documentTextArea = documentArea
            appSettings.autoSummarize = false
            appSettings.autoDiarize = false
        }

        function init() {
            queuedSpy.clear()
            // Models a finished download set going (the language and speaker models, which this
            // library lacks) would otherwise run ahead of the one a test asks for.
            modelSetupManager.cancelDownloads()
        }

        function cleanup() {
            for (const name of ["rerunDialog", "rerunEditedDialog", "transcribeDialog", "modelDownloadDialog",
                                "previousTranscriptsDialog", "noticeDialog"]) {
                const d = findChild(screen, name)
                if (d.opened)
                    d.close()
            }
            tryVerify(() => reviewFixture.queueIdle(), 120000, "the queue finished")
        }

        function dialog(name) { return findChild(screen, name) }

        function test_confirmationTextsFollowTheChoice() {
            const id = reviewFixture.addFinished("Confirm", oldTranscript)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.askRerunTranscription("whisper_medium", "Whisper Medium", 1500)
            const d = dialog("rerunDialog")
            tryCompare(d, "opened", true)
            compare(d.title, "Re-run transcription?")
            const download = d.message.indexOf("About 1500 MB will be fetched")
            const speakers = d.message.indexOf("Speakers are identified again.")
            verify(download > 0 && speakers > download, d.message)
            verify(d.message.indexOf("Whisper Medium, and a new summary") < 0)
            // The body follows the summary setting while open.
            appSettings.autoSummarize = true
            verify(d.message.indexOf("Whisper Medium, and a new summary") >= 0, d.message)
            appSettings.autoSummarize = false
            // Cancel forgets the whole choice.
            mouseClick(findChild(d, "dialogCancelButton"))
            compare(screen.pendingRerunModelId, "")
            compare(screen.pendingRerunDownloadMB, 0)
            compare(queuedSpy.count, 0)
            // A hand-edited transcript asks the destructive question; no download, no note.
            documentArea.text = "My own words."
            screen.askRerunTranscription("whisper_model", "Whisper Small", 0)
            const edited = dialog("rerunEditedDialog")
            tryCompare(edited, "opened", true)
            verify(edited.destructive)
            verify(edited.message.indexOf("fetched") < 0)
            edited.close()
            screen.flushTranscriptSave()
        }

        function test_rerunArchivesTheOldTranscript() {
            const id = reviewFixture.addFinished("Re-run", oldTranscript, "", [], "whisper_medium")
            // The recording's audio is real speech, so the engine writes a transcript.
            verify(reviewFixture.replaceAudioWithSpeech(id))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            compare(screen.transcriptModelName(), "Whisper Medium")
            compare(screen.previousTranscripts.length, 0)
            screen.askRerunTranscription("whisper_model", "Whisper Small", 0)
            const d = dialog("rerunDialog")
            tryCompare(d, "opened", true)
            mouseClick(findChild(d, "dialogConfirmButton"))
            compare(queuedSpy.count, 1)
            verify(screen.rerunInFlight || screen.processingStatus !== "completed")
            tryCompare(screen, "transcriptModelId", "whisper_model", 120000)
            tryVerify(() => reviewFixture.queueIdle(), 120000)
            compare(screen.previousTranscripts.length, 1)
            compare(screen.previousTranscripts[0].modelId, "whisper_medium")
            verify(uiTest.waitForRows(screen))
            verify(screen.transcriptSegmentsModel.get(0).text !== "The old words.")
            // The dialog shows the archived text under its model's name.
            const prev = dialog("previousTranscriptsDialog")
            prev.open()
            tryCompare(prev, "opened", true)
            // The dialog's cards come from a Repeater over the archived transcripts.
            let card = null
            tryVerify(() => (card = prev.card(0)) !== null, 10000, "the dialog shows a card")
            compare(findChild(card, "cardModelName").text, "Whisper Medium")
            verify(!findChild(card, "cardText").visible)
            mouseClick(findChild(card, "cardToggle"))
            verify(findChild(card, "cardText").visible)
            compare(findChild(card, "cardText").text, "The old words. More old words.")
            prev.close()
        }

        function test_previousTranscriptsShowEditsAndRawIds() {
            const id = reviewFixture.addFinished("Archive", oldTranscript)
            recordingManager.updateEditedTranscription(id, "Edited by hand.")
            verify(reviewFixture.archiveAndReplace(id, "retired_model_v1", [{ start: 0, end: 2, text: "New.", speaker: "" }],
                                                   "whisper_model"))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const prev = dialog("previousTranscriptsDialog")
            prev.open()
            tryCompare(prev, "opened", true)
            // The dialog's cards come from a Repeater over the archived transcripts.
            let card = null
            tryVerify(() => (card = prev.card(0)) !== null, 10000, "the dialog shows a card")
            compare(findChild(card, "cardModelName").text, "retired_model_v1")
            verify(findChild(card, "cardDate").text.endsWith(" (includes your edits)"))
            mouseClick(findChild(card, "cardToggle"))
            compare(findChild(card, "cardText").text, "Edited by hand.")
            prev.close()
        }

        function test_progressLine() {
            const d = dialog("modelDownloadDialog")
            compare(d.progressLine(0.37, 1000), "37%  ·  370 of 1000 MB")
            compare(d.progressLine(0.5, 0), "50%")
            compare(d.progressLine(0, 466), "0%  ·  0 of 466 MB")
        }

        // The model is missing: it is fetched from the loopback server with visible progress,
        // and the re-run is queued for the recording it was chosen on even after another
        // recording was opened meanwhile.
        function test_missingModelIsDownloadedFirst() {
            reviewFixture.removeModel("whisper_medium")
            // About four seconds for the whole file, long enough to see it move.
            reviewFixture.serveModel("whisper_medium", Math.max(1, Math.floor(reviewFixture.whisperModelBytes() / 4)))
            const first = reviewFixture.addFinished("Needs a model", oldTranscript, "", [], "whisper_model")
            verify(reviewFixture.replaceAudioWithSpeech(first))
            const second = reviewFixture.addFinished("Opened meanwhile", oldTranscript)
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            screen.askRerunTranscription("whisper_medium", "Whisper Medium", 1500)
            mouseClick(findChild(dialog("rerunDialog"), "dialogConfirmButton"))
            const d = dialog("modelDownloadDialog")
            tryCompare(d, "opened", true)
            verify(d.armed)
            compare(screen.pendingRerunModelId, "")
            compare(findChild(d, "downloadTitle").text, "Downloading Whisper Medium")
            tryVerify(() => d.status === 1 && d.progress > 0 && d.progress < 1, 30000, "the download runs")
            verify(/^\d+%  ·  \d+ of \d+ MB$/.test(findChild(d, "downloadProgressText").text),
                   findChild(d, "downloadProgressText").text)
            // Hide and open another recording: the download and the request carry on.
            mouseClick(findChild(d, "downloadRightButton"))
            tryCompare(d, "opened", false)
            verify(d.armed)
            screen.loadRecording(second)
            verify(uiTest.waitForRows(screen))
            tryCompare(d, "armed", false, 60000)
            verify(!d.opened)
            verify(modelSetupManager.variantInstalled("whisper_medium"))
            verify(reviewFixture.modelRequests("whisper_medium") >= 1)
            // Stored for the first recording; the second shows nothing of it.
            compare(queuedSpy.count, 0)
            compare(screen.processingStatus, "completed")
            tryVerify(() => reviewFixture.queueIdle() && reviewFixture.column(first, "transcription_model") === "whisper_medium",
                      120000, "the first recording was transcribed with the downloaded model")
        }

        function test_failedDownloadReopensAndCloseQueuesNothing() {
            reviewFixture.removeModel("whisper_large_v3_turbo")
            // The file arrives but does not match the hash the server announced.
            // Held until the dialog is hidden: hiding is only offered while the download runs.
            reviewFixture.serveModel("whisper_large_v3_turbo", 0, 200, true, true)
            const id = reviewFixture.addFinished("Fails", oldTranscript)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.askRerunTranscription("whisper_large_v3_turbo", "Whisper Large v3 Turbo", 1600)
            mouseClick(findChild(dialog("rerunDialog"), "dialogConfirmButton"))
            const d = dialog("modelDownloadDialog")
            tryCompare(d, "opened", true)
            mouseClick(findChild(d, "downloadRightButton"))      // Hide
            tryCompare(d, "opened", false)
            reviewFixture.releaseModel("whisper_large_v3_turbo")
            tryCompare(d, "failed", true, 120000)
            tryCompare(d, "opened", true)                          // back to show the failure
            compare(findChild(d, "downloadTitle").text, "Could not download Whisper Large v3 Turbo")
            compare(findChild(d, "downloadMessage").text, "Downloaded file failed integrity check")
            verify(!findChild(d, "downloadProgressBar").visible)
            compare(findChild(d, "downloadLeftButton").text, "Close")
            mouseClick(findChild(d, "downloadLeftButton"))
            tryCompare(d, "opened", false)
            verify(!d.armed)
            compare(queuedSpy.count, 0)
        }

        // ---- Transcribe dialog ----

        function openTranscribe() {
            const d = dialog("transcribeDialog")
            screen.openTranscribeDialog()
            tryCompare(d, "opened", true)
            return d
        }

        function test_transcribeDialogStartsFromTheRightModel() {
            const never = reviewFixture.addBare("Never transcribed")
            screen.loadRecording(never)
            verify(uiTest.waitForRows(screen))
            let d = openTranscribe()
            compare(findChild(d, "transcribeTitle").text, "Transcribe")
            compare(d.modelId, modelSetupManager.selectedWhisperId)
            d.close()
            // A suspect transcript made with a smaller model starts from the recommended one.
            const suspect = reviewFixture.addFinished("Suspect", oldTranscript, "", [], "whisper_model")
            recordingManager.updateProcessingStatus(suspect, "suspect")
            reviewFixture.recommendWhisper("whisper_medium")
            screen.loadRecording(suspect)
            verify(uiTest.waitForRows(screen))
            d = openTranscribe()
            compare(findChild(d, "transcribeTitle").text, "Transcribe again")
            compare(d.modelId, "whisper_medium")
            d.close()
            // ... but never a smaller one.
            reviewFixture.recommendWhisper("whisper_model")
            const larger = reviewFixture.addFinished("Larger", oldTranscript, "", [], "whisper_large_v3_turbo")
            recordingManager.updateProcessingStatus(larger, "suspect")
            screen.loadRecording(larger)
            verify(uiTest.waitForRows(screen))
            d = openTranscribe()
            compare(d.modelId, "whisper_large_v3_turbo")
            d.close()
            // A model the catalogue no longer offers: nothing chosen, Transcribe disabled.
            const retired = reviewFixture.addFinished("Retired", oldTranscript, "", [], "retired_model_v1")
            screen.loadRecording(retired)
            verify(uiTest.waitForRows(screen))
            d = openTranscribe()
            verify(!findChild(d, "transcribeConfirmButton").enabled)
            mouseClick(d.modelRow("whisper_model"))
            verify(findChild(d, "transcribeConfirmButton").enabled)
            d.close()
        }

        // The speech model is a file the user chose, damaged just now (a copy cut short): the
        // dialog says so instead of offering the catalogue's download, and Transcribe downloads
        // nothing in its place (offline it never could, and it would replace the user's file);
        // the run waits and is made with the user's file once it is whole again.
        function test_ownDamagedFileIsNotReplacedByADownload() {
            const mine = reviewFixture.chooseOwnModel("whisper_medium", true)
            verify(mine.length > 0)
            reviewFixture.serveModel("whisper_medium", 0)
            const requests = reviewFixture.modelRequests("whisper_medium")
            const id = reviewFixture.addFinished("Own model", oldTranscript, "", [], "whisper_model")
            verify(reviewFixture.replaceAudioWithSpeech(id))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const d = openTranscribe()
            mouseClick(d.modelRow("whisper_medium"))
            compare(findChild(d.modelRow("whisper_medium"), "modelRowState").text, "Damaged")
            compare(findChild(d, "ownFileNote").text,
                    "The file you chose for Whisper Medium is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.")
            mouseClick(findChild(d, "transcribeConfirmButton"))
            tryCompare(d, "opened", false)
            compare(queuedSpy.count, 1)
            verify(!dialog("modelDownloadDialog").opened)
            verify(!dialog("modelDownloadDialog").armed)
            verify(!modelSetupManager.isDownloading)
            compare(reviewFixture.modelRequests("whisper_medium"), requests)
            compare(modelSetupManager.resolvedPathForVariant("whisper_medium"), mine)

            verify(reviewFixture.putBackWhole(mine))
            tryVerify(() => modelSetupManager.variantInstalled("whisper_medium"), 20000, "the whole file is taken again")
            reviewFixture.startQueue()
            tryVerify(() => reviewFixture.queueIdle() && reviewFixture.column(id, "transcription_model") === "whisper_medium",
                      120000, "the recording was transcribed with the user's file")
            compare(reviewFixture.modelRequests("whisper_medium"), requests)
            reviewFixture.forgetOwnModel("whisper_medium", mine)
        }

        function test_deviceAndLanguageBoxes() {
            screen.loadRecording(reviewFixture.addFinished("Boxes", oldTranscript))
            verify(uiTest.waitForRows(screen))
            appSettings.transcriptionLanguage = "xx"     // not in the list
            appSettings.computeDevice = "cpu"
            const d = openTranscribe()
            const language = findChild(d, "transcribeLanguageCombo")
            compare(language.currentValue, "auto")
            const device = findChild(d, "transcribeDeviceCombo")
            const labels = device.model.map(e => e.label)
            verify(labels.indexOf("CPU") >= 0, labels)
            verify(labels[0].startsWith("Automatic"), labels)
            compare(device.model[device.currentIndex].id, "cpu")
            // Picking writes the setting at once; Cancel keeps it.
            device.activated(0)
            compare(appSettings.computeDevice, device.model[0].id)
            mouseClick(findChild(d, "transcribeCancelButton"))
            tryCompare(d, "opened", false)
            compare(appSettings.computeDevice, device.model[0].id)
            appSettings.computeDevice = "cpu"
            appSettings.transcriptionLanguage = ""
        }

        function test_deviceLabels() {
            const d = dialog("transcribeDialog")
            compare(d.deviceLabel({ id: "auto", name: "Vulkan0" }), "Automatic (Vulkan0)")
            compare(d.deviceLabel({ id: "auto", name: "" }), "Automatic")
            compare(d.deviceLabel({ id: "cpu", name: "x" }), "CPU")
            compare(d.deviceLabel({ id: "vulkan0", name: "Radeon", unavailable: true }), "GPU (Radeon) — stopped after a crash")
            compare(d.deviceLabel({ id: "vulkan0", name: "Radeon", unavailable: false }), "GPU (Radeon)")
        }

        function test_summaryNote() {
            screen.loadRecording(reviewFixture.addFinished("Note", oldTranscript))
            verify(uiTest.waitForRows(screen))
            appSettings.autoSummarize = false
            const d = openTranscribe()
            const note = findChild(d, "transcribeNote")
            compare(note.text, "No summary is written. You can generate one afterwards.")
            verify(note.visible)
            appSettings.autoSummarize = true
            verify(!note.visible)
            appSettings.autoSummarize = false
            d.close()
        }

        function test_transcribeFirstTimeAsksNothing() {
            const id = reviewFixture.addBare("First pass")
            verify(reviewFixture.replaceAudioWithSpeech(id))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            documentArea.text = "typed"          // the edit flag alone does not ask without a transcript
            const d = openTranscribe()
            findChild(d, "transcribeLanguageCombo").currentIndex = 1
            mouseClick(findChild(d, "transcribeConfirmButton"))
            tryCompare(d, "opened", false)
            verify(!dialog("rerunEditedDialog").opened)
            compare(queuedSpy.count, 1)
            compare(screen.processingStatus, "pending")
            compare(screen.pendingRerunLanguage, "")
        }

        // A failed pass over a recording that has a transcript fills rerunError, also while the
        // screen is hidden; a first transcription that fails does not.
        function test_failedRerunIsReported() {
            const id = reviewFixture.addFinished("Broken audio", oldTranscript)
            verify(reviewFixture.replaceAudioWithGarbage(id))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.visible = false
            screen.queueRerunFor(id, "whisper_model", "")
            tryVerify(() => screen.rerunError.length > 0, 120000, "the failure reached the screen")
            screen.visible = true
            compare(screen.transcriptSegmentsModel.get(0).text, "The old words.")
            tryVerify(() => reviewFixture.queueIdle(), 120000)
            const first = reviewFixture.addBare("Broken first pass")
            verify(reviewFixture.replaceAudioWithGarbage(first))
            screen.loadRecording(first)
            verify(uiTest.waitForRows(screen))
            compare(screen.rerunError, "")
            screen.queueRerunFor(first, "whisper_model", "")
            tryVerify(() => reviewFixture.queueIdle() && reviewFixture.column(first, "processing_status") === "failed", 120000)
            compare(screen.rerunError, "")
        }
    }
}
