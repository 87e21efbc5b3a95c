import QtQuick
import "qrc:/Qml/Components"

// Screenshot scene (tools/qmlshot): the toolbar in each display. The audio manager is a stand-in
// with the properties the strip reads; the real one is driven in tst_recordingtoolbar.qml.
Item {
    id: scene

    property var shotStates: ["ready", "saving", "recording", "paused", "silent", "silentLongAppName"]

    QtObject {
        id: audioManager
        property bool isActive: false
        property bool isPause: false
        property bool isCanceled: false
        property bool isFinalizing: false
        property bool micSilent: false
        property string appName: ""
    }

    QtObject {
        id: soundSettings
        property bool available: true
        function open() {}
    }

    function prepare(state) {
        audioManager.isActive = state !== "ready" && state !== "saving"
        audioManager.isFinalizing = state === "saving"
        audioManager.isPause = state === "paused"
        audioManager.micSilent = state.startsWith("silent")
        audioManager.appName = state === "silentLongAppName" ? "Microsoft Teams (work or school) – Weekly planning call"
                                                              : (state === "ready" ? "" : "Firefox")
        toolbar.recordingSeconds = state === "paused" ? 3725 : 83
        return {}
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    RecordingToolbar {
        id: toolbar
        y: 40
        width: scene.width
    }
}
