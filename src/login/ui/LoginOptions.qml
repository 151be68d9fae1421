// The ways to sign in, with the guest's first.
import QtQuick

Column {
    id: root

    // The platform's own kind of account.
    property alias accountText: account.text
    property alias accountAction: account.action

    width: 480
    spacing: 14

    GameButton { width: root.width; height: 80; text: "Play as Guest"; icon: "play"; action: "guest" }

    Row {
        spacing: 16

        Divider { anchors.verticalCenter: parent.verticalCenter; width: (root.width - or.width) / 2 - parent.spacing }
        Caption { id: or; text: "or sign in with"; font.pixelSize: Theme.fontSmall }
        Divider { anchors.verticalCenter: parent.verticalCenter; width: (root.width - or.width) / 2 - parent.spacing }
    }

    Row {
        spacing: 16

        GameButton { width: account.width; text: "Facebook"; icon: "users"; kind: "secondary"; action: "facebook" }
        GameButton { id: account; width: (root.width - parent.spacing) / 2; icon: "user"; kind: "secondary" }
    }
}
