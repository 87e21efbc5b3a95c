import QtQuick
import "../UIKit"
import "ChatText.js" as ChatText

// The answer being written, as Markdown. Its finished paragraphs are laid out once each and only
// the paragraph still growing is laid out again for every piece, so a long answer streams without
// stalls. `content` only grows by appending while an answer streams; any other change (emptied,
// replaced) starts the split again.
Column {
    id: view

    property string content: ""
    // The blinking caret behind the text.
    property bool caret: false
    // Prepares a Markdown text for display (the screen's withoutImages).
    property var clean: markdown => markdown

    signal linkActivated(string link)

    property int settledLength: 0
    property string settledText: ""

    spacing: 10

    onContentChanged: {
        if (!content.startsWith(settledText)) {
            settledParagraphs.clear()
            settledLength = 0
            settledText = ""
        }
        const end = ChatText.settledEnd(content, settledLength)
        if (end > settledLength) {
            settledParagraphs.append({ text: content.substring(settledLength, end) })
            settledText = content.substring(0, end)
            settledLength = end
        }
    }

    ListModel { id: settledParagraphs }

    Repeater {
        model: settledParagraphs

        delegate: Text {
            width: view.width
            text: view.clean(model.text)
            textFormat: Text.MarkdownText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            lineHeight: 1.5
            color: Colors.textPrimary
            onLinkActivated: link => view.linkActivated(link)
        }
    }

    Text {
        objectName: "streamingTail"
        width: view.width
        text: view.clean(view.content.substring(view.settledLength)) + (view.caret ? " \u258D" : "")
        textFormat: Text.MarkdownText
        wrapMode: Text.Wrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        lineHeight: 1.5
        color: Colors.textPrimary
        onLinkActivated: link => view.linkActivated(link)
    }
}
