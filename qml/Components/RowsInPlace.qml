import QtQuick

// Keeps the rows under the pointer where they are when the view moves on the screen: a strip or
// banner above it that comes or goes shifts the whole view, and a click aimed at a row would open
// its neighbour. While the pointer is over the view, the view scrolls by as much as it moved, with
// room added at its ends where the rows have none to scroll into; the room goes once the pointer
// has left the view.
QtObject {
    id: root

    // The view whose rows stay put, and its top in the window (bound to whatever moves it).
    required property Flickable view
    property real viewTop: 0

    property real lastTop: viewTop
    property real roomAbove: 0
    property real roomBelow: 0

    readonly property HoverHandler pointer: HoverHandler {
        parent: root.view
        onHoveredChanged: {
            if (!hovered) {
                root.roomAbove = 0
                root.roomBelow = 0
            }
        }
    }

    readonly property Binding topRoom: Binding {
        target: root.view
        property: "topMargin"
        value: root.roomAbove
    }
    readonly property Binding bottomRoom: Binding {
        target: root.view
        property: "bottomMargin"
        value: root.roomBelow
    }

    onViewTopChanged: {
        const moved = viewTop - lastTop
        lastTop = viewTop
        if (moved === 0 || !view.visible || !pointer.hovered)
            return
        // The room first: the view keeps its position within its bounds.
        if (moved > 0)
            roomBelow += moved
        else
            roomAbove -= moved
        view.contentY += moved
    }
}
