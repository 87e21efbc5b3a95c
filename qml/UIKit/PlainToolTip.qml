import QtQuick
import QtQuick.Controls

// A tooltip whose text is plain: it may carry outside text (a folder's name, a server's error),
// and the style's own label reads markup.
ToolTip {
    id: control

    delay: 600
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Colors.white
        wrapMode: Text.Wrap
    }
}
