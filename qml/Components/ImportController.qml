import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Qt.labs.settings
import "../UIKit"
import "../Dialogs"

// The window's import road: files picked in the file dialog or dropped anywhere on the window are
// checked by the library in the background, refused ones are named with their reason, the kind
// dialog asks once what the rest are, and the copies in the Records folder become recordings.
// One import at a time; reports of any other request are ignored by their request id.
// Fills the window's content: its drop area lies above every other item there.
Item {
    id: root

    z: 1000

    // What the window shows: folders ({id, name, count}) and the folder the library shows.
    property var folderList: []
    property int libraryFolderId: -1

    readonly property var importExtensions: ["mp3", "m4a", "wav", "flac", "aac", "ogg", "opus", "wma", "aiff",
        "aif", "mp4", "mov", "m4v", "3gp", "amr", "webm", "mkv"]
    property bool importBusy: false
    property int importDone: 0
    property int importTotal: 0
    property int importCheckRequest: -1
    property var importCheckFiles: []
    property alias pendingImportFiles: importKindDialog.pendingFiles
    property int importCopyRequest: -1
    property var importJob: null

    readonly property alias addFilesDialog: addFilesDialog
    readonly property alias fileDropArea: fileDropArea
    readonly property alias importRefusedDialog: importRefusedDialog
    readonly property alias filesCopiedNotification: filesCopiedNotification
    readonly property alias importKindDialog: importKindDialog
    readonly property alias importKinds: importKindDialog.importKinds

    // Recordings of this import were queued for processing: the window may ask about summaries.
    signal importQueued()

    function openImportAudio() {
        if (importBusy)
            return
        // A file dialog given no folder opens in the program's working folder.
        addFilesDialog.currentFolder = localFiles.folderOrHome(importSettings.lastFolder)
        localFiles.openDialogIn(addFilesDialog, addFilesDialog.currentFolder)
    }

    // The folder the picker was last left in, across starts.
    Settings {
        id: importSettings
        category: "Import"
        property string lastFolder: ""
    }

    function isImportable(path) {
        const text = String(path)
        const dot = text.lastIndexOf(".")
        if (dot < 0)
            return false
        return importExtensions.indexOf(text.substring(dot + 1).toLowerCase()) >= 0
    }

    function beginImport(files) {
        if (!files || files.length === 0 || importBusy)
            return
        const list = []
        for (let i = 0; i < files.length; ++i)
            list.push(files[i])
        importDone = 0
        importTotal = list.length
        importBusy = true
        importCheckFiles = list
        importCheckRequest = recordingManager.checkImportsAsync(list)
    }

    function finishImportChecks(checks) {
        const files = importCheckFiles
        importCheckFiles = []
        importBusy = false
        const readable = []
        const refused = []
        const n = Math.min(files.length, checks.length)
        for (let i = 0; i < n; ++i) {
            const check = checks[i]
            if (!check.refuse) {
                readable.push(files[i])
                if (check.problem)
                    console.log("[Import] could not check a file (" + check.problem + "), importing it anyway")
            } else {
                refused.push(check)
                console.log("[Import] refused: " + check.problem + (check.codec ? " (" + check.codec + ")" : ""))
            }
        }
        if (refused.length > 0)
            importRefusedDialog.openFor(refused, readable)
        else
            continueImport(readable)
    }

    function continueImport(files) {
        if (!files || files.length === 0)
            return
        pendingImportFiles = files
        importKindDialog.openFor(files.length)
    }

    function importProblemText(check) {
        switch (check.problem) {
        case "no_audio":
            return qsTr("it has no sound track")
        case "no_decoder":
            return qsTr("its sound is in a format Morvid can't decode (%1)").arg(check.codec)
        case "missing":
            return qsTr("the file is no longer there")
        default:
            return qsTr("it isn't an audio or video file Morvid can read, or it is damaged")
        }
    }

    function importFiles(files, preset, speakerCount, kindName, folderId) {
        console.log("[Import] " + files.length + " file(s), preset=" + (preset ? preset : "default")
                    + " speakers=" + (speakerCount > 0 ? speakerCount : "auto")
                    + " folder=" + (folderId > 0 ? folderId : "none"))
        importJob = { preset: preset, speakerCount: speakerCount, kindName: kindName, folderId: folderId,
                      copied: 0, failed: 0, queued: 0 }
        importDone = 0
        importTotal = files.length
        importBusy = true
        importCopyRequest = recordingManager.copyFilesToRecordsDirAsync(files, recordsDir)
    }

    function addCopiedImport(sourcePath, copiedPath) {
        importDone += 1
        const job = importJob
        if (!job)
            return
        if (!copiedPath) {
            job.failed += 1
            return
        }
        const recordingId = recordingManager.addImportedRecording(copiedPath, job.kindName, sourcePath)
        if (recordingId <= 0) {
            job.failed += 1
            return
        }
        if (job.preset)
            recordingManager.setSummaryPreset(recordingId, job.preset)
        recordingManager.setSpeakerCount(recordingId, job.speakerCount)
        if (job.folderId !== recordingManager.newRecordingFolderId)
            recordingManager.setRecordingFolder(recordingId, job.folderId)
        // Preset, speakers and folder first: the pipeline reads them when it takes the recording.
        if (appSettings.autoTranscribe && recordingManager.markForProcessing(recordingId))
            job.queued += 1
        analyticsManager.track("recording_started", {
            "source": "import",
            "models_ready": !modelSetupManager.setupRequired,
            "transcription_model_ready": modelSetupManager.transcriptionModelReady
        })
        job.copied += 1
    }

    function finishImport() {
        const job = importJob
        importJob = null
        importBusy = false
        if (!job)
            return
        if (job.queued > 0)
            importQueued()
        if (job.failed > 0)
            analyticsManager.track("import_failed", { "count": job.failed })
        if (job.copied === 0 && job.failed > 0) {
            filesCopiedNotification.title = qsTr("Files Copied")
            filesCopiedNotification.message = qsTr("Failed to copy %n file(s)", "", job.failed)
            filesCopiedNotification.open()
        }
    }

    Connections {
        target: recordingManager

        function onImportChecked(requestId, checks) {
            if (requestId === root.importCheckRequest)
                root.finishImportChecks(checks)
        }
        function onImportFileCopied(requestId, index, sourcePath, copiedPath) {
            if (requestId === root.importCopyRequest)
                root.addCopiedImport(sourcePath, copiedPath)
        }
        function onImportCopiesFinished(requestId) {
            if (requestId === root.importCopyRequest)
                root.finishImport()
        }
    }

    TransientFileDialog {
        id: addFilesDialog
        objectName: "addFilesDialog"
        title: qsTr("Select audio files to add")
        fileMode: FileDialog.OpenFiles
        nameFilters: [
            qsTr("Audio & video files (%1)").arg(root.importExtensions.map(ext => "*." + ext).join(" ")),
            qsTr("All files (*)")
        ]
        onAccepted: {
            importSettings.lastFolder = String(currentFolder)
            root.beginImport(selectedFiles)
        }
        onRejected: importSettings.lastFolder = String(currentFolder)
    }

    DropArea {
        id: fileDropArea
        objectName: "fileDropArea"
        anchors.fill: parent
        z: 1000
        keys: ["text/uri-list"]
        enabled: !audioManager.isActive && appSettings.onboardingCompleted && !root.importBusy

        onEntered: drag => drag.accepted = drag.hasUrls
        onDropped: drop => {
            const importable = []
            for (let i = 0; i < drop.urls.length; ++i) {
                const url = drop.urls[i].toString()
                if (root.isImportable(url))
                    importable.push(drop.urls[i])
            }
            console.log("[Import] dropped " + drop.urls.length + " item(s), importable=" + importable.length)
            if (importable.length === 0) {
                filesCopiedNotification.title = qsTr("Can't Import These Files")
                filesCopiedNotification.message = qsTr("These files can't be imported. Supported: %1")
                    .arg(root.importExtensions.join(", "))
                filesCopiedNotification.open()
                return
            }
            drop.acceptProposedAction()
            root.beginImport(importable)
        }

        Rectangle {
            objectName: "dropHighlight"
            anchors.fill: parent
            anchors.margins: 12
            visible: fileDropArea.containsDrag
            radius: 16
            color: Colors.blueBg
            border.width: 2
            border.color: Colors.blue

            Text {
                anchors.centerIn: parent
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Drop audio or video files to transcribe them")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.subheadingSize
                font.weight: Font.DemiBold
                color: Colors.blue
            }
        }
    }

    AppDialog {
        id: importRefusedDialog
        objectName: "importRefusedDialog"

        property var readable: []

        function openFor(refused, readableFiles) {
            readable = readableFiles
            title = refused.length === 1 ? qsTr("Can't Import This File") : qsTr("Can't Import These Files")
            const lines = []
            const shown = Math.min(refused.length, 8)
            for (let i = 0; i < shown; ++i)
                lines.push("• " + refused[i].name + ": " + root.importProblemText(refused[i]))
            if (refused.length > 8)
                lines.push(qsTr("…and %1 more").arg(refused.length - 8))
            message = lines.join("\n")
            open()
        }

        parent: Overlay.overlay
        showCancel: false
        confirmText: readable.length > 0 ? qsTr("Import the others") : qsTr("OK")
        onConfirmed: root.continueImport(readable)
    }

    AppDialog {
        id: filesCopiedNotification
        objectName: "filesCopiedNotification"
        parent: Overlay.overlay
        title: qsTr("Files Copied")
        confirmText: qsTr("OK")
        showCancel: false
    }

    ImportKindDialog {
        id: importKindDialog
        objectName: "importKindDialog"
        parent: Overlay.overlay
        folderList: root.folderList
        libraryFolderId: root.libraryFolderId
        onImportAccepted: (files, preset, speakerCount, kindName, folderId) =>
            root.importFiles(files, preset, speakerCount, kindName, folderId)
    }
}
