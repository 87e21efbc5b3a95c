import QtQuick
import QtQuick.Controls
import "../UIKit"

// The right-click menu of a chat turn or of the summary (`turnIndex` -1): copy it, copy the
// question with its answer, or open selection mode with it picked.
Menu {
    id: menu

    property var root: null
    property int turnIndex: -2
    readonly property var pair: root !== null && turnIndex >= 0 ? root.chatPairIndices(turnIndex) : null

    objectName: "chatMessageMenu"
    font.family: Typography.fontFamily
    font.pixelSize: Typography.captionSize
    // The style's menu does not size itself to its entries: they are measured.
    width: Math.max(180, copyItem.implicitWidth, pairItem.implicitWidth, selectItem.implicitWidth)

    MenuItem {
        id: copyItem
        objectName: "menuCopy"
        width: menu.availableWidth
        height: 32
        text: qsTr("Copy")
        onTriggered: menu.root.copyChatIndicesToClipboard([menu.turnIndex])
    }

    MenuItem {
        id: pairItem
        objectName: "menuCopyPair"
        width: menu.availableWidth
        visible: menu.pair !== null
        height: visible ? 32 : 0
        text: qsTr("Copy question and answer")
        onTriggered: menu.root.copyChatIndicesToClipboard(menu.pair)
    }

    MenuItem {
        id: selectItem
        objectName: "menuSelectMessages"
        width: menu.availableWidth
        height: 32
        text: qsTr("Select messages")
        onTriggered: menu.root.enterChatSelectionAt(menu.turnIndex)
    }
}
