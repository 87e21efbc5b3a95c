import QtQuick
import QtQuick.Layouts
import "qrc:/Qml/UIKit"

// Screenshot scene (tools/qmlshot): library list rows, one hovered or with its menu open.
Item {
    id: scene

    property var shotStates: ["idle", "hovered", "menu"]

    function prepare(state) {
        if (state === "hovered")
            return { hover: rows.itemAt(1).mapToItem(scene, 100, 30) }
        if (state === "menu") {
            // Opened as a click in the middle of the overflow button opens it.
            const menu = rows.itemAt(0)._openMenu(14, 14)
            return {}
        }
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.white
    }

    property var samples: [
        { title: "Weekly planning with the whole product and design team, second half of the quarter", subtitle: "12.11.2026 14:30",
          date: "Nov 12, 2026", duration: "1 h 05 min", t: true, s: true, status: "", type: "meeting" },
        { title: "Title with <b>&amp; markup", subtitle: "…the budget for the <i>next</i> quarter…", date: "Nov 11, 2026",
          duration: "5 min", t: true, s: false, status: "", type: "transcription" },
        { title: "Voice memo", subtitle: "11.11.2026 18:00", date: "Nov 11, 2026", duration: "45 s", t: false, s: false,
          status: "Transcribing...", type: "transcription" },
        { title: "会議の記録", subtitle: "10.11.2026 10:00", date: "2026年11月10日", duration: "12 min", t: false, s: true,
          status: "", type: "meeting" },
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        Repeater {
            id: rows
            model: scene.samples
            RecordingRow {
                required property var modelData
                Layout.fillWidth: true
                title: modelData.title
                subtitle: modelData.subtitle
                dateText: modelData.date
                durationText: modelData.duration
                hasTranscription: modelData.t
                hasSummary: modelData.s
                statusText: modelData.status
                recordingType: modelData.type
                folders: [{ id: 3, name: "R&D", count: 3 }, { id: 7, name: "Work", count: 1 }]
                folderId: 3
            }
        }
        Item { Layout.fillHeight: true }
    }
}
