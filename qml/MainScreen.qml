import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The application window. Its content (library, recording, tray) is built on top of this shell.
ApplicationWindow {
    id: root

    width: 1200
    height: 800
    minimumWidth: 640
    minimumHeight: 480
    visible: true
    title: "Morvid"

    // Called by the running instance when a second process asks it to quit.
    function quitFromCommandLine() {
        Qt.quit()
    }

    Label {
        anchors.centerIn: parent
        text: "Morvid"
        color: root.Material.accent
        font.pixelSize: 32
    }
}
