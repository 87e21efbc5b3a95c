import QtQuick
import QtTest
import "qrc:/Qml/UIKit"

TestCase {
    name: "Dates"

    function cleanup() {
        uiTest.setLanguage("en")
    }

    function test_dayInEachCatalogue_data() {
        return [
            { tag: "en", lang: "en", day: "Nov 12, 2026" },
            { tag: "de", lang: "de", day: "12. Nov. 2026" },
            { tag: "fi", lang: "fi", day: "12.11.2026" },
            { tag: "ja", lang: "ja", day: "2026年11月12日" },
            { tag: "fr", lang: "fr", day: "12 nov. 2026" },
        ]
    }

    function test_dayInEachCatalogue(data) {
        uiTest.setLanguage(data.lang)
        const morning = new Date(2026, 10, 12, 9, 5)
        const afternoon = new Date(2026, 10, 12, 14, 30)
        compare(Dates.day(morning), data.day)
        compare(Dates.dayAndTime(morning), data.day + ", 09:05")
        compare(Dates.dayAndTime(afternoon), data.day + ", 14:30")
        // An ISO text and milliseconds read as the same local time.
        compare(Dates.day("2026-11-12T14:30:00"), data.day)
        compare(Dates.dayAndTime(afternoon.getTime()), data.day + ", 14:30")
    }

    function test_noDate_data() {
        return [
            { tag: "undefined", value: undefined },
            { tag: "null", value: null },
            { tag: "empty text", value: "" },
            { tag: "zero", value: 0 },
            { tag: "false", value: false },
        ]
    }

    function test_noDate(data) {
        compare(Dates.day(data.value), "")
        compare(Dates.dayAndTime(data.value), "")
    }

    function test_tokensReadAlphaFirst() {
        // #80000000: black at about half opacity; #1A22C55E: a 10 % tint of #22C55E.
        fuzzyCompare(Colors.overlayDark.a, 128 / 255, 0.002)
        compare(Colors.overlayDark.r, 0)
        fuzzyCompare(Colors.greenBg.a, 26 / 255, 0.002)
        fuzzyCompare(Colors.greenBg.g, 0xC5 / 255, 0.002)
        compare(Typography.fontFamily, Qt.application.font.family)
    }
}
