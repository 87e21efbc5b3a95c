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

    // Where the list stands: its first block in view, how far into that block the window's top
    // lies, and where that block begins in this item as shown (the heights' estimate when it was
    // placed, to the pixel).
    property int anchorRow: -1
    property real anchorOffset: 0
    property real anchorTop: 0
    property bool placing: false

    // Placed again on the next turn when asked while placing: the scroll area and this item's
    // height change as the list lays out the blocks it comes to.
    function place() {
        // Asked for on a turn before this view was destroyed (an answer removed, another
        // recording opened): what is left of it has nothing to place.
        if (typeof placeList !== "function")
            return
        if (placing) {
            Qt.callLater(place)
            return
        }
        placing = true
        placeList()
        placing = false
    }

    // A block above the one in view measured (or the estimate of those not yet laid out
    // changed): the scroll area moves with it, and what is in view stays. At once, before the
    // scroll area takes in this item's new height: one held at its end is moved there after.
    // The text's end is in view: the list's window ends at it, whatever this item's estimate of
    // the blocks above, so that it ends where what follows this item begins.
    function textEndInView() {
        return windowBottom >= height && list.count > 0 && list.itemAtIndex(list.count - 1) !== null
    }

    // A scroll area that rests at its end stays there (a conversation followed to its end): the
    // blocks in view move with those measured above them instead.
    function restsAtEnd() {
        return flickable.contentY + flickable.height >= flickable.contentHeight - 1
    }

    function keepInView() {
        if (!flickable || anchorRow < 0 || anchorRow >= heights.count || textEndInView() || restsAtEnd())
            return
        const shownTop = flickable.contentY - view.mapToItem(flickable.contentItem, 0, 0).y
        if (Math.abs(shownTop - anchorTop - anchorOffset) >= 1 || shownTop >= height)
            return
        const moved = Math.round(heights.topOf(anchorRow) - anchorTop)
        if (moved === 0)
            return
        anchorTop += moved
        const wasPlacing = placing
        placing = true
        flickable.contentY += moved
        placing = wasPlacing
        // The list goes with it in the same turn: left where it was until it is placed again, it
        // stood as far from what the scroll area shows as the blocks above had moved (thousands of
        // pixels in a long text), and a frame drawn between showed the panel blank.
        list.y += moved
        windowTop += moved
        windowBottom += moved
    }

    // The text's end in view: the list's last block ends where this item does, in the same turn
    // as the list's content or this item's height moves. A list whose window reaches past the
    // estimated height pulls itself back into its bounds when it lays out the last block (in the
    // window's layout, before a frame is drawn), and this item's height changes as blocks above
    // the window are measured; left for the next turn, the frame showed the text's end under what
    // follows this item. Placed anew from the block in view on the next turn.
    function keepEndInView() {
        if (!flickable || list.count === 0)
            return
        const last = list.itemAtIndex(list.count - 1)
        if (!last || list.contentY + list.height < last.y + last.height - 1)
            return
        const moved = Math.round(height - (list.y + last.y + last.height - list.contentY))
        if (moved === 0)
            return
        list.y += moved
        windowTop += moved
        windowBottom += moved
    }

    function placeList() {
        if (!flickable) {
            windowTop = 0
            windowBottom = height
            list.y = 0
            list.contentY = list.originY
            list.height = Math.max(1, height)
            return
        }
        keepInView()
        const at = view.mapToItem(flickable.contentItem, 0, 0).y
        let top = Math.max(0, Math.min(height, flickable.contentY - at))
        // Down to the end of the scroll area's view, past this item's height unless the view
        // lies below all of it: for a text just converted the height is an estimate from no
        // block or one, and a window cut to it placed a block, grew and placed the rest on the
        // next turn, the frame between showing the text's first block alone. Once the last block
        // is placed the height is the text's own: a list longer than its content would be pulled
        // back into its bounds, its blocks shifted down over what follows this view.
        const end = flickable.contentY + flickable.height - at
        const lastPlaced = list.count > 0 && list.itemAtIndex(list.count - 1) !== null
        let bottom = flickable.contentY - at > height ? top
                   : Math.max(top, lastPlaced ? Math.min(height, end) : end)
        if (bottom <= top) {
            // Out of view: one block's delegate at most, placed anew when it comes back. Before
            // any block is measured that is the first, so that this item gets a height.
            anchorRow = -1
            list.height = 1
            list.y = top
            if (heights.measured === 0 && list.count > 0) {
                list.positionViewAtBeginning()
                const first = list.itemAtIndex(0)
                if (first)
                    heights.setMeasured(0, first.height)
            }
            windowTop = top
            windowBottom = bottom
            return
        }
        // A step that overlaps the last place moves the list from the block it showed, by the
        // step: placed by the estimate instead, the blocks in view jumped back and forth as the
        // blocks laid out changed it. A jump elsewhere lands by the estimate; the list is shrunk
        // first, as one that grew over the old place before it moved would lay out every block
        // between the two, and shrunk on a step it would build the screenful again.
        const shown = anchorRow >= 0 ? list.itemAtIndex(anchorRow) : null
        let target
        if (shown && top < list.y + list.height && bottom > list.y) {
            target = shown.y + top - anchorTop
        } else {
            list.height = 1
            const row = heights.rowAt(top)
            if (row < 0) {
                target = list.originY
            } else {
                list.positionViewAtIndex(row, ListView.Beginning)
                const landed = list.itemAtIndex(row)
                target = landed ? landed.y + top - heights.topOf(row) : list.originY + top
            }
        }
        const last = lastPlaced && bottom >= height ? list.itemAtIndex(list.count - 1) : null
        if (last)
            target = last.y + last.height - (bottom - top)
        list.y = top
        // On whole pixels: the list aligns itself to them when it lays out, and a block moved
        // half a pixel each time.
        target = Math.round(target)
        if (list.contentY !== target)
            list.contentY = target
        // Never empty: a list with no room makes no delegate and could not tell its height.
        list.height = Math.max(1, bottom - top)
        windowBottom = bottom
        // The blocks in the window as laid out now: one whose text changed since it was measured
        // may have kept its height, and its size changes no more.
        for (let shownRow = list.indexAt(1, list.contentY); shownRow >= 0; ++shownRow) {
            const block = list.itemAtIndex(shownRow)
            if (!block || block.y > list.contentY + list.height)
                break
            heights.setMeasured(shownRow, block.height)
        }
        // The block now at the window's top is the one to keep in view. Blocks between it and
        // the last one may have been laid out just now: where this item has it begin moves the
        // scroll area with it, never the blocks.
        const row = list.indexAt(1, list.contentY)
        const first = row >= 0 ? list.itemAtIndex(row) : null
        if (!first) {
            anchorRow = -1
        } else {
            anchorRow = row
            anchorOffset = list.contentY - first.y
            const moved = Math.round(heights.topOf(row) + anchorOffset - top)
            // Only while the window's top is the scroll area's: cut to this item's ends, it is not.
            const shownTop = flickable.contentY - at
            if (moved !== 0 && Math.abs(shownTop - top) < 1 && shownTop < height && !textEndInView()) {
                if (restsAtEnd()) {
                    list.contentY -= moved
                    anchorOffset -= moved
                } else {
                    top += moved
                    bottom += moved
                    list.y = top
                    flickable.contentY += moved
                }
            }
            anchorTop = top - anchorOffset
        }
        windowTop = top
        windowBottom = bottom
        // Laying out the window may have measured blocks and changed this item's height.
        keepEndInView()
    }

    // No height before a block of the text is laid out: the estimate alone would show the last
    // text's place in the list, empty, until the list is placed on the next turn.
    implicitHeight: blocks.count > 0 && heights.measured > 0 ? heights.height : 0
    // The list's own growth changes this height: placed again on the next turn, not inside it
    // (only the text's end, when in view, goes with the height at once).
    onHeightChanged: {
        if (!placing)
            keepEndInView()
        Qt.callLater(place)
    }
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
        onModelReset: {
            view.anchorRow = -1
            Qt.callLater(view.place)
        }
    }

    // Where each block begins, from the blocks laid out so far: this item's height.
    BlockHeights {
        id: heights
        model: blocks
        typicalHeight: Typography.bodySize * 4
        onHeightChanged: {
            if (!view.placing)
                view.keepInView()
            Qt.callLater(view.place)
        }
    }

    ListView {
        id: list
        objectName: "markdownBlocks"
        width: view.width
        height: 1
        interactive: false
        // Pulled back into its own bounds (its estimate of the blocks around the window), it is
        // placed again from the block in view.
        onContentYChanged: {
            if (view.placing)
                return
            view.keepEndInView()
            Qt.callLater(view.place)
        }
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
            Component.onCompleted: {
                heights.setMeasured(index, height)
                if (index === blocks.count - 1)
                    Qt.callLater(view.place)
            }
            onHeightChanged: heights.setMeasured(index, height)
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
