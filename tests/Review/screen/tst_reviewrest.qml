import QtQuick
import QtMultimedia
import QtTest

// The review screen at rest draws nothing: a recording open, its audio loaded and paused, the
// pointer resting over the transcript. (With a transcript stored as one block of 50,000
// characters, the screen redrew without end and took whole cores.)
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TestCase {
        name: "ReviewRest"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property var player: loader.item ? loader.item.audioPlayer : null

        function cleanup() {
            player.stop()
            screen.activeTab = 0
        }

        // Sentences of ordinary words, `length` characters, without a line break.
        function block(length) {
            const words = ["the", "meeting", "budget", "next", "quarter", "team", "agreed", "review", "numbers"]
            let text = ""
            for (let i = 0; text.length < length; ++i)
                text += words[(i * 7) % words.length] + (i % 13 === 12 ? ". " : " ")
            return text.substring(0, length)
        }

        // Waits, up to `deadline` ms, for `quiet` ms in a row in which the window draws nothing:
        // the frames of the open itself come first, later on a busy machine, and then none.
        function settles(quiet, deadline) {
            for (let waited = 0; waited < deadline; waited += quiet) {
                const before = reviewFixture.framesCounted()
                wait(quiet)
                if (reviewFixture.framesCounted() === before)
                    return true
            }
            return false
        }

        function test_restingScreenDrawsNothing_data() {
            return [
                { tag: "one block of 50,000 characters", length: 50000, tab: 0, over: "transcriptListView" },
                { tag: "one block of 500 characters", length: 500, tab: 0, over: "transcriptListView" },
                { tag: "50,000 characters in the Document tab", length: 50000, tab: 1, over: "documentFlickable" }
            ]
        }
        function test_restingScreenDrawsNothing(data) {
            const id = reviewFixture.addPlain("At rest", block(data.length))
            verify(id > 0)
            verify(reviewFixture.countFrames(screen))
            screen.activeTab = data.tab
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            // The block is cut into rows of at most 2,000 characters.
            verify(screen.transcriptSegmentsModel.length >= Math.ceil(data.length / 2000))
            tryVerify(() => player.mediaStatus === MediaPlayer.LoadedMedia, 20000, "status " + player.mediaStatus)
            const area = findChild(screen, data.over)
            verify(area !== null && area.visible)
            mouseMove(area, area.width / 2, area.height / 2)
            verify(settles(3000, 60000), "the screen went on drawing: " + reviewFixture.framesCounted() + " frames")
            // The count counts: a change on screen is a frame.
            const drawn = reviewFixture.framesCounted()
            screen.activeTab = data.tab === 0 ? 1 : 0
            tryVerify(() => reviewFixture.framesCounted() > drawn, 20000, "no frame for a change of tab")
        }
    }
}
