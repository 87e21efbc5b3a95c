import QtQuick

// A drop shadow for an item's layer (`layer.effect: LayerShadow { ... }`), with the properties of
// Qt5Compat's DropShadow that the kit uses. The effect's module is loaded with the first shadow
// cast, not with the kit: importing it starts a shader compiler, and its first effect sets up an
// OpenGL context of its own, which would hold up the window's first frame even when no shadow
// shows in it.
Item {
    id: shadow

    // Set by the layer: the item's rendered texture.
    property var source
    property real horizontalOffset: 0
    property real verticalOffset: 0
    property real radius: 4
    property int samples: 9
    property color color: "black"
    // Blurs once per change of the source instead of on every frame.
    property bool cached: false

    Loader {
        id: effect
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl("LayerShadowEffect.qml"), { shadow: shadow })
    }
}
