import QtQuick
import QtTest
import "qrc:/Qml/UIKit"

TestCase {
    id: testCase
    name: "RecordingCard"
    width: 900
    height: 700
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    Component {
        id: cardComponent
        RecordingCard {
            width: 420
            title: "Weekly planning"
            date: "12.11.2026 14:30"
        }
    }

    readonly property string longText: "We went through the launch plan, agreed on the order of the remaining tasks, "
        + "moved the design review to Thursday and asked the support team for the list of the most common questions "
        + "so that the help pages answer them before the release goes out to everyone."

    // A case that changes the language leaves English behind, even when it fails.
    function cleanup() {
        uiTest.setLanguage("en")
    }

    function card(properties) {
        return createTemporaryObject(cardComponent, testCase, properties)
    }

    function test_sameHeightForAnyDescription() {
        const empty = card({ description: "" })
        const word = card({ description: "Hello" })
        const longOne = card({ description: longText })
        verify(empty.height > 0)
        compare(word.height, empty.height)
        compare(longOne.height, empty.height)
        const description = findChild(longOne, "cardDescription")
        tryCompare(description, "lineCount", 3)
        verify(description.truncated)
        // Three lines fit the area exactly: nothing of the third line is cut off.
        verify(description.contentHeight <= description.height)
    }

    function test_narrowCardKeepsItsContent() {
        uiTest.setLanguage("de")
        const c = card({ width: 290, title: longText, description: longText, hasTranscription: true, hasSummary: true })
        uiTest.waitForFrame(c)
        const description = findChild(c, "cardDescription")
        compare(description.width, 290 - 40)
        verify(findChild(c, "titleColumn").width >= 48, "the title keeps a readable start")
        const status = findChild(c, "statusArea")
        verify(status.mapToItem(c, status.width, 0).x <= 290 - 14 + 0.5)
        uiTest.setLanguage("en")
    }

    // Long translations at the window's smallest size: the title keeps its share, no chip is cut
    // at the card's edge, and both chips show side by side, each whole or ending with an ellipsis
    // where it does not fit. A card of normal width in English shows both whole.
    function test_chipsInANarrowCard_data() {
        const rows = []
        for (const language of ["en", "de", "ja"])
            for (const width of [290, 560])
                rows.push({ tag: language + " " + width, language: language, width: width })
        return rows
    }

    function test_chipsInANarrowCard(data) {
        // Made in English at another width while its recording is processed; then finished,
        // resized and shown in the language, as the program changes all three under open cards.
        const c = card({ width: 540, title: longText, statusText: "Transcribing..." })
        uiTest.waitForFrame(c)
        c.statusText = ""
        c.hasTranscription = true
        c.hasSummary = true
        uiTest.waitForFrame(c)
        uiTest.setLanguage(data.language)
        c.width = data.width
        uiTest.waitForFrame(c)
        const status = findChild(c, "statusArea")
        const first = findChild(c, "transcribedChip"), second = findChild(c, "summarizedChip")
        verify(findChild(c, "titleColumn").width >= Math.floor((data.width - 96) * 0.35) - 1, "the title keeps its share")
        verify(second.visible, "the summary's chip always shows")
        verify(first.visible, "the transcript's chip shows beside it")
        compare(second.x - (first.x + first.width), 6)
        for (const chip of [first, second].filter(chip => chip.visible)) {
            verify(chip.x >= 0 && chip.x + chip.width <= status.width + 0.5, chip.label + " lies inside the status area")
            tryVerify(() => chip.mapToItem(c, chip.width, 0).x <= data.width - 14 + 0.5, 1000, chip.label + " ends inside the card")
            compare(chip.truncated, chip.width < chip.implicitWidth - 0.5)
        }
        // A chip that needs no more than half the room stays whole.
        const half = (first.width + 6 + second.width - 6) / 2
        for (const chip of [first, second])
            if (chip.implicitWidth <= half)
                verify(!chip.truncated, chip.label + " fits in half the room and stays whole")
        if (data.language === "en" && data.width === 560)
            verify(!first.truncated && !second.truncated)
    }

    function test_status_data() {
        return [
            { tag: "both chips", status: "", t: true, s: true, text: false, chipT: true, chipS: true },
            { tag: "summary only", status: "", t: false, s: true, text: false, chipT: false, chipS: true },
            { tag: "nothing", status: "", t: false, s: false, text: false, chipT: false, chipS: false },
            { tag: "in progress", status: "Transcribing...", t: true, s: true, text: true, chipT: false, chipS: false },
            { tag: "single space", status: " ", t: true, s: true, text: true, chipT: false, chipS: false },
        ]
    }

    function test_status(data) {
        const c = card({ statusText: data.status, hasTranscription: data.t, hasSummary: data.s })
        compare(findChild(c, "cardStatusText").visible, data.text)
        compare(findChild(c, "transcribedChip").visible, data.chipT)
        compare(findChild(c, "summarizedChip").visible, data.chipS)
        if (data.chipT && data.chipS) {
            const t = findChild(c, "transcribedChip"), s = findChild(c, "summarizedChip")
            compare(s.x - (t.x + t.width), 6)
            compare(t.label, "Transcribed")
            compare(s.label, "Summarized")
        }
    }

    function test_typeChoosesIconAndAccent_data() {
        return [
            { tag: "meeting", type: "meeting", icon: "AppRecording", accent: Colors.teal },
            { tag: "transcription", type: "transcription", icon: "MicrophoneRecording", accent: Colors.blue },
            { tag: "other", type: "Meeting", icon: "MicrophoneRecording", accent: Colors.teal },
            { tag: "empty", type: "", icon: "MicrophoneRecording", accent: Colors.teal },
        ]
    }

    function test_typeChoosesIconAndAccent(data) {
        const c = card({ recordingType: data.type })
        compare(String(findChild(c, "cardIcon").source), "qrc:/Images/General/" + data.icon + ".png")
        compare(findChild(c, "cardIcon").status, Image.Ready)
        verify(Qt.colorEqual(c.accentColor, data.accent))
    }

    function test_dateLine_data() {
        return [
            { tag: "date alone", date: "12.11.2026 14:30", duration: "", line: "12.11.2026 14:30" },
            { tag: "with duration", date: "12.11.2026", duration: "5 min", line: "12.11.2026 - 5 min" },
            { tag: "duration alone", date: "", duration: "5 min", line: " - 5 min" },
        ]
    }

    function test_dateLine(data) {
        const c = card({ date: data.date, duration: data.duration })
        compare(findChild(c, "cardDate").text, data.line)
    }

    function test_hoverAndClicks() {
        const c = card({ hasTranscription: true, hasSummary: true, title: longText })
        const clicks = { card: 0, rename: 0, remove: 0 }
        c.clicked.connect(() => clicks.card += 1)
        c.renameClicked.connect(() => clicks.rename += 1)
        c.deleteClicked.connect(() => clicks.remove += 1)
        const rename = findChild(c, "renameBtn")
        const remove = findChild(c, "deleteBtn")
        const status = findChild(c, "statusArea")
        const titleWidth = findChild(c, "titleColumn").width
        verify(!rename.visible)
        compare(status.opacity, 1)

        mouseMove(c, 60, c.height - 20)
        tryCompare(rename, "visible", true)
        verify(remove.visible)
        compare(status.opacity, 0)
        compare(findChild(c, "titleColumn").width, titleWidth)
        verify(Qt.colorEqual(c.border.color, Colors.blue))
        // Geometry of the corner buttons.
        compare(remove.x + remove.width, c.width - 10)
        compare(remove.y, 10)
        compare(rename.x + rename.width, remove.x - 4)

        mouseMove(rename)
        mouseClick(rename)
        compare(clicks.rename, 1)
        compare(clicks.card, 0)
        mouseMove(remove)
        verify(Qt.colorEqual(remove.color, Colors.errorLighter))
        mouseClick(remove)
        compare(clicks.remove, 1)
        compare(clicks.card, 0)
        // The pointer travels to each place before it clicks, as a real one does.
        for (const name of ["cardDescription", "transcribedChip"]) {
            mouseMove(findChild(c, name))
            mouseClick(findChild(c, name))
        }
        compare(clicks.card, 2)
        compare(clicks.rename + clicks.remove, 2)

        // The border keeps the accent it took on entering, even when the type changes under the pointer.
        c.recordingType = "meeting"
        verify(Qt.colorEqual(c.border.color, Colors.blue))
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(rename, "visible", false)
        verify(Qt.colorEqual(c.border.color, Colors.borderLight))
        compare(status.opacity, 1)
    }
}
