import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"
import "fixtures.js" as Fixtures

// Step 3 of the tour: a transcript whose speakers are told apart and then named, and the summary
// written beside it. 14.2 s: segments by 2.4 s, the first speaker named by 5 s, the second by
// 7.8 s, the summary from 8.5 s.
Rectangle {
    id: scene
    property real time: 0
    property real stillTime: 14.0
    readonly property var t: Fixtures.forLanguage(tourLanguage)
    readonly property var speakerColors: [Colors.blue, "#B4540C"]
    color: Colors.surfaceLight

    function speakerName(speaker) {
        if (speaker === 0)
            return time >= 5.0 ? t.nameA : t.speakerA
        return time >= 7.8 ? t.nameB : t.speakerB
    }
    function typed(text, startsAt, perSecond) {
        const chars = Math.floor((time - startsAt) * perSecond)
        return chars <= 0 ? "" : text.substring(0, chars)
    }

    TopBar { id: bar; width: parent.width; t: scene.t }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16

        Rectangle {
            id: transcriptPanel
            width: (parent.width - 16) * 0.58
            height: parent.height
            radius: 12
            color: Colors.white
            border.width: 1
            border.color: Colors.border

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 12

                Text {
                    text: scene.t.transcript
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }

                Repeater {
                    id: segments
                    model: scene.t.segments
                    delegate: RowLayout {
                        id: segment
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 14
                        opacity: Math.max(0, Math.min(1, (scene.time - index * 0.4) / 0.3))

                        ColumnLayout {
                            Layout.preferredWidth: 104
                            Layout.minimumWidth: 104
                            Layout.maximumWidth: 104
                            Layout.alignment: Qt.AlignTop
                            spacing: 4
                            Rectangle {
                                implicitWidth: chipText.implicitWidth + 20
                                implicitHeight: 26
                                radius: 13
                                color: Qt.lighter(scene.speakerColors[segment.modelData[0]], 1.9)
                                border.width: 1
                                border.color: scene.speakerColors[segment.modelData[0]]
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: scene.speakerName(segment.modelData[0])
                                    font.family: Typography.fontFamily
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: scene.speakerColors[segment.modelData[0]]
                                }
                            }
                            Text {
                                text: segment.modelData[1]
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            text: segment.modelData[2]
                            wrapMode: Text.WordWrap
                            font.family: Typography.fontFamily
                            font.pixelSize: 14
                            lineHeight: 1.3
                            color: Colors.textPrimary
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }

            // Naming a speaker: the field opens at the first chip of that speaker.
            Rectangle {
                readonly property bool second: scene.time >= 6.0
                visible: (scene.time >= 3.0 && scene.time < 5.0) || (scene.time >= 6.0 && scene.time < 7.8)
                readonly property Item anchorSegment: segments.count > 1 ? segments.itemAt(second ? 1 : 0) : null
                x: 20
                y: anchorSegment ? anchorSegment.y + 52 : 0
                width: 260
                height: 90
                radius: 10
                color: Colors.white
                border.width: 1
                border.color: Colors.blue
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 8
                    Text {
                        text: scene.t.rename
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.weight: Font.DemiBold
                        color: Colors.textSecondary
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 34
                        radius: 6
                        border.width: 1
                        border.color: Colors.border
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 10
                            text: parent.parent.parent.second ? scene.typed(scene.t.nameB, 6.4, 5) : scene.typed(scene.t.nameA, 3.4, 5)
                            font.family: Typography.fontFamily
                            font.pixelSize: 15
                            color: Colors.textPrimary
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.left: transcriptPanel.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            height: parent.height
            radius: 12
            color: Colors.white
            border.width: 1
            border.color: Colors.border

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 12

                RowLayout {
                    spacing: 12
                    Image {
                        source: "qrc:/Images/General/AI.png"
                        sourceSize: Qt.size(22, 22)
                    }
                    Text {
                        text: scene.t.summary
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.subheadingSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    StatusChip {
                        visible: scene.time >= 8.5
                        label: scene.t.preset
                        tint: Colors.blue
                        background: Colors.iconBackground
                    }
                }
                Repeater {
                    model: scene.t.bullets
                    delegate: Item {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        implicitHeight: bulletText.implicitHeight
                        visible: scene.time >= 8.8 + index
                        Rectangle {
                            y: 7
                            width: 6; height: 6; radius: 3
                            color: Colors.green
                        }
                        Text {
                            id: bulletText
                            x: 16
                            width: parent.width - 16
                            text: scene.typed(modelData, 8.8 + index, 70)
                            wrapMode: Text.WordWrap
                            font.family: Typography.fontFamily
                            font.pixelSize: 14
                            lineHeight: 1.3
                            color: Colors.textPrimary
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
