import QtQuick
import QtQuick.Controls
import "../UIKit"
import "ChatText.js" as ChatText

// The recording's summary as the conversation's first answer: offered when missing, a line that
// says what it waits for until it is written (or written anew over the faded old text), the
// Markdown with Copy and "Summarize again as" pills on hover. In selection mode it is picked under
// the summary's index.
Item {
    id: summaryTurn

    property var root: null
    property Item chatArea: null

    readonly property bool selectable: root !== null && root.summaryContent !== ""
    readonly property bool picking: root !== null && root.chatSelectionMode && selectable
    readonly property bool selected: picking && root.isChatMessageSelected(root.chatSummaryIndex)
    readonly property real gutter: picking ? 32 : 0
    readonly property string dotText: ChatText.dots(chatArea ? chatArea.statusDots : 1)
    // What the coming summary waits for (the screen's summaryWaitStage) and how it is said.
    readonly property string stage: root !== null ? root.summaryWaitStage : ""
    readonly property bool rewriting: root !== null && root.summaryRewriting
    readonly property string stageText: {
        switch (stage) {
        case "preparing": return qsTr("Preparing the audio")
        case "transcribing": return qsTr("Transcribing the recording")
        case "speakers": return qsTr("Identifying speakers")
        case "queued": return qsTr("Waiting for other recordings to be processed")
        case "speechModel":
            return modelSetupManager.isDownloading ? qsTr("Waiting for the speech model to download") : ""
        default: return ""
        }
    }

    objectName: "summaryTurn"
    visible: root !== null && (root.summaryContent !== "" || root.summaryPending || root.canGenerateSummary
                               || root.summaryError !== "")
    height: visible ? summaryBlock.height : 0

    Rectangle {
        objectName: "summarySelectionBand"
        visible: summaryTurn.selected
        x: -8
        y: -6
        width: parent.width + 16
        height: parent.height + 12
        radius: 10
        color: Colors.blueBg
    }

    ChatCheckCircle {
        objectName: "summaryCheckCircle"
        visible: summaryTurn.picking
        y: 8
        checked: summaryTurn.selected
    }

    Column {
        id: summaryBlock
        objectName: "summaryBlock"
        x: summaryTurn.gutter
        width: summaryTurn.width - summaryTurn.gutter
        topPadding: 6
        spacing: 6

        Text {
            objectName: "summaryHeading"
            text: qsTr("Summary")
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            color: Colors.textSecondary
        }

        // Why the last summary was not written, above the offer to try again (or the summary that
        // stayed).
        Text {
            objectName: "summaryErrorText"
            width: parent.width
            visible: summaryTurn.root !== null && summaryTurn.root.summaryError !== ""
            text: summaryTurn.root !== null ? summaryTurn.root.summaryError : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.destructive
        }

        Column {
            objectName: "summaryOffer"
            width: parent.width
            spacing: 8
            visible: summaryTurn.root !== null && summaryTurn.root.canGenerateSummary

            Text {
                objectName: "summaryOfferText"
                width: parent.width
                text: summaryTurn.root !== null && summaryTurn.root.currentRecordingHasEdits
                      ? qsTr("No summary yet. It will be written from your edited transcript.")
                      : qsTr("No summary yet.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
            }

            AppButton {
                objectName: "generateSummaryButton"
                buttonType: AppButton.ButtonType.Secondary
                text: qsTr("Generate summary")
                onClicked: summaryTurn.root.generateSummary()
            }
        }

        Text {
            objectName: "summaryWritingLine"
            width: parent.width
            visible: summaryTurn.root !== null && summaryTurn.root.summaryPending && summaryTurn.stage === "writing"
            text: qsTr("Writing the summary") + summaryTurn.dotText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        Text {
            objectName: "summaryRewritingLine"
            width: parent.width
            visible: summaryTurn.root !== null && summaryTurn.root.summaryRewriting && summaryTurn.stage === "writing"
            text: qsTr("Writing a new summary") + summaryTurn.dotText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }

        // Before the summary is written the pass works towards it (a long import is prepared and
        // transcribed for many minutes): the panel says what it is doing, in the writing line's
        // place and style, and that the summary follows.
        Column {
            objectName: "summaryStageBlock"
            width: parent.width
            spacing: 2
            visible: summaryTurn.stageText !== ""

            Text {
                objectName: "summaryStageLine"
                width: parent.width
                text: summaryTurn.stageText + summaryTurn.dotText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: summaryTurn.rewriting ? Typography.captionSize : Typography.bodySize
                font.weight: summaryTurn.rewriting ? Font.DemiBold : Font.Normal
                color: summaryTurn.rewriting ? Colors.blue : Colors.textSecondary
            }

            Text {
                objectName: "summaryStageNote"
                width: parent.width
                text: summaryTurn.rewriting ? qsTr("A new summary is written when this is done.")
                                            : qsTr("The summary is written when this is done.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
            }
        }

        // A queued summary with no model to make it would otherwise wait in silence.
        Text {
            objectName: "summaryWaitingForModelLine"
            width: parent.width
            visible: summaryTurn.stage === "summaryModel" || (summaryTurn.stage === "speechModel" && !modelSetupManager.isDownloading)
            text: summaryTurn.stage === "speechModel"
                  ? qsTr("No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.")
                  : qsTr("No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
        }

        Item {
            objectName: "summaryBody"
            width: parent.width
            visible: summaryTurn.selectable
            height: visible ? summaryMessage.height + summaryCopyRow.height + 4 : 0

            // The Markdown converted off the window thread with HTML off: nothing in a summary is
            // read as markup or fetched, and only the blocks in view are laid out.
            MarkdownBlocksView {
                id: summaryMessage
                objectName: "summaryMessage"
                width: parent.width
                markdown: summaryTurn.root === null ? "" : summaryTurn.root.summaryContent
                flickable: summaryTurn.root !== null ? summaryTurn.root.chatScrollArea : null
                textKey: summaryTurn.root !== null ? summaryTurn.root.currentRecordingId : null
                opacity: summaryTurn.root !== null && summaryTurn.root.summaryRewriting ? 0.45 : 1
                // Summaries come from the model as answers do: the same links open, nothing else.
                onLinkActivated: link => {
                    if (ChatText.isOpenableLink(link))
                        Qt.openUrlExternally(link)
                }

                Behavior on opacity { NumberAnimation { duration: 160 } }
            }

            MouseArea {
                id: summaryHover
                objectName: "summaryHover"
                anchors.fill: parent
                z: 1
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: summaryMessage.linkAt(mouseX, mouseY) !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            Row {
                id: summaryCopyRow
                objectName: "summaryCopyRow"
                z: 2
                anchors.top: summaryMessage.bottom
                anchors.topMargin: 4
                spacing: 6
                opacity: summaryHover.containsMouse || summaryCopyPill.hovered || summaryAgainPill.hovered
                         || summaryPresetMenu.opened ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: 120 } }

                ChatPill {
                    id: summaryCopyPill
                    objectName: "summaryCopyPill"
                    text: qsTr("Copy")
                    onClicked: summaryTurn.root.copySummaryToClipboard()
                }

                ChatPill {
                    id: summaryAgainPill
                    objectName: "summaryAgainPill"
                    visible: summaryTurn.root !== null && !summaryTurn.root.processingBusy
                    text: qsTr("Summarize again as") + " \u25BE"
                    onClicked: {
                        const stored = recordingManager.summaryPreset(summaryTurn.root.currentRecordingId)
                        summaryPresetMenu.currentPreset = stored === "" ? "meeting" : stored
                        summaryPresetMenu.popup(summaryAgainPill, 0, summaryAgainPill.height + 4)
                    }

                    Menu {
                        id: summaryPresetMenu
                        objectName: "summaryPresetMenu"
                        property string currentPreset: "meeting"

                        Instantiator {
                            model: summaryManager.presets()
                            delegate: MenuItem {
                                objectName: "presetItem_" + modelData.id
                                text: modelData.name
                                checkable: true
                                checked: modelData.id === summaryPresetMenu.currentPreset
                                onTriggered: {
                                    // A click flips a checkable item; the tick follows the stored preset.
                                    checked = Qt.binding(() => modelData.id === summaryPresetMenu.currentPreset)
                                    processingQueueManager.rerunSummary(summaryTurn.root.currentRecordingId, "", modelData.id)
                                }
                            }
                            onObjectAdded: (index, object) => summaryPresetMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => summaryPresetMenu.removeItem(object)
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "summaryContextArea"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        enabled: summaryTurn.root !== null && !summaryTurn.root.chatSelectionMode && summaryTurn.selectable
        onClicked: {
            summaryTurn.root.chatMessageMenu.turnIndex = summaryTurn.root.chatSummaryIndex
            summaryTurn.root.chatMessageMenu.popup()
        }
    }

    MouseArea {
        objectName: "summaryPickArea"
        anchors.fill: parent
        z: 2
        acceptedButtons: Qt.LeftButton
        enabled: summaryTurn.picking
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => summaryTurn.root.toggleChatSelection(summaryTurn.root.chatSummaryIndex,
                                                                 (mouse.modifiers & Qt.ShiftModifier) !== 0)
    }
}
