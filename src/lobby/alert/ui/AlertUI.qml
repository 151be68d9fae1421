import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    Item {
        objectName: "_BG"
        anchors.fill: parent

        Dimmer {}

        AlertPanel {
            objectName: "networkPopupAlert"
            title: "Connection Lost"
            icon: "wifi-off"
            body: AlertText {
                anchors.fill: parent
                text: "The game server cannot be reached.\nCheck your connection and try again."
            }

            GameButton { text: "Close"; kind: "secondary"; action: "close" }
            GameButton { text: "Reconnect"; icon: "refresh"; action: "reconnect" }
        }

        AlertPanel {
            objectName: "exitAlert"
            title: "Leaving Already?"
            icon: "logout"
            body: AlertText { objectName: "ExitTxt"; anchors.fill: parent }

            GameButton { text: "Stay"; kind: "secondary"; action: "close" }
            GameButton { text: "Leave"; kind: "danger"; action: "leave" }
        }

        AlertPanel {
            objectName: "teaminviteAlert"
            height: 420
            title: "Invite Your Friends"
            icon: "users"
            body: [
                AlertText {
                    objectName: "teamInviteTxt"
                    anchors { fill: parent; bottomMargin: code.height + 20 }
                },
                Tappable {
                    id: code

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                    width: 460
                    height: 68
                    action: "teamcodeTxt"

                    FieldFrame { anchors.fill: parent; active: code.hovered || code.down }

                    Title {
                        objectName: "teamcodeTxt"
                        anchors { fill: parent; leftMargin: 64; rightMargin: 64 }
                        color: Theme.text
                        font.letterSpacing: 4
                    }

                    Icon {
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        name: "copy"
                        tint: Theme.gold
                    }
                }
            ]

            GameButton { text: "Close"; kind: "secondary"; action: "closeAlertTeamPopup" }
            GameButton { text: "Invite"; icon: "share"; action: "invite" }
        }

        AlertPanel {
            id: freeChips

            objectName: "getFreeChipsAlert"
            title: "Need More Chips?"
            picture: "chips"
            closable: true

            GameButton { text: "Store"; icon: "cart"; kind: "secondary"; action: "store" }
            GameButton { text: "Free Chips"; icon: "video"; action: "freechips" }
        }

        AlertPanel {
            id: plain

            objectName: "bgAlert"
            title: "Notice"
            icon: "bell"

            GameButton { text: "OK"; action: "close" }
        }

        // The two panels above have the same shape, and share one message.
        Item {
            anchors { fill: plain; margins: 40; topMargin: 110; bottomMargin: 104 }
            visible: plain.visible || freeChips.visible

            AlertText { objectName: "Msg"; anchors.fill: parent }
        }
    }
}
