import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The row above the transcript views: the three tabs, the "Cancel" link of a running or queued
// pass, the chip naming the speech model behind the transcript (it opens the re-run menu), and
// the search toggle.
GridLayout {
    id: header

    property var root: null
    // The search bar's field, focused when the toggle opens the search.
    property Item searchInput: null
    // The column's width for the header; the layout's own width cannot be used, since a row
    // too wide for the column widens the layout to its minimum.
    property real availableWidth: width

    readonly property var variants: typeof modelSetupManager !== "undefined" && modelSetupManager
                                    ? modelSetupManager.whisperVariants : []
    readonly property int previousCount: root && root.previousTranscripts ? root.previousTranscripts.length : 0
    // Follows the model list: the server's list may rename a model while the recording is open.
    readonly property string modelName: {
        header.variants
        return root ? root.transcriptModelName() : ""
    }

    // Label of the chip: the stage of this recording's running pass, else the shortened model name.
    function captionText() {
        if (!root)
            return ""
        if (root.rerunInFlight) {
            switch (processingQueueManager.currentStage) {
            case "transcription": return qsTr("Re-transcribing...")
            case "diarization": return qsTr("Identifying speakers...")
            case "summary": return qsTr("Writing summary...")
            default: return qsTr("Processing...")
            }
        }
        return qsTr("Transcribed with %1").arg(root.shortModelName(modelName))
    }

    readonly property var tabLabels: [qsTr("Timestamps"), qsTr("Document"), qsTr("Speakers")]
    // The tabs' width at their full size. In a column narrower than that (the smallest window
    // beside the chat), the labels are set smaller rather than cut; where the tabs and the items
    // at the right do not fit in one row, those items go to a second row.
    readonly property real fullTabsWidth: timestampsMetrics.advanceWidth + documentMetrics.advanceWidth
                                          + speakersMetrics.advanceWidth + 3 * 20 + 2 * 8
    readonly property bool compactTabs: availableWidth > 0 && availableWidth < fullTabsWidth
    readonly property bool twoRows: availableWidth > 0
                                    && availableWidth < fullTabsWidth + trailingRow.implicitWidth + columnSpacing

    objectName: "transcriptHeader"
    Layout.fillWidth: true
    columns: twoRows ? 1 : 2
    columnSpacing: 12
    rowSpacing: 8

    component TabMetrics: TextMetrics {
        font.family: Typography.fontFamily
        font.pixelSize: Typography.sectionHeadingSize
        font.weight: Font.DemiBold
    }
    TabMetrics { id: timestampsMetrics; text: header.tabLabels[0] }
    TabMetrics { id: documentMetrics; text: header.tabLabels[1] }
    TabMetrics { id: speakersMetrics; text: header.tabLabels[2] }

    Row {
        objectName: "tabBar"
        Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
        spacing: 8

        Repeater {
            model: header.tabLabels

            delegate: Item {
                id: tab
                required property int index
                required property string modelData
                readonly property bool current: header.root ? header.root.activeTab === index : false

                objectName: "tab" + index
                width: tabText.implicitWidth + 20
                height: 32

                Text {
                    id: tabText
                    objectName: "tabText"
                    anchors.top: parent.top
                    anchors.topMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tab.modelData
                    font.family: Typography.fontFamily
                    font.pixelSize: header.compactTabs ? Typography.subheadingSize - 2 : Typography.sectionHeadingSize
                    font.weight: tab.current ? Font.DemiBold : Font.Normal
                    color: tab.current ? Colors.textPrimary : Colors.textSecondary
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 2
                    radius: 1
                    color: Colors.green
                    visible: tab.current
                }
                MouseArea {
                    objectName: "tabMouse"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: header.root.activeTab = tab.index
                }
            }
        }
    }

    RowLayout {
        id: trailingRow
        Layout.fillWidth: true
        spacing: 12

        Item { Layout.fillWidth: true }

        Text {
            objectName: "cancelPassLink"
            Layout.alignment: Qt.AlignVCenter
            visible: header.root ? header.root.processingBusy : false
            text: qsTr("Cancel")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.underline: cancelPassMouse.containsMouse
            color: cancelPassMouse.containsMouse ? Colors.textPrimary : Colors.textSecondary

            MouseArea {
                id: cancelPassMouse
                objectName: "cancelPassMouse"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: processingQueueManager.cancelRecording(header.root.currentRecordingId)
            }
        }

        Rectangle {
            id: modelCaption
            objectName: "modelCaption"
            readonly property int naturalWidth: captionRow.implicitWidth + 20

            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: 28
            Layout.minimumWidth: 150
            Layout.preferredWidth: naturalWidth
            Layout.maximumWidth: naturalWidth
            Layout.fillWidth: false
            visible: header.root ? header.root.transcriptModelId !== "" : false
            enabled: header.root ? (!header.root.rerunInFlight && header.root.processingStatus !== "pending"
                                    && header.root.transcriptSegmentsModel.length > 0) : false
            opacity: enabled ? 1 : 0.5
            radius: 6
            border.width: 1
            border.color: Colors.border
            color: captionMouse.containsMouse ? Colors.blueBg : "transparent"

            RowLayout {
                id: captionRow
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 6

                Image {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    sourceSize: Qt.size(28, 28)
                    source: "qrc:/Images/General/SpeechModel.svg"
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "modelCaptionText"
                    Layout.fillWidth: true
                    text: header.captionText()
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.textSecondary
                }
                Image {
                    Layout.preferredWidth: 10
                    Layout.preferredHeight: 10
                    sourceSize: Qt.size(20, 20)
                    source: "qrc:/Images/General/Chevron.svg"
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.7
                }
            }

            MouseArea {
                id: captionMouse
                objectName: "captionMouse"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: rerunMenu.popup(modelCaption, 0, modelCaption.height + 2)
            }

            ToolTip {
                id: modelCaptionToolTip
                objectName: "modelCaptionToolTip"
                visible: captionMouse.containsMouse
                delay: 600
                text: qsTr("Transcribed with %1. Click to re-run with another model.").arg(header.modelName)
                // The model's name is outside text: shown plain, never as markup.
                contentItem: Text {
                    text: modelCaptionToolTip.text
                    textFormat: Text.PlainText
                    font: modelCaptionToolTip.font
                    color: Colors.white
                    wrapMode: Text.Wrap
                }
            }

            Menu {
                id: rerunMenu
                objectName: "rerunMenu"
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize

                // Wide enough that no model name is elided, never narrower than the chip.
                onAboutToShow: {
                    let widest = 0
                    for (let i = 0; i < count; ++i) {
                        const item = itemAt(i)
                        if (item && item.visible && !(item instanceof MenuSeparator))
                            widest = Math.max(widest, item.implicitWidth)
                    }
                    width = Math.max(modelCaption.width, widest + 32)
                }

                MenuItem {
                    objectName: "previousTranscriptsEntry"
                    text: qsTr("Previous transcripts (%1)").arg(header.previousCount)
                    visible: header.previousCount > 0
                    height: visible ? implicitHeight : 0
                    onTriggered: header.root.previousTranscriptsDialog.open()
                }
                MenuSeparator {
                    visible: header.previousCount > 0
                    height: visible ? implicitHeight : 0
                }
                MenuItem {
                    objectName: "transcribeAgainEntry"
                    text: qsTr("Transcribe again...")
                    onTriggered: header.root.openTranscribeDialog()
                }
                MenuSeparator {}

                Instantiator {
                    model: header.variants
                    // Model names may come from the server: plain labels, never markup.
                    delegate: PlainMenuItem {
                        required property var modelData
                        objectName: "variantEntry_" + modelData.id
                        label: modelData.name
                        font.weight: header.root && modelData.id === header.root.transcriptModelId
                                     ? Font.DemiBold : Font.Normal
                        // The user's own file is never replaced by a download from here.
                        onTriggered: header.root.askRerunTranscription(modelData.id, modelData.name,
                                                                       modelData.installed || modelData.localFile
                                                                       ? 0 : modelData.sizeMB)
                    }
                    onObjectAdded: function(index, object) { rerunMenu.insertItem(4 + index, object) }
                    onObjectRemoved: function(index, object) { rerunMenu.removeItem(object) }
                }
            }
        }

        Rectangle {
            objectName: "searchToggle"
            readonly property bool pressedState: header.root ? header.root.searchActive : false

            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            visible: header.root ? header.root.activeTab === 0 && !header.root.liveActive : false
            radius: 6
            color: searchToggleMouseArea.containsMouse || pressedState ? Colors.blueBg : "transparent"
            border.width: 1
            border.color: pressedState ? Colors.blue : Colors.border

            Image {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: "qrc:/Images/General/Search.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            MouseArea {
                id: searchToggleMouseArea
                objectName: "searchToggleMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    header.root.searchActive = !header.root.searchActive
                    if (header.root.searchActive) {
                        if (header.searchInput)
                            header.searchInput.forceActiveFocus()
                    } else {
                        header.root.clearSearch()
                    }
                }
            }
        }
    }
}
