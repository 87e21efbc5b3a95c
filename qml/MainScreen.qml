import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: root
    width: 1200
    height: 800
    visible: true
    title: "Morvid"
}
