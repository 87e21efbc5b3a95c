import QtQuick
import QtTest

// The settings page in the real main window on the real services: opened from the top bar, built
// once and kept, left by its back button, and a choice made on it reaching the setting.
TestCase {
    id: testCase
    name: "SettingsWalk"
    when: windowShown

    property var win: null

    function createWindow() {
        const component = Qt.createComponent("qrc:/Qml/MainScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        const w = component.createObject(null)
        verify(w !== null)
        tryVerify(() => w.visible && w.contentItem.width > 0, 10000)
        // No model is installed here: the first-run overlay stays closed, as after "Later".
        w.setupDismissed = true
        uiTest.waitForFrame(w.contentItem)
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

    function initTestCase() {
        // The window's one-time questions are answered already.
        appSettings.onboardingCompleted = true
        appSettings.notificationsConsentAsked = true
        appSettings.autoSummarizeAsked = true
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function test_walk() {
        win = createWindow()
        const loader = item("settingsScreenLoader")
        verify(!loader.active)
        mouseClick(item("settingsToggle"))
        compare(win.currentScreen, "settings")
        tryCompare(loader, "status", Loader.Ready, 10000)
        const page = loader.item
        verify(loader.visible)
        // The top of the page comes at once, the sections below it over the next frames.
        verify(findChild(page, "offlineSwitch"))
        tryVerify(() => page.sectionsBuilt, 10000)
        compare(findChild(page, "versionLine").text, "Version 1.1.8")

        // A choice on the page reaches the setting at once.
        appSettings.autoTitles = true
        const titles = findChild(page, "autoTitlesSwitch")
        const scroll = findChild(page, "settingsScroll")
        // Scrolled to the switch once the freshly built page has settled: its height holds for a
        // few frames.
        let lastHeight = -1
        tryVerify(() => {
            const height = scroll.contentItem.contentHeight
            const settled = height === lastHeight
            lastHeight = height
            wait(100)
            return settled
        }, 10000)
        scroll.contentItem.contentY = Math.max(0, titles.mapToItem(scroll.contentItem.contentItem, 0, 0).y - 40)
        uiTest.waitForFrame(win.contentItem)
        const at = titles.mapToItem(win.contentItem, 0, 0)
        verify(at.y > 0 && at.y + titles.height < win.height, "the switch in view at " + at.y)
        mouseClick(titles)
        verify(!appSettings.autoTitles)
        const kept = scroll.contentItem.contentY

        // Back leaves the page; it stays built, scrolled where it was.
        mouseClick(findChild(page, "settingsBackButton"))
        compare(win.currentScreen, "home")
        verify(!loader.visible)
        mouseClick(item("settingsToggle"))
        compare(loader.item, page)
        compare(scroll.contentItem.contentY, kept)

        appSettings.autoTitles = true
    }
}
