import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"
import "ChatText.js" as ChatText

// The review screen's right column: the summary as the first turn, the questions and answers, scope,
// copying, turn selection and the composer. It reads and drives the screen through `root`, and
// hands the screen the items its functions touch (`chatArea`, `chatInput`) by assigning the
// screen's properties of the same names when it is completed.
Item {
    id: panel

    property var root: null

    visible: root !== null && root.chatShown

    // The screen places and sizes the panel, its margins included (35 % of the row, or a sheet
    // over the transcript in a narrow window).
    ColumnLayout {
        id: chatSidebar

        readonly property var root: panel.root

        objectName: "chatSidebar"
        anchors.fill: parent
        spacing: 24

        Component.onCompleted: {
            if (!root)
                return
            const handed = { chatArea: chatArea, chatInput: composer.input, chatScrollArea: chatScrollArea,
                             chatMessagesColumn: chatMessagesColumn, chatCopyToast: chatCopyToast }
            for (const name in handed) {
                if (name in root)
                    root[name] = handed[name]
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12

            Text {
                objectName: "chatHeading"
                Layout.fillWidth: true
                text: qsTr("Summary & chat")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Typography.fontFamily
                font.pixelSize: Typography.subheadingSize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }

            Rectangle {
                id: chatArea
                objectName: "chatArea"

                property string streamingContent: ""
                property bool followTail: true
                // How often the user has taken hold of the list (a drag, a flick, a wheel turn).
                property int holds: 0
                property bool cursorOn: true
                property int statusDots: 1
                readonly property bool streaming: chatEngine.generating || streamingContent.trim() !== ""
                readonly property bool transcribing: chatSidebar.root !== null
                                                     && (chatSidebar.root.processingStatus === "pending"
                                                         || chatSidebar.root.processingStatus === "transcribing")
                readonly property bool transcriptReady: !transcribing && (chatEngine.hasTranscript || chatEngine.scope !== "recording")
                readonly property var suggestions: [
                    qsTr("Summarize the key decisions"),
                    qsTr("What were the action items?"),
                    qsTr("Which questions were left open?"),
                    qsTr("What did each participant commit to?")
                ]
                readonly property bool waiting: streaming && streamingContent.trim() === ""
                // The turns shown: the screen's conversation and, while it is written, the answer
                // (ChatText.syncTurnRows).
                ListModel {
                    id: turnRows
                }

                function syncTurns() {
                    ChatText.syncTurnRows(turnRows, chatSidebar.root ? chatSidebar.root.chatMessagesModel : [],
                                          streamingContent)
                }
                onStreamingContentChanged: syncTurns()
                Component.onCompleted: syncTurns()

                readonly property string waitingText: {
                    if (!chatEngine.loading)
                        return qsTr("Thinking")
                    const titles = chatEngine.searchedRecordings
                    if (titles.length > 0)
                        return qsTr("Reading %n recording(s): %1", "", titles.length).arg(titles.join(", "))
                    return chatEngine.scope !== "recording" ? qsTr("Searching your recordings") : qsTr("Reading the transcript")
                }

                // A question from the composer or a suggestion. Refused without a trace while the engine
                // is busy or there is nothing to ask about; the composer then keeps its text.
                function submit(text) {
                    const question = String(text === undefined || text === null ? "" : text).trim()
                    if (question === "" || chatEngine.generating || chatEngine.loading || !transcriptReady)
                        return
                    const screen = chatSidebar.root
                    screen.appendChatMessage("user", question)
                    streamingContent = ""
                    followTail = true
                    composer.input.text = ""
                    screen.scrollChatToEnd()
                    chatEngine.sendMessage(question)
                }

                // Whether content at `top` (in the scroll area's content) of `extent` lies within a
                // screen of what is shown.
                function nearView(top, extent) {
                    return top + extent >= chatScrollArea.contentY - chatScrollArea.height
                           && top <= chatScrollArea.contentY + 2 * chatScrollArea.height
                }

                function openLink(link) {
                    if (ChatText.isOpenableLink(link))
                        Qt.openUrlExternally(link)
                }

                // The engine's signals reach the list only while this area is on screen.
                function signalsLetThrough() {
                    const screen = chatSidebar.root
                    return screen !== null && screen.chatSignalsEnabled && screen.visible && chatArea.visible
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 260
                color: Colors.white
                radius: 12
                border.width: 1
                border.color: Colors.border
                clip: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 1
                    spacing: 0

                    ChatScopeRow {
                        objectName: "chatScopeRow"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.topMargin: 10
                        Layout.rightMargin: 12
                    }

                    ChatContextNote {
                        objectName: "chatContextNote"
                        root: chatSidebar.root
                        chatArea: chatArea
                        visible: chatSidebar.root !== null && !chatSidebar.root.chatSelectionMode && (excerpts || hasTurns)
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 12
                        Layout.topMargin: 8
                    }

                    ChatSelectionToolbar {
                        objectName: "chatSelectionToolbar"
                        root: chatSidebar.root
                        visible: chatSidebar.root !== null && chatSidebar.root.chatSelectionMode
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 12
                        Layout.topMargin: 8
                    }

                    Item {
                        objectName: "chatMessageList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Flickable {
                            id: chatScrollArea
                            objectName: "chatScrollArea"

                            readonly property bool atEnd: contentY + height >= contentHeight - 1

                            anchors.fill: parent
                            contentWidth: width
                            contentHeight: chatMessagesColumn.implicitHeight + 24
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar {
                                id: chatScrollBar
                                objectName: "chatScrollBar"
                                policy: chatScrollArea.contentHeight > chatScrollArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                // A thin, light thumb that widens under the pointer; the bar keeps
                                // one width, so the turns beside it never wrap anew on a hover.
                                implicitWidth: 12
                                leftPadding: hovered || pressed ? 2 : 3
                                rightPadding: hovered || pressed ? 2 : 3
                                topPadding: 2
                                bottomPadding: 2
                                background: Item {}
                                contentItem: Rectangle {
                                    objectName: "chatScrollThumb"
                                    implicitWidth: 6
                                    radius: width / 2
                                    color: chatScrollBar.hovered || chatScrollBar.pressed ? Colors.textSecondary : Colors.border
                                    opacity: chatScrollBar.pressed ? 0.9 : chatScrollBar.hovered ? 0.6 : 1
                                }
                            }

                            // Computed here: the atEnd binding may not have seen the last change yet.
                            function restsAtEnd() {
                                return contentY + height >= contentHeight - 1 || contentHeight <= height
                            }
                            onMovementStarted: {
                                chatArea.followTail = false
                                ++chatArea.holds
                            }
                            // While the user moves the list, only where the user leaves it counts: an
                            // answer that takes back a line pulls a list held at its end up to the new
                            // end, and that must not follow the answer again.
                            onMovementEnded: {
                                if (restsAtEnd())
                                    chatArea.followTail = true
                            }
                            onContentYChanged: {
                                if (!moving && restsAtEnd())
                                    chatArea.followTail = true
                            }
                            // Answers are laid out when converted, after the list took them
                            // in: a conversation held at its end stays there as they come.
                            onContentHeightChanged: {
                                if (chatArea.followTail && (chatEngine.generating || chatEngine.loading
                                                            || chatSidebar.root.chatMessagesModel.length > 0))
                                    chatSidebar.root.scrollChatToEnd()
                            }

                            Column {
                                id: chatMessagesColumn
                                objectName: "chatMessagesColumn"
                                x: 16
                                y: 12
                                // The scroll bar keeps a gap of its own on the right: it never
                                // lies over a question's bubble or the end of a line.
                                width: chatScrollArea.width - 16 - Math.max(16, chatScrollBar.width + 8)
                                spacing: 18

                                SummaryTurn {
                                    root: chatSidebar.root
                                    chatArea: chatArea
                                    width: parent.width
                                }

                                ChatEmptyState {
                                    root: chatSidebar.root
                                    chatArea: chatArea
                                    width: parent.width
                                }

                                Repeater {
                                    objectName: "chatTurns"
                                    model: turnRows

                                    // A turn more than a screen out of view is not drawn (with
                                    // opacity 0 it keeps its place in the column): the scene graph
                                    // would otherwise hold the geometry of the whole conversation,
                                    // growing with every answer and kept after the recording is left.
                                    delegate: ChatTurn {
                                        root: chatSidebar.root
                                        message: ({ role: model.role, content: model.content })
                                        streaming: model.streaming
                                        caret: chatArea.cursorOn && chatEngine.generating
                                        turnIndex: index
                                        width: chatMessagesColumn.width
                                        opacity: chatArea.nearView(y + chatMessagesColumn.y, height) ? 1 : 0
                                    }
                                }

                                Item {
                                    objectName: "streamingSlot"
                                    width: parent.width
                                    visible: chatArea.waiting
                                    height: visible ? thinkingRow.implicitHeight : 0

                                    Text {
                                        id: thinkingRow
                                        objectName: "thinkingRow"
                                        width: parent.width
                                        visible: chatArea.waiting
                                        text: chatArea.waitingText + ChatText.dots(chatArea.statusDots)
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        font.italic: false
                                        color: Colors.textSecondary
                                    }
                                }
                            }
                        }

                        // Text scrolled up under the controls above fades out instead of ending
                        // in a hard cut right below them. Its first pixels are covered whole: the
                        // last sliver of a line or a pill cut there looked like something behind
                        // the scope chips.
                        Rectangle {
                            objectName: "chatTopFade"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.rightMargin: chatScrollBar.visible ? chatScrollBar.width : 0
                            anchors.top: parent.top
                            height: 24
                            visible: chatScrollArea.contentY > 0
                            gradient: Gradient {
                                GradientStop { position: 0; color: Colors.white }
                                GradientStop { position: 0.3; color: Colors.white }
                                GradientStop { position: 1; color: "transparent" }
                            }
                        }

                        Rectangle {
                            objectName: "latestPill"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 10
                            visible: !chatArea.followTail && chatScrollArea.contentHeight > chatScrollArea.height
                            width: jumpLabel.implicitWidth + 24
                            height: 26
                            radius: 13
                            color: Colors.white
                            border.width: 1
                            border.color: Colors.border

                            Text {
                                id: jumpLabel
                                objectName: "jumpLabel"
                                anchors.centerIn: parent
                                text: qsTr("↓ Latest")
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.smallSize
                                color: Colors.textPrimary
                            }

                            MouseArea {
                                objectName: "latestPillMouse"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    chatArea.followTail = true
                                    chatSidebar.root.scrollChatToEnd()
                                }
                            }
                        }
                    }

                    ChatComposer {
                        id: composer
                        objectName: "chatComposer"
                        chatArea: chatArea
                        Layout.fillWidth: true
                        Layout.preferredHeight: height
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.bottomMargin: 12
                        Layout.topMargin: 4
                    }
                }

                ChatCopyToast {
                    id: chatCopyToast
                    objectName: "chatCopyToast"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 72
                }

                Timer {
                    objectName: "caretTimer"
                    interval: 500
                    repeat: true
                    running: chatEngine.generating
                    onRunningChanged: chatArea.cursorOn = true
                    onTriggered: chatArea.cursorOn = !chatArea.cursorOn
                }

                Timer {
                    objectName: "dotsTimer"
                    interval: 450
                    repeat: true
                    running: chatArea.waiting || (chatSidebar.root !== null
                                                 && (chatSidebar.root.summaryPending || chatSidebar.root.summaryRewriting))
                    onRunningChanged: chatArea.statusDots = 1
                    onTriggered: chatArea.statusDots = chatArea.statusDots >= 3 ? 1 : chatArea.statusDots + 1
                }
            }

            Connections {
                target: chatSidebar.root
                function onChatMessagesModelChanged() { chatArea.syncTurns() }
            }

            Connections {
                target: chatEngine
                enabled: chatSidebar.root !== null && chatSidebar.root.chatSignalsEnabled && chatSidebar.root.visible

                function onGeneratingChanged() {
                    if (chatArea.signalsLetThrough() && chatEngine.generating)
                        chatSidebar.root.scrollChatToEnd()
                }
                function onTokenReceived(token) {
                    if (!chatArea.signalsLetThrough())
                        return
                    chatArea.streamingContent += token
                    if (chatArea.followTail)
                        chatSidebar.root.scrollChatToEnd()
                }
                function onResponseReady(text) {
                    if (chatArea.signalsLetThrough())
                        chatSidebar.root.appendChatMessage("assistant", text)
                }
                function onGenerationComplete() {
                    if (!chatArea.signalsLetThrough())
                        return
                    chatArea.streamingContent = ""
                    chatSidebar.root.scrollChatToEnd()
                }
                function onErrorOccurred(error) {
                    if (!chatArea.signalsLetThrough())
                        return
                    chatArea.streamingContent = ""
                    chatSidebar.root.appendChatMessage("assistant", qsTr("Error: %1").arg(error))
                    chatSidebar.root.scrollChatToEnd()
                }
            }
        }
    }
}
