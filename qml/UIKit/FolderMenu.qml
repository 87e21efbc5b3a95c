import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The library's folders as a menu: choosing the folder the library shows (with "All recordings",
// counts, rename and delete) or the folder a recording moves to. It only reports the choice.
// Ids: a folder's own id is positive, -1 is all recordings, -2 no folder.
Menu {
    id: root

    property var folders: []
    property int currentFolderId: -1
    property bool showAll: false
    property bool showCounts: false
    property int allCount: 0
    property int noFolderCount: 0
    property bool manageable: false
    readonly property string currentName: {
        const list = folders || []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].id === currentFolderId)
                return list[i].name
        }
        return ""
    }

    signal chosen(int folderId)
    signal newFolderRequested()
    signal renameRequested(int folderId)
    signal deleteRequested(int folderId)

    // A menu takes "&" as the mark of a shortcut letter; doubling it shows it as written.
    function menuText(name, count) {
        const text = String(name).replace(/&/g, "&&")
        return showCounts ? text + "  (" + count + ")" : text
    }

    font.family: Typography.fontFamily
    font.pixelSize: Typography.captionSize
    // As wide as the widest entry, within reason: counts and names should not be cut short.
    width: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return Math.min(360, Math.max(200, widest))
    }

    // The label of an entry that shows a folder's name: plain text, so a name such as
    // "<b>2026</b>" reads as typed, with the doubled "&" of menuText shown single.
    component EntryText: Text {
        required property MenuItem entry
        text: entry.text.replace(/&&/g, "&")
        textFormat: Text.PlainText
        font: entry.font
        color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        leftPadding: entry.checkable && entry.indicator ? entry.indicator.width + entry.spacing : 0
    }

    MenuItem {
        objectName: "allRecordingsEntry"
        text: root.menuText(qsTr("All recordings"), root.allCount)
        visible: root.showAll
        height: visible ? implicitHeight : 0
        checkable: true
        checked: root.currentFolderId === -1
        onTriggered: root.chosen(-1)
    }

    // Menu shows only the entries added through its own functions, so the folder entries are
    // inserted after "All recordings" (always position 0, shown or not) in list order.
    Instantiator {
        model: root.folders
        delegate: MenuItem {
            id: folderEntry
            required property var modelData
            objectName: "folderEntry"
            contentItem: EntryText { entry: folderEntry }
            text: root.menuText(modelData.name, modelData.count)
            checkable: true
            checked: root.currentFolderId === modelData.id
            onTriggered: root.chosen(modelData.id)
        }
        onObjectAdded: (index, object) => root.insertItem(index + 1, object)
        // takeItem, not removeItem: the Instantiator destroys the entries it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < root.count; ++i) {
                if (root.itemAt(i) === object) {
                    root.takeItem(i)
                    return
                }
            }
        }
    }

    MenuItem {
        objectName: "noFolderEntry"
        text: root.menuText(qsTr("No folder"), root.noFolderCount)
        checkable: true
        checked: root.currentFolderId === -2
        onTriggered: root.chosen(-2)
    }

    MenuSeparator {}

    MenuItem {
        objectName: "newFolderEntry"
        text: qsTr("New folder...")
        onTriggered: root.newFolderRequested()
    }

    MenuItem {
        id: renameEntry
        objectName: "renameFolderEntry"
        contentItem: EntryText { entry: renameEntry }
        text: qsTr("Rename \"%1\"...").arg(root.currentName.replace(/&/g, "&&"))
        visible: root.manageable && root.currentFolderId > 0
        height: visible ? implicitHeight : 0
        onTriggered: root.renameRequested(root.currentFolderId)
    }

    MenuItem {
        id: deleteEntry
        objectName: "deleteFolderEntry"
        contentItem: EntryText { entry: deleteEntry }
        text: qsTr("Delete \"%1\"...").arg(root.currentName.replace(/&/g, "&&"))
        visible: root.manageable && root.currentFolderId > 0
        height: visible ? implicitHeight : 0
        onTriggered: root.deleteRequested(root.currentFolderId)
    }
}
