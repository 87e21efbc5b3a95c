import QtQuick
import QtQuick.Controls
import QtTest

// The first-run setup overlay on the real model setup, downloading from the loopback server.
Item {
    id: stage
    width: 1200
    height: 800

    Component {
        id: setupComponent
        Item {
            id: host
            property int clicksBeneath: 0
            anchors.fill: parent
            // What lies beneath the overlay in the main window: it must get no click.
            MouseArea {
                anchors.fill: parent
                onClicked: host.clicksBeneath++
            }
            // The main window's download banner, beneath the overlay.
            Loader {
                id: bannerLoader
                width: parent.width
                height: 40
                source: "qrc:/Qml/Components/DownloadBanner.qml"
            }
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/Qml/SetupScreen.qml"
            }
            readonly property var overlay: loader.item
            readonly property var banner: bannerLoader.item
        }
    }

    SignalSpy { id: dismissedSpy; signalName: "dismissed" }

    TestCase {
        name: "SetupScreen"
        when: windowShown

        function init() {
            fixture.reset([])
            uiTest.setLanguage("en")
        }

        function makeScreen() {
            const host = createTemporaryObject(setupComponent, stage)
            verify(host && host.overlay, "the overlay loads from qrc:/Qml/SetupScreen.qml")
            uiTest.waitForFrame(host.overlay)
            dismissedSpy.clear()
            dismissedSpy.target = host.overlay
            return host
        }

        function row(screen, id) {
            // A Repeater's row over the setup's models, waited for.
            let r = null
            tryVerify(() => (r = findChild(screen, "setupRow_" + id)) !== null, 10000, "a row for " + id)
            return r
        }

        function visibleChild(item, name) {
            let child = null
            tryVerify(() => (child = findChild(item, name)) !== null, 10000, name)
            return child
        }

        // The dialog's row for a name, once its folder has been read (the list fills on its own
        // thread).
        function dialogEntry(list, name) {
            let found = null
            tryVerify(() => {
                list.forceLayout()
                for (let i = 0; i < list.count; ++i) {
                    const entry = list.itemAtIndex(i)
                    if (entry && entry.fileName === name) {
                        found = entry
                        return true
                    }
                }
                return false
            }, 10000, "the dialog lists " + name + " in " + list.model.folder + ": " + list.count)
            return found
        }

        function buttonLabelled(item, text) {
            if (item.text === text && item.clicked !== undefined && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = buttonLabelled(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // The dialog has grown in to its full size (it scales in as it opens) and drawn its list,
        // so that a click lands where the entry is drawn.
        function settled(layer, list) {
            let popup = list
            while (popup.parent && popup.parent !== layer)
                popup = popup.parent
            tryVerify(() => popup.scale === 1 && popup.opacity === 1, 5000, "the dialog is fully open")
            uiTest.waitForFrame(list)
        }

        // Qt 6.4's dialog first lists every file of its folder and applies the row's filter a
        // moment later (now and then only when it is set again): the list must come to show the
        // row's files only, and an entry is looked up in that list, or it has moved by the time
        // it is clicked.
        function filtered(picker, list) {
            const extension = /\(\*(\.\w+)\)/.exec(picker.nameFilters[0])[1]
            tryVerify(() => {
                list.forceLayout()
                for (let i = 0; i < list.count; ++i) {
                    const entry = list.itemAtIndex(i)
                    if (!entry || (!entry.fileIsDir && !entry.fileName.endsWith(extension)))
                        return false
                }
                return list.count > 0
            }, 10000, "the dialog lists only " + extension + " files")
        }

        // Opens the dialog through the row's link and picks a file the way a user does in Qt's
        // own dialog: into "My Models" (in the Downloads folder where the dialog opens) with a
        // double click when the dialog is not there yet, a click on the file, then Open.
        // Returns the names the dialog listed.
        function choose(screen, link, fileName) {
            mouseClick(link)
            const picker = screen.filePicker
            verify(picker, "a file dialog")
            tryCompare(picker, "visible", true, 5000)
            const layer = stage.Overlay.overlay
            const list = findChild(layer, "fileDialogListView")
            verify(list, "the dialog's file list")
            settled(layer, list)
            filtered(picker, list)
            if (!decodeURIComponent(String(picker.currentFolder)).endsWith("/My Models")) {
                mouseDoubleClickSequence(dialogEntry(list, "My Models"))
                tryVerify(() => decodeURIComponent(String(picker.currentFolder)).endsWith("/My Models"), 5000,
                          "the dialog went into My Models, not " + picker.currentFolder)
                settled(layer, list)
                filtered(picker, list)
            }
            mouseClick(dialogEntry(list, fileName))
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i).fileName)
            const open = buttonLabelled(layer, "Open")
            verify(open, "the dialog's Open button")
            mouseClick(open)
            tryCompare(picker, "visible", false)
            return names.sort()
        }

        // Opens the dialog from the keyboard (Return on the row's link) in the folder it was left
        // in. It opens with no file chosen: no row highlighted, Open disabled, and Return takes
        // nothing (Qt 6.4's dialog opened with the first file highlighted and took it on Return
        // or Open). The arrow key then picks the first file and Return takes it. Returns that
        // file's name.
        function takeFirstWithKeys(screen, link) {
            link.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const picker = screen.filePicker
            verify(picker, "a file dialog")
            tryCompare(picker, "visible", true, 5000)
            const layer = stage.Overlay.overlay
            const list = findChild(layer, "fileDialogListView")
            verify(list, "the dialog's file list")
            settled(layer, list)
            filtered(picker, list)
            const open = buttonLabelled(layer, "Open")
            verify(open, "the dialog's Open button")
            tryCompare(list, "currentIndex", -1)
            verify(!open.enabled, "Open is enabled with nothing chosen")
            compare(String(picker.selectedFile), "")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            mouseClick(open)
            wait(100)
            verify(picker.visible, "the dialog closed with nothing chosen")
            compare(screen.checkingPath, "")
            keyClick(Qt.Key_Down)
            tryCompare(list, "currentIndex", 0)
            verify(open.enabled, "Open is disabled with a file chosen")
            const name = list.currentItem.fileName
            keyClick(Qt.Key_Return)
            tryCompare(picker, "visible", false)
            return name
        }

        function eventsNamed(name) {
            return fixture.events().filter(e => e.name === name)
        }

        // Sizes carry no thousands separator: in German "1.024,0 MB" would read as about 1 MB.
        function test_formatBytes_data() {
            return [
                { tag: "zero", lang: "en", bytes: 0, text: "0 KB" },
                { tag: "a thousandth of 466 MB", lang: "en", bytes: 0.001 * 466 * 1048576, text: "477 KB" },
                { tag: "just under one MiB", lang: "en", bytes: 1048000, text: "1023 KB" },
                { tag: "one MiB", lang: "en", bytes: 1048576, text: "1.0 MB" },
                { tag: "half of 466 MB", lang: "en", bytes: 0.5 * 466 * 1048576, text: "233.0 MB" },
                { tag: "1024 MiB", lang: "en", bytes: 1024 * 1048576, text: "1024.0 MB" },
                { tag: "1024 MiB in German", lang: "de", bytes: 1024 * 1048576, text: "1024,0 MB" },
                { tag: "just under one MiB in German", lang: "de", bytes: 1048000, text: "1023 KB" },
            ]
        }

        function test_formatBytes(data) {
            const screen = makeScreen().overlay
            uiTest.setLanguage(data.lang)
            compare(screen.formatBytes(data.bytes), data.text)
            uiTest.setLanguage("en")
        }

        // The status text of a downloading row of the 1280-MB language model, nine tenths in:
        // neither figure is grouped, in English or German.
        function test_largeModelRow_data() {
            return [
                { tag: "en", lang: "en", text: "1152.0 MB / 1280 MB" },
                { tag: "de", lang: "de", text: "1152,0 MB / 1280 MB" },
            ]
        }

        function test_largeModelRow(data) {
            const screen = makeScreen().overlay
            uiTest.setLanguage(data.lang)
            compare(screen.statusText({ status: 1, progress: 0.9, sizeMB: 1280 }), data.text)
            uiTest.setLanguage("en")
        }

        // Shown once per appearance, with the required entries and what is still to download.
        function test_shownOncePerAppearance() {
            fixture.reset(["whisper_model"])
            const screen = makeScreen().overlay
            tryVerify(() => fixture.eventsDelivered() && eventsNamed("setup_shown").length === 1, 10000)
            const shown = eventsNamed("setup_shown")[0]
            // Whisper (466, Done), the language model 1280, the three speaker models 6 + 30 + 40.
            compare(shown.properties.item_count, 5)
            compare(shown.properties.remaining_mb, 1356)

            // The entries change while the overlay stays up: no second event.
            modelSetupManager.useLocalFile("diar_segmentation", fixture.installPath("whisper_model"))
            compare(modelSetupManager.itemStatus("diar_segmentation"), 3)
            screen.visible = false
            screen.visible = true
            tryVerify(() => fixture.eventsDelivered() && eventsNamed("setup_shown").length === 2, 10000)
            compare(eventsNamed("setup_shown")[1].properties.remaining_mb, 1350)
        }

        // Start, the downloading state with progress, Cancel back to idle, then a failed entry,
        // Start again, and every required model installed: the program's paths point at them.
        function test_downloadCancelFailComplete() {
            fixture.serve("llama_model", 4 * 1024 * 1024, 256 * 1024)
            fixture.refuse("diar_embedding", 500)
            const screen = makeScreen().overlay
            const start = visibleChild(screen, "startButton")
            compare(visibleChild(screen, "startLabel").text, "Start Setup")
            verify(!visibleChild(screen, "cancelButton").visible)
            verify(!visibleChild(screen, "overallProgress").visible)

            mouseClick(start)
            tryCompare(modelSetupManager, "isDownloading", true, 5000)
            compare(visibleChild(screen, "startLabel").text, "Downloading...")
            verify(visibleChild(screen, "cancelButton").visible)
            verify(visibleChild(screen, "overallProgress").visible)
            // The throttled language model shows its received share of the catalogue size.
            const llama = row(screen, "llama_model")
            tryVerify(() => modelSetupManager.itemStatus("llama_model") === 1 && modelSetupManager.itemProgress("llama_model") > 0, 20000)
            verify(visibleChild(llama, "rowProgress").visible)
            verify(/^[\d.,]+ (KB|MB) \/ 1280 MB$/.test(visibleChild(llama, "statusText").text),
                   visibleChild(llama, "statusText").text)
            verify(!visibleChild(llama, "localFileLink").visible)
            // A click on the busy Start button does nothing.
            const requestsBefore = fixture.downloadRequests("llama_model")
            mouseClick(start)
            compare(fixture.downloadRequests("llama_model"), requestsBefore)

            mouseClick(visibleChild(screen, "cancelButton"))
            tryCompare(modelSetupManager, "isDownloading", false, 5000)
            compare(visibleChild(screen, "startLabel").text, "Start Setup")
            verify(!visibleChild(screen, "cancelButton").visible)
            compare(modelSetupManager.itemStatus("llama_model"), 0)
            compare(visibleChild(llama, "statusText").text, "1280 MB")
            verify(visibleChild(llama, "localFileLink").visible)
            verify(!visibleChild(llama, "rowProgress").visible)

            // The hub still refuses one speaker model.
            fixture.serve("llama_model", 64 * 1024, 0)
            mouseClick(start)
            tryVerify(() => modelSetupManager.itemStatus("diar_embedding") === 4 && !modelSetupManager.isDownloading, 60000)
            const failed = row(screen, "diar_embedding")
            compare(visibleChild(failed, "statusText").text, "Failed")
            compare(visibleChild(failed, "detailText").text, "Error: Download failed: HTTP 500")
            verify(visibleChild(failed, "localFileLink").visible)
            verify(visibleChild(screen, "failureNotice").visible)
            verify(!visibleChild(screen, "completionNotice").visible)
            compare(visibleChild(screen, "laterLabel").text, "Later")

            fixture.serve("diar_embedding", 64 * 1024, 0)
            mouseClick(start)
            tryCompare(modelSetupManager, "allComplete", true, 60000)
            verify(visibleChild(screen, "completionNotice").visible)
            verify(!visibleChild(screen, "failureNotice").visible)
            verify(!visibleChild(screen, "startButton").visible)
            compare(visibleChild(screen, "laterLabel").text, "Close")
            compare(visibleChild(row(screen, "whisper_model"), "statusText").text, "Done")
            verify(!modelSetupManager.setupRequired)
            compare(fixture.whisperModelPath(), fixture.installPath("whisper_model"))
            verify(uiTest.fileExists(fixture.llamaModelPath()))

            // A failed entry that is not required leaves the completion notice in place.
            fixture.refuse("whisper_medium", 404)
            verify(modelSetupManager.downloadVariant("whisper_medium"))
            tryVerify(() => modelSetupManager.itemStatus("whisper_medium") === 4, 60000)
            verify(screen.hasFailedItems)
            compare(visibleChild(row(screen, "whisper_medium"), "statusText").text, "Failed")
            verify(visibleChild(screen, "completionNotice").visible)
            verify(!visibleChild(screen, "failureNotice").visible)
        }

        // A model the setup does not need failed: the call model, once the voices model is a file
        // of the user's (speaker identification runs on it alone). The card says the model is
        // optional and that recordings do not wait for it; Start Setup installs what is needed
        // without asking for that model again. With everything needed in, the banner names the
        // model optional when it fails, offers to try again, and closes (until it fails anew).
        // In the real German catalogue too.
        function test_optionalModelFailed_data() {
            return [
                { tag: "en", lang: "en",
                  notice: "The optional model \"Speaker voices on calls\" could not be set up. Morvid works without it, and recordings do not wait for it.",
                  banner: "The optional model \"Speaker voices on calls\" could not be set up (%1). Morvid works without it." },
                { tag: "de", lang: "de",
                  notice: "Das optionale Modell „Sprecherstimmen in Anrufen“ konnte nicht eingerichtet werden. Morvid funktioniert auch ohne, und Aufnahmen warten nicht darauf.",
                  banner: "Das optionale Modell „Sprecherstimmen in Anrufen“ konnte nicht eingerichtet werden (%1). Morvid funktioniert auch ohne." },
            ]
        }

        function test_optionalModelFailed(data) {
            fixture.reset(["llama_model", "diar_segmentation"])
            uiTest.setLanguage(data.lang)
            const voices = fixture.voicesModel("embedding.onnx")
            try {
                verify(modelSetupManager.useLocalFile("diar_embedding", voices))
                fixture.refuse("diar_embedding_call", 503)
                const host = makeScreen()
                const screen = host.overlay
                const callFailed = () => !modelSetupManager.isDownloading && modelSetupManager.itemStatus("diar_embedding_call") === 4
                modelSetupManager.startOptionalDownloads("diarization")
                tryVerify(callFailed, 60000)
                verify(modelSetupManager.setupRequired, "the speech model is still missing")
                verify(visibleChild(screen, "failureNotice").visible)
                compare(visibleChild(screen, "failureText").text, data.notice)

                const callRequests = fixture.downloadRequests("diar_embedding_call")
                mouseClick(visibleChild(screen, "startButton"))
                tryCompare(modelSetupManager, "allComplete", true, 60000)
                verify(visibleChild(screen, "completionNotice").visible)
                verify(!visibleChild(screen, "failureNotice").visible)
                compare(fixture.downloadRequests("diar_embedding_call"), callRequests)

                // The main window hides the overlay once everything needed is in.
                screen.visible = false
                const banner = host.banner
                verify(!banner.visible, "the banner shows with nothing failed")
                verify(modelSetupManager.downloadVariant("diar_embedding_call"))
                tryVerify(callFailed, 60000)
                tryCompare(banner, "visible", true)
                const message = visibleChild(banner, "bannerMessage")
                compare(message.text, data.banner.arg(modelSetupManager.itemError("diar_embedding_call")))
                verify(!visibleChild(banner, "bannerSetupLink").visible)
                verify(!visibleChild(banner, "bannerProgress").visible)
                shoot(host, "optionalFailed")

                // Retry asks the hub again.
                const retryRequests = fixture.downloadRequests("diar_embedding_call")
                mouseClick(visibleChild(banner, "bannerRetry"))
                tryVerify(() => fixture.downloadRequests("diar_embedding_call") > retryRequests, 10000)
                tryVerify(callFailed, 60000)
                tryCompare(banner, "visible", true)

                mouseClick(visibleChild(banner, "bannerClose"))
                compare(banner.visible, false)
                verify(modelSetupManager.downloadVariant("diar_embedding_call"))
                tryVerify(callFailed, 60000)
                tryCompare(banner, "visible", true)
            } finally {
                fixture.removeFile(voices)
                uiTest.setLanguage("en")
            }
        }

        // Each kind of entry gets its own dialog title and filter.
        function test_dialogPerRole_data() {
            return [
                { tag: "whisper_model", title: "Select Whisper model file", filter: "Whisper models (*.bin)" },
                { tag: "whisper_large_v3_turbo", title: "Select Whisper model file", filter: "Whisper models (*.bin)" },
                { tag: "llama_model", title: "Select Llama/Qwen model file", filter: "Llama/Qwen models (*.gguf)" },
                { tag: "diar_segmentation", title: "Select speaker model file", filter: "Speaker models (*.onnx)" },
                { tag: "diar_embedding_call", title: "Select speaker model file", filter: "Speaker models (*.onnx)" },
            ]
        }

        function test_dialogPerRole(data) {
            const screen = makeScreen().overlay
            mouseClick(visibleChild(row(screen, data.tag), "localFileLink"))
            const picker = screen.filePicker
            verify(picker, "a file dialog")
            tryCompare(picker, "visible", true, 5000)
            compare(screen.pendingBrowseId, data.tag)
            compare(picker.title, data.title)
            compare(picker.nameFilters, [data.filter, "All files (*)"])
            picker.reject()
            tryCompare(picker, "visible", false)
        }

        // "Use a file I already have": the link opens the dialog for its row; a file that is not
        // a model of the row's kind, or one cut short, is refused with a message; a real model in
        // a folder whose name has a space is taken, and the program uses it. The dialog opens
        // with nothing chosen, also when another row's dialog had handed a file over before.
        function test_localFile() {
            // Files the user fetched earlier, in the Downloads folder where the dialog opens.
            fixture.modelFile("notes.bin", "GGUF")
            const whisper = fixture.whisperModel("ggml small.bin")
            const qwen = fixture.languageModel("qwen.gguf")
            fixture.halfOf(qwen, "qwen half.gguf")
            fixture.modelFile("notes.onnx", "<html>")
            const segmentation = fixture.speakerModel("segmentation.onnx")
            fixture.halfOf(segmentation, "segmentation half.onnx")
            const screen = makeScreen().overlay
            const whisperRow = row(screen, "whisper_model")

            // A .bin file that is no Whisper model is refused with a message (the file is read on
            // another thread, so the answer comes a moment later).
            choose(screen, visibleChild(whisperRow, "localFileLink"), "notes.bin")
            compare(screen.pendingBrowseId, "whisper_model")
            compare(screen.filePicker.title, "Select Whisper model file")
            tryCompare(visibleChild(screen, "fileProblemText"), "text",
                       "\"notes.bin\" is not a Whisper model. Choose a whisper.cpp model file (.bin).", 10000)
            verify(visibleChild(screen, "fileProblemText").visible)
            verify(!visibleChild(screen, "fileCheckText").visible)
            compare(modelSetupManager.itemStatus("whisper_model"), 0)

            // The dialog opens again where the user left it; the row's filter lists .bin files only.
            compare(choose(screen, visibleChild(whisperRow, "localFileLink"), "ggml small.bin"),
                    ["ggml small.bin", "notes.bin"])
            tryCompare(modelSetupManager, "transcriptionModelReady", true, 10000)
            compare(modelSetupManager.itemStatus("whisper_model"), 3)
            verify(!visibleChild(screen, "fileProblemText").visible)
            compare(visibleChild(whisperRow, "statusText").text, "Done")
            compare(fixture.whisperModelPath(), whisper)

            // The language model's dialog lists the .gguf files; a copy that stopped halfway is
            // refused as incomplete, the whole one is taken.
            const llamaRow = row(screen, "llama_model")
            // Its dialog opens with nothing chosen, not with the file the speech model's dialog
            // handed over; the first file picked with the keys is taken.
            const incomplete = "\"qwen half.gguf\" is incomplete: the file ends before the model does. Copy or download the whole file again."
            compare(takeFirstWithKeys(screen, visibleChild(llamaRow, "localFileLink")), "qwen half.gguf")
            tryCompare(visibleChild(screen, "fileProblemText"), "text", incomplete, 10000)
            compare(choose(screen, visibleChild(llamaRow, "localFileLink"), "qwen half.gguf"),
                    ["qwen half.gguf", "qwen.gguf"])
            tryCompare(visibleChild(screen, "fileProblemText"), "text", incomplete, 10000)
            compare(modelSetupManager.itemStatus("llama_model"), 0)
            choose(screen, visibleChild(llamaRow, "localFileLink"), "qwen.gguf")
            tryVerify(() => modelSetupManager.itemStatus("llama_model") === 3, 10000)
            verify(!visibleChild(screen, "fileProblemText").visible, visibleChild(screen, "fileProblemText").text)
            compare(fixture.llamaModelPath(), qwen)
            compare(fixture.whisperModelPath(), whisper)

            // A speaker model must be a whole ONNX model: not a page saved under its name, and
            // not a copy that stopped halfway.
            const segRow = row(screen, "diar_segmentation")
            compare(choose(screen, visibleChild(segRow, "localFileLink"), "notes.onnx"),
                    ["notes.onnx", "segmentation half.onnx", "segmentation.onnx"])
            compare(screen.pendingBrowseId, "diar_segmentation")
            tryCompare(visibleChild(screen, "fileProblemText"), "text",
                       "\"notes.onnx\" is not a speaker model. Choose an ONNX model file (.onnx).", 10000)
            choose(screen, visibleChild(segRow, "localFileLink"), "segmentation half.onnx")
            tryCompare(visibleChild(screen, "fileProblemText"), "text",
                       "\"segmentation half.onnx\" is incomplete: the file ends before the model does. Copy or download the whole file again.",
                       10000)
            compare(modelSetupManager.itemStatus("diar_segmentation"), 0)

            // A cancelled dialog changes nothing.
            mouseClick(visibleChild(segRow, "localFileLink"))
            const picker = screen.filePicker
            tryCompare(picker, "visible", true, 5000)
            settled(stage.Overlay.overlay, findChild(stage.Overlay.overlay, "fileDialogListView"))
            const cancel = buttonLabelled(stage.Overlay.overlay, "Cancel")
            verify(cancel, "the dialog's Cancel button")
            mouseClick(cancel)
            tryCompare(picker, "visible", false)
            compare(modelSetupManager.itemStatus("diar_segmentation"), 0)

            // The whole speaker model is taken.
            choose(screen, visibleChild(segRow, "localFileLink"), "segmentation.onnx")
            tryVerify(() => modelSetupManager.itemStatus("diar_segmentation") === 3, 10000)
            verify(!visibleChild(screen, "fileProblemText").visible, visibleChild(screen, "fileProblemText").text)
            compare(modelSetupManager.resolvedPathForVariant("diar_segmentation"), segmentation)
        }

        // A speaker model of the other role is refused in the dialog, with what it is: the
        // speaker engine would end the program on it at the first speaker identification, and at
        // every start after (the segmentation row once took embedding.onnx, the first file of a
        // folder holding both). The right model is taken.
        function test_speakerModelOfTheOtherRole_data() {
            return [
                { tag: "voices model as segmentation", id: "diar_segmentation", wrong: "embedding.onnx", right: "segmentation.onnx",
                  problem: "\"embedding.onnx\" is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx)." },
                { tag: "segmentation model as voices", id: "diar_embedding", wrong: "segmentation.onnx", right: "embedding.onnx",
                  problem: "\"segmentation.onnx\" is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx)." },
                { tag: "segmentation model as call voices", id: "diar_embedding_call", wrong: "segmentation.onnx", right: "embedding.onnx",
                  problem: "\"segmentation.onnx\" is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx)." },
            ]
        }

        function test_speakerModelOfTheOtherRole(data) {
            fixture.speakerModel("segmentation.onnx")
            const voices = fixture.voicesModel("embedding.onnx")
            const screen = makeScreen().overlay
            const speakerRow = row(screen, data.id)
            choose(screen, visibleChild(speakerRow, "localFileLink"), data.wrong)
            tryCompare(visibleChild(screen, "fileProblemText"), "text", data.problem, 10000)
            verify(visibleChild(screen, "fileProblemText").visible)
            compare(modelSetupManager.itemStatus(data.id), 0)
            verify(!modelSetupManager.usesLocalFile(data.id))

            choose(screen, visibleChild(speakerRow, "localFileLink"), data.right)
            tryVerify(() => modelSetupManager.itemStatus(data.id) === 3, 10000)
            verify(!visibleChild(screen, "fileProblemText").visible, visibleChild(screen, "fileProblemText").text)
            compare(visibleChild(speakerRow, "statusText").text, "Done")
            compare(modelSetupManager.resolvedPathForVariant(data.id), fixture.modelFolder() + "/" + data.right)
            verify(fixture.removeFile(voices))
        }

        // Into the folder that holds both speaker models with a double click on the first row of
        // the folder before: the new folder's first file is neither chosen nor given the keys
        // (Qt 6.4's dialog kept the row, now the new folder's first file, and its keys, and Return
        // took embedding.onnx for the segmentation model).
        function test_enteringAFolderChoosesNothing() {
            fixture.bothSpeakerModelsIn("Zeta")
            const screen = makeScreen().overlay
            mouseClick(visibleChild(row(screen, "diar_segmentation"), "localFileLink"))
            const picker = screen.filePicker
            tryCompare(picker, "visible", true, 5000)
            const layer = stage.Overlay.overlay
            const list = findChild(layer, "fileDialogListView")
            for (const folder of ["Zeta", "Models"]) {
                settled(layer, list)
                mouseDoubleClickSequence(dialogEntry(list, folder))
                tryVerify(() => decodeURIComponent(String(picker.currentFolder)).endsWith("/" + folder), 5000)
            }
            dialogEntry(list, "embedding.onnx")
            settled(layer, list)
            tryCompare(list, "currentIndex", -1)
            verify(!buttonLabelled(layer, "Open").enabled, "Open is enabled with nothing chosen")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            wait(100)
            verify(picker.visible, "the dialog closed with nothing chosen")
            compare(screen.checkingPath, "")
            compare(screen.fileProblem, "")
            compare(modelSetupManager.itemStatus("diar_segmentation"), 0)
            mouseClick(buttonLabelled(layer, "Cancel"))
            tryCompare(picker, "visible", false)
        }

        // A speaker model of the other role found in the model's place (chosen before this
        // check, or copied there) shows as needing setup, with what it is.
        function test_installedSpeakerModelOfTheOtherRole() {
            fixture.installWrongSpeakerModel()
            const host = makeScreen()
            const screen = host.overlay
            const segRow = row(screen, "diar_segmentation")
            compare(visibleChild(segRow, "statusText").text, "Wrong model")
            compare(visibleChild(segRow, "detailText").text,
                    "Error: The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.")
            verify(visibleChild(segRow, "localFileLink").visible)
            verify(visibleChild(screen, "failureNotice").visible)
            verify(modelSetupManager.setupRequired)
        }

        // A download that keeps failing is not shown as running. While its next attempt waits,
        // its row and the banner say that it failed, why, and that it is tried again; once its
        // last attempt failed the row shows the failure and the banner no longer says the speech
        // model is downloading while the other models go on.
        function test_failingDownloadSaysSo() {
            fixture.reset(["llama_model", "diar_embedding", "diar_embedding_call"])
            fixture.refuse("whisper_model", 503)
            // Still coming in when the speech model has failed for good.
            fixture.serve("diar_segmentation", 8 * 1024 * 1024, 128 * 1024)
            fixture.setRetryDelayScale(1000)
            const host = makeScreen()
            const screen = host.overlay
            const message = visibleChild(host.banner, "bannerMessage")
            mouseClick(visibleChild(screen, "startButton"))

            const whisperRow = row(screen, "whisper_model")
            tryCompare(visibleChild(whisperRow, "statusText"), "text", "Retrying", 10000)
            verify(fixture.retryWaiting())
            compare(visibleChild(whisperRow, "detailText").text, "Download failed: HTTP 503. Trying again shortly.")
            verify(visibleChild(whisperRow, "localFileLink").visible)
            verify(!visibleChild(whisperRow, "rowProgress").visible)
            compare(message.text, "Whisper Small: Download failed: HTTP 503. Trying again shortly; you can record now.")
            // Nothing moves: no overall progress and no "Downloading...", but the notice says
            // what is true.
            verify(!visibleChild(screen, "overallProgress").visible)
            compare(visibleChild(screen, "startLabel").text, "Trying again...")
            verify(visibleChild(screen, "failureNotice").visible)
            compare(visibleChild(screen, "failureText").text,
                    "The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.")
            shoot(host, "retrying")

            fixture.hurryRetries()
            tryVerify(() => modelSetupManager.itemStatus("whisper_model") === 4, 20000)
            compare(visibleChild(whisperRow, "statusText").text, "Failed")
            compare(visibleChild(whisperRow, "detailText").text, "Error: Download failed: HTTP 503")
            verify(visibleChild(screen, "failureNotice").visible)
            compare(visibleChild(screen, "failureText").text,
                    "Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.")
            verify(modelSetupManager.isDownloading)
            compare(modelSetupManager.itemStatus("diar_segmentation"), 1)
            // The other model does come in.
            verify(visibleChild(screen, "overallProgress").visible)
            compare(visibleChild(screen, "startLabel").text, "Downloading...")
            verify(/^The speech model could not be downloaded \(Download failed: HTTP 503\)\. The other models are still downloading \(\d+%\)\.$/.test(message.text),
                   message.text)
            shoot(host, "speechFailed")
            modelSetupManager.cancelDownloads()
        }

        // A failure longer than its row (French: the retry notice) ends with an ellipsis and
        // reads whole in a tooltip under the pointer.
        function test_cutFailureReadsWhole() {
            uiTest.setLanguage("fr")
            fixture.reset(["llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"])
            fixture.refuse("whisper_model", 503)
            fixture.setRetryDelayScale(1000)
            const host = makeScreen()
            const screen = host.overlay
            mouseClick(visibleChild(screen, "startButton"))
            tryVerify(() => fixture.retryWaiting(), 10000)
            const detail = visibleChild(row(screen, "whisper_model"), "detailText")
            verify(detail.text.indexOf("503") > 0, detail.text)
            tryCompare(detail, "truncated", true)
            const tip = findChild(detail, "detailToolTip")
            mouseMove(detail, 10, detail.height / 2)
            tryCompare(tip, "opened", true)
            compare(tip.contentItem.text, detail.text)
            mouseMove(host, 5, 5)
            tryCompare(tip, "visible", false)
            modelSetupManager.cancelDownloads()
        }

        // A file chosen while a failed download waits for its next attempt ends that download:
        // the row stays Done, no attempt follows, and the set is complete.
        // The dialog lists only the folder it opens in. Qt's dialog used to list the program's
        // working folder for a moment first (here the build folder, "CMakeFiles" highlighted),
        // where a double click meant for "My Models" landed elsewhere.
        function test_dialogListsOnlyItsFolder() {
            fixture.modelFile("notes.bin", "GGUF")
            const screen = makeScreen().overlay
            const link = visibleChild(row(screen, "whisper_model"), "localFileLink")
            const layer = stage.Overlay.overlay
            // Often enough that the old first listing showed up in nearly every run.
            for (let i = 0; i < 30; ++i) {
                mouseClick(link)
                const picker = screen.filePicker
                tryCompare(picker, "visible", true, 5000)
                const list = findChild(layer, "fileDialogListView")
                verify(list, "the dialog's file list")
                const listings = []
                const record = () => {
                    const names = []
                    for (let j = 0; j < list.model.count; ++j)
                        names.push(list.model.get(j, "fileName"))
                    listings.push(names)
                }
                record()
                list.countChanged.connect(record)
                tryVerify(() => listings[listings.length - 1].indexOf("My Models") >= 0, 10000,
                          "the dialog lists its folder: " + JSON.stringify(listings))
                list.countChanged.disconnect(record)
                const own = listings[listings.length - 1]
                for (const names of listings)
                    verify(names.every(name => own.indexOf(name) >= 0),
                           "opening " + i + " listed another folder first: " + JSON.stringify(listings))
                settled(layer, list)
                mouseClick(buttonLabelled(layer, "Cancel"))
                tryCompare(picker, "visible", false)
            }
        }

        function test_localFileEndsRetries() {
            fixture.reset(["llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"])
            const whisper = fixture.whisperModel("ggml small.bin")
            fixture.refuse("whisper_model", 503)
            fixture.setRetryDelayScale(1000)
            const host = makeScreen()
            const screen = host.overlay
            mouseClick(visibleChild(screen, "startButton"))
            const whisperRow = row(screen, "whisper_model")
            tryCompare(visibleChild(whisperRow, "statusText"), "text", "Retrying", 10000)
            const requests = fixture.downloadRequests("whisper_model")

            choose(screen, visibleChild(whisperRow, "localFileLink"), "ggml small.bin")
            tryVerify(() => modelSetupManager.itemStatus("whisper_model") === 3, 10000)
            verify(!fixture.retryWaiting())
            tryCompare(modelSetupManager, "allComplete", true, 10000)
            verify(!modelSetupManager.isDownloading)
            compare(visibleChild(whisperRow, "statusText").text, "Done")
            compare(fixture.whisperModelPath(), whisper)
            compare(fixture.downloadRequests("whisper_model"), requests)
        }

        // The overlay and the banner in English, German and Japanese (build/screenshots).
        function shoot(host, state) {
            for (const lang of ["en", "de", "ja"]) {
                uiTest.setLanguage(lang)
                uiTest.waitForFrame(host.overlay)
                grabImage(host).save(fixture.screenshotDir() + "/SetupScreen-" + state + "-" + lang + ".png")
                grabImage(host.banner).save(fixture.screenshotDir() + "/DownloadBanner-" + state + "-" + lang + ".png")
            }
            uiTest.setLanguage("en")
        }

        // In the smallest window the list of models scrolls: each "or choose local file" link
        // that Tab reaches shows whole, the last rows' included.
        function test_linksReachedByTabShow() {
            const host = makeScreen()
            host.anchors.fill = undefined
            host.width = 640
            host.height = 480
            const screen = host.overlay
            const list = visibleChild(screen, "setupModelList")
            tryVerify(() => list.interactive, 5000, "the list scrolls in the smallest window")
            screen.forceActiveFocus()
            const reached = []
            for (let i = 0; i < 20; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = host.Window.activeFocusItem
                if (!focused || focused.objectName !== "localFileLink" || reached.indexOf(focused) >= 0)
                    continue
                reached.push(focused)
                const top = focused.mapToItem(list, 0, 0).y
                verify(top >= 0 && top + focused.height <= list.height,
                       "link " + reached.length + " from " + top + " to " + (top + focused.height) + " in a list "
                       + list.height + " high")
            }
            // Every link the list shows, none left out of the round.
            const links = []
            const walk = item => {
                if (item.objectName === "localFileLink" && item.visible)
                    links.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list.contentItem)
            verify(links.length >= 5, links.length + " links")
            compare(reached.length, links.length)
        }

        // "Later" reports the progress reached, then asks the host to hide the overlay; the
        // download goes on. The backdrop lets no click through.
        function test_laterAndBackdrop() {
            fixture.serve("llama_model", 8 * 1024 * 1024, 256 * 1024)
            const host = makeScreen()
            const screen = host.overlay
            mouseClick(screen, 10, 10)
            mouseClick(screen, screen.width - 10, screen.height - 10)
            compare(host.clicksBeneath, 0)

            mouseClick(visibleChild(screen, "startButton"))
            tryVerify(() => modelSetupManager.totalProgress > 0.01, 20000)
            fixture.clearEvents()
            mouseClick(visibleChild(screen, "laterButton"))
            compare(dismissedSpy.count, 1)
            verify(modelSetupManager.isDownloading)
            tryVerify(() => fixture.eventsDelivered() && eventsNamed("setup_dismissed").length === 1, 10000)
            const pct = eventsNamed("setup_dismissed")[0].properties.progress_pct
            verify(pct >= 1 && pct <= 100, "progress_pct " + pct)
            modelSetupManager.cancelDownloads()
        }

        // Screenshots of the overlay's states, in English, German and Japanese, at the default
        // and the minimum window size (build/screenshots, looked at by hand). They assert nothing
        // and download for real: only when screenshots are asked for (the screenshots target).
        function test_screenshots() {
            if (uiTest.env("MORVID_SHOTS") !== "1")
                skip("screenshots only with MORVID_SHOTS=1")
            const states = ["idle", "downloading", "failed", "done"]
            const languages = ["en", "de", "ja"]
            const sizes = [[1200, 800], [640, 480]]
            for (const state of states) {
                fixture.reset([])
                if (state === "downloading")
                    fixture.serve("llama_model", 64 * 1024 * 1024, 512 * 1024)
                if (state === "failed")
                    fixture.refuse("diar_embedding", 500)
                const host = makeScreen()
                const screen = host.overlay
                if (state !== "idle")
                    modelSetupManager.startDownloads("")
                if (state === "downloading")
                    tryVerify(() => modelSetupManager.itemStatus("llama_model") === 1 && modelSetupManager.itemProgress("llama_model") > 0.02, 30000)
                if (state === "failed")
                    tryVerify(() => !modelSetupManager.isDownloading && modelSetupManager.itemStatus("diar_embedding") === 4, 60000)
                if (state === "done")
                    tryCompare(modelSetupManager, "allComplete", true, 60000)
                for (const lang of languages) {
                    uiTest.setLanguage(lang)
                    for (const size of sizes) {
                        host.anchors.fill = undefined
                        host.width = size[0]
                        host.height = size[1]
                        uiTest.waitForFrame(screen)
                        const image = grabImage(host)
                        image.save(fixture.screenshotDir() + "/SetupScreen-" + state + "-" + lang + "-" + size[0] + "x" + size[1] + ".png")
                    }
                }
                modelSetupManager.cancelDownloads()
                uiTest.setLanguage("en")
                host.destroy()
                wait(0)
            }
            // A speaker-voices model installed as the segmentation model, and one chosen for it
            // refused (the refusal is written in the language of the moment).
            const voices = fixture.voicesModel("embedding.onnx")
            for (const lang of languages) {
                uiTest.setLanguage(lang)
                fixture.reset([])
                fixture.installWrongSpeakerModel()
                const host = makeScreen()
                const screen = host.overlay
                screen.pendingBrowseId = "diar_segmentation"
                screen.takeChosenFile(localFiles.fromPath(voices))
                tryVerify(() => screen.fileProblem !== "", 10000)
                for (const size of sizes) {
                    host.anchors.fill = undefined
                    host.width = size[0]
                    host.height = size[1]
                    uiTest.waitForFrame(screen)
                    grabImage(host).save(fixture.screenshotDir() + "/SetupScreen-wrongModel-" + lang + "-" + size[0] + "x" + size[1] + ".png")
                }
                host.destroy()
                wait(0)
            }
            // The call model failed once the voices model is a file of the user's: the card's
            // notice while the speech model is missing, then the banner once everything needed is
            // in (its failure is written in the language of the moment).
            const whisper = fixture.whisperModel("ggml small.bin")
            for (const lang of languages) {
                uiTest.setLanguage(lang)
                fixture.reset(["llama_model", "diar_segmentation"])
                modelSetupManager.useLocalFile("diar_embedding", voices)
                fixture.refuse("diar_embedding_call", 503)
                const host = makeScreen()
                const screen = host.overlay
                modelSetupManager.startOptionalDownloads("diarization")
                tryVerify(() => !modelSetupManager.isDownloading && modelSetupManager.itemStatus("diar_embedding_call") === 4, 60000)
                for (const size of sizes) {
                    host.anchors.fill = undefined
                    host.width = size[0]
                    host.height = size[1]
                    uiTest.waitForFrame(screen)
                    grabImage(host).save(fixture.screenshotDir() + "/SetupScreen-optionalFailed-" + lang + "-" + size[0] + "x" + size[1] + ".png")
                }
                modelSetupManager.useLocalFile("whisper_model", whisper)
                // The main window hides the overlay once everything needed is in.
                screen.visible = false
                tryCompare(host.banner, "visible", true)
                for (const size of sizes) {
                    host.width = size[0]
                    uiTest.waitForFrame(host.banner)
                    grabImage(host.banner).save(fixture.screenshotDir() + "/DownloadBanner-optionalFailed-" + lang + "-" + size[0] + "x" + size[1] + ".png")
                }
                host.destroy()
                wait(0)
            }
            fixture.removeFile(whisper)
            fixture.removeFile(voices)
            uiTest.setLanguage("en")
        }
    }
}
