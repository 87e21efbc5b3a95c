import QtQuick
import QtQuick.Controls
import QtTest

// Names and texts from outside on the review screen (speaker names, model names from the
// server's list, titles, transcripts, summaries, answers, folder names): markup in them is text.
// Each case puts an <img> naming the loopback server, a relative <img> and a <b> into every name and
// text the screen shows: nothing crashes, nothing is fetched, and the characters read as typed.
Item {
    id: top
    width: 1200
    height: 800

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    SignalSpy { id: refreshedSpy; target: modelSetupManager; signalName: "modelListRefreshed" }

    TestCase {
        name: "ReviewMarkup"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item

        function names() {
            return [
                { tag: "remote img", name: "<img src=" + reviewFixture.serverUrl("/speaker.png") + ">" },
                { tag: "relative img", name: "<img src=x>" },
                { tag: "bold", name: "<b>x</b> & Co" }
            ]
        }

        // Returns once a request sent now has been answered: the engine's requests go out in
        // order, so anything the screen asked for before has reached the server by then.
        function serverRoundTrip() {
            let done = false
            const request = new XMLHttpRequest()
            request.onreadystatechange = () => { if (request.readyState === XMLHttpRequest.DONE) done = true }
            request.open("GET", reviewFixture.serverUrl("/round-trip"))
            request.send()
            tryVerify(() => done, 10000)
        }

        function menuEntry(menu, name) {
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry && entry.objectName === name)
                    return entry
            }
            return null
        }

        // The label an entry of a menu draws, and that it draws it as plain text.
        function shownLabel(entry) {
            verify(entry !== null)
            compare(entry.contentItem.textFormat, Text.PlainText)
            return entry.contentItem.text
        }

        function openSpeakerMenu(segmentIndex) {
            const menu = screen.segmentSpeakerMenu
            screen.openSegmentSpeakerMenu(screen.transcriptSegmentsModel.get(segmentIndex))
            tryVerify(() => menu.opened, 3000)
            uiTest.waitForFrame(screen)
            return menu
        }

        function closeMenu(menu) {
            menu.close()
            tryVerify(() => !menu.visible, 3000)
        }

        // The text a Markdown view shows, as the user reads it, once its text is converted and laid out.
        function shownText(view) {
            tryVerify(() => view.ready, 10000, "text not converted")
            uiTest.waitForFrame(view)
            return uiTest.shownBlocks(view).join("\n")
        }

        // Every name and text of the screen at once: the title, the folder, the transcript with
        // its speakers, the summary and the chat.
        function test_everyTextOfTheScreen_data() { return names() }
        function test_everyTextOfTheScreen(data) {
            const id = reviewFixture.addFinished(data.name, [
                { start: 0, end: 2, text: data.name + " said", speaker: "speaker_1" },
                { start: 2, end: 4, text: "and " + data.name, speaker: "speaker_2" }],
                data.name + "\n\n" + data.name, [{ role: "user", content: data.name },
                                                   { role: "assistant", content: data.name }])
            const folder = recordingManager.createFolder(data.name + " " + id)
            recordingManager.setRecordingFolder(id, folder)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            verify(recordingManager.renameSpeaker(screen.transcriptSegmentsModel.get(0).speakerId, data.name))
            tryVerify(() => screen.transcriptSegmentsModel.get(0).speakerName === data.name, 5000)
            screen.chatPanelVisible = true
            uiTest.waitForFrame(screen)
            reviewFixture.removeFile(reviewFixture.shotPath("Review-markup-" + data.tag))
            grabImage(screen).save(reviewFixture.shotPath("Review-markup-" + data.tag))

            compare(screen.titleText.text, data.name)
            compare(findChild(screen, "folderLabel").text, data.name + " " + id)
            compare(shownText(findChild(screen, "summaryMessage")), data.name + "\n" + data.name)
            compare(shownText(findChild(findChild(screen, "chatTurns").itemAt(1), "assistantText")), data.name)
            screen.activeTab = 2
            uiTest.waitForFrame(screen)
            reviewFixture.removeFile(reviewFixture.shotPath("Review-markup-speakers-" + data.tag))
            grabImage(screen).save(reviewFixture.shotPath("Review-markup-speakers-" + data.tag))
            screen.activeTab = 0
            serverRoundTrip()
            compare(reviewFixture.serverRequests("/speaker.png"), 0)
        }

        // A speaker renamed to markup: the segment menu lists it and offers to rename it as typed,
        // now and each time the recording is opened again.
        function test_speakerNamesInTheSegmentMenu_data() { return names() }
        function test_speakerNamesInTheSegmentMenu(data) {
            const id = reviewFixture.addFinished("Speakers " + data.tag, [
                { start: 0, end: 2, text: "hello there", speaker: "speaker_1" },
                { start: 2, end: 4, text: "hi", speaker: "speaker_2" }])
            const other = reviewFixture.addFinished("Other " + data.tag, [{ start: 0, end: 2, text: "x", speaker: "" }])
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const speakerId = screen.transcriptSegmentsModel.get(0).speakerId
            verify(recordingManager.renameSpeaker(speakerId, data.name))
            tryVerify(() => screen.transcriptSegmentsModel.get(0).speakerName === data.name, 5000)
            for (let opening = 0; opening < 2; ++opening) {
                const menu = openSpeakerMenu(0)
                compare(shownLabel(menuEntry(menu, "speakerEntry_" + speakerId)), data.name)
                compare(shownLabel(menuEntry(menu, "renameEntry")), "Rename “" + data.name + "”…")
                closeMenu(menu)
                // Opened again later: the same, and the rename dialog starts from the name.
                screen.loadRecording(other)
                verify(uiTest.waitForRows(screen))
                screen.loadRecording(id)
                verify(uiTest.waitForRows(screen))
            }
            const menu = openSpeakerMenu(0)
            mouseClick(menuEntry(menu, "renameEntry"))
            tryVerify(() => screen.speakerRenameDialog.opened, 3000)
            compare(screen.speakerRenameDialog.inputValue, data.name)
            screen.speakerRenameDialog.close()
            tryVerify(() => !screen.speakerRenameDialog.visible, 3000)
            // The speakers tab shows the name as well.
            screen.activeTab = 2
            uiTest.waitForFrame(screen)
            screen.activeTab = 0
            serverRoundTrip()
            compare(reviewFixture.serverRequests("/speaker.png"), 0)
        }

        // A model name from the server's list: the re-run menu and the caption's tooltip show it as
        // typed. The list is put back afterwards, for the other test files of the process.
        function test_modelNamesFromTheServer_data() { return names() }
        function test_modelNamesFromTheServer(data) {
            const id = reviewFixture.addFinished("Models " + data.tag, [{ start: 0, end: 2, text: "x", speaker: "" }],
                                                 "", [], "whisper_medium")
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            reviewFixture.serveConfig(JSON.stringify({ models: { whisper_medium: { name: data.name } } }))
            refreshedSpy.clear()
            modelSetupManager.refreshModelList()
            tryVerify(() => refreshedSpy.count === 1, 10000)
            tryVerify(() => modelSetupManager.variantName("whisper_medium") === data.name, 5000)
            // The caption names the model as the recording was opened.
            screen.loadRecording(reviewFixture.addFinished("Between " + data.tag, [{ start: 0, end: 2, text: "x", speaker: "" }]))
            verify(uiTest.waitForRows(screen))
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))

            const caption = findChild(screen, "modelCaption")
            mouseClick(caption)
            const menu = findChild(caption, "rerunMenu")
            tryVerify(() => menu.opened, 3000)
            uiTest.waitForFrame(screen)
            compare(shownLabel(menuEntry(menu, "variantEntry_whisper_medium")), data.name)
            closeMenu(menu)
            const tip = findChild(screen, "modelCaptionToolTip")
            mouseMove(caption, caption.width / 2, caption.height / 2)
            tryVerify(() => tip.opened, 5000)
            compare(tip.contentItem.textFormat, Text.PlainText)
            verify(tip.contentItem.text.indexOf(data.name) >= 0, tip.contentItem.text)
            uiTest.waitForFrame(screen)
            mouseMove(screen, 1, 1)

            reviewFixture.serveConfig(JSON.stringify({ models: { whisper_medium: { name: "Whisper Medium" } } }))
            refreshedSpy.clear()
            modelSetupManager.refreshModelList()
            tryVerify(() => refreshedSpy.count === 1, 10000)
            compare(modelSetupManager.variantName("whisper_medium"), "Whisper Medium")
            serverRoundTrip()
            compare(reviewFixture.serverRequests("/speaker.png"), 0)
        }
    }
}
