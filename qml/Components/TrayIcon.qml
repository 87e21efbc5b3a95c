import QtQuick
import Qt.labs.platform as Platform
import Lortex 1.0

// The icon in the system tray: the way back to a hidden window, quick starts of a voice note or a
// meeting, stopping a recording, quitting; and the toast messages, with the answer to a click on
// the newest one. Toasts go to the desktop's notification service when there is one.
Platform.SystemTrayIcon {
    id: sysTrayIcon
    objectName: "trayIcon"

    // The main window (brought forward by windowFront; hide, visible, tryQuit, workInProgress,
    // pendingQuitNeeded) and its recording toolbar, whose elapsed-seconds counter a start resets.
    property var window: null
    property var recordingToolbar: null
    // The desktop's notification service (platform::DesktopNotifications), or null.
    property var notifier: typeof desktopNotifications !== "undefined" ? desktopNotifications : null

    // The newest toast: a server notice's inbox id, or a ready notice's recording id (the other 0).
    property int lastToastNotificationId: 0
    property int lastToastRecordingId: 0

    // In the state the user left it (maximized stays maximized), raised and activated.
    function showWindow() {
        windowFront.bringForward(window)
    }

    // The quit question opens in the main window: a hidden window comes up first, or the question
    // would go unseen. With nothing to ask the program ends and the window stays as it is.
    function quit() {
        if (window.workInProgress() || window.pendingQuitNeeded())
            showWindow()
        window.tryQuit()
    }

    // A start from the tray writes the mode for this recording only and sends no usage event.
    function trayStartRecording(mode) {
        if (audioManager.isActive || audioManager.isFinalizing)
            return
        showWindow()
        if (!appSettings.onboardingCompleted)
            return
        if (recordingToolbar)
            recordingToolbar.recordingSeconds = 0
        audioManager.captureMode = mode
        audioManager.startMonitoring()
        audioManager.isCanceled = false
        audioManager.isPause = false
        audioManager.isActive = true
    }

    function showToast(id, recordingId, title, body) {
        lastToastNotificationId = id
        lastToastRecordingId = recordingId
        if (notifier !== null && notifier.available)
            notifier.showMessage(title, body, 8000)
        else
            showMessage(title, body, Platform.SystemTrayIcon.Information, 8000)
    }

    function handleMessageClick() {
        if (lastToastNotificationId > 0)
            notificationManager.activate(lastToastNotificationId)
        else if (lastToastRecordingId > 0)
            notificationManager.activateRecording(lastToastRecordingId)
    }

    visible: true
    icon.source: "qrc:/Images/General/Tray.png"

    onActivated: reason => {
        if (reason !== Platform.SystemTrayIcon.Trigger || window === null)
            return
        if (window.visible)
            window.hide()
        else
            showWindow()
    }
    onMessageClicked: handleMessageClick()

    property Connections notifierClicks: Connections {
        target: sysTrayIcon.notifier
        ignoreUnknownSignals: true
        function onMessageClicked() { sysTrayIcon.handleMessageClick() }
    }

    menu: Platform.Menu {
        id: trayMenu

        Platform.MenuItem {
            objectName: "trayRecordVoiceNote"
            text: qsTr("Record Voice Note")
            enabled: !audioManager.isActive
            onTriggered: sysTrayIcon.trayStartRecording(AppSettings.MicOnly)
        }
        Platform.MenuItem {
            objectName: "trayRecordMeeting"
            text: qsTr("Record Meeting")
            enabled: !audioManager.isActive
            onTriggered: sysTrayIcon.trayStartRecording(AppSettings.ScreenCaptureOnly)
        }
        Platform.MenuItem {
            objectName: "trayStopRecording"
            text: qsTr("Stop Recording")
            visible: audioManager.isActive
            onTriggered: audioManager.isActive = false
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            objectName: "trayQuit"
            text: qsTr("Quit")
            onTriggered: sysTrayIcon.quit()
        }
    }
}
