import QtQuick

// The review screen's left column: player bar, search bar, notices, tabs, the Timestamps and
// Document views and the speakers section. It reads and drives the screen through `root`, and
// hands the screen the items the screen's own functions touch (the player slider, the lists, the
// document areas) by assigning the screen's properties of the same names when it is completed.
Item {
    property var root: null
}
