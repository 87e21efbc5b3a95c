import QtQuick
import QtTest

// The keyboard on a first start: whatever is in front (the tour, the model setup over the
// library, a question opened by the quit keys) takes the keys, and nothing behind it starts,
// opens or takes the focus; the tour's own buttons still answer Tab and Space. Runs in English
// only (the keys do not depend on the language) and leaves the account as a first start.
TestCase {
    id: testCase
    name: "FirstKeys"
    when: windowShown

    property var win: null

    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        const w = component.createObject(null)
        verify(w !== null)
        w.quitAction = function () {}
        tryVerify(() => w.visible && w.contentItem.width > 0, 10000)
        uiTest.waitForFrame(w.contentItem)
        w.requestActivate()
        tryCompare(w, "active", true, 10000)
        return w
    }

    function item(name, parentItem) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(parentItem || win, name)) !== null, 10000, "no item " + name)
        return found
    }

    function within(child, ancestor) {
        for (let p = child; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // The popups open in the window now (dialogs, menus, pickers): the visible items of its overlay.
    function openPopups() {
        const root = win.contentItem.parent
        for (let i = 0; i < root.children.length; ++i) {
            const layer = root.children[i]
            if (String(layer).indexOf("QQuickOverlay") !== 0)
                continue
            const shown = []
            for (let j = 0; j < layer.children.length; ++j) {
                if (layer.children[j].visible)
                    shown.push(layer.children[j])
            }
            return shown
        }
        return []
    }

    // Nothing behind the front layer moved: no recording, no menu or picker, no other screen, and
    // the keys are with `front`.
    function checkFront(front, what) {
        verify(!audioManager.isActive, what + ": a recording started behind the front")
        compare(openPopups().length, 0, what + ": a popup opened")
        compare(win.currentScreen, "home", what)
        verify(!item("reviewScreenLoader").visible, what + ": the review screen opened")
        verify(win.activeFocusItem !== null, what + ": nothing has the keys")
        verify(within(win.activeFocusItem, front), what + ": the keys are with " + win.activeFocusItem)
        verify(!within(win.activeFocusItem, item("windowColumn")), what + ": the library has the keys")
    }

    function press(keys, front, what) {
        for (const key of keys) {
            keyClick(key)
            checkFront(front, what + " after key " + key)
        }
    }

    // Tab until `target` has the keys, a round of the front's controls at most.
    function tabTo(target, front, what) {
        for (let i = 0; i < 12 && !target.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            checkFront(front, what)
        }
        verify(target.activeFocus, what + ": Tab never reached " + target.objectName)
    }

    function cleanupTestCase() {
        if (win) {
            let gone = false
            Qt.createQmlObject("import QtQml; QtObject { }", win).Component.destruction.connect(() => gone = true)
            win.destroy()
            tryVerify(() => gone, 10000, "the window is gone")
            win = null
        }
        // The next walk starts from a first start again.
        appSettings.onboardingCompleted = false
    }

    function test_keysReachOnlyWhatIsInFront() {
        if (firstStart.language() !== "en")
            skip("the keys do not depend on the language")
        win = createWindow()
        compare(appSettings.onboardingCompleted, false)
        const tourLoader = item("onboardingScreen")
        verify(tourLoader.visible)
        const tour = tourLoader.item
        tryCompare(modelSetupManager, "isDownloading", true, 20000)

        // What the user pressed inside the tour: nothing behind it starts, and the tour keeps the keys.
        checkFront(tour, "first start")
        const chosen = modelSetupManager.selectedWhisperId
        press([Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Return], tour, "in the tour")
        verify(tourLoader.visible)
        // Return on a model card chooses it, in the tour itself; the walk after this one starts
        // from the recommended model again.
        tour.chooseModel(chosen)
        tryCompare(modelSetupManager, "selectedWhisperId", chosen, 5000)

        // The tour's own buttons answer the keyboard: Continue, then Return and Escape do nothing.
        tabTo(item("primaryButton", tour), tour, "to Continue")
        keyClick(Qt.Key_Space)
        compare(tour.currentStep, 1)
        checkFront(tour, "after Continue")
        press([Qt.Key_Return, Qt.Key_Escape], tour, "on step 2")
        verify(tourLoader.visible)

        // The download alone keeps nobody waiting: the quit keys ask nothing (the program quits).
        const question = item("pendingQuitDialog")
        keySequence("Ctrl+Q")
        verify(!question.opened, "asked with no recording waiting")
        // With a recording waiting for the speech model that downloads, they ask over the tour; the
        // question has the keys, Escape closes it without an answer and the tour has them again.
        const waiting = recordingManager.addRecording("Waits for the models", firstStart.speechFile("waits.wav", 2), 2)
        verify(recordingManager.markForProcessing(waiting))
        keySequence("Ctrl+Q")
        tryCompare(question, "opened", true, 5000)
        compare(question.message, "Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.")
        verify(question.activeFocus, "the question has the keys")
        for (const key of [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab]) {
            keyClick(key)
            verify(!audioManager.isActive)
            verify(question.activeFocus, "Tab left the question for " + win.activeFocusItem)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(question, "visible", false, 5000)
        checkFront(tour, "after the question")
        verify(recordingManager.deleteRecording(waiting)) // the account stays a first start

        // Skip with the keyboard closes the tour; the model setup then comes over the library.
        tabTo(item("skipButton", tour), tour, "to Skip")
        keyClick(Qt.Key_Space)
        tryCompare(tourLoader, "visible", false, 5000)
        compare(appSettings.onboardingCompleted, true)
        const banner = item("downloadBanner")
        tryVerify(() => banner.visible, 10000)
        mouseClick(item("bannerSetupLink"))
        const setup = item("setupOverlay")
        tryVerify(() => setup.visible, 5000)
        checkFront(setup, "model setup")
        press([Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Escape], setup, "in the model setup")
        verify(setup.visible)

        // Its links and buttons answer the keyboard too: a file of the user's is chosen with Tab
        // and Space (the picker opens; Escape closes it and the setup has the keys again), and
        // the setup is put aside with Tab and Return.
        // (The rows of models on their way show no link.)
        for (let i = 0; i < 12 && win.activeFocusItem.objectName !== "localFileLink"; ++i) {
            keyClick(Qt.Key_Tab)
            checkFront(setup, "to a local file link")
        }
        compare(win.activeFocusItem.objectName, "localFileLink")
        keyClick(Qt.Key_Space)
        tryVerify(() => setup.item.filePicker !== null && setup.item.filePicker.visible, 5000,
                  "Space on the link opened no picker")
        const picker = setup.item.filePicker
        verify(!audioManager.isActive)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible, 5000)
        tryVerify(() => within(win.activeFocusItem, setup), 5000, "the keys are with " + win.activeFocusItem)
        checkFront(setup, "after the picker")
        tabTo(item("laterButton", setup.item), setup, "to Later")
        keyClick(Qt.Key_Return)
        tryVerify(() => !setup.visible, 5000)

        // Put aside, the setup hands the keys back to the library.
        keyClick(Qt.Key_Tab)
        verify(within(win.activeFocusItem, item("windowColumn")), "the library has the keys again: " + win.activeFocusItem)
        verify(!audioManager.isActive)
    }
}
