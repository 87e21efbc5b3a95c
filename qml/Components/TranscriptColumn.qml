import QtQuick
import QtQuick.Layouts

// The review screen's left column: player bar, search bar, notices, tabs, the Timestamps and
// Document views and the speakers section. It reads and drives the screen through `root`, and
// hands the screen the items the screen's own functions touch (the player slider, the lists, the
// document areas) by assigning the screen's properties of the same names when it is completed.
Item {
    id: column

    property var root: null
    readonly property bool sidebarShown: root ? root.chatDocked : false
    // A narrow window keeps more of its width for the text, in line with the header's controls.
    readonly property int sideMargin: root && root.compactLayout ? 30 : 40
    readonly property int activeTab: root ? root.activeTab : 0

    objectName: "transcriptColumn"

    Component.onCompleted: {
        if (!root)
            return
        root.audioSlider = playerBar.slider
        root.durationText = playerBar.durationLabel
        root.transcriptListView = timestampsView.savedList
        root.liveListView = timestampsView.liveList
        root.segmentSpeakerMenu = timestampsView.speakerMenu
        root.documentTextArea = documentView.textArea
        // The Document tab's long text is laid out only once the tab is shown.
        root.documentTextFeed.deferred = Qt.binding(function () {
            return column.activeTab !== 1 && root.documentTextArea === documentView.textArea
        })
        root.liveDocumentText = documentView.liveText
        root.documentFlickable = documentView.flickable
        root.speakersPanel = speakersSection
    }

    // A search that is open follows the recording: once another recording's segments are in,
    // its matches are found again from the first.
    Connections {
        target: column.root
        function onCurrentRecordingIdChanged() {
            if (column.root.searchActive && !column.root.liveActive)
                Qt.callLater(column.root.performSearch)
        }
    }

    ColumnLayout {
        id: contentColumn
        anchors.fill: parent
        anchors.leftMargin: column.sideMargin
        anchors.rightMargin: column.sidebarShown ? 20 : column.sideMargin
        anchors.topMargin: 30
        anchors.bottomMargin: 30
        spacing: 20

        AudioPlayerBar {
            id: playerBar
            root: column.root
        }

        TranscriptSearchBar {
            id: searchBar
            root: column.root
        }

        TranscriptNotices {
            root: column.root
        }

        TranscriptHeader {
            root: column.root
            searchInput: searchBar.input
            availableWidth: contentColumn.width
        }

        LiveProgressRow {
            root: column.root
        }

        TimestampsView {
            id: timestampsView
            root: column.root
            visible: column.activeTab === 0
        }

        DocumentView {
            id: documentView
            root: column.root
            visible: column.activeTab === 1
        }

        SpeakersSection {
            id: speakersSection
            root: column.root
            visible: column.activeTab === 2
        }
    }
}
