import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Dialogs
import QtQuick.Layouts
import Lortex 1.0
import "UIKit"
import "Dialogs"

// The settings page: a fixed header over one scrolling column of sections. Every control shows a
// setting of appSettings and writes it the moment the user changes it (no Apply button); a change
// that comes from the setting itself moves the control without being written back. The services
// react to the settings' change signals, not to this page.
Rectangle {
    id: root
    objectName: "settingsScreen"

    // A restart is offered only while nothing records, finalizes or processes.
    readonly property bool canRestart: !audioManager.isActive && !audioManager.isFinalizing
                                       && !processingQueueManager.isProcessing

    // Rebuilt when the interface is translated again: the labels are translated texts.
    readonly property var languageOptions: [
        { code: "system", label: qsTr("System default") },
        { code: "en", label: qsTr("English") },
        { code: "de", label: qsTr("German") },
        { code: "fr", label: qsTr("French") },
        { code: "es", label: qsTr("Spanish") },
        { code: "pt", label: qsTr("Portuguese") },
        { code: "ru", label: qsTr("Russian") },
        { code: "nl", label: qsTr("Dutch") },
        { code: "sv", label: qsTr("Swedish") },
        { code: "da", label: qsTr("Danish") },
        { code: "nb", label: qsTr("Norwegian") },
        { code: "fi", label: qsTr("Finnish") },
        { code: "pl", label: qsTr("Polish") },
        { code: "it", label: qsTr("Italian") },
        { code: "ja", label: qsTr("Japanese") },
        { code: "ko", label: qsTr("Korean") }
    ]

    // The two lists the services translate themselves; read when the page is built and again after
    // a change of the interface language, so that their names follow it.
    property var spokenLanguages: transcriptionManager.spokenLanguages()
    property var summaryPresets: summaryManager.presets()

    readonly property bool updateChecking: !!updateChecker && updateChecker.checking

    // The application-language combo box, once its section is built (it is built after the
    // page's first frame).
    property Item languageComboItem: null

    // Every section is built, the later ones included.
    readonly property bool sectionsBuilt: transcriptionSection.built && summarySection.built && generalSection.built
                                          && notificationsSection.built && filePathsSection.built
                                          && audioSection.built && securitySection.built

    signal closeRequested()
    // The introduction tour, asked for again from the General section; the host shows it.
    signal tourReplayRequested()

    color: Colors.white

    function computeDeviceLabel(d) {
        if (d.id === "auto")
            return d.name ? qsTr("Automatic (%1)").arg(d.name) : qsTr("Automatic")
        if (d.id === "cpu")
            return qsTr("CPU")
        return d.unavailable ? qsTr("GPU (%1) — stopped after a crash").arg(d.name) : qsTr("GPU (%1)").arg(d.name)
    }

    function crashedDeviceText() {
        const id = diagnosticsManager.disabledBackend
        if (id === "gpu")
            return qsTr("The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.")
        let name = id
        const devices = diagnosticsManager.computeDevices
        for (let i = 0; i < devices.length; ++i) {
            if (devices[i].backend === id)
                name = devices[i].backendName
        }
        return qsTr("GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.").arg(name)
    }

    function normalizedAppLanguage() {
        const value = String(appSettings.appLanguage === undefined || appSettings.appLanguage === null
                             ? "" : appSettings.appLanguage).trim().toLowerCase()
        if (value === "" || value === "system")
            return "system"
        return value.replace(/-/g, "_")
    }

    function syncLanguageSelection() {
        const languageCombo = languageComboItem
        if (!languageCombo)
            return
        const code = normalizedAppLanguage()
        let index = 0
        for (let i = 0; i < languageOptions.length; ++i) {
            if (languageOptions[i].code === code) {
                index = i
                break
            }
        }
        reselect(languageCombo, index)
    }

    function reloadTranslatedLists() {
        spokenLanguages = transcriptionManager.spokenLanguages()
        summaryPresets = summaryManager.presets()
    }

    // Sets a combo box's entry after its list was replaced. The combo box keeps the old entry's text
    // when the index stays the same, so it passes through "none" first.
    function reselect(combo, index) {
        combo.currentIndex = -1
        combo.currentIndex = index
    }

    // The page opened at the AI models follows them until the user moves it or leaves: the first
    // layout of a page built for this (texts wrapped before its width is final) still moves the
    // section after the scroll.
    property bool modelsScrollPinned: false

    function scrollToModels() {
        modelsScrollPinned = true
        settingsScroll.contentItem.contentY = Math.max(0, aiModelsSection.y - 20)
    }

    Connections {
        target: aiModelsSection
        function onYChanged() {
            if (root.modelsScrollPinned)
                root.scrollToModels()
        }
    }
    Connections {
        target: settingsScroll.contentItem
        function onMovementStarted() { root.modelsScrollPinned = false }
    }
    onVisibleChanged: {
        if (!visible)
            modelsScrollPinned = false
    }

    // The index of the first map whose member `key` equals value, or 0.
    function indexOfEntry(list, key, value) {
        for (let i = 0; i < list.length; ++i) {
            if (list[i][key] === value)
                return i
        }
        return 0
    }

    // The folder dialog's choice: the current folder withdraws a pending move at once; any other
    // folder asks first.
    function chooseStorageFolder(url) {
        const path = appSettings.localPath(url)
        if (path === appSettings.storageDirectory) {
            appSettings.cancelStorageMove()
            return
        }
        moveLibraryDialog.targetPath = path
        moveLibraryDialog.open()
    }

    function catalogueItem(id) {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].id === id)
                return items[i]
        }
        return null
    }

    // The chosen speech model is not on disk and cannot be had now: its download failed (for good,
    // or it waits to try again), or its chosen file is missing or damaged.
    function variantFailing(variant) {
        return variant.selected && !variant.installed && (variant.retrying === true || variant.status === 4)
    }

    readonly property bool speechModelFailing: {
        const variants = modelSetupManager.whisperVariants
        for (let i = 0; i < variants.length; ++i) {
            if (variantFailing(variants[i]))
                return true
        }
        return false
    }

    function variantStatusText(variant) {
        if (variantFailing(variant)) {
            if (variant.retrying === true)
                return qsTr("Retrying")
            if (variant.failureReason === "file_missing")
                return qsTr("File missing")
            return variant.failureReason === "damaged" ? qsTr("Damaged") : qsTr("Failed")
        }
        if (variant.status === 1)
            return Math.round(variant.progress * 100) + "%"
        return variant.installed ? qsTr("Installed") : qsTr("%1 MB download").arg(variant.sizeMB)
    }

    // Under the chosen speech model while it cannot be had: why, and the way out.
    function variantProblemText(variant) {
        if (!variantFailing(variant))
            return ""
        const error = String(variant.error || "").trim().replace(/[.\u3002]+$/, "")
        if (variant.retrying === true)
            return qsTr("%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.").arg(error)
        return qsTr("%1. Recordings wait for this model; you can go back to an installed model.").arg(error)
    }

    function modelListStatusText(ok) {
        if (!ok)
            return qsTr("Could not reach the server. Check your connection and try again.")
        if (modelSetupManager.anyModelStale)
            return qsTr("Updates are available — see the models above.")
        return qsTr("Your models are up to date.")
    }

    function updateStatusText(outcome) {
        if (outcome === "failed")
            return qsTr("Could not reach the server. Check your connection and try again.")
        if (outcome === "unknown")
            return qsTr("No update information is available right now.")
        return ""
    }

    // Exports, then shows the folder of the export; a failed export changes nothing.
    function exportDiagnostics() {
        const path = diagnosticsManager.exportDiagnostics()
        if (path !== "")
            diagnosticsManager.revealLastExport()
    }

    // The shared change handler of the three notification switches.
    function notificationSwitched(key, checked, followsOffline) {
        if (followsOffline && appSettings.offlineMode)
            return
        if (checked === appSettings[key])
            return
        appSettings[key] = checked
        appSettings.notificationsConsentAsked = true
        if (checked)
            notificationManager.requestPermission()
    }

    Connections {
        target: appSettings
        function onAppLanguageChanged() {
            root.syncLanguageSelection()
            // QML hears the signal before the program installs the new catalogue: read the
            // services' translated lists once that has happened.
            Qt.callLater(root.reloadTranslatedLists)
        }
    }

    AudioDeviceModel {
        id: inputDeviceModel
        deviceMode: AudioDeviceModel.INPUT
        Component.onCompleted: update()
    }

    // ---- The two layout pieces every section is built from

    component SettingsSection: ColumnLayout {
        id: section
        property string sectionTitle: ""
        property string sectionIcon: ""
        default property alias content: contentArea.data
        // A section below the first screenful gives its rows here instead: they are built after
        // the page's first frame, a little in each frame, so that opening the page shows its top
        // at once and never freezes the window.
        property Component deferredContent: null
        readonly property bool built: deferredContent === null || deferredLoader.status === Loader.Ready

        spacing: 16
        Layout.fillWidth: true
        Layout.leftMargin: 40
        Layout.rightMargin: 40

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Image {
                visible: section.sectionIcon !== ""
                source: section.sectionIcon
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                sourceSize: Qt.size(40, 40)
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
            Text {
                objectName: "sectionTitle"
                Layout.fillWidth: true
                text: section.sectionTitle
                font.family: Typography.fontFamily
                font.pixelSize: Typography.sectionHeadingSize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
                elide: Text.ElideRight
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: contentArea.implicitHeight + 48
            radius: 16
            color: Colors.surfaceLight
            border.width: 1
            border.color: Colors.borderLight

            ColumnLayout {
                id: contentArea
                anchors.fill: parent
                anchors.margins: 24
                spacing: 0

                Loader {
                    id: deferredLoader
                    Layout.fillWidth: true
                    active: section.deferredContent !== null
                    visible: active
                    asynchronous: true
                    sourceComponent: section.deferredContent
                }
            }
        }
    }

    // A row's parts are stacked by a positioner: a layout here gave wrapped descriptions stale
    // heights, so the controls below them drifted.
    component SettingRow: Item {
        id: row
        property string label: ""
        property string description: ""
        property string labelIcon: ""
        default property alias content: extraContent.data

        // The wrapper keeps the layout's width and the parts' widths apart: a positioner whose
        // implicit width followed its own width would never settle in a layout.
        Layout.fillWidth: true
        // Never zero: a layout whose items are all of size zero is not laid out again.
        implicitWidth: 200
        implicitHeight: rowParts.height

        Column {
            id: rowParts
            width: row.width
            spacing: 4

            RowLayout {
                width: row.width
                spacing: 8
                Image {
                    visible: row.labelIcon !== ""
                    source: row.labelIcon
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignVCenter
                    sourceSize: Qt.size(36, 36)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "rowLabel"
                    Layout.fillWidth: true
                    text: row.label
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                    wrapMode: Text.Wrap
                }
            }
            Text {
                objectName: "rowDescription"
                visible: row.description !== ""
                width: row.width
                text: row.description
                // Descriptions name models from the server's catalogue: plain, never markup.
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
                wrapMode: Text.WordWrap
            }
            ColumnLayout {
                id: extraContent
                visible: children.length > 0
                width: row.width
                spacing: 0
            }
        }
    }

    // A switch that shows `shown`. A user's toggle moves `checked` by assignment, which would cut it
    // loose from the setting for good; the binding is put back at once, so a later change of the
    // setting (offline mode included) still moves the switch.
    component SettingSwitch: Switch {
        id: settingSwitch
        property bool shown: false
        // In line with the row's text rather than indented by the style's padding.
        leftPadding: 0
        checked: shown
        onToggled: checked = Qt.binding(() => settingSwitch.shown)

        // The style's indicator, with the handle's shadow drawn as a plain shape: the style casts
        // it through an offscreen layer per switch, which made the page's first frame slow.
        indicator: SwitchIndicator {
            id: switchIndicator
            x: settingSwitch.leftPadding
            y: settingSwitch.topPadding + (settingSwitch.availableHeight - height) / 2
            control: settingSwitch
            Material.elevation: 0

            Rectangle {
                parent: switchIndicator.handle
                z: -1
                x: 0
                y: 1
                width: parent.width
                height: parent.height
                radius: width / 2
                color: Qt.rgba(0, 0, 0, settingSwitch.enabled ? 0.22 : 0.1)
            }

            Ripple {
                x: parent.handle.x + parent.handle.width / 2 - width / 2
                y: parent.handle.y + parent.handle.height / 2 - height / 2
                width: 28
                height: 28
                pressed: settingSwitch.pressed
                active: enabled && (settingSwitch.down || settingSwitch.visualFocus || settingSwitch.hovered)
                color: settingSwitch.checked ? settingSwitch.Material.highlightedRippleColor
                                             : settingSwitch.Material.rippleColor
            }
        }
    }

    // A multi-line field that grows with its text (a nested scroller would catch the mouse wheel)
    // and stores every change at once.
    component SettingTextArea: TextArea {
        id: area
        property string hint: ""
        Layout.fillWidth: true
        Layout.topMargin: 8
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        topInset: 0
        bottomInset: 0
        wrapMode: TextEdit.Wrap
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        color: Colors.textPrimary
        placeholderTextColor: Colors.textSecondary
        // The Material style floats a placeholder onto the border, over the text: show it only
        // while the field is empty and idle.
        placeholderText: text.length === 0 && !activeFocus ? hint : ""
        background: Rectangle {
            radius: 8
            color: Colors.white
            border.width: 1
            border.color: area.activeFocus ? Colors.blue : Colors.border
        }
    }

    component SettingText: Text {
        Layout.fillWidth: true
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        wrapMode: Text.WordWrap
    }

    // ---- Header

    Rectangle {
        id: header
        // Above the scrolled content, which may paint a control's shadow past its edge.
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 80
        color: Colors.white
        border.width: 1
        border.color: Colors.borderLight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 40
            spacing: 20

            Rectangle {
                id: backButton
                objectName: "settingsBackButton"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 8
                border.width: 1
                border.color: Colors.border
                color: backArea.containsMouse ? Colors.surfaceLight : "transparent"

                Image {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    source: "qrc:/Images/General/BackArrow.png"
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                }
                MouseArea {
                    id: backArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.closeRequested()
                }
                ToolTip.visible: backArea.containsMouse
                ToolTip.delay: 600
                ToolTip.text: qsTr("Back")
            }

            Text {
                text: qsTr("Settings")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.sectionHeadingSize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    // ---- The scrolling column

    ScrollView {
        id: settingsScroll
        objectName: "settingsScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            id: settingsColumn
            width: settingsScroll.availableWidth
            spacing: 32

            Item {
                Layout.preferredHeight: 20
            }

            // 1. Offline mode
            SettingsSection {
                objectName: "offlineSection"
                sectionTitle: qsTr("Privacy")
                sectionIcon: "qrc:/Images/General/Settings.png"

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    SettingRow {
                        label: qsTr("Never connect to the internet")
                        description: qsTr("While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.")
                        SettingSwitch {
                            id: offlineSwitch
                            objectName: "offlineSwitch"
                            shown: appSettings.offlineMode
                            onCheckedChanged: {
                                if (checked !== appSettings.offlineMode)
                                    appSettings.offlineMode = checked
                            }
                        }
                    }
                }
            }

            // 2. AI models
            SettingsSection {
                id: aiModelsSection
                objectName: "aiModelsSection"
                sectionTitle: qsTr("AI Models")
                sectionIcon: "qrc:/Images/General/Processing.png"

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    SettingRow {
                        label: qsTr("Speech-to-Text Model")
                        labelIcon: "qrc:/Images/General/SpeechModel.svg"
                        description: qsTr("Larger models transcribe more accurately but take longer and need more memory.")

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            spacing: 4

                            Repeater {
                                model: modelSetupManager.whisperVariants

                                delegate: Rectangle {
                                    id: variantBox
                                    required property var modelData
                                    readonly property bool downloading: modelData.status === 1
                                    objectName: "variant_" + modelData.id
                                    Layout.fillWidth: true
                                    implicitHeight: variantRow.implicitHeight + 16
                                    radius: 8
                                    border.width: 1
                                    border.color: modelData.selected ? Colors.blue : Colors.border
                                    color: modelData.selected ? Colors.iconBackground : "transparent"

                                    RowLayout {
                                        id: variantRow
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.leftMargin: 12
                                        anchors.rightMargin: 12
                                        spacing: 10

                                        Rectangle {
                                            Layout.preferredWidth: 14
                                            Layout.preferredHeight: 14
                                            Layout.alignment: Qt.AlignVCenter
                                            radius: 7
                                            color: "transparent"
                                            border.width: 2
                                            border.color: variantBox.modelData.selected ? Colors.blue : Colors.border
                                            Rectangle {
                                                anchors.centerIn: parent
                                                width: 6
                                                height: 6
                                                radius: 3
                                                color: Colors.blue
                                                visible: variantBox.modelData.selected
                                            }
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 2
                                            Text {
                                                objectName: "variantName"
                                                Layout.fillWidth: true
                                                text: variantBox.modelData.legacy
                                                      ? qsTr("%1 (legacy)").arg(variantBox.modelData.name)
                                                      : variantBox.modelData.name
                                                textFormat: Text.PlainText
                                                font.family: Typography.fontFamily
                                                font.pixelSize: Typography.bodySize
                                                font.weight: variantBox.modelData.selected ? Font.DemiBold : Font.Normal
                                                color: Colors.textPrimary
                                                elide: Text.ElideRight
                                            }
                                            Text {
                                                Layout.fillWidth: true
                                                text: variantBox.modelData.description
                                                textFormat: Text.PlainText
                                                font.family: Typography.fontFamily
                                                font.pixelSize: Typography.captionSize
                                                color: Colors.textSecondary
                                                wrapMode: Text.WordWrap
                                            }
                                            Text {
                                                objectName: "variantProblem"
                                                Layout.fillWidth: true
                                                visible: text !== ""
                                                text: root.variantProblemText(variantBox.modelData)
                                                // Network errors come from outside.
                                                textFormat: Text.PlainText
                                                font.family: Typography.fontFamily
                                                font.pixelSize: Typography.captionSize
                                                color: Colors.warningText
                                                wrapMode: Text.WordWrap
                                            }
                                        }
                                        Text {
                                            objectName: "variantStatus"
                                            Layout.alignment: Qt.AlignVCenter
                                            text: root.variantStatusText(variantBox.modelData)
                                            font.family: Typography.fontFamily
                                            font.pixelSize: Typography.captionSize
                                            color: Colors.textSecondary
                                        }
                                    }
                                    ProgressBar {
                                        objectName: "variantProgress"
                                        visible: variantBox.downloading && variantBox.modelData.retrying !== true
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.bottom: parent.bottom
                                        anchors.leftMargin: 12
                                        anchors.rightMargin: 12
                                        from: 0
                                        to: 1
                                        value: variantBox.modelData.progress
                                    }
                                    MouseArea {
                                        objectName: "variantArea"
                                        anchors.fill: parent
                                        // One transfer at a time; but while the chosen model cannot
                                        // be had, an installed one can be taken back (which ends
                                        // the chosen one's download).
                                        enabled: !variantBox.modelData.selected
                                                 && (!modelSetupManager.isDownloading
                                                     || (variantBox.modelData.installed && root.speechModelFailing))
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: modelSetupManager.selectVariant("whisper", variantBox.modelData.id)
                                    }
                                }
                            }
                        }
                    }

                    Repeater {
                        model: [
                            { id: "llama_model", label: qsTr("Summarization Model") },
                            { id: "diar_segmentation", label: qsTr("Speaker Segmentation Model") },
                            { id: "diar_embedding", label: qsTr("Speaker Voice Model") },
                            { id: "diar_embedding_call", label: qsTr("Speaker Voice Model for Calls") }
                        ]

                        delegate: Item {
                            id: modelBlock
                            required property var modelData
                            readonly property string itemId: modelData.id
                            // Re-read on every change of the model items.
                            readonly property var item: { modelSetupManager.items; return root.catalogueItem(itemId) }
                            readonly property int status: { modelSetupManager.items; return modelSetupManager.itemStatus(itemId) }
                            readonly property bool stale: { modelSetupManager.items; return modelSetupManager.itemStale(itemId) }
                            objectName: "modelBlock_" + itemId
                            Layout.fillWidth: true
                            implicitWidth: 200
                            implicitHeight: blockParts.height

                            Column {
                            id: blockParts
                            width: modelBlock.width
                            spacing: 8

                                SettingRow {
                                    width: modelBlock.width
                                    label: modelBlock.modelData.label
                                    description: modelBlock.item
                                                 ? qsTr("%1 (%2 MB)").arg(modelBlock.item.name).arg(modelBlock.item.sizeMB)
                                                 : qsTr("Not installed")
                                }
                                RowLayout {
                                    objectName: "updateRow"
                                    visible: modelBlock.stale
                                    width: modelBlock.width
                                    spacing: 12
                                    SettingText {
                                        objectName: "updateText"
                                        text: {
                                            modelSetupManager.items
                                            return qsTr("Update available: %1 (%2 MB)")
                                                .arg(modelSetupManager.itemAvailableName(modelBlock.itemId))
                                                .arg(modelSetupManager.itemAvailableSizeMB(modelBlock.itemId))
                                        }
                                        textFormat: Text.PlainText
                                        color: Colors.textSecondary
                                    }
                                    AppButton {
                                        objectName: "applyUpdateButton"
                                        buttonType: AppButton.ButtonType.Secondary
                                        text: modelBlock.status === 1 || modelBlock.status === 2 ? qsTr("Updating…")
                                                                                                : qsTr("Apply Update")
                                        enabled: !modelSetupManager.isDownloading
                                        onClicked: modelSetupManager.applyAvailableUpdate(modelBlock.itemId)
                                    }
                                }
                                ProgressBar {
                                    objectName: "modelProgress"
                                    visible: modelBlock.status === 1
                                    width: modelBlock.width
                                    from: 0
                                    to: 1
                                    value: { modelSetupManager.items; return modelSetupManager.itemProgress(modelBlock.itemId) }
                                }
                            }
                        }
                    }

                    SettingRow {
                        label: qsTr("Processing device")
                        description: diagnosticsManager.disabledBackend !== ""
                                     ? root.crashedDeviceText()
                                     : diagnosticsManager.summariesFollowDevice
                                       ? qsTr("Where transcription and summaries run. A change applies from the next recording.")
                                       : qsTr("Where transcription runs. Summaries and chat always use the CPU on this device.")

                        AppComboBox {
                            id: computeDeviceCombo
                            objectName: "computeDeviceCombo"
                            Layout.preferredWidth: Math.max(parent.width / 2, 320)
                            Layout.minimumWidth: 320
                            textRole: "label"
                            valueRole: "id"
                            model: diagnosticsManager.computeDevices.map(d => ({ id: d.id, label: root.computeDeviceLabel(d) }))

                            function sync() {
                                root.reselect(computeDeviceCombo, root.indexOfEntry(model, "id", appSettings.computeDevice))
                            }
                            onModelChanged: Qt.callLater(sync)
                            Component.onCompleted: sync()
                            onActivated: index => {
                                appSettings.computeDevice = model[index].id
                            }
                            Connections {
                                target: appSettings
                                function onComputeDeviceChanged() { computeDeviceCombo.sync() }
                            }
                        }
                        AppButton {
                            objectName: "deviceTryAgainButton"
                            visible: diagnosticsManager.disabledBackend !== ""
                            buttonType: AppButton.ButtonType.Tertiary
                            leftPadding: 0
                            text: qsTr("Try again")
                            onClicked: diagnosticsManager.resetCpuFallback()
                        }
                    }

                    SettingRow {
                        label: qsTr("Model list")
                        description: qsTr("Check the server for newer versions of the AI models.")
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            AppButton {
                                objectName: "refreshModelListButton"
                                buttonType: AppButton.ButtonType.Secondary
                                text: modelSetupManager.refreshingModelList ? qsTr("Checking...") : qsTr("Update model list")
                                enabled: !modelSetupManager.refreshingModelList
                                onClicked: {
                                    modelListStatus.text = ""
                                    modelSetupManager.refreshModelList()
                                }
                            }
                            Text {
                                id: modelListStatus
                                objectName: "modelListStatus"
                                Layout.fillWidth: true
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.smallSize
                                color: Colors.textSecondary
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }

                Connections {
                    target: modelSetupManager
                    function onModelListRefreshed(ok) { modelListStatus.text = root.modelListStatusText(ok) }
                    function onUpdateApplied(id, previousFilePath, previousFileSizeBytes) {
                        deletePreviousModelDialog.pendingModelId = id
                        deletePreviousModelDialog.pendingSizeMB = previousFileSizeBytes / 1048576
                        deletePreviousModelDialog.open()
                    }
                }
            }

            // 3. Transcription
            SettingsSection {
                id: transcriptionSection
                objectName: "transcriptionSection"
                sectionTitle: qsTr("Transcription")
                sectionIcon: "qrc:/Images/General/SpeechModel.svg"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Transcribe new recordings automatically")
                            description: qsTr("Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.")
                            SettingSwitch {
                                objectName: "autoTranscribeSwitch"
                                shown: appSettings.autoTranscribe
                                onCheckedChanged: {
                                    if (checked !== appSettings.autoTranscribe)
                                        appSettings.autoTranscribe = checked
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Spoken language")
                            description: qsTr("Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.")
                            AppComboBox {
                                id: spokenLanguageCombo
                                objectName: "spokenLanguageCombo"
                                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                                Layout.minimumWidth: 320
                                model: root.spokenLanguages
                                textRole: "name"
                                valueRole: "code"
                                onModelChanged: Qt.callLater(() => root.reselect(spokenLanguageCombo, root.indexOfEntry(model, "code", appSettings.transcriptionLanguage)))
                                Component.onCompleted: currentIndex = root.indexOfEntry(model, "code", appSettings.transcriptionLanguage)
                                onActivated: index => {
                                    appSettings.transcriptionLanguage = model[index].code
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Custom vocabulary")
                            description: qsTr("Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.")
                            SettingTextArea {
                                id: vocabularyField
                                objectName: "vocabularyField"
                                Layout.minimumHeight: 72
                                hint: qsTr("e.g. Morvid, Sigma, OKR")
                                Component.onCompleted: text = appSettings.transcriptionVocabulary
                                onTextChanged: {
                                    if (text !== appSettings.transcriptionVocabulary)
                                        appSettings.transcriptionVocabulary = text
                                }
                            }
                        }
                    }
                }
            }

            // 4. Summary
            SettingsSection {
                id: summarySection
                objectName: "summarySection"
                sectionTitle: qsTr("Summary")
                sectionIcon: "qrc:/Images/General/Processing.png"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Write a summary automatically")
                            description: qsTr("Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.")
                            SettingSwitch {
                                objectName: "autoSummarizeSwitch"
                                shown: appSettings.autoSummarize
                                onCheckedChanged: {
                                    if (checked === appSettings.autoSummarize)
                                        return
                                    appSettings.autoSummarize = checked
                                    // A choice made here answers the main window's one-time question.
                                    appSettings.autoSummarizeAsked = true
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Default summary type")
                            description: qsTr("How new summaries are written. Any recording can be summarized again with a different type from its summary panel.")
                            AppComboBox {
                                id: presetCombo
                                objectName: "presetCombo"
                                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                                Layout.minimumWidth: 320
                                model: root.summaryPresets
                                textRole: "name"
                                valueRole: "id"
                                onModelChanged: Qt.callLater(() => root.reselect(presetCombo, root.indexOfEntry(model, "id", appSettings.summaryPreset)))
                                Component.onCompleted: currentIndex = root.indexOfEntry(model, "id", appSettings.summaryPreset)
                                onActivated: index => {
                                    appSettings.summaryPreset = model[index].id
                                }
                            }
                        }
                        SettingRow {
                            objectName: "customPromptRow"
                            visible: appSettings.summaryPreset === "custom"
                            label: qsTr("Custom instructions")
                            description: qsTr("Tell the model what kind of notes to write, for example: \"List every customer request with who asked for it.\" The summary is written in the recording's language.")
                            SettingTextArea {
                                id: customPromptField
                                objectName: "customPromptField"
                                Layout.minimumHeight: 110
                                hint: qsTr("Describe the notes you want...")
                                Component.onCompleted: text = appSettings.customSummaryPrompt
                                onTextChanged: {
                                    if (text !== appSettings.customSummaryPrompt)
                                        appSettings.customSummaryPrompt = text
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Name recordings automatically")
                            description: qsTr("Replace titles like \"Recording - 2026-10-02 14:30\" with a short title based on the summary. Titles you typed yourself are never changed.")
                            SettingSwitch {
                                objectName: "autoTitlesSwitch"
                                shown: appSettings.autoTitles
                                onCheckedChanged: {
                                    if (checked !== appSettings.autoTitles)
                                        appSettings.autoTitles = checked
                                }
                            }
                        }
                    }
                }
            }

            // 5. General
            SettingsSection {
                id: generalSection
                objectName: "generalSection"
                sectionTitle: qsTr("General")
                sectionIcon: "qrc:/Images/General/Settings.png"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Application Language")
                            description: qsTr("Choose display language for the app")
                            AppComboBox {
                                id: languageCombo
                                objectName: "languageCombo"
                                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                                Layout.minimumWidth: 320
                                model: root.languageOptions
                                textRole: "label"
                                valueRole: "code"
                                // The combo box settles its own index after a new list; the stored choice wins afterwards.
                                onModelChanged: Qt.callLater(root.syncLanguageSelection)
                                Component.onCompleted: {
                                    root.languageComboItem = languageCombo
                                    root.syncLanguageSelection()
                                }
                                onActivated: index => {
                                    const code = root.languageOptions[index].code
                                    if (code !== root.normalizedAppLanguage())
                                        appSettings.appLanguage = code
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Onboarding tour")
                            description: qsTr("The four steps that show what Morvid does, with the choice of speech model.")
                            AppButton {
                                objectName: "replayTourButton"
                                buttonType: AppButton.ButtonType.Secondary
                                text: qsTr("Show Again")
                                onClicked: root.tourReplayRequested()
                            }
                        }
                        SettingRow {
                            // A window without the update service (tests of other screens) shows no row.
                            visible: !!updateChecker && updateChecker.available
                            label: qsTr("Updates")
                            description: qsTr("Version %1").arg(appVersion)
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                AppButton {
                                    objectName: "checkUpdatesButton"
                                    buttonType: AppButton.ButtonType.Secondary
                                    text: root.updateChecking ? qsTr("Checking...") : qsTr("Check for updates")
                                    enabled: !root.updateChecking
                                    onClicked: {
                                        updateStatus.text = ""
                                        updateChecker.checkNow()
                                    }
                                }
                                Text {
                                    id: updateStatus
                                    objectName: "updateStatus"
                                    Layout.fillWidth: true
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.smallSize
                                    color: Colors.textSecondary
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Connections {
                                target: updateChecker
                                function onCheckFinished(outcome) { updateStatus.text = root.updateStatusText(outcome) }
                            }
                        }
                        SettingRow {
                            label: qsTr("Diagnostics")
                            description: qsTr("Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.")
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                AppButton {
                                    objectName: "exportDiagnosticsButton"
                                    buttonType: AppButton.ButtonType.Secondary
                                    text: qsTr("Export diagnostics")
                                    onClicked: root.exportDiagnostics()
                                }
                                Text {
                                    objectName: "exportPath"
                                    visible: diagnosticsManager.lastExportPath !== ""
                                    Layout.fillWidth: true
                                    text: diagnosticsManager.lastExportPath
                                    textFormat: Text.PlainText
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.smallSize
                                    color: Colors.textSecondary
                                    elide: Text.ElideMiddle
                                }
                            }
                            Text {
                                objectName: "fallbackNote"
                                visible: diagnosticsManager.disabledBackend !== ""
                                Layout.fillWidth: true
                                Layout.topMargin: 8
                                text: visible ? root.crashedDeviceText() + " (" + diagnosticsManager.cpuFallbackReason + ")" : ""
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.smallSize
                                color: Colors.textSecondary
                                wrapMode: Text.WordWrap
                            }
                            AppButton {
                                objectName: "diagnosticsTryAgainButton"
                                visible: diagnosticsManager.disabledBackend !== ""
                                buttonType: AppButton.ButtonType.Tertiary
                                leftPadding: 0
                                text: qsTr("Try again")
                                onClicked: diagnosticsManager.resetCpuFallback()
                            }
                        }
                        SettingRow {
                            label: qsTr("Send crash reports automatically")
                            description: appSettings.offlineMode
                                         ? qsTr("Off while offline mode is on.")
                                         : qsTr("After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.")
                            SettingSwitch {
                                objectName: "crashReportsSwitch"
                                enabled: !appSettings.offlineMode
                                shown: appSettings.sendCrashReports && !appSettings.offlineMode
                                onCheckedChanged: {
                                    if (!appSettings.offlineMode && checked !== appSettings.sendCrashReports)
                                        appSettings.sendCrashReports = checked
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Send anonymous usage statistics")
                            description: appSettings.offlineMode
                                         ? qsTr("Off while offline mode is on.")
                                         : qsTr("Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer's memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.")
                            SettingSwitch {
                                objectName: "usageStatisticsSwitch"
                                enabled: !appSettings.offlineMode
                                shown: appSettings.sendUsageStatistics && !appSettings.offlineMode
                                onCheckedChanged: {
                                    if (!appSettings.offlineMode && checked !== appSettings.sendUsageStatistics)
                                        appSettings.sendUsageStatistics = checked
                                }
                            }
                        }
                        SettingRow {
                            label: qsTr("Identify individual speakers automatically")
                            description: qsTr("Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.")
                            SettingSwitch {
                                objectName: "autoDiarizeSwitch"
                                shown: appSettings.autoDiarize
                                onCheckedChanged: {
                                    if (checked !== appSettings.autoDiarize)
                                        appSettings.autoDiarize = checked
                                }
                            }
                        }
                    }
                }
            }

            // 6. Notifications
            SettingsSection {
                id: notificationsSection
                objectName: "notificationsSection"
                sectionTitle: qsTr("Notifications")
                sectionIcon: "qrc:/Images/General/Bell.svg"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Transcript and summary ready")
                            description: qsTr("When a recording finishes processing while you're in another app. Click to open it.")
                            SettingSwitch {
                                objectName: "notifyProcessingSwitch"
                                shown: appSettings.notifyProcessing
                                onCheckedChanged: root.notificationSwitched("notifyProcessing", checked, false)
                            }
                        }
                        SettingRow {
                            label: qsTr("App updates")
                            description: appSettings.offlineMode
                                         ? qsTr("Off while offline mode is on.")
                                         : qsTr("Important news about Morvid, such as new versions and new AI models for this computer.")
                            SettingSwitch {
                                objectName: "notifyTransactionalSwitch"
                                enabled: !appSettings.offlineMode
                                shown: appSettings.notifyTransactional && !appSettings.offlineMode
                                onCheckedChanged: root.notificationSwitched("notifyTransactional", checked, true)
                            }
                        }
                        SettingRow {
                            label: qsTr("News and offers")
                            description: appSettings.offlineMode
                                         ? qsTr("Off while offline mode is on.")
                                         : qsTr("Occasional news about Morvid products. Stays off unless you turn it on.")
                            SettingSwitch {
                                objectName: "notifyMarketingSwitch"
                                enabled: !appSettings.offlineMode
                                shown: appSettings.notifyMarketing && !appSettings.offlineMode
                                onCheckedChanged: root.notificationSwitched("notifyMarketing", checked, true)
                            }
                        }
                    }
                }
            }

            // 7. File paths
            SettingsSection {
                id: filePathsSection
                objectName: "filePathsSection"
                sectionTitle: qsTr("File Paths")
                sectionIcon: "qrc:/Images/General/FolderSettings.png"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Recordings Directory")
                            description: qsTr("Where audio files are saved")
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                TextField {
                                    id: storageDirectoryField
                                    objectName: "storageDirectoryField"
                                    Layout.preferredWidth: 400
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 400
                                    readOnly: true
                                    text: appSettings.storageDirectory
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.bodySize
                                }
                                AppButton {
                                    objectName: "browseButton"
                                    buttonType: AppButton.ButtonType.Secondary
                                    text: qsTr("Browse")
                                    onClicked: {
                                        recordingsFolderDialog.currentFolder = localFiles.fromPath(appSettings.storageDirectory)
                                        localFiles.openDialogIn(recordingsFolderDialog, recordingsFolderDialog.currentFolder)
                                    }
                                }
                            }
                        }

                        Rectangle {
                            objectName: "moveBanner"
                            visible: appSettings.pendingStorageDirectory !== ""
                            Layout.fillWidth: true
                            Layout.preferredHeight: moveBannerColumn.implicitHeight + 16
                            radius: 8
                            color: Colors.warningBg
                            border.width: 1
                            border.color: Colors.warningBorder

                            ColumnLayout {
                                id: moveBannerColumn
                                anchors.fill: parent
                                anchors.margins: 8
                                spacing: 8
                                SettingText {
                                    objectName: "moveBannerText"
                                    text: qsTr("Your library moves to %1 when Morvid starts again.").arg(appSettings.pendingStorageDirectory)
                                    textFormat: Text.PlainText
                                    color: Colors.warningText
                                }
                                SettingText {
                                    objectName: "moveRestartHint"
                                    visible: !root.canRestart
                                    text: qsTr("You can restart once the current recording or transcription has finished.")
                                    color: Colors.textSecondary
                                }
                                RowLayout {
                                    spacing: 12
                                    AppButton {
                                        objectName: "moveRestartButton"
                                        text: qsTr("Restart Now")
                                        enabled: root.canRestart
                                        onClicked: appSettings.restartApp()
                                    }
                                    AppButton {
                                        objectName: "cancelMoveButton"
                                        buttonType: AppButton.ButtonType.Secondary
                                        text: qsTr("Cancel Move")
                                        onClicked: appSettings.cancelStorageMove()
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // 8. Audio
            SettingsSection {
                id: audioSection
                objectName: "audioSection"
                sectionTitle: qsTr("Audio Settings")
                sectionIcon: "qrc:/Images/General/AudioSettings.png"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        SettingRow {
                            label: qsTr("Microphone")
                            description: qsTr("Input device for recording")
                            AppComboBox {
                                id: inputDeviceCombo
                                objectName: "inputDeviceCombo"
                                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                                Layout.minimumWidth: 320
                                model: inputDeviceModel
                                textRole: "deviceName"
                                // Runs after every fill of the list; writes nothing.
                                onCountChanged: {
                                    if (count === 0)
                                        return
                                    const stored = appSettings.audioInDeviceId.toString()
                                    for (let row = 0; row < count; ++row) {
                                        if (inputDeviceModel.deviceId(row) === stored) {
                                            currentIndex = row
                                            return
                                        }
                                    }
                                    if (currentIndex < 0)
                                        currentIndex = 0
                                }
                                onActivated: index => {
                                    const id = inputDeviceModel.deviceId(index)
                                    if (id !== appSettings.audioInDeviceId.toString())
                                        appSettings.audioInDeviceId = id
                                }
                            }
                        }
                    }
                }
            }

            // 9. Security
            SettingsSection {
                id: securitySection
                objectName: "securitySection"
                sectionTitle: qsTr("Security")
                sectionIcon: "qrc:/Images/General/Settings.png"

                deferredContent: Component {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 5

                        SettingRow {
                            label: qsTr("Full Database Encryption")
                            description: qsTr("Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop's Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.")
                            Item {
                                Layout.preferredHeight: 8
                            }
                            RowLayout {
                                spacing: 12
                                SettingSwitch {
                                    id: encryptionSwitch
                                    objectName: "encryptionSwitch"
                                    shown: appSettings.dbEncryptionEnabled
                                    onCheckedChanged: {
                                        if (checked === appSettings.dbEncryptionEnabled)
                                            return
                                        appSettings.dbEncryptionEnabled = checked
                                        restartBanner.visible = true
                                    }
                                }
                                Text {
                                    objectName: "encryptionState"
                                    text: encryptionSwitch.checked ? qsTr("Enabled") : qsTr("Disabled")
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.bodySize
                                    color: encryptionSwitch.checked ? Colors.success : Colors.textSecondary
                                }
                            }
                        }

                        Rectangle {
                            id: restartBanner
                            objectName: "restartBanner"
                            visible: false
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.preferredHeight: encryptionBannerColumn.implicitHeight + 16
                            radius: 8
                            color: Colors.warningBg
                            border.width: 1
                            border.color: Colors.warningBorder

                            ColumnLayout {
                                id: encryptionBannerColumn
                                anchors.fill: parent
                                anchors.margins: 8
                                spacing: 8
                                SettingText {
                                    id: bannerText
                                    text: qsTr("Restart Morvid to apply the encryption change.")
                                    color: Colors.warningText
                                }
                                SettingText {
                                    objectName: "encryptionRestartHint"
                                    visible: !root.canRestart
                                    text: qsTr("You can restart once the current recording or transcription has finished.")
                                    color: Colors.textSecondary
                                }
                                AppButton {
                                    objectName: "encryptionRestartButton"
                                    text: qsTr("Restart Now")
                                    enabled: root.canRestart
                                    onClicked: appSettings.restartApp()
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "versionLine"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Version %1").arg(appVersion)
                font.pixelSize: 13
                color: Colors.textSecondary
            }
        }
    }

    TransientFileDialog {
        id: recordingsFolderDialog
        objectName: "recordingsFolderDialog"
        title: qsTr("Select Recordings Directory")
        component: Component {
            FolderDialog {}
        }
        onAccepted: root.chooseStorageFolder(selectedFolder)
    }

    AppDialog {
        id: moveLibraryDialog
        objectName: "moveLibraryDialog"
        property string targetPath: ""
        title: qsTr("Move Library")
        message: qsTr("Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.").arg(targetPath)
        confirmText: qsTr("Move")
        onConfirmed: appSettings.requestStorageMove(targetPath)
    }

    AppDialog {
        id: deletePreviousModelDialog
        objectName: "deletePreviousModelDialog"
        property string pendingModelId: ""
        property real pendingSizeMB: 0
        title: qsTr("Update Installed")
        message: qsTr("Delete the previous model? This frees about %1 MB.").arg(Math.round(pendingSizeMB))
        confirmText: qsTr("Delete")
        cancelText: qsTr("Keep")
        destructive: true
        onConfirmed: modelSetupManager.confirmDeletePreviousModel(pendingModelId, true)
        onCancelled: modelSetupManager.confirmDeletePreviousModel(pendingModelId, false)
    }
}
