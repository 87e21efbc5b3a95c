import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"

// Screenshot scene (tools/qmlshot): library grid cards, two a row.
Item {
    id: scene

    property var shotStates: ["idle", "hovered", "hoverDelete"]

    function prepare(state) {
        if (state === "hovered")
            return { hover: first.mapToItem(scene, 60, first.height - 20) }
        if (state === "hoverDelete")
            return { hover: first.mapToItem(scene, first.width - 24, 24) }
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.surfaceLight
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        RecordingCard {
            id: first
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: "Weekly planning with the whole product and design team, second half"
            description: "We went through the launch plan, agreed on the order of the remaining tasks, moved the design review to Thursday and asked the support team for the list of the most common questions so that the help pages answer them."
            date: "12.11.2026 14:30"
            recordingType: "meeting"
            hasTranscription: true
            hasSummary: true
        }
        RecordingCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: "Title with <b>&amp; markup"
            description: "Short."
            date: "12.11.2026 09:05"
            duration: "5 min"
            hasTranscription: true
        }
        RecordingCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: "Voice memo"
            description: ""
            date: "11.11.2026 18:00"
            statusText: "Transcribing..."
        }
        RecordingCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: "会議の記録"
            description: "来週のリリース計画について話し合い、残りの作業の順番を決めました。デザインレビューは木曜日に移動しました。"
            date: "10.11.2026 10:00"
            hasSummary: true
        }
        Item { Layout.fillHeight: true }
    }
}
