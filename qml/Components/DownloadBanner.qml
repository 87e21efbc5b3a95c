import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The state of the model setup, seen from the library: a recording can be made before the models
// are in, and this band shows the download's progress and the way back to the setup card.
Rectangle {
    id: root

    // The window's screen and whether its onboarding overlay shows.
    property string currentScreen: "home"
    property bool onboardingShown: false
    // The model setup service (the window's modelSetupManager).
    property var setup: modelSetupManager

    // The setup overlay should come up again.
    signal setupRequested()

    readonly property bool downloading: setup !== null && setup.isDownloading
    property bool offline: appSettings.offlineMode
    // Halves up, as a person rounds.
    readonly property int percent: setup === null ? 0 : Math.floor(setup.totalProgress * 100 + 0.5)
    // A download that keeps failing is not shown as running: the model's name and the failure,
    // while its next attempt waits.
    readonly property bool retrying: setup !== null && setup.retryingDownload === true
    readonly property string speechModelError: setup !== null && setup.speechModelError ? setup.speechModelError : ""
    // A required model whose own file cannot be used (a chosen file that is not there, a damaged
    // file, a model of another kind): no download stopped, the file has to be chosen again or the
    // model downloaded.
    readonly property var unusableModel: {
        const items = setup !== null && setup.items ? setup.items : []
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            if (item.required === true && item.status === 4
                    && (item.failureReason === "file_missing" || item.failureReason === "damaged"
                        || item.failureReason === "wrong_kind"))
                return item
        }
        return null
    }
    // Once every model the setup needs is in, a model it does not need (Morvid works without it)
    // whose download or file failed: named as optional, with a way to try again, and the banner
    // can be closed. Only the setup's own models, not a speech-model variant fetched for a re-run.
    readonly property var optionalFailure: {
        if (setup === null || setup.setupRequired)
            return null
        const items = setup.items ? setup.items : []
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            if (item.status === 4 && item.required === false && (item.optional === true || item.role === ""))
                return item
        }
        return null
    }
    readonly property string optionalFailureId: optionalFailure !== null ? optionalFailure.id : ""
    // The optional failure the user closed; the banner shows again when that model fails anew.
    property string closedFailureId: ""
    onOptionalFailureIdChanged: if (optionalFailureId !== closedFailureId) closedFailureId = ""
    readonly property bool showsOptionalFailure: optionalFailure !== null && optionalFailureId !== closedFailureId
    readonly property string messageText: {
        if (showsOptionalFailure)
            return qsTr("The optional model \"%1\" could not be set up (%2). Morvid works without it.")
                .arg(optionalFailure.name).arg(optionalFailure.error)
        if (retrying)
            return qsTr("%1: %2. Trying again shortly; you can record now.").arg(setup.retryingName).arg(setup.retryingError)
        if (downloading && setup.transcriptionModelReady)
            return qsTr("Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it's done.").arg(percent)
        if (downloading && speechModelError !== "")
            return qsTr("The speech model could not be downloaded (%1). The other models are still downloading (%2%).").arg(speechModelError).arg(percent)
        if (downloading)
            return qsTr("Downloading the speech model (%1%). You can record now; transcripts start automatically.").arg(percent)
        if (unusableModel !== null)
            return qsTr("%1: %2").arg(unusableModel.name).arg(unusableModel.error)
        if (offline)
            return qsTr("AI models are not installed yet. You can record now, but transcripts will not start until they are.")
        return qsTr("The AI model download stopped. Check your internet connection and try again.")
    }

    visible: setup !== null && (setup.setupRequired || showsOptionalFailure) && currentScreen === "home" && !onboardingShown
    implicitHeight: visible ? 40 : 0
    color: Colors.blueBg

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 12

        Text {
            objectName: "bannerMessage"
            Layout.fillWidth: true
            text: root.messageText
            // Model names and network errors come from outside.
            textFormat: Text.PlainText
            // A failed optional model's name and failure take two lines in a narrow window.
            wrapMode: root.showsOptionalFailure ? Text.Wrap : Text.NoWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textPrimary
        }
        ProgressBar {
            objectName: "bannerProgress"
            // A download that waits to try again moves nothing.
            visible: root.downloading && !root.retrying && !root.showsOptionalFailure
            Layout.preferredWidth: 120
            from: 0
            to: 1
            value: root.setup !== null ? root.setup.totalProgress : 0
        }
        Text {
            objectName: "bannerRetry"
            // The optional model is fetched on its own when asked for, offline mode or not.
            visible: root.showsOptionalFailure || (!root.downloading && !root.offline && root.unusableModel === null)
            text: qsTr("Retry")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (root.showsOptionalFailure)
                        root.setup.downloadVariant(root.optionalFailureId)
                    else
                        root.setup.startDownloads("")
                }
            }
        }
        Text {
            objectName: "bannerSetupLink"
            visible: !root.showsOptionalFailure && (root.downloading || root.offline || root.unusableModel !== null)
            text: root.downloading ? qsTr("Details") : qsTr("Finish setup")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.setupRequested()
            }
        }
        Item {
            objectName: "bannerClose"
            visible: root.showsOptionalFailure
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")

            Image {
                anchors.centerIn: parent
                width: 14
                height: 14
                source: "qrc:/Images/General/Close.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.closedFailureId = root.optionalFailureId
            }
        }
    }
}
