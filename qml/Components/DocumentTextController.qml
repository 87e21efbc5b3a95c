import QtQuick

// The Document tab's text for the review screen. The text is kept here and reaches the tab's own
// text area only while that tab is shown: the area lays out all of its text at once, which for a
// long meeting takes seconds, and a meeting opened on another tab should not wait for it. What is
// typed lives in the area; current() reads whichever holds the newest text.
QtObject {
    id: controller

    // The review screen: its documentTextArea and documentTextChanging.
    required property Item screen
    // True while the area is the Document tab's own and that tab is hidden (the column binds it).
    property bool deferred: false
    property string text: ""
    property bool areaStale: false

    function set(value) {
        text = value
        if (screen.documentTextArea && !deferred)
            fill()
        else
            areaStale = true
    }

    function fill() {
        areaStale = false
        screen.documentTextChanging = true
        screen.documentTextArea.text = text
        screen.documentTextChanging = false
    }

    function current() {
        return !screen.documentTextArea || areaStale ? text : screen.documentTextArea.text
    }

    onDeferredChanged: if (!deferred && areaStale && screen.documentTextArea) fill()
}
