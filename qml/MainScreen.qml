import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings 1.0
import Lortex 1.0
import "UIKit"
import "Components"
import "Dialogs"

// The program's one window: the top bar, the library with its header, folders and two views, the
// recording strip, the settings page, the review screen over everything, the setup and onboarding
// overlays, and the window-wide dialogs. Every service comes from the context properties main
// publishes; the other screens are loaded by URL so that the window never depends on their build.
ApplicationWindow {
    id: mainWindow

    // --- Window-wide state -------------------------------------------------------------------

    property string currentScreen: "home"
    // Follows the offline switch until its first assignment, then keeps its own value.
    property bool setupDismissed: !appSettings.offlineMode
    readonly property bool hasNoRecordings: recordingModel.count === 0
    // The file of the recording announced last and not yet named.
    property string lastRecordedFilePath: ""
    // Recordings announced and not yet named, oldest first: two announcements in one turn of the
    // event loop must not share lastRecordedFilePath.
    property var finishedRecordings: []
    // A start waiting for a permission answer on other systems; no start waits here.
    property string pendingRecordingIntent: ""
    // Set by the tray: with a tray icon closing hides the window behind it, without one (no tray
    // host on the desktop) the window is minimised so it stays reachable.
    property bool trayAvailable: false

    // Folders: every folder with its count, and the folder the library shows (-1 all, -2 none).
    property var folderList: []
    property int libraryFolderId: -1
    // The recording last opened, as text; nothing is drawn as selected.
    property string selectedRecordingId: ""

    // The window's parts that components outside this file reach through the window.
    property alias settingsScreenLoader: settingsScreenLoader
    property alias reviewScreenLoader: reviewScreenLoader
    property alias recordingToolbar: recordingToolbar
    property alias summaryQuestionDialog: summaryQuestionDialog
    property alias folderNameDialog: folderNameDialog
    property alias librarySettings: librarySettings
    property alias mainProxyModel: mainProxyModel
    property alias processingProxyModel: processingProxyModel

    // Ends the program; a test puts its own function here.
    property var quitAction: function () { Qt.quit() }

    width: 1200
    height: 800
    minimumWidth: 640
    minimumHeight: 480
    // Placed by the shell: centred within the screen's available area, shrunk to fit a small one.
    visible: true
    title: qsTr("Morvid - Local Transcription")
    color: Colors.surfaceLight

    // --- Keys -----------------------------------------------------------------------------------

    // The layer in front takes the keys and every layer below it is disabled, so that no Tab,
    // Space or Return reaches what the user cannot see (a recording started behind the tour):
    // the tour over everything, then the model setup, then the review screen, else the window's
    // own column. Dialogs and menus take the keys themselves while they are open. A layer takes
    // the focus once it is enabled (the tour, never disabled, once it shows): a disabled item
    // cannot take it.
    readonly property string frontLayer: onboardingScreen.visible ? "tour"
                                         : setupOverlay.visible ? "setup"
                                         : reviewScreenLoader.visible ? "review" : "home"

    function focusFrontLayer() {
        if (frontLayer === "home")
            windowColumn.forceActiveFocus()
        else
            focusLayer(frontLayer === "tour" ? onboardingScreen : frontLayer === "setup" ? setupOverlay : reviewScreenLoader)
    }

    // The layer's own screen takes the focus, not its Loader: the Loader's scope would hand it
    // back to the control focused on the last visit, and a Space meant for the recording just
    // opened would press that button again (identify the speakers again, type into the composer).
    function focusLayer(loader) {
        if (loader.item)
            loader.item.forceActiveFocus()
        else
            loader.forceActiveFocus()
    }

    // --- Screens --------------------------------------------------------------------------------

    function showScreen(screenName) {
        currentScreen = screenName
    }

    // The tour again from its first step, over the library: reset while it is still hidden, then
    // shown through the setting, so that it records its start and first step anew.
    function replayOnboarding() {
        showScreen("home")
        if (onboardingScreen.item)
            onboardingScreen.item.resetForReplay()
        appSettings.onboardingCompleted = false
    }

    // Shown, raised and activated in the state the user left it: show() would undo maximized.
    function bringToFront() {
        windowFront.bringForward(mainWindow)
    }

    onCurrentScreenChanged: {
        // Built synchronously on the first visit, never destroyed.
        if (currentScreen === "settings")
            settingsScreenLoader.active = true
    }

    onClosing: close => {
        close.accepted = false
        if (trayAvailable)
            mainWindow.hide()
        else
            windowFront.minimize(mainWindow)
    }

    Component.onCompleted: {
        mainProxyModel.recordingManager = recordingManager
        mainProxyModel.filterMode = 0
        mainProxyModel.setSortByField("createdAt", false)
        refreshFolders()
        setLibraryFolder(librarySettings.folderId)
        // Before the notice opens, which then takes the keys itself.
        focusFrontLayer()
        if (diagnosticsManager.previousSessionCrashed && !(crashUploadAvailable && appSettings.sendCrashReports))
            crashReportDialog.open()
    }

    // Shadows load their effect with the first one cast (LayerShadow). Once the window is on
    // screen the effect's module is loaded in the background and one hidden shadow is made and
    // let go, so that the first hover of a button does not wait for it.
    property bool shadowsPrepared: false
    onFrameSwapped: {
        if (shadowsPrepared)
            return
        shadowsPrepared = true
        const effect = Qt.createComponent("qrc:/Qml/UIKit/LayerShadowEffect.qml", Component.Asynchronous, mainWindow)
        const makeOne = () => {
            if (effect.status !== Component.Loading)
                shadowWarmup.active = true
        }
        if (effect.status === Component.Loading)
            effect.statusChanged.connect(makeOne)
        else
            makeOne()
    }
    Loader {
        id: shadowWarmup
        objectName: "shadowWarmup"
        active: false
        visible: false
        sourceComponent: LayerShadow {}
        onLoaded: Qt.callLater(() => { active = false })
    }

    Settings {
        id: librarySettings
        category: "Library"
        property bool listMode: true
        property int folderId: -1
    }

    Settings {
        id: permissionSettings
        category: "Permissions"
        property bool screenRecordingExplained: false
    }

    Settings {
        id: armBuildSettings
        category: "ArmBuild"
        property bool hintDismissed: false
    }

    RecordingProxyModel {
        id: mainProxyModel
        objectName: "mainProxyModel"
        sourceModel: recordingModel
    }

    // For the processing queue screen, which the window does not show.
    RecordingProxyModel {
        id: processingProxyModel
        objectName: "processingProxyModel"
        sourceModel: recordingModel
        filterMode: RecordingProxyModel.ShowQueuedForProcessing
        Component.onCompleted: setSortByField("queuedAt", true)
    }

    // Builds the review screen in the background once the window is up.
    Timer {
        id: reviewBuildTimer
        objectName: "reviewBuildTimer"
        interval: 3000
        running: true
        repeat: false
        onTriggered: reviewScreenLoader.active = true
    }

    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.tryQuit()
    }

    // --- Quitting -------------------------------------------------------------------------------

    // A stopped recording still being finalized counts too: a quit would cut it off, and it would
    // reach the library only at the next start.
    function workInProgress() {
        return processingQueueManager.isProcessing || diarizationManager.running || audioManager.isFinalizing
    }

    // Recordings wait for their transcripts; a download of other models (an optional one retrying)
    // keeps nobody waiting, and pauses until the next start.
    function pendingQuitNeeded() {
        return recordingManager.pendingProcessingCount() > 0
    }

    function tryQuit() {
        if (workInProgress())
            quitConfirmDialog.open()
        else if (pendingQuitNeeded())
            pendingQuitDialog.open()
        else
            quitAction()
    }

    function quitFromCommandLine() {
        if (workInProgress() || pendingQuitNeeded())
            bringToFront()
        tryQuit()
    }

    function trackQuit(processing, confirmed) {
        let stage = ""
        if (processingQueueManager.isProcessing)
            stage = processingQueueManager.currentStage
        else if (diarizationManager.running)
            stage = "speakers"
        else if (audioManager.isFinalizing)
            stage = "finalizing"
        analyticsManager.track("quit_with_pending", {
            "processing": processing,
            "stage": stage,
            "pending_count": recordingManager.pendingProcessingCount(),
            "downloading": modelSetupManager.isDownloading,
            "progress_pct": Math.floor(modelSetupManager.totalProgress * 100 + 0.5),
            "confirmed": confirmed
        })
    }

    // --- Starting a recording ---------------------------------------------------------------------

    function startRecordingNow() {
        console.log("[RecordStart] startRecordingNow: isActive=" + audioManager.isActive
                    + " isFinalizing=" + audioManager.isFinalizing + " captureMode=" + audioManager.captureMode)
        if (audioManager.isActive || audioManager.isFinalizing) {
            console.warn("[RecordStart] startRecordingNow ignored: a recording is active or still finalizing")
            return
        }
        recordingToolbar.recordingSeconds = 0
        analyticsManager.track("recording_started", {
            "source": "button",
            "models_ready": !modelSetupManager.setupRequired,
            "transcription_model_ready": modelSetupManager.transcriptionModelReady
        })
        audioManager.startMonitoring()
        audioManager.isCanceled = false
        audioManager.isPause = false
        audioManager.isActive = true
    }

    function handleStartMicRecording() {
        console.log("[RecordStart] Record Microphone clicked: cachedMic=n/a cachedScreen=n/a isActive="
                    + audioManager.isActive + " isFinalizing=" + audioManager.isFinalizing
                    + " captureMode(before)=" + appSettings.captureMode)
        console.log("[RecordStart] mic ok, starting in MicOnly mode")
        audioManager.captureMode = AppSettings.MicOnly
        startRecordingNow()
    }

    function handleStartRecording() {
        console.log("[RecordStart] Record from App clicked: isActive=" + audioManager.isActive
                    + " isFinalizing=" + audioManager.isFinalizing)
        audioManager.captureMode = AppSettings.ScreenCaptureAndMic
        startRecordingNow()
    }

    function showStartError(message) {
        startErrorDialog.message = message
        startErrorDialog.open()
    }

    function trackRecordBlocked(reason, source, status) {
        const properties = { "reason": reason, "source": source }
        if (status !== undefined && status !== null && String(status) !== "")
            properties["status"] = status
        analyticsManager.track("record_blocked", properties)
    }

    function runNewRecordingAction(action) {
        if (action === "mic")
            handleStartMicRecording()
        else if (action === "app")
            handleStartRecording()
        else
            openImportAudio()
    }

    // What the service reports about a start or a save that went wrong. A storage failure at the
    // start also fails the start: it is then told once, in the start dialog.
    property var _storageError: null

    function _reportStorageError() {
        if (!_storageError)
            return
        const error = _storageError
        _storageError = null
        // The audio is kept either way: a write that failed while recording stops the recording
        // and keeps what reached its part file; a recording that could not be finished stays in
        // its part file and is finished at the next start.
        if (error.stoppedRecording) {
            storageErrorDialog.title = qsTr("Recording Stopped")
            storageErrorDialog.message = qsTr("Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.")
        } else {
            storageErrorDialog.title = qsTr("Recording Not Finished")
            storageErrorDialog.message = qsTr("Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.")
        }
        storageErrorDialog.message += "\n\n" + error.message + "\n" + error.path
        storageErrorDialog.open()
    }

    Connections {
        target: audioManager

        function onRecordingStartFailed(message) {
            console.warn("[RecordStart] start failed:", message)
            let text = message
            if (mainWindow._storageError) {
                text += "\n\n" + mainWindow._storageError.path
                mainWindow._storageError = null
            }
            mainWindow.showStartError(text)
        }

        function onStorageAccessError(errorMessage, attemptedPath) {
            console.warn("[Recording] storage error:", errorMessage)
            // A write failure while recording names the part file; a failed finish names the
            // recording's final file.
            mainWindow._storageError = { "message": errorMessage, "path": attemptedPath,
                                         "stoppedRecording": String(attemptedPath).endsWith(".part") }
            Qt.callLater(mainWindow._reportStorageError)
        }

        function onRecordingDiscarded(reason) {
            console.log("[Recording] discarded:", reason)
            // A cancel is the user's own choice; an empty take deserves a word.
            if (reason === "empty")
                discardedDialog.open()
        }

        function onMacValidationErrorChanged() {
            if (audioManager.macValidationError !== "")
                console.warn("[RecordStart] start failed: " + audioManager.macValidationError)
        }

        function onRecordingFinished(filePath, durationSeconds) {
            mainWindow.lastRecordedFilePath = filePath
            const list = mainWindow.finishedRecordings.slice()
            // The name is made in the deferred step, from the application name the service holds
            // then: a recording recovered at start (whose name the service clears right after this
            // signal) is named like any other recording without an application.
            list.push({ "filePath": filePath, "durationSeconds": durationSeconds })
            mainWindow.finishedRecordings = list
            mainWindow.bringToFront()
            mainWindow.showScreen("home")
            Qt.callLater(mainWindow.nameFinishedRecordings)
        }
    }

    // --- After a recording ----------------------------------------------------------------------

    function normalizeText(value) {
        if (value === undefined || value === null)
            return ""
        return String(value).trim()
    }

    function defaultRecordedTitle(appName) {
        const name = normalizeText(appName === undefined ? audioManager.appName : appName)
        return (name !== "" ? name : qsTr("Recording")) + " - " + Qt.formatDateTime(new Date(), "yyyy-MM-dd HH:mm:ss")
    }

    // The deferred step after recordingFinished, once per announced recording.
    function nameFinishedRecordings() {
        const list = finishedRecordings
        finishedRecordings = []
        for (let i = 0; i < list.length; ++i)
            nameFinishedRecording(list[i].filePath, list[i].durationSeconds, list[i].appName)
        lastRecordedFilePath = ""
    }

    function nameFinishedRecording(filePath, durationSeconds, appName) {
        if (filePath === "")
            return
        const title = defaultRecordedTitle(appName)
        let titleUpdated = recordingManager.updateRecordingTitleByFilePath(filePath, title, true)
        if (!titleUpdated) {
            // The shell's add failed: once more (adding is idempotent by path), else say so.
            const id = recordingManager.addRecording(title, filePath, durationSeconds, true)
            titleUpdated = id > 0
            if (!titleUpdated) {
                console.error("[Recording] not in the library after a retry")
                notAddedDialog.message = qsTr("The recording was saved, but Morvid could not add it to the library. The audio file is kept here:")
                        + "\n" + filePath
                notAddedDialog.open()
            }
        }
        const queued = appSettings.autoTranscribe ? recordingManager.markForProcessingByFilePath(filePath) : false
        if (queued)
            maybeAskAboutSummary()
        analyticsManager.track("recording_processing_queued", {
            "duration_seconds": durationSeconds,
            "queued": queued,
            "title_updated": titleUpdated
        })
    }

    function maybeAskAboutSummary() {
        if (!appSettings.autoSummarizeAsked && !summaryQuestionDialog.opened && !summaryQuestionDialog.visible)
            summaryQuestionDialog.open()
        else
            maybeAskAboutNotifications()
    }

    // The notification question (NotificationCenter).
    function maybeAskAboutNotifications() {
        notificationCenter.maybeAskAboutNotifications()
    }

    // The import of audio and video files (ImportController).
    function openImportAudio() {
        importController.openImportAudio()
    }

    // --- Folders --------------------------------------------------------------------------------

    function refreshFolders() {
        folderList = recordingManager.folders()
    }

    function folderNameById(id) {
        for (let i = 0; i < folderList.length; ++i) {
            if (folderList[i].id === id)
                return folderList[i].name
        }
        return ""
    }

    function setLibraryFolder(id) {
        if (id > 0 && folderNameById(id) === "")
            id = -1
        libraryFolderId = id
        librarySettings.folderId = id
        mainProxyModel.folderFilter = id
        recordingManager.newRecordingFolderId = id > 0 ? id : 0
    }

    function libraryFolderLabel() {
        if (libraryFolderId === -2)
            return qsTr("No folder")
        const name = libraryFolderId > 0 ? folderNameById(libraryFolderId) : ""
        return name !== "" ? name : qsTr("All recordings")
    }

    Connections {
        target: recordingManager
        function onFoldersChanged() {
            mainWindow.refreshFolders()
            if (mainWindow.libraryFolderId > 0 && mainWindow.folderNameById(mainWindow.libraryFolderId) === "")
                mainWindow.setLibraryFolder(-1)
        }
    }

    // --- Library --------------------------------------------------------------------------------

    function filterModeLabel(mode) {
        switch (mode) {
        case 0: return qsTr("All")
        case 3: return qsTr("No Transcription")
        case 4: return qsTr("No Summary")
        case 5: return qsTr("Not Processed")
        case 6: return qsTr("Processed")
        default: return qsTr("Filter")
        }
    }

    function openRecording(recordingId) {
        selectedRecordingId = String(recordingId)
        reviewScreenLoader.openRecording(recordingId)
    }

    function transcribeRecording(recordingId) {
        openRecording(recordingId)
        if (reviewScreenLoader.status === Loader.Ready)
            reviewScreenLoader.item.openTranscribeDialog()
        else
            reviewScreenLoader.pendingTranscribeDialog = true
    }

    // Which pass a failed recording failed in, by its stored reason; without a known reason a
    // transcript that exists is taken to mean the summary failed.
    readonly property var _summaryFailureReasons: ["summary_engine", "empty_summary", "empty_transcript", "row_missing"]
    readonly property var _transcriptionFailureReasons: ["no_speech", "no_text", "transcription_engine",
        "model_damaged", "audio_convert", "audio_missing", "transcript_suspect", "transcript_save"]

    // The reason comes with the row (the list model's "failureReason"): a binding must not query
    // the library.
    function failedPass(failureReason, hasTranscription) {
        const reason = typeof failureReason === "string" ? failureReason : ""
        if (_summaryFailureReasons.indexOf(reason) >= 0)
            return "summary"
        if (_transcriptionFailureReasons.indexOf(reason) >= 0)
            return "transcription"
        return hasTranscription ? "summary" : "transcription"
    }

    function recordingStatusText(status, hasTranscription, failureReason) {
        switch (status) {
        case "transcribing": return qsTr("Transcribing...")
        case "summarizing": return qsTr("Summarizing...")
        case "diarizing": return qsTr("Identifying speakers...")
        case "pending": return pendingStatusText()
        case "failed":
            return failedPass(failureReason, hasTranscription) === "summary" ? qsTr("Summary failed")
                                                                           : qsTr("Transcription failed")
        case "suspect": return qsTr("Check transcript")
        case "summary_pending":
            if (!appSettings.autoSummarize)
                return ""
            return modelSetupManager.setupRequired ? qsTr("Summary after download") : qsTr("In queue...")
        default:
            return hasTranscription ? "" : qsTr("Not transcribed")
        }
    }

    function pendingStatusText() {
        if (modelSetupManager.transcriptionModelReady)
            return qsTr("In queue...")
        if (modelSetupManager.isDownloading)
            return qsTr("Waiting for models (%1%)").arg(Math.round(modelSetupManager.totalProgress * 100))
        return qsTr("Waiting for models")
    }

    function formatDuration(seconds) {
        if (seconds === undefined || seconds === null || isNaN(seconds) || seconds <= 0)
            return "\u2014"
        if (seconds < 60)
            return qsTr("%1 s").arg(Math.round(seconds))
        const minutes = Math.round(seconds / 60)
        if (minutes < 60)
            return qsTr("%1 min").arg(minutes)
        return qsTr("%1 h %2 min").arg(Math.floor(minutes / 60)).arg(minutes % 60)
    }

    // A search hit's passage as styled text: its own characters escaped, its Markdown shown as the
    // text it formats and the matched words highlighted instead of bracketed.
    function searchPassage(snippet) {
        return snippetText.styled(snippet, mainProxyModel.searchText, Colors.textPrimary)
    }

    function dateLine(createdAt) {
        return createdAt ? Qt.formatDateTime(createdAt, "dd.MM.yyyy hh:mm") : ""
    }

    // --- The window's column ----------------------------------------------------------------------

    ColumnLayout {
        id: windowColumn
        objectName: "windowColumn"
        anchors.fill: parent
        spacing: 0
        // Disabled while anything covers it, so that no key reaches it (see frontLayer).
        enabled: mainWindow.frontLayer === "home"
        onEnabledChanged: {
            if (enabled)
                forceActiveFocus()
        }

        // Top bar.
        Rectangle {
            id: topBar
            objectName: "topBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 20
                spacing: 16

                Item {
                    id: brandImage
                    objectName: "brandImage"
                    // A narrow window keeps the mark and drops the name.
                    Layout.preferredWidth: mainWindow.width < 760 ? 34 : 130
                    Layout.preferredHeight: 34

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Image {
                            width: 34
                            height: 34
                            source: "qrc:/Images/General/Logo.png"
                            fillMode: Image.PreserveAspectFit
                            mipmap: true
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: brandImage.width >= 120
                            text: "Morvid"
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.subheadingSize
                            font.weight: Font.DemiBold
                            color: Colors.textPrimary
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: mainWindow.showScreen("home")
                    }
                }

                Item { Layout.fillWidth: true }

                // Recording state, while no recording runs.
                RowLayout {
                    id: recordingStateRow
                    objectName: "recordingStateRow"
                    visible: !audioManager.isActive
                    spacing: 8

                    Rectangle {
                        objectName: "recordingStateDot"
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        radius: 4
                        color: audioManager.isFinalizing ? Colors.warning : Colors.success
                    }
                    Text {
                        objectName: "recordingStateText"
                        visible: mainWindow.width >= 760
                        text: audioManager.isFinalizing ? qsTr("Saving recording...") : qsTr("Ready to record")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }

                Rectangle {
                    id: newRecordingButton
                    objectName: "newRecordingButton"
                    readonly property bool available: !audioManager.isActive && !audioManager.isFinalizing
                    enabled: available
                    opacity: enabled ? 1 : 0.5
                    Layout.preferredHeight: 42
                    Layout.preferredWidth: newRecordingRow.implicitWidth + 36
                    Layout.minimumWidth: newRecordingRow.implicitWidth + 36
                    radius: 10
                    color: newRecordingMouse.containsMouse && enabled ? Qt.darker(Colors.blue, 1.12) : Colors.blue

                    RowLayout {
                        id: newRecordingRow
                        anchors.fill: parent
                        spacing: 0

                        RowLayout {
                            Layout.leftMargin: 16
                            Layout.rightMargin: 14
                            spacing: 8
                            Image {
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                source: "qrc:/Images/General/PlusLight.svg"
                                sourceSize.width: 32
                                sourceSize.height: 32
                                fillMode: Image.PreserveAspectFit
                            }
                            Text {
                                objectName: "newRecordingLabel"
                                text: qsTr("New Recording")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: Font.DemiBold
                                color: Colors.white
                            }
                        }
                        Rectangle {
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                        Image {
                            objectName: "newRecordingCaret"
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            Layout.preferredWidth: 12
                            Layout.preferredHeight: 12
                            source: "qrc:/Images/General/ChevronLight.svg"
                            sourceSize.width: 20
                            sourceSize.height: 20
                            fillMode: Image.PreserveAspectFit
                        }
                    }

                    MouseArea {
                        id: newRecordingMouse
                        objectName: "newRecordingMouse"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: newRecordingMenu.popup(0, newRecordingButton.height + 6)
                    }

                    Menu {
                        id: newRecordingMenu
                        objectName: "newRecordingMenu"
                        width: 320
                        font.family: Typography.fontFamily

                        NewRecordingEntry {
                            objectName: "recordMicrophoneItem"
                            iconSource: "qrc:/Images/Menu/Microphone.png"
                            title: qsTr("Record Microphone")
                            detail: qsTr("Capture from your microphone")
                            kind: "mic"
                            onTriggered: mainWindow.runNewRecordingAction(kind)
                        }
                        NewRecordingEntry {
                            objectName: "recordFromAppItem"
                            iconSource: "qrc:/Images/Menu/AppAudio.png"
                            title: qsTr("Record from App")
                            detail: qsTr("Record audio from any app")
                            kind: "app"
                            onTriggered: mainWindow.runNewRecordingAction(kind)
                        }
                        NewRecordingEntry {
                            objectName: "importFilesItem"
                            iconSource: "qrc:/Images/General/FolderSettings.png"
                            title: qsTr("Import Files")
                            detail: qsTr("Add audio or video files")
                            kind: "import"
                            onTriggered: mainWindow.runNewRecordingAction(kind)
                        }
                    }
                }

                // Notifications bell: the notifications part of the window goes here.
                NotificationBell {
                    id: bellButton
                    Layout.preferredWidth: 38
                    Layout.preferredHeight: 38
                }

                Rectangle {
                    id: settingsToggle
                    objectName: "settingsToggle"
                    Layout.preferredWidth: 38
                    Layout.preferredHeight: 38
                    radius: 8
                    border.width: 1
                    border.color: mainWindow.currentScreen === "settings" ? Colors.blue : Colors.border
                    color: mainWindow.currentScreen === "settings" ? Colors.iconBackground
                                                                     : (settingsMouse.containsMouse ? Colors.surfaceLight : "transparent")
                    Image {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        source: "qrc:/Images/General/Settings.png"
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                    }
                    MouseArea {
                        id: settingsMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: mainWindow.showScreen(mainWindow.currentScreen === "settings" ? "home" : "settings")
                    }
                    ToolTip.visible: settingsMouse.containsMouse
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Settings")
                }
            }
        }

        // Mini player strip and model download banner: the banner part of the window goes here.
        MiniPlayerStrip {
            id: miniAudioPlayer
            objectName: "miniAudioPlayer"
            Layout.fillWidth: true
            reviewLoader: reviewScreenLoader
        }
        DownloadBanner {
            id: downloadBanner
            objectName: "downloadBanner"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            currentScreen: mainWindow.currentScreen
            onboardingShown: onboardingScreen.visible
            onSetupRequested: mainWindow.setupDismissed = false
        }

        // Content area.
        Rectangle {
            id: contentArea
            objectName: "contentArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Colors.surfaceLight

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                // Developer tools: never shown in this build.
                Item {
                    objectName: "devToolsStrip"
                    visible: false
                    Layout.fillWidth: true
                }

                // A recording whose computer audio was asked for but is not recorded.
                Rectangle {
                    objectName: "systemAudioNotice"
                    visible: mainWindow.currentScreen === "home" && audioManager.systemAudioNotice !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: noticeText.implicitHeight + 20
                    color: Colors.warningBg
                    border.width: 1
                    border.color: Colors.warningBorder
                    Text {
                        id: noticeText
                        anchors.fill: parent
                        anchors.leftMargin: 40
                        anchors.rightMargin: 40
                        verticalAlignment: Text.AlignVCenter
                        text: audioManager.systemAudioNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.warningText
                    }
                }

                // Import strip: the import part of the window goes here.
                ImportStrip {
                    objectName: "importStrip"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    importer: importController
                    onHome: mainWindow.currentScreen === "home"
                }

                RecordingToolbar {
                    id: recordingToolbar
                    objectName: "recordingToolbar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80
                    visible: mainWindow.currentScreen === "home" && (audioManager.isActive || audioManager.isFinalizing)
                    onStartRecording: mainWindow.handleStartRecording()
                    onStartMicRecording: mainWindow.handleStartMicRecording()
                }

                // The library: header and body.
                Rectangle {
                    id: libraryArea
                    objectName: "libraryArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: mainWindow.currentScreen === "home"
                    color: Colors.white

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 0

                        // Header.
                        Rectangle {
                            id: libraryHeader
                            objectName: "libraryHeader"
                            // A narrow window turns filter, sort and "Add Files" into icon buttons, so
                            // the search field keeps its room.
                            readonly property bool compact: width < 900
                            Layout.fillWidth: true
                            Layout.preferredHeight: mainWindow.hasNoRecordings ? 92 : 140
                            color: Colors.white
                            border.width: 1
                            border.color: Colors.borderLight

                            ColumnLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 40
                                anchors.rightMargin: 40
                                anchors.topMargin: 20
                                anchors.bottomMargin: 20
                                spacing: 16

                                RowLayout {
                                    Layout.fillWidth: true
                                    Text {
                                        objectName: "libraryHeading"
                                        Layout.fillWidth: true
                                        text: qsTr("Transcriptions")
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.sectionHeadingSize
                                        font.weight: Font.DemiBold
                                        color: Colors.textPrimary
                                    }
                                    Text {
                                        objectName: "libraryCount"
                                        visible: !mainWindow.hasNoRecordings
                                        text: qsTr("%1 items").arg(mainProxyModel.count)
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        color: Colors.textSecondary
                                    }
                                }

                                RowLayout {
                                    objectName: "libraryControls"
                                    visible: !mainWindow.hasNoRecordings
                                    Layout.fillWidth: true
                                    spacing: 16

                                    AppButton {
                                        id: folderButton
                                        objectName: "folderButton"
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 80
                                        Layout.maximumWidth: Math.min(240, Math.ceil(implicitWidth) + 1)
                                        buttonType: AppButton.ButtonType.Secondary
                                        leftPadding: 16
                                        rightPadding: 16
                                        text: mainWindow.libraryFolderLabel()
                                        onClicked: libraryFolderMenu.popup(folderButton, 0, folderButton.height + 2)

                                        FolderMenu {
                                            id: libraryFolderMenu
                                            objectName: "libraryFolderMenu"
                                            folders: mainWindow.folderList
                                            currentFolderId: mainWindow.libraryFolderId
                                            showAll: true
                                            showCounts: true
                                            manageable: true
                                            onAboutToShow: {
                                                allCount = recordingManager.folderCount(-1)
                                                noFolderCount = recordingManager.folderCount(-2)
                                            }
                                            onChosen: folderId => mainWindow.setLibraryFolder(folderId)
                                            onNewFolderRequested: folderNameDialog.openForNew(-1)
                                            onRenameRequested: folderId => folderNameDialog.openForRename(folderId)
                                            onDeleteRequested: folderId => deleteFolderDialog.openFor(folderId)
                                        }
                                    }

                                    SearchBar {
                                        id: librarySearch
                                        objectName: "librarySearch"
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 100
                                        Layout.preferredHeight: 48
                                        placeholderText: qsTr("Search titles, transcripts and summaries...")
                                        onSearchTextChanged: text => {
                                            searchDebounce.pending = text
                                            if (text === "") {
                                                searchDebounce.stop()
                                                mainProxyModel.searchText = ""
                                            } else {
                                                searchDebounce.restart()
                                            }
                                        }
                                    }

                                    Timer {
                                        id: searchDebounce
                                        objectName: "searchDebounce"
                                        property string pending: ""
                                        interval: 200
                                        repeat: false
                                        onTriggered: mainProxyModel.searchText = pending
                                    }

                                    Rectangle {
                                        objectName: "viewToggle"
                                        Layout.preferredWidth: 72
                                        Layout.preferredHeight: 36
                                        radius: 8
                                        color: Colors.surfaceLight
                                        border.width: 1
                                        border.color: Colors.border

                                        Row {
                                            anchors.centerIn: parent
                                            spacing: 2
                                            ViewSegment {
                                                objectName: "listViewButton"
                                                active: librarySettings.listMode
                                                onChosen: librarySettings.listMode = true
                                                iconSource: "qrc:/Images/General/ViewList.svg"
                                                tip: qsTr("List view")
                                            }
                                            ViewSegment {
                                                objectName: "gridViewButton"
                                                active: !librarySettings.listMode
                                                onChosen: librarySettings.listMode = false
                                                iconSource: "qrc:/Images/General/ViewGrid.svg"
                                                tip: qsTr("Grid view")
                                            }
                                        }
                                    }

                                    HeaderIconButton {
                                        id: filterIconButton
                                        objectName: "filterIconButton"
                                        visible: libraryHeader.compact
                                        iconSource: "qrc:/Images/General/Filter.svg"
                                        tip: mainWindow.filterModeLabel(mainProxyModel.filterMode)
                                        onClicked: filterMenu.popup(filterIconButton, 0, filterIconButton.height)
                                    }

                                    AppButton {
                                        id: filterButton
                                        objectName: "filterButton"
                                        visible: !libraryHeader.compact
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 60
                                        Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                                        buttonType: AppButton.ButtonType.Secondary
                                        leftPadding: 16
                                        rightPadding: 16
                                        text: mainWindow.filterModeLabel(mainProxyModel.filterMode)
                                        onClicked: filterMenu.popup(filterButton, 0, filterButton.height)

                                        Menu {
                                            id: filterMenu
                                            objectName: "filterMenu"
                                            font.family: Typography.fontFamily
                                            font.pixelSize: Typography.captionSize
                                            MenuItem { text: qsTr("All"); onTriggered: mainProxyModel.filterMode = 0 }
                                            MenuItem { text: qsTr("No Transcription"); onTriggered: mainProxyModel.filterMode = 3 }
                                            MenuItem { text: qsTr("No Summary"); onTriggered: mainProxyModel.filterMode = 4 }
                                            MenuItem { text: qsTr("Not Processed"); onTriggered: mainProxyModel.filterMode = 5 }
                                            MenuItem { text: qsTr("Processed"); onTriggered: mainProxyModel.filterMode = 6 }
                                        }
                                    }

                                    HeaderIconButton {
                                        id: sortIconButton
                                        objectName: "sortIconButton"
                                        visible: libraryHeader.compact
                                        iconSource: "qrc:/Images/General/Sort.svg"
                                        tip: sortButton.text
                                        onClicked: sortMenu.popup(sortIconButton, 0, sortIconButton.height)
                                    }

                                    AppButton {
                                        id: sortButton
                                        objectName: "sortButton"
                                        visible: !libraryHeader.compact
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 70
                                        Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                                        property bool sortByDate: true
                                        property bool sortAscending: false
                                        buttonType: AppButton.ButtonType.Secondary
                                        leftPadding: 16
                                        rightPadding: 16
                                        text: !sortByDate ? qsTr("By Title") : (sortAscending ? qsTr("Oldest First") : qsTr("Newest First"))
                                        onClicked: sortMenu.popup(sortButton, 0, sortButton.height)

                                        Menu {
                                            id: sortMenu
                                            objectName: "sortMenu"
                                            font.family: Typography.fontFamily
                                            font.pixelSize: Typography.captionSize
                                            MenuItem {
                                                text: qsTr("Newest First")
                                                onTriggered: {
                                                    sortButton.sortByDate = true
                                                    sortButton.sortAscending = false
                                                    mainProxyModel.setSortByField("createdAt", false)
                                                }
                                            }
                                            MenuItem {
                                                text: qsTr("Oldest First")
                                                onTriggered: {
                                                    sortButton.sortByDate = true
                                                    sortButton.sortAscending = true
                                                    mainProxyModel.setSortByField("createdAt", true)
                                                }
                                            }
                                            MenuItem {
                                                text: qsTr("By Title")
                                                onTriggered: {
                                                    sortButton.sortByDate = false
                                                    mainProxyModel.setSortByField("title", true)
                                                }
                                            }
                                        }
                                    }

                                    HeaderIconButton {
                                        objectName: "addFilesIconButton"
                                        visible: libraryHeader.compact
                                        primary: true
                                        iconSource: "qrc:/Images/General/PlusLight.svg"
                                        tip: qsTr("Add Files")
                                        onClicked: mainWindow.openImportAudio()
                                    }

                                    AppButton {
                                        objectName: "addFilesButton"
                                        visible: !libraryHeader.compact
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 80
                                        Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                                        leftPadding: 16
                                        rightPadding: 16
                                        text: qsTr("Add Files")
                                        onClicked: mainWindow.openImportAudio()
                                    }
                                }
                            }
                        }

                        // Body: the invitation of an empty library, or the list or grid.
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ColumnLayout {
                                id: emptyState
                                objectName: "emptyState"
                                visible: mainWindow.hasNoRecordings
                                anchors.centerIn: parent
                                width: Math.min(560, parent.width - 80)
                                spacing: 14

                                Rectangle {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.preferredWidth: 72
                                    Layout.preferredHeight: 72
                                    radius: 8
                                    color: Colors.greenBg
                                    border.width: 1
                                    border.color: Colors.green
                                    Image {
                                        anchors.centerIn: parent
                                        width: 34
                                        height: 34
                                        source: "qrc:/Images/Library/VoiceNote.png"
                                        fillMode: Image.PreserveAspectFit
                                        smooth: true
                                        mipmap: true
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Start with one private recording")
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    font.family: Typography.fontFamily
                                    font.pixelSize: 24
                                    font.weight: Font.DemiBold
                                    color: Colors.textPrimary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.")
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    lineHeight: Typography.bodyLineHeight
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.bodySize
                                    color: Colors.textSecondary
                                }
                                RowLayout {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.topMargin: 10
                                    spacing: 12
                                    AppButton {
                                        objectName: "startVoiceNoteButton"
                                        text: qsTr("Start Voice Note")
                                        // A start is refused while a recording runs or is still saved.
                                        enabled: !audioManager.isActive && !audioManager.isFinalizing
                                        opacity: enabled ? 1 : 0.45
                                        onClicked: {
                                            analyticsManager.track("empty_state_primary_clicked", {})
                                            mainWindow.handleStartMicRecording()
                                        }
                                    }
                                    AppButton {
                                        objectName: "importAudioButton"
                                        buttonType: AppButton.ButtonType.Secondary
                                        text: qsTr("Import Audio")
                                        onClicked: {
                                            analyticsManager.track("empty_state_import_clicked", {})
                                            mainWindow.openImportAudio()
                                        }
                                    }
                                }
                            }

                            // The views create rows and cards only for what is on screen: a library of
                            // thousands of recordings shows at once and a reset rebuilds a screenful.
                            ListView {
                                id: libraryList
                                objectName: "libraryList"
                                visible: !mainWindow.hasNoRecordings && librarySettings.listMode
                                anchors.fill: parent
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                reuseItems: true
                                model: librarySettings.listMode ? mainProxyModel : null
                                ScrollBar.vertical: ScrollBar {}
                                header: Column {
                                    width: libraryList.width
                                    topPadding: 20
                                    bottomPadding: 20
                                    spacing: 20
                                    Text {
                                        objectName: "emptyFolderHint"
                                        visible: mainProxyModel.count === 0 && mainWindow.libraryFolderId > 0 && mainProxyModel.searchText === ""
                                        x: 40
                                        width: parent.width - 80
                                        topPadding: 20
                                        text: qsTr("No recordings in this folder yet. New recordings and imports go here while it's selected, and you can move a recording here from its \"...\" menu.")
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.WordWrap
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        color: Colors.textSecondary
                                    }
                                    // Column labels: the same constraints as the row's cells, so a
                                    // narrow window shrinks both alike.
                                    RowLayout {
                                        objectName: "listColumnHeader"
                                        visible: mainProxyModel.count > 0
                                        x: 56
                                        width: parent.width - 112
                                        spacing: 16
                                        Item { Layout.preferredWidth: 36 }
                                        ColumnLabel {
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 0
                                            Layout.minimumWidth: 160
                                            text: qsTr("Title")
                                        }
                                        ColumnLabel {
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 150
                                            Layout.minimumWidth: 60
                                            Layout.maximumWidth: 150
                                            text: qsTr("Date")
                                        }
                                        ColumnLabel {
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 110
                                            Layout.minimumWidth: 40
                                            Layout.maximumWidth: 110
                                            text: qsTr("Duration")
                                        }
                                        ColumnLabel {
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 230
                                            Layout.minimumWidth: 60
                                            Layout.maximumWidth: 230
                                            text: qsTr("Status")
                                        }
                                        Item { Layout.preferredWidth: 28 }
                                    }
                                }
                                footer: Item { width: 1; height: 40 }
                                delegate: RecordingRow {
                                    required property int index
                                    required property var model
                                    x: 40
                                    width: libraryList.width - 80
                                    title: model.title
                                    subtitle: model.searchSnippet !== "" ? mainWindow.searchPassage(model.searchSnippet)
                                                                         : mainWindow.dateLine(model.createdAt)
                                    subtitleStyled: model.searchSnippet !== ""
                                    dateText: Dates.day(model.createdAt)
                                    durationText: mainWindow.formatDuration(model.durationSeconds)
                                    hasTranscription: model.hasTranscription
                                    hasSummary: model.hasSummary
                                    statusText: mainWindow.recordingStatusText(model.processingStatus, model.hasTranscription, model.failureReason)
                                    recordingType: model.hasTranscription && model.hasSummary ? "meeting" : "transcription"
                                    folders: mainWindow.folderList
                                    folderId: model.folderId
                                    onClicked: mainWindow.openRecording(model.id)
                                    onTranscribeClicked: mainWindow.transcribeRecording(model.id)
                                    onRenameClicked: {
                                        renameDialog.pendingId = model.id
                                        renameDialog.inputValue = model.title
                                        renameDialog.open()
                                    }
                                    onDeleteClicked: {
                                        deleteConfirmDialog.pendingId = model.id
                                        deleteConfirmDialog.open()
                                    }
                                    onMoveToFolder: folderId => recordingManager.setRecordingFolder(model.id, folderId)
                                    onNewFolderForMove: folderNameDialog.openForNew(model.id)
                                }

                                // The rows' frame, drawn over them along the rows' extent.
                                Rectangle {
                                    objectName: "listBox"
                                    parent: libraryList.contentItem
                                    visible: libraryList.count > 0
                                    x: 40
                                    y: 0
                                    z: 10
                                    width: libraryList.width - 80
                                    height: libraryList.count * 64
                                    radius: 12
                                    color: "transparent"
                                    border.width: 1
                                    border.color: Colors.border
                                }
                            }

                            // The mini player and the banner above move the views; the rows
                            // under the pointer stay where they were.
                            RowsInPlace { view: libraryList; viewTop: contentArea.y }
                            RowsInPlace { view: libraryGrid; viewTop: contentArea.y }

                            GridView {
                                id: libraryGrid
                                objectName: "libraryGrid"
                                visible: !mainWindow.hasNoRecordings && !librarySettings.listMode
                                anchors.fill: parent
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                reuseItems: true
                                leftMargin: 40
                                rightMargin: 40
                                // One column of cards in a narrow window, two otherwise.
                                readonly property int columns: width < 760 ? 1 : 2
                                cellWidth: Math.floor((width - 80) / columns)
                                cellHeight: cardSizer.implicitHeight + 20
                                model: librarySettings.listMode ? null : mainProxyModel
                                ScrollBar.vertical: ScrollBar {}
                                header: Column {
                                    width: libraryGrid.width - 80
                                    topPadding: 20
                                    bottomPadding: 20
                                    spacing: 20
                                    Text {
                                        objectName: "emptyFolderHintGrid"
                                        visible: mainProxyModel.count === 0 && mainWindow.libraryFolderId > 0 && mainProxyModel.searchText === ""
                                        x: 0
                                        width: parent.width
                                        topPadding: 20
                                        text: qsTr("No recordings in this folder yet. New recordings and imports go here while it's selected, and you can move a recording here from its \"...\" menu.")
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.WordWrap
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        color: Colors.textSecondary
                                    }
                                }
                                footer: Item { width: 1; height: 20 }
                                delegate: Item {
                                    id: cardCell
                                    required property int index
                                    required property var model
                                    width: libraryGrid.cellWidth
                                    height: libraryGrid.cellHeight
                                    RecordingCard {
                                        objectName: "recordingCard"
                                        // 20 px between the two columns.
                                        x: libraryGrid.columns === 2 && cardCell.index % 2 === 1 ? 10 : 0
                                        width: libraryGrid.columns === 2 ? cardCell.width - 10 : cardCell.width
                                        title: cardCell.model.title
                                        description: cardCell.model.searchSnippet !== "" ? mainWindow.searchPassage(cardCell.model.searchSnippet)
                                                     : (cardCell.model.preview !== "" ? cardCell.model.preview : qsTr("Not transcribed yet"))
                                        descriptionStyled: cardCell.model.searchSnippet !== ""
                                        hasTranscription: cardCell.model.hasTranscription
                                        hasSummary: cardCell.model.hasSummary
                                        statusText: mainWindow.recordingStatusText(cardCell.model.processingStatus,
                                                                                   cardCell.model.hasTranscription, cardCell.model.failureReason)
                                        date: mainWindow.dateLine(cardCell.model.createdAt)
                                        duration: ""
                                        recordingType: cardCell.model.hasTranscription && cardCell.model.hasSummary ? "meeting" : "transcription"
                                        onClicked: mainWindow.openRecording(cardCell.model.id)
                                        onRenameClicked: {
                                            renameDialog.pendingId = cardCell.model.id
                                            renameDialog.inputValue = cardCell.model.title
                                            renameDialog.open()
                                        }
                                        onDeleteClicked: {
                                            deleteConfirmDialog.pendingId = cardCell.model.id
                                            deleteConfirmDialog.open()
                                        }
                                    }
                                }
                            }

                            // Measures a card, so every cell is as high as one (cards keep three
                            // lines of description, so all are equally high). Never shown, so it
                            // casts no shadow: the first shadow effect of the window sets up an
                            // OpenGL context of its own, which would hold up the first frame.
                            RecordingCard {
                                id: cardSizer
                                visible: false
                                layer.enabled: false
                                width: libraryGrid.columns === 2 ? libraryGrid.cellWidth - 10 : libraryGrid.cellWidth
                                title: "M"
                                description: "M"
                                date: "M"
                            }
                        }
                    }
                }

                Loader {
                    id: settingsScreenLoader
                    objectName: "settingsScreenLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: mainWindow.currentScreen === "settings"
                    active: false
                    source: "qrc:/Qml/SettingsScreen.qml"
                }
            }
        }
    }

    Connections {
        target: settingsScreenLoader.item
        ignoreUnknownSignals: true
        function onCloseRequested() { mainWindow.showScreen("home") }
        function onTourReplayRequested() { mainWindow.replayOnboarding() }
    }

    // --- Layers above the column ----------------------------------------------------------------

    Loader {
        id: reviewScreenLoader
        objectName: "reviewScreenLoader"
        anchors.fill: parent
        active: false
        visible: false
        asynchronous: true
        source: "qrc:/Qml/RecordingReviewScreen.qml"

        property int pendingRecordingId: -1
        property bool pendingTranscribeDialog: false

        function openRecording(recordingId) {
            if (status === Loader.Ready) {
                item.loadRecording(recordingId)
                visible = true
            } else {
                pendingRecordingId = recordingId
                active = true
            }
        }

        // Keys go to the screen in front only (see frontLayer); under the setup overlay or the
        // tour the screen takes none.
        enabled: mainWindow.frontLayer === "review"
        onEnabledChanged: {
            if (enabled)
                mainWindow.focusLayer(reviewScreenLoader)
        }

        onLoaded: {
            item.focus = true
            if (enabled)
                mainWindow.focusLayer(reviewScreenLoader)
            if (pendingRecordingId >= 0) {
                item.loadRecording(pendingRecordingId)
                pendingRecordingId = -1
                visible = true
            }
            if (pendingTranscribeDialog) {
                pendingTranscribeDialog = false
                item.openTranscribeDialog()
            }
        }
    }

    Connections {
        target: reviewScreenLoader.item
        ignoreUnknownSignals: true
        function onClosed() {
            reviewScreenLoader.visible = false
            mainWindow.maybeAskAboutNotifications()
        }
        function onTranscriptionQueued() { mainWindow.maybeAskAboutSummary() }
        function onNewFolderRequested(recordingId) { folderNameDialog.openForNew(recordingId) }
    }

    // The overlays are built the first time they show and kept from then on: most starts show
    // neither, and building them would only hold up the first frame.
    Loader {
        id: setupOverlay
        objectName: "setupOverlay"
        anchors.fill: parent
        z: 100
        visible: appSettings.onboardingCompleted && modelSetupManager.setupRequired && !mainWindow.setupDismissed
        enabled: mainWindow.frontLayer === "setup"
        active: visible || item !== null
        source: "qrc:/Qml/SetupScreen.qml"
        onEnabledChanged: {
            if (enabled)
                mainWindow.focusLayer(setupOverlay)
        }
        onLoaded: {
            if (enabled)
                mainWindow.focusLayer(setupOverlay)
        }
    }

    Connections {
        target: setupOverlay.item
        ignoreUnknownSignals: true
        function onDismissed() { mainWindow.setupDismissed = true }
    }

    Connections {
        target: modelSetupManager
        function onAllCompleteChanged() {
            if (modelSetupManager.allComplete)
                mainWindow.setupDismissed = true
        }
    }

    Loader {
        id: onboardingScreen
        objectName: "onboardingScreen"
        anchors.fill: parent
        z: 150
        visible: !appSettings.onboardingCompleted
        active: visible || item !== null
        source: "qrc:/Qml/OnboardingScreen.qml"
        onVisibleChanged: {
            if (visible)
                mainWindow.focusLayer(onboardingScreen)
        }
        onLoaded: {
            if (visible)
                mainWindow.focusLayer(onboardingScreen)
        }
    }

    // Import, tray, banner, notifications: the other parts of the window add their items here.
    ImportController {
        id: importController
        objectName: "importController"
        anchors.fill: parent
        folderList: mainWindow.folderList
        libraryFolderId: mainWindow.libraryFolderId
        onImportQueued: mainWindow.maybeAskAboutSummary()
    }
    TrayIcon {
        id: sysTrayIcon
        window: mainWindow
        recordingToolbar: recordingToolbar
    }
    Binding { target: mainWindow; property: "trayAvailable"; value: sysTrayIcon.available }
    property alias lastToastNotificationId: sysTrayIcon.lastToastNotificationId
    property alias lastToastRecordingId: sysTrayIcon.lastToastRecordingId
    NotificationCenter {
        id: notificationCenter
        window: mainWindow
        tray: sysTrayIcon
    }
    // The processing queue screen (ProcessingQueueScreen.qml) is not shown by this window.

    // --- Dialogs ----------------------------------------------------------------------------------

    AppDialog {
        id: crashReportDialog
        objectName: "crashReportDialog"
        title: qsTr("Morvid did not close properly")
        message: qsTr("The last session ended unexpectedly. You can export the app's logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.")
        confirmText: qsTr("Export diagnostics")
        cancelText: qsTr("Not now")
        onConfirmed: {
            if (diagnosticsManager.exportDiagnostics() !== "")
                diagnosticsManager.revealLastExport()
        }
    }

    AppDialog {
        id: quitConfirmDialog
        objectName: "quitConfirmDialog"
        // Only a recording being finalized, neither the queue nor speaker identification at work.
        readonly property bool finalizing: !processingQueueManager.isProcessing && !diarizationManager.running
                                           && audioManager.isFinalizing
        readonly property bool speakers: !finalizing && (!processingQueueManager.isProcessing
                                                         || processingQueueManager.currentStage === "diarization")
        title: finalizing ? qsTr("Saving a recording")
                          : speakers ? qsTr("Identifying speakers") : qsTr("Processing in progress")
        message: finalizing
                 ? qsTr("Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.")
                 : !processingQueueManager.isProcessing
                 ? qsTr("Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.")
                 : processingQueueManager.currentStage === "diarization"
                   ? qsTr("Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.")
                   : qsTr("Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.")
        confirmText: qsTr("Quit anyway")
        destructive: true
        onConfirmed: {
            mainWindow.trackQuit(true, true)
            mainWindow.quitAction()
        }
        onCancelled: mainWindow.trackQuit(true, false)
    }

    AppDialog {
        id: pendingQuitDialog
        objectName: "pendingQuitDialog"
        title: qsTr("Transcripts are waiting")
        message: modelSetupManager.awaitedModelDownloading
                 ? qsTr("Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.")
                 : qsTr("Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.")
        confirmText: qsTr("Quit")
        cancelText: qsTr("Keep Morvid open")
        onConfirmed: {
            mainWindow.trackQuit(false, true)
            mainWindow.quitAction()
        }
        onCancelled: mainWindow.trackQuit(false, false)
    }

    AppDialog {
        id: startErrorDialog
        objectName: "startErrorDialog"
        title: qsTr("Cannot Start Recording")
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: storageErrorDialog
        objectName: "storageErrorDialog"
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: discardedDialog
        objectName: "discardedDialog"
        title: qsTr("Nothing Was Recorded")
        message: qsTr("No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.")
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: notAddedDialog
        objectName: "notAddedDialog"
        title: qsTr("Recording Not in the Library")
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: summaryQuestionDialog
        objectName: "summaryQuestionDialog"
        z: 200
        // Room for the two long answers side by side.
        width: 520
        dismissable: false
        title: qsTr("Write a summary after each transcription?")
        message: qsTr("Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.")
        confirmText: qsTr("Yes, automatically")
        cancelText: qsTr("No, I'll do it myself")
        onConfirmed: {
            appSettings.autoSummarize = true
            appSettings.autoSummarizeAsked = true
            Qt.callLater(mainWindow.maybeAskAboutNotifications)
        }
        onCancelled: {
            appSettings.autoSummarize = false
            appSettings.autoSummarizeAsked = true
            Qt.callLater(mainWindow.maybeAskAboutNotifications)
        }
    }

    AppDialog {
        id: folderNameDialog
        objectName: "folderNameDialog"
        property int renameId: -1
        property int moveRecordingId: -1
        inputMode: true
        inputPlaceholder: qsTr("Folder name, e.g. Job interviews")
        confirmText: renameId > 0 ? qsTr("Rename") : qsTr("Create")

        function openForNew(recordingId) {
            renameId = -1
            moveRecordingId = recordingId
            title = qsTr("New Folder")
            message = ""
            inputValue = ""
            open()
        }

        function openForRename(folderId) {
            renameId = folderId
            moveRecordingId = -1
            title = qsTr("Rename Folder")
            message = ""
            inputValue = mainWindow.folderNameById(folderId)
            open()
        }

        onConfirmed: text => {
            if (renameId > 0) {
                if (!recordingManager.renameFolder(renameId, text)) {
                    folderErrorDialog.message = qsTr("There is already a folder called \"%1\".").arg(text)
                    folderErrorDialog.open()
                }
                return
            }
            const id = recordingManager.createFolder(text)
            if (id <= 0)
                return
            if (moveRecordingId > 0)
                recordingManager.setRecordingFolder(moveRecordingId, id)
            else
                mainWindow.setLibraryFolder(id)
        }
    }

    AppDialog {
        id: folderErrorDialog
        objectName: "folderErrorDialog"
        title: qsTr("Folder Not Renamed")
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: deleteFolderDialog
        objectName: "deleteFolderDialog"
        property int folderId: -1
        destructive: true
        confirmText: qsTr("Delete Folder")

        function openFor(id) {
            folderId = id
            title = qsTr("Delete \"%1\"?").arg(mainWindow.folderNameById(id))
            const count = recordingManager.folderCount(id)
            message = count > 0 ? qsTr("Its %n recording(s) stay in your library, without a folder.", "", count)
                                : qsTr("The folder is empty.")
            open()
        }

        onConfirmed: {
            if (folderId > 0)
                recordingManager.deleteFolder(folderId)
            folderId = -1
        }
    }

    AppDialog {
        id: renameDialog
        objectName: "renameDialog"
        property int pendingId: -1
        title: qsTr("Rename Recording")
        confirmText: qsTr("Rename")
        inputMode: true
        inputPlaceholder: qsTr("Recording name")
        onConfirmed: text => {
            if (pendingId !== -1)
                recordingManager.updateRecording(pendingId, text)
        }
    }

    AppDialog {
        id: deleteConfirmDialog
        objectName: "deleteConfirmDialog"
        property int pendingId: -1
        title: qsTr("Delete Recording")
        message: qsTr("This will permanently delete the recording and its audio file. This action cannot be undone.")
        confirmText: qsTr("Delete")
        destructive: true
        onConfirmed: {
            if (pendingId === -1)
                return
            const review = reviewScreenLoader.status === Loader.Ready ? reviewScreenLoader.item : null
            if (review && review.audioRecordingId === pendingId) {
                review.audioPlayer.stop()
                review.audioPlayer.source = ""
                review.audioRecordingId = -1
            }
            recordingManager.deleteRecording(pendingId, true)
            pendingId = -1
        }
    }

    // One entry of the New Recording menu: icon, title, detail line.
    component NewRecordingEntry: MenuItem {
        id: entry
        property string iconSource
        property string title
        property string detail
        property string kind
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 62
        contentItem: RowLayout {
            spacing: 14
            Image {
                Layout.leftMargin: 6
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                source: entry.iconSource
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: entry.title
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: entry.detail
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.textSecondary
                }
            }
        }
    }

    // A square button of the library header with an icon and a tool tip, for narrow windows.
    component HeaderIconButton: Rectangle {
        id: iconButton
        property string iconSource
        property string tip
        property bool primary: false
        signal clicked()
        implicitWidth: 40
        implicitHeight: 40
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 8
        color: primary ? (iconMouse.containsMouse ? Qt.darker(Colors.green, 1.08) : Colors.green)
                       : (iconMouse.containsMouse ? Colors.surfaceLight : Colors.white)
        border.width: primary ? 0 : 1
        border.color: Colors.border
        Image {
            anchors.centerIn: parent
            width: 18
            height: 18
            source: iconButton.iconSource
            sourceSize.width: 36
            sourceSize.height: 36
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            id: iconMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: iconButton.clicked()
        }
        ToolTip.visible: iconMouse.containsMouse && tip !== ""
        ToolTip.delay: 600
        ToolTip.text: tip
    }

    component ColumnLabel: Text {
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.textSecondary
        elide: Text.ElideRight
    }

    // One half of the list/grid toggle.
    component ViewSegment: Rectangle {
        id: segment
        property bool active: false
        property string iconSource
        property string tip
        signal chosen()
        width: 32
        height: 30
        radius: 6
        color: active ? Colors.white : "transparent"
        border.width: active ? 1 : 0
        border.color: Colors.border
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: segment.iconSource
            sourceSize.width: 32
            sourceSize.height: 32
            fillMode: Image.PreserveAspectFit
            opacity: segment.active ? 1 : 0.55
        }
        MouseArea {
            id: segmentMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: segment.chosen()
        }
        ToolTip.visible: segmentMouse.containsMouse
        ToolTip.delay: 600
        ToolTip.text: tip
    }
}
