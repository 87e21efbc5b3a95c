import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// Speech model, processing device and spoken language for one transcription pass of the recording
// on the review screen (`review`). Model and language belong to this pass; the device is the
// global setting, written the moment it is picked.
Dialog {
    id: dialog

    property var review: null
    property string modelId: ""
    readonly property bool hasTranscript: review !== null && (review.transcriptSegmentsModel.length > 0
                                                             || review.transcriptSegmentsModel.loading)
    // The chosen model is a file of the user's that cannot be read just now: the transcription
    // waits for it, and nothing is downloaded in its place.
    readonly property string ownFileNote: {
        const variant = selectedVariant()
        if (!variant || variant.installed || !variant.localFile)
            return ""
        return variant.failureReason === "file_missing"
            ? qsTr("The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.").arg(variant.name)
            : qsTr("The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.").arg(variant.name)
    }
    readonly property string noteText: diagnosticsManager.disabledBackend.length > 0
        ? qsTr("A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.")
        : (!appSettings.autoSummarize ? qsTr("No summary is written. You can generate one afterwards.") : "")

    function selectedVariant() {
        const variants = modelSetupManager.whisperVariants
        for (let i = 0; i < variants.length; ++i) {
            if (variants[i].id === modelId)
                return variants[i]
        }
        return null
    }

    // The starting model: the transcript's, else the one chosen in Settings; a suspect transcript
    // starts from the model recommended for this computer when that one ranks higher.
    function prepare() {
        modelId = review.transcriptModelId.length > 0 ? review.transcriptModelId : modelSetupManager.selectedWhisperId
        if (review.processingStatus === "suspect") {
            const recommended = modelSetupManager.recommendedWhisperId()
            if (recommended.length > 0 && modelSetupManager.whisperRank(recommended) > modelSetupManager.whisperRank(modelId))
                modelId = recommended
        }
        deviceCombo.sync()
        // The language names follow the interface language, which may have changed since.
        languageCombo.model = transcriptionManager.spokenLanguages()
        languageCombo.sync()
    }

    // The row of model `id`, or null.
    function modelRow(id) {
        for (let i = 0; i < modelRows.count; ++i) {
            const row = modelRows.itemAt(i)
            if (row && row.modelData.id === id)
                return row
        }
        return null
    }

    function deviceLabel(device) {
        if (device.id === "auto")
            return device.name ? qsTr("Automatic (%1)").arg(device.name) : qsTr("Automatic")
        if (device.id === "cpu")
            return qsTr("CPU")
        if (device.unavailable)
            return qsTr("GPU (%1) — stopped after a crash").arg(device.name)
        return qsTr("GPU (%1)").arg(device.name)
    }

    function transcribe() {
        const variant = selectedVariant()
        close()
        if (!variant)
            return
        review.pendingRerunModelId = variant.id
        review.pendingRerunModelName = variant.name
        review.pendingRerunDownloadMB = variant.installed || variant.localFile ? 0 : variant.sizeMB
        const code = languageCombo.currentValue
        review.pendingRerunLanguage = code ? code : "auto"
        if (hasTranscript && review.currentRecordingHasEdits)
            review.rerunEditedDialog.open()
        else
            review.startPendingRerun()
    }

    anchors.centerIn: parent
    width: 460
    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: prepare()

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            objectName: "transcribeTitle"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.hasTranscript ? qsTr("Transcribe again") : qsTr("Transcribe")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
            wrapMode: Text.Wrap
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: qsTr("Speech-to-Text Model")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
        }

        Flickable {
            id: modelList
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            // At most what leaves room for the rest of the dialog on a small window.
            Layout.preferredHeight: Math.min(modelColumn.implicitHeight,
                                             Math.max(120, (dialog.parent ? dialog.parent.height : 800) - 360))
            contentHeight: modelColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: modelColumn
                width: modelList.width
                spacing: 6

                Repeater {
                    id: modelRows
                    model: modelSetupManager.whisperVariants

                    Rectangle {
                        id: modelRow
                        required property var modelData
                        readonly property bool chosen: modelData.id === dialog.modelId
                        objectName: "modelRow_" + modelData.id
                        width: modelColumn.width
                        height: rowContent.implicitHeight + 16
                        radius: 8
                        color: chosen ? Colors.iconBackground : "transparent"
                        border.width: 1
                        border.color: chosen ? Colors.blue : Colors.border

                        RowLayout {
                            id: rowContent
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 10

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: modelRow.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.bodySize
                                    font.weight: modelRow.chosen ? Font.DemiBold : Font.Normal
                                    color: Colors.textPrimary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: text.length > 0
                                    text: modelRow.modelData.description ? modelRow.modelData.description : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.captionSize
                                    color: Colors.textSecondary
                                }
                            }
                            Text {
                                objectName: "modelRowState"
                                text: modelRow.modelData.installed ? qsTr("Installed")
                                      : !modelRow.modelData.localFile ? qsTr("%1 MB download").arg(modelRow.modelData.sizeMB)
                                      : modelRow.modelData.failureReason === "file_missing" ? qsTr("File missing")
                                      : qsTr("Damaged")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dialog.modelId = modelRow.modelData.id
                        }
                    }
                }
            }
        }

        Text {
            objectName: "ownFileNote"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.ownFileNote
            // The model's name may come from the server.
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.warningText
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: qsTr("Processing device")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
        }

        AppComboBox {
            id: deviceCombo
            objectName: "transcribeDeviceCombo"
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            textRole: "label"
            valueRole: "id"
            // Read only while the dialog shows: a first read may start listing the GPUs.
            model: dialog.visible ? diagnosticsManager.computeDevices.map(function (device) {
                return { id: device.id, label: dialog.deviceLabel(device) }
            }) : []

            function sync() {
                const entries = model
                let index = 0
                for (let i = 0; i < entries.length; ++i) {
                    if (entries[i].id === appSettings.computeDevice) {
                        index = i
                        break
                    }
                }
                currentIndex = entries.length > 0 ? index : -1
            }

            onModelChanged: sync()
            onActivated: index => appSettings.computeDevice = model[index].id
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: qsTr("Spoken language")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
        }

        AppComboBox {
            id: languageCombo
            objectName: "transcribeLanguageCombo"
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            textRole: "name"
            valueRole: "code"
            model: transcriptionManager.spokenLanguages()

            function sync() {
                const index = indexOfValue(appSettings.transcriptionLanguage)
                currentIndex = index >= 0 ? index : 0
            }
        }

        Text {
            objectName: "transcribeNote"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.noteText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            spacing: 8

            AppButton {
                objectName: "transcribeCancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // Two buttons share the row: long translations need the room more than the margins.
                leftPadding: 12
                rightPadding: 12
                buttonType: AppButton.ButtonType.Secondary
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "transcribeConfirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // Two buttons share the row: long translations need the room more than the margins.
                leftPadding: 12
                rightPadding: 12
                enabled: dialog.selectedVariant() !== null
                opacity: enabled ? 1 : 0.5
                text: qsTr("Transcribe")
                onClicked: dialog.transcribe()
            }
        }
    }
}
