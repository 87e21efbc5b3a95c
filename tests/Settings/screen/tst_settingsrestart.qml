import QtQuick
import QtTest

// The two choices that wait for the next start, carried through a real restart: the page's
// "Restart Now" starts the real program with "--relaunch", which moves the library, and then
// encrypts it.
Item {
    id: host
    width: 1200
    height: 800

    Component {
        id: pageComponent
        Loader {
            anchors.fill: parent
            source: "qrc:/Qml/SettingsScreen.qml"
        }
    }

    TestCase {
        name: "SettingsRestart"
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
        function clickIn(page, name) {
            const target = find(page, name)
            verify(target, name)
            const scroll = find(page, "settingsScroll")
            const pos = target.mapToItem(scroll.contentItem.contentItem, 0, 0)
            scroll.contentItem.contentY = Math.max(0, pos.y - 40)
            wait(0)
            mouseClick(target)
        }
        // Waits for the program to draw its window `count` times in all, then asks it to quit.
        function waitForProgramAndQuit(count) {
            // A window that never comes fails with what the program's processes were doing.
            for (const deadline = Date.now() + 180000; settingsTest.programStarts() < count && Date.now() < deadline;)
                wait(100)
            if (settingsTest.programStarts() < count)
                fail("the program's window did not come up\n" + settingsTest.programReport())
            verify(settingsTest.quitProgram(), "the program did not quit")
        }

        function test_moveAndEncryptThroughRestart() {
            // Nothing to download and nothing sent while the program runs here.
            appSettings.offlineMode = true
            appSettings.onboardingCompleted = true
            // A library made by the program's own first start.
            verify(settingsTest.startProgram())
            waitForProgramAndQuit(1)
            const oldStorage = appSettings.storageDirectory
            const oldDb = settingsTest.libraryDatabase(oldStorage)
            verify(settingsTest.isPlainDatabase(oldDb), oldDb)
            const marker = settingsTest.libraryRoot(oldStorage) + "/Records/take 1.flac"
            settingsTest.writeFile(marker, "audio")

            let loader = createTemporaryObject(pageComponent, host)
            tryVerify(() => loader.status === Loader.Ready, 10000)
            let page = loader.item
            tryVerify(() => page.sectionsBuilt, 10000)
            const target = uiTest.makeFolder("external drive")
            page.chooseStorageFolder(localFiles.fromPath(target))
            const dialog = find(page, "moveLibraryDialog")
            tryVerify(() => dialog.opened)
            mouseClick(find(dialog.contentItem, "dialogConfirmButton"))
            tryVerify(() => !dialog.visible)
            compare(appSettings.pendingStorageDirectory, target)

            settingsTest.setRestartProgram(settingsTest.program())
            clickIn(page, "moveRestartButton")
            // The new instance (the only way a second start comes) moves the library before it
            // opens it.
            waitForProgramAndQuit(2)
            compare(settingsTest.iniValue("General/StorageDirectory"), target)
            compare(settingsTest.iniValue("General/PendingStorageDirectory"), undefined)
            const newDb = settingsTest.libraryDatabase(target)
            verify(settingsTest.isPlainDatabase(newDb), newDb)
            verify(settingsTest.modelFileExists(settingsTest.libraryRoot(target) + "/Records/take 1.flac"))
            verify(!settingsTest.modelFileExists(oldDb))

            // Encryption, switched on the page, is applied by the next start.
            clickIn(page, "encryptionSwitch")
            verify(find(page, "restartBanner").visible)
            compare(settingsTest.defaultStoreValue("db/encryption_consent"), true)
            clickIn(page, "encryptionRestartButton")
            waitForProgramAndQuit(3)
            verify(settingsTest.isEncryptedDatabase(newDb), newDb)
            verify(settingsTest.programLog().indexOf("migrating to AES-256 encrypted") >= 0)
        }
    }
}
