// Low enough to leave the hand in sight.
import QtQuick

Popup {
    id: root

    property bool isVideo
    property real played
    property bool isRewarded
    readonly property bool isPlaying: isVideo && !isRewarded

    title: "Test ad"
    closable: false
    panelWidth: 700
    panelHeight: 340

    FieldFrame {
        width: parent.width
        height: 160

        Medallion { x: 30; anchors.verticalCenter: parent.verticalCenter; icon: root.isRewarded ? "check" : root.isVideo ? "video" : "star" }

        Column {
            id: details

            x: 160
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.padding
            spacing: 12

            Heading { objectName: "adSource"; width: details.width }

            Label {
                width: details.width
                color: root.isRewarded ? Theme.positive : Theme.muted
                font.pixelSize: Theme.fontSmall
                text: root.isRewarded ? "Thanks for watching!" : root.isVideo ? "Watch to the end. A skipped video gives no reward." : "On a phone, a real ad fills the screen here."
            }

            ProgressBar { width: details.width; visible: root.isVideo; value: root.played }
        }
    }

    GameButton {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        kind: root.isPlaying ? "secondary" : "primary"
        text: root.isPlaying ? "Skip" : "Close"
        action: root.isPlaying ? "skipAd" : "closeAd"
    }
}
