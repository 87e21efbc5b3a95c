import QtQuick

// An answer as Markdown, written or being written. It is converted off the window thread as it
// grows, the newest text as soon as the last conversion is done, and the blocks that did not
// change keep their delegates: only the block still growing is laid out again, and the finished
// answer changes no block but the last.
MarkdownBlocksView {
    id: view

    property string content: ""
    // The blinking caret behind the text.
    property bool caret: false

    // The caret goes into the Markdown, so it stands at the end of the text and not after it.
    markdown: content === "" ? "" : content + (caret ? " \u258D" : "")
}
