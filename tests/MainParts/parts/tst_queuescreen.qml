import QtQuick
import QtQuick.Controls
import QtTest
import Lortex 1.0
import "qrc:/Qml"

// The processing queue screen on a proxy of the real library: the card rules, the order button,
// the search, and the screen without a proxy.
TestCase {
    id: testCase
    name: "ProcessingQueueScreen"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: screenComponent
        ProcessingQueueScreen {
            anchors.fill: parent
        }
    }
    Component {
        id: proxyComponent
        RecordingProxyModel {}
    }

    // The card table: the pipeline's stage decides which percentage the first stage shows.
    function test_cardValues_data() {
        return [
            { tag: "transcribing", row: { hasTranscription: false, hasSummary: false }, current: true, stage: "transcription",
              want: { whisperStatus: "processing", whisperProgress: 40, aiStatus: "waiting", aiProgress: 0, overallStatus: "processing" } },
            { tag: "identifying speakers", row: { hasTranscription: true, hasSummary: false }, current: true, stage: "diarization",
              want: { whisperStatus: "processing", whisperProgress: 70, aiStatus: "waiting", aiProgress: 0, overallStatus: "processing" } },
            { tag: "summarising", row: { hasTranscription: true, hasSummary: false }, current: true, stage: "summary",
              want: { whisperStatus: "completed", whisperProgress: 100, aiStatus: "processing", aiProgress: 25, overallStatus: "processing" } },
            { tag: "waiting", row: { hasTranscription: false, hasSummary: false }, current: false, stage: "",
              want: { whisperStatus: "waiting", whisperProgress: 0, aiStatus: "waiting", aiProgress: 0, overallStatus: "processing" } },
            { tag: "transcript only", row: { hasTranscription: true, hasSummary: false }, current: false, stage: "",
              want: { whisperStatus: "completed", whisperProgress: 100, aiStatus: "waiting", aiProgress: 0, overallStatus: "processing" } },
            { tag: "both", row: { hasTranscription: true, hasSummary: true }, current: false, stage: "",
              want: { whisperStatus: "completed", whisperProgress: 100, aiStatus: "completed", aiProgress: 100, overallStatus: "completed" } },
        ]
    }

    function test_cardValues(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(screen.cardValues(data.row, data.current, data.stage, 40, 70, 25), data.want)
    }

    // Without a proxy the order button and the search still take input, and neither reaches for
    // the missing proxy (a script error in their handlers is a failure).
    function test_withoutProxy() {
        failOnWarning(/TypeError|ReferenceError/)
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(findChild(screen, "queueCount").text, "0 items")
        const sort = findChild(screen, "sortButton")
        compare(sort.text, "Oldest First")
        mouseClick(sort)
        compare(sort.text, "Newest First")
        const search = findChild(screen, "queueSearch")
        search.text = "anything"
        compare(search.text, "anything")
        compare(findChild(screen, "queueCount").text, "0 items")
    }

    // Queued rows only, oldest queued first; a waiting row and one with a transcript; the order
    // button turns the order, the search narrows it.
    function test_onTheLibrary() {
        // Every row is complete before anything is queued: queueing wakes the pipeline, which also
        // takes every recording still without a transcript.
        const first = recordingManager.addRecording("Queued first", "/records/first.wav", 125)
        const done = recordingManager.addRecording("Not queued", "/records/done.wav", 60)
        const second = recordingManager.addRecording("Queued second", "/records/second.wav", 3725)
        verify(recordingManager.updateTranscription(done, "Done."))
        verify(recordingManager.updateSummary(done, "Done."))
        verify(recordingManager.updateTranscription(second, "Hello there."))
        verify(recordingManager.markForProcessing(first))
        // The queue time is stored to the second: the two must differ for the order to show.
        wait(1100)
        verify(recordingManager.markForProcessing(second))
        const proxy = createTemporaryObject(proxyComponent, testCase, { sourceModel: recordingModel })
        const screen = createTemporaryObject(screenComponent, testCase, { recordingProxyModel: proxy })
        compare(proxy.filterMode, 1)
        // Recordings queued by the other cases of this run are listed too.
        tryVerify(() => findChild(screen, "queueCard_" + first) !== null && findChild(screen, "queueCard_" + second) !== null)
        compare(findChild(screen, "queueCount").text, proxy.count + " items")
        
        const firstCard = findChild(screen, "queueCard_" + first)
        const secondCard = findChild(screen, "queueCard_" + second)
        verify(firstCard && secondCard)
        verify(firstCard.y < secondCard.y)
        compare(findChild(firstCard, "whisperStage").stageStatus, "waiting")
        compare(findChild(findChild(firstCard, "whisperStage"), "stageStatusText").text, "Waiting")
        compare(findChild(findChild(firstCard, "whisperStage"), "stageFill").width, 0)
        tryCompare(findChild(secondCard, "whisperStage"), "stageStatus", "completed")
        compare(findChild(findChild(secondCard, "whisperStage"), "stageStatusText").text, "Done")
        compare(findChild(findChild(secondCard, "aiStage"), "stageStatusText").text, "Waiting")
        compare(findChild(secondCard, "cardStatus").text, "Processing")
        compare(findChild(screen, "queueCard_" + done), null)

        mouseClick(findChild(screen, "sortButton"))
        tryVerify(() => findChild(screen, "queueCard_" + first).y > findChild(screen, "queueCard_" + second).y)

        findChild(screen, "queueSearch").text = "Queued second"
        tryCompare(proxy, "searchText", "Queued second")
        tryCompare(proxy, "count", 1)
        for (const id of [first, done, second])
            recordingManager.deleteRecording(id, false)
    }

    // A change of a stage's percentage moves its bar over 300 ms.
    function test_barAnimates() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const proxy = createTemporaryObject(proxyComponent, testCase, { sourceModel: recordingModel })
        const id = recordingManager.addRecording("Animated", "/records/anim.wav", 10)
        recordingManager.markForProcessing(id)
        // A proxy given after the screen was built is set to the queue too.
        screen.recordingProxyModel = proxy
        compare(proxy.filterMode, 1)
        tryVerify(() => findChild(screen, "queueCard_" + id) !== null)
        const stage = findChild(findChild(screen, "queueCard_" + id), "whisperStage")
        stage.stageStatus = "processing"
        stage.stageProgress = 100
        const fill = findChild(stage, "stageFill")
        verify(fill.width < fill.parent.width)
        tryCompare(fill, "width", fill.parent.width, 2000)
        recordingManager.deleteRecording(id, false)
    }
}
