import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// Downloads the speech model a re-run needs, then queues the re-run through the review screen
// (`review.queueRerunFor`). It keeps its own copy of the request, so the user may hide it, go on
// working and open other recordings: the re-run is still queued for the recording it was started on.
Dialog {
    id: dialog

    property var review: null
    property string modelId: ""
    property string modelName: ""
    property bool failed: false
    property int recordingId: -1
    property string language: ""
    // Only an armed dialog reacts to the model's status, so that a later download of the same
    // model by another road queues nothing nobody asked for.
    property bool armed: false

    readonly property var item: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].id === modelId)
                return items[i]
        }
        return null
    }
    readonly property int status: item ? item.status : 0
    readonly property real progress: item ? item.progress : 0
    readonly property int sizeMB: item ? item.sizeMB : 0
    readonly property bool waiting: status === 0 && modelSetupManager.isDownloading
                                    && modelSetupManager.activeDownloadName.length > 0
                                    && modelSetupManager.activeDownloadName !== modelName
    readonly property string progressText: progressLine(progress, sizeMB)

    // "37%  ·  370 of 1000 MB"; only the percentage when the catalogue names no size.
    function progressLine(fraction, megabytes) {
        const percent = Math.round(fraction * 100)
        if (megabytes > 0)
            return qsTr("%1%  ·  %2 of %3 MB").arg(percent).arg(Math.round(fraction * megabytes)).arg(megabytes)
        return percent + "%"
    }

    function start(recId, id, name, lang) {
        recordingId = recId
        modelId = id
        modelName = name
        language = lang
        failed = false
        armed = true
        open()
        modelSetupManager.downloadVariant(id)
    }

    function disarm() {
        armed = false
        close()
    }

    onStatusChanged: {
        if (!armed)
            return
        if (status === 3) {
            const recId = recordingId
            const id = modelId
            const lang = language
            disarm()
            review.queueRerunFor(recId, id, lang)
        } else if (status === 4) {
            failed = true
            if (!opened)
                open()
        }
    }

    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape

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
            objectName: "downloadTitle"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.failed ? qsTr("Could not download %1").arg(dialog.modelName)
                                : qsTr("Downloading %1").arg(dialog.modelName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }

        Text {
            objectName: "downloadMessage"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.failed
                  ? (dialog.item && dialog.item.error ? dialog.item.error : "")
                  : (dialog.waiting
                     ? qsTr("Waiting for %1 to finish downloading. %2 follows, then transcription starts.")
                       .arg(modelSetupManager.activeDownloadName).arg(dialog.modelName)
                     : qsTr("Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile."))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        ProgressBar {
            objectName: "downloadProgressBar"
            visible: !dialog.failed
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            from: 0
            to: 1
            value: dialog.progress
        }

        Text {
            objectName: "downloadProgressText"
            visible: !dialog.failed
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.progressText
            elide: Text.ElideRight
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
                objectName: "downloadLeftButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonType: AppButton.ButtonType.Secondary
                text: dialog.failed ? qsTr("Close") : qsTr("Cancel download")
                onClicked: {
                    if (!dialog.failed)
                        modelSetupManager.cancelVariant(dialog.modelId)
                    dialog.disarm()
                }
            }
            AppButton {
                objectName: "downloadRightButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: dialog.failed ? qsTr("Try again") : qsTr("Hide")
                onClicked: {
                    if (dialog.failed) {
                        dialog.failed = false
                        modelSetupManager.downloadVariant(dialog.modelId)
                    } else {
                        dialog.close()
                    }
                }
            }
        }
    }
}
