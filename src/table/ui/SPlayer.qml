// One seat. Its box is the player's picture; everything else hangs off that.
import QtQuick

Item {
    id: root

    property bool labelsOnLeft: false

    width: 84
    height: 84

    Item {
        objectName: "_userBG"
        anchors.fill: parent

        SeatPlate { objectName: "leftName"; side: "Left"; visible: false }
        SeatPlate { objectName: "rightName"; side: "Right" }

        Rectangle {
            objectName: "winGlow"
            anchors.centerIn: parent
            width: 108
            height: width
            radius: width / 2
            color: "#CC0E2A24"
            border.color: "#B38DF59B"
            border.width: 2
            visible: false
        }

        Picture {
            objectName: "turnIndicator"
            anchors.centerIn: parent
            width: 102
            height: width
            source: "ring"
            visible: false
        }

        Avatar { objectName: "profilePic"; size: root.width }
        Tappable { objectName: "profileBtn"; anchors.fill: parent; action: "profile" }

        SeatCardCount { x: -6; labelName: "playerCardCountTxtLeft"; visible: false }
        SeatCardCount { x: 60; labelName: "playerCardCountTxtRight" }

        Tappable {
            id: gift

            objectName: "giftBtn"
            y: 56
            width: Theme.touchSize
            height: width
            action: "gift"

            Pill {
                anchors.centerIn: parent
                width: 36
                height: width
                color: Theme.panelTop
                border.color: Theme.gold
                scale: gift.down ? 0.9 : 1

                Picture {
                    property bool received: false

                    objectName: "GiftImage"
                    anchors { fill: parent; margins: received ? -1 : 7 }
                    source: "Icons/gift"
                }
            }
        }

        Picture {
            objectName: "dealerTag"
            x: root.labelsOnLeft ? -4 : 60
            y: -6
            width: 28
            height: width
            source: "dealer"
            visible: false
        }

        Picture {
            id: winnerTag

            objectName: "WinnerTag"
            x: root.labelsOnLeft ? 48 : -20
            y: -18
            width: 56
            height: width
            visible: false
        }
    }

    // The centre of an emoji from this player: beside the picture, away from the name and clear of the
    // badges, even at the height of its spring and sway. Seats at the canvas's edge leave it room there.
    Item {
        readonly property real reach: 62

        objectName: "emojiPlace"
        x: root.labelsOnLeft ? winnerTag.x + winnerTag.width + reach : winnerTag.x - reach
        y: root.height / 2
    }

    Particles { objectName: "winnerParticle"; anchors.centerIn: parent; kind: "sparks" }

    Rectangle {
        objectName: "chat"
        x: root.labelsOnLeft ? root.width - width : 0
        y: -height - 12
        width: Math.max(root.width, message.contentWidth + 28)
        height: message.height + 16
        radius: 14
        color: Theme.text
        scale: 0
        visible: false

        Rectangle {
            x: (root.labelsOnLeft ? parent.width - root.width / 2 : root.width / 2) - width / 2
            y: parent.height - 8
            width: 14
            height: width
            rotation: 45
            color: parent.color
        }

        Label {
            id: message

            objectName: "chatText"
            x: (parent.width - contentWidth) / 2
            y: 8
            width: 200
            color: Theme.panelBottom
            font.pixelSize: 17
            // Right-to-left text would otherwise start outside the bubble.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
}
