import QtQuick
import QtQuick.Controls
import "../UIKit"

// The question field under the conversation: it grows with the text between one line and
// 140 px, sends on Enter (Shift+Enter breaks the line) and its round button sends, or stops the
// answer while one is being written.
Rectangle {
    id: frame

    property Item chatArea: null
    readonly property alias input: chatInput
    readonly property alias sendButton: chatSendButton

    height: composerScroll.height + 16
    radius: 16
    color: Colors.white
    border.width: 1
    border.color: chatInput.activeFocus ? Colors.blue : Colors.border

    ScrollView {
        id: composerScroll
        objectName: "composerScroll"
        x: 4
        y: 8
        width: chatSendButton.x - 8 - x
        height: Math.min(140, Math.max(36, chatInput.contentHeight + 12))
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: chatInput.contentHeight + 12 > 140 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

        TextArea {
            id: chatInput
            objectName: "chatInput"
            enabled: !chatEngine.loading
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            textFormat: TextEdit.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
            leftPadding: 10
            rightPadding: 6
            topPadding: 6
            bottomPadding: 6
            leftInset: 0
            rightInset: 0
            topInset: 0
            bottomInset: 0
            background: null
            placeholderTextColor: Colors.textSecondary
            placeholderText: frame.chatArea === null ? ""
                             : frame.chatArea.transcriptReady ? qsTr("Ask about this meeting…")
                             : frame.chatArea.transcribing ? qsTr("You can ask once the transcript is ready…")
                             : qsTr("Transcribe this recording to ask about it")

            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        && !(event.modifiers & Qt.ShiftModifier)) {
                    event.accepted = true
                    frame.chatArea.submit(chatInput.text)
                }
            }
        }
    }

    Rectangle {
        id: chatSendButton
        objectName: "chatSendButton"

        readonly property bool canSend: chatInput.text.trim() !== "" && !chatEngine.loading
                                        && frame.chatArea !== null && frame.chatArea.transcriptReady
        readonly property bool stopping: chatEngine.generating

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        width: 32
        height: 32
        radius: 16
        color: stopping ? Colors.textPrimary : canSend ? Colors.blue : Colors.borderLight

        Image {
            objectName: "chatSendIcon"
            anchors.centerIn: parent
            width: chatSendButton.stopping ? 14 : 18
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(32, 32)
            source: chatSendButton.stopping ? "qrc:/Images/General/StopLight.svg"
                  : chatSendButton.canSend ? "qrc:/Images/General/SendLight.svg"
                  : "qrc:/Images/General/Send.svg"
        }

        MouseArea {
            objectName: "chatSendMouse"
            anchors.fill: parent
            cursorShape: chatSendButton.stopping || chatSendButton.canSend ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (chatEngine.generating)
                    chatEngine.stopGeneration()
                else
                    frame.chatArea.submit(chatInput.text)
            }
        }
    }
}
