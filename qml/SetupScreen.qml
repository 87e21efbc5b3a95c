import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import "UIKit"
import "Dialogs"
import "UIKit/Scrolling.js" as Scrolling

// The first-run overlay that installs the local models: a dimmed backdrop and a dark card with
// every catalogue model, the overall progress, the notices and the Later/Close, Cancel and Start
// buttons. The downloads belong to model setup and go on when the overlay is closed; the main
// window decides when it is shown and answers `dismissed`.
Item {
    id: root
    objectName: "setupScreen"

    signal dismissed()

    // Id of the row whose "or choose local file" was clicked last; the file dialog's title and
    // filters follow it, and it names the entry that receives the file. Never cleared.
    property string pendingBrowseId: ""
    property bool hasTrackedShown: false
    // The last chosen file that was not a model of the row's kind; cleared by the next choice.
    property string fileProblem: ""
    // The chosen file being checked (its structure is read off the GUI thread) and the row it is
    // for; empty when no check runs.
    property string checkingPath: ""
    property string checkingId: ""
    property string checkingKind: ""
    property string checkingRole: ""

    readonly property bool hasFailedItems: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].status === 4)
                return true
        }
        return false
    }
    // A download of a model the setup needs failed (not a file of the user's that is missing or
    // damaged).
    readonly property bool hasFailedDownloads: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].status === 4 && items[i].required === true && !isFileFailure(items[i].failureReason))
                return true
        }
        return false
    }
    // A model the setup needs failed, its download or its file.
    readonly property bool hasFailedRequired: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].status === 4 && items[i].required === true)
                return true
        }
        return false
    }
    // The download that keeps failing is of a model the setup needs.
    readonly property bool retryingRequired: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].retrying === true && items[i].required === true)
                return true
        }
        return false
    }
    // The first model the setup does not need that failed, or whose download keeps failing: Morvid
    // works without it, and no recording waits for it.
    readonly property var optionalProblem: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].required !== true && (items[i].status === 4 || items[i].retrying === true))
                return items[i]
        }
        return null
    }
    readonly property bool downloading: modelSetupManager.isDownloading
    // The running download moves nothing: its last attempt failed and the next one waits (or runs).
    readonly property bool retrying: downloading && modelSetupManager.retryingDownload === true
    readonly property bool complete: modelSetupManager.allComplete
    // The C++ helper for chosen files (published by the program; absent in hosts that only look).
    readonly property var files: typeof localModelFiles !== "undefined" ? localModelFiles : null
    readonly property string pendingKind: files ? files.fileKind(pendingBrowseId) : ""
    // "segmentation" or "voices" for a speaker model's row: a speaker model of the other role
    // would end the program when it is loaded.
    readonly property string pendingRole: files ? files.fileRole(pendingBrowseId) : ""
    // The file dialog of the last "or choose local file", and the folder it was left in. A
    // dialog given no folder opens in the program's working folder, so the first one opens in
    // the Downloads folder, where a model fetched with a browser lands.
    readonly property alias filePicker: localFilePicker
    property url lastFolder: files ? files.startFolder() : ""

    // Whole kilobytes, or megabytes with one decimal in the language's decimal mark, never with a
    // thousands separator: "1.024,0 MB" reads as about one megabyte in German.
    function formatBytes(bytes) {
        if (bytes < 1024 * 1024)
            return qsTr("%1 KB").arg(String(Math.round(bytes / 1024)))
        return qsTr("%1 MB").arg(Number(bytes / (1024 * 1024)).toFixed(1).replace(".", Qt.locale().decimalPoint))
    }

    // The model's own file is at fault, not a download: a chosen file that is not there, a file
    // that could not be loaded, or a model of another kind.
    function isFileFailure(reason) {
        return reason === "file_missing" || reason === "damaged" || reason === "wrong_kind"
    }

    function statusText(entry) {
        if (entry.retrying === true)
            return qsTr("Retrying")
        switch (entry.status) {
        case 1: return formatBytes(entry.progress * entry.sizeMB * 1024 * 1024) + " / " + qsTr("%1 MB").arg(String(entry.sizeMB))
        case 2: return qsTr("Extracting...")
        case 3: return qsTr("Done")
        case 4:
            if (entry.failureReason === "file_missing")
                return qsTr("File missing")
            if (entry.failureReason === "damaged")
                return qsTr("Damaged")
            if (entry.failureReason === "wrong_kind")
                return qsTr("Wrong model")
            return qsTr("Failed")
        default: return qsTr("%1 MB").arg(String(entry.sizeMB))
        }
    }

    // Says that recordings wait only when a model they need is what failed.
    function failureNoticeText() {
        if (retrying && retryingRequired)
            return qsTr("The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.")
        if (hasFailedDownloads)
            return qsTr("Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.")
        if (hasFailedRequired || optionalProblem === null)
            return qsTr("Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.")
        return qsTr("The optional model \"%1\" could not be set up. Morvid works without it, and recordings do not wait for it.")
            .arg(optionalProblem.name)
    }

    function dotColor(status) {
        switch (status) {
        case 1: return Colors.info
        case 2: return Colors.warning
        case 3: return Colors.success
        case 4: return Colors.error
        default: return "#555555"
        }
    }

    // Tab reaches the card's buttons and links and Space or Return presses them: without a
    // mouse the setup can still be put aside, or a file of the user's chosen.
    function pressOnKey(event, action) {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            action()
        }
    }

    function dismissSetup() {
        analyticsManager.track("setup_dismissed", { "progress_pct": Math.round(modelSetupManager.totalProgress * 100) })
        root.dismissed()
    }

    function startSetup() {
        root.fileProblem = ""
        modelSetupManager.startDownloads("")
    }

    // Around whatever has the keys, as the window's other buttons show it.
    component FocusRing: Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: Colors.blue
        visible: parent.activeFocus
    }

    function trackShownIfNeeded() {
        if (!visible) {
            hasTrackedShown = false
            return
        }
        if (hasTrackedShown)
            return
        hasTrackedShown = true
        const items = modelSetupManager.items
        let count = 0
        let remaining = 0
        for (let i = 0; i < items.length; ++i) {
            if (!items[i].required)
                continue
            ++count
            if (items[i].status !== 3)
                remaining += items[i].sizeMB
        }
        analyticsManager.track("setup_shown", { "item_count": count, "remaining_mb": remaining })
    }

    function browseFor(id) {
        pendingBrowseId = id
        // A new dialog for every choice, with the row's title and filter; the folder the user was
        // in carries over. It opens with no file chosen (Open stays disabled until the user picks
        // one): a file the user never chose is never taken.
        filePicker.currentFolder = lastFolder
        if (typeof localFiles !== "undefined")
            localFiles.openDialogIn(filePicker, lastFolder)
        else
            filePicker.open()
    }

    // The dialog's choice for the pending row. The path comes from the URL through the C++ helper
    // (percent-decoded) and the file is checked there on another thread: a file that is not a
    // whole model of the row's kind is refused with a message, since model setup would take any
    // file and transcription would fail on it later.
    function takeChosenFile(url) {
        if (pendingBrowseId === "" || !files)
            return
        const path = files.localPath(url)
        if (!files.isFile(path))
            return
        fileProblem = ""
        checkingPath = path
        checkingId = pendingBrowseId
        checkingKind = pendingKind
        checkingRole = pendingRole
        files.checkFile(path, pendingKind, pendingRole)
    }

    function fileName(path) {
        return path.substring(path.lastIndexOf("/") + 1)
    }

    // The answer for the file chosen last; an answer for an earlier choice is let go.
    function takeCheckedFile(path, kind, role, problem) {
        if (path !== checkingPath || kind !== checkingKind || role !== checkingRole)
            return
        const id = checkingId
        checkingPath = ""
        checkingId = ""
        checkingKind = ""
        checkingRole = ""
        const name = fileName(path)
        if (problem === "incomplete") {
            fileProblem = qsTr("\"%1\" is incomplete: the file ends before the model does. Copy or download the whole file again.").arg(name)
            return
        }
        // A speaker model of the other role: what it is, and which one the row needs.
        if (problem === "voices") {
            fileProblem = qsTr("\"%1\" is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).").arg(name)
            return
        }
        if (problem === "segmentation") {
            fileProblem = qsTr("\"%1\" is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).").arg(name)
            return
        }
        if (problem !== "") {
            if (kind === "whisper")
                fileProblem = qsTr("\"%1\" is not a Whisper model. Choose a whisper.cpp model file (.bin).").arg(name)
            else if (kind === "onnx")
                fileProblem = qsTr("\"%1\" is not a speaker model. Choose an ONNX model file (.onnx).").arg(name)
            else
                fileProblem = qsTr("\"%1\" is not a language model. Choose a GGUF model file (.gguf).").arg(name)
            return
        }
        // Model setup looks at a speaker model's kind once more (the file may have changed since).
        if (!modelSetupManager.useLocalFile(id, path) && kind === "onnx")
            fileProblem = qsTr("\"%1\" is not a speaker model. Choose an ONNX model file (.onnx).").arg(name)
    }

    Connections {
        target: root.files
        function onFileChecked(path, kind, role, problem) { root.takeCheckedFile(path, kind, role, problem) }
    }

    Component.onCompleted: trackShownIfNeeded()
    onVisibleChanged: trackShownIfNeeded()

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "#000000"
        opacity: 0.65

        MouseArea {
            objectName: "setupBackdropArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: card
        objectName: "setupCard"
        anchors.centerIn: parent
        width: Math.min(560, root.width - 32)
        // The card hugs its content (plus 48 px of padding); on a short window the model list
        // scrolls instead of pushing the buttons out of the window.
        height: Math.min(cardColumn.implicitHeight + 48, root.height - 32)
        color: "#1A1A1A"
        radius: 14
        border.width: 1
        border.color: "#333333"

        ColumnLayout {
            id: cardColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            anchors.topMargin: 28
            height: card.height - 48
            spacing: 0

            Text {
                Layout.topMargin: 4
                Layout.fillWidth: true
                text: qsTr("Prepare local AI")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.sectionHeadingSize
                font.weight: Font.DemiBold
                color: "#FFFFFF"
                wrapMode: Text.WordWrap
            }

            Text {
                Layout.topMargin: 8
                Layout.fillWidth: true
                text: qsTr("Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.")
                font.family: Typography.fontFamily
                font.pixelSize: 13
                color: "#999999"
                wrapMode: Text.WordWrap
            }

            Flickable {
                id: modelList
                objectName: "setupModelList"
                Layout.topMargin: 20
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: modelColumn.implicitHeight
                Layout.minimumHeight: Math.min(modelColumn.implicitHeight, 60)
                contentHeight: modelColumn.implicitHeight
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                // Shown at rest too (a row cut at the bottom edge alone does not say there are
                // more), in the card's right margin rather than over the rows' sizes and links.
                ScrollBar.vertical: ScrollBar {
                    parent: card
                    x: card.width - (cardColumn.anchors.rightMargin + width) / 2
                    y: cardColumn.y + modelList.y
                    height: modelList.height
                    policy: modelList.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                Column {
                    id: modelColumn
                    width: modelList.width
                    spacing: 2

                    Repeater {
                        // A count, not the list itself: the rows stay while progress updates the entries.
                        model: modelSetupManager.items.length
                        delegate: Rectangle {
                            id: row
                            required property int index
                            readonly property var entry: modelSetupManager.items[index] || ({})
                            readonly property int status: entry.status === undefined ? 0 : entry.status
                            // Failed and waiting for (or making) its next attempt.
                            readonly property bool retrying: entry.retrying === true
                            objectName: "setupRow_" + (entry.id || "")
                            width: modelColumn.width
                            height: rowColumn.implicitHeight + 20
                            radius: 8
                            color: index % 2 === 0 ? "#1E1E1E" : "#222222"

                            Column {
                                id: rowColumn
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6

                                RowLayout {
                                    width: parent.width
                                    spacing: 8

                                    Rectangle {
                                        objectName: "statusDot"
                                        implicitWidth: 8
                                        implicitHeight: 8
                                        radius: 4
                                        color: row.retrying ? Colors.warning : root.dotColor(row.status)
                                    }
                                    Text {
                                        objectName: "modelName"
                                        Layout.fillWidth: true
                                        text: row.entry.name || ""
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: "#EEEEEE"
                                    }
                                    Text {
                                        objectName: "statusText"
                                        text: root.statusText(row.entry)
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        color: "#777777"
                                    }
                                }

                                RowLayout {
                                    width: parent.width
                                    spacing: 8
                                    visible: row.status !== 3

                                    Text {
                                        objectName: "detailText"
                                        Layout.fillWidth: true
                                        text: row.status === 4 ? qsTr("Error: ") + (row.entry.error || "")
                                            : row.retrying ? qsTr("%1. Trying again shortly.").arg(row.entry.error || "")
                                            : (row.entry.description || "")
                                        textFormat: Text.PlainText
                                        // What to do about a missing or damaged file is read in full.
                                        wrapMode: root.isFileFailure(row.entry.failureReason) ? Text.Wrap : Text.NoWrap
                                        maximumLineCount: 3
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        color: row.status === 4 ? Colors.error : row.retrying ? Colors.warning : "#666666"

                                        // A failure cut at the card's width reads whole under the pointer.
                                        MouseArea {
                                            id: detailArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            acceptedButtons: Qt.NoButton
                                        }
                                        PlainToolTip {
                                            objectName: "detailToolTip"
                                            visible: detailArea.containsMouse && parent.truncated
                                            text: parent.text
                                        }
                                    }
                                    Text {
                                        id: localFileLink
                                        objectName: "localFileLink"
                                        // A file of the user's also ends a download that keeps failing.
                                        visible: row.retrying || (row.status !== 1 && row.status !== 2 && row.status !== 3)
                                        text: qsTr("or choose local file")
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        font.underline: true
                                        color: linkArea.containsMouse ? "#AAAAAA" : "#666666"
                                        Behavior on color { ColorAnimation { duration: 100 } }
                                        activeFocusOnTab: visible
                                        // The rows past the list's edge come into view as Tab reaches them.
                                        onActiveFocusChanged: if (activeFocus) Scrolling.bringIntoView(modelList, localFileLink, 4)
                                        Keys.onPressed: event => root.pressOnKey(event, () => root.browseFor(row.entry.id))
                                        FocusRing {}

                                        MouseArea {
                                            id: linkArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: root.browseFor(row.entry.id)
                                        }
                                    }
                                }

                                Rectangle {
                                    objectName: "rowProgress"
                                    visible: (row.status === 1 || row.status === 2) && !row.retrying
                                    width: parent.width
                                    height: 3
                                    radius: 1.5
                                    color: "#333333"

                                    Rectangle {
                                        width: parent.width * Math.max(0, Math.min(1, row.entry.progress || 0))
                                        height: parent.height
                                        radius: 1.5
                                        color: Colors.info
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "fileCheckText"
                visible: root.checkingPath !== ""
                Layout.topMargin: 12
                Layout.fillWidth: true
                text: qsTr("Checking \"%1\"…").arg(root.fileName(root.checkingPath))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: 12
                color: "#999999"
            }

            Text {
                objectName: "fileProblemText"
                visible: root.fileProblem !== ""
                Layout.topMargin: 12
                Layout.fillWidth: true
                text: root.fileProblem
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: 12
                color: Colors.errorLight
            }

            ColumnLayout {
                objectName: "overallProgress"
                // A download that waits to try again moves nothing.
                visible: root.downloading && !root.retrying
                Layout.topMargin: 16
                Layout.fillWidth: true
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Overall progress")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: "#777777"
                    }
                    Text {
                        objectName: "overallPercent"
                        text: Math.round(modelSetupManager.totalProgress * 100) + "%"
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: "#AAAAAA"
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 4
                    radius: 2
                    color: "#333333"
                    clip: true

                    Rectangle {
                        id: overallFill
                        width: parent.width * Math.max(0, Math.min(1, modelSetupManager.totalProgress))
                        height: parent.height
                        radius: 2
                        color: Colors.info

                        NumberAnimation on x {
                            running: root.downloading && root.visible
                            from: -20
                            to: 0
                            duration: 1200
                            loops: Animation.Infinite
                            onRunningChanged: if (!running) overallFill.x = 0
                        }
                    }
                }
            }

            Rectangle {
                objectName: "failureNotice"
                visible: (root.hasFailedItems || root.retrying) && !root.complete
                Layout.topMargin: 16
                Layout.fillWidth: true
                implicitHeight: Math.max(44, failureText.implicitHeight + 16)
                radius: 8
                color: Colors.warningBg

                Text {
                    id: failureText
                    anchors.centerIn: parent
                    width: parent.width - 24
                    objectName: "failureText"
                    text: root.failureNoticeText()
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 13
                    color: Colors.warningText
                }
            }

            Rectangle {
                objectName: "completionNotice"
                visible: root.complete
                Layout.topMargin: 16
                Layout.fillWidth: true
                implicitHeight: Math.max(44, completeText.implicitHeight + 16)
                radius: 8
                color: "#1B3A1B"

                Text {
                    id: completeText
                    anchors.centerIn: parent
                    width: parent.width - 24
                    text: qsTr("All downloads complete - Morvid is fully ready!")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 13
                    color: Colors.success
                }
            }

            RowLayout {
                Layout.topMargin: 20
                Layout.bottomMargin: 4
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    id: laterButton
                    objectName: "laterButton"
                    implicitWidth: 140
                    implicitHeight: 38
                    radius: 8
                    color: laterArea.containsMouse ? "#2A2A2A" : "#222222"
                    border.width: 1
                    border.color: "#3A3A3A"
                    Behavior on color { ColorAnimation { duration: 120 } }
                    activeFocusOnTab: true
                    Keys.onPressed: event => root.pressOnKey(event, () => root.dismissSetup())
                    FocusRing { radius: 10 }

                    Text {
                        objectName: "laterLabel"
                        anchors.centerIn: parent
                        text: root.complete ? qsTr("Close") : qsTr("Later")
                        font.family: Typography.fontFamily
                        font.pixelSize: 13
                        color: "#AAAAAA"
                    }
                    MouseArea {
                        id: laterArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.dismissSetup()
                    }
                }

                Item { Layout.fillWidth: true }

                Rectangle {
                    objectName: "cancelButton"
                    visible: root.downloading
                    implicitWidth: 120
                    implicitHeight: 38
                    radius: 8
                    color: cancelArea.containsMouse ? "#3A2A2A" : "#2A2222"
                    border.width: 1
                    border.color: "#5A3A3A"
                    Behavior on color { ColorAnimation { duration: 120 } }
                    activeFocusOnTab: true
                    Keys.onPressed: event => root.pressOnKey(event, () => modelSetupManager.cancelDownloads())
                    FocusRing { radius: 10 }

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        font.family: Typography.fontFamily
                        font.pixelSize: 13
                        color: "#E0A0A0"
                    }
                    MouseArea {
                        id: cancelArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: modelSetupManager.cancelDownloads()
                    }
                }

                Rectangle {
                    objectName: "startButton"
                    visible: !root.complete
                    implicitWidth: 180
                    implicitHeight: 38
                    radius: 8
                    color: root.downloading ? "#1A3A5A" : (startArea.containsMouse ? "#1565C0" : "#1976D2")
                    Behavior on color { ColorAnimation { duration: 120 } }
                    activeFocusOnTab: !root.downloading
                    Keys.onPressed: event => root.pressOnKey(event, () => root.startSetup())
                    FocusRing { radius: 10 }

                    Text {
                        objectName: "startLabel"
                        anchors.centerIn: parent
                        text: root.retrying ? qsTr("Trying again...")
                              : root.downloading ? qsTr("Downloading...") : qsTr("Start Setup")
                        font.family: Typography.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: "#FFFFFF"
                    }
                    MouseArea {
                        id: startArea
                        anchors.fill: parent
                        enabled: !root.downloading
                        hoverEnabled: true
                        cursorShape: root.downloading ? Qt.ArrowCursor : Qt.PointingHandCursor
                        onClicked: root.startSetup()
                    }
                }
            }
        }
    }

    TransientFileDialog {
        id: localFilePicker
        objectName: "localFilePicker"
        fileMode: FileDialog.OpenFile
        title: root.pendingKind === "whisper" ? qsTr("Select Whisper model file")
             : root.pendingKind === "onnx" ? qsTr("Select speaker model file")
             : qsTr("Select Llama/Qwen model file")
        nameFilters: [
            root.pendingKind === "whisper" ? qsTr("Whisper models (*.bin)")
            : root.pendingKind === "onnx" ? qsTr("Speaker models (*.onnx)")
            : qsTr("Llama/Qwen models (*.gguf)"),
            qsTr("All files (*)")
        ]
        onAccepted: {
            root.lastFolder = currentFolder
            root.takeChosenFile(selectedFile)
        }
        onRejected: root.lastFolder = currentFolder
    }
}
