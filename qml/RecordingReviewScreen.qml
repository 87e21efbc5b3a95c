import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import QtMultimedia
import Qt.labs.settings
import "UIKit"
import "Components"
import "Dialogs"
import "Components/ChatText.js" as ChatText
import "Components/TranscriptSearch.js" as TranscriptSearch

// The review screen: one recording of the library with its header, player, transcript (saved or
// being written), speakers, summary and chat. The main window builds it once and only shows and
// hides it afterwards, so its state and its media player outlive every visit. The two columns
// (TranscriptColumn, ChatPanel) read and write the state below through `root`.
Rectangle {
    id: root

    objectName: "recordingReviewScreen"
    color: Colors.white

    signal closed()
    signal transcriptionQueued()
    signal newFolderRequested(int recordingId)

    // ---- The recording on screen ----------------------------------------------------------
    property var recordingData: null
    property bool showCloseButton: true
    property int currentRecordingId: -1
    readonly property alias audioPlayer: reviewPlayer.player
    // What the player's controls seek and play through (the mini player's too).
    readonly property alias playbackControl: reviewPlayer.control
    property int audioRecordingId: -1
    // A new source is loading and must start at 0 (see applyRecordingHeader).
    property bool playerStartPending: false
    property int recordingFolderId: 0
    property string recordingFolderName: ""
    property var folderList: []
    property string processingStatus: ""
    property string failureReason: ""
    property bool importedRecording: false
    property string transcriptModelId: ""
    property var previousTranscripts: []
    property string rerunError: ""
    // A library signal about the recording on screen arrived while the screen was hidden.
    property bool staleWhileHidden: false

    readonly property bool transcriptionBusy: processingStatus === "pending" || processingStatus === "transcribing"
                                              || processingStatus === "diarizing"
    readonly property bool processingBusy: transcriptionBusy || processingStatus === "summarizing"
    readonly property bool failedForNoSpeech: failureReason === "no_speech" || failureReason === "no_text"

    // ---- Summary and chat -----------------------------------------------------------------
    property string summaryContent: ""
    property bool summaryPending: false
    property bool summaryRewriting: false
    // Why the last summary pass of the recording on screen wrote nothing, in words the user can
    // act on; empty when it did not fail.
    property string summaryError: ""
    // A summary can be written only with the chosen language model on disk; without it a queued
    // summary waits, and the panel says what it waits for.
    readonly property bool summaryModelReady: {
        modelSetupManager.items
        return modelSetupManager.variantInstalled(modelSetupManager.selectedLlamaId)
    }
    // The pass that brings the summary transcribes first (set with summaryPending).
    property bool summaryAfterTranscript: false
    // What a coming summary waits for, so that the panel says so instead of "Writing": "" when
    // none is coming; "speechModel" or "summaryModel" when a model to make it is missing;
    // "queued" while other recordings go first; "preparing" (the audio is converted and the
    // speech model loaded), "transcribing" and "speakers" while the pass works towards it;
    // "writing" once it is written.
    readonly property string summaryWaitStage: {
        if (!summaryPending && !summaryRewriting)
            return ""
        if (processingStatus === "summarizing")
            return "writing"
        const current = currentRecordingId >= 0 && processingQueueManager.currentRecordingId === currentRecordingId
        const stage = current ? processingQueueManager.currentStage : ""
        if (summaryAfterTranscript && stage !== "transcription" && !modelSetupManager.transcriptionModelReady)
            return "speechModel"
        if (!summaryModelReady)
            return "summaryModel"
        if (stage === "transcription")
            return processingQueueManager.transcriptionProgress > 0 || liveShown ? "transcribing" : "preparing"
        if (stage === "diarization" || processingStatus === "diarizing")
            return "speakers"
        if (stage === "summary")
            return "writing"
        if (processingQueueManager.isProcessing && !current)
            return "queued"
        // Queued and about to be taken up.
        return summaryAfterTranscript ? "preparing" : "writing"
    }
    readonly property bool summaryWaitsForModel: summaryWaitStage === "summaryModel"
    property bool chatSignalsEnabled: true
    property bool chatMissedWhileHidden: false
    property var chatMessagesModel: []
    property alias chatPanelVisible: reviewSettings.chatPanelVisible
    // Below `compactWidth` the sidebar no longer fits beside the transcript: it starts hidden and
    // the "AI chat" chip opens it over the transcript instead. The remembered choice above is left
    // as the user set it, so the sidebar comes back as it was once the window is wide again.
    readonly property int compactWidth: 900
    readonly property bool compactLayout: width < compactWidth
    property bool chatOverlayOpen: false
    readonly property bool chatDocked: !compactLayout && chatPanelVisible
    readonly property bool chatShown: compactLayout ? chatOverlayOpen : chatPanelVisible
    onCompactLayoutChanged: chatOverlayOpen = false
    property alias includeChatInExport: reviewSettings.includeChatInExport
    readonly property bool canGenerateSummary: transcriptSegmentsModel.length > 0 && summaryContent.length === 0
                                               && !summaryPending && !processingBusy

    // ---- Transcript, speakers and the Document tab ----------------------------------------
    // The saved segments as a C++ list model (TranscriptSegmentModel): the list builds rows only
    // for what it shows, and search and exports walk the rows in C++.
    readonly property var transcriptSegmentsModel: recordingManager.createTranscriptModel(root)
    property int activeTab: 0
    property ListModel speakersModel: ListModel {}
    property int manualDiarizationId: -1
    property string diarizationError: ""
    // The recording's speaker identification ended the program the last time it ran, so it was
    // not run again by itself; cleared when it runs again.
    property bool speakersStopped: false
    // Why the last identification started here changed nothing (it heard nobody); empty otherwise.
    property string diarizationNotice: ""
    property bool summaryPredatesSpeakers: false
    property bool currentRecordingHasEdits: false
    property bool documentTextChanging: false
    property int pendingSaveRecordingId: -1

    // ---- Live transcript ------------------------------------------------------------------
    property ListModel liveModel: ListModel {}
    readonly property bool liveActive: currentRecordingId > 0
                                       && processingQueueManager.liveRecordingId === currentRecordingId
    readonly property bool liveShown: liveActive && liveModel.count > 0
    readonly property bool liveDocumentShown: liveActive && (liveShown || transcriptSegmentsModel.length === 0)
    readonly property bool liveOnScreen: liveShown && visible && (activeTab === 0 || activeTab === 1)
    readonly property string liveStatusText: processingQueueManager.transcriptionProgress > 0
                                             ? qsTr("Transcribing… %1%").arg(processingQueueManager.transcriptionProgress)
                                             : qsTr("Preparing the audio…")
    property string liveDocumentLast: ""
    property var liveAnchor: null

    // ---- Transcript search ----------------------------------------------------------------
    property string searchQuery: ""
    // The query `searchMatches` were found for: the rows highlight it until a newer one's come.
    property string matchedQuery: ""
    property var searchMatches: []
    property int currentMatchIndex: -1
    property bool searchActive: false

    // ---- Re-runs --------------------------------------------------------------------------
    readonly property bool rerunInFlight: processingQueueManager.currentRecordingId === currentRecordingId
                                          && processingQueueManager.currentStage !== "idle"
    property string pendingRerunModelId: ""
    property string pendingRerunModelName: ""
    property string pendingRerunLanguage: ""
    property int pendingRerunDownloadMB: 0

    // ---- Items of the two columns that the functions here touch ---------------------------
    // The columns assign them when they are completed; every use tolerates null.
    property Item audioSlider: null
    property Item durationText: null
    property Item transcriptListView: null
    property Item liveListView: null
    property Item documentTextArea: null
    property Item liveDocumentText: null
    property Item documentFlickable: null
    property var segmentSpeakerMenu: null
    property Item speakersPanel: null
    property Item chatArea: null
    property Item chatInput: null
    property Item chatScrollArea: null
    property Item chatMessagesColumn: null
    property Item chatCopyToast: null

    // The header's title and date, read by the exports.
    readonly property alias titleText: titleText
    readonly property alias dateText: dateText

    // ---- Loading ----------------------------------------------------------------------------

    function loadRecording(recordingId) {
        // Looked up first: a recording deleted since keeps the one on screen (and its id), so no
        // edit goes to an id whose content is not shown.
        const recording = recordingManager.getRecordingWithoutTranscript(recordingId)
        if (!recording) {
            console.error("Recording not found:", recordingId)
            showNotice(qsTr("Recording not found"),
                       qsTr("This recording is no longer in your library."))
            return
        }
        currentRecordingId = recordingId
        rerunError = ""
        console.log("Loading recording:", recordingId)

        manualDiarizationId = -1
        summaryError = ""
        speakersStopped = recordingManager.diarizationStatus(recordingId) === "crashed"
        diarizationError = ""
        diarizationNotice = ""
        summaryPredatesSpeakers = false
        staleWhileHidden = false
        liveAnchor = null
        // A place kept in the rows shown before applies to them only.
        pendingListAnchor = null

        applyRecordingHeader(recording, true)
        applyTranscriptState(recordingId, recording)
        applySummaryState(recording)
        applyDocumentState(recording)
        syncLive()

        chatEngine.setRecordingContext(recordingId)
        if (chatInput)
            chatInput.text = ""
        chatMissedWhileHidden = false
        showStoredChat()
    }

    // The conversation as the library holds it, and the answer still streaming, if any: opening
    // the recording whose answer streams keeps that answer going, its question among the turns.
    function showStoredChat() {
        if (chatArea)
            chatArea.streamingContent = chatEngine.streamedReply()
        setChatMessages([])
        const history = chatEngine.loadChatHistory()
        const turns = []
        for (let i = 0; i < history.length; ++i) {
            const turn = history[i]
            const content = turn.content === undefined || turn.content === null ? "" : String(turn.content)
            if (content.trim().length > 0)
                turns.push({ role: turn.role, content: content })
        }
        setChatMessages(turns)
        if (root.scrollChatToEnd)
            root.scrollChatToEnd()
    }

    function applyRecordingHeader(recording, updateAudioSource) {
        recordingData = recording
        processingStatus = recording.processingStatus
        failureReason = processingStatus === "failed" ? recordingManager.failureReason(recording.id) : ""
        importedRecording = recordingManager.isImported(recording.id)
        transcriptModelId = recordingManager.resultModelId(recording.id, "transcription")
        refreshPreviousTranscripts()
        titleText.text = recording.title
        dateText.text = Qt.formatDateTime(recording.createdAt, "dd.MM.yyyy hh:mm")
        refreshRecordingFolder()
        if (updateAudioSource && recording.id !== audioRecordingId) {
            // A recording opens at its start: until the new file has loaded, the player still
            // reports the place reached in the previous one, and would play on from there.
            reviewPlayer.player.open(localFileUrl(recording.filePath))
            audioRecordingId = recording.id
            if (audioSlider)
                audioSlider.value = 0
        }
    }

    function refreshRecordingFolder() {
        recordingFolderId = currentRecordingId !== -1 ? recordingManager.recordingFolder(currentRecordingId) : 0
        recordingFolderName = recordingFolderId > 0 ? recordingManager.folderName(recordingFolderId) : ""
    }

    function applySummaryState(recording) {
        summaryContent = recording.hasSummary ? recording.summary.trim() : ""
        const coming = passEndsInSummary(recording)
        summaryAfterTranscript = coming && passTranscribesFirst(recording)
        summaryPending = !recording.hasSummary && coming
        summaryRewriting = recording.hasSummary && coming
        // A new pass under way, or the summary the failed one would have replaced, ends the notice;
        // a recording opened after its summary failed shows why.
        if (coming)
            summaryError = ""
        else if (summaryError === "" && recording.processingStatus === "failed"
                 && summaryFailureReasons.indexOf(recordingManager.failureReason(recording.id)) >= 0)
            summaryError = summaryFailureText(recordingManager.failureReason(recording.id))
    }

    // The failure reasons the queue stores for a summary pass.
    readonly property var summaryFailureReasons: ["summary_engine", "empty_summary", "empty_transcript"]

    // What to tell the user about a failed summary pass, from the queue's error text or the
    // stored failure reason.
    function summaryFailureText(error) {
        const e = String(error)
        if (e.indexOf("empty after cleanup") >= 0 || e.indexOf("Summary result is empty") >= 0 || e === "empty_summary")
            return qsTr("The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.")
        if (e.indexOf("Transcription text is empty") >= 0 || e === "empty_transcript")
            return qsTr("There is no transcript text to summarize. Transcribe the recording first.")
        if (e.indexOf("llama model") >= 0 || e.indexOf("looks truncated") >= 0 || e.indexOf("model not found") >= 0)
            return qsTr("The summary model could not be loaded. Download it again in Settings, then try again.")
        return qsTr("The summary could not be written. Try again; if it fails again, choose another summary model in Settings.")
    }

    function passEndsInSummary(recording) {
        const status = recording.processingStatus
        if (status === "summarizing")
            return true
        if (status !== "pending" && status !== "transcribing" && status !== "diarizing")
            return false
        const request = recordingManager.peekRerunRequest(recording.id)
        if (request && request.stage === "summary")
            return true
        return appSettings.autoSummarize
    }

    // Whether the pass queued or running for the recording transcribes before anything else.
    function passTranscribesFirst(recording) {
        const status = recording.processingStatus
        if (status === "transcribing")
            return true
        if (status !== "pending")
            return false
        if (!recording.hasTranscription)
            return true
        const request = recordingManager.peekRerunRequest(recording.id)
        return request !== null && request !== undefined && request.stage === "transcription"
    }

    function applyTranscriptState(recordingId, recording) {
        transcriptSegmentsModel.load(recordingId, recording.hasTranscription)

        // The speakers' figures are counted in the rows when they come in (applySpeakerFigures);
        // until then a speaker still listed keeps the ones it showed.
        const shown = {}
        for (let i = 0; i < speakersModel.count; ++i) {
            const old = speakersModel.get(i)
            shown[old.speakerId] = { segments: old.segments, talkTime: old.talkTime }
        }
        speakersModel.clear()
        if (recording.hasTranscription) {
            const speakers = recordingManager.speakerList(recordingId)
            for (let j = 0; j < speakers.length; ++j) {
                const s = speakers[j]
                const figures = shown[s.id]
                speakersModel.append({
                    speakerId: s.id,
                    label: s.label,
                    name: s.name,
                    segments: figures ? figures.segments : 0,
                    talkTime: figures ? figures.talkTime : 0,
                    colorIndex: s.colorIndex
                })
            }
            // A rename shows now, before the rows read again come in.
            transcriptSegmentsModel.applySpeakerNames(recordingId, speakers)
        }
    }

    function applyDocumentState(recording) {
        flushTranscriptSave()
        // An edit still waiting for its save is newer than what the library holds: it is what the
        // user typed last, and typing on goes on from it.
        const waiting = failedTranscriptSaves[recording.id]
        let text
        if (waiting !== undefined)
            text = waiting
        else if (recording.hasEditedTranscription)
            text = recording.editedTranscription
        else
            text = reviewExport.collectOriginalTranscriptText()
        currentRecordingHasEdits = waiting !== undefined || recording.hasEditedTranscription
        // The rows are on their way: the text is made from them once they are in (rowsArrived).
        documentAwaitsRows = !currentRecordingHasEdits && transcriptSegmentsModel.loading
        documentTextFeed.set(text)
    }

    property bool documentAwaitsRows: false
    property var pendingListAnchor: null

    function applySpeakerFigures() {
        const figures = transcriptSegmentsModel.speakerFigures()
        for (let i = 0; i < speakersModel.count; ++i) {
            const figure = figures[speakersModel.get(i).speakerId]
            speakersModel.setProperty(i, "segments", figure ? figure.segments : 0)
            speakersModel.setProperty(i, "talkTime", figure ? figure.talkTime : 0)
        }
    }

    // The rows load() asked for are in: what was made from the rows before is made again.
    function rowsArrived() {
        applySpeakerFigures()
        if (documentAwaitsRows && !currentRecordingHasEdits)
            documentTextFeed.set(reviewExport.collectOriginalTranscriptText())
        documentAwaitsRows = false
        const place = pendingListAnchor
        pendingListAnchor = null
        if (place)
            restoreListAnchor(place.list, place.anchor)
        if (searchActive)
            performSearch()
        reviewExport.rowsArrived()
    }

    // The whole recording read again after it changed while the screen was hidden.
    function reloadAfterHidden() {
        const recording = recordingManager.getRecordingWithoutTranscript(currentRecordingId)
        if (!recording)
            return
        applyRecordingHeader(recording, false)
        applyTranscriptState(currentRecordingId, recording)
        applySummaryState(recording)
        applyDocumentState(recording)
        chatEngine.setRecordingContext(currentRecordingId)
        if (searchActive)
            performSearch()
    }

    function isOnScreen(recordingId) {
        return root.visible && recordingId === currentRecordingId
    }

    // ---- Live transcript --------------------------------------------------------------------

    function setTranscriptSegments(segments) {
        transcriptSegmentsModel.setSegments(segments ? segments : [])
    }

    function endsSentence(c) {
        return c === "." || c === "!" || c === "?"
    }

    function takeListAnchor(list, startTimeAt) {
        if (!list || list.count === 0)
            return null
        if (list.atYEnd)
            return { atEnd: true }
        const row = list.indexAt(1, list.contentY + 1)
        if (row < 0)
            return null
        const item = list.itemAtIndex(row)
        return { atEnd: false, time: startTimeAt(row), row: row, from: list, offset: item ? list.contentY - item.y : 0 }
    }

    function restoreListAnchor(list, anchor) {
        if (!anchor || !list)
            return
        if (transcriptSegmentsModel.loading) {
            pendingListAnchor = { list: list, anchor: anchor }
            return
        }
        Qt.callLater(function () {
            if (anchor.atEnd) {
                list.positionViewAtEnd()
                return
            }
            // Rows without timecodes all start at 0: they keep their place by row, in the list
            // the place was taken in.
            const untimed = transcriptSegmentsModel.get(0).untimed === true
            if (untimed && anchor.from !== list)
                return
            const i = untimed ? anchor.row : transcriptSegmentsModel.indexAtTime(anchor.time)
            if (i < 0 || i >= list.count)
                return
            list.positionViewAtIndex(i, ListView.Beginning)
            list.contentY += anchor.offset
        })
    }

    function clearLive() {
        liveModel.clear()
        liveDocumentLast = ""
        if (liveDocumentText)
            liveDocumentText.text = ""
    }

    function syncLive() {
        clearLive()
        if (liveActive)
            appendLive(processingQueueManager.liveSegments(currentRecordingId))
    }

    function appendLive(segments) {
        if (!segments || segments.length === 0)
            return
        const wasEmpty = liveModel.count === 0
        const listFollows = wasEmpty || !liveListView || liveListView.atYEnd
        const documentFollows = wasEmpty || !documentFlickable || documentFlickable.atYEnd
        let batch = ""
        for (let i = 0; i < segments.length; ++i) {
            const s = segments[i]
            const text = s.text === undefined || s.text === null ? "" : String(s.text).trim()
            if (text.length === 0)
                continue
            liveModel.append({ startTime: s.startTime, endTime: s.endTime, text: text })
            const before = batch.length > 0 ? batch.charAt(batch.length - 1) : liveDocumentLast
            if (before.length === 0)
                batch += text
            else
                batch += (endsSentence(before) ? "\n\n" : " ") + text
        }
        if (batch.length === 0)
            return
        if (liveDocumentText)
            liveDocumentText.insert(liveDocumentText.length, batch)
        liveDocumentLast = batch.charAt(batch.length - 1)
        Qt.callLater(function () {
            if (listFollows && liveListView)
                liveListView.positionViewAtEnd()
            if (documentFollows)
                scrollDocumentToEnd()
        })
    }

    function scrollDocumentToEnd() {
        if (documentFlickable)
            documentFlickable.contentY = Math.max(0, documentFlickable.contentHeight - documentFlickable.height)
    }

    onLiveActiveChanged: {
        if (liveActive) {
            if (searchActive)
                clearSearch()
            syncLive()
        } else {
            liveAnchor = takeListAnchor(liveListView, function (i) { return liveModel.get(i).startTime })
            Qt.callLater(function () { root.liveAnchor = null })
            clearLive()
        }
    }

    onLiveOnScreenChanged: {
        if (liveOnScreen)
            processingQueueManager.noteLiveViewed(currentRecordingId)
    }

    onVisibleChanged: {
        // The sheet over the transcript is a glance, not a place: the screen comes back without it.
        // The chat's model stays with the transcript it has read, so that the next question,
        // about this recording or the library, does not wait for either again.
        if (!visible)
            chatOverlayOpen = false
        if (!visible || currentRecordingId <= 0)
            return
        if (staleWhileHidden) {
            staleWhileHidden = false
            reloadAfterHidden()
        }
        // The panel hears the chat only while shown: an answer that streamed or ended meanwhile is
        // read back from the library instead of staying a half-written block.
        if (chatMissedWhileHidden) {
            chatMissedWhileHidden = false
            showStoredChat()
        }
        syncLive()
    }

    // ---- Playback ---------------------------------------------------------------------------

    function localFileUrl(path) {
        return localFiles.fromPath(path)
    }

    function formatTime(milliseconds) {
        const total = Math.floor(milliseconds / 1000)
        const minutes = Math.floor(total / 60)
        const seconds = total % 60
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    function seekToTime(timeInSeconds) {
        reviewPlayer.seekToTime(timeInSeconds)
    }

    function togglePlayPause() {
        reviewPlayer.togglePlayPause()
    }

    // The slider's and the keys' seeks: the player plays on if it played.
    function seekPlayer(milliseconds) {
        reviewPlayer.control.seek(Math.round(milliseconds))
    }

    // ---- Transcript search ------------------------------------------------------------------

    function performSearch() {
        if (searchQuery.trim().length === 0) {
            transcriptSegmentsModel.search("") // a search on its way is dropped
            matchedQuery = ""
            searchMatches = []
            currentMatchIndex = -1
            searchActive = false
            return
        }
        searchActive = true
        // Off the window thread; the newest query's matches come back in showMatches.
        transcriptSegmentsModel.search(searchQuery)
    }

    // One match per occurrence, so the counter counts what the rows highlight.
    function showMatches(query, matches) {
        if (!searchActive || query !== searchQuery)
            return
        matchedQuery = query
        searchMatches = matches
        currentMatchIndex = matches.length > 0 ? 0 : -1
        if (matches.length > 0)
            navigateToCurrentMatch()
    }

    function navigateToCurrentMatch() {
        if (currentMatchIndex < 0 || currentMatchIndex >= searchMatches.length || !transcriptListView)
            return
        const match = searchMatches[currentMatchIndex]
        const list = transcriptListView
        if (match.endSegmentIndex === undefined) {
            list.positionViewAtIndex(match.segmentIndex, ListView.Center)
            return
        }
        // A match across the cut of a long paragraph: the joint in the middle, so that the end of
        // the row it starts in and the start of the row it ends in are both shown.
        list.positionViewAtIndex(match.endSegmentIndex, ListView.Beginning)
        const ending = list.itemAtIndex(match.endSegmentIndex)
        if (ending)
            list.contentY = Math.max(list.originY, Math.min(ending.y - list.height / 2,
                                                            list.originY + list.contentHeight - list.height))
    }

    function navigateToPreviousMatch() {
        if (searchMatches.length === 0)
            return
        currentMatchIndex = currentMatchIndex <= 0 ? searchMatches.length - 1 : currentMatchIndex - 1
        navigateToCurrentMatch()
    }

    function navigateToNextMatch() {
        if (searchMatches.length === 0)
            return
        currentMatchIndex = currentMatchIndex >= searchMatches.length - 1 ? 0 : currentMatchIndex + 1
        navigateToCurrentMatch()
    }

    function clearSearch() {
        transcriptSegmentsModel.search("")
        searchQuery = ""
        matchedQuery = ""
        searchMatches = []
        currentMatchIndex = -1
        searchActive = false
    }

    function escapeHtml(text) {
        return TranscriptSearch.escapeHtml(text)
    }

    // The rich text of a saved transcript row: always escaped, so that "<", "&" and markup in a
    // transcript show literally and nothing in it is fetched; the occurrences of an open search
    // wrapped in a coloured span, the current match in its own colour.
    function highlightText(text, segmentIndex) {
        if (text === undefined || text === null)
            return ""
        const plain = String(text)
        if (!searchActive || matchedQuery.trim().length === 0)
            return escapeHtml(plain)
        const first = TranscriptSearch.firstMatchOf(searchMatches, segmentIndex)
        if (first < 0)
            return escapeHtml(plain)
        return TranscriptSearch.highlighted(plain, TranscriptSearch.rangesIn(searchMatches, first, segmentIndex,
                                                                             plain.length),
                                            currentMatchIndex - first, String(Colors.highlightCurrent),
                                            String(Colors.highlightOther))
    }

    // ---- Speakers and auto-save -------------------------------------------------------------

    function hasSpeakerLabel(label) {
        for (let i = 0; i < speakersModel.count; ++i) {
            if (speakersModel.get(i).label === label)
                return true
        }
        return false
    }

    function openSegmentSpeakerMenu(segment) {
        if (transcriptionBusy || !segment || !(segment.timecodeId > 0))
            return
        if (diarizationManager.running && diarizationManager.currentRecordingId === currentRecordingId)
            return
        if (!segmentSpeakerMenu)
            return
        segmentSpeakerMenu.timecodeId = segment.timecodeId
        segmentSpeakerMenu.speakerId = segment.speakerId === undefined || segment.speakerId === null
                                       ? -1 : segment.speakerId
        segmentSpeakerMenu.speakerName = segment.speakerName ? segment.speakerName : ""
        segmentSpeakerMenu.popup()
    }

    function reloadSpeakers() {
        if (currentRecordingId < 0)
            return
        const recording = recordingManager.getRecordingWithoutTranscript(currentRecordingId)
        if (!recording)
            return
        const segments = transcriptSegmentsModel
        const place = takeListAnchor(transcriptListView, function (i) { return segments.get(i).startTime })
        applyTranscriptState(currentRecordingId, recording)
        restoreListAnchor(transcriptListView, place)
        if (!currentRecordingHasEdits)
            applyDocumentState(recording)
        chatEngine.setRecordingContext(currentRecordingId)
    }

    // Called by the Document view on each change of its text.
    function noteDocumentEdited() {
        // The pieces of a long text that come after the first are the fill's, not typing.
        if (documentTextChanging || documentTextFeed.filling || currentRecordingId === -1)
            return
        currentRecordingHasEdits = true
        pendingSaveRecordingId = currentRecordingId
        autoSaveTimer.restart()
    }

    function writePendingSave() {
        if (pendingSaveRecordingId !== -1)
            saveEditedTranscript(pendingSaveRecordingId, documentTextFeed.current())
        pendingSaveRecordingId = -1
    }

    function flushTranscriptSave() {
        if (!autoSaveTimer.running)
            return
        autoSaveTimer.stop()
        writePendingSave()
    }

    function discardTranscriptSave() {
        autoSaveTimer.stop()
        pendingSaveRecordingId = -1
        dropFailedTranscriptSave(currentRecordingId)
    }

    // A new transcript of `recordingId` replaces the text every waiting edit of it was typed
    // over: none of them may be written on top of it, whether the recording is on screen or not.
    function dropEditsOverReplacedTranscript(recordingId) {
        if (pendingSaveRecordingId === recordingId) {
            autoSaveTimer.stop()
            pendingSaveRecordingId = -1
        }
        dropFailedTranscriptSave(recordingId)
    }

    // "Reset to original" of the Document view.
    function resetDocumentToOriginal() {
        // The view shows the original only once the stored edit is gone; otherwise the edit
        // would come back on the next load while the screen said it was reset.
        if (!recordingManager.clearEditedTranscription(currentRecordingId))
            return false
        autoSaveTimer.stop()
        pendingSaveRecordingId = -1
        dropFailedTranscriptSave(currentRecordingId)
        currentRecordingHasEdits = false
        documentAwaitsRows = transcriptSegmentsModel.loading
        documentTextFeed.set(reviewExport.collectOriginalTranscriptText())
        return true
    }

    Timer {
        id: autoSaveTimer
        objectName: "autoSaveTimer"
        interval: 1000
        repeat: false
        onTriggered: root.writePendingSave()
    }

    Timer {
        id: searchDebounceTimer
        objectName: "searchDebounceTimer"
        interval: 300
        repeat: false
        onTriggered: root.performSearch()
    }
    property alias searchDebounceTimer: searchDebounceTimer
    property alias autoSaveTimer: autoSaveTimer

    // ---- Re-runs ----------------------------------------------------------------------------

    function shortModelName(name) {
        if (name === undefined || name === null)
            return ""
        const words = String(name).trim().split(/\s+/).filter(function (w) { return w.length > 0 })
        if (words.length <= 2)
            return name
        return words[0] + " " + words[1]
    }

    function modelDisplayName(modelId) {
        if (!modelId)
            return ""
        const name = modelSetupManager.variantName(modelId)
        return name ? name : modelId
    }

    function transcriptModelName() {
        return modelDisplayName(transcriptModelId)
    }

    function refreshPreviousTranscripts() {
        previousTranscripts = currentRecordingId > 0
                              ? recordingManager.getArchivedResults(currentRecordingId, "transcription") : []
    }

    function pendingDownloadNote() {
        if (pendingRerunDownloadMB <= 0)
            return ""
        return qsTr("%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.")
               .arg(pendingRerunModelName).arg(pendingRerunDownloadMB)
    }

    function speakersRerunNote() {
        if (speakersModel.count === 0)
            return ""
        return qsTr("Speakers are identified again. Names you gave them are kept where the voices match.")
    }

    function rerunMessage(body) {
        let text = body
        const download = pendingDownloadNote()
        if (download.length > 0)
            text += "\n\n" + download
        const speakers = speakersRerunNote()
        if (speakers.length > 0)
            text += "\n\n" + speakers
        return text
    }

    function askRerunTranscription(modelId, modelName, downloadMB) {
        pendingRerunModelId = modelId
        pendingRerunModelName = modelName
        pendingRerunDownloadMB = downloadMB ? downloadMB : 0
        pendingRerunLanguage = ""
        if (currentRecordingHasEdits)
            rerunEditedDialog.open()
        else
            rerunDialog.open()
    }

    // A model that is not there is downloaded first; a file of the user's that cannot be read
    // just now (missing, damaged) is waited for instead: a download would replace it.
    function startPendingRerun() {
        if (!modelSetupManager.variantInstalled(pendingRerunModelId)
                && !modelSetupManager.usesLocalFile(pendingRerunModelId)) {
            modelDownloadDialog.start(currentRecordingId, pendingRerunModelId, pendingRerunModelName,
                                      pendingRerunLanguage)
            clearPendingRerun()
            return
        }
        queueRerunNow()
    }

    function clearPendingRerun() {
        pendingRerunLanguage = ""
        pendingRerunModelId = ""
        pendingRerunModelName = ""
        pendingRerunDownloadMB = 0
    }

    function queueRerunNow() {
        const recordingId = currentRecordingId
        const modelId = pendingRerunModelId
        const language = pendingRerunLanguage
        clearPendingRerun()
        queueRerunFor(recordingId, modelId, language)
    }

    function queueRerunFor(recordingId, modelId, language) {
        if (!processingQueueManager.rerunTranscription(recordingId, modelId, language))
            return
        if (recordingId !== currentRecordingId)
            return
        processingStatus = "pending"
        rerunError = ""
        transcriptionQueued()
    }

    function generateSummary() {
        summaryError = ""
        if (!processingQueueManager.rerunSummary(currentRecordingId)) {
            summaryError = qsTr("A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.")
            return
        }
        const recording = recordingManager.getRecordingWithoutTranscript(currentRecordingId)
        if (!recording)
            return
        processingStatus = recording.processingStatus
        applySummaryState(recording)
    }

    function openTranscribeDialog() {
        transcribeDialog.open()
    }

    // ---- Export and the text builders -------------------------------------------------------

    // Exports and the transcript as text (ReviewExport).
    readonly property alias exports: reviewExport
    DocumentTextController {
        id: documentTextFeed
        screen: root
    }
    readonly property alias documentTextFeed: documentTextFeed

    ReviewExport {
        id: reviewExport
        screen: root
        title: titleText.text
        date: dateText.text
    }

    // Every image, inline, by reference or as HTML, is reduced to its alt text: shown Markdown
    // never reads a local file or asks the network.
    function withoutImages(md) {
        return ChatText.withoutImages(md, textExporter.withHardLineBreaks)
    }

    // ---- Notices ------------------------------------------------------------------------------

    function showNotice(title, message) {
        noticeDialog.title = title
        noticeDialog.message = message
        noticeDialog.open()
    }

    // The library refuses a name while the speakers are being identified (the rows are about to be
    // replaced) and when the speaker's row is already gone; either way the name typed was not kept.
    function speakerRenameRefused() {
        const identifying = recordingManager.diarizationStatus(currentRecordingId) === "running"
        showNotice(qsTr("Speaker not renamed"),
                   identifying
                   ? qsTr("The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.")
                   : qsTr("The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more."))
    }

    // ---- Service signals ----------------------------------------------------------------------

    Connections {
        target: recordingManager

        function onSummaryUpdated(recordingId) {
            if (recordingId !== root.currentRecordingId)
                return
            if (!root.visible) {
                root.staleWhileHidden = true
                return
            }
            const recording = recordingManager.getRecordingWithoutTranscript(recordingId)
            if (!recording)
                return
            root.applyRecordingHeader(recording, false)
            root.applySummaryState(recording)
        }

        function onTranscriptionUpdated(recordingId) {
            root.dropEditsOverReplacedTranscript(recordingId)
            if (recordingId !== root.currentRecordingId)
                return
            if (!root.visible) {
                root.staleWhileHidden = true
                return
            }
            const recording = recordingManager.getRecordingWithoutTranscript(recordingId)
            if (!recording)
                return
            const anchor = root.liveAnchor
            root.liveAnchor = null
            root.discardTranscriptSave()
            root.applyRecordingHeader(recording, false)
            root.applyTranscriptState(recordingId, recording)
            root.applySummaryState(recording)
            root.applyDocumentState(recording)
            chatEngine.setRecordingContext(recordingId)
            if (root.searchActive)
                root.performSearch()
            root.restoreListAnchor(root.transcriptListView, anchor)
            if (anchor && anchor.atEnd)
                Qt.callLater(root.scrollDocumentToEnd)
        }

        function onSpeakersUpdated(recordingId) {
            if (recordingId !== root.currentRecordingId)
                return
            if (!root.visible) {
                root.staleWhileHidden = true
                return
            }
            root.reloadSpeakers()
            if (root.searchActive)
                root.performSearch()
        }

        function onRecordingUpdated(recordingId) {
            if (recordingId !== root.currentRecordingId)
                return
            if (!root.visible) {
                root.staleWhileHidden = true
                return
            }
            const recording = recordingManager.getRecordingWithoutTranscript(recordingId)
            if (!recording)
                return
            root.applyRecordingHeader(recording, false)
            root.applySummaryState(recording)
            root.currentRecordingHasEdits = recording.hasEditedTranscription
                                            || root.failedTranscriptSaves[recordingId] !== undefined
        }

        function onFoldersChanged() {
            root.refreshRecordingFolder()
        }
    }

    Connections {
        target: root.transcriptSegmentsModel

        function onRowsLoaded() { root.rowsArrived() }
        function onMatchesFound(query, matches) { root.showMatches(query, matches) }
    }

    Connections {
        target: processingQueueManager

        function onRecordingProcessingFailed(recordingId, error) {
            if (recordingId === root.currentRecordingId && root.transcriptSegmentsModel.length > 0
                    && processingQueueManager.currentStage === "transcription")
                root.rerunError = error
            // Said where the summary was asked for, visible or not: it is still there when the
            // user comes back.
            if (recordingId === root.currentRecordingId && processingQueueManager.currentStage === "summary")
                root.summaryError = root.summaryFailureText(error)
        }

        function onLiveSegmentsAdded(recordingId, segments) {
            if (root.visible && root.liveActive && recordingId === root.currentRecordingId)
                root.appendLive(segments)
        }
    }

    Connections {
        target: chatEngine
        enabled: !root.visible && root.chatSignalsEnabled

        function onTokenReceived(token) { root.chatMissedWhileHidden = true }
        function onGenerationComplete() { root.chatMissedWhileHidden = true }
    }

    Connections {
        target: appSettings

        function onAutoSummarizeChanged() {
            if (!root.visible || root.currentRecordingId < 0)
                return
            const recording = recordingManager.getRecordingWithoutTranscript(root.currentRecordingId)
            if (recording)
                root.applySummaryState(recording)
        }
    }

    Connections {
        target: textExporter

        // The reason is the system's, when it gave one ("Permission denied", "No space left on
        // device"): the cause, and so what to do about it.
        function onExportFinished(success, reason) {
            if (success)
                return
            console.error("Export failed for recording", root.currentRecordingId, reason)
            root.showNotice(qsTr("Export failed"),
                            reason ? qsTr("The file could not be written: %1").arg(reason)
                                   : qsTr("The file could not be written. Choose another folder or file name and try again."))
        }
    }

    Connections {
        target: Qt.application

        function onAboutToQuit() {
            root.flushTranscriptSave()
            root.retryFailedTranscriptSaves()
        }
    }

    Component.onDestruction: {
        flushTranscriptSave()
        retryFailedTranscriptSaves()
        chatSignalsEnabled = false
        if (chatEngine.generating || chatEngine.loading)
            chatEngine.stopGeneration()
    }

    // ---- Objects --------------------------------------------------------------------------------

    Settings {
        id: reviewSettings
        category: "ReviewScreen"
        property bool chatPanelVisible: true
        property bool includeChatInExport: false
    }

    ReviewPlayer {
        id: reviewPlayer
        screen: root
    }

    // Keeps clicks and wheel turns on empty parts of the screen from reaching the library below.
    MouseArea {
        objectName: "inputShield"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- Header ----
        Rectangle {
            id: header
            objectName: "reviewHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(70, headerControls.implicitHeight + 16)
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 30
                spacing: 20

                Rectangle {
                    id: backButton
                    objectName: "backButton"
                    visible: root.showCloseButton
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: Colors.border

                    Image {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: "qrc:/Images/General/BackArrow.png"
                        sourceSize: Qt.size(32, 32)
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.closed()
                    }
                }

                ColumnLayout {
                    // Takes what the back button and the chips leave, down to a small minimum.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.minimumWidth: 100
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2

                    Item {
                        id: titleContainer
                        objectName: "titleContainer"
                        property bool editing: false
                        Layout.fillWidth: true
                        Layout.preferredHeight: titleText.implicitHeight

                        Rectangle {
                            anchors.fill: titleText
                            anchors.margins: -4
                            radius: 4
                            color: "#0A000000"
                            visible: titleHover.containsMouse && !titleContainer.editing
                        }
                        Text {
                            id: titleText
                            objectName: "titleText"
                            width: parent.width
                            visible: !titleContainer.editing
                            textFormat: Text.PlainText
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.sectionHeadingSize
                            font.weight: Font.DemiBold
                            color: Colors.textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        MouseArea {
                            id: titleHover
                            anchors.fill: titleText
                            enabled: !titleContainer.editing
                            hoverEnabled: true
                            cursorShape: Qt.IBeamCursor
                            onClicked: {
                                titleField.text = titleText.text
                                titleContainer.editing = true
                                titleField.forceActiveFocus()
                                titleField.selectAll()
                            }
                        }
                        TextField {
                            id: titleField
                            objectName: "titleField"
                            visible: titleContainer.editing
                            width: parent.width
                            height: parent.height
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            rightPadding: 4
                            topPadding: 0
                            bottomPadding: 0
                            topInset: 0
                            bottomInset: 0
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.sectionHeadingSize
                            font.weight: Font.DemiBold
                            color: Colors.textPrimary
                            background: Rectangle {
                                color: "transparent"
                                radius: 4
                                border.width: 1
                                border.color: Colors.blue
                            }

                            function commitRename() {
                                const newTitle = text.trim()
                                const oldTitle = titleText.text
                                titleContainer.editing = false
                                if (newTitle.length === 0 || newTitle === oldTitle)
                                    return
                                titleText.text = newTitle
                                if (!recordingManager.updateRecording(root.currentRecordingId, newTitle)) {
                                    // Not stored: the header goes back to what the library holds.
                                    titleText.text = oldTitle
                                    console.warn("Rename failed for recording", root.currentRecordingId)
                                    root.showNotice(qsTr("Could not rename"),
                                                    qsTr("The new title could not be saved. The recording keeps its previous title."))
                                }
                            }

                            Keys.onReturnPressed: commitRename()
                            Keys.onEnterPressed: commitRename()
                            Keys.onEscapePressed: titleContainer.editing = false
                            onActiveFocusChanged: {
                                if (!activeFocus && titleContainer.editing)
                                    commitRename()
                            }
                        }
                    }

                    RowLayout {
                        spacing: 10
                        Layout.fillWidth: true

                        Text {
                            id: dateText
                            objectName: "dateText"
                            Layout.minimumWidth: implicitWidth
                            textFormat: Text.PlainText
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: Colors.textSecondary
                        }

                        Rectangle {
                            id: folderChip
                            objectName: "folderChip"
                            Layout.preferredHeight: folderRow.implicitHeight + 6
                            Layout.preferredWidth: Math.min(260, folderRow.implicitWidth + 14)
                            Layout.maximumWidth: Math.min(260, folderRow.implicitWidth + 14)
                            Layout.fillWidth: true
                            // On a narrow window the folder name is elided before the header overflows.
                            Layout.minimumWidth: Math.min(80, folderRow.implicitWidth + 14)
                            radius: 6
                            border.width: 1
                            border.color: Colors.borderLight
                            color: folderArea.containsMouse ? Colors.surfaceLight : "transparent"

                            RowLayout {
                                id: folderRow
                                anchors.fill: parent
                                anchors.leftMargin: 7
                                anchors.rightMargin: 7
                                spacing: 4

                                Text {
                                    id: folderLabel
                                    objectName: "folderLabel"
                                    Layout.fillWidth: true
                                    text: root.recordingFolderId > 0 ? root.recordingFolderName : qsTr("Add to folder")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.captionSize
                                    color: root.recordingFolderId > 0 ? Colors.textPrimary : Colors.textSecondary
                                }
                                Image {
                                    Layout.preferredWidth: 9
                                    Layout.preferredHeight: 9
                                    source: "qrc:/Images/General/Chevron.svg"
                                    sourceSize: Qt.size(18, 18)
                                    opacity: 0.7
                                }
                            }
                            MouseArea {
                                id: folderArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    root.folderList = recordingManager.folders()
                                    recordingFolderMenu.folders = root.folderList
                                    recordingFolderMenu.currentFolderId = root.recordingFolderId > 0 ? root.recordingFolderId : -2
                                    recordingFolderMenu.popup(folderChip, 0, folderChip.height + 2)
                                }
                            }

                            FolderMenu {
                                id: recordingFolderMenu
                                objectName: "recordingFolderMenu"
                                onChosen: folderId => recordingManager.setRecordingFolder(root.currentRecordingId,
                                                                                            folderId > 0 ? folderId : 0)
                                onNewFolderRequested: root.newFolderRequested(root.currentRecordingId)
                            }
                        }

                        Item { Layout.fillWidth: true }
                    }
                }

                RowLayout {
                    id: headerControls
                    objectName: "headerControls"
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 8

                    Rectangle {
                        id: exportChip
                        objectName: "exportChip"
                        readonly property bool available: root.transcriptSegmentsModel.length > 0 && !root.liveActive
                                                          && !textExporter.exporting
                        enabled: available
                        opacity: available ? 1 : 0.5
                        Layout.preferredWidth: exportRow.implicitWidth + 20
                        Layout.minimumWidth: exportRow.implicitWidth + 20
                        Layout.preferredHeight: 34
                        radius: 8
                        border.width: 1
                        border.color: Colors.border
                        color: available && exportArea.containsMouse ? Colors.surfaceLight : "transparent"

                        RowLayout {
                            id: exportRow
                            anchors.centerIn: parent
                            spacing: 6
                            Image {
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                source: "qrc:/Images/General/Export.svg"
                                sourceSize: Qt.size(28, 28)
                                opacity: 0.8
                            }
                            Text {
                                objectName: "exportLabel"
                                text: textExporter.exporting ? qsTr("Exporting…") : qsTr("Export")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                font.weight: Font.DemiBold
                                color: Colors.textSecondary
                            }
                        }
                        MouseArea {
                            id: exportArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: exportChip.available ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: exportMenu.popup(exportChip, 0, exportChip.height + 2)
                        }
                        // Not over its own menu: the pointer stays on the chip after the click
                        // that opens it, and the tip would cover the menu's first entry.
                        ToolTip.visible: available && exportArea.containsMouse && !exportMenu.visible
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("Export to TXT, PDF, MD")

                        Menu {
                            id: exportMenu
                            objectName: "exportMenu"
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            width: {
                                let w = exportChip.width
                                for (let i = 0; i < count; ++i) {
                                    const item = itemAt(i)
                                    if (item && item.visible)
                                        w = Math.max(w, item.implicitWidth)
                                }
                                return w
                            }

                            CheckBox {
                                id: includeChatBox
                                objectName: "includeChatBox"
                                readonly property int selectedCount: root.selectedChatTurnCount ? root.selectedChatTurnCount : 0
                                visible: root.chatMessagesModel.length > 0
                                height: visible ? implicitHeight : 0
                                width: exportMenu.availableWidth
                                leftPadding: 12
                                rightPadding: 12
                                topPadding: 6
                                bottomPadding: 6
                                spacing: 10
                                font: exportMenu.font
                                text: selectedCount > 0 ? qsTr("Include AI chat (%n selected)", "", selectedCount)
                                                        : qsTr("Include AI chat")
                                checked: root.includeChatInExport
                                onToggled: root.includeChatInExport = checked
                            }
                            MenuSeparator {
                                visible: root.chatMessagesModel.length > 0
                                height: visible ? implicitHeight : 0
                            }
                            MenuItem {
                                objectName: "exportPdfItem"
                                text: qsTr("PDF (.pdf)")
                                onTriggered: reviewExport.openExportDialog(exportPdfDialog, "pdf")
                            }
                            MenuItem {
                                objectName: "exportDocxItem"
                                text: qsTr("Word (.docx)")
                                onTriggered: reviewExport.openExportDialog(exportDocxDialog, "docx")
                            }
                            MenuItem {
                                objectName: "exportTxtItem"
                                text: qsTr("Plain text (.txt)")
                                onTriggered: reviewExport.openExportDialog(exportTxtDialog, "txt")
                            }
                            MenuItem {
                                objectName: "exportMdItem"
                                text: qsTr("Markdown (.md)")
                                onTriggered: reviewExport.openExportDialog(exportMdDialog, "md")
                            }
                        }
                    }

                    Rectangle {
                        id: aiChatChip
                        objectName: "aiChatChip"
                        Layout.preferredWidth: aiRow.implicitWidth + 20
                        Layout.minimumWidth: aiRow.implicitWidth + 20
                        Layout.preferredHeight: 34
                        Layout.alignment: Qt.AlignVCenter
                        radius: 8
                        color: root.chatShown ? Colors.blueBg : (aiArea.containsMouse ? Colors.surfaceLight : "transparent")
                        border.width: 1
                        border.color: root.chatShown ? Colors.blue : Colors.border

                        RowLayout {
                            id: aiRow
                            anchors.centerIn: parent
                            spacing: 6
                            Image {
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                source: "qrc:/Images/General/AI.png"
                                sourceSize: Qt.size(28, 28)
                                opacity: root.chatShown ? 1 : 0.6
                            }
                            Text {
                                text: qsTr("AI chat")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                font.weight: Font.DemiBold
                                color: root.chatShown ? Colors.blue : Colors.textSecondary
                            }
                        }
                        MouseArea {
                            id: aiArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.toggleChatPanel()
                        }
                        // A tip of its own: the shared attached one kept the text it opened with,
                        // so after a click it named the opposite of what the next click does.
                        ToolTip {
                            objectName: "aiChatToolTip"
                            visible: aiArea.containsMouse
                            delay: 600
                            text: root.chatShown ? qsTr("Hide summary & chat") : qsTr("Show summary & chat")
                        }
                    }
                }
            }
        }

        // ---- Content: transcript column and the summary & chat panel ----
        // Placed by hand rather than by a row layout: the panel's content would otherwise claim
        // the width the transcript column is due. The panel keeps its own outer margins.
        Item {
            id: contentRow
            objectName: "contentRow"
            Layout.fillWidth: true
            Layout.fillHeight: true

            TranscriptColumn {
                id: transcriptColumn
                objectName: "transcriptColumn"
                root: root
                x: 0
                y: 0
                width: root.chatDocked ? Math.round(contentRow.width * 0.65) : contentRow.width
                height: contentRow.height
            }

            // In a narrow window the open panel lies on a sheet over the transcript's right part;
            // the dimmed rest of the transcript closes it when clicked, as Escape does.
            Rectangle {
                objectName: "chatScrim"
                anchors.fill: parent
                visible: root.compactLayout && root.chatOverlayOpen
                color: Colors.shadowDark

                MouseArea {
                    objectName: "chatScrimMouse"
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onClicked: root.chatOverlayOpen = false
                    onWheel: wheel => wheel.accepted = true
                }
            }

            Rectangle {
                id: chatSheet
                objectName: "chatSheet"
                visible: root.compactLayout && root.chatOverlayOpen
                width: Math.min(480, contentRow.width - 64)
                height: contentRow.height
                x: contentRow.width - width
                color: Colors.white

                // Takes the presses the panel leaves, so none reaches the transcript beneath.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onWheel: wheel => wheel.accepted = true
                }

                Rectangle {
                    width: 12
                    height: parent.height
                    x: -width
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Colors.shadowBlack }
                    }
                }
                Rectangle {
                    width: 1
                    height: parent.height
                    color: Colors.border
                }
            }

            ChatPanel {
                id: chatPanel
                objectName: "chatPanel"
                root: root
                visible: root.chatShown
                x: root.compactLayout ? chatSheet.x + 20 : transcriptColumn.width
                y: root.compactLayout ? 20 : 30
                width: root.compactLayout ? chatSheet.width - 40
                                          : Math.max(0, contentRow.width - transcriptColumn.width - 40)
                height: Math.max(0, contentRow.height - (root.compactLayout ? 24 : 34))
            }
        }
    }

    // ---- Dialogs -------------------------------------------------------------------------------

    AppDialog {
        id: noticeDialog
        objectName: "noticeDialog"
        parent: Overlay.overlay
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: speakerRenameDialog
        objectName: "speakerRenameDialog"
        property int pendingSpeakerId: -1
        parent: Overlay.overlay
        title: qsTr("Rename Speaker")
        confirmText: qsTr("Rename")
        inputMode: true
        inputPlaceholder: qsTr("Speaker name")
        onConfirmed: text => {
            if (pendingSpeakerId === -1)
                return
            const speakerId = pendingSpeakerId
            pendingSpeakerId = -1
            if (!recordingManager.renameSpeaker(speakerId, text))
                root.speakerRenameRefused()
        }
    }
    property alias speakerRenameDialog: speakerRenameDialog

    AppDialog {
        id: rerunDialog
        objectName: "rerunDialog"
        parent: Overlay.overlay
        width: Math.min(460, parent.width - 40)
        title: qsTr("Re-run transcription?")
        confirmText: qsTr("Re-run")
        message: root.rerunMessage(appSettings.autoSummarize
            ? qsTr("This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.").arg(root.pendingRerunModelName)
            : qsTr("This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.").arg(root.pendingRerunModelName))
        onConfirmed: root.startPendingRerun()
        onCancelled: root.clearPendingRerun()
    }
    property alias rerunDialog: rerunDialog

    AppDialog {
        id: rerunEditedDialog
        objectName: "rerunEditedDialog"
        parent: Overlay.overlay
        width: Math.min(460, parent.width - 40)
        title: qsTr("Replace your edited transcript?")
        confirmText: qsTr("Re-run and replace")
        destructive: true
        message: root.rerunMessage(qsTr("You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.").arg(root.pendingRerunModelName))
        onConfirmed: root.startPendingRerun()
        onCancelled: root.clearPendingRerun()
    }
    property alias rerunEditedDialog: rerunEditedDialog

    TranscribeDialog {
        id: transcribeDialog
        objectName: "transcribeDialog"
        parent: Overlay.overlay
        review: root
    }
    property alias transcribeDialog: transcribeDialog

    RerunDownloadDialog {
        id: modelDownloadDialog
        objectName: "modelDownloadDialog"
        parent: Overlay.overlay
        review: root
    }
    property alias modelDownloadDialog: modelDownloadDialog

    PreviousTranscriptsDialog {
        id: previousTranscriptsDialog
        objectName: "previousTranscriptsDialog"
        parent: Overlay.overlay
        review: root
    }
    property alias previousTranscriptsDialog: previousTranscriptsDialog

    // Qt 6.4's own dialog labels its accept button "Open" in a save dialog too.
    readonly property string saveLabel: qsTr("Save")
    SaveFileDialog {
        id: exportPdfDialog
        objectName: "exportPdfDialog"
        title: qsTr("Save as PDF")
        layer: root.Overlay.overlay
        nameFilters: [qsTr("PDF files (*.pdf)")]
        defaultSuffix: "pdf"
        acceptLabel: root.saveLabel
        onAccepted: reviewExport.exportAccepted("pdf", selectedFile)
    }
    SaveFileDialog {
        id: exportDocxDialog
        objectName: "exportDocxDialog"
        title: qsTr("Save as Word Document")
        layer: root.Overlay.overlay
        nameFilters: [qsTr("Word documents (*.docx)")]
        defaultSuffix: "docx"
        acceptLabel: root.saveLabel
        onAccepted: reviewExport.exportAccepted("docx", selectedFile)
    }
    SaveFileDialog {
        id: exportTxtDialog
        objectName: "exportTxtDialog"
        title: qsTr("Save as Plain Text")
        layer: root.Overlay.overlay
        nameFilters: [qsTr("Text files (*.txt)")]
        defaultSuffix: "txt"
        acceptLabel: root.saveLabel
        onAccepted: reviewExport.exportAccepted("txt", selectedFile)
    }
    SaveFileDialog {
        id: exportMdDialog
        objectName: "exportMdDialog"
        title: qsTr("Save as Markdown")
        layer: root.Overlay.overlay
        nameFilters: [qsTr("Markdown files (*.md)")]
        defaultSuffix: "md"
        acceptLabel: root.saveLabel
        onAccepted: reviewExport.exportAccepted("md", selectedFile)
    }
    property alias exportPdfDialog: exportPdfDialog
    property alias exportDocxDialog: exportDocxDialog
    property alias exportTxtDialog: exportTxtDialog
    property alias exportMdDialog: exportMdDialog
    property alias exportMenu: exportMenu
    property alias exportChip: exportChip

    // Transcript column: root functions

    // Edits whose save failed, by recording id, retried until the library takes them, so that a
    // failed write never loses what the user typed; the Document view says so meanwhile.
    property var failedTranscriptSaves: ({})
    // The caption speaks of the recording on screen only.
    readonly property bool transcriptSaveFailing: failedTranscriptSaves[currentRecordingId] !== undefined
    // An edit of the recording on screen waits for its save.
    readonly property bool transcriptSavePending: autoSaveTimer.running && pendingSaveRecordingId === currentRecordingId

    // Stores `text` as the recording's edit; on failure keeps it for the retry timer.
    function saveEditedTranscript(recordingId, text) {
        const ok = recordingManager.updateEditedTranscription(recordingId, text)
        const failed = Object.assign({}, failedTranscriptSaves)
        if (ok)
            delete failed[recordingId]
        else
            failed[recordingId] = text
        failedTranscriptSaves = failed
        if (Object.keys(failed).length > 0)
            transcriptSaveRetryTimer.start()
        else
            transcriptSaveRetryTimer.stop()
        return ok
    }

    // One more try of every waiting edit (the timer's, and the last one at quit).
    function retryFailedTranscriptSaves() {
        const failed = failedTranscriptSaves
        for (const id of Object.keys(failed))
            saveEditedTranscript(Number(id), failed[id])
    }

    // Forgets a failed save of a recording whose edit was reset or replaced by a new transcript.
    function dropFailedTranscriptSave(recordingId) {
        if (failedTranscriptSaves[recordingId] === undefined)
            return
        const failed = Object.assign({}, failedTranscriptSaves)
        delete failed[recordingId]
        failedTranscriptSaves = failed
        if (Object.keys(failed).length === 0)
            transcriptSaveRetryTimer.stop()
    }

    Timer {
        id: transcriptSaveRetryTimer
        objectName: "transcriptSaveRetryTimer"
        interval: 3000
        repeat: true
        onTriggered: root.retryFailedTranscriptSaves()
    }

    // Chat panel: root functions

    // Turn selection: the picked items keyed by index ("-1" the summary), replaced whole on every
    // change so that the bindings that read them follow.
    readonly property int chatSummaryIndex: -1
    readonly property int chatNoAnchor: -2
    property bool chatSelectionMode: false
    property var chatSelection: ({})
    property int chatSelectionAnchor: -2
    readonly property int chatSelectionCount: ChatText.selectionKeys(chatSelection).length
    readonly property int selectableChatCount: (chatMessagesModel || []).length + (summaryContent !== "" ? 1 : 0)
    readonly property int selectedChatTurnCount: ChatText.selectedTurnCount(chatSelection)

    // The system clipboard is reached through a hidden plain-text editor.
    readonly property TextEdit clipboardProxy: TextEdit {
        parent: root
        visible: false
        textFormat: TextEdit.PlainText
    }
    readonly property ChatMessageMenu chatMessageMenu: ChatMessageMenu {
        parent: root
        root: root
    }
    readonly property Timer chatCopyToastTimer: Timer {
        interval: 1500
        onTriggered: {
            if (root.chatCopyToast)
                root.chatCopyToast.opacity = 0
        }
    }

    // A window-wide key: only while the screen is in front (the window disables it under its
    // overlays).
    Shortcut {
        sequence: "Escape"
        enabled: root.chatSelectionMode && root.visible && root.enabled
        onActivated: root.exitChatSelection()
    }

    // Leaving selection mode comes first; only then does Escape close the panel over the transcript.
    Shortcut {
        sequence: "Escape"
        enabled: root.chatOverlayOpen && root.compactLayout && !root.chatSelectionMode && root.visible && root.enabled
        onActivated: root.chatOverlayOpen = false
    }

    // The header's chip: in a wide window it flips the remembered choice; in a narrow one it only
    // opens or closes the panel over the transcript.
    function toggleChatPanel() {
        if (compactLayout)
            chatOverlayOpen = !chatOverlayOpen
        else
            chatPanelVisible = !chatPanelVisible
    }

    // Replacing the conversation ends selection mode: indices into the old turns mean nothing now.
    function setChatMessages(messages) {
        exitChatSelection()
        chatMessagesModel = messages ? Array.prototype.slice.call(messages) : []
    }

    function appendChatMessage(role, content) {
        if (content === undefined || content === null || String(content).trim() === "")
            return
        const turns = chatMessagesModel ? Array.prototype.slice.call(chatMessagesModel) : []
        turns.push({ role: role, content: content })
        chatMessagesModel = turns
    }

    // How often the user had taken hold of the chat list when a scroll to its end was last asked
    // for.
    property int chatScrollAskedAtHold: 0
    // Whether the list followed its end when the scroll was asked for.
    property bool chatScrollAskedFollowing: false

    // Deferred, so that the list first takes in what was just added.
    function scrollChatToEnd() {
        chatScrollAskedAtHold = chatArea ? chatArea.holds : 0
        chatScrollAskedFollowing = chatArea ? chatArea.followTail : false
        Qt.callLater(scrollChatToEndNow)
    }

    function scrollChatToEndNow() {
        // A scroll asked for before the user took hold of the list does not pull it back, also
        // when it comes only after the user has let go.
        if (!chatScrollArea || chatScrollArea.dragging || chatScrollArea.flicking)
            return
        if (chatArea && chatArea.holds !== chatScrollAskedAtHold)
            return
        // Asked as the list followed its end (it grew as its text was laid out), it no longer
        // does once the user has let go of the end: the answer's start they scrolled back to stays.
        if (chatArea && chatScrollAskedFollowing && !chatArea.followTail)
            return
        chatScrollArea.contentY = Math.max(0, chatScrollArea.contentHeight - chatScrollArea.height)
    }

    function copyTextToClipboard(text) {
        if (text === undefined || text === null || String(text).trim() === "")
            return false
        clipboardProxy.text = text
        clipboardProxy.forceActiveFocus()
        clipboardProxy.selectAll()
        clipboardProxy.copy()
        clipboardProxy.deselect()
        return true
    }

    function showChatCopyToast(count) {
        if (!chatCopyToast)
            return
        chatCopyToast.messageCount = count
        chatCopyToast.opacity = 1
        chatCopyToastTimer.restart()
    }

    function copySummaryToClipboard() {
        if (summaryContent !== "")
            copyChatMessageToClipboard(summaryContent)
    }

    function copyChatMessageToClipboard(text) {
        if (copyTextToClipboard(text))
            showChatCopyToast(1)
    }

    function chatPairIndices(index) {
        return ChatText.pairIndices(chatMessagesModel, index)
    }

    function chatMessagesAsText(indices) {
        return ChatText.messagesAsText(chatMessagesModel, summaryContent, indices,
                                       { summary: qsTr("Summary"), question: qsTr("Q:"), answer: qsTr("A:") },
                                       withoutImages)
    }

    function copyChatIndicesToClipboard(indices) {
        if (!indices || indices.length === 0)
            return
        if (copyTextToClipboard(chatMessagesAsText(indices)))
            showChatCopyToast(indices.length)
    }

    function collectChatMarkdown() {
        return ChatText.chatMarkdown(chatMessagesModel, sortedChatSelection(), withoutImages)
    }

    function exportChatMarkdown() {
        return includeChatInExport ? collectChatMarkdown() : ""
    }

    function enterChatSelection() {
        chatSelection = {}
        chatSelectionAnchor = chatNoAnchor
        chatSelectionMode = true
    }

    function enterChatSelectionAt(index) {
        const picked = {}
        picked[String(index)] = true
        chatSelection = picked
        chatSelectionAnchor = index
        chatSelectionMode = true
    }

    function exitChatSelection() {
        chatSelectionMode = false
        chatSelection = {}
        chatSelectionAnchor = chatNoAnchor
    }

    function isChatMessageSelected(index) {
        return chatSelection[String(index)] === true
    }

    function toggleChatSelection(index, extend) {
        const next = ChatText.toggled(chatSelection, chatSelectionAnchor, index, extend)
        chatSelectionAnchor = next.anchor
        chatSelection = next.selection
        if (ChatText.selectionKeys(next.selection).length === 0)
            exitChatSelection()
    }

    function selectAllChatMessages() {
        const all = ChatText.allSelected((chatMessagesModel || []).length, summaryContent !== "")
        chatSelection = all.selection
        chatSelectionAnchor = all.anchor
        chatSelectionMode = true
    }

    function sortedChatSelection() {
        return ChatText.sortedSelection(chatSelection)
    }

    function copySelectedChatMessages() {
        const indices = sortedChatSelection()
        if (indices.length === 0)
            return
        copyChatIndicesToClipboard(indices)
        exitChatSelection()
    }
}
