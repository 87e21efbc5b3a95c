import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A menu entry whose label is outside text (a speaker's or a model's name). The style's own label
// reads its text as markup when it looks like some, and an "<img" there can bring the program
// down; this one is plain text, so "<b>x</b>" reads as typed and nothing is fetched. Set `label`,
// not `text`: the menu takes "&" as the mark of a shortcut letter, so the text carries it doubled.
MenuItem {
    id: entry

    property string label: ""

    text: label.replace(/&/g, "&&")

    contentItem: Text {
        objectName: "plainMenuItemText"
        text: entry.label
        textFormat: Text.PlainText
        font: entry.font
        color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        leftPadding: entry.checkable && entry.indicator ? entry.indicator.width + entry.spacing : 0
    }
}
