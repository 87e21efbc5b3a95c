import QtQuick
import QtMultimedia
import QtTest

// A new user's first start, in the row's language: the tour with its pictures and clips (left with
// Start, or with Skip in German), the model setup that follows with the downloads' progress until
// every required model is in place, the program ready (a file imported is transcribed on the
// downloaded speech model), a notice that leads to the AI models opening the settings page there,
// and the tour replayed from that page.
TestCase {
    id: testCase
    name: "FirstStart"
    when: windowShown

    property var win: null
    // The steps the tour has shown, 1 to 4, in order.
    property var stepsShown: []
    readonly property string language: firstStart.language()
    // English and German have tour media of their own; other languages show the English ones.
    readonly property string mediaFolder: language === "en" || language === "de" ? language : "en"
    readonly property var stepMedia: ["library", "record", "speakers", "chat"]
    readonly property var clipSteps: [1, 2]
    // German leaves the tour with Skip on its third step; the others walk to Start.
    readonly property int skipAtStep: language === "de" ? 2 : -1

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

    // The tour's own root (the window's loader carries the same name).
    function tour() {
        return item("onboardingScreen").item
    }

    function stepsViewed() {
        return firstStart.events("onboarding_step_viewed").map(e => e.step)
    }

    // The still of a step is decoded, from the language's folder.
    function checkStill(tourItem, step) {
        const still = item("stepStill", tourItem)
        tryCompare(still, "status", Image.Ready, 10000)
        const expected = "qrc:/Images/Onboarding/" + mediaFolder + "/" + stepMedia[step] + ".jpg"
        compare(String(still.source), expected)
    }

    function within(ms, condition) {
        const until = Date.now() + ms
        while (!condition() && Date.now() < until)
            wait(50)
        return condition()
    }

    // A clip step plays its clip from the language's folder, and frames reach the video output.
    function checkClip(tourItem, step) {
        const frame = item("mediaFrame", tourItem)
        const player = item("clipPlayer", tourItem)
        const output = item("clipOutput", tourItem)
        const clip = "qrc:/Images/Onboarding/" + mediaFolder + "/" + stepMedia[step] + ".mp4"
        compare(frame.clipSource, clip)
        // The player takes a local copy of the clip (file:///…/Images/Onboarding/<language>/<clip>).
        const copy = clip.replace("qrc:", "")
        tryVerify(() => String(player.source).startsWith("file:///") && String(player.source).endsWith(copy), 5000,
                  "the player takes a copy of " + clip + ": " + player.source)
        tryVerify(() => player.playbackState === MediaPlayer.PlayingState || frame.clipFailed, 20000)
        verify(!frame.clipFailed, player.errorString)
        // Now and then Qt 6.4's GStreamer player takes a clip's video for an unknown stream and
        // plays without a picture (the still stays); the step shown again opens the clip afresh.
        if (!within(20000, () => output.visible)) {
            console.warn("the clip of step " + (step + 1) + " showed no picture; the step is shown again")
            mouseClick(item("backButton", tourItem))
            tryCompare(tourItem, "currentStep", step - 1)
            mouseClick(item("primaryButton", tourItem))
            tryCompare(tourItem, "currentStep", step)
            stepsShown.push(step, step + 1)
        }
        tryVerify(() => output.visible, 20000)
        let frames = 0
        const count = () => frames++
        output.videoSink.videoFrameChanged.connect(count)
        tryVerify(() => frames >= 3, 20000, "frames shown: " + frames)
        output.videoSink.videoFrameChanged.disconnect(count)
    }

    // The page scrolled so that `target` shows, as the settings page's own tests place it.
    function scrollIntoView(scroll, target) {
        const pos = target.mapToItem(scroll.contentItem.contentItem, 0, 0)
        scroll.contentItem.contentY = Math.max(0, pos.y - 40)
        uiTest.waitForFrame(scroll)
        const y = target.mapToItem(scroll, 0, 0).y
        verify(y >= 0 && y + target.height <= scroll.height, target.objectName + " shows, at " + y)
    }

    // The window goes while the services it shows still exist (as in the program, where the
    // engine goes first), not later with the test's engine.
    function cleanupTestCase() {
        if (!win)
            return
        let gone = false
        Qt.createQmlObject("import QtQml; QtObject { }", win).Component.destruction.connect(() => gone = true)
        win.destroy()
        tryVerify(() => gone, 10000, "the window is gone")
        win = null
    }

    function test_firstStart() {
        win = createWindow()
        // Nothing was done before on this account.
        compare(appSettings.onboardingCompleted, false)
        verify(modelSetupManager.setupRequired)

        // The tour is up, over everything, on its first step; the models download meanwhile.
        const tourLoader = item("onboardingScreen")
        verify(tourLoader.visible)
        const t = tour()
        compare(t.currentStep, 0)
        compare(t.mediaLanguage, mediaFolder)
        tryCompare(modelSetupManager, "isDownloading", true, 20000)
        tryCompare(item("downloadRow", t), "opacity", 1)
        verify(!item("downloadBanner").visible)
        verify(!item("setupOverlay").visible)
        if (language !== "en")
            verify(item("stepTitle", t).text !== "Everything runs on this computer", "the title is translated")

        // Through the steps with real clicks on "Continue"; German leaves on step 3 with Skip.
        const lastStep = skipAtStep >= 0 ? skipAtStep : 3
        for (let step = 0; step <= lastStep; ++step) {
            compare(t.currentStep, step)
            stepsShown.push(step + 1)
            checkStill(t, step)
            if (clipSteps.indexOf(step) >= 0)
                checkClip(t, step)
            else
                verify(findChild(t, "clipOutput") === null || !findChild(t, "clipOutput").visible)
            if (step < lastStep)
                mouseClick(item("primaryButton", t))
        }
        mouseClick(item(skipAtStep >= 0 ? "skipButton" : "primaryButton", t))
        tryCompare(tourLoader, "visible", false)
        compare(appSettings.onboardingCompleted, true)
        // Leaving the tour lets its clip players go.
        tryVerify(() => findChild(t, "clipPlayer") === null && findChild(t, "standbyClipPlayer") === null, 10000)

        compare(firstStart.events("onboarding_started").length, 1)
        compare(stepsViewed(), stepsShown)
        const closing = firstStart.events(skipAtStep >= 0 ? "onboarding_skipped" : "onboarding_completed")
        compare(closing.length, 1)
        compare(closing[0].step, lastStep + 1)

        // Online, the downloads already run: the banner tells so, and "Details" opens the setup.
        const banner = item("downloadBanner")
        tryVerify(() => banner.visible, 10000)
        const overlay = item("setupOverlay")
        verify(!overlay.visible)
        mouseClick(item("bannerSetupLink"))
        tryVerify(() => overlay.visible, 5000)
        const setup = overlay.item
        tryCompare(modelSetupManager, "isDownloading", true, 5000)
        verify(item("overallProgress", setup).visible)
        verify(item("cancelButton", setup).visible)

        // Up to half of the first model may come, a little more at each look, until its row
        // shows what it received (the transfer reports its progress at its own pace).
        const ids = firstStart.servedModels()
        const first = ids[0]
        const row = item("setupRow_" + first, setup)
        let share = 0
        tryVerify(() => {
            if (share < 0.5) {
                share = Math.min(0.5, share + 0.01)
                firstStart.release(first, share)
            }
            return modelSetupManager.itemStatus(first) === 1 && modelSetupManager.itemProgress(first) > 0
        }, 30000, "the row of " + first + " shows its progress")
        verify(modelSetupManager.itemProgress(first) <= 0.5)
        verify(item("rowProgress", row).visible)
        const status = item("statusText", row).text
        verify(/^[\d.,\s]+ (KB|MB) \/ \d+ MB$/.test(status), status)
        verify(modelSetupManager.totalProgress > 0 && modelSetupManager.totalProgress < 1)

        // Everything may come: every required model is installed, checked against the list's
        // checksum, and the overlay and the banner go.
        for (const id of ids)
            firstStart.release(id, 1)
        tryCompare(modelSetupManager, "allComplete", true, 120000)
        tryVerify(() => !overlay.visible, 5000)
        verify(!banner.visible)
        verify(!modelSetupManager.setupRequired)
        for (const id of ids) {
            compare(modelSetupManager.itemStatus(id), 3, id)
            verify(firstStart.installedAsServed(id), id)
        }
        compare(modelSetupManager.transcriptionModelReady, true)

        // The program is ready: a file dropped on the window is imported and transcribed with
        // the downloaded speech model.
        appSettings.autoDiarize = false // the speaker models are stand-ins
        appSettings.transcriptionLanguage = "en" // the generated model guesses no language well
        verify(firstStart.dropFiles(win.contentItem, [firstStart.speechFile("First call.wav", 6)]))
        const kinds = item("importKindDialog")
        tryCompare(kinds, "opened", true, 60000)
        mouseClick(findChild(kinds, "dialogConfirmButton"))
        tryCompare(recordingModel, "count", 1, 60000)
        const summaryQuestion = item("summaryQuestionDialog")
        tryCompare(summaryQuestion, "opened", true, 20000)
        mouseClick(findChild(summaryQuestion, "dialogCancelButton"))
        tryCompare(summaryQuestion, "visible", false)
        const list = item("libraryList")
        tryVerify(() => { list.forceLayout(); const r = list.itemAtIndex(0); return r && r.hasTranscription }, 180000)
        // The first transcript brings the one-time question about notifications: yes.
        const consent = item("notificationConsentDialog")
        tryCompare(consent, "opened", true, 20000)
        mouseClick(findChild(consent, "dialogConfirmButton"))
        tryCompare(consent, "visible", false)
        compare(appSettings.notifyTransactional, true)

        // A notice that leads to the AI models, clicked in the window's inbox, opens the settings
        // page (built for it) with the models' section at the top of what is shown.
        firstStart.offerModelsNotice(501, "A better speech model is ready for this computer")
        tryVerify(() => { firstStart.askInbox(); return notificationManager.items.length === 1 }, 20000)
        const bell = item("bellButton")
        tryVerify(() => bell.visible, 5000)
        mouseClick(bell)
        const popup = item("notificationsPopup")
        tryCompare(popup, "opened", true)
        const notices = item("notificationsList")
        tryCompare(notices, "count", 1)
        notices.forceLayout()
        verify(item("settingsScreenLoader").item === null, "the settings page is not built yet")
        mouseClick(notices.itemAtIndex(0))
        tryCompare(popup, "visible", false)
        tryCompare(win, "currentScreen", "settings")
        const loader = item("settingsScreenLoader")
        tryVerify(() => loader.visible && loader.item, 10000)
        const page = loader.item
        // The sections below the first screenful are built over the frames after the first.
        tryVerify(() => page.sectionsBuilt, 20000, "every section of the page is built")
        const scroll = item("settingsScroll", page)
        const section = item("aiModelsSection", page)
        uiTest.waitForFrame(page)
        const headingAt = () => section.mapToItem(scroll, 0, 0).y
        tryVerify(() => Math.abs(headingAt() - 20) < 1, 5000, "the section's heading stands at " + headingAt())
        verify(scroll.contentItem.contentY > 0, "the page scrolled down to the section")
        grabImage(win.contentItem).save(firstStart.screenshotPath("FirstStart-modelsNotice-" + language + ".png"))

        // The tour again, from the settings page: it starts over at step 1 and says so.
        const replay = item("replayTourButton", page)
        scrollIntoView(scroll, replay)
        grabImage(win.contentItem).save(firstStart.screenshotPath("FirstStart-replayRow-" + language + ".png"))
        mouseClick(replay)
        tryCompare(tourLoader, "visible", true)
        compare(t.currentStep, 0)
        compare(appSettings.onboardingCompleted, false)
        compare(firstStart.events("onboarding_started").length, 2)
        compare(stepsViewed().slice(-1), [1])
        checkStill(t, 0)
        mouseClick(item("skipButton", t))
        tryCompare(tourLoader, "visible", false)
        compare(firstStart.events("onboarding_skipped").slice(-1)[0].step, 1)
        // Nothing is missing: no setup follows this time, and the library is shown.
        verify(!overlay.visible)
        compare(win.currentScreen, "home")
    }
}
