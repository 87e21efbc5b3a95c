import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/Qml/UIKit"

// Screenshot scene (tools/qmlshot): the basic controls at rest, hovered and open.
Item {
    id: scene

    property var shotStates: ["idle", "hoverPrimary", "hoverDark", "hoverSecondary", "comboOpen", "search"]

    function prepare(state) {
        if (state === "comboOpen")
            combo.popup.open()
        if (state === "search")
            search.text = "quarterly <b>review</b> & plans"
        const target = { hoverPrimary: primary, hoverDark: dark, hoverSecondary: secondary }[state]
        if (target)
            return { hover: target.mapToItem(scene, target.width / 2, target.height / 2) }
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.surfaceLight
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Flow {
            Layout.fillWidth: true
            spacing: 12
            AppButton { id: primary; text: qsTranslate("AppDialog", "Confirm") }
            AppButton { id: secondary; text: "Secondary"; buttonType: AppButton.ButtonType.Secondary }
            AppButton { text: "Tertiary"; buttonType: AppButton.ButtonType.Tertiary }
            AppButton { id: dark; text: "Dark"; buttonType: AppButton.ButtonType.Dark }
            AppButton { text: "Disabled"; enabled: false }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            AppButton { text: "Full width"; isFullWidth: true }
        }

        AppComboBox {
            id: combo
            Layout.preferredWidth: 260
            model: ["Automatic", "Built-in Microphone (Analog Stereo)", "USB Headset"]
        }

        SearchBar {
            id: search
            Layout.fillWidth: true
            placeholderText: "Search recordings"
        }

        Row {
            spacing: 6
            StatusChip { label: qsTranslate("RecordingCard", "Transcribed"); tint: Colors.green; background: Colors.greenBg }
            StatusChip { label: qsTranslate("RecordingCard", "Summarized"); tint: Colors.blue; background: Colors.blueBg }
            StatusChip {}
        }

        Item { Layout.fillHeight: true }
    }
}
