import QtQuick
import QtTest
import Qt.labs.platform as Platform

// The window's frame: screens, the review screen's building and loading order, the overlays'
// rules, the crash notice, closing, and deleting the recording that plays.
TestCase {
    id: testCase
    name: "Shell"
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
        // Keys go to the focused window.
        w.requestActivate()
        tryCompare(w, "active", true, 10000)
        return w
    }

    function item(name) {
        // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(win, name)) !== null, 10000, "no item " + name)
        return found
    }

    // The review screen is not part of this test: its stand-in takes its place before the build.
    function useStandIn() {
        item("reviewScreenLoader").source = Qt.resolvedUrl("ReviewStandIn.qml")
    }

    function init() {
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        appSettings.onboardingCompleted = true
        appSettings.offlineMode = false
        appSettings.sendCrashReports = true
        mainTest.setPreviousSessionCrashed(false)
    }

    function cleanup() {
        if (win) {
            win.destroy()
            win = null
        }
        wait(0)
    }

    function test_windowBasics() {
        win = createWindow()
        compare(win.title, "Morvid - Local Transcription")
        compare(win.width, 1200)
        compare(win.height, 800)
        compare(win.currentScreen, "home")
        compare(item("topBar").height, 72)
        // Components outside the window reach these through it.
        compare(win.settingsScreenLoader, item("settingsScreenLoader"))
        compare(win.reviewScreenLoader, item("reviewScreenLoader"))
        compare(win.recordingToolbar, item("recordingToolbar"))
        compare(win.summaryQuestionDialog, item("summaryQuestionDialog"))
        compare(win.mainProxyModel, item("mainProxyModel"))
    }

    // Two opens before the build: only the second is loaded, once, when the build completes.
    function test_twoOpensBeforeBuild() {
        win = createWindow()
        useStandIn()
        const loader = item("reviewScreenLoader")
        verify(!loader.active)
        win.openRecording(11)
        win.openRecording(12)
        verify(loader.active)
        tryCompare(loader, "status", 1 /* Loader.Ready */, 10000)
        compare(loader.item.calls, ["load 12"])
        verify(loader.visible)
        compare(win.selectedRecordingId, "12")
        // Later opens go straight to the screen.
        win.openRecording(13)
        compare(loader.item.calls, ["load 12", "load 13"])
    }

    // A transcribe request before the build: load first, then the dialog.
    function test_transcribeBeforeBuild() {
        win = createWindow()
        useStandIn()
        const loader = item("reviewScreenLoader")
        win.transcribeRecording(5)
        compare(loader.pendingTranscribeDialog, true)
        tryCompare(loader, "status", 1, 10000)
        compare(loader.item.calls, ["load 5", "transcribe"])
        compare(loader.pendingTranscribeDialog, false)
        win.transcribeRecording(6)
        compare(loader.item.calls, ["load 5", "transcribe", "load 6", "transcribe"])
    }

    // Built in the background 3000 ms after start, hidden; closing hides it again.
    function test_backgroundBuildAndClose() {
        win = createWindow()
        useStandIn()
        const loader = item("reviewScreenLoader")
        verify(item("reviewBuildTimer").running)
        tryCompare(loader, "active", true, 10000)
        tryCompare(loader, "status", 1, 10000)
        verify(!loader.visible)
        compare(loader.item.calls, [])
        win.showScreen("settings")
        win.openRecording(3)
        verify(loader.visible)
        loader.item.closed()
        verify(!loader.visible)
        compare(win.currentScreen, "settings")
    }

    // Deleting the recording the player holds stops and empties the player first; deleting
    // another leaves it playing.
    function test_deletePlayingRecording() {
        win = createWindow()
        useStandIn()
        const playing = mainTest.addRecording("Playing", 10)
        const other = mainTest.addRecording("Other", 10)
        win.openRecording(playing)
        const loader = item("reviewScreenLoader")
        tryCompare(loader, "status", 1, 10000)
        const screen = loader.item
        screen.audioRecordingId = playing
        screen.audioPlayer.source = uiTest.makeTone(20, "flac")
        screen.audioPlayer.play()
        tryCompare(screen.audioPlayer, "playbackState", 1 /* PlayingState */, 10000)

        const dialog = item("deleteConfirmDialog")
        dialog.pendingId = other
        dialog.open()
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        compare(screen.audioPlayer.playbackState, 1)
        compare(screen.audioRecordingId, playing)

        dialog.pendingId = playing
        dialog.open()
        const states = []
        const watcher = function () {
            // The row is still there while the player is stopped.
            states.push(screen.audioPlayer.playbackState + ":" + (recordingManager.getRecording(playing) !== null))
        }
        screen.audioPlayer.playbackStateChanged.connect(watcher)
        mouseClick(findChild(dialog, "dialogConfirmButton"))
        screen.audioPlayer.playbackStateChanged.disconnect(watcher)
        compare(states[0], "0:true")
        compare(String(screen.audioPlayer.source), "")
        compare(screen.audioRecordingId, -1)
        verify(recordingManager.getRecording(playing) === null)
    }

    function test_settingsScreenSwitching() {
        win = createWindow()
        const loader = item("settingsScreenLoader")
        verify(!loader.active)
        mouseClick(item("settingsToggle"))
        compare(win.currentScreen, "settings")
        verify(loader.active)
        verify(!item("libraryArea").visible)
        mouseClick(item("settingsToggle"))
        compare(win.currentScreen, "home")
        verify(loader.active, "never deactivated")
        mouseClick(item("brandImage"))
        compare(win.currentScreen, "home")
    }

    // setupDismissed follows the offline switch until it is first assigned.
    // What the user sees: the setup over the window while it is not dismissed, nothing after.
    function test_setupDismissedFollowsOfflineUntilAssigned() {
        win = createWindow()
        verify(modelSetupManager.setupRequired, "no models are installed here")
        const overlay = item("setupOverlay")
        compare(win.setupDismissed, true)
        verify(!overlay.visible)
        appSettings.offlineMode = true
        compare(win.setupDismissed, false)
        verify(overlay.visible)
        appSettings.offlineMode = false
        compare(win.setupDismissed, true)
        verify(!overlay.visible)
        win.setupDismissed = false
        appSettings.offlineMode = true
        appSettings.offlineMode = false
        compare(win.setupDismissed, false)
        verify(overlay.visible)
    }

    // The tour comes first; the setup it holds back shows once the tour is over.
    function test_onboardingOverlay() {
        appSettings.onboardingCompleted = false
        win = createWindow()
        verify(modelSetupManager.setupRequired, "no models are installed here")
        win.setupDismissed = false
        const tour = item("onboardingScreen")
        const setup = item("setupOverlay")
        verify(tour.visible)
        verify(!setup.visible)
        appSettings.onboardingCompleted = true
        verify(!tour.visible)
        verify(setup.visible)
    }

    // A start after the tour, with nothing to set up, builds neither overlay: each is built the
    // first time it shows, works as if built with the window, and is kept once hidden again.
    function test_overlaysBuiltWhenFirstShown() {
        win = createWindow()
        const tour = item("onboardingScreen")
        const setup = item("setupOverlay")
        verify(!tour.visible)
        verify(!setup.visible)
        compare(tour.item, null)
        compare(setup.item, null)

        win.replayOnboarding()
        verify(tour.visible)
        const shown = tour.item
        verify(shown !== null)
        compare(shown.currentStep, 0)
        mouseClick(findChild(shown, "primaryButton"))
        compare(shown.currentStep, 1)
        mouseClick(findChild(shown, "skipButton"))
        tryCompare(tour, "visible", false)
        compare(appSettings.onboardingCompleted, true)
        compare(tour.item, shown)

        verify(modelSetupManager.setupRequired, "no models are installed here")
        win.setupDismissed = false
        verify(setup.visible)
        const setupShown = setup.item
        verify(setupShown !== null)
        win.setupDismissed = true
        verify(!setup.visible)
        compare(setup.item, setupShown)
    }

    // The crash notice opens iff the last run crashed and reports are not sent by themselves.
    function test_crashNotice_data() {
        return [
            { tag: "clean", crashed: false, send: false, shown: false },
            { tag: "crashed, reports on", crashed: true, send: true, shown: false },
            { tag: "crashed, reports off", crashed: true, send: false, shown: true },
        ]
    }

    function test_crashNotice(data) {
        mainTest.setPreviousSessionCrashed(data.crashed)
        appSettings.sendCrashReports = data.send
        win = createWindow()
        compare(item("crashReportDialog").visible, data.shown)
    }

    // The notice after a crash, over the tour of a first start: it has the keys, Tab stays in it
    // and nothing behind it starts; closed with Escape, the keys go back to the tour.
    function test_crashNoticeOverTheTourTakesTheKeys() {
        mainTest.setPreviousSessionCrashed(true)
        appSettings.sendCrashReports = false
        appSettings.onboardingCompleted = false
        win = createWindow()
        const notice = item("crashReportDialog")
        const tour = item("onboardingScreen")
        verify(tour.visible)
        tryCompare(notice, "opened", true, 5000)
        tryVerify(() => notice.activeFocus, 5000, "the notice has the keys, not " + win.activeFocusItem)
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            verify(notice.activeFocus, "Tab left the notice for " + win.activeFocusItem)
        }
        verify(!audioManager.isActive)
        keyClick(Qt.Key_Escape)
        tryCompare(notice, "visible", false, 5000)
        let inTour = false
        for (let p = win.activeFocusItem; p; p = p.parent)
            inTour = inTour || p === tour
        verify(inTour, "the tour has the keys again, not " + win.activeFocusItem)
        appSettings.onboardingCompleted = true
    }

    // Without a tray the close button minimises; with one it hides. Neither ends the program.
    function test_closeHidesOrMinimises() {
        win = createWindow()
        // The case without a tray, whatever the test's desktop offers (Parts checks the binding).
        win.trayAvailable = false
        win.close()
        tryCompare(win, "visibility", 3 /* Window.Minimized */, 5000)
        verify(win.visible, "still reachable")
        win.showNormal()
        tryVerify(() => win.visible)
        win.trayAvailable = true
        win.close()
        tryCompare(win, "visible", false)
        win.bringToFront()
        tryCompare(win, "visible", true)
    }

    // Brought forward by the program, the window stays as the user left it: maximized or full
    // screen, shown again from hidden or minimized. (show() made it a normal window each time.)
    // No window manager runs here: the state is what the window reports, its geometry unchanged.
    function test_broughtForwardAsLeft_data() {
        return [
            { tag: "a recording stopped, maximized", state: Window.Maximized, left: "shown", way: "recording" },
            { tag: "a recording stopped, minimized from maximized", state: Window.Maximized, left: "closed", way: "recording" },
            { tag: "the quit question, hidden full screen", state: Window.FullScreen, left: "hidden", way: "quit" },
            { tag: "the quit question, minimized from maximized", state: Window.Maximized, left: "closed", way: "quit" },
            { tag: "the tray, hidden maximized", state: Window.Maximized, left: "hidden", way: "tray" },
            { tag: "the tray, hidden at its own size", state: Window.Windowed, left: "hidden", way: "tray" }
        ]
    }
    function test_broughtForwardAsLeft(data) {
        win = createWindow()
        win.trayAvailable = false
        if (data.state === Window.Windowed) {
            win.x = 37
            win.y = 41
            win.width = 1010
            win.height = 690
        }
        win.visibility = data.state
        tryCompare(win, "visibility", data.state)
        const geometry = [win.x, win.y, win.width, win.height]
        if (data.left === "hidden") {
            win.hide()
            tryCompare(win, "visible", false)
        } else if (data.left === "closed") {
            win.close() // minimises without a tray
            tryCompare(win, "visibility", Window.Minimized)
        }

        if (data.way === "recording") {
            audioManager.recordingFinished(mainTest.makeAudioFile("forward.wav"), 3)
        } else if (data.way === "quit") {
            const id = mainTest.addRecording("Waits for models", 10)
            verify(recordingManager.markForProcessing(id))
            win.quitFromCommandLine()
            tryCompare(item("pendingQuitDialog"), "opened", true)
        } else {
            findChild(win, "trayIcon").activated(Platform.SystemTrayIcon.Trigger)
        }
        tryCompare(win, "visibility", data.state)
        verify(win.visible)
        compare([win.x, win.y, win.width, win.height], geometry)
        if (data.way === "quit")
            item("pendingQuitDialog").close()
    }

    // The mini player and the model banner come and go above the library; the row under the
    // pointer stays where it is, in a short list (room is made at its ends) and in a long one
    // scrolled halfway. Once the pointer leaves, the list is back within its bounds.
    function test_rowStaysUnderThePointer_data() {
        return [
            { tag: "mini player, three rows", part: "player", rows: 3 },
            { tag: "mini player, forty rows", part: "player", rows: 40 },
            { tag: "banner, three rows", part: "banner", rows: 3 },
            { tag: "banner, forty rows", part: "banner", rows: 40 }
        ]
    }
    function test_rowStaysUnderThePointer(data) {
        for (let i = 0; i < data.rows; ++i)
            mainTest.addRecording("Row " + i, 60)
        win = createWindow()
        win.setupDismissed = true
        const list = item("libraryList")
        tryCompare(list, "count", data.rows, 10000)
        const banner = item("downloadBanner")
        const strip = item("miniAudioPlayer")
        let player = null
        if (data.part === "player") {
            useStandIn()
            win.openRecording(mainTest.addRecording("Plays", 20))
            const loader = item("reviewScreenLoader")
            tryCompare(loader, "status", 1 /* Loader.Ready */, 10000)
            player = loader.item.audioPlayer
            player.source = uiTest.makeTone(20, "flac")
            loader.visible = false
            tryCompare(list, "count", data.rows + 1, 10000)
        } else {
            verify(banner.visible, "the banner shows while the speech model is missing")
        }
        if (data.rows > 10) {
            list.positionViewAtIndex(20, ListView.Center)
            uiTest.waitForFrame(win.contentItem)
        }
        const index = data.rows > 10 ? 20 : 1
        const row = list.itemAtIndex(index)
        verify(row !== null)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => list.indexAt(list.width / 2, list.contentY + row.mapToItem(list, 0, row.height / 2).y) === index)
        const rowTop = () => list.itemAtIndex(index).mapToItem(null, 0, 0).y
        const before = rowTop()
        const listTop = list.mapToItem(null, 0, 0).y

        // Comes and goes, or goes and comes: the list moves on the screen, the row does not.
        const steps = data.part === "player"
                    ? [() => player.play(), () => player.stop()]
                    : [() => banner.setup = null, () => banner.setup = modelSetupManager]
        const shown = data.part === "player" ? [true, false] : [false, true]
        const part = data.part === "player" ? strip : banner
        for (let step = 0; step < 2; ++step) {
            steps[step]()
            tryCompare(part, "visible", shown[step], 10000)
            uiTest.waitForFrame(win.contentItem)
            // First the list stands 20 px or more from where it was, then back there.
            const moved = list.mapToItem(null, 0, 0).y - listTop
            verify(step === 0 ? Math.abs(moved) >= 20 : moved === 0, "the list moved on the screen by " + moved)
            fuzzyCompare(rowTop(), before, 0.5, "step " + step + ": the row under the pointer stayed")
            grabImage(win.contentItem).save(mainTest.screenshotPath("library-rows-in-place-" + data.part + "-"
                                                                    + data.rows + "-step" + step) + ".png")
        }

        // The pointer leaves the list: the room goes, the rows are within the list's bounds.
        mouseMove(item("topBar"), 10, 10)
        tryCompare(list, "topMargin", 0)
        compare(list.bottomMargin, 0)
        verify(list.contentY >= list.originY - 0.5, "within bounds: " + list.contentY + " from " + list.originY)
        verify(list.atYEnd || list.contentY + list.height <= list.originY + list.contentHeight + 0.5)
    }
}
