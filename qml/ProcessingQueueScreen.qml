import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import "UIKit"

// The recordings queued for processing, oldest first, one card each with the progress of the
// transcript (speaker identification included) and of the summary.
Rectangle {
    id: root

    property var recordingProxyModel: null

    readonly property int itemCount: recordingProxyModel ? recordingProxyModel.count : 0

    // A card's values from its row and the pipeline's state. `current` is whether the pipeline works
    // on this row, `stage` the pipeline's stage then ("" otherwise); the percentages are the
    // pipeline's and the speaker identification's.
    function cardValues(row, current, stage, transcriptionProgress, diarizationProgress, summaryProgress) {
        const diarizing = current && stage === "diarization"
        let whisperStatus = "waiting"
        if (row.hasTranscription && stage !== "diarization")
            whisperStatus = "completed"
        else if (current && (stage === "transcription" || stage === "diarization"))
            whisperStatus = "processing"
        let whisperProgress = 0
        if (diarizing)
            whisperProgress = diarizationProgress
        else if (row.hasTranscription)
            whisperProgress = 100
        else if (current && stage === "transcription")
            whisperProgress = transcriptionProgress
        let aiStatus = "waiting"
        if (row.hasSummary)
            aiStatus = "completed"
        else if (current && stage === "summary")
            aiStatus = "processing"
        let aiProgress = 0
        if (row.hasSummary)
            aiProgress = 100
        else if (current && stage === "summary")
            aiProgress = summaryProgress
        return {
            whisperStatus: whisperStatus,
            whisperProgress: whisperProgress,
            aiStatus: aiStatus,
            aiProgress: aiProgress,
            overallStatus: row.hasSummary && row.hasTranscription ? "completed" : "processing"
        }
    }

    // A length as m:ss or h:mm:ss; empty when unknown.
    function clockText(seconds) {
        if (!(seconds > 0))
            return ""
        const h = Math.floor(seconds / 3600)
        const m = Math.floor(seconds % 3600 / 60)
        const s = Math.floor(seconds % 60)
        const two = n => (n < 10 ? "0" : "") + n
        return h > 0 ? h + ":" + two(m) + ":" + two(s) : m + ":" + two(s)
    }

    color: Colors.white

    Component.onCompleted: {
        if (recordingProxyModel) {
            recordingProxyModel.filterMode = 1
            recordingProxyModel.setSortByField("queuedAt", true)
        }
    }

    component ProcessingStage: RowLayout {
        id: stage

        property string stageName: ""
        property string stageIcon: ""
        property string stageStatus: "waiting"
        property int stageProgress: 0

        spacing: 16

        Text {
            visible: stage.stageIcon.length > 0
            text: stage.stageIcon
            font.pixelSize: Typography.sectionHeadingSize
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: stage.stageName
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                Text {
                    objectName: "stageStatusText"
                    text: stage.stageStatus === "completed" ? qsTr("Done")
                          : stage.stageStatus === "failed" ? qsTr("Failed")
                          : stage.stageStatus === "processing" ? stage.stageProgress + "%"
                          : qsTr("Waiting")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: stage.stageStatus === "completed" ? Colors.green
                           : stage.stageStatus === "failed" ? Colors.orange
                           : stage.stageStatus === "processing" ? Colors.blue
                           : Colors.textSecondary
                }
            }

            Rectangle {
                id: track
                Layout.fillWidth: true
                height: 6
                radius: 3
                color: Colors.borderLight

                Rectangle {
                    objectName: "stageFill"
                    height: 6
                    radius: 3
                    width: stage.stageStatus === "completed" ? track.width
                           : stage.stageStatus === "processing" ? track.width * stage.stageProgress / 100
                           : 0
                    color: stage.stageStatus === "completed" ? Colors.green
                           : stage.stageStatus === "failed" ? Colors.orange
                           : stage.stageStatus === "processing" ? Colors.blue
                           : Colors.borderLight
                    Behavior on width { NumberAnimation { duration: 300 } }
                }
            }
        }
    }

    component ProcessingItem: Item {
        id: item

        property string itemTitle: ""
        property string itemDate: ""
        property string itemDuration: ""
        property string whisperStatus: "processing"
        property int whisperProgress: 0
        property string aiStatus: "waiting"
        property int aiProgress: 0
        property string overallStatus: "processing"

        readonly property color statusTint: overallStatus === "completed" ? Colors.green
                                            : overallStatus === "failed" ? Colors.orange : Colors.blue
        readonly property color statusBackground: overallStatus === "completed" ? Colors.greenBg
                                                  : overallStatus === "failed" ? Colors.orangeBg : Colors.blueBg

        implicitHeight: 240

        DropShadow {
            anchors.fill: card
            source: card
            color: Colors.shadowBlack
            radius: 12
            samples: 25
            verticalOffset: 4
            horizontalOffset: 0
        }

        Rectangle {
            id: card
            anchors.fill: parent
            radius: 16
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 24
                spacing: 20

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    Rectangle {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        radius: 12
                        color: item.statusBackground
                        Text {
                            anchors.centerIn: parent
                            text: item.overallStatus === "completed" ? "OK"
                                  : item.overallStatus === "failed" ? "ERR" : "..."
                            font.family: Typography.fontFamily
                            font.pixelSize: 24 * 0.6
                            font.weight: Font.DemiBold
                            color: item.statusTint
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            objectName: "cardTitle"
                            Layout.fillWidth: true
                            text: item.itemTitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.subheadingSize
                            font.weight: Font.DemiBold
                            color: Colors.textPrimary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: item.itemDuration.length > 0 ? item.itemDate + " - " + item.itemDuration : item.itemDate
                            elide: Text.ElideRight
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: Colors.textSecondary
                        }
                    }

                    Rectangle {
                        Layout.preferredWidth: Math.max(100, pillText.implicitWidth + 16)
                        Layout.preferredHeight: 32
                        radius: 6
                        color: item.statusBackground
                        Text {
                            id: pillText
                            objectName: "cardStatus"
                            anchors.centerIn: parent
                            text: item.overallStatus === "completed" ? qsTr("Completed")
                                  : item.overallStatus === "failed" ? qsTr("Failed") : qsTr("Processing")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            font.weight: Font.DemiBold
                            color: item.statusTint
                        }
                    }
                }

                ProcessingStage {
                    objectName: "whisperStage"
                    Layout.fillWidth: true
                    stageName: qsTr("Whisper Transcription")
                    stageStatus: item.whisperStatus
                    stageProgress: item.whisperProgress
                }
                ProcessingStage {
                    objectName: "aiStage"
                    Layout.fillWidth: true
                    Layout.topMargin: -4
                    stageName: qsTr("AI Summary")
                    stageStatus: item.aiStatus
                    stageProgress: item.aiProgress
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Processing Queue")
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.sectionHeadingSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "queueCount"
                        text: qsTr("%1 items").arg(root.itemCount)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textSecondary
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    SearchBar {
                        objectName: "queueSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search by title or date...")
                        onSearchTextChanged: text => {
                            if (root.recordingProxyModel)
                                root.recordingProxyModel.searchText = text
                        }
                    }
                    AppButton {
                        id: sortButton
                        objectName: "sortButton"

                        property bool sortAscending: true

                        buttonType: AppButton.ButtonType.Secondary
                        text: sortAscending ? qsTr("Oldest First") : qsTr("Newest First")
                        onClicked: {
                            sortAscending = !sortAscending
                            if (root.recordingProxyModel)
                                root.recordingProxyModel.setSortByField("queuedAt", sortAscending)
                        }
                    }
                }
            }
        }

        Flickable {
            objectName: "queueList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: cards.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: cards
                width: parent.width
                spacing: 20

                Item { Layout.preferredHeight: 20 - cards.spacing }

                Repeater {
                    model: root.recordingProxyModel

                    ProcessingItem {
                        required property int id
                        required property string title
                        required property var createdAt
                        required property bool hasTranscription
                        required property bool hasSummary
                        required property int durationSeconds

                        readonly property bool isCurrentlyProcessing: processingQueueManager.currentRecordingId === id
                        readonly property string currentStage: isCurrentlyProcessing ? processingQueueManager.currentStage : ""
                        readonly property var values: root.cardValues(
                            { hasTranscription: hasTranscription, hasSummary: hasSummary },
                            isCurrentlyProcessing, currentStage, processingQueueManager.transcriptionProgress,
                            diarizationManager.progress, processingQueueManager.summaryProgress)

                        objectName: "queueCard_" + id
                        Layout.fillWidth: true
                        Layout.leftMargin: 40
                        Layout.rightMargin: 40
                        Layout.preferredHeight: 240
                        itemTitle: title
                        itemDate: Qt.formatDateTime(createdAt, "dd.MM.yyyy hh:mm")
                        itemDuration: root.clockText(durationSeconds)
                        whisperStatus: values.whisperStatus
                        whisperProgress: values.whisperProgress
                        aiStatus: values.aiStatus
                        aiProgress: values.aiProgress
                        overallStatus: values.overallStatus
                    }
                }

                Item { Layout.preferredHeight: 40 - cards.spacing }
            }
        }
    }
}
