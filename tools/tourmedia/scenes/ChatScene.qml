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

    RowLayout {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 5
            spacing: 12
            Repeater {
                model: scene.t.cards.slice(0, 4)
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
                    dateWidth: 130
                    statusWidth: 0
                    durationWidth: 80
                }
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            radius: 12
            color: Colors.white
            border.width: 1
            border.color: Colors.border

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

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
                    AppButton { text: scene.t.exportLabel; buttonType: AppButton.ButtonType.Secondary }
                }
                Rectangle {
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: 420
                    implicitWidth: Math.min(420, qText.implicitWidth + 32)
                    implicitHeight: qText.implicitHeight + 24
                    radius: 12
                    color: Colors.blue
                    Text {
                        id: qText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, 388)
                        text: scene.t.question
                        wrapMode: Text.WordWrap
                        font.family: Typography.fontFamily
                        font.pixelSize: 15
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
                            font.pixelSize: 15
                            lineHeight: 1.3
                            color: Colors.textPrimary
                        }
                        StatusChip { label: scene.t.source; tint: Colors.blue; background: Colors.iconBackground }
                    }
                }
                Item { Layout.fillHeight: true }
            }

            // The export menu, open.
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 70
                width: 200
                height: exportColumn.implicitHeight + 16
                radius: 10
                color: Colors.white
                border.width: 1
                border.color: Colors.border
                Column {
                    id: exportColumn
                    anchors.centerIn: parent
                    width: parent.width - 16
                    Repeater {
                        model: scene.t.exports
                        delegate: Rectangle {
                            required property string modelData
                            required property int index
                            width: exportColumn.width
                            height: 36
                            radius: 6
                            color: index === 0 ? Colors.surfaceLight : "transparent"
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 12
                                text: modelData
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                color: Colors.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
