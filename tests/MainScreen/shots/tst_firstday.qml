import QtQuick
import QtTest

// Pictures of what a first day meets, on the real window, for looking at (build/screenshots,
// FirstDay_*): the tour's steps with a model card that has the keys, the setup with its link that
// has the keys, the import question, the quit, crash and notification questions, the speech
// models in Settings with a damaged and a missing file, and a recording whose summary waits and
// whose edited text is being saved; in English, German and Japanese, at the default and the
// minimum window size. Taken only when MORVID_SHOTS=1 (the screenshots target).
TestCase {
    id: testCase
    name: "FirstDay"
    when: windowShown

    property var win: null
    property string lang: "en"
    property int recordingId: -1
    readonly property var sizes: [[1200, 800], [640, 480]]

    function item(name, under) {
        let found = null
        tryVerify(() => (found = findChild(under || win, name)) !== null, 10000, "no item " + name)
        return found
    }

    // Every visible item of that name under `under`, in the order of the item tree.
    function visibleItems(under, name) {
        const found = []
        const walk = (item) => {
            if (!item || !item.visible)
                return
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(under)
        return found
    }

    function shoot(state, prepare) {
        for (const size of sizes) {
            // A busy X server now and then leaves a resize undone: asked again, off by a pixel
            // first, so that the request is a new one.
            const sized = () => win.contentItem.width === size[0] && win.contentItem.height === size[1]
            for (let attempt = 0; attempt < 3 && !sized(); ++attempt) {
                win.width = size[0] - (attempt > 0 ? 1 : 0)
                win.height = size[1]
                win.width = size[0]
                for (let i = 0; i < 100 && !sized(); ++i)
                    wait(50)
            }
            verify(sized(), state + ": the window stays " + win.contentItem.width + "x" + win.contentItem.height)
            if (prepare)
                prepare()
            wait(300)
            uiTest.waitForFrame(win.contentItem)
            const path = mainTest.screenshotPath("FirstDay_" + state + "_" + lang + "_" + size[0] + "x" + size[1] + ".png")
            grabImage(win.contentItem.parent).save(path)
            verify(mainTest.fileExists(path), path)
        }
    }

    function initTestCase() {
        if (uiTest.env("MORVID_SHOTS") !== "1")
            return
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        const text = "The quarterly budget review starts with the marketing numbers, which look better than last year. "
                   + "Can we move the product launch to the second week of March, or is that too late for the partners?"
        recordingId = mainTest.addRecording("Weekly team sync", 1800, "2026-11-20T10:15:00")
        verify(mainTest.setColumns(recordingId, "summary_pending", text, "", ""))
    }

    // A window of its own for each language: a case that failed half-way leaves nothing open
    // for the next.
    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null, { width: 1200, height: 800 })
        win.quitAction = function () {}
        tryVerify(() => win.visible && win.contentItem.width === 1200, 10000)
        win.setupDismissed = true
        win.requestActivate()
        tryCompare(win, "active", true, 10000)
    }

    function cleanup() {
        appSettings.onboardingCompleted = true
        if (win) {
            win.destroy()
            win = null
            wait(0)
        }
        uiTest.setLanguage("en")
    }

    function test_firstDay_data() {
        return ["en", "de", "ja"].map(code => ({ tag: code, lang: code }))
    }

    function test_firstDay(data) {
        if (uiTest.env("MORVID_SHOTS") !== "1")
            skip("screenshots only with MORVID_SHOTS=1")
        lang = data.lang
        uiTest.setLanguage(lang)
        modelSetupManager.itemsChanged()
        createWindow()

        // The tour, a model card with the keys on the first step.
        appSettings.onboardingCompleted = false
        const tour = item("onboardingScreen")
        tryCompare(tour, "status", Loader.Ready, 20000)
        for (let step = 0; step < 4; ++step) {
            tour.item.currentStep = step
            shoot("tour" + (step + 1), () => {
                // The card that is not chosen has the keys.
                if (step === 0) {
                    tour.item.forceActiveFocus()
                    item("choice_whisper_large_v3_turbo", tour.item).forceActiveFocus(Qt.TabFocusReason)
                }
            })
        }
        appSettings.onboardingCompleted = true

        // The setup, its first "or choose local file" link with the keys.
        win.setupDismissed = false
        const setup = item("setupOverlay")
        tryCompare(setup, "status", Loader.Ready, 20000)
        // The last row's link with the keys: in a short window the list scrolls to it.
        shoot("setup", () => {
            const links = visibleItems(setup.item, "localFileLink")
            verify(links.length > 0, "a link to a local file")
            setup.item.forceActiveFocus()
            links[links.length - 1].forceActiveFocus(Qt.TabFocusReason)
        })
        win.setupDismissed = true

        const kinds = item("importKindDialog")
        kinds.openFor(3)
        tryCompare(kinds, "opened", true)
        shoot("import")
        kinds.close()
        tryCompare(kinds, "visible", false)

        for (const name of ["quitConfirmDialog", "crashReportDialog", "notificationConsentDialog"]) {
            const dialog = item(name)
            dialog.open()
            tryCompare(dialog, "opened", true)
            shoot(name, () => {
                const confirm = item("dialogConfirmButton", dialog.contentItem.parent)
                for (let i = 0; i < 6 && !confirm.activeFocus; ++i)
                    keyClick(Qt.Key_Tab)
            })
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Settings, the speech models: the chosen one damaged, then its chosen file gone.
        verify(mainTest.installSpeechModel())
        modelSetupManager.selectVariant("whisper", "whisper_model")
        mainTest.markSpeechModelDamaged()
        win.showScreen("settings")
        const settings = item("settingsScreenLoader")
        tryCompare(settings, "status", Loader.Ready, 20000)
        const toModels = () => {
            const scroll = item("settingsScroll", settings.item)
            const row = item("variant_whisper_model", settings.item)
            const pos = row.mapToItem(scroll.contentItem.contentItem, 0, 0)
            scroll.contentItem.contentY = Math.min(Math.max(0, pos.y - 60),
                                                   scroll.contentItem.contentHeight - scroll.contentItem.height)
        }
        tryCompare(modelSetupManager, "transcriptionModelReady", false)
        shoot("settingsDamaged", toModels)
        // A file of the user's, then gone with the downloaded one (a drive not connected).
        const downloaded = modelSetupManager.resolvedPathForVariant("whisper_model")
        const chosen = mainTest.makeAudioFile("chosen model " + lang + ".bin")
        modelSetupManager.useLocalFile("whisper_model", chosen)
        verify(mainTest.removeFile(chosen))
        mainTest.removeFile(downloaded)
        mainTest.checkModelFiles()
        tryVerify(() => modelSetupManager.whisperVariants.some(v => v.failureReason === "file_missing"), 5000)
        shoot("settingsMissing", toModels)
        modelSetupManager.useLocalFile("whisper_model", mainTest.makeAudioFile("model again " + lang + ".bin"))
        win.showScreen("home")

        // The review: the summary waits for its model; an edit waits for its save.
        win.openRecording(recordingId)
        const loader = item("reviewScreenLoader")
        tryCompare(loader, "status", Loader.Ready, 20000)
        const review = loader.item
        review.summaryPending = true
        // In a narrow window the chat, and the summary in it, opens over the transcript.
        shoot("summaryWaiting", () => {
            if (win.width < review.compactWidth && !item("chatPanel", review).visible)
                mouseClick(item("aiChatChip", review))
        })
        review.summaryPending = false
        review.activeTab = 1
        review.autoSaveTimer.interval = 3600000
        review.noteDocumentEdited()
        shoot("documentSaving")
        review.discardTranscriptSave()
        review.autoSaveTimer.interval = 1000
        review.activeTab = 0
        mouseClick(item("backButton", review))
        tryCompare(loader, "visible", false, 10000)
    }
}
