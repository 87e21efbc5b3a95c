import QtQuick
import QtQuick.Controls

// The push button of the interface, in four variants. Its look follows the variant and hovering
// only: pressed, focused and disabled buttons keep their colours. Keyboard focus (not a click) adds
// a ring in the style's accent around it, so that a keyboard user sees where they are.
Button {
    id: control

    enum ButtonType {
        Primary,
        Secondary,
        Tertiary,
        Dark
    }

    property int buttonType: AppButton.ButtonType.Primary
    property bool isFullWidth: false

    readonly property bool _casts: hovered && (buttonType === AppButton.ButtonType.Primary
                                               || buttonType === AppButton.ButtonType.Dark)

    hoverEnabled: true
    implicitHeight: 40
    implicitWidth: isFullWidth && parent ? parent.width : implicitContentWidth + leftPadding + rightPadding
    leftPadding: isFullWidth ? 24 : 32
    rightPadding: isFullWidth ? 24 : 32
    topPadding: isFullWidth ? 2 : 0
    bottomPadding: isFullWidth ? 2 : 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0

    // Plain text: a button may name a folder, and the style's label reads markup.
    contentItem: Text {
        objectName: "appButtonText"
        text: control.text
        textFormat: Text.PlainText
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        font.weight: Typography.bodyWeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: {
            switch (control.buttonType) {
            case AppButton.ButtonType.Secondary:
                return Colors.textSecondary
            case AppButton.ButtonType.Tertiary:
                return control.hovered ? Colors.textPrimary : Colors.textSecondary
            default:
                return Colors.white
            }
        }
    }

    background: Rectangle {
        objectName: "appButtonBackground"
        implicitWidth: 100
        implicitHeight: 40
        radius: 8
        color: {
            switch (control.buttonType) {
            case AppButton.ButtonType.Secondary:
                return Colors.white
            case AppButton.ButtonType.Tertiary:
                return "transparent"
            case AppButton.ButtonType.Dark:
                return Colors.backgroundDark
            default:
                return Colors.green
            }
        }
        border.width: control.buttonType === AppButton.ButtonType.Secondary ? 1 : 0
        border.color: control.hovered ? Colors.green : Colors.border

        // The offscreen layer exists only while a shadow is cast.
        layer.enabled: control._casts
        layer.effect: LayerShadow {
            horizontalOffset: 0
            verticalOffset: 4
            radius: 10
            samples: 21
            color: control.buttonType === AppButton.ButtonType.Dark ? Colors.shadowDark : Colors.shadowGreen
        }
    }

    // A child of the button, not of its background: callers replace the background, and the
    // background's shadow layer would clip a ring drawn outside it.
    Rectangle {
        objectName: "appButtonFocusRing"
        anchors.fill: control.background
        anchors.margins: -3
        radius: 11
        color: "transparent"
        border.width: 2
        border.color: Colors.blue
        visible: control.visualFocus
    }
}
