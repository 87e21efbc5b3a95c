import QtQuick
import "../UIKit"
import "ChatText.js" as ChatText

// One turn of the conversation: a question as a plain-text bubble on the right, an answer as
// Markdown over the full width with the recordings it cites as chips and a Copy pill on hover.
// In selection mode a left click anywhere on the turn picks it; outside it a right click opens
// the turn menu. The answer being written is shown by the same turn, with a caret and none of
// that, so that once written it stays on screen as it is: the same blocks, in the same place.
Item {
    id: chatTurn

    property var root: null
    property var message: ({})
    property int turnIndex: -1
    // The answer is still being written; `caret` shows the blinking caret behind it meanwhile.
    property bool streaming: false
    property bool caret: false

    readonly property bool isUser: message.role === "user"
    readonly property bool selectionMode: root !== null && root.chatSelectionMode && !streaming
    readonly property bool selected: selectionMode && root.isChatMessageSelected(turnIndex)
    readonly property real gutter: selectionMode ? 32 : 0

    objectName: "chatTurn_" + turnIndex
    height: isUser ? userBubble.height : assistantBlock.height

    Rectangle {
        objectName: "selectionBand"
        visible: chatTurn.selected
        x: -8
        y: -6
        width: parent.width + 16
        height: parent.height + 12
        radius: 10
        color: Colors.blueBg
    }

    ChatCheckCircle {
        objectName: "checkCircle"
        visible: chatTurn.selectionMode
        y: 2
        checked: chatTurn.selected
    }

    Rectangle {
        id: userBubble
        objectName: "userBubble"
        visible: chatTurn.isUser
        anchors.right: parent.right
        width: Math.min(userText.implicitWidth + 28, chatTurn.width * 0.78)
        height: userText.height + 20
        radius: 16
        color: Colors.iconBackground

        Text {
            id: userText
            objectName: "userText"
            x: 14
            y: 10
            width: parent.width - 28
            text: chatTurn.isUser ? chatTurn.message.content : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            lineHeight: 1.4
            color: Colors.textPrimary
        }
    }

    Item {
        id: assistantBlock
        objectName: "assistantBlock"

        readonly property var citations: chatTurn.isUser || chatTurn.streaming ? [] : chatEngine.citationsFor(chatTurn.message.content)

        visible: !chatTurn.isUser
        x: chatTurn.gutter
        width: chatTurn.width - chatTurn.gutter
        height: assistantText.height + sourcesFlow.height + sourcesFlow.topPadding + copyRow.height + 4

        // The Markdown converted off the window thread with HTML off; only the blocks in view
        // are laid out.
        ChatStreamingText {
            id: assistantText
            objectName: chatTurn.streaming ? "streamingText" : "assistantText"
            width: parent.width
            content: chatTurn.isUser ? "" : chatTurn.message.content
            caret: chatTurn.streaming && chatTurn.caret
            flickable: chatTurn.root !== null ? chatTurn.root.chatScrollArea : null
            onLinkActivated: link => {
                if (ChatText.isOpenableLink(link))
                    Qt.openUrlExternally(link)
            }
        }

        // Above the text, which would otherwise keep the pointer to itself; it takes no button,
        // so clicks reach the links, chips and pill under it.
        MouseArea {
            id: assistantHover
            objectName: "assistantHover"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            cursorShape: assistantText.linkAt(mouseX, mouseY) !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        Flow {
            id: sourcesFlow
            objectName: "sourcesFlow"
            readonly property real topPadding: visible ? 6 : 0
            anchors.top: assistantText.bottom
            anchors.topMargin: topPadding
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: assistantBlock.citations.length > 0
            spacing: 6

            Repeater {
                model: assistantBlock.citations

                delegate: ChatPill {
                    objectName: "sourceChip_" + modelData.id
                    text: "#" + modelData.id + "  " + modelData.title
                    horizontalMargin: 20
                    verticalMargin: 10
                    maximumWidth: sourcesFlow.width
                    onClicked: {
                        if (modelData.id !== chatTurn.root.currentRecordingId)
                            chatTurn.root.loadRecording(modelData.id)
                    }
                }
            }
        }

        Row {
            id: copyRow
            objectName: "copyRow"
            anchors.top: sourcesFlow.bottom
            anchors.topMargin: 4
            spacing: 6
            // Its room is kept while the answer is written: the finished turn is no taller.
            enabled: !chatTurn.streaming
            opacity: enabled && (assistantHover.containsMouse || copyPill.hovered) ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 120 } }

            ChatPill {
                id: copyPill
                objectName: "copyPill"
                text: qsTr("Copy")
                onClicked: chatTurn.root.copyChatMessageToClipboard(chatTurn.message.content)
            }
        }
    }

    MouseArea {
        objectName: "turnContextArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: !chatTurn.selectionMode && !chatTurn.streaming
        onClicked: {
            chatTurn.root.chatMessageMenu.turnIndex = chatTurn.turnIndex
            chatTurn.root.chatMessageMenu.popup()
        }
    }

    MouseArea {
        objectName: "turnPickArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        enabled: chatTurn.selectionMode
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => chatTurn.root.toggleChatSelection(chatTurn.turnIndex, (mouse.modifiers & Qt.ShiftModifier) !== 0)
    }
}
