import QtQuick

// The review screen's exports: the transcript as paragraphs, plain text and Markdown, the names the
// save dialogs propose, and the four formats written from what the screen shows when a dialog is
// accepted.
QtObject {
    // The review screen whose recording is exported.
    required property Item screen
    property string title
    property string date

    // The file chosen in a save dialog, clicked or typed, with the format's extension when the
    // typed name has none.
    function exportDialogPath(selectedFile, ext) {
        return ext ? localFiles.savePath(selectedFile, ext) : localFiles.toPath(selectedFile)
    }

    function defaultExportUrl(ext) {
        return localFiles.proposedSaveFile(title, ext)
    }

    // The transcript cut into paragraphs: a new speaker starts one, and within one speaker's run
    // a sentence end that meets a following segment does.
    function transcriptParagraphs() {
        const out = []
        let speaker = ""
        let text = ""
        function close() {
            if (text.length > 0)
                out.push({ speaker: speaker, text: text })
        }
        const segments = screen.transcriptSegmentsModel
        for (let i = 0; i < segments.length; ++i) {
            const t = segments[i].text ? String(segments[i].text).trim() : ""
            if (t.length === 0)
                continue
            const s = segments[i].speakerName ? String(segments[i].speakerName) : ""
            if (s !== speaker) {
                close()
                speaker = s
                text = t
            } else if (text.length === 0) {
                text = t
            } else if (screen.endsSentence(text.charAt(text.length - 1))) {
                close()
                text = t
            } else {
                text += " " + t
            }
        }
        close()
        return out
    }

    function collectOriginalTranscriptText() {
        return transcriptParagraphs().map(function (p) {
            return p.speaker.length > 0 ? p.speaker + ": " + p.text : p.text
        }).join("\n\n")
    }

    function collectTranscriptMarkdown() {
        if (screen.currentRecordingHasEdits) {
            const typed = screen.documentTextArea ? screen.documentTextArea.text : ""
            return typed.split("\n").map(escapeMarkdown).join("\n")
        }
        return transcriptParagraphs().map(function (p) {
            return p.speaker.length > 0 ? "**" + escapeMarkdown(p.speaker) + ":** " + escapeMarkdown(p.text)
                                        : escapeMarkdown(p.text)
        }).join("\n\n")
    }

    function escapeMarkdown(text) {
        return String(text).replace(/[\\`*_{}\[\]()#+\-.!>~|]/g, "\\$&")
    }

    // Accepting one of the four save dialogs: the six texts are taken now.
    function exportAccepted(format, selectedFile) {
        const path = exportDialogPath(selectedFile, format)
        const chat = screen.exportChatMarkdown ? screen.exportChatMarkdown() : ""
        const args = [path, title, date, screen.summaryContent, collectTranscriptMarkdown(), chat]
        console.log("Exporting recording", screen.currentRecordingId, "as", format)
        if (format === "pdf")
            textExporter.exportToPdf(args[0], args[1], args[2], args[3], args[4], args[5])
        else if (format === "docx")
            textExporter.exportToDocx(args[0], args[1], args[2], args[3], args[4], args[5])
        else if (format === "txt")
            textExporter.exportToTxt(args[0], args[1], args[2], args[3], args[4], args[5])
        else if (format === "md")
            textExporter.exportToMd(args[0], args[1], args[2], args[3], args[4], args[5])
    }

    function openExportDialog(dialog, ext) {
        dialog.selectedFile = defaultExportUrl(ext)
        dialog.open()
    }
}
