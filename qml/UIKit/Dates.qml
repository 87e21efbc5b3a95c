pragma Singleton
import QtQuick

// Dates as the user reads them: the month names come from the interface locale, the order of day,
// month and year from the catalogue. The time is always 24-hour "HH:mm".
QtObject {
    function _asDate(date) {
        return date instanceof Date ? date : new Date(date)
    }

    function day(date) {
        if (!date)
            return ""
        //: Qt date pattern: d is the day, M the month number, MMM the short month name, yyyy the year. German: "d. MMM yyyy".
        return _asDate(date).toLocaleDateString(Qt.locale(), qsTr("MMM d, yyyy"))
    }

    function dayAndTime(date) {
        if (!date)
            return ""
        const d = _asDate(date)
        return day(d) + ", " + d.toLocaleTimeString(Qt.locale(), "HH:mm")
    }
}
