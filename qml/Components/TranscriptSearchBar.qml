import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The transcript search bar under the player: the query field, the match counter and the
// Previous, Next and Close buttons. The search state and its functions are the screen's; the bar
// is their view. It is present while a search is open and grows in when it appears.
Item {
    id: bar

    property var root: null
    readonly property bool active: root ? root.searchActive : false
    readonly property int matchCount: root && root.searchMatches ? root.searchMatches.length : 0
    readonly property alias input: searchInput

    objectName: "transcriptSearchBar"
    Layout.fillWidth: true
    Layout.preferredHeight: shownHeight
    visible: active
    clip: true
    opacity: 0

    property real shownHeight: 0

    // Opening animates height and opacity; closing is immediate.
    onActiveChanged: {
        if (active) {
            openAnimation.restart()
        } else {
            // A search still waiting for the pause in typing would close a bar opened again.
            if (root)
                root.searchDebounceTimer.stop()
            openAnimation.stop()
            shownHeight = 0
            opacity = 0
        }
    }
    Component.onCompleted: if (active) { shownHeight = 56; opacity = 1 }

    ParallelAnimation {
        id: openAnimation
        NumberAnimation { target: bar; property: "shownHeight"; from: 0; to: 56; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: bar; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        spacing: 12

        Rectangle {
            objectName: "searchBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Image {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    source: "qrc:/Images/General/Search.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }

                TextField {
                    id: searchInput
                    objectName: "searchInput"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: bar.root ? bar.root.searchQuery : ""
                    placeholderText: qsTr("Search transcript...")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textPrimary
                    background: null
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 0
                    rightPadding: 0
                    selectByMouse: true

                    onTextChanged: {
                        // A text the screen put here (the search ended) is not a new query.
                        if (!bar.root || text === bar.root.searchQuery)
                            return
                        bar.root.searchQuery = text
                        bar.root.searchDebounceTimer.restart()
                    }
                    // Return steps to the next match (Shift too); the keypad's Enter is not bound.
                    Keys.onPressed: function(event) {
                        if (!bar.root)
                            return
                        if (event.key === Qt.Key_Return) {
                            bar.root.navigateToNextMatch()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape) {
                            bar.root.clearSearch()
                            event.accepted = true
                        }
                    }
                }

                Rectangle {
                    objectName: "searchClearButton"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    radius: 10
                    color: Colors.borderLight
                    visible: bar.root ? bar.root.searchQuery.length > 0 : false

                    Image {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        source: "qrc:/Images/General/Close.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }
                    MouseArea {
                        objectName: "searchClearMouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bar.root.clearSearch()
                    }
                }
            }
        }

        // As wide as the counter can get for this search ("10800/10800"), so that its digits
        // neither run under the buttons nor move the field while the user steps.
        TextMetrics {
            id: widestCount
            font: matchCounter.font
            text: bar.matchCount + "/" + bar.matchCount
        }

        Text {
            id: matchCounter
            objectName: "matchCounter"
            readonly property real wantedWidth: Math.max(45, Math.ceil(widestCount.advanceWidth))
            Layout.preferredWidth: wantedWidth
            Layout.alignment: Qt.AlignVCenter
            visible: bar.matchCount > 0
            text: bar.root ? (bar.root.currentMatchIndex + 1) + "/" + bar.matchCount : ""
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            objectName: "prevMatchButton"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            border.width: 1
            border.color: Colors.border
            enabled: bar.matchCount > 0
            opacity: enabled ? 1 : 0.3
            color: prevMouseArea.containsMouse ? Colors.blueBg : "transparent"

            Text {
                anchors.centerIn: parent
                text: "<"
                font.family: Typography.fontFamily
                font.pixelSize: Typography.subheadingSize
                color: Colors.textPrimary
            }
            MouseArea {
                id: prevMouseArea
                objectName: "prevMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.root.navigateToPreviousMatch()
            }
        }

        Rectangle {
            objectName: "nextMatchButton"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            border.width: 1
            border.color: Colors.border
            enabled: bar.matchCount > 0
            opacity: enabled ? 1 : 0.3
            color: nextMouseArea.containsMouse ? Colors.blueBg : "transparent"

            Text {
                anchors.centerIn: parent
                text: ">"
                font.family: Typography.fontFamily
                font.pixelSize: Typography.subheadingSize
                color: Colors.textPrimary
            }
            MouseArea {
                id: nextMouseArea
                objectName: "nextMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.root.navigateToNextMatch()
            }
        }

        Rectangle {
            objectName: "closeSearchButton"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            border.width: 1
            border.color: Colors.border
            color: closeMouseArea.containsMouse ? "#FFE8D8" : "transparent"

            Image {
                anchors.centerIn: parent
                width: 14
                height: 14
                source: "qrc:/Images/General/Close.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            MouseArea {
                id: closeMouseArea
                objectName: "closeMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.root.clearSearch()
            }
        }
    }
}
