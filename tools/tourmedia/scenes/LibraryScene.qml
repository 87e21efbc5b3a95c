import QtQuick
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"
import "fixtures.js" as Fixtures

// Step 1 of the tour: the library, kept on this computer.
Rectangle {
    id: scene
    property real time: 0
    property real stillTime: 0
    readonly property var t: Fixtures.forLanguage(tourLanguage)
    color: Colors.surfaceLight

    TopBar { id: bar; width: parent.width; t: scene.t }
    RecordingToolbar { id: strip; anchors.top: bar.bottom; width: parent.width }
    LibraryGrid { anchors.top: strip.bottom; anchors.bottom: parent.bottom; width: parent.width; t: scene.t }
}
