import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The transcripts that re-runs with other models replaced, newest first, for reading and copying.
// The list is the review screen's `previousTranscripts`; nothing here changes the library.
Dialog {
    id: dialog

    property var review: null

    // The card of entry `index`, or null.
    function card(index) {
        return cards.itemAt(index)
    }

    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 760) - 80, 680)
    height: Math.min((parent ? parent.height : 680) - 120, 560)
    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: qsTr("Previous transcripts")
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: qsTr("Kept when this recording was re-run with a different model, so you can compare them.")
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            clip: true
            contentWidth: availableWidth

            Column {
                width: scroller.availableWidth
                spacing: 8

                Repeater {
                    id: cards
                    objectName: "previousTranscriptCards"
                    model: dialog.review ? dialog.review.previousTranscripts : []

                    Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        property bool expanded: false
                        readonly property string edited: modelData.editedText ? modelData.editedText : ""
                        objectName: "previousTranscriptCard_" + index
                        width: parent ? parent.width : 0
                        height: cardColumn.implicitHeight + 24
                        radius: 8
                        color: Colors.surfaceLight
                        border.width: 1
                        border.color: Colors.border

                        ColumnLayout {
                            id: cardColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 12
                            spacing: 8

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        objectName: "cardModelName"
                                        Layout.fillWidth: true
                                        text: dialog.review ? dialog.review.modelDisplayName(card.modelData.modelId) : ""
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        font.weight: Font.DemiBold
                                        color: Colors.textPrimary
                                    }
                                    Text {
                                        objectName: "cardDate"
                                        Layout.fillWidth: true
                                        text: Dates.dayAndTime(card.modelData.archivedAt)
                                              + (card.edited.length > 0 ? qsTr(" (includes your edits)") : "")
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.captionSize
                                        color: Colors.textSecondary
                                    }
                                }
                                AppButton {
                                    objectName: "cardToggle"
                                    buttonType: AppButton.ButtonType.Tertiary
                                    leftPadding: 12
                                    rightPadding: 12
                                    text: card.expanded ? qsTr("Hide") : qsTr("Show")
                                    onClicked: card.expanded = !card.expanded
                                }
                            }

                            TextArea {
                                objectName: "cardText"
                                visible: card.expanded
                                Layout.fillWidth: true
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                textFormat: TextEdit.PlainText
                                text: card.edited.length > 0 ? card.edited : (card.modelData.text ? card.modelData.text : "")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                color: Colors.textPrimary
                                padding: 0
                                background: null
                            }
                        }
                    }
                }
            }
        }

        AppButton {
            objectName: "previousCloseButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            buttonType: AppButton.ButtonType.Secondary
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
