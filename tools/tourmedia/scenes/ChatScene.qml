import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"
import "fixtures.js" as Fixtures

// Step 4 of the tour: a question across the library answered with its source, a search inside
// transcripts and the export choices.
Rectangle {
    id: scene
    property real time: 0
    property real stillTime: 0
    readonly property var t: Fixtures.forLanguage(tourLanguage)
    color: Colors.surfaceLight

    TopBar { id: bar; width: parent.width; t: scene.t; query: scene.t.query }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16

        ColumnLayout {
            id: rows
            width: (parent.width - 16) * 0.5
            height: parent.height
            spacing: 12
            Repeater {
                model: scene.t.cards.slice(0, 5)
                delegate: RecordingRow {
                    required property var modelData
                    Layout.fillWidth: true
                    title: modelData[0]
                    subtitle: modelData[1]
                    dateText: modelData[2]
                    durationText: modelData[3]
                    statusText: modelData[4]
                    hasTranscription: true
                    hasSummary: true
                    dateWidth: 0
                    statusWidth: 0
                    durationWidth: 60
                }
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            anchors.left: rows.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            height: parent.height
            radius: 12
            color: Colors.white
            border.width: 1
            border.color: Colors.border

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    Image { source: "qrc:/Images/General/AI.png"; sourceSize: Qt.size(22, 22) }
                    Text {
                        Layout.fillWidth: true
                        text: scene.t.ask
                        font.family: Typography.fontFamily
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                }
                Rectangle {
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: 320
                    implicitWidth: Math.min(320, qText.implicitWidth + 32)
                    implicitHeight: qText.implicitHeight + 24
                    radius: 12
                    color: Colors.blue
                    Text {
                        id: qText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, 288)
                        text: scene.t.question
                        wrapMode: Text.WordWrap
                        font.family: Typography.fontFamily
                        font.pixelSize: 14
                        color: Colors.white
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: answerColumn.implicitHeight + 28
                    radius: 12
                    color: Colors.surfaceLight
                    border.width: 1
                    border.color: Colors.borderLight
                    ColumnLayout {
                        id: answerColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 14
                        spacing: 10
                        Text {
                            Layout.fillWidth: true
                            text: scene.t.answer
                            wrapMode: Text.WordWrap
                            font.family: Typography.fontFamily
                            font.pixelSize: 14
                            lineHeight: 1.3
                            color: Colors.textPrimary
                        }
                        StatusChip { label: scene.t.source; tint: Colors.blue; background: Colors.iconBackground }
                    }
                }
                Item { Layout.fillHeight: true }
                // Export: the formats a recording leaves the program in.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppButton { text: scene.t.exportLabel; buttonType: AppButton.ButtonType.Secondary; leftPadding: 16; rightPadding: 16 }
                    Repeater {
                        model: scene.t.exports.slice(0, 3)
                        delegate: StatusChip {
                            required property string modelData
                            label: modelData
                            tint: Colors.textSecondary
                            background: Colors.surfaceLight
                        }
                    }
                }
            }

        }
    }
}
