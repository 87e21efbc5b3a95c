pragma Singleton
import QtQuick

// Every colour of the interface. Eight hexadecimal digits are #AARRGGBB, alpha first.
QtObject {
    readonly property color green: "#16CF4A"
    readonly property color purple: "#9122C5"
    readonly property color darkBlue: "#032C63"
    readonly property color blue: "#166CCF"
    readonly property color teal: "#0E7490"
    readonly property color orange: "#C54D22"
    readonly property color cyan: "#22A7C5"
    readonly property color red: "#D92D2D"

    // 10 % tints; greenBg tints #22C55E, not the value of green.
    readonly property color greenBg: "#1A22C55E"
    readonly property color purpleBg: "#1A9122C5"
    readonly property color darkBlueBg: "#1A032C63"
    readonly property color blueBg: "#1A166CCF"
    readonly property color tealBg: "#1A0E7490"
    readonly property color orangeBg: "#1AC54D22"
    readonly property color cyanBg: "#1A22A7C5"

    readonly property color textPrimary: "#0E1111"
    readonly property color textSecondary: "#4A5565"
    readonly property color white: "#FFFFFF"
    readonly property color border: "#D1D5DC"
    readonly property color borderLight: "#F3F4F6"
    readonly property color borderTransparent: "#334A5565"
    readonly property color background: "#FFFFFF"
    readonly property color backgroundDark: "#101828"
    readonly property color iconBackground: "#E8ECFA"

    readonly property color shadowGreen: "#3300C950"
    readonly property color shadowDark: "#33101828"
    readonly property color shadowBlack: "#1A000000"

    readonly property color success: "#4CAF50"
    readonly property color error: "#F44336"
    readonly property color errorLight: "#E57373"
    readonly property color errorLighter: "#FECACA"
    readonly property color destructive: "#DC2626"
    readonly property color destructiveHover: "#b91c1c"
    readonly property color warning: "#FF9800"
    readonly property color warningBg: "#FFF8E1"
    readonly property color warningBorder: "#FFD54F"
    readonly property color warningText: "#795548"
    readonly property color info: "#2196F3"

    readonly property color highlightCurrent: "#FF9500"
    readonly property color highlightOther: "#FFEB3B"
    readonly property color surfaceLight: "#F9FAFB"
    readonly property color recordingActiveBg: "#FFF5F5"
    readonly property color overlayDark: "#80000000"
}
