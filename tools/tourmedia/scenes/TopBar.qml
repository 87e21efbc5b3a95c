import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"

// The main window's top bar as the tour shows it: logo, search and the settings button.
Rectangle {
    property string query: ""
    property var t
    height: 64
    color: Colors.white

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Colors.borderLight
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 16

        Image {
            source: "qrc:/Images/General/Logo.png"
            sourceSize: Qt.size(36, 36)
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
        }
        Text {
            text: "Morvid"
            font.family: Typography.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }
        Item { Layout.fillWidth: true }
        SearchBar {
            Layout.preferredWidth: 320
            placeholderText: t.search
            text: query
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            radius: 8
            color: Colors.white
            border.width: 1
            border.color: Colors.border
            Image {
                anchors.centerIn: parent
                source: "qrc:/Images/General/Settings.png"
                sourceSize: Qt.size(20, 20)
            }
        }
    }
}
