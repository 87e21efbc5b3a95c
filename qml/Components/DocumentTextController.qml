import QtQuick
import Lortex 1.0

// The Document tab's text for the review screen. The text is kept here and reaches the tab's own
// text area only while that tab is shown, and then in pieces (TextPieceFill): the area lays out
// what it is given at once, which for a whole long meeting holds the window for most of a second.
// The first screenful comes at once, the rest on the turns after it, and the area is read-only
// until all of it is there. What is typed lives in the area; current() reads whichever holds the
// newest text.
QtObject {
    id: controller

    // The review screen: its documentTextArea and documentTextChanging.
    required property Item screen
    // True while the area is the Document tab's own and that tab is hidden (the column binds it).
    property bool deferred: false
    property string text: ""
    property bool areaStale: false
    // True while the area holds only the first pieces of the text.
    readonly property bool filling: pieces.filling

    readonly property TextPieceFill pieces: TextPieceFill {
        area: controller.screen.documentTextArea
    }

    function set(value) {
        text = value
        if (screen.documentTextArea && !deferred) {
            fill()
        } else {
            // The pieces of an earlier text still coming would only be replaced when the tab shows.
            pieces.cancel()
            areaStale = true
        }
    }

    function fill() {
        areaStale = false
        screen.documentTextChanging = true
        pieces.fill(text)
        screen.documentTextChanging = false
    }

    function current() {
        return !screen.documentTextArea || areaStale || filling ? text : screen.documentTextArea.text
    }

    onDeferredChanged: if (!deferred && areaStale && screen.documentTextArea) fill()
}
