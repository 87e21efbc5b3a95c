import QtQuick

// The review screen's right column: the summary as the first turn, the questions and answers, scope,
// copying, turn selection and the composer. It reads and drives the screen through `root`, and
// hands the screen the items its functions touch (`chatArea`, `chatInput`) by assigning the
// screen's properties of the same names when it is completed.
Item {
    property var root: null
}
