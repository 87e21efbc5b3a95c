import QtQuick

// Keeps the rows under the pointer where they are when the view moves on the screen: a strip or
// banner above it that comes or goes shifts the whole view, and a click aimed at a row would open
// its neighbour. While the pointer is over the view, the view scrolls by as much as it moved, with
// room added at its ends where the rows have none to scroll into; the room goes once the pointer
// has left the view. Draws nothing; its pointer handler sits on the view.
Item {
    id: root
    width: 0
    height: 0

    // The view whose rows stay put, and its top in the window (bound to whatever moves it).
    required property Flickable view
    property real viewTop: 0

    property real lastTop: 0
    property real roomAbove: 0
    property real roomBelow: 0

    HoverHandler {
        id: pointer
        parent: root.view
        onHoveredChanged: {
            if (!hovered) {
                root.roomAbove = 0
                root.roomBelow = 0
            }
        }
    }

    Binding {
        target: root.view
        property: "topMargin"
        value: root.roomAbove
    }
    Binding {
        target: root.view
        property: "bottomMargin"
        value: root.roomBelow
    }

    Component.onCompleted: lastTop = viewTop
    onViewTopChanged: {
        const moved = viewTop - lastTop
        lastTop = viewTop
        if (moved === 0 || !view.visible || !pointer.hovered)
            return
        // The room first, as much as the new position needs (a short list has none to spare):
        // the view then keeps that position within its bounds.
        const target = view.contentY + moved
        if (moved > 0)
            roomBelow = Math.max(roomBelow, target + view.height - view.originY - view.contentHeight)
        else
            roomAbove = Math.max(roomAbove, view.originY - target)
        view.contentY = target
    }
}
