import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Qml/UIKit"

TestCase {
    id: testCase
    name: "BasicControls"
    width: 800
    height: 600
    when: windowShown
    // A TestCase is hidden by default; the components under test must be shown to take input.
    visible: true

    Component {
        id: buttonComponent
        AppButton {}
    }

    Component {
        id: boxComponent
        Item {
            width: 300
            height: 200
            property alias button: inner
            AppButton {
                id: inner
                isFullWidth: true
                text: "Save"
            }
        }
    }

    Component {
        id: pairComponent
        Row {
            spacing: 16
            property alias first: firstButton
            property alias second: secondButton
            AppButton {
                id: firstButton
                text: "Back"
                buttonType: AppButton.ButtonType.Secondary
            }
            AppButton {
                id: secondButton
                text: "Next"
            }
        }
    }

    Component {
        id: comboComponent
        AppComboBox {}
    }

    ListModel {
        id: deviceModel
        ListElement { deviceName: "Built-in Microphone" }
        ListElement { deviceName: "USB Headset" }
    }

    Component {
        id: searchScene
        Item {
            width: 400
            height: 100
            focus: true
            property alias bar: searchBar
            property int outerEscapes: 0
            Keys.onEscapePressed: outerEscapes += 1
            SearchBar {
                id: searchBar
                width: 400
            }
        }
    }

    Component {
        id: chipComponent
        StatusChip {}
    }

    SignalSpy {
        id: searchSpy
        signalName: "searchTextChanged"
    }

    function compareColor(actual, expected) {
        verify(Qt.colorEqual(actual, expected), "colour " + actual + ", expected " + expected)
    }

    function background(button) {
        return findChild(button, "appButtonBackground")
    }

    function label(button) {
        return findChild(button, "appButtonText")
    }

    function test_buttonVariants_data() {
        return [
            { tag: "primary", type: AppButton.ButtonType.Primary, fill: Colors.green, borderWidth: 0,
              text: Colors.white, hoverText: Colors.white, shadow: true },
            { tag: "secondary", type: AppButton.ButtonType.Secondary, fill: Colors.white, borderWidth: 1,
              text: Colors.textSecondary, hoverText: Colors.textSecondary, shadow: false },
            { tag: "tertiary", type: AppButton.ButtonType.Tertiary, fill: Qt.rgba(0, 0, 0, 0), borderWidth: 0,
              text: Colors.textSecondary, hoverText: Colors.textPrimary, shadow: false },
            { tag: "dark", type: AppButton.ButtonType.Dark, fill: Colors.backgroundDark, borderWidth: 0,
              text: Colors.white, hoverText: Colors.white, shadow: true },
        ]
    }

    function test_buttonVariants(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { text: "Record", buttonType: data.type, x: 50, y: 50 })
        const bg = background(button)
        compareColor(bg.color, data.fill)
        compare(bg.border.width, data.borderWidth)
        compareColor(label(button).color, data.text)
        verify(!bg.layer.enabled)
        // Just below the button, where the shadow falls (4 px down, blurred by 10).
        const below = () => grabImage(testCase).pixel(button.x + button.width / 2, button.y + button.height + 3)
        const ground = below()

        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "hovered", true)
        compareColor(label(button).color, data.hoverText)
        compare(bg.layer.enabled, data.shadow)
        // The shadow is drawn, by an effect loaded only with the first one cast.
        if (data.shadow)
            tryVerify(() => !Qt.colorEqual(below(), ground), 5000, "no shadow below the hovered button")
        if (data.type === AppButton.ButtonType.Secondary)
            compareColor(bg.border.color, Colors.green)

        mouseMove(testCase, 5, 5)
        tryCompare(button, "hovered", false)
        verify(!bg.layer.enabled)
    }

    // A button may name a folder: its label is the text as typed, never markup.
    function test_buttonLabelIsPlainText_data() {
        return [{ tag: "img", text: "<img src=x>" }, { tag: "bold", text: "<b>2026</b> & more" }]
    }
    function test_buttonLabelIsPlainText(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { text: data.text })
        uiTest.waitForFrame(button)
        const label = findChild(button, "appButtonText")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, data.text)
        const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", testCase)
        metrics.font = label.font
        metrics.text = data.text
        // Every character is laid out: as wide as the plain text, not the shorter markup result.
        verify(Math.abs(label.implicitWidth - metrics.advanceWidth) < 2, label.implicitWidth + " / " + metrics.advanceWidth)
    }

    function test_buttonWidth() {
        const button = createTemporaryObject(buttonComponent, testCase, { text: "Record from App" })
        compare(button.width, label(button).implicitWidth + 64)
        compare(button.height, 40)

        const box = createTemporaryObject(boxComponent, testCase)
        compare(box.button.width, 300)
        compare(box.button.leftPadding, 24)
        compare(box.button.rightPadding, 24)
        compare(box.button.topPadding, 2)
        compare(box.button.bottomPadding, 2)
    }

    // Tab shows where the keyboard is; a click gives the focus too, but shows nothing.
    function test_focusRingForKeyboardOnly() {
        const pair = createTemporaryObject(pairComponent, testCase, { x: 20, y: 20 })
        const ring = button => findChild(button, "appButtonFocusRing")
        verify(uiTest.waitForFrame(pair, 60000))
        mouseClick(pair.first)
        verify(pair.first.activeFocus)
        verify(!ring(pair.first).visible)
        keyClick(Qt.Key_Tab)
        verify(pair.second.activeFocus)
        verify(ring(pair.second).visible)
        verify(!ring(pair.first).visible)
        // Around the button, its own size and colours unchanged.
        const box = ring(pair.second).mapToItem(pair.second, 0, 0)
        compare(box.x, -3)
        compare(ring(pair.second).width, pair.second.width + 6)
        compareColor(ring(pair.second).border.color, Colors.blue)
        compareColor(background(pair.second).color, Colors.green)
        compare(pair.second.implicitHeight, 40)
        keyClick(Qt.Key_Backtab)
        verify(ring(pair.first).visible)
        verify(!ring(pair.second).visible)
        mouseClick(pair.second)
        verify(pair.second.activeFocus)
        verify(!ring(pair.second).visible)
    }

    function test_disabledButtonLooksEnabled() {
        const button = createTemporaryObject(buttonComponent, testCase, { text: "Record", enabled: false })
        compareColor(background(button).color, Colors.green)
        compareColor(label(button).color, Colors.white)
        compare(button.opacity, 1)
    }

    function test_comboEntryText_data() {
        return [
            { tag: "texts", model: ["Automatic", "1", "2"], role: "", texts: ["Automatic", "1", "2"] },
            { tag: "maps", model: [{ name: "Small" }, { name: "Large" }], role: "name", texts: ["Small", "Large"] },
            { tag: "item model", model: deviceModel, role: "deviceName", texts: ["Built-in Microphone", "USB Headset"] },
        ]
    }

    function test_comboEntryText(data) {
        const combo = createTemporaryObject(comboComponent, testCase, { model: data.model, textRole: data.role, width: 240 })
        compare(combo.height, 32)
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        compare(list.count, data.texts.length)
        for (let i = 0; i < data.texts.length; ++i) {
            const row = list.itemAtIndex(i)
            verify(row)
            compare(row.height, 32)
            compare(row.contentItem.text, data.texts[i])
            compare(row.contentItem.font.weight, i === combo.currentIndex ? Font.DemiBold : Font.Normal)
        }
        combo.popup.close()
    }

    function test_comboEntryWithoutMember() {
        const combo = createTemporaryObject(comboComponent, testCase, { textRole: "name" })
        // An object without the member falls back to the entry's own member.
        compare(combo.entryText({ modelData: { title: "x" }, name: "own" }), "own")
        compare(combo.entryText({ modelData: { title: "x" } }), undefined)
    }

    function test_searchBarEscape() {
        const scene = createTemporaryObject(searchScene, testCase)
        const field = findChild(scene.bar, "searchInput")
        searchSpy.target = scene.bar
        searchSpy.clear()
        compare(scene.bar.height, 48)

        mouseClick(field)
        verify(field.activeFocus)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(scene.bar.text, "ab")
        compare(searchSpy.count, 2)
        compare(searchSpy.signalArguments[1][0], "ab")

        keyClick(Qt.Key_Escape)
        compare(scene.bar.text, "")
        compare(searchSpy.count, 3)
        compare(searchSpy.signalArguments[2][0], "")
        verify(field.activeFocus)

        keyClick(Qt.Key_Escape)
        verify(!field.activeFocus)
        compare(scene.outerEscapes, 0)
        compare(searchSpy.count, 3)

        scene.bar.text = "set by caller"
        compare(searchSpy.count, 4)
    }

    function test_chipSize() {
        const empty = createTemporaryObject(chipComponent, testCase)
        compare(empty.width, 18)
        compare(empty.height, 24)
        const chip = createTemporaryObject(chipComponent, testCase, { label: "Transcribed" })
        verify(chip.width > 18 + 40)
        compare(chip.radius, 12)
        verify(!chip.truncated)
    }

    // Given less than its label needs, a chip keeps its padding and ends the label with an ellipsis.
    function test_narrowChipElides() {
        const chip = createTemporaryObject(chipComponent, testCase, { label: "Zusammengefasst" })
        const natural = chip.implicitWidth
        chip.width = 60
        const text = findChild(chip, "chipText")
        verify(chip.truncated)
        compare(chip.implicitWidth, natural)
        verify(text.x >= 9 && text.x + text.contentWidth <= chip.width - 9 + 0.5,
               "label " + text.x + "+" + text.contentWidth + " inside a chip of " + chip.width)
    }

    // The shown entry ends with an ellipsis before the arrow when it is longer than the box, and
    // then reads whole in a tooltip under the pointer.
    function test_comboElidesTheShownEntry_data() {
        return [
            { tag: "short", index: 0, truncated: false },
            { tag: "long folder name", index: 1, truncated: true },
        ]
    }

    function test_comboElidesTheShownEntry(data) {
        const combo = createTemporaryObject(comboComponent, testCase, {
            width: 160, model: ["No folder", "Kundengespräche & Interviews aus dem ganzen Quartal"] })
        combo.currentIndex = data.index
        const shown = combo.contentItem
        compare(shown.text, combo.model[data.index])
        compare(shown.truncated, data.truncated)
        verify(shown.x + shown.width <= combo.indicator.x + 0.5,
               "text ends at " + (shown.x + shown.width) + ", arrow starts at " + combo.indicator.x)
        compare(shown.textFormat, Text.PlainText)
        const tip = findChild(combo, "comboFullText")
        mouseMove(combo, 20, combo.height / 2)
        tryVerify(() => combo.hovered)
        if (data.truncated) {
            tryCompare(tip, "opened", true)
            compare(tip.contentItem.text, combo.model[data.index])
        } else {
            verify(!tip.visible, "no tooltip for a whole entry")
        }
        mouseMove(testCase, 0, testCase.height - 1)
    }

    // A box that fits its widest entry is as wide as that entry needs whichever entry it shows,
    // so none is cut; a plain box follows the shown entry.
    function test_comboFitsItsWidestEntry() {
        const entries = ["No folder", "Kundengespräche & Interviews"]
        const fitting = createTemporaryObject(comboComponent, testCase, { model: entries, fitWidestEntry: true })
        const plain = createTemporaryObject(comboComponent, testCase, { model: entries })
        const widest = fitting.implicitWidth
        fitting.width = widest
        for (const index of [0, 1]) {
            fitting.currentIndex = index
            compare(fitting.implicitWidth, widest)
            verify(!fitting.contentItem.truncated, entries[index] + " whole at " + widest)
        }
        plain.currentIndex = 0
        verify(plain.implicitWidth < widest)
        plain.currentIndex = 1
        fuzzyCompare(plain.implicitWidth, widest, 1)
    }
}
