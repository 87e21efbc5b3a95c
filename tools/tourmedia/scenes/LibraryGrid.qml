import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"

// The library's recordings as cards, three a row; `fresh` puts a new recording first.
Item {
    property var t
    property bool fresh: false
    property string freshStatus: ""
    property real freshOpacity: 1

    Text {
        id: heading
        x: 24
        y: 18
        text: t.heading
        font.family: Typography.fontFamily
        font.pixelSize: Typography.sectionHeadingSize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
    }

    GridLayout {
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        columns: 2
        columnSpacing: 14
        rowSpacing: 14

        Repeater {
            model: (fresh ? [[t.newTitle, t.liveLines.join(" "), t.today, "00:12", freshStatus]] : []).concat(t.cards).slice(0, 6)
            delegate: RecordingCard {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: modelData[0]
                description: modelData[1]
                date: modelData[2]
                duration: modelData[3]
                statusText: modelData[4]
                hasTranscription: true
                hasSummary: modelData[4] === t.cards[0][4]
                recordingType: index % 3 === 1 ? "app" : "transcription"
                opacity: fresh && index === 0 ? freshOpacity : 1
            }
        }
    }
}
