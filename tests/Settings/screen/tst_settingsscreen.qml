import QtQuick
import QtQuick.Controls
import QtTest

// The settings page as the program builds it, on the real services: each case builds a fresh page,
// drives it as a user does and checks what the page shows and what reached the services.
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

    SignalSpy { id: languageSpy; target: appSettings; signalName: "appLanguageChanged" }
    SignalSpy { id: offlineSpy; target: appSettings; signalName: "offlineModeChanged" }
    SignalSpy { id: crashSpy; target: appSettings; signalName: "sendCrashReportsChanged" }
    SignalSpy { id: usageSpy; target: appSettings; signalName: "sendUsageStatisticsChanged" }
    SignalSpy { id: transactionalSpy; target: appSettings; signalName: "notifyTransactionalChanged" }
    SignalSpy { id: marketingSpy; target: appSettings; signalName: "notifyMarketingChanged" }
    SignalSpy { id: consentSpy; target: appSettings; signalName: "notificationsConsentAskedChanged" }
    SignalSpy { id: deviceSpy; target: appSettings; signalName: "computeDeviceChanged" }
    SignalSpy { id: micSpy; target: appSettings; signalName: "audioInDeviceIdChanged" }
    SignalSpy { id: encryptionSpy; target: appSettings; signalName: "dbEncryptionEnabledChanged" }
    SignalSpy { id: pendingSpy; target: appSettings; signalName: "pendingStorageDirectoryChanged" }
    SignalSpy { id: refreshedSpy; target: modelSetupManager; signalName: "modelListRefreshed" }
    SignalSpy { id: closeSpy; signalName: "closeRequested" }

    TestCase {
        id: testCase
        name: "SettingsScreen"
        when: windowShown

        property var loader: null
        readonly property var page: loader ? loader.item : null

        function find(item, name) {
            if (!item || typeof item !== "object")
                return null
            if (item.objectName === name)
                return item
            // Popups live in data, not among the children.
            const kids = item.data !== undefined ? item.data : (item.children !== undefined ? item.children : [])
            for (let i = 0; i < kids.length; ++i) {
                const found = find(kids[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = find(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }
        function item(name) {
            // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
            let found = null
            tryVerify(() => (found = find(page, name)) !== null, 10000, "no item " + name)
            return found
        }
        // The texts of the Text items under an item.
        function texts(root) {
            let out = []
            if (root.text !== undefined && typeof root.text === "string" && root.visible)
                out.push(root.text)
            for (let i = 0; i < root.children.length; ++i)
                out = out.concat(texts(root.children[i]))
            return out
        }
        // Scrolls the item to 40 px below the top once the page has stopped moving it: a layout pass
        // after the page was drawn (texts wrapped again) can still move the sections below.
        function scrollTo(target) {
            const scroll = item("settingsScroll")
            let last = null
            tryVerify(() => {
                for (let p = target; p; p = p.parent) {
                    if (isPolishScheduled(p))
                        return false
                }
                const pos = target.mapToItem(scroll.contentItem.contentItem, 0, 0)
                scroll.contentItem.contentY = Math.max(0, pos.y - 40)
                const at = target.mapToItem(null, 0, 0)
                const still = last !== null && last.x === at.x && last.y === at.y
                last = at
                return still
            }, 10000, "the page keeps moving " + target.objectName)
        }
        // The dialog's own confirm button, as the user presses it.
        function confirm(dialog) {
            const button = find(dialog.contentItem, "dialogConfirmButton")
            verify(button)
            mouseClick(button)
            tryVerify(() => !dialog.visible)
        }
        function clickSwitch(name) {
            const sw = item(name)
            scrollTo(sw)
            mouseClick(sw)
            return sw
        }
        function clearSpies() {
            for (const spy of [languageSpy, offlineSpy, crashSpy, usageSpy, transactionalSpy, marketingSpy,
                               consentSpy, deviceSpy, micSpy, encryptionSpy, pendingSpy, refreshedSpy])
                spy.clear()
        }
        function buildPage() {
            loader = createTemporaryObject(pageComponent, host)
            tryVerify(() => loader.status === Loader.Ready, 10000)
            // The sections below the first screenful are built over the next frames.
            tryVerify(() => page.sectionsBuilt, 10000)
            closeSpy.target = page
            uiTest.waitForFrame(page)
        }

        function init() {
            appSettings.offlineMode = false
            appSettings.sendCrashReports = true
            appSettings.sendUsageStatistics = true
            appSettings.notifyTransactional = true
            appSettings.notifyMarketing = false
            appSettings.notifyProcessing = true
            appSettings.appLanguage = "en"
            appSettings.computeDevice = "auto"
            appSettings.cancelStorageMove()
            clearSpies()
        }

        // What a case set up beyond the page and must undo even when it fails halfway.
        property var undo: null

        function cleanup() {
            loader = null
            closeSpy.clear()
            if (undo) {
                undo()
                undo = null
            }
        }

        // ---- Frame

        function test_firstStartDefaultsAndNoWrites() {
            buildPage()
            // Building the page writes nothing and calls nothing.
            compare(languageSpy.count + offlineSpy.count + crashSpy.count + usageSpy.count + transactionalSpy.count
                    + marketingSpy.count + consentSpy.count + deviceSpy.count + micSpy.count + encryptionSpy.count, 0)
            compare(item("spokenLanguageCombo").currentText, "Detect automatically")
            compare(item("presetCombo").currentText, "Meeting")
            for (const name of ["autoTranscribeSwitch", "autoSummarizeSwitch", "autoTitlesSwitch", "autoDiarizeSwitch"])
                verify(item(name).checked, name)
            compare(item("vocabularyField").text, "")
            compare(item("vocabularyField").placeholderText, "e.g. Morvid, Sigma, OKR")
            verify(!item("customPromptRow").visible)
            compare(item("encryptionState").text, "Disabled")
            verify(!item("restartBanner").visible)
            verify(!item("moveBanner").visible)
            compare(item("versionLine").text, "Version 1.1.8")
            // The nine sections, in order.
            const order = ["offlineSection", "aiModelsSection", "transcriptionSection", "summarySection",
                           "generalSection", "notificationsSection", "filePathsSection", "audioSection",
                           "securitySection"]
            for (let i = 1; i < order.length; ++i)
                verify(item(order[i]).y > item(order[i - 1]).y, order[i])
        }

        function test_backButton() {
            buildPage()
            mouseClick(item("settingsBackButton"))
            compare(closeSpy.count, 1)
        }

        function test_languageSelection_data() {
            return [
                { tag: "capitals", stored: "EN", index: 1, kept: "en" },
                { tag: "system with blanks", stored: " system ", index: 0, kept: "system" },
                { tag: "region", stored: "de-AT", index: 0, kept: "de_at" },
                { tag: "japanese", stored: "ja", index: 14, kept: "ja" }
            ]
        }
        function test_languageSelection(data) {
            buildPage()
            appSettings.appLanguage = data.stored
            languageSpy.clear()
            const combo = item("languageCombo")
            tryCompare(combo, "currentIndex", data.index)
            compare(appSettings.appLanguage, data.kept)
            // Choosing the language already in use writes nothing.
            if (data.kept === page.languageOptions[data.index].code) {
                combo.activated(data.index)
                compare(languageSpy.count, 0)
            }
            appSettings.appLanguage = "en"
        }

        // A choice of language translates the open page at once and keeps the choice shown.
        function test_languageRetranslates() {
            buildPage()
            const combo = item("languageCombo")
            combo.currentIndex = 2
            combo.activated(2)
            compare(appSettings.appLanguage, "de")
            tryCompare(item("generalSection"), "sectionTitle", "Allgemein")
            tryCompare(combo, "currentIndex", 2)
            compare(combo.currentText, "Deutsch")
            compare(item("offlineSection").sectionTitle !== "Privacy", true)
            // The services' own lists follow too.
            tryCompare(item("spokenLanguageCombo"), "currentText", "Automatisch erkennen")
            combo.activated(1)
            tryCompare(item("generalSection"), "sectionTitle", "General")
            tryCompare(combo, "currentText", "English")
        }

        function test_computeDeviceLabel_data() {
            return [
                { tag: "auto named", d: { id: "auto", name: "Vulkan", unavailable: false }, label: "Automatic (Vulkan)" },
                { tag: "auto unnamed", d: { id: "auto", name: "", unavailable: false }, label: "Automatic" },
                { tag: "cpu", d: { id: "cpu", name: "", unavailable: false }, label: "CPU" },
                { tag: "gpu", d: { id: "vulkan", name: "Vulkan", unavailable: false }, label: "GPU (Vulkan)" },
                { tag: "stopped", d: { id: "vulkan:Card", name: "Card", unavailable: true },
                  label: "GPU (Card) — stopped after a crash" }
            ]
        }
        function test_computeDeviceLabel(data) {
            buildPage()
            compare(page.computeDeviceLabel(data.d), data.label)
        }

        function test_scrollToModels() {
            buildPage()
            const scroll = item("settingsScroll")
            scroll.contentItem.contentY = 1500
            page.scrollToModels()
            compare(scroll.contentItem.contentY, item("aiModelsSection").y - 20)
            verify(scroll.contentItem.contentY > 0)
        }

        // ---- Offline mode and the switches that follow it

        function test_offlineSwitchFollowsTheSetting() {
            buildPage()
            const sw = item("offlineSwitch")
            appSettings.offlineMode = true
            verify(sw.checked)
            appSettings.offlineMode = false
            verify(!sw.checked)
            compare(offlineSpy.count, 2) // the two outside writes, none from the page
            clickSwitch("offlineSwitch")
            verify(appSettings.offlineMode)
            compare(offlineSpy.count, 3)
        }

        // Offline mode shows both sending switches and the two server notice switches off and
        // disabled; the stored choices stay, nothing is sent meanwhile, and they show again after.
        function test_offlineKeepsChoicesAndSendsNothing() {
            appSettings.notifyMarketing = true
            buildPage()
            // A user's toggle before offline mode must not cut a switch loose from the setting.
            clickSwitch("usageStatisticsSwitch")
            verify(!appSettings.sendUsageStatistics)
            clickSwitch("usageStatisticsSwitch")
            verify(appSettings.sendUsageStatistics)
            clearSpies()

            clickSwitch("offlineSwitch")
            verify(appSettings.offlineMode)
            const sent = settingsTest.requestCount("")
            for (const name of ["crashReportsSwitch", "usageStatisticsSwitch", "notifyTransactionalSwitch",
                                "notifyMarketingSwitch"]) {
                const sw = item(name)
                verify(!sw.checked, name)
                verify(!sw.enabled, name)
                mouseClick(sw)
                verify(!sw.checked, name)
            }
            verify(texts(item("generalSection")).indexOf("Off while offline mode is on.") >= 0)
            verify(texts(item("notificationsSection")).filter(t => t === "Off while offline mode is on.").length === 2)
            // The ready notices are local: their switch works as before.
            verify(item("notifyProcessingSwitch").enabled)
            compare(crashSpy.count + usageSpy.count + transactionalSpy.count + marketingSpy.count + consentSpy.count, 0)
            verify(appSettings.sendCrashReports && appSettings.sendUsageStatistics)
            verify(appSettings.notifyTransactional && appSettings.notifyMarketing)
            // Nothing goes out while offline: statistics, notification polling. A request asked for
            // would have its reply at once; none is made (nor did one reach the server meanwhile).
            const underway = settingsTest.requestsUnderway(analyticsManager) + settingsTest.requestsUnderway(notificationManager)
            analyticsManager.track("while_offline", {})
            analyticsManager.flush()
            notificationManager.pollNow()
            compare(settingsTest.requestsUnderway(analyticsManager) + settingsTest.requestsUnderway(notificationManager), underway,
                    "requests started while offline")
            compare(settingsTest.requestCount(""), sent, settingsTest.requestPaths().slice(sent).join("; "))

            clickSwitch("offlineSwitch")
            verify(!appSettings.offlineMode)
            for (const name of ["crashReportsSwitch", "usageStatisticsSwitch", "notifyTransactionalSwitch",
                                "notifyMarketingSwitch"]) {
                verify(item(name).checked, name)
                verify(item(name).enabled, name)
            }
            compare(crashSpy.count + usageSpy.count + transactionalSpy.count + marketingSpy.count, 0)
        }

        // ---- Notifications

        function test_notificationSwitches() {
            appSettings.notificationsConsentAsked = false
            consentSpy.clear()
            buildPage()
            clickSwitch("notifyMarketingSwitch")
            verify(appSettings.notifyMarketing)
            verify(appSettings.notificationsConsentAsked)
            compare(marketingSpy.count, 1)
            clickSwitch("notifyMarketingSwitch")
            verify(!appSettings.notifyMarketing)
            compare(marketingSpy.count, 2)
            // A change made elsewhere moves the switch and is not written back.
            appSettings.notifyTransactional = false
            verify(!item("notifyTransactionalSwitch").checked)
            compare(transactionalSpy.count, 1)
            appSettings.notifyTransactional = true
        }

        // ---- Transcription and summary

        function test_summarySwitchAnswersTheQuestion() {
            appSettings.autoSummarize = true
            appSettings.autoSummarizeAsked = false
            buildPage()
            clickSwitch("autoSummarizeSwitch")
            verify(!appSettings.autoSummarize)
            verify(appSettings.autoSummarizeAsked)
            clickSwitch("autoSummarizeSwitch")
            verify(appSettings.autoSummarize)
        }

        function test_vocabularyKeystrokes() {
            appSettings.transcriptionVocabulary = ""
            buildPage()
            const field = item("vocabularyField")
            scrollTo(field)
            mouseClick(field)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_Comma)
            keyClick(Qt.Key_Space)
            // Every keystroke is stored as typed, without waiting for the focus to leave.
            compare(appSettings.transcriptionVocabulary, "ok, ")
            verify(field.activeFocus)
            keyClick("A")
            compare(appSettings.transcriptionVocabulary, "ok, A")
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(appSettings.transcriptionVocabulary, "")
            // The placeholder comes back only once the field loses the focus.
            compare(field.placeholderText, "")
            field.focus = false
            compare(field.placeholderText, "e.g. Morvid, Sigma, OKR")
        }

        function test_customInstructionsRow() {
            appSettings.summaryPreset = "meeting"
            appSettings.customSummaryPrompt = "Keep it short"
            buildPage()
            const combo = item("presetCombo")
            const row = item("customPromptRow")
            verify(!row.visible)
            const custom = combo.indexOfValue("custom")
            combo.currentIndex = custom
            combo.activated(custom)
            compare(appSettings.summaryPreset, "custom")
            verify(row.visible)
            compare(item("customPromptField").text, "Keep it short")
            combo.currentIndex = 0
            combo.activated(0)
            compare(appSettings.summaryPreset, "interview")
            verify(!row.visible)
            compare(appSettings.customSummaryPrompt, "Keep it short")
            appSettings.summaryPreset = "meeting"
        }

        function test_spokenLanguageReachesTheSetting() {
            appSettings.transcriptionLanguage = "auto"
            buildPage()
            const combo = item("spokenLanguageCombo")
            compare(combo.count, 23)
            const de = combo.indexOfValue("de")
            combo.currentIndex = de
            combo.activated(de)
            compare(appSettings.transcriptionLanguage, "de")
            appSettings.transcriptionLanguage = "auto"
        }

        // ---- AI models

        function test_modelListRefresh() {
            buildPage()
            const button = item("refreshModelListButton")
            const status = item("modelListStatus")
            settingsTest.setRoute("/v2/app/config", 503, "{}")
            scrollTo(button)
            mouseClick(button)
            tryCompare(refreshedSpy, "count", 1, 15000)
            compare(status.text, "Could not reach the server. Check your connection and try again.")
            verify(button.enabled)

            // A newer summary model: its block offers the update, and the status line says so.
            settingsTest.installModelFile("llama_model", 4096)
            const sha = settingsTest.setModelRoute("/files/newer.gguf", 200000, 0)
            settingsTest.setRoute("/v2/app/config", 200, JSON.stringify({ models: { qwen: {
                url: settingsTest.serverUrl("/files/newer.gguf"), name: "Newer Model", size_mb: 1, sha256: sha } } }))
            mouseClick(button)
            compare(status.text, "")
            tryCompare(refreshedSpy, "count", 2, 15000)
            const block = item("modelBlock_llama_model")
            const updateRow = find(block, "updateRow")
            // The installed file's checksum is worked out off the main thread.
            tryVerify(() => updateRow.visible, 15000)
            mouseClick(button)
            tryCompare(refreshedSpy, "count", 3, 15000)
            compare(status.text, "Updates are available — see the models above.")
            compare(find(block, "updateText").text, "Update available: Newer Model (1 MB)")

            // Applying it downloads the file; the dialog then asks about the previous one.
            const apply = find(block, "applyUpdateButton")
            scrollTo(apply)
            mouseClick(apply)
            const dialog = find(page, "deletePreviousModelDialog")
            tryVerify(() => dialog.opened, 30000)
            verify(!updateRow.visible)
            compare(dialog.message, "Delete the previous model? This frees about 0 MB.")
            // Escape answers nothing: the previous file stays.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
        }

        // Model names come from the server's list: the page shows them as typed and never reads
        // them as markup, so no picture they name is fetched. The old names come back afterwards.
        function test_modelNamesFromTheServerAreText_data() {
            return [
                { tag: "remote img", name: "<img src=" + settingsTest.serverUrl("/model.png") + ">" },
                { tag: "relative img", name: "<img src=x>" },
                { tag: "bold", name: "<b>x</b> & Co" }
            ]
        }
        function test_modelNamesFromTheServerAreText(data) {
            buildPage()
            const blocks = ["llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"]
            const keys = { llama_model: "qwen-35-2b", diar_segmentation: "diar_seg", diar_embedding: "diar_emb",
                           diar_embedding_call: "diar_emb_call", whisper_medium: "whisper_medium" }
            const before = {}
            const named = {}
            for (const id of Object.keys(keys)) {
                before[keys[id]] = { name: id === "whisper_medium" ? modelSetupManager.variantName(id)
                                                                   : page.catalogueItem(id).name }
                named[keys[id]] = { name: data.name }
            }
            settingsTest.setRoute("/v2/app/config", 200, JSON.stringify({ models: named }))
            refreshedSpy.clear()
            modelSetupManager.refreshModelList()
            tryCompare(refreshedSpy, "count", 1, 15000)
            uiTest.waitForFrame(page)
            const shot = settingsTest.screenshotDir() + "/settings-model-names-" + data.tag + ".png"
            settingsTest.removeFile(shot)
            grabImage(page).save(shot)

            // Only models not installed take the server's name.
            let shown = 0
            for (const id of blocks) {
                const description = find(item("modelBlock_" + id), "rowDescription")
                if (description.text.indexOf(data.name) < 0)
                    continue
                compare(description.textFormat, Text.PlainText)
                compare(description.text, data.name + " (" + page.catalogueItem(id).sizeMB + " MB)")
                ++shown
            }
            verify(shown > 0, "no model of the page took the server's name")
            compare(modelSetupManager.variantName("whisper_medium"), data.name)
            // A request sent now is answered after anything the page asked for before.
            let answered = false
            const request = new XMLHttpRequest()
            request.onreadystatechange = () => { if (request.readyState === XMLHttpRequest.DONE) answered = true }
            request.open("GET", settingsTest.serverUrl("/round-trip"))
            request.send()
            tryVerify(() => answered, 10000)
            compare(settingsTest.requestCount("/model.png"), 0)

            settingsTest.setRoute("/v2/app/config", 200, JSON.stringify({ models: before }))
            modelSetupManager.refreshModelList()
            tryCompare(refreshedSpy, "count", 2, 15000)
            compare(modelSetupManager.variantName("whisper_medium"), before.whisper_medium.name)
            compare(settingsTest.requestCount("/model.png"), 0)
        }

        // A speech model chosen here that cannot be downloaded (the server refuses it, the server
        // closes the connection without an answer, or no server is at its address): while its
        // next attempt waits, its row says so, and the installed model can be chosen again at
        // once, which ends that download. (The rows are built afresh on every change of the
        // models, so each is looked up when it is used.)
        function test_failingSpeechModelCanBeUndone_data() {
            return [
                { tag: "server refuses", failure: "refuse" },
                { tag: "nothing answers", failure: "drop" },
                { tag: "no server", failure: "dead" },
            ]
        }
        function test_failingSpeechModelCanBeUndone(data) {
            const installed = ["whisper_model", "llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"]
            const path = settingsTest.hubPath("whisper_medium")
            // The server's model list can send a model that is not installed elsewhere.
            const moveMedium = url => {
                settingsTest.setRoute("/v2/app/config", 200, JSON.stringify({ models: { whisper_medium: { url: url } } }))
                refreshedSpy.clear()
                modelSetupManager.refreshModelList()
                tryCompare(refreshedSpy, "count", 1, 15000)
            }
            undo = () => {
                modelSetupManager.cancelDownloads()
                modelSetupManager.selectVariant("whisper", "whisper_model")
                settingsTest.setRetryDelayScale(1)
                if (data.failure === "dead")
                    moveMedium(settingsTest.serverUrl(path))
                for (const id of installed.concat(["whisper_medium"]))
                    settingsTest.removeModelFile(id)
            }
            for (const id of installed)
                settingsTest.installModelFile(id, 4096)
            modelSetupManager.selectVariant("whisper", "whisper_model")
            settingsTest.setRetryDelayScale(1000)
            if (data.failure === "refuse")
                settingsTest.setRoute(path, 503, "")
            else if (data.failure === "drop")
                settingsTest.dropConnections(path)
            else
                moveMedium(settingsTest.deadUrl("/ggml-medium.bin"))
            buildPage()
            const variant = id => item("variant_" + id)
            scrollTo(variant("whisper_medium"))
            verify(!find(variant("whisper_medium"), "variantProblem").visible)
            mouseClick(variant("whisper_medium"))
            compare(modelSetupManager.selectedWhisperId, "whisper_medium")
            tryVerify(() => settingsTest.retryWaiting(), 15000, "the first attempt failed")
            verify(modelSetupManager.isDownloading)
            uiTest.waitForFrame(page)

            compare(find(variant("whisper_medium"), "variantStatus").text, "Retrying")
            const problem = find(variant("whisper_medium"), "variantProblem")
            verify(problem.visible)
            const failure = modelSetupManager.itemError("whisper_medium")
            if (data.failure === "refuse")
                compare(failure, "Download failed: HTTP 503")
            else if (data.failure === "dead")
                compare(failure, "Download failed: Connection refused")
            else
                verify(failure.startsWith("Download failed: ") && failure.indexOf("HTTP") < 0, failure)
            compare(problem.text, failure + ". Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.")
            verify(!find(variant("whisper_model"), "variantProblem").visible)
            verify(!find(variant("whisper_medium"), "variantProgress").visible)
            // The installed model takes a click; one that would start a second download does not.
            verify(find(variant("whisper_model"), "variantArea").enabled)
            verify(!find(variant("whisper_large_v3_turbo"), "variantArea").enabled)
            const shot = settingsTest.screenshotDir() + "/settings-speech-model-retrying-" + data.tag.replace(/ /g, "-") + ".png"
            grabImage(page).save(shot)

            mouseClick(variant("whisper_model"))
            compare(modelSetupManager.selectedWhisperId, "whisper_model")
            verify(!modelSetupManager.isDownloading)
            verify(!settingsTest.retryWaiting())
            verify(modelSetupManager.transcriptionModelReady)
            compare(find(variant("whisper_model"), "variantStatus").text, "Installed")
            verify(/^\d+ MB download$/.test(find(variant("whisper_medium"), "variantStatus").text),
                   find(variant("whisper_medium"), "variantStatus").text)
            verify(!find(variant("whisper_medium"), "variantProblem").visible)
        }

        function test_crashFallbackAndDevice() {
            buildPage()
            const combo = item("computeDeviceCombo")
            const entries = combo.model
            compare(entries[0].id, "auto")
            compare(entries[entries.length - 1].id, "cpu")
            compare(entries[entries.length - 1].label, "CPU")
            // Another screen changing the device moves the box; an unknown one shows "auto" and
            // writes nothing.
            appSettings.computeDevice = "cpu"
            compare(combo.currentIndex, entries.length - 1)
            appSettings.computeDevice = "no-such-card"
            compare(combo.currentIndex, 0)
            deviceSpy.clear()
            compare(appSettings.computeDevice, "no-such-card")
            combo.activated(entries.length - 1)
            compare(appSettings.computeDevice, "cpu")
            compare(deviceSpy.count, 1)

            // A GPU that crashed: named in the description and the diagnostics note, put back by
            // "Try again".
            settingsTest.crashBackend("gpu")
            const tryAgain = item("deviceTryAgainButton")
            verify(tryAgain.visible)
            verify(texts(item("aiModelsSection")).indexOf(
                       "The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.") >= 0)
            verify(item("fallbackNote").visible)
            settingsTest.crashBackend("mygpu")
            compare(page.crashedDeviceText(),
                    "GPU (mygpu) is not used because the app closed unexpectedly while using it. The other options still work.")
            scrollTo(tryAgain)
            mouseClick(tryAgain)
            tryVerify(() => !tryAgain.visible)
            verify(!item("fallbackNote").visible)
            compare(diagnosticsManager.disabledBackend, "")
            appSettings.computeDevice = "auto"
        }

        // The device choice offers the GPU that the program found in a separate process: the GPU
        // module and the drivers it brings stay out of this one until an engine uses the GPU.
        function test_deviceChoiceLeavesTheGpuModuleOut() {
            if (!settingsTest.vulkanDeviceExpected())
                skip("no Vulkan device in this environment")
            buildPage()
            const combo = item("computeDeviceCombo")
            let gpu = -1
            tryVerify(() => (gpu = combo.model.findIndex(entry => entry.label === "GPU (Vulkan)")) >= 0, 300000,
                      "no GPU entry in " + JSON.stringify(combo.model))
            compare(combo.model[0].label, "Automatic (CPU)")
            compare(combo.model[combo.model.length - 1].label, "CPU")
            combo.activated(gpu)
            compare(appSettings.computeDevice, "vulkan")
            compare(combo.currentIndex, gpu)
            compare(settingsTest.mappedVulkanFiles(), [])
            if (uiTest.env("MORVID_SCREENSHOTS") !== "") {
                scrollTo(combo)
                combo.popup.open()
                tryVerify(() => combo.popup.opened, 5000)
                uiTest.waitForFrame(page)
                grabImage(host.Window.window.contentItem).save(settingsTest.screenshotDir() + "/device_choice_en.png")
                combo.popup.close()
            }
        }

        // ---- General

        function test_updateCheck() {
            buildPage()
            settingsTest.setRoute("/v2/app/status", 503, "{}", 800)
            const button = item("checkUpdatesButton")
            scrollTo(button)
            mouseClick(button)
            tryCompare(button, "text", "Checking...")
            verify(!button.enabled)
            tryCompare(item("updateStatus"), "text",
                       "Could not reach the server. Check your connection and try again.", 15000)
            verify(button.enabled)
            // A reply without an update feed.
            settingsTest.setRoute("/v2/app/status", 200, "{}")
            mouseClick(button)
            tryCompare(item("updateStatus"), "text", "No update information is available right now.", 15000)
        }

        function test_exportDiagnostics() {
            buildPage()
            const button = item("exportDiagnosticsButton")
            scrollTo(button)
            const before = settingsTest.openedUrls.length
            mouseClick(button)
            const path = diagnosticsManager.lastExportPath
            verify(path.endsWith(".zip"), path)
            verify(settingsTest.modelFileExists(path))
            compare(settingsTest.openedUrls.length, before + 1)
            const folder = path.substring(0, path.lastIndexOf("/"))
            compare(settingsTest.openedUrls[before], "file://" + folder)
            compare(item("exportPath").text, path)
            verify(item("exportPath").visible)
        }

        // ---- File paths

        function test_libraryFolderChoices() {
            buildPage()
            const current = appSettings.storageDirectory
            const dialog = find(page, "moveLibraryDialog")
            // The current folder withdraws a pending move at once.
            appSettings.requestStorageMove("/tmp/elsewhere")
            verify(item("moveBanner").visible)
            page.chooseStorageFolder(localFiles.fromPath(current))
            compare(appSettings.pendingStorageDirectory, "")
            verify(!dialog.opened)
            verify(!item("moveBanner").visible)

            // Another spelling of the current folder asks, and confirming clears rather than moves.
            appSettings.requestStorageMove("/tmp/elsewhere")
            page.chooseStorageFolder(localFiles.fromPath(current + "/"))
            tryVerify(() => dialog.opened)
            compare(dialog.targetPath, current + "/")
            confirm(dialog)
            compare(appSettings.pendingStorageDirectory, "")

            // A folder with a space; a second folder replaces the first; the field keeps the current one.
            const first = uiTest.makeFolder("new place")
            page.chooseStorageFolder(localFiles.fromPath(first))
            tryVerify(() => dialog.opened)
            compare(dialog.targetPath, first)
            confirm(dialog)
            compare(appSettings.pendingStorageDirectory, first)
            verify(item("moveBanner").visible)
            compare(item("moveBannerText").text, "Your library moves to " + first + " when Morvid starts again.")
            compare(item("storageDirectoryField").text, current)
            const second = uiTest.makeFolder("second")
            page.chooseStorageFolder(localFiles.fromPath(second))
            tryVerify(() => dialog.opened)
            confirm(dialog)
            compare(appSettings.pendingStorageDirectory, second)
            pendingSpy.clear()
            page.chooseStorageFolder(localFiles.fromPath(second))
            tryVerify(() => dialog.opened)
            confirm(dialog)
            compare(pendingSpy.count, 0)
            // Cancel Move works at any time.
            tryVerify(() => !dialog.visible)
            const cancel = item("cancelMoveButton")
            scrollTo(cancel)
            mouseClick(cancel)
            compare(appSettings.pendingStorageDirectory, "")
        }

        // Both restart buttons and their hints follow the recorder live.
        function test_restartWaitsForTheRecording() {
            buildPage()
            appSettings.requestStorageMove(uiTest.makeFolder("target"))
            clickSwitch("encryptionSwitch")
            verify(item("restartBanner").visible)
            verify(page.canRestart)
            verify(item("moveRestartButton").enabled && item("encryptionRestartButton").enabled)
            verify(!item("moveRestartHint").visible && !item("encryptionRestartHint").visible)

            audioManager.captureMode = 0
            audioManager.startMonitoring()
            audioManager.isCanceled = false
            audioManager.isPause = false
            audioManager.isActive = true
            tryCompare(page, "canRestart", false, 10000)
            verify(!item("moveRestartButton").enabled && !item("encryptionRestartButton").enabled)
            verify(item("moveRestartHint").visible && item("encryptionRestartHint").visible)
            verify(item("cancelMoveButton").enabled)
            audioManager.isActive = false
            tryCompare(audioManager, "isFinalizing", false, 30000)
            tryCompare(page, "canRestart", true, 30000)
            verify(item("moveRestartButton").enabled && item("encryptionRestartButton").enabled)
            appSettings.cancelStorageMove()
            appSettings.dbEncryptionEnabled = false
        }

        // ---- Security

        function test_encryptionSwitch() {
            appSettings.dbEncryptionEnabled = false
            encryptionSpy.clear()
            buildPage()
            compare(encryptionSpy.count, 0)
            verify(!item("restartBanner").visible)
            clickSwitch("encryptionSwitch")
            verify(appSettings.dbEncryptionEnabled)
            compare(settingsTest.defaultStoreValue("db/encryption_consent"), true)
            compare(item("encryptionState").text, "Enabled")
            verify(item("restartBanner").visible)
            clickSwitch("encryptionSwitch")
            compare(settingsTest.defaultStoreValue("db/encryption_consent"), false)
            compare(encryptionSpy.count, 2)
            // Back where it started, the banner stays: the open database is still the old one.
            verify(item("restartBanner").visible)
            compare(item("encryptionState").text, "Disabled")
        }

        // ---- Audio

        // The real source list of the sound server, monitors left out; the stored microphone is
        // found wherever it stands; only a user's choice writes, and it reaches the next recording.
        function test_microphoneChoice() {
            const module = settingsTest.pactl(["load-module", "module-remap-source", "source_name=second_mic",
                                               "master=speakers.monitor",
                                               "source_properties=device.description=SecondMicrophone"])
            verify(module !== "")
            try {
                appSettings.audioInDeviceId = "second_mic"
                micSpy.clear()
                buildPage()
                const combo = item("inputDeviceCombo")
                verify(combo.count >= 2)
                let names = []
                for (let i = 0; i < combo.count; ++i)
                    names.push(combo.textAt(i))
                verify(names.indexOf("VirtualMicrophone") >= 0, names)
                verify(names.indexOf("SecondMicrophone") >= 0, names)
                for (const name of names)
                    verify(name.indexOf("Monitor") < 0, name)
                compare(combo.currentText, "SecondMicrophone")
                compare(micSpy.count, 0)

                // The same device again writes nothing.
                combo.activated(combo.currentIndex)
                compare(micSpy.count, 0)
                const virtualRow = names.indexOf("VirtualMicrophone")
                combo.currentIndex = virtualRow
                combo.activated(virtualRow)
                compare(appSettings.audioInDeviceId.toString(), "virtual_mic")
                compare(micSpy.count, 1)
                const secondRow = names.indexOf("SecondMicrophone")
                combo.currentIndex = secondRow
                combo.activated(secondRow)
                compare(audioManager.audioInputDeviceId, "second_mic")

                // The next recording takes it.
                audioManager.captureMode = 0
                audioManager.startMonitoring()
                audioManager.isCanceled = false
                audioManager.isPause = false
                audioManager.isActive = true
                tryVerify(() => settingsTest.recordingSources().indexOf("second_mic") >= 0, 15000,
                          "recording from the chosen microphone")
                audioManager.isCanceled = true
                audioManager.isActive = false
                tryCompare(audioManager, "isFinalizing", false, 30000)
            } finally {
                appSettings.audioInDeviceId = ""
                settingsTest.pactl(["unload-module", module])
            }
        }

        // A stored microphone that is gone shows the first row and writes nothing.
        function test_missingMicrophone() {
            appSettings.audioInDeviceId = "unplugged"
            micSpy.clear()
            buildPage()
            const combo = item("inputDeviceCombo")
            verify(combo.count >= 1)
            compare(combo.currentIndex, 0)
            compare(micSpy.count, 0)
            compare(appSettings.audioInDeviceId.toString(), "unplugged")
            appSettings.audioInDeviceId = ""
        }
    }
}
