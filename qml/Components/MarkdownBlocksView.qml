import QtQuick
import Lortex 1.0
import "../UIKit"

// A summary or an answer as Markdown, one delegate a block (paragraph, heading, list item, code,
// a table's row), converted off the window thread (MarkdownBlockModel). Only the blocks within
// the scroll area's view have delegates: the list covers just the part of this item that
// `flickable` shows, and lays out each block when it comes into view, so a long text opens and
// scrolls in the time of a screenful. A table's columns are as wide as its words need, or,
// when its words do not fit the width, each row is shown as "heading: value" lines.
Item {
    id: view

    property string markdown: ""
    // The scroll area this view stands in; without one, every block has a delegate.
    property Flickable flickable: null
    // What the text belongs to (a recording): when it changes, the last text's blocks go at once.
    property var textKey: null
    readonly property alias ready: blocks.ready
    readonly property alias model: blocks

    signal linkActivated(string link)

    // The part of this item that the scroll area shows, in this item's coordinates.
    property real windowTop: 0
    property real windowBottom: height

    // The link under a point of this item, or "".
    function linkAt(x, y) {
        const inList = view.mapToItem(list.contentItem, x, y)
        const block = list.itemAt(inList.x, inList.y)
        if (!block)
            return ""
        const inBlock = list.contentItem.mapToItem(block, inList.x, inList.y)
        return block.linkAt(inBlock.x, inBlock.y)
    }

    function place() {
        let top = 0
        let bottom = height
        if (flickable) {
            const at = view.mapToItem(flickable.contentItem, 0, 0).y
            top = Math.max(0, Math.min(height, flickable.contentY - at))
            // Down to the end of the scroll area's view, past this item's height unless the view
            // lies below all of it: the height is the list's estimate from the blocks it has
            // placed, which for a text just converted is none or one. A window cut to it placed a
            // block, grew by the estimate and placed the rest on the next turn, and the frame
            // between showed the text's first block alone. Once the last block is placed the
            // height is the text's own: a list longer than its content would be pulled back
            // into its bounds, its blocks shifted down over what follows this view.
            const end = flickable.contentY + flickable.height - at
            const lastPlaced = list.count > 0 && list.itemAtIndex(list.count - 1) !== null
            bottom = flickable.contentY - at > height ? top
                   : Math.max(top, lastPlaced ? Math.min(height, end) : end)
        }
        windowTop = top
        windowBottom = bottom
        // A jump to a place apart from the last: shrunk first, moved, then grown, as a list that
        // grew over the old place before it moved would lay out every block between the two. A
        // step that overlaps the last place keeps the delegates still in view: shrunk, the list
        // would drop the whole screenful and build it again.
        if (top >= list.y + list.height || bottom <= list.y)
            list.height = 1
        list.y = top
        if (Math.abs(list.contentY - list.originY - top) > 0.5)
            list.contentY = list.originY + top
        // Never empty: a list with no room makes no delegate and could not tell its height.
        list.height = Math.max(1, bottom - top)
    }

    implicitHeight: blocks.count > 0 ? list.contentHeight : 0
    // The list's own growth changes this height: placed again on the next turn, not inside it.
    onHeightChanged: Qt.callLater(place)
    onYChanged: Qt.callLater(place)
    onFlickableChanged: Qt.callLater(place)
    onTextKeyChanged: blocks.clear()

    Connections {
        target: view.flickable
        function onContentYChanged() { view.place() }
        function onHeightChanged() { Qt.callLater(view.place) }
        function onContentHeightChanged() { Qt.callLater(view.place) }
    }

    MarkdownBlockModel {
        id: blocks
        markdown: view.markdown
        font: Qt.font({ family: Typography.fontFamily, pixelSize: Typography.bodySize })
        width: view.width
        // Another text: the list starts again at its first block.
        onModelReset: Qt.callLater(view.place)
    }

    ListView {
        id: list
        objectName: "markdownBlocks"
        width: view.width
        height: 1
        interactive: false
        // The list's (empty) highlight stays put: following the current block, it would glide at
        // 400 px/s each time the blocks above the view are placed anew, drawing frames for
        // seconds after an answer or a summary has come to rest.
        highlightFollowsCurrentItem: false
        model: blocks

        delegate: Item {
            id: block

            required property int index
            required property string kind
            required property string html
            required property string code
            required property int level
            required property int quoteDepth
            required property int listDepth
            required property string marker
            required property int tableRow
            required property var cells
            required property string lines
            required property var columnWidths

            readonly property bool isRow: kind === "row"
            readonly property bool asLines: isRow && columnWidths.length === 0
            readonly property real indent: listDepth * 24 + quoteDepth * 16
            readonly property real topGap: index === 0 ? 0
                                           : isRow ? (tableRow === 0 ? 10 : asLines ? 6 : 0)
                                           : marker !== "" ? 4 : listDepth > 0 ? 4 : 10
            readonly property Item shown: isRow && !asLines ? cellRow : textBlock

            function linkAt(x, y) {
                if (shown === textBlock)
                    return textBlock.linkAt(x - textBlock.x, y - textBlock.y)
                const cell = cellRow.childAt(x - cellRow.x, y - cellRow.y)
                return cell && cell.linkAt ? cell.linkAt(x - cellRow.x - cell.x, y - cellRow.y - cell.y) : ""
            }

            objectName: "markdownBlock_" + index
            // With the last block placed the list's window ends at the text's end (place()).
            Component.onCompleted: if (index === blocks.count - 1) Qt.callLater(view.place)
            width: ListView.view.width
            // A table's header row has no block of its own when the rows are shown as lines: its
            // headings lead their lines.
            height: asLines && tableRow === 0 ? 0
                    : topGap + (kind === "rule" ? 9 : shown.height)

            Repeater {
                model: block.quoteDepth
                Rectangle {
                    required property int index
                    x: index * 16
                    y: block.topGap
                    width: 3
                    height: block.height - block.topGap
                    radius: 1
                    color: Colors.border
                }
            }

            Text {
                objectName: "blockMarker"
                visible: block.marker !== ""
                x: block.indent - 24
                y: block.topGap
                width: 18
                horizontalAlignment: Text.AlignRight
                text: block.marker
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                lineHeight: 1.5
                color: Colors.textPrimary
            }

            Rectangle {
                objectName: "blockRule"
                visible: block.kind === "rule" || (block.asLines && block.tableRow > 1)
                x: block.indent
                y: block.kind === "rule" ? block.topGap + 4 : block.topGap - 3
                width: block.width - block.indent
                height: 1
                color: Colors.border
            }

            Text {
                id: textBlock
                objectName: "blockText"
                visible: block.shown === textBlock && block.kind !== "rule" && !(block.asLines && block.tableRow === 0)
                x: block.indent
                y: block.topGap
                width: block.width - block.indent
                // No height of its own: the block reads it only while this text is shown, and a
                // height bound to the implicit one looped whenever the text was laid out anew as it
                // came into view (the panel opened, the window shown again).
                text: block.kind === "code" ? block.code : block.isRow ? block.lines : block.html
                // Code is shown as typed; everything else is the converter's escaped rich text.
                textFormat: block.kind === "code" ? Text.PlainText : Text.RichText
                wrapMode: Text.Wrap
                font.family: block.kind === "code" ? (Qt.platform.os === "windows" ? "Consolas" : "monospace")
                                                   : Typography.fontFamily
                font.pixelSize: block.level === 3 ? Math.round(Typography.bodySize * 1.2) : Typography.bodySize
                font.weight: block.kind === "heading" ? Font.Bold : Font.Normal
                lineHeight: block.kind === "code" ? 1.2 : 1.5
                // Rich text leaves the line height's extra space off its last line, which made
                // the gap between two paragraphs hardly wider than a line's.
                bottomPadding: block.kind === "code" ? 0 : Math.round(font.pixelSize * 0.6)
                color: Colors.textPrimary
                onLinkActivated: link => view.linkActivated(link)
            }

            // The header row and every other row shaded, as the exports set them.
            Rectangle {
                visible: cellRow.visible && block.tableRow % 2 === 0
                x: cellRow.x
                y: cellRow.y
                width: cellRow.width
                height: cellRow.height
                color: Colors.borderLight
            }

            Row {
                id: cellRow
                objectName: "blockCells"
                visible: block.shown === cellRow
                x: block.indent
                y: block.topGap

                Repeater {
                    model: cellRow.visible ? block.cells : []

                    Text {
                        required property int index
                        required property string modelData
                        objectName: "blockCell_" + index
                        width: (block.columnWidths[index] || 0) + 16
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 4
                        bottomPadding: 4
                        text: modelData
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: block.tableRow === 0 ? Font.DemiBold : Font.Normal
                        lineHeight: 1.3
                        color: Colors.textPrimary
                        onLinkActivated: link => view.linkActivated(link)
                    }
                }
            }
        }
    }
}
