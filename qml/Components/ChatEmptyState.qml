import QtQuick
import "../UIKit"

// What an empty conversation offers: what can be asked in the current scope, and four suggested
// questions that are sent with one click.
Column {
    id: emptyState

    property var root: null
    property Item chatArea: null

    readonly property string scope: chatEngine.scope
    readonly property bool ready: chatArea !== null && chatArea.transcriptReady

    objectName: "chatEmptyState"
    visible: root !== null && chatArea !== null && (root.chatMessagesModel || []).length === 0 && !chatArea.streaming
    spacing: 10
    topPadding: root !== null && root.summaryContent !== "" ? 8 : 24

    Text {
        objectName: "emptyHeading"
        width: parent.width
        text: emptyState.scope === "all" ? qsTr("Ask anything about all your recordings")
            : emptyState.scope === "folder" ? qsTr("Ask anything about the recordings in \"%1\"").arg(chatEngine.folderName)
            : qsTr("Ask anything about this meeting")
        textFormat: Text.PlainText
        // Wraps: a folder's name can be of any length, and one line would cut it (or the
        // question before it) at the panel's width.
        wrapMode: Text.Wrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
    }

    Text {
        objectName: "emptyLine"
        width: parent.width
        text: emptyState.scope === "all"
              ? qsTr("Morvid finds the recordings that match your question and cites them. Everything stays on this computer.")
              : emptyState.scope === "folder"
                ? qsTr("Answers come only from this folder's recordings, with the ones used cited. Everything stays on this computer.")
                : qsTr("Answers come from the transcript and stay on this computer.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.textSecondary
    }

    Flow {
        objectName: "suggestionsFlow"
        width: parent.width
        spacing: 8

        Repeater {
            model: emptyState.chatArea ? emptyState.chatArea.suggestions : []

            delegate: ChatPill {
                objectName: "suggestion_" + index
                text: modelData
                labelSize: Typography.captionSize
                maximumWidth: parent.width
                // A long question (German, a narrow panel) wraps inside its pill, whole.
                wrapLabel: true
                active: emptyState.ready
                opacity: emptyState.ready ? 1.0 : 0.5
                onClicked: emptyState.chatArea.submit(modelData)
            }
        }
    }
}
