import QtQuick

Item {
    id: root

    property bool won: false

    anchors.fill: parent

    InputShield {}

    Item {
        objectName: "_blurBG"
        anchors.fill: parent

        Backdrop {}

        Pill {
            x: 24
            y: 24
            width: 220
            height: 52

            ChipAmount { anchors.centerIn: parent; labelName: "userChipsText"; fontSize: Theme.fontHeading }
        }

        CloseButton { anchors { top: parent.top; right: parent.right; margins: 24 } }

        Item {
            anchors.centerIn: parent
            width: 1040
            height: 720

            Title { y: 14; width: parent.width; height: 72; text: "Red or Black"; font.pixelSize: 44 }

            Panel {
                id: felt

                y: 100
                width: parent.width
                height: 440
                radius: 90
                border.width: 5
                gradient: Gradient {
                    GradientStop { position: 0; color: "#16865E" }
                    GradientStop { position: 1; color: "#0A523E" }
                }

                Rectangle { anchors { fill: parent; margins: 16 } radius: 76; color: "transparent"; border { color: Theme.edge; width: 2 } }

                Glow { anchors.centerIn: card; size: 420; opacity: 0.25 }

                Glow { anchors.centerIn: card; size: 620; rays: true; animated: true; visible: root.won }

                Row {
                    objectName: "_cardsOption"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 32
                    spacing: 12

                    Repeater {
                        model: 8

                        Picture { objectName: "cardsPos"; width: 80; height: 110; source: "Backs/0" }
                    }
                }

                Picture {
                    id: card

                    objectName: "_targetImg"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 162
                    width: 176
                    height: 243
                    source: "Backs/0"
                }

                Rectangle {
                    anchors.centerIn: card
                    width: 124
                    height: 124
                    radius: 62
                    color: Theme.text
                    border { color: Theme.gold; width: 4 }
                    visible: suit.visible
                }

                Picture { id: suit; objectName: "_tmpCell"; anchors.centerIn: card; width: 80; height: 80 }

                Item {
                    objectName: "_btnOption"
                    anchors.centerIn: card
                    width: 800
                    height: 150

                    ColourButton { text: "RED"; action: "red"; kind: "danger"; suits: ["l", "c"] }
                    ColourButton { anchors.right: parent.right; text: "BLACK"; action: "black"; kind: "secondary"; suits: ["k", "f"] }
                }

                Particles { objectName: "chipsBlast"; anchors.centerIn: card; width: 300 }
            }

            Heading {
                objectName: "_betlbl"
                y: 550
                width: parent.width
                height: 52
                horizontalAlignment: Text.AlignHCenter
                color: root.won ? Theme.gold : Theme.text
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 620
                spacing: 16

                IconButton { objectName: "FooterButtons"; size: 68; icon: "minus"; edgeColor: Theme.gold; action: "minusBet" }

                Pill {
                    width: 230
                    height: 68

                    ChipAmount { anchors.centerIn: parent; labelName: "_betAmount"; fontSize: 32 }
                }

                IconButton { objectName: "FooterButtons"; size: 68; icon: "plus"; edgeColor: Theme.gold; action: "plusBet" }

                GameButton {
                    objectName: "FooterButtons"
                    width: 250
                    height: 68
                    text: "Place Bet"
                    action: "place"

                    Picture {
                        id: hand

                        objectName: "HandAnimation"
                        y: 6
                        width: 56
                        height: 56
                        source: "emoji:👈"

                        SequentialAnimation on x {
                            running: hand.visible
                            loops: Animation.Infinite

                            NumberAnimation { from: 280; to: 260; duration: 450; easing.type: Easing.InOutSine }
                            NumberAnimation { to: 280; duration: 450; easing.type: Easing.InOutSine }
                        }
                    }
                }
            }
        }
    }
}
