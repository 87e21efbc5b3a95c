import QtQuick
import QtQuick.Controls

// The search field of the library and the processing queue. Escape first clears the text, then
// leaves the field, and never reaches the screen around it.
Rectangle {
    id: root

    property alias placeholderText: textInput.placeholderText
    property alias text: textInput.text

    signal searchTextChanged(string text)

    height: 48
    color: Colors.white
    border.width: 1
    border.color: Colors.borderLight
    radius: 8

    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/Images/General/Search.png"
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        TextField {
            id: textInput
            objectName: "searchInput"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40
            // The Material field leaves room for an underline below the text; without one the
            // text centres on the icon.
            topPadding: 0
            bottomPadding: 0
            topInset: 0
            bottomInset: 0
            verticalAlignment: TextInput.AlignVCenter
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
            placeholderTextColor: Colors.textSecondary
            background: Rectangle {
                color: "transparent"
            }

            onTextChanged: root.searchTextChanged(text)
            Keys.onEscapePressed: event => {
                if (text.length > 0)
                    text = ""
                else
                    focus = false
                event.accepted = true
            }
        }
    }
}
