import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtMultimedia
import QtTest

// Pictures of the screen's header and dialogs in English, German and Japanese at the default and
// the minimum window size, written to build/screenshots/ to be looked at. Runs only when
// MORVID_SHOTS is set (a few seconds per picture).
Item {
    id: top
    width: 1200
    height: 800

    // Built once the window exists, as the main window builds it: the save dialogs find their
    // window when they are created.
    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TestCase {
        name: "ReviewShots"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property int recordingId: -1
        property int longId: -1
        property int blockId: -1
        property int meetingId: -1

        function closeAll() {
            for (const name of ["rerunDialog", "rerunEditedDialog", "transcribeDialog", "modelDownloadDialog",
                                "previousTranscriptsDialog", "noticeDialog", "exportMenu", "recordingFolderMenu"]) {
                const d = findChild(screen, name)
                if (d && d.opened)
                    d.close()
            }
            if (screen.exportPdfDialog.visible)
                screen.exportPdfDialog.reject()
            wait(300)
        }

        readonly property bool wanted: uiTest.env("MORVID_SHOTS").length > 0

        function init() {
            if (!wanted)
                skip("set MORVID_SHOTS=1 to write the screenshots")
        }

        function initTestCase() {
            if (!wanted)
                return
            const segments = [
                { start: 0, end: 4, text: "Welcome to the quarterly review.", speaker: "me" },
                { start: 4, end: 9, text: "Thanks, let us start with the budget.", speaker: "speaker_1" }]
            recordingId = reviewFixture.addFinished("Quarterly review with the design team", segments,
                                                    "Budget agreed.", [{ role: "user", content: "What was agreed?" },
                                                                       { role: "assistant", content: "The budget." }],
                                                    "whisper_model")
            const folder = recordingManager.createFolder("Leadership meetings and quarterly planning sessions")
            recordingManager.setRecordingFolder(recordingId, folder)
            recordingManager.updateEditedTranscription(recordingId, "")
            reviewFixture.archiveAndReplace(recordingId, "whisper_medium", segments, "whisper_model")
            // A transcript stored without time codes: one block of 50,000 characters.
            const words = ["the", "meeting", "budget", "next", "quarter", "team", "agreed", "review", "numbers"]
            let block = ""
            for (let i = 0; block.length < 50000; ++i)
                block += words[(i * 7) % words.length] + (i % 13 === 12 ? ". " : " ")
            blockId = reviewFixture.addPlain("One block of 50,000 characters", block.substring(0, 50000))
            // A 6-hour meeting: 10,800 segments, three speakers.
            meetingId = reviewFixture.addLong("Six-hour planning meeting", 10800, 3)
            longId = reviewFixture.addFinished("A title of two hundred characters <b>&amp; markup</b> that goes on and on about "
                                               + "the quarterly planning session with the whole leadership team and the partners "
                                               + "from Lisbon, Warsaw and Tokyo, ending here.", segments)
        }

        function shoot(name) {
            const window = top.Window.window
            for (const lang of ["en", "de", "ja"]) {
                uiTest.setLanguage(lang)
                for (const size of [[1200, 800], [640, 480]]) {
                    // The test window follows its root item's size.
                    top.width = size[0]
                    top.height = size[1]
                    tryVerify(() => window.width === size[0] && window.height === size[1], 3000, "the window resized")
                    wait(250)
                    prepareState(name)
                    wait(700)
                    const image = grabImage(window.contentItem)
                    compare(image.width, size[0])
                    const path = reviewFixture.shotPath("Review-" + name + "-" + lang + "-" + size[0] + "x" + size[1])
                    image.save(path)
                    verify(uiTest.fileExists(path), path)
                    closeAll()
                }
            }
            uiTest.setLanguage("en")
        }

        function prepareState(name) {
            screen.playbackControl.stop()
            screen.clearSearch()
            screen.activeTab = name === "oneBlockDocument" || name === "meetingDocument" ? 1 : 0
            screen.loadRecording(name === "longTitle" ? longId : name.startsWith("oneBlock") ? blockId
                                 : name.startsWith("meeting") ? meetingId : recordingId)
            verify(uiTest.waitForRows(screen))
            if (name === "meetingSearch") {
                screen.searchQuery = "segment 10777 talks"
                screen.performSearch()
                tryCompare(screen, "matchedQuery", screen.searchQuery, 10000)
            }
            if (name === "playerAtEnd" || name === "playerAtEndPlayed") {
                // The user clicks the end of the slider, then (in the second picture) Play once.
                const player = screen.audioPlayer
                const bar = findChild(screen, "audioPlayerBar")
                const slider = findChild(bar, "audioSlider")
                const elapsed = findChild(bar, "elapsedText")
                const duration = findChild(bar, "durationText")
                tryVerify(() => player.duration > 0 && slider.to === player.duration, 20000, "the audio loads")
                mouseClick(slider, slider.width - 1, slider.height / 2)
                tryVerify(() => elapsed.text === duration.text, 20000, elapsed.text + " of " + duration.text)
                if (name === "playerAtEndPlayed") {
                    mouseClick(findChild(bar, "playButtonMouse"))
                    tryVerify(() => player.playbackState === MediaPlayer.PlayingState && player.position >= 1000
                                    && player.position < 3000, 20000, "plays from the start: " + player.position)
                }
            } else if (name === "exportMenu") {
                mouseClick(findChild(screen, "exportChip"))
            } else if (name === "folderMenu") {
                mouseClick(findChild(screen, "folderChip"))
            } else if (name === "transcribe") {
                screen.openTranscribeDialog()
            } else if (name === "transcribeOwnFileDamaged") {
                const d = findChild(screen, "transcribeDialog")
                screen.openTranscribeDialog()
                tryCompare(d, "opened", true)
                d.modelId = "whisper_medium"
            } else if (name === "rerun") {
                screen.askRerunTranscription("whisper_large_v3_turbo", "Whisper Large v3 Turbo", 1600)
            } else if (name === "rerunEdited") {
                screen.currentRecordingHasEdits = true
                screen.askRerunTranscription("whisper_medium", "Whisper Medium", 0)
            } else if (name === "download") {
                const d = findChild(screen, "modelDownloadDialog")
                d.modelId = "whisper_large_v3_turbo"
                d.modelName = "Whisper Large v3 Turbo"
                d.failed = false
                d.open()
            } else if (name === "downloadFailed") {
                const d = findChild(screen, "modelDownloadDialog")
                d.modelId = "whisper_large_v3_turbo"
                d.modelName = "Whisper Large v3 Turbo"
                d.failed = true
                d.open()
            } else if (name === "previous") {
                const d = findChild(screen, "previousTranscriptsDialog")
                d.open()
                tryVerify(() => d.opened && d.card(0) !== null, 5000, "the dialog shows its first card")
                d.card(0).expanded = true
            } else if (name === "renameRefused") {
                screen.showNotice(qsTranslate("RecordingReviewScreen", "Could not rename"),
                                  qsTranslate("RecordingReviewScreen", "The new title could not be saved. The recording keeps its previous title."))
            } else if (name === "speakerRenameRefused") {
                screen.speakerRenameRefused()
            } else if (name === "speakerRenameWhileIdentifying") {
                screen.showNotice(qsTranslate("RecordingReviewScreen", "Speaker not renamed"),
                                  qsTranslate("RecordingReviewScreen", "The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished."))
            } else if (name === "saveDialog" || name === "saveDialogTyped") {
                mouseClick(findChild(screen, "exportChip"))
                tryCompare(findChild(screen, "exportMenu"), "opened", true)
                mouseClick(findChild(screen, "exportPdfItem"))
                let field = null
                tryVerify(() => {
                    field = findChild(screen.Overlay.overlay, "fileNameTextField")
                    return field !== null && field.visible && field.width > 0
                }, 10000, "the save dialog's name field")
                if (name === "saveDialogTyped") {
                    // In a folder just entered, with a dotted name typed: Save is enabled.
                    screen.exportPdfDialog.currentFolder = localFiles.fromPath(reviewFixture.homeFolder("Kunden"))
                    wait(300)
                    mouseClick(field)
                    for (const c of "Protokoll 14.12.2026")
                        keyClick(c)
                }
            } else if (name === "exportFailed") {
                // A real failure, a folder that is gone: the notice names the cause as the system does.
                screen.exports.exportAccepted("md", localFiles.fromPath(reviewFixture.scratch("gone") + "/no/such/folder/out.md"))
                tryCompare(findChild(screen, "noticeDialog"), "opened", true, 60000)
            }
        }

        function test_header() { shoot("header") }
        function test_meeting() { shoot("meeting") }
        function test_meetingSearch() { shoot("meetingSearch") }
        function test_meetingDocument() { shoot("meetingDocument") }
        // A transcript without time codes, one block of 50,000 characters, in both tabs.
        function test_oneBlock() { shoot("oneBlock") }
        function test_oneBlockDocument() { shoot("oneBlockDocument") }
        // The player after a click at the end of the slider, and after one Play from there.
        function test_playerAtEnd() { shoot("playerAtEnd") }
        function test_playerAtEndPlayed() { shoot("playerAtEndPlayed") }
        function test_longTitle() { shoot("longTitle") }
        function test_exportMenu() { shoot("exportMenu") }
        function test_folderMenu() { shoot("folderMenu") }
        function test_transcribe() { shoot("transcribe") }
        // The speech model chosen in the dialog is a file of the user's, damaged just now.
        function test_transcribeOwnFileDamaged() {
            const mine = reviewFixture.chooseOwnModel("whisper_medium", true)
            shoot("transcribeOwnFileDamaged")
            reviewFixture.forgetOwnModel("whisper_medium", mine)
        }
        function test_rerun() { shoot("rerun") }
        function test_rerunEdited() { shoot("rerunEdited") }
        function test_download() { shoot("download") }
        function test_downloadFailed() { shoot("downloadFailed") }
        function test_previous() { shoot("previous") }
        function test_exportFailed() { shoot("exportFailed") }
        function test_saveDialog() { shoot("saveDialog") }
        function test_saveDialogTyped() { shoot("saveDialogTyped") }
        function test_renameRefused() { shoot("renameRefused") }
        function test_speakerRenameRefused() { shoot("speakerRenameRefused") }
        function test_speakerRenameWhileIdentifying() { shoot("speakerRenameWhileIdentifying") }
    }
}
