import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"
import "qrc:/Qml/Components/ChatText.js" as ChatText

// TEMPORARY stand-in of the review screen's root until it is merged: the screen state the chat
// panel reads, and the panel's own block of root functions.
Rectangle {
    id: root
    objectName: "chatHost"
    color: Colors.white

    property int currentRecordingId: -1
    property string processingStatus: ""
    property string summaryContent: ""
    property bool summaryPending: false
    property bool summaryRewriting: false
    property bool currentRecordingHasEdits: false
    property bool chatSignalsEnabled: true
    property var chatMessagesModel: []
    property bool chatPanelVisible: true
    property bool includeChatInExport: false
    property int segmentCount: 0
    readonly property bool processingBusy: ["pending", "transcribing", "diarizing", "summarizing"].indexOf(processingStatus) >= 0
    readonly property bool canGenerateSummary: segmentCount > 0 && summaryContent === "" && !summaryPending && !processingBusy
    property Item chatArea: null
    property Item chatInput: null
    property int generateCalls: 0

    function generateSummary() { generateCalls++ }

    function loadRecording(recordingId) {
        currentRecordingId = recordingId
        const recording = recordingManager.getRecording(recordingId)
        if (!recording)
            return
        processingStatus = recording.processingStatus
        summaryContent = (recording.summary || "").trim()
        chatEngine.setTranscriptionContext(recording.hasTranscription ? recording.transcription : "", recordingId)
        chatArea.streamingContent = ""
        chatInput.text = ""
        setChatMessages([])
        setChatMessages(chatEngine.loadChatHistory().filter(t => String(t.content).trim() !== "")
                        .map(t => ({ role: t.role, content: t.content })))
        scrollChatToEnd()
    }

    function escapeMarkdown(text) { return ChatText.escapeMarkdown(text) }
    function withoutImages(md) { return ChatText.withoutImages(md, textExporter.withHardLineBreaks) }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Item { Layout.fillHeight: true; Layout.preferredWidth: root.chatPanelVisible ? parent.width * 0.65 : parent.width }
        ChatPanel {
            id: chatPanel
            objectName: "chatPanel"
            root: root
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: parent.width * 0.35
        }
    }

    // Chat panel: root functions

    // Turn selection: the picked items keyed by index ("-1" the summary), replaced whole on every
    // change so that the bindings that read them follow.
    readonly property int chatSummaryIndex: -1
    readonly property int chatNoAnchor: -2
    property bool chatSelectionMode: false
    property var chatSelection: ({})
    property int chatSelectionAnchor: -2
    readonly property int chatSelectionCount: ChatText.selectionKeys(chatSelection).length
    readonly property int selectableChatCount: (chatMessagesModel || []).length + (summaryContent !== "" ? 1 : 0)
    readonly property int selectedChatTurnCount: ChatText.selectedTurnCount(chatSelection)

    property Item chatScrollArea: null
    property Item chatMessagesColumn: null
    property Item chatCopyToast: null
    // The system clipboard is reached through a hidden plain-text editor.
    readonly property TextEdit clipboardProxy: TextEdit {
        parent: root
        visible: false
        textFormat: TextEdit.PlainText
    }
    readonly property ChatMessageMenu chatMessageMenu: ChatMessageMenu {
        parent: root
        root: root
    }
    readonly property Timer chatCopyToastTimer: Timer {
        interval: 1500
        onTriggered: {
            if (root.chatCopyToast)
                root.chatCopyToast.opacity = 0
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.chatSelectionMode && root.visible
        onActivated: root.exitChatSelection()
    }

    // Replacing the conversation ends selection mode: indices into the old turns mean nothing now.
    function setChatMessages(messages) {
        exitChatSelection()
        chatMessagesModel = messages ? Array.prototype.slice.call(messages) : []
    }

    function appendChatMessage(role, content) {
        if (content === undefined || content === null || String(content).trim() === "")
            return
        const turns = chatMessagesModel ? Array.prototype.slice.call(chatMessagesModel) : []
        turns.push({ role: role, content: content })
        chatMessagesModel = turns
    }

    // Deferred, so that the list first takes in what was just added.
    function scrollChatToEnd() {
        Qt.callLater(scrollChatToEndNow)
    }

    function scrollChatToEndNow() {
        if (!chatScrollArea)
            return
        chatScrollArea.contentY = Math.max(0, chatScrollArea.contentHeight - chatScrollArea.height)
    }

    function copyTextToClipboard(text) {
        if (text === undefined || text === null || String(text).trim() === "")
            return false
        clipboardProxy.text = text
        clipboardProxy.forceActiveFocus()
        clipboardProxy.selectAll()
        clipboardProxy.copy()
        clipboardProxy.deselect()
        return true
    }

    function showChatCopyToast(count) {
        if (!chatCopyToast)
            return
        chatCopyToast.messageCount = count
        chatCopyToast.opacity = 1
        chatCopyToastTimer.restart()
    }

    function copySummaryToClipboard() {
        if (summaryContent !== "")
            copyChatMessageToClipboard(summaryContent)
    }

    function copyChatMessageToClipboard(text) {
        if (copyTextToClipboard(text))
            showChatCopyToast(1)
    }

    function chatPairIndices(index) {
        return ChatText.pairIndices(chatMessagesModel, index)
    }

    function chatMessagesAsText(indices) {
        return ChatText.messagesAsText(chatMessagesModel, summaryContent, indices,
                                       { summary: qsTr("Summary"), question: qsTr("Q:"), answer: qsTr("A:") },
                                       withoutImages)
    }

    function copyChatIndicesToClipboard(indices) {
        if (!indices || indices.length === 0)
            return
        if (copyTextToClipboard(chatMessagesAsText(indices)))
            showChatCopyToast(indices.length)
    }

    function collectChatMarkdown() {
        return ChatText.chatMarkdown(chatMessagesModel, sortedChatSelection(), withoutImages)
    }

    function exportChatMarkdown() {
        return includeChatInExport ? collectChatMarkdown() : ""
    }

    function enterChatSelection() {
        chatSelection = {}
        chatSelectionAnchor = chatNoAnchor
        chatSelectionMode = true
    }

    function enterChatSelectionAt(index) {
        const picked = {}
        picked[String(index)] = true
        chatSelection = picked
        chatSelectionAnchor = index
        chatSelectionMode = true
    }

    function exitChatSelection() {
        chatSelectionMode = false
        chatSelection = {}
        chatSelectionAnchor = chatNoAnchor
    }

    function isChatMessageSelected(index) {
        return chatSelection[String(index)] === true
    }

    function toggleChatSelection(index, extend) {
        const next = ChatText.toggled(chatSelection, chatSelectionAnchor, index, extend)
        chatSelectionAnchor = next.anchor
        chatSelection = next.selection
        if (ChatText.selectionKeys(next.selection).length === 0)
            exitChatSelection()
    }

    function selectAllChatMessages() {
        const all = ChatText.allSelected((chatMessagesModel || []).length, summaryContent !== "")
        chatSelection = all.selection
        chatSelectionAnchor = all.anchor
        chatSelectionMode = true
    }

    function sortedChatSelection() {
        return ChatText.sortedSelection(chatSelection)
    }

    function copySelectedChatMessages() {
        const indices = sortedChatSelection()
        if (indices.length === 0)
            return
        copyChatIndicesToClipboard(indices)
        exitChatSelection()
    }
}
