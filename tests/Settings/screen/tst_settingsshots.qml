import QtQuick
import QtTest

// Pictures of every section of the page in English, German and Japanese at the default window
// size and at the minimum, with the banners and notes shown, for looking at (build/screenshots/
// settings). Taken only when MORVID_SCREENSHOTS is set.
Item {
    id: host
    width: 1200
    height: 800

    Component {
        id: pageComponent
        Loader {
            source: "qrc:/Qml/SettingsScreen.qml"
        }
    }

    TestCase {
        name: "SettingsShots"
        when: windowShown

        function find(item, name) {
            if (!item || typeof item !== "object")
                return null
            if (item.objectName === name)
                return item
            const kids = item.data !== undefined ? item.data : (item.children !== undefined ? item.children : [])
            for (let i = 0; i < kids.length; ++i) {
                const found = find(kids[i], name)
                if (found)
                    return found
            }
            return item.contentItem && item.contentItem !== item ? find(item.contentItem, name) : null
        }

        function test_sections() {
            if (uiTest.env("MORVID_SCREENSHOTS") === "")
                skip("set MORVID_SCREENSHOTS=1 to take the pictures")
            // States worth seeing: a pending move, a crashed GPU, an export, long texts.
            appSettings.requestStorageMove(uiTest.makeFolder("A folder with a rather long name for the library"))
            appSettings.summaryPreset = "custom"
            appSettings.customSummaryPrompt = "List every decision with its owner and due date."
            settingsTest.crashBackend("gpu")
            diagnosticsManager.exportDiagnostics()
            const sections = ["offlineSection", "aiModelsSection", "transcriptionSection", "summarySection",
                              "generalSection", "notificationsSection", "filePathsSection", "audioSection",
                              "securitySection"]
            const sizes = [[1200, 800], [640, 480]]
            const languages = uiTest.env("MORVID_SCREENSHOT_LANGUAGES") || "en,de,ja"
            for (const language of languages.split(",")) {
                appSettings.appLanguage = language
                for (const size of sizes) {
                    const loader = createTemporaryObject(pageComponent, host, { width: size[0], height: size[1] })
                    tryVerify(() => loader.status === Loader.Ready, 10000)
                    const page = loader.item
                    tryVerify(() => page.sectionsBuilt, 10000)
                    page.width = size[0]
                    page.height = size[1]
                    const encryption = find(page, "encryptionSwitch")
                    encryption.toggle()
                    encryption.toggled()
                    uiTest.waitForFrame(page)
                    const scroll = find(page, "settingsScroll")
                    for (const name of sections) {
                        const section = find(page, name)
                        const pos = section.mapToItem(scroll.contentItem.contentItem, 0, 0)
                        scroll.contentItem.contentY = Math.min(Math.max(0, pos.y - 20),
                                                               scroll.contentItem.contentHeight - scroll.contentItem.height)
                        wait(100)
                        uiTest.waitForFrame(page)
                        const path = settingsTest.screenshotDir() + "/" + name + "_" + language + "_"
                                     + size[0] + "x" + size[1] + ".png"
                        settingsTest.removeFile(path)
                        const image = grabImage(page)
                        image.save(path)
                        verify(settingsTest.modelFileExists(path), path)
                    }
                    encryption.toggle()
                    encryption.toggled()
                    loader.destroy()
                }
            }
            appSettings.appLanguage = "en"
            appSettings.cancelStorageMove()
            appSettings.summaryPreset = "meeting"
            diagnosticsManager.resetCpuFallback()
        }
    }
}
