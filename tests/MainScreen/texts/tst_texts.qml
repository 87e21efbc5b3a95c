import QtQuick
import QtTest

// At the default window size every text of the library, the import question and the review
// screen's chat shows whole in each of the program's languages: nothing ends with an ellipsis
// (but the titles and passages the layout is meant to shorten), runs out of its box or is
// clipped. The import question's lists show their choices after each change of language. The
// settings page, the model setup, the tour and the questions a first day meets (quitting with work
// in progress, the one-time questions, folders, deleting) are checked the same way.
TestCase {
    id: testCase
    name: "Texts"
    when: windowShown

    property var win: null
    property int folderRecording: -1

    readonly property var languages: ["da", "de", "en", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt", "ru", "sv"]
    // Texts the layout shortens on purpose: a recording's title and its second line in the list
    // and the grid, and the start of its transcript on a card.
    readonly property var elidable: ["rowTitle", "rowSubtitle", "cardTitle", "cardDescription"]

    // As the language setting does: the catalogue, then the model list read again in it.
    function setLanguage(code) {
        uiTest.setLanguage(code)
        modelSetupManager.itemsChanged()
    }

    function item(name, under) {
        // Waits for it: a Loader, a delegate or a dialog's content may be built later.
        let found = null
        tryVerify(() => (found = findChild(under || win, name)) !== null, 10000, "no item " + name)
        return found
    }

    // The cut texts under `front` (what is in front of the user: the window, a dialog, the
    // review screen), each line prefixed with the state's name. With MORVID_SHOTS=1 the window
    // is also written to build/screenshots, to look at.
    // (No wait for a frame: the checker waits for the window's layout, and a window with nothing
    // new to draw renders none, which would hold each check for waitForRendering's 5 s.)
    function cutTexts(front, language, state) {
        if (uiTest.env("MORVID_SHOTS").length > 0)
            grabImage(win.contentItem.parent).save(mainTest.screenshotPath("Texts_" + state.replace(/ /g, "-") + "_" + language + ".png"))
        // A screen just shown may still be settling a width under load (a field takes its width
        // in a later layout pass): what looks cut is looked at again, and reported if it stays cut.
        let lines = uiTest.cutTexts(front, elidable)
        for (let i = 0; i < 50 && lines.length > 0; ++i) {
            wait(100)
            lines = uiTest.cutTexts(front, elidable)
        }
        return lines.map(line => state + ": " + line)
    }

    // The texts under a dialog's content that stand past its sides: a content wider than the
    // dialog is not clipped, it runs over the dialog's edge (a line of German in 400 px).
    function textsOutside(dialog) {
        const out = []
        const walk = (item) => {
            if (!item.visible)
                return
            if (String(item).startsWith("QQuickText") && String(item.text).trim().length > 0) {
                const at = item.mapToItem(dialog.background, 0, 0)
                if (at.x < -1 || at.x + item.width > dialog.background.width + 1)
                    out.push("\"" + item.text + "\" from " + at.x + " to " + (at.x + item.width)
                             + " in " + dialog.background.width + " px")
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(dialog.contentItem)
        return out
    }

    function initTestCase() {
        mainTest.clearLibrary()
        mainTest.setLibraryFolderSetting(-1)
        const clients = recordingManager.createFolder("Kunden Gespräche")
        recordingManager.createFolder("Lectures & talks")
        verify(clients > 0)
        // The library's status lines and both chips, one recording in a folder.
        const rows = [
            ["Weekly team sync", "completed"], ["Interview with Dana Whitfield", "transcribing"],
            ["Lecture 4: Signals and systems", "pending"], ["Voice memo", "failed"], ["Board meeting Q3", "none"],
            ["Customer call", "summarizing"], ["Design review", "suspect"], ["Call with the supplier", "diarizing"],
            ["Retro", "summary_pending"], ["Standup", "cancelled"]]
        const text = "The quarterly budget review starts with the marketing numbers, which look better than last year."
        for (let i = 0; i < rows.length; ++i) {
            // Newest first: the recording with both chips heads the list.
            const id = mainTest.addRecording(rows[i][0], 30 + i * 397, "2026-11-" + (20 - i) + "T10:15:00")
            const hasText = ["none", "pending", "transcribing"].indexOf(rows[i][1]) < 0
            verify(mainTest.setColumns(id, rows[i][1], hasText ? text : "", rows[i][1] === "completed" ? "Summary." : "", ""))
            if (i === 0) {
                verify(recordingManager.setRecordingFolder(id, clients))
                folderRecording = id
            }
        }
        tryCompare(recordingModel, "count", rows.length)

        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null, { width: 1200, height: 800 })
        win.quitAction = function () {}
        tryVerify(() => win.visible && win.contentItem.width === 1200, 10000)
        win.setupDismissed = true
        win.requestActivate()
        tryCompare(win, "active", true, 10000)
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
        uiTest.setLanguage("en")
    }

    function test_wholeTexts_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    // Back in the library with nothing open, whatever a failed case left.
    function init() {
        const kinds = findChild(win, "importKindDialog")
        if (kinds && kinds.visible)
            kinds.close()
        const loader = findChild(win, "reviewScreenLoader")
        if (loader && loader.visible)
            mouseClick(item("backButton", loader.item))
        tryCompare(loader, "visible", false, 10000)
        win.setLibraryFolder(-1)
    }

    function test_wholeTexts(data) {
        setLanguage(data.language)
        let cut = []

        findChild(win, "listViewButton").chosen()
        tryVerify(() => item("libraryList").count === recordingModel.count)
        cut = cut.concat(cutTexts(win.contentItem.parent, data.language, "library list"))
        // A folder chosen: its name on the folder button.
        win.setLibraryFolder(win.folderList[0].id)
        tryCompare(item("libraryList"), "count", 1)
        cut = cut.concat(cutTexts(win.contentItem.parent, data.language, "library list in a folder"))
        // The rows come back before the view changes, as they do for a user.
        win.setLibraryFolder(-1)
        tryVerify(() => item("libraryList").count === recordingModel.count)
        uiTest.waitForFrame(win.contentItem)
        findChild(win, "gridViewButton").chosen()
        tryVerify(() => item("libraryGrid").count === recordingModel.count)
        cut = cut.concat(cutTexts(win.contentItem.parent, data.language, "library grid"))
        findChild(win, "listViewButton").chosen()

        // The import question with the folder the library shows preselected.
        win.setLibraryFolder(win.folderList[0].id)
        const kinds = item("importKindDialog")
        kinds.importSettings.lastKind = "interview"
        kinds.openFor(3)
        tryCompare(kinds, "opened", true)
        cut = cut.concat(cutTexts(kinds.contentItem.parent, data.language, "import question"))
        // The boxes show the preselected folder and the kind's speakers in every language.
        compare(item("folderBox", kinds.contentItem.parent).displayText, "Kunden Gespräche")
        compare(item("speakerCountBox", kinds.contentItem.parent).currentIndex, 2)
        kinds.close()
        tryCompare(kinds, "visible", false)
        win.setLibraryFolder(-1)

        // The chat of a recording in a folder, in each of its scopes.
        win.openRecording(folderRecording)
        const loader = item("reviewScreenLoader")
        tryCompare(loader, "status", Loader.Ready, 20000)
        tryCompare(loader.item, "currentRecordingId", folderRecording, 10000)
        tryVerify(() => chatEngine.folderId > 0)
        verify(item("chatPanel", loader.item).visible)
        for (const scope of ["folder", "all", "recording"]) {
            chatEngine.scope = scope
            tryCompare(chatEngine, "scope", scope)
            cut = cut.concat(cutTexts(loader.item, data.language, "chat about " + scope))
        }
        verify(cut.length === 0, data.language + ":\n" + cut.join("\n"))
    }

    function test_otherScreens_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    function test_otherScreens(data) {
        setLanguage(data.language)
        let cut = []
        win.showScreen("settings")
        const settings = item("settingsScreenLoader")
        tryCompare(settings, "status", Loader.Ready, 20000)
        // A screen just shown settles some widths with its first frame (a scroll view's content).
        uiTest.waitForFrame(win.contentItem)
        cut = cut.concat(cutTexts(settings.item, data.language, "settings"))
        win.showScreen("home")
        win.setupDismissed = false
        const setup = item("setupOverlay")
        tryCompare(setup, "status", Loader.Ready, 20000)
        uiTest.waitForFrame(win.contentItem)
        cut = cut.concat(cutTexts(setup.item, data.language, "setup"))
        win.setupDismissed = true
        appSettings.onboardingCompleted = false
        const tour = item("onboardingScreen")
        tryCompare(tour, "status", Loader.Ready, 20000)
        for (let step = 0; step < 4; ++step) {
            tour.item.currentStep = step
            uiTest.waitForFrame(win.contentItem)
            cut = cut.concat(cutTexts(tour.item, data.language, "tour step " + (step + 1)))
        }
        appSettings.onboardingCompleted = true
        verify(cut.length === 0, data.language + ":\n" + cut.join("\n"))
    }

    function test_dialogs_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    // Each question opened on its own over the library, its buttons side by side in 400 px (or its
    // own width).
    function test_dialogs(data) {
        setLanguage(data.language)
        const names = ["quitConfirmDialog", "pendingQuitDialog", "summaryQuestionDialog", "notificationConsentDialog",
                       "crashReportDialog", "discardedDialog", "folderNameDialog", "deleteFolderDialog",
                       "renameDialog", "deleteConfirmDialog", "importRefusedDialog", "filesCopiedNotification"]
        let cut = []
        for (const name of names) {
            const dialog = item(name)
            dialog.open()
            tryCompare(dialog, "opened", true)
            cut = cut.concat(cutTexts(dialog.contentItem.parent, data.language, name))
            cut = cut.concat(textsOutside(dialog).map(line => name + ": " + line))
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
        verify(cut.length === 0, data.language + ":\n" + cut.join("\n"))
    }
}
