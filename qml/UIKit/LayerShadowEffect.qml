import QtQuick
import Qt5Compat.GraphicalEffects

// The effect of LayerShadow, in a file of its own so that its module loads with the first shadow.
DropShadow {
    required property Item shadow

    source: shadow.source
    horizontalOffset: shadow.horizontalOffset
    verticalOffset: shadow.verticalOffset
    radius: shadow.radius
    samples: shadow.samples
    color: shadow.color
    cached: shadow.cached
}
