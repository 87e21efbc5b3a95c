import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The Document tab: the whole transcript as one text the user edits, saved a second after the
// last change, with "Reset to original"; while this recording's transcript is being written, the
// text recognised so far in a second, read-only area. The saves themselves are the screen's.
ColumnLayout {
    id: view

    property var root: null
    readonly property alias textArea: documentTextArea
    readonly property alias liveText: liveDocumentText
    readonly property alias flickable: documentFlickable
    readonly property bool liveDocumentShown: root ? root.liveDocumentShown : false
    readonly property bool saveFailing: root ? root.transcriptSaveFailing : false
    readonly property bool savePending: root ? root.transcriptSavePending : false
    property bool resetFailed: false

    // "Reset to original": the screen shows the original text again only once the library has
    // dropped the stored edit, and says so when it could not.
    function resetToOriginal() {
        if (root)
            resetFailed = root.resetDocumentToOriginal() === false
    }

    objectName: "documentView"
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: 20

    Connections {
        target: view.root
        function onCurrentRecordingIdChanged() { view.resetFailed = false }
    }

    RowLayout {
        id: statusBarLayout
        objectName: "statusBarLayout"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        visible: view.root ? !view.root.liveActive : true
        spacing: 12

        Text {
            objectName: "documentSaveCaption"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            elide: Text.ElideRight
            // Honest about the second before the save: what is typed then is not stored yet.
            text: view.saveFailing
                  ? qsTr("Your changes could not be saved. Morvid keeps trying.")
                  : view.resetFailed ? qsTr("The original transcript could not be restored. Try again.")
                  : view.savePending ? qsTr("Saving changes…")
                                     : qsTr("All changes are saved automatically")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: view.saveFailing || view.resetFailed ? Colors.error : Colors.textSecondary
        }
        AppButton {
            objectName: "resetButton"
            Layout.preferredHeight: 36
            implicitHeight: 36
            buttonType: AppButton.ButtonType.Tertiary
            text: qsTr("Reset to original")
            visible: view.root ? view.root.currentRecordingHasEdits : false
            onClicked: view.resetToOriginal()
        }
    }

    Rectangle {
        id: documentRect
        objectName: "documentRect"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Colors.surfaceLight
        radius: 12
        border.width: 1
        border.color: Colors.borderLight
        clip: true

        Flickable {
            id: documentFlickable
            objectName: "documentFlickable"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: (view.liveDocumentShown ? liveDocumentText.implicitHeight
                                                   : documentTextArea.implicitHeight) + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            // Keeps the text cursor in view while typing, since the area does not scroll itself.
            function ensureVisible(rect) {
                if (contentY >= rect.y)
                    contentY = rect.y
                else if (contentY + height <= rect.y + rect.height)
                    contentY = rect.y + rect.height - height
            }

            TextArea {
                id: documentTextArea
                objectName: "documentTextArea"
                width: documentFlickable.width
                padding: 16
                // The style sets its own top padding (8), which put the first line against the
                // box's top edge, apart from the 16 on the other sides.
                topPadding: 16
                wrapMode: TextArea.WordWrap
                textFormat: TextEdit.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                background: null
                placeholderText: qsTr("No transcript available")
                // Typing waits until a long text is all there (a save must not store a part of
                // it), and while the text waits for the transcript's rows (typing would replace it).
                readOnly: view.root ? view.root.transcriptionBusy || view.root.documentTextFeed.filling
                                      || view.root.documentAwaitsRows : false
                selectByMouse: true
                visible: !view.liveDocumentShown

                onCursorRectangleChanged: if (activeFocus) documentFlickable.ensureVisible(cursorRectangle)
                onTextChanged: if (view.root) view.root.noteDocumentEdited()
            }

            TextArea {
                id: liveDocumentText
                objectName: "liveDocumentText"
                width: documentFlickable.width
                padding: 16
                topPadding: 16 // as the document's
                wrapMode: TextArea.WordWrap
                textFormat: TextEdit.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                background: null
                readOnly: true
                selectByMouse: true
                visible: view.liveDocumentShown
            }
        }
    }
}
