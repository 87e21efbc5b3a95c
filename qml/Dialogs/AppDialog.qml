import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The one modal dialog for a confirmation or one line of text. Only the buttons, Return and
// Escape in the field, and Return or Enter in a notice with its one button, emit
// confirmed/cancelled; closing by the close policy or close() emits nothing.
Dialog {
    id: root

    property string message: ""
    property string confirmText: qsTr("Confirm")
    property string cancelText: qsTr("Cancel")
    property bool showCancel: true
    property bool dismissable: true
    property bool destructive: false
    property bool inputMode: false
    property bool inputAllowEmpty: false
    property string inputPlaceholder: ""
    property string inputValue: ""
    property alias extraContent: extraHolder.data

    // A button's text in half of the dialog: a long one goes on a second line rather than being cut
    // ("Morvid geöffnet lassen" in 148 px); two lines of body text fit the 40 px button.
    component ButtonLabel: Text {
        textFormat: Text.PlainText
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        font.weight: Typography.bodyWeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    signal confirmed(string text)
    signal cancelled()

    function _commit() {
        const text = inputMode ? inputField.text.trim() : ""
        if (inputMode && text.length === 0 && !inputAllowEmpty)
            return
        confirmed(text)
        close()
    }

    function _cancel() {
        cancelled()
        close()
    }

    anchors.centerIn: parent
    width: 400
    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: dismissable ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    onOpened: {
        if (inputMode) {
            inputField.text = inputValue
            inputField.forceActiveFocus()
            inputField.selectAll()
        } else if (!showCancel) {
            body.forceActiveFocus()
        }
    }

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    header: Text {
        objectName: "dialogTitle"
        text: root.title
        textFormat: Text.PlainText
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        bottomPadding: 0
        font.family: Typography.fontFamily
        font.pixelSize: Typography.subheadingSize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
        wrapMode: Text.Wrap
    }

    contentItem: ColumnLayout {
        id: body
        spacing: 0

        // A notice with its one button: Return and Enter close it as the button does.
        Keys.onPressed: event => {
            if (!root.showCancel && !root.inputMode && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                event.accepted = true
                root._commit()
            }
        }

        Text {
            objectName: "dialogMessage"
            visible: root.message.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.message
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }

        TextField {
            id: inputField
            objectName: "dialogInput"
            visible: root.inputMode
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            placeholderText: root.inputPlaceholder
            // The Material field is drawn for an underline; in the framed box the text needs room.
            leftPadding: 12
            rightPadding: 12
            topPadding: 10
            bottomPadding: 10
            topInset: 0
            bottomInset: 0
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            background: Rectangle {
                color: Colors.white
                radius: 8
                border.width: 1
                border.color: inputField.activeFocus ? Colors.green : Colors.border
            }
            // Return only: the keypad's Enter is not bound to confirming.
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return) {
                    event.accepted = true
                    root._commit()
                } else if (event.key === Qt.Key_Escape) {
                    event.accepted = true
                    root._cancel()
                }
            }
        }

        ColumnLayout {
            id: extraHolder
            objectName: "dialogExtra"
            visible: children.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 8
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
            spacing: 8

            AppButton {
                objectName: "dialogCancelButton"
                visible: root.showCancel
                Layout.fillWidth: true
                // Equal shares whatever the two texts.
                Layout.preferredWidth: 1
                // Half a dialog is narrow: the text, centred, gets the room the kit's padding
                // would take ("Nein, das mache ich selbst" in 520 px).
                leftPadding: 12
                rightPadding: 12
                buttonType: AppButton.ButtonType.Secondary
                text: root.cancelText
                onClicked: root._cancel()
                contentItem: ButtonLabel {
                    objectName: "appButtonText"
                    text: root.cancelText
                    color: Colors.textSecondary
                }
            }

            AppButton {
                id: confirmButton
                objectName: "dialogConfirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                leftPadding: 12
                rightPadding: 12
                text: root.confirmText
                onClicked: root._commit()
                background: Rectangle {
                    objectName: "confirmBackground"
                    implicitHeight: 40
                    radius: 8
                    color: root.destructive ? (confirmButton.hovered ? Colors.destructiveHover : Colors.destructive)
                                            : Colors.green
                }
                contentItem: ButtonLabel {
                    text: root.confirmText
                    color: Colors.white
                }
            }
        }
    }
}
