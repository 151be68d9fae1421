import QtQuick

Item {
    id: root

    property bool won: false

    anchors.fill: parent

    InputShield {}

    Item {
        id: ui

        objectName: "UI"
        anchors.fill: parent

        Dimmer {}

        Panel {
            id: panel

            objectName: "popUp"
            anchors { centerIn: parent; verticalCenterOffset: 46 }
            width: 860
            height: body.y + body.height + 116

            // Below the panel's top edge the rays show only while the popup fades in or out, and a
            // processor that draws would pay for every pixel of them in every frame.
            Item {
                z: -1
                anchors.horizontalCenter: parent.horizontalCenter
                y: -rays.height / 2
                width: rays.width
                height: ui.opacity < 1 ? rays.height : rays.height / 2 + 2
                clip: true
                visible: root.won

                Glow {
                    id: rays

                    size: 760
                    rays: true
                    opacity: 0.6
                }
            }

            ResultBanner {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                won: root.won
                labelName: "title"
            }

            Item {
                id: body

                x: Theme.padding
                y: 62
                width: panel.width - 2 * x
                height: normal.visible ? Math.min(Math.max(winners.y + winners.height, 250), 386) : 150
                clip: true

                Item {
                    id: normal

                    objectName: "NormalWinner"
                    anchors.fill: parent

                    Caption { x: 12; text: "WINNERS"; font.letterSpacing: 2 }

                    Column {
                        id: winners

                        // Few rows grow to the height of the loser's card.
                        readonly property int rowHeight: Math.max(66, 230 / Math.max(2, children.length) - spacing)

                        objectName: "_parent"
                        y: 28
                        width: 580
                        spacing: 7
                    }

                    Rectangle {
                        anchors { fill: parent; leftMargin: winners.width + 16; topMargin: winners.y }
                        radius: Theme.radius
                        border.color: "#80E5484D"
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#47E5484D" }
                            GradientStop { position: 1; color: "#0DE5484D" }
                        }

                        CardFan {
                            anchors { horizontalCenter: loser.horizontalCenter; verticalCenter: loser.top }
                            anchors.verticalCenterOffset: 14
                            cards: ["f-2", "l-7", "k-12"]
                            cardWidth: 56
                            spread: 24
                        }

                        Avatar {
                            id: loser

                            objectName: "zorvat"
                            anchors { centerIn: parent; verticalCenterOffset: -4 }
                            size: 104
                            ringColor: Theme.danger
                        }

                        ReadyMark {
                            objectName: "ZorvatWaitingObj"
                            anchors { horizontalCenter: loser.horizontalCenter; verticalCenter: loser.bottom }
                            anchors.verticalCenterOffset: -4
                        }

                        Heading {
                            anchors { horizontalCenter: loser.horizontalCenter; top: loser.bottom; topMargin: 16 }
                            text: "Zorvat"
                            color: "#FF9A9D"
                        }
                    }

                    Caption { x: winners.width + 28; text: "LEFT WITH CARDS"; font.letterSpacing: 2 }
                }

                Item {
                    id: alone

                    objectName: "LeaveWinner"
                    anchors { fill: parent; topMargin: 64; leftMargin: 110; rightMargin: 110 }
                }

                Paragraph { y: 16; width: parent.width; text: "Everyone else has left the table."; visible: alone.visible }
            }

            Divider { y: body.y + body.height + 16 }

            Label {
                objectName: "countDownTxt"
                anchors { left: body.left; leftMargin: 12; verticalCenter: buttons.verticalCenter }
                width: 370
                color: Theme.muted
            }

            Row {
                id: buttons

                anchors { right: body.right; bottom: parent.bottom; bottomMargin: 20 }
                spacing: 16

                GameButton { objectName: "playAgainBtn"; action: "continue"; text: "Play Again"; icon: "refresh" }
                GameButton { objectName: "exitBtn"; width: 170; action: "exit"; text: "Leave"; icon: "logout"; kind: "secondary" }
            }

            Particles {
                objectName: "coinParticalSys"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                height: 40
            }
        }
    }
}
