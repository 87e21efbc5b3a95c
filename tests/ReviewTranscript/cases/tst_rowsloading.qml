import QtQuick
import QtTest
import "qrc:/Qml/Components"

// The Timestamps tab while a recording's rows are read: a spinner in their place once the read
// has taken a moment, never the "not transcribed" message. The screen is a stand-in holding the
// rows in a ListModel: the library's read cannot be held open from a test, and how long it
// takes is the point here.
TestCase {
    id: testCase
    name: "RowsLoading"
    width: 640
    height: 480
    when: windowShown
    visible: true

    QtObject {
        id: screen

        property ListModel transcriptSegmentsModel: ListModel {
            property bool loading: false
            readonly property int length: count
        }
        property ListModel liveModel: ListModel {}
        property ListModel speakersModel: ListModel {}
        property bool liveShown: false
        property bool liveActive: false
        property string liveStatusText: ""
        property bool searchActive: false
        property string processingStatus: "completed"
        property bool failedForNoSpeech: false
        property bool importedRecording: false
        property string failureReason: ""
        property int currentRecordingId: 1
        property var speakerRenameDialog: null

        function formatTime(ms) { return String(Math.round(ms / 1000)) }
        function highlightText(text) { return text }
        function hasSpeakerLabel() { return false }
        function seekToTime() {}
        function openSegmentSpeakerMenu() {}
        function openTranscribeDialog() {}
        function navigateToCurrentMatch() {}
    }

    TimestampsView {
        id: view
        root: screen
        anchors.fill: parent
    }

    function spinner() { return findChild(view, "transcriptRowsLoading") }

    // Starts a read of another recording: its rows are gone until the read brings them.
    function startRead() {
        screen.transcriptSegmentsModel.clear()
        screen.transcriptSegmentsModel.loading = true
    }

    function finishRead(rows) {
        for (let i = 0; i < rows; ++i)
            screen.transcriptSegmentsModel.append({ timecodeId: i + 1, startTime: i * 4, endTime: i * 4 + 4,
                                                    text: "Row " + i, speakerId: -1, speakerName: "",
                                                    showSpeaker: false })
        screen.transcriptSegmentsModel.loading = false
    }

    function init() {
        screen.transcriptSegmentsModel.clear()
        screen.transcriptSegmentsModel.loading = false
    }

    function test_spinnerOnlyOnceTheReadTakesAMoment() {
        const notTranscribed = findChild(view, "notTranscribedBlock")
        startRead()
        // Not at once, and the empty tab's message neither: a quick read shows nothing at all.
        verify(!spinner().visible)
        verify(!notTranscribed.visible)
        tryVerify(() => spinner().visible, 10000, "the spinner shows while the read goes on")
        verify(spinner().running)
        verify(!notTranscribed.visible)
        // In the middle of the tab.
        const centre = spinner().mapToItem(view, spinner().width / 2, spinner().height / 2)
        fuzzyCompare(centre.x, view.width / 2, 1)
        fuzzyCompare(centre.y, view.height / 2, 1)

        finishRead(3)
        verify(!spinner().visible)
        tryVerify(() => findChild(view, "segmentRow") !== null, 10000, "the rows are shown")

        // The next recording's read waits its moment again, though the last one showed the spinner.
        startRead()
        verify(!spinner().visible)
        finishRead(2)
        verify(!spinner().visible)
        verify(!findChild(view, "transcriptRowsLoadingDelay").running)
    }

    // A recording without a transcript says so once the read has found none.
    function test_noRowsAfterTheReadSaysNotTranscribed() {
        startRead()
        tryVerify(() => spinner().visible, 10000)
        finishRead(0)
        verify(!spinner().visible)
        verify(findChild(view, "notTranscribedBlock").visible)
    }

    // Pictures of the tab while the rows are on their way, at the default and the smallest window
    // size (build/screenshots), with MORVID_SHOTS=1 as the other screens' pictures.
    function test_shots_data() {
        return [{ tag: "1200x800", w: 1200, h: 800 }, { tag: "640x480", w: 640, h: 480 }]
    }
    function test_shots(data) {
        if (uiTest.env("MORVID_SHOTS").length === 0)
            skip("set MORVID_SHOTS=1 to write the screenshots")
        testCase.width = data.w
        testCase.height = data.h
        startRead()
        // Faded in as the style does.
        tryVerify(() => spinner().visible && view.width === data.w && spinner().contentItem.opacity === 1, 10000)
        uiTest.waitForFrame(view)
        const path = reviewTest.shotsDir() + "/Timestamps-rowsLoading-" + data.tag + ".png"
        let saved = false
        verify(view.grabToImage(result => { saved = result.saveToFile(path) }))
        tryVerify(() => saved, 5000, "saved " + path)
        finishRead(0)
    }
}
