pragma Singleton
import QtQuick

// Font family, pixel sizes, weights and proportional line heights of the interface.
QtObject {
    // Asking for a family that is not installed makes Qt search every family for an alias, so
    // "Segoe UI" is asked for only where it exists.
    readonly property string fontFamily: Qt.platform.os === "windows" ? "Segoe UI" : Qt.application.font.family

    readonly property int heroSize: 40
    readonly property int heroWeight: Font.DemiBold
    readonly property real heroLineHeight: 1.2

    readonly property int sectionHeadingSize: 20
    readonly property int sectionHeadingWeight: Font.DemiBold
    readonly property real sectionHeadingLineHeight: 1.4

    readonly property int subheadingSize: 18
    readonly property int subheadingWeight: Font.DemiBold

    readonly property int bodySize: 14
    readonly property int bodyWeight: Font.Normal
    readonly property real bodyLineHeight: 1.4

    readonly property int captionSize: 12
    readonly property int captionWeight: Font.Normal
    readonly property real captionLineHeight: 1.4

    readonly property int smallSize: 10
}
