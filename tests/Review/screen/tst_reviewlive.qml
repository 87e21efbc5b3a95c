import QtQuick
import QtQuick.Controls
import QtTest

// The live transcript: segments arriving from the real pipeline (whisper.cpp on the generated
// model) while the recording is on screen, the reader's place in the lists, and the hand-over to
// the saved transcript.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    // The column's views, as the transcript column hands them to the screen.
    Row {
        z: 10
        ListView {
            id: savedList
            width: 300
            height: 300
            clip: true
            model: loader.item ? loader.item.transcriptSegmentsModel : null
            delegate: Text { width: 300; height: 30; text: model.text }
        }
        ListView {
            id: liveList
            width: 300
            height: 300
            clip: true
            model: loader.item ? loader.item.liveModel : null
            delegate: Text { width: 300; height: 30; text: model.text }
        }
        Flickable {
            id: documentFlick
            width: 300
            height: 300
            clip: true
            contentHeight: liveText.implicitHeight
            TextEdit { id: liveText; width: 300; readOnly: true; wrapMode: TextEdit.Wrap }
        }
    }
    TextArea { id: documentArea; visible: false }

    TestCase {
        id: tc
        name: "ReviewLive"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property int mostLiveRows: 0

        Connections {
            target: loader.item ? loader.item.liveModel : null
            function onCountChanged() {
                tc.mostLiveRows = Math.max(tc.mostLiveRows, loader.item.liveModel.count)
            }
        }

        function initTestCase() {
            screen.transcriptListView = savedList
            screen.liveListView = liveList
            screen.liveDocumentText = liveText
            screen.documentFlickable = documentFlick
            screen.documentTextArea = documentArea
            appSettings.autoSummarize = false
            appSettings.autoDiarize = false
        }

        function cleanup() {
            screen.visible = true
            screen.clearLive()
        }

        function rows(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push({ startTime: i * 2, endTime: i * 2 + 2, text: "Row " + i + "." })
            return list
        }

        function test_aScrolledUpListStaysAndTheEndFollows() {
            screen.appendLive(rows(40))
            // Both views follow the first batch to its end.
            tryVerify(() => liveList.contentY > 0 && liveList.atYEnd && documentFlick.contentY > 0 && documentFlick.atYEnd,
                      3000, "the first batch is followed")
            liveList.positionViewAtBeginning()
            documentFlick.contentY = 0
            const before = liveList.contentY
            screen.appendLive(rows(5))
            wait(50)
            compare(liveList.contentY, before)
            compare(documentFlick.contentY, 0)
            liveList.positionViewAtEnd()
            documentFlick.contentY = Math.max(0, documentFlick.contentHeight - documentFlick.height)
            screen.appendLive(rows(5))
            tryVerify(() => liveList.atYEnd, 3000, "the list at its end follows")
            tryVerify(() => documentFlick.atYEnd, 3000, "the document at its end follows")
        }

        function test_placeCarriesOverByTime() {
            screen.loadRecording(reviewFixture.addLong("Anchor", 200))
            verify(uiTest.waitForRows(screen))
            tryVerify(() => savedList.count === 200)
            // The live list's top row started at 42 s, 5 pixels scrolled past.
            screen.restoreListAnchor(savedList, { atEnd: false, time: 42.0, offset: 5 })
            tryVerify(() => savedList.indexAt(1, savedList.contentY + 1) === 11, 3000, "segment 11 holds 42 s")
            const item = savedList.itemAtIndex(11)
            compare(savedList.contentY - item.y, 5)
            screen.restoreListAnchor(savedList, { atEnd: true })
            tryVerify(() => savedList.atYEnd, 3000)
            // A place in an empty list is none.
            compare(screen.takeListAnchor(liveList, i => 0), null)
        }

        // What the screen showed when the pipeline's batches arrived, noted as they came (a pass
        // of the generated model is over too quickly to poll).
        property int batches: 0
        property int rowsWhileHidden: -1
        property bool refilled: false
        property bool liveWasShown: false
        property int liveTextLength: 0
        property int liveRecordingId: -1

        Connections {
            target: processingQueueManager
            function onLiveSegmentsAdded(recordingId, segments) {
                if (recordingId !== tc.liveRecordingId)
                    return
                tc.batches++
                if (tc.batches === 1) {
                    // The screen is hidden: its own handler dropped the batch; showing it refills.
                    tc.rowsWhileHidden = tc.screen.liveModel.count
                    tc.screen.visible = true
                    tc.refilled = tc.screen.liveModel.count > 0
                            && tc.screen.liveModel.count === processingQueueManager.liveSegments(recordingId).length
                }
                tc.liveWasShown = tc.liveWasShown || (tc.screen.liveShown && tc.screen.liveDocumentShown)
                tc.liveTextLength = Math.max(tc.liveTextLength, liveText.text.length)
            }
        }

        function test_liveSegmentsFromThePipeline() {
            // A search open on the recording shown before closes when the live text starts.
            screen.loadRecording(reviewFixture.addFinished("Before", [{ start: 0, end: 1, text: "x", speaker: "" }]))
            verify(uiTest.waitForRows(screen))
            screen.searchQuery = "x"
            screen.performSearch()
            verify(screen.searchActive)
            const id = reviewFixture.addSpeechQueued("Being transcribed")
            verify(id > 0)
            liveRecordingId = id
            mostLiveRows = 0
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            screen.visible = false
            reviewFixture.startQueue()
            tryVerify(() => batches > 0, 120000, "segments arrive")
            compare(rowsWhileHidden, 0)
            verify(refilled)
            verify(!screen.searchActive)
            // The saved transcript replaces the live text.
            tryVerify(() => reviewFixture.queueIdle() && !screen.liveActive, 180000, "the pass ended")
            verify(mostLiveRows > 0)
            verify(liveWasShown)
            verify(liveTextLength > 0)
            compare(screen.liveModel.count, 0)
            compare(liveText.text, "")
            verify(uiTest.waitForRows(screen))
            verify(screen.transcriptSegmentsModel.length > 0)
            verify(screen.transcriptSegmentsModel.get(0).timecodeId > 0)
            compare(documentArea.text, screen.exports.collectOriginalTranscriptText())
            verify(documentArea.text.length > 0)
            compare(screen.processingStatus, reviewFixture.column(id, "processing_status"))
            tryCompare(screen, "liveAnchor", null)
        }
    }
}
