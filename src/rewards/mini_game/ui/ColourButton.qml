// One side of the bet, under a plate with its two suits.
import QtQuick

GameButton {
    id: root

    property var suits: []

    y: 40
    width: 240
    height: 110
    fontSize: Theme.fontTitle

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -38
        width: 124
        height: 58
        radius: 29
        color: Theme.text
        border { color: Theme.gold; width: 3 }

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: root.suits

                Picture {
                    required property string modelData

                    width: 36
                    height: 36
                    source: "Suits/" + modelData
                }
            }
        }
    }
}
