import QtQuick
import QtMultimedia
import QtTest

// The onboarding tour on the real settings store, model setup and usage statistics, its clips
// played by Qt Multimedia from the program's resources.
Item {
    id: stage
    width: 1200
    height: 800

    Component {
        id: tourComponent
        Item {
            property alias tour: loader.item
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/Qml/OnboardingScreen.qml"
                // As the main window binds it.
                onLoaded: item.visible = Qt.binding(() => !appSettings.onboardingCompleted)
            }
        }
    }

    SignalSpy { id: skippedSpy; signalName: "skipped" }
    Component { id: signalSpy; SignalSpy {} }
    SignalSpy { id: finishedSpy; signalName: "finished" }

    TestCase {
        name: "OnboardingScreen"
        when: windowShown

        function init() {
            fixture.reset([])
            uiTest.setLanguage("en")
        }

        function makeTour() {
            const host = createTemporaryObject(tourComponent, stage)
            verify(host && host.tour, "the tour loads from qrc:/Qml/OnboardingScreen.qml")
            skippedSpy.clear()
            finishedSpy.clear()
            skippedSpy.target = host.tour
            finishedSpy.target = host.tour
            return host.tour
        }

        function child(item, name) {
            // Waits for it: a Loader, deferred sections, a delegate or a dialog's content may be built later.
            let found = null
            tryVerify(() => (found = findChild(item, name)) !== null, 10000, name)
            return found
        }

        function delivered() {
            tryVerify(() => fixture.eventsDelivered(), 10000)
            return fixture.events()
        }

        function describe(events) {
            return events.map(e => e.name + (e.properties.step !== undefined ? ":" + e.properties.step : ""))
        }

        function test_mediaTable_data() {
            return [
                { tag: "system", language: "system", folder: "en" },
                { tag: "German of Austria", language: "de_AT", folder: "de" },
                { tag: "Japanese has no set", language: "ja", folder: "en" },
                { tag: "upper case", language: "FR", folder: "fr" },
                { tag: "empty", language: "", folder: "en" },
            ]
        }

        function test_mediaTable(data) {
            appSettings.appLanguage = data.language
            const tour = makeTour()
            compare(tour.mediaLanguage, data.folder)
            compare(tour.stillFor(0), "qrc:/Images/Onboarding/" + data.folder + "/library.jpg")
        }

        function test_mediaPerLanguage() {
            appSettings.appLanguage = "ru"
            const tour = makeTour()
            compare(tour.stillFor(1), "qrc:/Images/Onboarding/ru/record.jpg")
            compare(tour.stillFor(2), "qrc:/Images/Onboarding/ru/record.jpg")
            for (let step = 0; step < 4; ++step)
                compare(tour.clipFor(step), "")
            appSettings.appLanguage = "fr"
            compare(tour.clipFor(1), "qrc:/Images/Onboarding/fr/record.mp4")
            compare(tour.clipFor(2), "")
            compare(tour.stillFor(2), "qrc:/Images/Onboarding/fr/speakers.jpg")
            appSettings.appLanguage = "de"
            compare(tour.clipFor(2), "qrc:/Images/Onboarding/de/speakers.mp4")
            // Every picture and clip the table names is compiled in.
            for (const lang of ["en", "de", "fr", "ru"]) {
                appSettings.appLanguage = lang
                for (let step = 0; step < 4; ++step) {
                    verify(uiTest.fileExists(tour.stillFor(step).replace("qrc:", ":")), tour.stillFor(step))
                    if (tour.clipFor(step) !== "")
                        verify(uiTest.fileExists(tour.clipFor(step).replace("qrc:", ":")), tour.clipFor(step))
                }
            }
        }

        // Created visible: started, then step 1; each step change while visible adds one; Skip
        // on step 3 stores the setting before it reports and emits skipped().
        function test_eventsAndSkip() {
            const tour = makeTour()
            compare(describe(delivered()), ["onboarding_started", "onboarding_step_viewed:1"])
            verify(!child(tour, "backButton").enabled)
            mouseClick(child(tour, "primaryButton"))
            mouseClick(child(tour, "primaryButton"))
            compare(tour.currentStep, 2)
            compare(child(tour, "stepCounter").text, "Step 3 of 4")
            let settingAtSkip = null
            skippedSpy.target.skipped.connect(() => settingAtSkip = appSettings.onboardingCompleted)
            mouseClick(child(tour, "skipButton"))
            compare(skippedSpy.count, 1)
            compare(finishedSpy.count, 0)
            compare(settingAtSkip, true)
            verify(!tour.visible)
            compare(tour.currentStep, 2)
            compare(describe(delivered()), ["onboarding_started", "onboarding_step_viewed:1", "onboarding_step_viewed:2",
                                            "onboarding_step_viewed:3", "onboarding_skipped:3"])
        }

        // Back and Continue, Start on the last step; then a replay records exactly a new start.
        function test_startAndReplay() {
            const tour = makeTour()
            for (let i = 0; i < 3; ++i)
                mouseClick(child(tour, "primaryButton"))
            compare(child(tour, "primaryButton").text, "Start")
            mouseClick(child(tour, "backButton"))
            compare(child(tour, "primaryButton").text, "Continue")
            mouseClick(child(tour, "primaryButton"))
            mouseClick(child(tour, "primaryButton"))
            compare(finishedSpy.count, 1)
            verify(appSettings.onboardingCompleted)
            const events = describe(delivered())
            compare(events[events.length - 1], "onboarding_completed:4")

            fixture.clearEvents()
            tour.resetForReplay()
            appSettings.onboardingCompleted = false
            verify(tour.visible)
            compare(tour.currentStep, 0)
            compare(describe(delivered()), ["onboarding_started", "onboarding_step_viewed:1"])
            // Hidden and shown again without a reset: the step stays and nothing is recorded.
            mouseClick(child(tour, "primaryButton"))
            appSettings.onboardingCompleted = true
            appSettings.onboardingCompleted = false
            compare(tour.currentStep, 1)
            compare(describe(delivered()), ["onboarding_started", "onboarding_step_viewed:1", "onboarding_step_viewed:2"])
        }

        // In the smallest window, in French, each step opens at its top: its picture and its
        // "Étape n sur 4" in view, whether the step before was scrolled to its end or not, going on
        // or back. The first step's Back is disabled and looks it.
        function test_eachStepOpensAtItsTop() {
            uiTest.setLanguage("fr")
            const tour = makeTour()
            const host = tour.parent.parent
            host.anchors.fill = undefined
            host.width = 640
            host.height = 480
            const middle = child(tour, "onboardingMiddle")
            const back = child(tour, "backButton")
            verify(!back.enabled)
            verify(back.opacity < 0.6, "Back on the first step looks disabled: opacity " + back.opacity)
            const ways = ["primaryButton", "primaryButton", "primaryButton", "backButton", "backButton"]
            for (const way of ways) {
                verify(waitForItemPolished(middle, 5000))
                verify(middle.contentHeight > middle.height, "step " + (tour.currentStep + 1) + " scrolls at 640 by 480")
                middle.contentY = middle.contentHeight - middle.height
                const from = tour.currentStep
                mouseClick(child(tour, way))
                verify(tour.currentStep !== from)
                verify(waitForItemPolished(middle, 5000))
                compare(middle.contentY, 0, "step " + (tour.currentStep + 1) + " opened scrolled")
                compare(child(tour, "stepCounter").text, "Étape " + (tour.currentStep + 1) + " sur 4")
                uiTest.waitForFrame(tour)
                grabImage(host).save(fixture.screenshotDir() + "/OnboardingScreen-opened-fr-640x480-step"
                                     + (tour.currentStep + 1) + "-after-" + way + ".png")
                verify(back.enabled && back.opacity === 1)
            }
            host.anchors.fill = stage
        }

        // One click on the other card: one event, one choice in model setup; the selected card
        // takes no click.
        function test_modelChoice() {
            fixture.reset([], "whisper_large_v3_turbo")
            const tour = makeTour()
            compare(modelSetupManager.selectedWhisperId, "whisper_model")
            const faster = child(tour, "choice_whisper_model")
            const accurate = child(tour, "choice_whisper_large_v3_turbo")
            compare(child(accurate, "choiceTitle").text, "More accurate (recommended for this computer)")
            compare(child(faster, "choiceTitle").text, "Faster")
            compare(child(faster, "choiceDetail").text, "Whisper Small, 466 MB")
            delivered()
            fixture.clearEvents()
            mouseClick(faster)
            mouseClick(accurate)
            compare(modelSetupManager.selectedWhisperId, "whisper_large_v3_turbo")
            verify(!child(accurate, "choiceArea").enabled)
            verify(child(faster, "choiceArea").enabled)
            mouseClick(accurate)
            const chosen = delivered().filter(e => e.name === "onboarding_model_chosen")
            compare(chosen.length, 1)
            compare(chosen[0].properties.model, "whisper_large_v3_turbo")
            compare(chosen[0].properties.recommended, true)
        }

        // Without the mouse: Tab reaches both cards and Space or Return chooses one, once. In the
        // smallest window, where the cards lie below the scrolled part's edge, the card Tab
        // reaches comes into view.
        function test_modelChoiceWithTheKeys_data() {
            return [{ tag: "space", key: Qt.Key_Space, size: [1200, 800] },
                    { tag: "return", key: Qt.Key_Return, size: [1200, 800] },
                    { tag: "return, smallest window", key: Qt.Key_Return, size: [640, 480] }]
        }
        function test_modelChoiceWithTheKeys(data) {
            fixture.reset([], "whisper_large_v3_turbo")
            const tour = makeTour()
            const host = tour.parent.parent
            host.anchors.fill = undefined
            host.width = data.size[0]
            host.height = data.size[1]
            compare(modelSetupManager.selectedWhisperId, "whisper_model")
            const accurate = child(tour, "choice_whisper_large_v3_turbo")
            const middle = child(tour, "onboardingMiddle")
            verify(waitForItemPolished(child(tour, "modelChoiceRow"), 5000))
            tour.forceActiveFocus()
            for (let i = 0; i < 8 && !accurate.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(accurate.activeFocus, "Tab never reached the card")
            const top = accurate.mapToItem(middle, 0, 0).y
            verify(top >= 0 && top + accurate.height <= middle.height,
                   "the card from " + top + " to " + (top + accurate.height) + " in a view " + middle.height + " high")
            delivered()
            fixture.clearEvents()
            keyClick(data.key)
            compare(modelSetupManager.selectedWhisperId, "whisper_large_v3_turbo")
            keyClick(data.key)
            compare(delivered().filter(e => e.name === "onboarding_model_chosen").length, 1)
            compare(tour.currentStep, 0)
        }

        // Both card titles, the recommendation included, are read whole in a 1200 px window in
        // every language, and the cards are as tall as the taller title needs.
        function test_cardTitlesWhole_data() {
            const rows = []
            for (const language of ["en", "de", "ja", "fi", "fr", "pt", "ru"]) {
                rows.push({ tag: language + " faster", language: language, recommended: "whisper_model" })
                rows.push({ tag: language + " accurate", language: language, recommended: "whisper_large_v3_turbo" })
            }
            return rows
        }

        function test_cardTitlesWhole(data) {
            uiTest.setLanguage(data.language)
            fixture.reset([], data.recommended)
            const tour = makeTour()
            const cards = [child(tour, "choice_whisper_model"), child(tour, "choice_whisper_large_v3_turbo")]
            tryVerify(() => cards.every(card => child(card, "choiceTitle").width > 0), 5000)
            verify(waitForItemPolished(child(tour, "modelChoiceRow"), 5000))
            for (const card of cards) {
                const title = child(card, "choiceTitle")
                verify(!title.truncated, data.language + ": \"" + title.text + "\" is cut at " + title.width + " px")
                const bottom = title.mapToItem(card, 0, title.height).y
                verify(bottom <= card.height, "the title ends at " + bottom + " in a card " + card.height + " high")
            }
            compare(cards[0].height, cards[1].height)
        }

        // The first step's texts follow model setup: ready, downloading, or waiting for setup.
        function test_downloadStatus() {
            fixture.reset(["whisper_model", "llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"])
            let tour = makeTour()
            compare(child(tour, "stepBody").text, "Recordings, transcripts and summaries are made and kept here.")
            compare(child(tour, "downloadStatus").text, "AI models are ready")
            compare(child(tour, "downloadRow").opacity, 1)
            verify(!child(tour, "downloadBar").visible)
            compare(child(child(tour, "choice_whisper_model"), "choiceDetail").text, "Whisper Small, installed")

            fixture.reset([])
            fixture.serve("llama_model", 8 * 1024 * 1024, 256 * 1024)
            tour = makeTour()
            compare(child(tour, "downloadRow").opacity, 0)
            verify(child(tour, "stepBody").text.endsWith("The AI models download when you start setup."))
            modelSetupManager.startDownloads("")
            tryVerify(() => child(tour, "downloadRow").opacity === 1, 5000)
            verify(child(tour, "downloadBar").visible)
            verify(/^Downloading AI models, \d+%$/.test(child(tour, "downloadStatus").text))
            verify(child(tour, "stepBody").text.endsWith("you can record while they do."))
            // Steps 2 to 4 keep the rows in the layout but hide them.
            mouseClick(child(tour, "primaryButton"))
            compare(child(tour, "downloadRow").opacity, 0)
            compare(child(tour, "modelChoiceRow").opacity, 0)
            verify(!child(tour, "modelChoiceRow").enabled)
            modelSetupManager.cancelDownloads()
        }

        // A download that keeps failing is not shown as running ("Downloading AI models, 0%").
        // While the next attempt waits, the status names the model, its failure and the retry,
        // without a bar; failed for good, it says so at once beside the progress of the models
        // still coming in; once the download has stopped, the failure stays in view.
        function test_failingDownloadSaysSo_data() {
            return [
                { tag: "speech model", installed: ["llama_model", "diar_embedding", "diar_embedding_call"],
                  failing: "whisper_model", next: "diar_segmentation", speech: true },
                { tag: "speaker model", installed: ["whisper_model", "diar_embedding", "diar_embedding_call"],
                  failing: "diar_segmentation", next: "llama_model", speech: false },
            ]
        }

        function test_failingDownloadSaysSo(data) {
            fixture.reset(data.installed)
            fixture.refuse(data.failing, 503)
            // Still coming in when the failing model has failed for good.
            fixture.serve(data.next, 4 * 1024 * 1024, 256 * 1024)
            fixture.setRetryDelayScale(1000)
            const tour = makeTour()
            const row = child(tour, "downloadRow")
            const status = child(tour, "downloadStatus")
            const bar = child(tour, "downloadBar")
            const name = modelSetupManager.items.find(item => item.id === data.failing).name
            verify(name.length > 0)
            modelSetupManager.startDownloads("")

            const failingBody = "Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here."
            tryVerify(() => fixture.retryWaiting(), 10000, "the first attempt failed")
            compare(status.text, name + ": Download failed: HTTP 503. Trying again shortly; you can record now.")
            compare(row.opacity, 1)
            verify(!bar.visible)
            // The body no longer says that the models are downloading now.
            compare(child(tour, "stepBody").text, failingBody)
            if (data.speech)
                shootStatus(tour, "retrying")

            fixture.hurryRetries()
            tryVerify(() => modelSetupManager.itemStatus(data.failing) === 4, 20000)
            verify(modelSetupManager.isDownloading)
            compare(modelSetupManager.itemStatus(data.next), 1)
            const failedNow = (data.speech ? "The speech model" : name) + " could not be downloaded (Download failed: "
                              + "HTTP 503). The other models are still downloading ("
            verify(status.text.startsWith(failedNow) && /\(\d+%\)\.$/.test(status.text), status.text)
            verify(bar.visible)
            compare(child(tour, "stepBody").text, failingBody)
            if (data.speech)
                shootStatus(tour, "failed")

            tryVerify(() => !modelSetupManager.isDownloading, 60000)
            verify(!modelSetupManager.allComplete)
            compare(status.text, name + " could not be downloaded (Download failed: HTTP 503). You can try again in the setup that follows this tour.")
            compare(row.opacity, 1)
            verify(!bar.visible)
            compare(child(tour, "stepBody").text, failingBody)
            if (data.speech)
                shootStatus(tour, "stopped")
        }

        // The first step with its download status in English, German and Japanese at the default
        // and the minimum window size (build/screenshots, looked at by hand).
        function shootStatus(tour, state) {
            // Pictures only when asked for: they switch the language and the window size.
            if (uiTest.env("MORVID_SHOTS") !== "1")
                return
            const host = tour.parent.parent
            for (const lang of ["en", "de", "ja"]) {
                uiTest.setLanguage(lang)
                for (const size of [[1200, 800], [640, 480]]) {
                    host.anchors.fill = undefined
                    host.width = size[0]
                    host.height = size[1]
                    tryCompare(child(tour, "stepStill"), "status", Image.Ready, 5000)
                    // The texts of the new language are laid out a frame later.
                    wait(300)
                    // In a short window the status is scrolled to, as a user would.
                    const middle = child(tour, "onboardingMiddle")
                    middle.contentY = Math.max(0, middle.contentHeight - middle.height)
                    uiTest.waitForFrame(tour)
                    grabImage(host).save(fixture.screenshotDir() + "/OnboardingScreen-download-" + state + "-" + lang
                                         + "-" + size[0] + "x" + size[1] + ".png")
                }
            }
            uiTest.setLanguage("en")
            host.anchors.fill = stage
            child(tour, "onboardingMiddle").contentY = 0
        }

        // The clips play through Qt Multimedia: step 2 to 3 switches clips without a pause,
        // hiding stops the player, a language without clips shows stills only. Each clip has a
        // player of its own; "clipPlayer" and "clipOutput" name the current step's, whose output
        // shows once a frame has reached it. The players read local copies of the clips.
        function test_clipPlayback() {
            const tour = makeTour()
            const frame = child(tour, "mediaFrame")
            verify(!frame.playing)
            mouseClick(child(tour, "primaryButton"))
            verify(frame.playing)
            let player = child(tour, "clipPlayer")
            let output = child(tour, "clipOutput")
            tryVerify(() => player.playbackState === MediaPlayer.PlayingState || frame.clipFailed, 10000)
            verify(!frame.clipFailed, player.errorString)
            compare(player.playbackState, MediaPlayer.PlayingState)
            tryVerify(() => player.hasVideo && output.visible, 10000)
            verify(!frame.clipFailed, player.errorString)
            let pauses = 0
            frame.playingChanged.connect(() => pauses++)
            const recordPlayer = player
            const recordOutput = output
            mouseClick(child(tour, "primaryButton"))
            compare(pauses, 0)
            // The record clip leaves the screen with the step change itself.
            verify(!recordOutput.visible)
            player = child(tour, "clipPlayer")
            output = child(tour, "clipOutput")
            verify(player !== recordPlayer)
            tryVerify(() => String(player.source).endsWith("/Images/Onboarding/en/speakers.mp4"), 30000)
            verify(player.source.toString().startsWith("file:///"), player.source)
            verify(fixture.sameBytes(player.source, "qrc:/Images/Onboarding/en/speakers.mp4"))
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => output.visible, 10000)
            // The record clip's player runs out and stops by itself.
            tryCompare(recordPlayer, "playbackState", MediaPlayer.StoppedState, 5000)
            verify(!recordOutput.visible)
            // Back on step 2 the record clip plays again from its beginning.
            mouseClick(child(tour, "backButton"))
            verify(!output.visible)
            compare(child(tour, "clipPlayer"), recordPlayer)
            tryCompare(recordPlayer, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => recordOutput.visible, 10000)
            verify(recordPlayer.position < 3000, "from " + recordPlayer.position)
            mouseClick(child(tour, "primaryButton"))
            compare(child(tour, "clipPlayer"), player)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)

            // Hidden, the tour lets its players go; shown again, the step's clip plays anew.
            appSettings.onboardingCompleted = true
            verify(!frame.playing)
            tryVerify(() => findChild(tour, "clipPlayer") === null, 5000)
            appSettings.onboardingCompleted = false
            player = child(tour, "clipPlayer")
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)

            appSettings.appLanguage = "ru"
            verify(!frame.playing)
            compare(String(child(tour, "stepStill").source), "qrc:/Images/Onboarding/ru/record.jpg")
            tryCompare(child(tour, "stepStill"), "status", Image.Ready, 5000)
            verify(!output.visible)
        }

        // The clip players are made with the first step that has a clip (or a moment after the
        // tour appears), not with the tour, and are gone once the tour closes, whichever way.
        function test_playersOnlyWhileShown_data() {
            return [
                { tag: "Skip", button: "skipButton" },
                { tag: "Start", button: "primaryButton" },
            ]
        }

        function test_playersOnlyWhileShown(data) {
            fixture.clearWatched()
            const tour = makeTour()
            compare(findChild(tour, "clipPlayer"), null)
            compare(findChild(tour, "standbyClipPlayer"), null)
            // A moment later, on the first step, they open ahead of their steps.
            tryVerify(() => findChild(tour, "clipPlayer") !== null && findChild(tour, "standbyClipPlayer") !== null, 5000)
            mouseClick(child(tour, "primaryButton"))
            tryCompare(child(tour, "clipPlayer"), "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            for (const name of ["clipPlayer", "standbyClipPlayer", "clipOutput", "standbyClipOutput"])
                fixture.watch(child(tour, name))
            fixture.watch(child(tour, "clipOutput").videoSink)
            compare(fixture.watchedAlive(), 5)
            if (data.button === "primaryButton") {
                mouseClick(child(tour, "primaryButton"))
                mouseClick(child(tour, "primaryButton"))
            }
            mouseClick(child(tour, data.button))
            verify(appSettings.onboardingCompleted)
            tryVerify(() => findChild(tour, "clipPlayer") === null && findChild(tour, "standbyClipPlayer") === null, 5000)
            compare(findChild(tour, "clipOutput"), null)
            compare(child(tour, "clipPlayers").item, null)
            // Destroyed, with their video outputs and sinks, not only out of the scene.
            tryVerify(() => fixture.watchedAlive() === 0, 5000, "players and outputs destroyed")
        }

        // The frames a clip played go with its players when the tour closes: none is left for the
        // script engine to hold until its next garbage collection, which an idle window never
        // runs. 60 frames of the clips (1440x900) take about 115 MB.
        function test_framesGoWithThePlayers() {
            fixture.clearWatched()
            const tour = makeTour()
            mouseClick(child(tour, "primaryButton"))
            const output = child(tour, "clipOutput")
            for (const name of ["clipPlayer", "standbyClipPlayer", "clipOutput", "standbyClipOutput"])
                fixture.watch(child(tour, name))
            verify(fixture.awaitFrames(output.videoSink, 60, 180000), "60 frames of the clip")
            tour.completeFlow("onboarding_skipped")
            verify(fixture.awaitWatchedGone(60000), "players and outputs destroyed")
            const held = fixture.heapInUseMb()
            gc()
            const collected = held - fixture.heapInUseMb()
            verify(collected < 20, "the script engine held " + Math.round(collected) + " MB of frames")
        }

        // The step's picture is the only one the tour asks for as it appears, so that the
        // window's first frame waits for no other; the next step's follows a moment later. Once
        // the tour has closed its pictures are gone, images and items (whose textures a hidden
        // item would keep).
        function test_picturesOnlyWhileShown() {
            fixture.clearWatched()
            const tour = makeTour()
            const still = child(tour, "stepStill")
            const next = child(tour, "nextStill")
            const previous = child(tour, "previousStill")
            compare(String(still.source), tour.stillFor(0))
            compare(String(next.source), "")
            compare(String(previous.source), "")
            tryCompare(next, "status", Image.Ready, 10000)
            compare(String(next.source), tour.stillFor(1))
            compare(String(previous.source), tour.stillFor(0))
            tryCompare(still, "status", Image.Ready, 10000)
            mouseClick(child(tour, "primaryButton"))
            compare(String(still.source), tour.stillFor(1))
            compare(String(next.source), tour.stillFor(2))
            for (const image of [still, next, previous])
                fixture.watch(image)
            compare(fixture.watchedAlive(), 3)
            mouseClick(child(tour, "skipButton"))
            verify(appSettings.onboardingCompleted)
            compare(child(tour, "stillPictures").item, null)
            tryVerify(() => fixture.watchedAlive() === 0, 5000, "the pictures destroyed")
            // Shown again (a replay), the first step's picture comes back.
            tour.resetForReplay()
            appSettings.onboardingCompleted = false
            const again = child(tour, "stepStill")
            compare(String(again.source), tour.stillFor(0))
            tryCompare(again, "status", Image.Ready, 10000)
        }

        // A player error on the current clip opens the clip afresh once (the platform's player
        // now and then fails a clip it has just opened); a second error in the same step falls
        // back to the still. (The player's signal is raised here: a real failure cannot be made
        // at will from the compiled-in clips.)
        function test_clipErrorRetriedOnce() {
            const tour = makeTour()
            const frame = child(tour, "mediaFrame")
            mouseClick(child(tour, "primaryButton"))
            const player = child(tour, "clipPlayer")
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            // A decoder's error comes from a clip that got under way, not while its pipeline is
            // still being set up: taken down then, Qt 6.4's player holds the window's thread
            // until the video output gives up waiting for it, and the clip opened next draws nothing.
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            const opened = createTemporaryObject(signalSpy, stage, { target: player, signalName: "sourceChanged" })
            player.errorOccurred(MediaPlayer.ResourceError, "No valid frames decoded before end of stream")
            verify(!frame.clipFailed)
            // Until the clip is opened afresh (at the next turn of the event loop) the old opening
            // still plays and shows: what follows is checked on the new one.
            tryVerify(() => opened.count >= 2, 10000, "opened afresh")
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            // Failing again once opened afresh and loaded.
            tryVerify(() => player.mediaStatus === MediaPlayer.LoadedMedia || player.mediaStatus === MediaPlayer.BufferedMedia,
                      10000, "status " + player.mediaStatus)
            player.errorOccurred(MediaPlayer.ResourceError, "No valid frames decoded before end of stream")
            verify(frame.clipFailed)
            verify(!frame.playing)
            verify(!child(tour, "clipOutput").visible)
            // The next step's clip gets its own retry.
            mouseClick(child(tour, "primaryButton"))
            verify(!frame.clipFailed)
            const speakers = child(tour, "clipPlayer")
            tryCompare(speakers, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            speakers.errorOccurred(MediaPlayer.ResourceError, "No valid frames decoded before end of stream")
            verify(!frame.clipFailed)
            tryCompare(speakers, "playbackState", MediaPlayer.PlayingState, 10000)
        }

        // A failure the player itself reports (here a file it cannot open) arrives as several
        // errors, and Qt keeps the player's error set through a new source: the step's own clip
        // is opened afresh once, and plays.
        function test_playerErrorRetriedWithTheClip() {
            const tour = makeTour()
            const frame = child(tour, "mediaFrame")
            mouseClick(child(tour, "primaryButton"))
            const player = child(tour, "clipPlayer")
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            const clip = String(player.source)
            player.source = "file:///nonexistent-folder/missing.mp4"
            tryVerify(() => String(player.source) === clip, 10000, "opened afresh with " + clip)
            compare(player.error, MediaPlayer.ResourceError)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => child(tour, "clipOutput").visible, 10000)
            verify(!frame.clipFailed)
        }

        // A clip that plays and draws nothing (here no frame reaches the tour's video output) is
        // opened afresh once, then the step falls back to its still, as a failed clip does.
        function test_clipWithoutFramesFallsBack() {
            const tour = makeTour()
            const frame = child(tour, "mediaFrame")
            const player = child(tour, "clipPlayer")
            player.videoOutput = null
            const opened = createTemporaryObject(signalSpy, stage, { target: player, signalName: "sourceChanged" })
            mouseClick(child(tour, "primaryButton"))
            compare(child(tour, "clipPlayer"), player)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => frame.clipFailed, 20000, "the step gave up the clip")
            verify(opened.count >= 2, "opened afresh before giving up: " + opened.count)
            verify(!frame.playing)
            verify(!child(tour, "clipOutput").visible)
            compare(String(child(tour, "stepStill").source), tour.stillFor(1))
            tryCompare(child(tour, "stepStill"), "status", Image.Ready, 5000)
        }

        // When the first opening of a clip draws nothing, the clip opened afresh plays: its frames
        // reach the output. (No frame of the first opening reaches the output here.)
        function test_clipWithoutFramesRetried() {
            const tour = makeTour()
            const frame = child(tour, "mediaFrame")
            const player = child(tour, "clipPlayer")
            const output = child(tour, "clipOutput")
            player.videoOutput = null
            let reopened = false
            player.sourceChanged.connect(() => {
                if (String(player.source) === "" && !reopened) {
                    reopened = true
                    player.videoOutput = output
                }
            })
            let frames = 0
            output.videoSink.videoFrameChanged.connect(() => { if (output.videoSink.videoSize.width > 0) ++frames })
            mouseClick(child(tour, "primaryButton"))
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => reopened, 20000, "opened afresh")
            tryVerify(() => frames > 0 && output.visible, 10000, "frames of the clip opened afresh")
            verify(!frame.clipFailed)
        }

        // Screenshots of every step in English and German at both sizes, and Japanese (English
        // pictures) on the first step (build/screenshots, looked at by hand).
        function test_screenshots() {
            const runs = [["en", 4], ["de", 4], ["ja", 1]]
            const sizes = [[1200, 800], [640, 480]]
            for (const run of runs) {
                uiTest.setLanguage(run[0])
                appSettings.appLanguage = run[0]
                const host = createTemporaryObject(tourComponent, stage)
                const tour = host.tour
                for (let step = 0; step < run[1]; ++step) {
                    tour.currentStep = step
                    for (const size of sizes) {
                        host.anchors.fill = undefined
                        host.width = size[0]
                        host.height = size[1]
                        tryCompare(child(tour, "stepStill"), "status", Image.Ready, 5000)
                        if (tour.clipFor(step) !== "")
                            tryVerify(() => child(tour, "clipOutput").visible, 10000)
                        wait(300)
                        uiTest.waitForFrame(tour)
                        grabImage(host).save(fixture.screenshotDir() + "/OnboardingScreen-step" + (step + 1) + "-" + run[0]
                                             + "-" + size[0] + "x" + size[1] + ".png")
                        // The buttons stay in view at every size.
                        const primary = child(tour, "primaryButton")
                        const bottom = primary.mapToItem(host, 0, primary.height).y
                        verify(bottom <= size[1], "the primary button ends at " + bottom)
                    }
                }
                host.destroy()
                wait(0)
            }
            uiTest.setLanguage("en")
        }
    }
}
