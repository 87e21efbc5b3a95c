import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Lortex 1.0
import "UIKit"
import "UIKit/Scrolling.js" as Scrolling

// The tour a new user sees first: four steps over the main window, each with a picture or a
// silent clip of the program, and on the first step the choice between two speech models while
// the models download. Closing it stores onboardingCompleted; the host's binding hides it.
Item {
    id: root
    objectName: "onboardingScreen"

    signal finished()
    signal skipped()

    property int currentStep: 0
    property bool hasTrackedStart: false
    readonly property int stepCount: 4
    readonly property bool modelsDownloading: modelSetupManager.isDownloading
    readonly property bool modelsReady: modelSetupManager.allComplete
    readonly property string recommendedModel: initialRecommendation()
    // A download that keeps failing is not shown as running: while its next attempt waits, the
    // status says which model failed, why, and that it is tried again.
    readonly property bool downloadRetrying: modelSetupManager.retryingDownload === true
    // The first required model that failed for good (its name and failure), or null.
    readonly property var failedModel: {
        const items = modelSetupManager.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].required === true && items[i].status === 4)
                return items[i]
        }
        return null
    }
    readonly property bool downloadFailed: failedModel !== null || downloadRetrying

    // Fixed, so that the two cards are not rebuilt on every progress change of the model list.
    readonly property var modelChoices: [
        { "id": "whisper_model", "title": qsTr("Faster") },
        { "id": "whisper_large_v3_turbo", "title": qsTr("More accurate") }
    ]
    readonly property var mediaSets: ({
        "en": { "clips": ["record", "speakers"] },
        "de": { "clips": ["record", "speakers"] },
        "fr": { "clips": ["record"] },
        "ru": { "clips": [], "stills": { "speakers": "record" } }
    })
    readonly property var stepMedia: ["library", "record", "speakers", "chat"]
    readonly property string mediaLanguage: {
        const code = String(appSettings.appLanguage || "").substring(0, 2).toLowerCase()
        return mediaSets.hasOwnProperty(code) ? code : "en"
    }

    function initialRecommendation() {
        return modelSetupManager.recommendedWhisperId()
    }

    function stillFor(step) {
        let name = stepMedia[step]
        const set = mediaSets[mediaLanguage]
        if (set.stills && set.stills.hasOwnProperty(name))
            name = set.stills[name]
        return "qrc:/Images/Onboarding/" + mediaLanguage + "/" + name + ".jpg"
    }

    function clipFor(step) {
        const name = stepMedia[step]
        const clips = mediaSets[mediaLanguage].clips || []
        if (clips.indexOf(name) < 0)
            return ""
        return "qrc:/Images/Onboarding/" + mediaLanguage + "/" + name + ".mp4"
    }

    function stepTitle(step) {
        switch (step) {
        case 0: return qsTr("Everything runs on this computer")
        case 1: return qsTr("Record, or drop in a file")
        case 2: return qsTr("A transcript with speakers, and a summary")
        default: return qsTr("Ask, search, export")
        }
    }

    function stepBody(step) {
        switch (step) {
        case 0:
            if (modelsReady)
                return qsTr("Recordings, transcripts and summaries are made and kept here.")
            // A download that keeps failing (offline, say) is not "downloading now".
            if (downloadFailed)
                return qsTr("Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.")
            if (modelsDownloading)
                return qsTr("Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.")
            return qsTr("Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.")
        case 1:
            return qsTr("Record your microphone, or a call with \"Record from App\". Audio and video files can be dragged onto the window. No permission is asked to record the computer's audio.")
        case 2:
            return qsTr("Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.")
        default:
            return qsTr("Ask questions across your recordings, search inside transcripts, and export to Word or PDF.")
        }
    }

    // A failure text goes inside parentheses: its own closing full stop would stand before them.
    function failureReason(text) {
        return String(text || "").trim().replace(/[.\u3002]+$/, "")
    }

    // The first step's status line: ready, a failure (waiting for its retry, or for good while
    // the other models still come in, or when the download stopped), or the progress.
    function downloadStatusText() {
        const percent = Math.round(modelSetupManager.totalProgress * 100)
        if (modelsReady)
            return qsTr("AI models are ready")
        if (downloadRetrying)
            return qsTr("%1: %2. Trying again shortly; you can record now.")
                   .arg(modelSetupManager.retryingName).arg(failureReason(modelSetupManager.retryingError))
        if (modelsDownloading && modelSetupManager.speechModelError)
            return qsTr("The speech model could not be downloaded (%1). The other models are still downloading (%2%).")
                   .arg(failureReason(modelSetupManager.speechModelError)).arg(percent)
        if (modelsDownloading && failedModel !== null)
            return qsTr("%1 could not be downloaded (%2). The other models are still downloading (%3%).")
                   .arg(failedModel.name).arg(failureReason(failedModel.error)).arg(percent)
        if (modelsDownloading)
            return qsTr("Downloading AI models, %1%").arg(percent)
        if (failedModel !== null)
            return qsTr("%1 could not be downloaded (%2). You can try again in the setup that follows this tour.")
                   .arg(failedModel.name).arg(failureReason(failedModel.error))
        return ""
    }

    function variantFor(id) {
        const variants = modelSetupManager.whisperVariants
        for (let i = 0; i < variants.length; ++i) {
            if (variants[i].id === id)
                return variants[i]
        }
        return null
    }

    function chooseModel(id) {
        if (modelSetupManager.selectedWhisperId === id)
            return
        analyticsManager.track("onboarding_model_chosen", { "model": id, "recommended": id === recommendedModel })
        modelSetupManager.chooseWhisperDuringSetup(id)
    }

    function completeFlow(eventName) {
        appSettings.onboardingCompleted = true
        analyticsManager.track(eventName, { "step": currentStep + 1 })
        if (eventName === "onboarding_skipped")
            skipped()
        else
            finished()
    }

    function trackStep() {
        analyticsManager.track("onboarding_step_viewed", { "step": currentStep + 1 })
    }

    function startTrackingIfNeeded() {
        if (!visible || hasTrackedStart)
            return
        hasTrackedStart = true
        analyticsManager.track("onboarding_started", {})
        trackStep()
    }

    function resetForReplay() {
        currentStep = 0
        hasTrackedStart = false
    }

    Component.onCompleted: startTrackingIfNeeded()
    onVisibleChanged: {
        // Hidden, the tour lets its players go (see the media frame).
        if (!visible) {
            mediaFrame.clipsOpened = false
            mediaFrame.drawn = false
        } else if (mediaFrame.clipSource !== "")
            mediaFrame.clipsOpened = true
        startTrackingIfNeeded()
    }
    onCurrentStepChanged: {
        // Each step opens at its top, not scrolled as far as the step before was.
        middle.contentY = 0
        if (visible)
            trackStep()
    }

    // One clip of the tour's language, with a player of its own (see the media frame).
    component ClipSlot: Item {
        id: clipSlot
        required property int slot
        required property Item frame
        readonly property string source: slot < clipSlot.frame.clips.length ? clipSlot.frame.clips[slot] : ""
        // What the player opens: a local copy of the clip (see MediaResourceCopies).
        readonly property url media: source !== "" ? mediaResourceCopies.playableUrl(source) : ""
        readonly property bool current: clipSlot.frame.currentSlot === slot
        readonly property bool active: current && clipSlot.frame.playing
        property bool stoppedOnce: false
        // The player reported an error since the clip was last opened. Qt 6.4 keeps the player's
        // `error` set through a new source, so it cannot tell whether the clip opened afresh.
        property bool failed: false
        // The clip is being opened afresh by start(), which plays it itself.
        property bool reopening: false
        // To be opened afresh, or opened afresh and not loaded yet: an error now is a late report
        // of the opening that failed (GStreamer posts two or more for one failure), not one of
        // the new opening.
        property bool awaitingStream: false
        // Sent to its end and not stopped yet; a step change back to it meanwhile starts it once it
        // has stopped, since a second seek before the first one settled holds this thread.
        property bool finishing: false
        property bool restartWhenStopped: false
        property bool retried: false
        // A frame has reached the video output since the clip was last started.
        property bool drawing: false

        anchors.fill: parent
        anchors.margins: 1

        // From the beginning, as the step is entered.
        function start() {
            if (String(clipPlayer.source) === "")
                return // started once the clip is opened
            if (finishing) {
                restartWhenStopped = true
                return
            }
            drawing = false
            if (failed || stoppedOnce) {
                // A clip that failed is opened afresh when its step comes again; so is one that
                // was stopped, which GStreamer does not always play again. Opened afresh, it
                // starts at its beginning: a seek now would meet the new pipeline half built.
                failed = false
                stoppedOnce = false
                reopening = true
                awaitingStream = true
                clipPlayer.source = ""
                clipPlayer.source = media
                reopening = false
            } else if (clipPlayer.position > 0) {
                clipPlayer.setPosition(0)
            }
            clipPlayer.loops = MediaPlayer.Infinite
            clipPlayer.play()
            frameWatch.quietTicks = 0
        }

        // The player failed the clip, or it says it plays and draws nothing: opened afresh once
        // per step, then the step falls back to its still.
        function fail() {
            if (!retried && active) {
                retried = true
                finishing = false
                failed = true
                awaitingStream = true
                Qt.callLater(() => { if (clipSlot.active) clipSlot.start() })
                return
            }
            clipSlot.frame.clipFailed = true
        }

        // A playing clip is sent to its last frames, where it stops by itself: the seek returns at
        // once, where stop() would hold this thread. A clip still playing a moment later (a seek
        // the pipeline dropped) is stopped after all.
        function finish() {
            restartWhenStopped = false
            if (finishing)
                return
            if (clipPlayer.playbackState === MediaPlayer.PlayingState && clipPlayer.duration > 100) {
                finishing = true
                clipPlayer.loops = 1
                clipPlayer.setPosition(clipPlayer.duration - 50)
                stopAfterAll.restart()
            } else if (clipPlayer.playbackState !== MediaPlayer.StoppedState) {
                stoppedOnce = true
                clipPlayer.stop()
            }
        }

        Timer {
            id: stopAfterAll
            interval: 1500
            onTriggered: {
                if (clipSlot.finishing && clipPlayer.playbackState !== MediaPlayer.StoppedState) {
                    clipSlot.stoppedOnce = true
                    clipPlayer.stop()
                }
            }
        }

        onActiveChanged: {
            if (active) {
                retried = false
                awaitingStream = false
                start()
            } else {
                finish()
            }
        }
        Component.onCompleted: if (active) start()

        VideoOutput {
            id: clipOutput
            objectName: clipSlot.current ? "clipOutput" : "standbyClipOutput"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
            visible: clipSlot.active && !clipSlot.finishing && clipSlot.drawing && clipPlayer.hasVideo
                     && clipPlayer.playbackState === MediaPlayer.PlayingState
        }
        // Not a handler of the sink's own signal: each frame it passed would stay in the script
        // engine until its next garbage collection (see VideoFrameWatch).
        VideoFrameWatch {
            sink: clipOutput.videoSink
            onFrameArrived: {
                if (!clipSlot.active || clipPlayer.playbackState !== MediaPlayer.PlayingState)
                    return
                clipSlot.drawing = true
                // A frame of the clip opened afresh: what fails from now on is this opening (its
                // "loaded" may have come while it was being opened, and was passed over).
                clipSlot.awaitingStream = false
                frameWatch.quietTicks = 0
            }
        }
        // Qt 6.4's player can say it plays and draw nothing: an error it reports before the clip
        // has loaded is taken for a late report of the opening before (see awaitingStream), and
        // its video output gives a clip up when this thread does not answer its start within a
        // second (on a loaded machine this thread can wait seconds for the scene's rendering). A
        // clip playing without a frame for 4 s is taken as failed. The time is counted in ticks
        // this thread takes: while it is held no frame can come either, and a clip is not given
        // up the moment the thread is free again.
        Timer {
            id: frameWatch
            objectName: "clipFrameWatch"
            readonly property int limit: 16
            property int quietTicks: 0
            interval: 250
            repeat: true
            running: clipSlot.active && !clipSlot.finishing && clipPlayer.playbackState === MediaPlayer.PlayingState
            onRunningChanged: quietTicks = 0
            onTriggered: {
                if (++quietTicks < limit)
                    return
                quietTicks = 0
                if (clipSlot.active)
                    clipSlot.fail()
            }
        }

        MediaPlayer {
            id: clipPlayer
            objectName: clipSlot.current ? "clipPlayer" : "standbyClipPlayer"
            source: clipSlot.frame.clipsOpened ? clipSlot.media : ""
            videoOutput: clipOutput
            loops: MediaPlayer.Infinite
            onPlaybackStateChanged: {
                if (playbackState !== MediaPlayer.StoppedState || !clipSlot.finishing)
                    return
                clipSlot.finishing = false
                stopAfterAll.stop()
                if (clipSlot.restartWhenStopped) {
                    clipSlot.restartWhenStopped = false
                    if (clipSlot.active)
                        clipSlot.start()
                }
            }
            onSourceChanged: {
                if (!clipSlot.reopening && clipSlot.active && String(clipPlayer.source) !== "")
                    clipSlot.start()
            }
            // The bus reports in order: whatever the failed opening still had to say comes before
            // the new one's "loaded".
            onMediaStatusChanged: {
                if (!clipSlot.reopening
                        && (mediaStatus === MediaPlayer.LoadedMedia || mediaStatus === MediaPlayer.BufferedMedia))
                    clipSlot.awaitingStream = false
            }
            onErrorOccurred: {
                clipSlot.failed = true
                if (!clipSlot.current || clipSlot.awaitingStream)
                    return
                // Under heavy load Qt 6.4's GStreamer player now and then ends a clip it has just
                // opened with "no valid frames decoded".
                clipSlot.fail()
            }
            // Qt 6.4's GStreamer player may crash when it is destroyed with a clip loaded (a
            // decoder pad goes while the player is half gone): unloaded first.
            Component.onDestruction: source = ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.overlayDark

        MouseArea {
            objectName: "onboardingBackdropArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: card
        objectName: "onboardingCard"
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 760)
        height: Math.min(root.height - 48, 720)
        radius: 8
        color: Colors.white
        border.width: 1
        border.color: Colors.borderLight

        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: 32
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Morvid gets useful in one recording")
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                AppButton {
                    objectName: "skipButton"
                    text: qsTr("Skip")
                    buttonType: AppButton.ButtonType.Tertiary
                    onClicked: root.completeFlow("onboarding_skipped")
                }
            }

            // Between the header and the footer: on a short window this part scrolls, after the
            // picture has given way down to its minimum, so the buttons always stay in view.
            Flickable {
                id: middle
                objectName: "onboardingMiddle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: middleColumn.implicitHeight
                contentHeight: middleColumn.implicitHeight
                clip: true
                interactive: contentHeight > height + 1
                boundsBehavior: Flickable.StopAtBounds
                // Shown at rest too (a line cut at the bottom edge alone does not say there is
                // more), in the card's right margin rather than over the picture and the text.
                ScrollBar.vertical: ScrollBar {
                    parent: card
                    x: card.width - (cardColumn.anchors.rightMargin + width) / 2
                    y: cardColumn.y + middle.y
                    height: middle.height
                    policy: middle.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                ColumnLayout {
                    id: middleColumn
                    width: middle.width
                    spacing: 0

                    Rectangle {
                        id: mediaFrame
                        objectName: "mediaFrame"

                        readonly property string clipSource: root.clipFor(root.currentStep)
                        property bool clipFailed: false
                        readonly property bool playing: root.visible && clipSource !== "" && !clipFailed
                        // The language's clips, each with a player of its own that keeps it open:
                        // a step change only starts one player and lets the other run out, since
                        // changing a playing player's source or stopping it holds this thread
                        // (GStreamer waits for a frame this thread would draw, up to 300 ms).
                        readonly property var clips: (root.mediaSets[root.mediaLanguage].clips || [])
                                                     .map(name => "qrc:/Images/Onboarding/" + root.mediaLanguage + "/" + name + ".mp4")
                        // The player of the current step's clip, or of the last clip shown.
                        property int currentSlot: 0
                        // The players exist only while the tour is shown: from the first step with
                        // a clip, or a moment after the tour appears, so that they cost nothing to
                        // the window's first frame and no memory once the tour has closed.
                        property bool clipsOpened: false
                        // The window has begun a frame with the tour since it was last shown. The
                        // moment counts from there, not from the tour's creation: on a first start
                        // the window takes longer than that moment to draw its first frame.
                        property bool drawn: false

                        Connections {
                            target: root.Window.window
                            enabled: root.visible && !mediaFrame.drawn
                            // Emitted on this thread as the window starts a frame.
                            function onAfterAnimating() { mediaFrame.drawn = true }
                        }
                        Timer {
                            interval: 1000
                            running: root.visible && mediaFrame.drawn && !mediaFrame.clipsOpened
                            onTriggered: mediaFrame.clipsOpened = true
                        }

                        Layout.topMargin: 20
                        Layout.fillWidth: true
                        // The shape of the pictures, shrunk first when the card is short.
                        readonly property real otherHeights: 20 + 20 + stepCounterText.implicitHeight + 8
                                                             + stepTitleText.implicitHeight + 10
                                                             + Math.max(stepBodyText.implicitHeight, stepBodyText.Layout.minimumHeight)
                                                             + 10 + choiceRow.implicitHeight + 10 + downloadStatusRow.implicitHeight
                        Layout.preferredHeight: Math.max(120, Math.min(width * 10 / 16, middle.height - otherHeights))
                        radius: 8
                        color: Colors.surfaceLight
                        border.width: 1
                        border.color: Colors.borderLight
                        clip: true

                        onClipSourceChanged: {
                            clipFailed = false
                            if (clipSource !== "" && root.visible)
                                clipsOpened = true
                            const slot = clips.indexOf(clipSource)
                            if (slot >= 0)
                                currentSlot = slot
                        }
                        Component.onCompleted: {
                            const slot = clips.indexOf(clipSource)
                            if (slot >= 0)
                                currentSlot = slot
                            if (clipSource !== "" && root.visible)
                                clipsOpened = true
                        }

                        // The pictures exist only while the tour shows: closed, it keeps neither
                        // their images nor their textures (a hidden item keeps its texture, even
                        // with its source gone, since the window no longer updates it).
                        Loader {
                            objectName: "stillPictures"
                            anchors.fill: parent
                            active: root.visible
                            sourceComponent: Item {
                                Image {
                                    objectName: "stepStill"
                                    anchors.fill: parent
                                    anchors.margins: 1
                                    source: root.stillFor(root.currentStep)
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                    smooth: true
                                    mipmap: true
                                }

                                // The next and the previous step's pictures, drawn one pixel small
                                // and all but transparent, so that they are decoded and uploaded
                                // before the user gets there. Not before the players open (see
                                // clipsOpened): the window's first frame waits for no picture but
                                // the step's own.
                                Image {
                                    objectName: "nextStill"
                                    width: 1
                                    height: 1
                                    opacity: 0.01
                                    source: mediaFrame.clipsOpened
                                            ? root.stillFor(Math.min(root.currentStep + 1, root.stepCount - 1)) : ""
                                    asynchronous: true
                                    smooth: true
                                    mipmap: true
                                }
                                Image {
                                    objectName: "previousStill"
                                    width: 1
                                    height: 1
                                    opacity: 0.01
                                    source: mediaFrame.clipsOpened ? root.stillFor(Math.max(root.currentStep - 1, 0)) : ""
                                    asynchronous: true
                                    smooth: true
                                    mipmap: true
                                }
                            }
                        }

                        Loader {
                            id: clipPlayers
                            objectName: "clipPlayers"
                            anchors.fill: parent
                            active: mediaFrame.clipsOpened
                            sourceComponent: Item {
                                // As many as the most clips a language has.
                                ClipSlot {
                                    slot: 0
                                    frame: mediaFrame
                                }
                                ClipSlot {
                                    slot: 1
                                    frame: mediaFrame
                                }
                            }
                        }
                    }

                    Text {
                        id: stepCounterText
                        objectName: "stepCounter"
                        Layout.topMargin: 20
                        Layout.fillWidth: true
                        text: qsTr("Step %1 of %2").arg(root.currentStep + 1).arg(root.stepCount)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.weight: Font.DemiBold
                        color: Colors.green
                    }

                    Text {
                        id: stepTitleText
                        objectName: "stepTitle"
                        Layout.topMargin: 8
                        Layout.fillWidth: true
                        text: root.stepTitle(root.currentStep)
                        wrapMode: Text.WordWrap
                        font.family: Typography.fontFamily
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }

                    Text {
                        id: stepBodyText
                        objectName: "stepBody"
                        Layout.topMargin: 10
                        Layout.fillWidth: true
                        Layout.minimumHeight: Math.ceil(4 * Typography.bodySize * Typography.bodyLineHeight)
                        text: root.stepBody(root.currentStep)
                        wrapMode: Text.WordWrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        lineHeight: Typography.bodyLineHeight
                        color: Colors.textSecondary
                    }

                    RowLayout {
                        id: choiceRow
                        objectName: "modelChoiceRow"
                        Layout.topMargin: 10
                        Layout.fillWidth: true
                        spacing: 10
                        opacity: root.currentStep === 0 ? 1 : 0
                        enabled: root.currentStep === 0

                        Repeater {
                            model: root.modelChoices

                            delegate: Rectangle {
                                id: choice
                                required property var modelData
                                readonly property var variant: {
                                    modelSetupManager.whisperVariants
                                    return root.variantFor(modelData.id)
                                }
                                readonly property bool selected: modelSetupManager.selectedWhisperId === modelData.id
                                readonly property bool recommended: root.recommendedModel === modelData.id
                                objectName: "choice_" + modelData.id
                                visible: variant !== null
                                Layout.fillWidth: true
                                Layout.fillHeight: true // both cards as tall as the taller one
                                Layout.preferredWidth: 1
                                implicitHeight: choiceColumn.implicitHeight + 20
                                radius: 8
                                color: selected ? Colors.iconBackground : "transparent"
                                // A wider edge while it has the keys: Tab reaches the cards too,
                                // and Space or Return chooses one.
                                border.width: activeFocus ? 2 : 1
                                border.color: selected || activeFocus ? Colors.blue : Colors.border
                                activeFocusOnTab: visible
                                // In a short window the cards lie below the scrolled part's edge.
                                onActiveFocusChanged: if (activeFocus) Scrolling.bringIntoView(middle, choice, 4)
                                Keys.onPressed: event => {
                                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                                        event.accepted = true
                                        root.chooseModel(choice.modelData.id)
                                    }
                                }

                                Accessible.role: Accessible.RadioButton
                                Accessible.name: modelData.title + (variant ? ", " + variant.name : "")
                                Accessible.checked: selected
                                Accessible.checkable: true

                                Column {
                                    id: choiceColumn
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.leftMargin: 12
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2

                                    Text {
                                        objectName: "choiceTitle"
                                        width: parent.width
                                        text: choice.recommended ? qsTr("%1 (recommended for this computer)").arg(choice.modelData.title)
                                                                 : choice.modelData.title
                                        textFormat: Text.PlainText
                                        // Half a narrow window is too little for the title and its
                                        // recommendation in most languages: it wraps rather than cut.
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 3
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        font.weight: choice.selected ? Font.DemiBold : Font.Normal
                                        color: Colors.textPrimary
                                    }
                                    Text {
                                        objectName: "choiceDetail"
                                        width: parent.width
                                        text: !choice.variant ? ""
                                              : choice.variant.installed ? qsTr("%1, installed").arg(choice.variant.name)
                                              : qsTr("%1, %2 MB").arg(choice.variant.name).arg(choice.variant.sizeMB)
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.captionSize
                                        color: Colors.textSecondary
                                    }
                                }

                                MouseArea {
                                    objectName: "choiceArea"
                                    anchors.fill: parent
                                    enabled: !choice.selected
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.chooseModel(choice.modelData.id)
                                }
                            }
                        }
                    }

                    RowLayout {
                        id: downloadStatusRow
                        objectName: "downloadRow"
                        Layout.topMargin: 10
                        Layout.fillWidth: true
                        spacing: 10
                        opacity: root.currentStep === 0 && (root.modelsDownloading || root.modelsReady
                                                            || root.failedModel !== null) ? 1 : 0

                        Rectangle {
                            objectName: "downloadBar"
                            // A waiting retry moves nothing: no bar that suggests it does.
                            visible: root.modelsDownloading && !root.modelsReady && !root.downloadRetrying
                            implicitWidth: 160
                            implicitHeight: 4
                            radius: 2
                            color: Colors.border

                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(1, modelSetupManager.totalProgress))
                                height: parent.height
                                radius: 2
                                color: Colors.green
                            }
                        }
                        Text {
                            objectName: "downloadStatus"
                            Layout.fillWidth: true
                            text: root.downloadStatusText()
                            // Model names and network errors come from outside.
                            textFormat: Text.PlainText
                            // A failure and its reason take more than one line in a narrow card.
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: root.modelsReady ? Colors.textSecondary
                                   : root.downloadRetrying ? Colors.warningText
                                   : root.failedModel !== null ? Colors.error : Colors.textSecondary
                        }
                    }
                }
            }

            RowLayout {
                Layout.topMargin: 20
                Layout.fillWidth: true
                spacing: 12

                Row {
                    spacing: 6
                    Repeater {
                        model: root.stepCount
                        delegate: Rectangle {
                            required property int index
                            width: index === root.currentStep ? 22 : 8
                            height: 8
                            radius: 4
                            color: index === root.currentStep ? Colors.green : Colors.border
                            Behavior on width { NumberAnimation { duration: 120 } }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "backButton"
                    text: qsTr("Back")
                    buttonType: AppButton.ButtonType.Secondary
                    enabled: root.currentStep > 0
                    // The kit's buttons look alike enabled or not; this one says it has nowhere to go.
                    opacity: enabled ? 1 : 0.45
                    onClicked: root.currentStep = Math.max(0, root.currentStep - 1)
                }
                AppButton {
                    objectName: "primaryButton"
                    text: root.currentStep < root.stepCount - 1 ? qsTr("Continue") : qsTr("Start")
                    onClicked: {
                        if (root.currentStep < root.stepCount - 1)
                            root.currentStep = root.currentStep + 1
                        else
                            root.completeFlow("onboarding_completed")
                    }
                }
            }
        }
    }
}
