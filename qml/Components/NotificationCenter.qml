import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"
import "../Dialogs"

// The window's side of the notification service: toast requests become tray messages, opened
// notices bring the window up (a recording, or the AI models of the settings page), and the
// one-time question whether the user wants notifications.
Item {
    id: root

    // The main window: bringToFront(), showScreen(name), openRecording(id), reviewScreenLoader,
    // settingsScreenLoader, summaryQuestionDialog.
    property var window: null
    // The tray icon that shows toasts (TrayIcon).
    property var tray: null

    property bool consentQuestionShownThisRun: false
    readonly property alias notificationConsentDialog: notificationConsentDialog

    function maybeAskAboutNotifications() {
        if (window && window.summaryQuestionDialog && window.summaryQuestionDialog.opened)
            return
        if (notificationConsentDialog.opened || consentQuestionShownThisRun)
            return
        // Asked in offline mode too: the ready notices come regardless.
        if (appSettings.notificationsConsentAsked)
            return
        consentQuestionShownThisRun = true
        notificationConsentDialog.open()
    }

    Connections {
        target: notificationManager

        function onShowRequested(id, recordingId, title, body) {
            if (root.tray)
                root.tray.showToast(id, recordingId, title, body)
        }
        function onRecordingRequested(recordingId) {
            root.window.bringToFront()
            root.window.showScreen("home")
            root.window.openRecording(recordingId)
        }
        function onActionRequested(action, arg) {
            root.window.bringToFront()
            if (action !== "open_models")
                return
            // Hidden, not closed: no question follows a screen the user did not close.
            if (root.window.reviewScreenLoader)
                root.window.reviewScreenLoader.visible = false
            root.window.showScreen("settings")
            Qt.callLater(() => {
                const loader = root.window.settingsScreenLoader
                if (loader && loader.item)
                    loader.item.scrollToModels()
            })
        }
    }

    AppDialog {
        id: notificationConsentDialog
        objectName: "notificationConsentDialog"

        parent: Overlay.overlay
        z: 200
        dismissable: false
        title: qsTr("Turn on notifications?")
        message: qsTr("Morvid can let you know when a transcript or summary is ready while you're in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.")
        confirmText: qsTr("Turn on")
        cancelText: qsTr("Not now")

        onOpened: marketingConsentCheck.checked = false
        onConfirmed: {
            appSettings.notifyTransactional = true
            appSettings.notifyMarketing = marketingConsentCheck.checked
            appSettings.notificationsConsentAsked = true
            notificationManager.requestPermission()
        }
        onCancelled: {
            appSettings.notifyMarketing = false
            appSettings.notificationsConsentAsked = true
        }

        extraContent: CheckBox {
            id: marketingConsentCheck
            objectName: "marketingConsentCheck"
            text: qsTr("Also send me tips, news and offers")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            leftPadding: 0
            // As wide as the dialog, and wrapped: on one line it is wider than the dialog in
            // several languages and pushed the whole question past the dialog's edge.
            Layout.fillWidth: true
            contentItem: Text {
                leftPadding: marketingConsentCheck.indicator.width + marketingConsentCheck.spacing
                text: marketingConsentCheck.text
                textFormat: Text.PlainText
                font: marketingConsentCheck.font
                color: Colors.textPrimary
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
