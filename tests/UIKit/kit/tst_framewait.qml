import QtQuick
import QtTest

// The harness's wait for a frame, which the screens' tests use instead of waitForRendering(): it
// returns once a frame is shown, and at its deadline when none comes.
TestCase {
    name: "FrameWait"
    when: windowShown

    Component {
        id: windowComponent
        Window {
            width: 200
            height: 150
            visible: true
            property alias box: box
            Rectangle {
                id: box
                width: 40
                height: 40
                color: "teal"
            }
        }
    }

    function test_waitsForAFrameAndStopsAtItsDeadline() {
        const w = createTemporaryObject(windowComponent, null)
        tryVerify(() => w.visible && w.contentItem.width > 0)
        w.box.x = 100
        verify(uiTest.waitForFrame(w.contentItem, 60000), "no frame after a change") // whatever the load
        // Nothing changes: no frame comes, and the wait ends at its deadline.
        uiTest.waitForFrame(w.contentItem, 1000)
        verify(!uiTest.waitForFrame(w.contentItem, 300), "a frame with nothing to draw")
        verify(!uiTest.waitForFrame(null, 100))
    }
}
