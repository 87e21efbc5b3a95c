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
    // Turns a piece of Markdown into the rich text shown (the screen's shownMarkdown).
    property var clean: markdown => markdownDisplay.toRichText(markdown)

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
            textFormat: Text.RichText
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
        // The caret goes into the Markdown, so it stands at the end of the text and not after it.
        text: view.clean(view.content.substring(view.settledLength) + (view.caret ? " \u258D" : ""))
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        lineHeight: 1.5
        color: Colors.textPrimary
        onLinkActivated: link => view.linkActivated(link)
    }
}
