import QtQuick
import QtQuick.Controls
import "../UIKit"

// The bell of the top bar: the notification inbox behind it, an unread badge on it. Closing the
// list, whichever way, marks every notice read. Hidden while the inbox is empty.
Rectangle {
    id: bellButton

    readonly property alias notificationsPopup: notificationsPopup
    readonly property int unread: notificationManager.unreadCount

    // The date of a notice: the server's UTC time ("yyyy-MM-dd hh:mm:ss") as a local short date.
    function noticeDate(createdAt) {
        if (!createdAt)
            return ""
        const date = new Date(String(createdAt).replace(" ", "T") + "Z")
        if (isNaN(date.getTime()))
            return ""
        return date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }

    function badgeText(count) {
        return count > 9 ? "9+" : String(count)
    }

    objectName: "bellButton"
    visible: notificationManager.items.length > 0
    implicitWidth: 38
    implicitHeight: 38
    radius: 8
    border.width: 1
    border.color: notificationsPopup.opened ? Colors.blue : Colors.border
    color: notificationsPopup.opened ? Colors.iconBackground : (bellMouse.containsMouse ? Colors.surfaceLight : "transparent")

    Image {
        anchors.centerIn: parent
        width: 18
        height: 18
        sourceSize: Qt.size(18, 18)
        source: "qrc:/Images/General/Bell.svg"
    }

    Rectangle {
        objectName: "bellBadge"
        visible: bellButton.unread > 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -4
        anchors.rightMargin: -4
        height: 16
        radius: 8
        width: Math.max(16, badgeLabel.implicitWidth + 8)
        color: Colors.red

        Text {
            id: badgeLabel
            objectName: "bellBadgeText"
            anchors.centerIn: parent
            text: bellButton.badgeText(bellButton.unread)
            color: Colors.white
            font.family: Typography.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        id: bellMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        // A press on the bell is a press outside the open list, which closes it before the bell
        // sees the press: that press must not open it again.
        property bool closedByThisPress: false
        property bool wasOpen: false
        onPressed: wasOpen = notificationsPopup.opened || closedByThisPress
        onClicked: {
            if (notificationsPopup.opened)
                notificationsPopup.close()
            else if (!wasOpen)
                notificationsPopup.open()
        }
    }

    ToolTip {
        visible: bellMouse.containsMouse && !notificationsPopup.opened
        delay: 600
        text: qsTr("Notifications")
    }

    Popup {
        id: notificationsPopup
        objectName: "notificationsPopup"

        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: 360
        height: Math.min(notificationsList.contentHeight + 2, 440, room)
        x: bellButton.width - width
        y: bellButton.height + 8
        padding: 1

        // In a small window the list ends above the window's bottom edge and scrolls.
        property real room: 440

        onAboutToShow: {
            const window = bellButton.Window.window
            if (window)
                room = Math.max(120, window.height - bellButton.mapToItem(null, 0, bellButton.height + 8).y - 8)
        }
        onAboutToHide: {
            bellMouse.closedByThisPress = true
            Qt.callLater(() => bellMouse.closedByThisPress = false)
        }
        onClosed: notificationManager.markAllRead()

        background: Rectangle {
            color: Colors.white
            radius: 12
            border.width: 1
            border.color: Colors.borderLight
        }

        contentItem: ListView {
            id: notificationsList
            objectName: "notificationsList"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: notificationManager.items
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: entry

                required property var modelData
                required property int index

                objectName: "notice_" + index
                width: ListView.view.width
                height: textColumn.implicitHeight + 24
                radius: 12
                color: entryMouse.containsMouse ? Colors.surfaceLight : (modelData.read ? "transparent" : Colors.blueBg)

                Rectangle {
                    visible: entry.index > 0
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    height: 1
                    color: Colors.borderLight
                }

                Column {
                    id: textColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 4

                    Text {
                        objectName: "noticeTitle"
                        width: parent.width
                        text: entry.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "noticeBody"
                        width: parent.width
                        visible: text.length > 0
                        text: entry.modelData.body
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                    Text {
                        objectName: "noticeDate"
                        width: parent.width
                        visible: text.length > 0
                        text: bellButton.noticeDate(entry.modelData.createdAt)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }

                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const id = entry.modelData.id
                        notificationsPopup.close()
                        notificationManager.activate(id)
                    }
                }
            }
        }
    }
}
