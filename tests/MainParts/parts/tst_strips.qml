import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QtTest
import "qrc:/Qml/Components"

// The mini player strip on a real player of a review screen stand-in loaded by a real Loader, and
// the model download banner on the real model setup (offline, no model installed) and on the
// states of its table.
TestCase {
    id: testCase
    name: "Strips"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    component SetupState: QtObject {
        property bool setupRequired: true
        property bool isDownloading: false
        property bool transcriptionModelReady: false
        property real totalProgress: 0
        property bool retryingDownload: false
        property string retryingName: ""
        property string retryingError: ""
        property var items: []
        property int starts: 0
        function startDownloads(token) { starts += 1 }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        MiniPlayerStrip {
            id: strip
            Layout.fillWidth: true
            reviewLoader: loader
        }
        DownloadBanner {
            id: banner
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }
    }

    // What the review screen offers the strip: its player and the recording shown.
    Loader {
        id: loader
        active: false
        visible: false
        sourceComponent: Item {
            property var recordingData: ({ title: "Design review <b>2</b>" })
            property MediaPlayer audioPlayer: MediaPlayer {
                audioOutput: AudioOutput { volume: 0 }
            }
        }
    }

    SetupState { id: stateStandIn }

    function test_miniPlayer() {
        // Before the review screen is built there is no player and no strip.
        compare(strip.player, null)
        compare(strip.visible, false)
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        const player = loader.item.audioPlayer
        compare(strip.player, player)
        compare(strip.title, "Design review <b>2</b>")
        compare(strip.visible, false)
        player.source = uiTest.makeTone(30, "flac")
        player.play()
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
        // Playing behind a closed review screen: the strip shows; not while the screen is shown.
        verify(strip.visible)
        loader.visible = true
        compare(strip.visible, false)
        loader.visible = false
        player.pause()
        verify(strip.visible)
        // The title brings the screen back; playback goes on untouched.
        mouseClick(findChild(strip, "playerTitle"))
        compare(loader.visible, true)
        compare(player.playbackState, MediaPlayer.PausedState)
        loader.visible = false
        // Its close control stops the player, which hides it.
        mouseClick(findChild(strip, "closeButton"))
        compare(player.playbackState, MediaPlayer.StoppedState)
        compare(strip.visible, false)
    }

    function test_bannerStates_data() {
        return [
            { tag: "downloading, speech model in", downloading: true, ready: true, progress: 0.125, offline: false,
              message: "Transcripts are ready to go. Finishing the AI download (13%); summaries are added when it's done.",
              bar: true, retry: false, link: "Details" },
            { tag: "downloading", downloading: true, ready: false, progress: 0, offline: true,
              message: "Downloading the speech model (0%). You can record now; transcripts start automatically.",
              bar: true, retry: false, link: "Details" },
            { tag: "offline", downloading: false, ready: false, progress: 0.5, offline: true,
              message: "AI models are not installed yet. You can record now, but transcripts will not start until they are.",
              bar: false, retry: false, link: "Finish setup" },
            { tag: "stopped", downloading: false, ready: true, progress: 0.5, offline: false,
              message: "The AI model download stopped. Check your internet connection and try again.",
              bar: false, retry: true, link: "" },
            // A failed attempt waits for the next one: nothing moves, so no bar.
            { tag: "retrying", downloading: true, ready: false, progress: 0.4, offline: false, retrying: true,
              message: "Whisper Small: Download failed: HTTP 503. Trying again shortly; you can record now.",
              bar: false, retry: false, link: "Details" },
            // A file of the user's is not there: no download stopped; the setup card offers the remedies.
            { tag: "chosen file missing", downloading: false, ready: false, progress: 0.8, offline: false,
              items: [{ id: "whisper_model", name: "Whisper Small", required: true, status: 4,
                        failureReason: "file_missing", error: "The chosen file is not there." }],
              message: "Whisper Small: The chosen file is not there.",
              bar: false, retry: false, link: "Finish setup" },
        ]
    }

    function test_bannerStates(data) {
        banner.setup = stateStandIn
        stateStandIn.isDownloading = data.downloading
        stateStandIn.transcriptionModelReady = data.ready
        stateStandIn.totalProgress = data.progress
        stateStandIn.retryingDownload = data.retrying === true
        stateStandIn.retryingName = data.retrying === true ? "Whisper Small" : ""
        stateStandIn.retryingError = data.retrying === true ? "Download failed: HTTP 503" : ""
        stateStandIn.items = data.items || []
        appSettings.offlineMode = data.offline
        verify(banner.visible)
        compare(findChild(banner, "bannerMessage").text, data.message)
        compare(findChild(banner, "bannerProgress").visible, data.bar)
        compare(findChild(banner, "bannerRetry").visible, data.retry)
        const link = findChild(banner, "bannerSetupLink")
        compare(link.visible, data.link !== "")
        if (data.link !== "") {
            compare(link.text, data.link)
            let asked = 0
            const onAsk = () => asked += 1
            banner.setupRequested.connect(onAsk)
            mouseClick(link)
            banner.setupRequested.disconnect(onAsk)
            compare(asked, 1)
        }
        appSettings.offlineMode = false
    }

    // Only on the library, never under the onboarding, gone once the models are in.
    function test_bannerVisibility() {
        banner.setup = stateStandIn
        stateStandIn.setupRequired = true
        verify(banner.visible)
        banner.currentScreen = "settings"
        compare(banner.visible, false)
        banner.currentScreen = "home"
        banner.onboardingShown = true
        compare(banner.visible, false)
        banner.onboardingShown = false
        stateStandIn.setupRequired = false
        compare(banner.visible, false)
        stateStandIn.setupRequired = true
    }

    // On the real model setup with nothing installed: "Retry" starts the downloads, which reach the
    // model hub (the test's loopback server).
    function test_retryOnTheRealSetup() {
        banner.setup = modelSetupManager
        appSettings.offlineMode = false
        verify(modelSetupManager.setupRequired)
        tryCompare(modelSetupManager, "isDownloading", false, 10000)
        compare(findChild(banner, "bannerMessage").text,
                "The AI model download stopped. Check your internet connection and try again.")
        const retry = findChild(banner, "bannerRetry")
        verify(retry.visible)
        mouseClick(retry)
        tryVerify(() => partsTest.hubRequests().length > 0, 20000)
        modelSetupManager.cancelDownloads()
    }
}
