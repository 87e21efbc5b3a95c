import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QtTest
import Lortex 1.0
import "qrc:/Qml"
import "qrc:/Qml/UIKit"
import "qrc:/Qml/Components"

// Screenshots of the parts on the real services, in English, German and Japanese at the default
// window size and at the smallest one; written to build/screenshots only with MORVID_SHOTS=1.
TestCase {
    id: testCase
    name: "Shots"
    when: windowShown

    // A stand-in of the model setup for the banner's states (the state table, not the service).
    component SetupState: QtObject {
        property bool setupRequired: true
        property bool isDownloading: false
        property bool transcriptionModelReady: false
        property real totalProgress: 0
        function startDownloads(token) {}
    }

    Component {
        id: hostComponent
        Window {
            id: host
            property alias importer: importer
            property alias bell: bell
            property alias banners: banners
            property alias strip: strip
            property alias loader: loader
            color: Colors.surfaceLight
            visible: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    color: Colors.white
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24
                        Text {
                            Layout.fillWidth: true
                            text: "Morvid"
                            font.pixelSize: Typography.subheadingSize
                            font.weight: Font.DemiBold
                        }
                        NotificationBell { id: bell }
                    }
                }
                MiniPlayerStrip {
                    id: strip
                    Layout.fillWidth: true
                    reviewLoader: loader
                }
                ColumnLayout {
                    id: banners
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: [
                            { isDownloading: true, transcriptionModelReady: true, totalProgress: 0.125 },
                            { isDownloading: true, transcriptionModelReady: false, totalProgress: 0.4 },
                            { isDownloading: false, transcriptionModelReady: false, totalProgress: 0, offline: true },
                            { isDownloading: false, transcriptionModelReady: false, totalProgress: 0 },
                        ]
                        DownloadBanner {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            setup: SetupState {
                                isDownloading: modelData.isDownloading
                                transcriptionModelReady: modelData.transcriptionModelReady
                                totalProgress: modelData.totalProgress
                            }
                            // The offline message without touching the stored setting.
                            readonly property bool offlineShot: modelData.offline === true
                            Component.onCompleted: if (offlineShot) offline = true
                        }
                    }
                }
                ImportStrip {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    importer: importer
                }
                Item { Layout.fillHeight: true; Layout.fillWidth: true }
            }
            Loader {
                id: loader
                visible: false
                sourceComponent: Item {
                    property var recordingData: ({ title: "Weekly planning with the whole product and design team, second half of the quarter <b>&amp;</b> more" })
                    property MediaPlayer audioPlayer: MediaPlayer {
                        audioOutput: AudioOutput { volume: 0 }
                    }
                }
            }
            ImportController {
                id: importer
                anchors.fill: parent
                folderList: [{ id: 1, name: "Kundengespräche & Interviews", count: 3 }, { id: 2, name: "Team", count: 1 }]
                libraryFolderId: 1
            }
        }
    }

    Component {
        id: queueHost
        Window {
            property alias screen: screen
            visible: true
            ProcessingQueueScreen {
                id: screen
                anchors.fill: parent
                recordingProxyModel: RecordingProxyModel { sourceModel: recordingModel }
            }
        }
    }

    function save(window, name) {
        const path = partsTest.shotPath(name + ".png")
        wait(400)
        grabImage(window.contentItem).save(path)
        verify(uiTest.fileExists(path), path)
    }

    function test_shots() {
        if (partsTest.shotPath("x") === "")
            skip("screenshots only with MORVID_SHOTS=1")
        const tone = uiTest.makeTone(95, "flac")
        verify(String(tone).length > 0)
        partsTest.serveNotices([
            { id: 101, title: "A better speech model is ready for this computer", body: "Whisper Large v3 Turbo transcribes faster on your graphics card. Open Settings to switch.", createdAt: "2026-03-04 23:30:00", action: "open_models" },
            { id: 102, title: "Morvid 1.2 is out", body: "", createdAt: "2026-03-02 09:00:00" },
            { id: 103, title: "Tips: name the speakers once, Morvid remembers them", body: "Click a speaker in any transcript to give them a name.", createdAt: "" }
        ])
        tryVerify(() => notificationManager.items.length >= 3, 10000)
        // Queued rows for the queue screen.
        const ids = []
        for (const title of ["Quarterly review with the regional sales teams and the finance department", "Kundengespräch Müller", "1:1"]) {
            const id = recordingManager.addRecording(title, "/records/shot_" + ids.length + ".wav", 1800 + ids.length * 977)
            recordingManager.markForProcessing(id)
            ids.push(id)
        }
        recordingManager.updateTranscription(ids[1], "Hallo.")

        for (const lang of ["en", "de", "ja"]) {
            uiTest.setLanguage(lang)
            for (const size of [[1200, 800], [640, 480]]) {
                const tag = lang + "_" + size[0] + "x" + size[1]
                const host = createTemporaryObject(hostComponent, testCase, { width: size[0], height: size[1] })
                uiTest.waitForFrame(host.contentItem)
                host.loader.active = true
                tryCompare(host.loader, "status", Loader.Ready)
                const player = host.loader.item.audioPlayer
                player.source = tone
                player.play()
                tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
                // Past two seconds: the strip shows whole seconds, so a pause within the first
                // one reads "0:00" as if nothing had played.
                tryVerify(() => player.position > 2500, 10000)
                player.pause()
                host.importer.importBusy = true
                host.importer.importTotal = 5
                host.importer.importDone = 1
                save(host, "MainParts_strips_" + tag)

                host.importer.importKindDialog.openFor(3)
                tryCompare(host.importer.importKindDialog, "opened", true)
                save(host, "MainParts_importKind_" + tag)
                host.importer.importKindDialog.close()
                tryCompare(host.importer.importKindDialog, "visible", false)

                host.importer.importRefusedDialog.openFor([
                    { name: "Aufnahme vom Kundentermin 2026-03-04.wma", problem: "no_decoder", codec: "wmapro", refuse: true },
                    { name: "screen-capture.mov", problem: "no_audio", refuse: true },
                    { name: "notes.mp3", problem: "unreadable", refuse: true }], ["file:///a.mp3"])
                tryCompare(host.importer.importRefusedDialog, "opened", true)
                save(host, "MainParts_importRefused_" + tag)
                host.importer.importRefusedDialog.close()
                tryCompare(host.importer.importRefusedDialog, "visible", false)

                mouseClick(host.bell)
                tryCompare(host.bell.notificationsPopup, "opened", true)
                save(host, "MainParts_notifications_" + tag)
                host.bell.notificationsPopup.close()
                host.importer.importBusy = false
                player.stop()

                const queue = createTemporaryObject(queueHost, testCase, { width: size[0], height: size[1] })
                tryVerify(() => findChild(queue.screen, "queueCard_" + ids[2]) !== null, 10000)
                save(queue, "MainParts_queue_" + tag)
            }
        }
        uiTest.setLanguage("en")
        for (const id of ids)
            recordingManager.deleteRecording(id, false)
    }
}
