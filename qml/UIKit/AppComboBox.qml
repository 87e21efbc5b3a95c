import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The drop-down list of the interface: the Material combo box, 32 px high without the style's
// insets, with rows of 32 px and the current entry in bold. It is never editable, so the shown
// entry is a plain text that ends with an ellipsis when the box is narrower than it (a long
// folder name); the style's text field would cut it mid-letter.
ComboBox {
    id: control

    readonly property int rowHeight: 32

    // The text of one entry, from the delegate's model object: a list of texts, a list of objects
    // or maps (member textRole), or an item model (role textRole, or display without a role).
    function entryText(entry) {
        if (textRole === "")
            return entry.modelData !== undefined ? entry.modelData : entry.display
        const data = entry.modelData
        if (data !== undefined && data !== null && typeof data === "object" && data[textRole] !== undefined)
            return data[textRole]
        return entry[textRole]
    }

    // With fitWidestEntry the box is as wide as its widest entry needs, not only the shown one,
    // so that choosing another entry (a longer folder name) never cuts it or resizes the box.
    property bool fitWidestEntry: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            (fitWidestEntry ? Math.ceil(_widestEntry) + shownText.leftPadding + shownText.rightPadding
                                            : implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: 32
    topInset: 0
    bottomInset: 0
    font.family: Typography.fontFamily
    font.pixelSize: Typography.bodySize

    // The style's background with its shadow drawn as plain shapes: the style casts it through
    // an offscreen layer per combo box, which made the first frame of a page with several slow.
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: control.Material.dialogColor

        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -1
            anchors.topMargin: 0
            radius: 3
            color: Qt.rgba(0, 0, 0, control.enabled ? 0.06 : 0.03)
        }
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: 2
            color: Qt.rgba(0, 0, 0, control.enabled ? 0.16 : 0.08)
        }
        Ripple {
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: enabled && (control.pressed || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }

    contentItem: Text {
        id: shownText
        objectName: "comboText"
        leftPadding: control.mirrored ? 0 : 12
        rightPadding: control.mirrored ? 12 : 0
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // The entries' texts, measured only when the box fits the widest.
    readonly property real _widestEntry: {
        let widest = 0
        for (let i = 0; i < entryMeasures.count; ++i) {
            const measure = entryMeasures.itemAt(i)
            if (measure)
                widest = Math.max(widest, measure.implicitWidth)
        }
        return widest
    }

    Repeater {
        id: entryMeasures
        model: control.fitWidestEntry ? control.model : null
        delegate: Text {
            required property var model
            visible: false
            text: control.entryText(model)
            textFormat: Text.PlainText
            font: control.font
        }
    }

    // A shown entry that still ends with an ellipsis reads whole under the pointer.
    PlainToolTip {
        objectName: "comboFullText"
        visible: control.hovered && shownText.truncated && !control.popup.visible
        text: control.displayText
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : control.width
        height: control.rowHeight
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            text: control.entryText(row.model)
            textFormat: Text.PlainText
            font.family: control.font.family
            font.pixelSize: control.font.pixelSize
            font.weight: row.index === control.currentIndex ? Font.DemiBold : Font.Normal
            color: Colors.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
