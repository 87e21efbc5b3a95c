import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/Components"

// The inbox behind the bell (fed by the real service from the loopback server), toasts, the
// reactions to opened notices and the one-time notification question.
TestCase {
    id: testCase
    name: "Notifications"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    // What the main window offers these parts, recorded.
    QtObject {
        id: host
        property var calls: []
        property Item reviewScreenLoader: Item { visible: true }
        property QtObject settingsScreenLoader: QtObject {
            property QtObject item: QtObject {
                property int scrolls: 0
                function scrollToModels() { scrolls += 1 }
            }
        }
        property QtObject summaryQuestionDialog: QtObject { property bool opened: false }
        function bringToFront() { calls = calls.concat(["front"]) }
        function showScreen(name) { calls = calls.concat(["screen:" + name]) }
        function openRecording(id) { calls = calls.concat(["open:" + id]) }
    }

    Rectangle {
        width: parent.width
        height: 60
        NotificationBell {
            id: bell
            anchors.right: parent.right
            anchors.rightMargin: 80
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TrayIcon { id: tray }

    NotificationCenter {
        id: center
        window: host
        tray: tray
    }

    function notice(id, title, body, createdAt) {
        return { id: id, title: title, body: body, createdAt: createdAt, action: "", actionArg: "" }
    }

    function feed(notices) {
        partsTest.serveNotices(notices)
        tryVerify(() => !partsTest.pollInFlight(), 10000)
    }

    function init() {
        host.calls = []
        host.reviewScreenLoader.visible = true
        host.settingsScreenLoader.item.scrolls = 0
        host.summaryQuestionDialog.opened = false
        partsTest.clearShownNotices()
    }

    function cleanup() {
        bell.notificationsPopup.close()
        center.notificationConsentDialog.close()
    }

    function test_a_emptyInboxHidesBell() {
        compare(notificationManager.items.length, 0)
        compare(bell.visible, false)
    }

    function test_badgeText_data() {
        return [{ tag: "1", n: 1, text: "1" }, { tag: "9", n: 9, text: "9" }, { tag: "10", n: 10, text: "9+" },
                { tag: "30", n: 30, text: "9+" }]
    }

    function test_badgeText(data) {
        compare(bell.badgeText(data.n), data.text)
    }

    // TZ is Asia/Tokyo (UTC+9): 23:30 UTC is already the next day.
    function test_noticeDate() {
        compare(bell.noticeDate("2026-03-04 23:30:00"), new Date(2026, 2, 5).toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        compare(bell.noticeDate("2026-03-04 10:00:00"), new Date(2026, 2, 4).toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        compare(bell.noticeDate(""), "")
    }

    // New notices: the bell and its badge, one toast; the list shows them unread until it closes,
    // then all are read. A click on a notice closes the list and activates it.
    function test_inbox() {
        feed([notice(3, "Older", "Body three", "2026-03-04 10:00:00"),
              notice(11, "Model update <b>ready</b>", "", "")])
        tryCompare(notificationManager, "unreadCount", 2)
        verify(bell.visible)
        compare(findChild(bell, "bellBadgeText").text, "2")
        tryVerify(() => partsTest.shownNotices().length === 1, 10000)
        compare(tray.lastToastNotificationId, 11)
        compare(tray.lastToastRecordingId, 0)

        mouseClick(bell)
        tryCompare(bell.notificationsPopup, "opened", true)
        compare(bell.notificationsPopup.width, 360)
        const list = findChild(bell.notificationsPopup.contentItem, "notificationsList") || bell.notificationsPopup.contentItem
        tryCompare(list, "count", 2)
        // The delegates come with the list's next layout.
        let first = null
        tryVerify(() => { list.forceLayout(); return (first = list.itemAtIndex(0)) !== null }, 5000, "the first notice is shown")
        compare(findChild(first, "noticeTitle").text, "Model update <b>ready</b>")
        compare(findChild(first, "noticeTitle").textFormat, Text.PlainText)
        compare(findChild(first, "noticeBody").visible, false)
        compare(findChild(first, "noticeDate").visible, false)
        compare(notificationManager.unreadCount, 2)
        // The bell closes the open list; everything is read.
        mouseClick(bell)
        tryCompare(bell.notificationsPopup, "visible", false)
        tryCompare(notificationManager, "unreadCount", 0)
        compare(findChild(bell, "bellBadge").visible, false)

        // Another notice while the list is open comes in unread, at the top.
        mouseClick(bell)
        tryCompare(bell.notificationsPopup, "opened", true)
        feed([notice(12, "Newest", "Hello", "2026-03-05 08:00:00")])
        tryCompare(list, "count", 3)
        tryVerify(() => { list.forceLayout(); const row = list.itemAtIndex(0); return row && findChild(row, "noticeTitle").text === "Newest" },
                  5000, "the newest notice shows at the top")
        compare(notificationManager.unreadCount, 1)
        mouseClick(list.itemAtIndex(0))
        tryCompare(bell.notificationsPopup, "visible", false)
        tryCompare(notificationManager, "unreadCount", 0)
        tryVerify(() => host.calls.indexOf("front") >= 0)
    }

    function test_recordingRequested() {
        notificationManager.activateRecording(42)
        compare(host.calls, ["front", "screen:home", "open:42"])
    }

    // "open_models" hides the review screen (no question) and scrolls the settings page to the
    // models on the next turn; any other action only brings the window up.
    function test_openModels() {
        notificationManager.actionRequested("open_models", "")
        compare(host.reviewScreenLoader.visible, false)
        compare(host.calls, ["front", "screen:settings"])
        tryCompare(host.settingsScreenLoader.item, "scrolls", 1)
        compare(center.notificationConsentDialog.opened, false)
        host.calls = []
        host.reviewScreenLoader.visible = true
        notificationManager.actionRequested("open_app", "")
        compare(host.calls, ["front"])
        compare(host.reviewScreenLoader.visible, true)
    }

    // Asked once per run, never beside the summary question, never again once answered.
    function test_question_data() {
        return [
            { tag: "turn on, box ticked", confirm: true, tick: true, marketing: true },
            { tag: "turn on, box unticked", confirm: true, tick: false, marketing: false },
            { tag: "not now", confirm: false, tick: true, marketing: false },
        ]
    }

    function test_question(data) {
        appSettings.notificationsConsentAsked = false
        appSettings.notifyTransactional = true
        appSettings.notifyMarketing = true
        center.consentQuestionShownThisRun = false
        const dialog = center.notificationConsentDialog
        host.summaryQuestionDialog.opened = true
        center.maybeAskAboutNotifications()
        compare(dialog.opened, false)
        host.summaryQuestionDialog.opened = false
        center.maybeAskAboutNotifications()
        tryCompare(dialog, "opened", true)
        // Not dismissable.
        keyClick(Qt.Key_Escape)
        wait(50)
        compare(dialog.opened, true)
        const box = findChild(dialog.contentItem, "marketingConsentCheck")
        compare(box.checked, false)
        if (data.tick)
            mouseClick(box)
        mouseClick(findChild(dialog.contentItem, data.confirm ? "dialogConfirmButton" : "dialogCancelButton"))
        tryCompare(dialog, "opened", false)
        compare(appSettings.notificationsConsentAsked, true)
        compare(appSettings.notifyMarketing, data.marketing)
        compare(appSettings.notifyTransactional, true)
        // Once per run, and once answered never again.
        center.maybeAskAboutNotifications()
        compare(dialog.opened, false)
        center.consentQuestionShownThisRun = false
        center.maybeAskAboutNotifications()
        compare(dialog.opened, false)
    }
}
