import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.platform as Platform
import Lortex 1.0
import "qrc:/Qml/Components"

// The tray icon on the real audio manager: quick starts, stop, the window toggle, toasts through
// the desktop's notification service and the answer to a click on them.
TestCase {
    id: testCase
    name: "Tray"
    width: 400
    height: 300
    when: windowShown
    visible: true

    Window {
        id: mainWindow
        width: 640
        height: 480
        visible: false
        property int quitCalls: 0
        property bool working: false
        function tryQuit() { quitCalls += 1 }
        function workInProgress() { return working }
        function pendingQuitNeeded() { return false }
        RecordingToolbar {
            id: toolbar
            width: parent.width
        }
    }

    TrayIcon {
        id: tray
        window: mainWindow
        recordingToolbar: toolbar
    }

    SignalSpy { id: recordingRequestedSpy; target: notificationManager; signalName: "recordingRequested" }
    SignalSpy { id: actionSpy; target: notificationManager; signalName: "actionRequested" }

    function menuItem(name) {
        const items = tray.menu.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === name)
                return items[i]
        }
        return null
    }

    function init() {
        mainWindow.hide()
        appSettings.onboardingCompleted = true
        appSettings.captureMode = AppSettings.ScreenCaptureAndMic
        audioManager.captureMode = AppSettings.ScreenCaptureAndMic
        partsTest.takeEvents()
        partsTest.clearShownNotices()
        recordingRequestedSpy.clear()
        actionSpy.clear()
    }

    function cleanup() {
        if (audioManager.isActive)
            audioManager.isActive = false
        tryCompare(audioManager, "isFinalizing", false, 60000)
    }

    // With a tray host the icon shows; without one there is no tray, which the window reads to
    // minimise instead of hiding on close.
    function test_available() {
        compare(tray.available, partsTest.trayHostRunning())
        verify(tray.visible)
        if (partsTest.trayHostRunning())
            tryVerify(() => partsTest.iconInTrayPanel(), 10000, "the icon sits in the tray host's panel")
    }

    function test_onboardingNotCompleted() {
        appSettings.onboardingCompleted = false
        menuItem("trayRecordMeeting").triggered()
        tryCompare(mainWindow, "visible", true)
        compare(audioManager.isActive, false)
    }

    // A meeting from the tray records as "only the computer's sound" for this recording; the stored
    // mode stays, the toolbar's clock starts at 0 and no usage event is sent. The menu follows.
    function test_recordMeetingAndStop() {
        toolbar.recordingSeconds = 17
        verify(menuItem("trayRecordMeeting").enabled)
        compare(menuItem("trayStopRecording").visible, false)
        menuItem("trayRecordMeeting").triggered()
        compare(audioManager.isActive, true)
        compare(audioManager.captureMode, AppSettings.ScreenCaptureOnly)
        compare(appSettings.captureMode, AppSettings.ScreenCaptureAndMic)
        compare(toolbar.recordingSeconds, 0)
        compare(mainWindow.visible, true)
        compare(partsTest.takeEvents().filter(e => e.name === "recording_started").length, 0)
        // The recording's thread says it captures: the menu follows once that reaches this thread.
        tryCompare(menuItem("trayRecordMeeting"), "enabled", false, 10000)
        compare(menuItem("trayRecordVoiceNote").enabled, false)
        compare(menuItem("trayStopRecording").visible, true)

        // A start while one runs does nothing, and a hidden window stays hidden.
        mainWindow.hide()
        tray.trayStartRecording(AppSettings.MicOnly)
        compare(mainWindow.visible, false)
        compare(audioManager.captureMode, AppSettings.ScreenCaptureOnly)

        menuItem("trayStopRecording").triggered()
        compare(audioManager.isActive, false)
        compare(audioManager.isCanceled, false)
        verify(menuItem("trayRecordVoiceNote").enabled)
    }

    function test_activation() {
        tray.activated(Platform.SystemTrayIcon.Trigger)
        tryCompare(mainWindow, "visible", true)
        tray.activated(Platform.SystemTrayIcon.DoubleClick)
        tray.activated(Platform.SystemTrayIcon.MiddleClick)
        compare(mainWindow.visible, true)
        tray.activated(Platform.SystemTrayIcon.Trigger)
        compare(mainWindow.visible, false)
        tray.activated(Platform.SystemTrayIcon.Context)
        compare(mainWindow.visible, false)
    }

    // With nothing to ask the hidden window stays hidden; with a question due it comes up first,
    // so the question is seen.
    function test_quit() {
        mainWindow.working = false
        menuItem("trayQuit").triggered()
        compare(mainWindow.quitCalls, 1)
        compare(mainWindow.visible, false)

        mainWindow.working = true
        menuItem("trayQuit").triggered()
        compare(mainWindow.quitCalls, 2)
        tryCompare(mainWindow, "visible", true)
        mainWindow.working = false
    }

    // A toast goes to the desktop's notification service; a click on it opens the recording of a
    // ready notice, or activates a server notice (here no longer in the inbox: the window comes up).
    function test_toasts() {
        verify(desktopNotifications.available)
        tray.showToast(0, 42, "Transcript is ready", "Weekly sync <b>&amp;</b>")
        tryVerify(() => partsTest.shownNotices().length === 1, 10000)
        const notice = partsTest.shownNotices()[0]
        compare(notice.title, "Transcript is ready")
        compare(notice.timeout, 8000)
        verify(notice.actions.indexOf("default") >= 0)
        // The server reads no markup (it did not say so): the text goes as it is.
        compare(notice.body, "Weekly sync <b>&amp;</b>")
        partsTest.clickNewestNotice()
        tryCompare(recordingRequestedSpy, "count", 1, 10000)
        compare(recordingRequestedSpy.signalArguments[0][0], 42)

        tray.showToast(31, 0, "News", "")
        tryVerify(() => partsTest.shownNotices().length === 2, 10000)
        partsTest.clickNewestNotice()
        tryCompare(actionSpy, "count", 1, 10000)
        compare(actionSpy.signalArguments[0][0], "open_app")
        compare(recordingRequestedSpy.count, 1)
    }
}
