import QtQuick
import QtQuick.Controls
import "../UIKit"

// The context menu of a saved transcript row: give the segment to another speaker of the
// recording, to "Me" or to a new speaker, or rename its speaker. The screen fills `timecodeId`,
// `speakerId` and `speakerName` and pops it up; what the user then sees comes from the library's
// speakersUpdated, on which the screen reloads.
Menu {
    id: menu

    property var root: null
    property int timecodeId: -1
    property int speakerId: -1
    property string speakerName: ""
    readonly property int itemHeight: 32
    readonly property bool hasMe: root ? (root.speakersModel.count >= 0 && root.hasSpeakerLabel("me")) : false

    function assign(targetSpeakerId, label) {
        if (!root)
            return
        if (label === undefined)
            recordingManager.setTimecodeSpeaker(root.currentRecordingId, timecodeId, targetSpeakerId)
        else
            recordingManager.setTimecodeSpeaker(root.currentRecordingId, timecodeId, targetSpeakerId, label)
    }

    objectName: "segmentSpeakerMenu"
    font.family: Typography.fontFamily
    font.pixelSize: Typography.captionSize

    onAboutToShow: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item && item.visible && !(item instanceof MenuSeparator))
                widest = Math.max(widest, item.implicitWidth)
        }
        width = Math.max(180, widest + 32)
    }

    Instantiator {
        model: menu.root ? menu.root.speakersModel : null
        // Speaker names are the user's text: their labels are plain, never markup.
        delegate: PlainMenuItem {
            required property int speakerId
            required property string name
            // Rows being removed are evaluated once more after the menu let them go.
            readonly property bool current: menu !== null && speakerId === menu.speakerId
            objectName: "speakerEntry_" + speakerId
            label: name
            height: 32
            font.weight: current ? Font.DemiBold : Font.Normal
            onTriggered: if (!current) menu.assign(speakerId)
        }
        onObjectAdded: function(index, object) { menu.insertItem(index, object) }
        onObjectRemoved: function(index, object) { menu.removeItem(object) }
    }

    MenuItem {
        objectName: "meEntry"
        text: qsTr("Me")
        visible: !menu.hasMe
        height: visible ? menu.itemHeight : 0
        onTriggered: menu.assign(-1, "me")
    }
    MenuItem {
        objectName: "newSpeakerEntry"
        text: qsTr("New speaker")
        height: menu.itemHeight
        onTriggered: menu.assign(-1)
    }
    MenuSeparator {
        objectName: "renameSeparator"
        visible: menu.speakerId >= 0
        height: visible ? implicitHeight : 0
    }
    PlainMenuItem {
        objectName: "renameEntry"
        label: qsTr("Rename “%1”…").arg(menu.speakerName)
        visible: menu.speakerId >= 0
        height: visible ? menu.itemHeight : 0
        onTriggered: {
            const dialog = menu.root.speakerRenameDialog
            dialog.pendingSpeakerId = menu.speakerId
            dialog.inputValue = menu.speakerName
            dialog.open()
        }
    }
}
