import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings
import "../UIKit"

// Asked once per import: what the files are (which picks the summary preset and how many speakers
// to look for) and which folder they go into. The last accepted kind is remembered.
AppDialog {
    id: root

    // Folders as the library lists them ({id, name, count}) and the folder the library shows.
    property var folderList: []
    property int libraryFolderId: -1

    property int fileCount: 0
    property string kind: "meeting"
    property int speakerCount: 0
    property int folderId: 0

    readonly property alias importSettings: importSettings

    // The readable files waiting for the answer (set by the import before openFor).
    property var pendingFiles: []

    readonly property var importKinds: [
        { id: "interview", preset: "interview", speakers: 2,
          name: qsTr("Interview"), detail: qsTr("Questions and answers, usually two people") },
        { id: "lecture", preset: "lecture", speakers: 0,
          name: qsTr("Lecture"), detail: qsTr("A talk or class, mostly one speaker") },
        { id: "voice_memo", preset: "voice_memo", speakers: 1,
          name: qsTr("Voice memo"), detail: qsTr("Your own notes, one speaker") },
        { id: "meeting", preset: "meeting", speakers: 0,
          name: qsTr("Meeting"), detail: qsTr("Several people discussing") },
        { id: "other", preset: "", speakers: 0,
          name: qsTr("Something else"), detail: qsTr("Uses your default summary type") }
    ]

    // files, preset ("" = the default summary preset), speaker count (0 = automatic), the name a
    // made-up title uses, folder (0 = none).
    signal importAccepted(var files, string preset, int speakerCount, string kindName, int folderId)

    function kindById(id) {
        for (let i = 0; i < importKinds.length; ++i) {
            if (importKinds[i].id === id)
                return importKinds[i]
        }
        return kindById("meeting")
    }

    function selectKind(id) {
        kind = id
        speakerCount = kindById(id).speakers
    }

    function openFor(count) {
        fileCount = count
        selectKind(kindById(importSettings.lastKind).id)
        folderId = libraryFolderId > 0 ? libraryFolderId : 0
        open()
    }

    function folderIndex() {
        for (let i = 0; i < folderList.length; ++i) {
            if (folderList[i].id === folderId)
                return i + 1
        }
        return 0
    }

    width: 460
    title: fileCount > 1 ? qsTr("What are these %n recordings?", "", fileCount) : qsTr("What is this recording?")
    message: qsTr("This picks the kind of summary and how many speakers Morvid looks for. You can change both later.")
    confirmText: qsTr("Import")
    cancelText: qsTr("Cancel")

    onConfirmed: {
        importSettings.lastKind = kind
        const files = pendingFiles
        pendingFiles = []
        const entry = kindById(kind)
        // "Something else" means nothing in a title.
        const kindName = entry.id === "other" ? qsTr("Recording") : entry.name
        importAccepted(files, entry.preset, speakerCount, kindName, folderId)
    }
    onCancelled: pendingFiles = []

    Settings {
        id: importSettings
        category: "Import"
        property string lastKind: "meeting"
    }

    // Both drop-down lists as wide as the widest entry needs (a folder's name), never narrower
    // than 160 nor wider than the room beside the longer label; a name longer still ends with
    // an ellipsis and reads whole in the box's tooltip.
    readonly property real boxWidth: {
        const room = speakerRow.width - Math.max(speakerLabel.implicitWidth, folderLabel.implicitWidth) - speakerRow.spacing
        const wanted = Math.max(160, Math.ceil(speakerBox.implicitWidth), folderRow.visible ? Math.ceil(folderBox.implicitWidth) : 0)
        return Math.max(160, Math.min(room, wanted))
    }

    // What the window leaves for the kind cards; in a small window they scroll.
    readonly property real cardsRoom: Math.max(120, (parent ? parent.height : 800) - 340)

    extraContent: [
        Flickable {
            id: cardsArea
            objectName: "kindCards"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(cardsColumn.implicitHeight, root.cardsRoom)
            contentHeight: cardsColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: cardsArea.contentHeight > cardsArea.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            ColumnLayout {
                id: cardsColumn
                width: cardsArea.width - (cardsArea.contentHeight > cardsArea.height ? 12 : 0)
                spacing: 8

                Repeater {
                    model: root.importKinds

                    Rectangle {
                        id: card

                        required property var modelData
                        readonly property bool selected: root.kind === modelData.id

                        objectName: "kindCard_" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: kindText.implicitHeight + 16
                        radius: 8
                        color: selected ? Colors.iconBackground : "transparent"
                        border.width: 1
                        border.color: selected ? Colors.blue : Colors.border

                        ColumnLayout {
                            id: kindText
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 2

                            Text {
                                Layout.fillWidth: true
                                text: card.modelData.name
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: card.selected ? Font.DemiBold : Font.Normal
                                color: Colors.textPrimary
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.fillWidth: true
                                text: card.modelData.detail
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.selectKind(card.modelData.id)
                        }
                    }
                }
            }
        },
        RowLayout {
            id: speakerRow
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            Text {
                id: speakerLabel
                Layout.fillWidth: true
                text: qsTr("Number of speakers")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                elide: Text.ElideRight
            }
            AppComboBox {
                id: speakerBox
                objectName: "speakerCountBox"
                Layout.preferredWidth: root.boxWidth
                model: [qsTr("Automatic"), "1", "2", "3", "4", "5", "6", "7", "8"]
                // Reads the model too: new texts (another language) reset the box to its first entry.
                currentIndex: model.length > root.speakerCount ? root.speakerCount : 0
                onActivated: index => root.speakerCount = index
            }
        },
        RowLayout {
            id: folderRow
            Layout.fillWidth: true
            visible: root.folderList.length > 0
            spacing: 12

            Text {
                id: folderLabel
                Layout.fillWidth: true
                text: qsTr("Folder")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                elide: Text.ElideRight
            }
            AppComboBox {
                id: folderBox
                objectName: "folderBox"
                Layout.preferredWidth: root.boxWidth
                fitWidestEntry: true
                model: [qsTr("No folder")].concat(root.folderList.map(folder => folder.name))
                currentIndex: model.length > root.folderIndex() ? root.folderIndex() : 0
                onActivated: index => root.folderId = index === 0 ? 0 : root.folderList[index - 1].id
            }
        }
    ]
}
