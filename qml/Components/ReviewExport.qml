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

    // The transcript as paragraphs, built in C++ from the segment model: a new speaker starts one,
    // and within one speaker's run a sentence end that meets a following segment does.
    function collectOriginalTranscriptText() {
        return screen.transcriptSegmentsModel.originalText()
    }

    function collectTranscriptMarkdown() {
        if (screen.currentRecordingHasEdits) {
            const typed = screen.documentTextFeed.current()
            return typed.split("\n").map(escapeMarkdown).join("\n")
        }
        return screen.transcriptSegmentsModel.markdown()
    }

    function escapeMarkdown(text) {
        return String(text).replace(/[\\`*_{}\[\]()#+\-.!>~|]/g, "\\$&")
    }

    // Accepting one of the four save dialogs: the texts are taken now, and the transcript's
    // Markdown is built on the export's thread from the rows as they are now, so that Save
    // returns at once however long the recording.
    function exportAccepted(format, selectedFile) {
        if (screen.transcriptSegmentsModel.loading) {
            // The rows are being read again (an edit): the file is written from the new ones.
            pendingExport = { format: format, selectedFile: selectedFile, recordingId: screen.currentRecordingId }
            return
        }
        pendingExport = null
        const path = exportDialogPath(selectedFile, format)
        const chat = screen.exportChatMarkdown ? screen.exportChatMarkdown() : ""
        const typed = screen.currentRecordingHasEdits ? screen.documentTextFeed.current() : ""
        console.log("Exporting recording", screen.currentRecordingId, "as", format)
        textExporter.exportTranscript(format, path, title, date, screen.summaryContent,
                                      screen.transcriptSegmentsModel.snapshot(),
                                      screen.currentRecordingHasEdits, typed, chat)
    }

    property var pendingExport: null

    // Called by the screen once the rows it waited for are in; once another recording is open,
    // the export waiting for the rows is dropped.
    function rowsArrived() {
        const waiting = pendingExport
        pendingExport = null
        if (waiting && waiting.recordingId === screen.currentRecordingId)
            exportAccepted(waiting.format, waiting.selectedFile)
        else if (waiting)
            console.warn("Export dropped: another recording was opened before its transcript was read")
    }

    function openExportDialog(dialog, ext) {
        dialog.selectedFile = defaultExportUrl(ext)
        dialog.open()
    }
}
