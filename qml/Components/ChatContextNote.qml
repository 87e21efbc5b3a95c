import QtQuick
import QtQuick.Layouts
import "../UIKit"

// Under the scope chips: the note that a long recording was read in excerpts, and the two
// actions on the conversation, "Select" and "Clear questions" (hidden while an answer is written).
RowLayout {
    id: noteRow

    property var root: null
    property Item chatArea: null

    readonly property bool hasTurns: root !== null && (root.chatMessagesModel || []).length > 0
    readonly property bool excerpts: chatEngine.contextMode === "excerpts"
    readonly property bool linksShown: hasTurns && !chatEngine.generating

    spacing: 8

    Text {
        objectName: "longRecordingNote"
        Layout.fillWidth: true
        visible: noteRow.excerpts
        text: qsTr("Long recording: answers use the summary and the passages most relevant to each question.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.smallSize
        color: Colors.textSecondary
    }

    Item {
        Layout.fillWidth: true
        visible: !noteRow.excerpts
    }

    ChatLink {
        objectName: "selectLink"
        Layout.alignment: Qt.AlignTop
        visible: noteRow.linksShown
        text: qsTr("Select")
        onClicked: noteRow.root.enterChatSelection()
    }

    ChatLink {
        objectName: "clearQuestionsLink"
        Layout.alignment: Qt.AlignTop
        visible: noteRow.linksShown
        text: qsTr("Clear questions")
        onClicked: {
            chatEngine.clearHistory()
            noteRow.root.setChatMessages([])
            noteRow.chatArea.streamingContent = ""
        }
    }
}
