import QtQuick
import QtQuick.Controls
import QtTest

// The export chip and menu, the text builders, and real files written through the exporter:
// LibreOffice opens the Word file, poppler the PDF.
Item {
    id: top
    width: 1200
    height: 800

    // Built once the window exists, as the main window builds it: the save dialogs find their
    // window when they are created.
    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        source: "qrc:/Qml/RecordingReviewScreen.qml"
    }

    TextArea { id: documentArea; visible: false; onTextChanged: if (loader.item) loader.item.noteDocumentEdited() }

    SignalSpy { id: finishedSpy; target: textExporter; signalName: "exportFinished" }

    TestCase {
        name: "ReviewExport"
        when: windowShown && loader.status === Loader.Ready

        property var screen: loader.item
        property var meeting: [
            { start: 0, end: 2, text: "We start.", speaker: "me" },
            { start: 2, end: 4, text: "Then continue", speaker: "me" },
            { start: 4, end: 6, text: "and ask why?", speaker: "me" },
            { start: 6, end: 8, text: "Because_of *stars* [1].", speaker: "speaker_1" }
        ]

        function initTestCase() {
            screen.documentTextArea = documentArea
        }

        function init() {
            finishedSpy.clear()
        }

        function test_paragraphRule() {
            screen.loadRecording(reviewFixture.addFinished("Paragraphs", meeting))
            verify(uiTest.waitForRows(screen))
            compare(screen.exports.collectOriginalTranscriptText(),
                    "Me: We start.\n\nMe: Then continue and ask why?\n\nSpeaker 1: Because_of *stars* [1].")
            compare(screen.exports.collectTranscriptMarkdown(),
                    "**Me:** We start\\.\n\n**Me:** Then continue and ask why?\n\n"
                    + "**Speaker 1:** Because\\_of \\*stars\\* \\[1\\]\\.")
            // Segments ending "." / nothing / "?" without speakers: two paragraphs.
            screen.loadRecording(reviewFixture.addFinished("No speakers", [
                { start: 0, end: 1, text: "One.", speaker: "" }, { start: 1, end: 2, text: "two", speaker: "" },
                { start: 2, end: 3, text: "three?", speaker: "" }]))
            verify(uiTest.waitForRows(screen))
            compare(screen.exports.collectOriginalTranscriptText(), "One.\n\ntwo three?")
        }

        function test_editedTextIsExportedLineByLine() {
            screen.loadRecording(reviewFixture.addFinished("Edited", meeting))
            verify(uiTest.waitForRows(screen))
            documentArea.text = "Line *one*\n\n- item # two"
            verify(screen.currentRecordingHasEdits)
            compare(screen.exports.collectTranscriptMarkdown(), "Line \\*one\\*\n\n\\- item \\# two")
            screen.flushTranscriptSave()
        }

        function test_escapeMarkdownCoversEighteenCharacters() {
            compare(screen.exports.escapeMarkdown("\\`*_{}[]()#+-.!>~|a"), "\\\\\\`\\*\\_\\{\\}\\[\\]\\(\\)\\#\\+\\-\\.\\!\\>\\~\\|a")
        }

        function test_withoutImages() {
            compare(screen.withoutImages(""), "")
            compare(screen.withoutImages("See ![the chart](http://x.invalid/c.png) and ![logo][1]."),
                    "See the chart and logo.")
            compare(screen.withoutImages("a <IMG src='file:///etc/passwd'>b"), "a b")
            // Single line breaks become hard breaks.
            verify(screen.withoutImages("q\nanswer") !== "q\nanswer")
        }

        function test_proposedFileName() {
            const id = reviewFixture.addFinished("a:b/c?", meeting)
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const url = String(screen.exports.defaultExportUrl("pdf"))
            verify(url.endsWith("/a_b_c_.pdf"), url)
            verify(url.startsWith("file:///"), url)
            // Characters a URL would take as its own come back as the same path.
            compare(screen.exports.exportDialogPath(localFiles.fromPath("/tmp/Call #2 100%?.pdf")), "/tmp/Call #2 100%?.pdf")
        }

        function test_chipDisabledWithoutSegments() {
            screen.loadRecording(reviewFixture.addBare("Nothing yet"))
            verify(uiTest.waitForRows(screen))
            const chip = findChild(screen, "exportChip")
            verify(!chip.enabled)
            compare(chip.opacity, 0.5)
            mouseClick(chip)
            verify(!findChild(screen, "exportMenu").opened)
        }

        // The chip's tip names the formats while the pointer rests on it, and gives way to the
        // menu the click opens, whose first entry it would cover.
        function test_tipGivesWayToTheMenu() {
            screen.loadRecording(reviewFixture.addFinished("Tip", meeting))
            verify(uiTest.waitForRows(screen))
            const chip = findChild(screen, "exportChip")
            tryCompare(chip, "enabled", true)
            mouseMove(chip, chip.width / 2, chip.height / 2)
            tryCompare(chip.ToolTip, "visible", true)
            compare(chip.ToolTip.text, "Export to TXT, PDF, MD")
            mouseClick(chip)
            const menu = findChild(screen, "exportMenu")
            tryCompare(menu, "opened", true)
            // The tip fades out, so it is gone only once its exit transition has run.
            tryVerify(() => !chip.ToolTip.visible, 5000, "the tip covers the open menu")
            verify(menu.opened)
            menu.close()
            tryCompare(menu, "opened", false)
            mouseMove(chip, chip.width / 2 + 1, chip.height / 2)
            tryCompare(chip.ToolTip, "visible", true)
            mouseMove(top, 5, top.height - 5)
        }

        function test_menuOffersChatOnlyWithTurns() {
            const id = reviewFixture.addFinished("Chatty", meeting, "", [{ role: "user", content: "Q?" }])
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            const chip = findChild(screen, "exportChip")
            verify(chip.enabled)
            mouseClick(chip)
            const menu = findChild(screen, "exportMenu")
            tryCompare(menu, "opened", true)
            const box = findChild(screen, "includeChatBox")
            verify(box.visible)
            compare(box.text, "Include AI chat")
            const before = screen.includeChatInExport
            mouseClick(box)
            compare(screen.includeChatInExport, !before)
            verify(menu.opened)            // toggling leaves the menu open
            mouseClick(box)
            menu.close()
            tryCompare(menu, "opened", false)
            screen.loadRecording(reviewFixture.addFinished("Quiet", meeting))
            verify(uiTest.waitForRows(screen))
            verify(!findChild(screen, "includeChatBox").visible)
        }

        function exportTo(format, name) {
            const dir = reviewFixture.scratch("exports")
            const path = dir + "/" + name
            screen.exports.exportAccepted(format, localFiles.fromPath(path))
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], true)
            finishedSpy.clear()
            verify(uiTest.fileExists(path), path)
            return path
        }

        function test_realFiles() {
            const id = reviewFixture.addFinished("Quarterly <review> & plan", meeting, "Budget **agreed**.")
            screen.loadRecording(id)
            verify(uiTest.waitForRows(screen))
            // A name with "#", "%" and a space is written where chosen.
            const pdf = exportTo("pdf", "Call #2 100%.pdf")
            const pdfText = reviewFixture.pdfText(pdf)
            verify(pdfText.indexOf("Quarterly <review> & plan") >= 0, pdfText)
            verify(pdfText.indexOf("Because_of *stars* [1].") >= 0, pdfText)
            verify(pdfText.indexOf("Budget agreed.") >= 0, pdfText)
            const docx = exportTo("docx", "meeting.docx")
            const docxText = reviewFixture.docxText(docx)
            verify(docxText.indexOf("Then continue and ask why?") >= 0, docxText)
            verify(docxText.indexOf("Because_of *stars* [1].") >= 0, docxText)
            const txt = exportTo("txt", "meeting.txt")
            verify(uiTest.readFile(txt).indexOf("Then continue and ask why?") >= 0)
            const md = exportTo("md", "meeting.md")
            verify(uiTest.readFile(md).indexOf("Because\\_of") >= 0)
        }

        // The notice says why the file could not be written, in the system's words: here a folder
        // that is gone by the time the file is written (a read-only one stops no root). Return or
        // Enter closes it, as its one button does.
        function test_failureIsShown_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
        }
        function test_failureIsShown(data) {
            screen.loadRecording(reviewFixture.addFinished("Gone", meeting))
            verify(uiTest.waitForRows(screen))
            const dir = reviewFixture.scratch("gone") + "/no/such/folder"
            screen.exports.exportAccepted("md", localFiles.fromPath(dir + "/out.md"))
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], false)
            compare(finishedSpy.signalArguments[0][1], "No such file or directory")
            const notice = findChild(screen, "noticeDialog")
            tryCompare(notice, "opened", true)
            compare(notice.title, "Export failed")
            compare(notice.message, "The file could not be written: No such file or directory")
            keyClick(data.key)
            tryCompare(notice, "visible", false)
            tryCompare(findChild(screen, "exportChip"), "enabled", true)
        }

        function test_aiChatChipTogglesPanel() {
            const chip = findChild(screen, "aiChatChip")
            const panel = findChild(screen, "chatPanel")
            const before = screen.chatPanelVisible
            mouseClick(chip)
            compare(screen.chatPanelVisible, !before)
            compare(panel.visible, !before)
            mouseClick(chip)
            compare(screen.chatPanelVisible, before)
        }

        // Each format entry opens its save dialog on the proposed file in the home folder.
        function test_menuEntryProposesTheFile() {
            screen.loadRecording(reviewFixture.addFinished("Team: plan?", meeting))
            verify(uiTest.waitForRows(screen))
            mouseClick(findChild(screen, "exportChip"))
            const menu = findChild(screen, "exportMenu")
            tryCompare(menu, "opened", true)
            const entry = findChild(screen, "exportDocxItem")
            mouseClick(entry)
            const dialog = screen.exportDocxDialog
            tryVerify(() => String(dialog.selectedFile).endsWith("/Team_ plan_.docx"), 5000, String(dialog.selectedFile))
            verify(!menu.opened)
            dialog.reject()
            compare(finishedSpy.count, 0)
        }

        // A closed save dialog leaves nothing running: Qt's own dialog reads folders on a thread
        // of its own ("FileInfoThread") for as long as the dialog object lives.
        function test_closedSaveDialogLeavesNoThread() {
            screen.loadRecording(reviewFixture.addFinished("Threads", meeting))
            verify(uiTest.waitForRows(screen))
            const before = uiTest.threadsNamed("FileInfoThread")
            for (const entry of ["exportPdfItem", "exportDocxItem", "exportTxtItem", "exportMdItem", "exportPdfItem"]) {
                mouseClick(findChild(screen, "exportChip"))
                tryCompare(findChild(screen, "exportMenu"), "opened", true)
                mouseClick(findChild(screen, entry))
                const dialog = screen[entry.replace("Item", "Dialog")]
                tryCompare(dialog, "visible", true)
                tryVerify(() => uiTest.threadsNamed("FileInfoThread") > before, 10000, entry + ": the dialog reads no folder")
                dialog.reject()
                tryVerify(() => uiTest.threadsNamed("FileInfoThread") === before, 10000,
                          entry + ": " + uiTest.threadsNamed("FileInfoThread") + " folder threads, " + before + " before")
            }
            compare(finishedSpy.count, 0)
        }

        // The first visible button reading `label` under `parent`, in Qt's own dialog.
        function buttonLabelled(parent, label) {
            const kids = parent.children || []
            for (let i = 0; i < kids.length; ++i) {
                const k = kids[i]
                if (k.visible && k.text === label && k.clicked !== undefined && k.checkable !== undefined)
                    return k
                const inner = buttonLabelled(k, label)
                if (inner)
                    return inner
            }
            return null
        }

        // Through Qt's own save dialog as the user works it: a name typed into its field and Save
        // pressed writes the file there, in every format, also with characters a URL reads
        // otherwise and without the extension typed.
        function test_typedNameInTheSaveDialog_data() {
            return [
                { tag: "txt", entry: "exportTxtItem", dialog: "exportTxtDialog", typed: "typed notes", file: "typed notes.txt" },
                { tag: "md", entry: "exportMdItem", dialog: "exportMdDialog", typed: "Call #2 100%.md", file: "Call #2 100%.md" },
                { tag: "docx", entry: "exportDocxItem", dialog: "exportDocxDialog", typed: "typed.docx", file: "typed.docx" },
                { tag: "pdf", entry: "exportPdfItem", dialog: "exportPdfDialog", typed: "typed", file: "typed.pdf" }
            ]
        }
        function test_typedNameInTheSaveDialog(data) {
            screen.loadRecording(reviewFixture.addFinished("Typed name", meeting))
            verify(uiTest.waitForRows(screen))
            // The dialog starts in the home folder, beside the proposed file.
            const proposed = localFiles.toPath(screen.exports.defaultExportUrl(data.tag))
            const folder = proposed.substring(0, proposed.lastIndexOf("/"))
            mouseClick(findChild(screen, "exportChip"))
            const menu = findChild(screen, "exportMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(screen, data.entry))
            // Qt's dialog lies in the window's overlay layer, above every item.
            const layer = screen.Overlay.overlay
            let field = null
            tryVerify(() => {
                field = findChild(layer, "fileNameTextField")
                return field !== null && field.visible && field.width > 0
            }, 10000, "the dialog's name field")
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            compare(field.text, data.typed)
            // The accept button says what it does: Qt 6.4's own dialog would label it "Open".
            const save = buttonLabelled(layer, "Save")
            verify(save !== null, "the dialog's Save button")
            verify(!buttonLabelled(layer, "Open"), "a save dialog offers to open")
            mouseClick(save)
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], true)
            verify(uiTest.fileExists(folder + "/" + data.file), folder + "/" + data.file)
            verify(!uiTest.fileExists(proposed), "nothing went to the proposed name")
            const notice = findChild(screen, "noticeDialog")
            verify(!notice.opened)
        }

        // The dialog's name field and Save button, once Qt has laid them out.
        function saveDialogParts() {
            const layer = screen.Overlay.overlay
            let field = null
            tryVerify(() => {
                field = findChild(layer, "fileNameTextField")
                return field !== null && field.visible && field.width > 0
            }, 10000, "the dialog's name field")
            const save = buttonLabelled(layer, "Save")
            verify(save !== null, "the dialog's Save button")
            return { layer: layer, field: field, save: save, list: findChild(layer, "fileDialogListView") }
        }

        function typeName(field, text) {
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.text, text)
        }

        // Without the mouse: the dialog opens with the keys in its name field, the proposed name
        // selected, and Return there saves as Save does, also after Return on a typed folder's
        // name has entered that folder.
        function test_saveWithTheKeys_data() {
            return [
                { tag: "name at once", entry: "exportPdfItem", dialog: "exportPdfDialog", folder: "",
                  typed: "Protokoll 14.12.2026", file: "Protokoll 14.12.2026.pdf" },
                { tag: "folder, then name", entry: "exportMdItem", dialog: "exportMdDialog", folder: "Kunden C",
                  typed: "Bericht v1.0 final", file: "Bericht v1.0 final.md" }
            ]
        }
        function test_saveWithTheKeys(data) {
            screen.loadRecording(reviewFixture.addFinished("Keys", meeting))
            verify(uiTest.waitForRows(screen))
            const target = data.folder ? reviewFixture.homeFolder(data.folder) : ""
            mouseClick(findChild(screen, "exportChip"))
            tryCompare(findChild(screen, "exportMenu"), "opened", true)
            mouseClick(findChild(screen, data.entry))
            const dialog = screen[data.dialog]
            const home = localFiles.toPath(screen.exports.defaultExportUrl("x"))
            const folder = target || home.substring(0, home.lastIndexOf("/"))
            const parts = saveDialogParts()
            tryVerify(() => parts.field.activeFocus, 5000, "the keys are not in the name field")
            compare(parts.field.selectedText, parts.field.text)
            const typeAndReturn = (text) => {
                for (let i = 0; i < text.length; ++i)
                    keyClick(text[i])
                keyClick(Qt.Key_Return)
            }
            if (data.folder) {
                typeAndReturn(data.folder)
                tryVerify(() => localFiles.toPath(dialog.currentFolder) === folder, 5000, String(dialog.currentFolder))
                verify(dialog.visible, "entering a folder saves nothing")
                verify(parts.field.activeFocus, "the keys left the name field")
                keyClick(Qt.Key_A, Qt.ControlModifier)
            }
            compare(finishedSpy.count, 0)
            typeAndReturn(data.typed)
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], true)
            verify(uiTest.fileExists(folder + "/" + data.file), folder + "/" + data.file)
            verify(!dialog.visible)
        }

        // Saving works however the folder was reached: by a double-click in the list, by typing
        // the folder's name (Save then enters it), or not at all; a name with dots of its own
        // gets the format's extension.
        function test_saveInAnotherFolder_data() {
            return [
                { tag: "double-click", entry: "exportPdfItem", dialog: "exportPdfDialog", folder: "Kunden A",
                  typed: "Protokoll 14.12.2026", file: "Protokoll 14.12.2026.pdf" },
                { tag: "folder typed", entry: "exportTxtItem", dialog: "exportTxtDialog", folder: "Kunden B",
                  typed: "Bericht v1.0 final", file: "Bericht v1.0 final.txt" },
                { tag: "same folder", entry: "exportMdItem", dialog: "exportMdDialog", folder: "",
                  typed: "Plan v1.2", file: "Plan v1.2.md" }
            ]
        }
        function test_saveInAnotherFolder(data) {
            screen.loadRecording(reviewFixture.addFinished("Folders", meeting))
            verify(uiTest.waitForRows(screen))
            const target = data.folder ? reviewFixture.homeFolder(data.folder) : ""
            mouseClick(findChild(screen, "exportChip"))
            tryCompare(findChild(screen, "exportMenu"), "opened", true)
            mouseClick(findChild(screen, data.entry))
            const dialog = screen[data.dialog]
            const home = localFiles.toPath(screen.exports.defaultExportUrl("x"))
            const homeFolder = home.substring(0, home.lastIndexOf("/"))
            const parts = saveDialogParts()
            if (data.tag === "double-click") {
                let row = null
                tryVerify(() => {
                    for (let i = 0; i < parts.list.count; ++i) {
                        const item = parts.list.itemAtIndex(i)
                        if (item && item.fileName === data.folder)
                            row = item
                    }
                    return row !== null
                }, 10000, "the folder in the list")
                parts.list.positionViewAtIndex(row.index, ListView.Contain)
                mouseDoubleClickSequence(row)
            } else if (data.tag === "folder typed") {
                typeName(parts.field, data.folder)
                mouseClick(parts.save)
            }
            const folder = target || homeFolder
            tryVerify(() => localFiles.toPath(dialog.currentFolder) === folder, 5000, String(dialog.currentFolder))
            verify(dialog.visible, "entering a folder saves nothing")
            compare(finishedSpy.count, 0)

            typeName(parts.field, data.typed)
            verify(parts.save.enabled, "Save stays grey after a name was typed")
            mouseClick(parts.save)
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], true)
            verify(uiTest.fileExists(folder + "/" + data.file), folder + "/" + data.file)
            verify(!uiTest.fileExists(folder + "/" + data.typed), "saved without the extension")
        }

        // A save that would replace a file asks first, whichever way the file was chosen, and
        // names it as it would be written, with the format's extension: nothing is written while
        // it asks, "No" keeps the file and goes back to the dialog where it was, "Replace" writes.
        function test_replacingAsksFirst_data() {
            return [
                { tag: "Save, no extension typed", entry: "exportTxtItem", dialog: "exportTxtDialog", how: "save",
                  folder: "Replace txt", typed: "notes", file: "notes.txt" },
                { tag: "Return, a name with dots", entry: "exportPdfItem", dialog: "exportPdfDialog", how: "return",
                  folder: "Replace pdf", typed: "Protokoll 15.12.2026", file: "Protokoll 15.12.2026.pdf" },
                { tag: "double-click on the file", entry: "exportMdItem", dialog: "exportMdDialog", how: "list",
                  folder: "Replace md", typed: "", file: "minutes.md" },
                { tag: "Save, whole name typed", entry: "exportDocxItem", dialog: "exportDocxDialog", how: "save",
                  folder: "Replace docx", typed: "Bericht.docx", file: "Bericht.docx" }
            ]
        }
        function test_replacingAsksFirst(data) {
            screen.loadRecording(reviewFixture.addFinished("Replace", meeting))
            verify(uiTest.waitForRows(screen))
            const folder = reviewFixture.homeFolder(data.folder)
            const path = folder + "/" + data.file
            verify(reviewFixture.writeFile(path, "the user's own"))
            mouseClick(findChild(screen, "exportChip"))
            tryCompare(findChild(screen, "exportMenu"), "opened", true)
            mouseClick(findChild(screen, data.entry))
            const dialog = screen[data.dialog]
            const question = dialog.replaceQuestion
            let parts = saveDialogParts()
            dialog.currentFolder = localFiles.fromPath(folder)
            tryVerify(() => localFiles.toPath(dialog.currentFolder) === folder, 5000, String(dialog.currentFolder))

            const choose = () => {
                if (data.how === "list") {
                    let row = null
                    tryVerify(() => {
                        for (let i = 0; i < parts.list.count; ++i) {
                            const item = parts.list.itemAtIndex(i)
                            if (item && item.fileName === data.file)
                                row = item
                        }
                        return row !== null
                    }, 10000, "the file in the list")
                    mouseDoubleClickSequence(row)
                } else {
                    typeName(parts.field, data.typed)
                    if (data.how === "return")
                        keyClick(Qt.Key_Return)
                    else
                        mouseClick(parts.save)
                }
            }
            const asked = () => {
                tryCompare(question, "opened", true)
                compare(question.title, "A file named “" + data.file + "” already exists. Replace it?")
                // No export has started: it would be running from the moment it was asked for.
                verify(!textExporter.exporting, "an export runs while the question is open")
                compare(finishedSpy.count, 0)
                compare(uiTest.readFile(path), "the user's own")
            }

            choose()
            asked()
            // With the keys, the question takes them: Escape answers "No".
            if (data.how === "return")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(question.contentItem, "dialogCancelButton"))
            tryCompare(question, "visible", false)
            tryCompare(dialog, "visible", true)
            parts = saveDialogParts()
            compare(localFiles.toPath(dialog.currentFolder), folder)
            compare(parts.field.text, data.typed || data.file)
            compare(uiTest.readFile(path), "the user's own")
            compare(finishedSpy.count, 0)

            // Asked again however the choice is made, and Replace writes the file.
            mouseClick(parts.save)
            asked()
            mouseClick(findChild(question.contentItem, "dialogConfirmButton"))
            tryCompare(finishedSpy, "count", 1, 60000)
            compare(finishedSpy.signalArguments[0][0], true)
            verify(uiTest.readFile(path) !== "the user's own", "the file was not replaced")
            verify(!dialog.visible)
            verify(!question.visible)
            const leftovers = ["notes", "Protokoll 15.12.2026", "Bericht.docx.docx", "minutes.md.md"]
            for (const name of leftovers)
                verify(!uiTest.fileExists(folder + "/" + name), name)
        }
    }
}
