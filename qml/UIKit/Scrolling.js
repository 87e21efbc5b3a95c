.pragma library

// The contentY that shows `top` to `top + height` (content coordinates) whole in a view of
// `viewHeight` over `contentHeight`, moved as little as possible from `contentY`; a part taller
// than the view shows from its top.
function contentYShowing(contentY, viewHeight, contentHeight, top, height) {
    let y = contentY
    if (top + height > y + viewHeight)
        y = top + height - viewHeight
    if (top < y)
        y = top
    return Math.max(0, Math.min(y, contentHeight - viewHeight))
}

// Scrolls `flickable` so that `item`, somewhere in its content, shows whole with `margin` around
// it (room for a focus ring): what Tab reaches in a short window must not stay out of sight.
function bringIntoView(flickable, item, margin) {
    const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin
    flickable.contentY = contentYShowing(flickable.contentY, flickable.height, flickable.contentHeight,
                                         top, item.height + 2 * margin)
}
